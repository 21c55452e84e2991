// bench/database/ds_bench.cpp: timings of the DS core: record creation with key
// entries, and finds by integer and character key, over many pages.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/ds.h"
#include "database/ds_internal.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"

namespace {

using namespace wr;

struct Schema {
  int tab = 0, key = 0, nam = 0, val = 0;
};

// A started block with one directory (memory only, or on a file in a
// temporary folder when pages must be replaced) and table REC.
Schema start(int blockWords, bool onFile) {
  resetDsForTest();
  resetStopActions();
  rio::resetUnits();
  resetMessagForTest();
  int nstars = 5, mstaru = 2;
  MSGINI(6, nstars, mstaru);
  DSINIT(51, 4, 4, 8, 5, 6, 6, blockWords);
  int unit = 0;
  if (onFile) {
    const std::string path = (std::filesystem::temp_directory_path() / "ds_bench.MOD").string();
    std::remove(path.c_str());
    int mxdir = 4, st = 0;
    DSDBFO(9, JNEW, path, mxdir, st);
    unit = 9;
  }
  std::string text = padded("bench", 80);
  int mxtab = 8, mxfld = 16, msdir = 4096 * 4096, st = 0;
  DSDIRO(unit, 1, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
  Schema s;
  DSTAB(s.tab, padded("REC", 16), JINIT, padded("", 72));
  int iktab = 0;
  DSFLD(s.key, padded("REC.KEY", 16), JIKEY, iktab, 100, JNONE, JNONE, padded("", 72));
  iktab = 0;
  DSFLD(s.nam, padded("REC.NAM", 16), JCKEY, iktab, 100, JNONE, 16, padded("", 72));
  iktab = JNONE;
  DSFLD(s.val, padded("REC.VAL", 16), JIARF, iktab, JNONE, 90, JNONE, padded("", 72));
  return s;
}

// Creates n records; every name is set, so each moves to its sorted place.
void fill(const Schema& s, int n) {
  for (int i = 0; i < n; ++i) {
    int r = 0, st = 0;
    DSRECN(s.tab, r, st);
    if (st != 0) return;
    char name[17];
    std::snprintf(name, sizeof name, "N%07d", (i * 7919) % n);
    std::vector<int> key(4);
    PACK4C(key, padded(name, 16), 4);
    const int m = dsAreaMem(r) + dsFld(s.nam, ds::fIOFLD);
    int result = 0;
    DSIKYX(s.tab, r, m, s.nam, 4, key, 0, result);
    const int m2 = dsAreaMem(r) + dsFld(s.nam, ds::fIOFLD);
    std::copy(key.begin(), key.end(), dsIA() + m2);
    dsMarkModified(m2);
  }
}

void BM_CreateRecords(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    const Schema s = start(0, false);
    state.ResumeTiming();
    fill(s, n);
    benchmark::DoNotOptimize(dsW(ds::cTIMEC));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CreateRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FindByKey(benchmark::State& state) {
  const bool small = state.range(0) != 0;
  // 10000 records fill about 250 pages of the whole block; in the small
  // block of 64 frames the 20000 records of the file are paged in and out.
  const int n = small ? 20000 : 10000;
  const Schema s = start(small ? 64 * 4096 : 0, small);
  fill(s, n);
  std::mt19937 gen(1);
  int found = 0;
  for (auto _ : state) {
    const int k = static_cast<int>(gen() % n) + 1;
    int ix = 0, r = 0;
    DSKIN1(s.tab, s.key, k, ix, r);
    char name[17];
    std::snprintf(name, sizeof name, "N%07d", k - 1);
    DSKCH1(s.tab, s.nam, padded(name, 80), ix, r);
    found += r != JNOADR;
  }
  state.counters["found"] = found;
  state.counters["faults"] = dsW(ds::cFLPAG);
  state.SetItemsProcessed(state.iterations() * 2);
  int st = 0;
  DSDBFS(0, 0, st);
}
BENCHMARK(BM_FindByKey)->Arg(0)->Arg(1);

}  // namespace
