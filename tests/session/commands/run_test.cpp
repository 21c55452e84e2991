// tests/session/commands/run_test.cpp: RUN: the chosen directions and
// frequencies reach the equation solver; its failure refuses the command.
#include <gtest/gtest.h>

#include "commands_fixture.h"
#include "results/access/rsaccess.h"

namespace wr::test {
namespace {

// Checks the RUN command by standing in for the equation solver: SetUp puts a lambda in the
// routine table that copies the option, frequencies and directions it gets into seen_ and returns
// solverStatus_. Tests fill the dialog fields, issue a PCRUNF code and compare seen_ with what was
// entered. The same status member lets a test make the solver fail, and the call counter shows
// whether it was reached at all.
class RunTest : public CommandsTest {
 protected:
  struct Seen {
    int option = 0;
    std::vector<float> freqs, dirs;
    int calls = 0;
  };
  Seen seen_;
  int solverStatus_ = 0;
  void SetUp() override {
    CommandsTest::SetUp();
    pcRoutines().RUNEQS = [this](int option, std::span<float> f, int nf, PcReals d, int nd,
                                  int& st) {
      ++seen_.calls;
      seen_.option = option;
      // The count nf decides how much is copied, so a run with no frequencies of its own leaves an
      // empty vector here, even after an earlier run filled it.
      seen_.freqs.assign(f.begin(), f.begin() + nf);
      seen_.dirs.assign(d.begin(), d.begin() + nd);
      st = solverStatus_;
    };
  }
};

// Both lists are given a value first, so finding them empty shows that opening the dialog cleared
// them.
TEST_F(RunTest, OpeningShowsSpecifiedFrequencyAndEmptyLists) {
  putReals("WavDir", {1});
  putReals("Freq", {1});
  EXPECT_EQ(call("PCRUNF", "Run+Equ+Upd"), 0);
  EXPECT_EQ(getText("AltFrq"), "Specified Frequency");
  EXPECT_TRUE(getReals("WavDir").empty());
  EXPECT_TRUE(getReals("Freq").empty());
}

// The directions are stored before directory 2 is selected, and the list must still find them from
// there. They go in as 90 then 0 and come back ascending, with directory 2 current again.
TEST_F(RunTest, DirectionsComeFromTheCommonDataSet) {
  std::string text(72, ' '), stat(8, ' ');
  float p = 1.0f;
  int st = 0;
  for (float d : {90.0f, 0.0f}) RSFWDC("PUT", d, FText(text), p, FText(stat), st);
  select(2);
  EXPECT_EQ(call("PCRUNF", "Run+Equ+Dir+Fil"), 0);
  EXPECT_EQ(getReals("WavDir"), (std::vector<float>{0, 90}));
  EXPECT_EQ(currentDirectory(), 2);
}

// Specified frequencies reach the solver as option 1 with the two values entered. Original
// frequencies are option 2 with a count of zero, so the solver gets none from the dialog.
TEST_F(RunTest, SpecifiedOrOriginalFrequencies) {
  select(2);
  putReals("WavDir", {0, 90});
  putText("AltFrq", "Specified Frequency");
  putReals("Freq", {0.5f, 0.7f});
  EXPECT_EQ(call("PCRUNF", "Run+Equ+Acc"), 0);
  EXPECT_EQ(seen_.option, 1);
  EXPECT_EQ(seen_.freqs, (std::vector<float>{0.5f, 0.7f}));
  EXPECT_EQ(seen_.dirs, (std::vector<float>{0, 90}));
  VkAiClear();
  putReals("WavDir", {45});
  putText("AltFrq", "Original Frequencies");
  EXPECT_EQ(call("PCRUNF", "Run+Equ+Acc"), 0);
  EXPECT_EQ(seen_.option, 2);
  EXPECT_TRUE(seen_.freqs.empty());
  EXPECT_EQ(currentDirectory(), 2);
}

TEST_F(RunTest, AFailedSolverOrFieldRefuses) {
  putReals("WavDir", {0});
  putText("AltFrq", "Original Frequencies");
  solverStatus_ = 3;
  EXPECT_EQ(call("PCRUNF", "Run+Equ+Acc"), 1);
  // Takes the lambda out of the table, so the next refusal comes from the absent solver and not
  // from status 3.
  resetPcRoutinesForTest();
  sessionLines().clear();
  EXPECT_EQ(call("PCRUNF", "Run+Equ+Acc"), 1);
  EXPECT_TRUE(said("The equation solver is not available yet")) << allLines();
  VkAiClear();
  sessionLines().clear();
  EXPECT_EQ(call("PCRUNF", "Run+Equ+Acc"), 1);
  putReals("WavDir", {0});
  int st = 0;
  AIUNDF("WavDir", st);
  EXPECT_EQ(call("PCRUNF", "Run+Equ+Acc"), 1);
  EXPECT_TRUE(said("No Wave direction has been selected")) << allLines();
  EXPECT_EQ(call("PCRUNF", "Run+Equ+Pck"), 1);
  EXPECT_TRUE(illegal("PCRUNF"));
}

}  // namespace
}  // namespace wr::test

namespace wr::test {
namespace {

// Run+Equ+Acc is a legal code that fails because its fields are empty, so it returns 1 without the
// illegal-code message. Fil is legal only after Dir. The counter at the end proves that no case
// got as far as the solver.
TEST_F(RunTest, ActionCodes) {
  struct Case {
    const char* code;
    int status;
    bool illegal;
  };
  for (const Case& c : {Case{"Run+Equ+Upd", 0, false}, Case{"Run+Equ+Dir+Fil", 0, false},
                        Case{"Run+Equ+Acc", 1, false}, Case{"Run+Equ+Fil", 1, true},
                        Case{"Run+Equ", 1, true}}) {
    VkAiClear();
    sessionLines().clear();
    EXPECT_EQ(call("PCRUNF", c.code), c.status) << c.code;
    EXPECT_EQ(illegal("PCRUNF"), c.illegal) << c.code;
  }
  EXPECT_EQ(seen_.calls, 0);
}

}  // namespace
}  // namespace wr::test
