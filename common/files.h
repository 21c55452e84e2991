// common/files.h: file names and the opening and closing of files on units.
//
// Builds file names from a directory or prefix, a name and an extension;
// opens sequential files with the status words OLD, READ, APPEND, NEW,
// PRINT, SCRATCH and UNKNOWN and the form words FORMATTED, UNFORMATTED and
// IEEE-UNFORMATTED (optionally "=" and a record length); keeps one backup
// generation (name + ".bak") of a file opened NEW or PRINT; opens, reads and
// writes the direct-access database file; opens the message log and the
// input file at the start of a session; gives the run's temporary file name;
// closes the standard units at the end of the run.
//
// State block: the files block (the message log's name, the temporary file
// name once made), reset by resetFilesForTest().
// Units: those the callers pass (never allocated here); OPNLOG and ENDRUN
// use the standard output unit, ENDRUN the standard input unit (STDUNT).
// Statuses: I/O statuses of platform/record_io.h (0 success, positive error
// numbers, texts by IOSTXT); RENFIL 0 / 1 / -1 / -2; RWDREC also -3 (read at
// the end of the file) and -999 (an op other than "R" and "W").
#pragma once

#include <span>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// Longest file name built by the opening routines.
inline constexpr int kFileNameLength = 255;
// Length of the temporary file name.
inline constexpr int kTempNameLength = 80;
// Length of the message log's name kept for messages.
inline constexpr int kLogNameLength = 90;

// result := dir + name + ext, each without trailing blanks (and NULs),
// joined with nothing in between and cut at result's length.
void FILNAM(std::string_view dir, std::string_view name, std::string_view ext, FText result);

// Opens a sequential file dir + name + ext on the unit. status is one of
// OLD, READ (OLD, read-only), APPEND (OLD, positioned at the end), NEW and
// PRINT (after moving an existing file to its ".bak" copy), SCRATCH (no
// name), UNKNOWN; form is FORMATTED, UNFORMATTED or IEEE-UNFORMATTED,
// optionally followed by "=" and a record length of up to four digits.
// Every successful open but APPEND is rewound. iostat: the open's status;
// for any other status word nothing is opened and iostat keeps its value.
void FILOPN(int unit, std::string_view dir, std::string_view name, std::string_view ext,
            std::string_view status, std::string_view form, int& iostat);
// FILOPN with the form FORMATTED; NEW is passed on as PRINT.
void FILFMT(int unit, std::string_view dir, std::string_view name, std::string_view ext,
            std::string_view status, int& iostat);
// FILOPN for an existing file: OLD is passed on as READ.
void OPNOLD(int unit, std::string_view dir, std::string_view name, std::string_view ext,
            std::string_view status, std::string_view form, int& iostat);
// Close the unit (a named file is kept, a scratch file deleted). The two
// are the same operation.
void CLSFIL(int unit, int& iostat);
void CLSUNT(int unit, int& iostat);
// Renames old to new (both without trailing blanks), replacing an existing
// new. status: 0 done, 1 old does not exist, -1 refused, -2 a name longer
// than 255 characters.
void RENFIL(std::string_view oldName, std::string_view newName, int& status);

// Opens a direct-access file: reclen in 4-byte words for UNFORMATTED (and
// IEEE-UNFORMATTED), in characters otherwise. SCRATCH opens a nameless file;
// NEW first moves an existing file to its ".bak" copy.
void OPNSCR(int unit, std::string_view dir, std::string_view name, std::string_view ext,
            std::string_view status, int reclen, std::string_view form, int& iostat);
void CLSSCR(int unit, int& iostat);
// op "W" writes words[0..n-1] as record `record` (1-based) of the unit, op
// "R" reads n words of it into words (at most words.size() words either
// way). iostat: 0, the layer's error number, -3 reading at the end of the
// file, -999 any other op.
void RWDREC(std::string_view op, int unit, int record, std::span<int> words, int n, int& iostat);

// Opens the message log on unit: name + ".MLG" (an earlier log becomes its
// ".bak"), or the file named by the start-up parameter OUTNAME, or none when
// OUTNAME is "NOOPEN" or names a file already open. A failure shows
// "Error opening " and the name in an error box, the I/O text in a second
// one (not in batch mode), and ends the program with exit code 1.
void OPNLOG(std::string_view name, int unit);
// Opens the file named by the start-up parameter INPNAME (if any) on unit
// for formatted reading; failures as OPNLOG. name is not used.
void OPNINP(std::string_view name, int unit);
// Closes the standard output unit and, when the start-up parameter INPFILE
// is set, the standard input unit. name is not used.
void ENDRUN(std::string_view name);

// The run's temporary file name (80 characters): the folder of TMPDIR
// joined with "/", the user name (or "TMP"), the last four digits of the
// process id, "-" and six random characters. The working directory is used
// only when TMPDIR is unset or blank. The file is created exclusively
// (mode 0600) on the first call, so no other run can hold the same name,
// and is removed at the program's end (a stop action); the same name is
// returned on every call of the run. A folder that cannot take the file
// (it does not exist, is not a folder, may not be written, or the name
// would not fit in 80 characters) gives the name all the same, without a
// file: tempFileFailure says why, and the scratch files that would lie
// there are refused.
void TMPNAM(FText result);
// Why the folder of the run's temporary file cannot take it (the system's
// reason, "Not a directory", "Permission denied", ...); empty when the file
// was made. Makes the name when TMPNAM has not yet.
std::string_view tempFileFailure();

// The message log's name as kept for messages ("" before OPNLOG opened one).
std::string_view messageLogName();

// For tests: forget the log's name; remove and forget the temporary file.
void resetFilesForTest();

}  // namespace wr
