// graphics/drivers/hpgl2/hp2_state.h: the HP-GL/2 driver's state block and
// the routines its sources share; not for use outside the driver.
//
// Attributes are kept twice: as requested by the picture code and as last
// written ("now"; kNone after the open and every frame, so that the first
// use on a page writes them). Changes are written lazily, before the next
// thing drawn.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "graphics/drivers/plotfile/plot_output.h"
#include "graphics/kernel/driver.h"

namespace wr::hp2 {

inline constexpr int kNone = -999;

// ---- number formats ----
// An integer: a minus sign when negative, at most eight digits (a wider
// magnitude is written as 99999999), no separator.
void appendInt(std::string& to, long long value);
// A real: a minus sign when negative, the integer part when above zero,
// a point, the first decimal always, the second and third when they are
// not zero ("0.2" as ".2", 2 as "2.0", 0.105 as ".105").
void appendReal(std::string& to, double value);

// A point coordinate in whole plotter units: truncated, within the range
// of an integer.
inline int wholeUnits(double v) { return static_cast<int>(std::clamp(v, -2e9, 2e9)); }

struct State {
  PlotOutput out;
  bool open = false;

  // options
  bool pcl = true;
  int colourMode = 0;
  bool rotated = false;
  int charSet = 2;
  // plot area in plotter units; m is the shorter side
  int areaX = 11200;
  int areaY = 7800;
  double m = 7800;
  std::array<double, 6> caps{};

  // pens and shading
  int highestPen = 1;
  int highestGrey = 0;
  int shadedStyles = 0;
  std::array<int, 256> grey{};

  // command state
  bool terminator = false;  // an encoded polyline waits for its ";"
  bool penLowered = false;
  bool absolute = false;    // the next point is reached by an absolute move
  int pending = 0;          // 0 no move, 1 after a text, 2 a move is pending
  bool attrChanged = false;

  // attributes: requested and last written
  int penWanted = 1, penNow = kNone;
  int greyWanted = 1;
  int typeWanted = 1, typeNow = kNone;
  double scaleWanted = 1, scaleNow = kNone;
  double widthWanted = 0.2, widthNow = kNone;
  long lastFill = kNone;

  // normalised coordinates to plotter units
  std::array<double, 4> viewport{1, 0.5, 1, 0.5};  // x size, x centre, y size, y centre
  std::array<double, 4> window{1, 0.5, 1, 0.5};
  bool upToDate = false;
  double sx = 1, sy = 1, ox = 0, oy = 0;

  // points: current (real and truncated), last written, text box
  double cx = 0, cy = 0;
  int ix = 0, iy = 0;
  int lastX = 0, lastY = 0;
  double endX = 0, endY = 0;  // text end, arc end
  double upX = 0, upY = 0;    // text up point, arc centre

  // fills
  int fillType = 0;  // 0 none, 1 solid, 10 shading, 11 raster pattern
  int fillParam = 0;
  int savedPen = kNone;
  int savedType = kNone;
  bool rasterGoesOn = false;
  double markerSize = 0;

  // text
  double charWidth = 0.67;
  double charHeight = 0.5;
  int font = 0;
  int setNow = kNone, faceNow = kNone, weightNow = kNone, postureNow = kNone;
  double siWidth = 0, siHeight = 0;
  double diRun = -1, diRise = -1;
  double extraSpace = 0;
  double slant = 0;
};

State& state();

// ---- output ----
void put(char c);
void put(std::string_view text);
void putInt(long long value);
void putReal(double value);
void writeOut();
// ";" when a terminator is pending.
void terminate();

// ---- shared steps ----
void command(const DrvBuf& buffer);
// Sets colour-table entries from the first index (triples of red, green
// and blue).
void setColours(int first, const int* triples, int count);
void transformNow();
// Moves or draws to a plotter point.
void toPoint(int x, int y, bool penDown);
// Writes the attributes that changed.
void writeAttributes();
void text(const DrvBuf& buffer);
// Frame advance (n 255 or more ends the job) and picture begin (n 1 or
// more) or end.
void frame(int n);
void picture(int n);

}  // namespace wr::hp2
