// ui/framework/tty/window_form.h: what the accept path needs of line mode
// when a command is given in a window: the journal form of the accepted
// command (the same line-mode command that typing it would give), the
// gate that refuses a window's command while a line-mode command is half
// entered, and whether a dialog is being answered in line mode.
//
// Journal form: outside any dialog the path from the top (each item's
// line-mode word, with its JnlReplace and JnlNewline); in a dialog the
// dialog's path, then its items in line-mode order: a box's chosen
// button, a field's or list's value, a matrix, multiple list, selection or
// text edit in its own form, a toggle's ON or OFF; a dialog or label that
// chooses its fields (Select) as LOOP, the word and form of each child
// changed since the dialog was shown or last accepted, END. An item met
// twice while it is offered cannot be written in line-mode syntax: a
// warning says so and nothing is written.
//
// Installed by installTtyHooks() into the base's VkItemHooks.
//
// State: the forms of the loops' children as their dialogs were shown or
// last accepted, and the dialog of the pending lines (the journal entries
// are the journal's).
#pragma once

#include "ui/framework/items/menu_item.h"

namespace wr {

// The journal step of an accept (window mode, mode 0 only): the command's
// journal form, as its values stand after the callback; written by
// vkWindowJournalCommit once the command's work is kept (a command refused
// after it writes nothing; one refused part-way whose objects are kept
// writes its mark before its first line).
void vkWindowJournal(VkMenuItem* item, int mode);
// 1 when the journal did not take a line of it (reported; the command is
// then refused), else 0.
int vkWindowJournalCommit();
// Notes the forms of the children of the dialog's loops as it shows them
// (the window layer calls it when it shows the dialog).
void vkWindowFormShown(VkMenuItem* dialog);
// 1 (refused, with "Complete linemode command first.") when a window's
// item is accepted while a line-mode command is in progress; an item with
// Exit then ends the program through VkQuit.
int vkLineModeGate(VkMenuItem* item, int mode, int kind);
// Whether line mode's command in progress lies in the dialog.
bool vkAnsweredInLineMode(const VkMenuItem* dialog);
// The journal form's lines for the item (for tests; nothing written).
std::vector<std::string> vkWindowJournalLines(VkMenuItem* item);

}  // namespace wr
