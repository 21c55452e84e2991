// ui/windows/list_boxes.cpp: list boxes, multiple-selection lists and
// lists of prompts with values.
#include "ui/windows/list_boxes.h"

#include <algorithm>
#include <array>

#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/text_lists.h"
#include "ui/framework/items/list_items.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/fields.h"
#include "ui/windows/services.h"

namespace wr {
namespace {

// Runs three kinds of list on a native list control: single selection, multiple selection, and
// rows that pair a prompt with an editable value. The entries are kept in the item's list part,
// and wiListFill copies those that match the mask into the control, so a control row need not
// equal its entry's index. Selection events of the first two kinds carry the choice back and
// activate the item; a prompt list instead passes values between a row and its input field. Its
// column widths are kept in wiState, where rebuildRows sets them for the code that joins and
// splits rows.
constexpr int kColumnGap = 3;

WiHandle controlOf(const VkMenuItem* i) { return static_cast<WiHandle>(i->controlWindow); }

// Dereferences without a test, so the item must have a list part. Code that may be given another
// item uses vkListPartOf and tests the result.
VkListPart& listOf(VkMenuItem* item) { return *vkListPartOf(item); }

void maskHandler(VkMenuItem* mask) {
  VkMenuItem* list = mask != nullptr ? mask->parent : nullptr;
  VkListPart* lp = list != nullptr ? vkListPartOf(list) : nullptr;
  if (lp == nullptr) return;
  switch (wiDispatchState().kind) {
    case kWiReturnKeyEvent: {
      // The typed text has to be read into the mask's value first, since the next line takes the
      // mask from that value and not from the control.
      wiFieldRead(mask);
      lp->mask = VkStrTrim(VkMenuItemGetValue(mask));
      // A list with a mask field refills its rows when it shows its value, and this is what
      // applies the new mask.
      vkItemCall(list, &VkItemOps::showValue);
      // A list without a fixed width is resized to its longest shown entry by the refill, so the
      // dialog area around it is painted again.
      if (lp->width <= 0) {
        if (const WiHandle d = wiParentWindow(list)) wiPort().repaint(d);
      }
      break;
    }
    case kWiFocusInEvent: wiRestoreDefault(mask, false); break;
    case kWiFocusOutEvent: wiRestoreDefault(mask, true); break;
    default: break;
  }
}

void showMask(VkMenuItem* item) {
  if (VkMenuItem* mask = listOf(item).filter) vkItemCall(mask, &VkItemOps::showValue);
}

void showControls(VkMenuItem* item) {
  const bool enabled = VkItemIsEnabled(item);
  if (item->controlWindow != 0) wiShowEnable(controlOf(item), enabled);
  if (item->labelWindow != 0) wiShowEnable(static_cast<WiHandle>(item->labelWindow), enabled);
  if (VkMenuItem* mask = listOf(item).filter) VkItemPartSync(mask, item);
}

void hideControls(VkMenuItem* item) {
  if (item->labelWindow != 0) wiPort().show(static_cast<WiHandle>(item->labelWindow), WiShow::Hide);
  if (item->controlWindow != 0) wiPort().show(controlOf(item), WiShow::Hide);
  if (VkMenuItem* mask = listOf(item).filter) vkItemCall(mask, &VkItemOps::hide);
}

// ---------------------------------------------------------------- ListBox

void listBoxShow(VkMenuItem* item) {
  VkListBoxItem* b = vkListBox(item);
  if (b == nullptr || item->controlWindow == 0) return;
  // The mask decides which rows are shown, so the rows are built again here before the value is
  // selected; a list without a mask field keeps the rows it has.
  if (b->lp.filter != nullptr) wiListFill(item);
  WiListSelectText(controlOf(item), b->value && VkStrBlank(b->value) == 0 ? VkTextIn(b->value) : VkTextIn());
  showMask(item);
}

void listBoxRefill(VkMenuItem* item) {
  VkListBoxItem* b = vkListBox(item);
  if (b == nullptr || item->controlWindow == 0) return;
  const auto& es = b->lp.entries;
  // The search covers the entries and not the shown rows, so a value that is merely masked out
  // still counts as present and is kept.
  auto at = std::find_if(es.begin(), es.end(), [&](const VkText& e) { return b->value && VkStrEqual(e, b->value) == 1; });
  wiListFill(item);
  // The fill only reads the entries, so the iterator found before it is still valid. With value
  // "B" and entries "A" and "C", the value becomes "A" if lastAsDef is set and is dropped
  // otherwise.
  if (at == es.end()) {
    b->value.reset();
    if (!es.empty() && item->lastAsDef != 0) b->value = es.front();
  }
  if (b->value) {
    WiListSelectText(controlOf(item), b->value);
    // If the value has no row, the current row may be negative, which wiListScrollTo ignores.
    wiListScrollTo(item, WiListGetCur(controlOf(item)));
  }
}

void listBoxRead(VkMenuItem* item) {
  VkListBoxItem* b = vkListBox(item);
  if (b == nullptr || item->controlWindow == 0) return;
  const int at = WiListGetCur(controlOf(item));
  // With no current row the earlier value stays, so a value hidden by the mask survives a read.
  if (at >= 0) b->value = WiListGetText(controlOf(item), at);
}

void listBoxEvent(VkMenuItem* item) {
  VkListBoxItem* b = vkListBox(item);
  if (b == nullptr) return;
  if (wiDispatchState().kind == kWiSelChangedEvent) {
    // A change that leaves no row current must not activate the item.
    if (WiListGetCur(controlOf(item)) < 0) return;
    wiErrorPending() = false;
    (void)VkItemActivate(0, item);
    wiTransparentSelect(item);
  } else if (wiDispatchState().kind == kWiDoubleClickedEvent) {
    // An empty list does not press the default button. An item with init set needs ret set as
    // well; the multiple-selection list has no such exception.
    if (!b->lp.entries.empty() && (item->init == 0 || b->ret != 0)) wiPressDefault(item);
  }
}

void listBoxCreate(VkMenuItem* item) {
  if (vkListBox(item) == nullptr || item->controlWindow != 0) return;
  wiListBuild(item, false);
  wiCtlRegister(item, kWiSelChangedEvent, item, &listBoxEvent);
  wiCtlRegister(item, kWiDoubleClickedEvent, item, &listBoxEvent);
  // The entries the list already has are shown at once.
  VkListPartFill(item);
  listBoxRefill(item);
}

void listUpdate(VkMenuItem* item) {
  if (item->controlWindow == 0) return;
  if (VkItemIsVisible(item)) {
    showControls(item);
  } else {
    hideControls(item);
  }
}

// ---------------------------------------------------------------- MListBox

void showMarks(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr || item->controlWindow == 0) return;
  // The marks are brought up to date before they are read below, where marks[i] belongs to
  // entries[i].
  VkMListBoxMarks(item);
  const WiHandle w = controlOf(item);
  int row = 0, first = -1;
  for (std::size_t i = 0; i < m->lp.entries.size(); ++i) {
    // This must be the same test as in wiListFill, because row counts shown entries while i counts
    // them all. With A, B and C, B masked out and C marked, C has i = 2 but row = 1.
    if (VkListMaskMatch(m->lp, m->lp.entries[i]) != 1) continue;
    const bool marked = i < m->marks.size() && m->marks[i] != 0;
    // Unmarked rows are set too, which clears highlights left from an earlier selection. An entry
    // beyond the end of marks counts as unmarked.
    WiListSetSel(w, row, marked);
    if (marked && first < 0) first = row;
    ++row;
  }
  if (first >= 0) wiListScrollTo(item, first);
}

void mlistShow(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  // Without a mask field there is nothing to filter again; the highlights are then set by
  // mlistRefill and mlistUpdate.
  if (m == nullptr || m->lp.filter == nullptr) return;
  wiListFill(item);
  // Filling clears the control and its highlights with it, so the marks have to follow.
  showMarks(item);
  showMask(item);
}

void mlistRefill(VkMenuItem* item) {
  if (item->controlWindow == 0) return;
  wiListFill(item);
  showMarks(item);
}

void mlistEvent(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr) return;
  if (wiDispatchState().kind == kWiDoubleClickedEvent) {
    if (!m->lp.entries.empty() && item->init == 0) wiPressDefault(item);
    return;
  }
  int count = 0;
  const VkTextVec texts = WiListSelTexts(controlOf(item), count);
  // Selection notices that leave the same texts selected stop here, so the item is not activated
  // twice for one choice.
  if (texts == m->selected) return;
  // The new selection replaces the old one whole. Values that were selected but masked out remain
  // until this point and are then dropped.
  m->selected = texts;
  VkMListBoxMarks(item);
  (void)VkItemActivate(0, item);
  wiTransparentSelect(item);
}

void mlistCreate(VkMenuItem* item) {
  VkMListBoxItem* m = vkMListBox(item);
  if (m == nullptr || item->controlWindow != 0) return;
  wiListBuild(item, true);
  // Defaults are taken before the refill at the end, which turns the selected texts into
  // highlighted rows.
  if (!item->defaults.empty() && item->appDef == 0) m->selected = item->defaults;
  wiCtlRegister(item, kWiSelChangedEvent, item, &mlistEvent);
  wiCtlRegister(item, kWiDoubleClickedEvent, item, &mlistEvent);
  VkListPartFill(item);
  mlistRefill(item);
}

void mlistUpdate(VkMenuItem* item) {
  if (item->controlWindow == 0) return;
  if (VkItemIsVisible(item)) {
    showMarks(item);
    showControls(item);
  } else {
    hideControls(item);
  }
}

// ---------------------------------------------------------------- PFListBox

std::array<int, 2> columnsOf(VkMenuItem* item) {
  const WiItemState& s = wiState(item);
  return {s.promptWidth, s.valueWidth};
}

// The widths and the gap used here must be those that rowsToValues and pfListEvent split with, or
// the value would be cut at the wrong column.
VkText joinRow(VkMenuItem* item, const VkText& prompt, const VkText& value) {
  const std::array<int, 2> widths = columnsOf(item);
  const std::array<VkText, 2> texts{prompt, value};
  return VkStrJoinCols(texts, widths, kColumnGap);
}

void rebuildRows(VkMenuItem* item) {
  VkPFListBoxItem* p = vkPFListBox(item);
  // Names and values pair up by index, so lists of different lengths leave the rows and widths
  // untouched.
  if (p == nullptr || p->names.size() != p->values.size()) return;
  WiItemState& s = wiState(item);
  int prompt = 0, value = 0;
  for (const VkText& n : p->names) prompt = std::max(prompt, VkStrLen(n));
  for (const VkText& v : p->values) value = std::max(value, VkStrLen(v));
  // The widths are stored before the loop because joinRow reads them from the state. A column
  // whose texts are all empty gets 6 characters, so it still has room: values of 0 and 4
  // characters give 4, two empty ones give 6.
  s.promptWidth = prompt == 0 ? 6 : prompt;
  s.valueWidth = value == 0 ? 6 : value;
  p->lp.entries.clear();
  for (std::size_t i = 0; i < p->names.size(); ++i) p->lp.entries.push_back(joinRow(item, p->names[i], p->values[i]));
  if (item->controlWindow != 0) wiListFill(item);
}

// Collects the values from the control's rows. This is needed because Return in the input field
// writes a value that fits into its row only, and p->values learns of it here.
void rowsToValues(VkMenuItem* item) {
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr || item->controlWindow == 0) return;
  const WiHandle w = controlOf(item);
  VkTextVec rows;
  for (int i = 0; i < WiListCount(w); ++i) rows.push_back(WiListGetText(w, i));
  p->lp.entries = rows;
  // Row i is taken to belong to name i, so with another number of rows the values are left as they
  // were.
  if (rows.size() != p->names.size()) return;
  const std::array<int, 2> widths = columnsOf(item);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const VkTextVec cols = VkStrSplitCols(rows[i], widths, kColumnGap);
    const VkText v = cols.size() == 2 ? VkStrTrim(cols[1]) : VkText();
    // A value that trims to nothing is kept as one space, the same text the input field is reset
    // to after Return.
    if (i < p->values.size()) p->values[i] = v ? v : VkText(std::string(" "));
  }
}

void pfListEvent(VkMenuItem* item) {
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr) return;
  if (wiDispatchState().kind == kWiSelChangedEvent) {
    wiTransparentSelect(item);
    return;
  }
  // What remains is the double click: the value column of the current row is copied into the input
  // field for editing. The row itself changes when Return is pressed there.
  const WiHandle w = controlOf(item);
  const int at = WiListGetCur(w);
  if (at < 0 || p->field == nullptr) return;
  const VkTextVec cols = VkStrSplitCols(WiListGetText(w, at), columnsOf(item), kColumnGap);
  if (cols.size() < 2) return;
  (void)VkMenuItemSetValue(p->field, VkStrTrim(cols[1]));
  vkItemCall(p->field, &VkItemOps::showValue);
}

// On Return, puts the field's value into the current row, moves on to the next row and blanks the
// field, so a whole list can be filled from the keyboard.
void pfFieldEvent(VkMenuItem* field) {
  VkMenuItem* item = field->parent;
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr) return;
  switch (wiDispatchState().kind) {
    case kWiFocusInEvent: wiRestoreDefault(field, false); return;
    case kWiFocusOutEvent: wiRestoreDefault(field, true); return;
    case kWiReturnKeyEvent: break;
    default: return;
  }
  const WiHandle w = controlOf(item);
  const int count = WiListCount(w);
  int a = WiListGetCur(w);
  // With no row selected, the first one takes the value.
  if (a < 0) a = 0;
  wiFieldRead(field);
  const VkText value = VkMenuItemGetValue(field);
  if (VkStrLen(value) > wiState(item).valueWidth) {
    // The value is wider than its column, so the rows must be joined again from p->values. Values
    // entered earlier may exist only in the control, and without this call the rebuild would lose
    // them. It also has to run before rebuildRows changes the widths, as the rows on screen are
    // still laid out with the old ones.
    rowsToValues(item);
    if (a < static_cast<int>(p->values.size())) p->values[static_cast<std::size_t>(a)] = value;
    rebuildRows(item);
  } else if (a < static_cast<int>(p->names.size())) {
    // A value that fits replaces just this row, and p->values is not touched until the rows are
    // read.
    WiListReplace(w, a, joinRow(item, p->names[static_cast<std::size_t>(a)], value));
  }
  // Moves to the next row and wraps at the end: with three rows, row 1 is followed by 2, and row 2
  // by 0.
  WiListSetCur(w, a + 1 < count ? a + 1 : 0);
  (void)VkMenuItemSetValue(field, " ");
  vkItemCall(field, &VkItemOps::showValue);
}

void pfListCreate(VkMenuItem* item) {
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr || item->controlWindow != 0) return;
  VkPFListBoxBuild(item);
  wiListBuild(item, false);
  wiCtlRegister(item, kWiSelChangedEvent, item, &pfListEvent);
  wiCtlRegister(item, kWiDoubleClickedEvent, item, &pfListEvent);
  if (p->field != nullptr) {
    vkItemCall(p->field, &VkItemOps::create);
    for (int kind : {kWiFocusInEvent, kWiFocusOutEvent, kWiReturnKeyEvent}) {
      // Creating an input field registers handlers of its own for these kinds, so the list
      // registers its handler after the create call.
      wiCtlRegister(p->field, kind, p->field, &pfFieldEvent);
    }
  }
}

void pfListUpdate(VkMenuItem* item) {
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr || item->controlWindow == 0) return;
  if (VkItemIsVisible(item)) {
    if (p->field != nullptr) VkItemPartSync(p->field, item);
    showControls(item);
  } else {
    // Goes through the item's hide operation because pfListHide also hides the input field, which
    // hideControls does not reach.
    vkItemCall(item, &VkItemOps::hide);
  }
}

void pfListHide(VkMenuItem* item) {
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr) return;
  if (p->field != nullptr) vkItemCall(p->field, &VkItemOps::hide);
  hideControls(item);
}

}  // namespace

WiTypeOps WiListBoxProcs() {
  return {&listBoxRead, &listBoxShow, &listBoxRefill, &listBoxCreate, &listUpdate, &hideControls};
}
// There is no read operation: mlistEvent keeps the selected texts current as the selection
// changes.
WiTypeOps WiMListBoxProcs() { return {nullptr, &mlistShow, &mlistRefill, &mlistCreate, &mlistUpdate, &hideControls}; }
WiTypeOps WiPFListBoxProcs() {
  // Showing and refilling are the same work here, since the rows are derived wholly from the names
  // and values.
  return {&rowsToValues, &rebuildRows, &rebuildRows, &pfListCreate, &pfListUpdate, &pfListHide};
}

// Creates the label, the optional mask field and an empty list control. It does nothing if the
// control exists or there is no parent window, and the caller fills the list afterwards.
void wiListBuild(VkMenuItem* item, bool extended) {
  VkListPart* lp = vkListPartOf(item);
  if (lp == nullptr || item->controlWindow != 0) return;
  const WiHandle parent = wiParentWindow(item);
  if (parent == 0) return;
  WiPort& p = wiPort();
  const WiScreenMetrics& m = wiMetrics();
  if (lp->noLabel == 0) wiLabelWindow(item);
  if (!item->posLab) item->posLab = VkPair{1, 1};
  float y = item->posLab->line;
  if (VkMenuItem* mask = lp->filter) {
    mask->posLab = VkPair{item->posLab->column, item->posLab->line + 0.92f};
    (void)VkMenuItemSetPos(mask, kVkAttrPosInp, item->posLab->column + 6.5f, item->posLab->line + 0.92f);
    vkItemCall(mask, &VkItemOps::create);
    for (int kind : {kWiFocusInEvent, kWiFocusOutEvent, kWiReturnKeyEvent}) wiCtlRegister(mask, kind, mask, &maskHandler);
    y += 0.92f + 0.08f;
  }
  if (!lp->posInp) lp->posInp = VkPair{item->posLab->column, item->labelWindow != 0 ? y + 0.85f : y};
  // A width of 0 or less means the list fits its entries: the control starts with no width and
  // wiListFill gives it one.
  const int width = lp->width > 0 ? p.scrollBarWidth() + lp->width * m.charWidth + 2 * m.edge + 2 : 0;
  const int height = static_cast<int>(lp->height * m.lineHeight * m.lineFactor) + 2 * m.edge;
  const int x = wiPosX(lp->posInp->column);
  const int top = wiPosY(lp->posInp->line);
  WiCreate c;
  c.kind = WiKind::ListBox;
  c.parent = parent;
  c.id = wiNewControlId();
  c.rect = WiRect{x, top, x + width, top + height};
  c.style = kWiBorder | kWiVScroll | kWiGroup | kWiTabStop | kWiNotify | (extended ? kWiExtendedSel : 0u);
  const WiHandle w = wiCreateControl(c);
  WiSetFixedFont(w, 'C');
  item->controlWindow = w;
  wiCtlRegister(item, kWiHelpKeyEvent, item, &wiHelpKey);
  wiForwardKeys(item, {kWiKeyF1});
}

void wiListFill(VkMenuItem* item) {
  VkListPart* lp = vkListPartOf(item);
  if (lp == nullptr || item->controlWindow == 0) return;
  WiPort& p = wiPort();
  const WiScreenMetrics& m = wiMetrics();
  const WiHandle w = controlOf(item);
  WiListClear(w);
  int longest = 0, shown = 0;
  for (const VkText& e : lp->entries) {
    if (VkListMaskMatch(*lp, e) != 1) continue;
    WiListAdd(w, e.value_or(""));
    // Only shown entries are measured, so a narrower mask can also make a self-sizing list
    // narrower.
    longest = std::max(longest, VkStrLen(e));
    ++shown;
  }
  const WiRect r = wiPort().windowRect(w);
  // The window rectangle is in screen coordinates while the move wants the parent's, so the
  // parent's client origin is subtracted.
  const WiPoint o = p.clientOrigin(p.parent(w));
  int width = r.width();
  if (lp->width <= 0) {
    // With a longest entry of 10 characters, a character width of 8 and an edge of 2, this gives
    // 80 + 4 + 2 = 86. Room for the scroll bar is added once the rows fill the height, and in
    // every case for a matrix.
    width = longest * m.charWidth + 2 * m.edge + 2;
    if (shown >= lp->height || item->type == kVkMatrix) width += p.scrollBarWidth();
  }
  const WiRect at{r.left - o.x, r.top - o.y, r.left - o.x + width, r.bottom - o.y};
  p.move(w, at, true);
  // The left, top and bottom edges stay, so a change of width is what can push the list past the
  // dialog's border.
  if (width != r.width() && item->init == 0) {
    const WiRect inDialog = wiControlRect(w);
    wiGrowDialog(p.parent(w), inDialog.right, inDialog.bottom);
  }
}

void wiListScrollTo(VkMenuItem* item, int row) {
  VkListPart* lp = vkListPartOf(item);
  if (lp == nullptr || item->controlWindow == 0 || row < 0) return;
  // Leaves one row visible above the wanted one: row 5 puts row 4 at the top. Row 0 has none above
  // it, and a list one row high must show the row itself.
  const int top = row > 0 && lp->height > 1 ? row - 1 : row;
  WiListShow(controlOf(item), lp->height, top);
}

void wiMaskHelp() {
  VkHelpSubheading("Masking out values");
  for (const char* l : {"The Mask field can be used to mask out some values in the box, by",
                        "typing a mask followed by <Return>. Wildcards or abbreviation can be",
                        "used to define the mask.", " ",
                        "Values that are masked out will, if selected, remain so until a new", "selection is made."}) {
    VkHelpLine(l);
  }
}

void wiListHelp(VkMenuItem* item) {
  VkListPart* lp = vkListPartOf(item);
  const bool mask = lp != nullptr && lp->filter != nullptr;
  const auto lines = [](std::initializer_list<const char*> ls) {
    for (const char* l : ls) VkHelpLine(l);
  };
  switch (item->type) {
    case kVkListBox:
      VkHelpHeading("Single selection in list of items - Point and Click");
      lines({"The selected item is highlighted. Click on the scrollbar or drag it",
             "with the mouse to see hidden parts of the list.", "",
             "Click on an item to select it and deselect all other items."});
      if (mask) wiMaskHelp();
      VkHelpHeading(nullptr);
      break;
    case kVkMListBox:
      VkHelpHeading("Multiple selection in list of items - Point and Click");
      lines({"All selected items are highlighted. Click on the scrollbar or drag it",
             "with the mouse to see hidden parts of the list."});
      VkHelpSubheading("Making an initial selection");
      lines({"To select a single item and deselect other items, click on the item.",
             "To select a series of items and deselect other items, click on an item",
             "drag the pointer through the list. When the mouse button is released,",
             "the highlighted items are selected and all other items are deselected."});
      VkHelpSubheading("Modifying a selection");
      lines({"To add/remove individual items to/from the selection, press and hold",
             "the <Ctrl> key while clicking or clicking and dragging, as described", "above.", " ",
             "To add all items between the start point of the selection and another",
             "item, press and hold the <Shift> key while clicking on the last item.",
             "All items between the two are added to the selection."});
      if (mask) wiMaskHelp();
      VkHelpHeading(nullptr);
      break;
    case kVkPFListBox: {
      VkHelpHeading("Giving values to a list of items");
      lines({"The selected item is highlighted. Click on the scrollbar or drag it",
             "with the mouse to see hidden parts of the list. ", " ",
             "The first (left) part of the list is a prompt. The second part can be",
             "changed using the input field below the box. ", " ",
             "Click on an item to select it. Doubleclick on an item to transfer the",
             "value to the input field. Edit the value in the input field and",
             "transfer it to the highlighted entry in the box by typing: <Return>.",
             "The next value in the box will then be highlighted, wrapping around to",
             "the first item if necessary. Note that the default pushbutton will NOT",
             "be activated from this input field. "});
      if (VkPFListBoxItem* p = vkPFListBox(item); p != nullptr && p->field != nullptr) {
        // The list's own help lines are flushed before the input field queues its help, which
        // keeps the two as separate messages in this order.
        VkMsgFlush(kVkMsgHelp, item);
        wiFieldHelp(p->field);
      }
      VkHelpHeading("");
      break;
    }
    default: break;
  }
}

}  // namespace wr
