// tests/session/commands/define_test.cpp: DEFINE: settings into the fields
// and back, the five-value lists, the presentation options with their
// application states, and the refusals of unsound values.
#include <gtest/gtest.h>

#include "commands_fixture.h"

namespace wr::test {
namespace {

// Sends settings through PCDEFF with Acc, looks at them in the settings store, and lets Upd bring
// them back into the dialog. The helper constants fills the five fields of the constants dialog in
// a cleared buffer, while reals and ints read list settings past the callback. Clearing the buffer
// between Acc and Upd matters, since otherwise a value read back could be the one just typed.
// Refusal tests also compare the store before and after.
class DefineTest : public CommandsTest {
 protected:
  static void constants(float g, float dens, float hs, float tz, float fr) {
    VkAiClear();
    putReal("Grav", g);
    putReal("Dens", dens);
    putReal("HsTol", hs);
    putReal("TzTol", tz);
    putReal("FrTol", fr);
  }
  static std::vector<float> reals(std::string_view key, int n) {
    std::vector<float> v(50);
    int got = 0, st = 0;
    DAGERA(key, 50, 1, got, v, st);
    // The setting may hold more or fewer values than wanted; cutting to the smaller count keeps
    // unused zeros of v out of the comparison.
    v.resize(static_cast<std::size_t>(std::min(n, got)));
    return v;
  }
  static std::vector<int> ints(std::string_view key, int n) {
    std::vector<int> v(50);
    int got = 0, st = 0;
    DAGEIA(key, 50, 1, got, v, st);
    v.resize(static_cast<std::size_t>(std::min(n, got)));
    return v;
  }
};

TEST_F(DefineTest, ConstantsRoundTrip) {
  constants(9.81f, 1025.0f, 0.1f, 0.2f, 0.003f);
  EXPECT_EQ(call("PCDEFF", "Def+Con+Acc"), 0);
  EXPECT_FLOAT_EQ(realSetting("GRAVITY"), 9.81f);
  EXPECT_FLOAT_EQ(realSetting("TOLERANCE FR"), 0.003f);
  VkAiClear();
  // Zeros are put in so the fields exist and differ from the stored 9.81 and 0.003, which Upd must
  // write over them.
  putReal("Grav", 0.0f);
  putReal("FrTol", 0.0f);
  EXPECT_EQ(call("PCDEFF", "Def+Con+Upd"), 0);
  float g = 0.0f, fr = 1.0f;
  int st = 0;
  XSGREA("Grav", g, st);
  XSGREA("FrTol", fr, st);
  EXPECT_FLOAT_EQ(g, 9.81f);
  EXPECT_FLOAT_EQ(fr, 0.003f);
}

TEST_F(DefineTest, UnsoundConstantsAreRefusedAndNothingIsStored) {
  const float before = realSetting("GRAVITY");
  struct Case {
    float g, hs, tz, fr;
  };
  // Each case has one unsound value: gravity of zero or below, or a negative tolerance. The -1e-6
  // shows that no margin is allowed below zero.
  for (const Case& c : {Case{0.0f, 0.1f, 0.1f, 0.1f}, Case{-9.81f, 0.1f, 0.1f, 0.1f},
                        Case{9.0f, -0.1f, 0.1f, 0.1f}, Case{9.0f, 0.1f, -0.1f, 0.1f},
                        Case{9.0f, 0.1f, 0.1f, -1e-6f}}) {
    constants(c.g, 1000.0f, c.hs, c.tz, c.fr);
    EXPECT_EQ(call("PCDEFF", "Def+Con+Acc"), 1) << c.g << " " << c.hs << " " << c.fr;
    EXPECT_FLOAT_EQ(realSetting("GRAVITY"), before);
    // The density of 1000 is acceptable in itself, so finding it stored would mean the callback
    // saved part of a refused set.
    EXPECT_NE(realSetting("WATER DENSITY"), 1000.0f);
  }
  EXPECT_TRUE(said("The constants are not changed."));
}

TEST_F(DefineTest, FrequencyRangeChangesOnlyTheCurrentDataSet) {
  const std::vector<float> before = reals("LOWER FREQ", 2);
  ASSERT_EQ(before.size(), 2u);
  select(2);
  VkAiClear();
  putReal("Low", 0.2f);
  putReal("Upp", 3.0f);
  EXPECT_EQ(call("PCDEFF", "Def+Frq+Acc"), 0);
  // With directory 2 current, only the second value of the list may change; the first must keep
  // what it had before.
  EXPECT_EQ(reals("LOWER FREQ", 2), (std::vector<float>{before[0], 0.2f}));
  EXPECT_FLOAT_EQ(reals("UPPER FREQ", 2)[1], 3.0f);
  VkAiClear();
  // A lower limit of 4 above an upper limit of 3 is refused, and the 0.2 stored earlier must
  // remain.
  putReal("Low", 4.0f);
  putReal("Upp", 3.0f);
  EXPECT_EQ(call("PCDEFF", "Def+Frq+Acc"), 1);
  EXPECT_FLOAT_EQ(reals("LOWER FREQ", 2)[1], 0.2f);
  VkAiClear();
  EXPECT_EQ(call("PCDEFF", "Def+Frq+Upd"), 0);
  float lo = 0.0f;
  int st = 0;
  XSGREA("Low", lo, st);
  EXPECT_FLOAT_EQ(lo, 0.2f);
}

TEST_F(DefineTest, SixProbabilityLevelsKeepFiveAndTheListComesBack) {
  VkAiClear();
  // Six levels still give status 0: a message is written, the first five are kept and the 8 is
  // dropped.
  putInts("Prob", {3, 4, 5, 6, 7, 8});
  EXPECT_EQ(call("PCDEFF", "Def+LTP+Acc"), 0);
  EXPECT_TRUE(said("The user may only define 5 probability levels which"));
  EXPECT_EQ(ints("L_T_PROBABILITY", 5), (std::vector<int>{3, 4, 5, 6, 7}));
  VkAiClear();
  // A shorter list replaces the whole of the longer one; the 5, 6 and 7 stored before must not
  // reappear after the 2 and 4.
  putInts("Prob", {2, 4});
  EXPECT_EQ(call("PCDEFF", "Def+LTP+Acc"), 0);
  VkAiClear();
  EXPECT_EQ(call("PCDEFF", "Def+LTP+Upd"), 0);
  EXPECT_EQ(getInts("Prob"), (std::vector<int>{2, 4}));
  VkAiClear();
  putReals("Period", {20.0f, 100.0f});
  EXPECT_EQ(call("PCDEFF", "Def+ReP+Acc"), 0);
  VkAiClear();
  EXPECT_EQ(call("PCDEFF", "Def+ReP+Upd"), 0);
  EXPECT_EQ(getReals("Period"), (std::vector<float>{20.0f, 100.0f}));
}

TEST_F(DefineTest, AllBodiesOnAPlotSetsTheState) {
  VkAiClear();
  for (const char* f : {"SimBod", "AbsAxi", "OrdVal", "OrdUni", "SOFixed", "SOSumX", "SODifX"}) {
    int st = 0;
    // The question mark only makes the field present with a value that Upd has to replace, as
    // checked on AbsAxi.
    XSPALT(f, "?", st);
  }
  for (const char* f : {"ConLow", "ConHigh", "ConStep"}) putReal(f, -1.0f);
  EXPECT_EQ(call("PCDEFF", "Def+Pre+Upd"), 0);
  EXPECT_EQ(getText("AbsAxi"), "Angular Frequency");
  int st = 0;
  // The choice All is stored as 2 and must set the MBody state and clear SBody, so the two are
  // never both asked for.
  XSPALT("SimBod", "All", st);
  EXPECT_EQ(call("PCDEFF", "Def+Pre+Acc"), 0);
  EXPECT_EQ(intSetting("BODY ON PLOT"), 2);
  // The application states asked for, which the framework sets after the call.
  EXPECT_EQ(getNames("SetAppState"), (std::vector<std::string>{"MBody"}));
  EXPECT_EQ(getNames("ClrAppState"), (std::vector<std::string>{"SBody"}));
}

TEST_F(DefineTest, SpeedReductionAndOrientation) {
  VkAiClear();
  EXPECT_EQ(call("PCDEFF", "Def+SpR+Upd"), 0);
  EXPECT_FALSE(XSTEST("IDENT", "SpRed") == -1);
  // The field takes -1 for true while the setting below is stored as 1. The temporary int receives
  // the status and lives until the end of this statement.
  XSPLOG("SpRed", -1, *std::make_unique<int>());
  EXPECT_EQ(call("PCDEFF", "Def+SpR+Acc"), 0);
  EXPECT_EQ(ints("SPEED_REDUCT", 1), (std::vector<int>{1}));
  putReal("StrOri", 45.0f);
  EXPECT_EQ(call("PCDEFF", "Def+SOr+Acc"), 0);
  EXPECT_FLOAT_EQ(realSetting("STRUCT ORIENT"), 45.0f);
  // Unlike PCCHAF and PCCREF, this callback treats an unknown object as an illegal code.
  EXPECT_EQ(call("PCDEFF", "Def+Xyz+Acc"), 1);
  EXPECT_TRUE(illegal("PCDEFF"));
}

}  // namespace
}  // namespace wr::test

namespace wr::test {
namespace {

TEST_F(DefineTest, ActionCodes) {
  struct Case {
    const char* code;
    int status;
    bool illegal;
  };
  for (const Case& c : {Case{"Def+SpR+Upd", 0, false}, Case{"Def+Con+Upd", 0, false},
                        Case{"Def+Con+Acc", 1, false}, Case{"Def+Frq+Acc", 1, false},
                        Case{"Def+Con", 1, true}, Case{"Def+Con+Fil", 1, true},
                        Case{"Def+Xyz+Acc", 1, true}}) {
    // The empty buffer is what makes Def+Con+Acc and Def+Frq+Acc fail: their values are missing,
    // so they return 1 without an illegal line, while the Upd codes still succeed.
    VkAiClear();
    sessionLines().clear();
    EXPECT_EQ(call("PCDEFF", c.code), c.status) << c.code;
    EXPECT_EQ(illegal("PCDEFF"), c.illegal) << c.code;
  }
}

}  // namespace
}  // namespace wr::test
