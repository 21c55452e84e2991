// bench/results/access_bench.cpp: storing and reading many transfer
// functions through the accessors, as the import and the statistics do:
// per transfer function and Froude number one case per heading, 200
// frequencies each; second-order cases of 60 x 60 frequency pairs given in
// descending order. The time per case should not grow with the number of
// headings (the case look-ups are indexed, the pair ordering is a sort):
// arguments (headings, transfer functions); 144 x 6 holds as much data as
// 72 x 12 and shows what the headings alone cost, 144 x 12 adds the
// database's cost of a file twice as large.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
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
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"

namespace {

using namespace wr;

constexpr int kSpeeds = 3;
constexpr int kFrequencies = 200;

// A new database: directory 1 with the settings store and the result
// tables, a body data set in directory 2, current.
struct Session : bench::ScratchDatabase {
  Session() : ScratchDatabase("wr-access-bench", kResultsDbUnit) {
    resetResultsAccessForTest();
    RSDBUN() = kResultsDbUnit;
    int st = 0;
    openDirectory(1, "Directory 1 for Common Data");
    DADADM(st);
    DADCTB(st);
    RSINTB(st);
    makeCurrent(1);
    installSettings();
    DADFRC("TOLER DIR DEG", 0.005f, " ", st);
    DADFRC("TOLER FROUDE", 0.0005f, " ", st);
    DADFRC("TOLERANCE FR", 0.001f, " ", st);
    openDirectory(2, "Body directory: BENCH");
    RSDBTB(st);
    makeCurrent(2);
  }
};

std::string nameOf(int k) { return padded("RAO" + std::to_string(k), 8); }
float headingOf(int h, int headings) { return 360.0f * static_cast<float>(h) / static_cast<float>(headings); }

void storeAll(int headings, int kFunctions) {
  std::vector<float> f(kFrequencies), re(kFrequencies), im(kFrequencies);
  for (int j = 0; j < kFrequencies; ++j) f[static_cast<std::size_t>(j)] = 0.05f + 0.01f * static_cast<float>(j);
  std::string type = padded("RIGID-MOTION", 16);
  std::vector<std::string> text(3, std::string(72, ' '));
  for (int k = 0; k < kFunctions; ++k) {
    int cpx = 1, st = 0;
    float dep = 100.0f;
    RSTRCC("PUT", nameOf(k), FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
    for (int s = 0; s < kSpeeds; ++s)
      for (int h = 0; h < headings; ++h) {
        re[0] = static_cast<float>(h);
        int n = kFrequencies;
        RSTRCP(nameOf(k), headingOf(h, headings), 0.1f * static_cast<float>(s), n, f, re, im, st);
      }
  }
}

float readAll(int kFunctions) {
  std::vector<float> dirs(kRsMaxCases), fws(kRsMaxCases);
  std::vector<float> f(kRsMaxFrequencies), re(kRsMaxFrequencies), im(kRsMaxFrequencies);
  float sum = 0;
  for (int k = 0; k < kFunctions; ++k) {
    int nd = 0, nf = 0, st = 0;
    RSTRCW(nameOf(k), nd, dirs, nf, fws, st);
    for (int s = 0; s < nf; ++s)
      for (int h = 0; h < nd; ++h) {
        int n = 0;
        RSTRCD(nameOf(k), dirs[static_cast<std::size_t>(h)], fws[static_cast<std::size_t>(s)], n, f, re, im, st);
        sum += re[0];
      }
  }
  return sum;
}

void BM_StoreTransferFunctions(benchmark::State& state) {
  const int headings = static_cast<int>(state.range(0));
  const int kFunctions = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<Session>();
    state.ResumeTiming();
    storeAll(headings, kFunctions);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  const double cases = static_cast<double>(kFunctions) * kSpeeds * headings;
  state.counters["cases"] = cases;
  state.counters["per_case"] =
      benchmark::Counter(cases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoreTransferFunctions)->Args({72, 12})->Args({144, 12})->Args({144, 6})->Unit(benchmark::kMillisecond);

void BM_ReadTransferFunctions(benchmark::State& state) {
  const int headings = static_cast<int>(state.range(0));
  const int kFunctions = static_cast<int>(state.range(1));
  Session session;
  storeAll(headings, kFunctions);
  for (auto _ : state) {
    resetResultsAccessForTest();  // the case indexes are built again from the rows
    benchmark::DoNotOptimize(readAll(kFunctions));
  }
  const double cases = static_cast<double>(kFunctions) * kSpeeds * headings;
  state.counters["per_case"] =
      benchmark::Counter(cases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadTransferFunctions)->Args({72, 12})->Args({144, 12})->Args({144, 6})->Unit(benchmark::kMillisecond);

// Second order: direction pairs x one 60 x 60 grid each, given with both
// frequencies descending, stored ordered.
void BM_StoreSecondOrder(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range(0));
  constexpr int kGrid = 60;
  std::vector<float> a, b, r, i;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<Session>();
    std::string type = padded("MOTION-DIF", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1, st = 0;
    float dep = 100.0f;
    RS2TCC("PUT", padded("QTF", 8), FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
    state.ResumeTiming();
    for (int p = 0; p < pairs; ++p) {
      state.PauseTiming();
      a.clear(), b.clear(), r.clear(), i.clear();
      for (int j2 = kGrid - 1; j2 >= 0; --j2)
        for (int j1 = kGrid - 1; j1 >= 0; --j1) {
          a.push_back(0.1f + 0.02f * static_cast<float>(j1));
          b.push_back(0.1f + 0.02f * static_cast<float>(j2));
          r.push_back(static_cast<float>(j1 + j2));
          i.push_back(0.0f);
        }
      state.ResumeTiming();
      RS2TCP(padded("QTF", 8), 10.0f * static_cast<float>(p / 6), 10.0f * static_cast<float>(p % 6), 0.0f,
             kGrid * kGrid, a, b, r, i, st);
    }
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  state.counters["per_case"] =
      benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoreSecondOrder)->Arg(36)->Arg(72)->Unit(benchmark::kMillisecond);

}  // namespace
