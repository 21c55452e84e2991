// graphics/drivers/postscript/ps_driver.cpp: the PostScript driver's entry,
// its control functions, the page geometry, the output with its number
// formats, and the page sequence with the trailer and the bounding box.
#include "graphics/drivers/postscript/postscript.h"

#include <algorithm>
#include <cmath>

#include "graphics/drivers/postscript/ps_state.h"

namespace wr {

namespace ps {

namespace {

// One state serves the whole driver, and the fill and prolog code reach it through state(). open()
// replaces it as a whole, so nothing set for an earlier output carries over.
State g_state;
OutputMark<State> g_mark;

// Numbers have at most six digits.
constexpr long long kWidest = 999999;

// The 16 colours set at the open.
constexpr std::array<std::array<int, 3>, 16> kBaseColours{{
    {255, 255, 255}, {0, 0, 0},     {255, 0, 0},    {0, 255, 0},    {0, 0, 255},    {0, 255, 255},
    {255, 0, 255},   {255, 255, 0}, {219, 147, 112}, {35, 107, 142}, {255, 127, 0},  {219, 112, 219},
    {204, 127, 50},  {204, 50, 50}, {142, 35, 107}, {165, 42, 42},
}};

// Millimetres to whole points.
int points(double mm) { return static_cast<int>(mm / 25.4 * 72); }

// Fills the state from the parameters, then writes the prolog and begins page 1. The order
// matters: the prolog's text has the margins, the page width, the colour mode and the dot size
// fixed in it.
void open(DevCtl& c) {
  State& s = g_state;
  const int descriptor = std::max({c.p(1) % 128, c.p(7), 1});
  const int noShow = c.p(8), colour = c.p(9), paper = c.p(10), resolution = c.p(11);
  const int width = c.p(12), height = c.p(13), marginX = c.p(14), marginY = c.p(15);
  const int variant = c.p(3) % 256;
  s = State{};
  g_mark.clear();
  s.out.open(descriptor);
  s.open = true;
  s.noShowpage = noShow == 1;
  s.colour = colour == 1;
  // Device units are 1/300 inch, and pxf is the number of them one raster dot takes: 150 dots per
  // inch gives 2, and so does a resolution of 0.
  s.pxf = resolution != 0 ? 300.0 / resolution : 2.0;
  s.variant = std::clamp(variant, 0, 11);
  for (std::size_t i = 0; i < kBaseColours.size(); ++i) s.rgb[i] = kBaseColours[i];
  // The weights add up to 100, so a grey runs from 0 to 25500 (white). The row coding divides by
  // 200 to get 0 to 127.
  for (std::size_t i = 0; i < s.rgb.size(); ++i) s.grey[i] = 30 * s.rgb[i][0] + 59 * s.rgb[i][1] + 11 * s.rgb[i][2];

  // The margins are rounded to whole points: 10 mm is 28.35 points and gives 28.
  s.mx = marginX > 0 ? static_cast<int>(marginX / 25.4 * 72 + 0.5) : 20;
  s.my = marginY > 0 ? static_cast<int>(marginY / 25.4 * 72 + 0.5) : 25;
  int code = paper > 3 ? 0 : paper;
  if (code < 0) code = 3;
  static constexpr std::array<std::array<int, 2>, 4> kPaper{{{297, 210}, {210, 297}, {420, 297}, {297, 420}}};
  double wmm = kPaper[static_cast<std::size_t>(code)][0], hmm = kPaper[static_cast<std::size_t>(code)][1];
  if (width > 0 && height > 0) {
    wmm = width;
    hmm = height;
  }
  // The paper code decides the orientation even when a width and height of the caller's own
  // replace the sheet's size.
  s.landscape = code == 0 || code == 2;
  const int wpt = points(wmm), hpt = points(hmm);
  if (s.landscape) {
    // In landscape the drawing is turned by a quarter, so its width runs along the sheet's height
    // and loses the my margins. With code 0 and default margins, 841 - 2 * 25 = 791 and 595 - 2 *
    // 20 = 555 points.
    s.pw = wpt - 2 * s.my;
    s.ph = hpt - 2 * s.mx;
  } else {
    s.pw = wpt - 2 * s.mx;
    s.ph = hpt - 2 * s.my;
  }
  const int least = std::min(s.pw, s.ph);
  // The shorter side in device units: 555 points give 2312.
  s.unit = static_cast<int>(least / 72.0 * 300);
  s.caps = {static_cast<double>(s.pw) / least, static_cast<double>(s.ph) / least, 10000,
            s.unit / 300.0 * 0.0254, s.pxf / (0.1 + s.unit), 5};

  s.sx = s.sy = s.unit;
  s.ox = s.oy = 0;
  // The box starts inside out, so that the first point sets all four sides, and nextPage can tell
  // an output with nothing drawn by xmin > xmax.
  s.xmin = s.ymin = 10.0 * s.unit;
  s.xmax = s.ymax = 0;
  s.widestLine = 1;
  c.p(4) = 0;
  c.p(5) = 0;
  c.p(6) = 683;
  writeProlog();
  // A negative number starts a page without ending one, as no page is open yet.
  nextPage(-1);
}

void describe(DrvBuf& buffer, const DevCtl& c) {
  const State& s = g_state;
  static constexpr std::array<int, 24> kInts{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1,
                                             33, 20, 1, 3, 1, 255, 1, 2, 5, 0, 1, 0};
  std::array<int, 24> ints = kInts;
  if (s.colour) ints[16] = 0;
  answerDescribe(buffer, c, ints, s.caps);
}

// Line cap, line join and miter limit (control 9).
void lineEscape(const DrvBuf& buffer, const DevCtl& c) {
  State& s = g_state;
  // PostScript reads cap, join and miter limit when it strokes, so the pending path has to be
  // written out before they change.
  closePath();
  if (c.p(1) == 2335) {
    if (c.p(2) >= 1) {
      // 0 to 2 are the values setlinecap accepts. The state keeps the cap because nextPage has to
      // write it again on each page.
      s.cap = std::clamp(buffer.word[1], 0, 2);
      putInt(s.cap);
      put("SlC^");
    }
  } else if (c.p(1) == 2336) {
    if (c.p(2) >= 1) {
      s.join = std::clamp(buffer.word[1], 0, 2);
      putInt(s.join);
      put("SlJ^");
    }
    if (c.p(4) > 0) {
      s.miter = buffer.answerReal(1);
      putReal(s.miter, 3);
      put("SmL^");
    }
  }
}

void onCommand(const GraphicsDriver&, DrvBuf& buffer, DevCtl&) {
  buffer.status = 0;
  if (buffer.command() == 0 || !g_state.open) return;
  drawCommand(buffer);
}

void onControl(const GraphicsDriver&, DrvBuf& buffer, DevCtl& c) {
  State& s = g_state;
  switch (c.function()) {
    case 0:
      open(c);
      break;
    case 1:
      describe(buffer, c);
      break;
    case 3:
      c.p(1) = s.out.error() != 0 ? kPlotWriteError : 0;
      break;
    case 7:
      // Brings the output up to date: the pending path is finished and the buffer flushed, and the
      // next line has to begin with a new move.
      if (!s.open) break;
      closePath();
      s.movePending = true;
      s.textContinues = false;
      writeOut();
      break;
    case 9:
      if (s.open) lineEscape(buffer, c);
      break;
    case 11:
    case 12:
      if (s.open) g_mark.control(c.function(), s, c);
      break;
    default:
      break;
  }
}

}  // namespace

State& state() { return g_state; }

void appendInt(std::string& to, long long value) {
  if (value < 0) to.push_back('-');
  appendDigits(to, value < 0 ? -value : value, kWidest);
  to.push_back(' ');
}

void appendReal(std::string& to, double value, int decimals) {
  decimals = std::clamp(decimals, 1, 3);
  static constexpr std::array<int, 4> kScale{1, 10, 100, 1000};
  const int scale = kScale[static_cast<std::size_t>(decimals)];
  // Done before the sign is written, so infinities and NaN come out as a plain 0.
  if (!std::isfinite(value)) value = 0;
  if (value < 0) to.push_back('-');
  // Rounded to the decimals.
  const double scaled = std::fabs(value) * scale;
  // Tested before rounding, so that a huge value is written as 999999 and is not converted to an
  // integer it may not fit.
  if (scaled >= static_cast<double>(kWidest + 1) * scale) {
    appendDigits(to, kWidest, kWidest);
    to.push_back(' ');
    return;
  }
  const long long q = roundHalfUp(scaled);
  appendDigits(to, q / scale, kWidest);
  long long fraction = q % scale;
  char digits[3];
  int last = 0;
  for (int i = decimals - 1; i >= 0; --i) {
    const int d = static_cast<int>(fraction % 10);
    fraction /= 10;
    digits[i] = static_cast<char>('0' + d);
    // Remembers the last digit that is not zero, so trailing zeros are dropped: with three
    // decimals 12.34 has the fraction 340 and gives "12.34", while 1.05 has 050 and gives "1.05".
    if (d != 0 && last == 0) last = i + 1;
  }
  if (last > 0) {
    to.push_back('.');
    to.append(digits, static_cast<std::size_t>(last));
  }
  to.push_back(' ');
}

void put(std::string_view text) {
  State& s = g_state;
  for (char c : text) {
    if (c == '^') {
      // A '^' at the start of a line writes nothing, so two in a row leave no empty line.
      if (s.column > 0) s.out.put('\n');
      s.column = 0;
    } else {
      s.out.put(c);
      ++s.column;
    }
  }
}

// Passes a '^' through as a character, unlike put().
void putRaw(char c) {
  g_state.out.put(c);
  ++g_state.column;
}

void putInt(long long value) {
  std::string t;
  appendInt(t, value);
  put(t);
}

void putReal(double value, int decimals) {
  std::string t;
  appendReal(t, value, decimals);
  put(t);
}

void writeOut() { g_state.out.flush(); }

void widenExtent(const Point& p) {
  State& s = g_state;
  s.xmin = std::min(s.xmin, p.x);
  s.xmax = std::max(s.xmax, p.x);
  s.ymin = std::min(s.ymin, p.y);
  s.ymax = std::max(s.ymax, p.y);
}

void nextPage(int n) {
  State& s = g_state;
  // From 0 on the open page is ended first; 255 then writes the trailer instead of starting
  // another page.
  if (n >= 0) {
    closePath();
    put("PgEnd^");
  }
  if (n == 255) {
    // Undoes the prolog's Vm$Sta and its first save, in that order.
    put("%%Trailer^Vm$End Vm$Ps restore^%%BoundingBox: ");
    if (s.xmin > s.xmax || s.ymin > s.ymax) {
      // Nothing drawn: an empty box at the origin.
      for (int i = 0; i < 4; ++i) putInt(0);
    } else {
      // The extent of the lines' middles in points, widened by half the
      // widest line and rounded outward, so that the box holds all the ink.
      const double half = 0.5 * 0.24 * s.widestLine;
      const auto low = [half](double v) { return static_cast<int>(std::floor(v - half)); };
      const auto high = [half](double v) { return static_cast<int>(std::ceil(v + half)); };
      // The page is turned by -90 degrees, so drawing y runs along the sheet's x, and drawing x
      // runs down from my + pw. That is why xmax gives the lower edge and xmin the upper one.
      if (s.landscape) {
        putInt(low(s.mx + 0.24 * s.ymin));
        putInt(low(s.my + s.pw - 0.24 * s.xmax));
        putInt(high(s.mx + 0.24 * s.ymax));
        putInt(high(s.my + s.pw - 0.24 * s.xmin));
      } else {
        putInt(low(s.mx + 0.24 * s.xmin));
        putInt(low(s.my + 0.24 * s.ymin));
        putInt(high(s.mx + 0.24 * s.xmax));
        putInt(high(s.my + 0.24 * s.ymax));
      }
    }
    put("^%%Pages: ");
    putInt(s.pages);
    put("^");
    writeOut();
    s.open = false;
    return;
  }
  ++s.pages;
  put("%%Page: ? ");
  putInt(s.pages);
  put("^PgSta^");
  // PgEnd's restore has undone cap, join and miter limit, so they are written again from the
  // state.
  putInt(s.cap);
  put("SlC ");
  putInt(s.join);
  put("SlJ ");
  putReal(s.miter, 3);
  put("SmL^");
  // The page's save level is restored at its end: what it set up is gone.
  s.typeNow = 999;
  // Values no real setting should equal make the next use write its setting again.
  s.dashNow = -1;
  s.widthNow = -1;
  s.colourNow = -1;
  s.fontDefined.fill(false);
  s.lastSlot = -1;
  s.textContinues = false;
  s.piece = Piece::kNewPath;
  s.movePending = true;
  forgetUserPatterns();
  writeOut();
}

}  // namespace ps

const GraphicsDriver kPostscriptDriver{"PSDRV", kPostscriptDeviceType, nullptr, ps::onCommand, nullptr,
                                       ps::onControl};

void registerPostscriptDriver() { registerDriver(kPostscriptDriver); }

}  // namespace wr
