// bench/graphics_plot/plot_bench.cpp: the plotting layer's work that grows
// with its input: curves of many points, hatching of outlines with many
// edges (lines crossing them more often than the crossing buffer holds),
// and pies of many labelled segments, into a driver that only counts.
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
#include "graphics/plot/plot.h"

namespace {

using wr::bench::countedWords;

// A picture open on the counting device, window 0..1, both axes 0 to 1.
void openPicture() {
  wr::bench::openPlotPicture();
  (void)wr::DEFAX(0, 1, 0.2f, 1);
  (void)wr::DEFAX(0, 1, 0.2f, 2);
  countedWords = 0;
}

void BM_Curve(benchmark::State& state) {
  openPicture();
  const int n = static_cast<int>(state.range(0));
  std::vector<float> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    x[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(n);
    y[static_cast<std::size_t>(i)] = 0.5f + 0.4f * std::sin(0.01f * static_cast<float>(i));
  }
  for (auto _ : state) benchmark::DoNotOptimize(wr::PLOTAB(x, y, n, 1));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Curve)->Arg(1000)->Arg(10000);

// A star of k points: every hatch line through its middle crosses about
// 2 k edges.
void BM_HatchStar(benchmark::State& state) {
  openPicture();
  const int k = static_cast<int>(state.range(0));
  std::vector<float> x, y;
  for (int i = 0; i < 2 * k; ++i) {
    const float r = i % 2 == 0 ? 0.45f : 0.05f;
    const float a = 3.1415927f * static_cast<float>(i) / static_cast<float>(k);
    x.push_back(0.5f + r * std::cos(a));
    y.push_back(0.5f + r * std::sin(a));
  }
  const int n = static_cast<int>(x.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(wr::HATPOL(x, y, n, {}, 0, 0.5f, 0.5f, 0.002f, 0.3f, 1));
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["words"] = benchmark::Counter(static_cast<double>(countedWords), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HatchStar)->Arg(10)->Arg(100);

void BM_PieOfThirtySegments(benchmark::State& state) {
  openPicture();
  std::vector<float> values;
  for (int i = 1; i <= 30; ++i) values.push_back(static_cast<float>(i));
  (void)wr::PIEDEF(values, 30);
  for (auto _ : state) {
    for (int s = 1; s <= 30; ++s) benchmark::DoNotOptimize(wr::HACSEG(s, "Segment", 15.0f * static_cast<float>(s)));
  }
  state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_PieOfThirtySegments);

}  // namespace
