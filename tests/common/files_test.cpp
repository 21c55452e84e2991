// tests/common/files_test.cpp: file names, status and form words, ".bak"
// copies, renaming, direct-access records, the message log and input file,
// the end of the run and the temporary file name.
#include "common/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

// Runs the file routines on real files in a temporary directory and checks the status they return,
// the unit they connect and what is left on disk. Relative names land in that directory, which is
// also the working directory. A unit number links the steps: one routine opens it, the record
// layer reads or writes it, and another closes it before the file is inspected. Stored parameters
// such as OUTNAME and INPNAME steer the message log and the input file. Units, parameters, file
// names and stop actions outlast a call, so the fixture resets them around each test.
std::vector<std::pair<int, std::string>> boxes;
void captureBox(int kind, std::string_view text) { boxes.emplace_back(kind, std::string(text)); }

// The stream is a temporary, so it is flushed and closed at the end of the statement and the
// routine under test sees the whole contents. Binary mode keeps the bytes as given.
void writeFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// FText refers to modifiable text, so the value is first copied into a local string that lives
// through the call.
void putParameter(std::string_view name, std::string_view value) {
  std::string v(value);
  PARSTO("PUT", name, FText(v));
}

using test::EnvGuard;

class FilesTest : public ::testing::Test {
 protected:
  // The services in force are saved before they are replaced. Only msgb is set, which sends box
  // texts to boxes. Without the parameter reset, an OUTNAME or INPNAME from one test would steer
  // the next.
  void SetUp() override {
    saved_ = aiServices();
    AiServices s;
    s.msgb = captureBox;
    installAiServices(s);
    boxes.clear();
    rio::resetUnits();
    resetFilesForTest();
    resetStrparForTest();
    resetTextHelpersForTest();
    resetStopActions();
  }
  // Units are reset while dir_ still exists, because members are destroyed only after TearDown has
  // returned.
  void TearDown() override {
    rio::resetUnits();
    resetFilesForTest();
    resetStrparForTest();
    resetStopActions();
    installAiServices(saved_);
  }
  test::TempDir dir_;
  AiServices saved_;
};

// The result starts as '?', so blanks in an expected value show that FILNAM fills the full length
// and does not merely write the name.
std::string nameOf(std::string_view dir, std::string_view name, std::string_view ext, int length) {
  std::string r(static_cast<std::size_t>(length), '?');
  FILNAM(dir, name, ext, FText(r));
  return r;
}

TEST_F(FilesTest, FilnamJoinsTrimmedPartsAndCutsAtTheResultLength) {
  EXPECT_EQ(nameOf(" ", "model", ".MOD", 12), "model.MOD   ");
  EXPECT_EQ(nameOf("C:\\runs\\", "M1      ", ".MOD", 20), padded("C:\\runs\\M1.MOD", 20));
  // The joined name would be "abcdef.x"; at length 5 only "abcde" remains, and the cut is not
  // reported.
  EXPECT_EQ(nameOf("ab", "cdef", ".x", 5), "abcde");
  EXPECT_EQ(nameOf("", "", "", 3), "   ");
  // Trailing NUL characters are dropped like blanks. The explicit length 6 (4 characters and 2
  // NULs) is needed because a view made from the literal alone would end at the first NUL.
  EXPECT_EQ(nameOf(std::string_view("dir/\0\0", 6), "n", ".e", 10), "dir/n.e   ");
}

TEST_F(FilesTest, NewKeepsOneBackupGeneration) {
  // -7 is a value no call here is expected to return, so a later 0 must have been written by the
  // routine.
  int st = -7;
  for (const char* text : {"first", "second", "third"}) {
    // The second pass moves "first" to run.lis.bak. The third moves "second" there and "first" is
    // lost, so there is never a second generation.
    FILFMT(20, "", "run", ".lis", "NEW", st);
    ASSERT_EQ(st, 0) << text;
    ASSERT_EQ(rio::writeLine(20, text), 0);
    CLSFIL(20, st);
    ASSERT_EQ(st, 0);
  }
  EXPECT_EQ(test::readFile("run.lis"), "third\n");
  EXPECT_EQ(test::readFile("run.lis.bak"), "second\n");
  EXPECT_FALSE(fs::exists("run.lis.bak.bak"));
}

TEST_F(FilesTest, StatusWordsOpenAsTheirTableSays) {
  int st = -7;
  // PRINT on a missing name makes a new file; NEW on a missing name too.
  FILOPN(20, "", "p", ".lis", "PRINT", "FORMATTED", st);
  EXPECT_EQ(st, 0);
  CLSFIL(20, st);
  // OLD and READ of a missing file fail with the layer's "file not found".
  FILOPN(20, "", "missing", ".txt", "OLD", "FORMATTED", st);
  EXPECT_EQ(st, 29);
  EXPECT_FALSE(rio::isOpen(20));
  FILOPN(20, "", "missing", ".txt", "READ", "FORMATTED", st);
  EXPECT_EQ(st, 29);
  // APPEND of a missing file fails as well.
  FILOPN(20, "", "missing", ".txt", "APPEND", "FORMATTED", st);
  EXPECT_NE(st, 0);
  EXPECT_FALSE(fs::exists("missing.txt"));
  // UNKNOWN makes the file.
  FILOPN(20, "", "u", ".txt", "UNKNOWN", "FORMATTED", st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(fs::exists("u.txt"));
  CLSFIL(20, st);
  // SCRATCH has no name of its own.
  FILOPN(21, "", "ignored", ".tmp", "SCRATCH", "FORMATTED", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(rio::fileOf(21), "");
  EXPECT_FALSE(fs::exists("ignored.tmp"));
}

TEST_F(FilesTest, ReadAndOpnoldAreReadOnly) {
  writeFile("a.txt", "line1\nline2\n");
  int st = -7;
  FILOPN(20, "", "a", ".txt", "READ", "FORMATTED", st);
  ASSERT_EQ(st, 0);
  // 47 is the status of a write to a unit opened for reading only. The read after it still returns
  // "line1", so the refused write did not move the position.
  EXPECT_EQ(rio::writeLine(20, "x"), 47);
  std::string line;
  ASSERT_EQ(rio::readLine(20, line), 0);
  EXPECT_EQ(line, "line1");
  // OPNOLD passes OLD on as READ.
  CLSFIL(20, st);
  OPNOLD(21, "", "a", ".txt", "OLD", "FORMATTED", st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(rio::writeLine(21, "x"), 47);
}

TEST_F(FilesTest, AppendIsNotRewound) {
  writeFile("log.txt", "old\n");
  int st = -7;
  FILOPN(20, "", "log", ".txt", "APPEND", "FORMATTED", st);
  ASSERT_EQ(st, 0);
  // The unit stands at the end of the file after APPEND, so "new" follows "old"; a rewind would
  // have put it at the start.
  ASSERT_EQ(rio::writeLine(20, "new"), 0);
  CLSFIL(20, st);
  EXPECT_EQ(test::readFile("log.txt"), "old\nnew\n");
}

TEST_F(FilesTest, UnknownStatusWordsOpenNothingAndLeaveIostat) {
  writeFile("a.txt", "x\n");
  for (const char* word : {"BOGUS", "new", "OLDX", ""}) {
    // An unrecognised word leaves the status as it was, so a caller has to set it beforehand to
    // notice. "new" shows that case counts, and "OLDX" that a matching beginning is not enough.
    int st = 12345;
    FILOPN(20, "", "a", ".txt", word, "FORMATTED", st);
    EXPECT_EQ(st, 12345) << word;
    EXPECT_FALSE(rio::isOpen(20)) << word;
  }
  // The word is compared in its first 10 characters.
  int st = 12345;
  // "OLD" and 7 blanks fill the 10 compared characters, so "ignored" begins at the eleventh and
  // has no effect.
  FILOPN(20, "", "a", ".txt", "OLD       ignored", "FORMATTED", st);
  EXPECT_EQ(st, 0);
}

TEST_F(FilesTest, FormWords) {
  int st = -7;
  FILOPN(20, "", "f80", ".txt", "NEW", "FORMATTED=80", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(rio::writeLine(20, "text"), 0);
  FILOPN(21, "", "u", ".bin", "NEW", "UNFORMATTED", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(rio::writeLine(21, "text"), 31);  // not a formatted file
  FILOPN(22, "", "ieee", ".bin", "NEW", "IEEE-UNFORMATTED", st);
  EXPECT_EQ(st, 0);
  const std::byte data[4] = {std::byte{1}, std::byte{2}, std::byte{3}, std::byte{4}};
  EXPECT_EQ(rio::writeRecord(22, data), 0);
  FILOPN(23, "", "bad", ".bin", "NEW", "BINARY", st);
  EXPECT_NE(st, 0);
  EXPECT_FALSE(rio::isOpen(23));
}

TEST_F(FilesTest, Renfil) {
  int st = -7;
  RENFIL("none", "other", st);
  EXPECT_EQ(st, 1);
  RENFIL(std::string(256, 'x'), "other", st);
  EXPECT_EQ(st, -2);
  // No file "a" exists yet, but the result is -2 and not 1: the length of both names is checked
  // before the source is looked for.
  RENFIL("a", std::string(256, 'x'), st);
  EXPECT_EQ(st, -2);
  writeFile("a", "A");
  writeFile("b", "B");
  // The trailing blanks are not part of the names, and an existing target is replaced without a
  // backup copy.
  RENFIL("a   ", "b   ", st);
  EXPECT_EQ(st, 0);
  EXPECT_FALSE(fs::exists("a"));
  EXPECT_EQ(test::readFile("b"), "A");
}

TEST_F(FilesTest, DirectAccessRecordsOfWords) {
  int st = -7;
  // For an unformatted file the record length 4 counts words, not bytes.
  OPNSCR(9, "", "db", ".MOD", "NEW", 4, "UNFORMATTED", st);
  ASSERT_EQ(st, 0);
  std::vector<int> w1 = {1, -2, 0x01020304, 2147483647};
  std::vector<int> w3 = {7, 8, 9, 10};
  RWDREC("W", 9, 1, w1, 4, st);
  ASSERT_EQ(st, 0);
  // Record 2 is skipped on purpose. Record 3 starts at byte 32 and ends at byte 48, which gives
  // the file size checked below.
  RWDREC("W", 9, 3, w3, 4, st);
  ASSERT_EQ(st, 0);
  std::vector<int> r(4, -1);
  RWDREC("R", 9, 3, r, 4, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(r, w3);
  RWDREC("R", 9, 1, r, 4, st);
  EXPECT_EQ(r, w1);
  RWDREC("R", 9, 2, r, 4, st);  // between written records: zero words
  EXPECT_EQ(st, 0);
  EXPECT_EQ(r, std::vector<int>(4, 0));
  RWDREC("R", 9, 4, r, 4, st);  // past the end of the file
  EXPECT_EQ(st, -3);
  RWDREC("X", 9, 1, r, 4, st);
  EXPECT_EQ(st, -999);
  RWDREC("r", 9, 1, r, 4, st);  // ops are upper case
  EXPECT_EQ(st, -999);
  CLSSCR(9, st);
  EXPECT_EQ(st, 0);
  // Records of 4 words are 16 bytes; words in little-endian order.
  const std::string bytes = test::readFile("db.MOD");
  ASSERT_EQ(bytes.size(), 48u);
  // Offset 8 is the third word of record 1, 0x01020304, whose lowest byte comes first.
  EXPECT_EQ(bytes.substr(8, 4), std::string("\x04\x03\x02\x01", 4));
  // NEW again keeps the file as its backup copy.
  OPNSCR(9, "", "db", ".MOD", "NEW", 4, "UNFORMATTED", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(fs::file_size("db.MOD.bak"), 48u);
  // OLD reopens it.
  CLSSCR(9, st);
  // The extension ".MOD.bak" leads to the backup copy, and record 3 read from it shows that its
  // contents survived the move.
  OPNSCR(9, "", "db", ".MOD.bak", "OLD", 4, "UNFORMATTED", st);
  EXPECT_EQ(st, 0);
  RWDREC("R", 9, 3, r, 4, st);
  EXPECT_EQ(r, w3);
}

TEST_F(FilesTest, DirectAccessScratchAndFormattedLengths) {
  int st = -7;
  OPNSCR(14, "", "ignored", ".x", "SCRATCH", 2, "UNFORMATTED", st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(rio::fileOf(14), "");
  EXPECT_FALSE(fs::exists("ignored.x"));
  std::vector<int> w = {5, 6};
  // Record 2 can be written first; record 1 need not exist.
  RWDREC("W", 14, 2, w, 2, st);
  EXPECT_EQ(st, 0);
  // Formatted: the record length counts characters.
  OPNSCR(15, "", "chars", ".dat", "NEW", 8, "FORMATTED", st);
  ASSERT_EQ(st, 0);
  RWDREC("W", 15, 1, w, 2, st);
  EXPECT_EQ(st, 0);
  CLSSCR(15, st);
  EXPECT_EQ(fs::file_size("chars.dat"), 8u);
  // OLD of a missing database file fails.
  OPNSCR(16, "", "nothere", ".MOD", "OLD", 4, "UNFORMATTED", st);
  EXPECT_EQ(st, 29);
}

TEST_F(FilesTest, MessageLogDefaultIsNamePlusMlgWithBackup) {
  writeFile("WAVEREST.MLG", "earlier\n");
  OPNLOG("WAVEREST            ", 6);
  EXPECT_EQ(messageLogName(), "WAVEREST.MLG");
  EXPECT_EQ(rio::fileOf(6), "WAVEREST.MLG");
  ASSERT_EQ(rio::writeLine(6, " a line"), 0);
  // The log has to be closed before its contents are compared, so that the written line is on
  // disk.
  rio::closeAll();
  EXPECT_EQ(test::readFile("WAVEREST.MLG"), " a line\n");
  EXPECT_EQ(test::readFile("WAVEREST.MLG.bak"), "earlier\n");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FilesTest, MessageLogNamedByOutname) {
  putParameter("OUTNAME", "session.log");
  // The value of OUTNAME is taken as the whole file name; ".MLG" is added only to the default
  // name.
  OPNLOG("WAVEREST", 6);
  EXPECT_EQ(rio::fileOf(6), "session.log");
  EXPECT_EQ(messageLogName(), "session.log");
  EXPECT_FALSE(fs::exists("WAVEREST.MLG"));
}

TEST_F(FilesTest, MessageLogNoopenAndAlreadyOpenOpenNothing) {
  putParameter("OUTNAME", "NOOPEN");
  OPNLOG("WAVEREST", 6);
  EXPECT_EQ(rio::fileOf(6), "");
  EXPECT_FALSE(fs::exists("WAVEREST.MLG"));
  EXPECT_FALSE(fs::exists("NOOPEN"));

  writeFile("shared.log", "kept\n");
  int st = -7;
  FILOPN(30, "", "shared.log", "", "APPEND", "FORMATTED", st);
  ASSERT_EQ(st, 0);
  putParameter("OUTNAME", "shared.log");
  // The file is already open on unit 30, so unit 6 stays unconnected. The missing ".bak" shows
  // that the file in use was not moved aside, as opening a new log would have done.
  OPNLOG("WAVEREST", 6);
  EXPECT_EQ(rio::fileOf(6), "");
  EXPECT_FALSE(fs::exists("shared.log.bak"));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FilesTest, MessageLogFailureShowsBoxesAndEndsWithCode1) {
  putParameter("OUTNAME", "no-such-dir/x.MLG");
  // exitCodeOf turns the end of the program into a return value. The call runs in this process, as
  // boxes could not be read afterwards otherwise.
  EXPECT_EQ(test::exitCodeOf([] { OPNLOG("WAVEREST", 6); }), 1);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], std::make_pair(102, std::string("Error opening no-such-dir/x.MLG")));
  // The status is right-aligned in 6 columns, followed by a colon and its text.
  EXPECT_EQ(boxes[1], std::make_pair(102, std::string("    30:OPEN FAILURE")));
}

TEST_F(FilesTest, MessageLogFailureInBatchModeShowsOneBox) {
  // In batch mode the box with the status number is left out, but the run still ends with code 1.
  putParameter("BATCH", "On");
  putParameter("OUTNAME", "no-such-dir/x.MLG");
  EXPECT_EQ(test::exitCodeOf([] { OPNLOG("WAVEREST", 6); }), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "Error opening no-such-dir/x.MLG");
}

TEST_F(FilesTest, InputFile) {
  // A missing INPNAME is no error: the unit stays unconnected and the run goes on.
  OPNINP("WAVEREST", 5);  // no INPNAME: nothing
  EXPECT_EQ(rio::fileOf(5), "");
  writeFile("commands.txt", "READ\n");
  putParameter("INPNAME", "commands.txt");
  OPNINP("WAVEREST", 5);
  EXPECT_EQ(rio::fileOf(5), "commands.txt");
  std::string line;
  ASSERT_EQ(rio::readLine(5, line), 0);
  EXPECT_EQ(line, "READ");
  EXPECT_EQ(rio::writeLine(5, "x"), 47);  // read only
}

TEST_F(FilesTest, InputFileFailureShowsBoxesAndEndsWithCode1) {
  putParameter("INPNAME", "missing.cmd");
  EXPECT_EQ(test::exitCodeOf([] { OPNINP("WAVEREST", 5); }), 1);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], std::make_pair(102, std::string("Error opening missing.cmd")));
  EXPECT_EQ(boxes[1], std::make_pair(102, std::string("    29:FILE NOT FOUND")));
}

TEST_F(FilesTest, EndrunClosesTheLogAndTheInputOnlyWithInpfile) {
  writeFile("in.txt", "x\n");
  putParameter("INPNAME", "in.txt");
  OPNLOG("RUN", 6);
  OPNINP("RUN", 5);
  ENDRUN("RUN");
  EXPECT_EQ(rio::fileOf(6), "");
  EXPECT_EQ(rio::fileOf(5), "in.txt");

  // ENDRUN looks at INPFILE, not at the INPNAME that OPNINP opened the file by. Calling it again
  // with the log already closed does no harm.
  putParameter("INPFILE", "in.txt");
  ENDRUN("RUN");
  EXPECT_EQ(rio::fileOf(5), "");
}

// Returns the name without its blank padding, so that it can be passed to system calls and
// compared directly.
std::string tempName() {
  std::string r(kTempNameLength, '?');
  TMPNAM(FText(r));
  return std::string(trimmedView(r));
}

TEST_F(FilesTest, TmpnamIsStableUniqueAndCreatedExclusively) {
  EnvGuard tmpdir("TMPDIR");
  fs::create_directory("tmp");
  const std::string folder = (dir_.path() / "tmp").string();
  tmpdir.set(folder);  // without a trailing "/"

  std::string user(20, ' ');
  USRNAM(FText(user));
  std::string userPart(trimmedView(user));
  if (userPart.empty()) userPart = "TMP";
  char digits[16];
  // The mask keeps the number non-negative, so it always fills exactly 10 digits and digits + 6
  // leaves the last 4. Process 12345 gives "0000012345" and so "2345".
  std::snprintf(digits, sizeof digits, "%010d", static_cast<int>(::getpid() & 0x7fffffff));
  const std::string predictable = folder + "/" + userPart + (digits + 6);
  // A file already stands at the part of the name that can be worked out beforehand. TMPNAM must
  // neither use nor change it.
  writeFile(predictable, "someone else's");

  const std::string name = tempName();
  ASSERT_EQ(name.rfind(predictable + "-", 0), 0u) << name;
  // The 7 extra characters are the "-" and a suffix of 6.
  EXPECT_EQ(name.size(), predictable.size() + 7);
  EXPECT_EQ(tempName(), name);  // stable for the run
  struct stat sb{};
  ASSERT_EQ(::stat(name.c_str(), &sb), 0);
  // Only the owner may read or write the file.
  EXPECT_EQ(sb.st_mode & 0777, 0600u);
  EXPECT_EQ(test::readFile(predictable), "someone else's");

  // A new run makes another name; the program's end removes the file.
  resetStopActions();
  resetFilesForTest();
  // The resets alone have removed the first file; the second one below goes when the stop actions
  // run.
  EXPECT_FALSE(fs::exists(name));
  const std::string second = tempName();
  EXPECT_NE(second, name);
  EXPECT_TRUE(fs::exists(second));
  runStopActions(0);
  EXPECT_FALSE(fs::exists(second));
}

// The working directory serves only when TMPDIR is unset or blank.
TEST_F(FilesTest, TmpnamWithoutTmpdirUsesTheWorkingDirectory) {
  EnvGuard tmpdir("TMPDIR");
  // A null pointer stands for an unset variable. The cast gives the list elements one common type,
  // without which the loop could not deduce it.
  for (const char* value : {static_cast<const char*>(nullptr), "", "   "}) {
    // The name is kept for the run, so without this reset the later passes would only get the
    // first name again.
    resetFilesForTest();
    if (value == nullptr) tmpdir.unset();
    else tmpdir.set(value);
    const std::string name = tempName();
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    EXPECT_TRUE(fs::exists(dir_.path() / name));
    // An empty reason means that the file was made.
    EXPECT_EQ(tempFileFailure(), "");
  }
}

// A TMPDIR that cannot take the file gives the name in it all the same,
// without a file, and the reason; nothing is made in the working directory.
TEST_F(FilesTest, TmpnamInATmpdirThatCannotTakeTheFileGivesTheReason) {
  EnvGuard tmpdir("TMPDIR");
  writeFile("plain", "");
  // A folder that does not exist, a plain file used as a folder, and a folder name of 81
  // characters, which is over the limit before the file's own name is added.
  const struct {
    std::string folder;
    std::string reason;
  } cases[] = {
      {(dir_.path() / "does-not-exist").string(), "No such file or directory"},
      {(dir_.path() / "plain").string(), "Not a directory"},
      {"/" + std::string(80, 'd'), "its name and the file's are longer than 80 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    resetFilesForTest();
    tmpdir.set(c.folder + "/");
    const std::string name = tempName();
    // The folder is cut to kTempNameLength before the comparison because the returned name can
    // hold no more than that.
    EXPECT_EQ(name.rfind(c.folder.substr(0, kTempNameLength), 0), 0u) << name;
    EXPECT_EQ(tempFileFailure(), c.reason);
    EXPECT_FALSE(fs::exists(name));
  }
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_.path())) left.push_back(e.path().filename().string());
  // Only the file made by the test itself is left, so no failed case fell back to the working
  // directory.
  EXPECT_EQ(left, std::vector<std::string>{"plain"});
}

}  // namespace
}  // namespace wr
