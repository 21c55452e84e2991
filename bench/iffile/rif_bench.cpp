// bench/iffile/rif_bench.cpp: writing and reading a results interface file
// of 10^5 records in each form: direct access (PRES73 / GRES73 by
// reference), formatted and unformatted (PRES73 / GREC73 record by record).
// Each benchmark reports the bytes per second it reaches over the file's
// size, and beside it (counter "plain_Bps", and "ratio" = its own rate /
// plain rate) a plain sequential read of the same file in 64 KiB blocks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/messag.h"
#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/groups.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/pool.h"
#include "iffile/plexan.h"
#include "iffile/riffile.h"
#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/word_io.h"
#include "platform/record_io.h"

namespace {

using namespace wr;
using Clock = std::chrono::steady_clock;

constexpr int kRecords = 100000;
constexpr int kWords = 12;  // per record: NW, the reference, ten values
constexpr int kUnit = 14;

// The values index kExt and are also the arguments 0 to 2 the benchmarks are registered with, so
// the enum, the table and the DenseRange calls have to change together.
enum Form { kOin = 0, kOif = 1, kOiu = 2 };
const char* const kExt[] = {".OIN", ".OIF", ".OIU"};

// The static's initialiser does the one-time setup on the first call. startToolkit calls it before
// anything else, so the log on unit 6 is open before PLEXAN is given that unit.
const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    // The process id keeps runs going on at the same time out of each other's files.
    auto d = std::filesystem::temp_directory_path() / ("rif_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    // OPEN73 gets the bare name "bench", while fileBytes and plainRate look under folder(); making
    // this the current directory lets both mean the same file.
    std::filesystem::current_path(d);
    (void)rio::open(6, {.file = (d / "log.txt").string()});
    int nstars = 5, mstaru = 2;
    MSGINI(6, nstars, mstaru);
    return d;
  }();
  return dir;
}

struct Cleanup {
  ~Cleanup() {
    std::error_code ec;
    if (!folder().empty()) std::filesystem::remove_all(folder(), ec);
  }
};

// The toolkit started afresh, as the session start does it.
void startToolkit() {
  (void)folder();
  // Each writeFile and readFile passes through these resets, so no state carries over from the run
  // before, and the times of both benchmarks include this start.
  resetCatalogueForTest();
  resetWordIoForTest();
  resetDhsMsgForTest();
  resetPoolForTest();
  resetDhsParForTest();
  resetCdArrayForTest();
  resetAreasForTest();
  resetGroupsForTest();
  resetMdAccessForTest();
  resetPlexanForTest();
  resetRifForTest();
  int slots = 10, status = 0;
  const std::array<int, 2> storage{10, 11};
  const std::array<int, 1> md{12};
  PLEXAN(6, -1, slots, storage, 1, md, status);
}

// Fills the first kWords words, so rec must be at least that long. Record 1000 becomes 12, 1000,
// 3, 4 and so on up to 12. References up to 100000 are exact in a float.
void record(int k, std::vector<float>& rec) {
  rec[0] = kWords;
  rec[1] = static_cast<float>(k);
  for (int j = 2; j < kWords; ++j) rec[static_cast<std::size_t>(j)] = 0.001f * static_cast<float>(k) + static_cast<float>(j);
}

void openSequential(Form f, bool write) {
  rio::OpenSpec spec;
  spec.file = (folder() / (std::string("bench") + kExt[f])).string();
  // REPLACE lets each iteration write over the file of the one before; OLD requires that writeFile
  // has already made it.
  spec.status = write ? "REPLACE" : "OLD";
  spec.form = f == kOif ? rio::Form::Formatted : rio::Form::Unformatted;
  (void)rio::open(kUnit, spec);
}

// Writes the file of the form; false on a failure.
bool writeFile(Form f) {
  startToolkit();
  if (f == kOin) {
    std::string st = "NEW    ";
    OPEN73(1, "", "bench", ".OIN", FText(st));
  } else {
    openSequential(f, true);
    // The unit stands on the output side here; readFile passes it on the input side, with the two
    // format words swapped to match.
    int in = 0, out = kUnit, st = 0;
    MDCI02(in, "DEFAULT", out, f == kOif ? "FORMATTED" : "UNFORMATTED", 0, st);
  }
  std::vector<float> rec(kWords);
  bool ok = true;
  // The first non-zero status ends the loop, and ok carries the failure to the result.
  for (int k = 1; k <= kRecords && ok; ++k) {
    record(k, rec);
    int len = kWords, st = 0;
    PRES73("BENCHREC", kWords, rec, len, st);
    ok = st == 0;
  }
  // The sequential forms get a closing IEND record of four zeros. readFile stops after kRecords
  // records and so does not read it.
  if (f != kOin) {
    const std::vector<float> iend{0, 0, 0, 0};
    int len = 4, st = 0;
    PRES73("IEND", 4, iend, len, st);
  }
  int st = 0;
  CLOS73(0, st);
  (void)rio::close(kUnit);
  MACL02(0);
  return ok && st == 0;
}

// Reads every record back; the sum of the values (so nothing is optimised
// away), NaN on a failure.
double readFile(Form f) {
  startToolkit();
  std::vector<float> rec(kWords + 4);
  // One value per record is added, 0.001 k + 2 as record() stored it, so a full read gives about
  // 5200050.
  double sum = 0;
  if (f == kOin) {
    std::string st = "OLD    ";
    OPEN73(1, "", "bench", ".OIN", FText(st));
    int ref = 0, s = 0;
    CSEL73(ref, s);
    for (int k = 1; k <= kRecords; ++k) {
      // The references run from 1 as in writeFile, where record() put k in the second word.
      const std::array<int, 1> r{k};
      int nw = 0;
      GRES73("BENCHREC", nw, r, 1, rec, static_cast<int>(rec.size()), s);
      if (s != 0) return std::nan("");
      sum += rec[2];
    }
  } else {
    openSequential(f, false);
    int in = kUnit, out = 0, s = 0;
    MDCI02(in, f == kOif ? "FORMATTED" : "UNFORMATTED", out, "DEFAULT", 0, s);
    std::string name(8, ' ');
    for (int k = 1; k <= kRecords; ++k) {
      // len is set to the whole buffer's size again for each record; the buffer is four words
      // longer than a record.
      int nw = 0, len = static_cast<int>(rec.size());
      GREC73(FText(name), nw, rec, len, s);
      if (s != 0) return std::nan("");
      sum += rec[2];
    }
  }
  int st = 0;
  CLOS73(0, st);
  (void)rio::close(kUnit);
  MACL02(0);
  return sum;
}

// Gives 0 when the size cannot be read, which makes the reported rate and ratio 0 as well.
std::int64_t fileBytes(Form f) {
  std::error_code ec;
  const auto n = std::filesystem::file_size(folder() / (std::string("bench") + kExt[f]), ec);
  return ec ? 0 : static_cast<std::int64_t>(n);
}

// Bytes per second of a plain sequential read of the file (best of three).
double plainRate(Form f) {
  const std::string path = (folder() / (std::string("bench") + kExt[f])).string();
  std::vector<char> block(65536);
  double best = 0;
  for (int r = 0; r < 3; ++r) {
    const auto t0 = Clock::now();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // report() takes a rate of 0 to mean that there is no plain figure.
    if (!file) return 0;
    std::size_t total = 0, n = 0;
    while ((n = std::fread(block.data(), 1, block.size(), file)) > 0) total += n;
    std::fclose(file);
    benchmark::DoNotOptimize(total);
    // The time covers opening and closing the file as well as reading it.
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (s > 0) best = std::max(best, static_cast<double>(total) / s);
  }
  return best;
}

// Call it after the timing loop: it needs the finished file, and plainRate reads that file three
// times. For example, 10 iterations over 5 MB in 0.5 s are 100 MB/s; against a plain 1000 MB/s the
// ratio is 0.1.
void report(benchmark::State& state, Form f, const Clock::duration& spent) {
  const std::int64_t bytes = fileBytes(f);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
  state.counters["file_bytes"] = static_cast<double>(bytes);
  const double plain = plainRate(f);
  const double own = static_cast<double>(state.iterations()) * static_cast<double>(bytes) /
                     std::max(std::chrono::duration<double>(spent).count(), 1e-9);
  state.counters["plain_Bps"] = plain;
  state.counters["ratio"] = plain > 0 ? own / plain : 0;
}

void BM_Write(benchmark::State& state) {
  const Form f = static_cast<Form>(state.range(0));
  // The time is summed by hand because report() needs it for the ratio.
  Clock::duration spent{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (!writeFile(f)) state.SkipWithError("a record was not stored");
    spent += Clock::now() - t0;
  }
  report(state, f, spent);
}

void BM_Read(benchmark::State& state) {
  const Form f = static_cast<Form>(state.range(0));
  // The file is written once, outside the timing, and every iteration reads that same file.
  if (!writeFile(f)) {
    state.SkipWithError("the file could not be written");
    return;
  }
  Clock::duration spent{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const double sum = readFile(f);
    spent += Clock::now() - t0;
    // Only NaN differs from itself, and NaN is how readFile reports a failure; compiler options
    // that assume there are no NaNs would break this test.
    if (sum != sum) state.SkipWithError("a record was not read");
    benchmark::DoNotOptimize(sum);
  }
  report(state, f, spent);
}

// Real time is used so that waiting for the disk counts in the bytes per second, in line with the
// steady clock behind the ratio.
BENCHMARK(BM_Write)->ArgName("form(0 OIN,1 OIF,2 OIU)")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Read)->ArgName("form(0 OIN,1 OIF,2 OIU)")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

const Cleanup kCleanup;

}  // namespace
