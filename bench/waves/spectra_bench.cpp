// bench/waves/spectra_bench.cpp: a family of 100 Jonswap spectra on the
// 1001-point grid (WAVESP), and the moments of each member (SPMOMS), in
// nanoseconds per ordinate; and a scatter diagram of 625 Jonswap sea
// states with their moments, the work bench/waves/vs_numpy.py does with
// numpy beside it. See NOTES.md for what bounds them.
#include <benchmark/benchmark.h>

#include <vector>

#include "waves/grids.h"
#include "waves/wavesp.h"

namespace {

constexpr int kGrid = 1001;
constexpr int kMembers = 100;

std::vector<float> frequencyGrid() {
  std::vector<float> w(kGrid);
  wr::EQGRID(3.0f, 0.1f, w, kGrid);
  return w;
}

// Seconds per ordinate, shown with its SI prefix (15n: 15 ns).
void perOrdinate(benchmark::State& state) {
  state.counters["per_ordinate"] = benchmark::Counter(
      double(kGrid) * kMembers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Members Tz = 4 .. 14 s, one peak shape (the integrals are cached).
void BM_JonswapFamily(benchmark::State& state) {
  const std::vector<float> w = frequencyGrid();
  std::vector<float> s(kGrid);
  for (auto _ : state) {
    for (int k = 0; k < kMembers; ++k) {
      float hs = 3.0f, tz = 4.0f + 0.1f * float(k), alpha = 0, wp = 0;
      int ierr = 0;
      wr::WAVESP(2, kGrid, w, s, hs, tz, alpha, wp, 0.0f, 3.3f, 0.07f, 0.09f, 9.81f, ierr);
      benchmark::DoNotOptimize(s.data());
    }
  }
  perOrdinate(state);
}
BENCHMARK(BM_JonswapFamily);

void BM_FamilyMoments(benchmark::State& state) {
  const std::vector<float> w = frequencyGrid();
  std::vector<std::vector<float>> family(kMembers, std::vector<float>(kGrid));
  for (int k = 0; k < kMembers; ++k) {
    float hs = 3.0f, tz = 4.0f + 0.1f * float(k), alpha = 0, wp = 0;
    int ierr = 0;
    wr::WAVESP(2, kGrid, w, family[std::size_t(k)], hs, tz, alpha, wp, 0.0f, 3.3f, 0.07f, 0.09f, 9.81f, ierr);
  }
  for (auto _ : state) {
    for (const std::vector<float>& s : family) {
      float m0, m1, m2, m4, hs, tz, eps;
      wr::SPMOMS(kGrid, w, w, s, m0, m1, m2, m4, hs, tz, eps);
      benchmark::DoNotOptimize(m0 + m1 + m2 + m4 + hs + tz + eps);
    }
  }
  perOrdinate(state);
}
BENCHMARK(BM_FamilyMoments);

// The scatter diagram: Hs 0.5 + 0.6 i, Tz 3.5 + 0.5 j (i, j < 25), code 2
// with gamma 3.3, sigma 0.07 and 0.09, on the grid 0.1 to 3 rad/s; each sea
// state's ordinates and its moments m0, m1, m2, m4. "m0_sum" (the sum of
// m0 over the sea states) lets the numpy side check that it did the same.
void BM_ScatterWithMoments(benchmark::State& state) {
  constexpr int kClasses = 25;
  const std::vector<float> w = frequencyGrid();
  std::vector<float> s(kGrid);
  double m0Sum = 0;
  for (auto _ : state) {
    m0Sum = 0;
    for (int i = 0; i < kClasses; ++i)
      for (int j = 0; j < kClasses; ++j) {
        float hs = 0.5f + 0.6f * float(i), tz = 3.5f + 0.5f * float(j), alpha = 0, wp = 0;
        int ierr = 0;
        wr::WAVESP(2, kGrid, w, s, hs, tz, alpha, wp, 0.0f, 3.3f, 0.07f, 0.09f, 9.81f, ierr);
        float m0, m1, m2, m4, h, t, eps;
        wr::SPMOMS(kGrid, w, w, s, m0, m1, m2, m4, h, t, eps);
        m0Sum += m0;
        benchmark::DoNotOptimize(m1 + m2 + m4);
      }
  }
  state.counters["m0_sum"] = m0Sum;
  state.counters["sea_states"] = kClasses * kClasses;
}
BENCHMARK(BM_ScatterWithMoments)->Unit(benchmark::kMillisecond);

}  // namespace
