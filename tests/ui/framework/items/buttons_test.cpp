// tests/ui/framework/items/buttons_test.cpp: option menus and radio boxes
// with the buffer, the toggle button's values and line mode, the exit
// item, the attributes of menus and buttons.
#include "ui/framework/items/buttons.h"

#include "items_support.h"

namespace wr::test {
namespace {

using ButtonsTest = ItemsTest;

// Hangs a box of the given type below d, with one labelled child for each string. Label and ident
// get the same text, so the tests can use the label as the buffer key. A RadioBox gets radio
// buttons; any other type passed here gets option buttons.
VkMenuItem* box(VkMenuItem* d, int type, const char* label, std::initializer_list<const char*> children) {
  VkMenuItem* b = VkMenuItemNew(d, type, 0);
  b->label = {std::string(label)};
  b->ident = {std::string(label)};
  for (const char* c : children) {
    VkMenuItemNew(b, type == kVkRadioBox ? kVkRadioButton : kVkOptionButton, 0)->label = {std::string(c)};
  }
  return b;
}

TEST_F(ButtonsTest, BoxesTakeTheirChoiceFromTheBuffer) {
  VkMenuItem* d = dialog();
  VkMenuItem* radio = box(d, kVkRadioBox, "Format", {"OIF Formatted", "OIN Direct Access"});
  VkMenuItem* option = box(d, kVkOptionMenu, "Header", {"Off", "Error", "All"});
  // Set on the OptionMenu only: with it, the buffer's text also becomes the item's Default, which
  // is checked below.
  option->appDef = 1;
  VkAiPutTxt("Format", "OIN Direct Access");
  // Lower case on purpose. The child "Error" is still chosen, and the value reads as that child's
  // label, while the Default keeps the buffer's own spelling, "error".
  VkAiPutTxt("Header", "error");
  vkItemCall(radio, &VkItemOps::aiToItem);
  vkItemCall(option, &VkItemOps::aiToItem);
  EXPECT_EQ(VkMenuItemGetValue(radio), VkText("OIN Direct Access"));
  EXPECT_EQ(VkMenuItemGetValue(option), VkText("Error"));
  EXPECT_EQ(option->defaults, VkTextVec{std::string("error")});
  // A label no child has: an error for a RadioBox, a warning for an
  // OptionMenu, and the first active child is chosen.
  VkAiPutTxt("Format", "WAMIT");
  VkAiPutTxt("Header", "Some");
  vkItemCall(radio, &VkItemOps::aiToItem);
  vkItemCall(option, &VkItemOps::aiToItem);
  EXPECT_EQ(VkMenuItemGetValue(radio), VkText("OIF Formatted"));
  EXPECT_EQ(VkMenuItemGetValue(option), VkText("Off"));
  EXPECT_EQ(shown(), (std::vector<std::string>{"102 WAMIT isn't a legal alternative in RadioBox: Format\n",
                                               "101 Some isn't a legal alternative in OptionMenu: Header\n"}));
  // No entry: no chosen child; an OptionMenu without one travels undefined,
  // a RadioBox with its Default.
  VkAiClear();
  vkItemCall(radio, &VkItemOps::aiToItem);
  vkItemCall(option, &VkItemOps::aiToItem);
  EXPECT_EQ(VkMenuItemGetChoice(radio), nullptr);
  set(radio, vkAttrList(kVkAttrDefault, texts({"OIN Direct Access"})));
  vkItemCall(radio, &VkItemOps::itemToAi);
  vkItemCall(option, &VkItemOps::itemToAi);
  VkText t;
  // A return of 0 means that the entry was read. The radio box has no chosen child here, so the
  // text can only be its Default.
  EXPECT_EQ(VkAiGetTxt("Format", t), 0);
  EXPECT_EQ(t, VkText("OIN Direct Access"));
  EXPECT_EQ(VkAiKeyType("Header"), VkText("UND"));
  // The value chooses by label; refused when no child has it.
  EXPECT_EQ(VkMenuItemSetValue(option, "all"), 1);
  EXPECT_EQ(VkMenuItemGetValue(option), VkText("All"));
  EXPECT_EQ(VkMenuItemSetValue(option, "none"), 0);
}

// Covers the matching of abbreviated words first on its own, through vkOnOff, and then through the
// line-mode input of a toggle button, where the same outcomes turn into statuses and messages.
TEST_F(ButtonsTest, ToggleValuesFromTextsAndTokens) {
  EXPECT_EQ(vkOnOff("ON"), 1);
  // Two letters are enough for Off, but "o" begins both words and so gives -2, the ambiguous
  // result. A word that begins neither gives -1.
  EXPECT_EQ(vkOnOff("of"), 0);
  EXPECT_EQ(vkOnOff("o"), -2);
  EXPECT_EQ(vkOnOff("yes"), -1);
  VkMenuItem* t = make(dialog(), kVkToggleButton, "Spreading");
  // The status is 5 when the token is dealt with and 3 when it is refused. The abort token ".."
  // also gives 5, yet it changes neither the value nor the source. An ambiguous word gets two
  // message lines, a plain mismatch one.
  struct Case {
    const char* token;
    int status;
    const char* value;
    const char* source;
    const char* message;
  } cases[] = {
      {"on", 5, "On", "ON", ""},
      {"of", 5, "Off", "OFF", ""},
      {"o", 3, "Off", "o", "Input: o does not match: On or Off.\nAmbiguous input: o\n"},
      {"maybe", 3, "Off", "maybe", "Input: maybe does not match: On or Off.\n"},
      {"(", 3, "Off", "(", "Input: ( does not match: On or Off.\n"},
      {"..", 5, "Off", "..", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    // Starting from off in each case means that "On" can only come from the token, and that "Off"
    // after a refused token is the earlier value left alone.
    VkMenuItemSetValue(t, "off");
    VkTtyToken tk = tok(c.token);
    EXPECT_EQ(VkToggleTtyInput(t, tk), c.status);
    EXPECT_EQ(VkMenuItemGetValue(t), VkText(c.value));
    // An accepted word is completed in the token as well: "of" becomes "OFF". A refused one keeps
    // what was typed.
    EXPECT_EQ(tk.source, VkText(c.source));
    // Compared as a whole, so a message left over from the case before would fail here too.
    EXPECT_EQ(queued(), c.message);
  }
  // The colon asks for the default. With none set the status is 4; with a Default that is neither
  // On nor Off it is 3, and a message names the bad text.
  EXPECT_EQ(feed(t, ":"), "4");
  set(t, vkAttrList(kVkAttrDefault, texts({"Never"})));
  EXPECT_EQ(feed(t, ":"), "3");
  EXPECT_EQ(queued(), "Default value: Never does not match: ON or OFF.\n");
  EXPECT_EQ(VkItemTtyWords(t), texts({"ON", "OFF"}));
}

TEST_F(ButtonsTest, ToggleExchangeWithTheBufferAndCopies) {
  VkMenuItem* t = make(dialog(), kVkToggleButton, "Spreading");
  // The ident differs from the label, so the exchange below works only if the buffer is addressed
  // by ident.
  t->ident = {std::string("Spr")};
  t->appDef = 1;
  // A toggle travels as an integer, 1 for on and 0 for off, and not as text.
  VkAiPutInt("Spr", 1);
  vkItemCall(t, &VkItemOps::aiToItem);
  EXPECT_EQ(VkToggleIsOn(t), 1);
  // The Default taken over from the buffer is written as the word "ON", not as the number.
  EXPECT_EQ(t->defaults, VkTextVec{std::string("ON")});
  // A copy carries the whole record, the on value included.
  VkMenuItem* copy = VkMenuItemCopy(t, t->parent);
  EXPECT_EQ(VkToggleIsOn(copy), 1);
  VkMenuItemSetValue(t, "off");
  vkItemCall(t, &VkItemOps::itemToAi);
  // Starts at a value that a toggle never sends, so the 0 expected below must have been read from
  // the buffer.
  int v = -1;
  EXPECT_EQ(VkAiGetInt("Spr", v), 0);
  EXPECT_EQ(v, 0);
}

// In these checks a result of 1 means that the item type takes the attribute, and 0 that it
// refuses it.
TEST_F(ButtonsTest, MenusTakeTheirOwnAttributes) {
  VkMenuItem* main = VkItemInit(kVkMainWindow);
  VkMenuItem* bar = VkMenuItemNew(main, kVkMenuBar, 0);
  EXPECT_EQ(bar->prompt, VkTextVec{std::string("# ")});
  // SetState on the menu bar takes effect at once: the current state is already "Freq" on the next
  // line.
  EXPECT_EQ(set(bar, vkAttrText(kVkAttrSetState, "Freq")), 1);
  EXPECT_EQ(vkCurState().text(), VkText("Freq"));
  VkMenuItem* pull = VkMenuItemNew(bar, kVkPullDown, 0);
  set(pull, vkAttrList(kVkAttrIfState, {std::string("A")}));
  set(pull, vkAttrList(kVkAttrIfState, {std::string("B"), std::string("A")}));
  // IfState adds up over calls and drops repeats: A, followed by B and A, leaves A and B in the
  // order of first appearance.
  EXPECT_EQ(pull->ifState, texts({"A", "B"}));
  EXPECT_EQ(set(pull, vkAttrText(kVkAttrCbkAcc, "X")), 0);
  VkMenuItem* exitButton = VkMenuItemNew(pull, kVkMenuButton, 0);
  EXPECT_EQ(set(exitButton, vkAttrInt(kVkAttrExit, 1)), 1);
  EXPECT_EQ(VkMenuItemGetExit(exitButton), 1);
  EXPECT_EQ(set(VkMenuItemNew(main, kVkToolBar, 0), vkAttrText(kVkAttrActTxt, "x")), 0);
  VkMenuItem* opt = VkMenuItemNew(dialog(), kVkOptionMenu, 0);
  EXPECT_EQ(opt->posLab->column, 1.0f);
}

}  // namespace
}  // namespace wr::test
