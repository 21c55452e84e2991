// tests/drawing/colours_test.cpp: the named colours of displays, the
// colour rule, the colour ramps and what the device gets of them (against
// Python's colorsys).

#include "drawing_fixture.h"

namespace wr::test {
namespace {

using Colours = DrawingTest;

std::string colourOf(std::string_view object, int number = 0) {
  std::string c(20, '?');
  DWOCOL("GET", object, number, FText(c));
  return std::string(trimmedView(c));
}
void setColour(std::string_view object, std::string name, int number = 0) {
  DWOCOL("PUT", object, number, FText(name));
}

TEST_F(Colours, ObjectColoursAreStoredByNameInAnyCase) {
  init();
  int st = 99;
  DWNDIS("GRAPH", "G", st);
  DWSDIS("GRAPH", "G", st);
  setColour("Line", "red");
  EXPECT_EQ(colourOf("LINE"), "RED");
  EXPECT_EQ(dw::dwState().colourRecords[2].object[dw::kObjLine], 2);
  setColour("TEXT", "default");
  EXPECT_EQ(colourOf("text"), "DEFAULT");
  setColour("POLYGON-EDGE", "BLUE", 0);  // every edge
  setColour("POLYGON-EDGE", "CYAN", 3);
  EXPECT_EQ(colourOf("POLYGON-EDGE", 1), "BLUE");
  EXPECT_EQ(colourOf("POLYGON-EDGE", 3), "CYAN");
  EXPECT_EQ(colourOf("POLYGON-EDGE", 11), "");
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOCOL called with GET and illegal polygon edge number: 11"}));
  setColour("LINE", "CHARTREUSE");
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOCOL called with illegal COLOUR: CHARTREUSE"}));
  EXPECT_EQ(colourOf("LINE"), "RED");
  setColour("HALO", "RED");
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOCOL called with illegal OBJECT: HALO"}));
  // A reset takes every object back to DEFAULT.
  DWIDIS("GRAPH", "G", st);
  EXPECT_EQ(colourOf("LINE"), "DEFAULT");
}

TEST_F(Colours, CurveColoursBelongToTheCurvesOfTheGraph) {
  init();
  int st = 99;
  DWNDIS("GRAPH", "G", st);
  DWSDIS("GRAPH", "G", st);
  int curve = 0;
  DWNCUR(-1, -1, -1, -1, "", curve, st);
  DWOCUR("ADD", curve, "Points", st);
  ASSERT_EQ(st, 0);
  setColour("CURVE", "MAGENTA", curve);
  EXPECT_EQ(colourOf("CURVE", curve), "MAGENTA");
  EXPECT_EQ(colourOf("CURVE", curve + 1), "");  // not in the graph
}

TEST_F(Colours, DefaultColoursAndTheMonochromeRule) {
  init();
  dw::DwState& s = dw::dwState();
  // Curves cycle through 13 colours; object kinds take their own defaults.
  const int expected[] = {7, 5, 3, 1, 6, 2, 4, 8, 9, 10, 11, 12, 13, 7};
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(DWWGCO(-n, -1), expected[n - 1]) << n;
  const int objects[] = {1, 1, 1, 1, 7, 5, 2, 1};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(DWWGCO(k, -1), objects[k - 1]) << k;
  EXPECT_EQ(DWWGCO(3, 22), 22);
  EXPECT_EQ(DWWGCO(12, -1), 1);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Illegal use of DWWGCO: Trying to get a",
                                                     "default colour for an unknown object", "number: 12"}));
  // Colour off: everything in the foreground but the background itself.
  s.colourInUse = false;
  EXPECT_EQ(DWWGCO(-9, -1), 1);
  EXPECT_EQ(DWWGCO(2, 5), 1);
  EXPECT_EQ(DWWGCO(2, 0), 0);
}

// The colour-table entries the device got: index, red, green, blue.
std::vector<std::array<int, 4>> tableEntries(const CaptureDriver& d) {
  std::vector<std::array<int, 4>> r;
  for (const CapturedCall& c : d.commands()) {
    if (c.cls() != pic::kColour || c.type() != pic::kColourTable) continue;
    const int first = c.intArg(1);
    const int n = (c.argument() - 1) / 3;
    for (int k = 0; k < n; ++k) r.push_back({first + k, c.intArg(2 + 3 * k), c.intArg(3 + 3 * k), c.intArg(4 + 3 * k)});
  }
  return r;
}

TEST_F(Colours, RampsFallFrom86To14PercentLightness) {
  init();
  DWWCDF("Mono Grey", 8, {}, {});
  const auto& e = dw::dwState().colours.entries;
  ASSERT_EQ(e.size(), 10u);
  const double want[] = {86, 75.714, 65.429, 55.143, 44.857, 34.571, 24.286, 14};
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(e[static_cast<std::size_t>(k + 2)].lightness, want[k], 1e-3) << k;
  EXPECT_EQ(e[1].name, "ANTI-BACKGROUND");  // the first two entries stay
  EXPECT_EQ(dw::dwState().colours.logo1, 11);
  EXPECT_EQ(dw::dwState().colours.logo2, 12);
  DWWCDF("Mono Red", 0, {}, {});
  EXPECT_EQ(e.size(), 2u);
}

TEST_F(Colours, EachTintedRampReachesTheDeviceAsColorsysHasIt) {
  initWithGraph();
  begin();
  // The table's red (hue 120), green (240) and blue (0) are the kernel's
  // hues 0, 120 and 240.
  const struct {
    const char* option;
    double kernelHue;
  } ramps[] = {{"Mono Red", 0}, {"Mono Green", 120}, {"Mono Blue", 240}};
  for (const auto& ramp : ramps) {
    SCOPED_TRACE(ramp.option);
    DWWCDF(ramp.option, 5, {}, {});
    ps_->clear();
    DWWCTB();
    std::vector<std::array<double, 3>> hls;
    for (double l : {0.86, 0.68, 0.50, 0.32, 0.14}) hls.push_back({ramp.kernelHue, l, 1.0});
    const auto ref = colorsysHlsToRgb(hls);
    ASSERT_EQ(ref.size(), 5u);
    const auto got = tableEntries(*ps_);
    ASSERT_GE(got.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(got[k][0], static_cast<int>(k) + 2);
      for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[k][c + 1], 255 * ref[k][c], 1.0) << k << " " << c;
    }
    // Then the two logo colours, at indices 8 and 9.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[5][0], 8);
    EXPECT_EQ(got[6][0], 9);
  }
  end();
}

TEST_F(Colours, ACountIsCutSoThatTheEntriesFitTheTable) {
  init();
  DWWCDF("Mono Blue", 400, {}, {});
  EXPECT_EQ(dw::dwState().colours.entries.size(), 256u);
  EXPECT_EQ(dw::dwState().colours.logo1, -1);  // no room for the logo colours
  const std::vector<std::string> names{"sea", "sky"};
  const std::vector<float> hls{0, 40, 80, 0, 70, 60};
  DWWCDF("Specified", 5, names, hls);  // only two are given
  const auto& e = dw::dwState().colours.entries;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[2].name, "SEA");
  EXPECT_EQ(e[3].lightness, 70.0f);
  EXPECT_EQ(dw::dwState().colours.logo1, 5);
}

}  // namespace
}  // namespace wr::test
