// ui/framework/items/menu_item.cpp: the item store, creation, copy and
// links, the common attributes, the typed wrappers, the window side of the
// operations, positions and label texts.
#include "ui/framework/items/menu_item.h"

#include <algorithm>
#include <unordered_map>

#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/lists.h"

namespace wr {
namespace {

struct ItemStore {
  std::vector<std::unique_ptr<VkMenuItem>> items;
  int charWidth = 7;
  int lineHeight = 21;
};

ItemStore& store() {
  static ItemStore s;
  return s;
}

void illegal(const std::string& text) {
  VkMsgAppend(text);
  VkMsgFlush(kVkMsgError, nullptr);
}

std::unique_ptr<VkMenuItem> makeRecord(int type, int extra) {
  switch (type) {
    case kVkAttDialogBox: return std::make_unique<VkAttDialogBoxItem>();
    case kVkDefineList: return std::make_unique<VkDefineListItem>();
    case kVkDialogBox: return std::make_unique<VkDialogBoxItem>();
    case kVkFinalButtons: return std::make_unique<VkFinalButtonsItem>();
    case kVkInputField: return std::make_unique<VkInputFieldItem>(extra);
    case kVkLabel: return std::make_unique<VkLabelItem>();
    case kVkListBox: return std::make_unique<VkListBoxItem>();
    case kVkMatrix: return std::make_unique<VkMatrixItem>();
    case kVkMenuBar: return std::make_unique<VkMenuBarItem>();
    case kVkMenuButton: return std::make_unique<VkMenuButtonItem>();
    case kVkMListBox: return std::make_unique<VkMListBoxItem>();
    case kVkOptionButton: return std::make_unique<VkOptionButtonItem>();
    case kVkOptionMenu: return std::make_unique<VkOptionMenuItem>();
    case kVkPFListBox: return std::make_unique<VkPFListBoxItem>();
    case kVkPullDown: return std::make_unique<VkPullDownItem>();
    case kVkPushButton: return std::make_unique<VkPushButtonItem>();
    case kVkRadioBox: return std::make_unique<VkRadioBoxItem>();
    case kVkRadioButton: return std::make_unique<VkRadioButtonItem>();
    case kVkSelection: return std::make_unique<VkSelectionItem>();
    case kVkSeparator: return std::make_unique<VkSeparatorItem>();
    case kVkTextEdit: return std::make_unique<VkTextEditItem>();
    case kVkToggleButton: return std::make_unique<VkToggleButtonItem>();
    case kVkToolBar: return std::make_unique<VkToolBarItem>();
    default: return nullptr;
  }
}

VkText textOf(const VkAttrValue& v) {
  if (v.kind == kVkValName && v.text.empty()) return {};
  return v.text;
}

void windowOp(VkMenuItem* item, VkItemOp op) { windowLayer().WiItemOp(op, item, VkItemLabel(item)); }
void wiReadControl(VkMenuItem* i) { windowOp(i, VkItemOp::ReadControl); }
void wiShowValue(VkMenuItem* i) { windowOp(i, VkItemOp::ShowValue); }
void wiRefreshList(VkMenuItem* i) { windowOp(i, VkItemOp::RefreshList); }
void wiCreate(VkMenuItem* i) { windowOp(i, VkItemOp::Create); }
void wiUpdate(VkMenuItem* i) { windowOp(i, VkItemOp::Update); }
void wiHide(VkMenuItem* i) { windowOp(i, VkItemOp::Hide); }

// Copies the children of `from` under `to`, noting every pair.
void copyChildren(VkMenuItem* from, VkMenuItem* to, std::unordered_map<VkMenuItem*, VkMenuItem*>& copied,
                  const VkMenuBuilder::CopyNote& note) {
  for (VkMenuItem* c = from->firstChild; c != nullptr; c = c->next) {
    VkMenuItem* copy = VkMenuItemCopy(c, to);
    if (copy == nullptr) continue;
    copied[c] = copy;
    if (note) note(c, copy);
    copyChildren(c, copy, copied, note);
  }
}

// A chosen alternative that was copied with its box points to the copy.
void remapChoice(VkMenuItem* copy, const std::unordered_map<VkMenuItem*, VkMenuItem*>& copied) {
  VkMenuItem* chosen = nullptr;
  switch (copy->type) {
    case kVkPullDown: case kVkOptionMenu: case kVkOptionButton: case kVkRadioBox: case kVkRadioButton:
    case kVkDialogBox: case kVkLabel:
      chosen = VkMenuItemGetChoice(copy);
      break;
    default:
      return;
  }
  const auto it = copied.find(chosen);
  if (chosen != nullptr && it != copied.end()) VkMenuItemSetChoice(copy, it->second);
}

}  // namespace

// ---------------------------------------------------------------- records

int VkMenuItem::setAttr(const VkAttrValue&) {
  illegal("VkMenuItemSetAttrib called with illegal menuitem: " + vkItemDescription(this) + "\n");
  return 0;
}

int VkMenuItem::getAttr(int, VkAttrOut&) {
  illegal("VkMenuItemGetAttrib called with illegal menuitem: " + vkItemDescription(this) + "\n");
  return 0;
}

VkTextIn VkItemLabel(const VkMenuItem* item) {
  return item != nullptr && !item->label.empty() ? VkTextIn(item->label.front()) : VkTextIn();
}

VkTextIn VkItemIdent(const VkMenuItem* item) {
  return item != nullptr && !item->ident.empty() ? VkTextIn(item->ident.front()) : VkTextIn();
}

std::string vkItemDescription(const VkMenuItem* item) {
  if (item == nullptr) return "(none)";
  std::string s(VkItemTypeName(item->type));
  if (const VkTextIn l = VkItemLabel(item)) s += ": " + std::string(*l);
  return s;
}

VkMenuItem* vkStoreItem(std::unique_ptr<VkMenuItem> item) {
  VkMenuItem* raw = item.get();
  if (raw != nullptr) store().items.push_back(std::move(item));
  return raw;
}

VkMenuItem* VkItemInit(int type) { return vkStoreItem(std::make_unique<VkMenuItem>(type)); }

void VkItemLink(VkMenuItem* parent, VkMenuItem* item) {
  if (item == nullptr) return;
  item->parent = parent;
  item->next = nullptr;
  if (parent == nullptr) return;
  if (parent->firstChild == nullptr) {
    parent->firstChild = item;
    return;
  }
  VkMenuItem* last = parent->firstChild;
  while (last->next != nullptr) last = last->next;
  last->next = item;
}

void VkItemUnlink(VkMenuItem* item) {
  if (item == nullptr || item->parent == nullptr) return;
  VkMenuItem*& head = item->parent->firstChild;
  if (head == item) {
    head = item->next;
  } else {
    for (VkMenuItem* c = head; c != nullptr; c = c->next) {
      if (c->next == item) {
        c->next = item->next;
        break;
      }
    }
  }
  item->next = nullptr;
}

void vkItemReplace(VkMenuItem* placeholder, VkMenuItem* item) {
  VkMenuItem* parent = placeholder->parent;
  item->parent = parent;
  item->next = placeholder->next;
  if (parent != nullptr) {
    if (parent->firstChild == placeholder) {
      parent->firstChild = item;
    } else {
      for (VkMenuItem* c = parent->firstChild; c != nullptr; c = c->next) {
        if (c->next == placeholder) {
          c->next = item;
          break;
        }
      }
    }
  }
  placeholder->next = nullptr;
}

VkMenuItem* VkMenuItemNew(VkMenuItem* parent, int type, int extra) {
  std::unique_ptr<VkMenuItem> rec = makeRecord(type, extra);
  if (rec == nullptr) {
    illegal("VkMenuItemNew called with illegal menuitem type: " + std::string(VkItemTypeName(type)) + "\n" +
            "Parent is: " + vkItemDescription(parent) + "\n");
    return nullptr;
  }
  VkMenuItem* item = vkStoreItem(std::move(rec));
  VkItemLink(parent, item);
  if (type == kVkDefineList) vkListCreated(item);
  return item;
}

VkMenuItem* VkMenuItemNewPart(VkMenuItem* owner, int type, int extra) {
  VkMenuItem* item = VkMenuItemNew(owner, type, extra);
  if (item == nullptr) return nullptr;
  VkItemUnlink(item);
  VkItemCopyConditions(item, owner);
  return item;
}

void VkItemCopyConditions(VkMenuItem* to, const VkMenuItem* from) {
  if (to == nullptr || from == nullptr) return;
  to->ifFlag = from->ifFlag;
  to->ifState = from->ifState;
  to->ifAppState = from->ifAppState;
}

VkMenuItem* VkMenuItemCopy(VkMenuItem* item, VkMenuItem* newParent) {
  if (item == nullptr) return nullptr;
  std::unique_ptr<VkMenuItem> rec = item->copyRecord();
  if (rec == nullptr) {
    illegal("VkMenuItemCopy called with illegal menuitem: " + vkItemDescription(item) + "\n");
    return nullptr;
  }
  rec->firstChild = nullptr;
  rec->controlWindow = 0;
  rec->labelWindow = 0;
  VkMenuItem* copy = vkStoreItem(std::move(rec));
  VkItemLink(newParent, copy);
  return copy;
}

void VkMenuItemCopyChildren(VkMenuItem* item, VkMenuItem* newParent, const VkMenuBuilder::CopyNote& note) {
  if (item == nullptr || newParent == nullptr) return;
  std::unordered_map<VkMenuItem*, VkMenuItem*> copied;
  copied[item] = newParent;
  copyChildren(item, newParent, copied, note);
  for (const auto& [original, copy] : copied) remapChoice(copy, copied);
}

VkMenuItem* vkCopyPart(VkMenuItem* part, VkMenuItem* owner) {
  if (part == nullptr) return nullptr;
  VkMenuItem* copy = VkMenuItemCopy(part, owner);
  VkItemUnlink(copy);
  return copy;
}

// ---------------------------------------------------------------- attributes

VkAttrValue vkAttrText(int code, VkTextIn text) {
  VkAttrValue v;
  v.code = code;
  v.kind = kVkValText;
  v.text = std::string(text.view());
  return v;
}

VkAttrValue vkAttrList(int code, const VkTextVec& list) {
  VkAttrValue v;
  v.code = code;
  v.kind = kVkValList;
  for (const VkText& t : list) v.list.push_back(t.value_or(""));
  return v;
}

VkAttrValue vkAttrInt(int code, int value) {
  VkAttrValue v;
  v.code = code;
  v.kind = kVkValInteger;
  v.integer = value;
  return v;
}

VkAttrValue vkAttrPair(int code, float column, float line) {
  VkAttrValue v;
  v.code = code;
  v.kind = kVkValPair;
  v.column = column;
  v.line = line;
  return v;
}

VkAttrValue vkAttrItem(int code, VkMenuItem* item) {
  VkAttrValue v;
  v.code = code;
  v.kind = kVkValItem;
  v.item = item;
  return v;
}

VkTextVec vkTextsOf(const std::vector<std::string>& list) {
  VkTextVec t;
  t.reserve(list.size());
  for (const std::string& s : list) t.emplace_back(s);
  return t;
}

int vkAttrInteger(const VkAttrValue& v) {
  if (v.kind == kVkValValueTypes) return v.valueTypes[0];
  return v.integer;
}

int vkSetActionWords(const std::vector<std::string>& words, std::initializer_list<VkActionChoice> choices,
                     int none, int& defaultAction, int& required) {
  int def = defaultAction;
  int req = required;
  for (const std::string& w : words) {
    const VkActionChoice* c = std::find_if(choices.begin(), choices.end(), [&](const VkActionChoice& a) {
      return VkStrAbbrevMatch(a.word, w) != 0;
    });
    if (c != choices.end()) {
      def = c->code;
    } else if (VkStrAbbrevMatch("REQUIRED", w) != 0) {
      req = 1;
    } else if (VkStrAbbrevMatch("NONE", w) != 0) {
      def = none;
      req = 1;
    } else {
      return 0;
    }
  }
  defaultAction = def;
  required = req;
  return 1;
}

void vkSetPair(std::optional<VkPair>& to, float column, float line) {
  if (to) {
    to->column = column;
    to->line = line;
  } else {
    to = VkPair{column, line};
  }
}

int VkMenuItemSetAttrib(VkMenuItem* item, const VkAttrValue& value) {
  return item == nullptr ? 0 : item->setAttr(value);
}

int VkMenuItemGetAttrib(VkMenuItem* item, int code, VkAttrOut& out) {
  return item == nullptr ? 0 : item->getAttr(code, out);
}

int VkMenuItemSetCommon(VkMenuItem* item, const VkAttrValue& v) {
  VkMenuItem& i = *item;
  switch (v.code) {
    case kVkAttrActTxt: i.actTxt = textOf(v); return 1;
    case kVkAttrCbkAcc: i.cbkAcc = textOf(v); return 1;
    case kVkAttrCbkEch: i.cbkEch = textOf(v); return 1;
    case kVkAttrCbkFil: i.cbkFil = textOf(v); return 1;
    case kVkAttrCbkHlp: i.cbkHlp = textOf(v); return 1;
    case kVkAttrCbkPck: i.cbkPck = textOf(v); return 1;
    case kVkAttrCbkUpd: i.cbkUpd = textOf(v); return 1;
    case kVkAttrInterrupt: i.interrupt = textOf(v); return 1;
    case kVkAttrSetState: i.setState = textOf(v); return 1;
    case kVkAttrTip: i.tip = textOf(v); return 1;
    case kVkAttrLoop: i.loop = textOf(v); return 1;
    case kVkAttrBitmap: i.bitmap = vkTextsOf(v.list); return 1;
    case kVkAttrDefault: i.defaults = vkTextsOf(v.list); return 1;
    case kVkAttrHelpKey: i.helpKey = vkTextsOf(v.list); return 1;
    case kVkAttrIdent: i.ident = vkTextsOf(v.list); return 1;
    case kVkAttrIfAppState: i.ifAppState = vkTextsOf(v.list); return 1;
    case kVkAttrIfFlag:
      i.ifFlag = vkTextsOf(v.list);
      vkListsNoteStartFill(i.ifFlag);
      return 1;
    case kVkAttrIfState: i.ifState = vkTextsOf(v.list); return 1;
    case kVkAttrJnlReplace: i.jnlReplace = vkTextsOf(v.list); return 1;
    case kVkAttrPrompt: i.prompt = vkTextsOf(v.list); return 1;
    case kVkAttrUpdateList: i.updateList = vkTextsOf(v.list); return 1;
    case kVkAttrAppDef: i.appDef = v.integer; return 1;
    case kVkAttrGraphics: i.graphics = v.integer; return 1;
    case kVkAttrInit: i.init = v.integer; return 1;
    case kVkAttrLastAsDef: i.lastAsDef = v.integer; return 1;
    case kVkAttrLine: i.line = v.integer; return 1;
    case kVkAttrNoLog: i.noLog = v.integer; return 1;
    case kVkAttrObsolete: i.obsolete = v.integer; return 1;
    case kVkAttrSelect: i.select = v.integer; return 1;
    case kVkAttrValidate: i.validate = v.integer; return 1;
    case kVkAttrValidity: i.validity = v.integer; return 1;
    case kVkAttrPosLab: vkSetPair(i.posLab, v.column, v.line); return 1;
    case kVkAttrJnlNewline: i.jnlNewline = 1; return 1;
    default: return 0;
  }
}

int vkOutText(VkAttrOut& out, const VkText& text) {
  out.kind = kVkValText;
  out.text = &text;
  return 1;
}
int vkOutList(VkAttrOut& out, const VkTextVec& list) {
  out.kind = kVkValList;
  out.list = &list;
  return 1;
}
int vkOutInt(VkAttrOut& out, int value) {
  out.kind = kVkValInteger;
  out.integer = value;
  return 1;
}
int vkOutPair(VkAttrOut& out, const std::optional<VkPair>& pair) {
  out.kind = kVkValPair;
  out.pair = &pair;
  return 1;
}
int vkOutItem(VkAttrOut& out, VkMenuItem* item) {
  out.kind = kVkValItem;
  out.item = item;
  return 1;
}
int vkOutMadeText(VkAttrOut& out, VkText text) {
  out.madeText = std::move(text);
  return vkOutText(out, out.madeText);
}
int vkOutMadeList(VkAttrOut& out, VkTextVec list) {
  out.madeList = std::move(list);
  return vkOutList(out, out.madeList);
}

int VkMenuItemGetCommon(VkMenuItem* item, int code, VkAttrOut& out) {
  VkMenuItem& i = *item;
  switch (code) {
    case kVkAttrActTxt: return vkOutText(out, i.actTxt);
    case kVkAttrCbkAcc: return vkOutText(out, i.cbkAcc);
    case kVkAttrCbkEch: return vkOutText(out, i.cbkEch);
    case kVkAttrCbkFil: return vkOutText(out, i.cbkFil);
    case kVkAttrCbkHlp: return vkOutText(out, i.cbkHlp);
    case kVkAttrCbkPck: return vkOutText(out, i.cbkPck);
    case kVkAttrCbkUpd: return vkOutText(out, i.cbkUpd);
    case kVkAttrInterrupt: return vkOutText(out, i.interrupt);
    case kVkAttrSetState: return vkOutText(out, i.setState);
    case kVkAttrTip: return vkOutText(out, i.tip);
    case kVkAttrLoop: return vkOutText(out, i.loop);
    case kVkAttrDefault: return vkOutList(out, i.defaults);
    case kVkAttrHelpKey: return vkOutList(out, i.helpKey);
    case kVkAttrIdent: return vkOutList(out, i.ident);
    case kVkAttrIfAppState: return vkOutList(out, i.ifAppState);
    case kVkAttrIfFlag: return vkOutList(out, i.ifFlag);
    case kVkAttrIfState: return vkOutList(out, i.ifState);
    case kVkAttrJnlReplace: return vkOutList(out, i.jnlReplace);
    case kVkAttrPrompt: return vkOutList(out, i.prompt);
    case kVkAttrUpdateList: return vkOutList(out, i.updateList);
    case kVkAttrAppDef: return vkOutInt(out, i.appDef);
    case kVkAttrGraphics: return vkOutInt(out, i.graphics);
    case kVkAttrInit: return vkOutInt(out, i.init);
    case kVkAttrJnlNewline: return vkOutInt(out, i.jnlNewline);
    case kVkAttrLastAsDef: return vkOutInt(out, i.lastAsDef);
    case kVkAttrLine: return vkOutInt(out, i.line);
    case kVkAttrNoLog: return vkOutInt(out, i.noLog);
    case kVkAttrObsolete: return vkOutInt(out, i.obsolete);
    case kVkAttrSelect: return vkOutInt(out, i.select);
    case kVkAttrValidate: return vkOutInt(out, i.validate);
    case kVkAttrValidity: return vkOutInt(out, i.validity);
    case kVkAttrPosLab: return vkOutPair(out, i.posLab);
    default: return 0;
  }
}

int vkSetCommonIn(VkMenuItem* item, VkAttrMask mask, const VkAttrValue& v) {
  return vkInMask(mask, v.code) ? VkMenuItemSetCommon(item, v) : 0;
}

int vkGetCommonIn(VkMenuItem* item, VkAttrMask mask, int code, VkAttrOut& out) {
  return vkInMask(mask, code) ? VkMenuItemGetCommon(item, code, out) : 0;
}

// ---------------------------------------------------------------- wrappers

namespace {

int intOf(VkMenuItem* item, int code) {
  VkAttrOut out;
  return VkMenuItemGetAttrib(item, code, out) == 1 && out.kind == kVkValInteger ? out.integer : 0;
}

const VkTextVec* listOf(VkMenuItem* item, int code, VkAttrOut& out) {
  if (VkMenuItemGetAttrib(item, code, out) != 1 || out.kind != kVkValList) return nullptr;
  return out.list == &out.madeList ? nullptr : out.list;
}

VkMenuItem* itemOf(VkMenuItem* item, int code) {
  VkAttrOut out;
  return VkMenuItemGetAttrib(item, code, out) == 1 && out.kind == kVkValItem ? out.item : nullptr;
}

}  // namespace

int VkMenuItemGetExit(VkMenuItem* item) { return intOf(item, kVkAttrExit); }
int VkMenuItemGetGraphics(VkMenuItem* item) { return intOf(item, kVkAttrGraphics); }
int VkMenuItemGetLine(VkMenuItem* item) { return intOf(item, kVkAttrLine); }
int VkMenuItemGetReturn(VkMenuItem* item) { return intOf(item, kVkAttrReturn); }
int VkMenuItemGetTransparent(VkMenuItem* item) { return intOf(item, kVkAttrTransparent); }

const VkTextVec* VkMenuItemGetList(VkMenuItem* item) {
  VkAttrOut out;
  return listOf(item, kVkAttrList, out);
}

const VkTextVec* VkMenuItemGetNotFromList(VkMenuItem* item) {
  VkAttrOut out;
  return listOf(item, kVkAttrNotFromList, out);
}

VkMenuItem* VkMenuItemGetJump(VkMenuItem* item) { return itemOf(item, kVkAttrJump); }
VkMenuItem* VkMenuItemGetChoice(VkMenuItem* item) { return itemOf(item, kVkAttrChoice); }

std::optional<VkPair> VkMenuItemGetPosAttrib(VkMenuItem* item, int code) {
  VkAttrOut out;
  if (VkMenuItemGetAttrib(item, code, out) != 1 || out.kind != kVkValPair || out.pair == nullptr) return {};
  return *out.pair;
}

VkText VkMenuItemGetValue(VkMenuItem* item) {
  VkAttrOut out;
  if (VkMenuItemGetAttrib(item, kVkAttrValue, out) != 1 || out.kind != kVkValText || out.text == nullptr) return {};
  return *out.text;
}

int VkMenuItemSetAction(VkMenuItem* item, const VkTextVec& list) {
  return VkMenuItemSetAttrib(item, vkAttrList(kVkAttrAction, list));
}

int VkMenuItemSetBounds(VkMenuItem* item, const std::vector<VkBound>& bounds) {
  VkAttrValue v;
  v.code = kVkAttrBounds;
  v.kind = kVkValBounds;
  v.bounds = bounds;
  return VkMenuItemSetAttrib(item, v);
}

int VkMenuItemSetDelete(VkMenuItem* item, int value) { return VkMenuItemSetAttrib(item, vkAttrInt(kVkAttrDelete, value)); }
int VkMenuItemSetJump(VkMenuItem* item, VkMenuItem* target) {
  return VkMenuItemSetAttrib(item, vkAttrItem(kVkAttrJump, target));
}
int VkMenuItemSetLength(VkMenuItem* item, int value) { return VkMenuItemSetAttrib(item, vkAttrInt(kVkAttrLength, value)); }
int VkMenuItemSetReturn(VkMenuItem* item, int value) { return VkMenuItemSetAttrib(item, vkAttrInt(kVkAttrReturn, value)); }
int VkMenuItemSetChoice(VkMenuItem* item, VkMenuItem* choice) {
  return VkMenuItemSetAttrib(item, vkAttrItem(kVkAttrChoice, choice));
}
int VkMenuItemSetValue(VkMenuItem* item, VkTextIn value) {
  return VkMenuItemSetAttrib(item, vkAttrText(kVkAttrValue, value));
}
int VkMenuItemSetWidth(VkMenuItem* item, int value) { return VkMenuItemSetAttrib(item, vkAttrInt(kVkAttrWidth, value)); }
int VkMenuItemSetPos(VkMenuItem* item, int code, float column, float line) {
  return VkMenuItemSetAttrib(item, vkAttrPair(code, column, line));
}

// ---------------------------------------------------------------- operations

void vkItemCall(VkMenuItem* item, VkItemOps::Op VkItemOps::*slot) {
  if (item != nullptr && item->ops.*slot != nullptr) (item->ops.*slot)(item);
}

void vkInstallWindowOps(VkMenuItem* item, bool control, bool showValue, bool refreshList) {
  if (control) item->ops.readControl = wiReadControl;
  if (showValue) item->ops.showValue = wiShowValue;
  if (refreshList) item->ops.refreshList = wiRefreshList;
  item->ops.create = wiCreate;
  item->ops.update = wiUpdate;
  item->ops.hide = wiHide;
}

void VkItemChildrenCreate(VkMenuItem* item) {
  for (VkMenuItem* c = item ? item->firstChild : nullptr; c != nullptr; c = c->next) vkItemCall(c, &VkItemOps::create);
}

void VkItemChildrenUpdate(VkMenuItem* item) {
  for (VkMenuItem* c = item ? item->firstChild : nullptr; c != nullptr; c = c->next) {
    if (c->type != kVkDialogBox) vkItemCall(c, &VkItemOps::update);
  }
}

void VkItemChildrenHide(VkMenuItem* item) {
  for (VkMenuItem* c = item ? item->firstChild : nullptr; c != nullptr; c = c->next) {
    if (c->type != kVkDialogBox) vkItemCall(c, &VkItemOps::hide);
  }
}

void VkItemPartSync(VkMenuItem* part, VkMenuItem* owner) {
  if (part == nullptr || owner == nullptr) return;
  part->validate = owner->validate;
  part->validity = owner->validity;
  part->lock = owner->lock;
  vkItemCall(part, &VkItemOps::update);
}

// ---------------------------------------------------------------- positions

std::optional<VkPair> VkPairNew(float column, float line) { return VkPair{column, line}; }
std::optional<VkPair> VkPairCopy(const std::optional<VkPair>& pair) { return pair; }

void vkSetCharPixels(int width, int height) {
  store().charWidth = width;
  store().lineHeight = height;
}

int VkPosToX(const std::optional<VkPair>& pair) {
  const int x = pair ? static_cast<int>(static_cast<float>(store().charWidth) * pair->column) : 0;
  return std::max(x, 1);
}

int VkPosToY(const std::optional<VkPair>& pair) {
  const int y = pair ? static_cast<int>(static_cast<float>(store().lineHeight) * pair->line) : 0;
  return std::max(y, 1);
}

int VkItemLabelPlace(VkMenuItem* item) {
  bool inDialog = false;
  for (VkMenuItem* p = item; p != nullptr; p = p->parent) inDialog = inDialog || p->type == kVkDialogBox;
  if (!inDialog) return 0;
  if (!item->posLab) {
    VkRadioButtonItem* button = vkRadioButton(item->parent);
    if (button != nullptr && button->transparent == 1) {
      VkRadioBoxItem* box = vkRadioBox(button->parent);
      const VkPair at = box != nullptr && box->posInp ? *box->posInp : VkPair{1, 1};
      int before = 0;
      for (VkMenuItem* s = button->parent ? button->parent->firstChild : nullptr; s != nullptr && s != button; s = s->next) {
        ++before;
      }
      item->posLab = VkPair{at.column + 2, at.line + static_cast<float>(before)};
      return 0;
    }
    item->posLab = VkPair{1, 1};
  }
  return VkItemLabel(item) ? 1 : 0;
}

VkText VkItemLabelText(const VkMenuItem* item) {
  if (item == nullptr) return {};
  VkMenuItem* first = item->firstChild;
  const bool opensDialog = first != nullptr && first->type == kVkDialogBox;
  VkText text = VkItemLabel(item).text();
  if (opensDialog && !text) text = VkItemLabel(first).text();
  if (!text) return {};
  const bool jumps = (item->type == kVkPushButton || item->type == kVkOptionButton || item->type == kVkRadioButton) &&
                     VkMenuItemGetJump(const_cast<VkMenuItem*>(item)) != nullptr;
  if (!opensDialog && !jumps) return text;
  if (text->find("...") != std::string::npos) return text;
  const std::size_t size = text->size();
  std::string s = *text;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  s += "...";
  if (s.size() < size + 3) s.append(size + 3 - s.size(), ' ');
  return s;
}

void resetItemStoreForTest() {
  store().items.clear();
  store().charWidth = 7;
  store().lineHeight = 21;
}

}  // namespace wr
