// tests/graphics/plot/labels_test.cpp: nice ranges and steps against the
// worked examples and an independent form of the rule, decade limits,
// label formats and label texts, and the least and greatest defined value.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "plot_fixture.h"

namespace wr::test {
namespace {

using Labels = PlotTest;

struct Nice {
  float lmin = 0, lmax = 0, step = 0;
};

Nice niclab(float a, float b, int n) {
  Nice r;
  EXPECT_EQ(NICLAB(a, b, n, r.lmin, r.lmax, r.step), 0);
  return r;
}

TEST_F(Labels, NiceRangesOfTheWorkedExamples) {
  struct Case {
    float a, b;
    int n;
    Nice want;
  };
  const Case cases[] = {
      {0, 10, 5, {0, 10, 2}},
      {0.3f, 9.7f, 5, {0, 10, 2}},
      {0, 1, 5, {0, 1, 0.2f}},
      {-10, -0.5f, 5, {-10, 0, 2}},
      {0, 1.00001f, 1, {0, 1.00001f, 1}},  // snapped back to the data, not 2
  };
  for (const Case& c : cases) {
    const Nice r = niclab(c.a, c.b, c.n);
    EXPECT_NEAR(r.lmin, c.want.lmin, 1e-6) << c.a << " " << c.b;
    EXPECT_NEAR(r.lmax, c.want.lmax, 1e-6) << c.a << " " << c.b;
    EXPECT_NEAR(r.step, c.want.step, 1e-7) << c.a << " " << c.b;
  }
}

// The rule said another way: of the steps 1, 2 and 5 times a power of ten,
// the one nearest to the raw step on a logarithmic scale (the thresholds
// between them are their geometric means); the range is the whole steps
// around the data.
double nearestNiceStep(double raw) {
  double best = 0, distance = 1e300;
  for (int k = -30; k <= 30; ++k) {
    for (const double m : {1.0, 2.0, 5.0}) {
      const double c = m * std::pow(10.0, k);
      const double d = std::fabs(std::log(c) - std::log(raw));
      if (d < distance) {
        distance = d;
        best = c;
      }
    }
  }
  return best;
}

TEST_F(Labels, NiceRangesFollowTheNearestNiceStepOverATableOfRanges) {
  // Ranges over twelve decades from a fixed generator, and some by hand;
  // cases within a hair of a threshold or of a whole step are left out,
  // where single precision decides.
  std::vector<std::array<double, 3>> ranges = {
      {0, 7, 5}, {-3, 3, 4}, {12, 13, 5}, {1e-4, 9e-4, 5}, {-250, 4000, 10}, {5, 6, 1}, {1e5, 3.7e5, 7},
  };
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (int i = 0; i < 300; ++i) {
    const double scale = std::pow(10.0, std::floor(next() * 12) - 6);
    const double lo = (next() * 2 - 1) * scale, width = (0.05 + next() * 3) * scale;
    ranges.push_back({lo, lo + width, static_cast<double>(1 + static_cast<int>(next() * 12))});
  }
  int checked = 0;
  for (const auto& r : ranges) {
    const float a = static_cast<float>(r[0]), b = static_cast<float>(r[1]);
    const int n = static_cast<int>(r[2]);
    const double raw = (static_cast<double>(b) - a) / n;
    const double mant = raw / std::pow(10.0, std::floor(std::log10(raw)));
    bool nearThreshold = false;
    for (const double t : {1.0, std::sqrt(2.0), std::sqrt(10.0), std::sqrt(50.0), 10.0}) {
      nearThreshold = nearThreshold || std::fabs(mant / t - 1) < 1e-4;
    }
    const double step = nearestNiceStep(raw);
    const double qa = a / step, qb = b / step;
    const auto nearWhole = [](double q) { return std::fabs(q - std::round(q)) < 1e-3; };
    if (nearThreshold || nearWhole(qa) || nearWhole(qb)) continue;
    ++checked;
    const Nice got = niclab(a, b, n);
    EXPECT_NEAR(got.step, step, step * 1e-6) << a << " " << b << " " << n;
    EXPECT_NEAR(got.lmin, std::floor(qa) * step, step * 1e-4) << a << " " << b << " " << n;
    EXPECT_NEAR(got.lmax, std::ceil(qb) * step, step * 1e-4) << a << " " << b << " " << n;
  }
  EXPECT_GT(checked, 250);
}

TEST_F(Labels, DegenerateDataWidenTheRangeInsteadOfEndingTheRun) {
  picture();
  const float constant[3] = {5, 5, 5};
  const float zero[2] = {0, 0};
  const float undefined[2] = {1e30f, 2e30f};
  const float big[2] = {1e6f, 1e6f};
  struct Case {
    std::span<const float> values;
    int n;
    float start, end, step;
  };
  const Case cases[] = {
      {constant, 3, 4.994f, 5.006f, 0.002f},  // 5 +- 0.005, then whole steps
      {zero, 2, -0.001f, 0.001f, 0.0005f},
      {undefined, 2, -0.001f, 0.001f, 0.0005f},
      {zero, 0, -0.001f, 0.001f, 0.0005f},  // no values at all
      {big, 2, 999000, 1001000, 500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DEFAXA(c.values, c.n, 1), 0);
    const PState& s = pstate();
    EXPECT_NEAR(s.dataStart[0], c.start, std::fabs(c.step) * 1e-3) << c.values[0];
    EXPECT_NEAR(s.dataEnd[0], c.end, std::fabs(c.step) * 1e-3) << c.values[0];
    EXPECT_NEAR(s.step[0], c.step, c.step * 1e-5) << c.values[0];
  }
  // Constant exponents: the decades either side.
  const float two[2] = {2, 2};
  EXPECT_EQ(DEFAXX(two, -2, 2), 0);  // a falling axis
  EXPECT_EQ(pstate().dataStart[1], 3);
  EXPECT_EQ(pstate().dataEnd[1], 1);
  EXPECT_EQ(pstate().step[1], -1);
  // A range that is reversed or not a number is refused; the run goes on.
  float l = 0, u = 0, st = 0;
  std::optional<int> end = exitCodeOf([&] { EXPECT_EQ(NICLAB(2, 1, 5, l, u, st), 113); });
  EXPECT_FALSE(end.has_value());
  EXPECT_EQ(NIGLAB(std::nanf(""), 1, l, u), 113);
}

// Near the end of the reals: (0, 3e38) by 5 steps of 5e37 ends at 3e38, but
// (0, 3.4e38) would end at 7 x 5e37 = 3.5e38, past the greatest real, and a
// range of twice 3.4e38 has no finite step: both refused, the run goes on.
TEST_F(Labels, RangesWhoseLabelsOverflowTheRealsAreRefused) {
  const Nice r = niclab(0, 3e38f, 5);
  EXPECT_EQ(r.lmin, 0);
  EXPECT_NEAR(r.lmax, 3e38, 3e32);
  EXPECT_NEAR(r.step, 5e37, 5e31);
  float l = -1, u = -1, st = -1;
  std::optional<int> end = exitCodeOf([&] {
    EXPECT_EQ(NICLAB(0, 3.4e38f, 5, l, u, st), 113);
    EXPECT_EQ(NICLAB(-3.4e38f, 3.4e38f, 5, l, u, st), 113);
  });
  EXPECT_FALSE(end.has_value());
  EXPECT_EQ(l, -1);
  EXPECT_EQ(u, -1);
  EXPECT_EQ(st, -1);
}

TEST_F(Labels, DecadeLimitsAreTheWholeNumbersAtOrOutside) {
  struct Case {
    float a, b, lmin, lmax;
  };
  const Case cases[] = {
      {-2.5f, 3.2f, -3, 4}, {1.000005f, 2.999995f, 1, 3}, {-4, -1, -4, -1}, {0.5f, 0.7f, 0, 1}, {-0.7f, -0.5f, -1, 0},
  };
  for (const Case& c : cases) {
    float l = 0, u = 0;
    EXPECT_EQ(NIGLAB(c.a, c.b, l, u), 0);
    EXPECT_EQ(l, c.lmin) << c.a;
    EXPECT_EQ(u, c.lmax) << c.b;
  }
}

TEST_F(Labels, FormatsFitTheDigitsOfTheRange) {
  struct Case {
    float a, b, step;
    int kind, width, decimals;
  };
  const Case cases[] = {
      {0, 100, 20, 1, 3, 0},        // 100
      {0, 1, 0.25f, 2, 4, 2},       // 0.25
      {0, 1e6f, 2e5f, 3, 7, 1},     // seven digits are too many: 2.0E+05
      {-10, 10, 5, 1, 3, 0},        // -10
      {0, 0.5f, 0.1f, 2, 3, 1},     // 0.5
      {1e-5f, 5e-5f, 1e-5f, 3, 7, 1},
      {-1, 1, 0.5f, 2, 4, 1},       // -0.5
      {0, 12.5f, 2.5f, 2, 4, 1},    // 12.5
  };
  for (const Case& c : cases) {
    int kind = 0, width = 0, decimals = 0;
    EXPECT_EQ(NICFMT(c.a, c.b, c.step, kind, width, decimals), 0);
    EXPECT_EQ(kind, c.kind) << c.b << " " << c.step;
    EXPECT_EQ(width, c.width) << c.b << " " << c.step;
    EXPECT_EQ(decimals, c.decimals) << c.b << " " << c.step;
  }
  int kind = 0, width = 0, decimals = 0;
  EXPECT_EQ(NIGFMT(0.5f, 3.7f, kind, width, decimals), 0);  // 1 to 1000
  EXPECT_EQ((std::array<int, 3>{kind, width, decimals}), (std::array<int, 3>{1, 4, 0}));
  EXPECT_EQ(NIGFMT(-2, 3, kind, width, decimals), 0);  // 0.01 to 1000: 2 + 4 digits
  EXPECT_EQ((std::array<int, 3>{kind, width, decimals}), (std::array<int, 3>{3, 7, 1}));
}

TEST_F(Labels, LabelTextsIncludingWholeNumbersBeyond32Bits) {
  picture();
  struct Case {
    float value;
    int kind, width, decimals;
    std::string text;
  };
  char big[32];
  std::snprintf(big, sizeof big, "%lld", static_cast<long long>(3.0e12f));
  const Case cases[] = {
      {0.25f, 2, 3, 2, ".25"},
      {-0.25f, 2, 4, 2, "-.25"},
      {0.999f, 2, 3, 2, "1.00"},  // rounds up: the digit before the point stays
      {-0.999f, 2, 4, 2, "-1.00"},
      {0.5f, 2, 4, 2, "0.50"},
      {2.5f, 1, 1, 0, "3"},  // halves away from zero
      {-2.5f, 1, 2, 0, "-3"},
      {2147483648.0f, 1, 10, 0, "2147483648"},
      {-2147483648.0f, 1, 11, 0, "-2147483648"},
      {-4.0e9f, 1, 11, 0, "-4000000000"},
      {3.0e12f, 1, 13, 0, big},
      {1.0e20f, 1, 12, 0, "1.00000E+20"},
      {12345, 3, 7, 1, "1.2E+04"},
  };
  for (const Case& c : cases) {
    char field[30];
    int start = 0;
    float width = 0;
    NUMTXT(c.value, c.kind, c.width, c.decimals, start, field, width);
    const std::string text(field + start - 1, field + 30);
    EXPECT_EQ(text, c.text) << c.value;
    // Hardware text: characters of 0.01 less the gap after the last.
    EXPECT_NEAR(width, (static_cast<float>(text.size()) - 0.3f) * 0.01f, 1e-6) << c.value;
  }
}

TEST_F(Labels, LeastAndGreatestDefinedValue) {
  const float v[] = {3, 1e30f, -2, 7, std::nanf(""), 9, 1e31f, -5};
  float lo = 0, hi = 0;
  EXPECT_EQ(MIMATB(v, 8, 1, lo, hi), 0);
  EXPECT_EQ(lo, -5);
  EXPECT_EQ(hi, 9);
  EXPECT_EQ(MIMATB(v, 4, 2, lo, hi), 0);  // 3, -2, nan, 1e31
  EXPECT_EQ(lo, -2);
  EXPECT_EQ(hi, 3);
  const float none[] = {1e30f, 5e30f};
  EXPECT_EQ(MIMATB(none, 2, 1, lo, hi), 0);
  EXPECT_EQ(lo, 1e30f);
  EXPECT_EQ(hi, -1e30f);
}

}  // namespace
}  // namespace wr::test
