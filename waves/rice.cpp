// waves/rice.cpp: Rice distribution of maxima and the Newton-step routine.
#include "waves/rice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/record_io.h"

namespace wr {
namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kSqrtHalfPi = 1.2533141373155001;
constexpr double kTwoPi = 6.283185307179586;

// What NEWSTP must remember between calls: its limit argument is reused as the step counter, and
// its state argument stops carrying the test mode after the first call.
struct RiceState {
  int mode = 0;
  int limit = 0;
};

RiceState& riceState() {
  // One instance serves the whole program, so two Newton iterations must not be interleaved:
  // starting the second replaces the mode and limit of the first.
  static RiceState s;
  return s;
}

void line(int unit, int blanks, std::string_view text) {
  std::string l(static_cast<std::size_t>(blanks), ' ');
  l += text;
  (void)rio::writeLine(unit, l);
}

void errorBanner(int unit) {
  line(unit, 5, "***** E R R O R ***** E R R O R ***** E R R O R ***** E R R O R *****");
}
void warningBanner(int unit) {
  line(unit, 10, "*****  WARNING  *****  WARNING  *****  WARNING  ****");
}
void notConverged(int unit) {
  line(unit, 10, "ITERATES TO THE ROOT DO NOT CONVERGE WITHIN THE");
  line(unit, 9, "MAXIMUM NUMBER OF ITERATIONS SPECIFIED BY");
  line(unit, 9, "THE INITIAL VALUE OF N");
}

// The peak distribution of one response.
struct Peaks {
  double m0, sigma, eps, c;
  bool narrow;

  double exceedance(double x) const {
    // With m0 = 0 all peaks sit at level 0, so the curve is a step: 1 up to and including x = 0,
    // then 0.
    if (narrow) return x < 0.0 ? 1.0 : (m0 > 0.0 ? std::exp(-x * x / (2.0 * m0)) : (x > 0.0 ? 0.0 : 1.0));
    // Same step for the wide band, but at x = 0 it gives the value of the general formula there,
    // since erfc(0) = 1.
    if (!(sigma > 0.0)) return x < 0.0 ? 1.0 : (x > 0.0 ? 0.0 : 0.5 * (1.0 + c));
    const double z = x / (kSqrt2 * sigma * eps);
    return 0.5 * (std::erfc(z) + c * std::exp(-x * x / (2.0 * m0)) * std::erfc(-c * z));
  }
  // dQ/dx (wide band).
  double slope(double x) const {
    const double z = x / (kSqrt2 * sigma * eps);
    // Differentiating the two erfc terms gives the same exponential twice, with weights -1/eps and
    // c^2/eps; as 1 - c^2 = eps^2 they merge into the single -eps term. The other term comes from
    // the factor exp(-x^2/(2 m0)). Needs sigma > 0, which RICDST ensures by asking for m0 >=
    // 1e-36.
    return -(eps * std::exp(-x * x / (2.0 * m0 * eps * eps)) +
             std::exp(-x * x / (2.0 * m0)) * kSqrtHalfPi * (c / sigma) * std::erfc(-c * z) * x) /
           std::sqrt(kTwoPi * m0);
  }
};

void newtonFailure(int unit, int state) {
  if (state == 3) {
    notConverged(unit);
    return;
  }
  line(unit, 9, "THE NEWTON-RALPHSON ITERATION PROCESS INVOLVES");
  line(unit, 9, "SUBTRACTION OF A QUOTIENT FROM THE PREVIOUS ESTIMATE");
  line(unit, 9, "OF THE ROOT TO FORM A NEW ITERATE.");
  line(unit, 9, "THERE ARE THREE POSSIBILITIES FOR ERRORS IN");
  line(unit, 9, "COMPUTATION OF THE QUOTIENT.");
  line(unit, 9, "IN THIS CASE THE ERROR IS:");
  if (state == 4) {
    line(unit, 9, "ERROR TYPE ONE: UNDERFLOW OCCURS IN THE COMPUTATION OF");
    line(unit, 9, "THE QUOTIENT,RESULTING IN NO CHANGE IN THE ITERATE");
  } else {
    line(unit, 9, "ERROR TYPE TWO : THE DERIVATIVE IS ZERO AND THE");
    line(unit, 9, "QUOTIENT CAN NOT BE CALCULATED");
  }
}

// The wide-band level exceeded with probability p: the root of Q(x) = p.
// Where it lies between 0.9 and 1.1 sigma it is bisected 15 times and the
// last midpoint taken; otherwise Newton's method runs from the nearer end
// until |Q(x) - p| <= 1e-5, at most 100 steps.
float wideBandLevel(const Peaks& peaks, double p, int unit) {
  // Q falls as x grows, so f is positive below the root and negative above it; the choice of start
  // and the bisection rely on that sign.
  const auto f = [&](double x) { return peaks.exceedance(x) - p; };
  double lo = 0.9 * peaks.sigma, hi = 1.1 * peaks.sigma;
  double start;
  if (f(lo) <= 0.0) {
    start = lo;
  } else if (f(hi) >= 0.0) {
    start = hi;
  } else {
    // Fifteen halvings shrink the 0.2 sigma bracket to about 6e-6 sigma.
    for (int i = 0; i < 15; ++i) {
      const double mid = 0.5 * (lo + hi);
      const double fm = f(mid);
      // Both tests include 0: an exact hit moves both ends to mid, and the later halvings stay
      // there.
      if (fm <= 0.0) hi = mid;
      if (fm >= 0.0) lo = mid;
    }
    return static_cast<float>(0.5 * (lo + hi));
  }
  // This state is not passed on, so a caller learns of a failed run only from the lines written to
  // the unit.
  int state = 0;
  return newtonRoot(static_cast<float>(start), f, [&](double x) { return peaks.slope(x); }, 1e-5f, 100,
                    unit, state);
}

}  // namespace

float newtonRoot(float x, const std::function<double(double)>& f, const std::function<double(double)>& fprime,
                 float tolerance, int limit, int unit, int& state) {
  // State 0 asks NEWSTP for a fresh start with the absolute test. limit is a by-value copy, so its
  // reuse as a counter does not reach the caller.
  state = 0;
  for (;;) {
    // f and its slope are evaluated anew at the current x before every step. With a limit of 100,
    // the 101st call still tests the last iterate before giving up with state 3.
    NEWSTP(x, static_cast<float>(f(x)), static_cast<float>(fprime(x)), tolerance, limit, state);
    if (state == 1) continue;
    if (state != 2) newtonFailure(unit, state);
    return x;
  }
}

void RICDST(float stesig, int nsig, float rmom0, float epslon, int& icopar, float level,
            float prcent, std::span<float> elements, std::span<float> levels, float& q,
            float& levelForPercent, int unit) {
  q = 0.0f;
  levelForPercent = 0.0f;
  const double m0 = std::max(static_cast<double>(rmom0), 0.0);
  const double sigma = std::sqrt(m0);
  if (stesig < 0.0f) {
    errorBanner(unit);
    line(unit, 10, "STESIG HAS BEEN GIVEN A NEGATIVE VALUE");
  }
  if (nsig > 200) {
    errorBanner(unit);
    line(unit, 10, "NSIG IS TOO BIG");
  }
  // The intervals should reach 3 sigma: sigma = 2 and stesig = 0.5 need 12 of them, so nsig = 10
  // brings the warning.
  if (static_cast<double>(nsig) < std::floor(3.0 * sigma / stesig)) {
    warningBanner(unit);
    line(unit, 10, "NSIG IS SO SMALL THAT THE PROBABILITY-ELEMENTS FOR ");
    line(unit, 0, "");
    line(unit, 10, "THE HIGHER VALUES OF THE VARIABLE WILL BE MISSING");
  }
  if (rmom0 < 0.0f) {
    errorBanner(unit);
    line(unit, 10, "RMOM0 HAS BEEN GIVEN A NEGATIVE VALUE");
  }
  if (epslon < 0.0f || epslon > 1.0f) {
    errorBanner(unit);
    line(unit, 5, "EPSLON IS NEGATIVE OR GREATER THAN ONE");
  }
  if (icopar < 1 || icopar > 7) {
    icopar = 1;
    warningBanner(unit);
    line(unit, 10, "ICOPAR HAS AN ILLEGAL VALUE.");
    line(unit, 10, "THE PROGRAM HAS SET ICOPAR= 1 IN ORDER TO AVOID A ");
    line(unit, 0, "");
    line(unit, 10, "STOP");
  }
  if (prcent < 0.0f || prcent > 100.0f) {
    errorBanner(unit);
    line(unit, 10, "  PRCENT IS NEGATIVE OR GREATER THAN 100");
  }

  const double eps = std::clamp(static_cast<double>(epslon), 0.0, 1.0);
  // The band is chosen from the float argument: 0.1f counts as narrow, whereas widened to double
  // it would lie just above 0.1.
  const Peaks peaks{m0, sigma, eps, std::sqrt(1.0 - eps * eps), epslon <= 0.1f};

  // Bounds the writes to elements; levels may be shorter and is checked on its own inside the
  // loop.
  const std::size_t count = std::min({static_cast<std::size_t>(std::max(nsig, 0)), elements.size()});
  if (icopar <= 4) {
    double qPrev = 1.0;  // Q(0) in the narrow band's exponential form
    for (std::size_t j = 0; j < count; ++j) {
      const double xPrev = static_cast<double>(j) * stesig;
      const double x = static_cast<double>(j + 1) * stesig;
      double element;
      if (peaks.narrow) {
        const double qx = m0 > 0.0 ? std::exp(-x * x / (2.0 * m0)) : 0.0;
        // Equals qPrev - qx. For sigma = 1 and stesig = 1 the first two elements are 1 - 0.607 =
        // 0.393 and 0.607 - 0.135 = 0.471.
        element = (1.0 - qx) - (1.0 - qPrev);
        qPrev = qx;
      } else {
        // In the wide band Q(0) is (1 + c)/2, not 1, because some maxima lie below zero: eps = 0.6
        // gives c = 0.8 and Q(0) = 0.9, so the elements add up to at most 0.9.
        element = peaks.exceedance(xPrev) - peaks.exceedance(x);
      }
      elements[j] = static_cast<float>(element);
      if (j < levels.size()) levels[j] = static_cast<float>((static_cast<double>(j) + 0.5) * stesig);
    }
  } else {
    for (std::size_t j = 0; j < count; ++j) elements[j] = 0.0f;
  }

  if (icopar == 2 || icopar == 4 || icopar == 5 || icopar == 7) {
    q = static_cast<float>(peaks.exceedance(level));
  }
  if ((icopar == 3 || icopar == 4 || icopar >= 6) && m0 >= 1e-36) {
    const double p = static_cast<double>(prcent) / 100.0;
    if (peaks.narrow && p > 0.0 && p <= 1.0) {
      // Inverts exp(-x^2/(2 m0)) = p: 1 percent with sigma = 1 gives sqrt(9.21) = 3.03, and 100
      // percent gives 0.
      levelForPercent = static_cast<float>(sigma * std::sqrt(-2.0 * std::log(p)));
    } else if (!peaks.narrow) {
      // p = 0 is let through here: a converged run then ends where Q has dropped to 1e-5 or less.
      levelForPercent = wideBandLevel(peaks, p, unit);
    } else {
      notConverged(unit);
    }
  }
}

void NEWSTP(float& x, float f, float fprime, float tolerance, int& limit, int& state) {
  RiceState& st = riceState();
  if (state <= 0) {
    st.mode = state;
    // The limit must be saved before the argument is zeroed. From here on the caller passes back
    // the same limit and state variables unchanged, or the count and the mode are lost.
    st.limit = limit;
    limit = 0;
    state = 1;
  }
  bool converged = false;
  if (st.mode == 0) {
    converged = tolerance >= std::fabs(f);
  } else if (std::fabs(x) >= 1e-34f && fprime != 0.0f) {
    converged = tolerance >= std::fabs(f / (x * fprime));
  }
  // Convergence is tested before the step limit, so a root reached on the last permitted step
  // still counts as found.
  if (converged) {
    state = 2;
  } else if (limit == st.limit) {
    state = 3;
  } else if (fprime == 0.0f) {
    state = 5;
  } else {
    const float next = x - f / fprime;
    ++limit;
    // Compared before x is overwritten: a correction too small to alter the float x would repeat
    // forever, so it ends the run as state 4.
    state = next == x ? 4 : 1;
    x = next;
  }
}

void resetRiceForTest() { riceState() = RiceState{}; }

}  // namespace wr
