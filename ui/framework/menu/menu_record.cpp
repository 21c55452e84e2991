// ui/framework/menu/menu_record.cpp: the recording builder and its dump.
#include "ui/framework/menu/menu_record.h"

#include <algorithm>
#include <cstdio>

namespace wr {

// Builds a tree of plain nodes from the calls a menu parse makes, and turns that tree into text.
// Each node owns its children through unique_ptr and keeps a raw link to its parent and its own
// index among the siblings; nextSibling and place rely on that index, so code that inserts or
// removes a child must keep it exact. Node addresses stay fixed when the vectors grow or a node
// moves, which lets them travel outside as opaque item pointers. The text side walks the finished
// tree recursively from the root's children and changes nothing.
struct VkMenuRecorder::Node {
  int type = 0;
  int valueType = 0;
  bool placeholder = false;
  std::vector<std::string> labels;
  std::vector<VkAttrValue> attrs;
  Node* parent = nullptr;
  std::size_t index = 0;  // position among the parent's children
  Node* jump = nullptr;
  std::vector<std::unique_ptr<Node>> children;
};

namespace {

using Node = VkMenuRecorder::Node;

// The recorder's nodes travel as VkMenuItem pointers that only it reads.
VkMenuItem* ref(Node* n) { return reinterpret_cast<VkMenuItem*>(n); }
Node* node(VkMenuItem* i) { return reinterpret_cast<Node*>(i); }

// %g keeps six significant digits and drops trailing zeros: 20.0 gives "20", 0.5 gives "0.5", but
// 1234567 gives "1.23457e+06".
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string joined(const std::vector<std::string>& texts, char quote) {
  std::string s;
  for (const auto& t : texts) {
    // Even an empty text adds its two quotes, so s is empty just before the first entry and no
    // separator is lost.
    if (!s.empty()) s += ", ";
    s += quote + t + quote;
  }
  return s;
}

bool isLayout(int code) {
  switch (code) {
    case kVkAttrPosGlob:
    case kVkAttrPosInp:
    case kVkAttrPosLab:
    case kVkAttrWidth:
    case kVkAttrHeight:
    case kVkAttrValidity:
      return true;
    default:
      return false;
  }
}

std::string keywordOf(const Node& n) {
  // Tested before the type, because newPlaceholder gives its node the separator type and it would
  // otherwise be dumped as a real separator.
  if (n.placeholder) return "(place of a RefCopy)";
  if (n.type == kVkInputField) return std::string(VkValueTypeName(n.valueType));
  if (n.type == kVkPullDown) return "PullDownMenu";
  return std::string(VkItemTypeName(n.type));
}

// Walks up to the menu bar or main window, which are left out, and puts each first label in front:
// "Open" under "File" gives "File/Open". Items without labels are skipped, and a null node gives
// an empty path.
std::string pathOf(const Node* n) {
  std::string path;
  for (; n != nullptr && n->type != kVkMenuBar && n->type != kVkMainWindow; n = n->parent) {
    if (n->labels.empty()) continue;
    path = path.empty() ? n->labels.front() : n->labels.front() + "/" + path;
  }
  return path;
}

std::string attrText(const VkAttrValue& a) {
  const std::string kw(vkAttrKeyword(a.code));
  // A switch is written by its keyword alone, whatever value kind was stored with it.
  if (vkAttrIsSwitch(a.code)) return kw;
  switch (a.kind) {
    case kVkValText: return kw + " \"" + a.text + "\"";
    case kVkValName: return kw + " `" + a.text + "`";
    case kVkValList: {
      const bool idents = a.code == kVkAttrIdent || a.code == kVkAttrList || a.code == kVkAttrNotFromList ||
                          a.code == kVkAttrUpdateList;
      return kw + " " + joined(a.list, idents ? '`' : '"');
    }
    case kVkValValueTypes: return kw + " " + joined(a.list, '"');
    case kVkValInteger: return kw + " " + std::to_string(a.integer);
    case kVkValPair: return kw + " (" + number(a.column) + ", " + number(a.line) + ")";
    case kVkValBounds: {
      std::string s = kw + " ";
      for (std::size_t i = 0; i < a.bounds.size(); ++i) s += (i > 0 ? "; " : "") + vkBoundDumpText(a.bounds[i]);
      return s;
    }
    case kVkValItem: return kw + " \"" + pathOf(node(a.item)) + "\"";
    default: return kw;
  }
}

void dumpNode(const Node& n, int depth, bool withLayout, std::string& out) {
  out.append(static_cast<std::size_t>(2 * depth), ' ');
  out += "- " + keywordOf(n);
  if (!n.labels.empty()) out += " " + joined(n.labels, '"');
  std::string attrs;
  for (const auto& a : n.attrs) {
    if (!withLayout && isLayout(a.code)) continue;
    if (!attrs.empty()) attrs += "; ";
    attrs += attrText(a);
  }
  if (!attrs.empty()) out += " \u2014 " + attrs;
  out += "\n";
  // The jump target is written as a path and not descended into, so a jump back to an enclosing
  // item cannot make the recursion endless.
  if (n.jump != nullptr) {
    out.append(static_cast<std::size_t>(2 * depth + 2), ' ');
    out += "- RefJump DialogBox \"" + pathOf(n.jump) + "\"\n";
  }
  for (const auto& c : n.children) dumpNode(*c, depth + 1, withLayout, out);
}

// Copies the subtree depth first. The caller sets the index of the top copy; the indexes below it
// are set here. Jump pointers are taken over unchanged, so a jump to an item inside the copied
// subtree still leads to the original item.
std::unique_ptr<Node> copyOf(const Node& n, Node* parent, const VkMenuBuilder::CopyNote& copied) {
  auto c = std::make_unique<Node>();
  c->type = n.type;
  c->valueType = n.valueType;
  c->placeholder = n.placeholder;
  c->labels = n.labels;
  c->attrs = n.attrs;
  c->jump = n.jump;
  c->parent = parent;
  // The note is given for an item before its children are copied. At that moment the copy knows
  // its parent, but is not yet in the parent's child list.
  if (copied) copied(ref(const_cast<Node*>(&n)), ref(c.get()));
  for (const auto& child : n.children) {
    c->children.push_back(copyOf(*child, c.get(), copied));
    c->children.back()->index = c->children.size() - 1;
  }
  return c;
}

}  // namespace

std::string vkBoundDumpText(const VkBound& b) {
  std::string s;
  if (b.lowKind == kVkBoundGreater) s = "> " + number(b.low);
  if (b.lowKind == kVkBoundAtLeast) s = ">= " + number(b.low);
  if (b.highKind != kVkBoundNone) {
    if (!s.empty()) s += " and ";
    // A high kind other than none and less is written as "<=". With low 1 (at least) and high 20
    // this gives ">= 1 and <= 20".
    s += (b.highKind == kVkBoundLess ? "< " : "<= ") + number(b.high);
  }
  return s.empty() ? "any" : s;
}

VkMenuRecorder::VkMenuRecorder() : root_(std::make_unique<Node>()) {
  root_->type = kVkRoot;
  auto main = std::make_unique<Node>();
  main->type = kVkMainWindow;
  main->parent = root_.get();
  main_ = main.get();
  root_->children.push_back(std::move(main));
}

// Defined here because destroying root_ needs the complete Node, which the header only declares.
VkMenuRecorder::~VkMenuRecorder() = default;

VkMenuItem* VkMenuRecorder::root() const { return ref(root_.get()); }
VkMenuItem* VkMenuRecorder::mainWindow() const { return ref(main_); }

// The parent must not be null. The index is taken before the push, so it equals the new node's
// position: the third child gets 2.
VkMenuItem* VkMenuRecorder::newItem(VkMenuItem* parent, int type, int valueType,
                                    const std::vector<std::string>& labels) {
  auto n = std::make_unique<Node>();
  n->type = type;
  n->valueType = valueType;
  n->labels = labels;
  n->parent = node(parent);
  n->index = node(parent)->children.size();
  Node* raw = n.get();
  node(parent)->children.push_back(std::move(n));
  ++count_;
  return ref(raw);
}

void VkMenuRecorder::setLabel(VkMenuItem* item, const std::vector<std::string>& labels) {
  node(item)->labels = labels;
}

int VkMenuRecorder::setAttrib(VkMenuItem* item, const VkAttrValue& value) {
  Node* n = node(item);
  // A refusal leaves a value set earlier untouched. An empty accept function takes everything.
  if (accept && !accept(n->type, value)) return 0;
  for (auto& a : n->attrs) {
    if (a.code == value.code) {
      // Setting a code again replaces the value in its old slot, so the dump keeps the position of
      // the first setting and shows each code once.
      a = value;
      return 1;
    }
  }
  n->attrs.push_back(value);
  return 1;
}

void VkMenuRecorder::setJump(VkMenuItem* item, VkMenuItem* target) { node(item)->jump = node(target); }

VkMenuItem* VkMenuRecorder::newPlaceholder(VkMenuItem* parent) {
  VkMenuItem* p = newItem(parent, kVkSeparator, 0, {});
  node(p)->placeholder = true;
  // Takes back the count newItem added, as a placeholder is not a declared item.
  --count_;
  return p;
}

VkMenuItem* VkMenuRecorder::copyTree(VkMenuItem* item, VkMenuItem* newParent, const CopyNote& copied) {
  // The whole copy is finished before it is attached, so copying an item to a place below itself
  // ends instead of meeting its own growing copy.
  auto c = copyOf(*node(item), node(newParent), copied);
  c->index = node(newParent)->children.size();
  Node* raw = c.get();
  node(newParent)->children.push_back(std::move(c));
  return ref(raw);
}

void VkMenuRecorder::place(VkMenuItem* placeholder, VkMenuItem* item) {
  Node* ph = node(placeholder);
  Node* it = node(item);
  if (ph == nullptr || it == nullptr || ph->parent == nullptr || it->parent == nullptr) return;
  for (const Node* up = ph->parent; up != nullptr; up = up->parent) {
    if (up == it) return;  // never move an item below itself
  }
  Node* from = it->parent;
  // The node is moved out before its slot is erased; erasing first would destroy it.
  std::unique_ptr<Node> moving = std::move(from->children[it->index]);
  from->children.erase(from->children.begin() + static_cast<std::ptrdiff_t>(it->index));
  for (std::size_t i = it->index; i < from->children.size(); ++i) from->children[i]->index = i;
  Node* to = ph->parent;
  // Read after the erase and renumbering, since both may share a parent: with the item at 0 and
  // the placeholder at 2, the placeholder now stands at 1.
  const std::size_t at = ph->index;
  moving->parent = to;
  moving->index = at;
  to->children[at] = std::move(moving);  // the placeholder goes
}

VkMenuItem* VkMenuRecorder::parent(VkMenuItem* item) const { return ref(node(item)->parent); }

VkMenuItem* VkMenuRecorder::firstChild(VkMenuItem* item) const {
  const Node* n = node(item);
  return n->children.empty() ? nullptr : ref(n->children.front().get());
}

VkMenuItem* VkMenuRecorder::nextSibling(VkMenuItem* item) const {
  const Node* n = node(item);
  // The root has no parent and so no sibling; the last child stops at the size test.
  if (n->parent == nullptr || n->index + 1 >= n->parent->children.size()) return nullptr;
  return ref(n->parent->children[n->index + 1].get());
}

int VkMenuRecorder::type(VkMenuItem* item) const { return node(item)->type; }

std::string VkMenuRecorder::label(VkMenuItem* item) const {
  const Node* n = node(item);
  return n->labels.empty() ? std::string() : n->labels.front();
}

const std::vector<std::string>& VkMenuRecorder::labels(VkMenuItem* item) const { return node(item)->labels; }

// The pointer leads into the item's attribute vector, so a later setAttrib on that item can
// invalidate it or change the value behind it.
const VkAttrValue* VkMenuRecorder::attrib(VkMenuItem* item, int code) const {
  for (const auto& a : node(item)->attrs) {
    if (a.code == code) return &a;
  }
  return nullptr;
}

VkMenuItem* VkMenuRecorder::jump(VkMenuItem* item) const { return ref(node(item)->jump); }
int VkMenuRecorder::valueType(VkMenuItem* item) const { return node(item)->valueType; }

std::string VkMenuRecorder::dump(bool withLayout) const {
  std::string out = "Root \"" + programLabel_ + "\" \u2014 journal kind " + std::to_string(journalKind_) + "\n";
  // The root is the heading line, so its children start at depth 0 without indentation.
  for (const auto& c : root_->children) dumpNode(*c, 0, withLayout, out);
  return out;
}

}  // namespace wr
