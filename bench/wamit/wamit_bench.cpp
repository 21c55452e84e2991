// bench/wamit/wamit_bench.cpp: the WAMIT import of a synthetic run of 36
// headings x 100 frequencies: the first scan and the first-order files
// (.1, .3, .4 and a 2000-panel .5p), the second-order reference records of
// every pair alone, and the second-order files (.12s, .12d, .16s, .16d of
// the unidirectional pairs of the first 10 frequencies) with them. Each
// reports the peak resident memory of the process so far, in MiB.
//
// Run: ./build/bench/bench_wamit (the files are written once into a folder
// under /dev/shm or the temporary folder, and removed at the end).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/files.h"
#include "fuzz/iffile/fuzz_support.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/riffile.h"
#include "iffile/sysio/catalogue.h"
#include "platform/record_io.h"
#include "results/import/rsimport.h"
#include "wamit/wamit.h"

namespace {

using namespace wr;

constexpr int kHeadings = 36, kFrequencies = 100, kPanels = 2000, kPairFrequencies = 10;

double period(int c) { return 2 * M_PI / (0.05 * (c + 1)); }
double heading(int m) { return 10.0 * m; }

struct Folder {
  std::filesystem::path dir;
  Folder() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    dir = base / ("wr_bench_wamit_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("TMPDIR", dir.c_str(), 1);
    std::filesystem::current_path(dir);
    write();
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static void write() {
    auto file = [](const char* ext) { return std::fopen((std::string("RUN") + ext).c_str(), "w"); };
    const char* header = " WAMIT Numeric Output -- Filename  RUN\n";
    for (const char* ext : {".3", ".4"}) {
      std::FILE* f = file(ext);
      std::fputs(header, f);
      for (int c = 0; c < kFrequencies; ++c)
        for (int m = 0; m < kHeadings; ++m)
          for (int i = 1; i <= 6; ++i)
            std::fprintf(f, "%14.6E%14.6E%6d%14.6E%14.6E%14.6E%14.6E\n", period(c), heading(m), i, 1.0, 0.0,
                         0.1 * i + c, -0.01 * m);
      std::fclose(f);
    }
    std::FILE* f = file(".1");
    std::fputs(header, f);
    for (int c = 0; c < kFrequencies; ++c)
      for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) std::fprintf(f, "%14.6E%6d%6d%14.6E%14.6E\n", period(c), i, j, 1.0 * i + j, 0.5 * c);
    std::fclose(f);
    f = file(".5p");
    std::fputs(header, f);
    for (int c = 0; c < kFrequencies; ++c)
      for (int m = 0; m < kHeadings; ++m)
        for (int k = 1; k <= kPanels; ++k)
          std::fprintf(f, "%14.6E%14.6E%6d%6d%14.6E%14.6E%14.6E%14.6E\n", period(c), heading(m), k, 1, 1.0, 0.0,
                       0.001 * k, 0.5);
    std::fclose(f);
    for (const char* ext : {".12s", ".12d", ".16s", ".16d"}) {
      f = file(ext);
      std::fputs(header, f);
      for (int c1 = 0; c1 < kPairFrequencies; ++c1)
        for (int c2 = 0; c2 < kPairFrequencies; ++c2)
          for (int m = 0; m < kHeadings; ++m)
            for (int i = 1; i <= 6; ++i)
              std::fprintf(f, "%14.6E%14.6E%14.6E%14.6E%6d%14.6E%14.6E%14.6E%14.6E\n", period(c1), period(c2),
                           heading(m), heading(m), i, 1.0, 0.0, 0.1 * i, 0.2 * c2);
      std::fclose(f);
    }
  }
};

Folder& folder() {
  static Folder f;
  return f;
}

// A new scratch results file as the results import makes it, and the
// first scan of ".3".
void startRun() {
  static const bool ready = fuzz::startToolkitQuietly(2000000);
  (void)ready;
  fuzz::restartToolkit();
  resetWamitForTest();
  int st = 0;
  std::string open = "SCRATCH";
  OPEN73(1, "", "", "OIN", FText(open));
  int in = 1, out = 1;
  MDCI02(in, "VALDOR", out, "VALDOR", 0, st);
  RSRREC(st);
}

void endRun() {
  int st = 0;
  CLOS73(0, st);
  DHSPAR().IERR = 0;
  MACL02(0);
  resetCatalogueForTest();
}

int scan(std::vector<float>& ref) {
  int io = 0, nref = 0, st = 0;
  FILOPN(36, "", "RUN", ".3", "OLD", "FORMATTED", io);
  RWDRES(36, 0.01f, 0.001f, 73000, nref, ref, st);
  CLSFIL(36, io);
  return st == 0 ? nref : -1;
}

double peakMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

RwFileRun run(bool second) {
  RwFileRun r;
  r.iop.assign(16, 0);
  r.iop[0] = r.iop[2] = r.iop[3] = r.iop[4] = 1;
  if (second) {
    r.iop.assign(16, 0);
    r.iop[11] = 1;
    r.iop[15] = 1;
    r.isum = r.idif = 1;
  }
  return r;
}

// The whole import of the run: the scan, then the files of one order.
void importRun(benchmark::State& state, bool second) {
  folder();
  for (auto _ : state) {
    startRun();
    std::vector<float> ref;
    const int nref = scan(ref);
    int npan = 0, npt = 0, st = 0;
    RWFILE(run(second), "", "RUN", nref, ref, npan, npt, st);
    if (st != 0 || (!second && npan != kPanels)) state.SkipWithError("the files were not read");
    endRun();
  }
  state.counters["peak_MiB"] = peakMiB();
}

void BM_WamitFirstOrder(benchmark::State& state) { importRun(state, false); }
BENCHMARK(BM_WamitFirstOrder)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WamitSecondOrderReferences(benchmark::State& state) {
  folder();
  for (auto _ : state) {
    state.PauseTiming();
    startRun();
    std::vector<float> ref;
    scan(ref);
    state.ResumeTiming();
    int st = 0;
    RWDRS2(st);
    if (st != 0) state.SkipWithError("the second-order references were not written");
    state.PauseTiming();
    endRun();
    state.ResumeTiming();
  }
  state.counters["records"] = static_cast<double>(kHeadings) * kHeadings * kFrequencies * kFrequencies;
  state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_WamitSecondOrderReferences)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WamitSecondOrder(benchmark::State& state) { importRun(state, true); }
BENCHMARK(BM_WamitSecondOrder)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
