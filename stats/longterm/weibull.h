// stats/longterm/weibull.h: the Weibull fit of a long-term distribution, its
// exceedance probability, the combination of all directions, and the sea
// state probabilities of the parametric (Nordenstrom) wave statistics.
//
// ISWLTD 1: Q(x) = exp(-(x/A)^B), DSTPAR = (A, B, sigma, -).
// ISWLTD 2: Q(x) = exp(-((x - x0)/A)^B) above x0, DSTPAR = (A, x0, B, sigma).
//
// State: PRSEAS keeps the table of one direction, tagged with the direction
// position and the environment set-up it was computed for (a new set-up
// computes it again). Messages: severities as the routines give them.
#pragma once

#include <span>

namespace wr {

// What FITLTD and LTDSUM report besides DSTPAR: 0 fitted; 1 fewer than 3
// usable points (DSTPAR = (1, 1, 0), not a result); 2 an unknown form
// (DSTPAR 0); 3 the least-squares fit failed; 4 nothing to combine.
enum LtFitStatus : int { kLtFitted = 0, kLtFewPoints = 1, kLtBadForm = 2, kLtFitFailed = 3, kLtNoRates = 4 };

// Weighted fit of ln(-ln Q) against ln(x - xlimit), weights i^2 / sum(i^2).
int FITLTD(std::span<const float> rsplev, std::span<const double> qlong, int nrsp, float xlimit,
           int iswltd, std::span<float> dstpar);
// Weighted straight line through points i1 .. i2 (1-based): status 0, 1
// near-zero divisor, 2 negative residual variance (sigma negative).
void LSFIT(std::span<const float> x, std::span<const float> y, std::span<const float> w, int i1,
           int i2, float& slope, float& intercept, float& sigma, int& status);
// Exceedance probability of the fitted distribution (0 on an input error).
float CDFLTD(float x, std::span<const float> dstpar, int iswdst);
// All directions together: records dstpar[4 i .. 4 i + 3], mean periods t,
// probabilities p; meanPeriod 0 when nothing contributes. Returns the fit's
// status (kLtNoRates when nothing contributes).
int LTDSUM(std::span<const float> dstpar, std::span<const float> t, std::span<const float> p,
           int ndir, float xmax, int nrsp, int iswEval, int iswFit, std::span<float> dstparOut,
           float& meanPeriod);
// Probability of sea state c (0-based) of the parametric direction d
// (0-based) of LTSTAB; iswsea is the model's parameter 1 (only 1 is known:
// other values give 0 after a message); L the characteristic length.
float PRSEAS(int d, int c, int iswsea, float L);

// For tests: how often PRSEAS computed its table; the cache forgotten.
int prseasComputationsForTest();
void resetPrseasForTest();

}  // namespace wr
