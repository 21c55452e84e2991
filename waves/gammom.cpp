// waves/gammom.cpp: General Gamma coefficients and closed-form response moments.
#include "waves/gammom.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/gamma.h"

namespace wr {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kExponents = 4;  // s = (L-1-j)/N, j = 0..3, serve the moments 0..2

// Gamma(s, t), with t = infinity (a lower limit at w = 0) giving 0.
double upperGamma(double s, double t) {
  if (!(t < 1e300)) return 0.0;
  return DGAMIC(s, t);
}

}  // namespace

bool generalGammaValid(float tz, float l, float n) { return tz > 0.0f && l > 3.0f && n > 0.0f; }

void GAMPAR(double tz, double l, double n, double& a1, double& b) {
  a1 = b = 0.0;
  if (!(tz > 0.0 && l > 3.0 && n > 0.0)) return;
  const double g1 = DGAMMA((l - 1.0) / n);
  const double g3 = DGAMMA((l - 3.0) / n);
  const double wz = kTwoPi / tz;
  a1 = std::exp((l - 1.0) * std::log(wz) + std::log(n) + 0.5 * (l - 3.0) * std::log(g1) -
                std::log(16.0) - 0.5 * (l - 1.0) * std::log(g3));
  b = std::pow(wz, n) * std::pow(g1 / g3, 0.5 * n);
}

void GAMMOM(int n, std::span<const float> w, std::span<const float> y, float hs, float tz,
            float l, float nexp, std::span<float> m, int& status) {
  m[0] = m[1] = m[2] = 0.0f;
  status = 0;
  if (!generalGammaValid(tz, l, nexp)) {
    status = 1;
    return;
  }
  if (n <= 0) return;
  double a1 = 0.0, b = 0.0;
  GAMPAR(tz, l, nexp, a1, b);
  const double L = l, N = nexp;
  std::array<double, kExponents> s{}, scale{};
  for (int j = 0; j < kExponents; ++j) {
    s[static_cast<std::size_t>(j)] = (L - 1.0 - j) / N;
    scale[static_cast<std::size_t>(j)] = std::pow(b, -s[static_cast<std::size_t>(j)]) / N;
  }

  // Gamma(s_j, B w^-N) at the lower end of the current piece (w = 0 first).
  std::array<double, kExponents> lower{};
  double wLo = 0.0, yLo = 0.0;
  std::array<double, 3> mom{};
  const auto nn = static_cast<std::size_t>(n);
  for (std::size_t i = 0; i < nn; ++i) {
    const double wHi = w[i];
    const double yHi = y[i];
    if (!(wHi > wLo)) {
      if (wHi == wLo) yLo = yHi;  // a repeated frequency: the later value goes on
      continue;
    }
    std::array<double, kExponents> upper{};
    const double t = b * std::pow(wHi, -N);
    for (int j = 0; j < kExponents; ++j) upper[static_cast<std::size_t>(j)] = upperGamma(s[static_cast<std::size_t>(j)], t);
    // Y = c0 + c1 w on this piece; the integral of w^p exp(-B w^-N) over it
    // is scale_j (Gamma(s_j, t_hi) - Gamma(s_j, t_lo)) with s_j = -(p+1)/N,
    // j = k for the power k - L and j = k + 1 for k + 1 - L.
    const double c1 = (yHi - yLo) / (wHi - wLo);
    const double c0 = yLo - c1 * wLo;
    for (std::size_t k = 0; k < 3; ++k) {
      const double g0 = scale[k] * (upper[k] - lower[k]);
      const double g1 = scale[k + 1] * (upper[k + 1] - lower[k + 1]);
      mom[k] += c0 * g0 + c1 * g1;
    }
    lower = upper;
    wLo = wHi;
    yLo = yHi;
  }
  // The tail yn (wn/w)^N beyond the last point: powers k - L - N, with
  // s = (L - 1 - k)/N + 1, integrated to infinity (the complete gamma
  // function at the upper limit).
  if (wLo > 0.0) {
    const double t = b * std::pow(wLo, -N);
    const double level = yLo * std::pow(wLo, N);
    for (std::size_t k = 0; k < 3; ++k) {
      const double st = (L - 1.0 - static_cast<double>(k)) / N + 1.0;
      mom[k] += level * std::pow(b, -st) / N * (DGAMIC(st, 0.0) - upperGamma(st, t));
    }
  }
  const double h2 = static_cast<double>(hs) * hs;
  for (std::size_t k = 0; k < 3; ++k) m[k] = static_cast<float>(h2 * a1 * mom[k]);
}

}  // namespace wr
