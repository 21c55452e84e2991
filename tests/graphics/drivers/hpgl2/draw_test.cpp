// tests/graphics/drivers/hpgl2/draw_test.cpp: the HP-GL/2 driver's moves and
// lines as encoded polylines, pens, line types and widths, filled areas,
// raster patterns, arcs and markers; and hp2xx reading the lines back.
#include <cmath>
#include <regex>
#include <tuple>

#include "graphics/drivers/hpgl2/hp2_fixture.h"

namespace wr::test {
namespace {

// What the picture begin writes before the first point: pen 1, solid, 0.2 mm.
constexpr std::string_view kBegin = "SP1LTPW.2";

TEST_F(Hp2Test, MovesAndLinesAreEncodedRelativeToTheLastPoint) {
  open();
  beginInPlotterUnits();
  h().move(0, 0);
  h().draw(0, 0);    // the absolute start; nothing to draw
  h().move(10, 0);
  h().draw(110, -3);
  h().draw(110, -3);  // the same point: nothing
  // Pen up to (10, 0) and a dot there, then 100 as 200 = 6 x 32 + 8 and -3
  // as 7.
  EXPECT_EQ(since(), std::string(kBegin) + "PA0,0PE7<s___Gef");
  EXPECT_EQ(finish().substr(std::string(kBegin).size() + 16), ";PU;" + std::string{kEsc} + "%0A" + kEsc + "E\r\n");
}

TEST_F(Hp2Test, PolylineDecodesBackToItsPoints) {
  open();
  beginInPlotterUnits();
  const std::vector<std::pair<int, int>> points{{1000, 1000}, {1500, 1000}, {1500, 3000}, {-200, 40000}, {7, 7}};
  h().move(static_cast<float>(points[0].first), static_cast<float>(points[0].second));
  for (std::size_t i = 1; i < points.size(); ++i) {
    h().draw(static_cast<float>(points[i].first), static_cast<float>(points[i].second));
  }
  const std::string out = finish();
  const std::size_t pe = out.find("PE7");
  ASSERT_NE(pe, std::string::npos);
  EXPECT_EQ(out.substr(0, pe), std::string(kBegin) + "PA1000,1000");
  const auto pairs = decodePe(std::string_view(out).substr(pe + 3));
  ASSERT_EQ(pairs.size(), points.size() - 1);
  long long x = 1000, y = 1000;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    x += pairs[i].dx;
    y += pairs[i].dy;
    EXPECT_FALSE(pairs[i].penUp);
    EXPECT_EQ(x, points[i + 1].first);
    EXPECT_EQ(y, points[i + 1].second);
  }
}

// hp2xx draws the polylines at the points written: its SVG, drawn at true
// size over 0 to 8000 units each way, holds them at 72 / 25.4 / 40 of a
// point per unit with y downward.
TEST_F(Hp2Test, Hp2xxDrawsThePolylinesWhereTheyWereWritten) {
  open({0, 1, 0, 1});  // bare HP-GL/2
  beginInPlotterUnits();
  const std::vector<std::vector<std::pair<int, int>>> lines{
      {{400, 400}, {2400, 400}, {2400, 3600}, {1200, 5000}},
      {{6000, 1000}, {7000, 7000}, {5000, 6500}}};
  for (const auto& line : lines) {
    h().move(static_cast<float>(line[0].first), static_cast<float>(line[0].second));
    for (std::size_t i = 1; i < line.size(); ++i) {
      h().draw(static_cast<float>(line[i].first), static_cast<float>(line[i].second));
    }
  }
  finish();
  const auto svg = hp2xxSvg(h().path(), 8000, 8000);
  ASSERT_TRUE(svg);
  // One polyline each; the frame's pen-up move to the origin leaves a
  // path of one point there.
  const auto paths = hp2xxPolylines(*svg, 8000);
  ASSERT_EQ(paths.size(), lines.size() + 1) << *svg;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    ASSERT_EQ(paths[k].size(), lines[k].size()) << k;
    for (std::size_t i = 0; i < lines[k].size(); ++i) {
      EXPECT_NEAR(paths[k][i].first, lines[k][i].first, 0.5) << k << " " << i;
      EXPECT_NEAR(paths[k][i].second, lines[k][i].second, 0.5) << k << " " << i;
    }
  }
  ASSERT_EQ(paths.back().size(), 1u);
  EXPECT_NEAR(paths.back()[0].first, 0, 0.5);
  EXPECT_NEAR(paths.back()[0].second, 0, 0.5);
}

struct LineType {
  const char* name;
  int code;
  int scale;  // pattern scale argument (tenths), 0 for 1
  const char* written;
};

class Hp2LineType : public Hp2Test, public ::testing::WithParamInterface<LineType> {};

TEST_P(Hp2LineType, IsWrittenBeforeTheNextLine) {
  open();
  beginInPlotterUnits();
  h().move(100, 100);
  h().draw(200, 100);
  if (GetParam().scale != 0) h().command(picCommand(12, 3, GetParam().scale));
  h().command(picCommand(8, 1, GetParam().code));
  h().draw(300, 100);
  const std::string out = since();
  const std::size_t at = out.find(';');
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.substr(at + 1, out.find("PE7", at) - at - 1), GetParam().written) << out;
  finish();
}

INSTANTIATE_TEST_SUITE_P(
    Types, Hp2LineType,
    ::testing::Values(LineType{"PatternOfThreeRelative", 35, 0, "LT5,3.0,0"},
                      LineType{"PatternScaled", 5, 0, "LT5,5.0,1"},
                      LineType{"PatternScaleTwo", 5, 20, "LT5,10.0,1"},
                      LineType{"RoundDots", 3, 0, "LA1,4LT1,2.5,1PW.36"},
                      LineType{"Adaptive", 108, 0, "LT-6,10.0,1"},
                      LineType{"DotsOnly", 2, 0, "LA1,4LTPW.36"},
                      LineType{"PatternDigitsDropped", 12, 0, "LA1,4LTPW.36"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hp2Test, DotsAreLeftAtEveryPointAndTheLineTypeIsWrittenEachTime) {
  open();
  beginInPlotterUnits();
  h().command(picCommand(8, 1, 2));
  h().move(100, 100);
  h().draw(200, 100);
  h().draw(200, 200);
  h().command(picCommand(8, 1, 2));
  h().draw(300, 200);
  h().command(picCommand(8, 1, 1));
  h().draw(300, 300);
  const std::string out = since();
  EXPECT_EQ(occurrences(out, "LA1,4LT"), 2) << out;
  EXPECT_NE(out.find("LALTPW.2"), std::string::npos) << out;  // solid again
  // From (200, 100): pen up to (200, 200) and a dot there.
  EXPECT_NE(out.find("PA200,100PE7<_Ge__;"), std::string::npos) << out;
  finish();
}

TEST_F(Hp2Test, SolidFillShadesByTheGreyOfTheColourIndex) {
  open({0, 0, 0, 0});  // shading mode
  beginInPlotterUnits();
  h().command(picCommand(11, 0, 1), {2});  // red: 100 - 30 = 70
  for (int k = 0; k < 2; ++k) {
    h().command(picCommand(8, 11, 1));
    h().move(100, 100);
    h().draw(1100, 100);
    h().draw(600, 900);
    h().command(picCommand(8, 11, 0));
  }
  const std::string out = since();
  EXPECT_EQ(out.substr(0, out.find("PE7")), std::string(kBegin) + "FT10,70PA100,100PM");
  EXPECT_EQ(occurrences(out, "FT"), 1);  // the same fill once
  EXPECT_EQ(occurrences(out, ";PM2FP"), 2);
  finish();
}

TEST_F(Hp2Test, ShadedStyleTakesItsOwnPenAndGivesItBack) {
  open();
  beginInPlotterUnits();
  h().command(picCommand(11, 0, 1), {5});
  h().command(picCommand(8, 1, 5));
  h().command(picCommand(8, 11, 130));  // pen 1, shading level 2: 15 %
  h().move(100, 100);
  h().draw(900, 100);
  h().draw(500, 500);
  h().command(picCommand(8, 11, 0));
  h().move(100, 1000);
  h().draw(900, 1000);
  const std::string out = since();
  EXPECT_NE(out.find("SP1LTPW.2FT10,15PA100,100PM"), std::string::npos) << out;
  // After the area: pen 5 and the dashed line again.
  EXPECT_NE(out.find(";PM2FPSP5LT5,5.0,1PUPA100,1000"), std::string::npos) << out;
  finish();
}

TEST_F(Hp2Test, RasterPatternIsDefinedAtMost64Square) {
  open();
  beginInPlotterUnits();
  h().command(picCommand(11, 2, 6), {3 + 256, 100, 8, 1, 300});  // continued
  h().command(picCommand(11, 2, 5), {3, 100, 8, 2});
  h().command(picCommand(11, 2, 4), {11, 2, 2, 1});  // no such pattern
  h().command(picCommand(8, 11, 3));
  const std::string out = since();
  EXPECT_EQ(out.substr(0, out.find("FT")), "RF1,64,8,1,1,2;" + std::string(kBegin));
  EXPECT_NE(out.find("FT11,1"), std::string::npos);
  finish();
}

TEST_F(Hp2Test, ArcBackToItsStartIsAWholeCircleEitherWay) {
  open();
  beginInPlotterUnits();
  for (int direction : {0, 1}) {
    h().move(2000, 1000);
    h().point(9, 1000, 1000);   // centre
    h().point(5, 2000, 1000);   // end at the start
    h().command(picCommand(8, 8 + direction, direction));
  }
  h().point(5, 1000, 2000);  // a quarter counter-clockwise
  h().command(picCommand(8, 8, 0));
  const std::string out = since();
  EXPECT_EQ(out.substr(std::string(kBegin).size()),
            "PA2000,1000PDAA1000,1000,360.0,5.0;PUPA2000,1000PDAA1000,1000,360.0,5.0;AA1000,1000,90.0,5.0;");
  finish();
}

// Marker 8 is the plus and the cross over each other: a square of
// 2 x 40 units about the point, drawn on a 5 by 5 grid of 20 units.
TEST_F(Hp2Test, StarMarkerDrawsThePlusAndTheCross) {
  open();
  beginInPlotterUnits();
  h().reals(picCommand(4, 6, 1), {81.0f / 7800});  // 81 units: half-size 40
  h().move(1000, 1000);
  h().command(picCommand(8, 0, 8));
  const std::string out = since();
  const std::size_t pa = out.find("PA");
  ASSERT_NE(pa, std::string::npos);
  EXPECT_EQ(out.substr(pa, out.find("PE7") - pa), "PA1000,960");  // plus: move (2, 0)
  const auto pairs = decodePe(std::string_view(out).substr(out.find("PE7") + 3));
  std::vector<std::tuple<long long, long long, bool>> points;
  long long x = 1000, y = 960;
  for (const PePair& p : pairs) {
    x += p.dx;
    y += p.dy;
    if (p.dx != 0 || p.dy != 0) points.emplace_back(x, y, p.penUp);
  }
  const std::vector<std::tuple<long long, long long, bool>> expected{
      {1000, 1040, false}, {960, 1000, true}, {1040, 1000, false},  // plus
      {960, 960, true},    {1040, 1040, false},                     // cross
      {960, 1040, true},   {1040, 960, false}};
  EXPECT_EQ(points, expected);
  finish();
}

}  // namespace
}  // namespace wr::test
