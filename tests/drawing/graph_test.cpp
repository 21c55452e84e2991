// tests/drawing/graph_test.cpp: drawing a graph: the default markers and
// line types, points with few markers, histogram bars from their
// neighbours, the axis ranges of degenerate and fixed limits, refused
// curves, the legend's place, the characters made smaller until the page
// fits, and the cells of a page of pies.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "graphics/plot/m3stat.h"
#include "graphics/plot/pstate.h"

namespace wr::test {
namespace {

class Graph : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    initWithGraph();
    begin();
  }
  // A curve of the values, added to the graph with its type.
  static int curve(const std::vector<float>& x, const std::vector<float>& y, std::string_view legend = "",
                   std::string_view type = "Points") {
    int xid = 0, yid = 0, id = 0, st = 99;
    DWACUR(static_cast<int>(x.size()), x, y, legend, type, xid, yid, id, st);
    EXPECT_EQ(st, 0);
    return id;
  }
  // A curve of x and y of their own lengths.
  static int uneven(const std::vector<float>& x, const std::vector<float>& y) {
    int xid = 0, yid = 0, id = 0, st = 0;
    DWSVEC(xid, static_cast<int>(x.size()), x, st);
    DWSVEC(yid, static_cast<int>(y.size()), y, st);
    DWNCUR(xid, yid, -1, -1, "uneven", id, st);
    DWOCUR("ADD", id, "Points", st);
    return id;
  }
  static void put(std::string_view object, int id, std::string type) {
    DWOTYP("PUT", object, id, FText(type));
  }
  // A histogram of the values with solid bars.
  static int solidBars(const std::vector<float>& x, const std::vector<float>& y) {
    const int id = curve(x, y, "", "Histogram");
    put("CURVE-FILL", id, "SOLID");
    return id;
  }
  // The range of the curve's values on the axis ("X", "Y") is lo to hi.
  static void expectRange(std::string_view axis, int id, float lo, float hi) {
    float low = 0, high = 0;
    int st = 99;
    DWWRNG(axis, id, low, high, st);
    EXPECT_EQ(st, 0) << axis;
    EXPECT_FLOAT_EQ(low, lo) << axis;
    EXPECT_FLOAT_EQ(high, hi) << axis;
  }
  // The display reset and begun again, with nothing recorded.
  void restart() {
    int st = 0;
    DWEDIS(st);
    DWIDIS("GRAPH", "G", st);
    DWBDIS("GRAPH", "G", st);
    ps_->clear();
    shownMessages().clear();
  }
  static int draw() {
    int st = 99;
    DWDGRA(st);
    return st;
  }
  static dw::GraphOptions& graph() { return *dw::selectedGraph(); }

  // Whether a marker is drawn about the page point: a stroke with both ends
  // within r of it (the strokes of the curve between points are longer).
  static bool markedAt(const Drawing& d, std::array<float, 2> p, float r) {
    const auto near = [&](float x, float y) { return std::hypot(x - p[0], y - p[1]) <= r; };
    return std::any_of(d.segs.begin(), d.segs.end(),
                       [&](const Seg& s) { return near(s.x1, s.y1) && near(s.x2, s.y2); });
  }
  // The page place of a data point.
  static std::array<float, 2> page(float x, float y) {
    std::array<float, 2> p{};
    (void)PLOPAG(x, y, p[0], p[1]);
    return p;
  }
};

TEST_F(Graph, DefaultMarkersAndLineTypesGoRoundInTurn) {
  struct Row {
    int n, marker, monochrome;
  };
  for (const Row r : {Row{1, 1, 1}, Row{2, 3, 4}, Row{3, 5, 3}, Row{4, 2, 5}, Row{5, 4, 1}, Row{7, 7, 3},
                      Row{8, 1, 5}}) {
    dw::dwState().colourInUse = false;
    EXPECT_EQ(DWWDMK(r.n), r.marker) << r.n;
    EXPECT_EQ(DWWDLT(r.n), r.monochrome) << r.n;
    dw::dwState().colourInUse = true;
    EXPECT_EQ(DWWDLT(r.n), 1) << r.n;
  }
}

TEST_F(Graph, PointsOfMoreThanTwentyValuesWithALineGetFiveMarkers) {
  std::vector<float> x(21), y(21);
  for (int i = 0; i < 21; ++i) {
    x[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    y[static_cast<std::size_t>(i)] = static_cast<float>((i + 1) * (i + 1));
  }
  curve(x, y);
  ASSERT_EQ(draw(), 0);
  // Markers (2 mm) at points 2, 6, 10, 14 and 18 only.
  const float r = 2 * kMm;
  const Drawing d = decode(*ps_);
  for (int i = 1; i <= 21; ++i) {
    const bool marked = i == 2 || i == 6 || i == 10 || i == 14 || i == 18;
    EXPECT_EQ(markedAt(d, page(static_cast<float>(i), static_cast<float>(i * i)), r), marked) << i;
  }
  // A curve of twenty values gets a marker at every point.
  restart();
  x.resize(20);
  y.resize(20);
  curve(x, y);
  ASSERT_EQ(draw(), 0);
  const Drawing all = decode(*ps_);
  for (int i = 1; i <= 20; ++i)
    EXPECT_TRUE(markedAt(all, page(static_cast<float>(i), static_cast<float>(i * i)), r)) << i;
}

TEST_F(Graph, HistogramBarsTakeTheirWidthsFromTheirNeighbours) {
  const int id = solidBars({1, 2, 4}, {3, 5, 2});
  expectRange("X", id, 0.5f, 5.0f);
  // Bars start at 0 whatever their values.
  expectRange("Y", id, 0.0f, 5.0f);
  ASSERT_EQ(draw(), 0);
  const Drawing d = decode(*ps_);
  // The filled bars: centres 1, 2.25, 4 and widths 1, 1.5, 2 in data units.
  std::vector<std::array<float, 3>> bars;  // left, right, top
  for (const Poly& p : d.polys) {
    if (p.x.size() < 4) continue;
    const float l = *std::min_element(p.x.begin(), p.x.end()), r = *std::max_element(p.x.begin(), p.x.end());
    const float t = *std::max_element(p.y.begin(), p.y.end());
    float dl = 0, dr = 0, dt = 0, dummy = 0;
    (void)PAGPLO(l, t, dl, dt);
    (void)PAGPLO(r, t, dr, dummy);
    bars.push_back({dl, dr, dt});
  }
  ASSERT_EQ(bars.size(), 3u);
  const std::array<std::array<float, 3>, 3> expected{{{0.5f, 1.5f, 3}, {1.5f, 3.0f, 5}, {3.0f, 5.0f, 2}}};
  for (std::size_t k = 0; k < 3; ++k)
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(bars[k][c], expected[k][c], 1e-3) << k << " " << c;
}

TEST_F(Graph, OneBarWithoutWidthsHasTheSameDefaultWidthInRangeAndDrawing) {
  const int id = solidBars({3}, {2});
  expectRange("X", id, 2.5f, 3.5f);
  ASSERT_EQ(draw(), 0);
  const Drawing d = decode(*ps_);
  ASSERT_FALSE(d.polys.empty());
  const Poly& bar = d.polys.back();
  float l = 0, r = 0, y = 0;
  (void)PAGPLO(*std::min_element(bar.x.begin(), bar.x.end()), bar.y[0], l, y);
  (void)PAGPLO(*std::max_element(bar.x.begin(), bar.x.end()), bar.y[0], r, y);
  EXPECT_NEAR(l, 2.5f, 1e-3);
  EXPECT_NEAR(r, 3.5f, 1e-3);
}

TEST_F(Graph, AxisRangesOfIdenticalValuesAndOfFixedLimits) {
  struct Row {
    const char* name;
    std::vector<float> y;
    bool fixed, log;
    float min, max, step;  // fixed limits
    int status;
    float lo, hi, expectedStep;
    const char* said;
  };
  const std::vector<Row> rows{
      {"all 5", {5, 5}, false, false, 0, 0, 0, 0, 2.5f, 7.5f, 0.5f, "The Y values are all identical."},
      {"all -2", {-2, -2}, false, false, 0, 0, 0, 0, -3.0f, -1.5f, 0.15f, "Using axis limits: -3.0 -1.5"},
      {"all 0", {0, 0}, false, false, 0, 0, 0, 0, -1.0f, 1.0f, 0.2f, "values are all identical."},
      {"fixed equal", {1, 2}, true, false, 3, 3, 0.5f, 0, 1.5f, 4.5f, 0.3f, "values are all identical."},
      {"fixed step 0", {1, 2}, true, false, 0, 10, 0, 0, 0.0f, 10.0f, 1.0f, "positive. A default value has been used."},
      {"fixed log", {1, 2}, true, true, 0, 100, 1, 1, 0, 0, 0, "both positive. Please change the limits or"},
      {"free log", {1, 1000}, false, true, 0, 0, 0, 0, 0.0f, 3.0f, 1.0f, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    restart();
    int st = 0;
    curve(std::vector<float>(r.y.size(), 1.0f), r.y);
    int fixed = r.fixed ? 1 : 0;
    float mn = r.min, mx = r.max, step = r.step;
    DWOALM("PUT", "Y", fixed, mn, mx, step);
    std::string spacing = r.log ? "LOG" : "LINEAR";
    DWOASP("PUT", "Y", FText(spacing));
    std::array<float, 2> range{};
    float got = 0;
    DWWAXE("Y", range, got, st);
    EXPECT_EQ(st, r.status);
    if (r.status == 0) {
      EXPECT_NEAR(range[0], r.lo, 1e-5);
      EXPECT_NEAR(range[1], r.hi, 1e-5);
      EXPECT_NEAR(got, r.expectedStep, 1e-5);
      EXPECT_GT(got, 0);
    }
    if (*r.said) {
      EXPECT_TRUE(shown(r.said)) << allLines().size();
    }
  }
}

TEST_F(Graph, UnevenVectorsAreRefusedAndNothingIsDrawn) {
  uneven(std::vector<float>(10, 1.0f), std::vector<float>(9, 1.0f));
  EXPECT_EQ(draw(), 1);
  EXPECT_TRUE(shown("The length of the X and Y vector is not the same"));
  EXPECT_TRUE(shown("Graph number 1"));
  EXPECT_TRUE(shown("with legend: uneven"));
  EXPECT_TRUE(shown("will not be drawn."));
  EXPECT_TRUE(shown("There is no graph with legal data."));
  EXPECT_FALSE(graph().slots[1].drawable);
  EXPECT_TRUE(decode(*ps_).segs.empty());
}

TEST_F(Graph, ALogAxisRefusesACurveThatReachesZeroAndDrawsTheOthers) {
  curve({1, 2}, {0, 10}, "zero");
  curve({1, 2}, {1, 100}, "positive");
  std::string spacing = "LOG";
  DWOASP("PUT", "Y", FText(spacing));
  EXPECT_EQ(draw(), 0);
  EXPECT_TRUE(shown("One or more values on the Y axis is 0 or"));
  EXPECT_TRUE(shown("with legend: zero"));
  EXPECT_FALSE(graph().slots[1].drawable);
  EXPECT_TRUE(graph().slots[2].drawable);
}

TEST_F(Graph, EightLegendLinesGoToTheRightSevenBelow) {
  for (const int lines : {7, 8}) {
    SCOPED_TRACE(lines);
    restart();
    // A legend title and seven curves make eight lines.
    std::string title = padded(lines == 8 ? "Title" : "", 60);
    DWOLTI("PUT", FText(title));
    for (int k = 0; k < 7; ++k) curve({0, 1}, {0, static_cast<float>(k)}, "curve " + std::to_string(k));
    ASSERT_EQ(draw(), 0);
    const float w = dw::dwState().charWidth;
    if (lines == 8) {
      EXPECT_GT(graph().legendX, 0.5f);
    } else {
      EXPECT_NEAR(graph().legendX, dw::selectedDisplay()->current[0] + 3 * w, 1e-5);
    }
  }
}

TEST_F(Graph, ATooSmallViewportShrinksTheCharactersTenTimesThenGivesUp) {
  int st = 0;
  DWEDIS(st);
  const std::array<float, 4> thin{0, 1, 0, 0.005f};
  DWSVPT("GRAPH", "G", thin, st);
  ASSERT_EQ(st, 0);
  DWBDIS("GRAPH", "G", st);
  curve({0, 1}, {0, 1}, "line");
  shownMessages().clear();
  EXPECT_EQ(draw(), 1);
  ASSERT_EQ(shownMessages().size(), 2u);
  EXPECT_EQ(shownMessages()[0].lines, (std::vector<std::string>{"Viewport is too small -", "adjusting character size."}));
  EXPECT_EQ(shownMessages()[1].lines,
            (std::vector<std::string>{"Viewport is too small -", "adjustment of character size failed."}));
  EXPECT_FLOAT_EQ(dw::selectedDisplay()->charFactor, 1.0f);
}

TEST_F(Graph, PiesLieInCellsAndAnIncompleteLastRowIsCentred) {
  // Five pies: three above, two below shifted by half a cell; each radius
  // 0.55 min(cell) / 2.
  std::vector<int> ids;
  for (int k = 0; k < 5; ++k) ids.push_back(curve({1, 2, 3}, {0, 0, 0}, "", "Pie2D"));
  const float xl = 0.1f, xr = 0.9f, yt = 0.8f, yb = 0.2f;
  const float cw = (xr - xl) / 3, ch = (yt - yb) / 2, r = 0.55f * std::min(cw, ch) / 2;
  for (int k = 0; k < 5; ++k) {
    int st = 99;
    DWWPIE(ids[static_cast<std::size_t>(k)], xl, xr, yt, yb, st);
    ASSERT_EQ(st, 0) << k;
    const PieDat& p = pstate().pie;
    const int column = k % 3, row = k / 3;
    const float left = xl + static_cast<float>(column) * cw + (k > 2 ? cw / 2 : 0);
    const float top = yt - static_cast<float>(row) * ch;
    EXPECT_NEAR(p.xc, left + cw / 2, 1e-5) << k;
    EXPECT_NEAR(p.yc, top + (r * (1 - 0.55f) - ch) / 2, 1e-5) << k;
    EXPECT_NEAR(p.radius, r, 1e-5) << k;
    EXPECT_EQ(p.n, 3);
  }
}

TEST_F(Graph, ThirteenPiesAreFourByFourTheLastShiftedOneAndAHalfCells) {
  std::vector<int> ids;
  for (int k = 0; k < 13; ++k) ids.push_back(curve({1, 1}, {0, 0}, "", "Pie2D"));
  int st = 99;
  DWWPIE(ids.back(), 0, 1, 1, 0, st);
  ASSERT_EQ(st, 0);
  // Cell 12: column 0, row 3, shifted by 1.5 cells of 0.25.
  EXPECT_NEAR(pstate().pie.xc, 1.5f * 0.25f + 0.125f, 1e-5);
  EXPECT_NEAR(pstate().pie.radius, 0.45f * 0.25f / 2, 1e-5);
}

TEST_F(Graph, PieSegmentsLabelsAndRefusals) {
  // 35 values: the first 30 drawn, after the message.
  const int many = curve(std::vector<float>(35, 1.0f), std::vector<float>(35, 0.0f), "many", "Pie2D");
  int st = 99;
  DWWPIE(many, 0, 1, 1, 0, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(pstate().pie.n, 30);
  EXPECT_TRUE(shown("Only the first 30 segments will be drawn"));
  EXPECT_TRUE(shown("for pie: many"));
  // Four values and three labels: refused.
  int xid = 0, lid = 0, id = 0;
  const std::vector<float> four{1, 2, 3, 4};
  const std::vector<std::string> three{"a", "b", "c"};
  DWSVEC(xid, 4, four, st);
  DWSVCC(lid, 3, 10, three, st);
  DWNCUR(xid, -1, -1, lid, "labelled", id, st);
  DWOCUR("ADD", id, "Pie2D", st);
  DWWPIE(id, 0, 1, 1, 0, st);
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(shown("Number of pie segment labels does not match number of values"));
  EXPECT_TRUE(shown("Pie number 2"));
  EXPECT_FALSE(graph().slots[2].drawable);
  // No values at all: refused as well; a curve that is no pie: status 2.
  const int points = curve({1, 2}, {1, 2});
  DWWPIE(points, 0, 1, 1, 0, st);
  EXPECT_EQ(st, 2);
}

// A curve of X, Y and Z vectors of their own lengths, added as the type.
int surface(const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& z,
            std::string_view type) {
  int xid = 0, yid = 0, zid = 0, id = 0, st = 0;
  DWSVEC(xid, static_cast<int>(x.size()), x, st);
  DWSVEC(yid, static_cast<int>(y.size()), y, st);
  DWSVEC(zid, static_cast<int>(z.size()), z, st);
  DWNCUR(xid, yid, zid, -1, " ", id, st);
  DWOCUR("ADD", id, type, st);
  return id;
}

TEST_F(Graph, ASurfaceOfAGridDoublesItAndScatteredPointsMakeASquare) {
  // Z over 5 x 4 grid values: a matrix of 10 by 8.
  std::vector<float> z;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 5; ++i) z.push_back(static_cast<float>(i * j));
  surface({1, 2, 3, 4, 5}, {1, 2, 3, 4}, z, "Surface");
  ASSERT_EQ(draw(), 0);
  EXPECT_EQ(m3stat().nx, 10);
  EXPECT_EQ(m3stat().ny, 8);
  EXPECT_FALSE(decode(*ps_).segs.empty());
  // Nine scattered points: 2 x 3 = 6 by 6.
  restart();
  surface({1, 2, 3, 1, 2, 3, 1, 2, 3}, {1, 1, 1, 2, 2, 2, 3, 3, 3}, {1, 2, 3, 2, 3, 4, 3, 4, 6}, "Surface");
  ASSERT_EQ(draw(), 0);
  EXPECT_EQ(m3stat().nx, 6);
  EXPECT_EQ(m3stat().ny, 6);
}

TEST_F(Graph, ZValuesThatFitNeitherAGridNorThePointsAreRefused) {
  surface({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7}, "Contour");
  float lo = 0, hi = 1, step = 0.5f;
  DWOCON("PUT", lo, hi, step);
  EXPECT_EQ(draw(), 0);
  EXPECT_TRUE(shown("The number of points specified on the X Y and"));
  EXPECT_TRUE(shown("Z axis do not match each other."));
  EXPECT_TRUE(shown("Curve number 1"));
  EXPECT_FALSE(graph().slots[1].drawable);
}

TEST_F(Graph, AMatrixThePlottingLayerCannotFillIsRefusedNotDrawnAsZeros) {
  // X values of a grid that do not rise, and scattered points of one X.
  const struct {
    std::vector<float> x, y, z;
  } cases[] = {{{1, 2, 2}, {1, 2}, {1, 2, 3, 4, 5, 6}}, {{1, 1, 1}, {1, 2, 3}, {1, 2, 3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x.size() * c.y.size() == c.z.size() ? "grid" : "scattered");
    restart();
    m3stat().nx = m3stat().ny = 0;
    surface(c.x, c.y, c.z, "Surface");
    // The plotting layer's refusal abandoned the picture: the graph says so.
    EXPECT_EQ(draw(), 1);
    EXPECT_TRUE(shown("The graph could not be drawn."));
    EXPECT_TRUE(shown("Curve number 1"));
    EXPECT_TRUE(shown("will not be drawn."));
    EXPECT_FALSE(graph().slots[1].drawable);
    EXPECT_EQ(m3stat().nx, 0);  // no surface drawn
  }
}

}  // namespace
}  // namespace wr::test
