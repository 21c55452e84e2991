// tests/graphics/plot/pie_test.cpp: pie segments: their spans by angle
// mode, areas and outlines, labels inside (with the hatching kept clear of
// the box) or beside the pie with leader arrows, turned labels, lines of a
// label, and arrows.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "plot_fixture.h"

namespace wr::test {
namespace {

constexpr float kPi = 3.1415927f, kH = 0.02f;
constexpr float kXc = 0.5f, kYc = 0.5f, kR = 0.3f;

class Pie : public PlotTest {
 protected:
  CaptureDriver& pie(std::vector<float> values) {
    CaptureDriver& d = picture();
    EXPECT_EQ(DEFPIE(kXc, kYc, kR), 0);
    EXPECT_EQ(PIEDEF(values, static_cast<int>(values.size())), 0);
    d.clear();
    return d;
  }
  static void set(std::string_view option, std::vector<int> ival, std::vector<float> rval = {}) {
    EXPECT_EQ(PIESET(option, ival, rval), 0) << option;
  }
};

float angleOf(float x, float y) {
  float a = std::atan2(y - kYc, x - kXc);
  return a < -1e-4f ? a + 2 * kPi : a;
}

// The box of the segments of a closed four-sided frame: x and y limits.
struct Limits {
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
};
Limits limitsOf(const std::vector<Seg>& segs) {
  Limits l;
  for (const Seg& s : segs) {
    l.x0 = std::min({l.x0, s.x1, s.x2});
    l.x1 = std::max({l.x1, s.x1, s.x2});
    l.y0 = std::min({l.y0, s.y1, s.y2});
    l.y1 = std::max({l.y1, s.y1, s.y2});
  }
  return l;
}

TEST_F(Pie, AngleModesTurnTheWholePie) {
  struct Case {
    int mode;
    float from, to;  // of segment 3 of the values 1, 1, 2
  };
  const Case cases[] = {{1, kPi, 2 * kPi}, {2, kPi - kPi / 4, 2 * kPi - kPi / 4}, {3, kPi / 2, 3 * kPi / 2}};
  CaptureDriver& d = pie({1, 1, 2});
  set("PER", {0});  // no label
  for (const Case& c : cases) {
    set("ANG", {c.mode}, {0});
    d.clear();
    EXPECT_EQ(HACSEG(3, "", -1), 0);  // the outline only
    const Drawing dr = decode(d);
    ASSERT_GE(dr.segs.size(), 4u);
    EXPECT_NEAR(angleOf(dr.segs.front().x1, dr.segs.front().y1), c.from, 1e-4) << c.mode;
    // The arc ends where the line to the centre begins.
    const Seg& toCentre = dr.segs[dr.segs.size() - 2];
    EXPECT_NEAR(angleOf(toCentre.x1, toCentre.y1), std::fmod(c.to, 2 * kPi), 1e-4) << c.mode;
    EXPECT_NEAR(toCentre.x2, kXc, 1e-6);
    EXPECT_NEAR(toCentre.y2, kYc, 1e-6);
    for (std::size_t i = 0; i + 2 < dr.segs.size(); ++i) {
      EXPECT_NEAR(std::hypot(dr.segs[i].x2 - kXc, dr.segs[i].y2 - kYc), kR, 1e-5);
    }
  }
}

TEST_F(Pie, SolidSegmentsHaveAnOutlineOnlyWhenItShows) {
  CaptureDriver& d = pie({1, 1, 2});
  set("PER", {0});
  EXPECT_EQ(FILSEG(1, "", 1), 0);
  Drawing dr = decode(d);
  EXPECT_EQ(dr.polys.size(), 1u);
  EXPECT_TRUE(dr.segs.empty());
  d.clear();
  EXPECT_EQ(FILSEG(1, "", 2), 0);
  EXPECT_FALSE(decode(d).segs.empty());
  set("OUTLIN", {3});
  d.clear();
  EXPECT_EQ(FILSEG(1, "", 1), 0);
  dr = decode(d);
  ASSERT_FALSE(dr.segs.empty());
  EXPECT_EQ(dr.segs.front().colour, 3);
  EXPECT_EQ(dr.colours.back(), 1);  // the caller's colour again
}

TEST_F(Pie, NegativeSegmentDrawsItsLabelAlone) {
  CaptureDriver& d = pie({1, 1, 2});
  EXPECT_EQ(HACSEG(-2, "B", 45), 0);
  const Drawing dr = decode(d);
  EXPECT_TRUE(dr.polys.empty());
  ASSERT_EQ(dr.texts.size(), 1u);
  EXPECT_EQ(dr.texts[0].text, "B25.0%");
  EXPECT_EQ(dr.segs.size(), 4u);  // the frame of the label
  // Inside segment 2 (90 to 180 degrees).
  const Limits l = limitsOf(dr.segs);
  EXPECT_LT(l.x1, kXc);
  EXPECT_GT(l.y0, kYc);
  EXPECT_LT(std::hypot(l.x0 - kXc, l.y1 - kYc), kR);
}

TEST_F(Pie, HatchingLeavesAnInsideLabelClear) {
  CaptureDriver& d = pie({3, 1});  // segment 1 spans three quarters
  EXPECT_EQ(HACSEG(1, "Wave", 0), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 1u);
  EXPECT_EQ(dr.texts[0].text, "Wave75.0%");
  // The frame is drawn after the area and its outline: its four sides
  // come right before the text.
  const std::size_t n = dr.segs.size();
  ASSERT_GT(n, 30u);
  const Limits box = limitsOf(std::vector<Seg>(dr.segs.end() - 4, dr.segs.end()));
  EXPECT_LT(std::hypot(box.x0 - kXc, box.y1 - kYc), kR);  // inside the circle
  int hatch = 0;
  for (std::size_t i = 0; i + 4 < n; ++i) {
    const Seg& s = dr.segs[i];
    if (s.y1 != s.y2) continue;  // outline pieces
    ++hatch;
    const float mx = (s.x1 + s.x2) / 2;
    const bool through = s.y1 > box.y0 + 1e-5f && s.y1 < box.y1 - 1e-5f && mx > box.x0 && mx < box.x1;
    EXPECT_FALSE(through) << s.x1 << " " << s.x2 << " " << s.y1;
  }
  EXPECT_GT(hatch, 30);
}

TEST_F(Pie, LabelThatDoesNotFitGoesBesideOrIsDropped) {
  CaptureDriver& d = pie({1, 20});  // segment 1 spans 17 degrees
  set("INS", {2});
  EXPECT_EQ(HACSEG(1, "A long label", -1), 0);
  Drawing dr = decode(d);
  EXPECT_TRUE(dr.texts.empty());
  EXPECT_FALSE(dr.segs.empty());  // the segment itself

  set("INS", {1});
  d.clear();
  EXPECT_EQ(HACSEG(1, "A long label", -1), 0);
  dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 1u);
  EXPECT_GT(dr.texts[0].x, kXc + kR);  // right of the pie
  // The arrow's head reaches to just outside the circle at the bisector.
  const float am = kPi / 21;
  bool tip = false;
  for (const Seg& s : dr.segs) {
    const float r = std::hypot(s.x2 - kXc, s.y2 - kYc);
    tip = tip || (std::fabs(r - (kR + kH / 8)) < 1e-4f && std::fabs(angleOf(s.x2, s.y2) - am) < 1e-3f);
  }
  EXPECT_TRUE(tip);
}

TEST_F(Pie, BesideThePieTheSideFollowsTheBisector) {
  struct Case {
    std::vector<float> values;  // segment 1's bisector at 30 or 60 degrees
    float bisector;
    bool right;
  };
  const Case cases[] = {{{60, 300}, kPi / 6, true}, {{120, 240}, kPi / 3, false}};
  CaptureDriver& d = pie({1});
  set("INS", {0});
  set("BOXPOS", {2});
  for (const Case& c : cases) {
    EXPECT_EQ(PIEDEF(c.values, 2), 0);
    d.clear();
    EXPECT_EQ(HACSEG(1, "S", -1), 0);
    const Drawing dr = decode(d);
    const Limits box = limitsOf(std::vector<Seg>(dr.segs.end() - 4, dr.segs.end()));
    // The leader's radial leg ends 6 q (q = h / 8) outside the circle; the
    // box hangs beside that knee or stands on it.
    const float reach = kR + 6 * kH / 8;
    const float kx = kXc + reach * std::cos(c.bisector), ky = kYc + reach * std::sin(c.bisector);
    if (c.right) {
      EXPECT_NEAR((box.y0 + box.y1) / 2, ky, 1e-5);
      EXPECT_GT(box.x0, kx);
    } else {
      EXPECT_NEAR((box.x0 + box.x1) / 2, kx, 1e-5);
      EXPECT_GT(box.y0, ky);
    }
  }
}

TEST_F(Pie, TurnedLabelsReadFromLeftToRight) {
  CaptureDriver& d = pie({1, 2});  // bisectors at 60 and 240 degrees
  set("ROT", {1});
  set("INS", {0});
  for (int segment : {1, 2}) {
    d.clear();
    EXPECT_EQ(HACSEG(segment, "T", -1), 0);
    const Drawing dr = decode(d);
    ASSERT_EQ(dr.texts.size(), 1u);
    EXPECT_NEAR(dr.texts[0].angle(), kPi / 3, 1e-4) << segment;
  }
  std::array<float, 10> r{};
  EXPECT_EQ(DATCHR({}, 0, r, 10), 0);
  EXPECT_EQ(r[7], 0);  // the caller's text direction is back
}

TEST_F(Pie, LinesOfACentredLabelShareTheirCentre) {
  CaptureDriver& d = pie({1, 1});
  set("PER", {0});
  EXPECT_EQ(HACSEG(-1, "Wave*Nheight", -1), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 2u);
  const Txt& a = dr.texts[0];
  const Txt& b = dr.texts[1];
  EXPECT_EQ(a.text, "Wave");
  EXPECT_EQ(b.text, "height");
  EXPECT_FLOAT_EQ(a.jx, 0.5f);
  const auto centre = [](const Txt& t) { return t.x + 0.5f * (static_cast<float>(t.text.size()) - 0.3f) * 0.01f; };
  EXPECT_NEAR(centre(a), centre(b), 1e-6);
  EXPECT_NEAR(a.y - b.y, kH, 1e-6);
}

TEST_F(Pie, DataValuesExplosionAndACommonBoxWidth) {
  CaptureDriver& d = pie({5, 3, 1, 0.3f});  // formats: the widest, 0.3 as 0.3
  set("PER", {0});
  set("DATA kN", {1});
  set("EXP", {1}, {0.05f});
  set("BOXWI", {1});
  set("INS", {0});
  EXPECT_EQ(HACSEG(1, "A", -1), 0);
  Drawing dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 1u);
  EXPECT_EQ(dr.texts[0].text, "A5.0kN");
  // The segment's corner is its exploded centre, on the bisector.
  const float am = kPi * 5 / 9.3f;
  bool corner = false;
  for (const Seg& s : dr.segs) {
    corner = corner || (std::fabs(s.x2 - (kXc + 0.05f * std::cos(am))) < 1e-5f &&
                        std::fabs(s.y2 - (kYc + 0.05f * std::sin(am))) < 1e-5f);
  }
  EXPECT_TRUE(corner);
  const float wide = limitsOf(std::vector<Seg>(dr.segs.end() - 4, dr.segs.end())).x1 -
                     limitsOf(std::vector<Seg>(dr.segs.end() - 4, dr.segs.end())).x0;
  // A shorter label takes the first one's box width.
  d.clear();
  EXPECT_EQ(HACSEG(4, "", -1), 0);
  dr = decode(d);
  ASSERT_EQ(dr.texts.size(), 1u);
  EXPECT_EQ(dr.texts[0].text, "0.3kN");
  const Limits box = limitsOf(std::vector<Seg>(dr.segs.end() - 4, dr.segs.end()));
  EXPECT_NEAR(box.x1 - box.x0, wide, 1e-5);
}

TEST_F(Pie, ArrowShorterThanItsHeadIsAllHead) {
  CaptureDriver& d = picture();
  EXPECT_EQ(PLARRW(0.5f, 0.5f, 0.505f, 0.5f, 0.3f, 1, false), 0);  // head 0.006
  EXPECT_EQ(decode(d).segs.size(), 3u);
  d.clear();
  EXPECT_EQ(PLARRW(0.2f, 0.5f, 0.4f, 0.5f, 0.3f, 1, true), 0);
  const Drawing dr = decode(d);
  ASSERT_EQ(dr.segs.size(), 3u + 3u + 1u);  // three fill lines, the head, the shaft
  for (int i = 0; i < 3; ++i) {
    const Seg& s = dr.segs[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.y1, s.y2);
    EXPECT_NEAR(s.y1, 0.5f - 0.0015f * static_cast<float>(i - 1), 1e-6);  // across, to the right first
  }
  const Seg& shaft = dr.segs.back();
  EXPECT_NEAR(shaft.x1, 0.4f - 0.3f * kH, 1e-6);
  EXPECT_NEAR(shaft.x2, 0.2f, 1e-6);
}

}  // namespace
}  // namespace wr::test
