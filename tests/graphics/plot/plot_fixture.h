// tests/graphics/plot/plot_fixture.h: the kernel and the plotting layer as
// at program start, a picture open on a capturing device, and what the
// device was told read back as segments, texts and polygons.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "graphics/kernel/capture_driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "graphics/kernel_report.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/plot.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr::test {

inline constexpr int kPsType = 58, kPsDevice = 90;
// One unit of normalised device coordinates measures this on the device,
// so one millimetre is 0.005 page units with the full window and viewport.
inline constexpr float kMetresPerNdc = 0.2f;
inline constexpr float kMm = 0.005f;

// A line segment, a text or a polygon as the device got it, in window
// coordinates, with the line type and colour index in force.
struct Seg {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int lineType = 1, colour = 1;
};
struct Txt {
  float x = 0, y = 0;  // where the text begins (after justification)
  std::string text;
  float jx = 0, jy = 0;
  int colour = 1;
  float upx = 0, upy = 0;  // the character height vector
  // The direction of the text (radians).
  float angle() const { return std::atan2(-upx, upy); }
};
struct Poly {
  std::vector<float> x, y;
  int fill = 0, colour = 1;
};
struct Drawing {
  std::vector<Seg> segs;
  std::vector<Txt> texts;
  std::vector<Poly> polys;
  std::vector<int> colours;  // colour indices selected, in order
};
Drawing decode(const CaptureDriver& d);

// The segments of a drawing whose both ends lie within the box.
std::vector<Seg> segsIn(const Drawing& d, float xmin, float xmax, float ymin, float ymax);

class PlotTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The capturing device open and current, window and viewport 0 to 1,
  // hardware text of width 0.01 and height 0.02, a picture begun.
  CaptureDriver& picture();
  // The picture with axis x from x0 to x1 by xs and y from y0 to y1 by
  // ys, on the default page; the device's record cleared.
  CaptureDriver& axes(float x0, float x1, float xs, float y0, float y1, float ys);
  // The lines written on the report unit so far (closes the unit).
  std::vector<std::string> reportLines() { return unit6Records(dir_); }

  TempDir dir_;
  std::unique_ptr<CaptureDriver> device_;
};

}  // namespace wr::test
