// ui/windows/list_boxes.h: the three list item types: ListBox (one entry
// chosen), MListBox (several) and PFListBox (prompts with a value each,
// edited in a field under the list), with the list control they and the
// Matrix share: an optional mask field filtering the entries by a
// wildcard, a filler that sizes the control to its entries, and the help
// texts.
//
// Stateless (the lists are the framework's).
#pragma once

#include "ui/windows/desktop.h"

namespace wr {

WiTypeOps WiListBoxProcs();
WiTypeOps WiMListBoxProcs();
WiTypeOps WiPFListBoxProcs();

// The list control of a ListBox, MListBox, PFListBox or Matrix (nothing
// when it exists); extended selects several rows.
void wiListBuild(VkMenuItem* item, bool extended);
// Fills the control with the entries that pass the mask and sizes it.
void wiListFill(VkMenuItem* item);
// Scrolls so that the row is shown.
void wiListScrollTo(VkMenuItem* item, int row);
// Queues the help of a list, and of a mask field.
void wiListHelp(VkMenuItem* item);
void wiMaskHelp();

}  // namespace wr
