#!/usr/bin/env python3
"""bench/waves/vs_numpy.py: WAVESP with moments beside numpy doing the same.

The work of BM_ScatterWithMoments (bench/waves/spectra_bench.cpp): 625
Jonswap sea states (Hs 0.5 + 0.6 i, Tz 3.5 + 0.5 j, i, j < 25; gamma 3.3,
sigma 0.07 and 0.09; code 2) on the 1001-point grid 0.1 to 3 rad/s, each
with its moments m0, m1, m2 and m4 by trapezoids. numpy computes every sea
state at once on a 625 x 1001 array, the ordinates in 32-bit reals and the
moments in 64-bit ones, with the Jonswap integrals of the same 60-point
Gauss-Legendre rule. The script runs the benchmark program, times numpy
(best of several runs), checks that both sums of m0 agree and prints the
two times and their ratio.

Usage: /usr/bin/python3 bench/waves/vs_numpy.py build/bench/bench_waves
(Debian's python3-numpy, which tools/install-deps.sh installs.)
"""
import json
import subprocess
import sys
import time

import numpy as np

N, CLASSES = 1001, 25
GAMMA, SIGMA_A, SIGMA_B, G = 3.3, 0.07, 0.09, 9.81
F32 = np.float32


def grid():
    # As EQGRID: lower + (i / (n - 1)) * range in 32 bits, the upper end exact.
    i = np.arange(N, dtype=F32)
    w = F32(0.1) + (i / F32(N - 1)) * (F32(3.0) - F32(0.1))
    w[-1] = F32(3.0)
    return w


def integrals():
    t, wt = np.polynomial.legendre.leggauss(60)
    x = 2.3 + 1.7 * t
    sigma = np.where(x < 1.0, SIGMA_A, SIGMA_B)
    e = wt * np.exp(np.exp(-(x - 1.0) ** 2 / (2 * sigma * sigma)) * np.log(GAMMA) - 1.25 / x ** 4)
    return (1.7 * np.sum(e / x ** 5) + 0.0009741821899873715,
            1.7 * np.sum(e / x ** 3) + 0.031199211875597637)


def scatter(w):
    hs = (F32(0.5) + F32(0.6) * np.arange(CLASSES, dtype=F32)).repeat(CLASSES)
    tz = np.tile(F32(3.5) + F32(0.5) * np.arange(CLASSES, dtype=F32), CLASSES)
    i0, i2 = integrals()
    wp = (F32(6.2831855) / tz * F32(np.sqrt(i0 / i2)))[:, None]
    alpha = ((F32(9.869605) * hs / (F32(G) * tz * tz)) ** 2 * F32(i0 / i2 ** 2))[:, None]
    x = w[None, :] / wp
    x2 = x * x
    sigma = np.where(x < 1, F32(-0.5 / SIGMA_A ** 2), F32(-0.5 / SIGMA_B ** 2))
    d = x - F32(1)
    e = np.exp(d * d * sigma)
    e *= F32(np.log(GAMMA))
    e -= F32(1.25) / (x2 * x2)
    np.exp(e, out=e)
    iw = F32(1) / w
    iw2 = iw * iw
    s = (alpha * F32(G * G)) * (iw2 * iw2 * iw)[None, :] * e
    s[x < 0.1] = 0
    # Trapezoids of |w|^k S, k = 0, 1, 2, 4, in 64 bits: the half widths
    # of the two intervals at each point, times its weight |w|^k, as one
    # product with the ordinates.
    w64 = w.astype(np.float64)
    half = 0.5 * np.abs(np.diff(w64))
    trap = np.zeros(N)
    trap[:-1] += half
    trap[1:] += half
    weights = np.stack([trap * np.abs(w64) ** k for k in (0, 1, 2, 4)], axis=1)
    moments = list((s.astype(np.float64) @ weights).T)
    return moments


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = subprocess.run([sys.argv[1], "--benchmark_filter=BM_ScatterWithMoments", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    bench = json.loads(out)["benchmarks"][0]
    wavesp_ms = bench["real_time"]
    w = grid()
    best = float("inf")
    for _ in range(20):
        t0 = time.perf_counter()
        m = scatter(w)
        best = min(best, time.perf_counter() - t0)
    numpy_ms = 1000 * best
    m0_sum = float(m[0].sum())
    if abs(m0_sum - bench["m0_sum"]) > 1e-4 * abs(m0_sum):
        sys.exit("m0 sums differ: WAVESP %.6g, numpy %.6g" % (bench["m0_sum"], m0_sum))
    print("625 sea states x 1001 frequencies with moments: WAVESP %.2f ms, numpy %.2f ms, "
          "WAVESP/numpy %.2f (m0 sum %.6g)" % (wavesp_ms, numpy_ms, wavesp_ms / numpy_ms, m0_sum))


if __name__ == "__main__":
    main()
