// tests/app/startup_test.cpp: the program's start: the banner on the screen
// and in the message log, the log's backup, the start-up arguments on the
// command line and in an argument file, faulty arguments, and the end
// through the framework's exit.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/text_helpers.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "session/registration.h"
#include "support/test_support.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/entry.h"

namespace wr {
namespace {

void resetAll() { resetProgramForTest(); }

struct Outcome {
  std::optional<int> code;
  std::string out;
  std::string title;  // the program title the framework read
};

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = aiServices();
    resetAll();
    installation_.set(dir_.file("none.txt"));  // no such file: built-in identities
  }
  void TearDown() override {
    resetAll();
    installAiServices(saved_);
  }
  // Runs the program once with the arguments; what it wrote on standard
  // output and standard error, and its exit code.
  Outcome run(std::vector<std::string> args) {
    args.insert(args.begin(), "waverest");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Outcome r;
    r.code = test::exitCodeOf([&] { runProgram(static_cast<int>(args.size()), argv.data()); });
    const std::string err = testing::internal::GetCapturedStderr();
    r.out = testing::internal::GetCapturedStdout() + err;
    r.title = vkProgramIdentification().title.value_or("(none)");
    resetAll();
    return r;
  }
  test::TempDir dir_;
  test::EnvGuard installation_{"WAVEREST_INSTALLATION"};
  AiServices saved_;
};

TEST_F(StartupTest, WritesTheShortBannerToTheScreenAndTheLogAndEndsWithZero) {
  const Outcome r = run({});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.title, "WAVEREST  6.9-02");
  EXPECT_NE(r.out.find("W A V E R E S T"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Statistics of Wave-Induced Responses"), std::string::npos) << r.out;
  const std::string log = test::readFile(dir_.file("WAVEREST.MLG"));
  ASSERT_FALSE(log.empty());
  // The log holds the same lines, each led by one blank; the prompt of the
  // start-up question goes to the screen only.
  EXPECT_NE(r.out.find("Database File Prefix? / /"), std::string::npos) << r.out;
  for (const std::string& line : test::splitLines(r.out)) {
    if (line.find("Database File Prefix? ") != std::string::npos) continue;
    EXPECT_NE(log.find(" " + line + "\n"), std::string::npos) << "missing in the log: " << line;
  }
}

TEST_F(StartupTest, ASecondStartKeepsTheEarlierLogAsItsBackup) {
  run({});
  const std::string first = test::readFile(dir_.file("WAVEREST.MLG"));
  EXPECT_EQ(run({}).code, 0);
  EXPECT_EQ(test::readFile(dir_.file("WAVEREST.MLG.bak")), first);
  EXPECT_TRUE(std::filesystem::exists(dir_.file("WAVEREST.MLG")));
}

TEST_F(StartupTest, ALogThatCannotBeOpenedEndsWithExitCodeOne) {
  const Outcome r = run({"/OUTNAME=" + dir_.file("no-such-folder/x.MLG")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("Error opening "), std::string::npos) << r.out;
}

TEST_F(StartupTest, TheLogNamedOnTheCommandLineIsUsed) {
  const Outcome r = run({"/OUTNAME=" + dir_.file("session log.txt"), "-L"});
  EXPECT_EQ(r.code, 0);
  EXPECT_FALSE(std::filesystem::exists(dir_.file("WAVEREST.MLG")));
  EXPECT_NE(test::readFile(dir_.file("session log.txt")).find("W A V E R E S T"), std::string::npos);
}

TEST_F(StartupTest, FaultyArgumentsAreReportedCountedAndTheProgramGoesOn) {
  const Outcome r = run({"/P=1", "/STATUS", "-Lx", "/READ-SUPERELEMENT=x"});
  EXPECT_EQ(r.code, 0);
  const std::vector<std::string> lines = test::splitLines(r.out);
  ASSERT_GE(lines.size(), 5u) << r.out;
  EXPECT_EQ(lines[0], "Cmd.Line: Ambiguous match: /P has been ignored.");
  EXPECT_EQ(lines[1], "Cmd.Line: /STATUS must have a value.");
  EXPECT_EQ(lines[2], "Cmd.Line: -L must stand by itself.");
  EXPECT_EQ(lines[3], "Cmd.Line: /READ-SUPERELEMENT(=x) must have an integer value.");
  EXPECT_EQ(lines[4], "Cmd.Line: 4 errors in parsing of command line arguments.");
  EXPECT_NE(r.out.find("W A V E R E S T"), std::string::npos);
}

TEST_F(StartupTest, TheArgumentFileSectionOfTheProgramAppliesUnderTheCommandLine) {
  {
    std::ofstream f(dir_.file("args.txt"));
    // In the file a value holding "/" is quoted (unquoted, "/" ends it).
    f << "/OUTNAME='" << dir_.file("from-file.log") << "'\n"
      << "[OTHER]\n/INPNAME='" << dir_.file("never.cmd") << "'\n"
      << "[waverest]\n/ARGINFO=ALL\n  OUTNAME=\"" << dir_.file("section.log") << "\"\n";
  }
  // The command line names the log too: its value stays.
  Outcome r = run({"/ARGFILE=" + dir_.file("args.txt"), "/OUTNAME=" + dir_.file("cmd.log")});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir_.file("cmd.log")));
  EXPECT_FALSE(std::filesystem::exists(dir_.file("section.log")));
  // Without it, the program's section gives the log; the lines before the
  // first section and those of other sections are not read.
  r = run({"/ARGFILE=" + dir_.file("args.txt")});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir_.file("section.log")));
  EXPECT_FALSE(std::filesystem::exists(dir_.file("from-file.log")));
  EXPECT_NE(r.out.find("Cmd.Line:      /OUTNAME = " + dir_.file("section.log")), std::string::npos) << r.out;
}

}  // namespace
}  // namespace wr
