// stats/longterm/wavesp_call.h: WAVESP as the long-term environment calls it
// (wind speed 0), with its codes.
#pragma once

#include <span>

namespace wr {

inline constexpr int kLtPmTz = 1;
inline constexpr int kLtJonswapTz = 2;
inline constexpr int kLtTorsethaugen = 3;
inline constexpr int kLtIsscT1 = 4;
inline constexpr int kLtTorsethaugenSimple = 5;
inline constexpr int kLtJonswapTp = 22;

void ltWavesp(int code, std::span<const float> w, std::span<float> s, float& hs, float& period,
              float& alpha, float& peakFrequency, float gamma, float sigmaA, float sigmaB,
              float gravity, int& ierr);

}  // namespace wr
