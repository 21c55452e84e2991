// tests/graphics/drivers/postscript/draw_test.cpp: the PostScript driver's
// paths, markers, line types and widths, colours, arcs and texts.
#include <cmath>
#include <numbers>
#include <sstream>

#include "graphics/drivers/postscript/ps_fixture.h"

namespace wr::test {
namespace {

struct Pt {
  double x, y;
};

// The polylines a page body strokes, read back by following the prolog's
// path procedures (VmS, VmV, VmR, Vm2, VmE); any other procedure name
// only clears the operand stack.
std::vector<std::vector<Pt>> strokes(const std::string& page) {
  std::vector<std::vector<Pt>> done, path;
  std::vector<double> stack;
  Pt at{0, 0};
  const auto pop = [&] {
    const double v = stack.back();
    stack.pop_back();
    return v;
  };
  const auto lines = [&] {
    const int n = static_cast<int>(pop());
    for (int i = 0; i < n; ++i) {
      const double dy = pop(), dx = pop();
      at = {at.x + dx, at.y + dy};
      path.back().push_back(at);
    }
  };
  const auto stroke = [&] {
    for (auto& p : path) done.push_back(p);
    path.clear();
  };
  std::istringstream in(page);
  for (std::string t; in >> t;) {
    if (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' || t[0] == '.') {
      stack.push_back(std::stod(t));
    } else if (t == "VmS") {
      const double y = pop(), x = pop();
      path.clear();
      at = {x, y};
      path.push_back({at});
    } else if (t == "VmV") {
      lines();
      if (pop() == 1) stroke();
    } else if (t == "VmR") {
      const double dy = pop(), dx = pop();
      at = {at.x + dx, at.y + dy};
      path.push_back({at});
      lines();
      if (pop() == 1) stroke();
    } else if (t == "VmE") {
      stroke();
    } else {
      stack.clear();
    }
  }
  return done;
}

// The procedure names of a text, in order.
std::vector<std::string> procedures(const std::string& page) {
  std::vector<std::string> names;
  std::istringstream in(page);
  for (std::string t; in >> t;) {
    if (std::isupper(static_cast<unsigned char>(t[0])) && t.find_first_of("(<[/") == std::string::npos) names.push_back(t);
  }
  return names;
}

// Whether the text starts with the prefix.
::testing::AssertionResult startsWith(const std::string& text, const std::string& prefix) {
  if (text.compare(0, prefix.size(), prefix) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n" << text.substr(0, prefix.size() + 40) << "\ndoes not start with\n" << prefix;
}

// What follows the picture begin (colour, line type and width).
std::string drawing(const std::string& file) {
  const std::string b = PsTest::body(file);
  const std::size_t at = b.find("1.5 SlW\n");
  return at == std::string::npos ? b : b.substr(at + 8);
}

TEST_F(PsTest, ShortSolidSegmentsAreDrawnAsLongAsTheLineIsWide) {
  const std::pair<Pt, const char*> cases[] = {
      {{100, 100}, "98.5 100 VmS\n1 3 0 1 VmV\n"},  // no length: level, centred on the point
      {{101, 100}, "99 100 VmS\n1 3 0 1 VmV\n"},    // 1 long: 1 added at each end
  };
  for (const auto& [end, text] : cases) {
    open({}, "short" + std::to_string(static_cast<int>(end.x)) + ".PS");
    beginInDeviceUnits();
    h().command(picCommand(12, 2, 20));  // width 3
    h().move(100, 100);
    h().draw(static_cast<float>(end.x), static_cast<float>(end.y));
    EXPECT_TRUE(startsWith(drawing(finish()), std::string("3 SlW\n") + text + "PgEnd\n"));
  }
}

TEST_F(PsTest, LongPolylineGoesOutInPiecesOfAHundredPoints) {
  open();
  beginInDeviceUnits();
  std::vector<Pt> drawn;
  for (int i = 0; i < 250; ++i) {
    const Pt p{100.0 + 4 * i, 300.0 + 30 * std::sin(i / 10.0)};
    drawn.push_back({p.x, std::trunc(static_cast<float>(p.y) * 10.0 + 0.5) / 10});
    if (i == 0) {
      h().move(static_cast<float>(p.x), static_cast<float>(p.y));
    } else {
      h().draw(static_cast<float>(p.x), static_cast<float>(p.y));
    }
  }
  const std::string page = drawing(finish());
  EXPECT_EQ(occurrences(page, "VmS"), 1);
  // Flags 0, 0, 1 and pair counts 99, 99, 51: each piece repeats the last
  // point of the one before.
  const std::vector<std::string> names = procedures(page);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"VmS", "VmV", "VmV", "VmV"}));
  const std::size_t s1 = page.find("VmS\n") + 4, v1 = page.find("VmV"), v2 = page.find("VmV", v1 + 1),
                    v3 = page.find("VmV", v2 + 1);
  EXPECT_EQ(page.substr(s1, 2), "0 ");
  EXPECT_EQ(page.substr(v1 + 4, 2), "0 ");
  EXPECT_EQ(page.substr(v2 + 4, 2), "1 ");
  EXPECT_EQ(page.substr(v1 - 3, 3), "99 ");
  EXPECT_EQ(page.substr(v2 - 3, 3), "99 ");
  EXPECT_EQ(page.substr(v3 - 3, 3), "51 ");
  const auto lines = strokes(page);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(lines[0][i].x, drawn[i].x, 1e-6) << i;
    EXPECT_NEAR(lines[0][i].y, drawn[i].y, 1e-6) << i;
  }
}

TEST_F(PsTest, MoveContinuesThePathWithARelativeMove) {
  open();
  beginInDeviceUnits();
  h().move(0, 0);
  h().draw(10, 0);
  h().draw(20, 0);
  h().move(0, 50);
  h().draw(30, 50);
  EXPECT_TRUE(startsWith(drawing(finish()), "0 0 VmS\n0 10 0 10 0 2 VmV\n1 30 0 1 -20 50 VmR\nPgEnd\n"));
}

// Six polylines of 101 points: the path is stroked once more than 500
// points were written in it, and a new one begins.
TEST_F(PsTest, PathIsStrokedOnceItHoldsFiveHundredPoints) {
  open();
  beginInDeviceUnits();
  for (int k = 0; k < 6; ++k) {
    h().move(0, 100.0f + 10 * k);
    for (int i = 1; i <= 100; ++i) h().draw(static_cast<float>(i), 100.0f + 10 * k);
  }
  const std::string page = drawing(finish());
  EXPECT_EQ(occurrences(page, "VmS"), 2);
  const auto lines = strokes(page);
  ASSERT_EQ(lines.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    ASSERT_EQ(lines[k].size(), 101u);
    EXPECT_NEAR(lines[k].front().x, 0, 1e-9);
    EXPECT_NEAR(lines[k].back().x, 100, 1e-9);
    EXPECT_NEAR(lines[k].back().y, 100 + 10.0 * static_cast<double>(k), 1e-9);
  }
}

TEST_F(PsTest, DottedLineTypeSetsRoundCapsAndPutsThemBack) {
  open();
  beginInDeviceUnits();
  h().command(picCommand(8, 1, 2));
  h().move(0, 0);
  h().draw(10, 10);
  h().draw(20, 0);
  h().command(picCommand(8, 1, 1));
  h().command(picCommand(8, 1, 6));
  h().command(picCommand(8, 1, 5));
  h().command(picCommand(12, 3, 20));  // dash size 2
  h().command(picCommand(8, 1, 12));   // 10 and above: solid
  EXPECT_TRUE(startsWith(drawing(finish()),
                         "1 SlC\n0 0 VmS\n10 -10 10 10 2 Vm2\n0 SlC\n4 15 Ldef\n5 30 Ldef\n5 60 Ldef\nLt1\nPgEnd\n"));
}

TEST_F(PsTest, MarkersTakeTheirSizeAndType) {
  allowance_ = 8;  // markers reach their size beyond the point
  open();
  beginInDeviceUnits();
  h().move(100, 200);
  h().reals(picCommand(4, 6, 1), {0.001f});  // 1.2 device units: too small
  h().command(picCommand(8, 0, 3));
  h().reals(picCommand(4, 6, 1), {0.02f});  // 0.5 x 0.02 x 2312
  h().command(picCommand(8, 0, 9));          // no such type: a dot
  h().move(300, 200);
  h().command(picCommand(8, 0, 8));
  EXPECT_TRUE(
      startsWith(drawing(finish()), "3 14.7 100 200 Mark\n0 23.1 100 200 Mark\n8 23.1 300 200 Mark\nPgEnd\n"));
}

TEST_F(PsTest, ColoursAreWrittenOnChangeOnly) {
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{0, 1}, "1 0 0 RGB\n0 0 0 RGB\n0.86 0.58 0.44 RGB\n"},  // colour 8: 219 147 112
      {{}, "0.3 Gv\n0 Gv\n0.646 Gv\n"},                         // 30 r + 59 g + 11 b
  };
  int k = 0;
  for (const auto& [options, text] : cases) {
    open(options, "colour" + std::to_string(k++) + ".PS");
    beginInDeviceUnits();
    h().command(picCommand(11, 0, 1), {2});
    h().command(picCommand(11, 0, 1), {2});
    h().command(picCommand(11, 0, 1), {300});  // beyond the table: colour 1
    h().command(picCommand(11, 0, 1), {8});
    EXPECT_TRUE(startsWith(drawing(finish()), std::string(text) + "PgEnd\n"));
  }
}

TEST_F(PsTest, RedefiningTheCurrentColourWritesItAgainAtOnce) {
  open({0, 1});
  beginInDeviceUnits();
  h().command(picCommand(11, 0, 1), {2});
  h().command(picCommand(11, 1, 7), {1, 9, 9, 9, 0, 128, 255});  // entries 1 and 2
  EXPECT_NE(drawing(h().contents()).find("1 0 0 RGB\n0 0.5 1 RGB\n"), std::string::npos);
  h().command(picCommand(11, 1, 4), {256, 1, 2, 3});  // no such entry: nothing
  EXPECT_EQ(occurrences(drawing(finish()), "RGB"), 2);
}

TEST_F(PsTest, ArcsAreWrittenWithTheirAngles) {
  open();
  beginInDeviceUnits();
  h().point(9, 1000, 1000);  // centre
  h().move(1100, 1000);
  h().point(5, 1100, 1000);  // back to the start: a whole circle
  h().command(picCommand(8, 8, 0));
  h().point(5, 1000, 1100);
  h().move(1100, 1000);
  h().command(picCommand(8, 9, 1));  // clockwise, a quarter
  const std::string file = finish();
  EXPECT_TRUE(startsWith(drawing(file), "1000 1000 100 0 360 0 1 GcA\nVmE\n1000 1000 100 0 90 1 1 GcA\nVmE\nPgEnd\n"));
  // The whole circle is in the box: x and y 900 to 1100, that is
  // floor(20 + 216 - 0.18), floor(816 - 264 - 0.18), ceil(20 + 264 + 0.18)
  // and ceil(816 - 216 + 0.18) points with half the 1.5-unit line.
  EXPECT_NE(file.find("%%BoundingBox: 235 551 285 601 "), std::string::npos);
}

TEST_F(PsTest, LineWidthsFollowTheirCode) {
  open();
  beginInDeviceUnits();
  h().command(picCommand(8, 2, 64));   // 1.5 x 64 / 128
  h().command(picCommand(8, 2, 68));   // less than 0.1 from it: nothing
  h().command(picCommand(8, 2, 255));  // 12
  h().command(picCommand(8, 2, 0));    // at least 0.01
  EXPECT_TRUE(startsWith(drawing(finish()), "0.75 SlW\n12 SlW\n0.01 SlW\nPgEnd\n"));
}

// ---- text ----

class PsText : public PsTest {
 protected:
  void SetUp() override {
    allowance_ = 12;  // glyphs reach beyond the text's box by less than a character
    open();
    beginInDeviceUnits();
    h().reals(picCommand(4, 7, 2), {0.7f, 1});
  }
  // A text of the box start, end and up point.
  void text(std::string_view s, Pt start, Pt end, Pt up) {
    h().move(static_cast<float>(start.x), static_cast<float>(start.y));
    h().point(5, static_cast<float>(end.x), static_cast<float>(end.y));
    h().point(9, static_cast<float>(up.x), static_cast<float>(up.y));
    h().text(s);
  }
};

TEST_F(PsText, OutlineSlotDefinesItsBaseFirstAndEscapesWhatItMust) {
  h().command(picCommand(8, 13, 7));
  h().command(picCommand(8, 12, 0));  // no national characters
  // 8 characters on 300 units: h = 37.5, o = 0.7 h = 26.25, u = 30; the
  // matrix is o x 1.37174 / 0.7 and u x 1.37174.
  text("A(b)\\c^\xc8", {100, 100}, {400, 100}, {100, 130});
  EXPECT_TRUE(startsWith(drawing(finish()),
                         "/Helvetica-Bold /GfE 4 Cfont /GfH 7 4 MfO\n[51.44 0 0 41.15 0 0] 7 Sfont\n"
                         "(A\\(b\\)\\\\c\\136\\310) 0 100 100 GtX\nPgEnd\n"));
}

TEST_F(PsText, NextTextGoesOnWhereTheLastEnded) {
  text("abcdefghij", {100, 100}, {400, 100}, {100, 130});
  h().point(5, 700, 100);
  h().point(9, 400, 130);
  h().text("klmnopqrst");
  h().move(100, 300);  // a move ends the run
  h().point(5, 400, 300);
  h().point(9, 100, 330);
  h().text("uvwxyzabcd");
  EXPECT_TRUE(startsWith(drawing(finish()),
                         "/Courier /GfA 0 Cfont\n[51.46 0 0 51.46 0 0] 0 Sfont\n(abcdefghij) 0 100 100 GtX\n"
                         "(klmnopqrst) 0 0 Gtx2\n(uvwxyzabcd) 0 100 300 GtX\nPgEnd\n"));
}

TEST_F(PsText, JustifiedSpacedAndTurnedTexts) {
  h().reals(picCommand(4, 4, 2), {0.5f, 0});
  // h = 30, o = 21: the anchor is half of 300 - 30 + 21 along the baseline.
  text("abcdefghij", {100, 100}, {400, 100}, {100, 130});
  h().reals(picCommand(4, 4, 2), {0, 0});
  h().reals(picCommand(4, 7, 2), {0.5f, 1});
  // Spacing (0.7 - 0.5) x h x 1.71526 x 0.87 before the string.
  text("abcdefghij", {100, 300}, {400, 300}, {100, 330});
  h().reals(picCommand(4, 7, 2), {0.7f, 1});
  text("abcdefghij", {600, 100}, {600, 400}, {570, 100});  // up the page
  const std::string page = drawing(finish());
  EXPECT_NE(page.find("(abcdefghij) 0 0.5 245.5 100 GtxJ\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\n8.95 (abcdefghij) 0 100 300 GaX\n"), std::string::npos) << page;
  EXPECT_NE(page.find("(abcdefghij) 90 600 100 GtX\n"), std::string::npos) << page;
}

TEST_F(PsText, NationalVariantsReplaceTheirCharacters) {
  text("[|]", {100, 100}, {400, 100}, {100, 160});  // variant 2 at the open
  h().command(picCommand(8, 12, 0));
  text("[|]", {100, 200}, {400, 200}, {100, 260});
  h().command(picCommand(8, 12, 11));
  text("^", {100, 300}, {400, 300}, {100, 360});
  const std::string page = drawing(finish());
  EXPECT_NE(page.find("(\\306\\370\\305) "), std::string::npos) << page;
  EXPECT_NE(page.find("([|]) "), std::string::npos) << page;
  EXPECT_NE(page.find("(\\334) "), std::string::npos) << page;
}

TEST_F(PsText, ControlCharactersAreEscapedAndTheSymbolFontIsNotRedefined) {
  h().command(picCommand(8, 13, 18));
  text(std::string("a\x07\x1b" "b", 4), {100, 100}, {400, 100}, {100, 130});
  const std::string page = drawing(finish());
  EXPECT_NE(page.find("/Symbol findfont ["), std::string::npos) << page;
  EXPECT_NE(page.find("] makefont setfont\n(a\\007\\033b) "), std::string::npos) << page;
  EXPECT_EQ(page.find("Cfont"), std::string::npos);
}

TEST_F(PsText, TooSmallBoxWritesNoTextButMovesOn) {
  text("abc", {100, 100}, {101, 100}, {100, 130});  // 0.23 units a character
  h().draw(200, 100);
  const std::string page = drawing(finish());
  EXPECT_EQ(page.find('('), std::string::npos);
  EXPECT_NE(page.find("100 100 VmS\n1 100 0 1 VmV\n"), std::string::npos) << page;  // from the pen
}

// Ghostscript draws the curve where the driver put it: a wide sine wave
// rendered at 72 dots per inch has ink on its points and none beside it.
TEST_F(PsTest, RenderedCurveHasInkWhereItWasDrawn) {
  open();
  beginInDeviceUnits();
  h().command(picCommand(8, 2, 200));  // 1.5 + 72 x 10.5 / 127 = 7.45 units wide
  const auto y = [](double x) { return 1000 + 400 * std::sin(x / 300); };
  for (int x = 200; x <= 2000; x += 20) {
    if (x == 200) {
      h().move(static_cast<float>(x), static_cast<float>(y(x)));
    } else {
      h().draw(static_cast<float>(x), static_cast<float>(y(x)));
    }
  }
  finish();
  const auto image = renderPage(h().path(), 72);
  ASSERT_TRUE(image);
  // Landscape: page x = 20 + 0.24 y, page y = 25 + 791 - 0.24 x; the image
  // has its rows from the top of the 842-point page.
  const auto pixel = [&](double x, double yy) {
    return std::pair<int, int>{static_cast<int>(20 + 0.24 * yy), static_cast<int>(842 - (816 - 0.24 * x))};
  };
  for (int x = 260; x <= 1940; x += 120) {
    const auto [px, py] = pixel(x, y(x));
    EXPECT_TRUE(image->ink(px, py)) << x;
    const auto [qx, qy] = pixel(x, y(x) + 80);  // 19 points aside
    EXPECT_FALSE(image->ink(qx, qy)) << x;
  }
}

}  // namespace
}  // namespace wr::test
