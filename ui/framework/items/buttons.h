// ui/framework/items/buttons.h: menu bars, toolbars, menu buttons,
// pull-downs, push buttons, separators, option menus with their option
// buttons, radio boxes with their radio buttons, and toggle buttons: the
// value exchange of the boxes and the toggle, and the toggle's line mode.
//
// Stateless (the Exit item is the framework's, program_exit.h).
#pragma once

#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/menu_item.h"

namespace wr {

// On or off from a text: 1 on, 0 off, -2 ambiguous (an abbreviation of
// both, such as "O"), -1 neither.
int vkOnOff(VkTextIn text);
// The line-mode input of a ToggleButton: 3 refused, 4 prompt again, 5 done.
int VkToggleTtyInput(VkMenuItem* item, VkTtyToken& token);
// The child of an option or radio box whose label is the value in line-mode
// form; null when none.
VkMenuItem* vkBoxChildOf(VkMenuItem* box, VkTextIn value);

// The trace level of buffer calls: above 0, failures of the items' buffer
// exchange are reported.
int VkAiTraceGet();
void VkAiTraceSet(int level);

}  // namespace wr
