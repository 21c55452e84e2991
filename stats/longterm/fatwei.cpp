// stats/longterm/fatwei.cpp: closed-form fatigue damage.
#include "stats/longterm/fatwei.h"

#include <cmath>

#include "common/gamma.h"

namespace wr {

namespace {

// The complete gamma function of the last two arguments asked: a run asks
// for the same few over every sea state.
double completeGamma(double a) {
  // -1 marks an unused slot: FATWEI asks for 1 + m / B, which is above 1 for positive slopes and
  // shapes.
  static double arg[2] = {-1.0, -1.0}, value[2] = {0.0, 0.0};
  static int next = 0;
  for (int i = 0; i < 2; ++i)
    if (arg[i] == a) return value[i];
  arg[next] = a;
  value[next] = DGAMIC(a, 0.0);
  const double v = value[next];
  // The two slots are replaced in turn, so the older value goes first.
  next = 1 - next;
  return v;
}

}  // namespace

void FATWEI(float A, float B, float nu, std::span<const float> snpar, std::string_view desc1,
            std::string_view desc2, float& damage, int& status) {
  status = 0;
  // No stress gives no damage, whatever the descriptors say.
  if (A <= 0.0f) {
    damage = 0.0f;
    return;
  }
  const std::string_view d1 = desc1.substr(0, 3);
  const std::string_view d2 = desc2.substr(0, 3);
  const bool a1 = d1 == "Ali";
  const bool a2 = d2 == "Ali";
  if (!a1 && !a2) {
    status = 1;
    return;
  }
  // With "Ali" in at least one descriptor, whatever is neither the one-slope nor the tail pair
  // counts as two slopes.
  enum { kOne, kTail, kTwo } form = kTwo;
  if (a1 && a2)
    form = kOne;
  else if (d1 == "Hor" && a2)
    form = kTail;
  const float ln10 = 2.3025851f;
  const float m1 = snpar[0];
  // A^m1 / a1 through logarithms: A 10, m1 3 and log10 a1 12 give 1e-9.
  const float C1 = std::exp(m1 * std::log(A) - ln10 * snpar[3]);
  const double g1 = 1.0 + static_cast<double>(m1) / B;
  if (form == kOne) {
    damage = static_cast<float>(nu * C1 * completeGamma(g1));
    return;
  }
  // S1 on the Weibull scale. DGAMIC(g, z) covers the ranges above S1; the complete function minus
  // it covers those below.
  const float z = std::pow(snpar[1] / A, B);
  if (form == kTail) {
    damage = static_cast<float>(nu * C1 * DGAMIC(g1, z));
    return;
  }
  const float m2 = snpar[4];
  const float C2 = std::exp(m2 * std::log(A) - ln10 * snpar[7]);
  const double g2 = 1.0 + static_cast<double>(m2) / B;
  const double sum = static_cast<double>(nu * C1) * DGAMIC(g1, z) +
                     static_cast<double>(nu * C2) * (completeGamma(g2) - DGAMIC(g2, z));
  damage = static_cast<float>(sum);
}

}  // namespace wr
