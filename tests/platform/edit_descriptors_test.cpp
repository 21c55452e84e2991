// tests/platform/edit_descriptors_test.cpp: edit descriptors against the reference table in tests/fixtures/edit.
#include "platform/edit_descriptors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace wr::edit {
namespace {

// Holds the edit descriptors to lines of a reference table and then to small tables of their own.
// Lines that start with W go through written, which formats the value and compares text; lines
// that start with R go through checkReadLines, which reads the field back and compares reals by
// their bits. fixtureLines feeds both and drops empty lines, so callers may look at line[0] at
// once. A file that cannot be opened gives no lines, which the counts in the tests turn into a
// failure.
std::vector<std::string> fixtureLines(const std::string& name = "edit/edit_fixture.txt") {
  std::ifstream in(std::string(WR_FIXTURES) + "/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The table gives reals as the hex digits of their bits, so no decimal rounding gets into the
// input: 3FF0000000000000 is 1.0.
double doubleOf(const std::string& hex) { return std::bit_cast<double>(std::stoull(hex, nullptr, 16)); }
float floatOf(const std::string& hex) {
  // stoul may give 64 bits, and bit_cast needs both sizes equal, hence the cast to 32 bits first.
  return std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
}

// "W <edit> <kind> <value> [<result>]": our result for the line's edit and value.
std::string written(const std::string& line, std::string& expected) {
  // The search starts after "W ". In "W F7.3 D 3FF0000000000000 [  1.000]" p1 is 6, the kind is at
  // 7 and the value starts at 9.
  const std::size_t p1 = line.find(' ', 2);
  const std::string editText = line.substr(2, p1 - 2);
  const char kind = line[p1 + 1];
  // The last " [" counts, so a character value may hold a bracket of its own.
  const std::size_t open = line.rfind(" [");
  // The 3 takes off the blank, the opening and the closing bracket; blanks inside the result stay,
  // since they are part of what is compared.
  expected = line.substr(open + 2, line.size() - open - 3);
  const std::string value = line.substr(p1 + 3, open - p1 - 3);
  Edit ed;
  if (!parseEdit(editText, ed)) return "parse failed: " + editText;
  switch (kind) {
    case 'D': return formatReal(ed, doubleOf(value));
    case 'R': return formatReal(ed, floatOf(value));
    case 'I': return I(std::stoll(value), ed.w, ed.d);
    // The first and last character of the value are its delimiters and are cut off.
    case 'A': return A(value.substr(1, value.size() - 2), ed.w);
  }
  return "bad kind";
}

TEST(EditDescriptors, WritesEveryReferenceLineExactly) {
  const auto lines = fixtureLines();
  // Without this a missing or shortened table would pass with nothing checked.
  ASSERT_GT(lines.size(), 2000u);
  int checked = 0;
  for (const auto& line : lines) {
    if (line[0] != 'W') continue;
    std::string expected;
    std::string got = written(line, expected);
    if (expected == "ERR") {
      // The reference refuses the edit; ours shows asterisks.
      EXPECT_EQ(got.find_first_not_of('*'), std::string::npos) << line << " got [" << got << "]";
    } else {
      EXPECT_EQ(got, expected) << line;
    }
    ++checked;
  }
  EXPECT_GT(checked, 2000);
}

// Checks every "R <edit> D|R|I [<field>] <result>" line of a reference
// table against our read of the field (padded to the edit's width); returns
// the number of lines checked.
int checkReadLines(const std::vector<std::string>& lines) {
  int checked = 0;
  for (const auto& line : lines) {
    if (line[0] != 'R') continue;
    const std::size_t p1 = line.find(' ', 2);
    Edit ed;
    // An EXPECT, because an ASSERT returns without a value and cannot stand in a function that
    // returns int.
    EXPECT_TRUE(parseEdit(line.substr(2, p1 - 2), ed)) << line;
    const char kind = line[p1 + 1];
    const std::size_t open = line.find('[', p1);
    const std::size_t close = line.find(']', open);
    std::string field = line.substr(open + 1, close - open - 1);
    // The table may leave trailing blanks out of the field; the read is to see the full width.
    field.resize(static_cast<std::size_t>(ed.w), ' ');
    const std::string expected = line.substr(close + 2);
    std::string got;
    if (kind == 'I') {
      // A start value that shows up in the comparison if a read reports success without storing
      // anything.
      std::int64_t v = -4242;
      got = readInt(field, v) ? std::to_string(v) : "ERR";
    } else if (kind == 'D') {
      double v = 0;
      char buf[17];
      got = readReal(field, ed.d, v) ? (std::snprintf(buf, sizeof buf, "%016llX",
                                                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v))),
                                        std::string(buf))
                                     : "ERR";
    } else {
      float v = 0;
      char buf[9];
      got = readReal(field, ed.d, v)
                ? (std::snprintf(buf, sizeof buf, "%08X", std::bit_cast<std::uint32_t>(v)), std::string(buf))
                : "ERR";
    }
    // The reference reads an out-of-range field as infinity; ours refuses it.
    if (expected == "7FF0000000000000" || expected == "FFF0000000000000" || expected == "7F800000" ||
        expected == "FF800000") {
      EXPECT_EQ(got, "ERR") << line;
    } else {
      EXPECT_EQ(got, expected) << line;
    }
    ++checked;
  }
  return checked;
}

TEST(EditDescriptors, ReadsEveryReferenceLineExactly) { EXPECT_GT(checkReadLines(fixtureLines()), 200); }

// Overflowing, underflowing and ordinary real and double fields
// (tests/fixtures/edit_read/read_table.f90): an overflow is refused whatever
// its decimals or the sign of its exponent, an underflow reads 0.
TEST(EditDescriptors, ReadsRangeEdgesAsTheReference) {
  const auto lines = fixtureLines("edit_read/read_table.txt");
  // The exact count means that a line added to or lost from this table must be matched here.
  EXPECT_EQ(checkReadLines(lines), 74);
}

TEST(EditDescriptors, ParsesEditTexts) {
  struct Case {
    const char* text;
    bool ok;
    char kind;
    // A w or d that the text does not give is -1, while a missing e or scale is 0: "I5" gives w 5
    // and d -1.
    int w, d, e, scale;
  };
  const Case cases[] = {
      {"F7.3", true, 'F', 7, 3, 0, 0},       {"1PE10.3", true, 'E', 10, 3, 0, 1},
      {"1P,E10.3", true, 'E', 10, 3, 0, 1},  {"-2pg12.4e3", true, 'G', 12, 4, 3, -2},
      {" e 12 . 4 ", true, 'E', 12, 4, 0, 0}, {"I5.3", true, 'I', 5, 3, 0, 0},
      {"I5", true, 'I', 5, -1, 0, 0},        {"A", true, 'A', -1, -1, 0, 0},
      {"A8", true, 'A', 8, -1, 0, 0},        {"F7", false, 0, 0, 0, 0, 0},
      {"1PF7.3", false, 0, 0, 0, 0, 0},      {"E10.3E", false, 0, 0, 0, 0, 0},
      {"X7.3", false, 0, 0, 0, 0, 0},        {"F7.3)", false, 0, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0, 0},            {"1P", false, 0, 0, 0, 0, 0},
      {"-E10.3", false, 0, 0, 0, 0, 0},      {"F99999.3", false, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Edit ed;
    ASSERT_EQ(parseEdit(c.text, ed), c.ok) << c.text;
    // After a refusal the fields of ed are not looked at.
    if (!c.ok) continue;
    EXPECT_EQ(ed.kind, c.kind) << c.text;
    EXPECT_EQ(ed.w, c.w) << c.text;
    EXPECT_EQ(ed.d, c.d) << c.text;
    EXPECT_EQ(ed.e, c.e) << c.text;
    EXPECT_EQ(ed.scale, c.scale) << c.text;
  }
}

TEST(EditDescriptors, RefusedReadsLeaveTheValueAlone) {
  double v = 7.0;
  EXPECT_FALSE(readReal("1E400", 0, v));
  EXPECT_FALSE(readReal("-1D999", 0, v));
  EXPECT_FALSE(readReal("Inf", 0, v));
  EXPECT_EQ(v, 7.0);
  float f = 7.0f;
  // 1E39 would fit a double but is above the largest float, about 3.4E38, so the range is that of
  // the target type. The next field reaches the same size by digits alone.
  EXPECT_FALSE(readReal("1E39", 0, f));
  EXPECT_FALSE(readReal("1" + std::string(39, '0') + ".5", 0, f));
  EXPECT_EQ(f, 7.0f);
  EXPECT_TRUE(readReal("-1E-999", 0, v));
  EXPECT_EQ(v, 0.0);
  // -0.0 compares equal to 0.0, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(v));
  std::int64_t i = 3;
  // One more than the largest 64-bit integer.
  EXPECT_FALSE(readInt("9223372036854775808", i));
  EXPECT_EQ(i, 3);
}

}  // namespace
}  // namespace wr::edit
