// tests/waves/objects/evaluators.cpp: see evaluators.h.
#include "evaluators.h"

#include <gtest/gtest.h>

#include "waves/wavesp.h"

namespace wr::test {

// Sizes the result to w and passes period on by reference, so WAVESP's change reaches the caller.
// A nonzero flag fails the test, but the ordinates are still returned.
std::vector<float> wavespOrdinates(int code, const std::vector<float>& w, float hs, float& period,
                                   float alpha, float wp, float gam, float sa, float sb) {
  std::vector<float> s(w.size());
  int ierr = 0;
  WAVESP(code, static_cast<int>(w.size()), w, s, hs, period, alpha, wp, 0.0f, gam, sa, sb, 9.81f,
         ierr);
  EXPECT_EQ(ierr, 0);
  return s;
}

void resetEvaluatorsForTest() { resetWavespForTest(); }

}  // namespace wr::test
