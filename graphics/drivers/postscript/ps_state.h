// graphics/drivers/postscript/ps_state.h: the PostScript driver's state
// block and the routines its sources share; not for use outside the driver.
//
// Units: every position, size and width of the page body is in device
// units of 1/300 inch (the page procedure scales by 0.24 points); the
// kernel's normalised square is `unit` device units wide. Points are kept
// to the nearest 0.1 device unit.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "graphics/drivers/plotfile/plot_output.h"
#include "graphics/kernel/driver.h"

namespace wr::ps {

// ---- number formats ----
// An integer: a minus sign when negative, at most six digits, a blank.
// A magnitude above 999999 is written as 999999.
void appendInt(std::string& to, long long value);
// A real with 1 to 3 decimals: rounded, the integer part (at most six
// digits, clamped like an integer; "0" when zero), then a point and the
// decimals up to the last non-zero one when any is non-zero, then a blank.
void appendReal(std::string& to, double value, int decimals);

struct Point {
  double x = 0;
  double y = 0;
};

// What the next piece of path written does.
enum class Piece {
  kNewPath,        // starts a path at its first point ("VmS")
  kContinue,       // continues the open path from its current point
  kAfterMove,      // continues the open path after a relative move ("VmR")
  kFillStart,      // starts a fill polygon
  kFillContinued,  // continues a fill polygon
};

struct UserPattern {
  int width = 0;
  int height = 0;
  int position = 0;    // where the next piece of data goes
  bool written = false;  // defined on this page
  std::array<int, 1024> cells{};
};

struct State {
  PlotOutput out;
  int column = 0;        // characters since the last line end
  bool open = false;     // between the open and the trailer

  // options
  bool colour = false;
  bool noShowpage = false;
  double pxf = 2;        // device units per image dot
  // geometry (points, millimetres, device units)
  int mx = 20;
  int my = 25;
  bool landscape = true;
  int pw = 0;
  int ph = 0;
  int unit = 0;
  std::array<double, 6> caps{};
  // normalised to device units
  std::array<double, 4> viewport{1, 0.5, 1, 0.5};  // width x, centre x, width y, centre y
  std::array<double, 4> window{1, 0.5, 1, 0.5};
  bool viewportChanged = false;
  double sx = 0, sy = 0, ox = 0, oy = 0;
  // drawing extent over all pages
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double widestLine = 1;  // the widest line width written (the language's default 1)
  int pages = 0;

  // points
  Point current;
  Point pen;        // the point of the last move or line
  Point textEnd;    // point type 5: text and arc end
  Point reference;  // point type 9: text up point, arc centre
  // the path buffer and the path being written
  std::array<Point, 100> path{};
  int count = 0;
  int written = 0;  // points written in the current path
  Point last;       // the last point written
  Piece piece = Piece::kNewPath;
  bool movePending = true;
  bool pathOpen = false;  // an arc waits for its stroke
  bool clipOpen = false;  // free image rows hold a save level

  // attributes: the values last written and the ones asked for
  int colourNow = -1, colourWanted = 1;
  int typeNow = 999, typeWanted = 1;
  double dashNow = -1, dashWanted = 1;
  double widthNow = -1, widthWanted = 1.5;
  int cap = 0;
  int join = 0;
  double miter = 2.613;
  double widthFactor = 1.5;
  std::array<std::array<int, 3>, 256> rgb{};
  std::array<int, 256> grey{};

  // markers and text
  double markerSize = 14.7;
  double justify = 0;
  double textWidth = 0.7;
  double textHeight = 1;
  int variant = 2;
  int font = 0;
  std::array<bool, 20> fontDefined{};
  int lastSlot = -1;
  double lastO = 0, lastU = 0, lastT = 0;
  double lastAngle = 0;
  bool textContinues = false;  // the next text may go on where this one ended

  // fills, patterns and images
  int fillMode = 0;
  int fillHigh = 0;
  double fxmin = 0, fxmax = 0, fymin = 0, fymax = 0;
  std::array<UserPattern, 5> user{};
  bool imageOpen = false;
  int imageDots = 0;  // dots per row of the open block
  int imageDone = 0;  // dots of the current row written
  long clipValues = 0;
};

State& state();

// ---- output ----
// Appends a text: "^" ends the line (a line feed only when the line holds
// anything), every other character is written as it is.
void put(std::string_view text);
// Appends one character as it is (strings and hexadecimal data).
void putRaw(char c);
inline void lineEnd() { put("^"); }
void putInt(long long value);
void putReal(double value, int decimals);
// Writes out what is held.
void writeOut();

// ---- shared drawing steps ----
// Writes the buffered points as a piece of path; with the stroke flag 1
// the path is stroked (or filled) and the next piece starts a new one,
// with 0 the next piece is `next`.
void writePath(int flag, Piece next = Piece::kContinue);
// Ends the path in hand: buffered points stroked, else an open arc path
// stroked, else an open image clip closed.
void closePath();
void widenExtent(const Point& p);
// The header comments and the prolog.
void writeProlog();
// The page sequence: n 0 or more ends the page; 255 then writes the
// trailer; any other n starts the next page.
void nextPage(int n);
// Colours, line type and width, as requested.
void writeColour(int index);
void writeLineType(int type);
void writeWidth(double width);
// The drawing commands (class 4 to 12 of the picture code).
void drawCommand(const DrvBuf& buffer);
// Fill areas, patterns and images.
void fillCommand(int n);
void userPatternData(const DrvBuf& buffer);
void imageBlock(const DrvBuf& buffer);
void imageRow(const DrvBuf& buffer);
void imageEnd();
// Forgets what a page start or a colour change invalidates.
void forgetUserPatterns();

}  // namespace wr::ps
