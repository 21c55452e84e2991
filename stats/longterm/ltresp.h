// stats/longterm/ltresp.h: the long-term response of one response variable
// over the directions of the current environment (LTSTAB), with a Weibull
// fit per direction and for all directions (LTRFIT) or as exceedance tables
// read directly (LTRNOF).
//
// A run computes the whole result first (LtResponse) and stores it only
// when asked (ltStoreResponse), so that a CHANGE replaces a result only by
// one that exists. A run that cannot finish (a sea state whose response
// fails, a grid that cannot be checked, the probability levels unreadable)
// reports and gives status -1 with nothing to store; a direction whose fit
// fails or whose sea states give no response cycles gets zero parameters and
// levels, and no all-direction record is made from a failed combination.
//
// Settings read: "L_T_PROBABILITY" (exponents n, probability 10^-n, the
// leading values >= 1, at most 10), "RETURN PERIOD" (years, the leading
// positive values, at most 5; without fit). Messages of severities 0 to 2.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

struct LtRecord {
  float dir = 0.0f;  // degrees; 361 all directions
  float fws = 0.0f;
  std::vector<float> prob, levels, par;
};
struct LtResponse {
  std::string name;  // 8 characters
  std::string type;  // "RESPONSE" or "SLAMMING"
  std::array<std::string, 3> text;
  std::vector<LtRecord> records;
  bool stored = false;  // nothing to store (a drift force): false and no records
};

// For slamming (slamming 1) the name is the point's; its relative motion
// and relative velocity are the response variables "SLAM__RM" and
// "SLAM__RV"; threshold u (non-dimensional relative velocity), slamming
// pressure k and slamming scale z (the level of the relative motion, in
// units of L) describe the slams.
struct LtResponseArgs {
  std::string_view name;
  int ndir = 0;
  int slamming = 0;
  int speedReduction = 0;
  float rho = 1025.0f, g = 9.81f, L = 1.0f;
  float threshold = 0.0f, pressure = 0.0f, scale = 0.0f;
  std::span<const float> dirs;
};

inline constexpr std::string_view kLtSlamMotion = "SLAM__RM";
inline constexpr std::string_view kLtSlamVelocity = "SLAM__RV";

// Status 0 (result in out, out.records empty for a variable that gets no
// long-term response), -1 failed.
void LTRFIT(const LtResponseArgs& a, LtResponse& out, int& status);
void LTRNOF(const LtResponseArgs& a, LtResponse& out, int& status);
// RSLTCC and RSLTCP of every record; status 0, -1 a store failed.
void ltStoreResponse(const LtResponse& r, int& status);

}  // namespace wr
