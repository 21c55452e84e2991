// tests/graphics/drivers/postscript/kernel_test.cpp: a graph drawn through
// the graphics kernel's own routines onto the PostScript device: curve,
// markers, text and filled and hatched areas, read by Ghostscript.
#include <array>
#include <cmath>

#include "graphics/drivers/postscript/ps_fixture.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "platform/record_io.h"

namespace wr::test {
namespace {

class PsKernelDrawing : public PsTest {
 protected:
  void SetUp() override {
    resetGraphicsKernelForTest();
    rio::resetUnits();
    ASSERT_EQ(openUnit6(dir_), 0);
    registerPostscriptDriver();
  }
  void TearDown() override {
    PsTest::TearDown();
    resetGraphicsKernelForTest();
    rio::resetUnits();
  }
};

double curve(double x) { return 5 + 3 * std::sin(x); }

TEST_F(PsKernelDrawing, GraphDrawnThroughTheKernelRendersWhereItWasDrawn) {
  allowance_ = 12;  // the text's glyphs and the markers
  const std::string path = dir_.file("graph.PS");
  const int fd = OPNFIL(90, path);
  ASSERT_GE(fd, 0);
  const int options[] = {fd, 0, 1};
  ASSERT_EQ(NITOPT(options, 3), 0);
  ASSERT_EQ(NITDEV(kPostscriptDevice), 0);
  const float window[] = {0, 10, 0, 10}, viewport[] = {0, 1, 0, 1};
  ASSERT_EQ(WINDW(window), 0);
  ASSERT_EQ(VPORT(viewport), 0);
  ASSERT_EQ(BGNPIC(1), 0);
  EXPECT_EQ(COTIND(4), 0);
  EXPECT_EQ(LINE(0.5f, static_cast<float>(curve(0.5)), 0), 0);
  for (double x = 0.6; x <= 9.5; x += 0.1) EXPECT_EQ(LINE(static_cast<float>(x), static_cast<float>(curve(x)), 1), 0);
  EXPECT_EQ(MSIZE(0.02f), 0);
  for (double x = 1; x <= 9; x += 2) {
    EXPECT_EQ(LINE(static_cast<float>(x), static_cast<float>(curve(x)), 0), 0);
    EXPECT_EQ(MARKER(5), 0);
  }
  EXPECT_EQ(COTIND(1), 0);
  EXPECT_EQ(SOFCHA(0), 0);  // the device's own fonts
  EXPECT_EQ(CSIZES(0.25f, 0.35f), 0);
  EXPECT_EQ(LINE(1, 9.2f, 0), 0);
  EXPECT_EQ(CHARC("Heave (m) ^ 100%"), 0);
  const float fx[] = {6, 9, 7.5f}, fy[] = {0.5f, 0.5f, 1.8f};
  EXPECT_EQ(COTIND(2), 0);
  EXPECT_EQ(POLY(fx, fy, 3, 1), 0);
  const float hx[] = {1, 4, 4, 1}, hy[] = {0.5f, 0.5f, 1.8f, 1.8f};
  EXPECT_EQ(POLY(hx, hy, 4, 3), 0);
  EXPECT_EQ(ENDPIC(), 0);
  EXPECT_EQ(RLSDEV(kPostscriptDevice), 0);
  EXPECT_EQ(CIOCLF(fd), 0);

  const std::string eps = readFile(path);
  EXPECT_NE(eps.find("%%Pages: 1 \n"), std::string::npos);
  EXPECT_NE(eps.find("(Heave \\(m\\) \\136 100%) "), std::string::npos) << body(eps);
  const auto image = renderPage(path, 72);
  ASSERT_TRUE(image);
  // Window 0 to 10 on the unit square of 2312 device units; the page
  // turned: page x = 20 + 0.24 y, page y = 816 - 0.24 x.
  const auto pixel = [](double x, double y) {
    const double dx = x / 10 * 2312, dy = y / 10 * 2312;
    return std::pair<int, int>{static_cast<int>(20 + 0.24 * dy), static_cast<int>(842 - (816 - 0.24 * dx))};
  };
  for (double x = 0.75; x < 9.4; x += 0.5) {
    const auto [px, py] = pixel(x, curve(x));
    bool ink = false;
    for (int d = -1; d <= 1; ++d) ink = ink || image->ink(px + d, py) || image->ink(px, py + d);
    EXPECT_TRUE(ink) << x;
    const auto [qx, qy] = pixel(x, curve(x) - 0.8);
    EXPECT_FALSE(image->ink(qx, qy)) << x;
  }
  const auto [tx, ty] = pixel(7.5, 1.0);  // inside the solid triangle
  const auto red = image->at(tx, ty);
  EXPECT_GT(red[0], 200);
  EXPECT_LT(red[1] + red[2], 100);
}

// A page drawn after a mark and taken back leaves the file as if it had
// never been drawn: what follows it is written as without it, and the
// trailer counts two pages (Ghostscript reads every file of the folder).
TEST_F(PsKernelDrawing, APageTakenBackToItsMarkLeavesTheFileAsIfItWasNeverDrawn) {
  const auto files = pagesWithoutAndWithOneTakenBack(
      kPostscriptDevice, dir_.file("plain.PS"), dir_.file("back.PS"), [](const std::string& path) {
        resetGraphicsKernelForTest();
        registerPostscriptDriver();
        const int fd = OPNFIL(90, path);
        const int options[] = {fd, 0, 1};
        if (fd < 0 || NITOPT(options, 3) != 0 || NITDEV(kPostscriptDevice) != 0) return -1;
        int none = -1;
        EXPECT_EQ(BAKDEV(none), 0);
        EXPECT_EQ(none, 0);  // no mark yet: nothing taken back
        return fd;
      });
  EXPECT_NE(body(files[0]).find("%%Pages: 2 \n"), std::string::npos) << body(files[0]);
  EXPECT_TRUE(body(files[1]) == body(files[0]));
}

}  // namespace
}  // namespace wr::test
