// stats/longterm/seastate.cpp: the hooks of the response of one sea state.
#include "stats/longterm/seastate.h"

#include "common/messag.h"

namespace wr {
namespace {

// The table is filled on the first call, so the hooks are set before any install and do not depend
// on static initialisation order. The reference returned is to the one shared table.
LtSeaStateRoutines& routines() {
  static LtSeaStateRoutines r = ltResponseSeaState();
  return r;
}

// Only reports; each caller sets status -1 itself.
void notAvailable(std::string_view routine) {
  MSGPUT("The response of one sea state ($$$$$$) is not available yet");
  MSGFTX(routine);
  MSGUSE(2);
}

}  // namespace

LtSeaStateRoutines ltResponseSeaState() {
  LtSeaStateRoutines r;
  r.sprrel = &SPRREL;
  r.searsp = &SEARSP;
  r.spdrsp = &SPDRSP;
  return r;
}

// Copies the whole table: a member left null in r empties that hook instead of keeping the earlier
// one.
void ltInstallSeaState(const LtSeaStateRoutines& r) { routines() = r; }
const LtSeaStateRoutines& ltSeaState() { return routines(); }

void ltSprrel(float mainDir, int n, std::span<const float> dirs, std::string_view spreading,
              LtSpreading& out, int& status) {
  // On this path out keeps whatever the caller had in it.
  if (!routines().sprrel) {
    notAvailable("SPRREL");
    status = -1;
    return;
  }
  routines().sprrel(mainDir, n, dirs, spreading, out, status);
}

void ltSearsp(std::string_view name, float dir, float froude, int n, std::span<const float> dirs,
              std::string_view spectrum, std::string_view spreading, const LtSpreading& prepared,
              int drift, float& tz, float& significant, int& status) {
  // Cleared before the hook test, so a missing hook still leaves both results at 0.
  tz = 0.0f;
  significant = 0.0f;
  if (!routines().searsp) {
    notAvailable("SEARSP");
    status = -1;
    return;
  }
  // The hook needs an int to refer to; its value is dropped here and does not reach the caller.
  int aux = 0;
  routines().searsp(name, dir, froude, n, dirs, spectrum, spreading, prepared, drift, aux, tz,
                    significant, status);
}

void ltSpdrsp(float dir, float hs, std::span<const float> froudes, int nfroude,
              std::string_view name, int n, std::span<const float> dirs,
              std::string_view spectrum, std::string_view spreading, const LtSpreading& prepared,
              float& tz, float& significant, int& status) {
  status = 0;
  tz = 0.0f;
  significant = 0.0f;
  if (!routines().spdrsp) {
    notAvailable("SPDRSP");
    status = -1;
    return;
  }
  // The literal 0 is the hook's drift argument, which callers of this wrapper cannot choose.
  routines().spdrsp(dir, hs, froudes, nfroude, name, n, dirs, spectrum, spreading, prepared, 0,
                    tz, significant, status);
}

void resetLtSeaStateForTest() { routines() = ltResponseSeaState(); }

}  // namespace wr
