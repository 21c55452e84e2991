// tests/results/schema/results_fixture.h: a results database as the session
// start makes it (directory 1 with the result tables, the settings store,
// "BODY NAME" and the register row of "COMMON"), body data sets as the
// FILE READ command adds them, and rows of named objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "database/dalib.h"
#include "database/dalib_fixture.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/ds_internal.h"
#include "database/dsx.h"
#include "platform/fixed_text.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsnames.h"
#include "results/schema/rsschema.h"
#include "results/schema/table_rows.h"

namespace wr::test {

class ResultsDbTest : public SettingsStoreTest {
 protected:
  void SetUp() override {
    SettingsStoreTest::SetUp();
    RSDBUN() = kDbUnit;
  }
  void resetModules() override {
    SettingsStoreTest::resetModules();
    resetResultsSchemaForTest();
    resetDataSetsForTest();
    resetNameHooksForTest();
  }

  // Directory 1 of a new database file: dictionary, dynamic arrays, the
  // administration and settings tables, the result tables, the directory
  // written and its dictionary filled, the store installed, "BODY NAME"
  // defined as "COMMON" and, when asked, the register row of "COMMON".
  // tablesBefore_ holds the tables that existed before RSINTB.
  void newResultsDatabase(bool registerCommon = true) {
    newFile("TEST.MOD");
    int st = 0;
    DADADM(st);
    DADCTB(st);
    tablesBefore_ = tableNames();
    st = -1;
    RSINTB(st);
    EXPECT_EQ(st, 0);
    writeDirectory(1);
    admInit();
    int dir = 1;
    DASDIR("INSTALL", dir);
    DADFTC("BODY NAME", "COMMON", " ", st);
    ASSERT_EQ(st, 0);
    if (registerCommon) {
      RSSUPP(padded("COMMON", 16), 0, 0, padded("Directory 1 for Common Data", 72), 0, 1,
             padded("19-FEB-2020", 11), 0, st);
      ASSERT_EQ(st, 0);
    }
  }

  // The results database with the direction and Froude number tolerances
  // the accessors use and the body data set "SHIP" (directory 2) current,
  // the message log emptied.
  void newShipDatabase() {
    newResultsDatabase();
    int st = 0;
    DADFRC("TOLER DIR DEG", 0.005f, " ", st);
    DADFRC("TOLER FROUDE", 0.0005f, " ", st);
    DADFRC("TOLERANCE FR", 0.001f, " ", st);
    newBodyDataSet(2, "SHIP");
    RSSDIR(2, st);
    ASSERT_EQ(st, 0);
    messageLog() = MessageLog{};
  }

  // A body data set in directory dir with its 19 tables, registered under
  // name; directory 1 is current afterwards. bodyTablesBefore_ holds the
  // tables the directory had before RSDBTB.
  void newBodyDataSet(int dir, std::string_view name) {
    openDirectory(dir, JNEWRW, "Body directory: " + std::string(name));
    int st = 0;
    DEDIDT(st);
    DEDYDT(st);
    bodyTablesBefore_ = tableNames();
    st = -1;
    RSDBTB(st);
    EXPECT_EQ(st, 0);
    st = -1;
    RSDFUN(st);
    EXPECT_EQ(st, 0);
    writeDirectory(dir);
    registerDataSet(name, dir);
  }

  // The directory written to the file (its definitions free of errors) and
  // its tables and fields entered into its name dictionary.
  static void writeDirectory(int dir) {
    int st = 0;
    DSDIRU(kDbUnit, dir, 0, " ", st);
    EXPECT_EQ(st, 0) << "definitions counted errors";
    DEDCID(st);
    ASSERT_EQ(st, 0);
  }

  // A register row of a data set (directory 1 made current).
  static void registerDataSet(std::string_view name, int dir) {
    int st = 0;
    RSSDIR(1, st);
    ASSERT_EQ(st, 0);
    RSSUPP(padded(name, 16), -1, -1, padded("Body", 72), -1, dir, padded("01-JAN-2024", 11), 0, st);
    ASSERT_EQ(st, 0);
  }

  // A row of the table (its NAM and, when given, TYP field) in the current
  // data set. FUN rows get a parameter array (FUN.PAR) of one value.
  static void addRow(std::string_view table, std::string_view name, std::string_view type = {}) {
    addTableRow(table, name, type);
  }

  // Names of the tables of the current directory (not the key-index
  // tables), in the order of their numbers.
  static std::vector<std::string> tableNames() {
    std::vector<std::string> names;
    for (int t = 1; t <= dsHdr(ds::dhMXTAB); ++t) {
      if (dsTab(t, ds::tICODE) != JAPPL) continue;
      std::string name(16, ' ');
      dsUnpackAt(FText(name), dsW(ds::cOFTAB) + ds::kWwtab * t + ds::tNMTAB, 4);
      names.emplace_back(trimmedView(name));
    }
    return names;
  }

  // The texts of a list, trailing blanks cut.
  static std::vector<std::string> trimmed(const std::vector<std::string>& names, int count) {
    std::vector<std::string> r;
    for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i)
      r.emplace_back(trimmedView(names[static_cast<std::size_t>(i)]));
    return r;
  }

  std::vector<std::string> tablesBefore_;
  std::vector<std::string> bodyTablesBefore_;
};

}  // namespace wr::test
