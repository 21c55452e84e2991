// drawing/logo.h: the outline of the library's logo, a stylised sea with a
// setting sun: 22 filled polygons in a figure 376 units wide and 588 high
// whose lower left corner is the point (8, 12) of the figure's units.
//
// Each polygon is an outline of straight and cubic Bezier segments,
// filled in one of three colours: 1 the blue of the sea, 2 the green of
// the sun and the sandbank, 3 the colour of the openings cut into them.
// HLXDRW (drawing/drawing.h) draws it; the table is here for its tests.
#pragma once

#include <span>

namespace wr::dw {

inline constexpr float kLogoWidth = 376.0f, kLogoHeight = 588.0f;
inline constexpr float kLogoOriginU = 8.0f, kLogoOriginV = 12.0f;

// One step of an outline: 'M' begins the polygon at p[0]; 'L' a straight
// segment to p[0]; 'C' a cubic Bezier segment from the current point with
// the control points p[0], p[1] and the end point p[2].
struct LogoStep {
  char op;
  float p[3][2];
};

struct LogoPolygon {
  int colour;  // 1, 2 or 3
  std::span<const LogoStep> outline;
};

// The 22 polygons in drawing order.
std::span<const LogoPolygon> logoPolygons();

}  // namespace wr::dw
