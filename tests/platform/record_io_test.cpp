// tests/platform/record_io_test.cpp: units, record kinds, positioning, statuses and inquiry.
#include "platform/record_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace rio = wr::rio;
using wr::test::EnvGuard;
using wr::test::readFile;
using wr::test::TempDir;

namespace {

// Drives the units of rio through real files in a temporary folder and compares both the statuses
// and the bytes on disk. A unit is opened from an OpenSpec, used with the line, record or direct
// calls that fit its form and access, and closed. Status 0 is success, kEndOfFile the end of the
// file, and the other numbers tell why a call was refused or failed. Units are one state shared by
// the whole process, so the fixture resets them around each test. The files under kFixtures serve
// as the reference for byte layouts.
const std::string kFixtures = std::string(WR_FIXTURES) + "/rio/";

// Access and record length stay at the defaults of OpenSpec, which the tests use for sequential
// files.
rio::OpenSpec spec(const std::string& file, const std::string& status,
                   rio::Form form = rio::Form::Formatted) {
  rio::OpenSpec s;
  s.file = file;
  s.status = status;
  s.form = form;
  return s;
}

// recl is the length of a record in bytes: record n starts at byte (n - 1) * recl.
rio::OpenSpec directSpec(const std::string& file, const std::string& status, int recl,
                         rio::Form form = rio::Form::Unformatted) {
  rio::OpenSpec s = spec(file, status, form);
  s.access = rio::Access::Direct;
  s.recl = recl;
  return s;
}

std::vector<std::byte> bytesOf(std::string_view s) {
  std::vector<std::byte> b(s.size());
  // An empty view may have a null pointer, which memcpy does not allow even for a size of 0.
  if (!s.empty()) std::memcpy(b.data(), s.data(), s.size());
  return b;
}

std::string textOf(const std::vector<std::byte>& b) {
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// Replaces what the file held. Some tests call it while a unit has the same file open, in the
// place of another writer.
void writeFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// Reads on from the current position until a status other than 0. If that status is not the end of
// the file, the test fails but the lines read so far are still returned.
std::vector<std::string> readAllLines(int unit) {
  std::vector<std::string> lines;
  std::string line;
  int st;
  while ((st = rio::readLine(unit, line)) == 0) lines.push_back(line);
  EXPECT_EQ(st, rio::kEndOfFile);
  return lines;
}

// The folder is made before SetUp and removed after TearDown, so units are closed while their
// files still exist.
class RecordIo : public ::testing::Test {
 protected:
  void SetUp() override { rio::resetUnits(); }
  void TearDown() override { rio::resetUnits(); }
  TempDir dir;
};

TEST_F(RecordIo, FormattedLinesRoundTripAndEndOfFile) {
  // An empty line, blanks on both sides and a line of 200000 characters must come back unchanged.
  const std::vector<std::string> lines = {"FIRST", "", "  indented  ", std::string(200000, 'x'), "last"};
  ASSERT_EQ(rio::open(10, spec("f.txt", "NEW")), 0);
  for (const auto& l : lines) ASSERT_EQ(rio::writeLine(10, l), 0);
  ASSERT_EQ(rio::close(10), 0);
  // The + 1 is the newline after each line.
  EXPECT_EQ(readFile("f.txt").size(), (5 + 1) + (0 + 1) + (12 + 1) + (200000 + 1) + (4 + 1));

  ASSERT_EQ(rio::open(10, spec("f.txt", "OLD")), 0);
  EXPECT_EQ(readAllLines(10), lines);
  // The old contents show that a read at the end empties the line.
  std::string line = "junk";
  EXPECT_EQ(rio::readLine(10, line), rio::kEndOfFile);  // stays at the end
  EXPECT_EQ(line, "");
}

TEST_F(RecordIo, LastLineWithoutNewlineAndCrLfEndings) {
  writeFile("a.txt", "one\r\ntwo\nthree");
  ASSERT_EQ(rio::open(11, spec("a.txt", "OLD")), 0);
  // The CR before a newline is not part of the line, and a last line without a newline still
  // counts as a record.
  EXPECT_EQ(readAllLines(11), (std::vector<std::string>{"one", "two", "three"}));
  // The file gfortran wrote with a CR before the newline.
  ASSERT_EQ(rio::open(12, spec(kFixtures + "gf_crlf.txt", "OLD")), 0);
  EXPECT_EQ(readAllLines(12), (std::vector<std::string>{"A", "B"}));
}

TEST_F(RecordIo, UnformattedRecordsRoundTrip) {
  // Three bytes, none, and one MiB: the empty record must come back as a record and not as the end
  // of the file.
  std::vector<std::vector<std::byte>> recs = {bytesOf("abc"), {}, std::vector<std::byte>(1 << 20)};
  for (std::size_t i = 0; i < recs[2].size(); ++i) recs[2][i] = static_cast<std::byte>(i * 7);
  ASSERT_EQ(rio::open(20, spec("u.bin", "REPLACE", rio::Form::Unformatted)), 0);
  for (const auto& r : recs) ASSERT_EQ(rio::writeRecord(20, r), 0);
  // Reads start from the first record again without a close, so what was written must be visible
  // to the same unit.
  ASSERT_EQ(rio::rewind(20), 0);
  std::vector<std::byte> got;
  for (const auto& r : recs) {
    ASSERT_EQ(rio::readRecord(20, got), 0);
    EXPECT_EQ(got, r);
  }
  EXPECT_EQ(rio::readRecord(20, got), rio::kEndOfFile);
  EXPECT_TRUE(got.empty());
  ASSERT_EQ(rio::close(20), 0);
  // Each record has its length in 4 bytes before and after the data, which makes 8 more bytes for
  // each of the three.
  EXPECT_EQ(readFile("u.bin").size(), 3u + 0 + (1u << 20) + 3 * 8);
}

TEST_F(RecordIo, DamagedFramingIsReported) {
  struct Case {
    const char* what;
    std::string contents;
  };
  // Lengths are stored low byte first, so the second case promises 3 bytes and has 2. The literals
  // are split before "ab" because a and b are hex digits and would otherwise be taken into the
  // escape before them. The last length is 0x73000000, about 1.9 thousand million bytes.
  const Case cases[] = {
      {"cut head", std::string("\x03\x00", 2)},
      {"cut data", std::string("\x03\x00\x00\x00" "ab", 6)},
      {"wrong trailer", std::string("\x02\x00\x00\x00" "ab" "\x03\x00\x00\x00", 10)},
      {"negative length", std::string("\xff\xff\xff\xff", 4)},
      // A length far beyond the file: refused without a buffer of that size.
      {"length beyond the file", std::string("\x00\x00\x00\x73" "ab", 6)},
  };
  for (const auto& c : cases) {
    writeFile("bad.bin", c.contents);
    ASSERT_EQ(rio::open(21, spec("bad.bin", "OLD", rio::Form::Unformatted)), 0);
    std::vector<std::byte> got;
    // A head cut after two bytes is damage too, and is not taken for the end of the file.
    EXPECT_EQ(rio::readRecord(21, got), 35) << c.what;
    // The bound of one MiB shows that the length in the file was not used to size the buffer
    // before it was checked.
    EXPECT_LE(got.capacity(), std::size_t{1} << 20) << c.what;
    ASSERT_EQ(rio::close(21), 0);
  }
}

TEST_F(RecordIo, DirectAccessPaddingGapsAndLimits) {
  ASSERT_EQ(rio::open(30, directSpec("d.bin", "NEW", 8)), 0);
  ASSERT_EQ(rio::writeDirect(30, 1, bytesOf("ABCDEFGH")), 0);
  ASSERT_EQ(rio::writeDirect(30, 3, bytesOf("xy")), 0);  // short: zero-padded, record 2 a gap
  // Record 3 starts at byte 16 and is filled up to 24 bytes, and 24 / 8 is 3.
  EXPECT_EQ(rio::directRecordCount(30), 3);
  // The unit is still open here, so direct records must reach the file without a flush or close.
  EXPECT_EQ(readFile("d.bin"), std::string("ABCDEFGH") + std::string(8, '\0') + "xy" + std::string(6, '\0'));

  std::vector<std::byte> buf(8);
  ASSERT_EQ(rio::readDirect(30, 3, buf), 0);
  EXPECT_EQ(textOf(buf), std::string("xy") + std::string(6, '\0'));
  // A buffer shorter than the record takes its first bytes and is no error.
  std::vector<std::byte> part(3);
  ASSERT_EQ(rio::readDirect(30, 1, part), 0);
  EXPECT_EQ(textOf(part), "ABC");
  // 36 is a record that is not there, 37 a buffer longer than the record, and 25 a record number
  // below 1.
  EXPECT_EQ(rio::readDirect(30, 4, buf), 36);
  std::vector<std::byte> big(9);
  EXPECT_EQ(rio::writeDirect(30, 1, big), 37);
  EXPECT_EQ(rio::readDirect(30, 1, big), 37);
  EXPECT_EQ(rio::writeDirect(30, 0, buf), 25);
  EXPECT_EQ(rio::readDirect(30, 0, buf), 25);
  // Overwriting a record in the middle leaves the others alone.
  ASSERT_EQ(rio::writeDirect(30, 2, bytesOf("22222222")), 0);
  ASSERT_EQ(rio::close(30), 0);
  EXPECT_EQ(readFile("d.bin"), std::string("ABCDEFGH22222222xy") + std::string(6, '\0'));
  // A file whose size is not a multiple of RECL: the partial record does not exist.
  writeFile("p.bin", std::string(12, 'p'));
  ASSERT_EQ(rio::open(31, directSpec("p.bin", "OLD", 8)), 0);
  // 12 bytes hold one whole record of 8; the other 4 do not count.
  EXPECT_EQ(rio::directRecordCount(31), 1);
  EXPECT_EQ(rio::readDirect(31, 2, buf), 36);
}

TEST_F(RecordIo, FormattedDirectRecordsArePaddedWithBlanks) {
  ASSERT_EQ(rio::open(32, directSpec("fd.txt", "NEW", 6, rio::Form::Formatted)), 0);
  ASSERT_EQ(rio::writeDirect(32, 2, bytesOf("ab")), 0);
  ASSERT_EQ(rio::close(32), 0);
  // Blanks fill up the short record of a formatted file, but the skipped record 1 is still zero
  // bytes.
  EXPECT_EQ(readFile("fd.txt"), std::string(6, '\0') + "ab    ");
}

TEST_F(RecordIo, FormattedBackspaceAndRewind) {
  ASSERT_EQ(rio::open(12, spec("b.txt", "NEW")), 0);
  for (const char* l : {"L1", "L2", "", "L4"}) ASSERT_EQ(rio::writeLine(12, l), 0);
  std::string line;
  ASSERT_EQ(rio::backspace(12), 0);  // over the record just written
  ASSERT_EQ(rio::readLine(12, line), 0);
  EXPECT_EQ(line, "L4");
  ASSERT_EQ(rio::rewind(12), 0);
  ASSERT_EQ(rio::readLine(12, line), 0);
  ASSERT_EQ(rio::readLine(12, line), 0);
  // The third read gives the empty line, which must be a record of its own for the backspaces that
  // follow.
  ASSERT_EQ(rio::readLine(12, line), 0);
  EXPECT_EQ(line, "");
  ASSERT_EQ(rio::backspace(12), 0);  // over the empty line
  ASSERT_EQ(rio::readLine(12, line), 0);
  EXPECT_EQ(line, "");
  // The position is after the empty line: one step goes before it and the second before "L2".
  ASSERT_EQ(rio::backspace(12), 0);
  ASSERT_EQ(rio::backspace(12), 0);
  ASSERT_EQ(rio::readLine(12, line), 0);
  EXPECT_EQ(line, "L2");
  // One step goes before "L2" and the next before "L1"; the third has nowhere to go and is still
  // no error.
  ASSERT_EQ(rio::backspace(12), 0);
  ASSERT_EQ(rio::backspace(12), 0);
  ASSERT_EQ(rio::backspace(12), 0);  // at the start: stays there
  ASSERT_EQ(rio::readLine(12, line), 0);
  EXPECT_EQ(line, "L1");
}

TEST_F(RecordIo, WriteCutsTheFileAfterTheRecordWrittenLikeGfortran) {
  ASSERT_EQ(rio::open(13, spec("t.txt", "REPLACE")), 0);
  for (const char* l : {"A", "B", "C"}) ASSERT_EQ(rio::writeLine(13, l), 0);
  ASSERT_EQ(rio::rewind(13), 0);
  std::string line;
  ASSERT_EQ(rio::readLine(13, line), 0);
  // Reading "A" leaves the position before "B". The line written there becomes the last record, so
  // "B" and "C" are gone.
  ASSERT_EQ(rio::writeLine(13, "X"), 0);
  ASSERT_EQ(rio::close(13), 0);
  EXPECT_EQ(readFile("t.txt"), readFile(kFixtures + "gf_trunc.txt"));
}

TEST_F(RecordIo, BackspaceAfterEndOfFileThenWriteAppendsLikeGfortran) {
  ASSERT_EQ(rio::open(14, spec("e.txt", "REPLACE")), 0);
  ASSERT_EQ(rio::writeLine(14, "A"), 0);
  ASSERT_EQ(rio::writeLine(14, "B"), 0);
  ASSERT_EQ(rio::rewind(14), 0);
  // Reading to the end matters here: it puts the unit behind the end of the file and not just
  // behind "B".
  EXPECT_EQ(readAllLines(14).size(), 2u);
  // This step only goes back over the end of the file, so "C" lands after "B" and does not replace
  // it.
  ASSERT_EQ(rio::backspace(14), 0);
  ASSERT_EQ(rio::writeLine(14, "C"), 0);
  ASSERT_EQ(rio::close(14), 0);
  EXPECT_EQ(readFile("e.txt"), readFile(kFixtures + "gf_eofback.txt"));
}

// The length written so far, and a cut back to it: what follows is
// written from there. Units that are not sequential on a regular file
// have no length and are not cut.
TEST_F(RecordIo, WrittenLengthAndACutBackToIt) {
  ASSERT_EQ(rio::open(14, spec("cut.txt", "REPLACE")), 0);
  ASSERT_EQ(rio::writeLine(14, "first"), 0);
  const long mark = rio::writtenLength(14);
  // Five characters and the newline; the length counts the line although nothing has been flushed.
  EXPECT_EQ(mark, 6);
  ASSERT_EQ(rio::writeLine(14, "second"), 0);
  ASSERT_EQ(rio::writeLine(14, "third"), 0);
  EXPECT_EQ(rio::cutTo(14, mark + 100), 38);  // beyond what was written
  // Drops "second" and "third" and puts the write position at byte 6, where "fourth" then starts.
  ASSERT_EQ(rio::cutTo(14, mark), 0);
  EXPECT_EQ(rio::writtenLength(14), mark);
  ASSERT_EQ(rio::writeLine(14, "fourth"), 0);
  ASSERT_EQ(rio::close(14), 0);
  EXPECT_EQ(readFile("cut.txt"), "first\nfourth\n");
  EXPECT_EQ(rio::writtenLength(14), -1);  // not connected
  EXPECT_NE(rio::cutTo(14, 0), 0);
  ASSERT_EQ(rio::open(15, directSpec("cut.bin", "REPLACE", 8)), 0);
  EXPECT_EQ(rio::writtenLength(15), -1);  // direct access
  ASSERT_EQ(rio::close(15), 0);
}

TEST_F(RecordIo, UnformattedBackspace) {
  ASSERT_EQ(rio::open(22, spec("ub.bin", "NEW", rio::Form::Unformatted)), 0);
  for (const char* r : {"one", "", "three"}) ASSERT_EQ(rio::writeRecord(22, bytesOf(r)), 0);
  std::vector<std::byte> got;
  // The position is after "three": two steps go over it and over the empty record, which has to be
  // stepped over by itself.
  ASSERT_EQ(rio::backspace(22), 0);
  ASSERT_EQ(rio::backspace(22), 0);
  ASSERT_EQ(rio::readRecord(22, got), 0);
  EXPECT_EQ(textOf(got), "");
  ASSERT_EQ(rio::readRecord(22, got), 0);
  EXPECT_EQ(textOf(got), "three");
  EXPECT_EQ(rio::readRecord(22, got), rio::kEndOfFile);
  ASSERT_EQ(rio::backspace(22), 0);  // over the end of file only
  ASSERT_EQ(rio::backspace(22), 0);
  ASSERT_EQ(rio::readRecord(22, got), 0);
  EXPECT_EQ(textOf(got), "three");
  ASSERT_EQ(rio::close(22), 0);
  // A trailer that does not match its head cannot be backspaced over.
  writeFile("ubad.bin", std::string("\x02\x00\x00\x00" "ab" "\x01\x00\x00\x00", 10));
  rio::OpenSpec s = spec("ubad.bin", "OLD", rio::Form::Unformatted);
  // Opening at the end makes the backspace meet the trailer at once. It says 1 while the head says
  // 2, so the start of the record cannot be relied on.
  s.append = true;
  ASSERT_EQ(rio::open(23, s), 0);
  EXPECT_EQ(rio::backspace(23), 35);
}

TEST_F(RecordIo, OpenStatuses) {
  writeFile("exists.txt", "old contents\n");
  struct Case {
    const char* file;
    const char* status;
    int expected;
  };
  // 601 is a NEW file that exists, 29 an OLD one that is missing, 45 a status that is not known,
  // 43 a blank name and 30 a file that cannot be opened for another reason. The missing folder
  // shows the difference: NEW gives 30 there and OLD gives 29.
  const Case cases[] = {
      {"exists.txt", "NEW", 601},  {"missing.txt", "OLD", 29}, {"exists.txt", "OLD", 0},
      {"exists.txt", "UNKNOWN", 0}, {"new1.txt", "UNKNOWN", 0}, {"new2.txt", "NEW", 0},
      {"exists.txt", "SHARED", 45}, {"", "OLD", 43},           {"   ", "NEW", 43},
      {"nodir/x.txt", "NEW", 30},   {"nodir/x.txt", "OLD", 29}, {".", "UNKNOWN", 30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rio::open(15, spec(c.file, c.status)), c.expected) << c.file << " " << c.status;
    EXPECT_EQ(rio::isOpen(15), c.expected == 0);
    // Holds for the refused opens as well, since closing a unit that is not connected gives 0.
    ASSERT_EQ(rio::close(15), 0);
  }
  EXPECT_EQ(readFile("exists.txt"), "old contents\n");  // OLD and UNKNOWN keep the contents
  EXPECT_TRUE(rio::fileExists("new1.txt"));
  EXPECT_FALSE(rio::fileExists("missing.txt"));
  // Unlike the statuses above, REPLACE empties a file that exists.
  ASSERT_EQ(rio::open(15, spec("exists.txt", "REPLACE")), 0);
  ASSERT_EQ(rio::close(15), 0);
  EXPECT_EQ(readFile("exists.txt"), "");
  // Direct access needs a record length, so 0 is refused with the status of a bad specification.
  EXPECT_EQ(rio::open(15, directSpec("d.bin", "NEW", 0)), 45);
}

TEST_F(RecordIo, AppendAndReadOnly) {
  writeFile("log.txt", "one\n");
  rio::OpenSpec s = spec("log.txt", "OLD");
  s.append = true;
  ASSERT_EQ(rio::open(16, s), 0);
  ASSERT_EQ(rio::writeLine(16, "two"), 0);
  ASSERT_EQ(rio::close(16), 0);
  EXPECT_EQ(readFile("log.txt"), "one\ntwo\n");

  // s is used again: without append the unit starts at the first line, which the read below relies
  // on.
  s.append = false;
  s.readOnly = true;
  ASSERT_EQ(rio::open(16, s), 0);
  // The refused write must not move the position or cut the file; the read after it still finds
  // "one".
  EXPECT_EQ(rio::writeLine(16, "three"), 47);
  std::string line;
  ASSERT_EQ(rio::readLine(16, line), 0);
  EXPECT_EQ(line, "one");
  ASSERT_EQ(rio::close(16), 0);
  EXPECT_EQ(readFile("log.txt"), "one\ntwo\n");

  rio::OpenSpec d = directSpec("log.txt", "OLD", 4);
  d.readOnly = true;
  ASSERT_EQ(rio::open(17, d), 0);
  EXPECT_EQ(rio::writeDirect(17, 1, bytesOf("zz")), 47);
}

TEST_F(RecordIo, ExistingFileThatMayNotBeWrittenOpensReadOnly) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  writeFile("ro.txt", "x\n");
  ::chmod("ro.txt", 0444);
  // The open succeeds with reading alone, so the missing permission shows at the first write and
  // not here.
  ASSERT_EQ(rio::open(18, spec("ro.txt", "OLD")), 0);
  EXPECT_EQ(rio::writeLine(18, "y"), 47);
}

TEST_F(RecordIo, InvalidAndUnconnectedUnits) {
  std::string line;
  std::vector<std::byte> rec;
  std::vector<std::byte> buf(4);
  // One entry for each operation, all taking just the unit, so that the loop can hold them to the
  // same order of checks: first the number, then the connection.
  const std::vector<std::function<int(int)>> ops = {
      [&](int u) { return rio::writeLine(u, "x"); },
      [&](int u) { return rio::readLine(u, line); },
      [&](int u) { return rio::writeRecord(u, buf); },
      [&](int u) { return rio::readRecord(u, rec); },
      [&](int u) { return rio::writeDirect(u, 1, buf); },
      [&](int u) { return rio::readDirect(u, 1, buf); },
      [&](int u) { return rio::rewind(u); },
      [&](int u) { return rio::backspace(u); },
      [&](int u) { return rio::flush(u); },
  };
  for (std::size_t i = 0; i < ops.size(); ++i) {
    // 0 and 100 lie outside the valid numbers and give 32; 7 is valid but not connected and gives
    // 26.
    EXPECT_EQ(ops[i](0), 32) << "op " << i;
    EXPECT_EQ(ops[i](100), 32) << "op " << i;
    EXPECT_EQ(ops[i](7), 26) << "op " << i;
  }
  EXPECT_EQ(rio::open(0, spec("x.txt", "NEW")), 32);
  EXPECT_EQ(rio::open(100, spec("x.txt", "NEW")), 32);
  // The number is checked before the file is touched, so the refused opens have created nothing.
  EXPECT_FALSE(rio::fileExists("x.txt"));
  EXPECT_EQ(rio::close(100), 32);
  EXPECT_EQ(rio::close(7), 0);  // closing an unconnected unit is no error
  EXPECT_FALSE(rio::isOpen(7));
  EXPECT_FALSE(rio::isOpen(0));
  EXPECT_EQ(rio::descriptorOf(7), -1);
}

TEST_F(RecordIo, RecordKindMustMatchTheConnection) {
  // One unit for each kind: formatted, unformatted and direct. A call of another kind gives 31.
  ASSERT_EQ(rio::open(40, spec("f.txt", "NEW")), 0);
  ASSERT_EQ(rio::open(41, spec("u.bin", "NEW", rio::Form::Unformatted)), 0);
  ASSERT_EQ(rio::open(42, directSpec("d.bin", "NEW", 4)), 0);
  std::string line;
  std::vector<std::byte> rec;
  std::vector<std::byte> buf(4);
  EXPECT_EQ(rio::writeRecord(40, buf), 31);
  EXPECT_EQ(rio::readRecord(40, rec), 31);
  EXPECT_EQ(rio::writeDirect(40, 1, buf), 31);
  EXPECT_EQ(rio::readDirect(40, 1, buf), 31);
  EXPECT_EQ(rio::writeLine(41, "x"), 31);
  EXPECT_EQ(rio::readLine(41, line), 31);
  EXPECT_EQ(rio::writeDirect(41, 1, buf), 31);
  EXPECT_EQ(rio::writeLine(42, "x"), 31);
  EXPECT_EQ(rio::writeRecord(42, buf), 31);
  // Direct records are found by number, so such a unit has no position to move.
  EXPECT_EQ(rio::rewind(42), 31);
  EXPECT_EQ(rio::backspace(42), 31);
  rio::closeAll();
  // The refused writes must have left no bytes behind, not even in a buffer that the close would
  // write out.
  EXPECT_EQ(readFile("f.txt"), "");
  EXPECT_EQ(readFile("u.bin"), "");
  EXPECT_EQ(readFile("d.bin"), "");
}

TEST_F(RecordIo, CloseKeepDeleteAndScratch) {
  ASSERT_EQ(rio::open(50, spec("keep.txt", "NEW")), 0);
  ASSERT_EQ(rio::writeLine(50, "kept"), 0);
  // The second argument asks to keep the file; with false the close deletes it, as with "gone.txt"
  // below.
  ASSERT_EQ(rio::close(50, true), 0);
  EXPECT_EQ(readFile("keep.txt"), "kept\n");

  ASSERT_EQ(rio::open(50, spec("gone.txt", "NEW")), 0);
  ASSERT_EQ(rio::close(50, false), 0);
  EXPECT_FALSE(rio::fileExists("gone.txt"));

  writeFile("scr.txt", "stale\n");
  // The status SCRATCH decides over both ends: the old contents are dropped at the open and the
  // file is deleted at the close.
  ASSERT_EQ(rio::open(51, spec("scr.txt", "SCRATCH")), 0);
  std::string line;
  EXPECT_EQ(rio::readLine(51, line), rio::kEndOfFile);  // a scratch file starts empty
  ASSERT_EQ(rio::writeLine(51, "tmp"), 0);
  ASSERT_EQ(rio::close(51, true), 0);  // deleted although keep was asked
  EXPECT_FALSE(rio::fileExists("scr.txt"));

  // A nameless scratch file lives in TMPDIR and leaves nothing behind.
  std::filesystem::create_directory("tmp");
  const std::string tmp = (dir.path() / "tmp").string();
  {
    // The block limits the changed TMPDIR to the open. The unit must go on working afterwards, so
    // the variable matters just while the file is made.
    EnvGuard tmpdir("TMPDIR");
    tmpdir.set(tmp);
    ASSERT_EQ(rio::open(52, spec("", "SCRATCH", rio::Form::Unformatted)), 0);
  }
  EXPECT_TRUE(rio::isOpen(52));
  // A scratch file without a name is reported by an empty text, the same as for a unit that is not
  // connected; isOpen tells the two apart.
  EXPECT_EQ(rio::fileOf(52), "");
  ASSERT_EQ(rio::writeRecord(52, bytesOf("data")), 0);
  ASSERT_EQ(rio::rewind(52), 0);
  std::vector<std::byte> got;
  ASSERT_EQ(rio::readRecord(52, got), 0);
  EXPECT_EQ(textOf(got), "data");
  ASSERT_EQ(rio::close(52), 0);
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

TEST_F(RecordIo, ReopeningAConnectedUnitClosesItFirst) {
  ASSERT_EQ(rio::open(53, spec("first.txt", "NEW")), 0);
  ASSERT_EQ(rio::writeLine(53, "buffered"), 0);
  // The open closes the old connection first, which writes out the buffered line; otherwise
  // "first.txt" would be empty below.
  ASSERT_EQ(rio::open(53, spec("second.txt", "NEW")), 0);
  EXPECT_EQ(readFile("first.txt"), "buffered\n");
  EXPECT_EQ(rio::fileOf(53), "second.txt");
  // 0 means that no unit has the file, which works because 0 is not a valid unit number.
  EXPECT_EQ(rio::unitOf("first.txt"), 0);
}

TEST_F(RecordIo, InquiryByUnitAndByName) {
  std::filesystem::create_directory("sub");
  ASSERT_EQ(rio::open(60, spec("sub/data.txt", "NEW")), 0);
  EXPECT_TRUE(rio::isOpen(60));
  EXPECT_EQ(rio::fileOf(60), "sub/data.txt");
  EXPECT_GE(rio::descriptorOf(60), 0);
  EXPECT_EQ(rio::unitOf("sub/data.txt"), 60);
  EXPECT_EQ(rio::unitOf("./sub/../sub/data.txt  "), 60);  // other spelling, trailing blanks
  EXPECT_EQ(rio::unitOf(dir.file("sub/data.txt")), 60);
  // Another name for the same file, which a comparison of the path texts alone would miss.
  std::filesystem::create_symlink("sub/data.txt", "link.txt");
  EXPECT_EQ(rio::unitOf("link.txt"), 60);
  EXPECT_EQ(rio::unitOf("sub/other.txt"), 0);
  EXPECT_EQ(rio::unitOf(""), 0);
  // The same file cannot be connected to a second unit.
  EXPECT_EQ(rio::open(61, spec("link.txt", "OLD")), 21);
  EXPECT_FALSE(rio::isOpen(61));
  // Deleted behind the layer's back: still found by its name.
  std::filesystem::remove("sub/data.txt");
  // With the file gone from the folder there is nothing on disk to compare with, so the name given
  // at the open has to be enough.
  EXPECT_EQ(rio::unitOf("sub/data.txt"), 60);
  ASSERT_EQ(rio::close(60), 0);
  EXPECT_FALSE(rio::isOpen(60));
  EXPECT_EQ(rio::fileOf(60), "");
  EXPECT_EQ(rio::unitOf("sub/data.txt"), 0);
}

TEST_F(RecordIo, ReadsWhatGfortranWrote) {
  ASSERT_EQ(rio::open(70, spec(kFixtures + "gf_unformatted.bin", "OLD", rio::Form::Unformatted)), 0);
  std::vector<std::byte> got;
  ASSERT_EQ(rio::readRecord(70, got), 0);
  ASSERT_EQ(got.size(), 12u);
  int iw[3];
  // The values are copied out because a byte buffer may not simply be read through an int pointer.
  std::memcpy(iw, got.data(), 12);
  EXPECT_EQ(iw[0], 1);
  EXPECT_EQ(iw[1], -2);
  // This is 0x12345678, whose four bytes all differ, so a wrong byte order would show.
  EXPECT_EQ(iw[2], 305419896);
  ASSERT_EQ(rio::readRecord(70, got), 0);
  // Two floats of 4 bytes and a double of 8, next to each other without a gap.
  ASSERT_EQ(got.size(), 16u);
  float r[2];
  double d;
  std::memcpy(r, got.data(), 8);
  std::memcpy(&d, got.data() + 8, 8);
  EXPECT_EQ(r[0], 1.5f);
  EXPECT_EQ(r[1], -0.25f);
  EXPECT_EQ(d, 3.0);
  ASSERT_EQ(rio::readRecord(70, got), 0);
  // The third record is empty, and the read must go on to the fourth after it.
  EXPECT_TRUE(got.empty());
  ASSERT_EQ(rio::readRecord(70, got), 0);
  EXPECT_EQ(textOf(got), "ABCDE");
  EXPECT_EQ(rio::readRecord(70, got), rio::kEndOfFile);

  ASSERT_EQ(rio::open(71, directSpec(kFixtures + "gf_direct.bin", "OLD", 8)), 0);
  EXPECT_EQ(rio::directRecordCount(71), 3);
  std::vector<std::byte> rec(8);
  int w[2];
  ASSERT_EQ(rio::readDirect(71, 1, rec), 0);
  std::memcpy(w, rec.data(), 8);
  EXPECT_EQ(w[0], 7);
  EXPECT_EQ(w[1], 8);
  ASSERT_EQ(rio::readDirect(71, 3, rec), 0);
  std::memcpy(w, rec.data(), 8);
  EXPECT_EQ(w[0], 9);
  EXPECT_EQ(w[1], 0);

  ASSERT_EQ(rio::open(72, spec(kFixtures + "gf_formatted.txt", "OLD")), 0);
  EXPECT_EQ(readAllLines(72), (std::vector<std::string>{"FIRST LINE", "", "   42"}));
}

TEST_F(RecordIo, WritesWhatGfortranReads) {
  // gfortran read these exact bytes back (fixtures/rio/gf_output.txt).
  ASSERT_EQ(rio::open(73, spec("cpp.bin", "NEW", rio::Form::Unformatted)), 0);
  const int iw[3] = {1, -2, 305419896};
  std::vector<std::byte> b(12);
  std::memcpy(b.data(), iw, 12);
  ASSERT_EQ(rio::writeRecord(73, b), 0);
  ASSERT_EQ(rio::writeRecord(73, bytesOf("ABCDE")), 0);
  // An empty record still writes its two lengths. The file has 12 + 8, 5 + 8 and 0 + 8 bytes, 41
  // in all.
  ASSERT_EQ(rio::writeRecord(73, {}), 0);
  ASSERT_EQ(rio::close(73), 0);
  EXPECT_EQ(readFile("cpp.bin"), readFile(kFixtures + "cpp_unformatted.bin"));
}

TEST_F(RecordIo, PreconnectedStandardUnits) {
  // No open came before: units 5 and 6 are connected from the start, to descriptors 0 and 1.
  EXPECT_TRUE(rio::isOpen(5));
  EXPECT_TRUE(rio::isOpen(6));
  EXPECT_EQ(rio::fileOf(6), "");
  EXPECT_EQ(rio::descriptorOf(6), 1);
  std::string line;
  // Unit 5 only reads (47) and unit 6 only writes (39), and both are formatted, so a record call
  // on unit 6 gives 31.
  EXPECT_EQ(rio::writeLine(5, "x"), 47);
  EXPECT_EQ(rio::readLine(6, line), 39);
  EXPECT_EQ(rio::writeRecord(6, bytesOf("x")), 31);

  testing::internal::CaptureStdout();
  ASSERT_EQ(rio::writeLine(6, " MESSAGE LINE"), 0);
  // The capture sees just what has reached the descriptor, so the buffered line has to be flushed
  // first.
  ASSERT_EQ(rio::flush(6), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " MESSAGE LINE\n");

  // Opened on a file, unit 6 writes there; closed, it is standard output again.
  ASSERT_EQ(rio::open(6, spec("run.MLG", "NEW")), 0);
  // Covers both targets: the line for the file must not turn up here, the one after the close
  // must.
  testing::internal::CaptureStdout();
  ASSERT_EQ(rio::writeLine(6, "to the log"), 0);
  ASSERT_EQ(rio::close(6), 0);
  ASSERT_EQ(rio::writeLine(6, "to stdout"), 0);
  ASSERT_EQ(rio::flush(6), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "to stdout\n");
  EXPECT_EQ(readFile("run.MLG"), "to the log\n");
  EXPECT_TRUE(rio::isOpen(6));
  ASSERT_EQ(rio::close(6), 0);  // closing the preconnection does nothing
  EXPECT_TRUE(rio::isOpen(6));

  // Unit 5 on a file reads it; a failed open keeps the preconnection.
  writeFile("in.txt", "command\n");
  ASSERT_EQ(rio::open(5, spec("in.txt", "OLD")), 0);
  ASSERT_EQ(rio::readLine(5, line), 0);
  EXPECT_EQ(line, "command");
  // Gives unit 5 back to standard input, as the descriptor 0 below shows.
  rio::closeAll();
  EXPECT_EQ(rio::descriptorOf(5), 0);
  // The unit had no file when this open failed, so it falls back to its standard connection and
  // does not become free as other units do.
  EXPECT_EQ(rio::open(5, spec("none.txt", "OLD")), 29);
  EXPECT_TRUE(rio::isOpen(5));
  EXPECT_EQ(rio::descriptorOf(5), 0);
}

TEST_F(RecordIo, ManyLinesAndRecordsStayIntact) {
  constexpr int kLines = 100000;
  ASSERT_EQ(rio::open(80, spec("many.txt", "NEW")), 0);
  // The numbers have one to five digits, so lines meet the edges of a buffer at different places.
  for (int i = 0; i < kLines; ++i) ASSERT_EQ(rio::writeLine(80, std::to_string(i)), 0);
  ASSERT_EQ(rio::rewind(80), 0);
  std::string line;
  for (int i = 0; i < kLines; ++i) {
    ASSERT_EQ(rio::readLine(80, line), 0);
    ASSERT_EQ(line, std::to_string(i));
  }
  EXPECT_EQ(rio::readLine(80, line), rio::kEndOfFile);
}

TEST_F(RecordIo, ARefusedOpenChangesNothingAFailedOneDisconnects) {
  ASSERT_EQ(rio::open(10, spec("f.txt", "NEW")), 0);
  ASSERT_EQ(rio::open(11, spec("g.txt", "NEW")), 0);
  // This line tells whether a refused open disturbs the unit: it has to reach the file together
  // with "two".
  ASSERT_EQ(rio::writeLine(11, "one"), 0);  // still buffered
  struct Case {
    const char* what;
    rio::OpenSpec spec;
    int expected;
  };
  const Case cases[] = {
      {"file on another unit", spec("f.txt", "OLD"), 21},
      {"unknown status", spec("h.txt", "KEEP"), 45},
      {"direct without RECL", directSpec("h.txt", "NEW", 0), 45},
      {"blank name", spec("   ", "NEW"), 43},
  };
  for (const auto& c : cases) {
    // These are refused on the specification alone, or because another unit has the file, before
    // the old connection is touched.
    EXPECT_EQ(rio::open(11, c.spec), c.expected) << c.what;
    EXPECT_EQ(rio::fileOf(11), "g.txt") << c.what;
  }
  ASSERT_EQ(rio::writeLine(11, "two"), 0);  // the connection goes on where it was
  EXPECT_FALSE(rio::fileExists("h.txt"));

  // The system refuses: the old connection is closed (kept) and the unit is free.
  ASSERT_EQ(rio::open(11, spec("missing.txt", "OLD")), 29);
  EXPECT_FALSE(rio::isOpen(11));
  // The close on the way wrote out both lines, so nothing is lost by the failed open.
  EXPECT_EQ(readFile("g.txt"), "one\ntwo\n");
  rio::OpenSpec folder = spec(".", "OLD");
  // Opening a folder for writing is refused by the system; for reading it works, so this reaches
  // the check for the kind of file.
  folder.readOnly = true;  // a folder opens for reading, but is no file
  EXPECT_EQ(rio::open(11, folder), 30);
  EXPECT_FALSE(rio::isOpen(11));
}

TEST_F(RecordIo, OpeningAUnitAgainOnItsOwnFile) {
  ASSERT_EQ(rio::open(10, spec("f.txt", "NEW")), 0);
  ASSERT_EQ(rio::writeLine(10, "kept"), 0);
  ASSERT_EQ(rio::open(10, spec("f.txt", "OLD")), 0);  // same unit: reconnected, not refused
  // The line was still buffered when the unit was opened again, so the old connection must be
  // written out before the new one reads.
  EXPECT_EQ(readAllLines(10), std::vector<std::string>{"kept"});
  // Another spelling of the unit's own file is not refused with 21 either, and REPLACE empties it.
  ASSERT_EQ(rio::open(10, spec("./f.txt", "REPLACE")), 0);
  EXPECT_EQ(readAllLines(10), std::vector<std::string>{});
  EXPECT_EQ(rio::unitOf("f.txt"), 10);
}

TEST_F(RecordIo, ReadAfterWriteMeetsTheEndOfFile) {
  ASSERT_EQ(rio::open(12, spec("w.txt", "NEW")), 0);
  ASSERT_EQ(rio::writeLine(12, "A"), 0);
  ASSERT_EQ(rio::writeLine(12, "B"), 0);
  std::string line = "junk";
  EXPECT_EQ(rio::readLine(12, line), rio::kEndOfFile);  // the record written is the last
  EXPECT_EQ(line, "");
  // The failed read went behind the end of the file, so this step takes back just that, and "C"
  // follows "B".
  ASSERT_EQ(rio::backspace(12), 0);
  ASSERT_EQ(rio::writeLine(12, "C"), 0);
  ASSERT_EQ(rio::close(12), 0);
  EXPECT_EQ(readFile("w.txt"), "A\nB\nC\n");

  ASSERT_EQ(rio::open(13, spec("w.bin", "NEW", rio::Form::Unformatted)), 0);
  ASSERT_EQ(rio::writeRecord(13, bytesOf("rec")), 0);
  // Filled beforehand to show that a read at the end empties the record, as it does the line.
  std::vector<std::byte> got = bytesOf("junk");
  EXPECT_EQ(rio::readRecord(13, got), rio::kEndOfFile);
  EXPECT_TRUE(got.empty());
}

TEST_F(RecordIo, BackspaceAtTheStartAndOverALastLineWithoutNewline) {
  writeFile("a.txt", "one\ntwo");
  writeFile("a.bin", std::string("\x01\x00\x00\x00" "X" "\x01\x00\x00\x00", 9));
  ASSERT_EQ(rio::open(14, spec("a.txt", "OLD")), 0);
  ASSERT_EQ(rio::open(15, spec("a.bin", "OLD", rio::Form::Unformatted)), 0);
  // Both units are still at their first record; the reads below show that they did not move.
  EXPECT_EQ(rio::backspace(14), 0);  // at the start: nothing to back over
  EXPECT_EQ(rio::backspace(15), 0);
  std::string line;
  std::vector<std::byte> got;
  ASSERT_EQ(rio::readRecord(15, got), 0);
  EXPECT_EQ(textOf(got), "X");
  ASSERT_EQ(rio::readLine(14, line), 0);
  // The first read gave "one"; this one gives the line without a newline.
  ASSERT_EQ(rio::readLine(14, line), 0);
  EXPECT_EQ(line, "two");
  // Going back must not count on a newline at the end of the file, or it would stop before the
  // wrong line.
  ASSERT_EQ(rio::backspace(14), 0);  // over the line that has no newline
  ASSERT_EQ(rio::readLine(14, line), 0);
  EXPECT_EQ(line, "two");
  EXPECT_EQ(rio::readLine(14, line), rio::kEndOfFile);
}

TEST_F(RecordIo, ReadOnlyConnectionRefusesEveryWrite) {
  writeFile("ro.bin", std::string("\x01\x00\x00\x00" "X" "\x01\x00\x00\x00", 9));
  rio::OpenSpec s = spec("ro.bin", "OLD", rio::Form::Unformatted);
  s.readOnly = true;
  ASSERT_EQ(rio::open(16, s), 0);
  EXPECT_EQ(rio::writeRecord(16, bytesOf("Y")), 47);
  // Moving and flushing are no writes, so a read-only unit allows both.
  ASSERT_EQ(rio::backspace(16), 0);
  EXPECT_EQ(rio::flush(16), 0);
  std::vector<std::byte> got;
  ASSERT_EQ(rio::readRecord(16, got), 0);
  EXPECT_EQ(textOf(got), "X");
  ASSERT_EQ(rio::close(16), 0);
  EXPECT_EQ(readFile("ro.bin"), std::string("\x01\x00\x00\x00" "X" "\x01\x00\x00\x00", 9));
}

TEST_F(RecordIo, DirectReadsFollowTheFileOnDisk) {
  writeFile("g.bin", std::string(12, 'a'));  // one record of 8 and 4 bytes of a partial one
  ASSERT_EQ(rio::open(30, directSpec("g.bin", "OLD", 8)), 0);
  std::vector<std::byte> four(4);
  EXPECT_EQ(rio::readDirect(30, 2, four), 36);  // partial: does not exist, even for 4 bytes
  // Another writer completes and adds records: the unit sees them.
  writeFile("g.bin", std::string(16, 'a') + "bbbbbbbb");
  // The file now has 24 bytes, three records, so the size must be looked up again and not kept
  // from the open.
  ASSERT_EQ(rio::readDirect(30, 3, four), 0);
  EXPECT_EQ(textOf(four), "bbbb");
  EXPECT_EQ(rio::directRecordCount(30), 3);
  // The file is cut behind the unit's back: the record is gone.
  writeFile("g.bin", std::string(8, 'c'));
  // The file is down to 8 bytes; record 3 must be reported as missing, not filled from what was
  // read before.
  EXPECT_EQ(rio::readDirect(30, 3, four), 36);
  ASSERT_EQ(rio::readDirect(30, 1, four), 0);
  EXPECT_EQ(textOf(four), "cccc");
}

TEST_F(RecordIo, WriteErrorsOnAFullDevice) {
  if (!rio::fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_EQ(rio::open(24, spec("/dev/full", "OLD")), 0);
  // 131072 characters do not fit the buffer, so the device refuses them during the write itself
  // and not later.
  EXPECT_EQ(rio::writeLine(24, std::string(1 << 17, 'x')), 38);  // more than the stream buffer
  ASSERT_EQ(rio::writeLine(24, "short"), 0);                      // buffered
  // The short line was accepted into the buffer, so its failure comes out at the flush.
  EXPECT_EQ(rio::flush(24), 38);
  ASSERT_EQ(rio::writeLine(24, "again"), 0);
  // The close is the last chance to report a lost line, and it has its own status, 28. The unit is
  // free afterwards all the same.
  EXPECT_EQ(rio::close(24), 28);
  EXPECT_FALSE(rio::isOpen(24));

  ASSERT_EQ(rio::open(25, directSpec("/dev/full", "OLD", 8)), 0);
  // Direct records are not held back in a buffer, so the error comes with the write, for a full
  // record and for one that is filled up.
  EXPECT_EQ(rio::writeDirect(25, 1, bytesOf("ABCDEFGH")), 38);
  EXPECT_EQ(rio::writeDirect(25, 1, bytesOf("AB")), 38);  // padded record
}

TEST_F(RecordIo, ReadErrorIsNotTheEndOfFile) {
  // Reading the start of the process's own memory file fails with an I/O error.
  if (::access("/proc/self/mem", R_OK) != 0) GTEST_SKIP() << "no /proc/self/mem";
  for (rio::Form form : {rio::Form::Formatted, rio::Form::Unformatted}) {
    rio::OpenSpec s = spec("/proc/self/mem", "OLD", form);
    s.readOnly = true;
    ASSERT_EQ(rio::open(26, s), 0);
    std::string line;
    std::vector<std::byte> got;
    // Each form uses its own read; both must give 39 and not kEndOfFile, or a caller would take a
    // failing file for a complete one.
    EXPECT_EQ(form == rio::Form::Formatted ? rio::readLine(26, line) : rio::readRecord(26, got), 39);
    ASSERT_EQ(rio::close(26), 0);
  }
}

TEST_F(RecordIo, NamedPipeUnitWritesReadsButCannotBePositioned) {
  ASSERT_EQ(::mkfifo("p.fifo", 0600), 0);
  ASSERT_EQ(rio::open(27, spec("p.fifo", "OLD")), 0);  // read and write: does not wait for a peer
  ASSERT_EQ(rio::writeLine(27, "through the pipe"), 0);
  // Sends the line into the pipe, where the same unit then reads it.
  ASSERT_EQ(rio::flush(27), 0);
  std::string line;
  ASSERT_EQ(rio::readLine(27, line), 0);
  EXPECT_EQ(line, "through the pipe");
  ASSERT_EQ(rio::writeLine(27, "more"), 0);  // write again after the read
  // There is no flush in between: the read has to send the buffered line out first, or it would
  // wait for data that does not come.
  ASSERT_EQ(rio::readLine(27, line), 0);
  EXPECT_EQ(line, "more");
  // 23 is the status for a file that has no position to move, which a pipe has not.
  EXPECT_EQ(rio::rewind(27), 23);
  EXPECT_EQ(rio::backspace(27), 23);
  ASSERT_EQ(rio::close(27), 0);
  rio::OpenSpec s = spec("p.fifo", "OLD");
  s.append = true;  // nothing to position at: appending is just writing
  ASSERT_EQ(rio::open(27, s), 0);
  ASSERT_EQ(rio::writeLine(27, "appended"), 0);
  ASSERT_EQ(rio::readLine(27, line), 0);
  EXPECT_EQ(line, "appended");
}

TEST_F(RecordIo, RewindOfPreconnectedInputOnAPipeIsNoError) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // Keeps the real standard input so that it can be put back below.
  const int saved = ::dup(0);
  ASSERT_GE(saved, 0);
  // Descriptor 0 is now the reading end, and unit 5 reads from the pipe.
  ASSERT_EQ(::dup2(fds[0], 0), 0);
  ::close(fds[0]);
  const std::string text = "piped\n";
  // The few bytes fit into the pipe, so the write does not wait for the reader. With the writing
  // end closed afterwards the pipe ends after one line.
  ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(fds[1]);
  // An end of file met earlier on stdin would otherwise still be marked and hide the line.
  std::clearerr(stdin);
  EXPECT_EQ(rio::rewind(5), 0);
  std::string line;
  // The statuses are kept and checked only after standard input is back, so a failure cannot leave
  // later tests reading from the pipe.
  const int first = rio::readLine(5, line);
  const int second = rio::readLine(5, line);
  ::dup2(saved, 0);
  ::close(saved);
  // The end of the pipe marked stdin as ended, and later readers of the real input must not see
  // that.
  std::clearerr(stdin);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, rio::kEndOfFile);
}

}  // namespace
