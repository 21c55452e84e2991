// drawing/logo.cpp: the logo's outline (a rounded blue panel of sea with
// three breaking wave lines, an arched sky with a green sun cut by eleven
// slits, a green sandbank with one pebble), its box, and its drawing as
// filled polygons.
#include "drawing/logo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"

namespace wr {

namespace dw {

namespace {

constexpr LogoStep M(float u, float v) { return {'M', {{u, v}, {0, 0}, {0, 0}}}; }
constexpr LogoStep L(float u, float v) { return {'L', {{u, v}, {0, 0}, {0, 0}}}; }
constexpr LogoStep C(float u1, float v1, float u2, float v2, float u3, float v3) {
  return {'C', {{u1, v1}, {u2, v2}, {u3, v3}}};
}

// The panel of sea: the whole figure with rounded corners.
constexpr std::array<LogoStep, 9> kPanel{M(44, 12),  L(348, 12), C(368, 12, 384, 28, 384, 48),
                                         L(384, 564), C(384, 584, 368, 600, 348, 600), L(44, 600),
                                         C(24, 600, 8, 584, 8, 564), L(8, 48), C(8, 28, 24, 12, 44, 12)};

// A wave line across the panel: a band 22 units high whose edges swing
// through two periods.
constexpr std::array<LogoStep, 11> waveLine(float v) {
  return {M(8, v),
          C(39, v + 24, 71, v + 24, 102, v),
          C(133, v - 24, 165, v - 24, 196, v),
          C(227, v + 24, 259, v + 24, 290, v),
          C(321, v - 24, 353, v - 24, 384, v),
          L(384, v + 22),
          C(353, v - 2, 321, v - 2, 290, v + 22),
          C(259, v + 46, 227, v + 46, 196, v + 22),
          C(165, v - 2, 133, v - 2, 102, v + 22),
          C(71, v + 46, 39, v + 46, 8, v + 22),
          L(8, v)};
}
constexpr auto kWave1 = waveLine(80), kWave2 = waveLine(160), kWave3 = waveLine(240);

// The blue curl of a breaking wave inside each wave line.
constexpr std::array<LogoStep, 3> curl(float v) {
  return {M(120, v + 10), C(130, v + 30, 150, v + 30, 158, v + 14), C(148, v + 20, 134, v + 20, 120, v + 10)};
}
constexpr auto kCurl1 = curl(80), kCurl2 = curl(160), kCurl3 = curl(240);

// The arched sky above the sea.
constexpr std::array<LogoStep, 6> kSky{M(40, 330),  L(352, 330), L(352, 440), C(352, 510, 282, 568, 196, 568),
                                       C(110, 568, 40, 510, 40, 440), L(40, 330)};

// The sun standing on the horizon.
constexpr std::array<LogoStep, 5> kSun{M(286, 420), C(286, 470, 246, 510, 196, 510),
                                       C(146, 510, 106, 470, 106, 420), C(106, 370, 146, 330, 196, 330),
                                       C(246, 330, 286, 370, 286, 420)};

// Slit j of the sun: a bar across it, thinner the higher it lies.
constexpr std::array<LogoStep, 5> slit(int j) {
  const float v = 336.0f + 9.0f * static_cast<float>(j);
  const float h = 5.0f - 0.3f * static_cast<float>(j);
  return {M(100, v), L(292, v), L(292, v + h), L(100, v + h), L(100, v)};
}
constexpr auto kSlit0 = slit(0), kSlit1 = slit(1), kSlit2 = slit(2), kSlit3 = slit(3), kSlit4 = slit(4),
               kSlit5 = slit(5), kSlit6 = slit(6), kSlit7 = slit(7), kSlit8 = slit(8), kSlit9 = slit(9),
               kSlit10 = slit(10);

// The sandbank at the foot of the panel and the pebble on it.
constexpr std::array<LogoStep, 4> kSand{M(60, 12), L(332, 12), C(300, 40, 250, 52, 196, 52),
                                        C(142, 52, 92, 40, 60, 12)};
constexpr std::array<LogoStep, 5> kPebble{M(206, 30), C(206, 35.5f, 201.5f, 40, 196, 40),
                                          C(190.5f, 40, 186, 35.5f, 186, 30), C(186, 24.5f, 190.5f, 20, 196, 20),
                                          C(201.5f, 20, 206, 24.5f, 206, 30)};

const std::array<LogoPolygon, 22> kPolygons{{
    {1, kPanel},  {3, kWave1},  {3, kWave2},  {3, kWave3},  {1, kCurl1},  {1, kCurl2},
    {1, kCurl3},  {3, kSky},    {2, kSun},    {3, kSlit0},  {3, kSlit1},  {3, kSlit2},
    {3, kSlit3},  {3, kSlit4},  {3, kSlit5},  {3, kSlit6},  {3, kSlit7},  {3, kSlit8},
    {3, kSlit9},  {3, kSlit10}, {2, kSand},   {3, kPebble},
}};

}  // namespace

std::span<const LogoPolygon> logoPolygons() { return kPolygons; }

}  // namespace dw

using namespace dw;

void HLXSIZ(std::string_view anchor, float x, float y, std::string_view mode, float size, float& x0,
            float& x1, float& y0, float& y1) {
  const std::string_view m = trimmedView(mode), a = trimmedView(anchor);
  float width = 0, height = 0;
  if (m == "W" || m == "w") {
    width = size;
    height = size * kLogoHeight / kLogoWidth;
  } else if (m == "H" || m == "h") {
    height = size;
    width = size * kLogoWidth / kLogoHeight;
  } else {
    MSGPUT("HLXSIZ called with illegal size mode:");
    MSGAPT(1, mode);
    MSGSYS("HLXSIZ");
  }
  if (a == "UL") {
    x0 = x, x1 = x + width, y0 = y - height, y1 = y;
  } else if (a == "UR") {
    x0 = x - width, x1 = x, y0 = y - height, y1 = y;
  } else if (a == "LL") {
    x0 = x, x1 = x + width, y0 = y, y1 = y + height;
  } else if (a == "LR") {
    x0 = x - width, x1 = x, y0 = y, y1 = y + height;
  } else if (a == "C") {
    x0 = x - width / 2, x1 = x + width / 2, y0 = y - height / 2, y1 = y + height / 2;
  } else {
    MSGPUT("HLXSIZ called with illegal anchor:");
    MSGAPT(1, anchor);
    MSGSYS("HLXSIZ");
  }
}

void DWDHLX(std::string_view anchor, float x, float y, std::string_view mode, float size, float& x0,
            float& x1, float& y0, float& y1) {
  HLXSIZ(anchor, x, y, mode, size, x0, x1, y0, y1);
  if (DWWCHK("Drawing DIS", false, 1, "DWDHLX")) return;
  const DwState& s = dwState();
  // Each polygon of the logo is a picture segment of its own.
  if (g1Refused(ENDPIC())) return;
  int c1 = s.foreground, c2 = s.foreground, c3 = 0;
  if (s.colourInUse) {
    c1 = s.colours.logo1;
    c2 = s.colours.logo2;
    c3 = s.hardcopy ? 0 : s.foreground;
  }
  // A table too full to hold the logo colours draws it in the foreground.
  if (c1 < 0) c1 = s.foreground;
  if (c2 < 0) c2 = s.foreground;
  HLXDRW(x0, x1, y0, y1, c1, c2, c3);
  if (g1Refused(BGNPIC(1))) {
    MSGPUT("The picture of the display could not be begun again after the logo.");
    MSGUSE(2);
  }
}

void HLXDRW(float x0, float x1, float y0, float y1, int colour1, int colour2, int colour3) {
  const float sx = (x1 - x0) / kLogoWidth, sy = (y1 - y0) / kLogoHeight;
  // Points nearer to the last one than the device can show are left out.
  std::array<int, 1> ints{};
  std::array<float, 7> reals{};
  (void)DATDEV(ints, 0, reals, 7);
  const float tolerance = 0.5f * std::min(reals[4], reals[6]);
  const std::array<int, 4> colours{0, colour1, colour2, colour3};
  std::vector<float> px, py, pz;
  for (const LogoPolygon& polygon : logoPolygons()) {
    px.clear();
    py.clear();
    float lu = 0, lv = 0;  // the last point added, in figure units
    float cu = 0, cv = 0;  // the current point
    auto add = [&](float u, float v) {
      if (!px.empty() && std::fabs(u - lu) <= tolerance && std::fabs(v - lv) <= tolerance) return;
      px.push_back(x0 + (u - kLogoOriginU) * sx);
      py.push_back(y0 + (v - kLogoOriginV) * sy);
      lu = u;
      lv = v;
    };
    for (const LogoStep& step : polygon.outline) {
      if (step.op == 'C') {
        const float u0 = cu, v0 = cv;
        for (int k = 1; k <= 10; ++k) {
          const float t = 0.1f * static_cast<float>(k), r = 1 - t;
          const float b0 = r * r * r, b1 = 3 * t * r * r, b2 = 3 * t * t * r, b3 = t * t * t;
          add(b0 * u0 + b1 * step.p[0][0] + b2 * step.p[1][0] + b3 * step.p[2][0],
              b0 * v0 + b1 * step.p[0][1] + b2 * step.p[1][1] + b3 * step.p[2][1]);
        }
        cu = step.p[2][0];
        cv = step.p[2][1];
      } else {
        cu = step.p[0][0];
        cv = step.p[0][1];
        add(cu, cv);
      }
    }
    const int n = static_cast<int>(px.size());
    if (n < 3) continue;
    pz.assign(px.size(), 0.0f);
    if (g1Refused(BGNPIC(1))) return;
    (void)COTIND(colours[static_cast<std::size_t>(polygon.colour)]);
    (void)POLY3(px, py, pz, n, 1);
    (void)ENDPIC();
  }
}

}  // namespace wr
