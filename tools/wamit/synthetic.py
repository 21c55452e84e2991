#!/usr/bin/env python3
"""Writes the small synthetic WAMIT run SYN of tests/fixtures/wamit/synthetic
from the line layouts the import reads: length scale 2, gravity 9.81, two
periods (2 pi and pi seconds: 1 and 2 rad/s) and two headings in file order
90 then 0 degrees; values made from the line's own indices, so that a test
knows each one. Run from the repository's root:

    python3 tools/wamit/synthetic.py tests/fixtures/wamit/synthetic
"""
import math
import sys
from pathlib import Path

PERIODS = [2 * math.pi, math.pi]
HEADINGS = [90.0, 0.0]
HEADER = " WAMIT Numeric Output -- Filename  SYN.{}                    01-Jan-2024  00:00:00"


def e(x):
    return f"{x:14.6E}"


def value(p, h, k):
    """The (re, im) of period p, heading h and mode or point k."""
    re = 100 * (p + 1) + 10 * (h + 1) + k
    return re, -0.5 * re


def first_order(ext, ints):
    lines = [HEADER.format(ext)]
    for p, per in enumerate(PERIODS):
        for h, beta in enumerate(HEADINGS):
            for k in ints:
                re, im = value(p, h, k if isinstance(k, int) else k[0])
                cols = " ".join(f"{i:5d}" for i in ((k,) if isinstance(k, int) else k))
                lines.append(f"{e(per)}{e(beta)} {cols}{e(math.hypot(re, im))}{e(0.0)}{e(re)}{e(im)}")
    return lines


def main(dst):
    out = Path(dst)
    out.mkdir(parents=True, exist_ok=True)
    files = {}
    files["GDF"] = ["synthetic run", "2.0 9.81    ULEN GRAV", "0 0         ISX ISY"]
    mat = [HEADER.format(1)]
    for per in (-1.0, 0.0):
        for i in range(1, 7):
            for j in range(1, 7):
                mat.append(f"{e(per)} {i:5d} {j:5d}{e(10 * i + j + (0.5 if per < 0 else 0.0))}")
    for p, per in enumerate(PERIODS):
        for i in range(1, 7):
            for j in range(1, 7):
                mat.append(f"{e(per)} {i:5d} {j:5d}{e(10 * i + j + p)}{e((10 * i + j) / 10 + p)}")
    files["1"] = mat
    files["3"] = first_order(3, range(1, 7))
    files["4"] = first_order(4, range(1, 7))
    files["5p"] = first_order("5p", [(k, 1) for k in range(1, 4)])
    files["fpt"] = ["    1  0.0  0.0 -1.0", "    2  5.0  0.0 -2.0"]
    files["6"] = first_order(6, [1, 2])
    for axis, shift in (("x", 0), ("y", 1), ("z", 2)):
        lines = [HEADER.format("7" + axis)]
        for p, per in enumerate(PERIODS):
            for h, beta in enumerate(HEADINGS):
                for k in (1, 2):
                    re, im = value(p, h, k)
                    re += 1000 * shift
                    lines.append(f"{e(per)}{e(beta)} {k:5d}{e(0.0)}{e(0.0)}{e(re)}{e(im)}")
        files["7" + axis] = lines
    for ext, modes in (("8", (1, 2, 6)), ("9", (1, 2, 3, 4, 5, 6, -4))):
        lines = [HEADER.format(ext)]
        for p, per in enumerate(PERIODS):
            for h, beta in enumerate(HEADINGS):
                for k in modes:
                    re, im = value(p, h, abs(k))
                    lines.append(f"{e(per)}{e(beta)}{e(beta)} {k:5d}{e(abs(re))}{e(0.0)}{e(re)}{e(im)}")
        files[ext] = lines
    for ext, lines in files.items():
        (out / f"SYN.{ext}").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
