// ui/framework/stand_ins.cpp: the stand-ins of the framework's later parts.
#include "ui/framework/stand_ins.h"

#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/program_exit.h"

namespace wr {

void standInMessageHook() {}

void standInPrepareLineMode() {}

void standInTtyStart() {
  VkCbkCallByName("PCINIT", "Initiate+Upd");
  VkExit();
}

}  // namespace wr
