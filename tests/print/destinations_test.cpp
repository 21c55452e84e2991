// tests/print/destinations_test.cpp: the print destinations, the program
// banner, and the opening and closing of the destinations' files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "print_fixture.h"

namespace wr::test {
namespace {

class DestinationsTest : public PrintModuleTest {
 protected:
  void SetUp() override {
    PrintModuleTest::SetUp();
    startPrinting();
  }
  static PrintDestinationInfo info(int slot) { return printDestinationInfo(slot).value_or(PrintDestinationInfo{}); }
  // A one-column table "T" printed with one line of text on the current
  // destination.
  static void printLine(const std::string& text) {
    PTBEGP();
    int slot = newTable("T"), st = 0;
    PTGBEG(slot, st);
    column(slot, 1, "Value", "", "A", 8);
    PTGEND(slot, st);
    PTTEND(slot, st);
    PTTPRI("T", slot, st);
    ASSERT_EQ(st, 0);
    PTTEXT(slot, text, st);
    ASSERT_EQ(st, 0);
  }
  static bool contains(const std::string& file, const std::string& text) {
    return readFile(file).find(text) != std::string::npos;
  }
};

TEST_F(DestinationsTest, TheSessionsDestinationsHaveTheirDefaults) {
  const struct {
    const char* name;
    int unit, type, chars, lines;
  } want[] = {{"FILE", 4, kPtFileType, 131, 60}, {"SCREEN", 6, kPtScreenType, 79, 24},
              {"CSVFILE", kPtCsvUnit, kPtCsvType, 131, 60}};
  for (int i = 0; i < 3; ++i) {
    const PrintDestinationInfo d = info(i + 1);
    EXPECT_EQ(d.name, padded(want[i].name, 10));
    EXPECT_EQ(d.unit, want[i].unit);
    EXPECT_EQ(d.type, want[i].type);
    EXPECT_EQ(d.chars, want[i].chars);
    EXPECT_EQ(d.lines, want[i].lines);
    EXPECT_EQ(d.directory + d.file + d.extension, "[]DURURU.LIS");
    EXPECT_FALSE(d.open);
  }
  EXPECT_EQ(currentPrintDestination(), 0);
}

TEST_F(DestinationsTest, DefinitionsAndSelectionsAreRefusedWithTheirStatuses) {
  int slot = -1, st = -1;
  PTDDEF("FILE", 9, kPtCsvType, slot, st);
  EXPECT_EQ(st, 95);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(info(1).unit, 4);  // unchanged
  const struct {
    const char* name;
    int type, status;
  } cases[] = {{"", 0, 92}, {"   ", 0, 92}, {"ELEVENCHARS", 0, 93}, {"PLOTTER", 3, 62}, {"PLOTTER", -1, 62}};
  for (const auto& c : cases) {
    PTDDEF(c.name, 4, c.type, slot, st);
    EXPECT_EQ(st, c.status) << c.name;
  }
  PTDDEF(" SPACED", 12, kPtFileType, slot, st);  // leading blanks are part of the name
  EXPECT_EQ(st, 0);
  EXPECT_EQ(slot, 4);
  PTDDEF("FIFTH", 13, kPtFileType, slot, st);
  EXPECT_EQ(st, 0);
  PTDDEF("SIXTH", 14, kPtFileType, slot, st);
  EXPECT_EQ(st, 1);
  PTDSEL("SPACED", slot, st);
  EXPECT_EQ(st, 89);
  PTDSEL(" SPACED", slot, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(currentPrintDestination(), 4);
  PTDSEL("ELEVENCHARS", slot, st);
  EXPECT_EQ(st, 93);
  EXPECT_EQ(currentPrintDestination(), 4);
}

TEST_F(DestinationsTest, SizesAreCappedKeptOrRefusedWhenTheyCannotPrint) {
  int st = -1;
  PTDSIZ(1, 0, 2000, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(info(1).chars, 1310);
  EXPECT_EQ(info(1).lines, 60);
  PTDSIZ(2, 30, -1, st);
  EXPECT_EQ(info(2).lines, 30);
  EXPECT_EQ(info(2).chars, 79);
  PTDSIZ(4, 30, 80, st);
  EXPECT_EQ(st, 2);
  PTDSIZ(0, 30, 80, st);
  EXPECT_EQ(st, 2);
  // Fewer characters than the headings need; fewer lines than the banner,
  // its blank line, a head, its rule and a row (2 + 1 + 2 + 1 on a file, 3
  // on the screen).
  const struct {
    int slot, lines, chars;
    bool refused;
  } cases[] = {{1, 0, 54, true}, {1, 0, 55, false}, {1, 6, 0, true}, {1, 7, 0, false},
               {2, 3, 0, true},  {2, 4, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.lines) + " " + std::to_string(c.chars));
    const PrintDestinationInfo before = info(c.slot);
    gShown.clear();
    PTDSIZ(c.slot, c.lines, c.chars, st);
    EXPECT_EQ(st, c.refused ? 94 : 0);
    EXPECT_EQ(info(c.slot).lines == before.lines && info(c.slot).chars == before.chars, c.refused);
    EXPECT_EQ(messages().find("cannot have") != std::string::npos, c.refused) << messages();
  }
}

TEST_F(DestinationsTest, AFileIsKeptWholeFromItsFirstNonBlankCharacter) {
  int st = -1;
  PTDFIL("CSVFILE", "  runs/", "  sea states ", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(info(3).directory, "runs/");
  EXPECT_EQ(info(3).file, "sea states");
  EXPECT_EQ(info(3).extension, ".csv");
  const std::string longDir(150, 'd');
  const std::string longName(100, 'n');
  PTDFIL("FILE", longDir, longName, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(info(1).directory, longDir);
  EXPECT_EQ(info(1).file, longName);
  EXPECT_EQ(info(1).extension, ".LIS");
  // Beyond the 255 characters of a file name: refused, nothing changed.
  PTDFIL("CSVFILE", longDir, longName + "xx", st);
  EXPECT_EQ(st, 124);
  EXPECT_EQ(info(3).file, "sea states");
  EXPECT_NE(messages().find("has 256 characters"), std::string::npos) << messages();
  const std::pair<const char*, int> refusals[] = {{"SCREEN", 118}, {"PLOTTER", 89}};
  for (const auto& [name, status] : refusals) {
    PTDFIL(name, "", "x", st);
    EXPECT_EQ(st, status) << name;
  }
  PTDFIL("FILE", "dir", "   ", st);
  EXPECT_EQ(st, 117);
}

TEST_F(DestinationsTest, AFileOpensAtTheFirstPrintAndANewFileClosesTheOldOne) {
  std::filesystem::create_directory("runs");
  select("FILE", "runs/first");
  printLine("into the first file");
  EXPECT_TRUE(info(1).open);
  EXPECT_TRUE(rio::isOpen(4));
  int st = -1;
  PTDFIL("FILE", "runs/", "second", st);
  EXPECT_EQ(st, 0);
  EXPECT_FALSE(info(1).open);
  EXPECT_FALSE(rio::isOpen(4));
  printLine("into the second file");
  PTDCLS(0, 1, st);
  EXPECT_EQ(st, 0);
  EXPECT_FALSE(info(1).open);
  EXPECT_TRUE(contains("runs/first.LIS", "into the first file"));
  EXPECT_FALSE(contains("runs/first.LIS", "into the second file"));
  EXPECT_TRUE(contains("runs/second.LIS", "into the second file"));
}

TEST_F(DestinationsTest, TheDefaultDirectoryIsTheWorkingDirectory) {
  select("FILE");
  printLine("x");
  EXPECT_TRUE(std::filesystem::exists("DURURU.LIS"));
}

TEST_F(DestinationsTest, ClosingEveryFileClosesBothFileDestinationsButNotTheScreen) {
  select("FILE", "a");
  printLine("print file");
  select("CSVFILE", "b");
  printLine("semicolon file");
  EXPECT_TRUE(rio::isOpen(4));
  EXPECT_TRUE(rio::isOpen(kPtCsvUnit));
  int st = -1;
  PTDCLS(1, 0, st);
  EXPECT_EQ(st, 0);
  EXPECT_FALSE(rio::isOpen(4));
  EXPECT_FALSE(rio::isOpen(kPtCsvUnit));
  EXPECT_FALSE(info(1).open);
  EXPECT_FALSE(info(3).open);
  EXPECT_TRUE(contains("a.LIS", "print file"));
  EXPECT_TRUE(contains("b.csv", "semicolon file"));
  PTDCLS(0, 9, st);
  EXPECT_EQ(st, 2);
}

// Two file destinations a caller gave one unit: the first print of one
// closes the other's file, so no line meant for one lands in the other.
TEST_F(DestinationsTest, TwoFileDestinationsOnOneUnitNeverMixTheirLines) {
  int slot = 0, st = 0;
  PTDDEF("OTHER", 4, kPtCsvType, slot, st);
  select("FILE", "mine");
  printLine("first for the print file");
  select("OTHER", "theirs");
  printLine("for the other file");
  EXPECT_FALSE(info(1).open);
  select("FILE");  // no new file given: its next print opens it again
  printLine("second for the print file");
  PTDCLS(1, 0, st);
  EXPECT_FALSE(contains("theirs.csv", "print file"));
  EXPECT_TRUE(contains("theirs.csv", "for the other file"));
  // The print file was opened again as a new file; the first is its backup.
  EXPECT_TRUE(contains("mine.LIS", "second for the print file"));
  EXPECT_TRUE(contains("mine.LIS.bak", "first for the print file"));
}

TEST_F(DestinationsTest, TheBannerLineHoldsTheIdentificationInItsFields) {
  int st = -1;
  const std::vector<std::string> lines{"Further line one", "Further line two"};
  PTPRID("SYSTEMNAMELONG", "PROGRAMMED1", "Title", "12.34-567", "", "", "01-JAN-2024", 2, lines, st);
  EXPECT_EQ(st, 0);
  PTPRID("OTHER", "OTHER", "Title", "1", "", "", "", 5, lines, st);
  EXPECT_EQ(st, 3);  // more than 4 further lines: nothing changed
  select("FILE", "banner");
  printLine("row");
  // Columns 10-17 system, 19-27 program, 29-35 version, 37-47 date; the
  // page heading places the banner from column 36 (record column 37).
  const std::vector<std::string> r = records("banner.LIS", 4);
  const auto first = std::find_if(r.begin(), r.end(), [](const std::string& l) { return l.starts_with(" DATE: "); });
  ASSERT_NE(first, r.end());
  EXPECT_EQ(first->substr(36, 48), "PROGRAM: SYSTEMNA PROGRAMME 12.34-5 01-JAN-2024 ");
  ASSERT_LT(first + 3, r.end());
  EXPECT_EQ(first[1], "  ");
  EXPECT_EQ(first[2], std::string(36, ' ') + "Further line one");
  EXPECT_EQ(first[3], std::string(36, ' ') + "Further line two");
}

}  // namespace
}  // namespace wr::test
