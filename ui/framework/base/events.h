// ui/framework/base/events.h: the event operations that wrap every call of
// an application routine by a menu item (accept, update, fill, help, pick,
// choosing an item, opening a dialog, the start callback), the action codes,
// the framework's own small callbacks and the debug dialog's callbacks.
//
// The operations reach the menu-item tree, the exchange of the dialog's
// values with the framework's buffer, the journal, line mode and help only
// through VkItemHooks, which those parts of the framework install; a hook
// left empty is a step that does nothing (a tree of none: no fragments, no
// callback names). Action code: the ActTxt fragments of the item and its
// ancestors, root first, joined without separators, then the event's
// suffix ("+Hlp", "+Acc", "+Upd", "+Fil", "+Pck").
//
// Every operation takes a mode (1 the event comes from line mode, 0 from a
// window) and gives a VkCbkStatus: 0 done, 1 refused; -1 ends the program
// through VkExit, which does not return.
//
// State block: the installed hooks, the command-done action and how the
// last accept ended (resetEventsForTest()). Units: none.
#pragma once

#include <vector>

#include "ui/framework/base/strings.h"
#include "ui/framework/base/window_layer.h"

namespace wr {

inline constexpr int kVkCbkHelp = 0;
inline constexpr int kVkCbkAccept = 1;
inline constexpr int kVkCbkUpdate = 2;
inline constexpr int kVkCbkFill = 3;
inline constexpr int kVkCbkPick = 4;

// Integer properties of an item the operations ask for.
enum class VkItemQuery {
  IsDialog,     // a DialogBox or AttDialogBox
  IsList,       // a ListBox or PFListBox
  IsSelection,  // a Selection
  Exit,         // the Exit attribute
  Init,         // the Init attribute
  Obsolete,     // the Obsolete attribute
};
// Texts of an item the operations ask for.
enum class VkItemText { ActTxt, Label, Ident, SetState, Interrupt, TypeName };

// What a callback left in the buffer for the framework to follow (taken
// back by the fromBuffer hook).
struct VkCallbackRequests {
  VkText nextCallback;
  VkText nextAction;
  VkMenuItem* openDialog = nullptr;           // the dialog named under "OpenDialog"
  std::vector<VkMenuItem*> updateDialogs;     // those named under "UpdateDialog" that are shown
};

struct VkItemHooks {
  // The tree.
  VkMenuItem* (*parent)(const VkMenuItem* item) = nullptr;
  VkMenuItem* (*dialogOf)(const VkMenuItem* item) = nullptr;  // the DialogBox holding it
  VkText (*callback)(const VkMenuItem* item, int kind) = nullptr;  // CbkHlp ... CbkPck
  VkText (*text)(const VkMenuItem* item, VkItemText which) = nullptr;
  int (*query)(const VkMenuItem* item, VkItemQuery which) = nullptr;
  void (*setObsolete)(VkMenuItem* item, int value) = nullptr;
  VkMenuItem* (*debugMenu)() = nullptr;  // the Debug menu, found when the tree was built
  void (*mainMenuRefresh)() = nullptr;
  // The exchange with the framework's buffer.
  void (*stateToBuffer)(VkMenuItem* item) = nullptr;       // flags, states, lists, requests cleared
  // The controls (read for the event kVkCbk..., window mode) and the
  // fields; 1: a control refused its value (said), the callback is not run.
  int (*fieldsToBuffer)(VkMenuItem* item, int mode, int kind) = nullptr;
  VkCallbackRequests (*fromBuffer)(VkMenuItem* item, int mode) = nullptr;
  void (*bufferToItems)(VkMenuItem* dialog, int mode) = nullptr;  // values into the items (and controls)
  void (*refreshLists)(VkMenuItem* item) = nullptr;        // the lists that depend on the dialog
  void (*listFromBuffer)(VkMenuItem* item) = nullptr;      // a filled item takes its vector
  std::vector<VkMenuItem*> (*fillItems)(VkMenuItem* dialog) = nullptr;  // in the dialog's walk order
  void (*fillDefineLists)(VkMenuItem* dialog) = nullptr;   // of its List and NotFromList attributes
  void (*setCurrentState)(VkTextIn state) = nullptr;
  void (*dialogUpdate)(VkMenuItem* dialog) = nullptr;      // the window side's Update of a dialog
  bool (*answeredInLineMode)(const VkMenuItem* dialog) = nullptr;
  // Line mode, the journal and help.
  int (*lineModeGate)(VkMenuItem* item, int mode, int kind) = nullptr;  // 1: stop (it has said why)
  void (*journal)(VkMenuItem* item, int mode) = nullptr;   // log the dialog's command
  // Writes what the journal step logged, once the command's work is kept;
  // non-zero when the journal did not take it (reported).
  int (*journalCommit)() = nullptr;
  int (*helpTexts)(VkMenuItem* item) = nullptr;            // the help texts of its keys; -1 or 0
  // Graphics picks: the first hit value as the item's value or selection
  // (false when the item's type takes no picks); whether it is shown.
  bool (*takePick)(VkMenuItem* item, VkTextIn value) = nullptr;
  bool (*isShown)(const VkMenuItem* item) = nullptr;
  // The program's end: the journal's closing line; telling a parent process.
  void (*journalClose)() = nullptr;
  void (*parentExit)() = nullptr;
};

const VkItemHooks& vkItemHooks();
// Installs the hooks (a copy): take vkItemHooks(), fill your slots, install.
void installItemHooks(const VkItemHooks& hooks);

// The action code of the item for the kind (kVkCbkHelp ... kVkCbkPick); an
// unknown kind is reported as an error and gives the fragments alone.
VkText VkCbkActionTxt(const VkMenuItem* item, int kind);

int VkItemActivate(int mode, VkMenuItem* item);
int VkCbkAccept(int mode, VkMenuItem* item);
// What the application does after each command its accept callback took
// (status 0, the callbacks it asked for included), and after one it refused
// that kept objects it stored (vkNoteKept): the session saves what the
// command changed. 1 (the work could not be kept, and the action has said
// so) refuses the command: status 1, not journalled. kVkDoneUnsaved: the
// work is done but can no longer be saved (the database could not be
// written before): the command stands and is not journalled. None by
// default.
inline constexpr int kVkDoneUnsaved = 2;
void vkSetCommandDone(int (*done)());
// The accept callback in hand stored count more objects that stay should
// it be refused (installed as the application's AIKEPT). A command refused
// after it kept some is saved by the done action (and nothing more when
// that fails), said to be refused part-way with their number, and
// journalled with a mark saying so; one that kept none is refused as ever.
void vkNoteKept(int count);
// After VkCbkAccept (or VkItemActivate): the number of objects the command
// refused part-way made and kept, saved and to be journalled with the
// mark; 0 for any other end.
int vkCommandKept();
// The done action has said kVkDoneUnsaved: no command is journalled any
// more in this session.
bool vkCommandUnjournalled();
// What the application does after an accept that its callbacks refused
// (any status but 0) without keeping objects (vkNoteKept): the session
// takes back what the command changed, since it is not journalled. A
// refusal part-way whose save failed has been taken back by the done
// action, and a command the gate refused has not run: neither comes here.
// None by default.
void vkSetCommandRefused(void (*refused)());
// Asked before an accept callback runs, with its action code: non-zero
// (the gate has said why) refuses the command before it does anything.
// None by default.
void vkSetCommandGate(int (*gate)(VkTextIn action));
// What the application does after a command whose callback a signal that
// ends the session interrupted (the command counts as refused): the
// session drops what the command changed. None by default.
void vkSetCommandAbandoned(void (*abandoned)());
// What the application does once its start is complete (its start
// callback has run and the lists filled at start are filled), before the
// first command: the session makes the opening of its database final. It
// ends the program itself when it cannot. None by default.
void vkSetStartDone(void (*done)());
// Runs what vkSetStartDone installed.
void vkStartDone();
int VkCbkUpdate(int mode, VkMenuItem* item);
int VkCbkFill(int mode, VkMenuItem* item);
int VkCbkFillDialog(int mode, VkMenuItem* dialog);
int VkCbkHelp(int mode, VkMenuItem* item);
int VkCbkPick(int mode, VkMenuItem* item);
int VkCbkStartApplication();

// Registers "CBKMsgErr", "CBKMsgOK", "CBKDumErr", "CBKDumOK" (convention 2).
void VkCbkBuiltins();
// Registers "VkDebugVisCbk" and "VkDebugCbkCbk" (convention 2).
void VkDebugRegister();
// Queues a heading line of 70 characters indented by five blanks: dashes
// around the text, or a newline and 70 dashes without one.
void VkHelpHeading(VkTextIn text);
// Queues an empty line, five blanks, "----", two blanks, the text, an
// empty line.
void VkHelpSubheading(VkTextIn text);
// Queues five blanks, the text, a line end.
void VkHelpLine(VkTextIn text);

// For tests: no hooks.
void resetEventsForTest();

}  // namespace wr
