// ui/framework/tty/interpreter.h: the line-mode command interpreter: the
// command loop, the start-up questions, the interpretation of each token
// against the current item, command input files ("@file"), loops (LOOP ...
// END), comments, calculator escapes and operating-system commands.
//
// A command file drives the application's callbacks as typed commands do:
// each line is split into tokens, the tokens walk the item tree (menus,
// dialogs, fields), and the item a command reaches is accepted through
// VkItemActivate, which calls the registered routine with the item's
// action code (its ActTxt fragments, root first, then "+Acc") after the
// dialog's fields were put into the framework's buffer. Every accepted
// command is written to the journal.
//
// "!" runs an operating-system command only from a line the user wrote
// (typed, a command file, a journal replayed): values that are data (the
// start-up arguments, the COMMAND-FILE value) are given as value tokens,
// never split into a command line.
//
// Ends: the end of input, FORCED-EXIT and a signal that ends the session
// go through the framework's exit (0; 128 + the signal's number); an input
// error in line mode (the INPUT FILE ERROR and too-many-errors ends), and
// FORCED-EXIT after a command file that stopped at a failed line or ended
// inside a command, end with kVkTtyInputErrorExit. A command file that
// stops says at which line of which file; one whose reading ends inside a
// command it began (its last command unfinished, or its last line ending in
// the continuation "\") names the file and the command, which has not run,
// and counts as stopped early; the typed input may still finish it, which
// is said unless FORCED-EXIT ends the run (".." alone drops it, with a
// continued line). A blank continued line is no command. A file
// read from another that ends inside a command leaves it to the file that
// opened it; when input to that command is refused while it is in hand, the
// error names the inner file and the command. At most 1000 command files are open at once; a
// file opened by a line of another is read by the same reading, not a
// nested one. (An application end that says work was not kept turns an
// exit code 0 into kVkFailedRunExit, program_exit.h.)
//
// State block: the command path, the token queue, the command input files,
// the flags and counts of the line in hand (resetTtyForTest()).
#pragma once

#include <string>
#include <vector>

#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/strings.h"
#include "ui/framework/items/item_tty.h"

namespace wr {

inline constexpr int kVkTtyInputErrorExit = kVkFailedRunExit;

// Installs the interpreter's hooks for the items (command file read, the
// journal, the input of any item, "?" "??", the start-up dialog's run) and
// its attributes of callbacks around the items' buffer exchange.
void installTtyHooks();

// The line-mode start: the start-up questions, the journal, the command
// file and FORCED-EXIT of the arguments, then the command loop. Never
// returns.
[[noreturn]] void VkTtyStart();
// The start is complete (in either face: the application's start callback
// has run and the lists filled at start are filled): the application makes
// its start final (vkSetStartDone) and the journal keeps its opening.
void vkTtyStartComplete();
// Reads lines and interprets them until the program ends.
[[noreturn]] void VkTtyLoop(const std::string& firstPrompt);
// Interprets one line; gives the next prompt.
std::string VkTtyInput(VkTextIn line);
// Interprets one value (data, never split); gives the next prompt.
std::string vkTtyInputValue(VkTextIn value);
// Reads the command input file of that name ("@" and the name as one
// value, never split into a command line); gives the next prompt.
std::string vkTtyInputFile(VkTextIn file);

// Runs the start-up dialog: 1 answered, 0 aborted or input ended.
int VkTtyJnlDbsInput(VkMenuItem* dialog);

// 1 while a command input file is open.
int VkCmdFileOpen();
VkMenuItem* VkTtyCurrentItem();
// Whether a line-mode command is half entered (the path holds more than
// the root).
bool vkTtyCommandInProgress();
// Whether a command file stopped before its end at a failed line.
bool vkTtyCommandFileStoppedEarly();
// Whether the arguments ask the program to end after its start-up command
// file (FORCED-EXIT=ON, case ignored).
bool vkTtyForcedExit();
// A signal that ends the session: the banner, then the framework's exit
// with the code of a process ended by that signal.
[[noreturn]] void vkTtyEndBySignal(int signal);
// Whether the last callback's JnlTextReplace wrote the command's journal
// line in its place (cleared by the call).
bool vkTtyTakeReplaced();
// The command path, root first (for tests and the command pane).
std::vector<VkMenuItem*> vkTtyPath();
// The line-mode root (the main menu bar; the tree root without one).
VkMenuItem* vkTtyRoot();
// The status of the last callback the interpreter called (0 done).
int vkTtyLastStatus();
// Whether an error ended the last line.
bool vkTtyLineError();

// Window mode's command pane keeps the command after an error (the hints
// in place of the program's end). Line mode by default.
void vkTtySetCommandPane(bool pane);

void resetTtyForTest();

}  // namespace wr
