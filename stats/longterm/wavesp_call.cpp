// stats/longterm/wavesp_call.cpp: the environment's call of the parametric
// spectrum routine, in a unit of its own (its code names and those of the
// wave-statistics module share names).
#include "stats/longterm/wavesp_call.h"

#include "waves/wavesp.h"

namespace wr {

void ltWavesp(int code, std::span<const float> w, std::span<float> s, float& hs, float& period,
              float& alpha, float& peakFrequency, float gamma, float sigmaA, float sigmaB,
              float gravity, int& ierr) {
  WAVESP(code, static_cast<int>(w.size()), w, s, hs, period, alpha, peakFrequency, 0.0f, gamma,
         sigmaA, sigmaB, gravity, ierr);
}

}  // namespace wr
