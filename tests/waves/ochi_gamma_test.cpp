// tests/waves/ochi_gamma_test.cpp: Ochi-Hubble and General Gamma spectra
// against their closed forms, and the closed-form response moments of the
// General Gamma spectrum against quadrature.
#include "waves/ochi_gamma.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "support/common_support.h"
#include "waves/gammom.h"
#include "waves/grids.h"
#include "waves/refs.h"
#include "waves/wavesp.h"

namespace wr {
namespace {

using test::relClose;
using test::refs;

class OchiGammaTest : public test::NumericalTest {};

// EQGRID wants the upper limit before the lower; this helper takes them in ascending order and
// swaps them in the call.
std::vector<float> grid(float lo, float hi, int n) {
  std::vector<float> g(static_cast<std::size_t>(n));
  EQGRID(hi, lo, g, n);
  return g;
}

// SPMOMS fills m0, m1, m2, m4, Hs, Tz and the bandwidth in that order, so m[3] is m4 and not m3.
// The frequencies go in twice, as in the fixture's moments().
float trapezoidM0(const std::vector<float>& w, const std::vector<float>& s) {
  float m[7];
  SPMOMS(static_cast<int>(w.size()), w, w, s, m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
  return m[0];
}

TEST_F(OchiGammaTest, OchiHubbleOrdinatesMatchTheClosedForm) {
  for (const test::RefRow& r : refs("ochi")) {
    // s starts at -1 so that an ordinate the routine does not write cannot pass against a positive
    // reference.
    float s = -1, hs = 0, tz = 0;
    // Row layout: r[0] to r[2] are Hs, peak period and shape of the first component, r[3] to r[5]
    // those of the second, r[6] the frequency and r[7] the ordinate.
    const std::vector<float> w{float(r[6])};
    OCHSPC(1, w, float(r[0]), float(r[1]), float(r[2]), float(r[3]), float(r[4]), float(r[5]), hs, tz,
           std::span<float>(&s, 1));
    EXPECT_TRUE(relClose(s, r[7], 1e-6)) << r[6];
    EXPECT_EQ(hs, 0.0f);  // one frequency: no moments
  }
}

TEST_F(OchiGammaTest, OchiHubbleHsAndTzOfTheSumAndItsComponents) {
  // The step is about 4e-4 rad/s, fine enough for trapezoidal sums to be held to relative errors
  // near 1e-5.
  const std::vector<float> w = grid(0.01f, 40.0f, 100000);
  std::vector<float> s(w.size());
  for (const test::RefRow& r : refs("ochi_mom")) {
    float hs = 0, tz = 0;
    OCHSPC(int(w.size()), w, float(r[0]), float(r[1]), float(r[2]), float(r[3]), float(r[4]), float(r[5]),
           hs, tz, s);
    EXPECT_TRUE(relClose(hs, r[6], 1e-5));
    EXPECT_TRUE(relClose(tz, r[7], 2e-4));  // the w^-(4 lambda + 3) tail of m2 beyond 40 rad/s
    EXPECT_TRUE(relClose(trapezoidM0(w, s), r[6] * r[6] / 16.0, 2e-5));
  }
  // Each component alone holds Hsj^2/16; lambda = 1 is Pierson Moskowitz at wp.
  for (float lambda : {1.0f, 2.5f}) {
    float hs = 0, tz = 0;
    // The second component has a valid period and shape but Hs = 0, so the sum is the first alone:
    // Hs = 3 gives m0 = 9/16 = 0.5625.
    OCHSPC(int(w.size()), w, 3.0f, 10.0f, lambda, 0.0f, 6.0f, 2.0f, hs, tz, s);
    EXPECT_TRUE(relClose(trapezoidM0(w, s), 9.0 / 16.0, 2e-5)) << lambda;
    EXPECT_TRUE(relClose(hs, 4.0 * std::sqrt(trapezoidM0(w, s)), 1e-6));
  }
  std::vector<float> pm(w.size());
  float hs = 3.0f, period = 10.0f, alpha = 0, wp = 0;
  int ierr = 0;
  WAVESP(23, int(w.size()), w, pm, hs, period, alpha, wp, 0, 1, 0.07f, 0.09f, 9.81f, ierr);
  float h = 0, t = 0;
  OCHSPC(int(w.size()), w, 3.0f, 10.0f, 1.0f, 0.0f, 6.0f, 2.0f, h, t, s);
  // The stride samples 101 points across the grid. At the first, w = 0.01, the exponent -1.25
  // (0.628/0.01)^4 is near -2e7, so the expected value is 0 and relClose demands an exact 0.
  for (std::size_t i = 0; i < w.size(); i += 997) EXPECT_TRUE(relClose(s[i], pm[i], 3e-6)) << w[i];
}

TEST_F(OchiGammaTest, OchiHubbleWithoutFrequenciesOrWithoutAComponent) {
  // Both start at -1, so the zeros show that the outputs are set even when there are no
  // frequencies.
  float hs = -1, tz = -1;
  OCHSPC(0, {}, 3.0f, 10.0f, 1.0f, 2.0f, 6.0f, 2.0f, hs, tz, {});
  EXPECT_EQ(hs, 0.0f);
  EXPECT_EQ(tz, 0.0f);
  // A shape or period <= 0 leaves its component out (no gamma of 0).
  const std::vector<float> w = grid(0.05f, 3.0f, 301);
  std::vector<float> a(w.size()), b(w.size());
  // Here the second component has Hs = 2 but shape 0; the next call gives it a valid shape but Hs
  // = 0. Bitwise equal ordinates mean that the skipped component adds nothing.
  OCHSPC(301, w, 3.0f, 10.0f, 1.5f, 2.0f, 6.0f, 0.0f, hs, tz, a);
  OCHSPC(301, w, 3.0f, 10.0f, 1.5f, 0.0f, 6.0f, 2.0f, hs, tz, b);
  EXPECT_EQ(a, b);
}

TEST_F(OchiGammaTest, GeneralGammaMatchesItsClosedFormAndReducesToPiersonMoskowitz) {
  for (const test::RefRow& r : refs("gga")) {
    float s = -1;
    const std::vector<float> w{float(r[4])};
    // The parameters are Hs, Tz, L and N in that order; r[4] is the frequency and r[5] the
    // expected ordinate.
    GGASPC(1, w, float(r[0]), float(r[1]), float(r[2]), float(r[3]), std::span<float>(&s, 1));
    EXPECT_TRUE(relClose(s, r[5], 1e-6)) << r[2] << " " << r[4];
  }
  const std::vector<float> w = grid(0.01f, 40.0f, 100000);
  std::vector<float> g(w.size()), pm(w.size());
  GGASPC(int(w.size()), w, 4.0f, 8.0f, 5.0f, 4.0f, g);
  EXPECT_TRUE(relClose(trapezoidM0(w, g), 1.0, 2e-5));
  // L = 5, N = 4 with the Tp of the Pierson Moskowitz shape of this Tz.
  float hs = 4.0f, period = 8.0f * 1.4077158f, alpha = 0, wp = 0;
  int ierr = 0;
  WAVESP(23, int(w.size()), w, pm, hs, period, alpha, wp, 0, 1, 0.07f, 0.09f, 9.81f, ierr);
  for (std::size_t i = 0; i < w.size(); i += 1009) EXPECT_TRUE(relClose(g[i], pm[i], 4e-6)) << w[i];
  // Parameters without a spectrum give zeros, not a stop.
  for (auto [tz, l, n] : {std::array<float, 3>{8, 3, 4}, {8, 2, 4}, {8, 5, 0}, {0, 5, 4}}) {
    std::vector<float> z(3, -1.0f);
    GGASPC(3, std::vector<float>{0.5f, 1, 2}, 4.0f, tz, l, n, z);
    EXPECT_EQ(z, std::vector<float>(3, 0.0f));
  }
}

TEST_F(OchiGammaTest, ResponseMomentsMatchQuadratureForAnyNumberOfFrequencies) {
  // Three tags are joined by the case number in r[0]: four spectrum parameters and the point
  // count, the (w, y) points in file order, and the expected m0, m1, m2.
  std::map<int, std::vector<double>> cases;
  std::map<int, std::pair<std::vector<float>, std::vector<float>>> points;
  for (const test::RefRow& r : refs("gammom_case")) cases[int(r[0])] = r;
  for (const test::RefRow& r : refs("gammom_pt")) {
    points[int(r[0])].first.push_back(float(r[1]));
    points[int(r[0])].second.push_back(float(r[2]));
  }
  for (const test::RefRow& r : refs("gammom_m")) {
    const int id = int(r[0]);
    const std::vector<double>& c = cases[id];
    const auto& [w, y] = points[id];
    ASSERT_EQ(int(w.size()), int(c[5]));
    float m[3] = {-1, -1, -1};
    // 7 is neither the success value 0 nor the refusal value 1, so a status left unset is noticed.
    int status = 7;
    GAMMOM(int(w.size()), w, y, float(c[1]), float(c[2]), float(c[3]), float(c[4]), m, status);
    EXPECT_EQ(status, 0);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(relClose(m[k], r[1 + k], 3e-6)) << "case " << id << " m" << k;
  }
}

TEST_F(OchiGammaTest, ResponseMomentsOfAUnitResponseAndTheirScaling) {
  // y = 1 from 0.05 to 3 rad/s: m0 close to Hs^2/16; doubling Hs gives four times.
  const std::vector<float> w = grid(0.05f, 3.0f, 60);
  const std::vector<float> y(60, 1.0f);
  float m[3], m2[3];
  int status = 0;
  GAMMOM(60, w, y, 4.0f, 8.0f, 5.0f, 4.0f, m, status);
  EXPECT_NEAR(m[0], 1.0, 0.01);
  GAMMOM(60, w, y, 8.0f, 8.0f, 5.0f, 4.0f, m2, status);
  // Moments go with Hs squared: (8/4)^2 = 4 for m0, m1 and m2 alike.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(relClose(m2[k], 4.0 * m[k], 1e-6));
  // Against a fine trapezoidal integration of Y x S on a long grid.
  const std::vector<float> f = grid(0.001f, 200.0f, 400000);
  std::vector<float> s(f.size());
  GGASPC(int(f.size()), f, 4.0f, 8.0f, 5.0f, 4.0f, s);
  // The quadrature needs a response outside the given points too: linear from 0 at w = 0 up to the
  // first frequency, and falling as w^-4 after the last. So 0.025 rad/s has the factor 0.5 and 6
  // rad/s has 1/16. Changing either tail in GAMMOM breaks the comparison below.
  for (std::size_t i = 0; i < f.size(); ++i) {
    s[i] *= f[i] < 0.05f ? f[i] / 0.05f : (f[i] > 3.0f ? std::pow(3.0f / f[i], 4.0f) : 1.0f);
  }
  EXPECT_TRUE(relClose(trapezoidM0(f, s), m[0], 1e-5));
  // The spectrum's parameters without a spectrum are refused, moments 0.
  GAMMOM(60, w, y, 4.0f, 8.0f, 3.0f, 4.0f, m, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(m[0] + m[1] + m[2], 0.0f);
  // No frequencies is a valid request, unlike L = 3: the status returns from 1 to 0.
  GAMMOM(0, w, y, 4.0f, 8.0f, 5.0f, 4.0f, m, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(m[0], 0.0f);
}

}  // namespace
}  // namespace wr
