// tests/database/dspage_test.cpp: the page layer in a small block: replacement of
// pages, write-out of modified pages only, pinned frames, long records, the clock.
#include <limits>
#include <random>

#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

int writes = 0;

class DsPageTest : public DsCoreTest {
 protected:
  int blockSize() const override { return 16 * 4096; }  // 14 frames for data

  void SetUp() override {
    DsCoreTest::SetUp();
    writes = 0;
    DsFileOps ops = dsDefaultFileOps();
    auto write = ops.write;
    ops.write = [write](int u, int r, std::span<int> w) {
      ++writes;
      return write(u, r, w);
    };
    dsSetFileOps(ops);
    ASSERT_EQ(openNewFile(dir_.file("paged.MOD"), 9, 4), 0);
    ASSERT_EQ(newDirectory(9, 1, 8, 16, 256 * 4096), 0);
    tab_ = table("BIG");
    key_ = field("BIG.KEY", JIKEY, JNONE, JNONE, 8);
    val_ = field("BIG.VAL", JIVAR);
    field("BIG.PAD", JIARF, 190);
  }
  void fill(int n) {
    for (int i = 0; i < n; ++i) {
      const int r = newRecord(tab_);
      putInt(r, val_, 3 * word(r, key_));
    }
  }
  int tab_ = 0, key_ = 0, val_ = 0;
};

TEST_F(DsPageTest, RecordsStayCorrectWhenPagesAreReplaced) {
  fill(400);  // about 20 pages
  EXPECT_GT(dsW(cFLPAG), 0);
  ASSERT_EQ(count(tab_), 400);
  for (int k = 1; k <= 400; k += 7) EXPECT_EQ(word(findInt(tab_, key_, k), val_), 3 * k) << k;
  int n = 0;
  for (int r = JNOADR;;) {
    DSADAD(tab_, JALLNX, r);
    if (r == JNOADR) break;
    EXPECT_EQ(word(r, val_), 3 * word(r, key_));
    ++n;
  }
  EXPECT_EQ(n, 400);
}

TEST_F(DsPageTest, OnlyModifiedPagesAreWrittenBeforeTheirFramesAreReused) {
  fill(400);
  int st = 0;
  DSDIRS(9, 1, 2, st);
  ASSERT_EQ(st, 0);
  const int saved = writes;
  // Reading every record replaces clean pages only: nothing is written.
  for (int k = 1; k <= 400; ++k) ASSERT_EQ(word(findInt(tab_, key_, k), val_), 3 * k);
  EXPECT_EQ(writes, saved);
  // Changing every record makes every replaced page a write.
  for (int k = 1; k <= 400; ++k) putInt(findInt(tab_, key_, k), val_, -k);
  EXPECT_GT(writes, saved);
  for (int k = 1; k <= 400; k += 9) EXPECT_EQ(word(findInt(tab_, key_, k), val_), -k);
}

TEST_F(DsPageTest, WithEveryFramePinnedARequestFails) {
  fill(400);
  std::vector<int> pinned;
  const int mx = dsW(cMXPAG);
  for (int f = 0; f < mx; ++f) {
    if (dsFrame(cALPAG, f) > 0) {
      const int head = dsW(4096 * f + 1);
      const int a = head < 0 ? -head : head;
      DSPAGE(JPF, a);
      pinned.push_back(a);
    }
  }
  int r = 0, st = 0;
  int absent = -1;  // a page on the file that is not in memory
  for (int v = 0; v < dsPageCount() && absent < 0; ++v) {
    if (dsDba(v) > 0 && dsCma(v) == kNotInMemory) absent = v;
  }
  ASSERT_GE(absent, 0);
  int probe = -(8 * 4096 * absent);
  EXPECT_EQ(DSIPAG(probe, 0), kNotInMemory);
  EXPECT_TRUE(emitted("Insufficient contiguous FREE PAGES in DS COMMON block"));
  for (int a : pinned) DSPAGE(JPRT, a);
  DSRECN(tab_, r, st);
  EXPECT_EQ(st, 0);
}

TEST_F(DsPageTest, ATwoPageRecordIsReadWithOneFault) {
  const int t = table("LONG");
  field("LONG.A", JIARF, 5000);
  const int r = newRecord(t);
  ASSERT_EQ(dsW(dsAreaMem(r) + aLEN), 8192);
  int st = 0;
  DSDIRS(9, 1, 1, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(oldDirectory(9, 1), 0);
  const int faults = dsW(cFLPAG);
  int a = r;
  const int m = DSIPAG(a, 0);
  ASSERT_NE(m, kNotInMemory);
  EXPECT_EQ(dsW(cFLPAG), faults + 1);
  EXPECT_EQ(dsW(m + 8191), r);  // its tail, on the second page
  EXPECT_EQ(dsFrame(cTMPAG, dsFrameOf(m + 4096)), -dsFrame(cTMPAG, dsFrameOf(m)));
}

TEST_F(DsPageTest, TheClockContinuesAtOneAfterTheLargestInteger) {
  fill(400);
  dsW(cTIMEC) = 2147483646;
  const int r = findInt(tab_, key_, 1);
  DSPAGE(JPT, r);
  DSPAGE(JPT, r);
  EXPECT_EQ(dsW(cTIMEC), 1);
  // Older pages keep a positive age: replacement goes on.
  for (int k = 1; k <= 400; k += 3) ASSERT_EQ(word(findInt(tab_, key_, k), val_), 3 * k);
}

// One frame is taken from the order of use without looking at every frame:
// it is the frame the scan of all frames picks (a free one, the first from
// RBPAG on; else the unpinned run used longest ago, of equal stamps the
// first from RBPAG on), through finds, changes, stamps, pins, the clock
// passing the largest integer and a directory leaving and coming back.
TEST_F(DsPageTest, OneFrameIsTheOneTheScanOfAllFramesPicks) {
  fill(400);
  std::mt19937 gen(8);
  std::vector<int> pinned;
  for (int step = 0; step < 900; ++step) {
    if (step == 300) dsW(cTIMEC) = 2147483600;
    if (step == 600) {
      for (int r : pinned) DSPAGE(JPRT, r);
      pinned.clear();
      int st = 0;
      DSDIRS(9, 1, 1, st);
      ASSERT_EQ(st, 0);
      ASSERT_EQ(oldDirectory(9, 1), 0);
    }
    const int r = findInt(tab_, key_, 1 + static_cast<int>(gen() % 400));
    switch (gen() % 4) {
      case 0:
        putInt(r, val_, step);
        break;
      case 1:
        DSPAGE(JPT, r);
        break;
      case 2:
        if (pinned.size() < 4) {
          DSPAGE(JPF, r);
          pinned.push_back(r);
        }
        break;
      default:
        if (!pinned.empty()) {
          DSPAGE(JPRT, pinned.back());
          pinned.pop_back();
        }
        break;
    }
    bool freeByOrder = false;
    bool freeByScan = false;
    ASSERT_EQ(dsFrameChoice(1, false, freeByOrder), dsFrameChoice(1, true, freeByScan)) << step;
    ASSERT_EQ(freeByOrder, freeByScan) << step;
  }
  EXPECT_GT(dsW(cFLPAG), 300);  // most steps replaced a page
}

TEST_F(DsPageTest, PagesOfAMemoryDirectoryAreNeverReplaced) {
  ASSERT_EQ(newDirectory(0, 2, 4, 4, 64 * 4096), 0);
  const int t = table("MEM");
  field("MEM.A", JIARF, 4000);
  int st = 0;
  int made = 0;
  for (int i = 0; i < 20 && st == 0; ++i) {
    int r = 0;
    DSRECN(t, r, st);
    if (st == 0) ++made;
  }
  EXPECT_EQ(st, -10);
  EXPECT_EQ(made, 13);  // every frame but the control area and two descriptor tables
  for (int f = 0; f < dsW(cMXPAG); ++f) EXPECT_LE(dsFrame(cALPAG, f), 0);
}

}  // namespace
}  // namespace wr::test

namespace wr::test {
namespace {

// Open and close counts raised past the 32-bit range are taken back by the
// close count: their difference, which tells an unclean close, stays.
TEST(DsCountSessions, CountsPastTheLargestIntegerKeepTheirDifference) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    int opened, closed, openInc, closeInc, wantOpened, wantClosed;
  };
  const Case cases[] = {
      {4, 4, 1, 0, 5, 4},                 // an ordinary opening
      {kMax, kMax, 1, 0, 1, 0},           // opened once more after a clean close
      {kMax, kMax - 1, 0, 1, kMax, kMax}, // closed at the largest integer
      {kMax, kMax - 3, 1, 0, 4, 0},       // three unclean closes before
      {kMin, kMin, 1, 0, 1, 0},           // a damaged header
      {kMax, kMin, 1, 0, kMax, 0},        // a difference past the range is held at the largest
  };
  for (const Case& c : cases) {
    int opened = c.opened, closed = c.closed;
    dsCountSessions(opened, closed, c.openInc, c.closeInc);
    EXPECT_EQ(opened, c.wantOpened) << c.opened << " " << c.closed;
    EXPECT_EQ(closed, c.wantClosed) << c.opened << " " << c.closed;
  }
}

}  // namespace
}  // namespace wr::test
