// session/registration.cpp: REGCBK and VRSBAN.
#include "session/registration.h"

#include <string>

#include "common/banner.h"
#include "common/callit.h"
#include "common/files.h"
#include "common/messag.h"
#include "common/msgstw.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "common/versions.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/dialogs/dabridge.h"
#include "database/dialogs/dacset.h"
#include "database/ds.h"
#include "drawing/drawing.h"
#include "fatigue/efaccess.h"
#include "fatigue/eflib.h"
#include "fatigue/sncurve.h"
#include "fatigue/snlib.h"
#include "fatigue/wsimport.h"
#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/groups.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/pool.h"
#include "iffile/plexan.h"
#include "iffile/riffile.h"
#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/word_io.h"
#include "platform/end_signals.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "print/destinations.h"
#include "print/page.h"
#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"
#include "results/import/rsimport.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsnames.h"
#include "results/schema/rsschema.h"
#include "session/commands/pccmds.h"
#include "session/end.h"
#include "session/start.h"
#include "session/wiring.h"
#include "stats/distlib.h"
#include "stats/longterm/env.h"
#include "stats/longterm/ltstab.h"
#include "stats/longterm/seastate.h"
#include "stats/longterm/weibull.h"
#include "stats/response/response.h"
#include "waves/objects/wsobjects.h"
#include "waves/rows/funrow.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/entry.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/linemode/journal.h"

namespace wr {
namespace {

// Ties the application to the framework before it starts, and puts program state back for tests.
// REGCBK enters routines in the registry under the names they are later found by, and hands over
// the function pointers through which control comes back at the start, around commands and at the
// end. VRSBAN is one of these: it has a version routine fill a VersionRecord, then copies that to
// the framework's buffer through putField, which pads to a fixed width, and putOrUndefine, which
// marks blank texts undefined. The statuses of these puts are not examined.
void putField(std::string_view ident, std::string_view text, std::size_t length) {
  int status = 0;
  XSPTXT(ident, padded(text, length), status);
}

// A text field, or its undefined marker when the text is blank.
void putOrUndefine(std::string_view ident, std::string_view text) {
  int status = 0;
  if (trimmedView(text).empty()) {
    AIUNDF(ident, status);
  } else {
    XSPTXT(ident, text, status);
  }
}

// The parameter type makes the compiler check each callback's signature before asAiRoutine erases
// it; after that the pointer no longer shows what arguments it takes.
void registerCallback(void (*callback)(FText, int&), std::string_view name) {
  AIRGCB(1, asAiRoutine(callback), name);
}

}  // namespace

void REGCBK() {
  int nstars = 5;
  int mstaru = 2;
  MSGINI(6, nstars, mstaru);
  MSGDSU(2);
  // The version routines: the program's and those of the modules built,
  // then each module's own in the order of their numbers.
  registerVersionRoutines();
  registerEflibVersion();
  registerToolkitVersionRoutines();
  registerDistributionLibraryVersion();
  registerDrawingVersion();
  registerPrintVersions();
  registerCallback(&PCASSC, "PCASSC");
  registerCallback(&PCCHAF, "PCCHAF");
  registerCallback(&PCCREF, "PCCREF");
  registerCallback(&PCDEFF, "PCDEFF");
  registerCallback(&PCDELF, "PCDELF");
  registerCallback(&PCDISF, "PCDISF");
  registerCallback(&PCEXIT, "PCEXIT");
  registerCallback(&PCINIT, "PCINIT");
  registerCallback(&PCPLOT, "PCPLOT");
  registerCallback(&PCPRIF, "PCPRIF");
  registerCallback(&PCREAD, "PCREAD");
  registerCallback(&PCRDOP, "PCRDOP");
  registerCallback(&PCRUNF, "PCRUNF");
  registerCallback(&PCSELF, "PCSELF");
  registerCallback(&PCLSTF, "PCLSTF");
  DAREGC();
  EFREGC();
  installSubsystemRoutines();
  // Replaces the whole option record, so a member not named here takes its default rather than
  // keeping an earlier value.
  RDOPTS() = ReadOptions{.includeKinematics = 1, .storageSize = 1};
  vkSetIdentificationRoutine(&VRSBAN);
  // The framework's exit closes the session; every accepted command saves
  // what it changed.
  vkSetApplicationEnd(&RSCLOS);
  // RSSAVE and the next two hooks frame a command: RSGATE is asked before it runs and can refuse
  // it, RSSAVE saves an accepted one, RSBACK undoes a refused one. Without RSBACK the changes of a
  // refused command would stay among the unsaved work.
  vkSetCommandDone(&RSSAVE);
  vkSetCommandGate(&RSGATE);
  vkSetCommandRefused(&RSBACK);
  dsSetWriteFailureHook(&RSFAIL);
  // The lists of names the session offers follow the database back when a
  // command's work is taken back.
  dsSetTakeBackHook(&vkListsOutOfDate);
  vkSetCommandAbandoned(&dsDropUncommitted);
  // The hooks in place are read first and handed back with just the opened member changed, so that
  // the others stay installed.
  VkJnlHooks journal = vkJournalHooks();
  journal.opened = &PCJOPN;
  installJournalHooks(journal);
  // RSSTDN returns at once for a new database. For an old one, which acceptSteps opened after
  // dsOpenUntouched, it completes the opening and then saves what the start changed, so such a
  // file depends on this hook to be written.
  vkSetStartDone(&RSSTDN);
}

void VRSBAN(int flag, AiRoutine versionRoutine) {
  VersionRecord r;
  // The cast must name the type the routine really has: a call through another signature is
  // undefined behaviour. The routine writes in place into the record's texts.
  reinterpret_cast<VersionRoutine>(versionRoutine)(FText(r.key), FText(r.title), FText(r.version),
                                                   FText(r.impupd), FText(r.notes), FText(r.date));
  putField("Module", r.key, 20);
  putOrUndefine("Subtitle", std::string_view(r.title).substr(0, 80));
  putField("Version ID", r.version, 20);
  putField("Version Date", r.date, 20);
  putOrUndefine("Impl Update", r.impupd);
  if (flag != 0) return;
  // An FText cannot lengthen the string behind it, so each string is made at its full length in
  // blanks first; an empty one would leave no room for the answer.
  std::string installation(25, ' '), computer(25, ' '), opsys(25, ' ');
  int host = 0;
  bool upper = false;
  HSTINF(FText(installation), FText(computer), FText(opsys), host, upper);
  std::string date(11, ' '), time(8, ' '), user(20, ' ');
  DATTXT(FText(date));
  TIMTXT(FText(time));
  USRNAM(FText(user));
  // 11 characters of date, one blank and 8 of time make exactly the 20 of the field, so these
  // lengths must change together.
  putField("Access Time", date + " " + time, 20);
  putField("Computer", computer, 25);
  putField("Oper System", opsys, 25);
  putField("Installation", installation, 25);
  int status = 0;
  XSPINT("CPU Id", host, status);
  putField("User Name", user, 20);
}

// A module that gains state of its own needs its reset in this list, or what one test leaves
// behind reaches the next.
void resetProgramForTest() {
  resetFrameworkForTest();
  rio::resetUnits();
  resetStopActions();
  resetMessagForTest();
  resetMsgstwForTest();
  resetTextHelpersForTest();
  resetFilesForTest();
  resetStrparForTest();
  resetBannerForTest();
  resetCallitForTest();
  resetDsForTest();
  resetDedictForTest();
  resetDedyarForTest();
  resetDalibForTest();
  resetDabridgeForTest();
  resetSetCommandForTest();
  resetPageLayerForTest();
  resetDururuForTest();
  // Undoes the installation of printDhsLine by finishStart, so that report lines do not go to the
  // page layer before a new start has set it up.
  installDhsPrintLine(nullptr);
  resetResultsSchemaForTest();
  resetDataSetsForTest();
  resetNameHooksForTest();
  resetDistlibForTest();
  resetEflibForTest();
  resetEfAccessForTest();
  resetSnCurveForTest();
  resetSnLibForTest();
  resetDrawingForTest();
  resetSessionStartForTest();
  resetSessionEndForTest();
  resetEndSignalsForTest();
  resetCommandsForTest();
  resetWsImportForTest();
  resetResultsAccessForTest();
  resetResultsImportForTest();
  resetLongTermAccessForTest();
  resetWsObjectsForTest();
  resetFunRowForTest();
  resetResponseForTest();
  resetLtEnvForTest();
  resetLtstabForTest();
  resetPrseasForTest();
  resetLtSeaStateForTest();
  resetRifForTest();
  resetPlexanForTest();
  resetCatalogueForTest();
  resetWordIoForTest();
  resetDhsMsgForTest();
  resetPoolForTest();
  resetDhsParForTest();
  resetMdAccessForTest();
  resetCdArrayForTest();
  resetAreasForTest();
  resetGroupsForTest();
}

}  // namespace wr
