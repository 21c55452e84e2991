// fatigue/efcmds.h: the command routines the module's callbacks dispatch
// to, each taking the callback's action code and status (0 done, 1
// refused).
//
// EFASNT (thickness correction) and EFCSNC (S-N curve editor) are in
// fatigue/sneditor.cpp, EFCWST (wave statistics editor) in
// fatigue/wseditor.cpp, the wave direction and wave statistics assignments
// (EFAWDP, EFAWST, EFAWSS, EFAWSF) in fatigue/efassign.cpp, the earthquake
// and individual-wave assignments (EFAEQD, EFAEQS, EFAINW) in
// fatigue/efdirections.cpp, the function creators (EFCEQD, EFCEQS, EFCWSF)
// in fatigue/effunctions.cpp and the deletes in fatigue/efdelete.cpp.
//
// State blocks: the S-N curve editor's working copy
// (resetSnEditorForTest()); the deletes' just-deleted flags of spreading
// functions and wave statistics, which let a name list that finds nothing
// right after a delete pass without a report (resetEfDeleteForTest()).
// Units: directions in degrees in the dialogs, radians in the tables.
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

// PRINT (EFCPRI): every action code of the module's print dialogs, an
// unknown one reported as illegal.
void efPrintCommand(std::string_view action, int& status);

// For tests: the S-N curve editor's working copy and the deletes' flags
// back to program start.
void resetSnEditorForTest();
void resetEfDeleteForTest();

}  // namespace wr
