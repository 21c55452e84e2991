// tests/ui/framework/items/selection_test.cpp: the command buttons of a
// Selection, the operations it runs in line mode through the application's
// accept callback (one, or several in parentheses), the default action,
// the alternatives shown for List, prompts and the journal pieces.
#include "ui/framework/items/selection.h"

#include "items_support.h"
#include "ui/framework/base/callback_registry.h"

namespace wr::test {
namespace {

std::vector<std::string> gCalls;
bool gRefuseExclude = false;

void selectCallback(const char* action, int& status) {
  std::string code = action != nullptr ? action : "";
  int first = -1;
  VkAiGetInt("FirstSelectn", first);
  VkText obj;
  VkAiGetTxt("Obj", obj);
  gCalls.push_back(code + " first=" + std::to_string(first) + " obj=" + obj.value_or("-"));
  status = gRefuseExclude && code.find("+Exclude+") != std::string::npos ? 1 : 0;
  if (code.find("+List+") != std::string::npos) {
    VkAiPutTvc("ShowThese", VkTextVec{std::string("A 1"), std::string("A2"), std::string("B")});
    VkAiPutIvc("ShowSelect", std::vector<int>{1, 0, 1});
  }
}

class SelectionTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    gCalls.clear();
    gRefuseExclude = false;
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&selectCallback), "SELCBK", 2);
    VkMenuItem* d = dialog();
    d->actTxt = std::string("Dlg");
    sel = make(d, kVkSelection, "Objects");
    sel->actTxt = std::string("Sel");
    set(sel, vkAttrText(kVkAttrCbkAcc, "SELCBK"));
    // The command buttons come first, as the description's attributes make them.
    EXPECT_EQ(set(sel, vkAttrList(kVkAttrAction, texts({"Include", "Exclude", "Only", "List", "Clear"}))), 1);
    object = make(sel, kVkInputField, "Name", kVkTextType);
    object->ident = {std::string("Obj")};
  }
  // Runs the tokens as the interpreter does: an object taken, or the
  // Selection done, is followed by the Selection's accept.
  std::string run(const std::string& line) {
    std::string statuses;
    for (const std::string& w : words(line)) {
      VkTtyToken t = tok(w);
      int status = 0;
      VkSelectionTtyInput(sel, t, status);
      if (status == kVkTtyReached || status == kVkTtyDone) VkSelectionTtyAccept(sel);
      statuses += (statuses.empty() ? "" : " ") + std::to_string(status);
    }
    return statuses;
  }
  VkMenuItem* sel = nullptr;
  VkMenuItem* object = nullptr;
};

TEST_F(SelectionTest, ActionLabelsMakeTheCommandButtons) {
  VkMenuItem* s = make(dialog(), kVkSelection, "S");
  set(s, vkAttrInt(kVkAttrNoLog, 0));
  EXPECT_EQ(set(s, vkAttrList(kVkAttrAction, texts({"include", "Exclude", "List", "INCLUDE"}))), 1);
  std::vector<std::string> made;
  for (VkMenuItem* b = s->firstChild; b != nullptr; b = b->next) {
    made.push_back(std::string(VkItemLabel(b).view()) + " " + b->actTxt.value_or("") + " " + std::to_string(b->noLog));
  }
  EXPECT_EQ(made, (std::vector<std::string>{"Include +Include 0", "Exclude +Exclude 0", "List +List 1"}));
  VkMenuItem* t = make(dialog(), kVkSelection, "T");
  EXPECT_EQ(set(t, vkAttrList(kVkAttrAction, texts({"Include", "Foo"}))), 0);
  EXPECT_EQ(shown(), std::vector<std::string>{"102 Illegal Action label: Foo   in Selection item\n"});
  EXPECT_EQ(t->firstChild->next, nullptr);
  EXPECT_EQ(VkSelectionCommand("Only"), kVkSelOnly);
  EXPECT_EQ(VkSelectionCommand("only"), 0);
}

TEST_F(SelectionTest, OneOperationWithoutParentheses) {
  EXPECT_EQ(VkSelectionTtyPrompt(sel), VkText("Objects (Include)"));
  EXPECT_EQ(run("INCLUDE A"), "4 5");
  EXPECT_EQ(gCalls, std::vector<std::string>{"DlgSel+Include+Acc first=1 obj=A"});
  EXPECT_EQ(VkSelectionIsOpen(sel), 0);
  EXPECT_EQ(VkSelectionTtyPrompt(sel), VkText("Objects (Include)"));
  // Objects alone run with Include.
  gCalls.clear();
  EXPECT_EQ(run("B"), "5");
  EXPECT_EQ(gCalls, std::vector<std::string>{"DlgSel+Include+Acc first=1 obj=B"});
}

TEST_F(SelectionTest, OperationsInParentheses) {
  EXPECT_EQ(run("( EXCLUDE A B )"), "4 4 5 5 5");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"DlgSel+Exclude+Acc first=1 obj=A", "DlgSel+Exclude+Acc first=0 obj=B"}));
  gCalls.clear();
  EXPECT_EQ(run("( ONLY A B )"), "4 4 5 5 5");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"DlgSel+Only+Acc first=1 obj=A", "DlgSel+Include+Acc first=0 obj=B"}));
  // While open the prompt's default is ")": ":" closes the selection.
  EXPECT_EQ(run("("), "4");
  EXPECT_EQ(VkItemTtyDefault(sel), VkText(")"));
  VkTtyToken colon = tok(":");
  int status = 0;
  VkSelectionTtyInput(sel, colon, status);
  EXPECT_EQ(status, kVkTtyDone);
  EXPECT_EQ(colon.source, VkText(")"));
  EXPECT_EQ(VkSelectionIsOpen(sel), 0);
}

TEST_F(SelectionTest, CommandWordsByAbbreviationAndPattern) {
  VkMenuItem* s = make(dialog(), kVkSelection, "S");
  set(s, vkAttrText(kVkAttrCbkAcc, "SELCBK"));
  set(s, vkAttrList(kVkAttrAction, texts({"Include", "Intersect", "Exclude"})));
  make(s, kVkInputField, "Obj", kVkTextType)->ident = {std::string("Obj")};
  struct Case {
    const char* word;
    int status;
    const char* message;
  } cases[] = {{"inc", 4, ""}, {"in", 3, "Ambiguous input: in\n"}, {"I*", 3, "Ambiguous input: I*\n"},
               {"E*", 4, ""},  {"*", 3, "Ambiguous input: *\n"},   {"zz", 5, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    VkSelectionReset(s);
    VkTtyToken t = tok(c.word);
    int status = 0;
    VkSelectionTtyInput(s, t, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(queued(), c.message);
  }
}

TEST_F(SelectionTest, ListShowsTheApplicationsAlternativesAndLeavesNoJournal) {
  EXPECT_EQ(run("( LIST A* )"), "4 4 5 5");
  EXPECT_EQ(gCalls, std::vector<std::string>{"DlgSel+List+Acc first=1 obj=A*"});
  const std::vector<std::string> s = shown();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back(), "100 Available values (selected values are shown in parentheses):\n"
                      "     (A-1)   A2      (B)  \n");
  // The List operation's journal pieces are dropped at the next token.
  EXPECT_NE(std::find(gJournal.begin(), gJournal.end(), "drop -1"), gJournal.end());
  EXPECT_EQ(vkSelectionShown().size(), 3u);
}

TEST_F(SelectionTest, ParenthesesAndTheBackToken) {
  EXPECT_EQ(run("INCLUDE ("), "4 3");
  EXPECT_EQ(shown().back(), "101 Selection start: ( cannot be set after first input.\n");
  VkSelectionReset(sel);
  EXPECT_EQ(run("( ("), "4 4");
  EXPECT_EQ(shown().back(), "100 Repeated use of selection start: ( ignored.\n");
  EXPECT_EQ(VkSelectionIsOpen(sel), 1);
  // "<<<" withdraws the command in progress; a second one closes the selection.
  gJournal.clear();
  VkTtyToken t = tok("EXCLUDE");
  int status = 0;
  VkSelectionTtyInput(sel, t, status);
  VkTtyToken back = tok("<<<");
  VkSelectionTtyInput(sel, back, status);
  EXPECT_EQ(status, kVkTtyMore);
  EXPECT_EQ(back.kind, kVkTokEnd);
  VkTtyToken back2 = tok("<<<");
  VkSelectionTtyInput(sel, back2, status);
  EXPECT_EQ(status, kVkTtyMore);
  EXPECT_EQ(back2.kind, kVkTokClose);
  VkSelectionTtyInput(sel, back2, status);
  EXPECT_EQ(status, kVkTtyDone);
  EXPECT_EQ(VkSelectionIsOpen(sel), 0);
}

TEST_F(SelectionTest, ARefusedOperationInsideParenthesesIsForgotten) {
  gRefuseExclude = true;
  EXPECT_EQ(run("( INCLUDE A EXCLUDE B"), "4 4 5 4 5");
  EXPECT_EQ(VkSelectionIsOpen(sel), 1);
  EXPECT_EQ(gCalls.size(), 2u);
  // Outside parentheses the refusal is the accept's.
  VkSelectionReset(sel);
  VkTtyToken e = tok("EXCLUDE");
  int status = 0;
  VkSelectionTtyInput(sel, e, status);
  VkTtyToken b = tok("B");
  VkSelectionTtyInput(sel, b, status);
  EXPECT_EQ(VkSelectionTtyAccept(sel), 1);
}

TEST_F(SelectionTest, CommandsWithoutObjectsRunAtOnce) {
  EXPECT_EQ(run("CLEAR"), "5");
  EXPECT_EQ(gCalls, std::vector<std::string>{"DlgSel+Clear+Acc first=1 obj=-"});
  EXPECT_EQ(run("( CLEAR"), "4 4");
  EXPECT_EQ(VkSelectionTtyPrompt(sel), VkText("Objects (Include)"));
  EXPECT_EQ(VkSelectionTtyChoices(sel), texts({")", "INCLUDE", "EXCLUDE", "ONLY", "LIST", "CLEAR"}));
}

TEST_F(SelectionTest, TheHelpOfTheCommands) {
  VkSelectionTtyHelp(sel, nullptr);
  const std::string help = queued();
  EXPECT_NE(help.find("     INCLUDE   <objects>  Include <objects> in the current selection.\n"
                      "     <objects>            Include <objects> in the current selection.\n"),
            std::string::npos);
  EXPECT_NE(help.find("     CLEAR                Clear the current selection.\n"), std::string::npos);
  VkSelectionTtyHelp(sel, "ex");
  EXPECT_EQ(queued(), "     EXCLUDE   <objects>  Exclude <objects> from the current selection.\n"
                      "\n"
                      "     ----------------------------- Text input -----------------------------\n"
                      "     A text must be enclosed in '' if it contains blank(s) or special\n"
                      "     characters.\n"
                      "\n"
                      "     ----------------------------------------------------------------------\n");
}

TEST_F(SelectionTest, TheJournalFormOfAWindowAccept) {
  VkSelectionNoteCommand(vkSelectionButton(sel, kVkSelExclude));
  EXPECT_TRUE(VkSelectionJournalForm(sel));
  EXPECT_FALSE(VkSelectionJournalForm(sel));
  EXPECT_EQ(gJournal, (std::vector<std::string>{"5 EXCLUDE", "3 ( )"}));
}

}  // namespace
}  // namespace wr::test
