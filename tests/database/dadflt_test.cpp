// tests/database/dadflt_test.cpp: the default settings of a new database:
// every key with its type, initial value, reset flag and order.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "dalib_fixture.h"

namespace wr {
namespace {

// Holds the expected defaults as a list in creation order, installs the real ones with DAINCD and
// compares values, order and reset flags. The settings of each type lie in a table of their own,
// so order and flags are compared type by type. Further tests change the settings and reopen the
// database, define some keys before the installation, replace the driver probe, and pass texts
// longer than the store keeps. A test must call newDatabase() before install(), because the
// defaults go into the tables that it creates.
constexpr std::string_view kPrefix = "/data/run/";
constexpr std::string_view kModel = "MODEL";
constexpr std::string_view kProgram = "WAVEREST";
constexpr std::string_view kVersion = "1.0-00";
constexpr std::string_view kDate = "31-DEC-2026";

// One default: type I, R, D, T or A (20 integers), the value and whether
// the session start resets it.
struct Default {
  std::string key;
  char type;
  // Holds the integer, real and double values alike; the tests convert it back to the type of the
  // setting before comparing.
  double number = 0;
  std::string text;
  bool reset = false;
};

// Only the integer and text makers take a reset flag; no real, double or array default is expected
// to have one.
Default I(std::string k, int v, bool reset = false) { return {std::move(k), 'I', double(v), "", reset}; }
Default R(std::string k, double v) { return {std::move(k), 'R', v, "", false}; }
Default D(std::string k, double v) { return {std::move(k), 'D', v, "", false}; }
Default T(std::string k, std::string v = "", bool reset = false) {
  return {std::move(k), 'T', 0, std::move(v), reset};
}
Default A(std::string k) { return {std::move(k), 'A', -1, "", false}; }

// The defaults in the order they are made (DISP DEVICE and PLOT DEVICE with
// the built-in device probe: only the null display device is linked).
std::vector<Default> expectedDefaults() {
  // The order matters only among entries of one type. "GRA BAR WIDT" and "GRA LIN M-SI" stand here
  // twice on purpose, as a double and as a real, which are separate settings.
  std::vector<Default> d{
      T("COMPANY NAME"), I("DISP COLOUR", 1), I("DISP DESTINA", 1, true),
      I("DISP WI LEFT", 60), I("DISP WI RIGH", 120), I("DISP WI BOTT", 40),
      I("DISP WI TOP", 100), I("DISP DEVICE", 1), T("DISPLAY ACTION"),
      T("DISPLAY GRAPHNAM", "GRAPH COMMON"), T("DISPLAY ORIGIN"), R("DRAW EYE X", 0.6),
      R("DRAW EYE Y", -1.0), R("DRAW EYE Z", 0.5), I("DRAW CHARACT", 1), I("DRAW FONT", 0),
      I("DRAW FONT SZ", 2), R("DRAW FONT MM", 2.0), R("DRAW FONT FA", 1.0), I("DRAW FRAME", 0),
      I("DRAW GRID", 1), I("FIL DBS UNIT", 9), I("FIL DMP UNIT", 7), T("FIL JNL EXT", ".jnl"),
      I("FIL JNL UNIT", 9), T("FIL PLO PRFX", std::string(kPrefix)),
      T("FIL PLO NAME", std::string(kModel)), T("FIL PRT PRFX", std::string(kPrefix)),
      T("FIL PRT NAME", std::string(kModel)), I("FIL PRT STAT", 0, true), I("FIL PRT UNIT", 4),
      T("FIL PRT EXT", ".lis"), T("FIL RIF PRFX", std::string(kPrefix)), T("FIL RIF NAME", "R1"),
      T("FIL RIF EXT", ".oin"), I("FIL THD FRST", 0), T("FIL THD PRFX", std::string(kPrefix)),
      T("FIL THD NAME", std::string(kModel)), T("FIL THD EXT1", "OIN Direct Access"),
      T("FIL THD EXT2", "XML Formatted"), I("GRA BAR 3D-O", 1), I("GRA BAR ABSC", 1),
      I("GRA BAR ANNO", 1), I("GRA BAR FILL", -1), D("GRA BAR WIDT", 0.8), R("GRA BAR WIDT", 0.8),
      I("GRA HIS COLU", 20), I("GRA HIS FILL", 0), A("GRA LIN L-TY"), I("GRA LIN MARK", 1),
      D("GRA LIN M-SI", 2.0), R("GRA LIN M-SI", 2.0), A("GRA LIN M-TY"), I("GRA PIE FILL", 0),
      I("GRA PIE EXPL", 1), T("GRA PIE SEGM"), I("GRA PIE LAB VIS", 2), I("GRA PIE LAB ORI", 1),
      I("GRA PIE LAB VAL", 2), I("GRA PIE LAB POS", 2)};
  // Nine settings for each axis, 27 in all. The names are std::string so that the suffixes can be
  // joined with +.
  for (std::string a : {"GRA X", "GRA Y", "GRA Z"}) {
    for (Default x : {I(a + " DEC-FO", 0), I(a + " FIX/FR", 0), I(a + " LOGLIN", 1),
                      D(a + " MIN", 0.0), R(a + " MIN", 0.0), D(a + " MAX", 1.0),
                      R(a + " MAX", 1.0), I(a + " TITLE", 1), T(a + " TITLE")})
      d.push_back(x);
  }
  for (Default x :
       {I("PLOT COLOUR", 0), I("PLOT DEVICE", 0), I("PLOT PAGE-SI", 4), I("PLOT ORIENT", 2),
        I("PRINT DEC-FO", 1), I("PRINT DESTIN", 1, true), I("PRINT ORIENT", 2),
        I("PRINT SCR-HE", 24, true), I("PRINT PAG-HE", 60, true),
        T("PROGRAM NAME", std::string(kProgram)), T("SYSTEM NAME", "OMBRA"),
        T("VERSION DATE", std::string(kDate)), T("VERSION ID", std::string(kVersion)),
        T("TITLE PROG 1", "", true), T("TITLE PROG 2", "", true), T("TITLE PROG 3", "", true),
        T("TITLE PROG 4", "", true), T("TITLE USER 1"), T("TITLE USER 2"), T("TITLE USER 3"),
        T("TITLE USER 4")})
    d.push_back(x);
  for (const char* k :
       {"VLD SET CMPNAM", "VLD SET DISPLAY", "VLD SET DRAWING", "VLD SET GRA BAR",
        "VLD SET GRA HIS", "VLD SET GRA LIN", "VLD SET GRA PIE", "VLD SET GRA X", "VLD SET GRA Y",
        "VLD SET GRA Z", "VLD SET GRAPH", "VLD SET PLOT", "VLD SET PRINT", "VLD SET TITLE"})
    d.push_back(I(k, 0));
  return d;
}

class DadfltTest : public test::SettingsStoreTest {
 protected:
  static int install(std::string_view prefix = kPrefix, std::string_view model = kModel) {
    // A status that DAINCD left alone would come back as 99 and fail the callers' check for 0.
    int st = 99;
    // The texts go in blank-padded to fixed widths, 32 for prefix and model and 11 for the others.
    DAINCD(padded(prefix, 32), padded(model, 32), padded(kProgram, 11), padded(kVersion, 11),
           padded(kDate, 11), 0, test::kDbUnit, st);
    return st;
  }
  // Keys of a table's records in the order of creation.
  static std::vector<std::string> keysInOrder(std::string_view table) {
    int tab = 0;
    int fld = 0;
    int kind = 0;
    int st = 0;
    // Looks the field up in the current directory, so directory 1 has to be current, as
    // newDatabase() leaves it.
    DEDIGT(std::string(table) + ".KEY", tab, fld, kind, st);
    std::vector<std::string> keys;
    // JNOADR as the starting address asks for the first record, and getting it back marks the end,
    // so an empty table gives an empty list.
    int rec = JNOADR;
    DSADAD(tab, JALLNX, rec);
    while (rec != JNOADR) {
      // Array keys are 24 characters long and those of single settings 16, so this holds either.
      // There is no terminating null, hence the view with an explicit size.
      char k[24];
      int n = 0;
      DSXC1(JGET, tab, rec, fld, FText(k, sizeof k), n);
      keys.emplace_back(trimmedView(std::string_view(k, sizeof k)));
      DSADAD(tab, JALLNX, rec);
    }
    return keys;
  }
  // Reset flags (RES) of a value table's records in the order of creation.
  static std::vector<int> flagsInOrder(std::string_view table) {
    int tab = 0;
    int fld = 0;
    int kind = 0;
    int st = 0;
    // Only the tables of single values have a RES field; the array tables do not, so this cannot
    // be used on "DIA".
    DEDIGT(std::string(table) + ".RES", tab, fld, kind, st);
    std::vector<int> flags;
    int rec = JNOADR;
    DSADAD(tab, JALLNX, rec);
    while (rec != JNOADR) {
      // -1 is neither of the two flag values, so it would stand out in the comparison.
      int res = -1;
      DSXI1(JGET, tab, rec, fld, res);
      flags.push_back(res);
      DSADAD(tab, JALLNX, rec);
    }
    return flags;
  }
};

TEST_F(DadfltTest, ANewDatabaseGetsEveryDefault) {
  newDatabase();
  ASSERT_EQ(install(), 0);
  const std::vector<Default> expected = expectedDefaults();
  // Checks the list itself before it is used: 66 integers, 13 reals, 8 doubles, 33 texts and 2
  // arrays make 122.
  ASSERT_EQ(expected.size(), 122u);
  std::map<char, std::vector<std::string>> order;
  std::map<char, std::vector<int>> flags;
  for (const Default& d : expected) {
    order[d.type].push_back(d.key);
    flags[d.type].push_back(d.reset ? 1 : 0);
    // Names the key in a failure message, since the checks below are shared by all entries.
    SCOPED_TRACE(d.key);
    switch (d.type) {
      case 'I':
        EXPECT_EQ(test::getInt(d.key), static_cast<int>(d.number));
        break;
      case 'R': {
        float r = -99.f;
        DAGERC(d.key, r);
        // The list holds a double such as 0.6, which equals the stored real only after the same
        // rounding to float.
        EXPECT_EQ(r, static_cast<float>(d.number));
        break;
      }
      case 'D': {
        double v = -99.;
        DAGEDC(d.key, v);
        EXPECT_EQ(v, d.number);
        break;
      }
      case 'T':
        EXPECT_EQ(test::getText(d.key), padded(d.text, 80));
        break;
      default: {
        // Room for 30, so that a count of 20 is the array's own length and not the limit of the
        // buffer.
        std::vector<int> v(30, 0);
        int count = 0;
        int st = 0;
        DAGEIA(d.key, 30, 1, count, v, st);
        EXPECT_EQ(count, 20);
        EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 20), std::vector<int>(20, -1));
      }
    }
  }
  // From here on the collected keys and flags are compared with the records in creation order, so
  // an extra, missing or misplaced default shows up even if its value was right.
  EXPECT_EQ(keysInOrder("DIC"), order['I']);
  EXPECT_EQ(keysInOrder("DRC"), order['R']);
  EXPECT_EQ(keysInOrder("DDC"), order['D']);
  EXPECT_EQ(keysInOrder("DCC"), order['T']);
  EXPECT_EQ(keysInOrder("DIA"), order['A']);
  EXPECT_EQ(flagsInOrder("DIC"), flags['I']);
  EXPECT_EQ(flagsInOrder("DRC"), flags['R']);
  EXPECT_EQ(flagsInOrder("DDC"), flags['D']);
  EXPECT_EQ(flagsInOrder("DCC"), flags['T']);
  EXPECT_EQ(order['I'].size(), 66u);
  EXPECT_EQ(order['R'].size(), 13u);
  EXPECT_EQ(order['D'].size(), 8u);
  EXPECT_EQ(order['T'].size(), 33u);
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DadfltTest, OnlyTheFlaggedDefaultsComeBackAtTheNextSession) {
  newDatabase();
  ASSERT_EQ(install(), 0);
  const std::vector<Default> expected = expectedDefaults();
  for (const Default& d : expected) {
    // 1000, like "changed" below, is the default of no setting, so a kept change cannot be
    // mistaken for a reset.
    if (d.type == 'I') DACHIC(d.key, 1000);
    if (d.type == 'R') DACHRC(d.key, 1000.f);
    if (d.type == 'T') DACHTC(d.key, "changed");
  }
  // A new run also drops the state the modules hold in memory, so what is read afterwards comes
  // from the file.
  closeDatabase(/*newRun=*/true);
  reopenDatabase();  // resets the flagged settings
  for (const Default& d : expected) {
    SCOPED_TRACE(d.key);
    if (d.type == 'I') {
      // For example "DISP DESTINA" is flagged and goes back to 1, while "DISP COLOUR" keeps 1000.
      EXPECT_EQ(test::getInt(d.key), d.reset ? int(d.number) : 1000);
    }
    if (d.type == 'T') {
      // The flagged texts are the four program titles. Their default is empty, so seven blanks
      // come back.
      EXPECT_EQ(test::getText(d.key, 7), d.reset ? "       " : "changed");
    }
    if (d.type == 'R') {
      float r = 0;
      DAGERC(d.key, r);
      EXPECT_EQ(r, 1000.f);
    }
  }
  // A single reset brings back any of them.
  DARSIC("DISP WI LEFT");
  DARSTC("FIL RIF NAME");
  EXPECT_EQ(test::getInt("DISP WI LEFT"), 60);
  EXPECT_EQ(test::getText("FIL RIF NAME", 2), "R1");
}

TEST_F(DadfltTest, ExistingSettingsStayAsTheyAre) {
  newDatabase();
  int st = 0;
  // These four keys belong to the defaults but are defined first, with other values. "DISP COLOUR"
  // also gets a reset flag that the default does not have.
  DADFIC("DISP COLOUR", 5, "RESET", st);
  DADFIC("DISP DEVICE", 42, " ", st);
  DADFIC("PLOT DEVICE", 43, " ", st);
  DADFTC("FIL RIF NAME", "MINE", " ", st);
  ASSERT_EQ(install(), 0);
  EXPECT_EQ(test::getInt("DISP COLOUR"), 5);
  EXPECT_EQ(test::getInt("DISP DEVICE"), 42);
  EXPECT_EQ(test::getInt("PLOT DEVICE"), 43);
  EXPECT_EQ(test::getText("FIL RIF NAME", 4), "MINE");
  DACHIC("DISP COLOUR", 6);
  // Goes back to 5, not to the default 1: initial value and flag both come from the first
  // definition.
  DARSIC(kDaResetAll);
  EXPECT_EQ(test::getInt("DISP COLOUR"), 5);  // its own reset flag stays
  // Installing again adds nothing.
  ASSERT_EQ(install(), 0);
  int tab = 0;
  int fld = 0;
  int kind = 0;
  DEDIGT("DIC", tab, fld, kind, st);
  int n = 0;
  DSNREC(tab, n);
  // The three integers defined by hand are among the 66 defaults, so neither they nor the second
  // installation add a record.
  EXPECT_EQ(n, 66);
}

// A probe that answers 1 for devices 72 and 90 and -1 for the rest; the test below expects these
// two as display and plot device.
void linkedDisplayAndPostscript(int device, int& status) {
  status = (device == 72 || device == 90) ? 1 : -1;
}
// The condition groups as (device == 1 || device == 72) ? -1 : -2, so the answer is negative for
// any device.
void nothingLinked(int device, int& status) { status = device == 1 || device == 72 ? -1 : -2; }

TEST_F(DadfltTest, DeviceDefaultsFollowTheLinkedDrivers) {
  // Has to come before install(), which creates the two device settings.
  installDriverProbe(linkedDisplayAndPostscript);
  newDatabase();
  ASSERT_EQ(install(), 0);
  EXPECT_EQ(test::getInt("DISP DEVICE"), 72);
  EXPECT_EQ(test::getInt("PLOT DEVICE"), 90);
}

TEST_F(DadfltTest, NoDisplayDriverGivesDeviceZero) {
  installDriverProbe(nothingLinked);
  newDatabase();
  ASSERT_EQ(install(), 0);
  // Without a usable driver the display device is 0, not the 1 that the built-in probe leads to in
  // the list above.
  EXPECT_EQ(test::getInt("DISP DEVICE"), 0);
  EXPECT_EQ(test::getInt("PLOT DEVICE"), 0);
}

TEST_F(DadfltTest, FileNameTextsAreKeptUpTo80Characters) {
  newDatabase();
  const std::string model32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  const std::string prefix90(90, 'p');
  int st = 99;
  // Called directly because install() would fit the prefix to 32 characters, and this test needs
  // all 90 to reach DAINCD.
  DAINCD(prefix90, model32, padded(kProgram, 11), padded(kVersion, 11), padded(kDate, 11), 0,
         test::kDbUnit, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(test::getText("FIL PRT NAME", 40), padded(model32, 40));
  // Reading 90 characters gives the 80 that were kept and ten blanks.
  EXPECT_EQ(test::getText("FIL PRT PRFX", 90), padded(prefix90.substr(0, 80), 90));
}

}  // namespace
}  // namespace wr
