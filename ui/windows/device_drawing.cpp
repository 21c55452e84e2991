// ui/windows/device_drawing.cpp: the mapping, text frames, pens, national
// variants, markers, fonts and the indexed polygon fill of the screen and
// the printer.
#include "ui/windows/device_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wr {
namespace {

// Works out in device terms what the screen and printer drivers draw: coordinates, text frames,
// pens, fills, markers and colours. wiTakeAttribute updates the caller's text factors and mapping,
// and wiTextCommand then turns points and codes into a record for a draw callback. Lines, pixels
// and text leave through callbacks, which lets both drivers share the arithmetic; wiFillIndexed
// alone calls the port itself. Nothing is kept between calls: the mapping, factors and text state
// belong to the caller. A new viewport takes effect when the mapping is next computed, as a window
// attribute does.
constexpr std::array<int, 12> kNationalPositions{35, 36, 64, 91, 92, 93, 94, 96, 123, 124, 125, 126};
// Row v - 2 serves variant v, and each column belongs to the code at the same place in
// kNationalPositions. For variant 4, code 64 is at place 2, so row 2 gives 167. A value equal to
// its position's code means no replacement.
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
// Nine markers need ten entries: the last, 48, is the length of kStrokes and closes marker 8.
// Adding or removing a stroke code shifts the starts that follow it.
constexpr std::array<int, 10> kStart{0, 5, 9, 13, 17, 21, 26, 31, 40, 48};

constexpr std::array<const char*, 3> kFamilies{"Courier New", "Arial", "Times New Roman"};

constexpr double kPi = 3.14159265358979;

}  // namespace

// The offsets put the window's centre on the viewport's centre; the added 0.5 makes a later cut to
// int round to the nearest unit. With unitsX 1000, viewport extent 1 and centre 0.5, window extent
// 200 and centre 100, xScale is 5 and xOffset 0.5, so x = 100 maps to 500.5 and is stored as 500.
// A window extent of zero would divide by zero, so the plain unit size stands in as the scale.
void WiDeviceMapping::compute(float unitsX, float unitsY) {
  xScale = window[0] != 0 ? unitsX * viewport[0] / window[0] : unitsX;
  xOffset = viewport[1] * unitsX + 0.5f - window[1] * xScale;
  yScale = window[2] != 0 ? unitsY * viewport[2] / window[2] : unitsY;
  yOffset = viewport[3] * unitsY + 0.5f - window[3] * yScale;
  valid = true;
}

bool wiTakeAttribute(int type, std::span<const float, 4> reals, WiTextFactors& text, WiDeviceMapping& mapping,
                     float unitsX, float unitsY) {
  switch (type) {
    case 4: text.align = reals[0]; return true;
    case 7:
      text.charWidth = reals[0];
      text.charHeight = reals[1];
      return true;
    case 8:
    case 9:
      std::copy(reals.begin(), reals.end(), mapping.viewport.begin());
      // The old scales stay in place but are marked out of date until compute runs again.
      mapping.valid = false;
      return true;
    case 10:
    case 11:
      std::copy(reals.begin(), reals.end(), mapping.window.begin());
      // Uses the viewport stored so far, so a viewport meant for this window has to be taken
      // before it.
      mapping.compute(unitsX, unitsY);
      return true;
    default: return false;
  }
}

WiTextFrame wiTextFrame(WiDrawPoint current, WiDrawPoint end, WiDrawPoint up, int n, const WiTextFactors& text,
                        int font) {
  WiTextFrame f;
  const float bx = end.x - current.x, by = end.y - current.y;
  const float ux = up.x - current.x, uy = up.y - current.y;
  // At least 1, so the divisions below hold even when the baseline's end is the current point.
  const float length = std::max(std::hypot(bx, by), 1.0f);
  const float advance = length / static_cast<float>(std::max(n, 1));
  // Dividing this cross product by the length gives the up vector's part at right angles to the
  // baseline, so leaning does not change the height. Baseline (100, 0) and up (2, 10) give 1000 /
  // 100 = 10, times charHeight.
  const float cross = bx * uy - by * ux;
  f.height = cross / length * text.charHeight;
  // Also ends the work for an up point on the baseline, where cross is 0 and the slant below would
  // divide by it.
  if (f.height < 1) return f;
  f.visible = true;
  // The quotient is the lean along the baseline over the height: for up (2, 10) on a level
  // baseline it is 0.2, above 0.1, so the text is slanted.
  f.slant = (ux * bx + uy * by) / cross > 0.1f || font > 7 ? 1 : 0;
  if (std::abs(bx) >= 1 || std::abs(by) >= 1) {
    f.angle = std::atan2(by, bx) * 180.0 / kPi;
    // atan2 gives -180 to 180. Negative angles move up a full turn, and one just short of 360,
    // such as 359.999, becomes 0 so that nearly level text counts as level.
    if (f.angle < 0) f.angle += 360;
    if (360 - f.angle < 0.005) f.angle = 0;
  }
  // Whole degrees, an angle that single precision leaves just short of one
  // (269.99998 for a baseline straight down) counting as that degree.
  f.escapement = static_cast<int>(std::floor(f.angle + 0.005)) % 360 * 10;
  // The last character fills only charWidth of its advance, so the gap after it is not counted.
  // Length 100, 10 characters and charWidth 0.8 give 100 - 10 x 0.2 = 98, and centred text starts
  // 49 along.
  const float along = text.align * (length - advance * (1 - text.charWidth));
  f.start = WiDrawPoint{current.x + along * bx / length, current.y + along * by / length};
  return f;
}

WiDrawPoint wiAfterText(WiDrawPoint start, int width, double angle) {
  const double r = angle * kPi / 180.0;
  // Here y runs upward, so the sine is added; wiTextOrigin works with y downward and has the
  // opposite signs.
  return {start.x + static_cast<float>(width * std::cos(r)), start.y + static_cast<float>(width * std::sin(r))};
}

WiPoint wiTextOrigin(WiPoint at, const WiTextBox& box, int align, int escapement) {
  const double angle = (escapement / 10) * 3.1415926535 / 180.0;
  // A quarter turn gives exact 0 and 1, not their rounding errors.
  const auto exact = [](double v) { return std::round(v * 1e9) / 1e9; };
  // Example: width 80, align 500 and escapement 900 give back = 40; the cosine is 0 and the sine
  // 1, so x stays and y grows by 40, which is down on the device.
  const double back = static_cast<double>(align) * box.width / 1000;
  at.x -= static_cast<int>(back * exact(std::cos(angle)));
  at.y += static_cast<int>(back * exact(std::sin(angle)));
  at.y -= box.ascent;
  // Turned text needs the ascent taken off across its own direction. The full ascent removed above
  // is put back and replaced by its sine part in x and cosine part in y: at 900 with ascent 12, x
  // falls by 12 and y ends unchanged.
  if (escapement != 0) {
    at.x -= static_cast<int>(box.ascent * std::sin(angle));
    at.y += box.ascent - static_cast<int>(box.ascent * std::cos(angle));
  }
  return at;
}

void wiTextCommand(std::span<int> codes, int colour, int font, int national, const WiTextFactors& text,
                   WiTextState p, const WiTextDraw& draw) {
  const int n = static_cast<int>(codes.size());
  if (n <= 0) return;
  const WiTextFrame f = wiTextFrame(p.current, p.end, p.up, n, text, font);
  if (!f.visible) return;
  // Overwrites the caller's codes. It comes after the visibility test, so a text that draws
  // nothing leaves them as they were.
  if (national > 1) wiNationalCodes(codes, national);
  // Following on from the width really drawn, not the nominal one, keeps consecutive left-aligned
  // texts joined.
  const WiDrawPoint start = p.state == 1 ? p.continuation : f.start;
  const WiTextRecord record{static_cast<int>(start.x), static_cast<int>(start.y), colour, font,
                            static_cast<int>(f.height), f.slant, static_cast<int>(text.align * 1000)};
  const int width = draw(codes, record, f.escapement);
  // The drawn width leads from the start to the end only for left-aligned text; otherwise the
  // start lies within or at the end of the text, so no continuation is kept.
  if (text.align == 0) {
    p.state = 1;
    p.continuation = wiAfterText(start, width, f.angle);
  } else {
    p.state = 2;
  }
  // Although p is passed by value, its current, state and continuation members are references, so
  // these writes reach the caller.
  p.current = p.end;
}

void wiPixelRun(int x, int y, std::span<const int> indices, int highestColour, bool blank,
                const std::function<void(std::span<const int> xs, std::span<const int> ys)>& line,
                const std::function<void(int x, int y, std::span<const int> colours)>& piece) {
  const int k = static_cast<int>(indices.size());
  if (k == 0) return;
  if (blank) {
    // Both ends are included: x = 10 with 5 pixels gives a line from 10 to 14.
    const int xs[] = {x, x + k - 1}, ys[] = {y, y};
    line(xs, ys);
    return;
  }
  std::vector<int> colours(indices.begin(), indices.end());
  for (int& c : colours) c = c > highestColour ? 1 : c;
  // A run of 450 goes out as 200, 200 and 50, at x, x + 200 and x + 400. The spans point into the
  // local copy, so the callback must use them before it returns.
  for (int from = 0; from < k; from += 200) {
    const auto n = static_cast<std::size_t>(std::min(200, k - from));
    piece(x + from, y, std::span<const int>(colours).subspan(static_cast<std::size_t>(from), n));
  }
}

WiPenStyle wiPenStyle(int lineStyle) {
  switch (lineStyle) {
    case 0: return WiPenStyle::Null;
    case 3: return WiPenStyle::Dot;
    case 4: return WiPenStyle::Dash;
    case 5: return WiPenStyle::DashDot;
    default: return WiPenStyle::Solid;
  }
}

int wiLineWidthCode(int code) {
  // The cast cuts toward zero. Code 140 gives 0 + 1 = 1, which becomes 0; code 141 is the first to
  // give 2, and 255 gives 6.
  const int w = static_cast<int>((static_cast<float>(code) - 115.25f) / 25.5f) + 1;
  return w < 2 ? 0 : w;
}

int wiFillState(int argument, bool solidOnly, int patternBank, int patternLimit) {
  // Tested before solidOnly, so an outline stays an outline on a device that fills solid only.
  if (argument == 2) return 0;
  if (argument == 1 || solidOnly) return 1;
  if (argument < 128) return 0;
  const int code = patternBank * 128 + argument;
  // Patterns count from 1: bank 0 with argument 128 is pattern 1, and bank 1 with argument 130 is
  // code 258, pattern 131.
  return code - 127 <= patternLimit ? code : 0;
}

int wiPaletteEntries(int first, int triples, int highestColour) {
  if (first > highestColour || highestColour <= 1) return 0;
  // First 250, ten triples and highest index 255 give 6 entries, for 250 to 255. The outer max
  // turns a negative count into 0.
  return std::max(std::min(triples, highestColour - first + 1), 0);
}

void wiNationalCodes(std::span<int> codes, int variant) {
  for (int& c : codes) c = wiNationalCharacter(c, variant);
}

void wiMarkerLines(int marker, int x, int y, int step,
                   const std::function<void(std::span<const int> xs, std::span<const int> ys)>& line) {
  std::vector<int> xs, ys;
  const auto stroke = [&] {
    // A move with no line after it leaves a single point, which is dropped.
    if (xs.size() >= 2) line(xs, ys);
    xs.clear();
    ys.clear();
  };
  for (int d : wiMarkerStrokes(marker)) {
    // A move ends the run before its own point is added, so that point starts the next run.
    if (d / 64 != 1) stroke();
    // Node 2 is the centre of the grid, hence the shift by 2 steps. Code 75 with step 4 is node
    // (1, 3), drawn to at (x - 4, y + 4).
    xs.push_back(x - 2 * step + ((d / 8) % 8) * step);
    ys.push_back(y - 2 * step + (d % 8) * step);
  }
  // No move follows the last run, so it is handed over here.
  stroke();
}

int wiNationalCharacter(int code, int variant) {
  // Keeps variant - 2 within the ten rows of kNational.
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
      // Values from 128 up take two bytes in UTF-8: 233 becomes 0xC3 0xA9. That is why twice the
      // number of codes is reserved.
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

std::span<const int> wiMarkerStrokes(int marker) {
  const int m = std::clamp(marker, 0, 8);
  const auto from = static_cast<std::size_t>(kStart[static_cast<std::size_t>(m)]);
  const auto to = static_cast<std::size_t>(kStart[static_cast<std::size_t>(m) + 1]);
  return std::span<const int>(kStrokes).subspan(from, to - from);
}

WiTextFont wiFontOf(int font, int cellHeight, int escapement) {
  // After the clamp the number splits into family (mod 4), bold (bit 4) and italic (8 and up): 13
  // is bold italic Arial.
  const int f = std::clamp(font, 0, 15);
  WiTextFont t;
  t.family = kFamilies[static_cast<std::size_t>(std::min(f % 4, 2))];
  t.bold = (f & 4) != 0;
  t.italic = f >= 8;
  t.height = cellHeight;
  t.escapement = escapement;
  return t;
}

int wiPatternLimit(int highestColour) {
  // The cap stops the count growing with larger tables: index 15 gives 24 x 15 x 16 / 2 = 2880,
  // and 26 or more gives 8424.
  const int e = std::min(highestColour, 26);
  return 24 * e * (e + 1) / 2;
}

WiColour wiTableColour(const std::array<WiColour, 256>& table, int index) {
  // The three negative indices are caught before the clamp and do not depend on the table; -4
  // would give entry 0 and 300 entry 255.
  switch (index) {
    case -1: return wiRgb(0, 0, 0);
    case -2: return wiRgb(255, 255, 255);
    case -3: return kWiLightGrey;
    default: return table[static_cast<std::size_t>(std::clamp(index, 0, 255))];
  }
}

void wiFillIndexed(WiHandle surface, std::span<const WiPoint> points, const std::array<WiColour, 256>& table,
                   int fillIndex, int outlineIndex) {
  // Fewer than three points enclose no area, so nothing is drawn, not even the outline.
  if (surface == 0 || points.size() < 3 || wiPortOrNull() == nullptr) return;
  wiPort().fillPolygon(surface, points, wiTableColour(table, fillIndex), wiTableColour(table, outlineIndex));
}

}  // namespace wr
