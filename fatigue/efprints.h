// fatigue/efprints.h: the module's prints, each a table through the print
// modules on the current print destination: S-N curves (EFPRSN), the
// ordinates of a spectrum or function (EFPRSP), a constant earthquake
// damping (EFPRDM), the parameters of wave spectra by type (EFPRSS), a
// wave spreading function (EFPRSF), and wave statistics: scatter diagrams
// over Hs and Tz (EFPRSC), T1 (EFPRIS) or Tp (EFPRTP), all-parameter
// diagrams (EFPRAP) and Nordenstrom models (EFPRNO).
//
// Print tables (kind 3): "SNCURV", "DMPSPC", "EQUDAM", "WSPFUN", "WSFUNC",
// "PRISCA", "PRISSC", "PRITPS", "PRIAPS", "NORMOD". Counts of values are
// bounded by the values stored: a spectrum prints no more ordinates than
// its row holds, a scatter diagram no more sea states than all its
// sea-state arrays hold.
//
// State block: the S-N curve table between its start and end (whether the
// stochastic columns are defined); resetEfPrintsForTest().
// Units: as stored; directions printed in degrees.
// Statuses (last argument): 0 printed (or nothing to print: a missing
// object is reported and passed over), -1 the user stopped the listing
// (EFPRSS, EFPRAP also for an object they cannot print, as their callers
// then end their loop), 1 a print-module call failed (reported) or the
// input is refused (reported).
#pragma once

#include <string_view>

namespace wr {

// code 1 starts the table, 2 prints the curve of that name (16
// characters), 3 ends the table; any other code gives -1.
void EFPRSN(int code, std::string_view name, int& status);

// kind 1 wave spectrum, 4 response cross spectrum, 5 response spectrum (a
// generated name whose number is printed), 0 any other function; the
// destination is "PRINT DESTIN" (1 the screen: three pairs a row).
void EFPRSP(int kind, int destination, std::string_view name, int& status);
void EFPRDM(int destination, std::string_view name, std::string_view text, float damping,
            int& status);
// step 1 begins the table of the named spectrum's type, 2 prints the named
// spectrum as a row, 3 ends the table.
void EFPRSS(int step, std::string_view name, int& status);
// The weights of a cos-power function at directions spacing degrees apart
// (refused for a spacing of 0 or less), or the points of a user function.
void EFPRSF(std::string_view name, int orientation, float spacing, int& status);

void EFPRSC(std::string_view name, int destination, int& status);
void EFPRIS(std::string_view name, int destination, int& status);
void EFPRTP(std::string_view name, int destination, int& status);
void EFPRAP(std::string_view name, int destination, int& status);
void EFPRNO(std::string_view name, float gravity, int& status);

// For tests: no S-N curve table started.
void resetEfPrintsForTest();

}  // namespace wr
