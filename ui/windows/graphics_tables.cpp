// ui/windows/graphics_tables.cpp: national variants, markers, fonts and
// the indexed polygon fill of the screen and the printer.
#include "ui/windows/graphics_tables.h"

#include <algorithm>

namespace wr {
namespace {

// Answers lookups for drawn text, markers, fonts and fill colours from constant tables indexed by
// small integers. Input outside a table does not fail: a character code comes back unchanged,
// while marker, font and most colour numbers are clamped to the nearest valid one.
// kNationalPositions and each row of kNational run in parallel, so the column where a code is
// found also picks its replacement.
constexpr std::array<int, 12> kNationalPositions{35, 36, 64, 91, 92, 93, 94, 96, 123, 124, 125, 126};
// Row 0 is variant 2 and row 9 is variant 11. An entry equal to its position's code leaves that
// character as it is, as 35 and 36 do in row 0.
constexpr std::array<std::array<int, 12>, 10> kNational{{
    {35, 36, 64, 198, 216, 197, 94, 96, 230, 248, 229, 175},
    {35, 164, 64, 196, 214, 197, 94, 96, 228, 246, 229, 175},
    {35, 36, 167, 196, 214, 220, 94, 96, 228, 246, 252, 223},
    {163, 36, 224, 176, 231, 167, 94, 96, 233, 249, 232, 168},
    {163, 36, 64, 91, 92, 93, 94, 96, 123, 124, 125, 175},
    {163, 36, 167, 176, 231, 233, 94, 249, 224, 242, 232, 236},
    {163, 36, 167, 161, 209, 191, 94, 96, 176, 241, 231, 126},
    {35, 36, 167, 195, 199, 213, 94, 96, 227, 231, 245, 176},
    {167, 36, 64, 198, 216, 197, 94, 96, 230, 248, 229, 126},
    {35, 164, 201, 196, 214, 197, 220, 233, 228, 246, 229, 252},
}};

// One list of stroke codes; marker m takes kStart[m] to kStart[m + 1].
constexpr std::array<int, 48> kStrokes{9,  75, 91, 89, 73,                      // 0 small square
                                       0,  96, 84, 64,                          // 1 triangle up
                                       16, 100, 68, 80,                         // 2 triangle down
                                       16, 84, 2,  98,                          // 3 plus
                                       0,  100, 4,  96,                         // 4 cross
                                       0,  96, 100, 68, 64,                     // 5 square
                                       16, 98, 84, 66, 80,                      // 6 diamond
                                       8,  88, 97, 99, 92, 76, 67, 65, 72,      // 7 octagon
                                       16, 84, 2,  98, 0,  100, 4,  96};        // 8 asterisk
// Ten entries serve nine markers: the last, 48, closes marker 8. Marker 1 takes codes 5 to 8,
// which are 0, 96, 84 and 64: move to node (0, 0), then draw to (4, 0), (2, 4) and back. Changing
// the number of strokes of a shape shifts each later start.
constexpr std::array<int, 10> kStart{0, 5, 9, 13, 17, 21, 26, 31, 40, 48};

constexpr std::array<const char*, 3> kFamilies{"Courier New", "Arial", "Times New Roman"};

}  // namespace

int wiNationalCharacter(int code, int variant) {
  // Code 91 in variant 4 is found in column 3, and row 2 gives 196.
  if (variant < 2 || variant > 11) return code;
  for (std::size_t i = 0; i < kNationalPositions.size(); ++i) {
    if (kNationalPositions[i] == code) return kNational[static_cast<std::size_t>(variant - 2)][i];
  }
  return code;
}

std::string wiLatin1Text(std::span<const int> codes) {
  std::string out;
  out.reserve(codes.size() * 2);
  for (int c : codes) {
    const unsigned char b = static_cast<unsigned char>(c & 255);
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else {
      // Codes from 128 up take two bytes: 196 becomes 0xC3 0x84.
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

std::span<const int> wiMarkerStrokes(int marker) {
  // The clamp also keeps m + 1 inside kStart. The span returned points into the constant table, so
  // it stays valid.
  const int m = std::clamp(marker, 0, 8);
  const auto from = static_cast<std::size_t>(kStart[static_cast<std::size_t>(m)]);
  const auto to = static_cast<std::size_t>(kStart[static_cast<std::size_t>(m) + 1]);
  return std::span<const int>(kStrokes).subspan(from, to - from);
}

WiTextFont wiFontOf(int font, int cellHeight, int escapement) {
  const int f = std::clamp(font, 0, 15);
  WiTextFont t;
  // Font 7 has remainder 3, which shares the last family, and its bit 4 makes it bold.
  t.family = kFamilies[static_cast<std::size_t>(std::min(f % 4, 2))];
  t.bold = (f & 4) != 0;
  t.italic = f >= 8;
  t.height = cellHeight;
  t.escapement = escapement;
  return t;
}

int wiPatternLimit(int highestColour) {
  const int e = std::min(highestColour, 26);
  return 24 * e * (e + 1) / 2;
}

WiColour wiTableColour(const std::array<WiColour, 256>& table, int index) {
  switch (index) {
    case -1: return wiRgb(0, 0, 0);
    case -2: return wiRgb(255, 255, 255);
    case -3: return wiRgb(192, 192, 192);
    // The three negative indices are taken before the clamp, so -4 gives entry 0 and 300 gives
    // entry 255.
    default: return table[static_cast<std::size_t>(std::clamp(index, 0, 255))];
  }
}

void wiFillIndexed(WiHandle surface, std::span<const WiPoint> points, const std::array<WiColour, 256>& table,
                   int fillIndex, int outlineIndex) {
  if (surface == 0 || points.size() < 3 || wiPortOrNull() == nullptr) return;
  wiPort().fillPolygon(surface, points, wiTableColour(table, fillIndex), wiTableColour(table, outlineIndex));
}

}  // namespace wr
