// ui/framework/tty/navigation.cpp: line-mode navigation, defaults, prompts
// and the input at choosing items.
#include "ui/framework/tty/navigation.h"

#include <algorithm>
#include <map>
#include <string>

#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/strings.h"
#include "ui/framework/base/text_lists.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/linemode/calculator.h"

namespace wr {
namespace {

// Resolves typed words against the item tree for line mode, picks the item to ask about next, and
// builds an item's default, prompt, choice list and help. Matching, listing and defaults draw on
// vkTtyOfferedChildren, so they agree on which children count. VkTtyChooseInput takes one token at
// a choosing item and reports where it led through reached. Two statics outlive a call: this map
// of the child last chosen at an item, which VkTtyDefault reads back, and the transparent taker.
// Both hold plain pointers that own nothing, so an item must outlive its entries.
std::map<const VkMenuItem*, VkMenuItem*>& lastChosen() {
  static std::map<const VkMenuItem*, VkMenuItem*> m;
  return m;
}

// The field that took a whole token through a Transparent button in the latest VkTtyChooseInput.
// That function clears it on entry, so it must be read before the next choice.
VkMenuItem*& transparentTaker() {
  static VkMenuItem* taker = nullptr;
  return taker;
}

bool isBox(const VkMenuItem* i) { return i != nullptr && (i->type == kVkOptionMenu || i->type == kVkRadioBox); }

bool isTransparentButton(VkMenuItem* c) {
  return (c->type == kVkRadioButton || c->type == kVkOptionButton) && VkMenuItemGetTransparent(c) == 1;
}

std::string wordOf(VkMenuItem* item) { return VkTtyWord(VkItemLabel(item)).value_or(""); }

bool offeredChild(VkMenuItem* p, VkMenuItem* c) {
  (void)p;
  return VkTtyItemValid(c) && VkTtyItemValid(vkTtyStandIn(c));
}

// The next offered sibling, none below a box or an item with Select.
VkMenuItem* nextOfferedSibling(VkMenuItem* item) {
  VkMenuItem* p = item->parent;
  if (p == nullptr || isBox(p) || p->select != 0) return nullptr;
  for (VkMenuItem* s = item->next; s != nullptr; s = s->next) {
    // Final buttons are passed over, so a walk that runs out of fields ends at acceptPoint instead
    // of at the button row.
    if (VkTtyItemValid(s) && s->type != kVkFinalButtons) return s;
  }
  return nullptr;
}

VkMenuItem* firstOfferedChild(VkMenuItem* item) {
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    if (VkTtyItemValid(c)) return c;
  }
  return nullptr;
}

bool pushButtonWithDialog(VkMenuItem* b) {
  return b->type == kVkPushButton && b->firstChild != nullptr && vkIsDialog(b->firstChild);
}

// The climb stops below the dialog, so the dialog's own type is not tested.
bool belowSelection(VkMenuItem* item, VkMenuItem* dialog) {
  for (VkMenuItem* p = item->parent; p != nullptr && p != dialog; p = p->parent) {
    if (p->type == kVkSelection) return true;
  }
  return false;
}

// The accept point of a dialog: its default PushButton, else the accepting
// PushButton (no Line, no Graphics) with the shortest action text.
VkMenuItem* acceptPoint(VkMenuItem* dialog) {
  VkMenuItem* best = nullptr;
  std::size_t bestLength = 0;
  for (VkMenuItem* i = dialog->firstChild; i != nullptr; i = VkDialogWalkNext(i)) {
    if (i->type != kVkPushButton || belowSelection(i, dialog) || !VkItemIsActive(i)) continue;
    // A default button ends the search at once, even after another candidate was found, and needs
    // no accept callback. The Line and Graphics tests below do not apply to it.
    if (VkPushButtonItem* b = vkPushButton(i); b != nullptr && b->ret != 0) return i;
    if (!i->cbkAcc || i->line != 0 || i->graphics != 0) continue;
    // A missing action text counts as length 0. The comparison is strict, so the first button wins
    // a tie: lengths 12, 7, 7 give the second button.
    const std::size_t length = i->actTxt ? i->actTxt->size() : 0;
    if (best == nullptr || length < bestLength) {
      best = i;
      bestLength = length;
    }
  }
  return best;
}

bool readsAsReal(const VkText& d, double& value) { return d && VkTextToDouble(*d, value) == 1; }

}  // namespace

// Gives the item a user names in place of a child that only opens it: the dialog of a push button,
// or the first child of a menu button. Code that needs the real child, such as a box's choice,
// must map back from the result.
VkMenuItem* vkTtyStandIn(VkMenuItem* child) {
  if (child == nullptr || child->firstChild == nullptr) return child;
  if (pushButtonWithDialog(child)) return child->firstChild;
  if (child->type == kVkMenuButton) return child->firstChild;
  return child;
}

std::vector<VkMenuItem*> vkTtyOfferedChildren(VkMenuItem* item) {
  std::vector<VkMenuItem*> out;
  if (item == nullptr) return out;
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    if (isTransparentButton(c) || !offeredChild(item, c)) continue;
    out.push_back(vkTtyStandIn(c));
  }
  return out;
}

VkTextVec vkTtyChoiceWords(VkMenuItem* item, VkTextIn typed) {
  VkTextVec words;
  const bool all = typed.null() || VkStrEmpty(typed) == 1;
  for (VkMenuItem* c : vkTtyOfferedChildren(item)) {
    const std::string w = wordOf(c);
    if (!all && VkNameMatch(w, typed) != 1) continue;
    words.emplace_back(w);
  }
  if (item != nullptr && item->type != kVkMenuBar) {
    // Sorting must come first, since std::unique drops only neighbouring duplicates. A menu bar
    // skips both steps and keeps its words in child order.
    VkStrVecSort(words);
    words.erase(std::unique(words.begin(), words.end()), words.end());
  }
  return words;
}

// A null result has two meanings, told apart by ambiguous: false when nothing matched, true when
// several children did.
VkMenuItem* vkTtyMatchChild(VkMenuItem* item, VkTextIn typed, bool& ambiguous) {
  ambiguous = false;
  const std::vector<VkMenuItem*> children = vkTtyOfferedChildren(item);
  VkTextVec words;
  // words runs parallel to children, and the indexes found below are used on both, so neither may
  // be sorted or filtered alone.
  for (VkMenuItem* c : children) words.emplace_back(wordOf(c));
  if (VkStrHasWild(typed) == 1) {
    VkMenuItem* found = nullptr;
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (VkWildMatch(typed, words[i], 0) != 1) continue;
      // A second, different match makes the pattern ambiguous at once, even when both children
      // have the same word.
      if (found != nullptr && found != children[i]) {
        ambiguous = true;
        return nullptr;
      }
      found = children[i];
    }
    return found;
  }
  const int i = VkStrVecChoose(words, VkTtyWord(typed));
  if (i == -1) {
    // Several children of one word are one choice (the first).
    ambiguous = true;
    const VkText upper = VkTtyWord(typed);
    VkMenuItem* exact = nullptr;
    int count = 0;
    for (std::size_t k = 0; k < children.size(); ++k) {
      if (words[k] == upper) {
        if (exact == nullptr) exact = children[k];
        ++count;
      }
    }
    // With words OPEN, OPEN and OPENALL, an ambiguous OPEN counts two exact matches and gives the
    // first. An abbreviation such as OP equals none of them, so it stays ambiguous.
    if (exact != nullptr && count > 1) {
      ambiguous = false;
      return exact;
    }
    return nullptr;
  }
  return i >= 0 ? children[static_cast<std::size_t>(i)] : nullptr;
}

bool vkTtyTakesInput(VkMenuItem* item) {
  if (item == nullptr) return false;
  if (vkTtyChoosing(item)) return true;
  switch (item->type) {
    case kVkInputField:
    case kVkListBox:
    case kVkMListBox:
    case kVkMatrix:
    case kVkPFListBox:
    case kVkTextEdit:
    case kVkToggleButton:
    case kVkSelection:
      return true;
    default:
      return false;
  }
}

// Tries in order: the item itself where Select applies, its first child, the fields of a box's
// chosen button, then later siblings level by level up to the dialog, and last the accept point.
// Null means that nothing is left to ask or accept.
VkMenuItem* VkTtyNextItem(VkMenuItem* item) {
  if (item == nullptr) return nullptr;
  VkMenuItem* dialog = vkIsDialog(item) ? item : VkItemDialog(item);
  if (dialog == nullptr) return firstOfferedChild(item);
  // A dialog or button with Select is where its fields are chosen, one per
  // command (or several in a loop).
  if ((vkIsDialog(item) || item->type == kVkOptionButton || item->type == kVkRadioButton) && item->select != 0) {
    return item;
  }
  // These types are not entered here: the children of a box are alternatives, not a sequence of
  // questions. A first child that is the final button row is not entered either.
  if (item->type != kVkSelection && !isBox(item) && item->type != kVkPushButton) {
    if (VkMenuItem* c = firstOfferedChild(item); c != nullptr && c->type != kVkFinalButtons) return c;
  }
  if (isBox(item)) {
    // A chosen button that carries fields of its own goes first.
    if (VkMenuItem* chosen = VkMenuItemGetChoice(item); chosen != nullptr) {
      if (VkMenuItem* c = firstOfferedChild(chosen)) return c;
    }
  }
  // If a field is the last one in its group, the climb tries the group's next sibling. Stopping at
  // the dialog keeps the walk from leaving it.
  for (VkMenuItem* p = item; p != nullptr && p != dialog; p = p->parent) {
    if (VkMenuItem* s = nextOfferedSibling(p)) return s;
    // After the last field of a selection, control returns to the selection itself, before any
    // sibling of the selection is tried.
    if (p->parent != nullptr && p->parent->type == kVkSelection) return p->parent;
  }
  return acceptPoint(dialog);
}

VkText VkTtyDefault(VkMenuItem* item) {
  if (item == nullptr) return {};
  if (!vkTtyChoosing(item) || item->type == kVkSelection) return VkItemTtyDefault(item);
  const std::vector<VkMenuItem*> offered = vkTtyOfferedChildren(item);
  if (offered.empty()) return {};
  VkMenuItem* chosen = nullptr;
  // The sources exclude one another: with appDef set and no current choice there is no default,
  // and the last choice is not consulted.
  if (item->appDef != 0) {
    chosen = VkMenuItemGetChoice(item);
  } else if (item->lastAsDef != 0) {
    auto it = lastChosen().find(item);
    VkMenuItem* last = it != lastChosen().end() ? it->second : nullptr;
    if (last != nullptr) {
      auto pos = std::find(offered.begin(), offered.end(), last);
      if (pos != offered.end()) {
        chosen = last;
      } else {
        // The next offered child after it in the child order.
        for (VkMenuItem* s = last->next; s != nullptr && chosen == nullptr; s = s->next) {
          if (std::find(offered.begin(), offered.end(), vkTtyStandIn(s)) != offered.end()) chosen = vkTtyStandIn(s);
        }
      }
    }
    // Reached when nothing was chosen before, or when no later sibling is offered. The list is
    // known to be non-empty here.
    if (chosen == nullptr) chosen = offered.front();
  } else if (!item->defaults.empty()) {
    bool ambiguous = false;
    // Only the first default entry counts. If it is ambiguous, the result is null and the item has
    // no default.
    chosen = vkTtyMatchChild(item, item->defaults.front(), ambiguous);
  }
  if (chosen == nullptr) return {};
  // A Transparent button's word cannot be typed, so its own default is given instead. Each
  // recursion moves one level down the tree, so it ends.
  if (chosen->type != kVkSelection && vkTtyChoosing(chosen) && isTransparentButton(chosen)) return VkTtyDefault(chosen);
  return VkText(wordOf(chosen));
}

// Building the prompt has a side effect: a numeric default is stored as the calculator variable
// "default". A default that is absent or not a number leaves the earlier value in place.
VkText VkTtyPrompt(VkMenuItem* item, bool topLevel) {
  VkText text = VkItemTtyPrompt(item);
  if (text && VkStrBlank(*text) == 1) text.reset();
  const VkText d = VkTtyDefault(item);
  double value = 0;
  if (readsAsReal(d, value)) (void)VkCalcSetVariable("default", value, "Default value");
  const std::string t = text.value_or("");
  const std::string dd = d ? "/" + *d + "/" : std::string();
  if (topLevel) return t + dd;
  // Text "Radius" with default 2.5 gives "Radius? /2.5/", or "Radius/2.5/" at top level. With
  // neither text nor default the prompt is "? ".
  return t + "? " + dd;
}

void vkTtyNoteChoice(VkMenuItem* item, VkMenuItem* child) { lastChosen()[item] = child; }

VkMenuItem* vkTtyTransparentTaker() { return transparentTaker(); }

// On kVkTtyReached, reached is the chosen item and token.source has usually been rewritten to its
// full word. On kVkTtyNoChoice, reached is the first valid child to go on to, or null. A refusal
// leaves its message in the queue.
int VkTtyChooseInput(VkMenuItem* item, VkTtyToken& token, VkMenuItem*& reached) {
  reached = nullptr;
  transparentTaker() = nullptr;
  // Nothing can be chosen by word here. If a valid Transparent button exists, the token still goes
  // on to its fields; otherwise the caller is told that there is no choice to make.
  if (token.kind != kVkTokSemicolon && vkTtyOfferedChildren(item).empty()) {
    bool transparent = false;
    for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
      if (isTransparentButton(c) && VkTtyItemValid(c)) transparent = true;
      if (reached == nullptr && VkTtyItemValid(c) && c->type != kVkFinalButtons) reached = c;
    }
    if (!transparent) return kVkTtyNoChoice;
    reached = nullptr;
  }
  VkText word;
  const bool byDefault = token.kind == kVkTokColon || token.kind == kVkTokSemicolon;
  if (byDefault) {
    word = VkTtyDefault(item);
    if (!word) {
      // A default token without source text is not treated as an input error: it gives no message
      // and asks for more input.
      if (!token.source) return kVkTtyMore;
      VkMsgAppend("There is no default value at: " + VkItemLabel(item).text().value_or("") + "\n");
      return kVkTtyRefused;
    }
    // Checked before matching, because the loop marker is not a child and would be refused as an
    // invalid default.
    if (item->loopMarker && VkStrEqualIC(word, item->loopMarker) == 1) return kVkTtyLoopClosed;
    bool ambiguous = false;
    VkMenuItem* c = vkTtyMatchChild(item, word, ambiguous);
    if (c == nullptr) {
      VkMsgAppend("Default value: " + *word + " is not valid at: " + VkItemLabel(item).text().value_or("") + "\n");
      return kVkTtyRefused;
    }
    token.source = word;
    reached = c;
  } else {
    word = token.text ? token.text : token.source;
    bool ambiguous = false;
    VkMenuItem* c = vkTtyMatchChild(item, word, ambiguous);
    if (c == nullptr) {
      if (ambiguous) {
        VkMsgAppend("Ambiguous input: " + word.value_or("") + "\n");
        return kVkTtyRefused;
      }
      // The Transparent buttons of a box try the token in turn.
      if (isBox(item)) {
        for (VkMenuItem* b = item->firstChild; b != nullptr; b = b->next) {
          if (!isTransparentButton(b) || !VkTtyItemValid(b)) continue;
          for (VkMenuItem* f = b->firstChild; f != nullptr; f = f->next) {
            if (!VkTtyItemValid(f) || !vkTtyTakesInput(f)) continue;
            // Each field works on a copy, so an attempt that fails cannot change the token the
            // next field sees.
            VkTtyToken copy = token;
            VkMenuItem* r = nullptr;
            // A field that takes the token (a value, or the opening of a
            // list that goes on) chooses its button.
            const int took = vkTtyMenuItemInput(f, copy, r);
            if (took == kVkTtyDone || took == kVkTtyMore) {
              // Drops the messages of the attempt. A refusal by one field is likewise cleared
              // below, so only the final "does not match" message remains when every field
              // refuses.
              VkMsgClear();
              token = copy;
              (void)VkMenuItemSetChoice(item, b);
              reached = b;
              // Set only when the field is finished. With kVkTtyMore its list is still open, so
              // the taker stays null although the button is already chosen.
              if (took == kVkTtyDone) transparentTaker() = f;
              return kVkTtyReached;
            }
            VkMsgClear();
          }
        }
      }
      VkMsgAppend("Input: " + token.source.value_or("") + " does not match alternative list\n");
      return kVkTtyRefused;
    }
    // The journal writes the item's word, not the abbreviation typed: it is
    // read by people as well as replayed.
    token.source = wordOf(c);
    reached = c;
  }
  VkMenuItem* child = reached;
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    if (vkTtyStandIn(c) == reached) child = c;
  }
  if (isBox(item)) (void)VkMenuItemSetChoice(item, child);
  vkTtyNoteChoice(item, reached);
  return kVkTtyReached;
}

void VkTtyShowChoices(VkMenuItem* item, VkTextIn text) {
  if (item == nullptr) return;
  // A selection lists its own choices through the item code, although it can count as a choosing
  // item.
  if (!vkTtyChoosing(item) || item->type == kVkSelection) {
    VkItemTtyShowChoices(item, text);
    if (item->loopMarker) {
      VkMsgAppend("  or\n");
      VkMsgAppend("END\n");
      VkMsgFlush(kVkMsgInfo, nullptr);
    }
    return;
  }
  const VkTextVec words = vkTtyChoiceWords(item, text);
  if (words.empty()) {
    VkMsgAppend("There is no item matching or starting with: " + std::string(text.null() ? "" : *text) + "\n");
  } else {
    std::vector<std::string> cols;
    for (const VkText& w : words) cols.push_back(w.value_or(""));
    VkMsgColumns(cols);
  }
  // Values for the fields of Transparent buttons are accepted at the box itself, so their choices
  // are listed as further alternatives.
  if (isBox(item)) {
    for (VkMenuItem* b = item->firstChild; b != nullptr; b = b->next) {
      if (!isTransparentButton(b)) continue;
      VkMsgAppend("  or\n");
      for (VkMenuItem* f = b->firstChild; f != nullptr; f = f->next) {
        if (VkTtyItemValid(f)) VkItemTtyShowChoices(f, text);
      }
    }
  }
  if (item->loopMarker) {
    VkMsgAppend("  or\n");
    VkMsgAppend("END\n");
  }
  VkMsgFlush(kVkMsgInfo, nullptr);
}

// At a choosing item the help covers the offered children that match text; at another item it
// covers the item alone.
void VkTtyItemHelp(VkMenuItem* item, VkTextIn text) {
  if (item == nullptr) return;
  const bool all = text.null() || VkStrEmpty(text) == 1;
  const bool choosing = vkTtyChoosing(item) && item->type != kVkSelection;
  std::vector<VkMenuItem*> children = choosing ? vkTtyOfferedChildren(item) : std::vector<VkMenuItem*>{item};
  // At a choosing item the help on selecting comes first, once a request.
  bool selectionHelpGiven = false;
  const auto selectionHelp = [&selectionHelpGiven] {
    if (selectionHelpGiven || itemLineHooks().selectionHelp == nullptr) return;
    selectionHelpGiven = true;
    itemLineHooks().selectionHelp(0);
  };
  if (choosing) selectionHelp();
  bool any = false;
  for (VkMenuItem* c : children) {
    // The item itself is exempt from the name test, so its help is given whatever text holds.
    if (!all && c != item && VkNameMatch(wordOf(c), text) != 1) continue;
    any = true;
    // A result of -1 suppresses the built-in help and word list. The child still counts as found,
    // so no "no item" message follows.
    const int h = VkCbkHelp(1, c);
    if (h != -1) {
      VkItemTtyHelp(c, text);
      if (vkTtyChoosing(c)) {
        selectionHelp();
        const VkTextVec words = vkTtyChoiceWords(c, nullptr);
        std::vector<std::string> cols;
        for (const VkText& w : words) cols.push_back(w.value_or(""));
        VkMsgColumns(cols);
      }
    }
  }
  if (!any) VkMsgAppend("There is no item matching or starting with: " + std::string(text.null() ? "" : *text) + "\n");
  VkMsgFlush(kVkMsgInfo, nullptr);
}

VkTextVec VkTtyChoices(VkMenuItem* item, int& defaultIndex) {
  VkTextVec words = vkTtyChoosing(item) && item->type != kVkSelection ? vkTtyChoiceWords(item, nullptr) : VkItemTtyWords(item);
  if (item != nullptr && item->type != kVkMenuBar && item->type != kVkMListBox && !VkItemInSelection(item)) {
    // Inside a loop the extra word closes it, outside one it opens it. Menu bars, multiple-choice
    // lists and items in a selection get neither.
    words.emplace_back(item->loopMarker ? "END" : "LOOP");
  }
  const VkText d = VkTtyDefault(item);
  defaultIndex = -1;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Must run before the quoting below, as the default is unquoted: TOP VIEW would no longer
    // equal its quoted form. The first match wins, and -1 means that no word is the default.
    if (d && words[i] && VkStrEqualIC(*words[i], *d) == 1 && defaultIndex < 0) defaultIndex = static_cast<int>(i);
    // A word with a space is quoted so that it can be given back as one token.
    if (words[i] && words[i]->find(' ') != std::string::npos) words[i] = VkStrQuote(*words[i], '\'');
  }
  return words;
}

// Clears both statics, so no pointer into one test's item tree is left for the next.
void resetTtyNavigationForTest() {
  lastChosen().clear();
  transparentTaker() = nullptr;
}

}  // namespace wr
