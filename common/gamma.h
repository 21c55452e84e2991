// common/gamma.h: the gamma-function family in double precision.
//
// Gamma(x), ln|Gamma(x)|, the complementary incomplete gamma function
// Gamma(a, x) = integral from x to infinity of t^(a-1) e^(-t) dt, and the
// internal routines they rest on (Chebyshev series, Stirling correction,
// continued fractions and series of the incomplete function). The two
// Chebyshev series are in common/gamma_coeffs.inc (tools/gen_gamma_coeffs.py).
//
// Errors are reported through SETERR (common/machcon.h) with the routine
// name at the head of the text, and every one of them ends the program
// (exit code kNumericalErrorExit): the fatal ones and the recoverable ones
// (loss of precision, underflow, a series argument slightly outside
// [-1, 1]) alike. A routine that returns met none of its error conditions.
//
// State: the working constants each routine derives from D1MACH on its
// first call (resetGammaForTest). Units: 6 through SETERR. No status
// arguments.
#pragma once

#include <span>

namespace wr {

double DGAMMA(double x);
// ln |Gamma(x)|.
double DLNGAM(double x);
// ln |Gamma(x)| and the sign of Gamma(x) (+1 or -1).
void DLNGSG(double x, double& dlgam, double& sgngam);
// Complementary incomplete gamma function Gamma(a, x), x >= 0.
double DGAMIC(double a, double x);

// The range [xmin, xmax] of x in which Gamma(x) neither under- nor overflows.
void D9GAML(double& xmin, double& xmax);
// ln Gamma(x) - ((x - 1/2) ln x - x + ln sqrt(2 pi)), x >= 10.
double D9LGMC(double x);
// ln Gamma(a, x) for large x (continued fraction); alx = ln x.
double D9LGIC(double a, double x, double alx);
// ln of Tricomi's incomplete gamma function for 0 < x <= a; algap1 = ln Gamma(a+1).
double D9LGIT(double a, double x, double algap1);
// Tricomi's incomplete gamma function for small x (Taylor series);
// algap1 = ln |Gamma(a+1)|, sgngam its sign.
double D9GMIT(double a, double x, double algap1, double sgngam);
// Gamma(a, x) for a near a negative integer (or 0) and small x; alx = ln x.
double D9GMIC(double a, double x, double alx);

// Sum c(1)/2 + c(2) T1(x) + ... + c(n) T(n-1)(x) of an n-term Chebyshev series.
double DCSEVL(double x, std::span<const double> cs, int n);
// Number of terms of the series os(1..nos) needed for the accuracy eta.
int INITDS(std::span<const double> os, int nos, float eta);

// The two Chebyshev series (42 and 15 coefficients).
std::span<const double> gammaSeries();
std::span<const double> logGammaCorrectionSeries();

// For tests.
void resetGammaForTest();

}  // namespace wr
