// bench/iffile/dhs_bench.cpp: word transfer through the data handling
// system's buffer pool against plain positioned reads and writes of the
// same words at the same positions (counter "ratio": pool time / plain
// time; the plain file sits in the system's page cache like the pooled one);
// allocator churn in an MD-file (counter "file_words": the file's
// high-water mark at the end, "live_words": what is allocated then).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/files.h"
#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/mdfile.h"
#include "iffile/dhs/pool.h"
#include "iffile/dhs/startup.h"
#include "iffile/sysio/catalogue.h"
#include "platform/word_file.h"

namespace {

using namespace wr;
using namespace wr::dhs;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kFileWords = 4 * 1024 * 1024;  // 32 MB: four times the pool
constexpr int kOps = 4096;                            // transfers per iteration

// The data handling system started as the toolkit starts it (968 buffers)
// with MD-file 1 opened "NEW" on a named file.
void startDhs(const std::filesystem::path& dir) {
  resetCatalogueForTest();
  resetPoolForTest();
  resetDhsParForTest();
  resetCdArrayForTest();
  resetAreasForTest();
  DhsParams& p = DHSPAR();
  p.IPSWCD = p.IPSWMD = p.IPSWAL = p.IPSWSA = -1;
  std::int64_t nsf = 0, nwr = 0;
  const std::vector<std::int64_t> one{1}, unit{12}, cd{10, 11};
  OPEN00(30, 1, nsf, nwr, {}, one, cd, unit, {});
  (void)closeMdFile(1);
  std::int64_t code = 1;
  std::string status = "NEW     ";
  MAOP02(1, code, 12, (dir / "pooled.md").string(), FText(status));
}

// MD-file 1 and a plain file of the same words.
class Bench {
 public:
  Bench() {
    dir_ = std::filesystem::temp_directory_path() / ("dhs_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    startDhs(dir_);
    int err = 0;
    fd_ = wordfile::open((dir_ / "plain.md").string(), 3, err);
    std::vector<std::int64_t> block(1 << 16);
    for (std::int64_t pos = 0; pos < kFileWords; pos += static_cast<std::int64_t>(block.size())) {
      for (std::size_t i = 0; i < block.size(); ++i) block[i] = pos + static_cast<std::int64_t>(i);
      std::int64_t ip = pos + 1;
      (void)IBWT02(ind(), static_cast<std::int64_t>(block.size()), block, ip);
      (void)wordfile::writeAt(fd_, block.data(), static_cast<std::int64_t>(block.size() * 8), pos * 8, err);
    }
  }
  ~Bench() {
    int err = 0;
    (void)wordfile::close(fd_, err);
    resetCatalogueForTest();
    resetFilesForTest();  // the run's temporary name file goes too
    std::filesystem::remove_all(dir_);
  }
  static std::int64_t ind() { return packetOf(1); }
  void pool(bool write, std::int64_t pos, std::span<std::int64_t> w) {
    std::int64_t ip = pos + 1;
    const auto n = static_cast<std::int64_t>(w.size());
    benchmark::DoNotOptimize(write ? IBWT02(ind(), n, w, ip) : IBRD02(ind(), n, w, ip));
  }
  void plain(bool write, std::int64_t pos, std::span<std::int64_t> w) {
    int err = 0;
    const auto bytes = static_cast<std::int64_t>(w.size() * 8);
    benchmark::DoNotOptimize(write ? wordfile::writeAt(fd_, w.data(), bytes, pos * 8, err)
                                   : wordfile::readAt(fd_, w.data(), bytes, pos * 8, err));
  }

 private:
  std::filesystem::path dir_;
  int fd_ = -1;
};

// Runs the same transfers (positions, run length) through the pool and
// plainly, timing each side.
void compare(benchmark::State& state, bool write, bool sequential) {
  Bench b;
  const std::int64_t run = state.range(0);
  std::vector<std::int64_t> positions(kOps);
  std::mt19937_64 gen(7);
  std::uniform_int_distribution<std::int64_t> pick(0, kFileWords - run);
  std::int64_t next = 0;
  std::vector<std::int64_t> buf(static_cast<std::size_t>(run), 3);
  double poolNs = 0, plainNs = 0;
  std::int64_t words = 0;
  for (auto _ : state) {
    for (auto& p : positions) {
      if (sequential) {
        if (next + run > kFileWords) next = 0;
        p = next;
        next += run;
      } else {
        p = pick(gen);
      }
    }
    const auto t0 = Clock::now();
    for (const std::int64_t p : positions) b.pool(write, p, buf);
    const auto t1 = Clock::now();
    for (const std::int64_t p : positions) b.plain(write, p, buf);
    const auto t2 = Clock::now();
    poolNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    words += kOps * run;
  }
  state.counters["pool_ns_per_word"] = poolNs / static_cast<double>(words);
  state.counters["plain_ns_per_word"] = plainNs / static_cast<double>(words);
  state.counters["ratio"] = poolNs / plainNs;
}

// Areas of 1 to 2000 words allocated and released at random (about half
// of the calls each) in MD-file 1.
void BM_AllocatorChurn(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("dhs_churn_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  startDhs(dir);
  std::mt19937_64 gen(5);
  std::vector<std::pair<std::int64_t, std::int64_t>> live;
  std::int64_t liveWords = 0, calls = 0;
  for (auto _ : state) {
    for (int k = 0; k < 1000; ++k, ++calls) {
      if (live.empty() || gen() % 2 == 0) {
        std::int64_t f = 1;
        const std::int64_t n = static_cast<std::int64_t>(gen() % 2000) + 1;
        live.emplace_back(IAMI03(f, n), n);
        liveWords += n;
      } else {
        const std::size_t i = gen() % live.size();
        REMI03(1, live[i].first, live[i].second);
        liveWords -= live[i].second;
        live[i] = live.back();
        live.pop_back();
      }
    }
  }
  state.counters["file_words"] = static_cast<double>(ICDR00(10, 15) - 1);
  state.counters["live_words"] = static_cast<double>(liveWords);
  state.counters["calls"] = static_cast<double>(calls);
  state.counters["errors"] = static_cast<double>(DHSPAR().IERR < 0);
  resetCatalogueForTest();
  resetFilesForTest();
  std::filesystem::remove_all(dir);
}

void BM_RandomRead(benchmark::State& s) { compare(s, false, false); }
void BM_RandomWrite(benchmark::State& s) { compare(s, true, false); }
void BM_SequentialRead(benchmark::State& s) { compare(s, false, true); }
void BM_SequentialWrite(benchmark::State& s) { compare(s, true, true); }

}  // namespace

BENCHMARK(BM_RandomRead)->Arg(8)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomWrite)->Arg(8)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SequentialRead)->Arg(8)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SequentialWrite)->Arg(8)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllocatorChurn)->Unit(benchmark::kMillisecond);
