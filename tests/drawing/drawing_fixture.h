// tests/drawing/drawing_fixture.h: the drawing library, the graphics kernel
// and the message module as at program start, a capturing PostScript
// device, the messages shown, and the drawing cycle of one display.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/capture_driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "graphics/plot/plot_fixture.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr::test {

// A message as the framework's queue was given it: the kind it was shown
// with and its lines without the severity column.
struct Shown {
  int kind = 0;
  std::vector<std::string> lines;
};

inline std::vector<std::string>& queuedLines() {
  static std::vector<std::string> q;
  return q;
}
inline std::vector<Shown>& shownMessages() {
  static std::vector<Shown> s;
  return s;
}
inline void recordShown(int kind, int /*sink*/, std::string_view text) {
  if (kind == -1) {
    const std::string_view t = trimmedView(text);
    queuedLines().emplace_back(t.size() > 6 ? t.substr(6) : std::string_view());
  } else {
    shownMessages().push_back({kind, queuedLines()});
    queuedLines().clear();
  }
}

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rio::resetUnits();
    resetStopActions();
    resetTextHelpersForTest();
    resetGraphicsKernelForTest();
    resetDrawingForTest();
    resetMessagForTest();
    saved_ = aiServices();
    AiServices s = saved_;
    s.msgo = recordShown;
    installAiServices(s);
    queuedLines().clear();
    shownMessages().clear();
    ASSERT_EQ(openUnit6(dir_), 0);
    int nstars = 5, mstaru = 2;
    MSGINI(6, nstars, mstaru);
    MSGDSU(2);
    ps_ = std::make_unique<CaptureDriver>(kPsType);
    // A4 landscape as the PostScript driver describes it: 297/210 by 1,
    // 0.21 m an NDC unit, raster steps of 1e-4.
    ps_->describeReals = {297.0f / 210.0f, 1.0f, 10000.0f, 0.21f, 1e-4f, 50.0f, 1e-4f};
  }
  void TearDown() override {
    ps_.reset();
    installAiServices(saved_);
    resetDrawingForTest();
    resetGraphicsKernelForTest();
    rio::resetUnits();
  }

  // DWINIT as the session start calls it.
  void init(std::string_view items = "OMBRA PROG VERS DATE") {
    int st = 99;
    DWINIT("WAVEREST", "6.9-02", items, 20, st);
    ASSERT_EQ(st, 0);
    shownMessages().clear();
  }
  // The library started, a GRAPH display "G" made and the PostScript
  // device current.
  void initWithGraph(std::string_view items = "OMBRA PROG VERS DATE") {
    init(items);
    int st = 99;
    DWNDIS("GRAPH", "G", st);
    ASSERT_EQ(st, 0);
    DWSDEV(90, st);
    ASSERT_EQ(st, 0);
  }
  // DWBDRW and DWBDIS of "G"; the device's record cleared.
  void begin() {
    int st = 99;
    DWBDRW(st);
    ASSERT_EQ(st, 0);
    DWBDIS("GRAPH", "G", st);
    ASSERT_EQ(st, 0);
    ps_->clear();
  }
  void end() {
    int st = 99;
    DWEDIS(st);
    ASSERT_EQ(st, 0);
    DWEDRW(st);
    ASSERT_EQ(st, 0);
  }

  // Every line shown so far, in order.
  static std::vector<std::string> allLines() {
    std::vector<std::string> r;
    for (const Shown& m : shownMessages()) r.insert(r.end(), m.lines.begin(), m.lines.end());
    return r;
  }
  static bool shown(std::string_view text) {
    const auto lines = allLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  // The lines of the last message shown.
  static std::vector<std::string> lastMessage() {
    return shownMessages().empty() ? std::vector<std::string>{} : shownMessages().back().lines;
  }

  TempDir dir_;
  AiServices saved_;
  std::unique_ptr<CaptureDriver> ps_;
};

}  // namespace wr::test
