// tests/results/access/rsaccess_test.cpp: store and read back every kind of
// result through its accessors on a fresh database: cases by direction and
// Froude number within the tolerances, replacement, the order of stored
// second-order pairs, square sets, matrices by frequency and dimension,
// pair matrices in the common data set, wave directions, speed-reduction
// curves and their assignments, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "results/access/rsaccess.h"
#include "results/access/rsaccess_internal.h"
#include "results/schema/results_fixture.h"

namespace wr::test {
namespace {

// Works on a new ship database. Control data has to be stored by makeTrc before putCase can add
// cases under the same name. The helpers return statuses instead of checking them where a test may
// expect a refusal.
class AccessTest : public ResultsDbTest {
 protected:
  void SetUp() override {
    ResultsDbTest::SetUp();
    newShipDatabase();
  }
  // Adds the results access to the modules reset by the base fixture, which goes first.
  void resetModules() override {
    ResultsDbTest::resetModules();
    resetResultsAccessForTest();
  }
  // Creates the control row of a transfer function. st starts at -9, a value that no test here
  // expects, so a 0 shows that the routine has set it. A failed ASSERT leaves only this helper;
  // the test itself goes on.
  static void makeTrc(std::string_view name) {
    std::string type = padded("RIGID-MOTION", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    text[0] = padded("Heave motion", 72);
    int cpx = 1;
    float dep = 100.0f;
    int st = -9;
    RSTRCC("PUT", padded(name, 8), FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
    ASSERT_EQ(st, 0);
  }
  static int putCase(std::string_view name, float dir, float fws, std::vector<float> f,
                     float scale = 1.0f) {
    // The values are derived from the frequencies, re = scale * f and im = -re, so a read can be
    // checked without keeping the arrays. A different scale tells a second store from the first.
    std::vector<float> re(f.size()), im(f.size());
    for (std::size_t k = 0; k < f.size(); ++k) {
      re[k] = scale * f[k];
      im[k] = -scale * f[k];
    }
    int n = static_cast<int>(f.size());
    int st = -9;
    RSTRCP(padded(name, 8), dir, fws, n, f, re, im, st);
    return st;
  }
  static std::vector<float> getCase(std::string_view name, float dir, float fws, int& st,
                                    std::vector<float>* re = nullptr) {
    std::vector<float> f(kRsMaxFrequencies), r(kRsMaxFrequencies), i(kRsMaxFrequencies);
    // The routine has to set n, to 0 when nothing is found. Left at -5, the cast to size_t would
    // give a huge length and resize would throw.
    int n = -5;
    RSTRCD(padded(name, 8), dir, fws, n, f, r, i, st);
    f.resize(static_cast<std::size_t>(n));
    if (re) *re = std::vector<float>(r.begin(), r.begin() + n);
    return f;
  }
  // The lines of a message joined by blanks (lines that were continued
  // with appended texts wrap at 80 characters).
  static std::string joined(const std::vector<std::string>& lines) {
    std::string r;
    for (const auto& l : lines) r += (r.empty() ? "" : " ") + std::string(trimmedView(l));
    return r;
  }
  static std::vector<std::string> lastMessage() {
    // With no message shown, an empty list comes back, because back() on an empty vector is
    // undefined. Tests check the size, or use at(), before they look at a line.
    return messageLog().shown.empty() ? std::vector<std::string>{} : messageLog().shown.back();
  }
};

TEST_F(AccessTest, TransferFunctionControlDataRoundTrip) {
  makeTrc("HEAVE");
  // Filled with question marks so that the read has to overwrite the full width, trailing blanks
  // included, for the trimmed comparison to hold.
  std::string type(16, '?');
  std::vector<std::string> text(3, std::string(72, '?'));
  int cpx = 0;
  float dep = 0;
  int st = -9;
  RSTRCC("GET", padded("HEAVE", 8), FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(trimmedView(type), "RIGID-MOTION");
  EXPECT_EQ(trimmedView(text[0]), "Heave motion");
  EXPECT_EQ(cpx, 1);
  EXPECT_FLOAT_EQ(dep, 100.0f);
  RSTRCC("GET", padded("ROLL", 8), FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
  EXPECT_EQ(st, -1);
  ASSERT_EQ(lastMessage().size(), 2u);
  // The name appears in the message at its full width of 8, hence the blanks after ROLL.
  EXPECT_EQ(lastMessage()[0], "Transfer function named ROLL     does not exist");
  EXPECT_EQ(lastMessage()[1], "No transfer function control data returned");
}

TEST_F(AccessTest, CasesFoundWithinTolerancesFirstStoredWins) {
  makeTrc("HEAVE");
  ASSERT_EQ(putCase("HEAVE", 30.0f, 0.0f, {0.1f, 0.2f, 0.3f}), 0);
  ASSERT_EQ(putCase("HEAVE", 30.0f, 0.1f, {0.5f}), 0);
  int st = -9;
  // Directions match within 0.005 and Froude numbers within 0.0005: 30.004 finds the case at 30
  // and 0.1004 the one at 0.1, while 30.006 finds none.
  EXPECT_EQ(getCase("HEAVE", 30.004f, 0.0f, st), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(st, 0);
  EXPECT_EQ(getCase("HEAVE", 30.0f, 0.1004f, st), (std::vector<float>{0.5f}));
  EXPECT_TRUE(getCase("HEAVE", 30.006f, 0.0f, st).empty());
  EXPECT_EQ(st, -1);
  ASSERT_EQ(lastMessage().size(), 3u);
  EXPECT_EQ(lastMessage()[2], "No transfer function data returned");
  EXPECT_NE(lastMessage()[0].find("Transfer function HEAVE   , for wave direction"), std::string::npos);
  // Two stored cases within tolerance of the request: the first one.
  ASSERT_EQ(putCase("HEAVE", 45.004f, 0.0f, {1.0f}), 0);
  ASSERT_EQ(putCase("HEAVE", 44.996f, 0.0f, {2.0f}), 0);  // 0.008 away: a case of its own
  // 45.0 is 0.004 away from both stored directions, and the one stored first is returned. 44.993
  // is 0.003 from 44.996 but 0.011 from 45.004, so only the second case matches.
  EXPECT_EQ(getCase("HEAVE", 45.0f, 0.0f, st), (std::vector<float>{1.0f}));
  EXPECT_EQ(getCase("HEAVE", 44.993f, 0.0f, st), (std::vector<float>{2.0f}));
}

TEST_F(AccessTest, StoringAgainReplacesAllArraysAndKeepsTheKey) {
  makeTrc("HEAVE");
  ASSERT_EQ(putCase("HEAVE", 0.0f, 0.0f, {0.1f, 0.2f, 0.3f}), 0);
  // 0.003 is within the tolerance of the stored 0, so this replaces the case instead of adding
  // one. One frequency follows three, which would show leftovers of the longer arrays; the real
  // part becomes 2 * 0.7 = 1.4.
  ASSERT_EQ(putCase("HEAVE", 0.003f, 0.0f, {0.7f}, 2.0f), 0);
  int st = -9;
  std::vector<float> re;
  EXPECT_EQ(getCase("HEAVE", 0.0f, 0.0f, st, &re), (std::vector<float>{0.7f}));
  EXPECT_EQ(re, (std::vector<float>{1.4f}));
  std::vector<float> dirs(10), fws(10);
  int nd = 0, nf = 0;
  RSTRCW(padded("HEAVE", 8), nd, dirs, nf, fws, st);
  ASSERT_EQ(nd, 1);
  // The replacing store was made with 0.003, which this comparison would reject. If the key moved
  // with every store, a case could drift away step by step.
  EXPECT_FLOAT_EQ(dirs[0], 0.0f);  // the direction stored first
}

TEST_F(AccessTest, ListOfDirectionsAndFroudeNumbersInOrderOfAppearance) {
  makeTrc("HEAVE");
  for (float d : {0.0f, 15.0f, 15.001f, 30.0f})
    for (float f : {0.0f, 0.1f}) ASSERT_EQ(putCase("HEAVE", d, f, {0.5f}), 0);
  std::vector<float> dirs(10), fws(10);
  int nd = 0, nf = 0, st = -9;
  RSTRCW(padded("HEAVE", 8), nd, dirs, nf, fws, st);
  EXPECT_EQ(st, 0);
  // 15.001 matches 15 and replaces its cases, so four directions in the loop give three in the
  // list.
  EXPECT_EQ(std::vector<float>(dirs.begin(), dirs.begin() + nd), (std::vector<float>{0.0f, 15.0f, 30.0f}));
  EXPECT_EQ(std::vector<float>(fws.begin(), fws.begin() + nf), (std::vector<float>{0.0f, 0.1f}));
  // A list that does not fit: filled as far as it goes, status 1.
  std::vector<float> two(2);
  // The array has room for two of the three directions. nd reports the number filled in, not the
  // number stored.
  RSTRCW(padded("HEAVE", 8), nd, two, nf, fws, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(nd, 2);
  RSTRCW(padded("PITCH", 8), nd, dirs, nf, fws, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(nd, 0);
}

TEST_F(AccessTest, NameLongerThanItsWidthIsNeverCutOntoAnotherRow) {
  makeTrc("SECL1001");
  ASSERT_EQ(putCase("SECL1001", 0.0f, 0.0f, {0.1f}), 0);
  std::string type = padded("SECTIONAL-FORCE", 16);
  std::vector<std::string> text(3, std::string(72, ' '));
  int cpx = 1, st = -9;
  float dep = 0;
  // The name has nine characters and its first eight are those of the row made above. Cut to the
  // width of the field, it would overwrite that row.
  RSTRCC("PUT", "SECL10012", FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
  EXPECT_EQ(st, 2);
  EXPECT_EQ(joined(lastMessage()), "Transfer function name SECL10012 is longer than 8 characters. Nothing stored");
  std::vector<float> f(4), r(4), i(4);
  int n = -1;
  RSTRCD("SECL10012", 0.0f, 0.0f, n, f, r, i, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(n, 0);
  // type still holds SECTIONAL-FORCE from the refused store, so RIGID-MOTION can only come from
  // the database.
  RSTRCC("GET", padded("SECL1001", 8), FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
  EXPECT_EQ(trimmedView(type), "RIGID-MOTION");  // the first row is untouched
}

TEST_F(AccessTest, StoreOnMissingRowStoresNothing) {
  std::vector<float> f{0.1f};
  int n = 1, st = -9;
  // n goes in as the number of frequencies and comes back as the number stored, here 0. Cases are
  // added to an existing control row only; the store does not create one.
  RSTRCP(padded("NONE", 8), 0.0f, 0.0f, n, f, f, f, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(lastMessage().back(), "No transfer function data stored");
}

TEST_F(AccessTest, ValueAtOneFrequency) {
  makeTrc("HEAVE");
  ASSERT_EQ(putCase("HEAVE", 90.0f, 0.0f, {0.1f, 0.2f, 0.3f}), 0);
  float re = 7, im = 7;
  int st = -9;
  // 0.2005 is close enough to the stored 0.2, whose values are returned as they are.
  RSTRCF(padded("HEAVE", 8), 90.0f, 0.0f, 0.2005f, re, im, st);
  EXPECT_EQ(st, 0);
  EXPECT_FLOAT_EQ(re, 0.2f);
  EXPECT_FLOAT_EQ(im, -0.2f);
  re = im = 7;
  // 0.25 lies midway between two stored frequencies. There is no interpolation: the status is -2
  // and re and im keep what the caller had in them.
  RSTRCF(padded("HEAVE", 8), 90.0f, 0.0f, 0.25f, re, im, st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(re, 7);
}

TEST_F(AccessTest, ReadsAtMost1001Frequencies) {
  makeTrc("HEAVE");
  std::vector<float> f(1200);
  for (std::size_t k = 0; k < f.size(); ++k) f[k] = 0.01f * static_cast<float>(k);
  // The store accepts all 1200 frequencies; it is the read that stops at 1001.
  ASSERT_EQ(putCase("HEAVE", 0.0f, 0.0f, f), 0);
  int st = -9;
  EXPECT_EQ(getCase("HEAVE", 0.0f, 0.0f, st).size(), 1001u);
}

TEST_F(AccessTest, RefusesCase361AndNonFiniteKeys) {
  makeTrc("HEAVE");
  // One case per whole degree from 0 up to 359, far enough apart that none replaces another. The
  // direction 0.5 is then case 361.
  for (int k = 0; k < kRsMaxCases; ++k) ASSERT_EQ(putCase("HEAVE", static_cast<float>(k), 0.0f, {0.1f}), 0);
  EXPECT_EQ(putCase("HEAVE", 0.5f, 0.0f, {0.1f}), 2);
  EXPECT_NE(lastMessage().at(0).find("holds 360 cases"), std::string::npos);
  // An existing case can still be replaced.
  EXPECT_EQ(putCase("HEAVE", 10.0f, 0.0f, {0.2f}), 0);
  makeTrc("PITCH");
  // Neither key may reach the table. NaN compares unequal to every number, itself included, so a
  // case stored under it could not be found again.
  EXPECT_EQ(putCase("PITCH", 0.0f, std::numeric_limits<float>::infinity(), {0.1f}), 2);
  EXPECT_EQ(putCase("PITCH", 0.0f, std::nanf(""), {0.1f}), 2);
  std::vector<float> d(4), fw(4);
  int nd = 0, nf = 0, st = 0;
  RSTRCW(padded("PITCH", 8), nd, d, nf, fw, st);
  EXPECT_EQ(nd, 0);
}

TEST_F(AccessTest, RefusesAnEleventhFroudeNumber) {
  makeTrc("ROLL");
  for (int k = 0; k < kRsMaxFroude; ++k)
    ASSERT_EQ(putCase("ROLL", 0.0f, 0.1f * static_cast<float>(k), {0.1f}), 0);
  // 0 to 0.9 in steps of 0.1 are ten numbers, so 1.0 would be the eleventh. There is still room
  // for cases: the limit on Froude numbers is separate from the one on cases.
  EXPECT_EQ(putCase("ROLL", 0.0f, 1.0f, {0.1f}), 2);
  EXPECT_EQ(lastMessage().at(0), "Transfer function ROLL     holds 10 Froude numbers already.");
  // A stored Froude number (within the tolerance) takes further directions.
  EXPECT_EQ(putCase("ROLL", 30.0f, 0.9002f, {0.1f}), 0);
  std::vector<float> d(360), fw(10);
  int nd = 0, nf = 0, st = 0;
  RSTRCW(padded("ROLL", 8), nd, d, nf, fw, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(nf, 10);
  EXPECT_EQ(nd, 2);
}

// The Froude numbers counted against the limit are merged within the
// tolerance in force at each store, not the one of earlier stores.
TEST_F(AccessTest, FroudeNumbersCountUnderTheToleranceOfEachStore) {
  makeTrc("ROLL");
  for (int k = 0; k < kRsMaxFroude; ++k)
    ASSERT_EQ(putCase("ROLL", 0.0f, 0.1f * static_cast<float>(k), {0.1f}), 0);
  int st = 0;
  // Within 0.15 the ten merge into 0, 0.2, 0.4, 0.6 and 0.8: room for 1.0.
  DACHRC("TOLER FROUDE", 0.15f);
  // 1.0 is 0.2 away from 0.8, beyond the tolerance of 0.15, so it counts as the sixth number.
  EXPECT_EQ(putCase("ROLL", 90.0f, 1.0f, {0.1f}), 0);
  // Back at 0.0005 the eleven are distinct: a twelfth is refused.
  DACHRC("TOLER FROUDE", 0.0005f);
  EXPECT_EQ(putCase("ROLL", 90.0f, 1.5f, {0.1f}), 2);
  EXPECT_EQ(lastMessage().at(0), "Transfer function ROLL     holds 10 Froude numbers already.");
  std::vector<float> d(360), fw(12);
  int nd = 0, nf = 0;
  // The row now holds more numbers than the limit, and the list returns all eleven; the refused
  // 1.5 is not among them.
  RSTRCW(padded("ROLL", 8), nd, d, nf, fw, st);
  EXPECT_EQ(nf, 11);
}

TEST_F(AccessTest, CaseIndexFollowsRowsChangedBehindIt) {
  makeTrc("HEAVE");
  ASSERT_EQ(putCase("HEAVE", 0.0f, 0.0f, {0.1f}), 0);
  int st = -9;
  // Reads the case once before the row goes, so that whatever the access remembers about the row
  // is in place when the row is changed.
  getCase("HEAVE", 0.0f, 0.0f, st);
  ASSERT_EQ(st, 0);
  // The row deleted and made again under the same name.
  int idtab = 0, idnam = 0, kind = 0;
  // Deletes the row with the database routines directly, so the results access is not told of it.
  DEDIGT("TRC.NAM", idtab, idnam, kind, st);
  int ix = 0, row = JNOADR;
  DSKCH1(idtab, idnam, padded("HEAVE", 8), ix, row);
  DEDYRD(idtab, row);
  makeTrc("HEAVE");
  // The new row has the old name but no cases. Finding one here would mean that the index still
  // pointed at the data of the deleted row.
  getCase("HEAVE", 0.0f, 0.0f, st);
  EXPECT_EQ(st, -1);
  ASSERT_EQ(putCase("HEAVE", 5.0f, 0.0f, {0.3f}), 0);
  EXPECT_EQ(getCase("HEAVE", 5.0f, 0.0f, st), (std::vector<float>{0.3f}));
}

// A later session builds the index from the stored arrays: that reads
// them without complaint.
TEST_F(AccessTest, TheIndexOfALaterSessionIsReadWithoutMessages) {
  makeTrc("HEAVE");
  for (float d : {0.0f, 90.0f, 180.0f})
    for (float fws : {0.0f, 0.2f}) ASSERT_EQ(putCase("HEAVE", d, fws, {0.1f, 0.2f}), 0);
  // Dropping the indexes while the database stays open puts the access in the state of a new
  // session: the next call has to build them from what is stored.
  rsacc::forgetCaseIndexes();
  // Empties the log so that the checks below see only messages from the reads.
  messageLog() = MessageLog{};
  std::vector<float> dirs(10), fws(10);
  int ndir = 0, nfws = 0, st = -9;
  RSTRCW(padded("HEAVE", 8), ndir, dirs, nfws, fws, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(ndir, 3);
  EXPECT_EQ(nfws, 2);
  EXPECT_TRUE(messageLog().shown.empty()) << joined(lastMessage());
  // Dropped a second time because the list has just rebuilt the index. Now reading a case has to
  // do it.
  rsacc::forgetCaseIndexes();
  EXPECT_EQ(getCase("HEAVE", 180.0f, 0.2f, st), (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(messageLog().shown.empty()) << joined(lastMessage());
}

// ---- second order ----

class QtfTest : public AccessTest {
 protected:
  // Creates the control row that RS2TCP needs; without it a store gives -1.
  static void makeQtf(std::string_view name) {
    std::string type = padded("MOTION-DIF", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1;
    float dep = 50;
    int st = -9;
    RS2TCC("PUT", padded(name, 8), FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
    ASSERT_EQ(st, 0);
  }
  // A k x k grid of the frequencies, FR1 fastest.
  static int putGrid(std::string_view name, float d1, float d2, float fws, std::vector<float> set) {
    // The real part f1 + 10 * f2 differs from pair to pair in the small grids: (0.2, 0.1) gives
    // 1.2 and (0.1, 0.2) gives 2.1, so a mix-up of FR1 and FR2 would show.
    std::vector<float> a, b, r, i;
    for (float f2 : set)
      for (float f1 : set) {
        a.push_back(f1);
        b.push_back(f2);
        r.push_back(f1 + 10 * f2);
        i.push_back(-f1);
      }
    int st = -9;
    RS2TCP(padded(name, 8), d1, d2, fws, static_cast<int>(a.size()), a, b, r, i, st);
    return st;
  }
};

TEST_F(QtfTest, PairsStoredOrderedByFr2ThenFr1) {
  makeQtf("QDRIFT");
  std::vector<float> a{0.2f, 0.1f, 0.2f, 0.1f}, b{0.1f, 0.1f, 0.2f, 0.2f}, r{1, 2, 3, 4}, i{5, 6, 7, 8};
  int st = -9;
  // Sorts the caller's four arrays in place before storing. The pair (0.1, 0.1) comes in second
  // with the value 2 and moves to the front, so r goes from 1, 2, 3, 4 to 2, 1, 4, 3.
  RS2TCP(padded("QDRIFT", 8), 0, 0, 0, 4, a, b, r, i, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(a, (std::vector<float>{0.1f, 0.2f, 0.1f, 0.2f}));
  EXPECT_EQ(b, (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f}));
  EXPECT_EQ(r, (std::vector<float>{2, 1, 4, 3}));
  std::vector<float> g1(kRsMaxPairs), g2(kRsMaxPairs), gr(kRsMaxPairs), gi(kRsMaxPairs);
  int n = 0;
  // The direction 0.004 finds the case stored at 0, so the tolerance holds for second-order cases
  // too.
  RS2TCD(padded("QDRIFT", 8), 0.004f, 0, 0, n, g1, g2, gr, gi, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(std::vector<float>(gr.begin(), gr.begin() + 4), r);
  EXPECT_EQ(std::vector<float>(gi.begin(), gi.begin() + 4), (std::vector<float>{6, 5, 8, 7}));
  // FR2 values within TOLERANCE FR form one run: FR1 sorted across it.
  std::vector<float> c{0.3f, 0.2f}, e{0.1000f, 0.1005f}, z{1, 2}, y{0, 0};
  RS2TCP(padded("QDRIFT", 8), 90, 0, 0, 2, c, e, z, y, st);
  EXPECT_EQ(c, (std::vector<float>{0.2f, 0.3f}));
  // FR2 does not move with FR1 inside a run. The pairs (0.3, 0.1000) and (0.2, 0.1005) end as
  // (0.2, 0.1000) and (0.3, 0.1005).
  EXPECT_EQ(e, (std::vector<float>{0.1000f, 0.1005f}));
}

TEST_F(QtfTest, FastOrderingMatchesTheExchangeSortsTiesIncluded) {
  // Reference: the two exchange passes written out.
  const auto reference = [](float tol, std::vector<float>& a, std::vector<float>& b,
                            std::vector<float>& r, std::vector<float>& i) {
    const int n = static_cast<int>(a.size());
    // First pass, by FR2. An exchange sort is not stable: a swap can carry an element past others
    // with the same FR2. The order it leaves among ties is therefore part of what the fast version
    // has to reproduce.
    for (int j = 1; j < n; ++j)
      for (int k = 0; k < j; ++k)
        if (b[k] > b[j]) {
          std::swap(a[k], a[j]), std::swap(b[k], b[j]), std::swap(r[k], r[j]), std::swap(i[k], i[j]);
        }
    int s = 0;
    for (int m = 1; m < n; ++m) {
      // A run is measured from its first FR2, not from the previous one. With a tolerance of
      // 0.001, the values 0, 0.0008 and 0.0016 give a run of two and then a new one.
      if (b[m] > b[s] + tol) {
        s = m;
        continue;
      }
      for (int k = s; k < m; ++k)
        if (a[k] > a[m]) std::swap(a[k], a[m]), std::swap(r[k], r[m]), std::swap(i[k], i[m]);
    }
  };
  // The fixed seed gives the same trials on every run, so a trial number in a failure can be
  // reproduced.
  std::mt19937 gen(7);
  for (int trial = 0; trial < 200; ++trial) {
    const int n = 1 + static_cast<int>(gen() % 40);
    const int levels = 1 + static_cast<int>(gen() % 6);  // few levels: many ties
    std::vector<float> a(n), b(n), r(n), i(n);
    for (int k = 0; k < n; ++k) {
      a[k] = 0.1f * static_cast<float>(gen() % levels);
      // About a quarter of the FR2 values get 0.0004 more. That is below the tolerance of 0.001,
      // so unequal values fall into one run and the second pass has work to do.
      b[k] = 0.1f * static_cast<float>(gen() % levels) + ((gen() % 4 == 0) ? 0.0004f : 0.0f);
      // r and i carry the original position of the pair. Two pairs with equal frequencies can be
      // told apart only by these.
      r[k] = static_cast<float>(k);
      i[k] = static_cast<float>(-k);
    }
    // Copies taken before the reference sorts a, b, r and i in place, so both orderings start from
    // the same input.
    auto a2 = a, b2 = b, r2 = r, i2 = i;
    reference(0.001f, a, b, r, i);
    rs2tcOrderPairs(0.001f, n, a2, b2, r2, i2);
    // Exact comparison is right here because both versions only move values and compute no new
    // ones.
    ASSERT_EQ(a2, a) << trial;
    ASSERT_EQ(b2, b) << trial;
    ASSERT_EQ(r2, r) << trial;
    ASSERT_EQ(i2, i) << trial;
  }
}

TEST_F(QtfTest, SetOfDirectionsMustBeASquare) {
  makeQtf("QDRIFT");
  for (float d1 : {90.0f, 0.0f})
    for (float d2 : {0.0f, 90.0f})
      if (!(d1 == 90.0f && d2 == 90.0f)) {
        ASSERT_EQ(putGrid("QDRIFT", d1, d2, 0, {0.1f, 0.2f}), 0);
      }
  std::vector<float> dirs(10);
  int n = 0, st = -9;
  // The stored pairs are (90, 0), (0, 0) and (0, 90). With (90, 90) missing they are no square set
  // and the status is -2.
  RS2TCS(padded("QDRIFT", 8), 0, 10, n, dirs, st);
  EXPECT_EQ(st, -2);
  ASSERT_EQ(putGrid("QDRIFT", 90, 90, 0, {0.1f, 0.2f}), 0);
  RS2TCS(padded("QDRIFT", 8), 0, 10, n, dirs, st);
  EXPECT_EQ(st, 0);
  // RS2TCS returns the directions in ascending order, although 90 was stored first.
  EXPECT_EQ(std::vector<float>(dirs.begin(), dirs.begin() + n), (std::vector<float>{0.0f, 90.0f}));
  RS2TCS(padded("QDRIFT", 8), 0, 1, n, dirs, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(n, 1);
  std::vector<float> w(10);
  RS2TCW(padded("QDRIFT", 8), n, w, st);
  EXPECT_EQ(st, 0);
  // RS2TCW keeps the order of appearance instead, so 90 comes first, and it does not ask for a
  // square set.
  EXPECT_EQ(std::vector<float>(w.begin(), w.begin() + n), (std::vector<float>{90.0f, 0.0f}));
  // Room for one direction: the first kept, the second refused.
  std::vector<float> one(1);
  RS2TCW(padded("QDRIFT", 8), n, one, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(one[0], 90.0f);
}

TEST_F(QtfTest, SetOfFrequenciesOfAGrid) {
  makeQtf("QDRIFT");
  // The frequencies go in out of order and come back ascending.
  ASSERT_EQ(putGrid("QDRIFT", 0, 0, 0, {0.3f, 0.1f, 0.2f}), 0);
  std::vector<float> f(10);
  int n = 0, st = -9;
  RS2TCF(padded("QDRIFT", 8), 0, 0, 0, 10, n, f, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(std::vector<float>(f.begin(), f.begin() + n), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  // A deviating FR1 in the last row; 8 pairs; a single pair.
  std::vector<float> a{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.35f};
  std::vector<float> b{0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.2f, 0.3f, 0.3f, 0.3f};
  std::vector<float> r(9), i(9);
  // Nine pairs would make a 3 x 3 grid, but the last row has 0.35 where the others have 0.3, so
  // its FR1 values do not repeat.
  RS2TCP(padded("QDRIFT", 8), 10, 0, 0, 9, a, b, r, i, st);
  RS2TCF(padded("QDRIFT", 8), 10, 0, 0, 10, n, f, st);
  EXPECT_EQ(st, -2);
  // The first eight pairs of the same arrays: 8 is not the square of a whole number, so no grid
  // fits.
  RS2TCP(padded("QDRIFT", 8), 20, 0, 0, 8, a, b, r, i, st);
  RS2TCF(padded("QDRIFT", 8), 20, 0, 0, 10, n, f, st);
  EXPECT_EQ(st, -2);
  // One pair would formally be a 1 x 1 grid, but it is refused with -2 like the others, and n
  // comes back as 0.
  RS2TCP(padded("QDRIFT", 8), 30, 0, 0, 1, a, b, r, i, st);
  RS2TCF(padded("QDRIFT", 8), 30, 0, 0, 10, n, f, st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(n, 0);
  // No case was stored for direction 40. That is reported as -1, apart from the -2 for data that
  // form no grid.
  RS2TCF(padded("QDRIFT", 8), 40, 0, 0, 10, n, f, st);
  EXPECT_EQ(st, -1);
  EXPECT_NE(joined(lastMessage()).find("has no data. Cannot return the set of frequencies"),
            std::string::npos);
}

// Reading the stored arrays of a control row (its directions, Froude
// numbers, record addresses, a record's frequencies) asks for no more than
// is stored: no database error is shown on the way.
TEST_F(QtfTest, ReadingTheSetsShowsNoDatabaseError) {
  makeQtf("QDRIFT");
  for (float d1 : {0.0f, 90.0f})
    for (float d2 : {0.0f, 90.0f}) ASSERT_EQ(putGrid("QDRIFT", d1, d2, 0, {0.1f, 0.2f}), 0);
  makeTrc("HEAVE");
  ASSERT_EQ(putCase("HEAVE", 30, 0, {0.1f, 0.2f}), 0);
  messageLog() = MessageLog{};
  // Room for ten against two directions, two frequencies and four pairs. The reads have to go by
  // the stored count; asking for as much as there is room for would show up in the message log.
  std::vector<float> v(10), a(10), b(10), r(10), i(10);
  int n = 0, st = -9;
  RS2TCS(padded("QDRIFT", 8), 0, 10, n, v, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 2);
  RS2TCW(padded("QDRIFT", 8), n, v, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 2);
  RS2TCF(padded("QDRIFT", 8), 90, 90, 0, 10, n, v, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 2);
  RS2TCD(padded("QDRIFT", 8), 90, 0, 0, n, a, b, r, i, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(getCase("HEAVE", 30, 0, st), (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(messageLog().shown.empty()) << joined(lastMessage());
}

TEST_F(QtfTest, CaseReadsAtMost3600Pairs) {
  makeQtf("QDRIFT");
  // 61 frequencies give 61 * 61 = 3721 pairs, more than the 3600 a read returns. The arrays below
  // have room for 4000, so the cut does not come from their length.
  std::vector<float> set(61);
  for (std::size_t k = 0; k < set.size(); ++k) set[k] = 0.1f + 0.01f * static_cast<float>(k);
  ASSERT_EQ(putGrid("QDRIFT", 0, 0, 0, set), 0);
  std::vector<float> a(4000), b(4000), r(4000), i(4000);
  int n = 0, st = -9;
  RS2TCD(padded("QDRIFT", 8), 0, 0, 0, n, a, b, r, i, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 3600);
}

TEST_F(QtfTest, MissingNameMessages) {
  std::vector<float> x(4);
  int st = -9;
  RS2TCP(padded("NONE", 8), 0, 0, 0, 1, x, x, x, x, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(joined(lastMessage()),
            "Second order transfer function named NONE does not exist. No transfer function data stored");
}

// ---- matrices, points, directions, speed reduction ----

class MatrixTest : public AccessTest {
 protected:
  // Creates the control row of a matrix kind for a body. np goes in as 0 and comes back as 8, the
  // length of par.
  static void makeKind(std::string_view body, std::string_view kind) {
    std::vector<std::string> text(2, std::string(72, ' '));
    std::vector<float> par(8, 0.0f);
    int np = 0, st = -9;
    RSMACC("PUT", body, padded(kind, 8), TextArray(std::span<std::string>(text)), np, par, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(np, 8);
  }
  static int put(std::string_view body, std::string_view kind, float f, int rows, int cols, float v) {
    std::vector<float> m(static_cast<std::size_t>(rows * cols));
    // The elements count up from v, so the first one tells which store is read back and the last
    // one whether the whole matrix came: a 6 x 6 matrix from 200 ends at 235.
    for (std::size_t k = 0; k < m.size(); ++k) m[k] = v + static_cast<float>(k);
    int st = -9;
    RSMACP(body, padded(kind, 8), f, rows, cols, m, st);
    return st;
  }
};

TEST_F(MatrixTest, MatrixPerFrequencyWithinTolerance) {
  makeKind("SHIP", "ADDMASS");
  ASSERT_EQ(put("SHIP", "ADDMASS", 0.5f, 6, 6, 100), 0);
  // 0.5009 is within 0.001 of 0.5 and replaces that matrix, but the stored frequency stays 0.5.
  // Had it become 0.5009, the next store at 0.5011 would match it and no second frequency would
  // appear.
  ASSERT_EQ(put("SHIP", "ADDMASS", 0.5009f, 6, 6, 200), 0);  // overwrites
  ASSERT_EQ(put("SHIP", "ADDMASS", 0.5011f, 6, 6, 300), 0);  // a new frequency
  std::vector<float> f(10);
  // n goes in as the room in f and comes back as the number of frequencies found.
  int n = 10, st = -9;
  RSMACF("SHIP", padded("ADDMASS", 8), n, f, st);
  EXPECT_EQ(n, 2);
  std::vector<float> m(36, -1);
  int rows = 6, cols = 6;
  RSMACD("SHIP", padded("ADDMASS", 8), 0.5f, rows, cols, m, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(m[0], 200);
  EXPECT_EQ(m[35], 235);
  std::vector<float> big(144, -1);
  rows = cols = 12;
  // The matrix stored is 6 x 6. A request for another size is refused with -3 and leaves the
  // caller's array as it was, instead of filling part of it.
  RSMACD("SHIP", padded("ADDMASS", 8), 0.5f, rows, cols, big, st);
  EXPECT_EQ(st, -3);
  EXPECT_EQ(big[0], -1);
  ASSERT_EQ(lastMessage().size(), 3u);
  EXPECT_NE(lastMessage()[1].find("MATRIX( 6, 6) stored"), std::string::npos);
  rows = cols = 6;
  RSMACD("SHIP", padded("ADDMASS", 8), 0.9f, rows, cols, m, st);
  EXPECT_EQ(st, -2);
}

TEST_F(MatrixTest, MissingKindMessagesAndRefusals) {
  std::vector<std::string> text(2, std::string(72, ' '));
  std::vector<float> par(8);
  int np = 0, st = -9;
  RSMACC("GET", "SHIP", padded("VISCOUS", 8), TextArray(std::span<std::string>(text)), np, par, st);
  EXPECT_EQ(st, -1);
  ASSERT_EQ(lastMessage().size(), 1u);
  EXPECT_EQ(lastMessage()[0], "Viscous damping matrix does not exist");
  EXPECT_EQ(put("SHIP", "VISCOUS", 0.5f, 6, 6, 0), -1);
  makeKind("SHIP", "VISCOUS");
  // 101 * 100 = 10100 values. The kind exists by now, so the refusal is due to the size and not to
  // a missing row.
  EXPECT_EQ(put("SHIP", "VISCOUS", 0.5f, 101, 100, 0), 2);  // more than 10000 values
}

TEST_F(MatrixTest, KindHolds1001FrequenciesAtMostBesideTheLimits) {
  makeKind("SHIP", "BODYMASS");
  // The zero- and infinite-frequency limits (0 and -1) do not count.
  ASSERT_EQ(put("SHIP", "BODYMASS", 0.0f, 1, 1, 0), 0);
  ASSERT_EQ(put("SHIP", "BODYMASS", -1.0f, 1, 1, 0), 0);
  // 0.01 to 10.01 in steps of 0.01, ten times the tolerance, so none of the 1001 stores replaces
  // another.
  for (int k = 1; k <= 1001; ++k)
    ASSERT_EQ(put("SHIP", "BODYMASS", 0.01f * static_cast<float>(k), 1, 1, 0), 0) << k;
  EXPECT_EQ(put("SHIP", "BODYMASS", 20.0f, 1, 1, 0), 2);
  EXPECT_NE(lastMessage().at(0).find("holds 1001 frequencies"), std::string::npos);
  // A negative frequency falls under the limits, not under the 1001. With 0 and -1 stored there is
  // no place left for -2, and the message differs from the one above.
  EXPECT_EQ(put("SHIP", "BODYMASS", -2.0f, 1, 1, 0), 2);
  EXPECT_NE(lastMessage().at(0).find("zero- and infinite-frequency limits already"), std::string::npos);
  // 0.5 was stored with k = 50. Replacing it adds nothing to the count, so the full kind accepts
  // it.
  EXPECT_EQ(put("SHIP", "BODYMASS", 0.5f, 1, 1, 9), 0);  // an existing one is still replaced
  std::vector<float> m(1);
  int rows = 1, cols = 1, st = -9;
  RSMACD("SHIP", padded("BODYMASS", 8), 0.5f, rows, cols, m, st);
  EXPECT_EQ(m[0], 9);
}

TEST_F(MatrixTest, PairMatrixLivesInTheCommonDataSet) {
  makeKind(" 1. 2", "ADDMASS");
  ASSERT_EQ(put(" 1. 2", "ADDMASS", 0.5f, 6, 6, 1), 0);
  int dir = 0;
  // The store worked in the common data set but left the selection as it found it, at 2.
  RSGDIR(dir);
  EXPECT_EQ(dir, 2);
  int idtab = 0, idnam = 0, kind = 0, st = 0;
  RSSDIR(1, st);
  DEDIGT("MAC.NAM", idtab, idnam, kind, st);
  int ix = 0, row = JNOADR;
  // Looks in data set 1 for the row of the pair. Its key joins ADD, from the kind, with the body
  // text " 1. 2".
  DSKCH1(idtab, idnam, "ADD 1. 2", ix, row);
  EXPECT_NE(row, JNOADR);
  std::vector<float> m(36);
  int rows = 6, cols = 6;
  RSMACD(" 1. 2", padded("ADDMASS", 8), 0.5f, rows, cols, m, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(m[5], 6);
  RSGDIR(dir);
  EXPECT_EQ(dir, 1);  // as it was before the call
}

TEST_F(MatrixTest, PointsByName) {
  // Both tables have the same fields and are filled here through the database routines, text and
  // coordinates separately. The routines tested below only read them.
  for (std::string_view table : {"SPP", "RMP"}) {
    addRow(table, padded("BOW", 8));
    int idtab = 0, f = 0, kind = 0, st = 0;
    DEDIGT(std::string(table) + ".NAM", idtab, f, kind, st);
    int ix = 0, row = JNOADR;
    DSKCH1(idtab, f, padded("BOW", 8), ix, row);
    ASSERT_NE(row, JNOADR);
    std::string t = padded("Point at the bow", 72);
    int nc = 72;
    DEDIGT(std::string(table) + ".TXT", idtab, f, kind, st);
    DSXC1(JPUT, idtab, row, f, FText(t), nc);
    std::array<float, 3> c{90.0f, 0.0f, 12.5f};
    int n = 3;
    DEDIGT(std::string(table) + ".PAR", idtab, f, kind, st);
    DSXRA1(JPUT, idtab, row, f, c, 3, n);
  }
  for (auto* routine : {RSSPPC, RSRMPC}) {
    // Shorter than the 72 characters stored. The text is cut to the caller's length, so the 16
    // characters of the name are followed by four of its blanks.
    std::string text(20, '?');
    std::array<float, 3> xyz{};
    int st = -9;
    routine(padded("BOW", 8), FText(text), xyz, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(text, "Point at the bow    ");
    EXPECT_EQ(xyz, (std::array<float, 3>{90.0f, 0.0f, 12.5f}));
    routine(padded("STERN", 8), FText(text), xyz, st);
    EXPECT_EQ(st, -1);
    EXPECT_EQ(lastMessage().at(0), "Specific point: STERN    does not exist");
  }
}

TEST_F(MatrixTest, WaveDirectionsByKey) {
  std::string text = padded("Head seas", 72), sta = padded("NORTHSEA", 8);
  float p = 0.25f;
  int st = -9;
  RSFWDC("PUT", 15.0f, FText(text), p, FText(sta), st);
  ASSERT_EQ(st, 0);
  std::string t2(72, ' '), s2(8, ' ');
  float p2 = 0;
  // 15.004 finds the entry stored at 15, while 15.005 below is already outside the tolerance.
  RSFWDC("GET", 15.004f, FText(t2), p2, FText(s2), st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(p2, 0.25f);
  EXPECT_EQ(trimmedView(s2), "NORTHSEA");
  RSFWDC("GET", 15.005f, FText(t2), p2, FText(s2), st);
  EXPECT_EQ(st, -1);
  int dir = 0;
  // Storing and reading wave directions leaves the selected data set at 2.
  RSGDIR(dir);
  EXPECT_EQ(dir, 2);
}

TEST_F(MatrixTest, SpeedReductionCurvesAndAssignments) {
  std::vector<std::string> text(3, std::string(72, ' '));
  std::vector<float> hs{1, 2, 3}, fr{0.2f, 0.15f, 0.1f};
  int n = 3, st = -9;
  RSSPDC("PUT", padded("A", 8), TextArray(std::span<std::string>(text)), n, hs, fr, st);
  RSSPDC("PUT", padded("B", 8), TextArray(std::span<std::string>(text)), n, hs, fr, st);
  std::vector<float> h2(10), f2(10);
  RSSPDC("GET", padded("A", 8), TextArray(std::span<std::string>(text)), n, h2, f2, st);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(f2[2], 0.1f);
  RSSDIR(1, st);
  std::vector<float> d{30};
  n = 1;
  // A PUT adds to the directions a curve holds and does not replace them: after 30 and then 60, A
  // has both.
  RSSPCC("PUT", padded("A", 8), n, d, st);
  d[0] = 60;
  RSSPCC("PUT", padded("A", 8), n, d, st);
  // B taking 30 takes only that direction from A, which keeps 60.
  d[0] = 30;
  RSSPCC("PUT", padded("B", 8), n, d, st);
  std::vector<float> got(10);
  // Set again before each GET, because n is the room on the way in and the number of directions on
  // the way out.
  n = 10;
  RSSPCC("GET", padded("A", 8), n, got, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(std::vector<float>(got.begin(), got.begin() + n), (std::vector<float>{60}));
  n = 10;
  RSSPCC("GET", padded("B", 8), n, got, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(got[0], 30);
  // 30 as the second direction of C: B taking 30 again takes it from C,
  // wherever C holds it, and a direction B holds is not added twice.
  RSSPDC("PUT", padded("C", 8), TextArray(std::span<std::string>(text)), n = 3, hs, fr, st);
  RSSDIR(1, st);
  d[0] = 45;
  n = 1;
  RSSPCC("PUT", padded("C", 8), n, d, st);
  std::vector<float> two{45, 30};
  n = 2;
  // C already holds 45, which is not added a second time. 30 moves over from B, which is left
  // without a direction until it takes 30 back below.
  RSSPCC("PUT", padded("C", 8), n, two, st);
  d[0] = 30;
  n = 1;
  RSSPCC("PUT", padded("B", 8), n, d, st);
  n = 10;
  RSSPCC("GET", padded("C", 8), n, got, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(std::vector<float>(got.begin(), got.begin() + n), (std::vector<float>{45}));
  // A curve left with no direction has no assignment.
  d[0] = 60;
  n = 1;
  // 60 was the last direction of A. B now holds 30 and 60, and the GET for A gives -1 instead of
  // an empty list.
  RSSPCC("PUT", padded("B", 8), n, d, st);
  n = 10;
  RSSPCC("GET", padded("A", 8), n, got, st);
  EXPECT_EQ(st, -1);
  n = 10;
  RSSPCC("GET", padded("B", 8), n, got, st);
  EXPECT_EQ(std::vector<float>(got.begin(), got.begin() + n), (std::vector<float>{30, 60}));
  // Reads with room beyond the directions held, and the moves above, show
  // no database error.
  for (const auto& shown : messageLog().shown) ADD_FAILURE() << joined(shown);
}

}  // namespace
}  // namespace wr::test
