// session/end.cpp: PCEXIT and RSTERM.
#include "session/end.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/files.h"
#include "common/iostxt.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "database/ds.h"
#include "drawing/drawing.h"
#include "graphics/drivers/plotfile/plot_output.h"
#include "iffile/riffile.h"
#include "platform/os_system.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "print/destinations.h"
#include "session/start.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/linemode/journal.h"

namespace wr {

namespace {

constexpr std::int64_t kSecondsBetweenSyncs = 2;

struct SessionEnd {
  bool closed = false;
  std::int64_t lastSync = 0;  // seconds (osNowSeconds) of the last save that waited for the disc
  std::string action;         // the action code of the command in hand
  // The database file that could not be written, and why; empty while it is whole.
  std::string failedFile;
  std::string failedReason;
  bool unsaid = false;  // it failed during the command in hand, not yet reported with it
  bool quiet = false;   // the command's plain messages are held back since
  bool started = false;       // the session start is done
  bool toldUnjournalled = false;  // said that no command is journalled any more
  std::string failedCommand;  // the first command after the start that was not saved
  bool closeFailed = false;   // the close could not write the database
  // The directory current when the command in hand began (its gate).
  int entryUnit = 0;
  int entryDir = 0;
  bool lastSaveWrote = false;  // the last save of a command wrote to the database
  // Since the journal lost a command nothing more is saved: whether that
  // command's save wrote to the database; none while the journal is whole.
  std::optional<bool> journalLostWrote;
};

SessionEnd& se() {
  static SessionEnd e;
  return e;
}

// The command in hand as the journal would write it (its first line), else
// its action code.
std::string commandText() {
  const std::vector<std::string> lines = vkJnlCommandLines();
  for (const std::string& l : lines) {
    const std::string_view t = trimmedView(l);
    if (!t.empty()) return std::string(t);
  }
  return se().action.empty() ? std::string("The command") : se().action;
}

// "<command>", "<what>: the database file <name>", "could not be written (<reason>)."
void reportDatabase(std::string_view what) {
  MSGPUT(commandText());
  MSGPUT(std::string(what) + ": the database file " + se().failedFile);
  MSGPUT("could not be written (" + se().failedReason + ").");
}

void tellToReopen() {
  MSGPUT("Nothing more can be saved in it: commands that change the database are");
  MSGPUT("refused. Free space on the disc (or make the folder writable), end the");
  MSGPUT("session and open the database again.");
}

void noteFailure(const std::optional<DsWriteFailure>& failure, int status) {
  if (!se().failedFile.empty()) return;
  se().failedFile = failure ? failure->name : std::string("(the database)");
  se().failedReason = ioReason(failure ? failure->status : status, rio::lastSystemErrorText());
  if (se().started) se().failedCommand = commandText();
}

// A session whose database failed after its start, or whose journal lost a
// command, has failed as a run. So has one whose database could not be closed.
int failedRun() {
  return se().failedCommand.empty() && !se().closeFailed && !vkRunFailed() ? 0 : kVkFailedRunExit;
}

// Its end says from which command on nothing was saved, and which command
// the database holds that its journal lacks.
void reportUnsaved() {
  if (!se().failedCommand.empty()) {
    MSGPUT("The database file " + se().failedFile + " could not be written");
    MSGPUT("(" + se().failedReason + "): the commands from");
    MSGPUT(se().failedCommand);
    MSGPUT("on were not saved.");
    MSGUSE(2);
  }
  if (const VkJnlFailure* lost = vkJnlFailure(); lost != nullptr && se().journalLostWrote) {
    MSGPUT("The journal file " + lost->file + " could not be written");
    MSGPUT("(" + lost->reason + "): the command");
    MSGPUT(lost->command);
    MSGPUT(*se().journalLostWrote ? "is saved in the database but not in its journal."
                                  : "is not in its journal; it changed nothing in the database.");
    MSGUSE(2);
  }
}

// The plain messages held back since the database failed during a command
// are let through again.
void speakAgain() {
  if (!se().quiet) return;
  se().quiet = false;
  MSGLVL("ON", 0);
}

// The data set current when the command in hand began is current again
// (the one the settings name where it is gone).
void selectEntryDataSet() {
  int unit = 0;
  int dir = 0;
  DSGDIR(unit, dir);
  if (unit == se().entryUnit && dir == se().entryDir) return;
  int status = 0;
  if (se().entryDir > 0) DSSDIR(se().entryUnit, se().entryDir, status);
  if (se().entryDir <= 0 || status != 0) {
    std::string body;
    selectNamedDataSet(body, status);
  }
}

// What the command that failed with the database changed is taken back:
// the session goes on with what the database held before it, in the data
// set that was current then (a data set the command made is gone).
void takeBackFailed() {
  int status = 0;
  dsTakeBackUncommitted(status);
  selectEntryDataSet();
}

// What a command that is not journalled changed is taken back, so that
// the database holds what its journal replays: nothing to do (no transfer)
// when it changed nothing. Its lists of names follow at once (a dialog
// left open shows what the database holds).
void takeBackUnjournalled() {
  if (dsUncommitted()) {
    int status = 0;
    dsTakeBackUncommitted(status);
    vkListsCatchUp();
  }
  selectEntryDataSet();
}

// A command that runs after the database or the journal could not be
// written (one that shows or draws what the session holds) is not
// journalled, nor is any after it, since what they store cannot be saved
// with it: said once, naming the file (what: "database", "journal").
int unsavedCommand(std::string_view what, const std::string& file) {
  if (!std::exchange(se().toldUnjournalled, true)) {
    MSGPUT(commandText());
    MSGPUT("is not journalled: since the " + std::string(what) + " file " + file);
    MSGPUT("could not be written, no command is journalled any more.");
    MSGUSE(1);
  }
  return kVkDoneUnsaved;
}

// Once the journal could not take a command (saved in the database before
// its journal line failed), nothing more is saved: what the session stores
// from then on (a display's selection) is dropped at the close, so that the
// database is ahead of its journal by that one command at most. True when
// the journal lost a command.
bool journalLost() {
  if (se().journalLostWrote) return true;
  if (vkJnlFailure() == nullptr) return false;
  se().journalLostWrote = se().lastSaveWrote;
  dsDropUncommitted();
  return true;
}

// The database's state after the command: 0 kept; kVkDoneUnsaved when
// nothing more can be written since it failed before this command; 1 when
// it could not be written during this command, reported with the command,
// the file and the reason, and what the command changed taken back.
int saveDatabase() {
  const std::int64_t now = osNowSeconds();
  const bool durable = now - se().lastSync >= kSecondsBetweenSyncs;
  if (se().failedFile.empty() && journalLost()) {
    return unsavedCommand("journal", vkJnlFailure()->file);
  }
  if (se().failedFile.empty()) {
    se().lastSaveWrote = dsUncommitted();
    int status = 0;
    dsCommit(0, durable, status);
    if (status == 0) {
      if (durable) se().lastSync = now;
      return 0;
    }
    noteFailure(dsWriteFailure(), status);
  } else if (!se().unsaid) {
    // Nothing more is written: the gate lets only the commands through
    // that show what the session holds.
    return unsavedCommand("database", se().failedFile);
  }
  se().unsaid = false;
  speakAgain();
  reportDatabase("was not saved");
  tellToReopen();
  MSGUSE(2);
  takeBackFailed();
  // The command's callbacks are done with the framework's buffer: its lists
  // of names show what the database holds again at once (a dialog left
  // open, the menus' flags).
  vkListsCatchUp();
  return 1;
}

// The plot file a command drew into: 1 when it did not take every byte
// (reported with the file and the reason), else 0.
int checkPlotFile() {
  std::string name, reason;
  int answer = 0;
  if (!DWWPLF(name, answer, reason) || answer == 0) return 0;
  // The reason its device gave (the printer's), else the system's of the
  // last failed write of a plot file.
  if (const int error = lastPlotOutputError(); reason.empty() && error != 0) {
    std::string text(80, ' ');
    CIOERR(error, FText(text), static_cast<int>(text.size()));
    reason = std::string(trimmedView(std::string_view(text.c_str())));
  }
  if (reason.empty()) reason = rio::lastSystemErrorText();
  if (reason.empty()) reason = "status " + std::to_string(answer) + " from the graphics device";
  MSGPUT("The plot file " + name);
  MSGPUT("could not be written (" + reason + "): it is incomplete.");
  MSGUSE(2);
  return 1;
}

// The commands that only show or draw what the database holds, and the end
// of the session, stay open after the database failed.
bool leavesDatabase(std::string_view action) {
  constexpr std::array<std::string_view, 5> kOpen{"Pri+", "Dis+", "Plo+", "Fil+Exi", "Dbg+"};
  for (const std::string_view prefix : kOpen) {
    if (action.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

}  // namespace

void PCEXIT(FText /*action*/, int& status) {
  status = 0;
  RSTERM();
}

int RSSAVE() {
  if (se().closed) return 0;
  // The print files first: a line that did not reach its file fails the
  // command, which is then not journalled, and keeps nothing of its work.
  int printStatus = 0;
  PTDFLS(printStatus);
  const int plot = checkPlotFile();
  int database = 0;
  if ((printStatus != 0 || plot != 0) && !se().unsaid) {
    RSBACK();
  } else {
    database = saveDatabase();
  }
  se().action.clear();
  se().started = true;
  if (printStatus != 0 || plot != 0 || database == 1) return 1;
  return database;
}

int RSSTSV() {
  if (se().closed) return 0;
  se().action = "The start of the session";
  const int database = saveDatabase();
  se().action.clear();
  return database;
}

void RSBACK() {
  if (se().closed) return;
  speakAgain();
  if (std::exchange(se().unsaid, false)) {
    // The database failed during the command as well.
    takeBackFailed();
    vkListsCatchUp();
  } else if (se().failedFile.empty() && !journalLost()) {
    takeBackUnjournalled();
  } else {
    // Nothing reaches the database since it (or the journal) failed before
    // this command: what the session holds (the displays since) stays for
    // PRINT, DISPLAY and PLOT.
    selectEntryDataSet();
  }
}

void RSFAIL() {
  if (se().closed) return;
  noteFailure(dsWriteFailure(), 0);
  se().unsaid = true;
  // What the command in hand goes on to say of its work would not be true:
  // its plain messages are held back until it ends.
  if (!se().quiet) {
    se().quiet = true;
    MSGLVL("OFF", 0);
  }
}

int RSGATE(VkTextIn action) {
  // A command that failed before its end (refused by its own routine) has
  // left nothing held back, and what it wrote is checked here, so that no
  // failure of its files is taken for one of this command.
  speakAgain();
  // A command refused by its own routine after the database failed during
  // it keeps nothing either.
  if (std::exchange(se().unsaid, false)) takeBackFailed();
  int printStatus = 0;
  PTDFLS(printStatus);
  (void)checkPlotFile();
  se().action = action.null() ? std::string() : std::string(*action);
  DSGDIR(se().entryUnit, se().entryDir);
  if (leavesDatabase(se().action)) return 0;
  if (!se().failedFile.empty()) {
    reportDatabase("is refused");
    tellToReopen();
    MSGUSE(2);
    return 1;
  }
  if (!journalLost()) return 0;
  const VkJnlFailure& lost = *vkJnlFailure();
  MSGPUT(commandText());
  MSGPUT("is refused: the journal file " + lost.file);
  MSGPUT("could not be written (" + lost.reason + ").");
  MSGPUT("Nothing more is journalled: commands that change the database are");
  MSGPUT("refused. Free space on the disc (or make the folder writable), end the");
  MSGPUT("session and open the database again.");
  MSGUSE(2);
  return 1;
}

void RSTERM() {
  const int unsaved = RSCLOS();
  ENDPRG(unsaved != 0 ? unsaved : 1);
}

int RSCLOS() {
  if (se().closed) return failedRun();
  se().closed = true;
  speakAgain();
  if (se().unsaid) {
    // The command in hand failed with the database and ended the session.
    reportDatabase("was not saved");
    MSGUSE(2);
  }
  // A start that failed before the settings existed has no print file:
  // the setting is read only where it is defined, so that no missing key
  // is reported on the way out.
  // Every print file still open, each failed write or close reported
  // with its file.
  int status = 0;
  PTDCLS(1, 0, status);
  int printStatus = 0;
  if (DAEXKY("IC", "FIL PRT STAT")) DAGEIC("FIL PRT STAT", printStatus);
  if (printStatus > 0) {
    int unit = 0;
    DAGEIC("FIL PRT UNIT", unit);
    int iostat = 0;
    CLSUNT(unit, iostat);
  }
  // Nothing since the journal lost a command is kept.
  (void)journalLost();
  // The drawing library closes its plot files once it has been started.
  int drawing = 0;
  DWWINI(0, drawing);
  if (drawing == 0) {
    (void)checkPlotFile();
    DWEXIT();
    (void)checkPlotFile();
  }
  DSDBFS(0, 0, status);
  if (status != 0 && se().failedFile.empty()) {
    // The close lets the file go even when it failed: then the name is the
    // session's database, the one file of the session that is not scratch.
    const std::optional<DsWriteFailure> failure = dsWriteFailure();
    const std::string file = failure ? failure->name : std::string(trimmedView(PCSTAT().fileName));
    MSGPUT("The database file " + file + " could not be closed");
    MSGPUT("(" + ioReason(failure ? failure->status : status, rio::lastSystemErrorText()) +
           "): the work of the last command may be missing.");
    MSGUSE(2);
    se().closeFailed = true;
  }
  MACL02(0);
  reportUnsaved();
  MSGPUT(" ");
  MSGPUT("Your WAVEREST session is terminated");
  MSGPUT(" ");
  MSGUSE(0);
  ENDRUN("WAVEREST");
  return failedRun();
}

void resetSessionEndForTest() { se() = SessionEnd{}; }

}  // namespace wr
