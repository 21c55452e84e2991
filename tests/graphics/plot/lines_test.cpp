// tests/graphics/plot/lines_test.cpp: lines in page coordinates, the
// blanked-area store and its one warning, and arguments at the ends of
// the integer range.
#include <climits>
#include <optional>
#include <vector>

#include "plot_fixture.h"

namespace wr::test {
namespace {

using Lines = PlotTest;

TEST_F(Lines, PageLinesMoveDrawOrDoNothing) {
  CaptureDriver& d = picture();
  PAGLIN(0.2f, 0.3f, 0);
  PAGLIN(0.9f, 0.9f, -1);  // nothing, the current point stays
  float x = 0, y = 0, z = 0;
  EXPECT_EQ(DATUSR(x, y, z), 0);
  EXPECT_FLOAT_EQ(x, 0.2f);
  EXPECT_FLOAT_EQ(y, 0.3f);
  PAGLIN(0.4f, 0.3f, 1);
  ASSERT_EQ(decode(d).segs.size(), 1u);
  d.clear();
  const float px[4] = {0.1f, 0.2f, 0.2f, 0.1f}, py[4] = {0.1f, 0.1f, 0.2f, 0.2f};
  PAGPOL(px, py, 4, true, 1);  // a move and four lines, the last back
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 4u);
  EXPECT_EQ(dr.segs[3].x2, 0.1f);
  EXPECT_EQ(dr.segs[3].y2, 0.1f);
  EXPECT_EQ(exitCodeOf([] { PAGLIN(0.5f, 0.5f, 256); }), 1);  // the kernel's range check
}

TEST_F(Lines, BlankedAreaStoreWarnsOnceWhenFull) {
  picture();
  const std::vector<float> big(999, 0.5f);
  EXPECT_EQ(BLAADD(big, big, 999), 1);  // 999 + 2 points do not fit
  EXPECT_EQ(BLAADD(big, big, 998), 0);  // 998 + 2 do
  resetPlottingLayerForTest();
  PLINIT();
  const float x[3] = {0.1f, 0.3f, 0.2f}, y[3] = {0.1f, 0.1f, 0.4f};
  for (int i = 0; i < 100; ++i) ASSERT_EQ(BLACHK(x, y, 3, 1), 0);
  EXPECT_EQ(BLACHK(x, y, 3, 0), 1);  // a point is always visible
  const BlankStore& b = pstate().blank;
  EXPECT_EQ(b.areas, 100);
  EXPECT_EQ(b.points, 500);
  EXPECT_EQ(b.x[0], 0.1f);  // the bounding box, then the points
  EXPECT_EQ(b.y[1], 0.4f);
  EXPECT_EQ(b.x[3], 0.3f);
  EXPECT_EQ(BLAADD(x, y, 3), 1);  // the 101st: one warning
  EXPECT_EQ(BLAADD(x, y, 3), 1);  // the 102nd: silent
  std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 14u);  // the 999 points, then the 101st area
  EXPECT_EQ(lines[7], reportOf(67, 2, 0, 0, 0, 0)[0]);
  EXPECT_EQ(lines[12], reportOf(67, 2, 0, 0, 0, 0)[5]);
}

TEST_F(Lines, MostNegativeIntegersAreRefusedOrReportedCleanly) {
  picture();
  const float v[2] = {1, 2};
  std::optional<int> end = exitCodeOf([&] { EXPECT_EQ(DEFAXA(v, INT_MIN, 1), 113); });
  EXPECT_FALSE(end.has_value());
  EXPECT_EQ(exitCodeOf([] { (void)SELAX(INT_MIN); }), 1);
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[12], reportOf(11, 3, 0, 0, 0, INT_MIN)[5]);
}

}  // namespace
}  // namespace wr::test
