// ui/framework/items/menu_tree.h: walking and querying the menu-item tree:
// lookups by kind of ancestor, the two walks (within a dialog, through the
// main menus), the line-mode lookup of a typed word among the children,
// the active, visible, enabled and reachable rules, the application flags
// and states with the current state, and the condition names of the main
// menus and toolbars.
//
// State block: the current state ("None"), the sets of application flags
// and states, the condition names collected from the main menus and the
// toolbars, the tree's root, main window and menu bar, the Debug menu
// (resetMenuTreeForTest()). Names of states and flags compare ignoring case.
#pragma once

#include "ui/framework/items/menu_item.h"

namespace wr {

// ---- the tree's own items ----
// The root (type Root) with the main window (type MainWindow) under it.
void vkSetTreeRoot(VkMenuItem* root, VkMenuItem* mainWindow);
VkMenuItem* vkTreeRoot();
VkMenuItem* vkTreeMainWindow();
void vkSetMainMenuBar(VkMenuItem* menuBar);
VkMenuItem* vkMainMenuBar();
// The top-level PullDown labelled "Debug" (ignoring case), looked for once
// the tree is built: the search stops at the first top-level item so
// labelled.
void vkFindDebugMenu();
VkMenuItem* vkDebugMenu();

// ---- lookups (null when nothing is found) ----
VkMenuItem* VkItemRoot(VkMenuItem* item);
bool vkIsDialog(const VkMenuItem* item);  // DialogBox or AttDialogBox
VkMenuItem* VkItemDialog(VkMenuItem* item);
VkMenuItem* VkItemDialogBox(VkMenuItem* item);
VkMenuItem* VkItemSelection(VkMenuItem* item);
bool VkItemInSelection(VkMenuItem* item);
bool VkItemIsBelow(const VkMenuItem* item, const VkMenuItem* other);
VkMenuItem* VkItemTransparentButton(VkMenuItem* item);

// ---- walks ----
using VkItemTest = bool (*)(VkMenuItem* item, const void* arg);
using VkItemStep = VkMenuItem* (*)(VkMenuItem* item);
VkMenuItem* VkItemWalk(VkMenuItem* start, VkItemTest test, const void* arg, VkItemStep next);
VkMenuItem* VkDialogWalkNext(VkMenuItem* item);
VkMenuItem* VkMenuWalkNext(VkMenuItem* item);
bool VkItemHasIdent(const VkMenuItem* item, VkTextIn name);
VkMenuItem* VkDialogFindIdent(VkMenuItem* dialog, VkTextIn name);
bool VkItemIsPickable(VkMenuItem* item);
VkMenuItem* VkItemNextPickable(VkMenuItem* item);
VkMenuItem* VkItemFindChild(VkMenuItem* item, VkTextIn word, int all);
VkMenuItem* VkItemFirstActive(VkMenuItem* item);
VkMenuItem* VkItemNextActiveSibling(VkMenuItem* item);
VkMenuItem* VkItemNextActive(VkMenuItem* item);
VkMenuItem* VkTtyNextSibling(VkMenuItem* item);
VkMenuItem* VkTtyNextActive(VkMenuItem* item);

// ---- the rules ----
bool VkItemStateHolds(const VkMenuItem* item);
bool VkItemAppStateHolds(const VkMenuItem* item);
bool VkItemFlagHolds(const VkMenuItem* item);
bool VkItemIsActive(VkMenuItem* item);
bool VkItemIsVisible(VkMenuItem* item);
bool VkItemIsEnabled(VkMenuItem* item);
bool VkItemIsReachable(VkMenuItem* item);
// The own-label flag of a RadioButton (0 for null or another type).
int VkRadioButtonOwnsLabel(const VkMenuItem* item);
// 1 when the item is a ToggleButton that is on.
int VkToggleIsOn(const VkMenuItem* item);

// ---- application flags and states, the current state ----
void VkAppStatesSet(const VkTextVec& names, VkMenuItem* item);
void VkAppStatesClear(const VkTextVec& names, VkMenuItem* item);
void VkAppFlagsSet(const VkTextVec& names, VkMenuItem* item);
void VkAppFlagsClear(const VkTextVec& names, VkMenuItem* item);
const VkTextVec& vkAppStates();
const VkTextVec& vkAppFlags();
void VkCurStateSet(VkTextIn name, VkMenuItem* item);
VkTextIn vkCurState();
void VkConditionNamesInit();
void VkMainMenuRefresh();

// For tests: the state "None", no flags, states or condition names, no tree.
void resetMenuTreeForTest();

}  // namespace wr
