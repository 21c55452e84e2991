// tests/app/session_files_process_test.cpp: what a session says of the
// files it opens by name when they cannot be written or are not files.
//
// A database that cannot be written (an old database larger than the
// file-size limit, RLIMIT_FSIZE with SIGXFSZ ignored, so that a write
// fails with "File too large"): at the save of the session's start, where
// the start and the end name the file and the reason; at the close, once
// the start is saved under no limit, where the end names them. The run
// fails (exit code 2) and the database reopens as it was.
// A message log in a working folder that is full (a private tmpfs, where
// mounts may be made): the session says so once and works on. A pipe in
// place of the message log or the journal: the start refuses it with its
// name at once (each run is killed when it does not end in time). A
// temporary folder (TMPDIR) that cannot take the scratch files (missing, a
// plain file, not writable): the start, or the read, names the file in it
// and the reason and fails; nothing is made in the working directory.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

namespace fs = std::filesystem;

// The file-size limit of the sessions, below the size of the old database.
constexpr std::uintmax_t kLimitKiB = 1024;

class SessionFilesProcessTest : public BoxProcessTest {};

// What the database holds but the record of its sessions (each open adds
// one, whatever its close).
std::vector<std::string> heldData(const std::string& arguments) {
  std::vector<std::string> held;
  for (const std::string& line : databaseDump(arguments))
    if (!has(line, " ADM ")) held.push_back(line);
  return held;
}

struct CloseCase {
  std::string label;
  std::string input;              // the session's commands, ahead of the end of its input
  std::vector<std::string> said;  // in this order
  bool onceStarted = false;       // the limit is set once the start is saved
};

class DatabaseCloseProcessTest : public SessionFilesProcessTest,
                                 public ::testing::WithParamInterface<CloseCase> {};

// An old database (both boxes read) larger than the limit, then a session on
// it under the limit: what cannot be written is named with the file and why.
TEST_P(DatabaseCloseProcessTest, ADatabaseThatCannotBeWrittenIsNamedAndTheRunFails) {
  const CloseCase& c = GetParam();
  std::ofstream("make.cmd") << "FILE READ OIF-FORMATTED 'examples/' 'box'\n";
  ASSERT_EQ(runProcess(std::string(WR_PROGRAM) + " /NAME=R /STATUS=NEW /COMMAND-FILE=make.cmd /FORCED-EXIT=ON -L",
                       "/dev/null")
                .code,
            0);
  ASSERT_GT(fs::file_size("R.MOD"), 1024 * kLimitKiB);
  const std::vector<std::string> before = heldData("/NAME=R");
  ASSERT_FALSE(before.empty());
  // The results file whose scratch copy passes the limit.
  if (has(c.input, "'big/'")) {
    fs::create_directories("big");
    ASSERT_EQ(runShell(std::string(WR_BOX_FIXTURE) + " big B 72 150").code, 0);
  }
  std::ofstream("input.txt") << (c.onceStarted ? fileSizeLimitOnceStarted() : "") << c.input;
  const std::string program = std::string(WR_PROGRAM) + " /NAME=R /STATUS=OLD -L <input.txt";
  const ProcessRun r =
      runShell("(" +
               (c.onceStarted ? limitedOnceStarted(1024 * kLimitKiB, "exec " + program)
                              : "trap '' XFSZ; ulimit -f " + std::to_string(kLimitKiB) + "; exec " + program) +
               ") 2>&1");
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_EQ(missingInOrder(r.out, c.said), "") << r.out;
  EXPECT_TRUE(has(r.out, "Your WAVEREST session is terminated")) << r.out;
  EXPECT_FALSE(has(r.out, "INTERNAL DS ERROR")) << r.out;
  EXPECT_FALSE(has(journalCommandLines(readFile("R.JNL")), "FILE READ OIF-FORMATTED 'big/'"));
  EXPECT_EQ(heldData("/NAME=R"), before);
}

INSTANTIATE_TEST_SUITE_P(Table, DatabaseCloseProcessTest,
                         ::testing::Values(CloseCase{"AReadRefusedAtItsScratchCopy",
                                                     "FILE READ OIF-FORMATTED 'big/' 'B'\n",
                                                     {"** A record of the Result Interface File cannot be copied",
                                                      "big/B.OIF", "could not be written (File too large).",
                                                      "** The database file R.MOD could not be closed\n",
                                                      "(File too large): the work of the last command may be missing."},
                                                     true},
                                           CloseCase{"NoCommand", "",
                                                     {"OLD journal file opened", "** The start of the session",
                                                      "was not saved: the database file R.MOD",
                                                      "could not be written (File too large).",
                                                      "** The database file R.MOD could not be written",
                                                      "(File too large): the commands from",
                                                      "The start of the session", "on were not saved."}}),
                         [](const auto& info) { return info.param.label; });

// The program run from a shell command in the folder, killed when it has
// not ended after 30 s (exit code 137 then).
ProcessRun bounded(const std::string& folder, const std::string& arguments, const std::string& input = "/dev/null") {
  return runShell("cd '" + folder + "' && timeout -s KILL 30 " + std::string(WR_PROGRAM) + " " + arguments + " <" +
                  input + " 2>&1");
}

// The working folder a private tmpfs that is full: the database and the
// scratch files elsewhere, the session reads and stores as ever, its log
// holds nothing, and that is said once; the run succeeds (the log is the
// session's record of its messages, not its work).
TEST_F(SessionFilesProcessTest, AMessageLogThatCannotBeWrittenIsSaidOnce) {
  WR_SKIP_WITHOUT_PRIVATE_TMPFS();
  fs::create_directories("tmp");
  std::ofstream("read.cmd") << "FILE READ OIF-FORMATTED '../examples/' 'box'\n";
  std::ostringstream run;
  run << "cd work && head -c 8192 /dev/zero >fill 2>/dev/null\n"
      << "TMPDIR=$PWD/../tmp timeout -s KILL 60 " << WR_PROGRAM
      << " /PREFIX=../ /NAME=R /STATUS=NEW /COMMAND-FILE=../read.cmd /FORCED-EXIT=ON -L"
      << " </dev/null 2>&1\ncode=$?; stat -c %s WAVEREST.MLG >../log.txt; exit $code";
  const ProcessRun r = runOnPrivateTmpfs(fs::current_path().string(), {{"work", "size=8k"}}, run.str());
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(occurrences(r.out, "** The message log could not be written (No space left on device):"), 1u) << r.out;
  EXPECT_EQ(missingInOrder(r.out, {"the messages from here on are not in it.", "Current body is now: BARGE",
                                   "Your WAVEREST session is terminated"}),
            "")
      << r.out;
  EXPECT_EQ(readFile("log.txt"), "0\n");  // the log holds nothing
  EXPECT_TRUE(has(journalCommandLines(readFile("R.JNL")), "FILE READ OIF-FORMATTED '../examples/' 'box'"));
}

struct PipeCase {
  std::string label;
  std::string pipe;        // the name made a pipe
  std::string status;      // of the database
  std::string said;        // the refusal
};

class PipeInPlaceProcessTest : public SessionFilesProcessTest, public ::testing::WithParamInterface<PipeCase> {};

// A pipe in place of a file the start writes by name: refused at once with
// its name and the reason (a start that fails: exit code 1), the pipe left
// as it was, nothing waiting in its open.
TEST_P(PipeInPlaceProcessTest, APipeInPlaceOfAFileTheStartWritesIsRefusedWithItsName) {
  const PipeCase& c = GetParam();
  if (c.status != "NEW") {
    ASSERT_EQ(bounded(".", "/NAME=R /STATUS=NEW -L").code, 0);
    fs::remove(c.pipe);
  }
  ASSERT_EQ(::mkfifo(c.pipe.c_str(), 0644), 0);
  const ProcessRun r = bounded(".", "/NAME=R /STATUS=" + c.status + " -L");
  EXPECT_EQ(r.code, 1) << r.out;  // neither waiting (137) nor going on
  EXPECT_TRUE(has(r.out, c.said)) << r.out;
  EXPECT_TRUE(fs::is_fifo(c.pipe));
  EXPECT_FALSE(fs::exists(c.pipe + ".bak"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PipeInPlaceProcessTest,
    ::testing::Values(PipeCase{"LogOfANewDatabase", "WAVEREST.MLG", "NEW", "Error opening WAVEREST.MLG (not a regular file)"},
                      PipeCase{"LogOfAnOldDatabase", "WAVEREST.MLG", "OLD", "Error opening WAVEREST.MLG (not a regular file)"},
                      PipeCase{"LogOfAnyDatabase", "WAVEREST.MLG", "UNKNOWN",
                               "Error opening WAVEREST.MLG (not a regular file)"},
                      PipeCase{"JournalOfAnOldDatabase", "R.JNL", "OLD",
                               "Cannot open journal file: R.JNL with status: Old\n(not a regular file)"},
                      PipeCase{"JournalOfANewDatabase", "R.JNL", "NEW",
                               "Cannot open journal file: R.JNL with status: New\n(not a regular file)"}),
    [](const auto& info) { return info.param.label; });

// Files the session left in the folder that are scratch files of the run
// (named by the user and the process: "...SCR0012", "...OIN").
std::vector<std::string> scratchFilesIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (n.find("SCR00") != std::string::npos || n.ends_with("OIN")) found.push_back(n);
  }
  return found;
}

struct TempCase {
  std::string label;
  std::string make;    // shell commands that make the folder "t" what it is
  std::string reason;  // the system's
  bool asUser = false;  // run by an unprivileged user (root may write anywhere)
};

class TempFolderProcessTest : public SessionFilesProcessTest, public ::testing::WithParamInterface<TempCase> {};

// A TMPDIR that cannot take the scratch files of the start: the start names
// the first of them, in TMPDIR, with the reason and fails (exit code 1)
// before the database is made; none is made in the working directory.
TEST_P(TempFolderProcessTest, ATemporaryFolderThatCannotTakeTheFilesFailsTheStart) {
  const TempCase& c = GetParam();
  std::string as;
  if (c.asUser && ::geteuid() == 0) {
    as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    fs::permissions(".", fs::perms::all);
    if (runShell(as + "sh -c 'test -w . && test -x " + std::string(WR_PROGRAM) + "'").code != 0)
      GTEST_SKIP() << "the unprivileged user cannot run the program here";
  }
  ASSERT_EQ(runShell(c.make).code, 0);
  const std::string tmpdir = (fs::current_path() / "t").string();
  const ProcessRun r = runShell("TMPDIR=" + tmpdir + " timeout -s KILL 30 " + as + std::string(WR_PROGRAM) +
                                " /NAME=R /STATUS=NEW -L </dev/null 2>&1");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_EQ(missingInOrder(r.out, {"CANNOT INITIATE I/O SYSTEM", "The scratch file " + tmpdir + "/",
                                   "could not be made in the folder of TMPDIR (" + c.reason + ").",
                                   "Your WAVEREST session is terminated"}),
            "")
      << r.out;
  EXPECT_FALSE(fs::exists("R.MOD"));
  EXPECT_EQ(scratchFilesIn("."), std::vector<std::string>{});
  fs::permissions(".", fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TempFolderProcessTest,
    ::testing::Values(TempCase{"Missing", "true", "No such file or directory"},
                      TempCase{"APlainFile", "touch t", "Not a directory"},
                      TempCase{"NotWritable", "mkdir -m 555 t", "Permission denied", true}),
    [](const auto& info) { return info.param.label; });

// TMPDIR gone by the time of a read (removed by the session's own command
// after the start): the read names its scratch file there with the reason
// and fails, keeping nothing and unjournalled; nothing is made in the
// working directory.
TEST_F(SessionFilesProcessTest, ATemporaryFolderThatNoLongerExistsFailsTheReadWithItsNameAndTheReason) {
  fs::create_directories("t");
  const std::string tmpdir = (fs::current_path() / "t").string();
  std::ofstream("read.cmd") << "!rm -rf t\nFILE READ OIF-FORMATTED 'examples/' 'box'\n";
  const ProcessRun r = runShell("TMPDIR=" + tmpdir + " timeout -s KILL 30 " + std::string(WR_PROGRAM) +
                                " /NAME=R /STATUS=NEW /COMMAND-FILE=read.cmd /FORCED-EXIT=ON -L </dev/null 2>&1");
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_EQ(missingInOrder(r.out, {"** Cannot open the scratch file of the direct access form",
                                   "The scratch file " + tmpdir + "/", "could not be opened (No such file or directory).",
                                   "Command input stopped at line 2 of read.cmd"}),
            "")
      << r.out;
  EXPECT_FALSE(has(journalCommandLines(readFile("R.JNL")), "FILE READ")) << readFile("R.JNL");
  for (const std::string& line : databaseDump("/NAME=R")) EXPECT_FALSE(has(line, "BARGE")) << line;
  EXPECT_EQ(scratchFilesIn("."), std::vector<std::string>{});
}

}  // namespace
}  // namespace wr::test
