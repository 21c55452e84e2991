// ui/framework/items/selection.h: Selection items: the selection commands
// (Clear, Complement, Exclude, Include, Intersect, Only, List, Undo) made
// into command buttons from the Action attribute, the line-mode sequencing
// of operations (one, or several in parentheses, with a default action),
// the accept of an operation, the alternatives the application shows for
// List, and the journal form.
//
// The set of objects belongs to the application; the framework keeps no
// list of chosen objects.
//
// State block: the shown alternatives with their marks
// (resetSelectionsForTest()).
#pragma once

#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/menu_item.h"

namespace wr {

// Command codes.
inline constexpr int kVkSelClear = 1;
inline constexpr int kVkSelComplement = 2;
inline constexpr int kVkSelExclude = 3;
inline constexpr int kVkSelInclude = 4;
inline constexpr int kVkSelIntersect = 5;
inline constexpr int kVkSelList = 6;
inline constexpr int kVkSelOnly = 7;
inline constexpr int kVkSelUndo = 8;

int VkSelectionCommand(VkTextIn word);
int vkSelectionTakesObjects(int code);
VkText vkSelectionDescription(int code);
VkMenuItem* vkSelectionButton(VkMenuItem* selection, int code);
void VkSelectionButtons(VkMenuItem* selection);
int VkSelectionAddCommand(VkMenuItem* selection, VkTextIn label);
// Queues the help lines of one command (line mode: words in upper case).
void VkSelectionHelp(int code, int lineMode, int defaultCode);

// Line mode: the input of one token; gives the item reached and the
// status (0 for ".." , which the interpreter goes on with).
VkMenuItem* VkSelectionTtyInput(VkMenuItem* selection, VkTtyToken& token, int& status);
// Runs the operation in progress: 0, or the refusal of its callback.
int VkSelectionTtyAccept(VkMenuItem* selection);
int VkSelectionIsOpen(VkMenuItem* selection);
void VkSelectionReset(VkMenuItem* selection);
VkText VkSelectionTtyPrompt(VkMenuItem* selection);
VkTextVec VkSelectionTtyChoices(VkMenuItem* selection);
void VkSelectionTtyShowChoices(VkMenuItem* selection, VkTextIn text);
void VkSelectionTtyHelp(VkMenuItem* selection, VkTextIn text);
// A command button accepted in the window: the journal command.
void VkSelectionNoteCommand(VkMenuItem* button);
// The journal form in a dialog accepted in the window: the command word
// (kind 5) or "( )" (kind 3); true when the object item's form follows.
bool VkSelectionJournalForm(VkMenuItem* selection);

// The buffer exchange around a callback of an item (Selection rules).
void vkSelectionBeforeCallback(VkMenuItem* item);
void vkSelectionAfterCallback(VkMenuItem* item);
const VkTextVec& vkSelectionShown();
const std::vector<int>& vkSelectionShownMarks();

// For tests.
void resetSelectionsForTest();

}  // namespace wr
