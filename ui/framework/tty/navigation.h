// ui/framework/tty/navigation.h: how line mode walks the menu-item tree:
// the children an item offers and their words, matching a typed word, the
// next item of a dialog, the default and the prompt of an item, the input
// at a choosing item, and the "?" and "??" listings.
//
// State block: the child chosen last at each choosing item (for LastAsDef)
// (resetTtyNavigationForTest()).
#pragma once

#include <vector>

#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/menu_item.h"

namespace wr {

// The item a child stands for in a list of choices: a PushButton that opens
// a dialog, and a MenuButton with a child, stand for that child.
VkMenuItem* vkTtyStandIn(VkMenuItem* child);
// The offered children of a choosing item (each as the item it stands
// for), in child order; Transparent option and radio buttons are skipped.
std::vector<VkMenuItem*> vkTtyOfferedChildren(VkMenuItem* item);
// The choice words of an item, filtered by the typed word (none: all); for
// a MenuBar in child order, otherwise sorted, each once.
VkTextVec vkTtyChoiceWords(VkMenuItem* item, VkTextIn typed);
// The offered child that the typed word chooses: found, or null with
// ambiguous set when more than one matches.
VkMenuItem* vkTtyMatchChild(VkMenuItem* item, VkTextIn typed, bool& ambiguous);

// The next item of a dialog after the item (null: none left); the accept
// point at the end is the dialog's default PushButton, or the shortest
// accepting PushButton.
VkMenuItem* VkTtyNextItem(VkMenuItem* item);
// Whether an item takes input of its own when the walk reaches it.
bool vkTtyTakesInput(VkMenuItem* item);

// The default of an item as text (none when there is none).
VkText VkTtyDefault(VkMenuItem* item);
// The prompt of the item; topLevel when it is the line-mode root. A default
// that reads as a number sets the calculator's `default`.
VkText VkTtyPrompt(VkMenuItem* item, bool topLevel);

// The input of one token at a choosing item: 1 the loop word, 2 a child
// chosen (reached), 3 refused (message queued), 4 nothing to take, 6 the
// item offers no choice of its own (no child offered, no Transparent
// alternative): reached is its first valid alternative, to be taken as if
// chosen with the token given to it, or none.
int VkTtyChooseInput(VkMenuItem* item, VkTtyToken& token, VkMenuItem*& reached);
// The field of a Transparent button that took the last token given to
// VkTtyChooseInput as its whole value (nullptr when none did): the walk goes
// on after that field, not at it again.
VkMenuItem* vkTtyTransparentTaker();
// Notes the child chosen at the item (LastAsDef).
void vkTtyNoteChoice(VkMenuItem* item, VkMenuItem* child);

// "?": the alternatives matching the text, flushed as information.
void VkTtyShowChoices(VkMenuItem* item, VkTextIn text);
// "??": the help of the offered children matching the text.
void VkTtyItemHelp(VkMenuItem* item, VkTextIn text);
// The choice words for the command pane with LOOP or END; the index of the
// default among them (-1 none).
VkTextVec VkTtyChoices(VkMenuItem* item, int& defaultIndex);

void resetTtyNavigationForTest();

}  // namespace wr
