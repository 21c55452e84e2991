// bench/stats/rscrsp_bench.cpp: RSCRSP and RSCSTR as the CREATE
// RESPONSE-SPECTRUM and SHORT-TERM-RESPONSE commands run them, through the
// database: one response variable with
// transfer functions of 200 frequencies at 36 directions, 100 stored wave
// spectra of 1001 points, a cos-power spreading, one selected direction;
// 100 response spectra stored per iteration (the counter reset, so the rows
// are written again). Reported per frequency point (direction x frequency
// x spectrum) beside the array loops of response_bench.cpp.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/results_database.h"
#include "bench/support/scratch_database.h"
#include "fatigue/efaccess.h"
#include "fatigue/eflib.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"
#include "stats/response/response.h"
#include "waves/rows/funrow.h"

namespace {

using namespace wr;

constexpr int kDirections = 36, kGrid = 1001, kSpectra = 100, kTf = 200;

struct Session : bench::ScratchDatabase {
  std::vector<std::string> spectra;
  bool ok = true;
  Session() : ScratchDatabase("wr-rscrsp-bench", kResultsDbUnit) {
    makeResultsCommon(*this);
    int st = 0;
    EFINCD(st);
    ok = ok && st == 0;
    const std::vector<int> zeros(50, 0);
    for (const char* key : {"MAX_RE_SPEC", "MAX_CO_SPEC", "MAX_ST_RESP", "FORWARD SPEED"})
      DAPUIA(key, 50, zeros, 1, st);
    DAPURA("CHAR LENGTH", 50, std::vector<float>(50, 100.0f), 1, st);
    RSSUPP(padded("COMMON", 16), 0, 0, padded("Directory 1 for Common Data", 72), 0, 1,
           padded("01-JAN-2024", 11), 0, st);
    // Wave spectra and the spreading in the common data set.
    std::vector<float> x(kGrid), y(kGrid);
    for (int k = 0; k < kGrid; ++k) x[static_cast<std::size_t>(k)] = 0.05f + 0.00495f * static_cast<float>(k);
    for (int s = 0; s < kSpectra; ++s) {
      const double wp = 0.3 + 0.01 * s;
      for (int k = 0; k < kGrid; ++k) {
        const double w = x[static_cast<std::size_t>(k)], r = std::pow(wp / w, 4);
        y[static_cast<std::size_t>(k)] = static_cast<float>(5.0 / 16.0 * 9.0 / w * r * std::exp(-1.25 * r));
      }
      spectra.push_back(padded("PM" + std::to_string(s), 72));
      function(spectra.back().substr(0, 8), "WAV-SPC-PM", {static_cast<float>(kGrid), 3.0f, 8.0f}, x, y);
    }
    function("COS2", "WAV-SPR-COS", {2.0f}, {}, {});
    // The body data set with the response variable.
    openDirectory(2, "Body directory: BENCH");
    RSDBTB(st);
    RSDFUN(st);
    makeCurrent(2);
    RSSDIR(1, st);
    RSSUPP(padded("BENCH", 16), -1, -1, padded("Body", 72), -1, 2, padded("01-JAN-2024", 11), 0, st);
    RSSDIR(2, st);
    ok = ok && st == 0;
    std::string type = padded("RIGID-MOTION", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1;
    float depth = 100.0f;
    RSTRCC("PUT", padded("HEAVE", 8), FText(type), TextArray(std::span<std::string>(text)), cpx, depth, st);
    std::vector<float> f(kTf), re(kTf), im(kTf, 0.0f);
    for (int i = 0; i < kTf; ++i) f[static_cast<std::size_t>(i)] = 0.05f + 4.95f * static_cast<float>(i) / (kTf - 1);
    for (int h = 0; h < kDirections; ++h) {
      for (int i = 0; i < kTf; ++i)
        re[static_cast<std::size_t>(i)] = 1.0f / (1.0f + std::pow(f[static_cast<std::size_t>(i)] - 0.6f, 2.0f)) + 0.01f * static_cast<float>(h);
      int n = kTf;
      RSTRCP(padded("HEAVE", 8), 10.0f * static_cast<float>(h), 0.0f, n, f, re, im, st);
      ok = ok && st == 0;
    }
  }
  void function(std::string_view name, std::string_view type, std::vector<float> par,
                const std::vector<float>& x, const std::vector<float>& y) {
    int st = 0;
    std::string ty = padded(type, 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    std::array<int, 2> scl{1, 1};
    int npar = static_cast<int>(par.size());
    EFFUND("PUT", padded(name, 8), FText(ty), TextArray(std::span<std::string>(text)), scl, npar, par, st);
    ok = ok && st == 0;
    if (!x.empty()) EFFUNP(padded(name, 8), static_cast<int>(x.size()), x, y, st);
    ok = ok && st == 0;
  }
};

Session& session() {
  static Session s;
  return s;
}

// One stored curve family per iteration: the counter `key` reset so that
// run writes its rows again; reported per frequency point.
void measure(benchmark::State& state, const char* key, const char* what,
             const std::function<void(Session&, int&)>& run) {
  Session& s = session();
  if (!s.ok) {
    state.SkipWithError("the benchmark database could not be set up");
    return;
  }
  MSGLVL("OFF", 5);
  int status = 0;
  for (auto _ : state) {
    int st = 0;
    DAPUIA(key, 1, std::vector<int>{0}, 2, st);
    run(s, status);
    if (status != 0) break;
  }
  MSGLVL("ON", 5);
  if (status != 0) state.SkipWithError(what);
  state.counters["per_point"] = benchmark::Counter(
      static_cast<double>(kDirections) * kGrid * kSpectra,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const std::vector<float> kBeta{90.0f};

void BM_ResponseSpectraThroughTheDatabase(benchmark::State& state) {
  measure(state, "MAX_RE_SPEC", "RSCRSP failed", [](Session& s, int& status) {
    RSCRSP(1, padded("HEAVE", 8), padded("", 8), 1, kBeta, kSpectra, s.spectra, padded("COS2", 8),
           status);
  });
}
BENCHMARK(BM_ResponseSpectraThroughTheDatabase)->Unit(benchmark::kMillisecond);

// RSCSTR over the same family: one short-term curve of 100 sea states.
void BM_ShortTermResponseThroughTheDatabase(benchmark::State& state) {
  measure(state, "MAX_ST_RESP", "RSCSTR failed", [](Session& s, int& status) {
    RSCSTR(padded("HEAVE", 8), 1, kBeta, kSpectra, s.spectra, padded("COS2", 8), status);
  });
}
BENCHMARK(BM_ShortTermResponseThroughTheDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
