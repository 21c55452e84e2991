// ui/framework/tty/window_form.cpp: the journal form of a command given in
// a window, the line-mode gate and the dialogs line mode answers.
#include "ui/framework/tty/window_form.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/list_items.h"
#include "ui/framework/items/matrix.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/items/selection.h"
#include "ui/framework/linemode/journal.h"
#include "ui/framework/tty/interpreter.h"
#include "ui/framework/tty/navigation.h"

namespace wr {
namespace {

// The accept the gate let through last (the journal step follows it).
struct Gate {
  const VkMenuItem* item = nullptr;
  int kind = -1;
};

Gate& gate() {
  static Gate g;
  return g;
}

// The command logged by the journal step, not yet written.
std::vector<std::string>& pendingLines() {
  static std::vector<std::string> lines;
  return lines;
}

bool opensDialog(const VkMenuItem* item) {
  return item->firstChild != nullptr && (item->firstChild->type == kVkDialogBox || item->firstChild->type == kVkAttDialogBox);
}

// The line-mode word of an item (the trailing dots of a button that opens
// a dialog or has Line left out).
VkText wordOf(const VkMenuItem* item) {
  VkText w = VkTtyWord(VkItemLabel(item));
  const bool button = item->type == kVkMenuButton || item->type == kVkPushButton;
  if (w && button && (item->line != 0 || opensDialog(item))) {
    while (!w->empty() && w->back() == '.') w->pop_back();
  }
  return w;
}

void pushWord(const VkMenuItem* item) {
  if (const VkText w = wordOf(item); w && !w->empty()) VkJnlPush(kJnlWord, w, item);
}

// The word with the item's journal additions.
void pushWordWithAdditions(const VkMenuItem* item) {
  if (!item->jnlReplace.empty()) {
    VkJnlPush(kJnlReplace, nullptr, item);
    for (const VkText& r : item->jnlReplace) VkJnlPush(kJnlValue, r, item);
  }
  pushWord(item);
  for (int i = 0; i < item->jnlNewline; ++i) VkJnlPush(kJnlNewline, nullptr, item);
}

bool transparent(VkMenuItem* item) { return VkMenuItemGetTransparent(item) == 1; }

// The path from the top to the target: every item's word but the root's,
// a button that stands for the dialog it opens left out.
bool pushPath(VkMenuItem* target) {
  VkMenuItem* root = vkTtyRoot();
  std::vector<VkMenuItem*> chain;
  VkMenuItem* p = target;
  for (; p != nullptr && p != root; p = p->parent) chain.insert(chain.begin(), p);
  if (p == nullptr) return false;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    VkMenuItem* e = chain[i];
    VkMenuItem* next = i + 1 < chain.size() ? chain[i + 1] : nullptr;
    if ((e->type == kVkMenuButton || e->type == kVkPushButton) && next != nullptr && e->firstChild == next &&
        vkIsDialog(next)) {
      continue;
    }
    if (e->type == kVkMenuBar) {
      VkJnlPush(kJnlInsert, "#", e);
      continue;
    }
    pushWordWithAdditions(e);
  }
  return true;
}

void cannotWrite() {
  VkMsgAppend("This command does not comply with the rules for line ");
  VkMsgAppend("mode syntax.\nIt has not been logged. A Nolog ");
  VkMsgAppend("attribute should be used.\n");
  VkMsgFlush(kVkMsgWarning, nullptr);
}

// The kind of an entry that stands for a selection's own form.
constexpr int kOwnForm = 0;

// A journal entry of a dialog's form, kept until the form is whole.
struct FormEntry {
  int kind = 0;
  VkText text;
  VkMenuItem* item = nullptr;
};
using Form = std::vector<FormEntry>;

// One writing of a dialog's form: the items met, and whether it notes the
// forms of the loops' children (as the dialog shows them) instead.
struct FormRun {
  const VkMenuItem* dialog = nullptr;
  std::set<VkMenuItem*> seen;
  bool noting = false;
};

// The form of each child of a dialog's loops as the dialog was shown or
// last accepted: a child whose form is the same is left out of the loop.
using ChildForms = std::map<const VkMenuItem*, std::vector<VkText>>;
std::map<const VkMenuItem*, ChildForms>& shownForms() {
  static std::map<const VkMenuItem*, ChildForms> forms;
  return forms;
}

// The dialog whose form the pending lines are.
VkMenuItem*& pendingDialog() {
  static VkMenuItem* dialog = nullptr;
  return dialog;
}

void addWord(Form& out, VkMenuItem* item) {
  if (const VkText w = wordOf(item); w && !w->empty()) out.push_back({kJnlWord, w, item});
}

std::vector<VkText> textsOf(const Form& form) {
  std::vector<VkText> texts;
  for (const FormEntry& e : form) texts.push_back(e.kind == kOwnForm ? VkText{} : e.text);
  return texts;
}

bool addItems(VkMenuItem* first, const VkMenuItem* within, FormRun& run, Form& out);

// A dialog or a Label where line mode chooses the fields in a loop.
bool choosesInLoop(VkMenuItem* item) {
  return (vkIsDialog(item) || item->type == kVkLabel) && vkTtyChoosing(item);
}

// The item line mode walks to after a loop's items (none after a
// dialog's).
VkMenuItem* afterLoop(VkMenuItem* loop) {
  if (vkIsDialog(loop)) return nullptr;
  VkMenuItem* after = VkTtyNextItem(loop);
  while (after != nullptr && VkItemIsBelow(after, loop)) after = VkTtyNextItem(after);
  return after;
}

// Whether a field the walk from the child reaches has no value: line mode
// would not have been given that child. A loop below leaves out what it
// lacks.
bool lacksValue(VkMenuItem* child) {
  for (VkMenuItem* i = child; i != nullptr && (i == child || VkItemIsBelow(i, child));) {
    if (choosesInLoop(i)) {
      i = afterLoop(i);
      continue;
    }
    if ((i->type == kVkInputField || i->type == kVkListBox) && !VkMenuItemGetValue(i)) return true;
    i = VkTtyNextItem(i);
  }
  return false;
}

// LOOP, each offered child's word with its own form in turn, END; a child
// whose form is as the dialog showed it, or that lacks a value, is left
// out (a value the desktop alone offers, such as its own display device,
// is not written for line mode to refuse).
bool addLoop(VkMenuItem* item, FormRun& run, Form& out) {
  out.push_back({kJnlLoop, std::string("LOOP"), item});
  for (VkMenuItem* c : vkTtyOfferedChildren(item)) {
    FormRun whole{run.dialog, run.seen, run.noting};
    Form full;
    addWord(full, c);
    if (!addItems(c, c, whole, full)) return false;
    ChildForms& forms = shownForms()[run.dialog];
    if (run.noting) {
      forms[c] = textsOf(full);
      continue;
    }
    // (A selection's own form is not kept: its child is always written.)
    const auto shown = forms.find(c);
    const bool own = std::any_of(full.begin(), full.end(), [](const FormEntry& e) { return e.kind == kOwnForm; });
    if (lacksValue(c) || (!own && shown != forms.end() && shown->second == textsOf(full))) continue;
    // The child is written as just formed: its entries, and its items as met.
    out.insert(out.end(), full.begin(), full.end());
    run.seen = std::move(whole.seen);
  }
  out.push_back({kJnlEnd, std::string("END"), item});
  return true;
}

// The items in line-mode order from the first while they lie within the
// item (null: the whole dialog); false when they cannot be written.
bool addItems(VkMenuItem* first, const VkMenuItem* within, FormRun& run, Form& out) {
  for (VkMenuItem* i = first; i != nullptr;) {
    if (within != nullptr && i != within && !VkItemIsBelow(i, within)) break;
    if (i->type == kVkPushButton && i->line == 0) break;  // the accept point
    if (!run.seen.insert(i).second) {
      if (!run.noting) cannotWrite();
      return false;
    }
    for (int n = 0; n < i->jnlNewline; ++n) out.push_back({kJnlNewline, {}, i});
    if (choosesInLoop(i)) {
      if (!addLoop(i, run, out)) return false;
      i = afterLoop(i);
      continue;
    }
    const auto words = [&](const VkTextVec& ws) {
      for (const VkText& w : ws) out.push_back({kJnlWord6, w, i});
    };
    switch (i->type) {
      case kVkFixedmenu:
      case kVkOptionMenu:
      case kVkRadioBox:
        if (VkMenuItem* chosen = VkMenuItemGetChoice(i); chosen != nullptr && !transparent(chosen)) addWord(out, chosen);
        break;
      case kVkInputField:
      case kVkListBox: out.push_back({kJnlValue, vkJnlQuoteValue(VkMenuItemGetValue(i)), i}); break;
      case kVkMatrix: words(VkMatrixJournalWords(i)); break;
      case kVkTextEdit: words(VkTextEditJournalWords(i)); break;
      case kVkMListBox:
        out.push_back({kJnlOpen, std::string("("), i});
        out.push_back({kJnlWord, std::string("ONLY"), i});
        for (const VkText& s : vkMListBox(i)->selected) out.push_back({kJnlValue, vkJnlQuoteValue(s), i});
        out.push_back({kJnlClose, std::string(")"), i});
        break;
      case kVkSelection: out.push_back({kOwnForm, {}, i}); break;  // pushed in turn
      case kVkOptionButton:
      case kVkRadioButton:
        if (!transparent(i)) addWord(out, i);
        break;
      case kVkPFListBox:
        out.push_back({kJnlLoop, std::string("LOOP"), i});
        words(VkPFListBoxJournalWords(i, 0));
        out.push_back({kJnlEnd, std::string("END"), i});
        break;
      case kVkPushButton: addWord(out, i); break;
      case kVkToggleButton: out.push_back({kJnlWord, VkMenuItemGetValue(i), i}); break;
      default: break;
    }
    i = VkTtyNextItem(i);
  }
  return true;
}

// The dialog's items in line-mode order (a dialog that chooses its fields
// as a loop of them); false when it cannot be written.
bool pushDialog(VkMenuItem* dialog) {
  FormRun run;
  run.dialog = dialog;
  Form form;
  if (!addItems(VkTtyNextItem(dialog), nullptr, run, form)) return false;
  // A dialog of a loop whose children are all as it showed them changes
  // nothing: no line.
  if (form.size() == 2 && form.front().kind == kJnlLoop && form.back().kind == kJnlEnd) return false;
  for (const FormEntry& e : form) {
    if (e.kind == kOwnForm) {
      (void)VkSelectionJournalForm(e.item);
    } else {
      VkJnlPush(e.kind, e.text, e.item);
    }
  }
  pendingDialog() = dialog;
  return true;
}

bool isAcceptingItem(const VkMenuItem* item) {
  return item->type == kVkPushButton || item->type == kVkMenuButton || item->type == kVkToggleButton;
}

// Pushes the journal form of the command that accepting the item gives.
bool pushForm(VkMenuItem* item) {
  VkMenuItem* dialog = VkItemDialogBox(item);
  if (!pushPath(dialog != nullptr ? dialog : item)) return false;
  return dialog == nullptr || (dialog->noLog == 0 && pushDialog(dialog));
}

void dropPending() {
  for (int guard = 0; VkJnlPending() && guard < 100000; ++guard) VkJnlDrop(-2);
}

}  // namespace

void vkWindowJournal(VkMenuItem* item, int mode) {
  Gate& g = gate();
  const bool accepted = g.item == item && g.kind == kVkCbkAccept;
  g = Gate{};
  if (mode != 0 || vkLineMode() || item == nullptr || !accepted || !isAcceptingItem(item)) return;
  if (vkTtyTakeReplaced()) return;
  if (item->noLog != 0 || item->graphics != 0) return;
  if (vkTtyCommandInProgress()) return;
  pendingLines() = vkWindowJournalLines(item);
}

void vkWindowFormShown(VkMenuItem* dialog) {
  if (dialog == nullptr || dialog->noLog != 0) return;
  FormRun run;
  run.dialog = dialog;
  run.noting = true;
  shownForms()[dialog].clear();
  Form form;
  (void)addItems(VkTtyNextItem(dialog), nullptr, run, form);
}

int vkWindowJournalCommit() {
  std::vector<std::string> lines;
  lines.swap(pendingLines());
  VkMenuItem* dialog = pendingDialog();
  pendingDialog() = nullptr;
  int status = 0;
  // A command refused part-way keeps its mark before its first line.
  int kept = vkCommandKept();
  for (const std::string& l : lines) {
    VkJnlPushText(l);
    if (status == 0) {
      status = kept > 0 ? vkJnlWriteRefused(std::exchange(kept, 0), false) : VkJnlWrite(false, true);
    } else {
      VkJnlDrop(0);
    }
  }
  // What the dialog holds now is kept: its next form leaves it out.
  if (status == 0 && !lines.empty()) vkWindowFormShown(dialog);
  return status;
}

std::vector<std::string> vkWindowJournalLines(VkMenuItem* item) {
  dropPending();
  std::vector<std::string> lines;
  if (item != nullptr && pushForm(item)) lines = vkJnlCommandLines();
  dropPending();
  return lines;
}

int vkLineModeGate(VkMenuItem* item, int mode, int kind) {
  gate() = Gate{item, kind};
  // A new accept begins: nothing logged before it is left to write.
  if (kind == kVkCbkAccept) pendingLines().clear();
  if (mode != 0 || vkLineMode() || !vkTtyCommandInProgress()) return 0;
  if (item != nullptr && VkMenuItemGetExit(item) == 1) {
    VkQuit();
    return 1;
  }
  VkMsgAppend("Complete linemode command first.\n");
  VkMsgFlush(kVkMsgError, vkTreeMainWindow());
  windowLayer().WiArrowCursor();
  gate() = Gate{};
  return 1;
}

bool vkAnsweredInLineMode(const VkMenuItem* dialog) {
  if (dialog == nullptr || !vkTtyCommandInProgress()) return false;
  for (VkMenuItem* p : vkTtyPath()) {
    if (p == dialog || (p != nullptr && VkItemDialogBox(p) == dialog)) return true;
  }
  return false;
}

}  // namespace wr
