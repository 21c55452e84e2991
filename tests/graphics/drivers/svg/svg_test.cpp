// Tests of the SVG driver: documents written by hand compared byte for
// byte, the numbered files of further pictures, paths, arcs, markers,
// fills, texts and their characters, the statuses of a failed open and a
// failed write; every file checked by xmllint against the SVG 1.1 DTD and
// rendered by rsvg-convert with ink where the test drew.
#include "graphics/drivers/svg/svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "graphics/drivers/driver_harness.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"

namespace wr::test {
namespace {

// The file rendered by rsvg-convert at the width and height in pixels.
std::optional<Image> rendered(const std::string& path, int w, int h) {
  const std::string png = path + ".png";
  const ProgramOutput r = runWithInput("rsvg-convert -w " + std::to_string(w) + " -h " + std::to_string(h) +
                                           " -b white -o '" + png + "' '" + path + "' 2>&1",
                                       "");
  if (r.code != 0) {
    ADD_FAILURE() << "rsvg-convert failed on " << path << ":\n" << r.out;
    return std::nullopt;
  }
  return readPng(png);
}

// Ink anywhere in the square of pixels around (x, y).
bool inkNear(const Image& im, int x, int y, int d = 2) {
  for (int j = y - d; j <= y + d; ++j)
    for (int i = x - d; i <= x + d; ++i)
      if (i >= 0 && j >= 0 && i < im.width && j < im.height && im.ink(i, j)) return true;
  return false;
}

class Svg : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGraphicsKernelForTest();
    resetSvgDriverForTest();
    registerSvgDriver();
  }
  void TearDown() override {
    resetSvgDriverForTest();
    resetGraphicsKernelForTest();
  }
  // The device on a file of the test; options from word 2 on
  // (2 background, 5 tile, 6 and 7 paper width and height).
  DriverHarness& open(const std::string& name, std::vector<int> options = {-1}) {
    h_ = std::make_unique<DriverHarness>(*driverOf(23), 95);
    h_->open(dir_.file(name), options);
    return *h_;
  }
  // A window in device units: kernel coordinates are device units.
  void deviceUnits() { h_->reals(picCommand(4, 11, 6), {8191, 4095.5f, 8191, 4095.5f, 1, 0.5f}); }
  std::string finish() {
    h_->command(picCommand(8, 4, 255));
    const std::string s = h_->contents();
    EXPECT_EQ(svgValidityFindings(h_->path()), std::vector<std::string>{});
    return s;
  }
  static std::string header(const char* box, const char* size = "width=\"150mm\" height=\"150mm\"") {
    return std::string("<?xml version=\"1.0\" standalone=\"no\"?>\n"
                       "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
                       "  \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n<svg ") +
           size + " version=\"1.1\"\n     viewBox=\"0 0 " + box +
           "\" preserveAspectRatio=\"none\"\n     xmlns=\"http://www.w3.org/2000/svg\">\n";
  }

  TempDir dir_;
  std::unique_ptr<DriverHarness> h_;
};

TEST_F(Svg, OneLineDocumentWrittenOut) {
  open("line.svg");
  h_->command(picCommand(10, 0, 0) + 16);  // group 1
  deviceUnits();
  h_->move(100, 200);
  h_->draw(150, 200);
  h_->draw(150, 260);
  h_->command(10);
  EXPECT_EQ(finish(), header("8191 8191") +
                          "<title>VIMB-F SVG</title>\n"
                          "<g id=\"1\" stroke-width=\"10.9\">\n"
                          "<path fill=\"none\" stroke=\"#000000\" d=\"M100 7991h50v-60\" />\n"
                          "</g>\n</svg>\n");
}

TEST_F(Svg, PaperAndBackground) {
  open("paper.svg", {0, 0, 0, 0, 297, 210});
  h_->command(16 + 10);
  h_->command(10);
  const std::string s = finish();
  EXPECT_EQ(s.substr(0, header("11584 8191", "width=\"297mm\" height=\"210mm\"").size()),
            header("11584 8191", "width=\"297mm\" height=\"210mm\""));
  EXPECT_NE(s.find("<rect x=\"0\" y=\"0\" width=\"11584\" height=\"8191\" fill=\"#ffffff\" />\n"), std::string::npos);
  const auto [ints, reals] = h_->describe(30, 10);
  EXPECT_EQ(ints[23], 0);
  EXPECT_EQ(ints[12], 33);
  EXPECT_EQ(ints[24], -7);  // only 24 integers
  EXPECT_FLOAT_EQ(reals[0], 297.0f / 210);
  EXPECT_FLOAT_EQ(reals[3], 0.21f);
  EXPECT_FLOAT_EQ(reals[5], 50.0f);
  EXPECT_EQ(h_->buf().word[DrvBuf::kRealBase + 7], -7);  // only 6 reals: the preset stays
}

TEST_F(Svg, TitleIsEscapedAndSplitAtItsLineEnd) {
  const std::string_view names[] = {"", "A<B & \"C\"^second"};
  ASSERT_EQ(DEVOPT({}, 0, {}, 0, names, 2), 0);
  open("title.svg");
  h_->command(16 + 10);
  h_->command(10);
  EXPECT_NE(finish().find("<title>A&#60;B &#38; &#34;C&#34;\nsecond</title>\n"), std::string::npos);
}

TEST_F(Svg, FurtherPicturesGoToNumberedFiles) {
  struct Case {
    const char* name;
    const char* second;
  };
  for (const Case c : {Case{"plot1", "plot2.svg"}, Case{"p9", "pA.svg"}, Case{"pZ", "pa.svg"}, Case{"pz", "p0.svg"}}) {
    resetSvgDriverForTest();
    const std::string_view names[] = {c.name};
    ASSERT_EQ(DEVOPT({}, 0, {}, 0, names, 1), 0);
    DriverHarness h(*driverOf(23), 95);
    h.openOn(1, {-1});
    h.control(3);
    EXPECT_EQ(h.ctl().p(1), 0);
    for (int picture = 1; picture <= 2; ++picture) {
      h.command(picture * 16 + 10);
      h.command(10);
      h.command(picCommand(8, 4, 0));  // new page
    }
    h.command(picCommand(8, 4, 255));
    for (const std::string& f : {std::string(c.name) + ".svg", std::string(c.second)}) {
      const std::string s = readFile(dir_.file(f));
      EXPECT_EQ(occurrences(s, "</svg>"), 1) << f;
      EXPECT_EQ(svgValidityFindings(dir_.file(f)), std::vector<std::string>{}) << f;
    }
  }
}

TEST_F(Svg, PathsBatchesDotsAndSubpaths) {
  open("paths.svg");
  h_->command(16 + 10);
  deviceUnits();
  h_->move(1000, 1000);
  for (int i = 1; i <= 249; ++i) h_->draw(1000 + 10 * i, 1000 + (i % 2) * 10);  // 250 points
  h_->move(1000, 3000);  // a second subpath in the same element
  h_->draw(2000, 3000);
  h_->command(picCommand(8, 1, 2));  // dots: a new element, a dot per segment
  h_->move(500, 500);
  h_->draw(600, 500);
  h_->draw(600, 600);
  h_->command(picCommand(8, 1, 1));
  h_->move(4000, 4000);
  h_->draw(4000, 4000);  // no length: a horizontal piece of the line's width
  h_->command(10);
  const std::string s = finish();
  EXPECT_EQ(occurrences(s, "<path fill=\"none\" stroke=\"#000000\""), 3);
  EXPECT_NE(s.find("m-2490 -1990h1000"), std::string::npos);  // relative to the last point written
  EXPECT_NE(s.find(" d=\"M595 7691h10m-10 -100h10\" />"), std::string::npos);
  EXPECT_NE(s.find(" d=\"M3995 4191h10\" />"), std::string::npos);
  const auto im = rendered(h_->path(), 819, 819);
  ASSERT_TRUE(im);
  EXPECT_TRUE(inkNear(*im, 150, 819 - 300));  // the second subpath at (1500, 3000)
  EXPECT_FALSE(inkNear(*im, 150, 819 - 600));
}

TEST_F(Svg, ColourChangeStartsANewElement) {
  open("colours.svg");
  h_->command(16 + 10);
  deviceUnits();
  h_->move(100, 100);
  h_->draw(200, 100);
  h_->command(picCommand(11, 0, 1), {2});
  h_->draw(300, 100);
  h_->command(picCommand(11, 0, 1), {300});  // above 255: colour 1
  h_->draw(400, 100);
  h_->command(picCommand(11, 1, 4), {256, 1, 2, 3});  // changes nothing
  h_->command(10);
  const std::string s = finish();
  EXPECT_NE(s.find("stroke=\"#000000\" d=\"M100 8091h100\" />"), std::string::npos);
  EXPECT_NE(s.find("stroke=\"#ff0000\" d=\"M200 8091h100\" />"), std::string::npos);
  EXPECT_NE(s.find("stroke=\"#000000\" d=\"M300 8091h100\" />"), std::string::npos);
}

TEST_F(Svg, ArcsHalfAndFullCirclesAreSplit) {
  open("arcs.svg");
  h_->command(16 + 10);
  deviceUnits();
  h_->move(5000, 4000);
  h_->point(9, 4000, 4000);  // centre
  h_->point(5, 5000, 4000);  // end at the start: a full circle
  h_->command(picCommand(8, 8, 0));
  h_->move(3000, 1000);
  h_->point(9, 2000, 1000);
  h_->point(5, 1000, 1000);  // half circle, counter-clockwise
  h_->command(picCommand(8, 8, 0));
  h_->command(10);
  const std::string s = finish();
  EXPECT_NE(s.find(" A1000 1000 0 0 0 4000 3191A1000 1000 0 1 0 5000 4191"), std::string::npos);
  EXPECT_NE(s.find(" A1000 1000 0 0 0 2000 6191A1000 1000 0 0 0 1000 7191"), std::string::npos);
  const auto im = rendered(h_->path(), 819, 819);
  ASSERT_TRUE(im);
  EXPECT_TRUE(inkNear(*im, 300, 819 - 400));  // the left of the circle
  EXPECT_TRUE(inkNear(*im, 200, 819 - 200));  // the top of the half circle
  EXPECT_FALSE(inkNear(*im, 200, 819 - 0, 1));
}

TEST_F(Svg, MarkersAndFills) {
  open("fills.svg");
  h_->command(16 + 10);
  deviceUnits();
  h_->move(1000, 1000);
  h_->command(picCommand(8, 0, 9));  // above 8: the 1 mm dot
  h_->move(2000, 1000);
  h_->command(picCommand(8, 0, 4));
  for (int f : {1, 128, 1024 + 2 * 16 + 3}) {
    for (int twice = 0; twice < 2; ++twice) {
      // A gradient number: the high part from the command word's bits 10 on.
      const int code = f >= 1024 ? 128 + f % 128 : f;
      if (f >= 1024) h_->command(picCommand(12, 1) + (f - code) / 128 * 1024);
      h_->command(picCommand(8, 11, code));
      const float x = 500 + 2000.0f * (f == 1 ? 0 : f == 128 ? 1 : 2), y = 3000 + 2000.0f * twice;
      h_->move(x, y);
      h_->draw(x + 1500, y);
      h_->draw(x + 1500, y + 1500);
      h_->draw(x, y + 1500);
      h_->draw(x, y);
      h_->command(picCommand(8, 11, 0));
    }
  }
  h_->command(10);
  const std::string s = finish();
  EXPECT_NE(s.find("<circle cx=\"1000\" cy=\"7191\" r=\"54.6\" stroke=\"none\" fill=\"#000000\" />"), std::string::npos);
  EXPECT_NE(s.find("<g transform=\"translate(2000,7191) scale(41)\" >"), std::string::npos);
  EXPECT_EQ(occurrences(s, "<path fill=\"#000000\" stroke=\"#000000\" d=\"M"), 2);
  EXPECT_EQ(occurrences(s, "<pattern id=\"p128\""), 1);  // defined once, used twice
  EXPECT_EQ(occurrences(s, "fill=\"url(#p128)\""), 2);
  const auto im = rendered(h_->path(), 819, 819);
  ASSERT_TRUE(im);
  EXPECT_TRUE(inkNear(*im, 125, 819 - 375, 0));  // inside the solid squares
  EXPECT_TRUE(inkNear(*im, 125, 819 - 575, 0));
  EXPECT_TRUE(inkNear(*im, 100, 819 - 100));  // the dot
}

TEST_F(Svg, TextsCharactersAnchorsAndRotation) {
  open("text.svg");
  h_->command(16 + 10);
  deviceUnits();
  h_->command(picCommand(8, 13, 1));
  h_->command(picCommand(8, 12, 1));  // variant 1 keeps every character
  h_->move(1000, 6000);
  h_->point(5, 3000, 6000);
  h_->point(9, 1000, 6500);
  h_->text("A<B");
  h_->command(picCommand(8, 12, 2));
  h_->reals(picCommand(4, 4, 2), {0.5f, 0});
  h_->move(4000, 3000);
  h_->point(5, 4000, 5000);  // upward: 90 degrees
  h_->point(9, 3500, 3000);
  h_->text("[x]");
  h_->reals(picCommand(4, 4, 2), {1, 0});
  h_->move(1000, 1000);
  h_->point(5, 3000, 1000);
  h_->point(9, 1000, 1400);
  h_->text("end");
  h_->command(10);
  const std::string s = finish();
  EXPECT_NE(s.find("<text x=\"0\" y=\"0\" xml:space=\"preserve\" font-family="), std::string::npos);
  EXPECT_NE(s.find(" >A&#60;B</text>\n</g>\n"), std::string::npos);
  EXPECT_NE(s.find("rotate(-90)"), std::string::npos);
  EXPECT_NE(s.find("text-anchor=\"middle\""), std::string::npos);
  EXPECT_NE(s.find("&#198;x&#197;"), std::string::npos);
  EXPECT_NE(s.find("text-anchor=\"end\""), std::string::npos);
  EXPECT_NE(s.find("font-family=\"Arial, Helvetica\""), std::string::npos);
  const auto im = rendered(h_->path(), 819, 819);
  ASSERT_TRUE(im);
  bool ink = false;
  for (int x = 100; x < 300 && !ink; ++x) ink = inkNear(*im, x, 819 - 620, 15);
  EXPECT_TRUE(ink);  // the first text
}

// The texts of the file in order: the characters of each text element.
std::vector<std::string> textsOf(const std::string& svg) {
  std::vector<std::string> out;
  for (std::size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const std::size_t from = svg.find('>', at) + 1;
    out.push_back(svg.substr(from, svg.find("</text>", from) - from));
  }
  return out;
}

// Texts at the start of the baseline (justification 0) join only across
// their own anchor and end points: a move or a line between two texts
// starts a new text element.
TEST_F(Svg, TextsJoinOnlyAcrossTheirOwnPoints) {
  open("join.svg");
  h_->command(16 + 10);
  deviceUnits();
  auto text = [this](float x, float y, std::string_view t) {
    const float b = 1000 * static_cast<float>(t.size());
    h_->point(9, x, y + 500);
    h_->point(5, x + b, y);
    h_->text(t);
  };
  h_->move(1000, 6000);
  text(1000, 6000, "ab");
  text(3000, 6000, "cd");  // straight on from the end of "ab"
  h_->move(1000, 4000);
  text(1000, 4000, "ef");
  h_->move(3000, 4000);  // a move to where the text ended still parts them
  text(3000, 4000, "gh");
  h_->draw(3000, 3000);
  h_->move(3000, 2000);
  text(3000, 2000, "ij");
  h_->command(10);
  EXPECT_EQ(textsOf(finish()), (std::vector<std::string>{"abcd", "ef", "gh", "ij"}));
}

// Through the kernel: one CHARC after another is one text, a text after a
// move is another, and the blanks of a text are kept for every viewer.
TEST_F(Svg, KernelTextsKeepTheirBlanksAndJoinOnlyWhereDrawnAsOne) {
  const std::string_view names[] = {"blanks"};
  ASSERT_EQ(DEVOPT({}, 0, {}, 0, names, 1), 0);
  ASSERT_EQ(NITDEV(95), 0);
  ASSERT_EQ(BGNPIC(1), 0);
  ASSERT_EQ(SOFCHA(0), 0);  // texts as texts
  ASSERT_EQ(CSIZES(0.02f, 0.03f), 0);
  LINE(0.05f, 0.8f, 0);
  EXPECT_EQ(CHARC("X               30.0"), 0);
  LINE(0.05f, 0.5f, 0);
  EXPECT_EQ(CHARC("Wave"), 0);
  EXPECT_EQ(CHARC(" height"), 0);
  LINE(0.05f, 0.2f, 0);
  EXPECT_EQ(CHARC("Tz"), 0);
  ASSERT_EQ(ENDPIC(), 0);
  ASSERT_EQ(RLSDEV(95), 0);
  const std::string path = dir_.file("blanks.svg");
  const std::string svg = readFile(path);
  EXPECT_EQ(textsOf(svg), (std::vector<std::string>{"X               30.0", "Wave height", "Tz"}));
  EXPECT_EQ(svgValidityFindings(path), std::vector<std::string>{});
  // Drawn with its blanks: "30.0" begins 16 characters (0.32 of the width)
  // after the X, not one.
  const auto im = rendered(path, 500, 500);
  ASSERT_TRUE(im);
  int right = 0;
  for (int y = 500 - 440; y < 500 - 380; ++y)
    for (int x = 0; x < 500; ++x)
      if (im->ink(x, y)) right = std::max(right, x);
  EXPECT_GT(right, static_cast<int>(500 * (0.05 + 0.02 * 18)));
}

TEST_F(Svg, TextExtentIsScaledByTheFontsWidth) {
  open("extent.svg");
  h_->command(picCommand(8, 13, 19));
  DevCtl& c = h_->ctl();
  c = DevCtl{};
  c.control() = 64 + 10;
  c.setRealP(2, 2.0f);
  c.setRealP(3, 4.0f);
  driverOf(23)->control(*driverOf(23), h_->buf(), c);
  EXPECT_FLOAT_EQ(c.realP(2), 2.3f);
  EXPECT_FLOAT_EQ(c.realP(3), 4.6f);
}

TEST_F(Svg, FailedOpenRefusesTheDevice) {
  const std::string_view names[] = {"no/such/folder/plot"};
  ASSERT_EQ(DEVOPT({}, 0, {}, 0, names, 1), 0);
  EXPECT_EQ(NITDEV(95), 133);
}

TEST_F(Svg, WriteErrorIsTheStatusAtTheRelease) {
  DriverHarness h(*driverOf(23), 95);
  h.open("/dev/full", {-1});
  h.command(16 + 10);
  h.command(10);
  h.command(picCommand(8, 4, 255));
  h.control(3);
  EXPECT_EQ(h.ctl().p(1), kSvgWriteError);
}

TEST_F(Svg, PictureThroughTheKernelIsValidAndRendered) {
  const std::string_view names[] = {"kernel"};
  ASSERT_EQ(DEVOPT({}, 0, {}, 0, names, 1), 0);
  ASSERT_EQ(NITDEV(95), 0);
  ASSERT_EQ(BGNPIC(1), 0);
  LINE(0.1f, 0.1f, 0);
  LINE(0.9f, 0.9f, 1);
  const float px[] = {0.6f, 0.9f, 0.9f, 0.6f}, py[] = {0.1f, 0.1f, 0.3f, 0.3f};
  EXPECT_EQ(POLY(px, py, 4, 1), 0);
  LINE(0.2f, 0.8f, 0);
  EXPECT_EQ(CHARC("Wave <A&B>"), 0);
  ASSERT_EQ(ENDPIC(), 0);
  ASSERT_EQ(RLSDEV(95), 0);
  const std::string path = dir_.file("kernel.svg");
  EXPECT_EQ(svgValidityFindings(path), std::vector<std::string>{});
  const auto im = rendered(path, 400, 400);
  ASSERT_TRUE(im);
  EXPECT_TRUE(inkNear(*im, 200, 200));          // the diagonal
  EXPECT_TRUE(inkNear(*im, 300, 400 - 80, 0));  // inside the polygon
  EXPECT_FALSE(inkNear(*im, 80, 400 - 300, 3));
}

}  // namespace
}  // namespace wr::test
