// tests/waves/objects/crwspc_test.cpp: CREATE WAVE-SPECTRUM of the
// one-dimensional types: single spectra of every type against their
// evaluators and moments, families over a range and over the classes of a
// scatter diagram (with the periods converted to the type's own), user
// spectra given as points, and a table of refused dialogs that store
// nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "evaluators.h"
#include "waves/ochi_gamma.h"
#include "wsobj_fixture.h"

namespace wr::test {
namespace {

// Fills a dialog with named fields, hands it with a creation routine to run(), and compares the
// status, the shown lines and the spectrum read back by name with values worked out here. The
// first routine argument picks the way of creating: 1 a range, 2 a scatter diagram, 3 a single
// spectrum. CRWJON takes a second one: 1 for Hs and Tz, 2 for alpha and peak frequency, 0 with a
// diagram. Stored rows last from one run to the next within a test, so a table of cases either
// resets the modules per case or relies on nothing having been stored.
class CreateTest : public WsObjTest {};

// Ordinates of a WAVESP code on the grid of the test's range.
Reals wavesp(int code, float hs, float period, float alpha, float wp, float gam = 0,
             float sa = 0, float sb = 0) {
  // The period is a copy here, so what WAVESP writes back to it is dropped. A caller that needs
  // that value calls wavespOrdinates with a variable of its own, as the scatter test does for its
  // Tz / Tp ratio.
  return wavespOrdinates(code, WsObjTest::grid(0.05f, 4.0f), hs, period, alpha, wp, gam, sa, sb);
}

// Expected ordinates come from calling the evaluators directly with the same parameters as the
// dialog, so the comparison covers the way from the dialog fields to the stored row, not the
// formulas themselves. The moments check the scale of the ordinates independently of that.
TEST_F(CreateTest, SinglesOfEveryTypeHoldTheirEvaluatorsOrdinates) {
  const Reals w = grid(0.05f, 4.0f);
  // The evaluators are told 1001 points, so both vectors must have that length before the calls.
  // The table of cases copies them, hence they are filled first.
  Reals gamma(1001), ochi(1001);
  GGASPC(1001, w, 2.0f, 8.0f, 5.0f, 4.0f, gamma);
  float ohs = 0, otz = 0;
  // ohs and otz are outputs. The Ochi-Hubble case expects them as par[1] and par[2], in front of
  // the six parameters the user gave.
  OCHSPC(1001, w, 1.5f, 12.0f, 2.0f, 1.0f, 6.0f, 1.0f, ohs, otz, ochi);
  // An empty par or confirmation means that the item is not compared. A par shorter than the
  // stored one checks just its leading values, so {1001, 2, 8} says nothing about the parameters
  // after the third.
  struct Case {
    std::string what;
    Dialog fields;
    std::function<void(int&)> routine;
    std::string type;
    Reals par;  // the leading parameters expected
    Reals y;
    float hs, tz;  // the moments of the stored ordinates (0: not checked)
    std::string confirmation;
  };
  // General Gamma expects 0 in par[0], where the other types with listed parameters have the 1001
  // points. Torsethaugen is given Tp but its evaluator wants a frequency, so 10 s becomes
  // 6.2831855 / 10 = 0.628 rad/s. ISSC is given T1, so the zero crossing period to expect from its
  // moments is 8 / 1.086 = 7.37 s.
  const std::vector<Case> cases{
      {"General Gamma",
       {{"GHs", 2.0f}, {"GTz", 8.0f}, {"GSL", 5.0f}, {"GSN", 4.0f}},
       [](int& s) { CRWGAM(3, s); }, "WAV-SPC-GAMMA", {0, 2, 8, 0, 5, 4}, gamma, 2.0f, 8.0f,
       "Created General Gamma spectrum S with Hs = 2.0 and Tz = 8.0"},
      {"Jonswap by Hs and Tz",
       {{"JHs", 2.0f}, {"JTz", 8.0f}, {"JSHGam", 3.3f}, {"JSHSiA", 0.07f}, {"JSHSiB", 0.09f}},
       [](int& s) { CRWJON(3, 1, s); }, "WAV-SPC-JONSWAP", {1001, 2, 8},
       wavesp(2, 2, 8, 0, 0, 3.3f, 0.07f, 0.09f), 2.0f, 8.0f, ""},
      {"Jonswap by alpha and peak frequency",
       {{"JAlp", 0.0081f}, {"JOmP", 0.6f}, {"JSAGam", 3.3f}, {"JSASiA", 0.07f}, {"JSASiB", 0.09f}},
       [](int& s) { CRWJON(3, 2, s); }, "WAV-SPC-JONSWAP", {},
       wavesp(12, 0, 0, 0.0081f, 0.6f, 3.3f, 0.07f, 0.09f), 0, 0, ""},
      {"Pierson Moskowitz", {{"PHs", 2.0f}, {"PTz", 8.0f}}, [](int& s) { CRWPMO(3, s); },
       "WAV-SPC-PM", {1001, 2, 8}, wavesp(1, 2, 8, 0, 0), 2.0f, 8.0f,
       "Created Pierson Moskowitz spectrum S with Hs = 2.0 and Tz = 8.0"},
      {"Torsethaugen, simplified",
       {{"THs", 2.0f}, {"TTp", 10.0f}, {"Version", std::string("Simplified")}},
       [](int& s) { CRWTOR(3, s); }, "WAV-SPC-TH", {1001, 2},
       wavesp(5, 2, 0, 0, 6.2831855f / 10.0f), 2.0f, 0, ""},
      {"Ochi-Hubble",
       {{"OHHss", 1.5f}, {"OHTps", 12.0f}, {"OHShs", 2.0f}, {"OHHsw", 1.0f}, {"OHTpw", 6.0f},
        {"OHShw", 1.0f}},
       [](int& s) { CRWOCH(3, s); }, "WAV-SPC-OCHIHUBB", {1001, ohs, otz, 1.5f, 12, 2, 1, 6, 1},
       ochi, 0, 0, ""},
      {"ISSC", {{"IHs", 2.0f}, {"IT1", 8.0f}}, [](int& s) { CRWISS(3, s); }, "WAV-SPC-ISSC",
       {1001, 2, 8}, wavesp(4, 2, 8, 0, 0), 2.0f, 8.0f / 1.086f, ""},
  };
  for (const Case& c : cases) {
    // Each case creates a spectrum named S, and a used name is refused, so the modules must be
    // emptied and the fixture set up again before the next one.
    resetModules();
    SetUp();
    Dialog d{{"Name", std::string("S")}, {"Descr", std::string("sea")}};
    // The name and description are common to the cases; the fields of the type are appended to
    // them.
    d.insert(d.end(), c.fields.begin(), c.fields.end());
    ASSERT_EQ(run(d, c.routine), 0) << c.what;
    const Lines shown = shownLines();
    if (!c.confirmation.empty()) {
      EXPECT_EQ(shown, Lines{c.confirmation}) << c.what;
    }
    const StoredSpectrum s = spectrum("S");
    ASSERT_TRUE(s.found) << c.what;
    EXPECT_EQ(s.type, c.type) << c.what;
    EXPECT_EQ(s.txt[0], "sea");
    EXPECT_EQ(s.txt[1], "Angular Frequency (rad/s)");
    EXPECT_EQ(s.txt[2], "Energy density ((l**2)*s)");
    // The size is asserted first because the loop below indexes the stored parameters by the
    // length of the expected ones.
    ASSERT_GE(s.par.size(), c.par.size()) << c.what;
    for (std::size_t i = 0; i < c.par.size(); ++i) EXPECT_FLOAT_EQ(s.par[i], c.par[i]) << c.what << i;
    EXPECT_EQ(s.x, w) << c.what;
    // Exact equality is meant: the same evaluator with the same arguments on the same grid must
    // give the same floats, so a parameter changed on its way from the dialog shows up here.
    EXPECT_EQ(s.y, c.y) << c.what;
    const auto [hs, tz] = moments(s);
    if (c.hs > 0) {
      // The ordinates end at 0.05 and 4.0 rad/s, so their moments come close to the nominal values
      // without meeting them. For Hs = 2 the margin is 0.04, for Tz = 8 below it is 0.24.
      EXPECT_NEAR(hs, c.hs, 0.02f * c.hs) << c.what;
    }
    if (c.tz > 0) {
      EXPECT_NEAR(tz, c.tz, 0.03f * c.tz) << c.what;
    }
  }
}

// The dialog has no Hs or Tz field, yet par[1] and par[2] must hold them. They are compared with
// the moments of the stored ordinates instead of with given numbers.
TEST_F(CreateTest, JonswapByAlphaStoresWhatTheEvaluatorComputes) {
  Dialog d{{"Name", std::string("J")}, {"Descr", std::string("")},   {"JAlp", 0.0081f},
           {"JOmP", 0.6f},            {"JSAGam", 3.3f},             {"JSASiA", 0.07f},
           {"JSASiB", 0.09f}};
  ASSERT_EQ(run(d, [](int& s) { CRWJON(3, 2, s); }), 0);
  const StoredSpectrum s = spectrum("J");
  // Nine parameters are needed for the index 8 used below.
  ASSERT_EQ(s.par.size(), 9u);
  const auto [hs, tz] = moments(s);
  EXPECT_NEAR(s.par[1], hs, 0.02f * hs);  // Hs and Tz written back
  EXPECT_NEAR(s.par[2], tz, 0.03f * tz);
  EXPECT_FLOAT_EQ(s.par[3], 0.6f);
  EXPECT_FLOAT_EQ(s.par[4], 0.0081f);
  // The last parameter keeps the second argument of CRWJON, here 2; a scatter family, created with
  // 0, holds 0 there.
  EXPECT_EQ(s.par[8], 2.0f);
}

// From 4 to 11 in steps of 2 the periods are 4, 6, 8 and 10; the next would be 12 and is clipped
// to 11, which gives AB1 to AB5. AB3, the one at 8, meets a name that is already there.
TEST_F(CreateTest, RangeMakesUnitMembersUpToTheClippedMaximum) {
  // A member whose name is used is reported and skipped; the rest are made.
  Dialog pre{{"Name", std::string("AB3")}, {"Descr", std::string("")}, {"PHs", 1.0f}, {"PTz", 5.0f}};
  // The period 5 differs from the 8 the family would give AB3, so the last check can tell the old
  // row from an overwritten one.
  ASSERT_EQ(run(pre, [](int& s) { CRWPMO(3, s); }), 0);
  // Drops the confirmation of this single spectrum, so that the lines compared below are those of
  // the family alone.
  takeShown();
  const Dialog d{{"Name", std::string("AB")}, {"Descr", std::string("North Sea")},
                 {"PTzMin", 4.0f},            {"PTzMax", 11.0f},
                 {"PInc", 2.0f}};
  // A skipped member does not make the family fail: the status is still 0.
  ASSERT_EQ(run(d, [](int& s) { CRWPMO(1, s); }), 0);
  EXPECT_EQ(shownLines(),
            (Lines{"Creating full range of Pierson Moskowitz spectra named",
                   "from AB1 (Tz = 4.0) to AB5 (Tz = 11.0)",
                   "Cannot create wave spectrum AB3       The name has already been used."}));
  // The numbering keeps its gap. The period 10 stays with AB4 and does not move up to a free
  // number.
  const std::vector<std::pair<std::string, float>> members{
      {"AB1", 4}, {"AB2", 6}, {"AB4", 10}, {"AB5", 11}};
  for (const auto& [name, tz] : members) {
    const StoredSpectrum s = spectrum(name);
    ASSERT_TRUE(s.found) << name;
    EXPECT_FLOAT_EQ(s.par[1], 1.0f);
    EXPECT_FLOAT_EQ(s.par[2], tz);
    // rfind with position 0 matches at the start only, so this tests a prefix: the description, a
    // colon, then the period.
    EXPECT_EQ(s.txt[0].rfind("North Sea: Tz = ", 0), 0u) << s.txt[0];
    EXPECT_NEAR(moments(s).first, 1.0f, 0.03f) << name;
  }
  EXPECT_FLOAT_EQ(spectrum("AB3").par[2], 5.0f);  // untouched
}

// The steps 0.5, 0.6 and 0.7 give three members, of which the first and the last are read back.
// The family fixes alpha at 1, as the period families fix Hs at 1.
TEST_F(CreateTest, JonswapRangeOverPeakFrequenciesHasUnitAlpha) {
  const Dialog d{{"Name", std::string("J")}, {"Descr", std::string("")}, {"JOmPMin", 0.5f},
                 {"JOmPMax", 0.7f},           {"JAInc", 0.1f},            {"JFAGam", 3.3f},
                 {"JFASiA", 0.07f},           {"JFASiB", 0.09f}};
  ASSERT_EQ(run(d, [](int& s) { CRWJON(1, 2, s); }), 0);
  EXPECT_EQ(shownLines(), (Lines{"Creating full range of Jonswap spectra named from",
                                 "J1 (OmegaP = 0.5) to J3 (OmegaP = 0.7)"}));
  for (const auto& [name, wp] : {std::pair{"J1", 0.5f}, std::pair{"J3", 0.7f}}) {
    const StoredSpectrum s = spectrum(name);
    ASSERT_TRUE(s.found) << name;
    EXPECT_FLOAT_EQ(s.par[3], wp);
    EXPECT_FLOAT_EQ(s.par[4], 1.0f);
    EXPECT_EQ(s.par[8], 2.0f);
    // With an empty description the text starts with the parameter itself, without the leading
    // colon that would follow a description.
    EXPECT_EQ(s.txt[0].rfind("Omega P = ", 0), 0u) << s.txt[0];
  }
}

// The eight characters are cut to ABCD before the number is appended. Equal minimum and maximum
// are a valid range of one member, so exactly one row results.
TEST_F(CreateTest, FamilyNamesTakeAtMostFourCharacters) {
  const Dialog d{{"Name", std::string("ABCDEFGH")}, {"Descr", std::string("")},
                 {"GTzMin", 6.0f},                  {"GTzMax", 6.0f},
                 {"GInc", 1.0f},                    {"GFL", 5.0f},
                 {"GFN", 4.0f}};
  ASSERT_EQ(run(d, [](int& s) { CRWGAM(1, s); }), 0);
  EXPECT_EQ(rowNames("FUN.NAM"), Lines{"ABCD1"});
  EXPECT_EQ(spectrum("ABCD1").txt[0].rfind("Tz = ", 0), 0u);
}

// A diagram's classes may repeat a period: 5, 5, 7 makes two members, not three. Periods of
// another kind than the type's own are converted, for example Tz = 5 to T1 = 5 * 1.086 = 5.43 for
// ISSC, or Tp = 8 to Tz = 8 / 1.4077158 = 5.68 for Pierson Moskowitz.
TEST_F(CreateTest, ScatterFamiliesTakeThePeriodsOfTheirOwnKind) {
  scatter("TZD", "Tz", {1, 2, 1}, {5, 5, 7});
  scatter("TPD", "Tp", {1, 1}, {8, 10});
  scatter("T1D", "T1", {1, 1}, {6, 9});
  struct Case {
    std::string what;
    Dialog fields;
    std::function<void(int&)> routine;
    Reals periods;  // P(3) of the members
  };
  // WAVESP with code 22 takes the peak period in p and writes the zero crossing period back to it.
  // Dividing by the 10 that went in gives a ratio valid for the other peak periods, as 8 * r and
  // 10 * r below use it.
  const float r = [] {  // Tz / Tp of the Jonswap shape of gamma 3.3
    float p = 10;
    wavespOrdinates(22, Reals(1, 1.0f), 1, p, 0, 0, 3.3f, 0.07f, 0.09f);
    return p / 10.0f;
  }();
  const std::vector<Case> cases{
      {"PM over Tz", {{"PSDNam", std::string("TZD")}}, [](int& s) { CRWPMO(2, s); }, {5, 7}},
      {"PM over Tp", {{"PSDNam", std::string("TPD")}}, [](int& s) { CRWPMO(2, s); },
       {8 / 1.4077158f, 10 / 1.4077158f}},
      {"ISSC over Tz", {{"ISDNam", std::string("TZD")}}, [](int& s) { CRWISS(2, s); },
       {5 * 1.086f, 7 * 1.086f}},
      {"ISSC over Tp", {{"ISDNam", std::string("TPD")}}, [](int& s) { CRWISS(2, s); },
       {8 * 0.7718f, 10 * 0.7718f}},
      {"ISSC over T1", {{"ISDNam", std::string("T1D")}}, [](int& s) { CRWISS(2, s); }, {6, 9}},
      {"Jonswap over Tp",
       {{"JSDNam", std::string("TPD")}, {"JSDGam", 3.3f}, {"JSDSiA", 0.07f}, {"JSDSiB", 0.09f}},
       [](int& s) { CRWJON(2, 0, s); }, {8 * r, 10 * r}},
      {"General Gamma over Tz",
       {{"GSDNam", std::string("TZD")}, {"GSDL", 5.0f}, {"GSDN", 4.0f}},
       [](int& s) { CRWGAM(2, s); }, {5, 7}},
  };
  for (const Case& c : cases) {
    // The reset frees the names F1 and F2 for the next case but also removes the diagrams, so they
    // have to be stored again before the family is created.
    resetModules();
    SetUp();
    scatter("TZD", "Tz", {1, 2, 1}, {5, 5, 7});
    scatter("TPD", "Tp", {1, 1}, {8, 10});
    scatter("T1D", "T1", {1, 1}, {6, 9});
    Dialog d{{"Name", std::string("F")}, {"Descr", std::string("")}};
    d.insert(d.end(), c.fields.begin(), c.fields.end());
    ASSERT_EQ(run(d, c.routine), 0) << c.what;
    // A diagram adds spectra of its own to FUN.NAM, so the list is narrowed by type. Exactly two
    // names also shows that the repeated period 5 was merged.
    ASSERT_EQ(rowNames("FUN.NAM", "WAV-SPC"), (Lines{"F1", "F2"})) << c.what;
    for (std::size_t i = 0; i < 2; ++i) {
      const StoredSpectrum s = spectrum("F" + std::to_string(i + 1));
      EXPECT_FLOAT_EQ(s.par[1], 1.0f) << c.what;
      // The margin is relative because the conversion factors are rounded: for a period of 5 it is
      // 0.0005.
      EXPECT_NEAR(s.par[2], c.periods[i], 1e-4f * c.periods[i]) << c.what << i;
    }
    if (c.what == "Jonswap over Tp") {
      EXPECT_EQ(spectrum("F1").par[8], 0.0f);  // the kind of a scatter family
    }
  }
}

// With c = 0.5, m0 is 0.4 and m2 is 0.2773, so Hs = 2.53 and Tz = 7.55. The second moment must be
// integrated over the interpolated density: the trapezoidal rule on the products at the three
// points would give m2 = 0.288 and Tz = 7.40, far outside the margin.
TEST_F(CreateTest, UserSpectrumIsStoredSortedWithMomentsOfItsInterpolation) {
  // A constant density c from 0.4 to 1.2 rad/s: m0 = 0.8 c, m2 = c (1.2^3 -
  // 0.4^3) / 3.
  const float c = 0.5f;
  // The frequencies are given out of order on purpose; the stored ones must ascend.
  const Dialog d{{"Name", std::string("U")},   {"Descr", std::string("user")},
                 {"Freq", Reals{1.2f, 0.4f, 0.8f}}, {"Dens", Reals{c, c, c}}};
  ASSERT_EQ(run(d, CRWUSR), 0);
  EXPECT_EQ(shownLines(), Lines{"Created user defined wave spectrum: U"});
  const StoredSpectrum s = spectrum("U");
  EXPECT_EQ(s.type, "WAV-SPC-USER");
  EXPECT_EQ(s.x, (Reals{0.4f, 0.8f, 1.2f}));
  EXPECT_EQ(s.y, (Reals{c, c, c}));
  const double m0 = 0.8 * c, m2 = c * (1.2 * 1.2 * 1.2 - 0.4 * 0.4 * 0.4) / 3.0;
  ASSERT_EQ(s.par.size(), 3u);
  // The first parameter is the number of points given, not the 1001 of the computed types.
  EXPECT_EQ(s.par[0], 3.0f);
  EXPECT_NEAR(s.par[1], 4.0 * std::sqrt(m0), 1e-4);
  EXPECT_NEAR(s.par[2], 6.2831855 * std::sqrt(m0 / m2), 1e-3);
}

// USED serves twice: as the name that must be refused, and as a stored row whose contents must
// survive the refusals.
TEST_F(CreateTest, RefusedDialogsStoreNothing) {
  Dialog used{{"Name", std::string("USED")}, {"Descr", std::string("")}, {"PHs", 1.0f}, {"PTz", 5.0f}};
  ASSERT_EQ(run(used, [](int& s) { CRWPMO(3, s); }), 0);
  scatter("TPD", "Tp", {1}, {8});
  takeShown();
  // Taken after the preparation, so that the comparison in the loop is with what stood there
  // before the first refused dialog.
  const Lines rows = rowNames("FUN.NAM");  // with the diagram's own spectra
  const StoredSpectrum before = spectrum("USED");
  const auto pm = [](float mn, float mx, float inc) {
    return Dialog{{"Name", std::string("R")}, {"Descr", std::string("")}, {"PTzMin", mn},
                  {"PTzMax", mx}, {"PInc", inc}};
  };
  // One value more than the 1001 that can be fetched.
  const Reals many(1002, 1.0f);
  struct Case {
    std::string what;
    Dialog dialog;
    std::function<void(int&)> routine;
    Lines lines;
  };
  // Some cases sit at a limit of the arithmetic: from 1 to 100000 in steps of 0.5 there are 199999
  // members, more than the 99999 allowed, and the square of Hs = 1e20 is 1e40, beyond the float
  // range. A missing field shows no line at all; the status alone reports it. Names in the
  // messages are padded to eight characters, which explains the gaps.
  const std::vector<Case> cases{
      {"minimum above maximum", pm(8, 4, 1), [](int& s) { CRWPMO(1, s); },
       {"Maximum Tz value must be greater or", "equal to minimum Tz value specified"}},
      {"increment 0", pm(4, 8, 0), [](int& s) { CRWPMO(1, s); },
       {"The increment of the range must be greater than 0"}},
      {"negative increment", pm(4, 8, -1), [](int& s) { CRWPMO(1, s); },
       {"The increment of the range must be greater than 0"}},
      {"a range that is not a number", pm(4, std::nanf(""), 1), [](int& s) { CRWPMO(1, s); },
       {"The range of the family is not given by numbers"}},
      {"more members than can be numbered", pm(1, 100000, 0.5f), [](int& s) { CRWPMO(1, s); },
       {"The range gives more than 99999 spectra", "Nothing is created: choose a larger increment"}},
      {"peak frequencies the wrong way round",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"JOmPMin", 1.0f},
        {"JOmPMax", 0.5f}, {"JAInc", 0.1f}, {"JFAGam", 3.3f}, {"JFASiA", 0.07f}, {"JFASiB", 0.09f}},
       [](int& s) { CRWJON(1, 2, s); },
       {"Maximum peak frequency must be greater or", "equal to minimum peak frequency specified"}},
      {"a scatter diagram that does not exist",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"PSDNam", std::string("NONE")}},
       [](int& s) { CRWPMO(2, s); },
       {"Scatter diagram NONE     does not exist", "No wave spectra are created"}},
      {"General Gamma over peak periods",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"GSDNam", std::string("TPD")},
        {"GSDL", 5.0f}, {"GSDN", 4.0f}},
       [](int& s) { CRWGAM(2, s); },
       {"The periods of scatter diagram TPD      are not those of this spectrum type",
        "No wave spectra are created"}},
      {"a used single name", used, [](int& s) { CRWPMO(3, s); },
       {"Cannot create wave spectrum USED      The name has already been used."}},
      {"Hs below 0",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"PHs", -1.0f}, {"PTz", 5.0f}},
       [](int& s) { CRWPMO(3, s); },
       {"Cannot create wave spectrum R         Its parameters do not define a", "spectrum."}},
      {"Hs so large that the moments are not finite",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"PHs", 1.0e20f}, {"PTz", 8.0f}},
       [](int& s) { CRWPMO(3, s); },
       {"Cannot create wave spectrum R         Its spectral moments are not", "finite numbers."}},
      {"a missing field", {{"Name", std::string("R")}, {"Descr", std::string("")}},
       [](int& s) { CRWISS(3, s); }, {}},
      {"Ochi-Hubble offered only single",
       {{"Name", std::string("R")}, {"Descr", std::string("")}}, [](int& s) { CRWOCH(1, s); },
       {"This range alternative is not offered for the spectrum type"}},
      {"user spectrum without points",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"Freq", Reals{}}, {"Dens", Reals{}}},
       CRWUSR, {"No wave frequencies specified", "The wave spectrum is not stored"}},
      {"user columns of unequal length",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"Freq", Reals{1}},
        {"Dens", Reals{1, 2}}},
       CRWUSR, {"The numbers of frequencies and densities differ", "The wave spectrum is not stored"}},
      {"a negative density",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"Freq", Reals{1, 2}},
        {"Dens", Reals{1, -2}}},
       CRWUSR,
       {"Frequencies must be above 0 and densities not below 0", "The wave spectrum is not stored"}},
      {"more than 1001 frequencies",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"Freq", many}, {"Dens", many}},
       CRWUSR,
       {"ERROR from XSGRVC: REA vector with key Freq truncated from 1002 values",
        "(stored) to 1001 values (fetched)."}},
      {"user densities whose moments are not finite",
       {{"Name", std::string("R")}, {"Descr", std::string("")}, {"Freq", Reals{1, 1000}},
        {"Dens", Reals{3.0e38f, 3.0e38f}}},
       CRWUSR, {"The spectral moments of the densities are not finite numbers", "The wave spectrum is not stored"}},
      {"a user name that is used", {{"Name", std::string("USED")}, {"Descr", std::string("")},
        {"Freq", Reals{1}}, {"Dens", Reals{1}}},
       CRWUSR, {"Cannot create wave spectrum USED      The name has already been used."}},
  };
  // There is no reset between the cases, so a row left behind by one of them would also make the
  // following comparisons fail.
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.dialog, c.routine), 1) << c.what;
    EXPECT_EQ(shownLines(), c.lines) << c.what;
    EXPECT_EQ(rowNames("FUN.NAM"), rows) << c.what;
  }
  // The row names alone would not reveal an overwritten spectrum, so its parameters and ordinates
  // are compared with the earlier copy.
  const StoredSpectrum after = spectrum("USED");
  EXPECT_EQ(after.par, before.par);
  EXPECT_EQ(after.y, before.y);
}

TEST_F(CreateTest, TheDataSetCurrentBeforeIsCurrentAfter) {
  int dir = 0;
  RSGDIR(dir);
  const Dialog d{{"Name", std::string("P")}, {"Descr", std::string("")}, {"PHs", 1.0f}, {"PTz", 5.0f}};
  ASSERT_EQ(run(d, [](int& s) { CRWPMO(3, s); }), 0);
  // Starts at a value other than dir's initial 0, so two calls that wrote nothing would not look
  // equal.
  int after = -1;
  RSGDIR(after);
  EXPECT_EQ(after, dir);
}

}  // namespace
}  // namespace wr::test
