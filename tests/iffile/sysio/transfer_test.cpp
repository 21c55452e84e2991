// tests/iffile/sysio/transfer_test.cpp: direct-access word transfer in
// sectors, the pending-transfer protocol and the sequential units.
#include "iffile/sysio/transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <vector>

#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/host.h"
#include "iffile/sysio/word_io.h"
#include "iffile/dhs_support.h"

namespace wr {
namespace {

// Moves words between buffers and files through direct rows, sequential rows and a bare direct
// unit, then checks counts, control words, file contents and messages. Direct addresses are word
// offsets from 0 and must fall on a sector boundary. A result of zero or more is a count of words
// or a plain success, and a negative one is a failure or the end of the data. The row's first word
// follows the length as transfers succeed, so reads depend on the writes before them.
class TransferTest : public test::DhsTest {
 protected:
  // Opens name as a direct file with sector nws in row 1 (identifier 1).
  void openDirect(const std::string& name, std::int64_t nws = 1024, std::int64_t istat = 3) {
    std::int64_t mx = 0;
    // A failed ASSERT leaves only this helper, and the calling test goes on. ISTAT is a copy here,
    // so what ICAT00 makes of it is not seen by the test.
    ASSERT_EQ(ICAT00(1, nws, mx, 12, dir_.file(name), istat, 2), 0);
  }
  // Counting from 1, the word at offset k holds k + 1, which makes a misplaced transfer visible.
  static std::vector<std::int64_t> iota(std::size_t n, std::int64_t from = 1) {
    std::vector<std::int64_t> v(n);
    std::iota(v.begin(), v.end(), from);
    return v;
  }
};

TEST_F(TransferTest, PartialSectorIsPaddedWithZeroWordsNotTheCallersMemory) {
  openDirect("pad");
  // Declares two sectors as already present, so that the write at 2048 starts exactly at the end.
  controlWord(1) = 2048;
  // Exactly 100 words of the caller's (a larger write would be an ASan
  // error); the rest of the sector becomes zero words on the file.
  auto buf = std::make_unique<std::int64_t[]>(100);
  for (int i = 0; i < 100; ++i) buf[static_cast<std::size_t>(i)] = i + 7;
  // The count is that of the whole sector, 1024, not the 100 words given; the length therefore
  // grows from 2048 to 3072.
  EXPECT_EQ(IOUT00(1, 100, std::span<std::int64_t>(buf.get(), 100), 2048, 1), 1024);
  EXPECT_EQ(controlWord(1), 3072);
  const auto w = test::fileWords(dir_.file("pad"));
  ASSERT_EQ(w.size(), 3072u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(w[static_cast<std::size_t>(2048 + i)], i + 7);
  for (std::size_t i = 2148; i < 3072; ++i) ASSERT_EQ(w[i], 0) << i;
}

TEST_F(TransferTest, AddressOffTheSectorIsRefused) {
  openDirect("off");
  std::vector<std::int64_t> buf(1024, 1);
  // 1000 is no multiple of the 1024-word sector. All three refusals return -1, so only the printed
  // lines tell a bad address from a zero INDU.
  EXPECT_EQ(IOUT00(1, 1024, buf, 1000, 1), -1);
  EXPECT_EQ(IINP00(1, 10, buf, 1000, 1), -1);
  EXPECT_EQ(IOUT00(0, 10, buf, 0, 1), -1);
  const auto l = lines();
  EXPECT_TRUE(has(l, " ** ERROR ** : Error detected in IOUT00 "));
  EXPECT_TRUE(has(l, " ** ERROR ** : Error detected in IOUT00( module IINP00) "));
  EXPECT_TRUE(has(l, "      Transfer address not at start of sector :       1000"));
  EXPECT_TRUE(has(l, " *** Transfer address not at start of sector :       1000"));
  EXPECT_TRUE(has(l, " *** INDU equal 0          0"));
}

TEST_F(TransferTest, ReadsStopAtTheLength) {
  openDirect("len");
  auto data = iota(2048);
  ASSERT_EQ(IOUT00(1, 2048, data, 0, 1), 2048);
  EXPECT_EQ(controlWord(1), 2048);
  std::vector<std::int64_t> in(2048, 0);
  // 2048 words are asked for from offset 1024, but only 2048 - 1024 = 1024 remain. Starting at the
  // end itself gives -3 instead of a count.
  EXPECT_EQ(IINP00(1, 2048, in, 1024, 1), 1024);
  EXPECT_EQ(in[0], 1025);
  EXPECT_EQ(in[1023], 2048);
  EXPECT_EQ(IINP00(1, 1, in, 2048, 1), -3);
  EXPECT_EQ(IINP00(1, 0, in, 0, 1), 0);  // zero words: a warning
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** Warning: Called with zero words"));
  // Running into the end is no system error, so no line about a failed read may appear.
  EXPECT_FALSE(contains(l, "CIO read"));
}

TEST_F(TransferTest, UnknownLengthGrowsWithWhatIsRead) {
  {
    std::ofstream f(dir_.file("unknown"), std::ios::binary);
    const std::vector<std::int64_t> v = iota(300);
    f.write(reinterpret_cast<const char*>(v.data()), 300 * 8);
  }
  openDirect("unknown");
  // Replaces the length set at opening by the mark for unknown, so the read has to find the end
  // itself.
  controlWord(1) = -1;
  std::vector<std::int64_t> in(1024, 0);
  EXPECT_EQ(IINP00(1, 1024, in, 0, 1), 300);
  // The size is the number of words seen so far, and the minus sign says that the real end is
  // still not established.
  EXPECT_EQ(controlWord(1), -300);
  EXPECT_EQ(in[299], 300);
  EXPECT_EQ(IINP00(1, 1024, in, 1024, 1), -3);
}

TEST_F(TransferTest, PendingCountProtocol) {
  openDirect("pend");
  auto data = iota(1024);
  EXPECT_EQ(ICHK00(1, 1), 0);  // no transfer pending
  EXPECT_EQ(IBEG00(1), 0);
  ASSERT_EQ(IOUT00(1, 1024, data, 0, 1), 1024);
  ASSERT_EQ(IOUT00(1, 1024, data, 1024, 1), 1024);
  // Both writes add to one pending count, 1024 + 1024. Asking for it clears it, so the second
  // question gives 0 and the row's pending word goes back to -1.
  EXPECT_EQ(ICHK00(1, 1), 2048);
  EXPECT_EQ(ICHK00(1, 1), 0);
  EXPECT_EQ(IWAT00(1), 0);
  EXPECT_EQ(controlWord(6), -1);
  EXPECT_EQ(ILEN00(-1), 2048);
}

TEST_F(TransferTest, FullDeviceSetsTheErrorFlag) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::int64_t mx = 0, istat = 2;
  // Linux lets this device be opened, but each write to it fails for lack of space, so the error
  // arises in the transfer and not at opening.
  ASSERT_EQ(ICAT00(1, 1024, mx, 12, "/dev/full", istat, 2), 0);
  std::vector<std::int64_t> data(1024, 5);
  EXPECT_EQ(IOUT00(1, 1024, data, 0, 1), -7);
  // The same code is left in the shared parameters, for callers that look there and not at the
  // result.
  EXPECT_EQ(DHSPAR().IERR, -7);
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** ERROR ***  Error detected in IOUT00 "));
  EXPECT_TRUE(contains(l, "Error status from direct access CIO write:"));
  EXPECT_TRUE(contains(l, "No space left on device"));
}

// A file-size limit below the file's end (SIGXFSZ ignored): the system
// writes the words up to the limit and then refuses the rest. The write
// fails with the system's reason, kept for the caller with the file's name,
// instead of passing for a short count.
TEST_F(TransferTest, AWriteCutShortAtTheFileSizeLimitFailsWithTheSystemsReason) {
  openDirect("limited");
  // Drops any failure remembered earlier, so the one read below must come from these writes.
  forgetFileLayerFailure();
  auto data = iota(1024);
  std::int64_t first = 0, second = 0;
  {
    // The limit is 12288 bytes. The first sector ends at 8192 and fits; the second would end at
    // 16384 and gets only 4096 bytes in. The object lives for this block only, and the results are
    // checked after it.
    const test::FileSizeLimit limit(8192 + 4096);  // one sector and a half
    ASSERT_TRUE(limit.set());
    first = IOUT00(1, 1024, data, 0, 1);
    second = IOUT00(1, 1024, data, 1024, 1);
  }
  EXPECT_EQ(first, 1024);
  EXPECT_LT(second, 0);
  EXPECT_EQ(controlWord(1), 1024);  // the length stays at the last whole write
  const FileLayerFailure f = lastFileLayerFailure();
  EXPECT_EQ(f.file, dir_.file("limited"));
  EXPECT_FALSE(f.scratch);
  EXPECT_EQ(fileLayerFailureLines(f), (std::vector<std::string>{"The file " + dir_.file("limited"),
                                                                 "could not be written (File too large)."}));
  EXPECT_TRUE(contains(lines(), "Error status from direct access CIO write:"));
}

TEST_F(TransferTest, FailedReadIsReportedWithTheSystemsText) {
  openDirect("bad");
  auto data = iota(1024);
  ASSERT_EQ(IOUT00(1, 1024, data, 0, 1), 1024);
  // The descriptor is closed behind the catalogue's back: the read fails.
  std::int64_t err = 0, r = 0;
  // Word 7 is the descriptor of row 1. The row itself is not told, so the next read uses a closed
  // descriptor.
  CIOCLS(controlWord(7), err, r);
  std::vector<std::int64_t> in(1024);
  EXPECT_LT(IINP00(1, 1024, in, 0, 1), 0);
  // The row still carries the dead descriptor, hence the reset within the test.
  resetCatalogueForTest();
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** ERROR ***  Error detected in IOUT00( module IINP00) "));
  EXPECT_TRUE(contains(l, "Error status from direct access CIO read:"));
  EXPECT_TRUE(contains(l, "Bad file descriptor"));
}

TEST_F(TransferTest, SequentialRecords) {
  std::int64_t mx = 0, istat = 3;
  ASSERT_EQ(ICAT00(1, 4, mx, 33, dir_.file("seq"), istat, 1), 0);
  auto a = iota(4), b = iota(4, 100);
  EXPECT_EQ(ITPO00(1, a), 4);
  EXPECT_EQ(ITPO00(1, b), 4);
  // The second word is the position of the next record, counted from 1: with records of 4 words it
  // runs 1, 5, 9. Backspacing takes it from 9 to 5, rewinding to 1, and a backspace at the start
  // leaves it at 1.
  EXPECT_EQ(controlWord(2), 9);
  EXPECT_EQ(controlWord(1), 8);
  EXPECT_EQ(ITPB00(1), 0);
  EXPECT_EQ(controlWord(2), 5);
  EXPECT_EQ(ITPR00(1), 0);
  EXPECT_EQ(controlWord(2), 1);
  EXPECT_EQ(ITPB00(1), 0);
  EXPECT_EQ(controlWord(2), 1);
  std::vector<std::int64_t> in(4);
  EXPECT_EQ(ITPI00(1, in), 4);
  EXPECT_EQ(in, a);
  // A negative identifier turns the writing call into a read: the buffer comes back with the
  // second record.
  EXPECT_EQ(ITPO00(-1, in), 4);
  EXPECT_EQ(in, b);
  // Both records are used up, so the result is -1 and an error line is printed.
  EXPECT_EQ(ITPI00(1, in), -1);  // end of file
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** ERROR ***  Error detected in ITPI00"));
}

TEST_F(TransferTest, DirectRecordsOnAUnit) {
  rio::OpenSpec spec;
  spec.file = dir_.file("rec");
  spec.access = rio::Access::Direct;
  spec.form = rio::Form::Unformatted;
  // The record length is in bytes: 32 hold the 4 words moved by each call.
  spec.recl = 32;
  ASSERT_EQ(rio::open(40, spec), 0);
  auto a = iota(4);
  // The first argument chooses the action: 1 writes, 2 reads, and 3 is refused with -999. Record 5
  // lies beyond what was written and gives -3.
  EXPECT_EQ(IREC00(1, 40, 2, a, 4), 0);
  std::vector<std::int64_t> in(4);
  EXPECT_EQ(IREC00(2, 40, 2, in, 4), 0);
  EXPECT_EQ(in, a);
  EXPECT_EQ(IREC00(2, 40, 5, in, 4), -3);
  EXPECT_EQ(IREC00(3, 40, 1, in, 4), -999);
}

}  // namespace
}  // namespace wr
