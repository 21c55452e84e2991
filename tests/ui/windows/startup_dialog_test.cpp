// tests/ui/windows/startup_dialog_test.cpp: the start-up dialog on the
// recording port: skipped when the start-up arguments name the database,
// shown and accepted otherwise, Cancel ending the program with code 0;
// the journal opened after OK; the command file and FORCED-EXIT of the
// arguments run after it.
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop_fixture.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/linemode/journal.h"

namespace wr {
namespace {

// Drives program start-up from a small menu and checks what the start-up dialog leaves behind. A
// test calls start() with this menu and optional arguments, then loop(), inside which the dialog
// runs. port_.onModal plays the user and has to be set before loop(). REC notes its calls in
// test::recorded().codes, so the order of update and accept can be compared, and
// test::exitCodeOf() wraps loop() where the program is expected to end.
constexpr const char* kMenu = R"(TEST:
OmbraDbs ActTxt "Initiate" CbkUpd REC CbkAcc REC
MenuBar "# " {
  PullDownMenu "File" {
    MenuButton "Run" ActTxt "Fil+Run" CbkAcc REC
    MenuButton "Exit" ActTxt "Fil+Exit" CbkAcc REC Exit Nolog
  }
})";

class StartupDialogTest : public test::DesktopTest {};

TEST_F(StartupDialogTest, ArgumentsThatNameTheDatabaseSkipTheDialog) {
  // The prefix ends in a slash because the name is joined straight to it: "<dir>/" and RUN1 give
  // <dir>/RUN1.jnl.
  start(kMenu, "/PREFIX=\"" + dir_.path().string() + "/\" /NAME=RUN1 /STATUS=NEW");
  loop();
  EXPECT_TRUE(port_.logged("modal ").empty());
  // Skipping the dialog does not skip its callbacks: update and accept still run, in that order.
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Initiate+Upd", "Initiate+Acc"}));
  EXPECT_EQ(vkJnlPath(), VkText(dir_.file("RUN1.jnl")));
  EXPECT_TRUE(std::filesystem::exists(dir_.file("RUN1.jnl")));
}

TEST_F(StartupDialogTest, WithoutArgumentsTheDialogAsksAndOkOpensTheJournal) {
  start(kMenu);
  WiHandle shown = 0;
  std::vector<std::string> labels;
  // Runs inside loop() and captures locals by reference, so they must outlive that call.
  port_.onModal = [&](WiRecordingPort& p, WiHandle d) {
    shown = d;
    for (WiHandle c : p.children(d)) {
      // Filtering on visible makes an item that exists but is hidden count as not offered.
      if (p.rec(c).visible) labels.push_back(p.rec(c).text);
    }
    // The name typed, then OK.
    const WiHandle name = p.child(d, p.rec(p.childByText(d, "Name")).id + 1);
    // The field is found as the control whose id is one above that of its "Name" label, so the two
    // ids must stay consecutive.
    p.type(name, dir_.file("FRESH"));
    p.click(p.childByText(d, "  OK  "));
  };
  loop();
  // Zero means the hook never ran; stopping here keeps the checks below from looking up a handle
  // that was never set.
  ASSERT_NE(shown, 0);
  EXPECT_EQ(port_.rec(shown).text, "TEST");
  EXPECT_EQ(port_.rec(shown).background, wiRgb(192, 192, 192));
  // Status offers New and Old only; the Device field is not shown.
  EXPECT_NE(std::find(labels.begin(), labels.end(), "New"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Old"), labels.end());
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "Unknown"), labels.end());
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "Device"), labels.end());
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Initiate+Upd", "Initiate+Acc"}));
  EXPECT_FALSE(port_.rec(shown).visible);
  EXPECT_TRUE(std::filesystem::exists(dir_.file("FRESH.jnl")));
  // Centred on the main window.
  const WiRect d = rectOf(shown), m = rectOf(wiMainWindow());
  // Integer division drops the half pixel: widths 600 and 301 give an offset of 149.
  EXPECT_EQ(d.left, m.left + (m.width() - d.width()) / 2);
  EXPECT_EQ(d.top, m.top + (m.height() - d.height()) / 2);
}

TEST_F(StartupDialogTest, ARefusedOkLeavesTheDialogOpenForACorrection) {
  start(kMenu);
  int tries = 0;
  port_.onModal = [&](WiRecordingPort& p, WiHandle d) {
    // A non-zero status makes REC refuse the accept; it goes back to 0 before the second click so
    // that one succeeds.
    test::recorded().status = 1;
    p.click(p.childByText(d, "  OK  "));
    ++tries;
    EXPECT_TRUE(p.rec(d).visible);
    test::recorded().status = 0;
    p.click(p.childByText(d, "  OK  "));
  };
  loop();
  // One hook call covers both clicks, so the dialog stayed open rather than being shown again.
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(test::recorded().codes,
            (std::vector<std::string>{"Initiate+Upd", "Initiate+Acc", "Initiate+Acc"}));
  EXPECT_TRUE(vkJnlIsOpen());
}

TEST_F(StartupDialogTest, AJournalThatCannotBeOpenedEndsWithCodeOneAndItsReportInABox) {
  start(kMenu, "/PREFIX=\"" + dir_.path().string() + "/no/such/\" /NAME=RUN3 /STATUS=NEW");
  EXPECT_EQ(test::exitCodeOf([&] { loop(); }), 1);
  EXPECT_FALSE(vkJnlIsOpen());
  // The journal's report, in an error box of the main window before the end.
  const std::vector<std::string> boxes = port_.logged("box ");
  ASSERT_EQ(boxes.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(boxes[0].rfind("box " + std::to_string(wiMainWindow()) + " error owner [] Cannot open journal file: ", 0),
            0u)
      << boxes[0];
  EXPECT_NE(boxes[0].find("RUN3.jnl"), std::string::npos) << boxes[0];
}

TEST_F(StartupDialogTest, CancelEndsTheProgramWithCodeZeroAndNoJournal) {
  start(kMenu);
  port_.onModal = [](WiRecordingPort& p, WiHandle d) { p.click(p.childByText(d, " Cancel ")); };
  EXPECT_EQ(test::exitCodeOf([&] { loop(); }), 0);
  EXPECT_FALSE(vkJnlIsOpen());
  // The update has run before the dialog is answered; Cancel adds no accept.
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Initiate+Upd"}));
}

TEST_F(StartupDialogTest, ACommandFileAndForcedExitRunAfterTheDialog) {
  {
    // The inner block closes the stream, so the command is on disk before start().
    std::ofstream f(dir_.file("cmds.jnl"));
    f << "FILE RUN\n";
  }
  start(kMenu, "/PREFIX=\"" + dir_.path().string() + "/\" /NAME=RUN2 /STATUS=NEW /COMMAND-FILE=\"" +
                   dir_.file("cmds.jnl") + "\" /FORCED-EXIT=ON");
  EXPECT_EQ(test::exitCodeOf([&] { loop(); }), 0);
  EXPECT_EQ(test::recorded().codes,
            (std::vector<std::string>{"Initiate+Upd", "Initiate+Acc", "Fil+Run+Acc"}));
  const std::string journal = test::readFile(dir_.file("RUN2.jnl"));
  // The line feeds on both sides demand a whole line, not part of a longer one.
  EXPECT_NE(journal.find("\nFILE RUN\n"), std::string::npos) << journal;
}

}  // namespace
}  // namespace wr
