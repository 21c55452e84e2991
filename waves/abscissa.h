// waves/abscissa.h: the wave number of the dispersion relation, and the
// conversion of a frequency abscissa into period or wave length for the
// displays and prints.
//
// Kinds of abscissa: 2 the period 2 pi/w, 3 the wave length 2 pi/k; any
// other kind the angular frequency w itself. A zero frequency (or wave
// number) converts to 0 rather than to an infinite period (as TPIDIV).
//
// State block: the gravity ABSVAL read from the "GRAVITY" setting on its
// first call and keeps for the run (resetAbscissaForTest). Units: none.
// Statuses: none.
#pragma once

#include <span>

namespace wr {

// The wave number k of w on water of the depth (out), and the Newton steps
// taken (out): 0 in deep water (depth <= 0 or k0 depth >= 20, k = k0 =
// w^2/g); 1000 when there is no solution (w = 0 or g <= 0, k = 0).
// Newton on w^2 = g k tanh(k depth) from k0 stops after a step with
// dk/k <= max(tolerance, 1e-5), or after 200 steps.
void WAVNUM(float w, float& k, float g, float depth, float tolerance, int& steps);

// w converted to the abscissa of the kind on water of the depth.
float ABSVAL(int kind, float w, float depth);

// Kinds 2 and 3: x(1..n) converted with ABSVAL and both arrays reversed, so
// that an ascending frequency list becomes an ascending list of periods or
// wave lengths with its ordinates; other kinds leave both untouched.
void ABSCNV(int kind, float depth, int n, std::span<float> x, std::span<float> y);

// For tests.
void resetAbscissaForTest();

}  // namespace wr
