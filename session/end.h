// session/end.h: the end of a session: File Exit (PCEXIT) and RSTERM, which
// closes what the session opened and ends the process. Both the File Exit
// command and a failed session start end here, with exit code 1; the
// framework's own exit is not run on this path, so the journal gets no
// closing line (every other end of the program goes through the
// framework's exit, with exit code 0).
//
// State block: none. Units: closes the print file's unit ("FIL PRT UNIT",
// when "FIL PRT STAT" is above 0), the database file (unit 9), the message
// log (unit 6) and, when INPFILE is set, the input unit; ENDPRG closes the
// rest.
#pragma once

#include "platform/fixed_text.h"

namespace wr {

// The callback of File > Exit ("Fil+Exit"): any action code; sets status 0
// and calls RSTERM, so it never returns.
void PCEXIT(FText action, int& status);

// In this order, whatever each step gives: the print file closed when it
// is open, the drawing library closed, every database file saved and
// closed, the data handling system's files closed, " ", "Your WAVEREST
// session is terminated", " " emitted (severity 0), the message log and the
// input file closed (ENDRUN), and the program ended with exit code 1.
[[noreturn]] void RSTERM();

}  // namespace wr
