// tests/commands/present/print/golden_test.cpp: three prints on a print
// file compared line by line with golden files written from the tables'
// definitions (tests/fixtures/present/print/README.md): a short-term
// response in the landscape layout (four pairs a row), a long-term response
// with fits of two and three parameters and all directions together, and
// a workability analysis whose directions fill two blocks.
#include "prints_fixture.h"

namespace wr::test {
namespace {

class GoldenPrintsTest : public PrintsTest {
 protected:
  void expectGolden(const std::string& name) { expectLines(printed(), golden(name)); }
};

TEST_F(GoldenPrintsTest, AShortTermResponseInLandscapeCarriesFourPairsARow) {
  setInt("PRINT ORIENT", 1);
  setInt("MULTIPLE BODY", 1);
  std::vector<float> tz, r;
  for (int i = 0; i < 9; ++i) {
    tz.push_back(4.0f + static_cast<float>(i));
    r.push_back(0.5f * static_cast<float>(i + 1));
  }
  numbered("ISR", 1, "SHO-TRM-RESP", "HEAVE Dir=0.0 WS1", {9.0f}, tz, r);
  int st = 0;
  PRTSTR(1, 0, st);
  PRTSTR(2, 1, st);
  PRTSTR(3, 0, st);
  EXPECT_EQ(st, 0);
  expectGolden("short_term_landscape.lis");
}

TEST_F(GoldenPrintsTest, ALongTermResponseShowsItsFitsAndLevels) {
  setInt("MULTIPLE BODY", 1);
  // Two parameters (slope 1.2, residual 0.034), three parameters (threshold
  // 0.5, a perfect fit) and all directions together (361).
  longTerm("HEAVE", "RESPONSE", 0.0f, 0.0f, {2, 4, 6}, {3.1f, 5.2f, 7.3f}, {1, 0.25f, 3, 8.0f, 1.5f, 1.2f, 0.034f, 0, 1});
  longTerm("HEAVE", "RESPONSE", 90.0f, 0.0f, {2, 4, 6}, {4.1f, 6.2f, 8.3f},
           {1, 0.75f, 5, 7.0f, 2.0f, 0.5f, 1.1f, 0.0f, 2});
  longTerm("HEAVE", "RESPONSE", 361.0f, 0.0f, {2, 4, 6}, {3.9f, 6.0f, 8.1f},
           {1, 0, 0, 7.5f, 1.8f, 1.15f, 0.02f, 0, 1});
  int st = 0;
  PRTLTR(padded("HEAVE", 72), st);
  EXPECT_EQ(st, 0);
  expectGolden("long_term_response.lis");
}

TEST_F(GoldenPrintsTest, AWorkabilityAnalysisPrintsItsDirectionsInBlocks) {
  setInt("MULTIPLE BODY", 1);
  std::string text = padded("heave and pitch", 72);
  std::vector<float> dirs{0, 45, 90, 135, 180, 225, 270};
  std::vector<std::string> statistics(7, padded("NORTHSEA", 8));
  statistics[6] = padded("HLX-NA", 8);
  // Occurrences of a diagram of counts, and one of probabilities.
  std::vector<float> occ{1000, 1000, 1000, 1000, 1000, 1000, 1.0f};
  int count = 7, st = 0;
  RSWACC("PUT", "WORK1   ", FText(text), count, dirs, TextArray(std::span<std::string>(statistics)), occ, st);
  ASSERT_EQ(st, 0);
  RSWACP("WORK1   ", "HEAVE", 2.0f, 7, std::vector<float>{90, 85, 80, 75, 70, 65, 60.5f}, st);
  RSWACP("WORK1   ", "PITCH", 0.1f, 7, std::vector<float>{95, 94, 93, 92, 91, 90, 89.25f}, st);
  RSWACP("WORK1   ", "WAA_COMB", 0.0f, 7, std::vector<float>{88, 83, 78, 73, 68, 63, 58.125f}, st);
  PRTWOR("WORK1   ", st);
  EXPECT_EQ(st, 0);
  expectGolden("workability.lis");
}

}  // namespace
}  // namespace wr::test
