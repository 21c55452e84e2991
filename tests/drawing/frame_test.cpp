// tests/drawing/frame_test.cpp: the plot frame (border, header with
// program, version, date and time, company name, separator, logo), the
// frame-text writer, the character size, lines and the logo's outline.
#include <cmath>
#include <ctime>

#include "drawing/logo.h"
#include "drawing_fixture.h"

namespace wr::test {
namespace {

using Frame = DrawingTest;

// Today's date as "dd MMM yyyy" and the time as "hh:mm", from the C library.
std::string today() {
  const std::time_t t = std::time(nullptr);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d %b %Y", std::localtime(&t));
  std::string s(buf);
  for (char& c : s) c = upperAscii(c);
  return s;
}
std::string now() {
  const std::time_t t = std::time(nullptr);
  char buf[16];
  std::strftime(buf, sizeof buf, "%H:%M", std::localtime(&t));
  return buf;
}

// The frame of a drawing with nothing in its display, with hardware text.
Drawing frameOf(CaptureDriver& ps) {
  dw::dwState().software = 0;
  int st = 99;
  DWBDRW(st);
  EXPECT_EQ(st, 0);
  DWBDIS("GRAPH", "G", st);
  DWEDIS(st);
  ps.clear();
  DWEDRW(st);
  EXPECT_EQ(st, 0);
  return decode(ps);
}

const Txt* textAt(const Drawing& d, std::string_view text) {
  for (const Txt& t : d.texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

TEST_F(Frame, HeaderShowsProgramVersionAndDateCompanyAndSeparator) {
  initWithGraph();
  dw::dwState().company = padded("North Sea Yard", 60);
  const Drawing d = frameOf(*ps_);
  // The reserved display's characters: 0.8 / 80 wide and 0.8 / 40 high.
  const float w = 0.01f, h = 0.02f;
  const Txt* header = textAt(d, "OMBRA WAVEREST 6.9-02");
  ASSERT_NE(header, nullptr);
  EXPECT_NEAR(header->x, w, 1e-5);
  EXPECT_NEAR(header->y, 1 - 1.1f * h, 1e-5);
  const std::string date = today();
  const Txt* when = textAt(d, date);
  ASSERT_NE(when, nullptr) << date;
  EXPECT_NEAR(when->x, 1 - (static_cast<float>(date.size()) + 1) * w, 1e-5);
  const Txt* company = textAt(d, "North Sea Yard");
  ASSERT_NE(company, nullptr);
  EXPECT_NEAR(company->x, (1 - 14 * w) / 2, 1e-5);
  EXPECT_EQ(d.texts.size(), 3u);
  // The border, then the separator across the page below the header.
  ASSERT_EQ(d.segs.size(), 5u);
  EXPECT_NEAR(d.segs[0].x1, 0, 1e-6);
  EXPECT_NEAR(d.segs[1].x2, 1, 1e-6);
  EXPECT_NEAR(d.segs[2].y2, 1, 1e-6);
  const Seg& separator = d.segs[4];
  EXPECT_NEAR(separator.y1, 1 - 1.5f * h, 1e-5);
  EXPECT_NEAR(separator.x2 - separator.x1, 1, 1e-5);
}

TEST_F(Frame, TimeFollowsTheDateWithoutTheSeconds) {
  initWithGraph("PROG TIME");
  const std::string before = now();
  const Drawing d = frameOf(*ps_);
  const std::string after = now();
  EXPECT_NE(textAt(d, "WAVEREST"), nullptr);
  const bool found = textAt(d, today() + " " + before) != nullptr || textAt(d, today() + " " + after) != nullptr;
  EXPECT_TRUE(found) << (d.texts.size() > 1 ? d.texts[1].text : "");
}

TEST_F(Frame, ABlankFrameIsTheBorderAlone) {
  initWithGraph("");
  const Drawing d = frameOf(*ps_);
  EXPECT_TRUE(d.texts.empty());
  EXPECT_EQ(d.segs.size(), 4u);
  EXPECT_EQ(dw::dwState().scaleY, 1.0f);
}

TEST_F(Frame, UserTextsPrintAsWrittenAndFullLinesKeepTheirNewLine) {
  initWithGraph();
  dw::dwState().software = 0;
  begin();
  // Two full 80-character lines, the first with the escape character in it.
  std::string first(80, 'a'), second(80, 'b');
  first[10] = '@';
  const std::vector<std::string> lines{first, second};
  const std::array<float, 3> at{0.1f, 0.5f, 0};
  int st = 99;
  DWDFTX(0, at, lines, 2, st, 80);
  EXPECT_EQ(st, 0);
  const Drawing d = decode(*ps_);
  ASSERT_EQ(d.texts.size(), 2u);
  EXPECT_EQ(d.texts[0].text, first);
  EXPECT_EQ(d.texts[1].text, second);
  EXPECT_NEAR(d.texts[1].x, 0.1f, 1e-5);  // the second line starts under the first
  EXPECT_NEAR(d.texts[1].y, 0.5f - dw::dwState().charHeight, 1e-5);
  DWDFTX(0, at, lines, 0, st, 80);
  EXPECT_EQ(st, -1);
  end();
}

TEST_F(Frame, CharacterSizesRelativeAndAbsolute) {
  initWithGraph();
  begin();
  const dw::DwState& s = dw::dwState();
  const float w = s.charWidth, h = s.charHeight;
  DWSCHS("RELATIVE", 2);
  EXPECT_FLOAT_EQ(s.charWidth, 2 * w);
  DWSCHS("r", 2);
  EXPECT_FLOAT_EQ(s.charHeight, 4 * h);
  DWSCHS("Absolute", 2);
  EXPECT_FLOAT_EQ(s.charWidth, 2 * w);
  EXPECT_FLOAT_EQ(s.charHeight, 2 * h);
  DWSCHS("BIG", 2);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWSCHS called with illegal OPTION: BIG and factor: 2.0"}));
  end();
}

TEST_F(Frame, ALineBeyondTheWindowIsNotDrawnButCountsForTheFrame) {
  initWithGraph();
  begin();
  const std::array<float, 2> x{-2, -1}, y{0.5f, 3}, z{0, 0};
  int st = 99;
  DWDLIN(0, x, y, z, 1, st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(decode(*ps_).segs.empty());
  EXPECT_EQ(dw::dwState().box.overall[0], -2.0f);
  EXPECT_EQ(dw::dwState().box.overall[3], 3.0f);
  end();
  DWDLIN(0, x, y, z, 1, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Programming error using Ploven routine DWDLIN",
                                                     "A display is not being drawn"}));
}

TEST_F(Frame, LogoBoxByHeightOrWidthAndAnchor) {
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  HLXSIZ("LR", 1, 0, "H", 1.3f, x0, x1, y0, y1);
  EXPECT_NEAR(x1 - x0, 1.3 * 376 / 588, 1e-6);
  EXPECT_NEAR(x0, 1 - 1.3 * 376 / 588, 1e-6);
  EXPECT_NEAR(y1, 1.3, 1e-6);
  HLXSIZ("C", 0, 0, "w", 376, x0, x1, y0, y1);
  EXPECT_NEAR(y0, -294, 1e-4);
  EXPECT_NEAR(x1, 188, 1e-4);
  EXPECT_EQ(exitCodeOf([&] { HLXSIZ("UL", 0, 0, "X", 1, x0, x1, y0, y1); }), 1);
}

// B(t) of a cubic by de Casteljau's construction.
std::array<double, 2> casteljau(const std::array<std::array<double, 2>, 4>& p, double t) {
  auto lerp = [t](const std::array<double, 2>& a, const std::array<double, 2>& b) {
    return std::array<double, 2>{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
  };
  const auto a = lerp(p[0], p[1]), b = lerp(p[1], p[2]), c = lerp(p[2], p[3]);
  const auto d = lerp(a, b), e = lerp(b, c);
  return lerp(d, e);
}

TEST_F(Frame, LogoPolygonsFollowTheirBezierSegments) {
  initWithGraph();
  begin();
  // A box of 0.001 window units per figure unit.
  HLXDRW(0.1f, 0.476f, 0.1f, 0.688f, 35, 36, 0);
  const Drawing d = decode(*ps_);
  ASSERT_EQ(d.polys.size(), 22u);
  const std::vector<int> colours{35, 0, 0, 0, 35, 35, 35, 0, 36, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 36, 0};
  std::vector<int> got;
  for (const Poly& p : d.polys) got.push_back(p.colour);
  EXPECT_EQ(got, colours);
  // The sun (the ninth polygon): its first quarter runs from (286, 420)
  // through the control points (286, 470) and (246, 510) to (196, 510).
  const std::array<std::array<double, 2>, 4> quarter{{{286, 420}, {286, 470}, {246, 510}, {196, 510}}};
  const Poly& sun = d.polys[8];
  ASSERT_GE(sun.x.size(), 11u);
  for (int k = 0; k <= 10; ++k) {
    const auto b = casteljau(quarter, k / 10.0);
    EXPECT_NEAR(sun.x[static_cast<std::size_t>(k)], 0.1 + (b[0] - 8) * 0.001, 2e-6) << k;
    EXPECT_NEAR(sun.y[static_cast<std::size_t>(k)], 0.1 + (b[1] - 12) * 0.001, 2e-6) << k;
  }
  // B(1/2) = (P0 + 3 P1 + 3 P2 + P3) / 8 = (259.75, 483.75).
  EXPECT_NEAR(sun.x[5], 0.1 + 251.75 * 0.001, 2e-6);
  EXPECT_NEAR(sun.y[5], 0.1 + 471.75 * 0.001, 2e-6);
  // Every outline lies in the figure's box.
  for (const Poly& p : d.polys) {
    for (std::size_t i = 0; i < p.x.size(); ++i) {
      EXPECT_GE(p.x[i], 0.1f - 1e-6f);
      EXPECT_LE(p.x[i], 0.476f + 1e-6f);
      EXPECT_GE(p.y[i], 0.1f - 1e-6f);
      EXPECT_LE(p.y[i], 0.688f + 1e-6f);
    }
  }
  end();
}

TEST_F(Frame, PointsCloserThanTheDeviceShowsAreLeftOut) {
  // Raster steps of 4 and 5: the tolerance is 2 (half the smaller).
  ps_->describeReals = {297.0f / 210.0f, 1.0f, 10000.0f, 0.21f, 4.0f, 50.0f, 5.0f};
  initWithGraph();
  begin();
  HLXDRW(0.1f, 0.476f, 0.1f, 0.688f, 35, 36, 0);
  const Drawing d = decode(*ps_);
  ASSERT_EQ(d.polys.size(), 22u);
  // The pebble, 20 units across, moves about 1.6 units a step: every
  // other point goes.
  EXPECT_LT(d.polys[21].x.size(), 30u);
  // The lowest slit of the sun, 5 units high, keeps its four corners (with
  // the start again and the kernel's closing point).
  EXPECT_EQ(d.polys[9].x.size(), 6u);
  end();
}

TEST_F(Frame, TheLogoIsDrawnAtTheLeftOfTheHeaderWhenAskedFor) {
  initWithGraph("HLX PROG");
  const Drawing d = frameOf(*ps_);
  ASSERT_EQ(d.polys.size(), 22u);
  const float w = 0.01f, h = 0.02f;
  // Its box: 1.3 h high from 0.1 h below the top, from w on.
  float xmax = 0;
  for (const Poly& p : d.polys) {
    for (float x : p.x) xmax = std::max(xmax, x);
  }
  EXPECT_NEAR(xmax, w + 1.3f * h * 376 / 588, 1e-5);
  const Txt* header = textAt(d, "WAVEREST");
  ASSERT_NE(header, nullptr);
  EXPECT_NEAR(header->x, xmax + w, 1e-5);
}

}  // namespace
}  // namespace wr::test
