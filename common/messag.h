// common/messag.h: the message module: a buffer of up to 24 lines of 80
// characters with "$" fields, emitted with a severity through the
// framework's message queue and echoed to the message log.
//
// A message is built with MSGPUT (start a line), MSGAPT/MSGAPI/MSGAPR/
// MSGAPD (append to the current line, wrapping) and MSGFTX/MSGFIN/MSGFRE/
// MSGFDP (fill the next "$" field in reading order), then emitted with
// MSGUSE (or taken out line by line with MSGPOP). Fields:
//   "$$$$"        kind I: texts and integers, width = number of "$";
//   "$$$.$$"      kind F, "$$$$E$$" kind E, "$$$G$$$" kind G: reals, width =
//                 every character of the field, decimals = "$" after the letter.
// A value that does not fit fills its field with "*".
//
// State block: MSGBUF (buffer, emission settings, suppression counters),
// one per run; resetMessagForTest() puts it back to program start.
// Units: the output unit given to MSGINI (6 in this program: the message
// log) for MSGLOG; misuse reports go as records to the standard output
// unit (STDUNT). No status values: bad use is reported by MSGMIS, which
// either continues (after MSGMIS("NO ABORT", ...)) or ends the program with
// exit code 1 through ENDPRG; MSGSYS always ends it with exit code 1.
#pragma once

#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// ---- buffer and fields ----
// Starts a new line with the text; a text longer than 80 characters is
// split into continuation lines ("... &", "& ...").
void MSGPUT(std::string_view text);
// Appends the text to the current line after n blanks (n < 0 counts as 0),
// wrapping onto a new line at the last blank that fits.
void MSGAPT(int n, std::string_view text);
// Appends the integer in its shortest decimal form, as MSGAPT does.
void MSGAPI(int n, int value);
// Appends the real / double formatted by TXRTOC / TXDTOC ("Left") with the
// form and digits given, as MSGAPT does.
void MSGAPR(int n, float value, std::string_view form, int digits);
void MSGAPD(int n, double value, std::string_view form, int digits);
// Finds the next field from the scan position: line and column (1-based),
// width, decimals and kind ('I', 'F', 'E', 'G'; ' ' when there is none).
void FINDLC(int& line, int& column, int& width, int& decimals, char& kind);
// Fill the next field; without a field the value is appended after one
// blank. A real filled into an integer field shows it rounded to an integer.
void MSGFTX(std::string_view text);
void MSGFIN(int value);
void MSGFRE(float value);
void MSGFDP(double value);
// Takes line 1 out of the buffer: text blank-padded or cut to the caller's
// length, length = its length without trailing blanks; -1 (text blank)
// when the buffer is empty.
void MSGPOP(FText text, int& length);
// Empties the buffer.
void MSGCLR();
// Adds a line with the text of the I/O error code (IOSTXT).
void MSGOPR(int ierr);

// ---- settings and emission ----
// Initialises the module: output unit, star width NSTARS and highest
// severity MSTARU (both corrected and written back when inconsistent).
void MSGINI(int unit, int& nstars, int& mstaru);
// Sets the default severity LSTARU (used for ISEV -1 and 99).
void MSGDSU(int lstaru);
// Sets the thresholds: severities from IWAR up are warnings, from IERR up
// errors (IWAR < IERR, else the call is ignored).
void MSGSEV(int ierr, int iwar);
// "OFF" suppresses severities 0..level (nesting), "ON" undoes one "OFF",
// "RESET" clears every suppression.
void MSGLVL(std::string_view option, int level);
// Emits the buffer with severity ISEV (-100 help; -1 default; 0..98;
// 99 default in a pop-up box; 100 and above ISEV-100 in a pop-up box)
// and empties it.
void MSGUSE(int isev);
// Reports a system error in the routine with the buffer, as an error in a
// pop-up box, and ends the program with exit code 1.
[[noreturn]] void MSGSYS(std::string_view routine);
// Copies a text the framework has shown (lines joined by newlines) to the
// output unit, one record per line, each preceded by one blank, and hands
// them to the system at once (no sync to the disc). A write that fails (a
// full disc, a size limit) ends the copies: the log keeps every message
// up to it, and a message of severity 2 says so once, on the screen ("The
// message log could not be written (<reason>):", its name, "the messages
// from here on are not in it.").
void MSGLOG(std::string_view text);
// Misuse report on the standard output unit. Routine "NO ABORT" arms the
// next report to continue; an unarmed report ends the program (code 1).
void MSGMIS(std::string_view routine, std::string_view text, int value);
// flag 0 marks the module initialised; any other value checks that it is.
void MSGICK(int flag);

// Settings as they stand (for the status word and the tests).
struct MessagSettings {
  int unit;
  int nstars;
  int mstaru;
  int lstaru;
  int iwar;
  int ierr;
  bool initialised;
};
MessagSettings messagSettings();
// Number of lines in the buffer (0..24).
int messagLineCount();

// For tests: back to the state at program start (not initialised).
void resetMessagForTest();

}  // namespace wr
