// waves/sorts.cpp: tolerance search, the exchange sorts and the name sort.
#include "waves/sorts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace wr {
namespace {

// Exchange sort of a(lo..hi) (0-based, inclusive) with the system's tie
// order, swapping every companion array with the key. An input already in
// order needs no swap in the exchange sort either (ascending: no a(i) > a(j);
// descending: only when strictly decreasing), so it is recognised in one pass
// and left as it is.
template <class... C>
void exchangeSort(int option, std::size_t lo, std::size_t hi, std::span<float> a, C... carried) {
  const bool ascending = option == 1;
  auto outOfOrder = [&](float x, float y) { return ascending ? x > y : x <= y; };
  bool sorted = true;
  for (std::size_t i = lo; i < hi && sorted; ++i) {
    sorted = !outOfOrder(a[i], a[i + 1]) && !std::isnan(a[i]) && !std::isnan(a[i + 1]);
  }
  if (sorted) return;
  for (std::size_t i = lo; i < hi; ++i) {
    for (std::size_t j = i + 1; j <= hi; ++j) {
      if (outOfOrder(a[i], a[j])) {
        std::swap(a[i], a[j]);
        (std::swap(carried[i], carried[j]), ...);
      }
    }
  }
}

void identity(int n, std::span<int> p) {
  for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i + 1;
}

template <class... C>
void sortWithIndex(int option, int n, std::span<float> a, std::span<int> p, C... carried) {
  if (n <= 0) return;
  identity(n, p);
  if (n > 1) exchangeSort(option, 0, static_cast<std::size_t>(n - 1), a, p, carried...);
}

}  // namespace

int TOLIDX(float value, std::span<const float> a, int n, float tolerance) {
  for (int i = 0; i < n; ++i) {
    if (std::fabs(value - a[static_cast<std::size_t>(i)]) <= tolerance) return i + 1;
  }
  return -1;
}

void SRTIDX(int option, int n, std::span<float> a, std::span<int> p) {
  sortWithIndex(option, n, a, p);
}

void SRTR2I(int option, int n, std::span<float> a, std::span<float> b, std::span<int> p) {
  sortWithIndex(option, n, a, p, b);
}

void SRTR3I(int option, int n, std::span<float> a, std::span<float> b, std::span<float> c,
            std::span<int> p) {
  sortWithIndex(option, n, a, p, b, c);
}

void SRTDFD(int option, float tolerance, int n, std::span<float> d, std::span<float> f,
            std::span<float> v, std::span<int> p) {
  if (n <= 0) return;
  SRTR3I(option, n, d, f, v, p);
  std::size_t start = 0;
  const auto last = static_cast<std::size_t>(n - 1);
  for (std::size_t k = 1; k <= last + 1; ++k) {
    if (k <= last && std::fabs(d[k] - d[k - 1]) <= tolerance) continue;
    if (k - 1 > start) exchangeSort(option, start, k - 1, f, v, p);
    start = k;
  }
}

void SRTNAM(int n, TextArray names) {
  n = std::min(n, names.count());
  if (n <= 1) return;
  // Sort keys: the name with a numeric suffix right-aligned in its field.
  struct Entry {
    std::string key;
    std::string original;
  };
  std::vector<Entry> e;
  e.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const FText element = names.element(i);
    std::string name(element.data(), element.size());
    std::string key = name;
    std::size_t used = name.size();
    while (used > 0 && name[used - 1] == ' ') --used;
    if (used < name.size()) {
      std::size_t digits = used;
      while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
      if (digits < used) {
        const std::size_t count = used - digits;
        key.replace(digits, name.size() - digits, name.size() - digits, ' ');
        key.replace(name.size() - count, count, name, digits, count);
      }
    }
    e.push_back({std::move(key), std::move(name)});
  }
  for (std::size_t i = 1; i < e.size(); ++i) {
    for (std::size_t k = 0; k < i; ++k) {
      if (e[i].key < e[k].key) std::swap(e[i], e[k]);
    }
  }
  for (std::size_t i = 0; i < e.size(); ++i) putText(names.element(static_cast<int>(i)), e[i].original);
}

}  // namespace wr
