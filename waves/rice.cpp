// waves/rice.cpp: Rice distribution of maxima and the Newton-step routine.
#include "waves/rice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/record_io.h"

namespace wr {
namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kSqrtHalfPi = 1.2533141373155001;
constexpr double kTwoPi = 6.283185307179586;

struct RiceState {
  int mode = 0;
  int limit = 0;
};

RiceState& riceState() {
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
    if (narrow) return x < 0.0 ? 1.0 : (m0 > 0.0 ? std::exp(-x * x / (2.0 * m0)) : (x > 0.0 ? 0.0 : 1.0));
    if (!(sigma > 0.0)) return x < 0.0 ? 1.0 : (x > 0.0 ? 0.0 : 0.5 * (1.0 + c));
    const double z = x / (kSqrt2 * sigma * eps);
    return 0.5 * (std::erfc(z) + c * std::exp(-x * x / (2.0 * m0)) * std::erfc(-c * z));
  }
  // dQ/dx (wide band).
  double slope(double x) const {
    const double z = x / (kSqrt2 * sigma * eps);
    return -(eps * std::exp(-x * x / (2.0 * m0 * eps * eps)) +
             std::exp(-x * x / (2.0 * m0)) * kSqrtHalfPi * (c / sigma) * std::erfc(-c * z) * x) /
           std::sqrt(kTwoPi * m0);
  }

  // The level exceeded with probability p, 0 < p < 1, in the wide band: a
  // bracket [lo, hi] with Q(lo) >= p >= Q(hi), then Newton steps, each
  // replaced by the bracket's midpoint where it would leave the bracket.
  double wideBandLevel(double p) const {
    double lo = sigma, hi = sigma;
    double step = sigma;
    if (exceedance(sigma) > p) {
      for (int i = 0; i < 200 && exceedance(hi) > p; ++i, step *= 2.0) {
        lo = hi;
        hi += step;
      }
    } else {
      for (int i = 0; i < 200 && exceedance(lo) < p; ++i, step *= 2.0) {
        hi = lo;
        lo -= step;
      }
    }
    double x = 0.5 * (lo + hi);
    for (int i = 0; i < 200; ++i) {
      const double f = exceedance(x) - p;
      if (f == 0.0) break;
      if (f > 0.0) lo = x; else hi = x;
      const double d = slope(x);
      double next = d != 0.0 ? x - f / d : 0.5 * (lo + hi);
      if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
      const bool done = std::fabs(next - x) <= 1e-13 * std::max(sigma, std::fabs(x));
      x = next;
      if (done || hi - lo <= 1e-13 * std::max(sigma, std::fabs(x))) break;
    }
    return x;
  }
};

}  // namespace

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
  const Peaks peaks{m0, sigma, eps, std::sqrt(1.0 - eps * eps), epslon <= 0.1f};

  const std::size_t count = std::min({static_cast<std::size_t>(std::max(nsig, 0)), elements.size()});
  if (icopar <= 4) {
    double qPrev = 1.0;  // Q(0) in the narrow band's exponential form
    for (std::size_t j = 0; j < count; ++j) {
      const double xPrev = static_cast<double>(j) * stesig;
      const double x = static_cast<double>(j + 1) * stesig;
      double element;
      if (peaks.narrow) {
        const double qx = m0 > 0.0 ? std::exp(-x * x / (2.0 * m0)) : 0.0;
        element = (1.0 - qx) - (1.0 - qPrev);
        qPrev = qx;
      } else {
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
      levelForPercent = static_cast<float>(sigma * std::sqrt(-2.0 * std::log(p)));
    } else if (!peaks.narrow && p > 0.0 && p < 1.0) {
      levelForPercent = static_cast<float>(peaks.wideBandLevel(p));
    } else {
      notConverged(unit);
    }
  }
}

void NEWSTP(float& x, float f, float fprime, float tolerance, int& limit, int& state) {
  RiceState& st = riceState();
  if (state <= 0) {
    st.mode = state;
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
  if (converged) {
    state = 2;
  } else if (limit == st.limit) {
    state = 3;
  } else if (fprime == 0.0f) {
    state = 5;
  } else {
    const float next = x - f / fprime;
    ++limit;
    state = next == x ? 4 : 1;
    x = next;
  }
}

void resetRiceForTest() { riceState() = RiceState{}; }

}  // namespace wr
