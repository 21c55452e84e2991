// session/commands/change.cpp: CHANGE (PCCHAF).
#include "session/commands/pccommon.h"

namespace wr {
void pc::resetChangeState() {}
}  // namespace wr
