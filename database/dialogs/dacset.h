// database/dialogs/dacset.h: the Set command: one callback, DACSET, for
// every event of the Set menu, its Graph sub-menu and their dialog pages.
//
// DACSET answers the update events of the two menus itself ("Set+Upd",
// "Set+Gra+Upd"): for each entry whose Ident the framework's buffer holds it
// stores the entry's validity (AIVALD) from the entry's validity setting
// ("VLD SET ..."; -1 offers the page). Every other action code goes by its
// characters 5 to 7 (or 5 to 11 for the graph pages) to the page routine,
// which compares the whole code:
//   "Set+Cmp+Upd/Acc", "Set+Tit+Upd/Acc"            company name, title lines
//   "Set+Dis+Upd/Acc", "Set+Dis+Dev+Fil"            display
//   "Set+Dra+Upd/Acc"                               drawing
//   "Set+Gra+His|LOp|Pie|Xax|Yax|Zax+Upd/Acc"       graph pages
//   "Set+Plo+Upd/Acc", "Set+Plo+For+Fil"            plot
//   "Set+Pri+Upd/Acc"                               print (also sets up the
//                                                   print destinations)
// "+Upd" puts each setting of the page into its field, "+Acc" stores each
// field into its setting, "+Fil" fills the page's device list. The steps
// run in a fixed order; a field the buffer does not hold is skipped; the
// first step that fails ends the event with status 1 (the dialog stays
// open; what earlier steps stored stays stored).
//
// State block: the line-options page's remembered line numbers and type
// positions (all 1 at start) and the print page's file destination in
// force (0 at start), for the run (resetSetCommandForTest()). Units: none.
// Statuses (istat, the callback's VkCbkStatus): 0 done, 1 refused. An
// action code that names no page: "Callback to S/R DACSET is illegal.
// Action code:" with the code, severity 5, status 1; a page given a code it
// does not handle reports it in the same words with its own name and
// gives 0.
#pragma once

#include <string_view>

namespace wr {

// Installs DACSET in the callback registry under "DACSET" (convention 1).
void DAREGC();
// The Set command's callback; action is the action code (trailing blanks
// ignored).
void DACSET(std::string_view action, int& istat);

// For tests: the pages' remembered values back to program start.
void resetSetCommandForTest();

}  // namespace wr
