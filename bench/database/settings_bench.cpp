// bench/database/settings_bench.cpp: setting gets and changes made while a
// body directory is current (each one switches to the store's directory
// and back).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/scratch_database.h"
#include "common/messag.h"
#include "database/daadm.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "platform/fixed_text.h"

namespace {

using namespace wr;

// A database with the default settings in directory 1 and a body
// directory 2, which is current. Made once for the program.
struct Session : bench::ScratchDatabase {
  Session() : ScratchDatabase("wr-settings-bench", 9) {
    int st = 0;
    openDirectory(1, "Directory 1 for Common Data");
    DADADM(st);
    DADCTB(st);
    makeCurrent(1);
    installSettings();
    DAINCD(padded("", 32), padded("BENCH", 32), padded("WAVEREST", 11), padded("1.0-00", 11),
           padded("31-DEC-2026", 11), 0, 9, st);
    openDirectory(2, "Body directory: BENCH");
    makeCurrent(2);
  }
};

Session& session() {
  static Session s;
  return s;
}

// Keys spread over the integer table, written as callers write them.
const std::array<std::string_view, 8> kIntKeys{"DISP COLOUR",  "gra his colu", "PRINT PAG-HE",
                                               "VLD SET TITLE", "FIL PRT UNIT", "DRAW GRID",
                                               "GRA Z LOGLIN", "PLOT ORIENT"};

void BM_GetIntegerFromBody(benchmark::State& state) {
  session();
  std::size_t i = 0;
  int v = 0;
  for (auto _ : state) {
    DAGEIC(kIntKeys[i++ & 7], v);
    benchmark::DoNotOptimize(v);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntegerFromBody)->Iterations(100000);

void BM_ChangeIntegerFromBody(benchmark::State& state) {
  session();
  std::size_t i = 0;
  int v = 0;
  for (auto _ : state) DACHIC(kIntKeys[i++ & 7], v++);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChangeIntegerFromBody)->Iterations(100000);

void BM_GetRealAndTextFromBody(benchmark::State& state) {
  session();
  float r = 0;
  char t[80];
  for (auto _ : state) {
    DAGERC("GRA BAR WIDT", r);
    DAGETC("FIL PRT NAME", FText(t, sizeof t));
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(t);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_GetRealAndTextFromBody)->Iterations(50000);

void BM_GetArraySliceFromBody(benchmark::State& state) {
  session();
  std::array<int, 20> v{};
  for (auto _ : state) {
    int count = 0;
    int st = 0;
    DAGEIA("GRA LIN L-TY", 20, 1, count, v, st);
    benchmark::DoNotOptimize(v);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetArraySliceFromBody)->Iterations(100000);

}  // namespace
