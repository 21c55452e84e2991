// ui/framework/items/lists.cpp: DefineLists, list flags, the list part,
// ListBox and MListBox.
#include "ui/framework/items/lists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/buttons.h"
#include "ui/framework/items/menu_tree.h"

namespace wr {
namespace {

// Keeps named lists, has the application fill them, and lets list boxes choose from the entries by
// window or by typed words. VkListFillOne clears the data buffer, runs the fill callback and has
// the result read back; defineListVecAiToItem then stores the entries and calls the listeners,
// which join their lists anew. The shared ListState holds the parent of the lists, the names to
// fill at start and the flags gathered during fills, which vkListsApplyFlags passes on afterwards.
// ListBox and MListBox share the list part code. In line mode an MListBox works on marks, one for
// each entry, and turns them into selected values at the end of the selection.
struct ListState {
  // The parent of the first list created. VkListFind searches its direct children and no deeper.
  VkMenuItem* root = nullptr;
  // Names noted for VkListsFill, without duplicates and in the order they came.
  VkTextVec startFill;
  // Idents of lists whose last read gave entries; the next field has those that came out empty. An
  // ident is in one of the two at most, since each read removes it from the other.
  VkTextVec nonEmpty;
  VkTextVec empty;
  bool outOfDate = false;  // the filled DefineLists are to be filled again
  // While this is off, VkListFilterWrite and VkListFilterRead do nothing.
  bool filterSwitch = false;
};

ListState& ls() {
  static ListState s;
  return s;
}

// Silent unless the trace level is above 0.
void traced(const char* text, int kind) {
  if (VkAiTraceGet() <= 0) return;
  VkMsgAppend(text);
  VkMsgFlush(kind, nullptr);
}

void addUnique(VkTextVec& set, VkTextIn name) {
  if (!name.null() && VkStrVecIndex(name, set) < 0) set.push_back(name.text());
}

void removeName(VkTextVec& set, VkTextIn name) {
  const int at = VkStrVecIndex(name, set);
  if (at >= 0) set.erase(set.begin() + at);
}

constexpr VkAttrMask kDefineList = vkMask({kVkAttrActTxt, kVkAttrCbkFil, kVkAttrIdent, kVkAttrIfFlag});
constexpr VkAttrMask kListPartCodes =
    vkMask({kVkAttrFilter, kVkAttrHeight, kVkAttrList, kVkAttrNoLabel, kVkAttrPosInp, kVkAttrType, kVkAttrWidth});
constexpr VkAttrMask kListBox =
    vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkAcc, kVkAttrCbkEch, kVkAttrCbkFil, kVkAttrCbkHlp, kVkAttrCbkPck,
            kVkAttrCbkUpd, kVkAttrHelpKey, kVkAttrIdent, kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState, kVkAttrInit,
            kVkAttrJnlNewline, kVkAttrLastAsDef, kVkAttrPosLab, kVkAttrPrompt, kVkAttrUpdateList, kVkAttrValidate,
            kVkAttrValidity, kVkAttrDefault});
// Update callbacks and the init attribute can be set but are absent from the mask for reading
// below.
constexpr VkAttrMask kMListBoxSet =
    vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkAcc, kVkAttrCbkFil, kVkAttrCbkHlp, kVkAttrCbkUpd, kVkAttrDefault,
            kVkAttrHelpKey, kVkAttrIdent, kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState, kVkAttrInit,
            kVkAttrJnlNewline, kVkAttrPosLab, kVkAttrPrompt, kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kMListBoxGet =
    vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkAcc, kVkAttrCbkFil, kVkAttrCbkHlp, kVkAttrDefault, kVkAttrHelpKey,
            kVkAttrIdent, kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState, kVkAttrJnlNewline, kVkAttrPosLab,
            kVkAttrPrompt, kVkAttrValidate, kVkAttrValidity});

// ---- DefineList operations ----

void defineListVecAiToItem(VkMenuItem* item) {
  auto* d = static_cast<VkDefineListItem*>(item);
  int status = 0;
  VkTextVec entries = VkAiGetVecAsText(VkItemIdent(d), d->valueType, status);
  // A missing key counts as an empty list. Any other failure empties the entries too, but returns
  // before the flags and the listeners, which keep what they had.
  if (status != 0 && status != kXsNoKey) {
    traced("Error from ListVecAiToItem\n", kVkMsgWarning);
    d->entries.clear();
    return;
  }
  d->entries = std::move(entries);
  // Names are sorted; entries of other types stay in the order the application gave.
  if (d->valueType == kVkName) VkStrVecSort(d->entries);
  const VkTextIn ident = VkItemIdent(d);
  if (!d->entries.empty()) {
    addUnique(ls().nonEmpty, ident);
    removeName(ls().empty, ident);
  } else {
    addUnique(ls().empty, ident);
    removeName(ls().nonEmpty, ident);
  }
  // This comes last because the listeners join their entries from this list, so it must hold the
  // new ones by now.
  for (VkMenuItem* l : d->listeners) vkItemCall(l, &VkItemOps::vecAiToItem);
}

void defineListRefresh(VkMenuItem* item) {
  for (VkMenuItem* l : static_cast<VkDefineListItem*>(item)->listeners) {
    // A listener whose dialog has no control window has nothing to refresh and is passed over.
    VkMenuItem* dialog = VkItemDialog(l);
    if (dialog != nullptr && dialog->controlWindow != 0) vkItemCall(l, &VkItemOps::refreshList);
  }
}

// ---- ListBox ----

int chooseEntry(const VkListPart& lp, VkTextIn value) {
  // -2 tells that there was nothing to compare. Otherwise the answer is an index from 0, or a
  // negative number, of which -1 means that several entries fit.
  if (value.null() || lp.entries.empty()) return -2;
  return VkStrVecChoose(lp.entries, value);
}

bool selects(const VkListPart& lp, VkTextIn value) { return chooseEntry(lp, value) >= 0; }

void listBoxAiToItem(VkMenuItem* item) {
  auto* b = static_cast<VkListBoxItem*>(item);
  int status = 0;
  VkText v = VkAiGetValAsText(VkItemIdent(b), b->lp.type, status);
  if (status == 0) {
    // Without appDef a value in the buffer is ignored, and listBoxVecAiToItem settles the value
    // from the defaults.
    if (b->appDef != 0) {
      b->value = v;
      b->defaults = {v};
    }
  } else if (status == kXsNoKey) {
    // Only the value goes; the defaults stay.
    if (b->appDef != 0) b->value.reset();
  } else {
    traced("Error from ListBoxAiToItem\n", kVkMsgWarning);
  }
  if (!vkLineMode()) VkListFilterRead(b);
}

void listBoxItemToAi(VkMenuItem* item) {
  auto* b = static_cast<VkListBoxItem*>(item);
  // The value is written as it stands, without the match against the entries that valueText makes.
  const int status =
      b->value ? VkAiPutValFromText(VkItemIdent(b), b->lp.type, b->value) : VkAiSetUndefined(VkItemIdent(b));
  if (status != 0) traced("Error from ListBoxItemToAi\n", kVkMsgWarning);
  if (!vkLineMode()) VkListFilterWrite(b);
}

void listBoxVecAiToItem(VkMenuItem* item) {
  auto* b = static_cast<VkListBoxItem*>(item);
  const int status = VkListPartRefresh(b);
  if (status != 0 && status != kXsNoKey) traced("Error from ListBoxVecAiToItem\n", kVkMsgWarning);
  // With appDef the value belongs to the application and is left alone, even if it is not among
  // the new entries.
  if (b->appDef != 0) return;
  const VkTextIn first = b->defaults.empty() ? VkTextIn() : VkTextIn(b->defaults.front());
  // The present value comes first, then the first default, then the first entry. With no value and
  // the entries A, B and C, a default B gives B, while a default that fits none of them gives A.
  if (b->lastAsDef != 0) {
    if (b->value && chooseEntry(b->lp, b->value) != -2) return;
    if (selects(b->lp, first)) {
      b->value = first.text();
    } else if (!b->lp.entries.empty()) {
      b->value = b->lp.entries.front();
    }
  } else if (selects(b->lp, first)) {
    b->value = first.text();
  }
}

// ---- MListBox ----

void mlistAiToItem(VkMenuItem* item) {
  auto* m = static_cast<VkMListBoxItem*>(item);
  m->selected.clear();
  // The selection is empty at this point. Without appDef it is set from the defaults by
  // mlistVecAiToItem, which therefore has to run after this function.
  if (m->appDef == 0) return;
  int status = 0;
  VkTextVec v = VkAiGetVecAsText(VkItemIdent(m), m->lp.type, status);
  if (status == 0) {
    m->selected = std::move(v);
  } else if (status != kXsNoKey) {
    traced("Error from MListBoxAiToItem\n", kVkMsgWarning);
  }
  VkListFilterRead(m);
}

void mlistItemToAi(VkMenuItem* item) {
  auto* m = static_cast<VkMListBoxItem*>(item);
  // An empty selection makes the key undefined instead of storing a vector without elements.
  const int status = m->selected.empty() ? VkAiSetUndefined(VkItemIdent(m))
                                         : VkAiPutVecFromTexts(VkItemIdent(m), m->lp.type, m->selected);
  if (status != 0) traced("Error from MListBoxItemToAi\n", kVkMsgWarning);
  VkListFilterWrite(m);
}

void mlistVecAiToItem(VkMenuItem* item) {
  auto* m = static_cast<VkMListBoxItem*>(item);
  if (!m->defaults.empty() && m->appDef == 0) m->selected = m->defaults;
  const int status = VkListPartRefresh(m);
  // One mark for each new entry, all off. VkMListBoxMarks sets them from the selected values when
  // a selection starts.
  m->marks.assign(m->lp.entries.size(), 0);
  if (status != 0 && status != kXsNoKey) traced("Error from MListBoxVecAiToItem\n", kVkMsgWarning);
}

}  // namespace

// ---------------------------------------------------------------- DefineLists

VkDefineListItem::VkDefineListItem() : VkMenuItem(kVkDefineList) {
  ops.vecAiToItem = defineListVecAiToItem;
  ops.refreshList = defineListRefresh;
}
int VkDefineListItem::setAttr(const VkAttrValue& v) {
  if (v.code == kVkAttrType) {
    valueType = vkAttrInteger(v);
    return 1;
  }
  return vkSetCommonIn(this, kDefineList, v);
}
int VkDefineListItem::getAttr(int code, VkAttrOut& out) {
  if (code == kVkAttrType) return vkOutInt(out, valueType);
  return vkGetCommonIn(this, kDefineList, code, out);
}

void vkListCreated(VkMenuItem* list) {
  // The first list fixes the root. A list under another parent is reported, the root stays, and
  // VkListFind will not see that list.
  if (ls().root == nullptr) {
    ls().root = list->parent;
  } else if (ls().root != list->parent) {
    VkMsgAppend("ListNew called with two different root nodes.");
    VkMsgFlush(kVkMsgError, nullptr);
  }
}

VkMenuItem* vkListRoot() { return ls().root; }

VkMenuItem* VkListFind(VkTextIn ident) {
  if (ident.null() || ls().root == nullptr) return nullptr;
  // If two lists share an ident, the first child in order is found.
  for (VkMenuItem* c = ls().root->firstChild; c != nullptr; c = c->next) {
    if (c->type == kVkDefineList && VkStrEqual(VkItemIdent(c), ident) == 1) return c;
  }
  return nullptr;
}

// Returns the list's own vector, not a copy: the next fill changes what the pointer shows. Null
// means that the item is no DefineList.
const VkTextVec* VkListValues(VkMenuItem* list) {
  VkDefineListItem* d = vkDefineList(list);
  return d != nullptr ? &d->entries : nullptr;
}

int VkListCount(VkMenuItem* list) {
  VkDefineListItem* d = vkDefineList(list);
  return d != nullptr ? static_cast<int>(d->entries.size()) : 0;
}

// Returns the status of the fill callback, or 1 when the item is not a DefineList.
int VkListFillOne(int event, VkMenuItem* list) {
  VkDefineListItem* d = vkDefineList(list);
  if (d == nullptr) return 1;
  const VkItemHooks& h = vkItemHooks();
  // What an earlier callback left in the buffer must be gone before this list's state goes in, so
  // the call destroys the buffer's contents. Whatever is still needed has to be read first.
  VkAiClear();
  if (h.stateToBuffer) h.stateToBuffer(d);
  const int status = VkCbkFill(event, d);
  if (h.fromBuffer) h.fromBuffer(d, event);
  // Set whatever the callback answered, so a list whose fill failed is not asked for again until a
  // refill.
  d->filled = 1;
  return status;
}

void VkListsFill() {
  // The loop runs over a copy: names noted while a callback runs neither disturb it nor join this
  // pass.
  const VkTextVec names = ls().startFill;
  for (const VkText& n : names) {
    // Names without a list yet, and lists filled in the meantime, are passed over.
    VkDefineListItem* d = vkDefineList(VkListFind(n));
    if (d != nullptr && d->filled == 0) VkListFillOne(1, d);
  }
  vkListsApplyFlags();
}

namespace {

// The DefineLists filled so far, once after vkListsOutOfDate.
std::vector<VkMenuItem*> takeOutOfDate() {
  std::vector<VkMenuItem*> lists;
  // The mark is taken down before anything is filled, so a call made from inside a fill finds no
  // work and does not start the round again.
  if (!std::exchange(ls().outOfDate, false) || ls().root == nullptr) return lists;
  for (VkMenuItem* c = ls().root->firstChild; c != nullptr; c = c->next) {
    // Lists not yet filled are left out, as VkListsFillNeeded fills those when they are first
    // wanted.
    if (VkDefineListItem* d = vkDefineList(c); d != nullptr && d->filled != 0) lists.push_back(d);
  }
  return lists;
}

}  // namespace

// Lists out of date are filled again first, whether named or not; then the named ones that have
// not been filled. The flags go out once, after the last fill.
void VkListsFillNeeded(int event, VkMenuItem* item, const VkTextVec& names) {
  for (VkMenuItem* l : takeOutOfDate()) VkListFillOne(event, l);
  for (const VkText& n : names) {
    VkDefineListItem* d = vkDefineList(VkListFind(n));
    if (d == nullptr) continue;
    if (d->filled == 0) {
      VkListFillOne(event, d);
    } else if (event == 0 && item != nullptr) {
      vkItemCall(item, &VkItemOps::refreshList);
    }
  }
  vkListsApplyFlags();
}

// Gathers the lists from three places: the item's updateList, the keys in the buffer and the out
// of date mark. Each is filled once, even when several places name it.
void VkListsRefill(int event, VkMenuItem* item) {
  std::vector<VkMenuItem*> lists;
  const auto add = [&lists](VkMenuItem* l) {
    if (l != nullptr && std::find(lists.begin(), lists.end(), l) == lists.end()) lists.push_back(l);
  };
  if (item != nullptr) {
    for (const VkText& n : item->updateList) add(VkListFind(n));
  }
  for (VkMenuItem* c = ls().root ? ls().root->firstChild : nullptr; c != nullptr; c = c->next) {
    int asked = 0;
    // The ident of a list is also the key of its entries, so the type is tested first: only a
    // single integer of 1 is a request to fill.
    if (c->type == kVkDefineList && VkAiKeyType(VkItemIdent(c)) == VkText("INT") &&
        VkAiGetInt(VkItemIdent(c), asked) == 0 && asked == 1) {
      add(c);
    }
  }
  // Asked for in the buffer first: filling clears it.
  for (VkMenuItem* l : takeOutOfDate()) add(l);
  for (VkMenuItem* l : lists) VkListFillOne(event, l);
  vkListsApplyFlags();
}

VkTextVec VkListJoin(const VkTextVec& names) {
  VkTextVec all;
  for (const VkText& n : names) {
    // Entries follow the order of the names, and duplicates stay. Names that find no list add
    // nothing.
    if (const VkTextVec* v = VkListValues(VkListFind(n))) all.insert(all.end(), v->begin(), v->end());
  }
  // Each list is sorted only within itself, so the joined one is sorted again: A, C and B give A,
  // B, C.
  if (vkListJoinType(names) == kVkName) VkStrVecSort(all);
  return all;
}

// Gives the length of the join without building it; unknown names count 0.
int VkListJoinCount(const VkTextVec& names) {
  int n = 0;
  for (const VkText& name : names) n += VkListCount(VkListFind(name));
  return n;
}

// The common type of the lists. Lists of different types, such as integer and real, are treated as
// text, and so is the case where no list is found.
int vkListJoinType(const VkTextVec& names) {
  int type = 0;
  for (const VkText& n : names) {
    VkDefineListItem* d = vkDefineList(VkListFind(n));
    if (d == nullptr) continue;
    if (type == 0) {
      type = d->valueType;
    } else if (type != d->valueType) {
      return kVkTextType;
    }
  }
  return type == 0 ? kVkTextType : type;
}

// Names without a list are skipped in silence, so a list has to exist before the items that use it
// are tied to it. An item is entered once in each list, however often this is called.
void VkListAddListener(VkMenuItem* item, const VkTextVec& names) {
  for (const VkText& n : names) {
    VkDefineListItem* d = vkDefineList(VkListFind(n));
    if (d != nullptr && std::find(d->listeners.begin(), d->listeners.end(), item) == d->listeners.end()) {
      d->listeners.push_back(item);
    }
  }
}

void vkListsNoteStartFill(const VkTextVec& names) {
  for (const VkText& n : names) addUnique(ls().startFill, n);
}

// Fills nothing by itself. The next call that takes the mark does the work: VkListsFillNeeded,
// VkListsRefill or vkListsCatchUp.
void vkListsOutOfDate() { ls().outOfDate = true; }

void vkListsCatchUp() {
  const std::vector<VkMenuItem*> lists = takeOutOfDate();
  if (lists.empty()) return;
  // The callbacks get event 1 in line mode and event 0 in window mode.
  for (VkMenuItem* l : lists) VkListFillOne(vkLineMode() ? 1 : 0, l);
  vkListsApplyFlags();
}

// Turns the idents gathered during fills into application flags: set for lists with entries,
// cleared for empty ones.
void vkListsApplyFlags() {
  // Both sets are taken out before any flag changes, so idents gathered while the flags are
  // applied are kept for the next call. A moved-from vector has no promised contents, hence the
  // two clear() calls.
  const VkTextVec set = std::move(ls().nonEmpty);
  const VkTextVec clear = std::move(ls().empty);
  ls().nonEmpty.clear();
  ls().empty.clear();
  VkAppFlagsSet(set, ls().root);
  VkAppFlagsClear(clear, ls().root);
}

// ---------------------------------------------------------------- the list part

int vkListPartSet(VkMenuItem* owner, VkListPart& lp, const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrFilter:
      // The filter is made on the first request, whatever value comes with it; later requests keep
      // the one that is there.
      if (lp.filter == nullptr) {
        lp.filter = VkMenuItemNewPart(owner, kVkInputField, kVkTextType);
        if (lp.filter != nullptr) {
          lp.filter->label = {std::string("Mask:")};
          VkMenuItemSetWidth(lp.filter, 8);
        }
      }
      return 1;
    case kVkAttrHeight: lp.height = v.integer; return 1;
    case kVkAttrNoLabel: lp.noLabel = v.integer; return 1;
    case kVkAttrType: lp.type = vkAttrInteger(v); return 1;
    case kVkAttrWidth: lp.width = v.integer; return 1;
    case kVkAttrPosInp: vkSetPair(lp.posInp, v.column, v.line); return 1;
    case kVkAttrList:
      lp.list = vkTextsOf(v.list);
      // The lists have to exist already, both for the listener entry and for the type. Setting the
      // lists replaces an earlier type attribute, while a type set afterwards stands.
      VkListAddListener(owner, lp.list);
      lp.type = vkListJoinType(lp.list);
      return 1;
    default: return 0;
  }
}

int vkListPartGet(VkListPart& lp, int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrFilter: return vkOutItem(out, lp.filter);
    case kVkAttrHeight: return vkOutInt(out, lp.height);
    case kVkAttrList: return vkOutList(out, lp.list);
    case kVkAttrNoLabel: return vkOutInt(out, lp.noLabel);
    case kVkAttrPosInp: return vkOutPair(out, lp.posInp);
    case kVkAttrType: return vkOutInt(out, lp.type);
    case kVkAttrWidth: return vkOutInt(out, lp.width);
    default: return 0;
  }
}

// Expects a list part that was copied member by member. The copy has to be made a listener of its
// own and be given its own filter, as the copied pointer still leads to the original's.
void vkListPartCopy(VkMenuItem* copy, VkListPart& lp) {
  if (!lp.list.empty()) VkListAddListener(copy, lp.list);
  lp.filter = vkCopyPart(lp.filter, copy);
  // Lets VkListPartFill run again for the copy.
  lp.filled = 0;
}

void VkListPartFill(VkMenuItem* item) {
  VkListPart* lp = vkListPartOf(item);
  if (lp == nullptr || lp->filled != 0) return;
  // Set before the work, so a call that comes back here during a fill returns at once.
  lp->filled = 1;
  VkListsFillNeeded(0, item, lp->list);
  // An item with no lists tied to it keeps the entries it read under its own ident.
  if (!lp->list.empty()) lp->entries = VkListJoin(lp->list);
}

int VkListPartRefresh(VkMenuItem* item) {
  VkListPart* lp = vkListPartOf(item);
  if (lp == nullptr) return 0;
  // Entries come from the tied lists when there are any, and then the status is 0. Otherwise they
  // are read under the item's ident, and any failure, a missing key included, empties them.
  if (!lp->list.empty()) {
    lp->entries = VkListJoin(lp->list);
    return 0;
  }
  int status = 0;
  VkTextVec v = VkAiGetVecAsText(VkItemIdent(item), lp->type, status);
  lp->entries = status == 0 ? std::move(v) : VkTextVec{};
  return status;
}

void VkListClear(VkListPart& lp) { lp.entries.clear(); }

int VkListMaskMatch(const VkListPart& lp, VkTextIn name) {
  // Without a mask, or with an empty one, every name passes.
  if (!lp.mask || VkStrEmpty(lp.mask)) return 1;
  return VkNameMatch(name, lp.mask);
}

void VkListFilterIdent(VkMenuItem* item) {
  VkListPart* lp = vkListPartOf(item);
  if (lp == nullptr || lp->filter == nullptr) return;
  // An item "Part" gives its filter the ident "PartFilter". This is done at each read and write,
  // as the item's ident may be set after the filter is made; an ident the filter already has is
  // kept.
  if (lp->filter->ident.empty() && !item->ident.empty()) {
    lp->filter->ident = {VkStrCat(item->ident.front(), "Filter")};
  }
  lp->filter->appDef = item->appDef;
}

void VkListFilterWrite(VkMenuItem* item) {
  VkListPart* lp = vkListPartOf(item);
  if (!ls().filterSwitch || lp == nullptr || lp->filter == nullptr) return;
  VkListFilterIdent(item);
  vkItemCall(lp->filter, &VkItemOps::itemToAi);
}

void VkListFilterRead(VkMenuItem* item) {
  VkListPart* lp = vkListPartOf(item);
  if (!ls().filterSwitch || lp == nullptr || lp->filter == nullptr) return;
  VkListFilterIdent(item);
  vkItemCall(lp->filter, &VkItemOps::aiToItem);
  // Trimmed, so a mask of blanks counts as no mask in VkListMaskMatch.
  lp->mask = VkStrTrim(VkMenuItemGetValue(lp->filter));
}

int VkNewTryGet() {
  int v = 0;
  // The type is tested before the read; a key of another type or a failed read gives 0.
  if (VkAiKeyType("XS New Try") == VkText("INT") && VkAiGetInt("XS New Try", v) == 0) return v;
  return 0;
}

void vkSetListFilterSwitch(bool on) { ls().filterSwitch = on; }
bool vkListFilterSwitch() { return ls().filterSwitch; }

// Lets the shared code work on any of the four item types with a list part; null for others means
// that there is nothing to do.
VkListPart* vkListPartOf(VkMenuItem* item) {
  if (auto* b = vkListBox(item)) return &b->lp;
  if (auto* m = vkMListBox(item)) return &m->lp;
  if (auto* x = vkMatrix(item)) return &x->lp;
  if (auto* p = vkPFListBox(item)) return &p->lp;
  return nullptr;
}

VkListPart* VkListBoxList(VkMenuItem* item) {
  VkListBoxItem* b = vkListBox(item);
  return b != nullptr ? &b->lp : nullptr;
}

VkListPart* VkMListBoxList(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  return m != nullptr ? &m->lp : nullptr;
}

// ---------------------------------------------------------------- ListBox

VkListBoxItem::VkListBoxItem() : VkMenuItem(kVkListBox) {
  ops.itemToAi = listBoxItemToAi;
  ops.aiToItem = listBoxAiToItem;
  ops.vecAiToItem = listBoxVecAiToItem;
  vkInstallWindowOps(this, true, true, true);
}
std::unique_ptr<VkMenuItem> VkListBoxItem::copyRecord() const {
  auto c = std::make_unique<VkListBoxItem>(*this);
  // Until this call the copied record points at the original's filter.
  vkListPartCopy(c.get(), c->lp);
  return c;
}
// A value that no longer fits exactly one entry reads as null, but stays stored and shows again
// once the entries fit.
VkText VkListBoxItem::valueText() const { return selects(lp, value) ? value : VkText(); }
int VkListBoxItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrReturn: ret = v.integer; return 1;
    case kVkAttrValue: value = v.text; return 1;
    // Setting the defaults also moves the value to the first of them; an empty list clears it.
    case kVkAttrDefault:
      defaults = vkTextsOf(v.list);
      value = defaults.empty() ? VkText() : defaults.front();
      return 1;
    default:
      if (vkInMask(kListPartCodes, v.code)) return vkListPartSet(this, lp, v);
      return vkSetCommonIn(this, kListBox, v);
  }
}
int VkListBoxItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrReturn: return vkOutInt(out, ret);
    case kVkAttrValue: return vkOutMadeText(out, valueText());
    default:
      if (vkInMask(kListPartCodes, code)) return vkListPartGet(lp, code, out);
      return vkGetCommonIn(this, kListBox, code, out);
  }
}

// Takes one token as the whole choice. Entries are filled first, because the match and the refusal
// of an empty list both rest on them.
int VkListBoxTtyInput(VkMenuItem* item, VkTtyToken& token) {
  VkListBoxItem* b = vkListBox(item);
  if (b == nullptr) return kVkTtyRefused;
  VkListPartFill(b);
  VkText text;
  const bool isDefault = token.kind == kVkTokColon || token.kind == kVkTokSemicolon;
  switch (token.kind) {
    case kVkTokInteger:
    case kVkTokReal:
      // Numbers are matched as they were typed, since the entries are texts; the converted text
      // serves only when the source is missing.
      text = token.source ? token.source : token.text;
      break;
    case kVkTokQuoted:
    case kVkTokName:
    case kVkTokWord:
      text = token.text;
      break;
    case kVkTokColon:
    case kVkTokSemicolon:
      // What a default token stands for: the value itself with appDef, the last value when
      // lastAsDef is 1, and else the first default. With none of these the call asks for more
      // input.
      if (b->appDef != 0) {
        text = b->value;
      } else if (b->lastAsDef == 1 && b->value) {
        text = b->value;
      } else if (!b->defaults.empty()) {
        text = b->defaults.front();
      }
      if (!text) return kVkTtyMore;
      break;
    case kVkTokAbort:
    case kVkTokBack:
      return kVkTtyDone;
    default:
      return kVkTtyRefused;
  }
  if (b->lp.entries.empty()) {
    VkMsgAppend("There is nothing to select.\n");
    return kVkTtyRefused;
  }
  const int c = VkStrVecChoose(b->lp.entries, text);
  const std::string typed = token.source.value_or(text.value_or(""));
  if (c == -1) {
    VkMsgAppend("Ambiguous input: " + typed + "\n");
    return kVkTtyRefused;
  }
  if (c < 0) {
    VkMsgAppend(isDefault ? std::string("Default value does not match alternative list\n")
                          : "Input: " + typed + " does not match alternative list\n");
    return kVkTtyRefused;
  }
  // The full entry is stored rather than the typed word, so an abbreviation does not remain in the
  // value. The token is rewritten to match, for whoever reads it after this call.
  b->value = b->lp.entries[static_cast<std::size_t>(c)];
  token.text = b->value;
  token.source = b->value;
  return kVkTtyDone;
}

VkTextVec VkListBoxKeywords(VkMenuItem* item) {
  VkListBoxItem* b = vkListBox(item);
  if (b == nullptr) return {};
  VkListPartFill(b);
  return b->lp.entries;
}

namespace {

void listColumns(const VkTextVec& names) {
  std::vector<std::string> cols;
  for (const VkText& n : names) cols.push_back(n.value_or(""));
  VkMsgColumns(cols);
}

void helpOfNames(VkMenuItem* item, const VkTextVec& entries, VkTextIn word) {
  const VkTextVec names = VkNamesList(word, entries, nullptr, true);
  // The names reach the help callback through the buffer under this key. It is deleted afterwards,
  // whether or not the callback ran.
  if (VkAiPutTvc("HelpItemList", names) == 0) VkCbkHelp(1, item);
  VkAiDelete("HelpItemList");
}

}  // namespace

void VkListBoxShowChoices(VkMenuItem* item, VkTextIn word) {
  listColumns(VkNamesList(word, VkListBoxKeywords(item), nullptr, true));
  VkMsgFlush(kVkMsgInfo, nullptr);
}

void VkListBoxHelp(VkMenuItem* item, VkTextIn word) {
  // A word asks for help on the entries it fits; without one the hook for general selection help
  // is called, if installed.
  if (!word.null() && !VkStrEmpty(word)) {
    helpOfNames(item, VkListBoxKeywords(item), word);
  } else if (itemLineHooks().selectionHelp != nullptr) {
    itemLineHooks().selectionHelp(0);
  }
}

// The picked text is taken without a check against the entries. In an MListBox it replaces the
// whole selection instead of adding to it.
void VkListBoxGraphicsPick(VkMenuItem* item, VkTextIn text) {
  if (VkListBoxItem* b = vkListBox(item)) {
    b->value = text.text();
    if (b->appDef != 0) b->defaults = {b->value};
    vkItemCall(b, &VkItemOps::showValue);
  } else if (VkMListBoxItem* m = vkMListBox(item)) {
    m->selected = {text.text()};
    if (m->appDef != 0) m->defaults = m->selected;
    vkItemCall(m, &VkItemOps::showValue);
  }
}

// ---------------------------------------------------------------- MListBox

VkMListBoxItem::VkMListBoxItem() : VkMenuItem(kVkMListBox) {
  ops.itemToAi = mlistItemToAi;
  ops.aiToItem = mlistAiToItem;
  ops.vecAiToItem = mlistVecAiToItem;
  vkInstallWindowOps(this, false, true, true);
}
std::unique_ptr<VkMenuItem> VkMListBoxItem::copyRecord() const {
  auto c = std::make_unique<VkMListBoxItem>(*this);
  vkListPartCopy(c.get(), c->lp);
  return c;
}
int VkMListBoxItem::setAttr(const VkAttrValue& v) {
  // Both the default action and whether an action is required come out of this one word list.
  if (v.code == kVkAttrAction)
    return vkSetActionWords(v.list, {{"ONLY", kVkMlbOnly}, {"INCLUDE", kVkMlbInclude}, {"EXCLUDE", kVkMlbExclude}},
                            kVkMlbNone, defaultAction, required);
  if (vkInMask(kListPartCodes, v.code)) return vkListPartSet(this, lp, v);
  return vkSetCommonIn(this, kMListBoxSet, v);
}
int VkMListBoxItem::getAttr(int code, VkAttrOut& out) {
  if (vkInMask(kListPartCodes, code)) return vkListPartGet(lp, code, out);
  return vkGetCommonIn(this, kMListBoxGet, code, out);
}

// Sets each mark from the selected values; VkMListBoxTakeMarks goes the other way. A selected
// value that is no entry gets no mark and is lost when the marks are taken back: with entries A,
// B, C and C, X selected, only C returns.
void VkMListBoxMarks(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr) return;
  m->marks.assign(m->lp.entries.size(), 0);
  for (std::size_t i = 0; i < m->lp.entries.size(); ++i) {
    m->marks[i] = VkStrVecIndex(m->lp.entries[i], m->selected) >= 0 ? 1 : 0;
  }
}

void VkMListBoxTakeMarks(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr) return;
  m->selected.clear();
  // The values come out in the order of the entries, not in the order they were chosen. The second
  // bound holds when there are fewer marks than entries.
  for (std::size_t i = 0; i < m->lp.entries.size() && i < m->marks.size(); ++i) {
    if (m->marks[i] != 0) m->selected.push_back(m->lp.entries[i]);
  }
}

// The values of a GROUP in rising order; the order of the ends and the sign of the step do not
// matter. 10 to 1 with step -4 gives 1, 5 and 9. An empty result means that the group cannot be
// used.
std::vector<double> vkGroupValues(double from, double to, double step) {
  const double lo = std::min(from, to);
  const double hi = std::max(from, to);
  const double s = std::fabs(step);
  std::vector<double> v;
  if (s == 0 || !std::isfinite(lo) || !std::isfinite(hi)) return v;
  // The small addition makes up for rounding: 0.3 / 0.1 comes out just under 3 and would lose the
  // last value. With it, 0 to 0.3 by 0.1 gives four values.
  const double count = std::floor((hi - lo) / s + 1e-6) + 1;
  // Written as a negation so that a count that is not a number fails as well. The test has to come
  // before the cast to int below.
  if (!(count <= kVkGroupMaxValues)) return v;
  // Each value is worked out from the start, so rounding errors do not add up over a long group.
  for (int k = 0; k < static_cast<int>(count); ++k) v.push_back(lo + k * s);
  return v;
}

namespace {

// Indexed by the action code, so the order of the words is tied to the kVkMlb values.
const char* kActionWords[] = {"INITIAL", "INCLUDE", "EXCLUDE", "ONLY"};

std::string actionWord(int a) { return a >= 0 && a <= 3 ? kActionWords[a] : "INITIAL"; }

// The action a word abbreviates, in the order ONLY, INCLUDE, EXCLUDE (the
// last that it abbreviates wins); 0 when none.
int actionOf(VkTextIn word) {
  int a = 0;
  if (VkStrAbbrevMatch("ONLY", word) != 0) a = kVkMlbOnly;
  if (VkStrAbbrevMatch("INCLUDE", word) != 0) a = kVkMlbInclude;
  if (VkStrAbbrevMatch("EXCLUDE", word) != 0) a = kVkMlbExclude;
  return a;
}

std::string promptOf(const VkMenuItem* item) {
  if (!item->prompt.empty() && item->prompt.front()) return *item->prompt.front();
  return std::string(VkItemLabel(item).view());
}

// Puts the message in the queue and returns the refusal, so that a caller can report and leave in
// one statement.
int cannot(const std::string& word, const char* tail) {
  VkMsgAppend("Cannot understand: " + word + "." + tail + "\n");
  return kVkTtyRefused;
}

// Returns the item to the state in which VkMListBoxTtyInput begins a new selection. Marks and
// selected values are not touched, so a caller that wants the result has to take the marks first.
int endSelection(VkMListBoxItem* m) {
  m->action = kVkMlbNone;
  m->groupState = 0;
  m->given = 0;
  m->single = 1;
  m->jnlPending = 0;
  return kVkTtyDone;
}

// States 1 to 3 wait for from, to and step. State 4 holds a complete group that applyWord is about
// to expand.
bool groupOpen(const VkMListBoxItem* m) { return m->groupState >= 1 && m->groupState <= 3; }

bool wholeListType(int t) { return t == kVkInteger || t == kVkName; }

// Marks the entries a plain word (or pattern) selects; the number marked
// or unmarked.
int applyOne(VkMListBoxItem* m, const std::string& word) {
  const VkTextVec& e = m->lp.entries;
  std::vector<int> hits(e.size(), 0);
  int n = 0;
  // A pattern is tried first for every type. Integers are then compared as text, so "007" does not
  // find the entry 7.
  if (VkStrHasWild(word)) {
    n = VkStrVecWildMarks(word, e, hits, 0);
  } else if (m->lp.type == kVkInteger) {
    for (std::size_t i = 0; i < e.size(); ++i) n += hits[i] = VkStrEqualIC(e[i], word);
  } else if (m->lp.type == kVkReal) {
    n = VkStrVecRealMarks(word, e, hits);
  } else if (m->lp.type == kVkDouble) {
    n = VkStrVecDoubleMarks(word, e, hits);
  } else {
    const int c = VkStrVecChoose(e, word);
    if (c == -1) {
      VkMsgAppend("Ambiguous input: " + word + "\n");
      VkMsgFlush(kVkMsgWarning, nullptr);
    } else if (c >= 0) {
      hits[static_cast<std::size_t>(c)] = 1;
      n = 1;
    }
  }
  // Without a hit nothing changes, so an ONLY whose word fits no entry does not wipe out the
  // earlier selection.
  if (n == 0) return 0;
  // ONLY clears the marks at its first hit and then goes on as INCLUDE, so in ( ONLY B C ) the
  // word C is added to B instead of replacing it.
  if (m->action == kVkMlbOnly) {
    std::fill(m->marks.begin(), m->marks.end(), 0);
    m->action = kVkMlbInclude;
  }
  for (std::size_t i = 0; i < e.size() && i < m->marks.size(); ++i) {
    if (hits[i] != 0) m->marks[i] = m->action == kVkMlbExclude ? 0 : 1;
  }
  return n;
}

// Applies a word (a finished GROUP expands to its values first).
int applyWord(VkMListBoxItem* m, const std::string& word) {
  // When no action was given, the default action comes into force, and its word goes to the
  // journal ahead of the value.
  if (m->action == kVkMlbNone && m->defaultAction != kVkMlbNone) {
    m->action = m->defaultAction;
    vkJnlPush(kVkTokWord, actionWord(m->action), m);
  }
  // Kept from before the match, because applyOne may change the action in force.
  const int actionUsed = m->action;
  int matched = 0;
  if (m->groupState == 4) {
    // Each value is applied as if it had been typed: 1 to 5 by 2 on an integer list tries "1", "3"
    // and "5". The cast to int relies on the range check in groupValuesFit.
    for (double v : vkGroupValues(m->from, m->to, m->step)) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
      matched += applyOne(m, wholeListType(m->lp.type) ? std::string(buf) : VkDoubleToText(v).value_or(""));
    }
    m->groupState = 0;
  } else {
    matched = applyOne(m, word);
  }
  if (matched == 0) VkMsgAppend(promptOf(m) + ": Cannot match: " + word + "\n");
  int result;
  if (m->single == 1) {
    // Outside parentheses one hit ends the selection. EXCLUDE ends it without a hit too, since
    // what was to be left out is not there; with other actions a miss is refused and the selection
    // stays open.
    if (matched > 0 || actionUsed == kVkMlbExclude) {
      VkMListBoxTakeMarks(m);
      result = endSelection(m);
    } else {
      result = kVkTtyRefused;
    }
  } else {
    // Inside parentheses a miss is only reported and the input goes on. The pending mark makes the
    // next call write a separator to the journal before another value.
    m->given = 0;
    m->jnlPending = 1;
    result = kVkTtyMore;
  }
  // On a refusal the message is not flushed here but stays in the queue.
  if (matched == 0 && result != kVkTtyRefused) VkMsgFlush(kVkMsgInfo, nullptr);
  return result;
}

// The checks of a GROUP's values before it expands: every value must read
// as the list's values do.
bool groupValuesFit(VkMListBoxItem* m) {
  const std::vector<double> values = vkGroupValues(m->from, m->to, m->step);
  if (values.empty()) {
    VkMsgAppend("The group STEP value: " + VkDoubleToText(m->step).value_or("") + " gives more than " +
                std::to_string(kVkGroupMaxValues) + " values\n");
    return false;
  }
  // Real, double and text lists take any number, so only integer and name lists need the whole
  // number test.
  if (!wholeListType(m->lp.type)) return true;
  for (double v : values) {
    // The range test keeps the values within what the cast to int in applyWord can hold.
    if (v != std::trunc(v) || std::fabs(v) >= 2147483647.0) {
      cannot(VkDoubleToText(v).value_or(""), " Please give a whole number.");
      return false;
    }
  }
  return true;
}

// A number inside a GROUP: from, to, or step.
int groupNumber(VkMListBoxItem* m, double value, const std::string& word) {
  // GROUP 1 5 2 passes through the states 1, 2 and 3, one number for each call; the step completes
  // the group and applies it at once. A refused step leaves state 3, so another step can follow.
  switch (m->groupState) {
    case 1: m->from = value; m->groupState = 2; return kVkTtyMore;
    case 2: m->to = value; m->groupState = 3; return kVkTtyMore;
    default:
      if (value == 0) {
        VkMsgAppend("The step cannot be 0\n");
        return kVkTtyRefused;
      }
      m->step = value;
      if (!groupValuesFit(m)) return kVkTtyRefused;
      m->groupState = 4;
      return applyWord(m, word);
  }
}

}  // namespace

// Takes one token of a selection; action, given, single and groupState carry it from call to call.
// With single at 1 the first applied value ends the selection, with 0 it runs until ")" or a
// default token. Work is done on the marks, and the selected values change only when the marks are
// taken at the end.
int VkMListBoxTtyInput(VkMenuItem* item, VkTtyToken& token) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr) return kVkTtyRefused;
  VkListPartFill(m);
  // Only an untouched selection loads the marks from the selected values; doing so later would
  // undo what earlier tokens marked.
  if (m->action == kVkMlbNone && m->given == 0 && m->single == 1 && m->groupState == 0) VkMListBoxMarks(m);
  // A value boundary before the next value of a list (not before its end).
  const bool ending = token.kind == kVkTokClose || token.kind == kVkTokColon || token.kind == kVkTokSemicolon ||
                      token.kind == kVkTokAbort || token.kind == kVkTokBack;
  if (m->jnlPending == 1 && !ending) vkJnlPushSeparator(m);
  m->jnlPending = 0;
  const bool noAction = m->action == kVkMlbNone;
  // When an action is required and none is in force yet, values are refused until one is given.
  const bool mustChoose = noAction && m->required != 0;
  const std::string source = token.source.value_or(token.text.value_or(""));
  const std::string text = token.text.value_or(source);
  const int type = m->lp.type;
  switch (token.kind) {
    case kVkTokInteger:
    case kVkTokReal: {
      if (mustChoose) return cannot(source, " Please select an action.");
      const bool inGroup = groupOpen(m);
      if (token.kind == kVkTokInteger) {
        // A name list takes a number only if it has the form of a name, except inside a group,
        // where numbers are the bounds and the step.
        if (type == kVkName && !inGroup && !vkIsNameForm(source)) return cannot(source, " Please give a name.");
      } else {
        if (type == kVkName && !inGroup) return cannot(source, " Please give a name.");
        if (type == kVkInteger || (type == kVkName && inGroup)) return cannot(source, " Please give a whole number.");
      }
      // A group works with the number itself, a plain value with the text as typed.
      if (inGroup) return groupNumber(m, token.kind == kVkTokInteger ? token.integer : token.real, source);
      return applyWord(m, source);
    }
    case kVkTokQuoted:
      if (groupOpen(m)) return cannot(source, " Please finish the group specification.");
      if (mustChoose) {
        const int a = actionOf(text);
        if (a == 0) return cannot(source, " Please select an action.");
        m->action = a;
        token.source = actionWord(a);
        m->given = 1;
      }
      if (type == kVkName && !vkIsNameForm(text)) return cannot(source, " Please give a name.");
      return applyWord(m, text);
    case kVkTokName: {
      if (mustChoose) {
        const int a = actionOf(text);
        if (a == 0) return cannot(source, " Please select an action.");
        m->action = a;
        token.source = actionWord(a);
        m->given = 1;
        return kVkTtyMore;
      }
      if (groupOpen(m)) return cannot(source, " Please finish the group specification.");
      const int a = actionOf(text);
      const bool group = VkStrAbbrevMatch("GROUP", text) != 0;
      if (a != 0 || group) {
        const int c = VkStrVecChoose(m->lp.entries, text);
        // A word may abbreviate an action and an entry at once: with an entry INNER, "IN" fits
        // both it and INCLUDE. It is refused instead of one reading being chosen.
        if (c == -1 || (c >= 0 && VkStrAbbrevMatch(m->lp.entries[static_cast<std::size_t>(c)], text) != 0)) {
          VkMsgAppend("Ambiguous input: " + text + "\n");
          return kVkTtyRefused;
        }
        if (a != 0) {
          // A second action word outside parentheses replaces the first, so the journal entry of
          // the first is taken out.
          if (m->single == 1 && m->given != 0) vkJnlPop();
          m->action = a;
          token.source = actionWord(a);
        } else {
          m->groupState = 1;
          token.source = std::string("GROUP");
          // The default action comes into force with the word GROUP, and its word is journaled
          // here, ahead of the group.
          if (m->action == kVkMlbNone && m->defaultAction != kVkMlbNone) {
            m->action = m->defaultAction;
            vkJnlPush(kVkTokWord, actionWord(m->action), m);
          }
        }
        m->given = 1;
        return kVkTtyMore;
      }
      if (type == kVkName || type == kVkTextType) return applyWord(m, text);
      return cannot(source, " Please give a name.");
    }
    case kVkTokWord:
      if (mustChoose) return cannot(source, " Please select an action.");
      [[fallthrough]];
    case kVkTokOpen:
    case kVkTokClose: {
      if (groupOpen(m)) return cannot(source, " Please finish the group specification.");
      const std::string w = token.kind == kVkTokOpen ? "(" : token.kind == kVkTokClose ? ")" : text;
      if (w == "(") {
        // "(" counts only before anything else was given. Later ones are reported but not refused,
        // and the selection goes on as it was.
        if (m->single == 1 && m->given == 0 && m->action == kVkMlbNone) {
          m->single = 0;
        } else if (m->single == 0) {
          VkMsgAppend("Repeated use of selection start ignored: (\n");
          VkMsgFlush(kVkMsgInfo, nullptr);
        } else {
          VkMsgAppend("A start paranthesis cannot be entered after ");
          VkMsgAppend("the selection has begun.\n");
          VkMsgFlush(kVkMsgInfo, nullptr);
        }
        return kVkTtyMore;
      }
      // This also ends a selection that had no "(": the marks become the selected values as they
      // stand.
      if (w == ")") {
        VkMListBoxTakeMarks(m);
        return endSelection(m);
      }
      if (VkStrHasWild(w) || type == kVkTextType) return applyWord(m, w);
      return cannot(source, "");
    }
    case kVkTokColon:
    case kVkTokSemicolon: {
      // With a required action still open, the default token stands for the default action and the
      // input goes on to the values.
      if (mustChoose && m->defaultAction != kVkMlbNone) {
        m->action = m->defaultAction;
        token.source = actionWord(m->action);
        return kVkTtyMore;
      }
      const bool marked = std::find(m->marks.begin(), m->marks.end(), 1) != m->marks.end();
      // Outside parentheses the default is the present selection, so there must be at least one
      // mark. Inside them an empty selection may be closed.
      if (m->single == 1 && !marked) {
        VkMsgAppend("There is no default.\n");
        return kVkTtyRefused;
      }
      VkMListBoxTakeMarks(m);
      // "( )" stands for keeping the selection and carries no action, so an action word already
      // journaled is taken out.
      if (m->single == 1 && m->given != 0) vkJnlPop();
      token.source = std::string(m->single == 1 ? "( )" : ")");
      return endSelection(m);
    }
    case kVkTokAbort:
      // The marks are not taken, so the selected values stay as they were before the selection
      // began.
      return endSelection(m);
    case kVkTokBack:
      // Inside parentheses, going back drops only the operation begun last; marks set by earlier
      // values stay and the selection remains open. In other cases it ends the whole selection.
      if (m->given != 0 && m->single != 1) {
        vkJnlDrop(-1);
        m->groupState = 0;
        m->given = 0;
        token.kind = kVkTokEnd;
        return kVkTtyMore;
      }
      return endSelection(m);
    default:
      return cannot(source, "");
  }
}

VkTextVec VkMListBoxKeywords(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr) return {};
  VkListPartFill(m);
  VkTextVec w;
  const bool mustChoose = m->action == kVkMlbNone && m->required != 0;
  // The loop word and "(" are offered only while nothing has been given; VkMListBoxTtyInput takes
  // "(" only at that point.
  if (m->single == 1 && m->given == 0 && m->groupState == 0) {
    w.emplace_back(m->loop ? "END" : "LOOP");
    w.emplace_back("(");
  }
  if (m->single == 0) w.emplace_back(")");
  for (const char* a : {"EXCLUDE", "INCLUDE", "ONLY"}) w.emplace_back(a);
  // A group needs an action in force or a default one, so it is not offered while an action must
  // still be chosen.
  if (!mustChoose) w.emplace_back("GROUP");
  w.insert(w.end(), m->lp.entries.begin(), m->lp.entries.end());
  return w;
}

VkText VkMListBoxDefault(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr) return {};
  const bool mustChoose = m->action == kVkMlbNone && m->required != 0;
  // Mirrors the default branch of VkMListBoxTtyInput: a required action comes before the closing
  // word.
  if (mustChoose) return m->defaultAction != kVkMlbNone ? VkText(actionWord(m->defaultAction)) : VkText();
  const bool marked = std::find(m->marks.begin(), m->marks.end(), 1) != m->marks.end();
  // While a group waits for a number there is no default to offer.
  if ((m->single == 0 || marked) && m->groupState == 0) return std::string(")");
  return {};
}

VkText VkMListBoxPrompt(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr) return {};
  std::string p = promptOf(m);
  if (m->action == kVkMlbNone && m->required != 0) {
    p += " (Select Action";
  } else {
    p += " (" + actionWord(m->action != kVkMlbNone ? m->action : m->defaultAction);
  }
  // The group texts close two parentheses, the plain end only one: label Objects with INCLUDE in
  // state 1 reads "Objects (INCLUDE (Group From))". groupOpen keeps the index within the table.
  static const char* kGroup[] = {"", " (Group From))", " (Group To))", " (Group Step))"};
  p += groupOpen(m) ? kGroup[m->groupState] : ")";
  return p;
}

void VkMListBoxShowChoices(VkMenuItem* item, VkTextIn word) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr) return;
  VkListPartFill(m);
  if (m->action == kVkMlbNone && m->required != 0) {
    VkHelpLine(m->single == 1 ? "Please type ( or select between the actions:" : "Please select between the actions:");
    VkHelpLine("     INCLUDE  EXCLUDE  ONLY");
  } else if (groupOpen(m)) {
    static const char* kStart[] = {"", "Please specify the starting ", "Please specify the last ", "Please specify the "};
    static const char* kEnd[] = {"", "in the group (<FROM> <to> <step>).", "in the group (<from> <TO> <step>).",
                                 "step in the group (<from> <to> <STEP>)."};
    const bool whole = wholeListType(m->lp.type);
    // The words are chosen so that the three parts form one sentence. A real list in state 1 gives
    // "Please specify the starting numerical value in the group (<FROM> <to> <step>)."
    const char* kind = whole ? "whole number " : (m->groupState == 3 ? "numerical " : "numerical value ");
    VkHelpLine(std::string(kStart[m->groupState]) + kind + kEnd[m->groupState]);
  } else {
    // The marks are matched to the entries by index when the names are listed. If the numbers
    // differ, they are set again from the selected values.
    if (m->marks.size() != m->lp.entries.size()) VkMListBoxMarks(m);
    VkHelpLine("Available values (selected values are shown in parentheses):");
    listColumns(VkNamesList(word, m->lp.entries, &m->marks, true));
  }
  VkMsgFlush(kVkMsgInfo, nullptr);
}

void VkMListBoxHelp(VkMenuItem* item, VkTextIn word) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr) return;
  if (!word.null() && !VkStrEmpty(word)) {
    helpOfNames(m, m->lp.entries, word);
    return;
  }
  // The action a plain word would use now. The form without an action word is listed only beside
  // this action.
  const int inForce = m->action != kVkMlbNone ? m->action : m->defaultAction;
  VkHelpHeading("Multiple selection in list of items - Line mode");
  for (const char* l : {"A selection in line mode is composed of one or more operations. If",
                        "more than one operation is required, the selection must be enclosed", "in parantheses: ( )",
                        "", "A single operation consists of an action, usually followed by a",
                        "specification of objects."}) {
    VkHelpLine(l);
  }
  if (m->required == 0) {
    VkHelpLine("The action need not be given. The default action is the previous");
    VkHelpLine("action used, and is initially set to: " + actionWord(inForce));
  }
  VkHelpLine("The legal operations are:");
  VkHelpLine("");
  if (inForce == kVkMlbOnly) VkHelpLine("<objects>            Set the current selection to <objects>.");
  VkHelpLine("ONLY      <objects>  Set the current selection to <objects>.");
  VkHelpLine("                     This sets the default action to: INCLUDE");
  if (inForce == kVkMlbInclude) VkHelpLine("<objects>            Include <objects> in the current selection.");
  VkHelpLine("INCLUDE   <objects>  Include <objects> in the current selection.");
  VkHelpLine("EXCLUDE   <objects>  Exclude <objects> from the current selection.");
  if (inForce == kVkMlbExclude) VkHelpLine("<objects>            Exclude <objects> in the current selection.");
  for (const char* l : {"", "The specification of <objects> may include a wildcard specification",
                        "or an abbreviation, but not both. The input case is not significant.",
                        "It may also be an interval of numerical values, specified as:", "GROUP <from> <to> <step> .",
                        ""}) {
    VkHelpLine(l);
  }
  VkHelpSubheading("Help");
  for (const char* l : {"A single question mark will produce a list of all available items with",
                        "selected items shown in paranthesis. If the question mark is prefixed",
                        "with a text, only those items matching the text are listed.",
                        "Thus, typing:  *?  is equivalent to typing:  ?", "",
                        "A double question mark:  ??  produces this text and some more specific",
                        "help if this is available. The ?? may be prefixed by a text to get",
                        "information on only those items matching the text. Such information",
                        "may not always be available."}) {
    VkHelpLine(l);
  }
  VkHelpSubheading("Examples");
  for (const char* l : {"SELECT OBJECT *                     % Select all objects",
                        "SELECT OBJECT ONLY A*1              % Disregard previous selection",
                        "SELECT OBJECT ( B* A123 C45 )       % Note the necessary ( )",
                        "SELECT OBJECT ( AB* EXCL AB&C* )    % INCLUDE is the default"}) {
    VkHelpLine(l);
  }
  VkHelpHeading(nullptr);
}

// Also forgets the root, so the next list created sets it anew. The list items themselves are not
// touched.
void resetListsForTest() { ls() = ListState{}; }

}  // namespace wr
