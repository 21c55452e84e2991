// tests/ui/windows/printer/printer_test.cpp: the printer driver on the
// recording port: the job on the printer of the profile, the page mapping
// in its orientations, polylines, markers, text, fills, pixel runs, pages
// a frame, and the statuses of a job that cannot start or finish.
//
// The recording port's page is 2000 x 2800 device units on 200 x 280 mm:
// 10 units a millimetre, so the drawing area is 1980 x 2780 inside a
// margin of 10 and a normalised unit is 1979 units.
#include "common/ai_services.h"
#include "common/messag.h"
#include "ui/windows/driver_test.h"
#include "ui/windows/printer/printer.h"

namespace wr::test {
namespace {

constexpr int kUnit = 1979;

class PrinterTest : public DriverTest {
 protected:
  PrinterTest() : DriverTest(kPrinterDeviceType) {}
  WiHandle job_ = 0;

  void resetDriver() override { resetPrinterForTest(); }
  void SetUp() override {
    DriverTest::SetUp();
    port_.profile["windows/device"] = "Office,CUPS,Office";
    registerPrinterDriver();
    // A refused open says why through the messages: their lines kept.
    int nstars = 5, mstaru = 2;
    MSGINI(6, nstars, mstaru);
    saved_ = aiServices();
    AiServices s = saved_;
    s.msgo = [](int, int, std::string_view text) { said().emplace_back(text); };
    installAiServices(s);
    said().clear();
  }
  void TearDown() override {
    installAiServices(saved_);
    DriverTest::TearDown();
    resetMessagForTest();
  }
  static std::vector<std::string>& said() {
    static std::vector<std::string> lines;
    return lines;
  }
  AiServices saved_;
  // Opens the printer with the orientation request (device option 9).
  void open(int orientation = 0) {
    const int options[] = {0, 0, 0, 0, 0, 0, 0, 0, orientation};
    ASSERT_EQ(DEVOPT(options, 9, {}, 0, {}, 0), 0);
    ctl_ = DevCtl{};
    ctl_.p(3) = kPrinterDevice * 256 + 2;
    control(0);
    job_ = 0;
    for (WiHandle h = 1; port_.has(h); ++h) {
      if (!port_.rec(h).printer.device.empty()) job_ = h;
    }
  }
  std::vector<Call> drawn(std::string_view op) const { return port_.drawnOn(job_, op); }
  // A normalised coordinate in drawing-area units.
  static int units(float v) { return static_cast<int>(v * kUnit + 0.5f); }
};

TEST_F(PrinterTest, OpenStartsAJobOnTheProfilesPrinter) {
  open();
  EXPECT_EQ(ctl_.p(4), 4);
  EXPECT_EQ(ctl_.p(5), 289);
  EXPECT_EQ(ctl_.p(6), 35);
  EXPECT_EQ(pendingError(), 0);
  EXPECT_EQ(port_.logged("printeropen"), std::vector<std::string>{"printeropen Office,CUPS,Office"});
  EXPECT_EQ(port_.logged("startdoc"), std::vector<std::string>{"startdoc VIMB Printer"});
  buf_.word.fill(-7);
  control(1, {40, 1, 6, 81});
  EXPECT_EQ(buf_.word[3], 10);
  EXPECT_EQ(buf_.word[16], 3);
  EXPECT_EQ(buf_.word[17], 0);
  EXPECT_EQ(buf_.word[18], 255);
  EXPECT_EQ(buf_.word[19], 2);
  EXPECT_EQ(buf_.word[25], 1);
  EXPECT_EQ(buf_.word[26], -7);
  EXPECT_FLOAT_EQ(buf_.answerReal(1), 1.0f);
  EXPECT_FLOAT_EQ(buf_.answerReal(2), 2779.0f / kUnit);
  // One normalised unit is 198 mm of paper.
  EXPECT_FLOAT_EQ(buf_.answerReal(4), 0.198f);
  EXPECT_FLOAT_EQ(buf_.answerReal(5), 1.0f / kUnit);
}

TEST_F(PrinterTest, AJobThatCannotStartIsRefused) {
  // An entry of two parts names no printer; a printer whose document does
  // not start is none either.
  port_.profile["windows/device"] = "Office,CUPS";
  open();
  EXPECT_EQ(pendingError(), 234);
  EXPECT_TRUE(port_.logged("printeropen").empty());
  port_.profile["windows/device"] = "Office,CUPS,Office";
  port_.documentsStart = false;
  port_.printFailure = "Read-only file system";
  open();
  EXPECT_EQ(pendingError(), 234);
  EXPECT_EQ(printerOutput().target, "Office");
  EXPECT_EQ(printerOutput().failure, "Read-only file system");
  // Through the kernel: the device is refused, nothing stays open.
  EXPECT_TRUE(g1Refused(NITDEV(kPrinterDevice)));
  EXPECT_NE(SELDEV(kPrinterDevice), 0);
  // Without a window display (line mode) there is no printer either.
  port_.windows = false;
  open();
  EXPECT_EQ(pendingError(), 234);
  // Each refusal says why.
  std::string all;
  for (const std::string& l : said()) all += l + "\n";
  std::size_t at = 0;
  for (const char* line : {"No printer is chosen: the profile entry windows/device",
                           "\"Office,CUPS\" does not name a device, a driver and a port.",
                           "The printer cannot be opened: no print job starts on", "Office,CUPS,Office",
                           "(Read-only file system)",
                           "The printer cannot be opened: it prints through the",
                           "desktop's windows, and this session has none (line mode)."}) {
    at = all.find(line, at);
    EXPECT_NE(at, std::string::npos) << line << "\n" << all;
  }
}

TEST_F(PrinterTest, TheDrawingAreaMapsToThePageInItsOrientation) {
  open();
  begin();
  move(0.25f, 0.25f);
  drawTo(0.75f, 0.25f);
  end();
  ASSERT_EQ(drawn("polyline").size(), 1u);
  // Portrait as the page is: x to the right, y up from the bottom margin.
  EXPECT_EQ(drawn("polyline")[0].points,
            (std::vector<WiPoint>{{10 + units(0.25f), 2800 - 10 - units(0.25f)},
                                  {10 + units(0.75f), 2800 - 10 - units(0.25f)}}));
  EXPECT_EQ(drawn("polyline")[0].pen, (WiPen{wiRgb(0, 0, 0), WiPenStyle::Solid, 1}));

  // Portrait asked of a portrait page turns the drawing clockwise:
  // drawing x runs down the page.
  open(2);
  begin();
  move(0.25f, 0.25f);
  drawTo(0.75f, 0.25f);
  cmd(picCommand(11, 6, 4), {100, 200, 2, 3});
  end();
  ASSERT_EQ(drawn("polyline").size(), 1u);
  EXPECT_EQ(drawn("polyline")[0].points,
            (std::vector<WiPoint>{{10 + units(0.25f), 10 + units(0.25f)}, {10 + units(0.25f), 10 + units(0.75f)}}));
  ASSERT_EQ(drawn("pixels").size(), 1u);
  EXPECT_EQ(drawn("pixels")[0].points[0], (WiPoint{10 + 200, 10 + 100}));
  EXPECT_TRUE(drawn("pixels")[0].down);
  EXPECT_EQ(drawn("pixels")[0].pixels, (std::vector<WiColour>{wiRgb(255, 0, 0), wiRgb(0, 255, 0)}));
}

TEST_F(PrinterTest, PolylinesBreakAtPenChangesMovesAndTwoHundredPoints) {
  open();
  begin();
  move(0, 0);
  for (int i = 1; i <= 250; ++i) drawTo(static_cast<float>(i) / 300, 0.5f);
  cmd(picCommand(11, 0, 1), {2});
  drawTo(0.9f, 0.9f);
  move(0.1f, 0.9f);
  drawTo(0.2f, 0.9f);
  // A style change on a polyline of its first point only draws nothing.
  move(0.3f, 0.3f);
  cmd(picCommand(8, 1, 3));
  drawTo(0.4f, 0.3f);
  end();
  const std::vector<Call> lines = drawn("polyline");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].points.size(), 200u);
  ASSERT_EQ(lines[1].points.size(), 52u);
  EXPECT_EQ(lines[1].points.front(), lines[0].points.back());
  EXPECT_EQ(lines[2].points.size(), 2u);
  EXPECT_EQ(lines[2].pen.colour, wiRgb(255, 0, 0));
  EXPECT_EQ(lines[3].points.front().x, 10 + units(0.1f));
  EXPECT_EQ(lines[4].points.size(), 2u);
  EXPECT_EQ(lines[4].pen.style, WiPenStyle::Dot);
}

TEST_F(PrinterTest, MarkersAndTexts) {
  open();
  begin();
  // Size 0: 2.5 mm, a half size of int(2.5 / 198 x 1979) / 2 = 12.
  cmdf(picCommand(4, 6, 1), {0});
  move(0.5f, 0.5f);
  cmd(picCommand(8, 0, 5));
  const int c = units(0.5f);
  ASSERT_EQ(drawn("polyline").size(), 1u);
  EXPECT_EQ(drawn("polyline")[0].points.front(), (WiPoint{10 + c - 12, 2800 - 10 - (c - 12)}));
  EXPECT_EQ(drawn("polyline")[0].points[2], (WiPoint{10 + c + 12, 2800 - 10 - (c + 12)}));
  cmd(picCommand(8, 0, 12));  // an asterisk: plus and cross
  EXPECT_EQ(drawn("polyline").size(), 5u);

  // Two texts, the second after the first's width; set 4 puts 196 for "[".
  cmd(picCommand(8, 12, 4));
  move(0.1f, 0.5f);
  cmdf(picCommand(5, 5), {0.3f, 0.5f, 0});
  cmdf(picCommand(5, 9), {0.1f, 0.52f, 0});
  cmd(picCommand(7, 1, 2), {91 * 256 + 65});
  cmdf(picCommand(5, 5), {0.5f, 0.5f, 0});
  cmdf(picCommand(5, 9), {0.3f, 0.52f, 0});
  cmd(picCommand(7, 1, 1), {66 * 256});
  const std::vector<Call> texts = drawn("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "\xC3\x84" "A");
  // Height 0.02 x 1979 = 39 units: a cell of 78, 39 wide a character and
  // an ascent of 62 on the recording port.
  EXPECT_EQ(texts[0].font.height, 78);
  EXPECT_EQ(texts[0].points[0], (WiPoint{10 + units(0.1f), 2800 - 10 - units(0.5f) - 62}));
  EXPECT_EQ(texts[1].points[0].x, texts[0].points[0].x + 2 * 39);
}

// A centred text goes back half its width along the page axis it runs on:
// up the page for text turned a quarter, down it on a turned page, across
// it for text turned back level by the page. The recording port measures
// "AB" 78 wide (cell 78) with an ascent of 62, so the shift is 39 and the
// turned ascent moves the start 62 across the text.
TEST_F(PrinterTest, ACentredTextIsShiftedAlongItsDirectionOnThePage) {
  struct Case {
    const char* what;
    int orientation;  // the request of the open
    float bx, by;     // the baseline, from (0.5, 0.1)
    float ux, uy;     // the up vector
    int dx, dy;       // the start against the mapped point
  };
  for (const Case& c : {Case{"up a portrait page", 0, 0, 0.2f, -0.02f, 0, -62, 39},
                        Case{"level on a turned page", 2, 0.2f, 0, 0, 0.02f, 62, -39},
                        Case{"up on a turned page", 2, 0, 0.2f, -0.02f, 0, -39, -62}}) {
    open(c.orientation);
    begin();
    cmdf(picCommand(4, 4), {0.5f});
    move(0.5f, 0.1f);
    cmdf(picCommand(5, 5), {0.5f + c.bx, 0.1f + c.by, 0});
    cmdf(picCommand(5, 9), {0.5f + c.ux, 0.1f + c.uy, 0});
    cmd(picCommand(7, 1, 2), {65 * 256 + 66});
    const std::vector<Call> texts = drawn("text");
    ASSERT_EQ(texts.size(), 1u) << c.what;
    EXPECT_EQ(texts[0].font.height, 78) << c.what;
    // The start: half the baseline from (0.5, 0.1), on the page.
    const int x = units(0.5f + c.bx / 2), y = units(0.1f + c.by / 2);
    const WiPoint mapped = c.orientation == 0 ? WiPoint{10 + x, 2800 - 10 - y} : WiPoint{10 + y, 10 + x};
    EXPECT_EQ(texts[0].points[0], (WiPoint{mapped.x + c.dx, mapped.y + c.dy})) << c.what;
    end();
  }
}

TEST_F(PrinterTest, AFilledPolygonKeepsEveryVertex) {
  open();
  begin();
  cmd(picCommand(11, 0, 1), {4});
  cmd(picCommand(8, 11, 1));
  move(0.5f, 0.5f);
  for (int i = 1; i <= 240; ++i) {
    const double a = 2 * M_PI * i / 240;
    drawTo(static_cast<float>(0.5 + 0.3 * std::cos(a)), static_cast<float>(0.5 + 0.3 * std::sin(a)));
  }
  cmd(picCommand(8, 11, 0));
  ASSERT_EQ(drawn("polygon").size(), 1u);
  EXPECT_EQ(drawn("polygon")[0].points.size(), 240u);
  EXPECT_EQ(drawn("polygon")[0].colour, wiRgb(0, 0, 255));
  EXPECT_EQ(drawn("polygon")[0].outline, wiRgb(0, 0, 255));
}

TEST_F(PrinterTest, APageAFrameAndNoBlankPages) {
  open();
  cmd(picCommand(8, 4, 0));  // nothing drawn yet: no new page
  begin();
  move(0.1f, 0.1f);
  drawTo(0.2f, 0.2f);
  end();
  cmd(picCommand(8, 4, 0));
  cmd(picCommand(8, 4, 0));
  EXPECT_EQ(port_.logged("newpage").size(), 1u);
  // The release finishes the job.
  cmd(picCommand(8, 4, 255));
  EXPECT_EQ(port_.logged("enddoc").size(), 1u);
  EXPECT_EQ(pendingError(), 0);
  EXPECT_EQ(printerOutput().failure, "");
}

TEST_F(PrinterTest, AJobThatDoesNotFinishIsReported) {
  port_.documentsEnd = false;
  ASSERT_EQ(NITDEV(kPrinterDevice), 0);
  const float window[] = {0, 1, 0, 1};
  ASSERT_EQ(WINDW(window), 0);
  ASSERT_EQ(BGNPIC(1), 0);
  EXPECT_EQ(LINE(0.1f, 0.1f, 0), 0);
  EXPECT_EQ(LINE(0.9f, 0.9f, 1), 0);
  EXPECT_EQ(ENDPIC(), 0);
  EXPECT_EQ(RLSDEV(kPrinterDevice), kPrintFailed);
  EXPECT_EQ(port_.logged("printerclose").size(), 1u);
  // What it printed into and why, kept after the job is gone.
  EXPECT_EQ(printerOutput().target, "Office");
  EXPECT_EQ(printerOutput().failure, "No space left on device");
  // The next job starts without it.
  port_.documentsEnd = true;
  ASSERT_EQ(NITDEV(kPrinterDevice), 0);
  EXPECT_EQ(printerOutput().failure, "");
  EXPECT_EQ(RLSDEV(kPrinterDevice), 0);
}

}  // namespace
}  // namespace wr::test
