// tests/commands/present/stored_results.h: result objects the display and
// print tests store in the current data set: numbered functions and
// long-term response records.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "fatigue/efaccess.h"
#include "platform/fixed_text.h"
#include "results/access/rslongterm.h"
#include "waves/rows/funrow.h"

namespace wr::test {

// A numbered function (prefix "IRS", "IRC" or "ISR") of the current data
// set with its text lines (three at the most, blank when missing),
// parameters and curve.
inline void storeNumbered(std::string_view prefix, int number, std::string_view type, std::vector<std::string> text,
                          std::vector<float> par, const std::vector<float>& x = {}, const std::vector<float>& y = {}) {
  char name[9];
  std::snprintf(name, sizeof name, "%s%5d", std::string(prefix).c_str(), number);
  std::string ty = padded(type, 16);
  text.resize(3);
  for (std::string& t : text) t = padded(t, 72);
  std::array<int, 2> scl{1, 1};
  int npar = static_cast<int>(par.size()), st = 0;
  EFFUND("PUT", name, FText(ty), TextArray(std::span<std::string>(text)), scl, npar, par, st);
  ASSERT_EQ(st, 0);
  if (!x.empty()) {
    EFFUNP(name, static_cast<int>(x.size()), x, y, st);
    ASSERT_EQ(st, 0);
  }
}

// A long-term response record of the type with its text lines and one case
// of probability levels, values and parameters.
inline void storeLongTerm(std::string_view name, std::string_view type, std::vector<std::string> text, float dir,
                          float fws, const std::vector<float>& prob, const std::vector<float>& values,
                          const std::vector<float>& par) {
  std::string ty = padded(type, 16);
  for (std::string& t : text) t = padded(t, 72);
  int st = 0;
  RSLTCC("PUT", padded(name, 8), FText(ty), TextArray(std::span<std::string>(text)), st);
  ASSERT_EQ(st, 0);
  RSLTCP(padded(name, 8), dir, fws, static_cast<int>(prob.size()), prob, values, static_cast<int>(par.size()), par,
         st);
  ASSERT_EQ(st, 0);
}

}  // namespace wr::test
