// stats/longterm/levels.h: response levels of long-term distributions:
// inversion of fitted Weibull distributions (GETRSP), the nearest-point
// linear interpolation of exceedance tables (TBNINT) and the combination of
// all directions without fit (LTDNOF).
//
// State: none. Messages of severity 2.
#pragma once

#include <span>

namespace wr {

inline constexpr float kLtSecondsPerYear = 3.1536e7f;

// Levels of npos positions (dstpar[4 i ..], mean periods t, forms iswltd)
// for nx values v: iswxr 1 natural logarithms of exceedance probabilities,
// 2 return periods in years. levels[10 i + j]; M the unit scale.
void GETRSP(std::span<const float> dstpar, std::span<const float> t, int npos,
            std::span<const float> v, int nx, int iswxr, std::span<const int> iswltd, float M,
            std::span<float> levels);
// yi[j] = the table (xt, yt) of n points read at xi[j], j < m; status 0.
void TBNINT(std::span<const float> xt, std::span<const float> yt, int n, std::span<const float> xi,
            std::span<float> yi, int m, int& status);
// All directions without fit: level tables x[d nr ..], -log10 Q tables
// y[d nr ..], mean periods t, probabilities p of ndir directions; the levels
// at the nlev probability exponents go to out[0 .. nlev-1], those at the nrp
// -log10 return-period probabilities yrp to out[nlev .. nlev+nrp-1]. Mean
// period 0 (out untouched) when nothing contributes.
void LTDNOF(std::span<const float> x, std::span<const float> y, std::span<const float> t,
            std::span<const float> p, int ndir, float xmax, int nr, std::span<const int> exps,
            int nlev, std::span<const float> yrp, int nrp, float& meanPeriod,
            std::span<float> out);

}  // namespace wr
