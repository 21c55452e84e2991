// tests/database/ds_core_fixture.h: a started DS block, captured report lines and
// small helpers that set key fields through the inner routines, for the DS core tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_helpers.h"
#include "database/ds.h"
#include "database/ds_internal.h"
#include "platform/fixed_text.h"
#include "ds_fixture_base.h"
#include "support/test_support.h"

namespace wr::test {

class DsCoreTest : public DsFixtureBase {
 protected:
  // Words of the block and check level; a test class may ask for others.
  virtual int blockSize() const { return 0; }
  virtual int checkLevel() const { return 5; }

  void SetUp() override {
    DsFixtureBase::SetUp();
    startMessages(captureLine, false);
    DSINIT(51, 4, 4, 8, checkLevel(), 6, 6, blockSize());
  }

  static int openNewFile(const std::string& name, int unit = 9, int mxdir = 50) {
    int st = 0;
    DSDBFO(unit, JNEW, name, mxdir, st);
    return st;
  }
  static int openOldFile(const std::string& name, int unit = 9) {
    int mxdir = 0;
    int st = 0;
    DSDBFO(unit, JOLD, name, mxdir, st);
    return st;
  }
  // A new directory (memory only for unit 0), current afterwards.
  static int newDirectory(int unit, int iddir, int mxtab = 16, int mxfld = 48,
                          int msdir = 64 * 4096, std::string_view title = "Test directory") {
    std::string text = padded(title, 80);
    int st = 0;
    DSDIRO(unit, iddir, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
    return st;
  }
  static int oldDirectory(int unit, int iddir) {
    std::string text(80, ' ');
    int mxtab = 0, mxfld = 0, msdir = 0, st = 0;
    DSDIRO(unit, iddir, JOLDRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
    return st;
  }

  static int count(int t) {
    int n = 0;
    DSNREC(t, n);
    return n;
  }

  // Word k of a field of the record (a value: a reference into the block
  // would go stale when another page is brought in).
  static int word(int rec, int f, int k = 0) {
    return dsW(dsAreaMem(rec) + dsFld(f, ds::fIOFLD) + k);
  }
  static void putInt(int rec, int f, int v) {
    const int m = dsAreaMem(rec);
    dsW(m + dsFld(f, ds::fIOFLD)) = v;
    dsMarkModified(m);
  }
  // Stores a key the way the field access does: the index entry moves first.
  static void putKeyWords(int t, int rec, int f, std::vector<int> key) {
    const int m = dsAreaMem(rec) + dsFld(f, ds::fIOFLD);
    if (std::equal(key.begin(), key.end(), dsIA() + m)) return;
    int result = 0;
    DSIKYX(t, rec, m, f, static_cast<int>(key.size()), key, 0, result);
    const int m2 = dsAreaMem(rec) + dsFld(f, ds::fIOFLD);
    std::copy(key.begin(), key.end(), dsIA() + m2);
    dsMarkModified(m2);
  }
  static void putKey(int t, int rec, int f, int v) { putKeyWords(t, rec, f, {v}); }
  static std::vector<int> packed(int f, std::string_view text) {
    const int kw = (dsFld(f, ds::fLSFLD) - 1) / 4 + 1;
    std::vector<int> w(static_cast<std::size_t>(kw), 0);
    PACK4C(w, padded(text, static_cast<std::size_t>(4 * kw)), kw);
    return w;
  }
  static void putName(int t, int rec, int f, std::string_view text) {
    putKeyWords(t, rec, f, packed(f, text));
  }
  static std::string name(int rec, int f) {
    const int lsfld = dsFld(f, ds::fLSFLD);
    std::string s(static_cast<std::size_t>(lsfld), ' ');
    dsUnpackAt(s, dsAreaMem(rec) + dsFld(f, ds::fIOFLD), (lsfld - 1) / 4 + 1);
    return std::string(trimmedView(s));
  }
  static int findInt(int t, int f, int key, int* pos = nullptr) {
    int ix = 0;
    int r = JNOADR;
    DSKIN1(t, f, key, ix, r);
    if (pos) *pos = ix;
    return r;
  }
  static int findName(int t, int f, std::string_view key, int* pos = nullptr) {
    int ix = 0;
    int r = JNOADR;
    DSKCH1(t, f, padded(key, 80), ix, r);
    if (pos) *pos = ix;
    return r;
  }
  static int atPosition(int t, int f, int pos, int sign = JNONE) {
    int r = JNOADR;
    DSADIX(t, f, sign, pos, r);
    return r;
  }
};

}  // namespace wr::test
