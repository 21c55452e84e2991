// tests/drawing/plotfiles_test.cpp: whole drawings into real plot files
// through the PostScript and SVG drivers, read back by Ghostscript,
// xmllint and rsvg-convert.
#include "drawing_fixture.h"
#include "graphics/drivers/driver_harness.h"
#include "graphics/drivers/postscript/postscript.h"
#include "graphics/drivers/svg/svg.h"

namespace wr::test {
namespace {

class PlotFiles : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ps_.reset();  // the real drivers in place of the capturing one
    registerPostscriptDriver();
    resetSvgDriverForTest();
    registerSvgDriver();
  }
  // A drawing of "G" with a diagonal line and the frame, on the device.
  void drawOn(int device) {
    initWithGraph();
    int st = 99;
    DWSDEV(device, st);
    ASSERT_EQ(st, 0);
    drawing();
    DWEXIT();
  }
  // One drawing on the current device.
  void drawing() {
    int st = 99;
    DWBDRW(st);
    ASSERT_EQ(st, 0) << ::testing::PrintToString(allLines());
    DWBDIS("GRAPH", "G", st);
    const std::array<float, 2> x{0.1f, 0.9f}, y{0.1f, 0.9f}, z{0, 0};
    DWDLIN(0, x, y, z, 1, st);
    DWEDIS(st);
    DWEDRW(st);
    ASSERT_EQ(st, 0);
  }
};

TEST_F(PlotFiles, APostScriptDrawingIsAnEpsGhostscriptReads) {
  drawOn(90);
  EXPECT_TRUE(shown("Closed plot file: WAVEREST.PS"));
  const std::string eps = readFile("WAVEREST.PS");
  const std::optional<Box> own = trailerBox(eps);
  ASSERT_TRUE(own) << "no trailer";
  const auto boxes = ghostscriptBoxes("WAVEREST.PS");
  ASSERT_TRUE(boxes);
  ASSERT_FALSE(boxes->empty());
  const Box& b = boxes->front();
  EXPECT_LT(b.llx, b.urx);
  EXPECT_LT(b.lly, b.ury);
  EXPECT_GE(b.llx, own->llx - 1);
  EXPECT_LE(b.urx, own->urx + 1);
  // The square drawing area of an A4 page: the border is as wide as high.
  EXPECT_NEAR(b.urx - b.llx, b.ury - b.lly, 2.0);
}

TEST_F(PlotFiles, AnSvgDrawingIsADocumentXmllintAndRsvgRead) {
  drawOn(95);
  EXPECT_TRUE(shown("Closed plot file: WAVEREST.svg"));
  EXPECT_EQ(svgValidityFindings("WAVEREST.svg"), std::vector<std::string>{});
  const ProgramOutput render = runWithInput("rsvg-convert -w 2400 -b white -o WAVEREST.png WAVEREST.svg 2>&1", "");
  ASSERT_EQ(render.code, 0) << render.out;
  const std::optional<Image> image = readPng("WAVEREST.png");
  ASSERT_TRUE(image);
  // The diagonal crosses the middle of the display: across, the middle of
  // the page; up, 3 % of the page's height plus half of the display's
  // 0.97 of the drawing area's 91 %. No ink at the corners.
  const int cx = image->width / 2;
  const int cy = static_cast<int>(image->height * (1 - (0.03 + 0.91 * 0.97 * 0.5)));
  bool ink = false;
  for (int d = -3; d <= 3 && !ink; ++d) {
    for (int e = -3; e <= 3 && !ink; ++e) ink = image->ink(cx + d, cy + e);
  }
  EXPECT_FALSE(image->ink(2, 2));
  EXPECT_FALSE(image->ink(image->width - 3, image->height - 3));
  EXPECT_TRUE(ink);
}

TEST_F(PlotFiles, EverySvgDrawingIsAFileOfItsOwnAndEachNameIsShown) {
  initWithGraph();
  int st = 99;
  DWSDEV(95, st);
  ASSERT_EQ(st, 0);
  for (int k = 0; k < 3; ++k) drawing();
  // Naming the open file of the series goes on with the series: the file
  // already drawn is not emptied.
  dw::dwState().fileName = padded("WAVERESV", 72);
  drawing();
  DWEXIT();
  EXPECT_EQ(allLines(), (std::vector<std::string>{
                            "Opened plot file: WAVEREST.svg", "Closed plot file: WAVEREST.svg",
                            "Opened plot file: WAVERESU.svg", "Closed plot file: WAVERESU.svg",
                            "Opened plot file: WAVERESV.svg", "Closed plot file: WAVERESV.svg",
                            "Opened plot file: WAVERESW.svg", "Closed plot file: WAVERESW.svg"}));
  for (const std::string name : {"WAVEREST", "WAVERESU", "WAVERESV", "WAVERESW"}) {
    SCOPED_TRACE(name);
    const std::string svg = readFile(name + ".svg");
    // One document: one declaration, one root, one end.
    EXPECT_EQ(svg.find("<?xml"), 0u);
    EXPECT_EQ(svg.find("<?xml", 1), std::string::npos);
    EXPECT_EQ(svg.find("</svg>"), svg.rfind("</svg>"));
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_EQ(svgValidityFindings(name + ".svg"), std::vector<std::string>{});
    const ProgramOutput render = runWithInput("rsvg-convert -o " + name + ".png " + name + ".svg 2>&1", "");
    EXPECT_EQ(render.code, 0) << render.out;
  }
}

}  // namespace
}  // namespace wr::test
