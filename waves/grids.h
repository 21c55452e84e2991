// waves/grids.h: equidistant frequency grids, curves carried onto a grid,
// and the spectral moments of ordinates with the sea-state or response
// parameters derived from them.
//
// Every spectrum of the system is a list of 32-bit ordinates over an
// equidistant grid of angular frequencies (rad/s). The interpolating
// routines take the grid's step as (grid(n) - grid(1))/(n - 1), so they
// assume the grid is equidistant. Arrays are 0-based spans of which the
// first n (m) elements are used; comments count elements from 1.
//
// State: none. Units: none. Statuses: none.
#pragma once

#include <span>

namespace wr {

// grid(1..n) equidistant from lower to upper (grid(1) = lower, grid(n) =
// upper); n = 1 gives lower alone, n < 1 writes nothing. Note the order:
// the upper value comes first.
void EQGRID(float upper, float lower, std::span<float> grid, int n);

// Response ordinates: s(i) = w(i) * A(grid(i))^2, A the amplitude curve
// (x(1..m) ascending, a(1..m)) interpolated linearly. Grid points before
// the curve are 0, except the last one before its first abscissa, which
// takes w * a(1)^2; a curve that starts at or before grid(1) gives
// s(1) from the interpolated value at grid(1). Grid points beyond the last
// abscissa are 0. A grid point counts as before or beyond an abscissa only
// when the difference times the grid step exceeds 2^-23.
void RSPORD(int m, std::span<const float> x, std::span<const float> a, int n,
            std::span<const float> grid, std::span<const float> w, std::span<float> s);
// The same with the value not squared (y already holds squared
// amplitudes): s = w * y; the first matched grid point keeps w * y(1).
void INTMUL(int m, std::span<const float> x, std::span<const float> y, int n,
            std::span<const float> grid, std::span<const float> w, std::span<float> s);
// s = y interpolated onto the grid; the first matched point keeps y(1).
// Note the argument order (both counts first).
void INTGRD(int m, int n, std::span<const float> x, std::span<const float> y,
            std::span<const float> grid, std::span<float> s);

// Trapezoidal moments of the ordinates S(1..n) over the abscissa u, the
// powers taken of the abscissa v (|v| for m1); the absolute step makes a
// descending abscissa integrate like an ascending one. n < 2: all zero.
// When m2 or m4 is at least 1e-15: Hs = 4 sqrt(m0) (0 for m0 < 0),
// Tz = 2 pi sqrt(m0/m2) (0 when m0/m2 < 0 or m2 = 0), eps = sqrt(1 -
// m2^2/(m0 m4)) (0 when the radicand is negative or m0 or m4 is 0);
// otherwise Hs = Tz = eps = 0. The sums are formed in double precision.
void SPMOMS(int n, std::span<const float> u, std::span<const float> v, std::span<const float> S,
            float& m0, float& m1, float& m2, float& m4, float& hs, float& tz, float& eps);

}  // namespace wr
