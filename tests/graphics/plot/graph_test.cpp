// tests/graphics/plot/graph_test.cpp: one whole graph on the capturing
// device, as the drawing library draws it: axes with ticks, labels, a grid
// and titles, a curve with a gap, markers, hatched bars, legend entries
// and a pie with labels inside and beside; its picture code checked where
// it matters.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "plot_fixture.h"

namespace wr::test {
namespace {

using Graph = PlotTest;

constexpr float kU = 1.0e30f, kH = 0.02f, kW = 0.01f;

float px(float v) { return 0.1f + 0.025f * v; }   // x 0 to 20 on 0.1 to 0.6
float py(float v) { return 0.15f + 0.07f * v; }   // y 0 to 10 on 0.15 to 0.85
float centreOf(const Txt& t) { return t.x + t.jx * (static_cast<float>(t.text.size()) - 0.3f) * kW; }

const Txt* findText(const Drawing& d, const std::string& text) {
  for (const Txt& t : d.texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

TEST_F(Graph, WholeGraphReachesTheDeviceAsDrawn) {
  CaptureDriver& d = picture();
  // Axes.
  const float periods[2] = {0, 20};
  ASSERT_EQ(DEFPAG(0.1f, 0.6f, 1), 0);
  ASSERT_EQ(DEFAXA(periods, 2, 1), 0);  // nice: 0 to 20 by 5
  ASSERT_EQ(DEFAX(0, 10, 2, 2), 0);
  ASSERT_EQ(AXIS(1, 1), 0);
  ASSERT_EQ(AXALAB(), 0);
  ASSERT_EQ(AXTIT("Period [s]"), 0);
  ASSERT_EQ(AXGRD(1, 3), 0);
  ASSERT_EQ(AXIS(1, 2), 0);
  ASSERT_EQ(AXALAB(), 0);
  ASSERT_EQ(AXTIT("RAO"), 0);
  ASSERT_EQ(AXIS(1, -1), 0);
  ASSERT_EQ(AXIS(1, -2), 0);
  // A curve with a gap, its markers, bars.
  const float x[6] = {2, 4, 6, 8, 10, 12}, y[6] = {1, 3, kU, 6, 8, 9};
  ASSERT_EQ(PLOTAB(x, y, 6, 1), 0);
  ASSERT_EQ(PLOMAR(x, y, 6, 7), 0);
  const float bp[3] = {14, 16, 18}, bq[3] = {0, 0, 0}, br[3] = {4, 7, 5};
  ASSERT_EQ(HACBAR(bp, bq, br, 3, 1.5f, 45, 1), 0);
  // Legends from the upper left corner of the plot.
  ASSERT_EQ(LINE(0.12f, 0.8f, 0), 0);
  ASSERT_EQ(TABLEG(1, 7, literalText("Measured")), 0);
  ASSERT_EQ(BARLEG(0, 45, literalText("Counted")), 0);
  // A pie: percentages forced to add up to 100.
  const int on[1] = {1};
  ASSERT_EQ(PIESET("SUM", on, {}), 0);
  ASSERT_EQ(DEFPIE(0.8f, 0.5f, 0.12f), 0);
  const float shares[4] = {5, 3, 1, 0.3f};
  ASSERT_EQ(PIEDEF(shares, 4), 0);
  ASSERT_EQ(FILSEG(1, "N", 1), 0);
  ASSERT_EQ(HACSEG(2, "E", 30), 0);
  ASSERT_EQ(HACSEG(3, "S", 60), 0);
  ASSERT_EQ(HACSEG(4, "W", 90), 0);
  ASSERT_EQ(ENDPIC(), 0);
  EXPECT_TRUE(reportLines().empty());

  const std::vector<int> words = d.commandWords();
  EXPECT_EQ(words.back(), 10);  // the end of the picture
  const Drawing dr = decode(d);

  // Axis lines on all four sides.
  const auto hasSeg = [&](float x1, float y1, float x2, float y2) {
    return std::any_of(dr.segs.begin(), dr.segs.end(), [&](const Seg& s) {
      return std::fabs(s.x1 - x1) < 1e-5f && std::fabs(s.y1 - y1) < 1e-5f && std::fabs(s.x2 - x2) < 1e-5f &&
             std::fabs(s.y2 - y2) < 1e-5f;
    });
  };
  EXPECT_TRUE(hasSeg(0.1f, 0.15f, 0.6f, 0.15f));
  EXPECT_TRUE(hasSeg(0.1f, 0.15f, 0.1f, 0.85f));
  EXPECT_TRUE(hasSeg(0.1f, 0.85f, 0.6f, 0.85f));
  EXPECT_TRUE(hasSeg(0.6f, 0.15f, 0.6f, 0.85f));
  // Ticks of the bottom axis point down by half a character height.
  for (int v = 0; v <= 20; v += 5) EXPECT_TRUE(hasSeg(px(v), 0.15f, px(v), 0.15f - kH / 2)) << v;

  // Labels centred on their ticks, and the titles.
  for (int v = 0; v <= 20; v += 5) {
    const Txt* t = findText(dr, std::to_string(v));
    ASSERT_NE(t, nullptr) << v;
    EXPECT_NEAR(centreOf(*t), px(v), 1e-5) << v;
    EXPECT_LT(t->y, 0.15f);
  }
  for (int v = 0; v <= 10; v += 2) {
    int found = 0;
    for (const Txt& t : dr.texts) {
      if (t.text == std::to_string(v) && t.x < 0.1f && std::fabs(t.angle() - 1.5707964f) < 1e-4f) ++found;
    }
    EXPECT_EQ(found, 1) << v;  // along the y axis, left of it
  }
  ASSERT_NE(findText(dr, "Period [s]"), nullptr);
  const Txt* rao = findText(dr, "RAO");
  ASSERT_NE(rao, nullptr);
  EXPECT_NEAR(rao->angle(), 1.5707964f, 1e-4);

  // The grid: a dashed line across the plot at every tick of x.
  int grid = 0;
  for (const Seg& s : dr.segs) {
    if (s.lineType == 3 && s.x1 == s.x2 && std::fabs(s.y1 - 0.85f) < 1e-6f && std::fabs(s.y2 - 0.15f) < 1e-6f) ++grid;
  }
  EXPECT_EQ(grid, 5);

  // The curve: 2 to 4, then from 8 on; nothing across the gap.
  EXPECT_TRUE(hasSeg(px(2), py(1), px(4), py(3)));
  EXPECT_TRUE(hasSeg(px(8), py(6), px(10), py(8)));
  EXPECT_TRUE(hasSeg(px(10), py(8), px(12), py(9)));
  for (const Seg& s : dr.segs) {
    EXPECT_FALSE(std::fabs(s.x1 - px(4)) < 1e-5f && std::fabs(s.x2 - px(8)) < 1e-5f);
    EXPECT_FALSE(std::fabs(s.x1 - px(4)) < 1e-5f && std::fabs(s.x2 - px(6)) < 1e-5f);
  }
  // Markers: a 16-gon of 1.5 mm radius (to 1 per cent) around each
  // defined point, none at the undefined one.
  const auto rim = [&](float cx, float cy) {
    int n = 0;
    for (const Seg& s : dr.segs) {
      if (std::fabs(std::hypot(s.x2 - cx, s.y2 - cy) / (1.5f * kMm) - 1) < 0.011f) ++n;
    }
    return n;
  };
  for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(rim(px(x[i]), py(y[i])), 16) << i;
  EXPECT_EQ(rim(px(6), py(5)), 0);
  // Bars: outlined, and hatched at 45 degrees inside their boxes.
  for (int b = 0; b < 3; ++b) {
    const float x0 = px(bp[b] - 0.75f), x1 = px(bp[b] + 0.75f), top = py(br[b]);
    EXPECT_TRUE(hasSeg(x1, py(0), x0, py(0))) << b;
    EXPECT_TRUE(hasSeg(x0, top, x1, top)) << b;
    int hatch = 0;
    for (const Seg& s : dr.segs) {
      const bool inside = std::min(s.x1, s.x2) >= x0 - 1e-5f && std::max(s.x1, s.x2) <= x1 + 1e-5f &&
                          std::min(s.y1, s.y2) >= py(0) - 1e-5f && std::max(s.y1, s.y2) <= top + 1e-5f;
      if (inside && std::fabs(std::fabs(s.x2 - s.x1) - std::fabs(s.y2 - s.y1)) < 1e-5f && s.x1 != s.x2) ++hatch;
    }
    EXPECT_GT(hatch, 5) << b;
  }
  // Legends one below the other, texts after their samples.
  const Txt* measured = findText(dr, "Measured");
  const Txt* counted = findText(dr, "Counted");
  ASSERT_NE(measured, nullptr);
  ASSERT_NE(counted, nullptr);
  EXPECT_NEAR(measured->x, 0.12f + 4 * kW, 1e-6);
  EXPECT_NEAR(measured->y, 0.8f, 1e-6);
  EXPECT_NEAR(counted->x, 0.12f + 4 * kW, 1e-6);
  EXPECT_NEAR(counted->y, 0.8f - 1.5f * kH, 1e-6);

  // The pie: shares 53.8, 32.3, 10.7 and 3.2 per cent (100 in all), the
  // large segments labelled inside, the smallest beside with its arrow.
  const Txt* north = findText(dr, "N53.8%");
  const Txt* east = findText(dr, "E32.3%");
  const Txt* south = findText(dr, "S10.7%");
  const Txt* west = findText(dr, "W3.2%");
  ASSERT_NE(north, nullptr);
  ASSERT_NE(east, nullptr);
  ASSERT_NE(south, nullptr);
  ASSERT_NE(west, nullptr);
  EXPECT_LT(std::hypot(north->x - 0.8f, north->y - 0.5f), 0.12f);
  EXPECT_LT(std::hypot(east->x - 0.8f, east->y - 0.5f), 0.12f);
  EXPECT_GT(std::hypot(west->x - 0.8f, west->y - 0.5f), 0.12f);
  ASSERT_EQ(dr.polys.size(), 2u);  // segment 1 and its label box
  EXPECT_EQ(dr.polys[0].fill, 1);
  // The arrow of the smallest segment ends just outside the circle on its
  // bisector (at 360 - 0.3 / 9.3 x 180 degrees).
  const float am = 6.2831855f - 3.1415927f * 0.3f / 9.3f;
  const float tipR = 0.12f + kH / 8;
  EXPECT_TRUE(std::any_of(dr.segs.begin(), dr.segs.end(), [&](const Seg& s) {
    return std::fabs(s.x2 - (0.8f + tipR * std::cos(am))) < 1e-4f && std::fabs(s.y2 - (0.5f + tipR * std::sin(am))) < 1e-4f;
  }));
}

}  // namespace
}  // namespace wr::test
