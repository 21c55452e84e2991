// fatigue/efaccess.h: the module's accessors by name: the existence test of
// any named table, the name lister, the control data of functions (FUN) and
// of directional wave spectra (DWC), the list of wave directions (FWD),
// generated result names, the name position in a list, the switch for
// stochastic S-N curves and the lookup of an object's record for the S-N
// curve display and print.
//
// None of them switches data sets: each works in the current directory
// (FGCADR looks in the common data set and switches back by itself).
//
// State block: the field identifiers that EFFUND and EFDWCD keep with the
// directory they were looked up in, those of EFFWDL (kept for the session),
// and the stochastic S-N curve switch (1 at program start);
// resetEfAccessForTest().
// Units: none.
// Statuses: EFFUND 0, -1 GET of an unknown name, -2 the table is unknown in
// the current data set, 1 a new row could not be made; EFDWCD the same with
// 1 for GET of an unknown name; RGENUM / RGENAM 0 or -1; FGCADR 0 found, -2
// not found, or the status of the switch to the common data set. Reports go
// through the message module with severity 2.
#pragma once

#include <span>
#include <string_view>

#include "database/dsx.h"
#include "platform/fixed_text.h"

namespace wr {

// Longest list the module's name lists hold.
inline constexpr int kEfMaxNames = 1000;

// True when the table of the name field ("FUN.NAM") holds a row that fits:
// a blank type and name ask for any row; a name for a row of that name; a
// type for a row whose type (the first 16 characters of the type field, the
// field's first four characters and "TYP") begins with the type up to its
// last non-blank character; both for the row of that name with such a type.
// False, without a message, when a field is unknown.
bool EFEXIS(std::string_view field, std::string_view type, std::string_view name);

// Lists the names of the rows of the table of the name field, in key order,
// whose type (read as 72 characters) begins with the type up to its last
// non-blank character (every row for a blank type), into txt[0 .. ntxt-1]
// at the elements' length, at most mtxt of them (and no more than txt
// holds); with usevec into the module-wide text list (common/growvec.h,
// VCTLST), grown as needed, instead. "FUN.NAM" listed with the type exactly
// "WAV-SPC" is sorted by the numbers of the names. An unknown field and a
// list that does not fit are reported; the names that fit are kept. Into an
// array it is the data-set routines' name lister (results/schema/rsnames.h).
void EFFLNA(std::string_view field, std::string_view type, int mtxt, int& ntxt, TextArray txt,
            bool usevec);

// Control data of a function (table FUN of the current data set). option
// "PUT" stores (creating the row when the name is new), anything else
// reads. name 8, type 16 characters, txt three lines of 72, scl two
// integers, npar the parameters stored or wanted, given back as the smaller
// of that and the number the row holds. A PUT of more parameters than the
// row has room for makes the row again with room for them, keeping its
// other contents.
void EFFUND(std::string_view option, std::string_view name, FText type, TextArray txt,
            std::span<int> scl, int& npar, std::span<float> par, int& status);
// The same for a directional wave spectrum (table DWC).
void EFDWCD(std::string_view option, std::string_view name, FText type, TextArray txt,
            std::span<int> scl, int& npar, std::span<float> par, int& status);

// The wave directions of FWD in degrees rounded to 0.01, ascending; at most
// nmax (and no more than dirs holds); nover the number that did not fit.
void EFFWDL(int nmax, int& ndir, std::span<float> dirs, int& nover);

// The number in characters 4 onward of name; status -1 when they are not an
// integer (num is then what the conversion gave).
int RGENUM(std::string_view name, int& num, int& status);
// Builds a generated name: kind 0 keeps the name's own prefix (its first up
// to three characters), 4 "IRC", 5 "IRS", 6 "ISR"; the number right-aligned
// in characters 4 to 8, "*****" with status -1 outside 1 to 99999. Any
// other kind leaves the name as it is.
void RGENAM(int kind, int num, FText name, int& status);

// Position (1-based) of the first of the n texts of list equal to name
// (trailing blanks ignored, case included); -1 when none or n < 1.
int EFLIDX(std::string_view name, TextArray list, int n);

// option "GET": value = the stochastic S-N curve switch; any other option
// sets it to 1 for a non-zero value, else 0.
void EFSTCH(std::string_view option, int& value);

// Finds the record of an object of the kind ("SNC" S-N curves; "MEM",
// "SEC", "JNT", "MAT" by their name fields, "TYP" by "MEM.TYP") in the
// common data set, which it makes current and leaves again: idir the
// directory it was found in (the current one when not found), iarec its
// record (-1 when not found). Any other kind is a programming error that
// ends the program.
void FGCADR(std::string_view kind, std::string_view name, int& idir, int& iarec, int& status);

// The table and field identifiers of a field name ("TAB.FLD") in the
// dictionary of the current directory; false when it is not there.
bool efLookUpField(std::string_view name, int& table, int& field);

// The row of the table whose character key field idfld holds name (cut or
// blank-padded to the field's width); JNOADR when there is none.
int efFindByKey(int idtab, int idfld, std::string_view name);

// For tests: caches forgotten, the switch back to 1.
void resetEfAccessForTest();

}  // namespace wr
