// tests/ui/windows/dialog_fields_test.cpp: the fields of a dialog on the
// recording port: the fields under a label have their controls, shown and
// taking values; a dialog whose fields are chosen in a loop is journalled
// as that loop, which replays; a dialog a pane command shows has no
// control of an alternative not chosen, and a value typed into its shown
// field reaches the command; one Return on two refused fields says one.
#include <gtest/gtest.h>

#include <cstdio>

#include "desktop_fixture.h"
#include "ui/framework/linemode/journal.h"
#include "ui/windows/command_pane.h"
#include "ui/windows/dialogs.h"

namespace wr {
namespace {

constexpr const char* kMenu = R"(TEST:
MenuBar "# " {
  PullDownMenu "Set" ActTxt "Set" {
    RefCopy DialogBox Display PosGlob (100, 100)
    RefCopy DialogBox Wave PosGlob (100, 100)
    RefCopy DialogBox Pair PosGlob (100, 100)
  }
}
Display: {
  DialogBox "Display" ActTxt "+Dis" CbkUpd REC Select TopLabel "Display Options" {
    ToggleButton "Colour" Ident "Colour" AppDef PosLab (1, 1)
    Label "Window" Line PosLab (1, 2.4) {
      Integer "Left" Ident "Left" AppDef Length 5 PosLab (3, 3.8) PosInp (14, 3.8)
      Integer "Right" Ident "Right" AppDef Length 5 PosLab (3, 5.2) PosInp (14, 5.2)
    }
    Label "Axes" Line Select PosLab (1, 6.6) {
      Real "Low" Ident "Low" AppDef PosLab (3, 8) PosInp (14, 8)
      Real "High" Ident "High" AppDef PosLab (3, 9.4) PosInp (14, 9.4)
    }
    Text "Heading" Ident "Heading" AppDef PosLab (1, 10.8) PosInp (14, 10.8)
    FinalButtons CbkAcc REC Action ("OK", "Apply", "Cancel") PosInp (1, 12.2)
  }
}
Wave: {
  DialogBox "Wave" ActTxt "+Wav" CbkUpd REC TopLabel "Wave" {
    Name "Name" Ident "Name" PosLab (1, 1) PosInp (16, 1)
    OptionMenu "Type" Ident "Type" AppDef Default "Jonswap" PosLab (1, 2.4) PosInp (16, 2.4) {
      OptionButton "Jonswap" {
        OptionMenu "Range" Ident "JRange" AppDef PosLab (3, 3.8) PosInp (16, 3.8) {
          OptionButton "Single" {
            OptionMenu "Parameters" Ident "JPar" AppDef PosLab (5, 5.2) PosInp (16, 5.2) {
              OptionButton "Hs Tz" {
                Real "Hs" Ident "JHs" PosLab (7, 6.6) PosInp (16, 6.6)
                Real "Tz" Ident "JTz" PosLab (7, 8) PosInp (16, 8)
                Real "Gamma" Ident "JGam" Default "3.3" PosLab (7, 9.4) PosInp (16, 9.4)
              }
            }
          }
          OptionButton "Full" {
            Real "Step" Ident "JStep" PosLab (5, 5.2) PosInp (16, 5.2)
          }
        }
      }
      OptionButton "Pierson" {
        OptionMenu "Form" Ident "PForm" AppDef PosLab (3, 3.8) PosInp (16, 3.8) {
          OptionButton "Single" {
            Real "Hs" Ident "PHs" PosLab (5, 5.2) PosInp (16, 5.2)
            Real "Tz" Ident "PTz" PosLab (5, 6.6) PosInp (16, 6.6)
          }
        }
      }
    }
    FinalButtons CbkAcc REC Action ("OK", "Cancel") PosInp (1, 10.8)
  }
}
Pair: {
  DialogBox "Pair" ActTxt "+Pai" CbkUpd REC TopLabel "Pair" {
    Integer "Rows" Ident "Rows" PosLab (1, 1) PosInp (12, 1)
    Real "Height" Ident "Height" PosLab (1, 2.4) PosInp (12, 2.4)
    FinalButtons CbkAcc REC Action ("OK", "Cancel") PosInp (1, 3.8)
  }
})";

// Records as the fixture's callback does, numbers as the shortest text
// of their value.
void recordValues(const char* text, int& status) {
  test::recordCallback(text, status);
  for (auto& [ident, value] : test::recorded().values.back()) {
    if (value != "-" || !VkAiPresent(ident)) continue;
    int n = 0;
    float r = 0;
    double d = 0;
    char b[32] = "-";
    if (VkAiGetInt(ident, n) == 0) {
      std::snprintf(b, sizeof b, "%d", n);
    } else if (VkAiGetRea(ident, r) == 0) {
      std::snprintf(b, sizeof b, "%g", static_cast<double>(r));
    } else if (VkAiGetDbl(ident, d) == 0) {
      std::snprintf(b, sizeof b, "%g", d);
    }
    value = b;
  }
}

class DialogFieldsTest : public test::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    start(kMenu);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&recordValues), "REC", 2);
    loop();
    test::recorded().idents = {"Colour", "Left", "Right", "Low", "High", "Heading", "Name", "Type", "PHs", "PTz"};
  }
  WiHandle open(const std::string& title) {
    return openFromMenu("Set", title, title == "Display" ? "Display Options" : title);
  }
  bool shown(WiHandle h) const { return h != 0 && port_.rec(h).visible; }
  // The controls of the dialog shown now whose text is the text.
  std::vector<WiHandle> shownWithText(WiHandle d, const std::string& text) const {
    std::vector<WiHandle> out;
    for (WiHandle h : port_.children(d)) {
      if (port_.rec(h).visible && port_.rec(h).text == text) out.push_back(h);
    }
    return out;
  }
  std::vector<std::string> journalCommands() const {
    std::vector<std::string> out;
    // A long command goes on in lines of four blanks.
    for (const std::string& l : test::splitLines(test::readFile(dir_.file("t.jnl")))) {
      if (l.rfind("    ", 0) == 0 && !out.empty()) {
        out.back() += " " + l.substr(4);
      } else if (l.rfind("%%", 0) != 0) {
        out.push_back(l);
      }
    }
    return out;
  }
};

// The fields under a label (and under a label of their own choosing) are
// shown and enabled, take typed values, and the dialog's OK journals the
// loop of its offered fields, values quoted as the journal quotes them;
// the line replays in the pane to the same values.
TEST_F(DialogFieldsTest, FieldsUnderALabelAreShownAndTheLoopOfThemIsJournalledAndReplays) {
  const WiHandle d = open("Display");
  ASSERT_NE(d, 0);
  for (const char* label : {"Window", "Left", "Right", "Axes", "Low", "High", "Heading"}) {
    const WiHandle l = control(d, label);
    ASSERT_TRUE(shown(l)) << label;
    EXPECT_TRUE(port_.rec(l).enabled) << label;
    if (std::string(label) != "Window" && std::string(label) != "Axes") {
      EXPECT_TRUE(shown(edit(d, label))) << label;
      EXPECT_TRUE(port_.rec(edit(d, label)).enabled) << label;
    }
  }
  port_.click(control(d, "Colour"));
  typeInto(d, {{"Left", "12"}, {"Right", "30"}, {"Low", "0.5"}, {"High", "2"}, {"Heading", "it's here"}});
  ASSERT_EQ(VkJnlOpen(dir_.file("t.jnl"), "New"), 1);
  test::recorded().codes.clear();
  port_.log.clear();
  port_.click(control(d, "  OK  "));
  VkJnlClose();
  EXPECT_TRUE(boxTexts().empty());
  ASSERT_EQ(test::recorded().codes, (std::vector<std::string>{"Set+Dis+Acc"}));
  const auto desktop = test::recorded().values.back();
  EXPECT_EQ(desktop.at("Left"), "12");
  EXPECT_EQ(desktop.at("High"), "2");
  EXPECT_EQ(journalCommands(),
            (std::vector<std::string>{
                "SET DISPLAY LOOP COLOUR On WINDOW 12 30 AXES LOOP LOW 0.5 HIGH 2 END HEADING 'it''s here' END"}))
      << test::readFile(dir_.file("t.jnl"));
  EXPECT_EQ(paneText().find("does not comply"), std::string::npos) << paneText();
  // Replayed in the pane: each chosen field one accept, the last with
  // every value the desktop's OK gave.
  test::recorded().codes.clear();
  WiRunCommand(1, journalCommands().at(0) + "\r\n");
  ASSERT_FALSE(test::recorded().codes.empty()) << paneText();
  const auto replayed = test::recorded().values.back();
  for (const char* ident : {"Colour", "Left", "Right", "Low", "High", "Heading"}) {
    EXPECT_EQ(replayed.at(ident), desktop.at(ident)) << ident;
  }
}

// The loop holds the choices changed since the dialog was shown or last
// accepted: Apply after one change writes it alone, Apply after none
// writes nothing.
TEST_F(DialogFieldsTest, TheLoopHoldsTheChoicesChangedSinceTheDialogWasShownOrApplied) {
  const WiHandle d = open("Display");
  port_.type(edit(d, "High"), "3");
  ASSERT_EQ(VkJnlOpen(dir_.file("t.jnl"), "New"), 1);
  port_.click(control(d, " Apply "));
  typeInto(d, {{"Left", "7"}, {"Right", "9"}});
  port_.click(control(d, " Apply "));
  test::recorded().codes.clear();
  port_.click(control(d, " Apply "));
  VkJnlClose();
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Set+Dis+Acc"}));
  EXPECT_EQ(journalCommands(),
            (std::vector<std::string>{"SET DISPLAY LOOP AXES LOOP HIGH 3 END END", "SET DISPLAY LOOP WINDOW 7 9 END"}))
      << test::readFile(dir_.file("t.jnl"));
}

// A field of the loop left empty leaves its choice out: line mode would
// not have been given it.
TEST_F(DialogFieldsTest, AFieldLeftEmptyLeavesItsChoiceOutOfTheLoop) {
  const WiHandle d = open("Display");
  typeInto(d, {{"Left", "12"}, {"Right", ""}, {"Low", "1"}, {"High", ""}, {"Heading", "plain"}});
  ASSERT_EQ(VkJnlOpen(dir_.file("t.jnl"), "New"), 1);
  port_.click(control(d, "  OK  "));
  VkJnlClose();
  EXPECT_EQ(journalCommands(),
            (std::vector<std::string>{"SET DISPLAY LOOP AXES LOOP LOW 1 END HEADING plain END"}))
      << test::readFile(dir_.file("t.jnl"));
}

// Opened from the menu and cancelled, then given in the pane with the
// other alternative: only the chosen alternative's controls are shown, and
// a value typed into its field reaches OK's command.
TEST_F(DialogFieldsTest, APaneCommandShowsOnlyTheChosenAlternativeAndTakesTheTypedValue) {
  WiHandle d = open("Wave");
  ASSERT_NE(d, 0);
  ASSERT_TRUE(shown(control(d, "Gamma")));
  port_.click(control(d, " Cancel "));
  ASSERT_FALSE(shown(d));
  WiRunCommand(1, "SET WAVE\r\n");
  port_.type(wiPaneInput(), "W8 PIERSON SINGLE 2.5 7.5\r\n");
  ASSERT_FALSE(test::recorded().codes.empty()) << paneText();
  ASSERT_EQ(test::recorded().codes.back(), "Set+Wav+Acc") << paneText();
  ASSERT_TRUE(shown(d));
  for (const char* gone : {"Range", "Parameters", "Gamma", "Full", "Jonswap"}) {
    EXPECT_TRUE(shownWithText(d, gone).empty()) << gone << " shown";
  }
  for (const char* one : {"Form", "Hs", "Tz"}) ASSERT_EQ(shownWithText(d, one).size(), 1u) << one;
  // No two shown edits at one place.
  std::vector<WiRect> places;
  for (WiHandle h : port_.children(d)) {
    if (port_.rec(h).visible && port_.rec(h).kind == WiKind::Edit) {
      for (const WiRect& r : places) EXPECT_NE(r, port_.rec(h).rect) << "two edits at one place";
      places.push_back(port_.rec(h).rect);
    }
  }
  const WiHandle tz = port_.child(d, port_.rec(shownWithText(d, "Tz").front()).id + 1);
  port_.type(tz, "11");
  port_.focusOut(tz);
  test::recorded().codes.clear();
  port_.click(control(d, "  OK  "));
  ASSERT_EQ(test::recorded().codes, (std::vector<std::string>{"Set+Wav+Acc"})) << paneText();
  EXPECT_EQ(test::recorded().values.back().at("PTz"), "11");
  EXPECT_EQ(test::recorded().values.back().at("PHs"), "2.5");
}

// One Return with two refused fields: the OK it presses says the first
// field's refusal alone, though the box takes the keyboard from the
// second, which the first field then has.
TEST_F(DialogFieldsTest, OneReturnOnTwoRefusedFieldsSaysTheFirstAlone) {
  const WiHandle d = open("Pair");
  ASSERT_NE(d, 0);
  const WiHandle rows = edit(d, "Rows");
  const WiHandle height = edit(d, "Height");
  port_.type(rows, "4x");
  port_.type(height, "y");
  port_.setFocus(height);
  // A box takes the keyboard from the field that has it.
  port_.onMessageBox = [](WiRecordingPort& p) {
    if (p.focus() != 0 && p.rec(p.focus()).kind == WiKind::Edit) (void)p.focusOut(p.focus());
  };
  test::recorded().codes.clear();
  port_.log.clear();
  port_.click(control(d, "  OK  "));  // the default button the key pressed
  EXPECT_EQ(port_.focus(), rows);
  (void)port_.keyUp(rows, kWiKeyReturn);  // the key let go where it is now
  const std::vector<std::string> said = boxTexts();
  ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
  EXPECT_NE(said[0].find("Rows"), std::string::npos) << said[0];
  EXPECT_TRUE(test::recorded().codes.empty());
  port_.onMessageBox = nullptr;
  // Mended, the other field's refusal is said in its turn.
  port_.type(rows, "4");
  port_.click(control(d, "  OK  "));
  ASSERT_EQ(boxTexts().size(), 2u);
  EXPECT_NE(boxTexts()[1].find("Height"), std::string::npos) << boxTexts()[1];
  EXPECT_EQ(port_.focus(), height);
}

// Cancelled after a refusal, by its Cancel button or by Escape (which
// closes it as its close box does), the dialog goes as it stands: the
// keyboard that leaves a field typed over, for the Cancel button pressed
// or as the controls are hidden (the window system moves it on to the
// next field shown), checks nothing, no box is shown and no callback runs.
TEST_F(DialogFieldsTest, ACancelledDialogChecksNoFieldAndShowsNoBox) {
  port_.onHide = [](WiRecordingPort& p, WiHandle hidden) {
    if (hidden != p.focus()) return;
    (void)p.focusOut(hidden);
    for (WiHandle h : p.children(p.parent(hidden))) {
      if (p.rec(h).visible && p.rec(h).kind == WiKind::Edit) {
        (void)p.focusIn(h);
        return;
      }
    }
  };
  // The low value the application gives the dialog when it opens.
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(+[](const char* text, int& status) {
                       recordValues(text, status);
                       (void)VkAiPutRea("Low", 0.5f);
                     }),
                     "REC", 2);
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    const WiHandle d = open("Display");
    ASSERT_NE(d, 0);
    const WiHandle left = edit(d, "Left");
    const WiHandle low = edit(d, "Low");
    ASSERT_EQ(port_.rec(low).text, "0.5");
    port_.log.clear();
    (void)port_.focusIn(left);
    port_.type(left, "4x");
    (void)port_.focusIn(low);
    (void)port_.focusOut(left);
    ASSERT_EQ(boxTexts().size(), 1u) << ::testing::PrintToString(boxTexts());
    port_.type(low, "y");
    test::recorded().codes.clear();
    if (escape) {
      (void)port_.close(d);
    } else {
      // The button pressed takes the keyboard, then is let go.
      const WiHandle cancel = control(d, " Cancel ");
      port_.setFocus(cancel);
      (void)port_.focusOut(low);
      port_.click(cancel);
    }
    EXPECT_FALSE(shown(d));
    EXPECT_EQ(boxTexts().size(), 1u) << ::testing::PrintToString(boxTexts());
    EXPECT_TRUE(test::recorded().codes.empty()) << ::testing::PrintToString(test::recorded().codes);
    // Opened again, the field shows its value: what was typed is gone, and
    // leaving the field untouched commits nothing.
    ASSERT_EQ(open("Display"), d);
    EXPECT_EQ(port_.rec(low).text, "0.5");
    test::recorded().codes.clear();
    (void)port_.focusIn(low);
    (void)port_.focusOut(low);
    EXPECT_EQ(boxTexts().size(), 1u) << ::testing::PrintToString(boxTexts());
    EXPECT_TRUE(test::recorded().codes.empty()) << ::testing::PrintToString(test::recorded().codes);
    port_.click(control(d, " Cancel "));
  }
  port_.onHide = nullptr;
}

}  // namespace
}  // namespace wr
