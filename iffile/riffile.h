// iffile/riffile.h: the results interface file routines: opening, file
// selection and closing, pointer tables, reading by reference, storing
// records, sequential files, selecting data groups and parts of records.
//
// A results interface file holds data groups named by 8-character record
// names. Its direct-access form (OIN) is an MD-file of the data handling
// system: a directory of groups, one pointer table per group mapping its
// records' reference values (up to three, counted from 1) to their
// addresses, and the records. Its formatted (OIF, 80-column cards) and
// unformatted (OIU, sequential binary records) forms carry the same records
// one after the other; they are read record by record (GREC73) and written
// by PRES73. A record is an array of reals: word 1 its number of words NW,
// the reference values at words fixed by the group's type, then its data.
// The group code is 100 x precision (1 single, 2 double) + 10 x type (0 to
// 5; 4 text, 5 chained records) + number of references.
//
// The toolkit reads its current input and writes its current output
// (MDCI02). The direct-access form keeps, beside the data handling
// system's control information, a "RESULTS" block (count 5: superelement
// reference 1, the single address of the pointer-table directory as a
// 64-bit pair, 0) whose directory is "PTAB" (three 8-byte words), the
// number of headers and the word addresses of the groups' headers.
// In both sequential forms the records of groups of types 2, 3 and 5 carry
// no NW (the record ends where a record with a name begins), a text record
// is its first card followed by its lines, and every other record carries
// its NW as its first number. Unformatted files of an earlier build
// whose records of types 2, 3 and 5 all carry their NW are still read.
//
// How the import reads a results file (after PLEXAN at the session start):
//   OIN: OPEN73(1, prefix, name, ".OIN", "OLD") -> "RESULTS" (else "EMPTY"
//        or "ERROR": refuse); CSEL73(ref = 0); MDCI02(1, "VALDOR", 1,
//        "VALDOR", 0, st); then GNRC73 / GRES73 / GTXT73 / RSEQ73 + GREC73.
//   OIF, OIU: open the file on a record unit (FILOPN, "OLD", FORMATTED or
//        UNFORMATTED); OPEN73(1, "", "", "OIN", "SCRATCH") (anything but
//        "ERROR"); MDCI02(unit, "FORMATTED" / "UNFORMATTED", 1, "VALDOR");
//        PTAB73 for the groups the import knows (its negative status is a
//        failure); loop GREC73 into a buffer of 10000 words: a record named
//        "IEND" or a negative status ends the copy, status 0 is stored with
//        PRES73(name, NW, rec, LENREC), a positive status skips the record;
//        then MDCI02(1, "VALDOR", 1, "VALDOR") and read as for OIN.
//   At the end: CLOS73(1, st) (it also closes the record unit).
// Records of a group without references are numbered 1, 2, ... in the
// order stored; GRES73 and GTXT73 take the record number as the first
// reference value ("DATE" and "TEXT" by reference 1).
//
// State block: the directory of groups, the open-file table, the print
// level and what sequential reading and writing keep between calls
// (resetRifForTest()). Units: the data handling system's print unit IW for
// every message; the record-I/O units of sequential files as the caller
// opened them. Statuses: 0 done; positive 73nn notes after which the caller
// may go on; negative 73nn failures, each reported with " *** ERROR RETURN
// FROM <routine>, ERROR FLAG =" and the status.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kPredefinedGroups = 200;

// ---- opening, file selection, closing ----

// Opens prefix + name + format code as MD-file `file` (at most the MD-file
// count given to PLEXAN). STATUS (7 characters) in: "OLD" or "READ" for an
// existing file to be read (made the current input), anything else for a
// file to be written (made the current output, with an empty results
// block); out: "RESULTS" for a readable results file, "EMPTY" for an old
// file without data, "ERROR" on any failure, else what the opening gave.
void OPEN73(int file, std::string_view prefix, std::string_view name, std::string_view format, FText STATUS);
// Selects the current input and output: kinds "VALDOR" (an MD-file),
// "FORMATTED", "UNFORMATTED" (record-I/O units), "DEFAULT" (keep) or
// "CURRENT" (the current file's number returned in the number argument); a
// negative number removes that file's entry. status 0, 7399 no free entry,
// 7341 the MD-file is no results file, -7308 an unknown kind, or a note of
// the completion of temporary tables (7307).
void MDCI02(int& inFile, std::string_view inKind, int& outFile, std::string_view outKind, int printLevel,
            int& status);
// Completes the temporary tables of the output, releases every data group,
// closes every file of the open-file table (MD-files with MACL02,
// sequential units) and empties the table; a negative mode then ends the
// program. status 0, -7311 a temporary table's slot not found, -7349 a file
// could not be closed.
void CLOS73(int mode, int& status);
// Closes MD-file IFILE (modulo 2^30): its control words and modified
// buffers written, its buffers freed. IFILE 0 closes every open MD-file and
// then the whole pool (end of session). Reports through IERR.
void MACL02(std::int64_t IFILE);

// ---- pointer tables ----

// Creates or extends the pointer table of group NAME in the current output
// (sizes NTAB of up to three dimensions; a size of 0 or less starts a
// temporary table) with the group code (for a predefined name the code's
// type and references come from the table, its precision from the caller).
// On a sequential output it writes the group's table definition record.
// status 0, 7310, 7333, -7308, -7311, -7312, -7313, -7314, -7319, -7322,
// -7334, -7335.
void PTAB73(std::string_view NAME, std::span<const int> NTAB, int code, int& status);
// Turns the temporary table of NAME into its final table in the file.
// status 0, 7307 a record with the same references came again (reported,
// not entered), -7311, -7313, -7314, -7324.
void PTCL73(std::string_view NAME, int& status);
// Removes every record of NAME and its table. status 0, 7309, -7308, -7322,
// -7324, -7328.
void DTAB73(std::string_view NAME, int& status);
// Removes the record (all records of a chain) of the reference values.
// status 0, 7305, 7306, 7309, -7308, -7324, -7325, -7328.
void DREC73(std::string_view NAME, int NW, std::span<const int> IREF, int NREF, int& status);

// ---- reading by reference (current input, direct access) ----

// Number of records, the highest reference values used (up to three) and
// the number of references. status 0, 7309, 7331, -7308, -7324.
void GNRC73(std::string_view NAME, int& NREC, std::span<int> MAXREF, int& NREF, int& status);
// The record of the reference values; NW the words delivered. status 0,
// 7304 cut to LENREC, 7305, 7306, 7309, 7351/7352 (chained), -7308, -7324,
// -7325, -7356.
void GRES73(std::string_view NAME, int& NW, std::span<const int> IREF, int NREF, std::span<float> REC, int LENREC,
            int& status);
// A text record: its name (groups of one reference; NAMEFLAG 1 when it has
// one) and at most MAXLIN lines, each blank-padded to its element's length.
// status as GRES73, -7301 no text group, -7335 a line past the record's end.
void GTXT73(std::string_view NAME, std::span<const int> IREF, int NREF, FText TNAME, int& NAMEFLAG, int MAXLIN,
            std::span<std::string> LINES, int& NLINES, int& status);

// ---- storing records (current output) ----

// Stores record REC of NW words (LENREC of them supplied) into group NAME.
// status 0, 7304 only LENREC words stored, 7305 table extended, 7307 the
// record exists already (not written), -7308, -7314, -7315, -7316, -7317,
// -7318, -7319, -7324, -7335, -7336, -7337, -7339.
void PRES73(std::string_view NAME, int NW, std::span<const float> REC, int& LENREC, int& status);

// ---- sequential reading ----

// The next record: of a sequential input, whatever its group (NAME out);
// of a direct-access input, the next record of group NAME in the order of
// its table. LENREC in: room; out: the words delivered when cut. status 0,
// 7301, 7302, 7303, 7304, 7309, 7321, 7351, 7352, 7354, -7301, -7308,
// -7324, -7325, -7326, -7327, -7356.
void GREC73(FText NAME, int& NW, std::span<float> REC, int& LENREC, int& status);
// Where the reading of the current sequential input stopped on a record it
// refused: the line (formatted) or record (unformatted) the record begins
// at, its data group (blank when its name was not read) and the reason, as
// the message log has them. at is 0 while no read of the file failed.
struct RifReadStop {
  std::int64_t at = 0;
  bool formatted = false;
  std::string group;
  std::string reason;
};
RifReadStop lastReadStop();
// Starts the reading of NAME (direct-access input) again; a mode other than
// 0 becomes the group's order of stepping and the default of groups made
// later. status 0, 7303 the group has no records, 7309 no such group.
void RSEQ73(std::string_view NAME, int MODE, int& status);

// ---- selecting data groups ----

// Restores the groups of superelement IREF (0: the first, returned) of the
// current direct-access input. status 0, 7337, 7345, -7324, -7325, -7334,
// -7337, -7346.
void CSEL73(int& IREF, int& status);

// ---- parts of records ----

// Writes / reads the stretch of a record from word IPOS on (REC[0] is word
// IPOS), at most LENREC words. PREM73 makes the record NW words long;
// GREM73 gives the words delivered in NW.
void PREM73(std::string_view NAME, int NW, std::span<const int> IREF, int NREF, int IPOS, std::span<const float> REC,
            int LENREC, int& status);
void GREM73(std::string_view NAME, int& NW, std::span<const int> IREF, int NREF, int IPOS, std::span<float> REC,
            int LENREC, int& status);

// ---- predefined data groups ----

// Name (8 characters, blank for an unused position) and code of predefined
// group 1 .. 200.
std::string_view DGRNAM(int position);
int DGRCOD(int position);

// Installs the directory as the data handling system's group context
// (PLEXAN does it at start-up).
void installRifContext();

// For tests: the state block as at program start, no context installed.
void resetRifForTest();
// For tests and fuzz targets: a lower limit on a pointer table's words, so
// that a reference value far out does not make a table of gigabytes (0:
// the format's own limit again).
void setRifTableLimitForTest(std::int64_t words);

}  // namespace wr
