// tests/app/response_moments.h: the response of a transfer function to a
// Pierson-Moskowitz sea, computed here: its amplitude linear between the
// stored frequencies and 0 outside them (as the response of a sea state
// carries it onto the spectrum's grid), and the moments of the response
// spectrum by the trapezoidal rule over a frequency range.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

namespace wr::test {

// The amplitude at w of the amplitudes a at the ascending frequencies f.
inline double amplitudeBetween(const std::vector<double>& f, const std::vector<double>& a, double w) {
  for (std::size_t i = 1; i < f.size(); ++i)
    if (w >= f[i - 1] && w <= f[i]) return a[i - 1] + (w - f[i - 1]) / (f[i] - f[i - 1]) * (a[i] - a[i - 1]);
  return 0.0;
}

// The Pierson-Moskowitz spectrum of unit significant wave height and zero
// crossing period tz.
inline double piersonMoskowitz(double w, double tz) {
  constexpr double kPi = 3.141592653589793;
  const double wz4 = std::pow(2.0 * kPi / tz, 4.0);
  return 1.0 / (4.0 * kPi) * wz4 * std::pow(w, -5.0) * std::exp(-wz4 / (kPi * std::pow(w, 4.0)));
}

// The moments m0, m2, m4 and the zero-crossing period of the response to a
// sea state of unit significant wave height, over [lo, hi].
struct Moments {
  double m0 = 0, tz = 0, m2 = 0, m4 = 0;
};
inline Moments responseMoments(const std::function<double(double)>& amplitude, double tz, double lo, double hi) {
  constexpr double kPi = 3.141592653589793;
  constexpr int kSteps = 20000;
  const double h = (hi - lo) / kSteps;
  double m0 = 0, m2 = 0, m4 = 0;
  for (int i = 0; i <= kSteps; ++i) {
    const double w = lo + h * i;
    const double end = i == 0 || i == kSteps ? 0.5 : 1.0;
    const double s = std::pow(amplitude(w), 2) * piersonMoskowitz(w, tz) * end;
    m0 += s * h;
    m2 += s * w * w * h;
    m4 += s * w * w * w * w * h;
  }
  return {m0, 2.0 * kPi * std::sqrt(m0 / m2), m2, m4};
}

}  // namespace wr::test
