// tests/waves/abscissa_test.cpp: the dispersion relation and the conversion
// of frequency abscissae into periods and wave lengths.
#include "waves/abscissa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/dalib_fixture.h"
#include "waves/refs.h"

namespace wr {
namespace {

using test::relClose;

TEST(WavnumTest, RootsOfTheDispersionRelation) {
  for (const test::RefRow& r : test::refs("wavnum")) {
    float k = 0;
    int steps = -1;
    WAVNUM(float(r[0]), k, float(r[1]), float(r[2]), 0.0f, steps);
    EXPECT_TRUE(relClose(k, r[3], 2e-6)) << r[0] << " " << r[2];
    // The residual of w^2 = g k tanh(k h) in double precision.
    const double residual = r[1] * k * std::tanh(k * r[2]) - r[0] * r[0];
    EXPECT_LT(std::fabs(residual), 1e-5 * r[0] * r[0]);
  }
  float k = 0;
  int steps = 0;
  WAVNUM(0.5f, k, 9.81f, 10.0f, 0.0f, steps);
  EXPECT_EQ(steps, 5);
  WAVNUM(1.0f, k, 9.81f, 1000.0f, 0.0f, steps);  // k0 h = 101.9: deep water
  EXPECT_EQ(steps, 0);
  EXPECT_FLOAT_EQ(k, 1.0f / 9.81f);
  WAVNUM(0.0f, k, 9.81f, 10.0f, 0.0f, steps);
  EXPECT_EQ(k, 0.0f);
  EXPECT_EQ(steps, 1000);
  WAVNUM(1.0f, k, 0.0f, 10.0f, 0.0f, steps);
  EXPECT_EQ(steps, 1000);
}

class AbscissaTest : public test::SettingsStoreTest {
 protected:
  void SetUp() override {
    SettingsStoreTest::SetUp();
    resetAbscissaForTest();
    newDatabase();
    int st = 0;
    DADFRC("GRAVITY", 9.81f, " ", st);
    ASSERT_EQ(st, 0);
  }
};

TEST_F(AbscissaTest, PeriodsAndWaveLengthsComeOutAscendingWithTheirOrdinates) {
  std::vector<float> x{0.5f, 1.0f, 2.0f}, y{10, 20, 30};
  ABSCNV(2, 0.0f, 3, x, y);
  EXPECT_FLOAT_EQ(x[0], 3.1415927f);
  EXPECT_FLOAT_EQ(x[1], 6.2831855f);
  EXPECT_FLOAT_EQ(x[2], 12.566371f);
  EXPECT_EQ(y, (std::vector<float>{30, 20, 10}));
  std::vector<float> a{0.5f, 1.0f}, b{1, 2};
  ABSCNV(1, 0.0f, 2, a, b);
  EXPECT_EQ(a, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(b, (std::vector<float>{1, 2}));
  // Wave lengths: deep water 2 pi g/w^2; finite depth from the dispersion relation.
  EXPECT_FLOAT_EQ(ABSVAL(3, 1.0f, 0.0f), 6.2831855f * 9.81f);
  const test::RefRow& r = test::refs("wavnum").at(0);  // w 0.5, depth 10
  EXPECT_TRUE(relClose(ABSVAL(3, 0.5f, 10.0f), 6.283185307179586 / r[3], 2e-6));
  EXPECT_EQ(ABSVAL(2, 0.0f, 0.0f), 0.0f);
  EXPECT_EQ(ABSVAL(7, 1.5f, 0.0f), 1.5f);
  // Gravity is read once for the run.
  DACHRC("GRAVITY", 1.0f);
  EXPECT_FLOAT_EQ(ABSVAL(3, 1.0f, 0.0f), 6.2831855f * 9.81f);
}

}  // namespace
}  // namespace wr
