// tests/graphics/kernel/numtext_test.cpp: numbers written as texts, against
// printf away from rounding ties and against the forms of their own (.25,
// the shortened negative exponent form, asterisks).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "graphics/kernel/primitives.h"

namespace wr {
namespace {

struct Result {
  std::string text;
  int lead;
};

Result itxt(int value, int base, int width) {
  std::string t(static_cast<std::size_t>(width), '#');
  const int lead = G1ITXT(value, base, FText(t.data(), t.size()));
  return {t, lead};
}

Result rtxt(float value, char format, int decimals, int width) {
  std::string t(static_cast<std::size_t>(width), '#');
  const int lead = G1RTXT(value, format, decimals, FText(t.data(), t.size()));
  return {t, lead};
}

TEST(NumberText, Integers) {
  struct Case {
    int value, base, width;
    const char* text;
    int lead;
  };
  const Case cases[] = {
      {-42, 10, 6, "   -42", 3},     {255, 16, 4, "  FF", 2},      {0, 10, 3, "  0", 2},
      {1234, 10, 3, "***", -1},      {-99, 10, 3, "-99", 0},       {-100, 10, 3, "***", -1},
      {5, 2, 4, " 101", 1},          {INT_MIN, 10, 11, "-2147483648", 0},
      {INT_MAX, 16, 8, "7FFFFFFF", 0},
  };
  for (const Case& c : cases) {
    const Result r = itxt(c.value, c.base, c.width);
    EXPECT_EQ(r.text, c.text) << c.value;
    EXPECT_EQ(r.lead, c.lead) << c.value;
  }
  const Result r = itxt(7, 1, 4);
  EXPECT_EQ(r.lead, -2);
  EXPECT_EQ(r.text, "####");
}

TEST(NumberText, RealsInTheFormsOfTheirOwn) {
  struct Case {
    float value;
    char format;
    int decimals, width;
    const char* text;
    int lead;
  };
  const Case cases[] = {
      {3.14159f, 'F', 2, 8, "    3.14", 4},
      {0.25f, 'F', 2, 3, ".25", 0},
      {-0.25f, 'F', 2, 4, "-.25", 0},
      {0.25f, 'F', 2, 2, "**", -1},
      {0.0025f, 'F', 2, 6, "  0.00", 2},
      {0.0f, 'F', 1, 4, " 0.0", 1},
      {12345.6f, 'E', 3, 10, " 1.235E+04", 1},
      {0.0f, 'E', 2, 8, "0.00E+00", 0},
      {0.000123f, 'e', 1, 8, " 1.2e-04", 1},
      {-12345.6f, 'E', 3, 9, "-.123E+05", 0},  // no room for "-1.": one digit less
      {-0.5f, 'E', 2, 8, "-.50E+00", 0},
      {12345.6f, 'E', 3, 8, "********", -1},
      {12345.6f, 'F', 2, 7, "*******", -1},
      {9.999f, 'F', 2, 6, " 10.00", 1},        // rounding carries into a new digit
      {0.0999f, 'F', 2, 5, " 0.10", 1},
  };
  for (const Case& c : cases) {
    const Result r = rtxt(c.value, c.format, c.decimals, c.width);
    EXPECT_EQ(r.text, c.text) << c.value << " " << c.format << c.decimals;
    EXPECT_EQ(r.lead, c.lead) << c.value << " " << c.format << c.decimals;
  }
}

// Infinity and NaN have no digits: a field of asterisks in both forms, and
// the value next to the greatest real still written.
TEST(NumberText, ValuesThatAreNotFiniteAreAsterisks) {
  const float inf = std::numeric_limits<float>::infinity();
  for (const float v : {inf, -inf, std::nanf("")}) {
    for (const char format : {'F', 'E'}) {
      const Result r = rtxt(v, format, 2, 12);
      EXPECT_EQ(r.text, "************") << v << format;
      EXPECT_EQ(r.lead, -1) << v << format;
    }
  }
  const Result r = rtxt(3.4e38f, 'E', 1, 8);
  EXPECT_EQ(r.text, " 3.4E+38");
  EXPECT_EQ(r.lead, 1);
  EXPECT_EQ(rtxt(-3.4e38f, 'E', 2, 9).text, "-3.40E+38");
}

// The digit printf writes after the first `shown` decimals of a form, and
// the number of significant digits of the text.
char nextDigit(const char* form, float v, int shown) {
  char more[64];
  std::snprintf(more, sizeof more, form, shown + 3, static_cast<double>(v));
  const std::string m = more;
  return m[m.find('.') + static_cast<std::size_t>(shown) + 1];
}

int significant(const std::string& t) {
  int n = 0;
  bool started = false;
  for (char c : t) {
    if (c == 'E') break;
    if (c >= '1' && c <= '9') started = true;
    if (started && c >= '0' && c <= '9') ++n;
  }
  return n;
}

TEST(NumberText, RealsAgreeWithPrintfAwayFromTies) {
  // In fields with room; the kernel's digits come from single precision,
  // so only texts of up to six significant digits are compared.
  const float values[] = {1.0f, 2.5f, 123.456f, -9.87654f, 0.0123f, 0.000337f, 98765.4f,
                          -0.612f, 7.0e-6f, 31.8f, -250.0f, 6.02e23f, -1.6e-19f};
  int compared = 0;
  for (float v : values) {
    for (int nd = 0; nd <= 3; ++nd) {
      char want[64];
      std::snprintf(want, sizeof want, "%#16.*f", nd, static_cast<double>(v));
      const char nf = nextDigit("%.*f", v, nd);
      if (significant(want) <= 6 && (nf < '4' || nf > '6')) {
        EXPECT_EQ(rtxt(v, 'F', nd, 16).text, want) << v << " F" << nd;
        ++compared;
      }
      std::snprintf(want, sizeof want, "%#16.*E", nd, static_cast<double>(v));
      const char ne = nextDigit("%.*E", v, nd);
      if (ne < '4' || ne > '6') {
        EXPECT_EQ(rtxt(v, 'E', nd, 16).text, want) << v << " E" << nd;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 60);
}

}  // namespace
}  // namespace wr
