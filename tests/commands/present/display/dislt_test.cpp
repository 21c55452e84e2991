// tests/commands/present/display/dislt_test.cpp: long-term responses against
// the probability level (with the curve of all directions included and the
// five levels of a response without scale parameter), at one level
// against the wave direction, and along the sections of a component.
#include "displays_fixture.h"

namespace wr::test {
namespace {

// Both tests that check single values count on the shared vectors running in step: index i holds
// level i + 1, so values_[2] = 2.1 belongs to level 3.
class LongTermDisplay : public DisplaysTest {
 protected:
  // The list is taken by value, so padding each name to 72 characters changes only this copy.
  static std::vector<std::string> names(std::vector<std::string> n) {
    for (std::string& s : n) s = padded(s, 72);
    return n;
  }
  const std::vector<float> prob_{1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<float> values_{1.0f, 1.6f, 2.1f, 2.5f, 2.8f, 3.0f, 3.1f, 3.2f};
};

TEST_F(LongTermDisplay, AllDirectionsIncludedIsOneMoreCurve) {
  longTerm("HEAVE", 0, 0, prob_, values_);
  longTerm("HEAVE", 90, 0, prob_, values_);
  // Direction 361 stands for all directions included; its curve gets the legend "All Inc." instead
  // of an angle.
  longTerm("HEAVE", 361, 0, prob_, values_);
  // A response without scale parameter holds values at five levels only.
  std::vector<float> par(9, 1.0f);
  // A zero here is what marks the response as having no scale parameter; the fixture's default
  // record has 2 in this place.
  par[4] = 0;
  longTerm("SLAM", 0, 0, prob_, values_, par);
  // 361 is not requested, yet its curve is expected. SLAM is stored at 0 only, so 90 adds nothing
  // for it: 3 HEAVE curves + 1 = 4.
  const std::vector<float> dirs{0, 90};
  int st = 99;
  DISLTP(0, 0, {}, 2, names({"HEAVE", "SLAM"}), 2, dirs, 0, {}, st);
  ASSERT_EQ(st, 0);
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 4u);
  EXPECT_EQ(curves[0].legend, "HEAVE  Dir=0.0");
  EXPECT_EQ(curves[1].legend, "HEAVE  Dir=90.0");
  EXPECT_EQ(curves[2].legend, "HEAVE  All Inc.");
  EXPECT_EQ(curves[2].x, prob_);
  EXPECT_EQ(curves[2].y, values_);
  EXPECT_EQ(curves[3].legend, "SLAM  Dir=0.0");
  EXPECT_EQ(curves[3].x, std::vector<float>(prob_.begin(), prob_.begin() + 5));
  EXPECT_EQ(axisTitle(0), "-Log10(Prob)");
  EXPECT_EQ(axisTitle(1), "Response");
  EXPECT_EQ(std::string(trimmedView(dw::selectedGraph()->legendTitle)), "Response Variable");
  EXPECT_EQ(title(5), "Long Term Response");
}

TEST_F(LongTermDisplay, AtOneLevelAgainstTheDirectionWithoutAllIncluded) {
  for (float dir : {0.0f, 45.0f, 90.0f, 361.0f}) {
    std::vector<float> v(values_);
    // The shift makes each direction's values distinct: at 45 degrees level 3 becomes 2.1 + 0.45 =
    // 2.55.
    for (float& x : v) x += dir / 100;
    longTerm("HEAVE", dir, 0.1f, prob_, v);
  }
  const std::vector<float> fws{0.1f};
  int st = 99;
  DISLTD(-1, 0, {}, 1, names({"HEAVE"}), 3, 1, fws, st);
  ASSERT_EQ(st, 0);
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].legend, "HEAVE  Fro=0.10");
  // The record at 361 is stored as well but must not become a point, as it is no real angle.
  EXPECT_EQ(curves[0].x, (std::vector<float>{0, 45, 90}));
  EXPECT_NEAR(curves[0].y[1], values_[2] + 0.45f, 1e-6);
  EXPECT_EQ(std::string(trimmedView(dw::selectedGraph()->legendTitle)), "Specific Point");
  EXPECT_EQ(title(5), "Long Term Slamming Response");
  EXPECT_EQ(title(6), "Probability level: 3.0000");
  // A level that is not stored has no points.
  again();
  // 3.5 lies between the stored levels 3 and 4, so this also shows that no value is interpolated.
  DISLTD(0, 0, {}, 1, names({"HEAVE"}), 3.5f, 1, fws, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"No long term response is displayed"}));
}

TEST_F(LongTermDisplay, SectionalForcesAlongTheSectionsThatHaveResults) {
  // The name joins the section and the component digit 5: "SECL55" up to "SECL125". The values
  // depend on the section alone, 10 times its number at every level.
  for (int section = 5; section <= 12; ++section)
    longTerm("SECL" + std::to_string(section) + "5", 180, 0, prob_, std::vector<float>(8, 10.0f * section));
  const std::vector<float> dirs{180};
  int st = 99;
  // Sections 1 to 20 are asked for, but only 5 to 12 have records, and the others must leave no
  // points.
  DISLTS(0, {}, 5, 4, 1, dirs, 1, 20, 0, {}, st);
  ASSERT_EQ(st, 0);
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].legend, "Dir=180.0");
  EXPECT_EQ(curves[0].x, (std::vector<float>{5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_FLOAT_EQ(curves[0].y[7], 120.0f);
  EXPECT_EQ(axisTitle(1), "Bending moment about Y axis");
  EXPECT_EQ(title(5), "Long Term Response, Sectional Force Diagram");
  EXPECT_EQ(title(6), "Bending moment about Y axis for probability level 4.0000");
}

}  // namespace
}  // namespace wr::test
