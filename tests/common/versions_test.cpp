// tests/common/versions_test.cpp: the version records, their registration
// and GETVRS.
#include "common/versions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/callit.h"
#include "support/common_support.h"
#include "ui/framework/base/callback_registry.h"

namespace wr {
namespace {

using test::callitStatus;

// The version routines are looked up by name through installed services and a callback registry,
// both shared by the whole process, so each test starts from a freshly built set.
class VersionsTest : public ::testing::Test {
 protected:
  // The order matters: old services are cleared first, then an empty registry is installed, and
  // the version routines are registered last because they need a registry to go into.
  void SetUp() override {
    installAiServices(AiServices{});
    resetCallbackRegistryForTest();
    installCallbackRegistry();
    resetCallitForTest();
    registerVersionRoutines();
  }
  // The result is filled with question marks first, so a comparison also shows that GETVRS wrote
  // the full length the caller gave, blanks included.
  static std::string item(std::string_view name, std::string_view letter, std::size_t length = 255) {
    std::string r(length, '?');
    GETVRS(name, letter, r);
    return r;
  }
};

struct Expected {
  std::string name, key, title, version, date;
};

TEST_F(VersionsTest, EveryRecordHasItsSixFields) {
  const std::vector<Expected> table{
      {"VERSION_5", "DALIB", "DS Auxiliary library", "1.5-05", "19-MAR-2019"},
      {"VERSION_10", "DATDEF", "OMBRA data definitions", "5.5-04", "19-MAR-2019"},
      {"VERSION_11", "DS", "", "6.5-09", "19-MAR-2019"},
      {"VERSION_12", "MATLIB", "HLXS Mathematical Library", "5.3-10", "19-MAR-2019"},
      {"VERSION_13", "NALIB", "", "5.4-06", "19-MAR-2019"},
      {"VERSION_14", "MESSAG", "Message and simple error handling", "6.1-07", "19-MAR-2019"},
      {"VERSION_15", "MEMLIB", "", "2.1-04", "19-MAR-2019"},
      {"VERSION_16", "AUXLIB", "Utility module", "8.2-02", "19-MAR-2019"},
      {"VERSION_17", "TXTLIB", "Text handling routines", "2.5-02", "19-MAR-2019"},
      {"VERSION_18", "CALLIT", "", "1.3-04", "19-MAR-2019"},
      {"VERSION_0", "WAVEREST", "Statistics of Wave-Induced Responses", "6.9-02", "19-FEB-2020"},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    int seven = 7;
    CALSTS(2, seven);
    VersionRecord r;
    // The key starts with other content to show that reading overwrites it instead of keeping or
    // extending it.
    r.key.assign(20, '?');
    readVersionRecord(e.name, r);
    EXPECT_EQ(callitStatus(), 0);
    EXPECT_EQ(r.key, padded(e.key, 20));
    EXPECT_EQ(r.title, padded(e.title, 255));
    EXPECT_EQ(r.version, padded(e.version, 20));
    EXPECT_EQ(r.impupd, std::string(20, ' '));
    EXPECT_EQ(r.notes, std::string(100, ' '));
    EXPECT_EQ(r.date, padded(e.date, 20));
    VersionRecord again;
    readVersionRecord(e.name, again);
    EXPECT_EQ(again.date, r.date);  // repeated calls give the same record
    EXPECT_EQ(again.title, r.title);
  }
}

TEST_F(VersionsTest, RoutineFillsAtTheCallersLengths) {
  // The lookup returns an untyped routine and its calling convention. The convention is checked
  // before the cast below, since calling through a pointer of the wrong type is undefined.
  AiSlot slot;
  int status = 1;
  AIFNCB("VERSION_14", slot, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(slot.convention, 1);
  std::vector<std::string> t(6, std::string(20, '?'));
  reinterpret_cast<VersionRoutine>(slot.routine)(t[0], t[1], t[2], t[3], t[4], t[5]);
  EXPECT_EQ(t[0], "MESSAG              ");
  EXPECT_EQ(t[1], "Message and simple e");
  EXPECT_EQ(t[5], "19-MAR-2019         ");
  // The same routine fits its texts to whatever length it is given: 20 characters cut the title to
  // "Message and simple e", and 5 cut the date to "19-MA".
  std::vector<std::string> s(6, std::string(5, '?'));
  reinterpret_cast<VersionRoutine>(slot.routine)(s[0], s[1], s[2], s[3], s[4], s[5]);
  EXPECT_EQ(s[5], "19-MA");
  EXPECT_EQ(s[3], "     ");
}

TEST_F(VersionsTest, GetvrsPicksTheItemByItsFirstLetter) {
  EXPECT_EQ(item("VERSION_16", "P", 20), padded("AUXLIB", 20));
  EXPECT_EQ(item("VERSION_16", "S"), padded("Utility module", 255));
  EXPECT_EQ(item("VERSION_16", "VERSION", 20), padded("8.2-02", 20));
  EXPECT_EQ(item("VERSION_16", "I", 20), std::string(20, ' '));
  EXPECT_EQ(item("VERSION_16", "R", 20), std::string(20, ' '));
  EXPECT_EQ(item("VERSION_16", "D", 20), padded("19-MAR-2019", 20));
  EXPECT_EQ(item("VERSION_16", "D", 6), "19-MAR");
  EXPECT_EQ(item("version_16", "P", 8), "AUXLIB  ");  // convention 1: any letter case
  // A lower-case letter, a leading blank and an empty text are all refused. The error is reported
  // in the result text alone; the call status stays 0.
  for (const char* bad : {"X", "p", " P", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(item("VERSION_16", bad, 20), padded("Error in GETVRS", 20));
    EXPECT_EQ(callitStatus(), 0);
  }
  EXPECT_EQ(item("VERSION_0", "P", 20), padded("WAVEREST", 20));
  // These records have no title. They must read as blanks, not as the error text, so a caller can
  // tell an empty item from a wrong letter.
  for (const char* name : {"VERSION_11", "VERSION_13", "VERSION_15", "VERSION_18"}) {
    EXPECT_EQ(item(name, "S"), std::string(255, ' '));
  }
}

TEST_F(VersionsTest, NothingInstalledReadsBlankAndSetsOne) {
  EXPECT_EQ(item("VERSION_2", "P", 20), std::string(20, ' '));
  EXPECT_EQ(callitStatus(), 1);
  // No routine has this name, yet a wrong letter still gives the error text instead of blanks.
  EXPECT_EQ(item("VERSION_2", "Q", 20), padded("Error in GETVRS", 20));
  EXPECT_EQ(item("VERSION_14", "P", 20), padded("MESSAG", 20));
  // A successful call sets the status back to 0, so the 1 from the earlier failure does not
  // linger.
  EXPECT_EQ(callitStatus(), 0);
  // Without a registry installed nothing is found either.
  installAiServices(AiServices{});
  EXPECT_EQ(item("VERSION_14", "P", 20), std::string(20, ' '));
  EXPECT_EQ(callitStatus(), 1);
}

}  // namespace
}  // namespace wr
