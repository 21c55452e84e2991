// bench/graphics_plot/surface3d_bench.cpp: a 60 x 60 height matrix drawn as
// a surface with its hidden lines removed, and as contour lines with their
// labels, into a driver that only counts.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "bench/graphics_plot/plot_picture.h"
#include "bench/support/counting_device.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/plot3d.h"

namespace {

constexpr int kN = 60;

// Two hills and a ridge: lines hidden behind each other in every view.
std::vector<float> landscape() {
  std::vector<float> z(kN * kN);
  for (int j = 0; j < kN; ++j) {
    for (int i = 0; i < kN; ++i) {
      const float x = static_cast<float>(i) / (kN - 1), y = static_cast<float>(j) / (kN - 1);
      z[static_cast<std::size_t>(j * kN + i)] = std::exp(-20 * ((x - 0.3f) * (x - 0.3f) + (y - 0.6f) * (y - 0.6f))) +
                                                0.6f * std::exp(-30 * ((x - 0.7f) * (x - 0.7f) + (y - 0.3f) * (y - 0.3f))) +
                                                0.3f * std::exp(-50 * (y - 0.8f) * (y - 0.8f));
    }
  }
  return z;
}

void BM_SurfaceWithHiddenLines(benchmark::State& state) {
  wr::bench::openPlotPicture();
  const std::vector<float> z = landscape();
  std::vector<int> nodes((kN * kN + 15) / 16);
  (void)wr::VUAND(30, 35, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(wr::PLOMA3(z, kN, kN, 0, 1, 0, 1, nodes, static_cast<int>(nodes.size())));
  }
  state.SetItemsProcessed(state.iterations() * kN * kN);
  state.counters["words"] = benchmark::Counter(static_cast<double>(wr::bench::countedWords) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SurfaceWithHiddenLines)->Unit(benchmark::kMillisecond);

void BM_ContoursWithLabels(benchmark::State& state) {
  wr::bench::openPlotPicture();
  const std::vector<float> z = landscape();
  std::vector<int> work(20000);
  for (auto _ : state) benchmark::DoNotOptimize(wr::PLOCON(z, kN, kN, 0.05f, 1.0f, 0.05f, 1, work, 20000));
  state.SetItemsProcessed(state.iterations() * kN * kN);
}
BENCHMARK(BM_ContoursWithLabels)->Unit(benchmark::kMillisecond);

}  // namespace
