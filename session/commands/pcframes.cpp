// session/commands/pcframes.cpp: the callbacks of the commands that are not
// built yet, the read options and the report of an illegal action code.
// Each command's own work replaces its frame here; the reset of the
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

#define WR_COMMAND_FRAME(name) \
  void name(FText action, int& status) { refuseActionCode(#name, action, status); }

WR_COMMAND_FRAME(PCREAD)
WR_COMMAND_FRAME(PCRDOP)

#undef WR_COMMAND_FRAME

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
