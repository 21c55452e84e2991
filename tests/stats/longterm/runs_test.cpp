// tests/stats/longterm/runs_test.cpp: the long-term environment, responses
// with and without fit, fatigue and workability runs and their commands, on
// a results database with scatter diagrams, wave directions and a response
// variable; the response of one sea state is mostly a stand-in installed
// through the hooks (the wave spectrum's period as Tz, a fixed response per
// unit Hs), once the response-spectrum module's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../fatigue/fatigue_fixture.h"
#include "common/gamma.h"
#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"
#include "stats/longterm/env.h"
#include "stats/longterm/fatwei.h"
#include "stats/longterm/ltcmds.h"
#include "stats/longterm/ltfat.h"
#include "stats/longterm/ltresp.h"
#include "stats/longterm/ltstab.h"
#include "stats/longterm/seastate.h"
#include "stats/longterm/weibull.h"
#include "stats/response/response.h"
#include "waves/rows/funrow.h"

namespace wr::test {
namespace {

struct Fake {
  float perHs = 2.0f;  // significant response per unit Hs
  bool fail = false;
  int calls = 0;
};
Fake& fake() {
  static Fake f;
  return f;
}

// A parameter (0-based) of a FUN row of the common data set.
float periodOfPar(std::string_view spectrum, int k) {
  int saved = 1, st = 0;
  RSGDIR(saved);
  RSSDIR(1, st);
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  std::array<float, 9> par{};
  int npar = 9;
  EFFUND("GET", padded(spectrum, 8), FText(type), TextArray(std::span<std::string>(text)), scl, npar, par, st);
  RSSDIR(saved, st);
  return par[static_cast<std::size_t>(k)];
}

// The period of a wave spectrum row (its third parameter).
float periodOf(std::string_view spectrum) { return periodOfPar(spectrum, 2); }

void fakeSearsp(std::string_view, float, float, int, std::span<const float>, std::string_view spectrum,
                std::string_view, const LtSpreading&, int, int&, float& tz, float& sig, int& status) {
  ++fake().calls;
  status = fake().fail ? -1 : 0;
  tz = periodOf(spectrum);
  sig = fake().perHs;

}

class LongTermRuns : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
    installLibraries();
    int st = 0;
    DADFRC("TOLER DIR DEG", 0.005f, " ", st);
    DADFRC("TOLER FROUDE", 0.0005f, " ", st);
    DADFRC("TOLERANCE FR", 0.001f, " ", st);
    DADFRC("TOLERANCE TZ", 0.1f, " ", st);
    DACHRC("TOLERANCE TZ", 0.1f);
    DADFRC("GRAVITY", 9.81f, " ", st);
    DADFRC("WATER DENSITY", 1025.0f, " ", st);
    std::vector<float> len(50, 100.0f), lo(50, 0.1f), hi(50, 3.0f);
    DAPURA("CHAR LENGTH", 50, len, 1, st);
    DAPURA("LOWER FREQ", 50, lo, 1, st);
    DAPURA("UPPER FREQ", 50, hi, 1, st);
    DAPURA("RETURN PERIOD", 5, std::vector<float>{1, 5, 10, 50, 100}, 1, st);
    DAPUIA("L_T_PROBABILITY", 5, std::vector<int>{2, 4, 6, 8, 10}, 1, st);
    DAPUIA("SPEED_REDUCT", 50, std::vector<int>(50, 0), 1, st);
    wsEnsureShape("PDPM1", "WAV-SHA-PM");
    newBodyDataSet(2, "SHIP");
    RSSDIR(2, st);
    std::string type = padded("RIGID-MOTION", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1;
    float dep = 100.0f;
    RSTRCC("PUT", "HEAVE   ", FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
    RSTRCC("PUT", "PITCH   ", FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
    for (const char* v : {"HEAVE   ", "PITCH   "})
      for (float d : {0.0f, 90.0f, 180.0f}) {
        const std::vector<float> f{0.5f, 1.0f}, re{1.0f, 1.0f}, im{0.0f, 0.0f};
        int n = 2;
        RSTRCP(v, d, 0.0f, n, f, re, im, st);
      }
    fake() = Fake{};
    LtSeaStateRoutines r;
    r.searsp = fakeSearsp;
    ltInstallSeaState(r);
    takeShown();
  }
  void resetModules() override {
    FatigueDbTest::resetModules();
    resetResultsAccessForTest();
    resetLongTermAccessForTest();
    resetLtstabForTest();
    resetLtEnvForTest();
    resetPrseasForTest();
    resetLtSeaStateForTest();
    resetFunRowForTest();
  }
  // A scatter diagram assigned to a direction (probability p).
  static void scatter(std::string_view name, std::vector<float> hs, std::vector<float> tz,
                      std::vector<float> prb, float dir, float p) {
    int saved = 1, st = 0;
    RSGDIR(saved);
    RSSDIR(1, st);
    float total = 0;
    for (float v : prb) total += v;
    wsStoreScatter(name, "test", hs, tz, prb, total, st);
    ASSERT_EQ(st, 0);
    std::string text(72, ' '), sta = padded(name, 8);
    float pr = p;
    RSFWDC("PUT", dir, FText(text), pr, FText(sta), st);
    ASSERT_EQ(st, 0);
    RSSDIR(saved, st);
  }
  // A built-in S-N curve of one slope and a horizontal tail below it.
  static std::string firstCurve() {
    int saved = 1, st = 0;
    RSGDIR(saved);
    RSSDIR(1, st);
    std::string name;
    for (const std::string& n : curveNames()) {
      const StoredCurve c = getCurve(n);
      if (c.options[0].substr(0, 3) == "Hor" && c.options[1].substr(0, 3) == "Ali") {
        name = n;
        break;
      }
    }
    RSSDIR(saved, st);
    EXPECT_FALSE(name.empty());
    return name;
  }
  static bool inCommon(std::string_view fun) {
    int saved = 1, st = 0;
    RSGDIR(saved);
    RSSDIR(1, st);
    const bool found = wsFindFunction(fun) != JNOADR;
    RSSDIR(saved, st);
    return found;
  }
  static LtResponse response(bool fit, std::vector<float> dirs, int& st) {
    std::vector<LtName> names;
    std::vector<float> par(dirs.size());
    LTENVB(1, static_cast<int>(dirs.size()), dirs, 0.1f, 9.81f, 100.0f, names, par, st);
    EXPECT_EQ(st, 0);
    LtResponseArgs a;
    a.name = "HEAVE   ";
    a.ndir = static_cast<int>(dirs.size());
    a.g = 9.81f;
    a.L = 100.0f;
    a.dirs = dirs;
    LtResponse r;
    if (fit) LTRFIT(a, r, st); else LTRNOF(a, r, st);
    return r;
  }
};

TEST_F(LongTermRuns, SeaStatesShareASpectrumWithinTheTzTolerance) {
  scatter("TWO", {1.0f, 2.0f}, {7.95f, 8.02f}, {0.5f, 0.5f}, 0.0f, 1.0f);
  LtGeneratedSpectra guard;
  std::vector<LtName> names;
  std::vector<float> par(1);
  int st = -9;
  const std::vector<float> dirs{0.0f};
  LTENVB(2, 1, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(ltstab().nspc[0], 1);
  EXPECT_EQ(ltView(ltstab().spcn[0][0]), "L_1_1   ");
  EXPECT_EQ(ltView(names[0]), "TWO     ");
  EXPECT_TRUE(inCommon("L_1_1"));
  LTENVB(2, 1, dirs, 0.05f, 9.81f, 100.0f, names, par, st);
  EXPECT_EQ(ltstab().nspc[0], 2);
  EXPECT_EQ(ltCellsOf(0, 1).size(), 1u);
  EXPECT_EQ(ltGeneratedNames().size(), 2u);
  // 26 Hs classes are more than the tables of the prints hold.
  std::vector<float> hs26, tz26, p26;
  for (int i = 0; i < 26; ++i) {
    hs26.push_back(0.5f + static_cast<float>(i));
    tz26.push_back(8.0f);
    p26.push_back(1.0f / 26);
  }
  scatter("WIDE", hs26, tz26, p26, 90.0f, 1.0f);
  LTENVB(2, 1, std::vector<float>{90.0f}, 0.1f, 9.81f, 100.0f, names, par, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(ltName("L_12_7"), ltSpectrumName(11, 6));
  EXPECT_EQ(ltName("L12S2500"), ltSpectrumName(11, 2499));
  EXPECT_EQ(ltName("LH3_12"), ltSeaStateSpectrumName(2, 11));
}

TEST_F(LongTermRuns, GeneratedSpectraAreDeletedOnEveryExitAndAUsersRowIsNeverTouched) {
  scatter("ONE", {2.0f}, {8.0f}, {1.0f}, 0.0f, 1.0f);
  scatter("TWOD", {2.0f, 3.0f}, {8.0f, 10.0f}, {0.5f, 0.5f}, 90.0f, 1.0f);
  {
    LtGeneratedSpectra guard;
    std::vector<LtName> names;
    std::vector<float> par(2);
    int st = 0;
    LTENVB(2, 2, std::vector<float>{0.0f, 90.0f}, 0.1f, 9.81f, 100.0f, names, par, st);
    EXPECT_TRUE(inCommon("L_2_2"));
  }
  EXPECT_FALSE(inCommon("L_1_1"));
  EXPECT_FALSE(inCommon("L_2_2"));
  EXPECT_TRUE(inCommon("PDPM1"));
  // A user's spectrum of a reserved name stops the set-up and stays.
  int saved = 2, st = 0;
  RSSDIR(1, st);
  addNamedRow("FUN", "L_2_1", "WAV-SPC-PM", 4);
  RSSDIR(saved, st);
  {
    LtGeneratedSpectra guard;
    std::vector<LtName> names;
    std::vector<float> par(2);
    takeShown();
    LTENVB(2, 2, std::vector<float>{0.0f, 90.0f}, 0.1f, 9.81f, 100.0f, names, par, st);
    EXPECT_EQ(st, -1);
    EXPECT_NE(shownLines().back().find("rename or delete it"), std::string::npos);
  }
  EXPECT_TRUE(inCommon("L_2_1"));
  EXPECT_FALSE(inCommon("L_1_1"));  // generated before the refusal, deleted
}

TEST_F(LongTermRuns, OneSeaStateGivesARayleighWeibullFit) {
  scatter("ONE", {4.0f}, {8.0f}, {1.0f}, 0.0f, 1.0f);
  LtGeneratedSpectra guard;
  int st = -9;
  const LtResponse r = response(true, {0.0f}, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(r.records.size(), 2u);  // the direction and all directions
  const LtRecord& d = r.records[0];
  // HEAVE: kind 1, M = L. Scale = R Hs / (2 sqrt 2) in metres, slope 2.
  const float scale = 2.0f * 4.0f / 2.828427f;
  EXPECT_NEAR(d.par[4], scale, 1e-3 * scale);
  EXPECT_NEAR(d.par[5], 2.0f, 1e-3);
  EXPECT_NEAR(d.par[3], 8.0f, 1e-4);  // mean period: the sea state's Tz
  EXPECT_EQ(d.prob, (std::vector<float>{2, 4, 6, 8, 10}));
  EXPECT_NEAR(d.levels[1], scale * std::sqrt(4 * std::log(10.0f)), 1e-3 * scale);
  EXPECT_EQ(r.records[1].dir, 361.0f);
  // All directions together keep the form of their fit too.
  ASSERT_EQ(r.records[1].par.size(), 9u);
  EXPECT_EQ(r.records[1].par[8], d.par[8]);
  EXPECT_NEAR(r.records[1].levels[1], d.levels[1], 2e-3 * scale);
  ltStoreResponse(r, st);
  EXPECT_EQ(st, 0);
  float v = 0;
  RSLTCV("HEAVE   ", 0.0f, 0.0f, 4.0f, v, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(v, d.levels[1]);
}

// Q(x) of two Rayleigh sea states by hand: sum P Qc / Tc over sum P / Tc.
double byHand(double x, const std::vector<double>& s, const std::vector<double>& p,
              const std::vector<double>& t) {
  double q = 0, w = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    q += p[i] * std::exp(-(x / s[i]) * (x / s[i])) / t[i];
    w += p[i] / t[i];
  }
  return q / w;
}

TEST_F(LongTermRuns, TwoSeaStatesWithoutFitCombineByProbabilityOverPeriod) {
  scatter("TWO", {2.0f, 5.0f}, {6.0f, 10.0f}, {0.7f, 0.3f}, 0.0f, 1.0f);
  // Three probability levels and two return periods: five values stored.
  int st = 0;
  DAPUIA("L_T_PROBABILITY", 5, std::vector<int>{2, 3, 4, 0, 8}, 1, st);
  // The first return period lies inside the exceedance table (Q near 1e-5),
  // where the table is read without extrapolation.
  DAPURA("RETURN PERIOD", 5, std::vector<float>{0.0232f, 10, 0, 0, 0}, 1, st);
  LtGeneratedSpectra guard;
  const LtResponse r = response(false, {0.0f}, st);
  ASSERT_EQ(st, 0);
  const LtRecord& d = r.records[0];
  EXPECT_EQ(d.prob, (std::vector<float>{2, 3, 4, 0.0232f, 10}));
  const std::vector<double> s{2.0 * 2 / 2.828427, 2.0 * 5 / 2.828427}, p{0.7, 0.3}, t{6, 10};
  for (int i = 0; i < 3; ++i) {
    const double target = std::pow(10.0, -d.prob[i]);
    double lo = 0, hi = 50;
    for (int k = 0; k < 100; ++k) {
      const double mid = (lo + hi) / 2;
      (byHand(mid, s, p, t) > target ? lo : hi) = mid;
    }
    EXPECT_NEAR(d.levels[i], lo, 0.01 * lo) << i;
  }
  // A return period at the direction's mean period.
  const double tm = 1.0 / (0.7 / 6 + 0.3 / 10);
  const double target = tm / (0.0232f * 3.1536e7);
  double lo = 0, hi = 50;
  for (int k = 0; k < 100; ++k) {
    const double mid = (lo + hi) / 2;
    (byHand(mid, s, p, t) > target ? lo : hi) = mid;
  }
  EXPECT_NEAR(d.levels[3], lo, 0.01 * lo);
  EXPECT_GT(d.levels[4], d.levels[3]);
  EXPECT_NEAR(d.par[3], tm, 1e-3 * tm);
}

TEST_F(LongTermRuns, FatigueDamageOfEachSeaStateByTheClosedForm) {
  scatter("TWO", {2.0f, 3.0f}, {8.0f, 0.05f}, {0.6f, 0.4f}, 0.0f, 0.5f);
  LtGeneratedSpectra guard;
  std::vector<LtName> names;
  std::vector<float> par(1);
  int st = 0;
  const std::vector<float> dirs{0.0f};
  LTENVB(2, 1, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
  ASSERT_EQ(st, 0);
  // A significant stress of 50 MPa per metre of Hs (the curves are in Pa):
  // Rayleigh ranges of scale 2 sqrt 2 sigma = 50 / sqrt 2 Hs, 1/Tz cycles a
  // second.
  fake().perHs = 5.0e7f;
  const std::string curve = firstCurve();
  LtFatigue f;
  FATRUN(" ", "HEAVE   ", curve, 1, dirs, names, 0, f, st);
  ASSERT_EQ(st, 0);
  RSSDIR(1, st);
  const StoredCurve c = getCurve(curve);
  RSSDIR(2, st);
  float D = 0;
  FATWEI(5.0e7f * 0.70710677f * 2.0f, 2.0f, 1.0f / 8.0f, c.par, c.options[0], c.options[1], D, st);
  ASSERT_EQ(f.directions.size(), 1u);
  const auto& d = f.directions[0];
  // The second sea state's Tz lies below the tolerance: no damage.
  EXPECT_EQ(d.pdm[1], 0.0f);
  EXPECT_GT(D, 0.0f);

  EXPECT_NEAR(d.pdm[0], 0.6f * D, 1e-6 * D);
  EXPECT_NEAR(d.damage, d.pdm[0], 1e-6 * d.pdm[0]);
  EXPECT_NEAR(f.total[0], 0.5f * d.damage, 1e-6 * d.damage);
  ltStoreFatigue(f, st);
  EXPECT_EQ(st, 0);
  std::string sta(8, ' ');
  float prob = 0, dam = 0;
  std::vector<float> hs(5), tz(5), oc(5), pd(5);
  int count = 5;
  RSFACD("HEAVE   ", 0.0f, 0.0f, FText(sta), prob, dam, count, hs, tz, oc, pd, st);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(pd[0], d.pdm[0]);
  EXPECT_EQ(trimmedView(sta), "TWO");
}

TEST_F(LongTermRuns, WorkabilityOfEachVariableAndOfAllTogether) {
  scatter("THREE", {1.0f, 2.0f, 3.0f}, {6.0f, 8.0f, 10.0f}, {0.5f, 0.3f, 0.2f}, 0.0f, 1.0f);
  LtGeneratedSpectra guard;
  std::vector<LtName> names;
  std::vector<float> par(1);
  int st = 0;
  const std::vector<float> dirs{0.0f};
  LTENVB(2, 1, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
  LtWorkability w;
  // Response 2 Hs: HEAVE allows 4.5 (Hs 1 and 2), PITCH 2.5 (Hs 1).
  WORRUN("WORK", "text", {"HEAVE   ", "PITCH   "}, {4.5f, 2.5f}, 1, dirs, names, par, w, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(w.variables.size(), 3u);
  EXPECT_NEAR(w.values[0][0], 0.8f, 1e-6);
  EXPECT_NEAR(w.values[1][0], 0.5f, 1e-6);
  EXPECT_EQ(w.variables[2], "WAA_COMB");
  EXPECT_NEAR(w.values[2][0], 0.5f, 1e-6);
  WORRUN("WORK", "text", {"HEAVE   "}, {4.5f}, 1, dirs, names, par, w, st);
  EXPECT_EQ(w.variables.size(), 1u);
}

// A parametric (Nordenstrom) model assigned to a direction.
void nordenstrom(std::string_view name, int nk, int nh, int nt, float dir) {
  int saved = 1, st = 0;
  RSGDIR(saved);
  RSSDIR(1, st);
  WsRecord r;
  r.name = std::string(name);
  r.text = "model";
  r.type = "NORDENSTROM";
  r.par = {1, 1, 1, static_cast<float>(nk), static_cast<float>(nh), static_cast<float>(nt), 1, 3,
           12.0f, 1.0f, 1.0f, 1.0f, 3.0f, 0.5f, 0.2f};
  for (int k = 0; k < nk; ++k) r.par.insert(r.par.end(), {static_cast<float>(k + 1), 1.0f, 0.0f, 2.0f, 1.0f});
  r.hs = {0.0f};
  r.period = {0.0f};
  r.prb = {0.0f};
  r.spc = {"PDPM1"};
  r.spr = {"NONE"};
  const int row = wsNewRow(static_cast<int>(r.par.size()), st);
  ASSERT_NE(row, JNOADR);
  wsWriteRow(row, r);
  std::string text(72, ' '), sta = padded(name, 8);
  float p = 1.0f;
  RSFWDC("PUT", dir, FText(text), p, FText(sta), st);
  RSSDIR(saved, st);
}

TEST_F(LongTermRuns, ParametricModelSeaStatesAndItsRefusals) {
  nordenstrom("MODEL", 2, 3, 4, 0.0f);
  LtGeneratedSpectra guard;
  std::vector<LtName> names;
  std::vector<float> par(1);
  int st = -9;
  const std::vector<float> dirs{0.0f};
  LTENVB(1, 1, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
  ASSERT_EQ(st, 0);
  const LtsTab& t = ltstab();
  EXPECT_EQ(t.type[0], 1);
  EXPECT_EQ(t.ncel[0], 12);
  EXPECT_EQ(t.nspc[0], 4);
  // Sea state (i - 1) NH + j: period class i, Hs (j - 0.5) Hmax / NH.
  EXPECT_EQ(t.spix[0][7], 2);
  EXPECT_FLOAT_EQ(t.hs[0][7], 1.5f * 12.0f / 3.0f);
  EXPECT_EQ(ltCellsOf(0, 2).size(), 3u);
  EXPECT_GT(t.nprb[0][0], 0.0f);
  int calls = fake().calls;
  LtResponseArgs a;
  a.name = "HEAVE   ";
  a.ndir = 1;
  a.L = 100.0f;
  a.dirs = dirs;
  LtResponse r;
  LTRFIT(a, r, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(fake().calls - calls, 4);  // one evaluation per period class
  // Not in a workability or fatigue set-up.
  takeShown();
  LTENVB(2, 1, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
  EXPECT_EQ(st, -1);
  // More period classes than the tables hold.
  nordenstrom("BIG", 2, 3, 30, 90.0f);
  LTENVB(1, 1, std::vector<float>{90.0f}, 0.1f, 9.81f, 100.0f, names, par, st);
  EXPECT_EQ(st, -1);
  const auto lines = shownLines();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("30 period classes") != std::string::npos; }),
            lines.end());
}

TEST_F(LongTermRuns, TwoPeakShapesGetASpectrumForEachSeaState) {
  int st = 0;
  RSSDIR(1, st);
  wsEnsureShape("TORS", "WAV-SHA-TORS");
  WsRecord r;
  r.name = "TWOPEAK";
  r.text = "two-peak";
  r.type = "SCATTER";
  r.par = {2, 1, 1};
  r.hs = {2.0f, 3.0f};
  r.period = {8.0f, 8.0f};
  r.prb = {0.5f, 0.5f};
  r.spc = {"TORS", "TORS"};
  r.spr = {"NONE", "NONE"};
  const int row = wsNewRow(3, st);
  ASSERT_NE(row, JNOADR);
  wsWriteRow(row, r);
  std::string text(72, ' '), sta = padded("TWOPEAK", 8);
  float p = 1.0f;
  RSFWDC("PUT", 0.0f, FText(text), p, FText(sta), st);
  RSSDIR(2, st);
  LtGeneratedSpectra guard;
  std::vector<LtName> names;
  std::vector<float> par(1);
  const std::vector<float> dirs{0.0f};
  LTENVB(2, 1, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
  ASSERT_EQ(st, 0);
  const LtsTab& t = ltstab();
  EXPECT_EQ(t.nspc[0], 1);
  EXPECT_TRUE(ltIsHsDependent(0, 0));
  EXPECT_EQ(ltView(t.cspn[0][1]), "LH1_2   ");
  EXPECT_TRUE(inCommon("LH1_1"));
  EXPECT_TRUE(inCommon("LH1_2"));
  EXPECT_FALSE(inCommon("L_1_1"));
  // Each own spectrum has its sea state's Hs: the response is not scaled
  // by Hs again, and the Tz classes are handed over as peak periods.
  const float tp = periodOfPar("LH1_2", 4);
  EXPECT_NEAR(tp, 8.0f * 1.4077158f, 1e-4);
  EXPECT_EQ(periodOfPar("LH1_2", 1), 3.0f);
  fake().perHs = 5.0e7f;
  LtFatigue f;
  FATRUN(" ", "HEAVE   ", firstCurve(), 1, dirs, names, 0, f, st);
  ASSERT_EQ(st, 0);
  // The stand-in gives the same significant response for both: the
  // damage rates differ only by the cycles 1/Tz of each own spectrum, not
  // by a further factor of Hs.
  const float tz1 = periodOfPar("LH1_1", 2), tz2 = periodOfPar("LH1_2", 2);
  EXPECT_NEAR(f.directions[0].pdm[0] / f.directions[0].pdm[1], tz2 / tz1, 1e-4);
}

TEST_F(LongTermRuns, TheTorsethaugenOptionIsReadWithoutRegardToCase) {
  int st = 0;
  RSSDIR(1, st);
  WsRecord r;
  r.name = "TP1";
  r.type = "HSTP-SCATTER";
  r.par = {1, 1, 1};
  r.hs = {2.0f};
  r.period = {8.0f};
  r.prb = {1.0f};
  r.spc = {"PDTS"};
  r.spr = {"NONE"};
  const int row = wsNewRow(3, st);
  ASSERT_NE(row, JNOADR);
  wsWriteRow(row, r);
  std::string text(72, ' '), sta = padded("TP1", 8);
  float p = 1.0f;
  RSFWDC("PUT", 0.0f, FText(text), p, FText(sta), st);
  // The full spectrum is code 3, the simplified one code 5 (parameter 6 of
  // each sea state's own spectrum).
  for (const auto& [option, code] : std::vector<std::pair<std::string, float>>{
           {"Full", 3.0f}, {"FULL", 3.0f}, {"full", 3.0f}, {"Simplified", 5.0f}, {"", 5.0f}}) {
    RSSDIR(1, st);
    std::string type = padded("WAV-SHA-TORS", 16);
    std::vector<std::string> txt{padded(option, 72), std::string(72, ' '), std::string(72, ' ')};
    std::array<int, 2> scl{};
    std::array<float, 4> par{};
    int n = 4;
    EFFUND("PUT", padded("PDTS", 8), FText(type), TextArray(std::span<std::string>(txt)), scl, n, par, st);
    ASSERT_EQ(st, 0);
    RSSDIR(2, st);
    LtGeneratedSpectra guard;
    std::vector<LtName> names;
    std::vector<float> sp(1);
    LTENVB(2, 1, std::vector<float>{0.0f}, 0.1f, 9.81f, 100.0f, names, sp, st);
    ASSERT_EQ(st, 0) << option;
    EXPECT_EQ(periodOfPar("LH1_1", 5), code) << option;
  }
}

// A speed-reduction routine that fails.
void failingSpdrsp(float, float, std::span<const float>, int, std::string_view, int,
                   std::span<const float>, std::string_view, std::string_view, const LtSpreading&,
                   int, float& tz, float& sig, int& status) {
  tz = sig = 0.0f;
  status = -1;
}

// Speed reduction: sea states of Hs above 2.5 lie above the curve.
void fakeSpdrsp(float, float hs, std::span<const float>, int, std::string_view, int,
                std::span<const float>, std::string_view spectrum, std::string_view,
                const LtSpreading&, int, float& tz, float& sig, int& status) {
  status = 0;
  tz = hs > 2.5f ? 0.0f : periodOf(spectrum);
  sig = hs > 2.5f ? 0.0f : fake().perHs;
}

TEST_F(LongTermRuns, WithSpeedReductionASeaStateAboveTheCurveDoesNoDamage) {
  scatter("TWO", {2.0f, 3.0f}, {8.0f, 9.0f}, {0.5f, 0.5f}, 0.0f, 1.0f);
  LtSeaStateRoutines h = ltSeaState();
  h.spdrsp = fakeSpdrsp;
  ltInstallSeaState(h);
  fake().perHs = 5.0e7f;
  LtGeneratedSpectra guard;
  std::vector<LtName> names;
  std::vector<float> par(1);
  int st = 0;
  const std::vector<float> dirs{0.0f};
  LTENVB(2, 1, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
  LtFatigue f;
  FATRUN(" ", "HEAVE   ", firstCurve(), 1, dirs, names, 1, f, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(f.directions.size(), 1u);  // one pass at the reduced speed
  EXPECT_GT(f.directions[0].pdm[0], 0.0f);
  EXPECT_EQ(f.directions[0].pdm[1], 0.0f);
  // Without a speed-reduction routine the run reports and fails.
  resetLtSeaStateForTest();
  LtSeaStateRoutines only;
  only.searsp = fakeSearsp;
  ltInstallSeaState(only);
  takeShown();
  FATRUN(" ", "HEAVE   ", firstCurve(), 1, dirs, names, 1, f, st);
  EXPECT_EQ(st, -1);
  EXPECT_FALSE(shownLines().empty());
  // A speed-reduction routine that fails fails the run.
  only.spdrsp = failingSpdrsp;
  ltInstallSeaState(only);
  st = 0;
  FATRUN(" ", "HEAVE   ", firstCurve(), 1, dirs, names, 1, f, st);
  EXPECT_EQ(st, -1);
}

// With no fakes installed the runs take the response of a sea state from
// the response-spectrum module: the Rayleigh scale of one sea state is
// SEARSP's significant response of the generated unit-Hs spectrum times
// Hs / (2 sqrt 2).
TEST_F(LongTermRuns, WithoutFakesTheRunsTakeTheResponseSpectrumModulesRoutines) {
  resetLtSeaStateForTest();
  EXPECT_EQ(ltSeaState().sprrel, &SPRREL);
  EXPECT_EQ(ltSeaState().searsp, &SEARSP);
  EXPECT_EQ(ltSeaState().spdrsp, &SPDRSP);
  scatter("ONE", {4.0f}, {8.0f}, {1.0f}, 0.0f, 1.0f);
  LtGeneratedSpectra guard;
  int st = -9;
  const LtResponse r = response(true, {0.0f}, st);
  ASSERT_EQ(st, 0) << shownLines().size();
  ASSERT_EQ(r.records.size(), 2u);
  const std::vector<float> dirs{0.0f, 90.0f, 180.0f};
  SpreadingSetup none;
  int aux = 0;
  float tz = 0, sig = 0;
  SEARSP("HEAVE   ", 0.0f, 0.0f, 3, dirs, ltView(ltstab().spcn[0][0]), "NONE", none, 0, aux, tz,
         sig, st);
  ASSERT_EQ(st, 0);
  ASSERT_GT(sig, 0.0f);
  const float scale = sig * 4.0f / 2.828427f;
  EXPECT_NEAR(r.records[0].par[4], scale, 1e-3 * scale);
}

// A direction of probability zero is skipped: it does not stop the levels
// of the directions after it.
TEST_F(LongTermRuns, ADirectionOfProbabilityZeroLeavesTheOthersLevels) {
  scatter("ONE", {4.0f}, {8.0f}, {1.0f}, 0.0f, 0.0f);
  scatter("ONE", {4.0f}, {8.0f}, {1.0f}, 90.0f, 1.0f);
  LtGeneratedSpectra guard;
  int st = -9;
  const LtResponse r = response(true, {0.0f, 90.0f}, st);
  ASSERT_EQ(st, 0);
  const std::vector<std::string> lines = shownLines();
  auto shown = [&](std::string_view start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  };
  EXPECT_TRUE(shown("Direction probability is set to zero. Long term"));
  EXPECT_FALSE(shown("Error input to routine GETRSP"));
  ASSERT_GE(r.records.size(), 2u);
  EXPECT_EQ(r.records[0].levels[1], 0.0f);
  const float scale = 2.0f * 4.0f / 2.828427f;
  EXPECT_NEAR(r.records[1].levels[1], scale * std::sqrt(4 * std::log(10.0f)), 1e-3 * scale);
}

// Every direction of probability zero: no run of either mode can be made;
// otherwise the run lists the statistics and probability of each direction.
TEST_F(LongTermRuns, AllProbabilitiesZeroRefuseTheRunAndARunSaysWhatItUses) {
  scatter("ONE", {4.0f}, {8.0f}, {1.0f}, 0.0f, 0.0f);
  scatter("TWO", {4.0f}, {8.0f}, {1.0f}, 90.0f, 0.0f);
  LtGeneratedSpectra guard;
  const std::vector<float> dirs{0.0f, 90.0f};
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    takeShown();
    std::vector<LtName> names;
    std::vector<float> par(2);
    int st = 0;
    LTENVB(mode, 2, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
    EXPECT_EQ(st, -1);
    const std::vector<std::string> lines = shownLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "The probabilities of all wave directions are zero"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        mode == 1 ? "Cannot calculate long term response" : "Cannot perform workability analysis"),
              lines.end());
  }
  scatter("TWO", {4.0f}, {8.0f}, {1.0f}, 90.0f, 0.75f);
  takeShown();
  std::vector<LtName> names;
  std::vector<float> par(2);
  int st = 0;
  LTENVB(2, 2, dirs, 0.1f, 9.81f, 100.0f, names, par, st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> lines = shownLines();
  const auto at = std::find(lines.begin(), lines.end(), "Wave statistics and probabilities of the wave directions:");
  ASSERT_NE(at, lines.end());
  ASSERT_GE(lines.end() - at, 3);
  EXPECT_EQ(at[1], "   direction      0.00   wave statistics ONE        probability     0.0000");
  EXPECT_EQ(at[2], "   direction     90.00   wave statistics TWO        probability     0.7500");
}

TEST_F(LongTermRuns, DirectionProbabilitiesDecideTheAllDirectionRecord) {
  scatter("ONE", {4.0f}, {8.0f}, {1.0f}, 0.0f, 0.6f);
  scatter("ONE", {4.0f}, {8.0f}, {1.0f}, 90.0f, 0.4f);
  LtGeneratedSpectra guard;
  int st = 0;
  LtResponse r = response(true, {0.0f, 90.0f}, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.records[2].dir, 361.0f);
  // Probabilities summing to 0.998: no combination, a warning.
  scatter("ONE", {4.0f}, {8.0f}, {1.0f}, 90.0f, 0.398f);
  takeShown();
  r = response(true, {0.0f, 90.0f}, st);
  EXPECT_EQ(r.records.size(), 2u);
  EXPECT_EQ(ltstab().alld, 0);
  // A drift force gets no long-term response, and the run is not a failure.
  std::string type = padded("MEAN-DRIFT-FORCE", 16);
  std::vector<std::string> text(3, std::string(72, ' '));
  int cpx = 0;
  float dep = 0;
  RSTRCC("PUT", "HEAVE   ", FText(type), TextArray(std::span<std::string>(text)), cpx, dep, st);
  r = response(true, {0.0f, 90.0f}, st);
  EXPECT_EQ(st, 0);
  EXPECT_FALSE(r.stored);
  EXPECT_TRUE(r.records.empty());
}

// ---- the commands ----

void putTexts(std::string_view ident, std::vector<std::string> t) {
  int put = 0, st = 0;
  XSPTVC(ident, t, static_cast<int>(t.size()), put, st);
  ASSERT_EQ(st, 0);
}

TEST_F(LongTermRuns, CreateAndChangeLongTermFatigue) {
  scatter("ONE", {2.0f}, {8.0f}, {1.0f}, 0.0f, 1.0f);
  putFields({{"WavDi1", std::vector<float>{0.0f}}, {"SncD", firstCurve()}});
  putTexts("ResNam", {"HEAVE   "});
  int st = -9;
  CRELTF("Cre+LTF+Acc", st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(EFEXIS("FAC.NAM", " ", "HEAVE"));
  EXPECT_FALSE(inCommon("L_1_1"));
  // The second CREATE reports and skips; PITCH is made.
  putTexts("ResNam", {"HEAVE   ", "PITCH   "});
  takeShown();
  CRELTF("Cre+LTF+Acc", st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(EFEXIS("FAC.NAM", " ", "PITCH"));
  const auto lines = shownLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Long term fatigue already exist for HEAVE"), lines.end());
  // A CHANGE whose computation fails refuses and keeps the old result.
  fake().fail = true;
  putTexts("ResNam", {"HEAVE   "});
  CRELTF("Cha+LTF+Acc", st);
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(EFEXIS("FAC.NAM", " ", "HEAVE"));
  EXPECT_FALSE(inCommon("L_1_1"));  // deleted on the refusal too
  fake().fail = false;
  CRELTF("Cha+LTF+Acc", st);
  EXPECT_EQ(st, 0);
  // No direction refuses before any set-up.
  putFields({{"WavDi1", std::vector<float>{}}});
  const int calls = fake().calls;
  CRELTF("Cre+LTF+Acc", st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(fake().calls, calls);
}

TEST_F(LongTermRuns, CreateLongTermResponseWithAndWithoutFit) {
  scatter("ONE", {2.0f}, {8.0f}, {1.0f}, 0.0f, 1.0f);
  putFields({{"LTRTyp", std::string("Response Variable")}, {"WavDi1", std::vector<float>{0.0f}},
             {"LTRTyp", std::string("Response Variable")}});
  putTexts("ResNam", {"HEAVE   "});
  int st = -9;
  CRELTR("Cre+LTR+Acc", st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(EFEXIS("LTC.NAM", " ", "HEAVE"));
  putFields({{"LTRTyp", std::string("No Weibull-fit")}, {"WavDi1NW", std::vector<float>{0.0f}}});
  putTexts("ResNamNW", {"PITCH   ", "NOSUCH  "});
  CRELTR("Cre+LTR+Acc", st);
  EXPECT_EQ(st, 1);  // NOSUCH has no transfer function
  EXPECT_TRUE(EFEXIS("LTC.NAM", " ", "PITCH"));
  takeShown();
  putTexts("ResNamNW", {"HEAVE   "});
  CRELTR("Cha+LTR+Acc", st);
  EXPECT_EQ(st, 0);
  putTexts("ResNamNW", {"ROLL    "});
  CRELTR("Cha+LTR+Acc", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(shownLines().back(), "It can be created by use of the CREATE command");
}

TEST_F(LongTermRuns, LongTermSlammingInAPoint) {
  scatter("ONE", {4.0f}, {8.0f}, {1.0f}, 0.0f, 1.0f);
  int st = 0;
  RSSDIR(1, st);
  addRow("SPP", "BOW     ");
  int idtab = 0, idpar = 0, kind = 0;
  DEDIGT("SPP.PAR", idtab, idpar, kind, st);
  int ix = 0, row = JNOADR;
  DSKCH1(idtab, [] {
    int t = 0, f = 0, k = 0, s2 = 0;
    DEDIGT("SPP.NAM", t, f, k, s2);
    return f;
  }(), "BOW     ", ix, row);
  std::vector<float> xyz{40.0f, 0.0f, -2.0f};
  int nval = 3;
  DSXRA1(JPUT, idtab, row, idpar, xyz, 3, nval);
  RSSDIR(2, st);
  putFields({{"LTRTyp", std::string("Slamming")}, {"PoiNam", std::string("BOW")}, {"Slam", 1.0f},
             {"Thres", 0.05f}, {"WavDi2", std::vector<float>{0.0f}}});
  CRELTR("Cre+LTR+Acc", st);
  ASSERT_EQ(st, 0) << [] {
    std::string all;
    for (const auto& l : shownLines()) all += l + "\n";
    return all;
  }();
  EXPECT_TRUE(EFEXIS("LTC.NAM", " ", "BOW"));
  EXPECT_FALSE(EFEXIS("TRC.NAM", " ", "SLAM__RM"));  // internal variables deleted
  EXPECT_FALSE(EFEXIS("TRC.NAM", " ", "SLAM__RV"));
  EXPECT_FALSE(inCommon("L_1_1"));
  // One sea state: an exponential tail above PSTAR = 2 g L u^2 k, of scale
  // PSCALE = 2 g L sigma2^2 k, fitted with slope 1.
  std::vector<float> q(10), x(10), par(9);
  int count = 0, npar = 9;
  RSLTCD("BOW     ", 0.0f, 0.0f, count, q, x, npar, par, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(par[8], 2.0f);
  const float pstar = 2 * 9.81f * 100 * 0.05f * 0.05f;
  const float sigma2 = std::sqrt(100 / 9.81f) * 2.0f * 4.0f / (100 * 2.828427f);
  const float pscale = 2 * 9.81f * 100 * sigma2 * sigma2;
  EXPECT_NEAR(par[5], pstar, 1e-3 * pstar);
  EXPECT_NEAR(par[6], 1.0f, 1e-2);
  EXPECT_NEAR(par[4], pscale * par[0], 1e-2 * pscale * par[0]);
  // A second CREATE of the point is refused.
  CRELTR("Cre+LTR+Acc", st);
  EXPECT_EQ(st, 1);
}

TEST_F(LongTermRuns, WorkabilityCommandSkipsAMissingVariableAndChecksTheLevels) {
  scatter("THREE", {1.0f, 2.0f, 3.0f}, {6.0f, 8.0f, 10.0f}, {0.5f, 0.3f, 0.2f}, 0.0f, 1.0f);
  putFields({{"Name", std::string("WORK")}, {"Descr", std::string("text")},
             {"Allow", std::vector<float>{4.5f, 2.5f}}, {"WavDir", std::vector<float>{0.0f}}});
  putTexts("Resp", {std::string("heave"), std::string("PITCH")});
  int st = -9;
  CREWOR("Cre+Wor+Acc", st);
  EXPECT_EQ(st, 0);
  float level = 0;
  std::vector<float> v(5);
  int count = 5;
  RSWACD("WORK    ", "WAA_COMB", level, count, v, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(v[0], 0.5f, 1e-6);
  // One level for two variables is refused.
  putFields({{"Allow", std::vector<float>{4.5f}}});
  CREWOR("Cre+Wor+Acc", st);
  EXPECT_EQ(st, 1);
}

}  // namespace
}  // namespace wr::test
