// fatigue/efcmds.h: the command routines the module's callbacks dispatch
// to, each taking the callback's action code and status (0 done, 1
// refused).
//
// Built: EFASNT (thickness correction) and EFCSNC (S-N curve editor) in
// fatigue/sneditor.cpp, EFCWST (wave statistics editor) in
// fatigue/wseditor.cpp. Until each of the others is built, a stand-in
// answers for it: it reports that the command is not available (severity
// 1) and refuses it.
//
// State block: the S-N curve editor's working copy; resetSnEditorForTest().
// Units: none.
#pragma once

#include <string_view>

namespace wr {

using EfCommand = void (*)(std::string_view action, int& status);

// ASSIGN (EFCASS).
void EFAEQD(std::string_view action, int& status);  // earthquake damping function
void EFAEQS(std::string_view action, int& status);  // earthquake spectrum
void EFAWDP(std::string_view action, int& status);  // wave direction probabilities
void EFAWSS(std::string_view action, int& status);  // spectrum shape to wave statistics
void EFAWSF(std::string_view action, int& status);  // spreading function to wave statistics
void EFAWST(std::string_view action, int& status);  // wave statistics to a direction
void EFAINW(std::string_view action, int& status);  // individual-wave heights to a direction
void EFASNT(std::string_view action, int& status);  // thickness correction of an S-N curve

// CREATE and CHANGE (EFCCRE).
void EFCEQD(std::string_view action, int& status);
void EFCEQS(std::string_view action, int& status);
void EFCWSF(std::string_view action, int& status);
void EFCWST(std::string_view action, int& status);
void EFCSNC(std::string_view action, int& status);

// DELETE (EFCDEL).
void EFDLQD(std::string_view action, int& status);
void EFDLQS(std::string_view action, int& status);
void EFDLSP(std::string_view action, int& status);
void EFDLWS(std::string_view action, int& status);
void EFDLSN(std::string_view action, int& status);

// For tests: the S-N curve editor's working copy back to program start.
void resetSnEditorForTest();

}  // namespace wr
