// session/defaults.h: the program's own named settings and display
// identifications with their initial values, defined in a new database
// (RSINCD) after those of the environment and fatigue module (EFINCD).
//
// Every scalar is defined with a blank reset flag and only when its key is
// new (an existing key keeps its value); the array settings are written
// from position 1 at every call.
//
// State block: none. Units: none (the scratch unit is stored as a setting).
// Statuses: RSINCD 0 done; the status of EFINCD when that fails; 1 when a
// later definition or put fails (the settings defined before stay).
#pragma once

namespace wr {

// Defines the environment and fatigue module's settings (EFINCD), then the
// program's scalars and arrays; the integer "SCRATCH RIF" takes
// scratchUnit. Called with the settings store's directory installed.
void RSINCD(int scratchUnit, int& status);

}  // namespace wr
