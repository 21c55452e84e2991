// tests/graphics/kernel/transform_test.cpp: windows, viewports, the
// modelling transformation, its stack and the views, against points
// computed by hand.
#include <array>
#include <cmath>

#include "graphics/kernel/primitives.h"
#include "kernel_fixture.h"

namespace wr::test {
namespace {

using Transform = KernelTest;

// Pushes user points through the kernel's current matrix with USRWIN and compares the window
// points with values worked out by hand. The matrix, compose mode, bracket stack, window and
// viewport are kernel state that carries over from call to call within a test, so the order of
// calls is part of what each test checks. Refused calls are checked twice: by return code, and by
// the seven-line reports that reportLines() yields.
struct Point {
  float x, y, z;
};

// A failed status does not stop the test, so p starts zeroed to keep the later comparison on
// defined values.
Point toWindow(float x, float y, float z) {
  Point p{};
  EXPECT_EQ(USRWIN(x, y, z, p.x, p.y, p.z), 0);
  return p;
}

void expectNear(Point p, Point want, float tol = 1e-5f) {
  EXPECT_NEAR(p.x, want.x, tol);
  EXPECT_NEAR(p.y, want.y, tol);
  EXPECT_NEAR(p.z, want.z, tol);
}

TEST_F(Transform, ElementaryTransformationsMovePointsAsComputedByHand) {
  const float c30 = std::sqrt(3.0f) / 2;
  struct Case {
    const char* name;
    std::function<void()> make;
    Point in, out;
  };
  // SCAL's second argument picks the axis, 0 meaning all three; ROTAD takes degrees and an axis
  // from 1 to 3. The last case turns x = 2 into 2 cos 30 and 2 sin 30 = 1 and leaves z alone.
  const Case cases[] = {
      {"none", [] {}, {1, 2, 3}, {1, 2, 3}},
      {"translation", [] { XLAT3(1, 2, 3); }, {1, 1, 1}, {2, 3, 4}},
      {"scaling all", [] { SCAL(2, 0); }, {1, -2, 3}, {2, -4, 6}},
      {"scaling y", [] { SCAL(3, 2); }, {1, 2, 3}, {1, 6, 3}},
      {"rotation z 90", [] { ROTAD(90, 3); }, {1, 0, 0}, {0, 1, 0}},
      {"rotation x 90", [] { ROTAD(90, 1); }, {0, 1, 0}, {0, 0, 1}},
      {"rotation y 90", [] { ROTAD(90, 2); }, {0, 0, 1}, {1, 0, 0}},
      {"rotation z 30", [] { ROTAD(30, 3); }, {2, 0, 5}, {2 * c30, 1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset each case would compose with the one before it.
    EXPECT_EQ(IDEN(), 0);
    c.make();
    expectNear(toWindow(c.in.x, c.in.y, c.in.z), c.out);
  }
}

TEST_F(Transform, ComposeModeDecidesWhichTransformationActsFirst) {
  XLAT3(1, 0, 0);
  SCAL(2, 0);  // mode 0: the scaling acts first
  // 1 x 2 + 1 = 3; the other order gives (1 + 1) x 2 = 4, as below.
  expectNear(toWindow(1, 0, 0), {3, 0, 0});
  IDEN();
  EXPECT_EQ(MODTRN(1), 0);
  XLAT3(1, 0, 0);
  SCAL(2, 0);  // mode 1: the scaling acts after the translation
  expectNear(toWindow(1, 0, 0), {4, 0, 0});
}

TEST_F(Transform, FirstCompositionAfterIdentityReplacesIt) {
  Mat4 m;
  // Sixteen different nonzero entries make a swapped or dropped element show up in the exact
  // comparison.
  for (int i = 0; i < 16; ++i) m[static_cast<std::size_t>(i)] = 0.1f * static_cast<float>(i + 1);
  IDEN();
  COMP(m);
  Mat4 saved{};
  EXPECT_EQ(SAVTRN(saved), 0);
  EXPECT_EQ(saved, m);
}

TEST_F(Transform, StackHoldsTenLevelsAndReportsUnmatchedCalls) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(BGNTRN(), 0) << i;
  EXPECT_EQ(BGNTRN(), 162);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ENDTRN(), 0) << i;
  EXPECT_EQ(ENDTRN(), 162);
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 14u);
  // Refused calls are numbered too: the eleventh BGNTRN is call 11 and the eleventh ENDTRN call
  // 22. The last value is the stack depth, 10 when full and 0 when empty.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), reportOf(16, 2, 11, 35, 0, 10));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()), reportOf(16, 2, 22, 36, 0, 0));
}

TEST_F(Transform, EndOfBracketRestoresMatrixActivationAndMode) {
  Mat4 doubling{};
  G1IDEN(doubling);
  doubling[0] = doubling[5] = doubling[10] = 2;
  BGNTRN();
  TRAN(doubling);
  MODTRN(1);
  ENDTRN();
  expectNear(toWindow(1, 1, 1), {1, 1, 1});  // the matrix is no longer in force
  XLAT3(1, 0, 0);
  SCAL(2, 0);  // mode 0 again
  expectNear(toWindow(1, 0, 0), {3, 0, 0});
}

TEST_F(Transform, PerspectiveFromAnEyeOnTheZAxis) {
  // Seen from (0, 0, 10), a point at z = 5 is projected onto z = 0 by the
  // factor 10 / (10 - 5).
  EXPECT_EQ(PERS(0, 0, 10), 0);
  expectNear(toWindow(2, 3, 5), {4, 6, 10});
  expectNear(toWindow(2, 3, 0), {2, 3, 0});
}

TEST_F(Transform, PerspectiveFromAnEyeOnTheYAxisIsFinite) {
  EXPECT_EQ(PERS(0, 5, 0), 0);
  Mat4 m{};
  SAVTRN(m);
  for (float v : m) EXPECT_TRUE(std::isfinite(v));
  // The line of sight (y) becomes window z; user z points down the screen.
  expectNear(toWindow(1, 0, 2), {1, -2, 0});
  // Halfway to the eye the factor is 5 / (5 - 2.5) = 2, so the depth 2.5 becomes 5.
  expectNear(toWindow(0, 2.5f, 0), {0, 0, 5});
}

TEST_F(Transform, AxonometricViewKeepsUpUpAndLooksAlongTheEye) {
  EXPECT_EQ(AXON(1, 1, 1), 0);
  const float s2 = std::sqrt(2.0f), s3 = std::sqrt(3.0f), s6 = std::sqrt(6.0f);
  // The view keeps lengths: a point on the line of sight lands at the origin with its whole length
  // as depth.
  expectNear(toWindow(1, 1, 1), {0, 0, s3});
  expectNear(toWindow(0, 1, 0), {0, 2 / s6, 1 / s3});
  expectNear(toWindow(1, 0, 0), {1 / s2, -1 / s6, 1 / s3});
}

TEST_F(Transform, WindowOfNoWidthIsReportedAndLeavesTheTolerance) {
  const std::array<float, 4> wide{0, 1000, 0, 1}, flat{5, 5, 0, 1}, unit{0, 1, 0, 1};
  EXPECT_EQ(WINDW(wide), 0);
  EXPECT_EQ(PERS(0, 0, 1e-4f), 113);  // shorter than 1e-6 x 1000
  EXPECT_EQ(WINDW(flat), 152);
  EXPECT_EQ(PERS(0, 0, 1e-4f), 113);
  EXPECT_EQ(WINDW(unit), 0);
  // The unit window lowers the limit to 1e-6, so the same eye distance now passes.
  EXPECT_EQ(PERS(0, 0, 1e-4f), 0);
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 21u);
  // The middle report is WINDW's; its value 1 is the position of the flat axis's first limit,
  // which is 3 for y in the next test.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 14), reportOf(15, 2, 3, 20, 1, 1));
}

TEST_F(Transform, AxesBeforeAFlatOneAreKept) {
  const std::array<float, 4> first{1, 2, 3, 4}, flat{0, 5, 7, 7};
  WINDW(first);
  EXPECT_EQ(WINDW(flat), 152);
  std::array<float, 6> lim{};
  EXPECT_EQ(DATWIN(lim), 0);
  // x takes the new 0 to 5, y keeps 3 to 4, and z was never set.
  EXPECT_EQ(lim, (std::array<float, 6>{0, 5, 3, 4, 0, 1}));
  EXPECT_EQ(reportLines()[5], reportOf(15, 2, 2, 20, 1, 3)[5]);
}

TEST_F(Transform, ConversionsBetweenWindowAndNormalisedCoordinates) {
  const std::array<float, 4> window{0, 10, -5, 5}, viewport{0.2f, 0.6f, 0.5f, 1.0f};
  WINDW(window);
  VPORT(viewport);
  float wx, wy, wz, nx, ny, nz;
  // x: (0.4 - 0.2) / 0.4 x 10 = 5; y lies on the viewport's lower edge, hence -5.
  EXPECT_EQ(NDCWIN(0.4f, 0.5f, 0.5f, wx, wy, wz), 0);
  EXPECT_NEAR(wx, 5, 1e-5f);
  EXPECT_NEAR(wy, -5, 1e-5f);
  EXPECT_NEAR(wz, 0.5f, 1e-6f);
  EXPECT_EQ(WINNDC(10, 0, 0, nx, ny, nz), 0);
  EXPECT_NEAR(nx, 0.6f, 1e-6f);
  EXPECT_NEAR(ny, 0.75f, 1e-6f);
  EXPECT_NEAR(nz, 0, 1e-6f);
}

TEST_F(Transform, WindowToUserReusesTheLastInverse) {
  float ux, uy, uz;
  XLAT3(1, 0, 0);
  EXPECT_EQ(WINUSR(1, 3, 0, 0, ux, uy, uz), 0);
  EXPECT_NEAR(ux, 2, 1e-6f);
  SCAL(2, 0);
  // A first argument of 0 reuses the stored inverse; 1 computes it afresh, giving (3 - 1) / 2 = 1
  // below.
  EXPECT_EQ(WINUSR(0, 3, 0, 0, ux, uy, uz), 0);
  EXPECT_NEAR(ux, 2, 1e-6f);  // still the inverse of the translation
  EXPECT_EQ(WINUSR(1, 3, 0, 0, ux, uy, uz), 0);
  EXPECT_NEAR(ux, 1, 1e-6f);
}

TEST_F(Transform, WindowToUserRefusesASingularMatrix) {
  Mat4 flat{};
  G1IDEN(flat);
  flat[10] = 0;  // z is lost
  TRAN(flat);
  float ux, uy, uz;
  EXPECT_EQ(WINUSR(1, 1, 1, 1, ux, uy, uz), 503);
  EXPECT_EQ(reportLines(), reportOf(50, 3, 2, 249, 1, -1));
}

}  // namespace
}  // namespace wr::test
