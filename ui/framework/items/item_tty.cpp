// ui/framework/items/item_tty.cpp: the items' line-mode hooks and entries,
// line-mode words, the items line mode offers, name lists and help lines.
#include "ui/framework/items/item_tty.h"

#include <cmath>
#include <optional>
#include <utility>

#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/buttons.h"
#include "ui/framework/items/input_field.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/list_items.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/items/matrix.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/items/selection.h"

namespace wr {
namespace {

// Turns command-line words into typed tokens, passes a token to the routine for the item's type,
// and answers what an item defaults to, prompts with, offers and explains. The per-type entries
// are switches on the item's type that mostly delegate to that type's own function. One table of
// function pointers, built empty on first use, is the shared state: the journal calls and the
// token input look into it on each call, so an install takes effect at once. Which items are
// offered depends on the item, its activity and whether its parent is a choosing item.
VkItemLineHooks& hooks() {
  static VkItemLineHooks h;
  return h;
}

bool isLabelWithLine(VkMenuItem* item) {
  VkLabelItem* l = vkLabel(item);
  return l != nullptr && l->labelLine != 0;
}

}  // namespace

const VkItemLineHooks& itemLineHooks() { return hooks(); }
// The whole table is replaced, not merged. To change one hook, start from a copy of
// itemLineHooks(), otherwise the others become empty.
void installItemLineHooks(const VkItemLineHooks& h) { hooks() = h; }
void resetItemLineHooksForTest() { hooks() = VkItemLineHooks{}; }

bool vkCommandFileRead() { return hooks().commandFileRead != nullptr && hooks().commandFileRead(); }
void vkJnlPush(int kind, VkTextIn text, VkMenuItem* item) {
  if (hooks().jnlPush) hooks().jnlPush(kind, text, item);
}
void vkJnlPushSeparator(VkMenuItem* item) {
  if (hooks().jnlPushSeparator) hooks().jnlPushSeparator(item);
}
void vkJnlPop() {
  if (hooks().jnlPop) hooks().jnlPop();
}
void vkJnlDrop(int n) {
  if (hooks().jnlDrop) hooks().jnlDrop(n);
}
void vkJnlWrite(int suppress, int drop) {
  if (hooks().jnlWrite) hooks().jnlWrite(suppress, drop);
}

// ---------------------------------------------------------------- words

namespace {

// The kind of a word and its processed text (the word when none is given).
std::pair<int, std::optional<std::string_view>> classify(std::string_view w, double& value) {
  const auto ends = [w](std::string_view tail) { return w.size() >= tail.size() && w.substr(w.size() - tail.size()) == tail; };
  // The tests run from exact words to looser patterns, and the order matters. "@.." and "@?" must
  // be caught before the rules on a leading "@" or a trailing "?", or "@.." would become a file
  // token with the text "..".
  if (w == "(") return {kVkTokOpen, w};
  if (w == ")") return {kVkTokClose, w};
  // No processed text here: the token's text stays null, unlike "(" or "..", which carry
  // themselves.
  if (w == ":") return {kVkTokColon, std::nullopt};
  if (w == ";") return {kVkTokSemicolon, std::nullopt};
  if (w == "..") return {kVkTokAbort, w};
  if (w == "<<<") return {kVkTokBack, w};
  if (VkStrEqualIC(w, "LOOP") == 1) return {kVkTokLoop, "LOOP"};
  if (VkStrEqualIC(w, "END") == 1) return {kVkTokEndLoop, "END"};
  if (ends("??")) return {kVkTokHelp, w.substr(0, w.size() - 2)};
  if (w == "-?") return {kVkTokPrevious, w};
  if (w == "@?") return {kVkTokFiles, w};
  if (w == "@..") return {kVkTokCloseFile, w};
  // The leading mark wins and only one is removed, so "?ab?" gives the text "ab?". A lone "?"
  // gives an empty text.
  if (!w.empty() && w.front() == '?') return {kVkTokQuery, w.substr(1)};
  if (!w.empty() && w.back() == '?') return {kVkTokQuery, w.substr(0, w.size() - 1)};
  if (!w.empty() && w.front() == '#') return {kVkTokInsert, w.substr(1)};
  if (!w.empty() && w.front() == '@') return {kVkTokFile, w.substr(1)};
  // Only the opening quote is checked here; VkTtyWordToken verifies the rest. A lone apostrophe is
  // too short and falls through to the later tests.
  if (w.size() >= 2 && w.front() == '\'') return {kVkTokQuoted, w};
  if (VkTextToDouble(w, value) == 1) {
    // The kind follows the value, not the spelling: a word read as 3.0 is an integer. The strict
    // limit keeps the later cast to int in range, so 2147483647 itself becomes a real, as do
    // infinities and NaN.
    const bool whole = value == std::trunc(value) && std::fabs(value) < 2147483647.0;
    return {whole ? kVkTokInteger : kVkTokReal, w};
  }
  // Names come after numbers because a name may begin with a digit, so "12" must already have been
  // taken as an integer.
  return {VkCheckName(w) == 1 ? kVkTokName : kVkTokWord, w};
}

}  // namespace

VkTtyToken VkTtyWordToken(std::string_view w) {
  VkTtyToken t;
  double value = 0;
  const auto [kind, text] = classify(w, value);
  t.kind = kind;
  if (kind != kVkTokSemicolon) t.source = std::string(w);
  if (text) t.text = std::string(*text);
  if (kind == kVkTokQuoted) {
    int pos = 0;
    t.text = VkStrUnquote(w, '\'', pos);
    // Unquoting must succeed and use up the entire word. Otherwise the token becomes a plain word
    // that keeps its quotes as typed.
    if (!t.text || pos != static_cast<int>(w.size())) {
      t.kind = kVkTokWord;
      t.text = std::string(w);
    }
  }
  if (kind == kVkTokInteger) t.integer = static_cast<int>(value);
  // An integer token fills both number fields, so code that wants a double can read real for
  // either kind.
  if (kind == kVkTokInteger || kind == kVkTokReal) t.real = value;
  return t;
}

VkText VkTtyWord(VkTextIn label) {
  VkText w = VkStrUpper(VkStrTrim(label));
  // A null label stays null, while a label with nothing left after trimming gives an empty word.
  if (!w) return label.null() ? VkText() : VkText(std::string());
  // Runs after trimming, so only inner blanks turn into hyphens: "Save as" gives "SAVE-AS", and
  // two blanks in a row give two hyphens.
  for (char& c : *w) {
    if (c == ' ') c = '-';
  }
  return w;
}

bool vkTtyChoosing(const VkMenuItem* item) {
  if (item == nullptr) return false;
  switch (item->type) {
    case kVkFixedmenu:
    case kVkMenuBar:
    case kVkOptionMenu:
    case kVkPullDown:
    case kVkRadioBox:
      return true;
    case kVkAttDialogBox:
    case kVkDialogBox:
    case kVkOptionButton:
    case kVkPushButton:
    case kVkRadioButton:
      // These types count as choosing only while their select field is set; the types above always
      // do.
      return item->select != 0;
    case kVkLabel:
      return item->select != 0 && isLabelWithLine(const_cast<VkMenuItem*>(item));
    default:
      return false;
  }
}

bool VkTtyItemValid(VkMenuItem* item) {
  if (item == nullptr || item->type == kVkSeparator || item->type == kVkFinalButtons) return false;
  if (!VkItemIsActive(item)) return false;
  // False for an item without a parent, since vkTtyChoosing accepts null. Such an item can then
  // pass only through the cases that don't ask for a choosing parent.
  const bool choosingParent = vkTtyChoosing(item->parent);
  switch (item->type) {
    case kVkDialogBox:
      return item->graphics == 0;
    case kVkLabel:
      return isLabelWithLine(item) && (item->select != 0 || choosingParent);
    case kVkPushButton:
      if (VkItemDialog(item) != nullptr) {
        const VkText l = VkStrTrim(VkItemLabel(item));
        // Within a dialog, buttons labelled OK or Apply, in any case, are not offered as choices.
        if (VkStrEqualIC(l, "OK") == 1 || VkStrEqualIC(l, "Apply") == 1) return false;
        // In a dialog a graphics button is still offered if its line field is set; outside one,
        // graphics alone rules it out.
        return choosingParent && !(item->graphics != 0 && item->line == 0);
      }
      return item->graphics == 0 && choosingParent;
    case kVkMenuButton:
    case kVkPullDown:
      return item->graphics == 0 && choosingParent;
    default:
      return true;
  }
}

VkTextVec VkNamesList(VkTextIn word, const VkTextVec& names, const std::vector<int>* marks, bool asGiven) {
  VkTextVec out;
  const bool all = word.null() || VkStrEmpty(word) == 1;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The match runs on the name as given, before it is turned into its line-mode word.
    if (!all && VkNameMatch(names[i], word) != 1) continue;
    VkText w = asGiven ? names[i] : VkTtyWord(names[i]);
    // The marks may be shorter than the names; names beyond their end count as unmarked. A marked
    // "Save as" comes out as "(SAVE-AS)", or "(Save as)" when asGiven is set.
    if (marks != nullptr && i < marks->size() && (*marks)[i] != 0) w = std::string("(").append(w.value_or("")).append(")");
    out.push_back(w);
  }
  return out;
}

// ---------------------------------------------------------------- entries

int VkItemTtyInput(VkMenuItem* item, VkTtyToken& token) {
  switch (item != nullptr ? item->type : -1) {
    case kVkInputField: return VkFieldTtyInput(item, token);
    case kVkListBox: return VkListBoxTtyInput(item, token);
    case kVkMListBox: return VkMListBoxTtyInput(item, token);
    case kVkMatrix: return VkMatrixTtyInput(item, token);
    case kVkPFListBox: return VkPFListBoxTtyInput(item, token);
    case kVkTextEdit: return VkTextEditTtyInput(item, token);
    case kVkToggleButton: return VkToggleTtyInput(item, token);
    case kVkSelection: {
      int status = 0;
      VkSelectionTtyInput(item, token, status);
      // The item the Selection reached is dropped here; callers that need it use
      // vkTtyMenuItemInput.
      return status;
    }
    default:
      VkMsgAppend("Illegal MenuItem type: " + std::to_string(item != nullptr ? item->type : -1) + " ");
      VkMsgAppend("used in VkTtyMenuItemInput\n");
      VkMsgFlush(kVkMsgError, nullptr);
      return kVkTtyRefused;
  }
}

int vkTtyMenuItemInput(VkMenuItem* item, VkTtyToken& token, VkMenuItem*& reached) {
  // An installed hook takes over completely, including the duty to set reached.
  if (hooks().menuItemInput) return hooks().menuItemInput(item, token, reached);
  reached = item;
  if (item != nullptr && item->type == kVkSelection) {
    int status = 0;
    // Called directly rather than through VkItemTtyInput, which would lose the reached item.
    reached = VkSelectionTtyInput(item, token, status);
    return status;
  }
  return VkItemTtyInput(item, token);
}

VkText VkItemTtyDefault(VkMenuItem* item) {
  if (item == nullptr) return {};
  switch (item->type) {
    case kVkMatrix: return VkMatrixDefault(item);
    case kVkMListBox: return VkMListBoxDefault(item);
    case kVkPFListBox: return VkPFListBoxWord(item);
    case kVkTextEdit: return VkTextEditWord(item);
    case kVkSelection: {
      if (!item->defaults.empty()) return item->defaults.front();
      for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
        // Only the first valid child is asked. If it has no default the answer is null, and later
        // children are not tried.
        if (VkTtyItemValid(c)) return VkItemTtyDefault(c);
      }
      return {};
    }
    default: break;
  }
  VkText d = item->appDef != 0 || item->lastAsDef != 0 ? VkMenuItemGetValue(item) : VkText();
  // The fixed default steps in only when appDef is off. With lastAsDef alone and no value yet, the
  // first entry of defaults is used; with appDef set, a missing value stays missing.
  if (!d && !(item->appDef != 0) && !item->defaults.empty()) d = item->defaults.front();
  if (d && item->type == kVkToggleButton) {
    const int on = vkOnOff(d);
    // A negative result means the text is neither on nor off, and it is passed on unchanged.
    d = on < 0 ? d : VkText(on ? "ON" : "OFF");
  }
  return d;
}

VkText VkItemTtyPrompt(VkMenuItem* item) {
  if (item == nullptr) return {};
  switch (item->type) {
    case kVkMatrix: return VkMatrixPrompt(item);
    case kVkMListBox: return VkMListBoxPrompt(item);
    case kVkPFListBox: return VkPFListBoxPrompt(item);
    case kVkSelection: return VkSelectionTtyPrompt(item);
    default: break;
  }
  if (!item->prompt.empty()) return item->prompt.front();
  return VkItemLabel(item).text();
}

VkTextVec VkItemTtyWords(VkMenuItem* item) {
  switch (item != nullptr ? item->type : -1) {
    case kVkListBox: return VkListBoxKeywords(item);
    case kVkMListBox: return VkMListBoxKeywords(item);
    case kVkMatrix: return VkMatrixWords(item);
    case kVkToggleButton: return {std::string("ON"), std::string("OFF")};
    case kVkTextEdit: return {VkTextEditWord(item)};
    case kVkPFListBox: {
      const VkText w = VkPFListBoxWord(item);
      return w ? VkTextVec{w} : VkTextVec{};
    }
    case kVkSelection: return VkSelectionTtyChoices(item);
    default: return {};
  }
}

void VkItemTtyShowChoices(VkMenuItem* item, VkTextIn text) {
  switch (item != nullptr ? item->type : -1) {
    // Cases that return bypass the flush at the end; those that break rely on it to show what they
    // queued.
    case kVkListBox: VkListBoxShowChoices(item, text); return;
    case kVkMListBox: VkMListBoxShowChoices(item, text); return;
    case kVkMatrix: VkMatrixShowChoices(item, text); return;
    case kVkSelection: VkSelectionTtyShowChoices(item, text); return;
    case kVkToggleButton: VkHelpLine("Please select:  ON   or:  OFF"); break;
    case kVkInputField: VkFieldFormText(item); break;
    case kVkTextEdit: VkHelpLine(VkTextEditPrompt(item)); break;
    case kVkPFListBox: {
      std::vector<std::string> cols;
      if (VkPFListBoxItem* p = vkPFListBox(item)) {
        // Names appear as written, not as line-mode words, and a null or empty text lists them
        // all. A null name becomes an empty column entry.
        for (const VkText& n : VkNamesList(text, p->names, nullptr, true)) cols.push_back(n.value_or(""));
      }
      VkMsgColumns(cols);
      break;
    }
    default: return;
  }
  VkMsgFlush(kVkMsgInfo, nullptr);
}

void VkItemTtyHelp(VkMenuItem* item, VkTextIn text) {
  switch (item != nullptr ? item->type : -1) {
    case kVkInputField: VkFieldHelp(1, 1, item); return;
    case kVkMatrix: VkMatrixTtyHelp(item); return;
    case kVkMListBox: VkMListBoxHelp(item, text); return;
    case kVkListBox: VkListBoxHelp(item, text); return;
    case kVkTextEdit: VkTextEditHelp(item); return;
    case kVkSelection: VkSelectionTtyHelp(item, text); return;
    default: return;
  }
}

}  // namespace wr
