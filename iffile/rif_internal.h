// iffile/rif_internal.h: the toolkit's state block and the helpers its
// routines share (inside iffile/ only).
//
// Directory of data groups: up to 200 entries; entry n has the 8-character
// name names[n] and the 18 header words from word IND = 18n - 17:
//   1 IATAB   the slot (CD-array) of a temporary table; 0 in the file
//   2 IPTAB   base of the pointer table (pointer of position p at IPTAB + p)
//   3 NWTAB   highest first reference used (records of a group without
//             references)
//   4 NWALL   allocated first dimension; -1 temporary, 0 empty or damaged
//   5 IDSEQ   first reference of the last record written or read; the
//             number of records put into a temporary table of two or three
//             references
//   6 IFTAB   the MD-file
//   7 NRTAB   the group code: 100 precision + 10 type + references
//   8 IPSEQ   the pointer position put last into a temporary table; the
//             next link of a chained group being read
//   9         the order in which GREC73 steps the references (mode)
//  10         word address of the table's header in the file (0 none yet)
//  11         the superelement whose results block restored the entry
//  13, 14     highest second and third reference used
//  15, 16     allocated second and third dimensions
//  17, 18     second and third reference of the last record written or read
// A temporary table keeps its pointers in its CD-array from word IPTAB + 1
// on: by first reference (one reference, or the record number), or in the
// order written (two and three references, IDSEQ of them).
//
// Open-file table: 10 entries, each an MD-file ("VALDOR") or a record-I/O
// unit ("FORMATTED", "UNFORMATTED"), with what sequential reading and
// writing keep between calls.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "iffile/riffile.h"
#include "iffile/sysio/host.h"
#include "platform/fixed_text.h"

namespace wr::rif {

inline constexpr int kMaxGroups = 200;
inline constexpr int kEntryWords = 18;
inline constexpr int kOpenFiles = 10;
// A pointer table must stay below this many words (and a record below this
// many words).
inline constexpr std::int64_t kTableLimit = 2147300000;
// The limit on a pointer table's words as it applies (kTableLimit, or lower
// where a test or fuzz target sets it).
std::int64_t tableLimit();
// Pointer-table directory of a results block: "PTAB" (3 words), the count,
// then the header addresses of up to 200 groups.
inline constexpr std::int64_t kPtabWords = 3 + 1 + kMaxGroups;

struct OpenFile {
  std::int64_t number = 0;  // MD-file or unit; 0 free
  std::string kind;         // "VALDOR", "FORMATTED", "UNFORMATTED"; empty when free
  // Direct access: the pointer-table directory of the results block, the
  // selected superelement (-1 none).
  std::int64_t ptabDirectory = 0;
  std::int64_t superelement = -1;
  // Sequential: number width, record length of continuation records,
  // records read or written so far.
  int width = 16;
  std::int64_t recordLength = 1024;
  std::int64_t records = 0;
  // Reading: the look-ahead (a first card read while a record of unknown
  // length was gathered), and the whole of the last record delivered in
  // part (for GREM73).
  std::string ahead;  // formatted: the card; unformatted: the record's bytes
  bool hasAhead = false;
  // The line or record the record being read begins at, that of the
  // look-ahead, and where reading stopped on a refused record.
  std::int64_t recordAt = 0, aheadAt = 0;
  std::int64_t stopAt = 0;
  std::string stopGroup, stopReason;
  // Unformatted records of types 2, 3 and 5: -1 not known yet, 0 without a
  // word count, 1 with it (the form an earlier build wrote).
  int counted = -1;
  std::vector<float> rest;
  std::string restName;
  std::int64_t restDelivered = 0;
  // Writing: the record in progress (for PREM73).
  std::string putName;
  int putType = 0;           // 10 x type + references of its group
  std::int64_t putTotal = 0;  // words (text: lines) the record has
  std::int64_t putDone = 0;   // words (text: lines) written
  int putChars = 72;          // characters of a text line
  // The type and references of the names met, while no direct-access file
  // is the current input (the predefined table alone decides them then).
  std::unordered_map<std::string, std::pair<int, int>> types;
  bool free() const { return number == 0; }
};

struct RifState {
  // Directory.
  int groups = 0;
  std::array<std::string, kMaxGroups + 1> names;  // [1..200]
  std::vector<std::int64_t> words = std::vector<std::int64_t>(kEntryWords * kMaxGroups, 0);
  // Open-file table.
  std::array<OpenFile, kOpenFiles + 1> files;  // [1..10]
  int input = 0, output = 0;  // current entries, 0 none
  bool tableCleared = false;
  int printLevel = 0;
  std::int64_t defaultMode = 1;
  // The record buffer of GTXT73 and of sequential reading.
  std::vector<float> buffer;
};

RifState& state();

// Entry word k (1..18) of the entry beginning at word ind.
inline std::int64_t& H(std::int64_t ind, int k) {
  return state().words[static_cast<std::size_t>(ind - 1 + k - 1)];
}
inline std::int64_t indOf(int n) { return 18 * static_cast<std::int64_t>(n) - 17; }
inline int entryOf(std::int64_t ind) { return static_cast<int>((ind + 17) / 18); }
inline std::string nameOf(std::int64_t ind) { return state().names[static_cast<std::size_t>(entryOf(ind))]; }

// The group code's digits.
inline int precisionOf(std::int64_t code) { return code / 100 == 2 ? 2 : 1; }
inline int typeOf(std::int64_t code) { return static_cast<int>((code % 100) / 10); }
inline int nrefOf(std::int64_t code) { return static_cast<int>(code % 10); }

// The current entries (nullptr for none).
OpenFile* currentInput();
OpenFile* currentOutput();
// Kind and MD-file of the current input / output ("" and 0 for none; the
// MD-file is 0 for a sequential file).
std::string_view inputKind();
std::string_view outputKind();
std::int64_t inputMdFile();
std::int64_t outputMdFile();
// The entry of MD-file md ("VALDOR"), nullptr when none.
OpenFile* mdEntry(std::int64_t md);

// A found data group.
struct Group {
  int ind = 0;   // 0: no entry
  int nref = 0;
  int type = 0;
  int status = 0;  // 0, 7309, 7331
};
Group lookupInput(std::string_view name);
Group lookupOutput(std::string_view name);
// 7309, the status of a data group without a pointer table, after saying so
// at print level 1 and above.
int noPointerTable(std::string_view name);

// A name as 8 characters.
std::string name8(std::string_view name);
bool isName(std::string_view name, std::string_view what);

// Message lines on the toolkit's unit (the DHS print unit IW).
void say(std::string_view line);
// " *** ERROR RETURN FROM <routine>, ERROR FLAG =" and the status.
void errorReturn73(std::string_view routine, int status);
// The reference values as " IREF:" fields.
std::string refText(std::span<const std::int64_t> iref, int n);

// The DHS error flag; reset after a toolkit failure is reported.
std::int64_t& dhsError();
// Whether a DHS failure means that the file may not be written.
bool writeProtected();

// A whole number from a real: rounded to the nearest, halves away from zero;
// values that are not finite or beyond 2^62 give a sentinel far outside any
// table (so that range checks refuse them).
std::int64_t whole(double v);
// A double as a real (values beyond the range of reals become the largest
// real of their sign).
float toReal(double v);

// Pointer words: position pos of the group's table (CD-array when IATAB > 0,
// else the MD-file). False on a DHS failure (IERR set).
bool readPointers(std::int64_t ind, std::int64_t pos, std::int64_t n, std::span<std::int64_t> out);
bool writePointer(std::int64_t ind, std::int64_t pos, std::int64_t value);
inline bool readPointer(std::int64_t ind, std::int64_t pos, std::int64_t& value) {
  return readPointers(ind, pos, 1, std::span<std::int64_t>(&value, 1));
}
// Pointer position of reference values (0 references: the record number in
// iref[0]) in a table in the file.
std::int64_t pointerPosition(std::int64_t ind, int nref, std::span<const std::int64_t> iref);

// Words of a record of the group's precision at address adr: reals read
// (doubles converted), written (converted to doubles for precision 2).
bool readWords(std::int64_t file, int precision, std::int64_t adr, std::int64_t n, std::span<float> out);
bool writeWords(std::int64_t file, int precision, std::int64_t adr, std::int64_t n, std::span<const float> in);
// Length of the link in front of each record of a chained group, in the
// group's address units; the link word of the record at adr.
std::int64_t linkLength(std::int64_t file, int precision);
bool readLink(std::int64_t file, int precision, std::int64_t adr, std::int64_t& link);
bool writeLink(std::int64_t file, int precision, std::int64_t adr, std::int64_t link);
// Gives back the area of n words (of the group's precision) at adr.
void releaseArea(std::int64_t file, int precision, std::int64_t adr, std::int64_t n);

// The word positions of a group's reference values in its records
// (1-based: word 2, 3 or 4; type 3 moves the first to word 3, type 5 the
// second to word 6), and the reference values a record carries.
int referenceWord(int type, int k);
int referenceWords(int type, int nref);  // the highest word holding one
void referencesOf(std::span<const float> rec, int type, int nref, std::array<std::int64_t, 3>& iref);

// Completes every temporary table of the given MD-file (the current output);
// the first non-zero status of PTCL73.
int completeTemporaryTables(std::int64_t md);
// Finds a free directory entry (a blank name and no file, else the next
// beyond the used ones): its index, 0 when the directory is full.
int freeEntry();
// Clears entry n (the count drops when it is the last one).
void clearEntry(int n);
// Sets, replaces (old > 0) or removes (header 0) a header address in the
// pointer-table directory of the results block of MD-file md.
void registerHeader(std::int64_t md, std::int64_t old, std::int64_t header);

// Control information of an MD-file: one block at single address a.
struct ControlBlock {
  std::string name;  // 8 characters; empty when the words are no text record
  std::int64_t address = 0;
  std::int64_t textWords = 0;
  std::int64_t count = 0;  // the block's length word
  std::int64_t next = 0;   // single address after the block
  std::vector<std::int32_t> values;  // the count - 1 words after the count (at most 8)
};
// False when the words cannot be read (IERR set).
bool readControlBlock(std::int64_t md, std::int64_t a, ControlBlock& block);
// The continuation address of an "IEXT" block / the directory address of a
// "RESULTS" block (its values 2 and 3: one single or a 64-bit pair).
std::int64_t blockAddress(std::int64_t md, const ControlBlock& block);

// For PREM73/GREM73: the toolkit's own record buffer.
std::vector<float>& buffer();

// ---- table mechanics (ptables.cpp) ----

using Sizes = std::array<std::int64_t, 3>;
// The number of pointer words of the sizes for nref references.
std::int64_t cellsOf(int nref, const Sizes& n);
// Words of the area that holds the entry's header and final table.
std::int64_t headerAreaWords(std::int64_t ind);
// Gives the entry a final table of the sizes in its file (header written,
// pointers cleared, header registered): 0 or PHED73's negative status.
int makeFinalTable(std::int64_t ind, const Sizes& n);
// Moves the entry's final table to one of the (larger) sizes, keeping its
// pointers: 0 or a negative status (reported).
int resizeTable(std::int64_t ind, const Sizes& n, std::string_view routine);
// Turns the entry's temporary table into its final table (the current
// output must be its file): 0, 7307 or a negative status (reported).
int completeTable(std::int64_t ind);
// Completes the entry's temporary table, if it has one, with its file made
// the current output for the while: as completeTable.
int ensureFinal(std::int64_t ind);
// Gives back the area of one record (a whole chain for a chained group) at
// address adr: false on a failure (IERR set).
bool releaseRecord(std::int64_t ind, std::int64_t adr);
// Reads the pointers of positions from+1 .. from+n of the table in batches
// of 300; each positive one goes to visit(position, pointer), which stops
// the walk by returning false. False on a failure or a stop.
inline constexpr std::int64_t kBatch = 300;
template <class Visit>
bool walkPointers(std::int64_t ind, std::int64_t from, std::int64_t n, Visit visit) {
  std::array<std::int64_t, kBatch> w{};
  for (std::int64_t k = 0; k < n; k += kBatch) {
    const std::int64_t m = std::min(kBatch, n - k);
    if (!readPointers(ind, from + k + 1, m, w)) return false;
    for (std::int64_t j = 0; j < m; ++j)
      if (w[static_cast<std::size_t>(j)] > 0 && !visit(from + k + j + 1, w[static_cast<std::size_t>(j)])) return false;
  }
  return true;
}

// Every pointer of the used part of a table in the file, row by row.
template <class Visit>
bool walkUsed(std::int64_t ind, Visit visit) {
  const int nref = nrefOf(H(ind, 7));
  const Sizes u{H(ind, 3), H(ind, 13), H(ind, 14)};
  const std::int64_t base = H(ind, 2);
  if (nref <= 1) return walkPointers(ind, base, u[0], visit);
  for (std::int64_t i = 1; i <= u[0]; ++i) {
    if (nref == 2) {
      const std::array<std::int64_t, 2> r{i, 1};
      if (!walkPointers(ind, pointerPosition(ind, 2, r) - 1, u[1], visit)) return false;
      continue;
    }
    for (std::int64_t j = 1; j <= u[1]; ++j) {
      const std::array<std::int64_t, 3> r{i, j, 1};
      if (!walkPointers(ind, pointerPosition(ind, 3, r) - 1, u[2], visit)) return false;
    }
  }
  return true;
}

// Snapshot of an entry's header words.
using Entry = std::array<std::int64_t, kEntryWords>;
Entry saveEntry(std::int64_t ind);
void restoreEntry(std::int64_t ind, const Entry& e);

// ---- sequential files (sequential.cpp) ----

// PRES73 / PREM73 / PTAB73 on a sequential output; GREC73 / GREM73 on a
// sequential input.
int putSequential(OpenFile& f, std::string_view name, int NW, std::span<const float> rec, int& LENREC);
int putSequentialRest(OpenFile& f, std::string_view name, int IPOS, std::span<const float> rec, int LENREC);
int putDefinition(OpenFile& f, std::string_view name, const Sizes& n, int code);
int getSequential(OpenFile& f, FText NAME, int& NW, std::span<float> rec, int& LENREC);
int getSequentialRest(OpenFile& f, std::string_view name, int& NW, int IPOS, std::span<float> rec, int LENREC);
// Where reading of the sequential file f stopped on a refused record.
RifReadStop readStopOf(const OpenFile& f);

}  // namespace wr::rif
