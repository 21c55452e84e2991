// waves/gammom.h: the General Gamma spectrum A w^-L exp(-B w^-N) and the
// closed-form response moments against it.
//
// The spectrum of significant wave height Hs and zero-crossing period Tz
// has m0 = Hs^2/16 and the zero-crossing period Tz exactly (over
// 0 < w < infinity); L = 5 with N = 4 is the Pierson Moskowitz shape. It
// needs L > 3, N > 0 and Tz > 0 (generalGammaValid).
//
// GAMMOM integrates a response given at transfer-function frequencies
// against the spectrum exactly, piece by piece, with the complementary
// incomplete gamma function: the response Y(w) is the straight line from
// (0, 0) to (w1, y1), the straight lines between the given points, and
// beyond the last point the tail yn (wn/w)^N. Any number of frequencies is
// accepted. All work is in double precision.
//
// State: none (the gamma routines' own constants). Units: 6, through the
// gamma routines' recoverable error records. Statuses: GAMMOM 0 done, 1
// the spectrum's parameters are refused (moments 0).
#pragma once

#include <span>

namespace wr {

// L > 3, N > 0 and Tz > 0 (false for NaN).
bool generalGammaValid(float tz, float l, float n);

// Coefficients of the spectrum A1 w^-L exp(-B w^-N) of unit Hs (A1 formed
// through logarithms); parameters that generalGammaValid refuses give
// A1 = B = 0.
void GAMPAR(double tz, double l, double n, double& a1, double& b);

// n frequencies w(1..n) ascending (rad/s) with response values y(1..n)
// (squared amplitudes, or products for co-spectra); m(0..2) the moments
// m0, m1, m2 of the response spectrum for the spectrum (Hs, Tz, L, N).
// n <= 0 gives zero moments. Frequencies <= 0 add nothing.
void GAMMOM(int n, std::span<const float> w, std::span<const float> y, float hs, float tz,
            float l, float nexp, std::span<float> m, int& status);

}  // namespace wr
