// tests/app/session_files_process_test.cpp: what a session says of the
// files it opens by name when they cannot be written or are not files.
//
// A database that cannot be closed (an old database larger than the
// file-size limit, RLIMIT_FSIZE with SIGXFSZ ignored, so that the close's
// write fails with "File too large"): the end names the file and the
// reason and the run fails (exit code 2); the database reopens as it was.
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

}  // namespace
}  // namespace wr::test
