// stats/longterm/shortterm.cpp: short-term distributions of one sea state.
#include "stats/longterm/shortterm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/messag.h"
#include "platform/fixed_text.h"
#include "stats/longterm/ltstab.h"

namespace wr {
namespace {

// Turns the stored non-dimensional responses of a sea state into level grids, distribution
// parameters and exceedance probabilities. INIRSP spaces the levels up to a top set by the largest
// stored response, and STDPAR fills the parameters that CDFSTD reads back, so both must be given
// the same iswstd. CHCKPR judges the long-term probabilities found on such a grid and may hand
// back a new f for another INIRSP call. INIRSP and STDPAR read the shared LTSTAB tables, which
// must be filled first.
bool isType(std::string_view type, std::string_view want) { return trimmedView(type) == want; }

// Force (kind 6) or moment (kind 7) from the component, the last
// non-blank character of the name.
void forceKind(std::string_view name, float rho, float L, int& kind, float& factor) {
  const std::string_view n = trimmedView(name);
  // A blank name or one that does not end in a digit gives 0 and so counts as a force. A name
  // ending in 3 is a force, one ending in 5 a moment.
  const int comp = !n.empty() && n.back() >= '0' && n.back() <= '9' ? n.back() - '0' : 0;
  const float base = rho * (L / 6.5f) * L * L;
  if (comp <= 3) {
    kind = 6;
    factor = L / base;
  } else {
    kind = 7;
    factor = L / (base * L);
  }
}

}  // namespace

// Each branch sets F = L / M, with M the value ltUnitScale gives for the same kind, so a change
// here needs the matching change there. For kind 5 with L = 100 and g = 9.81, F = 10.19 and M =
// 9.81, whose product is L again.
void RSPKND(std::string_view name, std::string_view type, float rho, float g, float L, int& kind,
            float& factor) {
  const std::string_view n = trimmedView(name);
  if (isType(type, "EXCITATION-FORCE") || isType(type, "SECTIONAL-FORCE")) {
    forceKind(name, rho, L, kind, factor);
  } else if (isType(type, "RIGID-MOTION")) {
    // Every name other than these three is taken as a rotation, whose unit scale is 1 and whose
    // factor is therefore L.
    const bool translation = n == "SURGE" || n == "SWAY" || n == "HEAVE";
    kind = translation ? 1 : 2;
    factor = translation ? 1.0f : L;
  } else if (isType(type, "GENERAL-RESPONSE")) {
    kind = 3;
    factor = L;
  } else if (isType(type, "RES-VAR-DISP")) {
    kind = 1;
    factor = 1.0f;
  } else if (isType(type, "RES-VAR-VELOCITY")) {
    kind = 4;
    factor = std::sqrt(L / g);
  } else if (isType(type, "RES-VAR-ACCEL")) {
    kind = 5;
    factor = L / g;
  } else if (trimmedView(type).substr(0, 7) == "RES-VAR") {
    // The displacement, velocity and acceleration types must be tested before this prefix, which
    // would otherwise catch them too.
    kind = 3;
    factor = L;
  } else if (isType(type, "PANEL-PRESSURE")) {
    kind = 8;
    factor = 1.0f;
  } else if (isType(type, "SEA-SURFACE-ELEV")) {
    kind = 9;
    factor = 1.0f;
  } else {
    // Never the kind of an earlier call: an unknown type is a response in
    // its own unit (M = 1, F = L / M).
    kind = 3;
    factor = L;
  }
}

float ltUnitScale(int kind, float rho, float g, float L) {
  switch (kind) {
    case 0: return 10000.0f * g;
    case 1: return L;
    case 4: return std::sqrt(g * L);
    case 5: return g;
    case 6: return rho * (L / 6.5f) * L * L;
    case 7: return rho * (L / 6.5f) * L * L * L;
    case 8:
    case 9: return L;
    default: return 1.0f;
  }
}

void INIRSP(int slamming, int speedReduction, int d, int iswstd, int nrsp, float g, float hmax,
            float L, float f, float u, std::span<const float> pressures, std::span<float> rsplev,
            int& status) {
  status = 0;
  const LtsTab& t = ltstab();
  // Only the direction's own sea states count: entries beyond them may hold
  // an earlier run's values.
  const int nc = t.ncel[static_cast<std::size_t>(d)];
  float dmax = 0.0f;
  if (slamming >= 0) {
    // A negative slamming skips the search and leaves dmax at 0. The second table of the pair
    // counts only with speedReduction 1.
    const int a = slamming == 0 ? 1 : 5;
    for (int which : {a, a + 1}) {
      if (which == a + 1 && speedReduction != 1) break;
      const std::span<float> w = ltWork(which, d).first(static_cast<std::size_t>(nc));
      for (float v : w) dmax = std::max(dmax, v);
    }
  }
  const auto n = static_cast<std::size_t>(std::max(nrsp, 0));
  if (iswstd == 1) {
    // With f = 1 the top level is twice s = hmax * dmax / (L * kLtSqrt8), where the Rayleigh
    // probability is exp(-4) = 0.018. Four levels up to a top of 2 are 0.5, 1, 1.5 and 2; level 0
    // is left out.
    const float top = 2.0f * f * hmax * dmax / (L * kLtSqrt8);
    for (std::size_t j = 0; j < n; ++j)
      rsplev[j] = static_cast<float>(j + 1) * top / static_cast<float>(nrsp);
  } else if (iswstd == 2) {
    const float k = pressures.empty() ? 0.0f : pressures[0];
    // This is the threshold pressure STDPAR stores as PSTAR. The levels start one step above it,
    // since CDFSTD gives 1 at and below it.
    const float base = 2.0f * k * u * u * L * g;
    const float s = dmax * hmax / (L * kLtSqrt8);
    // Three times f times the PSCALE that belongs to s, so with f = 1 the top level has
    // probability exp(-3) = 0.05.
    const float span = 6.0f * f * k * s * s * L * g;
    for (std::size_t j = 0; j < n; ++j)
      rsplev[j] = base + static_cast<float>(j + 1) * span / static_cast<float>(nrsp);
  } else {
    MSGPUT("UNKNOWN SHORT TERM DISTRIBUTION AS");
    MSGPUT("INPUT TO S/R INIRSP, ISWSTD= $$$");
    MSGFIN(iswstd);
    MSGUSE(2);
    status = -1;
    std::fill_n(rsplev.begin(), n, 0.0f);
  }
}

void STDPAR(int /*slamming*/, int /*speedReduction*/, int d, int c, int iswstd, float g, float u,
            float hs, float L, std::span<const float> pressures, std::span<const float> scales,
            float& meanPeriod, std::span<float> parstd) {
  const auto ud = static_cast<std::size_t>(d);
  const auto uc = static_cast<std::size_t>(c);
  const LtsTab& t = ltstab();
  const float s1 = t.wrk[0][ud][uc] * hs / (L * kLtSqrt8);
  const float T = std::sqrt(L / g) * t.wrk[2][ud][uc];
  float R = 0.0f;
  if (iswstd == 1) {
    parstd[0] = s1;
    parstd[1] = T;
    R = T;
  } else if (iswstd == 2) {
    const float k = pressures.empty() ? 0.0f : pressures[0];
    const float z = scales.empty() ? 0.0f : scales[0];
    const float s2 = t.wrk[4][ud][uc] * hs / (L * kLtSqrt8);
    // Pressure goes with velocity squared, 2 g L k v^2. Putting u for v gives the threshold and s2
    // the scale, which makes the pressure above the threshold exponential.
    const float pstar = 2.0f * g * L * u * u * k;
    const float pscale = 2.0f * g * L * s2 * s2 * k;
    // Zero deviations give an infinite exponent: no slams.
    const float e1 = s1 > kLtTiny ? (z / s1) * (z / s1) : (z == 0.0f ? 0.0f : 1e38f);
    const float e2 = s2 > kLtTiny ? (u / s2) * (u / s2) : (u == 0.0f ? 0.0f : 1e38f);
    // Two capped terms add up to 2e38, still within float range. With z / s1 = 1 and u / s2 = 1, E
    // is 2 and the mean period between slams is T * exp(2) = 7.39 T.
    const float E = e1 + e2;
    // Beyond 87, exp(-E) leaves the normal float range. The test inside compares T with 1e38 * B
    // before dividing, so that T / B cannot overflow.
    if (E < 87.0f) {
      const float B = std::exp(-E);
      R = T > 1e38f * B ? 1e38f : T / B;
    } else {
      R = 1e38f;
    }
    parstd[0] = pscale;
    parstd[1] = pstar;
    parstd[2] = R;
  } else {
    MSGPUT("UNKNOWN DISTRIBUTION IN S/R STDPAR");
    MSGPUT("ISWSTD = $$$");
    MSGFIN(iswstd);
    MSGUSE(2);
    std::fill(parstd.begin(), parstd.end(), 0.0f);
    meanPeriod = 0.0f;
    return;
  }
  meanPeriod = R <= kLtTiny ? 0.0f : R;
}

float CDFSTD(float x, std::span<const float> parstd, int iswstd) {
  if (x < 0.0f) {
    MSGPUT("ERROR INPUT TO S/R CDFSTD, X = $$$$$$$G$$$");
    MSGFRE(x);
    MSGUSE(2);
    return -1.0f;
  }
  // This comes before the parameter checks, so a level of 0 gives 1 even with bad parameters or an
  // unknown iswstd.
  if (x < kLtTiny) return 1.0f;
  float e = 0.0f;
  if (iswstd == 1) {
    if (parstd[0] <= kLtTiny) {
      MSGPUT("ERROR INPUT TO S/R CDFSTD, PARSTD(1) = $$$$$$$G$$$");
      MSGFRE(parstd[0]);
      MSGUSE(2);
      return -2.0f;
    }
    const float r = x / parstd[0];
    e = r * r;
  } else if (iswstd == 2) {
    if (parstd[0] <= kLtTiny) {
      MSGPUT("ERROR INPUT TO S/R CDFSTD, PSCALE = $$$$$$$G$$$");
      MSGFRE(parstd[0]);
      MSGUSE(2);
      return -3.0f;
    }
    if (parstd[1] < 0.0f) {
      MSGPUT("ERROR INPUT TO S/R CDFSTD, PSTAR = $$$$$$$G$$$");
      MSGFRE(parstd[1]);
      MSGUSE(2);
      return -4.0f;
    }
    if (x <= parstd[1]) return 1.0f;
    // With PSCALE 10 and PSTAR 50, a level of 70 gives e = 2 and a probability of 0.135.
    e = (x - parstd[1]) / parstd[0];
  } else {
    MSGPUT("UNKNOWN DISTRIBUTION IN S/R CDFSTD");
    MSGPUT("ISWSTD = $$$");
    MSGFIN(iswstd);
    MSGUSE(2);
    return -5.0f;
  }
  if (e > 85.0f) return 0.0f;
  if (e <= kLtTiny) return 1.0f;
  return std::exp(-e);
}

void CHCKPR(std::span<const float> rsplev, std::span<const double> qlong, int nrsp, float xlimit,
            int iswltd, float plow, float phigh, float& f, bool& redo, int& status) {
  redo = false;
  status = 0;
  if (nrsp < 1) {
    status = -1;
    return;
  }
  const auto n = static_cast<std::size_t>(nrsp);
  const auto qn = static_cast<float>(qlong[n - 1]);
  // An accepted grid leaves f as it is and returns before iswltd is looked at.
  if (plow <= qn && qn <= phigh) return;
  if (iswltd != 1 && iswltd != 2) {
    MSGPUT("ERROR IN INPUT TO S/R CHCKPR: ISWLTD = $$$");
    MSGFIN(iswltd);
    MSGUSE(5);
    status = -2;
    return;
  }
  std::vector<float> X, Y;
  X.reserve(n);
  Y.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (xlimit >= rsplev[i]) {
      MSGPUT("ERROR IN INPUT TO S/R CHCKPR:");
      MSGPUT("RSPLEV( $$$ ) = $$$$$$G$$$$$$");
      MSGPUT("XLIMIT = $$$$$$G$$$$$$");
      MSGFIN(static_cast<int>(i + 1));
      MSGFRE(rsplev[i]);
      MSGFRE(xlimit);
      MSGUSE(5);
      continue;
    }
    const double q = qlong[i];
    // ln(-ln q) is finite only strictly between 0 and 1; other points are dropped without a
    // message.
    if (q > 0.0 && q < 1.0) {
      X.push_back(std::log(rsplev[i] - xlimit));
      Y.push_back(std::log(static_cast<float>(-std::log(q))));
    }
  }
  if (X.empty()) {
    MSGPUT("ERROR IN INPUT TO S/R CHCKPR, NO LEGAL PAIRS");
    MSGPUT("OF RESPONSE AND PROBABILITY FOUND IN INPUT");
    MSGUSE(5);
    f = 1.0f;
    status = -1;
    return;
  }
  // The target is the middle of the accepted range: for 0.1 and 0.3 it is 0.2, so yt = ln(1.609) =
  // 0.476. A smaller probability gives a larger yt.
  const float yt = std::log(static_cast<float>(-std::log((static_cast<double>(plow) + phigh) / 2.0)));
  float xt = 0.0f;
  const std::size_t np = X.size();
  // A target outside the usable points is not extrapolated along the line: the step is half the
  // first point or one and a half times the last.
  if (yt <= Y[0]) {
    xt = 0.5f * std::exp(X[0]);
  } else if (yt >= Y[np - 1]) {
    xt = 1.5f * std::exp(X[np - 1]);
  } else {
    // Since yt lies below the last Y, the search stops at a point with Y[i - 1] <= yt < Y[i],
    // which keeps the divisor below positive.
    std::size_t i = 1;
    while (i < np && !(Y[i] > yt)) ++i;
    if (i >= np) i = np - 1;
    xt = std::exp(X[i - 1] + (X[i] - X[i - 1]) * (yt - Y[i - 1]) / (Y[i] - Y[i - 1]));
  }
  // The old f is multiplied in because INIRSP's Rayleigh top is proportional to f. With xlimit 0,
  // a top of 10, xt = 15 and f = 1, the new f is 1.5.
  f = xt * f / rsplev[n - 1];
  redo = true;
}

}  // namespace wr
