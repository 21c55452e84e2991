// bench/graphics_kernel/kernel_bench.cpp: the kernel's picture code per
// primitive: clipped lines, software hatch and pattern fills of polygons
// with many vertices, and stroke text, into a driver that only counts.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/support/counting_device.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"

namespace {

using wr::bench::countedWords;

// A picture open on the counting device, window 0..1; the device has a
// colour table and takes pixel runs.
void openPicture(int capabilities = 1 | 0x02) {
  wr::resetGraphicsKernelForTest();
  wr::bench::registerCountingDriver({capabilities, 0.001f});
  (void)wr::NITDEV(wr::bench::kCountingDevice);
  const std::array<float, 4> w{0, 1, 0, 1};
  wr::WINDW(w);
  (void)wr::BGNPIC(1);
  countedWords = 0;
}

void BM_ClippedLines(benchmark::State& state) {
  openPicture();
  wr::CLICTL(1);
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> u(-0.5f, 1.5f);
  std::vector<float> pts(8192);
  for (float& p : pts) p = u(gen);
  std::size_t i = 0;
  for (auto _ : state) {
    wr::LINE(pts[i], pts[i + 1], 1);
    i = (i + 2) % pts.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["words"] = benchmark::Counter(static_cast<double>(countedWords), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClippedLines);

// A circle of n points across the window.
std::pair<std::vector<float>, std::vector<float>> circle(int n) {
  std::vector<float> x, y;
  for (int k = 0; k < n; ++k) {
    const float r = 0.45f;
    const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
    x.push_back(0.5f + r * std::cos(a));
    y.push_back(0.5f + r * std::sin(a));
  }
  return {x, y};
}

void BM_HatchFill(benchmark::State& state) {
  openPicture();
  const auto [x, y] = circle(static_cast<int>(state.range(0)));
  for (auto _ : state) wr::POLY(x, y, static_cast<int>(x.size()), 3);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HatchFill)->Arg(16)->Arg(256)->Arg(4096);

void BM_PatternFill(benchmark::State& state) {
  openPicture(1 | 0x02 | 0x20);  // the device also fills by patterns
  const auto [x, y] = circle(static_cast<int>(state.range(0)));
  for (auto _ : state) wr::POLY(x, y, static_cast<int>(x.size()), 5);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PatternFill)->Arg(16)->Arg(256);

void BM_StrokeText(benchmark::State& state) {
  openPicture();
  wr::CSIZES(0.01f, 0.02f);
  const std::string text = "Significant wave height 4.5 m, zero up-crossing period 8.2 s*NDirection 180 deg";
  for (auto _ : state) {
    wr::LINE(0.05f, 0.5f, 0);
    wr::CHARC(text);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_StrokeText);

}  // namespace
