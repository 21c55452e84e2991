// common/gamma.cpp: gamma function, its logarithm and the complementary incomplete gamma function.
#include "common/gamma.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/machcon.h"

namespace wr {
namespace {

#include "common/gamma_coeffs.inc"

constexpr double kPi = 3.14159265358979323846264338327950;
constexpr double kSq2pil = 0.91893853320467274178032973640562;  // ln sqrt(2 pi)
constexpr double kSqpi2l = 0.22579135264472743236309761494744;  // ln sqrt(pi/2)
constexpr double kEuler = 0.57721566490153286060651209008240;

// Working constants of each routine, derived from D1MACH on first use.
struct GammaState {
  // Each Ready flag guards the fields listed under it. A routine fills them on its first call and
  // sets the flag last; later calls reuse the values.
  bool dgammaReady = false;
  int ngam = 0;
  double xmin = 0, xmax = 0, dxrel = 0;

  bool dlngamReady = false;
  double lnXmax = 0, lnDxrel = 0;

  bool d9lgmcReady = false;
  int nalgm = 0;
  double lgmcXbig = 0, lgmcXmax = 0;

  bool dgamicReady = false;
  double icEps = 0, icSqeps = 0, icAlneps = 0, icBot = 0;

  bool d9lgicReady = false;
  double lgicEps = 0;

  bool d9lgitReady = false;
  double lgitEps = 0, lgitSqeps = 0;

  bool d9gmitReady = false;
  double gmitEps = 0, gmitBot = 0;

  bool d9gmicReady = false;
  double gmicEps = 0, gmicBot = 0;
};

GammaState& state() {
  static GammaState s;
  return s;
}

// Callers rely on this not returning: DCSEVL, for one, goes straight on to its loop after the
// checks, with no return of its own.
[[noreturn]] void report(std::string_view text, int nerr, int iopt) {
  SETERR(text, static_cast<int>(text.size()), nerr, iopt);
}

// Fortran's AINT: truncation toward zero.
double aint(double x) { return std::trunc(x); }

// sin(pi*y) for y >= 0, reduced exactly to |r| <= 1/2 first, so that it is
// accurate to the last bits for large y and exactly 0 at the integers.
double sinpi(double y) {
  // Taking off the nearest even number leaves the sine unchanged. The next two lines mirror r into
  // [-1/2, 1/2]: y = 2.75 gives r = 0.75 and then 0.25, while y = 3 gives -1 and then exactly 0.
  double r = y - 2.0 * std::nearbyint(0.5 * y);  // exact, in [-1, 1]
  if (r > 0.5) r = 1.0 - r;
  if (r < -0.5) r = -1.0 - r;
  return std::sin(kPi * r);
}

}  // namespace

std::span<const double> gammaSeries() { return kGammaCoefficients; }
std::span<const double> logGammaCorrectionSeries() { return kLogGammaCorrectionCoefficients; }

// Clenshaw's recurrence, run from the highest coefficient down so that no polynomial is formed.
// Half of b0 - b2 supplies the halved first term: for n = 2 the loop ends with b0 = 2x c(2) + c(1)
// and b2 = 0, giving c(1)/2 + c(2) x. n must not exceed cs.size(), which is not checked here.
double DCSEVL(double x, std::span<const double> cs, int n) {
  if (n <= 0) report("DCSEVL  NUMBER OF TERMS LE 0", 2, 2);
  if (n > 1000) report("DCSEVL  NUMBER OF TERMS GT 1000", 3, 2);
  if (x < -1.1 || x > 1.1) report("DCSEVL  X OUTSIDE (-1,+1)", 1, 1);
  double b0 = 0.0, b1 = 0.0, b2 = 0.0;
  const double twox = 2.0 * x;
  for (int i = n - 1; i >= 0; --i) {
    b2 = b1;
    b1 = b0;
    b0 = twox * b1 - b2 + cs[static_cast<std::size_t>(i)];
  }
  return 0.5 * (b0 - b2);
}

// Adds up the absolute coefficients from the tail until the sum passes eta; the coefficient that
// passes it is kept. With (1, 0.1, 0.01) and eta = 0.05 the tail sums are 0.01 and 0.11, so the
// answer is 2.
int INITDS(std::span<const double> os, int nos, float eta) {
  if (nos < 1) report("INITDS  NUMBER OF COEFFICIENTS LT 1", 2, 2);
  float err = 0.0f;
  int i = 1;
  for (int ii = 1; ii <= nos; ++ii) {
    i = nos + 1 - ii;
    err += std::fabs(static_cast<float>(os[static_cast<std::size_t>(i - 1)]));
    if (err > eta) break;
  }
  // Stopping at the last coefficient means that nothing could be dropped, so the series may be too
  // short for eta.
  if (i == nos) report("INITDS  ETA MAY BE TOO SMALL", 1, 2);
  return i;
}

// Solves Stirling's formula for the two arguments at which Gamma reaches the smallest and the
// largest machine number. Both loops are Newton steps on the logarithm, with numerator and
// denominator multiplied by x; they stop once a step is below 0.005.
void D9GAML(double& xmin, double& xmax) {
  const double alnsml = std::log(D1MACH(1));
  // x stands for |xmin| in this loop, hence the sign change when xmin is set.
  double x = -alnsml;
  bool found = false;
  for (int i = 0; i < 10; ++i) {
    const double xold = x;
    const double xln = std::log(x);
    x -= x * ((x + 0.5) * xln - x - 0.2258 + alnsml) / (x * xln + 0.5);
    if (std::fabs(x - xold) < 0.005) {
      found = true;
      break;
    }
  }
  if (!found) report("D9GAML  UNABLE TO FIND XMIN", 1, 2);
  // The 0.01 moves the bound inward, by more than the 0.005 step at which the iteration stops.
  // xmax is treated the same way below.
  xmin = -x + 0.01;

  const double alnbig = std::log(D1MACH(2));
  x = alnbig;
  found = false;
  for (int i = 0; i < 20; ++i) {
    const double xold = x;
    const double xln = std::log(x);
    x -= x * ((x - 0.5) * xln - x + 0.9189 - alnbig) / (x * xln - 0.5);
    if (std::fabs(x - xold) < 0.005) {
      found = true;
      break;
    }
  }
  if (!found) report("D9GAML  UNABLE TO FIND XMAX", 2, 2);
  xmax = x - 0.01;
  // DGAMMA reaches a negative x through Gamma(|x|), so |x| must also stay below xmax or that
  // intermediate value would overflow.
  xmin = std::max(xmin, -xmax + 1.0);
}

double D9LGMC(double x) {
  GammaState& s = state();
  if (!s.d9lgmcReady) {
    s.nalgm = INITDS(kLogGammaCorrectionCoefficients, 15, static_cast<float>(D1MACH(3)));
    // From this x on, the next term of Stirling's series is smaller than the first by about 1/(30
    // x^2), which is below working precision, so 1/(12x) alone is enough.
    s.lgmcXbig = 1.0 / std::sqrt(D1MACH(3));
    // Smaller of two limits, taken in logarithms: 12x must not overflow and 1/(12x) must not
    // underflow.
    s.lgmcXmax =
        std::exp(std::min(std::log(D1MACH(2) / 12.0), -std::log(12.0 * D1MACH(1))));
    s.d9lgmcReady = true;
  }
  if (x < 10.0) report("D9LGMC  X MUST BE GE 10", 1, 2);
  if (x >= s.lgmcXmax) report("D9LGMC  X SO BIG D9LGMC UNDERFLOWS", 2, 1);
  if (x < s.lgmcXbig) {
    // Maps x >= 10 onto the series' interval: x = 10 gives the argument 1, x = 20 gives -0.5, and
    // large x tends to -1. The series represents x times the correction, hence the division by x.
    const double t = 10.0 / x;
    return DCSEVL(2.0 * t * t - 1.0, kLogGammaCorrectionCoefficients, s.nalgm) / x;
  }
  return 1.0 / (12.0 * x);
}

// Up to |x| = 10 the value comes from a Chebyshev series and the recurrence Gamma(x+1) = x
// Gamma(x); beyond that from Stirling's formula at |x|, with the reflection formula for negative
// x. The range checks must come before the exponential.
double DGAMMA(double x) {
  GammaState& s = state();
  if (!s.dgammaReady) {
    s.ngam = INITDS(kGammaCoefficients, 42, 0.1f * static_cast<float>(D1MACH(3)));
    D9GAML(s.xmin, s.xmax);
    s.dxrel = std::sqrt(D1MACH(4));
    s.dgammaReady = true;
  }
  const double y = std::fabs(x);
  if (y <= 10.0) {
    // Gamma(1 + frac) from the series, then the recurrence up or down.
    int n = static_cast<int>(x);
    // The cast truncates toward zero; the extra step down makes n the floor for a negative
    // non-integer, so that yf lies between 0 and 1.
    if (x < 0.0) --n;
    const double yf = x - n;
    --n;
    double g = 0.9375 + DCSEVL(2.0 * yf - 1.0, kGammaCoefficients, s.ngam);
    if (n == 0) return g;
    if (n > 0) {
      // x = 3.5 has yf = 0.5 and n = 2 here: Gamma(1.5) * 1.5 * 2.5.
      for (int i = 1; i <= n; ++i) g *= yf + i;
      return g;
    }
    n = -n;
    if (x == 0.0) report("DGAMMA  X IS 0", 4, 2);
    if (x < 0.0 && x + (n - 2) == 0.0) report("DGAMMA  X IS A NEGATIVE INTEGER", 4, 2);
    // Near a negative integer the distance to the pole is all that fixes the result, and
    // subtraction leaves few good digits in it. aint(x - 0.5) is the nearest integer for negative
    // x.
    if (x < -0.5 && std::fabs((x - aint(x - 0.5)) / x) < s.dxrel) {
      report("DGAMMA  ANSWER LT HALF PRECISION BECAUSE X TOO NEAR NEGATIVE INTEGER", 1, 1);
    }
    // x = -1.5 has n = 3 here: Gamma(1.5) / ((-1.5)(-0.5)(0.5)), about 2.363.
    for (int i = 1; i <= n; ++i) g /= x + (i - 1);
    return g;
  }
  if (x > s.xmax) report("DGAMMA  X SO BIG GAMMA OVERFLOWS", 3, 2);
  if (x < s.xmin) report("DGAMMA  X SO SMALL GAMMA UNDERFLOWS", 2, 1);
  const double g = std::exp((y - 0.5) * std::log(y) - y + kSq2pil + D9LGMC(y));
  if (x > 0.0) return g;
  if (std::fabs((x - aint(x - 0.5)) / x) < s.dxrel) {
    report("DGAMMA  ANSWER LT HALF PRECISION, X TOO NEAR NEGATIVE INTEGER", 1, 1);
  }
  const double sinpiy = sinpi(y);
  if (sinpiy == 0.0) report("DGAMMA  X IS A NEGATIVE INTEGER", 4, 2);
  // Reflection: Gamma(-y) = -pi / (y sin(pi y) Gamma(y)), where g holds Gamma(y).
  return -kPi / (y * sinpiy * g);
}

// Beyond |x| = 10 the work stays in logarithms, so arguments far above DGAMMA's xmax are accepted.
// At or below 10 DGAMMA does the work, and its errors appear under its own name.
double DLNGAM(double x) {
  GammaState& s = state();
  if (!s.dlngamReady) {
    s.lnXmax = D1MACH(2) / std::log(D1MACH(2));
    s.lnDxrel = std::sqrt(D1MACH(4));
    s.dlngamReady = true;
  }
  const double y = std::fabs(x);
  if (y <= 10.0) return std::log(std::fabs(DGAMMA(x)));
  if (y > s.lnXmax) report("DLNGAM  DABS(X) SO BIG DLNGAM OVERFLOWS", 2, 2);
  if (x > 0.0) return kSq2pil + (x - 0.5) * std::log(x) - x + D9LGMC(y);
  const double sinpiy = std::fabs(sinpi(y));
  // Must come before the logarithm of sinpiy below, which would be infinite at a pole.
  if (sinpiy == 0.0) report("DLNGAM  X IS A NEGATIVE INTEGER", 3, 2);
  const double r = kSqpi2l + (x - 0.5) * std::log(y) - x - std::log(sinpiy) - D9LGMC(y);
  if (std::fabs((x - aint(x - 0.5)) * r / x) < s.lnDxrel) {
    report("DLNGAM  ANSWER LT HALF PRECISION BECAUSE X TOO NEAR NEGATIVE INTEGER", 1, 1);
  }
  return r;
}

void DLNGSG(double x, double& dlgam, double& sgngam) {
  dlgam = DLNGAM(x);
  sgngam = 1.0;
  if (x > 0.0) return;
  // Gamma is negative where the truncated |x| is even: -0.5 gives 0 and -2.5 gives 2, both
  // negative, while -1.5 gives 1 and stays positive. Reducing with fmod first keeps the cast
  // within int range.
  const int i = static_cast<int>(std::fmod(-aint(x), 2.0) + 0.1);
  if (i == 0) sgngam = -1.0;
}

// Sums the continued fraction as a series: p is the difference between successive convergents and
// r the ratio of one difference to the last. For a = 1 the first t is 0, sum stays 1, and the
// result is ln x - x - ln x = -x.
double D9LGIC(double a, double x, double alx) {
  GammaState& s = state();
  if (!s.d9lgicReady) {
    s.lgicEps = 0.5 * D1MACH(3);
    s.d9lgicReady = true;
  }
  const double xpa = x + 1.0 - a;
  const double xma = x - 1.0 - a;
  double r = 0.0, p = 1.0, sum = 1.0;
  bool converged = false;
  for (int k = 1; k <= 300; ++k) {
    const double fk = k;
    const double t = fk * (a - fk) * (1.0 + r);
    r = -t / ((xma + 2.0 * fk) * (xpa + 2.0 * fk) + t);
    p *= r;
    sum += p;
    if (std::fabs(p) < s.lgicEps * sum) {
      converged = true;
      break;
    }
  }
  if (!converged) report("D9LGIC  NO CONVERGENCE IN 300 TERMS OF CONTINUED FRACTION", 1, 2);
  return a * alx - x + std::log(sum / xpa);
}

double D9LGIT(double a, double x, double algap1) {
  GammaState& s = state();
  if (!s.d9lgitReady) {
    s.lgitEps = 0.5 * D1MACH(3);
    s.lgitSqeps = std::sqrt(D1MACH(4));
    s.d9lgitReady = true;
  }
  if (x <= 0.0 || a < x) report("D9LGIT  X SHOULD BE GT 0.0 AND LE A", 2, 2);
  const double ax = a + x;
  const double a1x = ax + 1.0;
  double r = 0.0, p = 1.0, sum = 1.0;
  bool converged = false;
  for (int k = 1; k <= 200; ++k) {
    const double fk = k;
    const double t = (a + fk) * x * (1.0 + r);
    r = t / ((ax + fk) * (a1x + fk) - t);
    p *= r;
    sum += p;
    if (std::fabs(p) < s.lgitEps * sum) {
      converged = true;
      break;
    }
  }
  if (!converged) report("D9LGIT  NO CONVERGENCE IN 200 TERMS OF CONTINUED FRACTION", 3, 2);
  const double hstar = 1.0 - x * sum / a1x;
  // A small hstar is what cancellation in 1 - x*sum/a1x leaves behind, so its leading digits are
  // already lost.
  if (hstar < s.lgitSqeps) report("D9LGIT  RESULT LESS THAN HALF PRECISION", 1, 1);
  return -x - algap1 - std::log(hstar);
}

double D9GMIT(double a, double x, double algap1, double sgngam) {
  GammaState& s = state();
  if (!s.d9gmitReady) {
    s.gmitEps = 0.5 * D1MACH(3);
    s.gmitBot = std::log(D1MACH(1));
    s.d9gmitReady = true;
  }
  if (x <= 0.0) report("D9GMIT  X SHOULD BE GT 0", 1, 2);
  // The nearest integer, kept in double precision (a may be far beyond int).
  const double ma = a < 0.0 ? aint(a - 0.5) : aint(a + 0.5);
  const double aeps = a - ma;
  // For a below -1/2 the first series runs on the fractional part only; the finite sum further
  // down covers the integer steps from there to a.
  const double ae = a < -0.5 ? aeps : a;

  double t = 1.0, te = ae, sum = 1.0;
  bool converged = false;
  for (int k = 1; k <= 200; ++k) {
    const double fk = k;
    te = -x * te / fk;
    t = te / (ae + fk);
    sum += t;
    if (std::fabs(t) < s.gmitEps * std::fabs(sum)) {
      converged = true;
      break;
    }
  }
  if (!converged) report("D9GMIT  NO CONVERGENCE IN 200 TERMS OF TAYLOR-S SERIES", 2, 2);

  // Here a + 1 is positive, so Gamma(a+1) is too and sgngam is not needed.
  if (a >= -0.5) return std::exp(-algap1 + std::log(sum));

  double algs = -DLNGAM(1.0 + aeps) + std::log(sum);
  sum = 1.0;
  // Number of terms in the finite sum: a = -2.3 has ma = -2, aeps = -0.3 and m = 1, a single term
  // x / (-1.3). For ma = -1 the loop is skipped and sum stays 1.
  const double m = -ma - 1.0;
  t = 1.0;
  for (double k = 1.0; k <= m; k += 1.0) {
    t = x * t / (aeps - (m + 1 - k));
    sum += t;
    if (std::fabs(t) < s.gmitEps * std::fabs(sum)) break;
  }
  algs = -ma * std::log(x) + algs;
  // With aeps = 0, a + 1 is zero or a negative integer, where 1/Gamma(a+1) vanishes, so only the
  // first part remains.
  if (sum == 0.0 || aeps == 0.0) return std::exp(algs);
  const double sgng2 = sgngam * std::copysign(1.0, sum);
  const double alg2 = -x - algap1 + std::log(std::fabs(sum));
  double r = 0.0;
  // Each part is added only if its logarithm lies above that of the smallest machine number;
  // otherwise it counts as 0.
  if (alg2 > s.gmitBot) r = sgng2 * std::exp(alg2);
  if (algs > s.gmitBot) r += std::exp(algs);
  return r;
}

double D9GMIC(double a, double x, double alx) {
  GammaState& s = state();
  if (!s.d9gmicReady) {
    s.gmicEps = 0.5 * D1MACH(3);
    s.gmicBot = std::log(D1MACH(1));
    s.d9gmicReady = true;
  }
  if (a > 0.0) report("D9GMIC  A MUST BE NEAR A NEGATIVE INTEGER", 2, 2);
  if (x <= 0.0) report("D9GMIC  X MUST BE GT ZERO", 3, 2);
  // Only the integer nearest to -a is used from here on: the result is that for a = -fm exactly.
  const double fm = aint(-(a - 0.5));

  double te = 1.0, t = 1.0, sum = 1.0;
  bool converged = false;
  for (int k = 1; k <= 200; ++k) {
    const double fkp1 = k + 1;
    te = -x * te / (fm + fkp1);
    t = te / fkp1;
    sum += t;
    if (std::fabs(t) < s.gmicEps * sum) {
      converged = true;
      break;
    }
  }
  if (!converged) report("D9GMIC  NO CONVERGENCE IN 200 TERMS OF CONTINUED FRACTION", 4, 2);

  // For fm = 0 this is the whole answer, -ln x - Euler's constant + x - x^2/4 + ...
  double r = -alx - kEuler + x * sum / (fm + 1.0);
  if (fm == 0.0) return r;
  if (fm == 1.0) return -r - 1.0 + 1.0 / x;

  te = fm;
  t = 1.0;
  sum = 1.0;
  for (double fk = 1.0; fk <= fm - 1.0; fk += 1.0) {
    te = -x * te / fk;
    t = te / (fm - fk);
    sum += t;
    if (std::fabs(t) < s.gmicEps * std::fabs(sum)) break;
  }
  // Adds the harmonic number 1 + 1/2 + ... + 1/fm, which belongs to the logarithmic part; that
  // part is then scaled by (-1)^fm / fm!.
  for (double k = 1.0; k <= fm; k += 1.0) r += 1.0 / k;
  const double sgng = std::fmod(fm, 2.0) == 1.0 ? -1.0 : 1.0;
  const double alng = std::log(r) - DLNGAM(fm + 1.0);
  r = 0.0;
  if (alng > s.gmicBot) r = sgng * std::exp(alng);
  if (sum != 0.0) r += std::copysign(std::exp(-fm * alx + std::log(std::fabs(sum) / fm)), sum);
  if (r == 0.0 && sum == 0.0) report("D9GMIC  RESULT UNDERFLOWS", 1, 1);
  return r;
}

// For x >= 1 and a < x the continued fraction gives the result directly. Otherwise Tricomi's
// function is found first, by D9GMIT for x < 1 or D9LGIT for a >= x, and Gamma(a, x) follows as
// Gamma(a) (1 - x^a times that function).
double DGAMIC(double a, double x) {
  GammaState& s = state();
  if (!s.dgamicReady) {
    s.icEps = 0.5 * D1MACH(3);
    s.icSqeps = std::sqrt(D1MACH(4));
    s.icAlneps = -std::log(D1MACH(3));
    s.icBot = std::log(D1MACH(1));
    s.dgamicReady = true;
  }
  if (x < 0.0) report("DGAMIC  X IS NEGATIVE", 2, 2);
  if (x <= 0.0) {
    if (a <= 0.0) report("DGAMIC  X = 0 AND A LE 0 SO DGAMIC IS UNDEFINED", 3, 2);
    // At x = 0 the integral is Gamma(a) itself, formed as Gamma(a+1)/a.
    return std::exp(DLNGAM(a + 1.0) - std::log(a));
  }
  const double alx = std::log(x);
  const double sga = a != 0.0 ? std::copysign(1.0, a) : 1.0;
  const double ainta = aint(a + 0.5 * sga);
  const double aeps = a - ainta;

  double algap1 = 0.0, sgngam = 1.0, alngs = 0.0, sgngs = 1.0;
  bool gstarZero = false;
  if (x < 1.0) {
    if (a <= 0.5 && std::fabs(aeps) <= 0.001) {
      double e = 2.0;
      // The test keeps ainta = -1 away from a zero denominator; there and at 0, e stays 2.
      if (-ainta > 1.0) e = 2.0 * (-ainta + 2.0) / (ainta * ainta - 1.0);
      // alx is negative for x < 1, so this raises e.
      e -= alx * std::pow(x, -0.001);
      // a is the integer ainta to working precision: the series at that
      // integer (also for a tiny positive a, which D9GMIC itself refuses).
      if (e * std::fabs(aeps) <= s.icEps) return D9GMIC(ainta, x, alx);
    }
    DLNGSG(a + 1.0, algap1, sgngam);
    const double gstar = D9GMIT(a, x, algap1, sgngam);
    if (gstar == 0.0) {
      // A zero has no logarithm; the flag leaves h at 1, so the result is Gamma(a).
      gstarZero = true;
    } else {
      alngs = std::log(std::fabs(gstar));
      sgngs = std::copysign(1.0, gstar);
    }
  } else {
    if (a < x) return std::exp(D9LGIC(a, x, alx));
    sgngam = 1.0;
    algap1 = DLNGAM(a + 1.0);
    sgngs = 1.0;
    alngs = D9LGIT(a, x, algap1);
  }

  // Gamma(a, x) from Tricomi's incomplete gamma function.
  double h = 1.0;
  if (!gstarZero) {
    const double t = a * alx + alngs;
    // Here the 1 in 1 - x^a times Tricomi's function is below working precision. Dropping it lets
    // the large exponent t be combined with the other logarithms before exp is taken.
    if (t > s.icAlneps) {
      const double sgng = -sgngs * sga * sgngam;
      return sgng * std::exp(t + algap1 - std::log(std::fabs(a)));
    }
    // For a smaller t the subtracted term would not change 1, so h keeps its value.
    if (t > -s.icAlneps) h = 1.0 - sgngs * std::exp(t);
    if (std::fabs(h) < s.icSqeps) report("DGAMIC  RESULT LT HALF PRECISION", 1, 1);
  }
  const double sgng = (h < 0.0 ? -1.0 : 1.0) * sga * sgngam;
  // Gamma(a) enters as Gamma(a+1)/a. a = 0 never gets this far: it leaves through D9GMIC for x < 1
  // and through D9LGIC for x >= 1.
  return sgng * std::exp(std::log(std::fabs(h)) + algap1 - std::log(std::fabs(a)));
}

void resetGammaForTest() { state() = GammaState{}; }

}  // namespace wr
