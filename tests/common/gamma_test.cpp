// tests/common/gamma_test.cpp: gamma, log-gamma and incomplete gamma against mpmath references, and their errors.
#include "common/gamma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <fstream>
#include <functional>
#include <optional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/machcon.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/common_support.h"
#include "support/test_support.h"

namespace wr {
namespace {

struct Row {
  std::string regime;
  std::vector<double> args;
  double want;
};

// Rows "regime arg... value" of a fixture made by tools/gen_gamma_refs.py.
std::vector<Row> readRows(const std::string& name, int nargs) {
  std::ifstream in(std::string(WR_FIXTURES) + "/numerics/" + name);
  std::vector<Row> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    Row r;
    ls >> r.regime;
    r.args.resize(static_cast<std::size_t>(nargs));
    for (double& a : r.args) ls >> a;
    ls >> r.want;
    rows.push_back(r);
  }
  return rows;
}

// Error bound of a regime, in units of the last place of the reference:
// base + slope * M, M = |ln |want|| unless the table gives another
// magnitude. A value computed as exp(E) carries the rounding error of E and
// of its terms, about M * 2^-53 relative, hence the slope term.
// floor > 0 measures the error against max(|want|, floor) instead (for
// values near a zero of a logarithm, where only an absolute error is
// meaningful).
struct Bound {
  double base;
  double slope = 0.0;
  double floor = 0.0;
};

double ulpOf(double v) {
  const double a = std::fabs(v);
  return std::nextafter(a, INFINITY) - a;
}

double logMagnitude(const Row& r) { return std::fabs(std::log(std::fabs(r.want))); }

// Checks every row of the regimes given against its regime's bound; prints
// each regime's worst row (error in ulps and as a share of its bound).
void checkTable(const std::string& file, int nargs, const std::function<double(const Row&)>& f,
                const std::map<std::string, Bound>& bounds,
                const std::function<double(const Row&)>& magnitude = logMagnitude) {
  const std::vector<Row> rows = readRows(file, nargs);
  ASSERT_GT(rows.size(), 50u) << file;
  struct Worst {
    double share = -1.0, ulps = 0.0;
    const Row* row = nullptr;
  };
  std::map<std::string, Worst> worst;
  for (const Row& r : rows) {
    if (!bounds.count(r.regime)) continue;
    const Bound& b = bounds.at(r.regime);
    const double got = f(r);
    const double scale = std::max(std::fabs(r.want), b.floor);
    const double u = got == r.want ? 0.0 : std::fabs(got - r.want) / ulpOf(scale);
    const double allowed = b.base + b.slope * magnitude(r);
    ASSERT_TRUE(std::isfinite(allowed)) << file << " " << r.regime;
    Worst& w = worst[r.regime];
    if (u / allowed > w.share) w = {u / allowed, u, &r};
    std::ostringstream args;
    args.precision(17);
    for (double a : r.args) args << " " << a;
    EXPECT_LE(u, allowed) << file << " " << r.regime << " at" << args.str() << ": got " << got
                          << ", want " << r.want << " (" << u << " ulps)";
  }
  for (const auto& [regime, w] : worst) {
    std::ostringstream s;
    s.precision(17);
    s << file << " " << regime << ": worst " << w.ulps << " ulps (" << 100.0 * w.share
      << "% of bound) at";
    for (double a : w.row->args) s << " " << a;
    std::cout << s.str() << "\n";
  }
  EXPECT_EQ(worst.size(), bounds.size()) << file;
}

class Gamma : public test::NumericalTest {};

TEST_F(Gamma, GeneratedSeriesMatchTheKnownCoefficientsAndTermCounts) {
  const auto g = gammaSeries();
  const auto c = logGammaCorrectionSeries();
  ASSERT_EQ(g.size(), 42u);
  ASSERT_EQ(c.size(), 15u);
  EXPECT_DOUBLE_EQ(g[0], 0.008571195590989331);
  EXPECT_DOUBLE_EQ(g[1], 0.004415381324841007);
  EXPECT_NEAR(g[41], -5.793070335782136e-32, 1e-39);
  EXPECT_DOUBLE_EQ(c[0], 0.16663894804518634);
  EXPECT_DOUBLE_EQ(c[1], -1.384948176067564e-05);
  EXPECT_NEAR(c[14], 1.276642195630063e-31, 1e-38);
  EXPECT_EQ(INITDS(g, 42, 0.1f * static_cast<float>(D1MACH(3))), 23);
  EXPECT_EQ(INITDS(c, 15, static_cast<float>(D1MACH(3))), 6);
  double xmin = 0, xmax = 0;
  D9GAML(xmin, xmax);
  EXPECT_NEAR(xmin, -170.5675, 5e-5);
  EXPECT_NEAR(xmax, 171.6145, 5e-5);
}

TEST_F(Gamma, GammaAgainstReferences) {
  checkTable("dgamma.txt", 1, [](const Row& r) { return DGAMMA(r.args[0]); },
             {{"series", {4}},
              {"up", {8}},
              {"down", {8}},
              {"stirling", {8, 2}},
              {"reflection", {8, 2}}});
  EXPECT_EQ(unit6(), "");
}

TEST_F(Gamma, LogGammaAgainstReferences) {
  checkTable("dlngam.txt", 1, [](const Row& r) { return DLNGAM(r.args[0]); },
             {{"direct", {4, 0, 1.0}}, {"stirling", {4}}, {"reflection", {4, 0, 1.0}}});
  EXPECT_EQ(unit6(), "");
}

// Gamma(a, x) is built as exp(a ln x - x + ln Gamma(a+1) + ...): the sizes
// of those terms set its rounding error.
double incompleteMagnitude(const Row& r) {
  const double a = r.args[0], x = r.args[1];
  const double lg = std::lgamma(a + 1.0);  // infinite at the poles: no such term there
  return logMagnitude(r) + x + (x > 0 ? std::fabs(a * std::log(x)) : 0.0) +
         (std::isfinite(lg) ? std::fabs(lg) : 0.0);
}

TEST_F(Gamma, IncompleteGammaAgainstReferences) {
  checkTable("dgamic.txt", 2, [](const Row& r) { return DGAMIC(r.args[0], r.args[1]); },
             {{"cf_large_x", {8, 1.5}},
              {"tricomi_cf", {8, 1.5}},
              // a < 0: the result is Gamma(a) less a part of about its own
              // size; in these rows it is up to 20 times smaller than Gamma(a).
              {"taylor_small_x", {32, 1.5}},
              {"near_neg_int", {8, 1.5}},
              {"x_zero", {8, 1.5}}},
             incompleteMagnitude);
  EXPECT_EQ(unit6(), "");
}

// The two records SETERR writes for an error.
std::string record(int nerr, const std::string& text) {
  char head[32];
  std::snprintf(head, sizeof head, " ERROR %4d IN \n+", nerr);
  return head + std::string(14, ' ') + padded(text, 72) + "\n";
}

TEST_F(Gamma, CasesWithExactValues) {
  const double sqrtPi = std::sqrt(3.14159265358979323846);
  EXPECT_NEAR(DGAMMA(0.5), sqrtPi, 2 * ulpOf(sqrtPi));
  EXPECT_EQ(DGAMMA(5.0), 24.0);
  EXPECT_NEAR(DGAMMA(-0.5), -2 * sqrtPi, 4 * ulpOf(sqrtPi));
  EXPECT_TRUE(std::isfinite(DGAMMA(171.6)));
  double lg = 0, sg = 0;
  DLNGSG(-0.5, lg, sg);
  EXPECT_EQ(sg, -1.0);
  DLNGSG(-1.5, lg, sg);
  EXPECT_EQ(sg, 1.0);
  DLNGSG(-11.5, lg, sg);  // Gamma(-11.5) > 0
  EXPECT_EQ(sg, 1.0);
  for (double x : {0.25, 1.0, 3.0, 30.0}) EXPECT_NEAR(DGAMIC(1.0, x), std::exp(-x), 4 * ulpOf(std::exp(-x)));
  EXPECT_NEAR(DGAMIC(0.5, 0.0), sqrtPi, 4 * ulpOf(sqrtPi));
  // x = 1.05 lies in the margin the series tolerates.
  const double cs[3] = {2.0, 0.5, 0.25};
  EXPECT_NEAR(DCSEVL(1.05, cs, 3), 1.0 + 0.5 * 1.05 + 0.25 * (2 * 1.05 * 1.05 - 1), 1e-15);
  // Near a negative integer, but outside the precision test's reach, the
  // recurrence still gives a good value.
  EXPECT_NEAR(DGAMMA(-3.0 + 1e-7), -1.0 / 6.0 * 1e7, 1e-6 * 1e7 / 6.0);
  EXPECT_EQ(unit6(), "");
}

// Fatal and recoverable errors alike end the run after their two records.
TEST_F(Gamma, ErrorsEndTheProgramAfterTheirRecords) {
  struct Case {
    std::function<void()> call;
    std::string records;
  } cases[] = {
      {[] { DGAMMA(0.0); }, record(4, "DGAMMA  X IS 0")},
      {[] { DGAMMA(-3.0); }, record(4, "DGAMMA  X IS A NEGATIVE INTEGER")},
      // Beyond 10 the precision test comes first, before the test for a
      // negative integer.
      {[] { DGAMMA(-12.0); }, record(1, "DGAMMA  ANSWER LT HALF PRECISION, X TOO NEAR NEGATIVE INTEGER")},
      {[] { DGAMMA(171.7); }, record(3, "DGAMMA  X SO BIG GAMMA OVERFLOWS")},
      {[] { DLNGAM(-20.0); }, record(3, "DLNGAM  X IS A NEGATIVE INTEGER")},
      {[] { DLNGAM(3e305); }, record(2, "DLNGAM  DABS(X) SO BIG DLNGAM OVERFLOWS")},
      {[] { DGAMIC(0.0, 0.0); }, record(3, "DGAMIC  X = 0 AND A LE 0 SO DGAMIC IS UNDEFINED")},
      {[] { DGAMIC(2.0, -1.0); }, record(2, "DGAMIC  X IS NEGATIVE")},
      {[] { D9LGMC(9.0); }, record(1, "D9LGMC  X MUST BE GE 10")},
      {[] { D9LGIT(1.0, 2.0, 0.0); }, record(2, "D9LGIT  X SHOULD BE GT 0.0 AND LE A")},
      {[] { D9GMIC(0.5, 0.1, std::log(0.1)); }, record(2, "D9GMIC  A MUST BE NEAR A NEGATIVE INTEGER")},
      {[] { DCSEVL(0.0, gammaSeries(), 0); }, record(2, "DCSEVL  NUMBER OF TERMS LE 0")},
      {[] { INITDS(gammaSeries(), 42, 1e-40f); }, record(1, "INITDS  ETA MAY BE TOO SMALL")},
      // Recoverable errors.
      {[] { DGAMMA(-170.6); }, record(2, "DGAMMA  X SO SMALL GAMMA UNDERFLOWS")},
      {[] { DGAMMA(-3.0 + 1e-10); },
       record(1, "DGAMMA  ANSWER LT HALF PRECISION BECAUSE X TOO NEAR NEGATIVE INTEGER")},
      {[] { DCSEVL(1.2, gammaSeries(), 23); }, record(1, "DCSEVL  X OUTSIDE (-1,+1)")},
      {[] { D9LGMC(1e307); }, record(2, "D9LGMC  X SO BIG D9LGMC UNDERFLOWS")},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(test::exitCodeOf(c.call), kNumericalErrorExit) << c.records;
    EXPECT_EQ(unit6(), c.records);
  }
}

// Near a non-positive integer, but not at it, the incomplete function
// cancels (few correct digits remain): it says so and ends the run.
TEST_F(Gamma, IncompleteGammaEndsTheRunOnLostPrecision) {
  const std::string results = record(1, "DGAMIC  RESULT LT HALF PRECISION");
  const std::string gammas = record(1, "DGAMMA  ANSWER LT HALF PRECISION BECAUSE X TOO NEAR NEGATIVE INTEGER");
  int rows = 0;
  for (const Row& r : readRows("dgamic.txt", 2)) {
    if (r.regime != "half_precision") continue;
    ++rows;
    SetUp();
    EXPECT_EQ(test::exitCodeOf([&] { (void)DGAMIC(r.args[0], r.args[1]); }), kNumericalErrorExit)
        << r.args[0] << " " << r.args[1];
    // Either the result itself, or the gamma function at a + 1 it rests on.
    const std::string got = unit6();
    EXPECT_TRUE(got == results || got == gammas) << got;
  }
  EXPECT_EQ(rows, 16);
}

}  // namespace
}  // namespace wr
