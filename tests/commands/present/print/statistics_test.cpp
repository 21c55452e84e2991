// tests/commands/present/print/statistics_test.cpp: the numbers of the
// statistics tables against the textbook values computed here from the
// moments of the response spectrum: the significant response 4 sqrt(m0),
// the Rayleigh exceedance exp(-x^2 / 2 m0) and its most probable largest
// level sigma sqrt(2 ln N), the number of maxima of the Rice distribution
// T / (sqrt(1 - eps^2) Tz) and its exceedance, the exceedance of the
// largest of N maxima Q = 1 - (1 - P)^(1/N), the closed-form Miner damage
// of Rayleigh stress ranges for a one-slope S-N curve, of Weibull ranges
// for a long-term response, and the extremes of a Gaussian response of a
// second-order print.
#include <cmath>

#include "prints_fixture.h"
#include "results/access/rsaccess.h"

namespace wr::test {
namespace {

constexpr double kPi = 3.141592653589793;

// sigma = 1.2, Tz = 6 s, epsilon 0.6.
constexpr float kM0 = 1.44f;
const float kM2 = kM0 * static_cast<float>(std::pow(2.0 * kPi / 6.0, 2.0));
const float kM4 = kM2 * kM2 / (kM0 * (1.0f - 0.36f));

// The Rice exceedance of the maxima of a Gaussian process.
double riceQ(double x, double m0, double eps) {
  const double s = std::sqrt(m0), c = std::sqrt(1.0 - eps * eps);
  return 0.5 * (std::erfc(x / (std::sqrt(2.0) * s * eps)) +
                c * std::exp(-x * x / (2.0 * m0)) * std::erfc(-c * x / (std::sqrt(2.0) * s * eps)));
}

// A printed value of E10.3 or F form matches within its last digit.
void expectPrinted(double printed, double want) {
  EXPECT_NEAR(printed, want, 6e-4 * std::fabs(want) + 1e-12) << want;
}

class StatisticsPrintTest : public PrintsTest {
 protected:
  // A curve of the built-in libraries, which the common data set holds.
  StoredCurve builtInCurve(std::string_view name) {
    int st = 0;
    RSSDIR(1, st);
    installLibraries();
    const StoredCurve c = getCurve(name);
    RSSDIR(2, st);
    return c;
  }
  // Short-term statistics of response spectrum 1 in the distribution (1
  // Rayleigh, 2 Rice) for the input kind; the numbers of its rows.
  std::vector<std::vector<double>> statistics(int distribution, int kind, const std::vector<float>& values,
                                              const std::vector<float>& durations = {}) {
    responseSpectrum(1, kM0, kM2, kM4, "HEAVE Dir=0.0 WS1");
    int st = 0;
    PRTSTS(1, distribution, kind, 0, 0, {}, {}, st);
    PRTSTS(2, distribution, kind, 1, static_cast<int>(values.size()), values, durations, st);
    EXPECT_EQ(st, 0);
    PRTSTS(3, distribution, kind, 0, 0, {}, {}, st);
    std::vector<std::vector<double>> rows;
    for (const std::string& r : rowsUnder(printed(), "Number")) rows.push_back(numbers(r));
    return rows;
  }
};

TEST_F(StatisticsPrintTest, TheSignificantResponseIsFourTimesTheRootOfM0) {
  responseSpectrum(1, 2.25f, 1.0f, 2.0f, "HEAVE Dir=0.0 WS1");
  responseSpectrum(2, 0.0f, 0.0f, 0.0f, "HEAVE Dir=90.0 WS1");
  int st = 0;
  PRTRSP(1, 1, 0, st);
  PRTRSP(2, 1, 1, st);
  PRTRSP(2, 1, 2, st);
  PRTRSP(3, 1, 0, st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> rows = rowsUnder(printed(), "Number");
  ASSERT_EQ(rows.size(), 2u);
  const std::vector<double> a = numbers(rows[0]), b = numbers(rows[1]);
  ASSERT_EQ(a.size(), 7u);
  expectPrinted(a[1], 4.0 * 1.5);
  expectPrinted(a[2], 2.0 * kPi * std::sqrt(2.25));
  expectPrinted(a[3], 2.25);
  expectPrinted(a[5], 1.0);
  expectPrinted(a[6], 2.0);
  // No response: 0, no square root of nothing.
  ASSERT_EQ(b.size(), 7u);
  EXPECT_EQ(b[1], 0.0);
}

TEST_F(StatisticsPrintTest, RayleighLevelsGiveTheirExceedance) {
  const auto rows = statistics(1, 1, {1.0f, 2.5f});
  // Two values: a row each and an empty row after the object.
  ASSERT_EQ(rows.size(), 2u);
  const double sigma = std::sqrt(kM0);
  expectPrinted(rows[0][1], sigma);
  expectPrinted(rows[0][3], std::exp(-1.0 / (2.0 * kM0)));
  expectPrinted(rows[0][4], 0.6);
  expectPrinted(rows[1][1], std::exp(-2.5 * 2.5 / (2.0 * kM0)));
}

TEST_F(StatisticsPrintTest, RiceLevelsGiveTheirExceedance) {
  const auto rows = statistics(2, 1, {2.5f});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NEAR(rows[0][3], riceQ(2.5, kM0, 0.6), 2e-3 * riceQ(2.5, kM0, 0.6));
}

TEST_F(StatisticsPrintTest, ProbabilitiesGiveTheirLevels) {
  const double sigma = std::sqrt(kM0);
  const auto rayleigh = statistics(1, 2, {0.01f});
  ASSERT_EQ(rayleigh.size(), 1u);
  expectPrinted(rayleigh[0][3], sigma * std::sqrt(2.0 * std::log(100.0)));
}

TEST_F(StatisticsPrintTest, RiceProbabilityGivesTheLevelOfThatExceedance) {
  const auto rice = statistics(2, 2, {0.01f});
  ASSERT_EQ(rice.size(), 1u);
  EXPECT_NEAR(riceQ(rice[0][3], kM0, 0.6), 0.01, 2e-4);
}

TEST_F(StatisticsPrintTest, ADurationGivesTheMostProbableLargestRayleighLevel) {
  const auto rows = statistics(1, 3, {10800.0f});
  ASSERT_EQ(rows.size(), 1u);
  // Number, sigma, duration, level, Q, N, epsilon.
  ASSERT_EQ(rows[0].size(), 7u);
  const double n = 10800.0 / 6.0;
  expectPrinted(rows[0][3], std::sqrt(kM0) * std::sqrt(2.0 * std::log(n)));
  expectPrinted(rows[0][4], 1.0 / n);
  expectPrinted(rows[0][5], n);
}

TEST_F(StatisticsPrintTest, ADurationCountsTheRiceMaxima) {
  const auto rows = statistics(2, 3, {10800.0f});
  ASSERT_EQ(rows.size(), 1u);
  const double n = 10800.0 / (std::sqrt(1.0 - 0.36) * 6.0);
  expectPrinted(rows[0][5], n);
  expectPrinted(rows[0][4], 1.0 / n);
  // The level is the one the largest of the maxima exceeds once (within
  // the level's four digits on a steep tail).
  EXPECT_NEAR(riceQ(rows[0][3], kM0, 0.6), 1.0 / n, 0.03 / n);
}

TEST_F(StatisticsPrintTest, ADurationAndAProbabilityGiveTheQOfOneMaximum) {
  const auto rows = statistics(1, 4, {0.1f}, {10800.0f});
  ASSERT_EQ(rows.size(), 1u);
  const double n = 10800.0 / 6.0, q = 1.0 - std::pow(1.0 - 0.1, 1.0 / n);
  expectPrinted(rows[0][4], q);
  expectPrinted(rows[0][3], std::sqrt(kM0) * std::sqrt(2.0 * std::log(1.0 / q)));
}

TEST_F(StatisticsPrintTest, ADurationShorterThanTzIsRaisedToTz) {
  const auto rows = statistics(1, 3, {3.0f});
  ASSERT_EQ(rows.size(), 1u);
  expectPrinted(rows[0][2], 6.0);
  EXPECT_EQ(rows[0][3], 0.0);
  expectPrinted(rows[0][4], 1.0);
  expectPrinted(rows[0][5], 1.0);
  std::string shown;
  for (const auto& m : takeShown())
    for (const auto& l : m) shown += std::string(trimmedView(l)) + "\n";
  EXPECT_NE(shown.find("Sea state duration is less than Tz for the spectrum\nThe duration is set equal to Tz"),
            std::string::npos)
      << shown;
}

TEST_F(StatisticsPrintTest, OneMaximumInTheDurationKeepsTheProbabilityGiven) {
  const auto rows = statistics(1, 4, {0.632f}, {6.0f});
  ASSERT_EQ(rows.size(), 1u);
  expectPrinted(rows[0][4], 0.632);
}

TEST_F(StatisticsPrintTest, ShortTermFatigueIsTheClosedFormRayleighDamage) {
  const StoredCurve c = builtInCurve("HLXC-Ib");
  ASSERT_EQ(c.status, 0);
  ASSERT_EQ(trimmedView(c.options[0]).substr(0, 3), "Ali");  // one slope all through
  const double m = c.par[0], a = std::pow(10.0, c.par[3]);
  // Stresses of sigma = 10 MPa.
  const float m0 = 1.0e14f, m2 = m0 * 0.25f;
  responseSpectrum(1, m0, m2, 0.0f, "STRESS Dir=0.0 WS1");
  const std::vector<float> durations{3600.0f, 10800.0f};
  int st = 0;
  PRTSTF(1, padded("HLXC-Ib", 72), 0, 0, {}, st);
  PRTSTF(2, padded("HLXC-Ib", 72), 1, 2, durations, st);
  EXPECT_EQ(st, 0);
  PRTSTF(3, " ", 0, 0, {}, st);
  const std::vector<std::string> rows = rowsUnder(printed(), "Number");
  ASSERT_EQ(rows.size(), 2u);
  const double sigma = std::sqrt(1.0e14), tz = 2.0 * kPi * std::sqrt(m0 / m2);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<double> v = numbers(rows[i]);
    ASSERT_EQ(v.size(), 4u) << rows[i];  // the curve's name is a text
    const double t = durations[i];
    const double d = t / tz * std::pow(2.0 * std::sqrt(2.0) * sigma, m) * std::tgamma(1.0 + m / 2.0) / a;
    expectPrinted(v[2], 1.0 / tz);
    expectPrinted(v[3], d);
  }
}

TEST_F(StatisticsPrintTest, LongTermFatigueIsTheClosedFormWeibullDamage) {
  const StoredCurve c = builtInCurve("HLXC-Ib");
  int st = 0;
  const double m = c.par[0], a = std::pow(10.0, c.par[3]);
  // Stress amplitudes of scale 2 MPa and shape 0.9, period 7 s.
  longTerm("STRESS", "RESPONSE", 0.0f, 0.0f, {2, 4}, {1, 2}, {1, 1.0f, 3, 7.0f, 2.0e6f, 0.9f, 0.01f, 0, 1});
  const std::vector<float> durations{3.1536e7f};
  PRTLFW(padded("STRESS", 72), padded("HLXC-Ib", 72), 1, durations, st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> rows = rowsUnder(printed(), "HEADING");
  ASSERT_EQ(rows.size(), 1u);
  const std::vector<double> v = numbers(rows[0]);
  ASSERT_EQ(v.size(), 5u);
  // Ranges twice the amplitudes: D = nu T (2 A)^m Gamma(1 + m / B) / a.
  const double d = 3.1536e7 / 7.0 * std::pow(4.0e6, m) * std::tgamma(1.0 + m / 0.9) / a;
  expectPrinted(v[2], 1.0 / 7.0);
  expectPrinted(v[4], d);
}

// ---- second-order statistics ----

class SecondOrderPrintTest : public PrintsTest {
 protected:
  void SetUp() override {
    PrintsTest::SetUp();
    int st = 0;
    DADFRC("TOLER DIR DEG", 0.01f, " ", st);
    // S(w) = 2 w, long crested, and a first-order function of modulus 1.
    commonFunction("WS1", "WAV-SPC-USER", {0.0f}, {0.0f, 2.0f}, {0.0f, 4.0f});
    variable("TRC1", kDirs, {0.0f}, kFreqs, [](float, float, float) { return 1.0f; });
    std::string type = padded("QTF-DIF-GENERAL", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1;
    float depth = 100.0f;
    RS2TCC("PUT", padded("QDIF", 8), FText(type), TextArray(std::span<std::string>(text)), cpx, depth, st);
    for (float d1 : kDirs)
      for (float d2 : kDirs) {
        std::vector<float> f1, f2, re, im;
        for (float wl : kFreqs)
          for (float wk : kFreqs) {
            f1.push_back(wk);
            f2.push_back(wl);
            re.push_back(0.0f);
            im.push_back(0.0f);
          }
        RS2TCP(padded("QDIF", 8), d1, d2, 0.0f, static_cast<int>(f1.size()), f1, f2, re, im, st);
        ASSERT_EQ(st, 0);
      }
    takeShown();
  }
  int print(std::string_view order, const std::vector<float>& probabilities) {
    int st = 0;
    PRT2ST("Difference", order, padded("TRC1", 20), padded("QDIF", 20), padded(" ", 20), padded("WS1", 8),
           padded("NONE", 8), 90.0f, static_cast<int>(probabilities.size()), probabilities, 0.0f, 10800, st);
    return st;
  }
  const std::vector<float> kDirs{0.0f, 90.0f, 180.0f}, kFreqs{0.3f, 0.4f, 0.5f};
};

TEST_F(SecondOrderPrintTest, AGaussianResponseHasTheRayleighExtremes) {
  EXPECT_EQ(print("First Order Included", {0.1f, 0.5f}), 0);
  const std::vector<std::string> out = printed();
  // The variance of the first order, dw sum S(w) |H|^2, and of its
  // derivative, with w^2.
  double v = 0, vd = 0;
  for (float w : kFreqs) {
    v += 0.1 * 2.0 * w;
    vd += 0.1 * 2.0 * w * w * w;
  }
  const double sigma = std::sqrt(v), tm = 2.0 * kPi * std::sqrt(v / vd);
  const std::string all = joined(out);
  EXPECT_NE(all.find("       2nd Order Response variable: QDIF\n"), std::string::npos) << all;
  EXPECT_NE(all.find("       1st Order Response variable: TRC1\n"), std::string::npos);
  EXPECT_NE(all.find("Using: Difference frequencies\n"), std::string::npos);
  EXPECT_NE(all.find("       Sea state duration: 10800 seconds\n"), std::string::npos);
  EXPECT_NE(all.find("Mean value        : 0.0\n"), std::string::npos);
  EXPECT_NE(all.find("Skewness          : 0.0\n"), std::string::npos);
  const auto valueAfter = [&](std::string_view label) {
    const std::size_t at = all.find(label);
    return at == std::string::npos ? -1.0 : std::stod(all.substr(at + label.size()));
  };
  EXPECT_NEAR(valueAfter("Standard deviation: "), sigma, 1e-5 * sigma);
  EXPECT_NEAR(valueAfter("Kurtosis          : "), 3.0, 1e-5);
  EXPECT_NEAR(valueAfter("Mean Period       : "), tm, 1e-5 * tm);
  const std::vector<std::string> rows = rowsUnder(out, "Probability");
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<double> x = numbers(rows[i]);
    ASSERT_EQ(x.size(), 3u) << rows[i];
    const double p = i == 0 ? 0.1 : 0.5;
    const double u = std::sqrt(2.0 * std::log(10800.0 / (tm * std::log(1.0 / (1.0 - p)))));
    expectPrinted(x[1], -u * sigma);
    expectPrinted(x[2], u * sigma);
  }
}

TEST_F(SecondOrderPrintTest, NoVarianceLeavesTheExtremesUndefined) {
  EXPECT_EQ(print("Second Order Only", {0.1f}), 0);
  const std::string all = joined(printed());
  EXPECT_NE(all.find("Standard deviation: Undefined\n"), std::string::npos) << all;
  EXPECT_NE(all.find("Kurtosis          : Undefined\n"), std::string::npos);
  EXPECT_NE(all.find("Standard deviation is undefined: Cannot calculate extreme values."), std::string::npos);
}

TEST_F(SecondOrderPrintTest, StatisticsThatCannotBeComputedPrintNothing) {
  EXPECT_EQ(print("First Order Included", {0.1f}), 0);
  int st = 0;
  PRT2ST("Sum", "First Order Included", padded("TRC1", 20), padded(" ", 20), padded("NOSUCH", 20),
         padded("WS1", 8), padded("NONE", 8), 90.0f, 1, std::vector<float>{0.1f}, 0.0f, 10800, st);
  EXPECT_EQ(st, -1);
  bool said = false;
  for (const auto& m : takeShown())
    for (const auto& l : m) said = said || trimmedView(l) == "Print of Second Order Statistics not completed";
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace wr::test
