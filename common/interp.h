// common/interp.h: table interpolation, interval search and small single-precision vector kernels.
//
// Element numbers in the comments count from 1 (element k is span index
// k-1). A strided vector of N elements with stride INC is made of the
// elements 1, 1+INC, ..., 1+(N-1)*INC of its span; the span must reach
// that far. Option texts are blank-padded: a whole-text comparison ignores
// trailing blanks and is case-sensitive.
//
// Stateless; no units. Statuses: TABINT 0 inside the table, 1 below it,
// 2 above it, -1 fewer than two points, -2 abscissas not increasing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wr {

// Linear interpolation of Y(X) at xv in a table of n strictly increasing
// abscissas. Below the table the first ordinate is held unless lowOpt
// starts with "L"/"l" (extend the first interval); above it the last
// interval is extended unless highOpt starts with "C"/"c" (hold Y(N)).
// yv is not written for status -1 and -2.
void TABINT(std::string_view lowOpt, std::string_view highOpt, int n, std::span<const float> x,
            std::span<const float> y, float xv, float& yv, int& status);

// Interval of xv among the n intervals bounded by t(1) < ... < t(n+1).
// "[" (first character) and "[+": closed at the lower end ("[+" also closes
// the last interval at its upper end); "]" and "+]": closed at the upper
// end ("+]" also closes the first interval at its lower end). Result 1..n,
// 0 below, n+1 above, -1 for n <= 0, -2 for any other option.
int INTSRC(std::string_view option, float xv, int n, std::span<const float> t);

// c(l x n) = a(l x m) * b(m x n), all stored by columns with leading
// dimensions l, m and l. l <= 0 or n <= 0: nothing written; m <= 0: c = 0.
// c must not overlap a or b.
void MXMULT(std::span<const float> a, std::span<const float> b, std::span<float> c, int l, int m,
            int n);

// "R2D": radians to degrees; "D2R": degrees to radians; otherwise 0.
float ANGCNV(std::string_view option, float angle);

// 2*pi/v, or 0 when |v| <= RMACHC(3).
float TPIDIV(float v);

// Elements 1..n of iv set to value (n <= 0: nothing).
void IVFILL(int n, int value, std::span<int> iv);

// Smallest / largest of the n strided elements; 0 for n <= 0; x(1) for a
// stride <= 0.
float VECMIN(int n, std::span<const float> x, int inc);
float VECMAX(int n, std::span<const float> x, int inc);

// Scales the n strided elements in place (inc >= 1). a = 0 clears them
// (infinities and NaNs included); a = 1 does nothing; a = -1 flips signs.
void VECSCL(int n, float a, std::span<float> x, int inc);

// Copies n 32-bit words from sx to sy with the level-1 BLAS convention for
// strides (a negative stride starts at element (1-n)*inc+1; a source stride
// 0 repeats sx(1); a target stride 0 leaves the last word in sy(1)).
void VECCPY(int n, std::span<const float> sx, int incx, std::span<float> sy, int incy);
void VECCPY(int n, std::span<const int> sx, int incx, std::span<int> sy, int incy);

// x(1..n) = 0 (n <= 0: nothing).
void VECZER(int n, std::span<float> x);

}  // namespace wr
