// tests/waves/objects/ws2d_test.cpp: two-dimensional user spectra: rows in
// any order stored per heading with ascending frequencies and the last
// heading's moments, headings grouped and stored with the same tolerance,
// a table of refused dialogs that leave the stored rows as they were, the
// heading records read within the tolerance, and the rotation of the
// reference frame.
#include <gtest/gtest.h>

#include <cmath>

#include "wsobj_fixture.h"

namespace wr::test {
namespace {

// Creates directional spectra from rows of heading, frequency and density, and reads them back in
// three ways: the list of headings, the points of one heading, and the control data with the
// moments. CRWU2D groups the rows by heading, and EFDWFG later finds a heading again; the
// direction tolerance governs both, so a test that changes it affects the creations and the
// lookups after it. Angles are stored in radians, while the dialogs and the helpers here use
// degrees.
class TwoDimTest : public WsObjTest {
 protected:
  // The three columns run in parallel: row i is head[i], frq[i], dns[i]. Their lengths are not
  // checked here, because a refused case needs unequal ones.
  static Dialog create(std::string_view name, Reals head, Reals frq, Reals dns) {
    return {{"Name", std::string(name)},
            {"Descr", std::string("directional")},
            {"Head", head},
            {"Freq-2D", frq},
            {"Dens-2D", dns}};
  }
  // The stored headings of a DWC row in degrees, in stored order.
  static Reals headings(std::string_view name) {
    int tab = 0, nam = 0, dir = 0, kind = 0, st = 0;
    DEDIGT("DWC.NAM", tab, nam, kind, st);
    DEDIGT("DWC.DIR", tab, dir, kind, st);
    const int iarec = efFindByKey(tab, nam, name);
    // An absent row gives an empty list, the same as a row without headings.
    if (iarec == JNOADR) return {};
    int n = 0;
    // The length is read first, since the vector must be sized before DEDYAR fills it from element
    // 1 on.
    DEDYLN(tab, iarec, dir, n);
    Reals d(static_cast<std::size_t>(n));
    if (n > 0) DEDYAR(JGET, tab, iarec, dir, 1, n, d);
    // Rounding to thousandths of a degree removes the error of the way through radians, so the
    // tests can compare with whole numbers such as 30 exactly.
    for (float& v : d) v = std::round(v * 57.295776f * 1000.0f) / 1000.0f;
    return d;
  }
  // The status starts at -9, a value none of the tests expects, so a call that leaves it unset is
  // noticed.
  struct Heading {
    int status = -9;
    Reals f, d;
  };
  static Heading heading(std::string_view name, float deg) {
    Heading h;
    // Room for 1001 points, the most a heading can have; the vectors are cut to the number read
    // afterwards, and to nothing if that is 0.
    h.f.assign(1001, 0.0f);
    h.d.assign(1001, 0.0f);
    int n = 0;
    EFDWFG(padded(name, 8), deg, n, h.f, h.d, h.status);
    h.f.resize(static_cast<std::size_t>(n));
    h.d.resize(static_cast<std::size_t>(n));
    return h;
  }
  static Reals control(std::string_view name) {
    std::string type(16, ' ');
    std::vector<std::string> txt(3, std::string(72, ' '));
    std::array<int, 2> scl{};
    Reals par(3);
    int npar = 3, st = 0;
    EFDWCD("GET", padded(name, 8), FText(type), TextArray(std::span<std::string>(txt)), scl, npar,
           par, st);
    EXPECT_EQ(std::string(trimmedView(type)), "WAV-SPC-US2D");
    // A failed read gives an empty vector, so callers must check the size before they index it.
    return st == 0 ? par : Reals{};
  }
  static void setTolerance(float deg) {
    DACHRC("TOLER DIR DEG", deg);
  }
};

TEST_F(TwoDimTest, RowsInAnyOrderAreStoredPerHeadingAscending) {
  // Heading 30 at 0.4..1.2 with constant density 0.5 (stored last, so its
  // moments stay in DWC.PAR), heading 0 at two frequencies.
  ASSERT_EQ(run(create("D2", {30, 0, 30, 0, 30}, {1.2f, 0.9f, 0.4f, 0.3f, 0.8f},
                       {0.5f, 2.0f, 0.5f, 1.0f, 0.5f}),
                CRWU2D),
            0);
  EXPECT_EQ(shownLines(), Lines{"Created user defined 2D wave spectrum: D2"});
  // The headings ascend although 30 came first in the dialog.
  EXPECT_EQ(headings("D2"), (Reals{0, 30}));
  const Heading h0 = heading("D2", 0);
  EXPECT_EQ(h0.status, 0);
  // Each density moves with its frequency: 0.9 was given before 0.3, and its 2.0 now stands second
  // as well.
  EXPECT_EQ(h0.f, (Reals{0.3f, 0.9f}));
  EXPECT_EQ(h0.d, (Reals{1.0f, 2.0f}));
  const Heading h30 = heading("D2", 30);
  EXPECT_EQ(h30.f, (Reals{0.4f, 0.8f, 1.2f}));
  EXPECT_EQ(h30.d, (Reals{0.5f, 0.5f, 0.5f}));
  // m0 = 0.4 and m2 = 0.2773, so Hs = 2.53 and Tz = 7.55. Moments left from heading 0 would show
  // as 2 points in par[0].
  const double m0 = 0.8 * 0.5, m2 = 0.5 * (1.2 * 1.2 * 1.2 - 0.4 * 0.4 * 0.4) / 3.0;
  const Reals par = control("D2");
  ASSERT_EQ(par.size(), 3u);
  EXPECT_EQ(par[0], 3.0f);
  EXPECT_NEAR(par[1], 4.0 * std::sqrt(m0), 1e-4);
  EXPECT_NEAR(par[2], 6.2831855 * std::sqrt(m0 / m2), 1e-3);
}

TEST_F(TwoDimTest, HeadingsGroupedApartAreStoredApart) {
  // With the default tolerance 10 and 10.5 are two headings; with a
  // tolerance of 1 they are one heading of all four rows.
  ASSERT_EQ(run(create("A", {10, 10.5f, 10, 10.5f}, {0.5f, 0.6f, 0.7f, 0.8f}, {1, 2, 3, 4}), CRWU2D), 0);
  EXPECT_EQ(headings("A"), (Reals{10, 10.5f}));
  EXPECT_EQ(heading("A", 10.5f).d, (Reals{2, 4}));
  setTolerance(1.0f);
  ASSERT_EQ(run(create("B", {10, 10.5f, 10, 10.5f}, {0.5f, 0.6f, 0.7f, 0.8f}, {1, 2, 3, 4}), CRWU2D), 0);
  // The merged group keeps the heading 10, and both 10.5 and 9.5 find it, each 0.5 away.
  EXPECT_EQ(headings("B"), (Reals{10}));
  EXPECT_EQ(heading("B", 10.5f).f, (Reals{0.5f, 0.6f, 0.7f, 0.8f}));
  EXPECT_EQ(heading("B", 9.5f).d, (Reals{1, 2, 3, 4}));  // within the tolerance
  // Two headings just over the default tolerance apart stay two even where
  // the first, read back through radians, lies within the tolerance of the
  // second.
  setTolerance(0.005f);
  // Near 180 neighbouring floats lie about 0.000015 apart. These two differ by 0.0050049, the
  // smallest such difference above 0.005, so a tiny shift in the conversion is enough to bring
  // them within the tolerance.
  const float h0 = -179.98629760742188f, h1 = -179.98129272460938f;
  // Guards the premise: if the difference did not exceed the tolerance, two stored headings would
  // not be the right result.
  ASSERT_GT(h1 - h0, 0.005f);
  ASSERT_EQ(run(create("C", {h1, h0}, {0.5f, 0.5f}, {2, 1}), CRWU2D), 0);
  EXPECT_EQ(headings("C").size(), 2u);
}

TEST_F(TwoDimTest, RefusedDialogsLeaveTheStoredRowsAsTheyWere) {
  // OLD is the one row DWC.NAM may hold throughout, and F puts a name into the one-dimensional
  // table, which CRWU2D must respect too.
  ASSERT_EQ(run(create("OLD", {0}, {1}, {1}), CRWU2D), 0);
  ASSERT_EQ(run({{"Name", std::string("F")}, {"Descr", std::string("")}, {"PHs", 1.0f}, {"PTz", 5.0f}},
                [](int& s) { CRWPMO(3, s); }),
            0);
  takeShown();
  Reals manyHeadings(361), oneHeading(1002, 5.0f), ones(1002, 1.0f), freqs(1002);
  // The headings run from -0.5 to 359.5, inside the permitted range and one degree apart, so
  // nothing but their number can be refused.
  for (int i = 0; i < 361; ++i) manyHeadings[static_cast<std::size_t>(i)] = static_cast<float>(i) - 0.5f;
  for (int i = 0; i < 1002; ++i) freqs[static_cast<std::size_t>(i)] = 0.1f + 0.001f * static_cast<float>(i);
  struct Case {
    std::string what;
    Dialog dialog;
    Lines lines;
  };
  // In the case with the second heading not finite, heading 0 is valid on its own. Nothing of N
  // may remain, so the moments of every heading have to be known before the row is kept.
  const std::vector<Case> cases{
      {"no rows", create("N", {}, {}, {}),
       {"Density not given for any headings                  or frequencies",
        "The wave spectrum is not stored"}},
      {"columns of unequal length", create("N", {0, 10}, {1}, {1, 1}),
       {"The numbers of headings, frequencies and densities differ",
        "The wave spectrum is not stored"}},
      {"a heading beyond 360", create("N", {400}, {1}, {1}),
       {"Headings must lie in -180 to 360, frequencies above 0, densities not below 0",
        "The wave spectrum is not stored"}},
      {"a frequency of 0", create("N", {0}, {0}, {1}),
       {"Headings must lie in -180 to 360, frequencies above 0, densities not below 0",
        "The wave spectrum is not stored"}},
      {"361 headings", create("N", manyHeadings, Reals(361, 1.0f), Reals(361, 1.0f)),
       {"The spectrum has    361 headings; at most 360 are stored", "The wave spectrum is not stored"}},
      {"1002 frequencies at one heading", create("N", oneHeading, freqs, ones),
       {"Heading     5.000 has   1002 frequencies; at most 1001 are stored",
        "The wave spectrum is not stored"}},
      {"a second heading whose moments are not finite",
       create("N", {0, 0, 90, 90}, {1, 2, 1, 1000}, {1, 1, 3.0e38f, 3.0e38f}),
       {"The spectral moments of the densities are not finite numbers", "The wave spectrum is not stored"}},
      {"the name of a one-dimensional spectrum", create("F", {0}, {1}, {1}),
       {"Cannot create wave spectrum F         The name has already been used."}},
      {"the name of a stored two-dimensional spectrum", create("OLD", {90}, {1}, {1}),
       {"Cannot create wave spectrum OLD       The name has already been used."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.dialog, CRWU2D), 1) << c.what;
    EXPECT_EQ(shownLines(), c.lines) << c.what;
    EXPECT_EQ(rowNames("DWC.NAM"), Lines{"OLD"}) << c.what;
  }
  // Still heading 0 with density 1, not the 90 of the refused dialog that reused the name.
  EXPECT_EQ(headings("OLD"), Reals{0});
  EXPECT_EQ(heading("OLD", 0).d, Reals{1});
}

// A missing spectrum gives -1 and a missing heading of an existing one gives -2, so callers can
// tell them apart. Writing to a missing spectrum also gives -1, but its message says stored
// instead of fetched.
TEST_F(TwoDimTest, HeadingRecordsOfAMissingRowOrHeading) {
  ASSERT_EQ(run(create("D", {0}, {1}, {1}), CRWU2D), 0);
  takeShown();
  EXPECT_EQ(heading("NONE", 0).status, -1);
  EXPECT_EQ(shownLines(), (Lines{"Directional wave spectrum named NONE     does not exist",
                                 "No Directional wave spectrum data fetched"}));
  const Heading h = heading("D", 45);
  EXPECT_EQ(h.status, -2);
  EXPECT_TRUE(h.f.empty());
  const Reals f{1}, d{1};
  int st = 0;
  EFDWFP(padded("NONE", 8), 1, 0, f, d, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(shownLines(), (Lines{"Directional wave spectrum named NONE     does not exist",
                                 "No Directional wave spectrum data stored"}));
}

// The rotation is subtracted: with 30, the heading 10 becomes -20 and is stored as 340, 90 becomes
// 60 and 350 becomes 320. The headings are not sorted again afterwards, which keeps the order of
// the list in step with the records.
TEST_F(TwoDimTest, RotationTurnsTheHeadingsIntoZeroTo360) {
  ASSERT_EQ(run(create("R", {10, 90, 350}, {1, 1, 1}, {1, 2, 3}), CRWU2D), 0);
  ASSERT_EQ(run({{"Name", std::string("R")}, {"Rot", 30.0f}}, CHWU2D), 0);
  EXPECT_EQ(headings("R"), (Reals{340, 60, 320}));
  EXPECT_EQ(heading("R", 340).d, Reals{1});  // the records stay with their headings
  // The opposite rotation restores the starting values, 340 + 30 = 370 coming back as 10.
  ASSERT_EQ(run({{"Name", std::string("R")}, {"Rot", -30.0f}}, CHWU2D), 0);
  EXPECT_EQ(headings("R"), (Reals{10, 90, 350}));
  ASSERT_EQ(run({{"Name", std::string("R")}, {"Rot", -30.0f}}, CHWU2D), 0);
  EXPECT_EQ(headings("R"), (Reals{40, 120, 20}));  // 350 + 30 is 20, not 380
  takeShown();
  EXPECT_EQ(run({{"Name", std::string("NONE")}, {"Rot", 1.0f}}, CHWU2D), 1);
  EXPECT_EQ(shownLines(), (Lines{"Directional wave spectrum named NONE     does not exist",
                                 "No Directional wave spectrum data fetched"}));
  // A dialog without the field is refused with status 1 and must not turn the headings.
  EXPECT_EQ(run({{"Name", std::string("R")}}, CHWU2D), 1);  // no rotation given
  EXPECT_EQ(headings("R"), (Reals{40, 120, 20}));
}

}  // namespace
}  // namespace wr::test
