// tests/waves/grids_test.cpp: equidistant grids, curves carried onto grids,
// and the trapezoidal moments with their derived parameters.
#include "waves/grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace wr {
namespace {

// EQGRID takes the upper end before the lower one; this helper takes them in ascending order, so
// the swap in the call is intended.
std::vector<float> grid(float lo, float hi, int n) {
  std::vector<float> g(static_cast<std::size_t>(n));
  EQGRID(hi, lo, g, n);
  return g;
}

// The ends are compared exactly because curves are matched against them. With 1001 points, index
// 500 is the middle: (0.1 + 2.0) / 2 = 1.05. A single point takes the lower end, 3, and a count of
// 0 writes nothing.
TEST(EqgridTest, EndsAreExactAndTheMiddleIsHalfway) {
  const std::vector<float> g = grid(0.1f, 2.0f, 1001);
  EXPECT_EQ(g[0], 0.1f);
  EXPECT_EQ(g[1000], 2.0f);
  EXPECT_FLOAT_EQ(g[500], 1.05f);
  std::vector<float> one{-1.0f};
  EQGRID(5.0f, 3.0f, one, 1);
  EXPECT_EQ(one[0], 3.0f);
  EQGRID(5.0f, 3.0f, one, 0);
  EXPECT_EQ(one[0], 3.0f);
}

// The three routines on one curve: squared times w, times w, plain.
struct Carried {
  std::vector<float> rsp, mul, plain;
};
Carried carry(const std::vector<float>& x, const std::vector<float>& a, const std::vector<float>& g,
              const std::vector<float>& w) {
  const int m = static_cast<int>(x.size()), n = static_cast<int>(g.size());
  // Results start at -1, so an ordinate that a routine fails to write shows up as -1 and cannot
  // pass for a 0.
  Carried c{std::vector<float>(g.size(), -1), std::vector<float>(g.size(), -1), std::vector<float>(g.size(), -1)};
  RSPORD(m, x, a, n, g, w, c.rsp);
  INTMUL(m, x, a, n, g, w, c.mul);
  // INTGRD takes both counts first and has no weights, unlike the two calls above.
  INTGRD(m, n, x, a, g, c.plain);
  return c;
}

TEST(CarryOntoGridTest, CoincidingPointsGiveTheCurveValuesAndMidpointsInterpolate) {
  const std::vector<float> g = grid(0.0f, 2.0f, 9);  // step 0.25
  const std::vector<float> x{0.0f, 0.5f, 1.0f, 2.0f};
  const std::vector<float> a{1.0f, 3.0f, 2.0f, 6.0f};
  const std::vector<float> w(9, 2.0f);
  const Carried c = carry(x, a, g, w);
  // Halfway between abscissae 0.5 and 1.0 the curve gives (3 + 2) / 2 = 2.5; with weight 2 the
  // squared form is then 2 * 6.25 = 12.5 and the linear one 5. From 1.0 to 2.0 the ordinate rises
  // by 1 for each grid step.
  const float expected[] = {1, 2, 3, 2.5f, 2, 3, 4, 5, 6};
  for (int i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(c.rsp[i], 2.0f * expected[i] * expected[i]) << i;
    EXPECT_FLOAT_EQ(c.mul[i], 2.0f * expected[i]) << i;
    EXPECT_FLOAT_EQ(c.plain[i], expected[i]) << i;
  }
}

TEST(CarryOntoGridTest, ACurveStartingInsideTheGridGivesItsFirstValueOnePointEarly) {
  const std::vector<float> g = grid(0.0f, 1.0f, 11);  // step 0.1
  const std::vector<float> x{0.45f, 0.65f};             // between grid(5) and grid(6)
  const std::vector<float> a{2.0f, 4.0f};
  const std::vector<float> w(11, 3.0f);
  const Carried c = carry(x, a, g, w);
  // The ordinates and weights are all positive, so a sum of 0 stands for three zeros.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.rsp[i] + c.mul[i] + c.plain[i], 0.0f) << i;
  // Index 4 is the grid point 0.4, just below the curve's start at 0.45. It takes the first
  // ordinate, 2, unextrapolated: 3 * 2^2 = 12 squared and 3 * 2 = 6 linear.
  EXPECT_FLOAT_EQ(c.rsp[4], 12.0f);
  EXPECT_FLOAT_EQ(c.mul[4], 6.0f);
  EXPECT_FLOAT_EQ(c.plain[4], 2.0f);
  // At 0.5 the curve is a quarter of the way from 0.45 to 0.65: 2 + 0.25 * 2 = 2.5. At 0.6 it is
  // three quarters of the way, 3.5, and 0.7 already lies past its end.
  EXPECT_FLOAT_EQ(c.plain[5], 2.5f);
  EXPECT_FLOAT_EQ(c.rsp[6], 3.0f * 3.5f * 3.5f);
  for (int i = 7; i < 11; ++i) EXPECT_EQ(c.rsp[i] + c.mul[i] + c.plain[i], 0.0f) << i;
}

// The curve begins below the grid, at 0 against 1. The squared form interpolates to 2 at the first
// grid point, while the other two take the first ordinate, 0, there.
TEST(CarryOntoGridTest, OnlyTheSquaredFormInterpolatesAtTheFirstGridPoint) {
  const std::vector<float> g = grid(1.0f, 2.0f, 5);
  const std::vector<float> x{0.0f, 2.0f};
  const std::vector<float> a{0.0f, 4.0f};
  const std::vector<float> w(5, 1.0f);
  const Carried c = carry(x, a, g, w);
  EXPECT_FLOAT_EQ(c.rsp[0], 4.0f);   // A(1) = 2, squared
  EXPECT_FLOAT_EQ(c.mul[0], 0.0f);   // w(1) * y(1)
  EXPECT_FLOAT_EQ(c.plain[0], 0.0f); // y(1)
  EXPECT_FLOAT_EQ(c.plain[4], 4.0f);
  // No abscissa beyond grid(1): every ordinate 0.
  const Carried d = carry({0.0f, 1.0f}, {3.0f, 3.0f}, g, w);
  for (float v : d.rsp) EXPECT_EQ(v, 0.0f);
}

// The curve starts at 1.5, beyond the last grid point 1.0, so not even the early first value
// appears.
TEST(CarryOntoGridTest, ACurveAboveTheGridGivesZeros) {
  const std::vector<float> g = grid(0.0f, 1.0f, 6);
  const Carried c = carry({1.5f, 2.0f}, {1.0f, 1.0f}, g, std::vector<float>(6, 1.0f));
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(c.rsp[i] + c.mul[i] + c.plain[i], 0.0f);
}

TEST(SpmomsTest, MomentsOfALinearSpectrumAreExactAndDerivedParametersFollow) {
  // S = 1 on [0, 2] in 4 steps: m0 = 2; trapezoids of v^2 and v^4.
  const std::vector<float> u{0.0f, 0.5f, 1.0f, 1.5f, 2.0f};
  const std::vector<float> s(5, 1.0f);
  float m0, m1, m2, m4, hs, tz, eps;
  // The sums are those of the trapezoids, not of the true integrals: m2 is 0.5 * (0 / 2 + 0.25 + 1
  // + 2.25 + 4 / 2) = 2.75, where the integral of v^2 would be 2.667.
  SPMOMS(5, u, u, s, m0, m1, m2, m4, hs, tz, eps);
  EXPECT_FLOAT_EQ(m0, 2.0f);
  EXPECT_FLOAT_EQ(m1, 2.0f);
  EXPECT_FLOAT_EQ(m2, 2.75f);   // 0.25 (0 + 0.25) + ... trapezoids of v^2
  EXPECT_FLOAT_EQ(m4, 7.0625f);
  EXPECT_FLOAT_EQ(hs, 4.0f * std::sqrt(2.0f));
  EXPECT_FLOAT_EQ(tz, 6.2831855f * std::sqrt(2.0f / 2.75f));
  EXPECT_FLOAT_EQ(eps, std::sqrt(1.0f - (2.75f / 2.0f) * (2.75f / 7.0625f)));
  // A descending abscissa integrates like the reversed arrays.
  const std::vector<float> ud{2.0f, 1.5f, 1.0f, 0.5f, 0.0f};
  const std::vector<float> sd{5, 4, 3, 2, 1}, sa{1, 2, 3, 4, 5};
  float a[7], b[7];
  // Both calls describe S = 1 + 2v on [0, 2], whose m0 is 6. Taking the negative steps of the
  // descending abscissa as they stand would turn the moments negative.
  SPMOMS(5, ud, ud, sd, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  SPMOMS(5, u, u, sa, b[0], b[1], b[2], b[3], b[4], b[5], b[6]);
  for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(a[k], b[k]) << k;
}

TEST(SpmomsTest, DegenerateInputsGiveZeros) {
  float m[7];
  const std::vector<float> u{1.0f, 2.0f, 3.0f};
  // One point spans no interval, so the moments and the derived parameters are all 0.
  SPMOMS(1, u, u, std::vector<float>{5.0f}, m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
  for (float v : m) EXPECT_EQ(v, 0.0f);
  SPMOMS(3, u, u, std::vector<float>(3, 0.0f), m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
  for (float v : m) EXPECT_EQ(v, 0.0f);
  // Ordinates of mixed sign (a co-spectrum) whose m0 is 0: no NaN.
  SPMOMS(3, u, u, std::vector<float>{1.0f, 0.0f, -1.0f}, m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
  for (float v : m) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(m[6], 0.0f);
}

}  // namespace
}  // namespace wr
