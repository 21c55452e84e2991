// ui/framework/items/menu_tree.cpp: lookups, walks, the rules for shown,
// enabled and active items, application flags and states, condition names.
#include "ui/framework/items/menu_tree.h"

#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/item_tty.h"

namespace wr {
namespace {

// The names that items of one part of the window use in their conditions.
struct ConditionNames {
  // Filled by VkConditionNamesInit from the built tree and read by changeSet, which redraws the
  // menus or the toolbars just when a changed name occurs in the matching list here.
  VkTextVec states, appStates, flags;
};

// The whole state of this unit. The item pointers are borrowed from the item store, so replacing
// this struct forgets the tree without freeing an item.
struct TreeState {
  VkText current = std::string("None");
  VkTextVec appStates;
  VkTextVec appFlags;
  ConditionNames mainMenu;
  ConditionNames toolBar;
  VkMenuItem* root = nullptr;
  VkMenuItem* mainWindow = nullptr;
  VkMenuItem* menuBar = nullptr;
  VkMenuItem* debugMenu = nullptr;
};

TreeState& ts() {
  static TreeState s;
  return s;
}

bool holdsIC(const VkTextVec& set, VkTextIn name) { return VkStrVecIndexIC(name, set) >= 0; }

// An empty names list gives false here, so the rules below treat an empty condition list as
// fulfilled before they call this.
bool anyIn(const VkTextVec& names, const VkTextVec& set) {
  for (const VkText& n : names) {
    if (holdsIC(set, n)) return true;
  }
  return false;
}

// Without a current state, or with "None", the IfState conditions are switched off altogether; see
// VkItemStateHolds.
bool stateIsNone() { return !ts().current || VkStrEqualIC(ts().current, "None"); }

// Skips none texts and names already held in another case: adding "Run" and "RUN" to an empty list
// leaves just "Run".
void addAll(VkTextVec& to, const VkTextVec& names) {
  for (const VkText& n : names) {
    if (n && !holdsIC(to, n)) to.push_back(n);
  }
}

void collect(const VkMenuItem* item, ConditionNames& into) {
  addAll(into.states, item->ifState);
  addAll(into.appStates, item->ifAppState);
  addAll(into.flags, item->ifFlag);
}

void collectBelow(const VkMenuItem* item, ConditionNames& into) {
  collect(item, into);
  // The button's own names are taken, but the walk stops there: what hangs below it, such as its
  // dialog, is not drawn in the menus, and a change of its conditions needs no menu refresh.
  if (item->type == kVkPushButton || item->type == kVkMenuButton) return;
  for (const VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) collectBelow(c, into);
}

// Adds (or removes) the names in the set; then refreshes what uses them.
void changeSet(VkTextVec& set, const VkTextVec& names, bool add, VkTextVec ConditionNames::*kind, VkMenuItem* item) {
  if (names.empty()) return;
  // Clearing names from an empty set cannot change anything, so no redraw is considered.
  if (!add && set.empty()) return;
  bool mainUses = false;
  bool toolUses = false;
  for (const VkText& n : names) {
    if (!n) continue;
    const int at = VkStrVecIndexIC(n, set);
    // Skips a name that is already as wanted: add with at 3 (true == true) or remove with at -1
    // (false == false). Only real changes reach the lines below and can cause a redraw.
    if (add == (at >= 0)) continue;
    if (add) {
      set.push_back(n);
    } else {
      set.erase(set.begin() + at);
    }
    mainUses = mainUses || holdsIC(ts().mainMenu.*kind, n);
    toolUses = toolUses || holdsIC(ts().toolBar.*kind, n);
  }
  // The redraws wait until the loop is done, so several changed names cost one refresh at most. A
  // null item suppresses the menu refresh but not the toolbar layout.
  if (mainUses && item != nullptr) VkMainMenuRefresh();
  if (toolUses) windowLayer().WiLayout();
}

bool isBox(const VkMenuItem* item) {
  return item != nullptr && (item->type == kVkOptionMenu || item->type == kVkRadioBox);
}

}  // namespace

// ---------------------------------------------------------------- the tree's items

void vkSetTreeRoot(VkMenuItem* root, VkMenuItem* mainWindow) {
  ts().root = root;
  ts().mainWindow = mainWindow;
}
VkMenuItem* vkTreeRoot() { return ts().root; }
VkMenuItem* vkTreeMainWindow() { return ts().mainWindow; }
void vkSetMainMenuBar(VkMenuItem* menuBar) { ts().menuBar = menuBar; }
VkMenuItem* vkMainMenuBar() { return ts().menuBar; }

void vkFindDebugMenu() {
  ts().debugMenu = nullptr;
  for (VkMenuItem* c = ts().menuBar ? ts().menuBar->firstChild : nullptr; c != nullptr; c = c->next) {
    if (VkStrEqualIC(VkItemLabel(c), "Debug")) {
      if (c->type == kVkPullDown) ts().debugMenu = c;
      // Stops at the first item so labelled even when it is not a PullDown; the Debug menu then
      // stays null although a later PullDown might carry the same label.
      return;
    }
  }
}
VkMenuItem* vkDebugMenu() { return ts().debugMenu; }

// ---------------------------------------------------------------- lookups

VkMenuItem* VkItemRoot(VkMenuItem* item) {
  while (item != nullptr && item->parent != nullptr) item = item->parent;
  return item;
}

bool vkIsDialog(const VkMenuItem* item) {
  return item != nullptr && (item->type == kVkDialogBox || item->type == kVkAttDialogBox);
}

VkMenuItem* VkItemDialog(VkMenuItem* item) {
  while (item != nullptr && !vkIsDialog(item)) item = item->parent;
  // The search starts at the item itself, so a dialog is its own dialog. Null means that the item
  // stands outside any dialog, which other rules use to recognise items of the main menus.
  return item;
}

VkMenuItem* VkItemDialogBox(VkMenuItem* item) {
  while (item != nullptr && item->type != kVkDialogBox) item = item->parent;
  return item;
}

VkMenuItem* VkItemSelection(VkMenuItem* item) {
  while (item != nullptr && item->type != kVkSelection) item = item->parent;
  return item;
}

bool VkItemInSelection(VkMenuItem* item) { return VkItemSelection(item) != nullptr; }

// Strictly below: an item is not below itself. As the test follows parent links alone, a compound
// item's part counts as below its owner though it is not among the owner's children.
bool VkItemIsBelow(const VkMenuItem* item, const VkMenuItem* other) {
  if (item == nullptr || other == nullptr) return false;
  for (const VkMenuItem* p = item->parent; p != nullptr; p = p->parent) {
    if (p == other) return true;
  }
  return false;
}

// The search begins at the parent, so a transparent button does not find itself. It ends at the
// enclosing dialog, and buttons outside that dialog have no effect.
VkMenuItem* VkItemTransparentButton(VkMenuItem* item) {
  for (VkMenuItem* p = item ? item->parent : nullptr; p != nullptr; p = p->parent) {
    if (VkRadioButtonItem* b = vkRadioButton(p); b != nullptr && b->transparent == 1) return p;
    if (vkIsDialog(p)) return nullptr;
  }
  return nullptr;
}

// ---------------------------------------------------------------- walks

VkMenuItem* VkItemWalk(VkMenuItem* start, VkItemTest test, const void* arg, VkItemStep next) {
  // The start item is tested as well. The step function alone ends the walk, so it must reach null
  // at some point.
  for (VkMenuItem* i = start; i != nullptr; i = next(i)) {
    if (test(i, arg)) return i;
  }
  return nullptr;
}

// Visits a parent before its children. With a dialog holding A (children B, C) and D, the order is
// A, B, C, D and then null.
VkMenuItem* VkDialogWalkNext(VkMenuItem* item) {
  if (item == nullptr) return nullptr;
  // A dialog hanging under the item is a walk of its own, so its content is passed over and the
  // walk goes on with the next sibling.
  if (item->firstChild != nullptr && !vkIsDialog(item->firstChild)) return item->firstChild;
  // Climbs until an ancestor has a next sibling. Stopping at the dialog keeps the walk from
  // leaving it for the dialog's own siblings.
  for (VkMenuItem* p = item; p != nullptr && !vkIsDialog(p); p = p->parent) {
    if (p->next != nullptr) return p->next;
  }
  return nullptr;
}

// Same order as VkDialogWalkNext, but bounded by the MenuBar and without a stop at dialogs, so the
// items within dialogs under the menus are visited too.
VkMenuItem* VkMenuWalkNext(VkMenuItem* item) {
  if (item == nullptr || item->type == kVkMenuBar) return item != nullptr ? item->firstChild : nullptr;
  if (item->firstChild != nullptr) return item->firstChild;
  for (VkMenuItem* p = item; p != nullptr && p->type != kVkMenuBar; p = p->parent) {
    if (p->next != nullptr) return p->next;
  }
  return nullptr;
}

bool VkItemHasIdent(const VkMenuItem* item, VkTextIn name) {
  if (item == nullptr || name.null() || item->ident.empty()) return false;
  // An InputField is matched by its first Ident alone and as a whole; for other types one hit
  // among the Idents is enough.
  if (item->type == kVkInputField) return VkStrEqual(item->ident.front(), name) == 1;
  for (const VkText& id : item->ident) {
    if (VkStrFind(name, id) >= 0) return true;
  }
  return false;
}

VkMenuItem* VkDialogFindIdent(VkMenuItem* dialog, VkTextIn name) {
  if (dialog == nullptr) return nullptr;
  const std::string n(name.view());
  if (name.null()) return nullptr;
  // The walk is finished before this returns, so handing it the address of the local n is valid.
  return VkItemWalk(
      dialog->firstChild, [](VkMenuItem* i, const void* a) { return VkItemHasIdent(i, *static_cast<const std::string*>(a)); },
      &n, VkDialogWalkNext);
}

bool VkItemIsPickable(VkMenuItem* item) { return item != nullptr && item->cbkPck && VkItemIsVisible(item); }

// Searches from behind the item to the end of the dialog, then from the dialog's start up to the
// item. With pickable items A, B, C, starting at C gives A. The starting item itself is not
// returned, so a sole pickable item yields null.
VkMenuItem* VkItemNextPickable(VkMenuItem* item) {
  VkMenuItem* dialog = VkItemDialogBox(item);
  if (dialog == nullptr) return nullptr;
  for (VkMenuItem* i = VkDialogWalkNext(item); i != nullptr; i = VkDialogWalkNext(i)) {
    if (VkItemIsPickable(i)) return i;
  }
  for (VkMenuItem* i = dialog->firstChild; i != nullptr && i != item; i = VkDialogWalkNext(i)) {
    if (VkItemIsPickable(i)) return i;
  }
  return nullptr;
}

VkMenuItem* VkItemFindChild(VkMenuItem* item, VkTextIn word, int all) {
  if (item == nullptr || word.null()) return nullptr;
  const VkText typed = VkTtyWord(word);
  const bool inDialog = VkItemDialog(item) != nullptr;
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    VkMenuItem* candidate = c;
    // In the menus a button stands for the dialog below it: the label compared and the item
    // returned are those of its first child. Within a dialog the children stand for themselves.
    if (!inDialog && c->firstChild != nullptr && (c->type == kVkPushButton || c->type == kVkMenuButton)) {
      candidate = c->firstChild;
    }
    if (!VkTtyItemValid(candidate)) continue;
    // Transparent radio buttons are passed over unless the caller sets all to 1. The test looks at
    // the child c, not at the candidate.
    if (all != 1 && c->type == kVkRadioButton && VkMenuItemGetTransparent(c) == 1) continue;
    // Both sides go through VkTtyWord, so typed word and label are compared in the same line-mode
    // form.
    if (VkStrEqual(VkTtyWord(VkItemLabel(candidate)), typed) == 1) return candidate;
  }
  return nullptr;
}

VkMenuItem* VkItemFirstActive(VkMenuItem* item) {
  for (VkMenuItem* c = item ? item->firstChild : nullptr; c != nullptr; c = c->next) {
    if (VkItemIsActive(c)) return c;
  }
  return nullptr;
}

VkMenuItem* VkItemNextActiveSibling(VkMenuItem* item) {
  for (VkMenuItem* s = item ? item->next : nullptr; s != nullptr; s = s->next) {
    if (VkItemIsActive(s)) return s;
  }
  return nullptr;
}

// Goes down to the first active child, else to the next active sibling of the item or of an
// ancestor within the dialog. A first active child that is itself a dialog is not entered.
VkMenuItem* VkItemNextActive(VkMenuItem* item) {
  if (item == nullptr) return nullptr;
  if (VkMenuItem* c = VkItemFirstActive(item); c != nullptr && !vkIsDialog(c)) return c;
  for (VkMenuItem* p = item; p != nullptr && !vkIsDialog(p); p = p->parent) {
    if (VkMenuItem* s = VkItemNextActiveSibling(p)) return s;
  }
  return nullptr;
}

VkMenuItem* VkTtyNextSibling(VkMenuItem* item) {
  // The children of an OptionMenu or RadioBox are alternatives, so line mode does not step from
  // one to the next; VkTtyNextActive goes on from the box instead.
  if (item == nullptr || isBox(item->parent)) return nullptr;
  return VkItemNextActiveSibling(item);
}

VkMenuItem* VkTtyNextActive(VkMenuItem* item) {
  if (item == nullptr) return nullptr;
  // Of a box just the chosen branch is followed. The choice is taken as it stands, without asking
  // VkItemIsActive.
  VkMenuItem* first = isBox(item) ? VkMenuItemGetChoice(item) : VkItemFirstActive(item);
  if (first != nullptr && !vkIsDialog(first)) return first;
  for (VkMenuItem* p = item; p != nullptr && !vkIsDialog(p); p = p->parent) {
    if (VkMenuItem* s = VkTtyNextSibling(p)) return s;
    if (vkIsDialog(p->parent)) break;
  }
  return nullptr;
}

// ---------------------------------------------------------------- rules

bool VkItemStateHolds(const VkMenuItem* item) {
  // An item without IfState holds in any state. With current state "Run", an IfState of {"run",
  // "Stop"} holds and {"Stop"} does not. The item must not be null.
  if (item->ifState.empty() || stateIsNone()) return true;
  return holdsIC(item->ifState, ts().current);
}

bool VkItemAppStateHolds(const VkMenuItem* item) {
  // No condition means fulfilled; otherwise one of the listed names in the set is enough, not all
  // of them.
  if (item->ifAppState.empty()) return true;
  return anyIn(item->ifAppState, ts().appStates);
}

bool VkItemFlagHolds(const VkMenuItem* item) {
  if (item->ifFlag.empty()) return true;
  return anyIn(item->ifFlag, ts().appFlags);
}

bool VkItemIsActive(VkMenuItem* item) {
  if (item == nullptr) return false;
  // Obsolete items stay active while a command file is read, so that such files can still address
  // them, though VkItemIsVisible hides them.
  if (item->obsolete == 1 && !vkCommandFileRead()) return false;
  if (!VkItemStateHolds(item) || !VkItemAppStateHolds(item) || !VkItemFlagHolds(item)) return false;
  // Validity counts just for items with validate 1, and there only -1 passes.
  return item->validate != 1 || item->validity == -1;
}

bool VkItemIsVisible(VkMenuItem* item) {
  if (item == nullptr) return false;
  // An unfulfilled IfFlag is left out on purpose: it greys the item through VkItemIsEnabled but
  // does not hide it, whereas IfState and IfAppState do hide it.
  if (!VkItemStateHolds(item) || !VkItemAppStateHolds(item)) return false;
  if (item->obsolete != 0) return false;
  // Validity 0 hides. Another value, such as 2, leaves the item visible, and VkItemIsEnabled then
  // reports it as disabled.
  if (item->validate == 1 && item->validity == 0) return false;
  // Under a button that is not chosen (at any depth within the dialog),
  // only the item whose label a radio button shows.
  for (VkMenuItem* c = item; c->parent != nullptr && !vkIsDialog(c); c = c->parent) {
    // c is the branch the item lies in, p the button above it. For a field in a frame under radio
    // button R, the pass with p = R compares labelItem with the frame, not with the field.
    VkMenuItem* p = c->parent;
    if (VkRadioButtonItem* b = vkRadioButton(p)) {
      if (VkMenuItemGetChoice(b->parent) != p && (b->ownLabel == 0 || b->labelItem != c)) return false;
    }
    if (vkOptionButton(p) != nullptr && VkMenuItemGetChoice(p->parent) != p) return false;
  }
  // Items of line mode alone (Line 1): a PushButton outside any dialog, a
  // MenuButton or a PullDown.
  if (item->type == kVkPushButton && VkItemDialog(item) == nullptr && item->line == 1) return false;
  if ((item->type == kVkMenuButton || item->type == kVkPullDown) && item->line == 1) return false;
  return true;
}

bool VkItemIsEnabled(VkMenuItem* item) {
  if (item == nullptr) return false;
  return VkItemFlagHolds(item) && item->lock != 1 && !(item->validate == 1 && item->validity != -1);
}

bool VkItemIsReachable(VkMenuItem* item) {
  if (!VkItemIsActive(item) || VkItemDialog(item) == nullptr) return false;
  // Each box between item and dialog must have this branch as its choice; one unchosen level makes
  // the item unreachable, even if the levels nearer to it are chosen.
  for (VkMenuItem* c = item; c->parent != nullptr && !vkIsDialog(c->parent); c = c->parent) {
    if (isBox(c->parent) && VkMenuItemGetChoice(c->parent) != c) return false;
  }
  return true;
}

int VkRadioButtonOwnsLabel(const VkMenuItem* item) {
  // The cast is needed because vkRadioButton takes a non-const item; the record is just read.
  const VkRadioButtonItem* b = vkRadioButton(const_cast<VkMenuItem*>(item));
  return b != nullptr ? b->ownLabel : 0;
}

int VkToggleIsOn(const VkMenuItem* item) {
  const VkToggleButtonItem* t = vkToggle(const_cast<VkMenuItem*>(item));
  return t != nullptr && t->on != 0 ? 1 : 0;
}

// ---------------------------------------------------------------- flags and states

void VkAppStatesSet(const VkTextVec& names, VkMenuItem* item) {
  changeSet(ts().appStates, names, true, &ConditionNames::appStates, item);
}
void VkAppStatesClear(const VkTextVec& names, VkMenuItem* item) {
  changeSet(ts().appStates, names, false, &ConditionNames::appStates, item);
}
void VkAppFlagsSet(const VkTextVec& names, VkMenuItem* item) {
  changeSet(ts().appFlags, names, true, &ConditionNames::flags, item);
}
void VkAppFlagsClear(const VkTextVec& names, VkMenuItem* item) {
  changeSet(ts().appFlags, names, false, &ConditionNames::flags, item);
}
const VkTextVec& vkAppStates() { return ts().appStates; }
const VkTextVec& vkAppFlags() { return ts().appFlags; }

void VkCurStateSet(VkTextIn name, VkMenuItem* item) {
  // Setting the same name in another case is no change and leaves the stored spelling and the
  // screen alone.
  if (VkStrEqualIC(name, ts().current)) return;
  ts().current = name.text();
  // Unlike changeSet, this does not ask who uses the name: the layout runs on each change of
  // state, the menu refresh when an item is given.
  if (item != nullptr) VkMainMenuRefresh();
  windowLayer().WiLayout();
}

VkTextIn vkCurState() { return ts().current; }

// Call it once the menu bar and the main window are set and their children built; items added
// later are not in the lists until it runs again, and changes of their names would cause no
// redraw.
void VkConditionNamesInit() {
  TreeState& s = ts();
  s.mainMenu = ConditionNames{};
  s.toolBar = ConditionNames{};
  // These two states count as used by the toolbars whether or not an item names them, so setting
  // or clearing them runs the layout.
  s.toolBar.appStates = {std::string("NoLinemodeToolbar"), std::string("NoClipboardToolbar")};
  if (s.menuBar != nullptr) collectBelow(s.menuBar, s.mainMenu);
  for (VkMenuItem* c = s.mainWindow ? s.mainWindow->firstChild : nullptr; c != nullptr; c = c->next) {
    if (c->type != kVkToolBar) continue;
    collect(c, s.toolBar);
    // Toolbars are taken one level deep, the bar and its direct children.
    for (VkMenuItem* b = c->firstChild; b != nullptr; b = b->next) collect(b, s.toolBar);
  }
}

void VkMainMenuRefresh() { vkItemCall(ts().menuBar, &VkItemOps::update); }

void resetMenuTreeForTest() { ts() = TreeState{}; }

}  // namespace wr
