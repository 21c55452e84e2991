// bench/stats/response_bench.cpp: response spectra with spreading over 36
// transfer-function directions x 1001 frequencies x 100 wave spectra.
//
// Three loops over the same data, each reported in nanoseconds per
// frequency point (direction x frequency x spectrum):
// - PerDirection: every spectrum through every direction (|H|^2 carried onto
//   the grid, frequencies of encounter, moments), as a response spectrum is
//   defined;
// - DirectionSum: the directions folded once (DirectionSum::add) and every
//   spectrum applied to the sum, as the response spectra are computed;
// - StreamBound: the memory-bandwidth bound of the per-direction loop, one
//   multiply-add over the squared amplitudes of every direction and the
//   spectrum, nothing else.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "stats/response/rspcore.h"
#include "waves/grids.h"

namespace {

constexpr int kDirections = 36, kFrequencies = 1001, kSpectra = 100, kTf = 200;

struct Data {
  std::vector<float> grid, wtf, weights, betas;
  std::vector<std::vector<float>> amp, h2, spectra;
  Data() {
    grid.resize(kFrequencies);
    wtf.resize(kTf);
    for (int k = 0; k < kFrequencies; ++k) grid[static_cast<std::size_t>(k)] = 0.05f + 0.00495f * static_cast<float>(k);
    for (int i = 0; i < kTf; ++i) wtf[static_cast<std::size_t>(i)] = 0.05f + 0.025f * static_cast<float>(i);
    const std::vector<float> ones(kFrequencies, 1.0f);
    for (int j = 0; j < kDirections; ++j) {
      const float beta = 6.2831855f * static_cast<float>(j) / kDirections;
      betas.push_back(beta);
      weights.push_back(std::pow(std::cos(0.5f * beta), 2.0f) / 18.0f);
      std::vector<float> a(kTf), h(kFrequencies);
      for (int i = 0; i < kTf; ++i)
        a[static_cast<std::size_t>(i)] = 1.0f / (1.0f + std::pow(wtf[static_cast<std::size_t>(i)] - 0.6f - 0.01f * static_cast<float>(j), 2.0f));
      wr::RSPORD(kTf, wtf, a, kFrequencies, grid, ones, h);
      amp.push_back(a);
      h2.push_back(h);
    }
    for (int s = 0; s < kSpectra; ++s) {
      std::vector<float> y(kFrequencies);
      const double wp = 0.3 + 0.01 * s;
      for (int k = 0; k < kFrequencies; ++k) {
        const double w = grid[static_cast<std::size_t>(k)], r = std::pow(wp / w, 4);
        y[static_cast<std::size_t>(k)] = static_cast<float>(5.0 / 16.0 * 9.0 / w * r * std::exp(-1.25 * r));
      }
      spectra.push_back(y);
    }
  }
};

const Data& data() {
  static const Data d;
  return d;
}

// Seconds per frequency point (shown with its SI prefix, n for nanoseconds).
void perPoint(benchmark::State& state) {
  state.counters["per_point"] = benchmark::Counter(
      static_cast<double>(kDirections) * kFrequencies * kSpectra,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PerDirection(benchmark::State& state) {
  const Data& d = data();
  std::vector<float> work(kFrequencies), r(kFrequencies), acc(kFrequencies);
  for (auto _ : state) {
    for (int s = 0; s < kSpectra; ++s) {
      double m0 = 0;
      std::fill(acc.begin(), acc.end(), 0.0f);
      for (int j = 0; j < kDirections; ++j) {
        wr::ResponseMoments m;
        wr::directionResponse(kTf, d.wtf, d.amp[static_cast<std::size_t>(j)], kFrequencies, d.grid,
                              d.spectra[static_cast<std::size_t>(s)], 0.3f,
                              d.betas[static_cast<std::size_t>(j)], work, r, m);
        const float w = d.weights[static_cast<std::size_t>(j)];
        for (int k = 0; k < kFrequencies; ++k) acc[static_cast<std::size_t>(k)] += w * r[static_cast<std::size_t>(k)];
        m0 += w * m.m0;
      }
      benchmark::DoNotOptimize(m0);
      benchmark::DoNotOptimize(acc.data());
    }
  }
  perPoint(state);
}
BENCHMARK(BM_PerDirection)->Unit(benchmark::kMillisecond);

void BM_DirectionSum(benchmark::State& state) {
  const Data& d = data();
  wr::DirectionSum sum;
  std::vector<float> r(kFrequencies);
  for (auto _ : state) {
    sum.reset(kFrequencies, d.grid);
    for (int j = 0; j < kDirections; ++j)
      sum.add(d.weights[static_cast<std::size_t>(j)], d.h2[static_cast<std::size_t>(j)], 0.3f,
              d.betas[static_cast<std::size_t>(j)]);
    for (int s = 0; s < kSpectra; ++s) {
      wr::ResponseMoments m;
      sum.apply(d.spectra[static_cast<std::size_t>(s)], r, m);
      benchmark::DoNotOptimize(m);
      benchmark::DoNotOptimize(r.data());
    }
  }
  perPoint(state);
}
BENCHMARK(BM_DirectionSum)->Unit(benchmark::kMillisecond);

void BM_StreamBound(benchmark::State& state) {
  const Data& d = data();
  for (auto _ : state) {
    for (int s = 0; s < kSpectra; ++s) {
      const float* sp = d.spectra[static_cast<std::size_t>(s)].data();
      double m0 = 0;
      for (int j = 0; j < kDirections; ++j) {
        const float* hp = d.h2[static_cast<std::size_t>(j)].data();
        float part = 0;
        for (int k = 0; k < kFrequencies; ++k) part += sp[k] * hp[k];
        m0 += part;
      }
      benchmark::DoNotOptimize(m0);
    }
  }
  perPoint(state);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSpectra * kDirections *
                          kFrequencies * 2 * static_cast<std::int64_t>(sizeof(float)));
}
BENCHMARK(BM_StreamBound)->Unit(benchmark::kMillisecond);

}  // namespace
