// tests/waves/rows/funrow_test.cpp: curves of FUN rows stored and read back
// at their full length, cut at 1001, replaced by longer and shorter ones, in
// the data set that is current; a missing name leaves the caller's arrays;
// the work areas filled by the transfer-function accessors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/access/rsaccess.h"
#include "results/schema/results_fixture.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"

namespace wr::test {
namespace {

using Reals = std::vector<float>;

class FunRowTest : public ResultsDbTest {
 protected:
  void SetUp() override {
    ResultsDbTest::SetUp();
    newResultsDatabase();
  }
  void resetModules() override {
    ResultsDbTest::resetModules();
    resetFunRowForTest();
    resetResultsAccessForTest();
    resetTfWorkForTest();
  }
  // A curve whose abscissae are k/10 and ordinates offset + k.
  static void curve(int n, float offset, Reals& x, Reals& y) {
    x.resize(static_cast<std::size_t>(n));
    y.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      // expectCurve rebuilds the points with this same expression, so stored values can be
      // compared exactly.
      x[static_cast<std::size_t>(k)] = 0.1f * static_cast<float>(k);
      y[static_cast<std::size_t>(k)] = offset + static_cast<float>(k);
    }
  }
  // Stores a curve in an existing FUN row and returns the status of EFFUNP, which is -1 when the
  // name has no row. Callers therefore add the row first.
  static int put(std::string_view name, int n, float offset) {
    Reals x, y;
    curve(n, offset, x, y);
    int st = -9;
    EFFUNP(padded(name, 8), n, x, y, st);
    return st;
  }
  // The start values -9, -7 and the -3 fill in get() are markers: after a failed read they show
  // which outputs were left alone.
  struct Got {
    int status = -9;
    int n = -7;
    Reals x, y;
  };
  // room is the length of the caller's arrays, and EFFUNG must not return more points than that.
  static Got get(std::string_view name, std::size_t room = 1001) {
    Got g;
    g.x.assign(room, -3.0f);
    g.y.assign(room, -3.0f);
    EFFUNG(padded(name, 8), g.n, g.x, g.y, g.status);
    return g;
  }
  // Points beyond n are not compared, so the arrays may be longer than the curve. A failed ASSERT
  // leaves this helper only; the calling test goes on.
  static void expectCurve(const Got& g, int n, float offset) {
    ASSERT_EQ(g.status, 0);
    ASSERT_EQ(g.n, n);
    Reals x, y;
    curve(n, offset, x, y);
    EXPECT_EQ(Reals(g.x.begin(), g.x.begin() + n), x);
    EXPECT_EQ(Reals(g.y.begin(), g.y.begin() + n), y);
  }
};

TEST_F(FunRowTest, CurvesReadBackAtTheirLength) {
  // A single point, a short curve and the full length of 1001.
  for (const int n : {1, 37, 1001}) {
    const std::string name = "C" + std::to_string(n);
    addRow("FUN", name, "WAV-SPC-PM");
    ASSERT_EQ(put(name, n, 5.0f), 0);
    // Clears messages from storing, so that the check after the read sees those of the read alone.
    takeShown();
    expectCurve(get(name), n, 5.0f);
    EXPECT_TRUE(takeShown().empty()) << n;  // a short curve is no error
  }
}

TEST_F(FunRowTest, NewCurveReplacesTheOldWhateverItsLength) {
  addRow("FUN", "S1", "WAV-SPC-PM");
  ASSERT_EQ(put("S1", 200, 1.0f), 0);
  // First longer, then shorter than the stored curve. After 37 points replace 1001, neither the
  // old length nor old ordinates may come back.
  ASSERT_EQ(put("S1", 1001, 2.0f), 0);
  expectCurve(get("S1"), 1001, 2.0f);
  ASSERT_EQ(put("S1", 37, 3.0f), 0);
  expectCurve(get("S1"), 37, 3.0f);
  // The other row is left alone.
  addRow("FUN", "S2", "WAV-SPC-PM");
  ASSERT_EQ(put("S2", 10, 9.0f), 0);
  expectCurve(get("S1"), 37, 3.0f);
}

TEST_F(FunRowTest, LongerCurveIsReadCutAt1001AndAtTheCallersRoom) {
  addRow("FUN", "LONG", "WAV-SPC-USER");
  ASSERT_EQ(put("LONG", 1200, 0.0f), 0);
  // With room for 1500 the cut comes from the routine's own limit of 1001; with room for 20 it
  // comes from the arrays, and the last ordinate is then 19.
  expectCurve(get("LONG", 1500), 1001, 0.0f);
  const Got small = get("LONG", 20);
  EXPECT_EQ(small.n, 20);
  EXPECT_EQ(small.y[19], 19.0f);
}

TEST_F(FunRowTest, MissingNameLeavesTheArraysUntouched) {
  addRow("FUN", "THERE", "WAV-SPC-PM");
  ASSERT_EQ(put("THERE", 5, 0.0f), 0);
  // The second name begins with the stored name THERE, so a match on the leading characters would
  // wrongly find the row.
  for (const std::string name : {"NOTHERE", "THEREXXXX"}) {
    const Got g = get(name);
    EXPECT_EQ(g.status, -1) << name;
    EXPECT_EQ(g.n, -7);
    EXPECT_EQ(g.x[0], -3.0f);
    EXPECT_EQ(g.y[0], -3.0f);
  }
  EXPECT_EQ(put("NOTHERE", 5, 0.0f), -1);
  // A name with characters beyond eight is not cut onto the row "THERE".
  Reals x(3, 1.0f), y(3, 1.0f);
  int st = 0;
  EFFUNP("THERE123X", 3, x, y, st);
  EXPECT_EQ(st, -1);
  // The refused write must not have altered the stored row: still five points from offset 0.
  expectCurve(get("THERE"), 5, 0.0f);
}

TEST_F(FunRowTest, FollowsTheCurrentDataSet) {
  addRow("FUN", "SAME", "RES-SPC-AUTO");
  ASSERT_EQ(put("SAME", 4, 100.0f), 0);
  newBodyDataSet(2, "SHIP");
  int st = 0;
  RSSDIR(2, st);
  ASSERT_EQ(st, 0);
  // The row of data set 1 is not visible from data set 2, although the name is the same.
  EXPECT_EQ(get("SAME").status, -1);
  addRow("FUN", "SAME", "RES-SPC-AUTO");
  // Length 7 and offset 200 differ from 4 and 100, so a mix-up of the data sets shows in both
  // count and ordinates.
  ASSERT_EQ(put("SAME", 7, 200.0f), 0);
  expectCurve(get("SAME"), 7, 200.0f);
  RSSDIR(1, st);
  expectCurve(get("SAME"), 4, 100.0f);
  RSSDIR(2, st);
  expectCurve(get("SAME"), 7, 200.0f);
}

// ---- work areas ----

class TfWorkTest : public FunRowTest {
 protected:
  void SetUp() override {
    FunRowTest::SetUp();
    int st = 0;
    DADFRC("TOLER DIR DEG", 0.01f, " ", st);
    DADFRC("TOLER FROUDE", 0.0005f, " ", st);
    DADFRC("TOLERANCE FR", 0.001f, " ", st);
    std::string type = padded("RIGID-MOTION", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1;
    float dep = 100.0f;
    // Stores the transfer function HEAVE itself; putCase then adds its direction and speed cases
    // under that name.
    RSTRCC("PUT", padded("HEAVE", 8), FText(type), TextArray(std::span<std::string>(text)), cpx,
           dep, st);
    ASSERT_EQ(st, 0);
  }
  // Frequency k is 0.01 (k + 1), with real part k and imaginary part -k, so a value read back
  // tells its index.
  static void putCase(float dir, float fws, int n) {
    Reals f(static_cast<std::size_t>(n)), re(f.size()), im(f.size());
    for (int k = 0; k < n; ++k) {
      f[static_cast<std::size_t>(k)] = 0.01f * static_cast<float>(k + 1);
      re[static_cast<std::size_t>(k)] = static_cast<float>(k);
      im[static_cast<std::size_t>(k)] = -static_cast<float>(k);
    }
    int st = -9;
    RSTRCP(padded("HEAVE", 8), dir, fws, n, f, re, im, st);
    ASSERT_EQ(st, 0);
  }
};

TEST_F(TfWorkTest, DirectionsWithinTheToleranceFillOneEntry) {
  putCase(30.0f, 0.0f, 5);
  // 30.005 lies within 0.01 of 30 and joins its entry, which keeps 30 and not the mean 30.0025.
  // The speeds 0 and 0.1 differ by more than 0.0005 and stay two entries.
  putCase(30.005f, 0.1f, 5);
  TfWork& w = TFWORK();
  int ndir = 0, nfws = 0, st = -9;
  RSTRCW(padded("HEAVE", 8), ndir, w.TFWDIR, nfws, w.TFWFWS, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(ndir, 1);
  EXPECT_NEAR(w.TFWDIR[0], 30.0f, 1e-4f);
  ASSERT_EQ(nfws, 2);
  EXPECT_FLOAT_EQ(w.TFWFWS[0], 0.0f);
  EXPECT_FLOAT_EQ(w.TFWFWS[1], 0.1f);
}

TEST_F(TfWorkTest, PairWithMoreFrequenciesIsReadWithTheFirst1001) {
  putCase(0.0f, 0.0f, 1200);
  TfWork& w = TFWORK();
  int n = 0, st = -9;
  RSTRCD(padded("HEAVE", 8), 0.0f, 0.0f, n, w.TFWFRQ, w.TFWREA, w.TFWIMA, st);
  ASSERT_EQ(st, 0);
  // Cutting 1200 frequencies is no error. Index 1000 is the last one kept: 0.01 x 1001 = 10.01.
  ASSERT_EQ(n, 1001);
  EXPECT_FLOAT_EQ(w.TFWFRQ[1000], 10.01f);
  EXPECT_EQ(w.TFWREA[1000], 1000.0f);
  EXPECT_EQ(w.TFWIMA[1000], -1000.0f);
  // The areas are one object for the run.
  EXPECT_EQ(&TFWORK(), &w);
  EXPECT_EQ(QTFWRK().QTFFR1.size(), 3600u);
}

}  // namespace
}  // namespace wr::test
