// ui/framework/base/program_exit.h: the preparation and polling of printed
// output, the framework's single exit, and the delivery of a graphics pick
// to the menu item armed for it.
//
// VkExit is the end of every run that the framework ends (end of line-mode
// input, a callback's -1, FORCED-EXIT, the main window closed, a signal
// that ends the session): the window layer's shutdown, the application's
// end (the session closes its database, print file and drawing library),
// the journal's closing line, a connected parent process told, then
// ENDPRG(0) (vkExitWith: another code, for the ends a script must tell
// apart; an application end that says its work was not all kept turns a
// code 0 into kVkFailedRunExit). It runs once; a second call does nothing.
// Only the application's own stop (File > Exit) ends the program past it.
//
// State block: printing prepared, the application's end, the exit done,
// failed run and parent connected flags, the pick (armed and remembered item, mode,
// window, position, button, keys, the hit values and descriptions)
// (resetProgramExitForTest()). Units: none (ENDPRG closes them all).
#pragma once

#include <cstdint>

#include "ui/framework/base/text_lists.h"
#include "ui/framework/base/window_layer.h"

namespace wr {

// The exit code of a run that did not do all it was asked to (an input
// error, a command file that stopped early, work that was not saved).
inline constexpr int kVkFailedRunExit = 2;

// Opens or re-titles the print text window (window mode) and marks
// printing prepared.
void VkPrintInit(VkTextIn title, int flag);
// 2 when the user asked for an interrupt or (window mode) pressed the
// print window's Stop, else 1 (go on).
int VkPrintPoll();
// When printing is prepared: in window mode resets the print text window
// (before every listing); in line mode clears the state.
void VkPrintEnd();

void VkExit();
// VkExit ending with the exit code given (kVkFailedRunExit in place of 0
// once the run was noted as failed).
void vkExitWith(int code);
// The run failed to do some of what it was asked, though it goes on (a
// command that the journal could not take): its end is not a code 0 but
// kVkFailedRunExit, at the framework's exit and at the application's own
// stop, which asks vkRunFailed.
void vkNoteFailedRun();
bool vkRunFailed();
// The end of every run the framework ends. It does not accept the Exit
// item: the application's Exit callback ends the process past the
// framework's exit (no closing line, its own exit code), while these ends
// close the session through the application's end (vkSetApplicationEnd).
void VkQuit();
// What the application closes at the framework's exit, before the journal
// gets its closing line; none by default. It gives 0, or kVkFailedRunExit
// when work of the session was not kept, which the exit then ends with in
// place of a code 0.
void vkSetApplicationEnd(int (*end)());
void vkSetParentConnected(bool connected);
bool vkParentConnected();

// Pick buttons 1 Left, 2 Middle, 3 Right; keys 1 None, 2 Shift, 3 Ctrl;
// mode 1 line mode, 0 graphics.
struct VkPick {
  VkMenuItem* armed = nullptr;
  VkMenuItem* remembered = nullptr;
  int mode = 0;
  std::intptr_t window = 0;
  float x = 0;
  float y = 0;
  int button = 1;
  int keys = 1;
  VkTextVec hitValues;
  VkTextVec hitDescriptions;
  VkMenuItem* openDialog = nullptr;  // asked for by the pick callback
};
VkPick& vkPickState();

// Arms an item for picks; mode 0 also remembers it as the item to re-arm.
void VkPickArm(VkMenuItem* item, int mode);
// Disarms, then (flag 1) arms the remembered item again when it is shown.
void VkPickRearm(int flag);
// A click in a graph, from the screen driver.
void VkGraPointPicked(std::intptr_t window, float x, float y, int button, int keys);

// For tests: nothing prepared, armed or done.
void resetProgramExitForTest();

}  // namespace wr
