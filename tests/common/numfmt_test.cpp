// tests/common/numfmt_test.cpp: TXRTOC and TXDTOC in the "Pretty" form and through explicit edits.
#include "common/numfmt.h"

#include <gtest/gtest.h>

#include <string>

namespace wr {
namespace {

struct Case {
  bool isDouble;
  double value;
  const char* justification;
  const char* form;
  int digits;
  int length;  // declared length of the text
  int q;
  const char* expected;  // the whole text, blanks included up to its last non-blank
  int r;
};

std::string run(const Case& c, int& r) {
  std::string text(static_cast<std::size_t>(c.length), '#');
  r = -99;
  if (c.isDouble) {
    TXDTOC(c.value, c.justification, c.form, c.digits, text, c.q, r);
  } else {
    TXRTOC(static_cast<float>(c.value), c.justification, c.form, c.digits, text, c.q, r);
  }
  return text;
}

TEST(Numfmt, WritesTheTableOfCases) {
  const Case cases[] = {
      // "Pretty", left, 30 characters, default digits.
      {false, 1.5, "Left", "Pretty", 0, 30, 30, "1.5", 3},
      {false, 0.0, "Left", "Pretty", 0, 30, 30, "0.0", 3},
      {false, 100.0, "Left", "Pretty", 0, 30, 30, "100.0", 5},
      {false, 123456.7, "Left", "Pretty", 0, 30, 30, "123457.", 7},
      {false, 0.15, "Left", "Pretty", 0, 30, 30, "0.15", 4},
      {false, 12345678.0, "Left", "Pretty", 0, 30, 30, "1.234568E+07", 12},
      {false, -0.001234, "Left", "Pretty", 0, 30, 30, "-1.234E-03", 10},
      {false, 1000000.0, "Left", "Pretty", 0, 30, 30, "1.0E+06", 7},
      {false, -1.5, "Left", "PRETTY", 0, 30, 30, "-1.5", 4},
      {false, 0.1, "Left", "Pretty", 0, 30, 30, "0.1", 3},
      {false, 999999.6, "Left", "Pretty", 0, 30, 30, "9.999996E+05", 12},
      {false, 3.0e38, "Left", "Pretty", 3, 30, 30, "3.0E+38", 7},
      // Doubles: 11 digits by default, exponents beyond 99 without the letter.
      {true, 1.0e100, "Left", "Pretty", 0, 30, 30, "1.0+100", 7},
      {true, -2.5e-150, "Left", "Pretty", 0, 30, 30, "-2.5-150", 8},
      {true, 1.0 / 3, "Left", "Pretty", 0, 30, 30, "0.33333333333", 13},
      {true, 12345678901.0, "Left", "Pretty", 0, 10, 10, "1.2346E+10", 10},
      {true, 1.0e-5, "Left", "Pretty", 3, 30, 30, "1.0E-05", 7},
      // A text of 10 characters with 5 digits.
      {false, 1234.5, "Left", "Pretty", 5, 10, 10, "1234.5", 6},
      {false, 123456.0, "Left", "Pretty", 5, 10, 10, "1.2346E+05", 10},
      {false, -123456.0, "Left", "Pretty", 5, 10, 10, "-1.235E+05", 10},
      // Digits that do not fit the text: as many as fit.
      {false, 1.5, "Left", "Pretty", 6, 6, 6, "1.5", 3},
      {false, 2.0 / 3, "Left", "Pretty", 6, 6, 6, ".66667", 6},
      // Justification.
      {false, 1.5, "Right", "Pretty", 0, 30, 12, "         1.5", 12},
      {false, 1.5, "Centre", "Pretty", 0, 30, 12, "    1.5", 12},
      {false, 1.5, "C", "Pretty", 0, 30, 4, "1.5", 4},
      {false, 12.5, "Right", "Pretty", 0, 30, 3, "***", 3},
      {false, 1.5, "right", "Pretty", 0, 30, 12, "1.5", 3},
      // Explicit edits.
      {false, 3.14159, "Right", "(F7.3)", 0, 7, 7, "  3.142", 7},
      {false, 12345.0, "Right", "(F7.3)", 0, 7, 7, "*******", 7},
      {false, 3.14159, "Left", "(F7.3)  ", 0, 20, 20, "3.142", 5},
      {false, 3.14159, "Centre", "(F7.3)", 0, 20, 11, "   3.142", 11},
      {false, 1234.5, "Left", "(1PE10.3)", 0, 20, 20, "1.234E+03", 9},
      {false, 1234.5, "Left", "(E10.3)", 0, 20, 20, "0.123E+04", 9},
      {false, -0.5, "Left", "(F8.3)", 0, 20, 20, "-0.500", 6},
      {false, 0.125, "Left", "(F7.2)", 0, 20, 20, "0.12", 4},
      {true, 1.0e100, "Left", "(1PE10.3)", 0, 20, 20, "1.000+100", 9},
      {true, 1.0e100, "Left", "(1PE12.3E3)", 0, 20, 20, "1.000E+100", 10},
      {true, 2.0, "Left", "(F30.3)", 0, 30, 30, "2.000", 5},
      {false, 2.0, "Left", "(G12.4)", 0, 20, 20, "2.000", 5},
      // Forms that cannot be applied: q "*", the rest of the text untouched.
      {false, 2.0, "Left", "(F25.3)", 0, 10, 4, "****######", 4},
      {true, 2.0, "Right", "(F31.3)", 0, 10, 4, "****######", 4},
      {true, 2.0, "Left", "(I5)", 0, 10, 4, "****######", 4},
      {true, 2.0, "Left", "(F7.3", 0, 10, 4, "****######", 4},
      {true, 2.0, "Left", "F7.3", 0, 10, 4, "****######", 4},
      {true, 2.0, "Left", "(X)", 0, 10, 12, "**********", 10},
  };
  for (const auto& c : cases) {
    int r = 0;
    const std::string got = run(c, r);
    std::string want = c.expected;
    if (want.size() < got.size()) want.resize(got.size(), ' ');
    EXPECT_EQ(got, want) << c.value << " " << c.justification << " " << c.form << " digits " << c.digits;
    EXPECT_EQ(r, c.r) << c.value << " " << c.justification << " " << c.form << " digits " << c.digits;
  }
}

// A real that lies right on a limit of the general form goes the way the
// real's own arithmetic puts it, not the double's.
TEST(Numfmt, RealsDecideTheGeneralFormInRealArithmetic) {
  std::string text(30, ' ');
  int r = 0;
  TXRTOC(0.95f, "Left", "Pretty", 1, text, 30, r);
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(r)), "1.");
  TXDTOC(0.95, "Left", "Pretty", 1, text, 30, r);
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(r)), "1.");
  TXRTOC(9999999.0f, "Left", "Pretty", 7, text, 30, r);
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(r)), "9999999.");
}

// A field longer than the text is justified within the text.
TEST(Numfmt, NeverWritesBeyondTheText) {
  std::string buf(16, '#');
  std::span<char> text(buf.data(), 8);
  int r = 0;
  TXDTOC(3.25, "Right", "Pretty", 0, text, 12, r);
  EXPECT_EQ(buf, "    3.25########");
  EXPECT_EQ(r, 8);
  TXDTOC(12345.678, "Left", "(F12.3)", 0, text, 12, r);
  EXPECT_EQ(buf, "12345.67########");
  EXPECT_EQ(r, 8);
}

}  // namespace
}  // namespace wr
