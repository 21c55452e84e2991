// tests/commands/present/display/dissecond_test.cpp: second-order transfer
// functions as a surface or contour (scaled amplitudes, unusable levels)
// and as cuts of the frequency plane (interpolation along the line, held
// values beyond the grid, an incomplete grid, a cut that is no line);
// sectional force diagrams, speed-reduction curves and specific points.
#include "displays_fixture.h"
#include "results/schema/table_rows.h"

namespace wr::test {
namespace {

// Fixture for second-order results: qtf stores a small function with known amplitudes and cut
// draws one line through it, so each expected value can be worked out by hand.
class SecondOrder : public DisplaysTest {
 protected:
  // A second-order transfer function on the grid f1 x f2 of amp(f1, f2)
  // (real), for one pair of directions; `drop` pairs left off the end.
  static void qtf(std::string_view name, float (*amp)(float, float), int drop = 0, float scale = 1) {
    std::string ty = padded("SUM-FREQUENCY", 16);
    std::vector<std::string> text{padded("Sum frequency", 72), padded("Angular Frequency (rad/s)", 72),
                                  padded("N/m**2", 72)};
    int cpx = 1, st = 0;
    float depth = 0;
    RS2TCC("PUT", padded(name, 8), FText(ty), TextArray(std::span<std::string>(text)), cpx, depth, st);
    ASSERT_EQ(st, 0);
    std::vector<float> f1, f2, re, im;
    // The second frequency is the outer loop, so the pairs are stored in blocks of equal f2 with
    // f1 running fastest. Pairs dropped from the end therefore come out of the block of the
    // highest f2, highest f1 first.
    for (float b : kGrid)
      for (float a : kGrid) {
        f1.push_back(a);
        f2.push_back(b);
        re.push_back(scale * amp(a, b));
        im.push_back(0);
      }
    // Only the count shrinks; the arrays keep all nine pairs. With drop = 1, n is 8 and the pair
    // (0.7, 0.7) is not stored.
    const int n = static_cast<int>(f1.size()) - drop;
    RS2TCP(padded(name, 8), 0, 0, 0, n, f1, f2, re, im, st);
    ASSERT_EQ(st, 0);
  }
  static constexpr std::array<float, 3> kGrid{0.3f, 0.5f, 0.7f};
  static int cut(int fixed, float value, int abscissa) {
    const std::vector<std::string> names{padded("QTF", 72)};
    const std::vector<float> dirs{0};
    // Starts at a value no test expects, so a status the routine fails to set cannot pass for
    // success.
    int st = 99;
    DISRV2(0, {}, 1, names, 1, dirs, 1, dirs, fixed, value, abscissa, st);
    return st;
  }
};

// Linear in both frequencies, so linear interpolation reproduces it within rounding. The unequal
// weights reveal swapped frequencies: (0.4, 0.5) gives 4.5, (0.5, 0.4) gives 5.4.
float plane(float f1, float f2) { return 10 * f1 + f2; }

TEST_F(SecondOrder, CutsInterpolateAlongTheLineAndHoldBeyondTheGrid) {
  qtf("QTF", plane);
  struct Row {
    int fixed;
    float value;
    int abscissa;
    std::vector<float> x, y;
  };
  // In the last row f1 = 0.3 puts f2 at 0.1, below the grid. The amplitude is taken at the held f2
  // = 0.3, giving 3.3, but the abscissa keeps the sum of the line itself, 0.3 + 0.1 = 0.4.
  for (const Row& r : std::vector<Row>{
           {1, 0.4f, 2, {0.3f, 0.5f, 0.7f}, {4.3f, 4.5f, 4.7f}},          // f1 = 0.4 between 0.3 and 0.5
           {1, 0.9f, 2, {0.3f, 0.5f, 0.7f}, {7.3f, 7.5f, 7.7f}},          // beyond the last f1: held
           {2, 0.6f, 1, {0.3f, 0.5f, 0.7f}, {3.6f, 5.6f, 7.6f}},          // f2 = 0.6
           {4, 1.0f, 1, {0.3f, 0.5f, 0.7f}, {3.7f, 5.5f, 7.3f}},          // f2 = 1 - f1
           {3, 0.2f, 4, {0.4f, 0.8f, 1.2f}, {3.3f, 5.3f, 7.5f}},          // f2 = f1 - 0.2, sum on the axis
       }) {
    SCOPED_TRACE(std::to_string(r.fixed) + " " + std::to_string(r.abscissa));
    again();
    ASSERT_EQ(cut(r.fixed, r.value, r.abscissa), 0);
    const auto curves = graphCurves();
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0].x.size(), r.x.size());
    for (std::size_t i = 0; i < r.x.size(); ++i) {
      EXPECT_NEAR(curves[0].x[i], r.x[i], 1e-5) << i;
      EXPECT_NEAR(curves[0].y[i], r.y[i], 1e-4) << i;
    }
    EXPECT_EQ(curves[0].legend, "QTF  Dir1=0.0  Dir2=0.0");
  }
  // These titles belong to the last row of the table, the cut at a fixed difference of 0.2 drawn
  // against the sum; they change if another row is put last.
  EXPECT_EQ(axisTitle(0), "Angular Frequency (rad/s) for sum");
  EXPECT_EQ(title(5), "Amplitude of Second order Response Variable");
  EXPECT_EQ(title(6), "Fixed frequency: 0.2 (Difference)");
}

TEST_F(SecondOrder, ACutThatIsNoLineAndAnIncompleteGrid) {
  qtf("QTF", plane, 1);
  // Code 3 is the difference, here both held fixed and asked for as the abscissa, so no axis is
  // left to draw along.
  EXPECT_EQ(cut(3, 0.2f, 3), -1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"DISRV2 called with illegal value of IFIX: 3 and/or IABSC: 3"}));
  // The cut at f1 = 0.4 needs only f1 = 0.3 and 0.5, which are stored for f2 = 0.7 too. That block
  // is still left out whole because its third pair is missing, and the status stays 0 despite the
  // message.
  EXPECT_EQ(cut(1, 0.4f, 2), 0);
  const auto said = lines();
  EXPECT_TRUE(has(said, "QTF does not contain all frequency combinations  at Dir1 =0.0"));
  // Still drawn from the blocks found: two of three f2.
  ASSERT_EQ(graphCurves().size(), 1u);
  EXPECT_EQ(graphCurves()[0].x, (std::vector<float>{0.3f, 0.5f}));
}

TEST_F(SecondOrder, LargeSurfacesAreScaledContoursNeedUsableLevels) {
  qtf("BIG", plane, 0, 200000);  // up to 1.47e6
  int st = 99;
  DISRVC("Surface", " ", "BIG", 0, 0, 0, 0, 0, st);
  ASSERT_EQ(st, 0);
  auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].type, "Surface");
  EXPECT_EQ(curves[0].z.size(), 9u);
  // Element 8 is the last pair, (0.7, 0.7): 200000 * 7.7 = 1540000, shown as 1540 on the axis in
  // thousands.
  EXPECT_NEAR(curves[0].z[8], 200 * plane(0.7f, 0.7f), 1e-2);
  EXPECT_EQ(axisTitle(2), "Amplitude / 1000");
  EXPECT_EQ(title(6), "BIG  Dir1=0.0  Dir2=0.0");
  // A contour of the same amplitudes keeps them.
  again();
  // The three numbers before the status are the lowest level, the highest level and the step, here
  // 0 to 1e6 by 2e5.
  DISRVC("Contour", " ", "BIG", 0, 0, 0, 1e6f, 2e5f, st);
  ASSERT_EQ(st, 0);
  curves = graphCurves();
  EXPECT_NEAR(curves[0].z[8], 200000 * plane(0.7f, 0.7f), 1);
  EXPECT_EQ(axisTitle(2), "Amplitude");
  // Levels going up by a step down are refused.
  again();
  DISRVC("Contour", " ", "BIG", 0, 0, 1, 0, 0.2f, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Contour levels are unusable:", "Min: 1.0  Max: 0.0  Step: 0.2"}));
}

using OtherDisplays = DisplaysTest;

TEST_F(OtherDisplays, SectionalForcesStopAtASectionWithoutResults) {
  const std::vector<float> freq{0.4f, 0.8f};
  // Section 3 is left out on purpose. The amplitude is the section number at frequency 0.4, and
  // twice that number plus the Froude number at 0.8.
  for (int section : {1, 2, 4})
    for (float fn : {0.0f, 0.1f, 0.2f})
      transfer("SECL" + std::to_string(section) + "5", 90, fn, freq,
               {{static_cast<float>(section), 0}, {0, 2.0f * static_cast<float>(section) + fn}});
  const std::vector<float> fws{0, 0.1f, 0.2f};
  int st = 99;
  // Section 3 has no results: nothing is drawn for sections 1 to 4.
  DISSFD(0, {}, 2, freq, 5, 90, 1, 4, 3, fws, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"No Sectional force diagram is displayed"}));
  again();
  // The same call limited to sections 1 and 2, which both have results, gives one curve for each
  // of the 2 frequencies and 3 Froude numbers.
  DISSFD(0, {}, 2, freq, 5, 90, 1, 2, 3, fws, st);
  ASSERT_EQ(st, 0);
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 6u);
  EXPECT_EQ(curves[0].legend, "Freq=0.400  Fro=0.00");
  EXPECT_EQ(curves[5].legend, "Freq=0.800  Fro=0.20");
  EXPECT_EQ(curves[5].x, (std::vector<float>{1, 2}));
  // Section 2 at frequency 0.8 and Froude number 0.2: 2 * 2 + 0.2 = 4.2.
  EXPECT_NEAR(curves[5].y[1], 4.2f, 1e-5);
  EXPECT_EQ(title(6), "Bending moment about Y axis for Direction 90.0");
}

TEST_F(OtherDisplays, SpeedReductionCurvesAreFroudeNumbersAgainstWaveHeight) {
  int st = 0;
  RSSDIR(1, st);
  std::vector<std::string> text{padded("Slow down", 72), padded("Hs (m)", 72), padded("Froude number", 72)};
  int count = 3;
  std::vector<float> hs{1, 3, 5}, fn{0.2f, 0.15f, 0.05f};
  RSSPDC("PUT", "SC1", TextArray(std::span<std::string>(text)), count, hs, fn, st);
  ASSERT_EQ(st, 0);
  // The curve was stored with directory 1 current, but the display is called with directory 2
  // current and still has to find it.
  RSSDIR(2, st);
  const std::vector<std::string> names{padded("SC1", 72), padded("NONE", 72)};
  DISSPD(0, {}, names, 2, st);
  // A missing name among found ones gives status 1, not -1, and the curve that exists is still
  // drawn.
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(has(lines(), "Speed curve NONE     does not exist"));
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].legend, "SC1: Slow down");
  EXPECT_EQ(curves[0].x, hs);
  EXPECT_EQ(curves[0].y, fn);
  EXPECT_EQ(axisTitle(1), "Froude number");
}

TEST_F(OtherDisplays, OneSpecificPointGetsAxesAroundItAndItsCoordinates) {
  addTableRow("SPP", "P5");
  int idtab = 0, f = 0, kind = 0, st = 0, ix = 0, row = JNOADR;
  DEDIGT("SPP.NAM", idtab, f, kind, st);
  // Finds the row of P5 by its name; both writes below go to this row, so the lookup has to come
  // first. The table and field numbers are fetched again for each field.
  DSKCH1(idtab, f, padded("P5", 8), ix, row);
  std::string t = padded("Point at the stern", 72);
  int nc = 72, n = 3;
  std::array<float, 3> xyz{5, 0, -3};
  DEDIGT("SPP.TXT", idtab, f, kind, st);
  DSXC1(JPUT, idtab, row, f, FText(t), nc);
  DEDIGT("SPP.PAR", idtab, f, kind, st);
  DSXRA1(JPUT, idtab, row, f, xyz, 3, n);
  const std::vector<std::string> names{padded("P5", 72)};
  DISSPP(1, names, "XZ Plane", st);
  ASSERT_EQ(st, 0);
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].x, (std::vector<float>{5}));
  EXPECT_EQ(curves[0].y, (std::vector<float>{-3}));
  // The axes reach 10 to either side of the single point: 5 gives -5 to 15, and -3 gives -13 to 7
  // on the other axis.
  EXPECT_EQ(limits(0), (std::vector<float>{-5, 15, 2}));
  EXPECT_EQ(limits(1), (std::vector<float>{-13, 7, 2}));
  // All three coordinates are written out, including Y, which the XZ plane does not show.
  EXPECT_EQ(texts(), (std::vector<std::string>{"X                5.0", "Y                0.0", "Z               -3.0"}));
  EXPECT_EQ(axisTitle(0), "X");
  EXPECT_EQ(axisTitle(1), "Z");
  EXPECT_EQ(title(6), "Point at the stern");
  // No point found: nothing is drawn.
  again();
  const std::vector<std::string> none{padded("P9", 72)};
  DISSPP(1, none, "XY Plane", st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(has(lines(), "No Specific point is displayed"));
}

}  // namespace
}  // namespace wr::test
