// waves/norden.h: the parametric (Nordenstrom) wave-statistics
// model: period classes as a geometric series between bounds set by the
// smallest and largest mean period, and the class probabilities of the
// period within each K class from a lognormal (switch > 0) or normal
// distribution. Periods are non-dimensional, T' = T sqrt(g/L).
//
// Sizes: nt 2 .. 25 period classes, nk 1 .. 25 K classes (the caller
// checks; the routines do nothing outside them). P(k, i) is p[k + 25 i],
// 0-based, k fastest.
//
// State: none. No messages.
#pragma once

#include <span>

namespace wr {

void NORCLS(int nt, int nk, int sw, int nsig, float L, float cv, float c12, float g, float a,
            float b, std::span<const float> K, float& delta, std::span<float> tp,
            std::span<float> wl);
// Probabilities below tol are set to 0 for the K classes from the second on.
void NORPRB(std::span<const float> tp, float delta, int nt, std::span<const float> K, int nk,
            float a, float b, float cv, float L, int sw, float g, float tol, std::span<float> p);

}  // namespace wr
