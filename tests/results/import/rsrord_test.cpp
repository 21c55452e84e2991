// tests/results/import/rsrord_test.cpp: the order of the headings is the
// exchange sort's of the file format's definition, ties included.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "results/import/rsimport.h"

namespace wr::test {
namespace {

// The definition: for each position i, for each later j, exchange when
// value(j) <= value(i).
std::vector<int> exchangeSort(std::vector<float> v) {
  const int n = static_cast<int>(v.size());
  std::vector<int> order(v.size());
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i + 1;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (v[static_cast<std::size_t>(j)] <= v[static_cast<std::size_t>(i)]) {
        std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
      }
  return order;
}

TEST(Rsrord, GivesTheExchangeSortsPermutationTiesIncluded) {
  std::mt19937 gen(7);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 1 + trial % 40;
    std::uniform_int_distribution<int> pick(0, trial % 3 == 0 ? 3 : 50);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (float& x : v) x = static_cast<float>(pick(gen)) * 0.25f;
    std::vector<int> got(v.size());
    RSRORD(v, n, got);
    ASSERT_EQ(got, exchangeSort(v)) << "trial " << trial;
  }
}

}  // namespace
}  // namespace wr::test
