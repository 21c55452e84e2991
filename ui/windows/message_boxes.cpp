// ui/windows/message_boxes.cpp: message boxes by kind and the message hook.
#include "ui/windows/message_boxes.h"

#include "ui/framework/base/message_queue.h"
#include "ui/framework/entry.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/windows/desktop.h"
#include "ui/windows/main_window.h"
#include "ui/windows/text_windows.h"

namespace wr {
namespace {

// Shows messages in native boxes whose icon and modality follow the kind of message, and passes
// each text to an optional hook first. The switch and the hook are shared state behind mb(): until
// WiMsgInit is called with mode 1, WiMsgBox shows nothing and returns 0.
struct MessageBoxes {
  bool on = false;
  WiMessageHook hook = nullptr;
};

MessageBoxes& mb() {
  static MessageBoxes m;
  return m;
}

}  // namespace

void WiMsgInit(VkTextIn title, int mode) {
  if (mode == 1) {
    mb().on = true;
    // Mode 0 does nothing unless the message window already exists; other modes but 1 open it with
    // the main window.
    return;
  }
  // Any other mode hands the messages to the Message text window.
  if (wiMessageWindow() != nullptr || mode != 0) WiMsgWinOpen(title, mode != 0 ? wiMainWindow() : 0);
}

void wiSetMessageHook(WiMessageHook hook) { mb().hook = hook; }

WiHandle wiOwnerWindow(VkMsgItem owner) {
  if (owner == nullptr || owner == kVkNoOwnerWindow) return 0;
  auto* item = static_cast<VkMenuItem*>(const_cast<void*>(owner));
  if (item->type == kVkDialogBox) return static_cast<WiHandle>(item->controlWindow);
  // A menu entry's controlWindow holds a command identifier, not a window, so only items in a
  // dialog may offer theirs as owner.
  if (wiInDialog(item) && item->controlWindow != 0 && wiPort().exists(item->controlWindow)) {
    return static_cast<WiHandle>(item->controlWindow);
  }
  const WiHandle dialog = wiDialogWindow(item);
  return dialog != 0 ? dialog : wiMainWindow();
}

int WiMsgBox(int kind, VkMsgItem owner, std::string_view text) {
  if (!mb().on) return 0;
  if (mb().hook != nullptr) mb().hook(text);
  // A null owner means no box, though the hook has seen the text; kVkNoOwnerWindow does show a
  // box, without a parent.
  if (owner == nullptr) return 1;
  WiIcon icon = WiIcon::None;
  WiModality alone = WiModality::Application;
  switch (kind) {
    case kVkMsgInfo: icon = WiIcon::Information; break;
    case kVkMsgWarning: icon = WiIcon::Warning; alone = WiModality::Task; break;
    case kVkMsgError: icon = WiIcon::Error; alone = WiModality::Task; break;
    case kVkMsgHelp: icon = WiIcon::Question; break;
    default: return 1;
  }
  if (kind == kVkMsgError) VkShowMainWindow();
  const WiHandle parent = wiOwnerWindow(owner);
  // The kind's own modality counts only when there is no parent window.
  wiPort().messageBox(parent, text, "", icon, parent != 0 ? WiModality::Owner : alone);
  return 1;
}

// The message dialog with its Interrupt button is not used in this program.
void WiMsgDlgShow(VkTextIn /*text*/) {}
int WiMsgDlgPoll() { return 0; }
void WiMsgDlgHide() {}

void resetWiMessageBoxesForTest() { mb() = MessageBoxes{}; }

}  // namespace wr
