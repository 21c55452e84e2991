// waves/spread.cpp: spreading weights for cos-power, user and long-crested spreading.
#include "waves/spread.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "common/messag.h"
#include "waves/sorts.h"

namespace wr {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;

// The integral of cos^p from 0 to theta.
double cosPowerIntegral(int p, double theta) {
  const double c = std::cos(theta);
  const double sn = std::sin(theta);
  // Even powers climb from theta and odd ones from the sine, so q keeps the parity of p. For p = 2
  // and theta = pi/2 the single pass gives 0.5 * 1.5708 + 0 = 0.7854; p = 0 or 1 skips the loop.
  double value = p % 2 == 0 ? theta : sn;
  double cosPower = p % 2 == 0 ? c : c * c;  // cos^(q-1) for the first q below
  for (int q = p % 2 == 0 ? 2 : 3; q <= p; q += 2) {
    value = (q - 1.0) / q * value + cosPower * sn / q;
    cosPower *= c * c;
  }
  return value;
}

void reportMismatch(int matches, int expected, float mainDirection) {
  // The fields are filled in the order of the $ groups in the text, the direction turned from
  // radians into degrees.
  MSGPUT("Error in correspondence relative and main wave directions");
  MSGPUT("Only $$$$ of $$$$ matches for main direction $$$$$F$$$");
  MSGFIN(matches);
  MSGFIN(expected);
  MSGFRE(57.295776f * mainDirection);
  MSGUSE(2);
}

}  // namespace

void COSSPR(int exponent, std::span<float> theta, int m, std::span<float> weights, float& sum) {
  sum = 0.0f;
  if (m <= 0) return;
  const auto mm = static_cast<std::size_t>(m);
  // Directions up to the tolerance beyond a quarter turn still count as forward; without the clamp
  // a midpoint could fall outside the half circle.
  for (std::size_t k = 0; k < mm; ++k) theta[k] = std::fmin(std::fmax(theta[k], -kHalfPi), kHalfPi);
  std::vector<double> w(mm);
  double total = 0.0;
  double a = -kHalfPi;
  double ca = cosPowerIntegral(exponent, a);
  for (std::size_t k = 0; k < mm; ++k) {
    // The upper bound of one sector becomes the lower bound of the next, so the sectors meet
    // without gaps. With exponent 2 and directions -45, 0 and 45 degrees the bounds are -90,
    // -22.5, 22.5 and 90, the integrals 0.412, 0.746 and 0.412, and the weights 0.262, 0.475 and
    // 0.262.
    const double b = k + 1 < mm ? theta[k] + (theta[k + 1] - theta[k]) / 2.0 : kHalfPi;
    const double cb = cosPowerIntegral(exponent, b);
    w[k] = std::fabs(cb - ca);
    total += w[k];
    a = b;
    ca = cb;
  }
  sum = static_cast<float>(total);
  for (std::size_t k = 0; k < mm; ++k) {
    weights[k] = static_cast<float>(total != 0.0 ? w[k] / total : w[k]);
  }
}

void SPRWGT(int npts, int exponent, std::span<const float> givenDirections,
            std::span<const float> givenWeights, int n, std::span<const float> directions,
            float mainDirection, float tolerance, std::span<float> weights, int& status) {
  status = 0;
  if (n <= 0) return;
  const auto nn = static_cast<std::size_t>(n);
  std::vector<float> r(nn);
  int forward = 0;
  for (std::size_t i = 0; i < nn; ++i) {
    float ri = directions[i] - mainDirection;
    // At most one turn is taken off or added, so the difference must lie within a full turn either
    // way: 350 degrees against a main direction of 10 gives 340, which becomes -20.
    if (ri > 1.5f * kPi - tolerance) ri -= kTwoPi;
    if (ri < -kHalfPi - tolerance) ri += kTwoPi;
    r[i] = ri;
    if (ri < kHalfPi + tolerance) ++forward;
  }

  if (npts == 1) {
    int matches = 0;
    for (std::size_t i = 0; i < nn; ++i) {
      const bool match = std::fabs(r[i]) < tolerance;
      weights[i] = match ? 1.0f : 0.0f;
      matches += match ? 1 : 0;
    }
    if (matches != 1) {
      status = -1;
      reportMismatch(matches, 1, mainDirection);
    }
    return;
  }

  std::vector<int> p(nn);
  SRTIDX(1, n, r, p);
  std::vector<float> sorted(nn, 0.0f);
  if (npts == 0) {
    float sum = 0.0f;
    COSSPR(exponent, r, forward, sorted, sum);
    if (sum == 0.0f) {
      status = -1;
      reportMismatch(forward, n, mainDirection);
    }
  } else {
    int matches = 0;
    const auto np = static_cast<std::size_t>(npts > 0 ? npts : 0);
    for (std::size_t i = 0; i < nn; ++i) {
      for (std::size_t j = 0; j < np; ++j) {
        if (std::fabs(r[i] - givenDirections[j]) < tolerance) {
          sorted[i] = givenWeights[j];
          ++matches;
        }
      }
    }
    if (matches != npts) {
      status = -1;
      reportMismatch(matches, npts, mainDirection);
    }
  }
  // p holds the 1-based places from before the sort, so this returns the weights in the caller's
  // order of directions.
  for (std::size_t i = 0; i < nn; ++i) weights[static_cast<std::size_t>(p[i] - 1)] = sorted[i];
}

}  // namespace wr
