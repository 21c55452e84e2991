// tests/ui/windows/qt/desktop_signal_process_test.cpp: the desktop (Qt's
// offscreen platform) ended by a signal while its start-up command file
// reads a results file: it ends as line mode ends, with the signal's exit
// code and closing lines, not as a command file that stopped early; and
// killed outright, it leaves every message it showed in its message log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_support.h"

namespace wr::test {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class DesktopSignalProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override {
    installation_.set(dir_.file("none.txt"));
    std::filesystem::create_directories(dir_.path() / "examples");
    std::filesystem::create_directories(dir_.path() / "config");
    std::filesystem::create_directories(dir_.path() / "runtime");
    std::filesystem::permissions(dir_.path() / "runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    // A results file large enough for its read to last a while.
    const ProgramOutput fixture = runShell(std::string(WR_BOX_FIXTURE) + " examples LONG 72 150");
    ASSERT_EQ(fixture.code, 0) << fixture.out;
    std::ofstream("read.cmd") << "FILE READ OIF-FORMATTED 'examples/' 'LONG'\n";
  }
};

// The desktop started on a new database R with the arguments; the signal
// comes as soon as its message log holds the text (the log read while the
// session runs; at most about ten seconds). The output is the exit code
// (128 + n also for a process the signal n killed: the log tells them
// apart).
ProgramOutput signalledWhenTheLogHolds(const std::string& arguments, const std::string& text,
                                       const std::string& signal) {
  return runShell(
      "rm -f R.MOD R.JNL WAVEREST.MLG; QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$PWD/config "
      "XDG_RUNTIME_DIR=$PWD/runtime " +
      std::string(WR_PROGRAM) + " /NAME=R /STATUS=NEW " + arguments +
      " </dev/null >out.txt 2>&1 & pid=$!; i=0; until grep -q '" + text +
      "' WAVEREST.MLG 2>/dev/null || [ $i -ge 3000 ]; do i=$((i+1)); sleep 0.002; done; kill -" + signal +
      " $pid; wait $pid; echo $?");
}

TEST_F(DesktopSignalProcessTest, SigtermDuringACommandFilesReadEndsWithTheSignalsCode) {
  // The signal may come after a quick read is done (it is then kept): a few
  // tries.
  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    const ProgramOutput r = signalledWhenTheLogHolds("/COMMAND-FILE=read.cmd /FORCED-EXIT=ON",
                                                     "Transferring data for body BOX", "TERM");
    const std::string log = readFile("WAVEREST.MLG");
    EXPECT_EQ(r.out, "143\n") << log << readFile("out.txt");
    const std::size_t banner = log.find("ENDED BY SIGNAL  --  FORCED EXIT OF PROGRAM");
    ASSERT_NE(banner, std::string::npos) << log;
    EXPECT_NE(log.find("Your WAVEREST session is terminated", banner), std::string::npos) << log;
    EXPECT_FALSE(has(log, "Program exit requested from command line")) << log;
    if (!has(log, "The FILE READ command is interrupted") &&
        !has(log, "The reading of the Result Interface File is interrupted")) {
      continue;
    }
    EXPECT_FALSE(has(readFile("R.JNL"), "FILE READ")) << readFile("R.JNL");
    return;
  }
  FAIL() << "the signal never came while the read was at work";
}

// A desktop session killed while it waits for the user leaves every
// message it showed in its log, the last one included.
TEST_F(DesktopSignalProcessTest, AKilledSessionLeavesItsMessageLogWhole) {
  const ProgramOutput r = signalledWhenTheLogHolds("", "NEW journal file created", "KILL");
  EXPECT_EQ(r.out, "137\n") << readFile("out.txt");
  const std::string log = readFile("WAVEREST.MLG");
  for (const char* shown : {"W A V E R E S T", "Initialization completed correctly", "NEW journal file created"}) {
    EXPECT_TRUE(has(log, shown)) << shown << "\n" << log;
  }
}

}  // namespace
}  // namespace wr::test
