// tests/waves/refs.h: the reference rows of tests/fixtures/spectral/refs.txt
// (tools/gen_spectral_refs.py), by tag, and a relative-error check.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace wr::test {

using RefRow = std::vector<double>;

inline const std::vector<RefRow>& refs(const std::string& tag) {
  // Read once, at the first call, and kept for the whole run, so the references handed out stay
  // valid.
  static const std::map<std::string, std::vector<RefRow>> table = [] {
    std::map<std::string, std::vector<RefRow>> t;
    std::ifstream in(std::string(WR_FIXTURES) + "/spectral/refs.txt");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream s(line);
      std::string name;
      s >> name;
      RefRow r;
      // Reading ends at the first token that is not a number; a tag alone gives an empty row.
      double v = 0.0;
      while (s >> v) r.push_back(v);
      t[name].push_back(std::move(r));
    }
    return t;
  }();
  static const std::vector<RefRow> none;
  const auto it = table.find(tag);
  // Without this failure a mistyped tag or an unreadable file would give loops over no rows, and
  // the tests would pass unchecked.
  EXPECT_NE(it, table.end()) << "no reference rows " << tag;
  return it == table.end() ? none : it->second;
}

// |actual - expected| <= tol * |expected| (exact equality for expected 0).
inline ::testing::AssertionResult relClose(double actual, double expected, double tol) {
  // A NaN makes the comparison false and so fails. Expected 2 with tol 1e-6 allows a difference of
  // 2e-6.
  if (expected == 0.0 ? actual == 0.0 : std::fabs(actual - expected) <= tol * std::fabs(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual << " vs " << expected << " (rel "
                                       << (actual - expected) / expected << ", tol " << tol << ")";
}

}  // namespace wr::test
