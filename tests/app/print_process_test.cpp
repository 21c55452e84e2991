// tests/app/print_process_test.cpp: PRINT of every kind of result from a
// command file on the boxes of examples/box.OIF, once to the print file and
// once to the semicolon-separated file of the same session. The print file
// holds every table; the semicolon-separated file is read back by Python's
// csv module, and its numbers are checked against values computed here
// from the boxes' closed forms: the significant response 4 sqrt(m0) and
// the zero-upcrossing period 2 pi sqrt(m0 / m2) of the response spectra,
// the Rayleigh most probable largest level sigma sqrt(2 ln N), the number
// of Rice maxima T / (sqrt(1 - eps^2) Tz), Q = 1 - (1 - P)^(1/N) and the
// closed-form Rayleigh fatigue damage nu T (2 sqrt2 sigma)^m
// Gamma(1 + m/2) / a of the one-slope curve HLXC-Ib (read back through the
// session driver), and the moments, mean period and Hermite extremes of
// the second-order statistics of a difference-frequency force.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/box_spectra.h"
#include "app/process_run.h"
#include "support/test_support.h"
#include "tools/box/box_model.h"

namespace wr::test {
namespace {

namespace bx = wr::box;
constexpr double kPi = 3.141592653589793;

constexpr const char* kSetUp =
    "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
    "SELECT DATA-SET BARGE\n"
    "CREATE SPECIFIC-POINT P1 'Bow' 30 0 5\n"
    "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
    "CREATE WAVE-SPECTRUM WS2 'PM sea 2' PIERSON-MOSKOWITZ SINGLE 3 9 ;\n"
    "CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0 180 ) ( WS1 WS2 ) NONE\n"
    "CREATE RESPONSE-CO-SPECTRUM HEAVE PITCH ( 0 ) ( WS1 ) NONE\n"
    "CREATE SHORT-TERM-RESPONSE ( HEAVE ) ( 0 ) WS 1 1 NONE\n"
    "CREATE SPEED-REDUCTION-CURVE SC1 'Curve' ( 1 0.1 3 0.05 )\n"
    "ASSIGN SPEED-REDUCTION-CURVE-WAVE-DIRECTION 0 SC1\n"
    "ASSIGN WAVE-STATISTICS 0 HLX-NA\n"
    "ASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0\n"
    "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE ) ( 0 )\n"
    "CREATE LONG-TERM-FATIGUE ( FORCE3 ) ( 0 ) HLXC-Ib\n"
    "CREATE WORKABILITY WORK1 'heave and force' ( ONLY HEAVE 6.0 FORCE3 3.0E7 ) ( 0 )\n";

// One command of each kind of print.
constexpr const char* kPrints =
    "SELECT DATA-SET BARGE\n"
    "PRINT RESPONSE-VARIABLE ( HEAVE ) ( 0 )\n"
    "PRINT LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE )\n"
    "PRINT LONG-TERM-FATIGUE WEIBULL ( HEAVE ) HLXC-Ib ( 10800 )\n"
    "PRINT LONG-TERM-FATIGUE ( FORCE3 ) ( 10800 ) FULL\n"
    "PRINT MATRIX ADDED-MASS BARGE FULL-MATRIX 0.6\n"
    "PRINT MATRIX ADDED-MASS BARGE SINGLE-ELEMENT 33\n"
    "PRINT MATRIX RESTORING\n"
    "PRINT RESPONSE-SPECTRUM ( 1 2 3 4 )\n"
    "PRINT RESPONSE-CO-SPECTRUM ( 1 )\n"
    "PRINT SHORT-TERM-FATIGUE ( 10800 ) ( 1 ) HLXC-Ib\n"
    "PRINT SHORT-TERM-RESPONSE ( 1 )\n"
    "PRINT SHORT-TERM-STATISTICS RAYLEIGH SEA-STATE-DURATION ( 10800 ) ( 1 2 3 4 )\n"
    "PRINT SHORT-TERM-STATISTICS RICE SEA-STATE-DURATION ( 10800 ) ( 1 2 3 4 )\n"
    "PRINT SHORT-TERM-STATISTICS RAYLEIGH SEA-STATE-DURATION-AND-PROBABILITY-OF-EXCEEDANCE ( 10800 0.1 ) ( 1 )\n"
    "PRINT WORKABILITY ( WORK1 )\n"
    "PRINT OVERVIEW ALL\n"
    "PRINT OVERVIEW RESPONSE-SPECTRUM\n"
    "PRINT DATA-SET\n"
    "PRINT LIMITATIONS\n"
    "PRINT MOTION-REFERENCE-POINT ( MRP )\n"
    "PRINT SPECIFIC-POINT ( P1 )\n"
    "PRINT SPEED-REDUCTION ( SC1 )\n"
    "SELECT DATA-SET BOX\n"
    "PRINT RESPONSE-VARIABLE SECOND-ORDER ( FRCDIF3 ) ( 0 ) ( 0 )\n"
    "PRINT SECOND-ORDER-STATISTICS DIFFERENCE FRCDIF3 SECOND-ORDER-ONLY WS1 NONE 0 ( 0.1 0.5 0.9 ) 10800\n";

// The title of each kind of table.
const std::vector<std::string> kTitles{
    "Response Variable", "Long term response", "Long term fatigue, Weibull distribution",
    "Long term fatigue, Rayleigh distributions", "Fatigue, partial results", "Print of matrix: ADDMASS",
    "Element number: 33  for body BARGE", "Print of matrix: RESTORIN", "Response Spectra",
    "Response Cross Spectra", "Short term fatigue, Rayleigh distribution", "Short term Response",
    "Short Term Statistics, Rayleigh distribution", "Short Term Statistics, Rice distribution",
    "Workability Analysis", "Global overview", "Overview of Response Spectra", "Data sets",
    "Limitations in version:", "Motion Reference Point", "Specific Points",
    "Speed-Reduction Curve Correspondence", "Speed-Reduction Curve", "Response variable: FRCDIF3",
    "Second Order Statistics"};

using Row = std::vector<std::string>;

// The rows of every table of the semicolon-separated file as Python's csv
// module reads them, fields stripped.
std::vector<Row> csvRows(const std::string& file) {
  const ProgramOutput out = pythonCsvRows(file, 2);
  EXPECT_EQ(out.code, 0) << out.out;
  std::vector<Row> rows;
  for (const std::string& line : splitLines(out.out)) {
    Row r;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '|')) r.push_back(field);
    if (!line.empty() && line.back() == '|') r.emplace_back();
    rows.push_back(r);
  }
  return rows;
}

// The rows under the column heads (every head row of that text), as long
// as they have the heads' number of fields.
std::vector<Row> tableRows(const std::vector<Row>& rows, const std::string& heads) {
  std::vector<Row> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string h;
    for (const std::string& f : rows[i]) h += (h.empty() ? "" : "|") + f;
    if (h != heads) continue;
    for (std::size_t j = i + 1; j < rows.size() && rows[j].size() == rows[i].size() && rows[j] != rows[i]; ++j)
      out.push_back(rows[j]);
  }
  return out;
}

double number(const std::string& field) { return std::stod(field); }

// The difference-frequency force FRCDIF3 of the box in head seas, long
// crested, in the Pierson-Moskowitz sea WS1 (Hs 2 m, Tz 8 s), from its
// closed form Q(k, l) = a wk wl (1 - i (wk - wl) / 2) on the three stored
// frequencies. The spectrum-weighted matrix D(k, l) = dw sqrt(Sk Sl) Q(k, l)
// is a dw (u u' - i (p u' - u p') / 2) with uk = sqrt(Sk) wk, pk = uk wk:
// rank two, its eigenvalues those of C G with C = [1, i/2; -i/2, 0] and
// the Gram matrix G of u and p, so lambda = a dw (G11 +- sqrt(G11^2 +
// det G)) / 2. The response's Hermitian matrix holds D and its conjugate,
// each eigenvalue twice; its cumulants are 2^(n-1) (n-1)! sum lambda^n.
// The time derivative multiplies D(k, l) by i (wk - wl), so the mean
// period is 2 pi sqrt(sum |D|^2 / sum |D|^2 (wk - wl)^2). The extremes in
// 10800 s map the Gaussian level u = sqrt(2 ln(T_D / (T ln(1 / (1 - P)))))
// through the hardening Hermite model (kurtosis above 3).
struct SecondOrder {
  double mean, sigma, skewness, kurtosis, period;
  std::vector<std::array<double, 3>> extremes;  // P, lower, upper
};
SecondOrder differenceForceStatistics() {
  const double a = 0.001 * bx::mass(1) * 3.0 * bx::qtfDirectionFactor(0);
  const double dw = bx::kQtfFrequency[1] - bx::kQtfFrequency[0];
  double g11 = 0, g12 = 0, g22 = 0, d2 = 0, dd2 = 0;
  for (const float wk : bx::kQtfFrequency) {
    const double sk = 4.0 * piersonMoskowitz(wk, 8.0);
    const double u = std::sqrt(sk) * wk, p = u * wk;
    g11 += u * u;
    g12 += u * p;
    g22 += p * p;
    for (const float wl : bx::kQtfFrequency) {
      const double sl = 4.0 * piersonMoskowitz(wl, 8.0), diff = double(wk) - double(wl);
      const double d = std::pow(dw * a * std::sqrt(sk * sl) * wk * wl, 2) * (1.0 + 0.25 * diff * diff);
      d2 += d;
      dd2 += d * diff * diff;
    }
  }
  const double root = std::sqrt(g11 * g11 + g11 * g22 - g12 * g12);
  const double lp = a * dw * (g11 + root) / 2, lm = a * dw * (g11 - root) / 2;
  const auto sum = [&](int n) { return 2.0 * (std::pow(lp, n) + std::pow(lm, n)); };
  SecondOrder r{};
  r.mean = sum(1);
  const double variance = 2.0 * sum(2);
  r.sigma = std::sqrt(variance);
  r.skewness = 8.0 * sum(3) / std::pow(r.sigma, 3);
  r.kurtosis = 48.0 * sum(4) / (variance * variance) + 3.0;
  r.period = 2.0 * kPi * std::sqrt(d2 / dd2);
  const double h4 = (std::sqrt(1.0 + 1.5 * (r.kurtosis - 3.0)) - 1.0) / 18.0, h3 = r.skewness / (6.0 + 36.0 * h4);
  const double kappa = 1.0 / std::sqrt(1.0 + 2.0 * h3 * h3 + 6.0 * h4 * h4);
  const auto level = [&](double u) { return r.mean + r.sigma * kappa * (u + h3 * (u * u - 1) + h4 * (u * u * u - 3 * u)); };
  for (const double p : {0.1, 0.5, 0.9}) {
    const double u = std::sqrt(2.0 * std::log(10800.0 / (r.period * std::log(1.0 / (1.0 - p)))));
    r.extremes.push_back({p, level(-u), level(u)});
  }
  return r;
}

void expectPrinted(double printed, double want, double relative = 2e-3) {
  EXPECT_NEAR(printed, want, relative * std::fabs(want)) << want;
}

class PrintProcessTest : public BoxProcessTest {
 protected:
  static void write(const std::string& name, const std::string& text) {
    std::ofstream f(name, std::ios::binary);
    f << text;
  }
  static ProgramOutput session(const std::string& file, bool fresh) {
    return runWithInput(std::string(WR_PROGRAM) + " /NAME=PRN /STATUS=" + (fresh ? "NEW" : "OLD") +
                            " /COMMAND-FILE=" + file + " /FORCED-EXIT=ON -L",
                        "");
  }
};

TEST_F(PrintProcessTest, EveryKindOfResultIsPrintedToTheFileAndTheSemicolonSeparatedFile) {
  write("setup.cmd", kSetUp);
  ASSERT_EQ(session("setup.cmd", true).code, 0);
  write("prints.cmd", kPrints);
  write("both.cmd",
        "SET PRINT DESTINATION FILE ;\n@prints.cmd\nSET PRINT DESTINATION CSV-FILE ;\n@prints.cmd\n");
  const ProgramOutput r = session("both.cmd", false);
  ASSERT_EQ(r.code, 0) << r.out;
  expectNoErrorLines(r.out, "SET PRINT DESTINATION FILE", "**** ");
  // Each print is journalled, both times.
  std::size_t prints = 0;
  for (const std::string& line : splitLines(readFile("PRN.JNL"))) prints += line.rfind("PRINT ", 0) == 0;
  EXPECT_EQ(prints, 2u * 24u);

  const std::string lis = readFile("PRN.LIS"), csv = readFile("PRN.csv");
  for (const std::string& title : kTitles) {
    EXPECT_TRUE(has(lis, title)) << title;
    EXPECT_TRUE(has(csv, title)) << title;
  }

  // The moments of the barge's heave in the two seas, head and following.
  const std::vector<Row> rows = csvRows("PRN.csv");
  struct Sea {
    double hs, tz, dir;
  };
  const Sea seas[] = {{2, 8, 0}, {2, 8, 180}, {3, 9, 0}, {3, 9, 180}};
  std::vector<Moments> m;
  for (const Sea& s : seas) {
    Moments x = responseMoments([&](float w) { return std::abs(bx::motion(2, 3, static_cast<float>(s.dir), w)); },
                                s.tz);
    const double h2 = s.hs * s.hs;
    m.push_back({x.m0 * h2, x.tz, x.m2 * h2, x.m4 * h2});
  }

  const std::vector<Row> spectra = tableRows(rows, "Number|Response|RespTz|Moment0|Moment1|Moment2|Moment4");
  ASSERT_EQ(spectra.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(spectra[i][0], std::to_string(i + 1));
    expectPrinted(number(spectra[i][1]), 4.0 * std::sqrt(m[i].m0));
    expectPrinted(number(spectra[i][2]), 2.0 * kPi * std::sqrt(m[i].m0 / m[i].m2));
    expectPrinted(number(spectra[i][3]), m[i].m0);
    expectPrinted(number(spectra[i][6]), m[i].m4, 5e-3);
  }
  // The short-term response of WS1 in head seas: its Tz and 4 sqrt(m0).
  const std::vector<Row> shortTerm = tableRows(rows, "Tz|Response");
  ASSERT_EQ(shortTerm.size(), 1u);
  EXPECT_EQ(number(shortTerm[0][0]), 8.0);
  expectPrinted(number(shortTerm[0][1]), 4.0 * std::sqrt(m[0].m0));

  // The largest response in 3 hours: Rayleigh with N = T / Tz; Rice with
  // the maxima of the spectrum's bandwidth.
  const std::vector<Row> stats =
      tableRows(rows, "Number|StandDev|Duration|RespLevel|Prob-Q(x)|NumberTz|Epsilon");
  ASSERT_EQ(stats.size(), 4u + 4u + 1u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    const double sigma = std::sqrt(m[i].m0), tz = 2.0 * kPi * std::sqrt(m[i].m0 / m[i].m2);
    const double eps = std::sqrt(1.0 - m[i].m2 * m[i].m2 / (m[i].m0 * m[i].m4));
    const Row& rayleigh = stats[i];
    const double n = 10800.0 / tz;
    expectPrinted(number(rayleigh[1]), sigma);
    expectPrinted(number(rayleigh[3]), sigma * std::sqrt(2.0 * std::log(n)));
    expectPrinted(number(rayleigh[4]), 1.0 / n);
    expectPrinted(number(rayleigh[5]), n);
    expectPrinted(number(rayleigh[6]), eps, 5e-3);
    const Row& rice = stats[4 + i];
    const double maxima = 10800.0 / (std::sqrt(1.0 - eps * eps) * tz);
    expectPrinted(number(rice[5]), maxima);
    expectPrinted(number(rice[4]), 1.0 / maxima);
  }
  // A probability of 0.1 that the largest of N maxima is exceeded.
  const double n1 = 10800.0 / (2.0 * kPi * std::sqrt(m[0].m0 / m[0].m2));
  const double q = 1.0 - std::pow(0.9, 1.0 / n1);
  expectPrinted(number(stats[8][4]), q);
  expectPrinted(number(stats[8][3]), std::sqrt(m[0].m0) * std::sqrt(2.0 * std::log(1.0 / q)));

  // Short-term fatigue of spectrum 1 with HLXC-Ib, log N = log a - m log S
  // as the session's library holds it (one slope all through).
  const std::string curve =
      lineHolding(runWithInput(std::string(WR_SESSION_DRIVER) + " /NAME=PRN /STATUS=OLD -L -- curve HLXC-Ib", "").out,
                  "curve HLXC-Ib: status 0");
  const std::vector<double> sn = numbersAfter(curve, ", par ");
  ASSERT_EQ(sn.size(), 10u) << curve;
  ASSERT_TRUE(has(curve, "Aligned with first/Aligned with second")) << curve;
  const std::vector<Row> fatigue = tableRows(rows, "Number|SN-curve|Duration|Mean-rate|Damage");
  ASSERT_EQ(fatigue.size(), 1u);
  EXPECT_EQ(fatigue[0][1], "HLXC-Ib");
  const double sigma = std::sqrt(m[0].m0), rate = 1.0 / (2.0 * kPi * std::sqrt(m[0].m0 / m[0].m2));
  const double damage = rate * 10800.0 * std::pow(2.0 * std::sqrt(2.0) * sigma, sn[0]) *
                        std::tgamma(1.0 + sn[0] / 2.0) / std::pow(10.0, sn[3]);
  expectPrinted(number(fatigue[0][3]), rate);
  expectPrinted(number(fatigue[0][4]), damage, 6e-3);

  // The second-order statistics of the box's difference-frequency force:
  // the moments in the print file, the extremes in both files.
  const SecondOrder so = differenceForceStatistics();
  const auto printed = [&](const std::string& label) {
    const std::vector<double> v = numbersAfter(lineHolding(lis, label), label);
    return v.size() == 1 ? v[0] : std::nan("");
  };
  expectPrinted(printed("Mean value        : "), so.mean);
  expectPrinted(printed("Standard deviation: "), so.sigma);
  expectPrinted(printed("Skewness          : "), so.skewness);
  expectPrinted(printed("Kurtosis          : "), so.kurtosis);
  expectPrinted(printed("Mean Period       : "), so.period);
  const std::vector<Row> extremes = tableRows(rows, "Probability|Min Extreme|Max Extreme");
  ASSERT_EQ(extremes.size(), so.extremes.size());
  for (std::size_t i = 0; i < extremes.size(); ++i) {
    SCOPED_TRACE(so.extremes[i][0]);
    expectPrinted(number(extremes[i][0]), so.extremes[i][0]);
    expectPrinted(number(extremes[i][1]), so.extremes[i][1]);
    expectPrinted(number(extremes[i][2]), so.extremes[i][2]);
  }

  // The limits as they are printed.
  EXPECT_TRUE(has(lis, " Maximum Number of Frequencies                   : 1001\n"));
}

}  // namespace
}  // namespace wr::test
