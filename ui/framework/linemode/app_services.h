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
// Printed screen output: in window mode the lines go to the print text
// window and the page poll answers 2 after an interrupt; in line mode the
// print window is the console: the lines go to standard output, and after
// a screen page the user answers kVkPagePrompt on standard input (unit 5)
// when it is a terminal: RETURN (or any answer but END) goes on, END (or an
// abbreviation, in any case) and the end of input stop the listing. Input
// that is a file or a pipe is not read there: the listing goes on.
//
// State block: the tests' choice of the page prompt
// (setConsolePagePromptForTest). Units: 5 for the page prompt's answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/strings.h"

namespace wr {

// The prompt of line mode at the end of a screen page of a listing.
inline constexpr std::string_view kVkPagePrompt = "Press RETURN for the next page, or type END to stop the listing: ";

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

// For tests: whether the console's page prompt is asked (nothing: when
// unit 5 is a terminal).
void setConsolePagePromptForTest(std::optional<bool> ask);

}  // namespace wr
