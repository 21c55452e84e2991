// tests/drawing/displays_test.cpp: creating, resetting, selecting and
// placing displays, and the header band the plot frame keeps free.
#include "drawing_fixture.h"

namespace wr::test {
namespace {

using Displays = DrawingTest;

// The limit is held per kind. The reserved display plus G2 to G6 make six GRAPH displays, so G7
// gets status 1, yet the full GRAPH list leaves room for four 3D displays before V5 is refused in
// the same way.
TEST_F(Displays, EachKindHasItsLimit) {
  init();
  int st = 99;
  for (int k = 2; k <= 6; ++k) {  // the reserved display is the first GRAPH display
    DWNDIS("GRAPH", "G" + std::to_string(k), st);
    ASSERT_EQ(st, 0) << k;
  }
  DWNDIS("GRAPH", "G7", st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"No more GRAPH displays available.", "Cannot initialize new display."}));
  for (int k = 1; k <= 4; ++k) DWNDIS("3D", "V" + std::to_string(k), st);
  EXPECT_EQ(st, 0);
  DWNDIS("3D", "V5", st);
  EXPECT_EQ(st, 1);
}

// A name is compared only with displays of its own kind, so "PHASE" can be both a GRAPH and a 2D
// display. The kind word is case-sensitive: "2d" gives status 4 before the name matters.
TEST_F(Displays, NamesAreUniqueWithinAKindAndKindWordsExact) {
  init();
  int st = 99;
  DWNDIS("GRAPH", "PHASE", st);
  ASSERT_EQ(st, 0);
  DWNDIS("GRAPH", "PHASE", st);
  EXPECT_EQ(st, 6);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Cannot initialize new GRAPH display with name: PHASE",
                                                     "There is another display with the same name."}));
  DWNDIS("2D", "PHASE", st);
  EXPECT_EQ(st, 0);
  DWNDIS("2d", "OTHER", st);
  EXPECT_EQ(st, 4);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"ERROR: DWNDIS called with illegal display type: 2d"}));
  DWSDIS("GRAPH", "NONE", st);
  EXPECT_EQ(st, 2);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"There is no GRAPH display with name: NONE",
                                                     "Please call DWNDIS before DWSDIS."}));
}

// The four numbers are Xlo, Xhi, Ylo, Yhi, and each low value must be strictly below its high one:
// equal edges are refused with 5 just as reversed ones are.
TEST_F(Displays, AViewportNeedsWidthAndHeight) {
  init();
  int st = 99;
  DWNDIS("GRAPH", "G", st);
  struct Case {
    std::array<float, 4> vp;
    int status;
  };
  for (const Case& c : {Case{{0.1f, 0.9f, 0.2f, 0.8f}, 0}, Case{{0.5f, 0.5f, 0.0f, 1.0f}, 5},
                        Case{{0.0f, 1.0f, 0.5f, 0.5f}, 5}, Case{{0.6f, 0.5f, 0.0f, 1.0f}, 5}}) {
    // Cleared for each case so that a 5 cannot be left over from the case before.
    st = 0;
    DWSVPT("GRAPH", "G", c.vp, st);
    EXPECT_EQ(st, c.status) << c.vp[0] << " " << c.vp[1] << " " << c.vp[2] << " " << c.vp[3];
  }
  // This is the text of the last case in the list, so its values change if the cases are
  // reordered.
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Attempt to set viewport with illegal coordinates:",
                                                     "   VPT(1) = Xlo = 0.6", "   VPT(2) = Xhi = 0.5",
                                                     "   VPT(3) = Ylo = 0.0", "   VPT(4) = Yhi = 1.0"}));
  // The accepted viewport stays; a drawing with it fits without a stop.
  EXPECT_EQ(dw::dwState().displays[dw::kGraph][2].viewport, (dw::Viewport{0.1f, 0.9f, 0.2f, 0.8f}));
  // init() alone does not choose the PostScript device that begin() and end() draw on.
  DWSDEV(90, st);
  begin();
  end();
}

TEST_F(Displays, OnlyTheDisplayBeingDrawnCanBeSelected) {
  initWithGraph();
  int st = 99;
  DWNDIS("GRAPH", "H", st);
  begin();
  DWSDIS("GRAPH", "H", st);
  EXPECT_EQ(st, 3);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Another display is currently being drawn.",
                                                     "Cannot select GRAPH display with name: H"}));
  // Selecting the display that is already being drawn is no change, so it succeeds where "H" got
  // 3.
  DWSDIS("GRAPH", "G", st);
  EXPECT_EQ(st, 0);
  DWIDIS("GRAPH", "H", st);
  EXPECT_EQ(st, 3);
  std::array<float, 4> vp{0, 0.5f, 0, 0.5f};
  // Even the display being drawn cannot have its viewport changed before its drawing ends.
  DWSVPT("GRAPH", "G", vp, st);
  EXPECT_EQ(st, 3);
  // end() also asserts status 0 twice, which shows that the refused calls left the drawing cycle
  // intact.
  end();
}

TEST_F(Displays, ResetKeepsTheSelectionAsItWas) {
  init();
  int st = 99;
  DWNDIS("GRAPH", "A", st);
  DWNDIS("GRAPH", "B", st);
  // Creating (which resets) leaves nothing selected.
  EXPECT_EQ(dw::dwState().selKind, 0);
  // The reserved display is number 1, "A" 2 and "B" 3, so a reset of "B" that moved the selection
  // would show as 3 or as kind 0.
  DWSDIS("GRAPH", "A", st);
  DWIDIS("GRAPH", "B", st);
  EXPECT_EQ(dw::dwState().selKind, dw::kGraph);
  EXPECT_EQ(dw::dwState().selNumber, 2);  // "A"
}

TEST_F(Displays, TheHeaderBandIsKeptOnlyForAFrameWithTexts) {
  struct Case {
    std::string_view items;
    float factor;
  };
  // The reserved display's characters are 0.8 / 40 of its height: the band
  // is 1.5 of them.
  for (const Case& c : {Case{"OMBRA PROG VERS DATE", 0.97f}, Case{"", 1.0f}}) {
    // Each case needs a fresh session, built in SetUp's order: library and kernel reset first,
    // then a new capturing device.
    resetDrawingForTest();
    resetGraphicsKernelForTest();
    ps_ = std::make_unique<CaptureDriver>(kPsType);
    initWithGraph(c.items);
    begin();
    const dw::DwState& s = dw::dwState();
    EXPECT_NEAR(s.scaleY, c.factor, 1e-5) << c.items;
    const dw::Viewport& dv = s.deviceViewport;
    // The band is taken off the top only: the height is scaled from the lower edge dv[2]. With
    // edges 0 and 1 the top comes to 1 - 1.5 * 0.02 = 0.97, while the right edge keeps its full
    // extent.
    EXPECT_NEAR(s.kernelViewport[3], dv[2] + c.factor * (dv[3] - dv[2]), 1e-5) << c.items;
    EXPECT_NEAR(s.kernelViewport[1], dv[1], 1e-5) << c.items;
    end();
  }
}

}  // namespace
}  // namespace wr::test
