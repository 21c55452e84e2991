// print/inquiry.h: the extended print module DURURU, part 4: the field
// attribute inquiry that every part of the module asks for a column's
// attributes, and the state dump it writes when the module's state is
// broken.
//
// Attribute numbers (of the 23 of a field record): 1 heading entry, 2
// description entry, 3 format kind (1 integer, 2 real, 3 text, 4 double),
// 4 width, 5 real subkind (1 fixed point, 2 exponent), 6 decimals, 7
// exponent digits, 8 value start column, 17 scale factor of the exponent
// form, 19 alignment in the box (2 centred), 20 and 21 place in the group
// layout and the group aligned with; the others are kept 0.
//
// The dump: "PTDUMP.DMP" in the working directory, a new formatted file on
// the dump unit given to PTINIT (an earlier one becomes PTDUMP.DMP.bak):
// the counts of the module, the destinations, each table's kind, titles,
// layout and columns, every field record in use, the table names, the
// headings and the long texts with their continuations. It is skipped when
// the file cannot be opened.
//
// State block: the DURURU block (print/dururu_state.h). Units: the dump
// unit while the dump is written. Statuses: none; a field-record number
// outside the records in use writes the dump and ends the program through
// the page layer's misuse report (PRSERR, exit code 1).
#pragma once

namespace wr {

// The attribute of field record `record` of the table in `slot`; a 0 is
// taken from the table's default field of the record's format kind.
int PTGFPR(int slot, int record, int attributeNumber);

}  // namespace wr
