// ui/windows/matrix.cpp: the Matrix item.
#include "ui/windows/matrix.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/text_lists.h"
#include "ui/framework/items/matrix.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/fields.h"
#include "ui/windows/list_boxes.h"
#include "ui/windows/main_window.h"
#include "ui/windows/services.h"

namespace wr {
namespace {

// Shows a matrix's rows as joined lines of text in a multiple-selection list box and lets the user
// edit them through one field per column and six buttons. The rows live both in the list box and
// in the cells held per column: readRows carries them from list to cells, showRows the other way,
// and rowsValid in the window state tells whether the two agree. Edits that fit the column widths
// go straight to the list, while wider text goes through the cells so that the lines are joined
// anew. matrixCreate must run first, since it makes the list and registers the event handlers.
constexpr int kGap = 3;
constexpr float kButtonLines = 1.1f;  // the menu description's hpb
constexpr int kActInclude = 2;
constexpr int kActInsert = 3;
constexpr int kActOverwrite = 5;

// The values index both kButtons and the state's buttons array, so the order here and in kButtons
// must stay the same; buttonClicked switches on the index it finds.
enum Button { kInclude, kExclude, kOverwrite, kInsert, kClear, kHelp };

// The row is 1 or 2 and picks which of the two button lines matrixCreate places the button on.
struct ButtonDef {
  const char* label;
  const char* tip;
  int row;
};

constexpr std::array<ButtonDef, 6> kButtons = {{
    {"Include", "Include new data", 1},
    {"Exclude", "Remove selected data", 1},
    {"Overwrite", "Overwrite selected data with new input", 1},
    {"Insert before", "Insert new input before selected data", 2},
    {"Clear", "Remove all data", 2},
    {"Help", "Provide a help message", 2},
}};

WiHandle controlOf(const VkMenuItem* i) { return static_cast<WiHandle>(i->controlWindow); }

// Returns a reference into the item's window state, so showRows can change the widths in place.
// When the number of widths differs from the number of columns, as on first use, each column
// starts again at 6.
std::vector<int>& widthsOf(VkMatrixItem* m) {
  std::vector<int>& w = wiState(m).columnWidths;
  if (static_cast<int>(w.size()) != m->columns) w.assign(static_cast<std::size_t>(m->columns), 6);
  return w;
}

// With widths 6 and 4, the second column starts at character 9 (6 plus the gap of 3). Splitting a
// line again needs the same widths it was joined with, so the widths may change only together with
// a refill of the list.
VkText joined(VkMatrixItem* m, const VkTextVec& texts) {
  const std::vector<int>& w = widthsOf(m);
  return VkStrJoinCols(texts, w, kGap);
}

int selectedCount(WiHandle list) { return WiListSelCount(list); }

// Sets one blank rather than no value, then has each field show it.
void clearFields(VkMatrixItem* m) {
  for (int c = 0; c < m->columns; ++c) {
    VkMenuItem* f = m->cols[static_cast<std::size_t>(c)].field;
    (void)VkMenuItemSetValue(f, " ");
    vkItemCall(f, &VkItemOps::showValue);
  }
}

// The column fields' texts; false when one gives none.
bool columnTexts(VkMatrixItem* m, VkTextVec& texts, bool& tooLong) {
  // A false return can leave texts partly filled, so callers drop the whole row. tooLong means
  // that at least one text is wider than its column: with width 6, a text of 6 characters fits and
  // one of 7 does not.
  texts.clear();
  tooLong = false;
  const std::vector<int>& w = widthsOf(m);
  for (int c = 0; c < m->columns; ++c) {
    VkMenuItem* f = m->cols[static_cast<std::size_t>(c)].field;
    // Takes what is typed in the control into the field first; the value fetched next would
    // otherwise be the earlier one.
    wiFieldRead(f);
    const VkText v = VkMenuItemGetValue(f);
    if (!v) return false;
    // A blank text counts as length 0, so a run of blanks never forces the columns to be widened.
    const int length = VkStrBlank(v) == 1 ? 0 : VkStrLen(v);
    if (length > w[static_cast<std::size_t>(c)]) tooLong = true;
    texts.push_back(v);
  }
  return true;
}

// Rebuilds the entries and cells from the list box, splitting each line by the current widths. It
// does nothing while rowsValid is set or before the list exists, so whoever changes the list must
// clear rowsValid or the next read keeps the old rows.
void readRows(VkMenuItem* item) {
  VkMatrixItem* m = vkMatrix(item);
  if (m == nullptr || item->controlWindow == 0 || wiState(item).rowsValid) return;
  const WiHandle list = controlOf(item);
  const int count = WiListCount(list);
  m->lp.entries.clear();
  for (int c = 0; c < m->columns; ++c) m->cols[static_cast<std::size_t>(c)].cells.clear();
  const std::vector<int>& w = widthsOf(m);
  for (int r = 0; r < count; ++r) {
    const VkText row = WiListGetText(list, r);
    m->lp.entries.push_back(row);
    if (!row || VkStrBlank(row) == 1) continue;
    const VkTextVec cells = VkStrSplitCols(row, w, kGap);
    for (int c = 0; c < m->columns; ++c) {
      // A line that splits into fewer parts than there are columns still gives each column a cell,
      // an empty one, which keeps the columns equally long.
      const VkText cell = static_cast<std::size_t>(c) < cells.size() ? VkStrTrim(cells[static_cast<std::size_t>(c)]) : VkText();
      m->cols[static_cast<std::size_t>(c)].cells.push_back(cell);
    }
  }
}

// Fits each width to the longest cell of its column, then joins all the rows with the new widths
// and refills the list. Cells "ab" and "abcd" give width 4; a column with no text gets 6. Without
// a list window only the widths and entries are set, and matrixCreate calls this again once the
// list exists.
void showRows(VkMenuItem* item) {
  VkMatrixItem* m = vkMatrix(item);
  if (m == nullptr) return;
  VkMatrixBuild(item);
  std::vector<int>& w = widthsOf(m);
  for (int c = 0; c < m->columns; ++c) {
    int longest = 0;
    for (const VkText& t : m->cols[static_cast<std::size_t>(c)].cells) longest = std::max(longest, VkStrLen(t));
    w[static_cast<std::size_t>(c)] = longest == 0 ? 6 : longest;
  }
  m->lp.entries.clear();
  for (int r = 0; r < m->rows(); ++r) m->lp.entries.push_back(joined(m, vkMatrixRow(item, r + 1)));
  if (item->controlWindow != 0) {
    wiListFill(item);
    // The list was just filled from these cells, so the two agree until the next edit.
    wiState(item).rowsValid = true;
  }
}

// Adds the field texts as a row: before the first selected row for an insert, at the end for the
// include action or when nothing is selected.
void addRow(VkMatrixItem* m, int action) {
  const WiHandle list = controlOf(m);
  VkTextVec texts;
  bool tooLong = false;
  if (!columnTexts(m, texts, tooLong)) return;
  const int count = WiListCount(list);
  int j = count;
  if (action == kActInsert) {
    const int first = WiListNextSel(list, 0);
    j = first >= 0 ? first : count;
  }
  // An empty list also takes the long way through the cells, so that the widths are fitted to the
  // first row instead of staying at their starting value.
  if (!tooLong && count > 0) {
    WiListInsert(list, j, joined(m, texts));
  } else {
    readRows(m);
    // The insert position counts rows from 1, with 0 for the end: in a list of 5, j = 2 becomes 3
    // and j = 5 becomes 0.
    VkMatrixInsertRow(m, j == count ? 0 : j + 1, texts);
    showRows(m);
  }
  WiListSetSel(list, -1, false);
  // After an insert in the middle, the row that was selected has moved down by one and is selected
  // again, so repeated inserts land in the order typed. With j = 2 the new row is at 2 and row 3
  // is selected. An appended row is itself selected, at the old count.
  const int row = j < count ? j + 1 : j;
  WiListSetSel(list, row, true);
  wiListScrollTo(m, row);
  clearFields(m);
  // showRows may have set the flag; clearing it makes the next read take the rows from the list.
  wiState(m).rowsValid = false;
}

// Needs exactly one selected row; otherwise it queues a warning and leaves the fields and the list
// as they are.
void overwriteRow(VkMatrixItem* m) {
  const WiHandle list = controlOf(m);
  const int n = selectedCount(list);
  if (n != 1) {
    VkMsgAppend(n == 0 ? "Cannot Overwrite: No item is selected\n" : "Cannot Overwrite: More than one item is selected\n");
    VkMsgFlush(kVkMsgWarning, m);
    return;
  }
  VkTextVec texts;
  bool tooLong = false;
  if (!columnTexts(m, texts, tooLong)) return;
  const int j = WiListNextSel(list, 0);
  // A text wider than its column changes the cells and rebuilds the list, since the other lines
  // must be joined with the new widths as well; a text that fits replaces only its own line.
  if (tooLong) {
    readRows(m);
    for (int c = 0; c < m->columns; ++c) {
      VkTextVec& cells = m->cols[static_cast<std::size_t>(c)].cells;
      if (j < static_cast<int>(cells.size())) cells[static_cast<std::size_t>(j)] = texts[static_cast<std::size_t>(c)];
    }
    showRows(m);
  } else {
    WiListReplace(list, j, joined(m, texts));
  }
  WiItemState& s = wiState(m);
  WiListSetSel(list, -1, false);
  // Moves the selection to the following row and keeps overwriting, so Return in the last field
  // can work down the list row by row. In a list of 3, overwriting row 1 selects row 2;
  // overwriting row 2, the last, keeps it selected and turns the next Return into an include.
  if (j + 1 < WiListCount(list)) {
    WiListSetSel(list, j + 1, true);
    s.nextAction = kActOverwrite;
    wiListScrollTo(m, j + 1);
  } else {
    WiListSetSel(list, j, true);
    s.nextAction = kActInclude;
  }
  clearFields(m);
  s.rowsValid = false;
}

void deleteSelected(VkMatrixItem* m) {
  const WiHandle list = controlOf(m);
  // Deleting a row moves the later ones up, so the search goes on from the same index, not the
  // next one. With rows 1 and 2 selected, deleting 1 puts the other at 1, where it is found.
  for (int at = WiListNextSel(list, 0); at >= 0; at = WiListNextSel(list, at)) WiListDelete(list, at);
}

VkMatrixItem* ownerOf(VkMenuItem* part) { return vkMatrix(part != nullptr ? part->parent : nullptr); }

void buttonClicked(VkMenuItem* button) {
  VkMatrixItem* m = ownerOf(button);
  if (m == nullptr) return;
  WiItemState& s = wiState(m);
  int which = -1;
  for (int i = 0; i < 6; ++i) {
    if (s.buttons[static_cast<std::size_t>(i)] == button) which = i;
  }
  // Cleared before the action so that a readRows inside it takes the list as it now stands, and
  // again after it because the action may have changed the list.
  s.rowsValid = false;
  switch (which) {
    case kInclude: s.lastAction = kActInclude; addRow(m, kActInclude); break;
    case kExclude: s.lastAction = kActInclude; deleteSelected(m); break;
    case kOverwrite: s.lastAction = kActOverwrite; overwriteRow(m); break;
    case kInsert: s.lastAction = kActInsert; addRow(m, kActInsert); break;
    case kClear: s.lastAction = kActInclude; WiListClear(controlOf(m)); break;
    case kHelp: wiHelpKey(button); break;
    default: break;
  }
  s.rowsValid = false;
  wiTransparentSelect(m);
}

// Serves both registered events: a selection change only passes the selection on, while a double
// click copies the first selected row into the column fields for editing.
void listEvent(VkMenuItem* item) {
  VkMatrixItem* m = vkMatrix(item);
  if (m == nullptr) return;
  wiState(item).rowsValid = false;
  if (wiDispatchState().kind == kWiSelChangedEvent) {
    wiTransparentSelect(item);
    return;
  }
  const WiHandle list = controlOf(item);
  const int at = WiListNextSel(list, 0);
  if (at < 0) return;
  const VkTextVec cells = VkStrSplitCols(WiListGetText(list, at), widthsOf(m), kGap);
  for (int c = 0; c < m->columns; ++c) {
    VkMenuItem* f = m->cols[static_cast<std::size_t>(c)].field;
    (void)VkMenuItemSetValue(f, static_cast<std::size_t>(c) < cells.size() ? VkStrTrim(cells[static_cast<std::size_t>(c)])
                                                                            : VkText());
    vkItemCall(f, &VkItemOps::showValue);
  }
}

// Handles focus and Return in a column field. Return checks the field and moves to the next one;
// in the last field it adds or overwrites a row and goes back to the first.
void columnEvent(VkMenuItem* field) {
  VkMatrixItem* m = ownerOf(field);
  if (m == nullptr) return;
  WiItemState& s = wiState(m);
  const int kind = wiDispatchState().kind;
  if (kind == kWiFocusInEvent || kind == kWiFocusOutEvent) {
    s.rowsValid = false;
    // Set while this function itself moves the focus, so the focus events that causes do not touch
    // the default button or the clipboard target.
    if (s.focusMoving) return;
    if (kind == kWiFocusInEvent) {
      wiRestoreDefault(field, false);
      wiSetClipboardTarget(controlOf(field), field);
      wiDispatchState().handled = 0;
    } else {
      wiRestoreDefault(field, true);
    }
    return;
  }
  if (kind != kWiReturnKeyEvent) return;
  int i = 0;
  while (i < m->columns && m->cols[static_cast<std::size_t>(i)].field != field) ++i;
  if (i == m->columns) return;
  // The read mode and the pending-error flag are shared state. They are saved, set for this check
  // alone, and put back before the result is acted on, so an error pending from before is neither
  // lost nor taken for this field's.
  const VkControlRead read = vkControlRead();
  const bool pending = wiErrorPending();
  vkControlRead() = VkControlRead{VkReadFor::Callback, false};
  wiErrorPending() = false;
  wiFieldReturn(field);
  // The value the check took is the one shown (and the row's).
  wiFieldRead(field);
  vkItemCall(field, &VkItemOps::showValue);
  const bool raised = wiErrorPending();
  vkControlRead() = read;
  wiErrorPending() = pending;
  // When the check raised an error, the focus stays in the field and no row is added.
  if (raised) return;
  int next = i + 1;
  if (i == m->columns - 1) {
    if (s.nextAction == kActOverwrite) {
      overwriteRow(m);
    } else {
      addRow(m, kActInclude);
    }
    next = 0;
  }
  if (m->columns >= 2) {
    s.focusMoving = true;
    wiPort().setFocus(controlOf(m->cols[static_cast<std::size_t>(next)].field));
    s.focusMoving = false;
  }
}

void matrixCreate(VkMenuItem* item) {
  VkMatrixItem* m = vkMatrix(item);
  if (m == nullptr || item->controlWindow != 0) return;
  VkMatrixBuild(item);
  WiItemState& s = wiState(item);
  s.rowsValid = false;
  wiListBuild(item, true);
  if (item->controlWindow == 0) return;
  wiCtlRegister(item, kWiSelChangedEvent, item, &listEvent);
  wiCtlRegister(item, kWiDoubleClickedEvent, item, &listEvent);
  const VkPair at = item->posLab ? *item->posLab : VkPair{1, 1};
  // The column fields lie on the lines below the list as it was placed,
  // the two rows of buttons half a line below them.
  WiPort& p = wiPort();
  const auto list = static_cast<WiHandle>(item->controlWindow);
  // The bottom edge of the list in its parent's client area, turned from pixels into lines, the
  // unit of item positions.
  const float below = static_cast<float>(p.windowRect(list).bottom - p.clientOrigin(p.parent(list)).y) /
                      static_cast<float>(wiMetrics().lineHeight);
  for (int c = 0; c < m->columns; ++c) {
    VkMenuItem* f = m->cols[static_cast<std::size_t>(c)].field;
    const float line = below + static_cast<float>(c);
    f->posLab = VkPair{f->posLab ? f->posLab->column : at.column, line};
    if (const std::optional<VkPair> in = VkMenuItemGetPosAttrib(f, kVkAttrPosInp)) {
      (void)VkMenuItemSetPos(f, kVkAttrPosInp, in->column, line);
    }
  }
  const float y1 = below + static_cast<float>(m->columns) + 0.5f;
  const float y2 = y1 + kButtonLines;
  float x1 = at.column, x2 = at.column;
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    // Buttons are made once and kept in the window state; a later create finds them there and only
    // makes their windows.
    if (s.buttons[i] == nullptr) {
      VkMenuItem* b = VkMenuItemNewPart(item, kVkPushButton, 0);
      b->label = {std::string(kButtons[i].label)};
      b->tip = std::string(kButtons[i].tip);
      b->noLog = 1;
      // The help button carries the matrix's own help key and callback, so pressing it explains
      // the matrix.
      if (i == kHelp) {
        b->helpKey = item->helpKey;
        b->cbkHlp = item->cbkHlp;
      }
      float& x = kButtons[i].row == 1 ? x1 : x2;
      b->posLab = VkPair{x, kButtons[i].row == 1 ? y1 : y2};
      // Each button line advances on its own by label length plus 2.5: "Include" has 7 characters,
      // so "Exclude" starts 9.5 columns after it.
      x += static_cast<float>(std::string(kButtons[i].label).size()) + 2.5f;
      s.buttons[i] = b;
    }
    vkItemCall(s.buttons[i], &VkItemOps::create);
    wiCtlRegister(s.buttons[i], kWiClickedEvent, s.buttons[i], &buttonClicked);
  }
  for (int c = 0; c < m->columns; ++c) {
    VkMenuItem* f = m->cols[static_cast<std::size_t>(c)].field;
    vkItemCall(f, &VkItemOps::create);
    for (int kind : {kWiFocusInEvent, kWiFocusOutEvent, kWiReturnKeyEvent}) wiCtlRegister(f, kind, f, &columnEvent);
  }
  // The list starts with the rows the item holds (those line mode gave it
  // before the dialog was first shown), as a field starts with its value.
  showRows(item);
}

void matrixUpdate(VkMenuItem* item) {
  VkMatrixItem* m = vkMatrix(item);
  if (m == nullptr || item->controlWindow == 0) return;
  WiItemState& s = wiState(item);
  if (!VkItemIsVisible(item)) {
    vkItemCall(item, &VkItemOps::hide);
    return;
  }
  // An update may follow a change from outside, so the rows are to be read from the list again.
  s.rowsValid = false;
  for (VkMenuItem* b : s.buttons) {
    if (b != nullptr) VkItemPartSync(b, item);
  }
  for (int c = 0; c < m->columns; ++c) VkItemPartSync(m->cols[static_cast<std::size_t>(c)].field, item);
  const bool enabled = VkItemIsEnabled(item);
  wiShowEnable(controlOf(item), enabled);
  if (item->labelWindow != 0) wiShowEnable(static_cast<WiHandle>(item->labelWindow), enabled);
  if (m->lp.filter != nullptr) VkItemPartSync(m->lp.filter, item);
}

void matrixHide(VkMenuItem* item) {
  VkMatrixItem* m = vkMatrix(item);
  if (m == nullptr) return;
  for (VkMenuItem* b : wiState(item).buttons) {
    if (b != nullptr) vkItemCall(b, &VkItemOps::hide);
  }
  for (int c = 0; c < m->columns; ++c) vkItemCall(m->cols[static_cast<std::size_t>(c)].field, &VkItemOps::hide);
  if (item->labelWindow != 0) wiPort().show(static_cast<WiHandle>(item->labelWindow), WiShow::Hide);
  if (item->controlWindow != 0) wiPort().show(controlOf(item), WiShow::Hide);
  if (m->lp.filter != nullptr) vkItemCall(m->lp.filter, &VkItemOps::hide);
}

}  // namespace

WiTypeOps WiMatrixProcs() { return {&readRows, &showRows, nullptr, &matrixCreate, &matrixUpdate, &matrixHide}; }

void wiMatrixHelp(VkMenuItem* item) {
  VkMatrixItem* m = vkMatrix(item);
  if (m == nullptr) return;
  // Help can be asked for before the matrix was built, when the column count is still 0.
  if (m->columns == 0) VkMatrixBuild(item);
  char heading[40];
  if (m->columns < 2) {
    std::snprintf(heading, sizeof heading, "Matrix with 1 column");
  } else {
    std::snprintf(heading, sizeof heading, "Matrix with %d columns", m->columns);
  }
  VkHelpHeading(heading);
  for (const char* l :
       {"A matrix has a fixed number of columns and any number of rows. You may",
        "include, insert, overwrite or exclude rows in the matrix by typing",
        "<Return> in the last input field or by pushing any of the buttons:", "",
        "   Exclude        Exclude the selected row(s). NOTE: You cannot get",
        "                  them back. There is no Undo facility here.",
        "   Include        Include the value in the input field(s) after the", "                  last row.",
        "   Insert before  Insert the value in the input field(s) before the", "                  first selected row.",
        "   Overwrite      Overwrite the selected row with the value in the", "                  input field(s).",
        "   Clear          Clear the contents of the matrix.", "",
        "Click on the scrollbar or drag it with the mouse to see hidden parts", "of the list.", "",
        "Click on a row to select it. Doubleclick on a row to transfer the row",
        "to the input field(s). Edit the value(s) in the input field(s) and",
        "transfer the value(s) to the highlighted row in the box by typing:",
        "<Return> in the bottom field, or by pushing a button. When typing",
        "<Return> in the bottom field, the last used of the Include, Insert",
        "before and Overwrite buttons will be used. Note that the default",
        "pushbutton in the dialogbox will NOT be activated from the input", "field(s) belonging to the matrix.", "",
        "Several rows can be selected and excluded from the matrix at the same",
        "time. To select a series of rows and deselect all other rows, click on",
        "a row and drag the pointer through the list. When the mouse button is",
        "released, the highlighted rows are selected and all other rows are",
        "deselected. To add/remove individual rows to/from the selection, press",
        "and hold the <Ctrl> key while clicking or clicking and dragging, as",
        "described above. To add all rows between the start point of the selec-",
        "tion and another row, press and hold the <Shift> key while clicking on",
        "the last row. All rows between the two are added to the selection."}) {
    VkHelpLine(l);
  }
  VkHelpHeading(nullptr);
}

}  // namespace wr
