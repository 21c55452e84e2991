// tests/graphics/drivers/cgm/cgm_iso_test.cpp: whole metafiles of the three
// encodings read element by element against the standard's table of
// elements (opcodes of the character encoding, keywords of the clear text,
// class and element ids of the binary encoding).
#include <algorithm>
#include <cctype>
#include <regex>

#include "cgm_support.h"

namespace wr::test {
namespace {

// Compared in order as the start of each file. The defaults replacement stands as a begin and an
// end because the character and clear text encodings write it so; binaryNames brings the single
// binary element to the same shape.
const std::vector<std::string> kHeader{"BEGIN METAFILE", "METAFILE VERSION", "METAFILE DESCRIPTION", "VDC TYPE",
                                       "INTEGER PRECISION", "REAL PRECISION", "INDEX PRECISION",
                                       "COLOUR PRECISION", "COLOUR INDEX PRECISION", "MAXIMUM COLOUR INDEX",
                                       "COLOUR VALUE EXTENT", "METAFILE ELEMENT LIST", "CHARACTER SET LIST",
                                       "BEGIN METAFILE DEFAULTS REPLACEMENT", "VDC REAL PRECISION",
                                       "MARKER SIZE SPECIFICATION MODE", "VDC EXTENT", "TEXT PRECISION",
                                       "CHARACTER SET INDEX", "COLOUR TABLE", "END METAFILE DEFAULTS REPLACEMENT"};

// One stream and what it must produce. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct IsoCase {
  const char* name;
  Stream stream;
  // The full list between BEGIN PICTURE BODY and END PICTURE, in order, so an attribute written
  // needlessly fails the case just as a missing one does.
  std::vector<std::string> body;  // the elements of the first picture's body
};

// The outline lies between the command that sets the style and the same command with 0, and
// returns to its first vertex. The fill cases expect a POLYGON and no POLYLINE from it.
Stream triangle(int style) {
  return {inlineCmd(8, 11, style), move(0.2f, 0.2f), draw(0.6f, 0.2f), draw(0.6f, 0.6f), draw(0.2f, 0.2f),
          inlineCmd(8, 11, 0)};
}

// The up and end arguments are offsets from the text's place at (0.5, 0.5), not positions. Up (0,
// 0.05) with end (0.4, 0) is level text; up (-0.05, 0) with end (0, 0.6) is text turned a quarter
// to the left. The quotes in the string make the clear text encoding double them.
Stream text(float upX, float upY, float endX, float endY, float body) {
  return {inlineCmd(8, 12, 2), inlineCmd(8, 13, 0), realCmd(4, 7, {body, 0.5f}), colourIndex(3),
          move(0.5f, 0.5f),    point(9, 0.5f + upX, 0.5f + upY), point(5, 0.5f + endX, 0.5f + endY),
          textCmd("Wave \"H\"")};
}

// Each stream comes from joined, so its first and last commands are the sequence brackets;
// ParameterRecordsAreTokens relies on that when it cuts them off.
std::vector<IsoCase> cases() {
  std::vector<int> row{3, 4};
  // Twelve cells after the two leading words, with the indices 0 to 7 and then 0 to 3, so the
  // command carries 14 words.
  for (int k = 0; k < 12; ++k) row.push_back(k % 8);
  return {
      {"Polyline", joined({{move(0.1f, 0.1f), draw(0.9f, 0.1f), draw(0.9f, 0.9f)}}), {"POLYLINE"}},
      {"LineAttributes",
       joined({{colourIndex(2), inlineCmd(8, 2, 192), inlineCmd(8, 1, 3), move(0.1f, 0.1f), draw(0.9f, 0.9f)}}),
       {"LINE COLOUR", "LINE WIDTH", "LINE TYPE", "POLYLINE"}},
      {"Marker", joined({{realCmd(4, 6, {0.02f}), colourIndex(4), move(0.3f, 0.3f), inlineCmd(8, 0, 4)}}),
       {"MARKER TYPE", "MARKER COLOUR", "MARKER SIZE", "POLYMARKER"}},
      {"Text", joined({text(0, 0.05f, 0.4f, 0, 0.7f)}),
       {"CHARACTER HEIGHT", "CHARACTER EXPANSION FACTOR", "TEXT COLOUR", "TEXT"}},
      {"RotatedText", joined({text(-0.05f, 0, 0, 0.6f, 0.35f)}),
       {"CHARACTER HEIGHT", "CHARACTER SPACING", "CHARACTER EXPANSION FACTOR", "CHARACTER ORIENTATION",
        "TEXT COLOUR", "TEXT"}},
      {"SolidFill", joined({{colourIndex(5)}, triangle(1)}), {"INTERIOR STYLE", "FILL COLOUR", "POLYGON"}},
      {"PatternFill", joined({triangle(150)}),
       {"PATTERN TABLE", "PATTERN SIZE", "PATTERN INDEX", "INTERIOR STYLE", "POLYGON"}},
      {"HatchFill", joined({{inlineCmd(12, 1, 1)}, triangle(129)}),
       {"HATCH INDEX", "INTERIOR STYLE", "POLYGON"}},
      {"UserPattern", joined({{intCmd(11, 2, {4, 2, 2, 1, 0, 0, 1})}, triangle(4)}),
       {"PATTERN TABLE", "PATTERN SIZE", "PATTERN INDEX", "INTERIOR STYLE", "POLYGON"}},
      {"CircleAndArc",
       joined({{move(0.6f, 0.5f), point(9, 0.5f, 0.5f), point(5, 0.6f, 0.5f), inlineCmd(8, 8, 0),
                inlineCmd(8, 1, 4), point(5, 0.5f, 0.6f), inlineCmd(8, 9, 0)}}),
       {"CIRCLE", "LINE TYPE", "CIRCULAR ARC CENTRE"}},
      {"CellRow", joined({{intCmd(11, 6, row)}}), {"CELL ARRAY"}},
      {"ColourTable", joined({{colourTable(8, {{10, 20, 30}, {40, 50, 60}})}}), {"COLOUR TABLE"}},
  };
}

// The element names of a file, the defaults replacement of the binary
// encoding opened into its begin, its elements and its end.
std::vector<std::string> binaryNames(const std::string& f) {
  std::vector<std::string> out;
  for (const BinElement& e : binaryElements(f)) {
    // Other elements pass straight through; the defaults replacement is taken apart, since the
    // other two encodings show its contents as elements of the file.
    if (isoNameOf(e) != "METAFILE DEFAULTS REPLACEMENT") {
      out.push_back(isoNameOf(e));
      continue;
    }
    out.push_back("BEGIN METAFILE DEFAULTS REPLACEMENT");
    // The parameters are read as a small metafile of their own, and binaryElements drops the
    // NO-OPs between the inner elements.
    for (const BinElement& i : binaryElements(std::string(e.params.begin(), e.params.end())))
      out.push_back(isoNameOf(i));
    out.push_back("END METAFILE DEFAULTS REPLACEMENT");
  }
  return out;
}

// The begin and the end of the defaults replacement have opcodes of their own here, so nothing
// needs opening. An opcode not in the table gives "?", which matches no wanted name.
std::vector<std::string> characterNames(const std::string& f) {
  std::vector<std::string> out;
  for (const CharElement& e : readCharacter(f)) out.push_back(isoNameOf(e));
  return out;
}

std::vector<std::string> clearTextNames(const std::string& f) {
  std::vector<std::string> out;
  for (const TextElement& e : readClearText(f)) out.push_back(isoNameOf(e));
  return out;
}

// Joins the driver fixture with the parameter, so each case starts from a reset driver and kernel.
class CgmIso : public CgmTest, public ::testing::WithParamInterface<IsoCase> {};

// The three encodings must give the same list of names from one stream. The runs share one fixture
// without a reset in between, so each must end its metafile before the next opens, and each has
// its own file name.
TEST_P(CgmIso, ElementsOfEachEncoding) {
  const IsoCase& c = GetParam();
  std::vector<std::string> want = kHeader;
  want.insert(want.end(), {"BEGIN PICTURE", "BACKGROUND COLOUR", "BEGIN PICTURE BODY"});
  want.insert(want.end(), c.body.begin(), c.body.end());
  want.insert(want.end(), {"END PICTURE", "END METAFILE"});
  EXPECT_EQ(characterNames(run(Options{.variant = 2}, c.stream, "c.cgm")), want);
  EXPECT_EQ(clearTextNames(run(Options{.variant = 4}, c.stream, "t.cgm")), want);
  EXPECT_EQ(binaryNames(run(Options{.variant = 3}, c.stream, "b.cgm")), want);
}

// The cases are named from their name field, so a failure shows Streams/CgmIso with the case's
// word instead of a number.
INSTANTIATE_TEST_SUITE_P(Streams, CgmIso, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<IsoCase>& i) { return std::string(i.param.name); });

using CgmClearText = CgmTest;

// Every parameter record of the clear text is one of the standard's token
// forms: an integer list, a real, a point, a colour, a quoted string with
// doubled quotes, or an enumeration keyword.
TEST_F(CgmClearText, ParameterRecordsAreTokens) {
  // All the cases go into one picture inside a single sequence: each stream loses its own
  // brackets, and one pair goes round the whole.
  Stream all{beginSequence()};
  for (const IsoCase& c : cases()) all.insert(all.end(), c.stream.begin() + 1, c.stream.end() - 1);
  all.push_back(endSequence());
  // The metric option adds the SCALING MODE, and with it a METRIC keyword and a scale, to the
  // records checked.
  const std::string f = run(Options{.variant = 4, .metric = 1}, all);
  // regex_match must take the whole record, so trailing characters fail. Integers in a list stand
  // at least two blanks apart, a colour is three numbers with commas such as "0,  0,  0", and
  // inside a string a quote counts only when doubled.
  const std::regex token(
      R"((-?\d+)(  +-?\d+)*|-?\d+\.\d*|-?\d\.\d{4}E[-+]\d\d|\( *[-0-9.E+]+, *[-0-9.E+]+\)|\d+, *\d+, *\d+|"([^"]|"")*"|[A-Z][A-Z0-9]*)");
  // The last form of the expression takes any word in capitals; this list narrows it to the
  // enumeration values these streams may give.
  const std::vector<std::string> keywords{"REAL", "ABSOLUTE", "STROKE", "STD94", "FINAL", "METRIC",
                                          "HOLLOW", "SOLID", "PAT", "HATCH", "EMPTY"};
  int records = 0;
  for (const TextElement& e : readClearText(f)) {
    EXPECT_NE(isoNameOf(e), "?") << e.name;
    for (const std::string& p : e.params) {
      ++records;
      EXPECT_TRUE(std::regex_match(p, token)) << e.name << ": " << p;
      // Strings start with a quote and numbers with a digit, a sign or a parenthesis, so a capital
      // first letter picks out the keywords.
      if (std::isupper(static_cast<unsigned char>(p[0]))) {
        EXPECT_NE(std::find(keywords.begin(), keywords.end(), p), keywords.end()) << p;
      }
    }
  }
  // Without this the test would pass on a file from which no records were read.
  EXPECT_GT(records, 100);
}

}  // namespace
}  // namespace wr::test
