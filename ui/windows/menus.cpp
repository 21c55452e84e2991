// ui/windows/menus.cpp: the menu bar, pull-downs, menu entries and the
// tool bar.
#include "ui/windows/menus.h"

#include "ui/framework/base/events.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/windows/buttons.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/main_window.h"

namespace wr {
namespace {

// Keeps the entries of native menus in step with the item tree. Entries are addressed by command
// identifier or, for pull-downs, by position, which is counted from the siblings that have an
// entry at the moment; controlWindow must therefore be nonzero exactly while the entry exists. The
// menu bar makes its children at once, while a pull-down gets its entries when it is opened. After
// that, updates insert, remove, and grey entries as the items' conditions change.
WiHandle menuOf(const VkMenuItem* item) { return item != nullptr ? static_cast<WiHandle>(item->controlWindow) : 0; }

// The number of earlier siblings that have an entry.
int positionOf(const VkMenuItem* item) {
  // Siblings without an entry take no place in the native menu: after one shown and one hidden
  // sibling the position is 1, not 2. The item itself is not counted, so the result is the same
  // before and after its own entry is made.
  int n = 0;
  for (const VkMenuItem* s = item->parent != nullptr ? item->parent->firstChild : nullptr; s != nullptr && s != item;
       s = s->next) {
    if (s->controlWindow != 0) ++n;
  }
  return n;
}

// Separators and toggles are entries only inside a pull-down, not directly on the menu bar; item
// types not listed get no entry.
bool suits(const VkMenuItem* item) {
  const VkMenuItem* parent = item->parent;
  if (parent == nullptr) return false;
  switch (item->type) {
    case kVkMenuButton:
    case kVkPullDown:
    case kVkPushButton: return true;
    case kVkSeparator:
    case kVkToggleButton: return parent->type == kVkPullDown;
    default: return false;
  }
}

VkText entryText(const VkMenuItem* item) {
  VkText t = VkItemLabelText(item);
  if (!t && item->type == kVkMenuButton) t = std::string("?Label?");
  return t;
}

// A new entry for the item in its parent's menu; at its position when a
// sibling follows (insert), else at the end.
void entryInsert(VkMenuItem* item, bool insert) {
  const WiHandle parent = menuOf(item->parent);
  // The parent's menu must exist first, and an item that already has an entry is left alone, so
  // calling this twice adds nothing.
  if (parent == 0 || item->controlWindow != 0 || !VkItemIsVisible(item) || !suits(item)) return;
  WiPort& p = wiPort();
  WiMenuEntry e;
  switch (item->type) {
    case kVkSeparator:
      e.kind = WiMenuEntry::Kind::Separator;
      e.id = wiNewControlId();
      item->controlWindow = e.id;
      break;
    case kVkPullDown:
      e.kind = WiMenuEntry::Kind::Popup;
      e.text = VkItemLabel(item).text().value_or("");
      e.popup = p.menuCreate(false);
      // A pull-down stores its menu handle here, which its children look up through menuOf; the
      // other kinds store their command identifier.
      item->controlWindow = e.popup;
      break;
    default:
      e.kind = WiMenuEntry::Kind::Text;
      e.id = wiNewControlId();
      e.text = entryText(item).value_or("");
      e.checked = VkToggleIsOn(item) == 1;
      item->controlWindow = e.id;
      break;
  }
  if (insert && item->next != nullptr) {
    p.menuInsert(parent, positionOf(item), e);
  } else {
    p.menuAppend(parent, e);
  }
}

// ---- MenuBar and ToolBar ----

void barCreate(VkMenuItem* item) {
  if (item->controlWindow != 0) return;
  // The handle must be stored before the children are created, since they append themselves to the
  // parent's menu.
  item->controlWindow = wiPort().menuCreate(true);
  VkItemChildrenCreate(item);
}

void barUpdate(VkMenuItem* item) {
  if (!VkItemIsVisible(item)) return;
  VkItemChildrenUpdate(item);
  // Changes to the entries of a window's menu bar show only once the bar is drawn again.
  if (wiMainWindow() != 0) wiPort().drawMenuBar(wiMainWindow());
}

// ---- PullDown ----

void popupRemove(VkMenuItem* item) {
  if (item->controlWindow == 0) return;
  // The children go first, while this item's menu handle is still there for them to be removed
  // from.
  VkItemChildrenHide(item);
  wiPort().menuDelete(menuOf(item->parent), positionOf(item));
  item->controlWindow = 0;
}

void popupCreate(VkMenuItem* item) {
  if (item->controlWindow != 0 || !VkItemIsVisible(item)) return;
  entryInsert(item, false);
}

// A pull-down that has become visible is put back among its siblings rather than at the end, and
// one that has become invisible is removed.
void popupUpdate(VkMenuItem* item) {
  if (item->controlWindow == 0) {
    if (VkItemIsVisible(item)) entryInsert(item, true);
    return;
  }
  if (!VkItemIsVisible(item)) {
    popupRemove(item);
    return;
  }
  VkItemChildrenUpdate(item);
  wiPort().menuEnablePosition(menuOf(item->parent), positionOf(item), VkItemIsEnabled(item));
}

// ---- MenuButton and the entries ----

void buttonEntryCreate(VkMenuItem* item) {
  if (item->controlWindow != 0 || !VkItemIsVisible(item)) return;
  entryInsert(item, false);
}

void separatorCreate(VkMenuItem* item) {
  if (wiInDialog(item) || item->controlWindow != 0) return;
  entryInsert(item, false);
}

}  // namespace

bool wiMenuForm(const VkMenuItem* item) {
  // Callers use this to choose between a menu entry and a real button window for the same item
  // type.
  return item != nullptr && !wiInDialog(item) && !(item->parent != nullptr && item->parent->type == kVkToolBar);
}

void wiEntryCreate(VkMenuItem* item) {
  if (item->type == kVkSeparator) {
    separatorCreate(item);
  } else {
    buttonEntryCreate(item);
  }
}

void wiEntryUpdate(VkMenuItem* item) {
  if (item->type == kVkSeparator && wiInDialog(item)) return;
  if (item->controlWindow == 0) {
    if (VkItemIsVisible(item)) entryInsert(item, true);
    return;
  }
  if (!VkItemIsVisible(item)) {
    vkItemCall(item, &VkItemOps::hide);
    return;
  }
  const bool enabled = VkItemIsEnabled(item);
  wiPort().menuEnableId(menuOf(item->parent), static_cast<int>(item->controlWindow), enabled);
  // A greyed entry also closes what hangs below it, such as the dialog a menu button opens.
  if (!enabled && item->firstChild != nullptr) vkItemCall(item->firstChild, &VkItemOps::hide);
}

void wiEntryRemove(VkMenuItem* item) {
  if (item->controlWindow == 0 || (item->type == kVkSeparator && wiInDialog(item))) return;
  wiPort().menuDelete(menuOf(item->parent), positionOf(item));
  item->controlWindow = 0;
  VkMenuItem* first = item->firstChild;
  // Removing the entry does not by itself hide the child: an open dialog stays unless its own
  // conditions make it invisible or disabled.
  if (first != nullptr && (!VkItemIsVisible(first) || !VkItemIsEnabled(first))) vkItemCall(first, &VkItemOps::hide);
}

void wiCheckMark(VkMenuItem* toggle) {
  if (toggle->controlWindow == 0) return;
  wiPort().menuCheck(menuOf(toggle->parent), static_cast<int>(toggle->controlWindow), VkToggleIsOn(toggle) == 1);
}

void wiMenuCommand(VkMenuItem* item) {
  switch (item->type) {
    case kVkMenuButton: {
      // A nonzero result from the activation stops the command, so neither the exit nor the dialog
      // follows.
      if (VkItemActivate(0, item) != 0) return;
      if (VkMenuItemGetExit(item) != 0) VkExit();
      if (item->firstChild != nullptr && item->firstChild->type == kVkDialogBox) WiPopDialog(item->firstChild);
      return;
    }
    case kVkPushButton: wiButtonClick(item); return;
    case kVkToggleButton: wiToggleClick(item); return;
    default: return;
  }
}

// Makes the entries that are still lacking, in sibling order, just before the menu drops down. A
// nonzero activation result leaves the menu as it was.
void wiPopupOpen(VkMenuItem* pullDown) {
  if (VkItemActivate(0, pullDown) != 0) return;
  for (VkMenuItem* c = pullDown->firstChild; c != nullptr; c = c->next) {
    if (c->controlWindow == 0 && VkItemIsVisible(c)) vkItemCall(c, &VkItemOps::create);
  }
  // Newly made entries have no grey state yet, and older ones may be out of date; this update
  // settles both.
  VkItemChildrenUpdate(pullDown);
}

WiTypeOps WiMenuBarProcs() { return {nullptr, nullptr, nullptr, &barCreate, &barUpdate, [](VkMenuItem*) {}}; }
WiTypeOps WiToolBarProcs() {
  return {nullptr, nullptr, nullptr, &VkItemChildrenCreate, [](VkMenuItem*) {}, [](VkMenuItem*) {}};
}
WiTypeOps WiPullDownProcs() { return {nullptr, nullptr, nullptr, &popupCreate, &popupUpdate, &popupRemove}; }
WiTypeOps WiMenuButtonProcs() {
  return {nullptr, nullptr, nullptr, &buttonEntryCreate, &wiEntryUpdate, &wiEntryRemove};
}
WiTypeOps WiSeparatorProcs() { return {nullptr, nullptr, nullptr, &separatorCreate, &wiEntryUpdate, &wiEntryRemove}; }

}  // namespace wr
