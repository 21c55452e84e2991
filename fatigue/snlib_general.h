// fatigue/snlib_general.h: the constant table of the general S-N curve
// library (EFSLMS), in storing order. Each row gives the first segment by
// its inverse slope and one point, the second by its slope and one point
// (M1 0: no second segment), the slope of a third, the thickness correction
// and the standard deviation of log10 K0; EFSLMS derives the intercepts.
#pragma once

#include <span>
#include <string_view>

namespace wr {

struct SnGeneralRow {
  std::string_view name;
  std::string_view text;
  std::string_view code;  // library type text
  float m0, s0, logN0;    // S0 in N/m^2
  float m1, s1, logN1;
  float m2;
  float thickRef, thickCut, exponent;  // metres, metres, exponent
  float slk;
};

std::span<const SnGeneralRow> snGeneralRows();

}  // namespace wr
