// tests/ui/framework/items/lists_test.cpp: DefineLists filled by their fill
// callbacks and the flags they drive, the list part, ListBox and MListBox
// with the selection language of line mode (a table of token sequences),
// GROUP intervals, and copies of lists that share nothing.
#include "ui/framework/items/lists.h"

#include "items_support.h"
#include "ui/framework/base/callback_registry.h"

namespace wr::test {
namespace {

// The action text of each call of fillCallback, in order. Its size tells how often lists were
// filled. Global because the callback is a plain function and cannot reach the fixture.
std::vector<std::string> gFills;
// What the next fill delivers; a test changes it between fills to simulate changed data.
VkTextVec gEntries;

// Stands in for an application's fill routine. It puts gEntries under the key Spc whatever action
// is asked for, so it can only serve a list of that Ident. A null action is recorded as an empty
// text.
void fillCallback(const char* action, int& status) {
  gFills.push_back(action != nullptr ? action : "");
  VkAiPutTvc("Spc", gEntries);
  status = 0;
}

// Keeps the root beside the dialog box, because DefineLists hang under the root and the boxes that
// use them under the dialog, in one tree.
class ListsTest : public ItemsTest {
 protected:
  void SetUp() override {
    // Comes first: it resets the items, and the tree built below must outlast that reset.
    ItemsTest::SetUp();
    gFills.clear();
    gEntries.clear();
    root = VkItemInit(kVkRoot);
    box = VkMenuItemNew(VkMenuItemNew(root, kVkPushButton, 0), kVkDialogBox, 0);
  }
  // Makes an MListBox on a DefineList of its own, named L1, L2 and so on, so a test can have
  // several without sharing entries. A given Action must be accepted.
  VkMenuItem* mlist(const VkTextVec& entries, int type = kVkTextType, const VkTextVec& action = {}) {
    defineList(root, "L" + std::to_string(++lists), type, entries);
    VkMenuItem* m = make(box, kVkMListBox, "Object");
    set(m, vkAttrList(kVkAttrList, {"L" + std::to_string(lists)}));
    if (!action.empty()) {
      EXPECT_EQ(set(m, vkAttrList(kVkAttrAction, action)), 1);
    }
    // defineList writes the entries without a fill, so no listener is told of them; the box
    // fetches them here.
    VkListPartRefresh(m);
    return m;
  }
  // Gives the chosen entries in their stored order, joined by blanks. An entry that itself holds a
  // blank could not be told from two.
  static std::string selected(VkMenuItem* m) {
    std::string s;
    for (const VkText& t : vkMListBox(m)->selected) s += (s.empty() ? "" : " ") + t.value_or("");
    return s;
  }
  VkMenuItem* root = nullptr;
  VkMenuItem* box = nullptr;
  int lists = 0;
};

// Follows one list through its callback: the fill sorts the entries, hands them to the listening
// ListBox and raises the flag Spc, which enables the box. An empty refill takes both back.
TEST_F(ListsTest, AFilledListSetsTheFlagOfItsIdentAndItsListenersTakeTheEntries) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&fillCallback), "FILLSPC", 2);
  VkMenuItem* spc = make(root, kVkDefineList, "Wave Spectrum");
  set(spc, vkAttrList(kVkAttrIdent, {std::string("Spc")}));
  set(spc, vkAttrInt(kVkAttrType, kVkName));
  set(spc, vkAttrText(kVkAttrActTxt, "Spc"));
  set(spc, vkAttrText(kVkAttrCbkFil, "FILLSPC"));
  VkMenuItem* lb = make(box, kVkListBox, "Spectrum");
  set(lb, vkAttrList(kVkAttrList, {std::string("Spc")}));
  set(lb, vkAttrList(kVkAttrIfFlag, {std::string("Spc")}));  // also fills it at start
  // The box has the type of its list as soon as the list is named, before the first fill.
  EXPECT_EQ(vkListPartOf(lb)->type, kVkName);
  // Given out of order on purpose. The digits are sorted as a number, so JS2 comes before JS10,
  // where plain text order would put it last.
  gEntries = texts({"JS2", "JS10", "JS1"});
  VkListsFill();
  EXPECT_EQ(gFills, std::vector<std::string>{"Spc+Fil"});
  EXPECT_EQ(*VkListValues(spc), texts({"JS1", "JS2", "JS10"}));  // a Name list is sorted
  EXPECT_EQ(vkListPartOf(lb)->entries, texts({"JS1", "JS2", "JS10"}));
  EXPECT_EQ(vkAppFlags(), VkTextVec{std::string("Spc")});
  // The box is tied to the flag Spc by IfFlag, so it is enabled only while the list has entries.
  EXPECT_TRUE(VkItemIsEnabled(lb));
  // A list filled once is filled again only when asked; empty clears the flag.
  VkListsFill();
  EXPECT_EQ(gFills.size(), 1u);
  gEntries.clear();
  // Leaves the request put next as the only thing under Spc, without entries from an earlier fill.
  VkAiClear();
  VkAiPutInt("Spc", 1);  // the application's request
  VkListsRefill(1, nullptr);
  EXPECT_EQ(gFills.size(), 2u);
  EXPECT_EQ(VkListCount(spc), 0);
  EXPECT_EQ(vkAppFlags(), VkTextVec{});
  EXPECT_FALSE(VkItemIsEnabled(lb));
}

// Lists out of date (the application took back what a command changed)
// are filled again once, at the next fill of lists or at a catch-up: those
// filled so far, with their listeners and flags; a list never filled is
// left to be filled when it is needed.
TEST_F(ListsTest, ListsOutOfDateAreFilledAgainOnceWithTheirListenersAndFlags) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&fillCallback), "FILLSPC", 2);
  // Makes an unfilled list whose action text is its Ident, so that gFills shows which list was
  // asked for, as in "Spc+Fil".
  const auto defined = [this](const std::string& ident) {
    VkMenuItem* l = make(root, kVkDefineList, ident.c_str());
    set(l, vkAttrList(kVkAttrIdent, {ident}));
    set(l, vkAttrInt(kVkAttrType, kVkName));
    set(l, vkAttrText(kVkAttrActTxt, ident));
    set(l, vkAttrText(kVkAttrCbkFil, "FILLSPC"));
    return l;
  };
  VkMenuItem* spc = defined("Spc");
  // Never filled in this test. If one of the ways below filled it too, "Other+Fil" would appear in
  // gFills.
  defined("Other");
  VkMenuItem* lb = make(box, kVkListBox, "Spectrum");
  set(lb, vkAttrList(kVkAttrList, {std::string("Spc")}));
  gEntries = texts({"W1"});
  // Fills the named list only. This first fill matters, since being out of date concerns lists
  // that were filled before.
  VkListsFillNeeded(1, nullptr, texts({"Spc"}));
  ASSERT_EQ(vkListPartOf(lb)->entries, texts({"W1"}));
  ASSERT_EQ(vkAppFlags(), VkTextVec{std::string("Spc")});
  // Each way of filling again: a dialog's fill, a refresh after a command
  // (which the buffer also asks for: one fill), a catch-up.
  const std::vector<std::pair<const char*, void (*)()>> ways = {
      {"fill needed", [] { VkListsFillNeeded(1, nullptr, {}); }},
      {"refresh",
       [] {
         VkAiClear();
         VkAiPutInt("Spc", 1);
         VkListsRefill(1, nullptr);
       }},
      {"catch-up", [] { vkListsCatchUp(); }},
  };
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    // Alternates between entries and none, so each way has to change the list, the box and the
    // flag: W1 becomes empty, then S0 and W1, then empty again.
    gEntries = gEntries.empty() ? texts({"S0", "W1"}) : VkTextVec{};  // in the order of a Name list
    gFills.clear();
    vkListsOutOfDate();
    EXPECT_EQ(gFills, std::vector<std::string>{});  // nothing is called at once
    way();
    EXPECT_EQ(gFills, std::vector<std::string>{"Spc+Fil"});
    EXPECT_EQ(*VkListValues(spc), gEntries);
    EXPECT_EQ(vkListPartOf(lb)->entries, gEntries);
    EXPECT_EQ(vkAppFlags(), gEntries.empty() ? VkTextVec{} : VkTextVec{std::string("Spc")});
    // Once: up to date again.
    vkListsCatchUp();
    // Neither this call nor the catch-up before it may fill again, so the count stays at 1.
    VkListsFillNeeded(1, nullptr, {});
    EXPECT_EQ(gFills.size(), 1u);
  }
}

TEST_F(ListsTest, ListsUnderAnotherRootAreReportedAndJoinedListsHaveTheirCommonType) {
  defineList(root, "I", kVkInteger, texts({"1"}));
  defineList(root, "R", kVkReal, texts({"2.5"}));
  defineList(root, "N1", kVkName, texts({"b"}));
  defineList(root, "N2", kVkName, texts({"a"}));
  // Integer and Real have only Text in common, while two Name lists stay Name. A joined Name list
  // is sorted as a whole, so b and a give a, b, and the count adds up the lists: 1 + 1 + 1.
  EXPECT_EQ(vkListJoinType(texts({"I", "R"})), kVkTextType);
  EXPECT_EQ(vkListJoinType(texts({"N1", "N2"})), kVkName);
  EXPECT_EQ(VkListJoin(texts({"N1", "N2"})), texts({"a", "b"}));
  EXPECT_EQ(VkListJoinCount(texts({"I", "R", "N1"})), 3);
  // Drops the messages so far, so that the comparison below sees just the one of the next call.
  shown();
  // The lists above hang under the root; this one gets the dialog box as its parent, which is
  // reported as a second root.
  VkMenuItemNew(box, kVkDefineList, 0);
  EXPECT_EQ(shown(), std::vector<std::string>{"102 ListNew called with two different root nodes."});
}

// Without a mask an entry passes. "E*" is compared from the first character and without regard to
// case: "ex" passes, "AE" does not.
TEST_F(ListsTest, TheMaskOfTheFilter) {
  VkListPart lp;
  EXPECT_EQ(VkListMaskMatch(lp, "AE"), 1);
  lp.mask = std::string("E*");
  EXPECT_EQ(VkListMaskMatch(lp, "ELEV"), 1);
  EXPECT_EQ(VkListMaskMatch(lp, "ex"), 1);
  EXPECT_EQ(VkListMaskMatch(lp, "AE"), 0);
}

// A word selects by full match or by abbreviation. "Nor" begins both North and North East and is
// refused, "North" is one of them in full. The value stored has the spelling of the entry, not
// that of the input or of the default.
TEST_F(ListsTest, AListBoxChoosesOneEntryInLineMode) {
  defineList(root, "Dir", kVkTextType, texts({"North", "North East", "South"}));
  VkMenuItem* lb = make(box, kVkListBox, "Direction");
  set(lb, vkAttrList(kVkAttrList, {std::string("Dir")}));
  struct Case {
    const char* tokens;
    const char* statuses;
    const char* value;
    const char* message;
  } cases[] = {
      {"south", "5", "South", ""},
      {"'north east'", "5", "North East", ""},
      {"North", "5", "North", ""},  // a full match wins over an abbreviation
      {"Nor", "3", "South", "Ambiguous input: Nor\n"},
      {"West", "3", "South", "Input: West does not match alternative list\n"},
      {":", "5", "North", ""},
      {";", "5", "North", ""},
      {"..", "5", "South", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tokens);
    set(lb, vkAttrList(kVkAttrDefault, texts({"north"})));
    // Starting from South shows that a refused token leaves the value alone and that .. keeps it,
    // while : and ; replace it with the default.
    VkMenuItemSetValue(lb, "South");
    EXPECT_EQ(feed(lb, c.tokens), c.statuses);
    EXPECT_EQ(VkMenuItemGetValue(lb), VkText(c.value));
    EXPECT_EQ(queued(), c.message);
  }
  set(lb, vkAttrList(kVkAttrDefault, texts({"Nowhere"})));
  // A default is checked against the entries too when it is used; one that matches none is refused
  // with a message of its own.
  EXPECT_EQ(feed(lb, ":"), "3");
  EXPECT_EQ(queued(), "Default value does not match alternative list\n");
  lb->defaults.clear();
  // With no default at all the semicolon is not an error: the box goes on waiting for input.
  EXPECT_EQ(feed(lb, ";"), "4");
  VkMenuItem* empty = make(box, kVkListBox, "Nothing");
  EXPECT_EQ(feed(empty, "x"), "3");
  EXPECT_EQ(queued(), "There is nothing to select.\n");
}

TEST_F(ListsTest, AListBoxTakesItsEntriesAndDefaultFromTheBuffer) {
  VkMenuItem* lb = make(box, kVkListBox, "Name");
  lb->ident = {std::string("Name")};
  set(lb, vkAttrList(kVkAttrDefault, texts({"B"})));
  VkAiPutTvc("Name", texts({"A", "B", "C"}));
  vkItemCall(lb, &VkItemOps::vecAiToItem);
  EXPECT_EQ(vkListPartOf(lb)->entries, texts({"A", "B", "C"}));
  // The box had no value yet, so the default is taken and not the first entry.
  EXPECT_EQ(VkMenuItemGetValue(lb), VkText("B"));
  // With LastAsDef a value that still selects an entry stays.
  lb->lastAsDef = 1;
  // C differs from the default B, so the next transfer shows which of the two wins.
  VkMenuItemSetValue(lb, "C");
  vkItemCall(lb, &VkItemOps::vecAiToItem);
  EXPECT_EQ(VkMenuItemGetValue(lb), VkText("C"));
  VkAiPutTvc("Name", texts({"X", "Y"}));
  vkItemCall(lb, &VkItemOps::vecAiToItem);
  // Neither the last value C nor the default B is among X and Y, so the first entry is chosen.
  EXPECT_EQ(VkMenuItemGetValue(lb), VkText("X"));
  // A value that selects no entry reads as none; undefined without a value.
  VkMenuItemSetValue(lb, "Q");
  EXPECT_EQ(VkMenuItemGetValue(lb), VkText());
  lb->ops.itemToAi(lb);
  EXPECT_NE(VkAiKeyType("Name"), VkText("UND"));
}

// After "( AB* EXCL AB&C* )" the pattern AB* has taken AB1, ABXC1 and ABYC2; the second one, with
// & matching the X and the Y, removes two and leaves AB1. "GROUP 10 2 -4" gives 10, 6 and 2, which
// show in list order as 2 6 10. An abort brings back the selection from before the parenthesis.
TEST_F(ListsTest, TheSelectionLanguageOfAnMListBoxAsATable) {
  struct Case {
    const char* what;
    VkTextVec entries;
    int type;
    VkTextVec action;
    const char* before;  // selected before
    const char* tokens;
    const char* statuses;
    const char* after;   // selected after
    // The text queued by a refusal; empty means that nothing may be queued.
    const char* message;
  } cases[] = {
      {"one word includes", texts({"AB1", "AB2", "C1"}), kVkTextType, {}, "C1", "AB1", "5", "AB1 C1", ""},
      {"a pattern", texts({"AB1", "AB2", "C1"}), kVkTextType, {}, "", "AB*", "5", "AB1 AB2", ""},
      {"ONLY then a name", texts({"AB1", "AB2", "C1"}), kVkTextType, {}, "C1", "ONLY AB2", "4 5", "AB2", ""},
      {"parentheses with EXCL", texts({"AB1", "ABXC1", "ABYC2", "C1"}), kVkTextType, {}, "",
       "( AB* EXCL AB&C* )", "4 4 4 4 5", "AB1", ""},
      {"exclude of nothing is done", texts({"A", "B"}), kVkTextType, {}, "A", "EXCLUDE Z", "4 5", "A", ""},
      {"no match refuses a single operation", texts({"A", "B"}), kVkTextType, {}, "", "Z", "3", "",
       "Object: Cannot match: Z\n"},
      {"REQUIRED wants an action first", texts({"A", "B"}), kVkTextType, texts({"REQUIRED"}), "", "A", "3", "",
       "Cannot understand: A. Please select an action.\n"},
      {"REQUIRED with the action", texts({"A", "B"}), kVkTextType, texts({"REQUIRED"}), "", "INC B", "4 5", "B", ""},
      {"GROUP on an integer list", texts({"2", "4", "6", "8", "10"}), kVkInteger, {}, "", "GROUP 10 2 -4",
       "4 4 4 5", "2 6 10", ""},
      {"GROUP step 0", texts({"1", "2"}), kVkInteger, {}, "", "GROUP 1 3 0", "4 4 4 3", "",
       "The step cannot be 0\n"},
      {"a real in an integer list", texts({"1", "2"}), kVkInteger, {}, "", "1.5", "3", "",
       "Cannot understand: 1.5. Please give a whole number.\n"},
      {"real entries match as numbers", texts({"90.0", "180.0"}), kVkReal, {}, "", "90", "5", "90.0", ""},
      {"no default outside parentheses", texts({"A"}), kVkTextType, {}, "", ":", "3", "", "There is no default.\n"},
      {"a default closes parentheses", texts({"A", "B"}), kVkTextType, {}, "", "( B :", "4 4 5", "B", ""},
      {"the repeated parenthesis", texts({"A", "B"}), kVkTextType, {}, "", "( ( A )", "4 4 4 5", "A", ""},
      {"a word abbreviating an action and an entry", texts({"INCOME", "X"}), kVkTextType, {}, "", "INC", "3", "",
       "Ambiguous input: INC\n"},
      {"abort ends without change", texts({"A", "B"}), kVkTextType, {}, "B", "( A ..", "4 4 5", "B", ""},
      {"GROUP waits for its numbers", texts({"1", "2"}), kVkInteger, {}, "", "GROUP x", "4 3", "",
       "Cannot understand: x. Please finish the group specification.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetAll();
    // Root and box are built again after the reset, since mlist hangs the new list and box under
    // them.
    root = VkItemInit(kVkRoot);
    box = VkMenuItemNew(VkMenuItemNew(root, kVkPushButton, 0), kVkDialogBox, 0);
    VkMenuItem* m = mlist(c.entries, c.type, c.action);
    // The selection is written directly, so the starting state does not depend on the language
    // being tested.
    vkMListBox(m)->selected.clear();
    for (const std::string& w : words(c.before)) vkMListBox(m)->selected.emplace_back(w);
    EXPECT_EQ(feed(m, c.tokens), c.statuses);
    EXPECT_EQ(selected(m), c.after);
    EXPECT_EQ(queued(), c.message);
  }
}

TEST_F(ListsTest, AGroupIsCappedAndItsValuesAreCheckedLikeTypedOnes) {
  VkMenuItem* m = mlist(texts({"1", "2"}), kVkInteger);
  // 1 to 100000 by 1 would be 100000 values, above the cap of 10000. Only the step is refused:
  // From and To are kept, and the next token is read as a step again.
  EXPECT_EQ(feed(m, "GROUP 1 100000 1"), "4 4 4 3");
  EXPECT_EQ(queued(), "The group STEP value: 1.0 gives more than 10000 values\n");
  EXPECT_EQ(feed(m, "0.5"), "3");  // still the step: a real step in an integer list
  EXPECT_EQ(queued(), "Cannot understand: 0.5. Please give a whole number.\n");
  EXPECT_EQ(feed(m, "50000"), "5");  // 1 and 50001
  // The second value, 50001, is not in the list and is passed over without a message.
  EXPECT_EQ(selected(m), "1");
  // A downward group runs 7, 5, 3, 1 but is returned in ascending order.
  EXPECT_EQ(vkGroupValues(7, 1, -2), (std::vector<double>{1, 3, 5, 7}));
  // 0, 0.1, 0.2 and 0.3. In floating point three steps of 0.1 come out slightly above 0.3, so an
  // exact comparison with the end would lose the last value.
  EXPECT_EQ(vkGroupValues(0, 0.3, 0.1).size(), 4u);
}

TEST_F(ListsTest, TheJournalPiecesOfAnMListBoxSelection) {
  VkMenuItem* m = mlist(texts({"A", "B", "C"}));
  // No action is typed, so the default INCLUDE applies. The box records that word once, with a
  // separator, and does not record the tokens themselves.
  EXPECT_EQ(feed(m, "( A B )"), "4 4 4 5");
  EXPECT_EQ(gJournal, (std::vector<std::string>{"5 INCLUDE", "|"}));
  EXPECT_EQ(selected(m), "A B");
  gJournal.clear();
  // Kept in a variable because the input call rewrites its source, which feed() would not show.
  VkTtyToken t = tok(";");
  EXPECT_EQ(VkMListBoxTtyInput(m, t), kVkTtyDone);
  EXPECT_EQ(t.source, VkText("( )"));
}

TEST_F(ListsTest, PromptDefaultAndKeywordsFollowTheSelectionsState) {
  VkMenuItem* m = mlist(texts({"A", "B"}), kVkTextType, texts({"ONLY"}));
  // The action set by the attribute shows in the prompt before anything is typed. Inside a
  // parenthesis the state is nested behind it, down to the number that GROUP waits for.
  EXPECT_EQ(VkMListBoxPrompt(m), VkText("Object (ONLY)"));
  EXPECT_EQ(VkMListBoxDefault(m), VkText());
  // The words of the selection language come first, then the entries of the list.
  EXPECT_EQ(VkMListBoxKeywords(m), texts({"LOOP", "(", "EXCLUDE", "INCLUDE", "ONLY", "GROUP", "A", "B"}));
  feed(m, "( GROUP");
  EXPECT_EQ(VkMListBoxPrompt(m), VkText("Object (ONLY (Group From))"));
  EXPECT_EQ(VkMListBoxDefault(m), VkText());
  // NONE leaves no action to fall back on, so the prompt asks for one. An unknown Action word is
  // refused with 0.
  VkMenuItem* r = mlist(texts({"A"}), kVkTextType, texts({"NONE"}));
  EXPECT_EQ(VkMListBoxPrompt(r), VkText("Object (Select Action)"));
  EXPECT_EQ(set(r, vkAttrList(kVkAttrAction, texts({"SOMETIMES"}))), 0);
}

TEST_F(ListsTest, CopiesOfListsShareNoEntries) {
  VkMenuItem* lb = make(box, kVkListBox, "Own");
  // These entries are the box's own, not taken from a DefineList, so the copy has to duplicate
  // them.
  vkListPartOf(lb)->entries = texts({"a", "b"});
  set(lb, vkAttrInt(kVkAttrFilter, 1));
  VkMenuItem* copy = VkMenuItemCopy(lb, box);
  ASSERT_NE(copy, nullptr);
  // Both a changed and an added entry are tried in the copy; a shared vector would show either one
  // in the original.
  vkListPartOf(copy)->entries[0] = std::string("changed");
  vkListPartOf(copy)->entries.push_back(std::string("c"));
  EXPECT_EQ(vkListPartOf(lb)->entries, texts({"a", "b"}));
  // Each has its own filter field, which stands in neither's children.
  ASSERT_NE(vkListPartOf(copy)->filter, nullptr);
  EXPECT_NE(vkListPartOf(copy)->filter, vkListPartOf(lb)->filter);
  EXPECT_EQ(vkListPartOf(copy)->filter->parent, copy);
  EXPECT_EQ(VkItemLabel(vkListPartOf(copy)->filter).text(), VkText("Mask:"));
  // A copy of a list built from named lists is a listener of them too.
  VkMenuItem* named = mlist(texts({"x"}));
  VkMenuItem* namedCopy = VkMenuItemCopy(named, box);
  VkDefineListItem* list = vkDefineList(VkListFind(vkListPartOf(named)->list.front()));
  // The copy has to register itself with the list, behind the original, or later fills of the list
  // would not reach it.
  EXPECT_EQ(list->listeners, (std::vector<VkMenuItem*>{named, namedCopy}));
}

}  // namespace
}  // namespace wr::test
