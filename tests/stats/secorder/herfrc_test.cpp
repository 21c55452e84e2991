// tests/stats/secorder/herfrc_test.cpp: extreme levels of a sea state from
// the Gaussian level of its number of cycles and the Hermite models.
#include "stats/secorder/herfrc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

// The duration that gives the Gaussian level u for P and T.
float durationFor(double u, float p, float t) {
  return static_cast<float>(t * std::log(1.0 / (1.0 - p)) * std::exp(u * u / 2.0));
}

TEST(HermiteFractilesTest, RefusalsLeaveTheLevelsAsTheyWere) {
  struct Case {
    float p, mean, sigma, g3, g4, td, t;
    int status;
  } cases[] = {
      {0.0f, 0, 1, 0, 3, 10800, 8, -1},         {1.0f, 0, 1, 0, 3, 10800, 8, -1},
      {-0.1f, 0, 1, 0, 3, 10800, 8, -1},        {NAN, 0, 1, 0, 3, 10800, 8, -1},
      // Fewer cycles than ln(1/(1-P)): r < 1.
      {0.9f, 0, 1, 0, 3, 10, 8, -2},            {0.5f, 0, 1, 0, 3, 0, 8, -2},
      {0.5f, 0, 1, 0, 3, -10, 8, -2},           {0.5f, 0, 1, 0, 3, 10800, -8, -2},
      {0.5f, 0, 1, 0, 3, 10800, 0, -2},         {0.5f, 0, 1, 0, 3, NAN, 8, -2},
      // Moments neither model takes (8/9 g4 - 1 - g3^2 < 0, sigma 0, g4 0).
      {0.5f, 0, 1, 1, 1.5f, 10800, 8, -3},      {0.5f, 0, 0, 0, 3, 10800, 8, -3},
      {0.5f, 0, 1, 0, 0, 10800, 8, -3},
  };
  for (const Case& c : cases) {
    float lo = -77.0f, up = 77.0f;
    int status = 9;
    HERFRC(c.p, c.mean, c.sigma, c.g3, c.g4, c.td, c.t, lo, up, status);
    EXPECT_EQ(status, c.status) << c.p << " " << c.td << " " << c.t << " " << c.g4;
    EXPECT_EQ(lo, -77.0f);
    EXPECT_EQ(up, 77.0f);
  }
}

TEST(HermiteFractilesTest, GaussianLevelsAreMeanPlusMinusSigmaTimesTheLevelOfTheCycles) {
  struct Case {
    float p, mean, sigma, td, t;
  } cases[] = {{0.01f, 1.5f, 0.7f, 10800, 8},
               {0.5f, 0, 2, 3600, 6.5f},
               {0.9f, -3, 0.1f, 1000, 10}};
  for (const Case& c : cases) {
    const double r = double(c.td) / (c.t * std::log(1.0 / (1.0 - c.p)));
    const double u = std::sqrt(std::max(0.0, 2.0 * std::log(r)));
    float lo = 0, up = 0;
    int status = 9;
    HERFRC(c.p, c.mean, c.sigma, 0, 3, c.td, c.t, lo, up, status);
    ASSERT_EQ(status, 0) << c.p;
    const double tol = 2e-6 * (std::fabs(c.mean) + c.sigma * (1 + u));
    EXPECT_NEAR(up, c.mean + c.sigma * u, tol) << c.p;
    EXPECT_NEAR(lo, c.mean - c.sigma * u, tol) << c.p;
  }
  // Exactly as many cycles as the exceedance needs: u = 0 (within the
  // rounding of r to 1, which the square root magnifies).
  float lo = 0, up = 0;
  int status = 9;
  HERFRC(0.5f, 4, 1, 0, 3, 8 * static_cast<float>(std::log(2.0)), 8, lo, up, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(up, 4.0f, 1e-3);
  EXPECT_NEAR(lo, 4.0f, 1e-3);
  // Kurtosis within 1e-6 of 3 is Gaussian whatever the skewness.
  HERFRC(0.5f, 0, 2, 0.5f, 3.0000005f, durationFor(1.0, 0.5f, 8), 8, lo, up, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(up, 2.0f, 2e-5);
  EXPECT_NEAR(lo, -2.0f, 2e-5);
}

TEST(HermiteFractilesTest, HermiteLevelsOfTheModelsTakenModelTwoFirst) {
  struct Case {
    float mean, sigma, g3, g4;
    double u, upper, lower;
  } cases[] = {
      // Hardening: both models the same.
      {0, 1, 0, 4, 2, 2.058145, -2.058145},
      {10, 2, 0.5f, 4, 3, 18.21379, NAN},
      // Softening, model 2 accepted: its corrected coefficients.
      {0, 1, 0, 2.5f, 1, 1.041757, -1.041757},
      // Softening where model 2 is not one-to-one: model 1 (roots of
      // z - h3 (z^2 - 1) - h4 (z^3 - 3z) = +-2, h3 = 1/12, h4 = -1/48).
      {0, 1, 0.5f, 2.5f, 2, 2.2407352, -1.8030080},
  };
  for (const Case& c : cases) {
    float lo = 0, up = 0;
    int status = 9;
    HERFRC(0.5f, c.mean, c.sigma, c.g3, c.g4, durationFor(c.u, 0.5f, 7), 7, lo, up, status);
    ASSERT_EQ(status, 0) << c.g3 << " " << c.g4;
    EXPECT_NEAR(up, c.upper, 2e-5 * (1 + std::fabs(c.upper))) << c.g3 << " " << c.g4;
    if (!std::isnan(c.lower)) {
      EXPECT_NEAR(lo, c.lower, 2e-5 * (1 + std::fabs(c.lower))) << c.g4;
    }
    EXPECT_LT(lo, up);
  }
}

}  // namespace
}  // namespace wr
