// ui/windows/buttons.h: the items the user presses or chooses among in a
// dialog: PushButton (text or image button, also in a tool bar),
// ToggleButton (check box), RadioBox with its RadioButtons, OptionMenu
// (drop-down list) with its OptionButtons, and Selection (a row of
// selection-command buttons). Pressing or choosing accepts the item
// through the framework; then the dialog or attached dialog it leads to
// opens, its dialog closes, or the program ends (Exit).
//
// Outside a dialog and a tool bar, PushButton and ToggleButton are menu
// entries (ui/windows/menus.h).
//
// Stateless (the window state is the items').
#pragma once

#include "ui/windows/desktop.h"

namespace wr {

WiTypeOps WiPushButtonProcs();
WiTypeOps WiToggleButtonProcs();
WiTypeOps WiRadioBoxProcs();
WiTypeOps WiRadioButtonProcs();
WiTypeOps WiOptionMenuProcs();
WiTypeOps WiOptionButtonProcs();
WiTypeOps WiSelectionProcs();

// The button click: accept, then Exit, the dialog it opens, Delete, the
// jump target.
void wiButtonClick(VkMenuItem* button);
// The toggle click (the menu form flips the value first).
void wiToggleClick(VkMenuItem* toggle);
// Makes the RadioButton its box's choice (nothing when it is checked).
void wiRadioSelect(VkMenuItem* button);
// Queues the help of a Selection.
void wiSelectionHelp(VkMenuItem* selection);

}  // namespace wr
