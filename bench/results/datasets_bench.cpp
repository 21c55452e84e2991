// bench/results/datasets_bench.cpp: name lists and counts of a body data set
// with many transfer functions: RSLNAM on "TRC.NAM" (ten walks of the key
// index, the kinds after the first two sorted together) and RSCTYP.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/scratch_database.h"
#include "common/messag.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "platform/fixed_text.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"

namespace {

using namespace wr;

// Directory 1 with the result tables and a body data set (directory 2,
// current) whose TRC table holds the rows made by fill().
struct Session : bench::ScratchDatabase {
  int rows = 0;
  Session() : ScratchDatabase("wr-datasets-bench", kResultsDbUnit) {
    RSDBUN() = kResultsDbUnit;
    int st = 0;
    openDirectory(1, "Directory 1 for Common Data");
    RSINTB(st);
    makeCurrent(1);
    openDirectory(2, "Body directory: BENCH");
    RSDBTB(st);
    RSDFUN(st);
    makeCurrent(2);
  }
  // Rows up to n: six motions, six excitation forces, six sectional forces
  // for every twenty rows, the rest panel pressures.
  void fill(int n) {
    int idtab = 0, idnam = 0, idtyp = 0, kind = 0, st = 0;
    DEDIGT("TRC.NAM", idtab, idnam, kind, st);
    DEDIGT("TRC.TYP", idtab, idtyp, kind, st);
    for (; rows < n; ++rows) {
      const int k = rows % 20;
      const char* type = k < 6    ? "RIGID-MOTION"
                         : k < 12 ? "EXCITATION-FORCE"
                         : k < 14 ? "SECTIONAL-FORCE"
                                  : "PANEL-PRESSURE";
      std::string name = padded("T" + std::to_string(rows), 8);
      std::string typeText = padded(type, 16);
      int iarec = JNOADR;
      DEDYRN(idtab, iarec, st);
      int nchar = 8;
      DSXC1(JPUT, idtab, iarec, idnam, FText(name), nchar);
      nchar = 16;
      DSXC1(JPUT, idtab, iarec, idtyp, FText(typeText), nchar);
    }
  }
};

Session& session(int rows) {
  static Session s;
  s.fill(rows);
  return s;
}

void BM_ListAllResponses(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  session(rows);
  std::vector<std::string> names(static_cast<std::size_t>(rows), std::string(8, ' '));
  for (auto _ : state) {
    int count = 0;
    RSLNAM("TRC.NAM", "", rows, count, TextArray(std::span<std::string>(names)));
    benchmark::DoNotOptimize(count);
  }
  state.SetComplexityN(rows);
}
BENCHMARK(BM_ListAllResponses)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_CountByType(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  session(rows);
  for (auto _ : state) {
    int count = 0;
    RSCTYP("TRC.NAM", "PANEL-PRESSURE", count);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_CountByType)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace
