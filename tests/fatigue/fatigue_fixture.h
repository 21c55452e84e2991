// tests/fatigue/fatigue_fixture.h: a results database as the session start
// makes it, with the module's settings and, when asked, the built-in S-N
// curves; a fake dialog buffer behind the module's field binding; helpers
// that read SNC rows back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/growvec.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efbind.h"
#include "fatigue/eflib.h"
#include "fatigue/sncurve.h"
#include "fatigue/snlib.h"
#include "results/schema/results_fixture.h"

namespace wr::test {

// ---- the fake dialog buffer ----

struct FakeField {
  char kind = 'T';  // 'T' alternative text, 'I' integer, 'R' real
  std::string text;
  int ival = 0;
  float rval = 0.0f;
};

struct FakeBuffer {
  std::map<std::string, FakeField> fields;
  std::map<std::string, int> failPuts;  // ident -> status a put gives
  int retry = -1;                       // last AINTRY argument
};
inline FakeBuffer& fakeBuffer() {
  static FakeBuffer b;
  return b;
}

inline const FakeField* fakeField(std::string_view ident, char kind) {
  const auto it = fakeBuffer().fields.find(std::string(trimmedView(ident)));
  return it != fakeBuffer().fields.end() && it->second.kind == kind ? &it->second : nullptr;
}
inline bool fakePut(std::string_view ident, FakeField f, int& status) {
  const std::string key(trimmedView(ident));
  const auto fail = fakeBuffer().failPuts.find(key);
  status = fail != fakeBuffer().failPuts.end() ? fail->second : 0;
  if (status == 0) fakeBuffer().fields[key] = std::move(f);
  return status == 0;
}

inline EfBinding fakeBinding() {
  EfBinding b;
  b.getAlternative = [](std::string_view ident, FText text, int& status) {
    const FakeField* f = fakeField(ident, 'T');
    status = f ? 0 : 1;
    if (f) putText(text, f->text);
  };
  b.getInt = [](std::string_view ident, int& value, int& status) {
    const FakeField* f = fakeField(ident, 'I');
    status = f ? 0 : 1;
    if (f) value = f->ival;
  };
  b.getReal = [](std::string_view ident, float& value, int& status) {
    const FakeField* f = fakeField(ident, 'R');
    status = f ? 0 : 1;
    if (f) value = f->rval;
  };
  b.putAlternative = [](std::string_view ident, std::string_view text, int& status) {
    fakePut(ident, {'T', std::string(text), 0, 0.0f}, status);
  };
  b.putInt = [](std::string_view ident, int value, int& status) {
    fakePut(ident, {'I', {}, value, 0.0f}, status);
  };
  b.putReal = [](std::string_view ident, float value, int& status) {
    fakePut(ident, {'R', {}, 0, value}, status);
  };
  b.newTry = [](int levels) {
    fakeBuffer().retry = levels;
    return 0;
  };
  return b;
}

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
  void SetUp() override {
    ResultsDbTest::SetUp();
    fakeBuffer() = FakeBuffer{};
    installEfBinding(fakeBinding());
  }
  void resetModules() override {
    ResultsDbTest::resetModules();
    resetEflibForTest();
    resetEfAccessForTest();
    resetSnCurveForTest();
    resetSnLibForTest();
    resetEfBindingForTest();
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
