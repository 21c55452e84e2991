// tests/app/process_test.cpp: the program and its session as processes: the
// program's start in line mode with the start-up arguments, and sessions on
// one database driven as line mode will drive them (tests/app/driver): a
// new database, File > Exit, the same database again as an old one, and a
// database that another running session holds.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

// Runs the command (standard error joined to standard output) in the
// working directory; its exit code and output.
ProcessRun run(const std::string& command) { return runProcess(command, "/dev/null"); }

std::string driver(const std::string& args) { return std::string(WR_SESSION_DRIVER) + " " + args; }

class ProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }
};

TEST_F(ProcessTest, TheProgramStartsInLineModeWithItsBannerAndEndsAtTheEndOfInput) {
  const ProcessRun r = run(std::string(WR_PROGRAM) + " /NAME=TESTDB /STATUS=NEW -L");
  // The end of input ends through the framework's exit.
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(has(r.out, "END OF INPUT  --  FORCED EXIT OF PROGRAM")) << r.out;
  EXPECT_TRUE(has(r.out, "W A V E R E S T")) << r.out;
  EXPECT_TRUE(has(r.out, "Statistics of Wave-Induced Responses"));
  EXPECT_TRUE(has(readFile("WAVEREST.MLG"), "W A V E R E S T"));
}

TEST_F(ProcessTest, ANewDatabaseEndsWithFileExitAndReopensAsAnOldOne) {
  std::filesystem::create_directory("models");
  const ProcessRun first = run(
      driver("/PREFIX=models/ /NAME=TESTDB /STATUS=NEW -L -- set \"RAINFLOW NOF STEPS\" 21"));
  EXPECT_EQ(first.code, 1) << first.out;
  EXPECT_TRUE(has(first.out, "W A V E R E S T"));
  EXPECT_TRUE(has(first.out, "| Initializing the WAVEREST    model file  |")) << first.out;
  EXPECT_TRUE(has(first.out, "Initialization completed correctly"));
  EXPECT_TRUE(has(first.out, "Current Graphics Device : DUMMY"));
  EXPECT_TRUE(has(first.out, "Your WAVEREST session is terminated"));
  EXPECT_TRUE(std::filesystem::exists("models/TESTDB.MOD"));
  EXPECT_FALSE(std::filesystem::exists("TESTDB.MOD"));
  EXPECT_FALSE(std::filesystem::exists("models/TESTDB.MOD.lck"));
  EXPECT_TRUE(has(readFile("WAVEREST.MLG"), "Your WAVEREST session is terminated"));

  const ProcessRun second =
      run(driver("/PREFIX=models/ /NAME=TESTDB /STATUS=OLD -L -- show \"RAINFLOW NOF STEPS\" show \"SCRATCH RIF\""));
  EXPECT_EQ(second.code, 1) << second.out;
  EXPECT_TRUE(has(second.out, "Accsessing an OLD database..... Please wait")) << second.out;
  EXPECT_TRUE(has(second.out, "Your Current Body/Data Set is COMMON"));
  EXPECT_TRUE(has(second.out, "RAINFLOW NOF STEPS = 21"));
  EXPECT_TRUE(has(second.out, "SCRATCH RIF = 14"));
  EXPECT_FALSE(has(second.out, "Initializing the"));
  EXPECT_FALSE(has(second.out, "%DS--------"));
  EXPECT_TRUE(has(second.out, "Your WAVEREST session is terminated"));
}

TEST_F(ProcessTest, ADatabaseThatARunningSessionHoldsIsRefused) {
  ASSERT_EQ(run(driver("/NAME=HELD /STATUS=NEW -L")).code, 1);
  // The first session keeps the database open until it reads a line.
  FILE* holder = popen(driver("/NAME=HELD /STATUS=OLD -L -- hold >holder.txt 2>&1").c_str(), "w");
  ASSERT_NE(holder, nullptr);
  for (int i = 0; i < 1000 && !has(readFile("holder.txt"), "READY"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(has(readFile("holder.txt"), "READY")) << readFile("holder.txt");
  const std::string before = readFile("HELD.MOD");
  for (const char* status : {"OLD", "NEW"}) {
    SCOPED_TRACE(status);
    const ProcessRun other = run(driver("/NAME=HELD /STATUS=" + std::string(status) + " -L"));
    EXPECT_EQ(other.code, 1);
    EXPECT_TRUE(has(other.out, "in use by another session")) << other.out;
    EXPECT_TRUE(has(other.out, "S/R PCINIT, Call to DSDBFO, Status =   -11"));
    EXPECT_FALSE(has(other.out, "READY"));
    EXPECT_EQ(readFile("HELD.MOD"), before);
  }
  std::fputs("\n", holder);
  const int status = pclose(holder);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << readFile("holder.txt");
  EXPECT_TRUE(has(readFile("holder.txt"), "Your WAVEREST session is terminated"));
  const ProcessRun after = run(driver("/NAME=HELD /STATUS=OLD -L"));
  EXPECT_EQ(after.code, 1);
  EXPECT_TRUE(has(after.out, "READY")) << after.out;
}

}  // namespace
}  // namespace wr::test
