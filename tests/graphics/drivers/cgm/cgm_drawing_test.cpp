// tests/graphics/drivers/cgm/cgm_drawing_test.cpp: primitives and the
// attributes written for them, read back from the character and binary
// encodings.
#include <cmath>

#include "cgm_support.h"

namespace wr::test {
namespace {

// Fixture that plays a stream through the driver and hands a test just the elements strictly
// inside the first picture's body. Because the delimiters, the metafile header and later pictures
// are left out, the tests can compare whole element lists, which also shows that nothing extra was
// written.
class CgmDrawingTest : public CgmTest {
 protected:
  // The character-encoded elements of the first picture's body.
  std::vector<CharElement> body(const Stream& s, Options o = Options{.variant = 2}) {
    // The counter gives each call in a test its own file name, so a test can run several streams
    // without reusing a path.
    const std::vector<CharElement> all = readCharacter(run(o, s, "d" + std::to_string(files_++) + ".cgm"));
    std::vector<CharElement> out;
    bool in = false;
    for (const CharElement& e : all) {
      const std::string n = isoNameOf(e);
      // Testing for the end before the push and for the beginning after it keeps both delimiters
      // out of the result.
      if (n == "END PICTURE") break;
      if (in) out.push_back(e);
      if (n == "BEGIN PICTURE BODY") in = true;
    }
    return out;
  }
  // Uses the default options of body, so these names come from the character encoding.
  std::vector<std::string> names(const Stream& s) {
    std::vector<std::string> out;
    for (const CharElement& e : body(s)) out.push_back(isoNameOf(e));
    return out;
  }
  // The binary elements of the first picture's body.
  std::vector<BinElement> binaryBody(const Stream& s) {
    std::vector<BinElement> out;
    bool in = false;
    for (BinElement& e : binaryElements(run(Options{.variant = 3}, s, "b" + std::to_string(files_++) + ".cgm"))) {
      if (isoNameOf(e) == "END PICTURE") break;
      if (in) out.push_back(e);
      if (isoNameOf(e) == "BEGIN PICTURE BODY") in = true;
    }
    return out;
  }
  // Counted up by body and binaryBody alike; the prefixes d and b keep their names apart as well.
  int files_ = 0;
};

// The points of a character-encoded point list, summed up.
std::vector<std::array<double, 2>> pointsOf(const CharElement& e) {
  // The encoding states a point as its step from the one before, and the first as a step from (0,
  // 0). The parameters 0 0, 1 0, 0 1 therefore give (0,0), (1,0), (1,1). A last parameter without
  // a partner is dropped.
  std::vector<std::array<double, 2>> out;
  double x = 0, y = 0;
  for (std::size_t k = 0; k + 1 < e.params.size(); k += 2) {
    x += charReal(e.params[k]);
    y += charReal(e.params[k + 1]);
    out.push_back({x, y});
  }
  return out;
}

// The move and 130 draws make 131 points. The first line takes 128 of them; the second repeats the
// last of these and adds the remaining three, hence 4, so that no gap shows at the split.
TEST_F(CgmDrawingTest, LongPolylineSplitsAt128Points) {
  Stream s{beginSequence(), move(0, 0)};
  for (int k = 1; k <= 130; ++k) s.push_back(draw(k / 256.0f, 0.5f));
  std::vector<std::vector<std::array<double, 2>>> lines;
  for (const CharElement& e : body(s))
    if (isoNameOf(e) == "POLYLINE") lines.push_back(pointsOf(e));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 128u);
  EXPECT_EQ(lines[1].size(), 4u);
  // Exact comparison works because multiples of 1/256 are binary fractions and summing their steps
  // loses nothing.
  EXPECT_EQ(lines[1][0], lines[0][127]);
  EXPECT_DOUBLE_EQ(lines[1][3][0], 130 / 256.0);
}

// Points are gathered until an attribute changes. The points so far must go out before LINE
// COLOUR, or they would take the new colour, and the next line restarts at the last point, (0.5,
// 0).
TEST_F(CgmDrawingTest, ColourChangeEndsThePolyline) {
  const Stream s = joined({{move(0, 0), draw(0.5f, 0), colourIndex(3), draw(0.5f, 0.5f)}});
  const std::vector<CharElement> els = body(s);
  std::vector<std::string> n;
  for (const CharElement& e : els) n.push_back(isoNameOf(e));
  EXPECT_EQ(n, (std::vector<std::string>{"POLYLINE", "LINE COLOUR", "POLYLINE"}));
  EXPECT_EQ(pointsOf(els[2]).front(), pointsOf(els[0]).back());
  EXPECT_EQ(charInteger(els[1].params.at(0)), 3);
}

// The second move begins a new polyline but changes no attribute, so colour and width are not
// repeated before it.
TEST_F(CgmDrawingTest, AttributesWrittenOncePerPicture) {
  const Stream s = joined({{colourIndex(2), inlineCmd(8, 2, 192), move(0, 0), draw(0.5f, 0), move(0, 0.5f),
                         draw(0.5f, 0.5f)}});
  EXPECT_EQ(names(s), (std::vector<std::string>{"LINE COLOUR", "LINE WIDTH", "POLYLINE", "POLYLINE"}));
}

TEST_F(CgmDrawingTest, LineWidthsAndColourIndices) {
  struct Case {
    Cmd width;
    double want;
  };
  // With class 8 the value 64 gives 64/128 = 0.5. With class 12 the value counts tenths, 25 giving
  // 2.5, while 0 gives 0.1 rather than a line of no width.
  const std::vector<Case> cases{{inlineCmd(8, 2, 129), 1.125}, {inlineCmd(8, 2, 255), 9.0},
                                {inlineCmd(8, 2, 64), 0.5},    {inlineCmd(12, 2, 0), 0.1},
                                {inlineCmd(12, 2, 25), 2.5}};
  for (const Case& c : cases) {
    // Each case starts a new metafile, so a width written for the case before cannot suppress this
    // one.
    const std::vector<CharElement> els = body(joined({{c.width, move(0, 0), draw(1, 1)}}));
    ASSERT_EQ(isoNameOf(els.at(0)), "LINE WIDTH");
    EXPECT_NEAR(charReal(els[0].params.at(0)), c.want, 1e-4);
  }
  // a width equal to the last one written is not stated again
  EXPECT_EQ(names(joined({{inlineCmd(8, 2, 128), move(0, 0), draw(1, 1)}})), (std::vector<std::string>{"POLYLINE"}));
  // colour index 300 is beyond the table: colour 1, which needs no element
  EXPECT_EQ(names(joined({{colourIndex(300), move(0, 0), draw(1, 1)}})), (std::vector<std::string>{"POLYLINE"}));
}

TEST_F(CgmDrawingTest, PointsOnlyLineType) {
  const std::vector<CharElement> els =
      body(joined({{inlineCmd(8, 1, 2), move(0, 0), draw(0.25f, 0), draw(0.5f, 0)}}));
  std::vector<std::string> n;
  for (const CharElement& e : els) n.push_back(isoNameOf(e));
  // line type 1 is the picture's default: no LINE TYPE; two dots, no line
  EXPECT_EQ(n, (std::vector<std::string>{"POLYLINE", "POLYLINE"}));
  for (const CharElement& e : els) {
    // A dot is a polyline whose two points coincide. The check is on that, not on where the dots
    // lie.
    const auto p = pointsOf(e);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], p[1]);
  }
  // the kernel's line types 3 to 6 and private types
  for (auto [code, cgm] : std::vector<std::pair<int, int>>{{3, 3}, {4, 2}, {5, 4}, {6, 5}, {9, -9}}) {
    // Kernel types 4, 5 and 6 become 2, 4 and 5, type 3 stays 3, and the private type 9 is passed
    // on as its negative.
    const std::vector<CharElement> e = body(joined({{inlineCmd(8, 1, code), move(0, 0), draw(1, 1)}}));
    ASSERT_EQ(isoNameOf(e.at(0)), "LINE TYPE");
    EXPECT_EQ(charInteger(e[0].params.at(0)), cgm);
  }
}

// Unlike a polyline, a polygon cannot be cut at 128 points without changing the area, so all 200
// vertices must arrive in one element.
TEST_F(CgmDrawingTest, FillAreaKeepsEveryVertex) {
  Stream s{beginSequence(), inlineCmd(8, 11, 1), move(0.5f, 0.5f)};
  for (int k = 1; k <= 200; ++k) {
    const double a = 2 * M_PI * k / 200;
    s.push_back(draw(static_cast<float>(0.5 + 0.25 * std::cos(a)), static_cast<float>(0.5 + 0.25 * std::sin(a))));
  }
  s.push_back(inlineCmd(8, 11, 0));
  const std::vector<CharElement> els = body(s);
  ASSERT_EQ(els.size(), 2u);
  EXPECT_EQ(isoNameOf(els[0]), "INTERIOR STYLE");
  ASSERT_EQ(isoNameOf(els[1]), "POLYGON");
  const auto p = pointsOf(els[1]);
  // The move to the centre is not a vertex: 200 draws give 200 points. Index 199 is thus k = 200,
  // the full turn with x = 0.75, and index 49 is k = 50, the quarter turn with y = 0.75.
  ASSERT_EQ(p.size(), 200u);
  EXPECT_NEAR(p[199][0], 0.75, 1e-4);
  EXPECT_NEAR(p[49][1], 0.75, 1e-4);
}

// 5000 points of 8 bytes are 40000 bytes, more than the 32767 that the 15-bit length of one
// partition can state, so two partitions are needed.
TEST_F(CgmDrawingTest, BinaryPolygonPastOneLengthIsPartitioned) {
  Stream s{beginSequence(), inlineCmd(8, 11, 1), move(0, 0)};
  const int n = 5000;
  for (int k = 1; k <= n; ++k) s.push_back(draw(k / 8192.0f, (k % 2) / 4.0f));
  s.push_back(inlineCmd(8, 11, 0));
  for (const BinElement& e : binaryBody(s)) {
    if (isoNameOf(e) != "POLYGON") continue;
    EXPECT_TRUE(e.longForm);
    EXPECT_EQ(e.partitions, 2);
    ASSERT_EQ(e.params.size(), 8u * n);
    // The odd stride makes the expected y alternate between 0.25 and 0. The last vertex looked at,
    // 4985, starts at byte 39880 and so lies in the second partition. Index k holds draw k + 1, as
    // the opening move is no vertex.
    for (int k = 0; k < n; k += 997) {
      EXPECT_DOUBLE_EQ(fixedReal(e.params, 8u * k), (k + 1) / 8192.0);
      EXPECT_DOUBLE_EQ(fixedReal(e.params, 8u * k + 4), ((k + 1) % 2) / 4.0);
    }
    // Leaving here keeps the FAIL below for a metafile in which no polygon turned up.
    return;
  }
  FAIL() << "no POLYGON";
}

TEST_F(CgmDrawingTest, MarkerTypesAndSize) {
  const std::vector<CharElement> els = body(joined({{realCmd(4, 6, {0.01f}), move(0.5f, 0.5f), inlineCmd(8, 0, 1),
                                                   inlineCmd(8, 0, 9)}}));
  std::vector<std::string> n;
  for (const CharElement& e : els) n.push_back(isoNameOf(e));
  // The size holds for both markers and is stated once; the type changes from -1 to 1 and is
  // stated twice.
  EXPECT_EQ(n, (std::vector<std::string>{"MARKER TYPE", "MARKER SIZE", "POLYMARKER", "MARKER TYPE", "POLYMARKER"}));
  EXPECT_EQ(charInteger(els[0].params.at(0)), -1);
  EXPECT_NEAR(charReal(els[1].params.at(0)), 0.01, 1e-4);
  EXPECT_EQ(charInteger(els[3].params.at(0)), 1);
  // a metric plot keeps sizes of at least 0.3 / 3.1 cm and raises smaller ones to 0.3
  for (auto [r, want] : std::vector<std::pair<float, double>>{{0.05f / 19, 0.3}, {0.2f / 19, 0.2}}) {
    // Multiplying by the 19 cm unit side gives 0.05 cm, which is raised to 0.3, and 0.2 cm, which
    // is above 0.3 / 3.1 = 0.097 and stays.
    const std::vector<CharElement> m =
        body(joined({{realCmd(4, 6, {r}), move(0.5f, 0.5f), inlineCmd(8, 0, 8)}}), Options{.variant = 2, .metric = 1});
    ASSERT_EQ(isoNameOf(m.at(0)), "MARKER SIZE");
    EXPECT_NEAR(charReal(m[0].params.at(0)), want, 1e-4);
  }
}

// A text from (0.1, 0.1) to (0.1 + length, 0.1), its up point height
// above the start, after the language and font the kernel sends first.
Stream textOf(const std::string& t, float length, float height) {
  // The text comes last because the position, up point and end point before it define its box. A
  // height or length of 0 puts the up point or the end point on the start.
  return {inlineCmd(8, 12, 2), inlineCmd(8, 13, 0), realCmd(4, 7, {0.7f, 0.5f}), move(0.1f, 0.1f),
          point(9, 0.1f, 0.1f + height),
          point(5, 0.1f + length, 0.1f), textCmd(t)};
}

TEST_F(CgmDrawingTest, TextGeometryOncePerPicture) {
  Stream s = joined({textOf("AB", 0.2f, 0.1f), textOf("CD", 0.2f, 0.1f)});
  const std::vector<CharElement> els = body(s);
  std::vector<std::string> n;
  for (const CharElement& e : els) n.push_back(isoNameOf(e));
  // The second text has the same box size and adds nothing but its TEXT. The list also shows that
  // a level text of body width 0.7 needs neither spacing nor orientation.
  EXPECT_EQ(n, (std::vector<std::string>{"CHARACTER HEIGHT", "CHARACTER EXPANSION FACTOR", "TEXT", "TEXT"}));
  // height 0.1 x 0.5; width 0.1 a character, so expansion 0.1 / 0.05
  EXPECT_NEAR(charReal(els[0].params.at(0)), 0.05, 1e-4);
  EXPECT_NEAR(charReal(els[1].params.at(0)), 2.0, 1e-4);
  EXPECT_EQ(els[2].params.back().text, "AB");
  EXPECT_EQ(charInteger(els[2].params.at(2)), 1);  // final
  // a new picture states the geometry again
  s.push_back(newPicture(0));
  const Stream again = joined({textOf("AB", 0.2f, 0.1f)});
  s.insert(s.end(), again.begin(), again.end());
  // Counted over the whole file, since body stops at the first END PICTURE and would miss the
  // second picture.
  int heights = 0;
  for (const CharElement& e : readCharacter(run(Options{.variant = 2}, s, "two.cgm")))
    heights += isoNameOf(e) == "CHARACTER HEIGHT";
  EXPECT_EQ(heights, 2);
}

TEST_F(CgmDrawingTest, TextOrientationAndSpacing) {
  // a text up the page with narrow characters (body width 0.35)
  const std::vector<CharElement> els =
      body(joined({{realCmd(4, 7, {0.35f, 0.5f}), move(0.5f, 0.1f), point(9, 0.4f, 0.1f), point(5, 0.5f, 0.5f),
                 textCmd("ABCD")}}));
  for (const CharElement& e : els) {
    if (isoNameOf(e) == "CHARACTER SPACING") {
      // Four characters over a length of 0.4 advance 0.1 each, and the character height is 0.1 x
      // 0.5 = 0.05. Half the advance, measured in heights, is 1.0.
      EXPECT_NEAR(charReal(e.params.at(0)), 0.5 * 0.1 / 0.05, 1e-4);
    }
    if (isoNameOf(e) == "CHARACTER ORIENTATION") {
      ASSERT_EQ(e.params.size(), 4u);
      // The up vector comes first, from (0.5, 0.1) to (0.4, 0.1) and so to the left, then the base
      // vector, which points up the page.
      const std::vector<double> want{-1, 0, 0, 1};
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(charReal(e.params[static_cast<std::size_t>(k)]), want[k], 1e-4);
    }
  }
}

// With no length or no height there is no direction or size to derive, so the text is still
// written but without attributes.
TEST_F(CgmDrawingTest, TextBoxOfNoSizeSkipsItsGeometry) {
  for (auto [length, height] : std::vector<std::pair<float, float>>{{0, 0.1f}, {0.2f, 0}}) {
    const std::vector<std::string> n = names(joined({textOf("AB", length, height)}));
    EXPECT_EQ(n, (std::vector<std::string>{"TEXT"}));
  }
  // a text of no characters writes nothing
  EXPECT_TRUE(names(joined({textOf("", 0.2f, 0.1f)})).empty());
}

TEST_F(CgmDrawingTest, CirclesAndArcs) {
  // a closed arc: a hollow circle in the colour asked for
  const std::vector<CharElement> c =
      body(joined({{colourIndex(5), move(0.6f, 0.5f), point(9, 0.5f, 0.5f), point(5, 0.6f, 0.5f), inlineCmd(8, 8, 0)}}));
  std::vector<std::string> n;
  for (const CharElement& e : c) n.push_back(isoNameOf(e));
  EXPECT_EQ(n, (std::vector<std::string>{"FILL COLOUR", "CIRCLE"}));
  // The parameters are the centre x, the centre y and the radius, here the distance from (0.5,
  // 0.5) to (0.6, 0.5).
  EXPECT_NEAR(charReal(c[1].params.at(2)), 0.1, 1e-4);
  // an open arc, sense 1: start and end vectors exchanged
  for (int sense : {0, 1}) {
    const std::vector<CharElement> a =
        body(joined({{move(0.6f, 0.5f), point(9, 0.5f, 0.5f), point(5, 0.5f, 0.6f), inlineCmd(8, 9, sense)}}));
    ASSERT_EQ(isoNameOf(a.at(0)), "CIRCULAR ARC CENTRE");
    std::vector<double> v;
    // Rounding to three decimals removes the encoding's error so that the vectors can be compared
    // exactly; a -0 still equals 0.
    for (const CharToken& t : a[0].params) v.push_back(std::round(charReal(t) * 1000) / 1000);
    // The order is centre, start vector, end vector, radius. Sense 0 runs from (0.1, 0) to (0,
    // 0.1); sense 1 swaps the two.
    const std::vector<double> want = sense == 1 ? std::vector<double>{0.5, 0.5, 0, 0.1, 0.1, 0, 0.1}
                                                : std::vector<double>{0.5, 0.5, 0.1, 0, 0, 0.1, 0.1};
    EXPECT_EQ(v, want);
  }
}

TEST_F(CgmDrawingTest, CellRow) {
  std::vector<int> words{5, 7};
  for (int k = 0; k < 10; ++k) words.push_back(k);
  const Cmd row = intCmd(11, 6, words);
  for (const BinElement& e : binaryBody(joined({{row}}))) {
    if (isoNameOf(e) != "CELL ARRAY") continue;
    // Three corner points take 24 bytes, four 16-bit words 8 more, and ten 16-bit cells 20, which
    // makes 52.
    EXPECT_EQ(e.params.size(), 52u);
    const double d = 1.0 / 512;
    // The row starts at raster point (5, 7), is ten cells wide and one high. Its corners are (5,
    // 7), the opposite one (15, 6), and (15, 7), in steps of 1/512.
    const std::vector<double> want{5 * d, 7 * d, 15 * d, 6 * d, 15 * d, 7 * d};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(fixedReal(e.params, 4 * k), want[k]);
    EXPECT_EQ(be16(e.params, 24), 10);
    EXPECT_EQ(be16(e.params, 26), 1);
    EXPECT_EQ(be16(e.params, 30), 1);  // packed list
    EXPECT_EQ(be16(e.params, 32 + 2 * 9), 9);
    return;
  }
  FAIL() << "no CELL ARRAY";
}

struct FillCase {
  const char* name;
  int mode;   // fill mode (class 12 type 1)
  int index;  // fill index of the fill area
  // The complete list expected in the body, in order, so an unneeded attribute fails the case too.
  std::vector<std::string> elements;
};

class CgmFill : public CgmDrawingTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(CgmFill, WritesItsStyle) {
  const FillCase& c = GetParam();
  // A nonzero index opens the fill area and index 0 closes it. Colour 4 is not the default, so
  // FILL COLOUR appears where the style uses it and is absent for the patterns, which carry their
  // own colours.
  const Stream s = joined({{colourIndex(4), inlineCmd(12, 1, c.mode), inlineCmd(8, 11, c.index), move(0, 0),
                         draw(0.5f, 0), draw(0.5f, 0.5f), draw(0, 0), inlineCmd(8, 11, 0)}});
  std::vector<std::string> n = names(s);
  EXPECT_EQ(n, c.elements);
}

// Hollow is the interior style a picture starts with, so those cases state none. A built-in
// pattern needs its table written first, while user pattern 5 gets none from the fill. In hatch
// mode index 5 selects no hatch and comes out hollow.
INSTANTIATE_TEST_SUITE_P(
    Styles, CgmFill,
    ::testing::Values(FillCase{"Solid", 0, 1, {"INTERIOR STYLE", "FILL COLOUR", "POLYGON"}},
                      FillCase{"Hollow", 0, 2, {"FILL COLOUR", "POLYGON"}},
                      FillCase{"UserPattern", 0, 5, {"PATTERN SIZE", "PATTERN INDEX", "INTERIOR STYLE", "POLYGON"}},
                      FillCase{"Builtin", 0, 128,
                               {"PATTERN TABLE", "PATTERN SIZE", "PATTERN INDEX", "INTERIOR STYLE", "POLYGON"}},
                      FillCase{"Hatch", 1, 130, {"HATCH INDEX", "INTERIOR STYLE", "FILL COLOUR", "POLYGON"}},
                      FillCase{"HatchModeLowIndex", 1, 5, {"FILL COLOUR", "POLYGON"}}),
    [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

TEST_F(CgmDrawingTest, BuiltinPatternsInTheirColours) {
  const Stream fill128 = {inlineCmd(8, 11, 128), move(0, 0), draw(0.5f, 0), draw(0, 0.5f), inlineCmd(8, 11, 0)};
  const Stream fill140 = {inlineCmd(8, 11, 140), move(0, 0), draw(0.5f, 0), draw(0, 0.5f), inlineCmd(8, 11, 0)};
  const std::vector<CharElement> els = body(joined({fill128, fill128, fill140}));
  // These point into els, which must stay alive and unchanged while they are used.
  std::vector<const CharElement*> tables;
  for (const CharElement& e : els)
    if (isoNameOf(e) == "PATTERN TABLE") tables.push_back(&e);
  ASSERT_EQ(tables.size(), 2u);  // the second fill with 128 writes none
  auto cells = [](const CharElement& e) {
    std::vector<long> v;
    // Five parameters come before the cells, among them the table index, columns and rows.
    for (std::size_t k = 5; k < e.params.size(); ++k) v.push_back(charInteger(e.params[k]));
    return v;
  };
  EXPECT_EQ(charInteger(tables[0]->params.at(0)), 9);
  EXPECT_EQ(charInteger(tables[1]->params.at(0)), 21);
  // row 1 of pattern 1 is 0x88: set bits in colour 1 (128), exchanged for 140
  const std::vector<long> row{1, 0, 0, 0, 1, 0, 0, 0};
  const std::vector<long> a = cells(*tables[0]), b = cells(*tables[1]);
  ASSERT_EQ(a.size(), 64u);
  EXPECT_EQ(std::vector<long>(a.begin(), a.begin() + 8), row);
  // The two patterns are complements, so in each of the 8 x 8 cells exactly one of them has colour
  // 1.
  for (std::size_t k = 0; k < 64; ++k) EXPECT_EQ(a[k] + b[k], 1) << k;
}

TEST_F(CgmDrawingTest, ColourTableAfterTheBufferedPolyline) {
  // The polyline is still being gathered when the table arrives; it must be written first to keep
  // the order of the stream.
  const std::vector<CharElement> els =
      body(joined({{move(0, 0), draw(0.5f, 0.5f), colourTable(250, std::vector<std::array<int, 3>>(10, {9, 9, 9}))}}));
  std::vector<std::string> n;
  for (const CharElement& e : els) n.push_back(isoNameOf(e));
  EXPECT_EQ(n, (std::vector<std::string>{"POLYLINE", "COLOUR TABLE"}));
  for (const BinElement& e : binaryBody(joined({{colourTable(250, std::vector<std::array<int, 3>>(10, {9, 9, 9}))}}))) {
    if (isoNameOf(e) != "COLOUR TABLE") continue;
    // The start index takes 2 bytes and six entries of three bytes take 18. The last four of the
    // ten entries would fall beyond 255 and are dropped; a table starting at 256 has none left and
    // writes nothing.
    EXPECT_EQ(e.params.size(), 20u);  // entries 250 to 255
    EXPECT_EQ(be16(e.params, 0), 250);
  }
  EXPECT_TRUE(names(joined({{colourTable(256, {{1, 1, 1}})}})).empty());
}

TEST_F(CgmDrawingTest, PatternOverTwoCommandsIsOneTable) {
  // Both commands repeat the index and the 4 x 2 size and bring one row of four cells. The first,
  // with 256 added to its index, must not produce an element of its own.
  std::vector<int> first{5 + 256, 4, 2, 1, 2, 3, 4}, second{5, 4, 2, 5, 6, 7, 8};
  const std::vector<CharElement> els = body(joined({{intCmd(11, 2, first), intCmd(11, 2, second)}}));
  ASSERT_EQ(els.size(), 1u);
  ASSERT_EQ(isoNameOf(els[0]), "PATTERN TABLE");
  std::vector<long> v;
  for (const CharToken& t : els[0].params) v.push_back(charInteger(t));
  // Kernel pattern 5 is table index 3, followed by 4 columns, 2 rows, two zeros and the cells of
  // both commands in order.
  EXPECT_EQ(v, (std::vector<long>{3, 4, 2, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
  // its size is the one a later fill with index 5 takes
  Stream s = joined({{intCmd(11, 2, first), intCmd(11, 2, second), inlineCmd(8, 11, 5), move(0, 0), draw(1, 0),
                   draw(0, 1), inlineCmd(8, 11, 0)}});
  for (const BinElement& e : binaryBody(s)) {
    if (isoNameOf(e) != "PATTERN SIZE") continue;
    // PATTERN SIZE holds a height vector and a width vector. Byte 4 is the height's y, two rows,
    // and byte 8 the width's x, four columns, at 1/512 a cell.
    EXPECT_DOUBLE_EQ(fixedReal(e.params, 4), 2.0 / 512);
    EXPECT_DOUBLE_EQ(fixedReal(e.params, 8), 4.0 / 512);
  }
}

TEST_F(CgmDrawingTest, ClearTextDoublesQuotes) {
  openDriver(Options{.variant = 4});
  send(joined({textOf("say \"hi\"", 0.3f, 0.05f)}));
  const std::vector<TextElement> els = readClearText(finish());
  for (const TextElement& e : els) {
    if (isoNameOf(e) != "TEXT") continue;
    ASSERT_EQ(e.params.size(), 3u);
    EXPECT_EQ(e.params[1], "FINAL");
    // The reader leaves the outer quotes in place, so the expected string has them once and the
    // quotes around hi twice.
    EXPECT_EQ(e.params[2], "\"say \"\"hi\"\"\"");
    return;
  }
  FAIL() << "no TEXT";
}

}  // namespace
}  // namespace wr::test
