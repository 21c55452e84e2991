// tests/stats/hermite_test.cpp: the Hermite transformation models, the moment
// check and the cubic root.
#include "stats/hermite.h"

#include <gtest/gtest.h>

#include "waves/refs.h"

namespace wr {
namespace {

TEST(HermiteTest, MomentChecks) {
  // The inequality 8/9 g4 - g3**2 >= 1 does not decide alone: 0.9 and 2.9 give about 1.77 and are
  // still refused. A sigma of 0 is refused with moments that pass when sigma is 1.
  struct Case {
    double sigma, g3, g4;
    int model1, model2;  // status after HERCHK with status 0 first
  } cases[] = {
      {1, 0, 4, 0, 0}, {1, 1, 1.5, 1, 1}, {1, 0, 2.5, 0, 0}, {1, 0, 0, 1, 1},
      {0, 0, 4, 1, 1}, {1, 0.5, 3.0000005, 0, 0}, {1, 0.9, 2.9, 1, 1}, {1, 1.2, 4, 0, 0},
  };
  for (const Case& c : cases) {
    for (int model : {1, 2}) {
      int status = 0;
      HERCHK(c.sigma, c.g3, c.g4, model, status);
      EXPECT_EQ(status, model == 1 ? c.model1 : c.model2) << c.g3 << " " << c.g4 << " model " << model;
    }
  }
  int status = 7;  // accepted moments leave the status as it was
  HERCHK(1, 0, 4, 1, status);
  EXPECT_EQ(status, 7);
}

TEST(HermiteTest, LevelsMatchTheRealRootOfTheModelAndTheNumbersOfTheDefinition) {
  for (const test::RefRow& r : test::refs("herlev")) {
    double x = 0;
    int status = 9;
    HERLEV(r[0], r[1], r[2], r[3], int(r[4]), r[5], x, status);
    EXPECT_EQ(status, 0);
    // The tolerance is absolute near 0 and grows with the size of the expected level.
    EXPECT_NEAR(x, r[6], 1e-12 * (1 + std::fabs(r[6]))) << r[3] << " model " << r[4] << " u " << r[5];
  }
  double x = 0;
  int status = 9;
  // With a kurtosis this close to 3 the level is simply mean + sigma * u, 0 + 2 * 1 = 2 exactly,
  // in spite of the skewness of 0.5.
  HERLEV(0, 2, 0.5, 3.0000005, 1, 1, x, status);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(status, 0);
  HERLEV(0, 1, 0, 4, 2, 2, x, status);
  EXPECT_NEAR(x, 2.058145, 5e-7);
  HERLEV(10, 2, 0.5, 4, 1, 3, x, status);
  EXPECT_NEAR(x, 18.21379, 5e-6);
  HERLEV(0, 0, 0, 4, 1, 1, x, status);
  EXPECT_EQ(status, 1);
  HERLEV(0, 1, 0, 2.5, 3, 1, x, status);
  EXPECT_EQ(status, 1);
}

// Status 0 needs a single distinct real root. The triple root of (x - 1)**3 passes; x**3 - 3x + 2
// with roots 1 and -2, the cubic with roots 1, 2 and 3, and a leading coefficient of 0 give status
// 1.
TEST(HermiteTest, CubicRoots) {
  struct Case {
    double c3, c2, c1, c0;
    int status;
    double root;
  } cases[] = {
      {1, 0, 0, -1, 0, 1}, {1, -3, 3, -1, 0, 1}, {2, 0, 0, 16, 0, -2}, {1, 0, 1, -2, 0, 1},
      {1, 0, -3, 2, 1, 0}, {1, -6, 11, -6, 1, 0}, {0, 1, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    double root = -99;
    int status = 0;
    CUBROT(c.c3, c.c2, c.c1, c.c0, root, status);
    EXPECT_EQ(status, c.status) << c.c2 << " " << c.c1 << " " << c.c0;
    if (c.status == 0) {
      EXPECT_NEAR(root, c.root, 1e-12);
    }
  }
}

}  // namespace
}  // namespace wr
