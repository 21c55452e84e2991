// ui/windows/printer/printer_driver.cpp: the printer driver: its entry,
// control functions and picture-code interpreter (lines, markers, text,
// filled polygons, pixel runs, colours), drawing through the print layer.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/messag.h"
#include "graphics/kernel/driver.h"
#include "ui/windows/device_drawing.h"
#include "ui/windows/printer/print_layer.h"
#include "ui/windows/printer/printer.h"
#include "ui/windows/services.h"

namespace wr {
namespace {

// Turns the graphics kernel's driver calls into drawing on a print job. command hands a
// picture-code record to interpret, which changes one shared state record and either collects
// points or calls the print layer's WP functions; control opens the job, answers queries and hands
// out the stored error. Line segments gather in a pending polyline, so steps that draw something
// else flush it with drawPending first to keep the drawing order. A job begins in open and is
// finished by newFrame with an argument of 255 or more, by end, or by a second open.
constexpr int kNoPrinter = 234;

using Point = WiDrawPoint;

// open() replaces the whole record, so a new job starts from these initial values and not from
// what the last job left.
struct Printer {
  int xExtent = 1, yExtent = 1;
  int paperMm = 1;
  int highestColour = 1;
  // Device units in one normalised unit: the shorter of the two extents, so the unit square fits
  // on the page.
  float scale = 1;
  WiDeviceMapping map;
  Point last, current, textEnd, textUp;
  WiTextFactors text;
  // Stays -1 until a marker size arrives, and newFrame() sets it back; marker() then passes -1 /
  // 2, which is 0.
  int markerHalf = -1;
  int colour = 1;
  int lineStyle = 1;
  int lineWidth = 0;
  int font = 0;
  int national = 0;
  int oneColour = 0;
  int fillState = 0;
  int patternBank = 0;
  int patternLimit = 0;
  int picture = 0;
  int penState = 2;  // 0 the polyline goes on, 2 the pen was lifted, 1 text continues
  bool pageEmpty = true;
  std::vector<int> lineX, lineY;
  // The pen the collected points will be drawn with. It can differ from the current colour, style
  // and width, which apply from the next drawTo() on.
  WiIndexedPen pending{-1, -1, -1};
  std::vector<int> polyX, polyY;  // the polygon being collected, every vertex
  Point continuation;
  WiSavedDrawing saved;
  int error = 0;
  // True only while a job is running, so that WPENDJ() is not called twice for the same job.
  bool open = false;
  std::array<float, 6> reals{};
};

Printer& pr() {
  static Printer p;
  return p;
}

// The unit size: one normalised unit on the paper, in metres.
float unitMetres() { return pr().reals[3]; }

// Draws with the pending pen, not the current attributes, so it must run before that pen is
// changed. A lone starting point is no line and is dropped; a second call in a row draws nothing.
void drawPending() {
  Printer& p = pr();
  if (p.lineX.size() >= 2) WPPLIN(p.lineX, p.lineY, p.pending);
  p.lineX.clear();
  p.lineY.clear();
}

// A new pending polyline from the current point.
void restartAtCurrent() {
  // The flush comes first because the new starting point goes into the same vectors.
  Printer& p = pr();
  drawPending();
  p.lineX.push_back(static_cast<int>(p.current.x));
  p.lineY.push_back(static_cast<int>(p.current.y));
}

// Adds a vertex to the polygon being filled, or else a segment to the pending polyline, after
// checking whether that polyline can go on with the current pen.
void drawTo(Point to) {
  Printer& p = pr();
  p.pageEmpty = false;
  if (p.fillState != 0) {
    p.polyX.push_back(static_cast<int>(to.x));
    p.polyY.push_back(static_cast<int>(to.y));
    p.current = to;
    return;
  }
  // restartAtCurrent() must come before the new pen is stored, or the points already collected
  // would be drawn in the new colour and width.
  if (p.pending.colour != p.colour || p.pending.width != p.lineWidth) {
    restartAtCurrent();
    p.pending = WiIndexedPen{p.colour, p.lineStyle, p.lineWidth};
  } else if (p.lineX.size() >= 200) {
    // A long polyline is cut at 200 points. The next one starts at the current point, where the
    // last one ended, so no gap appears.
    restartAtCurrent();
    p.pending.style = p.lineStyle;
  } else if (p.pending.style != p.lineStyle) {
    restartAtCurrent();
    p.pending.style = p.lineStyle;
  } else if (p.penState == 2 || p.lineX.empty()) {
    // The pen itself is unchanged here; only the starting point is new because the pen was lifted.
    restartAtCurrent();
  }
  p.lineX.push_back(static_cast<int>(to.x));
  p.lineY.push_back(static_cast<int>(to.y));
  p.penState = 0;
  p.current = to;
}

void marker(int number) {
  Printer& p = pr();
  p.pageEmpty = false;
  drawPending();
  // Markers are drawn with line style 1 and width 0 whatever the line attributes are. The next
  // drawTo() compares against this pen and restores the user's.
  p.pending = WiIndexedPen{p.colour, 1, 0};
  wiMarkerLines(number >= 8 ? 8 : number, static_cast<int>(p.current.x), static_cast<int>(p.current.y),
                p.markerHalf / 2, [&](std::span<const int> xs, std::span<const int> ys) { WPPLIN(xs, ys, p.pending); });
  // Lifts the pen, so a following line begins at the current point and does not join the marker.
  p.penState = 2;
}

void text(const DrvBuf& b, int n) {
  Printer& p = pr();
  p.pageEmpty = false;
  drawPending();
  std::vector<int> codes(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) codes[static_cast<std::size_t>(i)] = b.textCode(i);
  // The final true asks WPTEXT to draw; textExtent() passes false and uses only the width that
  // comes back.
  wiTextCommand(codes, p.colour, p.font, p.national, p.text, {p.current, p.textEnd, p.textUp, p.penState, p.continuation},
                [](std::span<const int> c, const WiTextRecord& t, int e) { return WPTEXT(c, t, e, true); });
}

// Works as a pair of calls: the first, with a nonzero argument, starts collecting vertices; the
// next one fills them, whatever its argument, and returns to line drawing.
void polygon(int argument) {
  Printer& p = pr();
  p.pageEmpty = false;
  if (p.fillState != 0) {
    WPFILL(p.polyX, p.polyY, p.colour, p.fillState);
    p.polyX.clear();
    p.polyY.clear();
    p.fillState = 0;
    p.penState = 2;
    return;
  }
  if (argument == 0) return;
  p.fillState = wiFillState(argument, p.oneColour == 1, p.patternBank, p.patternLimit);
  // Lines collected before the polygon are drawn now, since drawTo() leaves the pending polyline
  // alone while vertices are collected.
  drawPending();
}

// In one-colour mode the run is a line in colour 0.
void pixelRun(const DrvBuf& b) {
  Printer& p = pr();
  drawPending();
  // Words 1 to 3 are the command and the position, so a count of 10 leaves 7 colours, in words 4
  // to 10.
  const int k = std::max(b.count() - 3, 0);
  wiPixelRun(b.word[2], b.word[3], std::span<const int>(&b.word[4], static_cast<std::size_t>(k)), p.highestColour,
             p.oneColour != 0,
             [](std::span<const int> xs, std::span<const int> ys) { WPPLIN(xs, ys, WiIndexedPen{0, 1, 0}); },
             [](int x, int y, std::span<const int> colours) { WPPROW(x, y, colours); });
}

void colourTable(const DrvBuf& b) {
  Printer& p = pr();
  drawPending();
  const int first = b.word[2];
  // Three words make one entry after the first index: a count of 8 gives (8 - 2) / 3 = 2 entries,
  // in words 3 to 8.
  const int n = wiPaletteEntries(first, (b.count() - 2) / 3, p.highestColour);
  if (n > 0) WPPALE(first, std::span<const int>(&b.word[3], static_cast<std::size_t>(3 * n)), n);
}

void startDrawing() {
  Printer& p = pr();
  // The mapping is computed once and kept for later drawings of the same job.
  if (!p.map.valid) p.map.compute(p.scale, p.scale);
  p.lineStyle = 1;
  p.lineWidth = 0;
  p.colour = p.oneColour != 0 ? 0 : 1;
}

// A new frame: a new page when something was drawn on this one.
void newFrame(int argument) {
  Printer& p = pr();
  drawPending();
  if (argument >= 255) {
    // The device is being released: the job is finished here, so that its
    // status is asked of the driver before the release.
    p.pageEmpty = true;
    if (p.open && !WPENDJ()) p.error = kPrintFailed;
    // Cleared even when the job failed, so that end() does not try to finish it again.
    p.open = false;
    return;
  }
  // A page with nothing on it is not ejected. The error waits in the state until control function
  // 3 reads it.
  if (!p.pageEmpty && p.open && !WPPAGE()) p.error = kPrintFailed;
  p.markerHalf = -1;
  // With no valid colour in the pending pen, the first line of the new page starts a polyline of
  // its own.
  p.pending.colour = -1;
  p.pending.style = -1;
  p.pageEmpty = true;
}

// Argument 1 saves; any other value restores. There is one slot, so a second save replaces the
// first.
void saveRestore(int argument) {
  Printer& p = pr();
  if (argument == 1) {
    p.saved = WiSavedDrawing{p.current, p.text.charHeight, p.lineStyle, p.lineWidth, p.colour, p.markerHalf,
                             p.font, p.national};
    return;
  }
  p.pageEmpty = false;
  drawPending();
  p.penState = 2;
  const WiSavedDrawing& s = p.saved;
  p.current = s.current;
  p.text.charHeight = s.charHeight;
  p.lineStyle = s.lineStyle;
  p.lineWidth = s.lineWidth;
  p.colour = s.colour;
  p.markerHalf = s.markerHalf;
  p.font = s.font;
  p.national = s.national;
}

void interpret(const DrvBuf& b) {
  Printer& p = pr();
  const int word = b.command();
  const int type = picType(word);
  const int c = picArgument(word);
  switch (picClass(word)) {
    case 4: {
      const std::array<float, 4> reals{b.real(2), b.real(3), b.real(4), b.real(5)};
      if (type == 6) {
        // A marker under half a millimetre is drawn 2.5 mm wide.
        float d = b.real(2) * 1000 * unitMetres();
        if (d < 0.5f) d = 2.5f;
        // Converts millimetres back to device units. With a unit of 0.25 m, a scale of 4096 and a
        // size of 0.015625, d is 3.90625 mm, which gives 64 units and a stored half of 32.
        p.markerHalf = static_cast<int>(d / (1000 * unitMetres()) * p.scale) / 2;
      } else {
        (void)wiTakeAttribute(type, reals, p.text, p.map, p.scale, p.scale);
      }
      break;
    }
    case 5: {
      const Point at = p.map.map(b.real(2), b.real(3));
      p.last = at;
      switch (type) {
        case 0:
        case 1:
        case 2:
          // While a polygon is collected the pen state is left alone; polygon() lifts the pen when
          // it fills.
          if (p.fillState == 0) p.penState = 2;
          p.current = at;
          break;
        case 3: drawTo(at); break;
        // The same point serves as the end of an arc in class 8, types 8 and 9.
        case 5: p.textEnd = at; break;
        case 9: p.textUp = at; break;
        default: break;
      }
      break;
    }
    case 7:
      if (type == 1) text(b, c);
      break;
    case 8:
      switch (type) {
        case 0: marker(c); break;
        case 1: p.lineStyle = c <= 10 ? c : 1; break;
        case 2: p.lineWidth = wiLineWidthCode(c); break;
        case 4: newFrame(c); break;
        case 8:
        case 9:
          // No arcs on the printer: the pen moves to the arc's end.
          p.pageEmpty = false;
          drawPending();
          p.current = p.textEnd;
          p.penState = 2;
          break;
        case 11: polygon(c); break;
        case 12: p.national = std::min(c, 11); break;
        case 13: p.font = c <= 15 ? c : 0; break;
        default: break;
      }
      break;
    case 10:
      // A nonzero value starts a picture, zero ends it. The picture flag stays set afterwards,
      // which lets control function 9 flush.
      if (type + 16 * c > 0) {
        p.picture = 1;
        startDrawing();
      } else {
        drawPending();
      }
      break;
    case 11:
      switch (type) {
        case 0:
          // Ignored in one-colour mode, where startDrawing() has chosen colour 0. An index above
          // the highest colour becomes 1.
          if (p.oneColour == 0) p.colour = b.word[2] > p.highestColour ? 1 : b.word[2];
          break;
        case 1: colourTable(b); break;
        case 6:
          p.pageEmpty = false;
          pixelRun(b);
          break;
        default: break;
      }
      break;
    case 12:
      if (type == 1) p.patternBank = c / 4;
      if (type == 2) {
        const int w = std::min(c / 10, 6);
        p.lineWidth = w <= 1 ? 0 : w;
      }
      break;
    case 13:
      switch (type) {
        case 0: newFrame(0); break;
        case 1:
          p.pageEmpty = false;
          drawPending();
          startDrawing();
          break;
        case 2: saveRestore(c); break;
        case 3:
          p.oneColour = c;
          // The flush may follow the change of mode because the pending polyline carries its own
          // colour.
          drawPending();
          break;
        default: break;
      }
      break;
    default: break;
  }
}

// Why the printer of the profile did not open, for the user: no window
// display, no printer named, or a job that would not start.
void reportRefusal() {
  // The port is tested for null first, since the branches below use wiPort() without asking again.
  if (wiPortOrNull() == nullptr || !wiPort().available()) {
    MSGPUT("The printer cannot be opened: it prints through the");
    MSGPUT("desktop's windows, and this session has none (line mode).");
  } else if (const std::optional<WiPrinterChoice> printer = WiProfilePrinter(); !printer) {
    MSGPUT("No printer is chosen: the profile entry windows/device");
    MSGPUT("\"" + wiPort().profileString("windows", "device", ",,,") + "\" does not name a device, a driver and a port.");
  } else {
    MSGPUT("The printer cannot be opened: no print job starts on");
    MSGPUT(printer->device + "," + printer->driver + "," + printer->port);
    if (const std::string why = wpOutput().failure; !why.empty()) MSGPUT("(" + why + ")");
  }
  MSGUSE(2);
}

void open(DevCtl& ctl) {
  Printer& p = pr();
  ctl.p(4) = 4;
  ctl.p(5) = 289;
  ctl.p(6) = 35;
  // Read before the state is replaced and stored again after it.
  const int national = ctl.p(3) & 255;
  std::array<int, 15> options{};
  std::array<int, 1> lengths{};
  G1DOPT(options, 15, {}, 0, lengths, FText(), 40, 0);
  if (p.open) (void)WPENDJ();  // a second open replaces the first
  p = Printer{};
  p.national = national;
  WPINIT();
  WpExtents e;
  if (WPOPEN(options[9], options[8], e) != 0) {
    p.error = kNoPrinter;
    reportRefusal();
    return;
  }
  p.open = true;
  // The highest coordinate is one less than the size, so a width of 4000 gives 3999. The minimum
  // of 1 keeps the divisions below from dividing by zero.
  p.xExtent = std::max(1, e.width - 1);
  p.yExtent = std::max(1, e.height - 1);
  p.paperMm = e.paperMm;
  p.highestColour = std::max(1, e.highestColour);
  p.scale = static_cast<float>(std::min(p.xExtent, p.yExtent));
  // For extents of 6000 by 4000 on paper 300 mm wide the scale is 4000, so the page is 1.5 by 1
  // units and one unit is 300 * 4000 / 6000 / 1000 = 0.2 m.
  p.reals = {static_cast<float>(p.xExtent) / p.scale,
             static_cast<float>(p.yExtent) / p.scale,
             10000.0f,
             static_cast<float>(p.paperMm) * p.scale / static_cast<float>(p.xExtent) / 1000.0f,
             1.0f / p.scale,
             0.1f};
  p.patternLimit = wiPatternLimit(p.highestColour);
  WPDFTX();
  if (p.highestColour > 1) {
    const int last = std::min(p.highestColour, 15);
    std::vector<int> rgb;
    for (int i = 2; i <= last; ++i) {
      const WiRgbEntry& c = kWiDefaultColours[static_cast<std::size_t>(i - 2)];
      rgb.insert(rgb.end(), {c.red, c.green, c.blue});
    }
    // Entries run from colour 2 to last, which makes last - 1 of them: 14 when last is 15.
    WPPALE(2, rgb, last - 1);
  }
}

void describe(DrvBuf& b, const DevCtl& ctl) {
  const Printer& p = pr();
  const bool two = p.highestColour <= 1;
  const std::array<int, 25> ints{0, 0, 10, 0, 0, 0, 0, 4, 1, 1, 1, 0, 33, 16, 1, 3,
                                 two ? 1 : 0, p.highestColour, two ? 0 : 2, 2, 0, 0, 1, 4095, 1};
  // The counts asked for are held to the table sizes, so a larger or negative request cannot read
  // outside them.
  const int n = std::clamp(ctl.p(1), 0, 25);
  for (int k = 0; k < n; ++k) b.word[static_cast<std::size_t>(1 + k)] = ints[static_cast<std::size_t>(k)];
  const int m = std::clamp(ctl.p(3), 0, 6);
  for (int k = 0; k < m; ++k) b.setAnswerReal(k + 1, p.reals[static_cast<std::size_t>(k)]);
}

void textExtent(const DrvBuf& b, DevCtl& ctl) {
  const Printer& p = pr();
  // The character count arrives negated. A positive value makes n negative, and the answer fields
  // are then left as they were.
  const int n = -ctl.p(1);
  if (n < 0) return;
  // The characters one a word, after their negated number.
  const int first = b.word[1] < 0 ? 2 : 1;
  std::vector<int> codes(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) codes[static_cast<std::size_t>(i)] = b.word[static_cast<std::size_t>(first + i)] & 255;
  if (p.national > 1) wiNationalCodes(codes, p.national);
  const WiTextFrame f = wiTextFrame({0, 0}, {ctl.realP(2) * p.scale, ctl.realP(3) * p.scale},
                                    {ctl.realP(4) * p.scale, ctl.realP(5) * p.scale}, n, p.text, p.font);
  int width = 0;
  if (n > 0 && f.visible) {
    const WiTextRecord record{0, 0, p.colour, p.font, static_cast<int>(f.height), f.slant, 0};
    width = WPTEXT(codes, record, f.escapement, false);
  }
  // Back from device units to normalised ones: a width of 400 at a scale of 4000 answers 0.1.
  ctl.setRealP(2, static_cast<float>(width) / p.scale);
  ctl.setRealP(3, 0.0f);
}

void command(const GraphicsDriver&, DrvBuf& buffer, DevCtl&) {
  buffer.status = 0;
  if (buffer.command() == 0) return;  // the probe: a driver is here
  interpret(buffer);
}

void control(const GraphicsDriver&, DrvBuf& buffer, DevCtl& ctl) {
  Printer& p = pr();
  switch (ctl.function()) {
    case 0: open(ctl); break;
    case 1: describe(buffer, ctl); break;
    case 3:
      ctl.p(1) = p.error;
      // Reading the error clears it, so each failure is reported once.
      p.error = 0;
      break;
    case 7: drawPending(); break;
    case 9:
      if (p.picture != 0) drawPending();
      break;
    case 10: textExtent(buffer, ctl); break;
    default: break;
  }
}

void end(const GraphicsDriver&, DrvBuf&, DevCtl&) {
  Printer& p = pr();
  // Does nothing when newFrame() has already finished the job at the release.
  if (p.open && !WPENDJ()) p.error = kPrintFailed;
  p.open = false;
}

constexpr GraphicsDriver kPrinterDriver{"WPRDRV", kPrinterDeviceType, nullptr, command, end, control};

}  // namespace

void registerPrinterDriver() { registerDriver(kPrinterDriver); }

WiPrintOutput printerOutput() { return wpOutput(); }

void resetPrinterForTest() {
  pr() = Printer{};
  resetPrintLayerForTest();
}

}  // namespace wr
