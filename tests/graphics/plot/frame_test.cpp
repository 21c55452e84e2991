// tests/graphics/plot/frame_test.cpp: keyword matching, the routine stack
// and its traceback, the plot-to-page transformation with its ticks, and
// the conversions to page units and millimetres.
#include <array>
#include <optional>

#include "plot_fixture.h"

namespace wr::test {
namespace {

using Frame = PlotTest;

// Entries are six characters wide, padded with blanks and without separators, and KEYMAT returns
// their position counted from 1. DEF is entry 24, so it starts at offset 23 x 6 = 138; a lost
// blank would shift every later entry.
constexpr std::string_view kPieTable =
    "INS   ROT   EXP   BOXDI ARROW ANG   JUS   DAT   PER   PRE   TEXTCOBOXCO FRAMECTEXTBOFRAMEBSUM   "
    "OUTLINPIEDI ARRCOLSEGBLADFORM PFORM TEXTJUDEF   ARRLENBOXWI ARRSIZBOXPOS";

TEST_F(Frame, KeywordsMatchTheirShortestFormAndLongerTexts) {
  struct Case {
    std::string_view text;
    int entry;
  };
  // A text must contain the whole entry without its padding: DE and AR are too short and give 0,
  // while DEFAULT matches DEF. Letter case does not matter, and characters beyond the entry are
  // ignored, so TEXTCOLOUR finds TEXTCO.
  const Case pie[] = {{"DEF", 24},    {"DE", 0},        {"def", 24},      {"DEFAULT", 24}, {"ARROWHEAD", 5},
                      {"AR", 0},      {"TEXTCOLOUR", 11}, {"INSIDE", 1},   {"PERCENT", 9},  {"ARRSIZE", 27},
                      {"OUTLINE", 17}, {"prefix x", 10}};
  for (const Case& c : pie) EXPECT_EQ(KEYMAT(kPieTable, 28, c.text, 6), c.entry) << c.text;
  // The last argument is the entry width. With 3, the same kind of table reads BOT, LAS, FIR, NON,
  // CEN, so NONE is the fourth.
  EXPECT_EQ(KEYMAT("BOTLASFIRNONCEN", 5, "NONE", 3), 4);
  EXPECT_EQ(KEYMAT("BOTLASFIRNONCEN", 5, "BOTH", 3), 1);
  EXPECT_EQ(KEYMAT("BOTLASFIRNONCEN", 5, "X", 3), 0);
}

TEST_F(Frame, KernelErrorInsideNestedRoutinesListsTheirCallers) {
  picture();
  EXPECT_EQ(DEFAX(0, 10, 2, 1), 0);
  EXPECT_EQ(DEFAX(0, 5, 1, 2), 0);
  EXPECT_EQ(ENDPIC(), 0);
  // Kernel calls so far: six to set the picture up, one per DEFAX (its
  // move counts with it) and ENDPIC; the outer routine is call 10.
  PLENTR(prno::HACSEG);
  EXPECT_EQ(AXIS(1, 1), 82);  // its axis line finds no picture
  // The outer routine's exit passes on the error met inside it, although AXIS has already
  // returned.
  EXPECT_EQ(PLEXIT(), 82);
  std::vector<std::string> expected = reportOf(8, 2, 10, 106, 0, 0);
  // Callers are listed from the innermost outwards. AXIS appears among them because the error was
  // raised in the kernel call it made, not by AXIS itself.
  expected.push_back(calledBy(prno::AXIS));
  expected.push_back(calledBy(prno::HACSEG));
  EXPECT_EQ(reportLines(), expected);
  // Errors must still unwind the stack completely, or later routines would start too deep.
  EXPECT_EQ(pstate().depth, 0);
}

TEST_F(Frame, ErrorOfAPlottingRoutineListsOnlyItsCallers) {
  picture();
  EXPECT_EQ(AXANOT("XYZ", 1), 682);
  PLENTR(prno::PIESET);
  EXPECT_EQ(AXANOT("XYZ", 2), 682);
  EXPECT_EQ(PLEXIT(), 682);
  // The picture takes six calls, so the direct AXANOT is call 7 and has no caller to list. The
  // second runs inside PIESET and shares its number, 8; only that report gets a caller line.
  std::vector<std::string> expected = reportOf(68, 2, 7, prno::AXANOT, 1, -1);
  const std::vector<std::string> nested = reportOf(68, 2, 8, prno::AXANOT, 1, -1);
  expected.insert(expected.end(), nested.begin(), nested.end());
  expected.push_back(calledBy(prno::PIESET));
  EXPECT_EQ(reportLines(), expected);
}

TEST_F(Frame, SixthNestedRoutineOrAnExitTooManyEndTheRun) {
  picture();
  // Five entries are the most the stack holds, so this loop must pass quietly and the next entry
  // ends the run.
  for (int i = 0; i < 5; ++i) PLENTR(prno::DEFPIE);
  EXPECT_EQ(exitCodeOf([] { PLENTR(prno::PIEDEF); }), 1);
  std::vector<std::string> lines = reportLines();
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], reportOf(16, 3, 0, 0, 0, 0)[0]);
  EXPECT_EQ(lines[5], reportOf(16, 3, 0, 0, 0, 5)[5]);

  // The first half leaves five routines on the stack and its report in the output. Both must be
  // cleared so that PLEXIT meets an empty stack and its report is read alone.
  resetPlottingLayerForTest();
  ASSERT_EQ(openUnit6(dir_), 0);
  EXPECT_EQ(exitCodeOf([] { (void)PLEXIT(); }), 1);
  lines = reportLines();
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], reportOf(16, 3, 0, 0, 0, 0)[0]);
}

TEST_F(Frame, TicksStartAtOrJustBeforeTheFirstWholeStep) {
  // Page 0.15 to 0.85 on both axes; x carries the case, y is 0 to 1.
  struct Case {
    float start, end, step;
    float firstTick;
    int ticks;
  };
  const Case cases[] = {
      {0, 10, 3, 0, 4},          // 0 3 6 9
      {10, 0, -2, 10, 6},        // 10 8 6 4 2 0
      {1.00005f, 5, 1, 1, 5},    // a tick 0.00005 steps before the start counts
      {0.5f, 10, 2, 2, 5},       // 2 4 6 8 10
      {-7, 7, 5, -5, 3},         // -5 0 5
      {-0.99f, 3, 1, 0, 4},      // 0 1 2 3
  };
  picture();
  EXPECT_EQ(DEFAX(0, 1, 0.5f, 2), 0);
  for (const Case& c : cases) {
    EXPECT_EQ(DEFAX(c.start, c.end, c.step, 1), 0);
    ASSERT_TRUE(AXUPDT());
    const PState& s = pstate();
    // The scale is negative on a falling axis, where the step is negative too, so the page step
    // stays positive: for 10 to 0 by -2 it is -2 x -0.07 = 0.14.
    const float scale = 0.7f / (c.end - c.start);
    EXPECT_NEAR(s.firstTick[0], c.firstTick, 1e-6) << c.start;
    EXPECT_EQ(s.tickCount[0], c.ticks) << c.start;
    EXPECT_NEAR(s.pageStep[0], c.step * scale, 1e-6) << c.start;
    // For the start at 1.00005 the offset is slightly negative, about -0.00000875, since the tick
    // at 1 lies just before the axis begins. The tolerance is fine enough to tell this from zero.
    EXPECT_NEAR(s.firstTickOffset[0], scale * (c.firstTick - c.start), 1e-6) << c.start;
  }
}

TEST_F(Frame, PlotAndPageCoordinatesConvertBothWays) {
  picture();
  EXPECT_EQ(DEFPAG(0.1f, 0.9f, 1), 0);
  EXPECT_EQ(DEFPAG(0.2f, 0.6f, 2), 0);
  EXPECT_EQ(DEFAX(0, 8, 2, 1), 0);
  EXPECT_EQ(DEFAX(10, -10, -5, 2), 0);  // a falling axis
  float x = 0, y = 0;
  // Along x, 0.8 / 8 = 0.1 page units per unit gives 0.1 + 2 x 0.1 = 0.3. Along y, the fall from
  // 10 to 5 is a quarter of the range, so 0.2 + 0.4 / 4 = 0.3 as well.
  EXPECT_EQ(PLOPAG(2, 5, x, y), 0);
  EXPECT_FLOAT_EQ(x, 0.3f);
  EXPECT_FLOAT_EQ(y, 0.3f);
  float u = 0, v = 0;
  EXPECT_EQ(PAGPLO(0.9f, 0.6f, u, v), 0);
  EXPECT_FLOAT_EQ(u, 8);
  EXPECT_NEAR(v, -10, 1e-5);
  float undef = 0;
  EXPECT_EQ(UNDEF(undef), 0);
  EXPECT_EQ(undef, 1.0e30f);
}

TEST_F(Frame, MillimetresInEveryCoordinateSystem) {
  picture();
  EXPECT_EQ(DEFPAG(0.15f, 0.85f, 1), 0);
  EXPECT_EQ(DEFAX(0, 100, 10, 1), 0);   // 0.007 page units per plot unit
  EXPECT_EQ(DEFAX(0, 1, 0.1f, 2), 0);   // 0.7
  struct Case {
    std::string_view system;
    float x, y;
  };
  const Case cases[] = {
      {"NDC", 0.005f, 0.005f},  // 0.001 m / 0.2 m per unit
      {"PAGE", kMm, kMm},
      {"WIN", kMm, kMm},
      {"PLOT", kMm / 0.007f, kMm / 0.7f},
  };
  for (const Case& c : cases) {
    float x = 0, y = 0;
    EXPECT_EQ(MMLENG(c.system, x, y), 0) << c.system;
    EXPECT_NEAR(x, c.x, c.x * 1e-5) << c.system;
    EXPECT_NEAR(y, c.y, c.y * 1e-5) << c.system;
  }
  // A window twice as wide: a millimetre is twice as many page units.
  const std::array<float, 4> wide{0, 2, 0, 1};
  EXPECT_EQ(WINDW(wide), 0);
  float x = 0, y = 0;
  EXPECT_EQ(MMLENG("PAG", x, y), 0);
  EXPECT_NEAR(x, 2 * kMm, 1e-7);
  EXPECT_NEAR(y, kMm, 1e-7);
  // An unknown system must leave both results as they were; the two different starting values
  // would also show a swap.
  float keep = 7, keep2 = 8;
  EXPECT_EQ(MMLENG("MM", keep, keep2), 682);
  EXPECT_EQ(keep, 7);
  EXPECT_EQ(keep2, 8);
}

TEST_F(Frame, AxisUsedBeforeItIsDefinedRefusesThePicture) {
  picture();
  const float v[2] = {1, 2};
  // This error returns its status instead of ending the run, so exitCodeOf yields no value.
  std::optional<int> end = exitCodeOf([&] { EXPECT_EQ(PLOTAB(v, v, 2, 1), 613); });
  EXPECT_FALSE(end.has_value());
  EXPECT_EQ(PLOMAR(v, v, 2, 1), 613);  // no second report
  EXPECT_EQ(ENDPIC(), 613);
  // Comparing the whole output proves that PLOMAR and ENDPIC, which return the same 613, added
  // nothing to the first report.
  EXPECT_EQ(reportLines(), reportOf(61, 3, 7, prno::PLOTAB, 0, 1));
}

}  // namespace
}  // namespace wr::test
