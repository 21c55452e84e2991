// tests/iffile/dhs/cdarray_test.cpp: word access to CD-arrays and the
// reservation of space in them.
#include "iffile/dhs/cdarray.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

#include "iffile/dhs_support.h"

namespace wr {
namespace {

using namespace dhs;

// Each test runs against freshly started arrays, since SetUp calls startAsToolkit() after the base
// set-up. Word addresses count from 1, and a transfer moves ip past the words it handled, so the
// tests set ip again before they read back. IERR keeps its value until it is cleared by hand.
class CdArrayTest : public test::DhsTest {
 protected:
  void SetUp() override {
    DhsTest::SetUp();
    startAsToolkit();
  }
  static std::vector<std::int64_t> iota(std::size_t n, std::int64_t from) {
    std::vector<std::int64_t> v(n);
    std::iota(v.begin(), v.end(), from);
    return v;
  }
};

TEST_F(CdArrayTest, ReadsStayWithinTheWrittenLength) {
  std::int64_t ip = 1;
  std::vector<std::int64_t> w(1);
  // A count of 0 is accepted even on an empty array. One word is then refused with -3 because
  // nothing has been written, and a negative count with -2.
  NCDR01(3, ip, 0, w);
  EXPECT_EQ(DHSPAR().IERR, 0);
  EXPECT_EQ(ip, 1);
  NCDR01(3, ip, 1, w);
  EXPECT_EQ(DHSPAR().IERR, -3);
  DHSPAR().IERR = 0;
  NCDR01(3, ip, -1, w);
  EXPECT_EQ(DHSPAR().IERR, -2);
  DHSPAR().IERR = 0;
  const std::vector<std::int64_t> one{77};
  NCDW01(3, ip, 1, one);
  EXPECT_EQ(ip, 2);
  EXPECT_EQ(cdArrayLength(3), 1);
  EXPECT_EQ(ICDR00(3, 1), 77);
  EXPECT_EQ(ICDR00(31, 1), 0);
  EXPECT_EQ(DHSPAR().IERR, -2);
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** Attempt to read outside written data."));
  EXPECT_TRUE(has(l, " *** Input argument in error."));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM NCDR01 ***"));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM ICDR00 ***"));
}

TEST_F(CdArrayTest, TransfersAcrossBlocks) {
  // 2500 words from word 5 end at 2504, which becomes the length. With 1021 words to a block this
  // touches three: 1 to 1021, 1022 to 2042 and 2043 onwards.
  const auto data = iota(2500, 1000);
  std::int64_t ip = 5;
  NCDW01(4, ip, 2500, data);
  ASSERT_EQ(DHSPAR().IERR, 0);
  EXPECT_EQ(ip, 2505);
  EXPECT_EQ(cdArrayLength(4), 2504);
  std::vector<std::int64_t> back(2500);
  ip = 5;
  NCDR01(4, ip, 2500, back);
  EXPECT_EQ(back, data);
  EXPECT_EQ(ip, 2505);
  // Words never written but inside the length read as the cleared value.
  EXPECT_EQ(ICDR00(4, 1), 0);
}

TEST_F(CdArrayTest, SecondBlockOfAnArray) {
  const std::vector<std::int64_t> one{5};
  std::int64_t ip = 1;
  NCDW01(6, ip, 1, one);
  const std::int64_t E = cdFilePacket() + 4 * 6;
  // Word 1022 lies exactly one block of 1021 words after word 1, so it opens the second block and
  // d is 0.
  const std::int64_t d = IWRB01(6, 1021 + 1, E);
  EXPECT_EQ(d, 0);
  const std::int64_t b = currentBuffer();
  EXPECT_EQ(dataOf(b)[0], 1022);  // first element of the block
  EXPECT_GT(dataOf(b)[1], 0);     // linked to the first block
  EXPECT_EQ(prevOf(E), b);        // in the array's ring, the last node
}

TEST_F(CdArrayTest, ManyArraysThroughASmallPool) {
  // Every block read back after the pool has been stolen many times over.
  test::resetAllDhs();
  // The area must be made small before startAsToolkit(). Eight arrays then receive about 1500
  // words in each of 40 rounds, some 480000 words against an area of 20000.
  hLENGT() = 20000;
  startAsToolkit();
  ASSERT_LT(hW5(), 20);
  std::mt19937 gen(3);
  std::vector<std::vector<std::int64_t>> model(30);
  for (int round = 0; round < 40; ++round) {
    for (std::int64_t a : {1, 2, 3, 5, 8, 13, 21, 29}) {
      auto& m = model[static_cast<std::size_t>(a)];
      const std::int64_t from = static_cast<std::int64_t>(m.size()) + 1;
      // Word p of array a holds a * 1000000 + p. No array exceeds 120000 words, so a block
      // returned for the wrong array or place cannot match.
      const std::vector<std::int64_t> w = iota(static_cast<std::size_t>(gen() % 3000 + 1), a * 1000000 + from);
      std::int64_t ip = from;
      NCDW01(a, ip, static_cast<std::int64_t>(w.size()), w);
      ASSERT_EQ(DHSPAR().IERR, 0);
      m.insert(m.end(), w.begin(), w.end());
    }
  }
  for (std::int64_t a : {1, 2, 3, 5, 8, 13, 21, 29}) {
    const auto& m = model[static_cast<std::size_t>(a)];
    std::vector<std::int64_t> back(m.size());
    std::int64_t ip = 1;
    NCDR01(a, ip, static_cast<std::int64_t>(m.size()), back);
    ASSERT_EQ(back, m) << a;
  }
}

TEST_F(CdArrayTest, ReservationsAreAStack) {
  // A count of 0 reserves nothing and only tells where the next stretch would begin.
  const std::int64_t p = IACD03(7, 0);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(IACD03(7, 100), p);
  EXPECT_EQ(IACD03(7, 100), p + 100);
  RECD03(7, p, 100);  // not the last stretch: nothing
  EXPECT_EQ(IACD03(7, 0), p + 200);
  RECD03(7, p + 100, 100);
  EXPECT_EQ(IACD03(7, 0), p + 100);
  // The first free element is 101 again, so these words are not reserved and the release fails
  // with -3.
  RECD03(7, p + 100, 101);
  EXPECT_EQ(DHSPAR().IERR, -3);
  DHSPAR().IERR = 0;
  EXPECT_EQ(IACD03(31, 1), 0);
  EXPECT_EQ(DHSPAR().IERR, -2);
  EXPECT_GT(CDRM03(7, 1), 1000000);
  const auto l = lines();
  EXPECT_TRUE(has(l, "     FIRST FREE ELEMENT IN CD-ARRAY:   101"));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM IACD03 ***"));
}

TEST_F(CdArrayTest, FillInChunksOf300) {
  // The trace is on for the fill alone, so the count below sees one line for each chunk: 300, 300
  // and 50.
  DHSPAR().IPSWCD = 2;
  std::int64_t ip = 1;
  CDAC01(9, ip, 650, -4);
  EXPECT_EQ(ip, 651);
  DHSPAR().IPSWCD = -1;
  for (std::int64_t k : {1, 300, 301, 650}) EXPECT_EQ(ICDR00(9, k), -4) << k;
  int calls = 0;
  for (const auto& s : lines()) calls += s.find("ENTERING NCDW01") != std::string::npos;
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace wr
