// graphics/drivers/hpgl2/hp2_driver.cpp: the HP-GL/2 driver's entry, its
// control functions, the plot area, the PCL job with its page set-up, the
// HP-GL/2 initialisation, the colour table, the output with its number
// formats, and frames and pictures.
#include "graphics/drivers/hpgl2/hpgl2.h"

#include <algorithm>
#include <cmath>

#include "graphics/drivers/hpgl2/hp2_state.h"

namespace wr {

namespace hp2 {

namespace {

// The single state behind state(), shared with the drawing commands. It outlives an open, which is
// why open() sets so many fields again.
State g_state;
OutputMark<State> g_mark;

constexpr char kEsc = 27;
// Numbers have at most eight digits.
constexpr long long kWidest = 99999999;

// The 8 colours of the table at the open.
constexpr std::array<int, 24> kDefaultColours{255, 255, 255, 0,   0, 0,   255, 0, 0,   0,   255, 0,
                                              0,   0,   255, 0, 255, 255, 255, 0, 255, 255, 255, 0};

// The plot area by paper code: x, y, and x, y in colour mode 2.
struct Paper {
  int code, x, y, x2, y2;
};
// The last entry doubles as the default for unknown paper codes, so it must stay last.
constexpr std::array<Paper, 5> kPapers{{{10, 46080, 33200, 46080, 33200},
                                        {1, 32160, 22280, 32160, 22280},
                                        {2, 23320, 15320, 23320, 15320},
                                        {3, 16000, 11200, 15320, 11440},
                                        {0, 11200, 7800, 10440, 7800}}};

// Resets the printer, sets page, orientation, paper source and picture frame, then enters HP-GL/2
// with %0B. In PCL a lower-case letter continues a combined sequence and a capital ends it, so the
// case of these letters matters. It reads m and caps, which must be computed first.
void pclSetUp(int paperSource) {
  State& s = g_state;
  put(kEsc);
  put('E');
  put(kEsc);
  put("&l26a");
  put(s.rotated ? '0' : '1');
  put('o');
  put(paperSource == 0 ? '1' : '2');
  put("h0E");
  put(kEsc);
  put("*p0x0Y");
  put(kEsc);
  put("*c");
  putInt(static_cast<long long>(s.m * s.caps[0] * 0.709 + 0.5) + 180);
  put('x');
  putInt(static_cast<long long>(s.m * s.caps[1] * 0.709 + 0.5) + 180);
  put("y0T");
  put(kEsc);
  put("%0B");
}

// Takes the parameters, resets the state, works out the plot area and writes the start of the job.
// The order of the output counts: the PCL set-up has to enter HP-GL/2 before IN, and the pen
// limits must be set before setColours() uses them.
void open(DevCtl& c) {
  State& s = g_state;
  // The result is at least 1, so standard output is used when no descriptor is given.
  const int descriptor = std::max({c.p(1) % 256, c.p(7), 1});
  const int source = c.p(8), bare = c.p(9), paper = c.p(10), mode = c.p(11);
  const int width = c.p(12), height = c.p(13), turn = c.p(14);
  s.out.open(descriptor);
  g_mark.clear();
  s.open = true;
  s.pcl = bare == 0;
  s.colourMode = (mode >= 0 && mode <= 3) ? mode : 0;
  // Sizes that leave no plot area inside the margins of 7.5 mm count as
  // not given.
  if (width > 15 && height > 15) {
    // At 40 units to the millimetre, 600 units are the two margins: a width of 297 gives 11280,
    // and 15 would give 0.
    s.areaX = 40 * width - 600;
    s.areaY = 40 * height - 600;
  } else {
    const Paper* p = &kPapers.back();
    for (const Paper& q : kPapers) {
      if (q.code == paper) p = &q;
    }
    s.areaX = s.colourMode == 2 ? p->x2 : p->x;
    s.areaY = s.colourMode == 2 ? p->y2 : p->y;
  }
  s.rotated = turn > 0;
  c.p(4) = 0;
  c.p(5) = 0;
  c.p(6) = s.colourMode == 2 ? 1 : 1033;
  s.charSet = c.p(3) % 256;

  s.viewport = {1, 0.5, 1, 0.5};
  s.window = {1, 0.5, 1, 0.5};
  s.upToDate = false;
  // No real attribute equals kNone, so the first writeAttributes() sends pen, line type and width
  // in full.
  s.penNow = s.typeNow = kNone;
  s.widthNow = s.scaleNow = kNone;
  s.lastFill = kNone;
  s.terminator = false;
  s.penLowered = false;
  s.pending = 0;
  s.attrChanged = false;
  // "IN" puts the printer's pen at (0, 0) and ends any polygon, so no
  // fill or pattern definition is open and no absolute move is due.
  s.lastX = s.lastY = 0;
  s.absolute = false;
  s.fillType = 0;
  s.savedPen = s.savedType = kNone;
  s.rasterGoesOn = false;
  s.charWidth = 0.67;
  s.charHeight = 0.5;
  s.siWidth = s.siHeight = 0;
  s.extraSpace = s.slant = 0;
  s.diRun = s.diRise = -1;
  s.setNow = s.faceNow = s.weightNow = s.postureNow = kNone;
  s.grey.fill(0);

  // The shorter side is the unit: 11200 by 7800 gives m = 7800 and extents of about 1.436 and 1.
  s.m = std::min(s.areaX, s.areaY);
  s.caps = {s.areaX / s.m, s.areaY / s.m, 10000, s.m / 40000, 1 / s.m, 5};
  if (s.rotated) std::swap(s.caps[0], s.caps[1]);

  if (s.pcl) pclSetUp(source);
  put("IN");
  // Without PCL there is no page orientation to turn the plot, so RO does it, and IP then sets P1
  // and P2 again for the turned axes.
  if (!s.pcl && s.rotated) {
    put("RO");
    putInt(90);
    put(";IP;");
  }
  if (s.colourMode == 1 || s.colourMode == 3) {
    put("NP");
    putInt(256);
  } else if (s.colourMode == 2) {
    put("NP");
    putInt(8);
    put(';');
  }
  if (s.colourMode != 2) put("TR0AC;");
  put("DT");
  // Character 7 becomes the terminator of labels.
  put(static_cast<char>(7));
  s.highestGrey = 0;
  s.shadedStyles = 0;
  switch (s.colourMode) {
    case 0:
      s.highestPen = 1;
      s.highestGrey = 255;
      // Seven shading levels for one pen, or for seven pens in the colour modes below, which makes
      // 49; fill() checks its styles against this number.
      s.shadedStyles = 7;
      break;
    case 2:
      s.highestPen = 7;
      break;
    default:
      s.highestPen = 255;
      s.shadedStyles = 49;
      break;
  }
  if (s.colourMode != 2) setColours(0, kDefaultColours.data(), 8);
  writeOut();
}

void describe(DrvBuf& buffer, const DevCtl& c) {
  const State& s = g_state;
  std::array<int, 24> ints{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 33, 8, 1, 3, 0, 0, 1, 1, 8, 0, 0, 0};
  ints[15] = s.colourMode == 2 ? 1 : 3;
  ints[16] = (s.colourMode == 0 || s.colourMode == 3) ? 1 : 0;
  ints[17] = s.highestPen;
  ints[18] = s.colourMode == 2 ? 0 : 1;
  answerDescribe(buffer, c, ints, s.caps);
}

// Passes the caller's bytes through unchanged when the function code matches. Changed attributes
// and any open PE are written out first, so the bytes start at an instruction boundary.
void endOfPicture(const DrvBuf& buffer, const DevCtl& c) {
  State& s = g_state;
  if (s.attrChanged) writeAttributes();
  terminate();
  if (c.p(1) == 2324 && c.p(2) > 0) {
    const int n = std::min(c.p(2), DrvBuf::kWords);
    for (int i = 1; i <= n; ++i) put(static_cast<char>(buffer.word[static_cast<std::size_t>(i)] & 255));
    writeOut();
  }
  // The bytes passed through may have moved the pen, so the next output starts with an absolute
  // move to the kept position.
  s.pending = 2;
  s.absolute = true;
}

void onCommand(const GraphicsDriver&, DrvBuf& buffer, DevCtl&) {
  buffer.status = 0;
  if (buffer.command() == 0 || !g_state.open) return;
  command(buffer);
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
      // Nothing else is ever wrong with this device: the status is the
      // kept write error of its file.
      if (s.out.error() != 0) c.p(1) = kPlotWriteError;
      break;
    case 7:
      if (s.open) writeOut();
      break;
    case 9:
      if (s.open) endOfPicture(buffer, c);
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
}

// Rounding to whole thousandths before the digits are split lets a carry reach the whole part:
// 1.9996 becomes 2000 thousandths and is written 2.0. Trailing zeros and a zero whole part are
// dropped, so 0.25 is written .25.
void appendReal(std::string& to, double value) {
  if (!std::isfinite(value)) value = 0;
  if (value < 0) to.push_back('-');
  // Rounded to thousandths.
  const double scaled = std::fabs(value) * 1000;
  // Values of 100000000 or more are written as 99999999.0, before the conversion to an integer
  // could overflow.
  if (scaled >= static_cast<double>(kWidest + 1) * 1000) {
    appendDigits(to, kWidest, kWidest);
    to.append(".0");
    return;
  }
  const long long q = roundHalfUp(scaled);
  const long long whole = q / 1000;
  if (whole > 0) appendDigits(to, whole, kWidest);
  const int thousandths = static_cast<int>(q % 1000);
  const int d1 = thousandths / 100, d2 = thousandths / 10 % 10, d3 = thousandths % 10;
  to.push_back('.');
  to.push_back(static_cast<char>('0' + d1));
  if (d2 != 0 || d3 != 0) to.push_back(static_cast<char>('0' + d2));
  if (d3 != 0) to.push_back(static_cast<char>('0' + d3));
}

void put(char c) { g_state.out.put(c); }
void put(std::string_view text) { g_state.out.put(text); }

void putInt(long long value) {
  std::string t;
  appendInt(t, value);
  put(t);
}

void putReal(double value) {
  std::string t;
  appendReal(t, value);
  put(t);
}

void writeOut() { g_state.out.flush(); }

// The flag is set while a PE is open. Its semicolon is due before other instructions, and calling
// this with none open writes nothing.
void terminate() {
  if (g_state.terminator) {
    put(';');
    g_state.terminator = false;
  }
}

// In colour mode 0 this writes nothing and fills the grey table for fill(); in modes 1 and 3 it
// sends PC for each pen. Entries past the highest index are cut off: 8 colours from 250 set only
// 250 to 255.
void setColours(int first, const int* triples, int count) {
  State& s = g_state;
  if (s.colourMode == 2 || first < 0) return;
  const bool pens = s.colourMode != 0;
  const int highest = pens ? s.highestPen : s.highestGrey;
  if (first > highest) return;
  const int last = std::min(first + count - 1, highest);
  for (int i = first; i <= last; ++i) {
    const int* rgb = triples + 3 * (i - first);
    const int r = std::clamp(rgb[0], 0, 255), g = std::clamp(rgb[1], 0, 255), b = std::clamp(rgb[2], 0, 255);
    if (pens) {
      put("PC");
      putInt(i);
      put(',');
      putInt(r);
      put(',');
      putInt(g);
      put(',');
      putInt(b);
    } else {
      // Turns brightness into ink coverage: white gives 0, black 100, and pure red 100 - 30 = 70.
      s.grey[static_cast<std::size_t>(i)] = 100 - (30 * r + 59 * g + 11 * b) / 255;
    }
  }
}

// Frame advance (class 8 type 4).
void frame(int n) {
  State& s = g_state;
  if (s.pcl) {
    terminate();
    put(kEsc);
    // The form feed belongs to PCL, so HP-GL/2 is left with %0A and entered again with %0B for the
    // next page.
    put("%0A");
    if (n >= 255) {
      put(kEsc);
      put('E');
    } else {
      put(static_cast<char>(12));
      put(kEsc);
      put("%0B");
    }
  } else {
    toPoint(0, 0, false);
    put(';');
    s.terminator = false;
    if (n == 255) put("SP");
    put("PG;");
  }
  put('\r');
  put('\n');
  // Nothing is assumed to survive the page change: the next attribute and fill writes send their
  // values again.
  s.penNow = s.typeNow = kNone;
  s.widthNow = s.scaleNow = kNone;
  s.lastFill = kNone;
  writeOut();
}

// Picture begin (argument 1 or more) and end (class 10).
void picture(int n) {
  State& s = g_state;
  if (n >= 1) {
    if (!s.upToDate) transformNow();
    // Each picture starts from default attributes. Setting attrChanged and absolute makes its
    // first output carry them and begin from an absolute position, independent of what the
    // previous picture left.
    s.typeWanted = 1;
    s.scaleWanted = 1;
    s.penWanted = 1;
    s.greyWanted = 1;
    s.widthWanted = 0.2;
    s.attrChanged = true;
    s.absolute = true;
    return;
  }
  terminate();
  // Lifts the pen before the flush, so it does not rest on the paper between pictures.
  if (s.penLowered) {
    put("PU;");
    s.penLowered = false;
  }
  writeOut();
}

}  // namespace hp2

const GraphicsDriver kHpgl2Driver{"HP2DRV", kHpgl2DeviceType, nullptr, hp2::onCommand, nullptr, hp2::onControl};

void registerHpgl2Driver() { registerDriver(kHpgl2Driver); }

}  // namespace wr
