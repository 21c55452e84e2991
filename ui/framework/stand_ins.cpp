// ui/framework/stand_ins.cpp: the stand-ins of the framework's later parts.
#include "ui/framework/stand_ins.h"

namespace wr {

void standInMessageHook() {}

}  // namespace wr
