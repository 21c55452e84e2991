// tests/ui/framework/items/item_tty_test.cpp: items of every type built,
// copied (with everything below them) and released; the items line mode
// offers; the entries the interpreter calls for each type.
#include "ui/framework/items/item_tty.h"

#include <functional>

#include "items_support.h"
#include "ui/framework/items/list_items.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/items/matrix.h"

namespace wr::test {
namespace {

using ItemTtyTest = ItemsTest;

// The first test below builds one item of each type in this list. A new item type is covered by it
// only once it is added here.
constexpr int kCreatable[] = {kVkAttDialogBox, kVkDialogBox,  kVkFinalButtons, kVkInputField, kVkLabel,
                              kVkListBox,      kVkMatrix,     kVkMenuBar,      kVkMenuButton, kVkMListBox,
                              kVkOptionButton, kVkOptionMenu, kVkPFListBox,    kVkPullDown,   kVkPushButton,
                              kVkRadioBox,     kVkRadioButton, kVkSelection,   kVkSeparator,  kVkTextEdit,
                              kVkToggleButton, kVkToolBar};

// Fills a dialog with items of every listed type and with compound ones, copies the whole tree,
// changes the copy and checks that the original has kept its parts.
TEST_F(ItemTtyTest, EveryTypeIsBuiltCopiedWithItsOwnPartsAndReleasedOnce) {
  VkMenuItem* d = dialog();
  for (int type : kCreatable) {
    VkMenuItem* i = make(d, type, std::string(VkItemTypeName(type)), kVkTextType);
    ASSERT_NE(i, nullptr) << VkItemTypeName(type);
    i->ident = {std::string("Id")};
    i->defaults = {std::string("d")};
    // IfFlag must be readable on every type. The output record is a temporary on the heap that
    // lives until the end of this statement, which is long enough for the call.
    EXPECT_EQ(VkMenuItemGetAttrib(i, kVkAttrIfFlag, *std::make_unique<VkAttrOut>()), 1) << VkItemTypeName(type);
  }
  // Compound parts and lists made before the copy.
  VkMenuItem* m = make(d, kVkMatrix, "M");
  m->label = texts({"M", "A"});
  m->ident = texts({"A"});
  // Without a row the copy would have nothing of the matrix's own to share by mistake.
  VkMatrixInsertRow(m, 0, {std::string("r")});
  VkMenuItem* pf = make(d, kVkPFListBox, "P");
  VkPFListBoxBuild(pf);
  vkPFListBox(pf)->names = texts({"n"});
  VkMenuItem* lb = make(d, kVkListBox, "L");
  set(lb, vkAttrInt(kVkAttrFilter, 1));
  // Written straight into the list part, since the test needs some contents and not a real fill.
  vkListPartOf(lb)->entries = texts({"e"});
  VkMenuItem* sel = make(d, kVkSelection, "S");
  set(sel, vkAttrList(kVkAttrAction, texts({"Include"})));
  VkMenuItem* fb = make(d, kVkFinalButtons, "");
  set(fb, vkAttrList(kVkAttrAction, texts({"OK"})));

  // A second button beside the original opener, which gives the copied dialog a parent of its own.
  VkMenuItem* twin = VkMenuItemNew(d->parent->parent, kVkPushButton, 0);
  VkMenuItem* copy = VkMenuItemCopy(d, twin);
  int copied = 0;
  // Called once for each item below the dialog, with the original and its copy as a pair.
  VkMenuItemCopyChildren(d, copy, [&copied](VkMenuItem* original, VkMenuItem* c) {
    ++copied;
    EXPECT_NE(original, c);
    EXPECT_EQ(original->type, c->type);
  });
  int below = 0;
  // Held in a std::function because the lambda calls itself for the deeper levels.
  const std::function<void(VkMenuItem*)> count = [&](VkMenuItem* i) {
    for (VkMenuItem* c = i->firstChild; c != nullptr; c = c->next) {
      ++below;
      count(c);
    }
  };
  count(d);
  // Equal counts mean that no level was skipped and no button copied twice, including the buttons
  // that the Action attributes had made.
  EXPECT_EQ(copied, below);
  // Every copy owns what it holds: changing it leaves the original.
  for (VkMenuItem* c = copy->firstChild; c != nullptr; c = c->next) {
    if (!c->defaults.empty()) c->defaults[0] = std::string("changed");
    // Null for items that are not lists, so only those with a list part get an extra entry.
    if (VkListPart* lp = vkListPartOf(c)) lp->entries.emplace_back("more");
  }
  for (VkMenuItem* i = d->firstChild; i != nullptr; i = i->next) {
    // The compound items added after the loop were given no default and are passed over.
    if (!i->defaults.empty()) {
      EXPECT_EQ(i->defaults[0], VkText("d")) << VkItemTypeName(i->type);
    }
  }
  EXPECT_EQ(vkListPartOf(lb)->entries, texts({"e"}));
  EXPECT_EQ(vkMatrixRows(m), 1);
  // The copied selection and final buttons brought their buttons along.
  VkMenuItem* selCopy = nullptr;
  for (VkMenuItem* c = copy->firstChild; c != nullptr; c = c->next) {
    // The loop over the types also made a selection without buttons, so the one wanted is the one
    // that has a child.
    if (c->type == kVkSelection && c->firstChild != nullptr) selCopy = c;
  }
  ASSERT_NE(selCopy, nullptr);
  EXPECT_EQ(VkItemLabel(selCopy->firstChild).text(), VkText("Include"));
  // Released once, all together (ASan watches for a second release).
  resetItemsForTest();
}

// Whether line mode offers an item depends on its type, on attributes such as Line and Select, and
// on where it stands.
TEST_F(ItemTtyTest, WhatLineModeOffers) {
  VkMenuItem* d = dialog();
  VkMenuItem* ok = make(make(d, kVkFinalButtons, ""), kVkPushButton, "  OK  ");
  VkMenuItem* plainLabel = make(d, kVkLabel, "Info");
  VkMenuItem* lineLabel = make(d, kVkLabel, "Choose");
  set(lineLabel, vkAttrInt(kVkAttrLine, 1));
  set(lineLabel, vkAttrInt(kVkAttrSelect, 1));
  VkMenuItem* field = make(d, kVkInputField, "F", kVkReal);
  VkMenuItem* sep = VkMenuItemNew(d, kVkSeparator, 0);
  VkMenuItem* graphics = make(VkItemInit(kVkDialogBox), kVkDialogBox, "G");
  graphics->graphics = 1;
  EXPECT_FALSE(VkTtyItemValid(ok));
  EXPECT_FALSE(VkTtyItemValid(plainLabel));
  EXPECT_TRUE(VkTtyItemValid(lineLabel));
  EXPECT_TRUE(VkTtyItemValid(field));
  EXPECT_FALSE(VkTtyItemValid(sep));
  EXPECT_FALSE(VkTtyItemValid(graphics));
  // A button of a dialog is offered under a choosing parent only.
  VkMenuItem* button = make(d, kVkPushButton, "More");
  EXPECT_FALSE(VkTtyItemValid(button));
  // The same button becomes valid through a change to its parent alone.
  d->select = 1;
  EXPECT_TRUE(VkTtyItemValid(button));
  // Outer blanks go, letters turn to upper case and each inner blank becomes a hyphen, so the
  // three blanks between the words give three hyphens.
  EXPECT_EQ(VkTtyWord("  Read   Options "), VkText("READ---OPTIONS"));
  // The pattern matches in any case and keeps "ab" and "a c". Names come back as line-mode words
  // here, while the call below, with true as its last argument, leaves them as written.
  EXPECT_EQ(VkNamesList("a*", texts({"ab", "b", "a c"}), nullptr, false), texts({"AB", "A-C"}));
  const std::vector<int> marks{0, 1};
  // Without a pattern every name stays, and the one whose mark is 1 is put in parentheses.
  EXPECT_EQ(VkNamesList(nullptr, texts({"x", "y"}), &marks, true), texts({"x", "(y)"}));
}

TEST_F(ItemTtyTest, TheEntriesDispatchByType) {
  VkMenuItem* d = dialog();
  VkMenuItem* f = make(d, kVkInputField, "Height", kVkReal);
  f->prompt = {std::string("Give Height")};
  set(f, vkAttrList(kVkAttrDefault, texts({"2.5"})));
  EXPECT_EQ(VkItemTtyPrompt(f), VkText("Give Height"));
  EXPECT_EQ(VkItemTtyDefault(f), VkText("2.5"));
  f->appDef = 1;
  VkMenuItemSetValue(f, "3");
  // With AppDef the current value takes the place of the Default: 3 instead of 2.5.
  EXPECT_EQ(VkItemTtyDefault(f), VkText("3"));
  VkMenuItem* t = make(d, kVkToggleButton, "On");
  set(t, vkAttrList(kVkAttrDefault, texts({"of"})));
  // The Default "of" is completed to the full word before it is offered.
  EXPECT_EQ(VkItemTtyDefault(t), VkText("OFF"));
  VkMenuItem* te = make(d, kVkTextEdit, "T");
  EXPECT_EQ(VkItemTtyDefault(te), VkText("("));
  VkTtyToken x = tok("x");
  // A label takes no line input, so the token is refused and the message gives the item's type as
  // a number.
  EXPECT_EQ(VkItemTtyInput(make(d, kVkLabel, "L"), x), kVkTtyRefused);
  EXPECT_EQ(shown(), std::vector<std::string>{"102 Illegal MenuItem type: 7 used in VkTtyMenuItemInput\n"});
  VkItemTtyShowChoices(t, nullptr);
  EXPECT_EQ(shown(), std::vector<std::string>{"100      Please select:  ON   or:  OFF\n"});
  VkItemTtyShowChoices(f, nullptr);
  EXPECT_EQ(shown(), std::vector<std::string>{"100      <NUMERICAL VALUE>.\n"});
}

TEST_F(ItemTtyTest, WordsAreClassifiedAsLineModeDoes) {
  struct Case {
    const char* word;
    int kind;
    const char* text;
  } cases[] = {
      {"(", kVkTokOpen, "("},       {":", kVkTokColon, nullptr},     {"..", kVkTokAbort, ".."},
      {"<<<", kVkTokBack, "<<<"},   {"loop", kVkTokLoop, "LOOP"},    {"End", kVkTokEndLoop, "END"},
      {"wav??", kVkTokHelp, "wav"}, {"-?", kVkTokPrevious, "-?"},    {"@?", kVkTokFiles, "@?"},
      {"@..", kVkTokCloseFile, "@.."}, {"wa?", kVkTokQuery, "wa"},   {"?", kVkTokQuery, ""},
      {"#cmd", kVkTokInsert, "cmd"}, {"@run", kVkTokFile, "run"},    {"'a ''b'''", kVkTokQuoted, "a 'b'"},
      {"''", kVkTokQuoted, " "},    {"12", kVkTokInteger, "12"},     {"2.0", kVkTokInteger, "2.0"},
      {"1.5D3", kVkTokInteger, "1.5D3"}, {"1.5d-1", kVkTokReal, "1.5d-1"}, {"2147483647", kVkTokReal, "2147483647"},
      {"A_1-b", kVkTokName, "A_1-b"}, {"_a", kVkTokWord, "_a"},      {"a*", kVkTokWord, "a*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const VkTtyToken t = VkTtyWordToken(c.word);
    EXPECT_EQ(t.kind, c.kind);
    // A null in the table means no text at all, which is not the same as the empty string expected
    // for "?".
    EXPECT_EQ(t.text, c.text != nullptr ? VkText(c.text) : VkText());
  }
  EXPECT_EQ(VkTtyWordToken(";").source, VkText());
  // A number written with an exponent counts as an integer when its value is whole: 1.5D3 is 1500,
  // while 1.5d-1 in the table is real.
  EXPECT_EQ(VkTtyWordToken("1.5D3").integer, 1500);
}

}  // namespace
}  // namespace wr::test
