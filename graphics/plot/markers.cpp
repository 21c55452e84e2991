// graphics/plot/markers.cpp: the plotting layer's own markers, drawn from
// straight pieces so that every device shows them alike; rows of bars;
// the data channels through which the plotting routines fetch values; box
// outlines and legend texts.
#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/plot.h"

namespace wr {

namespace {

// Marker geometry on a grid of 80 units across the marker. A point ends an
// open piece (1) or a closed one (2), or continues its piece (0).
struct GridPoint {
  signed char x, y, end;
};

constexpr GridPoint kSym0[] = {{-20, -20, 0}, {-20, 20, 0}, {20, 20, 0}, {20, -20, 2}};
constexpr GridPoint kSym1[] = {{-34, -20, 0}, {34, -20, 0}, {0, 40, 2}};
constexpr GridPoint kSym2[] = {{-40, -40, 0}, {40, -40, 0}, {40, 40, 0}, {-40, 40, 2}};
// The order of the points matters here and in kSym4 and kSym5: the half symbols are the tails of
// these lists from (40, 0) on, and they take their closing code 2 from the last point.
constexpr GridPoint kSym3[] = {{0, -40, 0}, {40, 0, 0}, {0, 40, 0}, {-40, 0, 2}};
constexpr GridPoint kSym4[] = {{-37, -15, 0}, {-28, -28, 0}, {-15, -37, 0}, {0, -40, 0}, {15, -37, 0}, {28, -28, 0},
                               {37, -15, 0},  {40, 0, 0},    {37, 15, 0},   {28, 28, 0},  {15, 37, 0},  {0, 40, 0},
                               {-15, 37, 0},  {-28, 28, 0},  {-37, 15, 0},  {-40, 0, 2}};
constexpr GridPoint kSym5[] = {{0, -25, 0}, {40, 0, 0}, {0, 25, 0}, {-40, 0, 2}};
constexpr GridPoint kSym6[] = {{25, 0, 0}, {0, 40, 0}, {-25, 0, 2}};
constexpr GridPoint kSym7[] = {{0, -40, 0}, {0, 40, 1}, {-40, 0, 0}, {40, 0, 1}};
constexpr GridPoint kSym8[] = {{-40, -40, 0}, {40, 40, 1}, {-40, 40, 0}, {40, -40, 1}};
constexpr GridPoint kSym9[] = {{-34, -20, 0}, {0, 0, 0}, {34, -20, 1}, {0, 0, 0}, {0, 40, 1}};
constexpr GridPoint kSym10[] = {{-20, -20, 0}, {20, 20, 1}, {-20, 20, 0}, {20, -20, 1}};
constexpr GridPoint kSym11[] = {{-28, -28, 0}, {28, 28, 1}, {-28, 28, 0}, {28, -28, 1}};
constexpr GridPoint kSym12[] = {{-40, 0, 0}, {40, 0, 1}, {0, 25, 0}, {0, -25, 1}};
constexpr GridPoint kSym13[] = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 2}};
constexpr GridPoint kSym14[] = {{23, 0, 0}, {0, 40, 0}, {-23, 0, 2}};
constexpr GridPoint kSym15[] = {{-23, 0, 0}, {-34, -20, 0}, {34, -20, 0}, {23, 0, 2}};
constexpr GridPoint kSym16[] = {{40, 0, 0}, {40, 40, 0}, {-40, 40, 0}, {-40, 0, 2}};
constexpr GridPoint kSym17[] = {{-40, -40, 0}, {40, -40, 0}, {0, 0, 0}, {40, 40, 0}, {-40, 40, 0}, {0, 0, 2}};
constexpr GridPoint kSym18[] = {{28, 28, 0},  {15, 37, 0},  {0, 40, 0},   {-15, 37, 0}, {-28, 28, 0}, {0, 0, 0},
                                {-28, -28, 0}, {-15, -37, 0}, {0, -40, 0}, {15, -37, 0}, {28, -28, 0}, {0, 0, 2}};
constexpr GridPoint kSym19[] = {{-34, -20, 0}, {0, -20, 0}, {0, 40, 2}};
constexpr GridPoint kSym20[] = {{0, -20, 0}, {34, -20, 0}, {0, 40, 2}};

// Symbols 21, 22 and 23 are the upper halves of 5, 3 and 4.
const std::array<std::span<const GridPoint>, 24> kSymbols{
    kSym0,  kSym1,  kSym2,  kSym3,  kSym4,  kSym5,  kSym6,  kSym7,
    kSym8,  kSym9,  kSym10, kSym11, kSym12, kSym13, kSym14, kSym15,
    kSym16, kSym17, kSym18, kSym19, kSym20, std::span(kSym5).subspan(1), std::span(kSym3).subspan(1),
    std::span(kSym4).subspan(7)};

// Marker 0 to 89: a symbol with its clockwise quarter turns, and a second
// symbol (-1 none) drawn over it.
struct MarkerEntry {
  signed char first, turns, second, secondTurns;
};
// The index is the marker number that MARDRW reduces to 0 to 89. Entry 42, {1, 2, -1, 0}, is the
// triangle kSym1 after two quarter turns, pointing down, with nothing over it.
constexpr MarkerEntry kMarkers[90] = {
    {0, 0, -1, 0},  {1, 0, -1, 0}, {1, 2, -1, 0},  {7, 0, -1, 0},  {8, 0, -1, 0},  {2, 0, -1, 0},
    {3, 0, -1, 0},  {4, 0, -1, 0}, {7, 0, 8, 0},   {7, 0, 3, 0},   {7, 0, 0, 0},   {9, 0, 1, 0},
    {9, 2, 1, 2},   {12, 0, 5, 0}, {12, 1, 5, 1},  {7, 0, 2, 0},   {7, 0, 3, 0},   {7, 0, 4, 0},
    {9, 0, 4, 0},   {9, 2, 4, 0},  {8, 0, 0, 0},   {9, 0, 1, 0},   {9, 2, 1, 2},   {5, 0, -1, 0},
    {5, 1, -1, 0},  {8, 0, 2, 0},  {10, 0, 3, 0},  {11, 0, 4, 0},  {1, 0, 4, 0},   {1, 2, 4, 0},
    {13, 0, 0, 0},  {13, 0, 1, 0}, {13, 0, 1, 2},  {13, 0, 5, 0},  {13, 0, 5, 1},  {13, 0, 2, 0},
    {13, 0, 3, 0},  {13, 0, 4, 0}, {5, 0, 4, 0},   {5, 1, 4, 0},   {0, 0, -1, 0},  {1, 0, -1, 0},
    {1, 2, -1, 0},  {5, 0, -1, 0}, {5, 1, -1, 0},  {2, 0, -1, 0},  {3, 0, -1, 0},  {4, 0, -1, 0},
    {17, 0, 2, 0},  {17, 1, 2, 0}, {0, 0, -1, 0},  {14, 0, 1, 0},  {15, 2, 1, 2},  {21, 0, 5, 0},
    {6, 0, 5, 1},   {16, 0, 2, 0}, {22, 0, 3, 0},  {23, 0, 4, 0},  {18, 0, 4, 0},  {18, 1, 4, 0},
    {0, 0, -1, 0},  {15, 0, 1, 0}, {14, 2, 1, 2},  {21, 2, 5, 0},  {6, 2, 5, 1},   {16, 2, 2, 0},
    {22, 2, 3, 0},  {23, 2, 4, 0}, {1, 0, 4, 0},   {1, 2, 4, 0},   {0, 0, -1, 0},  {19, 0, 1, 0},
    {20, 2, 1, 2},  {6, 3, 5, 0},  {21, 3, 5, 1},  {16, 3, 2, 0},  {22, 3, 3, 0},  {23, 3, 4, 0},
    {5, 0, 4, 0},   {5, 1, 4, 0},  {0, 0, -1, 0},  {20, 0, 1, 0},  {19, 2, 1, 2},  {6, 1, 5, 0},
    {21, 1, 5, 1},  {16, 1, 2, 0}, {22, 1, 3, 0},  {23, 1, 4, 0},  {5, 0, 2, 0},   {5, 1, 2, 0},
};

// Page units per millimetre along x.
float pagePerMm() {
  float x = 0, y = 0;
  (void)MMLENG("PAGE", x, y);
  return x;
}

// One symbol at (x, y): open pieces as polylines, closed ones outlined,
// and hatched solid first when `filled`.
void drawSymbol(int symbol, int turns, float x, float y, float unit, bool filled) {
  // Room for one piece, not for a whole symbol. The longest piece is kSym4 with 16 points, and
  // count is not checked, so a longer piece needs larger arrays.
  std::array<float, 16> px{}, py{};
  int count = 0;
  float spacing = 0;
  for (const GridPoint& g : kSymbols[static_cast<std::size_t>(symbol)]) {
    float gx = g.x, gy = g.y;
    // Two turns take the tip (0, 40) of kSym1 through (40, 0) to (0, -40).
    for (int t = 0; t < turns; ++t) {  // a clockwise quarter turn
      const float old = gx;
      gx = gy;
      gy = -old;
    }
    px[static_cast<std::size_t>(count)] = x + gx * unit;
    py[static_cast<std::size_t>(count)] = y + gy * unit;
    ++count;
    if (g.end == 0) continue;
    if (g.end == 2 && filled) {
      HatchRepeat& r = pstate().repeat;
      // The repeat state is shared through pstate(). The marker's hatching runs with a default
      // one, and the old state is put back so that the caller's hatching settings survive the
      // marker.
      const HatchRepeat saved = r;
      r = HatchRepeat{};
      // Zero means not yet worked out, so the 0.3 mm is converted once per symbol, and not at all
      // when no piece is filled.
      if (spacing == 0) spacing = 0.3f * pagePerMm();
      (void)HATPOL(px, py, count, {}, 0, px[0], py[0], spacing, 0, 1);
      r = saved;
    }
    PAGPOL(px, py, count, g.end == 2, 1);
    // The next grid point starts a new piece, since PAGPOL has moved to and drawn this one by
    // itself.
    count = 0;
  }
}

}  // namespace

int plColour() {
  std::array<int, 5> a{};
  (void)DATATR(a, 5, {}, 0);
  return a[4];
}

void plSetColour(int colour) {
  // Asking first saves a kernel call when the colour is already current.
  if (plColour() != colour) (void)plNote(COTIND(colour));
}

float DATVAL(int channel, std::span<const float> values, int i) {
  PState& s = pstate();
  DataChannel& c = s.channel[static_cast<std::size_t>(channel - 1)];
  // Channels count from 1 but i counts from 0. An index outside the values gives an undefined
  // value instead of a bad read.
  const float v = i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : kUndefined;
  // The raw value is kept before the scaling, so that BARDRW can still tell an undefined value
  // after the call.
  c.last = v;
  // The negated test also catches NaN. Undefined values, and those of a channel with no axis from
  // 1 to 3, come back unscaled.
  if (!(v < s.undefined) || c.axis < 1 || c.axis > 3) return v;
  const std::size_t a = static_cast<std::size_t>(c.axis - 1);
  // The axis uses its diagonal element and its offset from the 4 by 4 matrix: axis 2 reads
  // elements 5 and 13. The other elements of the matrix play no part.
  return s.plotToPage[a * 5] * v + s.plotToPage[12 + a];
}

void MARDRW(int marker, float x, float y, float& size, bool /*blank*/) {
  int b = 0;
  bool filled = false;
  if (marker >= 0) {  // a negative number asks for a user marker: there are none
    b = marker % 100;
    // The reset comes before the fill test, so 190 becomes 0 and is filled, as its number is 100
    // or more. 105 gives a filled 5, 41 is filled by its own range, and a negative number ends as
    // an open 0.
    if (b >= 90) b = 0;
    filled = (b >= 40 && b <= 89) || (marker >= 100 && b <= 7);
  }
  if (size < 0) {
    float kernelSize = 0;
    (void)plNote(DATMAR(kernelSize));
    // The size used when the kernel reports a marker size of 0.
    float mm = 3;
    if (kernelSize != 0) {
      float nx = 0, ny = 0;
      (void)MMLENG("NDC", nx, ny);
      mm = kernelSize / nx;
    }
    // size is a reference, so the caller gets the page size back and can pass it on for the next
    // marker without another kernel query.
    size = mm * pagePerMm();
  }
  // The grid runs from -40 to 40, so size is the full width of the marker.
  const float unit = size / 80;
  const MarkerEntry& e = kMarkers[b];
  drawSymbol(e.first, e.turns, x, y, unit, filled);
  // The second symbol is left open even for a filled marker, so it frames the solid first one
  // without covering it.
  if (e.second >= 0) drawSymbol(e.second, e.secondTurns, x, y, unit, false);
}

void MAREND() {
  PState& s = pstate();
  for (DataChannel& c : s.channel) c.mode = 1;
  float x = 0, y = 0, z = 0;
  (void)plNote(DATUSR(x, y, z));
  // Line type 0 moves without drawing: the pen goes to the page's x end at the y that DATUSR gave.
  PAGLIN(s.pageEnd[0], y, 0);
}

void BARDRW(std::span<const float> x, std::span<const float> low, std::span<const float> high, int n,
            float width, float angle, int orient, int style, AreaRenderer render) {
  PState& s = pstate();
  // This exit comes before any channel is changed, so there is nothing to restore.
  if (!axesUpToDate()) return;
  const int start = plColour();
  const int other = orient == 1 ? 2 : 1;
  // Channel 1 brings the bar's position along the axis orient; channels 2 and 3 bring its two ends
  // along the other axis.
  s.channel[0].axis = orient;
  s.channel[1].axis = other;
  s.channel[2].axis = other;
  // A width is a difference, so it takes the scale factor without the offset: 0.5 at 20 page units
  // per data unit is 10, and a bar at page 100 covers 95 to 105.
  const float w = width * s.plotToPage[static_cast<std::size_t>(orient - 1) * 5];
  const float spacing = style < 0 ? s.hatchSpacingMm * pagePerMm() : 0;
  for (int i = 0; i < n; ++i) {
    const float p = DATVAL(1, x, i), a = DATVAL(2, low, i), b = DATVAL(3, high, i);
    // The raw values are tested because the page values no longer show what was undefined. One bad
    // value of the three, NaN included, drops the whole bar.
    if (!(s.channel[0].last < kUndefined && s.channel[1].last < kUndefined && s.channel[2].last < kUndefined)) {
      continue;
    }
    const float x1 = orient == 1 ? p - w / 2 : a, x2 = orient == 1 ? p + w / 2 : b;
    const float y1 = orient == 1 ? a : p - w / 2, y2 = orient == 1 ? b : p + w / 2;
    if (style != 0) {
      // Style -1 reaches the renderer as 1; what sets it apart from a true 1 is the spacing, which
      // is 0 for styles above 0.
      const std::array<float, 4> cx{x1, x2, x2, x1}, cy{y2, y2, y1, y1};
      (void)render(cx, cy, 4, {}, 0, (x1 + x2) / 2, (y1 + y2) / 2, spacing, angle, style == -1 ? 1 : style);
    }
    // BOXDRW sets the starting colour again for each outline, whatever colour the renderer left.
    BOXDRW(x1, y1, x2 - x1, y2 - y1, start, style);
  }
  // The channels go back to axes 1, 2, 3 and 0, so that the axes chosen for the bars do not scale
  // the values of a later routine.
  for (int c = 0; c < 4; ++c) {
    s.channel[static_cast<std::size_t>(c)].mode = 1;
    s.channel[static_cast<std::size_t>(c)].axis = c < 3 ? c + 1 : 0;
  }
}

void BOXDRW(float x0, float y0, float w, float h, int colour, int style) {
  plSetColour(colour);
  // The colour is set before this exit, so it is current afterwards for a solid box too.
  if (style == 1) return;  // a solid fill needs no outline
  const float x[4] = {x0 + w, x0, x0, x0 + w}, y[4] = {y0, y0, y0 + h, y0 + h};
  PAGPOL(x, y, 4, true, 1);
}

void PNTTXT(float x, float y, std::string_view text) {
  (void)plNote(LINE(x, y, 0));
  (void)plNote(CHARC(text));
}

}  // namespace wr
