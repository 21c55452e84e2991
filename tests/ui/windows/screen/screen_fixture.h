// tests/ui/windows/screen/screen_fixture.h: the screen driver on the
// recording port.
#pragma once

#include <vector>

#include "ui/windows/driver_test.h"
#include "ui/windows/screen/screen.h"

namespace wr::test {

class ScreenTest : public DriverTest {
 protected:
  ScreenTest() : DriverTest(kScreenDeviceType) {}
  void resetDriver() override { resetScreenForTest(); }
  void SetUp() override {
    DriverTest::SetUp();
    registerScreenDriver();
  }

  // Opens the display (the low byte of p3 the national variant).
  void open() {
    ctl_ = DevCtl{};
    ctl_.p(3) = kScreenDevice * 256 + 2;
    control(0);
  }
  // The device window's graphics window on the port.
  WiHandle window(int id) const { return port_.graphics(id); }
  std::vector<Call> drawn(int id, std::string_view op) const { return port_.drawnOn(window(id), op); }
  // The client size less one and its smaller side (pixels per unit).
  int height1(int id) const { return port_.clientRect(window(id)).height() - 1; }
  int width1(int id) const { return port_.clientRect(window(id)).width() - 1; }
  int unit(int id) const { return std::min(width1(id), height1(id)); }
};

}  // namespace wr::test
