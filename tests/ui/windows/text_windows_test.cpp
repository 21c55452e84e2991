// tests/ui/windows/text_windows_test.cpp: the text windows and the small
// services on the recording port: the Print window's trimming, Stop and
// hardcopy, its return after a close, the stacking of text windows; the
// printer choice kept in the profile, the folder chooser's separator, the
// rectangle and list helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/windows/desktop.h"
#include "ui/windows/recording_port.h"
#include "ui/windows/services.h"
#include "ui/windows/text_windows.h"

namespace wr {
namespace {

// The port's events go to the desktop.
struct Sink final : WiEventSink {
  int handleEvent(const WiEvent& e) override { return wiHandleEvent(e); }
};

class TextWindowsTest : public ::testing::Test {
 protected:
  WiRecordingPort port_;
  Sink sink_;
  WiTextRecord* print_ = nullptr;
  void SetUp() override {
    resetDesktopForTest();
    installWiPort(&port_);
    port_.setSink(&sink_);
    const WiHandle owner = port_.create({WiKind::Main, 0, 0, "main", {0, 0, 600, 350}, 0, ""});
    ASSERT_EQ(WiPrintWinOpen("TEST", owner), 1);
    print_ = wiPrintWindow();
    ASSERT_NE(print_, nullptr);
  }
  void TearDown() override {
    resetDesktopForTest();
    resetWiPortForTest();
  }
  // What the window shows once the listing's batch is in.
  std::string printed() const {
    wiPrintWinFlush();
    return port_.text(print_->edit);
  }
  WiHandle button(int slot) const { return print_->buttons[slot].window; }
};

TEST_F(TextWindowsTest, ThePrintWindowHasItsButtonsAndTitle) {
  EXPECT_EQ(port_.rec(print_->window).text, "TEST    Print");
  EXPECT_EQ(print_->limit, 30000);
  // Light grey under its text, buttons and scroll bars.
  EXPECT_EQ(port_.rec(print_->window).background, wiRgb(192, 192, 192));
  const char* labels[] = {" Clear ", " Stop ", " Print All ", " Print Selected "};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(port_.rec(button(i)).text, labels[i]);
    EXPECT_EQ(port_.rec(button(i)).id, 1000 + i);
  }
  // Opening again only re-titles it.
  EXPECT_EQ(WiPrintWinOpen("OTHER", 0), 1);
  EXPECT_EQ(port_.rec(print_->window).text, "OTHER    Print");
  EXPECT_EQ(wiPrintWindow(), print_);
}

TEST_F(TextWindowsTest, AListingKeepsThePrintWindowUnderItsLimit) {
  ASSERT_EQ(WiPrintWinReset(), 1);
  const std::string line(78, 'a');
  for (int i = 0; i < 500; ++i) ASSERT_EQ(WiPrintWinLine(line + "\r\n"), 1);  // 40000 characters
  const std::string text = printed();
  EXPECT_LE(text.size(), 30000u);
  EXPECT_GE(text.size(), 15000u);
  // Whole lines only: the text starts with a line.
  EXPECT_EQ(text.substr(0, 80), line + "\r\n");
  EXPECT_TRUE(port_.rec(print_->window).visible);
}

// The window's text when each line is appended alone: the text up to the
// first line feed at or after its middle goes when the limit would be
// passed; a line that reaches the limit by itself replaces all.
std::string appendedOneByOne(const std::vector<std::string>& lines, std::size_t limit) {
  std::string text;
  for (const std::string& l : lines) {
    if (l.size() >= limit) {
      text = l;
      continue;
    }
    if (!text.empty() && text.size() + l.size() > limit) {
      const std::size_t lf = text.find('\n', text.size() / 2);
      text.erase(0, lf == std::string::npos ? text.size() : lf + 1);
    }
    text += l;
  }
  return text;
}

TEST_F(TextWindowsTest, AListingLongerThanTheWindowLeavesOneContiguousTail) {
  // A first listing, then one of 60 000 characters (numbered rows, a
  // heading row now and then, one row longer than the window holds near
  // the end of the third case), with the window taking its lines at
  // different moments (0: only at the end).
  struct Case {
    int flushEvery;
    bool oneHugeRow;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{37, false}, Case{400, false}, Case{53, true}}) {
    SCOPED_TRACE(c.flushEvery);
    resetWiTextWindowsForTest();
    ASSERT_EQ(WiPrintWinOpen("TEST", port_.create({WiKind::Main, 0, 0, "main", {0, 0, 600, 350}, 0, ""})), 1);
    print_ = wiPrintWindow();
    std::vector<std::string> written;
    auto list = [&](int rows, char tag) {
      ASSERT_EQ(WiPrintWinReset(), 1);
      for (int i = 0; i < rows; ++i) {
        std::string row = i % 25 == 0 ? "Name     WaveDir Froude  Frequency" : std::string(1, tag) + std::to_string(i);
        row.resize(i % 7 == 3 ? 71 : 58, '.');
        if (c.oneHugeRow && i == rows - 40) row.assign(31000, '#');
        written.push_back(row + "\r\n");
        ASSERT_EQ(WiPrintWinLine(written.back()), 1);
        if (c.flushEvery > 0 && i % c.flushEvery == 0) wiPrintWinFlush();
      }
    };
    list(300, 'A');
    list(1000, 'B');
    const std::string shown = printed();
    const std::string expected = appendedOneByOne(written, 30000);
    // (Compared whole; on a difference only the beginnings are shown.)
    EXPECT_TRUE(shown == expected) << shown.substr(0, 300) << "\nnot\n" << expected.substr(0, 300);
    std::string all;
    for (const std::string& w : written) all += w;
    EXPECT_TRUE(all.ends_with(shown));
    EXPECT_LE(shown.size(), c.oneHugeRow ? 31000u + 40 * 80 : 30000u);
  }
}

TEST_F(TextWindowsTest, StopStopsEveryLineUntilTheReset) {
  ASSERT_EQ(WiPrintWinLine("first"), 1);
  port_.pendingPresses.insert(button(1));
  EXPECT_EQ(WiPrintWinLine("second"), 2);
  port_.pendingPresses.clear();
  EXPECT_EQ(WiPrintWinLine("third"), 2);
  EXPECT_EQ(WiPrintWinPoll(), 2);
  WiPrintWinReset();
  EXPECT_EQ(WiPrintWinLine("fourth"), 1);
  EXPECT_EQ(printed(), "first\r\nfourth\r\n");
  // The Stop button itself asks for the stop too.
  WiEvent stop{WiEventKind::Command, print_->window, button(1), 1001, kWiClicked};
  EXPECT_EQ(wiHandleEvent(stop), 1);
  EXPECT_EQ(WiPrintWinLine("fifth"), 2);
}

TEST_F(TextWindowsTest, AClosedPrintWindowComesBackWhereItWas) {
  const WiHandle before = print_->window;
  port_.move(before, WiRect{40, 50, 540, 450}, true);
  WiEvent close{WiEventKind::Close, before};
  EXPECT_EQ(wiHandleEvent(close), 1);
  EXPECT_EQ(print_->window, 0);
  ASSERT_EQ(WiPrintWinLine("again"), 1);
  ASSERT_NE(print_->window, 0);
  EXPECT_NE(print_->window, before);
  EXPECT_EQ(port_.rec(print_->window).rect, (WiRect{40, 50, 540, 450}));
  EXPECT_EQ(printed(), "again\r\n");
}

TEST_F(TextWindowsTest, HardcopiesPrintTheLinesAndTheSelection) {
  port_.profile["windows/device"] = "lp0,CUPS,lp0";
  port_.pageHeight = 60;  // three lines of 20 a page
  WiTextHardcopy(print_, "one\r\ntwo\r\nthree\r\nfour");
  const auto jobs = port_.logged("startdoc ");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0], "startdoc Print");
  WiHandle job = 0;
  for (WiHandle h = 1; port_.has(h); ++h) {
    if (port_.rec(h).printer.device == "lp0") job = h;
  }
  ASSERT_NE(job, 0);
  const auto& lines = port_.rec(job).printed;
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].text, "three");
  EXPECT_EQ(lines[2].y, 40);
  EXPECT_EQ(lines[3].page, 1);
  EXPECT_EQ(lines[3].y, 0);
  EXPECT_TRUE(port_.rec(job).ended);
  // Print Selected with one character prints it; an empty selection nothing.
  WiPrintWinLine("abc");
  port_.editSetSelection(print_->edit, 1, 2);
  port_.click(button(3));
  ASSERT_EQ(port_.logged("startdoc ").size(), 2u);
  port_.editSetSelection(print_->edit, 1, 1);
  port_.click(button(3));
  EXPECT_EQ(port_.logged("startdoc ").size(), 2u);
}

TEST_F(TextWindowsTest, TextWindowsStackUpFromTheDesktopsBottom) {
  WiMsgWinOpen("TEST", print_->owner);
  WiTextArrange();
  // Client areas of 80 x 7 + 17 by 24 x 13 + 17 (Print) and 8 x 13 + 17
  // (Message); the framed rectangle's right and bottom edges give the
  // sizes (frame 4, caption 20); window i's top is the desktop's bottom
  // less i times its height.
  EXPECT_EQ(port_.rec(print_->window).rect, (WiRect{0, 1024 - 333, 581, 1024}));
  EXPECT_EQ(port_.rec(wiMessageWindow()->window).rect, (WiRect{0, 1024 - 2 * 125, 581, 1024 - 125}));
}

class ServicesTest : public ::testing::Test {
 protected:
  WiRecordingPort port_;
  void SetUp() override {
    resetDesktopForTest();
    installWiPort(&port_);
  }
  void TearDown() override { resetWiPortForTest(); }
};

TEST_F(ServicesTest, ThePrinterChoiceIsKeptInTheProgramsProfile) {
  port_.printerAnswers.push_back(WiPrinterChoice{"office", "CUPS", "office"});
  WiSelectPrinter(0);
  EXPECT_EQ(port_.profile["windows/device"], "office,CUPS,office");
  EXPECT_NE(WiPrinterDC(), 0);
  // A cancelled choice keeps the profile; an entry of two parts opens none.
  WiSelectPrinter(0);
  EXPECT_EQ(port_.profile["windows/device"], "office,CUPS,office");
  port_.profile["windows/device"] = "office,CUPS";
  EXPECT_EQ(WiPrinterDC(), 0);
  port_.profile.clear();
  EXPECT_EQ(WiPrinterDC(), 0);
}

TEST_F(ServicesTest, TheFolderChooserEndsAFolderWithASeparator) {
  port_.folderAnswers = {std::string("/home/user/runs"), std::string("/"), std::nullopt};
  EXPECT_EQ(WiBrowseFolder(0, "Folder", "/tmp"), "/home/user/runs/");
  EXPECT_EQ(port_.lastFolderStart, "/tmp");
  EXPECT_EQ(WiBrowseFolder(0, "Folder", nullptr), "/");
  EXPECT_EQ(WiBrowseFolder(0, "Folder", nullptr), "");
}

TEST_F(ServicesTest, TheFileChooserTakesPairsOfDescriptionAndPattern) {
  port_.fileAnswers = {std::string("/data/run/ship.MOD")};
  int slash = -1, dot = -1;
  const auto path = WiOpenFileDialog(0, "Model", "Database files (*.MOD)|*.MOD|All files|*.*|", "/data", "ship",
                                     "MOD", true, false, slash, dot);
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, "/data/run/ship.MOD");
  EXPECT_EQ(slash, 9);
  EXPECT_EQ(dot, 14);
  const WiFileChoice& c = port_.lastFileChoice;
  ASSERT_EQ(c.filters.size(), 2u);
  EXPECT_EQ(c.filters[0], (std::pair<std::string, std::string>{"Database files (*.MOD)", "*.MOD"}));
  EXPECT_EQ(c.filters[1], (std::pair<std::string, std::string>{"All files", "*.*"}));
  EXPECT_TRUE(c.mustExist);
  EXPECT_TRUE(c.pathMustExist);
  EXPECT_FALSE(WiOpenFileDialog(0, "Model", "", "", "", "", false, false, slash, dot));
  EXPECT_EQ(slash, 0);
}

TEST_F(ServicesTest, RectanglesAreMovedWholeIntoTheDesktop) {
  WiRect r{1200, 100, 1400, 300};
  WiClampRect(r);
  EXPECT_EQ(r, (WiRect{1080, 100, 1280, 300}));
  WiRect big{-50, -20, 1400, 1200};
  WiClampRect(big);
  EXPECT_EQ(big.left, 0);
  EXPECT_EQ(big.top, 0);
  WiRect c{0, 0, 100, 50};
  WiCentreRect(c, WiRect{100, 100, 301, 201});
  EXPECT_EQ(c, (WiRect{150, 125, 250, 175}));
  port_.desktopReadable = false;
  EXPECT_EQ(WiDesktopRect(), (WiRect{0, 0, 1024, 768}));
}

TEST_F(ServicesTest, AListShowsTheWantedTopRowWhileRowsFollowIt) {
  const WiHandle list = port_.create({WiKind::ListBox, 0, 1, "", {0, 0, 50, 50}, 0, ""});
  for (int i = 0; i < 10; ++i) WiListAdd(list, "row " + std::to_string(i));
  WiListShow(list, 5, 8);
  EXPECT_EQ(port_.listTop(list), 5);
  WiListShow(list, 5, 3);
  EXPECT_EQ(port_.listTop(list), 3);
  WiListShow(list, 0, 1);
  EXPECT_EQ(port_.listTop(list), 3);
  // Insert past the end appends; select a text clears on no match.
  WiListInsert(list, 99, "last");
  EXPECT_EQ(port_.listText(list, 10), "last");
  WiListSelectText(list, "ROW 4");
  EXPECT_EQ(WiListGetCur(list), 4);
  WiListSelectText(list, " ");
  EXPECT_EQ(WiListGetCur(list), -1);
}

}  // namespace
}  // namespace wr
