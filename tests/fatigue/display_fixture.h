// tests/fatigue/display_fixture.h: the module's database with the program's
// drawing settings, the drawing library started on capturing devices (the
// display device 72, the plot device 95), and readers of the graph the
// module drew: its curves' values and types, axes, option and title texts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/dalib.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "fatigue/efdisplay.h"
#include "fatigue/efgraphs.h"
#include "fatigue_fixture.h"
#include "graphics/kernel/capture_driver.h"
#include "graphics/kernel/driver.h"
#include "graphics/kernel/kernel.h"
#include "waves/abscissa.h"

namespace wr::test {

inline constexpr int kDisplayDevice = 72, kPlotDevice = 95;

// One curve of the graph: its values and how it is drawn.
struct GraphCurve {
  std::vector<float> x, y;
  std::string legend;
  dw::CurveSlot slot;
};

class DisplayTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
    int st = 99;
    DAINCD(padded("", 32), padded("EFD", 32), padded("WAVEREST", 11), padded("6.9-02", 11),
           padded("19-FEB-2020", 11), 0, kDbUnit, st);
    ASSERT_EQ(st, 0);
    DACHIC("DISP DEVICE", kDisplayDevice);
    DACHIC("PLOT DEVICE", kPlotDevice);
    for (int device : {kDisplayDevice, kPlotDevice}) {
      auto d = std::make_unique<CaptureDriver>(deviceTypeOf(device));
      // An A4 landscape page as the file drivers describe it.
      d->describeReals = {297.0f / 210.0f, 1.0f, 10000.0f, 0.21f, 1e-4f, 50.0f, 1e-4f};
      devices_.push_back(std::move(d));
    }
    DWINIT("WAVEREST", "6.9-02", "OMBRA PROG VERS DATE", 20, st);
    ASSERT_EQ(st, 0);
    shownLines();
  }
  void TearDown() override {
    DWEXIT();
    devices_.clear();
    FatigueDbTest::TearDown();
  }
  void resetModules() override {
    FatigueDbTest::resetModules();
    resetDrawingForTest();
    resetGraphicsKernelForTest();
    resetEfDisplayForTest();
    resetAbscissaForTest();
  }

  CaptureDriver& displayDevice() { return *devices_[0]; }
  CaptureDriver& plotDevice() { return *devices_[1]; }

  // The graph of "EFLIB GRAPH" as the last display left it.
  static const dw::GraphOptions& graph() {
    int code = 0, number = 0, st = 0;
    DWWLOC("GRAPH", "EFLIB GRAPH", code, number, st);
    EXPECT_GT(number, 0);
    return dw::dwState().displays[dw::kGraph][static_cast<std::size_t>(number)].graph;
  }
  static std::vector<float> values(int id) {
    std::vector<float> v(static_cast<std::size_t>(std::max(DWWVLN(id), 0)));
    int n = static_cast<int>(v.size()), st = 0;
    if (n > 0) DWWGVN(id, 1, n, v, st);
    return v;
  }
  static std::vector<GraphCurve> curves() {
    std::vector<GraphCurve> r;
    const dw::GraphOptions& g = graph();
    for (int k = 1; k <= g.count; ++k) {
      const dw::CurveSlot& slot = g.slots[static_cast<std::size_t>(k)];
      const dw::Curve& c = dw::dwState().curves.curves[static_cast<std::size_t>(slot.curve)];
      r.push_back({values(c.x), values(c.y), std::string(trimmedView(c.legend)), slot});
    }
    return r;
  }
  static std::vector<std::string> optionTexts() {
    const dw::GraphOptions& g = graph();
    std::vector<std::string> r;
    for (int k = 0; k < g.textCount; ++k) r.emplace_back(trimmedView(g.texts[static_cast<std::size_t>(k)]));
    return r;
  }
  static std::string title(int line) {
    return std::string(trimmedView(dw::dwState().titles[static_cast<std::size_t>(line)]));
  }
  static std::string axisTitle(int axis) {
    return std::string(trimmedView(graph().axes[static_cast<std::size_t>(axis)].title));
  }

  // A function row of FUN with its control data and, when given, its curve.
  static void function(std::string_view name, std::string_view type, std::vector<float> par,
                       const std::vector<float>& x = {}, const std::vector<float>& y = {},
                       std::array<std::string, 3> text = {"a function", "Frequency (rad/s)", "Density"}) {
    std::string t = padded(type, 16);
    std::vector<std::string> lines{padded(text[0], 72), padded(text[1], 72), padded(text[2], 72)};
    std::array<int, 2> scl{};
    int n = static_cast<int>(par.size()), st = 0;
    EFFUND("PUT", padded(name, 8), FText(t), TextArray(std::span<std::string>(lines)), scl, n, par, st);
    ASSERT_EQ(st, 0) << name;
    if (!x.empty()) {
      EFFUNP(padded(name, 8), static_cast<int>(x.size()), x, y, st);
      ASSERT_EQ(st, 0) << name;
    }
  }

  // An S-N curve row with its ten parameters and deviation of log K0.
  static void snCurve(std::string_view name, std::array<float, 10> par, float slk = 0.0f) {
    SncFields f;
    ASSERT_TRUE(resolveSncFields(f));
    int iarec = JNOADR, st = 0;
    DSRECN(f.table, iarec, st);
    ASSERT_EQ(st, 0);
    snWriteRow(f, iarec, name, "test curve", "USER", "Default tail", "Default tail", par, {0, 0, 0}, slk);
  }

  std::vector<std::unique_ptr<CaptureDriver>> devices_;
};

}  // namespace wr::test
