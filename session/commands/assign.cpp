// session/commands/assign.cpp: ASSIGN (PCASSC): a speed-reduction curve for
// a wave direction, in the common data set.
#include <span>
#include <string>

#include "common/messag.h"
#include "results/access/rsaccess.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "ui/framework/base/binding.h"

namespace wr {

void PCASSC(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  pc::KeepDataSet keep;
  pc::KeepDataSet::select(1);
  int st = 0;
  if (code == "Ass+SPC+Dir+Upd") {
    float dir = 0.0f;
    XSGREA("WavDir", dir, st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Ass+SPC+ScNm+Fil") {
    const int n = pc::listNames("SPD.NAM", " ");
    if (n == 0) {
      pc::noneExist("Speed-reduction curve", 2);
      status = 1;
      return;
    }
    status = pc::putNames("SpcNam", n) == 0 ? 0 : 1;
  } else if (code == "Ass+SPC+Acc") {
    float dir = 0.0f;
    XSGREA("WavDir", dir, st);
    std::string curve(8, ' ');
    if (st == 0) XSGTXT("SpcNam", FText(curve), st);
    if (st != 0) {
      status = 1;
      return;
    }
    int count = 1;
    RSSPCC("PUT", curve, count, std::span<float>(&dir, 1), st);
    // A failed assignment (reported by the accessor) is not journalled as
    // done.
    status = st == 0 ? 0 : 1;
  } else {
    refuseActionCode("PCASSC", action, status);
  }
}

}  // namespace wr
