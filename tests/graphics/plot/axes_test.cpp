// tests/graphics/plot/axes_test.cpp: axis definitions and their refusals,
// axis lines and ticks on both sides, label rows, end-label modes, crowded
// labels, grids and titles, rectangles.
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "plot_fixture.h"

namespace wr::test {
namespace {

constexpr float kH = 0.02f, kW = 0.01f;

// The width of a hardware text of n characters.
float textWidth(std::size_t n) { return (static_cast<float>(n) - 0.3f) * kW; }

class Axes : public PlotTest {
 protected:
  // x 0 to 10 by 2 and y 0 to 5 by 1 on the page 0.15 to 0.85.
  CaptureDriver& axes() { return PlotTest::axes(0, 10, 2, 0, 5, 1); }
};

void expectSeg(const Seg& s, float x1, float y1, float x2, float y2) {
  EXPECT_NEAR(s.x1, x1, 1e-5);
  EXPECT_NEAR(s.y1, y1, 1e-5);
  EXPECT_NEAR(s.x2, x2, 1e-5);
  EXPECT_NEAR(s.y2, y2, 1e-5);
}

TEST_F(Axes, AxisLinesAndTicksOnEitherSideOfThePlot) {
  CaptureDriver& d = axes();
  struct Case {
    int axis;
    float x1, y1, x2, y2;  // the axis line
    float dx, dy;          // one tick's direction and length
    int ticks;
  };
  const Case cases[] = {
      {1, 0.15f, 0.15f, 0.85f, 0.15f, 0, -kH / 2, 6},
      {-1, 0.15f, 0.85f, 0.85f, 0.85f, 0, kH / 2, 6},  // the opposite side: ticks point up
      {2, 0.15f, 0.15f, 0.15f, 0.85f, -kH / 2, 0, 6},
      {-2, 0.85f, 0.15f, 0.85f, 0.85f, kH / 2, 0, 6},
  };
  for (const Case& c : cases) {
    d.clear();
    EXPECT_EQ(AXIS(1, c.axis), 0);
    const Drawing dr = decode(d);
    ASSERT_EQ(dr.segs.size(), static_cast<std::size_t>(1 + c.ticks)) << c.axis;
    expectSeg(dr.segs[0], c.x1, c.y1, c.x2, c.y2);
    for (int i = 0; i < c.ticks; ++i) {
      const float f = 0.7f * static_cast<float>(i) / static_cast<float>(c.ticks - 1);
      const float x = c.x1 + (c.x2 - c.x1) * f / 0.7f, y = c.y1 + (c.y2 - c.y1) * f / 0.7f;
      expectSeg(dr.segs[static_cast<std::size_t>(1 + i)], x, y, x + c.dx, y + c.dy);
    }
  }
}

TEST_F(Axes, NextToAPreviousAxisNeedsOneOnThatSide) {
  CaptureDriver& d = axes();
  EXPECT_EQ(AXIS(2, 1), 642);  // reported, then placed at the edge
  const Drawing first = decode(d);
  ASSERT_EQ(first.segs.size(), 7u);
  expectSeg(first.segs[0], 0.15f, 0.15f, 0.85f, 0.15f);
  d.clear();
  EXPECT_EQ(AXIS(2, 1), 0);  // now outside the ticks of the first
  const Drawing second = decode(d);
  ASSERT_EQ(second.segs.size(), 7u);
  expectSeg(second.segs[0], 0.15f, 0.14f, 0.85f, 0.14f);
  EXPECT_EQ(reportLines(), reportOf(64, 2, 9, prno::AXIS, 1, 2));
}

TEST_F(Axes, LabelRowsSitAtTheTicksAndStackOutward) {
  CaptureDriver& d = axes();
  EXPECT_EQ(AXIS(-1, 1), 0);  // selected and placed, not drawn
  EXPECT_TRUE(d.commands().empty());
  EXPECT_EQ(AXLAB(1, 2, 0), 0);
  EXPECT_EQ(AXLAB(1, 2, 0), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    const Txt& t = dr.texts[i];
    const std::string want = std::to_string(2 * (i % 6));
    EXPECT_EQ(t.text, want);
    EXPECT_FLOAT_EQ(t.jx, 0.5f);
    EXPECT_FLOAT_EQ(t.jy, 0.25f);
    // Centred on its tick; the first row 0.01 below the axis, the second
    // 0.025 further out.
    const float centreY = i < 6 ? 0.14f : 0.115f;
    EXPECT_NEAR(t.x + 0.5f * textWidth(want.size()), 0.15f + 0.14f * static_cast<float>(i % 6), 1e-5);
    EXPECT_NEAR(t.y + 0.25f * kH, centreY, 1e-5);
  }
}

TEST_F(Axes, FallingAxisLabelsRunDownFromTheStart) {
  CaptureDriver& d = picture();
  EXPECT_EQ(DEFAX(10, 0, -2, 1), 0);
  EXPECT_EQ(DEFAX(0, 5, 1, 2), 0);
  EXPECT_EQ(AXIS(1, 1), 0);
  d.clear();
  EXPECT_EQ(AXALAB(), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 6u);
  EXPECT_EQ(dr.texts.front().text, "10");
  EXPECT_EQ(dr.texts.back().text, "0");
}

TEST_F(Axes, EndLabelModesLeaveOutOrCentreLabels) {
  CaptureDriver& d = axes();
  EXPECT_EQ(AXIS(1, 1), 0);
  struct Case {
    std::string_view mode;
    std::vector<std::string> texts;
    float shift;  // of the first label, in intervals
  };
  const Case cases[] = {
      {"LAST", {"2", "4", "6", "8", "10"}, 1},
      {"FIRST", {"0", "2", "4", "6", "8"}, 0},
      {"NONE", {"2", "4", "6", "8"}, 1},
      {"CENTRE", {"0", "2", "4", "6", "8"}, 0.5f},
      {"BOTH", {"0", "2", "4", "6", "8", "10"}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AXANOT(c.mode, 1), 0);
    d.clear();
    EXPECT_EQ(AXLAB(1, 2, 0), 0);
    const Drawing dr = decode(d);
    std::vector<std::string> texts;
    for (const Txt& t : dr.texts) texts.push_back(t.text);
    EXPECT_EQ(texts, c.texts) << c.mode;
    ASSERT_FALSE(dr.texts.empty());
    const Txt& first = dr.texts.front();
    EXPECT_NEAR(first.x + 0.5f * textWidth(first.text.size()), 0.15f + 0.14f * c.shift, 1e-5) << c.mode;
  }
  // Two ticks: "NON" leaves nothing.
  EXPECT_EQ(DEFAX(0, 1, 1, 1), 0);
  EXPECT_EQ(AXIS(1, 1), 0);
  EXPECT_EQ(AXANOT("NON", 1), 0);
  d.clear();
  EXPECT_EQ(AXLAB(1, 1, 0), 0);
  EXPECT_TRUE(decode(d).texts.empty());
}

// Decade labels above the greatest real (about 3.4E+38) cannot be written:
// asterisks, and the labels below them as usual.
TEST_F(Axes, DecadeLabelsBeyondTheRealsAreAsterisks) {
  CaptureDriver& d = PlotTest::axes(36, 40, 1, 0, 5, 1);
  EXPECT_EQ(AXIS(1, 1), 0);
  d.clear();
  EXPECT_EQ(AXGLAB(3, 7, 1), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 5u);
  EXPECT_EQ(dr.texts[0].text, "1.0E+36");
  EXPECT_EQ(dr.texts[2].text, "1.0E+38");
  for (const std::size_t i : {3u, 4u}) {
    EXPECT_FALSE(dr.texts[i].text.empty());
    EXPECT_EQ(dr.texts[i].text.find_first_not_of('*'), std::string::npos) << dr.texts[i].text;
  }
}

TEST_F(Axes, CrowdedLabelsAreTurnedAndTheAngleRestored) {
  CaptureDriver& d = picture();
  EXPECT_EQ(DEFPAG(0.15f, 0.25f, 1), 0);
  EXPECT_EQ(DEFAX(0, 5000, 1000, 1), 0);  // labels 0.037 wide, ticks 0.02 apart
  EXPECT_EQ(DEFAX(0, 5, 1, 2), 0);
  EXPECT_EQ(AXIS(1, 1), 0);
  d.clear();
  EXPECT_EQ(AXLAB(1, 4, 0), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 6u);
  for (const Txt& t : dr.texts) EXPECT_NEAR(t.angle(), 0.5340708f, 1e-5);
  std::array<float, 10> r{};
  EXPECT_EQ(DATCHR({}, 0, r, 10), 0);
  EXPECT_EQ(r[7], 0);  // the caller's angle is back
  // Labels that fit stay along the axis.
  EXPECT_EQ(DEFPAG(0.15f, 0.85f, 1), 0);
  EXPECT_EQ(AXIS(1, 1), 0);
  d.clear();
  EXPECT_EQ(AXLAB(1, 4, 0), 0);
  for (const Txt& t : decode(d).texts) EXPECT_NEAR(t.angle(), 0, 1e-6);
}

TEST_F(Axes, DecadeGridHasTheLinesOfOneToNineInEachDecade) {
  CaptureDriver& d = picture();
  const float exponents[2] = {0, 2};
  EXPECT_EQ(DEFAXX(exponents, 2, 1), 0);  // decades 1 to 100: 0.35 page each
  EXPECT_EQ(DEFAX(0, 5, 1, 2), 0);
  EXPECT_EQ(AXIS(-1, 1), 0);
  d.clear();
  EXPECT_EQ(AXGGRD(9, 1), 0);
  const Drawing dr = decode(d);
  std::vector<float> want;
  for (int decade = 0; decade < 2; ++decade) {
    for (int j = 1; j <= 9; ++j) want.push_back(0.15f + 0.35f * (static_cast<float>(decade) + std::log10(static_cast<float>(j))));
  }
  want.push_back(0.85f);  // the axis end, and nothing past it
  ASSERT_EQ(dr.segs.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    const Seg& s = dr.segs[k];
    EXPECT_NEAR(s.x1, want[k], 1e-5) << k;
    EXPECT_NEAR(s.x2, want[k], 1e-5) << k;
    // Across the whole y axis, to and fro.
    EXPECT_NEAR(s.y1, k % 2 == 0 ? 0.85f : 0.15f, 1e-6) << k;
    EXPECT_NEAR(s.y2, k % 2 == 0 ? 0.15f : 0.85f, 1e-6) << k;
  }
  d.clear();
  EXPECT_EQ(AXGRD(1, 0), 0);  // line type 0: nothing
  EXPECT_TRUE(d.commands().empty());
}

TEST_F(Axes, LinearGridsOfLinesAndOfDots) {
  CaptureDriver& d = picture();
  EXPECT_EQ(DEFAX(0, 10, 5, 1), 0);  // 3 ticks, 0.35 apart
  EXPECT_EQ(DEFAX(0, 5, 1, 2), 0);   // 6 ticks, 0.14 apart
  EXPECT_EQ(AXIS(1, 1), 0);
  d.clear();
  EXPECT_EQ(AXGRD(2, 3), 0);
  Drawing dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 5u);  // every half interval from 0 to 0.7
  for (std::size_t k = 0; k < 5; ++k) {
    expectSeg(dr.segs[k], 0.15f + 0.175f * static_cast<float>(k), 0.85f, 0.15f + 0.175f * static_cast<float>(k), 0.15f);
    EXPECT_EQ(dr.segs[k].lineType, 3);
  }
  d.clear();
  EXPECT_EQ(AXGRD(1, 2), 0);
  dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 18u);  // three lines of six dots
  for (std::size_t k = 0; k < 18; ++k) {
    const Seg& s = dr.segs[k];
    EXPECT_EQ(s.x1, s.x2);
    EXPECT_EQ(s.y1, s.y2);
    const std::size_t line = k / 6, j = k % 6;
    EXPECT_NEAR(s.x1, 0.15f + 0.35f * static_cast<float>(line), 1e-5);
    const float y = line % 2 == 0 ? 0.85f - 0.14f * static_cast<float>(j) : 0.15f + 0.14f * static_cast<float>(j);
    EXPECT_NEAR(s.y1, y, 1e-5);
    EXPECT_EQ(s.lineType, 1);
  }
}

TEST_F(Axes, TitlesAlongTheAxisAndRefusedWhenOblique) {
  CaptureDriver& d = axes();
  EXPECT_EQ(AXIS(1, 1), 0);
  d.clear();
  EXPECT_EQ(AXTIT("Period    "), 0);  // x titles start at the axis start
  Drawing dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 1u);
  EXPECT_EQ(dr.texts[0].text, "Period");
  EXPECT_FLOAT_EQ(dr.texts[0].jx, 0);
  EXPECT_NEAR(dr.texts[0].x, 0.15f, 1e-6);
  EXPECT_NEAR(dr.texts[0].y + 0.25f * kH, 0.13f, 1e-6);

  EXPECT_EQ(AXIS(1, 2), 0);
  d.clear();
  EXPECT_EQ(AXTIT("Height"), 0);  // y titles end at the axis end, turned up
  dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 1u);
  EXPECT_NEAR(dr.texts[0].angle(), 1.5707964f, 1e-5);
  EXPECT_FLOAT_EQ(dr.texts[0].jx, 1);
  EXPECT_NEAR(dr.texts[0].x, 0.13f + 0.25f * kH, 1e-5);
  EXPECT_NEAR(dr.texts[0].y, 0.85f - textWidth(6), 1e-5);

  EXPECT_EQ(CROTAD(45), 0);
  d.clear();
  EXPECT_EQ(AXTIT("Height"), 651);
  EXPECT_TRUE(decode(d).texts.empty());
}

TEST_F(Axes, RectangleStartsMidwayAlongItsFirstEdge) {
  CaptureDriver& d = picture();
  EXPECT_EQ(PLOREC(0.2f, 0.6f, 0.1f, 0.3f, 0), 0);
  EXPECT_TRUE(d.commands().empty());
  EXPECT_EQ(PLOREC(0.2f, 0.6f, 0.1f, 0.3f, 1), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 5u);
  expectSeg(dr.segs[0], 0.4f, 0.1f, 0.6f, 0.1f);
  expectSeg(dr.segs[3], 0.2f, 0.3f, 0.2f, 0.1f);
  expectSeg(dr.segs[4], 0.2f, 0.1f, 0.4f, 0.1f);
}

TEST_F(Axes, DefinitionsOfNoLengthOrWrongStepAreRefusedAndKeepTheOld) {
  picture();
  EXPECT_EQ(DEFAX(10, 0, -2, 1), 0);  // a falling axis
  std::optional<int> end = exitCodeOf([] {
    EXPECT_EQ(DEFAX(10, 0, 2, 1), 623);
    EXPECT_EQ(DEFAX(3, 3, 1, 1), 623);
    EXPECT_EQ(DEFPAG(0.5f, 0.5f, 2), 623);
  });
  EXPECT_FALSE(end.has_value());
  const PState& s = pstate();
  EXPECT_EQ(s.dataStart[0], 10);
  EXPECT_EQ(s.step[0], -2);
  EXPECT_FLOAT_EQ(s.pageEnd[1], 0.85f);
  // The picture is abandoned; an axis left undefined fails silently.
  EXPECT_EQ(AXIS(1, 1), 623);
  const std::vector<std::string> lines = reportLines();
  EXPECT_EQ(lines.size(), 21u);  // the three refusals only
}

// Limits beyond the reals, or a range wider than they hold, are refused;
// the axis left undefined then fails silently in every routine that needs
// it (no "no current axis" stop, no second report), and the picture gives
// the refusal at its end.
struct BeyondReals {
  float dmin, dmax, step;
};
class AxesBeyondReals : public Axes, public ::testing::WithParamInterface<BeyondReals> {};

TEST_P(AxesBeyondReals, AreRefusedAndEveryRoutineNeedingTheAxisFailsSilently) {
  const BeyondReals c = GetParam();
  picture();
  std::optional<int> end = exitCodeOf([&] {
    EXPECT_EQ(DEFAX(0, 1, 0.2f, 1), 0);
    EXPECT_EQ(DEFAX(c.dmin, c.dmax, c.step, 2), 623);
    for (int axis : {1, 2}) {
      EXPECT_EQ(AXIS(1, axis), 623);
      EXPECT_EQ(AXALAB(), 623);
      EXPECT_EQ(AXLAB(2, 8, 1), 623);
      EXPECT_EQ(AXXLAB(), 623);
      EXPECT_EQ(AXGRD(1, 2), 623);
      EXPECT_EQ(AXTIT("Title"), 623);
    }
    EXPECT_EQ(ENDPIC(), 623);
  });
  EXPECT_FALSE(end.has_value());
  EXPECT_EQ(reportLines().size(), 7u);  // the one refusal
}

constexpr float kInf = std::numeric_limits<float>::infinity();
INSTANTIATE_TEST_SUITE_P(Limits, AxesBeyondReals,
                         ::testing::Values(BeyondReals{1, kInf, 1e38f}, BeyondReals{-kInf, 1, 1},
                                           BeyondReals{-3.4e38f, 3.4e38f, 1e38f},
                                           BeyondReals{1, 3.4e38f, kInf}));

}  // namespace
}  // namespace wr::test
