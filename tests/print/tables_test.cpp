// tests/print/tables_test.cpp: table definitions (their refusals, the
// replacement of tables, the layout of the columns), the inherited
// attributes and the dump of a broken state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/edit_descriptors.h"

#include "print_fixture.h"

namespace wr::test {
namespace {

// Attribute numbers of the inquiry.
constexpr int kWidthAttr = 4;
constexpr int kDecimalsAttr = 6;
// Print position of a value's first character, counted from 1.
constexpr int kStartAttr = 8;

// Tests start with printing begun and no table defined. begin() and end() bracket a definition and
// the columns go in between. A test that leaves out end() keeps the definition open, and a second
// PTTDEF is then refused with status 7.
class TablesTest : public PrintModuleTest {
 protected:
  void SetUp() override {
    PrintModuleTest::SetUp();
    startPrinting();
  }
  // A new definition "T" (slot out) with its group open.
  static int begin(const std::string& name = "T") {
    int slot = 0, st = 0;
    // exists goes in as true so that the check for false shows PTTDEF has set it. The checks here
    // do not stop the helper, so the slot is returned even after a failed one.
    bool exists = true;
    PTTDEF(name, 3, slot, exists, st);
    EXPECT_EQ(st, 0) << name;
    EXPECT_FALSE(exists);
    PTGBEG(slot, st);
    EXPECT_EQ(st, 0);
    return slot;
  }
  // The group has to be closed before the table: PTTEND with the group still open gives status 74
  // (case EndWithGroupOpen).
  static void end(int slot) {
    int st = 0;
    PTGEND(slot, st);
    EXPECT_EQ(st, 0);
    PTTEND(slot, st);
    EXPECT_EQ(st, 0);
  }
  // The field record of a column of the table in slot: every column takes
  // the next record after the table's four default ones.
  static int recordOf(int slot, int column) { return (slot - 1) * 40 + 4 + column; }
};

// Runs one wrong call per case on a newly begun "T". A refused call ends the definition, so the
// cases cannot share one.
TEST_F(TablesTest, EveryRefusalHasItsStatus) {
  struct Case {
    const char* name;
    int status;
    std::function<int(int)> call;  // given the slot of "T" with its group open and column 1 "I"
  };
  const auto cdef = [](int slot, int group, int column, std::string_view heading, std::string_view description,
                       std::string_view format) {
    int st = 0;
    PTCDEF(slot, group, column, heading, description, format, st);
    return st;
  };
  // Sets width and decimals of a column in group 1. The column has to be defined first, otherwise
  // the status is 45, as in NoSuchColumn.
  const auto cfmt = [](int slot, int column, int width, int decimals) {
    int st = 0;
    PTCFMT(slot, 1, column, width, decimals, st);
    return st;
  };
  // Several cases sit one step beyond the limits accepted further down. A text width of 73 is
  // refused where 72 passes, and E with width 6 and 3 decimals is refused where width 7 passes.
  const Case cases[] = {
      {"OtherSlot", 17, [](int slot) { int st = 0; PTTITL(slot + 1, "x", st); return st; }},
      {"EmptyTitle", 6, [](int slot) { int st = 0; PTTITL(slot, "   ", st); return st; }},
      {"LongTitle", 10, [](int slot) { int st = 0; PTTITL(slot, std::string(1311, 't'), st); return st; }},
      {"ElevenTitles", 9, [](int slot) {
         int st = 0;
         // Stops at the first refusal. That refusal ends the definition, so a further PTTITL would
         // give 8 and hide the status looked for.
         for (int i = 0; i < 11 && st == 0; ++i) PTTITL(slot, "title", st);
         return st;
       }},
      {"GroupOpen", 28, [](int slot) { int st = 0; PTGBEG(slot, st); return st; }},
      {"GroupTwice", 29, [](int slot) {
         int st = 0;
         // Closing the group first separates this case from GroupOpen: a table takes one group, so
         // a second is refused with 29 even when none is open.
         PTGEND(slot, st);
         PTGBEG(slot, st);
         return st;
       }},
      {"Column37", 40, [&](int slot) { return cdef(slot, 1, 37, "", "", "I"); }},
      {"Column0", 41, [&](int slot) { return cdef(slot, 1, 0, "", "", "I"); }},
      {"ColumnAgain", 42, [&](int slot) { return cdef(slot, 1, 1, "", "", "I"); }},
      {"ColumnSkipped", 43, [&](int slot) { return cdef(slot, 1, 3, "", "", "I"); }},
      {"Group2", 39, [&](int slot) { return cdef(slot, 2, 2, "", "", "I"); }},
      {"Letter", 26, [&](int slot) { return cdef(slot, 1, 2, "", "", "G"); }},
      {"LowerLetter", 26, [&](int slot) { return cdef(slot, 1, 2, "", "", "f"); }},
      {"LongHeading", 47, [&](int slot) { return cdef(slot, 1, 2, std::string(61, 'h'), "", "I"); }},
      {"LongDescription", 53, [&](int slot) { return cdef(slot, 1, 2, "", std::string(1311, 'd'), "I"); }},
      {"IntegerWidth", 31, [&](int slot) { return cfmt(slot, 1, 21, 0); }},
      {"FixedWidth", 33, [&](int slot) { cdef(slot, 1, 2, "", "", "F"); return cfmt(slot, 2, 2, 0); }},
      {"FixedDecimals", 67, [&](int slot) { cdef(slot, 1, 2, "", "", "DF"); return cfmt(slot, 2, 5, 4); }},
      {"ExponentWidth", 33, [&](int slot) { cdef(slot, 1, 2, "", "", "E"); return cfmt(slot, 2, 6, 3); }},
      {"TextWidth", 34, [&](int slot) { cdef(slot, 1, 2, "", "", "A"); return cfmt(slot, 2, 73, 0); }},
      {"NoSuchColumn", 45, [&](int slot) { return cfmt(slot, 2, 8, 0); }},
      {"EndWithGroupOpen", 74, [](int slot) { int st = 0; PTTEND(slot, st); return st; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int st = 0;
    // begin() expects a name not yet in use, so "T" is cleared first. The status is not checked
    // because on the first pass there is no such table and PTTDEL gives 121.
    PTTDEL("T", st);
    const int slot = begin();
    // Cases such as ColumnAgain and ColumnSkipped depend on column 1 being there, so the test
    // stops if it is refused.
    ASSERT_EQ(cdef(slot, 1, 1, "First", "", "I"), 0);
    EXPECT_EQ(c.call(slot), c.status);
  }
  // Accepted limits of the widths.
  int st = 0;
  PTTDEL("T", st);
  const int slot = begin();
  const struct {
    const char* format;
    int width, decimals;
  } accepted[] = {{"I", 1, 0}, {"F", 6, 4}, {"E", 7, 3}, {"A", 72, 0}, {"DE", 20, 12}, {"DF", 20, 18}};
  // Columns are numbered without gaps, c + 1 running from 1 to 6, because skipping one is refused
  // with 43.
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(cdef(slot, 1, c + 1, "", "", accepted[c].format), 0);
    EXPECT_EQ(cfmt(slot, c + 1, accepted[c].width, accepted[c].decimals), 0) << accepted[c].format;
  }
}

TEST_F(TablesTest, DefinitionsOutsideADefinitionAreRefused) {
  int slot = 0, st = 0;
  bool exists = false;
  // The empty name and the one of eleven characters fail on length with 4. Ten blanks pass the
  // length check and fail for being blank, with 6.
  const std::pair<const char*, int> names[] = {{"", 4}, {"ELEVENCHARS", 4}, {"          ", 6}};
  for (const auto& [name, status] : names) {
    PTTDEF(name, 3, slot, exists, st);
    EXPECT_EQ(st, status) << "[" << name << "]";
  }
  PTTDEF("T", 5, slot, exists, st);
  EXPECT_EQ(st, 5);
  for (const std::function<void(int&)>& call : std::vector<std::function<void(int&)>>{
           [](int& s) { PTTITL(1, "t", s); }, [](int& s) { PTGBEG(1, s); },
           [](int& s) { PTCDEF(1, 1, 1, "", "", "I", s); }, [](int& s) { PTCFMT(1, 1, 1, 8, 0, s); },
           [](int& s) { PTGEND(1, s); }, [](int& s) { PTTEND(1, s); }}) {
    // Reset before the call, so that an 8 left by the previous one cannot pass for this one's
    // result.
    st = 0;
    call(st);
    EXPECT_EQ(st, 8);
  }
  PTTDEL("T", st);
  EXPECT_EQ(st, 121);
  PTSFLG(1, false, st);
  EXPECT_EQ(st, 15);
  // Left open on purpose, without end(): the open definition is what makes both PTTDEF and PTTPRI
  // answer 7.
  begin("A");
  PTTDEF("B", 3, slot, exists, st);
  EXPECT_EQ(st, 7);
  int printed = 0;
  PTTPRI("A", printed, st);
  EXPECT_EQ(st, 7);
}

TEST_F(TablesTest, AnExistingNameGivesItsSlotAndStartsNothing) {
  const int slot = begin("T");
  int st = 0;
  PTCDEF(slot, 1, 1, "", "", "I", st);
  end(slot);
  int again = 0;
  bool exists = false;
  PTTDEF("T", 3, again, exists, st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(exists);
  EXPECT_EQ(again, slot);
  // Status 8 means that no definition is open, so the PTTDEF above only looked the table up.
  PTTITL(slot, "a title", st);
  EXPECT_EQ(st, 8);
}

TEST_F(TablesTest, ASixthTableReplacesTheFirstThenTheSecond) {
  // T1 to T5 fill slots 1 to 5. T6 then takes slot 1 from T1, and T7 takes slot 2 from T2.
  for (const char* name : {"T1", "T2", "T3", "T4", "T5", "T6", "T7"}) {
    const int slot = begin(name);
    int st = 0;
    PTCDEF(slot, 1, 1, "", "", "I", st);
    end(slot);
  }
  int slot = 0, st = 0;
  bool exists = false;
  // PTTDEF serves as a lookup here: for a name in use it returns the slot and opens nothing, so
  // the loop can call it again and again.
  const std::pair<const char*, int> kept[] = {{"T6", 1}, {"T7", 2}, {"T3", 3}, {"T5", 5}};
  for (const auto& [name, at] : kept) {
    PTTDEF(name, 3, slot, exists, st);
    EXPECT_TRUE(exists) << name;
    EXPECT_EQ(slot, at) << name;
  }
  for (const char* gone : {"T1", "T2"}) {
    PTTDEL(gone, st);
    EXPECT_EQ(st, 121) << gone;
  }
  // A slot freed by a deletion is taken before any other.
  PTTDEL("T3", st);
  EXPECT_EQ(begin("T8"), 3);
}

// A definition refused part way is ended and forgotten: the next one and
// its print work.
TEST_F(TablesTest, ADefinitionThatFailsPartWayLeavesTheModuleReady) {
  int slot = begin("BROKEN");
  int st = 0;
  PTCDEF(slot, 1, 1, "Heading", "", "Q", st);
  EXPECT_EQ(st, 26);
  PTCDEF(slot, 1, 1, "Heading", "", "I", st);
  EXPECT_EQ(st, 8);  // the definition has ended
  PTTDEL("BROKEN", st);
  EXPECT_EQ(st, 121);  // and the table is gone
  // No PTGEND or PTTEND was called for "BROKEN". begin() succeeds only because the refusal closed
  // that definition.
  slot = begin("GOOD");
  column(slot, 1, "Heading", "", "I", 5);
  end(slot);
  select("SCREEN");
  PTBEGP();
  PTTPRI("GOOD", slot, st);
  EXPECT_EQ(st, 0);
  PTCINT(slot, 1, 1, 42, st);
  PTENDR(slot, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(fakes().screen.back(), "    42");  // I5 in the box of "Heading", from 2
}

TEST_F(TablesTest, ColumnsAreLaidOutInBoxesOneBlankApartWithCentredValues) {
  const int slot = begin();
  column(slot, 1, "Description", "", "A", 8);  // box 11, value from 2
  column(slot, 2, "N", "", "I", 5);            // box 5 from 13
  column(slot, 3, "", "", "E");                // default width 10, box from 19
  column(slot, 4, "Wave height", "", "F", 8, 2);  // box 11 from 30, value from 31
  end(slot);
  // Width and start by column. A box is as wide as the longer of heading and value, and the value
  // is centred in it: for "Description" with A8, (11 - 8) / 2 = 1 blank goes before the value,
  // which starts at 2. The next box starts at 1 + 11 + 1 = 13.
  const std::pair<int, int> want[] = {{8, 2}, {5, 13}, {10, 19}, {8, 31}};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(PTGFPR(slot, recordOf(slot, c), kWidthAttr), want[c - 1].first) << c;
    EXPECT_EQ(PTGFPR(slot, recordOf(slot, c), kStartAttr), want[c - 1].second) << c;
  }
}

TEST_F(TablesTest, AttributesLeftZeroComeFromTheDefaultsButGivenDecimalsStay) {
  const int slot = begin();
  column(slot, 1, "", "", "I");
  column(slot, 2, "", "", "A");
  column(slot, 3, "", "", "F");
  column(slot, 4, "", "", "F", 8, 0);
  column(slot, 5, "", "", "DE", 12, 0);
  end(slot);
  // Column 3 gives neither width nor decimals and gets 10 and 3. Column 4 gives width 8, so its 0
  // decimals count as given and are not replaced by 3.
  const struct {
    int width, decimals;
  } want[] = {{8, 0}, {8, 0}, {10, 3}, {8, 0}, {12, 0}};
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(PTGFPR(slot, recordOf(slot, c), kWidthAttr), want[c - 1].width) << c;
    EXPECT_EQ(PTGFPR(slot, recordOf(slot, c), kDecimalsAttr), want[c - 1].decimals) << c;
  }
  // F8.0 prints as Fortran's F8.0 does.
  select("SCREEN");
  PTBEGP();
  int printed = 0, st = 0;
  PTTPRI("T", printed, st);
  // Column 4 is filled before column 3; the position in the line comes from the column, not from
  // the order of the calls.
  PTCREA(printed, 1, 4, 12.0f, st);
  PTCREA(printed, 1, 3, 1.5f, st);
  PTENDR(printed, st);
  // The boxes are 8, 8, 10 and 8 wide with a blank between, so column 3 starts at print position
  // 19, which is index 18. Its ten characters, one blank and the eight of column 4 make up the
  // rest.
  EXPECT_EQ(fakes().screen.back().substr(18), "     1.500      12.");
}

// An inquiry of a record outside those in use: the dump, then the misuse
// report, exit code 1.
TEST_F(TablesTest, ABrokenRecordNumberWritesTheDumpAndEndsTheProgram) {
  const int slot = begin();
  int st = 0;
  // 300 characters, within the length accepted for a title but too long for one entry of the text
  // buffer.
  PTTITL(slot, std::string(131, 'a') + std::string(131, 'b') + std::string(38, 'c'), st);
  column(slot, 1, "Number", "Sea state number", "I", 4);
  end(slot);
  ASSERT_EQ(openUnit6(dir_), 0);
  // Record 0 is below the first record, and PTGFPR ends the program instead of returning a status,
  // so the call runs inside exitCodeOf.
  EXPECT_EQ(exitCodeOf([&] { (void)PTGFPR(slot, 0, 4); }), 1);
  const std::vector<std::string> out = unit6Records(dir_);
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[1], "      SUBROUTINE: PTGFPR");
  EXPECT_EQ(out[2], "     Pointer to ITFLD is out of range" + edit::I(0, 8));
  const std::vector<std::string> dump = splitLines(readFile("PTDUMP.DMP"));
  // Compares whole lines, blanks included, so a shift of one position in the dump fails the test.
  const auto has = [&](const std::string& line) {
    return std::find(dump.begin(), dump.end(), line) != dump.end();
  };
  EXPECT_TRUE(has(" Number of tables                         :       1"));
  EXPECT_TRUE(has(" Number of defined logical devices        :       3"));
  // The four default records of table 1 and the one of its single column, which is record 5 by
  // recordOf.
  EXPECT_TRUE(has(" Number of fields used in field buffer    :       5"));
  EXPECT_TRUE(has(" Number of names used in name buffer      :       1"));
  EXPECT_TRUE(has(" Number of lines in program heading print :       2"));
  // The title in three entries of 131, 131 and 38 characters, chained; the
  // description in a fourth.
  EXPECT_TRUE(has(" Number of lines in text buffer           :       4"));
  EXPECT_TRUE(has("     " + std::string(131, 'a')));
  EXPECT_TRUE(has(" String number:     1 continued on line:    2"));
  EXPECT_TRUE(has(" String number:     2 continued on line:    3"));
  EXPECT_TRUE(has("     " + std::string(38, 'c')));
  EXPECT_TRUE(has("     Device  2:   0   6   1  79  24"));
  EXPECT_TRUE(has(" Table number:   1 with data:    3    2    6"));
  EXPECT_TRUE(has("   1  1  0  0  0  0  0  0  0  0  0"));  // one title, its first entry 1
  EXPECT_TRUE(has("     Number"));
  EXPECT_TRUE(has("     T         "));
  // The numbers after the colon are the attributes from 1 on: the fourth is the width 4, the sixth
  // the decimals 0 and the eighth the start 2, since I4 under "Number" leaves (6 - 4) / 2 = 1
  // blank before it.
  EXPECT_TRUE(has(" Fld  5:  1  4  1  4  0  0  0  2  0  0  0  0  0  0  0  0  0  0  2  1  1  0  0"));
}

}  // namespace
}  // namespace wr::test
