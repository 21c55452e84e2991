// waves/user_rows.h: the most rows of the tables a user types in for the
// wave objects and response variables (the rooms their routines read the
// fields into), so that a dialog can refuse a row beyond them as it is
// entered.
#pragma once

namespace wr {

// A user spectrum: frequency and density.
inline constexpr int kUserSpectrumPoints = 1001;
// A two-dimensional user spectrum: 360 directions of 1001 frequencies.
inline constexpr int kUser2dSpectrumRows = 360 * 1001;
// A user-specified response variable: direction, frequency, real and
// imaginary part (and Froude number).
inline constexpr int kUserVariableRows = 21600;

}  // namespace wr
