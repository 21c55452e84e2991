// bench/stats/secorder_bench.cpp: the second-order statistics of a
// short-crested sea at 60 frequencies and 13 or 37 relevant directions
// (15 or 5 degrees apart over 180; matrix order 1560 or 4440): the matrix
// filled from every direction pair, the whole solve (eigenvalues and
// eigenvectors, their check, the first-order projections and the sums) and,
// beside it, the eigen-solver alone on the same matrix.
//
// Run: build/bench/bench_stats --benchmark_filter=/13 (the order-4440 cases
// take minutes each with the reference BLAS).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "common/messag.h"
#include "stats/secorder/sokernel.h"

namespace {

using wr::Complex;

constexpr int kFrequencies = 60;

// The eigenvector check warns through the message module.
const bool kMessages = [] {
  int nstars = 5, mstaru = 2;
  wr::MSGINI(6, nstars, mstaru);
  return true;
}();

// A sea state and transfer functions on nrel directions: a spectrum peaked
// at 0.6 rad/s, cos^2 spreading weights, sum- and difference-frequency
// functions of every pair with the symmetries of equal directions, and a
// first-order function.
struct Problem {
  int nrel, nf, n;
  float dw;
  std::vector<float> sw;
  std::vector<std::vector<Complex>> qs, qd;  // pair (I, J), I <= J, at (I-1) nrel + J-1
  std::vector<Complex> h, b, a0;

  explicit Problem(int directions)
      : nrel(directions), nf(kFrequencies), n(2 * directions * kFrequencies), dw(0.025f) {
    const float pi = 3.1415927f;
    sw.resize(static_cast<std::size_t>(nrel) * nf);
    h.resize(sw.size());
    for (int i = 0; i < nrel; ++i) {
      const float theta = -0.5f * pi + pi * float(i) / float(nrel - 1);
      const float weight = std::cos(theta) * std::cos(theta) * 2.0f / pi;
      for (int k = 0; k < nf; ++k) {
        const float w = 0.2f + dw * float(k);
        const float s = 5.0f / std::pow(w, 5.0f) * std::exp(-1.25f * std::pow(0.6f / w, 4.0f));
        const std::size_t m = static_cast<std::size_t>(i) * nf + static_cast<std::size_t>(k);
        sw[m] = s * weight;
        h[m] = Complex(std::cos(w * theta), std::sin(2.0f * w + theta));
      }
    }
    qs.resize(static_cast<std::size_t>(nrel) * nrel);
    qd.resize(qs.size());
    for (int i = 0; i < nrel; ++i)
      for (int j = i; j < nrel; ++j) {
        auto& s = qs[static_cast<std::size_t>(i) * nrel + j];
        auto& d = qd[static_cast<std::size_t>(i) * nrel + j];
        s.resize(static_cast<std::size_t>(nf) * nf);
        d.resize(s.size());
        for (int l = 0; l < nf; ++l)
          for (int k = 0; k < nf; ++k) {
            const float wk = 0.2f + dw * float(k), wl = 0.2f + dw * float(l);
            const float c = 0.1f * float(j - i);
            s[static_cast<std::size_t>(k) + static_cast<std::size_t>(l) * nf] =
                Complex(wk * wl + c, 0.3f * (wk + wl) * c);
            d[static_cast<std::size_t>(k) + static_cast<std::size_t>(l) * nf] =
                Complex(0.5f * (wk + wl) + c, (wk - wl) * (0.4f + c));
          }
      }
    a0.resize(static_cast<std::size_t>(n) * n);
    assemble(a0);
    b.resize(static_cast<std::size_t>(n));
    wr::firstOrderVector(nrel, nf, sw, dw, h, b);
  }

  void assemble(std::vector<Complex>& a) const {
    std::fill(a.begin(), a.end(), Complex());
    for (int i = 1; i <= nrel; ++i)
      for (int j = i; j <= nrel; ++j) {
        const std::size_t p = static_cast<std::size_t>(i - 1) * nrel + (j - 1);
        wr::qtfAddPair(nrel, nf, i, j, sw, dw, qs[p], qd[p], a);
      }
  }
};

void setCounters(benchmark::State& state, int n) {
  state.counters["order"] = n;
}

void BM_FillMatrix(benchmark::State& state) {
  const Problem p(static_cast<int>(state.range(0)));
  std::vector<Complex> a(p.a0.size());
  for (auto _ : state) {
    p.assemble(a);
    benchmark::DoNotOptimize(a.data());
  }
  setCounters(state, p.n);
}

// Eigenvalues, eigenvectors, the eigenvector check, projections and sums.
void BM_SolveAndSums(benchmark::State& state) {
  const Problem p(static_cast<int>(state.range(0)));
  std::vector<Complex> a(p.a0.size());
  wr::SecondOrderSums sums{};
  for (auto _ : state) {
    state.PauseTiming();
    a = p.a0;
    state.ResumeTiming();
    if (wr::secondOrderSolve(p.n, a, p.b, sums) != 0) state.SkipWithError("solve failed");
    benchmark::DoNotOptimize(sums.data());
  }
  setCounters(state, p.n);
}

// The eigen-solver alone, eigenvalues and eigenvectors, on the same matrix.
void BM_CheevAlone(benchmark::State& state) {
  const Problem p(static_cast<int>(state.range(0)));
  std::vector<Complex> a(p.a0.size()), work(wr::cheevComplexWork(p.n));
  std::vector<float> w(static_cast<std::size_t>(p.n)), rwork(wr::cheevRealWork(p.n));
  for (auto _ : state) {
    state.PauseTiming();
    a = p.a0;
    state.ResumeTiming();
    if (wr::cheevSolve(true, p.n, a, w, work, rwork) != 0) state.SkipWithError("solver failed");
    benchmark::DoNotOptimize(w.data());
  }
  setCounters(state, p.n);
}

BENCHMARK(BM_FillMatrix)->Arg(13)->Arg(37)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveAndSums)->Arg(13)->Arg(37)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CheevAlone)->Arg(13)->Arg(37)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
