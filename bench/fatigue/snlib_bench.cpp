// bench/fatigue/snlib_bench.cpp: the built-in S-N curve libraries stored in
// a new database (201 curves), a library's curves listed by type prefix
// (a walk of the key index reading each type), and one curve read by name.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/sncurve.h"
#include "fatigue/snlib.h"
#include "platform/fixed_text.h"
#include "results/schema/rsschema.h"
#include "session.h"

namespace {

using namespace wr;
using bench::session;

// Stores the four built-in libraries.
void install() {
  int st = 0;
  for (auto* procedure : {EFSLCO, EFSLMS, EFSLCN, EFSLRP}) procedure(st);
}
// Every SNC record deleted.
void clear() {
  int idtab = 0, idfld = 0, kind = 0, st = 0;
  DEDIGT("SNC.NAM", idtab, idfld, kind, st);
  std::vector<int> records;
  int iarec = JNOADR;
  for (DSADAD(idtab, JALLNX, iarec); iarec != JNOADR; DSADAD(idtab, JALLNX, iarec))
    records.push_back(iarec);
  for (const int r : records) DSRECD(idtab, r);
}

void BM_InstallLibraries(benchmark::State& state) {
  session();
  for (auto _ : state) {
    state.PauseTiming();
    clear();
    state.ResumeTiming();
    install();
  }
  state.SetItemsProcessed(state.iterations() * 201);
}
BENCHMARK(BM_InstallLibraries);

void BM_ListByLibrary(benchmark::State& state) {
  session();
  clear();
  install();
  std::vector<std::string> names(300, std::string(16, ' '));
  int n = 0;
  for (auto _ : state) {
    EFFLNA("SNC.NAM", "LIBRARY-HSE", 300, n, TextArray(std::span<std::string>(names)), false);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * 201);
}
BENCHMARK(BM_ListByLibrary);

void BM_GetCurve(benchmark::State& state) {
  session();
  clear();
  install();
  std::string type(72, ' '), text(72, ' ');
  std::array<std::string, 2> options{std::string(20, ' '), std::string(20, ' ')};
  std::array<float, 10> par{};
  std::array<float, 3> thi{};
  const std::string name = padded("ISO-OJF2-CP", 16);
  int st = 0;
  for (auto _ : state) {
    EFSNGT(name, FText(type), FText(text), TextArray(std::span<std::string>(options)), par, 10,
           thi, st);
    benchmark::DoNotOptimize(par);
  }
}
BENCHMARK(BM_GetCurve);

}  // namespace
