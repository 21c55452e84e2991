// tests/database/dskeyorder_test.cpp: the in-memory order of a key index against a plain
// sorted model: insertions after equal keys, removals, key changes, positions read at
// random and one after the other, searches with whole and shortened keys, through
// enough entries that chunks split and join.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "database/dskeyorder.h"

namespace wr::test {
namespace {

struct Entry {
  std::vector<int> key;
  int address;
};

// The model: entries in key order, each new one after those with an equal key.
class Model {
 public:
  std::vector<Entry> entries;
  std::size_t upper(const std::vector<int>& k) const {
    return static_cast<std::size_t>(
        std::upper_bound(entries.begin(), entries.end(), k,
                         [](const std::vector<int>& a, const Entry& e) { return prefixLess(a, e.key); }) -
        entries.begin());
  }
  std::size_t lower(const std::vector<int>& k) const {
    return static_cast<std::size_t>(
        std::lower_bound(entries.begin(), entries.end(), k,
                         [](const Entry& e, const std::vector<int>& a) { return prefixLess(e.key, a); }) -
        entries.begin());
  }
  // a < b over the words of the shorter.
  static bool prefixLess(const std::vector<int>& a, const std::vector<int>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    return std::lexicographical_compare(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n),
                                        b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
  }
};

void expectSame(DsKeyOrder& order, const Model& m) {
  ASSERT_EQ(order.size(), static_cast<int>(m.entries.size()));
  // One after the other from the start, and from the end backwards by place.
  for (int p = 1; p <= order.size(); ++p) {
    ASSERT_EQ(order.addressAtPosition(p), m.entries[static_cast<std::size_t>(p - 1)].address) << p;
  }
  DsKeyOrder::Place q = order.end();
  for (int p = order.size(); p >= 1; --p) {
    ASSERT_TRUE(order.prev(q));
    ASSERT_EQ(order.position(q), p);
    const Entry& e = m.entries[static_cast<std::size_t>(p - 1)];
    ASSERT_TRUE(std::equal(e.key.begin(), e.key.end(), order.keyAt(q))) << p;
  }
  EXPECT_FALSE(order.prev(q));
}

TEST(DsKeyOrder, FollowsASortedModelThroughRandomChanges) {
  constexpr int kWords = 2;
  DsKeyOrder order(kWords);
  Model m;
  std::mt19937 gen(99);
  // Few distinct first words: long runs of equal keys and of equal prefixes.
  const auto randomKey = [&] {
    return std::vector<int>{static_cast<int>(gen() % 300) - 150, static_cast<int>(gen() % 3)};
  };
  int next = 1;
  for (int step = 0; step < 12000; ++step) {
    const unsigned op = gen() % 10;
    if (op < 6 || m.entries.empty()) {
      const std::vector<int> k = randomKey();
      order.insert(order.upper(k), k, next);
      m.entries.insert(m.entries.begin() + static_cast<std::ptrdiff_t>(m.upper(k)), {k, next});
      ++next;
    } else if (op < 8) {
      // A removal found by key and address.
      const std::size_t i = gen() % m.entries.size();
      DsKeyOrder::Place p;
      ASSERT_TRUE(order.find(m.entries[i].key, m.entries[i].address, p));
      ASSERT_EQ(order.position(p), static_cast<int>(i) + 1);
      order.erase(p);
      m.entries.erase(m.entries.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (op < 9) {
      // A position looked up at random.
      const int pos = 1 + static_cast<int>(gen() % m.entries.size());
      EXPECT_EQ(order.addressAt(order.placeOf(pos)), m.entries[static_cast<std::size_t>(pos - 1)].address);
    } else {
      // Searches with the whole key and with its first word only.
      const std::vector<int> k = randomKey();
      EXPECT_EQ(order.position(order.lower(k)), static_cast<int>(m.lower(k)) + 1);
      EXPECT_EQ(order.position(order.upper(k)), static_cast<int>(m.upper(k)) + 1);
      const std::vector<int> first{k[0]};
      EXPECT_EQ(order.position(order.lower(first)), static_cast<int>(m.lower(first)) + 1);
      EXPECT_EQ(order.position(order.upper(first)), static_cast<int>(m.upper(first)) + 1);
    }
    if (step % 3000 == 0) expectSame(order, m);
  }
  expectSame(order, m);
  EXPECT_GT(order.size(), 4 * order.capacity());  // many chunks
  // Emptied again, entry by entry from the front.
  while (order.size() > 0) order.erase(order.placeOf(1));
  EXPECT_TRUE(order.atEnd(order.end()));
  EXPECT_EQ(order.position(order.upper(randomKey())), 1);
}

TEST(DsKeyOrder, AChangedKeyKeepsItsPlaceAndTheLastKeyFollows) {
  DsKeyOrder order(1);
  for (int k = 10; k <= 50; k += 10) order.append(std::vector<int>{k}, k / 10);
  DsKeyOrder::Place p;
  ASSERT_TRUE(order.find(std::vector<int>{50}, 5, p));
  order.setKey(p, std::vector<int>{55});
  EXPECT_EQ(order.lastKey()[0], 55);
  EXPECT_FALSE(order.find(std::vector<int>{50}, 5, p));
  EXPECT_TRUE(order.find(std::vector<int>{55}, 5, p));
  // A record missing under its key, or present under another address.
  EXPECT_FALSE(order.find(std::vector<int>{30}, 4, p));
  EXPECT_FALSE(order.find(std::vector<int>{35}, 3, p));
}

}  // namespace
}  // namespace wr::test
