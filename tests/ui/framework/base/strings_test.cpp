// tests/ui/framework/base/strings_test.cpp: the framework's texts: the two
// matching rules, natural order, quoting, numbers as texts, paths and
// fixed-length texts.
#include "ui/framework/base/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace wr {
namespace {

class StringsTest : public ::testing::Test {
 protected:
  void SetUp() override { resetStringsForTest(); }
  void TearDown() override { resetStringsForTest(); }
};

TEST_F(StringsTest, NoneArgumentsGiveTheStatedResults) {
  EXPECT_EQ(VkStrCat(nullptr, nullptr), VkText());
  EXPECT_EQ(VkStrCat("a", nullptr), VkText("a"));
  EXPECT_EQ(VkStrCat(nullptr, "b"), VkText("b"));
  EXPECT_EQ(VkStrLen(nullptr), 0);
  EXPECT_EQ(VkStrEmpty(nullptr), 1);
  EXPECT_EQ(VkStrBlank(nullptr), 0);
  EXPECT_EQ(VkStrBlank(""), 1);
  EXPECT_EQ(VkStrBlank(" \t"), 1);
  EXPECT_EQ(VkStrEqual(nullptr, nullptr), 0);
  EXPECT_EQ(VkStrFind("a", nullptr), -1);
  EXPECT_EQ(VkStrTrim("  "), VkText());
  EXPECT_EQ(VkStrTrim(" a b\t"), VkText("a b"));
  VkText held;
  VkStrAppend(held, "x");  // nothing for a none text held
  EXPECT_EQ(held, VkText());
  held = "a";
  VkStrAppend(held, "b");
  EXPECT_EQ(held, VkText("ab"));
  EXPECT_EQ(VkStrNDup("abcdef", 3), VkText("abc"));
  VkText c = "MiXed";
  VkStrCase(c, 'l');
  EXPECT_EQ(c, VkText("mixed"));
  VkStrCase(c, 'x');
  EXPECT_EQ(c, VkText("mixed"));
}

TEST_F(StringsTest, ComparisonsOfTheFirstCharacters) {
  EXPECT_EQ(VkStrNEqualIC("abcX", "ABCY", 3), 1);
  EXPECT_EQ(VkStrNEqualIC("ab", "AB", 5), 1);  // both end together before n
  EXPECT_EQ(VkStrNEqualIC("ab", "ABC", 5), 0);
  EXPECT_EQ(VkStrNEqual("ab", "AB", 2), 0);
  EXPECT_EQ(VkStrFindIC("LO", "hello"), 3);
  EXPECT_EQ(VkStrFind("LO", "hello"), -1);
}

TEST_F(StringsTest, WildcardMatch) {
  struct Case {
    const char* pattern;
    const char* text;
    int exact;
    int want;
  } cases[] = {
      {"*", "", 1, 1},       {"*", "anything", 1, 1}, {"&", "x", 1, 1},    {"&", "", 1, 0},
      {"&", "xy", 1, 0},     {"A*B", "AXB", 1, 1},    {"A*B", "AB", 1, 1}, {"A*B", "AXBC", 1, 0},
      {"a*b", "AXB", 0, 1},  {"a*b", "AXB", 1, 0},    {"*&", "ABC", 1, 1}, {"A&C*", "ABCDE", 1, 1},
      {"*B*D", "ABCD", 1, 1}, {"", "", 1, 1},         {"", "a", 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VkWildMatch(c.pattern, c.text, c.exact), c.want) << c.pattern << " / " << c.text;
  }
  EXPECT_EQ(VkStrHasWild("ab&"), 1);
  EXPECT_EQ(VkStrHasWild("ab"), 0);
}

TEST_F(StringsTest, AbbreviationMatch) {
  struct Case {
    const char* name;
    const char* word;
    int want;
  } cases[] = {
      {"WAVE-SPECTRUM", "WAV-SP", 13},       // a typed hyphen skips to the name's next one
      {"WAVE-SPECTRUM", "-SP", 0},           // not at the first typed character
      {"WAVE-SPECTRUM", "wave-spectrum", -1},
      {"WAVE-SPECTRUM", "WAVES", 0},
      {"WAVE SPECTRUM-X", "WAV-X", 0},       // a name with a blank has no hops
      {"EXIT", "EX", 0},                     // never abbreviated
      {"EXIT", "exit", -1},
      {"STATUS", "STATUSES", 0},             // left over after the name
      {"STATUS", "", 0},
      {"PLOT-PAGE-SIZE", "PL-P-S", 14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VkStrAbbrevMatch(c.name, c.word), c.want) << c.name << " / " << c.word;
  }
  EXPECT_EQ(VkStrAbbrevMatch(nullptr, "A"), 0);
  EXPECT_EQ(VkNameMatch("WAVE-SPECTRUM", "w*m"), 1);
  EXPECT_EQ(VkNameMatch("WAVE-SPECTRUM", "wav"), 1);
  EXPECT_EQ(VkNameMatch("WAVE-SPECTRUM", "wx*"), 0);
}

TEST_F(StringsTest, NaturalOrder) {
  EXPECT_EQ(VkStrNaturalCmp("CASE2", "CASE10"), -1);
  EXPECT_EQ(VkStrNaturalCmp("CASE10", "CASE2"), 1);
  EXPECT_EQ(VkStrNaturalCmp("ab", "AB"), 0);
  EXPECT_EQ(VkStrNaturalCmp("abc", "abcd"), 0);  // a beginning compares equal
  EXPECT_EQ(VkStrNaturalCmp("A9", "B10"), -1);
  EXPECT_EQ(VkStrNaturalCmp(nullptr, "a"), -1);
  EXPECT_EQ(VkStrNaturalCmp("a", nullptr), 1);
  EXPECT_EQ(VkStrNaturalCmp(nullptr, nullptr), 0);
}

TEST_F(StringsTest, QuotingAndUnquotingAgree) {
  EXPECT_EQ(VkStrQuote("it's", '\''), VkText("'it''s'"));
  EXPECT_EQ(VkStrQuote("", '\''), VkText("' '"));
  EXPECT_EQ(VkStrQuote("'done'", '\''), VkText("'done'"));
  EXPECT_EQ(VkStrQuote("x", 0), VkText());
  EXPECT_EQ(VkStrQuoteIfBlank("a b", '"'), VkText("\"a b\""));
  EXPECT_EQ(VkStrQuoteIfBlank("ab", '"'), VkText("ab"));
  EXPECT_EQ(VkStrQuoteIfBlank("", '"'), VkText("\" \""));

  int pos = 0;
  EXPECT_EQ(VkStrUnquote("'it''s' rest", '\'', pos), VkText("it's"));
  EXPECT_EQ(pos, 7);
  pos = 0;
  EXPECT_EQ(VkStrUnquote("''", '\'', pos), VkText(" "));  // an empty text comes back as one blank
  EXPECT_EQ(pos, 2);
  pos = 0;
  EXPECT_EQ(VkStrUnquote("'open", '\'', pos), VkText());
  EXPECT_EQ(pos, 0);
  pos = 1;
  EXPECT_EQ(VkStrUnquote("a'b'", '\'', pos), VkText("b"));
  pos = 0;
  EXPECT_EQ(VkStrUnquote("a'b'", '\'', pos), VkText());
}

TEST_F(StringsTest, ReadingNumbers) {
  struct Case {
    const char* text;
    int isInt;
    int isReal;
    int isDouble;
    double value;
  } cases[] = {
      {"12", 1, 1, 1, 12},           {"12 ", 1, 1, 1, 12},      {" 12", 0, 0, 0, 0},
      {"1.5", 0, 1, 1, 1.5},         {"1.2D1", 1, 1, 1, 12},    {"-3e2", 1, 1, 1, -300},
      {"2147483647", 0, 1, 1, 2147483647.0}, {"2147483646", 1, 1, 1, 2147483646.0},
      {"-2147483647", 0, 1, 1, -2147483647.0},
      {"1e39", 0, 0, 1, 1e39},        {"1e309", 0, 0, 0, 0},     {"1e-400", 1, 1, 1, 0},
      {"abc", 0, 0, 0, 0},           {"+-1", 0, 0, 0, 0},       {"12x", 0, 0, 0, 0},
      {"-inf", 0, 0, 0, 0},          {"+nan", 0, 0, 0, 0},      {"0x10", 0, 0, 0, 0},
      {"", 0, 0, 0, 0},              {"   ", 0, 0, 0, 0},       {".5", 0, 1, 1, 0.5},
      {"1.7976931348623157e308", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int i = -7;
    float r = -7;
    double d = -7;
    EXPECT_EQ(VkTextToInt(c.text, i), c.isInt) << c.text;
    EXPECT_EQ(VkTextToReal(c.text, r), c.isReal) << c.text;
    EXPECT_EQ(VkTextToDouble(c.text, d), c.isDouble) << c.text;
    if (c.isDouble) {
      EXPECT_EQ(d, c.value) << c.text;
    }
    if (!c.isInt) {
      EXPECT_EQ(i, -7) << c.text;  // untouched
    }
  }
  double none = 0;
  EXPECT_EQ(VkTextToDouble(nullptr, none), 0);
}

TEST_F(StringsTest, NumbersAsTexts) {
  EXPECT_EQ(vkDefaultDigits(true), 14);
  EXPECT_EQ(vkDefaultDigits(false), 6);
  struct Tidy {
    const char* in;
    const char* out;
  } tidy[] = {{"100", "100.0"}, {"2.5000", "2.5"}, {"1e+10", "1.0e+10"}, {"1.5e+00", "1.5"},
              {"-0.001250", "-0.00125"}, {"3.", "3.0"}, {"1.25E-05", "1.25E-05"}};
  for (const Tidy& t : tidy) EXPECT_EQ(VkNumTextTidy(t.in), VkText(t.out)) << t.in;
  EXPECT_EQ(VkDoubleToText(0.1), VkText("0.1"));
  EXPECT_EQ(VkDoubleToText(1.0 / 3.0), VkText("0.33333333333333"));
  EXPECT_EQ(VkDoubleToText(1e20), VkText("1.0e+20"));
  EXPECT_EQ(VkRealToText(1.0f / 3.0f), VkText("0.333333"));
  EXPECT_EQ(VkRealToText(100.0f), VkText("100.0"));
  EXPECT_EQ(VkIntToText(-42), VkText("-42"));
  EXPECT_EQ(VkDoubleFormatSet("%.3f"), 1);
  EXPECT_EQ(VkDoubleToText(2.0), VkText("2.0"));
  EXPECT_EQ(VkDoubleToText(2.125), VkText("2.125"));
  // A format that is not one floating conversion is refused and changes nothing.
  for (const char* bad : {"%s", "%d", "%.3f %g", "%n", "%1000000g", "no conversion", "%Lg"}) {
    EXPECT_EQ(VkDoubleFormatSet(bad), 0) << bad;
  }
  EXPECT_EQ(VkDoubleToText(2.125), VkText("2.125"));
  EXPECT_EQ(VkDoubleFormatSet(nullptr), 1);
  EXPECT_EQ(VkDoubleToText(2.125), VkText("2.125"));
  EXPECT_EQ(VkDoubleToText(1.0 / 3.0), VkText("0.33333333333333"));
}

TEST_F(StringsTest, PathPieces) {
  EXPECT_EQ(VkFileBase("C:\\DIR\\FILE.TAR.GZ"), VkText("FILE"));
  EXPECT_EQ(VkFileBase("C:\\DIR\\.profile"), VkText());
  EXPECT_EQ(VkFileBase("/home/u/run.jnl"), VkText("run"));
  EXPECT_EQ(VkFileBase("NOEXT"), VkText("NOEXT"));
  EXPECT_EQ(VkFileDir("C:\\DIR\\FILE.TAR.GZ"), VkText("C:\\DIR\\"));
  EXPECT_EQ(VkFileDir("FILE"), VkText());
  EXPECT_EQ(VkExtPos("C:\\D.X\\FILE.TAR.GZ"), 11);  // the first point of the name
  EXPECT_EQ(VkExtPos("C:\\D.X\\FILE"), -1);
  EXPECT_EQ(VkLastSlash("a\\b/c"), 3);
  EXPECT_EQ(VkLastSlash(nullptr), -1);
}

TEST_F(StringsTest, FixedLengthTexts) {
  EXPECT_EQ(VkStrFromFixed("        "), VkText(" "));
  EXPECT_EQ(VkStrFromFixed(""), VkText(""));
  EXPECT_EQ(VkStrFromFixed("ab  "), VkText("ab"));
  EXPECT_EQ(VkStrFromFixed("a\t  "), VkText("a\t"));  // only the blank pads
  std::string field(8, '?');
  EXPECT_EQ(VkStrToFixed("ninechars", FText(field)), 1);
  EXPECT_EQ(field, "ninechar");
  EXPECT_EQ(VkStrToFixed("ab", FText(field)), 0);
  EXPECT_EQ(field, "ab      ");
  EXPECT_EQ(VkStrToFixed(nullptr, FText(field)), 0);
  EXPECT_EQ(field, std::string(8, ' '));
  char buf[8] = {'a', 'b', ' ', '\t', 'x', 'y', 'z', 'w'};
  VkFixedTrimInPlace(buf, 4);
  EXPECT_STREQ(buf, "ab");
  char small[2] = {'a', 'b'};
  VkFixedTrimInPlace(small, 2);  // no room for the terminator: nothing
  EXPECT_EQ(small[1], 'b');
}

}  // namespace
}  // namespace wr
