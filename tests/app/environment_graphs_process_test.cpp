// tests/app/environment_graphs_process_test.cpp: the module's DISPLAY
// commands from a command file, each repeated by PLOT into the PostScript
// plot file: a user S-N curve, a cos^2 spreading function and a
// Pierson-Moskowitz spectrum, one page each. Ghostscript reads the file;
// on each page rendered the curve's ink lies where the closed forms put
// it: log N = log A - m log S on each segment of the S-N curve, the
// normalised cos^2 weights at 30 degree steps with the integrals of cos^2
// over their sectors as the histogram, and the spectrum
// (Hs^2 / 4 pi) (2 pi / Tz)^4 w^-5 exp(-(2 pi / Tz)^4 / (pi w^4)).
//
// The axes have fixed limits, so that a value maps linearly (in log10 on
// the S-N axes) onto the axis lines found on the page. The driver turns
// the landscape plot onto the portrait page: the plot's X axis runs down
// the image, its Y axis to the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/environment_run.h"
#include "app/process_run.h"
#include "graphics/drivers/driver_harness.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

constexpr double kPi = 3.141592653589793;

bool chromatic(const Image& im, int x, int y) {
  const auto p = im.at(x, y);
  return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80;
}
bool blank(const Image& im, int x, int y) {
  const auto p = im.at(x, y);
  return p[0] + p[1] + p[2] > 3 * 230;
}

// The axes of a graph on the page: the X axis is the image column `axis`
// from row `top` (its lower limit) to `bottom`, the Y axis the row `top`
// from `axis` (its lower limit) to column `right`.
struct Axes {
  int axis = 0, top = 0, bottom = 0, right = 0;
  // The pixel (column, row) of a point given as fractions of the axes.
  std::pair<double, double> at(double fx, double fy) const {
    return {axis + fy * (right - axis), top + fx * (bottom - top)};
  }
};

// The largest 8-connected set of coloured pixels (the curves of the graph)
// as its bounding rows and smallest column.
struct Blob {
  int minRow = 0, maxRow = -1, minCol = 0;
};
Blob largestColouredBlob(const Image& im) {
  std::vector<char> seen(static_cast<std::size_t>(im.width) * static_cast<std::size_t>(im.height), 0);
  Blob best;
  std::size_t bestSize = 0;
  for (int y = 0; y < im.height; ++y) {
    for (int x = 0; x < im.width; ++x) {
      const auto idx = [&](int a, int b) { return static_cast<std::size_t>(b) * static_cast<std::size_t>(im.width) + static_cast<std::size_t>(a); };
      if (seen[idx(x, y)] || !chromatic(im, x, y)) continue;
      std::vector<std::pair<int, int>> stack{{x, y}};
      seen[idx(x, y)] = 1;
      Blob b{y, y, x};
      std::size_t size = 0;
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        ++size;
        b.minRow = std::min(b.minRow, cy);
        b.maxRow = std::max(b.maxRow, cy);
        b.minCol = std::min(b.minCol, cx);
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = cx + dx, ny = cy + dy;
            if (nx < 0 || ny < 0 || nx >= im.width || ny >= im.height || seen[idx(nx, ny)] || !chromatic(im, nx, ny))
              continue;
            seen[idx(nx, ny)] = 1;
            stack.emplace_back(nx, ny);
          }
        }
      }
      if (size > bestSize) {
        bestSize = size;
        best = b;
      }
    }
  }
  return best;
}

// The X axis is the rightmost column, left of the curves or under their
// first column, inked without a break along every row the curves take; the
// Y axis leaves it rightwards at its top end.
std::optional<Axes> findAxes(const Image& im) {
  const Blob b = largestColouredBlob(im);
  if (b.maxRow < b.minRow) return std::nullopt;
  for (int x = std::min(b.minCol + 1, im.width - 1); x >= 0; --x) {
    bool line = true;
    for (int y = b.minRow; y <= b.maxRow && line; ++y) line = !blank(im, x, y);
    if (!line) continue;
    Axes a;
    a.axis = x;
    a.top = b.minRow;
    while (a.top > 0 && !blank(im, x, a.top - 1)) --a.top;
    a.bottom = b.maxRow;
    while (a.bottom + 1 < im.height && !blank(im, x, a.bottom + 1)) ++a.bottom;
    // The line may run on past the Y axis into the axis's first tick: the
    // Y axis is the row near its top end with the longest run rightwards.
    const int first = a.top;
    a.right = x;
    for (int y = first; y <= first + 20 && y < a.bottom; ++y) {
      int end = x;
      while (end + 1 < im.width && !blank(im, end + 1, y)) ++end;
      if (end > a.right) {
        a.right = end;
        a.top = y;
      }
    }
    return a;
  }
  return std::nullopt;
}

// The colours of the curves, the most used first (a hatched histogram
// before the line of a curve).
std::vector<std::array<int, 3>> curveColours(const Image& im) {
  std::map<std::array<int, 3>, int> count;
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x)
      if (chromatic(im, x, y)) ++count[im.at(x, y)];
  std::vector<std::pair<int, std::array<int, 3>>> byUse;
  for (const auto& [c, n] : count) byUse.emplace_back(n, c);
  std::sort(byUse.rbegin(), byUse.rend());
  std::vector<std::array<int, 3>> r;
  for (const auto& u : byUse) r.push_back(u.second);
  return r;
}

// Ink of the colour within r pixels of (column, row).
bool inkNear(const Image& im, const std::array<int, 3>& colour, std::pair<double, double> p, int r = 2) {
  const int cx = static_cast<int>(std::lround(p.first)), cy = static_cast<int>(std::lround(p.second));
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const int x = cx + dx, y = cy + dy;
      if (x >= 0 && y >= 0 && x < im.width && y < im.height && im.at(x, y) == colour) return true;
    }
  }
  return false;
}

class EnvironmentGraphsProcessTest : public BoxProcessTest {};

TEST_F(EnvironmentGraphsProcessTest, CurveSpreadingAndSpectrumPlottedWhereTheirFormulasPutThem) {
  const ProgramOutput made = commands("make.cmd",
                                      "FILE READ OIF-FORMATTED 'examples/' 'box'\n" + kCreateWs1AndCos2 +
                                          "CREATE SN-CURVE C1 USER 'welded' 3 1.0E8 7 DEFAULT-TAIL\n",
                                      "NEW");
  ASSERT_EQ(made.code, 0) << made.out;
  const ProgramOutput r = commands("plots.cmd",
                                   "SET PLOT LOOP COLOUR ON FORMAT POSTSCRIPT END\n"
                                   "SET DRAWING GRID OFF\n"
                                   "SET GRAPH LINE-OPTIONS MARKER OFF\n"
                                   "SET GRAPH XAXIS-ATTRIBUTES LIMITS FIXED 1.0E3 1.0E13\n"
                                   "SET GRAPH YAXIS-ATTRIBUTES LIMITS FIXED 1.0E6 1.0E10\n"
                                   "DISPLAY SN-CURVE ( C1 )\n"
                                   "PLOT\n"
                                   "SET GRAPH XAXIS-ATTRIBUTES LIMITS FIXED -120 120\n"
                                   "SET GRAPH YAXIS-ATTRIBUTES LIMITS FIXED 0 0.4\n"
                                   "DISPLAY WAVE-SPREADING-FUNCTION COS2 30\n"
                                   "PLOT\n"
                                   "SET GRAPH XAXIS-ATTRIBUTES LIMITS FIXED 0.1 1.3\n"
                                   "SET GRAPH YAXIS-ATTRIBUTES LIMITS FIXED 0 0.8\n"
                                   "DISPLAY WAVE-SPECTRUM ( WS1 )\n"
                                   "PLOT\n",
                                   "OLD");
  ASSERT_EQ(r.code, 0) << r.out;
  // The displays draw on DUMMY, which the first one says once; PLOT puts
  // them into the plot file.
  std::string out = r.out;
  const std::string dummy = "* WARNING: Nothing is drawn on the display device DUMMY.";
  const std::size_t said = out.find(dummy);
  ASSERT_NE(said, std::string::npos) << out;
  out.erase(said, dummy.size());
  EXPECT_FALSE(has(out, dummy)) << out;
  expectNoErrorLines(out, "SET PLOT", "*");
  EXPECT_TRUE(has(r.out, "Opened plot file: ENV.PS")) << r.out;
  EXPECT_EQ(missingInOrder(journalCommandLines(readFile("ENV.JNL")),
                           {"DISPLAY SN-CURVE ( INCLUDE C1 )\nPLOT\n",
                            "DISPLAY WAVE-SPREADING-FUNCTION COS2 30\nPLOT\n",
                            "DISPLAY WAVE-SPECTRUM ( INCLUDE WS1 )\nPLOT\n"}),
            "")
      << readFile("ENV.JNL");
  const auto boxes = ghostscriptBoxes("ENV.PS");
  ASSERT_TRUE(boxes);
  ASSERT_EQ(boxes->size(), 3u);

  // A point as fractions of the axes, whether the curve's ink is there,
  // and which curve: 0 the line, 1 the hatched histogram.
  struct Point {
    double x, y;
    bool ink;
    int curve = 0;
  };
  struct Page {
    const char* what;
    std::vector<Point> points;
  };
  // The S-N curve: log A0 = 7 + 3 log 1E8 = 31 down to the knee at
  // (1E7, 1E8), the default tail of slope 5 (log A1 = 7 + 5 x 8) to 1E7.
  const auto sn = [](double logN, double logS, bool ink) { return Point{(logN - 3) / 10, (logS - 6) / 4, ink}; };
  const Page curve{"S-N curve", {sn(4, 9, true), sn(5.5, (31 - 5.5) / 3, true), sn(7, 8, true),
                                 sn(9.5, (47 - 9.5) / 5, true), sn(12, 7, true),
                                 // the chord from the first to the last point, off the curve
                                 sn(8, 8, false), sn(5.5, 8.2, false)}};
  // The line: cos^2 at -60 .. 60 degrees over their sum, 3. The histogram:
  // the integrals of cos^2, x / 2 + sin(2x) / 4, over the sectors between
  // the midpoints, over the whole pi / 2.
  const auto spread = [](double deg, double weight, bool ink, int which) {
    return Point{(deg + 120) / 240, weight / 0.4, ink, which};
  };
  const auto line = [&](double deg, double scale, bool ink) {
    return spread(deg, scale * std::pow(std::cos(deg * kPi / 180), 2) / 3, ink, 0);
  };
  const auto sector = [&](double deg) {
    const auto f = [](double d) { return d * kPi / 360 + std::sin(d * kPi / 90) / 4; };
    const double lo = std::max(deg - 15, -90.0), hi = std::min(deg + 15, 90.0);
    return spread(deg, (f(hi) - f(lo)) / (kPi / 2), true, 1);
  };
  const Page spreading{"spreading", {line(-30, 1, true), line(0, 1, true), line(30, 1, true), line(0, 1.1, false),
                                     line(30, 1.2, false), sector(-60), sector(-30), sector(0), sector(30),
                                     sector(60)}};
  const double a = std::pow(2 * kPi / 8, 4);
  const auto pm = [&](double w, double scale, bool ink) {
    const double s = 4 / (4 * kPi) * a * std::pow(w, -5) * std::exp(-a / (kPi * std::pow(w, 4)));
    return Point{(w - 0.1) / 1.2, scale * s / 0.8, ink};
  };
  const double peak = 2 * kPi / 8 * std::pow(4 / (5 * kPi), 0.25);
  const Page spectrum{"spectrum", {pm(0.45, 1, true), pm(peak, 1, true), pm(0.8, 1, true), pm(1.1, 1, true),
                                   pm(peak, 1.1, false), pm(0.8, 1.25, false)}};
  const std::vector<Page> pages{curve, spreading, spectrum};
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(pages[p].what);
    const std::optional<Image> im = renderPage("ENV.PS", 100, static_cast<int>(p) + 1);
    ASSERT_TRUE(im);
    const std::optional<Axes> axes = findAxes(*im);
    ASSERT_TRUE(axes);
    // Axes of a sensible size on the page.
    EXPECT_GT(axes->bottom - axes->top, im->height / 4);
    EXPECT_GT(axes->right - axes->axis, im->width / 4);
    // One colour per curve; the histogram's hatching uses its colour most.
    std::vector<std::array<int, 3>> colours = curveColours(*im);
    ASSERT_EQ(colours.size(), p == 1 ? 2u : 1u);
    if (p == 1) std::swap(colours[0], colours[1]);
    for (const Point& pt : pages[p].points) {
      EXPECT_EQ(inkNear(*im, colours[static_cast<std::size_t>(pt.curve)], axes->at(pt.x, pt.y)), pt.ink)
          << pt.x << " " << pt.y << " curve " << pt.curve;
    }
  }
}

}  // namespace
}  // namespace wr::test
