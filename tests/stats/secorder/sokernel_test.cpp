// tests/stats/secorder/sokernel_test.cpp: the kernel matrix of the
// second-order statistics against a dense double-precision solution, the
// cumulants of one quadratic term, the first-order projections and the
// eigenvector residual.
#include "stats/secorder/sokernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

extern "C" void zheev_(const char* jobz, const char* uplo, const int* n, std::complex<double>* a,
                       const int* lda, double* w, std::complex<double>* work, const int* lwork,
                       double* rwork, int* info, std::size_t, std::size_t);

namespace wr {
namespace {

using Z = std::complex<double>;

// A sea state and transfer functions on nrel directions and nf frequencies:
// sw(I, k), the sum and difference functions of every pair I <= J (with the
// symmetries of equal directions) and a first-order function.
struct Case {
  int nrel, nf;
  float dw;
  std::vector<float> sw;
  std::vector<std::vector<Complex>> qs, qd;  // index (I-1) nrel + J-1, NF x NF
  std::vector<Complex> h;

  Case(int nrel_, int nf_, unsigned seed) : nrel(nrel_), nf(nf_), dw(0.05f) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int i = 0; i < nrel * nf; ++i) sw.push_back(0.2f + 2.0f * std::fabs(u(gen)));
    qs.resize(static_cast<std::size_t>(nrel * nrel));
    qd.resize(qs.size());
    for (int i = 1; i <= nrel; ++i)
      for (int j = i; j <= nrel; ++j) {
        auto& s = qs[p(i, j)];
        auto& d = qd[p(i, j)];
        s.resize(static_cast<std::size_t>(nf * nf));
        d.resize(s.size());
        for (int k = 0; k < nf; ++k)
          for (int l = 0; l < nf; ++l) {
            s[q(k, l)] = Complex(u(gen), u(gen));
            d[q(k, l)] = Complex(u(gen), u(gen));
          }
        if (i == j)
          for (int k = 0; k < nf; ++k) {
            d[q(k, k)] = Complex(d[q(k, k)].real(), 0.0f);
            for (int l = 0; l < k; ++l) {
              s[q(k, l)] = s[q(l, k)];
              d[q(k, l)] = std::conj(d[q(l, k)]);
            }
          }
      }
    for (int i = 0; i < nrel * nf; ++i) h.emplace_back(u(gen), u(gen));
  }
  std::size_t p(int i, int j) const { return static_cast<std::size_t>((i - 1) * nrel + j - 1); }
  std::size_t q(int k, int l) const { return static_cast<std::size_t>(k + l * nf); }
  int order() const { return 2 * nrel * nf; }

  std::vector<Complex> matrix() const {
    const int n = order();
    std::vector<Complex> a(static_cast<std::size_t>(n) * n);
    for (int i = 1; i <= nrel; ++i)
      for (int j = i; j <= nrel; ++j) qtfAddPair(nrel, nf, i, j, sw, dw, qs[p(i, j)], qd[p(i, j)], a);
    return a;
  }

  // The response as a quadratic form in the complex wave amplitudes z_m
  // and their conjugates: [z; conj z]^H K [z; conj z] / 2 with the blocks
  // D(m, n) = F QD and S(m, n) = F QS (m, n over all directions and
  // frequencies, each pair taken from the I <= J function), K = [[D, S],
  // [conj S, conj D]], built here in double precision.
  std::vector<Z> dense() const {
    const int mm = nrel * nf, n = 2 * mm;
    std::vector<Z> k(static_cast<std::size_t>(n) * n);
    auto el = [&](int r, int c) -> Z& { return k[static_cast<std::size_t>(r) + static_cast<std::size_t>(c) * n]; };
    for (int i = 1; i <= nrel; ++i)
      for (int j = 1; j <= nrel; ++j)
        for (int a = 0; a < nf; ++a)
          for (int b = 0; b < nf; ++b) {
            const int m = (i - 1) * nf + a, c = (j - 1) * nf + b;
            const double f = std::sqrt(double(sw[static_cast<std::size_t>(m)]) * sw[static_cast<std::size_t>(c)]) * dw;
            // The stored function of the pair (min, max) at its own (k, l).
            const bool up = i < j || (i == j && b >= a);
            const int ii = up ? i : j, jj = up ? j : i, kk = up ? a : b, ll = up ? b : a;
            const Z d = Z(qd[p(ii, jj)][q(kk, ll)]) * f, s = Z(qs[p(ii, jj)][q(kk, ll)]) * f;
            el(m, c) = up ? d : std::conj(d);
            el(m, mm + c) = s;
            el(mm + m, c) = std::conj(s);
            el(mm + m, mm + c) = up ? std::conj(d) : d;
          }
    return k;
  }
};

std::vector<double> denseEigenvalues(std::vector<Z> a, int n) {
  std::vector<double> w(static_cast<std::size_t>(n)), rwork(static_cast<std::size_t>(3 * n));
  int lwork = 4 * n, info = 0;
  std::vector<Z> work(static_cast<std::size_t>(lwork));
  zheev_("N", "U", &n, a.data(), &n, w.data(), work.data(), &lwork, rwork.data(), &info, 1, 1);
  EXPECT_EQ(info, 0);
  return w;
}

TEST(SecondOrderKernelTest, MatrixIsTheDenseQuadraticFormAndItsEigenvaluesAgree) {
  for (auto [nrel, nf, seed] : {std::tuple{1, 6, 1u}, std::tuple{3, 5, 2u}, std::tuple{4, 1, 3u}}) {
    const Case c(nrel, nf, seed);
    const int n = c.order();
    std::vector<Complex> a = c.matrix();
    const std::vector<Z> k = c.dense();
    double scale = 0;
    for (std::size_t e = 0; e < k.size(); ++e) {
      EXPECT_LT(std::abs(Z(a[e]) - k[e]), 1e-6 * (1 + std::abs(k[e]))) << nrel << " " << nf << " at " << e;
      scale = std::max(scale, std::abs(k[e]));
    }
    const std::vector<double> exact = denseEigenvalues(k, n);
    std::vector<float> w(static_cast<std::size_t>(n)), rwork(cheevRealWork(n));
    std::vector<Complex> work(cheevComplexWork(n));
    ASSERT_EQ(cheevSolve(false, n, a, w, work, rwork), 0);
    for (int j = 0; j < n; ++j)
      EXPECT_NEAR(w[static_cast<std::size_t>(j)], exact[static_cast<std::size_t>(j)], 2e-5 * n * scale) << j;
  }
}

TEST(SecondOrderKernelTest, SumsAreTheTracesOfThePowersAndTheFirstOrderVariance) {
  const Case c(3, 4, 7);
  const int n = c.order();
  std::vector<Complex> a = c.matrix();
  const std::vector<Z> k = c.dense();
  // tr K, tr K^2, tr K^3, tr K^4 in double precision.
  auto mul = [n](const std::vector<Z>& x, const std::vector<Z>& y) {
    std::vector<Z> r(x.size());
    for (int j = 0; j < n; ++j)
      for (int l = 0; l < n; ++l)
        for (int i = 0; i < n; ++i) r[i + j * n] += x[i + l * n] * y[l + j * n];
    return r;
  };
  auto tr = [n](const std::vector<Z>& x) {
    double t = 0;
    for (int i = 0; i < n; ++i) t += x[static_cast<std::size_t>(i * (n + 1))].real();
    return t;
  };
  const auto k2 = mul(k, k), k3 = mul(k2, k), k4 = mul(k2, k2);
  std::vector<Complex> b(static_cast<std::size_t>(n));
  firstOrderVector(c.nrel, c.nf, c.sw, c.dw, c.h, b);
  double var1 = 0;  // sum of |H|^2 S w dw over directions and frequencies
  for (std::size_t m = 0; m < c.h.size(); ++m) var1 += std::norm(Z(c.h[m])) * c.sw[m] * c.dw;
  SecondOrderSums s{};
  ASSERT_EQ(secondOrderSolve(n, a, b, s), 0);
  const double l4 = tr(k4);
  EXPECT_NEAR(s[0], tr(k), 1e-5 * std::sqrt(tr(k2)));
  EXPECT_NEAR(s[1], var1, 1e-5 * var1);
  EXPECT_NEAR(s[2], 2 * tr(k2), 1e-5 * tr(k2));
  EXPECT_NEAR(s[4], 8 * tr(k3), 1e-4 * std::pow(l4, 0.75));
  EXPECT_NEAR(s[6], 48 * l4, 48e-5 * l4);
  // Without the first order the projections are 0.
  a = c.matrix();
  ASSERT_EQ(secondOrderSolve(n, a, {}, s), 0);
  EXPECT_EQ(s[1], 0.0f);
  EXPECT_EQ(s[3], 0.0f);
  EXPECT_EQ(s[5], 0.0f);
  EXPECT_NEAR(s[2], 2 * tr(k2), 1e-5 * tr(k2));
}

// One frequency, one direction, QS = QD = q: the matrix q F [[1, 1], [1, 1]]
// has the eigenvalues 2 q F and 0, one quadratic term lambda W^2.
TEST(SecondOrderKernelTest, OneQuadraticTermHasSkewnessTwoRootTwoAndKurtosisFifteen) {
  for (float q : {0.75f, -2.0f}) {
    const float sw[] = {1.6f}, dw = 0.1f;
    const Complex qs[] = {q}, qd[] = {q};
    std::vector<Complex> a(4);
    qtfAddPair(1, 1, 1, 1, sw, dw, qs, qd, a);
    SecondOrderSums s{};
    ASSERT_EQ(secondOrderSolve(2, a, {}, s), 0);
    const float lambda = 2 * q * sw[0] * dw;
    float mean = 0, var = 0, g3 = 0, g4 = 0;
    ASSERT_TRUE(secondOrderMoments(s, false, mean, var, g3, g4));
    EXPECT_NEAR(mean, lambda, 1e-6);
    EXPECT_NEAR(var, 2 * lambda * lambda, 1e-6);
    EXPECT_NEAR(g3, std::copysign(2 * std::sqrt(2.0f), q), 1e-5);
    EXPECT_NEAR(g4, 15.0f, 1e-4);

    // With a first-order function H: the terms c1 W1 + lambda W1^2 and c2 W2,
    // c1^2 = S dw Re(H)^2, c2^2 = S dw Im(H)^2.
    const Complex h[] = {Complex(0.8f, -0.6f)};
    Complex b[2];
    firstOrderVector(1, 1, sw, dw, h, b);
    a.assign(4, Complex());
    qtfAddPair(1, 1, 1, 1, sw, dw, qs, qd, a);
    ASSERT_EQ(secondOrderSolve(2, a, b, s), 0);
    const float c1 = sw[0] * dw * 0.64f, c2 = sw[0] * dw * 0.36f;
    EXPECT_NEAR(s[1], c1 + c2, 1e-6);
    EXPECT_NEAR(s[3], 6 * c1 * lambda, 1e-6);
    EXPECT_NEAR(s[5], 48 * c1 * lambda * lambda, 1e-6);
    ASSERT_TRUE(secondOrderMoments(s, true, mean, var, g3, g4));
    EXPECT_NEAR(var, c1 + c2 + 2 * lambda * lambda, 1e-6);
  }
  SecondOrderSums zero{};
  float mean = 1, var = 1, g3 = 7, g4 = 7;
  EXPECT_FALSE(secondOrderMoments(zero, true, mean, var, g3, g4));
  EXPECT_EQ(g3, 7.0f);
}

TEST(SecondOrderKernelTest, ResidualOfAnEigenpairAndOfAShiftedEigenvalue) {
  const Case c(2, 3, 11);
  const int n = c.order();
  std::vector<Complex> a = c.matrix(), a0 = a;
  std::vector<float> w(static_cast<std::size_t>(n)), rwork(cheevRealWork(n));
  std::vector<Complex> work(cheevComplexWork(n)), y(static_cast<std::size_t>(n));
  ASSERT_EQ(cheevSolve(true, n, a, w, work, rwork), 0);
  float lmax = 0;
  for (float l : w) lmax = std::max(lmax, std::fabs(l));
  for (int j = 1; j <= n; ++j) {
    const float l = w[static_cast<std::size_t>(j - 1)];
    EXPECT_LT(eigenvectorResidual(n, a0, a, j, l, lmax, y), 1e-5f) << j;
    // A unit eigenvector off by delta in its eigenvalue leaves |delta| (scaled).
    const float e = eigenvectorResidual(n, a0, a, j, l + 0.5f, lmax, y);
    EXPECT_NEAR(e, lmax > 1 ? 0.5f / lmax : 0.5f, 1e-5f) << j;
  }
}

}  // namespace
}  // namespace wr
