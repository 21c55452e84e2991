// bench/common/numerics_bench.cpp: speed of the quadrature rule, the incomplete gamma function and the complex solver.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "common/csolve.h"
#include "common/gamma.h"
#include "common/gaussq.h"

namespace {

// The program's own rule: 60-point Gauss-Legendre.
void BM_Gaussq60(benchmark::State& state) {
  std::vector<double> b(60), t(60), w(60);
  int status = 0;
  for (auto _ : state) {
    wr::GAUSSQ(1, 60, 0.0, 0.0, 0, {}, b, t, w, status);
    benchmark::DoNotOptimize(t.data());
    benchmark::DoNotOptimize(w.data());
  }
}
BENCHMARK(BM_Gaussq60);

// Gamma(a, x) over a grid that crosses every branch (a from -4.3 to 20,
// x from 0.01 to 40).
void BM_DgamicGrid(benchmark::State& state) {
  std::vector<double> as, xs;
  for (int i = 0; i < 20; ++i) as.push_back(-4.3 + 1.27 * i);
  for (int j = 0; j < 20; ++j) xs.push_back(0.01 + 2.0 * j);
  for (auto _ : state) {
    double sum = 0;
    for (double a : as)
      for (double x : xs) sum += wr::DGAMIC(a, x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_DgamicGrid);

// Factorise with the condition estimate, then solve, for an n x n system.
void BM_ComplexSolve(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<wr::Complex> a0(static_cast<std::size_t>(n) * n), b0(n);
  for (auto& v : a0) v = wr::Complex(u(gen), u(gen));
  for (auto& v : b0) v = wr::Complex(u(gen), u(gen));
  std::vector<wr::Complex> a, b, z(n);
  std::vector<int> ipvt(n);
  float rcond = 0;
  for (auto _ : state) {
    a = a0;
    b = b0;
    wr::CGECO(a, n, n, ipvt, rcond, z);
    wr::CGESL(a, n, n, ipvt, b, 0);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_ComplexSolve)->Arg(6)->Arg(200);

}  // namespace
