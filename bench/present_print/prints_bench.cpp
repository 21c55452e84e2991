// bench/present_print/prints_bench.cpp: the long-term fatigue table in full
// ("LTFRAY" with the partial results of every sea state) printed to a print
// file, for a fatigue calculation of 625 sea states (25 Hs by 25 Tz) in up
// to 36 wave directions at one Froude number, by the number of directions:
// the rows are directions x 625 (plus the summary), and the time should
// grow linearly with them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/results_database.h"
#include "bench/support/scratch_database.h"
#include "commands/present/print/prints.h"
#include "database/dalib.h"
#include "platform/fixed_text.h"
#include "print/destinations.h"
#include "print/page.h"
#include "results/access/rslongterm.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"

namespace {

using namespace wr;

constexpr int kDbUnit = 9;
constexpr int kCells = 625;
constexpr int kMostDirections = 36;

// A body data set with one fatigue calculation per number of directions
// ("FAT" and the count), and the print modules on a print file.
struct Session : bench::ScratchDatabase {
  Session() : ScratchDatabase("wr-prints-bench-" + std::to_string(::getpid()), kDbUnit) {
    bench::makeResultsCommon(*this);
    int st = 0;
    DADFRC("TOLER DIR DEG", 0.005f, " ", st);
    DADFRC("TOLER FROUDE", 0.0005f, " ", st);
    DADFIC("PRINT ORIENT", 2, " ", st);
    DADFIC("MULTIPLE BODY", 0, " ", st);
    DADFTC("BODY NAME", "SHIP", " ", st);
    openDirectory(2, "Body directory: SHIP");
    RSDBTB(st);
    RSDFUN(st);
    makeCurrent(2);
    std::vector<float> hs, tz, occ, pdm;
    for (int j = 0; j < 25; ++j)
      for (int i = 0; i < 25; ++i) {
        hs.push_back(0.5f + 0.6f * static_cast<float>(i));
        tz.push_back(3.5f + 0.5f * static_cast<float>(j));
        occ.push_back(1.0f / kCells);
        pdm.push_back(1.0e-9f * static_cast<float>(i + j + 1));
      }
    for (int n : {4, 9, 18, kMostDirections}) {
      const std::string name = padded("FAT" + std::to_string(n), 8);
      std::string text = padded("Fatigue in " + std::to_string(n) + " directions", 72), curve = padded("HLXC-Ib", 16);
      std::vector<float> total{1.0e-4f};
      int count = 0;
      RSFACC("PUT", name, FText(text), FText(curve), count, total, st);
      count = 1;
      RSFACC("TDM", name, FText(text), FText(curve), count, total, st);
      for (int d = 0; d < n; ++d)
        RSFACP(name, 10.0f * static_cast<float>(d), 0.0f, "FULL", 1.0f / static_cast<float>(n), 1.0e-6f, kCells,
               hs, tz, occ, pdm, st);
    }
    INIOPT();
    int slot = 0;
    PTINIT(7, st);
    PTPRID("OMBRA", "WAVEREST", "Benchmark", "1.0-00", "", "", "01-JAN-2025", 0, {}, st);
    PTDDEF("FILE", 4, kPtFileType, slot, st);
    PTDFIL("FILE", dir.string() + "/", "prints", st);
    PTDSEL("FILE", slot, st);
  }
  ~Session() {
    int st = 0;
    PTDCLS(1, 0, st);
  }
};
Session& session() {
  static Session s;
  return s;
}

void BM_LongTermFatigueInFull(benchmark::State& state) {
  Session& s = session();
  (void)s;
  const int n = static_cast<int>(state.range(0));
  const std::string name = padded("FAT" + std::to_string(n), 72);
  const std::array<float, 1> duration{10800.0f};
  for (auto _ : state) {
    int st = 0;
    PRTLFR("Full", name, 1, duration, st);
    if (st != 0) state.SkipWithError("the print failed");
  }
  const long long rows = static_cast<long long>(n) * (kCells + 1) + 1;
  state.counters["rows"] = static_cast<double>(rows);
  state.SetComplexityN(rows);
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_LongTermFatigueInFull)->Arg(4)->Arg(9)->Arg(18)->Arg(kMostDirections)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
