// tests/app/environment_process_test.cpp: the environment set up from
// command files on the barge of examples/box.OIF (transfer functions at 0,
// 90 and 180 degrees, the beam-sea force 1.9 times the head-sea force at
// every frequency): a cos^2 spreading function, a short-crested response
// spectrum, the built-in North Atlantic diagram assigned to head seas with
// a probability, the spreading and a Jonswap shape assigned to its sea
// states, long-term responses on it, and deletes.
//
// Cos^2 spreading about head seas takes the directions -90, 0 and 90
// degrees (90 and its mirror image 270); their weights are the integrals
// of cos^2 over the sectors between the midpoints, [-90, -45], [-45, 45]
// and [45, 90], divided by the whole integral pi/2: 1/4 - 1/(2 pi),
// 1/2 + 1/pi and 1/4 - 1/(2 pi). The spread variance of heave is therefore
// (1/2 + 1/pi) m0(0) + (1/2 - 1/pi) m0(90), with m0(90) = 1.9^2 m0(0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/environment_run.h"
#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

constexpr double kPi = 3.141592653589793;

// A print file from its first form feed on (the program banner before it
// varies with the machine), the date and time of the page headings masked.
std::vector<std::string> printedPages(const std::string& file) {
  const std::string text = readFile(file);
  const std::size_t feed = text.find('\f');
  if (feed == std::string::npos) return {};
  static const std::regex kDateTime(R"(\d\d-[A-Z]{3}-\d{4} \d\d:\d\d)");
  return splitLines(std::regex_replace(text.substr(feed), kDateTime, "##-###-#### ##:##"));
}

class EnvironmentProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }

  static ProgramOutput driver(const std::string& actions) {
    return runWithInput(std::string(WR_SESSION_DRIVER) + " /NAME=ENV /STATUS=OLD -L -- " + actions, "");
  }
  static std::vector<double> levels(const std::string& out) {
    return numbersAfter(lineHolding(out, "longterm BARGE HEAVE: status 0, prob "), "values ");
  }
};

TEST_F(EnvironmentProcessTest, ShortCrestedSeasOnAnAssignedScatterDiagram) {
  std::filesystem::create_directories("examples");
  std::filesystem::copy_file(std::string(WR_SOURCE_DIR) + "/examples/box.OIF", "examples/box.OIF");
  const ProgramOutput r = commands("spread.cmd",
                                   "FILE READ OIF-FORMATTED 'examples/' 'box'\n" + kCreateWs1AndCos2 +
                                       "CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0 ) ( WS1 ) NONE\n"
                                       "CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0 ) ( WS1 ) COS2\n"
                                       "ASSIGN WAVE-STATISTICS 0 HLX-NA\n"
                                       "ASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0\n"
                                       "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE ) ( 0 )\n",
                                   "NEW");
  EXPECT_EQ(r.code, 0) << r.out;
  for (const char* line : {"Number:     3  using: HEAVE Dir=0.0 Fro=0.00 WS1 COS2",
                           "WAVE STATISTICS OF DIRECTION      0.00 UPDATED",
                           "WAVE DIRECTION PROBABILITY OF       0.00 UPDATED",
                           "Creating long term response for variable HEAVE"})
    EXPECT_TRUE(has(r.out, line)) << line << "\n" << r.out;
  expectNoErrorLines(r.out, "CREATE WAVE-SPREADING-FUNCTION", "*");
  for (const char* command : {"CREATE WAVE-SPREADING-FUNCTION COS2", "ASSIGN WAVE-STATISTICS",
                              "ASSIGN WAVE-DIRECTION-PROBABILITY"})
    EXPECT_TRUE(has(readFile("ENV.JNL"), command)) << command;

  // The spread response spectrum against the cos^2 sector weights.
  const ProgramOutput spectra = driver("result BARGE IRS 1 result BARGE IRS 3 function COS2 longterm BARGE HEAVE 0 0");
  const std::vector<double> head = numbersAfter(lineHolding(spectra.out, "result BARGE IRS    1: status 0"), ", par ");
  const std::vector<double> spread = numbersAfter(lineHolding(spectra.out, "result BARGE IRS    3: status 0"), ", par ");
  ASSERT_EQ(head.size(), 10u) << spectra.out;
  ASSERT_EQ(spread.size(), 10u) << spectra.out;
  const double sideWeight = 0.25 - 1.0 / (2.0 * kPi), mainWeight = 0.5 + 1.0 / kPi;
  const double k = mainWeight + 2.0 * sideWeight * 1.9 * 1.9;
  EXPECT_NEAR(spread[1], k * head[1], 1e-5 * k * head[1]);
  EXPECT_TRUE(has(spectra.out, "function COS2: status 0, type WAV-SPR-COS, par 2\n")) << spectra.out;
  const std::vector<double> longCrested = levels(spectra.out);
  ASSERT_EQ(longCrested.size(), 5u) << spectra.out;

  // The spreading on every sea state scales each sea state's response, and
  // so every long-term level, by sqrt(k).
  const ProgramOutput changed = commands("assign.cmd",
                                         "ASSIGN WAVE-SPREADING-FUNCTION HLX-NA COS2 ALL\n"
                                         "CHANGE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE ) ( 0 )\n",
                                         "OLD");
  EXPECT_EQ(changed.code, 0) << changed.out;
  expectNoErrorLines(changed.out, "ASSIGN WAVE-SPREADING-FUNCTION", "*");
  const ProgramOutput back = driver("longterm BARGE HEAVE 0 0 seastates HLX-NA");
  const std::vector<double> shortCrested = levels(back.out);
  ASSERT_EQ(shortCrested.size(), 5u) << back.out;
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_NEAR(shortCrested[i], std::sqrt(k) * longCrested[i], 2e-5 * shortCrested[i]) << i;
  const std::vector<std::string> spr = valuesAfter<std::string>(lineHolding(back.out, "seastates HLX-NA: status 0"), ", spr ");
  ASSERT_FALSE(spr.empty()) << back.out;
  EXPECT_EQ(spr, std::vector<std::string>(spr.size(), "COS2"));

  // A Jonswap shape for the sea states from 2 to 4 m: its shape row, the
  // sea states that name it, and a long-term run that uses it.
  const ProgramOutput shaped = commands("shape.cmd",
                                        "ASSIGN WAVE-SPECTRUM-SHAPE HLX-NA JONSWAP 3.3 0.07 0.09 PART 2 4 0 20\n"
                                        "CHANGE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE ) ( 0 )\n",
                                        "OLD");
  EXPECT_EQ(shaped.code, 0) << shaped.out;
  EXPECT_TRUE(has(shaped.out, "SPECTRUM SHAPE UPDATED FOR WAVE STATISTICS HLX-NA")) << shaped.out;
  expectNoErrorLines(shaped.out, "ASSIGN WAVE-SPECTRUM-SHAPE", "*");
  const ProgramOutput after = driver("function PDJO1 wave HLX-NA seastates HLX-NA longterm BARGE HEAVE 0 0");
  EXPECT_TRUE(has(after.out, "function PDJO1: status 0, type WAV-SHA-JONSWAP, par 1 3.29999995 0.0700000003 0.0900000036"))
      << after.out;
  const std::vector<std::string> spc = valuesAfter<std::string>(lineHolding(after.out, "seastates HLX-NA: status 0"), ", spc ");
  const std::vector<double> hs = numbersAfter(lineHolding(after.out, "wave HLX-NA: status 0"), ", hs ");
  ASSERT_FALSE(hs.empty()) << after.out;
  std::size_t jonswap = 0;
  for (const std::string& s : spc) jonswap += s == "PDJO1" ? 1 : 0;
  EXPECT_GT(jonswap, 0u);
  EXPECT_LT(jonswap, spc.size());
  const std::vector<double> withJonswap = levels(after.out);
  ASSERT_EQ(withJonswap.size(), 5u) << after.out;
  EXPECT_GT(std::fabs(withJonswap[0] - shortCrested[0]), 1e-3 * shortCrested[0]);
}

// The assignments to the directions as the database holds them (the FWD
// rows of the common data set).
std::vector<std::string> directionRows(const std::string& arguments) {
  std::vector<std::string> rows;
  for (const std::string& line : databaseDump(arguments))
    if (has(line, "dump COMMON FWD ")) rows.push_back(line);
  return rows;
}

// A response spectrum leaves its list of directions under the Ident the
// ASSIGN dialogs give their single direction: the ASSIGN after it says no
// error, and stores what the same ASSIGN stores in a session without it.
TEST_F(EnvironmentProcessTest, AnAssignAfterAResponseSpectrumSaysNoErrorAndStoresTheSame) {
  std::filesystem::create_directories("examples");
  std::filesystem::copy_file(std::string(WR_SOURCE_DIR) + "/examples/box.OIF", "examples/box.OIF");
  const std::string before = "FILE READ OIF-FORMATTED 'examples/' 'box'\n" + kCreateWs1AndCos2 +
                             "ASSIGN WAVE-STATISTICS 0.0 HLX-NA\n"
                             "ASSIGN WAVE-DIRECTION-PROBABILITY 0.0 0.5\n";
  const std::string after = "ASSIGN WAVE-STATISTICS 90.0 HLX-WW\nASSIGN WAVE-DIRECTION-PROBABILITY 90.0 0.25\n";
  const ProgramOutput r = runCommandFile(
      "spectrum.cmd", before + "CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0.0 ) ( WS1 ) NONE\n" + after, "ENV", "NEW");
  EXPECT_EQ(r.code, 0) << r.out;
  expectNoErrorLines(r.out, "CREATE RESPONSE-SPECTRUM", "**");
  EXPECT_EQ(missingInOrder(r.out, {"Created response spectrum", "WAVE STATISTICS OF DIRECTION     90.00 UPDATED",
                                   "WAVE DIRECTION PROBABILITY OF      90.00 UPDATED"}),
            "")
      << r.out;
  const ProgramOutput plain = runCommandFile("plain.cmd", before + after, "PLAIN", "NEW");
  ASSERT_EQ(plain.code, 0) << plain.out;
  const std::vector<std::string> rows = directionRows("/NAME=ENV");
  EXPECT_EQ(rows, directionRows("/NAME=PLAIN"));
  for (const char* line : {"FWD.DIR = 45000", "FWD.PRB = 0.25", "FWD.STA = 'HLX-WW'"})
    EXPECT_NE(std::find_if(rows.begin(), rows.end(), [&](const std::string& l) { return has(l, line); }), rows.end())
        << line;
}

TEST_F(EnvironmentProcessTest, DeletesOfSpreadingFunctionsAndWaveStatistics) {
  const ProgramOutput r = commands("make.cmd",
                                   "CREATE WAVE-SPREADING-FUNCTION COS2 'cos squared' COSINE-POWER 2\n"
                                   "CREATE WAVE-SPREADING-FUNCTION COS4 'cos^4' COSINE-POWER 4\n"
                                   "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n",
                                   "NEW");
  EXPECT_EQ(r.code, 0) << r.out;
  // The spreading delete offers spreading functions only: a wave spectrum
  // named with one is passed over and stays.
  const ProgramOutput deleted = commands("delete.cmd",
                                         "DELETE WAVE-SPREADING-FUNCTION ( COS2 WS1 )\n"
                                         "DELETE WAVE-STATISTICS ( HLX-WW )\n",
                                         "OLD");
  EXPECT_EQ(deleted.code, 0) << deleted.out;
  EXPECT_TRUE(has(deleted.out, "Cannot match: WS1")) << deleted.out;
  const ProgramOutput back = driver("function COS2 function COS4 function WS1 wave HLX-WW wave HLX-NA");
  EXPECT_TRUE(has(back.out, "function COS2: status -1")) << back.out;
  EXPECT_TRUE(has(back.out, "function COS4: status 0, type WAV-SPR-COS")) << back.out;
  EXPECT_TRUE(has(back.out, "function WS1: status 0, type WAV-SPC-PM")) << back.out;
  EXPECT_TRUE(has(back.out, "wave HLX-WW: status -1")) << back.out;
  EXPECT_TRUE(has(back.out, "wave HLX-NA: status 0")) << back.out;
  for (const char* command :
       {"DELETE WAVE-SPREADING-FUNCTION ( INCLUDE COS2 WS1 )", "DELETE WAVE-STATISTICS ( INCLUDE HLX-WW )"})
    EXPECT_TRUE(has(readFile("ENV.JNL"), command)) << command;
}

// S-N curves, a wave spectrum, a spreading function and a scatter diagram
// printed to a print file and to a semicolon-separated file, against the
// golden prints of tests/fixtures/fatigue (the thickness labels of an
// arbitrary correction in one column); the separated file read back by
// Python's csv module, a horizontal tail's text whole in its field.
TEST_F(EnvironmentProcessTest, PrintsToAPrintFileAndASeparatedFile) {
  const std::string prints =
      "PRINT SN-CURVE ( HLXC-Ib C1 NS-B-SEA HSE-T-IA )\n"
      "PRINT WAVE-SPECTRUM ( WS1 )\n"
      "PRINT WAVE-SPREADING-FUNCTION COS2 90\n"
      "PRINT WAVE-STATISTICS ( S1 )\n";
  const ProgramOutput r = commands(
      "print.cmd",
      kCreateWs1AndCos2 +
          "CREATE WAVE-STATISTICS S1 'North' SCATTER-DIAGRAM OCCURENCE ( 1.0 5.5 10 1.0 6.5 30 3.0 5.5 60 ) ;\n"
          "ASSIGN WAVE-SPECTRUM-SHAPE S1 JONSWAP 2.5 0.07 0.09 PART 2 4 0 20\n"
          "ASSIGN WAVE-SPREADING-FUNCTION S1 COS2 PART 0 1 6 7\n"
          "CREATE SN-CURVE C1 USER 'welded' 3 1.0E8 7 DEFAULT-TAIL\n"
          "SET PRINT FILE './' 'EFPRT'\n"
          "SET PRINT DESTINATION FILE\n" +
          prints + "SET PRINT DESTINATION CSV-FILE\n" + prints,
      "NEW");
  EXPECT_EQ(r.code, 0) << r.out;
  expectNoErrorLines(r.out, "SET PRINT FILE", "*");
  const std::string golden = std::string(WR_SOURCE_DIR) + "/tests/fixtures/fatigue/";
  EXPECT_EQ(printedPages("EFPRT.LIS"), splitLines(readFile(golden + "prints.lis")));
  EXPECT_EQ(printedPages("EFPRT.csv"), splitLines(readFile(golden + "prints.csv")));
  const ProgramOutput csv = pythonCsvRows("EFPRT.csv", 2);
  ASSERT_EQ(csv.code, 0) << csv.out;
  const std::vector<std::string> rows = splitLines(csv.out);
  const auto hasRow = [&](const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
  for (const char* row : {"Name|Direction|Weight|Description", "COS2|-90.000|9.085E-02|cos squared",
                          "|0.000|8.183E-01|", "|90.000|9.085E-02|", "Name|Hs|Tz|OmgP", "WS1|2.000E+00|8.000|0.558",
                          "1.000E+00|5.500|10|P-M||||||NONE", "1.000E+00|6.500|30|||||||COS2",
                          "3.000E+00|5.500|60|JON|||2.500|0.070|0.090|NONE",
                          "|First|3.000|1.000E+08|7.000|31.000|31.000|None|", "|Second|5.000|||47.000|||",
                          "|Second|Horisontal tail||||||"})
    EXPECT_TRUE(hasRow(row)) << row << "\n" << csv.out;
  for (const std::string& row : rows) {
    if (row.find("Horis") != std::string::npos) {
      EXPECT_NE(("|" + row + "|").find("|Horisontal tail|"), std::string::npos) << row;
    }
  }
  // The cos^2 weights read back against the sector integrals.
  for (const std::string& row : rows) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    for (std::string c; std::getline(in, c, '|');) cells.push_back(c);
    if (cells.size() < 3 || cells[1] != "0.000") continue;
    EXPECT_NEAR(std::stod(cells[2]), 0.5 + 1.0 / kPi, 5e-4);
  }
}

}  // namespace
}  // namespace wr::test
