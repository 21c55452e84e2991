// ui/windows/command_pane.cpp: the command pane and WiRunCommand.
#include "ui/windows/command_pane.h"

#include <algorithm>
#include <array>

#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/tty/interpreter.h"
#include "ui/framework/tty/navigation.h"
#include "ui/windows/desktop.h"
#include "ui/windows/main_window.h"
#include "ui/windows/services.h"
#include "ui/windows/text_windows.h"

namespace wr {
namespace {

constexpr const char* kSeparator = "- - - - - -";

struct PaneButton {
  int id;
  const char* label;
  const char* tip;
  const char* line;
  bool refresh;
};

constexpr std::array<PaneButton, 8> kButtons = {{
    {983, "..", "Abort current command", "..\r\n", true},
    {984, "#", "Insert new command", "#\r\n", true},
    {985, "//", "Select current default", ":\r\n", true},
    {986, ";", "Select default repeatedly", ";\r\n", true},
    {987, "?", "Simple help", "?\r\n", false},
    {988, "??", "Extended help", "??\r\n", false},
    {989, "@", "Read current command input file", "@\r\n", true},
    {990, "@1", "Read one line from file", "@ 1\r\n", true},
}};

struct Pane {
  bool on = false;
  WiHandle prompt = 0;
  WiHandle input = 0;
  WiHandle list = 0;
  std::array<WiHandle, 8> buttons{};
  VkTextVec choices;
  int current = -1;
  std::string folder;
  bool fileOpenAtLayout = false;
  WiPaneSizes sizes;
};

Pane& pn() {
  static Pane p;
  return p;
}

std::string withoutLineEnd(std::string_view t) {
  std::string s(t);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

std::string currentPrompt() {
  VkMenuItem* q = VkTtyCurrentItem();
  return VkTtyPrompt(q, q == vkTtyRoot()).value_or("");
}

bool commandInProgress() { return VkTtyCurrentItem() != vkTtyRoot(); }

// One line (or a command file's name, as data) through the interpreter,
// and the pane after it.
void run(int refresh, VkTextIn text, bool file) {
  Pane& p = pn();
  if (text.null()) return;
  std::string line = std::string(text.view());
  if (VkInterrupted() != 0) {
    line = "..";
    file = false;
    VkInterruptClear();
  }
  if (!file) line = withoutLineEnd(line);
  if (wiMessageWindow() != nullptr) WiMsgWinLine(file ? "@" + line : line);
  std::string prompt = file ? vkTtyInputFile(line) : VkTtyInput(line);
  wiPrintWinFlush();
  VkInterruptClear();
  if (prompt.empty()) prompt = " ";
  if ((VkCmdFileOpen() != 0) != p.fileOpenAtLayout) WiLayout();
  if (refresh != 0) {
    if (p.on) {
      wiPaneRefresh(prompt);
    } else if (commandInProgress()) {
      p.on = true;
      wiPaneCreateInput();
      wiPaneCreateList();
      wiPaneRefresh(prompt);
      WiLayout();
    }
  }
  // The line has been run: it leaves the input. A command that printed
  // leaves the focus where the print put it.
  const bool printed = wiTakePrinted();
  if (p.input != 0) {
    wiPort().setText(p.input, "");
    if (!printed) wiPort().setFocus(p.input);
  }
}

void echo(std::string_view line) { wiMessagePaneAppend(withoutLineEnd(line)); }

void toggle() {
  Pane& p = pn();
  const std::string prompt = currentPrompt();
  if (p.on) {
    p.on = false;
    if (commandInProgress()) {
      echo("..\r\n");
      run(1, "..\r\n", false);
    }
    wiPaneCreateInput();
    wiPaneCreateList();
    wiPaneRefresh(currentPrompt());
  } else {
    p.on = true;
    wiPaneCreateInput();
    wiPaneCreateList();
    wiPaneRefresh(prompt.empty() ? std::string(" ") : prompt);
  }
  WiLayout();
  wiPort().repaint(wiMainWindow());
}

void readCommandFile() {
  Pane& p = pn();
  if (p.folder.empty() && VkJnlDbsExists() != 0) {
    p.folder = VkFileDir(VkJnlDbsFilename(vkTreeRoot())).value_or("");
  }
  int slash = 0, dot = 0;
  const std::optional<std::string> path =
      WiOpenFileDialog(wiMainWindow(), "Command Input File", "Journal file (*.JNL)|*.jnl|All files (*.*)|*.*",
                       p.folder, nullptr, "jnl", false, false, slash, dot);
  if (!path) return;
  p.folder = VkFileDir(*path).value_or("");
  run(1, *path, true);
}

}  // namespace

void WiRunCommand(int refresh, VkTextIn text) { run(refresh, text, false); }
void wiRunCommandFile(int refresh, VkTextIn file) { run(refresh, file, true); }

WiPaneSizes& wiPaneSizes() { return pn().sizes; }
bool wiPaneOn() { return pn().on; }
void wiSetPaneOn(bool on) { pn().on = on; }
bool wiPaneHasList() { return pn().list != 0; }
bool wiPaneHasInput() { return pn().input != 0; }
WiHandle wiPaneInput() { return pn().input; }
WiHandle wiPanePrompt() { return pn().prompt; }
WiHandle wiPaneList() { return pn().list; }

WiHandle wiPaneButton(int id) {
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    if (kButtons[i].id == id) return pn().buttons[i];
  }
  return 0;
}

bool& wiPaneFileOpenAtLayout() { return pn().fileOpenAtLayout; }

void wiPaneCreateInput() {
  Pane& p = pn();
  if (p.prompt != 0 && p.input != 0) return;
  WiPort& port = wiPort();
  WiCreate prompt;
  prompt.kind = WiKind::Static;
  prompt.parent = wiMainWindow();
  prompt.id = kWiPromptId;
  prompt.text = "#";
  prompt.style = kWiVisible;
  p.prompt = port.create(prompt);
  WiSetFixedFont(p.prompt, 'C');
  WiCreate input;
  input.kind = WiKind::Edit;
  input.parent = wiMainWindow();
  input.id = kWiInputId;
  input.style = kWiVisible | kWiBorder | kWiMultiLine | kWiAutoHScroll | kWiAutoVScroll;
  p.input = port.create(input);
  WiSetFixedFont(p.input, 'C');
}

void wiPaneCreateList() {
  Pane& p = pn();
  if (p.list != 0) return;
  WiPort& port = wiPort();
  WiCreate list;
  list.kind = WiKind::ListBox;
  list.parent = wiMainWindow();
  list.id = 0;
  list.text = "Varnik ListBox";
  list.style = kWiVisible | kWiBorder | kWiHScroll | kWiVScroll | kWiNotify;
  p.list = port.create(list);
  WiSetFixedFont(p.list, 'C');
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    WiCreate b;
    b.kind = WiKind::Button;
    b.parent = wiMainWindow();
    b.id = kButtons[i].id;
    b.text = kButtons[i].label;
    b.style = kWiVisible | kWiTabStop;
    p.buttons[i] = port.create(b);
    WiSetVarFont(p.buttons[i], 'V');
    WiToolTipAdd(wiMainToolTip(), p.buttons[i], kButtons[i].tip, false);
  }
}

void wiPaneRefresh(VkTextIn prompt) {
  Pane& p = pn();
  WiPort& port = wiPort();
  if (p.prompt != 0) port.setText(p.prompt, prompt.view());
  if (p.list != 0) {
    p.choices.clear();
    WiListClear(p.list);
    int current = -1;
    VkTextVec choices = VkTtyChoices(VkTtyCurrentItem(), current);
    // EXIT goes to the end, after a separator.
    const auto exit = std::find_if(choices.begin(), choices.end(),
                                   [](const VkText& c) { return VkStrNEqualIC(c, "EXIT", 4) == 1 && VkStrLen(c) >= 4; });
    const VkText currentText = current >= 0 && current < static_cast<int>(choices.size())
                                   ? choices[static_cast<std::size_t>(current)]
                                   : VkText();
    if (exit != choices.end()) {
      const VkText word = *exit;
      choices.erase(exit);
      choices.emplace_back(kSeparator);
      choices.push_back(word);
    }
    p.choices = choices;
    p.current = -1;
    for (std::size_t i = 0; i < p.choices.size(); ++i) {
      WiListAdd(p.list, p.choices[i]);
      if (currentText && p.choices[i] == currentText && p.current < 0) p.current = static_cast<int>(i);
    }
    if (p.current >= 0) WiListSetCur(p.list, p.current);
  }
  if ((VkCmdFileOpen() != 0) != p.fileOpenAtLayout) {
    WiLayout();
    port.repaint(wiMainWindow());
  }
}

void wiPanePlace(int leftWidth, const WiRect& client, int inputY, int inputWidth) {
  Pane& p = pn();
  WiPort& port = wiPort();
  const WiPaneSizes& s = p.sizes;
  if (p.input != 0 && p.prompt != 0) {
    if (p.on) {
      const int x = client.left + kWiGapX;
      port.move(p.prompt, WiRect{x, inputY, x + inputWidth, inputY + s.promptHeight}, true);
      port.move(p.input, WiRect{x, inputY + s.promptHeight, x + inputWidth, inputY + s.promptHeight + s.inputHeight}, true);
      port.show(p.prompt, WiShow::Normal);
      port.show(p.input, WiShow::Normal);
    } else {
      port.show(p.prompt, WiShow::Hide);
      port.show(p.input, WiShow::Hide);
    }
  }
  if (p.list == 0) return;
  if (!p.on) {
    port.show(p.list, WiShow::Hide);
    for (WiHandle b : p.buttons) port.show(b, WiShow::Hide);
    return;
  }
  const bool fileOpen = VkCmdFileOpen() != 0;
  const int first = leftWidth + 2 * kWiGapX;
  const int second = first + wiToolButtonWidth() + kWiGapX;
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    const int x = i % 2 == 0 ? first : second;
    const int y = client.top + kWiGapY + static_cast<int>(i / 2) * (s.buttonHeight + kWiGapX);
    if (i >= 6 && !fileOpen) {
      port.show(p.buttons[i], WiShow::Hide);
      continue;
    }
    port.move(p.buttons[i], WiRect{x, y, x + s.buttonWidth, y + s.buttonHeight}, true);
    port.show(p.buttons[i], WiShow::Normal);
  }
  const int lx = second + s.buttonWidth + kWiGapX;
  const int ly = client.top + kWiGapY;
  port.move(p.list, WiRect{lx, ly, lx + s.listWidth, ly + s.listHeight}, true);
  port.show(p.list, WiShow::Normal);
}

int wiPaneCommand(const WiEvent& e) {
  Pane& p = pn();
  if (e.kind != WiEventKind::Command) return 0;
  switch (e.id) {
    case kWiToggleButton: toggle(); return 1;
    case kWiOpenFileButton: readCommandFile(); return 1;
    case kWiCloseFileButton:
      echo("@..\r\n");
      run(1, "@..\r\n", false);
      return 1;
    default: break;
  }
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    if (e.id == kButtons[i].id && e.control == p.buttons[i]) {
      echo(kButtons[i].line);
      run(kButtons[i].refresh ? 1 : 0, kButtons[i].line, false);
      return 1;
    }
  }
  if (e.control != 0 && e.control == p.input) {
    if (e.notify != kWiEditChange || !p.on) return 1;
    const std::string text = wiPort().text(p.input);
    if (!text.empty() && text.back() == '\n') {
      // Taken out before it runs, so that a Return typed while it runs
      // submits only what was typed since.
      wiPort().setText(p.input, "");
      echo(text);
      run(1, text, false);
    }
    return 1;
  }
  if (e.control != 0 && e.control == p.list) {
    if (e.notify != kWiSelChange || !p.on) return 1;
    const int at = WiListGetCur(p.list);
    const VkText entry = WiListGetText(p.list, at);
    if (!entry) return 1;
    if (*entry == kSeparator) {
      WiListSetSel(p.list, at, false);
      WiListSetCur(p.list, -1);
      if (p.input != 0) wiPort().setFocus(p.input);
      return 1;
    }
    const std::string line = *entry + "\r\n";
    echo(line);
    run(1, line, false);
    return 1;
  }
  return 0;
}

void resetWiCommandPaneForTest() { pn() = Pane{}; }

}  // namespace wr
