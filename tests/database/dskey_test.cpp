// tests/database/dskey_test.cpp: key indexes: finds by integer, character and array
// key and by position, the tree's growth and shrinkage, key changes, a model check of
// random insertions, key changes and deletions, and the tree a save leaves on the file.
#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

// Starts each test from a directory of its own, and reads the shape of an index tree directly, so
// that a test can check how the tree is built as well as what a find returns.
class DsKeyTest : public DsCoreTest {
 protected:
  void SetUp() override {
    DsCoreTest::SetUp();
    ASSERT_EQ(newDirectory(0, 1, 16, 48, 1024 * 4096), 0);
  }
  static int levels(int f) { return dsRca(dsFld(f, fIKTAB), rNLEVL); }
  static int blocks(int f) { return dsRca(dsFld(f, fIKTAB), rNOREC); }
};

// No key is set here: a new record gets the largest key plus one, so ten records hold 1 to 10.
TEST_F(DsKeyTest, NewRecordsTakeTheNextIntegerKey) {
  const int t = table("NUM");
  const int k = field("NUM.KEY", JIKEY);
  std::vector<int> recs;
  for (int i = 0; i < 10; ++i) recs.push_back(newRecord(t));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(word(recs[static_cast<std::size_t>(i)], k), i + 1);
  int pos = 0;
  EXPECT_EQ(findInt(t, k, 7, &pos), recs[6]);
  EXPECT_EQ(pos, 7);
  // A find that misses still sets the position, to the place where the key would be entered: 11,
  // one past the ten entries.
  EXPECT_EQ(findInt(t, k, 11, &pos), JNOADR);
  EXPECT_EQ(pos, 11);
  // After the record with the largest key is deleted its number comes again.
  DSRECD(t, recs[9]);
  // The largest key left is 9, so the next record gets 10.
  EXPECT_EQ(word(newRecord(t), k), 10);
}

TEST_F(DsKeyTest, AnEmptyTableFindsNothingAtPositionOne) {
  const int t = table("CHR");
  const int k = field("CHR.NAM", JCKEY, JNONE, 16);
  int pos = 0;
  EXPECT_EQ(findName(t, k, "ANY", &pos), JNOADR);
  EXPECT_EQ(pos, 1);
}

TEST_F(DsKeyTest, CharacterKeysSortByTheirCharacters) {
  const int t = table("CHR");
  const int k = field("CHR.NAM", JCKEY, JNONE, 16);
  const std::vector<std::string> names{"PITCH", "HEAVE", "ROLL", "SURGE", "SWAY", "YAW", "A B"};
  std::map<std::string, int> rec;
  for (const auto& n : names) {
    const int r = newRecord(t);
    // A new record stays at the end until its key is set.
    EXPECT_EQ(atPosition(t, k, count(t)), r);
    // The key of a new record is filled to its 16 characters with tildes, which sort after letters
    // and blanks; that is what holds the record at the end.
    EXPECT_EQ(name(r, k), "~~~~~~~~~~~~~~~~");
    putName(t, r, k, n);
    rec[n] = r;
  }
  int p = 1;
  for (const auto& [n, r] : rec) {  // std::map is in character order
    EXPECT_EQ(atPosition(t, k, p), r) << n;
    int pos = 0;
    EXPECT_EQ(findName(t, k, n, &pos), r) << n;
    EXPECT_EQ(pos, p);
    ++p;
  }
  int pos = 0;
  EXPECT_EQ(findName(t, k, "RUDDER", &pos), JNOADR);
  // In character order A B, HEAVE, PITCH and ROLL take positions 1 to 4, so RUDDER would be
  // entered at 5.
  EXPECT_EQ(pos, 5);  // after ROLL, before SURGE
}

TEST_F(DsKeyTest, TheTreeGrowsAndShrinksByLevels) {
  const int t = table("NUM");
  // The last argument sets two entries to a block, so a few records are enough to add levels.
  const int k = field("NUM.KEY", JIKEY, JNONE, JNONE, 2);
  std::vector<int> recs;
  // With two entries to a block, L levels hold 2 to the power L records: the third record needs a
  // second level, the fifth a third and the ninth a fourth.
  const std::vector<int> expect{1, 1, 2, 2, 3, 3, 3, 3, 4};
  for (int i = 0; i < 9; ++i) {
    recs.push_back(newRecord(t));
    EXPECT_EQ(levels(k), expect[static_cast<std::size_t>(i)]) << i + 1;
  }
  for (int i = 8; i >= 0; --i) {
    DSRECD(t, recs[static_cast<std::size_t>(i)]);
    // Once recs[i] is deleted i records remain, so the levels must match those seen after
    // insertion number i; with none left there are 0 levels.
    EXPECT_EQ(levels(k), i == 0 ? 0 : expect[static_cast<std::size_t>(i - 1)]) << i;
  }
  EXPECT_EQ(dsRca(dsFld(k, fIKTAB), rIATBL), JNOADR);
  EXPECT_EQ(blocks(k), 0);
}

TEST_F(DsKeyTest, EqualKeysAreKeptInOrderOfArrival) {
  const int t = table("DUP");
  const int k = field("DUP.KEY", JIKEY);
  std::vector<int> recs;
  for (int i = 0; i < 6; ++i) {
    recs.push_back(newRecord(t));
    // Even i gives key 5 to recs 0, 2 and 4, odd i gives key 3 to recs 1, 3 and 5. Each record
    // first stands at the end under its automatic key and is then moved.
    putKey(t, recs.back(), k, i % 2 == 0 ? 5 : 3);
  }
  // 3 3 3 5 5 5: each group in the order the keys were set.
  EXPECT_EQ(atPosition(t, k, 1), recs[1]);
  EXPECT_EQ(atPosition(t, k, 3), recs[5]);
  EXPECT_EQ(atPosition(t, k, 4), recs[0]);
  EXPECT_EQ(atPosition(t, k, 6), recs[4]);
  int pos = 0;
  // A find by key alone stops at the first of the equal keys, here position 4.
  EXPECT_EQ(findInt(t, k, 5, &pos), recs[0]);
  EXPECT_EQ(pos, 4);
  int addr = recs[2];
  const std::array<int, 1> five{5};
  // The address passed in picks one record among the equal keys: recs[2] is the second of the
  // fives, so position 5 comes back instead of 4.
  DSIFND(3, t, k, JFORWD, count(t), 1, five, addr, pos);
  EXPECT_EQ(pos, 5);
  DSRECD(t, recs[2]);
  // The deletion must take out recs[2] itself, not just an entry with key 5; recs[4] then moves up
  // from 6 to 5.
  EXPECT_EQ(atPosition(t, k, 5), recs[4]);
}

// The keys {1, 9} and {2, 1} sort one way by their first word and the other way by their last, so
// b is second under JFORWD and first under JREVER.
TEST_F(DsKeyTest, TwoIndexesOrderArrayKeysFromEitherEnd) {
  const int t = table("ARR");
  const int k = field("ARR.KEY", JIAK2, 2);
  const int a = newRecord(t);
  putKeyWords(t, a, k, {1, 9});
  const int b = newRecord(t);
  putKeyWords(t, b, k, {2, 1});
  EXPECT_EQ(atPosition(t, k, 1, JFORWD), a);
  EXPECT_EQ(atPosition(t, k, 1, JREVER), b);
  const std::vector<int> key{2, 1};
  int addr = 0, pos = 0;
  DSKIA1(t, k, JREVER, key, 2, addr, pos);
  EXPECT_EQ(addr, b);
  EXPECT_EQ(pos, 1);
  DSKIA1(t, k, JFORWD, key, 2, addr, pos);
  EXPECT_EQ(pos, 2);
  // One deletion must remove the record from both indexes, which leaves b at position 1 in each.
  DSRECD(t, a);
  EXPECT_EQ(atPosition(t, k, 1, JFORWD), b);
  EXPECT_EQ(atPosition(t, k, 1, JREVER), b);
}

TEST_F(DsKeyTest, APositionOutsideTheIndexEndsTheProgram) {
  const int t = table("NUM");
  const int k = field("NUM.KEY", JIKEY);
  newRecord(t);
  EXPECT_EQ(exitCodeOf([&] { atPosition(t, k, 2); }), 1);
  EXPECT_TRUE(emitted("IXKEY =        2 is out of range 1 to        1"));
}

TEST_F(DsKeyTest, AnIntegerFindOnACharacterKeyEndsTheProgram) {
  const int t = table("NUM");
  field("NUM.KEY", JIKEY);
  const int c = field("NUM.NAM", JCKEY, JNONE, 8);
  EXPECT_EQ(exitCodeOf([&] { findInt(t, c, 1); }), 1);
  EXPECT_TRUE(emitted("IDFLD =        2 is not an integer KEY"));
}

// Random insertions, key changes and deletions against a model.
TEST_F(DsKeyTest, IndexesFollowAModelThroughRandomChanges) {
  const int t = table("MIX");
  // Blocks of three and two entries make the trees change shape often within 400 steps.
  const int ki = field("MIX.NUM", JIKEY, JNONE, JNONE, 3);
  const int kc = field("MIX.NAM", JCKEY, JNONE, 6, 2);
  std::mt19937 gen(4711);
  std::map<int, std::pair<int, std::string>> model;  // record -> keys
  auto randomName = [&] {
    std::string s;
    // Three letters out of four give only 64 names, so equal character keys are frequent.
    for (int i = 0; i < 3; ++i) s += static_cast<char>('A' + gen() % 4);
    return s;
  };
  for (int step = 0; step < 400; ++step) {
    const unsigned op = gen() % 10;
    // Half of the steps insert, three in ten change a key and two in ten delete. An empty model
    // forces an insertion, which also keeps the modulo by its size below from dividing by zero.
    if (op < 5 || model.empty()) {
      const int r = newRecord(t);
      const std::string n = randomName();
      putName(t, r, kc, n);
      // The integer key is read back from the record, because the index chose it.
      model[r] = {word(r, ki), n};
    } else if (op < 8) {
      auto it = std::next(model.begin(), static_cast<long>(gen() % model.size()));
      const int v = static_cast<int>(gen() % 50);
      putKey(t, it->first, ki, v);
      it->second.first = v;
    } else {
      auto it = std::next(model.begin(), static_cast<long>(gen() % model.size()));
      DSRECD(t, it->first);
      model.erase(it);
    }
  }
  ASSERT_EQ(count(t), static_cast<int>(model.size()));
  // The model does not keep the order of arrival among equal keys, so the checks compare key
  // values and not record addresses.
  std::multiset<int> nums;
  std::multiset<std::string> names;
  for (const auto& [r, v] : model) {
    nums.insert(v.first);
    names.insert(v.second);
  }
  int p = 1;
  for (int v : nums) EXPECT_EQ(word(atPosition(t, ki, p++), ki), v);
  p = 1;
  for (const std::string& n : names) EXPECT_EQ(name(atPosition(t, kc, p++), kc), n);
  for (const auto& [r, v] : model) {
    EXPECT_EQ(word(findInt(t, ki, v.first), ki), v.first);
    EXPECT_EQ(name(findName(t, kc, v.second), kc), v.second);
  }
  // The trees have the fewest levels that hold every record.
  int need = 0;
  // Counts the doublings needed to reach the number of records, as the character index has two
  // entries to a block: 5 records give 1, 2, 4, 8 and so 3 levels. A single record gives 0, which
  // the check raises to 1.
  for (long long cap = 1; cap < static_cast<long long>(model.size()); cap *= 2) ++need;
  EXPECT_EQ(levels(kc), model.empty() ? 0 : std::max(need, 1));
}

// Shuffled insertions, key changes and deletions in a block that pages,
// then the file is closed. In a new session, where nothing of the index is
// held yet, the blocks alone give every position in key order: the file
// holds the complete tree, its unused entries JNOADR, with the fewest levels.
class DsKeyFileTest : public DsCoreTest {
 protected:
  int blockSize() const override { return 24 * 4096; }
  std::string path() const { return dir_.file("keys.MOD"); }
  void defineSchema() {
    tab_ = table("REC");
    key_ = field("REC.KEY", JIKEY, JNONE, JNONE, 5);
    nam_ = field("REC.NAM", JCKEY, JNONE, 8, 3);
    field("REC.PAD", JIARF, 60);
  }
  int tab_ = 0, key_ = 0, nam_ = 0;
};

TEST_F(DsKeyFileTest, ASavedIndexIsTheCompleteTreeInKeyOrder) {
  ASSERT_EQ(openNewFile(path(), 9, 4), 0);
  ASSERT_EQ(newDirectory(9, 1, 8, 16, 256 * 4096), 0);
  defineSchema();
  std::vector<int> order(700);
  std::iota(order.begin(), order.end(), 1);
  std::mt19937 gen(5);
  std::shuffle(order.begin(), order.end(), gen);
  std::map<int, int> byKey;  // key -> record
  for (int v : order) {
    const int r = newRecord(tab_);
    putKey(tab_, r, key_, 10 * v);
    // The 700 records share 97 names, so each name stands seven or eight times in the character
    // index.
    putName(tab_, r, nam_, "N" + std::to_string(v % 97));
    byKey[10 * v] = r;
    // v is the shuffled number and not the step, so the 14 saves fall at irregular points of the
    // growth.
    if (v % 50 == 0) {  // a save on the way, and work after it
      int st = 0;
      DSDIRS(9, 1, 2, st);
      ASSERT_EQ(st, 0);
    }
  }
  for (int i = 0; i < 150; ++i) {
    auto it = std::next(byKey.begin(), static_cast<long>(gen() % byKey.size()));
    if (i % 2 == 0) {
      DSRECD(tab_, it->second);
    } else {
      // These keys lie above 7000 and end in 5, so they meet neither an original key nor one
      // another, and byKey keeps one entry per record.
      const int moved = 7000 + 10 * i + 5;
      putKey(tab_, it->second, key_, moved);
      byKey[moved] = it->second;
    }
    // Serves both branches: the old key goes whether the record was deleted or moved. Inserting
    // into a std::map leaves the iterator valid.
    byKey.erase(it);
  }
  int st = 0;
  DSDBFS(0, 0, st);
  ASSERT_EQ(st, 0);

  // Drops what the first session held in memory, so that the checks below depend on what the file
  // contains.
  resetDsForTest();
  rio::resetUnits();
  DSINIT(51, 4, 4, 8, 5, 6, 6, blockSize());
  ASSERT_EQ(openOldFile(path()), 0);
  ASSERT_EQ(oldDirectory(9, 1), 0);
  defineSchema();
  const int n = count(tab_);
  ASSERT_EQ(n, static_cast<int>(byKey.size()));
  int p = 1;
  for (const auto& [k, r] : byKey) {
    // The 75 deletions leave 625 distinct keys, so here the exact record can be expected, under
    // the address it had in the first session.
    ASSERT_EQ(atPosition(tab_, key_, p), r) << p;
    ASSERT_EQ(word(r, key_), k);
    ++p;
  }
  std::vector<int> names;
  // The names have at most three characters and fit in the first word of the key, so that word
  // alone shows the order.
  for (int q = 1; q <= n; ++q) names.push_back(word(atPosition(tab_, nam_, q), nam_));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (int f : {key_, nam_}) {
    const int lb = dsFld(f, fLBLCK);
    int first = 0, last = 0, base = 0, leaf = 0;
    // Asks for the leaf that holds the last position n. With 625 records and three entries to a
    // block it covers 625 to 627, and the two unused entries must be JNOADR; with five to a block
    // the leaf is full and the loop checks nothing.
    DSIKYL(f, JFORWD, n, first, last, base, leaf);
    for (int q = n + 1; q <= last; ++q) EXPECT_EQ(dsW(base + q), JNOADR) << q;
    int levels = 1;
    // For 625 records blocks of five need 4 levels, as 5 to the fourth is exactly 625, and blocks
    // of three need 6, as 243 is too few and 729 enough.
    for (long long cap = lb; cap < n; cap *= lb) ++levels;
    EXPECT_EQ(dsRca(dsFld(f, fIKTAB), rNLEVL), levels);
  }
  DSDBFS(0, 0, st);
}

}  // namespace
}  // namespace wr::test
