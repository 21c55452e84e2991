/* waves/wavesp_c.h: the C-callable entry of the exported spectrum routine
 * WAVESP. Every argument is passed by reference, in this order: code, n,
 * frequencies (n), ordinates (n, written), Hs, period, alpha, peak
 * frequency (in/out as the code says), wind speed, gamma, sigma a, sigma b,
 * gravity, error flag (written). Codes, units and flags: waves/wavesp.h. */
#ifndef WAVEREST_WAVES_WAVESP_C_H
#define WAVEREST_WAVES_WAVESP_C_H

#ifdef __cplusplus
extern "C" {
#endif

void WAVESP(const int* code, const int* n, const float* frequencies, float* ordinates, float* hs,
            float* period, float* alpha, float* peakFrequency, const float* windSpeed,
            const float* gamma, const float* sigmaA, const float* sigmaB, const float* gravity,
            int* ierr);

#ifdef __cplusplus
}
#endif

#endif
