// app/startup.h: the program's start: the installation identities, then
// the framework's entry with the application's registration routine
// (REGCBK, session/registration.h).
#pragma once

namespace wr {

// Runs the program; it ends by throwing ProgramEnd, which main() turns
// into the exit code.
int runProgram(int argc, char** argv);

}  // namespace wr
