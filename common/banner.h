// common/banner.h: the start banner, block letters, and dates and times.
//
// PRGBAN builds the banner page (70 lines of 131 characters) in one of the
// styles "NONE", "SHORT", "SHORT/SMALL", "NARROW", "NARROW/SMALL", "LONG"
// and "WIDE" (any other word: "LONG" in batch mode, else "SHORT") and
// writes it: on the standard output unit as one information message
// through the framework's message queue, on any other unit as records.
// Dates are dd-MMM-yyyy (DATTXT) or yyyymmdd (DATYMD); DATFMT works with
// Julian day numbers.
//
// State block: the clock block (an optional fixed time for tests), reset by
// resetBannerForTest(); the banner itself keeps nothing between calls.
// Units: the unit given to PRGBAN; the standard output unit (STDUNT).
// Statuses: none from PRGBAN; DATFMT returns -1 for bad input.
#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kBannerLines = 70;
inline constexpr int kBannerWidth = 131;

// Writes the banner. title: characters 1-80 the title, 81-160 a second
// title line, 161-255 a text in place of the notice line; notes shown in
// pieces of 50 characters.
void PRGBAN(int unit, std::string_view program, std::string_view title, std::string_view version,
            std::string_view update, std::string_view notes, std::string_view reldate,
            std::string_view style);
// Draws text in block letters into the 7 rows (each of its own length,
// blanked first), every set pixel as mark[0]; width = columns used.
void BANFNT(std::string_view text, std::string_view mark, std::span<std::string> rows, int& width);
// The character upper-cased (a to z only).
char BANUPC(char c);

// Today's date as yyyymmdd (DATTIM is the same routine).
void DATYMD(FText text);
void DATTIM(FText text);
// Today's date as dd-MMM-yyyy when text has at least 11 characters; a
// shorter text is left blank.
void DATTXT(FText text);
// The current time as hh:mm:ss in the first 8 characters of text (the rest
// is left as it is).
void TIMTXT(FText text);
// yyyymmdd <-> dd-MMM-yyyy and yymmdd <-> dd-MMM-yy by the length of the
// date's first word; out is left unchanged when it is too short, the form
// is not one of the four, or a numeric month is not 01 to 12.
void DATCNV(std::string_view date, FText out);
// option "FORMAT" (kind of date1: 1 yyyymmdd, 2 dd-MMM-yyyy), "LONG" /
// "SHORT" (date2 blanked, then date1 into it as dd-MMM-yyyy / yyyymmdd,
// result 0; a date2 too short stays blank with result -1), "JULIAN"
// (Julian day number of date1), "DIF" (days from date2 to date1); -1 for an
// unknown option, a malformed date, or a date2 too short for the output.
void DATFMT(std::string_view option, std::string_view date1, FText date2, int& result);

// The Julian day number of a date of the Gregorian calendar (1 January 2000
// gives 2451545).
int julianDayNumber(int year, int month, int day);

// For tests: the dates and times read this time instead of the clock.
void setClockForTest(std::time_t t);
// For tests: back to the clock.
void resetBannerForTest();

}  // namespace wr
