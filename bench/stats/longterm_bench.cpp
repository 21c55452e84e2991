// bench/stats/longterm_bench.cpp: a long-term response (Weibull fit) and a
// long-term fatigue run on a scatter diagram of 625 sea states (25 Hs by 25
// Tz classes) in 12 wave directions with cos^2 spreading, for a response
// variable with 36 transfer-function directions and 2 Froude numbers, each
// run with its environment set-up and its store. The response of one sea
// state is the response-spectrum module's own (SPRREL, SEARSP: response
// ordinates over 1001 frequencies, frequencies of encounter, moments).
//
// Counters, per run: "env_s" (the spectra generated), "run_s" (the run
// itself) beside "bound_s", the time the bytes the run must stream take at
// the measured memory bandwidth, and "run_per_bound"; "store_s" (the result
// stored, written out with its sync, and deleted); "sea_states" (calls of
// SEARSP), "tf_read" (transfer functions read: distinct stored direction
// and Froude number), "folds" (directions folded into the sums of the
// spreadings), "pages_written". The bytes, per point of the 1001: per sea
// state its spectrum read (grid and ordinates) and the direction sum
// applied to it (the spectrum, five double sums, the ordinates written);
// per transfer function read its frequencies, real and imaginary parts and
// its squared amplitudes carried onto the grid; per direction folded its
// squared amplitudes, frequencies of encounter and the five double sums
// read and written; and the level passes over the sea states.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "bench/support/scratch_database.h"
#include "common/messag.h"
#include "database/daadm.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dspage.h"
#include "fatigue/efaccess.h"
#include "fatigue/eflib.h"
#include "fatigue/snlib.h"
#include "fatigue/sncurve.h"
#include "fatigue/wstat.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"
#include "stats/longterm/env.h"
#include "stats/longterm/ltfat.h"
#include "stats/longterm/ltresp.h"
#include "stats/longterm/ltstab.h"
#include "stats/longterm/seastate.h"
#include "waves/rows/funrow.h"

namespace {

using namespace wr;

constexpr int kFreq = 1001;
constexpr int kTfDirs = 36;
constexpr int kWaveDirs = 12;
long long g_pageWrites = 0;

// The response of one sea state is the response-spectrum module's own
// (SEARSP); the hook only counts the sea states and the transfer functions
// they need.
long long g_seaStates = 0;
std::set<std::pair<float, int>> g_tfNeeded;  // (Froude number, stored direction) of a run
std::set<std::tuple<float, std::string, float>> g_sums;  // (Froude number, spreading, direction)
long long g_folds = 0;

void searsp(std::string_view name, float dir, float fws, int n, std::span<const float> dirs,
            std::string_view spectrum, std::string_view spreading, const LtSpreading& prepared, int drift,
            int& aux, float& tz, float& sig, int& status) {
  ++g_seaStates;
  const bool newSum = g_sums.emplace(fws, std::string(spreading), dir).second;
  for (std::size_t i = 0; i < prepared.weight.size(); ++i) {
    if (!(prepared.weight[i] > 1.1754944e-38f)) continue;
    g_tfNeeded.emplace(fws, static_cast<int>(i));
    if (newSum) ++g_folds;
  }
  SEARSP(name, dir, fws, n, dirs, spectrum, spreading, prepared, drift, aux, tz, sig, status);
}

// The page writes are counted by a file layer of its own.
void countPageWrites() {
  MSGLVL("OFF", 1);
  DsFileOps ops = dsDefaultFileOps();
  auto write = ops.write;
  ops.write = [write](int unit, int record, std::span<int> words) {
    ++g_pageWrites;
    return write(unit, record, words);
  };
  dsSetFileOps(ops);
}

struct Session : bench::ScratchDatabase {
  std::string curve;
  Session() : ScratchDatabase("wr-longterm-bench", kResultsDbUnit, countPageWrites) {
    RSDBUN() = kResultsDbUnit;
    int st = 0;
    openDirectory(1, "Directory 1 for Common Data");
    DADADM(st);
    DADCTB(st);
    RSINTB(st);
    makeCurrent(1);
    int one = 1;
    DASDIR("INSTALL", one);
    EFINCD(st);
    for (auto* p : {EFSLCO, EFSLMS, EFSLCN, EFSLRP}) p(st);
    DADFRC("TOLER DIR DEG", 0.005f, " ", st);
    DADFRC("TOLER FROUDE", 0.0005f, " ", st);
    DADFRC("TOLERANCE FR", 0.001f, " ", st);
    DADFRC("GRAVITY", 9.81f, " ", st);
    DADFRC("WATER DENSITY", 1025.0f, " ", st);
    DADFRC("TOLERANCE TZ", 0.1f, " ", st);
    DACHRC("TOLERANCE TZ", 0.1f);
    std::vector<float> len(50, 100.0f), lo(50, 0.1f), hi(50, 3.0f);
    DAPURA("CHAR LENGTH", 50, len, 1, st);
    DAPURA("LOWER FREQ", 50, lo, 1, st);
    DAPURA("UPPER FREQ", 50, hi, 1, st);
    DAPUIA("L_T_PROBABILITY", 5, std::vector<int>{2, 4, 6, 8, 10}, 1, st);
    // The scatter diagram, cos^2 spreading in every sea state.
    wsEnsureShape("PDPM1", "WAV-SHA-PM");
    std::string t = padded("WAV-SPR-COS", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    std::array<int, 2> scl{};
    std::vector<float> cpar{2.0f};
    int npar = 1;
    EFFUND("PUT", "COS2    ", FText(t), TextArray(std::span<std::string>(text)), scl, npar, cpar, st);
    WsRecord r;
    r.name = "FULL";
    r.text = "625 sea states";
    r.type = "SCATTER";
    r.par = {25, 25, 1};
    for (int j = 0; j < 25; ++j)
      for (int i = 0; i < 25; ++i) {
        r.hs.push_back(0.5f + static_cast<float>(i) * 0.6f);
        r.period.push_back(3.5f + static_cast<float>(j) * 0.5f);
        r.prb.push_back(1.0f / 625.0f);
        r.spc.push_back("PDPM1");
        r.spr.push_back("COS2");
      }
    const int row = wsNewRow(3, st);
    if (row == JNOADR) {
      std::fprintf(stderr, "no scatter diagram row: %d %d\n", st, wstFields() != nullptr);
      std::abort();
    }
    wsWriteRow(row, r);
    for (int d = 0; d < kWaveDirs; ++d) {
      std::string tx(72, ' '), sta = padded("FULL", 8);
      float p = 1.0f / kWaveDirs;
      RSFWDC("PUT", 30.0f * static_cast<float>(d), FText(tx), p, FText(sta), st);
    }
    std::vector<std::string> names(300, std::string(16, ' '));
    int n = 0;
    EFFLNA("SNC.NAM", " ", 300, n, TextArray(std::span<std::string>(names)), false);
    curve = names[0];
    // The body and its response variable.
    openDirectory(2, "Body directory: SHIP");
    RSDBTB(st);
    RSDFUN(st);
    makeCurrent(2);
    RSSDIR(1, st);
    RSSUPP(padded("SHIP", 16), -1, -1, padded("Body", 72), -1, 2, padded("01-JAN-2024", 11), 0, st);
    RSSDIR(2, st);
    std::string type = padded("RIGID-MOTION", 16);
    int cpx = 1;
    float dep = 100.0f;
    RSTRCC("PUT", "HEAVE   ", FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
    std::vector<float> fr(kFreq), re(kFreq), im(kFreq);
    for (int k = 0; k < kFreq; ++k) {
      fr[static_cast<std::size_t>(k)] = 0.1f + 2.9f * static_cast<float>(k) / (kFreq - 1);
      re[static_cast<std::size_t>(k)] = 1.0f / (1.0f + fr[static_cast<std::size_t>(k)] * fr[static_cast<std::size_t>(k)]);
      im[static_cast<std::size_t>(k)] = 0.1f;
    }
    for (float fws : {0.0f, 0.2f})
      for (int d = 0; d < kTfDirs; ++d) {
        int nn = kFreq;
        RSTRCP("HEAVE   ", 10.0f * static_cast<float>(d), fws, nn, fr, re, im, st);
      }
    LtSeaStateRoutines h = ltResponseSeaState();
    h.searsp = searsp;
    ltInstallSeaState(h);
  }
};
Session& session() {
  static Session s;
  return s;
}

// Measured copy bandwidth (bytes per second) of a buffer larger than the
// caches.
double bandwidth() {
  static const double bw = [] {
    std::vector<char> a(64 << 20, 1), b(64 << 20);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return 2.0 * 4 * static_cast<double>(a.size()) / s;  // read and write
  }();
  return bw;
}

// The pages the run changed, written out as a directory save does.
void flush() {
  int st = 0;
  DSDBFS(kResultsDbUnit, 2, st);
}

std::vector<float> directions() {
  std::vector<float> d;
  for (int i = 0; i < kWaveDirs; ++i) d.push_back(30.0f * static_cast<float>(i));
  return d;
}

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Per iteration: the spectra of envelope kind generated over the wave
// directions, the run on them, and its result stored, written out and
// deleted.
template <class Run, class Store>
void measureLongTerm(benchmark::State& state, int kind, double levelBytes, Run run, Store store) {
  const std::vector<float> dirs = directions();
  const long long p0 = g_pageWrites, s0 = g_seaStates, f0 = g_folds;
  double env = 0, runs = 0, stores = 0, tfRead = 0;
  int st = 0;
  for (auto _ : state) {
    g_tfNeeded.clear();
    g_sums.clear();
    auto t0 = Clock::now();
    LtGeneratedSpectra guard;
    std::vector<LtName> names;
    std::vector<float> par(dirs.size());
    LTENVB(kind, kWaveDirs, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
    env += secondsSince(t0);
    t0 = Clock::now();
    run(dirs, names, st);
    runs += secondsSince(t0);
    t0 = Clock::now();
    store(st);
    flush();
    stores += secondsSince(t0);
    tfRead += static_cast<double>(g_tfNeeded.size());
  }
  const double n = static_cast<double>(state.iterations());
  const double seaStates = static_cast<double>(g_seaStates - s0) / n;
  const double folds = static_cast<double>(g_folds - f0) / n;
  const double bytes = (seaStates * (8.0 + 56.0) + folds * 108.0 + tfRead / n * 28.0) * kFreq + levelBytes;
  const double bound = bytes / bandwidth();
  state.counters["env_s"] = env / n;
  state.counters["run_s"] = runs / n;
  state.counters["bound_s"] = bound;
  state.counters["run_per_bound"] = runs / n / bound;
  state.counters["store_s"] = stores / n;
  state.counters["sea_states"] = seaStates;
  state.counters["tf_read"] = tfRead / n;
  state.counters["folds"] = folds;
  state.counters["pages_written"] = static_cast<double>(g_pageWrites - p0) / n;
}

void BM_LongTermResponse(benchmark::State& state) {
  session();
  // Level passes: per grid, sea state and Froude number four values read
  // and ten levels summed.
  const double levelBytes = 2.0 * kWaveDirs * 625 * 5 * (4 * 4 + 10 * 8);
  LtResponse r;
  measureLongTerm(state, 1, levelBytes,
                  [&](const std::vector<float>& dirs, std::vector<LtName>&, int& st) {
                    LtResponseArgs a;
                    a.name = "HEAVE   ";
                    a.ndir = kWaveDirs;
                    a.g = 9.81f;
                    a.L = 100.0f;
                    a.dirs = dirs;
                    LTRFIT(a, r, st);
                    if (st != 0 || r.records.empty()) state.SkipWithError("no long-term response");
                  },
                  [&](int& st) {
                    ltStoreResponse(r, st);
                    int del = 0;
                    rsDeleteLongTerm("HEAVE   ", "RESPONSE", del);
                  });
}
BENCHMARK(BM_LongTermResponse)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LongTermFatigue(benchmark::State& state) {
  Session& s = session();
  // Per sea state and Froude number: the closed form and five values.
  const double levelBytes = 2.0 * kWaveDirs * 625 * 5 * 4;
  LtFatigue f;
  measureLongTerm(state, 2, levelBytes,
                  [&](const std::vector<float>& dirs, std::vector<LtName>& names, int& st) {
                    FATRUN(" ", "HEAVE   ", s.curve, kWaveDirs, dirs, names, 0, f, st);
                    if (st != 0 || f.directions.empty()) state.SkipWithError("no long-term fatigue");
                  },
                  [&](int& st) {
                    ltStoreFatigue(f, st);
                    int del = 0;
                    rsDeleteLongTerm("HEAVE   ", "FAT-CALC", del);
                  });
}
BENCHMARK(BM_LongTermFatigue)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
