// ui/windows/buttons.cpp: push buttons, toggles, radio boxes, option
// menus and selections.
#include "ui/windows/buttons.h"

#include <algorithm>

#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/items/selection.h"
#include "ui/framework/tty/navigation.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/main_window.h"
#include "ui/windows/menus.h"
#include "ui/windows/services.h"

namespace wr {
namespace {

WiHandle controlOf(const VkMenuItem* i) { return static_cast<WiHandle>(i->controlWindow); }

bool inToolBar(const VkMenuItem* item) { return item->parent != nullptr && item->parent->type == kVkToolBar; }

// The dialog's own tooltip control, made on first use.
WiHandle dialogTip(VkMenuItem* item) {
  VkMenuItem* d = VkItemDialogBox(item);
  if (d == nullptr || d->controlWindow == 0) return 0;
  WiItemState& s = wiState(d);
  if (s.toolTip == 0) s.toolTip = WiToolTipNew(static_cast<WiHandle>(d->controlWindow), true, false);
  return s.toolTip;
}

int textWidth(std::string_view text) {
  return std::max(wiPort().fontExtent(wiVarFont(), text).width,
                  static_cast<int>(text.size()) * wiMetrics().charWidth);
}

void registerHelp(VkMenuItem* item) {
  wiCtlRegister(item, kWiHelpKeyEvent, item, &wiHelpKey);
  wiForwardKeys(item, {kWiKeyF1});
}

// ---------------------------------------------------------------- PushButton

int click(VkMenuItem* b) {
  VkPushButtonItem* p = vkPushButton(b);
  if (p == nullptr) return 1;
  const int status = VkItemActivate(0, b);
  if (status != 0) return status;
  if (p->exit != 0) VkExit();
  if (VkMenuItem* first = p->firstChild) {
    if (first->type == kVkAttDialogBox) {
      wiAttachedOpen(first);
    } else if (first->type == kVkDialogBox) {
      WiPopDialog(first);
    }
  }
  if (p->del != 0 && !wiStartupStep()) wiDialogHide(b);
  if (p->jump != nullptr) WiPopDialog(p->jump);
  return 0;
}

void buttonDraw(VkMenuItem* b) {
  const WiItemState& s = wiState(b);
  const WiEvent& e = wiDispatchState().event;
  int result = 0;
  if (VkItemIsEnabled(b) || s.inactive == 0) {
    result = WiOwnerDrawBitmap(e, s.up, s.down);
  } else {
    result = WiOwnerDrawBitmap(e, s.inactive, 0);
  }
  wiDispatchState().handled = result;
}

void buttonCreate(VkMenuItem* b) {
  VkPushButtonItem* p = vkPushButton(b);
  if (p == nullptr || b->controlWindow != 0) return;
  WiPort& port = wiPort();
  const bool toolBar = inToolBar(b);
  VkText label = VkItemLabelText(b);
  if (!label && !toolBar) {
    VkMsgAppend("WARNING: PushButton has no label. ");
    if (b->parent != nullptr && VkItemLabel(b->parent)) VkMsgAppend("Parent is: " + std::string(VkItemLabel(b->parent).view()));
    VkMsgAppend("\n");
    VkMsgFlush(kVkMsgWarning, nullptr);
    b->label = {std::string("?Label?")};
    label = std::string("?Label?");
  }
  if (!wiInDialog(b) && !toolBar) {
    wiEntryCreate(b);
    return;
  }
  WiCreate c;
  int x = 0, y = 0;
  if (toolBar) {
    c.parent = b->parent->controlWindow != 0 ? static_cast<WiHandle>(b->parent->controlWindow) : wiMainWindow();
    c.style = kWiTabStop;
  } else {
    if (!b->posLab) b->posLab = VkPair{1, 1};
    x = wiPosX(b->posLab->column);
    y = wiPosY(b->posLab->line);
    c.parent = wiParentWindow(b);
    c.style = kWiGroup | kWiTabStop;
  }
  if (c.parent == 0) return;
  WiItemState& s = wiState(b);
  int width = static_cast<int>(label.value_or("").size()) * wiMetrics().charWidth + 10;
  int height = wiMetrics().lineHeight;
  if (!b->bitmap.empty() && b->bitmap.front()) {
    const std::string name = *b->bitmap.front();
    s.up = port.loadBitmap(name + "U");
    s.down = port.loadBitmap(name + "D");
    const std::string inactive = b->bitmap.size() > 1 && b->bitmap[1] ? *b->bitmap[1] : name + "I";
    s.inactive = port.loadBitmap(inactive);
    for (WiHandle image : {s.up, s.down, s.inactive}) {
      if (image != 0) {
        WiBitmapSize(image, s.imageWidth, s.imageHeight);
        break;
      }
    }
  }
  const bool images = s.up != 0 || s.down != 0 || s.inactive != 0;
  if (images) {
    width = s.imageWidth;
    height = s.imageHeight;
  }
  c.kind = images ? WiKind::ImageButton : WiKind::Button;
  c.id = wiNewControlId();
  c.text = label.value_or("");
  c.rect = WiRect{x, y, x + width, y + height};
  const WiHandle w = wiCreateControl(c);
  WiSetVarFont(w, 'V');
  b->controlWindow = w;
  wiCtlRegister(b, kWiClickedEvent, b, [](VkMenuItem* i) { (void)click(i); });
  registerHelp(b);
  if (images) wiCtlRegister(b, kWiOwnerDrawEvent, b, &buttonDraw);
  if (b->tip) WiToolTipAdd(toolBar ? wiMainToolTip() : dialogTip(b), w, b->tip, false);
  if (!VkItemLabel(b) && b->firstChild != nullptr && VkItemLabel(b->firstChild)) {
    b->label = {VkItemLabel(b->firstChild).text()};
  }
  if (p->ret != 0 && !toolBar && VkItemIsReachable(b)) wiMakeDefault(b);
}

void buttonUpdate(VkMenuItem* b) {
  VkPushButtonItem* p = vkPushButton(b);
  if (p == nullptr) return;
  if (wiMenuForm(b)) {
    wiEntryUpdate(b);
    return;
  }
  if (inToolBar(b) || b->controlWindow == 0) return;
  if (!VkItemIsVisible(b)) {
    vkItemCall(b, &VkItemOps::hide);
    return;
  }
  const bool enabled = VkItemIsEnabled(b);
  wiShowEnable(controlOf(b), enabled);
  if (!enabled && b->firstChild != nullptr) vkItemCall(b->firstChild, &VkItemOps::hide);
  if (enabled && p->ret != 0) wiMakeDefault(b);
}

void buttonHide(VkMenuItem* b) {
  if (wiMenuForm(b)) {
    wiEntryRemove(b);
    return;
  }
  if (inToolBar(b) || b->controlWindow == 0) return;
  wiPort().show(controlOf(b), WiShow::Hide);
  if (b->firstChild != nullptr && !VkItemIsVisible(b->firstChild)) vkItemCall(b->firstChild, &VkItemOps::hide);
}

// ---------------------------------------------------------------- ToggleButton

void toggleCreate(VkMenuItem* t) {
  VkToggleButtonItem* g = vkToggle(t);
  if (g == nullptr || t->controlWindow != 0) return;
  if (!t->defaults.empty()) g->on = VkStrEqualIC(t->defaults.front(), "ON") == 1 ? 1 : 0;
  if (wiMenuForm(t)) {
    wiEntryCreate(t);
    return;
  }
  if (!t->posLab) t->posLab = VkPair{1, 1};
  const std::string label(VkItemLabel(t).view());
  const int x = wiPosX(t->posLab->column);
  const int y = wiPosY(t->posLab->line);
  WiCreate c;
  c.kind = WiKind::CheckBox;
  c.parent = wiParentWindow(t);
  if (c.parent == 0) return;
  c.id = wiNewControlId();
  c.text = label;
  c.rect = WiRect{x, y, x + textWidth(label) + 3 * wiMetrics().charWidth, y + wiMetrics().lineHeight};
  c.style = kWiGroup | kWiTabStop;
  const WiHandle w = wiCreateControl(c);
  WiSetVarFont(w, 'V');
  t->controlWindow = w;
  wiCtlRegister(t, kWiClickedEvent, t, &wiToggleClick);
  registerHelp(t);
  if (!t->defaults.empty()) WiButtonSetCheck(w, g->on);
}

void toggleRead(VkMenuItem* t) {
  VkToggleButtonItem* g = vkToggle(t);
  if (g == nullptr || wiMenuForm(t) || t->controlWindow == 0) return;
  g->on = WiButtonGetCheck(controlOf(t));
}

void toggleShow(VkMenuItem* t) {
  VkToggleButtonItem* g = vkToggle(t);
  if (g == nullptr) return;
  if (wiMenuForm(t)) {
    wiCheckMark(t);
    return;
  }
  if (t->controlWindow != 0) WiButtonSetCheck(controlOf(t), g->on);
}

void toggleUpdate(VkMenuItem* t) {
  if (wiMenuForm(t)) {
    // Menu entries of toggles follow their conditions as the other entries do.
    wiEntryUpdate(t);
    return;
  }
  if (t->controlWindow == 0) return;
  if (VkItemIsVisible(t)) {
    wiShowEnable(controlOf(t), VkItemIsEnabled(t));
  } else {
    wiPort().show(controlOf(t), WiShow::Hide);
  }
}

void toggleHide(VkMenuItem* t) {
  if (wiMenuForm(t)) {
    wiEntryRemove(t);
    return;
  }
  if (t->controlWindow != 0) wiPort().show(controlOf(t), WiShow::Hide);
}

// ---------------------------------------------------------------- RadioBox

void radioBoxCreate(VkMenuItem* box) {
  VkRadioBoxItem* r = vkRadioBox(box);
  if (r == nullptr || (box->firstChild != nullptr && box->firstChild->controlWindow != 0)) return;
  wiLabelWindow(box);
  if (box->labelWindow != 0) wiPort().setStyle(static_cast<WiHandle>(box->labelWindow), kWiGroup | kWiTabStop, true);
  box->controlWindow = box->labelWindow;
  if (!r->posInp) {
    const VkPair at = box->posLab ? *box->posLab : VkPair{1, 1};
    r->posInp = VkPair{at.column + 2, at.line + 1};
  }
  VkItemChildrenCreate(box);
  if ((r->choice == nullptr || !VkItemIsActive(r->choice)) && box->appDef == 0) {
    if (box->lastAsDef == 0 && !box->defaults.empty()) {
      if (VkMenuItem* c = VkItemFindChild(box, box->defaults.front(), 1)) r->choice = c;
    } else if (box->lastAsDef != 0) {
      r->choice = VkItemFirstActive(box);
    }
  }
  for (VkMenuItem* c = box->firstChild; c != nullptr; c = c->next) {
    if (c->controlWindow != 0 && VkItemIsVisible(c)) WiButtonSetCheck(controlOf(c), c == r->choice);
  }
}

void radioBoxRead(VkMenuItem* box) {
  VkRadioBoxItem* r = vkRadioBox(box);
  // A box whose buttons were never made keeps its choice.
  if (r == nullptr || box->firstChild == nullptr || box->firstChild->controlWindow == 0) return;
  r->choice = nullptr;
  for (VkMenuItem* c = box->firstChild; c != nullptr; c = c->next) {
    if (c->controlWindow != 0 && VkItemIsVisible(c) && WiButtonGetCheck(controlOf(c)) != 0) {
      r->choice = c;
      return;
    }
  }
}

void radioBoxShow(VkMenuItem* box) {
  VkRadioBoxItem* r = vkRadioBox(box);
  if (r == nullptr) return;
  for (VkMenuItem* c = box->firstChild; c != nullptr; c = c->next) {
    if (c->controlWindow != 0) WiButtonSetCheck(controlOf(c), c == r->choice);
  }
}

void radioBoxUpdate(VkMenuItem* box) {
  if (!VkItemIsVisible(box)) {
    vkItemCall(box, &VkItemOps::hide);
    return;
  }
  VkItemChildrenUpdate(box);
  if (box->labelWindow != 0) wiShowEnable(static_cast<WiHandle>(box->labelWindow), VkItemIsEnabled(box));
}

void radioBoxHide(VkMenuItem* box) {
  VkItemChildrenHide(box);
  if (box->labelWindow != 0) wiPort().show(static_cast<WiHandle>(box->labelWindow), WiShow::Hide);
}

// ---------------------------------------------------------------- RadioButton

void radioClick(VkMenuItem* b) {
  wiRadioSelect(b);
  if (VkItemActivate(0, b) != 0) return;
  if (VkRadioButtonItem* r = vkRadioButton(b); r != nullptr && r->jump != nullptr) WiPopDialog(r->jump);
  wiTransparentSelect(b);
}

void radioCreate(VkMenuItem* b) {
  VkRadioButtonItem* r = vkRadioButton(b);
  VkRadioBoxItem* box = vkRadioBox(b->parent);
  if (r == nullptr || b->controlWindow != 0) return;
  const VkPair at = box != nullptr && box->posInp ? *box->posInp : VkPair{1, 1};
  int before = 0;
  for (VkMenuItem* s = b->parent != nullptr ? b->parent->firstChild : nullptr; s != nullptr && s != b; s = s->next) ++before;
  const float line = at.line - 0.05f + 0.95f * static_cast<float>(before);
  std::string text(VkItemLabel(b).view());
  if (r->transparent != 0) {
    VkMenuItem* sub = VkTtyNextItem(b);
    if (sub != nullptr && sub->parent == b && !sub->posLab) {
      text = std::string(VkItemLabel(sub).view());
      r->ownLabel = 1;
      r->labelItem = sub;
    }
  }
  const int x = wiPosX(at.column);
  const int y = wiPosY(line);
  WiCreate c;
  c.kind = WiKind::RadioButton;
  c.parent = wiParentWindow(b);
  if (c.parent == 0) return;
  c.id = wiNewControlId();
  c.text = text;
  c.rect = WiRect{x, y, x + textWidth(text) + 3 * wiMetrics().charWidth, y + wiMetrics().lineHeight};
  const WiHandle w = wiCreateControl(c);
  WiSetVarFont(w, 'V');
  b->controlWindow = w;
  wiCtlRegister(b, kWiClickedEvent, b, &radioClick);
  registerHelp(b);
  if (b->tip) WiToolTipAdd(dialogTip(b), w, b->tip, false);
  VkItemChildrenCreate(b);
}

void radioUpdate(VkMenuItem* b) {
  VkRadioButtonItem* r = vkRadioButton(b);
  VkRadioBoxItem* box = vkRadioBox(b->parent);
  if (r == nullptr || box == nullptr || b->controlWindow == 0) return;
  if (!VkItemIsVisible(box) || !VkItemIsVisible(b)) {
    vkItemCall(b, &VkItemOps::hide);
    return;
  }
  const bool both = VkItemIsEnabled(box) && VkItemIsEnabled(b);
  if (both && box->choice == b) {
    VkItemChildrenUpdate(b);
    wiShowEnable(controlOf(b), true);
    return;
  }
  if (r->ownLabel != 0) {
    VkItemChildrenUpdate(b);
  } else {
    VkItemChildrenHide(b);
  }
  wiShowEnable(controlOf(b), both);
}

void radioHide(VkMenuItem* b) {
  VkItemChildrenHide(b);
  if (b->controlWindow != 0) wiPort().show(controlOf(b), WiShow::Hide);
}

// ---------------------------------------------------------------- OptionMenu

void optionUpdate(VkMenuItem* m);

void fillAndSelect(VkMenuItem* m) {
  VkOptionMenuItem* o = vkOptionMenu(m);
  if (o == nullptr || m->controlWindow == 0) return;
  WiItemState& s = wiState(m);
  const WiHandle w = controlOf(m);
  if (s.dynamic || WiComboCount(w) == 0) {
    WiComboClear(w);
    s.shownLabels.clear();
    int at = -1;
    for (VkMenuItem* c = m->firstChild; c != nullptr; c = c->next) {
      if (!VkItemIsActive(c)) continue;
      if (c == o->choice) at = static_cast<int>(s.shownLabels.size());
      WiComboAdd(w, VkItemLabelText(c).value_or(""));
      s.shownLabels.push_back(VkItemLabel(c).text());
    }
    WiComboSetCur(w, at);
  } else {
    int at = -1, i = 0;
    for (VkMenuItem* c = m->firstChild; c != nullptr; c = c->next, ++i) {
      if (c == o->choice) at = i;
    }
    WiComboSetCur(w, at);
  }
  optionUpdate(m);
}

// The OptionButton of the selected entry.
VkMenuItem* selectedOption(VkMenuItem* m) {
  const WiItemState& s = wiState(m);
  const int at = WiComboGetCur(controlOf(m));
  if (at < 0 || at >= static_cast<int>(s.shownLabels.size())) return nullptr;
  const VkText& label = s.shownLabels[static_cast<std::size_t>(at)];
  for (VkMenuItem* c = m->firstChild; c != nullptr; c = c->next) {
    if (VkStrEqual(VkItemLabel(c), label) == 1) return c;
  }
  return nullptr;
}

void optionRead(VkMenuItem* m) {
  VkOptionMenuItem* o = vkOptionMenu(m);
  if (o == nullptr || m->controlWindow == 0) return;
  o->choice = selectedOption(m);
}

void optionChoose(VkMenuItem* m) {
  VkOptionMenuItem* o = vkOptionMenu(m);
  VkMenuItem* b = selectedOption(m);
  VkOptionButtonItem* ob = vkOptionButton(b);
  if (o == nullptr || ob == nullptr) return;
  o->choice = b;
  if (VkItemActivate(0, b) != 0) return;
  if (VkMenuItem* first = b->firstChild) {
    if (first->type == kVkAttDialogBox) {
      wiAttachedOpen(first);
    } else if (first->type == kVkDialogBox) {
      WiPopDialog(first);
    }
  }
  if (ob->del != 0) {
    wiDialogHide(b);
  } else if (m->init == 0) {
    if (VkMenuItem* d = VkItemDialog(m)) vkItemCall(d, &VkItemOps::update);
  }
  if (ob->jump != nullptr) WiPopDialog(ob->jump);
  wiTransparentSelect(m);
}

void optionCreate(VkMenuItem* m) {
  VkOptionMenuItem* o = vkOptionMenu(m);
  if (o == nullptr || m->controlWindow != 0) return;
  const WiScreenMetrics& sm = wiMetrics();
  wiLabelWindow(m);
  if (!o->posInp) {
    const VkPair at = m->posLab ? *m->posLab : VkPair{1, 1};
    o->posInp = VkPair{at.column + static_cast<float>(VkStrLen(VkItemLabel(m)) + 1), at.line};
  }
  int longest = 1, widest = 0, labelled = 0;
  bool dynamic = false;
  for (VkMenuItem* c = m->firstChild; c != nullptr; c = c->next) {
    dynamic = dynamic || c->validate != 0 || c->setState || !c->ifState.empty() || !c->ifAppState.empty() ||
              !c->ifFlag.empty();
    if (!VkItemLabel(c)) continue;
    ++labelled;
    const bool opens = c->firstChild != nullptr && c->firstChild->type == kVkDialogBox;
    const std::string label(VkItemLabel(c).view());
    longest = std::max(longest, static_cast<int>(label.size()) + (opens ? 3 : 0));
    widest = std::max(widest, wiPort().fontExtent(wiVarFont(), opens ? label + "..." : label).width);
  }
  const int width = std::max(longest * sm.charWidth, widest + 2) + 2 * sm.edge + wiPort().scrollArrowWidth();
  const int height = sm.lineHeight + 2 * sm.edge + static_cast<int>(labelled * sm.lineFactor * sm.lineHeight) + 2;
  const int x = wiPosX(o->posInp->column);
  const int y = wiPosY(o->posInp->line);
  WiCreate c;
  c.kind = WiKind::ComboBox;
  c.parent = wiParentWindow(m);
  if (c.parent == 0) return;
  c.id = wiNewControlId();
  c.rect = WiRect{x, y, x + width, y + height};
  c.style = kWiGroup | kWiTabStop;
  const WiHandle w = wiCreateControl(c);
  WiSetVarFont(w, 'V');
  m->controlWindow = w;
  VkItemChildrenCreate(m);
  wiState(m).dynamic = dynamic;
  if (o->choice == nullptr || !VkItemIsActive(o->choice)) {
    VkMenuItem* named = !m->defaults.empty() ? VkItemFindChild(m, m->defaults.front(), 1) : nullptr;
    o->choice = named != nullptr ? named : VkItemFirstActive(m);
  }
  if (o->choice != nullptr) fillAndSelect(m);
  wiCtlRegister(m, kWiSelChangedEvent, m, &optionChoose);
  registerHelp(m);
}

void optionUpdate(VkMenuItem* m) {
  if (m->controlWindow == 0) return;
  if (!VkItemIsVisible(m)) {
    vkItemCall(m, &VkItemOps::hide);
    return;
  }
  const bool enabled = VkItemIsEnabled(m);
  wiShowEnable(controlOf(m), enabled);
  VkItemChildrenUpdate(m);
  if (m->labelWindow != 0) wiShowEnable(static_cast<WiHandle>(m->labelWindow), enabled);
}

void optionHide(VkMenuItem* m) {
  VkItemChildrenHide(m);
  if (m->controlWindow != 0) wiPort().show(controlOf(m), WiShow::Hide);
  if (m->labelWindow != 0) wiPort().show(static_cast<WiHandle>(m->labelWindow), WiShow::Hide);
}

void optionButtonUpdate(VkMenuItem* b) {
  VkOptionMenuItem* o = vkOptionMenu(b->parent);
  if (!VkItemIsVisible(b) || o == nullptr || o->choice != b || !VkItemIsEnabled(b)) {
    VkItemChildrenHide(b);
    return;
  }
  VkItemChildrenUpdate(b);
}

// ---------------------------------------------------------------- Selection

void selectionCommand(VkMenuItem* button) {
  VkMenuItem* sel = button->parent;
  VkSelectionNoteCommand(button);
  const int code = VkSelectionCommand(VkItemLabel(button));
  const int status = click(button);
  if (code == kVkSelList) {
    const VkTextVec& names = vkSelectionShown();
    const VkTextVec list = VkNamesList(nullptr, names, &vkSelectionShownMarks(), true);
    if (!list.empty()) {
      VkMsgAppend("Available values (selected values are shown ");
      VkMsgAppend("in parentheses):\n");
      std::vector<std::string> words;
      for (const VkText& n : list) words.push_back(n.value_or(""));
      VkMsgColumns(words);
      VkMsgFlush(kVkMsgInfo, sel);
    }
  } else if (status == 0 && sel != nullptr) {
    wiState(sel).changed = true;
  }
}

void selectionCreate(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr || s->selLine != 0 || (s->helpButton != nullptr && s->helpButton->controlWindow != 0)) return;
  wiState(item).changed = false;
  wiLabelWindow(item);
  item->controlWindow = item->labelWindow;
  if (!s->posInp) {
    const VkPair at = item->posLab ? *item->posLab : VkPair{1, 1};
    s->posInp = VkPair{at.column + 1, at.line};
  }
  VkPair at = *s->posInp;
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    if (c->type != kVkPushButton || c->posLab) continue;
    c->posLab = at;
    at.column += static_cast<float>(VkStrLen(VkItemLabel(c)) + 3);
  }
  VkItemChildrenCreate(item);
  if (s->helpButton == nullptr) {
    VkMenuItem* help = VkMenuItemNewPart(item, kVkPushButton, 0);
    help->label = {std::string("Help")};
    help->noLog = 1;
    help->helpKey = item->helpKey;
    help->cbkHlp = item->cbkHlp;
    help->posLab = at;
    s->helpButton = help;
  }
  vkItemCall(s->helpButton, &VkItemOps::create);
  wiCtlRegister(s->helpButton, kWiClickedEvent, s->helpButton, &wiHelpKey);
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    if (c->type != kVkPushButton) continue;
    const int code = VkSelectionCommand(VkItemLabel(c));
    if (code == 0) continue;
    wiCtlRegister(c, kWiClickedEvent, c, &selectionCommand);
    if (code == kVkSelInclude) wiMakeDefault(c);
  }
}

void selectionUpdate(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr || s->selLine != 0) return;
  if (!VkItemIsVisible(item) || !VkItemIsEnabled(item)) wiState(item).changed = false;
  if (!VkItemIsVisible(item)) {
    vkItemCall(item, &VkItemOps::hide);
    return;
  }
  if (item->labelWindow != 0) wiShowEnable(static_cast<WiHandle>(item->labelWindow), VkItemIsEnabled(item));
  VkItemChildrenUpdate(item);
  vkItemCall(s->helpButton, &VkItemOps::update);
}

void selectionHide(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return;
  if (item->labelWindow != 0) wiPort().show(static_cast<WiHandle>(item->labelWindow), WiShow::Hide);
  VkItemChildrenHide(item);
  vkItemCall(s->helpButton, &VkItemOps::hide);
}

}  // namespace

WiTypeOps WiPushButtonProcs() { return {nullptr, nullptr, nullptr, &buttonCreate, &buttonUpdate, &buttonHide}; }
WiTypeOps WiToggleButtonProcs() {
  return {&toggleRead, &toggleShow, nullptr, &toggleCreate, &toggleUpdate, &toggleHide};
}
WiTypeOps WiRadioBoxProcs() {
  return {&radioBoxRead, &radioBoxShow, nullptr, &radioBoxCreate, &radioBoxUpdate, &radioBoxHide};
}
WiTypeOps WiRadioButtonProcs() { return {nullptr, nullptr, nullptr, &radioCreate, &radioUpdate, &radioHide}; }
WiTypeOps WiOptionMenuProcs() {
  return {&optionRead, &fillAndSelect, nullptr, &optionCreate, &optionUpdate, &optionHide};
}
WiTypeOps WiOptionButtonProcs() {
  return {nullptr, nullptr, nullptr, &VkItemChildrenCreate, &optionButtonUpdate, &VkItemChildrenHide};
}
WiTypeOps WiSelectionProcs() { return {nullptr, nullptr, nullptr, &selectionCreate, &selectionUpdate, &selectionHide}; }

void wiButtonClick(VkMenuItem* button) { (void)click(button); }

void wiToggleClick(VkMenuItem* t) {
  VkToggleButtonItem* g = vkToggle(t);
  if (g == nullptr) return;
  if (wiMenuForm(t)) g->on = g->on != 0 ? 0 : 1;
  if (VkItemActivate(0, t) == 0) wiTransparentSelect(t);
}

void wiRadioSelect(VkMenuItem* b) {
  VkRadioBoxItem* box = vkRadioBox(b != nullptr ? b->parent : nullptr);
  if (box == nullptr || b->controlWindow == 0) return;
  if (WiButtonGetCheck(controlOf(b)) != 0 && box->choice == b) return;
  box->choice = b;
  for (VkMenuItem* c = box->firstChild; c != nullptr; c = c->next) {
    if (c->controlWindow != 0) WiButtonSetCheck(controlOf(c), c == b);
    if (c == b) {
      VkItemChildrenUpdate(c);
    } else if (VkRadioButtonOwnsLabel(c) == 0) {
      VkItemChildrenHide(c);
    }
  }
  if (box->init == 0) {
    if (VkMenuItem* d = VkItemDialog(box)) vkItemCall(d, &VkItemOps::update);
  }
}

void wiSelectionHelp(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return;
  VkHelpHeading(VkItemLabel(item));
  VkHelpLine("Click on one of the action buttons to modify your selection or to get");
  VkHelpLine("information about the status of the selection.");
  VkHelpLine("");
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    const int code = c->type == kVkPushButton ? VkSelectionCommand(VkItemLabel(c)) : 0;
    if (code != 0 && VkItemIsActive(c) && vkSelectionTakesObjects(code) != 0) VkSelectionHelp(code, 0, 0);
  }
  VkHelpLine("Help                 Show this text.");
  VkHelpHeading(nullptr);
}

}  // namespace wr
