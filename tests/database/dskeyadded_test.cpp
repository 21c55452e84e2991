// tests/database/dskeyadded_test.cpp: a key field added to a table that
// already holds records: its index is built from the records, the
// directory is saved and opens again with every record, a file written
// with that index left empty (by the build of commit 4bdf4fb) opens, and
// the typed access reads the added key of its old records as 0 and refuses
// to write another value there.
#include <filesystem>
#include <string>
#include <vector>

#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

// Keys of the six records in the order they were made; VAL is 100 x key.
const std::vector<int> kKeys{8, 5, 2, 9, 6, 3};

class DsKeyAddedTest : public DsCoreTest {
 protected:
  std::string path() const { return dir_.file("keyadded.MOD"); }

  void defineSchema(bool withNew) {
    tab_ = table("REC");
    key_ = field("REC.KEY", JIKEY);
    val_ = field("REC.VAL", JIVAR);
    if (withNew) new_ = field("REC.NEW", JIKEY);
  }
  void open() {
    ASSERT_EQ(openOldFile(path()), 0);
    ASSERT_EQ(oldDirectory(9, 1), 0);
    defineSchema(true);
  }
  static void save() {
    int st = 0;
    DSDIRU(9, 1, 0, " ", st);
    ASSERT_EQ(st, 0);
    DSDBFS(0, 0, st);
    ASSERT_EQ(st, 0);
  }
  // VAL of the records in the order of an index.
  std::vector<int> valuesBy(int f) {
    std::vector<int> v;
    for (int p = 1; p <= count(tab_); ++p) v.push_back(word(atPosition(tab_, f, p), val_));
    return v;
  }
  // The old records: found by their own key, in its order, and in the
  // order they were made by the added key (all of them hold 0 there).
  void expectOldRecords(std::vector<int> extraByKey) {
    std::vector<int> byKey{200, 300, 500, 600, 800, 900};
    byKey.insert(byKey.end(), extraByKey.begin(), extraByKey.end());
    EXPECT_EQ(valuesBy(key_), byKey);
    for (int k : kKeys) EXPECT_EQ(word(findInt(tab_, key_, k), val_), 100 * k) << k;
    const std::vector<int> byNew = valuesBy(new_);
    ASSERT_GE(byNew.size(), 6u);
    EXPECT_EQ(std::vector<int>(byNew.begin(), byNew.begin() + 6), (std::vector<int>{800, 500, 200, 900, 600, 300}));
    EXPECT_EQ(word(findInt(tab_, new_, 0), val_), 800);
  }

  int tab_ = 0, key_ = 0, val_ = 0, new_ = 0;
};

TEST_F(DsKeyAddedTest, TheIndexIsBuiltAndEveryRecordSurvivesSaveAndReopen) {
  ASSERT_EQ(openNewFile(path()), 0);
  ASSERT_EQ(newDirectory(9, 1, 8, 16, 16 * 4096), 0);
  defineSchema(false);
  for (int k : kKeys) {
    const int r = newRecord(tab_);
    putKey(tab_, r, key_, k);
    putInt(r, val_, 100 * k);
  }
  save();
  open();
  ASSERT_EQ(count(tab_), 6);
  expectOldRecords({});
  // A record made now is entered into both indexes.
  const int r = newRecord(tab_);
  putKey(tab_, r, key_, 10);
  putKey(tab_, r, new_, 4);
  putInt(r, val_, 1000);
  EXPECT_EQ(findInt(tab_, new_, 4), r);
  save();
  capturedLines().clear();
  open();
  EXPECT_FALSE(emitted("%DS"));
  ASSERT_EQ(count(tab_), 7);
  expectOldRecords({1000});
  EXPECT_EQ(word(findInt(tab_, new_, 4), val_), 1000);
}

TEST_F(DsKeyAddedTest, AFileWrittenWithTheIndexLeftEmptyOpens) {
  std::filesystem::copy_file(std::string(WR_FIXTURES) + "/database/keyadded_4bdf4fb.MOD", path());
  open();
  ASSERT_EQ(count(tab_), 6);
  expectOldRecords({});
  putInt(newRecord(tab_), val_, 1000);
  save();
  open();
  ASSERT_EQ(count(tab_), 7);
  // The new record's keys follow the largest ones: KEY 10, NEW 1.
  expectOldRecords({1000});
  EXPECT_EQ(word(findInt(tab_, new_, 1), val_), 1000);
}

TEST_F(DsKeyAddedTest, TheOldRecordsOfTheFileHoldTheAddedKeyAsZero) {
  std::filesystem::copy_file(std::string(WR_FIXTURES) + "/database/keyadded_4bdf4fb.MOD", path());
  open();
  for (int p = 1; p <= count(tab_); ++p) {
    const int r = atPosition(tab_, key_, p);
    int v = -1, zero = 0;
    DSXI1(JGET, tab_, r, new_, v);
    EXPECT_EQ(v, 0) << p;
    DSXI1(JPUT, tab_, r, new_, zero);
  }
  EXPECT_FALSE(emitted("%DS"));
  const int first = atPosition(tab_, key_, 1);
  int seven = 7;
  EXPECT_EQ(exitCodeOf([&] { DSXI1(JPUT, tab_, first, new_, seven); }), 1);
  EXPECT_TRUE(emitted("lies beyond the end of the record"));
  // The report saved the file: every record opens again as it was.
  open();
  expectOldRecords({});
}

}  // namespace
}  // namespace wr::test
