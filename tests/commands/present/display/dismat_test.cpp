// tests/commands/present/display/dismat_test.cpp: matrix elements (an
// element out of the matrix, the limits at zero and infinite frequency on
// the frequency and period axes, constant elements), response spectra
// (seven at most, the box of the parameters they share, no encounter
// frequency axis) and short-term responses (seven at most).
#include "displays_fixture.h"

namespace wr::test {
namespace {

class MatrixDisplay : public DisplaysTest {
 protected:
  // A matrix kind of the current data set: element (i, j) = f(i, j, w) at
  // each frequency, stored in that order.
  static void matrix(std::string_view kind, std::string_view title, const std::vector<float>& freqs,
                     float (*element)(int, int, float)) {
    std::vector<std::string> text{padded(title, 72), padded("Mass", 72)};
    std::array<float, 8> par{};
    int npar = 8, st = 0;
    RSMACC("PUT", " ", kind, TextArray(std::span<std::string>(text)), npar, par, st);
    ASSERT_EQ(st, 0);
    for (float w : freqs) {
      std::vector<float> m(36);
      for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) m[static_cast<std::size_t>((j - 1) * 6 + i - 1)] = element(i, j, w);
      RSMACP(" ", kind, w, 6, 6, m, st);
      ASSERT_EQ(st, 0);
    }
  }
  static int show(std::string_view kind, std::vector<int> elements) {
    int st = 99;
    DISMAT(0, {}, kind, static_cast<int>(elements.size()), elements, st);
    return st;
  }
};

// Element values that tell element and frequency apart; at infinite
// frequency (stored as -1) 100 i + j, at 0 1000 i + j.
float byElement(int i, int j, float w) {
  if (w < 0) return 100.0f * static_cast<float>(i) + static_cast<float>(j);
  if (w == 0) return 1000.0f * static_cast<float>(i) + static_cast<float>(j);
  return 10.0f * static_cast<float>(i) + static_cast<float>(j) + w;
}

TEST_F(MatrixDisplay, LimitsAtZeroAndInfiniteFrequencyGoToTheAxisEnd) {
  matrix("ADDMASS", "added mass MATRIX", {0.5f, 1.0f, 1.5f, -1.0f, 0.0f}, byElement);
  ASSERT_EQ(show("ADDMASS", {35, 77}), 0);
  EXPECT_TRUE(has(lines(), "Cannot display added mass MATRIX (7,7)"));
  auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].legend, "(3,5)");
  // Frequency axis: infinite frequency at -1, zero frequency at 0, first.
  EXPECT_EQ(curves[0].x, (std::vector<float>{-1, 0, 0.5f, 1.0f, 1.5f}));
  EXPECT_EQ(curves[0].y, (std::vector<float>{305, 3005, 35.5f, 36, 36.5f}));
  EXPECT_EQ(title(5), "Added Mass Matrix");
  EXPECT_EQ(axisTitle(1), "Mass");
  EXPECT_EQ(std::string(trimmedView(dw::selectedGraph()->legendTitle)), "Matrix Element");
  // Period axis: the periods increase, zero frequency at -1, infinite at 0.
  again();
  setInt("ABSCISSA AXIS", 2);
  ASSERT_EQ(show("ADDMASS", {35}), 0);
  curves = graphCurves();
  ASSERT_EQ(curves[0].x.size(), 5u);
  EXPECT_EQ(curves[0].x[0], -1);
  EXPECT_EQ(curves[0].x[1], 0);
  EXPECT_NEAR(curves[0].x[2], 2 * kPi / 1.5f, 1e-5);
  EXPECT_NEAR(curves[0].x[4], 2 * kPi / 0.5f, 1e-5);
  EXPECT_EQ(curves[0].y, (std::vector<float>{3005, 305, 36.5f, 36, 35.5f}));
  EXPECT_EQ(axisTitle(0), "Wave period (seconds)");
}

TEST_F(MatrixDisplay, AConstantElementGetsAnAxisFromZeroToTwiceIt) {
  struct Row {
    float value;
    std::vector<float> limits;
  };
  for (const Row& r : {Row{4, {0, 8, 0.8f}}, Row{-4, {-8, 0, 0.8f}}, Row{0, {-1, 1, 0.25f}}}) {
    SCOPED_TRACE(r.value);
    again();
    static float value = 0;
    value = r.value;
    matrix("DAMPING", "total damping", {0.5f, 1.0f}, [](int, int, float) { return value; });
    ASSERT_EQ(show("DAMPING", {11, 22}), 0);
    EXPECT_EQ(limits(1), r.limits);
  }
  // Nothing to show: no matrix of that kind.
  again();
  EXPECT_EQ(show("POTENTIA", {11}), -1);
  const auto said = lines();
  EXPECT_TRUE(has(said, "Cannot access matrix data"));
  EXPECT_TRUE(has(said, "No matrix element is displayed"));
}

class SpectrumDisplay : public DisplaysTest {
 protected:
  // Response spectrum n: parameters as the response statistics store them
  // (grid size, m0, m1, m2, m4, Hs, Tz, bandwidth, depth, Froude number).
  static void spectrum(int n, float hs) {
    numbered("IRS", n, "RES-SPC-AUTO", {"Heave " + std::to_string(n), "Angular Frequency (rad/s)", "(m**2)*s"},
             {3, 0.25f, 0.5f, 1, 4, hs, 6.5f, 0.6f, 0, 0}, {0.5f, 1.0f, 1.5f},
             {0.1f * static_cast<float>(n), 0.2f, 0.05f});
  }
  static int show(std::vector<int> numbers, int co = 0) {
    int st = 99;
    DISRSP(co, 0, {}, static_cast<int>(numbers.size()), numbers, st);
    return st;
  }
};

TEST_F(SpectrumDisplay, SevenSpectraAtMostAndTheBoxOfTheirSharedParameters) {
  for (int n = 1; n <= 9; ++n) spectrum(n, n == 2 ? 3.0f : 2.0f);
  EXPECT_EQ(show({1, 2, 3, 4, 5, 6, 7, 8, 9, 20}), 3);
  const auto said = lines();
  EXPECT_TRUE(has(said, "Too many curves. Display of response spectrum        8 ignored"));
  EXPECT_TRUE(has(said, "Too many curves. Display of response spectrum        9 ignored"));
  EXPECT_TRUE(has(said, "Response spectrum       20 does not exist"));
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 7u);
  EXPECT_EQ(curves[1].legend, "2:  Heave 2");
  EXPECT_EQ(curves[1].y, (std::vector<float>{0.2f, 0.2f, 0.05f}));
  // Hs differs between them: it is left out of the box.
  EXPECT_EQ(texts(), (std::vector<std::string>{"Identical parameters", "m0            0.25", "m1             0.5",
                                               "m2             1.0", "m4             4.0", "Tz             6.5",
                                               "Depth          0.0"}));
  EXPECT_EQ(axisTitle(0), "Angular Frequency (rad/s)");
  EXPECT_EQ(axisTitle(1), "(m**2)*s");
  EXPECT_EQ(title(5), "Response Spectrum");
}

TEST_F(SpectrumDisplay, NoGraphAgainstTheFrequencyOfEncounter) {
  spectrum(1, 2);
  setInt("ABSCISSA AXIS", 4);
  EXPECT_EQ(show({1}), -1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Display of response-spectra is not available versus frequency of",
                                               "encounter"}));
  EXPECT_TRUE(graphCurves().empty());
}

TEST_F(SpectrumDisplay, SevenShortTermResponsesAtMost) {
  for (int n = 1; n <= 8; ++n)
    numbered("ISR", n, "SHO-TRM-RESP", {"Heave " + std::to_string(n), "Zero upcrossing period (s)", "Response (m)"},
             {2}, {6, 8}, {1.0f * static_cast<float>(n), 1.5f});
  numbered("ISR", 9, "SHO-TRM-RESP", {"Empty"}, {0});
  int st = 99;
  const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  DISSTR(0, {}, 9, all, st);
  EXPECT_EQ(st, 2);
  const auto said = lines();
  EXPECT_TRUE(has(said, "Too many curves. Display of short term response      8 ignored"));
  EXPECT_TRUE(has(said, "Short term response      9 has not been calculated."));
  const auto curves = graphCurves();
  ASSERT_EQ(curves.size(), 7u);
  EXPECT_EQ(curves[6].legend, "7:  Heave 7");
  EXPECT_EQ(curves[6].y, (std::vector<float>{7, 1.5f}));
  EXPECT_EQ(axisTitle(0), "Zero upcrossing period (s)");
  EXPECT_EQ(title(5), "Short Term Response");
}

}  // namespace
}  // namespace wr::test
