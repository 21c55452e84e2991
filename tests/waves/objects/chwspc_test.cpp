// tests/waves/objects/chwspc_test.cpp: CHANGE WAVE-SPECTRUM: the change
// dialog filled with the panel of each type and its stored values, changes
// recomputed on the frequency range of the current data set with the
// description the only text replaced, and a table of refused changes that
// leave the stored row as it was.
#include <gtest/gtest.h>

#include <map>

#include "evaluators.h"
#include "waves/ochi_gamma.h"
#include "wsobj_fixture.h"

namespace wr::test {
namespace {

using Values = std::map<std::string, std::variant<float, std::string, Reals>>;

// The tests share one pattern: make stores a spectrum "S", fill or a change routine acts on the
// dialog, and the stored row or the dialog values are read back. Creation messages are dropped in
// make, so later message checks see only what the step under test reports.
class ChangeTest : public WsObjTest {
 protected:
  // Creates a single spectrum "S" by the routine and the type's fields.
  static void make(const std::function<void(int&)>& routine, Dialog fields) {
    // Name and description are common to the create routines; the caller adds only the fields of
    // its type. The description "old" lets a test tell an untouched text from a replaced one.
    Dialog d{{"Name", std::string("S")}, {"Descr", std::string("old")}};
    d.insert(d.end(), fields.begin(), fields.end());
    ASSERT_EQ(run(d, routine), 0);
    takeShown();
  }
  // Clears the interface values first, so whatever is read afterwards comes from the name put here
  // or from CHWFIL itself. The status starts at -9 so that a routine that never sets it cannot
  // pass for a success.
  static int fill(std::string_view name, std::string_view action = "Cha+WSP+Upd") {
    VkAiClear();
    putFields({{"Name", std::string(name)}});
    std::string code(action);
    int st = -9;
    CHWFIL(FText(code), st);
    return st;
  }
  // Whether the callback asked the framework to set the application state
  // (false: to clear it); an error when it asked neither.
  static bool state(std::string_view s) {
    const auto holds = [&](std::string_view list) {
      VkTextVec names;
      VkAiGetTvc(list, names);
      return std::any_of(names.begin(), names.end(),
                         [&](const VkText& n) { return VkStrEqualIC(n, s); });
    };
    // The state must be named in exactly one of the two lists. Being in both is as much an error
    // as being in neither, and only the set list decides the result.
    const bool set = holds("SetAppState"), clr = holds("ClrAppState");
    EXPECT_NE(set, clr) << s;
    return set;
  }
};

// The fill must set one of these states and explicitly clear the other seven, so a new spectrum
// type needs its state added here and a case below.
const std::vector<std::string> kTypeStates{"SpcGamma", "SpcJonswap", "SpcPM",       "SpcUser",
                                           "SpcUS2D",  "SpcTh",      "SpcOcciHubb", "SpcISSC"};

TEST_F(ChangeTest, FillShowsThePanelOfTheTypeWithItsStoredValues) {
  struct Case {
    std::string what;
    std::function<void()> make;
    std::string spcTyp, state;
    Values fields;
    std::vector<std::string> jonswapStates;  // set; the other one cleared
  };
  // JonHsTz and JonOmega are both set for types other than JONSWAP; a JONSWAP row sets just the
  // one that fits how its parameters are shown. The user spectrum is entered as 0.9, 0.3 and comes
  // back ascending, with its densities moved along: 2, 1 becomes 1, 2.
  const std::vector<Case> cases{
      {"General Gamma",
       [] { make([](int& s) { CRWGAM(3, s); }, {{"GHs", 2.0f}, {"GTz", 8.0f}, {"GSL", 5.0f}, {"GSN", 4.0f}}); },
       "General Gamma", "SpcGamma",
       {{"GHs", 2.0f}, {"GTz", 8.0f}, {"GSL", 5.0f}, {"GSN", 4.0f}}, {"JonHsTz", "JonOmega"}},
      {"Jonswap by Hs and Tz",
       [] {
         make([](int& s) { CRWJON(3, 1, s); },
              {{"JHs", 2.0f}, {"JTz", 8.0f}, {"JSHGam", 3.3f}, {"JSHSiA", 0.07f}, {"JSHSiB", 0.09f}});
       },
       "JONSWAP", "SpcJonswap",
       {{"SHsAl", std::string("Hs Tz")}, {"JHs", 2.0f}, {"JTz", 8.0f}, {"JSHGam", 3.3f},
        {"JSHSiA", 0.07f}, {"JSHSiB", 0.09f}},
       {"JonHsTz"}},
      {"Jonswap of a scatter family shows alpha and the peak frequency",
       [] {
         scatter("TZD", "Tz", {1}, {8});
         make([](int& s) { CRWJON(2, 0, s); },
              {{"JSDNam", std::string("TZD")}, {"JSDGam", 3.3f}, {"JSDSiA", 0.07f}, {"JSDSiB", 0.09f}});
       },
       "JONSWAP", "SpcJonswap", {{"SHsAl", std::string("Alpha OmegaP")}, {"JSAGam", 3.3f}},
       {"JonOmega"}},
      {"Pierson Moskowitz", [] { make([](int& s) { CRWPMO(3, s); }, {{"PHs", 2.0f}, {"PTz", 8.0f}}); },
       "Pierson Moskowitz", "SpcPM", {{"PHs", 2.0f}, {"PTz", 8.0f}}, {"JonHsTz", "JonOmega"}},
      {"user spectrum",
       [] { make(CRWUSR, {{"Freq", Reals{0.9f, 0.3f}}, {"Dens", Reals{2, 1}}}); }, "User Specified",
       "SpcUser", {{"Freq", Reals{0.3f, 0.9f}}, {"Dens", Reals{1, 2}}}, {"JonHsTz", "JonOmega"}},
      {"two-dimensional spectrum",
       [] { make(CRWU2D, {{"Head", Reals{0}}, {"Freq-2D", Reals{1}}, {"Dens-2D", Reals{1}}}); },
       "2D User Specified", "SpcUS2D", {{"Rot", 0.0f}}, {"JonHsTz", "JonOmega"}},
      {"Torsethaugen, full",
       [] {
         make([](int& s) { CRWTOR(3, s); }, {{"THs", 2.0f}, {"TTp", 10.0f}, {"Version", std::string("Full")}});
       },
       "Torsethaugen", "SpcTh", {{"THs", 2.0f}, {"TTp", 10.0f}, {"Version", std::string("Full")}},
       {"JonHsTz", "JonOmega"}},
      {"Ochi-Hubble",
       [] {
         make([](int& s) { CRWOCH(3, s); }, {{"OHHss", 1.5f}, {"OHTps", 12.0f}, {"OHShs", 2.0f},
                                             {"OHHsw", 1.0f}, {"OHTpw", 6.0f}, {"OHShw", 1.0f}});
       },
       "Ochi Hubble", "SpcOcciHubb",
       {{"OHHss", 1.5f}, {"OHTps", 12.0f}, {"OHShs", 2.0f}, {"OHHsw", 1.0f}, {"OHTpw", 6.0f},
        {"OHShw", 1.0f}},
       {"JonHsTz", "JonOmega"}},
      {"ISSC", [] { make([](int& s) { CRWISS(3, s); }, {{"IHs", 2.0f}, {"IT1", 8.0f}}); }, "ISSC",
       "SpcISSC", {{"IHs", 2.0f}, {"IT1", 8.0f}}, {"JonHsTz", "JonOmega"}},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh store, since they reuse the name "S". The fixture's own SetUp ran
    // before the test body, so its state is reset before SetUp is called again.
    resetModules();
    SetUp();
    c.make();
    // A spectrum made from a scatter table is stored under a name of its own, S1, with the period
    // added to the description: "old: Tz = 8.0". The others keep "S" and "old".
    const std::string name = rowNames("FUN.NAM", "WAV-SPC").empty() ? "S" : rowNames("FUN.NAM", "WAV-SPC")[0];
    ASSERT_EQ(fill(name), 0) << c.what;
    EXPECT_EQ(shownLines(), Lines{}) << c.what;
    EXPECT_EQ(text("SpcTyp"), c.spcTyp) << c.what;
    EXPECT_EQ(text("Descr"), name == "S" ? "old" : "old: Tz = 8.0") << c.what;
    for (const std::string& s : kTypeStates) EXPECT_EQ(state(s), s == c.state) << c.what << " " << s;
    // Both states are checked against the case's list, so the one left out must have been cleared
    // and not merely left alone.
    for (const std::string s : {"JonHsTz", "JonOmega"}) {
      const bool set = std::find(c.jonswapStates.begin(), c.jonswapStates.end(), s) != c.jonswapStates.end();
      EXPECT_EQ(state(s), set) << c.what << " " << s;
    }
    // The type held in the variant picks both the reader and the comparison: single reals within
    // float rounding, texts and vectors exactly.
    for (const auto& [ident, value] : c.fields) {
      if (const auto* r = std::get_if<float>(&value)) {
        EXPECT_FLOAT_EQ(real(ident), *r) << c.what << " " << ident;
      } else if (const auto* t = std::get_if<std::string>(&value)) {
        EXPECT_EQ(text(ident), *t) << c.what << " " << ident;
      } else {
        EXPECT_EQ(reals(ident), std::get<Reals>(value)) << c.what << " " << ident;
      }
    }
  }
}

// A scatter member has alpha and the peak frequency worked out by the evaluator, in par[4] and
// par[3]. The dialog must show those stored values, and accepting them must lead back to the Hs of
// 1 and Tz of 8 it was made from.
TEST_F(ChangeTest, JonswapScatterMemberShowsWhatTheEvaluatorComputed) {
  scatter("TZD", "Tz", {1}, {8});
  make([](int& s) { CRWJON(2, 0, s); },
       {{"JSDNam", std::string("TZD")}, {"JSDGam", 3.3f}, {"JSDSiA", 0.07f}, {"JSDSiB", 0.09f}});
  const StoredSpectrum s = spectrum("S1");
  ASSERT_EQ(fill("S1"), 0);
  EXPECT_FLOAT_EQ(real("JAlp"), s.par[4]);
  EXPECT_FLOAT_EQ(real("JOmP"), s.par[3]);
  // Accepted as shown: recomputed from alpha and the peak frequency, kind 0
  // kept.
  putFields({{"Descr", std::string("changed")}});
  int st = -9;
  CHWJON(st);
  ASSERT_EQ(st, 0);
  const StoredSpectrum after = spectrum("S1");
  EXPECT_EQ(after.par[8], 0.0f);
  // Hs and Tz now come from integrating the recomputed spectrum, not from typed values, so they
  // match only to about 0.001.
  EXPECT_NEAR(after.par[1], 1.0f, 1e-3f);
  EXPECT_NEAR(after.par[2], 8.0f, 1e-3f);
  EXPECT_EQ(after.txt[0], "changed");
}

// An accept action must do nothing and still report success. Because fill clears the interface
// values beforehand, empty state lists prove that no state was asked for.
TEST_F(ChangeTest, FillOnlyOnUpdateAndOnlyForAWaveSpectrum) {
  make([](int& s) { CRWPMO(3, s); }, {{"PHs", 2.0f}, {"PTz", 8.0f}});
  EXPECT_EQ(fill("S", "Cha+WSP+Acc"), 0);
  EXPECT_EQ(texts("SetAppState"), Lines{});
  EXPECT_EQ(texts("ClrAppState"), Lines{});
  EXPECT_EQ(fill("NONE"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Change wave spectrum: Wave spectrum NONE does not exists or is not",
                                 "supported by the command."}));
  // An unknown name gives status 1, a message and a request of 1 under "XS New Try".
  int levels = 0;
  EXPECT_EQ(VkAiGetInt("XS New Try", levels), 0);
  EXPECT_EQ(levels, 1);
}

// Each case creates a row, moves the frequency range, changes the parameters and compares the row
// with ordinates evaluated directly on the new grid. The first argument of wavespOrdinates selects
// the formula: 1 Pierson Moskowitz, 2 JONSWAP, 3 Torsethaugen and 4 ISSC.
TEST_F(ChangeTest, ChangesAreRecomputedOnTheCurrentRange) {
  const float h = 3.0f;
  struct Case {
    std::string what;
    std::function<void(int&)> create;
    Dialog createFields;
    std::function<void(int&)> change;
    Dialog fields;
    std::string type;
    std::function<Reals(const Reals&)> ordinates;
    Reals par;
  };
  // The par list holds just the leading parameters to compare, so it may be shorter than the
  // stored row. Most begin with the 1001 points, then Hs and the period. The Gamma row starts with
  // 0 instead and goes on to its two shape values, 6 and 4. The Torsethaugen ordinates take the
  // peak as a frequency: 6.2831855 / 12 = 0.5236.
  const std::vector<Case> cases{
      {"Pierson Moskowitz", [](int& s) { CRWPMO(3, s); }, {{"PHs", 2.0f}, {"PTz", 8.0f}}, CHWPMO,
       {{"PHs", h}, {"PTz", 9.0f}}, "WAV-SPC-PM",
       [](const Reals& w) { float p = 9; return wavespOrdinates(1, w, 3, p, 0, 0); }, {1001, 3, 9}},
      {"ISSC", [](int& s) { CRWISS(3, s); }, {{"IHs", 2.0f}, {"IT1", 8.0f}}, CHWISS,
       {{"IHs", h}, {"IT1", 9.0f}}, "WAV-SPC-ISSC",
       [](const Reals& w) { float p = 9; return wavespOrdinates(4, w, 3, p, 0, 0); }, {1001, 3, 9}},
      {"Jonswap by Hs and Tz", [](int& s) { CRWJON(3, 1, s); },
       {{"JHs", 2.0f}, {"JTz", 8.0f}, {"JSHGam", 3.3f}, {"JSHSiA", 0.07f}, {"JSHSiB", 0.09f}}, CHWJON,
       {{"JHs", h}, {"JTz", 9.0f}, {"JSHGam", 2.0f}, {"JSHSiA", 0.07f}, {"JSHSiB", 0.09f}},
       "WAV-SPC-JONSWAP",
       [](const Reals& w) { float p = 9; return wavespOrdinates(2, w, 3, p, 0, 0, 2.0f, 0.07f, 0.09f); },
       {1001, 3, 9}},
      {"Torsethaugen, simplified to full", [](int& s) { CRWTOR(3, s); },
       {{"THs", 2.0f}, {"TTp", 10.0f}, {"Version", std::string("Simplified")}}, CHWTOR,
       {{"THs", h}, {"TTp", 12.0f}, {"Version", std::string("Full")}}, "WAV-SPC-TH",
       [](const Reals& w) { float p = 0; return wavespOrdinates(3, w, 3, p, 0, 6.2831855f / 12.0f); },
       {1001, 3}},
      {"General Gamma", [](int& s) { CRWGAM(3, s); },
       {{"GHs", 2.0f}, {"GTz", 8.0f}, {"GSL", 5.0f}, {"GSN", 4.0f}}, CHWGAM,
       {{"GHs", h}, {"GTz", 9.0f}, {"GSL", 6.0f}, {"GSN", 4.0f}}, "WAV-SPC-GAMMA",
       [](const Reals& w) { Reals s(1001); GGASPC(1001, w, 3, 9, 6, 4, s); return s; },
       {0, 3, 9, 0, 6, 4}},
      {"Ochi-Hubble", [](int& s) { CRWOCH(3, s); },
       {{"OHHss", 1.5f}, {"OHTps", 12.0f}, {"OHShs", 2.0f}, {"OHHsw", 1.0f}, {"OHTpw", 6.0f},
        {"OHShw", 1.0f}},
       CHWOCH,
       {{"OHHss", 2.0f}, {"OHTps", 11.0f}, {"OHShs", 2.0f}, {"OHHsw", 1.0f}, {"OHTpw", 5.0f},
        {"OHShw", 1.0f}},
       "WAV-SPC-OCHIHUBB",
       [](const Reals& w) {
         Reals s(1001);
         float hs = 0, tz = 0;
         OCHSPC(1001, w, 2, 11, 2, 1, 5, 1, hs, tz, s);
         return s;
       },
       {1001}},
  };
  for (const Case& c : cases) {
    resetModules();
    SetUp();
    make(c.create, c.createFields);
    // The range is set after the row is created. A change that kept the stored abscissae would
    // therefore fail the comparison with the grid from 0.1 to 3.0.
    setRange(0.1f, 3.0f);
    Dialog d{{"Name", std::string("S")}, {"Descr", std::string("new")}};
    d.insert(d.end(), c.fields.begin(), c.fields.end());
    ASSERT_EQ(run(d, c.change), 0) << c.what;
    EXPECT_EQ(shownLines(), Lines{}) << c.what;
    const StoredSpectrum s = spectrum("S");
    EXPECT_EQ(s.type, c.type) << c.what;
    EXPECT_EQ(s.txt[0], "new") << c.what;
    EXPECT_EQ(s.txt[1], "Angular Frequency (rad/s)") << c.what;
    const Reals w = grid(0.1f, 3.0f);
    EXPECT_EQ(s.x, w) << c.what;
    // The ordinates are compared exactly, so the change routine must call the evaluator with the
    // same single precision arguments as the case does; a reordered calculation can break this.
    EXPECT_EQ(s.y, c.ordinates(w)) << c.what;
    for (std::size_t i = 0; i < c.par.size(); ++i) EXPECT_FLOAT_EQ(s.par[i], c.par[i]) << c.what << i;
    // The par list of this case ends at Hs, so the sixth parameter is checked here: 3 is expected
    // after the change from Simplified to Full.
    if (c.type == "WAV-SPC-TH") {
      EXPECT_EQ(s.par[5], 3.0f);
    }
  }
}

// The row grows from two points to five. The pairs are sorted by frequency, so 1.0 with density 5
// moves from first to last, and par[0] takes the new count. No grid of 1001 points is involved.
TEST_F(ChangeTest, UserSpectrumTakesExactlyTheNewPoints) {
  make(CRWUSR, {{"Freq", Reals{0.3f, 0.9f}}, {"Dens", Reals{1, 2}}});
  const Dialog d{{"Name", std::string("S")},
                 {"Descr", std::string("five")},
                 {"Freq", Reals{1.0f, 0.2f, 0.6f, 0.4f, 0.8f}},
                 {"Dens", Reals{5, 1, 3, 2, 4}}};
  ASSERT_EQ(run(d, CHWUSR), 0);
  const StoredSpectrum s = spectrum("S");
  EXPECT_EQ(s.x, (Reals{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
  EXPECT_EQ(s.y, (Reals{1, 2, 3, 4, 5}));
  EXPECT_EQ(s.par[0], 5.0f);
  EXPECT_EQ(s.txt[0], "five");
}

// A refusal must come before anything is written. Both rows are copied first, and each refused
// change is followed by a comparison of description, parameters, abscissae and ordinates with
// these copies.
TEST_F(ChangeTest, RefusedChangesKeepTheStoredRow) {
  make([](int& s) { CRWPMO(3, s); }, {{"PHs", 2.0f}, {"PTz", 8.0f}});
  ASSERT_EQ(run({{"Name", std::string("U")}, {"Descr", std::string("")}, {"Freq", Reals{0.3f, 0.9f}},
                 {"Dens", Reals{1, 2}}},
                CRWUSR),
            0);
  takeShown();
  const StoredSpectrum pm = spectrum("S"), user = spectrum("U");
  // With the range moved, a Pierson Moskowitz row recomputed by mistake would show other abscissae
  // even where its parameters had been kept.
  setRange(0.1f, 3.0f);
  // One value more than the 1001 frequencies allowed, the smallest vector that is truncated on
  // fetching.
  const Reals many(1002, 1.0f);
  struct Case {
    std::string what;
    Dialog dialog;
    std::function<void(int&)> change;
    Lines lines;
  };
  // The description "changed" differs from both stored ones, "old" and the empty text, so a text
  // written before the refusal is noticed.
  const auto named = [](std::string name, Dialog more) {
    Dialog d{{"Name", name}, {"Descr", std::string("changed")}};
    d.insert(d.end(), more.begin(), more.end());
    return d;
  };
  // Two cases overflow single precision, whose limit is about 3.4e38: an Hs of 1e20 squares to
  // 1e40, and two densities of 3e38 already exceed it when added. The missing PTz field is refused
  // with status 1 but no line of its own.
  const std::vector<Case> cases{
      {"a row that does not exist", named("NONE", {{"PHs", 1.0f}, {"PTz", 5.0f}}), CHWPMO,
       {"Function named NONE     does not exist", "No function control data return",
        "Wave spectrum NONE     does not exist"}},
      {"a row of another type", named("S", {{"GHs", 1.0f}, {"GTz", 5.0f}, {"GSL", 5.0f}, {"GSN", 4.0f}}),
       CHWGAM, {"Wave spectrum S        is of type WAV-SPC-PM", "The wave spectrum is not changed"}},
      {"a period of 0", named("S", {{"PHs", 1.0f}, {"PTz", 0.0f}}), CHWPMO,
       {"Wave spectrum S        is not changed: its parameters do not define a", "spectrum."}},
      {"Hs so large that the moments are not finite", named("S", {{"PHs", 1.0e20f}, {"PTz", 8.0f}}), CHWPMO,
       {"Wave spectrum S        is not changed: its spectral moments are not", "finite numbers."}},
      {"user densities whose moments are not finite",
       named("U", {{"Freq", Reals{1, 1000}}, {"Dens", Reals{3.0e38f, 3.0e38f}}}), CHWUSR,
       {"The spectral moments of the densities are not finite numbers", "The wave spectrum is not changed"}},
      {"a missing field", named("S", {{"PHs", 1.0f}}), CHWPMO, {}},
      {"all points removed", named("U", {{"Freq", Reals{}}, {"Dens", Reals{}}}), CHWUSR,
       {"All wave frequencies removed", "The wave spectrum is not changed"}},
      {"too many frequencies", named("U", {{"Freq", many}, {"Dens", many}}), CHWUSR,
       {"ERROR from XSGRVC: REA vector with key Freq truncated from 1002 values",
        "(stored) to 1001 values (fetched).", "Maximum number of frequencies is: 1001",
        "This number has been exceeded. Change of", "wave spectrum U        is terminated"}},
      {"a negative density", named("U", {{"Freq", Reals{1, 2}}, {"Dens", Reals{1, -1}}}), CHWUSR,
       {"Frequencies must be above 0 and densities not below 0", "The wave spectrum is not changed"}},
  };
  // The cases run on one store without a reset, so a change that slipped through would also fail
  // the later ones. Message lines are compared whole and in order.
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.dialog, c.change), 1) << c.what;
    EXPECT_EQ(shownLines(), c.lines) << c.what;
    // Both rows are checked whichever one the case named, which also catches a change written to
    // the wrong row.
    for (const auto& [name, before] : {std::pair{"S", &pm}, std::pair{"U", &user}}) {
      const StoredSpectrum now = spectrum(name);
      EXPECT_EQ(now.txt[0], before->txt[0]) << c.what;
      EXPECT_EQ(now.par, before->par) << c.what;
      EXPECT_EQ(now.x, before->x) << c.what;
      EXPECT_EQ(now.y, before->y) << c.what;
    }
  }
}

}  // namespace
}  // namespace wr::test
