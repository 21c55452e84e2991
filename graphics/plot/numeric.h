// graphics/plot/numeric.h: conversions of reals to whole numbers that stay
// defined for every value data can bring (huge, infinite, not a number).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace wr {

// The value truncated toward zero, held to the int range (0 for NaN).
inline int truncToInt(double v) {
  if (!(v == v)) return 0;
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (v <= lo) return std::numeric_limits<int>::min();
  if (v >= hi) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

// The nearest whole number, halves away from zero, held to the int range.
inline int roundToInt(double v) { return truncToInt(std::round(v)); }

inline constexpr double kPi = 3.14159265358979;

}  // namespace wr
