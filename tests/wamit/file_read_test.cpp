// tests/wamit/file_read_test.cpp: FILE READ of WAMIT output: the public runs
// of tests/fixtures/wamit (a float and a spar; a sphere with mean drift; a
// barge with generalised modes) and the synthetic run SYN (length scale 2,
// two headings in the order 90, 0), checked at a table of points against
// the numbers of the files themselves, read here by a parser of the test's
// own and scaled with rho, g and the length scale by the closed forms of
// WAMIT's non-dimensional values; and a table of broken runs, each with its
// message and nothing stored.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "session/end.h"
#include "session/session_fixture.h"

namespace wr::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(WR_FIXTURES) / "wamit";

// The numbers of the data lines of a WAMIT file (its header line left out),
// split by the stream operators.
std::vector<std::vector<double>> numbers(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::vector<double>> rows;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (first && line.find("WAMIT") != std::string::npos) {
      first = false;
      continue;
    }
    first = false;
    std::istringstream s(line);
    std::vector<double> row;
    double x = 0;
    while (s >> x) row.push_back(x);
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

struct WamitRun {
  std::string folder, name;
};

class WamitRead : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_EQ(startNew().code, std::nullopt) << allLines();
    sessionLines().clear();
  }
  void copyRun(const std::string& folder) {
    for (const auto& e : fs::directory_iterator(kFixtures / folder))
      fs::copy_file(e.path(), dir_.path() / e.path().filename(), fs::copy_options::overwrite_existing);
  }
  // A read accepted ends with the session's save, as the framework ends
  // every accepted command.
  static int fileRead(const std::string& name) {
    int st = 0;
    XSPALT("Format", "WAMIT Results", st);
    XSPTXT("Prefix", "", st);
    XSPTXT("Name", name, st);
    const int status = VkCbkCallByName("PCREAD", "Fil+Rea+Acc");
    if (status == 0) {
      EXPECT_EQ(RSSAVE(), 0);
    }
    return status;
  }
  static void selectBody(const std::string& body) {
    int st = 0;
    RSSBOD(padded(body, 16), st);
    ASSERT_EQ(st, 0) << body;
  }
  // The stored value of a transfer function at (heading, frequency), zero
  // speed; false when the case or the frequency is not there.
  static bool stored(const std::string& name, float dirDeg, double w, float& re, float& im) {
    std::vector<float> f(kRsMaxFrequencies), r(kRsMaxFrequencies), i(kRsMaxFrequencies);
    int n = 0, st = 0;
    RSTRCD(padded(name, 8), dirDeg, 0.0f, n, f, r, i, st);
    if (st != 0) return false;
    for (int q = 0; q < n; ++q)
      if (std::fabs(f[static_cast<std::size_t>(q)] - w) <= 1e-5 * w) {
        re = r[static_cast<std::size_t>(q)];
        im = i[static_cast<std::size_t>(q)];
        return true;
      }
    return false;
  }
  static float matrix(const std::string& kind, float w, int i, int j) {
    std::vector<float> m(36);
    int rows = 6, cols = 6, st = 0;
    RSMACD(std::string(8, ' '), padded(kind, 8), w, rows, cols, m, st);
    EXPECT_EQ(st, 0) << kind << " at " << w;
    return m[static_cast<std::size_t>((j - 1) * 6 + i - 1)];
  }
  // "CHAR LENGTH"(1); -1 when it is missing.
  static float charLength() {
    std::vector<float> v(1, -1.0f);
    int n = 1, st = 0;
    DAGERA("CHAR LENGTH", 1, 1, n, v, st);
    return n == 1 ? v[0] : -1.0f;
  }
  static float density() {
    float rho = 0;
    DAGERC("WATER DENSITY", rho);
    return rho;
  }
  // How many captured lines hold the text.
  static int linesHolding(std::string_view part) {
    int n = 0;
    for (const std::string& l : sessionLines()) n += l.find(part) != std::string::npos;
    return n;
  }
};

bool near(double got, double want) { return std::fabs(got - want) <= 2e-5 * std::max(1.0, std::fabs(want)); }

constexpr double kTwoPi = 6.283185307179586;

// A point of a first-order file: the response, the file, its mode and the
// power of the length scale in the factor (force rho g L^2, moment rho g
// L^3, displacement 1, rotation 1/L; A = 1 m).
struct Point {
  std::string run, name, ext;
  int mode;
  int lengthPower;
  bool force;  // rho g in the factor
};

class FirstOrder : public WamitRead, public ::testing::WithParamInterface<Point> {};

TEST_P(FirstOrder, StoresEachValueScaledAtItsDirectionAndFrequency) {
  const Point& p = GetParam();
  const std::string folder = p.run == "SYN" ? "synthetic" : p.run == "rm3" ? "rm3" : p.run == "sphere" ? "sphere-drift" : "barge-modes";
  copyRun(folder);
  ASSERT_EQ(fileRead(p.run), 0) << allLines();
  selectBody("BODY1");
  const double L = p.run == "SYN" ? 2.0 : 1.0;
  const double g = p.run == "sphere" ? 9.80665 : 9.81;
  EXPECT_FLOAT_EQ(realSetting("GRAVITY"), static_cast<float>(g));
  const double factor = (p.force ? density() * g : 1.0) * std::pow(L, p.lengthPower);
  int checked = 0;
  for (const std::vector<double>& row : numbers(kFixtures / folder / (p.run + p.ext))) {
    if (static_cast<int>(row[2]) != p.mode || row[0] <= 0) continue;
    const double w = kTwoPi / row[0];
    float re = 0, im = 0;
    ASSERT_TRUE(stored(p.name, static_cast<float>(row[1]), w, re, im)) << p.name << " " << row[1] << " " << w;
    EXPECT_TRUE(near(re, row[5] * factor)) << re << " " << row[5] * factor;
    EXPECT_TRUE(near(im, row[6] * factor)) << im << " " << row[6] * factor;
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FirstOrder,
    ::testing::Values(Point{"rm3", "FORCE3", ".3", 3, 2, true}, Point{"rm3", "FORCE5", ".3", 5, 3, true},
                      Point{"sphere", "FORCE1", ".3", 1, 2, true}, Point{"barge", "FORCE3", ".3", 3, 2, true},
                      Point{"barge", "HEAVE", ".4", 3, 0, false}, Point{"barge", "PITCH", ".4", 5, -1, false},
                      Point{"SYN", "FORCE2", ".3", 2, 2, true}, Point{"SYN", "FORCE6", ".3", 6, 3, true},
                      Point{"SYN", "SURGE", ".4", 1, 0, false}, Point{"SYN", "ROLL", ".4", 4, -1, false}),
    [](const auto& info) { return info.param.run + "_" + info.param.name; });

// Added mass rho L^(3,4,5) A, damping rho omega L^(3,4,5) B by the class of
// (I, J); the limits at frequencies 0 (period -1) and -1 (period 0).
class Matrices : public WamitRead, public ::testing::WithParamInterface<WamitRun> {};

TEST_P(Matrices, StoreAddedMassAndDampingOfTheFirstBodyAtEveryFrequency) {
  const WamitRun& r = GetParam();
  copyRun(r.folder);
  ASSERT_EQ(fileRead(r.name), 0) << allLines();
  selectBody("BODY1");
  const double L = r.name == "SYN" ? 2.0 : 1.0, rho = density();
  int checked = 0, limits = 0;
  for (const std::vector<double>& row : numbers(kFixtures / r.folder / (r.name + ".1"))) {
    const int i = static_cast<int>(row[1]), j = static_cast<int>(row[2]);
    if (i > 6 || j > 6 || (i != j && !(i == 3 && j == 5) && !(i == 1 && j == 5))) continue;
    const bool ti = i <= 3, tj = j <= 3;
    const int k = ti && tj ? 3 : (!ti && !tj ? 5 : 4);
    const double w = row[0] < 0 ? 0.0 : row[0] <= 0.001 ? -1.0 : kTwoPi / row[0];
    SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j) + " at " + std::to_string(w));
    EXPECT_TRUE(near(matrix("ADDMASS", static_cast<float>(w), i, j), rho * std::pow(L, k) * row[3]));
    if (w > 0) {
      EXPECT_TRUE(near(matrix("POTENTIA", static_cast<float>(w), i, j), rho * w * std::pow(L, k) * row[4]));
      ++checked;
    } else {
      EXPECT_EQ(matrix("POTENTIA", static_cast<float>(w), i, j), 0.0f);
      ++limits;
    }
  }
  EXPECT_GE(checked, 3);
  EXPECT_GE(limits, 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, Matrices,
                         ::testing::Values(WamitRun{"rm3", "rm3"}, WamitRun{"sphere-drift", "sphere"},
                                           WamitRun{"barge-modes", "barge"}, WamitRun{"synthetic", "SYN"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WamitRead, StoresTheMeanDriftOfTheSphere) {
  copyRun("sphere-drift");
  ASSERT_EQ(fileRead("sphere"), 0) << allLines();
  selectBody("BODY1");
  // Drift: rho g L A^2 for forces, rho g L^2 A^2 for moments (L = 1 m).
  const double f = density() * 9.80665;
  int checked = 0;
  for (const auto& [ext, names] :
       {std::pair<std::string, std::map<int, std::string>>{".8", {{1, "HDRFT1"}, {2, "HDRFT2"}, {6, "HDRFT6"}}},
        {".9", {{1, "DRIFT1"}, {3, "DRIFT3"}, {5, "DRIFT5"}}}}) {
    for (const std::vector<double>& row : numbers(kFixtures / "sphere-drift" / ("sphere" + ext))) {
      const auto it = names.find(static_cast<int>(row[3]));
      if (it == names.end()) continue;
      float re = 0, im = 1;
      ASSERT_TRUE(stored(it->second, 0.0f, kTwoPi / row[0], re, im)) << it->second << " " << row[0];
      EXPECT_TRUE(near(re, row[6] * f)) << it->second << " " << re << " " << row[6] * f;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 18);
}

TEST_F(WamitRead, StoresTheSyntheticRunsFieldPointsAndDriftAtEachHeading) {
  copyRun("synthetic");
  ASSERT_EQ(fileRead("SYN"), 0) << allLines();
  selectBody("BODY1");
  const double rho = density(), g = 9.81, L = 2.0;
  // Value of period p, heading h, mode or point k as the generator makes it.
  auto value = [](int p, int h, int k) { return 100.0 * (p + 1) + 10.0 * (h + 1) + k; };
  const std::vector<float> headings{90.0f, 0.0f};
  for (int p = 0; p < 2; ++p)
    for (int h = 0; h < 2; ++h) {
      const double w = p + 1.0;
      float re = 0, im = 0;
      // Pressure in point 1: rho g A.
      ASSERT_TRUE(stored("PRES1", headings[h], w, re, im));
      EXPECT_TRUE(near(re, rho * g * value(p, h, 1)));
      EXPECT_TRUE(near(im, -0.5 * rho * g * value(p, h, 1)));
      // Velocity in y of point 2: (-IM, RE) times g A / (L omega).
      ASSERT_TRUE(stored("PVE22", headings[h], w, re, im));
      const double vy = value(p, h, 2) + 1000.0, vf = g / (L * w);
      EXPECT_TRUE(near(re, 0.5 * value(p, h, 2) * vf)) << re;
      EXPECT_TRUE(near(im, vy * vf)) << im;
      // Horizontal drift yaw moment rho g L^2, mean drift heave rho g L.
      ASSERT_TRUE(stored("HDRFT6", headings[h], w, re, im));
      EXPECT_TRUE(near(re, rho * g * L * L * value(p, h, 6)));
      ASSERT_TRUE(stored("DRIFT3", headings[h], w, re, im));
      EXPECT_TRUE(near(re, rho * g * L * value(p, h, 3)));
    }
  std::vector<float> v(1);
  int n = 0, st = 0;
  DAGERA("CHAR LENGTH", 1, currentDirectory(), n, v, st);
  EXPECT_FLOAT_EQ(v[0], 2.0f);
}

// A run written here: one heading, the periods given (in WAMIT's E
// format), six modes of forces with values made from the period's number
// and the mode, and the added mass and damping of (1, 1) and (3, 3), after
// the zero- and infinite-frequency lines.
void writeRun(const fs::path& dir, const std::string& name, float heading, const std::vector<double>& periods) {
  auto e = [](double x) {
    char b[20];
    std::snprintf(b, sizeof b, "%14.6E", x);
    return std::string(b);
  };
  std::ofstream f3(dir / (name + ".3")), f1(dir / (name + ".1")), gdf(dir / (name + ".GDF"));
  gdf << "run " << name << "\n 1.0 9.81  ULEN GRAV\n";
  f3 << " WAMIT Numeric Output -- Filename  " << name << ".3\n";
  f1 << " WAMIT Numeric Output -- Filename  " << name << ".1\n";
  for (double t : {-1.0, 0.0})
    for (int m : {1, 3}) f1 << e(t) << "     " << m << "     " << m << e(m * 10.0 + (t < 0 ? 1 : 2)) << "\n";
  for (std::size_t k = 0; k < periods.size(); ++k) {
    const double t = periods[k];
    for (int m = 1; m <= 6; ++m)
      f3 << e(t) << e(heading) << "     " << m << e(1.0) << e(0.0) << e(k + 1.0 + 0.1 * m) << e(-0.5 * m) << "\n";
    for (int m : {1, 3}) f1 << e(t) << "     " << m << "     " << m << e(m + 0.001 * k) << e(2.0 * m + 0.001 * k) << "\n";
  }
}

// Periods of frequencies 0.01 to 0.01 n rad/s.
std::vector<double> periodsOf(int n) {
  std::vector<double> t;
  for (int k = n; k >= 1; --k) t.push_back(kTwoPi / (0.01 * k));
  return t;
}

TEST_F(WamitRead, ARunOf1000PeriodsWithTheLimitsKeepsEveryFrequencyAndTheLimitsBeside) {
  writeRun(dir_.path(), "LONG", 0.0f, periodsOf(1000));
  ASSERT_EQ(fileRead("LONG"), 0) << allLines();
  EXPECT_FALSE(saidPart("1001")) << allLines();
  selectBody("BODY1");
  const auto rows = numbers(dir_.path() / "LONG.3");
  std::vector<float> f(kRsMaxFrequencies), r(kRsMaxFrequencies), i(kRsMaxFrequencies);
  int n = 0, st = 0;
  RSTRCD(padded("FORCE2", 8), 0.0f, 0.0f, n, f, r, i, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(n, 1000);
  const double g = density() * 9.81;
  for (const auto& row : {rows[1], rows[6 * 500 + 1], rows[rows.size() - 5]}) {
    if (static_cast<int>(row[2]) != 2) continue;
    float re = 0, im = 0;
    ASSERT_TRUE(stored("FORCE2", 0.0f, kTwoPi / row[0], re, im)) << row[0];
    EXPECT_TRUE(near(re, row[5] * g)) << re;
    EXPECT_TRUE(near(im, row[6] * g)) << im;
  }
  // The matrices: 1000 frequencies and the limits 0 and -1.
  std::vector<float> mf(kRsMaxMatrixFrequencies + 10);
  int nm = static_cast<int>(mf.size());
  RSMACF(std::string(8, ' '), padded("ADDMASS", 8), nm, mf, st);
  EXPECT_EQ(nm, 1002);
  const double rho = density();
  for (const std::vector<double>& row : numbers(dir_.path() / "LONG.1")) {
    const double w = row[0] < 0 ? 0.0 : row[0] == 0 ? -1.0 : kTwoPi / row[0];
    if (!(w <= 0 || row[0] == rows.front()[0] || row[0] == rows.back()[0])) continue;
    const int m = static_cast<int>(row[1]);
    EXPECT_TRUE(near(matrix("ADDMASS", static_cast<float>(w), m, m), rho * row[3])) << w;
    if (w > 0) {
      EXPECT_TRUE(near(matrix("POTENTIA", static_cast<float>(w), m, m), rho * w * row[4])) << w;
    }
  }
}

TEST_F(WamitRead, ARunOfMoreThan1001PeriodsIsRefusedWholeWithItsHeadingInDegrees) {
  writeRun(dir_.path(), "LONG", 30.0f, periodsOf(1002));
  DACHRC("GRAVITY", 9.80665f);
  ASSERT_EQ(RSSAVE(), 0);
  EXPECT_EQ(fileRead("LONG"), 1);
  EXPECT_TRUE(said("Wave heading 30.0 of LONG.3 has 1002 frequencies: at most 1001 can be stored.")) << allLines();
  int st = 0;
  RSSBOD(padded("BODY1", 16), st);
  EXPECT_NE(st, 0);
  EXPECT_EQ(realSetting("GRAVITY"), 9.80665f);
}

TEST_F(WamitRead, PeriodsWithinTheFrequencyToleranceAreMergedAndCounted) {
  // 2 pi / 100 and 2 pi / 100.05 are 3e-5 rad/s apart.
  writeRun(dir_.path(), "MRG", 0.0f, {100.05, 100.0, 4.0, 2.0});
  ASSERT_EQ(fileRead("MRG"), 0) << allLines();
  EXPECT_TRUE(said("1 of the 4 periods of MRG.3 lie within the frequency tolerance")) << allLines();
  EXPECT_TRUE(said("(TOLERANCE FR 1.0E-03 rad/s) of another and are merged with it.")) << allLines();
}

TEST_F(WamitRead, ReadsALastLineWithoutItsLineEndWithAWarning) {
  copyRun("synthetic");
  for (const char* ext : {".3", ".1"}) {
    const fs::path p = dir_.path() / (std::string("SYN") + ext);
    std::string text;
    {
      std::ifstream in(p);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(text.back(), '\n');
    text.pop_back();
    std::ofstream(p, std::ios::trunc) << text;
  }
  ASSERT_EQ(fileRead("SYN"), 0) << allLines();
  // Once each, though the scan and the transfer both read SYN.3; and once
  // again in the next import of the same files.
  for (int read = 0; read < 2; ++read) {
    SCOPED_TRACE(read);
    EXPECT_EQ(linesHolding("The last line (25) of SYN.3 has no line end: it is read as it stands."), 1) << allLines();
    EXPECT_EQ(linesHolding("The last line (145) of SYN.1 has no line end: it is read as it stands."), 1) << allLines();
    EXPECT_EQ(linesHolding("has no line end"), 2) << allLines();
    if (read == 0) {
      sessionLines().clear();
      ASSERT_EQ(fileRead("SYN"), 0) << allLines();
    }
  }
  selectBody("BODY1");
  // The last lines: FORCE6 (rho g L^3) and (6, 6) of the matrices (L^5).
  const std::vector<double> f = numbers(kFixtures / "synthetic" / "SYN.3").back();
  const std::vector<double> m = numbers(kFixtures / "synthetic" / "SYN.1").back();
  const double rho = density(), w = kTwoPi / f[0];
  float re = 0, im = 0;
  ASSERT_TRUE(stored("FORCE6", static_cast<float>(f[1]), w, re, im));
  EXPECT_TRUE(near(re, f[5] * rho * 9.81 * 8)) << re;
  EXPECT_TRUE(near(im, f[6] * rho * 9.81 * 8)) << im;
  EXPECT_TRUE(near(matrix("ADDMASS", static_cast<float>(w), 6, 6), rho * 32 * m[3]));
  EXPECT_TRUE(near(matrix("POTENTIA", static_cast<float>(w), 6, 6), rho * w * 32 * m[4]));
}

TEST_F(WamitRead, TakesATabBetweenLengthAndGravityAndSaysTheChangeApart) {
  copyRun("synthetic");
  std::ofstream(dir_.path() / "SYN.GDF", std::ios::trunc) << "synthetic run\n2.0\t9.81\tULEN GRAV\n0 0\n";
  DACHRC("GRAVITY", 9.80665f);
  ASSERT_EQ(fileRead("SYN"), 0) << allLines();
  EXPECT_TRUE(said("FILE READ changes GRAVITY from 9.80665 to 9.81")) << allLines();
  EXPECT_EQ(realSetting("GRAVITY"), 9.81f);
  EXPECT_EQ(charLength(), 2.0f);
  selectBody("BODY1");
  const std::vector<double> row = numbers(kFixtures / "synthetic" / "SYN.3").front();
  float re = 0, im = 0;
  ASSERT_TRUE(stored("FORCE" + std::to_string(static_cast<int>(row[2])), static_cast<float>(row[1]), kTwoPi / row[0], re, im));
  EXPECT_TRUE(near(re, row[5] * density() * 9.81 * 4)) << re;
}

TEST_F(WamitRead, SaysForEachLineOfAnotherBodyThatItIsSkipped) {
  copyRun("rm3");
  ASSERT_EQ(fileRead("rm3"), 0) << allLines();
  int lines = 0, said = 0;
  for (const std::vector<double>& row : numbers(kFixtures / "rm3" / "rm3.3"))
    if (row[2] > 6) ++lines;
  for (const std::string& l : sessionLines())
    if (l.find("converted. Mode number") != std::string::npos) ++said;
  EXPECT_GT(lines, 6);
  EXPECT_EQ(said, lines);
}

// Broken runs: the synthetic run with one file changed. Each FILE READ
// fails with its message and leaves no data set behind.
struct Broken {
  std::string label, ext;
  // Line (1-based, header included) replaced by the text, or removed when
  // the text is empty; line 0 appends the text, line 1 with no text keeps
  // the header alone, a negative line cuts the last line after that many
  // characters.
  int line;
  std::string text;
  std::string message;
  int removed = 1;  // lines removed from `line` on (no text)
  std::vector<std::string> gone{};  // further files of the run removed
  bool transferred = true;  // refused in the transfer (its closing lines said)
};

class BrokenRun : public WamitRead, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenRun, IsRefusedWithItsMessageAndStoresNothing) {
  const Broken& b = GetParam();
  copyRun("synthetic");
  const fs::path file = dir_.path() / ("SYN" + b.ext);
  std::vector<std::string> lines;
  {
    std::ifstream in(file);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
  }
  if (b.line == 0) lines.push_back(b.text);
  else if (b.line < 0) lines.back() = lines.back().substr(0, static_cast<std::size_t>(-b.line));
  else if (b.line == 1) lines.resize(1);
  else if (b.text.empty()) lines.erase(lines.begin() + (b.line - 1), lines.begin() + (b.line - 1 + b.removed));
  else lines[static_cast<std::size_t>(b.line - 1)] = b.text;
  {
    // A file cut inside its last line has no line end there.
    std::ofstream out(file, std::ios::trunc);
    for (std::size_t k = 0; k < lines.size(); ++k) out << lines[k] << (b.line < 0 && k + 1 == lines.size() ? "" : "\n");
  }
  for (const std::string& ext : b.gone) fs::remove(dir_.path() / ("SYN" + ext));
  // The geometry file gives 9.81 and 2: a refused run leaves both as they were.
  DACHRC("GRAVITY", 9.80665f);
  const std::array<float, 1> one{1.5f};
  int st = 0;
  DAPURA("CHAR LENGTH", 1, one, 1, st);
  // Set by a command before, which saved them.
  ASSERT_EQ(RSSAVE(), 0);
  EXPECT_EQ(fileRead("SYN"), 1);
  EXPECT_EQ(linesHolding(b.message), 1) << allLines();
  EXPECT_EQ(said("data from WAMIT files."), b.transferred) << allLines();
  RSSBOD(padded("BODY1", 16), st);
  EXPECT_NE(st, 0) << "a body was stored";
  EXPECT_EQ(currentDirectory(), 1);
  EXPECT_EQ(realSetting("GRAVITY"), 9.80665f);
  EXPECT_EQ(charLength(), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenRun,
    ::testing::Values(
        Broken{"TruncatedForces", ".3", -40, "", "Line 25 of SYN.3: number 4, \"2.52\", is cut short"},
        Broken{"HeaderOnlyMotions", ".4", 1, "", "SYN.4 holds no data lines."},
        Broken{"ModeOutOfRange", ".3", 2, "  6.283185E+00  9.000000E+01   301  1.0  0.0  1.0  0.0",
               "mode 301 is out of range"},
        Broken{"DampingMissing", ".1", 80, "  6.283185E+00     1     1  1.100000E+01",
               "Line 80 of SYN.1 holds 4 numbers; a line of its period holds 5."},
        Broken{"ModeZeroInMatrix", ".1", 90, "  6.283185E+00     0     1  1.100000E+01  1.000000E+00",
               "mode 0 is out of range"},
        Broken{"VelocityLinesEndEarly", ".7y", 9, "", "SYN.7y ends before its data is complete."},
        Broken{"VelocityLineMissing", ".7y", 3, "", "Line 3 of SYN.7y does not match its x line, line 3 of SYN.7x."},
        Broken{"UnknownFrequencyInDrift", ".9", 0,
               "  1.000000E+00  0.000000E+00  0.000000E+00     1  1.000000E+00  0.000000E+00  1.000000E+00  0.000000E+00",
               "No match found for direction:"},
        // Cut inside the last number, at a line and at a group boundary.
        Broken{"ForcesCutInTheExponent", ".3", -89, "", "Line 25 of SYN.3: number 7, \"-1.130000E+0\", is cut short (d.ddddddE+dd)."},
        Broken{"MotionsCutInTheMantissa", ".4", -84, "", "Line 25 of SYN.4: number 7, \"-1.1300\", is cut short (d.ddddddE+dd)."},
        Broken{"MatrixExponentWithoutDigits", ".1", -51, "", "Line 145 of SYN.1: number 5, \"7.600000E\", lacks its exponent digits."},
        Broken{"MatrixCutInTheMantissa", ".1", -46, "", "Line 145 of SYN.1: number 5, \"7.60\", is cut short (d.ddddddE+dd)."},
        Broken{"ForceLineShort", ".3", 10, "  6.283185E+00  0.000000E+00     3  1.363378E+02  0.000000E+00  1.230000E+02",
               "Line 10 of SYN.3 holds 6 numbers; its kind of line holds 7."},
        Broken{"LastForceLineMissing", ".3", 25, "", "Line 24 of SYN.3: period 3.14159 at heading 0.0 has 5 of the file's 6 modes."},
        Broken{"LastForceGroupMissing", ".3", 20, "", "SYN.3 ends at line 19 without period 3.14159 at heading 0.0.", 6},
        // Without its last period the forces are whole; the matrices hold
        // a period the run's references lack.
        Broken{"LastForcePeriodMissing", ".3", 14, "", "Line 110 of SYN.1: period 3.14159 is not among the periods of SYN.3.", 12},
        Broken{"NoForcesOrMotions", ".3", 1, "", "SYN.3, SYN.2 or SYN.4", 1, {".3", ".4"}, false},
        Broken{"MotionsAtAnotherHeading", ".4", 2,
               "  6.283185E+00  4.500000E+01     1  1.0  0.0  1.0  0.0",
               "Line 2 of SYN.4: heading 45.0 is not among the headings of SYN.3."},
        Broken{"LastMotionGroupMissing", ".4", 20, "", "SYN.4 ends at line 19 without period 3.14159 at heading 0.0.", 6},
        Broken{"LastMatrixLineMissing", ".1", 145, "", "Line 144 of SYN.1: period 3.14159 has 35 of the file's 36 coefficients."},
        Broken{"LastMatrixPeriodMissing", ".1", 110, "", "SYN.1 ends at line 109 without period 3.14159.", 36},
        Broken{"LastHorizontalDriftLineMissing", ".8", 13, "",
               "Line 12 of SYN.8: period 3.14159 at heading 0.0 has 2 of the file's 3 modes."},
        Broken{"LastDriftGroupMissing", ".9", 23, "", "SYN.9 ends at line 22 without period 3.14159 at heading 0.0.", 7},
        Broken{"DriftCutInTheExponent", ".9", -103, "", "Line 29 of SYN.9: number 8, \"-1.120000E+0\", is cut short (d.ddddddE+dd)."},
        Broken{"LastPanelPressureLineMissing", ".5p", 13, "",
               "Line 12 of SYN.5p: period 3.14159 at heading 0.0 has 2 of the file's 3 panels."},
        Broken{"LastPanelPressureGroupMissing", ".5p", 11, "", "SYN.5p ends at line 10 without period 3.14159 at heading 0.0.", 3},
        Broken{"LastFluidPressureLineMissing", ".6", 9, "", "Line 8 of SYN.6: period 3.14159 at heading 0.0 has 1 of the file's 2 points."},
        Broken{"LastFluidPressureGroupMissing", ".6", 8, "", "SYN.6 ends at line 7 without period 3.14159 at heading 0.0.", 2},
        Broken{"LastVelocityLineMissing", ".7x", 9, "", "Line 8 of SYN.7x: period 3.14159 at heading 0.0 has 1 of the file's 2 points."}),
    [](const auto& info) { return info.param.label; });

// Runs whose files were named on a file system that ignores case: a file
// missing by its exact name is the one file of the folder with that name
// in another case; where two have it, FILE READ is refused naming both and
// keeps GRAVITY, CHAR LENGTH and the database as they were.
struct CaseRun {
  std::string label;
  std::vector<std::pair<std::string, std::string>> moves;   // renamed
  std::vector<std::pair<std::string, std::string>> copies;  // then copied
  std::vector<std::string> lines;  // said, each once
  bool lowerAll = false;           // every file of the run "syn.*"
};

class CaseNamedRun : public WamitRead, public ::testing::WithParamInterface<CaseRun> {};

TEST_P(CaseNamedRun, IsReadFromTheOneFileOfEachNameOrRefused) {
  const CaseRun& c = GetParam();
  copyRun("synthetic");
  if (c.lowerAll)
    for (const auto& e : fs::directory_iterator(kFixtures / "synthetic")) {
      std::string lower = e.path().filename().string();
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      fs::rename(dir_.path() / e.path().filename(), dir_.path() / lower);
    }
  for (const auto& [from, to] : c.moves) fs::rename(dir_.path() / from, dir_.path() / to);
  for (const auto& [from, to] : c.copies) fs::copy_file(dir_.path() / from, dir_.path() / to);
  // Not the geometry file's 9.81 and 2, so that a default shows.
  DACHRC("GRAVITY", 9.80665f);
  const std::array<float, 1> other{1.5f};
  int st = 0;
  DAPURA("CHAR LENGTH", 1, other, 1, st);
  ASSERT_EQ(RSSAVE(), 0);
  const bool refused = c.copies.size() > 0;
  EXPECT_EQ(fileRead("SYN"), refused ? 1 : 0) << allLines();
  for (const std::string& line : c.lines) EXPECT_EQ(linesHolding(line), 1) << line << "\n" << allLines();
  if (refused) {
    EXPECT_EQ(linesHolding("Cannot choose the file to read: there is no file"), 1) << allLines();
    RSSBOD(padded("BODY1", 16), st);
    EXPECT_NE(st, 0) << "a body was stored";
    EXPECT_EQ(realSetting("GRAVITY"), 9.80665f);
    EXPECT_EQ(charLength(), 1.5f);
    return;
  }
  EXPECT_FALSE(said("Default values for gravity and characteristic length used.")) << allLines();
  EXPECT_EQ(realSetting("GRAVITY"), 9.81f);
  EXPECT_EQ(charLength(), 2.0f);
  selectBody("BODY1");
  // FORCE3 at every heading and frequency: rho g L^2 with L = 2.
  int checked = 0;
  for (const std::vector<double>& row : numbers(kFixtures / "synthetic" / "SYN.3")) {
    if (static_cast<int>(row[2]) != 3) continue;
    float re = 0, im = 0;
    ASSERT_TRUE(stored("FORCE3", static_cast<float>(row[1]), kTwoPi / row[0], re, im)) << row[0];
    EXPECT_TRUE(near(re, row[5] * density() * 9.81 * 4)) << re;
    EXPECT_TRUE(near(im, row[6] * density() * 9.81 * 4)) << im;
    ++checked;
  }
  EXPECT_EQ(checked, 4);
  // The field points (".fpt") and their pressures (".6"): rho g A.
  float re = 0, im = 0;
  ASSERT_TRUE(stored("PRES1", 0.0f, 1.0, re, im)) << allLines();
  EXPECT_TRUE(near(re, density() * 9.81 * 121.0)) << re;
}

INSTANTIATE_TEST_SUITE_P(
    Names, CaseNamedRun,
    ::testing::Values(
        CaseRun{"GeometryInLowerCase", {{"SYN.GDF", "SYN.gdf"}}, {}, {"Gravity and characteristic length read from WAMIT files."}},
        CaseRun{"EveryFileInLowerCase", {}, {}, {"Gravity and characteristic length read from WAMIT files."}, true},
        CaseRun{"TwoGeometryFiles", {{"SYN.GDF", "SYN.gdf"}}, {{"SYN.gdf", "SYN.Gdf"}},
                {"SYN.GDF", "  SYN.Gdf", "  SYN.gdf", "and 2 files have its name in another case:"}},
        CaseRun{"TwoForceFiles", {{"SYN.3", "syn.3"}}, {{"syn.3", "Syn.3"}}, {"  Syn.3", "  syn.3"}},
        CaseRun{"TwoFieldPointFiles", {{"SYN.fpt", "SYN.FPT"}}, {{"SYN.FPT", "SYN.Fpt"}},
                {"  SYN.FPT", "  SYN.Fpt", "data from WAMIT files."}}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace wr::test
