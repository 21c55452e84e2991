// tests/graphics/kernel/inverse_test.cpp: the 4 x 4 inverse and products
// of the kernel against LAPACK (dgetrf, dgetri) and BLAS (dgemm) in double
// precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "graphics/kernel/transform.h"

extern "C" {
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work,
             const int* lwork, int* info);
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc, std::size_t la, std::size_t lb);
}

namespace wr {
namespace {

using DMat = std::array<double, 16>;

// LAPACK's inverse of a matrix stored by columns; false when singular.
bool lapackInverse(const Mat4& m, DMat& inv) {
  for (int i = 0; i < 16; ++i) inv[static_cast<std::size_t>(i)] = m[static_cast<std::size_t>(i)];
  const int n = 4, lwork = 64;
  int ipiv[4], info = 0;
  double work[64];
  dgetrf_(&n, &n, inv.data(), &n, ipiv, &info);
  if (info != 0) return false;
  dgetri_(&n, inv.data(), &n, ipiv, work, &lwork, &info);
  return info == 0;
}

double maxAbs(const DMat& m) {
  double r = 0;
  for (double v : m) r = std::max(r, std::fabs(v));
  return r;
}

// Rows of a random matrix scaled by 10^(-spread .. spread), so that the
// scaling step of the inversion has work to do.
Mat4 randomMatrix(std::mt19937& gen, float spread) {
  std::uniform_real_distribution<float> u(-1, 1);
  Mat4 m;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) m[static_cast<std::size_t>(4 * c + r)] = u(gen) * std::pow(10.0f, spread * u(gen));
  }
  return m;
}

TEST(Inverse4, AgreesWithLapackOnRandomMatrices) {
  std::mt19937 gen(4711);
  double worst = 0;
  int refused = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const Mat4 a = randomMatrix(gen, trial < 100 ? 0.0f : 2.0f);
    DMat ref;
    ASSERT_TRUE(lapackInverse(a, ref));
    Mat4 inv = a;
    if (G1INV4(inv) != 0) {
      ++refused;
      continue;
    }
    // Error relative to the inverse's size, over a measure of the condition.
    DMat da;
    for (int i = 0; i < 16; ++i) da[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i)];
    const double cond = maxAbs(ref) * maxAbs(da);
    double err = 0;
    for (int i = 0; i < 16; ++i) err = std::max(err, std::fabs(inv[static_cast<std::size_t>(i)] - ref[static_cast<std::size_t>(i)]));
    const double rel = err / maxAbs(ref) / std::max(1.0, cond);
    worst = std::max(worst, rel);
  }
  EXPECT_LT(worst, 5e-6) << "worst error over condition";
  EXPECT_LE(refused, 2);
}

TEST(Inverse4, NearSingularMatricesAgainstThePivotThreshold) {
  // Two rows that differ by delta: after scaling the last pivot is about
  // delta; the inverse is refused when it is at most 1e-6.
  struct Case {
    float delta;
    int status;
  };
  for (const Case c : {Case{1e-3f, 0}, Case{1e-5f, 0}, Case{1e-7f, -1}, Case{0.0f, -1}}) {
    Mat4 m{};
    G1IDEN(m);
    m[0] = 1;
    m[4] = 1;             // (1, 2)
    m[1] = 1;             // (2, 1)
    m[5] = 1 + c.delta;   // (2, 2)
    m[10] = 3;
    m[11] = 2;            // (4, 3)
    Mat4 inv = m;
    EXPECT_EQ(G1INV4(inv), c.status) << c.delta;
    if (c.status != 0) continue;
    DMat ref;
    ASSERT_TRUE(lapackInverse(m, ref));
    for (int i = 0; i < 16; ++i) {
      EXPECT_NEAR(inv[static_cast<std::size_t>(i)], ref[static_cast<std::size_t>(i)], 2e-7 * maxAbs(ref) / c.delta)
          << "delta " << c.delta << " element " << i;
    }
  }
}

TEST(Inverse4, ProductsAgreeWithBlas) {
  std::mt19937 gen(99);
  for (int trial = 0; trial < 50; ++trial) {
    Mat4 a = randomMatrix(gen, 1.0f), b = randomMatrix(gen, 1.0f);
    a[static_cast<std::size_t>(trial % 16)] = 0;  // a zero element is skipped
    Mat4 p;
    G1MMUL(a, b, p);
    DMat da, db, dp{};
    for (int i = 0; i < 16; ++i) {
      da[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i)];
      db[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)];
    }
    const int n = 4;
    const double one = 1, zero = 0;
    dgemm_("N", "N", &n, &n, &n, &one, da.data(), &n, db.data(), &n, &zero, dp.data(), &n, 1, 1);
    const double scale = maxAbs(da) * maxAbs(db);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(p[static_cast<std::size_t>(i)], dp[static_cast<std::size_t>(i)], 1e-6 * scale);
    // The vector product is the matrix product with one column.
    const Vec4 v{b[0], b[1], b[2], b[3]};
    Vec4 w;
    G1VMUL(a, v, w);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(w[static_cast<std::size_t>(i)], dp[static_cast<std::size_t>(i)], 1e-6 * scale);
  }
}

}  // namespace
}  // namespace wr
