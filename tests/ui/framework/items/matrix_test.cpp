// tests/ui/framework/items/matrix_test.cpp: the columns of a Matrix, its
// exchange with the buffer, the listing and journal form, and its line
// mode as a table of token sequences: actions, parentheses, row positions,
// GROUP intervals.
#include "ui/framework/items/matrix.h"

#include "items_support.h"

namespace wr::test {
namespace {

// Builds matrices with the attributes a test names and reads them back as text. A matrix gets a
// dialog of its own, so cases need no shared tree.
class MatrixTest : public ItemsTest {
 protected:
  // A matrix of the columns' Idents, with labels "Box" + one per column and
  // the column value types.
  VkMenuItem* matrix(const std::vector<std::string>& idents, std::vector<int> types = {}, VkTextVec action = {}) {
    VkMenuItem* m = make(dialog(), kVkMatrix, "Box");
    // The first label belongs to the box, so there is one label more than there are Idents;
    // VkMatrixBuild reports a mismatch.
    VkTextVec labels{std::string("Box")};
    for (const std::string& i : idents) labels.push_back(i + "-label");
    m->label = labels;
    m->ident = vkTextsOf(idents);
    if (!types.empty()) {
      VkAttrValue v;
      v.code = kVkAttrType;
      v.kind = kVkValValueTypes;
      // The value holds a type for a fixed number of columns. All are set to Text first, then the
      // given types overwrite the leading ones; there must not be more of them than the array has
      // places.
      v.valueTypes.fill(kVkTextType);
      std::copy(types.begin(), types.end(), v.valueTypes.begin());
      set(m, v);
    }
    if (!action.empty()) {
      EXPECT_EQ(set(m, vkAttrList(kVkAttrAction, action)), 1);
    }
    // Comes after the Idents, labels, types and action, because the columns are made from what is
    // set by then.
    VkMatrixBuild(m);
    return m;
  }
  // Makes one row of each word, bypassing line mode and its checks. Row 0 appends, so "A B C"
  // reads back in that order. Only the first cell is given, which suits matrices of one column.
  static void fill(VkMenuItem* m, const std::string& rows) {
    for (const std::string& r : words(rows)) VkMatrixInsertRow(m, 0, {r});
  }
  // Rows count from 1. Cells are joined by commas and rows by blanks, so an empty last cell shows
  // as a trailing comma: "3.0,".
  static std::string rows(VkMenuItem* m) {
    std::string s;
    for (int r = 1; r <= vkMatrixRows(m); ++r) {
      std::string row;
      for (const VkText& c : vkMatrixRow(m, r)) row += (row.empty() ? "" : ",") + c.value_or("");
      s += (s.empty() ? "" : " ") + row;
    }
    return s;
  }
  // Like feed(), but it calls the matrix's own input function directly instead of going through
  // the general item input.
  static std::string run(VkMenuItem* m, const std::string& line) {
    std::string statuses;
    for (const std::string& w : words(line)) {
      VkTtyToken t = tok(w);
      statuses += (statuses.empty() ? "" : " ") + std::to_string(VkMatrixTtyInput(m, t));
    }
    return statuses;
  }
};

TEST_F(MatrixTest, ColumnsAreBuiltFromIdentsAndLabels) {
  VkMenuItem* two = matrix({"A", "B"});
  EXPECT_EQ(vkMatrix(two)->columns, 2);
  EXPECT_EQ(shown(), std::vector<std::string>{});
  EXPECT_EQ(VkItemLabel(vkMatrix(two)->cols[1].field).text(), VkText("B-label"));
  EXPECT_EQ(vkMatrix(two)->cols[1].field->parent, two);
  // The column fields have the matrix as their parent but are not among its children, so a walk
  // over the children does not meet them.
  EXPECT_EQ(two->firstChild, nullptr);
  VkMenuItem* short1 = make(dialog(), kVkMatrix, "Box");
  short1->label = texts({"Box", "A-label"});
  short1->ident = texts({"A", "B"});
  VkMatrixBuild(short1);
  // Two Idents but one column label: only the column that has both is built, and the message lists
  // all Idents and labels.
  EXPECT_EQ(vkMatrix(short1)->columns, 1);
  EXPECT_EQ(shown(), std::vector<std::string>{
                         "102 The number of Idents and Labels do not match in Matrix\n"
                         "The first Label identifies is assigned to the box itself\n"
                         "The remaining Labels must match Idents one for one\n"
                         "Ident   0 :   A\nIdent   1 :   B\nLabel   0 :   Box\nLabel   1 :   A-label\n"});
}

// The Action words: abbreviations of the defaults tried in their order,
// REQUIRED and NONE; a word of none of them changes nothing.
TEST_F(MatrixTest, ActionWordsSetTheDefaultActionAndRequired) {
  struct Case {
    VkTextVec words;
    int result, defaultAction, required;
  };
  // "IN" begins both INCLUDE and INSERT-BEFORE and is settled by the order of trying, while "INS"
  // fits only one. Of EXCLUDE and ONLY the later word holds. In the last case the bad word also
  // undoes OVERWRITE before it, so the result is the initial INCLUDE.
  const Case cases[] = {
      {texts({"ONLY"}), 1, kVkMatOnly, 0},
      {texts({"IN"}), 1, kVkMatInclude, 0},
      {texts({"INS"}), 1, kVkMatInsert, 0},
      {texts({"OVER", "REQ"}), 1, kVkMatOverwrite, 1},
      {texts({"EXCLUDE", "ONLY"}), 1, kVkMatOnly, 0},
      {texts({"NONE"}), 1, kVkMatNone, 1},
      {texts({"OVERWRITE", "SOMETIMES"}), 0, kVkMatInclude, 0},
  };
  for (const Case& c : cases) {
    VkMenuItem* m = matrix({"A"});
    EXPECT_EQ(set(m, vkAttrList(kVkAttrAction, c.words)), c.result);
    EXPECT_EQ(vkMatrix(m)->defaultAction, c.defaultAction) << c.words.front().value_or("");
    EXPECT_EQ(vkMatrix(m)->required, c.required) << c.words.front().value_or("");
  }
}

// "( OVERWRITE B X Y )" on rows A and B puts X in place of B; Y finds no further row and is
// appended. After "GROUP 1 7 -2" only the step is asked again, so a single 2 completes 1 3 5 7.
// "GROUP 1 2 0.5" fails at 1.5 in an integer column and stores no row, not even the valid 1.
TEST_F(MatrixTest, TokenSequencesOnAOneColumnMatrix) {
  struct Case {
    const char* what;
    int type;
    const char* before;
    const char* tokens;
    const char* statuses;
    const char* after;
    const char* message;
  } cases[] = {
      {"one value appends", kVkTextType, "A", "B", "5", "A B", ""},
      {"exclude every row", kVkTextType, "A B C", "EXCLUDE *", "4 5", "", ""},
      {"a list in parentheses", kVkInteger, "", "( 1 2 3 )", "4 4 4 4 5", "1 2 3", ""},
      {"GROUP upwards", kVkInteger, "", "GROUP 1 7 2", "4 4 4 5", "1 3 5 7", ""},
      {"GROUP downwards", kVkInteger, "", "GROUP 7 1 -2", "4 4 4 5", "1 3 5 7", ""},
      {"a GROUP step the wrong way is asked again", kVkInteger, "", "GROUP 1 7 -2 2", "4 4 4 3 5", "1 3 5 7",
       "The group STEP value: -2 will create an infinite number of values\nGroup FROM: 1    Group TO: 7\n"},
      {"a GROUP to its own from", kVkInteger, "", "GROUP 1 1", "4 4 3", "",
       "The group TO value: 1 must be different from the group  FROM value: 1\n"},
      {"GROUP values checked by the column", kVkInteger, "", "GROUP 1 2 0.5", "4 4 4 3", "",
       "A-label: 1.5 is not a whole number.\n"},
      {"insert before", kVkTextType, "A B C", "INSERT-BEFORE B X", "4 4 5", "A X B C", ""},
      {"insert before in an empty matrix", kVkTextType, "", "INSERT-BEFORE", "3", "",
       "Cannot select a value, there is none available.\n"},
      {"overwrite past the last row appends", kVkTextType, "A B", "( OVERWRITE B X Y )", "4 4 4 4 4 5", "A X Y",
       ""},
      {"a parenthesis after an action", kVkTextType, "", "INCLUDE (", "4 3", "",
       "Paranthesis cannot be set after first input.\n"},
      {"a quoted LIST is a value", kVkTextType, "", "'LIST'", "5", "LIST", ""},
      {"a pattern goes to the field under INCLUDE", kVkTextType, "A", "A*", "5", "A A*", ""},
      {"ONLY replaces the rows", kVkTextType, "A B", "( ONLY C D )", "4 4 4 4 5", "C D", ""},
      {"a default after an action closes", kVkTextType, "A", "( X :", "4 4 5", "A X", ""},
      {"a wrong number at an integer column", kVkInteger, "", "x", "3", "", "A-label: x is not a whole number.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetAll();
    // Built anew after the reset, with its own dialog, so no other items have to be restored here.
    VkMenuItem* m = matrix({"A"}, {c.type});
    fill(m, c.before);
    EXPECT_EQ(run(m, c.tokens), c.statuses);
    EXPECT_EQ(rows(m), c.after);
    EXPECT_EQ(queued(), c.message);
  }
}

TEST_F(MatrixTest, TwoColumnsAndTheBackTokenAbandonARow) {
  VkMenuItem* m = matrix({"Dir", "Prob"}, {kVkReal, kVkReal});
  // A row is stored when its last cell arrives: 0 and 0.5 make a row, while 90 only begins the
  // next and does not show yet.
  EXPECT_EQ(run(m, "( 0 0.5 90"), "4 4 4 4");
  EXPECT_EQ(rows(m), "0,0.5");
  VkTtyToken back = tok("<<<");
  // The back token drops the pending 90 and keeps the finished row. It is turned into an end
  // token, and the prompt returns to the first column.
  EXPECT_EQ(VkMatrixTtyInput(m, back), kVkTtyMore);
  EXPECT_EQ(back.kind, kVkTokEnd);
  EXPECT_EQ(VkMatrixPrompt(m), VkText("Dir-label (Include)"));
  EXPECT_EQ(run(m, "180 0.25 )"), "4 4 5");
  EXPECT_EQ(rows(m), "0,0.5 180,0.25");
  // A row position matches by both columns, as numbers.
  EXPECT_EQ(run(m, "( OVERWRITE 180 0.25 270 1 )"), "4 4 4 4 4 4 5");
  // The first two numbers after OVERWRITE find the row and the next two replace it. The typed 180
  // and 0.25 are the key, 270 and 1 the new cells.
  EXPECT_EQ(rows(m), "0,0.5 270,1");
  // A position takes one token per column; the star accepts whatever the second column holds.
  EXPECT_EQ(run(m, "EXCLUDE 270 *"), "4 4 5");
  EXPECT_EQ(rows(m), "0,0.5");
}

TEST_F(MatrixTest, RequiredActionsAndDefaults) {
  VkMenuItem* m = matrix({"A"}, {kVkTextType}, texts({"NONE"}));
  EXPECT_EQ(VkMatrixPrompt(m), VkText("A-label (Select Action)"));
  EXPECT_EQ(VkMatrixDefault(m), VkText());
  // Without a default action there is nothing for the colon to stand for, so it is refused.
  EXPECT_EQ(run(m, ":"), "3");
  EXPECT_EQ(queued(), "Cannot understand: ( ).\n");
  EXPECT_EQ(run(m, "X"), "3");
  EXPECT_EQ(queued(), "Cannot understand: X.\n");
  // Unlike in the Action attribute, a typed abbreviation must be unique: IN fits INCLUDE and
  // INSERT-BEFORE, INCL only the first.
  EXPECT_EQ(run(m, "IN"), "3");
  EXPECT_EQ(queued(), "Ambiguous input: IN\n");
  EXPECT_EQ(run(m, "INCL X"), "4 5");
  EXPECT_EQ(rows(m), "X");
  VkMenuItem* r = matrix({"A"}, {kVkTextType}, texts({"REQUIRED", "OVERWRITE"}));
  fill(r, "P Q");
  // A required action that also has a default word is offered but not applied by itself. The colon
  // accepts it, and its source then reads OVERWRITE.
  EXPECT_EQ(VkMatrixDefault(r), VkText("OVERWRITE"));
  VkTtyToken colon = tok(":");
  EXPECT_EQ(VkMatrixTtyInput(r, colon), kVkTtyMore);
  EXPECT_EQ(colon.source, VkText("OVERWRITE"));
  EXPECT_EQ(VkMatrixPrompt(r), VkText("A-label (Overwrite at)"));
  // The first-column values of the rows, which can be typed as the position now asked for.
  EXPECT_EQ(VkMatrixWords(r), texts({"P", "Q"}));
}

TEST_F(MatrixTest, TheJournalRecordsTheDefaultActionAndNothingForList) {
  VkMenuItem* m = matrix({"A"}, {kVkInteger});
  EXPECT_EQ(run(m, "( 1 2 )"), "4 4 4 5");
  // The action was not typed, yet it is recorded, once for the whole parenthesis.
  EXPECT_EQ(gJournal, (std::vector<std::string>{"5 INCLUDE", "|"}));
  VkTtyToken list = tok("LIST");
  EXPECT_EQ(VkMatrixTtyInput(m, list), kVkTtyMore);
  // The emptied source keeps LIST out of the journal; the status asks for more, since listing
  // enters no value.
  EXPECT_EQ(list.source, VkText(""));
  EXPECT_EQ(shown(), std::vector<std::string>{"100 A-label\n1\n2\n"});
  // Written with ONLY, so that replaying the words replaces the rows and does not add to them.
  EXPECT_EQ(VkMatrixJournalWords(m), texts({"(", "ONLY", "1", "2", ")"}));
  VkMenuItem* empty = matrix({"T"});
  VkMatrixList(empty);
  EXPECT_EQ(shown(), std::vector<std::string>{"100 No values have been entered.\n"});
}

TEST_F(MatrixTest, ColumnsFromTheBufferMustHaveOneLength) {
  VkMenuItem* m = matrix({"A", "B"}, {kVkReal, kVkTextType});
  // Lets the transfer take rows from the buffer; the end of this test shows the case without it.
  m->appDef = 1;
  VkAiPutRvc("A", std::vector<float>{1, 2, 3});
  VkAiPutTvc("B", texts({"x", "y z", ""}));
  vkItemCall(m, &VkItemOps::aiToItem);
  // The columns travel separately, each under its own Ident, and are put together row by row.
  EXPECT_EQ(rows(m), "1.0,x 2.0,y z 3.0,");
  // One journal word holds a whole row. A cell is quoted only when it needs it: one with a blank
  // inside, or an empty one, written as ' '.
  EXPECT_EQ(VkMatrixJournalWords(m), texts({"(", "ONLY", "1.0   x", "2.0   'y z'", "3.0   ' '", ")"}));
  vkItemCall(m, &VkItemOps::itemToAi);
  std::vector<float> back;
  EXPECT_EQ(VkAiGetRvc("A", back), 0);
  EXPECT_EQ(back, (std::vector<float>{1, 2, 3}));
  // Four texts against the three numbers still in A. The matrix is left empty, not cut to the
  // shorter column.
  VkAiPutTvc("B", texts({"x", "y", "z", "w"}));
  vkItemCall(m, &VkItemOps::aiToItem);
  EXPECT_EQ(rows(m), "");
  EXPECT_EQ(shown(), std::vector<std::string>{"102 Error in Matrix: B-label.     Ident: B\n"
                                              "All columns in a matrix must have same length"});
  // Without AppDef the matrix is only emptied.
  m->appDef = 0;
  fill(m, "q");
  vkItemCall(m, &VkItemOps::aiToItem);
  EXPECT_EQ(rows(m), "");
}

// The application's row limit, put for a column's Ident, comes with the
// next buffer-to-item transfer and holds until another is put: a row that
// would go beyond it is refused as it is entered, a GROUP stops there.
TEST_F(MatrixTest, ARowBeyondTheApplicationsLimitIsRefusedAsItIsEntered) {
  VkMenuItem* m = matrix({"A", "B"}, {kVkReal, kVkReal});
  // Put for the second column only, yet it limits the rows of the whole matrix.
  VkAiSetRowLimit("B", 2);
  vkItemCall(m, &VkItemOps::aiToItem);
  VkAiClear();  // the next callback's buffer holds no limit: it stays
  vkItemCall(m, &VkItemOps::aiToItem);
  // The refusal comes at the last cell of a row: 5 is accepted, 6 would complete a third row and
  // gives 3. Then 7 starts a new row and 8 is refused likewise, which makes two messages.
  EXPECT_EQ(run(m, "( 1 2 3 4 5 6 7 8 )"), "4 4 4 4 4 4 3 4 3 5");
  EXPECT_EQ(rows(m), "1,2 3,4");
  EXPECT_EQ(queued(), "The list takes at most 2 rows: the row is refused.\n"
                      "The list takes at most 2 rows: the row is refused.\n");
  // Rows replaced in place are not refused; ONLY starts again.
  EXPECT_EQ(run(m, "( OVERWRITE 1 2 9 9 )"), "4 4 4 4 4 4 5");
  EXPECT_EQ(rows(m), "9,9 3,4");
  // ONLY drops the two old rows first, so two new ones fit the limit again.
  EXPECT_EQ(run(m, "( ONLY 5 6 7 8 )"), "4 4 4 4 4 4 5");
  EXPECT_EQ(rows(m), "5,6 7,8");
  VkMenuItem* g = matrix({"N"}, {kVkInteger});
  VkAiSetRowLimit("N", 3);
  vkItemCall(g, &VkItemOps::aiToItem);
  // The group ends as completed although it was cut after three rows, and it queues one message,
  // not one for each missing row.
  EXPECT_EQ(run(g, "GROUP 1 100 1"), "4 4 4 5");
  EXPECT_EQ(rows(g), "1 2 3");
  EXPECT_EQ(queued(), "The list takes at most 3 rows: the row is refused.\n");
  // A limit of 0: any number of rows.
  VkAiSetRowLimit("N", 0);
  vkItemCall(g, &VkItemOps::aiToItem);
  EXPECT_EQ(run(g, "GROUP 1 100 1"), "4 4 4 5");
  // Exactly 100 and not 103: the transfer before also emptied the matrix of the three rows from
  // the first group.
  EXPECT_EQ(vkMatrixRows(g), 100);
}

TEST_F(MatrixTest, ACopyHasItsOwnRowsAndColumnFields) {
  VkMenuItem* m = matrix({"A"});
  fill(m, "x y");
  VkMenuItem* copy = VkMenuItemCopy(m, m->parent);
  // A shared field would tie the input of the copy to the original, so both the field and its
  // parent must be the copy's own.
  EXPECT_NE(vkMatrix(copy)->cols[0].field, vkMatrix(m)->cols[0].field);
  EXPECT_EQ(vkMatrix(copy)->cols[0].field->parent, copy);
  // Input goes only to the copy; the original must still have two rows afterwards.
  run(copy, "z");
  EXPECT_EQ(rows(copy), "x y z");
  EXPECT_EQ(rows(m), "x y");
}

}  // namespace
}  // namespace wr::test
