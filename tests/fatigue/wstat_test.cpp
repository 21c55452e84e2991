// tests/fatigue/wstat_test.cpp: the built-in scatter diagrams against the
// counts, parameters, sums and cells their tables give, and EFWSGT's class
// lists, matrix and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;

class WstatTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
  }
  static void installDiagrams() {
    int st = -99;
    EFWSBI(st);
    ASSERT_EQ(st, 0);
  }
  // A "SCATTER" row of the given sea states.
  static void addScatter(std::string_view name, std::vector<float> hs, std::vector<float> tz,
                         std::vector<float> prb) {
    int st = 0;
    ASSERT_NE(wsStoreScatter(name, "test", std::move(hs), std::move(tz), std::move(prb), 1.0f, st),
              JNOADR);
  }
};

TEST_F(WstatTest, BuiltInDiagramsHoldTheirTables) {
  installDiagrams();
  EXPECT_EQ(rowNames("WST.NAM"), (Lines{"HLX-NA", "HLX-WW"}));
  struct Expected {
    std::string name, text;
    std::size_t cells;
    float hsClasses, tzClasses, sum;
    float firstHs, firstTz, firstPrb, lastHs, lastTz, lastPrb;
  };
  const std::vector<Expected> expected{
      {"HLX-NA", "HLX North Atlantic", 197, 17, 16, 1.000003f, 0.5f, 3.5f, 0.000013f, 11.5f, 18.5f,
       0.000001f},
      {"HLX-WW", "HLX World Wide trade", 142, 14, 14, 1.0f, 1.0f, 3.5f, 0.00311f, 9.0f, 16.5f,
       0.00001f},
  };
  for (const Expected& e : expected) {
    const StoredStatistics s = statistics(e.name);
    ASSERT_TRUE(s.found) << e.name;
    EXPECT_EQ(s.text, e.text);
    EXPECT_EQ(s.type, "SCATTER");
    EXPECT_EQ(s.input, "");  // not written
    ASSERT_EQ(s.hs.size(), e.cells) << e.name;
    ASSERT_EQ(s.period.size(), e.cells);
    ASSERT_EQ(s.prb.size(), e.cells);
    ASSERT_EQ(s.par.size(), 3u);
    EXPECT_EQ(s.par[0], e.hsClasses) << e.name;
    EXPECT_EQ(s.par[1], e.tzClasses) << e.name;
    EXPECT_NEAR(s.par[2], e.sum, 2e-6) << e.name;
    EXPECT_NEAR(std::accumulate(s.prb.begin(), s.prb.end(), 0.0), e.sum, 2e-6) << e.name;
    EXPECT_EQ(s.hs.front(), e.firstHs);
    EXPECT_EQ(s.period.front(), e.firstTz);
    EXPECT_FLOAT_EQ(s.prb.front(), e.firstPrb);
    EXPECT_EQ(s.hs.back(), e.lastHs);
    EXPECT_EQ(s.period.back(), e.lastTz);
    EXPECT_FLOAT_EQ(s.prb.back(), e.lastPrb);
    // By Tz ascending, within one Tz by Hs ascending.
    for (std::size_t i = 1; i < e.cells; ++i) {
      ASSERT_TRUE(s.period[i] > s.period[i - 1] ||
                  (s.period[i] == s.period[i - 1] && s.hs[i] > s.hs[i - 1]))
          << e.name << " cell " << i;
    }
    EXPECT_EQ(s.spc, Lines(e.cells, "PDPM1"));
    EXPECT_EQ(s.spr, Lines(e.cells, "NONE"));
  }
  // "HLX-NA" is tabulated as occurrences per 100 000 sea states, which add
  // up to 100 000.3.
  const StoredStatistics na = statistics("HLX-NA");
  double occurrences = 0.0;
  for (const float p : na.prb) occurrences += std::round(static_cast<double>(p) * 1e6) / 10.0;
  EXPECT_NEAR(occurrences, 100000.3, 1e-6);
  const StoredFunction pm = function("PDPM1");
  ASSERT_TRUE(pm.found);
  EXPECT_EQ(pm.type, "WAV-SHA-PM");
  EXPECT_EQ(pm.par.size(), 4u);
  // One information message per diagram with its total.
  EXPECT_EQ(shownLines(), (Lines{"Total probability of the scatter diagram is:   1.00",
                                 "Total probability of the scatter diagram is:   1.00"}));
}

// The sums of every Hs row and every Tz column of the two tables (HLX-NA
// in occurrences per 100 000): a cell missing, misplaced or mistyped
// changes at least one of them.
TEST_F(WstatTest, BuiltInDiagramsRowAndColumnSums) {
  installDiagrams();
  struct Sums {
    std::string name;
    double scale;
    float hs0, tz0;  // the first class values; classes are 1 apart
    std::vector<double> rows, columns;
  };
  const std::vector<Sums> expected{
      {"HLX-NA", 1e5, 0.5f, 3.5f,
       {3050.4, 22575.4, 23810.4, 19128.0, 13289.4, 8328.1, 4806.3, 2586.2, 1308.5, 626.2, 284.8,
        123.6, 51.1, 20.5, 7.7, 2.8, 0.9},
       {1.3, 165.4, 2091.2, 9279.9, 19921.8, 24878.8, 20869.9, 12898.4, 6244.9, 2479.0, 836.7,
        247.3, 65.8, 15.8, 3.4, 0.7}},
      {"HLX-WW", 1.0, 1.0f, 3.5f,
       {0.26287, 0.34001, 0.20092, 0.10482, 0.05073, 0.02323, 0.01018, 0.00432, 0.00178, 0.0007,
        0.00028, 0.00011, 0.00004, 0.00001},
       {0.00331, 0.03559, 0.11937, 0.20795, 0.23321, 0.18763, 0.11611, 0.05827, 0.0248, 0.00926,
        0.00313, 0.00099, 0.00029, 0.00009}},
  };
  for (const Sums& e : expected) {
    const StoredStatistics s = statistics(e.name);
    std::vector<double> rows(e.rows.size(), 0.0), columns(e.columns.size(), 0.0);
    for (std::size_t k = 0; k < s.prb.size(); ++k) {
      const long i = std::lround(s.hs[k] - e.hs0);
      const long j = std::lround(s.period[k] - e.tz0);
      ASSERT_TRUE(i >= 0 && i < static_cast<long>(rows.size()) && j >= 0 &&
                  j < static_cast<long>(columns.size()))
          << e.name << " cell " << k;
      rows[static_cast<std::size_t>(i)] += s.prb[k] * e.scale;
      columns[static_cast<std::size_t>(j)] += s.prb[k] * e.scale;
    }
    const double tol = 1e-6 * e.scale;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], e.rows[i], tol) << e.name << " Hs row " << i;
    for (std::size_t j = 0; j < columns.size(); ++j)
      EXPECT_NEAR(columns[j], e.columns[j], tol) << e.name << " Tz column " << j;
  }
}

TEST_F(WstatTest, BuiltInDiagramsAreNotStoredTwice) {
  addRow("FUN", "PDPM1", "MINE");
  installDiagrams();
  shownLines();
  int st = 0;
  EFWSBI(st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(shownLines(), (Lines{"Wave statistics HLX-NA       already exists"}));
  EXPECT_EQ(rowNames("WST.NAM").size(), 2u);
  // A shape row that exists is left as it is.
  EXPECT_EQ(function("PDPM1").type, "MINE");
  // Once "HLX-NA" is gone, the second diagram is the one refused: the
  // first is stored again before it.
  DEDYRD(wstFields()->table, wsFindRow("HLX-NA"));
  EFWSBI(st);
  EXPECT_EQ(st, 1);
  const Lines lines = shownLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Wave statistics HLX-WW       already exists");
  EXPECT_TRUE(statistics("HLX-NA").found);
}

TEST_F(WstatTest, ClassesAndMatrixOfTheNorthAtlantic) {
  installDiagrams();
  std::vector<float> hs(25, -1.0f), tz(25, -1.0f), prob(625, 0.0f);
  int nhs = 0, ntz = 0, st = -99;
  EFWSGT("HLX-NA", 25, 0.01f, 0.01f, nhs, hs, ntz, tz, prob, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(nhs, 17);
  ASSERT_EQ(ntz, 16);
  for (int i = 0; i < nhs; ++i) EXPECT_EQ(hs[static_cast<std::size_t>(i)], 0.5f + static_cast<float>(i));
  for (int j = 0; j < ntz; ++j) EXPECT_EQ(tz[static_cast<std::size_t>(j)], 3.5f + static_cast<float>(j));
  // Hs 1.5, Tz 7.5: 7738.0 of 100 000; Hs 0.5, Tz 18.5 is an empty cell.
  EXPECT_FLOAT_EQ(prob[1 + 25 * 4], 0.07738f);
  EXPECT_EQ(prob[0 + 25 * 15], 0.0f);
  double sum = 0.0;
  for (const float p : prob) sum += p;
  EXPECT_NEAR(sum, 1.000003, 2e-6);
}

TEST_F(WstatTest, ClassesWithinTheTolerance) {
  // One sea state: one class each and a 1 x 1 matrix.
  addScatter("ONE", {2.0f}, {7.0f}, {0.4f});
  // Hs 1.0 and 1.005 fall into one class whose value is the one met first;
  // the later sea state of the cell overwrites the earlier one.
  addScatter("TOL", {1.005f, 1.0f, 3.0f}, {6.0f, 6.0f, 4.0f}, {0.1f, 0.2f, 0.7f});
  std::vector<float> hs(25), tz(25), prob(625, 0.0f);
  int nhs = 0, ntz = 0, st = -99;
  EFWSGT("ONE", 25, 0.01f, 0.01f, nhs, hs, ntz, tz, prob, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(nhs, 1);
  EXPECT_EQ(ntz, 1);
  EXPECT_EQ(prob[0], 0.4f);
  std::fill(prob.begin(), prob.end(), 0.0f);
  EFWSGT("TOL", 25, 0.01f, 0.01f, nhs, hs, ntz, tz, prob, st);
  EXPECT_EQ(st, 0);
  ASSERT_EQ(nhs, 2);
  ASSERT_EQ(ntz, 2);
  EXPECT_EQ(hs[0], 1.005f);
  EXPECT_EQ(hs[1], 3.0f);
  EXPECT_EQ(tz[0], 4.0f);
  EXPECT_EQ(prob[0 + 25 * 1], 0.2f);
  EXPECT_EQ(prob[1 + 25 * 0], 0.7f);
  EXPECT_EQ(prob[0 + 25 * 0], 0.0f);  // not written
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(WstatTest, RefusalsOfTheGetter) {
  installDiagrams();
  shownLines();
  // A Nordenstrom row holds no sea states.
  int st = 0;
  const int row = wsNewRow(kWsNordenstromPar, st);
  ASSERT_NE(row, JNOADR);
  WsRecord r;
  r.name = "NORD";
  r.type = std::string(kWsNordenstrom);
  r.par.assign(215, 1.0f);
  r.spc = {"PDPM1"};
  r.spr = {"NONE"};
  wsWriteRow(row, r);
  struct Case {
    std::string name;
    int ld;
    std::size_t hsRoom, tzRoom, matrix;
    int status;
  };
  const std::vector<Case> cases{
      {"NOSUCH", 25, 25, 25, 625, -1},
      {"NORD", 25, 25, 25, 625, -2},
      {"HLX-NA", 16, 25, 25, 625, -3},   // 17 Hs classes, leading dimension 16
      {"HLX-NA", 25, 16, 25, 625, -3},   // room for 16 Hs classes
      {"HLX-NA", 25, 25, 15, 625, -3},   // 16 Tz classes, room for 15
      {"HLX-NA", 25, 25, 25, 399, -3},   // 25 x 16 cells needed
      {"HLX-NA", 25, 25, 25, 400, 0},
  };
  for (const Case& c : cases) {
    std::vector<float> hs(c.hsRoom), tz(c.tzRoom), prob(c.matrix, 0.0f);
    int nhs = -1, ntz = -1;
    st = -99;
    EFWSGT(c.name, c.ld, 0.01f, 0.01f, nhs, hs, ntz, tz, prob, st);
    EXPECT_EQ(st, c.status) << c.name << " " << c.ld;
    if (c.status != 0) {
      EXPECT_EQ(nhs, 0);
      EXPECT_EQ(ntz, 0);
    }
  }
  EXPECT_TRUE(shownLines().empty());
}

TEST(WstatClasses, DistinctValuesWithinOneThousandth) {
  EXPECT_EQ(wsClassCount(std::vector<float>{}), 0);
  EXPECT_EQ(wsClassCount(std::vector<float>{1.5f, 1.5005f, 2.5f}), 2);
  EXPECT_EQ(wsClassCount(std::vector<float>{5.0f, 6.0f, 5.0008f}), 2);
  EXPECT_EQ(wsClassCount(std::vector<float>{1.5f, 1.502f}), 2);
  // The first value opens the list; a value near a later class joins it.
  EXPECT_EQ(wsClassCount(std::vector<float>{1.0f, 2.0f, 2.0009f, 1.0009f}), 2);
}

}  // namespace
}  // namespace wr::test
