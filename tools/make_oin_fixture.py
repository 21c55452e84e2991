#!/usr/bin/python3
"""Makes the direct-access results file fixtures of the data handling system.

native.oin: an MD-file in this machine's (little-endian) byte order, laid out
as the data handling system writes one: 4-byte values from single address 1,
the control-information records "VALDOR  ", "ALLOCATE", "RESULTS " and
"IEND    " (each a text record: word 1 = NWORDS + 256 * NCHAR, then the
characters four to a word), then from word position 1024 (word address 1025)
sixteen 4-byte values: the integers 1 .. 8 and the reals 0.5, -1.25, 3.0e10,
1.0, 2.0, 4.0, 8.0, 16.0. Used length 1032 words; the file holds just those.

swapped.oin: the same file as a machine of the other byte order writes it:
the bytes of every 4-byte number reversed, the characters of the text words
kept in their order.

Regenerate (in the repository root):
    /usr/bin/python3 tools/make_oin_fixture.py tests/fixtures/iffile
"""
import struct
import sys
from pathlib import Path

WORDS = 1032  # used length in 8-byte words


def text_record(name):
    chars = name.ljust(8)[:8]
    return [("i", 3 + 256 * 8), ("t", chars[0:4]), ("t", chars[4:8])]


def singles():
    s = []
    s += text_record("VALDOR")
    s += [("i", v) for v in (7, 0, 1, 2, WORDS & 0xFFFFFFFF, WORDS >> 32, 0)]
    isav = len(s) + 1
    s += text_record("ALLOCATE")
    s += [("i", 21)]
    account = [2, isav, 0, 0, 1025 + 8, 137438952961, 1025, 0, 0, 0]
    for a in account:
        s += [("i", a & 0xFFFFFFFF), ("i", a >> 32)]
    s += text_record("RESULTS")
    s += [("i", 1)]
    s += text_record("IEND")
    s += [("i", v) for v in (5, 0, 0, 0, 0)]
    s += [("i", 0)] * (2 * 1024 - len(s))
    s += [("i", v) for v in range(1, 9)]
    s += [("r", v) for v in (0.5, -1.25, 3.0e10, 1.0, 2.0, 4.0, 8.0, 16.0)]
    assert len(s) == 2 * WORDS
    return s


def pack(values, order):
    out = bytearray()
    for kind, v in values:
        if kind == "t":
            out += v.encode("ascii")
        elif kind == "r":
            out += struct.pack(order + "f", v)
        else:
            out += struct.pack(order + "I", v & 0xFFFFFFFF)
    return bytes(out)


def main():
    folder = Path(sys.argv[1])
    values = singles()
    (folder / "native.oin").write_bytes(pack(values, "<"))
    (folder / "swapped.oin").write_bytes(pack(values, ">"))


if __name__ == "__main__":
    main()
