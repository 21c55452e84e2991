// fatigue/snlib.h: the built-in S-N curve libraries that the session start
// stores in table SNC of the common data set of a new database, in this
// order: EFSLCO (6 older HLX curves), EFSLMS (the general library, 139
// curves), EFSLCN (3 curves of the 2010 classification note), EFSLRP (53
// curves of the 2010 recommended practice): 201 curves in all.
//
// Every curve is an ordinary SNC record (fatigue/sncurve.h) whose type text
// is "LIBRARY-" + library + "_NONE" (no thickness correction) or "_THCK";
// stress ranges are in N/m^2, thicknesses in metres. Each procedure stores
// its curves in table order and stops at the first one it cannot store (a
// curve of that name exists, or the database cannot make the record): the
// curves before it stay, the ones after it are not attempted.
//
// State block: each procedure's field identifiers of SNC and its note on
// SNC.SLK, resolved on its first call; resetSnLibForTest().
// Units: none.
// Statuses: 0 every curve stored, -1 stopped at a curve (reported through
// the message module with severity 2).
#pragma once

namespace wr {

void EFSLCO(int& status);
void EFSLMS(int& status);
void EFSLCN(int& status);
void EFSLRP(int& status);

// For tests: identifiers forgotten.
void resetSnLibForTest();

}  // namespace wr
