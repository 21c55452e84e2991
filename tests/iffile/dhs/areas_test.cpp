// tests/iffile/dhs/areas_test.cpp: areas of MD-files: allocation, release,
// merging, spill, the chain of free areas, the fill routine and the dump.
#include "iffile/dhs/areas.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <vector>

#include "iffile/dhs_support.h"

namespace wr {
namespace {

using namespace dhs;

class AreasTest : public test::DhsTest {
 protected:
  // Two MD-files: file 1 with an account, file 2 (unit -13) without.
  void SetUp() override {
    DhsTest::SetUp();
    DhsParams& p = DHSPAR();
    p.IPSWCD = p.IPSWMD = p.IPSWAL = p.IPSWSA = -1;
    std::int64_t nsf = 0, nwr = 0;
    const std::vector<std::int64_t> codes{1, 1}, units{12, -13}, cd{10, 11};
    OPEN00(30, 2, nsf, nwr, {}, codes, cd, units, {});
    ASSERT_EQ(p.IERR, 0);
    ASSERT_EQ(openMd(1, "a.md", "NEW"), "EMPTY");
  }
  std::int64_t acct(int k, std::int64_t f = 1) { return ICDR00(10, 10 * f + k); }
  std::int64_t ints(std::int64_t nw, std::int64_t f = 1) { return IAMI03(f, nw); }
  std::int64_t& ierr() { return DHSPAR().IERR; }
};

TEST_F(AreasTest, FreshFileHandsOutFromTheHighWaterMark) {
  EXPECT_EQ(acct(5), 1025);
  std::int64_t f = 1;
  EXPECT_EQ(IAMI03(f, 100), 1025);
  EXPECT_EQ(acct(5), 1125);
  EXPECT_EQ(IAMS03(f, 3), 2249);  // single address of word 1125
  EXPECT_EQ(acct(5), 1127);
  EXPECT_EQ(IAMD03(f, 10), 1127);
  EXPECT_EQ(acct(5), 1137);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(ierr(), 0);
}

TEST_F(AreasTest, ReleasesAndMerges) {
  const std::int64_t a = ints(100), b = ints(100), c = ints(100), d = ints(100);
  // The last one given out: the high-water mark goes back.
  REMI03(1, d, 100);
  EXPECT_EQ(ierr(), 0);
  EXPECT_EQ(acct(5), d);
  // One in the middle becomes the current free area.
  REMI03(1, b, 100);
  EXPECT_EQ(acct(3), b);
  EXPECT_EQ(acct(4), b + 100);
  // The one before it merges with it.
  REMI03(1, a, 100);
  EXPECT_EQ(acct(3), a);
  EXPECT_EQ(acct(4), b + 100);
  // Released twice: not allocated, nothing changes.
  DHSPAR().IPSWAL = 0;
  REMI03(1, a, 100);
  DHSPAR().IPSWAL = -1;
  EXPECT_EQ(ierr(), 1);
  EXPECT_EQ(acct(3), a);
  EXPECT_EQ(acct(4), b + 100);
  // A request that fits is served from the start of the free area.
  EXPECT_EQ(ints(40), a);
  EXPECT_EQ(acct(3), a + 40);
  // c lies between the free area and the free words at the end (d was given
  // back): all of it returns to the high-water mark.
  REMI03(1, c, 100);
  EXPECT_EQ(ierr(), 0);
  EXPECT_EQ(acct(5), a + 40);
  EXPECT_EQ(acct(3), 0);
  EXPECT_EQ(acct(4), 0);
  EXPECT_TRUE(has(lines(), "     Attempt to release area that was not allocated."));
}

TEST_F(AreasTest, WrongArguments) {
  const std::int64_t a = ints(100);
  struct Case {
    std::int64_t file, ip, nw;
  };
  for (const Case c : {Case{1, a, 0}, Case{0, a, 10}, Case{3, a, 10}, Case{1, 0, 10}}) {
    ierr() = 0;
    REMI03(c.file, c.ip, c.nw);
    EXPECT_EQ(ierr(), -2) << c.file << " " << c.ip << " " << c.nw;
  }
  ierr() = 0;
  std::int64_t f = 1;
  EXPECT_EQ(IAMI03(f, 0), 0);
  EXPECT_EQ(ierr(), -2);
  ierr() = 0;
  f = 0;
  EXPECT_EQ(IAMI03(f, 5), 0);
  EXPECT_EQ(ierr(), -2);
  EXPECT_TRUE(has(lines(), " *** ERROR RETURN FROM REMI03 ***"));
}

TEST_F(AreasTest, SpillAndTheLastFifth) {
  // A small limit for file 1: its first four fifths are used up first.
  const std::int64_t limit = 1025 + 10000;
  std::int64_t at = 16;
  const std::array<std::int64_t, 1> l{limit};
  NCDW01(10, at, 1, l);
  std::int64_t f = -1;
  EXPECT_EQ(IAMI03(f, 7000), 1025);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(ierr(), 0);
  f = -1;
  // No room below 4/5 of the limit, file 2 has no account open (not open):
  // the last fifth of file 1, with the warning once.
  EXPECT_EQ(IAMI03(f, 1000), 8025);
  EXPECT_EQ(ierr(), 3);
  EXPECT_EQ(f, 1);
  f = -1;
  EXPECT_EQ(IAMI03(f, 1000), 9025);
  EXPECT_EQ(ierr(), 3);
  f = -1;
  EXPECT_EQ(IAMI03(f, 2000), 0);
  EXPECT_EQ(ierr(), -3);
  int warnings = 0;
  for (const auto& s : lines()) warnings += s == "   * WARNING from IAMI03 * ";
  EXPECT_EQ(warnings, 1);
}

TEST_F(AreasTest, SpillGoesToTheNextFileOfTheSameGranule) {
  ASSERT_EQ(openMd(2, "b.md", "NEW", 13), "EMPTY");
  std::int64_t at = 16;
  const std::array<std::int64_t, 1> l{1025 + 1000};
  NCDW01(10, at, 1, l);
  std::int64_t f = -1;
  EXPECT_EQ(IAMI03(f, 900), 1025);
  EXPECT_EQ(f, 2);
  EXPECT_EQ(ierr(), 0);
}

TEST_F(AreasTest, FilesWithoutAccountOrProtected) {
  std::int64_t f = 2;  // a negative unit: no account
  EXPECT_EQ(IAMI03(f, 10), 0);
  EXPECT_EQ(ierr(), -3);
  ierr() = 0;
  ASSERT_EQ(closeMdFile(1), 0);
  openMd(1, "a.md", "READ");
  ASSERT_EQ(ierr(), 0);
  f = 1;
  EXPECT_EQ(IAMI03(f, 10), 0);
  EXPECT_EQ(ierr(), -319);
  EXPECT_TRUE(has(lines(), "     File is protected against writing. IFILE=    1"));
}

TEST_F(AreasTest, DoubleReleaseOnFilesNotOpenOrWithoutAccount) {
  ASSERT_EQ(closeMdFile(1), 0);
  REMD03(1, 1025, 10);
  EXPECT_EQ(ierr(), 0);
  REMD03(2, 1025, 10);
  EXPECT_EQ(ierr(), 2);
  const auto l = lines();
  EXPECT_TRUE(has(l, "     Attempt to release area on file that was not open."));
  EXPECT_TRUE(has(l, "     Attempt to release area on file without allocation."));
}

TEST_F(AreasTest, FullChainBlockGetsANextBlock) {
  // 600 separate free areas: more slots than one block of 1021 words holds.
  std::vector<std::int64_t> at;
  for (int k = 0; k < 1202; ++k) at.push_back(ints(2));
  for (int k = 0; k < 1200; k += 2) REMI03(1, at[static_cast<std::size_t>(k)], 2);
  ASSERT_EQ(ierr(), 0);
  const std::int64_t first = acct(8);
  EXPECT_EQ(ICDR00(10, first + 1), 509);  // (1021 - 3) / 2 slots
  const std::int64_t second = ICDR00(10, first);
  EXPECT_GT(second, 0);
  EXPECT_GT(ICDR00(10, second + 1), 0);
  // Every freed area is handed out again before the high-water mark moves.
  const std::int64_t high = acct(5);
  for (int k = 0; k < 600; ++k) EXPECT_GT(ints(2), 0);
  EXPECT_EQ(acct(5), high);
  EXPECT_EQ(ints(2), high);
}

TEST_F(AreasTest, AllocationsNeverOverlapAndFreedSpaceIsReused) {
  std::mt19937 gen(21);
  std::map<std::int64_t, std::int64_t> live;  // start -> words
  std::int64_t given = 0;
  for (int step = 0; step < 3000; ++step) {
    if (live.empty() || gen() % 2 != 0) {
      const std::int64_t n = gen() % 500 + 1;
      given += n;
      const std::int64_t a = ints(n);
      ASSERT_GT(a, 0);
      ASSERT_EQ(ierr(), 0);
      auto next = live.lower_bound(a);
      if (next != live.end()) {
        ASSERT_GE(next->first, a + n) << step;
      }
      if (next != live.begin()) {
        auto prev = std::prev(next);
        ASSERT_LE(prev->first + prev->second, a) << step;
      }
      live[a] = n;
    } else {
      auto it = live.begin();
      std::advance(it, static_cast<long>(gen() % live.size()));
      REMI03(1, it->first, it->second);
      ASSERT_EQ(ierr(), 0) << step;
      live.erase(it);
    }
  }
  for (const auto& [a, n] : live) {
    REMI03(1, a, n);
    ASSERT_EQ(ierr(), 0);
  }
  // Space given back was handed out again: the file grew far less than the
  // words given out.
  EXPECT_LT(acct(5) - acct(7), given / 3);
}

TEST_F(AreasTest, FillWritesInChunksAndAdvances) {
  std::int64_t f = 1;
  const std::int64_t a = IAMI03(f, 2500);
  DHSPAR().IPSWMD = 2;
  std::int64_t ip = a;
  MDFL02(1, ip, 2500, -9);
  DHSPAR().IPSWMD = -1;
  EXPECT_EQ(ip, a + 2500);
  EXPECT_EQ(ierr(), 0);
  std::vector<std::int64_t> back(2500);
  ip = a;
  MARI02(1, ip, 2500, back);
  EXPECT_EQ(back, std::vector<std::int64_t>(2500, -9));
  int calls = 0;
  for (const auto& s : lines()) calls += s.find("ENTERING MAWI02:") != std::string::npos;
  EXPECT_EQ(calls, 3);  // 1024, 1024, 452
}

TEST_F(AreasTest, FillOfAFileThatIsNotOpenIsRefused) {
  ASSERT_EQ(closeMdFile(1), 0);
  std::int64_t ip = 1025;
  MDFL02(1, ip, 10, 1);
  EXPECT_EQ(ierr(), -1);
  EXPECT_EQ(ip, 1025);
}

TEST_F(AreasTest, DumpOfAnAccount) {
  const std::int64_t a = ints(100);
  (void)ints(100);
  const std::int64_t c = ints(100);
  (void)ints(100);
  REMI03(1, a, 100);
  REMI03(1, c, 100);  // the current free area; a goes to the chain
  ALDM03(1);
  const auto l = lines();
  EXPECT_TRUE(has(l, " Dump of allocation account of file  1"));
  EXPECT_TRUE(has(l, "     Internal free areas:   START      LENGTH    DISTANCE"));
  EXPECT_TRUE(contains(l, " Internal free areas total length:       200"));
}

}  // namespace
}  // namespace wr
