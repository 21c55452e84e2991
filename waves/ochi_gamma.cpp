// waves/ochi_gamma.cpp: Ochi-Hubble and General Gamma ordinates.
#include "waves/ochi_gamma.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/gamma.h"
#include "waves/gammom.h"
#include "waves/grids.h"

namespace wr {
namespace {

constexpr double kTwoPi = 6.283185307179586;

struct OchiComponent {
  bool present = false;
  double wj = 0.0;
  double m0 = 0.0, m2 = 0.0;  // moments over w
};

// Ordinates of one component into s and its normalised frequencies into x;
// its moments over w from the trapezoidal moments over x.
OchiComponent ochiComponent(int n, std::span<const float> w, float hsj, float tpj, float lambda,
                            std::span<float> x, std::span<float> s) {
  OchiComponent c;
  const auto nn = static_cast<std::size_t>(n);
  for (std::size_t i = 0; i < nn; ++i) s[i] = 0.0f;
  // An absent component, NaN arguments included, returns with zero ordinates and zero moments, so
  // it drops out of the sums in OCHSPC.
  if (!(lambda > 0.0f && tpj > 0.0f)) return c;
  c.present = true;
  c.wj = kTwoPi / tpj;
  const double lam = lambda;
  const double cj = (4.0 * lam + 1.0) / 4.0;
  const double h2 = static_cast<double>(hsj) * hsj;
  // The constant factor is kept as a logarithm and joined to the rest inside one exp. Near x = 0
  // the power of x grows without bound while the exponential vanishes; multiplied separately they
  // could meet as infinity times 0. A zero height has no logarithm, hence the guard. DGAMIC with
  // lower limit 0 is the complete gamma function.
  const double lnLevel = h2 > 0.0 ? std::log(h2 / (4.0 * DGAMIC(lam, 0.0) * c.wj)) + lam * std::log(cj) : 0.0;
  for (std::size_t i = 0; i < nn; ++i) {
    const double xi = w[i] / c.wj;
    x[i] = static_cast<float>(xi);
    if (h2 > 0.0 && xi > 0.0) {
      const double x2 = xi * xi;
      s[i] = static_cast<float>(std::exp(lnLevel - (4.0 * lam + 1.0) * std::log(xi) - cj / (x2 * x2)));
    }
  }
  float m0 = 0.0f, m1 = 0.0f, m2 = 0.0f, m4 = 0.0f, h = 0.0f, t = 0.0f, e = 0.0f;
  SPMOMS(n, x, x, s, m0, m1, m2, m4, h, t, e);
  // The ordinates are per w but were integrated over x = w/wj. With dw = wj dx, m0 needs one
  // factor wj and m2 three: wj = 0.5 gives 0.5 and 0.125.
  c.m0 = m0 * c.wj;
  c.m2 = m2 * c.wj * c.wj * c.wj;
  return c;
}

}  // namespace

void OCHSPC(int n, std::span<const float> w, float hs1, float tp1, float lambda1, float hs2,
            float tp2, float lambda2, float& hs, float& tz, std::span<float> s) {
  const auto nn = static_cast<std::size_t>(n > 0 ? n : 0);
  // The second component needs its own array because ochiComponent clears its output; s holds the
  // first until both are added at the end.
  std::vector<float> s2(nn), x1(nn), x2(nn);
  const OchiComponent c1 = ochiComponent(n, w, hs1, tp1, lambda1, x1, s);
  const OchiComponent c2 = ochiComponent(n, w, hs2, tp2, lambda2, x2, s2);
  const double m0 = c1.m0 + c2.m0;
  const double m2 = c1.m2 + c2.m2;
  hs = static_cast<float>(4.0 * std::sqrt(std::max(m0, 0.0)));
  tz = m2 > 0.0 ? static_cast<float>(kTwoPi * std::sqrt(m0 / m2)) : 0.0f;
  for (std::size_t i = 0; i < nn; ++i) s[i] += s2[i];
}

void GGASPC(int n, std::span<const float> w, float hs, float tz, float l, float nexp,
            std::span<float> s) {
  const auto nn = static_cast<std::size_t>(n > 0 ? n : 0);
  for (std::size_t i = 0; i < nn; ++i) s[i] = 0.0f;
  // The ordinates are already zero here, so refused parameters leave a zero spectrum; a zero
  // height must stop before its logarithm is taken.
  if (!generalGammaValid(tz, l, nexp) || hs == 0.0f) return;
  double a1 = 0.0, b = 0.0;
  GAMPAR(tz, l, nexp, a1, b);
  const double lnA = std::log(static_cast<double>(hs) * hs * a1);
  for (std::size_t i = 0; i < nn; ++i) {
    const double wi = w[i];
    // Summed as logarithms for the same reason as the Ochi-Hubble ordinates; frequencies at or
    // below 0 keep the 0 set above.
    if (wi > 0.0) s[i] = static_cast<float>(std::exp(lnA - l * std::log(wi) - b * std::pow(wi, -nexp)));
  }
}

}  // namespace wr
