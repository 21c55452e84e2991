// ui/windows/main_window.cpp: the main window, its layout and procedure,
// the metrics, the cursors, the open dialogs and the start-up commands.
#include "ui/windows/main_window.h"

#include <algorithm>
#include <cmath>

#include "common/text_helpers.h"
#include "platform/end_signals.h"
#include "platform/program_end.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/entry.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/tty/interpreter.h"
#include "ui/windows/command_pane.h"
#include "ui/windows/desktop.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/menus.h"
#include "ui/windows/message_boxes.h"
#include "ui/windows/services.h"
#include "ui/windows/startup_dialog.h"
#include "ui/windows/text_windows.h"

namespace wr {
namespace {

constexpr int kPaneLimit = 10000;

struct ToolButton {
  int id = 0;
  const char* up = nullptr;
  const char* down = nullptr;
  WiHandle window = 0;
  WiHandle upImage = 0;
  WiHandle downImage = 0;
};

struct MainWindow {
  WiHandle window = 0;
  std::intptr_t instance = 0;
  VkMenuItem* mainItem = nullptr;
  std::vector<ToolButton> buttons;
  int toolWidth = 0;
  int toolHeight = 0;
  WiHandle toolTip = 0;
  WiHandle pane = 0;
  WiRect paneRect;
  WiHandle graphics = 0;
  WiWindowProc graphicsProc = nullptr;  // the docked window's own procedure
  int pressX = 0, pressY = 0, pressCode = 0;
  bool pressed = false;
  WiHandle clipTarget = 0;
  VkMenuItem* clipItem = nullptr;
  std::vector<VkMenuItem*> openDialogs;
};

MainWindow& mw() {
  static MainWindow m;
  return m;
}

ToolButton* buttonOf(int id) {
  for (ToolButton& b : mw().buttons) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

std::string programName() { return vkProgramName().value_or(""); }

// The first bitmap that loads fixes the tool-button size.
void loadImages(ToolButton& b) {
  WiPort& p = wiPort();
  b.upImage = p.loadBitmap(b.up);
  b.downImage = p.loadBitmap(b.down);
  for (WiHandle image : {b.upImage, b.downImage}) {
    if (image != 0 && mw().toolWidth == 0 && mw().toolHeight == 0) {
      WiBitmapSize(image, mw().toolWidth, mw().toolHeight);
    }
  }
}

void makeButton(int id, const char* up, const char* down, VkTextIn tip) {
  ToolButton b;
  b.id = id;
  b.up = up;
  b.down = down;
  WiCreate c;
  c.kind = WiKind::ImageButton;
  c.parent = mw().window;
  c.id = id;
  c.style = kWiVisible | kWiTabStop;
  b.window = wiPort().create(c);
  WiToolTipAdd(mw().toolTip, b.window, tip, false);
  loadImages(b);
  mw().buttons.push_back(b);
}

// A button or a gap of the tool-button row.
struct RowEntry {
  WiHandle button = 0;  // 0: a gap
};

void hideButton(int id) {
  if (ToolButton* b = buttonOf(id)) wiPort().show(b->window, WiShow::Hide);
}

std::vector<RowEntry> toolRow() {
  std::vector<RowEntry> row;
  const auto add = [&row](int id) {
    if (ToolButton* b = buttonOf(id)) {
      row.push_back({b->window});
      return true;
    }
    return false;
  };
  const auto gap = [&row]() { row.push_back({0}); };
  const bool fileOpen = VkCmdFileOpen() != 0;
  if (add(kWiStatusButton)) gap();
  const auto states = vkAppStates();
  const auto stateSet = [&states](const char* name) {
    return std::any_of(states.begin(), states.end(), [name](const VkText& s) { return VkStrEqualIC(s, name) == 1; });
  };
  if (!stateSet("NoLinemodeToolbar")) {
    bool any = add(kWiToggleButton);
    any = add(kWiOpenFileButton) || any;
    if (fileOpen) {
      any = add(kWiCloseFileButton) || any;
    } else {
      hideButton(kWiCloseFileButton);
    }
    if (any) gap();
  } else {
    hideButton(kWiToggleButton);
    hideButton(kWiOpenFileButton);
    hideButton(kWiCloseFileButton);
  }
  if (!stateSet("NoClipboardToolbar")) {
    add(kWiCutButton);
    add(kWiCopyButton);
    add(kWiPasteButton);
    gap();
  } else {
    hideButton(kWiCutButton);
    hideButton(kWiCopyButton);
    hideButton(kWiPasteButton);
  }
  for (VkMenuItem* t = mw().mainItem ? mw().mainItem->firstChild : nullptr; t != nullptr; t = t->next) {
    if (t->type != kVkToolBar) continue;
    bool any = false;
    for (VkMenuItem* b = t->firstChild; b != nullptr; b = b->next) {
      if (b->controlWindow == 0) continue;
      if (VkItemIsVisible(b) && VkItemIsEnabled(b)) {
        row.push_back({static_cast<WiHandle>(b->controlWindow)});
        any = true;
      } else {
        wiPort().show(static_cast<WiHandle>(b->controlWindow), WiShow::Hide);
      }
    }
    if (any) gap();
  }
  return row;
}

bool rowEmpty(const std::vector<RowEntry>& row) {
  return std::none_of(row.begin(), row.end(), [](const RowEntry& e) { return e.button != 0; });
}

// ---------------------------------------------------------------- picks

int pickCode(int modifiers) {
  if ((modifiers & kWiShift) != 0) return 2;
  if ((modifiers & kWiControl) != 0) return 3;
  return 1;
}

void pickFilter(const WiEvent& e) {
  MainWindow& m = mw();
  if (e.button == 2) return;
  if (e.kind == WiEventKind::MouseDown) {
    m.pressed = true;
    m.pressX = e.x;
    m.pressY = e.y;
    m.pressCode = pickCode(e.modifiers);
    return;
  }
  if (e.kind != WiEventKind::MouseUp || !m.pressed) return;
  m.pressed = false;
  if (pickCode(e.modifiers) != m.pressCode || std::abs(e.x - m.pressX) >= 3 || std::abs(e.y - m.pressY) >= 3) return;
  const int height = wiPort().clientRect(m.graphics).height();
  VkGraPointPicked(m.graphics, static_cast<float>(e.x), static_cast<float>(height - e.y), 1, m.pressCode);
}

// The docked graphics window's procedure: its own first, then the picks.
int dockedGraphicsProc(const WiEvent& e) {
  const WiWindowProc own = mw().graphicsProc;
  const int handled = own != nullptr ? own(e) : 0;
  if (e.window == mw().graphics && (e.kind == WiEventKind::MouseDown || e.kind == WiEventKind::MouseUp)) pickFilter(e);
  return handled;
}

// ---------------------------------------------------------------- procedure

bool menuItemWithId(VkMenuItem* item, const void* arg) {
  const int id = *static_cast<const int*>(arg);
  return item->type != kVkDialogBox && !wiInDialog(item) && item->controlWindow == id &&
         (item->type == kVkMenuButton || item->type == kVkPushButton || item->type == kVkToggleButton ||
          item->type == kVkSeparator);
}

bool pullDownWithMenu(VkMenuItem* item, const void* arg) {
  return item->type == kVkPullDown && item->controlWindow == *static_cast<const WiHandle*>(arg);
}

void focusInput() {
  if (wiPaneInput() != 0) wiPort().setFocus(wiPaneInput());
}

int mainWindowProc(const WiEvent& e) {
  MainWindow& m = mw();
  if (wiCtlDispatch(e) != 0) return 1;
  switch (e.kind) {
    case WiEventKind::Close:
      VkQuit();
      return 1;
    case WiEventKind::Resized:
      if (!wiPort().isMinimized(m.window)) WiLayout();
      return 1;
    case WiEventKind::OwnerDraw: {
      const ToolButton* b = buttonOf(e.id);
      if (b == nullptr || b->window != e.control) return 0;
      return WiOwnerDrawBitmap(e, b->upImage, b->downImage);
    }
    case WiEventKind::Command:
      if (wiPaneCommand(e) != 0) return 1;
      if (e.id == kWiStatusButton) return 1;
      if (e.id == kWiCutButton || e.id == kWiCopyButton || e.id == kWiPasteButton) {
        wiClipboardAction(e.id - kWiCutButton + 1);
        return 1;
      }
      return 0;
    case WiEventKind::MenuCommand: {
      VkMenuItem* item = wiFindItem(&menuItemWithId, &e.id);
      if (item != nullptr) wiMenuCommand(item);
      return 1;
    }
    case WiEventKind::MenuOpening: {
      VkMenuItem* item = wiFindItem(&pullDownWithMenu, &e.control);
      if (item != nullptr) wiPopupOpen(item);
      return 1;
    }
    case WiEventKind::ChildPress:
      if (e.control != 0 && e.control == wiPaneInput()) wiSetClipboardTarget(e.control, nullptr);
      if (e.control != 0 && e.control == m.pane) wiSetClipboardTarget(m.pane, nullptr);
      focusInput();
      return 1;
    case WiEventKind::Focus:
      focusInput();
      return 1;
    case WiEventKind::Announce:
      wiDockGraphicsWindow(e.control);
      return 1;
    case WiEventKind::Idle:
      // What a listing left in its batch is shown.
      wiPrintWinFlush();
      // A signal that asked the session to end ends it between commands.
      if (const int s = endSignal()) vkTtyEndBySignal(s);
      return 1;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------- start

void measureFonts() {
  WiPort& p = wiPort();
  WiScreenMetrics& sm = wiMetrics();
  WiCreate c;
  c.kind = WiKind::ComboBox;
  c.parent = mw().window;
  c.id = wiNewControlId();
  c.rect = WiRect{0, 0, 1, 1};
  const WiHandle combo = p.create(c);
  WiSetVarFont(combo, 'V');
  int w1 = 0, h1 = 0;
  WiCharSize(combo, w1, h1);
  sm.lineHeight = p.clientRect(combo).height() + 1;
  WiSetFixedFont(combo, 'C');
  int w2 = 0, h2 = 0;
  WiCharSize(combo, w2, h2);
  sm.charWidth = std::max(w1, w2);
  sm.lineFactor = static_cast<float>(std::max(h1, h2) + 2) / static_cast<float>(sm.lineHeight);
  // Check boxes and radio buttons are three characters wider than their
  // labels: their indicators with the space after them fit into that.
  p.setIndicatorRoom(3 * sm.charWidth);
}

// The children of the main window.
void buildChildren() {
  MainWindow& m = mw();
  m.mainItem = vkTreeMainWindow();
  if (VkMenuItem* bar = vkMainMenuBar()) {
    wiItemOp(VkItemOp::Create, bar);
    if (bar->controlWindow != 0) wiPort().setMenuBar(m.window, static_cast<WiHandle>(bar->controlWindow));
  }
  m.toolTip = WiToolTipNew(m.window, true, false);
  const std::string name = programName();
  if (name != "STATUS") {
    const std::string tip = name.empty() || name == "OMBRA MANAGER" ? std::string("OMBRA Status Lists")
                                                                    : "Status List for " + name;
    makeButton(kWiStatusButton, "STATUSU", "STATUSD", tip);
  }
  makeButton(kWiToggleButton, "TTYINPU", "TTYINPD", "Toggle command input mode");
  makeButton(kWiOpenFileButton, "JNLOU", "JNLOD", "Read command input file");
  makeButton(kWiCloseFileButton, "JNLCU", "JNLCD", "Close command input file");
  makeButton(kWiCutButton, "CUTU", "CUTD", "Cut selected text to clipboard");
  makeButton(kWiCopyButton, "COPYU", "COPYD", "Copy selected text to clipboard");
  makeButton(kWiPasteButton, "PASTEU", "PASTED", "Paste text from clipboard");
  for (VkMenuItem* t = m.mainItem ? m.mainItem->firstChild : nullptr; t != nullptr; t = t->next) {
    if (t->type != kVkToolBar) continue;
    t->controlWindow = m.window;
    wiItemOp(VkItemOp::Create, t);
    t->controlWindow = 0;
  }
  WiCreate pane;
  pane.kind = WiKind::Edit;
  pane.parent = m.window;
  pane.style = kWiVisible | kWiBorder | kWiHScroll | kWiVScroll | kWiMultiLine | kWiAutoHScroll | kWiAutoVScroll |
               kWiReadOnly | kWiWantReturn;
  m.pane = wiPort().create(pane);
  WiSetFixedFont(m.pane, 'C');
  WiLayout();
}

// COMMAND-FILE, the start callback, the lists, FORCED-EXIT.
void startupCommands() {
  int status = 0;
  const VkText file = VkArgGet("COMMAND-FILE", status);
  const bool haveFile = status == 0 && file && VkStrBlank(file) == 0;
  if (VkCbkStartApplication() != 0) ENDPRG(1);
  VkListsFill();
  vkTtyStartComplete();
  wiStartDone();
  if (haveFile) wiRunCommandFile(0, file);
  // A signal that stopped the command file ends the session as line mode
  // ends it, before FORCED-EXIT would end it as a failed run.
  if (const int s = endSignal()) vkTtyEndBySignal(s);
  if (vkTtyForcedExit()) {
    VkMsgAppend("\nProgram exit requested from command line\n");
    VkMsgFlush(kVkMsgInfo, nullptr);
    // As in line mode: the framework's exit, a failed run when the command
    // file stopped early.
    vkExitWith(vkTtyCommandFileStoppedEarly() ? kVkTtyInputErrorExit : 0);
  }
}

}  // namespace

void WiStart(int /*count*/, std::span<const VkText> /*vector*/) {
  if (vkLineMode()) return;
  MainWindow& m = mw();
  WiPort& p = wiPort();
  const WiRect desktop = WiDesktopRect();
  const int w = desktop.width();
  WiRect r{204, 0, 204 + 600, 350};
  if (w < 800) {
    r = WiRect{104, 0, 104 + std::min(600, w - 104), 300};
  } else if (w < 1024) {
    r = WiRect{154, 0, 154 + 600, 350};
  }
  WiCreate c;
  c.kind = WiKind::Main;
  c.text = "Varnik Application";
  c.rect = r;
  c.style = kWiResizable;
  m.window = p.create(c);
  m.instance = m.window;
  wiSetWindowProc(m.window, &mainWindowProc);
  p.setBackground(m.window, kWiLightGrey);
  measureFonts();
  WiScreenMetrics& sm = wiMetrics();
  sm.marginX = sm.charWidth + sm.edge;
  sm.marginY = sm.lineHeight + sm.edge;
  vkSetCharPixels(sm.charWidth, sm.lineHeight);
  if (VkMenuItem* root = vkTreeRoot()) root->controlWindow = m.window;
  if (VkMenuItem* main = vkTreeMainWindow()) main->controlWindow = m.window;
  VkArgSetInt("HWND", static_cast<int>(m.window));
  VkArgSetInt("HINST", static_cast<int>(m.instance));
  const std::string title = wiProgramTitle();
  VkMsgInit(title, 1);
  wiSetMessageHook(&wiMessagePaneAppend);
  VkPrintInit(title, static_cast<int>(m.window));
}

void WiMainLoop() {
  MainWindow& m = mw();
  if (m.window == 0) return;
  // Commands from the pane keep the command after an error.
  vkTtySetCommandPane(true);
  (void)vkTtyRoot();
  catchEndSignals();
  buildChildren();
  WiSetTitle(nullptr);
  WiTextArrange();
  wiPort().show(m.window, WiShow::Normal);
  wiStartupStep() = true;
  (void)VkCreateJnlDbs(wiProgramTitle());
  wiStartupStep() = false;
  startupCommands();
  wiPort().runLoop();
}

void WiSetTitle(VkTextIn text) {
  MainWindow& m = mw();
  if (m.window == 0) return;
  const std::string title = wiProgramTitle();
  if (text.null() || VkStrBlank(text) == 1) {
    wiPort().setText(m.window, title);
  } else {
    wiPort().setText(m.window, title + "  " + std::string(text.view()));
  }
}

void WiLayout() {
  MainWindow& m = mw();
  if (m.window == 0 || m.mainItem == nullptr) return;
  WiPort& p = wiPort();
  const WiScreenMetrics& sm = wiMetrics();
  wiPaneFileOpenAtLayout() = VkCmdFileOpen() != 0;
  const std::vector<RowEntry> row = toolRow();
  const bool empty = rowEmpty(row);
  const WiRect c = p.clientRect(m.window);
  const int L = c.left, T = c.top, R = c.right, B = c.bottom;
  WiPaneSizes& ps = wiPaneSizes();
  const bool on = wiPaneOn();
  if (on && wiPaneHasList()) {
    ps.listHeight = B - kWiGapY - T;
    ps.buttonHeight = sm.lineHeight;
    ps.listWidth = 12 * sm.charWidth + sm.edge;
    ps.buttonWidth = 10 + 2 * sm.charWidth;
  }
  const bool input = on && wiPaneHasInput();
  if (input) {
    ps.inputHeight = static_cast<int>(2 * sm.edge + sm.lineHeight * sm.lineFactor + 3);
    ps.promptHeight = static_cast<int>(sm.lineHeight * sm.lineFactor + 1);
  }
  const int P = on && wiPaneHasList() ? 2 * ps.buttonWidth + 3 * kWiGapX + ps.listWidth : 0;
  int paneHeight = 0, paneWidth = 0, G = 0, H = 0;
  int listHeight = ps.listHeight;
  const int rowHeight = empty ? 0 : m.toolHeight + kWiGapY;
  const int inputHeights = input ? ps.promptHeight + ps.inputHeight : 0;
  if (m.graphics != 0) {
    paneHeight = 3 * sm.lineHeight;
    G = R - L - 2 * kWiGapX - P;
    H = B - T - 4 * kWiGapY - paneHeight - rowHeight - inputHeights;
    if (H < G) {
      // The graphics area is square: the spare width goes to the list.
      if (on && wiPaneHasList()) ps.listWidth += G - H;
      G = H;
    } else if (H > G) {
      paneHeight += H - G;
      H = G;
    }
    paneWidth = R - L - 2 * kWiGapX;
    listHeight = H;
  } else {
    paneHeight = B - T - 2 * kWiGapY - rowHeight - inputHeights;
    paneWidth = R - L - 2 * kWiGapX - P;
  }
  ps.listHeight = listHeight;
  // The row: buttons that do not fit the message pane's width are hidden.
  int x = L + kWiGapX;
  int y = T + kWiGapY;
  for (const RowEntry& e : row) {
    if (e.button == 0) {
      x += kWiGapX;
      continue;
    }
    if (x + m.toolWidth <= paneWidth) {
      p.move(e.button, WiRect{x, y, x + m.toolWidth, y + m.toolHeight}, true);
      p.show(e.button, WiShow::Normal);
    } else {
      p.show(e.button, WiShow::Hide);
    }
    x += m.toolWidth;
  }
  if (!empty) {
    x = L + kWiGapX;
    y += m.toolHeight + kWiGapY;
  }
  if (m.graphics != 0) {
    p.move(m.graphics, WiRect{x, y, x + G, y + H}, true);
    y += H + kWiGapY;
  }
  m.paneRect = WiRect{x, y, x + paneWidth, y + paneHeight};
  p.move(m.pane, m.paneRect, true);
  wiPanePlace(m.graphics != 0 ? G : paneWidth, c, y + kWiGapY + paneHeight, paneWidth);
}

void WiBusyCursor() { wiPort().setCursor(WiCursor::Busy); }
void WiArrowCursor() { wiPort().setCursor(WiCursor::Arrow); }
void WiShutdown() {}

WiHandle wiMainWindow() { return mw().window; }

std::string wiProgramTitle() {
  const VkText& title = vkProgramIdentification().title;
  return title ? *title : programName();
}

WiHandle wiMessagePane() { return mw().pane; }
WiRect wiMessagePaneRect() { return mw().paneRect; }
WiHandle wiMainToolTip() { return mw().toolTip; }
int wiToolButtonWidth() { return mw().toolWidth; }
int wiToolButtonHeight() { return mw().toolHeight; }
WiHandle wiToolButton(int id) {
  const ToolButton* b = buttonOf(id);
  return b != nullptr ? b->window : 0;
}
WiHandle wiDockedGraphics() { return mw().graphics; }

void wiMessagePaneAppend(std::string_view text) {
  if (mw().pane == 0) return;
  std::string t(text);
  if (t.empty() || t.back() != '\n') t += '\n';
  wiEditAppend(mw().pane, t, kPaneLimit);
}

void wiSetClipboardTarget(WiHandle control, VkMenuItem* item) {
  mw().clipTarget = control;
  mw().clipItem = item;
}

WiHandle wiClipboardTarget() { return mw().clipTarget; }

void wiClipboardAction(int action) {
  WiPort& p = wiPort();
  const WiHandle t = mw().clipTarget;
  if (t == 0 || !p.exists(t) || !p.isVisible(t) || !p.isEnabled(t)) return;
  switch (action) {
    case 1: p.editClipboard(t, WiClip::Cut); break;
    case 2: p.editClipboard(t, WiClip::Copy); break;
    case 3:
      if (p.clipboardHasText()) p.editClipboard(t, WiClip::Paste);
      break;
    default: break;
  }
}

void wiDockGraphicsWindow(WiHandle window) {
  MainWindow& m = mw();
  WiPort& p = wiPort();
  if ((m.graphics != 0 && p.exists(m.graphics)) || window == 0 || p.parent(window) != m.window) return;
  m.graphics = window;
  m.graphicsProc = wiWindowProcOf(window);
  wiSetWindowProc(window, &dockedGraphicsProc);
  const WiScreenMetrics& sm = wiMetrics();
  const WiPaneSizes& ps = wiPaneSizes();
  int A = 2 * kWiGapX;
  if (wiPaneOn()) A += ps.listWidth + 2 * ps.buttonWidth + kWiGapX;
  int V = static_cast<int>(3 * kWiGapY + 4.2 * sm.lineHeight);
  if (wiPaneOn()) V += ps.inputHeight + ps.promptHeight + kWiGapY;
  const WiRect d = WiDesktopRect();
  int S = std::min(d.width() - A, d.height() - V) - 20;
  S = std::min({S, static_cast<int>(0.7 * d.width()), static_cast<int>(0.7 * d.height())});
  const WiRect client = p.clientRect(m.window);
  const int clientWidth = std::max(A + S, client.width());
  const int clientHeight = V + S;
  // The frame around the new client area, 10 pixels inside the desktop.
  const WiRect frame = p.frameFor(WiKind::Main, WiRect{0, 0, clientWidth, clientHeight});
  const int width = frame.width();
  const int height = frame.height();
  int left = d.left + 10;
  int top = d.top + 10;
  if (left + width > d.right - 10) left = d.right - 10 - width;
  if (top + height > d.bottom - 10) top = d.bottom - 10 - height;
  p.move(m.window, WiRect{left, top, left + width, top + height}, true);
  WiLayout();
}

void wiUndockGraphicsWindow(WiHandle window) {
  MainWindow& m = mw();
  if (window == 0 || window != m.graphics) return;
  m.graphics = 0;
  m.graphicsProc = nullptr;
  m.pressed = false;
  if (m.window != 0 && wiPort().exists(m.window)) WiLayout();
}

void wiOpenDialogAdd(VkMenuItem* dialog) {
  auto& l = mw().openDialogs;
  if (std::find(l.begin(), l.end(), dialog) == l.end()) l.push_back(dialog);
}

void wiOpenDialogRemove(VkMenuItem* dialog) {
  auto& l = mw().openDialogs;
  l.erase(std::remove(l.begin(), l.end(), dialog), l.end());
}

VkMenuItem* wiOpenDialogFind(WiHandle window) {
  for (VkMenuItem* d : mw().openDialogs) {
    if (d->controlWindow == window && window != 0) return d;
  }
  return nullptr;
}

const std::vector<VkMenuItem*>& wiOpenDialogs() { return mw().openDialogs; }

namespace {

VkMenuItem* findBelow(VkMenuItem* item, bool (*test)(VkMenuItem*, const void*), const void* arg, int depth) {
  for (VkMenuItem* c = item != nullptr ? item->firstChild : nullptr; c != nullptr && depth < 200; c = c->next) {
    if (test(c, arg)) return c;
    if (VkMenuItem* f = findBelow(c, test, arg, depth + 1)) return f;
  }
  return nullptr;
}

}  // namespace

VkMenuItem* wiFindItem(bool (*test)(VkMenuItem* item, const void* arg), const void* arg) {
  VkMenuItem* main = mw().mainItem != nullptr ? mw().mainItem : vkTreeMainWindow();
  return findBelow(main, test, arg, 0);
}

void resetWiMainWindowForTest() { mw() = MainWindow{}; }

}  // namespace wr
