// platform/end_signals.h: the signals that end a session (SIGTERM, SIGHUP,
// SIGINT) and the limit of open files.
//
// catchEndSignals() installs a handler that notes the first such signal
// and points standard input at the null device, so that a read waiting for
// a command returns at once as if input had ended (the read is restarted
// on the new descriptor; every other call of the program goes on
// undisturbed). The program then ends at its next safe point, between two
// commands, as its own exit ends it; endSignal() tells it which signal came.
// A second signal while the first is still pending ends the process at once
// (exit code 128 + the signal's number): what the commands before the one
// in progress saved stays.
//
// State block: the pending signal and the null device's descriptor, one
// per process (resetEndSignalsForTest()). Units: none.
#pragma once

namespace wr {

void catchEndSignals();
// The signal that asked the session to end; 0 when none came.
int endSignal();
// The most files the process may have open at one time (its soft limit).
int osOpenFileLimit();

// For tests: the default dispositions again and nothing pending.
void resetEndSignalsForTest();

}  // namespace wr
