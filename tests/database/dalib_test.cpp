// tests/database/dalib_test.cpp: single settings of the named-settings
// store: define, get, change, reset, the directory switch, the existence
// test, and settings kept over a close and reopen of the database.
#include "database/dalib.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dalib_fixture.h"
#include "database/ds_internal.h"

namespace wr {
namespace {

using test::getInt;
using test::getText;
using Lines = std::vector<std::string>;

class DalibTest : public test::SettingsStoreTest {};

// A field as its descriptor holds it.
struct FieldDef {
  std::string name;
  int kind, lafld, lsfld, lblck;
  std::string text;
  bool operator==(const FieldDef&) const = default;
};
std::ostream& operator<<(std::ostream& o, const FieldDef& f) {
  return o << f.name << " " << f.kind << " " << f.lafld << " " << f.lsfld << " " << f.lblck
           << " \"" << f.text << "\"";
}

// The descriptor text of table t, or of field f, without trailing blanks.
std::string tableText(int t) {
  std::string s(72, ' ');
  dsUnpackAt(FText(s), dsW(ds::cOFTAB) + ds::kWwtab * t + ds::tTEXT, 18);
  return std::string(trimmedView(s));
}
FieldDef fieldDef(std::string_view name) {
  int tab = 0;
  int f = 0;
  int kind = 0;
  int st = 0;
  DEDIGT(name, tab, f, kind, st);
  EXPECT_EQ(st, 0) << name;
  if (st != 0) return {};
  std::string s(72, ' ');
  dsUnpackAt(FText(s), dsW(ds::cOFFLD) + ds::kWwfld * f + ds::fTEXT, 18);
  return {std::string(name), dsFld(f, ds::fKDFLD), dsFld(f, ds::fLAFLD), dsFld(f, ds::fLSFLD),
          dsFld(f, ds::fLBLCK), std::string(trimmedView(s))};
}

// The eight tables and their fields as the store defines them.
TEST_F(DalibTest, TheEightTablesAreDefinedWithTheirFieldsAndTexts) {
  newDatabase();
  struct Table {
    std::string name, text, nflText;
    int kind;  // value kind, or the logical kind of the array
  };
  const Table tables[] = {
      {"DIC", "Integer value", "Number of fields in the integer value table", JIVAR},
      {"DRC", "Real value", "Number of fields in the Real value table", JRVAR},
      {"DDC", "Double precision value", "Number of fields in the Double prc value table", JDVAR},
      {"DCC", "Text value", "Number of fields in the Text value table", JCVAF},
      {"DIA", "Integer array", "Number of fields in the integer array table", JIARD},
      {"DRA", "Real array", "Number of fields in the real array table", JRARD},
      {"DDA", "Double presicion array", "Number of fields in the double pres. array table", JDARD},
      {"DCA", "Text array", "Number of fields in the text array table", JCARD},
  };
  int previous = 0;
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    int tab = 0;
    int fld = 0;
    int kind = 0;
    int st = 0;
    DEDIGT(t.name, tab, fld, kind, st);
    ASSERT_EQ(st, 0);
    EXPECT_GT(tab, previous);  // defined in this order
    previous = tab;
    EXPECT_EQ(tableText(tab), t.text);
    EXPECT_EQ(dsTab(tab, ds::tINIST), JINIT);
    std::vector<FieldDef> expected{{t.name + ".NFL", JIVAR, JNONE, JNONE, JNONE, t.nflText}};
    const bool value = t.kind != JIARD && t.kind != JRARD && t.kind != JDARD && t.kind != JCARD;
    if (value) {
      const int ls = t.kind == JCVAF ? 80 : JNONE;
      expected.push_back({t.name + ".KEY", JCKEY, JNONE, 16, 500, "Identification of value"});
      expected.push_back({t.name + ".DEF", t.kind, JNONE, ls, JNONE, "Initial value"});
      expected.push_back({t.name + ".CUR", t.kind, JNONE, ls, JNONE, "Current value"});
      expected.push_back({t.name + ".RES", JIVAR, JNONE, JNONE, JNONE,
                          "1: Reset to default at start. 0: Keep current"});
    } else {
      expected.push_back({t.name + ".KEY", JCKEY, JNONE, 24, 500, "Identification of array"});
      expected.push_back({t.name + ".ARR", JIARF, 6, JNONE, JNONE, "Used array"});
    }
    int previousField = 0;
    for (const FieldDef& e : expected) {
      int ftab = 0;
      int f = 0;
      DEDIGT(e.name, ftab, f, kind, st);
      ASSERT_EQ(st, 0) << e.name;
      EXPECT_EQ(ftab, tab);
      EXPECT_GT(f, previousField) << e.name;  // fields in this order
      previousField = f;
      EXPECT_EQ(fieldDef(e.name), e);
      if (!value && e.name.ends_with(".ARR")) {
        EXPECT_EQ(kind, t.kind);
      }
    }
  }
}

TEST_F(DalibTest, DefinesGetsAndChangesEveryType) {
  newDatabase();
  int st = 1;
  DADFIC("INT KEY", 42, " ", st);
  EXPECT_EQ(st, 0);
  DADFRC("REAL KEY", 0.8f, " ", st);
  EXPECT_EQ(st, 0);
  DADFDC("DOUBLE KEY", 0.8, " ", st);
  EXPECT_EQ(st, 0);
  DADFTC("TEXT KEY", "hello", " ", st);
  EXPECT_EQ(st, 0);

  float r = 0;
  double d = 0;
  DAGERC("REAL KEY", r);
  DAGEDC("DOUBLE KEY", d);
  EXPECT_EQ(getInt("INT KEY"), 42);
  EXPECT_EQ(r, 0.8f);
  EXPECT_EQ(d, 0.8);
  EXPECT_EQ(getText("TEXT KEY"), padded("hello", 80));

  DACHIC("INT KEY", -7);
  DACHRC("REAL KEY", 2.5f);
  DACHDC("DOUBLE KEY", 1e300);
  DACHTC("TEXT KEY", "world");
  DAGERC("REAL KEY", r);
  DAGEDC("DOUBLE KEY", d);
  EXPECT_EQ(getInt("INT KEY"), -7);
  EXPECT_EQ(r, 2.5f);
  EXPECT_EQ(d, 1e300);
  EXPECT_EQ(getText("TEXT KEY"), padded("world", 80));
  EXPECT_TRUE(takeShown().empty());
}

// A count of changes sees the settings whose value differs from the one
// they held when first changed: one set to what it held, or changed and
// set back, does not count; each array put counts. Another count made
// while it lives counts on its own, and the first goes on after it.
TEST_F(DalibTest, AChangeCountSeesTheSettingsLeftChanged) {
  newDatabase();
  int st = 1;
  DADFIC("ONE", 1, " ", st);
  DADFRC("TWO", 2.0f, " ", st);
  DADFTC("THREE", "three", " ", st);
  ASSERT_EQ(st, 0);
  const DaChangeCount outer;
  DACHIC("ONE", 1);
  DACHRC("TWO", 5.0f);
  DACHRC("TWO", 2.0f);
  EXPECT_EQ(outer.changed(), 0);
  DACHTC("THREE", "other");
  DACHRC("TWO", 6.0f);
  {
    const DaChangeCount inner;
    DACHIC("ONE", 4);
    const std::array<int, 2> values{7, 8};
    DAPUIA("FOUR", 2, values, 1, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(inner.changed(), 2);
  }
  DACHIC("ONE", 9);
  EXPECT_EQ(outer.changed(), 3);
}

// A setting defined after the last commit and taken back (a command that
// failed) is gone with its record: the store forgets the address it kept,
// so the key reads as missing and can be defined again; a committed one
// has its committed value again.
TEST_F(DalibTest, ASettingTakenBackIsForgottenWithItsRecord) {
  newDatabase();
  int st = 1;
  DADFIC("KEPT KEY", 1, " ", st);
  dsCommit(test::kDbUnit, false, st);
  ASSERT_EQ(st, 0);
  DADFIC("LATER KEY", 2, " ", st);
  EXPECT_EQ(getInt("LATER KEY"), 2);
  DACHIC("KEPT KEY", 5);
  dsTakeBackUncommitted(st);
  ASSERT_EQ(st, 0);
  EXPECT_FALSE(DAEXKY("IC", "LATER KEY"));
  EXPECT_EQ(getInt("KEPT KEY"), 1);
  DADFIC("LATER KEY", 3, " ", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(getInt("LATER KEY"), 3);
}

TEST_F(DalibTest, KeysAreUpperCasedAndBlankPadded) {
  newDatabase();
  int st = 0;
  DADFIC("Gra Bar Widt", 3, " ", st);
  DADFIC("ABCDEFGHIJKLMNOPfirst", 5, " ", st);
  EXPECT_EQ(getInt("GRA BAR WIDT"), 3);
  EXPECT_EQ(getInt("gra bar widt    "), 3);
  EXPECT_EQ(getInt("abcdefghijklmnopFIRST   "), 5);
  // The same key in another table is another setting.
  DADFTC("GRA BAR WIDT", "text", " ", st);
  EXPECT_EQ(getInt("GRA BAR WIDT"), 3);
  EXPECT_EQ(getText("GRA BAR WIDT", 4), "text");
  // Only letters a to z are upper-cased.
  DADFIC("\xe9t\xe9", 9, " ", st);
  EXPECT_EQ(getInt("\xe9T\xe9"), 9);
  EXPECT_TRUE(takeShown().empty());
}

// The stored key of a single setting (its KEY field), found by its value.
std::string storedKeyOf(std::string_view table, int value) {
  int tab = 0, key = 0, cur = 0, kind = 0, st = 0;
  DEDIGT(std::string(table) + ".KEY", tab, key, kind, st);
  DEDIGT(std::string(table) + ".CUR", tab, cur, kind, st);
  int dir = 0;
  DASDIR("DA", dir);
  std::string found;
  int iarec = JNOADR;
  int left = dsRecordCount(tab);
  dsStepRecord(tab, JALLNX, iarec, left);
  while (iarec != JNOADR && found.empty()) {
    int v = 0;
    DSXI1(JGET, tab, iarec, cur, v);
    if (v == value) {
      found.assign(16, ' ');
      int n = 16;
      DSXC1(JGET, tab, iarec, key, FText(found), n);
    }
    dsStepRecord(tab, JALLNX, iarec, left);
  }
  DASDIR("RESET", dir);
  return found;
}

// Keys that agree in their first 16 characters are different settings; a
// key of at most 16 characters is stored as it always was.
TEST_F(DalibTest, LongKeysThatShareTheirFirst16CharactersAreKeptApart) {
  newDatabase();
  int st = 0;
  const std::string keys[] = {"RAINFLOW NOF STEPS", "RAINFLOW NOF STEPS TIME", "DISPLAY ID WavDir",
                              "DISPLAY ID WavDi1", "DISPLAY ID WavDi2", "DISPLAY ID WavDi3",
                              "DISPLAY ID WavDi4"};
  for (int i = 0; i < 7; ++i) {
    DADFIC(keys[i], 100 + i, " ", st);
    ASSERT_EQ(st, 0);
    DADFRC(keys[i], 0.5f * static_cast<float>(i), " ", st);
    DADFTC(keys[i], "text " + keys[i], " ", st);
  }
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(keys[i]);
    EXPECT_EQ(getInt(keys[i]), 100 + i);
    float r = -1;
    DAGERC(keys[i], r);
    EXPECT_EQ(r, 0.5f * static_cast<float>(i));
    EXPECT_EQ(trimmedView(getText(keys[i])), "text " + keys[i]);
    EXPECT_TRUE(DAEXKY("IC", keys[i]));
  }
  DACHIC("rainflow nof steps time", 7);
  EXPECT_EQ(getInt("RAINFLOW NOF STEPS"), 100);
  EXPECT_EQ(getInt("RAINFLOW NOF STEPS TIME"), 7);
  // A key that only begins like them is missing.
  EXPECT_FALSE(DAEXKY("IC", "DISPLAY ID WavDi5"));
  EXPECT_FALSE(DAEXKY("IC", "DISPLAY ID WavDi"));
  EXPECT_TRUE(takeShown().empty());
  // What the KEY field holds: 13 characters and three lower-case letters
  // for a longer key; the key itself for one of 16 characters or fewer.
  const std::string longKey = storedKeyOf("DIC", 100);
  ASSERT_EQ(longKey.size(), 16u);
  EXPECT_EQ(longKey.substr(0, 13), "RAINFLOW NOF ");
  for (char c : longKey.substr(13)) EXPECT_TRUE(c >= 'a' && c <= 'z') << longKey;
  DADFIC("Sixteen chars ok", 555, " ", st);
  EXPECT_EQ(storedKeyOf("DIC", 555), "SIXTEEN CHARS OK");
}

// A file written before kept a long key cut at 16 characters: its setting
// is still found, read and changed under the long key.
TEST_F(DalibTest, ALongKeyFindsTheSettingAFileKeptUnderItsFirst16Characters) {
  newDatabase();
  int st = 0;
  DADFRC("DISPLAY ID WavDi", 45.0f, " ", st);  // as an earlier file holds "DISPLAY ID WavDir"
  float r = 0;
  DAGERC("DISPLAY ID WavDir", r);
  EXPECT_EQ(r, 45.0f);
  DACHRC("DISPLAY ID WavDir", 90.0f);
  DAGERC("DISPLAY ID WavDi", r);
  EXPECT_EQ(r, 90.0f);
  // Defining it again keeps the setting the file holds.
  DADFRC("DISPLAY ID WavDir", 0.0f, " ", st);
  DAGERC("DISPLAY ID WavDir", r);
  EXPECT_EQ(r, 90.0f);
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DalibTest, DefiningAnExistingKeyChangesNothing) {
  newDatabase();
  int st = 0;
  DADFIC("K", 5, "RESET", st);
  DACHIC("K", 7);
  DADFIC("K", 9, " ", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(getInt("K"), 7);
  // The initial value and the reset flag of the first definition stay.
  DARSIC(kDaResetAll);
  EXPECT_EQ(getInt("K"), 5);
}

TEST_F(DalibTest, OnlyTheWordResetSetsTheResetFlag) {
  newDatabase();
  struct Case {
    const char* key;
    const char* word;
    bool reset;
  };
  const Case cases[] = {{"A", "RESET", true},  {"B", "RESET   ", true}, {"C", "reset", false},
                        {"D", "KEEP", false},  {"E", " ", false},       {"F", " RESET", false}};
  int st = 0;
  for (const Case& c : cases) {
    DADFIC(c.key, 1, c.word, st);
    DADFRC(c.key, 1.0f, c.word, st);
    DADFTC(c.key, "initial", c.word, st);
    DACHIC(c.key, 2);
    DACHRC(c.key, 2.0f);
    DACHTC(c.key, "changed");
  }
  DARSIC(kDaResetAll);
  DARSRC(kDaResetAll);
  DARSTC(kDaResetAll);
  for (const Case& c : cases) {
    float r = 0;
    DAGERC(c.key, r);
    EXPECT_EQ(getInt(c.key), c.reset ? 1 : 2) << c.key;
    EXPECT_EQ(r, c.reset ? 1.0f : 2.0f) << c.key;
    EXPECT_EQ(getText(c.key, 7), c.reset ? "initial" : "changed") << c.key;
  }
}

TEST_F(DalibTest, SingleKeyResetIgnoresTheFlagAndDoublesAreNeverReset) {
  newDatabase();
  int st = 0;
  DADFIC("KEEPER", 10, " ", st);
  DADFRC("KEEPER", 1.5f, "KEEP", st);
  DADFTC("KEEPER", "first", " ", st);
  DADFDC("KEEPER", 3.0, "RESET", st);
  DACHIC("KEEPER", 11);
  DACHRC("KEEPER", 2.5f);
  DACHTC("KEEPER", "second");
  DACHDC("KEEPER", 4.0);
  DARSIC("keeper");
  DARSRC("KEEPER");
  DARSTC("KEEPER");
  DARSIC(kDaResetAll);
  DARSRC(kDaResetAll);
  DARSTC(kDaResetAll);
  float r = 0;
  double d = 0;
  DAGERC("KEEPER", r);
  DAGEDC("KEEPER", d);
  EXPECT_EQ(getInt("KEEPER"), 10);
  EXPECT_EQ(r, 1.5f);
  EXPECT_EQ(getText("KEEPER", 6), "first ");
  EXPECT_EQ(d, 4.0);
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DalibTest, MissingKeysAreReportedAndChangeNothing) {
  newDatabase();
  int v = 123;
  DAGEIC("No Such Key", v);
  EXPECT_EQ(v, 123);
  float r = 1.25f;
  DAGERC("NOPE", r);
  EXPECT_EQ(r, 1.25f);
  double d = 2.5;
  DAGEDC("NOPE", d);
  EXPECT_EQ(d, 2.5);
  std::string t = "unchanged";
  DAGETC("NOPE", FText(t));
  EXPECT_EQ(t, "unchanged");
  DACHIC("NOPE", 77);
  DACHTC("NOPE", "some text");
  DARSIC("NOPE");
  EXPECT_EQ(test::messageLog().firstColumns, "   ** ");  // the default severity 2
  auto shown = takeShown();
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[0], (Lines{"DAGEIC: Attempt to get a non-existing Integer Value",
                             "DAGEIC: Key: No Such Key"}));
  EXPECT_EQ(shown[1][0], "DAGERC: Attempt to get a non-existing Real Value");
  EXPECT_EQ(shown[2][0], "DAGEDC: Attempt to get a non-existing Double prec. Value");
  EXPECT_EQ(shown[3][0], "DAGETC: Attempt to get a non-existing Text Value");
  EXPECT_EQ(shown[4], (Lines{"DACHIC: Attempt to change a non-existing Integer Value",
                             "DACHIC: Key: " + padded("NOPE", 16) + "   Value:         77"}));
  EXPECT_EQ(shown[5], (Lines{"DACHTC: Attempt to change a non-existing Text Value",
                             "DACHTC: Key: NOPE", "DACHTC: Value: some text"}));
  EXPECT_EQ(shown[6], (Lines{"DARSIC: Attempt to reset a non-existing Integer Value",
                             "DARSIC: Key: NOPE"}));
  // The change created nothing.
  EXPECT_FALSE(DAEXKY("IC", "NOPE"));
  EXPECT_FALSE(DAEXKY("TC", "NOPE"));
  // The value field of the text line holds 42 characters.
  const std::string value42 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP";
  DACHTC("NOPE", value42);
  shown = takeShown();
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 3u);
  EXPECT_EQ(shown[0][2], "DACHTC: Value: " + value42);
}

TEST_F(DalibTest, ResetWordsThatAreNotExactAreKeys) {
  newDatabase();
  DARSIC("**** reset ****");
  DARSTC("*** RESET ***");
  auto shown = takeShown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0][1], "DARSIC: Key: **** reset ****");
  EXPECT_EQ(shown[1][1], "DARSTC: Key: *** RESET ***");
}

TEST_F(DalibTest, TextsAreStoredAs80CharactersAndGivenAtTheCallersLength) {
  newDatabase();
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += static_cast<char>('A' + i % 26);
  int st = 0;
  DADFTC("LONG", hundred, " ", st);
  EXPECT_EQ(getText("LONG", 10), hundred.substr(0, 10));
  EXPECT_EQ(getText("LONG", 120), hundred.substr(0, 80) + std::string(40, ' '));
  DACHTC("LONG", "short");
  EXPECT_EQ(getText("LONG", 120), padded("short", 120));
  DARSTC("LONG");
  EXPECT_EQ(getText("LONG"), hundred.substr(0, 80));
}

TEST_F(DalibTest, DirectorySwitchNestsAndReportsItsState) {
  newDatabase("TEST.MOD", /*install=*/false);
  openBody();
  ASSERT_EQ(currentDirectory(), 2);
  int st = 5;
  DASDIR("DA", st);  // not installed: stays in the current directory
  EXPECT_EQ(st, -1);
  EXPECT_EQ(currentDirectory(), 2);
  DASDIR("RESET", st);
  EXPECT_EQ(st, 0);
  int dir = 1;
  DASDIR("INSTALL", dir);
  DASDIR("DA", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(currentDirectory(), 1);
  DASDIR("DA", st);
  EXPECT_EQ(currentDirectory(), 1);
  DASDIR("RESET", st);
  EXPECT_EQ(currentDirectory(), 2);
  DASDIR("RESET", st);
  EXPECT_EQ(currentDirectory(), 2);
  DASDIR("da", st);
  EXPECT_EQ(st, -2);
  DASDIR("SWITCH", st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(currentDirectory(), 2);
}

TEST_F(DalibTest, SettingsWorkWhileABodyDirectoryIsCurrent) {
  newDatabase();
  int st = 0;
  DADFIC("COMMON INT", 1, " ", st);
  openBody();
  ASSERT_EQ(currentDirectory(), 2);
  DADFIC("BODY INT", 2, "RESET", st);
  DADFTC("BODY TEXT", "body", " ", st);
  DACHIC("COMMON INT", 3);
  DACHIC("BODY INT", 4);
  EXPECT_EQ(getInt("COMMON INT"), 3);
  EXPECT_EQ(getInt("BODY INT"), 4);
  EXPECT_EQ(getText("BODY TEXT", 4), "body");
  EXPECT_TRUE(DAEXKY("IC", "BODY INT"));
  DARSIC(kDaResetAll);
  EXPECT_EQ(getInt("BODY INT"), 2);
  EXPECT_EQ(currentDirectory(), 2);
  // The settings are records of directory 1, not of the body's.
  int tab = 0;
  int fld = 0;
  int kind = 0;
  DEDIGT("DIC.KEY", tab, fld, kind, st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DalibTest, ExistenceTestByTypeCode) {
  newDatabase();
  int st = 0;
  DADFIC("SHARED", 1, " ", st);
  DADFDC("SHARED", 1.0, " ", st);
  const int three[] = {1, 2, 3};
  DAPUIA("Array Of Twenty-Four Chars", 3, three, 1, st);
  EXPECT_TRUE(DAEXKY("IC", "shared"));
  EXPECT_TRUE(DAEXKY("DC", "SHARED"));
  EXPECT_FALSE(DAEXKY("RC", "SHARED"));
  EXPECT_FALSE(DAEXKY("TC", "SHARED"));
  EXPECT_TRUE(DAEXKY("IA", "ARRAY OF TWENTY-FOUR CHARS"));
  EXPECT_FALSE(DAEXKY("RA", "ARRAY OF TWENTY-FOUR CHARS"));
  EXPECT_FALSE(DAEXKY("ic", "SHARED"));
  EXPECT_FALSE(DAEXKY("XX", "SHARED"));
  EXPECT_FALSE(DAEXKY("DA", "SHARED"));
}

TEST_F(DalibTest, ResetWalkRejectsATableThatHoldsNoValues) {
  newDatabase();
  int op = 1;
  int tab = 0;
  int rec = JNOADR;
  int st = 5;
  DARSRE(op, tab, rec, st);
  EXPECT_EQ(st, 0);
  op = 2;
  tab = 999;
  DARSRE(op, tab, rec, st);
  EXPECT_EQ(st, -1);
  char line[80];
  int len = 0;
  MSGPOP(FText(line, sizeof line), len);
  EXPECT_EQ(std::string(line, static_cast<std::size_t>(len)),
            "DARSRE called with illegal table number:     999");
}

TEST_F(DalibTest, SettingsSurviveACloseAndReopen) {
  newDatabase();
  int st = 0;
  DADFIC("KEPT INT", 1, " ", st);
  DADFIC("FLAGGED INT", 1, "RESET", st);
  DADFRC("KEPT REAL", 1.0f, " ", st);
  DADFDC("KEPT DOUBLE", 1.0, "RESET", st);
  DADFTC("FLAGGED TEXT", "initial", "RESET", st);
  DACHIC("KEPT INT", 10);
  DACHIC("FLAGGED INT", 10);
  DACHRC("KEPT REAL", 10.0f);
  DACHDC("KEPT DOUBLE", 10.0);
  DACHTC("FLAGGED TEXT", "changed");
  const int values[] = {5, 6, 7};
  DAPUIA("KEPT ARRAY", 3, values, 1, st);
  closeDatabase(/*newRun=*/true);
  reopenDatabase();
  float r = 0;
  double d = 0;
  DAGERC("KEPT REAL", r);
  DAGEDC("KEPT DOUBLE", d);
  EXPECT_EQ(getInt("KEPT INT"), 10);
  EXPECT_EQ(getInt("FLAGGED INT"), 1);
  EXPECT_EQ(r, 10.0f);
  EXPECT_EQ(d, 10.0);
  EXPECT_EQ(getText("FLAGGED TEXT", 7), "initial");
  int got[5] = {};
  int count = 0;
  DAGEIA("kept array", 5, 1, count, got, st);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(got[2], 7);
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DalibTest, ANewDatabaseInTheSameRunForgetsTheOldOnesRecords) {
  newDatabase("FIRST.MOD");
  int st = 0;
  for (int i = 0; i < 30; ++i) DADFIC("FIRST " + std::to_string(i), i, " ", st);
  EXPECT_EQ(getInt("FIRST 29"), 29);
  closeDatabase(/*newRun=*/false);
  // The same process opens another database: the keys of the first are
  // not found, and a key of the same name is its own record.
  resetDsForTest();
  resetDedictForTest();
  resetDedyarForTest();
  newDatabase("SECOND.MOD");
  EXPECT_FALSE(DAEXKY("IC", "FIRST 29"));
  DADFIC("FIRST 3", 300, " ", st);
  EXPECT_EQ(getInt("FIRST 3"), 300);
  takeShown();
  getInt("FIRST 29");
  EXPECT_EQ(takeShown().size(), 1u);
  closeDatabase(false);
  resetDsForTest();
  resetDedictForTest();
  resetDedyarForTest();
  reopenDatabase("FIRST.MOD");
  EXPECT_EQ(getInt("FIRST 3"), 3);
  EXPECT_EQ(getInt("FIRST 29"), 29);
}


TEST_F(DalibTest, SettingsWorkWhenNoDirectoryIsCurrent) {
  newDatabase();
  int st = 0;
  DADFIC("ANY", 8, " ", st);
  openBody();
  DSDIRS(test::kDbUnit, 2, 1, st);  // save and release the current body
  ASSERT_EQ(st, 0);
  ASSERT_EQ(currentDirectory(), 0);
  EXPECT_EQ(getInt("ANY"), 8);
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DalibTest, WithoutTheTablesDefinesFailAndGetsReport) {
  newFile("BARE.MOD");
  int st = 0;
  DEDCID(st);
  int dir = 1;
  DASDIR("INSTALL", dir);
  DADFIC("K", 1, " ", st);
  EXPECT_EQ(st, -1);
  const int one[] = {1};
  DAPUIA("K", 1, one, 1, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(getInt("K", 5), 5);
  EXPECT_FALSE(DAEXKY("IC", "K"));
  EXPECT_EQ(takeShown().size(), 1u);
}

}  // namespace
}  // namespace wr
