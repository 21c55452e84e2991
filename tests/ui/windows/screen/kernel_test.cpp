// tests/ui/windows/screen/kernel_test.cpp: the test picture drawn through
// the graphics kernel's own routines on the screen device: its curve,
// marker, fill and text reach window 1 where the data put them.
#include "screen_fixture.h"

namespace wr::test {
namespace {

TEST_F(ScreenTest, APictureDrawnThroughTheKernel) {
  ASSERT_EQ(NITDEV(kScreenDevice), 0);
  const int n = unit(1), row0 = height1(1);
  // Window 0 to 10 on the unit square of the device: a user point x is
  // the pixel x / 10 x N + 0.5.
  const auto px = [&](double x) { return static_cast<int>(static_cast<float>(x / 10 * n) + 0.5f); };
  const auto row = [&](double y) { return row0 - px(y); };
  drawTestPicture();

  const std::vector<Call> lines = drawn(1, "polyline");
  ASSERT_EQ(lines.size(), 2u);
  // The curve: one polyline in red through every point of the data.
  const Call& c = lines[0];
  ASSERT_EQ(c.points.size(), 91u);
  EXPECT_EQ(c.pen.colour, wiRgb(255, 0, 0));
  for (int i = 0; i <= 90; i += 15) {
    const double x = 0.5 + 0.1 * i;
    EXPECT_NEAR(c.points[static_cast<std::size_t>(i)].x, px(x), 1) << i;
    EXPECT_NEAR(c.points[static_cast<std::size_t>(i)].y, row(testCurve(x)), 1) << i;
  }
  // The marker: a square around (3, 3) in the curve's colour; its half
  // size int(0.02 x N) / 2, grid steps of half that.
  const Call& m = lines[1];
  ASSERT_EQ(m.points.size(), 5u);
  EXPECT_EQ(m.points.front(), m.points.back());
  EXPECT_EQ(m.pen.colour, wiRgb(255, 0, 0));
  EXPECT_NEAR((m.points[0].x + m.points[1].x) / 2.0, px(3), 1);
  EXPECT_NEAR((m.points[1].y + m.points[2].y) / 2.0, row(3), 1);
  EXPECT_EQ(m.points[1].x - m.points[0].x, 4 * (static_cast<int>(0.02f * n) / 2 / 2));

  const std::vector<Call> fills = drawn(1, "polygon");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].colour, wiRgb(0, 255, 0));
  ASSERT_EQ(fills[0].points.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // The kernel draws from the second vertex round to the first.
    const WiPoint expected{px(kTriangleX[(k + 1) % 3]), row(kTriangleY[(k + 1) % 3])};
    EXPECT_NEAR(fills[0].points[static_cast<std::size_t>(k)].x, expected.x, 1) << k;
    EXPECT_NEAR(fills[0].points[static_cast<std::size_t>(k)].y, expected.y, 1) << k;
  }

  const std::vector<Call> texts = drawn(1, "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Heave");
  EXPECT_EQ(texts[0].colour, wiRgb(0, 0, 0));
  // It starts at (1, 9); its top is the baseline less the ascent.
  EXPECT_NEAR(texts[0].points[0].x, px(1), 1);
  EXPECT_NEAR(texts[0].points[0].y + port_.measureText(window(1), texts[0].font, "Heave").ascent, row(9), 1);

  // Releasing the device closes its top-level window.
  const WiHandle w = window(1);
  EXPECT_EQ(RLSDEV(kScreenDevice), 0);
  EXPECT_FALSE(port_.exists(w));
}

}  // namespace
}  // namespace wr::test
