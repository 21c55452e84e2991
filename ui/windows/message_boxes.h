// ui/windows/message_boxes.h: the framework's messages in window mode: the
// text goes to the message hook (the main window's message pane), then,
// for information, warnings, errors and help with an owner named, to a
// message box with the kind's icon, owned by the control the message
// concerns. The message dialog with an Interrupt button is not used.
//
// Owners: none (nullptr) means the message pane only; kVkNoOwnerWindow a
// box without parent; any other owner is a menu item, whose control (or
// dialog) owns the box.
//
// State block: the message-box switch and the hook (resetWiMessageBoxesForTest).
#pragma once

#include <string_view>

#include "ui/framework/base/window_layer.h"
#include "ui/windows/port.h"

namespace wr {

using WiMessageHook = void (*)(std::string_view text);

void WiMsgInit(VkTextIn title, int mode);
int WiMsgBox(int kind, VkMsgItem owner, std::string_view text);
void wiSetMessageHook(WiMessageHook hook);
void WiMsgDlgShow(VkTextIn text);
int WiMsgDlgPoll();
void WiMsgDlgHide();
// The window that owns a message box of the owner (0: no parent).
WiHandle wiOwnerWindow(VkMsgItem owner);

void resetWiMessageBoxesForTest();

}  // namespace wr
