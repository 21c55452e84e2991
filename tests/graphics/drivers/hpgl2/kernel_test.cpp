// tests/graphics/drivers/hpgl2/kernel_test.cpp: a graph drawn through the
// graphics kernel's own routines onto the HP-GL/2 device, read back by
// hp2xx.
#include <array>
#include <cmath>

#include "graphics/drivers/hpgl2/hp2_fixture.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "platform/record_io.h"

namespace wr::test {
namespace {

class Hp2KernelDrawing : public Hp2Test {
 protected:
  void SetUp() override {
    resetGraphicsKernelForTest();
    rio::resetUnits();
    ASSERT_EQ(openUnit6(dir_), 0);
    registerHpgl2Driver();
  }
  void TearDown() override {
    Hp2Test::TearDown();
    resetGraphicsKernelForTest();
    rio::resetUnits();
  }
};

// The window 0 to 10 fills the unit square, the shorter side of the plot
// area: 7800 plotter units on paper code 0; the kernel's points are
// truncated to whole units.
TEST_F(Hp2KernelDrawing, CurveDrawnThroughTheKernelIsWhereHp2xxDrawsIt) {
  const std::string path = dir_.file("graph.HPG2");
  const int fd = OPNFIL(93, path);
  ASSERT_GE(fd, 0);
  const int options[] = {fd, 0, 1, 0, 1};  // bare HP-GL/2, colour mode 1
  ASSERT_EQ(NITOPT(options, 5), 0);
  ASSERT_EQ(NITDEV(kHpgl2Device), 0);
  const float window[] = {0, 10, 0, 10}, viewport[] = {0, 1, 0, 1};
  ASSERT_EQ(WINDW(window), 0);
  ASSERT_EQ(VPORT(viewport), 0);
  ASSERT_EQ(BGNPIC(1), 0);
  std::vector<std::pair<int, int>> drawn;
  for (int i = 0; i <= 40; ++i) {
    const float x = 0.5f + 0.2f * static_cast<float>(i), y = 5 + 3 * std::sin(x);
    EXPECT_EQ(LINE(x, y, i == 0 ? 0 : 1), 0);
    drawn.emplace_back(static_cast<int>(x / 10 * 7800), static_cast<int>(y / 10 * 7800));
  }
  EXPECT_EQ(SOFCHA(0), 0);
  EXPECT_EQ(CSIZES(0.25f, 0.35f), 0);
  EXPECT_EQ(LINE(1, 9.2f, 0), 0);
  EXPECT_EQ(CHARC("Heave (m)"), 0);
  EXPECT_EQ(ENDPIC(), 0);
  EXPECT_EQ(RLSDEV(kHpgl2Device), 0);
  EXPECT_EQ(CIOCLF(fd), 0);

  EXPECT_NE(readFile(path).find("LBHeave (m)\x07"), std::string::npos);
  const auto svg = hp2xxSvg(path, 8000, 8000);
  ASSERT_TRUE(svg);
  // The first polyline is the curve; hp2xx draws the label with its own
  // strokes after it.
  const auto lines = hp2xxPolylines(*svg, 8000);
  ASSERT_FALSE(lines.empty()) << *svg;
  const auto& got = lines[0];
  ASSERT_EQ(got.size(), drawn.size()) << *svg;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(got[i].first, drawn[i].first, 1.5) << i;
    EXPECT_NEAR(got[i].second, drawn[i].second, 1.5) << i;
  }
}

// A page drawn after a mark and taken back leaves the PCL job as if it had
// never been drawn (hp2xx reads both files).
TEST_F(Hp2KernelDrawing, APageTakenBackToItsMarkLeavesTheJobAsIfItWasNeverDrawn) {
  const auto files = pagesWithoutAndWithOneTakenBack(
      kHpgl2Device, dir_.file("plain.HPG2"), dir_.file("back.HPG2"), [](const std::string& path) {
        resetGraphicsKernelForTest();
        registerHpgl2Driver();
        const int fd = OPNFIL(93, path);
        const int options[] = {fd, 0, 0, 0, 1};
        return fd >= 0 && NITOPT(options, 5) == 0 && NITDEV(kHpgl2Device) == 0 ? fd : -1;
      });
  EXPECT_GT(files[0].size(), 100u);
  EXPECT_TRUE(files[1] == files[0]);
}

}  // namespace
}  // namespace wr::test
