// platform/record_io.h: record-oriented I/O on numbered units.
//
// The application side reads and writes files through numbered units 1 to
// 99, the way a Fortran run-time library offers them: formatted sequential
// records (lines), unformatted sequential records, direct-access records of
// a fixed length, rewind and backspace, inquiry by unit and by file name,
// close with keep or delete, end of file. Units 5 and 6 are preconnected to
// standard input and standard output; opening them on a file replaces the
// preconnection, closing them restores it.
// A unit on a pipe or a terminal can be read and written but not positioned
// (rewind and backspace give 23).
//
// Unformatted sequential records are framed by a 4-byte little-endian
// length before and after each record, as the common Fortran compilers on
// Linux write them, so that files interoperate with Fortran programs.
// Records of 2 GiB or more (which those compilers split into subrecords)
// are not supported: writing one gives 38, reading one 35.
//
// Sequential files follow the Fortran positioning rules: a write makes the
// record written the last one of the file (anything after it is cut off);
// reading past the last record gives end of file, and a backspace after
// that end of file leaves the file positioned after the last record (so a
// following write appends). A formatted line ending in CR LF is read
// without the CR.
//
// State: one table of unit connections for the process (resetUnits() for
// tests). Units: 1..99, 5 and 6 preconnected. Every operation returns an
// I/O status: 0 success, -1 end of file, otherwise one of the error numbers
// of the I/O error text table (IOSTXT):
//   21 file already connected to another unit
//   23 backspace failed (unit that cannot be positioned)
//   25 direct-access record number below 1
//   26 unit not open (open or define file required)
//   28 close error
//   29 file not found (OLD/READ of a missing file)
//   30 open failure (any other failure of the system open)
//   31 mixed file access mode (record kind does not match the connection;
//      also rewind/backspace of a direct-access unit)
//   32 invalid logical unit number (outside 1..99)
//   35 unformatted record framing damaged
//   36 direct-access record that does not exist (read past the file)
//   37 inconsistent record length (direct record larger than RECL)
//   38 / 39 error during write / read (39 also: reading unit 6 preconnected)
//   43 file name missing (a blank name with a status other than SCRATCH)
//   45 unknown status word, or RECL missing for direct access
//   47 write to a file opened read-only (or to preconnected unit 5)
//   601 file already exists (NEW of an existing file)
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wr::rio {

constexpr int kMinUnit = 1;
constexpr int kMaxUnit = 99;
constexpr int kEndOfFile = -1;

enum class Form { Formatted, Unformatted };
enum class Access { Sequential, Direct };

struct OpenSpec {
  std::string file;                 // path (trailing blanks ignored); empty with status "SCRATCH":
                                    // a nameless temporary file in $TMPDIR (the working
                                    // directory when it is unset or blank)
  std::string status = "UNKNOWN";   // "OLD", "NEW", "UNKNOWN", "REPLACE", "SCRATCH" (upper case)
                                    // OLD: must exist; NEW: must not exist; UNKNOWN: created if
                                    // missing, kept otherwise; REPLACE: created or emptied;
                                    // SCRATCH: emptied, deleted when closed
  Access access = Access::Sequential;
  Form form = Form::Formatted;
  int recl = 0;                     // record length in bytes, direct access (> 0); ignored
                                    // for sequential access
  bool append = false;              // position at the end of an existing sequential file
  bool readOnly = false;            // open for reading only ("READ" action); an existing file
                                    // that may not be written is also opened read-only
};

// Connects the unit. A unit already connected is closed (kept) first; a
// file connected to another unit is refused (21). A refused open (21, 32,
// 43, 45) changes nothing; a failed system open leaves the unit
// unconnected (units 5 and 6 preconnected again).
[[nodiscard]] int open(int unit, const OpenSpec& spec);
// keep=false deletes the file; a scratch file is always deleted.
// Closing an unconnected unit is not an error.
int close(int unit, bool keep = true);
// Closes every unit (kept, scratch deleted) and restores units 5 and 6.
void closeAll();

// Formatted sequential. A line is written without its trailing newline.
[[nodiscard]] int writeLine(int unit, std::string_view line);
// Reads the next line (without the newline); kEndOfFile at the end.
[[nodiscard]] int readLine(int unit, std::string& line);
// Whether the last line readLine gave ended with a newline (false for a
// last line of the file that has none); true for a unit not connected.
bool lastLineEnded(int unit);

// Unformatted sequential records.
[[nodiscard]] int writeRecord(int unit, std::span<const std::byte> data);
[[nodiscard]] int readRecord(int unit, std::vector<std::byte>& data);

// Direct access, records numbered from 1, each of RECL bytes. A write of
// fewer bytes pads the record with zero bytes (blanks on a formatted
// unit); writing beyond the end extends the file (records between stay
// zero-filled).
[[nodiscard]] int writeDirect(int unit, int rec, std::span<const std::byte> data);
// Reads the first data.size() bytes of record rec (at most RECL); 36 when
// the record lies past the end of the file.
[[nodiscard]] int readDirect(int unit, int rec, std::span<std::byte> data);

// Sequential units only. Rewind of a preconnected unit that cannot be
// positioned (terminal, pipe) does nothing and returns 0.
[[nodiscard]] int rewind(int unit);
[[nodiscard]] int backspace(int unit);
// Hands buffered output to the system (any kind of unit).
[[nodiscard]] int flush(int unit);
// A sequential unit on a regular file: the length of the file up to the
// unit's position, its buffered output handed to the system first; -1 for
// any other unit and on a failure.
long writtenLength(int unit);
// Cuts a sequential unit's regular file to its first length bytes (no
// more than writtenLength gives) and writes on from there: 0 done, else
// an I/O status (38), the file then as it was as far as the system tells.
[[nodiscard]] int cutTo(int unit, long length);
// The system's text of the reason for the last failed open, write or
// close of any unit ("No space left on device"); empty before any.
std::string lastSystemErrorText();

// Inquiry.
bool isOpen(int unit);                // true for a connected unit, and for preconnected 5 and 6
std::string fileOf(int unit);         // the connected file's name as opened; empty if none,
                                      // preconnected or a nameless scratch file
// Unit connected to that file, 0 if none. An existing file is the same
// file as a connection when it is the same file of the system (links
// included); a missing one when its absolute normalised path is the same.
int unitOf(std::string_view file);
bool fileExists(std::string_view file);
// Number of direct-access records currently in the file (file size / RECL,
// rounded down); 0 for a unit that is not connected for direct access.
int directRecordCount(int unit);
// The POSIX descriptor of the unit's file (for locking), -1 if none
// (0 and 1 for preconnected units 5 and 6).
int descriptorOf(int unit);

// For tests: close everything and forget every connection.
void resetUnits();

}  // namespace wr::rio
