// tests/graphics/plot/hidden3d_test.cpp: hidden-line removal. A ridge
// surface and the grid of its back walls are drawn on the capturing device
// and every drawn stretch is checked against a depth test of the test's
// own: the surface's bilinear patches ray-cast along the line of sight. No
// drawn point may lie behind a nearer part of the surface, and the parts
// that are plainly in view must be drawn. The visibility codes of single
// points are checked where they are obvious.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "plot3d_fixture.h"

namespace wr::test {
namespace {

using Hidden3 = PlotTest;

constexpr int kN = 31;

double ridge(double x, double y) {
  const double t = (y - 0.45) / 0.12;
  return 0.8 * std::exp(-t * t) * (0.6 + 0.4 * x) + 0.05 * x;
}

// The surface as the test sees it: bilinear patches over the nodes.
struct Surface {
  std::vector<float> z;
  int n = kN;
  double at(double x, double y) const {
    const double gx = x * (n - 1), gy = y * (n - 1);
    const int i = std::clamp(static_cast<int>(gx), 0, n - 2), j = std::clamp(static_cast<int>(gy), 0, n - 2);
    const double fx = gx - i, fy = gy - j;
    const auto h = [&](int a, int b) { return static_cast<double>(z[static_cast<std::size_t>(b * n + a)]); };
    return (1 - fy) * ((1 - fx) * h(i, j) + fx * h(i + 1, j)) + fy * ((1 - fx) * h(i, j + 1) + fx * h(i + 1, j + 1));
  }
};

// The line of sight through a window point: data point p0 + w a3 has window
// depth w.
struct Sight {
  double inv[3][3];
  double t[3];
  explicit Sight(const Mat4& v) {
    const double a[3][3] = {{v[0], v[4], v[8]}, {v[1], v[5], v[9]}, {v[2], v[6], v[10]}};
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
        inv[r][c] = (a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1]) / det;
      }
    }
    for (int k = 0; k < 3; ++k) t[k] = v[static_cast<std::size_t>(12 + k)];
  }
  std::array<double, 3> data(double x, double y, double w) const {
    const double q[3] = {x - t[0], y - t[1], w - t[2]};
    std::array<double, 3> p{};
    for (int r = 0; r < 3; ++r) p[static_cast<std::size_t>(r)] = inv[r][0] * q[0] + inv[r][1] * q[1] + inv[r][2] * q[2];
    return p;
  }
};

// The window depth of the nearest point of the surface on the line of
// sight through (x, y), or -1 when the line misses it.
double nearestDepth(const Surface& s, const Sight& sight, double x, double y) {
  const auto f = [&](double w, bool& inside) {
    const auto p = sight.data(x, y, w);
    inside = p[0] >= 0 && p[0] <= 1 && p[1] >= 0 && p[1] <= 1;
    return inside ? p[2] - s.at(p[0], p[1]) : 0.0;
  };
  const int steps = 600;
  double wPrev = 1.0;
  bool inPrev = false;
  double fPrev = f(wPrev, inPrev);
  for (int k = 1; k <= steps; ++k) {
    const double w = 1.0 - k * (1.0 / steps);
    bool in = false;
    const double fw = f(w, in);
    if (in && inPrev && (fw <= 0) != (fPrev <= 0)) {
      double a = wPrev, b = w;
      for (int it = 0; it < 30; ++it) {
        const double mid = 0.5 * (a + b);
        bool dummy = false;
        if ((f(mid, dummy) <= 0) == (fPrev <= 0)) a = mid; else b = mid;
      }
      return 0.5 * (a + b);
    }
    wPrev = w;
    fPrev = fw;
    inPrev = in;
  }
  return -1;
}

// Whether the surface hides the window point (x, y, depth) by more than
// tol, here and at four neighbours r away, so that a point at a silhouette
// does not count.
bool plainlyHidden(const Surface& s, const Sight& sight, double x, double y, double depth, double tol, double r) {
  const double offsets[5][2] = {{0, 0}, {r, 0}, {-r, 0}, {0, r}, {0, -r}};
  for (const auto& o : offsets) {
    if (nearestDepth(s, sight, x + o[0], y + o[1]) <= depth + tol) return false;
  }
  return true;
}

bool plainlyVisible(const Surface& s, const Sight& sight, double x, double y, double depth, double tol, double r) {
  const double offsets[5][2] = {{0, 0}, {r, 0}, {-r, 0}, {0, r}, {0, -r}};
  for (const auto& o : offsets) {
    if (nearestDepth(s, sight, x + o[0], y + o[1]) > depth + tol) return false;
  }
  return true;
}

double distanceToSegment(const Seg3& g, double x, double y) {
  const double ux = g.b[0] - g.a[0], uy = g.b[1] - g.a[1];
  const double l2 = ux * ux + uy * uy;
  double t = l2 > 0 ? ((x - g.a[0]) * ux + (y - g.a[1]) * uy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(g.a[0] + t * ux - x, g.a[1] + t * uy - y);
}

TEST_F(Hidden3, RidgeSurfaceShowsNoLineBehindANearerPart) {
  CaptureDriver& d = picture();
  Surface s;
  s.z = heights(kN, kN, 0, 1, 0, 1, ridge);
  std::vector<int> nodes(static_cast<std::size_t>((kN * kN + 15) / 16));
  ASSERT_EQ(PLOMA3(s.z, kN, kN, 0, 1, 0, 1, nodes, static_cast<int>(nodes.size())), 0);
  // The grid of the back walls, hidden by the surface too.
  ASSERT_EQ(M3GRID(32, 2, 2, 2, 0, 0, s.z, kN, nodes), 0);
  ASSERT_EQ(ENDPIC(), 0);
  EXPECT_TRUE(reportLines().empty());
  const Mat4 v = currentView();
  const Sight sight(v);
  const std::vector<Seg3> drawn = segments3(d);
  ASSERT_GT(drawn.size(), 500u);

  const double tol = 0.004, r = 0.003;
  int samples = 0, behind = 0;
  for (const Seg3& g : drawn) {
    for (int k = 1; k <= 3; ++k) {
      const double t = k / 4.0;
      const double x = g.a[0] + t * (g.b[0] - g.a[0]), y = g.a[1] + t * (g.b[1] - g.a[1]);
      const double depth = g.a[2] + t * (g.b[2] - g.a[2]);
      ++samples;
      if (plainlyHidden(s, sight, x, y, depth, tol, r)) {
        ++behind;
        ADD_FAILURE() << "drawn at (" << x << ", " << y << ") depth " << depth << " behind the surface at depth "
                      << nearestDepth(s, sight, x, y);
        if (behind > 5) return;
      }
    }
  }
  EXPECT_GT(samples, 1500);

  // The mesh as it is in data: what is plainly hidden is a good part of it,
  // and what is plainly in view is drawn.
  int hiddenMesh = 0, visibleMesh = 0, missing = 0;
  for (int line = 0; line < kN; ++line) {
    for (int k = 0; k < 4 * (kN - 1); ++k) {
      const double a = line / (kN - 1.0), b = (k + 0.5) / (4.0 * (kN - 1));
      for (int dir = 0; dir < 2; ++dir) {
        const double x = dir == 0 ? b : a, y = dir == 0 ? a : b;
        const auto p = project(v, x, y, s.at(x, y));
        if (plainlyHidden(s, sight, p[0], p[1], p[2], tol, r)) {
          ++hiddenMesh;
        } else if (plainlyVisible(s, sight, p[0], p[1], p[2], tol, r)) {
          ++visibleMesh;
          const bool covered = std::any_of(drawn.begin(), drawn.end(),
                                           [&](const Seg3& g) { return distanceToSegment(g, p[0], p[1]) < 2e-4; });
          if (!covered) ++missing;
        }
      }
    }
  }
  EXPECT_GT(hiddenMesh, 2000);
  EXPECT_GT(visibleMesh, 1500);
  EXPECT_LT(missing, visibleMesh / 200) << missing << " of " << visibleMesh << " points in view not drawn";
}

struct PointCase {
  float elevation;  // of the view, degrees
  float x, y, z;
  int code;
};

class Visibility : public PlotTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(Visibility, CodeOfAPointAgainstTheRidge) {
  picture();
  const PointCase c = GetParam();
  const std::vector<float> z = heights(kN, kN, 0, 1, 0, 1, ridge);
  std::vector<int> nodes(static_cast<std::size_t>((kN * kN + 15) / 16));
  ASSERT_EQ(VUAND(0, c.elevation, 0), 0);
  ASSERT_EQ(PLOMA3(z, kN, kN, 0, 1, 0, 1, nodes, static_cast<int>(nodes.size())), 0);
  EXPECT_EQ(VISPT3(z, kN, c.x, c.y, c.z), c.code);
}

// Seen from the negative y side: in front of the ridge the surface is seen
// from above; behind it, low down, it is hidden, unless the view is steep.
INSTANTIATE_TEST_SUITE_P(
    Points, Visibility,
    ::testing::Values(PointCase{20, 0.5f, 0.1f, static_cast<float>(ridge(0.5, 0.1)), 1},
                      PointCase{20, 0.5f, 0.8f, static_cast<float>(ridge(0.5, 0.8)), 0},
                      PointCase{20, 0.5f, 0.8f, 1.5f, 1}, PointCase{85, 0.5f, 0.8f, static_cast<float>(ridge(0.5, 0.8)), 1},
                      PointCase{-20, 0.5f, 0.1f, -0.1f, 2}, PointCase{-20, 0.5f, 0.1f, static_cast<float>(ridge(0.5, 0.1)), 2}));

TEST_F(Hidden3, FlatSurfaceIsSeenFromAboveOrFromBelowEverywhere) {
  CaptureDriver& d = picture();
  const std::vector<float> z(25, 1.0f);
  std::vector<int> nodes(2);
  for (const float elevation : {35.0f, -35.0f}) {
    d.clear();
    ASSERT_EQ(VUAND(20, elevation, 0), 0);
    ASSERT_EQ(PLOMA3(z, 5, 5, 0, 4, 0, 4, nodes, 2), 0);
    const int expected = elevation > 0 ? 1 : 2;
    for (int i = 1; i <= 5; ++i) {
      for (int j = 1; j <= 5; ++j) EXPECT_EQ(nodeCode(nodes, 5, i, j), expected);
    }
    EXPECT_EQ(VISPT3(z, 5, 1.3f, 2.7f, 1.0f), expected);
    // Both sides are drawn: the whole mesh, 2 x 5 lines of 4 segments.
    double length = 0;
    for (const Seg3& g : segments3(d)) length += std::hypot(g.b[0] - g.a[0], g.b[1] - g.a[1]);
    const Mat4 v = currentView();
    const auto o = project(v, 0, 0, 1), ex = project(v, 4, 0, 1), ey = project(v, 0, 4, 1);
    const double expectedLength = 5 * std::hypot(ex[0] - o[0], ex[1] - o[1]) + 5 * std::hypot(ey[0] - o[0], ey[1] - o[1]);
    EXPECT_NEAR(length, expectedLength, 1e-4);
  }
}

TEST_F(Hidden3, SideModeLeavesOutTheSideNotAskedFor) {
  CaptureDriver& d = picture();
  const std::vector<float> z(25, 1.0f);
  std::vector<int> nodes(2);
  ASSERT_EQ(VUAND(20, -35, 0), 0);  // from below: every point has code 2
  ASSERT_EQ(PLOMA3(z, 5, 5, 0, 4, 0, 4, nodes, 2), 0);
  for (const int side : {0, 1, 2}) {
    d.clear();
    m3stat().sideMode = side;
    ASSERT_EQ(BGNTRN(), 0);
    ASSERT_EQ(M3TRN(), 0);
    ASSERT_EQ(M3LIN(0.5f, 0.5f, 1, 0, z, 5, nodes), 0);
    ASSERT_EQ(M3LIN(3.5f, 2.5f, 1, 1, z, 5, nodes), 0);
    ASSERT_EQ(ENDTRN(), 0);
    EXPECT_EQ(segments3(d).empty(), side == 1) << "side mode " << side;
  }
}

TEST_F(Hidden3, WallLineBehindTheRidgeIsCutAtTheCrest) {
  CaptureDriver& d = picture();
  const std::vector<float> z = heights(kN, kN, 0, 1, 0, 1, ridge);
  std::vector<int> nodes(static_cast<std::size_t>((kN * kN + 15) / 16));
  ASSERT_EQ(VUAND(0, 20, 0), 0);
  ASSERT_EQ(PLOMA3(z, kN, kN, 0, 1, 0, 1, nodes, static_cast<int>(nodes.size())), 0);
  d.clear();
  // A vertical line on the back wall y = 1: hidden below where the line of
  // sight grazes the crest, seen above it.
  ASSERT_EQ(BGNTRN(), 0);
  ASSERT_EQ(M3TRN(), 0);
  ASSERT_EQ(M3LIN(0.5f, 1, 0, 0, z, kN, nodes), 0);
  ASSERT_EQ(M3LIN(0.5f, 1, 1, 1, z, kN, nodes), 0);
  ASSERT_EQ(ENDTRN(), 0);
  const std::vector<Seg3> drawn = segments3(d);
  ASSERT_EQ(drawn.size(), 1u);
  // Along the grid line x = 0.5 the surface runs straight from node to
  // node, so the lowest point of the wall whose line of sight (rising at
  // 20 degrees towards y = 0) clears it is set by a node.
  const double tan20 = std::tan(20 * 3.14159265358979 / 180);
  double clear = 0;
  for (int j = 0; j < kN; ++j) {
    const double y = j / (kN - 1.0);
    clear = std::max(clear, z[static_cast<std::size_t>(j * kN + 15)] - (1 - y) * tan20);
  }
  const Mat4 v = currentView();
  const auto low = project(v, 0.5, 1, clear), top = project(v, 0.5, 1, 1);
  EXPECT_NEAR(drawn[0].b[1], top[1], 1e-5);
  EXPECT_NEAR(drawn[0].a[1], low[1], 2.0 / 1024 * (top[1] - project(v, 0.5, 1, 0)[1]));
}

}  // namespace
}  // namespace wr::test
