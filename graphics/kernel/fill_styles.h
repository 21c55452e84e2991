// graphics/kernel/fill_styles.h: the fill-style table PATTAB of the styles
// 3 to 10 (hatch angle, pattern cells), for the kernel's own sources.
#pragma once

#include <array>
#include <climits>
#include <cmath>

namespace wr::gk {

struct FillStyle {
  float angle;  // hatch angle in radians
  int nx, ny;   // pattern width and height in cells
  std::array<int, 16> cells;  // nx x ny values, row by row, row 1 first
};

inline constexpr std::array<FillStyle, 8> kFillStyles{{
    {2.3561945f, 2, 2, {0, 1, 1, 0}},
    {1.5707964f, 2, 2, {0, 1, 0, 1}},
    {0.7853982f, 2, 2, {1, 2, 3, 4}},
    {0.0f, 4, 4, {1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
    {2.7488937f, 4, 4, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0}},
    {1.9634955f, 4, 4, {0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0}},
    {1.1780972f, 4, 4, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {0.3926991f, 4, 4, {0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0}},
}};

// The hatch definition value: 100 x the angle in radians, truncated, in
// single precision.
inline int hatchDefinitionValue(const FillStyle& s) { return static_cast<int>(100.0f * s.angle); }

// A real truncated toward zero to a whole number, kept inside the range of
// a 32-bit integer.
inline int wholeNumber(float v) {
  if (!(v > -2147483520.0f)) return v != v ? 0 : INT_MIN;
  if (v >= 2147483520.0f) return INT_MAX;
  return static_cast<int>(v);
}

}  // namespace wr::gk
