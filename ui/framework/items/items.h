// ui/framework/items/items.h: the item tree as the framework's event
// operations reach it: installItemTreeHooks() fills the tree's slots of
// VkItemHooks (ui/framework/base/events.h) and keeps the slots that other
// layers installed (line mode, the journal, help). It also puts the
// framework's state into the buffer before a callback and takes the
// application's requests back after it (flags, states, the next callback,
// dialogs to open or update).
//
// State block: none of its own; resetItemsForTest() resets every state
// block of the item tree.
#pragma once

#include "ui/framework/items/menu_item.h"

namespace wr {

void installItemTreeHooks();

// Makes the item the parent's first child.
void vkItemLinkFirst(VkMenuItem* parent, VkMenuItem* item);

// For tests: every state block of the item tree back to program start.
void resetItemsForTest();

}  // namespace wr
