// fuzz/ui/framework/items/item_tty_fuzz.cpp: typed line-mode input given to
// the value items of a dialog: input fields of every value type with
// bounds and a NotFromList list, a ListBox, MListBoxes of names and of
// whole numbers, matrices of one and of two columns, a PFListBox, a
// TextEdit, a ToggleButton and a Selection.
//
// Each line of the input is "N words...": the item N (modulo their number)
// takes the words one token at a time; after each line its default,
// prompt, offered words, "?" and "??" are asked for too. The state blocks
// are reset for each input; messages are recorded, not written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/messag.h"
#include "common/msgstw.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/services.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/items.h"
#include "ui/framework/items/list_items.h"
#include "ui/framework/items/matrix.h"
#include "ui/framework/items/selection.h"

namespace {

using namespace wr;

// Label and ident both start as the same single text; a caller that needs more, such as a matrix
// with its column headings, replaces them afterwards.
VkMenuItem* add(VkMenuItem* parent, int type, const char* label, int extra = 0) {
  VkMenuItem* i = VkMenuItemNew(parent, type, extra);
  i->label = {std::string(label)};
  i->ident = {std::string(label)};
  return i;
}

// Every place is set to text first, then the leading ones take the given types: real and text for
// M2 leave all later places text. The list must not be longer than the array, as k is not checked
// against it.
VkAttrValue valueTypes(std::initializer_list<int> types) {
  VkAttrValue v;
  v.code = kVkAttrType;
  v.kind = kVkValValueTypes;
  v.valueTypes.fill(kVkTextType);
  int k = 0;
  for (int t : types) v.valueTypes[static_cast<std::size_t>(k++)] = t;
  return v;
}

// Builds the whole item tree under a new root and returns the items that input can pick. Their
// order is part of the input format: an item put in the middle, or one more value type, changes
// which item a given first byte reaches.
std::vector<VkMenuItem*> build() {
  VkMenuItem* root = VkItemInit(kVkRoot);
  VkMenuItem* names = add(root, kVkDefineList, "Names");
  VkMenuItemSetAttrib(names, vkAttrInt(kVkAttrType, kVkName));
  auto* list = static_cast<VkDefineListItem*>(names);
  // The entries are put in directly and the list marked as filled; the input fields, LB and ML
  // refer to it by its name, Names.
  list->entries = {std::string("AB1"), std::string("AB2"), std::string("C1")};
  list->filled = 1;
  VkMenuItem* d = VkMenuItemNew(VkMenuItemNew(root, kVkPushButton, 0), kVkDialogBox, 0);
  std::vector<VkMenuItem*> items;
  // One bound serves the fields of every type. Its upper kind is "less", so 99 is within it and
  // 100 is not.
  VkBound b;
  b.lowKind = kVkBoundAtLeast;
  b.highKind = kVkBoundLess;
  b.high = 100;
  // Makes one field for each code from kVkInteger to kVkTextType, which relies on these codes
  // being consecutive.
  for (int type = kVkInteger; type <= kVkTextType; ++type) {
    VkMenuItem* f = add(d, kVkInputField, "F", type);
    VkMenuItemSetLength(f, 8);
    VkMenuItemSetBounds(f, {b});
    VkMenuItemSetAttrib(f, vkAttrList(kVkAttrNotFromList, {std::string("Names")}));
    VkMenuItemSetAttrib(f, vkAttrList(kVkAttrDefault, {std::string("7")}));
    items.push_back(f);
  }
  VkMenuItem* lb = add(d, kVkListBox, "LB");
  VkMenuItemSetAttrib(lb, vkAttrList(kVkAttrList, {std::string("Names")}));
  items.push_back(lb);
  VkMenuItem* ml = add(d, kVkMListBox, "ML");
  VkMenuItemSetAttrib(ml, vkAttrList(kVkAttrList, {std::string("Names")}));
  items.push_back(ml);
  VkMenuItem* mi = add(d, kVkMListBox, "MI");
  VkMenuItemSetAttrib(mi, vkAttrInt(kVkAttrType, kVkInteger));
  VkMenuItemSetAttrib(mi, vkAttrList(kVkAttrAction, {std::string("REQUIRED")}));
  // This box carries its own entries, whole numbers to match its type, where ML takes its entries
  // from Names.
  vkListPartOf(mi)->entries = {std::string("1"), std::string("2"), std::string("3")};
  items.push_back(mi);
  VkMenuItem* m1 = add(d, kVkMatrix, "M1");
  m1->label = {std::string("M1"), std::string("A")};
  VkMenuItemSetAttrib(m1, valueTypes({kVkInteger}));
  items.push_back(m1);
  VkMenuItem* m2 = add(d, kVkMatrix, "M2");
  // The first label is the matrix's own and the rest are its columns, so two columns need three
  // labels and two value types.
  m2->label = {std::string("M2"), std::string("A"), std::string("B")};
  m2->ident = {std::string("A"), std::string("B")};
  VkMenuItemSetAttrib(m2, valueTypes({kVkReal, kVkTextType}));
  items.push_back(m2);
  VkMenuItem* pf = add(d, kVkPFListBox, "PF");
  VkMenuItemSetAttrib(pf, vkAttrInt(kVkAttrType, kVkReal));
  static_cast<VkPFListBoxItem*>(pf)->names = {std::string("Low"), std::string("High")};
  items.push_back(pf);
  items.push_back(add(d, kVkTextEdit, "TE"));
  items.push_back(add(d, kVkToggleButton, "TB"));
  VkMenuItem* sel = add(d, kVkSelection, "SEL");
  VkMenuItemSetAttrib(sel, vkAttrList(kVkAttrAction, {std::string("Include"), std::string("Exclude"),
                                                      std::string("List"), std::string("Clear")}));
  // Obj is a child of the Selection and is not added to items, so a line cannot pick it directly.
  add(sel, kVkInputField, "Obj", kVkTextType);
  items.push_back(sel);
  return items;
}

// Line mode, the message box answer and the tree hooks are set after the resets, so that no reset
// can undo them.
void resetAll() {
  resetItemsForTest();
  resetEventsForTest();
  resetDataBuffersForTest();
  resetAppInterfaceForTest();
  resetMessageQueueForTest();
  resetWindowLayerForTest();
  vkSetInterfaceMode(VkInterfaceMode::Line);
  headlessWindowLayer().msgBoxAnswer = 1;
  installItemTreeHooks();
}

}  // namespace

// Runs once, before the first input. What is set here is not repeated in resetAll, so it has to
// hold across all inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  installFrameworkServices();
  int stars = 5, severity = 2;
  MSGINI(6, stars, severity);
  MSGDSU(2);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  resetAll();
  const std::vector<VkMenuItem*> items = build();
  std::size_t start = 0;
  // The index runs one past the last byte so that a final line without a newline is taken too:
  // "a\nb" gives the lines "a" and "b". Empty input gives one empty line, which is skipped.
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i != bytes.size() && bytes[i] != '\n') continue;
    const std::string_view line = bytes.substr(start, i - start);
    start = i + 1;
    if (line.empty()) continue;
    // The byte counts by its character code, so '3' stands for 51 before the modulo. The unsigned
    // cast keeps bytes from 128 up from giving a wrong index where char is signed.
    VkMenuItem* item = items[static_cast<unsigned char>(line.front()) % items.size()];
    // Words start right behind the first byte, with or without a space: "12 3" picks the item by
    // '1' and gives it the words "2" and "3".
    std::size_t w = 1;
    while (w < line.size()) {
      if (line[w] == ' ') {
        ++w;
        continue;
      }
      std::size_t e = w;
      while (e < line.size() && line[e] != ' ') ++e;
      VkTtyToken t = VkTtyWordToken(line.substr(w, e - w));
      // A Selection takes its words through its own routine, and is accepted only when the status
      // says that the word reached or finished it.
      if (item->type == kVkSelection) {
        int status = 0;
        VkSelectionTtyInput(item, t, status);
        if (status == kVkTtyReached || status == kVkTtyDone) (void)VkSelectionTtyAccept(item);
      } else {
        (void)VkItemTtyInput(item, t);
      }
      // Cleared after each word, so that messages do not pile up over a long line.
      VkMsgClear();
      w = e;
    }
    (void)VkItemTtyDefault(item);
    (void)VkItemTtyPrompt(item);
    (void)VkItemTtyWords(item);
    // The line is not empty here, so substr(1) is valid; a line of one character passes an empty
    // text.
    VkItemTtyShowChoices(item, line.substr(1));
    VkItemTtyHelp(item, nullptr);
    VkMsgClear();
    // The value is sent out to the application interface and then back into the item, whatever
    // state the words left it in.
    vkItemCall(item, &VkItemOps::itemToAi);
    vkItemCall(item, &VkItemOps::aiToItem);
    // The headless layer records its calls; emptying the record after each line stops it from
    // growing with the input.
    headlessWindowLayer().calls.clear();
  }
  return 0;
}
