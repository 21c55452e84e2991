// tests/common/pattern_test.cpp: the wildcard match of AISTRN.
#include <gtest/gtest.h>

#include <string>

#include "common/ai_services.h"

namespace {

struct PatternCase {
  std::string text, pattern;
  int exact;
  int result;
};

TEST(Aistrn, WildcardsAndCase) {
  const PatternCase cases[] = {
      {"", "*", 1, 1},
      {"ANY TEXT", "*", 1, 1},
      {"A", "&", 1, 1},
      {"AB", "&", 1, 0},
      {"", "&", 1, 0},
      {"AXB", "A*B", 1, 1},
      {"AB", "A*B", 1, 1},
      {"AXBC", "A*B", 1, 0},
      {"AXBXB", "A*B", 1, 1},  // the star takes the longer run when it must
      {"ABC", "*&", 1, 1},     // a star followed by one more character
      {"A", "*&", 1, 1},
      {"", "*&", 1, 0},
      {"ABCD", "A**D", 1, 1},
      {"ABCD", "*B&D", 1, 1},
      {"ABCD", "*B&", 1, 0},
      {"TRC.NAM", "trc.*", 1, 0},
      {"TRC.NAM", "trc.*", 0, 1},
      {"abc", "A&C", 0, 1},
      {"A*C", "A*C", 1, 1},
      {"", "", 1, 1},
      {"X", "", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " ~ " + c.pattern);
    int result = -1;
    wr::AISTRN(c.text, c.pattern, c.exact, result);
    EXPECT_EQ(result, c.result);
  }
}

TEST(Aistrn, TrailingBlanksAreDropped) {
  int r = -1;
  wr::AISTRN("ABC     ", "A&C  ", 1, r);
  EXPECT_EQ(r, 1);
  wr::AISTRN("AB      ", "AB&", 1, r);  // the text's blanks do not count as characters
  EXPECT_EQ(r, 0);
  // An all-blank text keeps one blank: it is one character long.
  wr::AISTRN("    ", "&", 1, r);
  EXPECT_EQ(r, 1);
  wr::AISTRN("    ", "  ", 1, r);
  EXPECT_EQ(r, 1);
  wr::AISTRN(" A  ", "&A", 1, r);  // leading blanks stay
  EXPECT_EQ(r, 1);
}

TEST(Aistrn, LongTextsStayFast) {
  // Many stars over a long text: backtracking stays linear per star.
  const std::string text(4000, 'A');
  int r = -1;
  wr::AISTRN(text, "*A*A*A*A*A*A*A*A*B", 1, r);
  EXPECT_EQ(r, 0);
  wr::AISTRN(text + "B", "*A*A*A*A*A*A*A*A*B", 1, r);
  EXPECT_EQ(r, 1);
}

}  // namespace
