// stats/longterm/seastate.h: the response of one sea state, as the long-term
// runs call it: SPRREL (spreading weights about a main direction), SEARSP
// (significant response and zero-crossing period of a response variable in
// one wave spectrum) and SPDRSP (the same at the speed a speed-reduction
// curve gives for the sea state's Hs), the routines of the response-spectrum
// module (stats/response/response.h). The runs call them through the hooks
// held here, which are those routines from the start and again after
// resetLtSeaStateForTest(); tests install fakes with ltInstallSeaState. A
// hook left empty in an installed table reports that the response of a sea
// state is not available and fails.
//
// State block: the hooks. Statuses as the routines give them: 0 done,
// non-zero failed (the routine has reported).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stats/response/response.h"

namespace wr {

// What SPRREL prepares and SEARSP takes (its per-direction weights).
using LtSpreading = SpreadingSetup;

struct LtSeaStateRoutines {
  void (*sprrel)(float mainDir, int n, std::span<const float> dirs, std::string_view spreading,
                 LtSpreading& out, int& status) = nullptr;
  void (*searsp)(std::string_view name, float dir, float froude, int n,
                 std::span<const float> dirs, std::string_view spectrum,
                 std::string_view spreading, const LtSpreading& prepared, int drift, int& aux,
                 float& tz, float& significant, int& status) = nullptr;
  void (*spdrsp)(float dir, float hs, std::span<const float> froudes, int nfroude,
                 std::string_view name, int n, std::span<const float> dirs,
                 std::string_view spectrum, std::string_view spreading,
                 const LtSpreading& prepared, int drift, float& tz, float& significant,
                 int& status) = nullptr;
};

// The routines of the response-spectrum module.
LtSeaStateRoutines ltResponseSeaState();

void ltInstallSeaState(const LtSeaStateRoutines& r);
const LtSeaStateRoutines& ltSeaState();

// Calls through the hooks (a missing hook reports and fails).
void ltSprrel(float mainDir, int n, std::span<const float> dirs, std::string_view spreading,
              LtSpreading& out, int& status);
void ltSearsp(std::string_view name, float dir, float froude, int n, std::span<const float> dirs,
              std::string_view spectrum, std::string_view spreading, const LtSpreading& prepared,
              int drift, float& tz, float& significant, int& status);
// Status that of the routine, or -1 when none is installed (tz and
// significant 0).
void ltSpdrsp(float dir, float hs, std::span<const float> froudes, int nfroude,
              std::string_view name, int n, std::span<const float> dirs,
              std::string_view spectrum, std::string_view spreading, const LtSpreading& prepared,
              float& tz, float& significant, int& status);

// For tests: the hooks back to the response-spectrum module's routines.
void resetLtSeaStateForTest();

}  // namespace wr
