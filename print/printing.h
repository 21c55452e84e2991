// print/printing.h: the extended print module DURURU, part 3: the printing
// of a defined table (print/tables.h) on the current destination
// (print/destinations.h). PTTPRI sets up the page layer (print/page.h) with
// the destination's unit and size, the program banner as main heading (on
// files), the table's first five titles as sub heading (on files) and the
// column heads with a rule of "-" as table heading; it opens the
// destination's file at its first print. Cells are filled row by row
// (PTCREA, PTCINT, PTCTXT, PTCSPN) and printed by PTENDR; PTTEXT prints a
// free line, PTLINE and PTPAGE control pages and headings, PTNOMN prints
// the nomenclature of the columns.
//
// Usual print: PTBEGP; the definition; PTTPRI; PTTEXT for the lines above
// the table; PTLINE with 2 (the column heads); per row, while PTUBRK is
// false, the cells and PTENDR; PTNOMN and PTTEXT for notes; PTTDEL.
//
// Layout: a table no wider than the destination's line prints each row on
// one line; a wider one wraps its column boxes onto further lines of the
// row (at most 36) and shifts the shorter lines right to end with the
// longest. Column heads: an integer's ends with its value, a real's is
// centred on it, a text's starts with it; a heading longer than its value
// is kept within the column's box. Values: reals in Fw.d or 1PEw.dE2,
// integers in Iw, texts from the cell's start; a value that does not fit
// is w "*". On a semicolon-separated destination every cell of a row but a
// line's last is followed by ";" right after its value, every head by ";"
// right after its box.
//
// Screen: the page is a screen page of the destination's lines; before a
// new screen page the user is asked (PTPAGQ, the framework's AIPAGE) to go
// on or stop; after a stop nothing more is shown until the next PTTPRI
// (PTUBRK is true and the routines return 0). Files: pages with the
// program banner, the titles, their page and sub-page numbers and the
// column heads, a form feed at the top of each.
//
// Limits: lines of up to 1310 characters; a row of up to 36 lines; a table
// heading of up to 15 lines (14 lines of heads and the rule). A table that
// does not fit is refused with a status and a message, never cut.
//
// State block: the DURURU block (print/dururu_state.h): the print record
// (at most one table prints at a time), the row layout, the row and heading
// buffers, the break switch and the pending sub-page reset. Units: the
// destination's unit through the page layer. Statuses (last argument):
//   0 done (also after a stop at a screen page)
//   4 the table name's length without trailing blanks is not 1 to 10
//   7 a table definition is in progress
//   39 the group is not a group of the table (cell routines)
//   45 the column is not a column of the group (cell routines)
//   88 no table of that name
//   90 a column box is wider than the destination's line
//   91 the headings and one row do not fit the destination's page, or the
//      column heads need more than 14 lines; a message says which (PTTPRI)
//   96 / 97 a title's text chain is broken / longer than 1310 characters
//   101 the table is not the table being printed (every routine taking a
//       slot)
//   102 a nomenclature heading is longer than the line (PTNOMN)
//   103 a word of a description is longer than the room on the line
//       (PTNOMN)
//   107 / 113 / 114 not an integer / real / text column (PTCINT / PTCREA /
//       PTCTXT); a double column ("DF", "DE") takes text through PTCSPN
//   116 no current destination (PTTPRI)
//   120 the destination's file could not be opened (PTTPRI)
//   121 a line could not be written to the destination's file (PTENDR,
//       PTTEXT, PTNOMN; the file takes no more lines)
//   -2, -4, -6, -9 the column has no cell in the row layout (PTCINT,
//       PTCREA, PTCTXT, PTCSPN; -4 also: the value could not be formatted)
#pragma once

#include <string_view>

namespace wr {

// Begins a print on the current destination: the page layer's width class
// from its line (up to 80: 2, 81 to 132: 1, more: 3), the line counter 0 on
// the screen, the sub-page numbers restarted at the next table.
void PTBEGP();
// Starts printing the defined table of that name (slot out).
void PTTPRI(std::string_view name, int& slot, int& status);
// Cells of the current row.
void PTCREA(int slot, int group, int column, float value, int& status);
void PTCINT(int slot, int group, int column, int value, int& status);
void PTCTXT(int slot, int group, int column, std::string_view text, int& status);
// mode 1: the text within the cell; 2: from the cell to the end of its
// line; any other mode is set to 1.
void PTCSPN(int slot, int group, int column, std::string_view text, int& mode, int& status);
// Prints the current row and blanks it.
void PTENDR(int slot, int& status);
// Prints a line of text (cut to the destination's line).
void PTTEXT(int slot, std::string_view text, int& status);
// With the table's line-advance switch on: 0 makes room for the table
// heading, 1 starts a new page with it, 2 prints it here (or on a new page
// when it does not fit); any other code is set to 1. With the switch off:
// 1 starts a new page without it, any other code does nothing.
void PTLINE(int slot, int& code, int& status);
// Makes room for `needed` lines, on a new page when they do not fit; mode
// 0 without, 1 (any other mode) with the table heading on a new page.
void PTPAGE(int slot, int needed, int mode, int& status);
// The nomenclature (files only; nothing on the screen): per column its
// heading and description, ".BR." ends a line, ".SP." a line and a blank
// line (in any case).
void PTNOMN(int slot, int& status);
// True when the user stopped the listing at a screen page.
bool PTUBRK();
// The screen-page prompt: asks the user interface; 1 go on, 2 stop (the
// break switch is set).
int PTPAGQ();

}  // namespace wr
