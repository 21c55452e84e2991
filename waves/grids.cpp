// waves/grids.cpp: grids, interpolation onto grids and spectral moments.
#include "waves/grids.h"

#include <cmath>
#include <cstddef>

#include "common/machcon.h"

namespace wr {
namespace {

constexpr float kTwoPi = 6.2831855f;

// How a curve value A at a grid point becomes the ordinate there, and
// whether a curve starting at or before grid(1) is interpolated at grid(1)
// (RSPORD) or gives its first value there (INTMUL, INTGRD).
enum class Carry { kSquareTimesW, kTimesW, kPlain };

float ordinate(Carry c, float value, std::span<const float> w, std::size_t i) {
  switch (c) {
    case Carry::kSquareTimesW:
      return w[i] * value * value;
    case Carry::kTimesW:
      return w[i] * value;
    case Carry::kPlain:
      break;
  }
  return value;
}

// Linear interpolation in the interval from x(k-1) to x(k) (0-based k); a
// zero-width interval gives its upper value.
float inInterval(std::span<const float> x, std::span<const float> a, std::size_t k, float g) {
  const float dx = x[k] - x[k - 1];
  if (dx == 0.0f) return a[k];
  return a[k - 1] + (a[k] - a[k - 1]) * (g - x[k - 1]) / dx;
}

void carryOntoGrid(Carry c, int m, std::span<const float> x, std::span<const float> a, int n,
                   std::span<const float> grid, std::span<const float> w, std::span<float> s) {
  if (n < 1) return;
  const auto nn = static_cast<std::size_t>(n);
  for (std::size_t i = 0; i < nn; ++i) s[i] = 0.0f;
  if (n < 2 || m < 1) return;
  const auto mm = static_cast<std::size_t>(m);
  const float step = (grid[nn - 1] - grid[0]) / static_cast<float>(n - 1);
  const float tau = RMACHC(4);
  auto below = [&](float g, float xv) { return (xv - g) * step > tau; };
  auto beyond = [&](float g, float xv) { return (g - xv) * step > tau; };

  // First grid interval whose upper end is not below the curve's start.
  std::size_t first = 0;
  while (first < nn - 1 && below(grid[first + 1], x[0])) ++first;
  if (first == nn - 1) return;  // the curve starts above the whole grid
  s[first] = ordinate(c, a[0], w, first);
  std::size_t j = first + 1;

  if (c == Carry::kSquareTimesW && first == 0 && x[0] <= grid[0]) {
    std::size_t k = 1;
    while (k < mm && !(x[k] > grid[0])) ++k;
    if (k == mm) {
      s[0] = 0.0f;  // no curve abscissa beyond grid(1): every ordinate 0
      return;
    }
    s[0] = ordinate(c, inInterval(x, a, k, grid[0]), w, 0);
  }

  for (std::size_t k = 1; k < mm; ++k) {
    while (j < nn && !beyond(grid[j], x[k])) {
      s[j] = ordinate(c, inInterval(x, a, k, grid[j]), w, j);
      ++j;
    }
  }
}

}  // namespace

void EQGRID(float upper, float lower, std::span<float> grid, int n) {
  if (n < 1) return;
  grid[0] = lower;
  if (n == 1) return;
  const float range = upper - lower;
  const auto den = static_cast<float>(n - 1);
  for (int i = 1; i < n - 1; ++i) {
    grid[static_cast<std::size_t>(i)] = lower + (static_cast<float>(i) / den) * range;
  }
  grid[static_cast<std::size_t>(n - 1)] = upper;
}

void RSPORD(int m, std::span<const float> x, std::span<const float> a, int n,
            std::span<const float> grid, std::span<const float> w, std::span<float> s) {
  carryOntoGrid(Carry::kSquareTimesW, m, x, a, n, grid, w, s);
}

void INTMUL(int m, std::span<const float> x, std::span<const float> y, int n,
            std::span<const float> grid, std::span<const float> w, std::span<float> s) {
  carryOntoGrid(Carry::kTimesW, m, x, y, n, grid, w, s);
}

void INTGRD(int m, int n, std::span<const float> x, std::span<const float> y,
            std::span<const float> grid, std::span<float> s) {
  carryOntoGrid(Carry::kPlain, m, x, y, n, grid, {}, s);
}

void SPMOMS(int n, std::span<const float> u, std::span<const float> v, std::span<const float> S,
            float& m0, float& m1, float& m2, float& m4, float& hs, float& tz, float& eps) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s4 = 0.0;
  if (n >= 2) {
    // Trapezoids: each interval adds half its width times the sum of the
    // weighted ordinates at its two ends.
    double prev0 = S[0];
    double prevV = v[0];
    for (std::size_t i = 1; i < static_cast<std::size_t>(n); ++i) {
      const double d = 0.5 * std::fabs(static_cast<double>(u[i]) - static_cast<double>(u[i - 1]));
      const double cur0 = S[i];
      const double curV = v[i];
      const double pv2 = prevV * prevV, cv2 = curV * curV;
      s0 += d * (prev0 + cur0);
      s1 += d * (std::fabs(prevV) * prev0 + std::fabs(curV) * cur0);
      s2 += d * (pv2 * prev0 + cv2 * cur0);
      s4 += d * (pv2 * pv2 * prev0 + cv2 * cv2 * cur0);
      prev0 = cur0;
      prevV = curV;
    }
  }
  m0 = static_cast<float>(s0);
  m1 = static_cast<float>(s1);
  m2 = static_cast<float>(s2);
  m4 = static_cast<float>(s4);
  hs = tz = eps = 0.0f;
  if (s2 >= 1e-15 || s4 >= 1e-15) {
    if (s0 >= 0.0) hs = static_cast<float>(4.0 * std::sqrt(s0));
    if (s2 != 0.0 && s0 / s2 >= 0.0) tz = static_cast<float>(kTwoPi * std::sqrt(s0 / s2));
    if (s0 != 0.0 && s4 != 0.0) {
      const double r = 1.0 - (s2 / s0) * (s2 / s4);
      if (r >= 0.0) eps = static_cast<float>(std::sqrt(r));
    }
  }
}

}  // namespace wr
