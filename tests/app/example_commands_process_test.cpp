// tests/app/example_commands_process_test.cpp: command files in line mode
// on the boxes of examples/box.OIF: a body selected, a specific point, a
// first derivative, a general combination and a combined motion in the
// point created, a variable mirrored, response spectra, a short-term
// response and a speed-reduction curve created and the curve assigned,
// constants and probability levels defined, the equation solver run. The
// stored variables are read back through the session driver and checked
// against the variables they were made of (a derivative is i omega times
// the motion, a mirrored sway at 270 degrees is minus the sway at 90). Then
// one command file per row on the same database ends in a command that is
// refused (a display, a print of nothing, a delete that is not from the
// top, a variable that exists): the reason is shown, nothing is journalled,
// the line after it is not run (a refused command stops the command file)
// and nothing stored is lost; a print that is done is journalled.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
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

// The journal without its "%%" lines.
std::string journalCommands(const std::string& journal) {
  std::istringstream in(journal);
  std::string line, out;
  while (std::getline(in, line))
    if (line.rfind("%%", 0) != 0) out += line + "\n";
  return out;
}

// The numbers after ", word " in the line of the text that starts with head.
std::vector<double> numbersOf(const std::string& text, const std::string& head, const std::string& word) {
  for (const std::string& line : splitLines(text)) {
    if (line.rfind(head, 0) != 0) continue;
    const std::size_t at = line.find(", " + word + " ");
    if (at == std::string::npos) return {};
    const std::size_t from = at + word.size() + 3;
    std::istringstream values(line.substr(from, line.find(',', from) - from));
    std::vector<double> v;
    double x = 0;
    while (values >> x) v.push_back(x);
    return v;
  }
  return {};
}

// One case of a response variable as the driver prints it.
struct Case {
  std::vector<double> freq, re, im;
  std::complex<double> at(std::size_t i) const { return {re[i], im[i]}; }
};

class ExampleCommandsProcessTest : public BoxProcessTest {
 protected:
  // Runs the lines as a command file of a session on the database BOXES.
  static ProgramOutput session(const std::string& lines, bool fresh) {
    {
      std::ofstream f("run.cmd", std::ios::binary | std::ios::trunc);
      f << lines;
    }
    return runWithInput(std::string(WR_PROGRAM) + " /NAME=BOXES /STATUS=" + (fresh ? "NEW" : "OLD") +
                            " /COMMAND-FILE=run.cmd /FORCED-EXIT=ON -L",
                        "");
  }
  static std::string driver(const std::string& actions) {
    return runWithInput(std::string(WR_SESSION_DRIVER) + " /NAME=BOXES /STATUS=OLD -L -- " + actions, "").out;
  }
  static Case variable(const std::string& name, double dir, double froude) {
    std::ostringstream a;
    a << "variable BARGE " << name << ' ' << dir << ' ' << froude;
    const std::string out = driver(a.str());
    const std::string head = "variable BARGE " + name + ": status 0";
    EXPECT_NE(out.find(head), std::string::npos) << out;
    Case c{numbersOf(out, head, "freq"), numbersOf(out, head, "re"), numbersOf(out, head, "im")};
    EXPECT_EQ(c.freq.size(), static_cast<std::size_t>(bx::kFrequencies)) << out;
    EXPECT_EQ(c.re.size(), c.freq.size());
    EXPECT_EQ(c.im.size(), c.freq.size());
    return c;
  }
};

constexpr const char* kSetUp =
    "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
    "SELECT DATA-SET BARGE\n"
    "CREATE SPECIFIC-POINT P1 'Bow' 30 0 5\n"
    "CREATE RESPONSE-VARIABLE HEAVEV 'Heave velocity' FIRST-DERIVATED HEAVE\n"
    "CREATE RESPONSE-VARIABLE HPCOMB 'Heave and pitch' GENERAL-COMBINATION ( HEAVE 1 PITCH 2 )\n"
    "CREATE RESPONSE-VARIABLE P1Z 'Vertical at P1' COMBINED-MOTION P1 ( HEAVE PITCH ) DISPLACEMENT ABSOLUTE Z\n"
    "CHANGE RESPONSE-VARIABLE MIRROR ( SWAY )\n"
    "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
    "CREATE RESPONSE-SPECTRUM ( HEAVEV ) ( 0 ) ( WS1 ) NONE\n"
    "CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0 ) ( WS1 ) NONE\n"
    "CREATE SHORT-TERM-RESPONSE ( HEAVEV ) ( 0 ) WS 1 1 NONE\n"
    "CREATE SPEED-REDUCTION-CURVE SC1 'Curve' ( 1 0.1 3 0.05 )\n"
    "ASSIGN SPEED-REDUCTION-CURVE-WAVE-DIRECTION 0 SC1\n"
    "DEFINE CONSTANTS GRAVITY 9.81\n"
    "DEFINE LONG-TERM-PROBABILITY ( ONLY 3 5 )\n";

TEST_F(ExampleCommandsProcessTest, CreateAndChangeCommandsStoreWhatTheirVariablesGive) {
  const ProgramOutput r = session(kSetUp, true);
  EXPECT_EQ(r.code, 0) << r.out;
  for (const char* line :
       {"Current data set or body changed from", "Response variable SWAY for Froude number: 0.000 and direction:  90.00 is",
        "mirrored onto direction 270.00", "Number:     1  using: HEAVEV Dir=0.0 Fro=0.00 WS1",
        "Number:     4  using: HEAVE Dir=0.0 Fro=0.16 WS1", "Created short term response",
        "Closing input file: run.cmd"})
    EXPECT_TRUE(has(r.out, line)) << line << "\n" << r.out;
  const std::size_t begin = r.out.find("SELECT DATA-SET BARGE");
  ASSERT_NE(begin, std::string::npos) << r.out;
  for (const std::string& line : splitLines(r.out.substr(begin))) {
    const std::size_t text = line.find_first_not_of(' ');
    EXPECT_FALSE(text != std::string::npos && line.compare(text, 1, "*") == 0) << line;
    EXPECT_FALSE(has(line, "Error") || has(line, " error")) << line;
  }
  const std::string journal = journalCommands(readFile("BOXES.JNL"));
  for (const char* command :
       {"SELECT DATA-SET BARGE", "CREATE SPECIFIC-POINT P1 'Bow' 30 0 5",
        "CREATE RESPONSE-VARIABLE HEAVEV 'Heave velocity' FIRST-DERIVATED HEAVE",
        "CREATE RESPONSE-VARIABLE HPCOMB 'Heave and pitch' GENERAL-COMBINATION (",
        // The list in parentheses goes to the first field of the order's
        // transparent alternative.
        "CREATE RESPONSE-VARIABLE P1Z 'Vertical at P1' COMBINED-MOTION P1 ( INCLUDE",
        "CHANGE RESPONSE-VARIABLE MIRROR (",
        "CREATE SHORT-TERM-RESPONSE", "CREATE SPEED-REDUCTION-CURVE SC1 'Curve' (",
        "ASSIGN SPEED-REDUCTION-CURVE-WAVE-DIRECTION 0.0 SC1", "DEFINE CONSTANTS GRAVITY 9.81",
        "DEFINE LONG-TERM-PROBABILITY ( ONLY 3 5 )"})
    EXPECT_TRUE(has(journal, command)) << command << "\n" << journal;

  // The point, the curve's direction.
  const std::string stored = driver("point P1 speedcurve SC1");
  EXPECT_TRUE(has(stored, "point P1: status 0, xyz 30 0 5")) << stored;
  EXPECT_TRUE(has(stored, "speedcurve SC1: status 0, dirs 0\n")) << stored;

  // At Froude number 0 the frequency of encounter is the wave frequency.
  for (const double dir : {0.0, 90.0, 180.0}) {
    SCOPED_TRACE(dir);
    const Case heave = variable("HEAVE", dir, 0), pitch = variable("PITCH", dir, 0);
    const Case velocity = variable("HEAVEV", dir, 0), sum = variable("HPCOMB", dir, 0),
               point = variable("P1Z", dir, 0);
    ASSERT_EQ(heave.freq.size(), static_cast<std::size_t>(bx::kFrequencies));
    for (std::size_t i = 0; i < heave.freq.size() && i < velocity.freq.size(); ++i) {
      const double w = heave.freq[i];
      EXPECT_DOUBLE_EQ(velocity.freq[i], w);
      EXPECT_GT(std::abs(heave.at(i)), 0.0) << w;
      EXPECT_GT(std::abs(pitch.at(i)), 0.0) << w;
      const std::complex<double> v = std::complex<double>(0, w) * heave.at(i);
      EXPECT_NEAR(std::abs(velocity.at(i) - v), 0.0, 1e-5 * std::abs(v)) << w;
      const std::complex<double> c = heave.at(i) + 2.0 * pitch.at(i);
      EXPECT_NEAR(std::abs(sum.at(i) - c), 0.0, 1e-5 * std::abs(c)) << w;
      // Vertical displacement at x = 30: heave minus x times pitch.
      const std::complex<double> z = heave.at(i) - 30.0 * pitch.at(i);
      EXPECT_NEAR(std::abs(point.at(i) - z), 0.0, 1e-4 * std::abs(z) + 1e-7) << w;
    }
  }
  // The mirror image of beam seas: sway changes sign, the stored cases stay.
  for (const double froude : {0.0, static_cast<double>(bx::froude(4))}) {
    SCOPED_TRACE(froude);
    const Case at90 = variable("SWAY", 90, froude), at270 = variable("SWAY", 270, froude);
    for (std::size_t i = 0; i < at90.freq.size() && i < at270.freq.size(); ++i) {
      EXPECT_DOUBLE_EQ(at270.freq[i], at90.freq[i]);
      EXPECT_GT(std::abs(at90.at(i)), 0.0);
      EXPECT_EQ(at270.at(i), -at90.at(i)) << at90.freq[i];
    }
  }

  // One case changed by its values (the rows in any order, stored by
  // frequency); the other cases stay as they were. The name field takes
  // its value through the Transparent alternative "Data" and the walk goes
  // on to the description.
  const Case head = variable("HEAVE", 0, 0);
  const ProgramOutput changed = session(
      "CHANGE RESPONSE-VARIABLE HEAVE 'Changed heave' 0.0 90 ( ONLY 0.2 1 0.5 0.6 2 0 0.9 3 0 1.2 4 0 0.4 5 0 )\n",
      false);
  EXPECT_EQ(changed.code, 0) << changed.out;
  EXPECT_TRUE(has(changed.out, "Closing input file: run.cmd")) << changed.out;
  EXPECT_TRUE(has(journalCommands(readFile("BOXES.JNL")), "CHANGE RESPONSE-VARIABLE HEAVE 'Changed heave' 0.0 90.0 ("))
      << readFile("BOXES.JNL");
  const Case beam = variable("HEAVE", 90, 0);
  EXPECT_EQ(beam.re, (std::vector<double>{1, 5, 2, 3, 4}));
  EXPECT_EQ(beam.im, (std::vector<double>{0.5, 0, 0, 0, 0}));
  const Case headAfter = variable("HEAVE", 0, 0);
  EXPECT_EQ(headAfter.re, head.re);
  EXPECT_EQ(headAfter.im, head.im);

  // The equation solver on the barge's own matrices and forces, for head
  // seas at every frequency of the forces: heave as the oscillator of the
  // stored matrices gives it (the couplings are orders of magnitude
  // smaller than the diagonal).
  const ProgramOutput solved = session("RUN EQUATION-SOLVER ( 0 ) ORIGINAL-FREQUENCIES\n", false);
  EXPECT_EQ(solved.code, 0) << solved.out;
  EXPECT_TRUE(has(journalCommands(readFile("BOXES.JNL")), "RUN EQUATION-SOLVER ( INCLUDE 0 ) ORIGINAL-FREQUENCIES"))
      << readFile("BOXES.JNL");
  const Case heave = variable("HEAVE", 0, 0);
  for (std::size_t i = 0; i < heave.freq.size(); ++i) {
    const auto w = static_cast<float>(heave.freq[i]);
    const bx::Oscillator o = bx::mode(2, 3);
    const std::complex<double> den(o.c - w * w * (o.m + bx::addedMass(2, 3, 3, w)),
                                   w * (bx::potentialDamping(2, 3, 3, w) + bx::viscousDamping(2, 3, 3)));
    const std::complex<double> x = std::complex<double>(bx::force(2, 3, 0.0f, w)) / den;
    EXPECT_NEAR(std::abs(heave.at(i) - x), 0.0, 1e-3 * std::abs(x)) << w;
  }
}

TEST_F(ExampleCommandsProcessTest, RefusedCommandsSayWhyJournalNothingAndKeepTheData) {
  ASSERT_EQ(session(kSetUp, true).code, 0);
  struct Row {
    const char* command;  // the last command run
    const char* message;  // what it shows
    const char* journal;  // its journal form ("" when it is refused)
    std::vector<int> kept, gone;  // response spectra stored after it, and deleted
  };
  const Row rows[] = {
      {"DISPLAY RESPONSE-SPECTRUM ( )", "** No Response spectrum has been selected", "", {1, 2, 3, 4}, {}},
      {"PRINT LIMITATIONS", "Maximum Number of Wave Directions               : 360", "PRINT LIMITATIONS",
       {1, 2, 3, 4}, {}},
      {"PRINT RESPONSE-SPECTRUM ( 9 )", "** No response spectra selected", "", {1, 2, 3, 4}, {}},
      {"DELETE RESPONSE-SPECTRUM ( 1 )", "** Cannot perform this delete operation.", "", {1, 2, 3, 4}, {}},
      {"DELETE RESPONSE-SPECTRUM ( 2 3 )", "up to, and including, the highest number.", "", {1, 2, 3, 4}, {}},
      {"CREATE RESPONSE-VARIABLE HEAVEV 'Again' FIRST-DERIVATED HEAVE", "HEAVEV", "", {1, 2, 3, 4}, {}},
      {"DELETE RESPONSE-SPECTRUM ( 3 4 )", "Deleted Response Spectrum:        4",
       "DELETE RESPONSE-SPECTRUM ( INCLUDE 3 4 )", {1, 2}, {3, 4}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    const std::string before = journalCommands(readFile("BOXES.JNL"));
    const ProgramOutput r = session(std::string(row.command) + "\nDEFINE CONSTANTS GRAVITY 9.5\n", false);
    const bool refused = *row.journal == '\0';
    // A refused command stops the command file where it stands, so that the
    // line after it is not run, and the run ends as a failed one.
    EXPECT_EQ(r.code, refused ? 2 : 0) << r.out;
    EXPECT_TRUE(has(r.out, row.message)) << r.out;
    EXPECT_EQ(has(r.out, "Command input stopped at line 1 of"), refused) << r.out;
    const std::string after = journalCommands(readFile("BOXES.JNL"));
    EXPECT_EQ(has(r.out, "DEFINE CONSTANTS GRAVITY 9.5"), !refused) << r.out;
    if (refused) {
      EXPECT_EQ(after.size(), before.size()) << after;
    } else {
      EXPECT_TRUE(has(after.substr(std::min(before.size(), after.size())), row.journal)) << after;
    }
    std::string actions;
    for (const int n : row.kept) actions += " result BARGE IRS " + std::to_string(n);
    for (const int n : row.gone) actions += " result BARGE IRS " + std::to_string(n);
    const std::string stored = driver(actions);
    for (const int n : row.kept)
      EXPECT_TRUE(has(stored, "result BARGE IRS    " + std::to_string(n) + ": status 0, type RES-SPC-AUTO"))
          << n << "\n" << stored;
    for (const int n : row.gone)
      EXPECT_FALSE(has(stored, "result BARGE IRS    " + std::to_string(n) + ": status 0")) << n << "\n" << stored;
  }
  // The variable refused as existing is the one created first.
  EXPECT_TRUE(has(driver("variable BARGE HEAVEV 0 0"), "variable BARGE HEAVEV: status 0")) << readFile("BOXES.JNL");
}

}  // namespace
}  // namespace wr::test
