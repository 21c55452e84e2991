// ui/windows/desktop.h: what the modules of the desktop interface share:
// the screen metrics and the numbering of controls, the window-side state
// of the menu items, the window procedures with the one event entry the
// port calls, the window operations of each item type, and the
// installation of the desktop as the framework's window layer.
//
// The framework reaches the desktop only through its window layer
// (ui/framework/base/window_layer.h): installDesktop() installs the port
// and a WindowLayer that answers every call with the desktop's own
// routines (WiStart, WiMainLoop, WiMsgBox, the items' window operations,
// ...). The port calls back only through wiHandleEvent.
//
// State block: the metrics, the items' window state, the window procedures
// and the flags below (resetDesktopForTest(), which also resets every
// module of the desktop).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/framework/base/window_layer.h"
#include "ui/framework/items/item_parts.h"
#include "ui/windows/port.h"

namespace wr {

// ---- screen metrics and control numbering ----
struct WiScreenMetrics {
  int charWidth = 7;          // VkCharWidth: one character cell
  int lineHeight = 21;        // VkLineHeight: one dialog line
  float lineFactor = 0.6f;    // VkLineFactor: a text line of a list or edit, of VkLineHeight
  int edge = 3;               // VkEdge: the margin inside a control
  int nextControlId = 10000;  // VkNextControlId: the last control identifier given
  int marginX = 0;            // the dialog margins, fixed by WiStart
  int marginY = 0;
};
WiScreenMetrics& wiMetrics();
// The next control identifier (the first is 10001).
int wiNewControlId();
// Pixels of a position in character units (VkPosToX, VkPosToY).
int wiPosX(float column);
int wiPosY(float line);

// ---- the window-side state of an item ----
struct WiItemState {
  // DialogBox and AttDialogBox: the recorded default push button; the
  // dialog's tooltip control.
  WiHandle defaultButton = 0;
  WiHandle toolTip = 0;
  // InputField.
  bool modified = false;
  VkText lastSeen;
  VkMenuItem* prefixField = nullptr;
  VkMenuItem* browse = nullptr;
  // PushButton images.
  WiHandle up = 0, down = 0, inactive = 0;
  int imageWidth = 0, imageHeight = 0;
  // OptionMenu.
  bool dynamic = false;
  VkTextVec shownLabels;
  // Selection.
  bool changed = false;
  // PFListBox: the prompt and value columns.
  int promptWidth = 6;
  int valueWidth = 6;
  // Matrix.
  int lastAction = 2;
  int nextAction = 2;
  bool rowsValid = false;
  std::array<VkMenuItem*, 6> buttons{};
  bool focusMoving = false;
  std::vector<int> columnWidths;
};
WiItemState& wiState(const VkMenuItem* item);

// ---- window procedures and the event entry ----
using WiWindowProc = int (*)(const WiEvent& event);
void wiSetWindowProc(WiHandle window, WiWindowProc proc);
// The procedure set for a window (nullptr none).
WiWindowProc wiWindowProcOf(WiHandle window);
// The port's sink: the key filter of forwarded keys, then the procedure of
// the event's window; 1 when handled.
int wiHandleEvent(const WiEvent& event);

// ---- the item types' window operations ----
struct WiTypeOps {
  void (*readControl)(VkMenuItem*) = nullptr;
  void (*showValue)(VkMenuItem*) = nullptr;
  void (*refreshList)(VkMenuItem*) = nullptr;
  void (*create)(VkMenuItem*) = nullptr;
  void (*update)(VkMenuItem*) = nullptr;
  void (*hide)(VkMenuItem*) = nullptr;
};
// One operation on an item by its type (nothing for a type without it).
void wiItemOp(VkItemOp op, VkMenuItem* item);
// The same operations as the framework's slots call them.
void wiCreate(VkMenuItem* item);
void wiUpdate(VkMenuItem* item);
void wiHide(VkMenuItem* item);
void wiShowValue(VkMenuItem* item);
void wiRefreshList(VkMenuItem* item);
void wiReadControl(VkMenuItem* item);

// ---- flags shared by the modules ----
// A typed value was refused (cleared when a field takes the focus or sees
// a change).
bool& wiErrorPending();
// The field a refusal of a read gave the keyboard, until it has it or a
// change is seen: no other field says a refusal of its own meanwhile.
VkMenuItem*& wiRefusedField();
// Set while WiMainLoop runs the start-up step (VkCreateJnlDbs).
bool& wiStartupStep();
// Set while the modal start-up dialog runs.
bool& wiStartupDialog();

// Whether the item lies in a dialog (a DialogBox above it).
bool wiInDialog(const VkMenuItem* item);
// The window of the DialogBox above the item (0 none).
WiHandle wiDialogWindow(VkMenuItem* item);

// ---- installation ----
// Installs the port and the desktop as the framework's window layer (the
// framework then runs in window mode unless it is asked for line mode or
// the port has no display).
void installDesktop(WiPort& port);

// For tests: every module of the desktop back to program start (the port
// and the layer stay as installed).
void resetDesktopForTest();

}  // namespace wr
