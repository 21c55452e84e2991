// common/csolve.cpp: complex LU factorisation, condition estimate and solve on the system BLAS.
#include "common/csolve.h"

#include <algorithm>
#include <cmath>

// Level-1 BLAS, Fortran interfaces (arguments by address; unit strides here).
extern "C" {
float scasum_(const int* n, const wr::Complex* x, const int* incx);
int icamax_(const int* n, const wr::Complex* x, const int* incx);
void csscal_(const int* n, const float* sa, wr::Complex* x, const int* incx);
void cscal_(const int* n, const wr::Complex* ca, wr::Complex* x, const int* incx);
// A COMPLEX function: returned in registers like a C complex float, which a
// struct of two floats matches.
struct BlasComplex {
  float re, im;
};
BlasComplex cdotc_(const int* n, const wr::Complex* x, const int* incx, const wr::Complex* y,
                   const int* incy);
void caxpy_(const int* n, const wr::Complex* ca, const wr::Complex* x, const int* incx,
            wr::Complex* y, const int* incy);
}

namespace wr {
namespace {

constexpr int kOne = 1;

float cabs1(Complex z) { return std::fabs(z.real()) + std::fabs(z.imag()); }
// |a| in the direction of b.
Complex csign1(Complex a, Complex b) { return cabs1(a) * (b / cabs1(b)); }

float scasum(int n, const Complex* x) { return scasum_(&n, x, &kOne); }
int icamax(int n, const Complex* x) { return icamax_(&n, x, &kOne); }
void csscal(int n, float s, Complex* x) { csscal_(&n, &s, x, &kOne); }
void cscal(int n, Complex s, Complex* x) { cscal_(&n, &s, x, &kOne); }
Complex cdotc(int n, const Complex* x, const Complex* y) {
  const BlasComplex r = cdotc_(&n, x, &kOne, y, &kOne);
  return {r.re, r.im};
}
void caxpy(int n, Complex a, const Complex* x, Complex* y) { caxpy_(&n, &a, x, &kOne, y, &kOne); }

// Column-major access, 1-based: element (i, j).
struct Matrix {
  Complex* p;
  std::size_t lda;
  Complex& operator()(int i, int j) const {
    return p[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * lda];
  }
  Complex* col(int i, int j) const { return &(*this)(i, j); }
};

}  // namespace

void CGEFA(std::span<Complex> a, int lda, int n, std::span<int> ipvt, int& info) {
  const Matrix m{a.data(), static_cast<std::size_t>(lda)};
  info = 0;
  for (int k = 1; k <= n - 1; ++k) {
    // Pivot: the first of the largest sizes in column k from row k down.
    const int l = icamax(n - k + 1, m.col(k, k)) + k - 1;
    ipvt[k - 1] = l;
    if (cabs1(m(l, k)) == 0.0f) {
      info = k;
      continue;
    }
    if (l != k) std::swap(m(l, k), m(k, k));
    const Complex t = -Complex(1.0f, 0.0f) / m(k, k);
    cscal(n - k, t, m.col(k + 1, k));
    // Row elimination with column indexing.
    for (int j = k + 1; j <= n; ++j) {
      const Complex tj = m(l, j);
      if (l != k) {
        m(l, j) = m(k, j);
        m(k, j) = tj;
      }
      caxpy(n - k, tj, m.col(k + 1, k), m.col(k + 1, j));
    }
  }
  if (n >= 1) {
    ipvt[n - 1] = n;
    if (cabs1(m(n, n)) == 0.0f) info = n;
  }
}

void CGECO(std::span<Complex> a, int lda, int n, std::span<int> ipvt, float& rcond,
           std::span<Complex> zs) {
  const Matrix m{a.data(), static_cast<std::size_t>(lda)};
  Complex* z = zs.data();
  auto zk = [z](int k) -> Complex& { return z[k - 1]; };

  // 1-norm of A in the |Re| + |Im| measure.
  float anorm = 0.0f;
  for (int j = 1; j <= n; ++j) anorm = std::max(anorm, scasum(n, m.col(1, j)));

  int info = 0;
  CGEFA(a, lda, n, ipvt, info);

  // Solve conj(U)^T w = e, e chosen to make w grow.
  Complex ek(1.0f, 0.0f);
  for (int j = 1; j <= n; ++j) zk(j) = Complex(0.0f, 0.0f);
  for (int k = 1; k <= n; ++k) {
    if (cabs1(zk(k)) != 0.0f) ek = csign1(ek, -zk(k));
    if (cabs1(ek - zk(k)) > cabs1(m(k, k))) {
      const float s = cabs1(m(k, k)) / cabs1(ek - zk(k));
      csscal(n, s, z);
      ek = Complex(s, 0.0f) * ek;
    }
    Complex wk = ek - zk(k);
    Complex wkm = -ek - zk(k);
    float s = cabs1(wk);
    float sm = cabs1(wkm);
    if (cabs1(m(k, k)) != 0.0f) {
      wk /= std::conj(m(k, k));
      wkm /= std::conj(m(k, k));
    } else {
      wk = Complex(1.0f, 0.0f);
      wkm = Complex(1.0f, 0.0f);
    }
    if (k + 1 <= n) {
      for (int j = k + 1; j <= n; ++j) {
        sm += cabs1(zk(j) + wkm * std::conj(m(k, j)));
        zk(j) += wk * std::conj(m(k, j));
        s += cabs1(zk(j));
      }
      if (s < sm) {
        const Complex t = wkm - wk;
        wk = wkm;
        for (int j = k + 1; j <= n; ++j) zk(j) += t * std::conj(m(k, j));
      }
    }
    zk(k) = wk;
  }
  csscal(n, 1.0f / scasum(n, z), z);

  // Solve conj(L)^T y = w.
  for (int k = n; k >= 1; --k) {
    if (k < n) zk(k) += cdotc(n - k, m.col(k + 1, k), &zk(k + 1));
    if (cabs1(zk(k)) > 1.0f) csscal(n, 1.0f / cabs1(zk(k)), z);
    const int l = ipvt[k - 1];
    std::swap(zk(l), zk(k));
  }
  csscal(n, 1.0f / scasum(n, z), z);
  float ynorm = 1.0f;

  // Solve L v = y.
  for (int k = 1; k <= n; ++k) {
    const int l = ipvt[k - 1];
    const Complex t = zk(l);
    zk(l) = zk(k);
    zk(k) = t;
    if (k < n) caxpy(n - k, t, m.col(k + 1, k), &zk(k + 1));
    if (cabs1(zk(k)) > 1.0f) {
      const float s = 1.0f / cabs1(zk(k));
      csscal(n, s, z);
      ynorm *= s;
    }
  }
  {
    const float s = 1.0f / scasum(n, z);
    csscal(n, s, z);
    ynorm *= s;
  }

  // Solve U z = v.
  for (int k = n; k >= 1; --k) {
    if (cabs1(zk(k)) > cabs1(m(k, k))) {
      const float s = cabs1(m(k, k)) / cabs1(zk(k));
      csscal(n, s, z);
      ynorm *= s;
    }
    if (cabs1(m(k, k)) != 0.0f) {
      zk(k) /= m(k, k);
    } else {
      zk(k) = Complex(1.0f, 0.0f);
    }
    caxpy(k - 1, -zk(k), m.col(1, k), z);
  }
  {
    const float s = 1.0f / scasum(n, z);
    csscal(n, s, z);
    ynorm *= s;
  }
  rcond = anorm != 0.0f ? ynorm / anorm : 0.0f;
}

void CGESL(std::span<const Complex> a, int lda, int n, std::span<const int> ipvt,
           std::span<Complex> bs, int job) {
  // The factors are only read; the BLAS prototypes take them by address.
  const Matrix m{const_cast<Complex*>(a.data()), static_cast<std::size_t>(lda)};
  Complex* b = bs.data();
  auto bk = [b](int k) -> Complex& { return b[k - 1]; };
  if (job == 0) {
    // L y = b, then U x = y.
    for (int k = 1; k <= n - 1; ++k) {
      const int l = ipvt[k - 1];
      const Complex t = bk(l);
      if (l != k) {
        bk(l) = bk(k);
        bk(k) = t;
      }
      caxpy(n - k, t, m.col(k + 1, k), &bk(k + 1));
    }
    for (int k = n; k >= 1; --k) {
      bk(k) /= m(k, k);
      caxpy(k - 1, -bk(k), m.col(1, k), b);
    }
    return;
  }
  // conj(U)^T y = b, then conj(L)^T x = y.
  for (int k = 1; k <= n; ++k) {
    const Complex t = cdotc(k - 1, m.col(1, k), b);
    bk(k) = (bk(k) - t) / std::conj(m(k, k));
  }
  for (int k = n - 1; k >= 1; --k) {
    bk(k) += cdotc(n - k, m.col(k + 1, k), &bk(k + 1));
    const int l = ipvt[k - 1];
    if (l != k) std::swap(bk(l), bk(k));
  }
}

}  // namespace wr
