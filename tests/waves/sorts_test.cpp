// tests/waves/sorts_test.cpp: tolerance search, the exchange sorts with their
// tie order, the triple sort and the name sort.
#include "waves/sorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace wr {
namespace {

// Runs the search and sort routines on small literal arrays and compares the outcome exactly. The
// sorts work in place, and the permutation they return holds 1-based positions in the unsorted
// input, so sorted row i came from input row p[i] - 1. Where the order of equal keys matters, the
// expected permutation comes from exchangeReference, a plain exchange sort written here, because a
// library sort may order ties differently.
TEST(TolidxTest, FirstWithinToleranceNotNearest) {
  const std::vector<float> a{0.0f, 45.0f, 90.00001f, 90.0f};
  // Positions count from 1. 90.00001 at position 3 is within 0.001 of 90, so the answer is 3
  // although position 4 matches exactly.
  EXPECT_EQ(TOLIDX(90.0f, a, 4, 0.001f), 3);
  EXPECT_EQ(TOLIDX(45.0f, a, 4, 0.0f), 2);
  EXPECT_EQ(TOLIDX(44.0f, a, 4, 0.5f), -1);
  EXPECT_EQ(TOLIDX(0.0f, a, 0, 1.0f), -1);
}

// The exchange sort as the system defines it, for the permutation of ties.
std::vector<int> exchangeReference(int option, std::vector<float> a) {
  std::vector<int> p(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) p[i] = int(i) + 1;
  // Writing i + 1 < size keeps the unsigned bound from wrapping on an empty input. An option other
  // than 1 sorts descending and exchanges equal keys too, so {2, 2} gives the permutation {2, 1}.
  for (std::size_t i = 0; i + 1 < a.size(); ++i)
    for (std::size_t j = i + 1; j < a.size(); ++j)
      if (option == 1 ? a[i] > a[j] : a[i] <= a[j]) std::swap(a[i], a[j]), std::swap(p[i], p[j]);
  return p;
}

TEST(SrtidxTest, SortsAndReturnsThePermutationWithTheSystemsTieOrder) {
  std::vector<float> a{3, 1, 2};
  std::vector<int> p(3);
  SRTIDX(1, 3, a, p);
  EXPECT_EQ(a, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(p, (std::vector<int>{2, 3, 1}));
  std::vector<float> d{2, 2};
  std::vector<int> q(2);
  SRTIDX(0, 2, d, q);
  EXPECT_EQ(q, (std::vector<int>{2, 1}));
  // Ties among other keys: the exchange sort is not stable, and that order
  // is kept (ascending (2, 2', 1) gives (1, 2', 2)).
  const std::vector<std::vector<float>> inputs{{2, 2, 1}, {5, 1, 5, 1, 3, 5}, {1, 2, 2, 3}, {4, 3, 3, 1}, {7}};
  for (int option : {1, -1}) {
    for (const auto& in : inputs) {
      std::vector<float> a2 = in, b = in, c = in;
      // The companion columns are 10 times the key and the key itself, so a row torn apart by the
      // sort shows up below.
      for (float& v : b) v *= 10;
      std::vector<int> p2(in.size());
      SRTR3I(option, int(in.size()), a2, b, c, p2);
      EXPECT_EQ(p2, exchangeReference(option, in)) << option;
      EXPECT_TRUE(option == 1 ? std::is_sorted(a2.begin(), a2.end())
                              : std::is_sorted(a2.rbegin(), a2.rend()));
      for (std::size_t i = 0; i < in.size(); ++i) {
        EXPECT_EQ(b[i], 10 * in[std::size_t(p2[i] - 1)]);
        EXPECT_EQ(c[i], in[std::size_t(p2[i] - 1)]);
      }
    }
  }
}

TEST(SrtdfdTest, SortsByDirectionThenByFrequencyWithinEqualDirections) {
  std::vector<float> d{90, 0, 90.0005f, 0, 45};
  std::vector<float> f{2.0f, 1.5f, 0.5f, 0.5f, 3.0f};
  std::vector<float> v{1, 2, 3, 4, 5};
  std::vector<int> p(5);
  SRTDFD(1, 0.001f, 5, d, f, v, p);
  EXPECT_EQ(f, (std::vector<float>{0.5f, 1.5f, 3.0f, 0.5f, 2.0f}));
  EXPECT_EQ(v, (std::vector<float>{4, 2, 5, 3, 1}));
  EXPECT_EQ(p, (std::vector<int>{4, 2, 5, 3, 1}));
  EXPECT_EQ(d[0], 0.0f);
  // Rows 1 and 3 count as one direction, so frequency 0.5 precedes 2.0. The direction column keeps
  // its own ascending order: 90.0005 stays last, beside the values of input row 1, whose direction
  // was 90.
  EXPECT_EQ(d[4], 90.0005f);
}

TEST(SrtnamTest, NumericSuffixesSortByValueAndNamesComeBackUnchanged) {
  struct Case {
    std::vector<std::string> in, out;
  } cases[] = {
      {{"W10     ", "W9      ", "A       "}, {"A       ", "W9      ", "W10     "}},
      {{"HS02    ", "HS1     "}, {"HS1     ", "HS02    "}},
      {{"JON    1", "JON2    ", "B       "}, {"B       ", "JON    1", "JON2    "}},
      {{"SPC12   ", "SPC3    ", "SPC100  ", "SP9     "}, {"SP9     ", "SPC3    ", "SPC12   ", "SPC100  "}},
  };
  // Names in one buffer of 8-character elements, as the dialogs hold them.
  char packed[] = "W10     W9      A       ";
  // The span covers three elements of 8 characters and leaves out the terminating null, which the
  // std::string built below relies on.
  SRTNAM(3, TextArray(std::span<char>(packed, 24), 8));
  EXPECT_EQ(std::string(packed), "A       W9      W10     ");
  for (Case& c : cases) {
    SRTNAM(int(c.in.size()), std::span<std::string>(c.in));
    EXPECT_EQ(c.in, c.out);
  }
}

}  // namespace
}  // namespace wr
