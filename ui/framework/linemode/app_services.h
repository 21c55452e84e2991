// ui/framework/linemode/app_services.h: the framework's services for the
// application that rest on the operating system and on line mode (running
// commands, the current directory and file access, printed screen output
// and its page poll, start-up values by name, field values as text, flag
// and state requests), and the installation of what the line-mode layer
// offers the rest of the framework (the exit's journal and parent steps,
// the help texts of an item, the journal's identification).
//
// Commands: VkRunCommand is the one entry that hands a text to the
// command interpreter, and it serves only the "!" command of line mode:
// the text the user wrote (typed, in a command file, in a journal being
// replayed). No value that is data (argument values, field values, pick
// results, names read from files) may be passed to it. The application's
// AISYST runs a program it composed without a command interpreter.
//
// State block: none of its own. Units: none.
#pragma once

#include <string>
#include <vector>

#include "ui/framework/base/strings.h"

namespace wr {

// Longest command line the interpreter is given ("/bin/sh -c " included).
inline constexpr int kVkCommandLineLength = 519;

// Runs a command the user wrote through the command interpreter in the
// current directory and waits for it (unless noWait; no caller sets it).
// Its exit status is not used; a command that cannot be started is
// ignored; one too long is refused with a warning.
void VkRunCommand(VkTextIn command, bool noWait);
// The words of a program's command for AISYST: split at white space; a
// word in double quotes may hold blanks.
std::vector<std::string> vkProgramWords(std::string_view command);

// The current directory; none when it cannot be had.
VkText VkGetCwd();
// 1 when the file exists with the access the mode asks ("R", "r", "X",
// "x" reading, "W", "w" writing; empty: existence only); 0 otherwise and
// for a none path.
int VkFileAccess(VkTextIn path, VkTextIn mode);

// Installs the services above behind common/ai_services.h (AISYST, AIPRWL,
// AIPAGE, AIGARI, AIGARP, AIGVAL, AISAFL, AICLFL, AISAST, AICLST), the
// exit's steps (the journal's closing lines, the parent process told) and
// the help texts of items into the base's VkItemHooks, keeping the others.
void installLineModeServices();
// The exit's step for a connected parent: the event -1 to the record
// "Parent", then its close and delete.
void vkTellParentExit();

}  // namespace wr
