// tests/stats/response/response_fixture.h: a results database with the
// settings the response routines read, a body data set "SHIP" (directory 2,
// current), and helpers that store response variables, wave spectra and
// spreading functions and read created function rows back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fatigue/fatigue_fixture.h"
#include "results/access/rsaccess.h"
#include "stats/response/response.h"
#include "stats/response/rspcore.h"
#include "waves/objects/wsobjects.h"
#include "waves/rows/funrow.h"

namespace wr::test {

// Pierson-Moskowitz ordinates of Hs and peak frequency wp.
inline float pm(float w, float hs, float wp) {
  const double r = wp / static_cast<double>(w);
  return static_cast<float>(5.0 / 16.0 * hs * hs / w * std::pow(r, 4) * std::exp(-1.25 * std::pow(r, 4)));
}

class ResponseDbTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
    int st = 0;
    const std::vector<int> zeros(50, 0);
    for (const char* key : {"MAX_RE_SPEC", "MAX_CO_SPEC", "MAX_ST_RESP", "FORWARD SPEED"})
      DAPUIA(key, 50, zeros, 1, st);
    DAPURA("CHAR LENGTH", 50, std::vector<float>(50, 100.0f), 1, st);
    newBodyDataSet(2, "SHIP");
    RSSDIR(2, st);
    ASSERT_EQ(st, 0);
    takeShown();
  }
  void resetModules() override {
    FatigueDbTest::resetModules();
    resetResultsAccessForTest();
    resetFunRowForTest();
    resetResponseForTest();
    resetWsObjectsForTest();
  }

  using Amplitude = std::function<float(float dir, float fn, float w)>;

  // A response variable of the type with real transfer functions amp(dir,
  // fn, w) at the frequencies (imaginary parts 0) in the current data set.
  static void variable(std::string_view name, const std::vector<float>& dirs,
                       const std::vector<float>& fns, const std::vector<float>& freq,
                       const Amplitude& amp, std::string_view type = "RIGID-MOTION") {
    std::string ty = padded(type, 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1, st = -9;
    float depth = 50.0f;
    RSTRCC("PUT", padded(name, 8), FText(ty), TextArray(std::span<std::string>(text)), cpx, depth, st);
    ASSERT_EQ(st, 0);
    for (float fn : fns)
      for (float d : dirs) {
        std::vector<float> re(freq.size()), im(freq.size(), 0.0f);
        for (std::size_t k = 0; k < freq.size(); ++k) re[k] = amp(d, fn, freq[k]);
        int n = static_cast<int>(freq.size());
        RSTRCP(padded(name, 8), d, fn, n, freq, re, im, st);
        ASSERT_EQ(st, 0);
      }
  }

  // A FUN row in the common data set (current data set kept).
  static void commonFunction(std::string_view name, std::string_view type, std::vector<float> par,
                             const std::vector<float>& x = {}, const std::vector<float>& y = {}) {
    int cur = 0, st = 0;
    RSGDIR(cur);
    RSSDIR(1, st);
    std::string ty = padded(type, 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    std::array<int, 2> scl{1, 1};
    int npar = static_cast<int>(par.size());
    EFFUND("PUT", padded(name, 8), FText(ty), TextArray(std::span<std::string>(text)), scl, npar, par, st);
    ASSERT_EQ(st, 0);
    if (!x.empty()) {
      EFFUNP(padded(name, 8), static_cast<int>(x.size()), x, y, st);
      ASSERT_EQ(st, 0);
    }
    RSSDIR(cur, st);
  }

  // A Pierson-Moskowitz spectrum on n points from lo to hi, stored as a
  // parametric row (Hs, Tz at parameters 2 and 3).
  static std::vector<float> pmSpectrum(std::string_view name, float hs, float wp, int n = 1001,
                                       float lo = 0.05f, float hi = 5.0f) {
    std::vector<float> x(static_cast<std::size_t>(n)), y(x.size());
    for (int i = 0; i < n; ++i) {
      x[static_cast<std::size_t>(i)] = lo + (hi - lo) * static_cast<float>(i) / static_cast<float>(n - 1);
      y[static_cast<std::size_t>(i)] = pm(x[static_cast<std::size_t>(i)], hs, wp);
    }
    commonFunction(name, "WAV-SPC-PM", {static_cast<float>(n), hs, 2 * 3.1415927f / wp * 0.71f}, x, y);
    return y;
  }

  static void cosSpreading(std::string_view name, float power) {
    commonFunction(name, "WAV-SPR-COS", {power});
  }

  struct Row {
    bool found = false;
    std::string type, line1;
    std::vector<float> par, x, y;
  };
  // A function row of the current data set.
  static Row row(std::string_view name) {
    Row r;
    std::string ty(16, ' ');
    std::vector<std::string> text(3, std::string(72, ' '));
    std::array<int, 2> scl{};
    std::vector<float> par(10, 0.0f);
    int npar = 10, st = 0;
    MSGLVL("OFF", 5);
    EFFUND("GET", padded(name, 8), FText(ty), TextArray(std::span<std::string>(text)), scl, npar, par, st);
    MSGLVL("ON", 5);
    if (st != 0) return r;
    r.found = true;
    r.type = std::string(trimmedView(ty));
    r.line1 = std::string(trimmedView(text[0]));
    par.resize(static_cast<std::size_t>(npar));
    r.par = par;
    r.x.assign(1001, 0.0f);
    r.y.assign(1001, 0.0f);
    int n = 0;
    EFFUNG(padded(name, 8), n, r.x, r.y, st);
    r.x.resize(static_cast<std::size_t>(st == 0 ? n : 0));
    r.y.resize(r.x.size());
    return r;
  }

  static int counter(std::string_view key) {
    int v = -1, n = 1, st = 0;
    DAGEIA(key, 1, 2, n, std::span<int>(&v, 1), st);
    return v;
  }
  static void setCounter(std::string_view key, int value) {
    int st = 0;
    DAPUIA(key, 1, std::span<const int>(&value, 1), 2, st);
  }

  static std::vector<std::string> entries(std::initializer_list<const char*> names, std::size_t len = 72) {
    std::vector<std::string> r;
    for (const char* n : names) r.push_back(padded(n, len));
    return r;
  }

  static std::vector<float> range(float lo, float hi, int n) {
    std::vector<float> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      x[static_cast<std::size_t>(i)] = lo + (hi - lo) * static_cast<float>(i) / static_cast<float>(n - 1);
    return x;
  }
};

}  // namespace wr::test
