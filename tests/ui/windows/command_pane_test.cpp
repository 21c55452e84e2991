// tests/ui/windows/command_pane_test.cpp: the command pane on the
// recording port: its list of the words the command accepts (EXIT last,
// after a separator), lines typed into its input and chosen from its list
// run in line mode, the toggle that abandons a half-entered command, the
// command-file buttons shown while a file is open, an interrupt that turns
// the line into "..", a dialog that shows what a command in the pane took.
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/linemode/journal.h"
#include "ui/framework/tty/interpreter.h"
#include "ui/windows/command_pane.h"
#include "ui/windows/dialogs.h"
#include "ui/framework/base/program_exit.h"
#include "ui/windows/text_windows.h"

namespace wr {
namespace {

constexpr const char* kMenu = R"(TEST:
MenuBar "# " {
  MenuButton "Create" ActTxt "Cre" CbkAcc REC
  MenuButton "Exit" ActTxt "Exi" CbkAcc REC
  MenuButton "List" ActTxt "Lis" CbkAcc REC
  MenuButton "Print" ActTxt "Pri" CbkAcc PRT
  MenuButton "Stopped" ActTxt "Sto" CbkAcc STP
  RefCopy DialogBox Title
}
Title: {
  DialogBox "Title" ActTxt "Tit" {
    Text "Line" Ident "Line" PosLab (1, 1)
    FinalButtons CbkAcc REC Action ("OK")
  }
})";

// A command that prints a line in the Print window.
void printingCallback(const char* text, int& status) {
  test::recordCallback(text, status);
  (void)WiPrintWinLine("A PRINTED LINE");
}

// A listing during which the user presses the Print window's Stop: what
// its line and its page poll answered after the press.
struct StoppedListing {
  WiRecordingPort* port = nullptr;
  int line = 0;
  int poll = 0;
};
StoppedListing gStopped;

void stoppedCallback(const char* text, int& status) {
  test::recordCallback(text, status);
  (void)WiPrintWinLine("BEFORE THE STOP");
  gStopped.port->pendingPresses.insert(wiPrintWindow()->buttons[1].window);
  gStopped.line = WiPrintWinLine("AFTER THE STOP");
  gStopped.port->pendingPresses.clear();
  gStopped.poll = VkPrintPoll();
}

class CommandPaneTest : public test::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    start(kMenu);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&printingCallback), "PRT", 2);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&stoppedCallback), "STP", 2);
    gStopped = StoppedListing{&port_};
    loop();
    port_.click(wiToolButton(kWiToggleButton));
    ASSERT_TRUE(wiPaneOn());
  }
  std::vector<std::string> choices() const { return port_.rec(wiPaneList()).items; }
};

TEST_F(CommandPaneTest, TheListOffersTheWordsWithExitLastAfterASeparator) {
  const std::vector<std::string> c = choices();
  ASSERT_GE(c.size(), 5u);
  EXPECT_EQ(c[c.size() - 2], "- - - - - -");
  EXPECT_EQ(c.back(), "EXIT");
  EXPECT_EQ(std::count(c.begin(), c.end(), "EXIT"), 1);
  const auto create = std::find(c.begin(), c.end(), "CREATE");
  const auto list = std::find(c.begin(), c.end(), "LIST");
  ASSERT_NE(create, c.end());
  EXPECT_LT(create, list);
  EXPECT_EQ(port_.rec(wiPanePrompt()).text, "# ");
  // Choosing the separator runs nothing; choosing a word runs it.
  test::recorded().codes.clear();
  port_.choose(wiPaneList(), static_cast<int>(c.size()) - 2);
  EXPECT_TRUE(test::recorded().codes.empty());
  port_.choose(wiPaneList(), static_cast<int>(create - c.begin()));
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Cre+Acc"}));
  EXPECT_NE(paneText().find("CREATE"), std::string::npos);
}

TEST_F(CommandPaneTest, ALineTypedRunsAtItsReturnAndIsJournalled) {
  ASSERT_EQ(VkJnlOpen(dir_.file("pane.jnl"), "New"), 1);
  port_.type(wiPaneInput(), "TITLE 'a title'");
  EXPECT_TRUE(test::recorded().codes.empty());
  port_.type(wiPaneInput(), "TITLE 'a title'\r\n");
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Tit+Acc"}));
  EXPECT_EQ(port_.text(wiPaneInput()), "");
  VkJnlClose();
  EXPECT_NE(test::readFile(dir_.file("pane.jnl")).find("\nTITLE 'a title'\n"), std::string::npos);
}

TEST_F(CommandPaneTest, ACommandThatPrintedLeavesTheInputAndTheNextReturnRunsOnlyWhatFollows) {
  ASSERT_EQ(VkJnlOpen(dir_.file("pane.jnl"), "New"), 1);
  port_.setFocus(wiMainWindow());
  port_.type(wiPaneInput(), "PRINT\r\n");
  EXPECT_EQ(port_.text(wiPaneInput()), "");
  // The Print window took the output: the focus is not moved to the input.
  EXPECT_EQ(port_.focus(), wiMainWindow());
  // What the user types next is all the input holds.
  port_.type(wiPaneInput(), port_.text(wiPaneInput()) + "LIST\r\n");
  EXPECT_EQ(port_.focus(), wiPaneInput());
  port_.type(wiPaneInput(), port_.text(wiPaneInput()) + "PRINT\r\n");
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Pri+Acc", "Lis+Acc", "Pri+Acc"}));
  EXPECT_EQ(port_.text(wiPaneInput()), "");
  VkJnlClose();
  std::vector<std::string> commands;
  for (const std::string& l : test::splitLines(test::readFile(dir_.file("pane.jnl")))) {
    if (l.rfind("%%", 0) != 0 && !l.empty()) commands.push_back(l);
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"PRINT", "LIST", "PRINT"}));
}

TEST_F(CommandPaneTest, AStopEndsItsOwnListingOnlyAndItsWork) {
  port_.type(wiPaneInput(), "STOPPED\r\n");
  EXPECT_EQ(gStopped.line, 2);
  EXPECT_EQ(gStopped.poll, 2);  // the print routines stop their work too
  port_.type(wiPaneInput(), "PRINT\r\n");
  port_.type(wiPaneInput(), "PRINT\r\n");
  EXPECT_EQ(port_.text(wiPrintWindow()->edit), "BEFORE THE STOP\r\nA PRINTED LINE\r\nA PRINTED LINE\r\n");
}

TEST_F(CommandPaneTest, TurningThePaneOffAbandonsAHalfEnteredCommand) {
  port_.type(wiPaneInput(), "TITLE\r\n");
  ASSERT_TRUE(vkTtyCommandInProgress());
  EXPECT_NE(port_.rec(wiPanePrompt()).text, "# ");
  port_.click(wiToolButton(kWiToggleButton));
  EXPECT_FALSE(wiPaneOn());
  EXPECT_FALSE(vkTtyCommandInProgress());
  EXPECT_NE(paneText().find(".."), std::string::npos);
  EXPECT_FALSE(port_.rec(wiPaneInput()).visible);
  EXPECT_TRUE(test::recorded().codes.empty());
}

TEST_F(CommandPaneTest, TheFileButtonsShowWhileACommandFileIsOpen) {
  {
    std::ofstream f(dir_.file("two.jnl"));
    f << "CREATE\nLIST\n";
  }
  EXPECT_FALSE(port_.rec(wiPaneButton(989)).visible);
  EXPECT_FALSE(port_.rec(wiToolButton(kWiCloseFileButton)).visible);
  port_.fileAnswers.push_back(dir_.file("two.jnl"));
  port_.click(wiToolButton(kWiOpenFileButton));
  EXPECT_EQ(port_.lastFileChoice.title, "Command Input File");
  ASSERT_EQ(port_.lastFileChoice.filters.size(), 2u);
  EXPECT_EQ(port_.lastFileChoice.defaultExtension, "jnl");
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Cre+Acc", "Lis+Acc"}));
  // A file read one line at a time stays open: the buttons show.
  port_.type(wiPaneInput(), "@ '" + dir_.file("two.jnl") + "' 1\r\n");
  ASSERT_EQ(VkCmdFileOpen(), 1);
  EXPECT_TRUE(port_.rec(wiPaneButton(989)).visible);
  EXPECT_TRUE(port_.rec(wiPaneButton(990)).visible);
  EXPECT_TRUE(port_.rec(wiToolButton(kWiCloseFileButton)).visible);
  port_.click(wiToolButton(kWiCloseFileButton));
  EXPECT_EQ(VkCmdFileOpen(), 0);
  EXPECT_FALSE(port_.rec(wiPaneButton(989)).visible);
}

TEST_F(CommandPaneTest, AnInterruptTurnsTheLineIntoAnAbort) {
  port_.type(wiPaneInput(), "TITLE\r\n");
  ASSERT_TRUE(vkTtyCommandInProgress());
  VkInterruptSet();
  WiRunCommand(1, "'a title'");
  EXPECT_FALSE(vkTtyCommandInProgress());
  EXPECT_TRUE(test::recorded().codes.empty());
}

// A dialog shown after a command typed in the pane offers the values the
// command took, not what its controls held before (an unfinished edit of
// an earlier showing); its OK then takes them.
TEST_F(CommandPaneTest, ADialogShownAfterACommandInThePaneOffersWhatTheCommandTook) {
  test::recorded().idents = {"Line"};
  VkMenuItem* title = dialogItem("Title");
  ASSERT_NE(title, nullptr);
  WiPopDialog(title);
  const auto d = static_cast<WiHandle>(title->controlWindow);
  port_.type(edit(d, "Line"), "a draft");
  wiDialogHide(title);
  port_.type(wiPaneInput(), "TITLE 'a title'\r\n");
  ASSERT_EQ(test::recorded().values.size(), 1u);
  EXPECT_EQ(test::recorded().values[0]["Line"], "a title");
  WiPopDialog(title);
  EXPECT_EQ(port_.text(edit(d, "Line")), "a title");
  // The answer given at the prompt, the dialog shown beside the pane.
  port_.type(wiPaneInput(), "TITLE\r\n");
  port_.type(wiPaneInput(), "'at the prompt'\r\n");
  ASSERT_EQ(test::recorded().values.size(), 2u);
  EXPECT_EQ(test::recorded().values[1]["Line"], "at the prompt");
  EXPECT_EQ(port_.text(edit(d, "Line")), "at the prompt");
  port_.click(control(d, "  OK  "));
  ASSERT_EQ(test::recorded().values.size(), 3u);
  EXPECT_EQ(test::recorded().values[2]["Line"], "at the prompt");
}

}  // namespace
}  // namespace wr
