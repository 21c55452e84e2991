// waves/ochi_gamma.h: the Ochi-Hubble two-peak spectrum and the General
// Gamma spectrum on a list of frequencies.
//
// Both are formed in double precision and stored as 32-bit ordinates; a
// frequency <= 0 gives the ordinate 0.
//
// OCHSPC: component j (1 swell, 2 wind sea) with significant wave height
// Hsj, peak period Tpj and shape lambda_j is
//   Sj(w) = Hsj^2/(4 Gamma(lambda_j) wj) cj^lambda_j x^-(4 lambda_j + 1) exp(-cj x^-4),
// x = w/wj, wj = 2 pi/Tpj, cj = (4 lambda_j + 1)/4. The ordinates are
// S1 + S2; hs and tz receive 4 sqrt(m0) and 2 pi sqrt(m0/m2) of the sum,
// its moments found trapezoidally over the given frequencies (tz 0 when m2
// is 0). A component with lambda <= 0 or Tp <= 0 has no spectrum and
// contributes nothing.
//
// GGASPC: the General Gamma spectrum of waves/gammom.h; parameters that
// generalGammaValid refuses give zero ordinates.
//
// State: none. Units: none. Statuses: none.
#pragma once

#include <span>

namespace wr {

void OCHSPC(int n, std::span<const float> w, float hs1, float tp1, float lambda1, float hs2,
            float tp2, float lambda2, float& hs, float& tz, std::span<float> s);

void GGASPC(int n, std::span<const float> w, float hs, float tz, float l, float nexp,
            std::span<float> s);

}  // namespace wr
