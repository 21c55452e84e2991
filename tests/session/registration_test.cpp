// tests/session/registration_test.cpp: what the registration installs (the
// version routines, the command callbacks, those of the settings store and
// of the fatigue module, the read options), the frames of the later
// commands, and the identification that the framework reads.
#include "session/registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include <string>
#include <vector>

#include "commands/present/display/displays.h"
#include "commands/present/print/prints.h"
#include "common/callit.h"
#include "common/versions.h"
#include "graphics/kernel/kernel.h"
#include "session/commands/pcroutines.h"
#include "stats/longterm/ltcmds.h"
#include "stats/response/response.h"
#include "waves/objects/wsobjects.h"
#include "waves/variables/rvars.h"
#include "session_fixture.h"
#include "ui/framework/base/app_interface.h"

namespace wr::test {
namespace {

// Checks what the program's registration leaves behind: callback entries, version records, read
// options, the routine table, plot drivers and the framework's identification. The SessionTest
// set-up resets the program, installs the framework services and calls REGCBK before a test body
// runs, so the bodies look straight at the registered state. Entries are found by name with
// VkCbkFind or run with VkCbkCallByName, and fixed-length texts are shortened by trimmedView
// before they are compared. Messages land in sessionLines(), a list shared by the tests and
// cleared at every new run.
class RegistrationTest : public SessionTest {};

// VERSION_0 to VERSION_18 name the modules in the order of their numbers.
TEST_F(RegistrationTest, EveryVersionRoutineIsRegisteredUnderItsModulesNumber) {
  // The position is the module number: keys[3] is PLEXANTD, so VERSION_3 must report that key. A
  // module inserted in the middle shifts the expectations after it, and the loop bound 19 must
  // follow the length of the table.
  const char* const keys[] = {"WAVEREST", "VARNIKB", "EFLIB",  "PLEXANTD", "VALDORD",
                              "DALIB",    "ZUVAROV", "PLOVEN", "DURURU",   "DORIRO",
                              "DATDEF",   "DS",      "MATLIB", "NALIB",    "MESSAG",
                              "MEMLIB",   "AUXLIB",  "TXTLIB", "CALLIT"};
  for (int i = 0; i < 19; ++i) {
    const std::string name = "VERSION_" + std::to_string(i);
    const VkCallback* entry = VkCbkFind(name);
    // Fatal, because the entry is dereferenced on the next line.
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->convention, 1) << name;
    VersionRecord r;
    readVersionRecord(name, r);
    EXPECT_EQ(trimmedView(r.key), keys[i]) << name;
  }
}

// The records of the modules that are not built yet.
// The toolkit's, the drawing library's and the print modules' own records,
// registered by them (dated by their build).
TEST_F(RegistrationTest, TheToolkitsAndPrintModulesVersionRecordsAreTheirOwn) {
  for (const auto& [name, title, version] :
       {std::tuple{"VERSION_3", "Ombra Interface File Toolkit", "8.3-10"},
        std::tuple{"VERSION_4", "General Finite Element Library", "8.4-02"},
        std::tuple{"VERSION_7", "", "2.3-10"},
        std::tuple{"VERSION_8", "OMBRA Extended Print Module", "5.5-05"},
        std::tuple{"VERSION_9", "OMBRA low-level print module", "5.3-04"}}) {
    SCOPED_TRACE(name);
    VersionRecord r;
    readVersionRecord(name, r);
    EXPECT_EQ(trimmedView(r.title), title);
    EXPECT_EQ(trimmedView(r.version), version);
    // The day changes with the build, so the length is checked instead: a date in the form
    // 19-FEB-2020 has 2+1+3+1+4 = 11 characters.
    EXPECT_EQ(trimmedView(r.date).size(), 11u);
  }
}

// Letter case is ignored in the routine's name but not in the item: PROGRAM gives WAVEREST,
// program gives the error text. Item and Release are accepted and come back blank, which is a
// different answer from the error.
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
    // Filled with question marks so that a blank result proves GETVRS wrote to the field; an
    // untouched one would not trim to an empty text.
    std::string result(72, '?');
    GETVRS(c.name, c.item, FText(result));
    EXPECT_EQ(trimmedView(result), c.result) << c.name << " " << c.item;
  }
  // An unregistered name: a blank record and the call status 1.
  std::string result(20, '?');
  // One past the last registered module, since the numbers run from 0 to 18.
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
  // No command has run yet, so both values stem from the set-up that ended with REGCBK.
  EXPECT_EQ(RDOPTS().includeKinematics, 1);
  EXPECT_EQ(RDOPTS().storageSize, 1);
}

// The routine table's member calls the routine itself (its target is that
// function), or after the reset for tests a stand-in.
template <class F, class R>
bool calls(const std::function<F>& member, R* routine) {
  // std::function::target gives a pointer to the stored callable when its type is exactly R*, and
  // null otherwise. A lambda, or a pointer of another function type, therefore counts as not
  // calling the routine even if it would forward to it.
  R* const* target = member.template target<R*>();
  return target != nullptr && *target == routine;
}

TEST_F(RegistrationTest, TheRoutineTableCallsTheSubsystemsRoutinesThatExist) {
  const PcRoutines& r = pcRoutines();
  // The comparisons are evaluated while the vector is built, ahead of the reset further down, so
  // the later loop reports the state that registration left.
  const std::vector<std::pair<const char*, bool>> wired{
      {"CRWGAM", calls(r.CRWGAM, &CRWGAM)}, {"CRWJON", calls(r.CRWJON, &CRWJON)},
      {"CRWPMO", calls(r.CRWPMO, &CRWPMO)}, {"CRWUSR", calls(r.CRWUSR, &CRWUSR)},
      {"CRWTOR", calls(r.CRWTOR, &CRWTOR)}, {"CRWOCH", calls(r.CRWOCH, &CRWOCH)},
      {"CRWU2D", calls(r.CRWU2D, &CRWU2D)}, {"CRWISS", calls(r.CRWISS, &CRWISS)},
      {"CHWFIL", calls(r.CHWFIL, &CHWFIL)}, {"CHWGAM", calls(r.CHWGAM, &CHWGAM)},
      {"CHWJON", calls(r.CHWJON, &CHWJON)}, {"CHWPMO", calls(r.CHWPMO, &CHWPMO)},
      {"CHWUSR", calls(r.CHWUSR, &CHWUSR)}, {"CHWTOR", calls(r.CHWTOR, &CHWTOR)},
      {"CHWOCH", calls(r.CHWOCH, &CHWOCH)}, {"CHWU2D", calls(r.CHWU2D, &CHWU2D)},
      {"CHWISS", calls(r.CHWISS, &CHWISS)}, {"CRERVA", calls(r.CRERVA, &CRERVA)},
      {"DEFSPP", calls(r.DEFSPP, &DEFSPP)}, {"MIRRVA", calls(r.MIRRVA, &MIRRVA)},
      {"CHRVAL", calls(r.CHRVAL, &CHRVAL)}, {"RUNEQS", calls(r.RUNEQS, &RUNEQS)},
      {"CRERSP", calls(r.CRERSP, &CRERSP)}, {"CRESTR", calls(r.CRESTR, &CRESTR)},
      {"CRESPD", calls(r.CRESPD, &CRESPD)}, {"CRELTF", calls(r.CRELTF, &CRELTF)},
      {"CRELTR", calls(r.CRELTR, &CRELTR)}, {"CREWOR", calls(r.CREWOR, &CREWOR)},
      {"PRTLFW", calls(r.PRTLFW, &PRTLFW)}, {"PRTLFR", calls(r.PRTLFR, &PRTLFR)},
      {"PRTLTR", calls(r.PRTLTR, &PRTLTR)}, {"PRTMAT", calls(r.PRTMAT, &PRTMAT)},
      {"PRTRSP", calls(r.PRTRSP, &PRTRSP)}, {"PRTRV1", calls(r.PRTRV1, &PRTRV1)},
      {"PRTRV2", calls(r.PRTRV2, &PRTRV2)}, {"PRT2ST", calls(r.PRT2ST, &PRT2ST)},
      {"PRTSTF", calls(r.PRTSTF, &PRTSTF)}, {"PRTSTR", calls(r.PRTSTR, &PRTSTR)},
      {"PRTSTS", calls(r.PRTSTS, &PRTSTS)}, {"PRTWOR", calls(r.PRTWOR, &PRTWOR)},
      {"PRTMRP", calls(r.PRTMRP, &PRTMRP)}, {"PRTSPP", calls(r.PRTSPP, &PRTSPP)},
      {"PRTSCC", calls(r.PRTSCC, &PRTSCC)}, {"PRTSPC", calls(r.PRTSPC, &PRTSPC)},
      {"PRTLIM", calls(r.PRTLIM, &PRTLIM)}, {"PRTDAT", calls(r.PRTDAT, &PRTDAT)},
      {"PRTOVV", calls(r.PRTOVV, &PRTOVV)}, {"DISRVA", calls(r.DISRVA, &DISRVA)},
      {"DISLTP", calls(r.DISLTP, &DISLTP)}, {"DISLTD", calls(r.DISLTD, &DISLTD)},
      {"DISLTS", calls(r.DISLTS, &DISLTS)}, {"DISMAT", calls(r.DISMAT, &DISMAT)},
      {"DISRSP", calls(r.DISRSP, &DISRSP)}, {"DISSTR", calls(r.DISSTR, &DISSTR)},
      {"DISSPD", calls(r.DISSPD, &DISSPD)}, {"DISRVC", calls(r.DISRVC, &DISRVC)},
      {"DISRV2", calls(r.DISRV2, &DISRV2)}, {"DISSFD", calls(r.DISSFD, &DISSFD)},
      {"DISSPP", calls(r.DISSPP, &DISSPP)}};
  for (const auto& [name, ok] : wired) EXPECT_TRUE(ok) << name;
  resetPcRoutinesForTest();
  // After the reset a graph routine is its stand-in again.
  int st = 0;
  pcRoutines().DISMAT(0, {}, "ADDMASS", 0, {}, st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(said("Display of matrix elements is not available yet"));
  // Members from two other groups are probed too, to show that the reset reaches beyond the graph
  // routines.
  EXPECT_FALSE(calls(pcRoutines().CRWPMO, &CRWPMO));
  EXPECT_FALSE(calls(pcRoutines().CRELTR, &CRELTR));
}

// The plot-file drivers answer the kernel's presence probe as present.
TEST_F(RegistrationTest, ThePlotFileDriversAreInTheKernelsTable) {
  for (const auto& [external, entry] : {std::pair{90, "PSDRV"}, std::pair{93, "HP2DRV"}}) {
    // Two steps: the external device number is turned into the kernel's type, and the driver is
    // looked up by that type.
    const GraphicsDriver* d = driverOf(deviceTypeOf(external));
    ASSERT_NE(d, nullptr) << external;
    EXPECT_EQ(d->name, entry);
    int present = 0;
    EXPECT_EQ(INQDRV(external, present), 0);
    EXPECT_EQ(present, 1) << external;
  }
}

// The device lists offer the plot devices whose drivers are registered,
// and in line mode no screen device: the lists ask the kernel's probe.
TEST_F(RegistrationTest, TheDeviceListsOfferTheDevicesWithDrivers) {
  std::vector<std::string> names(20, std::string(20, ' '));
  std::vector<int> numbers(20);
  int n = 0, istat = 0;
  GRDVCE("HARDCOPY-LIST", names, numbers, 20, n, istat);
  std::vector<std::string> offered;
  // The arrays have room for 20 devices, but GRDVCE reports how many it offers in n; entries from
  // n on are filler and must not be read.
  for (int i = 0; i < n; ++i) offered.emplace_back(trimmedView(names[static_cast<std::size_t>(i)]));
  for (const char* device : {"OMBRA-NEUTRAL", "POSTSCRIPT", "HPGL-7550", "HPGL-2", "CGM-BINARY", "SVG"})
    EXPECT_NE(std::find(offered.begin(), offered.end(), device), offered.end()) << device;
  EXPECT_EQ(std::find(offered.begin(), offered.end(), "LN03-PLUS"), offered.end());
  // The arrays are reused and may still hold plot devices from the first call, so the count is
  // asserted before the first name is read.
  GRDVCE("DISPLAY-LIST", names, numbers, 20, n, istat);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(trimmedView(names[0]), "DUMMY");
}

TEST_F(RegistrationTest, EveryCommandCallbackRefusesAnEventItDoesNotServe) {
  // A session is started first, so the refusals below are those of a running program.
  ASSERT_EQ(startNew().status, 0);
  for (const char* name : {"PCASSC", "PCCHAF", "PCCREF", "PCDEFF", "PCDELF", "PCDISF", "PCPLOT",
                           "PCPRIF", "PCRUNF", "PCSELF", "PCLSTF"}) {
    SCOPED_TRACE(name);
    // Cleared for each callback, so that the two lines counted and indexed below belong to this
    // call alone.
    sessionLines().clear();
    // The code has the usual parts joined by plus signs but names no known event. PCINIT is not in
    // the list because it refuses with a text of its own.
    EXPECT_EQ(VkCbkCallByName(name, "Xyz+RSp+Pck"), 1);
    ASSERT_EQ(sessionLines().size(), 2u) << allLines();
    EXPECT_EQ(sessionLines()[0],
              "Callback to S/R " + std::string(name) + " is illegal. Action code:");
    EXPECT_EQ(sessionLines()[1], "Xyz+RSp+Pck");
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

// Tells a key that is absent, "(none)", from one that is present without a value, "UND"; the text
// alone cannot show that difference.
std::string bufferType(const char* key) { return VkAiKeyType(key).value_or("(none)"); }
// A key without a text reads as empty here, so tests for blank fields go through bufferType
// instead.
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
  // Empties the buffer between the two identifications, so that what is found afterwards was put
  // there by the second call.
  VkAiClear();
  VRSBAN(0, asAiRoutine(&blankVersion));
  // A blank title is stored as an undefined value, not as an empty text.
  EXPECT_EQ(bufferType("Subtitle"), "UND");
  EXPECT_EQ(bufferType("Impl Update"), "UND");
  EXPECT_EQ(bufferText("Module"), "BLANKS");
  for (const char* key : {"Access Time", "Computer", "Oper System", "Installation", "User Name"})
    EXPECT_EQ(bufferType(key), "TXT") << key;
  EXPECT_EQ(bufferType("CPU Id"), "INT");
  // The two start values differ, so the comparison cannot succeed merely because neither call
  // wrote its result.
  int host = 0, cpu = -1;
  HSTNUM(host);
  VkAiGetInt("CPU Id", cpu);
  EXPECT_EQ(cpu, host);
}

// The expected title is the program key and the version of VERSION_0, WAVEREST and 6.9-02, joined
// by two blanks.
TEST_F(RegistrationTest, TheFrameworkTakesItsTitleFromTheRegisteredRecord) {
  VkProgramIdent(1);
  EXPECT_EQ(vkProgramIdentification().title, "WAVEREST  6.9-02");
}

}  // namespace
}  // namespace wr::test
