// tests/ui/windows/driver_test.h: a graphics driver of the desktop on the
// recording port, driven by picture-code commands and control functions
// as the graphics kernel sends them; and the picture both the screen's and
// the printer's tests draw through the kernel.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "graphics/kernel/driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "platform/record_io.h"
#include "support/test_support.h"
#include "ui/framework/base/window_layer.h"
#include "ui/windows/desktop.h"
#include "ui/windows/recording_port.h"

namespace wr::test {

using Call = WiRecordingPort::DrawCall;

class DriverTest : public ::testing::Test {
 protected:
  explicit DriverTest(int deviceType) : type_(deviceType) {}

  TempDir dir_;
  WiRecordingPort port_;
  DrvBuf buf_;
  DevCtl ctl_;

  // The driver's own state back to program start.
  virtual void resetDriver() = 0;

  void SetUp() override {
    reset();
    rio::resetUnits();
    ASSERT_EQ(openUnit6(dir_), 0);
    installDesktop(port_);
  }
  void TearDown() override {
    reset();
    rio::resetUnits();
  }
  void reset() {
    resetGraphicsKernelForTest();
    resetDriver();
    resetDesktopForTest();
    resetWindowLayerForTest();
    resetWiPortForTest();
  }

  const GraphicsDriver& driver() const { return *driverOf(type_); }
  // A control function with parameters p1, p2, ...
  DevCtl& control(int function, std::initializer_list<int> p = {}) {
    ctl_.control() = static_cast<int>(p.size()) * 256 + 64 + function;
    int k = 1;
    for (int v : p) ctl_.p(k++) = v;
    driver().control(driver(), buf_, ctl_);
    return ctl_;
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

 private:
  int type_;
};

// The test picture's curve.
inline double testCurve(double x) { return 5 + 3 * std::sin(x); }
// Its triangle.
inline constexpr float kTriangleX[] = {6, 9, 7.5f}, kTriangleY[] = {0.5f, 0.5f, 1.5f};

// The test picture on the current device: window 0 to 10 on the unit
// square; the curve in red (colour 2) from 0.5 to 9.5 in steps of 0.1; a
// square marker of size 0.02 at (3, 3); the triangle filled in green
// (colour 3); "Heave" in black in the device's own font, 0.3 x 0.4, from
// (1, 9).
inline void drawTestPicture() {
  const float limits[] = {0, 10, 0, 10}, viewport[] = {0, 1, 0, 1};
  ASSERT_EQ(WINDW(limits), 0);
  ASSERT_EQ(VPORT(viewport), 0);
  ASSERT_EQ(BGNPIC(1), 0);
  EXPECT_EQ(COTIND(2), 0);
  EXPECT_EQ(LINE(0.5f, static_cast<float>(testCurve(0.5)), 0), 0);
  for (int i = 1; i <= 90; ++i) EXPECT_EQ(LINE(0.5f + 0.1f * i, static_cast<float>(testCurve(0.5 + 0.1 * i)), 1), 0);
  EXPECT_EQ(MSIZE(0.02f), 0);
  EXPECT_EQ(LINE(3, 3, 0), 0);
  EXPECT_EQ(MARKER(5), 0);
  EXPECT_EQ(COTIND(3), 0);
  EXPECT_EQ(POLY(kTriangleX, kTriangleY, 3, 1), 0);
  EXPECT_EQ(COTIND(1), 0);
  EXPECT_EQ(SOFCHA(0), 0);
  EXPECT_EQ(CSIZES(0.3f, 0.4f), 0);
  EXPECT_EQ(LINE(1, 9, 0), 0);
  EXPECT_EQ(CHARC("Heave"), 0);
  EXPECT_EQ(ENDPIC(), 0);
}

}  // namespace wr::test
