// tests/results/access/rslongterm_test.cpp: long-term responses, long-term
// fatigue and workability analyses stored and read back through their
// accessors; the look-up of a probability level; deleting a result with its
// data records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"
#include "results/schema/results_fixture.h"

namespace wr::test {
namespace {

class LongTermAccessTest : public ResultsDbTest {
 protected:
  void SetUp() override {
    ResultsDbTest::SetUp();
    newShipDatabase();
  }
  void resetModules() override {
    ResultsDbTest::resetModules();
    resetResultsAccessForTest();
    resetLongTermAccessForTest();
  }
  static void makeLtc(std::string_view name) {
    std::string type = padded("RESPONSE", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    text[0] = padded("Long term response for: HEAVE", 72);
    int st = -9;
    RSLTCC("PUT", padded(name, 8), FText(type), TextArray(std::span<std::string>(text)), st);
    ASSERT_EQ(st, 0);
  }
};

TEST_F(LongTermAccessTest, ResponseRecordsByDirectionAndFroudeNumber) {
  makeLtc("HEAVE");
  const std::vector<float> q{1.0e-2f, 1.0e-4f, 1.0e-6f}, x{1.0f, 2.0f, 3.0f}, par{1, 2, 3};
  int st = -9;
  RSLTCP("HEAVE   ", 90.0f, 0.1f, 3, q, x, 3, par, st);
  ASSERT_EQ(st, 0);
  RSLTCP("HEAVE   ", 180.0f, 0.1f, 3, q, std::vector<float>{4, 5, 6}, 3, par, st);
  ASSERT_EQ(st, 0);
  // A request for 1e-6 finds 1e-6, never the 1e-4 within an absolute 1e-4.
  float v = 0;
  RSLTCV("HEAVE   ", 90.002f, 0.1f, 1.0e-6f, v, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(v, 3.0f);
  RSLTCV("HEAVE   ", 90.0f, 0.1f, 5.0e-3f, v, st);
  EXPECT_EQ(st, -2);
  // Exponents stored as reals match as well.
  RSLTCP("HEAVE   ", 90.0f, 0.2f, 2, std::vector<float>{2, 4}, std::vector<float>{7, 8}, 3, par, st);
  RSLTCV("HEAVE   ", 90.0f, 0.2f, 4.0f, v, st);
  EXPECT_EQ(v, 8.0f);
  // Room for 2 parameters of 3.
  std::vector<float> pq(10), px(10), pp(2);
  int count = 0, npar = 2;
  RSLTCD("HEAVE   ", 180.0f, 0.1f, count, pq, px, npar, pp, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(npar, 2);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(px[2], 6.0f);
  // Room beyond what is stored: what is stored, read without complaint.
  messageLog() = MessageLog{};
  std::vector<float> roomy(9);
  npar = 9;
  RSLTCD("HEAVE   ", 180.0f, 0.1f, count, pq, px, npar, roomy, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(npar, 3);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(roomy[2], 3.0f);
  EXPECT_TRUE(messageLog().shown.empty()) << messageLog().shown.front().front();
  // Replacing a pair with fewer values leaves only those.
  RSLTCP("HEAVE   ", 180.0f, 0.1f, 1, std::vector<float>{1e-2f}, std::vector<float>{9}, 3, par, st);
  npar = 3;
  RSLTCD("HEAVE   ", 180.0f, 0.1f, count, pq, px, npar, pp = std::vector<float>(3), st);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(px[0], 9.0f);
  int nd = 0, nf = 0;
  std::vector<float> dirs(10), fws(10);
  RSLTCW("HEAVE   ", nd, dirs, nf, fws, st);
  EXPECT_EQ(nd, 2);
  EXPECT_EQ(nf, 2);
  EXPECT_NEAR(dirs[1], 180.0f, 1e-4);
  // More than 10 values are refused; unknown names and pairs are reported.
  std::vector<float> eleven(11, 1.0f);
  messageLog() = MessageLog{};
  RSLTCP("HEAVE   ", 0.0f, 0.1f, 11, eleven, eleven, 3, par, st);
  EXPECT_EQ(st, 2);
  RSLTCD("HEAVE   ", 45.0f, 0.1f, count, pq, px, npar, pp, st);
  EXPECT_EQ(st, -1);
  RSLTCP("NONE    ", 0.0f, 0.1f, 1, q, x, 3, par, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(messageLog().shown.size(), 3u);
}

TEST_F(LongTermAccessTest, FatigueControlDataPairsAndTotals) {
  std::string text = padded("", 72), curve = padded("D", 16);
  std::vector<float> tdm{1e-3f, 2e-3f};
  int count = 2, st = -9;
  // "TDM" on a new name creates the row and stores only the totals.
  RSFACC("TDM", "SF5     ", FText(text), FText(curve), count, tdm, st);
  ASSERT_EQ(st, 0);
  std::string t2(72, '?'), c2(16, '?');
  std::vector<float> got(5);
  count = 5;
  RSFACC("GET", "SF5     ", FText(t2), FText(c2), count, got, st);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(got[1], 2e-3f);
  EXPECT_EQ(trimmedView(c2), "");
  RSFACC("PUT", "SF5     ", FText(text), FText(curve), count, tdm, st);
  std::vector<float> a(25, 1.0f), b(16, 2.0f);
  RSFACP("SF5     ", 90.0f, 0.1f, "NORTHSEA", 0.5f, 7.0f, 25, a, a, a, a, st);
  ASSERT_EQ(st, 0);
  RSFACP("SF5     ", 90.0f, 0.1f, "OTHER", 0.9f, 8.0f, 16, b, b, b, b, st);
  std::string sta(72, ' ');
  float prob = 0, dam = 0;
  std::vector<float> hs(30), tz(30), oc(30), pd(30);
  count = 30;
  RSFACD("SF5     ", 90.0f, 0.1f, FText(sta), prob, dam, count, hs, tz, oc, pd, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(count, 16);
  EXPECT_EQ(pd[15], 2.0f);
  EXPECT_EQ(prob, 0.5f);
  EXPECT_EQ(dam, 7.0f);
  EXPECT_EQ(trimmedView(sta), "NORTHSEA");
}

TEST_F(LongTermAccessTest, WorkabilityControlDataAndVariables) {
  std::string text = padded("Analysis", 72);
  std::vector<float> dirs{0.0f, 90.0f};
  std::vector<std::string> sca{padded("NORTHSEA", 8), padded("NORTHSEA", 8)};
  std::vector<float> occ{0.9f, 0.8f};
  int count = 2, st = -9;
  RSWACC("PUT", "WORK    ", FText(text), count, dirs, TextArray(std::span<std::string>(sca)), occ, st);
  ASSERT_EQ(st, 0);
  EXPECT_NEAR(dirs[1], 90.0f, 1e-4);  // back in degrees
  RSWACP("WORK    ", "HEAVE", 2.0f, 2, std::vector<float>{0.5f, 0.6f}, st);
  RSWACP("WORK    ", "PITCH", 3.0f, 2, std::vector<float>{0.7f, 0.8f}, st);
  RSWACP("WORK    ", "HEAVE", 9.0f, 2, std::vector<float>{0.1f, 0.2f}, st);
  float level = 0;
  std::vector<float> v(5);
  count = 5;
  RSWACD("WORK    ", "HEAVE", level, count, v, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(level, 2.0f);  // the first level stays
  EXPECT_EQ(v[1], 0.2f);
  std::vector<std::string> names(5, std::string(8, ' '));
  count = 5;
  RSWACR("WORK    ", count, TextArray(std::span<std::string>(names)), st);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(names[1], "PITCH   ");
  std::vector<float> d2(5), o2(5);
  std::vector<std::string> s2(5, std::string(8, ' '));
  count = 5;
  std::string t2(72, ' ');
  RSWACC("GET", "WORK    ", FText(t2), count, d2, TextArray(std::span<std::string>(s2)), o2, st);
  EXPECT_EQ(count, 2);
  EXPECT_NEAR(d2[1], 90.0f, 1e-4);
  EXPECT_EQ(o2[0], 0.9f);
  EXPECT_EQ(s2[1], "NORTHSEA");
  // Rooms beyond what is stored are read without a database message.
  for (const auto& shown : messageLog().shown) ADD_FAILURE() << shown.front();
  count = 5;
  RSWACD("WORK    ", "HEAVE    X", level, count, v, st);
  EXPECT_EQ(st, -1);
}

TEST_F(LongTermAccessTest, DeleteRemovesTheResultWithItsRecordsAndNothingElse) {
  makeLtc("HEAVE");
  makeLtc("PITCH");
  int st = -9;
  const std::vector<float> q{2}, x{1}, par{1};
  RSLTCP("HEAVE   ", 0.0f, 0.0f, 1, q, x, 1, par, st);
  RSLTCP("PITCH   ", 0.0f, 0.0f, 1, q, std::vector<float>{5}, 1, par, st);
  rsDeleteLongTerm("HEAVE   ", "RESPONSE", st);
  EXPECT_EQ(st, 0);
  rsDeleteLongTerm("HEAVE   ", "RESPONSE", st);
  EXPECT_EQ(st, 1);
  rsDeleteLongTerm("HEAVE   ", "NOSUCHTYPE", st);
  EXPECT_EQ(st, -1);
  float v = 0;
  RSLTCV("PITCH   ", 0.0f, 0.0f, 2.0f, v, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(v, 5.0f);
  // Made again under the same name: no pair of the deleted one is found.
  makeLtc("HEAVE");
  messageLog() = MessageLog{};
  RSLTCV("HEAVE   ", 0.0f, 0.0f, 2.0f, v, st);
  EXPECT_EQ(st, -1);
}

}  // namespace
}  // namespace wr::test
