// tests/common/gamma_test.cpp: gamma, log-gamma and incomplete gamma against mpmath references, and their errors.
#include "common/gamma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/machcon.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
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

// Distance in units of the last place of the reference.
double ulps(double got, double want) {
  if (got == want) return 0.0;
  if (!std::isfinite(got)) return INFINITY;
  const double ulp = std::nextafter(std::fabs(want), INFINITY) - std::fabs(want);
  return std::fabs(got - want) / ulp;
}

// Checks every row against its regime's bound in ulps; prints the worst row
// of each regime.
void checkTable(const std::string& file, int nargs, const std::function<double(const Row&)>& f,
                const std::map<std::string, double>& bound) {
  const std::vector<Row> rows = readRows(file, nargs);
  ASSERT_GT(rows.size(), 50u) << file;
  std::map<std::string, std::pair<double, const Row*>> worst;
  for (const Row& r : rows) {
    const double got = f(r);
    const double u = ulps(got, r.want);
    auto& w = worst[r.regime];
    if (w.second == nullptr || u > w.first) w = {u, &r};
    ASSERT_TRUE(bound.count(r.regime)) << r.regime;
    EXPECT_LE(u, bound.at(r.regime)) << file << " " << r.regime << " args " << r.args[0]
                                     << (nargs > 1 ? " " + std::to_string(r.args[1]) : "")
                                     << " got " << got << " want " << r.want;
  }
  for (const auto& [regime, w] : worst) {
    std::ostringstream s;
    s.precision(17);
    s << file << " " << regime << ": worst " << w.first << " ulps at";
    for (double a : w.second->args) s << " " << a;
    std::cout << s.str() << "\n";
  }
  EXPECT_EQ(worst.size(), bound.size()) << file;
}

class Gamma : public ::testing::Test {
 protected:
  void SetUp() override {
    rio::resetUnits();
    resetStopActions();
    resetMachconForTest();
    resetGammaForTest();
    ASSERT_EQ(rio::open(6, {.file = dir_.file("unit6.txt")}), 0);
  }
  void TearDown() override { rio::resetUnits(); }
  std::string unit6() {
    rio::closeAll();
    return test::readFile(dir_.file("unit6.txt"));
  }
  test::TempDir dir_;
};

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
             {{"series", 4}, {"up", 8}, {"down", 8}, {"stirling", 200}, {"reflection", 400}});
  EXPECT_EQ(numericalErrorNumber(), 0);
}

TEST_F(Gamma, LogGammaAgainstReferences) {
  checkTable("dlngam.txt", 1, [](const Row& r) { return DLNGAM(r.args[0]); },
             {{"direct", 8}, {"stirling", 4}, {"reflection", 16}});
  EXPECT_EQ(numericalErrorNumber(), 0);
}

TEST_F(Gamma, IncompleteGammaAgainstReferences) {
  checkTable("dgamic.txt", 2, [](const Row& r) { return DGAMIC(r.args[0], r.args[1]); },
             {{"cf_large_x", 64},
              {"tricomi_cf", 64},
              {"taylor_small_x", 64},
              {"near_neg_int", 64},
              {"x_zero", 8}});
}

}  // namespace
}  // namespace wr
