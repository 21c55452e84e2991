// graphics/plot/labels.cpp: nice axis ranges and label steps, the label
// formats that fit a range, the least and greatest defined value, and the
// label texts.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/numeric.h"
#include "graphics/plot/plot.h"

namespace wr {

namespace {

// The least amount by which a range of no length is widened.
constexpr double kWidenAbsolute = 1.0e-3;

// A range from data: none defined (the least above the greatest, as
// MIMATB gives it) is taken as the value 0; a range of no length (to the
// precision of a real) is widened about its middle by the larger of a
// thousandth of the value and kWidenAbsolute. False for a range that
// cannot be used: reversed or not finite.
bool usableRange(float& lo, float& hi) {
  if (lo >= kUndefined && hi <= -kUndefined) lo = hi = 0;
  if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) return false;
  const double a = lo, b = hi;
  if (b - a <= 1e-6 * std::max(std::fabs(a), std::fabs(b))) {
    const double m = 0.5 * (a + b);
    const double d = std::max(0.001 * std::fabs(m), kWidenAbsolute);
    lo = static_cast<float>(m - d);
    hi = static_cast<float>(m + d);
  }
  return true;
}

// The decimal exponent of a positive value (held to the range of reals).
int decimalExponent(double a) {
  const double s = std::log10(a) + 1e-4;
  int q = truncToInt(s);
  if (a < 1 && s != std::trunc(s)) --q;
  return std::clamp(q, -60, 60);
}

// The significant digits of a positive value of exponent q, at most 6.
int significantDigits(double a, int q) {
  double mu = a / std::pow(10.0, q);
  double tau = 1e-4;
  int d = 1;
  double phi = mu - std::floor(mu);
  if (phi < tau) return 1;
  for (;;) {
    if (phi > 1 - tau) break;
    mu *= 10;
    tau *= 10;
    ++d;
    if (d == 6) break;
    phi = mu - std::floor(mu);
    if (phi < tau) break;
  }
  return d;
}

// A whole number right-aligned in the field: the blanks before it, -1 for
// a field of "*". Beyond 32 bits it is formed in 64 bits, beyond those in
// the exponent form.
int integerText(float value, FText field) {
  const double r = std::round(static_cast<double>(value));
  if (!std::isfinite(r) || std::fabs(r) >= 9.2e18) return G1RTXT(value, 'E', 5, field);
  if (r >= -2147483648.0 && r <= 2147483647.0) return G1ITXT(static_cast<int>(r), 10, field);
  char digits[24];
  const auto res = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(r));
  const std::size_t n = static_cast<std::size_t>(res.ptr - digits);
  if (n > field.size()) {
    std::fill(field.begin(), field.end(), '*');
    return -1;
  }
  const std::size_t blanks = field.size() - n;
  std::fill(field.begin(), field.end(), ' ');
  std::copy(digits, digits + n, field.begin() + static_cast<std::ptrdiff_t>(blanks));
  return static_cast<int>(blanks);
}

}  // namespace

int NICLAB(float xmin, float xmax, int n, float& lmin, float& lmax, float& step) {
  PLENTR(prno::NICLAB);
  if (!usableRange(xmin, xmax)) {
    (void)plRefuse(1, 113, 0);
    return PLEXIT();
  }
  n = plRange(3, n, 1, 1000);
  // Single precision throughout, as the layer computes: a double step would
  // miss the snap of a limit that is a whole number of float steps.
  const float e = (xmax - xmin) / static_cast<float>(n);
  const float f = std::log(e) / 2.3025851f;
  float g = std::trunc(f);
  if (e < 1) g -= 1;
  const float h = std::pow(10.0f, g);
  const float m = e / h;
  const float mantissa = m < 1.414214f ? 1 : m < 3.162278f ? 2 : m < 7.071068f ? 5 : 10;
  const float s = h * mantissa;
  // Whole steps around the data; a limit within the tolerance of a whole
  // step is snapped to it without cutting the data.
  const float l = xmin / s;
  float k = std::floor(l);
  if (k + 1 - l < 2e-5f) k += 1;
  const float t = xmax / s;
  float k2 = std::ceil(t);
  if (t - (k2 - 1) < 2e-5f) k2 -= 1;
  // Near the end of the reals the whole steps around the data, or the step
  // itself, overflow: no labels can be placed on such a range.
  const float lower = std::min(k * s, xmin), upper = std::max(k2 * s, xmax);
  if (!std::isfinite(s) || !std::isfinite(lower) || !std::isfinite(upper)) {
    (void)plRefuse(1, 113, 0);
    return PLEXIT();
  }
  lmin = lower;
  lmax = upper;
  step = s;
  return PLEXIT();
}

int NIGLAB(float xmin, float xmax, float& lmin, float& lmax) {
  PLENTR(prno::NIGLAB);
  if (!usableRange(xmin, xmax)) {
    (void)plRefuse(1, 113, 0);
    return PLEXIT();
  }
  const double lo = xmin, hi = xmax;
  double t = std::trunc(lo);
  lmin = static_cast<float>(std::fabs(lo - t) > 1e-5 ? (lo < 0 ? t - 1 : t) : t);
  t = std::trunc(hi);
  lmax = static_cast<float>(std::fabs(hi - t) > 1e-5 ? (hi < 0 ? t : t + 1) : t);
  return PLEXIT();
}

int NICFMT(float a, float b, float step, int& kind, int& width, int& decimals) {
  PLENTR(prno::NICFMT);
  PState& s = pstate();
  int most = 0, places = 0, whole = 0;  // D, c and I
  const float values[3] = {step, b, a};
  for (int i = 0; i < 3; ++i) {
    const double v = values[i];
    const double av = std::fabs(v);
    if (!(av >= 1e-30) || !std::isfinite(av)) continue;
    const int q = decimalExponent(av);
    if (i == 0) s.lastStepExponent = q;
    if (q < s.lastStepExponent) continue;  // finer than the step: adds nothing
    const int d = significantDigits(av, q);
    most = std::max(most, d);
    places = std::max(places, d - q - 1);
    whole = std::max(whole, std::max(q + 1, 1) + (v < 0 ? 1 : 0));
  }
  if (a < 0) whole = std::max(whole, 1);
  const int g = most + 5;
  if (whole <= g && places == 0) {
    kind = 1;
    width = whole;
    decimals = 0;
  } else if (whole + places + 1 <= g) {
    kind = 2;
    width = whole + places + 1;
    decimals = places;
  } else {
    kind = 3;
    width = (most == 1 ? 7 : g) + (a < 0 ? 1 : 0);
    decimals = std::max(most - 1, 1);
  }
  return PLEXIT();
}

int NIGFMT(float e1, float e2, int& kind, int& width, int& decimals) {
  PLENTR(prno::NIGFMT);
  const float p1 = std::pow(10.0f, std::trunc(e1));
  const float p2 = std::pow(10.0f, std::trunc(e2));
  (void)NICFMT(p1, p2, p1, kind, width, decimals);
  return PLEXIT();
}

int MIMATB(std::span<const float> values, int n, int stride, float& vmin, float& vmax) {
  PLENTR(prno::MIMATB);
  n = plRange(2, n, 1, 10000);
  const float u = pstate().undefined;
  vmin = kUndefined;
  vmax = -kUndefined;
  for (long long i = 0, at = 0; i < n; ++i, at += stride) {
    if (at < 0 || at >= static_cast<long long>(values.size())) break;
    const float v = values[static_cast<std::size_t>(at)];
    if (!(v < u)) continue;
    vmin = std::min(vmin, v);
    vmax = std::max(vmax, v);
  }
  return PLEXIT();
}

void NUMTXT(float value, int kind, int width, int decimals, int& start, FText field, float& textWidth) {
  int blanks = 0;
  if (kind == 1) {
    blanks = integerText(value, field);
  } else {
    blanks = G1RTXT(value, kind == 2 ? 'F' : 'E', decimals, field);
  }
  start = blanks + 1;
  const int length = static_cast<int>(field.size());
  // Fixed point in a field one or two wider than its decimals: the zero
  // before the point goes (.25, -.25).
  const auto at = [&field](int i) -> char& { return field[static_cast<std::size_t>(i - 1)]; };
  if (kind == 2 && blanks >= 0) {
    if (width - decimals == 1 && value > 0 && value < 1 && start < length && at(start) == '0') {
      start += 1;
    } else if (width - decimals == 2 && value < 0 && value > -1 && start + 1 < length && at(start) == '-' &&
               at(start + 1) == '0') {
      start += 1;
      at(start) = '-';
    }
  }
  start = std::clamp(start, 1, std::max(length, 1));
  int lines = 0;
  textWidth = 0;
  const std::string_view text(field.data() + start - 1, field.size() - static_cast<std::size_t>(start - 1));
  (void)plNote(DATCXC(text, textWidth, lines));
}

}  // namespace wr
