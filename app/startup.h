// app/startup.h: the program's start: the application's registration and
// identification routines as the framework calls them.
//
// Until the session subsystem exists, the registration here stands in for
// it: it starts the message module, registers the version routines and a
// "PCINIT" whose update step ("Initiate+Upd") records the start-up
// parameters, opens the message log and the input file and writes the
// start banner; its other steps do nothing yet.
#pragma once

#include "common/ai_services.h"

namespace wr {

// Runs the program; it ends by throwing ProgramEnd, which main() turns
// into the exit code.
int runProgram(int argc, char** argv);
// The application's registration routine (REGCBK).
void REGCBK();
// The identification routine: puts the program's identification into the
// framework's buffer ("Module", "Subtitle", "Version ID", "Version Date",
// "Impl Update"; with flag 0 also "Access Time", "Computer", "Oper System",
// "Installation", "CPU Id", "User Name").
void VRSBAN(int flag, AiRoutine versionRoutine);

}  // namespace wr
