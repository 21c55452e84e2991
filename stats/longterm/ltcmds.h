// stats/longterm/ltcmds.h: the CREATE and CHANGE commands of long-term
// fatigue, long-term responses and workability analyses, called by the
// CREATE callback when their dialog is accepted: CRELTF ("Cre+LTF",
// "Cha+LTF"), CRELTR ("Cre+LTR", "Cha+LTR"), CREWOR ("Cre+Wor"). The first
// three letters of the action code choose CREATE ("Cre") or CHANGE ("Cha").
//
// Each reads its dialog fields, sets up the environment of the selected
// wave directions, computes per response variable and stores. CHANGE (and
// CREATE of a workability analysis whose name exists) computes the new
// result before the old one is deleted. The wave spectra the set-up
// generates are deleted when the command ends, whatever the end. Long-term
// slamming (the "LTRTyp" choice other than "Response Variable" and "No
// Weibull-fit") derives the point's relative motion and velocity as the
// internal response variables "SLAM__RM" and "SLAM__RV" (refused when a
// user's variable has such a name) and deletes them at the end.
//
// Status (the callback's VkCbkStatus): 0 done, 1 refused (after a message;
// results finished before the refusal stay stored).
#pragma once

#include <string_view>

namespace wr {

void CRELTF(std::string_view action, int& status);
void CRELTR(std::string_view action, int& status);
void CREWOR(std::string_view action, int& status);

}  // namespace wr
