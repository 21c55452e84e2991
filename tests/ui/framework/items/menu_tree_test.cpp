// tests/ui/framework/items/menu_tree_test.cpp: creation, copy and links of
// items, the common attributes, label texts and positions, the walks and
// lookups, the rules of IfState, IfAppState, IfFlag and validity, and the
// application flags and states with what they refresh.
#include "ui/framework/items/menu_tree.h"

#include "items_support.h"

namespace wr::test {
namespace {

using MenuTreeTest = ItemsTest;

std::vector<std::string> itemCalls() {
  std::vector<std::string> out;
  for (const std::string& c : headlessWindowLayer().calls) {
    if (c.rfind("WiItem ", 0) == 0 || c == "WiLayout") out.push_back(c);
  }
  headlessWindowLayer().calls.clear();
  return out;
}

TEST_F(MenuTreeTest, ActiveVisibleAndEnabledFollowTheConditionsAsATable) {
  struct Case {
    const char* what;
    const char* state;          // current state
    VkTextVec ifState, ifAppState, ifFlag;
    VkTextVec states, flags;    // set application states and flags
    int validate, validity;
    bool active, visible, enabled;
  } cases[] = {
      {"no conditions", "None", {}, {}, {}, {}, {}, 0, -1, true, true, true},
      {"None satisfies every IfState", "None", {std::string("Show")}, {}, {}, {}, {}, 0, -1, true, true, true},
      {"state compared ignoring case", "Edit", {std::string("EDIT")}, {}, {}, {}, {}, 0, -1, true, true, true},
      {"another state", "Edit", {std::string("Show")}, {}, {}, {}, {}, 0, -1, false, false, true},
      {"IfAppState with no state set", "None", {}, {std::string("Db")}, {}, {}, {}, 0, -1, false, false, true},
      {"IfAppState with its state set", "None", {}, {std::string("Db")}, {}, {std::string("db")}, {}, 0, -1, true, true, true},
      {"IfAppState with another state", "None", {}, {std::string("Db")}, {}, {std::string("X")}, {}, 0, -1, false, false, true},
      {"IfFlag failing: shown but disabled", "None", {}, {}, {std::string("F")}, {}, {}, 0, -1, false, true, false},
      {"IfFlag holding", "None", {}, {}, {std::string("F"), std::string("G")}, {}, {std::string("g")}, 0, -1, true, true, true},
      {"Validate with validity 0 hides", "None", {}, {}, {}, {}, {}, 1, 0, false, false, false},
      {"Validate with validity 1 disables", "None", {}, {}, {}, {}, {}, 1, 1, false, true, false},
      {"Validate with validity -1 is active", "None", {}, {}, {}, {}, {}, 1, -1, true, true, true},
      {"validity without Validate counts for nothing", "None", {}, {}, {}, {}, {}, 0, 0, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetAll();
    VkMenuItem* d = dialog();
    VkMenuItem* f = make(d, kVkInputField, "Field", kVkInteger);
    f->ifState = c.ifState;
    f->ifAppState = c.ifAppState;
    f->ifFlag = c.ifFlag;
    f->validate = c.validate;
    f->validity = c.validity;
    VkCurStateSet(c.state, nullptr);
    VkAppStatesSet(c.states, nullptr);
    VkAppFlagsSet(c.flags, nullptr);
    EXPECT_EQ(VkItemIsActive(f), c.active);
    EXPECT_EQ(VkItemIsVisible(f), c.visible);
    EXPECT_EQ(VkItemIsEnabled(f), c.enabled);
  }
}

TEST_F(MenuTreeTest, ObsoleteItemsAreActiveOnlyWhileACommandFileIsRead) {
  VkMenuItem* d = dialog();
  VkMenuItem* f = make(d, kVkInputField, "Old", kVkInteger);
  f->obsolete = 1;
  EXPECT_FALSE(VkItemIsActive(f));
  static bool reading = true;
  VkItemLineHooks h = itemLineHooks();
  h.commandFileRead = [] { return reading; };
  installItemLineHooks(h);
  EXPECT_TRUE(VkItemIsActive(f));
  EXPECT_FALSE(VkItemIsVisible(f));
}

TEST_F(MenuTreeTest, OptionAndRadioChildrenAreShownOnlyForTheChosenAlternative) {
  VkMenuItem* d = dialog();
  VkMenuItem* box = make(d, kVkRadioBox, "Box");
  VkMenuItem* a = make(box, kVkRadioButton, "A");
  VkMenuItem* b = make(box, kVkRadioButton, "B");
  VkMenuItem* underA = make(a, kVkInputField, "x", kVkReal);
  VkMenuItem* underB = make(b, kVkInputField, "y", kVkReal);
  VkMenuItemSetChoice(box, b);
  EXPECT_FALSE(VkItemIsVisible(underA));
  EXPECT_TRUE(VkItemIsVisible(underB));
  EXPECT_FALSE(VkItemIsReachable(underA));
  EXPECT_TRUE(VkItemIsReachable(underB));
  // Line mode's step goes to the chosen alternative, and no further sibling.
  EXPECT_EQ(VkTtyNextActive(box), b);
  EXPECT_EQ(VkTtyNextSibling(a), nullptr);
  // Deeper: an option menu under A with its own choice made is still not
  // shown, nor what its chosen button holds, while A is not chosen.
  VkMenuItem* inner = make(a, kVkOptionMenu, "Inner");
  VkMenuItem* single = make(inner, kVkOptionButton, "Single");
  VkMenuItem* deep = make(single, kVkInputField, "z", kVkReal);
  VkMenuItemSetChoice(inner, single);
  EXPECT_FALSE(VkItemIsVisible(inner));
  EXPECT_FALSE(VkItemIsVisible(deep));
  VkMenuItemSetChoice(box, a);
  EXPECT_TRUE(VkItemIsVisible(deep));
  EXPECT_FALSE(VkItemIsVisible(underB));
  // A push button outside any dialog and a menu of line mode only (Line 1)
  // are never shown; a push button in a menu otherwise is (it opens its
  // dialog from the menu).
  VkMenuItem* bar = VkMenuItemNew(VkItemInit(kVkMainWindow), kVkMenuBar, 0);
  VkMenuItem* lineOnly = VkMenuItemNew(bar, kVkPushButton, 0);
  lineOnly->line = 1;
  EXPECT_FALSE(VkItemIsVisible(lineOnly));
  EXPECT_TRUE(VkItemIsVisible(VkMenuItemNew(bar, kVkPushButton, 0)));
  VkMenuItem* pull = VkMenuItemNew(bar, kVkPullDown, 0);
  pull->line = 1;
  EXPECT_FALSE(VkItemIsVisible(pull));
}

TEST_F(MenuTreeTest, FlagsAndStatesRefreshTheMenuBarAndToolbarThatUseThem) {
  VkMenuItem* root = VkItemInit(kVkRoot);
  VkMenuItem* main = VkItemInit(kVkMainWindow);
  VkItemLink(root, main);
  vkSetTreeRoot(root, main);
  VkMenuItem* bar = make(main, kVkMenuBar, "# ");
  vkSetMainMenuBar(bar);
  VkMenuItem* pull = make(bar, kVkPullDown, "Edit");
  set(pull, vkAttrList(kVkAttrIfFlag, {std::string("Open")}));
  VkMenuItem* button = make(pull, kVkPushButton, "Do");
  make(button, kVkDialogBox, "D")->ifFlag = {std::string("Hidden")};  // below a button: not collected
  VkMenuItem* tools = make(main, kVkToolBar, "Tools");
  make(tools, kVkPushButton, "T")->ifAppState = {std::string("Busy")};
  VkConditionNamesInit();
  itemCalls();

  VkAppFlagsSet({std::string("OPEN")}, bar);
  EXPECT_EQ(itemCalls(), std::vector<std::string>{"WiItem Update # "});
  VkAppFlagsSet({std::string("Open")}, bar);  // already set: nothing changes
  VkAppFlagsSet({std::string("Hidden")}, bar);
  EXPECT_EQ(itemCalls(), std::vector<std::string>{});
  VkAppStatesSet({std::string("busy")}, nullptr);
  EXPECT_EQ(itemCalls(), std::vector<std::string>{"WiLayout"});
  VkAppStatesSet({std::string("NoClipboardToolbar")}, nullptr);
  EXPECT_EQ(itemCalls(), std::vector<std::string>{"WiLayout"});
  VkAppFlagsClear({std::string("open")}, bar);
  EXPECT_EQ(itemCalls(), std::vector<std::string>{"WiItem Update # "});
  EXPECT_EQ(vkAppFlags(), VkTextVec{std::string("Hidden")});
  // The current state: equal ignoring case changes nothing.
  VkCurStateSet("Time", bar);
  EXPECT_EQ(itemCalls(), (std::vector<std::string>{"WiItem Update # ", "WiLayout"}));
  VkCurStateSet("TIME", bar);
  EXPECT_EQ(itemCalls(), std::vector<std::string>{});
}

TEST_F(MenuTreeTest, CreationCopyAndPartsKeepTheirOwnValues) {
  VkMenuItem* d = dialog();
  EXPECT_EQ(VkMenuItemNew(d, kVkSlider, 0), nullptr);
  EXPECT_EQ(shown(), std::vector<std::string>{"102 VkMenuItemNew called with illegal menuitem type: Slider\n"
                                              "Parent is: DialogBox\n"});
  VkMenuItem* f = make(d, kVkInputField, "Name", kVkName);
  set(f, vkAttrList(kVkAttrDefault, texts({"a", "b"})));
  set(f, vkAttrText(kVkAttrTopLabel, "Browse"));
  f->ifFlag = {std::string("F")};
  VkMenuItem* copy = VkMenuItemCopy(f, d);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent, d);
  EXPECT_EQ(f->next, copy);
  copy->defaults[0] = std::string("changed");
  EXPECT_EQ(f->defaults[0], VkText("a"));
  EXPECT_EQ(copy->ifFlag, f->ifFlag);
  VkAttrOut o;
  ASSERT_EQ(VkMenuItemGetAttrib(copy, kVkAttrTopLabel, o), 1);
  EXPECT_EQ(*o.text, VkText());  // a copied field has no browse title
  // A part stands outside its owner's children but keeps the owner.
  VkMenuItem* part = VkMenuItemNewPart(f, kVkInputField, kVkTextType);
  EXPECT_EQ(part->parent, f);
  EXPECT_EQ(f->firstChild, nullptr);
  EXPECT_EQ(part->ifFlag, f->ifFlag);
  // A DefineList is never copied.
  VkMenuItem* list = VkMenuItemNew(VkItemInit(kVkRoot), kVkDefineList, 0);
  shown();
  EXPECT_EQ(VkMenuItemCopy(list, d), nullptr);
  EXPECT_EQ(shown(), std::vector<std::string>{"102 VkMenuItemCopy called with illegal menuitem: DefineList\n"});
}

TEST_F(MenuTreeTest, CommonAttributesAreTakenOnlyByTypesThatAcceptThem) {
  VkMenuItem* d = dialog();
  VkMenuItem* sep = VkMenuItemNew(d, kVkSeparator, 0);
  EXPECT_EQ(set(sep, vkAttrText(kVkAttrTip, "no")), 0);
  EXPECT_EQ(set(sep, vkAttrList(kVkAttrIfState, {std::string("S")})), 1);
  EXPECT_EQ(set(sep, vkAttrPair(kVkAttrPosLab, 2, 3)), 1);
  EXPECT_EQ(set(sep, vkAttrInt(kVkAttrValidate, 1)), 1);
  EXPECT_EQ(set(sep, vkAttrText(kVkAttrActTxt, "x")), 0);
  VkMenuItem* b = make(d, kVkPushButton, "B");
  EXPECT_EQ(set(b, vkAttrInt(kVkAttrJnlNewline, 0)), 1);
  EXPECT_EQ(b->jnlNewline, 1);
  set(b, vkAttrPair(kVkAttrPosLab, 1, 2));
  const VkPair* before = &*b->posLab;
  set(b, vkAttrPair(kVkAttrPosLab, 4, 5));
  EXPECT_EQ(&*b->posLab, before);  // a pair is overwritten in place
  EXPECT_EQ(VkMenuItemGetPosAttrib(b, kVkAttrPosLab)->column, 4.0f);
  // The root has neither setter nor reader.
  VkMenuItem* root = VkItemRoot(d);
  shown();
  EXPECT_EQ(set(root, vkAttrText(kVkAttrActTxt, "x")), 0);
  EXPECT_EQ(shown(), std::vector<std::string>{"102 VkMenuItemSetAttrib called with illegal menuitem: Root\n"});
}

TEST_F(MenuTreeTest, LabelTextsOfItemsThatOpenDialogs) {
  VkMenuItem* root = VkItemInit(kVkRoot);
  VkMenuItem* bar = VkMenuItemNew(VkMenuItemNew(root, kVkMainWindow, 0), kVkMenuBar, 0);
  VkMenuItem* pull = make(bar, kVkPullDown, "File");
  struct Case {
    const char* label;
    const char* shown;
  } cases[] = {{"Open  ", "Open...  "}, {"Save...", "Save..."}, {"Read", "Read..."}};
  for (const Case& c : cases) {
    VkMenuItem* b = make(pull, kVkMenuButton, c.label);
    make(b, kVkDialogBox, "D");
    EXPECT_EQ(VkItemLabelText(b), VkText(c.shown));
  }
  // Without a label of its own, the dialog's label; a jump target adds the points.
  VkMenuItem* unlabelled = make(pull, kVkMenuButton, "");
  make(unlabelled, kVkDialogBox, "Print");
  EXPECT_EQ(VkItemLabelText(unlabelled), VkText("Print..."));
  VkMenuItem* d = dialog();
  VkMenuItem* jumper = make(d, kVkPushButton, "Set");
  VkMenuItemSetJump(jumper, d);
  EXPECT_EQ(VkItemLabelText(jumper), VkText("Set..."));
  EXPECT_EQ(VkItemLabelText(make(d, kVkLabel, "Plain")), VkText("Plain"));
  EXPECT_EQ(VkPosToX(VkPairNew(0, 2)), 1);
  EXPECT_EQ(VkPosToX(VkPairNew(2.5f, 2)), 17);
  EXPECT_EQ(VkPosToY(VkPairNew(0, 2)), 42);
}

TEST_F(MenuTreeTest, LabelPlacesUnderATransparentRadioButtonFollowTheBox) {
  VkMenuItem* d = dialog();
  VkMenuItem* box = make(d, kVkRadioBox, "Box");
  set(box, vkAttrPair(kVkAttrPosInp, 10, 4));
  make(box, kVkRadioButton, "A");
  VkMenuItem* b = make(box, kVkRadioButton, "B");
  set(b, vkAttrInt(kVkAttrTransparent, 1));
  VkMenuItem* field = make(b, kVkInputField, "Value", kVkReal);
  EXPECT_EQ(VkItemLabelPlace(field), 0);
  EXPECT_EQ(field->posLab->column, 12.0f);
  EXPECT_EQ(field->posLab->line, 5.0f);
  VkMenuItem* other = make(d, kVkInputField, "Other", kVkReal);
  EXPECT_EQ(VkItemLabelPlace(other), 1);
  EXPECT_EQ(other->posLab->column, 1.0f);
  EXPECT_EQ(VkItemLabelPlace(VkItemInit(kVkMenuButton)), 0);
}

TEST_F(MenuTreeTest, WalksAndLookupsStayInTheirDialog) {
  VkMenuItem* d = dialog();
  VkMenuItem* a = make(d, kVkInputField, "A", kVkTextType);
  a->ident = {std::string("Speed"), std::string("Dir")};
  VkMenuItem* box = make(d, kVkRadioBox, "Kind");
  box->ident = {std::string("WaveKind")};
  VkMenuItem* inBox = make(make(box, kVkRadioButton, "One"), kVkInputField, "In", kVkReal);
  inBox->ident = {std::string("Dir")};
  VkMenuItem* nestedButton = make(d, kVkPushButton, "More");
  VkMenuItem* nested = make(nestedButton, kVkDialogBox, "Nested");
  make(nested, kVkInputField, "Deep", kVkReal)->ident = {std::string("Deep")};
  // An input field's first Ident must be the name; other items contain it.
  EXPECT_EQ(VkDialogFindIdent(d, "Speed"), a);
  EXPECT_EQ(VkDialogFindIdent(d, "Dir"), inBox);
  EXPECT_EQ(VkDialogFindIdent(d, "Kind"), box);
  EXPECT_EQ(VkDialogFindIdent(d, "Deep"), nullptr);
  EXPECT_EQ(VkDialogWalkNext(nestedButton), nullptr);
  // Line-mode lookup by the typed word in line-mode form.
  VkMenuItem* root = VkItemRoot(d);
  VkMenuItem* bar = VkMenuItemNew(VkMenuItemNew(root, kVkMainWindow, 0), kVkMenuBar, 0);
  VkMenuItem* pull = make(bar, kVkPullDown, "Read Options");
  EXPECT_EQ(VkItemFindChild(bar, "read-options", 0), pull);
  EXPECT_EQ(VkItemFindChild(bar, "read", 0), nullptr);
  VkMenuItem* opener = VkMenuItemNew(pull, kVkPushButton, 0);
  VkMenuItem* dlg = make(opener, kVkDialogBox, "Wave Spectrum");
  EXPECT_EQ(VkItemFindChild(pull, "WAVE SPECTRUM", 0), dlg);
  // Picks: the next item after the focused one with a pick callback.
  a->cbkPck = std::string("PICK");
  EXPECT_EQ(VkItemNextPickable(inBox), a);
}

}  // namespace
}  // namespace wr::test
