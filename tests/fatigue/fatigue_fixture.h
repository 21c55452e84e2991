// tests/fatigue/fatigue_fixture.h: a results database as the session start
// makes it, with the module's settings and, when asked, the built-in S-N
// curves; the framework's data buffer of the command being served; helpers
// that read SNC rows back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/growvec.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/eflib.h"
#include "fatigue/sncurve.h"
#include "fatigue/snlib.h"
#include "results/schema/results_fixture.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/data_buffer.h"

namespace wr::test {

// ---- an SNC row as stored ----

struct StoredCurve {
  std::string type;
  std::string text;
  std::array<std::string, 2> options;
  std::array<float, 10> par{};
  std::array<float, 3> thi{};
  int status = 99;
};

// EFSNGT of the curve with 20-character options and all ten parameters.
inline StoredCurve getCurve(std::string_view name) {
  StoredCurve c;
  c.type.assign(72, '?');
  c.text.assign(72, '?');
  c.options = {std::string(20, '?'), std::string(20, '?')};
  EFSNGT(padded(name, 16), FText(c.type), FText(c.text), TextArray(std::span<std::string>(c.options)),
         c.par, 10, c.thi, c.status);
  return c;
}

class FatigueDbTest : public ResultsDbTest {
 protected:
  void SetUp() override { ResultsDbTest::SetUp(); }
  void resetModules() override {
    ResultsDbTest::resetModules();
    resetEflibForTest();
    resetEfAccessForTest();
    resetSnCurveForTest();
    resetSnLibForTest();
    resetDataBuffersForTest();
    resetAppInterfaceForTest();
    resetGrowvecForTest();
  }

  // The result database with the module's settings.
  void newFatigueDatabase() {
    newResultsDatabase();
    int st = -1;
    EFINCD(st);
    ASSERT_EQ(st, 0);
  }

  // The four built-in libraries as the session start stores them.
  static void installLibraries() {
    for (auto* procedure : {EFSLCO, EFSLMS, EFSLCN, EFSLRP}) {
      int st = -99;
      procedure(st);
      ASSERT_EQ(st, 0);
    }
  }

  // Every line of the messages shown since the last call.
  static std::vector<std::string> shownLines() {
    std::vector<std::string> lines;
    for (const auto& m : takeShown())
      for (const std::string& l : m) lines.emplace_back(trimmedView(l));
    return lines;
  }

  // Names of the S-N curves of a type prefix in key order.
  static std::vector<std::string> curveNames(std::string_view type = {}) {
    std::vector<std::string> names(300, std::string(16, ' '));
    int n = 0;
    EFFLNA("SNC.NAM", type, 300, n, TextArray(std::span<std::string>(names)), false);
    return trimmed(names, n);
  }
};

}  // namespace wr::test
