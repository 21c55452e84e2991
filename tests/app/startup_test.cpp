// tests/app/startup_test.cpp: the program's start writes its banner to the
// screen and to the message log, keeps the earlier log as a backup, and
// ends with exit code 0.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/ai_services.h"
#include "common/banner.h"
#include "common/callit.h"
#include "common/files.h"
#include "common/messag.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"
#include "ui/framework/callback_registry.h"
#include "ui/framework/message_queue.h"

namespace wr {
namespace {

void resetAll() {
  rio::resetUnits();
  resetStopActions();
  resetMessagForTest();
  resetMessageQueueForTest();
  resetTextHelpersForTest();
  resetFilesForTest();
  resetStrparForTest();
  resetBannerForTest();
  resetCallitForTest();
  resetCallbackRegistryForTest();
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = aiServices();
    resetAll();
    outname_.unset();
    installation_.set(dir_.file("none.txt"));  // no such file: built-in identities
  }
  void TearDown() override {
    resetAll();
    installAiServices(saved_);
  }
  // Runs the program once; returns what it wrote on standard output.
  std::string run(int& code) {
    char name[] = "waverest";
    char* argv[] = {name, nullptr};
    testing::internal::CaptureStdout();
    code = runProgram(1, argv);
    runStopActions(code);
    rio::closeAll();
    const std::string out = testing::internal::GetCapturedStdout();
    resetAll();
    return out;
  }
  test::TempDir dir_;
  test::EnvGuard outname_{"WAVEREST_OUTNAME"};
  test::EnvGuard installation_{"WAVEREST_INSTALLATION"};
  AiServices saved_;
};

TEST_F(StartupTest, WritesTheShortBannerToTheScreenAndTheLog) {
  int code = -1;
  const std::string out = run(code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.find("W A V E R E S T"), std::string::npos) << out;
  EXPECT_NE(out.find("Statistics of Wave-Induced Responses"), std::string::npos) << out;
  const std::string log = test::readFile(dir_.file("WAVEREST.MLG"));
  ASSERT_FALSE(log.empty());
  // The log holds the same lines, each led by one blank.
  for (const std::string& line : test::splitLines(out)) {
    EXPECT_NE(log.find(" " + line + "\n"), std::string::npos) << "missing in the log: " << line;
  }
}

TEST_F(StartupTest, ASecondStartKeepsTheEarlierLogAsItsBackup) {
  int code = -1;
  run(code);
  const std::string first = test::readFile(dir_.file("WAVEREST.MLG"));
  run(code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(test::readFile(dir_.file("WAVEREST.MLG.bak")), first);
  EXPECT_TRUE(std::filesystem::exists(dir_.file("WAVEREST.MLG")));
}

TEST_F(StartupTest, ALogThatCannotBeOpenedEndsWithExitCodeOne) {
  outname_.set(dir_.file("no-such-folder/x.MLG"));
  char name[] = "waverest";
  char* argv[] = {name, nullptr};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const auto code = test::exitCodeOf([&] { runProgram(1, argv); });
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 1);
  EXPECT_NE((out + err).find("Error opening "), std::string::npos) << out << err;
}

}  // namespace
}  // namespace wr
