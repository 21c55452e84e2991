// tests/graphics/plot/hatch_test.cpp: hatch lines clipped to outlines:
// where they fall, their directions, groups and crossings, rings with
// holes, lines with more crossings than the buffer holds, outlines whose
// crossings do not pair, and filling.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "plot_fixture.h"

namespace wr::test {
namespace {

using Hatch = PlotTest;

constexpr float kD = 0.125f;
const std::array<float, 4> kSquareX{0.25f, 0.75f, 0.75f, 0.25f}, kSquareY{0.25f, 0.25f, 0.75f, 0.75f};

int hatchSquare(float angle) {
  return HATPOL(kSquareX, kSquareY, 4, {}, 0, 0.25f, 0.25f, kD, angle, 1);
}

// Even-odd inside test of one ring, written out here.
bool insideRing(const std::vector<float>& x, const std::vector<float>& y, float px, float py) {
  bool in = false;
  for (std::size_t i = 0, j = x.size() - 1; i < x.size(); j = i++) {
    if ((y[i] > py) != (y[j] > py) && px < (x[j] - x[i]) * (py - y[i]) / (y[j] - y[i]) + x[i]) in = !in;
  }
  return in;
}

TEST_F(Hatch, SquareGetsLinesAboveItsBottomEdgeToAndFro) {
  CaptureDriver& d = picture();
  EXPECT_EQ(hatchSquare(0), 0);
  const Drawing dr = decode(d);
  // The line on the bottom edge has no crossing; the one on the top edge
  // crosses both sides. The sweep begins forwards on the bottom line.
  ASSERT_EQ(dr.segs.size(), 4u);
  const float ys[4] = {0.375f, 0.5f, 0.625f, 0.75f};
  for (int i = 0; i < 4; ++i) {
    const Seg& s = dr.segs[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.y1, ys[i]);
    EXPECT_EQ(s.y2, ys[i]);
    EXPECT_EQ(s.x1, i % 2 == 0 ? 0.75f : 0.25f) << i;
    EXPECT_EQ(s.x2, i % 2 == 0 ? 0.25f : 0.75f) << i;
  }
}

std::set<std::array<long, 4>> lineSet(const Drawing& dr) {
  std::set<std::array<long, 4>> r;
  const auto q = [](float v) { return std::lround(v * 1e5); };
  for (const Seg& s : dr.segs) {
    // A line lying on an edge of the turned outline may leave a point.
    if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) < 1e-4f) continue;
    std::array<long, 4> k{q(s.x1), q(s.y1), q(s.x2), q(s.y2)};
    if (k[0] > k[2] || (k[0] == k[2] && k[1] > k[3])) k = {k[2], k[3], k[0], k[1]};
    r.insert(k);
  }
  return r;
}

TEST_F(Hatch, AnglesHalfATurnApartGiveTheSameFamily) {
  CaptureDriver& d = picture();
  const auto family = [&](float angle) {
    d.clear();
    EXPECT_EQ(hatchSquare(angle), 0);
    return lineSet(decode(d));
  };
  // The same lines, but for the one on an edge of the square: which edge
  // counts depends on the direction of the sweep.
  const auto interior = [](std::set<std::array<long, 4>> lines) {
    std::erase_if(lines, [](const std::array<long, 4>& k) { return k[0] == 25000 || k[0] == 75000; });
    return lines;
  };
  const auto vertical = family(1.5707964f);
  EXPECT_EQ(vertical.size(), 4u);
  for (const auto& k : vertical) EXPECT_EQ(k[0], k[2]);
  const auto down = family(-1.5707964f);
  EXPECT_EQ(down.size(), 4u);
  EXPECT_EQ(interior(down), interior(vertical));
  EXPECT_EQ(interior(vertical).size(), 3u);
  const auto flat = family(0);
  EXPECT_EQ(family(3.1415927f), flat);
  // Within 0.001 of a whole turn the lines are not turned at all.
  d.clear();
  EXPECT_EQ(hatchSquare(0.0005f), 0);
  const std::vector<int> words = d.commandWords();
  d.clear();
  EXPECT_EQ(hatchSquare(0), 0);
  EXPECT_EQ(d.commandWords(), words);
  // A diagonal family: every segment at 45 degrees, its ends on the square.
  const auto diagonal = family(0.7853982f);
  EXPECT_FALSE(diagonal.empty());
  for (const auto& k : diagonal) EXPECT_NEAR(k[3] - k[1], k[2] - k[0], 2);
}

TEST_F(Hatch, GroupsDrawEachOffsetWholeBeforeTheNext) {
  CaptureDriver& d = picture();
  EXPECT_EQ(HACREP(3, 0.5f, 0, 0), 0);  // lines at -D/4, 0 and +D/4
  EXPECT_EQ(hatchSquare(0), 0);
  std::vector<float> ys;
  for (const Seg& s : decode(d).segs) ys.push_back(s.y1);
  const std::vector<float> want = {0.34375f, 0.46875f, 0.59375f, 0.71875f, 0.375f,   0.5f,
                                   0.625f,   0.75f,    0.28125f, 0.40625f, 0.53125f, 0.65625f};
  EXPECT_EQ(ys, want);
}

TEST_F(Hatch, CrossingFamilyAtRightAngles) {
  CaptureDriver& d = picture();
  EXPECT_EQ(HACREP(1, 0, 1, 0), 0);
  EXPECT_EQ(hatchSquare(0), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 8u);
  for (std::size_t i = 4; i < 8; ++i) {
    const Seg& s = dr.segs[i];
    EXPECT_EQ(s.x1, s.x2);
    EXPECT_NEAR(std::fabs(s.y2 - s.y1), 0.5f, 1e-6);
  }
  std::set<float> xs;
  for (std::size_t i = 4; i < 8; ++i) xs.insert(std::round(dr.segs[i].x1 * 1e5f) / 1e5f);
  EXPECT_EQ(xs, (std::set<float>{0.25f, 0.375f, 0.5f, 0.625f}));
}

TEST_F(Hatch, InnerRingStaysClear) {
  CaptureDriver& d = picture();
  const std::vector<float> ox{0.2f, 0.8f, 0.8f, 0.2f}, oy{0.2f, 0.2f, 0.8f, 0.8f};
  const std::vector<float> ix{0.4f, 0.6f, 0.6f, 0.4f}, iy{0.4f, 0.4f, 0.6f, 0.6f};
  std::vector<float> x = ox, y = oy;
  x.insert(x.end(), ix.begin(), ix.end());
  y.insert(y.end(), iy.begin(), iy.end());
  const std::array<int, 1> rings{5};
  EXPECT_EQ(HATPOL(x, y, 8, rings, 1, 0.1f, 0.1f, 0.03f, 0.3f, 1), 0);
  const Drawing dr = decode(d);
  ASSERT_GT(dr.segs.size(), 20u);
  int split = 0;
  for (const Seg& s : dr.segs) {
    const float mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
    EXPECT_TRUE(insideRing(ox, oy, mx, my) && !insideRing(ix, iy, mx, my)) << mx << " " << my;
    if (std::fabs(s.x2 - s.x1) < 0.5f && (insideRing(ix, iy, s.x1, s.y1) || std::fabs(s.y1 - 0.5f) < 0.15f)) ++split;
  }
  EXPECT_GT(split, 0);
}

TEST_F(Hatch, LinesCrossingMoreThanFortyEdgesAreDrawnWhole) {
  // A comb of 30 teeth: each line through the teeth crosses 60 edges.
  CaptureDriver& d = picture();
  const float left = 0.0625f, pitch = 1.0f / 32, tooth = 1.0f / 64;
  const float base = 0.0625f, top = 0.9375f, neck = 0.1875f;
  const float right = left + 29 * pitch + tooth;
  std::vector<float> x{left, right, right}, y{base, base, top};
  for (int i = 29; i >= 0; --i) {
    const float l = left + static_cast<float>(i) * pitch;
    if (i != 29) {
      x.insert(x.end(), {l + tooth, l + tooth});
      y.insert(y.end(), {neck, top});
    }
    x.push_back(l);
    y.push_back(top);
    if (i != 0) {
      x.push_back(l);
      y.push_back(neck);
    }
  }
  const int n = static_cast<int>(x.size());
  EXPECT_EQ(HATPOL(x, y, n, {}, 0, 0, 0, 0.125f, 0, 1), 0);
  const Drawing dr = decode(d);
  // One line through the base, six through the teeth.
  ASSERT_EQ(dr.segs.size(), 1u + 6u * 30u);
  EXPECT_EQ(dr.segs[0].y1, 0.125f);
  for (int line = 0; line < 6; ++line) {
    const float yl = 0.25f + 0.125f * static_cast<float>(line);
    const bool backwards = line % 2 == 0;  // the base line went forwards
    for (int t = 0; t < 30; ++t) {
      const Seg& s = dr.segs[static_cast<std::size_t>(1 + line * 30 + t)];
      const int i = backwards ? 29 - t : t;
      const float l = left + static_cast<float>(i) * pitch;
      EXPECT_EQ(s.y1, yl);
      EXPECT_NEAR(s.x1, backwards ? l + tooth : l, 1e-6) << line << " " << t;
      EXPECT_NEAR(s.x2, backwards ? l : l + tooth, 1e-6) << line << " " << t;
    }
  }
}

TEST_F(Hatch, OutlineWhoseCrossingsDoNotPairIsReportedOnce) {
  picture();
  const float x[4] = {0.2f, 0.8f, 0.8f, 0.5f}, y[4] = {0.2f, 0.2f, 0.8f, std::nanf("")};
  PLENTR(prno::HACSEG);  // as from the segment routine
  EXPECT_EQ(HATPOL(x, y, 4, {}, 0, 0, 0, 0.1f, 0, 1), -2);
  EXPECT_EQ(PLEXIT(), 542);  // reported, not passed as done
  EXPECT_EQ(reportLines(), reportOf(54, 2, 7, prno::HACSEG, 0, 1));  // once for the area
}

TEST_F(Hatch, FillingHandsTheOutlineToThePolygonRoutine) {
  CaptureDriver& d = picture();
  const std::array<int, 1> rings{3};
  EXPECT_EQ(FILPOL(kSquareX, kSquareY, 4, rings, 1, 9, 9, 9, 9, 1), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.polys.size(), 1u);
  EXPECT_EQ(dr.polys[0].fill, 1);
  EXPECT_EQ(dr.polys[0].x.size(), 5u);  // four corners and back to the first
  EXPECT_TRUE(dr.segs.empty());
}

}  // namespace
}  // namespace wr::test
