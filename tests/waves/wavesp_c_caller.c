/* tests/waves/wavesp_c_caller.c: a C program's call of the exported spectrum
 * routine (Pierson Moskowitz from Hs and Tz at one frequency). */
#include "waves/wavesp_c.h"

int callWavespFromC(float hs, float tz, float w, float* ordinate, float* peakFrequency) {
  const int code = 1;
  const int n = 1;
  float period = tz, alpha = 0.0f;
  const float wind = 0.0f, gamma = 1.0f, sa = 0.07f, sb = 0.09f, g = 9.81f;
  int ierr = 99;
  WAVESP(&code, &n, &w, ordinate, &hs, &period, &alpha, peakFrequency, &wind, &gamma, &sa, &sb, &g,
         &ierr);
  return ierr;
}
