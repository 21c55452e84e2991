// tests/database/dalib_fixture.h: a fixture for the settings-store tests: a
// new database "TEST.MOD" in a scratch folder set up as the session start
// does it, a body directory, a close and reopen, and the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/callit.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "common/versions.h"
#include "database/daadm.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "ds_fixture_base.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"
#include "ui/framework/base/callback_registry.h"

namespace wr::test {

inline constexpr int kDbUnit = 9;

// Lines handed to the message queue, and the messages shown.
struct MessageLog {
  std::vector<std::string> queued;
  std::vector<std::vector<std::string>> shown;
  std::string firstColumns;  // severity column of the last message's first line
};
inline MessageLog& messageLog() {
  static MessageLog log;
  return log;
}
inline void captureMsgo(int kind, int /*sink*/, std::string_view text) {
  MessageLog& m = messageLog();
  if (kind == -1) {
    // Without the severity column ("   ** " for the default severity 2).
    const std::string_view t = trimmedView(text);
    m.queued.emplace_back(t.size() > 6 ? t.substr(6) : std::string_view());
    if (m.queued.size() == 1) m.firstColumns = std::string(t.substr(0, 6));
  } else {
    m.shown.push_back(std::move(m.queued));
    m.queued.clear();
  }
}

class SettingsStoreTest : public DsFixtureBase {
 protected:
  void SetUp() override {
    DsFixtureBase::SetUp();
    installCallbackRegistry();
    registerVersionRoutines();
    messageLog() = MessageLog{};
    startMessages(captureMsgo, true);
  }
  void TearDown() override {
    int st = 0;
    if (open_) DSDBFS(0, 0, st);
    DsFixtureBase::TearDown();
  }
  void resetModules() override {
    DsFixtureBase::resetModules();
    resetDalibForTest();
    resetCallitForTest();
    resetCallbackRegistryForTest();
  }

  // A new database as the session start makes it: directory 1 with the
  // dictionary, the dynamic arrays, the administration and settings tables,
  // the first administration record and the store installed. Without
  // defaults (DAINCD) unless asked.
  void newDatabase(const std::string& file = "TEST.MOD", bool install = true) {
    newFile(file);
    int st = 0;
    DADADM(st);
    DADCTB(st);
    DSDIRU(kDbUnit, 1, 0, " ", st);
    DEDCID(st);
    ASSERT_EQ(st, 0);
    admInit();
    if (install) {
      int dir = 1;
      DASDIR("INSTALL", dir);
    }
  }

  // DS started and a new file with directory 1, its dictionary and its
  // dynamic arrays, current; no settings tables yet.
  void newFile(const std::string& file) {
    DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
    int mxdir = 50;
    int st = 0;
    DSDBFO(kDbUnit, JNEW, file, mxdir, st);
    ASSERT_EQ(st, 0);
    open_ = true;
    openDirectory(1, JNEWRW, "Directory 1 for Common Data");
    DEDIDT(st);
    DEDYDT(st);
  }

  void admInit() {
    std::string name = padded("WAVEREST", 11);
    std::string version = padded("1.0-00", 11);
    std::string title = padded("NONE", 72);
    int dbv = 1;
    int st = 0;
    DACADM("INIT", FText(name), FText(version), dbv, FText(title), st);
    ASSERT_EQ(st, 0);
  }

  // Opens or creates directory dir of the file; it becomes current.
  void openDirectory(int dir, int code, std::string_view text) {
    std::string t = padded(text, 80);
    int mxtab = 96;
    int mxfld = 288;
    int msdir = 268435456;
    int st = 0;
    DSDIRO(kDbUnit, dir, code, 0, JCOMON, FText(t), mxtab, mxfld, msdir, st);
    ASSERT_EQ(st, 0);
  }

  // A body directory (2) with the dictionary and the dynamic arrays only;
  // it is current afterwards.
  void openBody() {
    openDirectory(2, JNEWRW, "Body directory: TEST");
    int st = 0;
    DEDIDT(st);
    DEDYDT(st);
    DSDIRU(kDbUnit, 2, 0, " ", st);
    DEDCID(st);
  }

  // Saves and closes the file; with `newRun` every module's state goes back
  // to program start (a later session), else the process keeps it.
  void closeDatabase(bool newRun) {
    int st = 0;
    DSDBFS(0, 0, st);
    ASSERT_EQ(st, 0);
    open_ = false;
    if (newRun) {
      resetDsForTest();
      resetDedictForTest();
      resetDedyarForTest();
      resetDalibForTest();
    }
  }

  // Opens the file again as the session start does for an old database:
  // directory 1, "ENTER", the store installed, flagged settings reset.
  void reopenDatabase(const std::string& file = "TEST.MOD") {
    DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
    int mxdir = 0;
    int st = 0;
    DSDBFO(kDbUnit, JOLD, file, mxdir, st);
    ASSERT_TRUE(st == 0 || st == -19) << st;
    open_ = true;
    openDirectory(1, JOLDRW, "");
    DEDIDT(st);
    DEDYDT(st);
    std::string name = padded("", 11);
    std::string version = padded("", 11);
    std::string title = padded("", 72);
    int dbv = 0;
    DACADM("ENTER", FText(name), FText(version), dbv, FText(title), st);
    ASSERT_EQ(st, 0);
    int dir = 1;
    DASDIR("INSTALL", dir);
    DARSIC(kDaResetAll);
    DARSRC(kDaResetAll);
    DARSTC(kDaResetAll);
  }

  static int currentDirectory() {
    int unit = 0;
    int dir = 0;
    DSGDIR(unit, dir);
    return dir;
  }

  // The messages shown since the last call.
  static std::vector<std::vector<std::string>> takeShown() {
    auto s = std::move(messageLog().shown);
    messageLog().shown.clear();
    return s;
  }

  bool open_ = false;
};

// Helpers for text values.
inline std::string getText(std::string_view key, std::size_t length = kDaTextLength) {
  std::string t(length, '?');
  DAGETC(key, FText(t));
  return t;
}
inline int getInt(std::string_view key, int init = -999) {
  int v = init;
  DAGEIC(key, v);
  return v;
}

}  // namespace wr::test
