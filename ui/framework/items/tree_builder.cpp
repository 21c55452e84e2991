// ui/framework/items/tree_builder.cpp: the builder of the real tree.
#include "ui/framework/items/tree_builder.h"

#include "ui/framework/items/dialogs.h"
#include "ui/framework/items/menu_item.h"
#include "ui/framework/items/menu_tree.h"

namespace wr {

// Turns the requests of the menu-description language into calls on the item store, and remembers
// which items are placeholders and which item is the start-up dialog. Placeholders enter the set
// in newPlaceholder and copyTree and leave it in place; finish comes last and unlinks those still
// waiting. The start-up dialog is kept because setAttrib must send its attributes elsewhere.
VkMenuItem* VkItemTreeBuilder::newItem(VkMenuItem* parent, int type, int valueType,
                                       const std::vector<std::string>& labels) {
  if (type == kVkOmbraDbs || type == kVkOmbraJnl) {
    journal_ = VkJnlDbsBuild(parent, type == kVkOmbraDbs ? 1 : 0, programLabel_);
    return journal_;
  }
  VkMenuItem* item = VkMenuItemNew(parent, type, valueType);
  if (item != nullptr && !labels.empty()) item->label = vkTextsOf(labels);
  return item;
}

void VkItemTreeBuilder::setLabel(VkMenuItem* item, const std::vector<std::string>& labels) {
  item->label = vkTextsOf(labels);
}

int VkItemTreeBuilder::setAttrib(VkMenuItem* item, const VkAttrValue& value) {
  // Until the start-up dialog is made journal_ is null, and without the null test a null item
  // would match it.
  if (item != nullptr && item == journal_) return VkSetOmbraJnlDbsAttrib(value);
  const int done = VkMenuItemSetAttrib(item, value);
  // Registered only after the attribute was accepted, because the identifier is read back from the
  // item.
  if (done == 1 && value.code == kVkAttrIdent && item->type == kVkDialogBox) VkDialogRegister(VkItemIdent(item), item);
  return done;
}

void VkItemTreeBuilder::setJump(VkMenuItem* item, VkMenuItem* target) { VkMenuItemSetJump(item, target); }

VkMenuItem* VkItemTreeBuilder::newPlaceholder(VkMenuItem* parent) {
  VkMenuItem* p = VkMenuItemNew(parent, kVkSeparator, 0);
  placeholders_.insert(p);
  return p;
}

VkMenuItem* VkItemTreeBuilder::copyTree(VkMenuItem* item, VkMenuItem* newParent, const CopyNote& copied) {
  VkMenuItem* copy = VkMenuItemCopy(item, newParent);
  if (copy == nullptr) return nullptr;
  // The copy of a placeholder becomes one too, so that each copy can be filled by place or removed
  // by finish on its own.
  const auto note = [this, &copied](VkMenuItem* original, VkMenuItem* c) {
    if (placeholders_.count(original) != 0) placeholders_.insert(c);
    if (copied) copied(original, c);
  };
  note(item, copy);
  VkMenuItemCopyChildren(item, copy, note);
  return copy;
}

void VkItemTreeBuilder::place(VkMenuItem* placeholder, VkMenuItem* item) {
  if (placeholder == nullptr || item == nullptr || placeholder == item || item->parent == nullptr) return;
  // Never move an item below itself.
  if (VkItemIsBelow(placeholder, item)) return;
  // Out of its old position first, so that the item is never linked in two places.
  VkItemUnlink(item);
  vkItemReplace(placeholder, item);
  // A placeholder refused above stays in the set, and finish unlinks it.
  placeholders_.erase(placeholder);
}

void VkItemTreeBuilder::finish() {
  for (VkMenuItem* p : placeholders_) VkItemUnlink(p);
  placeholders_.clear();
}

VkMenuItem* VkItemTreeBuilder::parent(VkMenuItem* item) const { return item != nullptr ? item->parent : nullptr; }
VkMenuItem* VkItemTreeBuilder::firstChild(VkMenuItem* item) const { return item != nullptr ? item->firstChild : nullptr; }
VkMenuItem* VkItemTreeBuilder::nextSibling(VkMenuItem* item) const { return item != nullptr ? item->next : nullptr; }
int VkItemTreeBuilder::type(VkMenuItem* item) const { return item != nullptr ? item->type : -1; }
std::string VkItemTreeBuilder::label(VkMenuItem* item) const { return std::string(VkItemLabel(item).view()); }

}  // namespace wr
