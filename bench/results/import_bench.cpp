// bench/results/import_bench.cpp: the import of a synthetic results file:
// 2 bodies x S speeds x H headings x F frequencies x (6 motions + 20
// sections x 6 components), and second order for 36 direction pairs x Q x Q
// frequency pairs, read from its direct-access form into a new database.
// Arguments (H, F, Q, S). The full size is (72, 200, 60, 3). A transfer
// function holds at most 360 cases (headings x speeds), so the pair that
// shows the growth has 2 speeds: (72, 200, 60, 2) and twice the headings
// (144, 200, 60, 2) should take about the ratio of their records (the work
// grows with the file); CI runs the small sizes (6, 20, 6, 3) and (12, 20, 6, 3):
//   ./build/bench/bench_results --benchmark_filter='BM_ImportResultsFile/(6|12)/20/'
// Counters: records of the file, the database pages written, and the
// stores refused (reported failures, and the last case of a motion and of a
// sectional force not found): 0 when everything was stored.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/daadm.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "iffile/plexan.h"
#include "iffile/riffile.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "results/access/rsaccess.h"
#include "results/import/rsimport.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"

namespace {

using namespace wr;

constexpr int kBodies = 2;
constexpr int kSections = 20;
constexpr int kPairs = 36;

std::filesystem::path folder() {
  static const std::filesystem::path d = [] {
    auto p = std::filesystem::temp_directory_path() / "wr-import-bench";
    std::filesystem::create_directories(p);
    // The toolkit's scratch files lie here, not in the working directory.
    ::setenv("TMPDIR", p.c_str(), 1);
    return p;
  }();
  return d;
}

void put(std::string_view group, std::vector<float>& v) {
  v[0] = static_cast<float>(v.size());
  int len = static_cast<int>(v.size()), st = 0;
  PRES73(padded(group, 8), len, v, len, st);
}

// Writes the synthetic file prefix + "SYN<H>.OIN"; the number of records.
long long writeFile(const std::string& name, int headings, int freqs, int q, int speeds) {
  std::string st7 = padded("NEW", 7);
  OPEN73(1, folder().string() + "/", name, ".OIN", FText(st7));
  const std::array<int, 3> sizes{10, 12, 10};
  for (const RifGroup& g : rifRecordGroups()) {
    int st = 0;
    PTAB73(padded(g.name, 8), sizes, g.references, st);
  }
  long long records = 0;
  std::vector<float> v;
  v = {0, 9.81f, 1025.0f, 0, 0};
  put("WGLOBDEF", v);
  for (int r = 1; r <= kBodies * speeds; ++r) {
    v = {0, static_cast<float>(r), static_cast<float>((r - 1) % kBodies + 1), 1, 1, 0,
         static_cast<float>((r - 1) / kBodies) * 2.0f};
    put("WBODCON", v);
  }
  for (int b = 1; b <= kBodies; ++b) {
    v.assign(32, 0.0f);
    v[1] = static_cast<float>(b);
    v[2] = 100.0f;
    put("WBODY", v);
    for (int s = 1; s <= kSections; ++s) {
      v = {0, static_cast<float>(b), static_cast<float>(s), 0, static_cast<float>(s)};
      put("WSECTION", v);
    }
  }
  int ref = 0;
  std::vector<int> w(static_cast<std::size_t>(headings * freqs));
  for (int h = 0; h < headings; ++h)
    for (int f = 0; f < freqs; ++f) {
      w[static_cast<std::size_t>(h * freqs + f)] = ++ref;
      v = {0, static_cast<float>(ref), 1, 2, 1, static_cast<float>(h + 1), 6.2831853f * h / headings, 2,
           static_cast<float>(f + 1), 2.0f - 1.9f * f / freqs};
      put("WDRESREF", v);
      ++records;
    }
  const int first2 = ref + 1;
  for (int p = 0; p < kPairs; ++p)
    for (int i = 0; i < q; ++i)
      for (int j = 0; j < q; ++j) {
        ++ref;
        v = {0, static_cast<float>(ref), 2, 2, 1, 0, 0.5236f * (p / 6), 0, 0.5236f * (p % 6), 2,
             static_cast<float>(i + 1), 0.2f + 0.02f * i, static_cast<float>(j + 1), 0.2f + 0.02f * j};
        put("WDRESREF", v);
        ++records;
      }
  for (int r = 1; r <= kBodies * speeds; ++r) {
    for (int k = 0; k < headings * freqs; ++k) {
      v.assign(16, 0.0f);
      v[1] = static_cast<float>(r);
      v[2] = static_cast<float>(w[static_cast<std::size_t>(k)]);
      v[3] = 1;
      for (int c = 4; c < 16; ++c) v[static_cast<std::size_t>(c)] = 0.001f * static_cast<float>(k + c);
      put("W1MOTION", v);
      ++records;
      for (int s = 1; s <= kSections; ++s) {
        v.assign(17, 0.0f);
        v[1] = static_cast<float>(r);
        v[2] = static_cast<float>(s);
        v[3] = static_cast<float>(w[static_cast<std::size_t>(k)]);
        v[4] = 1;
        for (int c = 5; c < 17; ++c) v[static_cast<std::size_t>(c)] = 0.01f * static_cast<float>(s + c);
        put("W1SFORCE", v);
        ++records;
      }
    }
    for (int k = first2; k <= ref; ++k) {
      v.assign(16, 0.0f);
      v[1] = static_cast<float>(r);
      v[2] = static_cast<float>(k);
      v[3] = 1;
      for (int c = 4; c < 16; ++c) v[static_cast<std::size_t>(c)] = 0.0001f * static_cast<float>(k + c);
      put("W2EXFDIF", v);
      ++records;
    }
  }
  int st = 0;
  CLOS73(0, st);
  return records;
}

// A new results database with its common data set.
struct Database {
  std::string file;
  Database() {
    file = (folder() / "IMPORT.MOD").string();
    std::filesystem::remove(file);
    DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
    resetResultsAccessForTest();
    RSDBUN() = kResultsDbUnit;
    int mxdir = 50, st = 0;
    DSDBFO(kResultsDbUnit, JNEW, file, mxdir, st);
    open(1, "Directory 1 for Common Data");
    DADADM(st);
    DADCTB(st);
    RSINTB(st);
    DSDIRU(kResultsDbUnit, 1, 0, " ", st);
    DEDCID(st);
    std::string name = padded("WAVEREST", 11), version = padded("1.0-00", 11), title = padded("NONE", 72);
    int dbv = 1;
    DACADM("INIT", FText(name), FText(version), dbv, FText(title), st);
    int one = 1;
    DASDIR("INSTALL", one);
    DADFRC("TOLER DIR DEG", 0.005f, " ", st);
    DADFRC("TOLER FROUDE", 0.0005f, " ", st);
    DADFRC("TOLERANCE FR", 0.001f, " ", st);
    DADFIC("SCRATCH RIF", 14, " ", st);
  }
  static void open(int d, std::string_view text) {
    std::string t = padded(text, 80);
    int mxtab = 96, mxfld = 288, msdir = 268435456, st = 0;
    DSDIRO(kResultsDbUnit, d, JNEWRW, 0, JCOMON, FText(t), mxtab, mxfld, msdir, st);
    DEDIDT(st);
    DEDYDT(st);
  }
  // Closes the file; its pages.
  double close() {
    int st = 0;
    DSDBFS(0, 0, st);
    std::error_code ec;
    return static_cast<double>(std::filesystem::file_size(file, ec)) / 16384.0;
  }
};

// True when the function's last stored case (its last direction and Froude
// number) is there with all its frequencies, and there are as many
// directions and Froude numbers as the file has.
bool lastCaseStored(const std::string& function, int headings, int freqs, int speeds) {
  std::vector<float> dirs(kRsMaxCases), fws(kRsMaxFroude);
  int ndir = 0, nfws = 0, st = 0;
  RSTRCW(padded(function, 8), ndir, dirs, nfws, fws, st);
  if (st != 0 || ndir != headings || nfws != speeds) return false;
  std::vector<float> f(static_cast<std::size_t>(freqs)), re(f.size()), im(f.size());
  int n = 0;
  RSTRCD(padded(function, 8), dirs[static_cast<std::size_t>(ndir - 1)], fws[static_cast<std::size_t>(nfws - 1)], n,
         f, re, im, st);
  return st == 0 && n == freqs;
}

// Imports both bodies; the number of stores refused.
int importFile(const std::string& name, int headings, int freqs, int speeds) {
  int refused = 0;
  int file = 0, st = 0;
  RSRRIF("", folder().string() + "/" + name, padded("OIN", 20), file, st);
  if (st != 0) ++refused;
  for (int b = 1; b <= kBodies; ++b) {
    const int dir = b + 1;
    Database::open(dir, "Body directory");
    RSDBTB(st);
    RSDFUN(st);
    DSDIRU(kResultsDbUnit, dir, 0, " ", st);
    DEDCID(st);
    std::vector<int> conds;
    std::vector<float> fws;
    for (int s = 0; s < speeds; ++s) {
      conds.push_back(b + s * kBodies);
      fws.push_back(2.0f * static_cast<float>(s));
    }
    RSRBOD(padded("BODY" + std::to_string(b), 16), padded("Body", 72), b, speeds, fws, conds, 9.81f, 1025.0f,
           0.0f, st);
    if (st != 0) ++refused;
    RSRMAT(b, b, conds, conds, 0.0f, st);
    if (st != 0) ++refused;
    for (const char* function : {"SURGE", "SECL206"})
      if (!lastCaseStored(function, headings, freqs, speeds)) ++refused;
    RSSDIR(1, st);
  }
  CLOS73(1, st);
  rsForgetReferences();
  return refused;
}

void BM_ImportResultsFile(benchmark::State& state) {
  const int headings = static_cast<int>(state.range(0));
  const int freqs = static_cast<int>(state.range(1));
  const int q = static_cast<int>(state.range(2));
  const int speeds = static_cast<int>(state.range(3));
  (void)folder();
  int nstars = 5, mstaru = 2;
  MSGINI(6, nstars, mstaru);
  static bool started = false;
  if (!started) {
    int slots = 10, st = 0;
    const std::array<int, 2> storage{10, 11};
    const std::array<int, 1> md{12};
    PLEXAN(6, -1, slots, storage, 1, md, st);
    started = true;
  }
  const std::string name = "SYN" + std::to_string(headings) + "_" + std::to_string(freqs) + "_" +
                           std::to_string(q) + "_" + std::to_string(speeds);
  const long long records = writeFile(name, headings, freqs, q, speeds);
  double pages = 0;
  int refused = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<Database>();
    resetResultsImportForTest();
    state.ResumeTiming();
    refused = importFile(name, headings, freqs, speeds);
    state.PauseTiming();
    pages = db->close();
    state.ResumeTiming();
  }
  std::filesystem::remove(folder() / (name + ".OIN"));
  runStopActions(0);  // the toolkit's temporary name is released
  state.counters["records"] = static_cast<double>(records);
  state.counters["pages_written"] = pages;
  state.counters["refused"] = refused;
  if (refused != 0) state.SkipWithError("stores were refused: the sizes exceed the accessors' limits");
}
BENCHMARK(BM_ImportResultsFile)
    ->Args({6, 20, 6, 3})
    ->Args({12, 20, 6, 3})
    ->Args({72, 200, 60, 3})
    ->Args({72, 200, 60, 2})
    ->Args({144, 200, 60, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
