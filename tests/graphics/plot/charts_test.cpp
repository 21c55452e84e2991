// tests/graphics/plot/charts_test.cpp: curves with gaps, the marker set,
// bar rows, legend entries, the pie definition with its percentages, pie
// options and hatch repeats.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "plot_fixture.h"

namespace wr::test {
namespace {

constexpr float kU = 1.0e30f;
constexpr float kW = 0.01f, kH = 0.02f;
constexpr double kTwoPi = 6.283185307179586;

class Charts : public PlotTest {
 protected:
  // x and y 0 to 10 on the page 0.15 to 0.85: page = 0.15 + 0.07 value.
  CaptureDriver& axes() { return PlotTest::axes(0, 10, 2, 0, 10, 2); }
};

float page(float v) { return 0.15f + 0.07f * v; }

TEST_F(Charts, UndefinedPointBreaksTheCurve) {
  CaptureDriver& d = axes();
  const float x[5] = {1, 2, 3, 4, 5}, y[5] = {1, 2, kU, 4, 5};
  EXPECT_EQ(PLOTAB(x, y, 5, 1), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 2u);
  EXPECT_NEAR(dr.segs[0].x1, page(1), 1e-6);
  EXPECT_NEAR(dr.segs[0].x2, page(2), 1e-6);
  EXPECT_NEAR(dr.segs[1].x1, page(4), 1e-6);  // no line from 2 to 4
  EXPECT_NEAR(dr.segs[1].y2, page(5), 1e-6);
  // The pen ends at the end of the x axis, at the height of the last point.
  float cx = 0, cy = 0, cz = 0;
  EXPECT_EQ(DATUSR(cx, cy, cz), 0);
  EXPECT_FLOAT_EQ(cx, 0.85f);
  EXPECT_NEAR(cy, page(5), 1e-6);
}

TEST_F(Charts, CurveOfNoPointsWarnsAndOneOfTooManyIsRefused) {
  CaptureDriver& d = axes();
  const std::vector<float> v(10001, 1.0f);
  EXPECT_EQ(PLOTAB(v, v, 0, 1), 112);
  EXPECT_EQ(PLOMAR(v, v, 0, 1), 112);
  EXPECT_TRUE(decode(d).segs.empty());
  std::optional<int> end = exitCodeOf([&] { EXPECT_EQ(PLOTAB(v, v, 10001, 1), 113); });
  EXPECT_FALSE(end.has_value());
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.end()), reportOf(11, 3, 11, prno::PLOTAB, 3, 10001));
}

// The marker's segments drawn around the page point (0.5, 0.5).
Drawing marker(CaptureDriver& d, int m, float& size) {
  d.clear();
  MARDRW(m, 0.5f, 0.5f, size, false);
  return decode(d);
}

TEST_F(Charts, MarkersAreBuiltFromTheirSymbols) {
  CaptureDriver& d = picture();
  float size = -1;
  const Drawing square = marker(d, 0, size);
  EXPECT_NEAR(size, 3 * kMm, 1e-7);  // the kernel's marker size 0: 3 mm
  ASSERT_EQ(square.segs.size(), 4u);
  const float half = 20 * size / 80;
  EXPECT_NEAR(square.segs[0].x1, 0.5f - half, 1e-6);
  EXPECT_NEAR(square.segs[0].y1, 0.5f - half, 1e-6);
  EXPECT_NEAR(square.segs[1].y1, 0.5f + half, 1e-6);
  // 2: the triangle turned half a turn, its apex down.
  const Drawing down = marker(d, 2, size);
  ASSERT_EQ(down.segs.size(), 3u);
  float lowest = 1;
  for (const Seg& s : down.segs) lowest = std::min({lowest, s.y1, s.y2});
  EXPECT_NEAR(lowest, 0.5f - 40 * size / 80, 1e-6);
  // 8: the plus and the diagonal cross, four open pieces.
  const Drawing star = marker(d, 8, size);
  ASSERT_EQ(star.segs.size(), 4u);
  EXPECT_EQ(star.segs[0].x1, star.segs[0].x2);  // vertical first
  EXPECT_NEAR(std::fabs(star.segs[2].x2 - star.segs[2].x1), 80 * size / 80, 1e-6);
  // A negative number: the square, not filled.
  EXPECT_EQ(marker(d, -5, size).segs.size(), 4u);
  // 100 and more fill the outlined markers 0 to 7; 40 to 89 are filled.
  EXPECT_EQ(marker(d, 107, size).segs.size(), marker(d, 47, size).segs.size());
  EXPECT_EQ(marker(d, 147, size).segs.size(), marker(d, 47, size).segs.size());
  EXPECT_EQ(marker(d, 7, size).segs.size(), 16u);
  EXPECT_EQ(marker(d, 190, size).segs.size(), marker(d, 40, size).segs.size());
}

TEST_F(Charts, FilledCircleIsHatchedAThirdOfAMillimetreApart) {
  CaptureDriver& d = picture();
  float size = -1;
  const Drawing full = marker(d, 47, size);
  const float r = 40 * size / 80;
  std::vector<float> hatch;
  for (std::size_t i = 0; i + 16 < full.segs.size(); ++i) {
    const Seg& s = full.segs[i];
    EXPECT_EQ(s.y1, s.y2);
    EXPECT_LE(std::hypot(s.x1 - 0.5f, s.y1 - 0.5f), r * 1.001f);
    hatch.push_back(s.y1);
  }
  ASSERT_GE(hatch.size(), 9u);
  for (std::size_t i = 1; i < hatch.size(); ++i) EXPECT_NEAR(hatch[i] - hatch[i - 1], 0.3f * kMm, 1e-6);
  // 57: the upper half filled, the whole circle outlined.
  const Drawing half = marker(d, 57, size);
  int hatched = 0;
  for (std::size_t i = 0; i + 25 < half.segs.size(); ++i) {
    EXPECT_GE(half.segs[i].y1, 0.5f - 1e-6f);
    ++hatched;
  }
  EXPECT_GE(hatched, 4);
  EXPECT_EQ(half.segs.size(), static_cast<std::size_t>(hatched) + 9 + 16);
}

TEST_F(Charts, BarsAreHatchedAndOutlinedAndUndefinedOnesSkipped) {
  CaptureDriver& d = axes();
  const float p[3] = {2, 4, 6}, q[3] = {0, 0, 0}, r[3] = {5, kU, 8};
  EXPECT_EQ(HACBAR(p, q, r, 3, 1, 0, 1), 0);
  const Drawing dr = decode(d);
  // Bar 1: x 1.5 to 2.5, y 0 to 5; bar 3: x 5.5 to 6.5, y 0 to 8.
  const float boxes[2][4] = {{page(1.5f), page(2.5f), page(0), page(5)}, {page(5.5f), page(6.5f), page(0), page(8)}};
  int outline = 0, hatch = 0;
  for (const Seg& s : dr.segs) {
    bool in = false;
    for (const auto& b : boxes) {
      in = in || (s.x1 >= b[0] - 1e-6f && s.x1 <= b[1] + 1e-6f && s.y1 >= b[2] - 1e-6f && s.y1 <= b[3] + 1e-6f);
    }
    EXPECT_TRUE(in) << s.x1 << " " << s.y1;
    if (s.y1 == s.y2 && std::fabs(s.x2 - s.x1) < 0.0701f && std::fabs(s.x2 - s.x1) > 0.0699f) ++hatch;
    if (s.x1 == s.x2) ++outline;
  }
  // Hatch lines 2 mm (0.01) apart through the bar centres, and each bar's
  // two vertical sides.
  EXPECT_EQ(outline, 4);
  EXPECT_GE(hatch, 35 + 56 - 4);
}

TEST_F(Charts, FilledBarsOfFillCodeOneHaveNoOutline) {
  CaptureDriver& d = axes();
  const float p[2] = {2, 4}, q[2] = {0, 1}, r[2] = {5, 6};
  EXPECT_EQ(FILBAR(p, q, r, 2, 1, 1, 2), 0);  // horizontal bars
  Drawing dr = decode(d);
  ASSERT_EQ(dr.polys.size(), 2u);
  EXPECT_TRUE(dr.segs.empty());
  EXPECT_NEAR(dr.polys[0].x[0], page(0), 1e-6);  // from q along x
  EXPECT_NEAR(dr.polys[0].y[0], page(2.5f), 1e-6);
  d.clear();
  EXPECT_EQ(FILBAR(p, q, r, 2, 1, 2, 1), 0);
  dr = decode(d);
  EXPECT_EQ(dr.polys.size(), 2u);
  EXPECT_EQ(dr.segs.size(), 8u);
}

TEST_F(Charts, LegendEntriesStepDownFromTheCurrentPoint) {
  CaptureDriver& d = picture();
  EXPECT_EQ(LINE(0.6f, 0.8f, 0), 0);
  EXPECT_EQ(TABLEG(1, -1, "Measured"), 0);
  Drawing dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 1u);  // a line only
  EXPECT_NEAR(dr.segs[0].x1, 0.6f + kW, 1e-6);
  EXPECT_NEAR(dr.segs[0].x2, 0.6f + 3 * kW, 1e-6);
  EXPECT_NEAR(dr.segs[0].y1, 0.8f + kW / 2, 1e-6);
  ASSERT_EQ(dr.texts.size(), 1u);
  EXPECT_NEAR(dr.texts[0].x, 0.6f + 4 * kW, 1e-6);
  EXPECT_NEAR(dr.texts[0].y, 0.8f, 1e-6);
  float x = 0, y = 0, z = 0;
  EXPECT_EQ(DATUSR(x, y, z), 0);
  EXPECT_NEAR(y, 0.8f - 1.5f * kH, 1e-6);

  d.clear();
  EXPECT_EQ(TABLEG(3, 0, "Fitted"), 0);  // a bent line, a marker on it
  dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 6u);
  EXPECT_EQ(dr.segs[0].lineType, 3);
  EXPECT_EQ(dr.segs[2].lineType, 1);

  d.clear();
  EXPECT_EQ(BARLEG(0, 0, "Hatched"), 0);  // size 0: twice the character width
  dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 5u);  // one hatch line and the outline
  const float top = y - 1.5f * kH;
  EXPECT_NEAR(dr.segs[0].y1, top + 0.005f, 1e-6);
  EXPECT_NEAR(dr.segs[1].x1, 0.6f + 3 * kW, 1e-6);
  EXPECT_NEAR(dr.texts[0].x, 0.6f + 4 * kW, 1e-6);

  d.clear();
  EXPECT_EQ(FILLEG(0, 1, "Solid"), 0);
  dr = decode(d);
  EXPECT_EQ(dr.polys.size(), 1u);
  EXPECT_TRUE(dr.segs.empty());
  d.clear();
  EXPECT_EQ(FILLEG(0, 2, "Hollow"), 0);
  EXPECT_EQ(decode(d).segs.size(), 4u);
}

// Largest remainder, written out here: whole units for each share, the
// units still missing go to the largest fractions (the first of equals).
std::vector<double> largestRemainder(const std::vector<float>& v, int decimals) {
  const double p = std::pow(10.0, decimals);
  double sum = 0;
  for (float x : v) sum += std::fabs(x);
  std::vector<double> whole, frac;
  long units = 0;
  for (float x : v) {
    const double share = std::fabs(x) / sum * 100 * p;
    whole.push_back(std::floor(share));
    frac.push_back(share - std::floor(share));
    units += static_cast<long>(std::floor(share));
  }
  std::vector<std::size_t> order(v.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return frac[a] > frac[b]; });
  for (long k = 0; k < std::lround(100 * p) - units; ++k) whole[order[static_cast<std::size_t>(k)]] += 1;
  for (double& w : whole) w /= p;
  return whole;
}

TEST_F(Charts, PieBoundariesAndPercentages) {
  picture();
  const float a[3] = {1, 1, 2}, b[3] = {1, -1, 2};
  EXPECT_EQ(PIEDEF(a, 3), 0);
  const PieDat& pie = pstate().pie;
  EXPECT_NEAR(pie.scale, 4 / kTwoPi, 1e-6);
  const double want[4] = {0, kTwoPi / 4, kTwoPi / 2, kTwoPi};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(pie.a[static_cast<std::size_t>(i)], want[i], 1e-6);
  EXPECT_EQ((std::vector<float>{pie.p[0], pie.p[1], pie.p[2]}), (std::vector<float>{25, 25, 50}));
  EXPECT_EQ(PIEDEF(b, 3), 0);
  EXPECT_NEAR(pie.a[1], kTwoPi / 4, 1e-6);
  EXPECT_NEAR(pie.a[2], -kTwoPi / 2, 1e-6);  // the second value is negative
  EXPECT_EQ((std::vector<float>{pie.p[0], pie.p[1], pie.p[2]}), (std::vector<float>{25, 25, 50}));

  const float equal[3] = {1, 1, 1};
  EXPECT_EQ(PIEDEF(equal, 3), 0);
  EXPECT_FLOAT_EQ(pie.p[0] + pie.p[1] + pie.p[2], 99.9f);
  const int on[1] = {1};
  EXPECT_EQ(PIESET("SUM", on, {}), 0);
  EXPECT_EQ(PIEDEF(equal, 3), 0);
  EXPECT_FLOAT_EQ(pie.p[0], 33.4f);
  EXPECT_FLOAT_EQ(pie.p[1], 33.3f);
}

TEST_F(Charts, SummedPercentagesFollowTheLargestRemainder) {
  picture();
  const int on[1] = {1};
  EXPECT_EQ(PIESET("SUM", on, {}), 0);
  // Shares whose fractions differ: equal fractions are taken in segment
  // order, which the rule leaves open (see below).
  const std::vector<std::vector<float>> cases = {
      {2, 3, 5, 7, 11, 13},       {0.7f, 0.2f, 0.1f},        {17, 29, 31, 41, 3},
      {1, 2, 4, 8, 16, 32, 64},   {3.1f, 2.2f, 9.7f, 1.3f},  {-3, 7, 11, 13, 2, 19, 23, 1},
      {0.011f, 0.5f, 0.37f, 0.2f},
  };
  for (int decimals : {0, 1, 2}) {
    const int form[3] = {2, 6, decimals};
    EXPECT_EQ(PIESET("PFORM", form, {}), 0);
    for (const std::vector<float>& v : cases) {
      const int n = static_cast<int>(v.size());
      EXPECT_EQ(PIEDEF(v, n), 0);
      const std::vector<double> want = largestRemainder(v, decimals);
      double total = 0;
      for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(pstate().pie.p[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)], 1e-4)
            << decimals << " " << v[0] << " " << i;
        total += pstate().pie.p[static_cast<std::size_t>(i)];
      }
      EXPECT_NEAR(total, 100, 1e-3);
    }
  }
  // Seven equal shares of 14.29: rounded they make 100.1, and the first of
  // the equals gives its tenth back.
  const int tenth[3] = {2, 6, 1};
  EXPECT_EQ(PIESET("PFORM", tenth, {}), 0);
  const std::vector<float> seven(7, 1.0f);
  EXPECT_EQ(PIEDEF(seven, 7), 0);
  EXPECT_FLOAT_EQ(pstate().pie.p[0], 14.2f);
  for (std::size_t i = 1; i < 7; ++i) EXPECT_FLOAT_EQ(pstate().pie.p[i], 14.3f);
}

TEST_F(Charts, PieOfNothingIsRefusedAndLaterSegmentsStaySilent) {
  CaptureDriver& d = picture();
  const float zero[3] = {0, 0, 0};
  std::optional<int> end = exitCodeOf([&] {
    EXPECT_EQ(PIEDEF(zero, 3), 113);
    EXPECT_EQ(HACSEG(1, "A", 45), 113);
    EXPECT_EQ(FILSEG(2, "B", 1), 113);
  });
  EXPECT_FALSE(end.has_value());
  EXPECT_EQ(pstate().pie.n, 0);
  EXPECT_EQ(reportLines().size(), 7u);  // the one refusal
  EXPECT_TRUE(decode(d).segs.empty());
}

TEST_F(Charts, SegmentsWithoutAPieWarnAndOutOfRangeEndTheRun) {
  picture();
  EXPECT_EQ(HACSEG(1, "A", 45), 662);
  const float v[3] = {1, 1, 2};
  EXPECT_EQ(PIEDEF(v, 3), 0);
  EXPECT_EQ(exitCodeOf([] { (void)HACSEG(0, "A", 45); }), 1);
}

TEST_F(Charts, PieOptionsByKeywordAndBackToTheirDefaults) {
  picture();
  const float v[3] = {1, 1, 2};
  EXPECT_EQ(PIEDEF(v, 3), 0);
  const int two[3] = {2, 0, 0}, one[1] = {1};
  const float angle[1] = {30};
  EXPECT_EQ(PIESET("INSIDE", two, {}), 0);
  EXPECT_EQ(PIESET("ARROWHEAD", two, {}), 0);
  EXPECT_EQ(PIESET("ANGLE", two, angle), 0);
  EXPECT_EQ(PIESET("DATA kN", one, {}), 0);
  EXPECT_EQ(PIESET("PERCENT", one, {}), 0);  // no text: "%" stays
  EXPECT_EQ(PIESET("PREFIX Sea ", {}, {}), 0);
  EXPECT_EQ(PIESET("AR", one, {}), 682);
  const PieOpt& o = pstate().opt;
  EXPECT_EQ(o.inside, 2);
  EXPECT_EQ(o.arrow, 2);
  EXPECT_EQ(o.angleMode, 2);
  EXPECT_NEAR(o.startAngle, 30 * 0.017453292f, 1e-7);
  EXPECT_TRUE(o.showData);
  EXPECT_EQ(o.dataText, "kN");
  EXPECT_EQ(o.percentText, "%");
  EXPECT_EQ(o.prefix, "Sea");
  EXPECT_EQ(PIESET("DEFAULT", {}, {}), 0);
  EXPECT_EQ(o.inside, 1);
  EXPECT_EQ(o.arrow, 1);
  EXPECT_FALSE(o.showData);
  EXPECT_EQ(o.dataText, "");
  EXPECT_EQ(pstate().pie.n, 3);  // the pie stays defined
  const int bad[1] = {3};
  EXPECT_EQ(exitCodeOf([&] { (void)PIESET("INS", bad, {}); }), 1);
}

TEST_F(Charts, HatchRepeatsKeepSpacingsOnlyForGroups) {
  picture();
  EXPECT_EQ(HACREP(1, 0.5f, 0, 0.5f), 0);
  EXPECT_EQ(pstate().repeat.groupSpacing, 0);
  EXPECT_EQ(pstate().repeat.crossSpacing, 0);
  EXPECT_EQ(HACREP(3, 1.5f, 2, -1), 0);
  EXPECT_EQ(pstate().repeat.groupSpacing, 1);
  EXPECT_EQ(pstate().repeat.crossSpacing, 0);
}

}  // namespace
}  // namespace wr::test
