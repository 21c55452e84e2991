// ui/framework/items/selection.cpp: Selection items and selection commands.
#include "ui/framework/items/selection.h"

#include <array>

#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/menu_tree.h"

namespace wr {
namespace {

// A row of the table behind the selection commands: button label, typed word, help and journal
// word all come from name, and objects tells whether line mode must wait for objects after the
// command or can run it at once.
struct Command {
  const char* name;
  bool objects;
  int code;
  const char* description;
};

constexpr std::array<Command, 8> kCommands = {{
    {"Clear", false, kVkSelClear, "Clear the selection"},
    {"Complement", false, kVkSelComplement, "Turn selection into complement"},
    {"Exclude", true, kVkSelExclude, "Exclude the specified objects"},
    {"Include", true, kVkSelInclude, "Include the specified objects"},
    {"Intersect", true, kVkSelIntersect, "Intersect with the specified objects"},
    {"Only", true, kVkSelOnly, "Select only the specified objects"},
    {"List", true, kVkSelList, "List the specified objects"},
    {"Undo", false, kVkSelUndo, "Undo the last modification"},
}};

// Null for a code outside the table. Code 0 is used throughout as "no command", so no row may have
// it.
const Command* byCode(int code) {
  for (const Command& c : kCommands) {
    if (c.code == code) return &c;
  }
  return nullptr;
}

// Ignores case, for labels in an Action list. VkSelectionCommand compares with the exact table
// spelling instead, which holds for the labels that VkSelectionAddCommand writes.
const Command* byNameIC(VkTextIn name) {
  for (const Command& c : kCommands) {
    if (VkStrEqualIC(name, c.name) == 1) return &c;
  }
  return nullptr;
}

// The answer to the last List command: marks[i] is non-zero when texts[i] is selected. One copy
// serves all Selection items, and vkSelectionAfterCallback replaces it.
struct Shown {
  VkTextVec texts;
  std::vector<int> marks;
};

Shown& shown() {
  static Shown s;
  return s;
}

// The common attributes a Selection accepts. Action, Line and PosInp are not in it because setAttr
// and getAttr handle them first.
constexpr VkAttrMask kSelection =
    vkMask({kVkAttrActTxt, kVkAttrCbkAcc, kVkAttrCbkHlp, kVkAttrCbkUpd, kVkAttrHelpKey, kVkAttrIdent,
            kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState, kVkAttrInit, kVkAttrJnlNewline, kVkAttrNoLog,
            kVkAttrPosLab, kVkAttrPrompt, kVkAttrValidate, kVkAttrValidity});

// The action for objects typed without a command: the previous one that takes objects, or Include
// at the start of a selection.
int defaultOrInclude(const VkSelectionItem* s) { return s->defaultAction != 0 ? s->defaultAction : kVkSelInclude; }

// The child that takes the typed objects. The command buttons are children too, so VkTtyItemValid
// alone decides which child is found.
VkMenuItem* objectItem(VkMenuItem* s) {
  for (VkMenuItem* c = s->firstChild; c != nullptr; c = c->next) {
    if (VkTtyItemValid(c)) return c;
  }
  return nullptr;
}

std::string upperWord(const char* name) { return VkTtyWord(name).value_or(""); }

// A line-mode word with its case kept: trimmed, blanks as hyphens.
std::string caseKeptWord(const VkText& text) {
  std::string w = VkStrTrim(text).value_or("");
  for (char& c : w) {
    if (c == ' ') c = '-';
  }
  return w;
}

}  // namespace

// ---------------------------------------------------------------- the record

VkSelectionItem::VkSelectionItem() : VkMenuItem(kVkSelection) { vkInstallWindowOps(this, false, false, false); }

// The copy starts with no noted command and no modification, and must not share the original's
// help button. The command buttons are children and are not copied here.
std::unique_ptr<VkMenuItem> VkSelectionItem::copyRecord() const {
  auto c = std::make_unique<VkSelectionItem>(*this);
  c->jnlCommand = 0;
  c->modified = 0;
  c->helpButton = nullptr;
  return c;
}

int VkSelectionItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrAction: {
      // A bad label does not stop the loop: with {"Clear", "Foo", "Only"} both known commands get
      // their buttons, "Foo" is reported, and the result is 0.
      int all = 1;
      for (const std::string& label : v.list) {
        if (VkSelectionAddCommand(this, label) == 0) {
          VkMsgAppend("Illegal Action label: " + label + "   in Selection item\n");
          VkMsgFlush(kVkMsgError, nullptr);
          all = 0;
        }
      }
      return all;
    }
    // Stored in selLine, apart from the common line field, and read back from there by getAttr.
    case kVkAttrLine: selLine = v.integer; return 1;
    case kVkAttrPosInp: vkSetPair(posInp, v.column, v.line); return 1;
    default: return vkSetCommonIn(this, kSelection, v);
  }
}

int VkSelectionItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrAction: return vkOutList(out, commands);
    case kVkAttrLine: return vkOutInt(out, selLine);
    case kVkAttrPosInp: return vkOutPair(out, posInp);
    default: return vkGetCommonIn(this, kSelection, code, out);
  }
}

// ---------------------------------------------------------------- commands

int VkSelectionCommand(VkTextIn word) {
  for (const Command& c : kCommands) {
    if (VkStrEqual(word, c.name) == 1) return c.code;
  }
  return 0;
}

int vkSelectionTakesObjects(int code) {
  const Command* c = byCode(code);
  return c != nullptr && c->objects ? 1 : 0;
}

VkText vkSelectionDescription(int code) {
  const Command* c = byCode(code);
  return c != nullptr ? VkText(c->description) : VkText();
}

VkMenuItem* vkSelectionButton(VkMenuItem* selection, int code) {
  const Command* cmd = byCode(code);
  // Codes without a row, among them 0, find no button; VkSelectionTtyAccept relies on this when no
  // command is pending.
  if (selection == nullptr || cmd == nullptr) return nullptr;
  for (VkMenuItem* c = selection->firstChild; c != nullptr; c = c->next) {
    if (c->type == kVkPushButton && VkStrEqual(VkItemLabel(c), cmd->name) == 1) return c;
  }
  return nullptr;
}

// Rebuilds commands from the buttons that are active now, since flags and states may have changed.
// Line-mode matching works on this list, so an inactive button's command cannot be typed.
void VkSelectionButtons(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return;
  s->commands.clear();
  for (VkMenuItem* c = s->firstChild; c != nullptr; c = c->next) {
    // The command buttons must be the leading children: the first child that is something else
    // ends the scan, and a command button behind it would not be found.
    if (c->type != kVkPushButton || VkSelectionCommand(VkItemLabel(c)) == 0) break;
    if (VkItemIsActive(c)) s->commands.push_back(VkItemLabel(c).text());
  }
}

int VkSelectionAddCommand(VkMenuItem* item, VkTextIn label) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return 0;
  // Adding a command twice succeeds without a second button.
  if (VkStrVecIndexIC(label, s->commands) >= 0) return 1;
  const Command* cmd = byNameIC(label);
  if (cmd == nullptr) return 0;
  // The table's spelling is stored, not the caller's, so "clear" becomes "Clear" and
  // VkSelectionCommand can find it later.
  s->commands.emplace_back(cmd->name);
  VkMenuItem* b = VkMenuItemNew(s, kVkPushButton, 0);
  // The button takes the Selection's conditions and callbacks as they are at this moment. This
  // call passes on nothing that is set on the Selection afterwards, so those attributes should be
  // set before Action.
  VkItemCopyConditions(b, s);
  b->actTxt = std::string("+").append(cmd->name);
  b->ident = {std::string(cmd->name)};
  b->label = {std::string(cmd->name)};
  b->tip = std::string(cmd->description);
  // List changes nothing in the selection and is therefore kept out of the log whatever the
  // Selection says.
  b->noLog = cmd->code == kVkSelList ? 1 : s->noLog;
  b->validate = s->validate;
  b->cbkAcc = s->cbkAcc;
  b->cbkUpd = s->cbkUpd;
  b->init = s->init;
  return 1;
}

void VkSelectionHelp(int code, int lineMode, int defaultCode) {
  const Command* cmd = byCode(code);
  if (cmd == nullptr) return;
  const std::string word = lineMode != 0 ? upperWord(cmd->name) : std::string(cmd->name);
  // Pads to the column and keeps at least one blank: "Clear" at width 21 gets 16 blanks, and a
  // word as long as the width still gets one.
  const auto padded = [](const std::string& w, std::size_t width) { return w + std::string(width > w.size() ? width - w.size() : 1, ' '); };
  switch (code) {
    case kVkSelClear: VkHelpLine(padded(word, 21) + "Clear the current selection."); break;
    case kVkSelComplement:
      VkHelpLine(padded(word, 21) + "Change the current selection to the complementary");
      VkHelpLine(lineMode != 0 ? "                     set. This does not change the default action."
                               : "                     set.");
      break;
    case kVkSelUndo:
      VkHelpLine(padded(word, 21) + "Undo the last modification of the selection.");
      if (lineMode != 0) VkHelpLine("                     This does not change the default action.");
      break;
    default: {
      static const std::pair<int, const char*> kTexts[] = {
          {kVkSelExclude, "Exclude <objects> from the current selection."},
          {kVkSelInclude, "Include <objects> in the current selection."},
          {kVkSelIntersect, "Intersect the current selection with <objects>."},
          {kVkSelList, "List the status of <objects>."},
          {kVkSelOnly, "Set the current selection to <objects>."}};
      for (const auto& [c, text] : kTexts) {
        if (c != code) continue;
        // The word at width 10 and the 11 characters of "<objects>  " put the text in column 21,
        // in line with the commands without objects.
        VkHelpLine(padded(word, 10) + "<objects>  " + text);
        // The default action gets a second line without its word, showing that objects alone do
        // the same. A caller passing 0 as defaultCode suppresses it.
        if (code == defaultCode) VkHelpLine(std::string("<objects>            ") + text);
      }
      break;
    }
  }
}

// ---------------------------------------------------------------- line mode

int VkSelectionIsOpen(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  return s != nullptr && s->open != 0 ? 1 : 0;
}

// Also forgets the default action, so the next selection begins with Include again. The commands
// list and boundaryDue are left alone.
void VkSelectionReset(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return;
  s->defaults.clear();
  s->command = 0;
  s->defaultAction = 0;
  s->open = 0;
  s->modified = 0;
}

// Takes one token of a line-mode selection. The fields open, command and defaultAction carry the
// state between calls; the item returned is where input goes on, and status says whether the token
// was refused, more is expected, or the selection is done.
VkMenuItem* VkSelectionTtyInput(VkMenuItem* item, VkTtyToken& token, int& status) {
  VkSelectionItem* s = vkSelection(item);
  status = kVkTtyRefused;
  if (s == nullptr) return item;
  VkSelectionButtons(s);
  // The separator after an operation in parentheses is held back until the next token arrives;
  // VkSelectionTtyAccept sets the mark. With List as default action, a journal entry is dropped
  // first.
  if (s->boundaryDue != 0) {
    if (s->defaultAction == kVkSelList) vkJnlDrop(-1);
    vkJnlPushSeparator(s);
    s->boundaryDue = 0;
  }
  if (token.kind == kVkTokAbort) {
    // An abort within parentheses still writes the closing one, so that the journal does not keep
    // an open selection. A command waiting for objects is dropped before that.
    if (s->open != 0) {
      if (s->command != 0) vkJnlDrop(-1);
      vkJnlPush(kVkTokClose, ")", s);
      vkJnlWrite(0, 0);
    }
    VkSelectionReset(s);
    status = 0;
    return s;
  }
  if (token.kind == kVkTokBack) {
    // Going back undoes one level at a time: first the pending command, then the open parenthesis
    // by turning the token into ")", and without either the selection itself.
    if (s->open != 0 && s->command != 0) {
      vkJnlDrop(-1);
      s->command = 0;
      token.kind = kVkTokEnd;
      status = kVkTtyMore;
    } else if (s->open != 0) {
      token.kind = kVkTokClose;
      token.text = std::string(")");
      token.source = std::string(")");
      status = kVkTtyMore;
    } else {
      VkSelectionReset(s);
      status = kVkTtyDone;
    }
    return s;
  }
  VkText text;
  if (token.kind == kVkTokColon || token.kind == kVkTokSemicolon) {
    // Only "(" sets a default here, namely ")". So "(" followed by a bare colon closes the
    // selection; without a default, text stays none and the token goes on to the object item.
    if (!s->defaults.empty()) {
      text = s->defaults.front();
      token.source = text;
    }
  } else if (token.kind == kVkTokOpen) {
    text = std::string("(");
  } else if (token.kind == kVkTokClose) {
    text = std::string(")");
  } else {
    text = token.text;
  }
  if (text == VkText("(")) {
    if (s->open != 0) {
      VkMsgAppend("Repeated use of selection start: ( ignored.\n");
      VkMsgFlush(kVkMsgInfo, nullptr);
      status = kVkTtyMore;
    } else if (s->command != 0 || s->defaultAction != 0) {
      VkMsgAppend("Selection start: ( cannot be set after first input.\n");
      VkMsgFlush(kVkMsgWarning, nullptr);
      status = kVkTtyRefused;
    } else {
      s->open = 1;
      s->defaults = {std::string(")")};
      status = kVkTtyMore;
    }
    return s;
  }
  if (text == VkText(")")) {
    VkSelectionReset(s);
    status = kVkTtyDone;
    return s;
  }
  if (text) {
    // -2 stands for no match so far, -1 for ambiguous, 0 and up for an index into commands. A
    // pattern that hits both Include and Intersect gives hits 2 and chosen -1; one that hits Only
    // alone gives its index.
    int chosen = -2;
    const int n = static_cast<int>(s->commands.size());
    if (VkStrHasWild(text)) {
      std::vector<int> marks(s->commands.size(), 0);
      const int hits = VkStrVecWildMarks(text, s->commands, marks, 0);
      if (hits > 1) chosen = -1;
      for (int i = 0; i < n && hits == 1; ++i) {
        if (marks[static_cast<std::size_t>(i)] != 0) chosen = i;
      }
    } else {
      chosen = VkStrVecChoose(s->commands, text);
    }
    if (chosen == -1) {
      VkMsgAppend("Ambiguous input: " + text.value_or("") + "\n");
      status = kVkTtyRefused;
      return s;
    }
    if (chosen >= 0) {
      const VkText& name = s->commands[static_cast<std::size_t>(chosen)];
      s->command = VkSelectionCommand(name);
      token.source = VkTtyWord(name);
      // Such a command merely becomes pending and the new default; the objects typed next run it.
      // Clear, Complement and Undo have nothing to wait for and run at once.
      if (vkSelectionTakesObjects(s->command) != 0) {
        s->defaultAction = s->command;
        status = kVkTtyMore;
        return s;
      }
      VkSelectionTtyAccept(s);
      if (s->open != 0) {
        // After a command without objects in an open selection the default must be set, as objects
        // may follow directly.
        if (s->defaultAction == 0) s->defaultAction = kVkSelInclude;
        status = kVkTtyMore;
      } else {
        status = kVkTtyDone;
      }
      return s;
    }
  }
  // Text that is neither parenthesis nor command is taken as objects and handed to the object
  // item.
  VkMenuItem* object = objectItem(s);
  if (object == nullptr) {
    VkMsgAppend("Input: " + token.source.value_or("") + " does not match alternative list\n");
    status = kVkTtyRefused;
    return s;
  }
  VkMenuItem* reached = object;
  const int st = vkTtyMenuItemInput(object, token, reached);
  // Refused and done pass through unchanged; other answers become "reached", as the input now
  // stands in the object item or below it.
  status = st == kVkTtyRefused || st == kVkTtyDone ? st : kVkTtyReached;
  if (status != kVkTtyRefused) {
    if (s->defaultAction == 0) s->defaultAction = kVkSelInclude;
    // Makes the default the pending command so that VkSelectionTtyAccept finds a button to
    // activate. An object name typed first thus runs as Include.
    s->command = s->defaultAction;
  }
  return reached != nullptr ? reached : object;
}

// Runs the pending command through its button and prepares the next operation. Returns 0 when
// done, 1 when the button answered 1 outside parentheses, and other button statuses unchanged.
int VkSelectionTtyAccept(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return 0;
  int result = 0;
  bool skipDefault = false;
  if (VkMenuItem* button = vkSelectionButton(s, s->command)) {
    const int status = VkItemActivate(1, button);
    if (status == 0) {
      // Listing does not modify the selection; vkSelectionBeforeCallback reports modified to the
      // application.
      if (s->command != kVkSelList) s->modified = 1;
      s->noLog = button->noLog;
      if (s->command == kVkSelList && !shown().texts.empty()) {
        VkMsgAppend("Available values (selected values are shown ");
        VkMsgAppend("in parentheses):\n");
        std::vector<std::string> cols;
        for (std::size_t i = 0; i < shown().texts.size(); ++i) {
          const std::string w = caseKeptWord(shown().texts[i]);
          // Selected values are put in parentheses, so texts {"Node 1", "Node 2"} with marks {1,
          // 0} show as (Node-1) and Node-2.
          cols.push_back(i < shown().marks.size() && shown().marks[i] != 0 ? "(" + w + ")" : w);
        }
        VkMsgColumns(cols);
        VkMsgFlush(kVkMsgInfo, nullptr);
      }
    } else if (status == 1) {
      // Within parentheses the failed operation is dropped from the journal and the selection goes
      // on with result 0; outside them the caller gets the 1.
      if (s->open != 0) {
        vkJnlDrop(-1);
      } else {
        result = 1;
      }
      skipDefault = true;
    } else {
      // Leaves before the cleanup below, so the pending command and the default action stay as
      // they were.
      return status;
    }
  }
  // Only replaces the set once: after "( ONLY A", a following B is included instead of replacing
  // A. When the button answered 1, Only stays, as nothing has been set yet.
  if (!skipDefault && s->defaultAction == kVkSelOnly) s->defaultAction = kVkSelInclude;
  s->command = 0;
  if (s->open != 0) {
    s->boundaryDue = 1;
  } else {
    VkSelectionReset(s);
  }
  VkSelectionButtons(s);
  return result;
}

VkText VkSelectionTtyPrompt(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return {};
  std::string p = !s->prompt.empty() ? s->prompt.front().value_or("") : std::string(VkItemLabel(s).view());
  // With label "Nodes" and no previous action this gives "Nodes (Include)". The lookup finds a row
  // because defaultAction is 0 or a code from the table.
  return p + " (" + byCode(defaultOrInclude(s))->name + ")";
}

VkTextVec VkSelectionTtyChoices(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return {};
  // Offers the one parenthesis that is acceptable now, then the commands, then the object item's
  // own words.
  VkTextVec w{std::string(s->open != 0 ? ")" : "(")};
  for (const VkText& c : s->commands) w.push_back(VkTtyWord(c));
  if (VkMenuItem* object = objectItem(s)) {
    const VkTextVec more = itemLineHooks().choices ? itemLineHooks().choices(object) : VkItemTtyWords(object);
    w.insert(w.end(), more.begin(), more.end());
  }
  return w;
}

void VkSelectionTtyShowChoices(VkMenuItem* item, VkTextIn text) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return;
  std::vector<std::string> names;
  for (const VkText& c : s->commands) names.push_back(VkTtyWord(c).value_or(""));
  VkMsgColumns(names);
  VkMsgFlush(kVkMsgInfo, nullptr);
  if (VkMenuItem* object = objectItem(s)) {
    if (itemLineHooks().showChoices) {
      itemLineHooks().showChoices(object, text);
    } else {
      VkMsgAppend("  or\n");
      VkItemTtyShowChoices(object, text);
    }
  }
}

void VkSelectionTtyHelp(VkMenuItem* item, VkTextIn text) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return;
  VkSelectionButtons(s);
  VkMenuItem* object = objectItem(s);
  if (!text.null() && !VkStrEmpty(text)) {
    for (const VkText& c : s->commands) {
      // Passes 0 as the default code, so help on one word leaves out the line about objects
      // without an action.
      if (VkStrAbbrevMatch(c, text) != 0 || VkWildMatch(text, c, 0) == 1) VkSelectionHelp(VkSelectionCommand(c), 1, 0);
    }
    if (object != nullptr) {
      // The object item is asked too, even when a command matched, since the text may also name
      // one of its choices.
      if (itemLineHooks().itemHelp) {
        itemLineHooks().itemHelp(object, text);
      } else {
        VkItemTtyHelp(object, text);
      }
    }
    return;
  }
  VkHelpHeading(VkItemLabel(s));
  for (const char* l : {"A selection in line mode is composed of one or more operations. If",
                        "more than one operation is required, the selection must be enclosed", "in parantheses: ( )",
                        "", "A single operation consists of an action, usually followed by a set",
                        "of objects. The action need not be specified. The default action is",
                        "the previous action used, and is initially set to: Include", "The legal operations are:",
                        ""}) {
    VkHelpLine(l);
  }
  for (const VkText& c : s->commands) VkSelectionHelp(VkSelectionCommand(c), 1, defaultOrInclude(s));
  VkHelpHeading(nullptr);
}

// Notes which button was used; VkSelectionJournalForm turns it into the journal word. A button
// whose parent is not a Selection changes nothing.
void VkSelectionNoteCommand(VkMenuItem* button) {
  if (button == nullptr) return;
  if (VkSelectionItem* s = vkSelection(button->parent)) s->jnlCommand = VkSelectionCommand(VkItemLabel(button));
}

bool VkSelectionJournalForm(VkMenuItem* item) {
  VkSelectionItem* s = vkSelection(item);
  if (s == nullptr) return false;
  const int code = s->jnlCommand;
  // The note serves one journal entry; clearing it keeps a later call from writing the same
  // command again.
  s->jnlCommand = 0;
  if (code == 0) {
    vkJnlPush(kVkTokQuoted, "( )", s);
    return false;
  }
  vkJnlPush(kVkTokWord, upperWord(byCode(code)->name), s);
  // True tells the caller that objects belong after the command word. Without a noted command the
  // entry is an empty "( )" and the answer is false.
  return vkSelectionTakesObjects(code) != 0;
}

// ---------------------------------------------------------------- buffer exchange

void vkSelectionBeforeCallback(VkMenuItem* item) {
  VkSelectionItem* s = item != nullptr ? vkSelection(item->parent) : nullptr;
  if (s == nullptr) {
    VkAiPutLog("FirstSelectn", 0);
    return;
  }
  // Removes the answers of an earlier command, so that vkSelectionAfterCallback finds these two
  // just when this callback has written them.
  VkAiDelete("ShowThese");
  VkAiDelete("ShowSelect");
  // 1 until an operation other than List has succeeded since the last reset, then 0. Items outside
  // a Selection get 0 above.
  VkAiPutLog("FirstSelectn", s->modified == 0 ? 1 : 0);
}

void vkSelectionAfterCallback(VkMenuItem* item) {
  if (item == nullptr || vkSelection(item->parent) == nullptr) return;
  Shown& sh = shown();
  // Emptied before reading, so each early return below leaves an empty list rather than the
  // previous one.
  sh = Shown{};
  if (!VkAiPresent("ShowThese")) return;
  int status = 0;
  VkTextVec texts = VkAiGetVecAsText("ShowThese", kVkTextType, status);
  if (status != 0 || texts.empty()) return;
  std::vector<int> marks;
  // Texts and marks are stored together or not at all; three texts with two marks are discarded,
  // because marks are looked up by the text's index.
  if (VkAiGetIvc("ShowSelect", marks) != 0 || marks.size() != texts.size()) return;
  sh.texts = std::move(texts);
  sh.marks = std::move(marks);
}

const VkTextVec& vkSelectionShown() { return shown().texts; }
const std::vector<int>& vkSelectionShownMarks() { return shown().marks; }

void resetSelectionsForTest() { shown() = Shown{}; }

}  // namespace wr
