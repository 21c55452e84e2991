// platform/record_io.h: record-oriented I/O on numbered units.
//
// The application side reads and writes files through numbered units 1 to
// 99, the way a Fortran run-time library offers them: formatted sequential
// records (lines), unformatted sequential records, direct-access records of
// a fixed length, rewind and backspace, inquiry by unit and by file name,
// close with keep or delete, end of file. Units 5 and 6 are preconnected to
// standard input and standard output; opening them on a file replaces the
// preconnection, closing them restores it.
//
// Unformatted sequential records are framed by a 4-byte little-endian
// length before and after each record, as the common Fortran compilers on
// Linux write them, so that files interoperate with Fortran programs.
//
// State: one table of unit connections for the process (resetUnits() for
// tests). Every operation returns an I/O status: 0 success, -1 end of file,
// otherwise one of the error numbers of the I/O error text table (IOSTXT):
//   29 file not found (OLD/READ of a missing file)
//   30 open failure (any other failure of the system open)
//   32 invalid logical unit number (outside 1..99)
//   26 unit not open (open or define file required)
//   31 mixed file access mode (record kind does not match the connection)
//   36 direct-access record that does not exist (read past the file)
//   37 inconsistent record length (direct record larger than RECL)
//   38 / 39 error during write / read
//   47 write to a file opened read-only
//   601 file already exists (NEW of an existing file)
//   28 close error
//   35 unformatted record framing damaged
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
  std::string file;                 // path; empty with status "SCRATCH": a nameless temporary file
  std::string status = "UNKNOWN";   // "OLD", "NEW", "UNKNOWN", "REPLACE", "SCRATCH" (upper case)
  Access access = Access::Sequential;
  Form form = Form::Formatted;
  int recl = 0;                     // record length in bytes, direct access only (> 0)
  bool append = false;              // position at the end of an existing sequential file
  bool readOnly = false;            // open for reading only ("READ" action)
};

// Connects the unit. A unit already connected is closed (kept) first.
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

// Unformatted sequential records.
[[nodiscard]] int writeRecord(int unit, std::span<const std::byte> data);
[[nodiscard]] int readRecord(int unit, std::vector<std::byte>& data);

// Direct access, records numbered from 1, each of RECL bytes. A write of
// fewer bytes pads the record with zero bytes; writing beyond the end
// extends the file (records between stay zero-filled).
[[nodiscard]] int writeDirect(int unit, int rec, std::span<const std::byte> data);
// Reads the first data.size() bytes of record rec (at most RECL); 36 when
// the record lies past the end of the file.
[[nodiscard]] int readDirect(int unit, int rec, std::span<std::byte> data);

[[nodiscard]] int rewind(int unit);
[[nodiscard]] int backspace(int unit);
[[nodiscard]] int flush(int unit);

// Inquiry.
bool isOpen(int unit);
std::string fileOf(int unit);         // the connected file's name; empty if none or preconnected
int unitOf(std::string_view file);    // unit connected to that file (same path), 0 if none
bool fileExists(std::string_view file);
// Number of direct-access records currently in the file (file size / RECL).
int directRecordCount(int unit);
// The POSIX descriptor of the unit's file (for locking), -1 if none.
int descriptorOf(int unit);

// For tests: close everything and forget every connection.
void resetUnits();

}  // namespace wr::rio
