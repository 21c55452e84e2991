// session/end.h: the end of a session: File Exit (PCEXIT) and RSTERM, which
// closes what the session opened and ends the process. Both the File Exit
// command and a failed session start end here, with exit code 1 (2 once
// the database failed after the start); the framework's own exit is not
// run on this path, so the journal gets no closing line. Every other end of the program goes through the
// framework's exit, which closes the session with RSCLOS (installed as the
// application's end by REGCBK) before the journal's closing line.
//
// Between the two, every command that the session accepted and that changed
// the database ends with a save of what it changed (RSSAVE, installed as
// the framework's command-done action), so that a session that is killed
// loses at most the command in progress. The save waits for the disc (two
// syncs) once at most every two seconds; the saves between keep the order
// of their writes, which keeps the file whole for a process that ends at
// any moment, without waiting for the disc.
//
// State block: whether the session is closed and the time of the last save
// that waited for the disc (resetSessionEndForTest()). Units: closes the
// print file's unit ("FIL PRT UNIT",
// when "FIL PRT STAT" is above 0), the database file (unit 9), the message
// log (unit 6) and, when INPFILE is set, the input unit; ENDPRG closes the
// rest.
#pragma once

#include "platform/fixed_text.h"
#include "ui/framework/base/strings.h"

namespace wr {

// The callback of File > Exit ("Fil+Exit"): any action code; sets status 0
// and calls RSTERM, so it never returns.
void PCEXIT(FText action, int& status);

// In this order, whatever each step gives: the print file closed when it
// is open, the drawing library closed, every database file saved and
// closed, the data handling system's files closed, " ", "Your WAVEREST
// session is terminated", " " emitted (severity 0), the message log and the
// input file closed (ENDRUN): RSCLOS; then the program ended with exit
// code 1 (kVkFailedRunExit when the database failed after the start or
// could not be closed, or the journal lost a command).
[[noreturn]] void RSTERM();
// The closing steps of RSTERM, once: a second call does nothing. When the
// database could not be written after the start, the end says so ("The
// database file <name> could not be written (<reason>): the commands
// from", the first command that was not saved, "on were not saved.",
// severity 2) and kVkFailedRunExit is given; so it is when the database
// could not be closed ("The database file <name> could not be closed",
// with the reason) or the journal could not take a command (vkRunFailed);
// else 0.
int RSCLOS();
// The end of every accepted command: the print files it wrote checked
// (PTDFLS), then what it changed in the database saved (nothing when no
// database is open or nothing changed). 1 when a print file or the
// database could not be written (reported: the command, the file and the
// reason), so that the command is refused and not journalled; 0 done.
// Once the database could not be written nothing more is written to it
// for the session (RSGATE refuses the commands that would change it): the
// commands that still run (they print, display or plot) give
// kVkDoneUnsaved, so that none is journalled (said once, severity 1); and
// what the command that failed changed is taken back
// (dsTakeBackUncommitted): the session goes on with what the database held
// before it, its lists of names filled again from it (vkListsCatchUp).
int RSSAVE();
// What the start of a session on an old database changed in it (its
// record of the session, the settings it resets) saved as a command's work
// is, once its opening is complete: 0 saved; 1 when the database could not
// be written ("The start of the session", "was not saved: the database
// file <name>", the reason), after which the session goes on as after any
// failed save (the end names the start as the first work not saved).
int RSSTSV();
// The end of every accepted command that is refused without keeping
// objects (installed as the framework's command-refused action), and of
// one whose print or plot file could not be written: the command is not
// journalled, so what it changed is taken back (dsTakeBackUncommitted,
// nothing when it changed nothing), its lists of names filled again from
// the database, and the data set current when it began is current again.
// Once the database could not be written before the command nothing more
// is taken back: nothing reaches the file, and what the session holds
// stays for the commands that print, display and plot.
void RSBACK();
// The database's hook for a write that failed (installed by REGCBK): the
// file and the reason are kept for the end of the command, which is
// reported as not saved, and the command's plain messages (severity 0,
// "Created ...") are held back until then.
void RSFAIL();
// Asked before each accepted command runs, with its action code: what a
// command refused by its own routine left written is checked first (and
// what it changed taken back when the database failed during it); then
// 1 (with the command, the file and the reason) once the database could
// not be written, unless the command only prints, displays or plots, or
// ends the session; else 0.
int RSGATE(VkTextIn action);

// For tests: not closed, no save made.
void resetSessionEndForTest();

}  // namespace wr
