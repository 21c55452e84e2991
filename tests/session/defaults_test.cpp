// tests/session/defaults_test.cpp: the default settings of a new database
// against the lists of the environment and fatigue module and of the
// program, and RSINCD on a database whose settings exist.
#include "session/defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_fixture.h"

namespace wr::test {
namespace {

// Compares the settings of a freshly started database with tables of expected values, one record
// per scalar key and a helper for the arrays. SetUp starts the new database, and each test then
// reads, overwrites or initialises its settings again through RSINCD. Scalars and arrays are
// checked apart because a repeated RSINCD treats them differently: existing scalars are kept,
// arrays are written again.
class DefaultsTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A fatal failure here keeps the test body from running, so no test reads settings from a
    // database that did not start.
    ASSERT_EQ(startNew().code, std::nullopt) << allLines();
  }
};

// One expected setting. The kind selects the member that counts: text for 'T', value for 'I' and
// 'R', where it is cast to int or float before the comparison.
struct Scalar {
  const char* key;
  char kind;  // 'T' text, 'I' integer, 'R' real
  const char* text;
  double value;
};

// The fatigue module's list, then the program's, as the lists give them.
const Scalar kScalars[] = {
    {"DISPLAY ID Name", 'T', "", 0},
    {"SN CURVE SOCIETY", 'T', "HLX", 0},
    {"SN CURVE GROUP", 'T', "Older", 0},
    {"ABSCISSA AXIS", 'I', nullptr, 1},
    {"ORDINATE VALUES", 'I', nullptr, 1},
    {"RAINFLOW OPTION", 'I', nullptr, 0},
    {"RAINFLOW NOF STEPS", 'I', nullptr, 14},
    {"RAINFLOW SEED", 'I', nullptr, 123456},
    {"RAINFLOW NOF STEPS TIME", 'I', nullptr, 0},
    {"TIME HISTORY LOAD CASES", 'I', nullptr, 0},
    {"RAINFLOW TIME STEPS", 'R', nullptr, 0.2},
    {"GRAVITY", 'R', nullptr, 9.81},
    {"WATER DENSITY", 'R', nullptr, 1025.0},
    {"TOLERANCE HS", 'R', nullptr, 0.01},
    {"TOLERANCE TZ", 'R', nullptr, 0.01},
    {"TOLERANCE FR", 'R', nullptr, 0.001},
    {"TOLER DIR DEG", 'R', nullptr, 0.005},
    {"TOLER FROUDE", 'R', nullptr, 0.0005},
    {"DISPLAY ID Space", 'R', nullptr, 1.0},
    {"BODY NAME", 'T', "COMMON", 0},
    {"DISPLAY ID RVaS", 'T', "", 0},
    {"DISPLAY ID RVaC", 'T', "", 0},
    {"DISPLAY ID Body", 'T', "", 0},
    {"DISPLAY ID Absc", 'T', "Wave Direction", 0},
    {"DISPLAY ID Plane", 'T', "XZ Plane", 0},
    {"DISPLAY ID Order", 'T', "First Order", 0},
    {"DISPLAY ID 2ndType", 'T', "Surface", 0},
    {"SCRATCH RIF", 'I', nullptr, 14},
    {"MULTIPLE BODY", 'I', nullptr, 0},
    {"SMOOTHING", 'I', nullptr, 0},
    {"AVERAGING", 'I', nullptr, 1},
    {"SEA STATE DUR", 'I', nullptr, 21600},
    {"REMOVE MAD", 'I', nullptr, 4},
    {"BODY ON PLOT", 'I', nullptr, 1},
    {"ORDINATE UNITS", 'I', nullptr, 1},
    {"SECOND ORDER FIXED", 'I', nullptr, 1},
    {"SECOND ORDER SUMX", 'I', nullptr, 1},
    {"SECOND ORDER DIFX", 'I', nullptr, 1},
    {"DISPLAY ID DoF", 'I', nullptr, 1},
    {"DISPLAY ID LSeq", 'I', nullptr, 1},
    {"DISPLAY ID USeq", 'I', nullptr, 1},
    {"DISPLAY ID Elem", 'I', nullptr, 11},
    {"RVAR CONTOUR LOW", 'R', nullptr, -1.0},
    {"RVAR CONTOUR HIGH", 'R', nullptr, 1.0},
    {"RVAR CONTOUR STEP", 'R', nullptr, 0.2},
    {"DISPLAY ID Prob", 'R', nullptr, 0.5},
    {"DISPLAY ID WavDir", 'R', nullptr, 0.0},
    {"DISPLAY ID WavDi1", 'R', nullptr, 0.0},
    {"DISPLAY ID WavDi2", 'R', nullptr, 0.0},
    {"DISPLAY ID WavDi3", 'R', nullptr, 0.0},
    {"DISPLAY ID WavDi4", 'R', nullptr, 0.0},
    {"DISPLAY ID Fixval", 'R', nullptr, 1.0},
    {"STRUCT ORIENT", 'R', nullptr, 0.0},
};

// The values of an array setting (DAGEIA or DAGERA).
template <class T, void (*Get)(std::string_view, int, int, int&, std::span<T>, int&)>
std::vector<T> arrayOf(std::string_view key) {
  // There is room for 60 values, more than the longest expected array of 50, so an array that is
  // too long shows up as such. The fill of -999 is in none of the expected arrays and reveals
  // elements that were counted but not written.
  std::vector<T> v(60, T(-999));
  int count = 0, st = 0;
  Get(key, 60, 1, count, v, st);
  // The vector is cut to the count that was read, so comparing it checks the length as well as the
  // values. A negative count becomes an empty vector.
  v.resize(static_cast<std::size_t>(std::max(count, 0)));
  return v;
}
std::vector<int> intArray(std::string_view key) { return arrayOf<int, &DAGEIA>(key); }
std::vector<float> realArray(std::string_view key) { return arrayOf<float, &DAGERA>(key); }

template <class T>
std::vector<T> many(std::size_t n, T value) {
  return std::vector<T>(n, value);
}

// Shared by the test of a new database and the test that runs RSINCD again, since the arrays have
// to hold the same values in both.
void expectInitialArrays() {
  std::vector<int> forward = many<int>(50, 0);
  // FORWARD SPEED is not uniform like its neighbours: the first of its 50 entries is -1 and the
  // others are 0.
  forward[0] = -1;
  EXPECT_EQ(intArray("MAX_CO_SPEC"), many<int>(50, 0));
  EXPECT_EQ(intArray("MAX_RE_SPEC"), many<int>(50, 0));
  EXPECT_EQ(intArray("MAX_ST_RESP"), many<int>(50, 0));
  EXPECT_EQ(intArray("FORWARD SPEED"), forward);
  EXPECT_EQ(intArray("L_T_PROBABILITY"), (std::vector<int>{2, 4, 6, 8, 10, 0, 0, 0, 0, 0}));
  EXPECT_EQ(intArray("SPEED_REDUCT"), (std::vector<int>{0}));
  EXPECT_EQ(realArray("LOWER FREQ"), many<float>(50, 0.1f));
  EXPECT_EQ(realArray("UPPER FREQ"), many<float>(50, 1.0f));
  EXPECT_EQ(realArray("CHAR LENGTH"), many<float>(50, 1.0f));
  EXPECT_EQ(realArray("RETURN PERIOD"), (std::vector<float>{1.0f, 5.0f, 10.0f, 50.0f, 100.0f}));
}

// Walks through the whole scalar table, then the arrays. The trace names the key, because a failed
// comparison inside the loop would not tell which setting was wrong.
TEST_F(DefaultsTest, ANewDatabaseHoldsEverySettingOfTheListsWithItsInitialValue) {
  for (const Scalar& s : kScalars) {
    SCOPED_TRACE(s.key);
    switch (s.kind) {
      case 'T':
        EXPECT_EQ(textSetting(s.key), s.text);
        // For texts the existence of the key is asked for separately, in addition to comparing the
        // value.
        EXPECT_TRUE(DAEXKY("TC", s.key));
        break;
      case 'I':
        EXPECT_EQ(intSetting(s.key), static_cast<int>(s.value));
        break;
      default:
        // The table holds doubles, and 0.2 as a double is not equal to 0.2 as a float. The cast
        // rounds the expected value to float, so an exact comparison is possible.
        EXPECT_EQ(realSetting(s.key), static_cast<float>(s.value));
        break;
    }
  }
  expectInitialArrays();
  // Nothing was missing.
  for (const std::string& l : sessionLines())
    EXPECT_EQ(l.find("non-existing"), std::string::npos) << l;
}

TEST_F(DefaultsTest, EverySettingOfTheListsKeepsAValueOfItsOwn) {
  // Keys that share their first 16 characters must not share a record.
  int i = 0;
  // All settings are written before the first is read back. Reading each one straight after
  // writing it would miss a later key that overwrites an earlier one. RAINFLOW NOF STEPS gets 1007
  // and RAINFLOW NOF STEPS TIME gets 1009, so a shared record would return 1009 for both.
  for (const Scalar& s : kScalars) {
    ++i;
    switch (s.kind) {
      case 'T':
        DACHTC(s.key, "value " + std::to_string(i));
        break;
      case 'I':
        DACHIC(s.key, 1000 + i);
        break;
      default:
        // Sums such as 1001.5 are exact in a float, so the second loop can compare for equality.
        DACHRC(s.key, 1000.5f + static_cast<float>(i));
        break;
    }
  }
  // The numbering starts again, so each key is compared with the number it was given in the first
  // loop. Both loops must step through the table in the same order.
  i = 0;
  for (const Scalar& s : kScalars) {
    ++i;
    SCOPED_TRACE(s.key);
    switch (s.kind) {
      case 'T':
        EXPECT_EQ(textSetting(s.key), "value " + std::to_string(i));
        break;
      case 'I':
        EXPECT_EQ(intSetting(s.key), 1000 + i);
        break;
      default:
        EXPECT_EQ(realSetting(s.key), 1000.5f + static_cast<float>(i));
        break;
    }
  }
}

// Four scalars and two arrays are moved away from their initial values before RSINCD runs again.
// The scalars must keep the changed values, while both arrays must return to the initial ones.
TEST_F(DefaultsTest, AgainOnExistingSettingsOnlyTheArraysAreWrittenAgain) {
  DACHIC("RAINFLOW NOF STEPS", 7);
  DACHIC("SCRATCH RIF", 15);
  DACHTC("DISPLAY ID Absc", "Period");
  DACHRC("DISPLAY ID WavDi3", 135.0f);
  const std::vector<float> frequencies(50, 0.3f);
  int st = 0;
  DAPURA("LOWER FREQ", 50, frequencies, 1, st);
  const std::vector<int> speeds(50, 2);
  DAPUIA("FORWARD SPEED", 50, speeds, 1, st);
  // Starts from a value other than 0, so that the success status has to come from RSINCD.
  st = -1;
  RSINCD(14, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(intSetting("RAINFLOW NOF STEPS"), 7);
  EXPECT_EQ(intSetting("SCRATCH RIF"), 15);
  EXPECT_EQ(textSetting("DISPLAY ID Absc"), "Period");
  EXPECT_EQ(realSetting("DISPLAY ID WavDi3"), 135.0f);
  // This key shares its first 16 characters with DISPLAY ID WavDi3, which was set to 135, and must
  // still hold its own 0.
  EXPECT_EQ(realSetting("DISPLAY ID WavDir"), 0.0f);
  expectInitialArrays();
}

// SetUp has already started a database with settings, so the test opens a further directory and
// installs that one. RSINCD must then report status 1 instead of succeeding on the tables of the
// first database.
TEST_F(DefaultsTest, WithoutTheSettingsTablesTheFatigueModulesStatusIsGiven) {
  // A store installed in a directory that holds no settings tables.
  std::string text = padded("Empty", 80);
  int tables = 96, fields = 288, words = 268435456, opened = 0;
  DSDIRO(9, 2, JNEWRW, 0, JCOMON, FText(text), tables, fields, words, opened);
  // Stops the test if the directory did not open, since the status expected from RSINCD means
  // nothing without it.
  ASSERT_EQ(opened, 0);
  DEDIDT(opened);
  int dir = 2;
  DASDIR("INSTALL", dir);
  int st = -1;
  RSINCD(14, st);
  EXPECT_EQ(st, 1);
}

}  // namespace
}  // namespace wr::test
