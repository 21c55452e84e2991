// ui/framework/items/items.cpp: the tree's hooks for the event operations.
#include "ui/framework/items/items.h"

#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/events.h"
#include "ui/framework/items/buttons.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/items/input_field.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/items/selection.h"

namespace wr {
namespace {

VkMenuItem* mutableItem(const VkMenuItem* item) { return const_cast<VkMenuItem*>(item); }

VkText callbackOf(const VkMenuItem* item, int kind) {
  switch (kind) {
    case kVkCbkHelp: return item->cbkHlp;
    case kVkCbkAccept: return item->cbkAcc;
    case kVkCbkUpdate: return item->cbkUpd;
    case kVkCbkFill: return item->cbkFil;
    case kVkCbkPick: return item->cbkPck;
    default: return {};
  }
}

VkText textOf(const VkMenuItem* item, VkItemText which) {
  switch (which) {
    case VkItemText::ActTxt: return item->actTxt;
    case VkItemText::Label: return VkItemLabel(item).text();
    case VkItemText::Ident: return VkItemIdent(item).text();
    case VkItemText::SetState: return item->setState;
    case VkItemText::Interrupt: return item->interrupt;
    case VkItemText::TypeName: return std::string(VkItemTypeName(item->type));
  }
  return {};
}

int queryOf(const VkMenuItem* item, VkItemQuery which) {
  switch (which) {
    case VkItemQuery::IsDialog: return vkIsDialog(item) ? 1 : 0;
    case VkItemQuery::IsList: return item->type == kVkListBox || item->type == kVkPFListBox ? 1 : 0;
    case VkItemQuery::IsSelection: return item->type == kVkSelection ? 1 : 0;
    case VkItemQuery::Exit:
      return item->type == kVkMenuButton || item->type == kVkPushButton ? VkMenuItemGetExit(mutableItem(item)) : 0;
    case VkItemQuery::Init: return item->init;
    case VkItemQuery::Obsolete: return item->obsolete;
  }
  return 0;
}

// The items whose values travel with a callback of the item: those of its
// dialog (its own when it stands in none).
template <class F>
void forFields(VkMenuItem* item, F f) {
  VkMenuItem* dialog = VkItemDialog(item);
  if (dialog == nullptr) {
    if (item != nullptr) f(item);
    return;
  }
  for (VkMenuItem* i = dialog->firstChild; i != nullptr; i = VkDialogWalkNext(i)) f(i);
}

void stateToBuffer(VkMenuItem* item) {
  const auto put = [](const char* key, const VkTextVec& names) {
    if (names.empty()) {
      VkAiDelete(key);
    } else {
      VkAiPutTvc(key, names);
    }
  };
  put("CurAppState", vkAppStates());
  put("CurAppFlag", vkAppFlags());
  for (const char* key : {"SetAppState", "ClrAppState", "SetAppFlag", "ClrAppFlag", "NextCallback", "NextAction",
                          "OpenDialog", "UpdateDialog", "MainTitle"}) {
    VkAiDelete(key);
  }
  vkSelectionBeforeCallback(item);
}

// What the controls are read for at an event of the kind on the item: a
// dialog's opening (its update, the fills after it) and an update a
// callback asked for are quiet; the accept of a dialog's button is its
// command.
VkReadFor readFor(const VkMenuItem* item, int kind) {
  if (kind == kVkCbkFill || (kind == kVkCbkUpdate && vkIsDialog(item))) return VkReadFor::Quiet;
  if (kind == kVkCbkAccept && item->type == kVkPushButton && VkItemDialog(mutableItem(item)) != nullptr) {
    return VkReadFor::Command;
  }
  return VkReadFor::Callback;
}

// The controls are read for a window's event only: a command answered in
// line mode (also in the command pane) holds the values line mode gave its
// items, whatever the dialog's controls show. 1 when a control refused its
// value.
int fieldsToBuffer(VkMenuItem* item, int mode, int kind) {
  const bool window = !vkLineMode() && mode == 0;
  const VkControlRead before = vkControlRead();
  vkControlRead() = VkControlRead{window ? readFor(item, kind) : VkReadFor::None, false};
  forFields(item, [window](VkMenuItem* i) {
    if (window) vkItemCall(i, &VkItemOps::readControl);
    if (i->ident.empty()) return;
    if (i->ops.itemToAi != nullptr) {
      vkItemCall(i, &VkItemOps::itemToAi);
    } else {
      VkAiDelete(VkItemIdent(i));
    }
  });
  const bool refused = vkControlRead().refused;
  vkControlRead() = before;
  return refused ? 1 : 0;
}

VkTextVec textsOf(const char* key) {
  VkTextVec v;
  if (VkAiPresent(key)) VkAiGetTvc(key, v);
  return v;
}

VkText textOfKey(const char* key) {
  VkText t;
  if (VkAiPresent(key) && VkAiGetTxt(key, t) == 0) return t;
  return {};
}

VkCallbackRequests fromBuffer(VkMenuItem* item, int /*mode*/) {
  VkMenuItem* menu = vkMainMenuBar();
  VkAppStatesSet(textsOf("SetAppState"), menu);
  VkAppStatesClear(textsOf("ClrAppState"), menu);
  VkAppFlagsSet(textsOf("SetAppFlag"), menu);
  VkAppFlagsClear(textsOf("ClrAppFlag"), menu);
  vkSelectionAfterCallback(item);
  VkCallbackRequests r;
  r.nextCallback = textOfKey("NextCallback");
  r.nextAction = textOfKey("NextAction");
  r.openDialog = VkDialogByName(textOfKey("OpenDialog"));
  for (const VkText& name : textsOf("UpdateDialog")) {
    VkMenuItem* d = VkDialogByName(name);
    if (d != nullptr && d->controlWindow != 0) r.updateDialogs.push_back(d);
  }
  if (const VkText title = textOfKey("MainTitle")) windowLayer().WiSetTitle(title);
  return r;
}

void bufferToItems(VkMenuItem* dialog, int /*mode*/) {
  const bool window = !vkLineMode();
  forFields(dialog, [window](VkMenuItem* i) {
    if (i->ident.empty()) return;
    vkItemCall(i, &VkItemOps::aiToItem);
    if (window) vkItemCall(i, &VkItemOps::showValue);
  });
}

// Whether the dialog offers the item: it and every item above it in the
// dialog hold their conditions. An alternative the dialog never offers
// (IfState "NotUsed", a validity that hides it) needs no list, and a list
// that cannot be filled there must not stop the dialog.
bool offeredIn(VkMenuItem* item, const VkMenuItem* dialog) {
  for (VkMenuItem* i = item; i != nullptr && i != dialog; i = i->parent) {
    if (!VkItemIsActive(i)) return false;
  }
  return true;
}

std::vector<VkMenuItem*> fillItems(VkMenuItem* dialog) {
  std::vector<VkMenuItem*> items;
  const bool box = dialog != nullptr && dialog->type == kVkDialogBox;
  for (VkMenuItem* i = dialog != nullptr ? dialog->firstChild : nullptr; i != nullptr; i = VkDialogWalkNext(i)) {
    if (!offeredIn(i, dialog)) continue;
    const VkTextVec* list = nullptr;
    if (VkListPart* lp = vkListPartOf(i)) list = &lp->list;
    if (i->cbkFil || (box && list != nullptr && !list->empty())) items.push_back(i);
  }
  return items;
}

void fillDefineLists(VkMenuItem* dialog) {
  const int mode = vkLineMode() ? 1 : 0;
  for (VkMenuItem* i = dialog != nullptr ? dialog->firstChild : nullptr; i != nullptr; i = VkDialogWalkNext(i)) {
    if (VkListPart* lp = vkListPartOf(i)) VkListsFillNeeded(mode, nullptr, lp->list);
    if (VkInputFieldItem* f = vkField(i)) VkListsFillNeeded(mode, nullptr, f->notFromList);
  }
}

bool takePick(VkMenuItem* item, VkTextIn value) {
  switch (item->type) {
    case kVkInputField: VkFieldGraphicsPick(item, value); return true;
    case kVkListBox:
    case kVkMListBox: VkListBoxGraphicsPick(item, value); return true;
    default: return false;
  }
}

}  // namespace

void installItemTreeHooks() {
  VkItemHooks h = vkItemHooks();
  h.parent = [](const VkMenuItem* i) { return i->parent; };
  h.dialogOf = [](const VkMenuItem* i) { return VkItemDialogBox(mutableItem(i)); };
  h.callback = callbackOf;
  h.text = textOf;
  h.query = queryOf;
  h.setObsolete = [](VkMenuItem* i, int v) { i->obsolete = v; };
  h.debugMenu = vkDebugMenu;
  h.mainMenuRefresh = VkMainMenuRefresh;
  h.stateToBuffer = stateToBuffer;
  h.fieldsToBuffer = fieldsToBuffer;
  h.fromBuffer = fromBuffer;
  h.bufferToItems = bufferToItems;
  h.refreshLists = [](VkMenuItem* i) { VkListsRefill(vkLineMode() ? 1 : 0, i); };
  // A filled item takes its vector, and its list shows it (window mode).
  h.listFromBuffer = [](VkMenuItem* i) {
    vkItemCall(i, &VkItemOps::vecAiToItem);
    if (!vkLineMode()) vkItemCall(i, &VkItemOps::refreshList);
  };
  h.fillItems = fillItems;
  h.fillDefineLists = fillDefineLists;
  h.setCurrentState = [](VkTextIn state) { VkCurStateSet(state, vkMainMenuBar()); };
  h.dialogUpdate = [](VkMenuItem* d) { vkItemCall(d, &VkItemOps::update); };
  h.takePick = takePick;
  h.isShown = [](const VkMenuItem* i) { return VkItemIsVisible(mutableItem(i)); };
  installItemHooks(h);
}

void vkItemLinkFirst(VkMenuItem* parent, VkMenuItem* item) {
  if (parent == nullptr || item == nullptr) return;
  VkItemUnlink(item);
  item->parent = parent;
  item->next = parent->firstChild;
  parent->firstChild = item;
}

void resetItemStoreForTest();
void resetMenuTreeForTest();
void resetListsForTest();
void resetDialogsForTest();
void resetSelectionsForTest();
void resetItemLineHooksForTest();

void resetItemsForTest() {
  resetMenuTreeForTest();
  resetListsForTest();
  resetDialogsForTest();
  resetSelectionsForTest();
  resetItemLineHooksForTest();
  VkAiTraceSet(0);
  resetItemStoreForTest();
}

}  // namespace wr
