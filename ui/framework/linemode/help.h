// ui/framework/linemode/help.h: the framework's help: the help file of
// keyed sections shown for an item's help keys, the fixed topics of the
// Help menu (their texts are data: data/help/topics.hlp, built in as
// kVkHelpTopics), the selection help, and the layout routines of all help
// output. Help text goes to the message queue and is flushed as information.
//
// Help file: the first name for which a readable file is found is kept for
// the run; each name is tried as given, then under "/ombra/etc/" and
// "/usr/users/ombra/etc/". Its lines (at most 199 characters each) form
// sections: a line beginning "..KEY.." (case ignored) starts one, keyed by
// the rest of the line without surrounding blanks; lines beginning "%" are
// comments; lines before the first key are ignored. Shown, a section's
// lines beginning ".." are directives: "..ONLYLINE..", "..ONLYGRAPHICS.."
// and "..ONLYOFF.." choose the mode the following lines are shown in (line
// mode, window mode, both); "..NO MORE.." tells the caller to add no help
// of its own; "..HEADER.." text and "..SUBHEADER.." text give headings;
// other ".." lines are ignored. Any other line is a help line.
//
// State block: the help file's path and sections (loaded on first use), the
// built-in topics, the main item, the help-item list and the help-key
// reader (resetHelpForTest()). Units: a free unit while the file is read.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/framework/base/events.h"
#include "ui/framework/base/strings.h"
#include "ui/framework/base/text_lists.h"
#include "ui/framework/base/window_layer.h"

namespace wr {

// The built-in topics, one line each, ended by a null entry.
extern const char* const kVkHelpTopics[];

// Tries a help file name: 2 when a help file is already kept, 1 when this
// one is found and kept, 0 when no file of that name exists.
int VkHelpFileTry(VkTextIn name);
// The kept help file's path; none when there is none.
VkText vkHelpFilePath();

// Shows every section of the help file keyed by one of the keys (ignoring
// case), for line mode or window mode, and flushes the lines as
// information. 1 when no section matched (also without a readable help
// file), 0 when one did, -1 when one did and "..NO MORE.." was met.
int VkHelpShowKeys(std::span<const std::string> keys, bool lineMode);

// Layout. Each queues its lines; VkHelpClose also flushes the queue.
// VkHelpHeading, VkHelpSubheading and VkHelpLine are the base's (events.h).
void VkHelpClose();                    // empty line, five blanks and 70 dashes
// The selection help ("Line mode selection"), with or without its
// paragraph on wildcards, and the closing rule.
void VkHelpSelection(bool wildcards);

// The Help menu that the menu-item tree adds to the menu bar: entries in
// order, level 0 the PullDown "Help" itself, 1 its entries, 2 entries of
// the PullDown above them. Every MenuButton has the Nolog attribute; its
// callback is registered by VkHelpRegister (terminated-text convention).
// "Overall" is added only when a help file was found and the main item has
// help keys, or the main item has a CbkHlp (overallOnly).
struct VkHelpMenuEntry {
  int level;
  bool pullDown;
  const char* label;
  const char* actTxt;
  const char* callback;  // none for a PullDown
  const char* prompt;    // none when the label is the prompt
  bool overallOnly;
};
std::span<const VkHelpMenuEntry> vkHelpMenuEntries();
// Registers the callbacks of the Help menu's entries.
void VkHelpRegister();
// The main menu item, whose help "Overall" shows.
void vkSetHelpMainItem(VkMenuItem* item);

// The help keys of an item, as the menu-item tree gives them; installed by
// the tree. The hook of VkCbkHelp (VkItemHooks::helpTexts) shows them, for
// line mode when the program runs in line mode.
using VkHelpKeysOf = std::vector<std::string> (*)(const VkMenuItem* item);
void vkSetHelpKeysOf(VkHelpKeysOf keysOf);
int vkHelpTextsOf(VkMenuItem* item);

// Line-mode help on the names of a list: when a word is given and the
// item has a CbkHlp, the names that match the word (abbreviation or
// wildcard) become the help-item list for the time of VkCbkHelp(1, item),
// whose result is given; else 0.
int VkCbkHelpNames(VkMenuItem* item, VkTextIn word, std::span<const std::string> names);
// The help-item list while one exists (the buffer's "HelpItemList").
const VkTextVec* vkHelpItemList();

// For tests and the fuzz target: the help file's sections from these
// lines, as if read from a help file.
void vkHelpLoadLinesForTest(const std::vector<std::string>& lines);
// For tests: no help file, nothing loaded.
void resetHelpForTest();

}  // namespace wr
