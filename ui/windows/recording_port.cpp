// ui/windows/recording_port.cpp: the recording port.
#include "ui/windows/recording_port.h"

#include <algorithm>
#include <stdexcept>

namespace wr {
namespace {

// Stands in for a window system with no screen: windows, menus, bitmaps and printer jobs are all
// Records in one table, and a handle is a position in that table. The user-action methods (click,
// type, choose, press) first change the record as a real control would, then pass a WiEvent to
// sink_, whose handler calls back into the port. Those calls change records and leave a trace
// through note. Boxes, choosers and modal dialogs never wait: they take prepared answers, run
// hooks or play events from script. Records are marked dead rather than removed, so a handle keeps
// its meaning for the life of the port.
constexpr int kFrame = 4;
constexpr int kCaption = 20;
constexpr int kMenuBar = 20;
constexpr int kComboHeight = 20;

std::string shown(std::string_view t) { return std::string(t); }

// These kinds are frames even when they have a parent, so the parent of a dialog is its owner and
// adds nothing to its coordinates.
bool topLevelKind(WiKind k) { return k == WiKind::Main || k == WiKind::Dialog || k == WiKind::TextWindow; }
// A record whose rectangle is a frame on the screen.
template <class R>
bool topLevelRecord(const R& r) {
  // A Graphics window counts as a frame only without a parent; with one it is placed like any
  // child control.
  return topLevelKind(r.kind) || (r.kind == WiKind::Graphics && r.parent == 0);
}

}  // namespace

// An event of the kind on a control of its window.
WiEvent WiRecordingPort::on(WiEventKind kind, WiHandle control, int notify) const {
  WiEvent e;
  e.kind = kind;
  e.window = topLevel(control);
  e.control = control;
  // rec throws for an unknown handle, so a user action aimed at a window that was never made fails
  // here and sends no event.
  e.id = rec(control).id;
  e.notify = notify;
  return e;
}

WiRecordingPort::WiRecordingPort() = default;

// The handle is the new size of the table, that is index plus one: the first record gets 1 and 0
// stays free to mean "none". Windows, menus, bitmaps and printer jobs share this numbering.
WiHandle WiRecordingPort::add(Record r) {
  records_.push_back(std::move(r));
  return static_cast<WiHandle>(records_.size());
}

// Checks the range only, so a destroyed window still passes and its last text, rectangle or list
// can still be read. Use exists to ask whether it is alive.
bool WiRecordingPort::has(WiHandle h) const {
  return h >= 1 && h <= static_cast<WiHandle>(records_.size());
}

// Throws on a handle outside the table. The port methods that must tolerate a bad handle therefore
// ask has first; the user-action methods let the exception out.
const WiRecordingPort::Record& WiRecordingPort::rec(WiHandle h) const {
  if (!has(h)) throw std::out_of_range("no window " + std::to_string(h));
  return records_[static_cast<std::size_t>(h - 1)];
}

WiRecordingPort::Record& WiRecordingPort::rec(WiHandle h) {
  if (!has(h)) throw std::out_of_range("no window " + std::to_string(h));
  return records_[static_cast<std::size_t>(h - 1)];
}

std::vector<WiHandle> WiRecordingPort::all(WiKind kind) const {
  std::vector<WiHandle> out;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const Record& r = records_[i];
    // Menus share the table and must be kept out by their flag. Bitmaps and printer jobs are
    // stored with alive false, and are also told apart by their name or device.
    if (r.alive && !r.menu && r.name.empty() && r.kind == kind && r.printer.device.empty()) {
      out.push_back(static_cast<WiHandle>(i + 1));
    }
  }
  return out;
}

WiHandle WiRecordingPort::child(WiHandle parent, int id) const {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const Record& r = records_[i];
    // The first match in order of creation wins, so with two living children of the same id the
    // older one is returned.
    if (r.alive && !r.menu && r.parent == parent && r.id == id) return static_cast<WiHandle>(i + 1);
  }
  return 0;
}

WiHandle WiRecordingPort::childByText(WiHandle parent, std::string_view text) const {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const Record& r = records_[i];
    if (r.alive && !r.menu && r.parent == parent && r.text == text) return static_cast<WiHandle>(i + 1);
  }
  return 0;
}

std::vector<WiHandle> WiRecordingPort::children(WiHandle parent) const {
  std::vector<WiHandle> out;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const Record& r = records_[i];
    // Dialogs owned by the parent are left out here, while child and childByText would find them.
    if (r.alive && !r.menu && r.parent == parent && !topLevelRecord(r)) out.push_back(static_cast<WiHandle>(i + 1));
  }
  return out;
}

WiHandle WiRecordingPort::topLevel(WiHandle h) const {
  // Climbs the parents until a frame or a parentless record is met. The limit of 100 steps ends
  // the walk should the parents form a ring; an unknown handle comes back unchanged.
  for (int guard = 0; has(h) && guard < 100; ++guard) {
    const Record& r = rec(h);
    if (topLevelKind(r.kind) || r.parent == 0) return h;
    h = r.parent;
  }
  return h;
}

std::vector<std::string> WiRecordingPort::logged(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const std::string& l : log) {
    // compare clips to the length of the line, so a line shorter than the prefix simply differs,
    // and an empty prefix returns the whole log.
    if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  }
  return out;
}

std::vector<std::string> WiRecordingPort::menuTexts(WiHandle menu) const {
  std::vector<std::string> out;
  for (const MenuItemRec& m : rec(menu).entries) {
    std::string t = m.entry.kind == WiMenuEntry::Kind::Separator ? std::string("-") : m.entry.text;
    // The marks add up: a checked and disabled entry "Copy" is given as "[x]Copy(grey)".
    if (m.entry.checked) t = "[x]" + t;
    if (!m.enabled) t += "(grey)";
    out.push_back(t);
  }
  return out;
}

// ---------------------------------------------------------------- user actions

int WiRecordingPort::send(const WiEvent& e) { return sink_ != nullptr ? sink_->handleEvent(e) : 0; }

int WiRecordingPort::click(WiHandle control) {
  Record& r = rec(control);
  // A check box flips before the event goes out, so a handler that asks buttonChecked sees the new
  // state. Other kinds of button keep their mark.
  if (r.kind == WiKind::CheckBox) r.checked = !r.checked;
  return send(on(WiEventKind::Command, control, kWiClicked));
}

int WiRecordingPort::type(WiHandle edit, std::string_view text) {
  // Replaces the whole text, not just a part, and does it before the change event so that the
  // handler reads the new text. Unlike setText it leaves no "text" line in the log.
  rec(edit).text = std::string(text);
  return send(on(WiEventKind::Command, edit, kWiEditChange));
}

int WiRecordingPort::keyUp(WiHandle control, int key) {
  WiEvent e = on(WiEventKind::KeyUp, control, 0);
  e.key = key;
  // The focus moves to the control before the event is sent, so the handler finds it where the key
  // was released.
  focus_ = control;
  return send(e);
}

int WiRecordingPort::choose(WiHandle list, int index) {
  Record& r = rec(list);
  r.current = index;
  r.selected.clear();
  // A negative index clears the choice: current keeps the negative value and no row is selected,
  // yet the event is still sent.
  if (index >= 0) r.selected.insert(index);
  // A combo box reports a choice with its own notification code; the other lists use the selection
  // change.
  return send(on(WiEventKind::Command, list, r.kind == WiKind::ComboBox ? kWiComboSelEndOk : kWiSelChange));
}

int WiRecordingPort::chooseRows(WiHandle list, const std::vector<int>& rows) {
  Record& r = rec(list);
  r.selected = std::set<int>(rows.begin(), rows.end());
  // The current row is the first one in the caller's order, not the lowest: rows {5, 2} give
  // current 5 and the selected set {2, 5}.
  r.current = rows.empty() ? -1 : rows.front();
  return send(on(WiEventKind::Command, list, kWiSelChange));
}

int WiRecordingPort::doubleClick(WiHandle list) { return send(on(WiEventKind::Command, list, kWiDoubleClicked)); }

int WiRecordingPort::chooseMenu(int id) {
  WiEvent e;
  e.kind = WiEventKind::MenuCommand;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    // The loop does not stop at the first hit, so the living main window created last receives the
    // command. The menu test is needed because a menu record keeps the default kind of a fresh
    // Record.
    if (records_[i].alive && records_[i].kind == WiKind::Main && !records_[i].menu) e.window = static_cast<WiHandle>(i + 1);
  }
  e.id = id;
  return send(e);
}

int WiRecordingPort::openMenu(WiHandle menu) {
  WiEvent e;
  e.kind = WiEventKind::MenuOpening;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].alive && records_[i].kind == WiKind::Main && !records_[i].menu) e.window = static_cast<WiHandle>(i + 1);
  }
  // The menu travels in control, and id stays at its default, which is how a handler learns which
  // menu is about to open.
  e.control = menu;
  return send(e);
}

int WiRecordingPort::focusIn(WiHandle control) {
  focus_ = control;
  const WiKind k = rec(control).kind;
  // The three kinds of control have separate focus codes; anything that is neither a list box nor
  // a combo box is reported like an edit.
  return send(on(WiEventKind::Command, control,
                 k == WiKind::ListBox ? kWiListSetFocus : k == WiKind::ComboBox ? kWiComboSetFocus : kWiEditSetFocus));
}

int WiRecordingPort::focusOut(WiHandle control) {
  // Clears the focus only if this control holds it, so a late loss of focus does not undo a move
  // already made to another control.
  if (focus_ == control) focus_ = 0;
  const WiKind k = rec(control).kind;
  return send(on(WiEventKind::Command, control,
                 k == WiKind::ListBox ? kWiListKillFocus : k == WiKind::ComboBox ? kWiComboKillFocus : kWiEditKillFocus));
}

// Only sends the request. The window stays alive and visible unless the handler hides or destroys
// it.
int WiRecordingPort::close(WiHandle window) {
  WiEvent e;
  e.kind = WiEventKind::Close;
  e.window = window;
  return send(e);
}

int WiRecordingPort::resize(WiHandle window, int width, int height) {
  Record& r = rec(window);
  // Width and height are those of the outer frame, and the top left corner stays put. The surface
  // of a Graphics window is not touched; it changes only through surfaceResize.
  r.rect.right = r.rect.left + width;
  r.rect.bottom = r.rect.top + height;
  WiEvent e;
  e.kind = WiEventKind::Resized;
  e.window = window;
  return send(e);
}

int WiRecordingPort::draw(WiHandle control, bool selected) {
  WiEvent e = on(WiEventKind::OwnerDraw, control, 0);
  e.selected = selected;
  // The disabled flag comes from the record, while the selected flag is the caller's to choose.
  e.disabled = !rec(control).enabled;
  return send(e);
}

// ---------------------------------------------------------------- windows

WiHandle WiRecordingPort::create(const WiCreate& c) {
  Record r;
  r.kind = c.kind;
  r.parent = c.parent;
  r.id = c.id;
  r.text = c.text;
  r.rect = c.rect;
  r.style = c.style;
  r.visible = (c.style & kWiVisible) != 0;
  r.enabled = (c.style & kWiDisabled) == 0;
  r.className = c.className;
  const WiHandle h = add(std::move(r));
  if (c.kind == WiKind::Graphics) {
    // The surface starts at the client size. This has to wait until add has run, because
    // clientRect looks the window up by its handle.
    const WiRect client = clientRect(h);
    rec(h).surface = WiSize{client.width(), client.height()};
  }
  note("create " + std::to_string(h) + " id " + std::to_string(c.id) + " " + c.text);
  return h;
}

void WiRecordingPort::destroy(WiHandle w) {
  if (!has(w)) return;
  // The record stays in the table with alive off, so later handles do not shift and the last state
  // can still be inspected.
  rec(w).alive = false;
  rec(w).visible = false;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    // Children die with their parent. Menu records are passed over, so a menu outlives the window
    // and may be used again.
    if (records_[i].parent == w && !records_[i].menu) records_[i].alive = false;
  }
  if (focus_ == w) focus_ = 0;
  note("destroy " + std::to_string(w));
}

bool WiRecordingPort::exists(WiHandle w) const { return has(w) && rec(w).alive; }
WiHandle WiRecordingPort::parent(WiHandle w) const { return has(w) ? rec(w).parent : 0; }
int WiRecordingPort::controlId(WiHandle w) const { return has(w) ? rec(w).id : 0; }

void WiRecordingPort::move(WiHandle w, const WiRect& r, bool /*repaint*/) {
  if (!has(w)) return;
  Record& x = rec(w);
  if (x.kind == WiKind::ComboBox) {
    x.rect = r;
  } else {
    x.rect = r;
  }
  note("move " + std::to_string(w) + " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
       std::to_string(r.width()) + " " + std::to_string(r.height()));
}

bool WiRecordingPort::hasMenuBar(WiHandle w) const { return has(w) && rec(w).menuBar != 0; }

// Frames hold screen coordinates and children hold coordinates relative to the client area of
// their parent. With a parent frame at 100,50 and no menu bar or scrolling, its client origin is
// 104,70, so a child at 10,10 is reported at 114,80.
WiRect WiRecordingPort::windowRect(WiHandle w) const {
  if (!has(w)) return {};
  const Record& r = rec(w);
  if (topLevelRecord(r) || r.parent == 0) return r.rect;
  const WiPoint o = clientOrigin(r.parent);
  WiRect out{o.x + r.rect.left, o.y + r.rect.top, o.x + r.rect.right, o.y + r.rect.bottom};
  // The stored rectangle of a combo box may be taller than what shows when it is closed, so the
  // bottom is replaced by the height of the closed box.
  if (r.kind == WiKind::ComboBox) out.bottom = out.top + kComboHeight;
  return out;
}

WiRect WiRecordingPort::clientRect(WiHandle w) const {
  if (!has(w)) return {};
  const Record& r = rec(w);
  if (r.kind == WiKind::ComboBox) return {0, 0, r.rect.width(), kComboHeight};
  if (!topLevelRecord(r)) return {0, 0, r.rect.width(), r.rect.height()};
  // Takes off the frame on both sides, the caption, and the menu bar if one is set. A 300 by 200
  // window with a menu bar has a client area of 300 - 8 = 292 by 200 - 40 - 4 = 156; a window
  // smaller than its borders gives 0, not a negative size.
  const int top = kCaption + (hasMenuBar(w) ? kMenuBar : 0);
  return {0, 0, std::max(0, r.rect.width() - 2 * kFrame), std::max(0, r.rect.height() - top - kFrame)};
}

WiPoint WiRecordingPort::clientOrigin(WiHandle w) const {
  if (!has(w)) return {};
  const Record& r = rec(w);
  // A child has no border, so its client area starts at its own corner. windowRect and this method
  // call each other up the parents until a frame ends the climb.
  if (!topLevelRecord(r)) {
    const WiRect s = windowRect(w);
    return {s.left, s.top};
  }
  // The scroll offset is subtracted, so children of a dialog scrolled down by 30 are reported 30
  // higher on the screen without any change to their records.
  return {r.rect.left + kFrame - r.scroll.x, r.rect.top + kCaption + (hasMenuBar(w) ? kMenuBar : 0) - r.scroll.y};
}

// The reverse of clientRect: a Main client area of 292 by 156 at 0,0 gives -4,-40,296,160, which
// is 300 by 200 again. The menu bar is assumed from the kind, since the window need not exist yet,
// so the two agree for a Main window only once its menu bar is set.
WiRect WiRecordingPort::frameFor(WiKind kind, const WiRect& client) const {
  const int top = kCaption + (kind == WiKind::Main ? kMenuBar : 0);
  return {client.left - kFrame, client.top - top, client.right + kFrame, client.bottom + kFrame};
}

void WiRecordingPort::setContentSize(WiHandle dialog, WiSize size) {
  if (has(dialog)) rec(dialog).content = size;
}

WiPoint WiRecordingPort::scrollOffset(WiHandle dialog) const { return has(dialog) ? rec(dialog).scroll : WiPoint{}; }

void WiRecordingPort::show(WiHandle w, WiShow how) {
  if (!has(w)) return;
  Record& r = rec(w);
  r.visible = how != WiShow::Hide;
  r.minimized = how == WiShow::Minimize;
  // Only a normal show of a frame activates it; Inactive makes a window visible and leaves the
  // active window as it was.
  if (how == WiShow::Normal && topLevelKind(r.kind)) active_ = w;
  note(std::string(how == WiShow::Hide       ? "hide "
                   : how == WiShow::Minimize ? "minimize "
                   : how == WiShow::Inactive ? "show-inactive "
                                             : "show ") +
       std::to_string(w));
  // The hook runs last, when the record and the log already show the window as hidden, so it can
  // call back into the port.
  if (how == WiShow::Hide && onHide) onHide(*this, w);
}

// A window is visible only if it and each parent up to its frame are alive and shown. The walk
// stops at the frame, so a hidden owner does not hide its dialog, and a minimized window still
// counts as visible.
bool WiRecordingPort::isVisible(WiHandle w) const {
  for (int guard = 0; has(w) && guard < 100; ++guard) {
    const Record& r = rec(w);
    if (!r.alive || !r.visible) return false;
    if (topLevelKind(r.kind) || r.parent == 0) return true;
    w = r.parent;
  }
  return false;
}

bool WiRecordingPort::isMinimized(WiHandle w) const { return has(w) && rec(w).minimized; }

void WiRecordingPort::enable(WiHandle w, bool on) {
  if (!has(w)) return;
  rec(w).enabled = on;
}

// Answers from the window's own flag alone; disabling a parent does not change what its children
// report.
bool WiRecordingPort::isEnabled(WiHandle w) const { return has(w) && rec(w).enabled; }

void WiRecordingPort::setText(WiHandle w, std::string_view text) {
  if (!has(w)) return;
  Record& r = rec(w);
  r.text = std::string(text);
  // The limit counts bytes, and 0 or less means none. With a limit of 5, "abcdefg" is stored as
  // "abcde" and the caret goes to 5, while the log line keeps the text as it was passed.
  if (r.limit > 0 && static_cast<int>(r.text.size()) > r.limit) r.text.resize(static_cast<std::size_t>(r.limit));
  r.selection = {static_cast<int>(r.text.size()), static_cast<int>(r.text.size())};
  note("text " + std::to_string(w) + " " + shown(text));
}

std::string WiRecordingPort::text(WiHandle w) const { return has(w) ? rec(w).text : std::string(); }

void WiRecordingPort::setFont(WiHandle w, const WiFont& font) {
  if (has(w)) rec(w).font = font;
}

void WiRecordingPort::setBackground(WiHandle w, WiColour colour) {
  if (has(w)) rec(w).background = colour;
}

void WiRecordingPort::setStyle(WiHandle w, unsigned bits, bool on) {
  if (!has(w)) return;
  if (on) {
    rec(w).style |= bits;
  } else {
    rec(w).style &= ~bits;
  }
}

void WiRecordingPort::setFocus(WiHandle w) {
  // The handle is stored unchecked, so 0 takes the focus away from every control; the active
  // window then stays the same.
  focus_ = w;
  if (has(w)) active_ = topLevel(w);
  note("focus " + std::to_string(w));
}

void WiRecordingPort::repaint(WiHandle w) { note("repaint " + std::to_string(w)); }

// ---------------------------------------------------------------- measuring

WiTextMetrics WiRecordingPort::fontMetrics(const WiFont& font) const {
  // Fixed numbers in place of real fonts make layouts computed from them the same on every
  // machine. Only the pitch matters; face and size have no effect.
  if (font.fixedPitch) return {13, 7, 7, 1};
  return {13, 6, 12, 0};
}

WiSize WiRecordingPort::fontExtent(const WiFont& font, std::string_view text) const {
  // Width is bytes times average width, so four bytes in a fixed pitch font measure 28 whatever
  // the letters are.
  const WiTextMetrics m = fontMetrics(font);
  return {static_cast<int>(text.size()) * m.averageWidth, m.height};
}

WiTextMetrics WiRecordingPort::textMetrics(WiHandle w) const {
  if (has(w) && rec(w).font) return fontMetrics(*rec(w).font);
  // Used until setFont has been called on the window, and for unknown handles; five bytes then
  // measure 40 by 16.
  return {16, 8, 8, 0};
}

WiSize WiRecordingPort::textExtent(WiHandle w, std::string_view text) const {
  const WiTextMetrics m = textMetrics(w);
  return {static_cast<int>(text.size()) * m.averageWidth, m.height};
}

bool WiRecordingPort::desktopRect(WiRect& r) const {
  // On failure r is left untouched, so the caller must look at the result before using it.
  if (!desktopReadable) return false;
  r = desktop;
  return true;
}

// ---------------------------------------------------------------- edits

int WiRecordingPort::editLineCount(WiHandle w) const {
  if (!has(w)) return 0;
  // Counts the line feeds plus one: an empty edit has 1 line, and "a\nb" has 2. A trailing line
  // feed opens one more, empty line.
  return 1 + static_cast<int>(std::count(rec(w).text.begin(), rec(w).text.end(), '\n'));
}

std::pair<int, int> WiRecordingPort::editSelection(WiHandle w) const {
  return has(w) ? rec(w).selection : std::pair<int, int>{0, 0};
}

void WiRecordingPort::editSetSelection(WiHandle w, int from, int to) {
  if (has(w)) rec(w).selection = {from, to};
}

void WiRecordingPort::editReplace(WiHandle w, int from, int to, std::string_view text) {
  if (!has(w)) return;
  std::string& t = rec(w).text;
  const auto size = static_cast<int>(t.size());
  from = std::clamp(from, 0, size);
  // from is clamped first and then serves as the lower bound for to, so a reversed range becomes a
  // plain insertion. In a text of 6 bytes, 4 to 99 replaces the last two bytes, and 4 to 2 inserts
  // at 4.
  to = std::clamp(to, from, size);
  t.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), text);
  const int end = from + static_cast<int>(text.size());
  // The caret ends up behind the new text with nothing selected, so appending repeatedly at the
  // caret keeps the order.
  rec(w).selection = {end, end};
}

void WiRecordingPort::editSetLimit(WiHandle w, int characters) {
  // Only stores the number. Text already in the edit is not cut; setText applies the limit the
  // next time it is called.
  if (has(w)) rec(w).limit = characters;
}

void WiRecordingPort::editScrollToEnd(WiHandle w) { note("scroll " + std::to_string(w)); }

void WiRecordingPort::editClipboard(WiHandle w, WiClip op) {
  if (!has(w)) return;
  Record& r = rec(w);
  const auto [a, b] = r.selection;
  // A selection may run backwards, so the lower end and the distance are used: {5, 2} means 3
  // bytes from position 2.
  const std::size_t from = static_cast<std::size_t>(std::min(a, b));
  const std::size_t n = static_cast<std::size_t>(std::abs(b - a));
  switch (op) {
    case WiClip::Cut:
      clipboard = r.text.substr(from, n);
      r.text.erase(from, n);
      note("cut " + std::to_string(w));
      break;
    case WiClip::Copy:
      // Copying an empty selection empties the clipboard, as n is then 0.
      clipboard = r.text.substr(from, n);
      note("copy " + std::to_string(w));
      break;
    case WiClip::Paste:
      r.text.replace(from, n, clipboard);
      note("paste " + std::to_string(w));
      break;
  }
}

// ---------------------------------------------------------------- lists

void WiRecordingPort::listAdd(WiHandle w, std::string_view text) {
  if (has(w)) rec(w).items.emplace_back(text);
}

void WiRecordingPort::listInsert(WiHandle w, int index, std::string_view text) {
  if (!has(w)) return;
  auto& items = rec(w).items;
  // An index outside the rows appends, which makes -1 a way to say "at the end".
  if (index < 0 || index >= static_cast<int>(items.size())) {
    items.emplace_back(text);
  } else {
    items.insert(items.begin() + index, std::string(text));
  }
}

void WiRecordingPort::listDelete(WiHandle w, int index) {
  if (!has(w)) return;
  Record& r = rec(w);
  if (index < 0 || index >= static_cast<int>(r.items.size())) return;
  r.items.erase(r.items.begin() + index);
  // Rows behind the deleted one move up, so their numbers in the selection must follow. Deleting
  // row 3 from the selection {1, 3, 4} leaves {1, 3}, where the 3 is the former row 4.
  std::set<int> moved;
  for (int s : r.selected) {
    if (s < index) moved.insert(s);
    if (s > index) moved.insert(s - 1);
  }
  r.selected = moved;
  // A deleted current row leaves none current. The next test cannot lower that -1 further, because
  // index is at least 0 here.
  if (r.current == index) r.current = -1;
  if (r.current > index) --r.current;
}

void WiRecordingPort::listReset(WiHandle w) {
  if (!has(w)) return;
  Record& r = rec(w);
  r.items.clear();
  r.selected.clear();
  r.current = -1;
  r.top = 0;
}

int WiRecordingPort::listCount(WiHandle w) const { return has(w) ? static_cast<int>(rec(w).items.size()) : 0; }

std::string WiRecordingPort::listText(WiHandle w, int index) const {
  if (!has(w) || index < 0 || index >= static_cast<int>(rec(w).items.size())) return {};
  return rec(w).items[static_cast<std::size_t>(index)];
}

void WiRecordingPort::listSetCurrent(WiHandle w, int index) {
  if (!has(w)) return;
  Record& r = rec(w);
  // An index outside the list, such as -1, means no current row.
  r.current = index >= 0 && index < static_cast<int>(r.items.size()) ? index : -1;
  // In a list with extended selection the current row and the selected rows are independent, so
  // the selection is left alone. In other lists the selection is exactly the current row, or
  // empty.
  if ((r.style & kWiExtendedSel) == 0) {
    r.selected.clear();
    if (r.current >= 0) r.selected.insert(r.current);
  }
}

int WiRecordingPort::listCurrent(WiHandle w) const { return has(w) ? rec(w).current : -1; }

void WiRecordingPort::listSetSelected(WiHandle w, int index, bool on) {
  if (!has(w)) return;
  Record& r = rec(w);
  // A negative index addresses every row at once: on selects them all, off clears the selection.
  if (index < 0) {
    r.selected.clear();
    if (on) {
      for (int i = 0; i < static_cast<int>(r.items.size()); ++i) r.selected.insert(i);
    }
    return;
  }
  if (on) {
    r.selected.insert(index);
  } else {
    r.selected.erase(index);
  }
}

bool WiRecordingPort::listIsSelected(WiHandle w, int index) const { return has(w) && rec(w).selected.count(index) > 0; }

void WiRecordingPort::listSetTop(WiHandle w, int index) {
  if (has(w)) rec(w).top = index;
}

int WiRecordingPort::listTop(WiHandle w) const { return has(w) ? rec(w).top : 0; }

// ---------------------------------------------------------------- buttons

bool WiRecordingPort::buttonChecked(WiHandle w) const { return has(w) && rec(w).checked; }

void WiRecordingPort::buttonSetChecked(WiHandle w, bool on) {
  if (has(w)) rec(w).checked = on;
}

void WiRecordingPort::setDefaultId(WiHandle dialog, int id) {
  if (has(dialog)) rec(dialog).defaultId = id;
}

int WiRecordingPort::defaultId(WiHandle dialog) const { return has(dialog) ? rec(dialog).defaultId : 0; }

WiHandle WiRecordingPort::loadBitmap(std::string_view name) {
  const auto it = bitmaps.find(std::string(name));
  // Only names registered in bitmaps can be loaded; others give 0. Each successful call adds a new
  // record, so loading one name twice yields two handles.
  if (it == bitmaps.end()) return 0;
  Record r;
  r.name = std::string(name);
  r.size = it->second;
  // Not being alive keeps the bitmap out of the window searches and makes exists false, while
  // bitmapSize and drawBitmap still work because they ask only has.
  r.alive = false;
  return add(std::move(r));
}

WiSize WiRecordingPort::bitmapSize(WiHandle bitmap) const { return has(bitmap) ? rec(bitmap).size : WiSize{}; }

void WiRecordingPort::drawBitmap(WiHandle control, WiHandle bitmap, int /*x*/, int /*y*/) {
  // Keeps the control and the bitmap's name but not the position; an unknown bitmap is written as
  // "?".
  drawn.push_back(std::to_string(control) + " " + (has(bitmap) ? rec(bitmap).name : std::string("?")));
}

void WiRecordingPort::addToolTip(WiHandle tip, WiHandle control, std::string_view text) {
  note("tip " + std::to_string(tip) + " " + std::to_string(control) + " " + shown(text));
}

// ---------------------------------------------------------------- menus

WiHandle WiRecordingPort::menuCreate(bool bar) {
  Record r;
  // This flag is what keeps a menu out of the searches for windows, as the record is alive like
  // theirs.
  r.menu = true;
  r.bar = bar;
  r.alive = true;
  return add(std::move(r));
}

void WiRecordingPort::menuAppend(WiHandle menu, const WiMenuEntry& entry) {
  if (!has(menu)) return;
  rec(menu).entries.push_back({entry, true});
}

void WiRecordingPort::menuInsert(WiHandle menu, int position, const WiMenuEntry& entry) {
  if (!has(menu)) return;
  auto& es = rec(menu).entries;
  // A position equal to the count is valid and means the end; anything outside the range is moved
  // there too.
  if (position < 0 || position > static_cast<int>(es.size())) position = static_cast<int>(es.size());
  es.insert(es.begin() + position, MenuItemRec{entry, true});
}

void WiRecordingPort::menuDelete(WiHandle menu, int position) {
  if (!has(menu)) return;
  auto& es = rec(menu).entries;
  if (position >= 0 && position < static_cast<int>(es.size())) es.erase(es.begin() + position);
}

int WiRecordingPort::menuCount(WiHandle menu) const { return has(menu) ? static_cast<int>(rec(menu).entries.size()) : 0; }

void WiRecordingPort::menuEnableId(WiHandle menu, int id, bool on) {
  if (!has(menu)) return;
  for (MenuItemRec& m : rec(menu).entries) {
    // The id of a popup entry is ignored and the search goes on inside the popup, so one call on
    // the bar reaches every level. All entries with the id are changed, not just the first. The
    // popups must not contain each other in a ring, or the recursion would not end.
    if (m.entry.kind != WiMenuEntry::Kind::Popup && m.entry.id == id) m.enabled = on;
    if (m.entry.kind == WiMenuEntry::Kind::Popup) menuEnableId(m.entry.popup, id, on);
  }
}

void WiRecordingPort::menuEnablePosition(WiHandle menu, int position, bool on) {
  if (!has(menu)) return;
  auto& es = rec(menu).entries;
  // By position is the way to grey a popup itself, which menuEnableId passes over.
  if (position >= 0 && position < static_cast<int>(es.size())) es[static_cast<std::size_t>(position)].enabled = on;
}

void WiRecordingPort::menuCheck(WiHandle menu, int id, bool on) {
  if (!has(menu)) return;
  for (MenuItemRec& m : rec(menu).entries) {
    if (m.entry.kind == WiMenuEntry::Kind::Text && m.entry.id == id) m.entry.checked = on;
    if (m.entry.kind == WiMenuEntry::Kind::Popup) menuCheck(m.entry.popup, id, on);
  }
}

void WiRecordingPort::setMenuBar(WiHandle window, WiHandle menu) {
  // The outer rectangle stays the same, so setting a bar lowers the client origin by 20 and
  // shortens the client area by 20. Passing 0 removes the bar.
  if (has(window)) rec(window).menuBar = menu;
}

void WiRecordingPort::drawMenuBar(WiHandle window) { note("drawmenubar " + std::to_string(window)); }

// ---------------------------------------------------------------- boxes and choosers

void WiRecordingPort::messageBox(WiHandle owner, std::string_view text, std::string_view caption, WiIcon icon,
                                 WiModality modality) {
  // Both tables are indexed by the value of the enumerator, so their order must match WiIcon and
  // WiModality; a new enumerator needs a new entry here.
  static constexpr const char* kIcons[] = {"none", "information", "warning", "error", "question"};
  static constexpr const char* kModes[] = {"owner", "application", "task"};
  note("box " + std::to_string(owner) + " " + kIcons[static_cast<int>(icon)] + " " +
       kModes[static_cast<int>(modality)] + " [" + shown(caption) + "] " + shown(text));
  // Runs after the box is logged, and takes the place of the time a user would have the box open;
  // events can be sent from it.
  if (onMessageBox) onMessageBox(*this);
}

void WiRecordingPort::beep(int hertz, int milliseconds) {
  beeps.push_back(std::to_string(hertz) + " " + std::to_string(milliseconds));
  note("beep " + beeps.back());
}

std::optional<std::string> WiRecordingPort::openFile(const WiFileChoice& choice) {
  lastFileChoice = choice;
  note("openfile " + choice.title);
  // Each call uses up one prepared answer. An empty queue and a queued nullopt both look like a
  // cancelled chooser, and the request is kept in lastFileChoice either way.
  if (fileAnswers.empty()) return std::nullopt;
  std::optional<std::string> a = fileAnswers.front();
  fileAnswers.pop_front();
  return a;
}

std::optional<std::string> WiRecordingPort::browseFolder(WiHandle /*owner*/, std::string_view title,
                                                         std::string_view folder) {
  lastFolderTitle = std::string(title);
  lastFolderStart = std::string(folder);
  note("browse " + lastFolderTitle);
  if (folderAnswers.empty()) return std::nullopt;
  std::optional<std::string> a = folderAnswers.front();
  folderAnswers.pop_front();
  return a;
}

std::string WiRecordingPort::profileString(std::string_view section, std::string_view key,
                                           std::string_view otherwise) const {
  // Section and key are joined with a slash, the same form setProfileString writes, so tests of
  // profile must use "section/key".
  const auto it = profile.find(std::string(section) + "/" + std::string(key));
  return it == profile.end() ? std::string(otherwise) : it->second;
}

void WiRecordingPort::setProfileString(std::string_view section, std::string_view key, std::string_view value) {
  profile[std::string(section) + "/" + std::string(key)] = std::string(value);
  note("profile " + std::string(section) + "/" + std::string(key) + " " + shown(value));
}

// ---------------------------------------------------------------- printing

std::optional<WiPrinterChoice> WiRecordingPort::choosePrinter(WiHandle /*owner*/) {
  note("chooseprinter");
  if (printerAnswers.empty()) return std::nullopt;
  std::optional<WiPrinterChoice> a = printerAnswers.front();
  printerAnswers.pop_front();
  return a;
}

WiHandle WiRecordingPort::printerOpen(const WiPrinterChoice& printer) {
  // An empty printers list accepts every device; otherwise a device not in it gives 0, as if the
  // printer could not be opened.
  if (!printers.empty() && printers.count(printer.device) == 0) return 0;
  Record r;
  r.printer = printer;
  // all recognises a printer record by a device that is not empty, so a blank takes the place of a
  // missing name.
  if (r.printer.device.empty()) r.printer.device = " ";
  r.alive = false;
  const WiHandle h = add(std::move(r));
  note("printeropen " + printer.device + "," + printer.driver + "," + printer.port);
  return h;
}

bool WiRecordingPort::printerStartDocument(WiHandle job, std::string_view name) {
  // A refused start leaves document empty, which printerOutput later reads as a job that never
  // started.
  if (!has(job) || !documentsStart) return false;
  rec(job).document = std::string(name);
  note("startdoc " + std::string(name));
  return true;
}

WiTextMetrics WiRecordingPort::printerMetrics(WiHandle /*job*/) const { return {printLineHeight, 10, 20, 0}; }

int WiRecordingPort::printerPageHeight(WiHandle /*job*/) const { return pageHeight; }

void WiRecordingPort::printerText(WiHandle job, int x, int y, std::string_view text) {
  if (!has(job)) return;
  // The page number is stored with the text, so lines printed after printerNewPage can be told
  // from those before it.
  rec(job).printed.push_back({rec(job).page, x, y, std::string(text)});
}

bool WiRecordingPort::printerNewPage(WiHandle job) {
  if (!has(job)) return false;
  ++rec(job).page;
  note("newpage");
  return true;
}

bool WiRecordingPort::printerEndDocument(WiHandle job) {
  if (!has(job)) return false;
  rec(job).ended = true;
  note("enddoc");
  return documentsEnd;
}

// A job prints into the port of its choice; it failed when its document
// did not start or end.
WiPrintOutput WiRecordingPort::printerOutput(WiHandle job) const {
  if (!has(job)) return {};
  const Record& r = rec(job);
  // With no document name the job failed if documents are set not to start. With one, it failed
  // only once printerEndDocument has run and documentsEnd is false, so a job still printing is not
  // reported as failed.
  const bool failed = r.document.empty() ? !documentsStart : r.ended && !documentsEnd;
  return {r.printer.port, failed ? printFailure : std::string()};
}

WiPageInfo WiRecordingPort::printerPage(WiHandle /*job*/) const { return graphicsPage; }

void WiRecordingPort::printerClose(WiHandle job) { note("printerclose " + std::to_string(job)); }

// ---------------------------------------------------------------- drawing

WiHandle WiRecordingPort::graphics(int windowClass) const {
  // Pads the number to two digits: class 3 is searched as "vimb_windows03" and class 12 as
  // "vimb_windows12".
  const std::string name = "vimb_windows" + std::string(windowClass < 10 ? "0" : "") + std::to_string(windowClass);
  // Goes from the newest record to the oldest, so the window last created for the class is found.
  // The decrement inside the test lets the unsigned index reach 0 without wrapping in the body.
  for (std::size_t i = records_.size(); i-- > 0;) {
    const Record& r = records_[i];
    if (r.alive && r.kind == WiKind::Graphics && r.className == name) return static_cast<WiHandle>(i + 1);
  }
  return 0;
}

std::vector<WiRecordingPort::DrawCall> WiRecordingPort::drawnOn(WiHandle surface, std::string_view op) const {
  std::vector<DrawCall> out;
  for (const DrawCall& d : drawing) {
    if (d.surface == surface && (op.empty() || d.op == op)) out.push_back(d);
  }
  return out;
}

WiRecordingPort::DrawCall& WiRecordingPort::drawCall(std::string op, WiHandle surface) {
  DrawCall d;
  d.op = std::move(op);
  d.surface = surface;
  // A printer job is drawn on like a window, and this ties the call to the page in progress.
  if (has(surface)) d.page = rec(surface).page;
  drawing.push_back(std::move(d));
  // The reference is for filling in the details at once; do not hold it across another drawCall,
  // which grows the list.
  return drawing.back();
}

WiSize WiRecordingPort::surfaceSize(WiHandle s) const {
  if (!has(s)) return {};
  const Record& r = rec(s);
  // Anything that is not a Graphics window, such as a printer job, is taken to have the size of
  // graphicsPage.
  return r.kind == WiKind::Graphics ? r.surface : WiSize{graphicsPage.width, graphicsPage.height};
}

void WiRecordingPort::surfaceResize(WiHandle s, WiSize size, WiColour background) {
  if (!has(s)) return;
  rec(s).surface = size;
  DrawCall& d = drawCall("resize", s);
  d.rect = WiRect{0, 0, size.width, size.height};
  d.colour = background;
}

void WiRecordingPort::drawPolyline(WiHandle s, std::span<const WiPoint> points, const WiPen& pen) {
  DrawCall& d = drawCall("polyline", s);
  d.points.assign(points.begin(), points.end());
  d.pen = pen;
  d.colour = pen.colour;
}

void WiRecordingPort::fillPolygon(WiHandle s, std::span<const WiPoint> points, WiColour fill, WiColour outline) {
  DrawCall& d = drawCall("polygon", s);
  d.points.assign(points.begin(), points.end());
  d.colour = fill;
  d.outline = outline;
}

void WiRecordingPort::fillRect(WiHandle s, const WiRect& r, WiColour colour) {
  DrawCall& d = drawCall("rect", s);
  d.rect = r;
  d.colour = colour;
}

void WiRecordingPort::drawPixels(WiHandle s, WiPoint at, std::span<const WiColour> pixels, bool down) {
  DrawCall& d = drawCall("pixels", s);
  d.points = {at};
  d.pixels.assign(pixels.begin(), pixels.end());
  d.down = down;
}

WiTextBox WiRecordingPort::measureText(WiHandle /*s*/, const WiTextFont& font, std::string_view text) const {
  int characters = 0;
  // Counts characters rather than bytes by skipping UTF-8 continuation bytes, whose top two bits
  // are 10; a two-byte letter counts once. Three characters at font height 16 give 3 * 8 = 24, and
  // the second value is 16 * 4 / 5 = 12 in whole numbers.
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return {characters * (font.height / 2), font.height * 4 / 5};
}

void WiRecordingPort::drawText(WiHandle s, WiPoint origin, const WiTextFont& font, WiColour colour,
                               std::string_view text) {
  DrawCall& d = drawCall("text", s);
  d.points = {origin};
  d.font = font;
  d.colour = colour;
  d.text = std::string(text);
}

void WiRecordingPort::scrollSurface(WiHandle s, int dy, WiColour background) {
  DrawCall& d = drawCall("scroll", s);
  // The vertical distance is kept as the y of a single point, with x at 0.
  d.points = {WiPoint{0, dy}};
  d.colour = background;
}

void WiRecordingPort::setEcho(WiHandle w, WiEcho echo, WiPoint from, WiPoint to) {
  if (!has(w)) return;
  Record& r = rec(w);
  r.echo = echo;
  r.echoFrom = from;
  r.echoTo = to;
  // The record holds only the latest echo, while this list keeps each change in order.
  echoes.push_back({echo, from, to});
}

void WiRecordingPort::setGraphicsCursor(WiHandle w, int shape) {
  if (!has(w)) return;
  rec(w).cursorShape = shape;
  note("cursor " + std::to_string(w) + " " + std::to_string(shape));
}

void WiRecordingPort::raise(WiHandle w) {
  if (!has(w)) return;
  note("raise " + std::to_string(w));
}

// Plays one scripted event and never blocks, even when asked to wait; false tells the caller that
// the script is used up.
bool WiRecordingPort::pumpEvents(bool /*wait*/) { return playOne(); }

int WiRecordingPort::press(WiHandle w, int x, int y, int button) {
  WiEvent e;
  e.kind = WiEventKind::MouseDown;
  // The window is its own control here, without a climb to the frame, so a press on a nested
  // Graphics window names that window in both fields.
  e.window = w;
  e.control = w;
  e.x = x;
  e.y = y;
  e.button = button;
  e.buttons = button;
  return send(e);
}

// ---------------------------------------------------------------- loop

void WiRecordingPort::setCursor(WiCursor c) { cursor = c; }

bool WiRecordingPort::playOne() {
  if (script.empty()) return false;
  // Copied and removed before it is sent, because the handler may start a nested loop through
  // runModal or pumpEvents. That loop then goes on with the next event and does not play this one
  // again.
  const WiEvent e = script.front();
  script.pop_front();
  (void)send(e);
  return true;
}

void WiRecordingPort::runLoop() {
  // A quit left over from an earlier loop must not end this one before its first event. The loop
  // also ends when the script runs out.
  quit_ = false;
  note("loop");
  while (!quit_ && playOne()) {
  }
}

int WiRecordingPort::runModal(WiHandle dialog) {
  if (!has(dialog)) return -1;
  // Reset before the hook runs, as onModal may itself call endModal; in that case no scripted
  // event is played.
  rec(dialog).modalEnded = false;
  rec(dialog).visible = true;
  note("modal " + std::to_string(dialog));
  if (onModal) onModal(*this, dialog);
  // The record is looked up again on each pass because handlers may create windows and so grow the
  // table. Only endModal or the end of the script stops this loop; quit_ is not consulted.
  while (!rec(dialog).modalEnded && playOne()) {
  }
  // -1 means the script ran out, or the handle was unknown, before anyone ended the dialog.
  return rec(dialog).modalEnded ? rec(dialog).modalResult : -1;
}

void WiRecordingPort::endModal(WiHandle dialog, int result) {
  if (!has(dialog)) return;
  rec(dialog).modalEnded = true;
  rec(dialog).modalResult = result;
  // The dialog is hidden but stays alive, so its controls can still be read after runModal returns
  // and it can be run again.
  rec(dialog).visible = false;
  note("endmodal " + std::to_string(dialog) + " " + std::to_string(result));
}

// Asking does not use up the press: the answer stays true at each poll until the window is taken
// out of pendingPresses.
bool WiRecordingPort::leftButtonPending(WiHandle w) { return pendingPresses.count(w) > 0; }

}  // namespace wr
