// ui/framework/items/dialogs.cpp: DialogBox, AttDialogBox, FinalButtons,
// Label, dialog names and pick arming.
#include "ui/framework/items/dialogs.h"

#include <array>

#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/items/buttons.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/menu_tree.h"

namespace wr {
namespace {

struct DialogNames {
  std::vector<std::pair<VkText, VkMenuItem*>> chain;
};

DialogNames& dn() {
  static DialogNames d;
  return d;
}

constexpr VkAttrMask kDialogSet =
    vkMask({kVkAttrActTxt, kVkAttrCbkHlp, kVkAttrCbkUpd, kVkAttrDefault, kVkAttrHelpKey, kVkAttrIdent, kVkAttrInit,
            kVkAttrJnlNewline, kVkAttrJnlReplace, kVkAttrLastAsDef, kVkAttrLoop, kVkAttrNoLog, kVkAttrPrompt,
            kVkAttrSelect, kVkAttrUpdateList});
constexpr VkAttrMask kDialogAndParent =
    vkMask({kVkAttrIfState, kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kDialogAndMenu = vkMask({kVkAttrGraphics, kVkAttrLine, kVkAttrObsolete});
constexpr VkAttrMask kDialogGet = kDialogSet | kDialogAndParent | kDialogAndMenu;
constexpr VkAttrMask kAttDialog =
    vkMask({kVkAttrActTxt, kVkAttrCbkHlp, kVkAttrCbkUpd, kVkAttrDefault, kVkAttrIfAppState, kVkAttrIfFlag,
            kVkAttrIfState, kVkAttrInit, kVkAttrJnlNewline, kVkAttrLoop, kVkAttrPrompt, kVkAttrSelect});
constexpr VkAttrMask kFinalButtonsAttrs =
    vkMask({kVkAttrActTxt, kVkAttrCbkAcc, kVkAttrCbkHlp, kVkAttrCbkUpd, kVkAttrHelpKey, kVkAttrIdent,
            kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState, kVkAttrInit, kVkAttrInterrupt, kVkAttrPosLab,
            kVkAttrUpdateList, kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kLabelGet =
    vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkHlp, kVkAttrDefault, kVkAttrHelpKey, kVkAttrIdent,
            kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState, kVkAttrJnlNewline, kVkAttrLastAsDef, kVkAttrPosLab,
            kVkAttrSelect, kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kLabelSet = kLabelGet | vkMask({kVkAttrBitmap});

// The final-button table: name, label, tip and the eight switches in the
// order they are applied.
struct FinalButtonDef {
  const char* name;
  const char* label;
  bool accept;    // the owner's CbkAcc and Interrupt
  bool init;      // Init 1
  bool update;    // the owner's CbkUpd
  bool del;       // Delete 1: the button closes the dialog
  bool ret;       // Return 1: the default button
  bool help;      // the owner's CbkHlp and HelpKey
  bool actTxt;    // ActTxt "+" + name
  bool updList;   // the owner's UpdateList
  const char* tip;
};

constexpr std::array<FinalButtonDef, 7> kFinalButtons = {{
    {"Apply", " Apply ", true, false, false, false, true, false, false, true, "Accept input data and leave dialog open"},
    {"Cancel", " Cancel ", false, false, false, true, false, false, false, false, "Cancel input data and close dialog"},
    {"Close", " Close ", false, false, false, true, false, false, false, false, "Close the dialog"},
    {"OK", "  OK  ", true, false, false, true, true, false, false, true, "Accept input data and close dialog"},
    {"Update", " Update ", false, true, true, false, false, false, true, false, "Update the data in the dialog"},
    {"Reset", " Reset ", false, true, true, false, false, false, true, false,
     "Reset data in the dialog to default values"},
    {"Help", " Help ", false, false, false, false, false, true, false, false, "Provide a help message"},
}};

void labelAiToItem(VkMenuItem* item) {
  VkText v;
  const int status = VkAiGetTxt(VkItemIdent(item), v);
  if (status == 0) {
    if (item->appDef != 0) {
      if (item->label.empty()) item->label.emplace_back();
      item->label.front() = v;
    }
  } else if (status == kXsNoKey) {
    if (item->label.empty()) item->label.emplace_back();
    item->label.front() = std::string(" ");
  } else if (VkAiTraceGet() > 0) {
    VkMsgAppend("Error from LabelAiToItem\n");
    VkMsgFlush(kVkMsgWarning, nullptr);
  }
}

void labelItemToAi(VkMenuItem* item) {
  const VkTextIn text = VkItemLabel(item);
  const int status = text.null() ? VkAiSetUndefined(VkItemIdent(item)) : VkAiPutTxt(VkItemIdent(item), text);
  if (status != 0 && VkAiTraceGet() > 0) {
    VkMsgAppend("Error from LabelItemtoAi\n");
    VkMsgFlush(kVkMsgWarning, nullptr);
  }
}

void noRead(VkMenuItem*) {}

}  // namespace

// ---------------------------------------------------------------- DialogBox

VkDialogBoxItem::VkDialogBoxItem() : VkMenuItem(kVkDialogBox) { vkInstallWindowOps(this, false, false, false); }

std::unique_ptr<VkMenuItem> VkDialogBoxItem::copyRecord() const {
  auto c = std::make_unique<VkDialogBoxItem>(*this);
  c->topLabel.reset();
  c->windowWords[1] = 0;
  c->choice = nullptr;
  c->pickItem = nullptr;
  return c;
}

int VkDialogBoxItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrAccel: accel = v.text; return 1;
    case kVkAttrPosGlob: vkSetPair(posGlob, v.column, v.line); return 1;
    case kVkAttrTopLabel: topLabel = v.text; return 1;
    case kVkAttrTransient: transient = v.integer; return 1;
    case kVkAttrChoice: choice = v.item; return 1;
    default: break;
  }
  if (vkInMask(kDialogAndParent, v.code)) {
    VkMenuItemSetCommon(this, v);
    if (parent != nullptr) VkMenuItemSetCommon(parent, v);
    return 1;
  }
  if (vkInMask(kDialogAndMenu, v.code)) {
    VkMenuItemSetCommon(this, v);
    if (parent != nullptr && VkItemDialog(parent) == nullptr) VkMenuItemSetAttrib(parent, v);
    return 1;
  }
  return vkSetCommonIn(this, kDialogSet, v);
}

int VkDialogBoxItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrAccel: return vkOutText(out, accel);
    case kVkAttrPosGlob: return vkOutPair(out, posGlob);
    case kVkAttrTopLabel: return vkOutText(out, topLabel);
    case kVkAttrTransient: return vkOutInt(out, transient);
    case kVkAttrChoice: return vkOutItem(out, choice);
    default: return vkGetCommonIn(this, kDialogGet, code, out);
  }
}

VkAttDialogBoxItem::VkAttDialogBoxItem() : VkMenuItem(kVkAttDialogBox) {
  vkInstallWindowOps(this, false, false, false);
}
std::unique_ptr<VkMenuItem> VkAttDialogBoxItem::copyRecord() const {
  auto c = std::make_unique<VkAttDialogBoxItem>(*this);
  c->windowWord = 0;
  return c;
}
int VkAttDialogBoxItem::setAttr(const VkAttrValue& v) { return vkSetCommonIn(this, kAttDialog, v); }
int VkAttDialogBoxItem::getAttr(int code, VkAttrOut& out) { return vkGetCommonIn(this, kAttDialog, code, out); }

// ---------------------------------------------------------------- FinalButtons

VkFinalButtonsItem::VkFinalButtonsItem() : VkMenuItem(kVkFinalButtons) {
  vkInstallWindowOps(this, false, false, false);
}
std::unique_ptr<VkMenuItem> VkFinalButtonsItem::copyRecord() const {
  return std::make_unique<VkFinalButtonsItem>(*this);
}

int VkFinalButtonsItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrPosInp: vkSetPair(posInp, v.column, v.line); return 1;
    case kVkAttrAction: {
      int all = 1;
      for (const std::string& w : v.list) {
        if (VkFinalButtonAdd(this, w) == 0) {
          VkMsgAppend("Illegal Action label: " + w + "   in FinalBtns item\n");
          VkMsgFlush(kVkMsgError, nullptr);
          all = 0;
        }
      }
      return all;
    }
    default: return vkSetCommonIn(this, kFinalButtonsAttrs, v);
  }
}

int VkFinalButtonsItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrPosInp: return vkOutPair(out, posInp);
    case kVkAttrAction: {
      VkTextVec names;
      for (VkMenuItem* c = firstChild; c != nullptr; c = c->next) {
        for (const FinalButtonDef& d : kFinalButtons) {
          if (VkStrEqual(VkItemLabel(c), d.label) == 1) names.emplace_back(d.name);
        }
      }
      return vkOutMadeList(out, std::move(names));
    }
    default: return vkGetCommonIn(this, kFinalButtonsAttrs, code, out);
  }
}

int VkFinalButtonRow(VkTextIn name) {
  for (std::size_t i = 0; i < kFinalButtons.size(); ++i) {
    if (VkStrEqualIC(name, kFinalButtons[i].name) == 1) return static_cast<int>(i);
  }
  return -1;
}

VkText VkFinalButtonTip(VkTextIn name) {
  for (const FinalButtonDef& d : kFinalButtons) {
    if (VkStrEqual(name, d.name) == 1) return std::string(d.tip);
  }
  return {};
}

int VkFinalButtonAdd(VkMenuItem* fb, VkTextIn name) {
  const int row = VkFinalButtonRow(name);
  if (row < 0 || fb == nullptr) return 0;
  const FinalButtonDef& d = kFinalButtons[static_cast<std::size_t>(row)];
  bool returnTaken = false;
  for (VkMenuItem* c = fb->firstChild; c != nullptr; c = c->next) {
    if (VkStrEqual(VkItemLabel(c), d.label) == 1) return 1;
    returnTaken = returnTaken || VkMenuItemGetReturn(c) != 0;
  }
  VkPushButtonItem* b = vkPushButton(VkMenuItemNew(fb, kVkPushButton, 0));
  if (b == nullptr) return 0;
  VkItemCopyConditions(b, fb);
  b->label = {std::string(d.label)};
  b->noLog = fb->noLog;
  b->tip = std::string(d.tip);
  if (d.accept) {
    b->cbkAcc = fb->cbkAcc;
    b->interrupt = fb->interrupt;
  }
  if (d.init) b->init = 1;
  if (d.update) b->cbkUpd = fb->cbkUpd;
  if (d.del) b->del = 1;
  if (d.ret && !returnTaken) b->ret = 1;
  if (d.help) {
    b->cbkHlp = fb->cbkHlp;
    b->helpKey = fb->helpKey;
  }
  if (d.actTxt) b->actTxt = std::string("+").append(d.name);
  if (d.updList) b->updateList = fb->updateList;
  if (fb->init == 1 && (VkStrEqualIC(d.name, "Apply") == 1 || VkStrEqualIC(d.name, "OK") == 1)) b->init = 1;
  return 1;
}

// ---------------------------------------------------------------- Label

VkLabelItem::VkLabelItem() : VkMenuItem(kVkLabel) {
  ops.itemToAi = labelItemToAi;
  ops.aiToItem = labelAiToItem;
  vkInstallWindowOps(this, false, true, false);
  ops.readControl = noRead;
}
std::unique_ptr<VkMenuItem> VkLabelItem::copyRecord() const { return std::make_unique<VkLabelItem>(*this); }
int VkLabelItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrLine: labelLine = v.integer; return 1;
    case kVkAttrChoice: choice = v.item; return 1;
    default: return vkSetCommonIn(this, kLabelSet, v);
  }
}
int VkLabelItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrLine: return vkOutInt(out, labelLine);
    case kVkAttrChoice: return vkOutItem(out, choice);
    default: return vkGetCommonIn(this, kLabelGet, code, out);
  }
}

// ---------------------------------------------------------------- names and picks

void VkDialogRegister(VkTextIn name, VkMenuItem* dialog) {
  if (dialog == nullptr || dialog->type != kVkDialogBox || name.null()) return;
  for (auto& [n, d] : dn().chain) {
    if (d == dialog) {
      n = name.text();
      return;
    }
  }
  dn().chain.emplace_back(name.text(), dialog);
}

VkMenuItem* VkDialogByName(VkTextIn name) {
  for (const auto& [n, d] : dn().chain) {
    if (VkStrEqual(n, name) == 1) return d;
  }
  return nullptr;
}

void VkDialogPickArm(VkMenuItem* item) {
  if (vkLineMode()) return;
  VkDialogBoxItem* d = vkDialogBox(VkItemDialogBox(item));
  if (d == nullptr) return;
  VkPickArm(item, 0);
  d->pickItem = item;
}

void VkDialogPickDisarm(VkMenuItem* item) {
  if (vkLineMode()) return;
  VkDialogBoxItem* d = vkDialogBox(VkItemDialogBox(item));
  if (d == nullptr || d->pickItem == nullptr) return;
  VkPick& p = vkPickState();
  if (p.armed == d->pickItem) p.armed = nullptr;
  d->pickItem = nullptr;
}

void VkDialogShowValues(VkMenuItem* dialog) {
  if (dialog == nullptr || dialog->controlWindow == 0) return;
  for (VkMenuItem* i = dialog->firstChild; i != nullptr; i = VkDialogWalkNext(i)) {
    vkItemCall(i, &VkItemOps::showValue);
  }
}

void VkDialogPickFocus(VkMenuItem* item) {
  if (vkLineMode()) return;
  VkDialogBoxItem* d = vkDialogBox(VkItemDialogBox(item));
  if (d == nullptr) return;
  if (d->pickItem != nullptr && !VkItemIsVisible(d->pickItem)) VkDialogPickDisarm(d->pickItem);
  if (d->pickItem != nullptr && VkItemIsBelow(d->pickItem, item)) return;
  VkMenuItem* next = VkItemNextPickable(item);
  if (next != nullptr && VkItemIsBelow(next, item)) VkDialogPickArm(next);
}

void resetDialogNamesForTest() { dn() = DialogNames{}; }

}  // namespace wr
