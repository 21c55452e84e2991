// tests/graphics/drivers/postscript/prolog_test.cpp: the header comments and
// the prolog, against the texts in tests/fixtures/postscript.
#include <iterator>
#include <regex>
#include <sstream>

#include "graphics/drivers/postscript/ps_fixture.h"

namespace wr::test {
namespace {

// Checks the text the PostScript driver writes ahead of its pages. Each test opens a plot through
// the PsTest fixture, ends it with finish() and examines the returned file text. Two tests compare
// the whole prolog with a stored fixture, a parameterized one checks a single line per option set,
// and the last parses the encoding vector and counts its entries.
std::string fixture(const char* name) { return readFile(std::string(WR_FIXTURES) + "/postscript/" + name); }

// The prolog of a file, its creation date replaced by "<date>".
std::string prologOf(const std::string& file) {
  const std::size_t end = file.find("%%EndProlog\n");
  // The 12 is the length of the marker with its newline, so the marker line stays in. Without a
  // marker the result is empty.
  std::string p = file.substr(0, end == std::string::npos ? 0 : end + 12);
  // The date differs from run to run, so it is masked before the comparison.
  return std::regex_replace(p, std::regex("%%CreationDate: [^\n]*"), "%%CreationDate: <date>");
}

TEST_F(PsTest, ColourPrologIsWrittenAsDocumented) {
  open({0, 1});
  const std::string file = finish();
  EXPECT_EQ(prologOf(file), fixture("prolog_colour.txt"));
  // The date: weekday, month, day in two places, the time and the year.
  EXPECT_TRUE(std::regex_search(
      file, std::regex("\n%%CreationDate: [A-Z][a-z]{2} [A-Z][a-z]{2} [ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] "
                       "[0-9]{4}\n")));
}

TEST_F(PsTest, MonochromePrologIsWrittenAsDocumented) {
  open();
  EXPECT_EQ(prologOf(finish()), fixture("prolog_grey.txt"));
}

struct PrologLine {
  const char* name;
  // Passed to open(), so the first element is option word 2: {0, 0, 0, 300} puts 300 in word 5.
  std::vector<int> options;
  int line;  // 1-based
  const char* text;
};

class PsPrologLine : public PsTest, public ::testing::WithParamInterface<PrologLine> {};

TEST_P(PsPrologLine, FollowsTheOptions) {
  open(GetParam().options);
  const std::vector<std::string> lines = splitLines(finish());
  // Stops a short file from being indexed past its end below.
  ASSERT_GE(lines.size(), static_cast<std::size_t>(GetParam().line));
  EXPECT_EQ(lines[static_cast<std::size_t>(GetParam().line - 1)], GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Options, PsPrologLine,
    ::testing::Values(PrologLine{"NoShowpage", {1}, 12, "0.24 dup scale}def/PgEnd{vmag restore}def"},
                      PrologLine{"Resolution300", {0, 0, 0, 300}, 93, "/PxR 300 300 div def"},
                      PrologLine{"Resolution72", {0, 0, 0, 72}, 93, "/PxR 300 72 div def"},
                      PrologLine{"Portrait", {0, 0, 1}, 11, "/PgSta{/vmag save def 20 25 translate"},
                      PrologLine{"ForIsUnknown", {}, 5, "%%For: ?"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counted from the file: "n {/.notdef} repeat" stands for n entries.
TEST_F(PsTest, EncodingVectorHas256Entries) {
  open();
  const std::string file = finish();
  const std::size_t from = file.find("/ISO-Latin-1 [");
  const std::size_t to = file.find("] def", from);
  // Covers a missing vector start too: a search from npos also gives npos.
  ASSERT_NE(to, std::string::npos);
  std::istringstream words(file.substr(from + 14, to - from - 14));
  std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
  int entries = 0;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (i + 2 < w.size() && w[i + 1] == "{/.notdef}" && w[i + 2] == "repeat") {
      entries += std::stoi(w[i]);
      // With the loop's own increment this skips all three words of the group. Its entries are
      // counted but not added to names.
      i += 2;
    } else {
      ++entries;
      names.push_back(w[i]);
    }
  }
  EXPECT_EQ(entries, 256);
  // Codes 32 to 126 follow the 32 leading entries, then 127 and the accents.
  ASSERT_GT(names.size(), 107u);
  // The leading 32 entries are a repeat group, so up to code 127 the index is the code less 32:
  // 'A' is 65, index 33. Later repeat groups widen the gap, which puts code 160 at index 107.
  EXPECT_EQ(names[0], "/space");
  EXPECT_EQ(names['A' - 32], "/A");
  EXPECT_EQ(names['~' - 32], "/asciitilde");
  EXPECT_EQ(names[95], "/.notdef");
  EXPECT_EQ(names[96], "/dotlessi");
  EXPECT_EQ(names[106], "/cedilla");
  EXPECT_EQ(names[107], "/space");  // code 160
  EXPECT_EQ(names.back(), "/ydieresis");
}

}  // namespace
}  // namespace wr::test
