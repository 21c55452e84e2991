// tests/drawing/devices_test.cpp: plot-file names, their opening and
// closing with the messages, the device list, the workstation window, the
// page size, the option lists and device viewports.
#include <filesystem>

#include "common/callit.h"
#include "drawing_fixture.h"

namespace wr::test {
namespace {

using Devices = DrawingTest;

// A whole drawing of "G" on the current device.
void draw() {
  int st = 99;
  DWBDRW(st);
  ASSERT_EQ(st, 0);
  DWBDIS("GRAPH", "G", st);
  DWEDIS(st);
  DWEDRW(st);
  ASSERT_EQ(st, 0);
}

// The clears the device got (class 8 type 4) with their mode.
std::vector<int> clears(const CaptureDriver& d) {
  std::vector<int> r;
  for (const CapturedCall& c : d.commands()) {
    if (c.cls() == pic::kControl && c.type() == pic::kClear) r.push_back(c.argument());
  }
  return r;
}

TEST_F(Devices, PlotFileIsOpenedOnceAndClosedWithItsTrailerAtExit) {
  initWithGraph();
  draw();
  EXPECT_EQ(shownMessages().front().lines, (std::vector<std::string>{"Opened plot file: WAVEREST.PS"}));
  EXPECT_TRUE(std::filesystem::exists("WAVEREST.PS"));
  // The same name: the drawing goes on in the open file, on a new page.
  shownMessages().clear();
  draw();
  EXPECT_FALSE(shown("plot file"));
  EXPECT_EQ(clears(*ps_), (std::vector<int>{0}));
  DWEXIT();
  EXPECT_EQ(allLines(), (std::vector<std::string>{"Closed plot file: WAVEREST.PS"}));
  EXPECT_EQ(clears(*ps_), (std::vector<int>{0, 255}));
  EXPECT_EQ(ps_->trace().back(), "end");
}

TEST_F(Devices, AnotherPlotFileNameClosesTheOpenFileFirst) {
  initWithGraph();
  draw();
  dw::dwState().filePrefix = padded("run-", 72);
  dw::dwState().fileName = padded("SECOND", 72);
  shownMessages().clear();
  draw();
  const std::vector<std::string> lines = allLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2),
            (std::vector<std::string>{"Closed plot file: WAVEREST.PS", "Opened plot file: run-SECOND.PS"}));
  EXPECT_TRUE(std::filesystem::exists("run-SECOND.PS"));
}

TEST_F(Devices, ExtensionsByDevice) {
  init();
  struct Case {
    int device;
    std::string_view name;
  };
  for (const Case c : {Case{35, "WAVEREST.CGMC"}, Case{235, "WAVEREST.CGMC"}, Case{335, "WAVEREST.CGM"},
                       Case{435, "WAVEREST.CGMT"}, Case{13, "WAVEREST.PLO"}, Case{9, "WAVEREST.HP74"},
                       Case{80, "WAVEREST.HP70"}, Case{87, "WAVEREST.LN03"}, Case{93, "WAVEREST.HPG2"},
                       Case{95, "WAVEREST.svg"}, Case{6, "WAVEREST.WINP"}, Case{72, ""}, Case{21, ""}}) {
    EXPECT_EQ(trimmedView(plotFileNameOf(c.device)), c.name) << c.device;
  }
}

TEST_F(Devices, DevicesWithoutAFileAnswerOneToOpenAndClose) {
  init();
  int st = 99;
  DWSDEV(72, st);
  for (std::string_view o : {"OPEN", "close"}) {
    DWOFIL(o, st);
    EXPECT_EQ(st, 1) << o;
  }
  DWOFIL("FLUSH", st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOFIL called with illegal OPTION: FLUSH"}));
}

TEST_F(Devices, APlotDeviceWithoutDriverIsRefusedBeforeAnyFileIsMade) {
  initWithGraph();
  int st = 99;
  DWSDEV(87, st);  // the LN03 has no driver here
  DWBDRW(st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{
                               "No driver for the plot device    87 is available: the plot file",
                               "WAVEREST.LN03", "is not written."}));
  EXPECT_FALSE(std::filesystem::exists("WAVEREST.LN03"));
  // Nothing is being drawn: the cycle refuses what follows.
  DWBDIS("GRAPH", "G", st);
  EXPECT_EQ(st, 3);
}

TEST_F(Devices, ADeviceThatRefusesItsOpenDrawsNothingAndClosesTheFile) {
  initWithGraph();
  ps_->statusAnswers = {133};  // the device's answer to the open
  int st = 99;
  DWBDRW(st);
  EXPECT_EQ(st, -2);
  EXPECT_TRUE(shown("The display device    90 could not be opened:"));
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Closed plot file: WAVEREST.PS"}));
  bool flag = true;
  DWWDEV("GETini", flag);
  EXPECT_FALSE(flag);
}

// Each drawing on the printer is a job of its own: connected at its begin,
// flushed at its end, where the device is released after the drawing's
// pictures (the reserved display's measure, the display's and the plot
// frame's) so that what it printed is
// complete; nothing is left for the session's end.
TEST_F(Devices, ThePrinterIsConnectedAndFlushedWithEachDrawing) {
  initWithGraph();
  CaptureDriver printer(7, "PRINTER");
  int st = 99;
  DWSDEV(6, st);
  for (int drawing = 1; drawing <= 2; ++drawing) {
    SCOPED_TRACE(drawing);
    shownMessages().clear();
    printer.clear();
    draw();
    EXPECT_EQ(allLines(), (std::vector<std::string>{"Online printer connected", "Plot flushed to printer"}));
    std::vector<int> pictures;  // begins (1) and ends (0) before the release
    for (const CapturedCall& c : printer.commands()) {
      if (c.cls() == pic::kPicture) pictures.push_back(c.type() + 16 * c.argument() > 0 ? 1 : 0);
      if (c.cls() == pic::kControl && c.type() == pic::kClear) {
        EXPECT_EQ(c.argument(), 255);
        break;
      }
    }
    EXPECT_EQ(pictures, (std::vector<int>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(clears(printer), (std::vector<int>{255}));
    EXPECT_EQ(printer.trace().back(), "end");
    bool held = true;
    DWWDEV("GETini", held);
    EXPECT_FALSE(held);
    std::string name, reason;
    int answer = 99;
    EXPECT_FALSE(DWWPLF(name, answer, reason));
  }
  shownMessages().clear();
  DWEXIT();
  EXPECT_EQ(allLines(), std::vector<std::string>{});
}

// "connected" only after the printer's device opened, "flushed" only when
// it took the whole plot: a refused open says neither; a job that does not
// finish says so at the drawing's end, with what it printed into and why
// as its device gives them, and the per-command check gets them too; so
// does the session's end for a drawing left open.
TEST_F(Devices, ThePrinterIsConnectedAndFlushedOnlyWhenItIs) {
  initWithGraph();
  CaptureDriver printer(7, "PRINTER");
  printer.statusAnswers = {234};
  int st = 99;
  DWSDEV(6, st);
  DWBDRW(st);
  EXPECT_EQ(st, -2);
  EXPECT_TRUE(shown("The display device     6 could not be opened:"));
  DWEXIT();
  EXPECT_FALSE(shown("Online printer connected"));
  EXPECT_FALSE(shown("Plot flushed to printer"));

  struct Case {
    std::string output, reason;
    std::vector<std::string> said;
    std::string checked;  // the name DWWPLF gives
  };
  const std::vector<Case> cases = {
      {"", "", {"The plot was not printed completely.", "Status from the graphics device =    352"}, "WAVEREST.WINP"},
      {"/tmp/full/graph.pdf", "No space left on device",
       {"The plot was not printed completely.", "/tmp/full/graph.pdf", "(No space left on device)",
        "Status from the graphics device =    352"},
       "/tmp/full/graph.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.checked);
    dwSetDeviceOutput([&](int device, std::string& output, std::string& reason) {
      EXPECT_EQ(device, 6);
      output = c.output;
      reason = c.reason;
    });
    shownMessages().clear();
    init();
    DWNDIS("GRAPH", "G", st);
    DWSDEV(6, st);
    printer.statusAnswers = {0, 352};  // the job did not finish
    draw();
    std::vector<std::string> said = c.said;
    said.insert(said.begin(), "Online printer connected");
    EXPECT_EQ(allLines(), said);
    std::string name, reason;
    int answer = 0;
    ASSERT_TRUE(DWWPLF(name, answer, reason));
    EXPECT_EQ(name, c.checked);
    EXPECT_EQ(answer, 352);
    EXPECT_EQ(reason, c.reason);
    EXPECT_FALSE(DWWPLF(name, answer, reason));  // given once
    shownMessages().clear();
    DWEXIT();
    EXPECT_EQ(allLines(), std::vector<std::string>{});
  }
  // A drawing left open (the program ended inside it): the session's end
  // releases the printer and says the same.
  init();
  DWNDIS("GRAPH", "G", st);
  DWSDEV(6, st);
  printer.statusAnswers = {0, 352};
  DWBDRW(st);
  DWBDIS("GRAPH", "G", st);
  shownMessages().clear();
  DWEXIT();
  EXPECT_EQ(allLines(), cases[1].said);
  dwSetDeviceOutput(nullptr);
}

// Drawing on the null device DUMMY shows nothing: the first drawing of a
// session says so once, with the Set commands that choose a device that
// draws (where another display device is offered) or a plot file.
TEST_F(Devices, TheNullDeviceSaysOnceASessionThatNothingIsDrawn) {
  const std::string warning = "WARNING: Nothing is drawn on the display device DUMMY.";
  const std::string plotFile = "SET PLOT FORMAT with SET DISPLAY DESTINATION FILE chooses a plot file.";
  struct Case {
    DriverProbe probe;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {[](int device, int& status) { status = device == 1 || device == 72 ? 1 : -1; },
       {warning, "SET DISPLAY DEVICE chooses a device that draws;", plotFile}},
      {[](int device, int& status) { status = device == 1 ? 1 : -1; }, {warning, plotFile}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.size());
    resetCallitForTest();
    installDriverProbe(c.probe);
    initWithGraph();
    shownMessages().clear();
    draw();  // on the PostScript device
    EXPECT_FALSE(shown("Nothing is drawn"));
    int st = 99;
    DWSDEV(1, st);
    ASSERT_EQ(st, 0);
    draw();
    draw();
    const std::vector<std::string> lines = allLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), warning), 1);
    const auto at = std::find(lines.begin(), lines.end(), warning);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(std::vector<std::string>(at, std::min(lines.end(), at + static_cast<long>(c.lines.size()))), c.lines);
    DWEXIT();
  }
  resetCallitForTest();
}

TEST_F(Devices, TheEleventhDeviceTakesTheTenthPlaceUnlessItsFileIsOpen) {
  init();
  int st = 99;
  DWNDIS("GRAPH", "G", st);
  // 21 is there from the start; nine more fill the list, PostScript last.
  for (int d : {72, 6, 9, 13, 35, 80, 87, 93, 90}) DWSDEV(d, st);
  ASSERT_EQ(dw::dwState().devices.size(), 10u);
  DWSDEV(95, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(dw::dwState().devices.back().number, 95);
  DWSDEV(90, st);  // PostScript replaces SVG in its turn
  draw();
  DWSDEV(335, st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"The list of display devices is full: device  335",
                                                     "cannot replace device   90, which is still open."}));
  EXPECT_EQ(dw::dwState().device, 90);
  shownMessages().clear();
  DWEXIT();
  EXPECT_EQ(allLines(), (std::vector<std::string>{"Closed plot file: WAVEREST.PS"}));
}

TEST_F(Devices, WorkstationWindowChecks) {
  init();
  struct Case {
    std::array<int, 4> w;
    int status;
  };
  for (const Case& c : {Case{{50, 120, 30, 100}, 0}, Case{{50, 121, 30, 100}, -2}, Case{{60, 50, 30, 100}, -5},
                        Case{{50, 120, 100, 30}, -6}, Case{{-1, 120, 30, 100}, -1}, Case{{0, 10, -5, 101}, -4},
                        Case{{0, 10, -5, 100}, -3}}) {
    std::array<int, 4> w = c.w;
    int st = 99;
    DWOWWS("PUT", w, st);
    EXPECT_EQ(st, c.status) << c.w[0] << " " << c.w[1] << " " << c.w[2] << " " << c.w[3];
  }
  std::array<int, 4> got{};
  int st = 99;
  DWOWWS("get", got, st);
  EXPECT_EQ(got, (std::array<int, 4>{50, 120, 30, 100}));
}

TEST_F(Devices, PageSizeZeroIsA4AndSixIsRefused) {
  init();
  int index = 2;
  DWOPSC("PUT", index);
  index = 0;
  DWOPSC("PUT", index);
  DWOPSC("GET", index);
  EXPECT_EQ(index, 4);
  index = 6;
  DWOPSC("P", index);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOPSC called with illegal plot scale: 6"}));
  DWOPSC("G", index);
  EXPECT_EQ(index, 4);
}

TEST_F(Devices, OptionListsTakeA5AsA4AndTheViewportTheA5Page) {
  initWithGraph();
  int index = 5, st = 99;
  DWOPSC("PUT", index);
  dw::dwState().colourHardcopy = 1;
  std::array<int, 10> words{};
  int n = 0;
  DWWOPT(90, 10, words, n);
  ASSERT_EQ(n, 7);
  EXPECT_EQ(std::vector<int>(words.begin() + 1, words.begin() + 7), (std::vector<int>{0, 1, 0, 0, 282, 195}));
  DWWOPT(435, 10, words, n);
  ASSERT_EQ(n, 8);
  EXPECT_EQ(std::vector<int>(words.begin() + 1, words.begin() + 8), (std::vector<int>{1, 4, 0, 0, 28, 19, 1}));
  DWWOPT(93, 3, words, n);
  EXPECT_EQ(n, 3);
  DWWOPT(72, 10, words, n);
  EXPECT_EQ(std::vector<int>(words.begin(), words.begin() + n), (std::vector<int>{0, 0, 50, 120, 30, 100, 0, 1, 0, 15}));

  // The PostScript device open: its extents 297/210 by 1 and 0.21 m an NDC
  // unit. The drawing covers 0.91 of the 141 mm side from 0.03 up, centred.
  DWBDRW(st);
  ASSERT_EQ(st, 0);
  std::array<float, 4> vp{};
  DWWVPT(90, vp);
  const double f = 0.141 / 0.21, a = 297.0 / 210.0;
  EXPECT_NEAR(vp[0], (a / 2 - 0.455) * f, 1e-5);
  EXPECT_NEAR(vp[1], (a / 2 + 0.455) * f, 1e-5);
  EXPECT_NEAR(vp[2], 0.03 * f, 1e-5);
  EXPECT_NEAR(vp[3], 0.94 * f, 1e-5);
  // The open got the list and the plot file's descriptor in word 1.
  const CapturedCall* open = nullptr;
  for (const CapturedCall& c : ps_->calls()) {
    if (c.opcode == drvop::kControl && c.function() == ctl::kOpen) open = &c;
  }
  ASSERT_NE(open, nullptr);
  EXPECT_GT(open->params[6], 2);
  EXPECT_EQ(std::vector<int>(open->params.begin() + 7, open->params.begin() + 13),
            (std::vector<int>{0, 1, 0, 0, 282, 195}));
}

}  // namespace
}  // namespace wr::test
