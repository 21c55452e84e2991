// ui/windows/services.cpp: printer choice, choosers, fonts, measuring,
// rectangles, tooltips, bitmaps, default button and control wrappers.
#include "ui/windows/services.h"

#include <algorithm>

namespace wr {
namespace {

// Each font stays empty until first asked for, so the resolution and desktop height of that moment
// are kept. Later changes to either have no effect until the fonts are reset.
struct Fonts {
  std::optional<WiFont> fixed;
  std::optional<WiFont> variable;
};

Fonts& fonts() {
  static Fonts f;
  return f;
}

// A point size as a character height: minus points x dots per inch / 72.
int heightOf(int points) { return -(points * wiPort().dotsPerInch() / 72); }

// A height of exactly 1024 does not count as large, nor does the 768 that WiDesktopRect() falls
// back to.
bool largeScreen() { return WiDesktopRect().bottom > 1024; }

std::string trimmed(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t");
  // Text of only blanks and tabs ends here, so the second search is sure to find a character.
  if (a == std::string_view::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t");
  return std::string(s.substr(a, b - a + 1));
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

// ---------------------------------------------------------------- printer

void WiSelectPrinter(WiHandle owner) {
  const std::optional<WiPrinterChoice> p = wiPort().choosePrinter(owner);
  // A cancelled choice leaves the profile entry as it was.
  if (!p) return;
  wiPort().setProfileString("windows", "device", p->device + "," + p->driver + "," + p->port);
}

std::optional<WiPrinterChoice> WiProfilePrinter() {
  const std::string entry = wiPort().profileString("windows", "device", ",,,");
  std::vector<std::string> parts;
  std::size_t from = 0;
  // Splits at the commas, trims each piece and drops the empty ones. "Laser, drv ,LPT1:" gives
  // "Laser", "drv" and "LPT1:", while the default ",,," gives no pieces and so no printer. Pieces
  // after the third are ignored.
  for (;;) {
    const std::size_t comma = entry.find(',', from);
    const std::string part = trimmed(std::string_view(entry).substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (parts.size() < 3) return std::nullopt;
  return WiPrinterChoice{parts[0], parts[1], parts[2]};
}

WiHandle WiPrinterDC() {
  const std::optional<WiPrinterChoice> printer = WiProfilePrinter();
  return printer ? wiPort().printerOpen(*printer) : 0;
}

// ---------------------------------------------------------------- choosers

std::optional<std::string> WiOpenFileDialog(WiHandle owner, VkTextIn title, VkTextIn filter, VkTextIn folder,
                                            VkTextIn file, VkTextIn defaultExtension, bool mustExist,
                                            bool pathMustExist, int& lastSlash, int& extension) {
  // Set before anything can fail, so a return without a path leaves both positions at 0.
  lastSlash = 0;
  extension = 0;
  WiFileChoice c;
  c.owner = owner;
  c.title = std::string(title.view());
  // "description|pattern|description|pattern|": pairs in order.
  std::vector<std::string> pieces;
  std::string_view f = filter.view();
  std::size_t from = 0;
  // "Text|*.txt|All|*.*|" gives four pieces. The closing bar leaves from at the end of the text,
  // which stops the loop without adding an empty piece.
  while (from < f.size()) {
    const std::size_t bar = f.find('|', from);
    pieces.emplace_back(f.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  // Stepping by two with i + 1 in range drops a last description that has no pattern.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) c.filters.emplace_back(pieces[i], pieces[i + 1]);
  c.folder = std::string(folder.view());
  c.file = std::string(file.view());
  c.defaultExtension = std::string(defaultExtension.view());
  c.mustExist = mustExist;
  // A file that must exist needs an existing folder too, so the first flag implies the second.
  c.pathMustExist = mustExist || pathMustExist;
  std::optional<std::string> path = wiPort().openFile(c);
  // 260 is the Windows MAX_PATH, which counts the terminating null, so 259 characters is the
  // longest path taken.
  if (!path || path->empty() || path->size() >= 260) return std::nullopt;
  const int slash = VkLastSlash(*path);
  lastSlash = slash < 0 ? 0 : slash;
  // The search starts at the last separator so that a point in a folder name is not taken for an
  // extension: "C:/a.b/file" has its separator at 6 and gives 0.
  const std::size_t dot = path->find('.', static_cast<std::size_t>(slash < 0 ? 0 : slash));
  extension = dot == std::string::npos ? 0 : static_cast<int>(dot);
  return path;
}

std::string WiBrowseFolder(WiHandle owner, VkTextIn title, VkTextIn folder) {
  const std::optional<std::string> chosen = wiPort().browseFolder(owner, title.view(), folder.view());
  if (!chosen) return {};
  std::string path = *chosen;
  // The limit of 258 leaves room for the separator, so a path that gets one has at most 259
  // characters.
  if (!path.empty() && path.size() <= 258 && !isSeparator(path.back())) path += '/';
  return path;
}

// ---------------------------------------------------------------- fonts

const WiFont& wiFixedFont() {
  Fonts& f = fonts();
  if (!f.fixed) {
    // Seven points need both a large screen and exactly 120 dots per inch. That gives a height of
    // -(7 * 120 / 72) = -11; 8 points at 96 dots give -10, the division dropping the fraction.
    const int points = largeScreen() && wiPort().dotsPerInch() == 120 ? 7 : 8;
    f.fixed = WiFont{"Courier New", heightOf(points), true, 400};
  }
  return *f.fixed;
}

const WiFont& wiVarFont() {
  Fonts& f = fonts();
  // At 96 dots per inch 9 points give a height of -12 and 8 points give -10. The resolution enters
  // only through heightOf().
  if (!f.variable) f.variable = WiFont{"MS Sans Serif", heightOf(largeScreen() ? 9 : 8), false, 400};
  return *f.variable;
}

void WiSetFixedFont(WiHandle window, char kind) {
  switch (kind) {
    case 'C': wiPort().setFont(window, wiFixedFont()); break;
    // The 'S' and 'A' fonts are passed by name with height 0 and built for each call; only the 'C'
    // font is cached.
    case 'S': wiPort().setFont(window, WiFont{"System Fixed", 0, true, 400}); break;
    case 'A': wiPort().setFont(window, WiFont{"ANSI Fixed", 0, true, 400}); break;
    default: break;
  }
}

void WiSetVarFont(WiHandle window, char kind) {
  switch (kind) {
    case 'V': wiPort().setFont(window, wiVarFont()); break;
    // As in WiSetFixedFont, these two have height 0 and are not cached, and an unknown letter
    // leaves the window's font alone.
    case 'S': wiPort().setFont(window, WiFont{"System", 0, false, 400}); break;
    case 'A': wiPort().setFont(window, WiFont{"ANSI Variable", 0, false, 400}); break;
    default: break;
  }
}

void WiCharSize(WiHandle window, int& width, int& height) {
  const WiSize s = wiPort().textExtent(window, "abcdefghIJKLMNOP");
  if (s.width > 0) {
    // The sample text has 16 characters, so this is the mean width rounded down: an extent of 115
    // gives 7.
    width = s.width / 16;
    height = s.height;
    return;
  }
  const WiTextMetrics m = wiPort().textMetrics(window);
  // Differing average and maximum widths mark a proportional font, whose average is raised by a
  // tenth and cut to a whole number, 12 becoming 13. A fixed-pitch font keeps its average. The
  // height includes the external leading here, unlike the measured one above.
  width = m.averageWidth != m.maxWidth ? static_cast<int>(m.averageWidth * 1.1) : m.averageWidth;
  height = m.height + m.externalLeading;
}

int WiTextWidth(WiHandle window, VkTextIn text) {
  // A null text has width 0 and is not measured.
  return text.null() ? 0 : wiPort().textExtent(window, text.view()).width;
}

// 120 dots per inch is the Windows "large fonts" setting. Only that exact value answers 1; 144
// gives 0.
int WiLargeFonts(WiHandle /*window*/) { return wiPort().dotsPerInch() == 120 ? 1 : 0; }

int WiEditVisibleLines(WiHandle edit) {
  const WiTextMetrics m = wiPort().textMetrics(edit);
  const int line = m.height + m.externalLeading;
  // Counts whole lines only: a client height of 100 with lines of 16 gives 6. The test keeps a
  // line height of 0 out of the division.
  return line > 0 ? wiPort().clientRect(edit).height() / line : 0;
}

int WiLButtonPending(WiHandle window) { return window != 0 && wiPort().leftButtonPending(window) ? 1 : 0; }

// ---------------------------------------------------------------- rectangles

WiRect WiDesktopRect() {
  WiRect r;
  // When the desktop cannot be read, callers still get a usable rectangle of 1024 by 768.
  if (!wiPort().desktopRect(r)) r = WiRect{0, 0, 1024, 768};
  return r;
}

void WiCentreRect(WiRect& r, const WiRect& in) {
  // The size is taken before the edges move, since it derives from them. A rectangle larger than
  // its frame gets a negative offset and overhangs on both sides.
  const int w = r.width();
  const int h = r.height();
  r.left = in.left + (in.width() - w) / 2;
  r.top = in.top + (in.height() - h) / 2;
  r.right = r.left + w;
  r.bottom = r.top + h;
}

void WiClampRect(WiRect& r) {
  const WiRect d = WiDesktopRect();
  const int w = r.width();
  const int h = r.height();
  // Right and bottom are corrected before left and top, so a rectangle too big for the desktop
  // keeps its top left corner visible. On a desktop 1024 wide, one 1200 wide at 100 moves to -176,
  // then to 0, and ends at 1200.
  if (r.right > d.right) r.left = d.right - w;
  if (r.bottom > d.bottom) r.top = d.bottom - h;
  if (r.left < d.left) r.left = d.left;
  if (r.top < d.top) r.top = d.top;
  r.right = r.left + w;
  r.bottom = r.top + h;
}

// Moves the top left corner to the point and keeps the size.
void WiMoveRect(WiRect& r, int x, int y) {
  const int w = r.width();
  const int h = r.height();
  r = WiRect{x, y, x + w, y + h};
}

// ---------------------------------------------------------------- tooltips and bitmaps

WiHandle WiToolTipNew(WiHandle owner, bool always, bool prefix) {
  WiCreate c;
  c.kind = WiKind::ToolTip;
  c.parent = owner;
  // For a tooltip the visible bit carries "always", and the notify bit is set when prefix is
  // false, the reverse of the argument.
  c.style = (always ? kWiVisible : 0u) | (prefix ? 0u : kWiNotify);
  return wiPort().create(c);
}

void WiToolTipAdd(WiHandle tip, WiHandle control, VkTextIn text, bool /*centre*/) {
  if (tip == 0 || control == 0 || text.null()) return;
  wiPort().addToolTip(tip, control, text.view());
}

void WiBitmapSize(WiHandle bitmap, int& width, int& height) {
  // For a null handle the port is not asked and the size is that of a default WiSize.
  const WiSize s = bitmap != 0 ? wiPort().bitmapSize(bitmap) : WiSize{};
  width = s.width;
  height = s.height;
}

int WiOwnerDrawBitmap(const WiEvent& draw, WiHandle bitmap, WiHandle selected) {
  const WiHandle b = draw.selected && selected != 0 ? selected : bitmap;
  if (b != 0) wiPort().drawBitmap(draw.control, b, 0, 0);
  return 1;
}

// ---------------------------------------------------------------- default button

int WiGetDefId(WiHandle dialog) { return dialog != 0 ? wiPort().defaultId(dialog) & 0xFFFF : 0; }

// The identifier is compared with the one WiGetDefId() cuts to 16 bits, and nothing is sent when
// the button is already the default.
void WiSetDefButton(WiHandle dialog, WiHandle control) {
  if (dialog == 0 || control == 0) return;
  const int id = wiPort().controlId(control);
  // The port moves the default look from the button before to this one.
  if (WiGetDefId(dialog) != id) wiPort().setDefaultId(dialog, id);
}

// ---------------------------------------------------------------- control wrappers

int WiEditLineCount(WiHandle edit) { return edit != 0 ? wiPort().editLineCount(edit) : 0; }

VkText WiGetText(WiHandle window) {
  if (window == 0) return {};
  std::string t = wiPort().text(window);
  // An empty text and a null window give the same default result, so a caller cannot tell them
  // apart.
  if (t.empty()) return {};
  return t;
}

void WiListAdd(WiHandle list, VkTextIn text) {
  if (list != 0 && !text.null()) wiPort().listAdd(list, text.view());
}

void WiListClear(WiHandle list) {
  if (list != 0) wiPort().listReset(list);
}

void WiListDelete(WiHandle list, int index) {
  if (list != 0) wiPort().listDelete(list, index);
}

VkText WiListGetText(WiHandle list, int index) {
  // A negative index, such as the -1 that WiListGetCur() gives for a null list, is answered
  // without asking the port.
  if (list == 0 || index < 0) return {};
  std::string t = wiPort().listText(list, index);
  if (t.empty()) return {};
  return t;
}

void WiListInsert(WiHandle list, int index, VkTextIn text) {
  if (list == 0 || text.null()) return;
  const int count = wiPort().listCount(list);
  // An index outside the list appends instead of failing. With three entries, 2 inserts before the
  // last, while 3 and -1 both add at the end.
  if (count == 0 || index < 0 || index >= count) {
    wiPort().listAdd(list, text.view());
  } else {
    wiPort().listInsert(list, index, text.view());
  }
}

// The start itself is included, so a caller going on from a hit passes that index plus one. The
// result is -1 when no selected entry is left or the list is null.
int WiListNextSel(WiHandle list, int start) {
  const int count = WiListCount(list);
  for (int i = std::max(start, 0); i < count; ++i) {
    if (wiPort().listIsSelected(list, i)) return i;
  }
  return -1;
}

VkTextVec WiListSelTexts(WiHandle list, int& count) {
  VkTextVec texts;
  // Collects the texts in list order; count always equals the size of the result.
  for (int i = WiListNextSel(list, 0); i >= 0; i = WiListNextSel(list, i + 1)) texts.push_back(WiListGetText(list, i));
  count = static_cast<int>(texts.size());
  return texts;
}

int WiListIsSel(WiHandle list, int index) { return list != 0 && wiPort().listIsSelected(list, index) ? 1 : 0; }

// Counts by the same walk as WiListSelTexts, so both agree on the number.
int WiListSelCount(WiHandle list) {
  int n = 0;
  for (int i = WiListNextSel(list, 0); i >= 0; i = WiListNextSel(list, i + 1)) ++n;
  return n;
}

void WiListSetSel(WiHandle list, int index, bool on) {
  if (list != 0) wiPort().listSetSelected(list, index, on);
}

// A negative count from the port becomes 0, which lets the loops and tests here use the result
// unchecked.
int WiListCount(WiHandle list) { return list != 0 ? std::max(0, wiPort().listCount(list)) : 0; }

void WiListShow(WiHandle list, int rows, int top) {
  const int count = WiListCount(list);
  if (top < 0 || rows <= 0 || count == 0) return;
  // Keeps the last page full: with 10 entries, 4 rows and top 8, the list starts at 6. A list
  // shorter than its rows starts at 0.
  wiPort().listSetTop(list, count >= top + rows ? top : std::max(count - rows, 0));
}

void WiListReplace(WiHandle list, int index, VkTextIn text) {
  if (list == 0) return;
  // Deleting first also works for the last entry. With three entries and index 2, two are left, so
  // WiListInsert finds the index at the end and appends, back at position 2. A null text only
  // deletes.
  wiPort().listDelete(list, index);
  WiListInsert(list, index, text);
}

void WiListSetCur(WiHandle list, int index) {
  if (list != 0) wiPort().listSetCurrent(list, index);
}

void WiListSelectText(WiHandle list, VkTextIn text) {
  if (list == 0) return;
  // Stays -1 for a null or blank text and when no entry matches; -1 is then passed on as the
  // current index, which in Windows clears the selection. The first match wins.
  int found = -1;
  if (!text.null() && VkStrBlank(text) == 0) {
    const int count = WiListCount(list);
    for (int i = 0; i < count && found < 0; ++i) {
      if (VkStrEqualIC(wiPort().listText(list, i), text) == 1) found = i;
    }
  }
  wiPort().listSetCurrent(list, found);
}

int WiListGetCur(WiHandle list) { return list != 0 ? wiPort().listCurrent(list) : -1; }

// Combo boxes go through the same port calls as list boxes and have the same guards against null.
void WiComboAdd(WiHandle combo, VkTextIn text) {
  if (combo != 0 && !text.null()) wiPort().listAdd(combo, text.view());
}

void WiComboClear(WiHandle combo) {
  if (combo != 0) wiPort().listReset(combo);
}

int WiComboGetCur(WiHandle combo) { return combo != 0 ? wiPort().listCurrent(combo) : -1; }
int WiComboCount(WiHandle combo) { return combo != 0 ? std::max(0, wiPort().listCount(combo)) : 0; }

void WiComboSetCur(WiHandle combo, int index) {
  if (combo != 0) wiPort().listSetCurrent(combo, index);
}

int WiButtonGetCheck(WiHandle button) { return button != 0 && wiPort().buttonChecked(button) ? 1 : 0; }

void WiButtonSetCheck(WiHandle button, int on) {
  // Any value other than 0 checks the button.
  if (button != 0) wiPort().buttonSetChecked(button, on != 0);
}

// Emptying the cache destroys the fonts, so references obtained earlier from wiFixedFont() or
// wiVarFont() must not be used afterwards.
void resetWiServicesForTest() { fonts() = Fonts{}; }

}  // namespace wr
