// tests/ui/framework/items/tree_builder_test.cpp: the built-in menu
// description built through the real builder into real items: no message,
// every attribute taken by the real types, and the tree (items, labels,
// Idents, action texts, callbacks, final buttons, jump targets) equal to
// the committed dump of the description; copies of sections, placeholders
// and the start-up dialog.
#include "ui/framework/items/tree_builder.h"

#include <algorithm>
#include <map>

#include "items_support.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/menu/builtin_menu.h"
#include "ui/framework/menu/menu_parse.h"

namespace wr::test {
namespace {

const std::string kDumpFixture = std::string(WR_FIXTURES) + "/menu/builtin_dump.txt";
const std::string kDash = " \u2014 ";

// The attributes compared, in the order the dumps write them.
const std::vector<std::string> kKept = {"ActTxt", "Ident",  "CbkAcc", "CbkEch", "CbkFil",
                                        "CbkHlp", "CbkPck", "CbkUpd", "Action"};

std::string quoted(const VkTextVec& list, char q) {
  std::string s;
  for (const VkText& t : list) s += (s.empty() ? "" : ", ") + std::string(1, q) + t.value_or("") + q;
  return s;
}

std::string pathOf(VkMenuItem* n) {
  std::string path;
  for (; n != nullptr && n->type != kVkMenuBar && n->type != kVkMainWindow; n = n->parent) {
    if (n->label.empty()) continue;
    path = path.empty() ? n->label.front().value_or("") : n->label.front().value_or("") + "/" + path;
  }
  return path;
}

std::string keywordOf(const VkMenuItem* n) {
  if (n->type == kVkInputField) return std::string(VkValueTypeName(static_cast<const VkInputFieldItem*>(n)->valueType));
  if (n->type == kVkPullDown) return "PullDownMenu";
  return std::string(VkItemTypeName(n->type));
}

// One line of the real tree: the item and the kept attributes read back
// through the attribute readers.
void dumpItem(VkMenuItem* n, int depth, std::string& out) {
  std::string line(static_cast<std::size_t>(2 * depth), ' ');
  std::vector<std::string> attrs;
  const auto text = [&](const char* kw, const VkText& t) {
    if (t) attrs.push_back(std::string(kw) + " " + (std::string(kw) == "ActTxt" ? "\"" + *t + "\"" : "`" + *t + "`"));
  };
  if (n == vkJnlDbsDialog()) {
    line += "- OmbraDbs";
    text("ActTxt", n->actTxt);
    VkMenuItem* ok = nullptr;
    for (VkMenuItem* i = n->firstChild; i != nullptr; i = VkDialogWalkNext(i)) {
      if (VkStrEqual(VkStrTrim(VkItemLabel(i)), "OK") == 1) ok = i;
    }
    text("CbkAcc", ok != nullptr ? ok->cbkAcc : VkText());
    text("CbkUpd", n->cbkUpd);
    out += line + kDash + attrs[0] + "; " + attrs[1] + "; " + attrs[2] + "\n";
    return;
  }
  line += "- " + keywordOf(n);
  if (!n->label.empty()) line += " " + quoted(n->label, '"');
  VkAttrOut o;
  text("ActTxt", n->actTxt);
  if (!n->ident.empty()) attrs.push_back("Ident " + quoted(n->ident, '`'));
  text("CbkAcc", n->cbkAcc);
  text("CbkEch", n->cbkEch);
  text("CbkFil", n->cbkFil);
  text("CbkHlp", n->cbkHlp);
  text("CbkPck", n->cbkPck);
  text("CbkUpd", n->cbkUpd);
  if (n->type == kVkFinalButtons && VkMenuItemGetAttrib(n, kVkAttrAction, o) == 1) {
    attrs.push_back("Action " + quoted(*o.list, '"'));
  }
  for (std::size_t i = 0; i < attrs.size(); ++i) line += (i == 0 ? kDash : "; ") + attrs[i];
  out += line + "\n";
  if (n->type == kVkPushButton || n->type == kVkOptionButton || n->type == kVkRadioButton) {
    if (VkMenuItem* j = VkMenuItemGetJump(n)) {
      out += std::string(static_cast<std::size_t>(2 * depth + 2), ' ') + "- RefJump DialogBox \"" + pathOf(j) + "\"\n";
    }
  }
  if (n->type == kVkFinalButtons) return;  // its buttons are its Action
  for (VkMenuItem* c = n->firstChild; c != nullptr; c = c->next) dumpItem(c, depth + 1, out);
}

// Splits the attributes of a dump line at "; " outside quotes.
std::vector<std::string> splitAttrs(const std::string& s) {
  std::vector<std::string> parts;
  std::string cur;
  char open = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (open == 0 && (c == '"' || c == '`')) {
      open = c;
    } else if (open != 0 && c == open) {
      open = 0;
    } else if (open == 0 && c == ';' && i + 1 < s.size() && s[i + 1] == ' ') {
      parts.push_back(cur);
      cur.clear();
      ++i;
      continue;
    }
    cur += c;
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// The committed dump with only the kept attributes, in the kept order.
std::string projected(const std::string& fixture) {
  std::string out;
  for (const std::string& line : splitLines(fixture)) {
    const std::size_t dash = line.find(kDash);
    std::string head = dash == std::string::npos ? line : line.substr(0, dash);
    if (head.rfind("Root ", 0) == 0) {
      out += line + "\n";
      continue;
    }
    std::map<std::string, std::string> byKeyword;
    if (dash != std::string::npos) {
      for (const std::string& a : splitAttrs(line.substr(dash + kDash.size()))) {
        byKeyword[a.substr(0, a.find(' '))] = a;
      }
    }
    const bool finalButtons = head.find("- FinalButtons") != std::string::npos;
    std::string kept;
    for (const std::string& k : kKept) {
      if (k == "Action" && !finalButtons) continue;
      if (byKeyword.count(k) != 0) kept += (kept.empty() ? kDash : "; ") + byKeyword[k];
    }
    out += head + kept + "\n";
  }
  return out;
}

class TreeBuilderTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    VkMenuHooks h;
    h.errorBox = [this](std::string_view title, std::string_view text) { boxes += std::string(title) + ": " + std::string(text); };
    h.out = [this](std::string_view t) { boxes += t; };
    h.err = [this](std::string_view t) { boxes += t; };
    h.beep = [](int, int) {};
    h.argGet = [](std::string_view) { return std::optional<std::string>(); };
    installMenuHooks(h);
    root = VkItemInit(kVkRoot);
    mainWindow = VkItemInit(kVkMainWindow);
    VkItemLink(root, mainWindow);
    vkSetTreeRoot(root, mainWindow);
  }
  std::optional<int> parse(const std::string& text) {
    return exitCodeOf([&] {
      menuBar = vkMenuParseText(mainWindow, builder, text, "test.mnu");
      builder.finish();
    });
  }
  std::string dump() {
    std::string out = "Root \"" + builder.programLabel() + "\"" + kDash + "journal kind " +
                      std::to_string(builder.journalKind()) + "\n";
    for (VkMenuItem* c = root->firstChild; c != nullptr; c = c->next) dumpItem(c, 0, out);
    return out;
  }
  VkItemTreeBuilder builder;
  VkMenuItem* root = nullptr;
  VkMenuItem* mainWindow = nullptr;
  VkMenuItem* menuBar = nullptr;
  std::string boxes;
};

TEST_F(TreeBuilderTest, TheBuiltInDescriptionBuildsWithoutAMessageIntoTheTreeOfTheDump) {
  ASSERT_EQ(exitCodeOf([&] {
              menuBar = vkMenuParseLines(mainWindow, builder, kVkBuiltinMenu);
              builder.finish();
            }),
            std::nullopt)
      << boxes;
  EXPECT_EQ(boxes, "");
  EXPECT_EQ(shown(), std::vector<std::string>{});
  const std::string expected = projected(readFile(kDumpFixture));
  EXPECT_EQ(splitLines(expected).size(), 1592u);
  EXPECT_EQ(dump(), expected);
  // The start-up dialog was made from OmbraDbs with its upper-case file names.
  EXPECT_EQ(VkJnlDbsExists(), 1);
  EXPECT_EQ(VkJnlDbsExtension(), VkText(".JNL"));
  EXPECT_EQ(VkJnlDbsFilename(root), VkText("WAVEREST"));
}

TEST_F(TreeBuilderTest, ACopiedSectionHasItsOwnItemsAndReferencesInsideIt) {
  ASSERT_EQ(parse("P: MenuBar { PullDownMenu \"A\" { RefCopy DialogBox D } PullDownMenu \"B\" { RefCopy DialogBox D ActTxt \"B+D\" }\n"
                  "  PullDownMenu \"C\" { RefCopy DialogBox S } }\n"
                  "D: { DialogBox \"D\" ActTxt \"D\" { OptionMenu \"O\" Ident \"O\" { OptionButton \"x\" OptionButton \"y\" }\n"
                  "  PushButton \"More\" { RefJump DialogBox S } } }\n"
                  "S: { DialogBox \"S\" }\n"),
            std::nullopt)
      << boxes;
  // Two dialogs D: the first reference's has D's attributes, the copy its own.
  VkMenuItem* a = menuBar->firstChild;
  VkMenuItem* b = a->next;
  VkMenuItem* d1 = a->firstChild->firstChild;
  VkMenuItem* d2 = b->firstChild->firstChild;
  ASSERT_EQ(d1->type, kVkDialogBox);
  ASSERT_EQ(d2->type, kVkDialogBox);
  EXPECT_NE(d1, d2);
  EXPECT_EQ(d1->actTxt, VkText("D"));
  EXPECT_EQ(d2->actTxt, VkText("B+D"));
  // The copy's option menu chooses among its own buttons, not the original's.
  VkMenuItem* o1 = d1->firstChild;
  VkMenuItem* o2 = d2->firstChild;
  VkMenuItemSetChoice(o1, o1->firstChild->next);
  EXPECT_EQ(VkMenuItemGetValue(o1), VkText("y"));
  EXPECT_EQ(VkMenuItemGetChoice(o2), nullptr);
  // The jump inside the section was honoured in the copy too.
  VkMenuItem* more1 = o1->next;
  VkMenuItem* more2 = o2->next;
  ASSERT_NE(VkMenuItemGetJump(more1), nullptr);
  EXPECT_EQ(VkMenuItemGetJump(more1), VkMenuItemGetJump(more2));
  EXPECT_EQ(VkItemLabel(VkMenuItemGetJump(more2)).text(), VkText("S"));
}

TEST_F(TreeBuilderTest, APlaceholderWithoutASectionLeavesNoItem) {
  ASSERT_EQ(parse("P: MenuBar { PullDownMenu \"A\" { MenuButton \"m\" RefCopy DialogBox Never } }\n"), std::nullopt)
      << boxes;
  VkMenuItem* a = menuBar->firstChild;
  VkMenuItem* wrapper = a->firstChild->next;
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->type, kVkPushButton);
  EXPECT_EQ(wrapper->firstChild, nullptr);
}

TEST_F(TreeBuilderTest, PlaceNeverMovesAnItemBelowItself) {
  VkMenuItem* top = VkMenuItemNew(mainWindow, kVkMenuBar, 0);
  VkMenuItem* pull = VkMenuItemNew(top, kVkPullDown, 0);
  VkMenuItem* holder = builder.newPlaceholder(pull);
  builder.place(holder, pull);
  EXPECT_EQ(pull->parent, top);
  EXPECT_EQ(holder->parent, pull);
  EXPECT_EQ(top->firstChild, pull);
  // A legal place: the item takes the placeholder's position.
  VkMenuItem* first = VkMenuItemNew(top, kVkPullDown, 0);
  VkMenuItem* slot = builder.newPlaceholder(top);
  VkMenuItem* last = VkMenuItemNew(top, kVkPullDown, 0);
  VkMenuItem* moved = VkMenuItemNew(pull, kVkMenuButton, 0);
  builder.place(slot, moved);
  std::vector<VkMenuItem*> order;
  for (VkMenuItem* c = top->firstChild; c != nullptr; c = c->next) order.push_back(c);
  EXPECT_EQ(order, (std::vector<VkMenuItem*>{pull, first, moved, last}));
  EXPECT_EQ(moved->parent, top);
}

TEST_F(TreeBuilderTest, AnAttributeTheTypeRefusesIsTheLanguagesError) {
  const auto code = parse("P: MenuBar { PullDownMenu \"A\" { Separator Tip \"no\" } }\n");
  EXPECT_EQ(code, std::optional<int>(1));
  EXPECT_NE(boxes.find("The Tip attribute cannot be used with Separator"), std::string::npos) << boxes;
}

}  // namespace
}  // namespace wr::test
