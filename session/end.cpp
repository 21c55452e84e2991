// session/end.cpp: PCEXIT and RSTERM.
#include "session/end.h"

#include <cstdint>

#include "common/files.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "database/ds.h"
#include "drawing/drawing.h"
#include "iffile/riffile.h"
#include "platform/os_system.h"
#include "platform/program_end.h"
#include "print/destinations.h"

namespace wr {

namespace {

constexpr std::int64_t kSecondsBetweenSyncs = 2;

struct SessionEnd {
  bool closed = false;
  std::int64_t lastSync = 0;  // seconds (osNowSeconds) of the last save that waited for the disc
};

SessionEnd& se() {
  static SessionEnd e;
  return e;
}

}  // namespace

void PCEXIT(FText /*action*/, int& status) {
  status = 0;
  RSTERM();
}

void RSSAVE() {
  if (se().closed) return;
  const std::int64_t now = osNowSeconds();
  const bool durable = now - se().lastSync >= kSecondsBetweenSyncs;
  int status = 0;
  dsCommit(0, durable, status);
  if (durable && status == 0) se().lastSync = now;
}

void RSTERM() {
  RSCLOS();
  ENDPRG(1);
}

void RSCLOS() {
  if (se().closed) return;
  se().closed = true;
  // A start that failed before the settings existed has no print file:
  // the setting is read only where it is defined, so that no missing key
  // is reported on the way out.
  int printStatus = 0;
  if (DAEXKY("IC", "FIL PRT STAT")) DAGEIC("FIL PRT STAT", printStatus);
  if (printStatus > 0) {
    int unit = 0;
    DAGEIC("FIL PRT UNIT", unit);
    int iostat = 0;
    CLSUNT(unit, iostat);
  }
  // Every other print file still open (the semicolon-separated one).
  int status = 0;
  PTDCLS(1, 0, status);
  // The drawing library closes its plot files once it has been started.
  int drawing = 0;
  DWWINI(0, drawing);
  if (drawing == 0) DWEXIT();
  DSDBFS(0, 0, status);
  MACL02(0);
  MSGPUT(" ");
  MSGPUT("Your WAVEREST session is terminated");
  MSGPUT(" ");
  MSGUSE(0);
  ENDRUN("WAVEREST");
}

void resetSessionEndForTest() { se() = SessionEnd{}; }

}  // namespace wr
