// tests/app/end_to_end_process_test.cpp: one line-mode session from the
// results file to the statistics: the boxes of examples/box.OIF read, a
// Pierson-Moskowitz spectrum, the response spectrum and short-term response
// of the barge's heave, and a long-term run while no direction has a
// probability; then a built-in scatter diagram assigned to head seas and
// the long-term response changed in a later session. The stored results are
// read back: the response spectrum's zeroth moment against a numerical
// integral of |H|^2 S computed here from the box's closed forms, the
// long-term levels against their own Weibull parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"
#include "tools/box/box_model.h"

namespace wr::test {
namespace {

namespace bx = wr::box;

// The values of the line "result <word> ..." (x or y).
std::vector<double> resultValues(const std::string& out, const std::string& word) {
  return numbersAfter(lineHolding(out, "result " + word + " "), "result " + word + " ");
}

// The parameters of a "result BODY NAME: status 0, type T, par ..." line.
std::vector<double> resultParameters(const std::string& out, const std::string& head) {
  return numbersAfter(lineHolding(out, head), ", par ");
}

// |heave / wave| of the barge at rest in head seas (the box's record 2),
// linear between the stored frequencies and 0 outside them, as the
// response spectrum carries a transfer function onto its grid.
double heaveAmplitude(double w) {
  std::vector<double> f, a;
  for (int q = bx::kFrequencies - 1; q >= 0; --q) {
    const float fq = bx::kFrequency[static_cast<std::size_t>(q)];
    f.push_back(fq);
    a.push_back(std::abs(bx::motion(2, 3, 0.0f, fq)));
  }
  for (std::size_t i = 1; i < f.size(); ++i)
    if (w >= f[i - 1] && w <= f[i]) return a[i - 1] + (w - f[i - 1]) / (f[i] - f[i - 1]) * (a[i] - a[i - 1]);
  return 0.0;
}

// The Pierson-Moskowitz spectrum of significant wave height hs and zero
// crossing period tz.
double piersonMoskowitz(double w, double hs, double tz) {
  const double wz4 = std::pow(2.0 * 3.141592653589793 / tz, 4.0);
  return hs * hs / (4.0 * 3.141592653589793) * wz4 * std::pow(w, -5.0) *
         std::exp(-wz4 / (3.141592653589793 * std::pow(w, 4.0)));
}

class EndToEndProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }
};

TEST_F(EndToEndProcessTest, FromTheResultsFileToTheResponseStatisticsOfTheBarge) {
  std::filesystem::create_directories("examples");
  std::filesystem::copy_file(std::string(WR_SOURCE_DIR) + "/examples/box.OIF", "examples/box.OIF");
  {
    std::ofstream f("statistics.cmd", std::ios::binary);
    f << "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
         "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
         "CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0 ) ( WS1 ) NONE\n"
         "CREATE SHORT-TERM-RESPONSE ( HEAVE ) ( 0 ) WS 1 1 NONE\n";
  }
  const ProgramOutput r = runWithInput(
      std::string(WR_PROGRAM) + " /NAME=E2E /STATUS=NEW /COMMAND-FILE=statistics.cmd /FORCED-EXIT=ON -L", "");
  EXPECT_EQ(r.code, 0) << r.out;
  for (const char* line :
       {"Current body is now: BARGE", "Created Pierson Moskowitz spectrum WS1 with Hs = 2.0 and Tz = 8.0",
        "Created response spectrum", "Number:     1  using: HEAVE Dir=0.0 Fro=0.00 WS1",
        "Created short term response"})
    EXPECT_TRUE(has(r.out, line)) << line << "\n" << r.out;
  // No error after the banner: no message of severity 2 or more ("**"
  // before its first line), no routine complaining.
  expectNoErrorLines(r.out, "Transferring data for body BOX", "**");
  const std::string journal = readFile("E2E.JNL");
  for (const char* command : {"CREATE RESPONSE-SPECTRUM", "CREATE SHORT-TERM-RESPONSE"})
    EXPECT_TRUE(has(journal, command)) << command << "\n" << journal;

  // A second session reads the stored rows of the barge back.
  const ProgramOutput back = runWithInput(
      std::string(WR_SESSION_DRIVER) + " /NAME=E2E /STATUS=OLD -L -- result BARGE IRS 1", "");
  const std::vector<double> par = resultParameters(back.out, "result BARGE IRS    1: status 0, type RES-SPC-AUTO");
  ASSERT_EQ(par.size(), 10u) << back.out;
  const std::vector<double> x = resultValues(back.out, "x"), y = resultValues(back.out, "y");
  ASSERT_EQ(x.size(), static_cast<std::size_t>(par[0])) << back.out;
  ASSERT_EQ(y.size(), x.size());
  // The grid spans the barge's frequency range.
  EXPECT_NEAR(x.front(), 0.2, 1e-6);
  EXPECT_NEAR(x.back(), 1.2, 1e-6);
  // m0 = the integral of |H|^2 S over the grid (trapezoids).
  double m0 = 0.0;
  for (std::size_t i = 1; i < x.size(); ++i) {
    const double s0 = std::pow(heaveAmplitude(x[i - 1]), 2) * piersonMoskowitz(x[i - 1], 2.0, 8.0);
    const double s1 = std::pow(heaveAmplitude(x[i]), 2) * piersonMoskowitz(x[i], 2.0, 8.0);
    m0 += 0.5 * (x[i] - x[i - 1]) * (s0 + s1);
  }
  ASSERT_GT(m0, 0.1);
  EXPECT_NEAR(par[1], m0, 5e-3 * m0);
  EXPECT_NEAR(par[5], 4.0 * std::sqrt(m0), 5e-3 * 4.0 * std::sqrt(m0));  // significant response
  // The stored ordinates are |H|^2 S at mid-range.
  const std::size_t mid = x.size() / 2;
  const double at = std::pow(heaveAmplitude(x[mid]), 2) * piersonMoskowitz(x[mid], 2.0, 8.0);
  EXPECT_NEAR(y[mid], at, 2e-3 * at);

  // The short-term response of the same sea state: Tz 8 and 4 sqrt(m0).
  const ProgramOutput st = runWithInput(
      std::string(WR_SESSION_DRIVER) + " /NAME=E2E /STATUS=OLD -L -- result BARGE ISR 1", "");
  ASSERT_TRUE(has(st.out, "result BARGE ISR    1: status 0, type SHO-TRM-RESP")) << st.out;
  const std::vector<double> tz = resultValues(st.out, "x"), sig = resultValues(st.out, "y");
  ASSERT_EQ(tz.size(), 1u) << st.out;
  ASSERT_EQ(sig.size(), 1u);
  EXPECT_NEAR(tz[0], 8.0, 1e-5);
  EXPECT_NEAR(sig[0], par[5], 1e-5 * par[5]);

  // The long-term response while every direction's probability is zero
  // cannot be computed: refused, nothing stored, nothing journalled.
  {
    std::ofstream f("zero.cmd", std::ios::binary);
    f << "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE ) ( 0 )\n";
  }
  const ProgramOutput zero = runWithInput(
      std::string(WR_PROGRAM) + " /NAME=E2E /STATUS=OLD /COMMAND-FILE=zero.cmd /FORCED-EXIT=ON -L", "");
  EXPECT_TRUE(has(zero.out, "The probabilities of all wave directions are zero")) << zero.out;
  EXPECT_TRUE(has(zero.out, "Cannot calculate long term response")) << zero.out;
  EXPECT_FALSE(has(zero.out, "Creating long term response for variable HEAVE")) << zero.out;
  EXPECT_FALSE(has(readFile("E2E.JNL"), "CREATE LONG-TERM-RESPONSE"));
  const ProgramOutput none = runWithInput(
      std::string(WR_SESSION_DRIVER) + " /NAME=E2E /STATUS=OLD -L -- longterm BARGE HEAVE 0 0", "");
  EXPECT_FALSE(has(none.out, "longterm BARGE HEAVE: status 0")) << none.out;

  // Head seas of the built-in North Atlantic diagram, then the long-term
  // response in a later session (which builds its indexes anew); the run
  // says which statistics and probability it takes.
  {
    std::ofstream f("longterm.cmd", std::ios::binary);
    f << "ASSIGN WAVE-STATISTICS 0 HLX-NA\n"
         "ASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0\n"
         "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE ) ( 0 )\n";
  }
  const ProgramOutput lt = runWithInput(
      std::string(WR_PROGRAM) + " /NAME=E2E /STATUS=OLD /COMMAND-FILE=longterm.cmd /FORCED-EXIT=ON -L", "");
  EXPECT_EQ(lt.code, 0) << lt.out;
  const std::size_t change = lt.out.find("CREATE LONG-TERM-RESPONSE");
  ASSERT_NE(change, std::string::npos) << lt.out;
  EXPECT_TRUE(has(lt.out, "Wave statistics and probabilities of the wave directions:")) << lt.out;
  EXPECT_TRUE(has(lt.out, "direction      0.00   wave statistics HLX-NA     probability     1.0000")) << lt.out;
  EXPECT_TRUE(has(lt.out, "Creating long term response for variable HEAVE")) << lt.out;
  for (const std::string& line : splitLines(lt.out.substr(change))) {
    const std::size_t text = line.find_first_not_of(' ');
    EXPECT_FALSE(text != std::string::npos && line.compare(text, 1, "*") == 0) << line;
  }
  const ProgramOutput levels = runWithInput(
      std::string(WR_SESSION_DRIVER) + " /NAME=E2E /STATUS=OLD -L -- longterm BARGE HEAVE 0 0", "");
  const std::string record = lineHolding(levels.out, "longterm BARGE HEAVE: status 0, prob ");
  const std::vector<double> prob = numbersAfter(record, "prob "), value = numbersAfter(record, "values "),
                            lpar = numbersAfter(record, "par ");
  ASSERT_EQ(prob, (std::vector<double>{2, 4, 6, 8, 10})) << levels.out;
  ASSERT_EQ(value.size(), 5u);
  ASSERT_EQ(lpar.size(), 9u);
  EXPECT_EQ(lpar[0], 60.0);  // the unit scale of heave: the barge's length
  EXPECT_EQ(lpar[1], 1.0);   // the direction's probability
  EXPECT_EQ(lpar[8], 1.0);   // a two-parameter Weibull fit
  EXPECT_GT(lpar[3], 2.0);   // mean period (s) of the sea states' responses
  EXPECT_LT(lpar[3], 20.0);
  // Level at probability 10^-n: A (n ln 10)^(1/B), A and B as stored.
  for (std::size_t i = 0; i < prob.size(); ++i) {
    const double expected = lpar[4] * std::pow(prob[i] * std::log(10.0), 1.0 / lpar[5]);
    EXPECT_NEAR(value[i], expected, 1e-3 * expected) << prob[i];
    if (i > 0) {
      EXPECT_GT(value[i], value[i - 1]);
    }
  }
}

}  // namespace
}  // namespace wr::test
