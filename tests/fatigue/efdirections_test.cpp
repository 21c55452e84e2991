// tests/fatigue/efdirections_test.cpp: earthquake functions assigned to
// global directions and individual-wave height distributions assigned to
// deterministic wave directions, in the tables EQD and DWD of the common
// data set, through the commands' action codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;
using Reals = std::vector<float>;

// Checks the EFCASS commands that store data per direction: damping and spectrum functions with a
// scale in table EQD, and height distributions with their occurrences in table DWD. Deterministic
// directions are written straight into DWD by a helper, while EQD rows come into being through the
// commands under test. Other helpers read the stored row back, so each test can compare the
// dialog, the lines shown and the database. The steps share one database within a test, and later
// expectations rely on the values stored earlier.
class EfDirectionsTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
  }
  static int assign(const std::vector<Field>& dialog, std::string_view code) {
    return runWith(EFCASS, dialog, code);
  }
  // A deterministic direction (degrees) with its wave heights.
  static void addDeterministic(float degrees, const Reals& heights) {
    int idtab = 0, dir = 0, ang = 0, hgt = 0, kind = 0, st = 0;
    DEDIGT("DWD.DIR", idtab, dir, kind, st);
    DEDIGT("DWD.ANG", idtab, ang, kind, st);
    DEDIGT("DWD.HGT", idtab, hgt, kind, st);
    ASSERT_EQ(st, 0);
    // JNOADR stands for no row yet; DEDYRN replaces it with the address of the new row, which the
    // writes below need.
    int iarec = JNOADR;
    DEDYRN(idtab, iarec, st);
    ASSERT_EQ(st, 0);
    // Directions are keyed by whole hundredths of a degree above 36000: 30 degrees gives 39000 and
    // 360 gives 72000. The distribution helper must form the key in the same way to find the row.
    int key = 36000 + static_cast<int>(std::lround(100.0f * degrees));
    DSXI1(JPUT, idtab, iarec, dir, key);
    float a = degrees * 3.1415927f / 180.0f;
    DSXR1(JPUT, idtab, iarec, ang, a);
    // Works on a copy because the parameter is const, while DEDYAR takes one buffer for both
    // reading and writing.
    Reals h = heights;
    int n = static_cast<int>(h.size());
    if (n > 0) DEDYAR(JPUT, idtab, iarec, hgt, 1, n, h);
  }
  struct Eqd {
    bool found = false;
    std::string dmp, spc;
    float scl = 0.0f;
  };
  static Eqd eqd(std::string_view direction) {
    Eqd e;
    int idtab = 0, nam = 0, dmp = 0, spc = 0, scl = 0, kind = 0, st = 0;
    DEDIGT("EQD.NAM", idtab, nam, kind, st);
    DEDIGT("EQD.DMP", idtab, dmp, kind, st);
    DEDIGT("EQD.SPC", idtab, spc, kind, st);
    DEDIGT("EQD.SCL", idtab, scl, kind, st);
    // A direction without a row returns the defaults with found false, so a test should check
    // found before it trusts the other members.
    const int iarec = efFindByKey(idtab, nam, direction);
    if (iarec == JNOADR) return e;
    e.found = true;
    std::string t(8, ' ');
    int nchar = 8;
    DSXC1(JGET, idtab, iarec, dmp, FText(t), nchar);
    e.dmp = std::string(trimmedView(t));
    DSXC1(JGET, idtab, iarec, spc, FText(t), nchar);
    e.spc = std::string(trimmedView(t));
    DSXR1(JGET, idtab, iarec, scl, e.scl);
    return e;
  }
  struct Distribution {
    std::string dis;
    Reals occ;
  };
  static Distribution distribution(float degrees) {
    Distribution d;
    int idtab = 0, dir = 0, dis = 0, occ = 0, kind = 0, st = 0;
    DEDIGT("DWD.DIR", idtab, dir, kind, st);
    DEDIGT("DWD.DIS", idtab, dis, kind, st);
    DEDIGT("DWD.OCC", idtab, occ, kind, st);
    int ix = 0, iarec = JNOADR;
    // Rounding to the nearest integer, not truncation, keeps a float slightly below a hundredth
    // from missing its row.
    DSKIN1(idtab, dir, 36000 + static_cast<int>(std::lround(100.0f * degrees)), ix, iarec);
    if (iarec == JNOADR) return d;
    std::string t(72, ' ');
    int nchar = 72;
    DSXC1(JGET, idtab, iarec, dis, FText(t), nchar);
    d.dis = std::string(trimmedView(t));
    // Room for 100 occurrences; the count returned in n then cuts the list to what is stored, so
    // an empty result means that nothing has been written.
    d.occ.assign(100, 0.0f);
    int n = 0;
    DEDYAR(JGET, idtab, iarec, occ, 0, n, d.occ);
    d.occ.resize(static_cast<std::size_t>(n));
    return d;
  }
};

TEST_F(EfDirectionsTest, ANewDatabaseHasNoDeterministicDirectionsAndNoEarthquakeRows) {
  for (const char* code : {"Ass+IWa+Dir+Fil", "Ass+IWa+Dir+Upd", "Ass+IWa+Occ+Fil", "Ass+IWa+Acc"}) {
    EXPECT_EQ(assign({{"WavDir", 0.0f}}, code), 1) << code;
    EXPECT_EQ(shownLines(), (Lines{"No deterministic wave directions exist"})) << code;
  }
  EXPECT_EQ(assign({{"GloDir", std::string("X")}}, "Ass+EqS+Nam+Upd"), 0);
  EXPECT_FLOAT_EQ(real("Scale"), 1.0f);
  EXPECT_TRUE(shownLines().empty());
  // Opening the dialog supplied the scale 1.0 without creating a row; only an accepted assignment
  // does that.
  EXPECT_FALSE(eqd("X").found);
}

TEST_F(EfDirectionsTest, EarthquakeFunctionsOfAGlobalDirection) {
  addNamedRow("FUN", "D1", "EQU-DMP-CON");
  addNamedRow("FUN", "S1", "EQU-SPC-ACC");
  EXPECT_EQ(run(EFCASS, "Ass+EqD+Nam+Fil"), 0);
  EXPECT_EQ(texts("DmpNam"), (Lines{"D1"}));
  EXPECT_EQ(run(EFCASS, "Ass+EqS+Nam+Fil"), 0);
  EXPECT_EQ(texts("SpcNam"), (Lines{"S1"}));
  EXPECT_EQ(assign({{"GloDir", std::string("X")}, {"DmpNam", std::string("D1")}}, "Ass+EqD+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"Earthquake DAMPING function D1 has been assigned at direction X"}));
  Eqd e = eqd("X");
  ASSERT_TRUE(e.found);
  EXPECT_EQ(e.dmp, "D1");
  // The first assignment creates the row and fills the half not given: the spectrum reads
  // "UNDEFINE" and the scale is 1.
  EXPECT_EQ(e.spc, "UNDEFINE");
  EXPECT_EQ(e.scl, 1.0f);
  EXPECT_EQ(assign({{"GloDir", std::string("X")}, {"SpcNam", std::string("S1")}, {"Scale", 2.5f}},
                   "Ass+EqS+Acc"),
            0);
  EXPECT_EQ(shownLines(), (Lines{"Earthquake spectrum function S1 has been assigned at direction X"}));
  e = eqd("X");
  // Assigning the spectrum updates the same row and must leave the damping name alone.
  EXPECT_EQ(e.dmp, "D1");
  EXPECT_EQ(e.spc, "S1");
  EXPECT_EQ(e.scl, 2.5f);
  EXPECT_EQ(assign({{"GloDir", std::string("X")}}, "Ass+EqS+Nam+Upd"), 0);
  EXPECT_FLOAT_EQ(real("Scale"), 2.5f);
  EXPECT_EQ(assign({{"GloDir", std::string("Y")}}, "Ass+EqS+Nam+Upd"), 0);
  // Y has no row, so the dialog returns to 1.0 and does not keep the 2.5 just shown for X.
  EXPECT_FLOAT_EQ(real("Scale"), 1.0f);
  // A spectrum first: the damping stays undefined.
  EXPECT_EQ(assign({{"GloDir", std::string("Z")}, {"SpcNam", std::string("S1")}, {"Scale", 0.5f}},
                   "Ass+EqS+Acc"),
            0);
  EXPECT_EQ(eqd("Z").dmp, "UNDEFINE");
}

TEST_F(EfDirectionsTest, HeightDistributionsOfADeterministicDirection) {
  addDeterministic(30.0f, {10, 5, 0});
  addDeterministic(360.0f, {4});
  EXPECT_EQ(run(EFCASS, "Ass+IWa+Dir+Fil"), 0);
  EXPECT_EQ(reals("WavDir"), (Reals{30.0f, 360.0f}));
  // Log-linear: N - N^(1 - H/H(1)).
  EXPECT_EQ(assign({{"WavDir", 30.0f}, {"Distr", std::string("Linear")}, {"Total", 1000.0f}}, "Ass+IWa+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"Wave direction      30.00 updated"}));
  Distribution d = distribution(30.0f);
  EXPECT_EQ(d.dis, "LINEAR");
  ASSERT_EQ(d.occ.size(), 3u);
  EXPECT_EQ(d.occ[0], 1000.0f);
  // With N = 1000 the height ratios 1, 0.5 and 0 give 1000 - 1 in the formula's strict form only
  // at the first height, where 1000 is stored; the second is 1000 - 31.6 = 968.4 and the third
  // 1000 - 1000 = 0.
  EXPECT_NEAR(d.occ[1], 1000.0 - std::sqrt(1000.0), 1e-3);
  EXPECT_NEAR(d.occ[2], 0.0, 1e-3);
  EXPECT_EQ(assign({{"WavDir", 30.0f}}, "Ass+IWa+Dir+Upd"), 0);
  EXPECT_EQ(text("Distr"), "LINEAR");
  EXPECT_FLOAT_EQ(real("Total"), 1000.0f);
  EXPECT_EQ(reals("OccVec").size(), 3u);
  EXPECT_EQ(assign({{"WavDir", 30.0f}, {"Distr", std::string("Linear")}, {"Total", 0.5f}}, "Ass+IWa+Acc"), 0);
  // A total below one wave is stored as zeros. The formula itself would go negative at the second
  // height: 0.5 - 0.707.
  EXPECT_EQ(distribution(30.0f).occ, (Reals{0, 0, 0}));
  takeShown();
  EXPECT_EQ(assign({{"WavDir", 30.0f}}, "Ass+IWa+Dir+Upd"), 0);
  // With all occurrences zero there is no total to show, so the field is left undefined.
  EXPECT_TRUE(undefined("Total"));

  // Piecewise: equal neighbours pass, an increase is refused.
  EXPECT_EQ(assign({{"WavDir", 30.0f}, {"Distr", std::string("Piecewise")}, {"OccVec", Reals{100, 100, 80}}},
                   "Ass+IWa+Acc"),
            0);
  EXPECT_EQ(distribution(30.0f).occ, (Reals{100, 100, 80}));
  takeShown();
  // The second value, 120 at height 5, exceeds the 100 at height 10. The heights descend, so the
  // numbers of waves not above them may not rise.
  EXPECT_EQ(assign({{"WavDir", 30.0f}, {"Distr", std::string("Piecewise")}, {"OccVec", Reals{100, 120, 80}}},
                   "Ass+IWa+Acc"),
            1);
  EXPECT_EQ(shownLines(), (Lines{"N (H <=    5.00     ) =    120.     is greater than",
                                 "N (H <=    10.0     ) =    100.",
                                 "Wave direction    30.00 is NOT updated since occurrences not descending.",
                                 "Cumulative distribution must be specified."}));
  EXPECT_EQ(assign({{"WavDir", 30.0f}, {"Distr", std::string("Piecewise")}, {"OccVec", Reals{100, 80}}},
                   "Ass+IWa+Acc"),
            1);
  EXPECT_EQ(shownLines(), (Lines{"Wave direction    30.00 is NOT updated since the numbers of occurrences",
                                 "and wave heights differ (2 and 3)."}));
  // Neither refusal touched the row: the last accepted distribution is still stored complete.
  EXPECT_EQ(distribution(30.0f).occ, (Reals{100, 100, 80}));

  // The labels of the heights; 359.996 degrees is the direction 360.
  EXPECT_EQ(assign({{"WavDir", 359.996f}}, "Ass+IWa+Occ+Fil"), 0);
  std::vector<std::string> labels(2, std::string(36, ' '));
  int n = 0, st = 0;
  XSGTVC("OccVec", 2, labels, n, st);
  EXPECT_EQ(st, 0);
  // There is room for two labels, but the direction has a single height and so gets one.
  EXPECT_EQ(n, 1);
  EXPECT_EQ(labels[0], "Number of waves with H <= 4.0       ");
  EXPECT_EQ(assign({{"WavDir", 45.0f}}, "Ass+IWa+Occ+Fil"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Wave direction      45.000 does not exist"}));
}

TEST_F(EfDirectionsTest, ALinearDistributionNeedsAFirstHeight) {
  // The first height is the divisor in H/H(1), so zero there leaves the linear form undefined. The
  // second height is positive to show that only the first one counts.
  addDeterministic(0.0f, {0, 1});
  EXPECT_EQ(assign({{"WavDir", 0.0f}, {"Distr", std::string("Linear")}, {"Total", 100.0f}}, "Ass+IWa+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Wave direction     0.00 is NOT updated since H(1) = 0.",
                                 "The linear distribution is relative to the first wave height."}));
  EXPECT_TRUE(distribution(0.0f).occ.empty());
}

}  // namespace
}  // namespace wr::test
