// ui/windows/command_pane.h: the command pane of the main window: a prompt
// and an input line under the message pane, and on the right the words
// the current line-mode command accepts with eight buttons for the special
// line-mode inputs. Every line typed, chosen or made by a button runs
// through WiRunCommand in the framework's line-mode interpreter, against
// the same item tree as the dialogs. The command-file tool buttons of the
// main window read and close command input files through the same path.
//
// Controls: prompt 991, input 992, pane buttons 983 to 990, the choice
// list (id 0).
//
// State block: the pane-on flag, the controls, the choices, the sizes of
// the last layout, the command-file folder (resetWiCommandPaneForTest).
#pragma once

#include <string>

#include "ui/framework/base/strings.h"
#include "ui/windows/port.h"

namespace wr {

inline constexpr int kWiPromptId = 991;
inline constexpr int kWiInputId = 992;
inline constexpr int kWiPaneSeparator = 0;  // "- - - - - -"

// Runs one command line (its CR LF end taken off); with refresh the pane
// follows the command.
void WiRunCommand(int refresh, VkTextIn text);
// Reads a command input file whose name is data (a start-up argument, a
// file chosen): the name goes to the interpreter as one value.
void wiRunCommandFile(int refresh, VkTextIn file);

// The sizes the layout uses (kept from the last layout where it has none).
struct WiPaneSizes {
  int listHeight = 0;
  int buttonHeight = 0;
  int listWidth = 0;
  int buttonWidth = 0;
  int inputHeight = 0;
  int promptHeight = 0;
};
WiPaneSizes& wiPaneSizes();
bool wiPaneOn();
void wiSetPaneOn(bool on);
bool wiPaneHasList();
bool wiPaneHasInput();
WiHandle wiPaneInput();
WiHandle wiPanePrompt();
WiHandle wiPaneList();
WiHandle wiPaneButton(int id);
// Creates the prompt and input, the choice list and the buttons (each
// only when missing).
void wiPaneCreateInput();
void wiPaneCreateList();
void wiPaneRefresh(VkTextIn prompt);
// Places the pane: the columns right of `leftWidth` (the graphics width,
// or the message pane's without one), the prompt and input at y.
void wiPanePlace(int leftWidth, const WiRect& client, int inputY, int inputWidth);
// The command-file state of the last layout.
bool& wiPaneFileOpenAtLayout();
// The main window's commands of the pane and of the tool buttons 979, 981
// and 982; 1 when handled.
int wiPaneCommand(const WiEvent& e);

void resetWiCommandPaneForTest();

}  // namespace wr
