// ui/framework/base/window_layer.h: the one interface between the framework
// and the window layer, the interface mode, and the headless window layer.
//
// The framework reaches windows, dialogs, message boxes, the command pane,
// the print text window, the title and the cursors only through
// WindowLayer. The headless implementation, installed at program start, is
// the window layer of line mode and of the tests: it shows nothing, records
// every call in order, and answers as its settings say. The desktop
// interface installs its own implementation (installWindowLayer) without
// any change to the framework.
//
// Interface mode: window mode (the initial value) or line mode, chosen once
// by VkInit; every framework module reads it.
//
// State block: the installed window layer, the headless layer, the
// interface mode and the read of controls in progress
// (resetWindowLayerForTest()). Units: none. Statuses: the answers of the
// operations below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/strings.h"

namespace wr {

// A node of the menu-item tree; the item tree defines it.
struct VkMenuItem;

// The item or window a message refers to, or that owns a message box (1:
// an owner named but no window).
using VkMsgItem = const void*;
inline const VkMsgItem kVkNoOwnerWindow = reinterpret_cast<VkMsgItem>(std::intptr_t{1});

enum class VkInterfaceMode { Window, Line };
VkInterfaceMode vkInterfaceMode();
void vkSetInterfaceMode(VkInterfaceMode mode);
inline bool vkLineMode() { return vkInterfaceMode() == VkInterfaceMode::Line; }

// The window side of a menu item's operations: the window layer installs
// them for every item it shows (in line mode they are installed but do
// nothing).
enum class VkItemOp { ReadControl, ShowValue, RefreshList, Create, Update, Hide };
std::string_view vkItemOpName(VkItemOp op);

// Why the framework reads the controls of a dialog into its items (window
// mode), which says what the read of a control does with a value its
// check refuses:
//   Quiet     the dialog opens, or is brought up to date at a callback's
//             request: the controls hold nothing the user typed just then,
//             so nothing is said; a text of the value's form stays the
//             field's value, out of its bounds or a name now taken as it
//             may be, for the command to refuse, any other is dropped;
//   Callback  the user's action in the dialog runs a callback (a field
//             changed or accepted, help): a refused typed value is said,
//             its field takes the keyboard, and the callback does not run;
//   Command   the dialog's command (OK, Apply): as Callback, and a field
//             left empty that line mode would ask for again (no default
//             of any kind) is refused too.
// Only the first refusal of a read is said. None: no dialog is being read.
enum class VkReadFor { None, Quiet, Callback, Command };
struct VkControlRead {
  VkReadFor why = VkReadFor::None;
  bool refused = false;  // a control refused its value
};
VkControlRead& vkControlRead();

class WindowLayer {
 public:
  virtual ~WindowLayer() = default;
  // False for a layer that opens no windows (line mode only).
  virtual bool hasWindows() const = 0;

  // Start, loop and end.
  virtual void WiTextSetInstance(std::intptr_t instance) = 0;
  // Creates the main window (count and the argument vector of the entry).
  virtual void WiStart(int count, std::span<const VkText> vector) = 0;
  // Runs the message loop; does not return while the program runs.
  virtual void WiMainLoop() = 0;
  virtual void WiShutdown() = 0;
  // Title of the main window: the program title, and two blanks and the
  // text when it is neither none nor blank.
  virtual void WiSetTitle(VkTextIn text) = 0;
  virtual void WiLayout() = 0;
  // Hands a command line to the framework as the command pane does.
  virtual void WiRunCommand(int flag, VkTextIn line) = 0;
  virtual void WiBusyCursor() = 0;
  virtual void WiArrowCursor() = 0;
  // Brings up the window of a DialogBox item.
  virtual void WiPopDialog(VkMenuItem* item) = 0;
  // The printer choice for the main window.
  virtual void WiSelectPrinter() = 0;
  // Shows the main window again in its normal size when it exists.
  virtual void WiShowMainWindow() = 0;

  // Messages. WiMsgBox gives 0 when window output is not chosen (the caller
  // writes the text to its stream), else 1.
  virtual void WiMsgInit(VkTextIn title, int mode) = 0;
  virtual int WiMsgBox(int kind, VkMsgItem owner, std::string_view text) = 0;
  virtual void WiMsgDlgShow(VkTextIn text) = 0;
  virtual void WiMsgDlgHide() = 0;
  // 1 when the message dialog's Interrupt button was pressed, else 0.
  virtual int WiMsgDlgPoll() = 0;

  // Print text window: open (or re-title) gives 1; a line gives 2 when Stop
  // was pressed, 0 without a window, else 1; reset gives 1. The poll gives
  // 2 when Stop was pressed, 1 with a window, 0 without one.
  virtual int WiPrintWinOpen(VkTextIn title, int flag) = 0;
  virtual int WiPrintWinLine(std::string_view line) = 0;
  virtual int WiPrintWinReset() = 0;
  virtual int WiPrintWinPoll() { return 0; }

  // The Message text window: 1 when it took the line, 0 when there is none.
  virtual int WiMsgWinLine(std::string_view /*line*/) { return 0; }
  // A message box without owner with the caption and icon (kVkIcon...):
  // 1 when shown, 0 when the layer shows none (the caller writes the text
  // to its stream). A beep of the frequency and length.
  virtual int WiMessageBox(std::string_view /*text*/, std::string_view /*caption*/, int /*icon*/) { return 0; }
  virtual void WiBeep(int /*hertz*/, int /*milliseconds*/) {}

  // Menu items: the window side of one operation on an item (the label
  // names it in records). A layer without windows does nothing.
  virtual void WiItemOp(VkItemOp /*op*/, VkMenuItem* /*item*/, VkTextIn /*label*/) {}
};

// Icons of WiMessageBox.
inline constexpr int kVkIconNone = 0;
inline constexpr int kVkIconInformation = 1;
inline constexpr int kVkIconWarning = 2;
inline constexpr int kVkIconError = 3;
inline constexpr int kVkIconQuestion = 4;

// The window layer of line mode and of the tests: shows nothing, records
// each call as one line ("WiMsgBox 101 text", "WiItem Update File", ...),
// answers as set below. It keeps the latest calls only (at least
// kKeptCalls of them), so that a long line-mode session does not grow
// with every message it shows.
class HeadlessWindowLayer : public WindowLayer {
 public:
  static constexpr std::size_t kKeptCalls = 10000;
  std::vector<std::string> calls;
  int msgBoxAnswer = 0;    // WiMsgBox
  int dlgPollAnswer = 0;   // WiMsgDlgPoll
  int printLineAnswer = 0; // WiPrintWinLine (0: no print window)
  int printPollAnswer = 0; // WiPrintWinPoll (not recorded)

  bool hasWindows() const override { return false; }
  void WiTextSetInstance(std::intptr_t instance) override;
  void WiStart(int count, std::span<const VkText> vector) override;
  void WiMainLoop() override;
  void WiShutdown() override;
  void WiSetTitle(VkTextIn text) override;
  void WiLayout() override;
  void WiRunCommand(int flag, VkTextIn line) override;
  void WiBusyCursor() override;
  void WiArrowCursor() override;
  void WiPopDialog(VkMenuItem* item) override;
  void WiSelectPrinter() override;
  void WiShowMainWindow() override;
  void WiMsgInit(VkTextIn title, int mode) override;
  int WiMsgBox(int kind, VkMsgItem owner, std::string_view text) override;
  void WiMsgDlgShow(VkTextIn text) override;
  void WiMsgDlgHide() override;
  int WiMsgDlgPoll() override;
  int WiPrintWinOpen(VkTextIn title, int flag) override;
  int WiPrintWinLine(std::string_view line) override;
  int WiPrintWinReset() override;
  int WiPrintWinPoll() override { return printPollAnswer; }
  int WiMessageBox(std::string_view text, std::string_view caption, int icon) override;
  void WiBeep(int hertz, int milliseconds) override;
  // Records "WiItem " + the operation + " " + the label.
  void WiItemOp(VkItemOp op, VkMenuItem* item, VkTextIn label) override;

 private:
  void record(std::string call);
};

// The installed window layer (the headless one until another is installed).
WindowLayer& windowLayer();
// Installs a layer that lives for the run; nullptr puts the headless one back.
void installWindowLayer(WindowLayer* layer);
// The headless layer of the run (also when another is installed).
HeadlessWindowLayer& headlessWindowLayer();

// For tests: the headless layer installed and emptied, window mode, no
// read of controls in progress.
void resetWindowLayerForTest();

}  // namespace wr
