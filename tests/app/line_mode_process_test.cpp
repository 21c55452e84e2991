// tests/app/line_mode_process_test.cpp: the program in line mode as a
// process: command files and typed input through the interpreter, the
// journal of a session and its replay, the Set command's settings kept over
// a restart, the pages its validity settings allow, and the exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

// Runs the command with the input text on standard input (standard error
// joined to standard output).
ProcessRun run(const std::string& command, const std::string& input = "") {
  {
    std::ofstream in("input.txt", std::ios::binary);
    in << input;
  }
  return runProcess(command, "input.txt");
}

std::string program(const std::string& args) { return std::string(WR_PROGRAM) + " " + args + " -L"; }

void write(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

// The journal's command lines: its "%%" header and closing lines left out.
std::string commands(const std::string& journal) {
  std::istringstream in(journal);
  std::string line, out;
  while (std::getline(in, line)) {
    if (line.rfind("%%", 0) != 0) out += line + "\n";
  }
  return out;
}

class LineModeProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }
};

TEST_F(LineModeProcessTest, ACommandFileIsJournalledAndItsReplayWritesTheSameJournal) {
  write("session.cmd",
        "% titles of the plots\n"
        "SET TITLE 'Response statistics' \\\n"
        "  'Head seas' ; \n"
        "SET TITLE ; \n"
        "$ n = 3 $\n"
        "SET LOOP TITLE 'a' ; \n"
        "TITLE $ n * 2 $ ; \n"
        "END\n"
        "!echo shell-ran > shell.txt\n"
        "EXIT\n");
  const ProcessRun first = run(program("/NAME=FIRST /STATUS=NEW /COMMAND-FILE=session.cmd"));
  EXPECT_EQ(first.code, 1) << first.out;
  EXPECT_TRUE(has(first.out, "Your WAVEREST session is terminated")) << first.out;
  EXPECT_TRUE(has(readFile("shell.txt"), "shell-ran"));
  const std::string journal = readFile("FIRST.JNL");
  EXPECT_TRUE(has(journal, "%% Opened   : ")) << journal;
  // File > Exit leaves the journal without its closing lines.
  EXPECT_FALSE(has(journal, "%% Closed")) << journal;
  EXPECT_EQ(commands(journal),
            "% titles of the plots\n"
            "SET TITLE 'Response statistics' 'Head seas' ' ' ' '\n"
            "SET TITLE 'Response statistics' 'Head seas' ' ' ' '\n"
            "% $ n = 3 $\n"
            "SET LOOP TITLE 'a' 'Head seas' ' ' ' '\n"
            "TITLE\n"
            "% $ n * 2 $\n"
            "    6 'Head seas' ' ' ' '\n"
            "END\n"
            "!echo shell-ran > shell.txt\n");

  std::filesystem::remove("shell.txt");
  // A name without an extension gets the journal's.
  std::filesystem::copy_file("FIRST.JNL", "REPLAY.JNL");
  const ProcessRun second = run(program("/NAME=SECOND /STATUS=NEW /COMMAND-FILE=REPLAY"), "EXIT\n");
  EXPECT_EQ(second.code, 1) << second.out;
  EXPECT_EQ(commands(readFile("SECOND.JNL")), commands(journal));
  EXPECT_TRUE(has(readFile("shell.txt"), "shell-ran"));
}

TEST_F(LineModeProcessTest, TypedInputAsksTheStartUpQuestionsAndTheEndOfInputEndsTheSession) {
  std::filesystem::create_directory("models");
  const ProcessRun again = run(program(""), "models/\nTYPED\nNEW\nSET TITLE 'typed' ;\n");
  EXPECT_EQ(again.code, 1) << again.out;
  EXPECT_TRUE(has(again.out, "Database File Prefix?")) << again.out;
  EXPECT_TRUE(has(again.out, "Database File Name?"));
  EXPECT_TRUE(has(again.out, "END OF INPUT  --  FORCED EXIT OF PROGRAM"));
  EXPECT_TRUE(std::filesystem::exists("models/TYPED.MOD"));
  EXPECT_TRUE(has(readFile("models/TYPED.JNL"), "SET TITLE 'typed' ' ' ' ' ' '"));
}

TEST_F(LineModeProcessTest, TheSetCommandsSettingsSurviveARestartOnTheSameDatabase) {
  write("set.cmd", "SET TITLE 'Kept over a restart' 'Second line' ; \n");
  ASSERT_EQ(run(program("/NAME=KEPT /STATUS=NEW /COMMAND-FILE=set.cmd /FORCED-EXIT=ON")).code, 1);
  write("read.cmd", "SET TITLE ; \n");
  const ProcessRun old = run(program("/NAME=KEPT /STATUS=OLD /COMMAND-FILE=read.cmd /FORCED-EXIT=ON"));
  EXPECT_EQ(old.code, 1) << old.out;
  EXPECT_TRUE(has(old.out, "Accsessing an OLD database")) << old.out;
  EXPECT_TRUE(has(readFile("KEPT.JNL"), "SET TITLE 'Kept over a restart' 'Second line' ' ' ' '\n"))
      << readFile("KEPT.JNL");
}

TEST_F(LineModeProcessTest, TheSetMenuOffersOnlyThePagesItsValiditySettingsAllow) {
  const std::string driver = std::string(WR_SESSION_DRIVER);
  ASSERT_EQ(run(driver + " /NAME=VALID /STATUS=NEW -L -- set \"VLD SET TITLE\" 0 set \"VLD SET PLOT\" 0").code, 1);
  const ProcessRun r = run(program("/NAME=VALID /STATUS=OLD"), "SET ?\n..\nSET TITLE\n");
  EXPECT_TRUE(has(r.out, "COMPANY-NAME")) << r.out;
  EXPECT_TRUE(has(r.out, "DRAWING"));
  EXPECT_TRUE(has(r.out, "PRINT"));
  EXPECT_FALSE(has(r.out, "TITLE   ")) << r.out;
  EXPECT_FALSE(has(r.out, "PLOT"));
  EXPECT_TRUE(has(r.out, "Input: TITLE does not match alternative list"));
  EXPECT_EQ(r.code, 2);
}

TEST_F(LineModeProcessTest, ExitCodesTellAnInputErrorFromFileExitAndTheEndOfInput) {
  ASSERT_EQ(run(program("/NAME=CODES /STATUS=NEW"), "EXIT\n").code, 1);
  const ProcessRun wrong = run(program("/NAME=CODES /STATUS=OLD"), "SET TITEL\n");
  EXPECT_EQ(wrong.code, 2) << wrong.out;
  EXPECT_TRUE(has(wrong.out, "INPUT FILE ERROR -- FORCED EXIT OF PROGRAM"));
  EXPECT_EQ(run(program("/NAME=CODES /STATUS=OLD"), "").code, 1);
  // Input ended during the start-up questions: nothing was started.
  EXPECT_EQ(run(program(""), "").code, 0);
}

TEST_F(LineModeProcessTest, ACommandFileThatIncludesItselfIsRefused) {
  write("a.cmd", "@b.cmd\nSET TITLE 'after' ;\n");
  write("b.cmd", "SET TITLE 'in b' ;\n@a.cmd\n");
  const ProcessRun r = run(program("/NAME=SELF /STATUS=NEW"), "@a.cmd\nEXIT\n");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_TRUE(has(r.out, "a.cmd  is already in use as an input file")) << r.out;
  EXPECT_TRUE(has(r.out, "It is not possible to read recursively from the same file."));
  EXPECT_TRUE(has(readFile("SELF.JNL"), "SET TITLE 'in b'"));
}

TEST_F(LineModeProcessTest, StartUpValuesAreDataAndNeverReachAShell) {
  const ProcessRun r = run(program("\"/NAME=X !touch ran.txt\" /STATUS=NEW"), "EXIT\n");
  EXPECT_FALSE(std::filesystem::exists("ran.txt")) << r.out;
  write("c.cmd", "EXIT\n");
  const ProcessRun f = run(program("/NAME=Y /STATUS=NEW \"/COMMAND-FILE=c.cmd !touch ran2.txt\""), "EXIT\n");
  EXPECT_FALSE(std::filesystem::exists("ran2.txt")) << f.out;
  EXPECT_TRUE(has(f.out, "Cannot open file: c.cmd !touch ran2.txt")) << f.out;
}

}  // namespace
}  // namespace wr::test
