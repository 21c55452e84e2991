// database/dedyar.h: dynamic arrays: lists of integers, reals, doubles or
// texts of any length kept in a record as a 6-word header field (a JIARF
// field of 6 integers defined by DEDYNF) and a chain of value records of
// the table "VAR" of the same directory.
//
// Header words: [0] logical kind (JIARD 104, JRARD 118, JDARD 122, JCARD
// 128), [1] first value record (JNOADR when empty), [2] table number of
// VAR, [3] field number of the value field (VAR.INT, VAR.REA, VAR.DBL or
// VAR.CHR), [4] number of values, [5] last value record (JNOADR when empty).
// A value record holds VAR.POINT (the next record, JNOADR for the last) and
// up to 5000 values (integer, real, double chains) or one element (text
// chains). Values are numbered from 1 (ipos) along the chain.
//
// Slice operations of DEDYAR (real), DEDYIA (integer), DEDYAD (double) and
// DEDYAC (text): JPUT (1) store n values from ipos (on an empty array only
// from ipos 1, as an append); JGET (2) fetch n values from ipos (ipos 0: all,
// n 0: to the end; n becomes the number delivered); 5 replace: delete all,
// then append; JAPP (6) append. Other codes do nothing. Values move only
// within the caller's span: n is bounded by values.size() (values.count()
// for texts); JPUT, 5 and JAPP only read the values. A slice is reached
// through a position cache, so reading an array slice by slice from the
// start costs time in proportion to the slices, not to the array.
// Refusals are single lines emitted with severity 2 ("ERROR: ..."), after
// which the routine returns; values already written stay.
//
// State block: the logical kinds of the fields (576 entries, LKIND), the
// per-directory numbers of VAR and its fields, the per-directory first
// dictionary record of each table (tables 1..256) and the position cache;
// resetDedyarForTest().
// Units: none.
// Statuses: DEDYDT 0 (more than 576 fields in the directory ends the program
// with exit code 1); DEDYRN / DEDYRV the status of the record creation.
#pragma once

#include <span>
#include <string_view>

#include "database/dsx.h"

namespace wr {

// Most fields a directory with dynamic arrays may have.
inline constexpr int kDedyMaxFields = 576;
// Most values of one integer, real or double value record.
inline constexpr int kDedyChunk = 5000;
// Words of a dynamic-array header.
inline constexpr int kDedyHeaderWords = 6;

// Defines table "VAR" with "VAR.POINT", "VAR.INT", "VAR.REA", "VAR.DBL",
// "VAR.CHR" in the current directory and resets the logical kinds.
void DEDYDT(int& status);
// Defines a dynamic-array field of the current table (a JIARF field of 6
// integers, number chosen: idfld out) and records its logical kind (JIARD,
// JRARD, JDARD or JCARD).
void DEDYNF(int& idfld, std::string_view nmfld, int kind, std::string_view text);
// Logical kind recorded for a field: -1 for an ordinary field (and outside
// 1..576).
int dedyLogicalKind(int idfld);

// A new record of a fixed-length table with a fresh header in each of its
// dynamic fields (found through the name dictionary).
void DEDYRN(int idtab, int& iarec, int& status);
// The same for a table with variable-length fields (sizes as for DSRECV).
void DEDYRV(int idtab, int nvfld, std::span<const int> aszfld, std::span<const int> aidfld,
            int& iarec, int& status);
// Deletes the value chains of every dynamic field of the record, then the
// record.
void DEDYRD(int idtab, int iarec);
// n = number of values of the dynamic field.
void DEDYLN(int idtab, int iarec, int idfld, int& n);

// Slice access (see above).
void DEDYAR(int op, int idtab, int iarec, int idfld, int ipos, int& n, std::span<float> values);
void DEDYIA(int op, int idtab, int iarec, int idfld, int ipos, int& n, std::span<int> values);
void DEDYAD(int op, int idtab, int iarec, int idfld, int ipos, int& n,
            std::span<double> values);
// Text elements of values.length() characters each.
void DEDYAC(int op, int idtab, int iarec, int idfld, int ipos, int& n, TextArray values);

// ---- inner routines ----
// Writes a fresh header: kind, JNOADR, VAR, the value field of the kind, 0,
// JNOADR. Another kind is reported ("DEDYIF only implements
// JIARD,JRARD,JDARD,JCARD") and the header is written with the value field
// last set.
void DEDYIF(int idtab, int idfld, int iarec, int kind);
// Deletes every value record of the field's chain and writes the header
// back empty (first and last JNOADR, count 0).
void DEDYFR(int idtab, int iarec, int idfld);
// The first dictionary record, in record order, of a field of the table;
// JNOADR when there is none (or idtab < 1).
void DEDYTF(int idtab, int& first);
// The lengths of DSFLDL; for a dynamic field the array lengths are both the
// number of values, or 0 and -1 when it holds none. Nothing is set when the
// current directory has no name dictionary.
void DEDYFL(int idtab, int iarec, int idfld, int& nused, int& ndecl, int& sused, int& sdecl);

// For tests: kinds, numbers and caches back to program start.
void resetDedyarForTest();

}  // namespace wr
