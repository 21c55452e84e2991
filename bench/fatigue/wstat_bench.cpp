// bench/fatigue/wstat_bench.cpp: a scatter diagram of 625 sea states
// (25 Hs by 25 Tz classes) handed out as class values and a probability
// matrix (EFWSGT), its classes counted, and the two built-in diagrams
// stored in a database without wave statistics.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "database/dedyar.h"
#include "database/ds.h"
#include "fatigue/wsbuiltin.h"
#include "fatigue/wstat.h"
#include "session.h"

namespace {

using namespace wr;
using bench::session;

// Every WST row deleted.
void clearStatistics() {
  const WstFields* f = wstFields();
  std::vector<int> records;
  int iarec = JNOADR;
  for (DSADAD(f->table, JALLNX, iarec); iarec != JNOADR; DSADAD(f->table, JALLNX, iarec))
    records.push_back(iarec);
  for (const int r : records) DEDYRD(f->table, r);
}

struct Diagram {
  std::vector<float> hs, tz, prb;
  Diagram() {
    for (int j = 0; j < 25; ++j) {
      for (int i = 0; i < 25; ++i) {
        hs.push_back(0.5f + static_cast<float>(i));
        tz.push_back(3.5f + static_cast<float>(j));
        prb.push_back(1.0f / 625.0f);
      }
    }
  }
};

void BM_GetFullDiagram(benchmark::State& state) {
  session();
  clearStatistics();
  const Diagram d;
  int st = 0;
  wsStoreScatter("FULL", "625 sea states", d.hs, d.tz, d.prb, 1.0f, st);
  std::vector<float> hs(25), tz(25), prob(625);
  int nhs = 0, ntz = 0;
  for (auto _ : state) {
    EFWSGT("FULL", 25, 0.01f, 0.01f, nhs, hs, ntz, tz, prob, st);
    benchmark::DoNotOptimize(prob.data());
  }
  if (st != 0 || nhs != 25 || ntz != 25) state.SkipWithError("diagram not handed out whole");
  state.SetItemsProcessed(state.iterations() * 625);
}
BENCHMARK(BM_GetFullDiagram);

void BM_ClassCount(benchmark::State& state) {
  const Diagram d;
  for (auto _ : state) benchmark::DoNotOptimize(wsClassCount(d.hs) + wsClassCount(d.tz));
  state.SetItemsProcessed(state.iterations() * 625);
}
BENCHMARK(BM_ClassCount);

void BM_InstallBuiltInDiagrams(benchmark::State& state) {
  session();
  for (auto _ : state) {
    state.PauseTiming();
    clearStatistics();
    state.ResumeTiming();
    int st = 0;
    EFWSBI(st);
    benchmark::DoNotOptimize(st);
  }
  state.SetItemsProcessed(state.iterations() * (197 + 142));
}
BENCHMARK(BM_InstallBuiltInDiagrams);

}  // namespace
