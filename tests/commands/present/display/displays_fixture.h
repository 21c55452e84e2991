// tests/commands/present/display/displays_fixture.h: the display routines'
// tests: a results database with the body data set "SHIP" (directory 2,
// current) and the settings the routines read, the drawing library started
// on a capturing PostScript device with the graph display begun as the
// DISPLAY command begins it, helpers that store result objects, and
// readers of the curves a routine left in the graph.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/present/display/displays.h"
#include "commands/present/stored_results.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/capture_driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/plot/pstate.h"
#include "results/access/rslongterm.h"
#include "stats/response/response_fixture.h"
#include "waves/abscissa.h"

namespace wr::test {

inline constexpr int kPsDeviceType = 58;
inline constexpr float kPi = 3.14159265358979f;

class DisplaysTest : public ResponseDbTest {
 protected:
  void SetUp() override {
    ResponseDbTest::SetUp();
    int st = 0;
    for (const auto& [key, value] : std::vector<std::pair<const char*, float>>{
             {"TOLER DIR DEG", 0.005f}, {"TOLER FROUDE", 0.0005f}, {"TOLERANCE FR", 0.001f}, {"GRAVITY", 9.81f}}) {
      DADFRC(key, value, " ", st);
      DACHRC(key, value);
    }
    for (const char* key : {"ABSCISSA AXIS", "ORDINATE VALUES", "ORDINATE UNITS"}) DADFIC(key, 1, " ", st);
    device_ = std::make_unique<CaptureDriver>(kPsDeviceType);
    device_->describeReals = {297.0f / 210.0f, 1.0f, 10000.0f, 0.21f, 1e-4f, 50.0f, 1e-4f};
    DWINIT("WAVEREST", "6.9-02", " ", 20, st);
    ASSERT_EQ(st, 0);
    DWNDIS("GRAPH", "WAVEREST GRAPH", st);
    DWNDIS("GRAPH", "PHASE", st);
    DWSDEV(90, st);
    ASSERT_EQ(st, 0);
    begin();
    takeShown();
  }
  void TearDown() override {
    int st = 0;
    if (dw::dwState().drawing > 0) DWEDIS(st);
    if (dw::dwState().drawing == 0) DWEDRW(st);
    device_.reset();
    ResponseDbTest::TearDown();
  }
  void resetModules() override {
    ResponseDbTest::resetModules();
    resetGraphicsKernelForTest();
    resetDrawingForTest();
    resetAbscissaForTest();
    resetLongTermAccessForTest();
  }

  // What the DISPLAY command does before it calls a routine.
  static void begin() {
    int st = 0;
    DWKCUR(-1);
    DWKVEC(-1);
    DWIDIS("GRAPH", "WAVEREST GRAPH", st);
    DWBDRW(st);
    ASSERT_EQ(st, 0);
    DWBDIS("GRAPH", "WAVEREST GRAPH", st);
    std::string adjust = "Adjust";
    DWOGAD("PUT", FText(adjust));
  }
  // The drawing ended and begun again for the next routine.
  void again() {
    int st = 0;
    if (dw::dwState().drawing > 0) DWEDIS(st);
    DWEDRW(st);
    begin();
    takeShown();
  }

  static void setInt(std::string_view key, int value) { DACHIC(key, value); }

  // ---- the curves left in the graph being drawn ----
  struct Shown {
    std::string legend;
    std::string type;
    std::vector<float> x, y, z;
  };
  static std::vector<float> values(int id) {
    std::vector<float> v(static_cast<std::size_t>(std::max(DWWVLN(id), 0)));
    int n = static_cast<int>(v.size()), st = 0;
    if (n > 0) DWWGVN(id, 1, n, v, st);
    return v;
  }
  static Shown curveOf(int id) {
    const dw::Curve& c = dw::dwState().curves.curves[static_cast<std::size_t>(id)];
    return {std::string(trimmedView(c.legend)), "", values(c.x), values(c.y), values(c.z)};
  }
  // The curves of the selected graph display, in the order added.
  static std::vector<Shown> graphCurves() {
    std::vector<Shown> out;
    const dw::GraphOptions* g = dw::selectedGraph();
    if (g == nullptr) return out;
    for (int k = 1; k <= g->count; ++k) {
      Shown s = curveOf(g->slots[static_cast<std::size_t>(k)].curve);
      std::string type(12, ' ');
      DWOCTY("GET", g->slots[static_cast<std::size_t>(k)].curve, FText(type));
      s.type = std::string(trimmedView(type));
      out.push_back(s);
    }
    return out;
  }
  static std::string title(int line) {
    return std::string(trimmedView(dw::dwState().titles[static_cast<std::size_t>(line)]));
  }
  static std::string axisTitle(int axis) {
    return std::string(trimmedView(dw::selectedGraph()->axes[static_cast<std::size_t>(axis)].title));
  }
  // Fixed limits of an axis (0 X, 1 Y, 2 Z): min, max, step; empty when free.
  static std::vector<float> limits(int axis) {
    const dw::AxisOptions& a = dw::selectedGraph()->axes[static_cast<std::size_t>(axis)];
    if (!a.fixed) return {};
    return {a.min, a.max, a.step};
  }
  static std::vector<std::string> texts() {
    const dw::GraphOptions& g = *dw::selectedGraph();
    std::vector<std::string> t;
    for (int k = 0; k < g.textCount; ++k) t.emplace_back(trimmedView(g.texts[static_cast<std::size_t>(k)]));
    return t;
  }
  // Every line of the messages shown since the last call.
  static std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (const auto& m : takeShown())
      for (const std::string& l : m) out.emplace_back(trimmedView(l));
    return out;
  }
  static bool has(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  // ---- result objects of the current data set ----

  // A first-order transfer function of the type, complex, on water of the
  // depth, with one case of the values given.
  static void transfer(std::string_view name, float dir, float fws, const std::vector<float>& freq,
                       const std::vector<std::complex<float>>& values, float depth = 0.0f, int complexFlag = 1,
                       std::string_view type = "RIGID-MOTION", std::string_view text = "") {
    std::string ty = padded(type, 16);
    std::vector<std::string> lines{padded(text.empty() ? name : text, 72), padded("Angular Frequency (rad/s)", 72),
                                   padded("m/m", 72)};
    int cpx = complexFlag, st = 0;
    RSTRCC("PUT", padded(name, 8), FText(ty), TextArray(std::span<std::string>(lines)), cpx, depth, st);
    ASSERT_EQ(st, 0);
    std::vector<float> f(freq), re, im;
    for (const auto& v : values) {
      re.push_back(v.real());
      im.push_back(v.imag());
    }
    int n = static_cast<int>(f.size());
    RSTRCP(padded(name, 8), dir, fws, n, f, re, im, st);
    ASSERT_EQ(st, 0);
  }

  // A numbered function ("IRS", "IRC", "ISR") of the current data set.
  static void numbered(std::string_view prefix, int number, std::string_view type, std::vector<std::string> text,
                       std::vector<float> par, const std::vector<float>& x = {}, const std::vector<float>& y = {}) {
    storeNumbered(prefix, number, type, std::move(text), std::move(par), x, y);
  }

  // A long-term response record.
  static void longTerm(std::string_view name, float dir, float fws, const std::vector<float>& prob,
                       const std::vector<float>& values, std::vector<float> par = {1, 1, 1, 1, 2, 0, 0, 0, 0}) {
    storeLongTerm(name, "RESPONSE", {"Long term " + std::string(name)}, dir, fws, prob, values, par);
  }

  std::unique_ptr<CaptureDriver> device_;
};

}  // namespace wr::test
