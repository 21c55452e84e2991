// tests/ui/windows/dialogs_test.cpp: a dialog of the menu description on
// the recording port: its controls placed by the items' positions, its
// final buttons, the fit around its controls; control events reaching the
// callbacks with the fields' values; the journal form of the accepted
// dialog; refused values; list boxes filled and giving back the choice.
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/events.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/linemode/journal.h"
#include "ui/framework/tty/interpreter.h"
#include "ui/framework/tty/window_form.h"
#include "ui/windows/command_pane.h"
#include "ui/windows/dialogs.h"

namespace wr {
namespace {

constexpr const char* kMenu = R"(TEST:
DefineList "Names" Ident "Names" Type "Name" ActTxt "Nam" CbkFil FILL
MenuBar "# " {
  PullDownMenu "File" ActTxt "Fil" {
    RefCopy DialogBox Read PosGlob (104, 122)
    RefCopy DialogBox Choose PosGlob (300, 200)
    RefCopy DialogBox New PosGlob (320, 220)
  }
}
Read: {
  DialogBox "Read" ActTxt "+Rea" CbkUpd REC TopLabel "Read Response File" {
    RadioBox "Format" Ident "Format" Default "OIN Direct Access" PosLab (1, 1) PosInp (16, 1) {
      RadioButton "OIF Formatted"
      RadioButton "OIN Direct Access"
    }
    Filename "File Prefix" Ident "Prefix" AppDef PosLab (1, 4) PosInp (16, 4)
    Filename "File Name" Ident "Name" AppDef PosLab (1, 5.4) PosInp (16, 5.4)
    FinalButtons CbkAcc REC Action ("OK", "Cancel") PosInp (1, 7)
  }
}
Choose: {
  DialogBox "Choose" ActTxt "+Cho" CbkUpd REC {
    Integer "Count" Ident "Count" Init ActTxt "+Cnt" PosLab (1, 1) PosInp (10, 1)
    ListBox "One" Ident "One" List "Names" PosLab (1, 2)
    MListBox "Some" Ident "Some" List "Names" PosLab (20, 2)
    FinalButtons CbkAcc REC Action ("Apply", "Close") PosInp (1, 9)
  }
}
New: {
  DialogBox "New" ActTxt "+New" CbkUpd REC TopLabel "New Name" {
    Name "Name" Ident "Name" NotFromList "Names" PosLab (1, 1) PosInp (12, 1)
    Integer "Rows" Ident "Rows" PosLab (1, 2.4) PosInp (12, 2.4)
    Real "Height" Ident "Height" Default "2.0" PosLab (1, 3.8) PosInp (12, 3.8)
    Real "Level" Ident "Level" AppDef PosLab (1, 5.2) PosInp (12, 5.2)
    FinalButtons CbkAcc MAKE Action ("OK", "Apply", "Cancel") PosInp (1, 6.6)
  }
})";

std::vector<std::string> gSome;
VkTextVec gNames;

void fill(const char* /*text*/, int& status) {
  (void)VkAiPutTvc("Names", gNames);
  status = 0;
}

// Makes the name it is given one of the list's, which it asks to be
// filled again.
void make(const char* text, int& status) {
  test::recordCallback(text, status);
  VkText name;
  if (VkAiGetTxt("Name", name) == 0) gNames.push_back(name);
  (void)VkAiPutInt("Names", 1);
}

void recordSome(const char* text, int& status) {
  test::recordCallback(text, status);
  VkTextVec some;
  gSome.clear();
  if (VkAiPresent("Some") && VkAiGetTvc("Some", some) == 0) {
    for (const VkText& s : some) gSome.push_back(s.value_or(""));
  }
}

// Records its call, says it kept two objects it stored and refuses.
void keepTwoAndRefuse(const char* text, int& status) {
  test::recordCallback(text, status);
  vkNoteKept(2);
  status = 1;
}

// Records its call and refuses the first accept, then accepts.
int gRefusals = 0;
void refuseOnce(const char* text, int& status) {
  test::recordCallback(text, status);
  if (std::string_view(text).ends_with("Acc")) status = gRefusals++ == 0 ? 1 : 0;
}

class DialogsTest : public test::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    gSome.clear();
    start(kMenu);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&fill), "FILL", 2);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&recordSome), "REC", 2);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&make), "MAKE", 2);
    gNames = {std::string("ALPHA"), std::string("BETA"), std::string("GAMMA")};
    loop();
    test::recorded().idents = {"Format", "Prefix", "Name", "Count", "One", "Height", "Level"};
  }
  // The dialog of the File menu's entry (opened through the menu).
  WiHandle open(const std::string& entry, const std::string& title) { return openFromMenu("File", entry, title); }
  // File > Read with OIF Formatted chosen and the name typed and left.
  WiHandle openReadOfName(const std::string& fileName) {
    const WiHandle d = open("Read", "Read Response File");
    port_.click(control(d, "OIF Formatted"));
    const WiHandle name = edit(d, "File Name");
    port_.type(name, fileName);
    port_.focusOut(name);
    return d;
  }
};

TEST_F(DialogsTest, ADialogIsPlacedByItsItemsPositionsAndFittedAroundThem) {
  const WiHandle d = open("Read", "Read Response File");
  ASSERT_NE(d, 0);
  // Character 7 and line 21 pixels: labels at PosLab, as wide as the longer
  // of their extent (6 a character) and their length x 7.
  EXPECT_EQ(rectOf(control(d, "Format")), (WiRect{7, 21, 49, 42}));
  EXPECT_EQ(rectOf(control(d, "File Prefix")), (WiRect{7, 84, 84, 105}));
  // Radio buttons from PosInp, 0.05 line up, 0.95 line apart, 3 characters
  // wider than their text.
  EXPECT_EQ(rectOf(control(d, "OIF Formatted")), (WiRect{112, 19, 224, 40}));
  EXPECT_EQ(rectOf(control(d, "OIN Direct Access")), (WiRect{112, 39, 252, 60}));
  EXPECT_TRUE(port_.rec(control(d, "OIN Direct Access")).checked);
  EXPECT_FALSE(port_.rec(control(d, "OIF Formatted")).checked);
  // The final buttons from PosInp + 0.2, each label + 6 characters apart,
  // label length x 7 + 10 wide.
  EXPECT_EQ(rectOf(control(d, "  OK  ")), (WiRect{8, 147, 60, 168}));
  EXPECT_EQ(rectOf(control(d, " Cancel ")), (WiRect{92, 147, 158, 168}));
  EXPECT_EQ(port_.defaultId(d), port_.rec(control(d, "  OK  ")).id);
  // Fitted: the rightmost control (the fields, 20 x 7 + 6 wide at 112) and
  // the lowest (the buttons) + one character (line) and two margins, from
  // the client origin (108, 142) of the dialog at PosGlob (104, 122).
  EXPECT_EQ(rectOf(d), (WiRect{104, 122, 108 + 258 + 13, 142 + 168 + 27}));
  EXPECT_TRUE(port_.rec(d).visible);
  EXPECT_EQ(port_.rec(d).background, wiRgb(192, 192, 192));
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Fil+Rea+Upd"}));
}

TEST_F(DialogsTest, AcceptedValuesReachTheCallbackAndTheJournalForm) {
  const WiHandle d = open("Read", "Read Response File");
  port_.click(control(d, "OIF Formatted"));
  const WiHandle prefix = edit(d, "File Prefix");
  port_.type(prefix, "examples/");
  port_.focusOut(prefix);
  const WiHandle name = edit(d, "File Name");
  port_.type(name, "my box");
  ASSERT_EQ(VkJnlOpen(dir_.file("t.jnl"), "New"), 1);
  test::recorded().codes.clear();
  port_.click(control(d, "  OK  "));
  VkJnlClose();
  const std::vector<std::string> journal = test::splitLines(test::readFile(dir_.file("t.jnl")));
  // The header, the command, the closing lines.
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal[journal.size() - 4], "FILE READ OIF-FORMATTED examples/ 'my box'") << test::readFile(dir_.file("t.jnl"));
  ASSERT_EQ(test::recorded().codes, (std::vector<std::string>{"Fil+Rea+Acc"}));
  const auto& v = test::recorded().values.back();
  EXPECT_EQ(v.at("Format"), "OIF Formatted");
  EXPECT_EQ(v.at("Prefix"), "examples/");
  EXPECT_EQ(v.at("Name"), "my box");
  // OK closes the dialog.
  EXPECT_FALSE(port_.rec(d).visible);
  EXPECT_EQ(wiOpenDialogFind(d), nullptr);
}

// A dialog whose callback refuses it after storing objects that stay is
// journalled in its line-mode form after the mark of its refusal part-way,
// and stays open.
TEST_F(DialogsTest, ADialogRefusedPartWayIsJournalledAfterItsMark) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&keepTwoAndRefuse), "REC", 2);
  const WiHandle d = openReadOfName("box");
  ASSERT_EQ(VkJnlOpen(dir_.file("t.jnl"), "New"), 1);
  port_.click(control(d, "  OK  "));
  VkJnlClose();
  const std::vector<std::string> journal = test::splitLines(test::readFile(dir_.file("t.jnl")));
  ASSERT_GE(journal.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(journal.end() - 5, journal.end() - 3),
            (std::vector<std::string>{"% Refused part-way: 2 objects kept", "FILE READ OIF-FORMATTED ' ' box"}))
      << test::readFile(dir_.file("t.jnl"));
  EXPECT_TRUE(port_.rec(d).visible);
}

// A dialog its callback refuses stays open, and the command ends with the
// application's refused action (its take-back); the same dialog accepted
// then is journalled once and closes.
TEST_F(DialogsTest, ARefusedDialogStaysOpenAndIsAcceptedAfterItsRefusal) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&refuseOnce), "REC", 2);
  static int refusedActions = 0;
  refusedActions = 0;
  gRefusals = 0;
  vkSetCommandRefused([] { ++refusedActions; });
  const WiHandle d = openReadOfName("box");
  ASSERT_EQ(VkJnlOpen(dir_.file("t.jnl"), "New"), 1);
  port_.click(control(d, "  OK  "));
  EXPECT_EQ(refusedActions, 1);
  EXPECT_TRUE(port_.rec(d).visible);
  port_.click(control(d, "  OK  "));
  VkJnlClose();
  EXPECT_EQ(refusedActions, 1);
  EXPECT_FALSE(port_.rec(d).visible);
  const std::string journal = test::readFile(dir_.file("t.jnl"));
  std::vector<std::string> commands;
  for (const std::string& line : test::splitLines(journal)) {
    if (line.rfind("%%", 0) != 0) commands.push_back(line);
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"FILE READ OIF-FORMATTED ' ' box"})) << journal;
  vkSetCommandRefused(nullptr);
}

TEST_F(DialogsTest, ARefusedValueIsReportedInABoxOfTheField) {
  const WiHandle d = open("Choose", "Choose");
  const WiHandle count = edit(d, "Count");
  test::recorded().codes.clear();
  port_.type(count, "12x");
  port_.keyUp(count, kWiKeyReturn);
  const std::vector<std::string> boxes = port_.logged("box ");
  ASSERT_EQ(boxes.size(), 1u) << boxes[0] << "\n" << boxes[1] << "\n" << boxes.back();
  EXPECT_EQ(boxes[0].rfind("box " + std::to_string(count) + " error owner", 0), 0u) << boxes[0];
  EXPECT_TRUE(wiErrorPending());
  EXPECT_TRUE(test::recorded().codes.empty());
  // A good value with Init runs the dialog's update with the field's code.
  port_.type(count, "12");
  port_.keyUp(count, kWiKeyReturn);
  EXPECT_FALSE(wiErrorPending());
  EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Fil+Cho+Cnt+Upd"}));
  // The same text again changes nothing and commits nothing.
  port_.type(count, "12");
  port_.keyUp(count, kWiKeyReturn);
  EXPECT_EQ(test::recorded().codes.size(), 1u);
}

TEST_F(DialogsTest, ListBoxesFillFromTheirListAndGiveBackTheChosenNames) {
  const WiHandle d = open("Choose", "Choose");
  ASSERT_NE(d, 0);
  VkMenuItem* dialogItem = wiOpenDialogFind(d);
  VkMenuItem* one = dialogItem->firstChild->next;
  VkMenuItem* some = one->next;
  const auto oneList = static_cast<WiHandle>(one->controlWindow);
  const auto someList = static_cast<WiHandle>(some->controlWindow);
  EXPECT_EQ(port_.rec(oneList).items, (std::vector<std::string>{"ALPHA", "BETA", "GAMMA"}));
  EXPECT_EQ(port_.rec(someList).items, (std::vector<std::string>{"ALPHA", "BETA", "GAMMA"}));
  // Width 0: as wide as the longest entry (5 x 7 + 2 x 3 + 2), at the
  // position under its label.
  EXPECT_EQ(rectOf(oneList).width(), 43);
  EXPECT_EQ(rectOf(oneList).left, 7);
  port_.choose(oneList, 1);
  port_.chooseRows(someList, {0, 2});
  port_.type(edit(d, "Count"), "3");
  test::recorded().codes.clear();
  port_.click(control(d, " Apply "));
  ASSERT_EQ(test::recorded().codes, (std::vector<std::string>{"Fil+Cho+Acc"}));
  EXPECT_EQ(test::recorded().values.back().at("One"), "BETA");
  EXPECT_EQ(gSome, (std::vector<std::string>{"ALPHA", "GAMMA"}));
  // Apply leaves the dialog open; Close hides it.
  EXPECT_TRUE(port_.rec(d).visible);
  port_.click(control(d, " Close "));
  EXPECT_FALSE(port_.rec(d).visible);
}

TEST_F(DialogsTest, ClosingADialogHidesItAndReopeningShowsTheSameControls) {
  const WiHandle d = open("Read", "Read Response File");
  const WiHandle format = control(d, "Format");
  port_.close(d);
  EXPECT_FALSE(port_.rec(d).visible);
  EXPECT_TRUE(wiOpenDialogs().empty());
  EXPECT_EQ(open("Read", "Read Response File"), d);
  EXPECT_EQ(control(d, "Format"), format);
  EXPECT_TRUE(port_.rec(d).visible);
  EXPECT_EQ(wiOpenDialogs().size(), 1u);
}

TEST_F(DialogsTest, EachShowingOfADialogGivesTheKeyboardToItsFirstField) {
  const WiHandle d = open("Choose", "Choose");
  const WiHandle count = edit(d, "Count");
  EXPECT_EQ(port_.focus(), count);
  EXPECT_EQ(port_.active(), d);
  // The keyboard moved on, the dialog closed and opened again.
  port_.setFocus(control(d, " Apply "));
  port_.close(d);
  port_.setFocus(wiMainWindow());
  ASSERT_EQ(open("Choose", "Choose"), d);
  EXPECT_EQ(port_.focus(), count);
  EXPECT_EQ(port_.active(), d);
  // An update of the shown dialog (a field's change) leaves the keyboard.
  port_.setFocus(control(d, " Apply "));
  port_.type(count, "3");
  port_.keyUp(count, kWiKeyReturn);
  ASSERT_EQ(test::recorded().codes.back(), "Fil+Cho+Cnt+Upd");
  EXPECT_EQ(port_.focus(), count);  // where the key was typed
}

TEST_F(DialogsTest, ADialogTallerThanTheDesktopStaysOnItAndItsContentsScroll) {
  port_.desktop = WiRect{0, 0, 1280, 200};
  const WiHandle d = open("Read", "Read Response File");
  // Fitted it is 215 high (the first test): cut to the desktop, as wide
  // again as the vertical scroll bar (17), its contents the client area
  // the fitted frame holds (frame 4 wide, caption 20).
  EXPECT_EQ(rectOf(d), (WiRect{104, 0, 104 + 275 + 17, 200}));
  EXPECT_EQ(port_.rec(d).content, (WiSize{275 - 8, 215 - 24}));
  // Scrolled down, an update fits it to the same contents.
  port_.rec(d).scroll = WiPoint{0, 40};
  port_.click(control(d, "OIF Formatted"));
  EXPECT_EQ(rectOf(d), (WiRect{104, 0, 104 + 275 + 17, 200}));
  EXPECT_EQ(port_.rec(d).content, (WiSize{275 - 8, 215 - 24}));
  // A dialog that fits is as fitted, its contents its client area.
  port_.desktop = WiRect{0, 0, 1280, 1024};
  port_.rec(d).scroll = WiPoint{};
  port_.click(control(d, "OIN Direct Access"));
  EXPECT_EQ(rectOf(d), (WiRect{104, 0, 104 + 275, 215}));
  EXPECT_EQ(port_.rec(d).content, (WiSize{275 - 8, 215 - 24}));
}

// A command typed in the command pane after the dialog was used in its
// window: line mode's values reach the callback, whatever the controls
// show; the dialog is shown beside the pane, which keeps the keyboard.
TEST_F(DialogsTest, ACommandAnsweredInThePaneTakesOnlyTheValuesTypedThere) {
  const WiHandle d = open("Read", "Read Response File");
  const WiHandle prefix = edit(d, "File Prefix");
  const WiHandle name = edit(d, "File Name");
  port_.type(prefix, "shown/");
  port_.type(name, "left");
  port_.close(d);
  ASSERT_EQ(VkJnlOpen(dir_.file("t.jnl"), "New"), 1);
  test::recorded().codes.clear();
  port_.log.clear();
  WiRunCommand(1, "FILE READ\r\n");
  ASSERT_TRUE(wiPaneOn());
  ASSERT_EQ(test::recorded().codes, (std::vector<std::string>{"Fil+Rea+Upd"}));
  // The fields' own values, as line mode holds them: not the controls' texts.
  EXPECT_EQ(test::recorded().values.back().at("Prefix"), " ");
  EXPECT_EQ(test::recorded().values.back().at("Name"), " ");
  EXPECT_EQ(port_.logged("show-inactive " + std::to_string(d)).size(), 1u);
  EXPECT_EQ(port_.active(), wiMainWindow());
  EXPECT_EQ(port_.focus(), wiPaneInput());
  port_.type(wiPaneInput(), "OIF-FORMATTED examples/ box\r\n");
  VkJnlClose();
  ASSERT_EQ(test::recorded().codes.back(), "Fil+Rea+Acc");
  const auto& v = test::recorded().values.back();
  EXPECT_EQ(v.at("Format"), "OIF Formatted");
  EXPECT_EQ(v.at("Prefix"), "examples/");
  EXPECT_EQ(v.at("Name"), "box");
  EXPECT_NE(test::readFile(dir_.file("t.jnl")).find("\nFILE READ OIF-FORMATTED examples/ box\n"), std::string::npos)
      << test::readFile(dir_.file("t.jnl"));
  // Left beside the pane, the dialog brought up from the menu takes the
  // keyboard in its first field.
  ASSERT_TRUE(port_.rec(d).visible);
  ASSERT_EQ(open("Read", "Read Response File"), d);
  EXPECT_EQ(port_.active(), d);
  EXPECT_EQ(port_.topLevel(port_.focus()), d);
  EXPECT_NE(port_.focus(), d);
}

// A name typed and created, then left in the dialog: it has come to exist
// since it was typed. Its dialog opened again says nothing, and keeps it;
// Apply or OK refuses it with the reason and runs nothing.
TEST_F(DialogsTest, ANameThatHasComeToExistIsRefusedAtApplyOrOkNotAtTheOpening) {
  WiHandle d = open("New", "New Name");
  ASSERT_NE(d, 0);
  port_.type(edit(d, "Name"), "DELTA");
  port_.type(edit(d, "Rows"), "4");
  test::recorded().codes.clear();
  port_.click(control(d, " Apply "));
  ASSERT_EQ(test::recorded().codes, (std::vector<std::string>{"Fil+New+Acc"}));
  ASSERT_EQ(test::recorded().values.back().at("Name"), "DELTA");
  ASSERT_EQ(VkJnlOpen(dir_.file("t.jnl"), "New"), 1);
  const std::string refusal = "Name: DELTA matches the name of an existing Names.\n";
  struct Step {
    const char* what;
    const char* button;  // nullptr: the dialog closed and opened again
  };
  for (const Step& step : {Step{"Apply again", " Apply "}, Step{"opened again", nullptr}, Step{"OK", "  OK  "}}) {
    test::recorded().codes.clear();
    port_.log.clear();
    if (step.button != nullptr) {
      port_.setFocus(control(d, step.button));
      port_.click(control(d, step.button));
      EXPECT_EQ(boxTexts(), (std::vector<std::string>{refusal})) << step.what;
      EXPECT_TRUE(test::recorded().codes.empty()) << step.what;
      EXPECT_EQ(port_.focus(), edit(d, "Name")) << step.what;
    } else {
      port_.close(d);
      d = open("New", "New Name");
      EXPECT_TRUE(boxTexts().empty()) << step.what;
      EXPECT_EQ(test::recorded().codes, (std::vector<std::string>{"Fil+New+Upd"})) << step.what;
    }
    EXPECT_EQ(port_.text(edit(d, "Name")), "DELTA") << step.what;
    EXPECT_TRUE(port_.rec(d).visible) << step.what;
  }
  VkJnlClose();
  for (const std::string& l : test::splitLines(test::readFile(dir_.file("t.jnl")))) {
    EXPECT_EQ(l.rfind("%%", 0), 0u) << "journalled: " << l;
  }
}

// OK with every field empty says why it refuses, once, for the first field
// line mode would ask for again, whose field takes the keyboard; a field
// with a default of either kind left empty goes to the callback as
// undefined.
TEST_F(DialogsTest, OkWithAnEmptyFieldLineModeAsksForSaysSoAndRunsNothing) {
  const WiHandle d = open("New", "New Name");
  ASSERT_NE(d, 0);
  for (const char* field : {"Name", "Rows", "Height", "Level"}) port_.type(edit(d, field), "");
  struct Step {
    const char* field;    // typed before OK (nullptr: none)
    const char* text;
    const char* refusal;  // nullptr: accepted
    const char* refused;  // the field that takes the keyboard
  };
  for (const Step& step : {Step{nullptr, nullptr, "No input to: Name.\n", "Name"},
                           Step{"Name", "EPSILON", "No input to: Rows.\n", "Rows"},
                           Step{"Rows", "4", nullptr, nullptr}}) {
    if (step.field != nullptr) port_.type(edit(d, step.field), step.text);
    test::recorded().codes.clear();
    port_.log.clear();
    port_.click(control(d, "  OK  "));
    if (step.refusal != nullptr) {
      EXPECT_EQ(boxTexts(), (std::vector<std::string>{step.refusal}));
      EXPECT_TRUE(test::recorded().codes.empty());
      EXPECT_EQ(port_.focus(), edit(d, step.refused));
      EXPECT_TRUE(port_.rec(d).visible);
    }
  }
  EXPECT_TRUE(boxTexts().empty());
  ASSERT_EQ(test::recorded().codes, (std::vector<std::string>{"Fil+New+Acc"}));
  const auto& v = test::recorded().values.back();
  EXPECT_EQ(v.at("Name"), "EPSILON");
  EXPECT_EQ(v.at("Height"), "-");
  EXPECT_EQ(v.at("Level"), "-");
  EXPECT_FALSE(port_.rec(d).visible);
}

TEST_F(DialogsTest, AWindowCommandWaitsForALineModeCommandInHand) {
  const WiHandle d = open("Read", "Read Response File");
  (void)VkTtyInput("FILE CHOOSE");  // half entered in line mode
  ASSERT_TRUE(vkTtyCommandInProgress());
  test::recorded().codes.clear();
  port_.click(control(d, "  OK  "));
  EXPECT_TRUE(test::recorded().codes.empty());
  EXPECT_NE(paneText().find("Complete linemode command first."), std::string::npos) << paneText();
  // The dialog line mode is answering refuses its window.
  const WiHandle c = open("Choose", "Choose");
  ASSERT_NE(c, 0);
  port_.log.clear();
  port_.click(control(c, " Apply "));
  EXPECT_TRUE(test::recorded().codes.empty());
  EXPECT_NE(paneText().find("This dialogbox is active in linemode."), std::string::npos) << paneText();
  // Its error box, owned by the main window.
  const std::vector<std::string> boxes = port_.logged("box ");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("box " + std::to_string(wiMainWindow()) + " error owner [] This dialogbox is active", 0), 0u)
      << boxes[0];
}

}  // namespace
}  // namespace wr
