// ui/framework/items/lists.h: named lists (DefineList) filled by their
// fill callbacks, the list flags they drive, the list part shared by the
// list items, the ListBox (one entry chosen) and the MListBox (any number
// of entries chosen, with the selection language of line mode: actions,
// parentheses and GROUP intervals).
//
// A DefineList's entries set the application flag named after its Ident
// while it holds entries; the flags are applied after each fill.
//
// State block: the list root, the names to fill at start, the lists that
// became non-empty or empty since the flags were applied, whether the
// filled lists are out of date, the filter switch (resetListsForTest()).
#pragma once

#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/item_tty.h"

namespace wr {

// GROUP intervals make at most this many values.
inline constexpr int kVkGroupMaxValues = 10000;

// ---- DefineLists ----
// A DefineList was made: the first one's parent becomes the list root;
// another parent gives "ListNew called with two different root nodes.".
void vkListCreated(VkMenuItem* list);
VkMenuItem* vkListRoot();
VkMenuItem* VkListFind(VkTextIn ident);
const VkTextVec* VkListValues(VkMenuItem* list);
int VkListCount(VkMenuItem* list);
// Fills one list through its fill callback (mode: 1 line mode, 0 window).
int VkListFillOne(int event, VkMenuItem* list);
void VkListsFill();
void VkListsFillNeeded(int event, VkMenuItem* item, const VkTextVec& names);
void VkListsRefill(int event, VkMenuItem* item);
// The entries of the named lists one after another (a joined Name list is
// sorted), and their common value type (7 when they differ).
VkTextVec VkListJoin(const VkTextVec& names);
int VkListJoinCount(const VkTextVec& names);
int vkListJoinType(const VkTextVec& names);
void VkListAddListener(VkMenuItem* item, const VkTextVec& names);
// IfFlag names: the lists of these names are filled at start.
void vkListsNoteStartFill(const VkTextVec& names);
void vkListsApplyFlags();
// What the lists hold may no longer be what the application holds (the
// work of a command was taken back): every DefineList filled so far is
// filled again, its listeners and flags with it, at the next fill of
// lists (VkListsFillNeeded: a dialog activated; VkListsRefill: the lists
// refreshed after a command) or at vkListsCatchUp, whichever comes first.
// It calls nothing, so it may be called inside a callback.
void vkListsOutOfDate();
// Fills the lists that vkListsOutOfDate left out of date; nothing when
// none is. It runs fill callbacks on the framework's buffer: only between
// events.
void vkListsCatchUp();

// ---- the list part ----
// Sets (reads) Filter, Height, List, NoLabel, PosInp, Type or Width; 0 for
// another code.
int vkListPartSet(VkMenuItem* owner, VkListPart& lp, const VkAttrValue& v);
int vkListPartGet(VkListPart& lp, int code, VkAttrOut& out);
// The copy's list part: entries copied (never shared), listeners recorded,
// the filter copied, not filled.
void vkListPartCopy(VkMenuItem* copy, VkListPart& lp);
void VkListPartFill(VkMenuItem* item);
int VkListPartRefresh(VkMenuItem* item);
void VkListClear(VkListPart& lp);
int VkListMaskMatch(const VkListPart& lp, VkTextIn name);
void VkListFilterIdent(VkMenuItem* item);
void VkListFilterWrite(VkMenuItem* item);
void VkListFilterRead(VkMenuItem* item);
int VkNewTryGet();
// The process-wide filter switch (set by the window layer; off).
void vkSetListFilterSwitch(bool on);
bool vkListFilterSwitch();

VkListPart* VkListBoxList(VkMenuItem* item);
VkListPart* VkMListBoxList(VkMenuItem* item);
void VkMListBoxMarks(VkMenuItem* item);
void VkMListBoxTakeMarks(VkMenuItem* item);

// ---- line mode ----
int VkListBoxTtyInput(VkMenuItem* item, VkTtyToken& token);
VkTextVec VkListBoxKeywords(VkMenuItem* item);
void VkListBoxShowChoices(VkMenuItem* item, VkTextIn word);
void VkListBoxHelp(VkMenuItem* item, VkTextIn word);
// A graphics pick: the value (or the selection) becomes the picked text.
void VkListBoxGraphicsPick(VkMenuItem* item, VkTextIn text);

int VkMListBoxTtyInput(VkMenuItem* item, VkTtyToken& token);
VkTextVec VkMListBoxKeywords(VkMenuItem* item);
VkText VkMListBoxDefault(VkMenuItem* item);
VkText VkMListBoxPrompt(VkMenuItem* item);
void VkMListBoxShowChoices(VkMenuItem* item, VkTextIn word);
void VkMListBoxHelp(VkMenuItem* item, VkTextIn word);

// The values of a GROUP interval, lowest first: both ends included, steps
// of the step's magnitude. Empty when they would be more than
// kVkGroupMaxValues (or the step is 0).
std::vector<double> vkGroupValues(double from, double to, double step);

// For tests.
void resetListsForTest();

}  // namespace wr
