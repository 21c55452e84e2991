// session/commands/pcframes.cpp: the report of an illegal action code that
// every command callback shares, the read options, and the reset of the
// callbacks' state for tests.
#include <string>

#include "common/messag.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "session/commands/pcroutines.h"

namespace wr {

void refuseActionCode(std::string_view callback, FText action, int& status) {
  MSGPUT("Callback to S/R " + std::string(callback) + " is illegal. Action code:");
  MSGPUT(trimmedView(view(action)));
  MSGUSE(5);
  status = 1;
}

ReadOptions& RDOPTS() {
  static ReadOptions options;
  return options;
}

void resetCommandsForTest() {
  RDOPTS() = ReadOptions{};
  pc::resetDeleteState();
  pc::resetChangeState();
  pc::resetSelectionState();
  resetPcRoutinesForTest();
}

}  // namespace wr
