// ui/windows/dialogs.cpp: dialog boxes, control events, default buttons,
// fitting, attached dialogs, final buttons, labels and field help.
#include "ui/windows/dialogs.h"

#include <algorithm>
#include <map>
#include <vector>

#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/tty/window_form.h"
#include "ui/windows/buttons.h"
#include "ui/windows/fields.h"
#include "ui/windows/list_boxes.h"
#include "ui/windows/main_window.h"
#include "ui/windows/matrix.h"
#include "ui/windows/services.h"

namespace wr {
namespace {

// One registered handler. The window is fixed at registration, but the control is read from the
// item at each match, so an entry may be registered before its control exists.
struct Entry {
  WiHandle dialog = 0;
  int kind = 0;
  VkMenuItem* item = nullptr;
  WiCtlHandler handler = nullptr;
};

// Keys to pass on from one control. Unlike an Entry, it keeps the control handle it was given and
// does not read it from the item again.
struct Forward {
  WiHandle control = 0;
  VkMenuItem* item = nullptr;
  std::vector<int> codes;
};

struct Dialogs {
  std::vector<Entry> entries;
  std::vector<Forward> forwards;
  // While this is false the two extents below mean nothing. The first control then sets them
  // outright, so a right edge of -40 is kept and does not lose to the initial 0.
  bool anyExtent = false;
  int extentRight = 0;
  int extentBottom = 0;
  WiDispatchState dispatch;
  // Keyed by parent window and control id. Records are not dropped when a control goes away, so
  // wiControlById asks the port whether the handle still exists.
  std::map<std::pair<WiHandle, int>, WiHandle> ids;
  std::map<WiHandle, WiSize> wanted;  // each dialog's frame with all its contents
  const VkMenuItem* popping = nullptr;  // the dialog being brought up (WiPopDialog)
};

Dialogs& dl() {
  static Dialogs d;
  return d;
}

// The types whose controls send list box notifications. An option menu is left out because
// matches() tests it against the combo codes.
bool isList(const VkMenuItem* i) {
  return i->type == kVkListBox || i->type == kVkMListBox || i->type == kVkPFListBox || i->type == kVkMatrix;
}

bool isEdit(const VkMenuItem* i) { return i->type == kVkInputField || i->type == kVkTextEdit; }

// Whether the event is of the entry's kind for the entry's item.
bool matches(const Entry& en, const WiEvent& e) {
  const VkMenuItem* i = en.item;
  const auto control = static_cast<WiHandle>(i->controlWindow);
  // An owner-draw event is recognised by the control's id, not its handle. The check for 0 comes
  // first, so no id is asked of an item without a control.
  if (en.kind == kWiOwnerDrawEvent) {
    return e.kind == WiEventKind::OwnerDraw && control != 0 && e.id == wiPort().controlId(control);
  }
  if (en.kind == kWiHelpKeyEvent || en.kind == kWiReturnKeyEvent) {
    return e.kind == WiEventKind::KeyUp && e.control == control && control != 0 &&
           e.key == (en.kind == kWiHelpKeyEvent ? kWiKeyF1 : kWiKeyReturn);
  }
  // From here on only a command of the item's own control can match. The test for 0 keeps an item
  // without a control from matching an event that carries no control.
  if (e.kind != WiEventKind::Command || e.control != control || control == 0) return false;
  const bool option = i->type == kVkOptionMenu;
  switch (en.kind) {
    case kWiClickedEvent: return e.notify == kWiClicked;
    case kWiDoubleClickedEvent: return e.notify == kWiDoubleClicked;
    case kWiChangedEvent: return e.notify == kWiEditChange || (option && e.notify == kWiComboEditChange);
    // An option menu reports the end of a selection with its combo code, the list types report a
    // selection change; other types never match this kind.
    case kWiSelChangedEvent: return option ? e.notify == kWiComboSelEndOk : isList(i) && e.notify == kWiSelChange;
    case kWiFocusInEvent:
      if (option) return e.notify == kWiComboSetFocus;
      if (isList(i)) return e.notify == kWiListSetFocus;
      return isEdit(i) && e.notify == kWiEditSetFocus;
    case kWiFocusOutEvent:
      if (option) return e.notify == kWiComboKillFocus;
      if (isList(i)) return e.notify == kWiListKillFocus;
      return isEdit(i) && e.notify == kWiEditKillFocus;
    default: return false;
  }
}

// Registration and key forwarding both resolve windows here, so an entry and a forwarded key for
// the same item meet in the same window, also outside a dialog.
WiHandle dialogWindowOf(VkMenuItem* item) {
  const WiHandle w = wiDialogWindow(item);
  return w != 0 ? w : wiMainWindow();
}

// Returns 1 when the event is used up. Closing only hides the window: the item keeps its
// controlWindow and the same dialog can be brought up again.
int dialogProc(const WiEvent& e) {
  if (wiCtlDispatch(e) != 0) return 1;
  if (e.kind == WiEventKind::Close) {
    // An open dialog is hidden through its item so that its children and the list of open dialogs
    // follow; a window without such an item is just hidden.
    if (VkMenuItem* d = wiOpenDialogFind(e.window)) {
      wiDialogHide(d);
    } else {
      wiPort().show(e.window, WiShow::Hide);
    }
    return 1;
  }
  return 0;
}

// The template's size in pixels: dialog units of the template's font.
WiRect templateRect() {
  // A horizontal unit is a quarter of the average character width, a vertical one an eighth of the
  // height. With 8 by 16 pixels the rectangle is 100, 100, 272, 166. Metrics below 1 count as 1,
  // which keeps the divisions from starting at 0.
  const WiTextMetrics m = wiPort().fontMetrics(wiVarFont());
  const int bx = std::max(1, m.averageWidth);
  const int by = std::max(1, m.height);
  return WiRect{50 * bx / 4, 50 * by / 8, (50 + 86) * bx / 4, (50 + 33) * by / 8};
}

// ---- DialogBox ----

void dialogCreate(VkMenuItem* item) {
  VkDialogBoxItem* d = vkDialogBox(item);
  // An item that already has its window is left alone, so creating twice makes no second dialog.
  if (d == nullptr || d->controlWindow != 0) return;
  WiPort& p = wiPort();
  const VkText title = d->topLabel ? d->topLabel : VkItemLabel(d).text();
  WiCreate c;
  c.kind = WiKind::Dialog;
  VkMenuItem* root = vkTreeRoot();
  c.parent = root != nullptr ? static_cast<WiHandle>(root->controlWindow) : wiMainWindow();
  c.text = "General";
  c.rect = templateRect();
  c.style = kWiResizable;
  const WiHandle w = p.create(c);
  wiSetWindowProc(w, &dialogProc);
  WiSetVarFont(w, 'V');
  p.setBackground(w, kWiLightGrey);
  // Has to be set before the children are created: attCreate, for one, gives up while the dialog's
  // window is 0.
  d->controlWindow = w;
  WiRect r = p.windowRect(w);
  const VkPair at = d->posGlob ? *d->posGlob : VkPair{100, 100};
  // The column is used as x and the line as y, in pixels here and not in character units. The
  // clamp that follows works on the moved rectangle, before the window takes it.
  WiMoveRect(r, static_cast<int>(at.column), static_cast<int>(at.line));
  WiClampRect(r);
  p.move(w, r, false);
  wiOpenDialogAdd(d);
  // Replaces the fixed caption given at creation; with neither a top label nor a label text the
  // title is empty.
  p.setText(w, title.value_or(""));
  VkItemChildrenCreate(d);
  // Applied after the children exist, since the default button is one of their controls and
  // wiMakeDefault may have recorded it while they were being made.
  if (const WiHandle b = wiState(d).defaultButton) WiSetDefButton(w, b);
}

// Whether the item's control takes the keyboard: a field, list, option
// menu, button or check box, of a radio box the chosen button.
bool takesKeyboard(VkMenuItem* i) {
  switch (i->type) {
    case kVkInputField:
    case kVkTextEdit:
    case kVkListBox:
    case kVkMListBox:
    case kVkPFListBox:
    case kVkMatrix:
    case kVkOptionMenu:
    case kVkToggleButton:
    case kVkPushButton: return true;
    case kVkRadioButton: return i->parent != nullptr && VkMenuItemGetChoice(i->parent) == i;
    default: return false;
  }
}

// The dialog's first control that takes the keyboard and is shown and
// enabled; 0 when there is none.
WiHandle firstField(VkMenuItem* dialog) {
  WiPort& p = wiPort();
  for (VkMenuItem* i = dialog->firstChild; i != nullptr; i = VkDialogWalkNext(i)) {
    const auto c = static_cast<WiHandle>(i->controlWindow);
    if (c != 0 && takesKeyboard(i) && p.isVisible(c) && p.isEnabled(c)) return c;
  }
  return 0;
}

// Updating is also what shows the dialog. The children are updated first because their controls
// supply the extents by which the frame is fitted, and only then is the window shown.
void dialogUpdate(VkMenuItem* item) {
  if (item->controlWindow == 0) return;
  if (!VkItemIsVisible(item)) {
    vkItemCall(item, &VkItemOps::hide);
    return;
  }
  const auto w = static_cast<WiHandle>(item->controlWindow);
  WiPort& p = wiPort();
  // Read before the window is shown below; afterwards the answer would no longer tell a new
  // showing from a mere refresh.
  const bool showing = !p.isVisible(w);
  // A dialog that line mode is answering (a command typed in the command
  // pane) is shown beside the pane, which keeps the keyboard.
  const bool lineMode = vkAnsweredInLineMode(item);
  // Clears what an earlier dialog or update left. Without it wiFitDialog would take the maximum
  // over old controls too, and the frame could never shrink.
  wiResetExtents();
  VkItemChildrenUpdate(item);
  wiFitDialog(w);
  p.show(w, lineMode ? WiShow::Inactive : WiShow::Normal);
  p.enable(w, true);
  p.repaint(w);
  VkDialogPickFocus(item);
  // Each showing gives the keyboard to the first field, also to a dialog
  // that stood beside the command pane when it is brought up.
  if ((showing || dl().popping == item) && !lineMode) {
    if (const WiHandle first = firstField(item)) p.setFocus(first);
  }
  // What it shows is what its OK leaves out of a loop's journal form.
  if (showing || dl().popping == item) vkWindowFormShown(item);
}

void dialogHideOp(VkMenuItem* item) { wiDialogHide(item); }

// ---- AttDialogBox ----

void attCreate(VkMenuItem* item) {
  // An attached dialog has no window of its own: it borrows the handle of the DialogBox around it,
  // and its children become controls there. If that window is missing, controlWindow stays 0 and
  // creation can be tried again later.
  if (item->controlWindow != 0) return;
  VkMenuItem* d = VkItemDialogBox(item->parent);
  if (d == nullptr || d->controlWindow == 0) return;
  item->controlWindow = d->controlWindow;
  VkItemChildrenCreate(item);
}

// Updating and hiding touch the children only, because the borrowed handle is the whole enclosing
// dialog.
void attUpdate(VkMenuItem* item) { VkItemChildrenUpdate(item); }
void attHide(VkMenuItem* item) { VkItemChildrenHide(item); }

// ---- FinalButtons ----

void rowCreate(VkMenuItem* item) {
  VkFinalButtonsItem* f = vkFinalButtons(item);
  if (f == nullptr) return;
  // The row starts at posInp when given, else at posLab, which defaults to 1, 1.
  if (!f->posLab) f->posLab = VkPair{1, 1};
  VkPair at = f->posInp ? *f->posInp : *f->posLab;
  at.column += 0.2f;
  // Lays buttons out from left to right, each taking its label length plus 6 columns. From column
  // 1 the first stands at 1.2, and after a two-character label the next at 9.2. The loop ends at
  // the first child that has a position or is no push button, so a second run moves nothing.
  for (VkMenuItem* c = f->firstChild; c != nullptr; c = c->next) {
    if (c->posLab || c->type != kVkPushButton) break;
    c->posLab = at;
    at.column += static_cast<float>(VkStrLen(VkItemLabel(c)) + 6);
  }
  VkItemChildrenCreate(f);
}

void rowUpdate(VkMenuItem* item) {
  if (!VkItemIsVisible(item)) {
    VkItemChildrenHide(item);
    return;
  }
  // The row's validate, validity and lock overwrite those of each child before its update, so a
  // value set on a single button lasts only until the row is updated.
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    c->validate = item->validate;
    c->validity = item->validity;
    c->lock = item->lock;
    vkItemCall(c, &VkItemOps::update);
  }
}

// ---- Label ----

// The label's window, then the controls of the items under it: each is
// shown and enabled by the rules of its own type when the label updates
// its children.
void labelCreate(VkMenuItem* item) {
  if (item->controlWindow != 0) return;
  wiLabelWindow(item);
  // The label window doubles as the control. Walks such as disableBelow stop at an item whose
  // controlWindow is 0, so this lets them go on through a label to its children. It stays 0 when
  // no label window was made.
  item->controlWindow = item->labelWindow;
  VkItemChildrenCreate(item);
}

void labelUpdate(VkMenuItem* item) {
  const auto label = static_cast<WiHandle>(item->labelWindow);
  if (VkItemIsVisible(item)) {
    VkItemChildrenUpdate(item);
    // Goes through wiShowEnable and not straight to the port, so the label also counts in the
    // extents of the dialog.
    if (label != 0) wiShowEnable(label, VkItemIsEnabled(item));
  } else {
    VkItemChildrenHide(item);
    if (label != 0) wiPort().show(label, WiShow::Hide);
  }
}

void labelHide(VkMenuItem* item) {
  VkItemChildrenHide(item);
  if (item->labelWindow != 0) wiPort().show(static_cast<WiHandle>(item->labelWindow), WiShow::Hide);
}

void labelShow(VkMenuItem* item) {
  const auto label = static_cast<WiHandle>(item->labelWindow);
  if (label == 0) return;
  WiPort& p = wiPort();
  const std::string text(VkItemLabel(item).view());
  p.setText(label, "");
  const WiRect r = p.windowRect(label);
  const WiPoint o = p.clientOrigin(p.parent(label));
  // The wider of the measured text and one average cell per character: 10 characters of 8 pixels
  // that measure 65 still get 80.
  const int width = std::max(WiTextWidth(label, text), static_cast<int>(text.size()) * wiMetrics().charWidth);
  // The window rectangle is in screen coordinates while a child is moved relative to its parent's
  // client area, so the origin is subtracted: left 300 with origin 250 gives 50. Top and height
  // stay as they were.
  p.move(label, WiRect{r.left - o.x, r.top - o.y, r.left - o.x + width, r.bottom - o.y}, false);
  p.setText(label, text);
}

// The item that F1 helps on: not a Matrix's or a Selection's own button.
VkMenuItem* helpTarget(VkMenuItem* item) {
  for (VkMenuItem* i = item; i != nullptr; i = i->parent) {
    const bool own = i->type == kVkPushButton && i->parent != nullptr &&
                     (i->parent->type == kVkMatrix || i->parent->type == kVkSelection);
    if (!own) return i;
  }
  return item;
}

void typeHelp(VkMenuItem* item) {
  switch (item->type) {
    case kVkInputField:
      // The filter field that belongs to a list box gets the help on masks, any other input field
      // the ordinary field help.
      if (item->parent != nullptr && (item->parent->type == kVkListBox || item->parent->type == kVkMListBox) &&
          vkListPartOf(item->parent) != nullptr && vkListPartOf(item->parent)->filter == item) {
        wiMaskHelp();
      } else {
        wiFieldHelp(item);
      }
      break;
    case kVkListBox:
    case kVkMListBox:
    case kVkPFListBox: wiListHelp(item); break;
    case kVkMatrix: wiMatrixHelp(item); break;
    case kVkSelection: wiSelectionHelp(item); break;
    default: break;
  }
}

}  // namespace

WiDispatchState& wiDispatchState() { return dl().dispatch; }

WiTypeOps WiDialogBoxProcs() { return {nullptr, nullptr, nullptr, &dialogCreate, &dialogUpdate, &dialogHideOp}; }
WiTypeOps WiAttDialogBoxProcs() { return {nullptr, nullptr, nullptr, &attCreate, &attUpdate, &attHide}; }
WiTypeOps WiFinalButtonsProcs() { return {nullptr, nullptr, nullptr, &rowCreate, &rowUpdate, &VkItemChildrenHide}; }
WiTypeOps WiLabelProcs() {
  return {[](VkMenuItem*) {}, &labelShow, nullptr, &labelCreate, &labelUpdate, &labelHide};
}

void WiPopDialog(VkMenuItem* item) {
  if (item == nullptr || item->type != kVkDialogBox) return;
  // dialogCreate enters the dialog among the open ones itself. An existing dialog was taken out
  // when it was hidden and must be entered again.
  if (item->controlWindow == 0) {
    dialogCreate(item);
  } else {
    wiOpenDialogAdd(item);
  }
  // Saved and put back, not cleared, so that a dialog popped while this one is being activated
  // leaves the outer mark intact.
  const VkMenuItem* before = dl().popping;
  dl().popping = item;
  (void)VkItemActivate(0, item);
  dl().popping = before;
}

// ---------------------------------------------------------------- events

void wiCtlRegister(VkMenuItem* dialog, int kind, VkMenuItem* item, WiCtlHandler handler) {
  if (item == nullptr) return;
  // The window is looked up now and stored. Events are later compared with this handle, so the
  // dialog's window should exist before its handlers are registered.
  const WiHandle w = dialogWindowOf(dialog != nullptr ? dialog : item);
  auto& es = dl().entries;
  for (auto it = es.begin(); it != es.end(); ++it) {
    if (it->dialog == w && it->kind == kind && it->item == item) {
      if (handler == nullptr) {
        es.erase(it);
      } else {
        it->handler = handler;
      }
      return;
    }
  }
  if (handler != nullptr) es.push_back({w, kind, item, handler});
}

int wiCtlDispatch(const WiEvent& e) {
  Dialogs& d = dl();
  for (std::size_t i = 0; i < d.entries.size(); ++i) {
    // A copy, because the handler may register or remove entries, which can move or erase the
    // element.
    const Entry en = d.entries[i];
    if (en.dialog != e.window || !matches(en, e)) continue;
    // Dispatch can nest, for instance when a handler calls wiPressDefault. The outer event is put
    // back afterwards so that the outer handler still reads its own.
    const WiDispatchState saved = d.dispatch;
    d.dispatch = WiDispatchState{e, en.kind, 1};
    en.handler(en.item);
    const int handled = d.dispatch.handled;
    d.dispatch = saved;
    // Only the first matching entry runs, even when its handler set handled to 0; the caller then
    // sees 0 as if nothing had taken the event.
    return handled;
  }
  return 0;
}

// Needs an existing control, so it is called after creation. Another call for the same control
// adds its codes to the earlier ones.
void wiForwardKeys(VkMenuItem* item, std::initializer_list<int> codes) {
  if (item == nullptr || item->controlWindow == 0) return;
  dl().forwards.push_back({static_cast<WiHandle>(item->controlWindow), item, std::vector<int>(codes)});
}

int wiKeyFilter(const WiEvent& e) {
  if (e.kind != WiEventKind::KeyUp) return 0;
  for (const Forward& f : dl().forwards) {
    if (f.control != e.control || std::find(f.codes.begin(), f.codes.end(), e.key) == f.codes.end()) continue;
    WiEvent to = e;
    // The event is readdressed to the window under which the item's handlers are registered, since
    // wiCtlDispatch compares windows before anything else.
    to.window = dialogWindowOf(f.item);
    (void)wiCtlDispatch(to);
    // A forwarded key counts as handled even when no handler matched. Returning at once also
    // matters because a handler may have added forwards, which would invalidate the loop.
    return 1;
  }
  return 0;
}

WiHandle wiControlById(WiHandle window, int id) {
  const auto it = dl().ids.find({window, id});
  return it == dl().ids.end() || !wiPort().exists(it->second) ? 0 : it->second;
}

WiHandle wiCreateControl(WiCreate c) {
  const WiHandle h = wiPort().create(c);
  // An id used again in the same window replaces the earlier record, so lookups find the newest
  // control.
  dl().ids[{c.parent, c.id}] = h;
  return h;
}

// ---------------------------------------------------------------- default button

void wiMakeDefault(VkMenuItem* button) {
  if (button == nullptr || button->controlWindow == 0) return;
  VkMenuItem* a = VkItemDialog(button);
  VkMenuItem* d = VkItemDialogBox(button);
  if (a == nullptr || d == nullptr) return;
  // The button is remembered by the nearest dialog, which may be an attached one, but made the
  // default of the DialogBox window. Each attached dialog thus keeps its own choice for when it is
  // opened.
  wiState(a).defaultButton = static_cast<WiHandle>(button->controlWindow);
  if (d->controlWindow != 0) {
    WiSetDefButton(static_cast<WiHandle>(d->controlWindow), static_cast<WiHandle>(button->controlWindow));
  }
}

void wiRestoreDefault(VkMenuItem* item, bool on) {
  VkMenuItem* a = VkItemDialog(item);
  VkMenuItem* d = VkItemDialogBox(item);
  if (a == nullptr || d == nullptr || d->controlWindow == 0) return;
  const auto w = static_cast<WiHandle>(d->controlWindow);
  const WiHandle b = wiState(a).defaultButton;
  if (on && b != 0) {
    WiSetDefButton(w, b);
  } else if (!on) {
    // Clears only the window's default. The recorded button stays, so a later call with on set can
    // bring it back.
    wiPort().setDefaultId(w, 0);
  }
}

void wiPressDefault(VkMenuItem* item) {
  VkMenuItem* d = VkItemDialogBox(item);
  if (d == nullptr || d->controlWindow == 0) return;
  const auto w = static_cast<WiHandle>(d->controlWindow);
  const int id = WiGetDefId(w);
  if (id == 0) return;
  // Builds the command event that a click on the button would send and hands it to the dispatcher,
  // so the same Clicked handler runs.
  WiEvent e;
  e.kind = WiEventKind::Command;
  e.window = w;
  e.control = wiControlById(w, id);
  e.id = id;
  e.notify = kWiClicked;
  if (e.control != 0) (void)wiCtlDispatch(e);
}

// ---------------------------------------------------------------- controls and dialogs

void wiResetExtents() {
  dl().anyExtent = false;
  dl().extentRight = 0;
  dl().extentBottom = 0;
}

void wiShowEnable(WiHandle control, bool enabled) {
  if (control == 0) return;
  WiPort& p = wiPort();
  // Where the control lies with its dialog's contents not scrolled.
  const WiPoint s = p.scrollOffset(p.parent(control));
  WiRect r = p.windowRect(control);
  // Adding the scroll offset undoes scrolling: a bottom edge seen at 500 with the contents
  // scrolled by 40 counts as 540.
  r.right += s.x;
  r.bottom += s.y;
  Dialogs& d = dl();
  d.extentRight = d.anyExtent ? std::max(d.extentRight, r.right) : r.right;
  d.extentBottom = d.anyExtent ? std::max(d.extentBottom, r.bottom) : r.bottom;
  d.anyExtent = true;
  p.show(control, WiShow::Normal);
  p.enable(control, enabled);
}

namespace {

// Gives the dialog the frame r: its contents are the client area that r
// holds. A frame taller or wider than the desktop is cut to the desktop,
// and the contents scroll (the other way it gains room for the scroll
// bar); then the frame is shifted wholly inside the desktop.
void placeDialog(WiHandle dialog, WiRect r) {
  WiPort& p = wiPort();
  const WiRect frame = p.windowRect(dialog);
  const WiRect inside = p.clientRect(dialog);
  // What borders and title take from the frame. A frame of 400 around a client area of 384 has 16,
  // so a wanted frame of 600 gives contents of 584.
  const int edgesX = frame.width() - inside.width();
  const int edgesY = frame.height() - inside.height();
  p.setContentSize(dialog, WiSize{r.width() - edgesX, r.height() - edgesY});
  // Stored before the frame is cut to the desktop, so that wiGrowDialog can later start from the
  // full size.
  dl().wanted[dialog] = WiSize{r.width(), r.height()};
  const WiRect desktop = WiDesktopRect();
  const bool tall = r.height() > desktop.height();
  const bool wide = r.width() > desktop.width();
  // A vertical scroll bar takes width and a horizontal one height. With a desktop 800 high, a
  // frame of 900 gains the bar's width and is then cut to 800.
  if (tall) r.right += p.scrollBarWidth();
  if (wide) r.bottom += p.scrollBarHeight();
  r.right = r.left + std::min(r.width(), desktop.width());
  r.bottom = r.top + std::min(r.height(), desktop.height());
  // Comes after the cut, when the frame is no larger than the desktop and shifting is enough to
  // bring it inside.
  WiClampRect(r);
  p.move(dialog, r, true);
}

}  // namespace

void wiFitDialog(WiHandle dialog) {
  Dialogs& d = dl();
  // With no control shown since the last reset there is nothing to fit around, and the frame stays
  // as it is.
  if (!d.anyExtent) return;
  WiPort& p = wiPort();
  const WiScreenMetrics& m = wiMetrics();
  // The extents lie as with the contents not scrolled.
  WiRect r = p.windowRect(dialog);
  // Leaves one character and two edges to the right of the outermost control: extent 500,
  // character 8 and edge 4 give 516. The left and top edges do not move here.
  r.right = d.extentRight + m.charWidth + 2 * m.edge;
  r.bottom = d.extentBottom + m.lineHeight + 2 * m.edge;
  placeDialog(dialog, r);
}

void wiGrowDialog(WiHandle dialog, int width, int height) {
  WiPort& p = wiPort();
  const WiScreenMetrics& m = wiMetrics();
  // The frame that holds all of the contents (the window may be cut).
  WiRect r = p.windowRect(dialog);
  if (const auto full = dl().wanted.find(dialog); full != dl().wanted.end()) {
    r.right = r.left + full->second.width;
    r.bottom = r.top + full->second.height;
  }
  bool changed = false;
  // Only ever enlarges. For a width of 300, character 8 and edge 4 the frame needs 312: one of 280
  // grows to 312, one of 320 is left alone.
  if (r.width() < width + m.charWidth + m.edge) {
    r.right = r.left + width + m.charWidth + m.edge;
    changed = true;
  }
  if (r.height() < height + m.lineHeight + m.edge) {
    r.bottom = r.top + height + m.lineHeight + m.edge;
    changed = true;
  }
  if (changed) placeDialog(dialog, r);
}

WiRect wiControlRect(WiHandle control) {
  WiPort& p = wiPort();
  const WiRect r = p.windowRect(control);
  // Measured from the corner of the whole frame, not of the client area. A control at 340 in a
  // dialog at 100, scrolled by 20, has left 260.
  const WiRect d = p.windowRect(p.parent(control));
  const WiPoint s = p.scrollOffset(p.parent(control));
  return WiRect{r.left + s.x - d.left, r.top + s.y - d.top, r.right + s.x - d.left, r.bottom + s.y - d.top};
}

namespace {

void disableBelow(VkMenuItem* item) {
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    // A nested dialog keeps its own state. The walk ends here, so siblings after this child are
    // not visited either.
    if (c->controlWindow == 0 || vkIsDialog(c)) break;
    c->lock = 1;
    wiPort().enable(static_cast<WiHandle>(c->controlWindow), false);
    if (c->labelWindow != 0) wiPort().enable(static_cast<WiHandle>(c->labelWindow), false);
    disableBelow(c);
  }
}

void enableBelow(VkMenuItem* item) {
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    if (c->controlWindow == 0) break;
    c->lock = 0;
    // An attached dialog's controlWindow is the enclosing window, so it is not treated as a
    // control of its own; its children are still enabled below.
    if (c->type != kVkAttDialogBox) {
      wiPort().enable(static_cast<WiHandle>(c->controlWindow), true);
      if (c->labelWindow != 0) wiPort().enable(static_cast<WiHandle>(c->labelWindow), true);
    }
    enableBelow(c);
  }
}

}  // namespace

void wiDisableControls(VkMenuItem* dialog) {
  if (dialog != nullptr) disableBelow(dialog);
}

void wiEnableControls(VkMenuItem* dialog) {
  if (dialog != nullptr) enableBelow(dialog);
}

WiHandle wiParentWindow(VkMenuItem* item) { return wiDialogWindow(item); }

void wiLabelWindow(VkMenuItem* item) {
  if (item == nullptr || item->labelWindow != 0) return;
  // Tested before posLab is dereferenced below; an item with no place for a label gets no window.
  if (VkItemLabelPlace(item) == 0) return;
  const WiHandle parent = wiParentWindow(item);
  if (parent == 0) return;
  const std::string text(VkItemLabel(item).view());
  const int x = wiPosX(item->posLab->column);
  const int y = wiPosY(item->posLab->line);
  const int width = std::max(wiPort().fontExtent(wiVarFont(), text).width,
                             static_cast<int>(text.size()) * wiMetrics().charWidth);
  WiCreate c;
  c.kind = WiKind::Static;
  c.parent = parent;
  c.id = wiNewControlId();
  c.text = text;
  c.rect = WiRect{x, y, x + width, y + wiMetrics().lineHeight};
  c.style = kWiGroup;
  const WiHandle label = wiCreateControl(c);
  WiSetVarFont(label, 'V');
  item->labelWindow = label;
}

void wiDialogHide(VkMenuItem* item) {
  VkMenuItem* d = VkItemDialogBox(item);
  VkMenuItem* a = VkItemDialog(item);
  if (d == nullptr || d->controlWindow == 0) return;
  VkItemChildrenHide(d);
  // Equal when the item belongs directly to the DialogBox: the whole window goes away. Otherwise
  // only the attached dialog closes and the window stays up.
  if (a == d) {
    wiPort().show(static_cast<WiHandle>(d->controlWindow), WiShow::Hide);
    wiOpenDialogRemove(d);
    // The refusal of one of its fields is over: the keyboard goes there no
    // more, and other fields say their own.
    if (wiRefusedField() != nullptr && VkItemDialogBox(wiRefusedField()) == d) wiRefusedField() = nullptr;
    return;
  }
  // Undoes the locking done by wiAttachedOpen. It precedes the update so that the controls are
  // updated with their locks already cleared.
  wiEnableControls(d);
  // Hides each attached dialog from the item's own up to the DialogBox, so nested ones close
  // together.
  for (VkMenuItem* i = a; i != nullptr && i != d; i = i->parent) {
    if (i->type == kVkAttDialogBox) vkItemCall(i, &VkItemOps::hide);
  }
  vkItemCall(d, &VkItemOps::update);
  // Called with the DialogBox, not the item, so that the button recorded for the box replaces that
  // of the closed attached dialog.
  wiRestoreDefault(d, true);
}

void wiAttachedOpen(VkMenuItem* attached) {
  if (attached == nullptr) return;
  if (attached->controlWindow == 0) vkItemCall(attached, &VkItemOps::create);
  // A nonzero result means the attached dialog was not accepted. It is hidden again before
  // anything around it has been locked.
  if (VkItemActivate(0, attached) != 0) {
    vkItemCall(attached, &VkItemOps::hide);
    return;
  }
  VkMenuItem* d = VkItemDialogBox(attached);
  if (d != nullptr && d->controlWindow != 0) {
    const WiHandle b = wiState(attached).defaultButton;
    if (b != 0) WiSetDefButton(static_cast<WiHandle>(d->controlWindow), b);
  }
  // The search starts at the parent, so it finds the dialog around the attached one and not the
  // attached one itself.
  VkMenuItem* enclosing = VkItemDialog(attached->parent);
  wiDisableControls(enclosing);
  if (enclosing != nullptr) vkItemCall(enclosing, &VkItemOps::update);
  // The surrounding controls are locked and updated first; then the attached dialog is unlocked
  // and updated last, which leaves it the usable part of the window.
  attached->lock = 0;
  vkItemCall(attached, &VkItemOps::update);
}

void wiHelpKey(VkMenuItem* item) {
  VkMenuItem* target = helpTarget(item);
  // A result of -1 ends the help here: neither the type's own help nor the flush of messages
  // follows.
  if (VkCbkHelp(0, target) == -1) return;
  typeHelp(target);
  VkMsgFlush(kVkMsgHelp, target->type == kVkSelection ? nullptr : target);
}

void wiTransparentSelect(VkMenuItem* item) {
  if (VkMenuItem* b = VkItemTransparentButton(item)) wiRadioSelect(b);
}

// Drops all records at once, from handlers and forwards to sizes and ids. The windows themselves
// are not destroyed.
void resetWiDialogsForTest() { dl() = Dialogs{}; }

}  // namespace wr
