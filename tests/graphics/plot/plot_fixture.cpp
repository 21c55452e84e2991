// tests/graphics/plot/plot_fixture.cpp: the plotting tests' fixture and the
// reading back of the picture code.
#include "plot_fixture.h"

#include <array>

namespace wr::test {

// The kernel, plotting layer, text helpers and stop actions keep state between tests, so each is
// reset first. The units are reset before unit 6 is opened in this test's directory; if that open
// fails, the fatal assertion makes the framework skip the test body.
void PlotTest::SetUp() {
  resetGraphicsKernelForTest();
  resetPlottingLayerForTest();
  resetTextHelpersForTest();
  resetStopActions();
  rio::resetUnits();
  ASSERT_EQ(openUnit6(dir_), 0);
}

void PlotTest::TearDown() {
  device_.reset();
  resetGraphicsKernelForTest();
  resetPlottingLayerForTest();
  rio::resetUnits();
}

// Checks use EXPECT because ASSERT cannot return from a function with a result. The returned
// reference is valid until TearDown or the next call, which replaces the device.
CaptureDriver& PlotTest::picture() {
  device_ = std::make_unique<CaptureDriver>(kPsType);
  device_->describeReals = {1, 1, 1, kMetresPerNdc};
  EXPECT_EQ(NITDEV(kPsDevice), 0);
  const std::array<float, 4> unit{0, 1, 0, 1};
  EXPECT_EQ(WINDW(unit), 0);
  EXPECT_EQ(VPORT(unit), 0);
  EXPECT_EQ(SOFCHA(0), 0);
  EXPECT_EQ(CSIZES(0.01f, 0.02f), 0);
  EXPECT_EQ(BGNPIC(1), 0);
  // Drops the setup commands, so a test sees only what it draws itself.
  device_->clear();
  return *device_;
}

CaptureDriver& PlotTest::axes(float x0, float x1, float xs, float y0, float y1, float ys) {
  CaptureDriver& d = picture();
  EXPECT_EQ(DEFAX(x0, x1, xs, 1), 0);
  EXPECT_EQ(DEFAX(y0, y1, ys, 2), 0);
  d.clear();
  return d;
}

// Replays the commands in order, carrying the current point and attributes along; each item copies
// the values in force when it is added.
Drawing decode(const CaptureDriver& d) {
  Drawing out;
  float px = 0, py = 0;
  int lineType = 1, colour = 1;
  float jx = 0, jy = 0;
  float tx = 0, ty = 0, ux = 0, uy = 0;
  bool inPolygon = false;
  for (const CapturedCall& c : d.commands()) {
    if (c.cls() == pic::kPoint) {
      const float x = c.realArg(1), y = c.realArg(2);
      switch (c.type()) {
        case pic::kMove:
          px = x;
          py = y;
          // Inside a polygon, moves and draws both add vertices, and no segments result.
          if (inPolygon) {
            out.polys.back().x.push_back(x);
            out.polys.back().y.push_back(y);
          }
          break;
        case pic::kDraw:
          if (inPolygon) {
            out.polys.back().x.push_back(x);
            out.polys.back().y.push_back(y);
          } else {
            out.segs.push_back({px, py, x, y, lineType, colour});
          }
          px = x;
          py = y;
          break;
        // The current point stays put and becomes the text's start; the offset to the anchor is
        // the height vector. From (0.3, 0.4) to (0.3, 0.42) gives (0, 0.02), angle 0.
        case pic::kTextAnchor:
          tx = px;
          ty = py;
          ux = x - px;
          uy = y - py;
          break;
        case pic::kTextEnd:
          px = x;
          py = y;
          break;
        default: break;
      }
    } else if (c.cls() == pic::kText) {
      out.texts.push_back({tx, ty, c.text(), jx, jy, colour, ux, uy});
    } else if (c.cls() == pic::kAttribute && c.type() == pic::kJustify) {
      jx = c.realArg(1);
      jy = c.realArg(2);
    } else if (c.cls() == pic::kControl && c.type() == pic::kLineType) {
      lineType = c.argument();
    } else if (c.cls() == pic::kControl && c.type() == pic::kPolygon) {
      // Zero closes the polygon; another value opens one and is kept as its fill.
      inPolygon = c.argument() != 0;
      if (inPolygon) out.polys.push_back({{}, {}, c.argument(), colour});
    } else if (c.cls() == pic::kColour && c.type() == pic::kColourIndex) {
      colour = c.intArg(1);
      out.colours.push_back(colour);
    }
  }
  return out;
}

std::vector<Seg> segsIn(const Drawing& d, float xmin, float xmax, float ymin, float ymax) {
  std::vector<Seg> r;
  // Limits are inclusive; a segment crossing the box with an end outside is left out.
  const auto in = [&](float x, float y) { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; };
  for (const Seg& s : d.segs) {
    if (in(s.x1, s.y1) && in(s.x2, s.y2)) r.push_back(s);
  }
  return r;
}

}  // namespace wr::test
