// tests/session/commands/commands_fixture.h: a session started on a new
// database, with a body data set "SHIP" (directory 2) registered beside
// COMMON, the routine table back to its stand-ins, and helpers to store
// the objects the commands work on and to drive a callback by name as the
// framework does.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsschema.h"
#include "results/schema/table_rows.h"
#include "session/commands/pcroutines.h"
#include "session/session_fixture.h"
#include "ui/framework/base/app_interface.h"

namespace wr::test {

class CommandsTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    resetPcRoutinesForTest();
    resetResultsAccessForTest();
    ASSERT_EQ(startNew().status, 0);
    addBody(2, "SHIP");
    sessionLines().clear();
  }
  void TearDown() override {
    resetPcRoutinesForTest();
    SessionTest::TearDown();
  }

  // A body data set in directory dir with its tables, registered; the
  // common data set is current afterwards.
  static void addBody(int dir, std::string_view name) {
    std::string t = padded("Body directory: " + std::string(name), 80);
    int mxtab = 96, mxfld = 288, msdir = 268435456, st = 0;
    DSDIRO(RSDBUN(), dir, JNEWRW, 0, JCOMON, FText(t), mxtab, mxfld, msdir, st);
    ASSERT_EQ(st, 0);
    DEDIDT(st);
    DEDYDT(st);
    RSDBTB(st);
    ASSERT_EQ(st, 0);
    RSDFUN(st);
    DSDIRU(RSDBUN(), dir, 0, " ", st);
    DEDCID(st);
    ASSERT_EQ(st, 0);
    RSSDIR(1, st);
    RSSUPP(padded(name, 16), -1, -1, padded("Body", 72), -1, dir, padded("01-JAN-2024", 11), 0,
           st);
    ASSERT_EQ(st, 0);
  }
  static void select(int dir) {
    int st = 0;
    RSSDIR(dir, st);
    ASSERT_EQ(st, 0);
  }

  // A transfer function of the current data set with one case per
  // (direction, Froude number).
  static void makeTrc(std::string_view name, std::string_view type,
                      const std::vector<std::pair<float, float>>& cases) {
    std::string ty = padded(type, 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    text[0] = padded("Text of " + std::string(name), 72);
    int cpx = 1, st = -9;
    float dep = 100.0f;
    RSTRCC("PUT", padded(name, 8), FText(ty), TextArray(std::span<std::string>(text)), cpx, dep,
           st);
    ASSERT_EQ(st, 0);
    std::vector<float> f{0.5f, 1.0f}, re{1, 2}, im{0, 0};
    for (auto [d, fr] : cases) {
      int n = 2;
      RSTRCP(padded(name, 8), d, fr, n, f, re, im, st);
      ASSERT_EQ(st, 0);
    }
  }
  // A row of a table of the current data set with its name and type.
  static void addRow(std::string_view table, std::string_view name, std::string_view type = {}) {
    addTableRow(table, name, type);
  }
  static bool hasRow(std::string_view table, std::string_view name) {
    int idtab = 0, idnam = 0, kind = 0, st = 0;
    DEDIGT(std::string(table) + ".NAM", idtab, idnam, kind, st);
    if (st != 0) return false;
    int ix = 0, iarec = JNOADR;
    DSKCH1(idtab, idnam, padded(name, 8), ix, iarec);
    return iarec != JNOADR;
  }

  // The callback's status for the action code, through the registry.
  static int call(std::string_view callback, std::string_view action) {
    return VkCbkCallByName(callback, action);
  }
  // Field values in the buffer.
  static void putText(std::string_view ident, std::string_view text) {
    int st = 0;
    XSPTXT(ident, text, st);
  }
  static void putReal(std::string_view ident, float v) {
    int st = 0;
    XSPREA(ident, v, st);
  }
  static void putInt(std::string_view ident, int v) {
    int st = 0;
    XSPINT(ident, v, st);
  }
  static void putReals(std::string_view ident, std::vector<float> v) {
    int st = 0, put = 0;
    XSPRVC(ident, v, static_cast<int>(v.size()), put, st);
  }
  static void putInts(std::string_view ident, std::vector<int> v) {
    int st = 0, put = 0;
    XSPIVC(ident, v, static_cast<int>(v.size()), put, st);
  }
  static void putNames(std::string_view ident, std::vector<std::string> v) {
    int st = 0, put = 0;
    XSPTVC(ident, v, static_cast<int>(v.size()), put, st);
  }
  static std::string getText(std::string_view ident, std::size_t n = 72) {
    std::string t(n, ' ');
    int st = 0;
    XSGTXT(ident, FText(t), st);
    return st == 0 ? std::string(trimmedView(t)) : "<" + std::to_string(st) + ">";
  }
  static std::vector<std::string> getNames(std::string_view ident) {
    std::vector<std::string> v(200, std::string(72, ' '));
    int n = 0, st = 0;
    XSGTVC(ident, 200, v, n, st);
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.emplace_back(trimmedView(v[static_cast<std::size_t>(i)]));
    return r;
  }
  static std::vector<float> getReals(std::string_view ident) {
    std::vector<float> v(400);
    int n = 0, st = 0;
    XSGRVC(ident, 400, v, n, st);
    v.resize(static_cast<std::size_t>(st == 0 ? n : 0));
    return v;
  }
  static std::vector<int> getInts(std::string_view ident) {
    std::vector<int> v(400);
    int n = 0, st = 0;
    XSGIVC(ident, 400, v, n, st);
    v.resize(static_cast<std::size_t>(st == 0 ? n : 0));
    return v;
  }
  static bool undefined(std::string_view ident) { return XSTEST("UND", ident) == -1; }
  static bool illegal(std::string_view callback) {
    return said("Callback to S/R " + std::string(callback) + " is illegal. Action code:");
  }
};

}  // namespace wr::test
