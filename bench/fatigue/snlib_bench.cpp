// bench/fatigue/snlib_bench.cpp: the built-in S-N curve libraries stored in
// a new database (201 curves), a library's curves listed by type prefix
// (a walk of the key index reading each type), and one curve read by name.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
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

namespace {

using namespace wr;

// Directory 1 of a new results database, current.
struct Session {
  std::filesystem::path dir;
  Session() {
    dir = std::filesystem::temp_directory_path() / "wr-snlib-bench";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "BENCH.MOD").string();
    std::filesystem::remove(file);
    int nstars = 5;
    int mstaru = 2;
    MSGINI(6, nstars, mstaru);
    DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
    RSDBUN() = kResultsDbUnit;
    int mxdir = 50;
    int st = 0;
    DSDBFO(kResultsDbUnit, JNEW, file, mxdir, st);
    std::string t = padded("Directory 1 for Common Data", 80);
    int mxtab = 96, mxfld = 288, msdir = 268435456;
    DSDIRO(kResultsDbUnit, 1, JNEWRW, 0, JCOMON, FText(t), mxtab, mxfld, msdir, st);
    DEDIDT(st);
    DEDYDT(st);
    RSINTB(st);
    DSDIRU(kResultsDbUnit, 1, 0, " ", st);
    DEDCID(st);
  }
  ~Session() {
    int st = 0;
    DSDBFS(0, 0, st);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static void install() {
    int st = 0;
    for (auto* procedure : {EFSLCO, EFSLMS, EFSLCN, EFSLRP}) procedure(st);
  }
  // Every SNC record deleted.
  static void clear() {
    int idtab = 0, idfld = 0, kind = 0, st = 0;
    DEDIGT("SNC.NAM", idtab, idfld, kind, st);
    std::vector<int> records;
    int iarec = JNOADR;
    for (DSADAD(idtab, JALLNX, iarec); iarec != JNOADR; DSADAD(idtab, JALLNX, iarec))
      records.push_back(iarec);
    for (const int r : records) DSRECD(idtab, r);
  }
};

Session& session() {
  static Session s;
  return s;
}

void BM_InstallLibraries(benchmark::State& state) {
  session();
  for (auto _ : state) {
    state.PauseTiming();
    Session::clear();
    state.ResumeTiming();
    Session::install();
  }
  state.SetItemsProcessed(state.iterations() * 201);
}
BENCHMARK(BM_InstallLibraries);

void BM_ListByLibrary(benchmark::State& state) {
  session();
  Session::clear();
  Session::install();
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
  Session::clear();
  Session::install();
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
