// tests/common/banner_test.cpp: the start banner's layouts, block letters,
// dates and times, date conversions and Julian day numbers.
#include "common/banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr {
namespace {

std::vector<std::pair<int, std::string>> queued;
void capturePrtl(int code, std::string_view text) { queued.emplace_back(code, std::string(text)); }

// tm_year counts from 1900 and tm_mon from 0, so 11 is December. mktime takes the fields as local
// time and -1 lets it work out daylight saving itself, so the local reading is 26-DEC-2026
// 13:05:09 in whatever time zone the test runs.
std::time_t fixedTime() {
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 26;
  tm.tm_hour = 13;
  tm.tm_min = 5;
  tm.tm_sec = 9;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

class BannerTest : public ::testing::Test {
 protected:
  // The services in force are saved before they are replaced, so that TearDown can put them back.
  // The identity line and the clock are set after the resets, which gives each test the same
  // starting state.
  void SetUp() override {
    saved_ = aiServices();
    AiServices s;
    s.prtl = capturePrtl;
    installAiServices(s);
    queued.clear();
    rio::resetUnits();
    resetStrparForTest();
    resetTextHelpersForTest();
    resetBannerForTest();
    installIdentities({"INSTALLATION TESTLAB"});
    setClockForTest(fixedTime());
  }
  // dir_ is a member and outlives this call, so the units are reset while the temporary directory
  // still exists.
  void TearDown() override {
    rio::resetUnits();
    resetStrparForTest();
    resetBannerForTest();
    installAiServices(saved_);
  }

  // The banner's lines as written on a unit other than the standard output.
  std::vector<std::string> banner(std::string_view style, std::string_view title = "Short title",
                                  std::string_view notes = "", std::string_view program = "WAVEREST") {
    rio::OpenSpec spec;
    spec.file = dir_.file("banner.txt");
    // REPLACE lets one test call banner() several times on the same file name: the returned lines
    // belong to the latest banner only.
    spec.status = "REPLACE";
    EXPECT_EQ(rio::open(20, spec), 0);
    PRGBAN(20, program, title, "6.9-02", "U1", notes, "19-FEB-2020", style);
    // The unit is closed before the file is read back, so that everything written has reached it.
    rio::close(20);
    std::vector<std::string> lines;
    const std::string text = test::readFile(dir_.file("banner.txt"));
    // Splits at the newlines and drops them: "1\n \n" gives the two lines "1" and " ". An empty
    // file gives no lines at all, which is what the NONE style is checked by.
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t nl = text.find('\n', at);
      lines.push_back(text.substr(at, nl - at));
      at = nl + 1;
    }
    return lines;
  }

  test::TempDir dir_;
  AiServices saved_;
};

// Takes up to n characters from a line, both line and column counted from 1. A line outside the
// banner gives "<no line>", so a failed comparison shows the cause; a column past the end gives an
// empty text, and a short rest is returned as it is: column 3 of "abcd" with n = 5 gives "cd".
std::string at(const std::vector<std::string>& lines, int line, int col, std::size_t n) {
  if (line < 1 || line > static_cast<int>(lines.size())) return "<no line>";
  const std::string& l = lines[static_cast<std::size_t>(line - 1)];
  if (static_cast<std::size_t>(col - 1) >= l.size()) return "";
  return l.substr(static_cast<std::size_t>(col - 1), n);
}

// stars(27, 52) is 26 blanks followed by 26 stars, with nothing after column 52. Comparing it with
// a whole line therefore also proves that the line has no trailing blanks.
std::string stars(int from, int to) { return std::string(static_cast<std::size_t>(from - 1), ' ') + std::string(static_cast<std::size_t>(to - from + 1), '*'); }

// Expected geometry of one style. The fields from top to notice are line numbers counted from 1,
// and total is the number of lines, two more than notice because two blank lines end the banner.
struct NarrowCase {
  const char* style;
  bool pageMark;
  int top, nameLine, titleLine, bottom, support, identity, notice, total;
};

TEST_F(BannerTest, NarrowLayouts) {
  const NarrowCase cases[] = {
      {"SHORT", false, 16, 18, 20, 22, 24, 26, 32, 34},
      {"NARROW", true, 20, 22, 24, 26, 30, 34, 41, 43},
      {"SHORT/SMALL", false, 3, 7, 9, 11, 13, 15, 21, 23},
      {"NARROW/SMALL", true, 3, 9, 12, 15, 19, 23, 30, 32},
  };
  for (const NarrowCase& c : cases) {
    SCOPED_TRACE(c.style);
    const auto lines = banner(c.style);
    ASSERT_EQ(static_cast<int>(lines.size()), c.total);
    EXPECT_EQ(lines[0], c.pageMark ? "1" : " ");
    for (const auto& l : lines) EXPECT_LE(l.size(), 79u);
    // The 8-letter name from column 32, framed from column 27 to 52.
    EXPECT_EQ(at(lines, c.nameLine, 32, 16), "W A V E R E S T ");
    EXPECT_EQ(lines[c.top - 1], stars(27, 52));
    EXPECT_EQ(lines[c.bottom - 1], stars(27, 52));
    for (int l = c.top + 1; l < c.bottom; ++l) {
      EXPECT_EQ(at(lines, l, 27, 1), "*") << l;
      EXPECT_EQ(at(lines, l, 52, 1), "*") << l;
    }
    EXPECT_EQ(at(lines, c.titleLine, 35, 11), "Short title");
    // The position found counts from 0, so 21 means that the support line starts in column 22.
    EXPECT_EQ(lines[c.support - 1].find_first_not_of(' '), 21u);
    // The identity block has two halves side by side, starting in columns 3 and 43, on the five
    // lines R to R + 4.
    const int R = c.identity;
    EXPECT_EQ(at(lines, R, 3, 21), "Program id   : 6.9-02");
    EXPECT_EQ(at(lines, R, 43, 19), "Computer         : ");
    EXPECT_EQ(at(lines, R + 1, 3, 26), "Release date : 19-FEB-2020");
    EXPECT_EQ(at(lines, R + 1, 43, 21), "Impl. update     : U1");
    EXPECT_EQ(at(lines, R + 2, 3, 35), "Access time  : 26-DEC-2026 13:05:09");
    EXPECT_EQ(at(lines, R + 2, 43, 19), "Operating system : ");
    EXPECT_EQ(at(lines, R + 3, 43, 19), "CPU id           : ");
    // The CPU id depends on the machine, so only its form is checked. The length check below is
    // needed too: a search for a non-digit in an empty text also finds nothing.
    EXPECT_EQ(at(lines, R + 3, 62, 10).find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(at(lines, R + 3, 62, 10).size(), 10u);
    EXPECT_EQ(at(lines, R + 4, 43, 27), "Installation     : TESTLAB ");
    EXPECT_EQ(at(lines, R + 4, 1, 42), std::string(42, ' '));  // no account
    EXPECT_EQ(lines[c.notice - 1].find_first_not_of(' '), 2u);
    EXPECT_EQ(lines[c.total - 1], " ");
    EXPECT_EQ(lines[c.total - 2], " ");
  }
}

TEST_F(BannerTest, ShortLayoutLogoAndSmallFamilyName) {
  auto lines = banner("SHORT");
  EXPECT_EQ(lines[2], " ");
  EXPECT_EQ(lines[13], " ");
  // Starts beyond the 79-column width, so the first star found replaces it; the loop then keeps
  // the leftmost star of all logo lines.
  std::size_t first = 100;
  for (int l = 4; l <= 13; ++l) {
    EXPECT_NE(lines[l - 1].find('*'), std::string::npos) << l;
    first = std::min(first, lines[l - 1].find('*'));
  }
  EXPECT_EQ(first, 6u);  // the logo starts in column 7
  lines = banner("SHORT/SMALL");
  EXPECT_EQ(at(lines, 5, 33, 13), "O  M  B  R  A");
  lines = banner("NARROW/SMALL");
  EXPECT_EQ(at(lines, 6, 33, 13), "O  M  B  R  A");
}

TEST_F(BannerTest, LongLayout) {
  for (const char* style : {"LONG", "WIDE"}) {
    SCOPED_TRACE(style);
    const auto lines = banner(style);
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[5], " ");  // two blank logo rows
    EXPECT_NE(lines[6].find('*'), std::string::npos);
    // WAVEREST in block letters is 70 columns wide, from column 30; the
    // double frame runs from 23 to 107 on lines 20, 21, 36 and 37.
    std::vector<std::string> rows(7, std::string(131, ' '));
    int width = 0;
    BANFNT("WAVEREST", "*", rows, width);
    ASSERT_EQ(width, 70);
    for (int r = 0; r < 7; ++r) EXPECT_EQ(at(lines, 24 + r, 30, 70), rows[static_cast<std::size_t>(r)].substr(0, 70)) << r;
    for (const int l : {20, 21, 36, 37}) EXPECT_EQ(lines[l - 1], stars(23, 107)) << l;
    for (int l = 22; l <= 35; ++l) {
      EXPECT_EQ(at(lines, l, 23, 2), "**") << l;
      EXPECT_EQ(at(lines, l, 106, 2), "**") << l;
    }
    // Eleven letters from column 60 end in column 70, centred about column 65, the middle of the
    // frame from 23 to 107.
    EXPECT_EQ(at(lines, 33, 60, 11), "Short title");
    EXPECT_EQ(lines[39].find_first_not_of(' '), 46u);  // support line from column 47
    EXPECT_EQ(at(lines, 44, 16, 21), "Program id   : 6.9-02");
    EXPECT_EQ(at(lines, 44, 80, 19), "Computer         : ");
    EXPECT_EQ(lines[50].find_first_not_of(' '), 15u);  // notice
  }
}

// A word that is not recognised gets the SHORT layout, or the LONG one when BATCH is ON. The
// lower-case word reaches its 34 lines by this fallback.
TEST_F(BannerTest, NoneWritesNothingAndOtherWordsDependOnBatchMode) {
  EXPECT_TRUE(banner("NONE").empty());
  EXPECT_EQ(banner("FANCY").size(), 34u);  // as SHORT
  EXPECT_EQ(banner("short").size(), 34u);  // words are compared exactly
  resetStrparForTest();
  installIdentities({"INSTALLATION TESTLAB"});
  std::string on = "ON";
  PARSTO("PUT", "BATCH", FText(on));
  const auto lines = banner("FANCY");
  EXPECT_EQ(lines.size(), 53u);  // as LONG
  EXPECT_EQ(lines[0], "1");
}

TEST_F(BannerTest, SecondAndThirdTitleParts) {
  // The title is read in parts of 80 characters. The padding puts "Second line" at character 81;
  // without it the words would run on in the first part.
  std::string title = padded("Short title", 80) + padded("Second line", 80);
  auto lines = banner("SHORT", title);
  EXPECT_EQ(at(lines, 24, 35, 11), "Second line");  // centred about column 40
  EXPECT_EQ(lines[25].find_first_not_of(' '), 21u);  // support two lines on
  lines = banner("NARROW", title);
  EXPECT_EQ(at(lines, 30, 35, 11), "Second line");
  EXPECT_EQ(lines[32].find_first_not_of(' '), 21u);  // three lines on

  // These characters start at position 161 and form the third part. Two leading blanks and 77 of
  // the 95 characters fill the 79 columns.
  title += std::string(95, 'x');
  lines = banner("SHORT", title);
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[33], "  " + std::string(77, 'x'));  // in place of the notice, cut at 79
}

TEST_F(BannerTest, SpecialNotesInPiecesOf50) {
  const std::string notes = std::string(50, 'a') + std::string(50, 'b') + std::string(20, 'c');
  auto lines = banner("SHORT", "Short title", notes);
  ASSERT_EQ(lines.size(), 39u);
  EXPECT_EQ(lines[31], "  Special notes for this program version :");
  EXPECT_EQ(lines[32], "     " + std::string(50, 'a'));
  EXPECT_EQ(lines[33], "     " + std::string(50, 'b'));
  EXPECT_EQ(lines[34], "     " + std::string(20, 'c'));
  EXPECT_EQ(lines[35], " ");
  EXPECT_EQ(lines[36].find_first_not_of(' '), 2u);  // notice
  lines = banner("NARROW", "Short title", notes);
  EXPECT_EQ(lines[34 + 7 - 1], "  Special notes for this program version :");
  EXPECT_EQ(lines[34 + 7 + 3 + 3 - 1].find_first_not_of(' '), 2u);
}

TEST_F(BannerTest, LetterCaseUpperAndLocalAddresses) {
  // The last entry begins with a blank and continues the LOCAL-ADDRESSES entry before it; it is
  // printed as an address line of its own.
  installIdentities({"INSTALLATION TestLab", "LETTER-CASE UPPER", "LOCAL-ADDRESSES Harbour-Lab,Dock-1", " Phone:123"});
  const auto lines = banner("SHORT", "Short title");
  for (const auto& l : lines) {
    // UPCASE changes its text in place, so it works on a copy and the original line stays
    // available for the comparison.
    std::string u = l;
    UPCASE(FText(u));
    EXPECT_EQ(l, u);
  }
  EXPECT_EQ(at(lines, 20, 35, 11), "SHORT TITLE");
  EXPECT_EQ(at(lines, 26, 3, 15), "PROGRAM ID   : ");
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[32], "     HARBOUR-LAB,DOCK-1");
  EXPECT_EQ(lines[33], "     PHONE:123");
}

// A title of 80 characters is wider than the 79 columns: it starts in column 1 and loses its last
// character, while the line count stays at 34.
TEST_F(BannerTest, WideTitleStartsInTheFirstColumn) {
  const std::string title(80, 't');
  const auto lines = banner("SHORT", title);
  EXPECT_EQ(lines[19], std::string(79, 't'));
  EXPECT_EQ(lines.size(), 34u);
}

TEST_F(BannerTest, StandardOutputUnitQueuesOneInformationMessage) {
  const auto lines = banner("SHORT");
  // The banner written to the file only supplies the expected lines. Clearing the list here leaves
  // just the messages of the call on unit 6: each line with code 0, then a single blank with code
  // 1.
  queued.clear();
  PRGBAN(6, "WAVEREST", "Short title", "6.9-02", "U1", "", "19-FEB-2020", "SHORT");
  ASSERT_EQ(queued.size(), lines.size() + 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(queued[i], std::make_pair(0, lines[i])) << i;
  }
  EXPECT_EQ(queued.back(), std::make_pair(1, std::string(" ")));
}

TEST_F(BannerTest, BlockLetters) {
  // The question marks stand for old contents: the checks on the rows show that the drawing also
  // blanks the columns behind the last glyph.
  std::vector<std::string> rows(7, std::string(20, '?'));
  int width = -1;
  BANFNT("A1", "#", rows, width);
  EXPECT_EQ(width, 14);  // 7 + 2 + 5
  EXPECT_EQ(rows[0].substr(14), std::string(6, ' '));
  // A character without a glyph adds neither columns nor a gap, so the width stays that of the A
  // alone.
  BANFNT("A?", "#", rows, width);
  EXPECT_EQ(width, 7);
  std::vector<std::string> lower(7, std::string(20, ' '));
  BANFNT("a", "#", lower, width);
  BANFNT("A", "#", rows, width);
  EXPECT_EQ(lower, rows);
  for (const auto& r : rows) EXPECT_EQ(r.find_first_not_of("# "), std::string::npos);
  BANFNT("K.", "@", rows, width);
  EXPECT_EQ(width, 13);  // 6 + 2 + 5
  for (const auto& r : rows) EXPECT_EQ(r.find_first_not_of("@ "), std::string::npos);
  std::vector<std::string> wide(7, std::string(40, ' '));
  BANFNT("A A", "*", wide, width);
  // 7 + 2 + 7 + 2 + 7 columns.
  EXPECT_EQ(width, 25);  // the blank is a glyph of seven empty columns
  // A glyph that would end past the row stops the drawing; the width
  // counts that glyph's gap.
  std::vector<std::string> narrow(7, std::string(10, ' '));
  BANFNT("AB", "*", narrow, width);
  // The A takes 7 columns and the gap 2; the B no longer fits into the remaining one.
  EXPECT_EQ(width, 9);
  // A text of blanks only has width 0, although a blank between letters counts as a glyph. The
  // rows are still cleared, which removes the A of the call before.
  BANFNT("   ", "*", narrow, width);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(narrow, std::vector<std::string>(7, std::string(10, ' ')));
  EXPECT_EQ(BANUPC('q'), 'Q');
  EXPECT_EQ(BANUPC('1'), '1');
}

// DATTXT needs 11 characters: a longer text is filled up with blanks and a shorter one is blanked
// as a whole, so no cut date can appear. TIMTXT writes just its 8 characters and leaves the rest
// of the text alone.
TEST_F(BannerTest, TodayAndNow) {
  std::string d(11, '?');
  DATTXT(FText(d));
  EXPECT_EQ(d, "26-DEC-2026");
  std::string wide(14, '?');
  DATTXT(FText(wide));
  EXPECT_EQ(wide, "26-DEC-2026   ");
  std::string narrow(10, '?');
  DATTXT(FText(narrow));
  EXPECT_EQ(narrow, std::string(10, ' '));
  std::string ymd(8, '?');
  DATYMD(FText(ymd));
  EXPECT_EQ(ymd, "20261226");
  DATTIM(FText(ymd));
  EXPECT_EQ(ymd, "20261226");
  std::string t(12, '?');
  TIMTXT(FText(t));
  EXPECT_EQ(t, "13:05:09????");
}

TEST_F(BannerTest, Datcnv) {
  struct Case {
    const char* date;
    std::size_t outLength;
    const char* expected;  // nullptr: out left unchanged
  };
  // The length of the output decides whether a conversion is done. An unknown month name becomes
  // month 00, but month 00 or 13 in a numeric date is refused. Text behind the date is ignored.
  const Case cases[] = {
      {"20261226", 11, "26-DEC-2026"}, {"20261226", 10, nullptr},     {"261226", 9, "26-DEC-26"},
      {"26-DEC-2026", 8, "20261226"},  {"26-DEC-2026", 7, nullptr},   {" 9-DEC-2026", 8, "20261209"},
      {"26-DEC-26", 6, "261226"},      {"26-XYZ-2026", 8, "20260026"}, {"20261226 rest", 11, "26-DEC-2026"},
      {"2026122", 11, nullptr},        {"20261326", 11, nullptr},     {"20260026", 11, nullptr},
      {"26-JAN-2026  ", 10, "20260126  "},
  };
  for (const Case& c : cases) {
    std::string out(c.outLength, '?');
    DATCNV(c.date, FText(out));
    EXPECT_EQ(out, c.expected ? std::string(c.expected) : std::string(c.outLength, '?')) << c.date;
  }
}

// DIF gives date1 minus date2 in days: 01-MAR-2024 minus 28-FEB-2024 is 2 because of the leap day.
// FORMAT answers 1 for the numeric form and 2 for the form with a month name. LONG and SHORT write
// the converted date to date2 and blank it when it is too short, but leave it unchanged when date1
// is not valid.
TEST_F(BannerTest, Datfmt) {
  struct Case {
    const char* option;
    const char* date1;
    const char* date2;  // input text (its length counts)
    int result;
    const char* out;  // expected date2 afterwards (nullptr: unchanged)
  };
  const Case cases[] = {
      {"DIF", "01-MAR-2024", "28-FEB-2024", 2, nullptr},
      {"dif", "20240301", "01-MAR-2023", 366, nullptr},
      {"JULIAN", "20000101", "", 2451545, nullptr},
      {"LONG", "20000132", "???????????", -1, nullptr},
      {"LONG", "20240229", "???????????", 0, "29-FEB-2024"},
      {"long", " 9-dec-2026", "?????????????", 0, "09-DEC-2026  "},
      {"LONG", "20240229", "??????????", -1, "          "},  // blanked, too short
      {"SHORT", "29-FEB-2024", "????????", 0, "20240229"},
      {"SHORT", "29-FEB-2024", "???????", -1, "       "},
      {"FORMAT", "20240229", "", 1, nullptr},
      {"FORMAT", "29-FEB-2024", "", 2, nullptr},
      {"FORMAT", "2024229", "", -1, nullptr},
      {"FORMAT", "29-FOO-2024", "", -1, nullptr},
      {"FORMAT", "20241301", "", -1, nullptr},
      {"FORMAT", "2024AB01", "", -1, nullptr},
      {"JULIAN", "20240229 later", "", 2460370, nullptr},
      {"WEEKDAY", "20240229", "", -1, nullptr},
      {"DIF", "20240229", "garbage", -1, nullptr},
  };
  for (const Case& c : cases) {
    std::string d2 = c.date2;
    // A start value that no case expects, so a call that leaves result unset fails.
    int result = 12345;
    DATFMT(c.option, c.date1, FText(d2), result);
    EXPECT_EQ(result, c.result) << c.option << " " << c.date1;
    EXPECT_EQ(d2, c.out ? std::string(c.out) : std::string(c.date2)) << c.option << " " << c.date1;
  }
}

TEST_F(BannerTest, JulianDayNumbersMatchTheProlepticGregorianCalendar) {
  // Expected values: python3 -c "from datetime import date;
  //   print(date(y, m, d).toordinal() + 1721425)" for each date.
  struct Case {
    const char* date;
    int jdn;
  };
  // The year 1 entry confirms the offset: Python numbers that day 1, and 1 + 1721425 = 1721426.
  const Case cases[] = {
      {"20000101", 2451545}, {"19010101", 2415386}, {"19700101", 2440588}, {"20240229", 2460370},
      {"20240301", 2460371}, {"20261226", 2461401}, {"20991231", 2488069}, {"19000301", 2415080},
      {"18000101", 2378497}, {"21000301", 2488129}, {"00010101", 1721426}, {"99991231", 5373484},
  };
  for (const Case& c : cases) {
    std::string unused;
    int result = 0;
    DATFMT("JULIAN", c.date, FText(unused), result);
    EXPECT_EQ(result, c.jdn) << c.date;
  }
  // Across the century years that are not leap years.
  std::string d2 = "28-FEB-2100";
  int days = 0;
  DATFMT("DIF", "01-MAR-2100", FText(d2), days);
  EXPECT_EQ(days, 1);
}

}  // namespace
}  // namespace wr
