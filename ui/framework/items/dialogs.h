// ui/framework/items/dialogs.h: dialog boxes, final buttons and labels,
// the dialogs registered by name, the graphics-pick arming of a dialog, and
// the journal-and-database dialog (the start-up dialog that the
// description's OmbraDbs or OmbraJnl item makes).
//
// State block: the registered dialog names; the start-up dialog with its
// fields, buttons and switches (resetDialogsForTest()).
#pragma once

#include "ui/framework/items/menu_item.h"

namespace wr {

// ---- final buttons ----
// The row of the button table whose name equals the name ignoring case; -1.
int VkFinalButtonRow(VkTextIn name);
// The tip of the button of that name (exact case); none for others.
VkText VkFinalButtonTip(VkTextIn name);
// Makes the button of that name under the FinalButtons; 0 when the name is
// not in the table.
int VkFinalButtonAdd(VkMenuItem* finalButtons, VkTextIn name);

// ---- dialogs by name ----
void VkDialogRegister(VkTextIn name, VkMenuItem* dialog);
VkMenuItem* VkDialogByName(VkTextIn name);

// Every control of the dialog shows its item's value again (nothing for
// items without a control): after line mode gave the items their values,
// so that the dialog, when it is shown, offers what the command took.
void VkDialogShowValues(VkMenuItem* dialog);

// ---- graphics picks (window mode; nothing in line mode) ----
void VkDialogPickFocus(VkMenuItem* item);
void VkDialogPickArm(VkMenuItem* item);
void VkDialogPickDisarm(VkMenuItem* item);

// ---- the journal-and-database dialog ----
// Builds the dialog "JnlDbs" under the parent: database 1 for OmbraDbs,
// 0 for OmbraJnl; the program name is the description's.
VkMenuItem* VkJnlDbsBuild(VkMenuItem* parent, int database, VkTextIn programName);
int VkJnlDbsExists();
VkMenuItem* vkJnlDbsDialog();
// The attribute setter of OmbraDbs and OmbraJnl: ActTxt and CbkUpd on the
// dialog, CbkAcc on its OK button, UpperCase; 0 for any other code.
int VkSetOmbraJnlDbsAttrib(const VkAttrValue& value);
VkText VkJnlDbsFilename(VkMenuItem* root);
VkText VkJnlDbsExtension();
VkText VkJnlDbsStatus(VkMenuItem* root);
void VkJnlDbsSetStatus(VkTextIn name);
// Line mode: runs the dialog (-1 when there is none); its result.
int VkJnlDbsRun();
// Marks the dialog running (the window's start-up dialog), so that
// VkJnlDbsSetStatus acts.
void vkJnlDbsSetRunning(bool running);

// For tests.
void resetDialogsForTest();

}  // namespace wr
