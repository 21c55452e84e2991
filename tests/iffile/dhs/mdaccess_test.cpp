// tests/iffile/dhs/mdaccess_test.cpp: word access to MD-files by item
// address: item lengths, 4-byte values two to a word, kind-1 integers,
// limits, direct and memory modes.
#include "iffile/dhs/mdaccess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "iffile/dhs_support.h"

namespace wr {
namespace {

using namespace dhs;

// Drives item-addressed reads and writes on one bare MD-file by setting words of its file packet
// and watching addresses, data and IERR. The fixture builds the file and sets its used length,
// word 19, to 0, so a test starts with nothing written. Tests change word 13 for item lengths,
// word 15 for the limit or protection, and words 14 and 17 for memory mode. Addresses count from 1
// and a successful transfer moves them on. A negative IERR stays set and blocks later calls, so it
// is reset before the next error is provoked.
class MdAccessTest : public test::DhsTest {
 protected:
  void SetUp() override {
    DhsTest::SetUp();
    buildBareDhs({"m.md"});
    rw(ind(), 19) = 0;
  }
  static std::int64_t ind() { return packetOf(1); }
  std::int64_t& ierr() { return DHSPAR().IERR; }
  // Takes a position counted from 0 and reads through the pool, past the item layer, so it gives
  // the stored words whatever item length word 13 holds.
  std::vector<std::int64_t> words(std::int64_t pos, std::int64_t n) {
    std::vector<std::int64_t> w(static_cast<std::size_t>(n));
    std::int64_t ip = pos + 1;
    (void)IBRD02(ind(), n, w, ip);
    return w;
  }
};

TEST_F(MdAccessTest, ItemLengthAndAddress) {
  const std::vector<std::int64_t> five{1, 2, 3, 4, 5};
  std::int64_t ipt = 1;
  MAWI02(1, ipt, 5, five);
  EXPECT_EQ(ipt, 6);
  EXPECT_EQ(words(0, 5), five);
  rw(ind(), 13) = 2002;  // two words an item
  std::vector<std::int64_t> ten(10, 7);
  ipt = 1;
  MAWT02(1, ipt, 5, ten);
  EXPECT_EQ(ipt, 6);
  // Five items of two words fill 10 words, while the address, counted in items, moved only from 1
  // to 6.
  EXPECT_EQ(rw(ind(), 19), 10);
  ipt = 4;
  std::int64_t unchanged = ipt;
  MAWI02(1, unchanged, 0, five);
  EXPECT_EQ(unchanged, 4);
  EXPECT_EQ(ierr(), 0);
}

TEST_F(MdAccessTest, FourByteValuesKeepTheOtherHalf) {
  const std::vector<std::int64_t> w{0x1111111122222222, 0x3333333344444444};
  std::int64_t ipt = 1;
  MAWI02(1, ipt, 2, w);
  const std::array<std::int32_t, 3> v{-1, -2, -3};
  // Address 2 is the upper half of word 1, and 3 and 4 make up word 2, so of the old data only
  // 0x22222222 may survive.
  ipt = 2;
  MAWS02(1, ipt, 3, v);
  EXPECT_EQ(ipt, 5);
  const auto back = words(0, 2);
  std::array<std::int32_t, 4> halves{};
  std::memcpy(halves.data(), back.data(), 16);
  EXPECT_EQ(halves, (std::array<std::int32_t, 4>{0x22222222, -1, -2, -3}));
  std::array<std::int32_t, 3> in{};
  ipt = 2;
  MARS02(1, ipt, 3, in);
  EXPECT_EQ(in, v);
  // Beyond the used length the other half is 0.
  const std::array<std::int32_t, 1> one{9};
  // Address 8 is the upper half of word 4, past the used length of 2 words; address 7, read below,
  // is its lower half.
  ipt = 8;
  MAWS02(1, ipt, 1, one);
  std::array<std::int32_t, 2> last{};
  ipt = 7;
  MARS02(1, ipt, 2, last);
  EXPECT_EQ(last, (std::array<std::int32_t, 2>{0, 9}));
}

TEST_F(MdAccessTest, KindOneIntegersAreFourByteValues) {
  rw(ind(), 13) = 1001;
  std::vector<std::int64_t> w(1025);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = -static_cast<std::int64_t>(i);
  std::int64_t ipt = 1;
  MAWI02(1, ipt, 1024, w);
  EXPECT_EQ(ipt, 1025);
  std::vector<std::int64_t> back(1025, 5);
  ipt = 1;
  MARI02(1, ipt, 1024, back);
  EXPECT_EQ(std::vector<std::int64_t>(back.begin(), back.begin() + 1024), std::vector<std::int64_t>(w.begin(), w.begin() + 1024));
  ipt = 1;
  // The array has room for 1025 values, so it is the count that is refused: 1024 are converted in
  // one call, 1025 are not.
  MARI02(1, ipt, 1025, back);
  EXPECT_EQ(ierr(), -9);
  EXPECT_TRUE(has(lines(), "     Unable to convert integer data."));
}

TEST_F(MdAccessTest, Limits) {
  rw(ind(), 15) = 100;
  std::vector<std::int64_t> w(101, 1);
  std::int64_t ipt = 1;
  MAWI02(1, ipt, 100, w);
  EXPECT_EQ(ierr(), 0);
  ipt = 1;
  MAWI02(1, ipt, 101, w);
  EXPECT_EQ(ierr(), -4);
  ierr() = 0;
  // Item 100 is the last one written, so a read of two items from there runs one past the used
  // length.
  ipt = 100;
  MARI02(1, ipt, 2, w);
  EXPECT_EQ(ierr(), -3);
  ierr() = 0;
  rw(ind(), 15) = 0;
  const std::array<std::int32_t, 1> v{1};
  ipt = 1;
  MAWS02(1, ipt, 1, v);
  EXPECT_EQ(ierr(), -218);
  ierr() = 0;
  rw(ind(), 15) = -100;
  MAWS02(1, ipt, 1, v);
  EXPECT_EQ(ierr(), -219);
  ierr() = 0;
  ipt = 0;
  MARI02(1, ipt, 1, w);
  EXPECT_EQ(ierr(), -2);
  ierr() = 0;
  ipt = 1;
  MARI02(1, ipt, 2, std::span<std::int64_t>(w).first(1));  // more than the array holds
  EXPECT_EQ(ierr(), -2);
  // Nothing happens once IERR is negative.
  ipt = 1;
  MAWI02(1, ipt, 1, w);
  EXPECT_EQ(ipt, 1);
  const auto l = lines();
  EXPECT_TRUE(has(l, "     Attempt to write outside file limit."));
  EXPECT_TRUE(has(l, "     Attempt to read outside written data."));
  EXPECT_TRUE(has(l, "     File is not open. IFILE   1"));
  EXPECT_TRUE(has(l, "     File is protected against writing. IFILE=   1"));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM MAWS02 ***"));
  EXPECT_TRUE(has(l, "     ERROR FLAG = -218"));
}

TEST_F(MdAccessTest, MemoryMode) {
  std::vector<std::int64_t> memory(100, 0);
  installMemoryModeArray(memory);
  rw(ind(), 14) = 0;
  rw(ind(), 17) = 20;
  const std::vector<std::int64_t> w{4, 5, 6};
  std::int64_t ipt = 2;
  MAWI02(1, ipt, 3, w);
  EXPECT_EQ(ipt, 5);
  // Word 17 is the offset into the array: item 2 lies at index 20 + 2 - 1 = 21.
  EXPECT_EQ(memory[21], 4);
  EXPECT_EQ(memory[23], 6);
  std::vector<std::int64_t> back(3);
  ipt = 2;
  MARI02(1, ipt, 3, back);
  EXPECT_EQ(back, w);
  ipt = 90;
  MAWI02(1, ipt, 20, std::vector<std::int64_t>(20, 1));  // past the array
  EXPECT_EQ(ierr(), -4);
}

}  // namespace
}  // namespace wr
