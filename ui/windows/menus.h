// ui/windows/menus.h: the menu bar of the main window, its pull-down
// menus, menu buttons and separators, the menu forms of PushButton and
// ToggleButton, and the tool bar whose buttons join the main window's row.
// A pull-down's entries are made when the user opens it; entries appear,
// disappear and grey out as the items' conditions change.
//
// An item's window value is its menu (MenuBar, PullDown) or the command
// identifier of its entry (the others); 0 while it has no entry.
//
// Stateless.
#pragma once

#include "ui/windows/desktop.h"

namespace wr {

WiTypeOps WiMenuBarProcs();
WiTypeOps WiToolBarProcs();
WiTypeOps WiPullDownProcs();
WiTypeOps WiMenuButtonProcs();
WiTypeOps WiSeparatorProcs();

// The menu forms of PushButton, ToggleButton and Separator.
void wiEntryCreate(VkMenuItem* item);
void wiEntryUpdate(VkMenuItem* item);
void wiEntryRemove(VkMenuItem* item);
void wiCheckMark(VkMenuItem* toggle);
// Whether the item is a menu entry (outside a dialog and a tool bar).
bool wiMenuForm(const VkMenuItem* item);

// A menu command for the item that has the entry.
void wiMenuCommand(VkMenuItem* item);
// A PullDown's menu is about to drop down.
void wiPopupOpen(VkMenuItem* pullDown);

}  // namespace wr
