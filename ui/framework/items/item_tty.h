// ui/framework/items/item_tty.h: the items' side of line mode: the token
// that the line-mode interpreter hands to an item, the statuses an item
// answers, the hooks through which items reach the interpreter and the
// journal, and the per-item entries the interpreter calls (input of one
// token, default, prompt, offered words, "?" and "??").
//
// The interpreter (line mode) splits a line into VkTtyTokens and gives
// each to the current item; the value items (InputField, ListBox,
// MListBox, Matrix, PFListBox, TextEdit, ToggleButton, Selection) take
// their values here. Choosing items (menus, option and radio boxes) are the
// interpreter's own.
//
// Hooks: line mode installs what it offers (installItemLineHooks); an
// empty hook does nothing (no journal entries, no command file read, the
// object item of a Selection takes its token through VkItemTtyInput).
//
// State block: the installed hooks (resetItemLineHooksForTest()).
#pragma once

#include <vector>

#include "ui/framework/base/strings.h"
#include "ui/framework/base/text_lists.h"

namespace wr {

struct VkMenuItem;

// Token kinds of a line-mode command (shared with the journal's kinds).
enum VkTtyKind : int {
  kVkTokEnd = 0,        // end of line
  kVkTokInteger = 1,    // a whole number
  kVkTokReal = 2,       // any other number
  kVkTokQuoted = 3,     // 'text'
  kVkTokName = 4,       // letters, digits, "_" and "-", beginning with a letter or digit
  kVkTokWord = 5,       // any other word
  kVkTokColon = 6,      // ":" accept one default
  kVkTokSemicolon = 7,  // ";" accept defaults
  kVkTokQuery = 8,      // "?"
  kVkTokAbort = 9,      // ".."
  kVkTokInsert = 10,    // "#"
  kVkTokComment = 11,   // "%"
  kVkTokCalc = 12,      // "$"
  kVkTokShell = 13,     // "!"
  kVkTokHelp = 14,      // "word??"
  kVkTokPrevious = 15,  // "-?"
  kVkTokFiles = 16,     // "@?"
  kVkTokFile = 17,      // "@"
  kVkTokLoop = 18,      // "LOOP"
  kVkTokEndLoop = 19,   // "END"
  kVkTokCloseFile = 20, // "@.."
  kVkTokOpen = 21,      // "("
  kVkTokClose = 22,     // ")"
  kVkTokBack = 23,      // "<<<"
  kVkJnlReplaceStart = 24,  // journal only: a JnlReplace text follows
  kVkJnlLineBreak = 25,     // journal only: a line break
};

// One token: kind, the values of a number, the processed text (the word
// without markers, the text inside quotes) and the text as typed.
struct VkTtyToken {
  int kind = kVkTokEnd;
  int integer = 0;
  double real = 0;
  VkText text;
  VkText source;
};

// The journal's drop of a begun row of a value list (its entries back to
// the newest value boundary or opening).
inline constexpr int kVkJnlDropRow = -3;

// Statuses of an item's line-mode input.
inline constexpr int kVkTtyLoopClosed = 1;
inline constexpr int kVkTtyReached = 2;
inline constexpr int kVkTtyRefused = 3;
inline constexpr int kVkTtyMore = 4;
inline constexpr int kVkTtyDone = 5;
// A choosing item that offers no choice of its own: its first valid
// alternative (the item reached; none: the command cannot go on) is taken
// as if chosen.
inline constexpr int kVkTtyNoChoice = 6;

struct VkItemLineHooks {
  // True while commands are read from a command file.
  bool (*commandFileRead)() = nullptr;
  // The journal's pending entries: push (kind, text, item), a value
  // boundary, withdraw the newest piece, drop back (n as the journal
  // says), write the pending line (suppress, drop).
  void (*jnlPush)(int kind, VkTextIn text, VkMenuItem* item) = nullptr;
  void (*jnlPushSeparator)(VkMenuItem* item) = nullptr;
  void (*jnlPop)() = nullptr;
  void (*jnlDrop)(int n) = nullptr;  // kVkJnlDropRow: back to the newest value boundary
  void (*jnlWrite)(int suppress, int drop) = nullptr;
  // The input of a token at any item, with the item it reached.
  int (*menuItemInput)(VkMenuItem* item, VkTtyToken& token, VkMenuItem*& reached) = nullptr;
  // "?" and "??" and the choice words of any item.
  void (*showChoices)(VkMenuItem* item, VkTextIn text) = nullptr;
  void (*itemHelp)(VkMenuItem* item, VkTextIn text) = nullptr;
  VkTextVec (*choices)(VkMenuItem* item) = nullptr;
  // The help on selecting in line mode (with or without its paragraph on
  // wildcards).
  void (*selectionHelp)(int wildcards) = nullptr;
  // Runs a dialog in line mode to its end (the start-up dialog): 1 done,
  // 0 aborted or input ended.
  int (*runDialog)(VkMenuItem* dialog) = nullptr;
};

const VkItemLineHooks& itemLineHooks();
void installItemLineHooks(const VkItemLineHooks& hooks);

// The hooks' services as the items call them (empty hooks do nothing).
bool vkCommandFileRead();
void vkJnlPush(int kind, VkTextIn text, VkMenuItem* item);
void vkJnlPushSeparator(VkMenuItem* item);
void vkJnlPop();
void vkJnlDrop(int n);
void vkJnlWrite(int suppress, int drop);

// ---- the entries the interpreter calls, by the item's type ----
// The input of one token: 3 refused, 4 more input wanted, 5 done (a
// Selection also 2); the messages of a refusal are queued. An item that
// takes no values here gives 3 after "Illegal MenuItem type: %d used in
// VkTtyMenuItemInput".
int VkItemTtyInput(VkMenuItem* item, VkTtyToken& token);
// The same through the interpreter's hook when it is installed: the
// status and the item reached.
int vkTtyMenuItemInput(VkMenuItem* item, VkTtyToken& token, VkMenuItem*& reached);
// What ":" and ";" take at the item; none when there is none.
VkText VkItemTtyDefault(VkMenuItem* item);
// The prompt text (before the default): the type's own, else the first
// Prompt, else the label.
VkText VkItemTtyPrompt(VkMenuItem* item);
// The words offered at the item (completion).
VkTextVec VkItemTtyWords(VkMenuItem* item);
// "?" with the text typed before it (none for "?" alone); flushed as
// information.
void VkItemTtyShowChoices(VkMenuItem* item, VkTextIn text);
// "??": the type's own description (queued; the interpreter flushes).
void VkItemTtyHelp(VkMenuItem* item, VkTextIn text);

// The token of one word of a command line, classified in the order line
// mode uses: "(" ")" ":" ";" (the last without a source text), "..",
// "<<<", LOOP and END (any case), "word??", "-?", "@?", "@..", "?" at
// either end, "#" or "@" first, a 'quoted text', an integer, a real, a name
// (letters, digits, "_" and "-", beginning with a letter or digit), any
// other word. The processed text is the word without its markers.
VkTtyToken VkTtyWordToken(std::string_view word);

// ---- line-mode words ----
// The label trimmed, blanks as hyphens, upper case.
VkText VkTtyWord(VkTextIn label);
// Whether line mode offers the item.
bool VkTtyItemValid(VkMenuItem* item);
// Choosing items: menus, option and radio boxes, and items with Select.
bool vkTtyChoosing(const VkMenuItem* item);
// The names that the word (wildcard or abbreviation; none: all) selects,
// each as its line-mode word (or as given), a marked one in parentheses.
VkTextVec VkNamesList(VkTextIn word, const VkTextVec& names, const std::vector<int>* marks, bool asGiven);


// For tests: no hooks.
void resetItemLineHooksForTest();

}  // namespace wr
