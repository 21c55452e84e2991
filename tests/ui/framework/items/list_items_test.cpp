// tests/ui/framework/items/list_items_test.cpp: PFListBox (names with
// values, from the buffer and in line mode) and TextEdit (lines from the
// buffer and in line mode), with their journal words.
#include "ui/framework/items/list_items.h"

#include "items_support.h"

namespace wr::test {
namespace {

using ListItemsTest = ItemsTest;

// Brackets keep the line borders visible: an empty line shows as [], no lines as an empty string.
// A null line looks like an empty one.
std::string lines(VkMenuItem* t) {
  std::string s;
  for (const VkText& l : vkTextEdit(t)->lines) s += "[" + l.value_or("") + "]";
  return s;
}

// A bare value ends the input at once, while after an opening parenthesis the lines are collected
// until ) or .. and replace the old ones. For ": : 'q' :" on [x][y] the first : stands for the
// parenthesis, the second keeps x, 'q' replaces y and the last : closes.
TEST_F(ListItemsTest, TextEditTokenSequences) {
  struct Case {
    const char* before;
    const char* tokens;
    const char* statuses;
    const char* after;
  } cases[] = {
      {"", "HELLO", "5", "[HELLO]"},
      {"", "( 'a' 'b' )", "4 4 4 5", "[a][b]"},
      {"[x][y]", ")", "5", "[x][y]"},
      {"[x][y][z]", "( 'new' )", "4 4 5", "[new]"},
      {"[x][y]", ": : 'q' :", "4 4 4 5", "[x][q]"},
      {"[x]", "( ( 'a' ..", "4 4 4 5", "[a]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tokens);
    resetAll();
    VkMenuItem* t = make(dialog(), kVkTextEdit, "Comment");
    std::string b = c.before;
    // The reverse of lines(): for "[x][y]" the first bracket is at 0 and its partner at 2, so one
    // character is taken.
    for (std::size_t i = b.find('['); i != std::string::npos; i = b.find('[', i + 1)) {
      vkTextEdit(t)->lines.emplace_back(b.substr(i + 1, b.find(']', i) - i - 1));
    }
    EXPECT_EQ(feed(t, c.tokens), c.statuses);
    EXPECT_EQ(lines(t), c.after);
  }
  VkMenuItem* t = make(dialog(), kVkTextEdit, "Comment");
  // This token is built by hand and given straight to the TextEdit's own input function, because
  // feed() only makes tokens from written words.
  VkTtyToken query;
  query.kind = kVkTokQuery;
  query.source = std::string("x?");
  EXPECT_EQ(VkTextEditTtyInput(t, query), kVkTtyRefused);
  EXPECT_EQ(queued(), "x? is not a proper text value\n");
}

TEST_F(ListItemsTest, TextEditWordsPromptAndBuffer) {
  VkMenuItem* t = make(dialog(), kVkTextEdit, "Comment");
  t->ident = {std::string("Txt")};
  EXPECT_EQ(VkTextEditPrompt(t), VkText("<TEXT> not longer than 132 characters."));
  EXPECT_EQ(VkTextEditWord(t), VkText("("));
  vkTextEdit(t)->lines = texts({"one line", "two"});
  // The parenthesis moves the input on to the first line, so the word offered changes from ( to
  // 'one line'. The journal words below cover all lines, wherever the input stands.
  feed(t, "(");
  EXPECT_EQ(VkTextEditWord(t), VkText("'one line'"));
  EXPECT_EQ(VkTextEditJournalWords(t), texts({"(", "'one line'", "'two'", ")"}));
  vkItemCall(t, &VkItemOps::itemToAi);
  VkTextVec back;
  EXPECT_EQ(VkAiGetTvc("Txt", back), 0);
  EXPECT_EQ(back, texts({"one line", "two"}));
  // With nothing in the buffer the transfer empties the lines instead of keeping them, and an
  // empty TextEdit then sends its Ident back as undefined.
  VkAiClear();
  vkItemCall(t, &VkItemOps::aiToItem);
  EXPECT_TRUE(vkTextEdit(t)->lines.empty());
  vkItemCall(t, &VkItemOps::itemToAi);
  EXPECT_EQ(VkAiKeyType("Txt"), VkText("UND"));
}

TEST_F(ListItemsTest, PFListBoxNamesAndValuesFromTheBuffer) {
  VkMenuItem* p = make(dialog(), kVkPFListBox, "Occurrences");
  p->ident = {std::string("Occ")};
  set(p, vkAttrInt(kVkAttrType, kVkReal));
  p->appDef = 1;
  VkAiPutTvc("Occ", texts({"H1", "H2"}));
  vkItemCall(p, &VkItemOps::vecAiToItem);
  EXPECT_EQ(vkPFListBox(p)->names, texts({"H1", "H2"}));
  // Until values arrive, a name has a value of six blanks beside it, so both columns have the same
  // length.
  EXPECT_EQ(vkPFListBox(p)->values, texts({"      ", "      "}));
  VkAiClear();  // names and values travel in different callbacks
  VkAiPutRvc("Occ", std::vector<float>{0.5f, 2});
  vkItemCall(p, &VkItemOps::aiToItem);
  // The value type Real decides how the numbers are written: 2 becomes "2.0".
  EXPECT_EQ(vkPFListBox(p)->values, texts({"0.5", "2.0"}));
  // Names of another number than the values are refused.
  VkAiClear();
  // Three names meet the two values taken over above. The names are then emptied, not cut to fit.
  VkAiPutTvc("Occ", texts({"H1", "H2", "H3"}));
  vkItemCall(p, &VkItemOps::vecAiToItem);
  EXPECT_TRUE(vkPFListBox(p)->names.empty());
  EXPECT_EQ(shown(), std::vector<std::string>{"102 Error in PFListBox: Occurrences.     Ident: Occ\n"
                                              "All columns in a PFListBox must have same length"});
  // All values blank: the Ident travels undefined.
  vkPFListBox(p)->values = texts({" ", ""});
  vkItemCall(p, &VkItemOps::itemToAi);
  EXPECT_EQ(VkAiKeyType("Occ"), VkText("UND"));
}

TEST_F(ListItemsTest, PFListBoxInLineMode) {
  VkMenuItem* p = make(dialog(), kVkPFListBox, "Occurrences");
  set(p, vkAttrInt(kVkAttrType, kVkReal));
  VkBound positive;
  // Only the kind of the lower bound is set. The limit itself stays at 0.0, and the kind excludes
  // it, as "> 0.0" in the message shows.
  positive.lowKind = kVkBoundGreater;
  VkMenuItemSetBounds(p, {positive});
  vkPFListBox(p)->names = texts({"Low", "High"});
  vkPFListBox(p)->values = texts({"1", "2"});
  EXPECT_EQ(VkPFListBoxPrompt(p), VkText("Low"));
  EXPECT_EQ(VkPFListBoxWord(p), VkText("1"));
  // The colon keeps 1 for Low and goes on to High. There -3 is refused without leaving the row, so
  // 5 still lands in High and ends the input.
  EXPECT_EQ(feed(p, ": -3 5"), "4 3 5");
  EXPECT_EQ(queued(), "Occurrences: -3 is too small. It must be > 0.0.\n");
  EXPECT_EQ(vkPFListBox(p)->values, texts({"1", "5"}));
  // Rows count from 1 here, so 2 is High. The journal holds the name in upper case.
  EXPECT_EQ(VkPFListBoxJournalWords(p, 2), texts({"HIGH", "5"}));
  // With Select a name is chosen first.
  p->select = 1;
  // "hig" finds High by abbreviation, whatever the case, and 7 becomes its value; Low keeps 1.
  EXPECT_EQ(feed(p, "hig 7"), "4 5");
  EXPECT_EQ(vkPFListBox(p)->values, texts({"1", "7"}));
  EXPECT_EQ(feed(p, "x"), "3");
  EXPECT_EQ(queued(), "Input: x does not match alternative list.\n");
}

}  // namespace
}  // namespace wr::test
