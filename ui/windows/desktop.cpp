// ui/windows/desktop.cpp: metrics, the items' window state, the event
// entry, the type operations and the window layer of the desktop.
#include "ui/windows/desktop.h"

#include <map>
#include <unordered_map>

#include "ui/framework/base/window_layer.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/windows/buttons.h"
#include "ui/windows/command_pane.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/fields.h"
#include "ui/windows/list_boxes.h"
#include "ui/windows/main_window.h"
#include "ui/windows/matrix.h"
#include "ui/windows/menus.h"
#include "ui/windows/message_boxes.h"
#include "ui/windows/services.h"
#include "ui/windows/text_windows.h"

namespace wr {
namespace {

// Keeps the state the desktop modules share and passes calls both ways between the framework and
// the port. Framework calls reach DesktopLayer, which in line mode hands many of them to the
// headless layer or drops them, and otherwise calls the desktop routine of the same name. Item
// operations go on through wiItemOp, which picks a function from the table of the item's type.
// Port events come in through Sink to wiHandleEvent, which offers them to the key filter and then
// to the procedure set for the window. The state sits in one Desktop object reached through dt(),
// and installDesktop connects port, sink and layer.
struct Desktop {
  WiScreenMetrics metrics;
  std::unordered_map<const VkMenuItem*, WiItemState> items;
  std::map<WiHandle, WiWindowProc> procs;
  bool errorPending = false;
  VkMenuItem* refusedField = nullptr;
  bool startupStep = false;
  bool startupDialog = false;
};

// Built on the first call, so code that runs during static initialisation in another module can
// already use it.
Desktop& dt() {
  static Desktop d;
  return d;
}

// The tables are filled together on the first call, whatever type is asked for, and live to the
// end of the program, so the pointer returned stays valid. The item must not be null; wiItemOp
// tests that first. A new item type needs both a table and a case here, or its operations silently
// do nothing.
const WiTypeOps* opsOf(const VkMenuItem* item) {
  static const WiTypeOps dialogBox = WiDialogBoxProcs();
  static const WiTypeOps attDialogBox = WiAttDialogBoxProcs();
  static const WiTypeOps finalButtons = WiFinalButtonsProcs();
  static const WiTypeOps label = WiLabelProcs();
  static const WiTypeOps inputField = WiInputFieldProcs();
  static const WiTypeOps textEdit = WiTextEditProcs();
  static const WiTypeOps listBox = WiListBoxProcs();
  static const WiTypeOps mlistBox = WiMListBoxProcs();
  static const WiTypeOps pflistBox = WiPFListBoxProcs();
  static const WiTypeOps matrix = WiMatrixProcs();
  static const WiTypeOps pushButton = WiPushButtonProcs();
  static const WiTypeOps toggle = WiToggleButtonProcs();
  static const WiTypeOps radioBox = WiRadioBoxProcs();
  static const WiTypeOps radioButton = WiRadioButtonProcs();
  static const WiTypeOps optionMenu = WiOptionMenuProcs();
  static const WiTypeOps optionButton = WiOptionButtonProcs();
  static const WiTypeOps selection = WiSelectionProcs();
  static const WiTypeOps menuBar = WiMenuBarProcs();
  static const WiTypeOps toolBar = WiToolBarProcs();
  static const WiTypeOps pullDown = WiPullDownProcs();
  static const WiTypeOps menuButton = WiMenuButtonProcs();
  static const WiTypeOps separator = WiSeparatorProcs();
  switch (item->type) {
    case kVkDialogBox: return &dialogBox;
    case kVkAttDialogBox: return &attDialogBox;
    case kVkFinalButtons: return &finalButtons;
    case kVkLabel: return &label;
    case kVkInputField: return &inputField;
    case kVkTextEdit: return &textEdit;
    case kVkListBox: return &listBox;
    case kVkMListBox: return &mlistBox;
    case kVkPFListBox: return &pflistBox;
    case kVkMatrix: return &matrix;
    case kVkPushButton: return &pushButton;
    case kVkToggleButton: return &toggle;
    case kVkRadioBox: return &radioBox;
    case kVkRadioButton: return &radioButton;
    case kVkOptionMenu: return &optionMenu;
    case kVkOptionButton: return &optionButton;
    case kVkSelection: return &selection;
    case kVkMenuBar: return &menuBar;
    case kVkToolBar: return &toolBar;
    case kVkPullDown: return &pullDown;
    case kVkMenuButton: return &menuButton;
    case kVkSeparator: return &separator;
    default: return nullptr;
  }
}

// The framework's window layer answered by the desktop; in line mode the
// headless layer answers, so that line mode shows nothing in windows.
class DesktopLayer final : public WindowLayer {
 public:
  // The null test comes first, so wiPort() is used only when a port is installed.
  bool hasWindows() const override { return wiPortOrNull() != nullptr && wiPort().available(); }
  // The wr:: prefix matters here and in the methods below: without it the name would find this
  // member itself, and the call would recurse without end.
  void WiTextSetInstance(std::intptr_t instance) override { wr::WiTextSetInstance(instance); }
  void WiStart(int count, std::span<const VkText> vector) override {
    if (line()) return headless().WiStart(count, vector);
    wr::WiStart(count, vector);
  }
  void WiMainLoop() override {
    if (line()) return headless().WiMainLoop();
    wr::WiMainLoop();
  }
  void WiShutdown() override { wr::WiShutdown(); }
  void WiSetTitle(VkTextIn text) override {
    if (!line()) wr::WiSetTitle(text);
  }
  void WiLayout() override {
    if (!line()) wr::WiLayout();
  }
  // Dropped in line mode, not passed to the headless layer, like the other void calls here that
  // have nothing to show without windows.
  void WiRunCommand(int flag, VkTextIn text) override {
    if (!line()) wr::WiRunCommand(flag, text);
  }
  void WiBusyCursor() override {
    // The cursor may be asked for before the main window exists; the call then does nothing.
    if (!line() && wiMainWindow() != 0) wr::WiBusyCursor();
  }
  void WiArrowCursor() override {
    if (!line() && wiMainWindow() != 0) wr::WiArrowCursor();
  }
  void WiPopDialog(VkMenuItem* item) override {
    if (!line()) wr::WiPopDialog(item);
  }
  void WiSelectPrinter() override {
    if (!line()) wr::WiSelectPrinter(wiMainWindow());
  }
  void WiShowMainWindow() override {
    // A window that is not minimized is left as it is, so the call does not disturb its size or
    // place.
    if (!line() && wiMainWindow() != 0 && wiPort().isMinimized(wiMainWindow())) {
      wiPort().show(wiMainWindow(), WiShow::Restore);
    }
  }
  void WiMsgInit(VkTextIn title, int mode) override {
    if (line()) return headless().WiMsgInit(title, mode);
    wr::WiMsgInit(title, mode);
  }
  int WiMsgBox(int kind, VkMsgItem owner, std::string_view text) override {
    if (line()) return headless().WiMsgBox(kind, owner, text);
    return wr::WiMsgBox(kind, owner, text);
  }
  void WiMsgDlgShow(VkTextIn text) override { wr::WiMsgDlgShow(text); }
  void WiMsgDlgHide() override { wr::WiMsgDlgHide(); }
  int WiMsgDlgPoll() override { return wr::WiMsgDlgPoll(); }
  int WiPrintWinOpen(VkTextIn title, int flag) override {
    if (line()) return headless().WiPrintWinOpen(title, flag);
    // The framework's interface carries this argument as an int; the desktop routine takes it as a
    // window handle.
    return wr::WiPrintWinOpen(title, static_cast<WiHandle>(flag));
  }
  int WiPrintWinLine(std::string_view text) override {
    if (line()) return headless().WiPrintWinLine(text);
    return wr::WiPrintWinLine(text);
  }
  int WiPrintWinReset() override {
    if (line()) return headless().WiPrintWinReset();
    return wr::WiPrintWinReset();
  }
  int WiPrintWinPoll() override {
    if (line()) return headless().WiPrintWinPoll();
    return wr::WiPrintWinPoll();
  }
  int WiMsgWinLine(std::string_view text) override {
    // Line mode gets a plain 0 here, while the print window calls above take their answer from the
    // headless layer.
    if (line()) return 0;
    return wr::WiMsgWinLine(text);
  }
  int WiMessageBox(std::string_view text, std::string_view caption, int icon) override {
    // Before the main window exists the headless layer answers in window mode too, so an early
    // message still has somewhere to go.
    if (line() || wiMainWindow() == 0) return headless().WiMessageBox(text, caption, icon);
    wiPort().messageBox(0, text, caption, static_cast<WiIcon>(icon), WiModality::Task);
    // The port's own result is not used; the caller gets 1 once the box call returns.
    return 1;
  }
  void WiBeep(int hertz, int milliseconds) override {
    if (line() || wiMainWindow() == 0) return headless().WiBeep(hertz, milliseconds);
    wiPort().beep(hertz, milliseconds);
  }
  void WiItemOp(VkItemOp op, VkMenuItem* item, VkTextIn /*label*/) override {
    // An operation that comes before the main window exists is dropped and not kept for later.
    // Desktop code that calls wiItemOp directly passes by these tests.
    if (line() || item == nullptr || wiMainWindow() == 0) return;
    wiItemOp(op, item);
  }

 private:
  // Asked anew on each call, so a change of mode takes effect with the next call and needs no
  // reinstallation.
  static bool line() { return vkLineMode(); }
  static HeadlessWindowLayer& headless() { return headlessWindowLayer(); }
};

// Adapter from the port's sink interface to the free function wiHandleEvent; it holds no state of
// its own.
class Sink final : public WiEventSink {
 public:
  int handleEvent(const WiEvent& event) override { return wiHandleEvent(event); }
};

DesktopLayer& layer() {
  static DesktopLayer l;
  return l;
}

Sink& sink() {
  static Sink s;
  return s;
}

}  // namespace

WiScreenMetrics& wiMetrics() { return dt().metrics; }

// The counter holds the last number given, so it is raised before it is returned: 10000 becomes
// 10001. Numbers are not handed back when a control goes away.
int wiNewControlId() { return ++dt().metrics.nextControlId; }

int wiPosX(float column) { return VkPosToX(VkPair{column, 0}); }
int wiPosY(float line) { return VkPosToY(VkPair{0, line}); }

// The first request for an item, even one that just reads, makes a default state for it. The map
// keeps its elements in place as it grows, so a reference stays good while further items are
// added, until the reset.
WiItemState& wiState(const VkMenuItem* item) { return dt().items[item]; }

// Replaces any earlier procedure of the window. Setting nullptr keeps the entry but leaves the
// window without a handler, which wiHandleEvent allows for.
void wiSetWindowProc(WiHandle window, WiWindowProc proc) { dt().procs[window] = proc; }

WiWindowProc wiWindowProcOf(WiHandle window) {
  // Uses find and not the index operator, so that asking about an unknown window adds no entry.
  const auto it = dt().procs.find(window);
  return it != dt().procs.end() ? it->second : nullptr;
}

int wiHandleEvent(const WiEvent& event) {
  // The filter goes first: a key it takes never reaches the window's procedure. The lookup comes
  // after it, so a procedure changed during filtering is the one called.
  if (wiKeyFilter(event) != 0) return 1;
  const auto it = dt().procs.find(event.window);
  return it != dt().procs.end() && it->second != nullptr ? it->second(event) : 0;
}

// Two things may be missing without error: the table, for a null item or a type opsOf does not
// list, and the slot in the table, for a type without that operation. Either way the call returns
// with nothing done.
void wiItemOp(VkItemOp op, VkMenuItem* item) {
  const WiTypeOps* o = item != nullptr ? opsOf(item) : nullptr;
  if (o == nullptr) return;
  void (*f)(VkMenuItem*) = nullptr;
  switch (op) {
    case VkItemOp::ReadControl: f = o->readControl; break;
    case VkItemOp::ShowValue: f = o->showValue; break;
    case VkItemOp::RefreshList: f = o->refreshList; break;
    case VkItemOp::Create: f = o->create; break;
    case VkItemOp::Update: f = o->update; break;
    case VkItemOp::Hide: f = o->hide; break;
  }
  if (f != nullptr) f(item);
}

void wiCreate(VkMenuItem* item) { wiItemOp(VkItemOp::Create, item); }
void wiUpdate(VkMenuItem* item) { wiItemOp(VkItemOp::Update, item); }
void wiHide(VkMenuItem* item) { wiItemOp(VkItemOp::Hide, item); }
void wiShowValue(VkMenuItem* item) { wiItemOp(VkItemOp::ShowValue, item); }
void wiRefreshList(VkMenuItem* item) { wiItemOp(VkItemOp::RefreshList, item); }
void wiReadControl(VkMenuItem* item) { wiItemOp(VkItemOp::ReadControl, item); }

// These four return references, so callers both read and set the flag through the same call, as in
// wiErrorPending() = true.
bool& wiErrorPending() { return dt().errorPending; }
VkMenuItem*& wiRefusedField() { return dt().refusedField; }
bool& wiStartupStep() { return dt().startupStep; }
bool& wiStartupDialog() { return dt().startupDialog; }

bool wiInDialog(const VkMenuItem* item) {
  // The walk starts at the item itself, so a DialogBox counts as lying in a dialog. An
  // AttDialogBox does not end the search, and a null item gives false.
  for (const VkMenuItem* p = item; p != nullptr; p = p->parent) {
    if (p->type == kVkDialogBox) return true;
  }
  return false;
}

WiHandle wiDialogWindow(VkMenuItem* item) {
  VkMenuItem* d = VkItemDialogBox(item);
  return d != nullptr ? static_cast<WiHandle>(d->controlWindow) : 0;
}

void installDesktop(WiPort& port) {
  // The port goes in first and the layer last, so that once the framework can call the layer, the
  // port and its event sink are in place. The port is passed on by address, so the caller must
  // keep it alive while the desktop is in use.
  installWiPort(&port);
  port.setSink(&sink());
  installWindowLayer(&layer());
}

// A module with state of its own supplies a reset like these. A new one must be declared here and
// called below, or its state carries over from one test to the next.
void resetWiServicesForTest();
void resetWiTextWindowsForTest();
void resetWiMessageBoxesForTest();
void resetWiMainWindowForTest();
void resetWiCommandPaneForTest();
void resetWiDialogsForTest();

void resetDesktopForTest() {
  // Assigning a fresh value keeps the object dt() refers to but destroys its map entries, so a
  // WiItemState reference taken before the reset must not be used after it. Control numbering
  // starts again at 10001.
  dt() = Desktop{};
  resetWiServicesForTest();
  resetWiTextWindowsForTest();
  resetWiMessageBoxesForTest();
  resetWiMainWindowForTest();
  resetWiCommandPaneForTest();
  resetWiDialogsForTest();
}

}  // namespace wr
