// stats/longterm/seastate.h: the response of one sea state, as the long-term
// runs call it: SPRREL (spreading weights about a main direction), SEARSP
// (significant response and zero-crossing period of a response variable in
// one wave spectrum) and SPDRSP (the same at the speed a speed-reduction
// curve gives for the sea state's Hs). The routines themselves belong to
// the response-spectrum module; the long-term runs reach them through the
// hooks installed here (ltInstallSeaState), so that this library does not
// depend on that module. Until one is installed every call reports that the
// response of a sea state is not available and fails.
//
// State block: the installed hooks. Statuses as the routines give them:
// 0 done, non-zero failed (the routine has reported).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

// What SPRREL prepares and SEARSP takes: the spreading function's type, the
// index map of 2n entries, the mirror flags and the weights.
struct LtSpreading {
  std::string type;
  std::vector<int> index;
  std::vector<int> mirror;
  std::vector<float> weights;
};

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
                 const LtSpreading& prepared, int drift, float& tz, float& significant) = nullptr;
};

void ltInstallSeaState(const LtSeaStateRoutines& r);
const LtSeaStateRoutines& ltSeaState();

// Calls through the hooks (a missing hook reports and fails).
void ltSprrel(float mainDir, int n, std::span<const float> dirs, std::string_view spreading,
              LtSpreading& out, int& status);
void ltSearsp(std::string_view name, float dir, float froude, int n, std::span<const float> dirs,
              std::string_view spectrum, std::string_view spreading, const LtSpreading& prepared,
              int drift, float& tz, float& significant, int& status);
// Status 0, or -1 when no routine is installed (tz and significant 0).
void ltSpdrsp(float dir, float hs, std::span<const float> froudes, int nfroude,
              std::string_view name, int n, std::span<const float> dirs,
              std::string_view spectrum, std::string_view spreading, const LtSpreading& prepared,
              float& tz, float& significant, int& status);

void resetLtSeaStateForTest();

}  // namespace wr
