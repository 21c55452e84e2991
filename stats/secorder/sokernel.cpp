// stats/secorder/sokernel.cpp: kernel matrix, eigenproblem, projections and sums.
#include "stats/secorder/sokernel.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "common/messag.h"

extern "C" {
// LAPACK and BLAS, single-precision complex; the trailing lengths are those
// of the character arguments.
void cheev_(const char* jobz, const char* uplo, const int* n, wr::Complex* a, const int* lda,
            float* w, wr::Complex* work, const int* lwork, float* rwork, int* info,
            std::size_t jobzLen, std::size_t uploLen);
void cgemv_(const char* trans, const int* m, const int* n, const wr::Complex* alpha,
            const wr::Complex* a, const int* lda, const wr::Complex* x, const int* incx,
            const wr::Complex* beta, wr::Complex* y, const int* incy, std::size_t transLen);
}

namespace wr {
namespace {

// Both indices are widened to size_t before the product, so an order whose square exceeds the int
// range still gives a correct offset.
inline std::size_t at(int r, int s, int n) {
  return static_cast<std::size_t>(r - 1) + static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(n);
}

}  // namespace

// The matrix is made of four M x M blocks: D and S above, conj(S) and conj(D) below. Each (k, l)
// fills its places in all four together, which keeps A Hermitian. Entries are assigned, not
// accumulated, so distinct pairs can come in any order, and entries of pairs not passed stay as
// they were.
void qtfAddPair(int nrel, int nf, int i, int j, std::span<const float> sw, float dw,
                std::span<const Complex> qs, std::span<const Complex> qd, std::span<Complex> a) {
  const int mm = nrel * nf;
  const int n2 = 2 * mm;
  const float* si = sw.data() + static_cast<std::size_t>(i - 1) * nf;
  const float* sj = sw.data() + static_cast<std::size_t>(j - 1) * nf;
  for (int l = 1; l <= nf; ++l) {
    const int n = (j - 1) * nf + l;
    // Within one direction the mirrored writes below supply the k > l half. For i < j there is no
    // such mirror inside the block, so every k is needed.
    const int kEnd = i == j ? l : nf;
    for (int k = 1; k <= kEnd; ++k) {
      // With nrel = 2, nf = 3, i = 1, j = 2, k = 2, l = 3: m = 2, n = 6 and M = 6, so d goes to
      // (2, 6) and (12, 8), s to (2, 12) and (6, 8), and the conjugates to the transposed places.
      const int m = (i - 1) * nf + k;
      const float f = std::sqrt(si[k - 1] * sj[l - 1]) * dw;
      const std::size_t q = static_cast<std::size_t>(k - 1) + static_cast<std::size_t>(l - 1) * nf;
      const Complex d = f * qd[q];
      const Complex s = f * qs[q];
      a[at(m, n, n2)] = d;
      // For m = n this hits the element just written, so the diagonal is Hermitian only if QD(k,
      // k) is real for equal directions.
      a[at(n, m, n2)] = std::conj(d);
      a[at(mm + n, mm + m, n2)] = d;
      a[at(mm + m, mm + n, n2)] = std::conj(d);
      a[at(m, mm + n, n2)] = s;
      a[at(n, mm + m, n2)] = s;
      a[at(mm + n, m, n2)] = std::conj(s);
      a[at(mm + m, n, n2)] = std::conj(s);
    }
  }
}

void firstOrderVector(int nrel, int nf, std::span<const float> sw, float dw,
                      std::span<const Complex> h, std::span<Complex> b) {
  const std::size_t mm = static_cast<std::size_t>(nrel) * nf;
  for (std::size_t m = 0; m < mm; ++m) {
    // For sw = 2 and dw = 0.25 the amplitude is 1, so the two halves become conj(h)/2 and h/2.
    // Their order matches the block layout of A, which the projections rely on.
    const float amp = std::sqrt(2.0f * sw[m] * dw);
    b[m] = 0.5f * amp * std::conj(h[m]);
    b[mm + m] = 0.5f * amp * h[m];
  }
}

std::size_t cheevComplexWork(int n) { return static_cast<std::size_t>(std::max(1, 2 * n - 1)); }
std::size_t cheevRealWork(int n) { return static_cast<std::size_t>(std::max(1, 3 * n - 2)); }

int cheevSolve(bool vectors, int n, std::span<Complex> a, std::span<float> w,
               std::span<Complex> work, std::span<float> rwork) {
  const char jobz = vectors ? 'V' : 'N';
  const char uplo = 'U';
  const int lda = std::max(1, n);
  // The solver learns the size of work from here and reports one that is too short through info;
  // rwork has no length argument, so the caller must size it with cheevRealWork.
  const int lwork = static_cast<int>(work.size());
  int info = 0;
  cheev_(&jobz, &uplo, &n, a.data(), &lda, w.data(), work.data(), &lwork, rwork.data(), &info, 1, 1);
  return info;
}

float eigenvectorResidual(int n, std::span<const Complex> a0, std::span<const Complex> v, int j,
                          float lambda, float lambdaMax, std::span<Complex> y) {
  const Complex* vj = v.data() + static_cast<std::size_t>(j - 1) * n;
  // cgemv forms y = A0 v_j + beta y, so y must start as v_j for beta = -lambda to subtract lambda
  // v_j.
  std::copy(vj, vj + n, y.data());
  const char trans = 'N';
  const Complex alpha(1.0f, 0.0f), beta(-lambda, 0.0f);
  const int one = 1;
  const int lda = std::max(1, n);
  cgemv_(&trans, &n, &n, &alpha, a0.data(), &lda, vj, &one, &beta, y.data(), &one, 1);
  double s = 0.0;
  for (int r = 0; r < n; ++r) s += std::norm(std::complex<double>(y[static_cast<std::size_t>(r)]));
  float e = static_cast<float>(std::sqrt(s));
  // A raw residual of 0.02 becomes 0.0004 for lambdaMax = 50 but stays 0.02 for lambdaMax = 0.5:
  // small spectra are judged absolutely.
  if (lambdaMax > 1.0f) e /= lambdaMax;
  return e;
}

void firstOrderProjections(int n, std::span<const Complex> v, std::span<const Complex> b,
                           std::span<Complex> u, std::span<float> c) {
  // Plain transpose, not 'C': the conjugation is already in the first half of b.
  const char trans = 'T';
  const Complex alpha(1.0f, 0.0f), beta(0.0f, 0.0f);
  const int one = 1;
  const int lda = std::max(1, n);
  cgemv_(&trans, &n, &n, &alpha, v.data(), &lda, b.data(), &one, &beta, u.data(), &one, 1);
  // An eigenvector is fixed only up to a complex phase, and the modulus removes it.
  for (int j = 0; j < n; ++j) c[static_cast<std::size_t>(j)] = std::abs(u[static_cast<std::size_t>(j)]);
}

SecondOrderSums secondOrderSums(int n, std::span<const float> lambda, std::span<const float> c) {
  double s[7] = {0, 0, 0, 0, 0, 0, 0};
  for (int j = 0; j < n; ++j) {
    const double l = lambda[static_cast<std::size_t>(j)];
    const double c2 = c.empty() ? 0.0 : double(c[static_cast<std::size_t>(j)]) * c[static_cast<std::size_t>(j)];
    const double l2 = l * l;
    s[0] += l;
    s[1] += c2;
    s[2] += l2;
    s[3] += c2 * l;
    s[4] += l2 * l;
    s[5] += c2 * l2;
    s[6] += l2 * l2;
  }
  // Weights of the cumulants of c W + lambda W^2. One term with lambda = 0.5 and c = 1 gives the
  // sums 0.5, 1, 0.5, 3, 1, 12, 3.
  static constexpr double kFactor[7] = {1, 1, 2, 6, 8, 48, 48};
  SecondOrderSums r{};
  for (int q = 0; q < 7; ++q) r[static_cast<std::size_t>(q)] = static_cast<float>(kFactor[q] * s[q]);
  return r;
}

// The sums are written only on return 0, while a may already be overwritten on a failure.
int secondOrderSolve(int n, std::span<Complex> a, std::span<const Complex> b,
                     SecondOrderSums& sums) {
  const std::size_t nn = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  std::vector<float> w, rwork;
  std::vector<Complex> work;
  try {
    w.resize(static_cast<std::size_t>(n));
    work.resize(cheevComplexWork(n));
    rwork.resize(cheevRealWork(n));
  } catch (const std::bad_alloc&) {
    return 1;
  }
  // The check's copy of the matrix and its vector: without them the check
  // is only switched off.
  std::vector<Complex> a0, y;
  bool check = true;
  try {
    // Must precede the solve, which replaces a by the eigenvectors.
    a0.assign(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(nn));
    y.resize(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    check = false;
    std::vector<Complex>().swap(a0);
  }
  const bool vectors = !b.empty() || check;
  if (cheevSolve(vectors, n, a, w, work, rwork) != 0) return 2;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<Complex>().swap(work);
  std::vector<float>().swap(rwork);

  if (check) {
    float lmax = 0.0f;
    // Eigenvalues can be negative, so the largest modulus may sit at either end of w.
    for (float l : w) lmax = std::max(lmax, std::fabs(l));
    for (int j = 1; j <= n; ++j) {
      const float e = eigenvectorResidual(n, a0, a, j, w[static_cast<std::size_t>(j - 1)], lmax, y);
      if (e > 0.001f) {
        MSGPUT("WARNING: Eigenvalue check failed for vector");
        MSGAPT(1, "number");
        MSGAPI(1, j);
        MSGAPT(0, ". Check value =");
        MSGAPR(1, e, "Pretty", 0);
        MSGUSE(2);
      }
    }
  }
  std::vector<Complex>().swap(a0);

  std::vector<float> c;
  if (!b.empty()) {
    try {
      c.resize(static_cast<std::size_t>(n));
      // Does nothing if the check already sized y, but is needed when the check's allocation
      // failed.
      y.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
      return 1;
    }
    firstOrderProjections(n, a, b, y, c);
  }
  // Without b, c is still empty here and the c terms drop out.
  sums = secondOrderSums(n, w, c);
  return 0;
}

bool secondOrderMoments(const SecondOrderSums& sums, bool firstOrder, float& mean,
                        float& variance, float& skewness, float& kurtosis) {
  mean = sums[0];
  // Sums 1, 3 and 5 (0-based) carry the first-order part. The one-term example above gives
  // variance 1.5, third cumulant 4 and fourth cumulant 15, hence skewness about 2.18 and kurtosis
  // about 9.67.
  const double var = firstOrder ? double(sums[1]) + sums[2] : double(sums[2]);
  variance = static_cast<float>(var);
  // The negated comparison also turns away a NaN variance.
  if (!(var > 0.0)) return false;
  const double sd = std::sqrt(var);
  const double third = firstOrder ? double(sums[3]) + sums[4] : double(sums[4]);
  const double fourth = firstOrder ? double(sums[5]) + sums[6] : double(sums[6]);
  skewness = static_cast<float>(third / (sd * sd * sd));
  // The fourth cumulant gives the excess, so 3 is added: a purely first-order response (all lambda
  // 0) yields the Gaussian 3.
  kurtosis = static_cast<float>(fourth / (var * var) + 3.0);
  return true;
}

}  // namespace wr
