// database/dedict.h: the name dictionary: table "ID" of every directory,
// one record per table and per field, mapping a name ("TRC", "TRC.NAM",
// "VAR.POINT") to its table number, field number and logical kind.
//
// DEDIDT defines the table in the current directory (with the same numbers
// in every directory); DEDCID enters every table and field of the directory
// that is not yet in it; DEDIGT looks a name up; DEDIFK finds a record by
// the name of its key field. Names are compared exactly (letter case
// counts) on their first 16 characters, blank-padded.
//
// DEDIGT keeps a cache per directory of the dictionary record of each name
// it has found, checked on every use against the record itself (live, of
// table ID, holding that name), so callers may call it on every use; a
// caller that keeps the numbers itself must look them up again when the
// current directory (DSGDIR) changes, since numbers differ between
// directories.
//
// State block: the dictionary numbers (ID, ID.KEY, its key table, ID.TBL),
// chosen in the first directory and reused in every later one, and the
// look-up cache; resetDedictForTest().
// Units: none.
// Statuses: DEDIDT 0; DEDCID 0, or -1 when a record could not be created;
// DEDIGT 0 found, -1 not in the dictionary (outputs unchanged); DEDIFK 0
// found, 1 no record with that key, 2 the name is not in the dictionary.
#pragma once

#include <span>
#include <string_view>

namespace wr {

// Length of a dictionary name.
inline constexpr int kDictNameLength = 16;

// Defines table "ID" with the fields "ID.KEY" (character key of 16
// characters, key blocks of 100) and "ID.TBL" (3 integers) in the current
// directory. status 0.
void DEDIDT(int& status);
// Enters every table defined by DSTAB (ID.TBL = table, -1, 0) and every
// defined field (ID.TBL = its table, field, logical kind) of the current
// directory that is not yet in the dictionary; nothing is ever removed.
void DEDCID(int& status);
// Looks the name up in the dictionary of the current directory: for a
// table (table, -1, 0), for a field (table, field, logical kind: -1 for an
// ordinary field, JIARD, JRARD, JDARD or JCARD for a dynamic array).
void DEDIGT(std::string_view name, int& idtab, int& idfld, int& kind, int& status);
// Finds a record by the name of its key field: jtype 1 integer key
// ikey[0]; jtype <= 0 character key ckey; jtype >= 2 integer-array key
// ikey[0 .. jtype-1] with ckey giving the direction ("FORWARD", "REVERSE",
// anything else none). Returns the record's address, JNOADR when not found.
int DEDIFK(std::string_view nmfld, int jtype, std::span<const int> ikey, std::string_view ckey,
           int& status);

// The dictionary's own numbers as stored (0 before the first DEDIDT).
struct DictNumbers {
  int idTab = 0;     // table ID
  int keyField = 0;  // ID.KEY
  int keyTable = 0;  // its key-index table
  int tblField = 0;  // ID.TBL
};
DictNumbers dictNumbers();

// For tests: numbers and cache back to program start.
void resetDedictForTest();

}  // namespace wr
