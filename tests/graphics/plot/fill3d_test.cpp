// tests/graphics/plot/fill3d_test.cpp: regular matrices filled from an
// irregular grid (exact for a bilinear height, extrapolated beyond the
// input) and from scattered points (inverse-distance weights worked out
// here), and the input each of them refuses.
#include <cmath>
#include <vector>

#include "plot3d_fixture.h"

namespace wr::test {
namespace {

using Fill3 = PlotTest;

double bilinear(double x, double y) { return 1.5 - 0.7 * x + 2.25 * y + 0.4 * x * y; }

TEST_F(Fill3, IrregularGridIsExactForABilinearHeight) {
  const std::vector<float> xi{-1, -0.2f, 0.1f, 1.7f, 3}, yi{0, 0.5f, 2, 2.2f};
  std::vector<float> zi;
  for (float y : yi) {
    for (float x : xi) zi.push_back(static_cast<float>(bilinear(x, y)));
  }
  // Output grids beyond the input on every side, and inside it only (a
  // first column that lies in a later interval).
  const float ranges[2][4] = {{-2, 4, -1, 3}, {0.5f, 2.5f, 1, 2.1f}};
  for (const auto& r : ranges) {
    const int nxo = 13, nyo = 9;
    std::vector<float> zo(nxo * nyo);
    std::vector<int> iw(nxo + nyo);
    ASSERT_EQ(IRRMAT(xi, 5, yi, 4, zi, zo, nxo, nyo, iw, r[0], r[1], r[2], r[3]), 0);
    for (int l = 0; l < nyo; ++l) {
      for (int k = 0; k < nxo; ++k) {
        const double x = r[0] + (r[1] - r[0]) * k / (nxo - 1.0), y = r[2] + (r[3] - r[2]) * l / (nyo - 1.0);
        EXPECT_NEAR(zo[static_cast<std::size_t>(l * nxo + k)], bilinear(x, y), 2e-5 * (1 + std::fabs(bilinear(x, y))));
      }
    }
  }
}

TEST_F(Fill3, SameRegularGridReproducesTheMatrixWithItsUndefinedNodes) {
  const std::vector<float> xi{0, 1, 2, 3}, yi{10, 20, 30};
  std::vector<float> zi{4, 1, 7, -2, 0.5f, 1e30f, 3, 8, 9, 6, 5, 2};
  std::vector<float> zo(12);
  std::vector<int> iw(7);
  ASSERT_EQ(IRRMAT(xi, 4, yi, 3, zi, zo, 4, 3, iw, 0, 3, 10, 30), 0);
  for (std::size_t k = 0; k < zi.size(); ++k) EXPECT_FLOAT_EQ(zo[k], zi[k]);
  // Between nodes an undefined corner of some weight leaves the node undefined.
  std::vector<float> fine(7 * 5);
  std::vector<int> iw2(12);
  ASSERT_EQ(IRRMAT(xi, 4, yi, 3, zi, fine, 7, 5, iw2, 0, 3, 10, 30), 0);
  EXPECT_GE(fine[static_cast<std::size_t>(1 * 7 + 1)], 1e30f);  // (0.5, 15): corner (1, 20) undefined
  EXPECT_FLOAT_EQ(fine[static_cast<std::size_t>(4 * 7 + 6)], 2);  // (3, 30) a defined node
  EXPECT_FLOAT_EQ(fine[static_cast<std::size_t>(0 * 7 + 5)], 0.5f * (7 - 2));  // (2.5, 10)
}

struct Refused {
  const char* name;
  std::vector<float> xi;
  int nxi, nxo;
};

class IrregularRefused : public PlotTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(IrregularRefused, LeavesTheOutputAsItWas) {
  picture();
  const Refused c = GetParam();
  const std::vector<float> yi{0, 1}, zi(8, 1.0f);
  std::vector<float> zo(8, -5.0f);
  std::vector<int> iw(8);
  EXPECT_EQ(IRRMAT(c.xi, c.nxi, yi, 2, zi, zo, c.nxo, 2, iw, 0, 1, 0, 1), 113) << c.name;
  for (float v : zo) EXPECT_EQ(v, -5.0f);
}

INSTANTIATE_TEST_SUITE_P(Input, IrregularRefused,
                         ::testing::Values(Refused{"one point", {0, 1, 2, 3}, 1, 2},
                                           Refused{"repeated", {0, 1, 1, 3}, 4, 2},
                                           Refused{"falling", {0, 2, 1, 3}, 4, 2},
                                           Refused{"one column", {0, 1, 2, 3}, 4, 1}));

TEST_F(Fill3, ScatteredPointsAreWeightedByInverseSquaredDistance) {
  // Cells of 1 x 2 over 0..4 x 0..8; distances in cells.
  const std::vector<float> x{1, 1.5f, 2.4f, -2.5f, 9.5f, 1e20f}, y{2, 3, 6.2f, 4, 4, 0};
  const std::vector<float> z{3, 5, 7, 100, 100, 100};
  std::vector<float> zm(25), w(25);
  ASSERT_EQ(PTSMAT(x, y, z, 6, zm, 5, 5, w, 0, 4, 0, 8), 0);
  const auto node = [&](int i, int j) { return zm[static_cast<std::size_t>(j * 5 + i)]; };
  // Node (1, 1) is the first point itself: its weight 1e6 outweighs the rest.
  EXPECT_NEAR(node(1, 1), 3, 1e-5);
  // Node (2, 2) at (2, 4): first point sqrt(1 + 1) cells away, second
  // sqrt(0.25 + 0.25), third sqrt(0.16 + 1.21).
  const double w1 = 1 / 2.0, w2 = 1 / 0.5, w3 = 1 / (0.16 + 1.21);
  EXPECT_NEAR(node(2, 2), (3 * w1 + 5 * w2 + 7 * w3) / (w1 + w2 + w3), 1e-5);
  // Farther than two cells from every point: undefined; the points beyond
  // the grid (2.5 cells left, 5.5 right, far away) reach no node.
  EXPECT_GE(node(4, 0), 1e30f);
  EXPECT_GE(node(0, 4), 1e30f);
  // Node (0, 2) at (0, 4): the first two points only (3 at 2 cells squared,
  // 5 at 2.5); the point 2.5 cells left of it does not count.
  EXPECT_NEAR(node(0, 2), (3 * 0.5 + 5 * 0.4) / 0.9, 1e-5);
}

TEST_F(Fill3, ScatteredPointsRefuseAGridOfNoCells) {
  picture();
  const std::vector<float> x{1}, y{1}, z{1};
  std::vector<float> zm(10, -5), w(10);
  EXPECT_EQ(PTSMAT(x, y, z, 1, zm, 1, 10, w, 0, 4, 0, 8), 113);
  EXPECT_EQ(PTSMAT(x, y, z, 1, zm, 5, 2, w, 2, 2, 0, 8), 113);
  for (float v : zm) EXPECT_EQ(v, -5.0f);
}

}  // namespace
}  // namespace wr::test
