// tests/database/ds_fixture_base.h: the set-up every database fixture shares: the
// module states reset, the message output captured, the message module started,
// and the helpers that define tables, fields and records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr::test {

// Lines emitted through the message module (trailing blanks cut).
inline std::vector<std::string>& capturedLines() {
  static std::vector<std::string> lines;
  return lines;
}
inline void captureLine(int kind, int /*sink*/, std::string_view text) {
  if (kind == -1) capturedLines().emplace_back(trimmedView(text));
}

using MsgoFn = void (*)(int kind, int sink, std::string_view text);

class DsFixtureBase : public ::testing::Test {
 protected:
  // Every module state back to program start; the services as found.
  void SetUp() override {
    resetModules();
    saved_ = aiServices();
  }
  void TearDown() override {
    installAiServices(saved_);
    resetModules();
  }
  virtual void resetModules() {
    resetDsForTest();
    resetDedictForTest();
    resetDedyarForTest();
    resetMessagForTest();
    resetStopActions();
    rio::resetUnits();
    capturedLines().clear();
  }

  // Message output goes to msgo; the message module is started (5 stars,
  // unit 2 below them), with unit 2 as the DS unit when asked.
  static void startMessages(MsgoFn msgo, bool dsUnit) {
    AiServices s = aiServices();
    s.msgo = msgo;
    installAiServices(s);
    int nstars = 5;
    int mstaru = 2;
    MSGINI(6, nstars, mstaru);
    if (dsUnit) MSGDSU(2);
  }

  // A line captured so far contains the text.
  static bool emitted(std::string_view text) {
    return std::any_of(capturedLines().begin(), capturedLines().end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  static int table(std::string_view name, int inist = JINIT) {
    int t = 0;
    DSTAB(t, padded(name, 16), inist, padded("", 72));
    return t;
  }
  // A field of the current table; key kinds get a key table (blocks of lblck).
  static int field(std::string_view name, int kind, int lafld = JNONE, int lsfld = JNONE,
                   int lblck = 4) {
    const bool key = kind == JIKEY || kind == JAKEY || kind == JIAKY || kind == JIAK2 ||
                     kind == JAAKY || kind == JAAK2 || kind == JCKEY;
    int f = 0;
    int iktab = key ? 0 : JNONE;
    DSFLD(f, padded(name, 16), kind, iktab, key ? lblck : JNONE, lafld, lsfld, padded("", 72));
    return f;
  }
  static int newRecord(int idtab) {
    int iarec = JNOADR;
    int st = 0;
    DSRECN(idtab, iarec, st);
    EXPECT_EQ(st, 0);
    return iarec;
  }

  TempDir dir_;
  AiServices saved_;
};

}  // namespace wr::test
