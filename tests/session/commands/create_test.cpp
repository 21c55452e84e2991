// tests/session/commands/create_test.cpp: CREATE: taken names, lists,
// dialog preparation, and the creating routines reached through the
// routine table with their refusals passed on as 1.
#include <gtest/gtest.h>

#include "commands_fixture.h"

namespace wr::test {
namespace {

// Checks PCCREF from both ends: what it reads from the database and dialog buffer, and what it
// hands to the creating routines. Tests of the second kind put a lambda in the table returned by
// pcRoutines, call the callback and compare the captured arguments. Those lambdas hold references
// to the test's locals, so they must not be called after the test body ends; TearDown resets the
// table. Name checks depend on which directory is current when an object is stored and when the
// callback runs.
class CreateTest : public CommandsTest {
 protected:
  // Compares only the start of each line, so a test need not know how the message ends.
  static bool saidStarting(std::string_view head) {
    for (const std::string& l : sessionLines())
      if (l.starts_with(head)) return true;
    return false;
  }
  static int validity(std::string_view ident) { return VkAiValidity(ident); }
};

TEST_F(CreateTest, ATakenPointNameIsRefusedWhateverTheCurrentDataSet) {
  // P1 is stored in the common data set, before the body is selected, and the check must find it
  // from directory 2.
  addRow("SPP", "P1");
  select(2);
  putText("Name", "P1");
  EXPECT_EQ(call("PCCREF", "Cre+SPP+Nam+Acc"), 1);
  EXPECT_TRUE(saidStarting("Specific point P1")) << allLines();
  EXPECT_EQ(currentDirectory(), 2);
  VkAiClear();
  putText("Name", "P2");
  EXPECT_EQ(call("PCCREF", "Cre+SPP+Nam+Acc"), 0);
}

TEST_F(CreateTest, AResponseVariableNameIsCheckedInTheCurrentDataSetOnly) {
  select(2);
  makeTrc("MYVAR", "RES-VAR", {{0, 0}});
  putText("Name", "MYVAR");
  EXPECT_EQ(call("PCCREF", "Cre+RVa+Nam+Acc"), 1);
  select(1);
  // MYVAR is still in the buffer, so the changed directory alone turns the refusal into 0.
  EXPECT_EQ(call("PCCREF", "Cre+RVa+Nam+Acc"), 0);
}

TEST_F(CreateTest, Lists) {
  select(2);
  // An empty list has three outcomes here: the spreading list offers NONE, the RNd list is empty
  // with status 0, and the RNm list is refused with a message until HEAVE exists.
  EXPECT_EQ(call("PCCREF", "Cre+STR+Spr+Fil"), 0);
  EXPECT_EQ(getNames("WavSpr"), (std::vector<std::string>{"NONE"}));
  EXPECT_EQ(call("PCCREF", "Cre+RVa+RNd+Fil"), 0);
  EXPECT_TRUE(getNames("ResNamd").empty());
  sessionLines().clear();
  EXPECT_EQ(call("PCCREF", "Cre+RSp+RNm+Fil"), 1);
  EXPECT_TRUE(said("No response variables exist"));
  makeTrc("HEAVE", "RIGID-MOTION", {{0, 0}});
  EXPECT_EQ(call("PCCREF", "Cre+RSp+RNm+Fil"), 0);
  EXPECT_EQ(getNames("ResNam"), (std::vector<std::string>{"HEAVE"}));
  EXPECT_EQ(currentDirectory(), 2);
}

TEST_F(CreateTest, ResponseVariableDialogWithoutPoints) {
  select(2);
  makeTrc("HEAVE", "RIGID-MOTION", {{0, 0}});
  // The fields are given a value first so that they are present in the buffer when the callback
  // sets their validity.
  for (const char* f : {"CombMot", "FirstDer", "GenComb", "SecondDer", "PoiNam", "ResNam",
                        "FirNam", "GResp", "Fact", "SecNam"})
    putText(f, "x");
  EXPECT_EQ(call("PCCREF", "Cre+RVa+Upd"), 0);
  EXPECT_EQ(getText("RType"), "General Combination");
  EXPECT_EQ(validity("CombMot"), 1);
  // HEAVE exists but no specific point does, and both the point name and the response name fields
  // end at 0.
  EXPECT_EQ(validity("PoiNam"), 0);
  EXPECT_EQ(validity("ResNam"), 0);
  EXPECT_EQ(validity("GenComb"), -1);
}

TEST_F(CreateTest, LongTermDialogsNeedSomethingToWorkOn) {
  select(2);
  // The body data set has just been made and holds no results, so opening either dialog stops with
  // its own message.
  EXPECT_EQ(call("PCCREF", "Cre+LTF+Upd"), 1);
  EXPECT_TRUE(said("Cannot create long term fatigue."));
  EXPECT_EQ(call("PCCREF", "Cre+LTR+Upd"), 1);
  EXPECT_TRUE(said("Cannot create long term response."));
}

TEST_F(CreateTest, PiersonMoskowitzSpectrumReachesItsRoutine) {
  // The stand-in answers that it is not there yet and refuses.
  putText("SpcTyp", "Pierson Moskowitz");
  putText("PSFR", "Single");
  EXPECT_EQ(call("PCCREF", "Cre+WSP+Acc"), 1);
  EXPECT_TRUE(said("Creating Pierson Moskowitz wave spectra is not available yet")) << allLines();
  // Starting from 0 proves that the 3 checked below was passed by the callback for the choice
  // Single; Full Range gives 1 further down.
  int range = 0;
  pcRoutines().CRWPMO = [&](int r, int& st) {
    range = r;
    st = 0;
  };
  EXPECT_EQ(call("PCCREF", "Cre+WSP+Acc"), 0);
  EXPECT_EQ(range, 3);
  int form = -1;
  pcRoutines().CRWJON = [&](int r, int f, int& st) {
    range = r;
    form = f;
    st = 0;
  };
  VkAiClear();
  // Lower case is deliberate input: the spectrum type must be recognised whatever its case and
  // lead to CRWJON.
  putText("SpcTyp", "jonswap");
  putText("JSFR", "Full Range");
  putText("FHsAl", "Alpha OmegaP");
  EXPECT_EQ(call("PCCREF", "Cre+WSP+Acc"), 0);
  EXPECT_EQ(range, 1);
  // The parameter choice Alpha OmegaP arrives as form 2.
  EXPECT_EQ(form, 2);
  VkAiClear();
  // An unknown spectrum type is refused with 1, whereas an unknown object in the action code, such
  // as Cre+Xyz+Acc, passes with 0.
  putText("SpcTyp", "Nonsense");
  EXPECT_EQ(call("PCCREF", "Cre+WSP+Acc"), 1);
}

TEST_F(CreateTest, SpecificPointIsDefinedInTheCommonDataSet) {
  select(2);
  int dirSeen = 0, option = 0;
  std::string name;
  std::vector<float> xyz;
  pcRoutines().DEFSPP = [&](int opt, std::string_view n, std::string_view, PcReals c, int& st) {
    option = opt;
    name = std::string(trimmedView(n));
    xyz.assign(c.begin(), c.end());
    // The directory is recorded while the routine runs, because the callback switches to 1 for the
    // call and is back at 2 when it returns.
    RSGDIR(dirSeen);
    st = 0;
  };
  putText("Name", "P1");
  putText("Descr", "Bow");
  putReal("XCoor", 1);
  putReal("YCoor", 2);
  putReal("ZCoor", 3);
  EXPECT_EQ(call("PCCREF", "Cre+SPP+Acc"), 0);
  EXPECT_EQ(option, 1);
  EXPECT_EQ(name, "P1");
  EXPECT_EQ(xyz, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(dirSeen, 1);
  EXPECT_EQ(currentDirectory(), 2);
}

TEST_F(CreateTest, ARefusedCreationRefusesTheDialog) {
  std::string seen;
  pcRoutines().CRELTF = [&](std::string_view code, int& st) {
    seen = std::string(code);
    // The routine's -3 must not leak out: the callback turns it into 1. The code starts with Cha
    // although PCCREF receives it, and it has to reach the routine unchanged.
    st = -3;
  };
  EXPECT_EQ(call("PCCREF", "Cha+LTF+Acc"), 1);
  EXPECT_EQ(seen, "Cha+LTF+Acc");
}

TEST_F(CreateTest, ActionCodes) {
  struct Case {
    const char* code;
    int status;
    bool illegal;
  };
  // A blank part, as in Cre+RSp+ +Fil, is tolerated with 0, while LTF with an unexpected ending is
  // both refused and reported as illegal.
  for (const Case& c : {Case{"Cre+SPP+Upd", 0, false}, Case{"Cre+Xyz+Acc", 0, false},
                        Case{"Cre+LTF+RNm+Upd", 1, true}, Case{"Cre+RSp+ +Fil", 0, false},
                        Case{"Cre+LTF+Pck", 1, true}}) {
    sessionLines().clear();
    EXPECT_EQ(call("PCCREF", c.code), c.status) << c.code;
    EXPECT_EQ(illegal("PCCREF"), c.illegal) << c.code;
  }
}

}  // namespace
}  // namespace wr::test

namespace wr::test {
namespace {

TEST_F(CreateTest, WaveSpectrumDialogWithTheBuiltInScatterDiagrams) {
  for (const char* f : {"GSDVal", "JSDVal", "PSDVal"}) putText(f, "x");
  EXPECT_EQ(call("PCCREF", "Cre+WSP+Upd"), 0);
  EXPECT_EQ(getText("SpcTyp"), "Pierson Moskowitz");
  EXPECT_EQ(VkAiValidity("GSDVal"), -1);
  float g = 0;
  int st = 0;
  XSGREA("JSDGam", g, st);
  // The gamma field must be filled with the default of 3.3, compared with a float tolerance since
  // 3.3 has no exact binary form.
  EXPECT_FLOAT_EQ(g, 3.3f);
  EXPECT_TRUE(undefined("Freq"));
}

}  // namespace
}  // namespace wr::test
