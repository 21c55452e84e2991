// ui/framework/items/menu_item.h: the menu-item record (VkMenuItem), its
// nine operations, creation, copy and linking, and the attribute mechanism
// through which every property of an item is set and read.
//
// Every menu, dialog, button, field and list of the program is one
// VkMenuItem; its type part (ui/framework/items/item_parts.h) follows the
// common part in the same object. Items live in the tree's store for the
// whole run (they are never freed one by one; resetItemsForTest frees all).
// A node is linked under its parent (parent, next sibling, first child);
// parts of compound items (a Matrix column, a PFListBox field, the filter
// of a list) keep their owner as parent without standing in its children.
//
// Texts are VkText (none or a text), text lists VkTextVec (empty: none).
// Setting a text or list stores a copy and drops the old one.
//
// Attributes: the codes of ui/framework/menu/menu_codes.h. A value is handed
// over as the language's VkAttrValue; a read answers into VkAttrOut.
//
// State block: the item store (resetItemStoreForTest()). Messages: kind 102
// for illegal types (queued and flushed here).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/base/strings.h"
#include "ui/framework/base/text_lists.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/menu/menu_builder.h"
#include "ui/framework/menu/menu_codes.h"

namespace wr {

// A position in character units: column, then line.
struct VkPair {
  float column = 0;
  float line = 0;
};

// The nine operations of an item, in this order; an empty slot does
// nothing. The type installs the data side (ItemToAi, AiToItem,
// VecAiToItem, the RefreshList of a DefineList), the window layer the rest.
struct VkItemOps {
  using Op = void (*)(VkMenuItem* item);
  Op readControl = nullptr;
  Op itemToAi = nullptr;
  Op aiToItem = nullptr;
  Op vecAiToItem = nullptr;
  Op showValue = nullptr;
  Op refreshList = nullptr;
  Op create = nullptr;
  Op update = nullptr;
  Op hide = nullptr;
};

// An attribute as read: the member of the kind answered. Texts and lists
// point to what the item holds (or to the computed members below).
struct VkAttrOut {
  int kind = -1;
  const VkText* text = nullptr;         // kVkValText
  const VkTextVec* list = nullptr;      // kVkValList
  int integer = 0;                      // kVkValInteger
  const std::optional<VkPair>* pair = nullptr;  // kVkValPair
  VkMenuItem* item = nullptr;           // kVkValItem
  const std::vector<VkBound>* bounds = nullptr;  // kVkValBounds
  // Answers made for the read (a value as text, a list of names).
  VkText madeText;
  VkTextVec madeList;
};

struct VkMenuItem {
  explicit VkMenuItem(int itemType) : type(itemType) {}
  VkMenuItem(const VkMenuItem&) = default;
  VkMenuItem& operator=(const VkMenuItem&) = delete;
  virtual ~VkMenuItem() = default;

  // The type's copy (the whole record; links and windows are reset by the
  // caller); nullptr for a type that cannot be copied.
  virtual std::unique_ptr<VkMenuItem> copyRecord() const { return nullptr; }
  // The type's setter and reader: 1 when the type takes (answers) the
  // code. The defaults report an item of a type without them (kind 102).
  virtual int setAttr(const VkAttrValue& value);
  virtual int getAttr(int code, VkAttrOut& out);
  // The value as text (code 54) for those types that have one; none.
  virtual VkText valueText() const { return {}; }

  VkMenuItem* parent = nullptr;
  VkMenuItem* next = nullptr;
  VkMenuItem* firstChild = nullptr;
  std::intptr_t controlWindow = 0;
  std::intptr_t labelWindow = 0;
  int type;
  VkTextVec label;
  VkTextVec bitmap;
  VkTextVec ident;
  VkTextVec helpKey;
  VkTextVec prompt;
  VkTextVec defaults;
  int appDef = 0;
  int lastAsDef = 0;
  VkText tip;
  VkText loop;
  int select = 0;
  int noLog = 0;
  std::optional<VkPair> posLab;
  VkText actTxt;
  int init = 0;
  int edited = 0;
  VkText cbkAcc, cbkFil, cbkUpd, cbkHlp, cbkPck, cbkEch;
  VkItemOps ops;
  VkTextVec updateList;
  VkText interrupt;
  VkText setState;
  VkTextVec ifState;
  VkTextVec ifAppState;
  VkTextVec ifFlag;
  int validate = 0;
  int lock = 0;
  int validity = -1;  // -1 valid, 0 hidden, other values shown disabled
  int graphics = 0;
  int line = 0;
  int obsolete = 0;
  VkTextVec jnlReplace;
  int jnlNewline = 0;
  // Line mode's loop marker (set by LOOP at the item, cleared by END).
  VkText loopMarker;
};

// ---- type names (the codes' own) ----
// VkItemTypeName, VkValueTypeName: ui/framework/menu/menu_codes.h.

// The first label text; none without a label.
VkTextIn VkItemLabel(const VkMenuItem* item);
// The first Ident; none without one.
VkTextIn VkItemIdent(const VkMenuItem* item);
// Type name, and ": " + label when the item has one (for messages).
std::string vkItemDescription(const VkMenuItem* item);

// ---- creation, copy, links ----
// A new item of the type as the parent's last child; extra is the value
// type of an InputField. Null after "VkMenuItemNew called with illegal
// menuitem type: " for a type that cannot be made (kind 102).
VkMenuItem* VkMenuItemNew(VkMenuItem* parent, int type, int extra);
// The same for a part of a compound item: made under the owner, then taken
// out of its children again (the parent stays the owner), with copies of
// the owner's IfFlag, IfState and IfAppState.
VkMenuItem* VkMenuItemNewPart(VkMenuItem* owner, int type, int extra);
// A record of the type with the common part at its initial values, not
// linked (the tree's start makes the root and the main window with it).
VkMenuItem* VkItemInit(int type);
// Appends the item as the parent's last child (parent set, next null).
void VkItemLink(VkMenuItem* parent, VkMenuItem* item);
// Takes the item out of its parent's children (its parent stays).
void VkItemUnlink(VkMenuItem* item);
// Puts item in the place of the placeholder (same parent, same position);
// the placeholder is unlinked.
void vkItemReplace(VkMenuItem* placeholder, VkMenuItem* item);
// One item (not its children) under a new parent; null after
// "VkMenuItemCopy called with illegal menuitem: " for a type that cannot
// be copied (kind 102).
VkMenuItem* VkMenuItemCopy(VkMenuItem* item, VkMenuItem* newParent);
// Every child of the item, recursively, under the new parent; note is
// called for every item copied (original, copy).
void VkMenuItemCopyChildren(VkMenuItem* item, VkMenuItem* newParent, const VkMenuBuilder::CopyNote& note);
// The condition lists IfFlag, IfState and IfAppState copied from one item.
void VkItemCopyConditions(VkMenuItem* to, const VkMenuItem* from);

// ---- attributes ----
int VkMenuItemSetAttrib(VkMenuItem* item, const VkAttrValue& value);
int VkMenuItemGetAttrib(VkMenuItem* item, int code, VkAttrOut& out);
int VkMenuItemSetCommon(VkMenuItem* item, const VkAttrValue& value);
int VkMenuItemGetCommon(VkMenuItem* item, int code, VkAttrOut& out);

// Attribute values made from plain values.
VkAttrValue vkAttrText(int code, VkTextIn text);
VkAttrValue vkAttrList(int code, const VkTextVec& list);
VkAttrValue vkAttrInt(int code, int value);
VkAttrValue vkAttrPair(int code, float column, float line);
VkAttrValue vkAttrItem(int code, VkMenuItem* item);
// Strings of a language value as framework texts, and back.
VkTextVec vkTextsOf(const std::vector<std::string>& list);

// Typed wrappers: 0 or none when the code is not answered.
int VkMenuItemGetExit(VkMenuItem* item);
int VkMenuItemGetGraphics(VkMenuItem* item);
int VkMenuItemGetLine(VkMenuItem* item);
int VkMenuItemGetReturn(VkMenuItem* item);
int VkMenuItemGetTransparent(VkMenuItem* item);
const VkTextVec* VkMenuItemGetList(VkMenuItem* item);
const VkTextVec* VkMenuItemGetNotFromList(VkMenuItem* item);
VkMenuItem* VkMenuItemGetJump(VkMenuItem* item);
std::optional<VkPair> VkMenuItemGetPosAttrib(VkMenuItem* item, int code);
VkMenuItem* VkMenuItemGetChoice(VkMenuItem* item);
VkText VkMenuItemGetValue(VkMenuItem* item);
int VkMenuItemSetAction(VkMenuItem* item, const VkTextVec& list);
int VkMenuItemSetBounds(VkMenuItem* item, const std::vector<VkBound>& bounds);
int VkMenuItemSetDelete(VkMenuItem* item, int value);
int VkMenuItemSetJump(VkMenuItem* item, VkMenuItem* target);
int VkMenuItemSetLength(VkMenuItem* item, int value);
int VkMenuItemSetReturn(VkMenuItem* item, int value);
int VkMenuItemSetChoice(VkMenuItem* item, VkMenuItem* choice);
int VkMenuItemSetValue(VkMenuItem* item, VkTextIn value);
int VkMenuItemSetWidth(VkMenuItem* item, int value);
int VkMenuItemSetPos(VkMenuItem* item, int code, float column, float line);

// ---- operations ----
// Calls one of the nine operations when its slot is set.
void vkItemCall(VkMenuItem* item, VkItemOps::Op VkItemOps::*slot);
// The window side of the operations (ReadControl, ShowValue, RefreshList
// when asked, Create, Update, Hide) through the window layer.
void vkInstallWindowOps(VkMenuItem* item, bool control, bool showValue, bool refreshList);
void VkItemChildrenCreate(VkMenuItem* item);
void VkItemChildrenUpdate(VkMenuItem* item);
void VkItemChildrenHide(VkMenuItem* item);
void VkItemPartSync(VkMenuItem* part, VkMenuItem* owner);

// ---- positions and labels ----
std::optional<VkPair> VkPairNew(float column, float line);
std::optional<VkPair> VkPairCopy(const std::optional<VkPair>& pair);
// Pixel size of a character and of a line (the window layer sets them).
void vkSetCharPixels(int width, int height);
int VkPosToX(const std::optional<VkPair>& pair);
int VkPosToY(const std::optional<VkPair>& pair);
int VkItemLabelPlace(VkMenuItem* item);
VkText VkItemLabelText(const VkMenuItem* item);

// Stores a pair: in place when one exists, else a copy.
void vkSetPair(std::optional<VkPair>& to, float column, float line);

// For tests: every item freed, the pixel sizes back to 7 and 21.
void resetItemStoreForTest();

}  // namespace wr
