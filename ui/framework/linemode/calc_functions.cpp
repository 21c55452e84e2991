// ui/framework/linemode/calc_functions.cpp: the calculator's builtins.
#include "ui/framework/linemode/calc_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "platform/os_system.h"

namespace wr {
namespace {

// Evaluates the calculator's builtin functions. A table ties each name to its argument count, help
// line and routine; vkCalcCall checks the count, runs the routine and turns a result that is not
// finite into an error. Routines report a bad argument through the status and return 0, and they
// index their arguments without a check, so they must be reached through vkCalcCall. The random
// functions share one generator, which vkCalcSeed sets and vkCalcDraw advances.
constexpr double kPi = 3.141592653589793;

double arg1(std::span<const double> a) { return a.empty() ? 0 : a[0]; }

// ---- routines of the table ----
double fAbs(std::span<const double> a, int&) { return std::fabs(arg1(a)); }
double fAcos(std::span<const double> a, int& s) {
  // The return below tests s, so s must be 0 on entry; vkCalcCall clears it. The other routines
  // with a domain check rely on the same.
  if (std::fabs(a[0]) > 1) s = kCalcArgValue;
  return s ? 0 : std::acos(a[0]);
}
double fAsin(std::span<const double> a, int& s) {
  if (std::fabs(a[0]) > 1) s = kCalcArgValue;
  return s ? 0 : std::asin(a[0]);
}
double fAtan(std::span<const double> a, int&) { return std::atan(a[0]); }
double fCos(std::span<const double> a, int&) { return std::cos(a[0]); }
double fExp(std::span<const double> a, int&) { return std::exp(a[0]); }
// Measured from the floor, so the result is not negative: -2.25 gives 0.75, while int(-2.25) gives
// -2.
double fFrac(std::span<const double> a, int&) { return a[0] - std::floor(a[0]); }
double fGamma(std::span<const double> a, int& s) { return vkCalcGamma(a[0], s); }
double fIngamma(std::span<const double> a, int& s) { return vkCalcIngamma(a[0], a[1], s); }
double fInt(std::span<const double> a, int&) { return std::trunc(a[0]); }
double fIrnd(std::span<const double> a, int&) {
  const double n = std::trunc(a[0]);
  // A limit below 1 gives -1 as an ordinary value, with no error status. Otherwise the draw is
  // below 1, so the result stays within 1 to n: irnd(6.9) has n = 6, and a draw of 0.5 gives 1 + 3
  // = 4.
  if (n < 1) return -1;
  return 1 + std::floor(vkCalcDraw() * n);
}
double fLog(std::span<const double> a, int& s) {
  if (a[0] <= 0) s = kCalcArgValue;
  return s ? 0 : std::log(a[0]);
}
double fLog10(std::span<const double> a, int& s) {
  if (a[0] <= 0) s = kCalcArgValue;
  return s ? 0 : std::log10(a[0]);
}
double fMax(std::span<const double> a, int&) { return *std::max_element(a.begin(), a.end()); }
double fMin(std::span<const double> a, int&) { return *std::min_element(a.begin(), a.end()); }
double fMod(std::span<const double> a, int& s) {
  if (a[1] == 0) s = kCalcArgValue;
  // Truncation toward zero gives the result the sign of the first argument: mod(-7, 3) is -7 + 2 *
  // 3 = -1.
  return s ? 0 : a[0] - std::trunc(a[0] / a[1]) * a[1];
}
double stdNormDens(double x) { return std::exp(-x * x / 2) / std::sqrt(2 * kPi); }
double fNormalDens(std::span<const double> a, int& s) {
  if (a[2] <= 0) s = kCalcArgValue;
  // The second division by the deviation keeps the area under the curve at 1.
  return s ? 0 : stdNormDens((a[0] - a[1]) / a[2]) / a[2];
}
double fNormalDist(std::span<const double> a, int& s) {
  if (a[2] <= 0) s = kCalcArgValue;
  return s ? 0 : vkCalcStdNormDist((a[0] - a[1]) / a[2]);
}
double fNormalInv(std::span<const double> a, int& s) {
  if (a[2] <= 0 || a[0] <= 0 || a[0] >= 1) s = kCalcArgValue;
  // vkCalcStdNormInv clears the status on entry, so it may run only when the checks above have
  // passed, or it would wipe out their error.
  return s ? 0 : a[1] + a[2] * vkCalcStdNormInv(a[0], s);
}
double fRand(std::span<const double>, int&) { return vkCalcDraw(); }
double fSin(std::span<const double> a, int&) { return std::sin(a[0]); }
double fStdNormDens(std::span<const double> a, int&) { return stdNormDens(a[0]); }
double fStdNormDist(std::span<const double> a, int&) { return vkCalcStdNormDist(a[0]); }
double fStdNormInv(std::span<const double> a, int& s) { return vkCalcStdNormInv(a[0], s); }
double fSqrt(std::span<const double> a, int& s) {
  if (a[0] < 0) s = kCalcArgValue;
  return s ? 0 : std::sqrt(a[0]);
}
double fTan(std::span<const double> a, int&) { return std::tan(a[0]); }
double pSetseed(std::span<const double> a, int&) {
  // Numbers too large for a 64-bit integer, and NaN, become 0 instead of reaching an undefined
  // conversion. 4294967297 gives seed 1; 0.9 and 4294967296 both give 0, which vkCalcSeed replaces
  // by the clock.
  const double t = std::trunc(a[0]);
  // Truncated to a 32-bit integer: the low 32 bits of the whole number.
  const std::int64_t whole = std::fabs(t) < 9.2e18 ? static_cast<std::int64_t>(t) : 0;
  vkCalcSeed(static_cast<int>(static_cast<std::uint32_t>(whole)));
  return 0;
}

// An argument count of -1 means one or more. The rows are not sorted by name throughout (sqrt
// follows stdnorminv), so a binary search would miss some. Keep the array size equal to the number
// of rows.
constexpr std::array<VkCalcBuiltinDef, 27> kBuiltins = {{
    {"abs", 1, "abs(x) : absolute value of x", fAbs},
    {"acos", 1, "acos(x) : arccosinus function for x in [-1,1], returning radians", fAcos},
    {"asin", 1, "asin(x) : arcsinus function for x in [-1,1], returning radians", fAsin},
    {"atan", 1, "atan(x) : arctangens function, returning radians", fAtan},
    {"cos", 1, "cos(x) : cosinus function at x radians", fCos},
    {"exp", 1, "exp(x) : exponential function (or use e^x)", fExp},
    {"frac", 1, "frac(x) : decimal fraction", fFrac},
    {"gamma", 1, "gamma(x) : Gamma function", fGamma},
    {"ingamma", 2, "ingamma(a,x) : Complem. incomplete gamma fct.. gamma(a) = ingamma(a,0)", fIngamma},
    {"int", 1, "int(x) : integer part", fInt},
    {"irnd", 1, "irnd(x) : random integer from 1 to (integer) x", fIrnd},
    {"log", 1, "log(x) : natural logarithm", fLog},
    {"log10", 1, "log10(x) : logarithm with base 10", fLog10},
    {"max", -1, "max(x1,x2,...) : the maximum of one or more values", fMax},
    {"min", -1, "min(x1,x2,...) : the minimum of one or more values", fMin},
    {"mod", 2, "mod(x1,x2) : x1 modulus x2 = x1 - int(x1/x2) * x2", fMod},
    {"normaldens", 3, "normaldens(x,mean,stdv) : Density function for Normal distribution", fNormalDens},
    {"normaldist", 3, "normaldist(x,mean,stdv) : Distribution function for Normal distribution", fNormalDist},
    {"normalinv", 3, "normalinv(prob,mean,stdv) : Fractile in normal distribution", fNormalInv},
    {"rand", 0, "rand() : random number between 0 and 1", fRand},
    {"sin", 1, "sin(x) : sinus function at x radians", fSin},
    {"stdnormdens", 1, "stdnormdens(x) : Standard normal density function", fStdNormDens},
    {"stdnormdist", 1, "stdnormdist(x) : Standard normal distribution function", fStdNormDist},
    {"stdnorminv", 1, "stdnorminv(prob) : Fractile in standard normal distribution", fStdNormInv},
    {"sqrt", 1, "sqrt(x) : square root", fSqrt},
    {"tan", 1, "tan(x) : tangens function at x radians", fTan},
    {"setseed", 1, "setseed(x) : set seed for random generator to x", pSetseed, true},
}};

// Gamma(1 + t) on [0, 1] is 1 + t q(t) with the polynomial q of Abramowitz
// and Stegun 6.1.36; q(t) itself is (Gamma(1 + t) - 1) / t without
// cancellation for small t.
double gammaPolynomialTail(double t) {
  static constexpr double b[] = {-0.577191652, 0.988205891, -0.897056937, 0.918206857,
                                 -0.756704078, 0.482199394, -0.193527818, 0.035868343};
  double q = 0;
  // Horner's scheme from the highest power down. The coefficients add up to 0, so Gamma comes out
  // as 1 at both t = 0 and t = 1, and the steps of vkCalcGamma meet without a jump.
  for (int k = 7; k >= 0; --k) q = q * t + b[k];
  return q;
}

double gammaPolynomial(double t) { return 1 + t * gammaPolynomialTail(t); }

// Gamma(a, x) for 0 <= a < 1 and 0 < x < 1: [Gamma(1+a) - x^a] / a less
// x^a times the alternating series of the lower function beyond its first
// term, with the calculator's own Gamma.
double ingammaSmall(double a, double x) {
  const double lx = std::log(x);
  // Both quotients have their 1 taken off, which keeps digits for small a. At a = 0 the second
  // becomes its limit log(x): for x = 0.5 the head is -0.5772 + 0.6931 = 0.1160, and the sum of
  // about -0.4438 brings the result to 0.5598.
  const double head = gammaPolynomialTail(a) - (a > 0 ? std::expm1(a * lx) / a : lx);
  double sum = 0, term = 1;
  for (int n = 1; n < 200; ++n) {
    term *= -x / n;
    const double add = term / (a + n);
    sum += add;
    if (std::fabs(add) <= 1e-17 * std::fabs(sum)) break;
  }
  return head - std::exp(a * lx) * sum;
}

// Gamma(a, x) = Gamma(a) - gamma(a, x) with the calculator's own Gamma and
// the positive series of the lower function, for x < a + 1 and a >= 1.
double ingammaSeries(double a, double x, int& status) {
  double term = 1 / a, sum = term;
  for (int n = 1; n < 1000; ++n) {
    term *= x / (a + n);
    sum += term;
    if (term <= 1e-17 * sum) break;
  }
  // When Gamma(a) overflows, the status is set here and vkCalcIngamma returns 0 in place of this
  // difference.
  const double gamma = vkCalcGamma(a, status);
  return gamma - std::exp(a * std::log(x) - x) * sum;
}

// Legendre's continued fraction 1/(x+ (1-a)/(1+ 1/(x+ (2-a)/(1+ 2/(x+ ...)))))
// by the forward recurrence; partial numerators 1, 1-a, 1, 2-a, 2, 3-a, ...
// status 1002 after 100 terms or at a zero denominator.
double ingammaFraction(double a, double x, int& status) {
  double aPrev = 1, aCur = 0, bPrev = 0, bCur = 1;  // A(-1), A(0), B(-1), B(0)
  double f = 0;
  for (int i = 1; i <= 100; ++i) {
    // Odd steps take the whole numerators and even steps those with a: i = 4 gives 2 - a, i = 5
    // gives 2.
    const double num = i == 1 ? 1 : (i % 2 == 1 ? (i - 1) / 2 : i / 2 - a);
    const double den = i % 2 == 1 ? x : 1;
    const double aNew = den * aCur + num * aPrev;
    const double bNew = den * bCur + num * bPrev;
    aPrev = aCur, aCur = aNew, bPrev = bCur, bCur = bNew;
    // Must come before the rescaling, which divides by this value.
    if (bCur == 0) {
      status = kCalcNoValue;
      return 0;
    }
    // Rescaled by the newest denominator so that the terms stay finite.
    aPrev /= bCur, aCur /= bCur, bPrev /= bCur, bCur = 1;
    const double next = aCur;
    const double change = next == 0 ? std::fabs(next - f) : std::fabs((next - f) / next);
    f = next;
    // For a = 1 the second numerator is 0, so the value stays at 1/x and the loop ends at i = 2
    // with exactly the expected exp(-x), up to rounding.
    if (i > 1 && change < 1e-8) return std::exp(a * std::log(x) - x) * f;
  }
  status = kCalcNoValue;
  return 0;
}

}  // namespace

// The table has static storage, so the span and pointers to its rows stay valid for the whole run.
std::span<const VkCalcBuiltinDef> vkCalcBuiltins() { return kBuiltins; }

double vkCalcCall(const VkCalcBuiltinDef& def, std::span<const double> args, int& status) {
  status = 0;
  const int n = static_cast<int>(args.size());
  // At least one argument is required even for a variable count, because max and min dereference
  // the element they find.
  if (def.arity >= 0 ? n != def.arity : n < 1) {
    status = kCalcArgCount;
    return 0;
  }
  const double v = def.routine(args, status);
  // Only a routine that reported nothing is tested, so that its own error code is not replaced.
  if (status == 0 && !std::isfinite(v)) status = kCalcNoValue;
  return status == 0 ? v : 0;
}

double vkCalcPower(double x, double y, int& status) {
  status = 0;
  double v;
  // Zero to the power zero is defined as 1; zero to a negative power becomes infinite and ends as
  // kCalcNoValue.
  if (x == 0 && y == 0) {
    v = 1;
  } else if (x < 0) {
    if (y != std::trunc(y)) {
      status = kCalcArgValue;
      return 0;
    }
    v = std::pow(-x, y);
    // The remainder is -1 for negative odd exponents, hence the test against 0: (-2)^-3 is -(2^-3)
    // = -0.125.
    if (std::fmod(y, 2) != 0) v = -v;
  } else {
    v = std::pow(x, y);
  }
  if (!std::isfinite(v)) status = kCalcNoValue;
  return status == 0 ? v : 0;
}

double vkCalcGamma(double x, int& status) {
  status = 0;
  if (std::isnan(x) || x < 0) {
    status = kCalcArgValue;
    return 0;
  }
  // Gamma(x) = Gamma(x + 1) / x below 1, (x - 1) Gamma(x - 1) above 2:
  // factors gathered iteratively; the product overflows long before x has
  // been stepped far when x is large.
  double factor = 1;
  bool divide = false;
  if (x < 1) {
    divide = true;
    factor = x;
    x += 1;
  }
  // 4.5 steps down to 1.5 and gathers 3.5 * 2.5 * 1.5 = 13.125, which times Gamma(1.5) = 0.8862
  // gives about 11.63.
  while (x > 2 && std::isfinite(factor)) {
    x -= 1;
    factor *= x;
  }
  const double g = divide ? gammaPolynomial(x - 1) / factor : gammaPolynomial(x - 1) * factor;
  // Catches x = 0, where the division is by 0, and a factor that overflowed. In the latter case
  // the polynomial was used outside its range, but the product is infinite or NaN anyway.
  if (!std::isfinite(g)) {
    status = kCalcNoValue;
    return 0;
  }
  return g;
}

double vkCalcIngamma(double a, double x, int& status) {
  status = 0;
  if (std::isnan(a) || a < 0 || std::isnan(x)) {
    status = kCalcArgValue;
    return 0;
  }
  // Tested before the sign, so a tiny negative x counts as 0; it also keeps log(0) out of the
  // branches below.
  if (std::fabs(x) < 1e-100) return vkCalcGamma(a, status);
  if (x < 0) {
    status = kCalcArgValue;
    return 0;
  }
  // The continued fraction wherever its 100 terms reach the function's
  // value: from x = 0.6 on, and there, once a is above 1.5, from x = a + 1
  // on (below a + 1 it meets a zero denominator at x = a - 1 and settles on
  // values that are wrong by orders of magnitude for large a). Elsewhere
  // Gamma(a) less the lower function.
  double v;
  // For example a = 3, x = 5 takes the fraction, a = 3, x = 2 the series, and a = 0.5, x = 0.3 the
  // small-argument form.
  if (x >= 0.6 && (a <= 1.5 || x >= a + 1)) {
    v = ingammaFraction(a, x, status);
  } else if (a < 1) {
    v = ingammaSmall(a, x);
  } else {
    v = ingammaSeries(a, x, status);
  }
  if (status == 0 && !std::isfinite(v)) status = kCalcNoValue;
  return status == 0 ? v : 0;
}

double vkCalcStdNormDist(double x) {
  if (x == 0) return 0.5;
  const double t = 1 / (1 + 0.2316419 * std::fabs(x));
  const double z = stdNormDens(x);
  // q is the upper tail beyond |x|, and symmetry gives the other side: for x = 1 it is about
  // 0.1587, so 1 gives 0.8413 and -1 gives 0.1587.
  const double q =
      z * t * (0.31938153 + t * (-0.356563782 + t * (1.781477937 + t * (-1.821255978 + t * 1.330274429))));
  return x < 0 ? q : 1 - q;
}

double vkCalcStdNormInv(double prob, int& status) {
  status = 0;
  // Written as a negation so that NaN is refused too.
  if (!(prob > 0 && prob < 1)) {
    status = kCalcArgValue;
    return 0;
  }
  if (prob == 0.5) return 0;
  // The approximation works on the smaller tail and the sign is put back at the end: 0.975 gives p
  // = 0.025, t = 2.716 and u = 1.960. It is not the exact inverse of vkCalcStdNormDist, so a round
  // trip returns only nearly the same probability.
  const double p = prob < 0.5 ? prob : 1 - prob;
  const double t = std::sqrt(-2 * std::log(p));
  const double u =
      t - (2.515517 + t * (0.802853 + t * 0.010328)) / (1 + t * (1.432788 + t * (0.189269 + t * 0.001308)));
  return prob < 0.5 ? -u : u;
}

VkCalcGenerator& vkCalcGeneratorState() {
  static VkCalcGenerator g;
  return g;
}

void vkCalcSeed(int seed) {
  // Seed 0 takes the clock, so its sequence cannot be repeated at will; other seeds always give
  // the same three words, drawn in the order a, b, c.
  const std::uint32_t s = seed != 0 ? static_cast<std::uint32_t>(seed) : static_cast<std::uint32_t>(osNowSeconds());
  std::mt19937 gen(s);
  VkCalcGenerator& g = vkCalcGeneratorState();
  g.a = static_cast<std::uint32_t>(gen());
  g.b = static_cast<std::uint32_t>(gen());
  g.c = static_cast<std::uint32_t>(gen());
}

double vkCalcDraw() {
  VkCalcGenerator& g = vkCalcGeneratorState();
  constexpr std::uint64_t kLow = 1u << 30;
  g.c = 129u * g.c + 907633385u;
  std::uint64_t low = (g.a & (kLow - 1)) + (g.b & (kLow - 1));
  std::uint64_t high = (g.a >> 30) + (g.b >> 30);
  // A carry out of the low 30 bits adds g.b a second time, in both halves.
  if (low >= kLow) {
    low += g.b & (kLow - 1);
    high += g.b >> 30;
  }
  // Four units of the high part are 2^32; taking them off and adding 99 lowers the total by 2^32 -
  // 99. The carry below can bring the high part back to 4, hence the second fold.
  if (high >= 4) {
    high -= 4;
    low += 99;
  }
  if (low >= kLow) {
    low -= kLow;
    high += 1;
  }
  if (high >= 4) {
    high -= 4;
    low += 99;
  }
  const auto b = static_cast<std::uint32_t>(high * kLow + low);
  // The pair moves on by one, so the old g.b must be saved before it is overwritten.
  g.a = g.b;
  g.b = b;
  // Scaling 32 bits by 2^-32 gives a value from 0 up to but never reaching 1, which fIrnd depends
  // on.
  return static_cast<double>(g.b ^ g.c) * (1.0 / 4294967296.0);
}

// A fixed seed other than 0, so that tests see the same draws on each run.
void resetCalcFunctionsForTest() { vkCalcSeed(1); }

}  // namespace wr
