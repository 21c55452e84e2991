// tests/common/interp_test.cpp: table interpolation, interval searches and the vector kernels.
#include "common/interp.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace wr {
namespace {

// Checks table interpolation, interval search, the matrix product, angle conversion and the
// strided vector kernels on small inputs with results worked out by hand. kX and kY are the table
// of both Tabint tests: the slope is 10 on [1, 2] and -10 on [2, 4], so taking the wrong interval
// changes the answer. Results are compared exactly where the arithmetic is exact, and by bit
// pattern where NaN or the sign of zero matters.
const std::vector<float> kX = {1.0f, 2.0f, 4.0f};
const std::vector<float> kY = {10.0f, 20.0f, 0.0f};

// The status says where the argument lies: 0 inside, 1 below, 2 above. Inside, 3.0 gives 20 + (3 -
// 2) * (-10) = 10. Extended below, 0.5 gives 10 - 0.5 * 10 = 5; extended above, 6.0 gives 0 + 2 *
// (-10) = -20.
TEST(Tabint, InsideBelowAboveAndTheEndOptions) {
  struct Case {
    std::string lo, hi;
    float xv, yv;
    int status;
  } cases[] = {
      {"CONST", "CONST", 1.0f, 10.0f, 0},    // X(1): Y(1)
      {"CONST", "CONST", 2.0f, 20.0f, 0},    // inner abscissa: the interval below
      {"CONST", "CONST", 3.0f, 10.0f, 0},
      {"CONST", "CONST", 4.0f, 0.0f, 0},     // X(N): Y(N)
      {"CONST", "CONST", 0.0f, 10.0f, 1},    // below: held
      {"LINEAR", "CONST", 0.0f, 0.0f, 1},    // below, "L": first interval extended
      {"lin", "CONST", 0.5f, 5.0f, 1},       // lower case counts
      {"CONST", "CONST", 6.0f, 0.0f, 2},     // above, "C": held
      {"CONST", "c", 6.0f, 0.0f, 2},
      {"CONST", "LINEAR", 6.0f, -20.0f, 2},  // above, default: last interval extended
      {"CONST", "", 5.0f, -10.0f, 2},
  };
  for (const Case& c : cases) {
    float yv = -99.0f;
    int status = -99;
    TABINT(c.lo, c.hi, 3, kX, kY, c.xv, yv, status);
    EXPECT_EQ(status, c.status) << c.lo << " " << c.hi << " " << c.xv;
    EXPECT_FLOAT_EQ(yv, c.yv) << c.lo << " " << c.hi << " " << c.xv;
  }
}

TEST(Tabint, BadTablesLeaveTheResultAlone) {
  float yv = -99.0f;
  int status = 0;
  // One point makes no interval, so the table is refused with -1 even though the argument equals
  // X(1).
  TABINT("CONST", "CONST", 1, kX, kY, 1.0f, yv, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(yv, -99.0f);
  const std::vector<float> flat = {1.0f, 1.0f, 3.0f};
  // The first interval has zero width. The argument 2.0 lies in the second, but the scan meets the
  // first on its way and stops with -2.
  TABINT("CONST", "CONST", 3, flat, kY, 2.0f, yv, status);
  EXPECT_EQ(status, -2);
  EXPECT_EQ(yv, -99.0f);
  // Extending below the table divides by the width of the first interval, so here the zero width
  // is found.
  TABINT("L", "CONST", 3, flat, kY, 0.0f, yv, status);
  EXPECT_EQ(status, -2);
  EXPECT_EQ(yv, -99.0f);
  // Below the table with "CONST" no interval is scanned, so no test either.
  TABINT("CONST", "CONST", 3, flat, kY, 0.0f, yv, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(yv, 10.0f);
  // Only the intervals scanned are tested.
  const std::vector<float> late = {1.0f, 2.0f, 2.0f};
  // 1.5 is found in the first interval, 10 + 0.5 * 10 = 15, before the scan reaches the equal pair
  // behind it.
  TABINT("CONST", "CONST", 3, late, kY, 1.5f, yv, status);
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(yv, 15.0f);
}

// The result is the interval number from 1, with 0 for below and N + 1 for above. At an inner
// point "[" takes the interval to the right and "]" the one to the left, so 1.0 gives 2 or 1. A
// "+" closes the outer end as well: 3.0 gives 3 under "[+" but 4 under "[". Options not recognised
// give -2.
TEST(Intsrc, ClosedEndsOfEachOption) {
  const std::vector<float> t = {0.0f, 1.0f, 2.0f, 3.0f};  // three intervals
  struct Case {
    std::string opt;
    float xv;
    int want;
  } cases[] = {
      {"[", -0.5f, 0}, {"[", 0.0f, 1}, {"[", 1.0f, 2}, {"[", 2.5f, 3}, {"[", 3.0f, 4},
      {"[+", 3.0f, 3}, {"[+  ", 3.0f, 3}, {"[x", 3.0f, 4}, {"[+", 3.5f, 4},
      {"]", 0.0f, 0},  {"+]", 0.0f, 1}, {"]", 1.0f, 1}, {"]", 1.5f, 2}, {"]", 3.0f, 3},
      {"]", 3.1f, 4},  {"+] ", -1.0f, 0}, {"]x", 1.0f, -2}, {"(", 1.0f, -2}, {"", 1.0f, -2},
  };
  for (const Case& c : cases) EXPECT_EQ(INTSRC(c.opt, c.xv, 3, t), c.want) << c.opt << " " << c.xv;
  EXPECT_EQ(INTSRC("[", 1.0f, 0, t), -1);
}

TEST(Mxmult, ProductOfColumnStoredMatrices) {
  // A (2x3) = [1 2 3; 4 5 6], B (3x2) = [1 0; 0 1; 1 1] by columns.
  const std::vector<float> a = {1, 4, 2, 5, 3, 6}, b = {1, 0, 1, 0, 1, 1};
  std::vector<float> c(4, -1.0f);
  // The first column of the product is A * (1, 0, 1) = (1 + 3, 4 + 6) = (4, 10), the second A *
  // (0, 1, 1) = (5, 11).
  MXMULT(a, b, c, 2, 3, 2);
  EXPECT_EQ(c, (std::vector<float>{4, 10, 5, 11}));
  // With an inner dimension of 0 the sums are empty, so the result is still written, as zeros.
  MXMULT(a, b, c, 2, 0, 2);
  EXPECT_EQ(c, (std::vector<float>{0, 0, 0, 0}));
  std::vector<float> d(4, -1.0f);
  // With no rows there is nothing to write, and the -1 values stay.
  MXMULT(a, b, d, 0, 3, 2);
  EXPECT_EQ(d, (std::vector<float>(4, -1.0f)));
}

TEST(Angles, ConversionsAndPeriods) {
  EXPECT_FLOAT_EQ(ANGCNV("R2D", 1.0f), 57.295776f);
  EXPECT_FLOAT_EQ(ANGCNV("D2R  ", 180.0f), 180.0f * 0.017453292f);
  // The option is case sensitive, and one that is not recognised gives 0 instead of an error.
  EXPECT_EQ(ANGCNV("r2d", 1.0f), 0.0f);
  EXPECT_EQ(TPIDIV(0.0f), 0.0f);
  // An argument this close to 0 is treated as 0, where a plain division would give about 6.3e8.
  EXPECT_EQ(TPIDIV(1.0e-8f), 0.0f);
  EXPECT_EQ(TPIDIV(6.2831855f), 1.0f);
  EXPECT_FLOAT_EQ(TPIDIV(-2.0f), -3.1415927f);
}

TEST(Vectors, FillMinMax) {
  std::vector<int> iv(5, 0);
  IVFILL(3, 7, iv);
  EXPECT_EQ(iv, (std::vector<int>{7, 7, 7, 0, 0}));
  IVFILL(0, 9, iv);
  EXPECT_EQ(iv[0], 7);
  // Long enough for the unrolled loops and their remainders.
  std::vector<float> x(23);
  // 7 and 23 have no common factor, so the values are -11 to 11, each once and out of order. The
  // minimum is at index 0 and the maximum at index 13, away from both ends.
  for (int i = 0; i < 23; ++i) x[i] = static_cast<float>((i * 7) % 23) - 11.0f;
  EXPECT_EQ(VECMIN(23, x, 1), -11.0f);
  EXPECT_EQ(VECMAX(23, x, 1), 11.0f);
  // Elements 1, 4, ..., 22.
  float mn = x[0], mx = x[0];
  for (int i = 0; i < 23; i += 3) mn = std::min(mn, x[i]), mx = std::max(mx, x[i]);
  EXPECT_EQ(VECMIN(8, x, 3), mn);
  EXPECT_EQ(VECMAX(8, x, 3), mx);
  EXPECT_EQ(VECMIN(0, x, 1), 0.0f);
  EXPECT_EQ(VECMAX(0, x, 1), 0.0f);
  // A stride of 0 or less gives the first element.
  EXPECT_EQ(VECMAX(5, x, 0), x[0]);
  EXPECT_EQ(VECMIN(5, x, -1), x[0]);
}

TEST(Vectors, ScaleSpecialFactors) {
  const float inf = std::numeric_limits<float>::infinity();
  for (int n : {1, 6, 7, 15}) {
    std::vector<float> x(n, 2.0f);
    // Infinity or NaN times 0 is NaN, so factor 0 has to store zeros rather than multiply. For n =
    // 1 the NaN replaces the infinity.
    x[0] = inf;
    x[n - 1] = std::nanf("");
    VECSCL(n, 0.0f, x, 1);
    // The bits are compared because -0.0 == 0.0 would let a negative zero through.
    for (float v : x) EXPECT_EQ(std::bit_cast<std::uint32_t>(v), 0u) << n;
    std::vector<float> y(n);
    for (int i = 0; i < n; ++i) y[i] = static_cast<float>(i + 1);
    VECSCL(n, -1.0f, y, 1);
    for (int i = 0; i < n; ++i) EXPECT_EQ(y[i], -(i + 1.0f));
    VECSCL(n, 2.5f, y, 1);
    // Multiples of 2.5 up to 37.5 are exact in float, so equality is a fair test.
    for (int i = 0; i < n; ++i) EXPECT_EQ(y[i], -2.5f * (i + 1.0f));
    VECSCL(n, 1.0f, y, 1);
    EXPECT_EQ(y[0], -2.5f);
  }
  std::vector<float> z = {1, 2, 3, 4, 5};
  // Stride 2 scales elements 1, 3 and 5 and must leave the 2 and the 4 alone.
  VECSCL(3, 3.0f, z, 2);
  EXPECT_EQ(z, (std::vector<float>{3, 2, 9, 4, 15}));
}

TEST(Vectors, CopyStridesAndZero) {
  const std::vector<float> sx = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<float> sy(3, 0.0f);
  // A negative stride starts at the far end, so three elements with stride -1 are read as 3, 2, 1.
  VECCPY(3, sx, -1, sy, 1);
  EXPECT_EQ(sy, (std::vector<float>{3, 2, 1}));
  std::vector<float> r(9, 0.0f);
  VECCPY(3, sx, 1, r, -3);  // stored from element 7 backwards
  // The first store goes to index (3 - 1) * 3 = 6, the next ones to 3 and 0; the elements between
  // keep their zeros.
  EXPECT_EQ(r, (std::vector<float>{3, 0, 0, 2, 0, 0, 1, 0, 0}));
  std::vector<float> rep(4);
  VECCPY(4, sx, 0, rep, 1);
  EXPECT_EQ(rep, (std::vector<float>(4, 1.0f)));
  std::vector<float> s1(1);
  // With a target stride of 0 all three stores hit the same element, and the last one read, sx[4]
  // = 5, remains.
  VECCPY(3, sx, 2, s1, 0);
  EXPECT_EQ(s1[0], 5.0f);
  std::vector<float> all(9, 0.0f);
  VECCPY(9, sx, 1, all, 1);
  EXPECT_EQ(all, sx);
  // Words are copied unchanged: a NaN payload and integers alike.
  const std::vector<float> nan = {std::bit_cast<float>(0x7FA00001U)};
  std::vector<float> out(1);
  VECCPY(1, nan, 1, out, 1);
  // This is a signalling NaN: passing it through arithmetic could set its quiet bit. The bits are
  // compared because a NaN is not equal even to itself.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(out[0]), 0x7FA00001U);
  const std::vector<int> ix = {-1, 2, -3};
  std::vector<int> iy(3);
  VECCPY(3, ix, 1, iy, 1);
  EXPECT_EQ(iy, ix);
  std::vector<float> w(10, 5.0f);
  // The tenth element lies just past the count and must keep its 5.
  VECZER(9, w);
  EXPECT_EQ(w, (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 0, 5}));
}

}  // namespace
}  // namespace wr
