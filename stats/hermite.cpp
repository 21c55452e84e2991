// stats/hermite.cpp: Hermite transformation: moment check, levels and the cubic root.
#include "stats/hermite.h"

#include <cmath>

namespace wr {
namespace {

struct Coefficients {
  double h3, h4;
};

// Inside this band h4 would be nearly zero, and CUBROT divides by it below kurtosis 3.
bool gaussian(double gamma4) { return std::fabs(gamma4 - 3.0) < 1e-6; }

Coefficients coefficients(double gamma3, double gamma4, int model) {
  Coefficients c{};
  if (gamma4 < 3.0) {
    c.h3 = gamma3 / 6.0;
    c.h4 = (gamma4 - 3.0) / 24.0;
    if (model == 2) {
      // h4 is corrected first because the divisor of h3 uses the new value: gamma4 = 2.76 gives h4
      // = -0.01, then -0.0127, and a divisor of 0.6952.
      c.h4 -= 27.0 * c.h4 * c.h4;
      c.h3 /= std::fabs(1.0 + 24.0 * c.h4);
    }
  } else {
    // For gamma4 = 5 the root is 2, so h4 = 1/18 and h3 = gamma3/8.
    c.h4 = (std::sqrt(1.0 + 1.5 * (gamma4 - 3.0)) - 1.0) / 18.0;
    c.h3 = gamma3 / (6.0 + 36.0 * c.h4);
  }
  return c;
}

}  // namespace

void HERCHK(double sigma, double gamma3, double gamma4, int model, int& status) {
  // The negated comparisons refuse NaN as well.
  if (!(sigma > 0.0) || !(gamma4 > 0.0)) {
    status = 1;
    return;
  }
  if (0.8888888888888888 * gamma4 - 1.0 - gamma3 * gamma3 < 0.0) {
    status = 1;
    return;
  }
  if (gaussian(gamma4)) return;
  const Coefficients h = coefficients(gamma3, gamma4, model);
  const double c = gamma4 < 3.0 ? -(1.0 + 3.0 * h.h4) : 1.0 - 3.0 * h.h4;
  // This is the discriminant of the cubic's derivative; a positive value means two turning points,
  // so one level would have several images.
  if (4.0 * h.h3 * h.h3 - 12.0 * c * h.h4 > 0.0) status = 1;
}

void HERLEV(double mean, double sigma, double gamma3, double gamma4, int model, double u,
            double& x, int& status) {
  if (!(sigma > 0.0) || !(gamma4 > 0.0)) {
    status = 1;
    return;
  }
  // Cleared before CUBROT, which only ever sets status to 1.
  status = 0;
  if (gaussian(gamma4)) {
    x = mean + sigma * u;
    return;
  }
  const Coefficients h = coefficients(gamma3, gamma4, model);
  if (gamma4 < 3.0) {
    if (model != 1 && model != 2) {
      status = 1;
      return;
    }
    const double kappa = model == 1 ? 1.0 : 1.0 / std::sqrt(1.0 + 10.0 * h.h3 * h.h3 + 42.0 * h.h4 * h.h4);
    double z = 0.0;
    CUBROT(h.h4, h.h3, -(1.0 + 3.0 * h.h4), u - h.h3, z, status);
    if (status != 0) return;
    x = mean + sigma * kappa * (model == 1 ? z : z - 6.0 * h.h3 * h.h4);
    return;
  }
  const double kappa = 1.0 / std::sqrt(1.0 + 2.0 * h.h3 * h.h3 + 6.0 * h.h4 * h.h4);
  x = mean + sigma * kappa * (u + h.h3 * (u * u - 1.0) + h.h4 * (u * u * u - 3.0 * u));
}

void CUBROT(double c3, double c2, double c1, double c0, double& root, int& status) {
  if (c3 == 0.0) {
    status = 1;
    return;
  }
  const double a = c2 / c3, b = c1 / c3, c = c0 / c3;
  const double q = b / 3.0 - a * a / 9.0;
  const double r = (a * b - 3.0 * c) / 6.0 - a * a * a / 27.0;
  const double d = q * q * q + r * r;
  // With d = 0, the derivative's discriminant tells a double root from a triple one: (z - 1)^3 has
  // a = -3, b = 3, giving 36 - 36 = 0, and is accepted.
  if (d < 0.0 || (d == 0.0 && 4.0 * a * a - 12.0 * b > 1e-10)) {
    status = 1;
    return;
  }
  const double s = std::sqrt(d);
  // cbrt takes negative arguments, which pow with a fractional exponent would turn into NaN; a/3
  // undoes the shift that removed the squared term.
  root = std::cbrt(r + s) + std::cbrt(r - s) - a / 3.0;
}

}  // namespace wr
