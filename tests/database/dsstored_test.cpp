// tests/database/dsstored_test.cpp: a DATABASE file written by an earlier
// version of the library opens, reads record for record, and takes a new
// record and a save that a later session reads back.
#include <cstdio>
#include <filesystem>
#include <string>

#include "database/dsx.h"
#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

class DsStoredFileTest : public DsCoreTest {
 protected:
  int blockSize() const override { return 24 * 4096; }

  std::string path() const { return dir_.file("points.MOD"); }
  void SetUp() override {
    DsCoreTest::SetUp();
    std::filesystem::copy_file(std::string(WR_FIXTURES) + "/database/points_1053d21.MOD", path());
  }
  void openIt() {
    ASSERT_EQ(openOldFile(path()), 0);
    std::string text(80, ' ');
    int mxtab = 0, mxfld = 0, msdir = 0, st = 0;
    DSDIRO(9, 1, JOLDRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(std::string(trimmedView(text)), "Written before the hardening");
    EXPECT_EQ(mxtab, 8);
    EXPECT_EQ(mxfld, 16);
    tab_ = table("PNT");
    key_ = field("PNT.KEY", JIKEY);
    nam_ = field("PNT.NAM", JCKEY, JNONE, 8);
    val_ = field("PNT.VAL", JIVAR);
    dbl_ = field("PNT.DBL", JDVAR);
    txt_ = field("PNT.TXT", JCVAF, JNONE, 16);
  }
  // Every record in key order is the one its key and its name find, with
  // the values it was written with; key 14 only when it was made again.
  void expectRecords(int count, bool with14) {
    ASSERT_EQ(DsCoreTest::count(tab_), count);
    int last = 0;
    for (int p = 1; p <= count; ++p) {
      const int r = atPosition(tab_, key_, p);
      ASSERT_NE(r, JNOADR) << p;
      int key = 0, val = 0, nchar = 0;
      double dbl = 0;
      std::string nam(8, '?'), txt(16, '?');
      DSXI2(JGET, tab_, r, key_, key, val_, val);
      DSXD1(JGET, tab_, r, dbl_, dbl);
      DSXC2(JGET, tab_, r, nam_, FText(nam), nchar, txt_, FText(txt), nchar);
      EXPECT_GT(key, last) << p;
      last = key;
      EXPECT_TRUE(with14 || key != 14);
      EXPECT_EQ(val, 100 * key + 1) << key;
      EXPECT_EQ(dbl, key + 0.25) << key;
      EXPECT_EQ(std::string(trimmedView(nam)), "P" + std::to_string(key));
      EXPECT_EQ(std::string(trimmedView(txt)), "point " + std::to_string(key));
      EXPECT_EQ(findInt(tab_, key_, key), r) << key;
      EXPECT_EQ(findName(tab_, nam_, "P" + std::to_string(key)), r) << key;
    }
    EXPECT_TRUE(with14 || findInt(tab_, key_, 14) == JNOADR);
  }

  int tab_ = 0, key_ = 0, nam_ = 0, val_ = 0, dbl_ = 0, txt_ = 0;
};

TEST_F(DsStoredFileTest, AFileWrittenBeforeOpensReadsAndTakesANewRecord) {
  openIt();
  EXPECT_FALSE(emitted("NOT BEEN CLOSED"));
  expectRecords(23, false);
  // Key 14 again, in the deleted record's place in the order.
  const int r = newRecord(tab_);
  int key = 14, val = 1401, nnam = 8, ntxt = 16;
  double dbl = 14.25;
  std::string nam = padded("P14", 8), txt = padded("point 14", 16);
  DSXI2(JPUT, tab_, r, key_, key, val_, val);
  DSXD1(JPUT, tab_, r, dbl_, dbl);
  DSXC2(JPUT, tab_, r, nam_, FText(nam), nnam, txt_, FText(txt), ntxt);
  int st = 0;
  DSDIRS(9, 1, 2, st);
  ASSERT_EQ(st, 0);
  DSDBFS(0, 0, st);
  ASSERT_EQ(st, 0);
  resetDsForTest();
  DSINIT(51, 4, 4, 8, 5, 6, 6, blockSize());
  capturedLines().clear();
  openIt();
  EXPECT_FALSE(emitted("NOT BEEN CLOSED"));
  expectRecords(24, true);
  DSDBFS(0, 0, st);
  EXPECT_EQ(st, 0);
}

}  // namespace
}  // namespace wr::test
