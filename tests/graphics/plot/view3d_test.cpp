// tests/graphics/plot/view3d_test.cpp: the 3-D view: the default view
// matrix against one worked out by hand, the eye directions of the view
// angles, axis scales, perspective, the fit into the plot area and the
// failures.
#include <algorithm>
#include <array>
#include <cmath>

#include "plot3d_fixture.h"

namespace wr::test {
namespace {

using View3 = PlotTest;

// The 3-D box 0..2 on every axis.
void cube() {
  for (int a = 1; a <= 3; ++a) ASSERT_EQ(DEFAX(0, 2, 1, a), 0);
}

// The eye vector's direction, normalised.
std::array<double, 3> eyeDirection() {
  const auto& e = m3stat().eyeVec;
  const double n = std::sqrt(double(e[1]) * e[1] + double(e[2]) * e[2] + double(e[3]) * e[3]);
  return {e[1] / n, e[2] / n, e[3] / n};
}

TEST_F(View3, DefaultViewMatrixIsTheHandComputedOne) {
  picture();
  cube();
  const Mat4 v = currentView();
  // From (1, -1, 1): window x = ((x-1) + (y-1)) / sqrt 2, y = (-(x-1) + (y-1)
  // + 2 (z-1)) / sqrt 6, z = ((x-1) - (y-1) + (z-1)) / sqrt 3, scaled by
  // k = 0.7 / (2 sqrt 3) (the depth is the widest) about the centre 0.5.
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
  const double k = 0.7 / (2 * r3);
  const double expected[16] = {k / r2, -k / r6, k / r3, 0,  k / r2,          k / r6,          -k / r3,        0,
                               0,      2 * k / r6, k / r3, 0, 0.5 - r2 * k, 0.5 - 2 * k / r6, 0.5 - k / r3, 1};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(v[static_cast<std::size_t>(i)], expected[i], 2e-6) << "element " << i;
  EXPECT_NEAR(m3stat().fit, k, 1e-6);
  const auto e = eyeDirection();
  EXPECT_NEAR(e[0], 1 / r3, 1e-6);
  EXPECT_NEAR(e[1], -1 / r3, 1e-6);
  EXPECT_NEAR(e[2], 1 / r3, 1e-6);
  EXPECT_EQ(m3stat().eyeVec[0], 0.0f);
}

struct Angles {
  float azimuth, elevation;
  double x, y, z;  // where the viewer is, in data terms
};

class ViewAngles : public PlotTest, public ::testing::WithParamInterface<Angles> {};

TEST_P(ViewAngles, EyeLiesWhereTheAnglesSay) {
  picture();
  cube();
  const Angles a = GetParam();
  ASSERT_EQ(VUAND(a.azimuth, a.elevation, 0), 0);
  (void)currentView();
  const auto e = eyeDirection();
  EXPECT_NEAR(e[0], a.x, 1e-5);
  EXPECT_NEAR(e[1], a.y, 1e-5);
  EXPECT_NEAR(e[2], a.z, 1e-5);
  EXPECT_EQ(m3stat().parallel, 1);
}

const double kC = std::cos(30 * 3.14159265358979 / 180), kS = 0.5;
INSTANTIATE_TEST_SUITE_P(Views, ViewAngles,
                         ::testing::Values(Angles{0, 0, 0, -1, 0}, Angles{0, 90, 0, 0, 1}, Angles{90, 0, 1, 0, 0},
                                           Angles{-90, 0, -1, 0, 0}, Angles{180, 30, 0, kC, kS},
                                           Angles{45, -30, kC / std::sqrt(2.0), -kC / std::sqrt(2.0), -kS}));

TEST_F(View3, EveryViewFitsTheBoxIntoThePlotAreaCentred) {
  picture();
  ASSERT_EQ(DEFAX(-3, 5, 1, 1), 0);
  ASSERT_EQ(DEFAX(10, 11, 0.2f, 2), 0);
  ASSERT_EQ(DEFAX(0, 100, 20, 3), 0);
  ASSERT_EQ(DEFPAG(0.2f, 0.6f, 1), 0);
  const float views[][3] = {{0, 0, 0}, {30, 20, 0}, {-120, 60, 0}, {30, 20, 0.05f}};
  for (const auto& w : views) {
    ASSERT_EQ(VUAND(w[0], w[1], w[2]), 0);
    const Mat4 v = currentView();
    std::array<double, 3> lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (int k = 0; k < 8; ++k) {
      const auto p = project(v, k & 1 ? 5 : -3, k & 2 ? 11 : 10, k & 4 ? 100 : 0);
      for (int a = 0; a < 3; ++a) {
        lo[a] = std::min(lo[a], p[a]);
        hi[a] = std::max(hi[a], p[a]);
      }
    }
    const double area[3][2] = {{0.2, 0.6}, {0.15, 0.85}, {0.15, 0.85}};
    double fill = 0;
    for (int a = 0; a < 3; ++a) {
      EXPECT_GE(lo[a], area[a][0] - 1e-5);
      EXPECT_LE(hi[a], area[a][1] + 1e-5);
      EXPECT_NEAR(lo[a] + hi[a], area[a][0] + area[a][1], 1e-5);
      fill = std::max(fill, (hi[a] - lo[a]) / (area[a][1] - area[a][0]));
    }
    EXPECT_NEAR(fill, 1.0, 1e-5) << "the box fills the area in one direction";
  }
}

TEST_F(View3, PerspectiveEyeIsAtTheInverseDistanceFromTheCentre) {
  picture();
  cube();
  ASSERT_EQ(VUAND(30, 20, 0.1f), 0);
  (void)currentView();
  const auto& e = m3stat().eyeVec;
  EXPECT_EQ(m3stat().parallel, 0);
  ASSERT_GT(e[0], 0);
  const double a = 30 * 3.14159265358979 / 180, el = 20 * 3.14159265358979 / 180;
  const double expected[3] = {1 + 10 * std::sin(a) * std::cos(el), 1 - 10 * std::cos(a) * std::cos(el),
                              1 + 10 * std::sin(el)};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(e[k + 1] / e[0], expected[k], 1e-3);
}

TEST_F(View3, AxisScaleStretchesHeightsBeforeTheProjection) {
  picture();
  cube();
  ASSERT_EQ(VUSCA(2, 3), 0);
  ASSERT_EQ(VUAND(0, 0, 0), 0);  // from the negative y side, level
  const Mat4 v = currentView();
  const auto o = project(v, 0, 0, 0), up = project(v, 0, 0, 1), right = project(v, 1, 0, 0);
  EXPECT_NEAR((up[1] - o[1]) / (right[0] - o[0]), 2.0, 1e-5);
  // A direction given by angles is not scaled with the data: the kernel
  // direction (1, 1, 1) then lies lower in data terms.
  ASSERT_EQ(VUAND(45, 35.26439f, 0), 0);
  (void)currentView();
  const auto e = eyeDirection();
  EXPECT_NEAR(e[2] / e[0], 0.5, 1e-4);
  EXPECT_NEAR(e[1] / e[0], -1.0, 1e-4);
}

TEST_F(View3, DefaultEyeDirectionIsScaledWithTheData) {
  picture();
  cube();
  ASSERT_EQ(VUSCA(2, 3), 0);
  (void)currentView();
  const auto e = eyeDirection();  // the viewer stays at (1, -1, 1) in data terms
  EXPECT_NEAR(e[2] / e[0], 1.0, 1e-5);
  EXPECT_NEAR(e[1] / e[0], -1.0, 1e-5);
}

TEST_F(View3, NegativeEyeDistanceIsReportedAndTakenAsParallel) {
  picture();
  cube();
  ASSERT_EQ(VUAND(30, 20, 0), 0);
  const Mat4 parallel = currentView();
  EXPECT_EQ(VUAND(30, 20, -1), 112);
  const Mat4 v = currentView();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(v[static_cast<std::size_t>(i)], parallel[static_cast<std::size_t>(i)], 1e-6);
  const auto lines = reportLines();
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], reportOf(11, 2, 0, 0, 0, 0)[0]);
  EXPECT_EQ(lines[4], reportOf(11, 2, 0, 0, 3, 0)[4]);
}

TEST_F(View3, BoxOfNoExtentGivesTheLargestFit) {
  picture();
  (void)currentView();  // no axis defined: every range is 0 to 0
  EXPECT_EQ(m3stat().fit, 1e30f);
}

TEST_F(View3, ZeroAxisScaleRefusesTheSingularView) {
  picture();
  cube();
  ASSERT_EQ(VUSCA(0, 1), 0);
  ASSERT_EQ(BGNTRN(), 0);
  EXPECT_EQ(M3TRN(), 754);
  (void)ENDTRN();
  const auto lines = reportLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], reportOf(75, 4, 0, 0, 0, 0)[0]);
  EXPECT_EQ(lines[1], reportOf(75, 4, 0, 0, 0, 0)[1]);
}

}  // namespace
}  // namespace wr::test
