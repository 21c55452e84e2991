// fatigue/wsbuiltin.h: the two built-in scatter diagrams that the session
// start stores in table WST of the common data set of a new database, right
// after the built-in S-N curve libraries (EFSLCO, EFSLMS, EFSLCN, EFSLRP of
// fatigue/snlib.h): "HLX-NA" (North Atlantic, 197 sea states) and "HLX-WW"
// (world-wide trade, 142 sea states), both of type "SCATTER" with
// probabilities, the Pierson-Moskowitz shape "PDPM1" and no spreading for
// every sea state; then the FUN row "PDPM1" when it is missing.
//
// State block: none of its own (the field identifiers of fatigue/wstat.h).
// Units: Hs in metres, Tz in seconds, probabilities as fractions.
// Statuses: 0 done; 1 a diagram of that name exists, a diagram has no sea
// states, or the row cannot be made (reported with severity 2; the
// diagrams stored before it stay, nothing after it is stored).
#pragma once

namespace wr {

void EFWSBI(int& status);

}  // namespace wr
