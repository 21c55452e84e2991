// ui/windows/dialogs.h: dialog boxes and control events. Every DialogBox
// item of the menu description becomes a modeless dialog with one control
// per child item, placed by the items' positions in character units; the
// registry of control events and its dispatcher, the forwarding of Return
// and F1 from controls to their dialog, the default push button, the
// fitting of a dialog around its controls, attached dialogs (AttDialogBox),
// the row of final buttons, plain labels and the F1 help of fields.
//
// Control events (kinds 1 to 9): Clicked, DoubleClicked, HelpKey,
// ReturnKey, Changed, SelChanged, FocusIn, FocusOut, OwnerDraw; at most one
// handler per (dialog window, kind, item), registering again replaces it,
// a null handler removes it.
//
// Each showing of a dialog gives the keyboard to its first field; one that
// line mode is answering is shown without taking the keyboard from the
// command pane.
//
// State block: the event registry, the key forwarding entries, the extents,
// each dialog's frame with all its contents and the dispatch state
// (resetWiDialogsForTest).
#pragma once

#include <initializer_list>

#include "ui/framework/items/item_parts.h"
#include "ui/windows/desktop.h"

namespace wr {

enum WiCtlKind : int {
  kWiClickedEvent = 1,
  kWiDoubleClickedEvent = 2,
  kWiHelpKeyEvent = 3,
  kWiReturnKeyEvent = 4,
  kWiChangedEvent = 5,
  kWiSelChangedEvent = 6,
  kWiFocusInEvent = 7,
  kWiFocusOutEvent = 8,
  kWiOwnerDrawEvent = 9,
};

using WiCtlHandler = void (*)(VkMenuItem* item);

// The event being handled: readable by the handlers; a handler may set
// handled to 0 to let the default processing go on.
struct WiDispatchState {
  WiEvent event;
  int kind = 0;
  int handled = 0;
};
WiDispatchState& wiDispatchState();

// The four types of this module.
WiTypeOps WiDialogBoxProcs();
WiTypeOps WiAttDialogBoxProcs();
WiTypeOps WiFinalButtonsProcs();
WiTypeOps WiLabelProcs();

// Creates the dialog of a DialogBox when it has none, or puts it back in
// the open dialogs; then accepts it (which updates and shows it).
void WiPopDialog(VkMenuItem* item);

// ---- events ----
// Registers the handler for the item's control in the window of the
// dialog (the DialogBox above `dialog`, or the main window outside one).
void wiCtlRegister(VkMenuItem* dialog, int kind, VkMenuItem* item, WiCtlHandler handler);
// 1 when an entry of the event's window took the event.
int wiCtlDispatch(const WiEvent& e);
// Key-up of these codes in the item's control goes to the item's dialog.
void wiForwardKeys(VkMenuItem* item, std::initializer_list<int> codes);
// The key filter: 1 when the event is a forwarded key (then handled).
int wiKeyFilter(const WiEvent& e);
// A control of the program's by its id within a window (0 none).
WiHandle wiControlById(WiHandle window, int id);
// Creates a control as a child of the window and records its id.
WiHandle wiCreateControl(WiCreate c);

// ---- default push button ----
void wiMakeDefault(VkMenuItem* button);
void wiRestoreDefault(VkMenuItem* item, bool on);
void wiPressDefault(VkMenuItem* item);

// ---- controls and dialogs ----
// Records the control's rectangle in the extents, shows and enables it.
void wiShowEnable(WiHandle control, bool enabled);
void wiResetExtents();
// Fitting and growing keep the dialog on the desktop: one taller or wider
// than the desktop is cut to it and its contents scroll.
void wiFitDialog(WiHandle dialog);
void wiGrowDialog(WiHandle dialog, int width, int height);
// A control's rectangle relative to its dialog's top left (the contents
// not scrolled).
WiRect wiControlRect(WiHandle control);
void wiDisableControls(VkMenuItem* dialog);
void wiEnableControls(VkMenuItem* dialog);
// Creates the static label of any item at its PosLab (not shown).
void wiLabelWindow(VkMenuItem* item);
// Hides the dialog (or the attached dialog) of the item.
void wiDialogHide(VkMenuItem* item);
// Opens an attached dialog (the choice of an OptionButton or PushButton).
void wiAttachedOpen(VkMenuItem* attached);
// F1 on a field: the framework's help, then the type's help.
void wiHelpKey(VkMenuItem* item);
// Selects the Transparent RadioButton that contains the item.
void wiTransparentSelect(VkMenuItem* item);
// The window of the dialog controls of the item are made in (0 none).
WiHandle wiParentWindow(VkMenuItem* item);

void resetWiDialogsForTest();

}  // namespace wr
