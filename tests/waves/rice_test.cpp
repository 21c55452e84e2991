// tests/waves/rice_test.cpp: the Rice distribution of maxima (wide band,
// Gaussian and Rayleigh limits), the level of a probability for every
// probability, the input checks, and the Newton-step routine.
#include "waves/rice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/common_support.h"
#include "waves/refs.h"

namespace wr {
namespace {

using test::relClose;

class RiceTest : public test::NumericalTest {
 protected:
  void SetUp() override {
    NumericalTest::SetUp();
    resetRiceForTest();
  }
  // The -1 values mark what RICDST did not write; the ICOPAR 5 to 7 check relies on this for the
  // levels.
  struct Result {
    std::vector<float> elements, levels;
    float q = -1, level = -1;
    int icopar = 0;
  };
  // icopar goes through the result because RICDST replaces an illegal value in place. q is the
  // exceedance probability of x, level the value exceeded with the given percentage, and the final
  // 6 is the output unit that unit6() reads back.
  Result run(float step, int nsig, float m0, float eps, int icopar, float x, float percent) {
    Result r;
    // A zero or negative nsig gives empty arrays instead of a huge size from the cast.
    r.elements.assign(std::size_t(nsig > 0 ? nsig : 0), -1.0f);
    r.levels.assign(r.elements.size(), -1.0f);
    r.icopar = icopar;
    RICDST(step, nsig, m0, eps, r.icopar, x, percent, r.elements, r.levels, r.q, r.level, 6);
    return r;
  }
};

TEST_F(RiceTest, ExceedanceAndLevelsMatchTheWideBandDistribution) {
  for (const test::RefRow& r : test::refs("rice_q")) {
    // ICOPAR 5 asks for the exceedance of x, and 6 in the next loop for the level of a percentage;
    // the argument not needed is passed as 0.
    const Result res = run(0.1f, 60, float(r[0]), float(r[1]), 5, float(r[2]), 0);
    EXPECT_TRUE(relClose(res.q, r[3], 2e-6)) << r[1] << " x " << r[2];
  }
  for (const test::RefRow& r : test::refs("rice_level")) {
    const Result res = run(0.1f, 60, float(r[0]), float(r[1]), 6, 0, float(r[2]));
    // The tolerance is absolute and scales with sigma = sqrt(m0), since a level can lie at or near
    // zero, where a relative test would be too strict. For m0 = 4 it is 4e-6.
    EXPECT_NEAR(res.level, r[3], 2e-6 * std::sqrt(r[0])) << r[1] << " P% " << r[2];
  }
}

TEST_F(RiceTest, BandwidthOneIsGaussianAndNarrowBandIsRayleigh) {
  for (float x : {-1.5f, 0.0f, 0.7f, 2.5f}) {
    const Result g = run(0.1f, 60, 4.0f, 1.0f, 5, x, 0);
    // m0 = 4 means sigma = 2, so Q = erfc(x / (2 sqrt 2)) / 2, which is 0.5 at x = 0.
    EXPECT_TRUE(relClose(g.q, 0.5 * std::erfc(x / (2.0 * std::sqrt(2.0))), 2e-6)) << x;
    const Result n = run(0.1f, 60, 4.0f, 0.05f, 5, x, 0);
    // Rayleigh maxima are not negative, so x = -1.5 is exceeded with certainty. For x = 2.5 the
    // result is exp(-6.25/8) = 0.458.
    EXPECT_TRUE(relClose(n.q, x < 0 ? 1.0 : std::exp(-x * x / 8.0), 2e-6)) << x;
  }
  // eps = 0.1 is narrow band; 0.1001 wide band, already close to Rayleigh.
  EXPECT_EQ(run(0.1f, 60, 1.0f, 0.1f, 5, 1.0f, 0).q, float(std::exp(-0.5)));
  // Being unequal to the closed form shows that the wide-band formula was used just above the
  // switch; the next check shows that the result does not jump there.
  EXPECT_NE(run(0.1f, 60, 1.0f, 0.1001f, 5, 1.0f, 0).q, float(std::exp(-0.5)));
  EXPECT_NEAR(run(0.1f, 60, 1.0f, 0.1001f, 5, 1.0f, 0).q, std::exp(-0.5), 5e-3);
}

TEST_F(RiceTest, NarrowBandLevelOfEveryProbability) {
  // The closed form sigma sqrt(-2 ln P), for probabilities above 28% too:
  // Newton steps from 2.5 sigma would reach the mirror root -1.1774 sigma
  // for 50%, end near but off the root for 0.1% and meet a zero slope for 30%
  // and 90%. No diagnostic line is written.
  for (float percent : {0.01f, 0.1f, 1.0f, 28.0f, 30.0f, 40.0f, 50.0f, 75.0f, 90.0f, 99.9f, 100.0f}) {
    // sigma = sqrt(2.25) = 1.5, so 50% gives 1.5 x 1.1774 = 1.766. For 100% the logarithm is 0 and
    // the level must be exactly 0.
    const Result r = run(0.1f, 60, 2.25f, 0.05f, 6, 0, percent);
    EXPECT_TRUE(relClose(r.level, 1.5 * std::sqrt(-2.0 * std::log(percent / 100.0)), 1e-6)) << percent;
  }
  EXPECT_EQ(unit6(), "");
  ASSERT_EQ(test::openUnit6(dir_), 0);
  // No finite level for 0%: the non-convergence lines, level 0.
  const Result r = run(0.1f, 60, 2.25f, 0.05f, 6, 0, 0.0f);
  EXPECT_EQ(r.level, 0.0f);
  EXPECT_NE(unit6().find("ITERATES TO THE ROOT DO NOT CONVERGE WITHIN THE"), std::string::npos);
  // m0 = 0 leaves the level at 0.
  EXPECT_EQ(run(0.1f, 60, 0.0f, 0.5f, 6, 0, 10.0f).level, 0.0f);
}

TEST_F(RiceTest, GridElementsSumToTheExceedanceOfTheLastLevel) {
  for (float eps : {0.05f, 0.6f}) {
    // 40 intervals of 0.25 reach from 0 to 10, the same two levels at which the exceedance is
    // taken below.
    const Result r = run(0.25f, 40, 1.0f, eps, 4, 10.0f, 10.0f);
    double sum = 0;
    for (float e : r.elements) sum += e;
    const Result q0 = run(0.25f, 40, 1.0f, eps, 5, 0.0f, 0);
    const Result qn = run(0.25f, 40, 1.0f, eps, 5, 10.0f, 0);
    // The sum is compared with Q(0) - Q(10) and not with 1, because in a wide band some maxima lie
    // below zero: for eps = 0.6, Q(0) = (1 + 0.8)/2 = 0.9.
    EXPECT_NEAR(sum, double(q0.q) - qn.q, 1e-6) << eps;
    // Levels are interval midpoints: 0.5 x 0.25 = 0.125 for the first and 39.5 x 0.25 = 9.875 for
    // the last.
    EXPECT_FLOAT_EQ(r.levels[0], 0.125f);
    EXPECT_FLOAT_EQ(r.levels[39], 9.875f);
  }
  // ICOPAR 5 to 7: elements 0, levels not written.
  const Result r = run(0.25f, 4, 1.0f, 0.5f, 7, 1.0f, 10.0f);
  EXPECT_EQ(r.elements, std::vector<float>(4, 0.0f));
  EXPECT_EQ(r.levels, std::vector<float>(4, -1.0f));
  EXPECT_GT(r.q, 0.0f);
  EXPECT_GT(r.level, 0.0f);
}

TEST_F(RiceTest, InputChecksWriteTheirLinesAndGoOn) {
  // Six arguments are out of range at once, and their messages must come in this fixed order. The
  // STOP among the lines is text: the routine still returns, with ICOPAR changed from 8 to 1.
  const Result r = run(-0.1f, 201, -1.0f, 1.5f, 8, 0, 120.0f);
  EXPECT_EQ(r.icopar, 1);
  const std::vector<std::string> lines = test::splitLines(unit6());
  const std::string error = "     ***** E R R O R ***** E R R O R ***** E R R O R ***** E R R O R *****";
  const std::vector<std::string> expected{
      error, "          STESIG HAS BEEN GIVEN A NEGATIVE VALUE",
      error, "          NSIG IS TOO BIG",
      error, "          RMOM0 HAS BEEN GIVEN A NEGATIVE VALUE",
      error, "     EPSLON IS NEGATIVE OR GREATER THAN ONE",
      "          *****  WARNING  *****  WARNING  *****  WARNING  ****",
      "          ICOPAR HAS AN ILLEGAL VALUE.",
      "          THE PROGRAM HAS SET ICOPAR= 1 IN ORDER TO AVOID A ", "", "          STOP",
      error, "            PRCENT IS NEGATIVE OR GREATER THAN 100"};
  EXPECT_EQ(lines, expected);
  for (float e : r.elements) EXPECT_TRUE(std::isfinite(e));
}

TEST_F(RiceTest, TooFewIntervalsForThreeSigmaAreWarnedOf) {
  // 20 intervals of 0.1 reach 2, while three sigma is 6 for m0 = 4; it would take 60 intervals.
  run(0.1f, 20, 4.0f, 0.5f, 1, 0, 0);
  const std::vector<std::string> more = test::splitLines(unit6());
  ASSERT_GE(more.size(), 4u);
  // Counted from the end, so lines written earlier do not matter.
  EXPECT_EQ(more[more.size() - 3], "          NSIG IS SO SMALL THAT THE PROBABILITY-ELEMENTS FOR ");
  EXPECT_EQ(more.back(), "          THE HIGHER VALUES OF THE VARIABLE WILL BE MISSING");
}

TEST_F(RiceTest, ANewtonRunThatFailsWritesWhyAndKeepsItsLastIterate) {
  // Converged: nothing written.
  int converged = 0;
  // From 1 the iterates run 1.5, 1.41667, 1.414216 and on to sqrt 2, far below the limit of 100
  // steps.
  const float root = newtonRoot(1.0f, [](double x) { return x * x - 2; }, [](double x) { return 2 * x; }, 1e-6f,
                                100, 6, converged);
  EXPECT_EQ(converged, 2);
  EXPECT_FLOAT_EQ(root, std::sqrt(2.0f));
  EXPECT_EQ(unit6(), "");
  ASSERT_EQ(test::openUnit6(dir_), 0);
  const std::vector<std::string> intro{
      "         THE NEWTON-RALPHSON ITERATION PROCESS INVOLVES",
      "         SUBTRACTION OF A QUOTIENT FROM THE PREVIOUS ESTIMATE",
      "         OF THE ROOT TO FORM A NEW ITERATE.",
      "         THERE ARE THREE POSSIBILITIES FOR ERRORS IN",
      "         COMPUTATION OF THE QUOTIENT.",
      "         IN THIS CASE THE ERROR IS:"};
  auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> all = intro;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // The three cases end in states 3, 4 and 5: step limit reached, step too small to change x, zero
  // slope. The intro lines precede the message for the last two but not for the step limit.
  struct Case {
    const char* name;
    float x;
    std::function<double(double)> f, slope;
    int state;
    float last;  // the last iterate (at least, in magnitude, for the cube root)
    std::vector<std::string> lines;
  } cases[] = {
      // The cube root: every step doubles the distance from the root.
      {"steps", 1.0f, [](double x) { return std::cbrt(x); }, [](double x) { return std::cbrt(x) / (3 * x); }, 3,
       1e29f,
       {"          ITERATES TO THE ROOT DO NOT CONVERGE WITHIN THE",
        "         MAXIMUM NUMBER OF ITERATIONS SPECIFIED BY", "         THE INITIAL VALUE OF N"}},
      {"no change", 1e8f, [](double) { return 1e-3; }, [](double) { return 1e6; }, 4, 1e8f,
       with({"         ERROR TYPE ONE: UNDERFLOW OCCURS IN THE COMPUTATION OF",
             "         THE QUOTIENT,RESULTING IN NO CHANGE IN THE ITERATE"})},
      {"flat", 2.0f, [](double) { return 1.0; }, [](double) { return 0.0; }, 5, 2.0f,
       with({"         ERROR TYPE TWO : THE DERIVATIVE IS ZERO AND THE", "         QUOTIENT CAN NOT BE CALCULATED"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(test::openUnit6(dir_), 0);
    int state = 0;
    const float x = newtonRoot(c.x, c.f, c.slope, 1e-5f, 100, 6, state);
    EXPECT_EQ(state, c.state);
    if (c.state == 3) {
      // For the cube root f/f' = 3x, so a step turns x into -2x. A hundred steps give 2^100 =
      // 1.27e30; the bound 1e29 is already passed after 97 doublings, so the exact step count is
      // left open.
      EXPECT_GE(std::fabs(x), c.last);
    } else {
      // Equality is exact: 1e8 less a quotient of 1e-9 is still 1e8 in float, and a zero slope
      // allows no step from 2.
      EXPECT_EQ(x, c.last);
    }
    EXPECT_EQ(test::splitLines(unit6()), c.lines);
  }
}

TEST(NewstpTest, StepsStatesAndConvergenceTests) {
  resetRiceForTest();
  // x^2 - 2 from 1, absolute test 1e-6, at most 10 steps.
  float x = 1.0f;
  int limit = 10, state = 0;
  // The caller works out value and slope anew at the current x before each step. States 0 and 1
  // mean go on; the bound of 20 keeps the loop finite if no end state comes.
  for (int i = 0; i < 20 && (state == 0 || state == 1); ++i) NEWSTP(x, x * x - 2.0f, 2.0f * x, 1e-6f, limit, state);
  EXPECT_EQ(state, 2);
  EXPECT_FLOAT_EQ(x, std::sqrt(2.0f));
  // NEWSTP counts limit down in place: of the 10 steps at most 6 remain.
  EXPECT_LE(limit, 6);
  // The limit reached: state 3; a zero derivative: state 5.
  x = 1.0f, limit = 1, state = 0;
  // The single allowed step is taken and leaves the iteration open; the second call finds no steps
  // left.
  NEWSTP(x, 1.0f, 1.0f, 1e-6f, limit, state);
  EXPECT_EQ(state, 1);
  NEWSTP(x, 1.0f, 1.0f, 1e-6f, limit, state);
  EXPECT_EQ(state, 3);
  x = 1.0f, limit = 5, state = 0;
  NEWSTP(x, 1.0f, 0.0f, 1e-6f, limit, state);
  EXPECT_EQ(state, 5);
  // A step too small to change x: state 4; the relative test.
  x = 1.0e8f, limit = 5, state = 0;
  // The quotient is 1e-3, while floats near 1e8 lie 8 apart, so x cannot move. That is reported as
  // state 4, not as convergence.
  NEWSTP(x, 1.0f, 1.0e3f, 1e-12f, limit, state);
  EXPECT_EQ(state, 4);
  // Starting from state -1 selects the relative test: 0.5/100 = 0.005 is within 0.01, whereas the
  // absolute test would reject 0.5. The converged step is not applied, so x stays 100 and does not
  // become 99.5.
  x = 100.0f, limit = 5, state = -1;
  NEWSTP(x, 0.5f, 1.0f, 1e-2f, limit, state);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(x, 100.0f);
}

}  // namespace
}  // namespace wr
