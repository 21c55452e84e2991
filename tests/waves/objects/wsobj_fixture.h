// tests/waves/objects/wsobj_fixture.h: a results database with the settings
// the wave-spectrum commands read, dialogs put into the data buffer as the
// framework puts them, and the stored FUN and DWC rows read back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "fatigue/fatigue_fixture.h"
#include "waves/grids.h"
#include "waves/objects/wsobjects.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"
#include "evaluators.h"

namespace wr::test {

using Reals = std::vector<float>;
using Lines = std::vector<std::string>;
using Dialog = std::vector<Field>;

// A FUN row of the common data set as stored.
struct StoredSpectrum {
  bool found = false;
  std::string type;
  std::array<std::string, 3> txt;
  Reals par, x, y;
};

class WsObjTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
    setRange(0.05f, 4.0f);
    takeShown();
  }
  void resetModules() override {
    FatigueDbTest::resetModules();
    resetWsObjectsForTest();
    resetFunRowForTest();
    resetTfWorkForTest();
    resetEvaluatorsForTest();
  }

  // "LOWER FREQ" and "UPPER FREQ" of every data set.
  static void setRange(float lower, float upper) {
    const Reals lo(50, lower), hi(50, upper);
    int st = 0;
    DAPURA("LOWER FREQ", 50, lo, 1, st);
    ASSERT_EQ(st, 0);
    DAPURA("UPPER FREQ", 50, hi, 1, st);
    ASSERT_EQ(st, 0);
  }

 public:
  static Reals grid(float lower, float upper) {
    Reals g(1001);
    EQGRID(upper, lower, g, 1001);
    return g;
  }

 protected:
  // Runs a command routine on the dialog; its status.
  static int run(const Dialog& dialog, const std::function<void(int&)>& routine) {
    VkAiClear();
    putFields(dialog);
    int status = -99;
    routine(status);
    return status;
  }

  static StoredSpectrum spectrum(std::string_view name) {
    StoredSpectrum s;
    if (!EFEXIS("FUN.NAM", " ", padded(name, 8))) return s;
    std::string type(16, ' ');
    std::vector<std::string> txt(3, std::string(72, ' '));
    std::array<int, 2> scl{};
    Reals par(20);
    int npar = 20, st = 0;
    EFFUND("GET", padded(name, 8), FText(type), TextArray(std::span<std::string>(txt)), scl, npar,
           par, st);
    if (st != 0) return s;
    s.found = true;
    s.type = std::string(trimmedView(type));
    for (int i = 0; i < 3; ++i) s.txt[static_cast<std::size_t>(i)] = std::string(trimmedView(txt[static_cast<std::size_t>(i)]));
    par.resize(static_cast<std::size_t>(npar));
    s.par = par;
    s.x.assign(1001, 0.0f);
    s.y.assign(1001, 0.0f);
    int n = 0;
    EFFUNG(padded(name, 8), n, s.x, s.y, st);
    s.x.resize(static_cast<std::size_t>(n));
    s.y.resize(static_cast<std::size_t>(n));
    return s;
  }

  // Hs and Tz of stored ordinates by the trapezoidal moments.
  static std::pair<float, float> moments(const StoredSpectrum& s) {
    float m0 = 0, m1 = 0, m2 = 0, m4 = 0, hs = 0, tz = 0, eps = 0;
    SPMOMS(static_cast<int>(s.x.size()), s.x, s.x, s.y, m0, m1, m2, m4, hs, tz, eps);
    return {hs, tz};
  }

  // A scatter diagram of the statistics editor: probability input, or
  // occurrences over Tp for "Hs-Tp Scatter", or T1 for "ISSC Scatter
  // Diagram".
  static void scatter(std::string_view name, std::string_view kind, Reals hs, Reals period) {
    const Reals prob(hs.size(), 1.0f / static_cast<float>(hs.size()));
    Dialog d;
    if (kind == "Tp") {
      d = {{"Name", std::string(name)},   {"Descr", std::string("d")},
           {"Type", std::string("Hs-Tp Scatter")}, {"InpTp", std::string("Probability")},
           {"TpProHs", hs},               {"TpProTp", period},
           {"TpProb", prob}};
    } else if (kind == "T1") {
      d = {{"Name", std::string(name)},   {"Descr", std::string("d")},
           {"Type", std::string("ISSC Scatter Diagram")}, {"IInput", std::string("Probability")},
           {"IProHs", hs},                {"IProT1", period},
           {"IProb", prob}};
    } else {
      d = {{"Name", std::string(name)},   {"Descr", std::string("d")},
           {"Type", std::string("Scatter Diagram")}, {"Input", std::string("Probability")},
           {"ProHs", hs},                 {"ProTz", period},
           {"Prob", prob}};
    }
    VkAiClear();
    putFields(d);
    std::string code = "Cre+WSt+Sca+Acc";
    int st = -1;
    EFCCRE(FText(code), st);
    ASSERT_EQ(st, 0) << name;
    takeShown();
  }
};

}  // namespace wr::test
