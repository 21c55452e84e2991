// tests/ui/windows/screen/screen_fixture.h: the screen driver on the
// recording port, driven by picture-code commands and control functions
// as the graphics kernel sends them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "graphics/kernel/driver.h"
#include "graphics/kernel/kernel.h"
#include "platform/record_io.h"
#include "support/test_support.h"
#include "ui/framework/base/window_layer.h"
#include "ui/windows/desktop.h"
#include "ui/windows/recording_port.h"
#include "ui/windows/screen/screen.h"

namespace wr::test {

using Call = WiRecordingPort::DrawCall;

class ScreenTest : public ::testing::Test {
 protected:
  TempDir dir_;
  WiRecordingPort port_;
  DrvBuf buf_;
  DevCtl ctl_;

  void SetUp() override {
    reset();
    rio::resetUnits();
    ASSERT_EQ(openUnit6(dir_), 0);
    installDesktop(port_);
    registerScreenDriver();
  }
  void TearDown() override {
    reset();
    rio::resetUnits();
  }
  static void reset() {
    resetGraphicsKernelForTest();
    resetScreenForTest();
    resetDesktopForTest();
    resetWindowLayerForTest();
    resetWiPortForTest();
  }

  const GraphicsDriver& driver() const { return *driverOf(kScreenDeviceType); }

  // A control function with parameters p1, p2, ...
  DevCtl& control(int function, std::initializer_list<int> p = {}) {
    ctl_.control() = static_cast<int>(p.size()) * 256 + 64 + function;
    int k = 1;
    for (int v : p) ctl_.p(k++) = v;
    driver().control(driver(), buf_, ctl_);
    return ctl_;
  }
  // Opens the display (the low byte of p3 the national variant).
  void open() {
    ctl_ = DevCtl{};
    ctl_.p(3) = kScreenDevice * 256 + 2;
    control(0);
  }
  // One command with integer arguments.
  void cmd(int word, std::initializer_list<int> args = {}) {
    buf_ = DrvBuf{};
    buf_.command() = word;
    int k = 2;
    for (int v : args) buf_.word[static_cast<std::size_t>(k++)] = v;
    buf_.count() = k - 1;
    driver().command(driver(), buf_, ctl_);
  }
  // One command with real arguments.
  void cmdf(int word, std::initializer_list<float> args) {
    buf_ = DrvBuf{};
    buf_.command() = word;
    int k = 2;
    for (float v : args) buf_.setReal(k++, v);
    buf_.count() = k - 1;
    driver().command(driver(), buf_, ctl_);
  }
  void move(float x, float y) { cmdf(picCommand(5, 1), {x, y, 0}); }
  void drawTo(float x, float y) { cmdf(picCommand(5, 3), {x, y, 0}); }
  void begin(int picture = 1) { cmd(10 + 16 * picture); }
  void end() { cmd(10); }
  int pendingError() { return control(3, {0}).p(1); }

  // The device window's graphics window on the port.
  WiHandle window(int id) const { return port_.graphics(id); }
  std::vector<Call> drawn(int id, std::string_view op) const { return port_.drawnOn(window(id), op); }
  // The client size less one and its smaller side (pixels per unit).
  int height1(int id) const { return port_.clientRect(window(id)).height() - 1; }
  int width1(int id) const { return port_.clientRect(window(id)).width() - 1; }
  int unit(int id) const { return std::min(width1(id), height1(id)); }
};

}  // namespace wr::test
