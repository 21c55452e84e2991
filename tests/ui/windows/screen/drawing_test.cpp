// tests/ui/windows/screen/drawing_test.cpp: the screen driver's picture
// code on the recording port: window 1 at the open, the describe answer,
// polylines, markers, texts, fills, pixel rows and colours in the pixels
// of the device window (the pixel of a normalised point p is p x N + 0.5,
// N the smaller client side less one; rows count down from the top).
#include <cmath>

#include "screen_fixture.h"

namespace wr::test {
namespace {

// Window 1 on the recording port's 1280 x 1024 desktop: the client area
// 818 x 613 at (409, 410), so N = 612 and y = 0 is row 612.
constexpr int kN = 612;

TEST_F(ScreenTest, OpenMakesWindowOneAndAnswersTheKernel) {
  open();
  EXPECT_EQ(ctl_.p(4), 4);
  EXPECT_EQ(ctl_.p(5), 417);
  EXPECT_EQ(ctl_.p(6), 35);
  EXPECT_EQ(pendingError(), 0);
  const WiHandle w = window(1);
  ASSERT_NE(w, 0);
  EXPECT_EQ(port_.rec(w).parent, 0);
  EXPECT_EQ(port_.rec(w).text, "VIMB-F 01");
  // Top-level: 40 % to 120 % of the smaller screen side across, the top
  // 60 % high from the bottom of the screen (1279 x 1023 less one).
  EXPECT_EQ(port_.clientRect(w), (WiRect{0, 0, 818, 613}));
  EXPECT_EQ(port_.clientOrigin(w).x, 409);
  EXPECT_EQ(port_.clientOrigin(w).y, 410);
  // The picture starts in the background colour, white.
  const std::vector<Call> clear = port_.drawnOn(w, "rect");
  ASSERT_FALSE(clear.empty());
  EXPECT_EQ(clear.back().colour, wiRgb(255, 255, 255));

  buf_.word.fill(-7);
  control(1, {40, 1, 6, 81});
  EXPECT_EQ(buf_.word[1], 0);
  EXPECT_EQ(buf_.word[2], 1);
  EXPECT_EQ(buf_.word[3], 10);
  EXPECT_EQ(buf_.word[17], 0);
  EXPECT_EQ(buf_.word[18], 255);
  EXPECT_EQ(buf_.word[19], 2);
  EXPECT_EQ(buf_.word[26], 30);
  EXPECT_EQ(buf_.word[27], 235);
  EXPECT_EQ(buf_.word[28], -7);  // 27 integers at most
  EXPECT_FLOAT_EQ(buf_.answerReal(1), 817.0f / kN);
  EXPECT_FLOAT_EQ(buf_.answerReal(2), 1.0f);
  EXPECT_FLOAT_EQ(buf_.answerReal(3), 10000.0f);
  // 1280 pixels at 96 dots an inch are 339 mm; N of 1279 of them.
  EXPECT_NEAR(buf_.answerReal(4), 339.0 * kN / 1279 / 1000, 1e-6);
  EXPECT_NEAR(buf_.answerReal(5), 1 / (0.1 + kN), 1e-9);
  EXPECT_FLOAT_EQ(buf_.answerReal(6), 0.1f);
}

TEST_F(ScreenTest, PolylinesReachTheWindowInItsPixels) {
  open();
  begin();
  cmd(picCommand(11, 0, 1), {4});
  move(0.25f, 0.25f);
  drawTo(0.75f, 0.25f);
  drawTo(0.75f, 0.75f);
  // Window 0 to 10 on the viewport's quarter at the lower left.
  cmdf(picCommand(4, 9, 6), {0.5f, 0.25f, 0.5f, 0.25f, 1, 0.5f});
  cmdf(picCommand(4, 11, 6), {10, 5, 10, 5, 1, 0.5f});
  move(0, 0);
  drawTo(10, 10);
  end();
  const std::vector<Call> lines = drawn(1, "polyline");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<WiPoint>{{153, kN - 153}, {459, kN - 153}, {459, kN - 459}}));
  EXPECT_EQ(lines[0].pen, (WiPen{wiRgb(0, 0, 255), WiPenStyle::Solid, 1}));
  // 10 user units are 0.5 x 612 = 306 pixels, from 0.
  EXPECT_EQ(lines[1].points, (std::vector<WiPoint>{{0, kN}, {306, kN - 306}}));
}

TEST_F(ScreenTest, ThePolylineBufferBreaksAtTwoHundredPointsAndAtPenChanges) {
  open();
  begin();
  move(0, 0);
  for (int i = 1; i <= 250; ++i) drawTo(static_cast<float>(i) / 300, 0.5f);
  cmd(picCommand(11, 0, 1), {2});
  drawTo(0.9f, 0.9f);
  end();
  const std::vector<Call> lines = drawn(1, "polyline");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].points.size(), 200u);
  ASSERT_EQ(lines[1].points.size(), 52u);
  // The second starts again from the 200th point.
  EXPECT_EQ(lines[1].points.front().x, lines[0].points.back().x);
  EXPECT_EQ(lines[1].points.back().x, static_cast<int>(250.0f / 300 * kN + 0.5f));
  // The colour change starts a polyline at the current point.
  EXPECT_EQ(lines[2].points.size(), 2u);
  EXPECT_EQ(lines[2].points.front().x, lines[1].points.back().x);
  EXPECT_EQ(lines[2].pen.colour, wiRgb(255, 0, 0));
}

TEST_F(ScreenTest, LineWidthCodesGivePenWidths) {
  const struct {
    int code;
    int width;
  } cases[] = {{120, 1}, {141, 2}, {167, 3}, {255, 6}, {0, 1}};
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    begin();
    cmd(picCommand(8, 2, c.code));
    move(0.1f, 0.1f);
    drawTo(0.2f, 0.2f);
    end();
    EXPECT_EQ(drawn(1, "polyline").back().pen.width, c.width);
  }
  // Style 2 is one dot at the last point.
  begin();
  cmd(picCommand(8, 1, 2));
  move(0.1f, 0.1f);
  drawTo(0.5f, 0.5f);
  end();
  EXPECT_EQ(drawn(1, "polyline").back().points, (std::vector<WiPoint>{{306, kN - 306}, {306, kN - 306}}));
}

TEST_F(ScreenTest, AFillAreaKeepsEveryVertex) {
  open();
  begin();
  cmd(picCommand(11, 0, 1), {3});
  cmd(picCommand(8, 11, 1));
  move(0.5f, 0.5f);
  std::vector<WiPoint> expected;
  for (int i = 1; i <= 230; ++i) {
    const double a = 2 * M_PI * i / 230;
    const float x = static_cast<float>(0.5 + 0.4 * std::cos(a)), y = static_cast<float>(0.5 + 0.4 * std::sin(a));
    drawTo(x, y);
    expected.push_back({static_cast<int>(x * kN + 0.5f), kN - static_cast<int>(y * kN + 0.5f)});
  }
  cmd(picCommand(8, 11, 0));
  // A hollow area is its outline.
  cmd(picCommand(8, 11, 2));
  move(0.1f, 0.1f);
  drawTo(0.2f, 0.1f);
  drawTo(0.2f, 0.2f);
  cmd(picCommand(8, 11, 0));
  end();
  const std::vector<Call> fills = drawn(1, "polygon");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].points, expected);
  EXPECT_EQ(fills[0].colour, wiRgb(0, 255, 0));
  EXPECT_EQ(fills[0].outline, wiRgb(0, 255, 0));
  ASSERT_EQ(drawn(1, "polyline").size(), 1u);
  EXPECT_EQ(drawn(1, "polyline")[0].points.size(), 3u);
}

TEST_F(ScreenTest, MarkersAreStrokesOnAGridAroundTheCurrentPoint) {
  open();
  begin();
  // 0.05 of the smaller side: a half size of int(0.05 x 612) / 2 = 15,
  // grid steps of 7 pixels.
  cmdf(picCommand(4, 6, 1), {0.05f});
  move(0.5f, 0.5f);
  cmd(picCommand(8, 0, 3));
  std::vector<Call> lines = drawn(1, "polyline");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<WiPoint>{{306, kN - 292}, {306, kN - 320}}));
  EXPECT_EQ(lines[1].points, (std::vector<WiPoint>{{292, kN - 306}, {320, kN - 306}}));
  // 9 is drawn as 8: the plus and the cross.
  cmd(picCommand(8, 0, 9));
  lines = drawn(1, "polyline");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4].points, (std::vector<WiPoint>{{292, kN - 292}, {320, kN - 320}}));
  // Below half a millimetre the marker is 2.5 mm: 2.5 / 162.2 mm of 612 pixels.
  cmdf(picCommand(4, 6, 1), {0});
  cmd(picCommand(8, 0, 5));
  lines = drawn(1, "polyline");
  EXPECT_EQ(lines.back().points.front(), (WiPoint{306 - 4, kN - (306 - 4)}));
}

TEST_F(ScreenTest, TextsAreAnchoredAndContinued) {
  open();
  begin();
  cmd(picCommand(8, 12, 4));  // "[" is drawn as 196
  move(0.1f, 0.5f);
  cmdf(picCommand(5, 5), {0.3f, 0.5f, 0});
  cmdf(picCommand(5, 9), {0.1f, 0.55f, 0});
  // "[AB": 91 65 / 66, two a word.
  cmd(picCommand(7, 1, 3), {91 * 256 + 65, 66 * 256});
  // Continued with no move between.
  cmdf(picCommand(5, 5), {0.5f, 0.5f, 0});
  cmdf(picCommand(5, 9), {0.3f, 0.55f, 0});
  cmd(picCommand(7, 1, 1), {67 * 256});
  const std::vector<Call> texts = drawn(1, "text");
  ASSERT_EQ(texts.size(), 2u);
  // Height 0.05 x 612 = 30.6, a cell of 60; 30 wide a character and 48
  // high above the baseline on the recording port.
  EXPECT_EQ(texts[0].text, "\xC3\x84" "AB");
  EXPECT_EQ(texts[0].font, (WiTextFont{"Courier New", 60, false, false, 0}));
  EXPECT_EQ(texts[0].points[0], (WiPoint{61, kN - 306 - 48}));
  EXPECT_EQ(texts[1].text, "C");
  EXPECT_EQ(texts[1].points[0], (WiPoint{61 + 90, kN - 306 - 48}));
  EXPECT_EQ(texts[0].colour, wiRgb(0, 0, 0));
}

TEST_F(ScreenTest, RotatedAndFlatTexts) {
  open();
  begin();
  cmd(picCommand(8, 13, 9));  // Arial italic
  // Reading upward: the origin moves back by the ascent across and down.
  move(0.5f, 0.2f);
  cmdf(picCommand(5, 5), {0.5f, 0.4f, 0});
  cmdf(picCommand(5, 9), {0.45f, 0.2f, 0});
  cmd(picCommand(7, 1, 2), {65 * 256 + 66});
  // An up vector along the baseline has no height: nothing is drawn.
  move(0.1f, 0.1f);
  cmdf(picCommand(5, 5), {0.3f, 0.1f, 0});
  cmdf(picCommand(5, 9), {0.4f, 0.1f, 0});
  cmd(picCommand(7, 1, 2), {65 * 256 + 66});
  const std::vector<Call> texts = drawn(1, "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font, (WiTextFont{"Arial", 60, false, true, 900}));
  // Anchor (306, 122): top 612 - 122 - 48 = 442, then 48 left and 48 down.
  EXPECT_EQ(texts[0].points[0], (WiPoint{306 - 48, 442 + 48}));
}

// An aligned text goes back along the direction it runs in the window:
// down for text written upward, across for level text. "AB" is 60 wide
// (30 a character) with an ascent of 48; the anchor is the alignment's
// fraction of the baseline (0.2 x 612 = 122.4 long) from its start; text
// written upward has its top left corner the ascent left of its start.
TEST_F(ScreenTest, AnAlignedTextGoesBackAlongItsOwnDirection) {
  struct Case {
    const char* what;
    float align;
    float x0, y0, x1, y1;  // the baseline
    float ux, uy;          // the up point
    int escapement;
    WiPoint origin;
  };
  open();
  begin();
  std::size_t drawnTexts = 0;
  for (const Case& c : {
           // Anchor (306.5, 122.9 + 61.2) -> (306, 184), row 428; the start
           // 30 below it.
           Case{"up, centred", 0.5f, 0.5f, 0.2f, 0.5f, 0.4f, 0.45f, 0.2f, 900, {306 - 48, 428 + 30}},
           // Anchor (306.5, 122.9 + 122.4) -> (306, 245), row 367; the
           // start 60 below it.
           Case{"up, right-aligned", 1, 0.5f, 0.2f, 0.5f, 0.4f, 0.45f, 0.2f, 900, {306 - 48, 367 + 60}},
           // Anchor (61.7 + 61.2, 306.5) -> (122, 306): the start 30 left
           // of it, the top the ascent above row 306.
           Case{"level, centred", 0.5f, 0.1f, 0.5f, 0.3f, 0.5f, 0.1f, 0.55f, 0, {122 - 30, kN - 306 - 48}},
           // Anchor (61.7 + 122.4, 306.5) -> (184, 306).
           Case{"level, right-aligned", 1, 0.1f, 0.5f, 0.3f, 0.5f, 0.1f, 0.55f, 0, {184 - 60, kN - 306 - 48}},
       }) {
    cmdf(picCommand(4, 4), {c.align});
    move(c.x0, c.y0);
    cmdf(picCommand(5, 5), {c.x1, c.y1, 0});
    cmdf(picCommand(5, 9), {c.ux, c.uy, 0});
    cmd(picCommand(7, 1, 2), {65 * 256 + 66});
    const std::vector<Call> texts = drawn(1, "text");
    ASSERT_EQ(texts.size(), ++drawnTexts) << c.what;
    EXPECT_EQ(texts.back().font, (WiTextFont{"Courier New", 60, false, false, c.escapement})) << c.what;
    EXPECT_EQ(texts.back().points[0], c.origin) << c.what;
  }
}

// The font's escapement is the baseline's direction in whole degrees x 10,
// also for a baseline straight down, which single precision puts at
// 269.99998 degrees (it was cut to 2690).
TEST_F(ScreenTest, TextEscapementIsTheBaselinesDirectionInWholeDegrees) {
  struct Case {
    float x1, y1;  // the baseline's end from (0.5, 0.5)
    float ux, uy;  // the up point, to the left of the baseline
    int escapement;
  };
  open();
  begin();
  std::size_t drawnTexts = 0;
  for (const Case& c : {Case{0.7f, 0.5f, 0.5f, 0.55f, 0}, Case{0.5f, 0.7f, 0.45f, 0.5f, 900},
                        Case{0.3f, 0.5f, 0.5f, 0.45f, 1800}, Case{0.5f, 0.3f, 0.55f, 0.5f, 2700}}) {
    move(0.5f, 0.5f);
    cmdf(picCommand(5, 5), {c.x1, c.y1, 0});
    cmdf(picCommand(5, 9), {c.ux, c.uy, 0});
    cmd(picCommand(7, 1, 2), {65 * 256 + 66});
    const std::vector<Call> texts = drawn(1, "text");
    ASSERT_EQ(texts.size(), ++drawnTexts) << c.escapement;
    EXPECT_EQ(texts.back().font.escapement, c.escapement);
  }
}

TEST_F(ScreenTest, PixelRowsAreDrawnFromTheirLeftEnd) {
  open();
  begin();
  // The longest run the buffer holds: 116 cells after x and y.
  buf_ = DrvBuf{};
  buf_.command() = picCommand(11, 6, 118);
  buf_.word[2] = 5;
  buf_.word[3] = 10;
  buf_.word[4] = 2;
  buf_.word[5] = 999;
  buf_.count() = 119;
  driver().command(driver(), buf_, ctl_);
  const std::vector<Call> rows = drawn(1, "pixels");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].points[0], (WiPoint{5, kN - 10}));
  ASSERT_EQ(rows[0].pixels.size(), 116u);
  EXPECT_EQ(rows[0].pixels[0], wiRgb(255, 0, 0));
  EXPECT_EQ(rows[0].pixels[1], wiRgb(0, 0, 0));  // above the highest index: colour 1
  EXPECT_EQ(rows[0].pixels[2], wiRgb(255, 255, 255));
}

TEST_F(ScreenTest, PaletteEntriesAreTheColoursOfTheirIndices) {
  open();
  begin();
  cmd(picCommand(11, 1, 7), {5, 10, 20, 30, 40, 50, 60});
  cmd(picCommand(11, 0, 1), {6});
  move(0.1f, 0.1f);
  drawTo(0.2f, 0.2f);
  // An index above the highest is colour 1.
  cmd(picCommand(11, 0, 1), {300});
  drawTo(0.3f, 0.3f);
  end();
  const std::vector<Call> lines = drawn(1, "polyline");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pen.colour, wiRgb(40, 50, 60));
  EXPECT_EQ(lines[1].pen.colour, wiRgb(0, 0, 0));
}

}  // namespace
}  // namespace wr::test
