// graphics/kernel/strfnt.cpp: the stroke fonts: the byte-coded table
// STRFNT with its accessors and the one-character generator, the seven
// proportional fonts on the 21-unit grid, and the small services of the
// text and marker front ends.
#include <array>
#include <span>

#include "graphics/kernel/gstate.h"
#include "graphics/kernel/strfnt_table.inc"

namespace wr {

using gk::g;

namespace {

// Turns character codes into pen strokes relative to the current point by running small stroke
// programs with calls and returns. G1STRK reads the byte-coded table through G1CHIX and G1SBYT,
// while G1PGLY reads the word-coded glyphs of fonts 1 to 7 through fontGlyph. Both pass their
// points through place() and send displacements to relativeLine, using size, shear and angle from
// g. The services at the end give a point's clipping code, take bytes out of words and keep a
// resettable counter.
constexpr int kEntryBase = 32;       // code c < 128 at word c + 32
constexpr int kVariantBase = 243;    // entry k of variant v at word 243 + 12 v + k
constexpr int kStrokeBase = 392;     // stroke bytes two to a word from here
// A call beyond this depth ends the glyph, keeping the strokes already sent.
constexpr int kMaxCallDepth = 5;

int variantOrDefault(int variant) { return (variant >= 1 && variant <= 11) ? variant : 2; }

// A grid value of a stroke byte: 0 to 10, and 11 to 15 for -1 to -5.
int gridValue(int n) { return n <= 10 ? n : 10 - n; }

// Position of a grid point in the cell, sheared and turned to the baseline.
void place(float x, float y, float& u, float& v) {
  // The shear comes before the turn, so the slant is relative to the baseline: at angle 0 with
  // shear 0.2, the point (0, 10) goes to (2, 10).
  const float e = x + g.charShear * y;
  u = g.charCos * e - g.charSin * y;
  v = g.charSin * e + g.charCos * y;
}

struct GlyphRef {
  int start;
  int width;
};

// The glyph of a code in font 1 to 7: its first stroke word and width.
GlyphRef fontGlyph(int font, int code) {
  // A font has four numbers here: highest code, first glyph, first stroke word and the group of
  // its national glyphs.
  const std::size_t r = static_cast<std::size_t>(font - 1) * 4;
  const int highest = kFontRows[r], firstGlyph = kFontRows[r + 1];
  const int firstStroke = kFontRows[r + 2], group = kFontRows[r + 3];
  int slot;
  if (code < 32 || code > highest) {
    // Slot 1 is the blank, so a code outside the font prints as a blank.
    slot = 1;
  } else if (font == 6) {
    // The slots close the gaps in the code range: 175 takes slot 144 and 224 takes 145, in the
    // other fonts 127 takes 96 and 160 takes 97. Codes inside a gap would hit foreign glyphs; the
    // scanner of the text routines turns them into blanks beforehand.
    slot = code < 176 ? code - 31 : code - 79;
  } else {
    slot = code <= 127 ? code - 31 : code - 63;
  }
  const std::size_t i = static_cast<std::size_t>(firstGlyph + slot - 1) * 2;
  GlyphRef ref{kGlyphIndex[i], kGlyphIndex[i + 1]};
  // A negative start is a reference to national glyph k. For group 0, variant 2 and k = 3 the pair
  // begins at index 28.
  if (ref.start < 0) {
    const int k = -ref.start;
    const int v = variantOrDefault(g.textLang);
    const std::size_t n = static_cast<std::size_t>(((group * 11 + v - 1) * 12 + k - 1) * 2);
    ref = {kNationalGlyphs[n], kNationalGlyphs[n + 1]};
  }
  ref.start += firstStroke;
  return ref;
}

}  // namespace

int G1CHIX(int code, int variant) {
  if (code < 32) code = 32;
  if (code > 255) code = 255;
  int entry = kStrfntWords[static_cast<std::size_t>(code < 128 ? code + kEntryBase : code)];
  if (entry < 0) {
    // The entry is negative, so subtracting it adds k: variant 2 with entry -4 reads word 271.
    entry = kStrfntWords[static_cast<std::size_t>(kVariantBase + 12 * variantOrDefault(variant) - entry)];
  }
  return entry;
}

int G1SBYT(int pointer) {
  const int word = kStrfntWords[static_cast<std::size_t>(kStrokeBase + pointer / 2)];
  // An even pointer takes the high byte: pointer 7 is the low byte of word 395.
  return pointer % 2 == 0 ? (word >> 8) & 255 : word & 255;
}

namespace gk {

// Leaves the last pen position, relative to the cell's origin, in uLast and vLast; the caller
// needs it to reach the next cell. It does not set the advance itself.
void G1STRK(int code, float& uLast, float& vLast) {
  const float a = g.charSize[0] * g.charBody[0] / 4;
  const float b = g.charSize[1] * g.charBody[1] / 6;
  uLast = vLast = 0;
  int x = 0, y = 0;
  int pointer = G1CHIX(code, g.textLang);
  std::array<int, kMaxCallDepth> stack{};
  int depth = 0;
  for (;;) {
    const int byte = G1SBYT(pointer++);
    if ((byte & 0x80) != 0) {
      // A call takes two bytes, and 0x82 0x10 jumps to byte 528. The pointer saved is the one
      // after both bytes, where the return continues.
      const int target = (byte & 15) * 256 + G1SBYT(pointer++);
      if (depth == kMaxCallDepth) break;
      stack[static_cast<std::size_t>(depth++)] = pointer;
      pointer = target;
      continue;
    }
    // Bit 7 is clear here, so op is 0 to 3: return, new x, new y, or both with x in the next byte.
    // A coordinate not given keeps its value; 0x53 draws to y = 3 at the old x.
    const int op = byte >> 5;
    const int n = gridValue(byte & 15);
    if (op == 0) {
      if (depth == 0) break;
      pointer = stack[static_cast<std::size_t>(--depth)];
      continue;
    }
    if (op == 1) {
      x = n;
    } else if (op == 2) {
      y = n;
    } else {
      y = n;
      x = gridValue(G1SBYT(pointer++) & 15);
    }
    float u, v;
    place(static_cast<float>(x) * a, static_cast<float>(y) * b, u, v);
    relativeLine(u - uLast, v - vLast, (byte & 0x10) != 0 ? 1 : 0, 1, false);
    uLast = u;
    vLast = v;
  }
}

int fontGlyphWidth(int font, int code) { return fontGlyph(font, code).width; }

void G1PGLY(int font, int code) {
  const GlyphRef ref = fontGlyph(font, code);
  const float w = g.charSize[0], h = g.charSize[1];
  const int firstStroke = kFontRows[static_cast<std::size_t>(font - 1) * 4 + 2];
  float uLast = 0, vLast = 0;
  std::array<int, kMaxCallDepth> stack{};
  int depth = 0;
  std::size_t pos = static_cast<std::size_t>(ref.start);
  for (;;) {
    const int word = kGlyphStrokes[pos++];
    const int command = word >> 12;
    if (command == 0) {
      if (depth == 0) break;
      pos = static_cast<std::size_t>(stack[static_cast<std::size_t>(--depth)]);
      continue;
    }
    if (command == 1) {
      if (depth == kMaxCallDepth) break;
      stack[static_cast<std::size_t>(depth++)] = static_cast<int>(pos);
      // Call targets count from the font's own first stroke word, as do the glyph starts.
      pos = static_cast<std::size_t>(firstStroke + (word & 4095));
      continue;
    }
    // Six bits per coordinate, y in half units. With x field 31 and y field 53 the point is (w,
    // h), the full 21 units each way.
    const float x = static_cast<float>(((word >> 6) & 63) - 10) * w / 21;
    const float y = static_cast<float>((word & 63) - 11) * 0.5f * h / 21;
    float u, v;
    place(x, y, u, v);
    relativeLine(u - uLast, v - vLast, command == 2 ? 1 : 0, 1, false);
    uLast = u;
    vLast = v;
  }
  const float advance = w * static_cast<float>(ref.width) / 21;
  // Moves from the last stroke to the origin of the next glyph on the baseline.
  relativeLine(g.charCos * advance - uLast, g.charSin * advance - vLast, 0, 1, false);
}

int G1RPNT(const std::array<float, 3>& point) {
  // The fourth component is 0 because this is a displacement, which the translation of the model
  // must not shift. It is added to prevPoint, so curPoint and prevPoint have to describe the same
  // place.
  Vec4 d{point[0] - g.curPoint[0], point[1] - g.curPoint[1], point[2] - g.curPoint[2], 0};
  if (g.modelActive) G1VMUL(g.model, d, d);
  Vec4 p;
  for (std::size_t i = 0; i < 4; ++i) p[i] = d[i] + g.prevPoint[i];
  if (p[3] != 1) {
    // All six bits set: the point counts as outside on every side, and the division by a tiny or
    // negative value is avoided.
    if (g.windowDim != 2 && p[3] < 1e-6f) return 63;
    for (std::size_t i = 0; i < 3; ++i) p[i] /= p[3];
  }
  return G1OUTC({p[0], p[1], p[2]});
}

int G1TBYT(std::span<const int> words, int n) {
  // Bytes count from 0, low byte first: n = 5 is the second byte of word 1.
  return (words[static_cast<std::size_t>(n / 4)] >> (8 * (n % 4))) & 255;
}

int G1CCNT(int flag, int& counter) {
  // The result is the count including this call, even when the flag resets the counter: from 3 it
  // returns 4 and leaves 0.
  const int result = counter + 1;
  counter = flag != 0 ? 0 : counter + 1;
  return result;
}

}  // namespace gk
}  // namespace wr
