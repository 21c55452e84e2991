// tests/waves/spread_test.cpp: spreading weights for cos-power, user and
// long-crested spreading, and the cos-power sector integrals.
#include "waves/spread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "waves/message_capture.h"
#include "waves/refs.h"

namespace wr {
namespace {

using test::relClose;

// Drives SPRWGT through three kinds of spreading, chosen by its first argument: 0 for cos-power, 1
// for long-crested and 5 for a user table. Angles are passed in radians, while the messages print
// the main direction in degrees. The checks cover the weights, the status (0 or -1) and the
// message text, which the fixture collects and shownText joins. Weights and status usually start
// at values such as -1 and 9, so a result that was not written is noticed. COSSPR is checked
// separately against stored reference rows.
constexpr float kDeg = 3.1415927f / 180.0f;

class SpreadTest : public test::MessageCaptureTest {
 protected:
  // Joins the captured lines so that one find covers the whole output. A phrase broken over two
  // lines would not be found, because a newline is put after each line.
  static std::string shownText() {
    std::string t;
    for (const std::string& l : shownLines()) t += l + "\n";
    return t;
  }
};

std::vector<float> degrees(std::initializer_list<float> d) {
  std::vector<float> r;
  for (float v : d) r.push_back(v * kDeg);
  return r;
}

TEST_F(SpreadTest, CosPowerWeightsMatchTheSectorIntegrals) {
  // A row holds the exponent, the count m, m angles and then m expected weights. With m = 3 the
  // angles are at 2 to 4 and the weights at 5 to 7.
  for (const test::RefRow& r : test::refs("cosspr")) {
    const int p = int(r[0]), m = int(r[1]);
    std::vector<float> theta(r.begin() + 2, r.begin() + 2 + m);
    std::vector<float> w(std::size_t(m), -1.0f);
    float sum = 0;
    COSSPR(p, theta, m, w, sum);
    for (int k = 0; k < m; ++k) EXPECT_TRUE(relClose(w[k], r[2 + m + k], 2e-6)) << "p " << p << " k " << k;
  }
  // With no sectors the sum must be set to 0, not left at its earlier value of 5.
  std::vector<float> none;
  float sum = 5;
  COSSPR(2, none, 0, none, sum);
  EXPECT_EQ(sum, 0.0f);
}

TEST_F(SpreadTest, RelativeDirectionsWrapAroundTheMainDirection) {
  std::vector<float> dirs;
  // Index k stands for 10k degrees, so the main direction 350 is index 35. Directions 80 and 260
  // lie exactly 90 degrees away, and the zero check below leaves out these two borders.
  for (int k = 0; k < 36; ++k) dirs.push_back(float(k * 10) * kDeg);
  std::vector<float> w(36);
  int status = 9;
  SPRWGT(0, 2, {}, {}, 36, dirs, 350.0f * kDeg, 0.001f, w, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 1.0, 1e-6);
  // Symmetric about 350 degrees: 0 (+10) and 340 (-10), 10 (+20) and 330 (-20).
  EXPECT_NEAR(w[0], w[34], 1e-6);
  EXPECT_NEAR(w[1], w[33], 1e-6);
  EXPECT_GT(w[35], w[0]);
  // Behind (170 - 350 = +180 and beyond +-90): 0.
  for (int k = 9; k <= 25; ++k) EXPECT_EQ(w[std::size_t(k)], 0.0f) << k * 10;
}

TEST_F(SpreadTest, CosPowerAcrossTheForwardHalfPlaneIsSymmetricAndSumsToOne) {
  std::vector<float> dirs;
  // Index 12 is the main direction, 30 degrees, and each step is 15 degrees. Indices 6 and 18 are
  // therefore the borders at -90 and +90, and what lies outside them must be exactly 0.
  for (int k = -12; k <= 12; ++k) dirs.push_back(float(30 + 15 * k) * kDeg);
  std::vector<float> w(dirs.size());
  int status = 9;
  SPRWGT(0, 2, {}, {}, int(dirs.size()), dirs, 30.0f * kDeg, 0.001f, w, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 1.0, 1e-6);
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(w[std::size_t(12 - k)], w[std::size_t(12 + k)], 1e-7) << k;
  for (std::size_t k = 0; k < dirs.size(); ++k) {
    if (k < 6 || k > 18) {
      EXPECT_EQ(w[k], 0.0f) << k;
    }
  }
  // A single forward direction gets everything, whatever the exponent.
  for (int p : {0, 1, 6}) {
    std::vector<float> one(3);
    // Relative to 10 degrees the directions lie at -10, 110 and -130, so only the first is in the
    // forward half-plane and normalising gives it weight 1.
    SPRWGT(0, p, {}, {}, 3, degrees({0, 120, 240}), 10.0f * kDeg, 0.001f, one, status);
    EXPECT_EQ(one, (std::vector<float>{1, 0, 0})) << p;
  }
}

TEST_F(SpreadTest, LongCrestedSeaTakesTheOneMatchingDirection) {
  const std::vector<float> dirs{0.0f, 0.5f, 1.0f};
  std::vector<float> w(3, -1.0f);
  int status = 9;
  SPRWGT(1, 0, {}, {}, 3, dirs, 0.5005f, 0.001f, w, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(w, (std::vector<float>{0, 1, 0}));
  EXPECT_TRUE(shownLines().empty());
  // The nearest direction is 0.2 away, far beyond the tolerance of 0.001. The weights must be
  // cleared, as the array still holds the 1 of the call before.
  SPRWGT(1, 0, {}, {}, 3, dirs, 0.3f, 0.001f, w, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(w, (std::vector<float>{0, 0, 0}));
  const std::string shown = shownText();
  EXPECT_NE(shown.find("Error in correspondence relative and main wave directions"), std::string::npos);
  EXPECT_NE(shown.find("Only    0 of    1 matches for main direction    17.189"), std::string::npos) << shown;
}

TEST_F(SpreadTest, UserFunctionWeightsByMatchAndReportsMissingPoints) {
  const std::vector<float> dirs = degrees({0, 30, 60, 90, 120});
  const std::vector<float> given = degrees({-60, -30, 0, 30, 60});
  const std::vector<float> gw{0.1f, 0.2f, 0.4f, 0.2f, 0.1f};
  std::vector<float> w(5, -1.0f);
  int status = 9;
  SPRWGT(5, 0, given, gw, 5, dirs, 60.0f * kDeg, 0.001f, w, status);
  EXPECT_EQ(status, 0);
  // The main direction is subtracted before the table is searched: 0 - 60 = -60 takes 0.1, 60 - 60
  // = 0 takes 0.4. The table's weights are copied as given.
  EXPECT_EQ(w, (std::vector<float>{0.1f, 0.2f, 0.4f, 0.2f, 0.1f}));
  // 4 of 5 points match: the matched weights, status -1 and the message.
  SPRWGT(5, 0, given, gw, 5, degrees({0, 30, 60, 90, 150}), 60.0f * kDeg, 0.001f, w, status);
  EXPECT_EQ(status, -1);
  // 150 - 60 = 90 is not in the table, so that direction gets 0. The four matched weights stay and
  // are not rescaled to a sum of 1, even though the status reports failure.
  EXPECT_EQ(w, (std::vector<float>{0.1f, 0.2f, 0.4f, 0.2f, 0.0f}));
  EXPECT_NE(shownText().find("Only    4 of    5 matches for main direction    60.000"), std::string::npos)
      << shownText();
}

TEST_F(SpreadTest, NoDirectionInsideTheCosPowerSpreadingIsRefused) {
  std::vector<float> w(2, -1.0f);
  int status = 9;
  SPRWGT(0, 2, {}, {}, 2, degrees({180, 200}), 0.0f, 0.001f, w, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(w, (std::vector<float>{0, 0}));
  EXPECT_NE(shownText().find("Only    0 of    2 matches"), std::string::npos) << shownText();
}

}  // namespace
}  // namespace wr
