// session/registration.h: the application's registration (REGCBK), run once
// by the program's entry before the framework is initialised, and the
// identification routine through which the framework reads the program's
// version record into its buffer (VRSBAN).
//
// REGCBK starts the message module (log unit 6, a star field of 5, highest
// severity 2, default severity 2), registers by name (convention 1) the
// version routines VERSION_0 to VERSION_18 and the fifteen command
// callbacks PCASSC, PCCHAF, PCCREF, PCDEFF, PCDELF, PCDISF, PCEXIT,
// PCINIT, PCPLOT, PCPRIF, PCREAD, PCRDOP, PCRUNF, PCSELF and PCLSTF, lets
// the settings store register DACSET and the environment and fatigue module
// its six callbacks, points the command callbacks' routine table to the
// subsystems built (installSubsystemRoutines, session/wiring.h), sets both
// read options to 1, and installs VRSBAN as the framework's identification
// routine. Registration results are not looked
// at: the framework reports a registration that fails.
//
// The version record is read with GETVRS and readVersionRecord
// (common/versions.h), which find the routine by its registration name.
//
// State block: none of its own (the registry is the framework's, the read
// options the commands'). Units: none.
#pragma once

#include "common/ai_services.h"

namespace wr {

void REGCBK();

// Calls the version routine with texts of 20, 255, 20, 20, 100 and 20
// characters and puts into the framework's buffer "Module" (20),
// "Subtitle" (the title's first 80 characters; marked undefined when they
// are blank), "Version ID" (20), "Version Date" (20) and "Impl Update"
// (20; undefined when blank). With flag 0 also "Access Time" (date, a
// blank, time), "Computer", "Oper System" and "Installation" (25 each),
// "CPU Id" (the host number, an integer) and "User Name" (20).
void VRSBAN(int flag, AiRoutine versionRoutine);

// For tests: every state block of the program back to program start (the
// framework's, the units and stop actions, the common services, the
// database and settings store, the results schema and data sets, the
// distribution library, the wave-spectrum objects, response spectra and
// long-term tables, the stand-ins and the session's own), as at the
// start of a new run; the services installed in common/ai_services.h are
// left as they are.
void resetProgramForTest();

}  // namespace wr
