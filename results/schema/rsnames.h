// results/schema/rsnames.h: the two services of later modules through which
// the data-set routines list and sort names, each behind an installable hook:
//   - the name lister of the environment and fatigue module: the names of a
//     table's rows whose type begins with a prefix, in key order;
//   - the name sorter of the wave module: names ascending, a number that
//     ends a name compared by its value (P2 before P10).
// Until those modules install their own routines (at their start-up, before
// the session starts), the stand-ins below do the work; installing nullptr
// puts the stand-in back.
//
// State block: the two installed routines; resetNameHooksForTest().
// Units: none. Statuses: none; the lister reports through the message
// module (severity 2) an unknown name field ("Names in field $$$$$$$ do not
// exist!") and a list that does not fit ("Number of names in field $$$$$$$
// is greater", "than declared array in the application", "S/R EFFLNA:
// NTXT= $$$$$ , MTXT= $$$$$ "), keeping the names that fit.
#pragma once

#include <functional>
#include <string_view>

#include "database/dsx.h"

namespace wr {

// Lists into names[0 .. count-1] (at most room names, and no more than the
// array holds) the names of the rows of the table of the name field
// ("FUN.NAM"), in the order of its key index; with a non-blank type only
// the rows whose type field (the field's first four characters and "TYP"),
// read as 72 characters, begins with the type up to its last non-blank
// character. "FUN.NAM" with the type exactly "WAV-SPC" is sorted by the name
// sorter. Works in the current directory.
using NameLister = void (*)(std::string_view field, std::string_view type, int room, int& count,
                            TextArray names);
// Sorts names[0 .. count-1] in place.
using NameSorter = void (*)(int count, TextArray names);

void installNameLister(NameLister lister);
void installNameSorter(NameSorter sorter);

// Calls through the installed routines.
void listRowNames(std::string_view field, std::string_view type, int room, int& count,
                  TextArray names);
void sortRowNames(int count, TextArray names);

// The stand-ins. The sorter: a name shorter than its element length that
// ends in digits is compared as if those digits stood right-aligned at the
// end of the element; each name i is compared with every earlier name k in
// turn and the two exchanged when name i is lower; names are given back as
// they were given.
void standInNameLister(std::string_view field, std::string_view type, int room, int& count,
                       TextArray names);
void standInNameSorter(int count, TextArray names);

// Visits the rows of the table of a name field ("FUN.NAM") in the order of
// its key index: visit(idtab, idfld, iarec) for each row whose type field
// (the field's first four characters and "TYP"), read as readLength
// characters, begins with type up to its last non-blank character (every
// row for a blank type); visit returns false to stop the walk. Returns
// false when the name field is unknown in the current directory (nothing
// visited). A table without a type field has no row of a non-blank type.
bool forEachRowOfType(std::string_view field, std::string_view type, int readLength,
                      const std::function<bool(int idtab, int idfld, int iarec)>& visit);

// For tests: the stand-ins installed again.
void resetNameHooksForTest();

}  // namespace wr
