// waves/rice.h: the distribution of the maxima of a Gaussian response of
// zeroth spectral moment m0 and bandwidth parameter eps (Rice), and a
// general Newton-step routine.
//
// Probability of exceedance of a peak level x, sigma = sqrt(m0),
// c = sqrt(1 - eps^2):
//   wide band (eps > 0.1):  Q(x) = 1/2 [erfc(x/(sqrt2 sigma eps))
//                                + c exp(-x^2/(2 m0)) erfc(-c x/(sqrt2 sigma eps))]
//   narrow band (eps <= 0.1, Rayleigh): Q(x) = exp(-x^2/(2 m0)) for x >= 0,
//                                1 for x < 0.
// eps = 1 gives the Gaussian exceedance, eps -> 0 the Rayleigh one.
//
// RICDST, by ICOPAR (1 to 7; any other value is set to 1, in the argument
// too, with a warning):
//   1..4  the probability elements Q(x_(j-1)) - Q(x_j) of the NSIG level
//         intervals x_j = j STESIG, and the interval midpoints;
//   5..7  the elements set to 0, the levels not written;
//   2, 4, 5, 7  Q(level x);
//   3, 4, 6, 7  the level whose probability of exceedance P is PRCENT
//         percent (left 0 when m0 < 1e-36): sigma sqrt(-2 ln P) in the
//         narrow band (P = 0 has no finite level: the non-convergence lines
//         are written and the level stays 0); in the wide band the root of
//         Q(x) = P: 15 bisections of [0.9 sigma, 1.1 sigma] when the root
//         lies there (the last midpoint), else Newton steps (NEWSTP) from the
//         nearer end until |Q(x) - P| <= 1e-5, at most 100; a Newton run that
//         fails writes its lines and leaves its last iterate as the level.
// Input checks (STESIG < 0, NSIG > 200, NSIG below 3 sigma/STESIG, m0 < 0,
// eps outside [0, 1], ICOPAR, PRCENT outside [0, 100]) write their lines to
// the unit and go on; m0 < 0 then counts as 0 and eps is taken into [0, 1].
// At most the spans' lengths of elements and levels are written.
//
// NEWSTP: one Newton step per call. A state <= 0 starts an iteration: the
// state is remembered as the test mode (0 absolute on f; negative relative
// on f/(x f'), made only when |x| >= 1e-34 and f' != 0) with the iteration
// limit given, the limit argument becomes the step counter (0) and the state
// 1. Each call: state 2 when tolerance >= |test| (x unchanged); else state 3
// when the counter has reached the limit; else state 5 when f' = 0; else
// x -= f/f', the counter grows by 1, and state 4 if x did not change (else 1).
//
// State block: NEWSTP's test mode and limit (resetRiceForTest). Units: the
// unit given to RICDST (diagnostic records). Statuses: the NEWSTP states.
#pragma once

#include <functional>
#include <span>

namespace wr {

void RICDST(float stesig, int nsig, float rmom0, float epslon, int& icopar, float level,
            float prcent, std::span<float> elements, std::span<float> levels, float& q,
            float& levelForPercent, int unit);

void NEWSTP(float& x, float f, float fprime, float tolerance, int& limit, int& state);

// Newton's method through NEWSTP from x on f with slope fprime: the
// absolute test |f| <= tolerance, at most limit steps. A run that ends in
// state 3, 4 or 5 writes its diagnostic lines to the unit. Returns the last
// iterate; state is NEWSTP's last state.
float newtonRoot(float x, const std::function<double(double)>& f, const std::function<double(double)>& fprime,
                 float tolerance, int limit, int unit, int& state);

// For tests.
void resetRiceForTest();

}  // namespace wr
