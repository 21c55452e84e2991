// ui/framework/items/item_parts.h: the type parts of the menu items, one
// record type per item type, each following the common part of VkMenuItem.
//
// A type's constructor installs its data-side operations and its window
// operations; its copy takes the whole record and resets what a copy must
// not share (windows, a dialog's chosen item, the compound parts, which are
// copied again). The setters and readers live with each type's module.
//
// Stateless (the records are the item store's).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/items/menu_item.h"

namespace wr {

// Masks of attribute codes (bit = code).
using VkAttrMask = std::uint64_t;
constexpr VkAttrMask vkMask(std::initializer_list<int> codes) {
  VkAttrMask m = 0;
  for (int c : codes) m |= VkAttrMask{1} << c;
  return m;
}
constexpr bool vkInMask(VkAttrMask m, int code) { return code >= 0 && code < 64 && ((m >> code) & 1u) != 0; }

// Sets (reads) a code of the mask through the common part; 0 otherwise.
int vkSetCommonIn(VkMenuItem* item, VkAttrMask mask, const VkAttrValue& v);
int vkGetCommonIn(VkMenuItem* item, VkAttrMask mask, int code, VkAttrOut& out);

// Readers of an own member into VkAttrOut; each gives 1.
int vkOutText(VkAttrOut& out, const VkText& text);
int vkOutList(VkAttrOut& out, const VkTextVec& list);
int vkOutInt(VkAttrOut& out, int value);
int vkOutPair(VkAttrOut& out, const std::optional<VkPair>& pair);
int vkOutItem(VkAttrOut& out, VkMenuItem* item);
int vkOutMadeText(VkAttrOut& out, VkText text);
int vkOutMadeList(VkAttrOut& out, VkTextVec list);

// The integer of a value written as a switch, an integer or the first of
// the value types of a Type attribute.
int vkAttrInteger(const VkAttrValue& v);

// The words of an Action attribute (MListBox, Matrix): a word that
// abbreviates one of `choices` (tried in order) makes its code the default
// action, REQUIRED sets `required`, NONE makes `none` the default and sets
// `required`. At a word none of them abbreviates: 0, nothing changed;
// else 1 with the last default chosen.
struct VkActionChoice {
  const char* word;
  int code;
};
int vkSetActionWords(const std::vector<std::string>& words, std::initializer_list<VkActionChoice> choices,
                     int none, int& defaultAction, int& required);

// ---- the list part (ListBox, MListBox, Matrix, PFListBox) ----
struct VkListPart {
  int filled = 0;
  int noLabel = 0;
  std::optional<VkPair> posInp;
  int type = kVkTextType;
  int height = 6;
  int width = 0;
  VkTextVec list;     // Idents of the DefineLists that fill the entries
  VkTextVec entries;  // the entries shown
  VkMenuItem* filter = nullptr;  // the "Mask:" field, made by Filter
  VkText mask;
};

// ---- types of menus, buttons and options ----
struct VkMenuBarItem final : VkMenuItem {
  VkMenuBarItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
};

struct VkToolBarItem final : VkMenuItem {
  VkToolBarItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
};

struct VkSeparatorItem final : VkMenuItem {
  VkSeparatorItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
};

struct VkMenuButtonItem final : VkMenuItem {
  VkMenuButtonItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkText accel;
  int exit = 0;
};

struct VkPullDownItem final : VkMenuItem {
  VkPullDownItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkMenuItem* choice = nullptr;
};

struct VkPushButtonItem final : VkMenuItem {
  VkPushButtonItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkText accel;
  int del = 0;
  int exit = 0;
  int ret = 0;
  VkMenuItem* jump = nullptr;
};

struct VkOptionMenuItem final : VkMenuItem {
  VkOptionMenuItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkText valueText() const override;
  VkMenuItem* choice = nullptr;
  std::optional<VkPair> posInp;
};

struct VkOptionButtonItem final : VkMenuItem {
  VkOptionButtonItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  int del = 0;
  VkMenuItem* choice = nullptr;
  VkMenuItem* jump = nullptr;
  int transparent = 0;
};

struct VkRadioBoxItem final : VkMenuItem {
  VkRadioBoxItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkText valueText() const override;
  std::optional<VkPair> posInp;
  VkMenuItem* choice = nullptr;
};

struct VkRadioButtonItem final : VkMenuItem {
  VkRadioButtonItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkMenuItem* choice = nullptr;
  VkMenuItem* jump = nullptr;
  int transparent = 0;
  int ownLabel = 0;
  VkMenuItem* labelItem = nullptr;  // the sub-item whose label it shows (ownLabel 1)
};

struct VkToggleButtonItem final : VkMenuItem {
  VkToggleButtonItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkText valueText() const override;
  int on = 0;
};

// ---- dialogs, final buttons, labels ----
struct VkDialogBoxItem final : VkMenuItem {
  VkDialogBoxItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkText accel;
  VkText topLabel;
  std::optional<VkPair> posGlob = VkPair{100, 100};
  int transient = 0;
  std::array<std::intptr_t, 2> windowWords{};
  VkMenuItem* choice = nullptr;
  VkMenuItem* pickItem = nullptr;
};

struct VkAttDialogBoxItem final : VkMenuItem {
  VkAttDialogBoxItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  std::intptr_t windowWord = 0;
};

struct VkFinalButtonsItem final : VkMenuItem {
  VkFinalButtonsItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  std::optional<VkPair> posInp;
};

struct VkLabelItem final : VkMenuItem {
  VkLabelItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  int labelLine = 0;
  VkMenuItem* choice = nullptr;
};

// ---- input fields ----
struct VkInputFieldItem final : VkMenuItem {
  explicit VkInputFieldItem(int valueType);
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkText valueText() const override { return value; }
  int valueType;
  std::optional<VkPair> posInp;
  int length = 80;
  int width = 20;  // kept in 16 bits
  VkText value;
  int upperCase = 0;
  std::optional<VkBound> bound;
  std::vector<VkBound> boundChain;  // the bound as a chain, for reading
  int listsFilled = 0;
  VkTextVec notFromList;
  VkText lastShown;
  VkTextVec filters;  // Type: pattern, description, ...
  VkText topLabel;
};

// ---- lists ----
struct VkDefineListItem final : VkMenuItem {
  VkDefineListItem();
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  int valueType = kVkTextType;
  VkTextVec entries;
  std::vector<VkMenuItem*> listeners;
  int filled = 0;
};

struct VkListBoxItem final : VkMenuItem {
  VkListBoxItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkText valueText() const override;
  VkListPart lp;
  VkText value;
  int ret = 0;
};

// MListBox actions.
inline constexpr int kVkMlbNone = 0;
inline constexpr int kVkMlbInclude = 1;
inline constexpr int kVkMlbExclude = 2;
inline constexpr int kVkMlbOnly = 3;

struct VkMListBoxItem final : VkMenuItem {
  VkMListBoxItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkListPart lp;
  VkTextVec selected;
  std::vector<int> marks;
  int action = kVkMlbNone;
  int defaultAction = kVkMlbInclude;
  int required = 0;
  int groupState = 0;
  int given = 0;
  int jnlPending = 0;
  double from = 0, to = 0, step = 0;
  int single = 1;
};

struct VkPFListBoxItem final : VkMenuItem {
  VkPFListBoxItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkText valueText() const override;
  VkListPart lp;
  VkTextVec names;
  VkTextVec values;
  VkMenuItem* field = nullptr;
  int current = -1;  // -1 not started, 0 choosing a name, k editing name k
  int valueType = kVkTextType;
  int length = 0;
  int width = 0;
  std::vector<VkBound> bounds;
};

struct VkTextEditItem final : VkMenuItem {
  VkTextEditItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  std::optional<VkPair> posInp;
  int height = 5;
  int length = 132;
  int width = 40;
  int tokenLines = 0;  // attribute 51: typed lines pass the token processing
  bool opened = false;
  int current = 0;
  VkTextVec lines;
};

// ---- matrices ----
inline constexpr int kVkMatrixMaxColumns = 10;
// Matrix actions.
inline constexpr int kVkMatNone = 0;
inline constexpr int kVkMatExclude = 1;
inline constexpr int kVkMatInclude = 2;
inline constexpr int kVkMatInsert = 3;
inline constexpr int kVkMatOnly = 4;
inline constexpr int kVkMatOverwrite = 5;

struct VkMatrixColumn {
  int valueType = kVkTextType;
  VkTextVec cells;  // one per row
  VkMenuItem* field = nullptr;
};

struct VkMatrixItem final : VkMenuItem {
  VkMatrixItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  VkListPart lp;
  int columns = 0;
  std::array<VkMatrixColumn, kVkMatrixMaxColumns> cols;
  std::array<int, kVkMatrixMaxColumns> types{};  // the Type attribute (7 where not given)
  int length = 0;
  int width = 0;
  std::vector<VkBound> bounds;
  int defaultAction = kVkMatInclude;
  int required = 0;
  int limit = 0;  // the most rows the application takes (0: any number)
  // Line-mode state.
  int action = kVkMatNone;
  int current = 0;  // current row from 1; 0 the end
  int colIndex = 0;
  int groupPhase = 0;
  double from = 0, to = 0, step = 0;
  int single = 1;
  int position = 0;
  int boundary = 0;
  bool separated = false;  // the token in hand began at a value boundary
  int rows() const { return static_cast<int>(cols[0].cells.size()); }
};

// ---- selections ----
struct VkSelectionItem final : VkMenuItem {
  VkSelectionItem();
  std::unique_ptr<VkMenuItem> copyRecord() const override;
  int setAttr(const VkAttrValue& v) override;
  int getAttr(int code, VkAttrOut& out) override;
  std::optional<VkPair> posInp;
  int selLine = 0;
  VkTextVec commands;
  VkMenuItem* helpButton = nullptr;
  int command = 0;
  int defaultAction = 0;
  int jnlCommand = 0;
  int boundaryDue = 0;
  int open = 0;
  int modified = 0;
};

// The type part of an item when it is of that type; nullptr otherwise.
template <class T, int Type>
T* vkPart(VkMenuItem* item) {
  return item != nullptr && item->type == Type ? static_cast<T*>(item) : nullptr;
}
inline VkInputFieldItem* vkField(VkMenuItem* i) { return vkPart<VkInputFieldItem, kVkInputField>(i); }
inline VkDefineListItem* vkDefineList(VkMenuItem* i) { return vkPart<VkDefineListItem, kVkDefineList>(i); }
inline VkListBoxItem* vkListBox(VkMenuItem* i) { return vkPart<VkListBoxItem, kVkListBox>(i); }
inline VkMListBoxItem* vkMListBox(VkMenuItem* i) { return vkPart<VkMListBoxItem, kVkMListBox>(i); }
inline VkPFListBoxItem* vkPFListBox(VkMenuItem* i) { return vkPart<VkPFListBoxItem, kVkPFListBox>(i); }
inline VkTextEditItem* vkTextEdit(VkMenuItem* i) { return vkPart<VkTextEditItem, kVkTextEdit>(i); }
inline VkMatrixItem* vkMatrix(VkMenuItem* i) { return vkPart<VkMatrixItem, kVkMatrix>(i); }
inline VkSelectionItem* vkSelection(VkMenuItem* i) { return vkPart<VkSelectionItem, kVkSelection>(i); }
inline VkDialogBoxItem* vkDialogBox(VkMenuItem* i) { return vkPart<VkDialogBoxItem, kVkDialogBox>(i); }
inline VkPushButtonItem* vkPushButton(VkMenuItem* i) { return vkPart<VkPushButtonItem, kVkPushButton>(i); }
inline VkRadioButtonItem* vkRadioButton(VkMenuItem* i) { return vkPart<VkRadioButtonItem, kVkRadioButton>(i); }
inline VkOptionButtonItem* vkOptionButton(VkMenuItem* i) { return vkPart<VkOptionButtonItem, kVkOptionButton>(i); }
inline VkRadioBoxItem* vkRadioBox(VkMenuItem* i) { return vkPart<VkRadioBoxItem, kVkRadioBox>(i); }
inline VkOptionMenuItem* vkOptionMenu(VkMenuItem* i) { return vkPart<VkOptionMenuItem, kVkOptionMenu>(i); }
inline VkToggleButtonItem* vkToggle(VkMenuItem* i) { return vkPart<VkToggleButtonItem, kVkToggleButton>(i); }
inline VkFinalButtonsItem* vkFinalButtons(VkMenuItem* i) { return vkPart<VkFinalButtonsItem, kVkFinalButtons>(i); }
inline VkLabelItem* vkLabel(VkMenuItem* i) { return vkPart<VkLabelItem, kVkLabel>(i); }

// The list part of a ListBox, MListBox, Matrix or PFListBox; nullptr else.
VkListPart* vkListPartOf(VkMenuItem* item);

// Puts a made record into the store and links it (or not).
VkMenuItem* vkStoreItem(std::unique_ptr<VkMenuItem> item);

// Copies a compound part (a filter, a column field) for the copy that owns it.
VkMenuItem* vkCopyPart(VkMenuItem* part, VkMenuItem* owner);

}  // namespace wr
