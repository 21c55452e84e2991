// tests/iffile/sysio/catalogue_test.cpp: ICAT00 in its forms, byte-order
// detection, DAOP00, ICLS00.
#include "iffile/sysio/catalogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "iffile/dhs/dhsmsg.h"
#include "iffile/sysio/host.h"
#include "iffile/sysio/transfer.h"
#include "iffile/sysio/word_io.h"
#include "iffile/dhs_support.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

// Opens, reopens and closes real files through ICAT00 and ICLS00, tries DAOP00 by itself, and
// judges the outcome by status, ISTAT, control words and printed lines. A file's row is named by
// an identifier, here 1, 20, 39 and so on in steps of 19, and controlWord(identifier + k) is word
// k of that row. ISTAT carries the request in and the finding out, so a test sets it again before
// it opens the next file. Bare names land in the test's own folder, which must therefore be the
// working directory.
class CatalogueTest : public test::DhsTest {
 protected:
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_.file(name), std::ios::binary) << bytes;
  }
  // Opens name (a direct file) in row 1; the status, ISTAT in and out.
  std::int64_t open(const std::string& name, std::int64_t& istat, std::int64_t indu = 1) {
    std::int64_t mx = 0;
    // Organisation 2 makes it a direct file; the sector is 1024 words and the unit 12. The maximum
    // returned in mx is dropped.
    return ICAT00(indu, 1024, mx, 12, name, istat, 2);
  }
  // TMPNAM fills a blank field of fixed length; the padding must go before a file name can be
  // joined to the prefix.
  static std::string tempPrefix() {
    std::string t(kTempNameLength, ' ');
    TMPNAM(FText(t));
    return std::string(trimmedView(t));
  }
};

// ISTAT 3 accepts a file whether or not it exists: it comes back as 3 for the one found and as 4
// for the one created. ISTAT 2 on a file without data comes back as 0.
TEST_F(CatalogueTest, EntryOfADirectFile) {
  write("data", std::string(8 * 5, '\1'));
  std::int64_t istat = 3, mx = 0;
  ASSERT_EQ(ICAT00(20, 256, mx, 12, "data    ", istat, 2), 0);
  EXPECT_EQ(istat, 3);
  EXPECT_EQ(mx, kDirectMaxWords);
  // 40 bytes are five 8-byte words.
  EXPECT_EQ(controlWord(20), 5);
  EXPECT_EQ(controlWord(21), 1);
  EXPECT_EQ(controlWord(22), 12);
  EXPECT_EQ(controlWord(23), 256);
  EXPECT_EQ(controlWord(24), 2);
  EXPECT_EQ(controlWord(25), -1);
  EXPECT_GE(controlWord(26), 0);
  istat = 3;
  ASSERT_EQ(ICAT00(1, 256, mx, 12, "fresh", istat, 2), 0);
  EXPECT_EQ(istat, 4);
  // A file just created has the known length 0, while the existing file without data further down
  // gets -1, the mark of a length not yet known.
  EXPECT_EQ(controlWord(1), 0);
  write("empty", "");
  istat = 2;
  ASSERT_EQ(ICAT00(1, 256, mx, 12, "empty", istat, 2), 0);
  EXPECT_EQ(istat, 0);
  EXPECT_EQ(controlWord(1), -1);
}

TEST_F(CatalogueTest, NamesMadeForBlankAndScratchNames) {
  std::int64_t istat = 1, mx = 0;
  ASSERT_EQ(ICAT00(1, 1024, mx, 7, "        ", istat, 2), 0);
  // The unit number, padded to four digits, completes the made-up name: unit 7 gives DHS0007.
  EXPECT_TRUE(fs::exists(dir_.file("DHS0007")));
  istat = 5;
  ASSERT_EQ(ICAT00(20, 1024, mx, 7, "", istat, 2), 0);
  EXPECT_EQ(istat, 5);
  istat = 5;
  ASSERT_EQ(ICAT00(39, 1024, mx, 8, dir_.file("mine"), istat, 2), 0);
  // The printed lines are the only place where a scratch file's name can still be seen. A name
  // given by the caller is used as it stands, even with ISTAT 5.
  const auto l = lines();
  EXPECT_TRUE(has(l, " Direct file opened: " + tempPrefix() + "SCR0007"));
  EXPECT_TRUE(has(l, " Direct file opened: " + dir_.file("mine")));
  // Scratch files are gone from the folder already; the new one stays.
  EXPECT_FALSE(fs::exists(tempPrefix() + "SCR0007"));
}

TEST_F(CatalogueTest, ScratchFormTakesTheNextFreeRowAndGivesItsIdentifier) {
  // The three-argument form takes its row from this word, so planting 39 decides the identifier
  // that comes back. The unit passed in iu is overwritten by that identifier and survives only in
  // the row.
  controlWord(-7) = 39;  // W2
  std::int64_t iu = 12, mx = 0;
  ASSERT_EQ(ICAT00(iu, 1024, mx), 0);
  EXPECT_EQ(iu, 39);
  EXPECT_EQ(controlWord(39 + 2), 12);
  EXPECT_EQ(controlWord(39 + 4), 2);
  // A negative unit asks for a sequential scratch file.
  controlWord(-7) = 58;
  iu = -30;
  ASSERT_EQ(ICAT00(iu, 64, mx), 0);
  EXPECT_EQ(iu, 58);
  EXPECT_EQ(controlWord(58 + 4), 1);
  // For a sequential file this word holds the unit number, 30 without its sign, where a direct
  // file has its descriptor.
  EXPECT_EQ(controlWord(58 + 6), 30);
  EXPECT_EQ(mx, kSequentialMaxWords);
  EXPECT_TRUE(rio::isOpen(30));
  // Closing goes by identifier 58, not by unit 30; the row leads to the unit.
  ICLS00(58);
  EXPECT_FALSE(rio::isOpen(30));
}

TEST_F(CatalogueTest, ArgumentErrors) {
  struct Case {
    std::int64_t indu, nws, istat, iu, iorg, status;
    const char* line;
  };
  // Each case has its own status. The third breaks two rules at once, and the INDU check must win
  // with -1.
  const Case cases[] = {
      {1, 1024, 4, 12, 2, -3, "     Illegal ISTAT :         4"},
      {1, 1024, 3, 12, 3, -4, "     Illegal IORG :          3"},
      {0, 0, 3, 12, 2, -1, "     INDU less equal 0          0"},
      {1, 0, 3, 12, 2, -2, "     NWS less equal 0          0"},
      {1, 1024, 3, -4, 2, -5, "     Negative unit number :        -4"},
  };
  for (const Case& c : cases) {
    std::int64_t istat = c.istat, mx = 0;
    EXPECT_EQ(ICAT00(c.indu, c.nws, mx, c.iu, "x", istat, c.iorg), c.status) << c.line;
  }
  const auto l = lines();
  for (const Case& c : cases) EXPECT_TRUE(has(l, std::string(" ") + c.line)) << c.line;
  EXPECT_TRUE(has(l, "  ** ERROR **, ICAT00 has detected an error "));
  // INDU and NWS both 0 gives only the INDU message: two reports in all,
  // each through CMSG00 and the print line.
  int reports = 0;
  for (const auto& s : l) reports += s.find("less equal 0") != std::string::npos;
  // A second message for the case with both values 0 would raise the count from 4 to 6.
  EXPECT_EQ(reports, 2 * 2);
}

// ISTAT 2 demands an existing file, so the missing name fails. The folder does exist, but it
// cannot be opened as a data file even under ISTAT 3.
TEST_F(CatalogueTest, FailedDirectOpenIsReported) {
  std::int64_t istat = 2;
  EXPECT_LT(open("missing", istat), 0);
  fs::create_directory(dir_.file("folder"));
  istat = 3;
  EXPECT_LT(open(dir_.file("folder"), istat), 0);
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** ERROR ***, ICAT00 has detected CIO I/O  error:"));
  EXPECT_TRUE(contains(l, " Direct access CIO OPEN failed, IOSTAT = "));
  EXPECT_TRUE(contains(l, "No such file or directory"));
}

TEST_F(CatalogueTest, SequentialFiles) {
  write("seq", "old");
  std::int64_t istat = 1, mx = 0;
  // ISTAT 1 creates the file anew, yet the old contents must not be lost: they move to seq.bak
  // first.
  ASSERT_EQ(ICAT00(1, 16, mx, 31, "seq", istat, 1), 0);
  EXPECT_EQ(istat, 0);
  EXPECT_EQ(test::readFile(dir_.file("seq.bak")), "old");
  EXPECT_EQ(controlWord(1), 0);
  ICLS00(1);
  istat = 2;
  ASSERT_EQ(ICAT00(1, 16, mx, 31, "seq", istat, 1), 0);
  // Reopened with ISTAT 2, the sequential file has the unknown length -1, where the new one had 0.
  EXPECT_EQ(controlWord(1), -1);
  ICLS00(1);
  istat = 2;
  // The status is the negated number of the I/O error, the same 29 that the printed line shows.
  EXPECT_EQ(ICAT00(1, 16, mx, 31, "nothing", istat, 1), -29);
  const auto l = lines();
  EXPECT_TRUE(contains(l, "    29:FILE NOT FOUND"));
}

TEST_F(CatalogueTest, OtherByteOrderIsDetectedForResultsFilesOnly) {
  // Two copies of the same bytes differ only in extension, and the native copy has its extension
  // in capitals, so the extension test must ignore case.
  fs::copy_file(test::fixturePath("swapped.oin"), dir_.file("x.oin"));
  fs::copy_file(test::fixturePath("swapped.oin"), dir_.file("x.dat"));
  fs::copy_file(test::fixturePath("native.oin"), dir_.file("n.OIN"));
  std::int64_t istat = 2;
  ASSERT_EQ(open(dir_.file("x.oin"), istat), 0);
  // ISTAT 2 turns into 6, reading only, because the file is swapped. SWAP00 with a first argument
  // of 0 asks for the state of a file number: 2 means found swapped, -2 not swapped. Rows 1, 20,
  // 39 and 58 are file numbers 1 to 4.
  EXPECT_EQ(istat, 6);
  EXPECT_EQ(SWAP00(0, 1), 2);
  // Reads reverse every 4-byte group: the numbers come out right.
  std::array<std::int64_t, 1> w{};
  ASSERT_EQ(IINP00(1, 1, w, 0, 1), 1);
  std::int32_t first = 0;
  std::memcpy(&first, w.data(), 4);
  EXPECT_EQ(first, 2051);
  std::array<std::int64_t, 8> data{};
  ASSERT_EQ(IINP00(1, 8, data, 1024, 1), 8);
  // Each word holds two 4-byte values. Reversal by groups of 4 keeps 1 before 2; reversing all 8
  // bytes would exchange them.
  std::int32_t v[2];
  std::memcpy(v, &data[0], 8);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  float r[2];
  std::memcpy(r, &data[4], 8);
  EXPECT_EQ(r[0], 0.5f);
  EXPECT_EQ(r[1], -1.25f);

  // The same file under another extension is taken as it is; a native
  // results file is native; "READ" detects without the line.
  istat = 2;
  ASSERT_EQ(open(dir_.file("x.dat"), istat, 20), 0);
  EXPECT_EQ(istat, 3);
  EXPECT_EQ(SWAP00(0, 2), -2);
  istat = 2;
  ASSERT_EQ(open(dir_.file("n.OIN"), istat, 39), 0);
  EXPECT_EQ(istat, 3);
  EXPECT_EQ(SWAP00(0, 3), -2);
  istat = 6;
  ASSERT_EQ(open(dir_.file("x.oin"), istat, 58), 0);
  EXPECT_EQ(istat, 3);
  EXPECT_EQ(SWAP00(0, 4), 2);
  // A file number found swapped is detected anew at its next opening.
  istat = 2;
  ASSERT_EQ(open(dir_.file("n.OIN"), istat), 0);
  EXPECT_EQ(SWAP00(0, 1), -2);
  const auto l = lines();
  int swappedLines = 0;
  for (const auto& s : l) swappedLines += s == " File is swapped, only read access is allowed.";
  // x.oin was opened twice as swapped, but the opening with ISTAT 6 already asked for reading only
  // and prints no such line.
  EXPECT_EQ(swappedLines, 1);
  EXPECT_TRUE(has(l, " File is swapped (autodetect)"));
  EXPECT_TRUE(has(l, " File is native"));
}

TEST_F(CatalogueTest, EightByteMarksOfTheOtherByteOrder) {
  struct Case {
    std::int64_t word0;
    const char* word1;
    bool swapped;
  };
  // Both marks are needed. 65535 falls one short of the first case's number, and VALDOR fails
  // although 70000 is larger, because VALD must be followed by blanks.
  const Case cases[] = {{65536, "VALD    ", true}, {65535, "VALD    ", false}, {70000, "VALDOR  ", false}};
  int n = 0;
  for (const Case& c : cases) {
    std::string bytes(16, '\0');
    std::memcpy(bytes.data(), &c.word0, 8);
    std::memcpy(bytes.data() + 8, c.word1, 8);
    const std::string name = "m" + std::to_string(n) + ".oin";
    write(name, bytes);
    resetDhsMsgForTest();
    std::int64_t istat = 2;
    // Cases 0, 1 and 2 take rows 1, 20 and 39.
    ASSERT_EQ(open(dir_.file(name), istat, 1 + 19 * n), 0);
    EXPECT_EQ(istat, c.swapped ? 6 : 3) << c.word0 << " " << c.word1;
    ++n;
  }
}

TEST_F(CatalogueTest, EmptyTruncatedAndGarbageFiles) {
  std::string swapped = test::readFile(test::fixturePath("swapped.oin"));
  // 700 whole words and 3 bytes over, which the length must leave out. The fixed seed gives the
  // same bytes on each run.
  std::string garbage(8 * 700 + 3, '\0');
  std::mt19937 gen(99);
  for (char& c : garbage) c = static_cast<char>(gen());
  struct Case {
    const char* name;
    std::string bytes;
    std::int64_t istat;   // after an "OLD" open
    std::int64_t length;  // the entry's length word
    std::int64_t words;   // of a read of the first sector
  };
  const Case cases[] = {
      {"empty.oin", "", 0, -1, -3},
      {"five.oin", "\x01\x02\x03\x04\x05", 0, -1, -3},  // less than a word: no data
      {"cut.oin", swapped.substr(0, 12), 6, 1, 1},  // the marks lie in the first word
      {"tail.oin", swapped.substr(4, 16), 3, 2, 2},  // no marks
      {"garbage.oin", garbage, 3, 700, 64},
  };
  std::int64_t row = 0;
  for (const Case& c : cases) {
    write(c.name, c.bytes);
    resetDhsMsgForTest();
    std::int64_t istat = 2;
    const std::int64_t indu = 1 + 19 * row++;
    ASSERT_EQ(open(dir_.file(c.name), istat, indu), 0) << c.name;
    EXPECT_EQ(istat, c.istat) << c.name;
    EXPECT_EQ(controlWord(indu), c.length) << c.name;
    // The sector shrinks from 1024 to 64 words, so the read below covers exactly one sector. It
    // returns the smaller of 64 and the length: 700 gives 64, 2 gives 2, and a file without a
    // whole word gives -3.
    controlWord(indu + 3) = 64;
    std::vector<std::int64_t> buf(64, -1);
    EXPECT_EQ(IINP00(indu, 64, buf, 0, indu), c.words) << c.name;
  }
}

TEST_F(CatalogueTest, OldFileThatCannotBeWrittenIsOpenedForReading) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  write("ro", std::string(16, '\0'));
  ::chmod(dir_.file("ro").c_str(), 0444);
  std::int64_t istat = 2;
  ASSERT_EQ(open(dir_.file("ro"), istat), 0);
  // The request to open an old file falls back to reading when writing is denied, and 6 tells the
  // caller so.
  EXPECT_EQ(istat, 6);
}

TEST_F(CatalogueTest, BackupCopyOfAFileCreatedAnew) {
  EXPECT_EQ(DAOP00("keep", 2), 0);
  EXPECT_EQ(DAOP00("none", 1), 0);
  write("keep", "first");
  write("keep.bak", "older");
  // With 1 the file makes way for a new one: it replaces the older backup, and the trailing blanks
  // are not part of its name. The call with 2 above leaves files alone.
  EXPECT_EQ(DAOP00("keep      ", 1), 0);
  EXPECT_EQ(test::readFile(dir_.file("keep.bak")), "first");
  EXPECT_FALSE(fs::exists(dir_.file("keep")));
  EXPECT_EQ(DAOP00("  ", 1), 0);
}

TEST_F(CatalogueTest, OpeningAnEntryAgainClosesItsEarlierFile) {
  // Many reopenings of one entry do not pile up descriptors.
  for (int k = 0; k < 200; ++k) {
    std::int64_t istat = 3;
    // CIOOPN refuses descriptors of 100 and above, so one leaked per round would fail here well
    // before round 200.
    ASSERT_EQ(open(dir_.file("again"), istat), 0) << k;
  }
}

}  // namespace
}  // namespace wr
