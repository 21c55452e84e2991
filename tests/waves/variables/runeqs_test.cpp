// tests/waves/variables/runeqs_test.cpp: the rigid-body equation solver on
// a body whose matrices are diagonal, so that each freedom is an oscillator
// of its own with the closed form X/F = 1/(C + Ca − ω²(M + A) + iω(Bv + Bp));
// the chosen frequencies snapped, interpolated and merged; the limits and
// the missing matrices; nothing kept from an earlier call.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "waves/variables/variables_fixture.h"

namespace wr::test {
namespace {

using C = std::complex<float>;
constexpr std::array<std::string_view, 6> kDof{"SURGE", "SWAY", "HEAVE", "ROLL", "PITCH", "YAW"};

// The freedom's coefficients (d = 1..6).
float mass(int d) { return 1000.0f * static_cast<float>(d); }
float restoring(int d) { return 500.0f * static_cast<float>(d) + 100.0f; }
float anchoring(int d) { return 10.0f * static_cast<float>(d); }
float viscous(int d) { return 20.0f * static_cast<float>(d); }
float added(int d, float w) { return 100.0f * static_cast<float>(d) * (1.0f + w); }
float potential(int d, float w) { return 50.0f * static_cast<float>(d) * w; }
C force(int d, float w) { return C(static_cast<float>(d) * w, 1.0f - w); }

struct Parts {
  bool anchor = true, visc = true, bodyMass = true;
};

C closedForm(int d, float w, const Parts& p) {
  const float c = restoring(d) + (p.anchor ? anchoring(d) : 0.0f);
  const float b = (p.visc ? viscous(d) : 0.0f) + potential(d, w);
  return force(d, w) / C(c - w * w * (mass(d) + added(d, w)), w * b);
}

class SolverTest : public VariablesTest {
 protected:
  void SetUp() override {
    VariablesTest::SetUp();
    int st = 0;
    DADFIC("MULTIPLE BODY", 0, " ", st);
    DACHTC("BODY NAME", "SHIP");
    makeBody("SHIP", Parts{});
  }
  // Matrices, six forces at 0 and 90 degrees and the six motion rows in the
  // current data set.
  void makeBody(std::string_view body, const Parts& p) {
    const auto kind = [&](std::string_view k, const std::vector<float>& freqs, auto value) {
      std::vector<std::string> text(2, std::string(72, ' '));
      std::vector<float> par(8, 0.0f);
      int np = 0, st = -9;
      RSMACC("PUT", padded(body, 8), padded(k, 8), TextArray(std::span<std::string>(text)), np, par, st);
      ASSERT_EQ(st, 0);
      for (float w : freqs) {
        std::vector<float> m(36, 0.0f);
        for (int d = 1; d <= 6; ++d) m[static_cast<std::size_t>((d - 1) * 7)] = value(d, w);
        RSMACP(padded(body, 8), padded(k, 8), w, 6, 6, m, st);
        ASSERT_EQ(st, 0);
      }
    };
    if (p.bodyMass) kind("BODYMASS", {0.0f}, [](int d, float) { return mass(d); });
    kind("RESTORIN", {0.0f}, [](int d, float) { return restoring(d); });
    if (p.anchor) kind("ANCHORIN", {0.0f}, [](int d, float) { return anchoring(d); });
    if (p.visc) kind("VISCOUS", {0.0f}, [](int d, float) { return viscous(d); });
    kind("ADDMASS", kW, added);
    kind("POTENTIA", kW, potential);
    for (int d = 1; d <= 6; ++d) {
      const std::string f = "FORCE" + std::to_string(d);
      makeTrc(f, "EXCITATION-FORCE");
      makeTrc(kDof[static_cast<std::size_t>(d - 1)]);
      for (float dir : {0.0f, 90.0f}) {
        std::vector<float> re, im;
        for (float w : kW) {
          re.push_back(force(d, w).real());
          im.push_back(force(d, w).imag());
        }
        putTf(f, dir, 0.0f, kW, re, im);
      }
    }
  }
  static int run(int mode, std::vector<float>& freqs, std::vector<float> dirs) {
    int st = -9;
    RUNEQS(mode, freqs, static_cast<int>(freqs.size()), dirs, static_cast<int>(dirs.size()), st);
    return st;
  }
  static void expectClosedForm(float dir, const std::vector<float>& freqs, const Parts& p) {
    for (int d = 1; d <= 6; ++d) {
      const Tf t = getTf(kDof[static_cast<std::size_t>(d - 1)], dir);
      ASSERT_EQ(t.frq.size(), freqs.size()) << d;
      for (std::size_t i = 0; i < freqs.size(); ++i) {
        EXPECT_FLOAT_EQ(t.frq[i], freqs[i]);
        const C x(t.re[i], t.im[i]);
        const C e = closedForm(d, freqs[i], p);
        EXPECT_NEAR(std::abs(x - e), 0.0f, 2e-4f * std::abs(e)) << d << " " << freqs[i];
        // |X/F| = 1/√((C − ω²(M+A))² + (ωB)²)
        EXPECT_NEAR(std::abs(x) / std::abs(force(d, freqs[i])), std::abs(e / force(d, freqs[i])),
                    2e-4f * std::abs(e / force(d, freqs[i])));
      }
    }
  }
  const std::vector<float> kW{0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f};
};

TEST_F(SolverTest, EveryForceFrequencySolvedToTheClosedForm) {
  std::vector<float> none;
  ASSERT_EQ(run(2, none, {0.0f, 90.0f}), 0);
  expectClosedForm(0.0f, kW, Parts{});
  expectClosedForm(90.0f, kW, Parts{});
  int dir = 0;
  RSGDIR(dir);
  EXPECT_EQ(dir, 2);
}

TEST_F(SolverTest, ChosenFrequenciesSnappedInterpolatedAndMergedIntoTheStoredMotions) {
  for (auto name : kDof) putTf(name, 0.0f, 0.0f, {0.3999f, 1.1f}, {7.0f, 8.0f}, {0.0f, 0.0f});
  std::vector<float> chosen{0.5f, 0.4005f};
  ASSERT_EQ(run(1, chosen, {0.0f}), 0);
  EXPECT_EQ(chosen, (std::vector<float>{0.5f, 0.4f}));  // snapped onto the force frequency
  for (int d = 1; d <= 6; ++d) {
    const Tf t = getTf(kDof[static_cast<std::size_t>(d - 1)], 0.0f);
    ASSERT_EQ(t.frq, (std::vector<float>{0.4f, 0.5f, 1.1f})) << d;
    // A, Bp and F are linear in ω here, so interpolation is exact.
    for (std::size_t i = 0; i < 2; ++i) {
      const C e = closedForm(d, t.frq[i], Parts{});
      EXPECT_NEAR(std::abs(C(t.re[i], t.im[i]) - e), 0.0f, 2e-4f * std::abs(e));
    }
    EXPECT_EQ(t.re[2], 8.0f);  // kept
  }
}

TEST_F(SolverTest, LimitsAndMissingMatricesRefuseBeforeAnythingIsStored) {
  struct Case {
    int mode;
    std::vector<float> freqs;
    std::string words;  // in the messages shown
  };
  const std::vector<Case> cases{
      {1, {0.1f}, "is outside the frequency range of the excitation forces"},
      {1, {0.5f, 1.3f}, "is outside the frequency range"},
      {1, std::vector<float>(1002, 0.5f), "at most 1001 are solved"},
      {1, {}, "No frequencies are chosen"},
  };
  for (const Case& c : cases) {
    takeShown();
    std::vector<float> f = c.freqs;
    EXPECT_EQ(run(c.mode, f, {0.0f}), 1) << c.words;
    const std::string words = shownWords();
    EXPECT_NE(words.find(c.words), std::string::npos) << words;
    EXPECT_NE(words.find("The equation solver is terminated"), std::string::npos) << words;
    EXPECT_EQ(getTf("HEAVE", 0.0f).status, -1) << c.words;  // still nothing stored
  }
  // A mode that is neither solves nothing.
  std::vector<float> none;
  EXPECT_EQ(run(3, none, {0.0f}), 0);
  EXPECT_EQ(getTf("HEAVE", 0.0f).status, -1);
}

// A run that fails at a later direction (the forces lack it) keeps the
// six motions of the direction solved before, and tells the framework so.
TEST_F(SolverTest, ARunThatFailsAtALaterDirectionKeepsTheMotionsSolvedBefore) {
  static int told = 0;
  const AiServices saved = aiServices();
  AiServices counting = saved;
  counting.kept = [](int n) { told += n; };
  installAiServices(counting);
  std::vector<float> none;
  EXPECT_EQ(run(2, none, {0.0f, 180.0f}), 1);
  installAiServices(saved);
  EXPECT_EQ(told, 6);
  expectClosedForm(0.0f, kW, Parts{});
  EXPECT_EQ(getTf("HEAVE", 180.0f).status, -1);
}

// Each call reads its own matrices: a second body without anchoring and
// viscous damping is solved without them, and one without a mass matrix is
// refused instead of using the mass read before.
TEST_F(SolverTest, NothingKeptFromAnEarlierCall) {
  std::vector<float> none;
  ASSERT_EQ(run(2, none, {0.0f}), 0);
  newBodyDataSet(3, "BARGE");
  int st = 0;
  RSSDIR(3, st);
  const Parts bare{false, false, true};
  makeBody("BARGE", bare);
  newBodyDataSet(4, "RAFT");
  RSSDIR(4, st);
  makeBody("RAFT", Parts{true, true, false});
  DACHTC("BODY NAME", "BARGE");
  RSSDIR(3, st);
  ASSERT_EQ(run(2, none, {0.0f}), 0);
  expectClosedForm(0.0f, kW, bare);
  DACHTC("BODY NAME", "RAFT");
  RSSDIR(4, st);
  takeShown();
  EXPECT_EQ(run(2, none, {0.0f}), 1);
  EXPECT_NE(shownWords().find("Matrix BODYMASS of block (1,1)"), std::string::npos) << shownWords();
  EXPECT_EQ(getTf("HEAVE", 0.0f).status, -1);
  RSSDIR(2, st);
  expectClosedForm(0.0f, kW, Parts{});  // the first body's motions as they were
}

// Two equal bodies coupled by an added mass k in every freedom: both move
// as one body with A + k, X = F/(C + Ca − ω²(M + A + k) + iω(Bv + Bp)).
TEST_F(SolverTest, TwoBodiesCoupledThroughThePairMatrices) {
  newBodyDataSet(3, "BARGE");
  int st = 0;
  RSSDIR(3, st);
  makeBody("BARGE", Parts{});
  constexpr float k = 300.0f;
  for (std::string_view pair : {" 1. 2", " 2. 1"}) {
    for (std::string_view kind : {"ADDMASS", "POTENTIA"}) {
      std::vector<std::string> text(2, std::string(72, ' '));
      std::vector<float> par(8, 0.0f);
      int np = 0;
      RSMACC("PUT", padded(pair, 8), padded(kind, 8), TextArray(std::span<std::string>(text)), np, par, st);
      ASSERT_EQ(st, 0);
      for (float w : kW) {
        std::vector<float> m(36, 0.0f);
        for (int d = 0; d < 6; ++d) m[static_cast<std::size_t>(d * 7)] = kind == "ADDMASS" ? k : 0.0f;
        RSMACP(padded(pair, 8), padded(kind, 8), w, 6, 6, m, st);
        ASSERT_EQ(st, 0);
      }
    }
  }
  DACHIC("MULTIPLE BODY", 1);
  RSSDIR(2, st);
  std::vector<float> none;
  ASSERT_EQ(run(2, none, {90.0f}), 0);
  for (int dir : {2, 3}) {
    RSSDIR(dir, st);
    for (int d = 1; d <= 6; ++d) {
      const Tf t = getTf(kDof[static_cast<std::size_t>(d - 1)], 90.0f);
      ASSERT_EQ(t.frq.size(), kW.size());
      for (std::size_t i = 0; i < kW.size(); ++i) {
        const float w = kW[i];
        const C e = force(d, w) / (force(d, w) / closedForm(d, w, Parts{}) - C(w * w * k, 0.0f));
        EXPECT_NEAR(std::abs(C(t.re[i], t.im[i]) - e), 0.0f, 2e-4f * std::abs(e)) << dir << " " << d;
      }
    }
  }
}

TEST_F(SolverTest, AtMostThreeBodiesAndSixForcesEach) {
  for (int k = 3; k <= 5; ++k) newBodyDataSet(k, "B" + std::to_string(k));
  DACHIC("MULTIPLE BODY", 1);
  takeShown();
  std::vector<float> none;
  EXPECT_EQ(run(2, none, {0.0f}), 1);
  EXPECT_NE(shownWords().find("4 bodies are given: the equation solver solves at most 3 coupled bodies"),
            std::string::npos)
      << shownWords();
  DACHIC("MULTIPLE BODY", 0);
  int st = 0;
  RSSDIR(2, st);
  makeTrc("FORCE7", "EXCITATION-FORCE");
  takeShown();
  EXPECT_EQ(run(2, none, {0.0f}), 1);
  EXPECT_NE(shownWords().find("Number of excitation forces is not 6"), std::string::npos);
  EXPECT_EQ(getTf("HEAVE", 0.0f).status, -1);
}

}  // namespace
}  // namespace wr::test
