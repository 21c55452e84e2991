// tests/app/wave_spectrum_process_test.cpp: CREATE and CHANGE WAVE-SPECTRUM
// from command files in line mode, one database per row. The stored rows
// are read back by the session driver ("function NAME", "heading NAME DIR")
// and held against the spectral routine's ordinates on the stored grid and
// against Hs = 4 sqrt(m0) of the stored curve; refused input leaves its
// message and stores nothing (or keeps what was stored).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"
#include "waves/wavesp.h"

namespace wr::test {
namespace {

// A function row as the driver prints it; status -99 when not printed.
struct Row {
  int status = -99;
  std::string type;
  std::vector<double> par, x, y;
};

std::vector<double> numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> v;
  double d = 0;
  while (in >> d) v.push_back(d);
  return v;
}

// The lines of the driver's output that start with the head.
std::vector<std::string> linesStarting(const std::string& out, const std::string& head) {
  std::vector<std::string> lines;
  for (const std::string& line : splitLines(out))
    if (line.rfind(head, 0) == 0) lines.push_back(line.substr(head.size()));
  return lines;
}

Row storedFunction(const std::string& database, const std::string& name) {
  const ProgramOutput r = runWithInput(
      std::string(WR_SESSION_DRIVER) + " /NAME=" + database + " /STATUS=OLD -L -- function " + name, "");
  Row row;
  const std::vector<std::string> head = linesStarting(r.out, "function " + name + ": status ");
  if (head.size() != 1) return row;
  row.status = std::stoi(head[0]);
  if (row.status != 0) return row;
  const std::size_t type = head[0].find("type "), par = head[0].find(", par");
  row.type = head[0].substr(type + 5, par - type - 5);
  row.par = numbers(head[0].substr(par + 5));
  const std::vector<std::string> x = linesStarting(r.out, "function x "), y = linesStarting(r.out, "function y ");
  if (x.size() == 1 && y.size() == 1) {
    row.x = numbers(x[0]);
    row.y = numbers(y[0]);
  }
  return row;
}

// "f1 f2 ..., d1 d2 ..." of a heading of a two-dimensional spectrum, or
// "status S" when it is not there.
std::string storedHeading(const std::string& database, const std::string& name, const std::string& dir) {
  const ProgramOutput r = runWithInput(
      std::string(WR_SESSION_DRIVER) + " /NAME=" + database + " /STATUS=OLD -L -- heading " + name + " " + dir, "");
  const std::vector<std::string> head = linesStarting(r.out, "heading " + name + " " + dir + ": status ");
  if (head.size() != 1 || std::stoi(head[0]) != 0) return "status " + (head.empty() ? std::string("?") : head[0]);
  const std::vector<std::string> x = linesStarting(r.out, "heading x "), y = linesStarting(r.out, "heading y ");
  return x.size() == 1 && y.size() == 1 ? x[0] + ", " + y[0] : "no arrays";
}

// Trapezoidal zeroth moment of the stored curve.
double m0Of(const Row& r) {
  double m0 = 0.0;
  for (std::size_t i = 1; i < r.x.size(); ++i) m0 += 0.5 * (r.x[i] - r.x[i - 1]) * (r.y[i] + r.y[i - 1]);
  return m0;
}

// What a stored spectrum must be.
struct Spectrum {
  std::string name;
  std::string type;       // the row's type
  double hs;              // the Hs the row states (par 2) and 4 sqrt(m0) gives
  double period;          // the row's period (par 3)
  int code = 0;           // WAVESP code the ordinates come from (0: not a WAVESP type)
  float a = 0, b = 0;     // its Hs and period (for code 3 the peak period)
  float gamma = 0, sigmaA = 0, sigmaB = 0;
  double m0Tolerance = 5e-3;  // of 4 sqrt(m0) against hs: the tail beyond the grid
};

// A user spectrum: its points as stored and the Hs it states.
struct UserSpectrum {
  std::string name;
  std::vector<double> x, y;
  double hs;
};

struct Case {
  const char* what;
  const char* commands;
  int code;                                  // exit code (FORCED-EXIT: 0; input file error: 2)
  std::vector<std::string> shown;            // parts of the output, in order
  std::vector<Spectrum> spectra;             // rows stored as they must be
  std::vector<std::string> absent;           // names no row has
  std::vector<std::vector<std::string>> headings;  // name, heading, "frequencies, densities"
  std::vector<UserSpectrum> users = {};
};

// The grid of every case: 1001 frequencies over 0.1 to 4 rad/s, wide enough
// for m0 of the whole spectrum.
constexpr const char* kRange = "DEFINE FREQUENCY-RANGE 0.1 4.0\n";

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"a Pierson Moskowitz spectrum", "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n", 0,
       {"Created Pierson Moskowitz spectrum WS1 with Hs = 2.0 and Tz = 8.0"},
       {{"WS1", "WAV-SPC-PM", 2, 8, kWsPmTz, 2, 8}}, {}, {}},
      {"a JONSWAP spectrum by Hs and Tz",
       "CREATE WAVE-SPECTRUM J1 'jon' JONSWAP SINGLE HS-TZ 3 7 3.3 0.07 0.09 ;\n", 0,
       {"Created Jonswap spectrum J1 with Hs = 3.0 and Tz = 7.0"},
       {{"J1", "WAV-SPC-JONSWAP", 3, 7, kWsJonswapTz, 3, 7, 3.3f, 0.07f, 0.09f}}, {}, {}},
      {"an ISSC spectrum", "CREATE WAVE-SPECTRUM I1 'issc' ISSC SINGLE 2.5 7.5 ;\n", 0,
       {"Created ISSC spectrum I1 with Hs = 2.5 and T1 = 7.5"},
       {{"I1", "WAV-SPC-ISSC", 2.5, 7.5, kWsIssc, 2.5f, 7.5f}}, {}, {}},
      {"a Torsethaugen spectrum", "CREATE WAVE-SPECTRUM T1 'tor' TORSETHAUGEN FULL SINGLE 4 10 ;\n", 0,
       {"Created Torsethaugen spectrum T1 with Hs = 4.0 and Tz =", "Version is Full"},
       {{"T1", "WAV-SPC-TH", 4, -1, kWsTorsethaugen, 4, 10}}, {}, {}},
      // Hs of the two peaks together: sqrt(1.5^2 + 2.5^2).
      {"an Ochi-Hubble spectrum", "CREATE WAVE-SPECTRUM O1 'ochi' OCHI-HUBBLE SINGLE 1.5 12 2 2.5 7 1.5 ;\n", 0,
       {"Created Ochi-Hubble spectrum O1 with Hs swell = 1.5 , Tp swell = 12.0 ,", "Hs wind = 2.5 and Tp wind = 7.0"},
       {{"O1", "WAV-SPC-OCHIHUBB", std::sqrt(1.5 * 1.5 + 2.5 * 2.5), -1}}, {}, {}},
      {"a General Gamma spectrum", "CREATE WAVE-SPECTRUM G1 'gam' GENERAL-GAMMA SINGLE 2 8 5 4 ;\n", 0,
       {"Created General Gamma spectrum G1 with Hs = 2.0 and Tz = 8.0"},
       {{"G1", "WAV-SPC-GAMMA", 2, 8}}, {}, {}},
      // Members of a family have Hs 1.
      {"a range of Pierson Moskowitz spectra", "CREATE WAVE-SPECTRUM PR 'range' PIERSON-MOSKOWITZ FULL-RANGE 5 7 1 ;\n",
       0, {"Creating full range of Pierson Moskowitz spectra named", "from PR1 (Tz = 5.0) to PR3 (Tz = 7.0)"},
       {{"PR1", "WAV-SPC-PM", 1, 5, kWsPmTz, 1, 5}, {"PR2", "WAV-SPC-PM", 1, 6, kWsPmTz, 1, 6},
        {"PR3", "WAV-SPC-PM", 1, 7, kWsPmTz, 1, 7}},
       {"PR4"}, {}},
      {"a General Gamma scatter family",
       "CREATE WAVE-SPECTRUM GS 'scat' GENERAL-GAMMA SCATTER-DIAGRAM HLX-NA 5 4 ;\n", 0,
       {"Creating full range of General Gamma spectra using the scatter diagram",
        "HLX-NA. The spectra are named from GS1 (Tz = 3.5) to GS16 (Tz = 18.5)"},
       {{"GS1", "WAV-SPC-GAMMA", 1, 3.5, 0, 0, 0, 0, 0, 0, 1e-2}, {"GS8", "WAV-SPC-GAMMA", 1, 10.5}, {"GS16", "WAV-SPC-GAMMA", 1, 18.5}},
       {"GS17"}, {}},  // the Tz 3.5 member leaves about 0.6 % of its Hs beyond 4 rad/s
      // The scatter-diagram lists of these shapes are filled like General
      // Gamma's, so their families are reachable in line mode.
      {"a Pierson Moskowitz scatter family",
       "CREATE WAVE-SPECTRUM PS 'scat' PIERSON-MOSKOWITZ SCATTER-DIAGRAM HLX-NA ;\n", 0,
       {"Creating full range of Pierson Moskowitz spectra using the scatter", "named from PS1 (Tz = 3.5) to PS16"},
       {{"PS8", "WAV-SPC-PM", 1, 10.5, kWsPmTz, 1, 10.5}, {"PS16", "WAV-SPC-PM", 1, 18.5, kWsPmTz, 1, 18.5}},
       {"PS17"}, {}},
      {"a JONSWAP scatter family",
       "CREATE WAVE-SPECTRUM JS 'scat' JONSWAP SCATTER-DIAGRAM HLX-NA 3.3 0.07 0.09 ;\n", 0,
       {"Creating full range of Jonswap spectra using the scatter diagram HLX-NA.", "named from JS1 (Tz = 3.5) to JS16"},
       {{"JS8", "WAV-SPC-JONSWAP", 1, 10.5, kWsJonswapTz, 1, 10.5, 3.3f, 0.07f, 0.09f}},
       {"JS17"}, {}},
      // ISSC takes the Tz classes as T1 = 1.086 Tz.
      {"an ISSC scatter family",
       "CREATE WAVE-SPECTRUM IS 'scat' ISSC ISSC-SCATTER-DIAGRAM HLX-NA ;\n", 0,
       {"Creating full range of ISSC spectra using the scatter diagram HLX-NA.", "named from IS1 (T1 = 3.801)"},
       {{"IS8", "WAV-SPC-ISSC", 1, 11.403, kWsIssc, 1, 11.403f}},
       {"IS17"}, {}},
      {"a Pierson Moskowitz spectrum changed",
       "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
       "CHANGE WAVE-SPECTRUM WS1 'PM new' PIERSON-MOSKOWITZ 3 9 ;\n",
       0, {"Created Pierson Moskowitz spectrum WS1", "CHANGE WAVE-SPECTRUM WS1", "Closing input file"},
       {{"WS1", "WAV-SPC-PM", 3, 9, kWsPmTz, 3, 9}}, {}, {}},
      {"two-dimensional user spectrum",
       "CREATE WAVE-SPECTRUM U2 'two' 2D-USER-SPECIFIED ( 0 0.5 1 0 1.0 2 90 0.5 3 90 1.0 4 ) ;\n", 0,
       {"Created user defined 2D wave spectrum: U2"}, {}, {"U2"},
       {{"U2", "0", "0.5 1, 1 2"}, {"U2", "90", "0.5 1, 3 4"}, {"U2", "45", "status -2, n 0"}}},
      // Points given out of order are stored by frequency; Hs = 4 sqrt(m0)
      // of the points (m0 = 0.3 (0.55 + 1.5 + 1.5 + 0.55) = 1.23).
      {"a user spectrum", "CREATE WAVE-SPECTRUM U1 'user' USER-SPECIFIED ( 0.8 2 0.2 0.1 0.5 1 1.1 1 1.4 0.1 ) ;\n",
       0, {"Created user defined wave spectrum: U1"}, {}, {}, {},
       {{"U1", {0.2, 0.5, 0.8, 1.1, 1.4}, {0.1, 1, 2, 1, 0.1}, 4.0 * std::sqrt(1.23)}}},
      // The new points replace the old (m0 = 0.3 (1 + 1) = 0.6).
      {"a user spectrum changed",
       "CREATE WAVE-SPECTRUM U1 'user' USER-SPECIFIED ( 0.2 0.1 0.5 1 0.8 2 1.1 1 1.4 0.1 ) ;\n"
       "CHANGE WAVE-SPECTRUM U1 'user new' USER-SPECIFIED ( ONLY 0.3 0.5 0.6 1.5 0.9 0.5 ) ;\n",
       0, {"Created user defined wave spectrum: U1", "CHANGE WAVE-SPECTRUM U1", "Closing input file"}, {}, {}, {},
       {{"U1", {0.3, 0.6, 0.9}, {0.5, 1.5, 0.5}, 4.0 * std::sqrt(0.6)}}},
      // Refused input: the message, and nothing stored or changed.
      {"a range whose increment is 0",
       "CREATE WAVE-SPECTRUM PR 'range' PIERSON-MOSKOWITZ FULL-RANGE 5 7 0 ;\n", 2,
       {"Increment: 0 is too small. It must be > 0.0.", "INPUT FILE ERROR -- FORCED EXIT OF PROGRAM"}, {},
       {"PR", "PR1"}, {}},
      {"a negative Hs in a change",
       "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
       "CHANGE WAVE-SPECTRUM WS1 'PM new' PIERSON-MOSKOWITZ -3 9 ;\n",
       2, {"Created Pierson Moskowitz spectrum WS1", "Hs: -3 is too small. It must be > 0.0.",
           "INPUT FILE ERROR -- FORCED EXIT OF PROGRAM"},
       {{"WS1", "WAV-SPC-PM", 2, 8, kWsPmTz, 2, 8}}, {}, {}},
      {"a used name",
       "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
       "CREATE WAVE-SPECTRUM WS1 'again' ISSC SINGLE 3 9 ;\n",
       2, {"Created Pierson Moskowitz spectrum WS1", "Name: WS1 matches the name of an existing Wave Spectrum.",
           "INPUT FILE ERROR -- FORCED EXIT OF PROGRAM"},
       {{"WS1", "WAV-SPC-PM", 2, 8, kWsPmTz, 2, 8}}, {}, {}},
  };
  return all;
}

class WaveSpectrumProcessTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }
};

TEST_P(WaveSpectrumProcessTest, RowsMatchTheRoutines) {
  const Case& c = cases()[GetParam()];
  SCOPED_TRACE(c.what);
  const std::string database = "WSP" + std::to_string(GetParam());
  {
    std::ofstream f("spectra.cmd", std::ios::binary);
    f << kRange << c.commands;
  }
  const ProgramOutput r = runWithInput(
      std::string(WR_PROGRAM) + " /NAME=" + database + " /STATUS=NEW /COMMAND-FILE=spectra.cmd /FORCED-EXIT=ON -L", "");
  EXPECT_EQ(r.code, c.code) << r.out;
  std::size_t from = r.out.find("Reading from file: spectra.cmd");
  ASSERT_NE(from, std::string::npos) << r.out;
  for (const std::string& part : c.shown) {
    const std::size_t at = r.out.find(part, from);
    EXPECT_NE(at, std::string::npos) << part << "\n" << r.out;
    if (at != std::string::npos) from = at + part.size();
  }
  for (const Spectrum& s : c.spectra) {
    SCOPED_TRACE(s.name);
    const Row row = storedFunction(database, s.name);
    ASSERT_EQ(row.status, 0);
    EXPECT_EQ(row.type, s.type);
    ASSERT_EQ(row.x.size(), 1001u);
    ASSERT_EQ(row.y.size(), 1001u);
    EXPECT_NEAR(row.x.front(), 0.1, 1e-6);
    EXPECT_NEAR(row.x.back(), 4.0, 1e-5);
    ASSERT_GE(row.par.size(), 3u);
    EXPECT_NEAR(row.par[1], s.hs, 1e-4 * s.hs);
    if (s.period > 0) {
      EXPECT_NEAR(row.par[2], s.period, 1e-4 * s.period);
    }
    EXPECT_NEAR(4.0 * std::sqrt(m0Of(row)), s.hs, s.m0Tolerance * s.hs);
    if (s.code == 0) continue;
    std::vector<float> w(row.x.begin(), row.x.end()), ordinate(w.size());
    float hs = s.a, period = s.b, alpha = 0, wp = 0;
    if (s.code == kWsTorsethaugen) wp = static_cast<float>(2.0 * 3.141592653589793 / s.b);
    int ierr = 1;
    WAVESP(s.code, static_cast<int>(w.size()), w, ordinate, hs, period, alpha, wp, 0.0f, s.gamma, s.sigmaA,
           s.sigmaB, 9.81f, ierr);
    ASSERT_EQ(ierr, 0);
    for (const std::size_t i : {100u, 150u, 250u, 400u, 700u}) {
      EXPECT_NEAR(row.y[i], ordinate[i], 1e-4 * ordinate[i] + 1e-12) << "w = " << row.x[i];
    }
  }
  for (const UserSpectrum& u : c.users) {
    SCOPED_TRACE(u.name);
    const Row row = storedFunction(database, u.name);
    ASSERT_EQ(row.status, 0);
    EXPECT_EQ(row.type, "WAV-SPC-USER");
    ASSERT_EQ(row.x.size(), u.x.size());
    ASSERT_EQ(row.y.size(), u.y.size());
    for (std::size_t i = 0; i < u.x.size(); ++i) {
      EXPECT_NEAR(row.x[i], u.x[i], 1e-6) << i;
      EXPECT_NEAR(row.y[i], u.y[i], 1e-6) << i;
    }
    ASSERT_GE(row.par.size(), 2u);
    EXPECT_EQ(row.par[0], static_cast<double>(u.x.size()));
    EXPECT_NEAR(row.par[1], u.hs, 1e-4 * u.hs);
    EXPECT_NEAR(4.0 * std::sqrt(m0Of(row)), u.hs, 1e-4 * u.hs);
  }
  for (const std::string& name : c.absent) EXPECT_EQ(storedFunction(database, name).status, -1) << name;
  for (const std::vector<std::string>& h : c.headings)
    EXPECT_EQ(storedHeading(database, h[0], h[1]), h[2]) << h[0] << " " << h[1];
}

// Each case named for what it creates, in camel case without articles.
std::string caseName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name;
  std::string word;
  auto flush = [&] {
    if (!word.empty() && word != "a" && word != "an") {
      word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
      name += word;
    }
    word.clear();
  };
  for (const char* p = cases()[info.param].what; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) word += *p;
    else flush();
  }
  flush();
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, WaveSpectrumProcessTest, ::testing::Range<std::size_t>(0, cases().size()), caseName);

}  // namespace
}  // namespace wr::test
