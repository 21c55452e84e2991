// tests/ui/windows/buttons_test.cpp: choice items and menus on the
// recording port: a pull-down that comes and goes with its condition at
// its place among the menus, an option menu that shows its active choices
// and gives back the one chosen (refilled when its choices can change), a
// toggle, and F1 on a field.
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/windows/dialogs.h"

namespace wr {
namespace {

// Each test starts the desktop afresh on this one description, acts on its menus or its dialog
// through the port, and checks what the port or the REC callback recorded. The app states
// ShowExtra and WithC are unset at the start, so "Extra" and choice "C" are absent until a test
// sets them.
constexpr const char* kMenu = R"(TEST:
MenuBar "# " {
  PullDownMenu "Extra" IfAppState "ShowExtra" {
    MenuButton "Do" ActTxt "Ext+Do" CbkAcc REC
  }
  PullDownMenu "Edit" {
    MenuButton "Undo" ActTxt "Edi+Und" CbkAcc REC
  }
  RefCopy DialogBox Opts
}
Opts: {
  DialogBox "Opts" ActTxt "Opt" CbkUpd REC {
    OptionMenu "Kind" Ident "Kind" Default "B" PosLab (1, 1) {
      OptionButton "A"
      OptionButton "B"
      OptionButton "C" IfAppState "WithC"
    }
    ToggleButton "Verbose" Ident "Verb" Default "ON" PosLab (1, 3)
    Integer "Count" Ident "Count" PosLab (1, 5)
    FinalButtons CbkAcc REC Action ("OK") PosInp (1, 7)
  }
})";

class ButtonsTest : public test::DesktopTest {
 protected:
  WiHandle d_ = 0;
  void SetUp() override {
    DesktopTest::SetUp();
    start(kMenu);
    loop();
    // Must follow the base SetUp, which replaces the whole record and would drop these names.
    test::recorded().idents = {"Kind", "Verb"};
  }
  WiHandle bar() const { return port_.rec(wiMainWindow()).menuBar; }
  VkMenuItem* opts() const {
    return dialogItem("Opts");
  }
  WiHandle open() {
    WiPopDialog(opts());
    return static_cast<WiHandle>(opts()->controlWindow);
  }
  // Relies on the OptionMenu being the first entry of Opts, and on open() having run so that the
  // control exists.
  WiHandle combo() const { return static_cast<WiHandle>(opts()->firstChild->controlWindow); }
};

TEST_F(ButtonsTest, APullDownComesAndGoesWithItsConditionInItsPlace) {
  EXPECT_EQ(port_.menuTexts(bar()), (std::vector<std::string>{"File", "Edit", "Opts...", "Help"}));
  VkAppStatesSet({std::string("ShowExtra")}, vkMainMenuBar());
  VkMainMenuRefresh();
  EXPECT_EQ(port_.menuTexts(bar()), (std::vector<std::string>{"File", "Extra", "Edit", "Opts...", "Help"}));
  VkAppStatesClear({std::string("ShowExtra")}, vkMainMenuBar());
  VkMainMenuRefresh();
  EXPECT_EQ(port_.menuTexts(bar()), (std::vector<std::string>{"File", "Edit", "Opts...", "Help"}));
}

TEST_F(ButtonsTest, AnOptionMenuOffersItsActiveChoicesAndGivesBackTheOneChosen) {
  const WiHandle d = open();
  ASSERT_NE(d, 0);
  EXPECT_EQ(port_.rec(combo()).items, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(port_.listCurrent(combo()), 1);
  // Index 0 is "A"; the default "B" sits at index 1, so reading "A" back proves the choice was
  // taken.
  port_.choose(combo(), 0);
  port_.type(edit(d, "Count"), "3");
  // REC serves CbkUpd as well as CbkAcc, so earlier codes are dropped before the click. The values
  // stay, which is why the newest is read with back().
  test::recorded().codes.clear();
  port_.click(control(d, "  OK  "));
  ASSERT_EQ(test::recorded().codes, (std::vector<std::string>{"Opt+Acc"}));
  EXPECT_EQ(test::recorded().values.back().at("Kind"), "A");
  // Its choices depend on a condition: refilled when the dialog shows again.
  VkAppStatesSet({std::string("WithC")}, vkMainMenuBar());
  open();
  EXPECT_EQ(port_.rec(combo()).items, (std::vector<std::string>{"A", "B", "C"}));
}

int gVerbose = -1;

void readToggle(const char* text, int& status) {
  test::recordCallback(text, status);
  // Reset before each read, so a read that sets nothing leaves -1 rather than the state from an
  // earlier call.
  gVerbose = -1;
  (void)VkAiGetLog("Verb", gVerbose);
}

TEST_F(ButtonsTest, AToggleStartsAtItsDefaultAndGivesItsState) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&readToggle), "REC", 2);
  const WiHandle d = open();
  const WiHandle verbose = control(d, "Verbose");
  EXPECT_TRUE(port_.rec(verbose).checked);
  port_.click(control(d, "  OK  "));
  EXPECT_EQ(gVerbose, 1);
  // Clicked before the dialog is shown again: the final 0 also proves that reopening does not
  // restore the default "ON".
  port_.click(verbose);
  open();
  port_.click(control(d, "  OK  "));
  EXPECT_EQ(gVerbose, 0);
}

TEST_F(ButtonsTest, F1OnAFieldShowsItsHelpInABoxOfTheField) {
  const WiHandle d = open();
  const WiHandle count = edit(d, "Count");
  port_.log.clear();
  port_.keyUp(count, kWiKeyF1);
  const std::vector<std::string> boxes = port_.logged("box ");
  // Asserted, not just expected, because boxes[0] is indexed next.
  ASSERT_EQ(boxes.size(), 1u);
  // A prefix test: rfind from position 0 can match only at the start. With handle 12 the entry
  // must begin "box 12 question owner".
  EXPECT_EQ(boxes[0].rfind("box " + std::to_string(count) + " question owner", 0), 0u) << boxes[0];
  EXPECT_NE(boxes[0].find("Input of a whole number"), std::string::npos);
  EXPECT_NE(boxes[0].find("If you type <Return>, you will activate the default pushbutton."), std::string::npos);
}

}  // namespace
}  // namespace wr
