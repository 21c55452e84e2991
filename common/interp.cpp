// common/interp.cpp: table interpolation, interval search and the single-precision vector kernels.
#include "common/interp.h"

#include <cmath>
#include <cstddef>

#include "common/machcon.h"
#include "platform/fixed_text.h"

namespace wr {
namespace {

char firstChar(std::string_view s) { return s.empty() ? ' ' : s[0]; }

// Copies n 32-bit words with BLAS-style strides; unit strides unrolled by 7.
template <class W>
void copyWords(int n, const W* sx, int incx, W* sy, int incy) {
  if (n <= 0) return;
  if (incx == 1 && incy == 1) {
    // The remainder is copied first so that the blocks of 7 end exactly at n: for n = 16, m is 2
    // and the blocks start at 2 and 9.
    const int m = n % 7;
    for (int i = 0; i < m; ++i) sy[i] = sx[i];
    for (int i = m; i < n; i += 7) {
      sy[i] = sx[i];
      sy[i + 1] = sx[i + 1];
      sy[i + 2] = sx[i + 2];
      sy[i + 3] = sx[i + 3];
      sy[i + 4] = sx[i + 4];
      sy[i + 5] = sx[i + 5];
      sy[i + 6] = sx[i + 6];
    }
    return;
  }
  // A negative stride starts at the far end, so that the walk finishes on index 0: n = 4 with
  // stride -2 visits 6, 4, 2, 0. The cast widens the product before it can overflow an int.
  std::ptrdiff_t ix = incx < 0 ? static_cast<std::ptrdiff_t>(1 - n) * incx : 0;
  std::ptrdiff_t iy = incy < 0 ? static_cast<std::ptrdiff_t>(1 - n) * incy : 0;
  for (int i = 0; i < n; ++i) {
    sy[iy] = sx[ix];
    ix += incx;
    iy += incy;
  }
}

// Smallest (less = true) or largest element; unit stride unrolled by 7.
template <bool Less>
float extreme(int n, const float* x, int inc) {
  if (n <= 0) return 0.0f;
  if (inc <= 0) return x[0];
  // The comparison is strict and false for a NaN, so a NaN after the first element is passed over,
  // while one in x[0] stays the result.
  auto better = [](float a, float b) { return Less ? a < b : a > b; };
  float r = x[0];
  if (inc == 1) {
    // x[0] is already in r, so n - 1 elements are left to split: for n = 10, indexes 1 and 2 go
    // singly and 3 to 9 form one block.
    const int m = (n - 1) % 7;
    int i = 1;
    for (; i <= m; ++i)
      if (better(x[i], r)) r = x[i];
    for (; i < n; i += 7) {
      if (better(x[i], r)) r = x[i];
      if (better(x[i + 1], r)) r = x[i + 1];
      if (better(x[i + 2], r)) r = x[i + 2];
      if (better(x[i + 3], r)) r = x[i + 3];
      if (better(x[i + 4], r)) r = x[i + 4];
      if (better(x[i + 5], r)) r = x[i + 5];
      if (better(x[i + 6], r)) r = x[i + 6];
    }
    return r;
  }
  std::ptrdiff_t ix = inc;
  for (int i = 1; i < n; ++i, ix += inc)
    if (better(x[ix], r)) r = x[ix];
  return r;
}

}  // namespace

void TABINT(std::string_view lowOpt, std::string_view highOpt, int n, std::span<const float> x,
            std::span<const float> y, float xv, float& yv, int& status) {
  if (n < 2) {
    status = -1;
    return;
  }
  if (xv < x[0]) {
    status = 1;
    const char c = firstChar(lowOpt);
    if (c == 'L' || c == 'l') {
      // The scan further down is not reached from here, so the one interval used must be checked
      // on its own before its width becomes a divisor. Holding y[0] needs no width and skips the
      // check.
      if (x[0] >= x[1]) {
        status = -2;
        return;
      }
      yv = y[0] + (xv - x[0]) * (y[1] - y[0]) / (x[1] - x[0]);
    } else {
      yv = y[0];
    }
    return;
  }
  for (int i = 0; i < n - 1; ++i) {
    // The order is checked only as far as the scan gets, and before the division. With abscissas
    // 1, 2, 2, xv = 1.5 is answered with status 0, whereas xv = 3 reaches the equal pair and gives
    // -2.
    if (x[i] >= x[i + 1]) {
      status = -2;
      return;
    }
    // An xv on an inner node is taken from the interval below it, and xv equal to the last
    // abscissa still counts as inside the table.
    if (xv <= x[i + 1]) {
      status = 0;
      yv = y[i] + (xv - x[i]) * (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
      return;
    }
  }
  status = 2;
  const char c = firstChar(highOpt);
  if (c == 'C' || c == 'c') {
    yv = y[n - 1];
  } else {
    // The scan has compared every neighbouring pair by now, so the divisor is positive. Points (1,
    // 10) and (2, 20) with xv = 3 give 20 + 1 * 10 / 1 = 30.
    yv = y[n - 1] + (xv - x[n - 1]) * (y[n - 1] - y[n - 2]) / (x[n - 1] - x[n - 2]);
  }
}

int INTSRC(std::string_view option, float xv, int n, std::span<const float> t) {
  if (n <= 0) return -1;
  const std::string_view opt = trimmedView(option);
  // Only the first character counts here, so any text that begins with "[" takes this branch; the
  // closing-bracket options must match as a whole.
  if (firstChar(option) == '[') {
    if (xv < t[0]) return 0;
    for (int i = 0; i < n; ++i)
      if (t[i] <= xv && xv < t[i + 1]) return i + 1;
    // The half-open test in the loop can't accept the topmost bound, so "[+" picks it up
    // afterwards: with bounds 0, 1, 2, xv = 2 gives 2 instead of 3.
    if (opt == "[+" && xv == t[n]) return n;
    return n + 1;
  }
  if (opt == "]" || opt == "+]") {
    if (xv <= t[0]) return (opt == "+]" && xv == t[0]) ? 1 : 0;
    for (int i = 0; i < n; ++i)
      if (t[i] < xv && xv <= t[i + 1]) return i + 1;
    return n + 1;
  }
  return -2;
}

void MXMULT(std::span<const float> a, std::span<const float> b, std::span<float> c, int l, int m,
            int n) {
  if (l <= 0 || n <= 0) return;
  const std::size_t ul = static_cast<std::size_t>(l), um = m > 0 ? static_cast<std::size_t>(m) : 0;
  for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
    float* cj = c.data() + j * ul;
    // C is cleared and then summed up while A and B are still being read, which is why it must not
    // share storage with them. With m <= 0 these zeros are the result.
    for (std::size_t i = 0; i < ul; ++i) cj[i] = 0.0f;
    // Column j of C as a sum of the columns of A, scaled by B(k, j).
    for (std::size_t k = 0; k < um; ++k) {
      const float bkj = b[j * um + k];
      // Columns are contiguous, element (i, k) of A being at k * l + i, so the innermost loop runs
      // through memory with stride 1.
      const float* ak = a.data() + k * ul;
      for (std::size_t i = 0; i < ul; ++i) cj[i] += ak[i] * bkj;
    }
  }
}

float ANGCNV(std::string_view option, float angle) {
  const std::string_view opt = trimmedView(option);
  if (opt == "R2D") return angle * 57.295776f;
  if (opt == "D2R") return angle * 0.017453292f;
  // A caller can't tell this 0 from the conversion of a zero angle, so the option has to be right
  // beforehand; "r2d" in small letters ends here.
  return 0.0f;
}

float TPIDIV(float v) {
  if (std::fabs(v) <= RMACHC(3)) return 0.0f;
  return 6.2831855f / v;
}

void IVFILL(int n, int value, std::span<int> iv) {
  for (int i = 0; i < n; ++i) iv[i] = value;
}

float VECMIN(int n, std::span<const float> x, int inc) { return extreme<true>(n, x.data(), inc); }
float VECMAX(int n, std::span<const float> x, int inc) { return extreme<false>(n, x.data(), inc); }

void VECSCL(int n, float a, std::span<float> x, int inc) {
  if (n <= 0 || a == 1.0f || inc <= 0) return;
  float* p = x.data();
  const std::size_t len = static_cast<std::size_t>(n);
  if (inc != 1) {
    const std::size_t step = static_cast<std::size_t>(inc);
    // Zeros are stored, not computed, because 0 times an infinity or a NaN is NaN in IEEE
    // arithmetic, and 0 times a negative number is -0.
    if (a == 0.0f) {
      for (std::size_t i = 0; i < len; ++i) p[i * step] = 0.0f;
    } else if (a == -1.0f) {
      for (std::size_t i = 0; i < len; ++i) p[i * step] = -p[i * step];
    } else {
      for (std::size_t i = 0; i < len; ++i) p[i * step] *= a;
    }
    return;
  }
  if (a == 0.0f) {
    const std::size_t m = len % 7;
    for (std::size_t i = 0; i < m; ++i) p[i] = 0.0f;
    for (std::size_t i = m; i < len; i += 7) {
      p[i] = 0.0f;
      p[i + 1] = 0.0f;
      p[i + 2] = 0.0f;
      p[i + 3] = 0.0f;
      p[i + 4] = 0.0f;
      p[i + 5] = 0.0f;
      p[i + 6] = 0.0f;
    }
  } else if (a == -1.0f) {
    const std::size_t m = len % 7;
    for (std::size_t i = 0; i < m; ++i) p[i] = -p[i];
    for (std::size_t i = m; i < len; i += 7) {
      p[i] = -p[i];
      p[i + 1] = -p[i + 1];
      p[i + 2] = -p[i + 2];
      p[i + 3] = -p[i + 3];
      p[i + 4] = -p[i + 4];
      p[i + 5] = -p[i + 5];
      p[i + 6] = -p[i + 6];
    }
  } else {
    // This loop is unrolled by 5, not 7, so the remainder must match: for n = 12, m is 2 and the
    // blocks start at 2 and 7.
    const std::size_t m = len % 5;
    for (std::size_t i = 0; i < m; ++i) p[i] *= a;
    for (std::size_t i = m; i < len; i += 5) {
      p[i] *= a;
      p[i + 1] *= a;
      p[i + 2] *= a;
      p[i + 3] *= a;
      p[i + 4] *= a;
    }
  }
}

void VECCPY(int n, std::span<const float> sx, int incx, std::span<float> sy, int incy) {
  // Plain moves of the 32-bit words: the bits (NaN payloads too) arrive unchanged.
  copyWords(n, sx.data(), incx, sy.data(), incy);
}

void VECCPY(int n, std::span<const int> sx, int incx, std::span<int> sy, int incy) {
  copyWords(n, sx.data(), incx, sy.data(), incy);
}

void VECZER(int n, std::span<float> x) {
  if (n <= 0) return;
  const float zero = 0.0f;
  // A source stride of 0 keeps the read index on the single zero while the target advances, so a
  // source span of one element is enough for any n.
  VECCPY(n, std::span<const float>(&zero, 1), 0, x, 1);
}

}  // namespace wr
