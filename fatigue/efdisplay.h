// fatigue/efdisplay.h: the module's DISPLAY dialogs and the repeat of their
// last display by PLOT and Refresh.
//
// The display callback EFCDIS (fatigue/eflib.h) hands every action code to
// efDisplayCommand inside the module's directory bracket. Codes are
// compared whole. A code ending in "Acc" first sets up a drawing into the
// module's graph display "EFLIB GRAPH" (EFDINI) and always ends it again
// (the end puts the plot frame around it); in between the chosen objects go
// to the graph routines (fatigue/efgraphs.h). A display that ends with
// status 0 records its action code in "DISPLAY ACTION", "EFLIB" in
// "DISPLAY ORIGIN", what it showed in "DISPLAY ID Name", "DISPLAY ID Space"
// or "DISPLAY ID Mname", and sets the application flags "AllowPlot" and
// "Plot". EFCPLO puts that identification back into the data buffer and
// calls EFCDIS with the recorded code: on the plot device for Plot
// ("DISP DESTINA" 2 during the call), on the destination in force for
// Refresh. A display by society and group is repeated from the names it
// recorded, as the display of selected S-N curves.
//
// State block: whether the module's two graph displays exist, the society
// and group last read in "SN Curve Sorted"; resetEfDisplayForTest().
// Units: spacing of spreading functions in degrees.
// Statuses: efDisplayCommand and EFCPLO 0 done, 1 refused (a VkCbkStatus);
// EFDINI 0 ready, 1 failed; EFOTYP 0 found, 1 no record of that name, -1
// the table or its name and type fields are unknown.
#pragma once

#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// Serves one action code of the display dialogs (called by EFCDIS).
void efDisplayCommand(std::string_view action, int& status);

// The repeat of the last display: "Plo+Acc", "Fil+Plo+Acc", "Dis+Ref+Acc".
void EFCPLO(std::string_view action, int& status);

// Sets up a drawing into "EFLIB GRAPH" (the displays made on first use).
void EFDINI(int& status);

// The type (16 characters) of the object of that name (compared over 8
// characters) in the table ("FUN", "SNC", "WST" or any table with the
// fields NAM and TYP) of the current data set.
void EFOTYP(std::string_view table, std::string_view name, FText type, int& status);

// For tests: no displays made, no society or group read.
void resetEfDisplayForTest();

}  // namespace wr
