// ui/framework/stand_ins.cpp: the stand-ins of the framework's later parts.
#include "ui/framework/stand_ins.h"

#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/entry.h"
#include "ui/framework/linemode/help.h"

namespace wr {

void standInMessageHook() {}

void standInInitialState() {}

VkText standInBuildTree() {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&FileMenuCbk), "FileMenuCbk", 2);
  VkHelpRegister();
  return {};
}

void standInPrepareLineMode() {}

void standInTtyStart() {
  VkCbkCallByName("PCINIT", "Initiate+Upd");
  VkExit();
}

}  // namespace wr
