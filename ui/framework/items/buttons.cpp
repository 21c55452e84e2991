// ui/framework/items/buttons.cpp: menu, button and option items.
#include "ui/framework/items/buttons.h"

#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/items/menu_tree.h"

namespace wr {
namespace {

int& traceLevel() {
  static int level = 0;
  return level;
}

constexpr VkAttrMask kCond = vkMask({kVkAttrIdent, kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState});
constexpr VkAttrMask kMenuBar = kCond | vkMask({kVkAttrActTxt, kVkAttrCbkUpd, kVkAttrPrompt});
constexpr VkAttrMask kMenuButton =
    kCond | vkMask({kVkAttrActTxt, kVkAttrBitmap, kVkAttrCbkAcc, kVkAttrCbkHlp, kVkAttrGraphics, kVkAttrJnlNewline,
                    kVkAttrJnlReplace, kVkAttrLine, kVkAttrNoLog, kVkAttrObsolete, kVkAttrSetState, kVkAttrUpdateList,
                    kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kPullDown =
    vkMask({kVkAttrActTxt, kVkAttrCbkUpd, kVkAttrDefault, kVkAttrGraphics, kVkAttrIdent, kVkAttrJnlNewline,
            kVkAttrJnlReplace, kVkAttrLastAsDef, kVkAttrLine, kVkAttrLoop, kVkAttrObsolete, kVkAttrPrompt,
            kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kPullDownRead = kPullDown | vkMask({kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState});
constexpr VkAttrMask kPushButton =
    kCond | vkMask({kVkAttrActTxt, kVkAttrBitmap, kVkAttrCbkAcc, kVkAttrCbkHlp, kVkAttrCbkUpd, kVkAttrGraphics,
                    kVkAttrJnlNewline, kVkAttrJnlReplace, kVkAttrLine, kVkAttrNoLog, kVkAttrObsolete, kVkAttrPosLab,
                    kVkAttrPrompt, kVkAttrSelect, kVkAttrSetState, kVkAttrTip, kVkAttrUpdateList, kVkAttrValidate,
                    kVkAttrValidity});
constexpr VkAttrMask kSeparator = kCond | vkMask({kVkAttrPosLab, kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kBox =
    kCond | vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkHlp, kVkAttrDefault, kVkAttrJnlNewline, kVkAttrLastAsDef,
                    kVkAttrLoop, kVkAttrPosLab, kVkAttrPrompt, kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kOptionButton =
    kCond | vkMask({kVkAttrActTxt, kVkAttrCbkAcc, kVkAttrCbkHlp, kVkAttrCbkUpd, kVkAttrDefault, kVkAttrLoop,
                    kVkAttrSelect, kVkAttrUpdateList, kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kRadioButton =
    kCond | vkMask({kVkAttrActTxt, kVkAttrCbkAcc, kVkAttrCbkHlp, kVkAttrCbkUpd, kVkAttrDefault, kVkAttrInit,
                    kVkAttrJnlNewline, kVkAttrLoop, kVkAttrPrompt, kVkAttrSelect, kVkAttrUpdateList, kVkAttrValidate,
                    kVkAttrValidity});
constexpr VkAttrMask kToggle =
    kCond | vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkAcc, kVkAttrCbkHlp, kVkAttrCbkUpd, kVkAttrDefault,
                    kVkAttrInit, kVkAttrJnlNewline, kVkAttrPosLab, kVkAttrPrompt, kVkAttrUpdateList, kVkAttrValidate,
                    kVkAttrValidity});

void traced(const char* text, int kind) {
  if (VkAiTraceGet() <= 0) return;
  VkMsgAppend(text);
  VkMsgFlush(kind, nullptr);
}

// IfAppState, IfFlag and IfState of a PullDown add their names.
void addNames(VkTextVec& to, const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    if (VkStrVecIndex(n, to) < 0) to.emplace_back(n);
  }
}

VkText chosenLabel(const VkMenuItem* choice) { return VkItemLabel(choice).text(); }

int setBoxValue(VkMenuItem* box, VkMenuItem*& choice, const VkAttrValue& v) {
  VkMenuItem* c = vkBoxChildOf(box, v.text);
  if (c == nullptr) return 0;
  choice = c;
  return 1;
}

// Buffer to item of an OptionMenu or RadioBox.
void boxAiToItem(VkMenuItem* box, VkMenuItem*& choice, const char* typeName, int missKind, const char* errorText) {
  VkText value;
  const int status = VkAiGetTxt(VkItemIdent(box), value);
  if (status == 0) {
    VkMenuItem* found = VkItemFindChild(box, value, 1);
    if (found == nullptr) {
      VkMsgAppend(value.value_or("") + " isn't a legal alternative in " + typeName + ": " +
                  std::string(VkItemLabel(box).view()) + "\n");
      VkMsgFlush(missKind, box);
      found = VkItemFirstActive(box);
      if (found == nullptr) return;
    }
    choice = found;
    if (box->appDef != 0) box->defaults = {value};
  } else if (status == kXsNoKey) {
    choice = nullptr;
  } else {
    traced(errorText, kVkMsgWarning);
  }
}

void optionMenuItemToAi(VkMenuItem* item) {
  auto* m = static_cast<VkOptionMenuItem*>(item);
  const int status = m->choice != nullptr ? VkAiPutTxt(VkItemIdent(m), VkItemLabel(m->choice))
                                          : VkAiSetUndefined(VkItemIdent(m));
  if (status != 0) traced("Error from OptionMenuItemtoAi\n", kVkMsgWarning);
}

void optionMenuAiToItem(VkMenuItem* item) {
  auto* m = static_cast<VkOptionMenuItem*>(item);
  boxAiToItem(m, m->choice, "OptionMenu", kVkMsgWarning, "Error from OptionMenuAiToItem\n");
}

void radioBoxItemToAi(VkMenuItem* item) {
  auto* b = static_cast<VkRadioBoxItem*>(item);
  VkMenuItem* c = b->choice;
  if (c == nullptr && !b->defaults.empty()) c = vkBoxChildOf(b, b->defaults.front());
  if (c == nullptr) c = VkItemFirstActive(b);
  const int status = c != nullptr ? VkAiPutTxt(VkItemIdent(b), VkItemLabel(c)) : VkAiSetUndefined(VkItemIdent(b));
  if (status != 0) traced("Error from RadioBoxItemtoAi\n", kVkMsgWarning);
}

void radioBoxAiToItem(VkMenuItem* item) {
  auto* b = static_cast<VkRadioBoxItem*>(item);
  boxAiToItem(b, b->choice, "RadioBox", kVkMsgError, "Error from RadioBoxAiToItem\n");
}

void toggleItemToAi(VkMenuItem* item) {
  auto* t = static_cast<VkToggleButtonItem*>(item);
  if (VkAiPutLog(VkItemIdent(t), t->on) != 0) traced("Error from ToggleBtnItemtoAi\n", kVkMsgWarning);
}

void toggleAiToItem(VkMenuItem* item) {
  auto* t = static_cast<VkToggleButtonItem*>(item);
  int on = 0;
  const int status = VkAiGetLog(VkItemIdent(t), on);
  if (status == 0) {
    t->on = on;
    if (t->appDef != 0) t->defaults = {std::string(on ? "ON" : "OFF")};
  } else if (status < 0) {
    traced("Error from ToggleBtnAiToItem\n", kVkMsgWarning);
  }
}

}  // namespace

int VkAiTraceGet() { return traceLevel(); }
void VkAiTraceSet(int level) { traceLevel() = level; }

VkMenuItem* vkBoxChildOf(VkMenuItem* box, VkTextIn value) {
  if (box == nullptr || value.null()) return nullptr;
  const VkText word = VkTtyWord(value);
  for (VkMenuItem* c = box->firstChild; c != nullptr; c = c->next) {
    if (VkStrEqual(VkTtyWord(VkItemLabel(c)), word) == 1) return c;
  }
  return nullptr;
}

int vkOnOff(VkTextIn text) {
  const int on = VkStrAbbrevMatch("ON", text);
  const int off = VkStrAbbrevMatch("OFF", text);
  if (on == -1) return 1;
  if (off == -1) return 0;
  if (on != 0 && off != 0) return -2;
  if (on != 0) return 1;
  if (off != 0) return 0;
  return -1;
}

int VkToggleTtyInput(VkMenuItem* item, VkTtyToken& token) {
  auto* t = vkToggle(item);
  if (t == nullptr) return kVkTtyRefused;
  const std::string source = token.source.value_or(token.text.value_or(""));
  int v = -1;
  switch (token.kind) {
    case kVkTokInteger:
    case kVkTokReal:
    case kVkTokQuoted:
    case kVkTokName:
    case kVkTokWord: {
      const std::string word = token.text.value_or(source);
      v = vkOnOff(word);
      if (v < 0) {
        VkMsgAppend("Input: " + word + " does not match: On or Off.\n");
        if (v == -2) VkMsgAppend("Ambiguous input: " + source + "\n");
        return kVkTtyRefused;
      }
      break;
    }
    case kVkTokColon:
    case kVkTokSemicolon:
      if (t->defaults.empty()) return kVkTtyMore;
      v = vkOnOff(t->defaults.front());
      if (v < 0) {
        VkMsgAppend("Default value: " + t->defaults.front().value_or("") + " does not match: ON or OFF.\n");
        return kVkTtyRefused;
      }
      break;
    case kVkTokAbort:
    case kVkTokBack:
      return kVkTtyDone;
    default:
      VkMsgAppend("Input: " + source + " does not match: On or Off.\n");
      return kVkTtyRefused;
  }
  t->on = v;
  token.text = std::string(v ? "ON" : "OFF");
  token.source = token.text;
  return kVkTtyDone;
}

// ---------------------------------------------------------------- MenuBar, ToolBar, Separator

VkMenuBarItem::VkMenuBarItem() : VkMenuItem(kVkMenuBar) {
  prompt = {std::string("# ")};
  vkInstallWindowOps(this, false, false, false);
}
std::unique_ptr<VkMenuItem> VkMenuBarItem::copyRecord() const { return std::make_unique<VkMenuBarItem>(*this); }
int VkMenuBarItem::setAttr(const VkAttrValue& v) {
  if (v.code == kVkAttrSetState) {
    setState = v.text;
    VkCurStateSet(v.text, nullptr);
    return 1;
  }
  return vkSetCommonIn(this, kMenuBar, v);
}
int VkMenuBarItem::getAttr(int code, VkAttrOut& out) {
  if (code == kVkAttrSetState) return vkOutText(out, setState);
  return vkGetCommonIn(this, kMenuBar, code, out);
}

VkToolBarItem::VkToolBarItem() : VkMenuItem(kVkToolBar) {
  prompt = {std::string("# ")};
  vkInstallWindowOps(this, false, false, false);
}
std::unique_ptr<VkMenuItem> VkToolBarItem::copyRecord() const { return std::make_unique<VkToolBarItem>(*this); }
int VkToolBarItem::setAttr(const VkAttrValue& v) { return vkSetCommonIn(this, kCond, v); }
int VkToolBarItem::getAttr(int code, VkAttrOut& out) { return vkGetCommonIn(this, kCond, code, out); }

VkSeparatorItem::VkSeparatorItem() : VkMenuItem(kVkSeparator) { vkInstallWindowOps(this, false, false, false); }
std::unique_ptr<VkMenuItem> VkSeparatorItem::copyRecord() const { return std::make_unique<VkSeparatorItem>(*this); }
int VkSeparatorItem::setAttr(const VkAttrValue& v) { return vkSetCommonIn(this, kSeparator, v); }
int VkSeparatorItem::getAttr(int code, VkAttrOut& out) { return vkGetCommonIn(this, kSeparator, code, out); }

// ---------------------------------------------------------------- MenuButton, PullDown, PushButton

VkMenuButtonItem::VkMenuButtonItem() : VkMenuItem(kVkMenuButton) { vkInstallWindowOps(this, false, false, false); }
std::unique_ptr<VkMenuItem> VkMenuButtonItem::copyRecord() const { return std::make_unique<VkMenuButtonItem>(*this); }
int VkMenuButtonItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrAccel: accel = v.text; return 1;
    case kVkAttrExit: exit = v.integer; return 1;
    default: return vkSetCommonIn(this, kMenuButton, v);
  }
}
int VkMenuButtonItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrAccel: return vkOutText(out, accel);
    case kVkAttrExit: return vkOutInt(out, exit);
    default: return vkGetCommonIn(this, kMenuButton, code, out);
  }
}

VkPullDownItem::VkPullDownItem() : VkMenuItem(kVkPullDown) { vkInstallWindowOps(this, false, false, false); }
std::unique_ptr<VkMenuItem> VkPullDownItem::copyRecord() const { return std::make_unique<VkPullDownItem>(*this); }
int VkPullDownItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrChoice: choice = v.item; return 1;
    case kVkAttrIfAppState: addNames(ifAppState, v.list); return 1;
    case kVkAttrIfState: addNames(ifState, v.list); return 1;
    case kVkAttrIfFlag:
      addNames(ifFlag, v.list);
      vkListsNoteStartFill(vkTextsOf(v.list));
      return 1;
    default: return vkSetCommonIn(this, kPullDown, v);
  }
}
int VkPullDownItem::getAttr(int code, VkAttrOut& out) {
  if (code == kVkAttrChoice) return vkOutItem(out, choice);
  return vkGetCommonIn(this, kPullDownRead, code, out);
}

VkPushButtonItem::VkPushButtonItem() : VkMenuItem(kVkPushButton) { vkInstallWindowOps(this, false, false, false); }
std::unique_ptr<VkMenuItem> VkPushButtonItem::copyRecord() const { return std::make_unique<VkPushButtonItem>(*this); }
int VkPushButtonItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrAccel: accel = v.text; return 1;
    case kVkAttrDelete: del = v.integer; return 1;
    case kVkAttrExit: exit = v.integer; return 1;
    case kVkAttrReturn: ret = v.integer; return 1;
    case kVkAttrJump: jump = v.item; return 1;
    default: return vkSetCommonIn(this, kPushButton, v);
  }
}
int VkPushButtonItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrAccel: return vkOutText(out, accel);
    case kVkAttrDelete: return vkOutInt(out, del);
    case kVkAttrExit: return vkOutInt(out, exit);
    case kVkAttrReturn: return vkOutInt(out, ret);
    case kVkAttrJump: return vkOutItem(out, jump);
    default: return vkGetCommonIn(this, kPushButton, code, out);
  }
}

// ---------------------------------------------------------------- OptionMenu, OptionButton

VkOptionMenuItem::VkOptionMenuItem() : VkMenuItem(kVkOptionMenu) {
  posLab = VkPair{1, 1};
  ops.itemToAi = optionMenuItemToAi;
  ops.aiToItem = optionMenuAiToItem;
  vkInstallWindowOps(this, true, true, false);
}
std::unique_ptr<VkMenuItem> VkOptionMenuItem::copyRecord() const { return std::make_unique<VkOptionMenuItem>(*this); }
VkText VkOptionMenuItem::valueText() const { return chosenLabel(choice); }
int VkOptionMenuItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrPosInp: vkSetPair(posInp, v.column, v.line); return 1;
    case kVkAttrChoice: choice = v.item; return 1;
    case kVkAttrValue: return setBoxValue(this, choice, v);
    default: return vkSetCommonIn(this, kBox, v);
  }
}
int VkOptionMenuItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrPosInp: return vkOutPair(out, posInp);
    case kVkAttrChoice: return vkOutItem(out, choice);
    case kVkAttrValue: return vkOutMadeText(out, valueText());
    default: return vkGetCommonIn(this, kBox, code, out);
  }
}

VkOptionButtonItem::VkOptionButtonItem() : VkMenuItem(kVkOptionButton) { vkInstallWindowOps(this, false, false, false); }
std::unique_ptr<VkMenuItem> VkOptionButtonItem::copyRecord() const {
  return std::make_unique<VkOptionButtonItem>(*this);
}
int VkOptionButtonItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrDelete: del = v.integer; return 1;
    case kVkAttrChoice: choice = v.item; return 1;
    case kVkAttrJump: jump = v.item; return 1;
    case kVkAttrTransparent: transparent = v.integer; return 1;
    default: return vkSetCommonIn(this, kOptionButton, v);
  }
}
int VkOptionButtonItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrDelete: return vkOutInt(out, del);
    case kVkAttrChoice: return vkOutItem(out, choice);
    case kVkAttrJump: return vkOutItem(out, jump);
    case kVkAttrTransparent: return vkOutInt(out, transparent);
    default: return vkGetCommonIn(this, kOptionButton, code, out);
  }
}

// ---------------------------------------------------------------- RadioBox, RadioButton

VkRadioBoxItem::VkRadioBoxItem() : VkMenuItem(kVkRadioBox) {
  ops.itemToAi = radioBoxItemToAi;
  ops.aiToItem = radioBoxAiToItem;
  vkInstallWindowOps(this, true, true, false);
}
std::unique_ptr<VkMenuItem> VkRadioBoxItem::copyRecord() const { return std::make_unique<VkRadioBoxItem>(*this); }
VkText VkRadioBoxItem::valueText() const { return chosenLabel(choice); }
int VkRadioBoxItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrPosInp: vkSetPair(posInp, v.column, v.line); return 1;
    case kVkAttrChoice: choice = v.item; return 1;
    case kVkAttrValue: return setBoxValue(this, choice, v);
    default: return vkSetCommonIn(this, kBox, v);
  }
}
int VkRadioBoxItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrPosInp: return vkOutPair(out, posInp);
    case kVkAttrChoice: return vkOutItem(out, choice);
    case kVkAttrValue: return vkOutMadeText(out, valueText());
    default: return vkGetCommonIn(this, kBox, code, out);
  }
}

VkRadioButtonItem::VkRadioButtonItem() : VkMenuItem(kVkRadioButton) { vkInstallWindowOps(this, false, false, false); }
std::unique_ptr<VkMenuItem> VkRadioButtonItem::copyRecord() const {
  return std::make_unique<VkRadioButtonItem>(*this);
}
int VkRadioButtonItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrChoice: choice = v.item; return 1;
    case kVkAttrJump: jump = v.item; return 1;
    case kVkAttrTransparent: transparent = v.integer; return 1;
    default: return vkSetCommonIn(this, kRadioButton, v);
  }
}
int VkRadioButtonItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrChoice: return vkOutItem(out, choice);
    case kVkAttrJump: return vkOutItem(out, jump);
    case kVkAttrTransparent: return vkOutInt(out, transparent);
    default: return vkGetCommonIn(this, kRadioButton, code, out);
  }
}

// ---------------------------------------------------------------- ToggleButton

VkToggleButtonItem::VkToggleButtonItem() : VkMenuItem(kVkToggleButton) {
  ops.itemToAi = toggleItemToAi;
  ops.aiToItem = toggleAiToItem;
  vkInstallWindowOps(this, true, true, false);
}
// A copy carries the whole record, the on value included.
std::unique_ptr<VkMenuItem> VkToggleButtonItem::copyRecord() const {
  return std::make_unique<VkToggleButtonItem>(*this);
}
VkText VkToggleButtonItem::valueText() const { return std::string(on ? "On" : "Off"); }
int VkToggleButtonItem::setAttr(const VkAttrValue& v) {
  if (v.code == kVkAttrValue) {
    const int o = vkOnOff(v.text);
    if (o < 0) return 0;
    on = o;
    return 1;
  }
  return vkSetCommonIn(this, kToggle, v);
}
int VkToggleButtonItem::getAttr(int code, VkAttrOut& out) {
  if (code == kVkAttrValue) return vkOutMadeText(out, valueText());
  return vkGetCommonIn(this, kToggle, code, out);
}

}  // namespace wr
