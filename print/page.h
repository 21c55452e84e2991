// print/page.h: the low-level print module DORIRO: the page state of the
// one current print unit (unit, page size, line length, line feeds, line
// and page counters, width class) and its three headings (main heading of
// up to 5 lines, sub heading of up to 5, table heading of up to 15), with
// the writing of lines to the print unit (formatted records, paging, form
// feeds) or to the screen's print window (AIPRWL, screen paging).
//
// Callers: the extended print module (print/destinations.h, tables.h,
// printing.h) before and during every table; the print commands, which
// clear the three headings before they print; the data handling system,
// whose report lines come through WRLINE on whatever unit the last print
// left.
//
// Heading layout (W = 131 in width class 3, else the line length; columns
// 1-based in the stored 132-character heading texts):
//   W = 79:  main line i in 19-66 (48 characters), sub line i in 19-62
//            (44); first main line: date 1-11, hh:mm 13-17, "PAGE: " 68-73;
//            last sub line: "SUB PAGE: " 64-73.
//   else:    main line i from 36 (W - 50 characters), sub line i from 36
//            (W - 54); first main line: "DATE: " 1-6, date 7-17, "TIME: "
//            19-24, hh:mm:ss 25-32, "PAGE: " W-11..W-6; last sub line
//            "SUB PAGE: " W-15..W-6.
//   Page and sub-page numbers are I6 in columns W-6..W-1.
// Every record written begins with one blank (carriage control), except the
// form-feed record at the top of a page: one character, 12 (ASCII) or "1"
// (PRINT-FORMFEED=FORTRAN). The form-feed record is not counted as a line.
//
// State block: PSPAGE (zero at program start, set up by INIOPT) with the
// heading texts, the form-feed character and the clear-after-write flag;
// resetPageLayerForTest(). Units: the print unit (records); the standard
// output unit (STDUNT) for the misuse report.
// Statuses: none; a failed write is kept per unit (printUnitWrites) for the
// extended module to report. A misuse (a call before INIOPT, a bad unit, a heading or
// size that does not fit) is reported by PRSERR, which ends the program
// with exit code 1.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// Room of the stored main and sub heading texts and of a table heading line.
inline constexpr int kMainHeadingLength = 132;
inline constexpr int kTableHeadingLength = 1310;
inline constexpr int kMaxMainHeadingLines = 5;
inline constexpr int kMaxSubHeadingLines = 5;
inline constexpr int kMaxTableHeadingLines = 15;

// Sets the page state to its start (unit 6, 60 lines or PRINT-PAGESIZE, 132
// characters, 1 line feed, line counter 100000, no headings, form feed 12 or
// "1" by PRINT-FORMFEED, clear-after-write on).
void INIOPT();
// Sets the print unit (1 to 99).
void INIUNI(int unit);
// Page size, characters per line, line feeds and the clear-after-write flag.
void INIPAG(int pageSize, int chars, int lineFeeds, bool clearAfterWrite);
// Main, sub and table heading: n lines of `lines` (n may be 0, which clears
// the heading). A true reset sets the page (sub-page) number to 0.
void MAIHDG(std::span<const std::string> lines, int n, bool reset);
void SUBHDG(std::span<const std::string> lines, int n, bool reset);
void TABHDG(std::span<const std::string> lines, int n);
// A new page on the print unit (screen) unless `needed` lines fit
// (needed 0: always). Table-heading mode: 0 never, 1 on a new page, 2 also
// in place when no new page is needed.
void NEWPAG(int needed, int mode);
void NEWSCR(int needed, int mode);
// One line to the print unit (screen's print window), with paging; the
// text is blanked afterwards when the clear-after-write flag is set.
void WRLINE(FText text);
void WRSCR(FText text);
// The automatic page changes of WRLINE and WRSCR.
void CHGPAG(int needed);
void CHGSCR(int needed);
// Reports a misuse on the standard output unit and ends the program.
[[noreturn]] void PRSERR(std::string_view routine, std::string_view text, int value);

// Inquiries and the settings of the print start.
int printPageSize();
int printLineCounter();
void setPrintLineCounter(int lines);
// 1 normal (81 to 132 characters), 2 narrow (up to 80), 3 wide.
int printWidthClass();
void setPrintWidthClass(int widthClass);
// The characters of a main (sub) heading line beside its date, time and
// page fields at the current width: 48 (44) at 79, else W - 50 (W - 54).
int mainHeadingRoom();
int subHeadingRoom();

// The module's version record ("DORIRO"), registered as "VERSION_9".
void VERSION_9(FText key, FText title, FText version, FText impupd, FText notes, FText date);

// The writes to one unit: whether lines went to it since the last check
// (takePrintUnitWrites), and the first write that failed (status 0: none;
// the I/O status and the system's reason). After a failure the unit takes
// no more lines until it is cleared (a new file on it).
struct PrintUnitWrites {
  bool written = false;
  int status = 0;
  std::string reason;
  bool reported = false;  // the failure was reported since the last check
};
PrintUnitWrites printUnitWrites(int unit);
// Keeps a failure found outside a line (a flush), unless one is kept.
void notePrintWriteFailure(int unit, int status, std::string reason);
// The unit has been checked: no lines since, nothing reported since.
void takePrintUnitWrites(int unit);
// Its failure has been reported (until the next check).
void notePrintFailureReported(int unit);
// A new file on the unit: no writes, no failure.
void clearPrintUnitWrites(int unit);

// For tests: the page state as at program start (not initialised).
void resetPageLayerForTest();

}  // namespace wr
