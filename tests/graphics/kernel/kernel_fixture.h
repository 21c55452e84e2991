// tests/graphics/kernel/kernel_fixture.h: the kernel as at program start,
// the report unit on a file, and capturing drivers in place of real ones.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "graphics/kernel/capture_driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/transform.h"
#include "graphics/kernel_report.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr::test {

// Device types and external numbers the tests use.
inline constexpr int kPsType = 58, kPsDevice = 90;
inline constexpr int kCgmType = 56, kCgmDevice = 35;
inline constexpr int kSvgType = 23, kSvgDevice = 95;

class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGraphicsKernelForTest();
    resetTextHelpersForTest();
    resetStopActions();
    rio::resetUnits();
    ASSERT_EQ(openUnit6(dir_), 0);
  }
  void TearDown() override {
    captures_.clear();
    resetGraphicsKernelForTest();
    rio::resetUnits();
  }

  // A capturing driver for a device type, living as long as the test.
  CaptureDriver& capture(int type) {
    captures_.push_back(std::make_unique<CaptureDriver>(type));
    return *captures_.back();
  }
  // The capturing PostScript device opened and current.
  CaptureDriver& openPs() {
    CaptureDriver& d = capture(kPsType);
    EXPECT_EQ(NITDEV(kPsDevice), 0);
    d.clear();
    return d;
  }
  // The lines written on the report unit so far (closes the unit).
  std::vector<std::string> reportLines() { return unit6Records(dir_); }

  TempDir dir_;
  std::vector<std::unique_ptr<CaptureDriver>> captures_;
};

}  // namespace wr::test
