// tests/ui/framework/linemode/app_services_test.cpp: the operating-system
// command of line mode, programs run for the application, directories and
// access tests, the AI* services installed behind common/ai_services.h, and
// the exit's journal and parent steps.
#include "ui/framework/linemode/app_services.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/ai_services.h"
#include "platform/record_io.h"
#include "linemode_support.h"
#include "support/test_support.h"

namespace wr {
namespace {

class AppServicesTest : public test::LineModeTest {
 protected:
  void SetUp() override {
    LineModeTest::SetUp();
    saved_ = aiServices();
    installLineModeServices();
  }
  void TearDown() override {
    installAiServices(saved_);
    LineModeTest::TearDown();
  }
  AiServices saved_;
};

TEST_F(AppServicesTest, UserCommandsRunThroughTheInterpreter) {
  test::TempDir dir;
  VkRunCommand("echo one > a.txt; echo two >> a.txt", false);
  EXPECT_EQ(test::readFile("a.txt"), "one\ntwo\n");
  VkRunCommand("exit 3", false);  // the exit status is not used
  VkRunCommand("   ", false);     // a blank command runs nothing
  VkRunCommand(std::string(600, 'x'), false);
  EXPECT_NE(shown().find("Operating system command too long"), std::string::npos);
}

TEST_F(AppServicesTest, ProgramsOfTheApplicationRunWithoutAnInterpreter) {
  test::TempDir dir;
  EXPECT_EQ(vkProgramWords(" cp  \"a b.txt\" c;d "), (std::vector<std::string>{"cp", "a b.txt", "c;d"}));
  // A word that a shell would take apart is one argument here.
  AISYST("touch x;touch$IFS(y)");
  EXPECT_TRUE(std::filesystem::exists("x;touch$IFS(y)"));
  EXPECT_FALSE(std::filesystem::exists("x"));
  AISYST("no-such-program-of-waverest");  // not started: nothing happens
}

TEST_F(AppServicesTest, DirectoryAndFileAccess) {
  test::TempDir dir;
  EXPECT_EQ(VkGetCwd(), VkText(std::filesystem::current_path().string()));
  std::ofstream("r.txt") << "x";
  std::filesystem::permissions("r.txt", std::filesystem::perms::owner_read);
  EXPECT_EQ(VkFileAccess("r.txt", ""), 1);
  EXPECT_EQ(VkFileAccess("r.txt", "rx"), 1);
  if (geteuid() != 0) {
    EXPECT_EQ(VkFileAccess("r.txt", "W"), 0);  // root may write anything
  }
  EXPECT_EQ(VkFileAccess("missing.txt", ""), 0);
  EXPECT_EQ(VkFileAccess(nullptr, "r"), 0);
}

TEST_F(AppServicesTest, StartUpValuesFieldsAndFlagsForTheApplication) {
  const std::vector<VkText> vector{std::string("waverest"), std::string("/PRINT-FORMFEED=3 /NAME=RUN1")};
  ASSERT_EQ(VkArgParse(nullptr, 2, vector), 0);
  int value = 0, status = 0;
  VkArgSetInt("PAGESIZE", 60);
  AIGARI("PAGESIZE  ", value, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(value, 60);
  AIGARI("NOT-GIVEN", value, status);
  EXPECT_NE(status, 0);
  // Pointer-valued arguments are never given, not even under the name of
  // an argument that is.
  long long pointer = 7;
  AIGARP("PAGESIZE", pointer, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(pointer, 7);
  VkAiPutInt("Count", 12);
  VkAiPutTxt("Title", "Spectrum A");
  VkAiSetUndefined("Gone");
  std::string field(12, '?');
  AIGVAL("Count", FText(field));
  EXPECT_EQ(field, "12          ");
  AIGVAL("Title", FText(field));
  EXPECT_EQ(field, "Spectrum A  ");
  AIGVAL("Gone", FText(field));
  EXPECT_EQ(field, "UND         ");
  AIGVAL("Nothing", FText(field));
  EXPECT_EQ(field, std::string(12, ' '));
  AISAFL("Busy  ");
  VkTextVec flags;
  VkAiGetTvc("SetAppFlag", flags);
  EXPECT_EQ(flags, VkTextVec{std::string("Busy")});
  EXPECT_EQ(AIPAGE(), 1);
  VkInterruptSet();
  EXPECT_EQ(AIPAGE(), 2);
  AIPRWL("a line   ");
  EXPECT_EQ(headlessWindowLayer().calls.back(), "WiPrintWinLine a line\r\n");
}

// Line mode's print window is the console: lines on standard output, and
// at a page end the prompt, answered on unit 5 when it is a terminal.
TEST_F(AppServicesTest, LineModesPrintWindowIsTheConsoleWithItsPagePrompt) {
  test::TempDir dir;
  vkSetInterfaceMode(VkInterfaceMode::Line);
  {
    std::ofstream answers("answers.txt");
    answers << "\n  e\ngo on\nEnd\nENDE\n";
  }
  ASSERT_EQ(rio::open(5, {.file = "answers.txt", .status = "OLD", .readOnly = true}), 0);
  setConsolePagePromptForTest(true);
  testing::internal::CaptureStdout();
  AIPRWL("a line   ");
  std::vector<int> replies;
  for (int i = 0; i < 6; ++i) replies.push_back(AIPAGE());
  const std::string shown = testing::internal::GetCapturedStdout();
  // RETURN and other answers go on; END and its abbreviations stop; so
  // does the end of the input.
  EXPECT_EQ(replies, (std::vector<int>{1, 2, 1, 2, 1, 2}));
  std::string want = "a line\n";
  for (int i = 0; i < 6; ++i) want += kVkPagePrompt;
  EXPECT_EQ(shown, want);
  // Input that is no terminal is never read: the listing goes on.
  setConsolePagePromptForTest(std::nullopt);
  ASSERT_EQ(rio::open(5, {.file = "answers.txt", .status = "OLD", .readOnly = true}), 0);
  EXPECT_EQ(AIPAGE(), 1);
  std::string first;
  EXPECT_EQ(rio::readLine(5, first), 0);
  EXPECT_EQ(first, "");
  rio::close(5);
}

TEST_F(AppServicesTest, TheExitClosesTheJournalAndTellsTheParent) {
  test::TempDir dir;
  ASSERT_EQ(VkJnlOpen("end.jnl", "New"), 1);
  ASSERT_EQ(PrTlkSet("Parent"), 0);
  vkSetParentConnected(true);
  EXPECT_EQ(test::exitCodeOf([] { VkExit(); }), 0);
  EXPECT_NE(test::readFile("end.jnl").find("%% Closed   : "), std::string::npos);
  EXPECT_EQ(PrTlkDelete("Parent"), -1);  // deleted by the exit
}

}  // namespace
}  // namespace wr
