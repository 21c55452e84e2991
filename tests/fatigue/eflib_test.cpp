// tests/fatigue/eflib_test.cpp: the module's frame: version record and
// registration, the directory bracket, the settings, the dispatch of the
// callbacks and the rainflow-counting dialog.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/versions.h"
#include "fatigue_fixture.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/callback_registry.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;

TEST(EflibVersion, RecordAndRegistration) {
  resetCallbackRegistryForTest();
  installCallbackRegistry();
  registerEflibVersion();
  VersionRecord r;
  readVersionRecord("VERSION_2", r);
  EXPECT_EQ(trimmedView(r.key), "EFLIB");
  EXPECT_EQ(trimmedView(r.title), "Environment and Fatigue module");
  EXPECT_EQ(trimmedView(r.version), "D3.5-5");
  EXPECT_EQ(trimmedView(r.impupd), "");
  EXPECT_EQ(trimmedView(r.notes), "");
  // The build date of the library: two-digit day, upper-case month,
  // four-digit year (the library may be built on another day than this test).
  EXPECT_TRUE(std::regex_match(std::string(trimmedView(r.date)),
                               std::regex("(0[1-9]|[12][0-9]|3[01])-(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)-"
                                          "20[0-9][0-9]")))
      << trimmedView(r.date);
  resetCallbackRegistryForTest();
}

class EflibTest : public FatigueDbTest {
 protected:
  static std::string alternative(std::string_view ident) {
    std::string t(18, '?');
    int st = 0;
    XSGALT(ident, FText(t), st);
    EXPECT_EQ(st, 0) << ident;
    return t;
  }
  static float real(std::string_view ident) {
    float v = -1.0f;
    int st = 0;
    XSGREA(ident, v, st);
    EXPECT_EQ(st, 0) << ident;
    return v;
  }
  static int integer(std::string_view ident) {
    int v = -1;
    int st = 0;
    XSGINT(ident, v, st);
    EXPECT_EQ(st, 0) << ident;
    return v;
  }
  // Runs a callback with the action code; its status.
  static int call(void (*callback)(FText, int&), std::string_view action) {
    std::string code(action);
    int status = -99;
    callback(FText(code), status);
    return status;
  }
};

TEST_F(EflibTest, RegistersTheSixCallbacks) {
  const int before = callbackCount();
  EFREGC();
  EXPECT_EQ(callbackCount(), before + 6);
  const std::vector<std::pair<std::string, void (*)(FText, int&)>> expected{
      {"EFCASS", EFCASS}, {"EFCCRE", EFCCRE}, {"EFCDEL", EFCDEL},
      {"EFCDIS", EFCDIS}, {"EFCPRI", EFCPRI}, {"EFCLST", EFCLST}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const VkCallback* cb = VkCbkFind(expected[i].first);
    ASSERT_NE(cb, nullptr) << expected[i].first;
    EXPECT_EQ(cb->convention, 1);
    EXPECT_EQ(cb->routine, asAiRoutine(expected[i].second)) << expected[i].first;
  }
}

TEST_F(EflibTest, SettingsOfANewDatabase) {
  newFatigueDatabase();
  EXPECT_EQ(trimmedView(getText("DISPLAY ID Name")), "");
  EXPECT_EQ(trimmedView(getText("SN CURVE SOCIETY")), "HLX");
  EXPECT_EQ(trimmedView(getText("SN CURVE GROUP")), "Older");
  const std::vector<std::pair<std::string, int>> ints{
      {"ABSCISSA AXIS", 1},  {"ORDINATE VALUES", 1},       {"RAINFLOW OPTION", 0},
      {"RAINFLOW SEED", 123456}, {"TIME HISTORY LOAD CASES", 0},
      // Two settings, though their first 16 characters are the same.
      {"RAINFLOW NOF STEPS", 14}, {"RAINFLOW NOF STEPS TIME", 0}};
  for (const auto& [key, value] : ints) EXPECT_EQ(getInt(key), value) << key;
  const std::vector<std::pair<std::string, float>> reals{
      {"RAINFLOW TIME STEPS", 0.2f}, {"GRAVITY", 9.81f},      {"WATER DENSITY", 1025.0f},
      {"TOLERANCE HS", 0.01f},       {"TOLERANCE TZ", 0.01f}, {"TOLERANCE FR", 0.001f},
      {"TOLER DIR DEG", 0.005f},     {"TOLER FROUDE", 0.0005f}, {"DISPLAY ID Space", 1.0f}};
  for (const auto& [key, value] : reals) {
    float v = -1.0f;
    DAGERC(key, v);
    EXPECT_EQ(v, value) << key;
  }
  // Settings already present keep their values; none is reset with the store.
  DACHRC("GRAVITY", 9.80665f);
  DACHIC("RAINFLOW SEED", 7);
  int st = -1;
  EFINCD(st);
  EXPECT_EQ(st, 0);
  DARSIC(kDaResetAll);
  DARSRC(kDaResetAll);
  float g = 0.0f;
  DAGERC("GRAVITY", g);
  EXPECT_EQ(g, 9.80665f);
  EXPECT_EQ(getInt("RAINFLOW SEED"), 7);
  EXPECT_TRUE(shownLines().empty());
}

// The routine each action code reaches (by the routine's own report of a
// code it does not serve), or the illegal-code message of the callback.
struct DispatchCase {
  void (*callback)(FText, int&);
  std::string action;
  std::string reached;  // routine; empty: illegal
  std::string callbackName;
};

TEST_F(EflibTest, DispatchByCharactersFiveToSeven) {
  newFatigueDatabase();
  const std::vector<DispatchCase> cases{
      {EFCASS, "Ass+WSt+Xyz", "EFAWST", "EFCASS"},
      {EFCASS, "Ass+EqD+Xyz", "EFAEQD", "EFCASS"},
      {EFCASS, "Ass+EqS+Xyz", "EFAEQS", "EFCASS"},
      {EFCASS, "Ass+WDP+Xyz", "EFAWDP", "EFCASS"},
      {EFCASS, "Ass+WSS+Xyz", "EFAWSS", "EFCASS"},
      {EFCASS, "Ass+WSF+Xyz", "EFAWSF", "EFCASS"},
      {EFCASS, "Ass+IWa+Xyz", "EFAINW", "EFCASS"},
      {EFCASS, "Ass+SNT+Xyz", "EFASNT", "EFCASS"},
      {EFCASS, "Xyz+WSt+Xyz", "EFAWST", "EFCASS"},  // the verb is not examined
      {EFCASS, "Ass+WST+Dir+Upd", "", "EFCASS"},    // letter case counts
      {EFCASS, "Ass+wst+Acc", "", "EFCASS"},
      {EFCASS, "Def+RFC+Fil", "", "EFCASS"},
      {EFCASS, "Ass", "", "EFCASS"},
      {EFCCRE, "Cre+WSF+Xyz", "EFCWSF", "EFCCRE"},
      {EFCCRE, "Cha+WSF+Xyz", "EFCWSF", "EFCCRE"},
      {EFCCRE, "Cre+SNC+Xyz", "EFCSNC", "EFCCRE"},
      {EFCCRE, "Cha+SNC+Xyz", "EFCSNC", "EFCCRE"},
      {EFCCRE, "Cre+EqD+Xyz", "EFCEQD", "EFCCRE"},
      {EFCCRE, "Cre+EqS+Xyz", "EFCEQS", "EFCCRE"},
      {EFCCRE, "Cre+WSt+Xyz", "EFCWST", "EFCCRE"},
      {EFCCRE, "Cre+WDP+Acc", "", "EFCCRE"},
      {EFCCRE, "Def+RFC+Upd", "", "EFCCRE"},  // the rainflow dialog is EFCASS's only
      {EFCDEL, "Del+EqD+Xyz", "EFDLQD", "EFCDEL"},
      {EFCDEL, "Del+EqS+Xyz", "EFDLQS", "EFCDEL"},
      {EFCDEL, "Del+Spr+Xyz", "EFDLSP", "EFCDEL"},
      {EFCDEL, "Del+WaS+Xyz", "EFDLWS", "EFCDEL"},
      {EFCDEL, "Del+SNC+Xyz", "EFDLSN", "EFCDEL"},
      {EFCDEL, "Del+WSt+Acc", "", "EFCDEL"},
      {EFCDIS, "Dis+SNC+Xyz", "", "EFCDIS"},
      {EFCPRI, "Pri+SNC+Xyz", "", "EFCPRI"},
      {EFCLST, "SNCurveNew+Fil", "", "EFCLST"},
  };
  for (const DispatchCase& c : cases) {
    VkAiClear();
    EXPECT_EQ(call(c.callback, c.action), 1) << c.action;
    const std::string routine = c.reached.empty() ? c.callbackName : c.reached;
    EXPECT_EQ(shownLines(), (Lines{"Callback to S/R " + routine + " is illegal. Action code:", c.action}))
        << c.action;
  }
}

TEST_F(EflibTest, CallbacksWorkInTheCommonDataSetAndReturn) {
  newFatigueDatabase();
  newBodyDataSet(2, "BODY");
  int st = 0;
  RSSDIR(2, st);
  ASSERT_EQ(currentDirectory(), 2);
  // The rainflow dialog reads its settings in the store; the callback
  // leaves the body's data set current, also after an illegal code.
  EXPECT_EQ(call(EFCASS, "Def+RFC+Upd"), 0);
  EXPECT_EQ(currentDirectory(), 2);
  EXPECT_EQ(call(EFCDEL, "Del+XXX+Acc"), 1);
  EXPECT_EQ(currentDirectory(), 2);
  shownLines();
}

TEST_F(EflibTest, BracketCases) {
  newFatigueDatabase();
  newBodyDataSet(2, "BODY");
  int st = 0;
  // First use: the module directory is the store's, 1.
  RSSDIR(2, st);
  EFSDIR("RESET", st);  // RESET without EF changes nothing
  EXPECT_EQ(st, 0);
  EXPECT_EQ(currentDirectory(), 2);
  EFSDIR("EF", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(currentDirectory(), 1);
  // A second EF inside the bracket changes nothing; the first RESET ends it.
  RSSDIR(2, st);
  EFSDIR("EF", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(currentDirectory(), 2);
  RSSDIR(1, st);
  EFSDIR("RESET", st);
  EXPECT_EQ(currentDirectory(), 2);
  EFSDIR("RESET", st);
  EXPECT_EQ(currentDirectory(), 2);
  // A RESET within the bracket and a later EF: the closing RESET returns
  // to the directory saved by that EF.
  EFSDIR("EF", st);
  EFSDIR("RESET", st);
  EXPECT_EQ(currentDirectory(), 2);
  RSSDIR(1, st);
  EFSDIR("EF", st);
  EFSDIR("RESET", st);
  EXPECT_EQ(currentDirectory(), 1);
  // Unknown options, exact and case-sensitive.
  for (const std::string_view option : {"ef", "RESETX", "", "DA"}) {
    st = 0;
    EFSDIR(option, st);
    EXPECT_EQ(st, -2) << option;
  }
  EFSDIR("INSTALL", st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(EflibTest, FirstBracketBeforeTheStoreIsInstalledStopsTheProgram) {
  newDatabase("TEST.MOD", /*install=*/false);
  int st = 0;
  const auto code = exitCodeOf([&] { EFSDIR("EF", st); });
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 1);
  const auto shown = takeShown();
  ASSERT_FALSE(shown.empty());
  std::string all;
  for (const auto& m : shown)
    for (const std::string& l : m) all += std::string(trimmedView(l)) + "\n";
  EXPECT_NE(all.find("PROGRAMMING ERROR: EFSDIR cannot be called with an option other"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("called with the INSTALL option."), std::string::npos) << all;
  EXPECT_NE(all.find("SYSTEM ERROR IN ROUTINE: EFSDIR"), std::string::npos) << all;
}

TEST_F(EflibTest, WithoutAModuleDirectoryACallbackRefuses) {
  // The store is installed but no data set is current: the module has no
  // directory to enter, and the command is refused rather than run anywhere.
  newDatabase();
  int st = 0;
  DSDIRS(kDbUnit, 1, 3, st);
  ASSERT_EQ(currentDirectory(), 0);
  int dir = 0;
  DASDIR("INSTALL", dir);
  EXPECT_EQ(call(EFCASS, "Def+RFC+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"S/R EFCASS, Call to EFSDIR, Status =    -1"}));
  EFSDIR("EF", st);
  EXPECT_EQ(st, -1);
}

TEST_F(EflibTest, ASwitchToAModuleDirectoryThatIsNotOpenEndsTheProgramBeforeAnyWork) {
  newFatigueDatabase();
  newBodyDataSet(2, "BODY");
  // A first command learns the module directory, 1.
  ASSERT_EQ(call(EFCASS, "Def+RFC+Upd"), 0);
  int st = 0;
  RSSDIR(2, st);
  const std::vector<std::string> bodyTables = tableNames();
  // The common data set is saved and released: the module directory is
  // known but no longer open. The rainflow accept would store four settings.
  DSDIRS(kDbUnit, 1, 1, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(currentDirectory(), 2);
  XSPALT("RFOpt", "On", st);
  XSPREA("TimStp", 0.5f, st);
  XSPINT("StpNum", 10, st);
  XSPINT("Seed", 99, st);
  // The switch is a programming error of the database: its report saves
  // and closes the file and ends the program; the command never runs in
  // the body's data set.
  const auto code = exitCodeOf([&] { (void)call(EFCASS, "+RFC+Acc"); });
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 1);
  std::string all;
  for (const auto& m : takeShown())
    for (const std::string& l : m) all += std::string(trimmedView(l)) + "\n";
  EXPECT_NE(all.find("%DS--------FATAL: PROGRAMMING ERROR detected in DSIDRL"), std::string::npos) << all;
  EXPECT_NE(all.find("DIRECTORY is NOT OPEN"), std::string::npos) << all;
  EXPECT_EQ(all.find("S/R EFCASS"), std::string::npos) << all;
  // A later session finds the settings and the body's data set as they were.
  open_ = false;
  resetDsForTest();
  resetDedictForTest();
  resetDedyarForTest();
  resetDalibForTest();
  resetEflibForTest();
  reopenDatabase();
  float step = 0.0f;
  DAGERC("RAINFLOW TIME STEPS", step);
  EXPECT_EQ(std::tuple(getInt("RAINFLOW OPTION"), step, getInt("RAINFLOW NOF STEPS"), getInt("RAINFLOW SEED")),
            std::tuple(0, 0.2f, 14, 123456));
  openDirectory(2, JOLDRW, "");
  EXPECT_EQ(tableNames(), bodyTables);
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(EflibTest, RainflowFillFromANewDatabase) {
  newFatigueDatabase();
  for (const std::string_view code : {"Def+RFC+Upd", "+RFC+Upd"}) {
    VkAiClear();
    EXPECT_EQ(call(EFCASS, code), 0) << code;
    EXPECT_EQ(trimmedView(alternative("RFOpt")), "Off");
    EXPECT_EQ(real("TimStp"), 0.2f);
    EXPECT_EQ(integer("StpNum"), 14);
    EXPECT_EQ(integer("Seed"), 123456);
  }
  DACHIC("RAINFLOW OPTION", 3);
  EXPECT_EQ(call(EFCASS, "Def+RFC+Upd"), 0);
  EXPECT_EQ(trimmedView(alternative("RFOpt")), "On");
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(EflibTest, RainflowAccept) {
  newFatigueDatabase();
  const auto settings = [] {
    float step = 0.0f;
    DAGERC("RAINFLOW TIME STEPS", step);
    return std::tuple(getInt("RAINFLOW OPTION"), step, getInt("RAINFLOW NOF STEPS"),
                      getInt("RAINFLOW SEED"));
  };
  int st = 0;
  // "Off" stores the option only.
  DACHIC("RAINFLOW OPTION", 1);
  XSPALT("RFOpt", "Off", st);
  XSPREA("TimStp", 0.5f, st);
  XSPINT("StpNum", 10, st);
  XSPINT("Seed", 99, st);
  EXPECT_EQ(call(EFCASS, "Def+RFC+Acc"), 0);
  EXPECT_EQ(settings(), std::tuple(0, 0.2f, 14, 123456));
  // Any other text stores all four, unchecked.
  XSPALT("RFOpt", "On", st);
  EXPECT_EQ(call(EFCASS, "+RFC+Acc"), 0);
  EXPECT_EQ(settings(), std::tuple(1, 0.5f, 10, 99));
  // A field that cannot be read refuses the dialog with 1 (never the
  // binding's own status) and stores nothing, whichever field it is;
  // every miss is reported.
  DACHIC("RAINFLOW OPTION", 0);
  VkAiClear();
  XSPALT("RFOpt", "On", st);
  XSPTXT("TimStp", "fast", st);  // another type: -2
  XSPINT("StpNum", 20, st);      // "Seed" missing: 1
  EXPECT_EQ(call(EFCASS, "+RFC+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Key: TimStp contains TXT data, not REA data",
                                 "S/R EFCASS, Call to XSGREA, Status =    -2",
                                 "S/R EFCASS, Call to XSGINT, Status =     1"}));
  EXPECT_EQ(settings(), std::tuple(0, 0.5f, 10, 99));
  VkAiClear();
  EXPECT_EQ(call(EFCASS, "Def+RFC+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"S/R EFCASS, Call to XSGALT, Status =     1"}));
  EXPECT_EQ(settings(), std::tuple(0, 0.5f, 10, 99));
}

}  // namespace
}  // namespace wr::test
