// tests/graphics/plot/surface3d_test.cpp: surfaces (the z range of a flat
// or empty matrix, undefined heights drawn as a trough, the failures), the
// grids of the back and the front walls with logarithmic lines, and the
// placement of the 3-D axes, checked in window coordinates through the
// view.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "plot3d_fixture.h"

namespace wr::test {
namespace {

using Surface3 = PlotTest;

bool near(float a, double b, double tol = 1e-5) { return std::fabs(a - b) <= tol; }

int draw(std::vector<float>& z, int nx, int ny, float x0, float x1, float y0, float y1) {
  std::vector<int> nodes(static_cast<std::size_t>((nx * ny + 15) / 16));
  return PLOMA3(z, nx, ny, x0, x1, y0, y1, nodes, static_cast<int>(nodes.size()));
}

TEST_F(Surface3, FlatSurfaceWidensItsHeightsByTheXRange) {
  picture();
  std::vector<float> z(16, 5.0f);
  ASSERT_EQ(draw(z, 4, 4, 0, 10, 0, 1), 0);
  // 5.0 becomes 5.0 to max(5.005, 5.0 + 0.001 x 10) = 5.01, whose nice
  // steps are 0.002 (5.005 would give steps of 0.001).
  EXPECT_FLOAT_EQ(pstate().dataStart[2], 5.0f);
  EXPECT_FLOAT_EQ(pstate().step[2], 0.002f);
  EXPECT_FLOAT_EQ(pstate().dataEnd[2], 5.01f);
  EXPECT_FLOAT_EQ(pstate().dataStart[0], 0);
  EXPECT_FLOAT_EQ(pstate().dataEnd[0], 10);
}

TEST_F(Surface3, FlatSurfaceBeyondSinglePrecisionStillGetsARange) {
  picture();
  std::vector<float> z(16, -1e25f);  // neither 1.001 m nor m + 0.01 lies above it
  ASSERT_EQ(draw(z, 4, 4, 0, 10, 0, 1), 0);
  EXPECT_GT(pstate().dataEnd[2], pstate().dataStart[2]);
  EXPECT_LE(pstate().dataStart[2], -1e25f);
}

TEST_F(Surface3, MatrixWithoutDefinedHeightsDrawsNothingWithAWarning) {
  CaptureDriver& d = picture();
  std::vector<float> z(16, 1e30f);
  EXPECT_EQ(draw(z, 4, 4, 0, 1, 0, 1), 112);
  EXPECT_TRUE(segments3(d).empty());
  EXPECT_EQ(reportLines()[0], reportOf(11, 2, 0, 0, 0, 0)[0]);
}

TEST_F(Surface3, RangeOfNoLengthRefusesThePicture) {
  CaptureDriver& d = picture();
  std::vector<float> z(16, 1.0f);
  EXPECT_EQ(draw(z, 4, 4, 1, 1, 0, 1), 114);
  EXPECT_TRUE(segments3(d).empty());
  EXPECT_EQ(draw(z, 4, 4, 0, 1, 2, 1), 114);
}

TEST_F(Surface3, NodeMapTooSmallEndsTheRun) {
  picture();
  std::vector<float> z(400, 1.0f);
  std::vector<int> nodes(24);
  EXPECT_EQ(exitCodeOf([&] { (void)PLOMA3(z, 20, 20, 0, 1, 0, 1, nodes, 24); }), 1);
}

TEST_F(Surface3, UndefinedColumnIsATroughWithDropsToTheBase) {
  CaptureDriver& d = picture();
  // z = 2 + y / 2 over 0..4 x 0..4; the column x = 2 undefined. The base is
  // the bottom of the nice range, 2.
  std::vector<float> z = heights(5, 5, 0, 4, 0, 4, [](double x, double y) { return x == 2 ? 1e30 : 2 + 0.5 * y; });
  ASSERT_EQ(draw(z, 5, 5, 0, 4, 0, 4), 0);
  ASSERT_FLOAT_EQ(pstate().dataStart[2], 2);
  const Mat4 v = currentView();
  const std::vector<Seg3> drawn = segments3(d);
  // The wall x = 1 faces the viewer: each node there drops straight down to
  // the base. The trough's floor runs at the base to x = 2; its point
  // (1 + t, j) is seen while the line of sight, rising one unit for each
  // unit towards +x and -y, clears the edge x = 3 of the far side: 4 - t >=
  // 2 + (j - 2 + t) / 2, so up to t = min(1, 2 - j / 3).
  for (int j = 1; j <= 4; ++j) {
    const auto top = project(v, 1, j, 2 + 0.5 * j), bottom = project(v, 1, j, 2);
    const bool drop = std::any_of(drawn.begin(), drawn.end(), [&](const Seg3& g) {
      return (near(g.a[0], top[0]) && near(g.a[1], top[1]) && near(g.b[0], bottom[0]) && near(g.b[1], bottom[1])) ||
             (near(g.b[0], top[0]) && near(g.b[1], top[1]) && near(g.a[0], bottom[0]) && near(g.a[1], bottom[1]));
    });
    EXPECT_TRUE(drop) << "row " << j;
    const auto seen = project(v, 1 + std::min(1.0, 2 - j / 3.0), j, 2);
    const bool floor = std::any_of(drawn.begin(), drawn.end(), [&](const Seg3& g) {
      return (near(g.a[0], bottom[0]) && near(g.a[1], bottom[1]) && near(g.b[0], seen[0], 2e-4) &&
              near(g.b[1], seen[1], 2e-4)) ||
             (near(g.b[0], bottom[0]) && near(g.b[1], bottom[1]) && near(g.a[0], seen[0], 2e-4) &&
              near(g.a[1], seen[1], 2e-4));
    });
    EXPECT_TRUE(floor) << "row " << j;
  }
}

// Whether a drawn segment runs along the wall at height h from `from` to
// `to` (either way), as the view shows it.
bool wallLine(const std::vector<Seg3>& drawn, const Mat4& v, std::array<double, 2> from, std::array<double, 2> to,
              double h) {
  const auto p = project(v, from[0], from[1], h), q = project(v, to[0], to[1], h);
  return std::any_of(drawn.begin(), drawn.end(), [&](const Seg3& g) {
    return (near(g.a[0], p[0]) && near(g.a[1], p[1]) && near(g.b[0], q[0]) && near(g.b[1], q[1])) ||
           (near(g.a[0], q[0]) && near(g.a[1], q[1]) && near(g.b[0], p[0]) && near(g.b[1], p[1]));
  });
}

TEST_F(Surface3, WallGridsOfBackAndFrontWallsWithLogarithmicLines) {
  CaptureDriver& d = picture();
  ASSERT_EQ(DEFAX(1, 3, 1, 3), 0);  // heights: decades 1 to 3 (10 to 1000)
  std::vector<float> z(16, 1.0f);
  std::vector<int> nodes(1);
  ASSERT_EQ(PLOMA3(z, 4, 4, 0, 1, 0, 1, nodes, 1), 0);
  const Mat4 v = currentView();
  std::vector<double> levels;
  for (int decade = 1; decade <= 2; ++decade) {
    for (int b = 1; b <= 9; ++b) levels.push_back(decade + std::log10(double(b)));
  }
  levels.push_back(3);
  // Seen from (1, -1, 1) the walls x = 0 and y = 1 are at the back.
  d.clear();
  ASSERT_EQ(M3GRID(32, 0, 0, -9, 0, 0, z, 4, nodes), 0);
  std::vector<Seg3> drawn = segments3(d);
  EXPECT_EQ(drawn.size(), 2 * 19u);
  for (std::size_t k = 1; k < levels.size(); ++k) {  // the lowest lies in the surface
    EXPECT_TRUE(wallLine(drawn, v, {0, 0}, {0, 1}, levels[k])) << levels[k];
    EXPECT_TRUE(wallLine(drawn, v, {0, 1}, {1, 1}, levels[k])) << levels[k];
  }
  d.clear();
  ASSERT_EQ(M3GRID(64, 0, 0, -9, 0, 0, z, 4, nodes), 0);
  drawn = segments3(d);
  EXPECT_EQ(drawn.size(), 2 * 19u);
  for (std::size_t k = 0; k < levels.size(); ++k) {
    EXPECT_TRUE(wallLine(drawn, v, {1, 0}, {1, 1}, levels[k])) << levels[k];
    EXPECT_TRUE(wallLine(drawn, v, {0, 0}, {1, 0}, levels[k])) << levels[k];
  }
}

TEST_F(Surface3, ZAxisOnOppositeVerticalEdgesForPlusAndMinusThree) {
  CaptureDriver& d = picture();
  for (int a = 1; a <= 3; ++a) ASSERT_EQ(DEFAX(0, 2, 1, a), 0);
  const Mat4 v = currentView();
  const double corners[2][2] = {{0, 0}, {2, 2}};  // (xmin, ymin) for 3, (xmax, ymax) for -3
  for (int k = 0; k < 2; ++k) {
    d.clear();
    ASSERT_EQ(AXIS3(k == 0 ? 3 : -3), 0);
    const std::vector<Seg3> drawn = segments3(d);
    ASSERT_EQ(drawn.size(), 1u + 3u) << "the line and a tick at 0, 1, 2";
    const auto lo = project(v, corners[k][0], corners[k][1], 0), hi = project(v, corners[k][0], corners[k][1], 2);
    const Seg3& line = drawn[0];
    EXPECT_TRUE(near(line.a[0], lo[0]) && near(line.b[0], hi[0], 1e-5)) << "axis " << (k == 0 ? 3 : -3);
    EXPECT_NEAR(std::fabs(line.b[1] - line.a[1]), hi[1] - lo[1], 1e-5);
    EXPECT_NEAR(std::min(line.a[1], line.b[1]), lo[1], 1e-5);
    EXPECT_EQ(pstate().cur.axis, 3);
    EXPECT_EQ(pstate().cur.tickCount, 3);
  }
}

TEST_F(Surface3, XAxisRunsAlongTheFrontBottomEdgeWithTicksBelow) {
  CaptureDriver& d = picture();
  for (int a = 1; a <= 3; ++a) ASSERT_EQ(DEFAX(0, 2, 0.5f, a), 0);
  const Mat4 v = currentView();
  d.clear();
  ASSERT_EQ(AXIS3(1), 0);
  const std::vector<Seg3> drawn = segments3(d);
  ASSERT_EQ(drawn.size(), 1u + 5u);
  const auto a = project(v, 0, 0, 0), b = project(v, 2, 0, 0);
  EXPECT_TRUE(near(drawn[0].a[0], a[0]) && near(drawn[0].a[1], a[1]));
  EXPECT_TRUE(near(drawn[0].b[0], b[0]) && near(drawn[0].b[1], b[1]));
  for (std::size_t k = 1; k < drawn.size(); ++k) {
    const auto at = project(v, 0.5 * double(k - 1), 0, 0);
    EXPECT_TRUE(near(drawn[k].a[0], at[0]) && near(drawn[k].a[1], at[1])) << "tick " << k;
    EXPECT_LT(drawn[k].b[1], drawn[k].a[1]) << "pointing down";
  }
}

}  // namespace
}  // namespace wr::test
