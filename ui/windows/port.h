// ui/windows/port.h: the one port between the desktop interface and the
// window system: windows and controls, menus, fonts and text extents,
// events, message boxes, the file and folder choosers, the clipboard,
// cursors, the message loop, the program's own profile settings and the
// text printer.
//
// The desktop interface (ui/windows) does all its arithmetic and event
// handling against this interface. Two implementations exist: the
// recording port (ui/windows/recording_port.h: fixed metrics, a call log,
// scripted events) for the unit tests, and the Qt port (ui/windows/qt/)
// for the program.
//
// Handles: every window, control, menu, bitmap and print job the port
// makes is a WiHandle, an id of the port's registry (1, 2, ...; 0 is none).
// Handles that the desktop publishes as integers (the main window as the
// start-up argument HWND) are these ids.
//
// Coordinates are pixels. A top-level window's rectangle is its frame in
// screen coordinates; a control's rectangle is relative to its parent's
// client area, which starts at (0, 0). Texts are UTF-8; a multi-line edit
// control's text crosses the port with CR LF line ends, as the desktop's
// appending rules count them.
//
// Events: the port turns every user action into a WiEvent and hands it to
// the installed sink. Notification codes are those the control events of
// the dialogs match (kWiNotify...); virtual-key codes 13 (Return) and 112
// (F1) are the keys the desktop forwards.
//
// Graphics: a window of kind Graphics keeps its picture in an image of
// its own (the surface), which the port shows and never asks the desktop
// to draw again; a print job is a surface too, its current page. The
// drawing operations act on either (pixels from the top left of the
// surface, y downward; colours 0xRRGGBB). A graphics window delivers its
// own mouse, key, close, size and paint events with itself as the event's
// window.
//
// State block: the installed port (installWiPort, resetWiPortForTest).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wr {

using WiHandle = std::intptr_t;

struct WiPoint {
  int x = 0;
  int y = 0;
  bool operator==(const WiPoint&) const = default;
};

struct WiRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const WiRect&) const = default;
};

struct WiSize {
  int width = 0;
  int height = 0;
  bool operator==(const WiSize&) const = default;
};

// What a window's font measures: the height of a line of its text, the
// average and the largest character width, the leading between lines.
struct WiTextMetrics {
  int height = 0;
  int averageWidth = 0;
  int maxWidth = 0;
  int externalLeading = 0;
};

// A font as the desktop asks for it: the family as the desktop names it
// (the port puts its own faces in place of the names it does not have), a
// height in pixels (negative: the character height without the internal
// leading), the pitch, and the weight (400 normal).
struct WiFont {
  std::string family;
  int height = 0;
  bool fixedPitch = false;
  int weight = 400;
  bool operator==(const WiFont&) const = default;
};

enum class WiKind {
  Main,         // the main window: menu bar and a client area
  Dialog,       // a dialog box (modeless; runModal makes it modal)
  TextWindow,   // a free-standing text window
  Static,       // a label
  Edit,         // an edit control (one or several lines)
  Button,       // a push button
  CheckBox,     // an automatic check box
  RadioButton,  // a radio button that the desktop checks itself
  ImageButton,  // an owner-drawn button: the desktop draws its images
  ListBox,
  ComboBox,     // a drop-down list; the height asked for is the dropped list's
  ToolTip,      // the tooltip control of a window
  Graphics,     // a drawing surface shown as a window (top-level when it has no parent)
};

// Style bits of a window or control.
enum : unsigned {
  kWiVisible = 1u << 0,
  kWiBorder = 1u << 1,
  kWiMultiLine = 1u << 2,
  kWiReadOnly = 1u << 3,
  kWiHScroll = 1u << 4,
  kWiVScroll = 1u << 5,
  kWiAutoHScroll = 1u << 6,
  kWiAutoVScroll = 1u << 7,
  kWiWantReturn = 1u << 8,
  kWiUpperCase = 1u << 9,
  kWiExtendedSel = 1u << 10,
  kWiNotify = 1u << 11,
  kWiGroup = 1u << 12,
  kWiTabStop = 1u << 13,
  kWiDefault = 1u << 14,     // the default push button's look
  kWiDisabled = 1u << 15,
  kWiResizable = 1u << 16,   // a top-level window with a sizing frame
  kWiNoBacking = 1u << 17,   // a graphics window whose picture is not kept when it is uncovered
};

struct WiCreate {
  WiKind kind = WiKind::Static;
  WiHandle parent = 0;  // the parent (a control's) or the owner (a top-level window's)
  int id = 0;           // the control identifier the events carry
  std::string text;     // caption or label
  WiRect rect;
  unsigned style = 0;
  std::string className;  // a graphics window's class (its object name)
};

// Notification codes of control commands.
inline constexpr int kWiClicked = 0;
inline constexpr int kWiSelChange = 1;        // list and combo box
inline constexpr int kWiDoubleClicked = 2;    // button and list box
inline constexpr int kWiComboSetFocus = 3;
inline constexpr int kWiComboKillFocus = 4;
inline constexpr int kWiListSetFocus = 4;
inline constexpr int kWiListKillFocus = 5;
inline constexpr int kWiComboEditChange = 5;
inline constexpr int kWiComboSelEndOk = 9;
inline constexpr int kWiEditSetFocus = 0x100;
inline constexpr int kWiEditKillFocus = 0x200;
inline constexpr int kWiEditChange = 0x300;

// Virtual-key codes the desktop looks at.
inline constexpr int kWiKeyReturn = 13;
inline constexpr int kWiKeyF1 = 112;

// Modifier bits of mouse events.
inline constexpr int kWiShift = 1;
inline constexpr int kWiControl = 2;

enum class WiEventKind {
  Command,      // a control's notification: control, id, notify
  MenuCommand,  // a menu entry chosen: id
  MenuOpening,  // a popup menu is about to drop down: menu
  KeyUp,        // a key released in a control: control, key
  Close,        // the user asks to close the window
  Resized,      // the window's client area changed size
  ChildPress,   // a left-button press on a child of the window: control
  Focus,        // the window itself took the keyboard focus
  OwnerDraw,    // an image button is to be drawn: control, id, selected, disabled
  MouseDown,    // left button in the window: x, y (client), modifiers
  MouseUp,
  Announce,     // a child window announces itself to its parent: control
  Idle,         // the message loop waits (a few times a second)
  // Graphics windows only:
  MouseMove,    // x, y (client), buttons
  Char,         // a character typed: key (its code)
  KeyDown,      // a key pressed: key (virtual-key code)
  Paint,        // uncovered, the picture lost (windows of kWiNoBacking)
};

struct WiEvent {
  WiEventKind kind = WiEventKind::Command;
  WiHandle window = 0;   // the top-level window (dialog, main, text window) the event belongs to
  WiHandle control = 0;  // the control, child or menu concerned
  int id = 0;
  int notify = 0;
  int key = 0;
  int x = 0;
  int y = 0;
  int modifiers = 0;
  int button = 0;   // MouseDown, MouseUp: 1 left, 2 right
  int buttons = 0;  // buttons held: 1 left, 2 right
  bool selected = false;
  bool disabled = false;
};

class WiEventSink {
 public:
  virtual ~WiEventSink() = default;
  // 1 when the event was handled (a key is then swallowed), else 0.
  virtual int handleEvent(const WiEvent& event) = 0;
};

// Normal shows a window and makes a top-level one the active window;
// Inactive shows it and leaves the active window as it is.
enum class WiShow { Hide, Normal, Inactive, Restore, Minimize };
enum class WiIcon { None, Information, Warning, Error, Question };
enum class WiModality { Owner, Application, Task };
enum class WiCursor { Arrow, Busy };
enum class WiClip { Cut, Copy, Paste };

// A menu entry to append or insert.
struct WiMenuEntry {
  enum class Kind { Text, Separator, Popup } kind = Kind::Text;
  int id = 0;            // Text and Separator
  std::string text;      // Text and Popup
  WiHandle popup = 0;    // Popup
  bool checked = false;  // Text
};

// The open-file chooser: filters are (description, pattern) pairs.
struct WiFileChoice {
  WiHandle owner = 0;
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;
  std::string folder;
  std::string file;
  std::string defaultExtension;
  bool mustExist = false;
  bool pathMustExist = false;
};

// ---- graphics ----
using WiColour = std::uint32_t;  // 0xRRGGBB
constexpr WiColour wiRgb(int red, int green, int blue) {
  return static_cast<WiColour>(((red & 255) << 16) | ((green & 255) << 8) | (blue & 255));
}
// The light grey under the desktop's windows and their controls.
constexpr WiColour kWiLightGrey = wiRgb(192, 192, 192);

enum class WiPenStyle { Null, Solid, Dot, Dash, DashDot };
struct WiPen {
  WiColour colour = 0;
  WiPenStyle style = WiPenStyle::Solid;
  int width = 1;  // pixels
  bool operator==(const WiPen&) const = default;
};

// A font for drawn text: the family by its Windows name ("Courier New",
// "Arial", "Times New Roman"), the cell height (ascent and descent) in
// pixels, bold and italic, and the escapement: the direction of the
// baseline in tenths of a degree, counter-clockwise.
struct WiTextFont {
  std::string family;
  int height = 0;
  bool bold = false;
  bool italic = false;
  int escapement = 0;
  bool operator==(const WiTextFont&) const = default;
};

struct WiTextBox {
  int width = 0;
  int ascent = 0;
};

// The rubber-band echo drawn over a graphics window's picture.
enum class WiEcho { None, Line, Rectangle };

// Modifier bits of keyboardState().
inline constexpr int kWiKeyShift = 1;
inline constexpr int kWiKeyCapsLock = 2;
inline constexpr int kWiKeyControl = 4;
inline constexpr int kWiKeyAlt = 8;

// A print job's page: its printable area in device units and millimetres
// and the bits per pixel of its colours.
struct WiPageInfo {
  int width = 0;
  int height = 0;
  int widthMm = 0;
  int heightMm = 0;
  int bitsPerPixel = 1;
};

// A printer as the printer choice names it.
struct WiPrinterChoice {
  std::string device;
  std::string driver;
  std::string port;
};

// Where a print job's document goes (the printer's name, or the file it
// prints into) and the system's reason why it could not be started or
// completed (empty while nothing failed).
struct WiPrintOutput {
  std::string target;
  std::string failure;
};

class WiPort {
 public:
  virtual ~WiPort() = default;

  // Whether windows can be shown (a display is there).
  virtual bool available() const = 0;
  virtual void setSink(WiEventSink* sink) = 0;

  // ---- windows and controls ----
  virtual WiHandle create(const WiCreate& c) = 0;
  virtual void destroy(WiHandle w) = 0;
  virtual bool exists(WiHandle w) const = 0;
  virtual WiHandle parent(WiHandle w) const = 0;
  virtual int controlId(WiHandle w) const = 0;
  virtual void move(WiHandle w, const WiRect& r, bool repaint) = 0;
  virtual WiRect windowRect(WiHandle w) const = 0;  // screen coordinates
  virtual WiRect clientRect(WiHandle w) const = 0;  // from (0, 0)
  virtual WiPoint clientOrigin(WiHandle w) const = 0;  // the client area's top left on the screen
  // The frame of a top-level window of the kind around a client rectangle.
  virtual WiRect frameFor(WiKind kind, const WiRect& client) const = 0;
  // The size of all of a dialog's client area: where the window is smaller
  // its contents scroll (size 0 x 0: as large as the window's inside). The
  // controls' rectangles and the client origin follow the scrolling; the
  // offset says how far the contents are scrolled.
  virtual void setContentSize(WiHandle dialog, WiSize size) = 0;
  virtual WiPoint scrollOffset(WiHandle dialog) const = 0;
  virtual void show(WiHandle w, WiShow how) = 0;
  virtual bool isVisible(WiHandle w) const = 0;
  virtual bool isMinimized(WiHandle w) const = 0;
  virtual void enable(WiHandle w, bool on) = 0;
  virtual bool isEnabled(WiHandle w) const = 0;
  virtual void setText(WiHandle w, std::string_view text) = 0;
  virtual std::string text(WiHandle w) const = 0;
  virtual void setFont(WiHandle w, const WiFont& font) = 0;
  // The window and its controls (edit controls, buttons, scroll bars) on a
  // background of the colour, their texts in the system's text colour.
  virtual void setBackground(WiHandle w, WiColour colour) = 0;
  virtual void setStyle(WiHandle w, unsigned bits, bool on) = 0;
  virtual void setFocus(WiHandle w) = 0;
  virtual WiHandle focus() const = 0;
  virtual void repaint(WiHandle w) = 0;

  // ---- measuring ----
  virtual WiSize textExtent(WiHandle w, std::string_view text) const = 0;  // in the window's font
  virtual WiTextMetrics textMetrics(WiHandle w) const = 0;
  virtual WiSize fontExtent(const WiFont& font, std::string_view text) const = 0;
  virtual WiTextMetrics fontMetrics(const WiFont& font) const = 0;
  // The desktop's rectangle; false when it cannot be read.
  virtual bool desktopRect(WiRect& r) const = 0;
  virtual int dotsPerInch() const = 0;
  virtual int scrollBarWidth() const = 0;   // a vertical scroll bar
  virtual int scrollBarHeight() const = 0;  // a horizontal scroll bar
  // The room beside a drop-down list's text: its arrow (and the frame and
  // margins the toolkit draws there).
  virtual int scrollArrowWidth() const = 0;

  // ---- edit controls ----
  virtual int editLineCount(WiHandle w) const = 0;
  virtual std::pair<int, int> editSelection(WiHandle w) const = 0;
  virtual void editSetSelection(WiHandle w, int from, int to) = 0;
  // Replaces the characters [from, to) by the text.
  virtual void editReplace(WiHandle w, int from, int to, std::string_view text) = 0;
  virtual void editSetLimit(WiHandle w, int characters) = 0;
  virtual void editScrollToEnd(WiHandle w) = 0;
  virtual void editClipboard(WiHandle w, WiClip op) = 0;
  virtual bool clipboardHasText() const = 0;

  // ---- list and combo boxes (indices from 0) ----
  virtual void listAdd(WiHandle w, std::string_view text) = 0;
  virtual void listInsert(WiHandle w, int index, std::string_view text) = 0;
  virtual void listDelete(WiHandle w, int index) = 0;
  virtual void listReset(WiHandle w) = 0;
  virtual int listCount(WiHandle w) const = 0;
  virtual std::string listText(WiHandle w, int index) const = 0;
  virtual void listSetCurrent(WiHandle w, int index) = 0;  // -1 none
  virtual int listCurrent(WiHandle w) const = 0;           // -1 none
  virtual void listSetSelected(WiHandle w, int index, bool on) = 0;  // -1: every row
  virtual bool listIsSelected(WiHandle w, int index) const = 0;
  virtual void listSetTop(WiHandle w, int index) = 0;
  virtual int listTop(WiHandle w) const = 0;

  // ---- buttons ----
  // The room in pixels that a check box's or a radio button's indicator
  // with the space after it has before the label (0: the port's own).
  virtual void setIndicatorRoom(int pixels) = 0;
  virtual bool buttonChecked(WiHandle w) const = 0;
  virtual void buttonSetChecked(WiHandle w, bool on) = 0;
  // The dialog's default push button (its control id; 0 none).
  virtual void setDefaultId(WiHandle dialog, int id) = 0;
  virtual int defaultId(WiHandle dialog) const = 0;

  // ---- bitmaps and tooltips ----
  virtual WiHandle loadBitmap(std::string_view name) = 0;  // 0 when there is none of that name
  virtual WiSize bitmapSize(WiHandle bitmap) const = 0;
  // Draws the bitmap into an image button while it is being drawn.
  virtual void drawBitmap(WiHandle control, WiHandle bitmap, int x, int y) = 0;
  virtual void addToolTip(WiHandle tip, WiHandle control, std::string_view text) = 0;

  // ---- menus ----
  virtual WiHandle menuCreate(bool bar) = 0;
  virtual void menuAppend(WiHandle menu, const WiMenuEntry& entry) = 0;
  virtual void menuInsert(WiHandle menu, int position, const WiMenuEntry& entry) = 0;
  virtual void menuDelete(WiHandle menu, int position) = 0;
  virtual int menuCount(WiHandle menu) const = 0;
  virtual void menuEnableId(WiHandle menu, int id, bool on) = 0;  // searched in the submenus too
  virtual void menuEnablePosition(WiHandle menu, int position, bool on) = 0;
  virtual void menuCheck(WiHandle menu, int id, bool on) = 0;
  virtual void setMenuBar(WiHandle window, WiHandle menu) = 0;
  virtual void drawMenuBar(WiHandle window) = 0;

  // ---- boxes and choosers ----
  virtual void messageBox(WiHandle owner, std::string_view text, std::string_view caption, WiIcon icon,
                          WiModality modality) = 0;
  virtual void beep(int hertz, int milliseconds) = 0;
  virtual std::optional<std::string> openFile(const WiFileChoice& choice) = 0;
  virtual std::optional<std::string> browseFolder(WiHandle owner, std::string_view title,
                                                  std::string_view folder) = 0;

  // ---- the program's own profile settings ----
  virtual std::string profileString(std::string_view section, std::string_view key,
                                    std::string_view otherwise) const = 0;
  virtual void setProfileString(std::string_view section, std::string_view key, std::string_view value) = 0;

  // ---- printing text ----
  virtual std::optional<WiPrinterChoice> choosePrinter(WiHandle owner) = 0;
  // A print job on the printer; 0 when there is none such.
  virtual WiHandle printerOpen(const WiPrinterChoice& printer) = 0;
  virtual bool printerStartDocument(WiHandle job, std::string_view name) = 0;
  virtual WiTextMetrics printerMetrics(WiHandle job) const = 0;
  virtual int printerPageHeight(WiHandle job) const = 0;
  virtual void printerText(WiHandle job, int x, int y, std::string_view text) = 0;
  virtual bool printerNewPage(WiHandle job) = 0;
  // False when the document could not be completed.
  virtual bool printerEndDocument(WiHandle job) = 0;
  virtual WiPrintOutput printerOutput(WiHandle job) const = 0;
  virtual void printerClose(WiHandle job) = 0;
  virtual WiPageInfo printerPage(WiHandle job) const = 0;

  // ---- drawing on a surface: a graphics window or a print job ----
  virtual WiSize surfaceSize(WiHandle s) const = 0;
  // A graphics window's picture at the new size: the old one kept in its
  // top left corner, the rest in the background colour.
  virtual void surfaceResize(WiHandle s, WiSize size, WiColour background) = 0;
  virtual void drawPolyline(WiHandle s, std::span<const WiPoint> points, const WiPen& pen) = 0;
  // Filled in one colour, the outline (one pixel) in another.
  virtual void fillPolygon(WiHandle s, std::span<const WiPoint> points, WiColour fill, WiColour outline) = 0;
  virtual void fillRect(WiHandle s, const WiRect& r, WiColour colour) = 0;
  // One pixel a colour from the point on, to the right (down: downward).
  virtual void drawPixels(WiHandle s, WiPoint at, std::span<const WiColour> pixels, bool down) = 0;
  // Texts are UTF-8. The origin is the top left of the text's cell, about
  // which the text turns by the font's escapement.
  virtual WiTextBox measureText(WiHandle s, const WiTextFont& font, std::string_view text) const = 0;
  virtual void drawText(WiHandle s, WiPoint origin, const WiTextFont& font, WiColour colour, std::string_view text) = 0;
  // Moves the picture down by dy pixels (up when negative), the uncovered
  // rows in the background colour.
  virtual void scrollSurface(WiHandle s, int dy, WiColour background) = 0;

  // ---- graphics windows ----
  virtual void setEcho(WiHandle w, WiEcho echo, WiPoint from, WiPoint to) = 0;
  // Cursor shapes 0 to 16: arrow, cross (1, 2, 4, 9), up arrow, wait, no,
  // sizing (7 and 12 NE-SW, 13 NW-SE, 14 all, 15 N-S, 16 W-E), I-beam, help,
  // busy arrow.
  virtual void setGraphicsCursor(WiHandle w, int shape) = 0;
  virtual void raise(WiHandle w) = 0;
  // Delivers the events waiting; with wait, first waits for one. False
  // when no event can come (nothing was delivered).
  virtual bool pumpEvents(bool wait) = 0;
  // The modifier keys now (kWiKey... bits).
  virtual int keyboardState() const = 0;
  virtual std::string clipboardText() const = 0;

  // ---- cursors and the message loop ----
  virtual void setCursor(WiCursor cursor) = 0;
  // Takes events until quit(); a program end raised inside an event is
  // raised again here.
  virtual void runLoop() = 0;
  virtual void quit() = 0;
  // Shows the dialog and takes events until endModal; gives its result.
  virtual int runModal(WiHandle dialog) = 0;
  virtual void endModal(WiHandle dialog, int result) = 0;
  // Whether a left-button press on the window waits (it is left waiting);
  // the user's other input waits too and is handled afterwards, in its
  // order.
  virtual bool leftButtonPending(WiHandle w) = 0;
};

// The installed port; nullptr until one is installed.
WiPort* wiPortOrNull();
// The installed port (installWiPort must have run).
WiPort& wiPort();
void installWiPort(WiPort* port);

// For tests: no port.
void resetWiPortForTest();

}  // namespace wr
