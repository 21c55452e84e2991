// tests/stats/response/rspcore_test.cpp: the response computations on plain
// arrays: statistics of moments, directions a spreading takes, expected
// headings, circle shares, frequency comparison and resampling.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "stats/response/rspcore.h"
#include "waves/grids.h"

namespace wr {
namespace {

// Checks the numerical core of the response calculations on arrays alone, with values that can be
// worked out by hand. Moments are turned into statistics, stored directions are extended by mirror
// images and given shares of the circle, and functions on different frequency lists are brought
// onto one grid. The last tests join these steps: a co-spectrum of resampled functions, and a
// DirectionSum that is reset with a grid, gathers weighted directions and meets the wave spectrum
// only in apply.
TEST(RspCore, StatisticsOfMoments) {
  ResponseMoments r;
  r.m0 = 4.0f;
  r.m2 = 1.0f;
  r.m4 = 0.5f;
  deriveStatistics(r, true);
  EXPECT_FLOAT_EQ(r.significant, 8.0f);
  EXPECT_FLOAT_EQ(r.period, 6.2831855f * 2.0f);
  // m2^2 / (m0 m4) = 1 / 2, so the bandwidth is sqrt(0.5) = 0.707.
  EXPECT_FLOAT_EQ(r.bandwidth, std::sqrt(1.0f - 1.0f / (4.0f * 0.5f)));

  // Without a fourth moment the bandwidth is not available, whatever m1.
  ResponseMoments g;
  g.m0 = 4.0f;
  g.m1 = 1.9f;
  g.m2 = 1.0f;
  g.m4 = 7.0f;
  // The false says that m4 is not available: the 7 put in on entry is cleared and not used.
  deriveStatistics(g, false);
  EXPECT_EQ(g.bandwidth, kBandwidthNotAvailable);
  EXPECT_EQ(g.m4, 0.0f);
  EXPECT_FLOAT_EQ(g.significant, 8.0f);

  // Moments below the floor give zeros.
  ResponseMoments z;
  z.m0 = 1e-16f;
  z.m2 = 1e-16f;
  z.m4 = 1e-16f;
  // Without the floor the ratio m0/m2 = 1 would give a period of 6.28 for a response that is
  // practically nil.
  deriveStatistics(z, true);
  EXPECT_EQ(z.significant, 0.0f);
  EXPECT_EQ(z.period, 0.0f);
  EXPECT_EQ(z.bandwidth, 0.0f);
}

TEST(RspCore, MirrorImagesOfAHalfCircleNeverReplaceStoredDirections) {
  const std::vector<float> dirs{0, 45, 90, 135, 180};
  // Room for twice the five directions, as each could bring an image. Stored directions come first
  // in their order, then the images; source tells whose transfer function each one takes.
  std::array<float, 10> taken{};
  std::array<int, 10> source{};
  const int n = spreadDirections(5, dirs, true, 0.01f, taken, source);
  ASSERT_EQ(n, 8);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(taken[static_cast<std::size_t>(i)], dirs[static_cast<std::size_t>(i)]);
    EXPECT_EQ(source[static_cast<std::size_t>(i)], i);
  }
  // 0 and 180 are their own images; 45, 90, 135 give 315, 270, 225.
  EXPECT_FLOAT_EQ(taken[5], 315.0f);
  EXPECT_EQ(source[5], 1);
  EXPECT_FLOAT_EQ(taken[6], 270.0f);
  EXPECT_EQ(source[6], 2);
  EXPECT_FLOAT_EQ(taken[7], 225.0f);
  EXPECT_EQ(source[7], 3);

  // An image within the tolerance of a stored direction is left out: the
  // stored 314.999 stays with its own transfer function.
  const std::vector<float> near{0, 45, 314.999f};
  EXPECT_FALSE(withinHalfCircle(3, near));
  // Images are asked for although the list passes 180, so here the tolerance alone keeps them out.
  const int m = spreadDirections(3, near, true, 0.01f, taken, source);
  EXPECT_EQ(m, 3);  // 315 clashes with 314.999, 360 - 314.999 with 45
  EXPECT_EQ(taken[2], 314.999f);
  EXPECT_EQ(source[2], 2);

  // Without images the stored directions come back alone.
  EXPECT_EQ(spreadDirections(5, dirs, false, 0.01f, taken, source), 5);
}

// The full circle in steps of 30 gives 6 and the half circle in steps of 45 gives 4, in both cases
// 180 divided by the step. A repeated 90 counts as one direction and is refused like a single one.
TEST(RspCore, ExpectedHeadingsRefuseASingleDirection) {
  struct Case {
    std::vector<float> dirs;
    int nexp, status;
  } cases[] = {
      {{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}, 6, 0},
      {{0, 45, 90, 135, 180}, 4, 0},
      {{90}, 0, -1},
      {{90, 90}, 0, -1},
  };
  for (const Case& c : cases) {
    // Starts at a value that is not a status, so success has to write the 0 itself.
    int st = 99;
    EXPECT_EQ(expectedHeadings(static_cast<int>(c.dirs.size()), c.dirs, st), c.nexp);
    EXPECT_EQ(st, c.status);
  }
}

TEST(RspCore, CircleSharesOfATwoDimensionalSpectrum) {
  const std::vector<float> d{0, 90, 180, 270};
  std::array<float, 4> w{};
  circleShares(4, d, w);
  for (float x : w) EXPECT_FLOAT_EQ(x, 0.25f);
  // A lone direction has no neighbour to share with and takes the whole circle.
  const std::vector<float> one{30};
  circleShares(1, one, w);
  EXPECT_FLOAT_EQ(w[0], 1.0f);
}

TEST(RspCore, FrequencyListsComparedWithinTheTolerance) {
  // a and b differ by 0.0005 at both ends, between the two tolerances tried. c equals the start of
  // a, so only the count sets them apart.
  const std::vector<float> a{0.1f, 0.2f, 0.3f}, b{0.1005f, 0.2f, 0.2995f}, c{0.1f, 0.2f};
  EXPECT_TRUE(sameFrequencies(3, a, 3, b, 0.001f));
  EXPECT_FALSE(sameFrequencies(3, a, 3, b, 0.0001f));
  EXPECT_FALSE(sameFrequencies(3, a, 2, c, 0.001f));
}

TEST(RspCore, ResampleIsLinearAndZeroOutside) {
  // 1.5 lies halfway between 10 and 20 and gives 15; 3 lies halfway between 20 and 0 and gives 10.
  // The end points 1 and 4 still belong to the range, while 0.5 and 5 get 0.
  const std::vector<float> x{1, 2, 4}, y{10, 20, 0};
  const std::vector<float> g{0.5f, 1, 1.5f, 3, 4, 5};
  std::array<float, 6> out{};
  resampleOnto(3, x, y, 6, g, out);
  const float want[] = {0, 10, 15, 10, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(i)], want[i]) << i;
}

TEST(RspCore, CoSpectrumOfFunctionsOnDifferentListsIsResampled) {
  // H = 1 + w on two different frequency lists; the co-spectrum of the
  // pair equals the auto-spectrum on the grid.
  std::vector<float> w1, h1, w2, h2, z1, z2;
  for (int i = 0; i <= 20; ++i) {
    w1.push_back(0.1f * static_cast<float>(i));
    h1.push_back(1.0f + w1.back());
  }
  for (int i = 0; i <= 40; ++i) {
    w2.push_back(0.05f * static_cast<float>(i));
    h2.push_back(1.0f + w2.back());
  }
  // H is real, so the imaginary parts are zero.
  z1.assign(w1.size(), 0.0f);
  z2.assign(w2.size(), 0.0f);
  std::vector<float> grid(101), s(101, 1.0f);
  for (int k = 0; k <= 100; ++k) grid[static_cast<std::size_t>(k)] = 0.02f * static_cast<float>(k);
  // The work array takes four grid lengths.
  std::vector<float> work(4 * 101), resp(101);
  CoMoments m;
  coDirectionResponse(21, w1, h1, z1, 41, w2, h2, z2, 101, grid, s, work, resp, m);
  // int_0^2 (1 + w)^2 dw = (27 - 1)/3
  EXPECT_NEAR(m.m0, 26.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(m.m0First, m.m0, 1e-3f);
  EXPECT_NEAR(m.m0Second, m.m0, 1e-3f);
  EXPECT_NEAR(m.rho, 1.0f, 1e-4f);
}

// The folded sum of weighted directions equals the weighted sum of the
// single-direction responses, ordinates and moments, at forward speed.
TEST(RspCore, DirectionSumEqualsTheWeightedSumOfDirections) {
  const int nf = 50, n = 201;
  std::vector<float> wtf(nf), grid(n), s(n), ones(n, 1.0f);
  for (int i = 0; i < nf; ++i) wtf[static_cast<std::size_t>(i)] = 0.1f * static_cast<float>(i + 1);
  for (int k = 0; k < n; ++k) {
    const float w = 0.1f + 0.02f * static_cast<float>(k);
    grid[static_cast<std::size_t>(k)] = w;
    s[static_cast<std::size_t>(k)] = std::exp(-(w - 1.0f) * (w - 1.0f));
  }
  // The headings are in radians. As c is not zero, the encounter weights of m1, m2 and m4 differ
  // from heading to heading, so the sum cannot apply one common weight afterwards.
  const float c = 0.3f, weights[] = {0.25f, 0.5f, 0.25f}, betas[] = {0.0f, 1.0f, 3.1415927f};
  DirectionSum sum;
  sum.reset(n, grid);
  std::vector<float> want(n, 0.0f);
  double m[4] = {0, 0, 0, 0};
  for (int j = 0; j < 3; ++j) {
    std::vector<float> amp(nf), h2(n), work(n), r(n);
    for (int i = 0; i < nf; ++i)
      amp[static_cast<std::size_t>(i)] = 1.0f + static_cast<float>(j) * wtf[static_cast<std::size_t>(i)];
    // A spectrum of ones leaves just the factor that later multiplies the wave spectrum. That is
    // what add expects; passing s here would count the spectrum twice, since apply brings it in.
    RSPORD(nf, wtf, amp, n, grid, ones, h2);
    sum.add(weights[j], h2, c, betas[j]);
    ResponseMoments one;
    directionResponse(nf, wtf, amp, n, grid, s, c, betas[j], work, r, one);
    for (int k = 0; k < n; ++k) want[static_cast<std::size_t>(k)] += weights[j] * r[static_cast<std::size_t>(k)];
    m[0] += weights[j] * one.m0;
    m[1] += weights[j] * one.m1;
    m[2] += weights[j] * one.m2;
    m[3] += weights[j] * one.m4;
  }
  std::vector<float> got(n);
  ResponseMoments total;
  // s must be on the grid given to reset. The gathered directions do not depend on it.
  sum.apply(s, got, total);
  EXPECT_EQ(sum.directions(), 3);
  for (int k = 0; k < n; ++k)
    EXPECT_NEAR(got[static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k)], 1e-5f * (1 + want[static_cast<std::size_t>(k)]));
  EXPECT_NEAR(total.m0, m[0], 1e-5 * m[0]);
  EXPECT_NEAR(total.m1, m[1], 1e-5 * m[1]);
  EXPECT_NEAR(total.m2, m[2], 1e-5 * m[2]);
  EXPECT_NEAR(total.m4, m[3], 1e-5 * m[3]);
}

}  // namespace
}  // namespace wr
