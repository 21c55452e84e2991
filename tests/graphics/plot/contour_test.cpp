// tests/graphics/plot/contour_test.cpp: contour lines: circles of a
// paraboloid, open lines traced both ways, saddles and ties, labels in
// gaps along the lines, and the calls that draw nothing.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "plot3d_fixture.h"

namespace wr::test {
namespace {

using Contour = PlotTest;
using Line = std::vector<std::array<float, 2>>;

// The 3-D layer started, with or without level labels.
void labels(bool on) {
  // ASSERT returns from this helper only, not from the test that called it, so after a failure
  // here the test still runs on.
  ASSERT_EQ(VUSCA(1, 1), 0);
  m3stat().labelFormat = on ? -2 : 0;
}

// PLOCON takes the array and its length separately, so each test has to pass the same number of
// words to both.
std::vector<int> work(int words) { return std::vector<int>(static_cast<std::size_t>(words)); }

// Page point of the data point on the default page (0.15 to 0.85) for the
// data range -1 to 1 on both axes, and back.
double dataOf(float page) { return (page - 0.15) / 0.35 - 1; }

// The levels 0.1, 0.3, 0.5, 0.7 and 0.9 give radii up to 0.949, inside the square of half-width 1,
// so each of the five lines must close on itself.
TEST_F(Contour, ParaboloidGivesCirclesOfTheRootOfTheLevel) {
  CaptureDriver& d = picture();
  labels(false);
  const int n = 41;
  const std::vector<float> z = heights(n, n, -1, 1, -1, 1, [](double x, double y) { return x * x + y * y; });
  std::vector<int> iw = work(4000);
  ASSERT_EQ(PLOCON(z, n, n, 0.1f, 0.9f, 0.2f, 1, iw, 4000), 0);
  const std::vector<Line> lines = polylines(d);
  ASSERT_EQ(lines.size(), 5u);
  std::vector<double> radii;
  for (const Line& l : lines) {
    ASSERT_GE(l.size(), 20u);
    EXPECT_EQ(l.front(), l.back()) << "closed";
    const double r0 = std::hypot(dataOf(l[0][0]), dataOf(l[0][1]));
    // The order of the lines is left open, so the level is recovered from the first point of each:
    // a squared radius of 0.52 gives 0.42 / 0.2 = 2.1, rounded to 2, hence level 0.5. The other
    // points must then lie on that same circle.
    const double level = std::round((r0 * r0 - 0.1) / 0.2) * 0.2 + 0.1;
    for (const auto& p : l) {
      EXPECT_NEAR(std::hypot(dataOf(p[0]), dataOf(p[1])), std::sqrt(level), 0.025);  // half a cell
    }
    radii.push_back(level);
  }
  // Sorted, the recovered levels must be the five requested ones, each once; a circle drawn twice
  // in place of another would pass the checks above but fail here. The levels were rounded to the
  // step, so the tolerance can be tiny.
  std::sort(radii.begin(), radii.end());
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(radii[static_cast<std::size_t>(k)], 0.1 + 0.2 * k, 1e-9);
}

TEST_F(Contour, OpenLineIsTracedBothWaysIntoOneLine) {
  CaptureDriver& d = picture();
  labels(false);
  const std::vector<float> z = heights(5, 5, 0, 1, 0, 1, [](double x, double) { return x; });
  std::vector<int> iw = work(200);
  // Equal lower and upper levels ask for a single line, but the step must still be positive. Level
  // 0.4 lies between the columns at 0.25 and 0.5, so the line runs straight up the page at 0.15 +
  // 0.7 x 0.4 = 0.43.
  ASSERT_EQ(PLOCON(z, 5, 5, 0.4f, 0.4f, 0.1f, 1, iw, 200), 0);
  const std::vector<Line> lines = polylines(d);
  ASSERT_EQ(lines.size(), 1u);
  const Line& l = lines[0];
  ASSERT_EQ(l.size(), 5u);
  // Either direction of tracing is accepted. The line crosses the five grid rows, which are 0.7 /
  // 4 = 0.175 apart, so points out of order or a repeated starting point would break the even
  // steps.
  const float step = l[1][1] > l[0][1] ? 0.175f : -0.175f;
  for (std::size_t k = 0; k < l.size(); ++k) {
    EXPECT_NEAR(l[k][0], 0.15f + 0.7f * 0.4f, 1e-5);
    EXPECT_NEAR(l[k][1], l[0][1] + step * static_cast<float>(k), 1e-5);
  }
}

// All four edges are crossed at their midpoints, and the corners average exactly the level, so the
// crossings could be joined in two ways. The test fixes the choice: each line cuts off one high
// corner, and the low corners stay connected through the middle.
TEST_F(Contour, SaddleAtTheLevelCutsOffTheCornersAbove) {
  CaptureDriver& d = picture();
  labels(false);
  const std::vector<float> z{1, -1, -1, 1};  // (1,1) and (2,2) above
  std::vector<int> iw = work(100);
  ASSERT_EQ(PLOCON(z, 2, 2, 0, 0, 1, 1, iw, 100), 0);
  std::vector<Line> lines = polylines(d);
  ASSERT_EQ(lines.size(), 2u);
  for (Line& l : lines) {
    ASSERT_EQ(l.size(), 2u);
    // Points within a line and then the lines themselves are sorted, because neither the direction
    // of tracing nor the order of drawing is part of what is tested.
    std::sort(l.begin(), l.end());
  }
  std::sort(lines.begin(), lines.end());
  // Bottom and left midpoints round (1,1); right and top round (2,2).
  EXPECT_EQ(lines[0], (Line{{0.15f, 0.5f}, {0.5f, 0.15f}}));
  EXPECT_EQ(lines[1], (Line{{0.5f, 0.85f}, {0.85f, 0.5f}}));
}

// Since a node equal to the level counts as above it, the four grid edges that meet at the peak
// are each crossed next to it. The result is a tiny closed ring of four points plus the repeated
// first one.
TEST_F(Contour, NodeAtTheLevelCountsAsAboveItAndIsNeverPassed) {
  CaptureDriver& d = picture();
  labels(false);
  std::vector<float> z(9, 0.0f);
  z[4] = 1;  // the peak at the centre, exactly at the level
  std::vector<int> iw = work(100);
  ASSERT_EQ(PLOCON(z, 3, 3, 1, 1, 1, 1, iw, 100), 0);
  const std::vector<Line> lines = polylines(d);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 5u);
  EXPECT_EQ(lines[0].front(), lines[0].back());
  for (const auto& p : lines[0]) {
    const double r = std::hypot(p[0] - 0.5, p[1] - 0.5);
    // The ring must keep off the node itself yet stay within a thousandth of a cell, which is 0.7
    // / 2 = 0.35 wide on the page.
    EXPECT_GT(r, 0);
    EXPECT_LT(r, 1e-3 * 0.35);
  }
}

TEST_F(Contour, LabelsSitInGapsOfTheirOwnLengthUprightAlongTheLine) {
  CaptureDriver& d = picture();
  labels(true);
  const int n = 41;
  const std::vector<float> z = heights(n, n, -1, 1, -1, 1, [](double x, double y) { return x * x + y * y; });
  std::vector<int> iw = work(4000);
  ASSERT_EQ(PLOCON(z, n, n, 0.5f, 0.5f, 0.1f, 1, iw, 4000), 0);
  const Drawing dr = decode(d);
  const std::vector<Line> pieces = polylines(d);
  ASSERT_GE(dr.texts.size(), 1u);
  float width = 0;
  int rows = 0;
  ASSERT_EQ(DATCXC("0.5", width, rows), 0);
  const float gap = width + 0.02f;  // the text and half a character height at each end
  // Where one piece of the line ends and the next one begins elsewhere.
  std::vector<float> gaps;
  // Written as k + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // list. Pieces that join end to end, within 1e-6, are one continued line and not a label gap.
  for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
    const auto& end = pieces[k].back();
    const auto& start = pieces[k + 1].front();
    const float g = std::hypot(start[0] - end[0], start[1] - end[1]);
    if (g > 1e-6f) gaps.push_back(g);
    EXPECT_NEAR(std::hypot(dataOf(start[0]), dataOf(start[1])), std::sqrt(0.5), 0.025);
  }
  // The loop below indexes both lists with k, so their sizes must agree first. With at least one
  // text there is also at least one gap, hence two pieces, and front() and back() further down are
  // valid.
  ASSERT_EQ(gaps.size(), dr.texts.size());
  for (std::size_t k = 0; k < dr.texts.size(); ++k) {
    EXPECT_EQ(dr.texts[k].text, "0.5");
    // The cosine is negative for text turned past the vertical; the small allowance admits text
    // running exactly up or down the page.
    EXPECT_GE(std::cos(dr.texts[k].angle()), -1e-6) << "never upside down";
    EXPECT_NEAR(gaps[k], gap, 1e-4);
  }
  EXPECT_EQ(pieces.front().front(), pieces.back().back()) << "the closed line ends where it began";
}

TEST_F(Contour, LineTypeZeroDrawsOnlyTheLabels) {
  CaptureDriver& d = picture();
  labels(true);
  const std::vector<float> z = heights(41, 41, -1, 1, -1, 1, [](double x, double y) { return x * x + y * y; });
  std::vector<int> iw = work(4000);
  ASSERT_EQ(PLOCON(z, 41, 41, 0.5f, 0.5f, 0.1f, 0, iw, 4000), 0);
  const Drawing dr = decode(d);
  EXPECT_TRUE(dr.segs.empty());
  EXPECT_FALSE(dr.texts.empty());
}

// One call of PLOCON with the status it must return. A status of 0 belongs here too: a correct
// call may simply find no line to draw.
struct Nothing {
  const char* name;
  int nx, ny;
  float zlow, zhigh, zstep;
  int lwork;
  int status;
};

class ContourNothing : public PlotTest, public ::testing::WithParamInterface<Nothing> {};

TEST_P(ContourNothing, DrawsNothingWithItsStatus) {
  CaptureDriver& d = picture();
  const Nothing c = GetParam();
  // The matrix has at least two nodes each way even where the case passes fewer to PLOCON, so only
  // the count in the call is at fault.
  const std::vector<float> z = heights(std::max(c.nx, 2), std::max(c.ny, 2), 0, 1, 0, 1,
                                       [](double x, double y) { return x + y; });
  std::vector<int> iw = work(std::max(c.lwork, 1));
  EXPECT_EQ(PLOCON(z, c.nx, c.ny, c.zlow, c.zhigh, c.zstep, 1, iw, c.lwork), c.status) << c.name;
  EXPECT_TRUE(decode(d).segs.empty()) << c.name;
}

// NaN compares false with everything, so a test for a step of zero or less would let it through.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
// The heights x + y run from 0 to 2, so levels from 3 up are valid but meet nothing. By the sum in
// the last test of this group, a 10 by 10 matrix takes 7 + 49 = 56 words before any point is
// stored, more than the 50 given in "no room".
INSTANTIATE_TEST_SUITE_P(
    Calls, ContourNothing,
    ::testing::Values(Nothing{"step 0", 10, 10, 0, 2, 0, 500, 152}, Nothing{"step negative", 10, 10, 0, 2, -0.5f, 500, 152},
                      Nothing{"step NaN", 10, 10, 0, 2, kNaN, 500, 152}, Nothing{"falling", 10, 10, 2, 0, 0.5f, 500, 152},
                      Nothing{"1000 levels", 10, 10, 0, 2, 0.001f, 500, 152},
                      Nothing{"one row", 10, 1, 0, 2, 0.5f, 500, 732},
                      Nothing{"no room", 10, 10, 0, 2, 0.5f, 50, 712},
                      Nothing{"above all", 10, 10, 3, 5, 0.5f, 500, 0}));

TEST_F(Contour, FlatMatrixDrawsNothing) {
  CaptureDriver& d = picture();
  const std::vector<float> z(100, 2.0f);
  std::vector<int> iw = work(500);
  // The levels include 2 exactly, the height of every node. All nodes then count as above it, so
  // no edge has ends on different sides.
  EXPECT_EQ(PLOCON(z, 10, 10, 0, 4, 0.5f, 1, iw, 500), 0);
  EXPECT_TRUE(decode(d).segs.empty());
  EXPECT_TRUE(decode(d).texts.empty());
}

TEST_F(Contour, LineLongerThanTheBuffersRefusesThePicture) {
  picture();
  labels(false);
  const std::vector<float> z = heights(41, 41, -1, 1, -1, 1, [](double x, double y) { return x * x + y * y; });
  // Room for 30 points a line; the circle has more.
  const int words = (41 * 41 + 15) / 16 + 7 * 7 + 3 * 30;
  // This is 106 + 49 + 90 = 245 words: enough to start, unlike the 712 case, but the circle of
  // radius 0.707 spans some 14 cells each way from the centre and crosses far more than 30 edges.
  std::vector<int> iw = work(words);
  EXPECT_EQ(PLOCON(z, 41, 41, 0.5f, 0.5f, 0.1f, 1, iw, words), 714);
  EXPECT_EQ(reportLines().front(), reportOf(71, 4, 0, 0, 0, 0).front());
}

}  // namespace
}  // namespace wr::test
