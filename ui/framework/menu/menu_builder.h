// ui/framework/menu/menu_builder.h: what the menu-description parser asks of
// the menu-item tree. The parser keeps its own state (current parent, current
// item, references, layout variables) and makes every change of the tree
// through this interface: the item tree implements it with its VkMenuItem
// records; the recording builder (menu_record.h) with a plain tree for tests,
// the fuzz target and the benchmark.
//
// Items are handed around as VkMenuItem pointers that only the builder
// dereferences. Stateless.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/menu/menu_codes.h"

namespace wr {

struct VkMenuItem;  // a node of the menu-item tree, owned by the builder

// One attribute value as the parser hands it on: the code, the kind of the
// value and the value in the member of that kind.
struct VkAttrValue {
  int code = 0;
  int kind = kVkValText;
  std::string text;               // kVkValText; kVkValName (empty: nothing)
  std::vector<std::string> list;  // kVkValList; also the Type texts of kVkValValueTypes
  int integer = 0;                // kVkValInteger (switches are 1)
  float column = 0;               // kVkValPair
  float line = 0;
  VkMenuItem* item = nullptr;     // kVkValItem
  std::vector<VkBound> bounds;    // kVkValBounds, one record per column
  std::array<int, 10> valueTypes{};  // kVkValValueTypes
};

class VkMenuBuilder {
 public:
  virtual ~VkMenuBuilder() = default;

  // A new item of the type linked as the last child of the parent, with the
  // labels (may be empty); valueType is that of an input field, else 0.
  // nullptr when the type cannot be made (the builder has said why).
  virtual VkMenuItem* newItem(VkMenuItem* parent, int type, int valueType,
                              const std::vector<std::string>& labels) = 0;
  // Replaces the labels of an item (the menu bar's label).
  virtual void setLabel(VkMenuItem* item, const std::vector<std::string>& labels) = 0;
  // Sets one attribute: 1 when the item's type takes it, 0 when it refuses.
  virtual int setAttrib(VkMenuItem* item, const VkAttrValue& value) = 0;
  // Makes the item the jump target of another (a RefJump resolved).
  virtual void setJump(VkMenuItem* item, VkMenuItem* target) = 0;
  // A placeholder linked as the parent's last child: the place of a copy
  // reference, later taken by what place() puts there.
  virtual VkMenuItem* newPlaceholder(VkMenuItem* parent) = 0;
  // Copies the item with everything below it (placeholders too) as the last
  // child of newParent and gives the copy (nullptr when it cannot be made).
  // copied is called once for every node copied: (original, its copy).
  using CopyNote = std::function<void(VkMenuItem* original, VkMenuItem* copy)>;
  virtual VkMenuItem* copyTree(VkMenuItem* item, VkMenuItem* newParent, const CopyNote& copied) = 0;
  // Moves the item (with its subtree) out of its parent's children into the
  // placeholder's place, under the placeholder's parent; the placeholder goes.
  virtual void place(VkMenuItem* placeholder, VkMenuItem* item) = 0;
  // The program label of the description (kept with the root) and the
  // root's journal kind (1 journal and database, 0 journal only).
  virtual void setProgramLabel(std::string_view label) = 0;
  virtual void setJournalKind(int kind) = 0;

  // Reading the tree.
  virtual VkMenuItem* parent(VkMenuItem* item) const = 0;
  virtual VkMenuItem* firstChild(VkMenuItem* item) const = 0;
  virtual VkMenuItem* nextSibling(VkMenuItem* item) const = 0;
  virtual int type(VkMenuItem* item) const = 0;
  // The first label text; empty when the item has none.
  virtual std::string label(VkMenuItem* item) const = 0;
};

}  // namespace wr
