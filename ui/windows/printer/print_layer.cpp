// ui/windows/printer/print_layer.cpp: the print job, its pages and its
// drawing on the window port.
#include "ui/windows/printer/print_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ui/windows/port.h"
#include "ui/windows/services.h"

namespace wr {
namespace {

// Runs one print job at a time from a single shared state: WPOPEN fills it from the printer's
// page, the drawing calls turn points into page positions with mapped() and colour indices into
// table colours, and WPENDJ closes the job. Without a job nothing is drawn and WPPAGE gives false.
// The state outlives the job, so wpOutput() and wpOrientation() still answer until the next WPOPEN
// resets them.
struct PrintLayer {
  WiHandle job = 0;
  // Set by every call that draws and cleared by WPPAGE: whether the current page has anything on
  // it.
  bool pageOpen = false;
  int orientation = 0;
  int W = 0, H = 0;             // the page along the drawing's x and y
  int marginX = 1, marginY = 1;  // device units a millimetre along W and H
  int penFactor = 1;
  int colours = 2;
  std::array<WiColour, 256> table{};
  WiTextFont font;
  std::array<int, 4> fontKey{-1, -1, -1, -1};
  WiPrintOutput output;
};

PrintLayer& pl() {
  static PrintLayer p;
  return p;
}

// The port is checked too, because wiPort() would call OSEXIT(1) if it had been removed while a
// job number remained.
bool usable() { return pl().job != 0 && wiPortOrNull() != nullptr; }

// Keeps the reason of the job's failure (the first one) for wpOutput().
void noteFailure() {
  PrintLayer& p = pl();
  const WiPrintOutput now = wiPort().printerOutput(p.job);
  if (!now.target.empty()) p.output.target = now.target;
  // An empty failure means success to readers of wpOutput(), so a fixed text stands in when the
  // port gives no reason.
  if (p.output.failure.empty()) p.output.failure = now.failure.empty() ? "the printer refused it" : now.failure;
}

// A drawing-area point on the page (X to the right, Y down).
WiPoint mapped(int x, int y) {
  const PrintLayer& p = pl();
  switch (p.orientation) {
    // W is the page's height here, so x runs up the page and y to the left: with W = 6000 and
    // marginX = 20, x = 0 lands on Y = 5980 and x = 100 on Y = 5880.
    case 1: return {p.H - y - p.marginY, p.W - x - p.marginX};
    case -1: return {p.marginY + y, p.marginX + x};
    default: return {p.marginX + x, p.H - y - p.marginY};
  }
}

}  // namespace

void WPINIT() { pl().job = 0; }

int WPOPEN(int colourRequest, int orientationRequest, WpExtents& out) {
  PrintLayer& p = pl();
  p = PrintLayer{};
  if (wiPortOrNull() == nullptr || !wiPort().available()) return -1;
  WiPort& port = wiPort();
  const WiHandle job = WiPrinterDC();
  if (job == 0) return -1;
  p.job = job;
  p.output.target = port.printerOutput(job).target;
  if (!port.printerStartDocument(job, "VIMB Printer")) {
    // Has to precede the close, since the reason is asked of the job itself.
    noteFailure();
    port.printerClose(job);
    p.job = 0;
    return -1;
  }
  const WiPageInfo page = port.printerPage(job);
  int resX = std::max(1, page.width), resY = std::max(1, page.height);
  int sizeX = std::max(1, page.widthMm), sizeY = std::max(1, page.heightMm);
  // Device units in 0.15 mm, rounded down: 4800 units over 200 mm are 24 a millimetre, which gives
  // 3.6 and so 3.
  p.penFactor = std::max(1, static_cast<int>(static_cast<double>(resX) / sizeX / 10 * 1.5));
  if (orientationRequest == 1 && resX > resY) p.orientation = 1;
  if (orientationRequest == 2 && resY > resX) p.orientation = -1;
  if (p.orientation != 0) {
    // From here the sizes follow the drawing's axes, which W, H and both margins rely on.
    std::swap(resX, resY);
    std::swap(sizeX, sizeY);
  }
  p.W = resX;
  p.H = resY;
  p.marginX = std::max(1, p.W / sizeX);
  p.marginY = std::max(1, p.H / sizeY);
  const int bits = std::clamp(page.bitsPerPixel, 1, 8);
  p.colours = 1 << bits;
  // A request of 15 gives 16 colours and a highest index of 15; one of 300 is cut to 256 below,
  // the size of the table.
  if (colourRequest > 0) p.colours = colourRequest + 1;
  if (colourRequest == 0) p.colours = std::max(p.colours, 256);
  p.colours = std::min(p.colours, 256);
  // Until WPPALE sets them, all indices but 0 print black.
  p.table.fill(wiRgb(0, 0, 0));
  p.table[0] = wiRgb(255, 255, 255);
  out.width = p.W - 2 * p.marginX;
  out.height = p.H - 2 * p.marginY;
  out.paperMm = sizeX - 2;
  out.highestColour = std::max(1, p.colours - 1);
  return 0;
}

bool WPENDJ() {
  PrintLayer& p = pl();
  if (!usable()) {
    p.job = 0;
    return true;
  }
  p.fontKey = {-1, -1, -1, -1};
  WiPort& port = wiPort();
  const bool done = port.printerEndDocument(p.job);
  if (!done) noteFailure();
  port.printerClose(p.job);
  p.job = 0;
  p.pageOpen = false;
  return done;
}

bool WPPAGE() {
  PrintLayer& p = pl();
  if (!usable()) return false;
  // An empty page is not ejected, so a second call in a row succeeds without leaving a blank
  // sheet.
  if (!p.pageOpen) return true;
  p.pageOpen = false;
  const bool done = wiPort().printerNewPage(p.job);
  if (!done) noteFailure();
  return done;
}

void WPPLIN(std::span<const int> x, std::span<const int> y, const WiIndexedPen& pen) {
  PrintLayer& p = pl();
  const std::size_t n = std::min(x.size(), y.size());
  if (!usable() || n == 0 || pen.style == 0) return;
  std::vector<WiPoint> points;
  if (pen.style == 2) {
    // Style 2 marks the last point only, given twice so that the polyline still has two ends.
    points.assign(2, mapped(x[n - 1], y[n - 1]));
  } else {
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) points.push_back(mapped(x[i], y[i]));
  }
  WiPen q;
  q.colour = wiTableColour(p.table, pen.colour);
  q.style = wiPenStyle(pen.style);
  q.width = p.penFactor * std::max(1, pen.width);
  wiPort().drawPolyline(p.job, points, q);
  p.pageOpen = true;
}

void WPFILL(std::span<const int> x, std::span<const int> y, int colour, int fillState) {
  PrintLayer& p = pl();
  const std::size_t n = std::min(x.size(), y.size());
  if (!usable() || n < 3) return;
  std::vector<WiPoint> points;
  points.reserve(n);
  for (std::size_t i = 0; i < n; ++i) points.push_back(mapped(x[i], y[i]));
  wiFillIndexed(p.job, points, p.table, colour, fillState == 1 ? colour : 0);
  p.pageOpen = true;
}

void WPPROW(int x, int y, std::span<const int> colours) {
  PrintLayer& p = pl();
  if (!usable() || colours.empty()) return;
  std::vector<WiColour> pixels;
  pixels.reserve(colours.size());
  for (int c : colours) pixels.push_back(wiTableColour(p.table, c & 255));
  const int k = static_cast<int>(colours.size());
  if (p.orientation == 1) {
    // The run goes up the page: drawn downward from its far end.
    std::reverse(pixels.begin(), pixels.end());
    // With x = 10 and three colours the run covers x = 10 to 12; x = 12 is highest on the page, so
    // drawing starts there and the colours had to be reversed to match.
    wiPort().drawPixels(p.job, mapped(x + k - 1, y), pixels, true);
  } else {
    wiPort().drawPixels(p.job, mapped(x, y), pixels, p.orientation != 0);
  }
  p.pageOpen = true;
}

void WPPALE(int first, std::span<const int> rgb, int count) {
  PrintLayer& p = pl();
  // Stops at an incomplete triple: five values set one colour. Indices outside the table are
  // skipped but still use up their triple, so first = -1 gives entry 0 the second one.
  for (int k = 0; k < count && 3 * k + 2 < static_cast<int>(rgb.size()); ++k) {
    const int index = first + k;
    if (index < 0 || index > 255) continue;
    const auto at = static_cast<std::size_t>(3 * k);
    p.table[static_cast<std::size_t>(index)] = wiRgb(rgb[at] & 255, rgb[at + 1] & 255, rgb[at + 2] & 255);
  }
}

void WPDFTX() {
  PrintLayer& p = pl();
  p.font = wiFontOf(0, 15, 0);
  p.fontKey = {0, 15, 0, 0};
}

int WPTEXT(std::span<const int> characters, const WiTextRecord& t, int escapement, bool draw) {
  PrintLayer& p = pl();
  // Tenths of a degree: level text on a page of orientation 1 gets 900, so it turns with the
  // drawing.
  const int e = escapement + p.orientation * 900;
  const std::array<int, 4> key{t.font, t.height, t.slant, e};
  if (key != p.fontKey) {
    p.font = wiFontOf(t.font, 2 * t.height, e);
    p.fontKey = key;
  }
  if (!usable()) return 0;
  WiPort& port = wiPort();
  const std::string text = wiLatin1Text(characters);
  const WiTextBox box = port.measureText(p.job, p.font, text);
  const WiPoint at = wiTextOrigin(mapped(t.x, t.y), box, t.align, e);
  // Measuring alone leaves pageOpen as it was, so it cannot cause a page to be ejected.
  if (draw) {
    port.drawText(p.job, at, p.font, wiTableColour(p.table, t.colour), text);
    p.pageOpen = true;
  }
  return box.width;
}

WiPrintOutput wpOutput() { return pl().output; }

int wpOrientation() { return pl().orientation; }

void resetPrintLayerForTest() { pl() = PrintLayer{}; }

}  // namespace wr
