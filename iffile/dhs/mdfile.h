// iffile/dhs/mdfile.h: MD-files: opening by status keyword with their
// control information, the allocation accounts, the close of one file and
// the write-back of the whole pool.
//
// Control information: from single (4-byte) address 1 of an MD-file, a run
// of records, each a text record with an 8-character name (textrec.h),
// then a count n (itself included) and n - 1 further 32-bit values:
//   "VALDOR  "  7; 0; kind number; integer type 2; used length as a 64-bit
//               value (low half first); 0
//   "FILENAME"  n + 1, then the file name as a text record of n words
//   "ALLOCATE"  21, then the file's allocation account (10 words as 20
//               single words, low half first)
//   "RESULTS "  count and values (a direct-access results file)
//   "IEXT"      count, values; the second value is the single address where
//               the control information continues
//   "EXTEND"    count, the extension's maximum length, its name
//   "IEND    "  5; 0; 0; 0; 0
// A control record whose count or address points outside the file is a
// damaged file: refused (IERR -207), never followed.
//
// Allocation accounts, CD-array 10: words 1-10 the header (1 NWR, 2 NWR-3,
// 10 the start of the CD-array table, 10 NMDF + 11); words 10i+1 .. 10i+10
// the account of MD-file i (1 state: 0 none, 1 new or scratch, 2 an
// existing file that carries its account, 3 read-only; 2 ISAV, the single
// address of its "ALLOCATE" record; 3/4 IPSL1/IPSL2 the current free area;
// 5 IPL1 the next free word; 6 IPL2 the limit (maximum length + 1); 7 IPLU
// the lower bound; 8 IPRFI the first free-area chain block); then the
// CD-array table (one first-free word per CD-array); chain blocks from T =
// (NWR-3)((NCDA + 10 NMDF + 9)/(NWR-3) + 1) + 1. The chain lives only in
// CD-array 10, which every start clears: space freed in an earlier run is
// not reused after "OLD" (the account's high-water mark and current free
// area are).
//
// State: none of its own (rows of the control area, CD-array 10). Units:
// IW, the print line, the message module (the read-only note). Statuses in
// IERR (see each routine); every routine does nothing when IERR < 0.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// Opens MD-file IFILE (its value modulo 2^30) on the named file with the
// status keyword ("NEW", "OLD", "RESTART", "EXTEND", "ANY", "UNKNOWN",
// "SCRATCH", "READ"; another keyword opens as "UNKNOWN" and writes no
// control information). MNWS: block-size code (1 NWR, > 1 that size, < 0
// minus the block size and no control information), returned as the block
// size used. IUNIT: its absolute value is the unit; > 0 gives the file an
// allocation account. STATUS in: the keyword; out: "EMPTY" (new, scratch,
// or an existing file without data), "RESULTS" (a direct-access results
// file), "ERROR", or the keyword. IERR: -202 file number, -203 tape, -204
// bad "VALDOR" record, -205 the backup rename failed, -206 block-size code
// 0, -207 damaged control information, -208 already open, -7 extension
// without packet, or the opener's negative status.
void MAOP02(std::int64_t IFILE, std::int64_t& MNWS, std::int64_t IUNIT, std::string_view NAME, FText STATUS);
// The allocation account of MD-file IFILE for the keyword STATUS; ADDR is
// the single address of its "ALLOCATE" record, advanced past it.
void ALMD03(std::int64_t IFILE, std::int64_t NWR, std::int64_t IUNIT, std::int64_t& MAXL, std::string_view STATUS,
            std::int64_t& ADDR);
// The accounts of all MD-files at start-up (ALRE03: modified in restart mode).
void ALOP03(std::int64_t NWR, std::span<const std::int64_t> MMDFU, std::span<const std::int64_t> MAXL);
void ALRE03(std::int64_t NWR, std::span<const std::int64_t> MMDFU, std::span<const std::int64_t> MAXL);
// Writes every modified buffer back, empties the pool and clears the
// hashing table (end of session). -1 a buffer not written in full, -11/-12
// a pending transfer, -7 no file space.
void CLOS02();

// The close of one MD-file that the toolkit's MD-file closer stands on:
// writes the used length into its "VALDOR  " record and its account into
// its "ALLOCATE" record (an existing file that carries its account), writes
// its modified buffers back and frees them, closes the file and marks the
// row closed. 0, -1 (file number wrong or file not open, nothing done) or
// the failing status (also in IERR).
std::int64_t closeMdFile(std::int64_t IFILE);
// Whether MD-file IFILE is open (maximum length and used length non-zero).
bool mdFileOpen(std::int64_t IFILE);

}  // namespace wr
