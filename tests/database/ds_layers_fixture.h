// tests/database/ds_layers_fixture.h: a memory-only DS directory with the
// name dictionary and the dynamic-array tables, for the tests of the typed
// field access, the dictionary, the dynamic arrays and the dump.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr::test {

// Lines emitted through the message module (trailing blanks cut).
inline std::vector<std::string>& emittedLines() {
  static std::vector<std::string> lines;
  return lines;
}
inline void captureLine(int kind, int /*sink*/, std::string_view text) {
  if (kind == -1) emittedLines().emplace_back(trimmedView(text));
}

class DsLayerTest : public ::testing::Test {
 protected:
  // Check level of the block; a test class may ask for another.
  virtual int checkLevel() const { return 5; }

  void SetUp() override {
    resetAll();
    saved_ = aiServices();
    AiServices s = saved_;
    s.msgo = captureLine;
    installAiServices(s);
    emittedLines().clear();
    int nstars = 5;
    int mstaru = 2;
    MSGINI(6, nstars, mstaru);
    MSGDSU(2);
    DSINIT(51, 4, 4, 8, checkLevel(), 6, 6, 2097152);
    openDirectory(1);
  }
  void TearDown() override {
    installAiServices(saved_);
    resetAll();
  }
  static void resetAll() {
    resetDsForTest();
    resetDedictForTest();
    resetDedyarForTest();
    resetMessagForTest();
    resetStopActions();
    rio::resetUnits();
  }

  // A new memory-only directory with the dictionary and VAR; current.
  static void openDirectory(int iddir) {
    std::string text = padded("Test directory", 80);
    int mxtab = 48;
    int mxfld = 144;
    int msdir = 0;
    int st = 0;
    DSDIRO(0, iddir, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
    ASSERT_EQ(st, 0);
    DEDIDT(st);
    DEDYDT(st);
  }

  static int defineTable(std::string_view name) {
    int t = 0;
    DSTAB(t, padded(name, 16), JINIT, padded("", 72));
    return t;
  }
  // A field of the current table; key kinds get a key table (blocks of 4).
  static int defineField(std::string_view name, int kind, int lafld = JNONE, int lsfld = JNONE) {
    const bool key = kind == JIKEY || kind == JAKEY || kind == JIAKY || kind == JIAK2 ||
                     kind == JAAKY || kind == JAAK2 || kind == JCKEY;
    int f = 0;
    int iktab = key ? 0 : JNONE;
    DSFLD(f, padded(name, 16), kind, iktab, key ? 4 : JNONE, lafld, lsfld, padded("", 72));
    return f;
  }
  static int newRecord(int idtab) {
    int iarec = JNOADR;
    int st = 0;
    DSRECN(idtab, iarec, st);
    EXPECT_EQ(st, 0);
    return iarec;
  }
  static int lookUp(std::string_view name) {
    int t = 0, f = 0, k = 0, st = 0;
    DEDIGT(name, t, f, k, st);
    EXPECT_EQ(st, 0) << name;
    return f > 0 ? f : t;
  }
  static bool emitted(std::string_view line) {
    for (const std::string& l : emittedLines())
      if (l.find(line) != std::string::npos) return true;
    return false;
  }

  TempDir dir_;
  AiServices saved_;
};

}  // namespace wr::test
