// results/schema/rsdatasets.h: data sets and bodies: the current data set,
// selecting one by number or by name, the register of data sets (table SUP
// of directory 1), name lists of a table with the program's groupings of
// response kinds, counts by type, and coupling names of two bodies.
//
// The current data set is the current directory of the results database
// (RSDBUN). The register holds one row per data set: NAM (16 characters,
// key), TYP, IDX, TXT, HIE, DDS (its directory), DAT, RIF. Routines that
// look into the register make directory 1 current while they do and then
// make the data set current that they were asked for, or the one that was
// current before.
//
// Names are listed through the name lister and sorted through the name
// sorter of results/schema/rsnames.h (hooks that later modules install).
//
// State block: the ids of "SUP.NAM" and "SUP.DDS" that RSSBOD keeps after its
// first look-up; resetDataSetsForTest().
// Units: RSDBUN (the database file).
// Statuses: see each routine. BODDIR with an operation other than "GET" or
// "SET" ends the program (system error, exit code 1).
#pragma once

#include <string_view>

#include "database/dsx.h"
#include "platform/fixed_text.h"

namespace wr {

// The current directory number (0 when none).
void RSGDIR(int& iddir);
// Makes directory iddir of the results database current; the database's
// status (a directory that is not open is reported by the database).
void RSSDIR(int iddir, int& status);
// Makes the named data set (16 characters) current: status 0, or 1 when the
// name is not registered (nothing reported; the current data set stays).
void RSSBOD(std::string_view name, int& status);
// Finds the directory of a registered data set (name of 16 characters).
// "GET" leaves the current data set as it was; "SET" stores the name as the
// text setting "BODY NAME" and makes the data set current. A name that is
// not registered is reported (severity 1), status 1, directory unchanged,
// current data set as it was.
void BODDIR(std::string_view operation, std::string_view name, int& iddir, int& status);
// Adds a register row; directory 1 must be current. Texts are stored up to
// their last non-blank character (a blank text as one blank). status 0, or
// the status of the record creation.
void RSSUPP(std::string_view name, int type, int index, std::string_view text, int hierarchy,
            int directory, std::string_view date, int resultsFile, int& status);
// Lists in names[0 .. count-1] (at most room, and no more than the array
// holds) the names of the rows of the table of field ("TAB.FLD", 7
// characters) in the current data set whose type begins with the filter.
// "TRC.NAM" with a blank filter lists the motions, the excitation forces,
// then every other kind sorted together; "TRC.NAM" with "BASIC" the three
// basic kinds; "2TC.NAM" with "DIF" or "SUM" the difference- or
// sum-frequency kinds; "SPP.NAM" is sorted.
void RSLNAM(std::string_view field, std::string_view filter, int room, int& count, TextArray names);
// Resolves a coupling text (first data-set name, one separator character,
// second name) against the register, whose bodies are numbered from 1 in the
// order they were registered ("COMMON" not counted), the numbering the
// import gives coupled matrices. Both found: the two names and the pair
// code, the two numbers right-aligned in two characters with "." between
// (" 1. 2"). Only the first found: its name, a blank second name and the
// coupling text itself as pair code. Where one name begins another, the one
// that leaves a registered second name, else the one that is the whole
// text, is the first. status 0, or -1 when no registered name begins the
// text (names blank, pair code unchanged).
void RSLBOD(std::string_view coupling, FText pairCode, FText first, FText second, int& status);
// The number of rows of the table of field ("TAB.FLD") in the current data
// set whose type field (the first four characters and "TYP"), read as 16
// characters, begins with type up to its last non-blank character; a blank
// type counts every row. 0 for an unknown field.
void RSCTYP(std::string_view field, std::string_view type, int& count);

// For tests: the kept ids forgotten.
void resetDataSetsForTest();

}  // namespace wr
