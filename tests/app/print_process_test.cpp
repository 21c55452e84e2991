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
// session driver).
#include <gtest/gtest.h>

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
    "PRINT RESPONSE-VARIABLE SECOND-ORDER ( FRCDIF3 ) ( 0 ) ( 0 )\n";

// The title of each kind of table.
const std::vector<std::string> kTitles{
    "Response Variable", "Long term response", "Long term fatigue, Weibull distribution",
    "Long term fatigue, Rayleigh distributions", "Fatigue, partial results", "Print of matrix: ADDMASS",
    "Element number: 33  for body BARGE", "Print of matrix: RESTORIN", "Response Spectra",
    "Response Cross Spectra", "Short term fatigue, Rayleigh distribution", "Short term Response",
    "Short Term Statistics, Rayleigh distribution", "Short Term Statistics, Rice distribution",
    "Workability Analysis", "Global overview", "Overview of Response Spectra", "Data sets",
    "Limitations in version:", "Motion Reference Point", "Specific Points",
    "Speed-Reduction Curve Correspondence", "Speed-Reduction Curve", "Response variable: FRCDIF3"};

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
  EXPECT_EQ(prints, 2u * 23u);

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

  // The limits as they are printed.
  EXPECT_TRUE(has(lis, " Maximum Number of Frequencies                   : 1001\n"));
}

}  // namespace
}  // namespace wr::test
