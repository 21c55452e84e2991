// tests/waves/wavesp_test.cpp: the parametric wave spectra against their
// closed forms, moments, period relations, the Jonswap cache, refused
// parameters and the C-callable entry.
#include "waves/wavesp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/common_support.h"
#include "waves/grids.h"
#include "waves/refs.h"

extern "C" int callWavespFromC(float hs, float tz, float w, float* ordinate, float* peakFrequency);

namespace wr {
namespace {

using test::relClose;
using test::refs;

constexpr float kG = 9.81f;

// One WAVESP call: the arguments after it.
struct Call {
  int code = 1;
  float hs = 0, period = 0, alpha = 0, wp = 0, wind = 0, gamma = 1, sa = 0.07f, sb = 0.09f, g = kG;
  int ierr = 99;
  std::vector<float> s;
  void run(const std::vector<float>& w) {
    s.assign(w.size(), -7.0f);
    WAVESP(code, static_cast<int>(w.size()), w, s, hs, period, alpha, wp, wind, gamma, sa, sb, g, ierr);
  }
};

std::vector<float> grid(float lo, float hi, int n) {
  std::vector<float> g(static_cast<std::size_t>(n));
  EQGRID(hi, lo, g, n);
  return g;
}

struct Moments {
  float m0, m1, m2, m4, hs, tz, eps;
};
Moments moments(const std::vector<float>& w, const std::vector<float>& s) {
  Moments m{};
  SPMOMS(static_cast<int>(w.size()), w, w, s, m.m0, m.m1, m.m2, m.m4, m.hs, m.tz, m.eps);
  return m;
}

class WavespTest : public test::NumericalTest {
 protected:
  void SetUp() override {
    NumericalTest::SetUp();
    resetWavespForTest();
  }
};

TEST_F(WavespTest, OrdinatesAndDerivedParametersMatchTheClosedForms) {
  struct Table {
    const char* tag;
    int code;
  } tables[] = {{"pm_tz", 1},       {"pm_tp", 23},      {"issc", 4},           {"pm_wind", 11},
                {"jonswap_tz", 2},  {"jonswap_tp", 22}, {"jonswap_alpha", 12}, {"tors_simple", 5},
                {"two_peak", 6}};
  for (const Table& t : tables) {
    for (const test::RefRow& r : refs(t.tag)) {
      SCOPED_TRACE(std::string(t.tag) + " w=" + std::to_string(r[r.size() > 8 ? 6 : 2]));
      Call c;
      c.code = t.code;
      float w = 0;
      double expected = r.back();
      switch (t.code) {
        case 1: case 23: case 4:
          c.hs = float(r[0]), c.period = float(r[1]), w = float(r[2]);
          break;
        case 11:
          c.wind = float(r[0]), c.g = float(r[1]), w = float(r[2]);
          break;
        case 5: case 6:
          c.hs = float(r[0]), c.wp = float(6.283185307179586 / r[1]), c.g = float(r[2]), w = float(r[3]);
          break;
        default:  // Jonswap rows: two inputs, shape, g, w, two derived values
          c.gamma = float(r[2]), c.sa = float(r[3]), c.sb = float(r[4]), c.g = float(r[5]), w = float(r[6]);
          if (t.code == 12) c.alpha = float(r[0]), c.wp = float(r[1]);
          else c.hs = float(r[0]), c.period = float(r[1]);
          break;
      }
      c.run({w});
      ASSERT_EQ(c.ierr, 0);
      EXPECT_TRUE(relClose(c.s[0], expected, 4e-6));
      if (t.code == 2) {
        EXPECT_TRUE(relClose(c.wp, r[7], 2e-7));
        EXPECT_TRUE(relClose(c.alpha, r[8], 3e-7));
      } else if (t.code == 22) {
        EXPECT_TRUE(relClose(c.period, r[7], 2e-7));
        EXPECT_TRUE(relClose(c.alpha, r[8], 3e-7));
        EXPECT_TRUE(relClose(c.wp, 6.283185307179586 / 11.0, 2e-7));
      } else if (t.code == 12) {
        EXPECT_TRUE(relClose(c.hs, r[7], 2e-7));
        EXPECT_TRUE(relClose(c.period, r[8], 2e-7));
      }
    }
  }
}

TEST_F(WavespTest, EverySinglePeakSpectrumHoldsHsSquaredOver16AndItsPeriods) {
  // Up to 300 rad/s: the w^-3 tail of m2 beyond is below 1e-5 of it.
  const std::vector<float> w = grid(0.01f, 300.0f, 200000);
  // The Jonswap levels and periods come from the integrals of the 60-point
  // rule (I0, I2): the whole spectrum holds m0 = Hs^2/16 E0/I0 and the
  // zero-crossing period Tz sqrt(E0 I2/(I0 E2)), E0 and E2 the whole
  // integrals of the shape.
  const test::RefRow* shape = nullptr;
  for (const test::RefRow& r : refs("jonswap_int"))
    if (std::fabs(r[0] - 3.3) < 1e-6 && std::fabs(r[1] - 0.07) < 1e-6) shape = &r;
  ASSERT_NE(shape, nullptr);
  const double jonswapM0 = (*shape)[5] / (*shape)[3];
  const double jonswapTz = std::sqrt((*shape)[5] * (*shape)[4] / ((*shape)[3] * (*shape)[6]));
  struct Case {
    int code;
    float hs, period, alpha, wp, wind, gamma;
    double tz;  // expected zero-crossing period of the ordinates (0: the returned one)
    double tol;
  } cases[] = {
      // Tz of code 1 is Tz itself to the 0.71 of its peak frequency (5e-4).
      {1, 4.0f, 8.0f, 0, 0, 0, 1, 8.0, 6e-4},
      // Tp/Tz of the Pierson Moskowitz shape is (5 pi/4)^(1/4).
      {23, 4.0f, 11.0f, 0, 0, 0, 1, 11.0 / 1.4077157817476, 1e-5},
      {11, 0, 0, 0, 0, 15.0f, 1, 0, 1e-5},
      {2, 4.0f, 8.0f, 0, 0, 0, 3.3f, 8.0, 2e-5},
      {22, 4.0f, 11.0f, 0, 0, 0, 3.3f, 0, 2e-5},
      {12, 0, 0, 0.0081f, 0.7f, 0, 3.3f, 0, 2e-5},
      {4, 4.0f, 9.0f, 0, 0, 0, 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    Call c;
    c.code = k.code, c.hs = k.hs, c.period = k.period, c.alpha = k.alpha, c.wp = k.wp, c.wind = k.wind,
    c.gamma = k.gamma;
    c.run(w);
    ASSERT_EQ(c.ierr, 0);
    const Moments m = moments(w, c.s);
    const bool jonswap = k.gamma != 1;
    EXPECT_TRUE(relClose(m.m0, double(c.hs) * c.hs / 16.0 * (jonswap ? jonswapM0 : 1.0), 2e-5));
    if (k.tol > 0) {
      EXPECT_TRUE(relClose(m.tz, (k.tz > 0 ? k.tz : c.period) * (jonswap ? jonswapTz : 1.0), k.tol));
    }
  }
  // Code 11 reports the zero-crossing period and Hs of its closed form.
  const test::RefRow& wind = refs("pm_wind_par").at(0);
  Call c;
  c.code = 11, c.wind = float(wind[0]), c.g = float(wind[1]);
  c.run({1.0f});
  EXPECT_TRUE(relClose(c.wp, wind[2], 2e-7));
  EXPECT_TRUE(relClose(c.hs, wind[3], 3e-7));
  EXPECT_TRUE(relClose(c.period, wind[4], 3e-7));
  EXPECT_FLOAT_EQ(c.alpha, 0.0081f);
}

TEST_F(WavespTest, JonswapWithGammaOneIsPiersonMoskowitz) {
  const std::vector<float> w = grid(0.2f, 3.0f, 57);
  Call pm, jon;
  pm.code = 23, pm.hs = 3.0f, pm.period = 9.0f;
  jon.code = 22, jon.hs = 3.0f, jon.period = 9.0f, jon.gamma = 1.0f;
  pm.run(w);
  jon.run(w);
  for (std::size_t i = 0; i < w.size(); ++i) {
    // The same shape; the levels differ by the 6.5e-5 of m0 that the
    // Jonswap integrals leave out below 0.6 wp.
    EXPECT_TRUE(relClose(jon.s[i], pm.s[i], 8e-5)) << w[i];
  }
  EXPECT_FLOAT_EQ(jon.wp, pm.wp);
  // Codes 1, 23 and 4 return the Phillips constant of their level: code 12
  // with it, their peak frequency and gamma 1 gives the same ordinates.
  for (int code : {1, 23}) {
    Call a;
    a.code = code, a.hs = 4.0f, a.period = 8.0f;
    a.run(w);
    Call b;
    b.code = 12, b.alpha = a.alpha, b.wp = a.wp, b.gamma = 1.0f;
    b.run(w);
    for (std::size_t i = 0; i < w.size(); ++i) EXPECT_TRUE(relClose(b.s[i], a.s[i], 2e-6)) << code;
  }
}

TEST_F(WavespTest, CodeOneAtHs4Tz8HasThePeakFrequencyOfItsDefinition) {
  Call c;
  c.code = 1, c.hs = 4.0f, c.period = 8.0f;
  c.run(grid(0.1f, 5.0f, 2001));
  EXPECT_FLOAT_EQ(c.wp, 0.5576327f);
  EXPECT_NEAR(moments(grid(0.1f, 5.0f, 2001), c.s).m0, 1.0, 2e-3);
}

TEST_F(WavespTest, JonswapIntegralsFollowTheSixtyPointRuleAndItsTails) {
  for (const test::RefRow& r : refs("jonswap_int")) {
    double i0 = 0, i2 = 0;
    jonswapIntegrals(r[0], r[1], r[2], i0, i2);
    EXPECT_TRUE(relClose(i0, r[3], 1e-13)) << r[0];
    EXPECT_TRUE(relClose(i2, r[4], 1e-13)) << r[0];
    // The rule leaves out x < 0.6 and is coarse on a narrow peak: within
    // 1.5e-3 of the whole integrals up to gamma 7.
    EXPECT_TRUE(relClose(i0, r[5], 1.5e-3)) << r[0];
    EXPECT_TRUE(relClose(i2, r[6], 1.5e-3)) << r[0];
  }
}

TEST_F(WavespTest, JonswapIntegralsAreCachedForOnePeakShape) {
  const std::vector<float> w{0.5f, 0.7f};
  Call c;
  c.code = 2, c.hs = 3.0f, c.period = 7.0f, c.gamma = 3.3f;
  c.run(w);
  EXPECT_EQ(jonswapIntegralRunsForTest(), 1);
  c.gamma = 3.300005f;
  c.run(w);
  EXPECT_EQ(jonswapIntegralRunsForTest(), 1);
  c.code = 22, c.period = 9.0f, c.sb = 0.090004f;
  c.run(w);
  EXPECT_EQ(jonswapIntegralRunsForTest(), 1);
  c.gamma = 3.3001f;
  c.run(w);
  EXPECT_EQ(jonswapIntegralRunsForTest(), 2);
  c.sa = 0.08f;
  c.run(w);
  EXPECT_EQ(jonswapIntegralRunsForTest(), 3);
  // A run of calls each within 1e-5 of the previous one keeps the first integrals.
  for (int i = 1; i <= 5; ++i) {
    c.gamma = 3.3001f + 8e-6f * i;
    c.run(w);
  }
  EXPECT_EQ(jonswapIntegralRunsForTest(), 3);
}

TEST_F(WavespTest, CodeTwelveThenCodeTwoGivesBackAlphaAndPeakFrequency) {
  Call a;
  a.code = 12, a.alpha = 0.0123f, a.wp = 0.62f, a.gamma = 2.0f, a.sa = 0.1f, a.sb = 0.1f;
  a.run({0.6f});
  Call b;
  b.code = 2, b.hs = a.hs, b.period = a.period, b.gamma = 2.0f, b.sa = 0.1f, b.sb = 0.1f;
  b.run({0.6f});
  EXPECT_TRUE(relClose(b.alpha, 0.0123, 1e-6));
  EXPECT_TRUE(relClose(b.wp, 0.62, 1e-6));
  EXPECT_TRUE(relClose(b.s[0], a.s[0], 3e-6));
}

TEST_F(WavespTest, TwoPeakCodesReportTheZeroCrossingPeriodOfTheirOrdinates) {
  const std::vector<float> w = grid(0.05f, 4.0f, 1001);
  for (int code : {3, 5, 6}) {
    for (float tp : {6.0f, 14.0f}) {
      SCOPED_TRACE(std::to_string(code) + " Tp " + std::to_string(tp));
      Call c;
      c.code = code, c.hs = 4.0f, c.wp = 6.2831855f / tp, c.period = -1.0f;
      c.run(w);
      ASSERT_EQ(c.ierr, 0);
      const Moments m = moments(w, c.s);
      EXPECT_TRUE(relClose(c.period, m.tz, 2e-6));
      // Code 3 is scaled to Hs on the given frequencies; 5 and 6 keep their
      // closed-form level.
      if (code == 3) {
        EXPECT_TRUE(relClose(m.m0, 1.0, 1e-6));
      }
      for (float v : c.s) ASSERT_TRUE(std::isfinite(v) && v >= 0.0f);
    }
  }
  // Code 5 keeps the closed form of its two peaks on a whole grid.
  const test::RefRow& r = refs("tors_simple").at(4);
  Call c;
  c.code = 5, c.hs = float(r[0]), c.wp = float(6.283185307179586 / r[1]);
  c.run({0.2f, float(r[3]), 2.0f});
  EXPECT_TRUE(relClose(c.s[1], r[4], 4e-6));
}

TEST_F(WavespTest, TorsethaugenPeakParametersMatchTheirDefinitions) {
  for (const test::RefRow& r : refs("torpar")) {
    TorPeak p1, p2;
    int ierr = 5;
    TORPAR(float(r[0]), float(r[1]), float(r[2]), p1, p2, ierr);
    EXPECT_EQ(ierr, 0);
    const float got[] = {p1.hs, p1.tp, p1.gamma, p1.n, p1.m, p1.g, p2.hs, p2.tp, p2.gamma, p2.n, p2.m, p2.g};
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(relClose(got[k], r[3 + k], 2e-5)) << r[1] << " item " << k;
  }
  // At Tp = Tpf (6.6 Hs^(1/3)) both forms take the wind-dominated branch.
  TorPeak p1, p2;
  int ierr = 0;
  const float tpf = 6.6f * 2.0f;
  TORPAR(8.0f, tpf, kG, p1, p2, ierr);
  EXPECT_FLOAT_EQ(p2.tp, tpf + 2.0f);
  TORPSM(8.0f, tpf, kG, p1, p2, ierr);
  EXPECT_FLOAT_EQ(p2.tp, tpf + 2.0f);
  EXPECT_FLOAT_EQ(p1.hs, 8.0f);  // r = 1 at eps_l = 0
}

TEST_F(WavespTest, CodeSixUsesUnitBandwidthsOutsideItsRange) {
  // Tp >= 25 s or Tp <= 2 sqrt(Hs): eps_l = eps_u = 1 (rows of the fixture).
  for (const test::RefRow& r : refs("two_peak")) {
    if (r[1] != 3.0 && r[1] != 26.0) continue;
    Call c;
    c.code = 6, c.hs = float(r[0]), c.wp = float(6.283185307179586 / r[1]);
    c.run({float(r[3])});
    EXPECT_TRUE(relClose(c.s[0], r[4], 4e-6)) << r[1];
  }
}

TEST_F(WavespTest, LowZeroAndNegativeFrequenciesGiveZeroNeverNaN) {
  // Below 0.1 wp the single-peak codes give 0; the two-peak codes give 0 at
  // zero and negative frequencies and tiny values above; none gives NaN.
  const std::vector<float> w{-1.0f, 0.0f, 1e-30f, 1e-6f, 0.05f, 0.3f, 1.0f, 40.0f};
  for (int code : {1, 2, 3, 4, 5, 11, 12, 22, 23}) {
    Call c;
    c.code = code, c.hs = 4.0f, c.period = 10.0f, c.wp = 0.6f, c.alpha = 0.008f, c.wind = 12.0f,
    c.gamma = 3.3f;
    c.run(w);
    ASSERT_EQ(c.ierr, 0) << code;
    for (std::size_t i = 0; i < w.size(); ++i) {
      EXPECT_TRUE(std::isfinite(c.s[i]) && c.s[i] >= 0.0f) << code << " " << w[i];
      if (i < 5) {
        EXPECT_EQ(c.s[i], 0.0f) << code << " " << w[i];
      }
    }
  }
  // Code 6 on an equidistant grid through 0 from below.
  Call c;
  c.code = 6, c.hs = 4.0f, c.wp = 0.6f;
  c.run(grid(-0.5f, 3.0f, 36));
  for (std::size_t i = 0; i < c.s.size(); ++i) {
    EXPECT_TRUE(std::isfinite(c.s[i]) && c.s[i] >= 0.0f) << i;
    if (i <= 5) {
      EXPECT_EQ(c.s[i], 0.0f) << i;
    }
  }
}

TEST_F(WavespTest, ParametersWithoutASpectrumAreRefusedAndNothingIsWritten) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int code;
    float hs, period, alpha, wp, wind, gamma, sa, sb, g;
  } cases[] = {
      {7, 4, 8, 0, 0, 0, 1, .07f, .09f, kG},   {0, 4, 8, 0, 0, 0, 1, .07f, .09f, kG},
      {24, 4, 8, 0, 0, 0, 1, .07f, .09f, kG},  {1, 4, 0, 0, 0, 0, 1, .07f, .09f, kG},
      {1, 4, -8, 0, 0, 0, 1, .07f, .09f, kG},  {1, -1, 8, 0, 0, 0, 1, .07f, .09f, kG},
      {1, nan, 8, 0, 0, 0, 1, .07f, .09f, kG}, {23, 4, 0, 0, 0, 0, 1, .07f, .09f, kG},
      {4, 4, 0, 0, 0, 0, 1, .07f, .09f, kG},   {11, 0, 0, 0, 0, 0, 1, .07f, .09f, kG},
      {2, 4, 8, 0, 0, 0, 0, .07f, .09f, kG},   {2, 4, 8, 0, 0, 0, 3, 0, .09f, kG},
      {2, 4, 8, 0, 0, 0, 3, .07f, -1, kG},     {22, 4, 0, 0, 0, 0, 3, .07f, .09f, kG},
      {12, 0, 0, -0.1f, 0.6f, 0, 3, .07f, .09f, kG}, {12, 0, 0, 0.01f, 0, 0, 3, .07f, .09f, kG},
      {3, 4, 0, 0, 0, 0, 1, .07f, .09f, kG},   {5, -2, 0, 0, 0.6f, 0, 1, .07f, .09f, kG},
      {6, 4, 0, 0, -0.6f, 0, 1, .07f, .09f, kG}, {1, 4, 8, 0, 0, 0, 1, .07f, .09f, 0},
      {2, 4, 8, 0, 0, 0, 3, .07f, .09f, -9.81f},
  };
  for (const Case& k : cases) {
    Call c;
    c.code = k.code, c.hs = k.hs, c.period = k.period, c.alpha = k.alpha, c.wp = k.wp, c.wind = k.wind,
    c.gamma = k.gamma, c.sa = k.sa, c.sb = k.sb, c.g = k.g;
    const Call before = c;
    c.run({0.5f, 1.0f});
    EXPECT_EQ(c.ierr, -1) << k.code;
    EXPECT_EQ(c.s, (std::vector<float>{-7.0f, -7.0f})) << k.code;
    EXPECT_TRUE((c.hs == before.hs || std::isnan(c.hs)) && c.period == before.period &&
                c.alpha == before.alpha && c.wp == before.wp)
        << k.code;
  }
}

TEST_F(WavespTest, ZeroHsGivesZeroOrdinatesAndNoWordsGiveParametersOnly) {
  for (int code : {1, 2, 3, 4, 5, 6, 22, 23}) {
    Call c;
    c.code = code, c.hs = 0.0f, c.period = 8.0f, c.wp = 0.7f, c.gamma = 2.0f;
    c.run({0.4f, 0.7f, 1.2f});
    ASSERT_EQ(c.ierr, 0) << code;
    EXPECT_EQ(c.s, (std::vector<float>{0, 0, 0})) << code;
    if (code == 3 || code == 5 || code == 6) {
      EXPECT_EQ(c.period, 0.0f) << code;
    }
  }
  // n = 0 writes no ordinate but derives the parameters.
  Call c;
  c.code = 2, c.hs = 4.0f, c.period = 8.0f, c.gamma = 3.3f;
  c.run({});
  EXPECT_EQ(c.ierr, 0);
  EXPECT_GT(c.wp, 0.0f);
  EXPECT_GT(c.alpha, 0.0f);
  for (int code : {3, 5, 6}) {
    Call t;
    t.code = code, t.hs = 4.0f, t.period = 8.0f, t.wp = 0.7f;
    t.run({});
    EXPECT_EQ(t.period, 0.0f) << code;
  }
}

TEST_F(WavespTest, CallableFromC) {
  float s = 0, wp = 0;
  EXPECT_EQ(callWavespFromC(4.0f, 8.0f, 0.6f, &s, &wp), 0);
  Call c;
  c.code = 1, c.hs = 4.0f, c.period = 8.0f;
  c.run({0.6f});
  EXPECT_EQ(s, c.s[0]);
  EXPECT_EQ(wp, c.wp);
}

}  // namespace
}  // namespace wr
