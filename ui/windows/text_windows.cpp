// ui/windows/text_windows.cpp: the text windows, the Print and Message
// windows and the hardcopy of a text.
#include "ui/windows/text_windows.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/os_system.h"
#include "ui/windows/desktop.h"
#include "ui/windows/services.h"

namespace wr {
namespace {

constexpr int kMaxWindows = 10;
constexpr int kMaxButtons = 10;
constexpr int kMargin = 4;
// The background of the windows, their edit controls, buttons and scroll
// bars.

struct PendingButton {
  std::string label;
  std::string tip;
  WiTextAction action = nullptr;
};

// The lines of a listing on their way to the Print window. `tail` is the
// text the window is to hold once they are in, as appending them one by
// one gives: the part of the window's text (as it was when the batch
// began) that the appends keep, then the lines the appends keep.
struct PrintBatch {
  bool open = false;
  WiHandle edit = 0;         // the edit control whose text the batch began on
  std::size_t before = 0;    // the length of that text then
  std::size_t dropped = 0;   // its characters the appends cut from its front
  std::size_t kept = 0;      // its characters at the front of `tail`
  std::string tail;
};

struct TextWindows {
  std::intptr_t instance = 0;
  std::vector<std::unique_ptr<WiTextRecord>> records;
  std::vector<PendingButton> pending;
  WiTextRecord* print = nullptr;
  WiTextRecord* message = nullptr;
  bool stop = false;
  bool bringUp = true;
  bool printed = false;
  // Lines of the listing not yet in the Print window, and when the window
  // last took its lines (steady milliseconds).
  PrintBatch batch;
  std::int64_t flushedAt = 0;
};

// A listing's lines reach the window in batches, at most this often.
constexpr std::int64_t kPrintBatchMilliseconds = 200;

TextWindows& tw() {
  static TextWindows t;
  return t;
}

WiTextRecord* recordOf(WiHandle window) {
  for (auto& r : tw().records) {
    if (r->window == window && window != 0) return r.get();
  }
  return nullptr;
}

std::string withLineEnd(std::string_view text) {
  std::string t(text);
  if (t.empty() || t.back() != '\n') t += '\n';
  return t;
}

// Every line feed not preceded by a carriage return gets one.
std::string withCarriageReturns(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

void layout(WiTextRecord* r) {
  if (r->window == 0 || r->edit == 0) return;
  WiPort& p = wiPort();
  const WiRect client = p.clientRect(r->window);
  const bool any = r->buttons[0].window != 0;
  if (!any) {
    p.move(r->edit, client, true);
    return;
  }
  int charWidth = 0, charHeight = 0;
  WiCharSize(r->buttons[0].window, charWidth, charHeight);
  const int buttonHeight = charHeight + 8;
  const int room = client.height() - 2 * kMargin - buttonHeight;
  if (charHeight <= 0 || room / charHeight < 4) {
    p.move(r->edit, client, true);
    return;
  }
  const int editHeight = client.height() - buttonHeight - 2 * kMargin;
  p.move(r->edit, WiRect{client.left, client.top, client.right, client.top + editHeight}, true);
  int x = client.left + kMargin;
  const int y = client.top + editHeight + kMargin;
  for (WiTextButton& b : r->buttons) {
    if (b.window == 0) break;
    const int width = static_cast<int>(b.label.size()) * charWidth + 10;
    p.move(b.window, WiRect{x, y, x + width, y + buttonHeight}, true);
    x += width + kMargin;
  }
}

int textWindowProc(const WiEvent& e) {
  WiTextRecord* r = recordOf(e.window);
  if (r == nullptr) return 0;
  switch (e.kind) {
    case WiEventKind::Close:
      // Closing destroys only the window; the record keeps its place.
      r->rect = wiPort().windowRect(r->window);
      wiPort().destroy(r->window);
      r->window = 0;
      r->edit = 0;
      r->toolTip = 0;
      r->shown = false;
      for (WiTextButton& b : r->buttons) b.window = 0;
      return 1;
    case WiEventKind::Resized:
      layout(r);
      return 1;
    case WiEventKind::Command:
      for (WiTextButton& b : r->buttons) {
        if (b.window != 0 && b.window == e.control && b.action != nullptr) {
          b.action(r);
          return 1;
        }
      }
      return 0;
    default:
      return 0;
  }
}

// How many characters at the front of a text an append of `added`
// characters removes (all of them when the new text replaces it): with a
// limit that would be passed, the text up to and including the first line
// feed at or after its middle.
std::size_t frontCut(std::string_view text, std::size_t added, int limit) {
  const auto most = static_cast<std::size_t>(std::max(limit, 0));
  if (text.empty() || (limit > 0 && added >= most)) return text.size();
  if (limit <= 0 || text.size() + added <= most) return 0;
  const std::size_t lf = text.find('\n', text.size() / 2);
  return lf == std::string_view::npos ? text.size() : lf + 1;
}

int appendLimit(const WiTextRecord* r) { return r->trimOn && !r->trimOff ? r->limit : 0; }

// The edit control scrolled to its last line when it holds more lines than
// it shows.
void showLastLine(WiHandle edit) {
  WiPort& p = wiPort();
  if (p.editLineCount(edit) > WiEditVisibleLines(edit)) p.editScrollToEnd(edit);
}

// Makes and shows the window when needed.
void bringOut(WiTextRecord* r) {
  witextw(r);
  if (!r->shown || !wiPort().isVisible(r->window)) {
    wiPort().show(r->window, WiShow::Normal);
    r->shown = true;
  }
}

// A line joins the batch as the append of the line alone would change the
// window's text.
void batchLine(WiTextRecord* r, std::string_view text) {
  PrintBatch& b = tw().batch;
  const int limit = appendLimit(r);
  const std::string line = withCarriageReturns(text);
  if (!b.open) {
    b = PrintBatch{};
    b.open = true;
    b.edit = r->edit;
    if (r->edit != 0) b.tail = wiPort().text(r->edit);
    b.before = b.kept = b.tail.size();
  }
  const std::size_t cut = frontCut(b.tail, line.size(), limit);
  const std::size_t own = std::min(cut, b.kept);
  b.dropped += own;
  b.kept -= own;
  b.tail.erase(0, cut);
  b.tail += line;
}

void clearAction(WiTextRecord* r) {
  if (r == tw().print) tw().batch = PrintBatch{};
  if (r->edit != 0) wiPort().setText(r->edit, "");
}

void stopAction(WiTextRecord* r) {
  if (r == tw().print) tw().stop = true;
}

void printAllAction(WiTextRecord* r) {
  if (r == tw().print) wiPrintWinFlush();
  if (r->edit != 0) WiTextHardcopy(r, wiPort().text(r->edit));
}

void printSelectedAction(WiTextRecord* r) {
  if (r == tw().print) wiPrintWinFlush();
  if (r->edit == 0) return;
  const auto [a, b] = wiPort().editSelection(r->edit);
  if (a == b) return;
  const std::string t = wiPort().text(r->edit);
  const auto from = static_cast<std::size_t>(std::min(a, b));
  WiTextHardcopy(r, std::string_view(t).substr(from, static_cast<std::size_t>(std::abs(b - a))));
}

}  // namespace

void WiTextSetInstance(std::intptr_t instance) { tw().instance = instance; }

void WiTextAddButton(VkTextIn label, VkTextIn tip, WiTextAction action) {
  if (label.null() || action == nullptr || tw().pending.size() >= kMaxButtons) return;
  tw().pending.push_back({std::string(label.view()), std::string(tip.view()), action});
}

WiTextRecord* WiTextNew(WiHandle owner, VkTextIn name, VkTextIn title, VkTextIn icon, int columns, int rows,
                        int limit) {
  TextWindows& t = tw();
  if (static_cast<int>(t.records.size()) >= kMaxWindows) return nullptr;
  auto r = std::make_unique<WiTextRecord>();
  r->owner = owner;
  r->name = std::string(name.view());
  r->title = std::string(title.view());
  r->icon = std::string(icon.view());
  r->columns = columns;
  r->rows = rows;
  r->limit = limit;
  for (std::size_t i = 0; i < t.pending.size(); ++i) {
    WiTextButton& b = r->buttons[i];
    b.label = t.pending[i].label;
    b.tip = t.pending[i].tip;
    b.action = t.pending[i].action;
    b.id = 1000 + static_cast<int>(i);
  }
  t.pending.clear();
  t.records.push_back(std::move(r));
  WiTextRecord* made = t.records.back().get();
  witextw(made);
  return made;
}

void WiTextSetNoTrim(WiTextRecord* record, bool on) {
  if (record != nullptr) record->trimOff = on;
}

void WiTextTrimOn(WiTextRecord* record) {
  if (record != nullptr && record->edit != 0) record->trimOn = true;
}

void witextw(WiTextRecord* r) {
  if (r == nullptr || r->window != 0) return;
  WiPort& p = wiPort();
  WiCreate w;
  w.kind = WiKind::TextWindow;
  w.text = r->title;
  w.rect = r->rect;
  w.style = kWiResizable;
  r->window = p.create(w);
  wiSetWindowProc(r->window, &textWindowProc);
  WiCreate e;
  e.kind = WiKind::Edit;
  e.parent = r->window;
  e.id = r->editId;
  e.style = kWiVisible | kWiBorder | kWiHScroll | kWiVScroll | kWiMultiLine | kWiReadOnly | kWiAutoHScroll |
            kWiAutoVScroll | kWiWantReturn;
  r->edit = p.create(e);
  r->toolTip = WiToolTipNew(r->window, true, false);
  p.editSetLimit(r->edit, r->limit);
  for (WiTextButton& b : r->buttons) {
    if (b.label.empty()) break;
    WiCreate c;
    c.kind = WiKind::Button;
    c.parent = r->window;
    c.id = b.id;
    c.text = b.label;
    c.style = kWiVisible | kWiTabStop;
    b.window = p.create(c);
    WiSetVarFont(b.window, 'V');
    if (!b.tip.empty()) WiToolTipAdd(r->toolTip, b.window, b.tip, false);
  }
  WiSetFixedFont(r->edit, 'C');
  p.setBackground(r->window, kWiLightGrey);
  layout(r);
}

void WiTextSetTitle(WiTextRecord* r, VkTextIn name, VkTextIn title) {
  if (r == nullptr) return;
  if (!name.null()) r->name = std::string(name.view());
  if (!title.null()) {
    r->title = std::string(title.view());
    if (r->window != 0) wiPort().setText(r->window, r->title);
  }
}

void wiEditAppend(WiHandle edit, std::string_view text, int limit) {
  if (edit == 0) return;
  WiPort& p = wiPort();
  const std::string added = withCarriageReturns(text);
  const std::string old = p.text(edit);
  const std::size_t cut = frontCut(old, added.size(), limit);
  if (cut == old.size()) {
    p.setText(edit, added);
  } else {
    if (cut > 0) p.editReplace(edit, 0, static_cast<int>(cut), "");
    const auto end = static_cast<int>(old.size() - cut);
    p.editReplace(edit, end, end, added);
  }
  showLastLine(edit);
}

void WiTextAppend(WiTextRecord* r, std::string_view text) {
  if (r == nullptr) return;
  bringOut(r);
  wiEditAppend(r->edit, text, appendLimit(r));
}

void WiTextRestore(WiTextRecord* r) {
  if (r != nullptr && r->window != 0) wiPort().show(r->window, WiShow::Restore);
}

void WiTextArrange() {
  WiPort& p = wiPort();
  const WiRect desktop = WiDesktopRect();
  int i = 0;
  for (auto& r : tw().records) {
    if (r->window == 0) break;
    ++i;
    int charWidth = 0, charHeight = 0;
    WiCharSize(r->edit, charWidth, charHeight);
    const WiRect client{0, 0, r->columns * charWidth + p.scrollBarWidth(), r->rows * charHeight + p.scrollBarHeight()};
    const WiRect frame = p.frameFor(WiKind::TextWindow, client);
    const int width = frame.right;
    const int height = frame.bottom;
    const int top = desktop.bottom - i * height;
    r->rect = WiRect{desktop.left, top, desktop.left + width, top + height};
    p.move(r->window, r->rect, true);
    if (r->owner != 0) p.repaint(r->owner);
  }
}

void WiTextHardcopy(WiTextRecord* r, std::string_view text) {
  WiPort& p = wiPort();
  const WiHandle job = WiPrinterDC();
  if (job == 0) return;
  const std::string name = r != nullptr && !r->name.empty() ? r->name : std::string("Hardcopy");
  if (!p.printerStartDocument(job, name)) {
    p.printerClose(job);
    return;
  }
  const WiTextMetrics m = p.printerMetrics(job);
  const int lineHeight = std::max(1, m.height + m.externalLeading);
  const int perPage = std::max(1, p.printerPageHeight(job) / lineHeight);
  // Lines end at each carriage return; the character after it is skipped.
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  for (std::size_t cr; (cr = text.find('\r', from)) != std::string_view::npos; from = cr + 2) {
    lines.push_back(text.substr(from, cr - from));
    if (cr + 1 >= text.size()) {
      from = text.size();
      break;
    }
  }
  if (from < text.size()) lines.push_back(text.substr(from));
  int onPage = 0;
  bool stopped = false;
  for (std::string_view line : lines) {
    p.printerText(job, 0, onPage * lineHeight, line);
    if (++onPage == perPage) {
      onPage = 0;
      if (!p.printerNewPage(job)) {
        stopped = true;
        break;
      }
    }
  }
  if (!stopped && onPage > 0) stopped = !p.printerNewPage(job);
  if (!stopped) (void)p.printerEndDocument(job);
  p.printerClose(job);
}

int WiPrintWinOpen(VkTextIn title, WiHandle owner) {
  TextWindows& t = tw();
  const std::string full = std::string(title.view()) + "    Print";
  if (t.print != nullptr) {
    WiTextSetTitle(t.print, nullptr, full);
    return 1;
  }
  if (owner == 0) return 0;
  WiTextAddButton(" Clear ", "Remove all text from window", &clearAction);
  WiTextAddButton(" Stop ", "Stop adding text to window", &stopAction);
  WiTextAddButton(" Print All ", "Hardcopy of all text", &printAllAction);
  WiTextAddButton(" Print Selected ", "Hardcopy of selected text", &printSelectedAction);
  t.print = WiTextNew(owner, "Print", full, "PRINTWIN", 80, 24, 30000);
  WiTextSetNoTrim(t.print, false);
  return t.print != nullptr ? 1 : 0;
}

int WiPrintWinPoll() {
  TextWindows& t = tw();
  if (t.print != nullptr && t.print->buttons[1].window != 0 && WiLButtonPending(t.print->buttons[1].window) != 0) {
    t.stop = true;
  }
  if (t.stop) return 2;
  return t.print != nullptr ? 1 : 0;
}

int WiPrintWinLine(VkTextIn text) {
  TextWindows& t = tw();
  if (text.null()) return 1;
  if (WiPrintWinPoll() == 2) return 2;
  if (t.print == nullptr) return 0;
  t.printed = true;
  batchLine(t.print, withLineEnd(text.view()));
  if (t.bringUp) {
    wiPrintWinFlush();
    WiTextRestore(t.print);
    t.bringUp = false;
  } else if (osSteadyMilliseconds() - t.flushedAt >= kPrintBatchMilliseconds) {
    wiPrintWinFlush();
  }
  return 1;
}

void wiPrintWinFlush() {
  TextWindows& t = tw();
  t.flushedAt = osSteadyMilliseconds();
  if (t.print == nullptr || !t.batch.open) return;
  const PrintBatch b = std::move(t.batch);
  t.batch = PrintBatch{};
  bringOut(t.print);
  WiPort& p = wiPort();
  const WiHandle edit = t.print->edit;
  if (edit != b.edit) {
    // The window was made anew: its text is what the batch's own lines keep.
    p.setText(edit, std::string_view(b.tail).substr(b.kept));
  } else if (b.before > 0 && b.dropped == b.before) {
    p.setText(edit, b.tail);
  } else {
    if (b.dropped > 0) p.editReplace(edit, 0, static_cast<int>(b.dropped), "");
    const auto end = static_cast<int>(b.before - b.dropped);
    p.editReplace(edit, end, end, std::string_view(b.tail).substr(b.kept));
  }
  showLastLine(edit);
}

int WiPrintWinReset() {
  TextWindows& t = tw();
  wiPrintWinFlush();
  if (t.print != nullptr && t.print->window != 0) WiTextTrimOn(t.print);
  t.stop = false;
  t.bringUp = true;
  return 1;
}

void WiMsgWinOpen(VkTextIn title, WiHandle owner) {
  TextWindows& t = tw();
  const std::string full = std::string(title.view()) + "    Message";
  if (t.message != nullptr) {
    WiTextSetTitle(t.message, nullptr, full);
    return;
  }
  if (owner == 0) return;
  t.message = WiTextNew(owner, "Message", full, "MSGWIN", 80, 8, 30000);
  WiTextTrimOn(t.message);
}

int WiMsgWinLine(VkTextIn text) {
  TextWindows& t = tw();
  if (text.null()) return 1;
  if (t.message == nullptr) return 0;
  WiTextAppend(t.message, withLineEnd(text.view()));
  return 1;
}

WiTextRecord* wiPrintWindow() { return tw().print; }
WiTextRecord* wiMessageWindow() { return tw().message; }

bool wiTakePrinted() {
  const bool p = tw().printed;
  tw().printed = false;
  return p;
}

void resetWiTextWindowsForTest() { tw() = TextWindows{}; }

}  // namespace wr
