// stats/longterm/shortterm.h: short-term distributions of one sea state for
// the long-term response routines: the kind and unit scale of a response
// variable, the first level grid of a direction, the parameters of a sea
// state's distribution, its exceedance probability, and the check (with
// rescaling) of the grid's highest level.
//
// ISWSTD 1: Rayleigh amplitudes, Q(x) = exp(-(x/s)^2), PARSTD = (s, period).
// ISWSTD 2: slamming, Q(x) = exp(-(x - PSTAR)/PSCALE) above PSTAR,
//           PARSTD = (PSCALE, PSTAR, mean period between slams).
// Responses are non-dimensional: a significant response times F = L/M is
// stored in LTWRK1 (LTSTAB); levels and scales are turned back by M.
//
// State: none (LTSTAB is read). Units: none. Messages of severity 2 (5 for
// CHCKPR's input errors); statuses and negative results as each says.
#pragma once

#include <span>
#include <string_view>

namespace wr {

// Kind 1 .. 9 and factor F of a response variable of the transfer-function
// type; a type not in the table is a general response: kind 3, F = L.
void RSPKND(std::string_view name, std::string_view type, float rho, float g, float L, int& kind,
            float& factor);
// The unit scale M of a kind (0 slamming: 10000 g).
float ltUnitScale(int kind, float rho, float g, float L);

// First level grid of direction d (0-based) from the largest response of
// its sea states: status 0, -1 for an unknown ISWSTD (levels 0).
void INIRSP(int slamming, int speedReduction, int d, int iswstd, int nrsp, float g, float hmax,
            float L, float f, float u, std::span<const float> pressures, std::span<float> rsplev,
            int& status);
// Parameters of sea state c (0-based) of direction d and its mean period
// (0 when the sea state is to be skipped).
void STDPAR(int slamming, int speedReduction, int d, int c, int iswstd, float g, float u, float hs,
            float L, std::span<const float> pressures, std::span<const float> scales,
            float& meanPeriod, std::span<float> parstd);
// Exceedance probability at x, or a negative code: -1 x negative, -2 the
// Rayleigh parameter not positive, -3 PSCALE not positive, -4 PSTAR
// negative, -5 another ISWSTD.
float CDFSTD(float x, std::span<const float> parstd, int iswstd);
// Accepts the grid when QLONG at its highest level lies in [plow, phigh];
// otherwise gives the factor f that moves the highest level to the target
// and sets redo. Status 0, -1 no usable pair, -2 another ISWLTD.
void CHCKPR(std::span<const float> rsplev, std::span<const double> qlong, int nrsp, float xlimit,
            int iswltd, float plow, float phigh, float& f, bool& redo, int& status);

}  // namespace wr
