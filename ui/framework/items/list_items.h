// ui/framework/items/list_items.h: the PFListBox (named parameters, each
// with one value, edited through one input field) and the TextEdit (a
// field of several lines of text): their exchange with the data buffer and
// their line mode.
//
// Stateless.
#pragma once

#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/menu_item.h"

namespace wr {

// Makes the PFListBox's input field once.
void VkPFListBoxBuild(VkMenuItem* item);
// 3 refused, 4 more input wanted, 5 done.
int VkPFListBoxTtyInput(VkMenuItem* item, VkTtyToken& token);
// The word offered: the current name's value, or the prompt while a name
// is chosen.
VkText VkPFListBoxWord(VkMenuItem* item);
VkText VkPFListBoxPrompt(VkMenuItem* item);
// The journal words of one entry (1 to the count) or of all (0): the name
// as a word and the value quoted.
VkTextVec VkPFListBoxJournalWords(VkMenuItem* item, int entry);

int VkTextEditTtyInput(VkMenuItem* item, VkTtyToken& token);
VkText VkTextEditWord(VkMenuItem* item);
VkText VkTextEditPrompt(VkMenuItem* item);
void VkTextEditHelp(VkMenuItem* item);
// The journal form: "(", each line quoted, ")".
VkTextVec VkTextEditJournalWords(VkMenuItem* item);

}  // namespace wr
