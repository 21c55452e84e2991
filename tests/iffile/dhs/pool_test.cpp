// tests/iffile/dhs/pool_test.cpp: the buffer pool and its hashing table,
// buffered and direct transfers between callers and MD-files.
#include "iffile/dhs/pool.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <vector>

#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs_support.h"

namespace wr {
namespace {

using namespace dhs;

class PoolTest : public test::DhsTest {
 protected:
  static constexpr std::int64_t kNWR = 1024;
  std::int64_t ind(std::int64_t k = 1) const { return packetOf(k); }

  std::int64_t write(std::int64_t pos, std::vector<std::int64_t> words, std::int64_t k = 1) {
    std::int64_t ip = pos + 1;
    return IBWT02(ind(k), static_cast<std::int64_t>(words.size()), words, ip);
  }
  std::vector<std::int64_t> read(std::int64_t pos, std::int64_t n, std::int64_t k = 1, std::int64_t* status = nullptr) {
    std::vector<std::int64_t> w(static_cast<std::size_t>(n), -1);
    std::int64_t ip = pos + 1;
    const std::int64_t r = IBRD02(ind(k), n, w, ip);
    if (status) *status = r;
    return w;
  }
  // The buffer holding the block of position pos, 0 when none.
  std::int64_t holder(std::int64_t pos, std::int64_t k = 1) {
    std::int64_t len = 1;
    const std::int64_t b = IBTS02(ind(k), pos, len);
    return b > 0 ? b : 0;
  }
  std::int64_t slotOf(std::int64_t pos, std::int64_t k = 1) { return slot((ind(k) + pos) % hashSize()); }
  static std::vector<std::int64_t> iota(std::size_t n, std::int64_t from) {
    std::vector<std::int64_t> v(n);
    std::iota(v.begin(), v.end(), from);
    return v;
  }
};

TEST_F(PoolTest, PoolOfTheToolkitsStartUp) {
  hW2() = 178;
  BUOP01();
  EXPECT_EQ(DHSPAR().IERR, 0);
  EXPECT_EQ(hW3(), 180);
  EXPECT_EQ(hashHead(), 180);
  EXPECT_EQ(hashSize(), 2909);
  EXPECT_EQ(W(181), 2909);
  EXPECT_EQ(W(180), 0);  // no extended block
  EXPECT_EQ(hW5(), 968);
  EXPECT_EQ(hW2(), 3094);
  // Free buffers are handed out in the order made: rising index.
  EXPECT_EQ(prevOf(180), 3094);
  EXPECT_EQ(prevOf(prevOf(180)), 3094 + 1029);
  const auto l = lines();
  EXPECT_TRUE(has(l, "     HASHING TABLE WITH   2909 ENTRIES AT INDEX  180"));
  EXPECT_TRUE(has(l, "     BUFFER AREA=  996906 BUFFER SIZE=  1024 NUMBER OF BUFFERS=  968"));
}

TEST_F(PoolTest, SmallAreasAndTableSizes) {
  struct Case {
    std::int64_t lengt, w2;
    std::int64_t ierr, slots, buffers;
  };
  const Case cases[] = {
      {3476, 178, 0, 11, 2},  // passes the check with 3 estimated, makes 2
      {3475, 178, -5, 0, 0},
      {4508, 1, 0, 17, 0},  // 3(m+o) = 12 gives T = 13; 15 is divisible by 3
  };
  for (const Case& c : cases) {
    resetPoolForTest();
    resetDhsParForTest();
    hLENGT() = c.lengt;
    hW2() = c.w2;
    BUOP01();
    EXPECT_EQ(DHSPAR().IERR, c.ierr) << c.lengt;
    if (c.ierr == 0) {
      EXPECT_EQ(hashSize(), c.slots) << c.lengt;
      if (c.buffers) {
        EXPECT_EQ(hW5(), c.buffers) << c.lengt;
      }
    }
  }
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM BUOP01 *** ERROR FLAG = -5"));
  EXPECT_TRUE(has(l, "     Insufficient buffer area: LENGTH=  3475 NEXT=  181 LNGTBF= 1029"));
  EXPECT_TRUE(has(l, "     BUFFER AREA=    3294 BUFFER SIZE=  1024 NUMBER OF BUFFERS=    2"));
}

TEST_F(PoolTest, ExtendedBlockBuffers) {
  DHSPAR().LENEXT = 10 * (kNWR + 5) + 10;
  buildBareDhs({"ext.md"}, 4300);
  EXPECT_GT(W(hashHead()), kAreaCapacity);  // the first extended buffer
  EXPECT_EQ(hW5(), 3 + 10);
  // Thirteen blocks fit; the extended buffers are used like the others.
  for (std::int64_t b = 0; b < 13; ++b) ASSERT_EQ(write(b * kNWR, iota(kNWR, b * kNWR)), kNWR);
  for (std::int64_t b = 0; b < 13; ++b) EXPECT_GT(holder(b * kNWR), 0) << b;
  EXPECT_GT(holder(12 * kNWR), kAreaCapacity);
  const auto back = read(0, 13 * kNWR);
  EXPECT_EQ(back, iota(13 * kNWR, 0));
  // A second pool in the same process reserves nothing new.
  const auto* block = controlArea().ext;
  hW2() = 20;
  BUOP01();
  EXPECT_EQ(controlArea().ext, block);
}

TEST_F(PoolTest, ExtendedBlockTooSmallOrNotAskedFor) {
  struct Case {
    std::int64_t lenext;
    bool reserved;
  };
  for (const Case c : {Case{kNWR, false}, Case{2 * (kNWR + 5) + 5, true}}) {
    resetPoolForTest();
    resetDhsParForTest();
    DHSPAR().LENEXT = c.lenext;
    hLENGT() = 4300;
    hW2() = 20;
    BUOP01();
    EXPECT_EQ(controlArea().ext != nullptr, c.reserved) << c.lenext;
    EXPECT_EQ(hW5(), 3) << c.lenext;  // fewer than 3 extended buffers are not used
  }
}

TEST_F(PoolTest, WordsComeBackThroughThePoolAndTheFile) {
  buildBareDhs({"a.md"}, 8000);  // 6 buffers: most blocks go to the file and back
  ASSERT_LE(hW5(), 7);
  std::mt19937 gen(12345);
  std::vector<std::int64_t> model(40000, 0);
  std::uniform_int_distribution<std::int64_t> pos(0, 39000), len(1, 900);
  std::int64_t used = 0;
  for (int k = 0; k < 300; ++k) {
    const std::int64_t p = pos(gen), n = len(gen);
    std::vector<std::int64_t> w(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) w[static_cast<std::size_t>(i)] = model[static_cast<std::size_t>(p + i)] = gen();
    ASSERT_EQ(write(p, w), n);
    used = std::max(used, p + n);
  }
  EXPECT_EQ(rw(ind(), 19), used);
  for (int k = 0; k < 300; ++k) {
    const std::int64_t p = pos(gen) % used, n = std::min<std::int64_t>(len(gen), used - p);
    const auto w = read(p, n);
    for (std::int64_t i = 0; i < n; ++i) ASSERT_EQ(w[static_cast<std::size_t>(i)], model[static_cast<std::size_t>(p + i)]) << p + i;
  }
  EXPECT_EQ(DHSPAR().IERR, 0);
}

TEST_F(PoolTest, StealsTheLeastRecentlyUsedBuffer) {
  buildBareDhs({"lru.md"}, 4300);  // 3 buffers
  ASSERT_EQ(hW5(), 3);
  for (std::int64_t b = 0; b < 3; ++b) ASSERT_EQ(write(b * kNWR, {b}), 1);
  (void)read(0, 1);  // block 0 used again: block 1 is the oldest now
  ASSERT_EQ(write(3 * kNWR, {3}), 1);
  EXPECT_GT(holder(0), 0);
  EXPECT_EQ(holder(1 * kNWR), 0);
  EXPECT_GT(holder(2 * kNWR), 0);
  EXPECT_GT(holder(3 * kNWR), 0);
  // The stolen modified block was written back: it reads from the file.
  EXPECT_EQ(read(kNWR, 1), std::vector<std::int64_t>{1});
  const auto w = test::fileWords(dir_.file("lru.md"));
  ASSERT_GE(w.size(), 2u * kNWR);
  EXPECT_EQ(w[kNWR], 1);
}

TEST_F(PoolTest, StealsAcrossFilesByStamp) {
  buildBareDhs({"f1.md", "f2.md"}, 4300 + 19);
  ASSERT_EQ(hW5(), 3);
  ASSERT_EQ(write(0, {10}, 2), 1);
  ASSERT_EQ(write(0, {20}, 1), 1);
  ASSERT_EQ(write(kNWR, {21}, 1), 1);
  ASSERT_EQ(write(kNWR, {11}, 2), 1);  // steals file 2's block 0 (oldest stamp)
  EXPECT_EQ(holder(0, 2), 0);
  EXPECT_GT(holder(0, 1), 0);
  EXPECT_EQ(read(0, 1, 2), std::vector<std::int64_t>{10});
}

TEST_F(PoolTest, CollidingKeysShareASlot) {
  buildBareDhs({"hash.md"}, 4300);  // 3 buffers, 11 slots; 1024 = 1 mod 11
  ASSERT_EQ(hashSize(), 11);
  const std::int64_t a = 0, b = 11 * kNWR;  // same slot
  (void)read(a, 1);
  ASSERT_EQ(write(b, {5}), 1);
  (void)read(a, 1);
  EXPECT_EQ(slotOf(a), -2);
  ASSERT_EQ(write(kNWR, {6}), 1);  // third buffer, free
  ASSERT_EQ(write(2 * kNWR, {7}), 1);  // steals block b (the oldest): -1
  EXPECT_EQ(slotOf(a), -1);
  // The remaining one is found through its ring; the slot names it again.
  const std::int64_t h = holder(a);
  EXPECT_GT(h, 0);
  EXPECT_EQ(slotOf(a), h);
  // Finding a buffer does not stamp it; copying does. Block a copied now,
  // block 1024 is the oldest and goes for b.
  (void)read(a, 1);
  EXPECT_EQ(read(b, 1), std::vector<std::int64_t>{5});  // back from the file
  EXPECT_EQ(slotOf(a), -2);
  ASSERT_EQ(write(3 * kNWR, {8}), 1);  // steals 2048
  ASSERT_EQ(write(4 * kNWR, {9}), 1);  // steals a
  EXPECT_EQ(slotOf(a), -1);
  ASSERT_EQ(write(5 * kNWR, {9}), 1);  // steals b
  EXPECT_EQ(slotOf(a), 0);
  HCHK02();
  EXPECT_EQ(DHSPAR().IERR, 0);
  EXPECT_TRUE(has(lines(), "     Hashing table size    11"));
}

TEST_F(PoolTest, TestOfARange) {
  buildBareDhs({"range.md"}, 4300);
  ASSERT_EQ(write(kNWR, {1}), 1);
  const std::int64_t b = holder(kNWR);
  std::int64_t len = 10;
  EXPECT_EQ(IBTS02(ind(), 0, len), 0);  // shorter than the way to the next block
  EXPECT_EQ(len, 10);
  len = 2000;
  EXPECT_EQ(IBTS02(ind(), 0, len), -b);
  EXPECT_EQ(len, kNWR);
  len = 5;
  EXPECT_EQ(IBTS02(ind(), kNWR + 3, len), b);
  EXPECT_EQ(len, 0);
}

TEST_F(PoolTest, ReadEdges) {
  buildBareDhs({"edge.md"});
  ASSERT_EQ(write(0, iota(10, 1)), 10);
  std::int64_t ip = 4, st = 0;
  std::vector<std::int64_t> none;
  EXPECT_EQ(IBRD02(ind(), 0, none, ip), 0);
  EXPECT_EQ(ip, 4);
  // One word past the used length reads (as IZERO); two words fail.
  const auto w = read(9, 2, 1, &st);
  EXPECT_EQ(st, 2);
  EXPECT_EQ(w, (std::vector<std::int64_t>{10, 0}));
  (void)read(9, 3, 1, &st);
  EXPECT_EQ(st, -20);
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM IBRD02 ***"));
  EXPECT_TRUE(has(l, "     ERROR FLAG =-20"));
  EXPECT_TRUE(has(l, "     INPUT ARGUMENTS : INDX=  19 NW=    3 IP=             10"));
}

TEST_F(PoolTest, DirectReadTakesModifiedBuffersOverTheFile) {
  buildBareDhs({"direct.md"});
  ASSERT_EQ(write(0, iota(20000, 1)), 20000);  // aligned and long: direct
  EXPECT_EQ(holder(0), 0);
  EXPECT_EQ(holder(5000), 0);
  ASSERT_EQ(write(1500, {-7}), 1);  // block 1024 read into the pool and changed
  EXPECT_GT(holder(1500), 0);
  const auto w = read(0, 20000);
  auto expect = iota(20000, 1);
  expect[1500] = -7;
  EXPECT_EQ(w, expect);
  // The file itself still holds the old word: the buffer is modified.
  EXPECT_EQ(test::fileWords(dir_.file("direct.md"))[1500], 1501);
}

TEST_F(PoolTest, UnalignedLongReadGoesThroughABufferThenDirect) {
  buildBareDhs({"unal.md"});
  ASSERT_EQ(write(0, iota(21000, 1)), 21000);
  ASSERT_EQ(holder(0), 0);
  const auto w = read(1, 20000);
  EXPECT_EQ(w, iota(20000, 2));
  EXPECT_GT(holder(0), 0);          // the first 1023 words through a buffer
  EXPECT_EQ(holder(kNWR), 0);       // whole blocks from 1024 on directly
  EXPECT_EQ(holder(18 * kNWR), 0);
  EXPECT_GT(holder(19 * kNWR), 0);  // the last 545 words, below DIRTRA
}

TEST_F(PoolTest, GapBeforeNewDataIsClearedWhenAskedFor) {
  buildBareDhs({"gap.md", "nogap.md"});
  ASSERT_EQ(write(5 * kNWR, iota(20000, 1)), 20000);
  // The gap blocks are on the file before the first block of the request.
  const auto w = test::fileWords(dir_.file("gap.md"));
  ASSERT_GE(w.size(), 5u * kNWR);
  for (std::size_t i = 0; i < 5 * kNWR; ++i) ASSERT_EQ(w[i], 0) << i;
  EXPECT_GT(holder(5 * kNWR), 0);  // the first block went through the pool
  EXPECT_EQ(holder(6 * kNWR), 0);  // the rest directly
  DHSPAR().LZERO = false;
  ASSERT_EQ(write(5 * kNWR, {1}, 2), 1);
  EXPECT_EQ(std::filesystem::file_size(dir_.file("nogap.md")), 0u);
}

TEST_F(PoolTest, DirectWriteDiscardsBuffersOfItsBlocks) {
  buildBareDhs({"disc.md"});
  ASSERT_EQ(write(0, iota(20000, 1)), 20000);
  ASSERT_EQ(write(2 * kNWR + 3, {-1}), 1);
  const std::int64_t b = holder(2 * kNWR);
  ASSERT_GT(b, 0);
  ASSERT_EQ(write(0, iota(20000, 100)), 20000);
  EXPECT_EQ(holder(2 * kNWR), 0);
  EXPECT_EQ(nextOf(hashHead()), b);  // back at the front of the free list
  EXPECT_EQ(test::fileWords(dir_.file("disc.md"))[2 * kNWR + 3], 100 + 2 * kNWR + 3);
}

TEST_F(PoolTest, NegativeThresholdWritesDirectlyAndNeverReadsDirectly) {
  buildBareDhs({"neg.md"});
  DHSPAR().DIRTRA = -1;
  ASSERT_EQ(write(0, iota(kNWR, 1)), kNWR);
  EXPECT_EQ(holder(0), 0);
  EXPECT_EQ(test::fileWords(dir_.file("neg.md")).size(), static_cast<std::size_t>(kNWR));
  EXPECT_EQ(read(0, kNWR), iota(kNWR, 1));
  EXPECT_GT(holder(0), 0);
}

TEST_F(PoolTest, FilesHoldWordsAtTheirPositions) {
  buildBareDhs({"layout.md"});
  std::vector<std::int64_t> w{0x0102030405060708, -3, 7};
  ASSERT_EQ(write(2 * kNWR + 5, w), 3);
  // Stealing every buffer writes the block back.
  for (std::int64_t b = 10; b < 10 + hW5(); ++b) ASSERT_EQ(write(b * kNWR, {b}), 1);
  ASSERT_EQ(holder(2 * kNWR), 0);
  const std::string bytes = test::readFile(dir_.file("layout.md"));
  ASSERT_GE(bytes.size(), (2 * kNWR + 8) * 8);
  const char* p = bytes.data() + (2 * kNWR + 5) * 8;
  EXPECT_EQ(std::string(p, 8), std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
  std::int64_t v = 0;
  std::memcpy(&v, p + 8, 8);
  EXPECT_EQ(v, -3);
}

TEST_F(PoolTest, WriteBehindOfTheOldestModifiedBuffer) {
  buildBareDhs({"wb.md"}, 4300);
  DHSPAR().LASY = true;
  ASSERT_EQ(write(0, {1}), 1);
  EXPECT_EQ(rw(ind(), 12), 0);  // one buffer: nothing written behind
  ASSERT_EQ(write(kNWR, {2}), 1);
  const std::int64_t x = -rw(ind(), 12);
  ASSERT_GT(x, 0);  // block 0 is on the file, its buffer out of every ring
  EXPECT_EQ(addrOf(x), 0);
  EXPECT_LT(nextOf(x), 0);
  EXPECT_EQ(test::fileWords(dir_.file("wb.md"))[0], 1);
  // The next transfer of the file finishes it: the buffer is clean again.
  EXPECT_EQ(read(0, 1), std::vector<std::int64_t>{1});
  EXPECT_EQ(ownerOf(x), -ind());
  EXPECT_EQ(rw(ind(), 19), kNWR + 1);
  HCHK02();
  EXPECT_EQ(DHSPAR().IERR, 0);
}

TEST_F(PoolTest, HashingFaultsAreFound) {
  buildBareDhs({"fault.md"}, 4300);
  ASSERT_EQ(write(0, {1}), 1);
  slot(ind() % hashSize()) = 0;  // the buffer no longer recorded
  HCHK02();
  EXPECT_EQ(DHSPAR().IERR, -255);
  const auto l = lines();
  EXPECT_TRUE(has(l, " HCHK02 Undetected error in hashing table."));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM HCHK02 ***"));
  EXPECT_TRUE(has(l, "     ERROR FLAG = -255"));
}

TEST_F(PoolTest, FurtherPacketsOnlyInTheKeptWords) {
  buildBareDhs({"pk.md"}, 4300);
  std::vector<std::int64_t> made;
  for (int k = 0; k < 12; ++k) made.push_back(IPKT02(ind()));
  for (int k = 0; k < 10; ++k) {
    EXPECT_GT(made[static_cast<std::size_t>(k)], hLENGT() - 199) << k;
    EXPECT_EQ(rw(made[static_cast<std::size_t>(k)], 16), rw(ind(), 16));
  }
  EXPECT_EQ(made[10], -1);  // the kept words are full: refused, no buffer taken
  EXPECT_EQ(made[11], -1);
  EXPECT_EQ(nextOf(hashHead()) != hashHead(), true);
  EXPECT_TRUE(has(lines(), " *** ERROR RETURN FROM IPKT02 ***"));
}

TEST_F(PoolTest, BufferCountsPerFile) {
  buildBareDhs({"c1.md", "c2.md"}, 8000);
  DHSPAR().IPSWMD = 1;
  ASSERT_EQ(write(0, {1}, 1), 1);
  (void)read(0, 1, 2);
  EXPECT_EQ(bufferCount(1, true), 1);
  EXPECT_EQ(bufferCount(2, false), 1);
  IBCN02(packetOf(1), -packetOf(1), 1);
  EXPECT_EQ(bufferCount(1, true), 0);
  EXPECT_EQ(bufferCount(1, false), 1);
  EXPECT_EQ(bufferCount(99, true), 0);
}

TEST_F(PoolTest, DirectReadOfAFileThatEndsInsideABlock) {
  {
    // A file of 1500 words, not a whole number of blocks.
    const auto v = iota(1500, 1);
    std::ofstream(dir_.file("odd.md"), std::ios::binary).write(reinterpret_cast<const char*>(v.data()), 1500 * 8);
  }
  buildBareDhs({"odd.md"});
  rw(ind(), 19) = 30000;
  std::int64_t st = 0;
  const auto w = read(0, 20000, 1, &st);
  EXPECT_EQ(st, 20000);
  EXPECT_EQ(std::vector<std::int64_t>(w.begin(), w.begin() + 1500), iota(1500, 1));
  EXPECT_EQ(w[1500], 0);  // beyond the file: the cleared value
  EXPECT_EQ(w[19999], 0);
}

TEST_F(PoolTest, FailedWriteBackIsReportedAndKeepsTheBlock) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  buildBareDhs({"/dev/full"}, 4300);  // 3 buffers on a device that is full
  for (std::int64_t b = 0; b < 3; ++b) ASSERT_EQ(write(b * kNWR, {b + 1}), 1);
  EXPECT_EQ(write(3 * kNWR, {4}), -7);  // the oldest block cannot be written back
  EXPECT_EQ(DHSPAR().IERR, -7);
  EXPECT_GT(holder(0), 0);  // its data are still in the pool
  std::int64_t st = 0;
  DHSPAR().IERR = 0;
  EXPECT_EQ(read(0, 1, 1, &st), std::vector<std::int64_t>{1});
  const auto l = lines();
  EXPECT_TRUE(contains(l, " *** ERROR FROM IBGT02 *** ERROR WRITING BUFFER TO FILE"));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM IBWT02 ***"));
}

}  // namespace
}  // namespace wr
