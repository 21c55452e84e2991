// ui/windows/graphics_tables.h: what the screen and the printer drivers
// draw alike: the national character variants of drawn text, the marker
// shapes, the default colours, the faces of the font numbers, and the
// polygon fill in a colour table's colours.
//
// State block: none (constant tables).
#pragma once

#include <array>
#include <span>
#include <string>

#include "ui/windows/port.h"

namespace wr {

// The character drawn for a code in a national variant: variants 2 to 11
// replace the twelve ISO 646 national positions (# $ @ [ \ ] ^ ` { | } ~)
// by Latin-1 characters; variants 0 and 1 (and any other) replace nothing.
int wiNationalCharacter(int code, int variant);

// Latin-1 codes (the low byte of each) as UTF-8.
std::string wiLatin1Text(std::span<const int> codes);

// The strokes of a marker on a grid of 5 x 5 nodes (0 to 4 in x and y):
// marker 0 small square, 1 triangle up, 2 triangle down, 3 plus, 4 cross,
// 5 square, 6 diamond, 7 octagon; 8 and above both the plus and the cross.
// Each stroke code is a node ((code / 8) mod 8, code mod 8), drawn to when
// code / 64 is 1 and moved to otherwise.
std::span<const int> wiMarkerStrokes(int marker);

// The default colours of the indices 2 to 19 (red, green, blue).
struct WiRgbEntry {
  int red, green, blue;
};
inline constexpr std::array<WiRgbEntry, 18> kWiDefaultColours{{{255, 0, 0},
                                                                {0, 255, 0},
                                                                {0, 0, 255},
                                                                {0, 255, 255},
                                                                {255, 0, 255},
                                                                {255, 255, 0},
                                                                {219, 147, 112},
                                                                {35, 107, 142},
                                                                {255, 127, 0},
                                                                {219, 112, 219},
                                                                {204, 127, 50},
                                                                {204, 50, 50},
                                                                {142, 35, 107},
                                                                {165, 42, 42},
                                                                {0, 0, 0},
                                                                {192, 192, 192},
                                                                {128, 128, 128},
                                                                {255, 255, 255}}};

// The font of a font number 0 to 15 at a cell height and escapement: the
// family of its number mod 4 (0 "Courier New", 1 "Arial", 2 and 3 "Times
// New Roman"), bold for 4 to 7 and 12 to 15, italic for 8 to 15.
WiTextFont wiFontOf(int font, int cellHeight, int escapement);

// The highest pattern number a device with that highest colour index
// accepts: 24 e (e + 1) / 2, e the smaller of the index and 26.
int wiPatternLimit(int highestColour);

// The colour of an index in a table of 256 colours; -1, -2 and -3 black,
// white and light grey; any other index as the nearest end of the table.
WiColour wiTableColour(const std::array<WiColour, 256>& table, int index);

// A polygon in one colour of a table, its one-pixel outline in another.
void wiFillIndexed(WiHandle surface, std::span<const WiPoint> points, const std::array<WiColour, 256>& table,
                   int fillIndex, int outlineIndex);

}  // namespace wr
