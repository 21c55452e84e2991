// print/tables.h: the extended print module DURURU, part 2: table
// definitions. A table is defined once by name: its layout kind (the
// program's prints use 3), up to 10 titles, one column group of up to 36
// columns, each with a heading (at most 60 characters), a description for
// the nomenclature (at most 1310, ".BR." and ".SP." break its lines) and a
// format: "I" integer, "F" / "E" real in fixed-point / exponent form, "A"
// text, "DF" / "DE" double. At the end of the group the columns are laid
// out across the line (PTGEND): box width = the larger of the column's
// width and its heading, boxes from column 1 one blank apart, every value
// centred in its box (kind 3).
//
// A column attribute left 0 is taken from the table's default field of its
// kind (print/inquiry.h, PTGFPR): width 8 (integer, text) or 10 (real,
// double), decimals 3 and the exponent form with one digit before the
// point and a two-digit exponent for reals and doubles. Decimals given to
// PTCFMT are kept, 0 included.
//
// Usual order: PTTDEF (kind 3; when the name exists, PTTDEL and PTTDEF
// again), PTTITL, PTGBEG, per column PTCDEF and PTCFMT, PTGEND, PTTEND; then
// the print (print/printing.h) and PTTDEL.
//
// Every refusal of a routine addressed to the table being defined (any
// status but 8 and 17) ends the definition and deletes that table, so the
// next definition and print start afresh; a refusal of PTTDEF changes
// nothing. Five tables are kept; a sixth name replaces them in turn.
//
// State block: the DURURU block (print/dururu_state.h). Units: none.
// Statuses (last argument):
//   0 done
//   4 the name's length is not 1 to 10 (PTTDEF: its declared length)
//   5 the kind is not 1 to 4 (PTTDEF)
//   6 the name is blank (PTTDEF); the title is empty (PTTITL)
//   7 a definition is in progress (PTTDEF)
//   8 no definition is in progress (PTTITL, PTGBEG, PTCDEF, PTCFMT, PTGEND,
//     PTTEND)
//   9 the table has 10 titles (PTTITL)
//   10 the title is longer than 1310 characters (PTTITL)
//   15 no table is defined, or the slot is not 1 to 5 (PTSFLG)
//   16 the store of titles and descriptions is full (PTTITL, PTCDEF)
//   17 the slot is not the table being defined (PTTITL ... PTTEND)
//   26 the format letter is not I, F, E, A, DF or DE (PTCDEF)
//   28 the group is open already (PTGBEG)
//   29 the table has its group already (PTGBEG)
//   31 integer width not 1 to 20 (PTCFMT)
//   33 fixed-point width not 3 to 20, exponent width not 7 to 20 (PTCFMT)
//   34 text width not 1 to 72 (PTCFMT)
//   35 no group is open (PTCDEF, PTCFMT, PTGEND)
//   38 the table has no group (PTCDEF, PTCFMT, PTGEND)
//   39 the group number is not 1 (PTCDEF, PTCFMT)
//   40 / 41 column number above 36 / below 1 (PTCDEF)
//   42 the column is defined already (PTCDEF)
//   43 the column is not the next one (PTCDEF)
//   44 no free field record (PTTDEF, PTCDEF)
//   45 the column is not defined (PTCFMT)
//   47 the heading is longer than 60 characters (PTCDEF)
//   49 the heading store is full (PTCDEF)
//   53 the description is longer than 1310 characters (PTCDEF)
//   55 the group has no columns (PTGEND)
//   63 the table's kind is not 1 to 4 (PTGEND)
//   64 / 65 kind 1: a column without start column / too close to the one
//      before (PTGEND)
//   67 fixed-point width not above decimals + 1 (PTCFMT)
//   74 the group is still open, or the table has no group (PTTEND)
//   121 no table of that name (PTTDEL)
#pragma once

#include <string_view>

namespace wr {

inline constexpr int kPtMaxColumns = 36;

// Starts the definition of a new table (slot out, exists false), or gives
// the slot of the existing table of that name (exists true, nothing
// started).
void PTTDEF(std::string_view name, int kind, int& slot, bool& exists, int& status);
// Deletes the table: its titles, columns, texts and print.
void PTTDEL(std::string_view name, int& status);
// Adds a title (stored in pieces of 131 characters).
void PTTITL(int slot, std::string_view title, int& status);
// Opens the table's column group (group 1).
void PTGBEG(int slot, int& status);
// Defines column `column` (the next one) of the group.
void PTCDEF(int slot, int group, int column, std::string_view heading, std::string_view description,
            std::string_view format, int& status);
// Width and (fixed-point and exponent forms) decimals of a defined column.
void PTCFMT(int slot, int group, int column, int width, int decimals, int& status);
// Closes the group and lays out its columns.
void PTGEND(int slot, int& status);
// Ends the definition; only an ended table prints.
void PTTEND(int slot, int& status);
// Page option of the next print: 0 every table starts on a new page, 1
// tables continue on the current page, 2 this one starts a new page and
// the following continue (the word becomes 1), 3 this one continues and
// the following start new pages (the word becomes 0).
void PTSOPT(int option);
// The table's line-advance switch (print/printing.h, PTLINE and PTENDR).
void PTSFLG(int slot, bool lineAdvance, int& status);

}  // namespace wr
