// stats/longterm/weibull.cpp: Weibull fit and long-term distribution.
#include "stats/longterm/weibull.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/messag.h"
#include "stats/longterm/ltstab.h"

namespace wr {
namespace {

// Fits Weibull distributions to levels and their exceedance probabilities, evaluates them, and
// works out sea state probabilities from the LTSTAB parameters. FITLTD turns the usable points
// into logarithms, LSFIT draws the line, and its slope and intercept become the record that CDFLTD
// reads. LTDSUM runs the records of the directions through CDFLTD on one grid and fits the mixture
// with FITLTD. PRSEAS stands apart: it serves values from a static table of a single direction, so
// calls are cheapest when one direction is finished before the next.
void fitInputError(std::string_view second, int i, float v, bool withLimit, float xlimit) {
  MSGPUT("ERROR IN INPUT TO S/R FITLTD:");
  MSGPUT(second);
  if (withLimit) MSGPUT("XLIMIT = $$$$$$G$$$$$$");
  MSGFIN(i);
  MSGFRE(v);
  if (withLimit) MSGFRE(xlimit);
  MSGUSE(5);
}

}  // namespace

int FITLTD(std::span<const float> rsplev, std::span<const double> qlong, int nrsp, float xlimit,
           int iswltd, std::span<float> dstpar) {
  // An unknown form clears four entries and form 2 writes four, so dstpar needs room for them;
  // form 1 leaves the fourth untouched.
  if (iswltd != 1 && iswltd != 2) {
    MSGPUT("ERROR IN INPUT TO S/R FITLTD:");
    MSGPUT("ISWLTD = $$$");
    MSGFIN(iswltd);
    MSGUSE(5);
    std::fill_n(dstpar.begin(), 4, 0.0f);
    return kLtBadForm;
  }
  const int n = std::max(nrsp, 0);
  // Closed form of the sum of i^2. For n = 3 it is 14 and the weights are 1/14, 4/14 and 9/14, so
  // the highest levels steer the fit. The product before the division fits a 32-bit int up to n =
  // 1023.
  const int S = n * (n + 1) * (2 * n + 1) / 6;
  const float w = S > 0 ? 1.0f / static_cast<float>(S) : 0.0f;
  std::vector<float> X, Y, W;
  X.reserve(static_cast<std::size_t>(n));
  Y.reserve(static_cast<std::size_t>(n));
  W.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const auto u = static_cast<std::size_t>(i - 1);
    const float b = rsplev[u] - xlimit;
    if (b <= 0.0f) {
      fitInputError("RSPLEV( $$$ ) = $$$$$$G$$$$$$", i, rsplev[u], true, xlimit);
      continue;
    }
    // A probability of 1 or more has no finite ln(-ln Q).
    if (qlong[u] <= 0.0 || qlong[u] >= 1.0) {
      fitInputError("QLONG( $$$ ) = $$$$$$G$$$$$$", i, static_cast<float>(qlong[u]), false, 0.0f);
      continue;
    }
    X.push_back(std::log(b));
    Y.push_back(std::log(static_cast<float>(-std::log(qlong[u]))));
    // The weight keeps the point's place in the grid. After dropped points the weights add up to
    // less than 1, which LSFIT allows for by working with their sum.
    W.push_back(static_cast<float>(i * i) * w);
  }
  const int np = static_cast<int>(X.size());
  if (np < 3) {
    MSGPUT("WARNING FROM S/R FITLTD: INSUFFICIENT DATA");
    MSGPUT("POINTS TO FIT DISTRIBUTION, NRSPXX = $$$");
    MSGPUT("DUMMY DISTRIBUTION PARAMETERS RETURN");
    MSGFIN(np);
    MSGUSE(2);
    dstpar[0] = 1.0f;
    dstpar[1] = 1.0f;
    dstpar[2] = 0.0f;
    return kLtFewPoints;
  }
  float B = 0.0f, c = 0.0f, sigma = 0.0f;
  int st = 0;
  LSFIT(X, Y, W, 1, np, B, c, sigma, st);
  int result = kLtFitted;
  if (st == 1) {
    MSGPUT("ERROR IN S/R FITLTD: LEAST SQUARES FIT OF");
    MSGPUT("WEIBULL DISTRIBUTION HAS FAILED");
    MSGUSE(5);
    result = kLtFitFailed;
  }
  // The line is ln(-ln Q) = B ln(x - xlimit) - B ln A, so the intercept is -B ln A. For B = 2 and
  // c = -1.386, A = exp(0.693) = 2.
  const float A = B != 0.0f ? std::exp(-c / B) : 0.0f;
  // Written as a negation so that a NaN slope fails too. The parameters are stored even after a
  // failure, so the caller has to look at the result. LSFIT's status 2 alone is not a failure
  // here.
  if (!(B > kLtTiny) || !std::isfinite(A)) result = kLtFitFailed;
  if (iswltd == 1) {
    dstpar[0] = A;
    dstpar[1] = B;
    dstpar[2] = sigma;
  } else {
    dstpar[0] = A;
    dstpar[1] = xlimit;
    dstpar[2] = B;
    dstpar[3] = sigma;
  }
  return result;
}

void LSFIT(std::span<const float> x, std::span<const float> y, std::span<const float> w, int i1,
           int i2, float& slope, float& intercept, float& sigma, int& status) {
  float sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
  for (int i = i1; i <= i2; ++i) {
    const auto u = static_cast<std::size_t>(i - 1);
    const float wi = w[u];
    sw += wi;
    sx += wi * x[u];
    sy += wi * y[u];
    sxx += wi * x[u] * x[u];
    sxy += wi * x[u] * y[u];
    syy += wi * y[u] * y[u];
  }
  // The determinant of the normal equations; it vanishes when all x are equal and no slope can be
  // found.
  const float D = sw * sxx - sx * sx;
  if (std::fabs(D) < 1e-18f) {
    slope = 0.0f;
    intercept = 0.0f;
    status = 1;
  } else {
    slope = (sw * sxy - sx * sy) / D;
    intercept = (sxx * sy - sx * sxy) / D;
    status = 0;
  }
  // At the least-squares solution the weighted sum of squared residuals reduces to this
  // expression. Rounding can push it slightly below zero for a near-perfect line, hence the
  // negative branch. After a zero divisor it is the weighted mean of y^2.
  const float V = sw != 0.0f ? (syy - slope * sxy - intercept * sy) / sw : 0.0f;
  if (V < 0.0f) {
    sigma = -std::sqrt(-V);
    status = 2;
    return;
  }
  sigma = std::sqrt(V);
  if (status == 1) {
    MSGPUT("ERROR FROM S/R LSFIT: FAILURE DUE");
    MSGPUT("TO NEAR-ZERO DIVISOR");
    MSGUSE(5);
  }
}

float CDFLTD(float x, std::span<const float> dstpar, int iswdst) {
  float A = 0.0f, B = 0.0f, base = 0.0f;
  if (iswdst == 1) {
    if (x < -kLtTiny) {
      MSGPUT("ERROR IN INPUT TO ROUTINE CDFLTD,");
      MSGPUT("ILLEGAL ARGUMENT: X= $$$$$$G$$$");
      MSGFRE(x);
      MSGUSE(2);
      return 0.0f;
    }
    // Values within kLtTiny of zero, on either side, count as zero and give 1 before A and B are
    // checked.
    if (x <= kLtTiny) return 1.0f;
    A = dstpar[0];
    B = dstpar[1];
    base = x;
  } else if (iswdst == 2) {
    if (x <= dstpar[1]) return 1.0f;
    A = dstpar[0];
    B = dstpar[2];
    base = x - dstpar[1];
  } else {
    MSGPUT("ERROR IN INPUT TO ROUTINE CDFLTD, ISWDST= $$$$$$");
    MSGFIN(iswdst);
    MSGUSE(2);
    return 0.0f;
  }
  if (A < kLtTiny) {
    MSGPUT("ERROR IN INPUT TO ROUTINE CDFLTD, ILLEGAL");
    MSGPUT("WEIBULL SCALE PARAMETER, DSTPAR(1)= $$$$$$G$$$");
    MSGFRE(A);
    MSGUSE(2);
    return 0.0f;
  }
  if (B < kLtTiny) {
    MSGPUT("ERROR IN INPUT TO ROUTINE CDFLTD, ILLEGAL");
    MSGPUT("WEIBULL SLOPE PARAMETER: $$$$$$G$$$");
    MSGFRE(B);
    MSGUSE(2);
    return 0.0f;
  }
  // The base is positive here, so the power is real. With A = 2, B = 2 and a base of 4, e = 4 and
  // the probability is 0.018.
  const float e = std::pow(base / A, B);
  if (e > 87.0f) return 0.0f;
  if (e <= kLtTiny) return 1.0f;
  return std::exp(-e);
}

int LTDSUM(std::span<const float> dstpar, std::span<const float> t, std::span<const float> p,
           int ndir, float xmax, int nrsp, int iswEval, int iswFit, std::span<float> dstparOut,
           float& meanPeriod) {
  meanPeriod = 0.0f;
  float x0 = 0.0f;
  if (iswEval == 2 && ndir > 0) {
    // The grid starts from the lowest threshold of the records, so that no direction's range is
    // cut off; x0 is the second entry of each record of four.
    x0 = dstpar[1];
    for (int i = 1; i < ndir; ++i) x0 = std::min(x0, dstpar[static_cast<std::size_t>(4 * i + 1)]);
  }
  const auto n = static_cast<std::size_t>(std::max(nrsp, 0));
  std::vector<float> x(n);
  std::vector<double> q(n, 0.0);
  for (std::size_t j = 0; j < n; ++j)
    x[j] = x0 + static_cast<float>(j + 1) * (xmax - x0) / static_cast<float>(nrsp);
  double S = 0.0;
  for (int i = 0; i < ndir; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // A direction without a positive mean period has no rate, and p / t would divide by zero.
    if (!(t[u] > kLtTiny)) continue;
    const std::span<const float> rec = dstpar.subspan(4 * u, 4);
    // Responses per unit time, so directions with short periods weigh more. For p = 0.5 each and
    // periods of 10 and 5, the shares are 0.05 and 0.1, the weights 1/3 and 2/3, and the mean
    // period 1 / 0.15 = 6.67.
    const double share = static_cast<double>(p[u]) / t[u];
    for (std::size_t j = 0; j < n; ++j) q[j] += share * CDFLTD(x[j], rec, iswEval);
    S += share;
  }
  // On this return dstparOut is not written and meanPeriod stays 0.
  if (S < kLtTiny) return kLtNoRates;
  for (double& v : q) v /= S;
  meanPeriod = static_cast<float>(1.0 / S);
  return FITLTD(x, q, nrsp, x0, iswFit, dstparOut);
}

namespace {

// Position -1 matches no direction, so the first request fills the table.
struct PrseasCache {
  std::array<float, kLtMaxSeaStates> table{};
  int position = -1;
  unsigned generation = 0;
  int computations = 0;
};
PrseasCache& prseasCache() {
  static PrseasCache c;
  return c;
}

void computePrseas(int d, float L, PrseasCache& cache) {
  const LtsTab& lt = ltstab();
  const auto ud = static_cast<std::size_t>(d);
  const int NH = lt.nhs[ud];
  const int NT = lt.nt[ud];
  const int NK = lt.nk[ud];
  cache.table.fill(0.0f);
  const float dH = NH > 0 ? lt.hmax[ud] / static_cast<float>(NH) : 0.0f;
  const float p10 = lt.np10[ud];
  const float invP11 = 1.0f / lt.np11[ud];
  std::array<double, kLtMaxClasses> W{};
  std::array<float, kLtMaxClasses> tj{};
  for (int j = 1; j <= NH; ++j)
    tj[static_cast<std::size_t>(j - 1)] = std::pow(static_cast<float>(j) * dH / p10, invP11);
  for (int i = 1; i <= NT; ++i) {
    const auto ui = static_cast<std::size_t>(i - 1);
    std::fill_n(W.begin(), NH, 0.0);
    const float wl = lt.nwln[ud][ui] * L;
    for (int k = 1; k <= NK; ++k) {
      const auto uk = static_cast<std::size_t>(k - 1);
      // The probabilities of one i lie 25 entries apart from those of the next.
      const float a = lt.kc1[ud][uk] * lt.nprb[ud][uk + 25 * ui];
      float h = lt.kc2[ud][uk];
      float G = 1.0f;
      for (int j = 1; j <= NH; ++j) {
        const auto uj = static_cast<std::size_t>(j - 1);
        // A class whose middle height lies above the limit wl gets no probability. G still moves
        // on below, so the other classes keep their own shares.
        const float o = (static_cast<float>(j) - 0.5f) * dH <= wl ? 1.0f : 0.0f;
        const float t = tj[uj];
        float u = 0.0f;
        if (t > h) {
          // G is the exceedance at the previous class edge and Gn at this one; their difference is
          // the class probability. With kc2 = 0, kc3 = kc4 = 1 and edges 1 and 2, the classes get
          // 0.632 and 0.233. Edges at or below kc2 give 0.
          const float Gn =
              std::pow(std::exp(-(t - lt.kc2[ud][uk]) / lt.kc3[ud][uk]), lt.kc4[ud][uk]);
          u = G - Gn;
          G = Gn;
          h = t;
        }
        W[uj] += static_cast<double>(a * o * u);
      }
    }
    for (int j = 1; j <= NH; ++j) {
      // Height classes run fastest: with NH = 10, i = 2 and j = 3 land at index 12. Sea state
      // numbers passed to PRSEAS must follow this order.
      const int e = (i - 1) * NH + j;
      if (e <= kLtMaxSeaStates)
        cache.table[static_cast<std::size_t>(e - 1)] = static_cast<float>(W[static_cast<std::size_t>(j - 1)]);
    }
  }
  double sum = 0.0;
  for (float v : cache.table) sum += v;
  // Only a warning: the table is kept and used without being scaled up to 1.
  if (sum < 0.99) {
    MSGPUT("Warning from routine PRSEAS, sum of scatter diagram");
    MSGPUT("is low: DPRSUM = $$$$$$G$$$");
    MSGFDP(sum);
    MSGUSE(2);
  }
  // The tag holds position and generation but not L, so L must stay the same within one set-up.
  cache.position = d;
  cache.generation = lt.generation;
  ++cache.computations;
}

}  // namespace

float PRSEAS(int d, int c, int iswsea, float L) {
  if (iswsea != 1) {
    MSGPUT("Unknown wave statistics, ISWSEA = $$$");
    MSGFIN(iswsea);
    MSGUSE(2);
    return 0.0f;
  }
  PrseasCache& cache = prseasCache();
  // The table belongs to a direction position of one environment set-up: a
  // later set-up may have another model at the same position.
  if (cache.position != d || cache.generation != ltstab().generation) computePrseas(d, L, cache);
  // A sea state outside the table has probability 0.
  if (c < 0 || c >= kLtMaxSeaStates) return 0.0f;
  return cache.table[static_cast<std::size_t>(c)];
}

int prseasComputationsForTest() { return prseasCache().computations; }
// A fresh cache also sets the count back to 0 and the position to -1, so the next valid PRSEAS
// call computes again.
void resetPrseasForTest() { prseasCache() = PrseasCache{}; }

}  // namespace wr
