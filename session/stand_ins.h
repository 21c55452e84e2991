// session/stand_ins.h: the narrow stand-ins through which the registration,
// the session start and the session end reach the subsystems that are not
// built yet: the drawing library. Each stand-in is named
// for the routine it stands in for and takes that routine's arguments; the
// subsystem's own work deletes the stand-in and the session calls its
// routine instead.
//
// What they do until then: the version routines give their modules'
// records; everything else does nothing but set status 0 and note the
// call.
//
// State block: the calls noted (one line each, the routine's name and its
// arguments, for tests);
// resetStandInsForTest(). Units: none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

// ---- drawing library ----
// VERSION_7 ("PLOVEN") registered.
void standInRegisterDrawingVersion();
void standInDWINIT(std::string_view program, std::string_view version, std::string_view frame,
                   int plotUnit, int& status);
void standInDWNDIS(std::string_view type, std::string_view name, int& status);
void standInDWEXIT();

// ---- for tests ----
// The calls noted since program start, e.g. "DWNDIS GRAPH PHASE".
const std::vector<std::string>& standInCalls();
void resetStandInsForTest();

}  // namespace wr
