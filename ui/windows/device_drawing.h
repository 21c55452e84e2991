// ui/windows/device_drawing.h: what the screen and the printer drivers
// do alike: the mapping of the kernel's window and viewport to device
// units, the text attributes and the frame of a text, pens, the national
// character variants of drawn text, the marker shapes, the default
// colours, the faces of the font numbers, and the polygon fill in a colour
// table's colours.
//
// Device units: x to the right, y upward, as reals until they are stored.
//
// State block: none.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "ui/windows/port.h"

namespace wr {

struct WiDrawPoint {
  float x = 0;
  float y = 0;
};

// The kernel's window (its coordinates) and viewport (normalised units),
// each x extent, x centre, y extent, y centre, and their mapping to device
// units: x -> x x xScale + xOffset, the same for y.
struct WiDeviceMapping {
  std::array<float, 4> window{1, 0.5f, 1, 0.5f};
  std::array<float, 4> viewport{1, 0.5f, 1, 0.5f};
  bool valid = false;
  float xScale = 1, yScale = 1, xOffset = 0, yOffset = 0;
  // With the device units of one normalised unit across and up.
  void compute(float unitsX, float unitsY);
  WiDrawPoint map(float x, float y) const { return {x * xScale + xOffset, y * yScale + yOffset}; }
};

// Character width and height factors and the alignment fraction of texts
// (0 left, 0.5 centre, 1 right).
struct WiTextFactors {
  float charWidth = 1;
  float charHeight = 1;
  float align = 0;
};

// Takes an attribute of class 4 with its (up to four) real arguments: 4
// the alignment, 7 the character factors, 8 and 9 the viewport (the
// mapping then invalid), 10 and 11 the window (the mapping computed at
// once with the units given). False for any other type.
bool wiTakeAttribute(int type, std::span<const float, 4> reals, WiTextFactors& text, WiDeviceMapping& mapping,
                     float unitsX, float unitsY);

// The frame of a text of n characters from the current point, with its
// baseline end and up point: the start at the alignment's fraction of the
// text's nominal length, the height (nothing is drawn below one unit),
// the slant flag (the up vector leaning forward or an italic font) and the
// baseline's direction in degrees, 0 to 360 (0 for a baseline shorter
// than a unit).
struct WiTextFrame {
  bool visible = false;
  float height = 0;
  int slant = 0;
  double angle = 0;
  int escapement = 0;  // whole degrees x 10
  WiDrawPoint start;
};
WiTextFrame wiTextFrame(WiDrawPoint current, WiDrawPoint end, WiDrawPoint up, int n, const WiTextFactors& text,
                        int font);
// Where a text of that width drawn from the start along the angle ends.
WiDrawPoint wiAfterText(WiDrawPoint start, int width, double angle);

// A pen in colour-table terms: colour index, line style 0 to 10, width
// (pixels on the screen, a width code on the printer).
struct WiIndexedPen {
  int colour = 1;
  int style = 1;
  int width = 0;
  bool operator==(const WiIndexedPen&) const = default;
};
// The port's pen style of a line style: 0 none, 3 dotted, 4 dashed,
// 5 dash-dot, any other solid (style 2, one dot, is drawn solid).
WiPenStyle wiPenStyle(int lineStyle);
// The width of a line-width code 0 to 255: int((code - 115.25) / 25.5) + 1,
// 0 (the thinnest) below 2.
int wiLineWidthCode(int code);

// The fill state a polygon begins with (class 8 type 11, argument 1 to
// 255): 0 the outline only (argument 2, or a pattern the device lacks or
// does not know), 1 solid (argument 1, or any fill where the device fills
// solid only), else the pattern code bank x 128 + argument while it lies
// within the device's patternLimit patterns.
int wiFillState(int argument, bool solidOnly, int patternBank, int patternLimit);
// How many colour-table entries a palette command sets from index first
// with `triples` (r, g, b) triples: none (0) above the highest index or
// on a device of two colours, else at most up to the highest index.
int wiPaletteEntries(int first, int triples, int highestColour);

// A text to draw or measure: the point (device units) that lies at the
// alignment fraction of its drawn width, colour index, font number 0 to
// 15, height, slant flag and alignment x 1000.
struct WiTextRecord {
  int x = 0;
  int y = 0;
  int colour = 1;
  int font = 0;
  int height = 0;
  int slant = 0;
  int align = 0;
};

// Where a text measured as `box` is written from (its top left corner, as
// the port writes text; device pixels, y downward) so that `at`, on its
// baseline, lies at the alignment fraction (align / 1000) of its drawn
// width, the text running at `escapement` tenths of a degree counterclockwise
// (whole degrees counted): the alignment moves the start back along the
// direction the text runs on the device (across for level text, down for
// text written upward), and the ascent is taken off across the text.
WiPoint wiTextOrigin(WiPoint at, const WiTextBox& box, int align, int escapement);

// The text command of both drivers: the codes, with the national
// variant's replacements, drawn by `draw` (which gives the drawn width)
// from the frame's start, or from the continuation point when the state
// is 1 (the last text, aligned left, ends there). Afterwards the state is
// 1 with the continuation after this text (alignment 0) or 2 (the pen
// lifted), and the current point is the baseline's end. A text of no
// height draws nothing and changes nothing.
using WiTextDraw = std::function<int(std::span<const int> codes, const WiTextRecord& text, int escapement)>;
struct WiTextState {
  WiDrawPoint& current;
  WiDrawPoint end;
  WiDrawPoint up;
  int& state;
  WiDrawPoint& continuation;
};
void wiTextCommand(std::span<int> codes, int colour, int font, int national, const WiTextFactors& text,
                   WiTextState points, const WiTextDraw& draw);

// A run of pixels from (x, y): its colour indices (above the highest: 1)
// handed to `piece` in pieces of at most 200, each from its own x; or,
// with `blank`, its extent to `line` as one line from (x, y).
void wiPixelRun(int x, int y, std::span<const int> indices, int highestColour, bool blank,
                const std::function<void(std::span<const int> xs, std::span<const int> ys)>& line,
                const std::function<void(int x, int y, std::span<const int> colours)>& piece);

// What class 13 type 2 saves of the drawing state.
struct WiSavedDrawing {
  WiDrawPoint current;
  float charHeight = 1;
  int lineStyle = 1;
  int lineWidth = 0;
  int colour = 1;
  int markerHalf = -1;
  int font = 0;
  int national = 0;
};

// The character drawn for a code in a national variant: variants 2 to 11
// replace the twelve ISO 646 national positions (# $ @ [ \ ] ^ ` { | } ~)
// by Latin-1 characters; variants 0 and 1 (and any other) replace nothing.
int wiNationalCharacter(int code, int variant);

// The codes with the variant's replacements.
void wiNationalCodes(std::span<int> codes, int variant);

// Latin-1 codes (the low byte of each) as UTF-8.
std::string wiLatin1Text(std::span<const int> codes);

// The strokes of a marker on a grid of 5 x 5 nodes (0 to 4 in x and y):
// marker 0 small square, 1 triangle up, 2 triangle down, 3 plus, 4 cross,
// 5 square, 6 diamond, 7 octagon; 8 and above both the plus and the cross.
// Each stroke code is a node ((code / 8) mod 8, code mod 8), drawn to when
// code / 64 is 1 and moved to otherwise.
std::span<const int> wiMarkerStrokes(int marker);
// A marker centred on (x, y), grid nodes `step` apart: each run of strokes
// between moves handed to `line` as its points.
void wiMarkerLines(int marker, int x, int y, int step,
                   const std::function<void(std::span<const int> xs, std::span<const int> ys)>& line);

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
