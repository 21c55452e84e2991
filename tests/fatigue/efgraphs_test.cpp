// tests/fatigue/efgraphs_test.cpp: the graphs of S-N curves, wave spectra
// and spreading functions in the module's graph display: the points of the
// S-N segments against log N = log A - m log S, the stochastic mean curve,
// the option texts of parameters shared by the spectra drawn, the period
// and deep-water wave-length abscissae (2 pi / w, 2 pi g / w^2), the
// cos^n weights and the sector integrals of cos^n, and what is passed over
// or refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display_fixture.h"

namespace wr::test {
namespace {

// Draws stored S-N curves, spectra and spreading functions into the module's graph display and
// reads back the curves, axes, titles and option texts. The fixture opens the display with EFDINI,
// the helpers pad the names and return the status of the drawing routine, and the tests inspect
// what the display then holds. That display is shared state, so a test that draws several graphs
// clears it with DWKCUR(-1), DWKVEC(-1) and DWIDIS, or closes and reopens it, before it counts
// curves again. The status is 0 when everything named is drawn, 2 in the cases where two names are
// passed over and one is drawn, and -1 when nothing is drawn.
constexpr double kPi = 3.141592653589793;

class EfGraphsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // Starting at 99 keeps a routine that leaves its status unset from looking successful; the
    // drawing helpers do the same.
    int st = 99;
    EFDINI(st);
    ASSERT_EQ(st, 0);
    // Takes away any messages from opening the display, so that the tests compare only their own.
    shownLines();
  }
  void TearDown() override {
    int st = 0;
    // This pair undoes EFDINI and must run before the base class is torn down; the test of moved
    // parameters uses it too, ahead of a second EFDINI.
    DWEDIS(st);
    DWEDRW(st);
    DisplayTest::TearDown();
  }
  static int drawCurves(const std::vector<std::string>& names) {
    std::vector<std::string> padded16;
    // S-N names are passed 16 wide, against 8 for spectra and spreading functions, so a name
    // longer than 8 characters reaches the routine whole.
    for (const std::string& n : names) padded16.push_back(padded(n, 16));
    int st = 99;
    EFDSNC(static_cast<int>(padded16.size()), padded16, st);
    return st;
  }
  static int drawSpectra(const std::vector<std::string>& names) {
    std::vector<std::string> p;
    for (const std::string& n : names) p.push_back(padded(n, 8));
    int st = 99;
    EFDWSP(static_cast<int>(p.size()), p, st);
    return st;
  }
  static int drawSpreading(std::string_view name, float spacing) {
    int st = 99;
    EFDWSF(padded(name, 8), spacing, st);
    return st;
  }
  // The option text's label (columns 1 to 6 of an S-N line, 1 to 8 of a
  // spectrum line) and its value, right-justified up to column 19 or 20.
  static std::pair<std::string, double> labelled(const std::string& line, std::size_t labelWidth) {
    // The line is padded to 20 columns first, so that a short one cannot put the column index
    // below out of range.
    const std::string full = padded(line, 20);
    const std::size_t end = labelWidth == 6 ? 19 : 20;
    // A blank in the last column would mean that the number is not right-justified. With a label
    // width of 6 the value is read from columns 7 to 19, and std::stod skips its leading blanks.
    EXPECT_NE(full[end - 1], ' ') << line;
    return {std::string(trimmedView(full.substr(0, labelWidth))), std::stod(full.substr(labelWidth, end - labelWidth))};
  }
};

// N on the segment log N = log A - m log S.
double cycles(double logA, double m, double s) { return std::pow(10.0, logA - m * std::log10(s)); }

TEST_F(EfGraphsTest, SnCurvesRunThroughTheirSegmentsOnLogarithmicAxes) {
  struct Case {
    const char* name;
    // The order is that of the option texts checked below: M0, S0, logN0, logA0, M1, S1, logN1,
    // logA1, M2, logA2. A slope of 0 after the first segment makes the next one horizontal.
    std::array<float, 10> par;
    std::vector<std::pair<double, double>> points;  // (N, S)
  };
  // Each curve starts at ten times S0. For ONE that is S = 1000, where log N = 13 - 3 * 3 = 4; at
  // S0 = 100 it is 13 - 3 * 2 = 7, which agrees with logN0. The inclined end of TWO lies at S = 10
  // with log N = 17 - 5 * 1 = 12, and that of THREE-B at S = 1e6 with log N = 71 - 9 * 6 = 17.
  const std::vector<Case> cases{
      // One segment and the horizontal tail over two decades.
      {"ONE", {3, 100, 7, 13, 0, 0, 0, 0, 0, 0}, {{cycles(13, 3, 1000), 1000}, {1e7, 100}, {1e9, 100}}},
      // A second segment down to a tenth of S0.
      {"TWO", {3, 100, 7, 13, 5, 0, 0, 17, 0, 0}, {{1e4, 1000}, {1e7, 100}, {cycles(17, 5, 10), 10}}},
      // Three segments, the last horizontal from S1.
      {"THREE",
       {3, 1.0e8f, 7, 31, 5, 1.0e7f, 8, 43, 0, 20},
       {{cycles(31, 3, 1e9), 1e9}, {1e7, 1e8}, {1e8, 1e7}, {1e10, 1e7}}},
      // ... or inclined down to a tenth of S1.
      {"THREE-B",
       {3, 1.0e8f, 7, 31, 5, 1.0e7f, 8, 43, 9, 71},
       {{1e4, 1e9}, {1e7, 1e8}, {1e8, 1e7}, {cycles(71, 9, 1e6), 1e6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    snCurve(c.name, c.par);
    int st = 0;
    // Clears the curve of the case before; otherwise the count of one below would not hold.
    DWKCUR(-1);
    DWKVEC(-1);
    DWIDIS("GRAPH", "EFLIB GRAPH", st);
    EXPECT_EQ(drawCurves({c.name}), 0);
    const std::vector<GraphCurve> drawn = curves();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].x.size(), c.points.size());
    for (std::size_t k = 0; k < c.points.size(); ++k) {
      // The tolerance is relative because N runs from 1e4 to 1e17 and the points are single
      // precision.
      EXPECT_NEAR(drawn[0].x[k], c.points[k].first, 1e-5 * c.points[k].first) << k;
      EXPECT_NEAR(drawn[0].y[k], c.points[k].second, 1e-6 * c.points[k].second) << k;
    }
    EXPECT_EQ(drawn[0].legend, c.name);
    EXPECT_EQ(drawn[0].slot.type, dw::kPoints);
    EXPECT_TRUE(graph().axes[0].log);
    EXPECT_TRUE(graph().axes[1].log);
  }
  EXPECT_EQ(axisTitle(0), "Number of cycles");
  EXPECT_EQ(axisTitle(1), "Stress");
  EXPECT_EQ(title(5), "SN curve");
  // The parameters above 0 of the one curve drawn, then log K0 and its
  // deviation while stochastic curves are allowed.
  const std::vector<std::string> texts = optionTexts();
  const std::vector<std::pair<std::string, double>> expected{
      {"M0", 3}, {"S0", 1e8}, {"logN0", 7}, {"logA0", 31}, {"M1", 5}, {"S1", 1e7}, {"logN1", 8},
      {"logA1", 43}, {"M2", 9}, {"logA2", 71}, {"logK0", 31}, {"S(lK0)", 0}};
  ASSERT_EQ(texts.size(), expected.size() + 1) << ::testing::PrintToString(texts);
  EXPECT_EQ(texts[0], "Parameter values");
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const auto [label, value] = labelled(texts[k + 1], 6);
    EXPECT_EQ(label, expected[k].first);
    // Values above 1 are compared relatively, so S0 = 1e8 may be off by 1e4; smaller ones, such as
    // the zero deviation, are compared absolutely.
    EXPECT_NEAR(value, expected[k].second, 1e-4 * std::max(1.0, expected[k].second)) << label;
  }
}

TEST_F(EfGraphsTest, AStochasticCurveAloneGivesItsMeanCurveToo) {
  // The last argument is the deviation of log K0. DET is given none, and so counts as
  // deterministic.
  snCurve("STO", {3, 100, 7, 13, 0, 0, 0, 0, 0, 0}, 0.2f);
  snCurve("DET", {4, 100, 7, 15, 0, 0, 0, 0, 0, 0});
  ASSERT_EQ(drawCurves({"STO"}), 0);
  const std::vector<GraphCurve> drawn = curves();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].legend, "STO, Deterministic");
  EXPECT_EQ(drawn[1].legend, "STO, Stochastic mean");
  EXPECT_EQ(drawn[1].x, drawn[0].x);
  ASSERT_EQ(drawn[1].y.size(), 3u);
  // The mean curve lies two deviations up: log K0 = 13 + 2 * 0.2 = 13.4. At the same N and slope 3
  // the stress grows by 10^(0.4 / 3), about 1.36, so 100 becomes about 136. The horizontal tail is
  // raised by the same factor.
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(drawn[1].y[k], drawn[0].y[k] * std::pow(10.0, 0.4 / 3), 1e-3) << k;
  const std::vector<std::string> texts = optionTexts();
  // The heading, the four parameters above 0 and the two log K0 lines.
  ASSERT_EQ(texts.size(), 7u) << ::testing::PrintToString(texts);
  EXPECT_EQ(labelled(texts[5], 6), (std::pair<std::string, double>{"logK0", 13.4}));
  EXPECT_EQ(labelled(texts[6], 6), (std::pair<std::string, double>{"S(lK0)", 0.2}));

  // Two curves: each once, without suffix or option texts.
  int st = 0;
  DWKCUR(-1);
  DWKVEC(-1);
  DWIDIS("GRAPH", "EFLIB GRAPH", st);
  ASSERT_EQ(drawCurves({"STO", "DET"}), 0);
  const std::vector<GraphCurve> both = curves();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].legend, "STO");
  EXPECT_EQ(both[1].legend, "DET");
  // Several S-N curves give no option texts at all, whereas several spectra list the parameters
  // they share.
  EXPECT_TRUE(optionTexts().empty());

  // With stochastic curves switched off: one curve, and no log K0 lines.
  int off = 0;
  EFSTCH("PUT", off);
  DWKCUR(-1);
  DWKVEC(-1);
  DWIDIS("GRAPH", "EFLIB GRAPH", st);
  ASSERT_EQ(drawCurves({"STO"}), 0);
  EXPECT_EQ(curves().size(), 1u);
  // The heading and M0, S0, logN0 and logA0 remain.
  EXPECT_EQ(optionTexts().size(), 5u) << ::testing::PrintToString(optionTexts());
}

TEST_F(EfGraphsTest, MissingCurvesArePassedOverAndNoneDrawnFails) {
  snCurve("C1", {3, 100, 7, 13, 0, 0, 0, 0, 0, 0});
  // The eleven characters of A-LONG-NAME do not fit the eight-column name in the message, which
  // shows asterisks instead.
  EXPECT_EQ(drawCurves({"GONE", "C1", "A-LONG-NAME"}), 2);
  EXPECT_EQ(shownLines(), (std::vector<std::string>{"SN curve GONE     does not exist.",
                                                    "SN curve ******** does not exist."}));
  EXPECT_EQ(curves().size(), 1u);
  // With nothing drawn the status turns negative, and a closing line follows the one about the
  // missing curve.
  EXPECT_EQ(drawCurves({"GONE"}), -1);
  EXPECT_EQ(shownLines(),
            (std::vector<std::string>{"SN curve GONE     does not exist.", "No SN curve is displayed"}));
}

// Pierson-Moskowitz spectra (Hs, Tz, wp after the count) and others.
TEST_F(EfGraphsTest, OptionTextsShowTheParametersTheSpectraShare) {
  const std::vector<float> w{0.4f, 0.8f, 1.2f}, s{0.1f, 0.5f, 0.2f};
  function("PM1", "WAV-SPC-PM", {3, 2, 8, 0.555f}, w, s);
  // Differs from PM1 in Hs alone, so Hs drops out of the shared list while Tz and Omega-P stay.
  function("PM2", "WAV-SPC-PM", {3, 3, 8, 0.555f}, w, s);
  function("GA1", "WAV-SPC-GAMMA", {3, 2, 8, 0.555f, 5, 4}, w, s);
  // The fifth and sixth values equal those of GA1, so comparing numbers by position alone would
  // wrongly list them as identical.
  function("JO1", "WAV-SPC-JONSWAP", {3, 2, 8, 0.555f, 5, 4, 0.07f, 0.09f}, w, s);
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases{
      {{"PM1"}, {"Parameter values", "Hs", "Tz", "Omega-P"}},
      {{"PM1", "PM2"}, {"Identical parameters", "Tz", "Omega-P"}},
      // Positions 5 and 6 of a General Gamma spectrum are other quantities.
      {{"GA1", "JO1"}, {"Identical parameters", "Hs", "Tz", "Omega-P"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names[0] + " " + std::to_string(c.names.size()));
    int st = 0;
    DWKCUR(-1);
    DWKVEC(-1);
    DWIDIS("GRAPH", "EFLIB GRAPH", st);
    EXPECT_EQ(drawSpectra(c.names), 0);
    std::vector<std::string> labels;
    const std::vector<std::string> texts = optionTexts();
    // The first text is the heading and carries no number, so it must not go through labelled,
    // where std::stod would throw.
    for (std::size_t k = 0; k < texts.size(); ++k)
      labels.push_back(k == 0 ? texts[k] : labelled(texts[k], 8).first);
    EXPECT_EQ(labels, c.texts);
  }
  // Reads the graph of the last case; its fourth text is Omega-P.
  EXPECT_EQ(labelled(optionTexts()[3], 8).second, 0.555);
  EXPECT_EQ(title(5), "Wave Spectrum");
  EXPECT_EQ(axisTitle(0), "Frequency (rad/s)");
  EXPECT_EQ(axisTitle(1), "Density");
}

TEST_F(EfGraphsTest, SpectraRunOverAscendingPeriodsOrWaveLengths) {
  const std::vector<float> w{0.4f, 0.8f, 1.6f}, s{0.1f, 0.5f, 0.2f};
  function("PM1", "WAV-SPC-PM", {3, 2, 8, 0.555f}, w, s);
  DACHRC("GRAVITY", 9.81f);
  struct Case {
    int axis;
    const char* title;
    std::vector<double> x;
    std::vector<float> y;
  };
  // For omega = 0.4 this gives 61.64 / 0.16, about 385 m, and for 1.6 about 24 m.
  const auto length = [](double omega) { return 2 * kPi * 9.81 / (omega * omega); };
  // Period and wave length fall as frequency rises, so the points are turned round to keep the
  // abscissa ascending: 1.6 rad/s comes first as 3.93 s, 0.4 rad/s last as 15.7 s. The densities
  // move with their points but keep their values; they are not converted to the new abscissa.
  const std::vector<Case> cases{
      {1, "Frequency (rad/s)", {0.4, 0.8, 1.6}, s},
      {2, "Wave period (seconds)", {2 * kPi / 1.6, 2 * kPi / 0.8, 2 * kPi / 0.4}, {0.2f, 0.5f, 0.1f}},
      {3, "Wave length (m)", {length(1.6), length(0.8), length(0.4)}, {0.2f, 0.5f, 0.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    // The setting is stored in the database and read when drawing, so it has to be changed before
    // the spectrum is drawn.
    DACHIC("ABSCISSA AXIS", c.axis);
    int st = 0;
    DWKCUR(-1);
    DWKVEC(-1);
    DWIDIS("GRAPH", "EFLIB GRAPH", st);
    ASSERT_EQ(drawSpectra({"PM1"}), 0);
    const std::vector<GraphCurve> drawn = curves();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].x.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(drawn[0].x[k], c.x[k], 1e-5 * c.x[k]) << k;
    EXPECT_EQ(drawn[0].y, c.y);
    EXPECT_EQ(axisTitle(0), c.title);
  }
}

TEST_F(EfGraphsTest, SpectraMissingOrNotCalculatedArePassedOver) {
  function("PM1", "WAV-SPC-PM", {3, 2, 8, 0.555f}, {0.4f, 0.8f, 1.2f}, {0.1f, 0.5f, 0.2f});
  // Stored with a count of 0 and without points: the spectrum exists, but there is nothing to
  // draw.
  function("GA1", "WAV-SPC-GAMMA", {0, 2, 8, 0.555f, 5, 4});
  EXPECT_EQ(drawSpectra({"GONE", "GA1", "PM1"}), 2);
  EXPECT_EQ(shownLines(), (std::vector<std::string>{"Wave spectrum GONE     does not exist.",
                                                    "Wave spectrum GA1      has not been calculated."}));
  // Three names were given but one spectrum was drawn, and the heading goes by the number drawn.
  EXPECT_EQ(optionTexts()[0], "Parameter values");
  EXPECT_EQ(drawSpectra({"GA1"}), -1);
  EXPECT_EQ(shownLines().back(), "No wave spectrum is displayed");
}

// Ochi-Hubble and TH spectra show stored parameters moved into place; a
// parameter without a label (the fifth of ISSC) shows no line.
TEST_F(EfGraphsTest, OptionTextsOfSpectraWithMovedParameters) {
  const std::vector<float> w{0.4f, 0.8f, 1.2f}, s{0.1f, 0.5f, 0.2f};
  // The six values shown come from places 4 to 9; the 1 and 2 before them appear in no line.
  function("OH", "WAV-SPC-OCHIHUBB", {9, 1, 2, 3.5f, 4, 5, 6, 7, 8}, w, s);
  // The 7 in third place gets no line here, while the ISSC spectrum below shows its 7 as T1.
  function("TH", "WAV-SPC-TH", {3, 2.5f, 7, 0.6f}, w, s);
  function("IS", "WAV-SPC-ISSC", {3, 2.5f, 7, 0.6f, 9}, w, s);
  using Line = std::pair<std::string, double>;
  const std::vector<std::pair<std::string, std::vector<Line>>> cases{
      {"OH",
       {{"Hs swell", 3.5}, {"Tp swell", 4}, {"Sh swell", 5}, {"Hs wind", 6}, {"Tp wind", 7}, {"Sh wind", 8}}},
      {"TH", {{"Hs", 2.5}, {"Omega-P", 0.6}}},
      {"IS", {{"Hs", 2.5}, {"T1", 7}, {"Omega-P", 0.6}}},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    int st = 0;
    // Each spectrum gets a newly opened display, so texts of the one before cannot be counted.
    DWEDIS(st);
    DWEDRW(st);
    EFDINI(st);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(drawSpectra({name}), 0);
    const std::vector<std::string> texts = optionTexts();
    ASSERT_EQ(texts.size(), expected.size() + 1) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Parameter values");
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const auto [label, value] = labelled(texts[k + 1], 8);
      EXPECT_EQ(label, expected[k].first);
      EXPECT_NEAR(value, expected[k].second, 1e-6);
    }
  }
}

// Earthquake spectra: as stored whatever the abscissa setting, on
// logarithmic axes named by the second and third text lines.
TEST_F(EfGraphsTest, EarthquakeSpectraAsStoredOnLogarithmicAxes) {
  function("EQ", "EQU-SPC-ACC", {3, 2.5f}, {0.1f, 1.0f, 10.0f}, {0.2f, 0.9f, 0.3f},
           {"quake", "Period (s)", "Acceleration"});
  // The first parameter says 3, yet no points are stored; the missing points decide that the
  // spectrum counts as not calculated.
  function("EMPTY", "EQU-SPC-ACC", {3, 2.5f});
  // Would turn a wave spectrum into periods; the abscissae expected below are the stored ones,
  // unchanged.
  DACHIC("ABSCISSA AXIS", 2);
  const auto draw = [](const std::vector<std::string>& names) {
    std::vector<std::string> p;
    for (const std::string& n : names) p.push_back(padded(n, 8));
    int st = 99;
    EFDEQS(static_cast<int>(p.size()), p, st);
    return st;
  };
  EXPECT_EQ(draw({"GONE", "EQ", "EMPTY"}), 2);
  EXPECT_EQ(shownLines(), (std::vector<std::string>{"Earthquake spectrum GONE     does not exist.",
                                                    "Earthquake spectrum EMPTY    has not been calculated."}));
  const std::vector<GraphCurve> drawn = curves();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, (std::vector<float>{0.1f, 1.0f, 10.0f}));
  EXPECT_EQ(drawn[0].y, (std::vector<float>{0.2f, 0.9f, 0.3f}));
  EXPECT_EQ(drawn[0].legend, "EQ");
  EXPECT_TRUE(graph().axes[0].log);
  EXPECT_TRUE(graph().axes[1].log);
  EXPECT_EQ(axisTitle(0), "Period (s)");
  EXPECT_EQ(axisTitle(1), "Acceleration");
  EXPECT_EQ(title(5), "Earthquake Spectrum");
  EXPECT_TRUE(optionTexts().empty());
  EXPECT_EQ(draw({"EMPTY"}), -1);
  EXPECT_EQ(shownLines().back(), "No Earthquake spectrum is displayed");
}

TEST_F(EfGraphsTest, CosPowerWeightsAndTheSectorWeightsOfTheResponse) {
  function("COS2", "WAV-SPR-COS", {2}, {}, {}, {"cos squared", "", ""});
  // 90 degrees apart: -90, 0, 90 with the weights 0, 1, 0; the sectors
  // [-90, -45], [-45, 45], [45, 90] of cos^2 over the whole integral pi/2.
  ASSERT_EQ(drawSpreading("COS2", 90), 0);
  std::vector<GraphCurve> drawn = curves();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].x, (std::vector<float>{-90, 0, 90}));
  // Compared exactly: the weights at both ends must be true zeros, not the tiny cosine of a
  // rounded right angle.
  EXPECT_EQ(drawn[0].y, (std::vector<float>{0, 1, 0}));
  EXPECT_EQ(drawn[0].slot.type, dw::kPoints);
  EXPECT_EQ(drawn[0].slot.lineType, 1);  // solid
  EXPECT_EQ(drawn[0].slot.marker, 0);    // none
  EXPECT_EQ(drawn[1].x, drawn[0].x);
  // The integral of cos^2 from -90 to -45 degrees is pi/8 - 1/4; divided by pi/2 it gives 0.0908
  // for each side. The middle sector gives 0.8183, and the three add up to 1.
  const double side = 0.25 - 1 / (2 * kPi), middle = 0.5 + 1 / kPi;
  ASSERT_EQ(drawn[1].y.size(), 3u);
  EXPECT_NEAR(drawn[1].y[0], side, 1e-6);
  EXPECT_NEAR(drawn[1].y[1], middle, 1e-6);
  EXPECT_NEAR(drawn[1].y[2], side, 1e-6);
  EXPECT_EQ(drawn[1].slot.type, dw::kHistogram);
  EXPECT_EQ(drawn[1].slot.fill, dw::kFillHatched);
  EXPECT_EQ(title(5), "Wave Spreading function: COS2, Cos**2");
  EXPECT_EQ(title(6), "cos squared");
  EXPECT_EQ(axisTitle(0), "Relative wave direction (Deg)");
  EXPECT_EQ(axisTitle(1), "Weight");

  // 30 degrees apart: cos^2 at -60 .. 60 (0.25, 0.75, 1, 0.75, 0.25) over
  // their sum 3.
  int st = 0;
  DWKCUR(-1);
  DWKVEC(-1);
  DWIDIS("GRAPH", "EFLIB GRAPH", st);
  ASSERT_EQ(drawSpreading("COS2", 30), 0);
  drawn = curves();
  ASSERT_EQ(drawn.size(), 2u);
  // A spacing of 30 over the half circle gives 180 / 30 + 1 = 7 directions, both ends included.
  EXPECT_EQ(drawn[0].x, (std::vector<float>{-90, -60, -30, 0, 30, 60, 90}));
  const std::vector<double> w{0, 0.25 / 3, 0.75 / 3, 1 / 3.0, 0.75 / 3, 0.25 / 3, 0};
  for (std::size_t k = 0; k < w.size(); ++k) EXPECT_NEAR(drawn[0].y[k], w[k], 1e-6) << k;
}

TEST_F(EfGraphsTest, UserSpreadingInDegreesAndTheRefusals) {
  function("USR", "WAV-SPR-USER", {2}, {-0.5f, 0.5f}, {0.4f, 0.6f});
  // A spacing of 0 does no harm here, because user-defined points are drawn at their own
  // directions. No sector weights are added, hence the single curve.
  ASSERT_EQ(drawSpreading("USR", 0), 0);
  const std::vector<GraphCurve> drawn = curves();
  ASSERT_EQ(drawn.size(), 1u);
  ASSERT_EQ(drawn[0].x.size(), 2u);
  // Directions are stored in radians and drawn in degrees: -0.5 becomes about -28.65.
  EXPECT_NEAR(drawn[0].x[0], -0.5 * 180 / kPi, 1e-4);
  EXPECT_NEAR(drawn[0].x[1], 0.5 * 180 / kPi, 1e-4);
  EXPECT_EQ(title(5), "Wave Spreading function: USR");

  function("COS2", "WAV-SPR-COS", {2});
  // Has the right type but a count of 0 and no points, so it is refused with a message of its own
  // and not as missing.
  function("EMPTY", "WAV-SPR-USER", {0});
  function("WS1", "WAV-SPC-PM", {3, 2, 8, 0.555f}, {0.4f, 0.8f, 1.2f}, {0.1f, 0.5f, 0.2f});
  struct Case {
    const char* name;
    float spacing;
    std::vector<std::string> lines;
  };
  // The spacing of 0.5 for COS2 lies just below the limit named in its message, 0.5027933. The
  // other cases use 10, so that they fail for their function and not for the spacing.
  const std::vector<Case> cases{
      {"COS2", 0.5f, {"Spacing too small. Max value is: 0.5027933", "Cannot display wave spreading function: COS2"}},
      {"EMPTY", 10, {"No points specified for wave spreading function EMPTY"}},
      {"GONE", 10, {"Wave spreading function GONE does not exist."}},
      // A wave spectrum is no spreading function.
      {"WS1", 10, {"Wave spreading function WS1 does not exist."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drawSpreading(c.name, c.spacing), -1) << c.name;
    EXPECT_EQ(shownLines(), c.lines) << c.name;
  }
}

}  // namespace
}  // namespace wr::test
