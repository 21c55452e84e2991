// tests/waves/encfrq_test.cpp: frequencies of encounter from the settings of
// the current data set.
#include "waves/encfrq.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/dalib_fixture.h"

namespace wr {
namespace {

class EncfrqTest : public test::SettingsStoreTest {
 protected:
  void SetUp() override {
    SettingsStoreTest::SetUp();
    newDatabase();
    int st = 0;
    DADFRC("GRAVITY", 9.81f, " ", st);
    // One length for each of the 50 data sets. Only the second differs, so a result shows which
    // entry was read: at Froude number 0.2 a length of 100 gives U = 6.264184 and a length of 25
    // gives half of that.
    std::vector<float> lengths(50, 100.0f);
    lengths[1] = 25.0f;  // data set 2
    DAPURA("CHAR LENGTH", 50, lengths, 1, st);
    ASSERT_EQ(st, 0);
  }
};

TEST_F(EncfrqTest, ForwardSpeedFromFroudeNumberAndCharacteristicLength) {
  std::vector<float> w{1.0f, 0.5f};
  ENCFRQ(2, 0.2f, 0.0f, w);  // U = 0.2 sqrt(981) = 6.264184
  EXPECT_FLOAT_EQ(w[0], 1.638551f);
  // The shift is U w^2 / g times the cosine of the heading, so 0.5 gains 0.638551 * 0.25 =
  // 0.159638 where 1.0 gains the full 0.638551. At a heading of pi the same amount is subtracted.
  EXPECT_FLOAT_EQ(w[1], 0.5f + 6.264184f / 9.81f * 0.25f);
  std::vector<float> h{1.0f};
  ENCFRQ(1, 0.2f, 3.1415927f, h);
  EXPECT_FLOAT_EQ(h[0], 1.0f - 0.638551f);
  // A Froude number of 0, or a count of 0 or below, must leave the vector exactly as it was, and
  // without a message.
  for (auto [n, fn, beta] : {std::tuple{2, 0.0f, 0.0f}, {0, 0.3f, 0.0f}, {-1, 0.3f, 0.0f}}) {
    std::vector<float> u{1.0f, 2.0f};
    ENCFRQ(n, fn, beta, u);
    EXPECT_EQ(u, (std::vector<float>{1.0f, 2.0f}));
  }
  std::vector<float> side{1.0f};
  // In single precision the cosine of pi/2 is about -4e-8 and not 0, hence the tolerance.
  ENCFRQ(1, 0.3f, 3.1415927f / 2, side);
  EXPECT_NEAR(side[0], 1.0f, 1e-7);
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(EncfrqTest, TheCharacteristicLengthIsThatOfTheCurrentDataSet) {
  openBody();
  std::vector<float> w{1.0f};
  ENCFRQ(1, 0.2f, 0.0f, w);  // L = 25: U = 0.2 sqrt(245.25)
  EXPECT_FLOAT_EQ(w[0], 1.0f + 0.2f * std::sqrt(9.81f * 25.0f) / 9.81f);
}

TEST_F(EncfrqTest, GravityThatIsNotPositiveLeavesTheFrequencies) {
  // The constant exists but holds 0. ENCFRQ must stop before dividing by it and report one message
  // with status -1.
  DACHRC("GRAVITY", 0.0f);
  std::vector<float> w{1.0f, 2.0f};
  ENCFRQ(2, 0.2f, 0.0f, w);
  EXPECT_EQ(w, (std::vector<float>{1.0f, 2.0f}));
  const auto shown = takeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(trimmedView(shown[0].at(0)), "S/R ENCFRQ, Call to DAGERC, Status =    -1");
}

class EncfrqWithoutLengthsTest : public test::SettingsStoreTest {};

TEST_F(EncfrqWithoutLengthsTest, AMissingCharacteristicLengthLeavesTheFrequencies) {
  // Gravity is stored but no length, so the message names DAGERA and not DAGERC.
  newDatabase();
  int st = 0;
  DADFRC("GRAVITY", 9.81f, " ", st);
  std::vector<float> w{1.0f};
  ENCFRQ(1, 0.2f, 0.0f, w);
  EXPECT_EQ(w[0], 1.0f);
  const auto shown = takeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(trimmedView(shown[0].at(0)), "S/R ENCFRQ, Call to DAGERA, Status =    -1");
}

}  // namespace
}  // namespace wr
