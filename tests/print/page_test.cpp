// tests/print/page_test.cpp: the page layer: its start options, paging of
// the print unit and the screen, the heading layouts, the over-long line
// and the misuse report.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "platform/edit_descriptors.h"
#include "print_fixture.h"

namespace wr::test {
namespace {

// Drives the page layer directly, without the table calls, and compares what it leaves in a file
// or sends to the recorded screen with exact lists. A file test loads the start options, points
// the layer at a unit, sets the page size and headings, writes lines and reads the records back.
// Unit, headings and line counter stay in the layer between calls, so the fixture resets them
// before each test and the calls within a test build on one another. In the expected records a new
// page is a record of its own and a printed row begins with one blank.
constexpr int kUnit = 11;

class PageTest : public PrintModuleTest {
 protected:
  // The page layer started and pointed at a file on kUnit.
  void startOn(const std::string& file) {
    INIOPT();
    ASSERT_EQ(rio::open(kUnit, {.file = file}), 0);
    INIUNI(kUnit);
  }
  static void write(const std::string& text) {
    // WRLINE blanks the text it is given once it is written, so it gets a copy that may be
    // changed.
    std::string t = text;
    WRLINE(FText(t));
  }
  // A stored heading line with `text` in column `column`.
  static std::string at(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }
};

TEST_F(PageTest, ThePageSizeOptionGivesTheLinesOfAPageAndNoneOrBelowOneNoPaging) {
  const std::pair<const char*, int> cases[] = {{nullptr, 60}, {"45", 45}, {"0", 100000}, {"-3", 100000}};
  // An absent option gives 60 lines; 0 and -3 both give 100000, a page so long that it is never
  // filled in practice.
  for (const auto& [value, size] : cases) {
    SCOPED_TRACE(value ? value : "none");
    fakes().arguments.clear();
    if (value) fakes().arguments["PRINT-PAGESIZE"] = value;
    INIOPT();
    EXPECT_EQ(printPageSize(), size);
  }
}

TEST_F(PageTest, TheFormFeedOptionFortranInAnyCaseGivesTheCharacterOne) {
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "\f"}, {"fortran", "1"}, {"FoRtRaN", "1"}, {"ascii", "\f"}, {"LASER", "\f"}};
  // Each case writes to a file of its own, so the records compared are those of one option value.
  int n = 0;
  for (const auto& [value, record] : cases) {
    SCOPED_TRACE(value ? value : "none");
    fakes().arguments.clear();
    if (value) fakes().arguments["PRINT-FORMFEED"] = value;
    const std::string file = "ff" + std::to_string(++n) + ".txt";
    // The option must be in the table before this call, because INIOPT inside it reads the start
    // arguments.
    startOn(file);
    write("line");
    // Reading the records closes kUnit first, which leaves the unit free for the next case to
    // open.
    EXPECT_EQ(records(file, kUnit), (std::vector<std::string>{record, " line"}));
  }
}

// The line counter starts past any page: the first line starts a page,
// with the headings written as they are stored, trailing blanks included.
TEST_F(PageTest, TheFirstLineWrittenStartsAPageWithTheHeadings) {
  startOn("first.txt");
  INIPAG(10, 79, 1, true);
  setPrintWidthClass(2);
  MAIHDG(std::vector<std::string>{"Main line"}, 1, true);
  SUBHDG(std::vector<std::string>{"Sub line"}, 1, true);
  TABHDG(std::vector<std::string>{"Col A  Col B", "-----  -----"}, 2);
  std::string line = "a row";
  WRLINE(FText(line));
  EXPECT_EQ(line, "     ");  // cleared after writing
  const std::vector<std::string> r = records("first.txt", kUnit);
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0], "\f");
  // W = 79: date 1-11, hh:mm 13-17, the text from 19, "PAGE: " at 68, the
  // number in 73-78; 79 characters of the 132 stored.
  ASSERT_EQ(r[1].size(), 80u);
  EXPECT_TRUE(std::regex_match(r[1].substr(1, 17), std::regex(R"(\d\d-[A-Z]{3}-\d{4} \d\d:\d\d)"))) << r[1];
  // Index 0 is the leading blank, so an index equals its print column: 50 characters from column
  // 18 reach column 67, and the 12 of the page field fill 68 to 79.
  EXPECT_EQ(r[1].substr(18), padded(" Main line", 50) + "PAGE:     1 ");
  // "SUB " takes columns 64 to 67, so that "PAGE:" stands at column 68 as in the main heading
  // above; the text starts at 19 in both.
  EXPECT_EQ(r[2], " " + padded(at(19, "Sub line"), 63) + "SUB PAGE:     1 ");
  EXPECT_EQ(r[3], " " + padded("Col A  Col B", 79));
  EXPECT_EQ(r[4], " " + padded("-----  -----", 79));
  EXPECT_EQ(r[5], " a row");
}

TEST_F(PageTest, AtLineLength131TheHeadingHasDateTimeAndPageFields) {
  startOn("wide.txt");
  INIPAG(20, 131, 1, false);
  setPrintWidthClass(1);
  MAIHDG(std::vector<std::string>{"Main"}, 1, false);
  NEWPAG(0, 0);
  const std::vector<std::string> r = records("wide.txt", kUnit);
  ASSERT_EQ(r.size(), 3u);
  // The {80} repeats the blank before it: "Main" is followed by 80 blanks up to the page field.
  EXPECT_TRUE(std::regex_match(r[1], std::regex(R"( DATE: \d\d-[A-Z]{3}-\d{4} TIME: \d\d:\d\d:\d\d   Main {80}PAGE:     1)")))
      << r[1];
  EXPECT_EQ(r[2], "  ");
}

TEST_F(PageTest, ALineLongerThanTheLineGivesTheWarningAndIsCut) {
  startOn("long.txt");  // 132 characters a line, width class not set
  // The warning counts the 140 characters of the text; the record kept is 132 long with its
  // leading blank, so 131 of the x's remain.
  write(std::string(140, 'x'));
  const std::vector<std::string> r = records("long.txt", kUnit);
  EXPECT_EQ(r, (std::vector<std::string>{"\f", "", "", "", "  ***WARNING*** FROM PRINT MODULE. ",
                                         " NEXT LINE HAS  140 CHARACTERS - TRUNCATED TO 132",
                                         " " + std::string(131, 'x')}));
}

TEST_F(PageTest, ALineOfExactlyTheLineLengthKeepsItsLastCharacter) {
  const std::pair<int, int> cases[] = {{131, 1}, {200, 3}, {79, 2}};  // line length, width class
  int n = 0;
  for (const auto& [length, widthClass] : cases) {
    SCOPED_TRACE(length);
    const std::string file = "exact" + std::to_string(++n) + ".txt";
    startOn(file);
    setPrintWidthClass(widthClass);
    INIPAG(60, length, 1, false);
    std::string line(static_cast<std::size_t>(length - 1), 'a');
    // The last character differs from the rest, so a line cut one short shows up in the
    // comparison.
    line += 'Z';
    write(line);
    EXPECT_EQ(records(file, kUnit).back(), " " + line);
  }
}

TEST_F(PageTest, WithoutMainHeadingLinesNoPageIsCountedOrLabelled) {
  startOn("nomain.txt");
  INIPAG(5, 80, 1, false);
  MAIHDG(std::vector<std::string>{"Main"}, 1, false);
  // An empty list with a count of 0 takes away the main heading set just before, which leaves the
  // table heads as the only heading.
  MAIHDG({}, 0, false);
  TABHDG(std::vector<std::string>{"Heads"}, 1);
  for (const char* t : {"1", "2", "3", "4", "5", "6"}) write(t);
  // The automatic page change writes the heads as stored, 80 characters.
  const std::string heads = " " + padded("Heads", 80);
  // A page of 5 lines: the heads and four lines; the form feed apart.
  EXPECT_EQ(records("nomain.txt", kUnit),
            (std::vector<std::string>{"\f", heads, " 1", " 2", " 3", " 4", "\f", heads, " 5", " 6"}));
}

TEST_F(PageTest, NewPageWithNoLinesNeededAlwaysBreaksAndModeTwoRepeatsTheHeadsInPlace) {
  startOn("newpag.txt");
  INIPAG(10, 80, 1, false);
  TABHDG(std::vector<std::string>{"Heads"}, 1);
  // Heads written by NEWPAG are expected without trailing blanks, unlike those of an automatic
  // page change, which fill the line length.
  NEWPAG(0, 1);
  write("a");
  NEWPAG(2, 2);  // room enough: the heads here, no form feed
  write("b");
  NEWPAG(0, 0);  // a new page without the heads
  write("c");
  NEWPAG(9, 1);  // does not fit: a new page with the heads
  EXPECT_EQ(records("newpag.txt", kUnit),
            (std::vector<std::string>{"\f", " Heads", " a", " Heads", " b", "\f", " c", "\f", " Heads"}));
}

TEST_F(PageTest, TwoLineFeedsFollowEveryLineWithABlankRecordAndCountTwo) {
  startOn("feeds.txt");
  // The page is checked before a line is written, not for the room its feeds take: the third line
  // starts at a count of 4, below 5, and stays on the page although it brings the count to 6.
  INIPAG(5, 80, 2, false);
  for (const char* t : {"1", "2", "3", "4"}) write(t);
  // Three lines count 6: the fourth starts a page of 5.
  EXPECT_EQ(records("feeds.txt", kUnit),
            (std::vector<std::string>{"\f", " 1", " ", " 2", " ", " 3", " ", "\f", " 4", " "}));
}

TEST_F(PageTest, TheScreenPageShowsOnlyTheHeadsAndWarnsOfACutLine) {
  INIOPT();
  setPrintWidthClass(2);
  INIPAG(4, 10, 1, false);
  TABHDG(std::vector<std::string>{"Heads"}, 1);
  // A count of 0 is an empty page with room left, so the lines "1" to "4" fill it and the heads
  // first appear before the fifth line.
  setPrintLineCounter(0);
  for (const char* t : {"1", "2", "3", "4"}) {
    std::string line = t;
    WRSCR(FText(line));
  }
  std::string longer(12, 'y');
  WRSCR(FText(longer));
  // With no lines needed the heads are shown again at once, which gives the last "Heads" of the
  // list.
  NEWSCR(0, 1);
  EXPECT_EQ(fakes().screen, (std::vector<std::string>{"1", "2", "3", "4", "Heads", "** Print WARNING: Next line truncated",
                                                      "Heads", std::string(10, 'y'), "Heads"}));
}

TEST_F(PageTest, AMisuseIsReportedOnTheStandardOutputUnitAndEndsTheProgram) {
  struct Case {
    const char* routine;
    const char* text;
    // The number the report prints after the text, such as the unit, the count of lines or the
    // length that was refused.
    int value;
    std::function<void()> call;
  };
  // These lists are declared outside the table because its calls capture them by reference and run
  // later, in the loop.
  const std::vector<std::string> one{"x"};
  const std::vector<std::string> six(6, "x");
  const std::vector<std::string> sixteen(16, "x");
  const Case cases[] = {
      {"WRLINE", "IMPERMISSIBLE FORTRAN UNIT NO.", 0, [] { std::string t = "x"; WRLINE(FText(t)); }},
      {"INIUNI", "IMPERMISSIBLE FORTRAN UNIT NO.", 100, [] { INIOPT(); INIUNI(100); }},
      {"INIPAG", "PAGE SIZE LESS THAN HEADING SIZE", 1,
       [&] { INIOPT(); TABHDG(one, 1); INIPAG(1, 80, 1, false); }},
      {"INIPAG", "TOO MANY CHARACTERS PER LINE", 133, [] { INIOPT(); INIPAG(60, 133, 1, false); }},
      {"INIPAG", "IMPERMISSIBLE NO. OF LINFEEDS", 60, [] { INIOPT(); INIPAG(60, 80, 60, false); }},
      {"MAIHDG", "TOO MANY LINES IN MAIN HEADING", 6, [&] { INIOPT(); MAIHDG(six, 6, false); }},
      {"SUBHDG", "TOO MANY LINES IN SUB HEADING", 6, [&] { INIOPT(); SUBHDG(six, 6, false); }},
      {"TABHDG", "TOO MANY LINES IN TABLE HEADING", 16, [&] { INIOPT(); TABHDG(sixteen, 16); }},
      {"MAIHDG", "MAIN HEADING LINE TOO LONG", 83, [] { INIOPT(); MAIHDG(std::vector<std::string>{std::string(83, 'm')}, 1, false); }},
      {"SUBHDG", "SUB HEADING LINE IS TOO LONG", 79, [] { INIOPT(); SUBHDG(std::vector<std::string>{std::string(79, 's')}, 1, false); }},
      {"TABHDG", "TABLE HEADING LINE TOO LONG", 133, [] { INIOPT(); TABHDG(std::vector<std::string>{std::string(133, 't')}, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.routine) + " " + c.text);
    // Heads or a unit kept from an earlier case could change which check refuses the call; the
    // first case even relies on no unit being set, which is reported as 0.
    resetPageLayerForTest();
    TempDir dir;
    // The report goes to unit 6, so the unit has to be open on this case's own folder before the
    // call.
    ASSERT_EQ(openUnit6(dir), 0);
    EXPECT_EQ(exitCodeOf(c.call), 1);
    const std::vector<std::string> r = unit6Records(dir);
    // Stops here when the report is shorter, since the next lines index its first three records.
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[0], "***** ILLEGAL USE OF \"DORIRO\" MODULE *****");
    EXPECT_EQ(r[1], std::string("      SUBROUTINE: ") + c.routine);
    // The value is set right-aligned in 8 places: 133 comes out as five blanks and "133".
    EXPECT_EQ(r[2], "     " + std::string(c.text) + edit::I(c.value, 8));
  }
}

}  // namespace
}  // namespace wr::test
