// tests/common/gaussq_test.cpp: Gauss rules of every kind against high-precision nodes and weights.
#include "common/gaussq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "common/gamma.h"
#include "common/machcon.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/common_support.h"
#include "support/test_support.h"

namespace wr {
namespace {

// Runs GAUSSQ over the reference rules of a text fixture, over small rules with known closed
// forms, and over arguments it refuses or that end the run. readRules turns the fixture into Rule
// records; the first test feeds the inputs of a record back to GAUSSQ and compares the result with
// the stored nodes and weights. Status 0 means a rule was delivered and -1 a refusal. Numerical
// failures end the run instead, so those tests wrap the call in test::exitCodeOf and then read the
// report back through unit6().
struct Rule {
  std::string name;
  int kind = 0, n = 0, kpts = 0;
  double alpha = 0, beta = 0, ends[2] = {0, 0};
  std::vector<double> t, w;
};

// The rules of tests/fixtures/numerics/gauss_rules.txt (tools/gen_gauss_refs.py).
std::vector<Rule> readRules() {
  std::ifstream in(std::string(WR_FIXTURES) + "/numerics/gauss_rules.txt");
  std::vector<Rule> rules;
  std::string line;
  while (std::getline(in, line)) {
    // Lines without data must be skipped here: in the node branch below, std::stod would throw on
    // an empty word or on one starting with '#'.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string word;
    ls >> word;
    if (word == "rule") {
      Rule r;
      ls >> r.name >> r.kind >> r.n >> r.alpha >> r.beta >> r.kpts >> r.ends[0] >> r.ends[1];
      rules.push_back(r);
    } else {
      // A node line belongs to the latest "rule" line, so the fixture has to begin with a rule:
      // back() needs a non-empty vector. The node was read as text to tell the two kinds of line
      // apart; the weight follows it.
      rules.back().t.push_back(std::stod(word));
      double w = 0;
      ls >> w;
      rules.back().w.push_back(w);
    }
  }
  return rules;
}

class Gaussq : public test::NumericalTest {};

TEST_F(Gaussq, RulesOfEveryKindMatchHighPrecisionValues) {
  const std::vector<Rule> rules = readRules();
  // A fixture that cannot be opened yields no lines and an empty list, and the loop below would
  // then pass without testing anything.
  ASSERT_EQ(rules.size(), 10u);
  for (const Rule& r : rules) {
    // Asserted rather than expected, because the loop below indexes r.t and r.w up to n - 1.
    ASSERT_EQ(r.t.size(), static_cast<std::size_t>(r.n)) << r.name;
    std::vector<double> b(r.n), t(r.n), w(r.n);
    // No status expected here is -9, so a call that leaves the variable alone fails the check.
    int status = -9;
    GAUSSQ(r.kind, r.n, r.alpha, r.beta, r.kpts, r.ends, b, t, w, status);
    ASSERT_EQ(status, 0) << r.name;
    // Nodes to a few units of double precision on the scale of the rule's
    // interval; weights, which come from eigenvectors, to a few units times
    // n relative to the largest weight.
    const double scale = std::max(std::fabs(r.t.front()), std::fabs(r.t.back()));
    const double wmax = *std::max_element(r.w.begin(), r.w.end());
    double worstT = 0, worstW = 0;
    for (int i = 0; i < r.n; ++i) {
      worstT = std::max(worstT, std::fabs(t[i] - r.t[i]) / scale);
      worstW = std::max(worstW, std::fabs(w[i] - r.w[i]) / wmax);
      EXPECT_NEAR(t[i], r.t[i], 16 * 2.2e-16 * scale) << r.name << " node " << i + 1;
      // For n = 10 and a largest weight of 1 the bound is (16 + 40) * 2.2e-16, about 1.2e-14.
      EXPECT_NEAR(w[i], r.w[i], (16 + 4 * r.n) * 2.2e-16 * wmax) << r.name << " weight " << i + 1;
    }
    std::cout << r.name << ": worst node error " << worstT / 2.22e-16 << " eps, weight "
              << worstW / 2.22e-16 << " eps\n";
  }
  // A successful rule leaves no report on unit 6.
  EXPECT_EQ(unit6(), "");
}

// One-point rules have closed forms: the node is the mean under the weight function and the weight
// is its whole integral, for example 2 for Legendre on [-1, 1].
TEST_F(Gaussq, SmallRulesAndTheProgramsOwnRule) {
  struct Case {
    int kind, n;
    double alpha, t0, w0;
  } cases[] = {
      {1, 1, 0.0, 0.0, 2.0},                          // Legendre
      {0, 1, 0.0, 0.0, 2.0},                          // kind 0: Legendre
      {7, 1, 0.0, 0.0, 2.0},                          // kind 7: Legendre
      {4, 1, 0.0, 0.0, std::sqrt(3.14159265358979)},  // Hermite
      {6, 1, 0.0, 1.0, 1.0},                          // Laguerre, alpha 0
  };
  for (const Case& c : cases) {
    // Arrays of exactly n elements are long enough; BadArgumentsDoNothing covers shorter ones.
    double b[1], t[1], w[1];
    int status = -9;
    // With kpts 0 no node is fixed, so an empty list of ends will do.
    GAUSSQ(c.kind, c.n, c.alpha, 0.0, 0, {}, b, t, w, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(t[0], c.t0, 1e-15) << c.kind;
    EXPECT_NEAR(w[0], c.w0, 1e-13) << c.kind;
  }
  double b[2], t[2], w[2];
  int status = -9;
  GAUSSQ(0, 2, 0, 0, 0, {}, b, t, w, status);
  EXPECT_NEAR(t[0], -1 / std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(t[1], 1 / std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(w[0], 1.0, 1e-15);
  // Lobatto with three nodes: -1, 0, 1 and 1/3, 4/3, 1/3.
  const double ends[2] = {-1.0, 1.0};
  double b3[3], t3[3], w3[3];
  // kpts 2 fixes both ends as nodes, which for three points gives the weights of Simpson's rule on
  // [-1, 1].
  GAUSSQ(1, 3, 0, 0, 2, ends, b3, t3, w3, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(t3[0], -1.0, 1e-15);
  EXPECT_NEAR(t3[1], 0.0, 1e-15);
  EXPECT_NEAR(t3[2], 1.0, 1e-15);
  EXPECT_NEAR(w3[0], 1.0 / 3, 1e-15);
  EXPECT_NEAR(w3[1], 4.0 / 3, 1e-15);
  EXPECT_NEAR(w3[2], 1.0 / 3, 1e-15);
  // 60 points: symmetric about 0, weights adding up to 2.
  std::vector<double> b60(60), t60(60), w60(60);
  GAUSSQ(1, 60, 0, 0, 0, {}, b60, t60, w60, status);
  EXPECT_EQ(status, 0);
  // Index 59 - i mirrors i, so node 0 is compared with node 59 and node 29 with node 30.
  for (int i = 0; i < 60; ++i) EXPECT_NEAR(t60[i], -t60[59 - i], 1e-15);
  EXPECT_NEAR(std::accumulate(w60.begin(), w60.end(), 0.0), 2.0, 1e-14);
}

// A failed eigenvalue iteration is no rule: it is reported, not passed off,
// and the report ends the run.
TEST_F(Gaussq, NonConvergenceIsReported) {
  double b[3], t[3], w[3];
  int status = 0;
  EXPECT_EQ(test::exitCodeOf([&] { GAUSSQ(6, 3, std::nan(""), 0.0, 0, {}, b, t, w, status); }),
            kNumericalErrorExit);
  // The '+' is Fortran carriage control for overprinting: the 14 blanks pass over "ERROR    1 IN
  // ", so that on a printer the text lands behind it on the same line.
  EXPECT_EQ(unit6(), " ERROR    1 IN \n+" + std::string(14, ' ') +
                         padded("GAUSSQ  NO CONVERGENCE IN 30 ITERATIONS FOR AN EIGENVALUE", 72) + "\n");
  double d[2] = {std::nan(""), 1.0}, e[2] = {1.0, 0.0}, z[2] = {1.0, 0.0};
  int ierr = 0;
  // Called directly, the eigenvalue routine reports the failure through ierr and returns; ending
  // the run is left to GAUSSQ.
  GQTQL2(2, d, e, z, ierr);
  EXPECT_EQ(ierr, 1);
}

TEST_F(Gaussq, BadArgumentsDoNothing) {
  double b[2] = {7, 7}, t[2] = {7, 7}, w[2] = {7, 7};
  const double ends[2] = {-1.0, 1.0};
  int status = 0;
  GAUSSQ(1, 0, 0, 0, 0, {}, b, t, w, status);
  EXPECT_EQ(status, -1);
  GAUSSQ(1, 1, 0, 0, 2, ends, b, t, w, status);  // a fixed node needs two nodes
  EXPECT_EQ(status, -1);
  GAUSSQ(1, 3, 0, 0, 0, {}, b, t, w, status);  // arrays too short
  EXPECT_EQ(status, -1);
  // The sevens put in beforehand show that the refused calls stored no first node.
  EXPECT_EQ(t[0], 7.0);
}

TEST_F(Gaussq, GammaErrorsOfTheWeightIntegralEndTheRun) {
  double b[2], t[2], w[2];
  int status = 0;
  // The Laguerre weight integral is gamma(alpha + 1), so alpha = -1 asks for gamma at its pole 0.
  // The other arguments are valid, so the call is not refused with -1 first.
  EXPECT_EQ(test::exitCodeOf([&] { GAUSSQ(6, 2, -1.0, 0.0, 0, {}, b, t, w, status); }),
            kNumericalErrorExit);
  EXPECT_NE(unit6().find("DGAMMA  X IS 0"), std::string::npos);
}

}  // namespace
}  // namespace wr
