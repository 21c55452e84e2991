// bench/waves_objects/wsobj_bench.cpp: CREATE WAVE-SPECTRUM in a results
// database with the settings store: a family of 100 Pierson Moskowitz
// spectra over a range of periods (1001 ordinates each), and a
// two-dimensional user spectrum of 360 headings by 1001 frequencies typed
// in as rows in reverse order.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/results_database.h"
#include "bench/support/scratch_database.h"
#include "database/daarr.h"
#include "fatigue/efaccess.h"
#include "platform/fixed_text.h"
#include "results/schema/rsschema.h"
#include "ui/framework/base/app_interface.h"
#include "waves/objects/wsobjects.h"

namespace {

using namespace wr;

// Directory 1 of a new file with the result tables and the settings
// store, current; removed at exit.
struct Session : bench::ScratchDatabase {
  Session() : ScratchDatabase("wr-wsobj-bench", kResultsDbUnit) {
    makeResultsCommon(*this);
    int st = 0;
    const std::vector<float> lo(50, 0.05f), hi(50, 4.0f);
    DAPURA("LOWER FREQ", 50, lo, 1, st);
    DAPURA("UPPER FREQ", 50, hi, 1, st);
  }
};

Session& session() {
  static Session s;
  return s;
}

// Every row of the table of the field deleted.
void clearTable(std::string_view field) {
  int tab = 0, fld = 0, kind = 0, st = 0;
  DEDIGT(field, tab, fld, kind, st);
  std::vector<int> records;
  int iarec = JNOADR;
  for (DSADAD(tab, JALLNX, iarec); iarec != JNOADR; DSADAD(tab, JALLNX, iarec))
    records.push_back(iarec);
  for (const int r : records) DEDYRD(tab, r);
}

void putText(std::string_view ident, std::string_view text) {
  VkAiPutTxt(std::string(ident), std::string(text));
}

void BM_Family100(benchmark::State& state) {
  session();
  VkAiClear();
  putText("Name", "PM");
  putText("Descr", "family");
  VkAiPutRea("PTzMin", 3.0f);
  VkAiPutRea("PTzMax", 12.9f);
  VkAiPutRea("PInc", 0.1f);
  MSGLVL("OFF", 5);
  for (auto _ : state) {
    state.PauseTiming();
    clearTable("FUN.NAM");
    state.ResumeTiming();
    int status = -1;
    CRWPMO(1, status);
    if (status != 0 || !EFEXIS("FUN.NAM", " ", "PM100")) state.SkipWithError("the family was refused");
  }
  MSGLVL("ON", 5);
}
BENCHMARK(BM_Family100)->Unit(benchmark::kMillisecond);

void BM_TwoDim360x1001(benchmark::State& state) {
  session();
  std::vector<float> head, frq, dns;
  for (int h = 359; h >= 0; --h) {
    for (int k = 1000; k >= 0; --k) {
      head.push_back(static_cast<float>(h));
      frq.push_back(0.05f + 0.004f * static_cast<float>(k));
      dns.push_back(1.0f + 0.001f * static_cast<float>(k));
    }
  }
  VkAiClear();
  putText("Name", "D2");
  putText("Descr", "directional");
  VkAiPutRvc("Head", head);
  VkAiPutRvc("Freq-2D", frq);
  VkAiPutRvc("Dens-2D", dns);
  MSGLVL("OFF", 5);
  for (auto _ : state) {
    state.PauseTiming();
    clearTable("DWC.NAM");
    clearTable("DWF.FRQ");
    state.ResumeTiming();
    int status = -1;
    CRWU2D(status);
    if (status != 0 || !EFEXIS("DWC.NAM", " ", "D2")) state.SkipWithError("the spectrum was refused");
  }
  MSGLVL("ON", 5);
}
BENCHMARK(BM_TwoDim360x1001)->Unit(benchmark::kMillisecond);

}  // namespace
