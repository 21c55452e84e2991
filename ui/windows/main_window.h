// ui/windows/main_window.h: the main window and the message loop: the
// window with the menu bar of the menu description, the row of tool
// buttons, an optional docked graphics window, the read-only message pane
// and the command pane; the screen metrics measured at the start; the
// wait and arrow cursors around callbacks; the list of open modeless
// dialogs; the clipboard buttons and their target; and the start-up
// commands (the start-up dialog, COMMAND-FILE, FORCED-EXIT).
//
// Tool buttons: 980 status, 979 command-pane toggle, 981 read and 982
// close a command input file, 993 cut, 994 copy, 995 paste.
//
// State block: the main window, its tool buttons, message pane, docked
// graphics window with its pick, clipboard target and open dialogs
// (resetWiMainWindowForTest).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ui/framework/base/strings.h"
#include "ui/framework/items/menu_item.h"
#include "ui/windows/port.h"

namespace wr {

inline constexpr int kWiGapX = 7;
inline constexpr int kWiGapY = 7;
inline constexpr int kWiStatusButton = 980;
inline constexpr int kWiToggleButton = 979;
inline constexpr int kWiOpenFileButton = 981;
inline constexpr int kWiCloseFileButton = 982;
inline constexpr int kWiCutButton = 993;
inline constexpr int kWiCopyButton = 994;
inline constexpr int kWiPasteButton = 995;

void WiStart(int count, std::span<const VkText> vector);
// Builds the children, shows the window, runs the start-up dialog and the
// start-up commands, then the message loop.
void WiMainLoop();
void WiSetTitle(VkTextIn text);
void WiLayout();
void WiBusyCursor();
void WiArrowCursor();
void WiShutdown();

WiHandle wiMainWindow();
// The program title: the framework's (name, two blanks, version).
std::string wiProgramTitle();
WiHandle wiMessagePane();
WiRect wiMessagePaneRect();
WiHandle wiMainToolTip();
int wiToolButtonWidth();
int wiToolButtonHeight();
WiHandle wiToolButton(int id);
WiHandle wiDockedGraphics();
// Appends a text to the message pane (a newline added when it has none),
// at most 10000 characters kept.
void wiMessagePaneAppend(std::string_view text);
void wiSetClipboardTarget(WiHandle control, VkMenuItem* item);
WiHandle wiClipboardTarget();
// Clipboard action 1 cut, 2 copy, 3 paste on the target.
void wiClipboardAction(int action);
// Docks a graphics window that announced itself: the first child of the
// main window, or the next one once the docked window is gone. Its
// procedure (set before it announces itself) sees its events first; the
// main window then takes a left-button press and release close together
// as a pick.
void wiDockGraphicsWindow(WiHandle window);
// The docked graphics window is being destroyed: the panes take its place.
void wiUndockGraphicsWindow(WiHandle window);

// The open modeless dialogs, in the order they were opened.
void wiOpenDialogAdd(VkMenuItem* dialog);
void wiOpenDialogRemove(VkMenuItem* dialog);
VkMenuItem* wiOpenDialogFind(WiHandle window);
const std::vector<VkMenuItem*>& wiOpenDialogs();

// The first item below the main-window item (a depth-first walk through
// the children) for which the test holds; null when none.
VkMenuItem* wiFindItem(bool (*test)(VkMenuItem* item, const void* arg), const void* arg);

void resetWiMainWindowForTest();

}  // namespace wr
