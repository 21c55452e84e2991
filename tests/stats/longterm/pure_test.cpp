// tests/stats/longterm/pure_test.cpp: the numerical routines of the
// long-term statistics: short-term distributions, the Weibull fit and the
// long-term distribution, response levels, closed-form fatigue damage and
// the parametric wave-statistics model.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <tuple>
#include <vector>

#include "database/dalib_fixture.h"
#include "stats/longterm/fatwei.h"
#include "stats/longterm/levels.h"
#include "stats/longterm/ltstab.h"
#include "waves/norden.h"
#include "stats/longterm/shortterm.h"
#include "stats/longterm/weibull.h"

namespace wr {
namespace {

class LongTermPure : public test::SettingsStoreTest {
 protected:
  void SetUp() override {
    SettingsStoreTest::SetUp();
    resetLtstabForTest();
    resetPrseasForTest();
  }
};

// ---- short-term distributions ----

TEST_F(LongTermPure, ShortTermExceedanceProbabilities) {
  const std::vector<float> ray{2.0f, 5.0f};
  EXPECT_NEAR(CDFSTD(2.0f, ray, 1), 0.36788f, 1e-5);
  EXPECT_EQ(CDFSTD(20.0f, ray, 1), 0.0f);  // e = 100 > 85
  EXPECT_EQ(CDFSTD(0.0f, ray, 1), 1.0f);
  const std::vector<float> slam{1.0f, 3.0f, 10.0f};
  EXPECT_EQ(CDFSTD(3.0f, slam, 2), 1.0f);
  EXPECT_NEAR(CDFSTD(4.0f, slam, 2), std::exp(-1.0f), 1e-6);
  takeShown();
  // The error codes, each with its message.
  for (auto [x, par, sw, code] :
       {std::tuple{-1.0f, ray, 1, -1.0f}, {1.0f, std::vector<float>{0.0f, 1.0f}, 1, -2.0f},
        {1.0f, std::vector<float>{0.0f, 1.0f, 1.0f}, 2, -3.0f},
        {1.0f, std::vector<float>{1.0f, -1.0f, 1.0f}, 2, -4.0f}, {1.0f, ray, 7, -5.0f}}) {
    EXPECT_EQ(CDFSTD(x, par, sw), code);
    EXPECT_EQ(takeShown().size(), 1u) << code;
  }
}

TEST_F(LongTermPure, SlammingSeaStateWithLargeExponentHasNoSlams) {
  LtsTab& t = ltstab();
  // sigma1 = wrk1 Hs / (L 2 sqrt 2) = 1 with L = 1, Hs = 2.828427.
  t.wrk[0][0][0] = 1.0f;
  t.wrk[4][0][0] = 1.0f;
  t.wrk[2][0][0] = 8.0f;
  const std::vector<float> k{1.0f}, z{std::sqrt(90.0f)};
  std::vector<float> par(3);
  float T = 0;
  STDPAR(1, 0, 0, 0, 2, 9.81f, 0.0f, kLtSqrt8, 1.0f, k, z, T, par);
  EXPECT_EQ(T, 1e38f);
  EXPECT_EQ(par[2], 1e38f);
  // Rayleigh: parameter and period.
  STDPAR(0, 0, 0, 0, 1, 1.0f, 0.0f, kLtSqrt8, 1.0f, k, z, T, par);
  EXPECT_FLOAT_EQ(par[0], 1.0f);
  EXPECT_FLOAT_EQ(T, 8.0f);
}

TEST_F(LongTermPure, LevelGridCheckAcceptsRescalesAndRefuses) {
  std::vector<float> lev(10);
  for (int j = 0; j < 10; ++j) lev[j] = static_cast<float>(j + 1);
  std::vector<double> q(10);
  for (int j = 0; j < 10; ++j) q[j] = std::exp(-std::pow(lev[j] / 2.0, 2.0));
  float f = 1.0f;
  bool redo = true;
  int st = 9;
  std::vector<double> accepted = q;
  accepted[9] = 5e-3;
  CHCKPR(lev, accepted, 10, 0.0f, 1, 1e-4f, 1e-2f, f, redo, st);
  EXPECT_FALSE(redo);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(f, 1.0f);
  // Q(10) = exp(-25) lies below the window: the target lies inside the
  // pairs, x where exp(-(x/2)^2) = 5.05e-3, found on the ln/ln line.
  CHCKPR(lev, q, 10, 0.0f, 1, 1e-4f, 1e-2f, f, redo, st);
  EXPECT_TRUE(redo);
  EXPECT_NEAR(f * 10.0f, 2.0f * std::sqrt(-std::log(5.05e-3)), 0.05);
  // Every Q at 1: beyond the last pair there is none; Q near 1 everywhere:
  // the target lies beyond the last usable level, 1.5 times it.
  std::vector<double> high(10, 0.999);
  f = 1.0f;
  CHCKPR(lev, high, 10, 0.0f, 1, 1e-4f, 1e-2f, f, redo, st);
  EXPECT_NEAR(f * 10.0f, 15.0f, 1e-4);
  std::vector<double> ones(10, 1.0);
  takeShown();
  CHCKPR(lev, ones, 10, 0.0f, 1, 1e-4f, 1e-2f, f, redo, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(takeShown().size(), 1u);
  CHCKPR(lev, q, 10, 0.0f, 3, 1e-4f, 1e-2f, f, redo, st);
  EXPECT_EQ(st, -2);
}

TEST_F(LongTermPure, ResponseKindsAndUnitScales) {
  const float rho = 1025.0f, g = 9.81f, L = 100.0f;
  struct Case {
    const char* name;
    const char* type;
    int kind;
    float M;
  };
  const float force = rho * (L / 6.5f) * L * L;
  for (const Case& c : {Case{"HEAVE", "RIGID-MOTION", 1, L}, {"PITCH", "RIGID-MOTION", 2, 1.0f},
                        {"SF3", "SECTIONAL-FORCE", 6, force}, {"SF5", "SECTIONAL-FORCE", 7, force * L},
                        {"FORCE2", "EXCITATION-FORCE", 6, force}, {"V", "RES-VAR-VELOCITY", 4, std::sqrt(g * L)},
                        {"A", "RES-VAR-ACCEL", 5, g}, {"C", "RES-VAR-GENERAL", 3, 1.0f},
                        {"P", "PANEL-PRESSURE", 8, L}, {"W", "SEA-SURFACE-ELEV", 9, L},
                        {"X", "SOMETHING-ELSE", 3, 1.0f}}) {
    int kind = -7;
    float F = -7;
    RSPKND(c.name, c.type, rho, g, L, kind, F);
    EXPECT_EQ(kind, c.kind) << c.name;
    const float M = ltUnitScale(kind, rho, g, L);
    EXPECT_FLOAT_EQ(M, c.M) << c.name;
    // F = L / M for every kind: a response times F, made non-dimensional by
    // L, comes back in its own unit when multiplied by M.
    EXPECT_NEAR(F * M / L, 1.0f, 1e-5) << c.name;
  }
}

TEST_F(LongTermPure, FirstGridFromTheLargestResponseOfTheDirectionsSeaStates) {
  LtsTab& t = ltstab();
  t.ncel[0] = 2;
  t.wrk[0][0][0] = 1.0f;
  t.wrk[0][0][1] = 3.0f;
  t.wrk[0][0][2] = 99.0f;  // beyond the direction's sea states: not read
  std::vector<float> lev(10);
  int st = 1;
  INIRSP(0, 0, 0, 1, 10, 9.81f, 4.0f, 2.0f, 1.0f, 0.0f, {}, lev, st);
  EXPECT_EQ(st, 0);
  const float top = 2.0f * 4.0f * 3.0f / (2.0f * kLtSqrt8);
  EXPECT_FLOAT_EQ(lev[9], top);
  EXPECT_FLOAT_EQ(lev[0], top / 10);
  INIRSP(0, 0, 0, 3, 10, 9.81f, 4.0f, 2.0f, 1.0f, 0.0f, {}, lev, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(lev[9], 0.0f);
}

// ---- Weibull fit ----

TEST_F(LongTermPure, PointsOnAWeibullLineGiveItsParameters) {
  std::vector<float> x(10);
  std::vector<double> q(10);
  for (int i = 0; i < 10; ++i) {
    x[i] = 0.5f * static_cast<float>(i + 1);
    q[i] = std::exp(-std::pow(x[i] / 2.0, 1.5));
  }
  std::vector<float> p(4, -1);
  EXPECT_EQ(FITLTD(x, q, 10, 0.0f, 1, p), kLtFitted);
  EXPECT_NEAR(p[0], 2.0f, 1e-4);
  EXPECT_NEAR(p[1], 1.5f, 1e-4);
  EXPECT_NEAR(p[2], 0.0f, 2e-3);
  // Three-parameter form above a threshold.
  for (int i = 0; i < 10; ++i) q[i] = std::exp(-std::pow((x[i] + 0.0) / 2.0, 1.5));
  std::vector<float> xs(10);
  for (int i = 0; i < 10; ++i) xs[i] = x[i] + 3.0f;
  EXPECT_EQ(FITLTD(xs, q, 10, 3.0f, 2, p), kLtFitted);
  EXPECT_NEAR(p[0], 2.0f, 1e-3);
  EXPECT_EQ(p[1], 3.0f);
  EXPECT_NEAR(p[2], 1.5f, 1e-3);
}

TEST_F(LongTermPure, TooFewLevelsAboveTheThresholdIsNoFit) {
  std::vector<float> x(10);
  std::vector<double> q(10, 0.5);
  for (int i = 0; i < 10; ++i) x[i] = static_cast<float>(i + 1);
  std::vector<float> p(4, -1);
  takeShown();
  EXPECT_EQ(FITLTD(x, q, 10, 8.0f, 2, p), kLtFewPoints);
  const auto shown = takeShown();
  ASSERT_EQ(shown.size(), 9u);
  EXPECT_NE(shown.back()[0].find("INSUFFICIENT DATA"), std::string::npos);
  EXPECT_NE(shown.back()[1].find("NRSPXX =   2"), std::string::npos) << shown.back()[1];
  EXPECT_EQ(p[0], 1.0f);
  EXPECT_EQ(p[1], 1.0f);
  EXPECT_EQ(p[2], 0.0f);
  EXPECT_EQ(FITLTD(x, q, 10, 0.0f, 4, p), kLtBadForm);
  EXPECT_EQ(p[0], 0.0f);
}

TEST_F(LongTermPure, WeightsGrowWithTheSquareOfTheLevelsPosition) {
  // Two lines: points 1..5 on one, 6..10 on another; the fit leans to the
  // upper points, whose weights i^2/385 sum to 330/385.
  std::vector<float> x(10), y(10), w(10);
  for (int i = 0; i < 10; ++i) {
    x[i] = static_cast<float>(i);
    y[i] = i < 5 ? 0.0f : 1.0f;
    w[i] = static_cast<float>((i + 1) * (i + 1)) / 385.0f;
  }
  EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0f), 1.0f, 1e-6);
  float b = 0, c = 0, s = 0;
  int st = 9;
  LSFIT(x, y, w, 1, 10, b, c, s, st);
  EXPECT_EQ(st, 0);
  // Weighted mean of y = 330/385: the line passes through it at the
  // weighted mean of x.
  const float mx = [&] {
    float v = 0;
    for (int i = 0; i < 10; ++i) v += w[i] * x[i];
    return v;
  }();
  EXPECT_NEAR(b * mx + c, 330.0f / 385.0f, 1e-5);
  LSFIT(x, y, w, 3, 2, b, c, s, st);  // empty range
  EXPECT_EQ(st, 1);
}

TEST_F(LongTermPure, LongTermExceedanceProbabilities) {
  const std::vector<float> three{1.0f, 3.0f, 2.0f, 0.0f};
  EXPECT_EQ(CDFLTD(3.0f, three, 2), 1.0f);
  EXPECT_NEAR(CDFLTD(4.0f, three, 2), std::exp(-1.0f), 1e-6);
  const std::vector<float> two{1.0f, 1.0f, 0.0f};
  EXPECT_EQ(CDFLTD(88.0f, two, 1), 0.0f);
  EXPECT_EQ(CDFLTD(0.0f, two, 1), 1.0f);
  takeShown();
  EXPECT_EQ(CDFLTD(-1.0f, two, 1), 0.0f);
  EXPECT_EQ(CDFLTD(1.0f, std::vector<float>{0.0f, 1.0f}, 1), 0.0f);
  EXPECT_EQ(CDFLTD(1.0f, std::vector<float>{1.0f, 0.0f}, 1), 0.0f);
  EXPECT_EQ(CDFLTD(1.0f, two, 5), 0.0f);
  EXPECT_EQ(takeShown().size(), 4u);
}

TEST_F(LongTermPure, AllDirectionCombination) {
  std::vector<float> par{2.0f, 2.0f, 0.0f, 0.0f, 3.0f, 2.0f, 0.0f, 0.0f};
  std::vector<float> out(4, -1);
  float T = -1;
  EXPECT_EQ(LTDSUM(par, std::vector<float>{0.0f, 0.0f}, std::vector<float>{0.5f, 0.5f}, 2, 10.0f,
                   10, 1, 1, out, T),
            kLtNoRates);
  EXPECT_EQ(T, 0.0f);
  EXPECT_EQ(out[0], -1.0f);
  // One direction alone: the same distribution back, mean period its own.
  EXPECT_EQ(LTDSUM(par, std::vector<float>{5.0f, 0.0f}, std::vector<float>{1.0f, 1.0f}, 2, 8.0f,
                   10, 1, 1, out, T),
            kLtFitted);
  EXPECT_FLOAT_EQ(T, 5.0f);
  EXPECT_NEAR(out[0], 2.0f, 1e-3);
  EXPECT_NEAR(out[1], 2.0f, 1e-3);
  // Two directions: cycles counted by p/T; the mean period 1/sum(p/T).
  EXPECT_EQ(LTDSUM(par, std::vector<float>{5.0f, 10.0f}, std::vector<float>{0.5f, 0.5f}, 2, 8.0f,
                   10, 1, 1, out, T),
            kLtFitted);
  EXPECT_NEAR(T, 1.0f / (0.1f + 0.05f), 1e-5);
}

TEST_F(LongTermPure, ParametricSeaStateProbabilitiesComputedOncePerDirectionAndSetUp) {
  LtsTab& t = ltstab();
  t.nhs[0] = 2;
  t.nt[0] = 1;
  t.nk[0] = 1;
  t.hmax[0] = 4.0f;
  t.np10[0] = 1.0f;
  t.np11[0] = 1.0f;
  t.kc1[0][0] = 1.0f;
  t.kc2[0][0] = 0.0f;
  t.kc3[0][0] = 2.0f;
  t.kc4[0][0] = 1.0f;
  t.nwln[0][0] = 100.0f;
  t.nprb[0][0] = 1.0f;
  takeShown();
  // Hs classes at t = 2 and 4: G = exp(-1), exp(-2).
  EXPECT_NEAR(PRSEAS(0, 0, 1, 1.0f), 1.0f - std::exp(-1.0f), 1e-6);
  EXPECT_NEAR(PRSEAS(0, 1, 1, 1.0f), std::exp(-1.0f) - std::exp(-2.0f), 1e-6);
  EXPECT_EQ(prseasComputationsForTest(), 1);
  EXPECT_EQ(takeShown().size(), 1u);  // the sum 0.86 is low
  // A new environment set-up at the same position computes it again.
  t.kc3[0][0] = 1.0f;
  ++t.generation;
  EXPECT_NEAR(PRSEAS(0, 0, 1, 1.0f), 1.0f - std::exp(-2.0f), 1e-6);
  EXPECT_EQ(prseasComputationsForTest(), 2);
  EXPECT_EQ(PRSEAS(0, 0, 2, 1.0f), 0.0f);
}

// ---- response levels ----

TEST_F(LongTermPure, ResponseLevelsOfFittedDistributions) {
  std::vector<float> par{1.0f, 2.0f, 0.0f, 0.0f, 1.0f, 0.5f, 1.0f, 0.0f};
  std::vector<float> lev(20, -1);
  GETRSP(par, std::vector<float>{1.0f, 1.0f}, 1, std::vector<float>{std::log(1e-4f), 0.0f}, 2, 1,
         std::vector<int>{1}, 3.0f, lev);
  EXPECT_NEAR(lev[0], 9.1046f, 1e-3);
  EXPECT_EQ(lev[1], 0.0f);
  GETRSP(std::span<const float>(par).subspan(4), std::vector<float>{1.0f}, 1,
         std::vector<float>{-4.0f}, 1, 1, std::vector<int>{2}, 2.0f, lev);
  EXPECT_FLOAT_EQ(lev[0], 9.0f);
  // Return period 1 year at T = 10 s: w = ln(10 / 3.1536e7) = -14.964.
  GETRSP(par, std::vector<float>{10.0f}, 1, std::vector<float>{1.0f}, 1, 2, std::vector<int>{1},
         1.0f, lev);
  EXPECT_NEAR(lev[0], std::sqrt(14.964f), 1e-3);
  // A position without a usable fit gets 0.
  GETRSP(par, std::vector<float>{0.0f}, 1, std::vector<float>{1.0f}, 1, 2, std::vector<int>{1},
         1.0f, lev);
  EXPECT_EQ(lev[0], 0.0f);
  takeShown();
  GETRSP(par, std::vector<float>{1.0f}, 1, std::vector<float>{1.0f}, 1, 3, std::vector<int>{1},
         1.0f, lev);
  EXPECT_EQ(takeShown().size(), 1u);
}

TEST_F(LongTermPure, NearestPointInterpolation) {
  const std::vector<float> xt{0.0f, 1.0f}, yt{0.0f, 10.0f};
  const std::vector<float> xi{0.9f, 1.5f, -1.0f, 0.5f, 1.0f};
  std::vector<float> yi(5);
  int st = 1;
  TBNINT(xt, yt, 2, xi, yi, 5, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(yi[0], 9.0f, 1e-5);
  EXPECT_NEAR(yi[1], 15.0f, 1e-5);
  EXPECT_NEAR(yi[2], -10.0f, 1e-5);
  EXPECT_NEAR(yi[3], 5.0f, 1e-5);
  EXPECT_EQ(yi[4], 10.0f);
  // A longer ascending table: the bisection finds what a scan finds.
  std::vector<float> x(1000), y(1000);
  for (int j = 0; j < 1000; ++j) {
    x[j] = 0.01f * static_cast<float>(j + 1);
    y[j] = x[j] * x[j];
  }
  std::vector<float> q{0.003f, 0.0151f, 5.0049f, 9.999f, 10.5f}, r(5);
  TBNINT(x, y, 1000, q, r, 5, st);
  EXPECT_NEAR(r[1], 0.0001f + 0.51f * 0.0003f, 1e-7);  // nearest 0.02, then towards 0.01
  EXPECT_NEAR(r[2], 25.0f + 0.49f * (5.01f * 5.01f - 25.0f), 2e-3);
  EXPECT_NEAR(r[4], 100.0f + 0.5f * (100.0f - 9.99f * 9.99f) / 0.01f, 0.1);
}

TEST_F(LongTermPure, AllDirectionsWithoutFitFromTheDirectionTables) {
  // Two directions of the same table Q = 10^-x: the combination is that
  // table; levels at 10^-2 and 10^-4, and at one return-period probability.
  const int nr = 100;
  std::vector<float> x(2 * nr), y(2 * nr);
  for (int d = 0; d < 2; ++d)
    for (int j = 0; j < nr; ++j) {
      x[d * nr + j] = 0.1f * static_cast<float>(j + 1);
      y[d * nr + j] = x[d * nr + j];
    }
  std::vector<float> out(3, -1);
  float T = 0;
  LTDNOF(x, y, std::vector<float>{4.0f, 4.0f}, std::vector<float>{0.5f, 0.5f}, 2, 10.0f, nr,
         std::vector<int>{2, 4}, 2, std::vector<float>{6.5f}, 1, T, out);
  EXPECT_FLOAT_EQ(T, 4.0f);
  EXPECT_NEAR(out[0], 2.0f, 1e-3);
  EXPECT_NEAR(out[1], 4.0f, 1e-3);
  EXPECT_NEAR(out[2], 6.5f, 1e-3);
  std::fill(out.begin(), out.end(), -1.0f);
  LTDNOF(x, y, std::vector<float>{0.0f, 0.0f}, std::vector<float>{0.5f, 0.5f}, 2, 10.0f, nr,
         std::vector<int>{2, 4}, 2, std::vector<float>{6.5f}, 1, T, out);
  EXPECT_EQ(T, 0.0f);
  EXPECT_EQ(out[0], -1.0f);
}

// ---- closed-form fatigue damage ----

// Miner's sum by numerical integration of nu p(S) / N(S) over the Weibull
// density of the ranges, N(S) = a1 S^-m1 above S1 and, below it, a2 S^-m2
// (two slopes) or no damage (tail).
double minerByQuadrature(double A, double B, double nu, double m1, double la1, double S1,
                         double m2, double la2, bool tail) {
  const double a1 = std::pow(10.0, la1), a2 = std::pow(10.0, la2);
  double sum = 0.0;
  const double top = A * 30.0;
  const int n = 1500000;
  const double h = top / n;
  for (int i = 0; i < n; ++i) {
    const double s = (i + 0.5) * h;
    const double p = B / A * std::pow(s / A, B - 1) * std::exp(-std::pow(s / A, B));
    double inv = 0.0;
    if (s >= S1)
      inv = std::pow(s, m1) / a1;
    else if (!tail)
      inv = std::pow(s, m2) / a2;
    sum += p * inv * h;
  }
  return nu * sum;
}

TEST_F(LongTermPure, ClosedFormDamageAgainstPublishedFormsAndQuadrature) {
  std::vector<float> sn{3.0f, 0.0f, 0.0f, 12.0f, 5.0f, 0.0f, 0.0f, 15.0f};
  float D = -1;
  int st = 9;
  // Narrow band: D = nu q^m Gamma(1 + m/B) / a.
  FATWEI(10.0f, 2.0f, 1e6f, sn, "Aligned with first", "Aligned with first", D, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(D, 1.32934e-3f, 1e-8);
  FATWEI(10.0f, 2.0f, 1e6f, sn, "Horisontal tail", "Aligned with first", D, st);
  EXPECT_NEAR(D, 1.32934e-3f, 1e-8);  // tail at S1 = 0
  FATWEI(0.0f, 2.0f, 1e6f, sn, "xxx", "yyy", D, st);
  EXPECT_EQ(D, 0.0f);
  EXPECT_EQ(st, 0);
  D = -1;
  FATWEI(10.0f, 2.0f, 1e6f, sn, "Horisontal tail", "Horisontal tail", D, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(D, -1.0f);
  // Tail and two slopes at a knee of 12 for a scale of 10 and shapes 2 and
  // 1.2, against quadrature; the two-slope curve is continuous at the knee.
  for (float B : {2.0f, 1.2f}) {
    sn[1] = 12.0f;
    sn[7] = static_cast<float>(12.0 + 2.0 * std::log10(12.0));
    FATWEI(10.0f, B, 1e6f, sn, "Horisontal tail", "Aligned with first", D, st);
    EXPECT_NEAR(D / minerByQuadrature(10, B, 1e6, 3, 12, 12, 5, sn[7], true), 1.0, 2e-4) << B;
    FATWEI(10.0f, B, 1e6f, sn, "Aligned with first", "Horisontal tail", D, st);
    EXPECT_NEAR(D / minerByQuadrature(10, B, 1e6, 3, 12, 12, 5, sn[7], false), 1.0, 2e-4) << B;
  }
}

// ---- the parametric wave-statistics model ----

TEST_F(LongTermPure, PeriodClassesOfTheParametricModel) {
  const std::vector<float> K{1.0f, 4.0f, 9.0f};
  std::vector<float> tp(10), wl(10);
  float delta = 0;
  NORCLS(10, 3, 1, 3, 9.81f, 0.2f, 1.0f, 9.81f, 3.0f, 0.5f, K, delta, tp, wl);
  const float s = 3.0f * std::sqrt(std::log(1.04f));
  EXPECT_NEAR(s, 0.5941f, 1e-4);
  EXPECT_NEAR(tp[0], 1.656f, 1e-3);
  EXPECT_NEAR(tp[9], 16.30f, 1e-2);
  EXPECT_NEAR(delta, std::log(tp[9] / tp[0]) / 9.0f, 1e-5);
  EXPECT_NEAR(wl[3], tp[3] * tp[3] / 6.2831855f, 1e-5);
  NORCLS(10, 3, 0, 3, 9.81f, 0.2f, 1.0f, 9.81f, 3.0f, 0.5f, K, delta, tp, wl);
  EXPECT_NEAR(tp[0], 1.2f, 1e-5);
  EXPECT_NEAR(tp[9], 14.4f, 1e-3);
}

TEST_F(LongTermPure, ClassProbabilitiesFollowTheLognormalDistribution) {
  // Classes of the period given K against the lognormal distribution of
  // the period (median a K^b, shape sqrt(ln(1 + CV^2))): the probability of
  // the class [T e^-D/2, T e^D/2].
  const std::vector<float> K{1.0f, 4.0f};
  const int nt = 25;
  std::vector<float> tp(nt), wl(nt), p(625, -1);
  float delta = 0;
  const float cv = 0.2f, L = 9.81f, g = 9.81f;
  NORCLS(nt, 2, 1, 3, L, cv, 1.0f, g, 3.0f, 0.5f, K, delta, tp, wl);
  NORPRB(tp, delta, nt, K, 2, 3.0f, 0.5f, cv, L, 1, g, 1e-5f, p);
  const double sigma = std::sqrt(std::log(1.0 + cv * cv));
  const auto cdf = [&](double t, double median) {
    return 0.5 * std::erfc(-std::log(t / median) / (sigma * std::sqrt(2.0)));
  };
  double sum0 = 0;
  for (int k = 0; k < 2; ++k) {
    const double median = 3.0 * std::pow(K[k], 0.5);
    for (int i = 0; i < nt; ++i) {
      const double ref = cdf(tp[i] * std::exp(delta / 2), median) - cdf(tp[i] * std::exp(-delta / 2), median);
      const float got = p[k + 25 * i];
      if (k == 1 && ref < 0.9e-5) {
        EXPECT_TRUE(got == 0.0f || got >= 1e-5f);  // negligible ones cleared
        continue;
      }
      // The class width times the density at its centre: the midpoint
      // rule's error, (D/sigma)^2 (z^2 - 1) / 24 of the value, grows in the
      // tails.
      const double z = std::log(tp[i] / median) / sigma;
      const double rule = delta * delta / (sigma * sigma) * std::fabs(z * z - 1) / 24;
      EXPECT_NEAR(got, ref, (0.005 + 1.5 * rule) * ref + 1e-8) << k << " " << i;
      if (k == 0) sum0 += got;
    }
  }
  EXPECT_NEAR(sum0, 1.0, 0.01);
  // A class at the mean period of its K class: C / sigma.
  std::vector<float> one{3.0f, 3.5f};
  std::vector<float> q(625);
  NORPRB(one, 0.1f, 2, std::vector<float>{1.0f}, 1, 3.0f, 0.5f, cv, L, 1, g, 1e-5f, q);
  const float C = (std::exp(0.05f) - std::exp(-0.05f)) / 2.5066283f;
  EXPECT_NEAR(q[0], C / static_cast<float>(sigma), 1e-6);
  NORPRB(one, 0.1f, 2, std::vector<float>{1.0f}, 1, 3.0f, 0.5f, cv, L, 0, g, 1e-5f, q);
  EXPECT_NEAR(q[0], C / cv, 1e-6);
}

}  // namespace
}  // namespace wr
