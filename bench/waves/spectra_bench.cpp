// bench/waves/spectra_bench.cpp: a family of 100 Jonswap spectra on the
// 1001-point grid (WAVESP), and the moments of each member (SPMOMS), in
// nanoseconds per ordinate. See NOTES.md for what bounds them.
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

}  // namespace
