// tests/app/long_term_process_test.cpp: the long-term commands run from a
// command file on the barge of examples/box.OIF in head seas of the
// built-in North Atlantic diagram (assigned by the ASSIGN commands of the
// same command file): a long-term response without fit,
// a long-term fatigue analysis with a built-in S-N curve and a workability
// analysis. The stored results are read back and checked against sums over
// the diagram's sea states computed here from the box's closed forms: the
// Miner damage of Rayleigh stress ranges, the exceedance probability of the
// response maxima (weighted by their rates) and the occurrence of the sea
// states whose significant response stays within its allowable level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/box_spectra.h"
#include "app/process_run.h"
#include "support/test_support.h"
#include "tools/box/box_model.h"

namespace wr::test {
namespace {

namespace bx = wr::box;

// The line of the text that begins with the head ("" when none does).
std::string lineWith(const std::string& text, const std::string& head) {
  for (const std::string& line : splitLines(text))
    if (line.rfind(head, 0) == 0) return line;
  return "";
}

double heave(float w) { return std::abs(bx::motion(2, 3, 0.0f, w)); }
double force3(float w) { return std::abs(bx::force(2, 3, 0.0f, w)); }

// A sea state of a long-term run: its occurrence, its significant wave
// height and the response to it at unit height.
struct SeaState {
  double occ, hs;
  Moments unit;
};

// The mean period of the response maxima: 1 / sum p_i / Tz_i.
double meanPeriod(const std::vector<SeaState>& states) {
  double rate = 0;
  for (const SeaState& s : states) rate += s.occ / s.unit.tz;
  return 1.0 / rate;
}

// The level x whose exceedance is the target, Q(x) the exceedance of the
// maxima over the sea states weighted by their rates p_i / Tz_i:
// Q(x) = sum p_i / Tz_i exp(-x^2 / (2 sigma_i^2)) / sum p_i / Tz_i.
double levelAt(const std::vector<SeaState>& states, double target, double upper) {
  const double tmean = meanPeriod(states);
  const auto exceedance = [&](double x) {
    double q = 0;
    for (const SeaState& s : states) q += s.occ / s.unit.tz * std::exp(-x * x / (2.0 * s.unit.m0 * s.hs * s.hs));
    return q * tmean;
  };
  double lo = 0, hi = upper;
  for (int it = 0; it < 200; ++it) {
    const double mid = 0.5 * (lo + hi);
    (exceedance(mid) > target ? lo : hi) = mid;
  }
  return lo;
}

// The target exceedance of the k-th level stored without fit: 10^-n for
// the first five, then Tm / r for the return periods r in years.
double targetOf(const std::vector<double>& prob, std::size_t k, double tmean) {
  return k < 5 ? std::pow(10.0, -prob[k]) : tmean / (prob[k] * 3.1536e7);
}

// A long-term response stored without fit, as the session driver prints
// it ("longterm BODY NAME: status 0, prob ..., values ..., par ..."),
// against the sums over the sea states: its mean period, no Weibull
// parameters, and each level (within the tolerance, rising with the
// probability levels and with the return periods). Its parameters.
std::vector<double> expectLevelsWithoutFit(const std::string& line, const std::vector<SeaState>& states,
                                           double upper, double tolerance) {
  const std::vector<double> prob = numbersAfter(line, "prob "), value = numbersAfter(line, "values "),
                            par = numbersAfter(line, "par ");
  EXPECT_EQ(prob, (std::vector<double>{2, 4, 6, 8, 10, 1, 5, 10, 50, 100})) << line;
  EXPECT_EQ(par.size(), 9u) << line;
  if (value.size() != prob.size() || par.size() != 9u) return par;
  EXPECT_EQ(par[4], 0.0);  // no Weibull parameters
  EXPECT_EQ(par[5], 0.0);
  const double tmean = meanPeriod(states);
  EXPECT_NEAR(par[3], tmean, 2e-3 * tmean);
  for (std::size_t k = 0; k < prob.size(); ++k) {
    const double level = levelAt(states, targetOf(prob, k, tmean), upper);
    EXPECT_NEAR(value[k], level, tolerance * level) << "probability " << prob[k] << (k < 5 ? "" : " (years)");
    if (k > 0 && k != 5) {
      EXPECT_GT(value[k], value[k - 1]);
    }
  }
  return par;
}

class LongTermProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }

  static ProgramOutput driver(const std::string& actions) {
    return runWithInput(std::string(WR_SESSION_DRIVER) + " /NAME=LTP /STATUS=OLD -L -- " + actions, "");
  }
};

TEST_F(LongTermProcessTest, NoFitFatigueAndWorkabilityOfTheBargeInTheNorthAtlantic) {
  std::filesystem::create_directories("examples");
  std::filesystem::copy_file(std::string(WR_SOURCE_DIR) + "/examples/box.OIF", "examples/box.OIF");
  {
    std::ofstream f("read.cmd", std::ios::binary);
    f << "FILE READ OIF-FORMATTED 'examples/' 'box'\n";
  }
  const ProgramOutput read = runWithInput(
      std::string(WR_PROGRAM) + " /NAME=LTP /STATUS=NEW /COMMAND-FILE=read.cmd /FORCED-EXIT=ON -L", "");
  ASSERT_EQ(read.code, 0) << read.out;
  ASSERT_TRUE(has(read.out, "Current body is now: BARGE")) << read.out;

  // The allowable levels: significant heave 6 m and vertical force 30 MN.
  constexpr double kHeaveLevel = 6.0, kForceLevel = 3.0e7;
  {
    std::ofstream f("longterm.cmd", std::ios::binary);
    f << "ASSIGN WAVE-STATISTICS 0 HLX-NA\n"
         "ASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0\n"
         "CREATE LONG-TERM-RESPONSE NO-WEIBULL-FIT ( HEAVE ) ( 0 )\n"
         "CREATE LONG-TERM-FATIGUE ( FORCE3 ) ( 0 ) HLXC-Ib\n"
         "CREATE WORKABILITY WORK1 'heave and force' ( ONLY HEAVE 6.0 FORCE3 3.0E7 ) ( 0 )\n";
  }
  const ProgramOutput r = runWithInput(
      std::string(WR_PROGRAM) + " /NAME=LTP /STATUS=OLD /COMMAND-FILE=longterm.cmd /FORCED-EXIT=ON -L", "");
  EXPECT_EQ(r.code, 0) << r.out;
  for (const char* line :
       {"WAVE STATISTICS OF DIRECTION      0.00 UPDATED", "WAVE DIRECTION PROBABILITY OF       0.00 UPDATED",
        "Creating long term response for variable HEAVE", "Creating long term fatigue for variable FORCE3",
        "Response variable FORCE3   is analysed", "Response variable HEAVE    is analysed"})
    EXPECT_TRUE(has(r.out, line)) << line << "\n" << r.out;
  expectNoErrorLines(r.out, "CREATE LONG-TERM-RESPONSE", "*");
  const std::string journal = readFile("LTP.JNL");
  for (const char* command : {"ASSIGN WAVE-STATISTICS", "ASSIGN WAVE-DIRECTION-PROBABILITY",
                              "CREATE LONG-TERM-RESPONSE", "CREATE LONG-TERM-FATIGUE", "CREATE WORKABILITY"})
    EXPECT_TRUE(has(journal, command)) << command << "\n" << journal;

  const ProgramOutput back = driver(
      "curve HLXC-Ib fatigue BARGE FORCE3 0 0 fatigue BARGE FORCE3 0 0.1649 longterm BARGE HEAVE 0 0 "
      "workability BARGE WORK1 HEAVE workability BARGE WORK1 FORCE3 workability BARGE WORK1 WAA_COMB");

  // The sea states of head seas as the fatigue record holds them: those of
  // the diagram, with their wave periods and occurrences.
  const std::string fat = lineWith(back.out, "fatigue BARGE FORCE3: status 0, total");
  ASSERT_FALSE(fat.empty()) << back.out;
  EXPECT_TRUE(has(fat, ", statistics HLX-NA, prob 1, ")) << fat;
  const std::vector<double> total = numbersAfter(fat, "total "), hs = numbersAfter(fat, ", hs "),
                            tz = numbersAfter(fat, ", tz "), occ = numbersAfter(fat, ", occ "),
                            pdm = numbersAfter(fat, ", pdm "), damage = numbersAfter(fat, ", damage ");
  ASSERT_EQ(total.size(), 2u) << fat;  // one per Froude number of the barge
  ASSERT_EQ(hs.size(), 197u) << fat;
  ASSERT_EQ(tz.size(), hs.size());
  ASSERT_EQ(occ.size(), hs.size());
  ASSERT_EQ(pdm.size(), hs.size());
  ASSERT_EQ(damage.size(), 1u);
  double occSum = 0;
  for (double p : occ) occSum += p;
  EXPECT_NEAR(occSum, 1.0, 2e-3);
  EXPECT_NEAR(damage[0], total[0], 1e-6 * total[0]);
  // At 4 m/s (the second Froude number) the record holds that pass's damage.
  const std::string moving = lineWith(back.out.substr(back.out.find(fat) + fat.size()), "fatigue BARGE FORCE3: ");
  const std::vector<double> movingDamage = numbersAfter(moving, ", damage ");
  ASSERT_EQ(movingDamage.size(), 1u) << back.out;
  EXPECT_NEAR(movingDamage[0], total[1], 1e-6 * total[1]);
  EXPECT_GT(total[1], 0.0);

  // Per wave period class: the responses to a unit-Hs sea state.
  std::vector<Moments> heaveOf, forceOf;
  for (double t : tz) {
    heaveOf.push_back(responseMoments(heave, t));
    forceOf.push_back(responseMoments(force3, t));
  }

  // Fatigue: the curve's one slope m and intercept log a (N/m^2).
  const std::string curve = lineWith(back.out, "curve HLXC-Ib: status 0");
  const std::vector<double> sn = numbersAfter(curve, ", par ");
  ASSERT_EQ(sn.size(), 10u) << back.out;
  ASSERT_TRUE(has(curve, "Aligned with first/Aligned with second")) << curve;  // one slope
  const double m = sn[0], loga = sn[3];
  ASSERT_EQ(m, 3.0);
  // D = sum p_i nu_i (2 sqrt(2) sigma_i)^m Gamma(1 + m/2) / a, sigma_i the
  // standard deviation of the sea state's response and nu_i its
  // zero-crossing rate.
  double expected = 0;
  double worst = 0;
  for (std::size_t i = 0; i < hs.size(); ++i) {
    const double sigma = std::sqrt(forceOf[i].m0) * hs[i];
    const double d = occ[i] / forceOf[i].tz * std::pow(2.0 * std::sqrt(2.0) * sigma, m) * std::tgamma(1.0 + m / 2.0) /
                     std::pow(10.0, loga);
    expected += d;
    worst = std::max(worst, std::abs(pdm[i] - d) / d);
  }
  ASSERT_GT(expected, 0.0);
  EXPECT_NEAR(total[0], expected, 2e-3 * expected);
  EXPECT_LT(worst, 1e-2);

  // Without fit: the level at probability 10^-n (and at each return period
  // r, the probability Tm / r years) is the x of Q(x), the exceedance of
  // the maxima over the sea states weighted by their rates p_i / Tz_i:
  // Q(x) = sum p_i / Tz_i exp(-x^2 / (2 sigma_i^2)) / sum p_i / Tz_i.
  std::vector<SeaState> states;
  for (std::size_t i = 0; i < hs.size(); ++i) states.push_back({occ[i], hs[i], heaveOf[i]});
  const std::vector<double> par =
      expectLevelsWithoutFit(lineWith(back.out, "longterm BARGE HEAVE: status 0, prob "), states, 200, 3e-3);
  ASSERT_EQ(par.size(), 9u) << back.out;
  EXPECT_EQ(par[0], 60.0);  // the unit scale of heave: the barge's length
  EXPECT_EQ(par[1], 1.0);   // the direction's probability

  // Workability: the occurrence of the sea states whose significant
  // response 4 sigma stays within the level, for each variable and for
  // both at once (stored with the last variable's level).
  double heaveOk = 0, forceOk = 0, bothOk = 0;
  for (std::size_t i = 0; i < hs.size(); ++i) {
    const double h = 4.0 * std::sqrt(heaveOf[i].m0) * hs[i], f = 4.0 * std::sqrt(forceOf[i].m0) * hs[i];
    // No sea state lies so near a level that the grids could differ on it.
    ASSERT_GT(std::abs(h - kHeaveLevel), 5e-3 * kHeaveLevel) << hs[i] << " " << tz[i];
    ASSERT_GT(std::abs(f - kForceLevel), 5e-3 * kForceLevel) << hs[i] << " " << tz[i];
    heaveOk += h <= kHeaveLevel ? occ[i] : 0.0;
    forceOk += f <= kForceLevel ? occ[i] : 0.0;
    bothOk += h <= kHeaveLevel && f <= kForceLevel ? occ[i] : 0.0;
  }
  ASSERT_GT(bothOk, 0.05);            // both levels matter:
  ASSERT_LT(bothOk, heaveOk - 0.01);  // neither implies the other
  ASSERT_LT(bothOk, forceOk - 0.01);
  for (const auto& [variable, level, ok] : {std::tuple{"HEAVE", kHeaveLevel, heaveOk},
                                            std::tuple{"FORCE3", kForceLevel, forceOk},
                                            std::tuple{"WAA_COMB", kForceLevel, bothOk}}) {
    const std::string line = lineWith(back.out, std::string("workability BARGE WORK1 ") + variable + ": status 0");
    ASSERT_FALSE(line.empty()) << variable << "\n" << back.out;
    EXPECT_EQ(numbersAfter(line, "level "), (std::vector<double>{level})) << line;
    const std::vector<double> values = numbersAfter(line, "values ");
    ASSERT_EQ(values.size(), 1u) << line;
    EXPECT_NEAR(values[0], ok, 1e-5) << line;
  }

  // A second CREATE of the fatigue is refused and keeps the result; CHANGE
  // with another one-slope curve replaces it by the damage of that curve.
  const auto runFile = [](const std::string& command) {
    {
      std::ofstream f("again.cmd", std::ios::binary);
      f << command << "\n";
    }
    return runWithInput(
        std::string(WR_PROGRAM) + " /NAME=LTP /STATUS=OLD /COMMAND-FILE=again.cmd /FORCED-EXIT=ON -L", "");
  };
  const auto totalNow = [&]() {
    return numbersAfter(lineWith(driver("fatigue BARGE FORCE3 0 0").out, "fatigue BARGE FORCE3: status 0"),
                        "total ");
  };
  const ProgramOutput refused = runFile("CREATE LONG-TERM-FATIGUE ( FORCE3 ) ( 0 ) HLXC-IV");
  EXPECT_TRUE(has(refused.out, "** Long term fatigue already exist for FORCE3")) << refused.out;
  EXPECT_TRUE(has(refused.out, "It can be modified by use of the CHANGE command")) << refused.out;
  EXPECT_EQ(totalNow(), total);
  const ProgramOutput changed = runFile("CHANGE LONG-TERM-FATIGUE ( FORCE3 ) ( 0 ) HLXC-IV");
  EXPECT_EQ(changed.code, 0) << changed.out;
  EXPECT_TRUE(has(changed.out, "Creating long term fatigue for variable FORCE3")) << changed.out;
  const std::string other = lineWith(driver("curve HLXC-IV").out, "curve HLXC-IV: status 0");
  const std::vector<double> sn4 = numbersAfter(other, ", par ");
  ASSERT_EQ(sn4.size(), 10u) << other;
  ASSERT_TRUE(has(other, "Aligned with first/Aligned with second")) << other;
  ASSERT_EQ(sn4[0], m);
  ASSERT_NE(sn4[3], loga);
  const std::vector<double> now = totalNow();
  ASSERT_EQ(now.size(), 2u);
  const double scaled = expected * std::pow(10.0, loga - sn4[3]);
  EXPECT_NEAR(now[0], scaled, 2e-3 * scaled);
}

// A database read only from a WAMIT run (the float of rm3, cut to three
// periods) holds no specific point and no second-order transfer function.
// The long-term response commands need no point (only their slamming
// alternative does, which is not offered): CREATE with and without the
// Weibull fit, CHANGE, PRINT and DISPLAY all run; so does the display of a
// response variable, whose second-order alternative is not offered. The
// levels without fit are the sums over the diagram's sea states computed
// here from the run's force file, with rho 1025 and the file's g.
TEST_F(LongTermProcessTest, ARunReadOnlyFromWamitNeedsNoSpecificPoint) {
  const std::filesystem::path run = std::filesystem::path(WR_FIXTURES) / "wamit" / "rm3";
  for (const auto& e : std::filesystem::directory_iterator(run))
    std::filesystem::copy_file(e.path(), e.path().filename());
  const std::string commands =
      "FILE READ WAMIT-RESULTS '' 'rm3'\n"
      "ASSIGN WAVE-STATISTICS 0 HLX-NA\n"
      "ASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0\n"
      "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( FORCE5 ) ( 0 )\n"
      "CREATE LONG-TERM-RESPONSE NO-WEIBULL-FIT ( FORCE3 ) ( 0 )\n"
      "PRINT LONG-TERM-RESPONSE RESPONSE-VARIABLE ( FORCE3 FORCE5 )\n"
      "SET PLOT FORMAT SVG ;\n"
      "SET DISPLAY DESTINATION FILE ;\n"
      "SET PLOT FILE : LTR ;\n"
      "DISPLAY LONG-TERM-RESPONSE RESPONSE-VARIABLE ( FORCE3 FORCE5 ) LOG-Q ( 0 )\n"
      "SET PLOT FILE : RVA ;\n"
      "DISPLAY RESPONSE-VARIABLE ( FORCE3 ) ( 0 )\n";
  const ProgramOutput r = runCommandFile("wamit.cmd", commands, "LTP", "NEW");
  EXPECT_EQ(r.code, 0) << r.out;
  for (const char* line : {"Creating long term response for variable FORCE5",
                           "Creating long term response for variable FORCE3", "Long term response for: FORCE3",
                           "Long term response for: FORCE5", "Opened plot file: LTR.svg", "Opened plot file: RVA.svg"})
    EXPECT_TRUE(has(r.out, line)) << line << "\n" << r.out;
  EXPECT_FALSE(has(r.out, "specific point")) << r.out;
  EXPECT_FALSE(has(r.out, "VkCbkFill")) << r.out;
  EXPECT_EQ(missingInOrder(journalCommandLines(readFile("LTP.JNL")),
                           {"CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE", "CREATE LONG-TERM-RESPONSE NO-WEIBULL-FIT",
                            "PRINT LONG-TERM-RESPONSE", "DISPLAY LONG-TERM-RESPONSE", "DISPLAY RESPONSE-VARIABLE"}),
            "");
  expectOpensAsSvg("LTR.svg");
  expectOpensAsSvg("RVA.svg");

  // The heave force of the float at unit wave amplitude, head seas, by
  // ascending frequency.
  std::vector<std::pair<double, double>> force;
  {
    std::ifstream in("rm3.3");
    std::string line;
    std::getline(in, line);  // the header
    for (double period, heading, mode, mod, phase, re, im; in >> period >> heading >> mode >> mod >> phase >> re >> im;)
      if (mode == 3 && heading == 0 && period > 0)
        force.emplace_back(2.0 * 3.141592653589793 / period, 1025.0 * 9.81 * mod);  // rho g L^2, L = 1 (rm3.GDF)
  }
  ASSERT_EQ(force.size(), 3u);
  std::sort(force.begin(), force.end());
  std::vector<double> fs, as;
  for (const auto& [w, amplitude] : force) {
    fs.push_back(w);
    as.push_back(amplitude);
  }

  const ProgramOutput back = driver("wave HLX-NA longterm BODY1 FORCE3 0 0 longterm BODY1 FORCE5 0 0");
  const std::string wave = lineWith(back.out, "wave HLX-NA: status 0");
  const std::vector<double> hs = numbersAfter(wave, ", hs "), tz = numbersAfter(wave, ", tz ");
  const std::vector<std::string> cells = valuesAfter<std::string>(wave, ", prob ");
  ASSERT_FALSE(hs.empty()) << back.out;
  ASSERT_EQ(cells.size(), hs.size() * tz.size()) << wave;
  std::vector<SeaState> states;
  for (std::size_t i = 0; i < hs.size(); ++i)
    for (std::size_t j = 0; j < tz.size(); ++j) {
      const std::string& p = cells[i * tz.size() + j];
      if (p == "-" || std::stod(p) <= 0) continue;
      // The spectra of the run lie on the body's frequency range.
      states.push_back({std::stod(p), hs[i],
                        responseMoments([&](double w) { return amplitudeBetween(fs, as, w); }, tz[j], fs.front(),
                                        fs.back())});
    }
  expectLevelsWithoutFit(lineWith(back.out, "longterm BODY1 FORCE3: status 0"), states, 1e9, 1e-3);
  // The fitted one has its Weibull scale and slope.
  const std::vector<double> fitted = numbersAfter(lineWith(back.out, "longterm BODY1 FORCE5: status 0"), "par ");
  ASSERT_EQ(fitted.size(), 9u) << back.out;
  EXPECT_GT(fitted[4], 0.0);
  EXPECT_GT(fitted[5], 0.0);

  // CHANGE recomputes the one without fit with the fit.
  const ProgramOutput changed =
      runCommandFile("change.cmd", "CHANGE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( FORCE3 ) ( 0 )\n", "LTP", "OLD");
  EXPECT_EQ(changed.code, 0) << changed.out;
  EXPECT_TRUE(has(changed.out, "Creating long term response for variable FORCE3")) << changed.out;
  EXPECT_TRUE(has(journalCommandLines(readFile("LTP.JNL")), "CHANGE LONG-TERM-RESPONSE RESPONSE-VARIABLE"));
  const std::vector<double> refitted =
      numbersAfter(lineWith(driver("longterm BODY1 FORCE3 0 0").out, "longterm BODY1 FORCE3: status 0"), "par ");
  ASSERT_EQ(refitted.size(), 9u);
  EXPECT_GT(refitted[4], 0.0);
  EXPECT_GT(refitted[5], 0.0);
}

// The Weibull fatigue of a long-term response without the fit: FORCE3 of
// the float of rm3 without fit beside STRESS1 = 1.0 x FORCE3 with the fit.
// The print says that FORCE3 has no Weibull damage (no rows of 0), prints
// STRESS1's rows, keeps status 0 and the command file goes on, in the print
// file and in the semicolon-separated file (read by Python's csv module).
// STRESS1's damage is the Miner sum of its Weibull stress ranges (scale
// twice the stored scale A, shape B) over the S-N curve, T / Td times
// Int exp(-u) S(u)^m / a du with S(u) = 2 A u^(1/B): in closed form for the
// one slope of HLXC-Ib, by Simpson's rule for the two slopes of
// HLX2010_D-SEACP.
TEST_F(LongTermProcessTest, TheWeibullFatigueOfAResponseWithoutTheFitSaysItHasNone) {
  const std::filesystem::path run = std::filesystem::path(WR_FIXTURES) / "wamit" / "rm3";
  for (const auto& e : std::filesystem::directory_iterator(run))
    std::filesystem::copy_file(e.path(), e.path().filename());
  const ProgramOutput made = runCommandFile("make.cmd",
                                            "FILE READ WAMIT-RESULTS '' 'rm3'\n"
                                            "ASSIGN WAVE-STATISTICS 0 HLX-NA\n"
                                            "ASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0\n"
                                            "CREATE RESPONSE-VARIABLE STRESS1 'Stress' GENERAL-COMBINATION ( FORCE3 1.0 )\n"
                                            "CREATE LONG-TERM-RESPONSE NO-WEIBULL-FIT ( FORCE3 ) ( 0 )\n"
                                            "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( STRESS1 ) ( 0 )\n",
                                            "LTP", "NEW");
  ASSERT_EQ(made.code, 0) << made.out;
  const ProgramOutput back = driver("curve HLXC-Ib curve HLX2010_D-SEACP longterm BODY1 STRESS1 0 0");
  const std::vector<double> par = numbersAfter(lineWith(back.out, "longterm BODY1 STRESS1: status 0"), "par ");
  ASSERT_EQ(par.size(), 9u) << back.out;
  ASSERT_EQ(par[8], 1.0);  // two parameters: the slope is item 6
  const double range = 2.0 * par[4], shape = par[5], period = par[3], duration = 630720000.0;
  ASSERT_GT(range, 0.0);
  // The curves: slope m1, change S1, log a1, slope m2, log a2.
  const std::vector<double> one = numbersAfter(lineWith(back.out, "curve HLXC-Ib: status 0"), ", par "),
                            two = numbersAfter(lineWith(back.out, "curve HLX2010_D-SEACP: status 0"), ", par ");
  ASSERT_EQ(one.size(), 10u) << back.out;
  ASSERT_EQ(two.size(), 10u) << back.out;
  ASSERT_TRUE(has(back.out, "HLXC-Ib: status 0, LIBRARY-HLXOLD_NONE")) << back.out;
  const double oneSlope = duration / period * std::pow(range, one[0]) * std::tgamma(1.0 + one[0] / shape) /
                          std::pow(10.0, one[3]);
  const auto integrand = [&](double u) {
    const double stress = range * std::pow(u, 1.0 / shape);
    return std::exp(-u) * (stress > two[1] ? std::pow(stress, two[0]) / std::pow(10.0, two[3])
                                           : std::pow(stress, two[4]) / std::pow(10.0, two[7]));
  };
  const auto simpson = [&](double a, double b) {
    constexpr int n = 20000;
    const double h = (b - a) / n;
    double sum = integrand(a) + integrand(b);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4.0 : 2.0) * integrand(a + i * h);
    return sum * h / 3.0;
  };
  const double change = std::pow(two[1] / range, shape);
  const double twoSlopes = duration / period * (simpson(0.0, change) + simpson(change, change + 80.0));

  for (const auto& [destination, curve, damage] :
       {std::tuple{"FILE", "HLX2010_D-SEACP", twoSlopes}, std::tuple{"CSV-FILE", "HLXC-Ib", oneSlope}}) {
    SCOPED_TRACE(destination);
    const std::string print = std::string("PRINT LONG-TERM-FATIGUE WEIBULL ( FORCE3 STRESS1 ) ") + curve + " ( 630720000 )";
    const ProgramOutput r = runCommandFile("print.cmd",
                                           std::string("SET PRINT DESTINATION ") + destination + " ;\n" + print +
                                               "\nSELECT DATA-SET BODY1\n",
                                           "LTP", "OLD");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {print, "SELECT DATA-SET BODY1", "Current data set or body changed from"}), "")
        << r.out;
    EXPECT_EQ(missingInOrder(journalCommandLines(readFile("LTP.JNL")),
                             {"PRINT LONG-TERM-FATIGUE WEIBULL ( INCLUDE FORCE3 STRESS1 ) " + std::string(curve),
                              "SELECT DATA-SET BODY1"}),
              "");
    // The rows (of the print file, or of the semicolon-separated file as
    // Python's csv module reads them), fields split.
    std::vector<std::vector<std::string>> rows;
    if (std::string(destination) == "FILE") {
      for (const std::string& line : splitLines(readFile("LTP.LIS"))) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        const bool row = words.size() == 5 && (words[0] == "0." || words[0] == "All");
        rows.push_back(row ? words : std::vector<std::string>{line});
      }
    } else {
      const ProgramOutput csv = pythonCsvRows("LTP.csv", 1);
      ASSERT_EQ(csv.code, 0) << csv.out;
      for (const std::string& line : splitLines(csv.out)) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string f; std::getline(in, f, '|');) fields.push_back(f);
        rows.push_back(fields);
      }
    }
    // FORCE3: the two lines, and no row, before STRESS1's heading.
    std::vector<std::string> texts;
    for (const auto& row : rows)
      if (row.size() == 1) {
        const std::size_t from = row[0].find_first_not_of(' '), to = row[0].find_last_not_of(' ');
        texts.push_back(from == std::string::npos ? "" : row[0].substr(from, to - from + 1));
      }
    std::string joined;
    for (const std::string& t : texts) joined += t + "\n";
    EXPECT_EQ(missingInOrder(joined, {"Long term fatigue for: FORCE3\nSN-curve             : " + std::string(curve),
                                      "FORCE3 has no Weibull damage:\n"
                                      "its long term response was made without the Weibull fit.\n",
                                      "Long term fatigue for: STRESS1"}),
              "")
        << joined;
    // STRESS1: the direction and all directions, the damage in the duration.
    std::vector<std::vector<std::string>> data;
    for (const auto& row : rows)
      if (row.size() == 5 && (row[0] == "0." || row[0] == "All inc." || row[0] == "All")) data.push_back(row);
    ASSERT_EQ(data.size(), 2u) << joined;
    for (const auto& row : data) {
      EXPECT_NEAR(std::stod(row[2]), 1.0 / period, 1e-3 / period) << row[2];
      EXPECT_NEAR(std::stod(row[4]), damage, 1e-3 * damage) << row[4];
    }
  }
}

}  // namespace
}  // namespace wr::test
