// tests/common/csolve_test.cpp: the complex solver against LAPACK's solver and a directly computed inverse.
#include "common/csolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

extern "C" {
void cgesv_(const int* n, const int* nrhs, wr::Complex* a, const int* lda, int* ipiv,
            wr::Complex* b, const int* ldb, int* info);
void zgesv_(const int* n, const int* nrhs, std::complex<double>* a, const int* lda, int* ipiv,
            std::complex<double>* b, const int* ldb, int* info);
}

namespace wr {
namespace {

using ZComplex = std::complex<double>;

double size1(ZComplex z) { return std::fabs(z.real()) + std::fabs(z.imag()); }

// A random matrix with a chosen spread of column scales (to vary the condition).
std::vector<Complex> randomMatrix(int n, unsigned seed, float spread) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<Complex> a(static_cast<std::size_t>(n) * n);
  for (int j = 0; j < n; ++j) {
    const float s = std::pow(spread, static_cast<float>(j) / std::max(1, n - 1));
    for (int i = 0; i < n; ++i) a[i + j * n] = Complex(u(gen), u(gen)) * s;
  }
  return a;
}

// 1 / (|A| |A^-1|) in the column-sum norm of |Re| + |Im|, the inverse taken
// in double precision by LAPACK.
double trueRcond(const std::vector<Complex>& a, int n) {
  std::vector<ZComplex> ad(a.begin(), a.end()), inv(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i) inv[i + i * n] = 1.0;
  std::vector<int> ipiv(n);
  int info = 0;
  zgesv_(&n, &n, ad.data(), &n, ipiv.data(), inv.data(), &n, &info);
  EXPECT_EQ(info, 0);
  double anorm = 0, inorm = 0;
  for (int j = 0; j < n; ++j) {
    double sa = 0, si = 0;
    for (int i = 0; i < n; ++i) {
      sa += size1(ZComplex(a[i + j * n]));
      si += size1(inv[i + j * n]);
    }
    anorm = std::max(anorm, sa);
    inorm = std::max(inorm, si);
  }
  return 1.0 / (anorm * inorm);
}

TEST(Csolve, SolutionsAndConditionAgainstLapack) {
  struct Case {
    int n;
    unsigned seed;
    float spread;
  } cases[] = {{6, 1, 1.0f}, {6, 2, 1e-3f}, {40, 3, 1.0f}, {40, 4, 1e-2f}, {200, 5, 1.0f}};
  for (const Case& c : cases) {
    const int n = c.n;
    const std::vector<Complex> a0 = randomMatrix(n, c.seed, c.spread);
    std::vector<Complex> b0(n);
    for (int i = 0; i < n; ++i) b0[i] = Complex(static_cast<float>(i % 7) - 3.0f, 0.5f * (i % 3));

    std::vector<Complex> a = a0, z(n), x = b0;
    std::vector<int> ipvt(n);
    float rcond = -1;
    CGECO(a, n, n, ipvt, rcond, z);
    CGESL(a, n, n, ipvt, x, 0);

    std::vector<Complex> al = a0, xl = b0;
    std::vector<int> ipiv(n);
    int info = 0, one = 1;
    cgesv_(&n, &one, al.data(), &n, ipiv.data(), xl.data(), &n, &info);
    ASSERT_EQ(info, 0);

    // Same pivoting order as LAPACK's partial pivoting up to ties of size.
    const double rc = trueRcond(a0, n);
    double dx = 0, xn = 0;
    for (int i = 0; i < n; ++i) {
      dx = std::max(dx, size1(ZComplex(x[i] - xl[i])));
      xn = std::max(xn, size1(ZComplex(xl[i])));
    }
    EXPECT_LE(dx / xn, 4 * 6e-8 / rc) << "n " << n << " seed " << c.seed;
    // The estimate never lies below the true value and stays close above it.
    EXPECT_GE(rcond, rc * (1 - 1e-3)) << n;
    EXPECT_LE(rcond, rc * 10) << n;
    std::cout << "n " << n << " spread " << c.spread << ": rcond " << rcond << " true " << rc
              << ", solution difference " << dx / xn << "\n";
  }
}

TEST(Csolve, ConjugateTransposedSolveHasSmallResidual) {
  const int n = 7;
  const std::vector<Complex> a0 = randomMatrix(n, 11, 1.0f);
  std::vector<Complex> a = a0, z(n), x(n);
  for (int i = 0; i < n; ++i) x[i] = Complex(1.0f + i, -0.5f * i);
  const std::vector<Complex> b = x;
  std::vector<int> ipvt(n);
  float rcond = 0;
  CGECO(a, n, n, ipvt, rcond, z);
  CGESL(a, n, n, ipvt, x, 1);
  for (int i = 0; i < n; ++i) {
    ZComplex r = -ZComplex(b[i]);
    for (int k = 0; k < n; ++k) r += std::conj(ZComplex(a0[k + i * n])) * ZComplex(x[k]);
    EXPECT_LT(size1(r), 1e-4) << i;
  }
}

TEST(Csolve, IdentityAndOneByOne) {
  for (int n : {1, 4}) {
    std::vector<Complex> a(static_cast<std::size_t>(n) * n), z(n), b(n);
    for (int i = 0; i < n; ++i) {
      a[i + i * n] = n == 1 ? Complex(3.0f, -4.0f) : Complex(1.0f, 0.0f);
      b[i] = Complex(1.0f + i, 2.0f);
    }
    std::vector<int> ipvt(n);
    float rcond = 0;
    int info = -1;
    std::vector<Complex> f = a;
    CGEFA(f, n, n, ipvt, info);
    EXPECT_EQ(info, 0);
    CGECO(a, n, n, ipvt, rcond, z);
    // 1 to the last bit (the 1 x 1 case goes through a complex division).
    EXPECT_LE(std::fabs(rcond - 1.0f), 1.2e-7f) << n;
    if (n == 4) {
      EXPECT_EQ(rcond, 1.0f);
    }
    for (int i = 0; i < n; ++i) EXPECT_EQ(ipvt[i], i + 1);
    if (n == 4) {
      std::vector<Complex> x = b;
      CGESL(a, n, n, ipvt, x, 0);
      EXPECT_EQ(x, b);
    }
  }
}

TEST(Csolve, PivotSizeIsAbsoluteRealPlusAbsoluteImaginary) {
  // 6 above 3+4i: 3+4i has size 7 (modulus 5 < 6) and is the pivot.
  std::vector<Complex> a = {Complex(6, 0), Complex(3, 4), Complex(1, 0), Complex(2, 0)};
  std::vector<int> ipvt(2);
  int info = -1;
  CGEFA(a, 2, 2, ipvt, info);
  EXPECT_EQ(ipvt[0], 2);
  // 2 above 1+i: equal sizes, the first is kept.
  std::vector<Complex> c = {Complex(2, 0), Complex(1, 1), Complex(1, 0), Complex(2, 0)};
  CGEFA(c, 2, 2, ipvt, info);
  EXPECT_EQ(ipvt[0], 1);
  EXPECT_EQ(info, 0);
}

TEST(Csolve, SingularMatrices) {
  std::vector<Complex> zero(9), z(3);
  std::vector<int> ipvt(3);
  float rcond = -1;
  int info = -1;
  std::vector<Complex> f = zero;
  CGEFA(f, 3, 3, ipvt, info);
  EXPECT_EQ(info, 3);
  CGECO(zero, 3, 3, ipvt, rcond, z);
  EXPECT_EQ(rcond, 0.0f);

  std::vector<Complex> ones(4, Complex(1, 0)), z2(2);
  std::vector<int> p2(2);
  f = ones;
  CGEFA(f, 2, 2, p2, info);
  EXPECT_EQ(p2, (std::vector<int>{1, 2}));
  EXPECT_EQ(info, 2);
  CGECO(ones, 2, 2, p2, rcond, z2);
  EXPECT_EQ(rcond, 0.0f);
  EXPECT_EQ(1.0f + rcond, 1.0f);  // the callers' test for a singular system
}

TEST(Csolve, LeadingDimensionLargerThanN) {
  // A 2x2 system inside a 3-row array; the third row must be left alone.
  std::vector<Complex> a = {Complex(4, 1), Complex(1, 0), Complex(99, 99),
                            Complex(2, 0), Complex(3, -1), Complex(99, 99)};
  std::vector<Complex> b = {Complex(8, 2), Complex(5, -1)};
  std::vector<int> ipvt(2);
  std::vector<Complex> z(2);
  float rcond = 0;
  CGECO(a, 3, 2, ipvt, rcond, z);
  CGESL(a, 3, 2, ipvt, b, 0);
  EXPECT_EQ(a[2], Complex(99, 99));
  EXPECT_EQ(a[5], Complex(99, 99));
  // Residual of the original system.
  const Complex r0 = Complex(4, 1) * b[0] + Complex(2, 0) * b[1] - Complex(8, 2);
  const Complex r1 = Complex(1, 0) * b[0] + Complex(3, -1) * b[1] - Complex(5, -1);
  EXPECT_LT(std::abs(r0) + std::abs(r1), 1e-5f);
}

}  // namespace
}  // namespace wr
