// waves/norden.cpp: the parametric wave-statistics model.
#include "waves/norden.h"

#include <cmath>

namespace wr {
namespace {
// The limit of 25 on nk matches the fixed stride of p, where class (k, i) sits at k + 25 * i. At
// least two period classes are needed because NORCLS divides by nt - 1.
bool sizesOk(int nt, int nk) { return nt >= 2 && nt <= 25 && nk >= 1 && nk <= 25; }
}  // namespace

void NORCLS(int nt, int nk, int sw, int nsig, float L, float cv, float c12, float g, float a,
            float b, std::span<const float> K, float& delta, std::span<float> tp,
            std::span<float> wl) {
  if (!sizesOk(nt, nk)) return;
  const float r = std::sqrt(g / L);
  const float t1 = a * std::pow(K[0], b) * r;
  const float t2 = a * std::pow(K[static_cast<std::size_t>(nk - 1)], b) * r;
  const float s = static_cast<float>(nsig) * std::sqrt(std::log(1.0f + cv * cv));
  float f1 = 0.0f, f2 = 0.0f;
  if (sw > 0) {
    f1 = std::exp(-s);
    f2 = std::exp(s);
  } else {
    // With cv = 0.1 and nsig = 3 the factors are 0.7 and 1.3. The product cv * nsig must stay
    // below 1, or the logarithms below get no positive period.
    f1 = 1.0f - cv * static_cast<float>(nsig);
    f2 = 2.0f - f1;
  }
  const auto n = static_cast<std::size_t>(nt);
  tp[0] = t1 * f1;
  tp[n - 1] = t2 * f2;
  // Bounds of 1 and 16 with nt = 5 give delta = ln 2 and the classes 1, 2, 4, 8, 16.
  delta = std::log(tp[n - 1] / tp[0]) / static_cast<float>(nt - 1);
  const float l0 = std::log(tp[0]);
  for (std::size_t i = 1; i < n; ++i) tp[i] = std::exp(l0 + static_cast<float>(i) * delta);
  for (std::size_t i = 0; i < n; ++i) wl[i] = c12 * tp[i] * tp[i] / 6.2831855f;
}

void NORPRB(std::span<const float> tp, float delta, int nt, std::span<const float> K, int nk,
            float a, float b, float cv, float L, int sw, float g, float tol, std::span<float> p) {
  if (!sizesOk(nt, nk)) return;
  const float sigma = std::sqrt(std::log(1.0f + cv * cv));
  const float E = std::exp(delta / 2.0f);
  // A class reaches from T / E to T * E, so C is its width relative to T, divided by sqrt(2 pi).
  const float C = (E - 1.0f / E) / 2.5066283f;
  const float r0 = std::sqrt(g / L);
  for (int k = 0; k < nk; ++k) {
    const float tm = a * std::pow(K[static_cast<std::size_t>(k)], b) * r0;
    for (int i = 0; i < nt; ++i) {
      const float r = tp[static_cast<std::size_t>(i)] / tm;
      float v = 0.0f;
      if (sw > 0) {
        const float z = std::log(r) / (sigma * 1.4142135f);
        // Density at the class period times class width; T cancels for the lognormal, while the
        // normal branch keeps the factor r.
        v = std::exp(-z * z) * C / sigma;
      } else {
        const float z = (r - 1.0f) / (cv * 1.4142135f);
        v = std::exp(-z * z) * (C / cv) * r;
      }
      p[static_cast<std::size_t>(k + 25 * i)] = v;
    }
  }
  // Negligible probabilities of the K classes from the second on are zero.
  for (int k = 1; k < nk; ++k)
    for (int i = 0; i < nt; ++i) {
      float& v = p[static_cast<std::size_t>(k + 25 * i)];
      if (v < tol) v = 0.0f;
    }
}

}  // namespace wr
