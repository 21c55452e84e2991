// tests/print/golden_test.cpp: one table of I, F, E, A, DF and DE columns
// printed on a print file, a semicolon-separated file and the screen,
// compared line by line with golden files written by hand from the layout
// rules (tests/fixtures/print/README.md); the semicolon-separated file read
// back by Python's csv module.
#include <gtest/gtest.h>

#include <regex>

#include "print_fixture.h"

namespace wr::test {
namespace {

const std::string kLongTitle = "Sea states of the winter season in the North Atlantic, for all wave directions of the body";

// The rows of the table: integer, real (F8.2), real (E), text, and the two
// double columns filled as texts.
struct Row {
  int number;
  float height;
  float moment;
  const char* name;
  const char* damage;
  const char* period;
};
const Row kRows[] = {
    {1, 0.5f, 12345.6f, "HEAD", "0.0012", "7.2500E+00"},
    {999, 12345.67f, 0.0f, "PITCH", "0.0100", "8.1000E+00"},
    {9999, -1234.5f, -0.00123f, "ROLL", "", ""},
    {10000, 123456.0f, 1.0e-20f, "a text longer", "1.5", "9.0E+00"},
    {-999, -12345.6f, 3.4e38f, "", "", ""},
    {-1000, 99999.99f, 6.02e23f, "SWAY", "", "1.0000E+01"},
    {7, 0.0f, 1.0f, "YAW", "", ""},
    {8, -0.004f, -1.0f, "HEAVE", "", ""},
    {9, 1.005f, 99999.5f, "SURGE", "", ""},
    {10, 2.5f, 0.5f, "A", "", ""},
    {11, 3.5f, 0.25f, "B", "", ""},
    {12, 4.5f, 0.125f, "C", "", ""},
};

class GoldenTest : public PrintModuleTest {
 protected:
  // The table "GOLDEN": two titles, six columns.
  static int defineGolden() {
    PTBEGP();
    int slot = 0, st = 0;
    bool exists = true;
    PTTDEF("GOLDEN", 3, slot, exists, st);
    EXPECT_EQ(st, 0);
    EXPECT_FALSE(exists);
    PTTITL(slot, "Response statistics of the test body", st);
    EXPECT_EQ(st, 0);
    PTTITL(slot, kLongTitle, st);
    EXPECT_EQ(st, 0);
    PTGBEG(slot, st);
    EXPECT_EQ(st, 0);
    column(slot, 1, "No.", "Sea state number", "I", 4);
    column(slot, 2, "Hs [m]", "Significant wave height.BR.measured from trough to crest", "F", 8, 2);
    column(slot, 3, "Response spectrum moment",
           "Zeroth moment of the response spectrum.sP.Computed by Simpson's rule over the frequencies.", "E");
    column(slot, 4, "Name", "", "A", 8);
    column(slot, 5, "", "Damage, double precision", "DF", 10, 4);
    column(slot, 6, "Period", "Mean zero-crossing period in seconds", "DE", 12, 4);
    PTGEND(slot, st);
    EXPECT_EQ(st, 0);
    PTTEND(slot, st);
    EXPECT_EQ(st, 0);
    return slot;
  }

  // Prints "GOLDEN" on the current destination; stops as a print command
  // does when the user stops the listing.
  static void printGolden() {
    int slot = 0, st = 0;
    PTTPRI("GOLDEN", slot, st);
    ASSERT_EQ(st, 0);
    PTTEXT(slot, "Values of the test run", st);
    ASSERT_EQ(st, 0);
    int code = 2;
    PTLINE(slot, code, st);
    ASSERT_EQ(st, 0);
    for (const Row& r : kRows) {
      if (PTUBRK()) break;
      PTCINT(slot, 1, 1, r.number, st);
      EXPECT_EQ(st, 0);
      PTCREA(slot, 1, 2, r.height, st);
      EXPECT_EQ(st, 0);
      PTCREA(slot, 1, 3, r.moment, st);
      EXPECT_EQ(st, 0);
      PTCTXT(slot, 1, 4, r.name, st);
      EXPECT_EQ(st, 0);
      // A double column takes no real; its value comes as a text.
      PTCREA(slot, 1, 5, 1.0f, st);
      EXPECT_EQ(st, 113);
      int mode = 1;
      PTCSPN(slot, 1, 5, r.damage, mode, st);
      EXPECT_EQ(st, 0);
      PTCSPN(slot, 1, 6, r.period, mode, st);
      EXPECT_EQ(st, 0);
      PTENDR(slot, st);
      EXPECT_EQ(st, 0);
    }
    PTNOMN(slot, st);
    EXPECT_EQ(st, 0);
  }

  // "WIDE": ten text columns, 200 characters in all.
  static void printWide() {
    PTBEGP();
    int slot = 0, st = 0;
    bool exists = true;
    PTTDEF("WIDE", 3, slot, exists, st);
    PTTITL(slot, "Wide table", st);
    PTGBEG(slot, st);
    for (int c = 1; c <= 10; ++c) column(slot, c, "Column " + std::to_string(c), "", "A", c == 10 ? 20 : 19);
    PTGEND(slot, st);
    PTTEND(slot, st);
    ASSERT_EQ(st, 0);
    PTTPRI("WIDE", slot, st);
    ASSERT_EQ(st, 0);
    PTTEXT(slot, "Rows on two lines", st);
    int code = 2;
    PTLINE(slot, code, st);
    for (int r = 1; r <= 2; ++r) {
      for (int c = 1; c <= 10; ++c) PTCTXT(slot, 1, c, "R" + std::to_string(r) + "C" + std::to_string(c), st);
      PTENDR(slot, st);
      ASSERT_EQ(st, 0);
    }
    PTTDEL("WIDE", st);
    EXPECT_EQ(st, 0);
  }

  // The golden file's lines.
  static std::vector<std::string> golden(const std::string& name) {
    return splitLines(readFile(std::string(WR_FIXTURES) + "/print/" + name));
  }

  // The records after the program banner (from the first form feed), the
  // date and time of the page headings masked.
  static std::vector<std::string> afterBanner(const std::vector<std::string>& records, char formFeed) {
    std::vector<std::string> out;
    bool seen = false;
    const std::regex stamp(R"(^ DATE: \d\d-[A-Z]{3}-\d{4} TIME: \d\d:\d\d:\d\d)");
    for (const std::string& r : records) {
      seen = seen || r == std::string(1, formFeed);
      if (!seen) continue;
      out.push_back(std::regex_search(r, stamp) ? " DATE: ##-###-#### TIME: ##:##:##" + r.substr(33) : r);
    }
    return out;
  }

  static void expectLines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
      EXPECT_EQ(i < got.size() ? got[i] : "<none>", i < want.size() ? want[i] : "<none>") << "line " << i + 1;
    }
  }
};

TEST_F(GoldenTest, APrintFileHasItsPagesHeadingsRowsAndNomenclature) {
  startPrinting(1);
  select("FILE", "golden", 20);
  defineGolden();
  printGolden();
  // A line of the data handling system longer than the line.
  std::string dhs;
  for (int i = 0; i < 14; ++i) dhs += "0123456789";
  WRLINE(FText(dhs));
  printWide();
  const std::vector<std::string> file = records("golden.LIS", 4);
  // The program banner comes first.
  ASSERT_FALSE(file.empty());
  EXPECT_NE(file[0], "\f");
  expectLines(afterBanner(file, '\f'), golden("golden.lis"));
  // The title too long for its heading line is cut, with a warning.
  EXPECT_NE(messages().find("title 2 is cut to 77 characters"), std::string::npos) << messages();
}

TEST_F(GoldenTest, ASemicolonSeparatedFileHasASemicolonAfterEveryCellButTheLast) {
  startPrinting(1);
  select("CSVFILE", "golden");
  defineGolden();
  printGolden();
  expectLines(afterBanner(records("golden.csv", kPtCsvUnit), '\f'), golden("golden.csv"));
}

TEST_F(GoldenTest, TheScreenPagesItsRowsUnderTheHeadsAndStopsWhenAsked) {
  startPrinting(1);
  select("SCREEN", "", 8);
  fakes().answers = {1, 2};
  defineGolden();
  printGolden();
  EXPECT_TRUE(PTUBRK());
  EXPECT_EQ(fakes().pageCalls, 2);
  // After the stop nothing more is shown, and nothing fails.
  int st = 0;
  PTTEXT(1, "not shown", st);
  EXPECT_EQ(st, 0);
  expectLines(fakes().screen, golden("golden.screen"));
}

// The rows of the semicolon-separated file as Python's csv module reads
// them: each field without its surrounding blanks, fields joined by "|".
TEST_F(GoldenTest, PythonsCsvReaderReadsTheValuesPrinted) {
  startPrinting(1);
  select("CSVFILE", "values");
  defineGolden();
  printGolden();
  rio::close(kPtCsvUnit);
  const ProgramOutput out = pythonCsvRows("values.csv", 6, 6);
  ASSERT_EQ(out.code, 0) << out.out;
  std::vector<std::string> want{"No.|Hs [m]|Response spectrum moment|Name||Period"};
  const char* heights[] = {"0.50",     "12345.67", "-1234.50", "********", "********", "99999.99",
                           "0.00",     "-0.00",    "1.00",     "2.50",     "3.50",     "4.50"};
  const char* moments[] = {"1.235E+04", "0.000E+00", "-1.230E-03", "1.000E-20", "3.400E+38", "6.020E+23",
                           "1.000E+00", "-1.000E+00", "1.000E+05", "5.000E-01", "2.500E-01", "1.250E-01"};
  const char* numbers[] = {"1", "999", "9999", "****", "-999", "****", "7", "8", "9", "10", "11", "12"};
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& r = kRows[i];
    want.push_back(std::string(numbers[i]) + "|" + heights[i] + "|" + moments[i] + "|" +
                   std::string(r.name).substr(0, 8) + "|" + r.damage + "|" + r.period);
  }
  expectLines(splitLines(out.out), want);
}

}  // namespace
}  // namespace wr::test
