// common/msgstw.h: the callback status word: the outcome of the last
// data-buffer call made through the framework's binding routines (module,
// routine, code, severity 0 OK / 1 WARNING / 2 ERROR) and a trace switch.
//
// The binding routines set it with MSGSTS when they put an explanation into
// the message buffer; the framework reads it with MSGSTG and then shows or
// discards the explanation with MSGSTU, which also clears the word.
//
// State block: MSGSTW, one per run (resetMsgstwForTest()). Units: none (it
// emits through the message module). Statuses: none.
#pragma once

#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// Sets the word (a trace line goes into the message buffer when trace is on).
void MSGSTS(std::string_view module, std::string_view routine, int code, int severity);
// Reads code and severity.
void MSGSTG(int& code, int& severity);
// Reads the two names (40 characters each) into the callers' texts.
void MSGSTN(FText module, FText routine);
// True when the severity is 2 (ERROR).
bool MSGSTE();
// Clears the word: code 0, severity 0, names blank.
void MSGSTC();
// Shows (mode 9, ...) or discards (mode -1) the message buffer according
// to the severity held, then clears the word.
void MSGSTU(int mode);
// Option beginning with "S"/"s": sets / reads the trace switch.
void MSGTRS(std::string_view option, int value);
void MSGTRG(std::string_view option, int& value);
// With trace on: adds a "TRACE:" line naming what, routine and module.
void MSGTRC(std::string_view module, std::string_view routine, std::string_view what);

// For tests: back to the cleared word with trace off.
void resetMsgstwForTest();

}  // namespace wr
