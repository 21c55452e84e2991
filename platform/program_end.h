// platform/program_end.h: the one way the program ends.
//
// Every stop of the program (ENDPRG, the message module's system-error and
// misuse stops, a fatal database error, the numerical library's fatal
// errors) ends in OSEXIT. OSEXIT does not call exit(): it throws
// ProgramEnd carrying the exit code, which only main() turns into the
// process exit code. Tests catch ProgramEnd to observe a stop.
//
// Modules that must act at any stop (the database saves an open file)
// register a stop action. ENDPRG runs the stop actions once, newest first,
// before the record I/O layer closes its units.
#pragma once

#include <functional>
#include <string>

namespace wr {

// Thrown by OSEXIT; never caught inside a library.
struct ProgramEnd {
  int code;
};

using StopAction = std::function<void(int exitCode)>;

// Registers an action under a name; registering a name again replaces it.
void registerStopAction(const std::string& name, StopAction action);
// Removes the action of that name, if any.
void removeStopAction(const std::string& name);
// Runs every registered action once (newest first) and forgets them.
// An action that itself ends the program (throws ProgramEnd) stops the run
// of the remaining actions; they are dropped.
void runStopActions(int exitCode);

// Ends the process with the exit code: throws ProgramEnd{code}.
// Stop actions are not run here; ENDPRG runs them first.
[[noreturn]] void OSEXIT(int code);

// For tests: forget all stop actions.
void resetStopActions();

}  // namespace wr
