// tests/ui/framework/items/items_support.h: the fixture of the item-tree
// tests: every framework state block reset, the headless window layer
// recording messages (not writing them), a journal recorder behind the
// items' line hooks, and token sequences written as text.
//
// Tokens are written separated by blanks ('quoted texts' may hold blanks)
// and classified as line mode does (VkTtyWordToken).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/messag.h"
#include "common/msgstw.h"
#include "support/common_support.h"
#include "support/test_support.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/services.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/items.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/menu/menu_hooks.h"

namespace wr::test {

// Being inline, the vector is one object for all the test sources that include this header.
// resetAll empties it and installs the hooks that fill it.
inline std::vector<std::string> gJournal;  // what the items pushed, in order

inline VkTtyToken tok(const std::string& w) { return VkTtyWordToken(w); }

// Splits at blanks, but a piece that begins with a quote runs to its closing quote and keeps both
// quotes: "( 'a b' )" gives (, 'a b' and ). A quote further inside a word has no effect, and an
// empty or blank line gives no pieces.
inline std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t j = i;
    if (line[i] == '\'') {
      // The closing quote is searched from behind the opening one; the loop below steps over
      // doubled quotes, so 'it''s' stays one piece.
      j = line.find('\'', i + 1);
      while (j != std::string::npos && j + 1 < line.size() && line[j + 1] == '\'') j = line.find('\'', j + 2);
      // From here j is one past the piece. An unclosed quote takes the rest of the line, which
      // still moves j beyond i, so the outer loop ends.
      j = j == std::string::npos ? line.size() : j + 1;
    } else {
      while (j < line.size() && line[j] != ' ') ++j;
    }
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// Base of the item tests. The state under test is global, so it is reset both before and after a
// test, and the services found at the start are put back at the end.
class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = aiServices();
    resetAll();
  }
  void TearDown() override {
    resetAll();
    // Must follow resetAll, which installs the framework's own services.
    installAiServices(saved_);
  }

  // Table tests call this again before each case and then build their items anew. The resets come
  // first; services, line mode, the message box answer and the hooks are set up on the cleared
  // state.
  static void resetAll() {
    resetItemsForTest();
    resetEventsForTest();
    resetDataBuffersForTest();
    resetAppInterfaceForTest();
    resetCallbackRegistryForTest();
    resetMessageQueueForTest();
    resetWindowLayerForTest();
    resetStringsForTest();
    resetArgumentsForTest();
    resetProgramExitForTest();
    resetMenuHooksForTest();
    resetMessagForTest();
    resetMsgstwForTest();
    installFrameworkServices();
    startMessages();
    vkSetInterfaceMode(VkInterfaceMode::Line);
    headlessWindowLayer().msgBoxAnswer = 1;
    installItemTreeHooks();
    gJournal.clear();
    VkItemLineHooks h;
    // Kind 5 with the text INCLUDE is recorded as "5 INCLUDE", a null text as the number alone.
    // The item that pushed is not recorded.
    h.jnlPush = [](int kind, VkTextIn text, VkMenuItem*) {
      gJournal.push_back(std::to_string(kind) + (text.null() ? std::string() : " " + std::string(*text)));
    };
    h.jnlPushSeparator = [](VkMenuItem*) { gJournal.push_back("|"); };
    h.jnlPop = [] { gJournal.push_back("pop"); };
    h.jnlDrop = [](int n) { gJournal.push_back("drop " + std::to_string(n)); };
    h.jnlWrite = [](int suppress, int drop) {
      gJournal.push_back("write " + std::to_string(suppress) + " " + std::to_string(drop));
    };
    installItemLineHooks(h);
  }

  // The messages shown since the last call, each as "kind text".
  static std::vector<std::string> shown() {
    std::vector<std::string> out;
    auto& calls = headlessWindowLayer().calls;
    for (const std::string& c : calls) {
      // Calls other than message boxes are left out of the result, yet the clear at the end drops
      // them too.
      if (c.rfind("WiMsgBox ", 0) != 0) continue;
      std::string rest = c.substr(9);
      const std::size_t blank = rest.find(' ');
      std::string kind = rest.substr(0, blank);
      std::string text = rest.substr(blank + 1);
      // The owner mark is cut, so a box compares the same with or without an owner: "102 owner
      // Text" becomes "102 Text".
      if (text.rfind("owner ", 0) == 0) text = text.substr(6);
      out.push_back(kind + " " + text);
    }
    calls.clear();
    return out;
  }
  // The texts queued and not yet shown (flushed here).
  static std::string queued() {
    // Cleared before the flush so that a box shown earlier is not taken for the queued text. What
    // shown() had not yet fetched is lost.
    headlessWindowLayer().calls.clear();
    VkMsgFlush(kVkMsgError, nullptr);
    const std::vector<std::string> s = shown();
    // Cuts the three-digit kind and its blank, as in "102 ". Several texts flushed into one box
    // come back as one string, and nothing queued gives an empty one.
    return s.empty() ? std::string() : s.front().substr(4);
  }

  // Feeds the tokens of the line to the item; the statuses, blank-separated.
  static std::string feed(VkMenuItem* item, const std::string& line) {
    std::string statuses;
    // A refused token does not stop the feed: ": -3 5" can give "4 3 5". In the tables 3 marks a
    // refused token, 4 one after which more is expected, 5 one that completes the input.
    for (const std::string& w : words(line)) {
      VkTtyToken t = tok(w);
      if (!statuses.empty()) statuses += ' ';
      statuses += std::to_string(VkItemTtyInput(item, t));
    }
    return statuses;
  }

  // Returns the dialog box at the end of a root, push button, dialog box chain. Tests that need
  // the root itself build the chain by hand.
  static VkMenuItem* dialog() {
    VkMenuItem* root = VkItemInit(kVkRoot);
    return VkMenuItemNew(VkMenuItemNew(root, kVkPushButton, 0), kVkDialogBox, 0);
  }
  static VkMenuItem* make(VkMenuItem* parent, int type, const std::string& label, int extra = 0) {
    VkMenuItem* i = VkMenuItemNew(parent, type, extra);
    // With an empty label the item keeps the label it was created with.
    if (!label.empty()) i->label = {label};
    return i;
  }
  // Passes on the result: 1 when the value was taken, 0 when it was refused, as for an unknown
  // Action word.
  static int set(VkMenuItem* item, const VkAttrValue& v) { return VkMenuItemSetAttrib(item, v); }
  static VkTextVec texts(std::initializer_list<const char*> l) {
    VkTextVec v;
    for (const char* s : l) v.emplace_back(s);
    return v;
  }
  // A DefineList under the root with the entries.
  static VkMenuItem* defineList(VkMenuItem* root, const std::string& ident, int type, const VkTextVec& entries) {
    VkMenuItem* l = make(root, kVkDefineList, ident + " list");
    set(l, vkAttrList(kVkAttrIdent, {ident}));
    set(l, vkAttrInt(kVkAttrType, type));
    // The entries are written straight into the item and marked as filled, so no fill callback is
    // needed. Nothing sorts them here, and boxes that use the list have to be refreshed by the
    // caller.
    static_cast<VkDefineListItem*>(l)->entries = entries;
    static_cast<VkDefineListItem*>(l)->filled = 1;
    return l;
  }

  AiServices saved_;
};

}  // namespace wr::test
