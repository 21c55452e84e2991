// session/wiring.h: points the members of the command callbacks' routine
// table (session/commands/pcroutines.h) to the routines of the subsystems
// that exist: the wave-spectrum objects, the response variables and the
// equation solver, the response spectra and short-term responses, and the
// long-term statistics; and installs the plot-file drivers (PostScript,
// HP-GL/2) in the graphics kernel's table of drivers. The display, print
// and drawing members and the fatigue module's plot and spectrum print keep
// their stand-ins.
//
// REGCBK calls it once; resetPcRoutinesForTest() gives the stand-ins back.
//
// State block: none of its own (the table is the commands'). Units: none.
#pragma once

namespace wr {

void installSubsystemRoutines();

}  // namespace wr
