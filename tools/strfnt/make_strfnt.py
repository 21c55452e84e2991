#!/usr/bin/env python3
"""Writes the graphics kernel's stroke fonts: graphics/kernel/strfnt_table.inc.

    python3 tools/strfnt/make_strfnt.py > graphics/kernel/strfnt_table.inc

The glyphs are drawn below on a grid of x 0 to 4 (the glyph width) and
y 0 to 6 (the capital height from the baseline), descenders down to -2,
accents of capitals up to 8. A glyph is a list of strokes separated by
";"; a stroke is a list of points "x,y" (its first point is reached with
the pen up, the others drawn) and of calls "@name" of a shared sequence or
of another glyph (a one-character name), after which the stroke goes on
drawing from where the called strokes ended.

Two tables are made from the same drawings:
- STRFNT, the byte-coded table of the characters 32 to 127 and 160 to 255
  with its national-variant block (kStrfntWords);
- the seven proportional fonts on the grid of 21 units: their rows, their
  glyph index, their 16-bit stroke words and the national replacement
  table (kFontRows, kGlyphIndex, kGlyphStrokes, kNationalGlyphs).
"""

import math
import sys

# ---------------------------------------------------------------- drawings

# Shared sequences: name -> (entry point, strokes). A sequence with an entry
# point is coded relative to it and may only be called there; one without
# starts with an absolute point.
SHARED = {
    "S1": ((0, 0), "0,0 0,6 3,6 4,5"),        # stem and top of B, D, P, R
    "S6": ((0, 0), "@S1 4,4 3,3 0,3"),        # stem and upper bowl of B, P, R
    "bowl": (None, "4,3 3,4 1,4 0,3 0,1 1,0 3,0 4,1"),  # c and the bowls of a, d, g, q
    "arch": (None, "0,3 1,4 3,4 4,3 4,0"),    # h, n, m
}

GLYPHS = {
    "!": "2,0 2,0; 2,2 2,6",
    '"': "1,6 1,4; 3,6 3,4",
    "%": "0,0 4,6; 0,6 1,6 1,5 0,5 0,6; 3,1 4,1 4,0 3,0 3,1",
    "&": "4,0 1,4 1,5 2,6 3,5 3,4 0,2 0,1 1,0 2,0 4,2",
    "'": "2,6 2,4",
    "(": "3,7 2,6 1,4 1,2 2,0 3,-1",
    ")": "1,7 2,6 3,4 3,2 2,0 1,-1",
    "*": "2,5 2,1; 0,4 4,2; 0,2 4,4",
    "+": "2,5 2,1; 0,3 4,3",
    ",": "2,1 2,0 1,-1",
    "-": "0,3 4,3",
    ".": "2,0 2,0",
    "/": "0,0 4,6",
    "0": "1,0 0,1 0,5 1,6 3,6 4,5 4,1 3,0 1,0; 1,1 3,5",
    "1": "1,5 2,6 2,0; 1,0 3,0",
    "2": "0,5 1,6 3,6 4,5 4,4 0,0 4,0",
    "3": "0,5 1,6 3,6 4,5 4,4 3,3 2,3; 3,3 4,2 4,1 3,0 1,0 0,1",
    "4": "3,0 3,6 0,2 4,2",
    "5": "4,6 0,6 0,3 3,3 4,2 4,1 3,0 1,0 0,1",
    "6": "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,2 3,3 0,3",
    "7": "0,6 4,6 1,0",
    "8": "1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3 1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3",
    "9": "4,3 1,3 0,4 0,5 1,6 3,6 4,5 4,1 3,0 1,0 0,1",
    ":": "2,1 2,1; 2,4 2,4",
    ";": "2,4 2,4; 2,1 2,0 1,-1",
    "<": "4,6 0,3 4,0",
    "=": "0,4 4,4; 0,2 4,2",
    ">": "0,6 4,3 0,0",
    "?": "0,5 1,6 3,6 4,5 4,4 2,3 2,2; 2,0 2,0",
    "A": "0,0 2,6 4,0; 3,3 1,3",
    "B": "@S6 3,3 4,2 4,1 3,0 0,0",
    "C": "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1",
    "D": "@S1 4,1 3,0 0,0",
    "E": "4,6 0,6 0,0 4,0; 0,3 3,3",
    "F": "4,6 0,6 0,0; 0,3 3,3",
    "G": "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,3 2,3",
    "H": "0,0 0,6; 4,6 4,0; 0,3 4,3",
    "I": "1,6 3,6; 2,6 2,0; 1,0 3,0",
    "J": "4,6 4,1 3,0 1,0 0,1",
    "K": "0,0 0,6; 4,6 0,2; 1,3 4,0",
    "L": "0,6 0,0 4,0",
    "M": "0,0 0,6 2,3 4,6 4,0",
    "N": "0,0 0,6 4,0 4,6",
    "O": "1,0 0,1 0,5 1,6 3,6 4,5 4,1 3,0 1,0",
    "P": "@S6",
    "Q": "@O; 2,2 4,0",
    "R": "@S6; 2,3 4,0",
    "S": "4,5 3,6 1,6 0,5 0,4 1,3 3,3 4,2 4,1 3,0 1,0 0,1",
    "T": "0,6 4,6; 2,6 2,0",
    "U": "0,6 0,1 1,0 3,0 4,1 4,6",
    "V": "0,6 2,0 4,6",
    "W": "0,6 1,0 2,3 3,0 4,6",
    "X": "0,0 4,6; 0,6 4,0",
    "Y": "0,6 2,3 4,6; 2,3 2,0",
    "Z": "0,6 4,6 0,0 4,0",
    "_": "0,-1 4,-1",
    "a": "@bowl; 4,4 4,0",
    "b": "0,6 0,0; 0,1 1,0 3,0 4,1 4,3 3,4 1,4 0,3",
    "c": "@bowl",
    "d": "@bowl; 4,6 4,0",
    "e": "0,2 4,2 4,3 3,4 1,4 0,3 0,1 1,0 4,0",
    "f": "4,5 3,6 2,6 1,5 1,0; 0,4 3,4",
    "g": "@bowl; 4,4 4,-1 3,-2 1,-2 0,-1",
    "h": "0,6 0,0; @arch",
    "i": "2,0 2,4; 2,6 2,6",
    "j": "3,4 3,-1 2,-2 1,-2 0,-1; 3,6 3,6",
    "k": "0,6 0,0; 4,4 0,1; 1,2 4,0",
    "l": "1,6 2,6 2,0; 1,0 3,0",
    "m": "0,0 0,4; 0,3 1,4 2,3 2,0; 2,3 3,4 4,3 4,0",
    "n": "0,0 0,4; @arch",
    "o": "1,0 0,1 0,3 1,4 3,4 4,3 4,1 3,0 1,0",
    "p": "0,-2 0,4; 0,3 1,4 3,4 4,3 4,1 3,0 1,0 0,1",
    "q": "@bowl; 4,4 4,-2",
    "r": "0,0 0,4; 0,3 1,4 3,4 4,3",
    "s": "4,3 3,4 1,4 0,3 1,2 3,2 4,1 3,0 1,0 0,1",
    "t": "1,6 1,1 2,0 3,0 4,1; 0,4 3,4",
    "u": "0,4 0,1 1,0 3,0 4,1; 4,4 4,0",
    "v": "0,4 2,0 4,4",
    "w": "0,4 1,0 2,3 3,0 4,4",
    "x": "0,0 4,4; 0,4 4,0",
    "y": "0,4 2,0; 4,4 1,-2",
    "z": "0,4 4,4 0,0 4,0",
    "\x7f": "0,0 4,0 4,6 0,6 0,0",
}

# The twelve national positions (ISO 646) and their ASCII drawings, which
# exist only in the variant block.
NATIONAL_CODES = [35, 36, 64, 91, 92, 93, 94, 96, 123, 124, 125, 126]
NATIONAL_ASCII = {
    35: "1,0 1,6; 3,0 3,6; 0,2 4,2; 0,4 4,4",
    36: "@S; 2,7 2,-1",
    64: "3,2 3,4 1,4 1,2 3,2 4,3 4,5 3,6 1,6 0,5 0,1 1,0 4,0",
    91: "3,7 1,7 1,-1 3,-1",
    92: "0,6 4,0",
    93: "1,7 3,7 3,-1 1,-1",
    94: "0,4 2,6 4,4",
    96: "1,6 3,4",
    123: "3,7 2,6 2,4 1,3 2,2 2,0 3,-1",
    124: "2,7 2,-1",
    125: "1,7 2,6 2,4 3,3 2,2 2,0 1,-1",
    126: "0,3 1,4 3,2 4,3",
}

# Accents over capitals (y 7 and 8) and over small letters (5 and 6).
CAP = {"grave": "1,8 2,7", "acute": "2,7 3,8", "circ": "1,7 2,8 3,7",
       "tilde": "0,7 1,8 3,7 4,8", "diaer": "1,8 1,8; 3,8 3,8", "ring": "2,6 1,7 2,8 3,7 2,6"}
LOW = {"grave": "1,6 2,5", "acute": "2,5 3,6", "circ": "1,5 2,6 3,5",
       "tilde": "0,5 1,6 3,5 4,6", "diaer": "1,6 1,6; 3,6 3,6", "ring": "2,5 1,6 2,7 3,6 2,5"}


def accented(base, accent, table):
    return "@" + base + "; " + table[accent]


LATIN1 = {
    161: "2,6 2,6; 2,4 2,0",
    162: "@bowl; 2,5 2,-1",
    163: "4,5 3,6 2,6 1,5 1,0; 0,0 4,0; 0,3 3,3",
    164: "1,2 1,4 3,4 3,2 1,2; 0,1 1,2; 4,1 3,2; 0,5 1,4; 4,5 3,4",
    165: "@Y; 0,2 4,2",
    166: "2,7 2,4; 2,2 2,-1",
    167: "4,6 1,6 0,5 1,4 3,3 4,2 3,1; 1,5 0,4 1,3 3,2 4,1 3,0 0,0",
    168: "1,6 1,6; 3,6 3,6",
    169: "@O; 3,4 1,4 1,2 3,2",
    170: "3,4 3,6 1,6 1,4 3,4; 1,3 3,3",
    171: "2,4 0,2 2,0; 4,4 2,2 4,0",
    172: "0,3 4,3 4,1",
    174: "@O; 1,1 1,5 3,5 3,3 1,3; 2,3 3,1",
    175: "0,7 4,7",
    176: "1,5 2,6 3,5 2,4 1,5",
    177: "2,5 2,1; 0,3 4,3; 0,0 4,0",
    178: "1,6 3,6 3,5 1,4 1,3 3,3",
    179: "1,6 3,6 2,5 3,4 3,3 1,3",
    180: "1,4 3,6",
    181: "0,-2 0,4; 0,1 1,0 3,0 4,1; 4,4 4,0",
    183: "2,3 2,3",
    184: "2,0 2,-1 1,-2",
    185: "1,5 2,6 2,3",
    186: "1,4 1,6 3,6 3,4 1,4; 1,3 3,3",
    187: "0,4 2,2 0,0; 2,4 4,2 2,0",
    188: "0,5 1,6 1,3; 4,6 0,0; 3,0 3,3 2,1 4,1",
    189: "0,5 1,6 1,3; 4,6 0,0; 2,3 4,3 4,2 2,1 2,0 4,0",
    190: "0,6 1,6 1,3 0,3; 0,5 1,5; 4,6 0,0; 3,0 3,3 2,1 4,1",
    191: "4,1 3,0 1,0 0,1 0,2 2,3 2,4; 2,6 2,6",
    192: accented("A", "grave", CAP), 193: accented("A", "acute", CAP),
    194: accented("A", "circ", CAP), 195: accented("A", "tilde", CAP),
    196: accented("A", "diaer", CAP), 197: accented("A", "ring", CAP),
    198: "0,0 2,6 4,6; 2,6 2,0 4,0; 1,3 3,3",
    199: "@C; 2,0 2,-1 1,-2",
    200: accented("E", "grave", CAP), 201: accented("E", "acute", CAP),
    202: accented("E", "circ", CAP), 203: accented("E", "diaer", CAP),
    204: accented("I", "grave", CAP), 205: accented("I", "acute", CAP),
    206: accented("I", "circ", CAP), 207: accented("I", "diaer", CAP),
    208: "1,0 1,6 3,6 4,5 4,1 3,0 1,0; 0,3 2,3",
    209: accented("N", "tilde", CAP),
    210: accented("O", "grave", CAP), 211: accented("O", "acute", CAP),
    212: accented("O", "circ", CAP), 213: accented("O", "tilde", CAP),
    214: accented("O", "diaer", CAP),
    215: "0,1 4,5; 0,5 4,1",
    216: "@O; 0,0 4,6",
    217: accented("U", "grave", CAP), 218: accented("U", "acute", CAP),
    219: accented("U", "circ", CAP), 220: accented("U", "diaer", CAP),
    221: accented("Y", "acute", CAP),
    222: "0,0 0,6; 0,5 3,5 4,4 4,2 3,1 0,1",
    223: "0,0 0,5 1,6 3,6 4,5 3,4 4,3 4,1 3,0 2,0",
    224: accented("a", "grave", LOW), 225: accented("a", "acute", LOW),
    226: accented("a", "circ", LOW), 227: accented("a", "tilde", LOW),
    228: accented("a", "diaer", LOW), 229: accented("a", "ring", LOW),
    230: "0,3 1,4 2,3 2,0 1,0 0,1 1,2 2,2; 2,2 4,2 4,3 3,4 2,3; 2,1 3,0 4,0",
    231: "@bowl; 2,0 2,-1 1,-2",
    232: accented("e", "grave", LOW), 233: accented("e", "acute", LOW),
    234: accented("e", "circ", LOW), 235: accented("e", "diaer", LOW),
    236: "2,0 2,4; " + LOW["grave"], 237: "2,0 2,4; " + LOW["acute"],
    238: "2,0 2,4; " + LOW["circ"], 239: "2,0 2,4; " + LOW["diaer"],
    240: "@bowl 4,4 2,6; 2,4 4,6",
    241: accented("n", "tilde", LOW),
    242: accented("o", "grave", LOW), 243: accented("o", "acute", LOW),
    244: accented("o", "circ", LOW), 245: accented("o", "tilde", LOW),
    246: accented("o", "diaer", LOW),
    247: "0,3 4,3; 2,5 2,5; 2,1 2,1",
    248: "@o; 0,0 4,4",
    249: accented("u", "grave", LOW), 250: accented("u", "acute", LOW),
    251: accented("u", "circ", LOW), 252: accented("u", "diaer", LOW),
    253: accented("y", "acute", LOW),
    254: "0,6 0,-2; 0,3 1,4 3,4 4,3 4,1 3,0 1,0 0,1",
    255: "@y; 1,6 1,6; 3,6 3,6",
}

BLANK_CODES = [32, 160, 173, 182]

# The glyph drawn at each national position, by variant, as the Latin-1
# code of the glyph (the ASCII code where the variant keeps it).
VARIANTS = [
    [35, 36, 64, 91, 92, 93, 94, 96, 123, 124, 125, 126],
    [35, 36, 64, 198, 216, 197, 94, 96, 230, 248, 229, 175],
    [35, 164, 64, 196, 214, 197, 94, 96, 228, 246, 229, 175],
    [35, 36, 167, 196, 214, 220, 94, 96, 228, 246, 252, 223],
    [163, 36, 224, 176, 231, 167, 94, 96, 233, 249, 232, 168],
    [163, 36, 64, 91, 92, 93, 94, 96, 123, 124, 125, 175],
    [163, 36, 167, 176, 231, 233, 94, 249, 224, 242, 232, 236],
    [163, 36, 167, 161, 209, 191, 94, 96, 176, 241, 231, 126],
    [35, 36, 167, 195, 199, 213, 94, 96, 227, 231, 245, 176],
    [167, 36, 64, 198, 216, 197, 94, 96, 230, 248, 229, 126],
    [35, 164, 201, 196, 214, 197, 220, 233, 228, 246, 229, 252],
]

# ------------------------------------------------------------ the items


def item_name(code):
    """The name of the drawing of a character code."""
    if code in NATIONAL_ASCII:
        return "nat%d" % code
    return "g%d" % code


def drawings():
    """Every drawing by name: (entry point or None, strokes)."""
    items = {}
    for name, (entry, text) in SHARED.items():
        items[name] = (entry, text)
    for ch, text in GLYPHS.items():
        items[item_name(ord(ch))] = ((0, 0), text)
    for code, text in NATIONAL_ASCII.items():
        items[item_name(code)] = ((0, 0), text)
    for code, text in LATIN1.items():
        items[item_name(code)] = ((0, 0), text)
    return items


def ref_name(token):
    """The item a call token names: a shared sequence, or a glyph."""
    name = token[1:]
    if name in SHARED:
        return name
    if len(name) == 1:
        return item_name(ord(name))
    raise SystemExit("unknown call " + token)


def parse(text):
    """Strokes as lists of tokens: ("pt", x, y) or ("call", name)."""
    strokes = []
    for part in text.split(";"):
        tokens = []
        for tok in part.split():
            if tok.startswith("@"):
                tokens.append(("call", ref_name(tok)))
            else:
                x, y = tok.split(",")
                tokens.append(("pt", int(x), int(y)))
        if tokens:
            strokes.append(tokens)
    return strokes


# --------------------------------------------------------- STRFNT bytes


def nibble(v):
    if not -5 <= v <= 10:
        raise SystemExit("grid value out of range: %d" % v)
    return v if v >= 0 else 10 - v


class ByteCoder:
    """Codes the drawings into stroke bytes, calls left as references."""

    def __init__(self, items):
        self.items = items
        self.code = {}  # name -> list of ints or ("ref", name) (two bytes)
        self.end = {}   # name -> point where its strokes end

    def coded(self, name):
        if name not in self.code:
            self.encode(name)
        return self.code[name]

    def encode(self, name):
        entry, text = self.items[name]
        cur = entry if entry is not None else None
        out = []

        def point(x, y, pen, absolute=False):
            nonlocal cur
            if absolute or cur is None or (x != cur[0] and y != cur[1]):
                out.append((3 << 5) | (pen << 4) | nibble(y))
                out.append(nibble(x))
            elif y == cur[1]:
                out.append((1 << 5) | (pen << 4) | nibble(x))
            else:
                out.append((2 << 5) | (pen << 4) | nibble(y))
            cur = (x, y)

        for stroke in parse(text):
            first = True
            for tok in stroke:
                if tok[0] == "call":
                    target = tok[1]
                    self.coded(target)
                    t_entry = self.items[target][0]
                    if t_entry is not None and t_entry != cur:
                        raise SystemExit("%s calls %s away from its entry" % (name, target))
                    out.append(("ref", target))
                    cur = self.end[target]
                else:
                    _, x, y = tok
                    if first:
                        if cur != (x, y):
                            point(x, y, 0)
                    else:
                        point(x, y, 1)
                first = False
        out.append(0)
        self.code[name] = out
        self.end[name] = cur

    def length(self, name):
        return sum(2 if isinstance(b, tuple) else 1 for b in self.coded(name))


def layout_bytes(coder, names):
    """Places every item; the telling ones at their fixed pointers."""
    fixed = {"S1": 1, "S6": 6, item_name(33): 109, item_name(65): 344, item_name(66): 352}
    size = 4096
    used = [False] * size
    used[0] = True  # the blank glyph: byte 0 is 0
    where = {}

    def take(name, at):
        n = coder.length(name)
        for p in range(at, at + n):
            if used[p]:
                raise SystemExit("%s overlaps at %d" % (name, p))
            used[p] = True
        where[name] = at

    for name, at in fixed.items():
        take(name, at)
    if coder.length("S1") > 5:
        raise SystemExit("S1 must fit bytes 1 to 5")
    rest = sorted((n for n in names if n not in fixed), key=lambda n: (-coder.length(n), n))
    for name in rest:
        n = coder.length(name)
        at = 1
        while any(used[at:at + n]):
            at += 1
        take(name, at)
    total = max(p for p in range(size) if used[p]) + 1
    data = [0] * total
    for name, at in where.items():
        p = at
        for b in coder.coded(name):
            if isinstance(b, tuple):
                target = where[b[1]]
                data[p] = 0x80 | (target >> 8)
                data[p + 1] = target & 255
                p += 2
            else:
                data[p] = b
                p += 1
    return data, where


def strfnt_words(data, where):
    words = [0] * 392

    def pointer(code):
        return 0 if code in BLANK_CODES else where[item_name(code)]

    for c in range(32, 128):
        words[c + 32] = -(NATIONAL_CODES.index(c) + 1) if c in NATIONAL_CODES else pointer(c)
    for c in range(160, 256):
        words[c] = pointer(c)
    for v, row in enumerate(VARIANTS, start=1):
        for k, code in enumerate(row, start=1):
            words[243 + 12 * v + k] = where[item_name(code)]
    if len(data) % 2:
        data = data + [0]
    for i in range(0, len(data), 2):
        words.append((data[i] << 8) | data[i + 1])
    return words


# ------------------------------------------------- the 21-unit fonts


def x21(x):
    return math.floor(3.675 * x + 0.5)


def y21(y):
    return math.floor(3.5 * y + 0.5)


class WordCoder:
    """Codes the drawings into 16-bit stroke words on the 21-unit grid:
    command 0 end or return, 1 call (offset in bits 0-11), 2 draw, 3 move;
    x in bits 6-11 and y in bits 0-5, the cell origin at (10, 11)."""

    BEARING = 3

    def __init__(self, items):
        self.items = items
        self.code = {}
        self.shift = {}
        self.width = {}

    def points(self, name):
        """Every point of an item with its pen, calls expanded."""
        pts = []
        for stroke in parse(self.items[name][1]):
            first = True
            for tok in stroke:
                if tok[0] == "call":
                    sub = self.points(tok[1])
                    # The call continues the stroke: its first move is dropped
                    # only where it would not move.
                    pts.extend(sub)
                else:
                    pts.append((tok[1], tok[2], 0 if first else 1))
                first = False
        return pts

    def box(self, name):
        xs = [x21(p[0]) for p in self.points(name)]
        return (min(xs), max(xs)) if xs else (0, 0)

    def coded(self, name):
        if name in self.code:
            return self.code[name]
        lo, hi = self.box(name)
        shift = self.BEARING - lo
        self.shift[name] = shift
        self.width[name] = max(hi - lo + 2 * self.BEARING, 8)
        out = []
        for stroke in parse(self.items[name][1]):
            first = True
            for tok in stroke:
                if tok[0] == "call":
                    target = tok[1]
                    if target.startswith(("g", "nat")) and self.coded(target) and self.shift[target] == shift:
                        out.append(("ref", target))
                    else:
                        for x, y, pen in self.points(target):
                            out.append(self.word(x, y, pen, shift))
                else:
                    out.append(self.word(tok[1], tok[2], 0 if first else 1, shift))
                first = False
        out.append(0)
        self.code[name] = out
        return out

    def word(self, x, y, pen, shift):
        X = 10 + x21(x) + shift
        Y = 11 + y21(y)
        if not (0 <= X < 64 and 0 <= Y < 64):
            raise SystemExit("21-unit point out of range")
        return ((2 if pen else 3) << 12) | (X << 6) | Y


def font_tables(items):
    coder = WordCoder(items)
    glyph_names = [n for n in items if n.startswith(("g", "nat"))]
    for n in sorted(glyph_names):
        coder.coded(n)
    # Stroke words: the blank (a single end) at 0, then every glyph.
    strokes = [0]
    start = {}
    for n in sorted(glyph_names):
        start[n] = len(strokes)
        strokes.extend([0] * len(coder.code[n]))
    for n in sorted(glyph_names):
        p = start[n]
        for w in coder.code[n]:
            if isinstance(w, tuple):
                target = start[w[1]]
                if target >= 4096:
                    raise SystemExit("call offset too large")
                w = (1 << 12) | target
            strokes[p] = w
            p += 1

    blank = (0, 12)

    def entry(code, group_has_variants=True):
        if code in BLANK_CODES or code < 32:
            return blank
        if code in NATIONAL_CODES:
            return (-(NATIONAL_CODES.index(code) + 1), 0)
        n = item_name(code)
        return (start[n], coder.width[n])

    def glyph(code):
        n = item_name(code)
        return (start[n], coder.width[n])

    index = []
    # Shared region: slots 1-96 codes 32-127, slots 97-192 codes 160-255.
    for c in range(32, 128):
        index.append(entry(c))
    for c in range(160, 256):
        index.append(entry(c))
    # Font 6: codes 128-175 draw the Latin-1 glyphs 176-223, codes 224-241 their own.
    first6 = len(index)
    for c in range(32, 128):
        index.append(entry(c))
    for c in range(128, 176):
        index.append(entry(c + 48))
    for c in range(224, 242):
        index.append(entry(c))

    national = []
    for group in range(5):
        for v in range(11):
            for k in range(12):
                code = NATIONAL_CODES[k] if group == 0 else VARIANTS[v][k]
                national.append(glyph(code))

    rows = [(255, 0, 0, 1), (255, 0, 0, 2), (255, 0, 0, 3), (255, 0, 0, 4),
            (127, 0, 0, 0), (241, first6, 0, 0), (127, 0, 0, 0)]
    return rows, index, strokes, national


# ---------------------------------------------------------------- output


def emit(name, ctype, values, per_line=12):
    lines = ["inline constexpr std::array<%s, %d> %s{" % (ctype, len(values), name)]
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    items = drawings()
    coder = ByteCoder(items)
    names = sorted(items)
    for n in names:
        coder.coded(n)
    data, where = layout_bytes(coder, names)
    words = strfnt_words(data, where)
    rows, index, strokes, national = font_tables(items)
    out = [
        "// graphics/kernel/strfnt_table.inc: the kernel's stroke fonts.",
        "// Generated by tools/strfnt/make_strfnt.py; do not edit:",
        "//   python3 tools/strfnt/make_strfnt.py > graphics/kernel/strfnt_table.inc",
        "// kStrfntWords: STRFNT (entries, national-variant block, stroke bytes",
        "// two to a word from word 392). kFontRows: per font 1 to 7 its highest",
        "// code, first glyph slot, first stroke word and national group.",
        "// kGlyphIndex: per slot the first stroke word and the width (negative:",
        "// the national position). kNationalGlyphs: per group 0-4, variant 1-11",
        "// and position 1-12 the first stroke word and the width.",
        "#pragma once",
        "",
        emit("kStrfntWords", "int", words),
        "",
        emit("kFontRows", "int", [v for r in rows for v in r], 4),
        "",
        emit("kGlyphIndex", "int", [v for e in index for v in e]),
        "",
        emit("kGlyphStrokes", "int", strokes),
        "",
        emit("kNationalGlyphs", "int", [v for e in national for v in e]),
        "",
    ]
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
