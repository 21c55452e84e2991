// bench/graphics_kernel/kernel_bench.cpp: the kernel's picture code per
// primitive: clipped lines, software hatch and pattern fills of polygons
// with many vertices, and stroke text, into a driver that only counts.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "graphics/kernel/driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"

namespace {

long gWords = 0;

void countWords(const wr::GraphicsDriver&, wr::DrvBuf& b, wr::DevCtl&) {
  gWords += b.count();
  b.status = 0;
}

void answer(const wr::GraphicsDriver&, wr::DrvBuf& b, wr::DevCtl& c) {
  if (c.function() == 0) c.p(6) = 1 | 0x02;  // colour table, pixel runs
  if (c.function() == 1) {
    for (int k = 1; k <= c.p(3); ++k) b.setAnswerReal(k, 0.001f);
  }
}

constexpr wr::GraphicsDriver kCounter{"COUNT", 58, nullptr, countWords, nullptr, answer};

// A picture open on the counting device, window 0..1.
void openPicture(const wr::GraphicsDriver& driver = kCounter) {
  wr::resetGraphicsKernelForTest();
  wr::registerDriver(driver);
  (void)wr::NITDEV(90);
  const std::array<float, 4> w{0, 1, 0, 1};
  wr::WINDW(w);
  (void)wr::BGNPIC(1);
  gWords = 0;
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
  state.counters["words"] = benchmark::Counter(static_cast<double>(gWords), benchmark::Counter::kIsRate);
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

void patternAnswer(const wr::GraphicsDriver& s, wr::DrvBuf& b, wr::DevCtl& c) {
  answer(s, b, c);
  if (c.function() == 0) c.p(6) |= 0x20;  // fills by patterns
}
constexpr wr::GraphicsDriver kPatternCounter{"COUNT", 58, nullptr, countWords, nullptr, patternAnswer};

void BM_PatternFill(benchmark::State& state) {
  openPicture(kPatternCounter);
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
