// tests/session/commands/print_test.cpp: PRINT: preparation, lists, the
// table prints reached through the routine table, and failed prints
// refusing the command.
#include <gtest/gtest.h>

#include "commands_fixture.h"

namespace wr::test {
namespace {

// Drives the PRINT command through call("PCPRIF", code), where 0 means accepted and 1 refused. A
// test first puts the dialog fields the code reads, then replaces an entry of pcRoutines() with a
// lambda that records its arguments and sets the status handed back. The command's decisions are
// thus checked from three sides: the status, the recorded calls and the session lines. Tests that
// install no lambda check refusals made without one, or the list and update codes.
class PrintTest : public CommandsTest {
 protected:
  std::vector<std::string> calls_;
};

// No print routine is installed here, so each accept code has to be refused with a message instead
// of ending silently. The selected directory must still be 2 afterwards.
TEST_F(PrintTest, NotAvailableYetRefuses) {
  select(2);
  makeTrc("HEAVE", "RIGID-MOTION", {{0, 0}});
  putText("Order", "First Order");
  putNames("Name", {"HEAVE"});
  putReals("WavDir", {0});
  EXPECT_EQ(call("PCPRIF", "Pri+RVa+Acc"), 1);
  EXPECT_TRUE(said("Print of response variables is not available yet")) << allLines();
  for (const char* code : {"Pri+Lim", "Pri+Ovv+All", "Pri+Dat+Acc", "Pri+Mat+BMa+Acc"}) {
    // Earlier messages are dropped, so that each code has to produce its own "is not available
    // yet" line.
    sessionLines().clear();
    EXPECT_EQ(call("PCPRIF", code), 1) << code;
    EXPECT_TRUE(allLines().find("is not available yet") != std::string::npos) << code;
  }
  EXPECT_EQ(currentDirectory(), 2);
}

// Direction 0 is stored with the Froude numbers 0 and 0.2, while 45 is asked for but has no table.
// The print still returns 0, because a missing direction is reported and passed over, not treated
// as a failure.
TEST_F(PrintTest, AMissingDirectionIsSkippedAndReported) {
  select(2);
  makeTrc("HEAVE", "RIGID-MOTION", {{0, 0}, {0, 0.2f}});
  pcRoutines().PRTRV1 = [this](int op, std::string_view n, float d, float f, int& st) {
    calls_.push_back(std::to_string(op) + " " + std::string(trimmedView(n)) + " " +
                     std::to_string(static_cast<int>(d)) + " " + std::to_string(f));
    st = 0;
  };
  putText("Order", "First Order");
  putNames("Name", {"HEAVE"});
  putReals("WavDir", {0, 45});
  EXPECT_EQ(call("PCPRIF", "Pri+RVa+Acc"), 0);
  // Operation 1 comes once before the tables, operation 2 once for each stored Froude number and
  // operation 3 once after them. No call carries direction 45.
  EXPECT_EQ(calls_, (std::vector<std::string>{"1 HEAVE 0 0.000000", "2 HEAVE 0 0.000000",
                                              "2 HEAVE 0 0.200000", "3 HEAVE 0 0.000000"}));
  EXPECT_TRUE(said("Wave direction 45.0     is not available for response variable HEAVE"))
      << allLines();
}

// The lists {0, 10} and {0, 20} are combined each with each, which gives four pairs. The lambda
// fails only for 10 with 20, so four calls of operation 2 are recorded. Operation 3 must not
// follow the failure, and the command returns 1.
TEST_F(PrintTest, SecondOrderStopsAtTheFirstFailedPairWithoutClosing) {
  select(2);
  pcRoutines().PRTRV2 = [this](int op, std::string_view, float a, float b, float, int& st) {
    calls_.push_back(std::to_string(op));
    st = (op == 2 && a == 10 && b == 20) ? 1 : 0;
  };
  putText("Order", "Second Order");
  putNames("Nam2", {"QTF1"});
  putReals("WavDi1", {0, 10});
  putReals("WavDi2", {0, 20});
  EXPECT_EQ(call("PCPRIF", "Pri+RVa+Acc"), 1);
  EXPECT_EQ(calls_, (std::vector<std::string>{"1", "2", "2", "2", "2"}));
}

// The lambda holds result by reference, so setting it to 2 between the calls makes the same
// routine fail the second time. That status 2 reaches the caller as a plain 1. With no body
// selected, the name handed over is COMMON.
TEST_F(PrintTest, MatrixPrintFailureRefuses) {
  int result = 0;
  std::string body;
  pcRoutines().PRTMAT = [&](std::string_view b, int, std::string_view, float, int, int& st) {
    body = std::string(trimmedView(b));
    st = result;
  };
  EXPECT_EQ(call("PCPRIF", "Pri+Mat+Res+Acc"), 0);
  EXPECT_EQ(body, "COMMON");
  result = 2;
  EXPECT_EQ(call("PCPRIF", "Pri+Mat+Res+Acc"), 1);
}

// With COMMON current the command is refused before the routine is reached, which the empty vector
// proves. With directory 2 selected and DADLRA called for MRP, the print goes ahead with the point
// 0, 0, 0 and says that the origin is assumed.
TEST_F(PrintTest, MotionReferencePoint) {
  std::vector<float> seen;
  pcRoutines().PRTMRP = [&](PcReals c, int& st) {
    seen.assign(c.begin(), c.end());
    st = 0;
  };
  EXPECT_EQ(call("PCPRIF", "Pri+MRP+Acc"), 1);
  EXPECT_TRUE(said("assigned in the COMMON data"));
  EXPECT_TRUE(seen.empty());
  select(2);
  DADLRA("MRP");
  EXPECT_EQ(call("PCPRIF", "Pri+MRP+Acc"), 0);
  EXPECT_TRUE(said("Global origin is assumed"));
  EXPECT_EQ(seen, (std::vector<float>{0, 0, 0}));
}

// Each case makes one selection field undefined and expects both the refusal and the line that
// belongs to that selection. Fields and session lines are cleared for each case, so nothing
// carries over from the one before.
TEST_F(PrintTest, EmptySelectionsAreRefused) {
  struct Case {
    const char* code;
    const char* field;
    const char* line;
  };
  for (const Case& c : {Case{"Pri+STR+Acc", "RefNum", "No short term responses selected"},
                        Case{"Pri+SPP+Acc", "Name", "No specific point selected"},
                        Case{"Pri+Wor+Acc", "Name", "No workability analysis selected"}}) {
    VkAiClear();
    sessionLines().clear();
    int st = 0;
    AIUNDF(c.field, st);
    EXPECT_EQ(call("PCPRIF", c.code), 1) << c.code;
    EXPECT_TRUE(said(c.line)) << c.code << "\n" << allLines();
  }
}

// Codes ending in Fil or Upd prepare the dialog and need no print routine, so they succeed with
// none installed. An unknown middle part such as Xyz is refused as an illegal action code, not as
// an unavailable print.
TEST_F(PrintTest, ListsAndActionCodes) {
  VkAiClear();
  EXPECT_EQ(call("PCPRIF", "Pri+2ST+Spr+Fil"), 0);
  EXPECT_EQ(getNames("WavSpr"), (std::vector<std::string>{"NONE"}));
  EXPECT_EQ(call("PCPRIF", "Pri+MRP+Nam+Fil"), 0);
  EXPECT_EQ(getNames("Name"), (std::vector<std::string>{"MRP"}));
  EXPECT_EQ(call("PCPRIF", "Pri+STS+Upd"), 0);
  EXPECT_EQ(getText("Input"), "Sea State Duration");
  EXPECT_EQ(call("PCPRIF", "Pri+Mat+AdM+Bdy+Upd"), 0);
  EXPECT_EQ(call("PCPRIF", "Pri+Xyz+Acc"), 1);
  EXPECT_TRUE(illegal("PCPRIF"));
}

}  // namespace
}  // namespace wr::test

namespace wr::test {
namespace {

TEST_F(PrintTest, ShortTermStatisticsWithDurationsAndProbabilities) {
  std::vector<float> values, durations;
  int kind = 0;
  pcRoutines().PRTSTS = [&](int op, int, int k, int, int nv, PcReals v, PcReals d, int& st) {
    // Only operation 2 is recorded, so the arguments of other operations cannot overwrite what the
    // checks read.
    if (op == 2) {
      kind = k;
      values.assign(v.begin(), v.begin() + nv);
      // Three durations are read whatever was entered. Two entries, 3600 and 10800, therefore
      // arrive with a 0 in the third place.
      durations.assign(d.begin(), d.begin() + 3);
    }
    st = 0;
  };
  putText("Dist", "Rice");
  putText("Input", "Sea State Duration and Probability of Exceedance");
  putReals("Dur", {3600, 10800});
  putInts("RefDP", {1});
  putReals("Probab", {0.01f});
  EXPECT_EQ(call("PCPRIF", "Pri+STS+Acc"), 0);
  EXPECT_EQ(kind, 4);
  EXPECT_EQ(values, (std::vector<float>{0.01f}));
  EXPECT_EQ(durations, (std::vector<float>{3600, 10800, 0}));
  // Without this the probability and durations of the first print would still be in the fields of
  // the second.
  VkAiClear();
  putText("Dist", "Rayleigh");
  putText("Input", "Sea State Duration");
  putReals("Durat", {100});
  putInts("RefD", {1});
  EXPECT_EQ(call("PCPRIF", "Pri+STS+Acc"), 0);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(durations, (std::vector<float>{0, 0, 0}));
}

}  // namespace
}  // namespace wr::test
