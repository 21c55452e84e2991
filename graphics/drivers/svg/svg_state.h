// graphics/drivers/svg/svg_state.h: the SVG driver's state block and its
// writers, for the driver's own sources.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/drivers/plotfile/plot_output.h"
#include "graphics/kernel/driver.h"

namespace wr::svg {

struct IPoint {
  int x = 0, y = 0;
  bool operator==(const IPoint&) const = default;
};
struct RPoint {
  float x = 0, y = 0;
};

struct State {
  // output
  int channel = 1;
  bool openedByDriver = false;
  PlotOutput out;
  int column = 0;
  int status = 0;     // pending status after the open (133 when it failed)
  int writeError = 0;  // a failed write to an earlier file, or a further file not opened
  // document
  int documents = 0;
  bool headerPending = false;
  std::string fileName;  // with ".svg"
  std::string title;
  // page
  int widthMm = 150, heightMm = 150;
  int shorter = 150;
  int viewWidth = 8191, viewHeight = 8191;
  float unitsPerMm = 8191.0f / 150;
  float nominal = 0, dashUnit = 0, tile = 0;
  int background = -1;
  std::array<double, 6> caps{};
  // mapping
  float vw = 1, vh = 1, vx = 0.5f, vy = 0.5f;
  float ww = 1, wh = 1, wx = 0.5f, wy = 0.5f;
  float sx = 8191, sy = 8191, tx = 0, ty = 0;
  bool mappingValid = false;
  // drawing
  RPoint current, previous, p5, p9;
  std::vector<IPoint> list;
  int elementPoints = 0;
  IPoint lastWritten;
  int elementState = 0;  // 0 new, 1 same subpath, 2 new subpath, 10 fill head, 11 fill
  bool headOpen = false;  // an element with path data waits for "\" />"
  bool dataOpen = false;  // its path data (" d=\"") is open
  bool textOpen = false;
  bool penLifted = false;
  int fill = 0;
  int fillHigh = 0;
  int requestedColour = 1, colour = 1;
  int style = 1, requestedStyle = 1;
  float dashScale = 1, requestedDashScale = 1;
  float width = 0;
  int cap = 0, join = 0;
  float miter = 4.0f;
  float markerSize = 0;
  float justify = 0;
  float boxWidth = 0.7f, boxHeight = 1;
  int variant = 2;
  int font = 0;
  std::array<std::array<int, 3>, 256> rgb{};
  std::vector<bool> linearMarks, radialMarks, patternMarks;
  // the last text, for continuation
  bool lastWasText = false;
  float lastAngle = 0, lastSlant = 0, lastScale = 0, lastSize = 0, lastBox = 0;
  int lastFont = -1;
};

State& st();

// writers
void lit(std::string_view text);  // "^" ends the line (never an empty one)
void putChar(char c);
void putInt(int value, bool blank = false);
void putReal(float value, int decimals);
void putColour(int index, bool closed = true);  // closed false: the closing quote left to what follows
void putRef(int code);
void breakIf(bool condition);  // a line break when the condition holds
void flushOut();
void closeElement();  // SVGCLS

// documents
void document(int code);  // SVGDOC
void computeMapping();

// drawing and text
void command(DrvBuf& buffer);
void writeText(const DrvBuf& buffer, int n);
float fontWidthFactor();

}  // namespace wr::svg
