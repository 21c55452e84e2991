// stats/secorder/herfrc.cpp: Hermite fractiles of a second-order response.
#include "stats/secorder/herfrc.h"

#include <cmath>

#include "stats/hermite.h"

namespace wr {

void HERFRC(float probability, float mean, float sigma, float skewness, float kurtosis,
            float duration, float period, float& lower, float& upper, int& status) {
  if (!(probability > 0.0f && probability < 1.0f)) {
    status = -1;
    return;
  }
  // A period of 0 would give infinitely many cycles, and a NaN argument no
  // comparison at all: both are refused as "no Gaussian level".
  if (!(duration > 0.0f) || !(period > 0.0f)) {
    status = -2;
    return;
  }
  const float r = duration / (period * std::log(1.0f / (1.0f - probability)));
  if (!(r > 0.0f) || !std::isfinite(r)) {
    status = -2;
    return;
  }
  const float u2 = 2.0f * std::log(r);
  if (u2 < 0.0f) {
    status = -2;
    return;
  }
  const double m = mean, s = sigma, g3 = skewness, g4 = kurtosis;
  status = 0;
  int model = 2;
  HERCHK(s, g3, g4, model, status);
  if (status != 0) {
    status = 0;
    model = 1;
    HERCHK(s, g3, g4, model, status);
    if (status != 0) {
      status = -3;
      return;
    }
  }
  const double u = std::sqrt(u2);
  double x = 0.0;
  int err = 0;
  HERLEV(m, s, g3, g4, model, u, x, err);
  const bool upperDone = err == 0;
  if (upperDone)
    upper = static_cast<float>(x);
  else
    status = 1;
  HERLEV(m, s, g3, g4, model, -u, x, err);
  if (err == 0)
    lower = static_cast<float>(x);
  else
    status = upperDone ? 2 : -2;
}

}  // namespace wr
