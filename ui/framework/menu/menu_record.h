// ui/framework/menu/menu_record.h: a builder that records what a description
// declares in a plain tree (no item types behind it), and writes that tree
// as text. The tests, the fuzz target and the benchmark parse through it;
// the item tree's own builder makes real VkMenuItems instead.
//
// The dump has one line per item in tree order, indented two blanks a
// level: "- " + the item's keyword (an input field by its value type) + its
// labels in double quotes, then " — " and its attributes in the order set,
// separated by "; ": texts and lists in double quotes, callback names and
// the Idents of Ident, List, NotFromList and UpdateList in backquotes,
// switches by name, Bounds as "> 0", ">= 1 and <= 20" or "any" per column. A
// jump target shows as a child line "- RefJump DialogBox" with the path of
// the target's labels. Positions, Width, Height and the validity are left
// out unless the layout is asked for.
//
// State: the tree, owned by the recorder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/menu/menu_builder.h"

namespace wr {

class VkMenuRecorder final : public VkMenuBuilder {
 public:
  VkMenuRecorder();
  ~VkMenuRecorder() override;

  // The root and the main window under it (made here, as the tree's
  // start-up makes them).
  VkMenuItem* root() const;
  VkMenuItem* mainWindow() const;

  // Refuses attributes for which it gives false (all are taken by default).
  std::function<bool(int type, const VkAttrValue& value)> accept;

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

  // What was recorded on an item: its labels, the value of an attribute
  // (nullptr when not set), its jump target, its value type.
  const std::vector<std::string>& labels(VkMenuItem* item) const;
  const VkAttrValue* attrib(VkMenuItem* item, int code) const;
  VkMenuItem* jump(VkMenuItem* item) const;
  int valueType(VkMenuItem* item) const;
  const std::string& programLabel() const { return programLabel_; }
  int journalKind() const { return journalKind_; }
  int itemCount() const { return count_; }

  std::string dump(bool withLayout = false) const;

  struct Node;  // a recorded item (menu_record.cpp)

 private:
  std::unique_ptr<Node> root_;
  Node* main_;
  std::string programLabel_;
  int journalKind_ = -1;
  int count_ = 0;
};

// The text of a bound record as the dump writes it.
std::string vkBoundDumpText(const VkBound& b);

}  // namespace wr
