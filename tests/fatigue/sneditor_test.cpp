// tests/fatigue/sneditor_test.cpp: the S-N curve editor and the thickness
// correction dialog run through the module's callbacks with the data
// buffer filled as the framework fills it: a table of dialogs and the
// curves they store or the messages they give, the dialogs' fill on
// update, the change of a curve and of a library curve, and the
// thickness kinds shown and stored.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;
using Par = std::array<float, 10>;

// SetUp stores no library curves here, unlike the fixture of the curve reading tests. A test that
// needs them calls installLibraries itself, which lets the tests of the change dialog begin with
// or without curves of the user's.
class SnEditorTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
  }
};

// A "User" dialog: name, the first segment and the tails.
std::vector<Field> userDialog(std::string name, float m0, float s0, float logN0,
                                             std::string tail2, float m1 = 0.0f,
                                             std::string tail3 = "Aligned with second",
                                             float logN1h = 0.0f, float logN1 = 0.0f,
                                             float m2 = 0.0f) {
  // Name has to stay first, because CreateTable takes the curve's name from the front of the list.
  // The numbers are float parameters on purpose: putFields chooses the call by the type held, so
  // an int such as 3 in a Field would go in through XSPINT and not as a real.
  return {{"Name", name},         {"Curvtype", std::string("User")},
          {"Descr", std::string("my curve")},
          {"M0", m0},             {"S0", s0},
          {"logN0", logN0},       {"Dir2segm", tail2},
          {"M1", m1},             {"Dir3segm", tail3},
          {"logN1h", logN1h},     {"logN1", logN1},
          {"M2", m2}};
}

// Takes the logarithm in double and rounds once to float, for the expected intercept of a third
// segment.
float lg(float x) { return static_cast<float>(std::log10(static_cast<double>(x))); }

// One dialog and its outcome. Without par the row expects a refusal, and CreateTable then checks
// that no curve of that name can be read.
struct EditCase {
  std::string what;
  std::vector<Field> dialog;
  int status;
  Lines lines;                // messages; for a stored curve its confirmation
  // Slope, stress, log N and intercept of the first segment come first: 3, 1.0e8 and 7 give 7 + 3
  // * 8 = 31. The second segment follows with its slope, the stress and log N where it ends, and
  // its intercept: slope 5 through the same point gives 7 + 5 * 8 = 47. Slope and intercept of the
  // third segment come last.
  std::optional<Par> par{};   // the stored parameters, when stored
  std::string type = "USER";  // the stored type
};

// The rows run one after the other in the same database, so a row that stores a curve needs a name
// no earlier row has used. C1 is needed again after the loop as the name that is already taken.
TEST_F(SnEditorTest, CreateTable) {
  // Stress where the second segment ends: from 1.0e8 at log N 7, one decade further at slope 5
  // lowers log S by 1/5, so s1 is 10^7.8, about 6.3e7. A third segment of slope 7 through that
  // point has the intercept 8 + 7 * 7.8 = 62.6, the same as 47 + 2 * 7.8 in row C4.
  const float s1 = std::pow(10.0f, 8.0f - 1.0f / 5.0f);
  // LogA and Stochastic dialogs give an intercept, and the stress S0 is worked out from it. For LA
  // it is 10^((15.117 - 7) / 4), about 107. For ST the intercept is first lowered by two standard
  // deviations, 12 - 2 * 0.2 = 11.6, which gives 10^((11.6 - 7) / 3), about 34. The limits are
  // tried from both sides: M1 equal to M0 is accepted and M1 below it refused, while logN1 equal
  // to logN0 is already refused.
  const std::vector<EditCase> cases{
      {"default tail", userDialog("C1", 3, 1.0e8f, 7, "Default tail"), 0,
       {"SN-curve C1 created"}, Par{3, 1.0e8f, 7, 31, 5, 0, 0, 47, 0, 0}},
      {"arbitrary tail, horisontal third segment",
       userDialog("C2", 3, 1.0e8f, 7, "Arbitrary tail", 5, "Horisontal tail", 8), 0,
       {"SN-curve C2 created"}, Par{3, 1.0e8f, 7, 31, 5, s1, 8, 47, 0, 0}},
      {"arbitrary tail aligned with the second",
       userDialog("C3", 3, 1.0e8f, 7, "Arbitrary tail", 5, "Aligned with second", 0, 8), 0,
       {"SN-curve C3 created"}, Par{3, 1.0e8f, 7, 31, 5, s1, 8, 47, 5, 47}},
      {"arbitrary third segment",
       userDialog("C4", 3, 1.0e8f, 7, "Arbitrary tail", 5, "Arbitrary tail", 0, 8, 7), 0,
       {"SN-curve C4 created"}, Par{3, 1.0e8f, 7, 31, 5, s1, 8, 47, 7, 47 + 2 * lg(s1)}},
      {"aligned with the first", userDialog("C5", 4, 1.0e8f, 7, "Aligned with first"), 0,
       {"SN-curve C5 created"}, Par{4, 1.0e8f, 7, 39, 4, 0, 0, 39, 0, 0}},
      {"horisontal tail", userDialog("C6", 3, 1.0e8f, 7, "Horisontal tail", 5), 0,
       {"SN-curve C6 created"}, Par{3, 1.0e8f, 7, 31, 0, 0, 0, 0, 0, 0}},
      {"M1 equal to M0", userDialog("C7", 3, 1.0e8f, 7, "Arbitrary tail", 3), 0,
       {"SN-curve C7 created"}, Par{3, 1.0e8f, 7, 31, 3, 0, 0, 31, 3, 0}},
      {"M1 below M0", userDialog("B1", 3, 1.0e8f, 7, "Arbitrary tail", 2), 1,
       {"Non-consistent value of M1       =   2.00     <= m0", "SN-curve B1 is NOT created"}},
      {"logN1 equal to logN0",
       userDialog("B2", 3, 1.0e8f, 7, "Arbitrary tail", 5, "Horisontal tail", 7), 1,
       {"Non-consistent value of logN1    =   7.00     <= logN0",
        "SN-curve B2 is NOT created"}},
      {"M2 below M1", userDialog("B3", 3, 1.0e8f, 7, "Arbitrary tail", 5, "Arbitrary tail", 0, 8, 4),
       1,
       {"Non-consistent value of M2       =   4.00     <= m1", "SN-curve B3 is NOT created"}},
      {"every failed check is reported", userDialog("B4", 0, 0, 0, "Arbitrary tail", 0), 1,
       {"Non-consistent value of M0       =   0.00", "Non-consistent value of S0       =   0.00",
        "Non-consistent value of logN0    =   0.00", "Non-consistent value of M1       =   0.00",
        "SN-curve B4 is NOT created"}},
      {"a third segment without a slope",
       userDialog("B5", 3, 1.0e8f, 7, "Arbitrary tail", 5, "Arbitrary tail", 0, 8, 0), 1,
       {"Non-consistent value of M2       =   0.00", "SN-curve B5 is NOT created"}},
      {"LogA",
       {{"Name", std::string("LA")}, {"Curvtype", std::string("LogA")},
        {"SDescr", std::string("a log a curve")}, {"AM0", 4.0f}, {"AlogA0", 15.117f},
        {"AlogN0", 7.0f}, {"ADir2segm", std::string("Horisontal tail")},
        {"ADir3segm", std::string("Aligned with second")}},
       0, {"SN-curve LA created"},
       Par{4, std::pow(10.0f, (15.117f - 7.0f) / 4.0f), 7, 15.117f, 0, 0, 0, 0, 0, 0}, "LOGA"},
      {"Stochastic",
       {{"Name", std::string("ST")}, {"Curvtype", std::string("Stochastic")},
        {"SDescr", std::string("stochastic")}, {"SM0", 3.0f}, {"SlogK0", 12.0f},
        {"SSdlK0", 0.2f}, {"SlogN0", 7.0f}, {"SDir2segm", std::string("Horisontal tail")},
        {"SDir3segm", std::string("Aligned with second")}},
       0, {"SN-curve ST created"},
       Par{3, std::pow(10.0f, (11.6f - 7.0f) / 3.0f), 7, 11.6f, 0, 0, 0, 0, 0, 0}, "STOCHASTIC"},
      {"a library type", {{"Name", std::string("LB")}, {"Curvtype", std::string("Library-NS")}},
       1, {"Library curves may not be created by the user"}},
      {"an unknown type", {{"Name", std::string("UK")}, {"Curvtype", std::string("Other")},
                           {"Dir2segm", std::string("Default tail")},
                           {"Dir3segm", std::string("Aligned with second")}},
       1, {"Unknown type of SN curve: Other"}},
      {"a blank name", userDialog("", 3, 1.0e8f, 7, "Default tail"), 1,
       {"No SN curve name given. SN curve is NOT created"}},
      {"uncertainty of a curve that does not exist",
       {{"Name", std::string("NEW")}, {"Curvtype", std::string("Uncertainty")}, {"USdlK0", 0.1f}},
       1, {"SN curve NEW does not exist. SN curve is NOT created"}},
  };
  installLibraries();
  for (const EditCase& c : cases) {
    // Clearing first keeps fields and the retry count of the previous row out of this one; a
    // left-over M1 or retry count would change what the row tests.
    VkAiClear();
    putFields(c.dialog);
    const std::string name = std::get<std::string>(c.dialog.front().value);
    EXPECT_EQ(run(EFCCRE, "Cre+SNC+Acc"), c.status) << c.what;
    EXPECT_EQ(shownLines(), c.lines) << c.what;
    // A refusal leaves the retry count 1 in the buffer; success leaves none, which retry() gives
    // as -1.
    EXPECT_EQ(retry(), c.status == 0 ? -1 : 1) << c.what;
    const StoredCurve stored = getCurve(name);
    if (!c.par) {
      EXPECT_EQ(stored.status, -1) << c.what;  // nothing stored
      // Reading a missing curve gives a message of its own. It is taken away here, or it would
      // turn up among the lines of the next row.
      shownLines();
      continue;
    }
    ASSERT_EQ(stored.status, 0) << c.what;
    EXPECT_EQ(trimmedView(stored.type), c.type) << c.what;
    // The tolerance is relative for values above 1 and 1e-5 below: 1000 for a stress of 1.0e8,
    // about 0.0005 for an intercept of 47.
    for (std::size_t i = 0; i < 10; ++i)
      EXPECT_NEAR(stored.par[i], (*c.par)[i], 1e-5f * std::max(1.0f, std::fabs((*c.par)[i])))
          << c.what << " PAR(" << i + 1 << ")";
    EXPECT_EQ(stored.thi, (std::array<float, 3>{0, 0, 0})) << c.what;
  }
  // Creating a curve under a name that exists, a library curve's too, says
  // why and leaves the curve as it was.
  const StoredCurve library = getCurve("HLX-X");
  for (const std::string name : {"C1", "HLX-X"}) {
    VkAiClear();
    putFields(userDialog(name, 3, 1.0e8f, 7, "Default tail"));
    EXPECT_EQ(run(EFCCRE, "Cre+SNC+Acc"), 1);
    EXPECT_EQ(shownLines(),
              (Lines{"SN curve " + name + " exists. Names must be unique. SN curve is NOT created."}));
  }
  EXPECT_EQ(getCurve("HLX-X").par, library.par);
  EXPECT_EQ(getCurve("HLX-X").type, library.type);
}

TEST_F(SnEditorTest, StochasticCurvesOffPrevented) {
  int off = 0;
  EFSTCH("SET", off);
  VkAiClear();
  // No curve values are put in. The single message expected shows that the switch is tested before
  // the values are checked, as no line about M0 or S0 appears.
  putFields({{"Name", std::string("ST")}, {"Curvtype", std::string("Stochastic")}});
  EXPECT_EQ(run(EFCCRE, "Cre+SNC+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Stochastic curves are currently not allowed"}));
  EXPECT_EQ(retry(), 1);
  // The create dialog then proposes "User" and disables the option.
  VkAiClear();
  // The clear before this call removes the Curvtype put in above, so "User" can only come from the
  // dialog's fill.
  EXPECT_EQ(run(EFCCRE, "Cre+SNC+Upd"), 0);
  EXPECT_EQ(text("Curvtype"), "User");
  EXPECT_EQ(VkAiValidity("Stochastic"), 0);
}

TEST_F(SnEditorTest, CreateDialogDefaults) {
  VkAiClear();
  EXPECT_EQ(run(EFCCRE, "Cre+SNC+Upd"), 0);
  // With the switch not turned off, the proposal is "Stochastic" and its mark is -1, against 0 for
  // the disabled option.
  EXPECT_EQ(text("Curvtype"), "Stochastic");
  EXPECT_EQ(VkAiValidity("Stochastic"), -1);
  EXPECT_EQ(text("Descr"), "NONE");
  EXPECT_EQ(text("Dir2segm"), "Arbitrary tail");
  EXPECT_EQ(text("Dir3segm"), "Aligned with second");
  EXPECT_EQ(real("M0"), 3.0f);
  EXPECT_EQ(real("AM0"), 3.0f);
  EXPECT_EQ(real("SM0"), 3.0f);
  EXPECT_EQ(real("logN0"), 7.0f);
  EXPECT_EQ(real("M1"), 5.0f);
  EXPECT_EQ(real("SSdlK0"), 0.0f);
  // Fields without a sensible default are marked undefined and not set to 0, so an untouched field
  // can be told from a zero typed in.
  for (const std::string_view empty : {"S0", "AlogA0", "SlogK0", "logN1", "M2", "logN1h"})
    EXPECT_TRUE(undefined(empty)) << empty;
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(SnEditorTest, ChangeLoadsAndKeepsTheNamedCurve) {
  installLibraries();
  for (const std::string name : {"A", "B"}) {
    VkAiClear();
    // A and B are equal but for their names. Only B is then given a thickness correction, which
    // shows whose correction a later change carries along.
    putFields(userDialog(name, 3, 1.0e8f, 7, "Arbitrary tail", 5, "Horisontal tail", 8));
    ASSERT_EQ(run(EFCCRE, "Cre+SNC+Acc"), 0);
  }
  std::array<float, 3> thick{0.025f, 0.025f, 0.25f};
  int st = 0;
  EFTSNC("PUT", padded("B", 16), thick, st);
  shownLines();
  // Choosing A fills the change dialog from it.
  VkAiClear();
  putFields({{"Name", std::string("A")}});
  // This call leaves A's values in the data buffer. The next step builds on them without clearing.
  EXPECT_EQ(run(EFCCRE, "Cha+SNC+Nam+Upd"), 0);
  EXPECT_EQ(text("Curvtype"), "User");
  EXPECT_EQ(real("S0"), 1.0e8f);
  EXPECT_EQ(real("logN1h"), 8.0f);
  EXPECT_EQ(text("Dir3segm"), "Horisontal tail");
  EXPECT_EQ(VkAiValidity("Uncertainty"), -1);
  // Stored under the name B, the change keeps B's thickness correction,
  // not the one of the curve last loaded.
  putFields({{"Name", std::string("B")}, {"Curvtype", std::string("User")}, {"M0", 4.0f}});
  EXPECT_EQ(run(EFCCRE, "Cha+SNC+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"SN-curve B modified"}));
  EXPECT_EQ(getCurve("B").par[0], 4.0f);
  // A has no correction, so zeros here would mean that the thickness was taken from the curve
  // loaded last.
  EXPECT_EQ(getCurve("B").thi, thick);
  EXPECT_EQ(getCurve("A").par[0], 3.0f);
  // Uncertainty turns a user curve into a stochastic one, keeping the rest.
  const StoredCurve before = getCurve("A");
  VkAiClear();
  // The dialog holds no slopes or stresses, so the parameters compared below can only come from
  // the stored curve.
  putFields({{"Name", std::string("A")}, {"Curvtype", std::string("Uncertainty")}, {"USdlK0", 0.3f}});
  EXPECT_EQ(run(EFCCRE, "Cha+SNC+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"SN-curve A modified"}));
  const StoredCurve after = getCurve("A");
  EXPECT_EQ(trimmedView(after.type), "STOCHASTIC");
  EXPECT_EQ(after.par, before.par);
  // Without this clear the 0.3 put in above could be read back from the buffer instead of from the
  // curve.
  VkAiClear();
  putFields({{"Name", std::string("A")}});
  EXPECT_EQ(run(EFCCRE, "Cha+SNC+Upd"), 0);
  EXPECT_EQ(real("USdlK0"), 0.3f);
  // The reverse of the step at creation: the stored intercept 31 lies two standard deviations
  // below the value shown, 31 + 2 * 0.3 = 31.6.
  EXPECT_EQ(real("SlogK0"), before.par[3] + 0.6f);
  // A library curve is neither changed nor retyped, and a name no curve
  // has is refused with its reason.
  const StoredCurve library = getCurve("HLX-X");
  for (const std::string type : {"User", "Uncertainty"}) {
    VkAiClear();
    putFields(userDialog("HLX-X", 3, 1.0e8f, 7, "Default tail"));
    // Put in second, this replaces the "User" that userDialog has set, so the same complete dialog
    // serves both types.
    putFields({{"Curvtype", type}, {"USdlK0", 0.1f}});
    EXPECT_EQ(run(EFCCRE, "Cha+SNC+Acc"), 1) << type;
    EXPECT_EQ(shownLines(), (Lines{"SN curve HLX-X is a library curve. Library curves may not be changed by",
                                   "the user."}));
  }
  EXPECT_EQ(getCurve("HLX-X").type, library.type);
  EXPECT_EQ(getCurve("HLX-X").par, library.par);
  VkAiClear();
  putFields(userDialog("GONE", 3, 1.0e8f, 7, "Default tail"));
  EXPECT_EQ(run(EFCCRE, "Cha+SNC+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"SN curve GONE does not exist. SN curve is NOT modified"}));
  // The buffer still names GONE. Loading refuses it with a shorter message than storing, as there
  // is nothing to modify yet.
  EXPECT_EQ(run(EFCCRE, "Cha+SNC+Nam+Upd"), 1);
  EXPECT_EQ(shownLines(), (Lines{"SN curve GONE does not exist."}));
  // Without a name field only the options' marks are set.
  VkAiClear();
  EXPECT_EQ(run(EFCCRE, "Cha+SNC+Upd"), 1);
  EXPECT_EQ(VkAiValidity("Stochastic"), -1);
  EXPECT_FALSE(VkAiPresent("Descr"));
}

// Only the user's own curves can be changed: with library curves alone the
// change dialog says so and is refused; one curve of the user's opens it.
TEST_F(SnEditorTest, ChangeWithoutCurvesOfTheUsersOwnSaysWhy) {
  installLibraries();
  // Drops whatever storing the libraries may have shown, so that the next check sees the change
  // dialog's lines alone.
  shownLines();
  VkAiClear();
  EXPECT_EQ(run(EFCCRE, "Cha+SNC+Upd"), 1);
  EXPECT_EQ(shownLines(), (Lines{"No user defined SN curves exist", "The CHANGE command is terminated"}));
  EXPECT_EQ(retry(), 1);
  putFields(userDialog("MINE", 3, 1.0e8f, 7, "Default tail"));
  ASSERT_EQ(run(EFCCRE, "Cre+SNC+Acc"), 0);
  shownLines();
  // Removes the S0 that the create dialog put in; the 1.0e8 read below then has to come from the
  // stored curve.
  VkAiClear();
  putFields({{"Name", std::string("MINE")}});
  EXPECT_EQ(run(EFCCRE, "Cha+SNC+Upd"), 0);
  EXPECT_EQ(real("S0"), 1.0e8f);
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(SnEditorTest, ThicknessCorrectionShown) {
  struct Case {
    std::array<float, 3> thi;
    std::string kind;
  };
  // "Standard T curve" needs both equal thicknesses and the exponent 0.25. The first row has equal
  // thicknesses but exponent 0.15, the third has 0.25 but 0.022 against 0.0219, so both are
  // "Arbitrary". Three zeros are "None".
  const std::vector<Case> cases{{{0.025f, 0.025f, 0.15f}, "Arbitrary"},
                                {{0.016f, 0.016f, 0.25f}, "Standard T curve"},
                                {{0.022f, 0.0219f, 0.25f}, "Arbitrary"},
                                {{0, 0, 0}, "None"}};
  // A row with no curve parameters is enough, as the dialog looks only at the thickness
  // correction. The loop overwrites that correction in the same row for each case.
  addRow("SNC", padded("CURVE", 16), padded("USER", 72));
  for (const Case& c : cases) {
    std::array<float, 3> t = c.thi;
    int st = 0;
    EFTSNC("PUT", padded("CURVE", 16), t, st);
    VkAiClear();
    putFields({{"Name", std::string("CURVE")}});
    EXPECT_EQ(run(EFCASS, "Ass+SNT+Upd"), 0) << c.kind;
    EXPECT_EQ(text("Tcorr"), c.kind);
    if (c.kind == "None") {
      for (const std::string_view f : {"ThickRef", "ThickCut", "Exponent", "ThickRefStdT"})
        EXPECT_TRUE(undefined(f)) << f;
    } else {
      EXPECT_EQ(real("ThickRef"), c.thi[0]);
      EXPECT_EQ(real("ThickCut"), c.thi[1]);
      EXPECT_EQ(real("Exponent"), c.thi[2]);
      // The field of the standard kind gets the reference thickness for "Arbitrary" too, so it
      // holds a value if the user switches the kind.
      EXPECT_EQ(real("ThickRefStdT"), c.thi[0]);
    }
  }
  // No name field: "None"; a name that is no curve: refused by EFTSNC.
  VkAiClear();
  EXPECT_EQ(run(EFCASS, "Ass+SNT+Upd"), 0);
  EXPECT_EQ(text("Tcorr"), "None");
  putFields({{"Name", std::string("NOSUCH")}});
  // Here the name was put into a buffer already filled with "None"; the refusal comes from the
  // name, and both lines are those EFTSNC gives for it.
  EXPECT_EQ(run(EFCASS, "Ass+SNT+Upd"), 1);
  EXPECT_EQ(shownLines(), (Lines{"NOSUCH is not an SN curve", "Cannot access thickness correction for NOSUCH"}));
}

// The curve is a library curve: its thickness correction may be assigned although the change
// command refuses such curves.
TEST_F(SnEditorTest, ThicknessCorrectionAssigned) {
  installLibraries();
  struct Case {
    std::vector<Field> dialog;
    std::array<float, 3> stored;
    std::string line;
  };
  // The standard kind takes one thickness and uses it twice, with the exponent 0.25: 0.032 gives
  // 0.032, 0.032, 0.25. "None" stores zeros even though a ThickRef of 0.02 is still in the dialog.
  // That case has to stay last, because the check after the loop expects its zeros.
  const std::vector<Case> cases{
      {{{"Tcorr", std::string("Standard T curve")}, {"ThickRefStdT", 0.032f}},
       {0.032f, 0.032f, 0.25f}, "Thickness correction assigned to SN-curve HLX2010_D-AIR"},
      {{{"Tcorr", std::string("Arbitrary")}, {"ThickRef", 0.02f}, {"ThickCut", 0.03f},
        {"Exponent", 0.2f}},
       {0.02f, 0.03f, 0.2f}, "Thickness correction assigned to SN-curve HLX2010_D-AIR"},
      {{{"Tcorr", std::string("None")}, {"ThickRef", 0.02f}},
       {0, 0, 0}, "No thickness correction assigned to SN-curve HLX2010_D-AIR"},
  };
  for (const Case& c : cases) {
    VkAiClear();
    putFields({{"Name", std::string("HLX2010_D-AIR")}});
    putFields(c.dialog);
    EXPECT_EQ(run(EFCASS, "Ass+SNT+Acc"), 0) << c.line;
    EXPECT_EQ(shownLines(), (Lines{c.line}));
    EXPECT_EQ(getCurve("HLX2010_D-AIR").thi, c.stored);
  }
  // A field missing refuses the dialog and keeps the correction.
  VkAiClear();
  // ThickCut and Exponent are left out. A partly stored correction would show as 0.02 in the first
  // place, where the last case left 0.
  putFields({{"Name", std::string("HLX2010_D-AIR")}, {"Tcorr", std::string("Arbitrary")},
             {"ThickRef", 0.02f}});
  EXPECT_EQ(run(EFCASS, "Ass+SNT+Acc"), 1);
  EXPECT_EQ(getCurve("HLX2010_D-AIR").thi, (std::array<float, 3>{0, 0, 0}));
  shownLines();
}

}  // namespace
}  // namespace wr::test
