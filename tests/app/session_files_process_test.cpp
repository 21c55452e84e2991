// tests/app/session_files_process_test.cpp: what a session says of the
// files it opens by name when they cannot be written or are not files.
//
// A database that cannot be closed (an old database larger than the
// file-size limit, RLIMIT_FSIZE with SIGXFSZ ignored, so that the close's
// write fails with "File too large"): the end names the file and the
// reason and the run fails (exit code 2); the database reopens as it was.
// A message log in a working folder that is full (a private tmpfs, where
// mounts may be made): the session says so once and works on. A pipe in
// place of the message log or the journal: the start refuses it with its
// name at once (each run is killed when it does not end in time).
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
  std::vector<std::string> said;  // before the close, in this order
};

class DatabaseCloseProcessTest : public SessionFilesProcessTest,
                                 public ::testing::WithParamInterface<CloseCase> {};

// An old database (both boxes read) larger than the limit, then a session on
// it under the limit: the close cannot write it, and says which file and why.
TEST_P(DatabaseCloseProcessTest, ADatabaseThatCannotBeClosedIsNamedAndTheRunFails) {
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
  std::ofstream("input.txt") << c.input;
  const ProcessRun r = runShell("(trap '' XFSZ; ulimit -f " + std::to_string(kLimitKiB) + "; exec " +
                                std::string(WR_PROGRAM) + " /NAME=R /STATUS=OLD -L <input.txt) 2>&1");
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_EQ(missingInOrder(r.out, c.said), "") << r.out;
  EXPECT_EQ(missingInOrder(r.out, {"** The database file R.MOD could not be closed\n",
                                   "(File too large): the work of the last command may be missing.",
                                   "Your WAVEREST session is terminated"}),
            "")
      << r.out;
  EXPECT_FALSE(has(r.out, "INTERNAL DS ERROR")) << r.out;
  EXPECT_FALSE(has(journalCommandLines(readFile("R.JNL")), "FILE READ OIF-FORMATTED 'big/'"));
  EXPECT_EQ(heldData("/NAME=R"), before);
}

INSTANTIATE_TEST_SUITE_P(Table, DatabaseCloseProcessTest,
                         ::testing::Values(CloseCase{"AReadRefusedAtItsScratchCopy",
                                                     "FILE READ OIF-FORMATTED 'big/' 'B'\n",
                                                     {"** A record of the Result Interface File cannot be copied",
                                                      "big/B.OIF", "could not be written (File too large)."}},
                                           CloseCase{"NoCommand", "", {"OLD journal file opened"}}),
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
  if (runShell("unshare -m true 2>&1").code != 0) GTEST_SKIP() << "no private mount here";
  fs::create_directories("work");
  fs::create_directories("tmp");
  std::ofstream("read.cmd") << "FILE READ OIF-FORMATTED '../examples/' 'box'\n";
  std::ofstream("run.sh") << "mount -t tmpfs -o size=8k tmpfs work || exit 99\n"
                          << "cd work && head -c 8192 /dev/zero >fill 2>/dev/null\n"
                          << "TMPDIR=$PWD/../tmp " << WR_PROGRAM
                          << " /PREFIX=../ /NAME=R /STATUS=NEW /COMMAND-FILE=../read.cmd /FORCED-EXIT=ON -L"
                          << " </dev/null\ncode=$?; stat -c %s WAVEREST.MLG >../log.txt; exit $code\n";
  const ProcessRun r = runShell("timeout -s KILL 60 unshare -m bash run.sh 2>&1");
  if (r.code == 99) GTEST_SKIP() << "no tmpfs here: " << r.out;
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

}  // namespace
}  // namespace wr::test
