// bench/stats/longterm_bench.cpp: a long-term response (Weibull fit) and a
// long-term fatigue run on a scatter diagram of 625 sea states (25 Hs by 25
// Tz classes) in 12 wave directions with cos^2 spreading, for a response
// variable with 36 transfer-function directions and 2 Froude numbers, each
// run with its environment set-up and its store. The response of one sea
// state is a stand-in of the same work as the response-spectrum module's:
// per direction taken, the transfer function read from the database, its
// squared amplitude times the spectrum summed into m0 and m2 over 1001
// frequencies.
//
// Counters: "seconds" beside "bound_s", the time the bytes the inner loops
// must touch take at the measured memory bandwidth (the level passes over
// the sea states, and the spectral sums over transfer functions and
// spectra), and "pages_written", the database pages written during a run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
long long g_tfReads = 0;

// cos^2 weights of the transfer-function directions within 90 degrees of
// the main direction.
void sprrel(float mainDir, int n, std::span<const float> dirs, std::string_view, LtSpreading& out,
            int& status) {
  status = 0;
  out.type = "WAV-SPR-COS";
  out.weight.assign(static_cast<std::size_t>(n), 0.0f);
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) {
    float d = std::fabs(std::remainder(dirs[static_cast<std::size_t>(i)] - mainDir, 360.0f));
    if (d <= 90.0f) {
      const float c = std::cos(d * 3.1415927f / 180.0f);
      out.weight[static_cast<std::size_t>(i)] = c * c;
      sum += c * c;
    }
  }
  for (float& w : out.weight) w /= sum;
}

void searsp(std::string_view name, float dir, float fws, int n, std::span<const float> dirs,
            std::string_view spectrum, std::string_view spreading, const LtSpreading& prepared, int,
            int&, float& tz, float& sig, int& status) {
  static std::vector<float> x(kFreq), s(kFreq), f(kFreq), re(kFreq), im(kFreq);
  int saved = 1, st = 0;
  RSGDIR(saved);
  RSSDIR(1, st);
  int ns = 0;
  EFFUNG(spectrum, ns, x, s, status);
  RSSDIR(saved, st);
  if (status != 0) return;
  const bool spread = trimmedView(spreading) != "NONE";
  double m0 = 0, m2 = 0;
  const float dw = ns > 1 ? x[1] - x[0] : 0.0f;
  for (int i = 0; i < (spread ? n : 1); ++i) {
    const float w = spread ? prepared.weight[static_cast<std::size_t>(i)] : 1.0f;
    if (w == 0.0f) continue;
    int nf = 0;
    RSTRCD(name, spread ? dirs[static_cast<std::size_t>(i)] : dir, fws, nf, f, re, im, status);
    ++g_tfReads;
    if (status != 0) return;
    double a0 = 0, a2 = 0;
    for (int k = 0; k < std::min(nf, ns); ++k) {
      const float r = (re[static_cast<std::size_t>(k)] * re[static_cast<std::size_t>(k)] +
                       im[static_cast<std::size_t>(k)] * im[static_cast<std::size_t>(k)]) *
                      s[static_cast<std::size_t>(k)];
      a0 += r;
      a2 += r * x[static_cast<std::size_t>(k)] * x[static_cast<std::size_t>(k)];
    }
    m0 += w * a0 * dw;
    m2 += w * a2 * dw;
  }
  sig = m0 > 0 ? static_cast<float>(4 * std::sqrt(m0)) : 0.0f;
  tz = m2 > 0 ? static_cast<float>(6.2831855 * std::sqrt(m0 / m2)) : 0.0f;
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
    LtSeaStateRoutines h;
    h.sprrel = sprrel;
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

void report(benchmark::State& state, long long pages, long long tfReads, double levelBytes) {
  const double runs = static_cast<double>(state.iterations());
  // The spectral sums touch three 1001-value arrays of each transfer
  // function read and the spectrum's two.
  const double spectralBytes = static_cast<double>(tfReads) / runs * 5.0 * kFreq * 4.0;
  state.counters["bound_s"] = (spectralBytes + levelBytes) / bandwidth();
  state.counters["tf_reads"] = static_cast<double>(tfReads) / runs;
  state.counters["pages_written"] = static_cast<double>(pages) / runs;
}

// Per iteration: the spectra of envelope kind generated over the wave
// directions, run on them (which stores and deletes its result), the
// pages written out.
template <class Run>
void measureLongTerm(benchmark::State& state, int kind, double levelBytes, Run run) {
  const std::vector<float> dirs = directions();
  const long long p0 = g_pageWrites, r0 = g_tfReads;
  int st = 0;
  for (auto _ : state) {
    LtGeneratedSpectra guard;
    std::vector<LtName> names;
    std::vector<float> par(dirs.size());
    LTENVB(kind, kWaveDirs, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
    run(dirs, names, st);
  }
  report(state, g_pageWrites - p0, g_tfReads - r0, levelBytes);
}

void BM_LongTermResponse(benchmark::State& state) {
  session();
  // Level passes: per grid, sea state and Froude number four values read
  // and ten levels summed.
  const double levelBytes = 2.0 * kWaveDirs * 625 * 5 * (4 * 4 + 10 * 8);
  measureLongTerm(state, 1, levelBytes,
                  [&](const std::vector<float>& dirs, std::vector<LtName>&, int& st) {
                    LtResponseArgs a;
                    a.name = "HEAVE   ";
                    a.ndir = kWaveDirs;
                    a.g = 9.81f;
                    a.L = 100.0f;
                    a.dirs = dirs;
                    LtResponse r;
                    LTRFIT(a, r, st);
                    if (st != 0 || r.records.empty()) state.SkipWithError("no long-term response");
                    ltStoreResponse(r, st);
                    flush();
                    int del = 0;
                    rsDeleteLongTerm("HEAVE   ", "RESPONSE", del);
                  });
}
BENCHMARK(BM_LongTermResponse)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LongTermFatigue(benchmark::State& state) {
  Session& s = session();
  // Per sea state and Froude number: the closed form and five values.
  const double levelBytes = 2.0 * kWaveDirs * 625 * 5 * 4;
  measureLongTerm(state, 2, levelBytes,
                  [&](const std::vector<float>& dirs, std::vector<LtName>& names, int& st) {
                    LtFatigue f;
                    FATRUN(" ", "HEAVE   ", s.curve, kWaveDirs, dirs, names, 0, f, st);
                    if (st != 0 || f.directions.empty()) state.SkipWithError("no long-term fatigue");
                    ltStoreFatigue(f, st);
                    flush();
                    int del = 0;
                    rsDeleteLongTerm("HEAVE   ", "FAT-CALC", del);
                  });
}
BENCHMARK(BM_LongTermFatigue)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
