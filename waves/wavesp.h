// waves/wavesp.h: WAVESP, the ordinates of a parametric wave spectrum at a
// list of angular frequencies, and the routines of its two-peak codes.
//
// A spectrum code (WSCODE) selects the family and which parameters are
// given; WAVESP derives the others and writes them back:
//
//   code  spectrum                         reads                  writes
//    1    Pierson Moskowitz, Hs and Tz      Hs, period (Tz)        peak freq, alpha
//   23    Pierson Moskowitz, Hs and Tp      Hs, period (Tp)        peak freq, alpha
//   11    Pierson Moskowitz, wind speed     wind speed             alpha, peak freq, Hs, period (Tz)
//    4    ISSC, Hs and T1                   Hs, period (T1)        peak freq, alpha
//    2    Jonswap, Hs and Tz                Hs, Tz, gamma, sa, sb  peak freq, alpha
//   12    Jonswap, alpha and peak freq      alpha, wp, gamma, sa, sb  Hs, period (Tz)
//   22    Jonswap, Hs and Tp                Hs, Tp, gamma, sa, sb  peak freq, period (now Tz), alpha
//    3    Torsethaugen two-peak, full       Hs, peak freq          period (Tz)
//    5    Torsethaugen two-peak, simplified Hs, peak freq          period (Tz)
//    6    two-peak on an equidistant grid   Hs, peak freq          period (Tz)
//
// alpha is always the Phillips constant of the form alpha g^2 w^-5 (for
// codes 1, 23 and 4 that of the written spectrum's level). Ordinates are in
// m^2 s, 32-bit, with 2 pi = 6.2831855 and pi^2 = 9.869605; the single-peak
// codes give 0 wherever w/wp < 0.1 (ISSC: w/w1 < 0.1), zero and negative
// frequencies included; the two-peak codes give 0 at zero and negative
// frequencies. Hs = 0 gives zero ordinates (and the period 0 for codes 3, 5
// and 6).
//
// Error flag: 0 done; -1 the code is not in the table, or a parameter the
// code reads has no spectrum (Hs < 0; a period, peak frequency, wind speed,
// gamma, sigma a or sigma b <= 0; alpha < 0; gravity <= 0; NaN counts as
// bad): then nothing but the flag is written.
//
// State block: the Jonswap moment cache (the gamma, sigma a and sigma b of
// the last Jonswap call, the integrals I0 and I2 for them, the 60-point
// Gauss-Legendre rule), kept for the whole run; resetWavespForTest().
// Units: none. Not re-entrant.
//
// waves/wavesp_c.h declares the C-callable entry of the exported routine.
#pragma once

#include <span>

namespace wr {

inline constexpr int kWsPmTz = 1;
inline constexpr int kWsJonswapTz = 2;
inline constexpr int kWsTorsethaugen = 3;
inline constexpr int kWsIssc = 4;
inline constexpr int kWsTorsethaugenSimple = 5;
inline constexpr int kWsTwoPeakGrid = 6;
inline constexpr int kWsPmWind = 11;
inline constexpr int kWsJonswapAlpha = 12;
inline constexpr int kWsJonswapTp = 22;
inline constexpr int kWsPmTp = 23;

// n frequencies (n <= 0: none), ordinates s(1..n) written.
void WAVESP(int code, int n, std::span<const float> w, std::span<float> s, float& hs,
            float& period, float& alpha, float& peakFrequency, float windSpeed, float gamma,
            float sigmaA, float sigmaB, float gravity, int& ierr);

// One peak of a Torsethaugen spectrum: significant wave height, peak
// period, peak enhancement, tail exponent N, exponent M inside the
// exponential, normalising factor G.
struct TorPeak {
  float hs = 0.0f;
  float tp = 0.0f;
  float gamma = 0.0f;
  float n = 0.0f;
  float m = 0.0f;
  float g = 0.0f;
};

// The two peaks (primary, secondary) of the full form from Hs, Tp and
// gravity; ierr = 0.
void TORPAR(float hs, float tp, float gravity, TorPeak& p1, TorPeak& p2, int& ierr);
// The same, simplified form.
void TORPSM(float hs, float tp, float gravity, TorPeak& p1, TorPeak& p2, int& ierr);
// Adds the ordinates of one peak to s(1..n): closed-form level in the
// simplified form, unit level in the full form. Frequencies <= 0, a peak
// period <= 0, and points where the exponential has underflowed add
// nothing. ierr = 0.
void TORPEK(bool simplified, const TorPeak& peak, int n, std::span<const float> w,
            std::span<float> s, int& ierr);
// Scales s(1..n) so that its trapezoidal zeroth moment over w is hs^2/16,
// and writes the zero-crossing period of the ordinates; tp is the peak
// period that normalises the frequencies. ierr = 0.
void SPCNRM(int n, std::span<const float> w, float hs, float tp, std::span<float> s,
            float& period, int& ierr);
// The two-peak spectrum of code 6 at n equidistant frequencies w1 + (k-1) dw.
void TWOPSP(float gravity, int n, float w1, float dw, std::span<float> s, float hs, float tp);

// The Jonswap integrals I0 and I2 (m0 and m2 of the spectrum with
// alpha g^2 = 1 and wp = 1): the 60-point Gauss-Legendre rule on
// 0.6 < x < 4 (x = w/wp), nothing below 0.6 and the tail beyond 4 with the
// peak factor 1; not cached. They are below the whole integrals, the more
// the higher and narrower the peak: I0 by 6e-4 of its value at gamma 3.3
// and 1.4e-3 at gamma 7 with sigma a, b = 0.07, 0.09, but by 6.0e-3 at
// gamma 7 with 0.05, 0.12 (I2 by 9e-4 and 3.9e-3 at gamma 7).
void jonswapIntegrals(double gamma, double sigmaA, double sigmaB, double& i0, double& i2);

// For tests: the cache back to empty; the number of times the integrals
// were computed since.
void resetWavespForTest();
int jonswapIntegralRunsForTest();

}  // namespace wr
