// ui/framework/base/events.cpp: action codes, the event operations around
// a callback, the framework's small callbacks and the debug callbacks.
#include "ui/framework/base/events.h"

#include <array>
#include <string>
#include <utility>

#include "platform/end_signals.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"

namespace wr {
namespace {

VkItemHooks& hooks() {
  static VkItemHooks h;
  return h;
}

int (*&commandDone())() {
  static int (*done)() = nullptr;
  return done;
}

int (*&commandGate())(VkTextIn) {
  static int (*gate)(VkTextIn) = nullptr;
  return gate;
}

void (*&commandAbandoned())() {
  static void (*abandoned)() = nullptr;
  return abandoned;
}

void (*&commandRefused())() {
  static void (*refused)() = nullptr;
  return refused;
}

void (*&startDone())() {
  static void (*done)() = nullptr;
  return done;
}

bool windowMode() { return !vkLineMode(); }

// How the accept in hand ends: the objects its callbacks said they kept,
// and, once it has ended, those kept by a refusal part-way.
struct CommandEnd {
  int noted = 0;
  int kept = 0;
};

CommandEnd& commandEnd() {
  static CommandEnd e;
  return e;
}

// The done action said that nothing can be saved any more: from then on
// no command is journalled.
bool& journalStopped() {
  static bool stopped = false;
  return stopped;
}

// A signal that came while a command's callback ran ends the session: what
// the command changed (all of it, or the part done before it stopped) is
// not kept, and the command counts as refused, so it is not journalled. A
// callback that finished its work (status 0) may have said so: the last
// word about the command is that it is not kept (one that stopped has said
// why).
bool abandonedBySignal(int status = 0) {
  if (endSignal() == 0) return false;
  if (commandAbandoned()) commandAbandoned()();
  if (status == 0) {
    VkMsgAppend("The command is not kept: a signal ends the session.\n");
    VkMsgFlush(kVkMsgWarning, nullptr);
  }
  return true;
}

VkText textOf(const VkMenuItem* item, VkItemText which) {
  return item && hooks().text ? hooks().text(item, which) : VkText();
}

int queryOf(const VkMenuItem* item, VkItemQuery which) {
  return item && hooks().query ? hooks().query(item, which) : 0;
}

VkText callbackOf(const VkMenuItem* item, int kind) {
  return item && hooks().callback ? hooks().callback(item, kind) : VkText();
}

VkMenuItem* dialogOf(const VkMenuItem* item) {
  return item && hooks().dialogOf ? hooks().dialogOf(item) : nullptr;
}

void busyCursor() {
  if (windowMode()) windowLayer().WiBusyCursor();
}

void arrowCursor() {
  if (windowMode()) windowLayer().WiArrowCursor();
}

// The framework's state, and the fields of the item's dialog, into the
// cleared buffer for an event of the kind: 1 when a field failed
// validation.
int prepareBuffer(VkMenuItem* item, int mode, int kind) {
  VkAiClear();
  if (hooks().stateToBuffer) hooks().stateToBuffer(item);
  return hooks().fieldsToBuffer ? hooks().fieldsToBuffer(item, mode, kind) : 0;
}

VkCallbackRequests takeBack(VkMenuItem* item, int mode) {
  return hooks().fromBuffer ? hooks().fromBuffer(item, mode) : VkCallbackRequests{};
}

int callFor(VkTextIn name, const VkMenuItem* item, int kind) {
  return VkCbkCallByName(name, VkCbkActionTxt(item, kind));
}

// After a status of 0: the dependent lists, then the update event of every
// shown dialog the callback named (window mode).
void refreshAfter(VkMenuItem* item, const VkCallbackRequests& r) {
  if (hooks().refreshLists) hooks().refreshLists(item);
  if (!windowMode()) return;
  for (VkMenuItem* d : r.updateDialogs) VkCbkUpdate(0, d);
}

void journalFor(VkMenuItem* item, int mode) {
  if (hooks().journal) hooks().journal(item, mode);
}

// A command its callbacks refused is not journalled: what it changed is
// taken back (by the application), so that the database holds what its
// journal replays.
int refusedCommand(int status) {
  commandEnd().noted = 0;
  if (commandRefused()) commandRefused()();
  return status;
}

// A command refused after it stored objects that stay (its callbacks said
// how many): what it changed is saved as after an accepted command, and it
// is journalled with its refusal marked, so that a replay of the journal
// makes the same objects and meets the same refusal. One that kept none is
// refused as ever, and one whose save fails is refused by the done action,
// which has said so and taken its work back.
int refusedAfterStoring(VkMenuItem* item, int mode) {
  const int kept = std::exchange(commandEnd().noted, 0);
  if (kept <= 0) return refusedCommand(1);
  if (commandDone() && commandDone()() != 0) return 1;
  VkMsgAppend("The command is refused part-way: the " + std::to_string(kept) +
              (kept == 1 ? " object it made or changed is kept.\n" : " objects it made or changed are kept.\n"));
  VkMsgFlush(kVkMsgWarning, nullptr);
  commandEnd().kept = kept;
  journalFor(item, mode);
  if (hooks().journalCommit && hooks().journalCommit() != 0) commandEnd().kept = 0;
  return 1;
}

void builtinMessage(const char* text, int kind) {
  VkMsgAppend("Action text: " + std::string(text ? text : ""));
  VkMsgAppend("\n");
  VkMsgFlush(kind, nullptr);
}

void cbkMsgOK(const char* text, int& status) {
  builtinMessage(text, kVkMsgInfo);
  status = 0;
}

void cbkMsgErr(const char* text, int& status) {
  builtinMessage(text, kVkMsgWarning);
  status = 1;
}

void cbkDumOK(const char*, int& status) { status = 0; }
void cbkDumErr(const char*, int& status) { status = 1; }

void debugVisCbk(const char* text, int& status) {
  VkMenuItem* menu = hooks().debugMenu ? hooks().debugMenu() : nullptr;
  const std::string code = text ? text : "";
  if (!menu || (code != "Dbg+Vis+Acc" && code != "Dbg+Hid+Acc")) {
    status = 1;
    return;
  }
  const int wanted = code == "Dbg+Vis+Acc" ? 0 : 1;
  const bool changed = queryOf(menu, VkItemQuery::Obsolete) != wanted;
  if (hooks().setObsolete) hooks().setObsolete(menu, wanted);
  if (changed && hooks().mainMenuRefresh) hooks().mainMenuRefresh();
  status = 0;
}

constexpr std::array<std::string_view, 3> kLevelNames = {"Off", "Error", "All"};
constexpr std::array<std::string_view, 4> kDumpNames = {"Off", "From Varnik", "To Varnik", "All"};

template <std::size_t N>
std::string_view nameAt(const std::array<std::string_view, N>& names, int v) {
  return v >= 0 && v < static_cast<int>(N) ? names[static_cast<std::size_t>(v)] : names[0];
}

template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& names, const VkText& t, int otherwise) {
  for (std::size_t i = 0; i < N; ++i) {
    if (t && *t == names[i]) return static_cast<int>(i);
  }
  return otherwise;
}

void flushWith(const std::string& text, int kind) {
  VkMsgAppend(text);
  VkMsgAppend("\n");
  VkMsgFlush(kind, nullptr);
}

// One setting of the debug dialog read back: the new value, announced
// when it changed; an unreadable text is reported and keeps the value.
template <std::size_t N>
int readSetting(const char* ident, const std::array<std::string_view, N>& names, int current,
                bool keepUnknown, const char* setting, const char* cannot) {
  VkText t;
  if (VkAiGetTxt(ident, t) != 0) {
    flushWith(cannot, kVkMsgError);
    return current;
  }
  const int v = indexOf(names, t, keepUnknown ? current : 0);
  if (v != current) flushWith(std::string(setting) + std::string(nameAt(names, v)), kVkMsgInfo);
  return v;
}

void debugCbkCbk(const char* text, int& status) {
  const std::string code = text ? text : "";
  status = 0;
  if (text && code == "Dbg+Cbk+Upd") {
    auto putDefault = [](const char* ident, std::string_view value, const char* cannot) {
      if (VkAiPutTxt(ident, value) != 0) flushWith(cannot, kVkMsgWarning);
    };
    putDefault("Header", nameAt(kLevelNames, vkCbkDebugLevel()), "Cannot set default Header value");
    putDefault("XSPr", nameAt(kLevelNames, vkXsPrintSwitch()), "Cannot set default XS print switch");
    putDefault("Buffer", nameAt(kDumpNames, vkBufferDumpSwitch()), "Cannot set default data buffer dump switch");
  } else if (text && code == "Dbg+Cbk+Acc") {
    vkSetCbkDebugLevel(readSetting("Header", kLevelNames, vkCbkDebugLevel(), true,
                                   "Setting Callback Header Debug option to: ", "Cannot get Header value"));
    vkSetXsPrintSwitch(readSetting("XSPr", kLevelNames, vkXsPrintSwitch(), false, "Setting XS print switch to: ",
                                   "Cannot get XS print switch"));
    vkSetBufferDumpSwitch(readSetting("Buffer", kDumpNames, vkBufferDumpSwitch(), false,
                                      "Setting data buffer dump switch to: ", "Cannot get data buffer dump switch"));
  } else {
    VkMsgAppend("VkDebugCbkCbk called with ");
    VkMsgAppend(text ? "illegal Action: " + code : std::string("NULL Action text"));
    VkMsgAppend("\n");
    VkMsgFlush(kVkMsgError, nullptr);
    status = 1;
  }
}

template <class R>
void registerBuiltin(R routine, const char* name) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(routine), name, 2);
}

}  // namespace

const VkItemHooks& vkItemHooks() { return hooks(); }
void installItemHooks(const VkItemHooks& h) { hooks() = h; }

VkText VkCbkActionTxt(const VkMenuItem* item, int kind) {
  static constexpr std::array<std::string_view, 5> kSuffix = {"+Hlp", "+Acc", "+Upd", "+Fil", "+Pck"};
  std::string code;
  if (kind >= 0 && kind < static_cast<int>(kSuffix.size())) {
    code = std::string(kSuffix[static_cast<std::size_t>(kind)]);
  } else {
    VkMsgAppend("VkCbkActionTxt called with unknown ");
    VkMsgAppend("callback type\n");
    VkMsgFlush(kVkMsgError, nullptr);
  }
  for (const VkMenuItem* it = item; it; it = hooks().parent ? hooks().parent(it) : nullptr) {
    if (const VkText f = textOf(it, VkItemText::ActTxt)) code = *f + code;
  }
  return code;
}

int VkCbkAccept(int mode, VkMenuItem* item) {
  const VkText name = callbackOf(item, kVkCbkAccept);
  VkMsgSetItem(dialogOf(item));
  int status = 0;
  VkCallbackRequests req;
  commandEnd() = CommandEnd{};
  if (name) {
    if (prepareBuffer(item, mode, kVkCbkAccept) != 0) return 1;
    if (hooks().lineModeGate && hooks().lineModeGate(item, mode, kVkCbkAccept) != 0) return 1;
    if (commandGate() && commandGate()(VkCbkActionTxt(item, kVkCbkAccept)) != 0) return 1;
    status = callFor(name, item, kVkCbkAccept);
    req = takeBack(item, mode);
    if (abandonedBySignal(status)) return 1;
    if (status == 1) return refusedAfterStoring(item, mode);
    if (status == -1 || queryOf(item, VkItemQuery::Exit) != 0) VkExit();
  }
  journalFor(item, mode);
  if (status != 0) return refusedCommand(status);
  refreshAfter(item, req);
  while (req.nextCallback && status == 0) {
    if (hooks().stateToBuffer) hooks().stateToBuffer(item);
    const VkText action = req.nextAction ? req.nextAction : VkCbkActionTxt(item, kVkCbkAccept);
    status = VkCbkCallByName(req.nextCallback, action);
    VkCallbackRequests next = takeBack(item, mode);
    if (abandonedBySignal(status)) return 1;
    if (status == 1) return refusedAfterStoring(item, mode);
    if (status == -1) VkExit();
    if (status != 0) return refusedCommand(status);
    refreshAfter(item, next);
    next.openDialog = next.openDialog ? next.openDialog : req.openDialog;
    req = std::move(next);
  }
  if (abandonedBySignal()) return 1;
  // The command is the unit of work: what it changed is kept before the
  // dialog opens its next one (and before line mode journals it); a
  // command whose work could not be kept is refused, and not journalled;
  // one whose work can no longer be saved stands unjournalled.
  const int done = commandDone() ? commandDone()() : 0;
  if (done == kVkDoneUnsaved) {
    journalStopped() = true;
  } else if (done != 0) {
    return 1;
  } else if (!journalStopped() && hooks().journalCommit && hooks().journalCommit() != 0) {
    return 1;
  }
  if (windowMode() && req.openDialog) windowLayer().WiPopDialog(req.openDialog);
  return status;
}

void vkSetCommandDone(int (*done)()) { commandDone() = done; }
void vkNoteKept(int count) {
  if (count > 0) commandEnd().noted += count;
}
int vkCommandKept() { return commandEnd().kept; }
bool vkCommandUnjournalled() { return journalStopped(); }
void vkSetCommandGate(int (*gate)(VkTextIn action)) { commandGate() = gate; }
void vkSetCommandAbandoned(void (*abandoned)()) { commandAbandoned() = abandoned; }
void vkSetCommandRefused(void (*refused)()) { commandRefused() = refused; }
void vkSetStartDone(void (*done)()) { startDone() = done; }
void vkStartDone() {
  if (startDone()) startDone()();
}

int VkCbkUpdate(int mode, VkMenuItem* item) {
  VkText name = callbackOf(item, kVkCbkUpdate);
  VkMenuItem* dialog = dialogOf(item);
  if (!name) name = callbackOf(dialog, kVkCbkUpdate);
  if (!name) return 0;
  VkMsgSetItem(dialog);
  if (prepareBuffer(item, mode, kVkCbkUpdate) != 0) return 1;
  if (hooks().lineModeGate && hooks().lineModeGate(item, mode, kVkCbkUpdate) != 0) return 1;
  const int status = callFor(name, item, kVkCbkUpdate);
  if (status == -1) VkExit();
  const VkCallbackRequests req = takeBack(item, mode);
  if (status == 1) return 1;
  if (hooks().bufferToItems) hooks().bufferToItems(dialog ? dialog : item, mode);
  if (queryOf(item, VkItemQuery::Exit) == 1) VkExit();
  journalFor(item, mode);
  if (status == 0) {
    refreshAfter(item, req);
    if (windowMode() && req.openDialog) windowLayer().WiPopDialog(req.openDialog);
  }
  return status;
}

int VkCbkFill(int /*mode: both modes fill alike*/, VkMenuItem* item) {
  const VkText name = callbackOf(item, kVkCbkFill);
  if (!name) return 0;
  VkMenuItem* dialog = dialogOf(item);
  VkMsgSetItem(dialog);
  busyCursor();
  const bool list = queryOf(item, VkItemQuery::IsList) != 0;
  const VkText ident = textOf(item, VkItemText::Ident);
  if (list) VkAiSetUndefined(ident);
  const int status = callFor(name, item, kVkCbkFill);
  if (status != 0) {
    arrowCursor();
    VkMsgAppend("        VkCbkFill: Error returned from application call back : " +
                textOf(item, VkItemText::Label).value_or(""));
    VkMsgAppend("\n");
    VkMsgFlush(kVkMsgError, dialog);
    if (status == -1) VkExit();
    return status;
  }
  if (hooks().listFromBuffer) hooks().listFromBuffer(item);
  arrowCursor();
  return 0;
}

int VkCbkFillDialog(int mode, VkMenuItem* dialog) {
  const int status = VkCbkUpdate(mode, dialog);
  if (status != 0) return status;
  const std::vector<VkMenuItem*> items = hooks().fillItems ? hooks().fillItems(dialog) : std::vector<VkMenuItem*>{};
  bool first = true;
  for (VkMenuItem* it : items) {
    // The fills start from a cleared buffer as every event does: what an
    // earlier command left under an Ident must not meet the dialog's value.
    if (first) {
      (void)prepareBuffer(dialog, mode, kVkCbkFill);
      first = false;
    }
    const int s = VkCbkFill(mode, it);
    if (s != 0) return s;
  }
  return 0;
}

int VkCbkHelp(int mode, VkMenuItem* item) {
  const int printed = hooks().helpTexts ? hooks().helpTexts(item) : 0;
  if (const VkText name = callbackOf(item, kVkCbkHelp)) {
    busyCursor();
    prepareBuffer(item, mode, kVkCbkHelp);
    const int status = callFor(name, item, kVkCbkHelp);
    arrowCursor();
    if (status == -1) VkExit();
    if (status != 0) return status;
  }
  return printed == -1 ? -1 : 0;
}

int VkCbkPick(int mode, VkMenuItem* item) {
  if (vkCbkBusy()) return 1;
  VkAiClear();
  if (hooks().stateToBuffer) hooks().stateToBuffer(item);
  VkPick& p = vkPickState();
  static constexpr std::array<std::string_view, 3> kButtons = {"Left", "Middle", "Right"};
  static constexpr std::array<std::string_view, 3> kKeys = {"None", "Shift", "Ctrl"};
  const auto name3 = [](const auto& names, int v) {
    return v >= 1 && v <= 3 ? names[static_cast<std::size_t>(v - 1)] : std::string_view("None");
  };
  const int failed = VkAiPutTxt("PickIdent", textOf(item, VkItemText::Ident)) |
                     VkAiPutInt("PickWindow", static_cast<int>(p.window)) |
                     VkAiPutTxt("PickButton", name3(kButtons, p.button)) |
                     VkAiPutTxt("PickKeyboard", name3(kKeys, p.keys)) | VkAiPutRea("PickX", p.x) |
                     VkAiPutRea("PickY", p.y) | VkAiPutTxt("PickMode", mode == 1 ? "Line" : "Graphics");
  if (failed != 0) return 1;
  VkText name = callbackOf(item, kVkCbkPick);
  if (!name) name = std::string("CBKPCK");
  const int status = callFor(name, item, kVkCbkPick);
  if (status == -1) VkExit();
  const VkCallbackRequests req = takeBack(item, mode);
  if (status == 1 || !p.armed) return 1;
  p.hitValues.clear();
  p.hitDescriptions.clear();
  VkAiGetTvc("PickHitValue", p.hitValues);
  VkAiGetTvc("PickHitDesc", p.hitDescriptions);
  if (p.hitDescriptions.size() != p.hitValues.size()) p.hitDescriptions.clear();
  p.openDialog = req.openDialog;
  if (hooks().refreshLists) hooks().refreshLists(item);
  return status;
}

int VkItemActivate(int mode, VkMenuItem* item) {
  // What an accept before this one kept is no answer for this one.
  commandEnd() = CommandEnd{};
  VkPrintEnd();
  busyCursor();
  const bool isDialog = queryOf(item, VkItemQuery::IsDialog) != 0;
  VkMenuItem* dialog = dialogOf(item);
  if (isDialog && hooks().fillDefineLists) hooks().fillDefineLists(item);
  // A window's event (mode 0) on a dialog that line mode is answering.
  if (mode == 0 && windowMode() && hooks().answeredInLineMode && hooks().answeredInLineMode(dialog ? dialog : item)) {
    VkMsgAppend("This dialogbox is active in linemode.\n");
    VkMsgAppend("Please go back to linemode and complete the command.\n");
    // The box belongs to the main window: the top of the item's tree.
    VkMenuItem* top = item;
    while (hooks().parent != nullptr && hooks().parent(top) != nullptr) top = hooks().parent(top);
    VkMsgFlush(kVkMsgError, top);
    arrowCursor();
    return 1;
  }
  int status = 0;
  if (queryOf(item, VkItemQuery::IsSelection) == 0) {
    if (const VkText state = textOf(item, VkItemText::SetState); state && hooks().setCurrentState) {
      hooks().setCurrentState(state);
    }
    if (callbackOf(item, kVkCbkAccept)) {
      VkInterruptBegin(textOf(item, VkItemText::Interrupt));
      status = VkCbkAccept(mode, item);
      VkInterruptEnd();
      if (status != 0) {
        arrowCursor();
        return status;
      }
    }
  }
  if (!isDialog && !dialog) {
    if (callbackOf(item, kVkCbkUpdate)) status = VkCbkUpdate(mode, item);
  } else if (isDialog || queryOf(item, VkItemQuery::Init) == 1) {
    status = VkCbkFillDialog(mode, item);
    if (status == 0 && windowMode() && hooks().dialogUpdate) hooks().dialogUpdate(dialog ? dialog : item);
  }
  arrowCursor();
  if (windowMode()) VkInterruptClear();
  return status;
}

int VkCbkStartApplication() {
  if (!VkCbkLookup("StartApplication")) return 0;
  busyCursor();
  VkAiClear();
  if (hooks().stateToBuffer) hooks().stateToBuffer(nullptr);
  const int status = VkCbkCallByName("StartApplication", " ");
  if (status != 0) return status;
  const VkCallbackRequests req = takeBack(nullptr, 0);
  arrowCursor();
  if (req.openDialog) windowLayer().WiPopDialog(req.openDialog);
  return 0;
}

void VkCbkBuiltins() {
  registerBuiltin(&cbkMsgErr, "CBKMsgErr");
  registerBuiltin(&cbkMsgOK, "CBKMsgOK");
  registerBuiltin(&cbkDumErr, "CBKDumErr");
  registerBuiltin(&cbkDumOK, "CBKDumOK");
}

void VkDebugRegister() {
  registerBuiltin(&debugVisCbk, "VkDebugVisCbk");
  registerBuiltin(&debugCbkCbk, "VkDebugCbkCbk");
}

void VkHelpHeading(VkTextIn text) {
  std::string line(5, ' ');
  if (text.null()) {
    line = "\n" + line + std::string(70, '-');
  } else {
    const int dashes = (68 - VkStrLen(text)) / 2;
    std::string body = std::string(static_cast<std::size_t>(dashes < 1 ? 0 : dashes), '-') + " " +
                       std::string(*text) + " ";
    if (body.size() < 70) body.append(70 - body.size(), '-');
    line += body;
  }
  VkMsgAppend(line + "\n");
}

void VkHelpSubheading(VkTextIn text) { VkMsgAppend("\n     ----  " + std::string(text.view()) + "\n\n"); }

void VkHelpLine(VkTextIn text) { VkMsgAppend("     " + std::string(text.view()) + "\n"); }

void resetEventsForTest() {
  hooks() = VkItemHooks{};
  commandDone() = nullptr;
  commandGate() = nullptr;
  commandAbandoned() = nullptr;
  commandRefused() = nullptr;
  startDone() = nullptr;
  commandEnd() = CommandEnd{};
  journalStopped() = false;
}

}  // namespace wr
