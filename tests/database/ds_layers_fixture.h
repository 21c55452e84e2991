// tests/database/ds_layers_fixture.h: a memory-only DS directory with the
// name dictionary and the dynamic-array tables, for the tests of the typed
// field access, the dictionary, the dynamic arrays and the dump.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "ds_fixture_base.h"
#include "platform/fixed_text.h"
#include "support/test_support.h"

namespace wr::test {

class DsLayerTest : public DsFixtureBase {
 protected:
  // Check level of the block; a test class may ask for another.
  virtual int checkLevel() const { return 5; }

  void SetUp() override {
    DsFixtureBase::SetUp();
    startMessages(captureLine, true);
    DSINIT(51, 4, 4, 8, checkLevel(), 6, 6, 2097152);
    openDirectory(1);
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

  static int lookUp(std::string_view name) {
    int t = 0, f = 0, k = 0, st = 0;
    DEDIGT(name, t, f, k, st);
    EXPECT_EQ(st, 0) << name;
    return f > 0 ? f : t;
  }
};

}  // namespace wr::test
