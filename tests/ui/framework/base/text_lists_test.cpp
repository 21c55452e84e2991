// tests/ui/framework/base/text_lists_test.cpp: text arrays (choice by
// abbreviation, marks, natural sort, columns, fixed fields) and doubly
// linked text lists (links kept in both directions, removal, copies).
#include "ui/framework/base/text_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wr {
namespace {

VkTextVec texts(std::initializer_list<const char*> l) {
  VkTextVec v;
  for (const char* t : l) v.push_back(t ? VkText(t) : VkText());
  return v;
}

// The texts of a list from its head, checking every back link on the way.
std::vector<std::string> walk(VkTextNode* node) {
  std::vector<std::string> r;
  VkTextNode* prev = nullptr;
  for (VkTextNode* n = VkTextListFirst(node); n; prev = n, n = n->next) {
    EXPECT_EQ(n->prev, prev);
    r.push_back(n->text.value_or("(none)"));
  }
  return r;
}

TEST(TextArrays, ChoiceByAbbreviation) {
  const VkTextVec alts = texts({"ALL", "ALLOW", nullptr, "BELOW"});
  EXPECT_EQ(VkStrVecChoose(alts, "ALL"), 0);   // the full match wins
  EXPECT_EQ(VkStrVecChoose(alts, "al"), -1);   // ambiguous
  EXPECT_EQ(VkStrVecChoose(alts, "allo"), 1);
  EXPECT_EQ(VkStrVecChoose(alts, "X"), -2);
  EXPECT_EQ(VkStrVecChoose(texts({"A", "a"}), "A"), -1);  // two full matches
  EXPECT_EQ(VkStrVecChoose({}, "A"), -2);
  EXPECT_EQ(VkStrVecIndex("allow", alts), -1);
  EXPECT_EQ(VkStrVecIndexIC("allow", alts), 1);
  EXPECT_EQ(VkStrVecMaxLen(alts), 5);
}

TEST(TextArrays, MarksByPatternAndNumber) {
  const VkTextVec v = texts({"1.0", "abc", "1", "1e0", "2"});
  std::vector<int> marks(5, 9);
  EXPECT_EQ(VkStrVecDoubleMarks("1.00", v, marks), 3);
  EXPECT_EQ(marks, (std::vector<int>{1, 0, 1, 1, 0}));
  EXPECT_EQ(VkStrVecRealMarks("x", v, marks), 0);
  EXPECT_EQ(marks, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(VkStrVecWildMarks("1*", v, marks, 1), 3);
  EXPECT_EQ(marks, (std::vector<int>{1, 0, 1, 1, 0}));
  EXPECT_EQ(VkStrVecWildMarks(nullptr, v, marks, 1), 0);
  // Marks shorter than the array: only as many as fit are written.
  std::vector<int> two(2, 9);
  EXPECT_EQ(VkStrVecWildMarks("*", v, two, 1), 2);
}

TEST(TextArrays, NaturalSort) {
  VkTextVec v = texts({"case10", "Case2", "case1", nullptr, "B", "a", "case2"});
  VkStrVecSort(v);
  ASSERT_EQ(v.size(), 7u);
  EXPECT_EQ(v[0], VkText());
  EXPECT_EQ(v[1], VkText("a"));
  EXPECT_EQ(v[2], VkText("B"));
  EXPECT_EQ(v[3], VkText("case1"));
  EXPECT_TRUE(VkStrEqualIC(v[4], "case2") && VkStrEqualIC(v[5], "case2"));
  EXPECT_EQ(v[6], VkText("case10"));
  VkTextVec many;
  for (int i = 40; i > 0; --i) many.push_back("N" + std::to_string(i));
  VkStrVecSort(many);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(many[static_cast<std::size_t>(i)], VkText("N" + std::to_string(i + 1)));
}

TEST(TextArrays, FixedColumnsAndFields) {
  const std::vector<int> widths = {3, 5, 2};
  EXPECT_EQ(VkStrSplitCols("abc  defgh  ij", widths, 2), texts({"abc", "defgh", "ij"}));
  EXPECT_EQ(VkStrSplitCols("ab", widths, 1), texts({"ab ", "     ", "  "}));
  EXPECT_EQ(VkStrJoinCols(texts({"a", nullptr, "toolong"}), widths, 1), VkText("a         to"));
  std::vector<std::string> fields = {"ab  ", "    ", "abcd"};
  EXPECT_EQ(VkStrVecFromFixed(fields), texts({"ab", " ", "abcd"}));
  std::vector<std::string> out(2, std::string(3, '?'));
  EXPECT_EQ(VkStrVecToFixed(texts({"abcd", "x", "more"}), out), 1);
  EXPECT_EQ(out, (std::vector<std::string>{"abc", "x  "}));
}

TEST(TextLists, InsertFindRemoveKeepBothLinks) {
  VkTextListHolder list(VkTextListNew("b"));
  VkTextNode* b = list.get();
  VkTextListInsert(b, "d");
  VkTextListInsert(b, "c");
  VkTextNode* a = VkTextListInsertBefore(b, "a");
  list.release();
  list.reset(a);
  EXPECT_EQ(walk(b), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(VkTextListCount(a), 4);
  EXPECT_EQ(VkTextListCount(b), 3);
  EXPECT_EQ(VkTextListAt(b, 2).view(), "d");
  EXPECT_EQ(VkTextListAt(b, -1).view(), "a");
  EXPECT_TRUE(VkTextListAt(b, 3).null());
  EXPECT_EQ(VkTextListFind(a, "C", 0), b->next);
  EXPECT_EQ(VkTextListFind(a, "C", 1), nullptr);
  EXPECT_EQ(VkTextListFind(a, nullptr, 1), a);
  int pos = 0;
  EXPECT_EQ(VkTextListFindSub(a, "D", 0, pos), VkTextListLast(a));
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(VkTextListChoose(a, "c"), 2);
  int added = 0;
  EXPECT_EQ(VkTextListAddUnique(a, "B", 0, added), a);
  EXPECT_EQ(added, 0);
  VkTextListAddUnique(a, "e", 1, added);
  EXPECT_EQ(added, 1);
  int removed = 0;
  VkTextNode* head = VkTextListRemove(a, "a", 1, removed);  // the head itself goes
  list.release();
  list.reset(head);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(head, b);
  EXPECT_EQ(walk(head), (std::vector<std::string>{"b", "c", "d", "e"}));
  EXPECT_EQ(VkTextListRemove(head, "zz", 1, removed), head);
  EXPECT_EQ(removed, 0);
  VkTextListRemoveNode(head->next);  // from the middle
  EXPECT_EQ(walk(head), (std::vector<std::string>{"b", "d", "e"}));
  std::vector<int> marks(3);
  EXPECT_EQ(VkTextListWildMarks("*e", head, marks, 1), 1);
  EXPECT_EQ(marks, (std::vector<int>{0, 0, 1}));
}

TEST(TextLists, CopiesOwnTheirTextsAndFreeingCutsTheList) {
  int added = 0;
  VkTextNode* head = VkTextListAddUnique(nullptr, "one", 1, added);
  VkTextListAddUnique(head, nullptr, 1, added);  // "found": the find of none gives the node
  EXPECT_EQ(added, 0);
  VkTextListInsert(head, nullptr);                // a node without text
  VkTextListAddUnique(head, "three", 1, added);
  VkTextListHolder copy(VkTextListCopy(head));
  VkTextListHolder original(head);
  head->text = "changed";
  EXPECT_EQ(walk(copy.get()), (std::vector<std::string>{"one", "(none)", "three"}));
  EXPECT_EQ(VkTextListToVec(copy.get()), texts({"one", nullptr, "three"}));
  // Freeing from the second node leaves the first as the end.
  VkTextListFree(copy->next);
  EXPECT_EQ(copy->next, nullptr);
  EXPECT_EQ(walk(copy.get()), (std::vector<std::string>{"one"}));
  EXPECT_EQ(VkTextListToVec(nullptr), VkTextVec{});
  EXPECT_EQ(VkTextListChoose(nullptr, "a"), -2);
}

}  // namespace
}  // namespace wr
