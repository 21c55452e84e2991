// ui/framework/items/tree_builder.h: the builder through which the
// menu-description language makes the real menu-item tree: items of every
// type, their attributes (the journal-and-database item's go to the
// start-up dialog it becomes), jump targets, copies of labelled sections
// with the references inside them, and placeholders that a copy or the
// section's first item later takes the place of.
//
// State: the builder's placeholders and the start-up dialog it made; the
// tree itself is the item store's.
#pragma once

#include <string>
#include <unordered_set>

#include "ui/framework/menu/menu_builder.h"

namespace wr {

class VkItemTreeBuilder final : public VkMenuBuilder {
 public:
  VkMenuItem* newItem(VkMenuItem* parent, int type, int valueType, const std::vector<std::string>& labels) override;
  void setLabel(VkMenuItem* item, const std::vector<std::string>& labels) override;
  int setAttrib(VkMenuItem* item, const VkAttrValue& value) override;
  void setJump(VkMenuItem* item, VkMenuItem* target) override;
  VkMenuItem* newPlaceholder(VkMenuItem* parent) override;
  VkMenuItem* copyTree(VkMenuItem* item, VkMenuItem* newParent, const CopyNote& copied) override;
  void place(VkMenuItem* placeholder, VkMenuItem* item) override;
  void setProgramLabel(std::string_view label) override { programLabel_ = label; }
  void setJournalKind(int kind) override { journalKind_ = kind; }
  VkMenuItem* parent(VkMenuItem* item) const override;
  VkMenuItem* firstChild(VkMenuItem* item) const override;
  VkMenuItem* nextSibling(VkMenuItem* item) const override;
  int type(VkMenuItem* item) const override;
  std::string label(VkMenuItem* item) const override;

  // Takes the placeholders that no copy took out of the tree.
  void finish();
  const std::string& programLabel() const { return programLabel_; }
  int journalKind() const { return journalKind_; }

 private:
  std::unordered_set<VkMenuItem*> placeholders_;
  VkMenuItem* journal_ = nullptr;  // the start-up dialog of OmbraDbs / OmbraJnl
  std::string programLabel_;
  int journalKind_ = -1;
};

}  // namespace wr
