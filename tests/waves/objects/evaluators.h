// tests/waves/objects/evaluators.h: the spectral routines called directly,
// kept apart from the fixture (the evaluator's and the wave statistics'
// headers use one constant name each for different things).
#pragma once

#include <vector>

namespace wr::test {

// Ordinates of a WAVESP code at w (gravity 9.81), and the period it writes
// back; the error flag must be 0.
std::vector<float> wavespOrdinates(int code, const std::vector<float>& w, float hs, float& period,
                                   float alpha, float wp, float gam = 0, float sa = 0, float sb = 0);
void resetEvaluatorsForTest();

}  // namespace wr::test
