// tests/common/txtlib_test.cpp: name look-up, edits, integers into texts, numbers from texts, matching.
#include "common/txtlib.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct FindCase {
  std::string name;
  std::vector<std::string> list;
  int expected;
};

TEST(Txfind, AbbreviationsHyphensAndAmbiguity) {
  const FindCase cases[] = {
      {"dis", {"DISPLAY", "DISTANCE"}, -2},
      {"DISP", {"DISPLAY", "DISTANCE"}, 1},
      {"disTAN  ", {"DISPLAY ", "DISTANCE"}, 2},
      {"DISPLAY", {"DISPLAY-ALL", "DISPLAY"}, 2},  // exact beats the earlier abbreviation
      {"DISPLAYS", {"DISPLAY"}, 1},                // an entry that begins the name
      {"S-N", {"S-N CURVE", "SCATTER-NAME"}, -2},
      {"S-N", {"SCATTER-NAME"}, 1},
      {"wav-sp", {"WAVE-SPECTRUM", "WAVE-HEIGHT"}, 1},
      {"W-S", {"WAVE SPECTRUM"}, 0},  // a blank before the next hyphen
      {"A-B", {"AXX"}, 0},            // no hyphen left in the entry
      {"X", {"DISPLAY"}, 0},
      {"DISPLAY", {}, 0},
      {"", {"ABC", "", "DEF"}, 2},  // blank name finds the blank entry exactly
      {"B", {"A", "b", "B"}, 2},    // case ignored: the first exact one wins
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wr::TXFIND(c.name, std::span<const std::string>(c.list), static_cast<int>(c.list.size())),
              c.expected);
  }
}

TEST(Txfind, ListForms) {
  EXPECT_EQ(wr::TXFIND("Log", {"Normal", "Log Normal"}, 2), 2);
  EXPECT_EQ(wr::TXFIND("Log", {"Normal", "Log Normal"}, 1), 0);  // only count entries
  const std::array<std::string_view, 3> views{"FIRST ORDER", "SECOND ORDER", "THIRD"};
  EXPECT_EQ(wr::TXFIND("second order", views, 3), 2);
  // A character array of 6-character names.
  EXPECT_EQ(wr::TXFIND("BE", "ALPHA BETA  GAMMA ", 6, 3), 2);
  EXPECT_EQ(wr::TXFIND("GAMMA", "ALPHA BETA  GAMMA ", 6, 9), 3);  // count past the array
}

struct EditCase {
  std::string text, option, expected;
};

TEST(Txedit, Options) {
  const EditCase cases[] = {
      {"abc Xy1", "Upper", "ABC XY1"},
      {"ABC xY1", "lower", "abc xy1"},
      {"  AB C \0 "s, "Left", "AB C     "},
      {" AB   ", "Right", "    AB"},
      {"   AB", "Right", "   AB"},
      {"AB   ", "Center", " AB  "},
      {"AB   ", "CenterL", "  AB "},
      {"AB   ", "CenterX", " AB  "},
      {" AB   ", "center", "  AB  "},  // even spare room: no shift
      {"S-N CURVE", "Initial", "S-n Curve"},
      {"BODY NAME", "initial", "Body Name"},
      {"BODY Name", "Initial", "BODY Name"},  // a lower-case letter: unchanged
      {" A B  C ", "+H", " A-B--C "},
      {" A-B--C-", "-H", " A B  C-"},
      {"A-B-C", "X:-", "ABC  "},
      {"A B-C", "X:- ", "ABC  "},  // the option's blanks are removed too
      {"\tA\tB\t ", "-T", " A B  "},  // a tab is not blank: it can be first
      {" A\tB ", "-T", " A B "},
      {"abc", "Q", "abc"},
      {"   ", "Center", "   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text) + " " + c.option);
    std::string t = c.text;
    wr::TXEDIT(t, c.option);
    EXPECT_EQ(t, c.expected);
  }
}

struct ItocCase {
  int value;
  std::string option;
  int textLength, f;
  std::string expected;
  int count;
};

TEST(Txitoc, Justifications) {
  const ItocCase cases[] = {
      {42, "Right", 8, 6, "    42  ", 6},
      {42, "Left", 8, 6, "42      ", 2},
      {-2147483647, "Left", 12, 0, "-2147483647 ", 11},
      {-2147483647 - 1, "Left", 12, 0, "-2147483648 ", 11},
      {42, "Center", 7, 7, "  42   ", 7},
      {-5, "Zero", 6, 4, "-005  ", 4},
      {17, "Z", 4, 4, "0017", 4},
      {7, "right", 4, 4, "7   ", 1},  // lower case r is not R
      {12345, "Right", 8, 3, "***     ", 3},
      {12345, "Left", 3, 0, "***", 3},
      {12, "Right", 4, 10, "  12", 4},  // field beyond the text: the text's length
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + c.option);
    std::string t(static_cast<std::size_t>(c.textLength), 'x');
    int count = -99;
    wr::TXITOC(c.value, c.option, t, c.f, count);
    EXPECT_EQ(t, c.expected);
    EXPECT_EQ(count, c.count);
  }
}

TEST(Txapnd, AppendsAfterTheLastNonBlank) {
  std::string t = "AB        ";
  wr::TXAPND(t, 1, "CD");
  EXPECT_EQ(t, "AB CD     ");
  wr::TXAPND(t, -3, "EFGHIJK");
  EXPECT_EQ(t, "AB CDEFGHI");
  std::string full = "ABCD";
  wr::TXAPND(full, 0, "X");
  EXPECT_EQ(full, "ABCD");
  std::string nul = "AB\0\0\0\0"s;
  wr::TXAPND(nul, 2, "C");
  EXPECT_EQ(nul, "AB  C "s);
  std::string gapPast = "AB  ";
  wr::TXAPND(gapPast, 2, "C");
  EXPECT_EQ(gapPast, "AB  ");
}

TEST(Txapni, AppendsAnInteger) {
  std::string t = "CASE      ";
  wr::TXAPNI(t, 0, 12);
  EXPECT_EQ(t, "CASE12    ");
  wr::TXAPNI(t, 1, -3);
  EXPECT_EQ(t, "CASE12 -3 ");
  std::string shortText = "CASE  ";
  wr::TXAPNI(shortText, 0, 123);  // no room: the rest is starred, not a wrong number
  EXPECT_EQ(shortText, "CASE**");
}

struct ReadCase {
  std::string text;
  int value;
  int status;
};

TEST(Txctoi, ValuesAndStatuses) {
  const ReadCase cases[] = {
      {"12", 12, 0},
      {"  -12   ", -12, 0},
      {"12.5", 12, -2},
      {"-12.5", -12, -2},
      {"1E10", 2147483647, -1},
      {"-1d10", -2147483647, -1},
      {"ABC", 0, -3},
      {"    ", 0, 0},
      {"", 0, 0},
      {"1 2", 12, 0},
      {"-2147483648", -2147483647, -1},
      {"2147483647", 2147483647, 0},
      {"12ABC", 0, wr::kTxInputConversionError},
      {"1.2.3", 0, wr::kTxInputConversionError},
      {"1E", 0, wr::kTxInputConversionError},
      {"+7", 7, 0},
      {"1E-400", 0, 0},   // an underflow reads 0
      {"-1D-400", 0, 0},
      {"1.5D400", 0, wr::kTxInputConversionError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int status = 99;
    EXPECT_EQ(wr::TXCTOI(c.text, status), c.value);
    EXPECT_EQ(status, c.status);
  }
}

TEST(Txctod, ReadsFortranStyleReals) {
  struct Case {
    std::string text;
    double value;
    int status;
  } const cases[] = {
      {"2.5D-3", 0.0025, 0},
      {" 1.5e+03 ", 1500.0, 0},
      {"- 2 . 5", -2.5, 0},
      {".5", 0.5, 0},
      {"7.", 7.0, 0},
      {"1.5E 3", 1500.0, 0},
      {"1E999", 0.0, wr::kTxInputConversionError},
      {"-" + std::string(60, '9') + ".5D250", 0.0, wr::kTxInputConversionError},  // overflows with decimals
      {"1E-400", 0.0, 0},  // an underflow reads 0
      {"0.00001D-320", 0.0, 0},
      {"4.9D-324", 4.9e-324, 0},
      {"1E-10000", 0.0, wr::kTxInputConversionError},  // exponent beyond +-9999
      {"1.5+3", 0.0, wr::kTxInputConversionError},  // only E or D introduces an exponent
      {"1\0"s, 0.0, wr::kTxInputConversionError},  // a NUL is a character here
      {"-", 0.0, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    int status = 99;
    EXPECT_DOUBLE_EQ(wr::TXCTOD(c.text, status), c.value);
    EXPECT_EQ(status, c.status);
  }
}

TEST(Txctod, FieldLimitedTo99Positions) {
  int status = 0;
  EXPECT_DOUBLE_EQ(wr::TXCTOD(std::string(98, ' ') + "5", status), 5.0);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(wr::TXCTOD(std::string(99, ' ') + "5", status), 0.0);
  EXPECT_GT(status, 0);
}

TEST(Txmtch, WildcardsExactCase) {
  EXPECT_TRUE(wr::TXMTCH("TRC.NAM ", 8, "TRC.*", 5));
  EXPECT_FALSE(wr::TXMTCH("TRC.NAM", 7, "trc.*", 5));
  EXPECT_TRUE(wr::TXMTCH("ABC", 3, "A&C", 3));
  EXPECT_FALSE(wr::TXMTCH("AC", 2, "A&C", 3));
  EXPECT_TRUE(wr::TXMTCH("ABCDEF", 3, "ABC*", 3));  // only the first m of the pattern
  EXPECT_FALSE(wr::TXMTCH("ABCDEF", 4, "ABC", 3));
  EXPECT_TRUE(wr::TXMTCH("ABC", -1, "*", -5));  // both empty
  EXPECT_TRUE(wr::TXMTCH("AB", 50, "AB", 50));
}

TEST(Txfnbl, FirstNonBlank) {
  EXPECT_EQ(wr::TXFNBL("  \0X"s), 4);
  EXPECT_EQ(wr::TXFNBL(" \0 "s), 4);
  EXPECT_EQ(wr::TXFNBL(""), 1);
}

}  // namespace
