// tests/app/commands_process_test.cpp: the command callbacks driven by
// typed line-mode input through the program's interpreter: what is done is
// journalled, what is refused (a routine that is not there yet, nothing to
// delete or assign, no display to replay) is reported and not journalled.
// The creation routines are the subsystems' own, wired at registration.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/test_support.h"

namespace wr::test {
namespace {

std::string journalCommands(const std::string& journal) {
  std::istringstream in(journal);
  std::string line, out;
  while (std::getline(in, line))
    if (line.rfind("%%", 0) != 0) out += line + "\n";
  return out;
}

class CommandsProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }
};

TEST_F(CommandsProcessTest, DoneCommandsAreJournalledRefusedOnesAreNot) {
  const ProgramOutput r = runWithInput(std::string(WR_PROGRAM) + " /NAME=CMDS /STATUS=NEW -L",
                           "SELECT DATA-SET COMMON\n"
                           "DEFINE CONSTANTS GRAVITY 9.5\n"
                           "DEFINE LONG-TERM-PROBABILITY ( ONLY 3 5 )\n"
                           "CREATE SPECIFIC-POINT P1 'Bow' 10 0 5\n"
                           "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                           "DISPLAY REFRESH\n"
                           "PRINT LIMITATIONS\n"
                           "DELETE RESPONSE-SPECTRUM\n"
                           "..\n"
                           "ASSIGN SPEED-REDUCTION-CURVE-WAVE-DIRECTION\n"
                           "..\n"
                           "RUN EQUATION-SOLVER ( ) ORIGINAL-FREQUENCIES\n"
                           "DEFINE CONSTANTS GRAVITY ?\n");
  // The end of input ends the session through the framework's exit.
  EXPECT_EQ(r.code, 0) << r.out;
  for (const char* line :
       {"Current data set or body changed from",
        "Created Pierson Moskowitz spectrum WS1 with Hs = 2.0 and Tz = 8.0",
        "No display has been performed", "Maximum Number of Wave Directions               : 360",
        "No Response Spectrum exist, thus none can be deleted.",
        "No Speed-reduction curve exist", "No Wave direction has been selected",
        "Gravity? /9.5/"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(journalCommands(readFile("CMDS.JNL")),
            "SELECT DATA-SET COMMON\n"
            "DEFINE CONSTANTS GRAVITY 9.5\n"
            "DEFINE LONG-TERM-PROBABILITY ( ONLY 3 5 )\n"
            "CREATE SPECIFIC-POINT P1 'Bow' 10 0 5\n"
            "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8\n"
            "PRINT LIMITATIONS\n");
}

}  // namespace
}  // namespace wr::test
