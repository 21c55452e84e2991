// tests/database/dedict_test.cpp: the name dictionary: entries, look-ups, key finds, cache.
#include <array>
#include <string>
#include <tuple>

#include "database/ds_internal.h"
#include "database/ds_layers_fixture.h"

namespace wr::test {
namespace {

class DedictTest : public DsLayerTest {
 protected:
  void SetUp() override {
    DsLayerTest::SetUp();
    defineSchema();
  }
  // Table TRC with a character key, an integer key and a real dynamic array.
  void defineSchema(bool extraFirst = false) {
    if (extraFirst) {
      table("XYZ");
      field("XYZ.ONE", JIVAR);
      field("XYZ.TWO", JIVAR);
    }
    trc = table("TRC");
    fNam = field("TRC.NAM", JCKEY, JNONE, 16);
    fNum = field("TRC.NUM", JIKEY);
    DEDYNF(fArr, padded("TRC.ARR", 16), JRARD, padded("", 72));
    int st = 0;
    DEDCID(st);
    ASSERT_EQ(st, 0);
  }
  static std::tuple<int, int, int, int> get(std::string_view name) {
    int t = -9, f = -9, k = -9, st = 0;
    DEDIGT(name, t, f, k, st);
    return {st, t, f, k};
  }
  int trc = 0, fNam = 0, fNum = 0, fArr = 0;
};

TEST_F(DedictTest, NamesGiveTableFieldAndLogicalKind) {
  const DictNumbers d = dictNumbers();
  const struct {
    std::string name;
    int table, field, kind;
  } cases[] = {
      {"ID.TBL", d.idTab, d.tblField, -1},
      {"ID", d.idTab, -1, 0},
      {"TRC", trc, -1, 0},
      {"TRC.NAM", trc, fNam, -1},
      {"TRC.ARR", trc, fArr, JRARD},
      {"TRC.NAM         and more", trc, fNam, -1},  // first 16 characters count
      {padded("TRC.NUM", 40), trc, fNum, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(get(c.name), std::make_tuple(0, c.table, c.field, c.kind)) << c.name;
    // A second look-up (from the cache) gives the same.
    EXPECT_EQ(get(c.name), std::make_tuple(0, c.table, c.field, c.kind)) << c.name;
  }
  EXPECT_GT(lookUp("VAR.POINT"), 0);
}

TEST_F(DedictTest, UnknownNamesAreRefusedAndOutputsUntouched) {
  for (const char* name : {"trc.nam", "TRC.NAME", "NOPE", "", " TRC"})
    EXPECT_EQ(get(name), std::make_tuple(-1, -9, -9, -9)) << name;
}

TEST_F(DedictTest, EnteringTwiceAddsNothing) {
  const DictNumbers d = dictNumbers();
  int before = 0, after = 0, st = 0;
  DSNREC(d.idTab, before);
  DEDCID(st);
  DSNREC(d.idTab, after);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(after, before);
  // Tables ID, VAR, TRC (not the key-index tables) and their 2 + 5 + 3 fields.
  EXPECT_EQ(before, 3 + 2 + 5 + 3);
}

TEST_F(DedictTest, FindByKeyFieldName) {
  const int r = newRecord(trc);
  std::string name = padded("ALPHA", 16);
  int nchar = 5;
  DSXC1(JPUT, trc, r, fNam, name, nchar);
  int st = -5;
  EXPECT_EQ(DEDIFK("TRC.NAM", 0, {}, padded("ALPHA", 16), st), r);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(DEDIFK("TRC.NAM", 0, {}, padded("BETA", 16), st), JNOADR);
  EXPECT_EQ(st, 1);
  const std::array<int, 1> key{1};
  EXPECT_EQ(DEDIFK("TRC.NUM", 1, key, "", st), r);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(DEDIFK("TRC.XXX", 0, {}, padded("ALPHA", 16), st), JNOADR);
  EXPECT_EQ(st, 2);
}

TEST_F(DedictTest, FindByIntegerArrayKeyInEitherWordOrder) {
  table("PAR");
  const int two = field("PAR.TWO", JIAK2, 2);
  const int one = field("PAR.ONE", JIAKY, 2);
  const int par = dsFld(two, ds::fIDTBF);
  int st = 0;
  DEDCID(st);
  ASSERT_EQ(st, 0);
  const std::array<std::array<int, 2>, 2> keys{{{2, 1}, {1, 9}}};
  std::array<int, 2> recs{};
  for (std::size_t i = 0; i < 2; ++i) {
    recs[i] = newRecord(par);
    std::array<int, 2> k = keys[i];
    int n = 2;
    DSXIA1(JPUT, par, recs[i], two, k, 2, n);
    DSXIA1(JPUT, par, recs[i], one, k, 2, n);
  }
  const struct {
    const char* field;
    std::array<int, 2> key;
    const char* direction;
    int rec, status;
  } cases[] = {
      {"PAR.TWO", {1, 9}, "FORWARD", recs[1], 0},
      {"PAR.TWO", {2, 1}, "REVERSE", recs[0], 0},
      {"PAR.TWO", {9, 1}, "REVERSE", JNOADR, 1},
      {"PAR.ONE", {2, 1}, "", recs[0], 0},
      {"PAR.ONE", {2, 2}, "", JNOADR, 1},
  };
  for (const auto& c : cases) {
    st = -5;
    EXPECT_EQ(DEDIFK(c.field, 2, c.key, c.direction, st), c.rec) << c.field << c.direction;
    EXPECT_EQ(st, c.status) << c.field << c.direction;
  }
  // A two-index key must be told which word order to search.
  EXPECT_EQ(exitCodeOf([&] { DEDIFK("PAR.TWO", 2, keys[0], "", st); }), 1);
  EXPECT_TRUE(emitted("Illegal value of JKSIGN =       -2"));
}

// Numbers differ between directories; the look-up follows the current one,
// also when a directory is replaced by another of the same number.
TEST_F(DedictTest, LookUpFollowsTheCurrentDirectory) {
  const auto inFirst = get("TRC.NAM");
  openDirectory(2);
  defineSchema(/*extraFirst=*/true);
  const auto inSecond = get("TRC.NAM");
  EXPECT_EQ(std::get<0>(inSecond), 0);
  EXPECT_NE(inSecond, inFirst);
  int st = 0;
  DSSDIR(0, 1, st);
  EXPECT_EQ(get("TRC.NAM"), inFirst);
  DSSDIR(0, 2, st);
  EXPECT_EQ(get("TRC.NAM"), inSecond);
  // Directory 2 released and made again with the other schema.
  DSDIRS(0, 2, 3, st);
  ASSERT_EQ(st, 0);
  openDirectory(2);
  defineSchema(/*extraFirst=*/false);
  EXPECT_EQ(get("TRC.NAM"), inFirst);
  EXPECT_EQ(get("XYZ.ONE"), std::make_tuple(-1, -9, -9, -9));
}

}  // namespace
}  // namespace wr::test
