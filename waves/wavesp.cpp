// waves/wavesp.cpp: the parametric wave spectra of WAVESP, the Torsethaugen
// peaks, the two-peak spectrum of code 6 and the Jonswap moment cache.
#include "waves/wavesp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/gamma.h"
#include "common/gaussq.h"
#include "waves/grids.h"
#include "waves/wavesp_c.h"

namespace wr {
namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kPiSquared = 9.869605f;
constexpr int kRulePoints = 60;

// The Jonswap moment cache and the Gauss-Legendre rule it integrates with.
struct WavespState {
  // Set once by ensureRule and independent of the peak shape, so a cache miss reuses the same
  // nodes and weights.
  bool ruleReady = false;
  std::array<double, kRulePoints> nodes{};
  std::array<double, kRulePoints> weights{};
  bool cached = false;
  double gamma = 0.0, sigmaA = 0.0, sigmaB = 0.0;
  double i0 = 0.0, i2 = 0.0;
  // Counts misses in cachedIntegrals; a direct call of jonswapIntegrals leaves it unchanged.
  int runs = 0;
};

WavespState& state() {
  static WavespState s;
  return s;
}

void ensureRule(WavespState& st) {
  if (st.ruleReady) return;
  std::array<double, kRulePoints> scratch{};
  const std::array<double, 2> ends{0.0, 0.0};
  int status = 0;
  GAUSSQ(1, kRulePoints, 0.0, 0.0, 0, ends, scratch, st.nodes, st.weights, status);
  st.ruleReady = true;
}

// I0 and I2 for the call's peak shape: from the cache when all three
// parameters are within 1e-5 of the last call's, else computed; the cache
// then keeps this call's parameters either way.
void cachedIntegrals(float gamma, float sigmaA, float sigmaB, double& i0, double& i2) {
  WavespState& st = state();
  const bool hit = st.cached && std::fabs(gamma - st.gamma) < 1e-5 &&
                   std::fabs(sigmaA - st.sigmaA) < 1e-5 && std::fabs(sigmaB - st.sigmaB) < 1e-5;
  if (!hit) {
    // The results go straight into the state. jonswapIntegrals reads its rule from the same state
    // but assigns i0 and i2 only after its loop, so the aliasing does no harm.
    jonswapIntegrals(gamma, sigmaA, sigmaB, st.i0, st.i2);
    ++st.runs;
  }
  st.cached = true;
  st.gamma = gamma;
  st.sigmaA = sigmaA;
  st.sigmaB = sigmaB;
  i0 = st.i0;
  i2 = st.i2;
}

bool positive(float v) { return v > 0.0f; }  // false for NaN too
bool nonNegative(float v) { return v >= 0.0f; }

// A single-peak spectrum k w^-5 exp(-b (ref/w)^4 + ln(gamma) exp(-(x-1)^2/(2 sigma^2)))
// with x = w/ref, 0 where x < 0.1. lnGamma = 0 leaves out the peak factor.
void singlePeak(int n, std::span<const float> w, std::span<float> s, float k, float b, float ref,
                float lnGamma, float sigmaA, float sigmaB) {
  const float invRef = 1.0f / ref;
  // Both sigmas must be nonzero even without a peak factor, which is why the Pierson Moskowitz and
  // ISSC calls pass 1.
  const float ca = -0.5f / (sigmaA * sigmaA);
  const float cb = -0.5f / (sigmaB * sigmaB);
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const float wi = w[i];
    const float x = wi * invRef;
    // Written as a negation so that a NaN ratio also gives 0. It also keeps zero and negative
    // frequencies away from the divisions by wi below.
    if (!(x >= 0.1f)) {
      s[i] = 0.0f;
      continue;
    }
    const float xi = ref / wi;  // one rounding: the exponent below can reach 1e4
    const float xi2 = xi * xi;
    const float iw = 1.0f / wi;
    const float iw2 = iw * iw;
    float e = -b * (xi2 * xi2);
    if (lnGamma != 0.0f) {
      // Far from the peak exp(q) < 1e-37 adds nothing to e in 32 bits.
      const float d = x - 1.0f;
      const float q = d * d * (x < 1.0f ? ca : cb);
      // With sigmaB = 0.09, cb is about -61.7, so the peak term is dropped above x = 2.17. At x =
      // 1, q is 0 and e gains the whole lnGamma, which multiplies the ordinate by gamma.
      if (q > -85.0f) e += lnGamma * std::exp(q);
    }
    s[i] = k * (iw2 * iw2 * iw) * std::exp(e);
  }
}

// Peak enhancement level factor of the Torsethaugen peaks.
float levelFactor(float gamma) {
  // The branches meet at gamma = 1, where both give 1. Below 1 the logarithm is negative and its
  // power 1.19 would be NaN, hence the plain reciprocal.
  return gamma > 1.0f ? (1.0f + 1.1f * std::pow(std::log(gamma), 1.19f)) / gamma : 1.0f / gamma;
}

// G0(N, M) = M (N/M)^((N-1)/M) / Gamma((N-1)/M).
float normalisingFactor(float n, float m) {
  // Needs n > 1 so that a is positive; TORPAR's n is at least 3.2. For n = m = 4, a = 0.75 and the
  // result is 4 / Gamma(0.75) = 3.264, which TORPSM and TWOPSP use as the constant 3.26.
  const double a = (static_cast<double>(n) - 1.0) / m;
  return static_cast<float>(m * std::pow(static_cast<double>(n) / m, a) / DGAMIC(a, 0.0));
}

// The quantities both Torsethaugen forms and code 6 start from.
struct TorBase {
  float tpf, tl, epsL, epsU;
};
TorBase torBase(float hs, float tp) {
  TorBase b;
  b.tpf = 6.6f * std::cbrt(hs);
  b.tl = 2.0f * std::sqrt(hs);
  b.epsL = (b.tpf - tp) / (b.tpf - b.tl);
  b.epsU = (tp - b.tpf) / (25.0f - b.tpf);
  return b;
}
// Share of hs given to the primary peak when tp > tpf: 1 at epsU = 0, 0.747 at 0.3, tending to
// 0.6. It never exceeds 1, so the callers can take sqrt(1 - r * r) for the second peak.
float swellShare(float epsU) {
  const float q = epsU / 0.3f;
  return 0.6f + (1.0f - 0.6f) * std::exp(-q * q);
}
// The counterpart for tp <= tpf: 1 at epsL = 0, 0.81 at 0.5, tending to 0.7.
float windShare(float epsL) {
  const float q = 2.0f * epsL;
  return 0.7f + 0.3f * std::exp(-q * q);
}

void twoPeakCode(int code, int n, std::span<const float> w, std::span<float> s, float hs,
                 float& period, float peakFrequency, float gravity) {
  const auto nn = static_cast<std::size_t>(n);
  const float tp = kTwoPi / peakFrequency;
  std::vector<float> work(nn, 0.0f);
  // TORPEK adds to what it finds, so both s and work must start at zero.
  for (std::size_t i = 0; i < nn; ++i) s[i] = 0.0f;
  int ierr = 0;
  float scratch = 0.0f;
  // Must come before the peak routines: with hs = 0, tpf is 0 and their gamma formula would divide
  // 0 by 0.
  if (hs == 0.0f) {
    period = 0.0f;
    return;
  }
  if (code == kWsTwoPeakGrid) {
    // TWOPSP rebuilds the grid from the first frequency and this mean step, so the inner entries
    // of w do not affect the ordinates, though SPCNRM still reads them for the period.
    const float dw = n > 1 ? (w[nn - 1] - w[0]) / static_cast<float>(n - 1) : 0.0f;
    TWOPSP(gravity, n, n > 0 ? w[0] : 0.0f, dw, s, hs, tp);
    // SPCNRM rescales the array it is given. Passing a copy yields the period while s keeps the
    // closed-form level from TWOPSP.
    for (std::size_t i = 0; i < nn; ++i) work[i] = s[i];
    SPCNRM(n, w, hs, tp, work, period, ierr);
    return;
  }
  const bool full = code == kWsTorsethaugen;
  TorPeak p1, p2;
  if (full) {
    TORPAR(hs, tp, gravity, p1, p2, ierr);
  } else {
    TORPSM(hs, tp, gravity, p1, p2, ierr);
  }
  TORPEK(!full, p1, n, w, s, ierr);
  // This has to happen while s holds the first peak alone, since TORPEK's full form has no height
  // in its level. The second peak is built and scaled in work for the same reason, and the two are
  // added afterwards.
  if (full) SPCNRM(n, w, p1.hs, p1.tp, s, scratch, ierr);
  TORPEK(!full, p2, n, w, work, ierr);
  if (full) SPCNRM(n, w, p2.hs, p2.tp, work, scratch, ierr);
  for (std::size_t i = 0; i < nn; ++i) s[i] += work[i];
  if (full) {
    // The squares of the two peak heights add up to hs * hs, so this pass mainly supplies the
    // period of the sum; it also brings the total back to hs if a peak has no ordinates on the
    // grid.
    SPCNRM(n, w, hs, tp, s, period, ierr);
  } else {
    for (std::size_t i = 0; i < nn; ++i) work[i] = s[i];
    SPCNRM(n, w, hs, tp, work, period, ierr);
  }
}

// The parameters each code reads, checked before anything is written.
bool parametersValid(int code, float hs, float period, float alpha, float peakFrequency,
                     float windSpeed, float gamma, float sigmaA, float sigmaB, float gravity) {
  if (!positive(gravity)) return false;
  // Computed for every code but consulted just by the Jonswap ones, so a bad gamma or sigma does
  // not reject the others.
  const bool shape = positive(gamma) && positive(sigmaA) && positive(sigmaB);
  switch (code) {
    case kWsPmTz:
    case kWsPmTp:
    case kWsIssc:
      return nonNegative(hs) && positive(period);
    case kWsPmWind:
      return positive(windSpeed);
    case kWsJonswapTz:
    case kWsJonswapTp:
      return nonNegative(hs) && positive(period) && shape;
    case kWsJonswapAlpha:
      return nonNegative(alpha) && positive(peakFrequency) && shape;
    case kWsTorsethaugen:
    case kWsTorsethaugenSimple:
    case kWsTwoPeakGrid:
      return nonNegative(hs) && positive(peakFrequency);
    default:
      return false;
  }
}

}  // namespace

void jonswapIntegrals(double gamma, double sigmaA, double sigmaB, double& i0, double& i2) {
  WavespState& st = state();
  ensureRule(st);
  // The 60-point rule mapped onto 0.6 < x < 4 (x = 2.3 + 1.7 t); the part
  // below 0.6 is left out.
  const double lnGamma = std::log(gamma);
  double s0 = 0.0, s2 = 0.0;
  for (std::size_t j = 0; j < kRulePoints; ++j) {
    // The rule's nodes lie in -1 < t < 1: t = -1 maps to x = 0.6 and t = 1 to x = 4.
    const double x = 2.3 + 1.7 * st.nodes[j];
    const double sigma = x < 1.0 ? sigmaA : sigmaB;
    const double r = std::exp(-(x - 1.0) * (x - 1.0) / (2.0 * sigma * sigma));
    const double x2 = x * x;
    const double e = st.weights[j] * std::exp(r * lnGamma - 1.25 / (x2 * x2));
    s0 += e / (x2 * x2 * x);
    s2 += e / (x2 * x);
  }
  // Beyond x = 4 the peak factor is taken as 1: the integrals of x^-5 and
  // x^-3 times exp(-1.25 x^-4) from 4 to infinity.
  i0 = 1.7 * s0 + 0.0009741821899873715;
  i2 = 1.7 * s2 + 0.031199211875597637;
}

void WAVESP(int code, int n, std::span<const float> w, std::span<float> s, float& hs,
            float& period, float& alpha, float& peakFrequency, float windSpeed, float gamma,
            float sigmaA, float sigmaB, float gravity, int& ierr) {
  if (!parametersValid(code, hs, period, alpha, peakFrequency, windSpeed, gamma, sigmaA, sigmaB,
                       gravity)) {
    ierr = -1;
    return;
  }
  ierr = 0;
  // A negative n still gets its derived parameters; there are just no ordinates to write.
  n = std::max(n, 0);
  const float g = gravity;
  const double g2 = static_cast<double>(g) * g;
  switch (code) {
    case kWsPmTz:
    case kWsPmTp: {
      const float wp = code == kWsPmTz ? 4.4610615f / period : kTwoPi / period;
      // The integral of k w^-5 exp(-b (ref/w)^4) over all w is k / (4 b ref^4). With b = 1.25 and
      // k = 0.3125 hs^2 wp^4 that is hs^2 / 16, so constant and exponent must change together.
      const float a = 0.3125f * hs * hs / wp;
      const float k = a * std::pow(wp, 5.0f);
      singlePeak(n, w, s, k, 1.25f, wp, 0.0f, 1.0f, 1.0f);
      peakFrequency = wp;
      alpha = static_cast<float>(k / g2);
      return;
    }
    case kWsIssc: {
      const float w1 = kTwoPi / period;
      // Same balance as for Pierson Moskowitz: 0.11086766 / (4 * 0.44347063) = 1/16.
      const float a = 0.11086766f * hs * hs / w1;
      const float k = a * std::pow(w1, 5.0f);
      singlePeak(n, w, s, k, 0.44347063f, w1, 0.0f, 1.0f, 1.0f);
      // The maximum of this form lies at (4 b / 5)^(1/4) times w1, which gives 0.7718 for b =
      // 0.44347063.
      peakFrequency = 0.77177143f * w1;
      alpha = static_cast<float>(k / g2);
      return;
    }
    case kWsPmWind: {
      const float a = 0.0081f;
      const float wp = 0.87716323f * g / windSpeed;
      singlePeak(n, w, s, static_cast<float>(a * g2), 1.25f, wp, 0.0f, 1.0f, 1.0f);
      alpha = a;
      peakFrequency = wp;
      // Here hs and period are results, so whatever the caller had in them is overwritten. A wind
      // speed of 10 with gravity 9.81 gives wp = 0.860, hs = 2.13 and period = 5.19.
      hs = 2.0f * 0.10462288f * windSpeed * windSpeed / g;
      period = kTwoPi / (1.4077158f * wp);
      return;
    }
    case kWsJonswapTz:
    case kWsJonswapAlpha:
    case kWsJonswapTp: {
      double i0 = 0.0, i2 = 0.0;
      cachedIntegrals(gamma, sigmaA, sigmaB, i0, i2);
      double wp = 0.0, a = 0.0;
      if (code == kWsJonswapAlpha) {
        wp = peakFrequency;
        a = alpha;
        // With m0 = a g^2 i0 / wp^4 and m2 = a g^2 i2 / wp^2, this is 4 sqrt(m0), and the next
        // line is 2 pi sqrt(m0 / m2).
        hs = static_cast<float>(4.0 * g * std::sqrt(a * i0) / (wp * wp));
        period = static_cast<float>(kTwoPi * std::sqrt(i0 / i2) / wp);
      } else {
        double tz = period;
        if (code == kWsJonswapTz) {
          wp = (kTwoPi / tz) * std::sqrt(i0 / i2);
        } else {
          // period still holds the peak period here; wp must be taken from it before the
          // zero-crossing period replaces it below.
          wp = kTwoPi / static_cast<double>(period);
          tz = (kTwoPi / wp) * std::sqrt(i0 / i2);
          period = static_cast<float>(tz);
        }
        // Inverts the height relation of the alpha code, with wp expressed through tz: a = pi^4
        // hs^2 i0 / (g^2 tz^4 i2^2). For hs = 3, tz = 8 and g = 9.81, q is 0.0472.
        const double q = kPiSquared * hs / (g * tz * tz);
        a = q * q * i0 / (i2 * i2);
        peakFrequency = static_cast<float>(wp);
        alpha = static_cast<float>(a);
      }
      singlePeak(n, w, s, static_cast<float>(a * g2), 1.25f, static_cast<float>(wp),
                 std::log(gamma), sigmaA, sigmaB);
      return;
    }
    default:
      // parametersValid has already rejected unknown codes, so just the three two-peak codes
      // arrive here.
      twoPeakCode(code, n, w, s, hs, period, peakFrequency, g);
      return;
  }
}

void TORPAR(float hs, float tp, float gravity, TorPeak& p1, TorPeak& p2, int& ierr) {
  const TorBase b = torBase(hs, tp);
  const float n = 3.2f + 0.5f * std::sqrt(hs);
  const float kg = 35.0f * (1.0f + 3.5f * std::exp(-hs));
  const float g4 = normalisingFactor(n, 4.0f);
  if (tp > b.tpf) {
    const float r = swellShare(b.epsU);
    // Above tpf the steepness in gamma uses the full hs and tpf, and grows with epsU; in the other
    // branch it uses the peak's own height and tp.
    p1 = {r * hs, tp, kg * std::pow(kTwoPi * hs / (gravity * b.tpf * b.tpf), 0.857f) * (1.0f + 6.0f * b.epsU),
          n, 4.0f, g4};
    const float hs2 = hs * std::sqrt(1.0f - r * r);
    const float m2 = 4.0f * (1.0f - 0.7f * std::exp(-hs / 3.0f));
    const float g2 = normalisingFactor(n, m2);
    const float s4 = 0.08f * (1.0f - std::exp(-hs / 3.0f));
    // Solves g2 * hs2^2 * tp2^-(n - 1) / 16 = s4 * 0.4^n for tp2. If the share r rounds to 1, hs2
    // is 0, the quotient is infinite and tp2 becomes 0, which TORPEK and SPCNRM treat as an absent
    // peak.
    const float tp2 =
        std::pow(16.0f * s4 * std::pow(0.4f, n) / (g2 * hs2 * hs2), -1.0f / (n - 1.0f));
    p2 = {hs2, tp2, 1.0f, n, m2, g2};
  } else {
    const float r = windShare(b.epsL);
    const float hs1 = r * hs;
    p1 = {hs1, tp, kg * std::pow(kTwoPi * hs1 / (gravity * tp * tp), 0.857f), n, 4.0f, g4};
    p2 = {hs * std::sqrt(1.0f - r * r), b.tpf + 2.0f, 1.0f, n, 4.0f, g4};
  }
  ierr = 0;
}

// Follows TORPAR with both exponents fixed at 4 and the constant 3.26, so the secondary period
// above tpf comes directly from hs2. That period is also 0 when hs2 is 0.
void TORPSM(float hs, float tp, float gravity, TorPeak& p1, TorPeak& p2, int& ierr) {
  const TorBase b = torBase(hs, tp);
  if (tp > b.tpf) {
    const float r = swellShare(b.epsU);
    p1 = {r * hs, tp, 35.0f * std::pow(kTwoPi * hs / (gravity * b.tpf * b.tpf), 0.857f) * (1.0f + 6.0f * b.epsU),
          4.0f, 4.0f, 3.26f};
    const float hs2 = hs * std::sqrt(1.0f - r * r);
    p2 = {hs2, 6.6f * std::cbrt(hs2), 1.0f, 4.0f, 4.0f, 3.26f};
  } else {
    const float r = windShare(b.epsL);
    const float hs1 = r * hs;
    p1 = {hs1, tp, 35.0f * std::pow(kTwoPi * hs1 / (gravity * tp * tp), 0.857f), 4.0f, 4.0f, 3.26f};
    p2 = {hs * std::sqrt(1.0f - r * r), b.tpf + 2.0f, 1.0f, 4.0f, 4.0f, 3.26f};
  }
  ierr = 0;
}

void TORPEK(bool simplified, const TorPeak& peak, int n, std::span<const float> w,
            std::span<float> s, int& ierr) {
  ierr = 0;
  if (!(peak.tp > 0.0f)) return;
  float level = peak.g;
  if (simplified) {
    // Turns the unit-level shape into an ordinate with the peak's own energy, hs^2 / 16, spread
    // over frequencies scaled by 2 pi / tp. The full form skips this and relies on SPCNRM for its
    // level.
    level *= levelFactor(peak.gamma) * peak.hs * peak.hs * peak.tp / (16.0f * kTwoPi);
  }
  const float nm = peak.n / peak.m;
  const float lnGamma = std::log(peak.gamma);
  for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(n, 0)); ++i) {
    const float f = w[i] * peak.tp / kTwoPi;
    if (!(f > 0.0f)) continue;
    const float tail = nm * std::pow(f, -peak.m);
    // For n = m = 4 this skips f below about 0.334. The negated test also drops a NaN tail, and an
    // infinite one whose power factor could otherwise multiply a zero exponential into NaN.
    if (!(tail <= 80.0f)) continue;  // exp(-tail) below 1e-34: nothing to add
    const float sigma = f < 1.0f ? 0.07f : 0.09f;
    const float d = f - 1.0f;
    const float phi = std::pow(f, -peak.n) * std::exp(-tail) *
                      std::exp(lnGamma * std::exp(-d * d / (2.0f * sigma * sigma)));
    s[i] += level * phi;
  }
}

void SPCNRM(int n, std::span<const float> w, float hs, float tp, std::span<float> s,
            float& period, int& ierr) {
  ierr = 0;
  const auto nn = static_cast<std::size_t>(std::max(n, 0));
  if (!(tp > 0.0f)) {
    for (std::size_t i = 0; i < nn; ++i) s[i] = 0.0f;
    period = 0.0f;
    return;
  }
  const float wp = kTwoPi / tp;
  std::vector<float> x(nn);
  // Moments are taken over x = w / wp, which keeps them of similar size whatever the peak period.
  for (std::size_t i = 0; i < nn; ++i) x[i] = w[i] / wp;
  float m0 = 0.0f, m1 = 0.0f, m2 = 0.0f, m4 = 0.0f, hsx = 0.0f, tz = 0.0f, eps = 0.0f;
  SPMOMS(n, x, x, s, m0, m1, m2, m4, hsx, tz, eps);
  // All-zero ordinates give zero moments; this floor and the one on hsx avoid dividing by them, so
  // the period comes out 0 and s stays zero.
  if (m2 <= 0.0f) m2 = 1e-6f;
  period = tp * std::sqrt(std::max(m0, 0.0f) / m2);
  if (hsx <= 0.0f) hsx = 1.0f;
  // hsx belongs to the moment over x, and the moment over w is wp times larger, hence the extra
  // division by wp.
  const float scale = (hs / hsx) * (hs / hsx) / wp;
  for (std::size_t i = 0; i < nn; ++i) s[i] *= scale;
}

void TWOPSP(float gravity, int n, float w1, float dw, std::span<float> s, float hs, float tp) {
  TorBase b = torBase(hs, tp);
  // For tp outside the range between tl and 25 the shares are frozen at their end values, about
  // 0.705 below and 0.6 above. For hs = 1 and tp = 1.5, epsL would otherwise be 1.11.
  if (b.tl >= tp || tp >= 25.0f) b.epsL = b.epsU = 1.0f;
  float hs1 = 0.0f, hs2 = 0.0f, tp2 = 0.0f, gamma = 0.0f;
  constexpr float kSixSevenths = 6.0f / 7.0f;
  if (tp > b.tpf) {
    const float r = swellShare(b.epsU);
    hs1 = r * hs;
    gamma = 35.0f * std::pow(kTwoPi * hs / (gravity * b.tpf * b.tpf), kSixSevenths) * (1.0f + 6.0f * b.epsU);
    hs2 = hs * std::sqrt(1.0f - r * r);
    tp2 = 6.6f * std::cbrt(hs2);
  } else {
    const float r = windShare(b.epsL);
    hs1 = r * hs;
    gamma = 35.0f * std::pow(kTwoPi * hs1 / (gravity * tp * tp), kSixSevenths);
    hs2 = hs * std::sqrt(1.0f - r * r);
    tp2 = b.tpf + 2.0f;
  }
  const float e1 = hs1 * hs1 * tp / 16.0f;
  const float e2 = hs2 * hs2 * tp2 / 16.0f;
  const float c1 = 3.26f * e1 * levelFactor(gamma) / kTwoPi;
  const float c2 = 3.26f * e2 / kTwoPi;
  const float lnGamma = std::log(gamma);
  // False when the primary peak takes all of hs: hs2 is then 0 and so is tp2.
  const bool secondary = tp2 >= 1e-12f;
  for (std::size_t k = 0; k < static_cast<std::size_t>(std::max(n, 0)); ++k) {
    // Computed from the index instead of by repeated addition, so rounding does not build up along
    // the grid.
    const float w = w1 + static_cast<float>(k) * dw;
    s[k] = 0.0f;
    if (!(w > 0.0f)) continue;
    // Both peaks add nothing where f^-4 > 50 (their exponentials are below
    // 1e-21 there, and f^-4 could overflow).
    const float f = w * tp / kTwoPi;
    const float f2 = f * f;
    const float l1 = 1.0f / (f2 * f2);
    // Equivalent to f >= 0.376. An infinite l1 fails the test too, so it never reaches the product
    // with the exponential.
    if (l1 <= 50.0f) {
      const float sigma = f > 1.0f ? 0.09f : 0.07f;
      const float q = (f - 1.0f) / sigma;
      s[k] += c1 * std::exp(lnGamma * std::exp(-0.5f * q * q)) * l1 * std::exp(-l1);
    }
    if (secondary) {
      const float fs = w * tp2 / kTwoPi;
      const float fs2 = fs * fs;
      const float l2 = 1.0f / (fs2 * fs2);
      if (l2 <= 50.0f) s[k] += c2 * l2 * std::exp(-l2);
    }
  }
}

// Discards the integration rule along with the cached integrals, so the next Jonswap call rebuilds
// both.
void resetWavespForTest() { state() = WavespState{}; }
int jonswapIntegralRunsForTest() { return state().runs; }

}  // namespace wr

extern "C" void WAVESP(const int* code, const int* n, const float* frequencies, float* ordinates,
                       float* hs, float* period, float* alpha, float* peakFrequency,
                       const float* windSpeed, const float* gamma, const float* sigmaA,
                       const float* sigmaB, const float* gravity, int* ierr) {
  // The spans take their length from n, so both arrays must hold at least n values; a zero or
  // negative n gives empty spans. The scalars pass through as references, so results land directly
  // in the caller's variables.
  const auto count = static_cast<std::size_t>(*n > 0 ? *n : 0);
  wr::WAVESP(*code, *n, std::span<const float>(frequencies, count),
             std::span<float>(ordinates, count), *hs, *period, *alpha, *peakFrequency, *windSpeed,
             *gamma, *sigmaA, *sigmaB, *gravity, *ierr);
}
