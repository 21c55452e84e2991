// tests/commands/present/display/disrva_test.cpp: first-order response
// variables: the abscissas against their definitions (period, wave length
// in deep and finite depth, frequency of encounter, Hz), amplitudes,
// phases and real and imaginary parts against the stored complex values,
// the phase graph above the amplitude graph, legends and their order, the
// degrees of rotations, and what is shown when nothing can be.
#include <algorithm>
#include <array>
#include <complex>
#include <limits>
#include <optional>

#include "commands/present/display/discommon.h"
#include "displays_fixture.h"
#include "platform/program_end.h"
#include "results/schema/rsdatasets.h"

namespace wr::test {
namespace {

using C = std::complex<float>;

// The wave number of w on water of depth h (0: deep), by bisection on
// w^2 = g k tanh(k h) in double precision.
double waveNumber(double w, double h, double g = 9.81) {
  if (h <= 0) return w * w / g;
  double lo = 0, hi = 10 * w * w / g + 10;
  for (int i = 0; i < 200; ++i) {
    const double k = (lo + hi) / 2;
    (g * k * std::tanh(k * h) < w * w ? lo : hi) = k;
  }
  return (lo + hi) / 2;
}

class Disrva : public DisplaysTest {
 protected:
  static int show(std::vector<std::string> names, std::vector<float> dirs, std::vector<float> fws,
                  std::vector<std::string> bodies = {}) {
    for (std::string& n : names) n = padded(n, 72);
    for (std::string& b : bodies) b = padded(b, 17);
    int st = 99;
    DISRVA(static_cast<int>(bodies.size()), bodies, static_cast<int>(names.size()), names,
           static_cast<int>(dirs.size()), dirs, static_cast<int>(fws.size()), fws, st);
    return st;
  }
  const std::vector<float> freq_{0.3f, 0.6f, 1.0f, 1.5f};
  const std::vector<C> values_{{0.9f, -0.2f}, {1.4f, 0.5f}, {0.0f, 0.0f}, {-0.3f, 0.1f}};
};

TEST_F(Disrva, AbscissasAndAmplitudesFollowTheirDefinitions) {
  transfer("DEEP", 45, 0.2f, freq_, values_, 0.0f);
  transfer("SHALLOW", 45, 0.2f, freq_, values_, 30.0f);
  const double g = 9.81, speed = 0.2 * std::sqrt(g * 100.0), beta = 45 * kPi / 180;
  struct Row {
    int code;
    const char* name;
    double depth;
    const char* xTitle;
  };
  for (const Row r : {Row{1, "DEEP", 0, "Angular Frequency (rad/s)"}, Row{2, "DEEP", 0, "Wave period (seconds)"},
                      Row{3, "DEEP", 0, "Wave length (m)"}, Row{3, "SHALLOW", 30, "Wave length (m)"},
                      Row{4, "DEEP", 0, "Angular Frequency of Encounter (rad/s)"}, Row{5, "DEEP", 0, "Frequency (Hz)"}}) {
    SCOPED_TRACE(std::to_string(r.code) + " " + r.name);
    again();
    setInt("ABSCISSA AXIS", r.code);
    ASSERT_EQ(show({r.name}, {45}, {0.2f}), 0);
    const auto curves = graphCurves();
    ASSERT_EQ(curves.size(), 1u);
    // Period and wave length run the other way, so that they increase.
    const bool reversed = r.code == 2 || r.code == 3;
    for (std::size_t i = 0; i < freq_.size(); ++i) {
      const std::size_t k = reversed ? freq_.size() - 1 - i : i;
      const double w = freq_[k];
      double x = w;
      if (r.code == 2) x = 2 * kPi / w;
      if (r.code == 3) x = r.depth > 0 ? 2 * kPi / waveNumber(w, r.depth) : 2 * kPi * g / (w * w);
      if (r.code == 4) x = w + w * w * speed * std::cos(beta) / g;
      if (r.code == 5) x = w / (2 * kPi);
      EXPECT_NEAR(curves[0].x[i], x, 2e-5 * std::max(1.0, x)) << i;
      EXPECT_NEAR(curves[0].y[i], std::abs(values_[k]), 1e-6) << i;
    }
    EXPECT_EQ(axisTitle(0), r.xTitle);
    EXPECT_EQ(axisTitle(1), "Amplitude");
    EXPECT_EQ(title(5), "Amplitude of Response Variable");
    EXPECT_EQ(curves[0].legend, std::string(r.name) + "  Dir=45.0  Fro=0.20");
  }
}

// Fixed limits the graphics cannot hold refuse the display with a message
// and status -1 (so that it is not journalled); the run goes on.
TEST_F(Disrva, LimitsBeyondTheRealsRefuseTheDisplay) {
  transfer("DEEP", 45, 0.2f, freq_, values_, 0.0f);
  const float inf = std::numeric_limits<float>::infinity();
  for (const std::array<float, 2> limits : {std::array<float, 2>{1, inf}, std::array<float, 2>{-3.4e38f, 3.4e38f}}) {
    SCOPED_TRACE(limits[1]);
    again();
    int on = 1;
    float lo = limits[0], hi = limits[1], step = 0;
    DWOALM("PUT", "Y", on, lo, hi, step);
    std::optional<int> end;
    int st = 0;
    end = exitCodeOf([&] { st = show({"DEEP"}, {45}, {0.2f}); });
    ASSERT_FALSE(end.has_value());
    EXPECT_EQ(st, -1);
    // Said once, with the axis that was refused.
    const std::vector<std::string> said = lines();
    EXPECT_TRUE(has(said, "The graph could not be drawn: its Y axis from")) << limits[1];
    EXPECT_TRUE(has(said, "is beyond what the graphics can hold.")) << limits[1];
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& l) { return l.find("Graphics status") != std::string::npos; }),
              1)
        << limits[1];
    on = 0;
    DWOALM("PUT", "Y", on, lo, hi, step);
  }
  again();
  EXPECT_EQ(show({"DEEP"}, {45}, {0.2f}), 0);
}

// The data-set directory is switched back when the routine returns, and
// left alone while a stop of the program unwinds through it (the database
// is closed by then).
TEST_F(Disrva, KeptDirectoryIsNotSwitchedBackWhileTheProgramStops) {
  int start = 0, now = 0, st = 0;
  RSGDIR(start);
  ASSERT_GT(start, 1);
  {
    dsp::KeepDirectory keep;
    RSSDIR(1, st);
    ASSERT_EQ(st, 0);
  }
  RSGDIR(now);
  EXPECT_EQ(now, start);
  const std::optional<int> end = exitCodeOf([&] {
    dsp::KeepDirectory keep;
    RSSDIR(1, st);
    OSEXIT(3);
  });
  EXPECT_EQ(end, 3);
  RSGDIR(now);
  EXPECT_EQ(now, 1);
}

TEST_F(Disrva, PhaseIsDrawnAboveTheAmplitudeForTheFirstVariableOnly) {
  transfer("HEAVE", 0, 0, freq_, values_);
  transfer("PITCH", 0, 0, freq_, values_);
  setInt("ORDINATE VALUES", 2);
  // Of the user's four title lines one is written: the amplitude graph
  // takes the lower 0.55 of the plot.
  std::string user = padded("Barge in head seas", 60), blank(60, ' ');
  DWOTIT("PUT", 2, FText(user));
  for (int l : {1, 3, 4}) DWOTIT("PUT", l, FText(blank));
  ASSERT_EQ(show({"HEAVE", "PITCH"}, {0}, {}), 0);
  int code = 0, amplitude = 0, phase = 0, st = 0;
  DWWLOC("GRAPH", "WAVEREST GRAPH", code, amplitude, st);
  DWWLOC("GRAPH", "PHASE", code, phase, st);
  const auto& displays = dw::dwState().displays[dw::kGraph];
  EXPECT_EQ(displays[static_cast<std::size_t>(amplitude)].viewport, (dw::Viewport{0, 1, 0, 1}));
  EXPECT_EQ(displays[static_cast<std::size_t>(phase)].viewport, (dw::Viewport{0, 1, 0.55f, 1}));
  const dw::GraphOptions& lower = displays[static_cast<std::size_t>(amplitude)].graph;
  ASSERT_EQ(lower.count, 1);
  const Shown a = curveOf(lower.slots[1].curve);
  EXPECT_EQ(a.legend, "");
  // The phase graph is the one being drawn; it holds the phase in degrees,
  // 0 where the amplitude is 0.
  ASSERT_EQ(dw::selectedDisplay(), &displays[static_cast<std::size_t>(phase)]);
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 1u);
  for (std::size_t i = 0; i < freq_.size(); ++i) {
    EXPECT_NEAR(a.y[i], std::abs(values_[i]), 1e-6);
    const float deg = std::abs(values_[i]) > 0 ? std::arg(values_[i]) * 180 / kPi : 0.0f;
    EXPECT_NEAR(curves[0].y[i], deg, 1e-4) << i;
    EXPECT_FLOAT_EQ(curves[0].x[i], freq_[i]);
  }
  EXPECT_EQ(limits(1), (std::vector<float>{-180, 180, 90}));
  EXPECT_EQ(axisTitle(1), "Phase");
  EXPECT_EQ(title(2), "Barge in head seas");
  EXPECT_EQ(title(5), "Phase and Amplitude of Response Variable: HEAVE");
  EXPECT_EQ(title(6).rfind("for Direction: 0", 0), 0u) << title(6);
}

TEST_F(Disrva, RealAndImaginaryPartsAreReversedWithThePeriod) {
  transfer("HEAVE", 0, 0.1f, freq_, values_);
  setInt("ORDINATE VALUES", 3);
  setInt("ABSCISSA AXIS", 2);
  ASSERT_EQ(show({"HEAVE"}, {0}, {0.1f}), 0);
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].legend, "Real part");
  EXPECT_EQ(curves[1].legend, "Imaginary part");
  for (std::size_t i = 0; i < freq_.size(); ++i) {
    const std::size_t k = freq_.size() - 1 - i;
    EXPECT_NEAR(curves[0].x[i], 2 * kPi / freq_[k], 1e-4);
    EXPECT_FLOAT_EQ(curves[0].y[i], values_[k].real());
    EXPECT_FLOAT_EQ(curves[1].y[i], values_[k].imag());
  }
  EXPECT_EQ(axisTitle(1), "Real / Imaginary part");
  EXPECT_EQ(title(5), "Real and Imaginary part of Response Variable: HEAVE");
  const std::string six = title(6);
  EXPECT_NE(six.find(" and Froude number:          0.10"), std::string::npos) << six;
}

TEST_F(Disrva, EveryCombinationIsACurveInOrderAndOnlyRotationsTurnToDegrees) {
  for (const char* name : {"ROLL", "ROLLX"})
    for (float dir : {0.0f, 45.0f})
      for (float fn : {0.0f, 0.1f}) transfer(name, dir, fn, freq_, values_);
  setInt("ORDINATE UNITS", 2);
  takeShown();
  // 90 degrees has no data: left out without a word.
  ASSERT_EQ(show({"ROLL", "ROLLX"}, {0, 90, 45}, {0, 0.1f}, {"SHIP"}), 0);
  EXPECT_TRUE(lines().empty());
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 8u);
  std::size_t k = 0;
  for (const char* name : {"ROLL", "ROLLX"})
    for (const char* dir : {"0.0", "45.0"})
      for (const char* fn : {"0.00", "0.10"}) {
        EXPECT_EQ(curves[k].legend, "SHIP:  " + std::string(name) + "  Dir=" + dir + "  Fro=" + fn);
        const float scale = std::string(name) == "ROLL" ? 180 / kPi : 1.0f;
        EXPECT_NEAR(curves[k].y[1], scale * std::abs(values_[1]), 1e-4) << k;
        ++k;
      }
}

TEST_F(Disrva, NothingComplexShowsNothingAndTinyAmplitudesGetAUnitAxis) {
  transfer("REAL", 0, 0, freq_, values_, 0, 0);
  setInt("ORDINATE VALUES", 2);
  EXPECT_EQ(show({"REAL", "MISSING"}, {0}, {}), -1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"No Response variable is displayed"}));
  EXPECT_TRUE(graphCurves().empty());
  // Amplitudes of at most 0.0001 on an axis of no fixed limits: 0 to 1.
  again();
  setInt("ORDINATE VALUES", 1);
  transfer("TINY", 0, 0, freq_, {{1e-5f, 0}, {0, 5e-5f}, {1e-6f, 0}, {0, 0}});
  ASSERT_EQ(show({"TINY"}, {0}, {}), 0);
  EXPECT_EQ(limits(1), (std::vector<float>{0, 1, 0.25f}));
  EXPECT_EQ(graphCurves()[0].legend, "TINY  Dir=0.0");
}

}  // namespace
}  // namespace wr::test
