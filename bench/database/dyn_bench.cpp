// bench/database/dyn_bench.cpp: dynamic arrays: a million values appended,
// then read back in slices of 100 and in one get. A slice read must cost in
// proportion to the slice, not to its position in the array.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "platform/fixed_text.h"

namespace {

using namespace wr;

constexpr int kDir = 44;  // a memory-only directory of its own

// A memory-only directory with the dictionary, VAR and a table DYN whose
// records hold one real dynamic array; made current for the benchmark's
// life, the previous current directory made current again afterwards.
class Scratch {
 public:
  Scratch() {
    DSGDIR(prevUnit_, prevDir_);
    if (prevDir_ == 0) {
      int nstars = 5, mstaru = 2;
      MSGINI(6, nstars, mstaru);
      DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
    }
    std::string text = padded("Dynamic-array benchmark", 80);
    int mxtab = 16, mxfld = 64, msdir = 0, st = 0;
    DSDIRO(0, kDir, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
    DEDIDT(st);
    DEDYDT(st);
    tab_ = 0;
    DSTAB(tab_, padded("DYN", 16), JINIT, padded("", 72));
    DEDYNF(field_, padded("DYN.ARR", 16), JRARD, padded("", 72));
    DEDCID(st);
  }
  ~Scratch() {
    int st = 0;
    DSDIRS(0, kDir, 3, st);
    DSSDIR(prevUnit_, prevDir_, st);
  }
  int newRecord() {
    int iarec = JNOADR, st = 0;
    DEDYRN(tab_, iarec, st);
    return iarec;
  }
  void deleteRecord(int iarec) { DEDYRD(tab_, iarec); }
  int tab() const { return tab_; }
  int field() const { return field_; }

 private:
  int prevUnit_ = 0, prevDir_ = 0;
  int tab_ = 0, field_ = 0;
};

std::vector<float> values(int n) {
  std::vector<float> v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(i);
  return v;
}

// Appends n values in appends of `chunk` values each.
void appendAll(Scratch& s, int iarec, const std::vector<float>& v, int chunk) {
  std::vector<float> buf(static_cast<std::size_t>(chunk));
  for (std::size_t at = 0; at < v.size(); at += static_cast<std::size_t>(chunk)) {
    int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(chunk), v.size() - at));
    std::copy_n(v.begin() + static_cast<std::ptrdiff_t>(at), n, buf.begin());
    DEDYAR(JAPP, s.tab(), iarec, s.field(), 0, n, buf);
  }
}

// A million values, appended `range(0)` at a time.
void BM_AppendMillion(benchmark::State& state) {
  Scratch s;
  const std::vector<float> v = values(1000000);
  const int chunk = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    const int iarec = s.newRecord();
    state.ResumeTiming();
    appendAll(s, iarec, v, chunk);
    state.PauseTiming();
    s.deleteRecord(iarec);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_AppendMillion)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

// All range(0) values read back in slices of 100 (the array appended 100
// values at a time, one value record per append): linear in the count.
void BM_ReadSlicesOf100(benchmark::State& state) {
  Scratch s;
  const int count = static_cast<int>(state.range(0));
  const int iarec = s.newRecord();
  appendAll(s, iarec, values(count), 100);
  std::vector<float> out(100);
  for (auto _ : state) {
    for (int ipos = 1; ipos <= count; ipos += 100) {
      int n = 100;
      DEDYAR(JGET, s.tab(), iarec, s.field(), ipos, n, out);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetComplexityN(count);
  s.deleteRecord(iarec);
}
BENCHMARK(BM_ReadSlicesOf100)
    ->Arg(125000)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// All range(0) values in one get.
void BM_ReadAllInOneGet(benchmark::State& state) {
  Scratch s;
  const int count = static_cast<int>(state.range(0));
  const int iarec = s.newRecord();
  appendAll(s, iarec, values(count), 5000);
  std::vector<float> out(static_cast<std::size_t>(count));
  for (auto _ : state) {
    int n = 0;
    DEDYAR(JGET, s.tab(), iarec, s.field(), 0, n, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  s.deleteRecord(iarec);
}
BENCHMARK(BM_ReadAllInOneGet)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Name look-ups as the table accessors make them on every call.
void BM_DictionaryLookUp(benchmark::State& state) {
  Scratch s;
  const std::string_view names[] = {"DYN.ARR", "VAR.POINT", "VAR.REA", "ID.TBL",
                                    "DYN",     "VAR.CHR",   "ID.KEY",  "VAR.INT"};
  std::size_t i = 0;
  for (auto _ : state) {
    int t = 0, f = 0, k = 0, st = 0;
    DEDIGT(names[i++ & 7], t, f, k, st);
    benchmark::DoNotOptimize(f);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DictionaryLookUp);

}  // namespace
