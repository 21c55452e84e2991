// ui/windows/fields.cpp: input fields with their browse button, and text
// edits.
#include "ui/windows/fields.h"

#include <algorithm>

#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/items/input_field.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/linemode/app_services.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/main_window.h"
#include "ui/windows/services.h"

namespace wr {
namespace {

WiHandle controlOf(const VkMenuItem* i) { return static_cast<WiHandle>(i->controlWindow); }

bool isPath(const VkInputFieldItem* f) { return f->valueType == kVkFilename || f->valueType == kVkDirname; }

// A cut value does not stand for a path: too long is a refusal there.
bool truncatedAccepted(const VkInputFieldItem* f, int code) { return code == -3 && !isPath(f); }

bool inListOrMatrix(const VkMenuItem* item) {
  const VkMenuItem* p = item->parent;
  return p != nullptr && (p->type == kVkMatrix || p->type == kVkPFListBox);
}

// A field of the dialog's own that line mode asks for again when it is
// given no value: no default of any kind (not a list's mask or a matrix's
// column either).
bool asksForAValue(const VkMenuItem* item, const VkInputFieldItem* f) {
  const VkMenuItem* p = item->parent;
  const bool own = p == nullptr || !(inListOrMatrix(item) || p->type == kVkListBox || p->type == kVkMListBox);
  return own && f->appDef == 0 && f->lastAsDef == 0 && f->defaults.empty();
}

std::string fieldText(VkInputFieldItem* f) {
  const std::string typed = wiPort().text(controlOf(f));
  if (f->valueType == kVkTextType) return typed;
  return VkStrTrim(typed).value_or("");
}

bool sameText(const VkInputFieldItem* f, VkTextIn a, VkTextIn b) {
  return f->upperCase != 0 ? VkStrEqualIC(a, b) == 1 : VkStrEqual(a, b) == 1;
}

VkMenuItem* prefixFieldOf(VkInputFieldItem* f) {
  if (f->valueType != kVkFilename || f->ident.size() < 2 || !f->ident[1]) return nullptr;
  VkMenuItem* dialog = VkItemDialog(f);
  VkMenuItem* p = dialog != nullptr ? VkDialogFindIdent(dialog, f->ident[1]) : nullptr;
  return p != f ? p : nullptr;
}

// Whether the keyboard has gone from the field to a button of its dialog
// that closes the dialog without taking its input (Cancel, Close).
bool leftForClosingButton(VkMenuItem* field) {
  const WiHandle to = wiPort().focus();
  VkMenuItem* dialog = VkItemDialog(field);
  if (to == 0 || to == controlOf(field) || dialog == nullptr) return false;
  const auto holds = [](VkMenuItem* i, const void* control) {
    return i->controlWindow == *static_cast<const WiHandle*>(control);
  };
  const VkPushButtonItem* b = vkPushButton(VkItemWalk(dialog, holds, &to, &VkDialogWalkNext));
  return b != nullptr && b->del != 0 && !b->cbkAcc;
}

void reportRefusal(VkMenuItem* field, VkText& text, int code) {
  VkFieldInputError(field, text, code);
  VkMsgFlush(kVkMsgError, field);
}

void changed(VkInputFieldItem* f) {
  WiItemState& s = wiState(f);
  const VkText t = VkStrTrim(wiPort().text(controlOf(f)));
  const std::string now = t.value_or("");
  if (!sameText(f, now, s.lastSeen.value_or("")) && !sameText(f, now, f->value.value_or(""))) s.modified = true;
  s.lastSeen = now;
  wiErrorPending() = false;
  wiRefusedField() = nullptr;
}

void fieldHandler(VkMenuItem* item) {
  VkInputFieldItem* f = vkField(item);
  if (f == nullptr || item->controlWindow == 0) return;
  switch (wiDispatchState().kind) {
    case kWiChangedEvent: changed(f); break;
    case kWiFocusInEvent:
      wiTransparentSelect(item);
      wiErrorPending() = false;
      if (wiRefusedField() == item) wiRefusedField() = nullptr;
      if (item->cbkPck) VkPickArm(item, 0);
      wiSetClipboardTarget(controlOf(item), item);
      break;
    case kWiReturnKeyEvent: wiFieldCommit(item, false); break;
    case kWiFocusOutEvent: wiFieldCommit(item, true); break;
    default: break;
  }
}

void browseClicked(VkMenuItem* button) {
  if (button != nullptr && button->parent != nullptr) wiFieldBrowse(button->parent);
}

void fieldCreate(VkMenuItem* item) {
  VkInputFieldItem* f = vkField(item);
  if (f == nullptr || item->controlWindow != 0) return;
  const WiHandle parent = wiParentWindow(item);
  if (parent == 0) return;
  WiItemState& s = wiState(item);
  const WiScreenMetrics& m = wiMetrics();
  s.prefixField = prefixFieldOf(f);
  wiLabelWindow(item);
  if (!f->posInp) {
    const VkPair at = item->posLab ? *item->posLab : VkPair{1, 1};
    f->posInp = VkPair{at.column + static_cast<float>(VkStrLen(VkItemLabel(item)) + 3), at.line};
  }
  VkText text = f->value;
  if (!f->value || (f->appDef != 1 && f->lastAsDef != 1)) {
    if (!f->defaults.empty() && f->appDef == 0) {
      if (f->upperCase != 0) f->defaults.front() = VkStrUpper(f->defaults.front());
      text = f->defaults.front();
    } else {
      text = f->value ? f->value : VkText(std::string());
    }
  }
  const int x = wiPosX(f->posInp->column);
  const int y = wiPosY(f->posInp->line);
  WiCreate c;
  c.kind = WiKind::Edit;
  c.parent = parent;
  c.id = wiNewControlId();
  c.text = text.value_or("");
  c.rect = WiRect{x, y, x + f->width * m.charWidth + 2 * m.edge,
                  y + static_cast<int>(m.lineHeight * m.lineFactor + 2 * m.edge)};
  c.style = kWiBorder | kWiGroup | kWiTabStop | (f->width < f->length ? kWiAutoHScroll : 0u) |
            (f->upperCase != 0 ? kWiUpperCase : 0u);
  const WiHandle w = wiCreateControl(c);
  WiSetFixedFont(w, 'C');
  item->controlWindow = w;
  s.lastSeen = VkStrTrim(text);
  for (int kind : {kWiFocusInEvent, kWiChangedEvent, kWiFocusOutEvent, kWiReturnKeyEvent}) {
    wiCtlRegister(item, kind, item, &fieldHandler);
  }
  wiCtlRegister(item, kWiHelpKeyEvent, item, &wiHelpKey);
  wiForwardKeys(item, {kWiKeyReturn, kWiKeyF1});
  if (isPath(f) && item->select != 0 && s.browse == nullptr) {
    s.prefixField = prefixFieldOf(f);
    VkMenuItem* b = VkMenuItemNewPart(item, kVkPushButton, 0);
    b->posLab = VkPair{f->posInp->column + static_cast<float>(f->width) + 2, f->posInp->line};
    b->bitmap = {std::string("FILS")};
    b->label = {std::string("...")};
    b->tip = std::string(f->valueType == kVkDirname ? "Browse for directory" : "Browse for file");
    s.browse = b;
    vkItemCall(b, &VkItemOps::create);
    wiCtlRegister(b, kWiClickedEvent, b, &browseClicked);
  }
}

void fieldShow(VkMenuItem* item) {
  VkInputFieldItem* f = vkField(item);
  if (f == nullptr || item->controlWindow == 0) return;
  const std::string v = f->value && VkStrBlank(f->value) == 0 ? *f->value : std::string();
  wiPort().setText(controlOf(item), v);
  wiState(item).lastSeen = VkStrTrim(v);
}

void fieldUpdate(VkMenuItem* item) {
  if (item->controlWindow == 0) return;
  WiItemState& s = wiState(item);
  if (!VkItemIsVisible(item)) {
    vkItemCall(item, &VkItemOps::hide);
    return;
  }
  const bool enabled = VkItemIsEnabled(item);
  wiShowEnable(controlOf(item), enabled);
  if (item->labelWindow != 0) wiShowEnable(static_cast<WiHandle>(item->labelWindow), enabled);
  if (s.browse != nullptr) VkItemPartSync(s.browse, item);
}

void fieldHide(VkMenuItem* item) {
  if (item->controlWindow != 0) wiPort().show(controlOf(item), WiShow::Hide);
  if (item->labelWindow != 0) wiPort().show(static_cast<WiHandle>(item->labelWindow), WiShow::Hide);
  if (VkMenuItem* b = wiState(item).browse) vkItemCall(b, &VkItemOps::hide);
}

// ---------------------------------------------------------------- TextEdit

void showLines(VkMenuItem* item) {
  VkTextEditItem* t = vkTextEdit(item);
  if (t == nullptr || item->controlWindow == 0) return;
  std::string text;
  for (const VkText& l : t->lines) text += l.value_or("") + "\r\n";
  wiPort().setText(controlOf(item), text);
}

void readLines(VkMenuItem* item) {
  VkTextEditItem* t = vkTextEdit(item);
  if (t == nullptr || item->controlWindow == 0) return;
  const std::string text = wiPort().text(controlOf(item));
  // An empty control holds no lines (its count of 1 notwithstanding).
  const int count = text.empty() ? 0 : WiEditLineCount(controlOf(item));
  VkTextVec lines;
  std::size_t from = 0;
  while (static_cast<int>(lines.size()) < count && from <= text.size()) {
    const std::size_t end = text.find_first_of("\r\n", from);
    const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    lines.push_back(line.empty() ? VkText() : VkText(line));
    if (end == std::string::npos) break;
    from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    if (from == text.size()) break;  // the last line's end starts no line of its own
  }
  t->lines = lines;
}

void textFocus(VkMenuItem* item) {
  wiTransparentSelect(item);
  wiSetClipboardTarget(controlOf(item), item);
}

void textCreate(VkMenuItem* item) {
  VkTextEditItem* t = vkTextEdit(item);
  if (t == nullptr || item->controlWindow != 0) return;
  const WiHandle parent = wiParentWindow(item);
  if (parent == 0) return;
  const WiScreenMetrics& m = wiMetrics();
  wiLabelWindow(item);
  if (!t->posInp) {
    const VkPair at = item->posLab ? *item->posLab : VkPair{1, 1};
    t->posInp = VkPair{at.column, at.line + 0.85f};
  }
  const int x = wiPosX(t->posInp->column);
  const int y = wiPosY(t->posInp->line);
  WiCreate c;
  c.kind = WiKind::Edit;
  c.parent = parent;
  c.id = wiNewControlId();
  c.rect = WiRect{x, y, x + wiPort().scrollBarWidth() + t->width * m.charWidth + 2 * m.edge,
                  y + static_cast<int>(t->height * m.lineHeight * m.lineFactor) + 2 * m.edge};
  c.style = kWiVisible | kWiBorder | kWiVScroll | kWiHScroll | kWiWantReturn | kWiMultiLine | kWiAutoVScroll |
            (t->width < t->length ? kWiAutoHScroll : 0u);
  const WiHandle w = wiCreateControl(c);
  WiSetVarFont(w, 'V');
  item->controlWindow = w;
  wiCtlRegister(item, kWiFocusInEvent, item, &textFocus);
  wiCtlRegister(item, kWiHelpKeyEvent, item, &wiHelpKey);
  wiForwardKeys(item, {kWiKeyF1});
  if (t->lines.empty() && !item->defaults.empty()) t->lines = item->defaults;
  showLines(item);
}

}  // namespace

WiTypeOps WiInputFieldProcs() {
  return {&wiFieldRead, &fieldShow, nullptr, &fieldCreate, &fieldUpdate, &fieldHide};
}

WiTypeOps WiTextEditProcs() { return {&readLines, &showLines, nullptr, &textCreate, &fieldUpdate, &fieldHide}; }

void wiFieldCommit(VkMenuItem* item, bool leaving) {
  VkInputFieldItem* f = vkField(item);
  if (f == nullptr || item->controlWindow == 0) return;
  WiItemState& s = wiState(item);
  if (!s.modified) return;
  // Left as its control goes (its dialog closed or cancelled), or for a
  // button that closes its dialog without taking its input (Cancel), the
  // field is not left for another: nothing is checked, and what it holds
  // is checked when it is read, or left, once shown again.
  if (leaving && (!wiPort().isVisible(controlOf(item)) || leftForClosingButton(item))) return;
  // A refusal of another field was said just now and the keyboard goes
  // there (the box takes it from this field, the key that pressed OK ends
  // here): one box at a time; this field is checked again when it is
  // committed or read later.
  if (wiRefusedField() != nullptr && wiRefusedField() != item) return;
  // Committed once: a box the commit shows takes the keyboard out of the
  // field, which must not commit it again.
  s.modified = false;
  VkText text = fieldText(f);
  if (f->valueType != kVkTextType && text && text->empty()) text.reset();
  const int code = VkFieldCheckInput(item, text);
  if (code != 1) {
    if (!(leaving && VkStrBlank(text.value_or("")) == 1)) reportRefusal(item, text, code);
    if (truncatedAccepted(f, code)) {
      (void)VkItemActivate(0, item);
    } else if (!inListOrMatrix(item)) {
      wiErrorPending() = true;
    }
  } else if (text) {
    (void)VkItemActivate(0, item);
  }
}

void wiFieldReturn(VkMenuItem* field) { wiFieldCommit(field, false); }

void wiFieldRead(VkMenuItem* item) {
  VkInputFieldItem* f = vkField(item);
  if (f == nullptr || item->controlWindow == 0) return;
  VkText text = fieldText(f);
  while (text && !text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
  if (!isPath(f) && f->valueType != kVkTextType && text && text->empty()) text.reset();
  const int code = VkFieldCheckInput(item, text);
  // An empty field reads as no value, said only for a command that cannot
  // go without it (as leaving one is not said); at most one refusal of a
  // read is said.
  const bool empty = !text || VkStrBlank(text) == 1;
  VkControlRead& read = vkControlRead();
  const bool collecting = read.why == VkReadFor::Callback || read.why == VkReadFor::Command;
  const bool said = collecting && !read.refused && VkItemIsReachable(item) &&
                    (!empty || (read.why == VkReadFor::Command && asksForAValue(item, f)));
  if (code != 1) {
    if (said) {
      // Said here, the text is not the field's commit to say again (the
      // box's own loop takes the keyboard out of the field).
      // Noted before the box is shown: the field the box takes the
      // keyboard from says nothing of its own (one box, the first field's).
      const bool refused = !truncatedAccepted(f, code);
      if (refused) {
        wiState(item).modified = false;
        read.refused = true;
        wiRefusedField() = item;
      }
      reportRefusal(item, text, code);
      if (refused) {
        wiErrorPending() = true;
        wiPort().setFocus(controlOf(item));
      }
    } else if (truncatedAccepted(f, code)) {
      text = VkStrNDup(text, f->length);
    }
    // Read quietly, a text of the value's form stays what the field holds
    // (and shows): its bounds, or a name that has come to exist since it
    // was typed, are the command's to refuse.
    const bool kept = read.why == VkReadFor::Quiet && code != 0 && code != -9;
    if (!truncatedAccepted(f, code) && !kept) text.reset();
  }
  f->value = text;
}

void wiFieldHelp(VkMenuItem* item) {
  const VkMenuItem* p = item->parent;
  const bool pfList = p != nullptr && p->type == kVkPFListBox;
  VkFieldHelp(pfList ? 0 : 1, 0, item);
  VkHelpLine("");
  VkHelpLine("Click on the field to activate it, or navigate through the dialog box");
  VkHelpLine("using the UpArrow, DownArrow, Tab and ShiftTab. When inside the field,");
  VkHelpLine("edit the field using the keyboard and/or the mouse. ");
  if (!inListOrMatrix(item)) VkHelpLine("If you type <Return>, you will activate the default pushbutton.");
  if (pfList) {
    VkHelpLine("");
  } else {
    VkHelpHeading(nullptr);
  }
}

void wiFieldBrowse(VkMenuItem* item) {
  VkInputFieldItem* f = vkField(item);
  if (f == nullptr || item->controlWindow == 0) return;
  WiPort& p = wiPort();
  WiItemState& s = wiState(item);
  VkMenuItem* prefix = s.prefixField;
  const std::string own = VkStrTrim(p.text(controlOf(item))).value_or("");
  std::string full = own;
  if (prefix != nullptr && prefix->controlWindow != 0) {
    full = VkStrTrim(p.text(controlOf(prefix))).value_or("") + own;
  }
  VkText dir = VkFileDir(full);
  const VkText base = VkFileBase(full);
  if (prefix == nullptr && !dir) dir = VkGetCwd();
  const VkText title = f->topLabel ? f->topLabel : VkItemLabel(item).text();
  // The file filter: an "OLD" first asks for a file that exists.
  VkTextVec types = f->filters;
  bool mustExist = false;
  if (!types.empty() && VkStrEqualIC(types.front(), "OLD") == 1) {
    types.erase(types.begin());
    mustExist = true;
  }
  std::string filter;
  std::string extension;
  for (std::size_t i = 0; i + 1 < types.size(); i += 2) {
    const std::string pattern = f->upperCase != 0 ? VkStrUpper(types[i]).value_or("") : types[i].value_or("");
    filter += types[i + 1].value_or("") + "|" + pattern + "|";
    if (i == 0 && pattern.size() >= 3 && pattern.size() <= 5 && pattern.compare(0, 2, "*.") == 0 &&
        pattern.find('*', 2) == std::string::npos) {
      extension = pattern.substr(2);
    }
  }
  const WiHandle owner = wiParentWindow(item);
  std::string chosenDir;
  std::string path;
  if (f->valueType == kVkDirname) {
    chosenDir = WiBrowseFolder(owner, title, dir);
    if (chosenDir.empty()) return;
  } else {
    int slash = 0, dot = 0;
    const std::optional<std::string> chosen =
        WiOpenFileDialog(owner, title, filter, dir, base, extension, mustExist, false, slash, dot);
    if (!chosen) return;
    path = *chosen;
    chosenDir = VkFileDir(path).value_or("");
    const std::string cwd = VkGetCwd().value_or("");
    const std::string cwdDir = cwd.empty() || cwd.back() == '/' ? cwd : cwd + "/";
    if (!cwd.empty() && VkStrEqualIC(chosenDir, cwdDir) == 1) {
      path = path.substr(chosenDir.size());
      chosenDir.clear();
    }
  }
  const auto show = [&p](VkMenuItem* field, const std::string& text) {
    p.setText(controlOf(field), text);
    if (VkInputFieldItem* x = vkField(field)) changed(x);
  };
  if (prefix != nullptr && prefix->controlWindow != 0) {
    std::string name = VkFileBase(path).value_or("");
    if (!name.empty() && name.back() == '.') name.pop_back();
    show(prefix, chosenDir);
    show(item, name);
    if (wiStartupDialog()) VkJnlDbsSetStatus(VkFileAccess(path, "w") == 1 && VkFileAccess(path, "r") == 1 ? "Old" : "New");
  } else {
    show(item, f->valueType == kVkDirname ? chosenDir : path);
  }
}

}  // namespace wr
