// ui/framework/base/program_exit.cpp: print polling, the framework's exit
// and graphics picks.
#include "ui/framework/base/program_exit.h"

#include "common/text_helpers.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"

namespace wr {
namespace {

struct ProgramExit {
  bool printing = false;
  int (*applicationEnd)() = nullptr;
  bool exited = false;
  bool failedRun = false;
  bool parentConnected = false;
  VkPick pick;
};

ProgramExit& px() {
  static ProgramExit p;
  return p;
}

std::string typeName(const VkMenuItem* item) {
  const auto& h = vkItemHooks();
  return h.text ? h.text(item, VkItemText::TypeName).value_or("") : std::string();
}

}  // namespace

void VkPrintInit(VkTextIn title, int flag) {
  if (!vkLineMode()) windowLayer().WiPrintWinOpen(title, flag);
  px().printing = true;
}

// A Stop in the print window stops the listing's work too, not only its
// lines.
int VkPrintPoll() {
  if (VkInterrupted()) return 2;
  return !vkLineMode() && windowLayer().WiPrintWinPoll() == 2 ? 2 : 1;
}

// Before every callback: each listing starts on a reset print window, so
// that a Stop belongs to the listing it was pressed in.
void VkPrintEnd() {
  if (!px().printing) return;
  if (!vkLineMode()) {
    windowLayer().WiPrintWinReset();
  } else {
    px().printing = false;
  }
}

void VkExit() { vkExitWith(0); }

void vkExitWith(int code) {
  ProgramExit& p = px();
  if (p.exited) return;
  p.exited = true;
  windowLayer().WiShutdown();
  if (p.applicationEnd && p.applicationEnd() != 0 && code == 0) code = kVkFailedRunExit;
  const auto& h = vkItemHooks();
  if (h.journalClose) h.journalClose();
  if (p.parentConnected && h.parentExit) h.parentExit();
  if (p.failedRun && code == 0) code = kVkFailedRunExit;
  ENDPRG(code);
}

void vkNoteFailedRun() { px().failedRun = true; }
bool vkRunFailed() { return px().failedRun; }

void VkQuit() { VkExit(); }

void vkSetApplicationEnd(int (*end)()) { px().applicationEnd = end; }
void vkSetParentConnected(bool connected) { px().parentConnected = connected; }
bool vkParentConnected() { return px().parentConnected; }

VkPick& vkPickState() { return px().pick; }

void VkPickArm(VkMenuItem* item, int mode) {
  VkPick& p = px().pick;
  p.armed = item;
  p.mode = mode;
  if (mode == 0) p.remembered = item;
}

void VkPickRearm(int flag) {
  VkPick& p = px().pick;
  p.armed = nullptr;
  if (flag != 1 || !p.remembered) return;
  const auto& h = vkItemHooks();
  if (!h.isShown || h.isShown(p.remembered)) {
    p.armed = p.remembered;
    p.mode = 0;
  }
}

void VkGraPointPicked(std::intptr_t window, float x, float y, int button, int keys) {
  VkPick& p = px().pick;
  if (!p.armed || window == 0) return;
  p.window = window;
  p.x = x;
  p.y = y;
  p.button = button;
  p.keys = keys;
  p.openDialog = nullptr;
  VkMenuItem* item = p.armed;
  if (VkCbkPick(p.mode, item) != 0) return;
  if (!p.hitValues.empty()) {
    const VkText& shown = !p.hitDescriptions.empty() ? p.hitDescriptions[0] : p.hitValues[0];
    VkMsgAppend("Picked: " + shown.value_or(""));
    VkMsgAppend("\n");
    VkMsgFlush(kVkMsgInfo, nullptr);
    const auto& h = vkItemHooks();
    if (p.mode == 0) {
      if (!h.takePick || !h.takePick(item, p.hitValues[0])) {
        VkMsgAppend("Node of type " + typeName(item) + " has been armed ,");
        VkMsgAppend("for pick, but not implemented ");
        VkMsgAppend("in VkGraPointPicked\n");
        VkMsgFlush(kVkMsgError, nullptr);
      }
    } else if (windowLayer().hasWindows()) {
      windowLayer().WiRunCommand(0, p.hitValues[0]);
    }
  }
  if (p.openDialog) windowLayer().WiPopDialog(p.openDialog);
}

void resetProgramExitForTest() { px() = ProgramExit{}; }

}  // namespace wr
