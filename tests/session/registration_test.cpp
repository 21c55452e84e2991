// tests/session/registration_test.cpp: what the registration installs (the
// version routines, the command callbacks, those of the settings store and
// of the fatigue module, the read options), the frames of the later
// commands, and the identification that the framework reads.
#include "session/registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/versions.h"
#include "session_fixture.h"
#include "ui/framework/base/app_interface.h"

namespace wr::test {
namespace {

class RegistrationTest : public SessionTest {};

TEST_F(RegistrationTest, EveryVersionRoutineGivesItsModulesRecord) {
  const struct {
    const char* name;
    const char* key;
    const char* title;
    const char* version;
    const char* date;  // nullptr: the module's build date
  } table[] = {
      {"VERSION_0", "WAVEREST", "Statistics of Wave-Induced Responses", "6.9-02", "19-FEB-2020"},
      {"VERSION_1", "VARNIKB", "OMBRA User Interface Environment", "3.3-15", nullptr},
      {"VERSION_2", "EFLIB", "Environment and Fatigue module", "D3.5-5", nullptr},
      {"VERSION_3", "PLEXANTD", "Ombra Interface File Toolkit", "8.3-10", "19-MAR-2019"},
      {"VERSION_4", "VALDORD", "General Finite Element Library", "8.4-02", "19-MAR-2019"},
      {"VERSION_5", "DALIB", "DS Auxiliary library", "1.5-05", "19-MAR-2019"},
      {"VERSION_6", "ZUVAROV", "Distribution library", "4.2-02", nullptr},
      {"VERSION_7", "PLOVEN", "", "2.3-10", "19-MAR-2019"},
      {"VERSION_8", "DURURU", "OMBRA Extended Print Module", "5.5-05", "19-MAR-2019"},
      {"VERSION_9", "DORIRO", "OMBRA low-level print module", "5.3-04", "19-MAR-2019"},
      {"VERSION_10", "DATDEF", "OMBRA data definitions", "5.5-04", "19-MAR-2019"},
      {"VERSION_11", "DS", "", "6.5-09", "19-MAR-2019"},
      {"VERSION_12", "MATLIB", "HLXS Mathematical Library", "5.3-10", "19-MAR-2019"},
      {"VERSION_13", "NALIB", "", "5.4-06", "19-MAR-2019"},
      {"VERSION_14", "MESSAG", "Message and simple error handling", "6.1-07", "19-MAR-2019"},
      {"VERSION_15", "MEMLIB", "", "2.1-04", "19-MAR-2019"},
      {"VERSION_16", "AUXLIB", "Utility module", "8.2-02", "19-MAR-2019"},
      {"VERSION_17", "TXTLIB", "Text handling routines", "2.5-02", "19-MAR-2019"},
      {"VERSION_18", "CALLIT", "", "1.3-04", "19-MAR-2019"},
  };
  for (const auto& m : table) {
    SCOPED_TRACE(m.name);
    const VkCallback* entry = VkCbkFind(m.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->convention, 1);
    VersionRecord r;
    readVersionRecord(m.name, r);
    EXPECT_EQ(trimmedView(r.key), m.key);
    EXPECT_EQ(trimmedView(r.title), m.title);
    EXPECT_EQ(trimmedView(r.version), m.version);
    EXPECT_EQ(trimmedView(r.impupd), "");
    EXPECT_EQ(trimmedView(r.notes), "");
    if (m.date) {
      EXPECT_EQ(trimmedView(r.date), m.date);
    } else {
      EXPECT_EQ(trimmedView(r.date).size(), 11u);
      EXPECT_EQ(r.date[2], '-');
      EXPECT_EQ(r.date[6], '-');
    }
  }
}

TEST_F(RegistrationTest, GetvrsFindsTheProgramsRecordInAnyLetterCase) {
  const struct {
    const char* name;
    const char* item;
    const char* result;
  } cases[] = {
      {"Version_0", "PROGRAM", "WAVEREST"},
      {"version_0", "VERSION", "6.9-02"},
      {"VERSION_0", "Date", "19-FEB-2020"},
      {"Version_0", "SUBTITLE", "Statistics of Wave-Induced Responses"},
      {"Version_0", "Item", ""},
      {"Version_0", "Release", ""},
      {"Version_0", "Xyz", "Error in GETVRS"},
      {"Version_0", "program", "Error in GETVRS"},
  };
  for (const auto& c : cases) {
    std::string result(72, '?');
    GETVRS(c.name, c.item, FText(result));
    EXPECT_EQ(trimmedView(result), c.result) << c.name << " " << c.item;
  }
  // An unregistered name: a blank record and the call status 1.
  std::string result(20, '?');
  GETVRS("VERSION_19", "PROGRAM", FText(result));
  EXPECT_EQ(trimmedView(result), "");
  int calls = 0;
  CALSTS(1, calls);
  EXPECT_EQ(calls, 1);
}

TEST_F(RegistrationTest, TheCommandCallbacksAndTheModulesCallbacksAreRegistered) {
  for (const char* name :
       {"PCASSC", "PCCHAF", "PCCREF", "PCDEFF", "PCDELF", "PCDISF", "PCEXIT", "PCINIT",
        "PCPLOT", "PCPRIF", "PCREAD", "PCRDOP", "PCRUNF", "PCSELF", "PCLSTF", "DACSET",
        "EFCASS", "EFCCRE", "EFCDEL", "EFCDIS", "EFCPRI", "EFCLST"}) {
    const VkCallback* entry = VkCbkFind(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->convention, 1) << name;
  }
  EXPECT_EQ(RDOPTS().includeKinematics, 1);
  EXPECT_EQ(RDOPTS().storageSize, 1);
}

TEST_F(RegistrationTest, TheCallbacksOfLaterWorkRefuseEveryActionCode) {
  for (const char* name : {"PCASSC", "PCCHAF", "PCCREF", "PCDEFF", "PCDELF", "PCDISF", "PCPLOT",
                           "PCPRIF", "PCREAD", "PCRDOP", "PCRUNF", "PCSELF", "PCLSTF", "DACSET"}) {
    SCOPED_TRACE(name);
    sessionLines().clear();
    EXPECT_EQ(VkCbkCallByName(name, "Dis+RVa+Acc"), 1);
    ASSERT_EQ(sessionLines().size(), 2u) << allLines();
    EXPECT_EQ(sessionLines()[0],
              "Callback to S/R " + std::string(name) + " is illegal. Action code:");
    EXPECT_EQ(sessionLines()[1], "Dis+RVa+Acc");
  }
}

// A version record with a blank title and implementation update.
void blankVersion(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  putText(key, "BLANKS");
  putText(title, "");
  putText(version, "1.0-01");
  putText(impupd, "");
  putText(notes, "");
  putText(date, "01-JAN-2000");
}
void fullVersion(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  putText(key, "FULL");
  putText(title, "A title");
  putText(version, "2.0-02");
  putText(impupd, "U1");
  putText(notes, "");
  putText(date, "02-FEB-2002");
}

std::string bufferType(const char* key) { return VkAiKeyType(key).value_or("(none)"); }
std::string bufferText(const char* key) {
  VkText t;
  VkAiGetTxt(key, t);
  return std::string(trimmedView(t.value_or("")));
}

TEST_F(RegistrationTest, VrsbanPutsTheIdentificationAndLeavesBlankFieldsUndefined) {
  VkAiClear();
  VRSBAN(1, asAiRoutine(&fullVersion));
  EXPECT_EQ(bufferText("Module"), "FULL");
  EXPECT_EQ(bufferText("Subtitle"), "A title");
  EXPECT_EQ(bufferText("Version ID"), "2.0-02");
  EXPECT_EQ(bufferText("Version Date"), "02-FEB-2002");
  EXPECT_EQ(bufferText("Impl Update"), "U1");
  // With flag 1 only the five identification fields.
  for (const char* key :
       {"Access Time", "Computer", "Oper System", "Installation", "CPU Id", "User Name"})
    EXPECT_EQ(bufferType(key), "(none)") << key;
  VkAiClear();
  VRSBAN(0, asAiRoutine(&blankVersion));
  EXPECT_EQ(bufferType("Subtitle"), "UND");
  EXPECT_EQ(bufferType("Impl Update"), "UND");
  EXPECT_EQ(bufferText("Module"), "BLANKS");
  for (const char* key : {"Access Time", "Computer", "Oper System", "Installation", "User Name"})
    EXPECT_EQ(bufferType(key), "TXT") << key;
  EXPECT_EQ(bufferType("CPU Id"), "INT");
  int host = 0, cpu = -1;
  HSTNUM(host);
  VkAiGetInt("CPU Id", cpu);
  EXPECT_EQ(cpu, host);
}

TEST_F(RegistrationTest, TheFrameworkTakesItsTitleFromTheRegisteredRecord) {
  VkProgramIdent(1);
  EXPECT_EQ(vkProgramIdentification().title, "WAVEREST  6.9-02");
}

}  // namespace
}  // namespace wr::test
