// tests/graphics/kernel/fill_test.cpp: polygon clipping against a plain
// Sutherland-Hodgman clipper written here, software hatching checked by an
// independent point-in-polygon test, raster pattern fills, and the fill
// definitions sent to devices that fill themselves.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "graphics/kernel/primitives.h"
#include "kernel_fixture.h"

namespace wr::test {
namespace {

struct P3 {
  double x, y, z;
};

// Sutherland-Hodgman, one whole pass per plane, in the order the kernel's
// stages take them (z <= zmax, z >= zmin, y <= ymax, y >= ymin, x <= xmax,
// x >= xmin).
std::vector<P3> sutherlandHodgman(std::vector<P3> poly, const std::array<double, 6>& lim, bool threeD) {
  const int top = threeD ? 6 : 4;
  for (int k = top; k >= 1 && !poly.empty(); --k) {
    const int axis = (k - 1) / 2;
    const bool isMin = k % 2 == 1;
    const double f = lim[static_cast<std::size_t>(k - 1)];
    auto coord = [axis](const P3& p) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); };
    auto inside = [&](const P3& p) { return isMin ? coord(p) >= f : coord(p) <= f; };
    std::vector<P3> out;
    P3 prev = poly.back();
    for (const P3& cur : poly) {
      if (inside(cur) != inside(prev)) {
        const double t = (f - coord(cur)) / (coord(prev) - coord(cur));
        out.push_back({cur.x + t * (prev.x - cur.x), cur.y + t * (prev.y - cur.y), cur.z + t * (prev.z - cur.z)});
      }
      if (inside(cur)) out.push_back(cur);
      prev = cur;
    }
    poly = out;
  }
  return poly;
}

// The same closed outline, whatever vertex it starts at.
bool sameCycle(const std::vector<P3>& a, const std::vector<P3>& b) {
  if (a.size() != b.size()) return false;
  auto near = [](const P3& p, const P3& q) {
    return std::fabs(p.x - q.x) < 1e-5 && std::fabs(p.y - q.y) < 1e-5 && std::fabs(p.z - q.z) < 1e-5;
  };
  for (std::size_t s = 0; s < a.size(); ++s) {
    bool all = true;
    for (std::size_t i = 0; i < a.size() && all; ++i) all = near(a[(i + s) % a.size()], b[i]);
    if (all) return true;
  }
  return a.empty();
}

// The moves and draws a capture received.
std::vector<CapturedCall> points(const CaptureDriver& d) {
  std::vector<CapturedCall> r;
  for (const CapturedCall& c : d.commands()) {
    if (c.cls() == 5) r.push_back(c);
  }
  return r;
}

// Ray casting, for a point well inside or outside.
bool insidePolygon(double x, double y, const std::vector<P3>& poly) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
      in = !in;
    }
  }
  return in;
}

class Fill : public KernelTest {
 protected:
  CaptureDriver& picture(int caps, std::array<float, 6> lim = {0, 1, 0, 1, 0, 1}, bool threeD = false) {
    CaptureDriver& d = capture(kPsType);
    d.caps = caps;
    d.describeReals = {1, 1, 1, 1, 0.01f, 1, 0.01f};
    EXPECT_EQ(NITDEV(kPsDevice), 0);
    if (threeD) {
      WINDW3(lim);
    } else {
      const std::array<float, 4> w{lim[0], lim[1], lim[2], lim[3]};
      WINDW(w);
    }
    EXPECT_EQ(BGNPIC(1), 0);
    d.clear();
    return d;
  }
  void poly(const std::vector<P3>& p, int itype, bool threeD = false) {
    std::vector<float> x, y, z;
    for (const P3& q : p) {
      x.push_back(static_cast<float>(q.x));
      y.push_back(static_cast<float>(q.y));
      z.push_back(static_cast<float>(q.z));
    }
    const int n = static_cast<int>(p.size());
    EXPECT_EQ(threeD ? POLY3(x, y, z, n, itype) : POLY(x, y, n, itype), 0);
  }
};

TEST_F(Fill, ClippedOutlinesAgreeWithSutherlandHodgman) {
  struct Case {
    const char* name;
    std::vector<P3> poly;
    bool threeD;         // a 3-D window
    bool spatial = false;  // drawn with POLY3
  };
  const std::vector<Case> cases = {
      {"corner of a triangle", {{0.5, 0.5, 0}, {1.5, 0.5, 0}, {0.5, 1.5, 0}}, false},
      {"inside", {{0.2, 0.2, 0}, {0.7, 0.3, 0}, {0.4, 0.9, 0}}, false},
      {"covering the window", {{-1, -1, 0}, {2, -1, 0}, {2, 2, 0}, {-1, 2, 0}}, false},
      {"touching every edge", {{0, 0.5, 0}, {0.5, 0, 0}, {1, 0.5, 0}, {0.5, 1, 0}}, false},
      {"concave across an edge", {{0.2, 0.2, 0}, {1.4, 0.3, 0}, {0.6, 0.5, 0}, {1.3, 0.8, 0}, {0.1, 0.9, 0}}, false},
      {"z passes a 2-D window", {{0.2, 0.2, -5}, {0.8, 0.2, 7}, {0.5, 0.9, 3}}, false, true},
      {"through the far plane", {{0.2, 0.2, 0.5}, {0.8, 0.3, 1.6}, {0.5, 0.8, 0.2}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureDriver& d = picture(1, {0, 1, 0, 1, 0, 1}, c.threeD);
    CLICTL(1);
    poly(c.poly, 1, c.spatial);
    const std::vector<CapturedCall> pts = points(d);
    ASSERT_FALSE(pts.empty());
    EXPECT_EQ(pts.front().type(), 1);
    std::vector<P3> got;
    for (const CapturedCall& p : pts) got.push_back({p.realArg(1), p.realArg(2), p.realArg(3)});
    // The outline is closed on its first vertex.
    EXPECT_NEAR(got.back().x, got.front().x, 1e-6);
    EXPECT_NEAR(got.back().y, got.front().y, 1e-6);
    got.pop_back();
    EXPECT_TRUE(sameCycle(sutherlandHodgman(c.poly, {0, 1, 0, 1, 0, 1}, c.threeD), got)) << got.size() << " vertices";
    EXPECT_EQ(ENDPIC(), 0);
    captures_.clear();
    resetGraphicsKernelForTest();
  }
}

TEST_F(Fill, TriangleCornerComesOutTwice) {
  CaptureDriver& d = picture(1);
  CLICTL(1);
  poly({{0.5, 0.5, 0}, {1.5, 0.5, 0}, {0.5, 1.5, 0}}, 1);
  std::vector<std::string> got;
  for (const CapturedCall& p : points(d)) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d %g %g", p.type(), p.realArg(1), p.realArg(2));
    got.emplace_back(buf);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"1 0.5 0.5", "3 1 0.5", "3 1 1", "3 1 1", "3 0.5 1", "3 0.5 0.5"}));
}

TEST_F(Fill, PolygonOutsideTheWindowDrawsNothing) {
  CaptureDriver& d = picture(1);
  CLICTL(1);
  poly({{2, 2, 0}, {3, 2, 0}, {2, 3, 0}}, 1);
  EXPECT_TRUE(points(d).empty());
}

// Pairs of (move, draw) of a software hatch.
std::vector<std::pair<P3, P3>> hatchPieces(const CaptureDriver& d) {
  std::vector<std::pair<P3, P3>> r;
  const std::vector<CapturedCall> pts = points(d);
  for (std::size_t i = 0; i + 1 < pts.size(); i += 2) {
    EXPECT_EQ(pts[i].type(), 1);
    EXPECT_EQ(pts[i + 1].type(), 3);
    r.push_back({{pts[i].realArg(1), pts[i].realArg(2), 0}, {pts[i + 1].realArg(1), pts[i + 1].realArg(2), 0}});
  }
  return r;
}

TEST_F(Fill, HatchPiecesLieInsideThePolygon) {
  // A concave polygon (two prongs), hatched at every style's angle.
  const std::vector<P3> shape = {{0.1, 0.1, 0}, {0.9, 0.12, 0}, {0.85, 0.8, 0}, {0.55, 0.8, 0},
                                 {0.5, 0.35, 0}, {0.42, 0.82, 0}, {0.12, 0.78, 0}};
  for (int style = 3; style <= 10; ++style) {
    SCOPED_TRACE(style);
    CaptureDriver& d = picture(1);
    poly(shape, style);
    const auto pieces = hatchPieces(d);
    const double angle = (std::array<double, 8>{135, 90, 45, 0, 157.5, 112.5, 67.5, 22.5})[style - 3] *
                         std::numbers::pi / 180;
    ASSERT_GT(pieces.size(), 40u);
    for (const auto& [a, b] : pieces) {
      const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
      if (std::hypot(b.x - a.x, b.y - a.y) > 1e-4) {
        EXPECT_TRUE(insidePolygon(mx, my, shape)) << mx << " " << my;
        // Along the hatch direction.
        const double along = std::atan2(b.y - a.y, b.x - a.x);
        EXPECT_LT(std::fmod(std::fabs(along - angle) + 1e-3, std::numbers::pi), 2e-3);
      }
      // On a line of the family 0.01 apart through the origin.
      const double offset = -std::sin(angle) * a.x + std::cos(angle) * a.y;
      EXPECT_NEAR(offset * 100, std::round(offset * 100), 1e-3);
    }
    EXPECT_EQ(ENDPIC(), 0);
    captures_.clear();
    resetGraphicsKernelForTest();
  }
}

TEST_F(Fill, HorizontalHatchRunsBackAndForth) {
  CaptureDriver& d = picture(1);
  poly({{0.005, 0.005, 0}, {0.095, 0.005, 0}, {0.095, 0.095, 0}, {0.005, 0.095, 0}}, 6);
  const auto pieces = hatchPieces(d);
  ASSERT_EQ(pieces.size(), 9u);  // y = 0.09 down to 0.01
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const auto& [a, b] = pieces[k];
    EXPECT_NEAR(a.y, 0.09 - 0.01 * static_cast<double>(k), 1e-6);
    EXPECT_NEAR(b.y, a.y, 1e-7);
    EXPECT_NEAR(a.x, k % 2 == 0 ? 0.005 : 0.095, 1e-6);
    EXPECT_NEAR(b.x, k % 2 == 0 ? 0.095 : 0.005, 1e-6);
  }
}

TEST_F(Fill, VertexOnAScanLineWithBothNeighboursBelowIsADot) {
  CaptureDriver& d = picture(1);
  const float apex = 3.0f * 0.01f;  // exactly on the third line
  poly({{0.01, 0.005, 0}, {0.05, apex, 0}, {0.09, 0.005, 0}}, 6);
  const auto pieces = hatchPieces(d);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_NEAR(pieces[0].first.x, 0.05, 1e-6);
  EXPECT_EQ(pieces[0].first.x, pieces[0].second.x);
}

TEST_F(Fill, TooManyCrossingsOnOneLineRefuseThePolygon) {
  CaptureDriver& d = picture(1);
  std::vector<P3> comb;  // eleven teeth: 22 crossings on the lines they span
  for (int t = 0; t < 11; ++t) {
    comb.push_back({0.05 + 0.08 * t, 0.1, 0});
    comb.push_back({0.08 + 0.08 * t, 0.9, 0});
    comb.push_back({0.11 + 0.08 * t, 0.1, 0});
  }
  comb.push_back({0.95, 0.05, 0});
  comb.push_back({0.05, 0.05, 0});
  std::vector<float> x, y;
  for (const P3& p : comb) {
    x.push_back(static_cast<float>(p.x));
    y.push_back(static_cast<float>(p.y));
  }
  EXPECT_EQ(POLY(x, y, static_cast<int>(x.size()), 6), 533);
  EXPECT_EQ(d.commandWords().back(), 10);  // the picture ended on the device
  EXPECT_EQ(ENDPIC(), 533);
}

TEST_F(Fill, PatternFillSendsRunsOfCellsTiledOnTheRaster) {
  // 100 raster units to a normalised unit; window and viewport 0..1.
  CaptureDriver& d = picture(1 | 0x20 | 0x02);
  poly({{0.1025, 0.1025, 0}, {0.5025, 0.1025, 0}, {0.5025, 0.3025, 0}, {0.1025, 0.3025, 0}}, 5);
  const std::vector<CapturedCall> c = d.commands();
  ASSERT_GE(c.size(), 3u);
  EXPECT_EQ(c[0].command(), 12 + 16 + 512);       // fill style 2
  EXPECT_EQ(c[1].command(), 12 + 256);             // software pattern begins
  EXPECT_EQ(c.back().command(), 12);               // and ends
  // Raster x 10.25 to 50.25 and rows 30 down to 11 (the bottom edge on
  // row 10 gives no span): pixels 10 to 49; style 5 is 1 2 / 3 4.
  ASSERT_EQ(c.size(), 3u + 20u);
  for (int i = 0; i < 20; ++i) {
    const CapturedCall& run = c[static_cast<std::size_t>(2 + i)];
    const int row = 30 - i;
    EXPECT_EQ(run.cls(), 11);
    EXPECT_EQ(run.type(), 6);
    EXPECT_EQ(run.argument(), 42);
    EXPECT_EQ(run.intArg(1), 10);
    EXPECT_EQ(run.intArg(2), row);
    for (int p = 0; p < 40; ++p) {
      const int x = 10 + p;
      const int want = row % 2 == 0 ? (x % 2 == 0 ? 3 : 4) : (x % 2 == 0 ? 1 : 2);
      ASSERT_EQ(run.intArg(3 + p), want) << "row " << row << " x " << x;
    }
  }
}

TEST_F(Fill, LongSpansAreSplitAndNarrowOnesSendNothing) {
  // Window x 0..2: 50 raster units to a window unit in x, 100 in y.
  CaptureDriver& d = picture(1 | 0x20 | 0x02, {0, 2, 0, 1, 0, 1});
  poly({{0.1, 0.2, 0}, {2.46, 0.2, 0}, {2.46, 0.215, 0}, {0.1, 0.215, 0}}, 5);
  std::vector<CapturedCall> runs;
  for (const CapturedCall& c : d.commands()) {
    if (c.cls() == 11 && c.type() == 6) runs.push_back(c);
  }
  // Row 21 from x 5 to 123 raster units: the pixels 5 to 122, 118 in all.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].argument(), 2 + 117);
  EXPECT_EQ(runs[1].argument(), 2 + 1);
  EXPECT_EQ(runs[1].intArg(1), runs[0].intArg(1) + 117);
  // From x 5.0 to 5.4: no pixel centre (5.5 is the first) lies inside.
  d.clear();
  poly({{0.1, 0.3, 0}, {0.108, 0.3, 0}, {0.108, 0.335, 0}, {0.1, 0.335, 0}}, 5);
  const std::vector<CapturedCall> c = d.commands();
  EXPECT_EQ(c.size(), 3u);  // fill style and the software-pattern bracket only
  for (const CapturedCall& k : c) EXPECT_FALSE(k.cls() == 11 && k.type() == 6);
}

TEST_F(Fill, DeviceSpansAreSentWhenTheDeviceFillsThem) {
  CaptureDriver& d = picture(1 | 0x20 | 0x04);
  poly({{0.105, 0.105, 0}, {0.505, 0.105, 0}, {0.505, 0.125, 0}, {0.105, 0.125, 0}}, 4);
  const std::vector<CapturedCall> c = d.commands();
  ASSERT_EQ(c.size(), 4u);  // fill style, definition, rows 12 and 11
  EXPECT_EQ(c[1].cls(), 11);
  EXPECT_EQ(c[1].type(), 2);
  for (std::size_t i = 2; i < c.size(); ++i) {
    EXPECT_EQ(c[i].command(), 11 + 8 * 16 + 3 * 256);
    EXPECT_EQ(c[i].intArg(1), 10);
    EXPECT_EQ(c[i].intArg(2), 50);
  }
}

TEST_F(Fill, HatchDefinitionsAreSentOncePerOpenDevice) {
  CaptureDriver& d = picture(1 | 0x10);
  const std::vector<P3> tri = {{0.1, 0.1, 0}, {0.5, 0.1, 0}, {0.3, 0.4, 0}};
  for (int style = 3; style <= 10; ++style) {
    d.clear();
    poly(tri, style);
    const std::vector<CapturedCall> c = d.commands();
    ASSERT_EQ(c.size(), 8u);  // style, definition, begin, move, 3 draws, end
    EXPECT_EQ(c[1].command(), 11 + 3 * 16 + 2 * 256);
    EXPECT_EQ(c[1].intArg(1), style);
    const double degrees = (std::array<double, 8>{135, 90, 45, 0, 157.5, 112.5, 67.5, 22.5})[style - 3];
    EXPECT_EQ(c[1].intArg(2), static_cast<int>(100.0f * static_cast<float>(degrees * std::numbers::pi / 180)));
    EXPECT_EQ(c[2].command(), 8 + 11 * 16 + style * 256);
  }
  d.clear();
  poly(tri, 7);
  EXPECT_EQ(d.commands().size(), 7u);  // no second definition
  d.clear();
  poly(tri, 60);                       // a style the device knows: no definition at all
  EXPECT_EQ(d.commands().size(), 7u);
  // A new open of the device sends the definitions again.
  EXPECT_EQ(ENDPIC(), 0);
  EXPECT_EQ(RLSDEV(kPsDevice), 0);
  EXPECT_EQ(NITDEV(kPsDevice), 0);
  EXPECT_EQ(BGNPIC(2), 0);
  d.clear();
  poly(tri, 7);
  EXPECT_EQ(d.commands().size(), 8u);
}

TEST_F(Fill, StylesAboveTheDevicesCountAreHatchedInSoftware) {
  // Hatch-style field 2: the device knows styles up to 4.
  CaptureDriver& d = picture(1 | 0x10 | (2 << 11));
  poly({{0.1, 0.1, 0}, {0.5, 0.1, 0}, {0.3, 0.4, 0}}, 5);
  const std::vector<int> w = d.commandWords();
  EXPECT_EQ(std::count(w.begin(), w.end(), 8 + 11 * 16 + 5 * 256), 0);
  EXPECT_GT(w.size(), 20u);
}

TEST_F(Fill, PatternDefinitionCarriesTheStylesCells) {
  CaptureDriver& d = picture(1 | 0x20 | 0x08);
  poly({{0.1, 0.1, 0}, {0.5, 0.1, 0}, {0.3, 0.4, 0}}, 8);
  const std::vector<CapturedCall> c = d.commands();
  ASSERT_EQ(c.size(), 8u);  // style, definition, begin, move, 3 draws, end
  const CapturedCall& def = c[1];
  EXPECT_EQ(def.command(), 11 + 2 * 16 + 19 * 256);
  EXPECT_EQ(std::vector<int>(def.words.begin() + 1, def.words.end()),
            (std::vector<int>{8, 4, 4, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0}));
}

}  // namespace
}  // namespace wr::test

namespace wr::test {
namespace {

TEST_F(Fill, ClippedSoftwareFillUnderAScaleStaysInTheWindow) {
  // User 0.3 .. 0.7 is window 0.6 .. 1.4; the clipped outline goes back to
  // user coordinates through the inverse and is hatched inside 0.6 .. 1.
  CaptureDriver& d = picture(1);
  SCAL(2, 0);
  CLICTL(1);
  poly({{0.3, 0.2, 0}, {0.7, 0.2, 0}, {0.7, 0.45, 0}, {0.3, 0.45, 0}}, 6);
  const auto pieces = hatchPieces(d);
  ASSERT_EQ(pieces.size(), 50u);  // the lines 0.01 apart across 0.4 .. 0.9
  for (const auto& [a, b] : pieces) {
    for (const P3& p : {a, b}) {
      EXPECT_NEAR(std::clamp(p.x, 0.6, 1.0), p.x, 1e-5);
      EXPECT_NEAR(std::clamp(p.y, 0.4, 0.9), p.y, 1e-5);
    }
  }
}

}  // namespace
}  // namespace wr::test
