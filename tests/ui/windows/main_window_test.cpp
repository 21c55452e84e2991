// tests/ui/windows/main_window_test.cpp: the main window on the recording
// port: its geometry on two desktops, the measured metrics, the row of tool
// buttons and the message pane laid out by the formulas, the messages
// that reach the pane and the boxes, the menus built lazily from the
// description.
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/windows/command_pane.h"
#include "ui/windows/message_boxes.h"

namespace wr {
namespace {

constexpr const char* kMenu = R"(TEST:
MenuBar "# " {
  PullDownMenu "Edit" {
    MenuButton "Undo" ActTxt "Edi+Und" CbkAcc REC
    MenuButton "Redo" ActTxt "Edi+Red" CbkAcc REC IfFlag "CanRedo"
  }
})";

class MainWindowTest : public test::DesktopTest {};

TEST_F(MainWindowTest, TheWindowIsPlacedByTheDesktopsWidth) {
  struct Case {
    int width;
    WiRect window;
  } cases[] = {
      {1280, {204, 0, 804, 350}},
      {1000, {154, 0, 754, 350}},
      {640, {104, 0, 640, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    reset();
    port_ = WiRecordingPort{};
    port_.desktop = WiRect{0, 0, c.width, 768};
    start(kMenu);
    EXPECT_EQ(rectOf(wiMainWindow()), c.window);
    EXPECT_EQ(port_.rec(wiMainWindow()).text, "Varnik Application");
    // Light grey under the panes and the buttons.
    EXPECT_EQ(port_.rec(wiMainWindow()).background, wiRgb(192, 192, 192));
  }
  // An unreadable desktop counts as 1024 x 768.
  reset();
  port_ = WiRecordingPort{};
  port_.desktopReadable = false;
  start(kMenu);
  EXPECT_EQ(rectOf(wiMainWindow()), (WiRect{204, 0, 804, 350}));
}

TEST_F(MainWindowTest, TheMetricsAreMeasuredOnAComboBox) {
  start(kMenu);
  // Variable font 6 x 13, fixed 7 x 13, a combo box 20 high: the wider
  // character, the combo's height + 1, (13 + 2) / 21.
  EXPECT_EQ(wiMetrics().charWidth, 7);
  EXPECT_EQ(wiMetrics().lineHeight, 21);
  EXPECT_FLOAT_EQ(wiMetrics().lineFactor, 15.0f / 21.0f);
  EXPECT_EQ(wiMetrics().marginX, 10);
  EXPECT_EQ(wiMetrics().marginY, 24);
  EXPECT_EQ(wiMetrics().nextControlId, 10001);
  int status = 0;
  EXPECT_EQ(VkArgGetInt("HWND", status), static_cast<int>(wiMainWindow()));
  EXPECT_EQ(status, 0);
}

TEST_F(MainWindowTest, TheRowAndThePaneFollowTheLayoutFormulas) {
  // Desktop 1280: the window 600 x 350, its client area 592 x 306 (frame 4,
  // caption and menu bar 20 each).
  start(kMenu);
  loop();
  EXPECT_EQ(port_.rec(wiMainWindow()).text, "TEST");
  // Status, gap, toggle, read file (no close: no file open), gap, cut,
  // copy, paste: buttons 24 wide from x 7, gaps 7.
  const std::pair<int, int> shown[] = {{kWiStatusButton, 7},  {kWiToggleButton, 38}, {kWiOpenFileButton, 62},
                                       {kWiCutButton, 93},    {kWiCopyButton, 117},  {kWiPasteButton, 141}};
  for (const auto& [id, x] : shown) {
    SCOPED_TRACE(id);
    EXPECT_EQ(rectOf(wiToolButton(id)), (WiRect{x, 7, x + 24, 29}));
    EXPECT_TRUE(port_.rec(wiToolButton(id)).visible);
  }
  EXPECT_FALSE(port_.rec(wiToolButton(kWiCloseFileButton)).visible);
  // The pane under the row: 592 - 14 wide, 306 - 14 - (22 + 7) high.
  EXPECT_EQ(wiMessagePaneRect(), (WiRect{7, 36, 585, 299}));
  // A narrower window hides the buttons that do not fit (x + 24 > 100).
  port_.resize(wiMainWindow(), 122, 350);
  EXPECT_TRUE(port_.rec(wiToolButton(kWiOpenFileButton)).visible);
  EXPECT_FALSE(port_.rec(wiToolButton(kWiCutButton)).visible);
  EXPECT_EQ(wiMessagePaneRect().width(), 100);
}

TEST_F(MainWindowTest, BesideADockedGraphicsAreaTheSpareWidthGoesToTheChoiceList) {
  start(kMenu);
  loop();
  port_.click(wiToolButton(kWiToggleButton));
  ASSERT_TRUE(wiPaneOn());
  WiCreate c;
  c.kind = WiKind::Graphics;
  c.parent = wiMainWindow();
  const WiHandle g = port_.create(c);
  wiDockGraphicsWindow(g);
  ASSERT_EQ(wiDockedGraphics(), g);
  // A window much wider than high: the square area leaves width over.
  port_.resize(wiMainWindow(), 1100, 500);
  const WiRect area = rectOf(g);
  const WiRect list = rectOf(wiPaneList());
  const WiRect client = port_.clientRect(wiMainWindow());
  EXPECT_EQ(area.width(), area.height());
  EXPECT_EQ(list.height(), area.height());
  // The list reaches the right margin of the client area.
  EXPECT_EQ(list.right, client.right - kWiGapX);
  EXPECT_GT(list.width(), 12 * wiMetrics().charWidth + wiMetrics().edge);
  // Narrower again: the list is back to its own width.
  port_.resize(wiMainWindow(), 700, 900);
  EXPECT_EQ(rectOf(wiPaneList()).width(), 12 * wiMetrics().charWidth + wiMetrics().edge);
}

TEST_F(MainWindowTest, OnASmallDesktopThePaneFillsTheSmallerWindow) {
  port_.desktop = WiRect{0, 0, 640, 480};
  start(kMenu);
  loop();
  // 536 x 300: client 528 x 256.
  EXPECT_EQ(wiMessagePaneRect(), (WiRect{7, 36, 521, 249}));
}

TEST_F(MainWindowTest, NoLinemodeToolbarDropsTheCommandButtonsFromTheRow) {
  start(kMenu);
  VkAppStatesSet({std::string("NoLinemodeToolbar")}, nullptr);
  loop();
  EXPECT_EQ(rectOf(wiToolButton(kWiStatusButton)).left, 7);
  EXPECT_EQ(rectOf(wiToolButton(kWiCutButton)).left, 38);
  for (int id : {kWiToggleButton, kWiOpenFileButton, kWiCloseFileButton}) {
    EXPECT_FALSE(port_.rec(wiToolButton(id)).visible) << id;
  }
}

TEST_F(MainWindowTest, MessagesReachThePaneAndTheBoxesByKind) {
  start(kMenu);
  loop();
  struct Case {
    int kind;
    VkMsgItem owner;
    const char* box;  // the box logged, none when none
  } cases[] = {
      {kVkMsgInfo, nullptr, nullptr},
      {kVkMsgInfo, kVkNoOwnerWindow, "box 0 information application [] info"},
      {kVkMsgWarning, kVkNoOwnerWindow, "box 0 warning task [] warn"},
      {kVkMsgError, kVkNoOwnerWindow, "box 0 error task [] fail"},
      {kVkMsgHelp, kVkNoOwnerWindow, "box 0 question application [] help"},
      {kVkMsgPlain, kVkNoOwnerWindow, nullptr},
  };
  const char* texts[] = {"pane only", "info", "warn", "fail", "help", "plain"};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(texts[i]);
    port_.log.clear();
    VkMsgAppend(texts[i++]);
    VkMsgFlush(c.kind, c.owner);
    const std::vector<std::string> boxes = port_.logged("box ");
    if (c.box == nullptr) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], c.box);
    }
  }
  EXPECT_EQ(paneText(), "pane only\r\ninfo\r\nwarn\r\nfail\r\nhelp\r\nplain\r\n");
}

TEST_F(MainWindowTest, AnErrorBoxRestoresAMinimisedWindowFirst) {
  start(kMenu);
  loop();
  port_.rec(wiMainWindow()).minimized = true;
  VkMsgAppend("fail");
  VkMsgFlush(kVkMsgError, kVkNoOwnerWindow);
  EXPECT_FALSE(port_.rec(wiMainWindow()).minimized);
}

TEST_F(MainWindowTest, ThePaneKeepsItsNewest10000Characters) {
  start(kMenu);
  loop();
  const std::string line(99, 'x');
  for (int i = 0; i < 150; ++i) wiMessagePaneAppend(line);
  // Each line is 99 characters and CR LF: the front half was dropped once
  // the next line would pass the limit.
  const std::string text = paneText();
  EXPECT_LE(text.size(), 10000u);
  EXPECT_GT(text.size(), 5000u);
  EXPECT_EQ(text.substr(0, 101), line + "\r\n");
}

TEST_F(MainWindowTest, PullDownEntriesAppearWhenItOpensAndFollowTheirConditions) {
  start(kMenu);
  loop();
  const WiHandle bar = port_.rec(wiMainWindow()).menuBar;
  ASSERT_NE(bar, 0);
  EXPECT_EQ(port_.menuTexts(bar), (std::vector<std::string>{"File", "Edit", "Help"}));
  VkMenuItem* edit = vkMainMenuBar()->firstChild->next;
  const auto popup = static_cast<WiHandle>(edit->controlWindow);
  EXPECT_TRUE(port_.menuTexts(popup).empty());
  port_.openMenu(popup);
  EXPECT_EQ(port_.menuTexts(popup), (std::vector<std::string>{"Undo", "Redo(grey)"}));
  test::recorded().codes.clear();
  port_.chooseMenu(static_cast<int>(edit->firstChild->controlWindow));
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Edi+Und+Acc"}));
}

// The update of a menu gives the pages it offers their validity by the
// Idents of their dialogs (hidden 0, greyed 1, offered -1). The entry that
// opens a dialog follows the dialog's validity: a page not offered has no
// entry, a greyed one cannot be chosen, and an offered one opens its
// dialog.
void graphPages(const char* /*action*/, int& status) {
  (void)VkAiSetValidity("Hist", 0);
  (void)VkAiSetValidity("Pie", 1);
  (void)VkAiSetValidity("Line", -1);
  status = 0;
}

TEST_F(MainWindowTest, AMenuEntryThatOpensADialogFollowsTheDialogsValidity) {
  start(R"(TEST:
MenuBar "# " {
  PullDownMenu "Set" ActTxt "Set" {
    PullDownMenu "Graph" ActTxt "+Gra" CbkUpd PAGES {
      DialogBox "Histogram" ActTxt "+His" Ident "Hist" Validate CbkUpd REC {
        FinalButtons CbkAcc REC Action ("OK", "Cancel")
      }
      DialogBox "Line Options" ActTxt "+LOp" Ident "Line" Validate CbkUpd REC {
        FinalButtons CbkAcc REC Action ("OK", "Cancel")
      }
      DialogBox "Pie Chart" ActTxt "+Pie" Ident "Pie" Validate CbkUpd REC {
        FinalButtons CbkAcc REC Action ("OK", "Cancel")
      }
    }
  }
})");
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&graphPages), "PAGES", 2);
  loop();
  VkMenuItem* set = vkMainMenuBar()->firstChild->next;
  port_.openMenu(static_cast<WiHandle>(set->controlWindow));
  VkMenuItem* graph = set->firstChild;
  const auto popup = static_cast<WiHandle>(graph->controlWindow);
  ASSERT_NE(popup, 0);
  port_.openMenu(popup);
  EXPECT_EQ(port_.menuTexts(popup), (std::vector<std::string>{"Line Options...", "Pie Chart...(grey)"}));
  // Opened again, the entries stay as the validities say.
  port_.openMenu(popup);
  EXPECT_EQ(port_.menuTexts(popup), (std::vector<std::string>{"Line Options...", "Pie Chart...(grey)"}));
  test::recorded().codes.clear();
  VkMenuItem* line = graph->firstChild->next;
  port_.chooseMenu(static_cast<int>(line->controlWindow));
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Set+Gra+LOp+Upd"}));
  EXPECT_NE(dialog("Line Options"), 0);
}

}  // namespace
}  // namespace wr
