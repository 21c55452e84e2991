// tests/print/printing_test.cpp: the cells of a row, the print start's
// refusals, page and heading control, the page option and the
// nomenclature.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "print_fixture.h"

namespace wr::test {
namespace {

class PrintingTest : public PrintModuleTest {
 protected:
  void SetUp() override {
    PrintModuleTest::SetUp();
    startPrinting();
  }
  // Defines "T" with the columns given (heading, description, format,
  // width, decimals) and starts printing it on the current destination.
  struct Col {
    std::string heading, description, format;
    int width = 0, decimals = 0;
  };
  static int print(const std::vector<Col>& cols, int& status) {
    PTBEGP();
    int slot = newTable("T"), st = 0;
    PTGBEG(slot, st);
    for (std::size_t c = 0; c < cols.size(); ++c) {
      column(slot, static_cast<int>(c + 1), cols[c].heading, cols[c].description, cols[c].format, cols[c].width,
             cols[c].decimals);
    }
    PTGEND(slot, st);
    PTTEND(slot, st);
    EXPECT_EQ(st, 0);
    PTTPRI("T", slot, status);
    return slot;
  }
  static int print(const std::vector<Col>& cols) {
    int st = 0;
    const int slot = print(cols, st);
    EXPECT_EQ(st, 0);
    return slot;
  }
  // The row shown after the cell was written by `put`.
  static std::string row(int slot, const std::function<void(int&)>& put) {
    int st = 0;
    put(st);
    EXPECT_EQ(st, 0);
    PTENDR(slot, st);
    return fakes().screen.empty() ? "" : fakes().screen.back();
  }
};

TEST_F(PrintingTest, RealsThatDoNotFitTheirColumnAreAsterisks) {
  select("SCREEN");
  const int slot = print({{"", "", "F", 8, 2}, {"", "", "E"}, {"", "", "I", 3}});
  const std::pair<float, const char*> fixed[] = {{123456.0f, "********"}, {12345.67f, "12345.67"},
                                                 {-1234.5f, "-1234.50"},  {-12345.6f, "********"},
                                                 {99999.99f, "99999.99"}, {-9999.99f, "-9999.99"}};
  for (const auto& c : fixed) {
    EXPECT_EQ(row(slot, [&](int& st) { PTCREA(slot, 1, 1, c.first, st); }), c.second) << c.first;
  }
  // The exponent form by default: width 10, 3 decimals, one digit before
  // the point, two exponent digits.
  EXPECT_EQ(row(slot, [&](int& st) { PTCREA(slot, 1, 2, 12345.6f, st); }), std::string(9, ' ') + " 1.235E+04");
  const std::pair<int, const char*> integers[] = {{999, "999"}, {1000, "***"}, {-99, "-99"}, {-100, "***"}, {0, "  0"}};
  for (const auto& c : integers) {
    EXPECT_EQ(row(slot, [&](int& st) { PTCINT(slot, 1, 3, c.first, st); }), std::string(20, ' ') + c.second)
        << c.first;
  }
}

TEST_F(PrintingTest, CellsAreRefusedOutsideThePrintAndForAnotherKind) {
  select("SCREEN");
  const int slot = print({{"", "", "I", 4}, {"", "", "F", 8, 2}, {"", "", "A", 8}, {"", "", "DE", 12, 4}});
  const struct {
    const char* name;
    int status;
    std::function<void(int&)> call;
  } cases[] = {
      {"IntegerIntoReal", 107, [&](int& s) { PTCINT(slot, 1, 2, 1, s); }},
      {"RealIntoInteger", 113, [&](int& s) { PTCREA(slot, 1, 1, 1.0f, s); }},
      {"RealIntoDouble", 113, [&](int& s) { PTCREA(slot, 1, 4, 1.0f, s); }},
      {"TextIntoInteger", 114, [&](int& s) { PTCTXT(slot, 1, 1, "x", s); }},
      {"Group2", 39, [&](int& s) { PTCINT(slot, 2, 1, 1, s); }},
      {"Column5", 45, [&](int& s) { PTCINT(slot, 1, 5, 1, s); }},
      {"SpanColumn0", 45, [&](int& s) { int m = 1; PTCSPN(slot, 1, 0, "x", m, s); }},
      {"OtherSlot", 101, [&](int& s) { PTCINT(slot + 1, 1, 1, 1, s); }},
      {"TextOtherSlot", 101, [&](int& s) { PTTEXT(slot + 1, "x", s); }},
      {"RowOtherSlot", 101, [&](int& s) { PTENDR(slot + 1, s); }},
  };
  for (const auto& c : cases) {
    int st = 0;
    c.call(st);
    EXPECT_EQ(st, c.status) << c.name;
  }
  // A blank text changes nothing, whatever the column.
  int st = -1;
  PTCTXT(slot, 1, 1, "  ", st);
  EXPECT_EQ(st, 0);
  // A span runs over the following cells to the end of the line (mode 2),
  // or stays in its cell (any other mode is taken as 1).
  int mode = 2;
  EXPECT_EQ(row(slot, [&](int& s) { PTCSPN(slot, 1, 1, "spanning the whole row", mode, s); }),
            "spanning the whole row");
  mode = 7;
  EXPECT_EQ(row(slot, [&](int& s) { PTCSPN(slot, 1, 1, "spanning the whole row", mode, s); }), "span");
  EXPECT_EQ(mode, 1);
  PTTDEL("T", st);
  PTCINT(slot, 1, 1, 1, st);
  EXPECT_EQ(st, 101);  // the print ended with its table
}

TEST_F(PrintingTest, APrintStartIsRefusedWhenTheTableCannotPrintThere) {
  int st = 0, slot = 0;
  PTTPRI("T", slot, st);
  EXPECT_EQ(st, 88);
  PTTPRI("", slot, st);
  EXPECT_EQ(st, 4);
  print({{"", "", "I", 4}}, st);
  EXPECT_EQ(st, 116);  // no current destination
  // A box wider than the line.
  const int screen = select("SCREEN", "", 0, 55);
  print({{"", "", "A", 60}}, st);
  EXPECT_EQ(st, 90);
  // Fifteen boxes of 40 on a line of 55: a row of 15 lines, heads of 16.
  print(std::vector<Col>(15, Col{"", "", "A", 40}), st);
  EXPECT_EQ(st, 91);
  EXPECT_NE(messages().find("its rows take 15 lines"), std::string::npos) << messages();
  // Headings and a row that do not fit the page: 14 lines of a row, 15 of
  // heads, on 29 lines.
  int sized = 0;
  PTDSIZ(screen, 29, 0, sized);
  print(std::vector<Col>(14, Col{"", "", "A", 40}), st);
  EXPECT_EQ(st, 91);
  EXPECT_NE(messages().find("need 30 lines a page, it has 29"), std::string::npos) << messages();
  PTDSIZ(screen, 30, 0, sized);
  print(std::vector<Col>(14, Col{"", "", "A", 40}), st);
  EXPECT_EQ(st, 0);
}

TEST_F(PrintingTest, ATextOfExactlyTheLineLengthKeepsItsLastCharacter) {
  select("FILE", "exact");
  const int slot = print({{"", "", "I", 4}});
  int st = 0;
  const std::string text = std::string(130, 'a') + "Z";
  PTTEXT(slot, text + "overflow", st);
  PTTEXT(slot, text, st);
  const std::vector<std::string> r = records("exact.LIS", 4);
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[r.size() - 2], " " + text);
  EXPECT_EQ(r.back(), " " + text);
}

// On a separated file a text that runs over the following cells is one
// field, and the cells it covers are empty fields: Python's csv module
// reads the rows cell by cell.
TEST_F(PrintingTest, ASeparatedFileKeepsATextOverSeveralCellsInItsFirstField) {
  select("CSVFILE", "spans");
  const int slot = print({{"No.", "", "I", 4}, {"Branch", "", "A", 8}, {"m", "", "F", 7, 3},
                          {"S", "", "E", 10, 3}, {"LogA", "", "F", 7, 3}});
  int st = 0;
  const auto row = [&](int number, std::string_view branch, std::string_view across, int column) {
    PTCINT(slot, 1, 1, number, st);
    PTCTXT(slot, 1, 2, branch, st);
    int mode = 2;
    PTCSPN(slot, 1, column, across, mode, st);
    PTCREA(slot, 1, 5, 47.0f, st);
    EXPECT_EQ(st, 0);
    PTENDR(slot, st);
  };
  // Over m and into S; ending in the column after Branch; within m.
  row(1, "Second", "  Horisontal tail", 3);
  row(2, "", "Nine char", 2);
  row(3, "Third", "none", 3);
  PTCINT(slot, 1, 1, 4, st);
  PTCREA(slot, 1, 3, 3.0f, st);
  PTCREA(slot, 1, 4, 1.0e8f, st);
  PTENDR(slot, st);
  ASSERT_EQ(st, 0);
  (void)records("spans.csv", kPtCsvUnit);
  const ProgramOutput csv = pythonCsvRows("spans.csv", 2);
  ASSERT_EQ(csv.code, 0) << csv.out;
  EXPECT_EQ(csv.out, "No.|Branch|m|S|LogA\n"
                     "1|Second|Horisontal tail||47.000\n"
                     "2|Nine char|||47.000\n"
                     "3|Third|none||47.000\n"
                     "4||3.000|1.000E+08|\n");
}

TEST_F(PrintingTest, LineCodesPlaceTheHeadsAndTheSwitchOffLeavesThemOut) {
  select("SCREEN", "", 10);
  const int slot = print({{"Value", "", "I", 5}});
  int st = 0;
  int code = 2;
  PTLINE(slot, code, st);  // the heads here
  code = 9;
  PTLINE(slot, code, st);  // taken as 1: a new screen page with the heads
  EXPECT_EQ(code, 1);
  EXPECT_EQ(fakes().pageCalls, 1);
  PTSFLG(slot, false, st);
  EXPECT_EQ(st, 0);
  code = 2;
  PTLINE(slot, code, st);  // nothing without the switch
  code = 1;
  PTLINE(slot, code, st);  // a new screen page without the heads
  EXPECT_EQ(fakes().screen, (std::vector<std::string>{"Value", "-----", "Value", "-----"}));
  EXPECT_EQ(fakes().pageCalls, 2);
}

// The page option: 2 starts this table on a new page and lets the next
// continue; 3 the other way round.
TEST_F(PrintingTest, ThePageOptionDecidesWhetherATableStartsANewPage) {
  select("FILE", "option");
  const auto pages = [] {
    rio::close(4);
    int n = 0;
    for (const std::string& l : splitLines(readFile("option.LIS"))) n += l == "\f" ? 1 : 0;
    return n;
  };
  const auto table = [](const char* text) {
    int st = 0;
    const int slot = print({{"", "", "I", 4}});
    PTTEXT(slot, text, st);
  };
  PTSOPT(2);
  table("first");
  table("second");  // continues
  EXPECT_EQ(pages(), 1);
  select("FILE", "option");
  PTSOPT(3);
  table("first");  // continues the page (the file is new: its first page)
  table("second");  // a new page
  table("third");   // a new page
  EXPECT_EQ(pages(), 3);
}

TEST_F(PrintingTest, TheNomenclatureBreaksItsTextsAtCodesBlanksAndHyphens) {
  select("FILE", "nomen");
  // 124 characters of room from column 8: the first text breaks after the
  // hyphen of "well-known", the second at the blank after "hyphen:".
  const std::string hyphen =
      "First words of a text that runs on past the end of the line and is broken after its hyphen when that "
      "comes last, as in well-known rules";
  const std::string blank =
      "First words of a text that runs on past the end of the line and is broken at the last blank within "
      "reach, or after a hyphen: well-known";
  const int slot = print({{"Hs", "Significant wave height.Br.from trough to crest", "F", 8, 2},
                          {"T", hyphen, "I", 4},
                          {"W", blank, "I", 4},
                          {"", "Only a description.sp.With a blank line", "A", 8}});
  int st = 0;
  PTNOMN(slot, st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> r = records("nomen.LIS", 4);
  const auto at = std::find(r.begin(), r.end(), " NOMENCLATURE:");
  ASSERT_NE(at, r.end());
  // Label width: the longest heading (2) + 5: texts from column 8.
  const std::vector<std::string> want{
      " NOMENCLATURE:",
      "  ",
      " Hs     Significant wave height",
      "        from trough to crest",
      " T      " + hyphen.substr(0, 124),
      "        known rules",
      " W      " + blank.substr(0, 124),
      "        well-known",
      "        Only a description",
      "  ",
      "        With a blank line",
  };
  ASSERT_EQ(hyphen.substr(119, 5), "well-");
  EXPECT_EQ(std::vector<std::string>(at, r.end()), want);
}

TEST_F(PrintingTest, TheNomenclatureRefusesALabelOrAWordTooLongForTheLine) {
  select("FILE", "refused", 0, 55);
  int st = 0;
  int slot = print({{"A", std::string(60, 'w'), "I", 4}});
  PTNOMN(slot, st);
  EXPECT_EQ(st, 103);
  slot = print({{std::string(56, 'h'), "text", "A", 56}}, st);
  EXPECT_EQ(st, 90);
}

TEST_F(PrintingTest, TheScreenShowsNoNomenclature) {
  select("SCREEN");
  const int slot = print({{"Hs", "Significant wave height", "F", 8, 2}});
  int st = -1;
  PTNOMN(slot, st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(fakes().screen.empty());
}

// A print file that stops taking lines (a full device behind its unit):
// the row that met the failure and every one after give 121, the file and
// the reason are said once until the next check, which gives 121 again and
// says nothing more; after the check the next failed row says it again.
TEST_F(PrintingTest, AFileThatStopsTakingLinesFailsTheRowsAndSaysWhichFileAndWhyOnce) {
  if (!rio::fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  select("FILE", "OUT", 60, 79);
  const int slot = print({{"N", "number", "I", 6}, {"TEXT", "a text", "A", 60}});
  ASSERT_EQ(rio::open(4, {.file = "/dev/full", .status = "OLD"}), 0);  // the unit's file is full from here
  gShown.clear();
  int st = 0, failedAt = 0;
  for (int r = 1; r <= 5000 && failedAt == 0; ++r) {
    PTCINT(slot, 1, 1, r, st);
    PTCTXT(slot, 1, 2, std::string(60, 'x'), st);
    PTENDR(slot, st);
    if (st != 0) failedAt = r;
  }
  ASSERT_GT(failedAt, 0) << "the buffered lines never reached the device";
  EXPECT_EQ(st, 121);
  const std::string said =
      "   ** The print file OUT.LIS\n      could not be written (No space left on device): it is incomplete.\n";
  EXPECT_EQ(messages(), said);
  PTTEXT(slot, "after", st);
  EXPECT_EQ(st, 121);
  PTDFLS(st);
  EXPECT_EQ(st, 121);
  EXPECT_EQ(messages(), said);
  PTENDR(slot, st);
  EXPECT_EQ(st, 121);
  EXPECT_EQ(messages(), said + said);
}

}  // namespace
}  // namespace wr::test
