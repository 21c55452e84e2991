// ui/windows/recording_port.h: the recording port: a window system of
// fixed metrics that shows nothing, keeps every window, control and menu
// it is asked for in a registry the tests read, logs the calls that change
// what would be shown, and plays scripted events and answers.
//
// Metrics: the desktop is 1280 x 1024 (settable); a fixed-pitch font is
// 7 x 13 pixels a character (leading 1), a variable-pitch one 6 x 13
// (largest 12), a window without a font 8 x 16; a text's extent is its
// length times the width. A drop-down combo box is 20 pixels high, scroll
// bars and arrows 17. A top-level window's frame is 4 pixels wide with a
// caption of 20 (and 20 more for a menu bar). 96 dots per inch. A dialog
// scrolls by the offset a test sets in its record (its client origin moves
// back by it).
//
// Scripts: runLoop and runModal play the events of `script` in order
// (runModal until its dialog's endModal), pumpEvents one event a call; the
// choosers and the printer choice take their answers from the answer
// queues (none: cancelled).
//
// Drawing: every drawing call on a surface (a graphics window or a print
// job) is kept in `drawing`, in order, with the page of a print job. A
// drawn text measures its number of characters times half its cell height
// wide; its ascent is four fifths of the cell height. A print job's page
// is `graphicsPage`.
//
// State block: none beyond the object.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/windows/port.h"

namespace wr {

class WiRecordingPort : public WiPort {
 public:
  struct MenuItemRec {
    WiMenuEntry entry;
    bool enabled = true;
  };
  struct PrintedLine {
    int page = 0;
    int x = 0;
    int y = 0;
    std::string text;
  };
  // One drawing call: op "polyline", "polygon", "rect", "pixels", "text",
  // "scroll" (points[0].y the distance) or "resize".
  struct DrawCall {
    std::string op;
    WiHandle surface = 0;
    int page = 0;
    std::vector<WiPoint> points;
    WiPen pen;
    WiColour colour = 0;  // the pen's, the fill's, the rectangle's or the text's
    WiColour outline = 0;
    std::vector<WiColour> pixels;
    bool down = false;
    WiTextFont font;
    std::string text;
    WiRect rect;
  };
  struct Echo {
    WiEcho echo = WiEcho::None;
    WiPoint from, to;
  };
  struct Record {
    WiKind kind = WiKind::Static;
    WiHandle parent = 0;
    int id = 0;
    std::string text;
    WiRect rect;
    unsigned style = 0;
    std::optional<WiFont> font;
    std::optional<WiColour> background;
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    bool alive = true;
    bool checked = false;
    // Lists and combo boxes.
    std::vector<std::string> items;
    int current = -1;
    std::set<int> selected;
    int top = 0;
    // Edit controls.
    int limit = 0;
    std::pair<int, int> selection{0, 0};
    // Dialogs: the size of all their contents, and how far they are scrolled.
    WiSize content;
    WiPoint scroll;
    int defaultId = 0;
    int modalResult = 0;
    bool modalEnded = false;
    // Menus.
    bool menu = false;
    bool bar = false;
    std::vector<MenuItemRec> entries;
    WiHandle menuBar = 0;
    // Bitmaps.
    std::string name;
    WiSize size;
    // Print jobs.
    WiPrinterChoice printer;
    std::string document;
    int page = 0;
    bool ended = false;
    std::vector<PrintedLine> printed;
    // Graphics windows.
    std::string className;
    WiSize surface;
    WiEcho echo = WiEcho::None;
    WiPoint echoFrom, echoTo;
    int cursorShape = 0;
  };

  WiRecordingPort();

  // Settings of the run.
  bool windows = true;
  WiRect desktop{0, 0, 1280, 1024};
  bool desktopReadable = true;
  int dpi = 96;
  // Bitmaps that load, with their sizes.
  std::map<std::string, WiSize> bitmaps;
  // Printers that open (device names); all when empty.
  std::set<std::string> printers;
  bool documentsStart = true;
  bool documentsEnd = true;
  // The reason a document that does not start or end gives.
  std::string printFailure = "No space left on device";
  WiPageInfo graphicsPage{2000, 2800, 200, 280, 24};
  int keys = 0;  // keyboardState()
  int indicatorRoom = 0;  // as the desktop set it
  int pageHeight = 200;
  int printLineHeight = 20;

  // What was asked for.
  std::vector<std::string> log;
  std::map<std::string, std::string> profile;
  std::string clipboard;
  std::vector<std::string> drawn;  // "control bitmap-name" for each bitmap drawn
  WiCursor cursor = WiCursor::Arrow;
  std::vector<std::string> beeps;
  std::vector<DrawCall> drawing;
  std::vector<Echo> echoes;  // every echo set, in order

  // Scripts and answers.
  std::deque<WiEvent> script;
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<std::optional<std::string>> folderAnswers;
  std::deque<std::optional<WiPrinterChoice>> printerAnswers;
  std::set<WiHandle> pendingPresses;
  // Called when a message box is shown (after it is logged), and when a
  // modal dialog begins (before its script is played).
  std::function<void(WiRecordingPort& port)> onMessageBox;
  std::function<void(WiRecordingPort& port, WiHandle dialog)> onModal;
  // Called when a window is hidden (after it is logged): where a test
  // moves the keyboard on as a window system does.
  std::function<void(WiRecordingPort& port, WiHandle window)> onHide;

  // The registry.
  const Record& rec(WiHandle h) const;
  Record& rec(WiHandle h);
  bool has(WiHandle h) const;
  // Every live window of the kind, in creation order.
  std::vector<WiHandle> all(WiKind kind) const;
  // The live control of the parent with that id (0 none).
  WiHandle child(WiHandle parent, int id) const;
  // The live child of the parent with that text (0 none).
  WiHandle childByText(WiHandle parent, std::string_view text) const;
  // Every live child of the parent, in creation order.
  std::vector<WiHandle> children(WiHandle parent) const;
  // The top-level window a window lies in.
  WiHandle topLevel(WiHandle h) const;
  // The log lines that begin with the prefix.
  std::vector<std::string> logged(std::string_view prefix) const;
  // The live graphics window of the class vimb_windowsNN (0 none).
  WiHandle graphics(int windowClass) const;
  // The drawing calls on a surface (of the op only, when given).
  std::vector<DrawCall> drawnOn(WiHandle surface, std::string_view op = {}) const;
  // The texts of a menu's entries ("-" for a separator, "[x]" before a
  // checked entry, "(grey)" after a greyed one).
  std::vector<std::string> menuTexts(WiHandle menu) const;

  // User actions, delivered at once: a click on a button (a check box
  // flips first), text typed into an edit (the text replaced, then the
  // change notification), a key released, a row chosen in a list or combo
  // box, a double click, a menu entry chosen, a popup opening, the focus
  // moved into or out of a control, a window closed.
  int send(const WiEvent& e);
  int click(WiHandle control);
  int type(WiHandle edit, std::string_view text);
  int keyUp(WiHandle control, int key);
  int choose(WiHandle list, int index);
  int chooseRows(WiHandle list, const std::vector<int>& rows);
  int doubleClick(WiHandle list);
  int chooseMenu(int id);
  int openMenu(WiHandle menu);
  int focusIn(WiHandle control);
  int focusOut(WiHandle control);
  int close(WiHandle window);
  int resize(WiHandle window, int width, int height);
  int draw(WiHandle control, bool selected);
  // A button pressed in a graphics window at (x, y) of its client area.
  int press(WiHandle window, int x, int y, int button);

  // ---- WiPort ----
  bool available() const override { return windows; }
  void setSink(WiEventSink* sink) override { sink_ = sink; }
  WiHandle create(const WiCreate& c) override;
  void destroy(WiHandle w) override;
  bool exists(WiHandle w) const override;
  WiHandle parent(WiHandle w) const override;
  int controlId(WiHandle w) const override;
  void move(WiHandle w, const WiRect& r, bool repaint) override;
  WiRect windowRect(WiHandle w) const override;
  WiRect clientRect(WiHandle w) const override;
  WiPoint clientOrigin(WiHandle w) const override;
  WiRect frameFor(WiKind kind, const WiRect& client) const override;
  void setContentSize(WiHandle dialog, WiSize size) override;
  WiPoint scrollOffset(WiHandle dialog) const override;
  void show(WiHandle w, WiShow how) override;
  bool isVisible(WiHandle w) const override;
  bool isMinimized(WiHandle w) const override;
  void enable(WiHandle w, bool on) override;
  bool isEnabled(WiHandle w) const override;
  void setText(WiHandle w, std::string_view text) override;
  std::string text(WiHandle w) const override;
  void setFont(WiHandle w, const WiFont& font) override;
  void setBackground(WiHandle w, WiColour colour) override;
  void setStyle(WiHandle w, unsigned bits, bool on) override;
  void setFocus(WiHandle w) override;
  WiHandle focus() const override { return focus_; }
  // The active window: the top-level window last shown (not Inactive) or
  // given the focus with one of its controls.
  WiHandle active() const { return active_; }
  void repaint(WiHandle w) override;
  WiSize textExtent(WiHandle w, std::string_view text) const override;
  WiTextMetrics textMetrics(WiHandle w) const override;
  WiSize fontExtent(const WiFont& font, std::string_view text) const override;
  WiTextMetrics fontMetrics(const WiFont& font) const override;
  bool desktopRect(WiRect& r) const override;
  int dotsPerInch() const override { return dpi; }
  int scrollBarWidth() const override { return 17; }
  int scrollBarHeight() const override { return 17; }
  int scrollArrowWidth() const override { return 17; }
  int editLineCount(WiHandle w) const override;
  std::pair<int, int> editSelection(WiHandle w) const override;
  void editSetSelection(WiHandle w, int from, int to) override;
  void editReplace(WiHandle w, int from, int to, std::string_view text) override;
  void editSetLimit(WiHandle w, int characters) override;
  void editScrollToEnd(WiHandle w) override;
  void editClipboard(WiHandle w, WiClip op) override;
  bool clipboardHasText() const override { return !clipboard.empty(); }
  void listAdd(WiHandle w, std::string_view text) override;
  void listInsert(WiHandle w, int index, std::string_view text) override;
  void listDelete(WiHandle w, int index) override;
  void listReset(WiHandle w) override;
  int listCount(WiHandle w) const override;
  std::string listText(WiHandle w, int index) const override;
  void listSetCurrent(WiHandle w, int index) override;
  int listCurrent(WiHandle w) const override;
  void listSetSelected(WiHandle w, int index, bool on) override;
  bool listIsSelected(WiHandle w, int index) const override;
  void listSetTop(WiHandle w, int index) override;
  int listTop(WiHandle w) const override;
  void setIndicatorRoom(int pixels) override { indicatorRoom = pixels; }
  bool buttonChecked(WiHandle w) const override;
  void buttonSetChecked(WiHandle w, bool on) override;
  void setDefaultId(WiHandle dialog, int id) override;
  int defaultId(WiHandle dialog) const override;
  WiHandle loadBitmap(std::string_view name) override;
  WiSize bitmapSize(WiHandle bitmap) const override;
  void drawBitmap(WiHandle control, WiHandle bitmap, int x, int y) override;
  void addToolTip(WiHandle tip, WiHandle control, std::string_view text) override;
  WiHandle menuCreate(bool bar) override;
  void menuAppend(WiHandle menu, const WiMenuEntry& entry) override;
  void menuInsert(WiHandle menu, int position, const WiMenuEntry& entry) override;
  void menuDelete(WiHandle menu, int position) override;
  int menuCount(WiHandle menu) const override;
  void menuEnableId(WiHandle menu, int id, bool on) override;
  void menuEnablePosition(WiHandle menu, int position, bool on) override;
  void menuCheck(WiHandle menu, int id, bool on) override;
  void setMenuBar(WiHandle window, WiHandle menu) override;
  void drawMenuBar(WiHandle window) override;
  void messageBox(WiHandle owner, std::string_view text, std::string_view caption, WiIcon icon,
                  WiModality modality) override;
  void beep(int hertz, int milliseconds) override;
  std::optional<std::string> openFile(const WiFileChoice& choice) override;
  std::optional<std::string> browseFolder(WiHandle owner, std::string_view title, std::string_view folder) override;
  std::string profileString(std::string_view section, std::string_view key,
                            std::string_view otherwise) const override;
  void setProfileString(std::string_view section, std::string_view key, std::string_view value) override;
  std::optional<WiPrinterChoice> choosePrinter(WiHandle owner) override;
  WiHandle printerOpen(const WiPrinterChoice& printer) override;
  bool printerStartDocument(WiHandle job, std::string_view name) override;
  WiTextMetrics printerMetrics(WiHandle job) const override;
  int printerPageHeight(WiHandle job) const override;
  void printerText(WiHandle job, int x, int y, std::string_view text) override;
  bool printerNewPage(WiHandle job) override;
  bool printerEndDocument(WiHandle job) override;
  WiPrintOutput printerOutput(WiHandle job) const override;
  void printerClose(WiHandle job) override;
  WiPageInfo printerPage(WiHandle job) const override;
  WiSize surfaceSize(WiHandle s) const override;
  void surfaceResize(WiHandle s, WiSize size, WiColour background) override;
  void drawPolyline(WiHandle s, std::span<const WiPoint> points, const WiPen& pen) override;
  void fillPolygon(WiHandle s, std::span<const WiPoint> points, WiColour fill, WiColour outline) override;
  void fillRect(WiHandle s, const WiRect& r, WiColour colour) override;
  void drawPixels(WiHandle s, WiPoint at, std::span<const WiColour> pixels, bool down) override;
  WiTextBox measureText(WiHandle s, const WiTextFont& font, std::string_view text) const override;
  void drawText(WiHandle s, WiPoint origin, const WiTextFont& font, WiColour colour, std::string_view text) override;
  void scrollSurface(WiHandle s, int dy, WiColour background) override;
  void setEcho(WiHandle w, WiEcho echo, WiPoint from, WiPoint to) override;
  void setGraphicsCursor(WiHandle w, int shape) override;
  void raise(WiHandle w) override;
  bool pumpEvents(bool wait) override;
  int keyboardState() const override { return keys; }
  std::string clipboardText() const override { return clipboard; }
  void setCursor(WiCursor c) override;
  void runLoop() override;
  void quit() override { quit_ = true; }
  int runModal(WiHandle dialog) override;
  void endModal(WiHandle dialog, int result) override;
  bool leftButtonPending(WiHandle w) override;

  // The last file chooser and folder browser asked for.
  WiFileChoice lastFileChoice;
  std::string lastFolderTitle, lastFolderStart;

 private:
  WiHandle add(Record r);
  WiEvent on(WiEventKind kind, WiHandle control, int notify) const;
  bool hasMenuBar(WiHandle w) const;
  void note(std::string line) { log.push_back(std::move(line)); }
  bool playOne();
  DrawCall& drawCall(std::string op, WiHandle surface);

  std::vector<Record> records_;  // handle h is records_[h - 1]
  WiEventSink* sink_ = nullptr;
  WiHandle focus_ = 0;
  WiHandle active_ = 0;
  bool quit_ = false;
};

}  // namespace wr
