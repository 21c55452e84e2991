// ui/windows/screen/screen_layer.cpp: the screen drawing layer: device
// windows on the window port, colours, pens, fills, pixel rows, text,
// cursors and the window procedure of the device windows.
#include "ui/windows/screen/screen_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/base/window_layer.h"
#include "ui/windows/desktop.h"
#include "ui/windows/main_window.h"

namespace wr {
namespace {

// The colour table of the display. Every device window holds it while it
// exists, beside the display itself, so that no window's end takes it
// from the others.
struct Palette {
  // `WGOPEN` sets entries 0 and 1, `WGPALE` the others. Indices are resolved when something is
  // drawn, so a change here repaints nothing by itself.
  std::array<WiColour, 256> colour{};
};

// One slot per device window. A handle of 0 means nothing is shown for it, either because it is
// closed or because there is no display.
struct LayerWindow {
  WiHandle handle = 0;
  // The window came from outside through mode 4, so closing the slot must not destroy it.
  bool adopted = false;
  int eventState = 0;
  // Whether a picture is kept for the window; `followSize` enlarges it only then.
  bool backing = false;
  int width1 = 0;  // client width - 1 as last read
  int height1 = 0;
  int askedWidth = 0;  // the size asked for, the window's size without a port
  int askedHeight = 0;
  int background = 0;
  // The last shape asked for, -1 for none; `WGCURS` compares with it to skip repeated requests.
  int cursor = -1;
  std::shared_ptr<Palette> palette;
};

struct Dwitab {
  // Receives the announcement of each top-level device window created while a display is there.
  std::int64_t parent = 0;
  std::int64_t instance = 0;
  // 0 means no window is selected, and drawing then goes nowhere.
  int current = 0;
  int currentRow = 0;  // the row of y = 0: client height - 1 of the current window
  // One element more than there are windows, so that ids index directly and element 0 stays
  // unused.
  std::array<LayerWindow, kScreenWindows + 1> w{};
  std::shared_ptr<Palette> palette = std::make_shared<Palette>();
  bool withPalette = false;
  int colours = 256;
  bool black = false;
  // A colour index that replaces the caller's for lines, fills and text; -1 for none. Pixel rows
  // ignore it.
  int forced = -1;
  WgPointer pointer;
  std::deque<WgEvent> events;
  bool listening = false;
  bool windowEvents = false;
  // The cached text font and its key (font number, cell height, slant,
  // escapement; -1 none).
  WiTextFont font;
  std::array<int, 4> fontKey{-1, -1, -1, -1};
};

Dwitab& dw() {
  static Dwitab d;
  return d;
}

// Whether windows are shown: a window port with a display, in window mode.
bool live() { return wiPortOrNull() != nullptr && wiPort().available() && !vkLineMode(); }

bool validId(int id) { return id >= 1 && id <= kScreenWindows; }

LayerWindow* windowOf(int id) { return validId(id) ? &dw().w[static_cast<std::size_t>(id)] : nullptr; }

int idOf(WiHandle h) {
  // Closed slots also hold 0, so without this test a zero handle would match the first of them.
  if (h == 0) return 0;
  for (int id = 1; id <= kScreenWindows; ++id) {
    if (dw().w[static_cast<std::size_t>(id)].handle == h) return id;
  }
  return 0;
}

WiColour colourOf(int index) { return wiTableColour(dw().palette->colour, index); }

// The surface drawing goes to (0 none).
WiHandle surface() {
  if (!live()) return 0;
  const LayerWindow* w = windowOf(dw().current);
  return w != nullptr ? w->handle : 0;
}

WiRect clientOf(const LayerWindow& w) {
  if (live() && w.handle != 0) return wiPort().clientRect(w.handle);
  // The asked size stands in when nothing is shown, so callers can still compute a scale.
  return WiRect{0, 0, w.askedWidth, w.askedHeight};
}

// The picture kept in step with the window's size: a window larger in
// width or height gets a picture of its new size (the old one in its top
// left corner); a smaller one keeps the larger picture.
void followSize(LayerWindow& w) {
  // Keeps the close-request part of the state: a window in state 12 goes to 11, not to 1.
  const int pending = w.eventState >= 10 ? 10 : 0;
  if (!w.backing) {
    w.eventState = pending + 1;
    return;
  }
  if (!live() || w.handle == 0) return;
  WiPort& p = wiPort();
  const WiRect c = p.clientRect(w.handle);
  const WiSize s = p.surfaceSize(w.handle);
  // An unchanged size leaves the event state alone. Windows without a picture never get this far
  // and are marked resized on each call.
  if (c.width() == s.width && c.height() == s.height) return;
  w.eventState = pending + 1;
  // With an 800 x 600 picture, a 700 x 500 client area keeps it, though the window is already
  // marked resized; 900 x 700 enlarges it.
  if (c.width() >= s.width || c.height() >= s.height) {
    p.surfaceResize(w.handle, WiSize{c.width(), c.height()}, colourOf(w.background));
  }
}

// An event is kept only while graphic input waits for one: what came
// before is not an answer to it.
void push(int type, int value, int id) {
  Dwitab& d = dw();
  if (!d.listening) return;
  d.events.push_back({type, value, id, d.pointer.x, d.pointer.y, d.pointer.left, d.pointer.right});
}

// Where a window lies in its parent's client area (a top-level one on
// the screen), frame included.
WiRect placed(WiHandle h) {
  WiPort& p = wiPort();
  const WiRect r = p.windowRect(h);
  const WiHandle parent = p.parent(h);
  if (parent == 0) return r;
  // A window at (300, 200) on the screen, in a parent whose client area starts at (100, 50), lies
  // at (200, 150).
  const WiPoint o = p.clientOrigin(parent);
  return WiRect{r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y};
}

}  // namespace

// Only records the two handles and clears the selection and forced colour; windows and colours are
// set up by `WGOPEN`.
void WGINIT(std::int64_t parent, std::int64_t instance) {
  Dwitab& d = dw();
  d.parent = parent;
  d.instance = instance;
  d.current = 0;
  d.forced = -1;
}

int WGOPEN(int paletteOption, int colourOption, WgScreen& screen) {
  Dwitab& d = dw();
  // Used when no display answers, together with 96 dots per inch, so the caller still gets usable
  // sizes.
  WiRect desk{0, 0, 1280, 1024};
  int dpi = 96;
  if (live()) {
    WiRect r;
    if (wiPort().desktopRect(r) && r.width() > 0 && r.height() > 0) desk = r;
    // At least 1, because the width in millimetres divides by it.
    dpi = std::max(1, wiPort().dotsPerInch());
  }
  // A display of more than eight bits a pixel counts as eight.
  d.colours = 256;
  const bool colour = d.colours >= 3;
  // With 256 colours, options 1 and 2 give a black background and other values a white one.
  d.black = colour ? (colourOption == 1 || colourOption == 2) : (colourOption == 0 || colourOption == 3);
  d.withPalette = paletteOption >= 0 && colour;
  d.palette = std::make_shared<Palette>();
  // Index 0 is the background and index 1 its opposite, so drawing in colour 1 shows either way.
  d.palette->colour[0] = d.black ? wiRgb(0, 0, 0) : wiRgb(255, 255, 255);
  d.palette->colour[1] = d.black ? wiRgb(255, 255, 255) : wiRgb(0, 0, 0);
  for (LayerWindow& w : d.w) w = LayerWindow{};
  d.current = 0;
  d.events.clear();
  d.pointer = WgPointer{};
  screen.width = desk.width();
  screen.height = desk.height();
  // 1280 pixels at 96 dots per inch are 338.67 mm, rounded to 339.
  screen.widthMm = static_cast<int>(std::lround(desk.width() * 25.4 / dpi));
  screen.highestColour = d.colours - 1;
  return 0;
}

void WGCREW(int id, int mode, std::int64_t parent, const WgWindowRecord& r, std::string_view title) {
  Dwitab& d = dw();
  LayerWindow* w = windowOf(id);
  if (w == nullptr) return;
  *w = LayerWindow{};
  w->palette = d.palette;
  w->askedWidth = r.width;
  w->askedHeight = r.height;
  // Adoption leaves the window's size and visibility alone; it records the handle and routes its
  // events to `WGWPRC`.
  if (mode == 4) {
    w->handle = live() ? static_cast<WiHandle>(parent) : 0;
    w->adopted = true;
    w->backing = true;
    // In this mode the background index is taken from the `show` field.
    w->background = std::clamp(r.show, -3, 255);
    if (w->handle != 0) wiSetWindowProc(w->handle, &WGWPRC);
    return;
  }
  w->background = std::clamp(r.background, -3, 255);
  w->backing = r.backing >= 0;
  if (mode == 1) d.current = id;
  // The slot is already filled in, so size queries work even though no window is made.
  if (!live()) return;

  WiPort& p = wiPort();
  WiCreate c;
  c.kind = WiKind::Graphics;
  c.text = std::string(title);
  // Every device window has a class of its own, vimb_windows01 to 30.
  c.className = std::string("vimb_windows") + (id < 10 ? "0" : "") + std::to_string(id);
  c.style = (r.border != 0 ? kWiBorder : 0u) | (r.backing < 0 ? kWiNoBacking : 0u);
  const WiRect client{r.left, r.top, r.left + r.width, r.top + r.height};
  WiHandle announceTo = 0;
  if (mode == 1) {
    c.parent = 0;
    // The record describes the client area, so a top-level window is created with the larger
    // rectangle that includes its frame.
    c.rect = p.frameFor(WiKind::Graphics, client);
    announceTo = static_cast<WiHandle>(d.parent);
  } else {
    // Mode 2 gives the parent as a device window id, mode 3 as a handle. An unknown id leaves the
    // parent 0.
    const LayerWindow* pw = mode == 2 ? windowOf(static_cast<int>(parent)) : nullptr;
    c.parent = mode == 2 ? (pw != nullptr ? pw->handle : 0) : static_cast<WiHandle>(parent);
    c.rect = client;
    if (mode == 3) announceTo = c.parent;
  }
  const WiHandle h = p.create(c);
  w->handle = h;
  if (h == 0) return;
  wiSetWindowProc(h, &WGWPRC);
  // The picture takes the size the window really got, and is filled with the background before the
  // window is shown.
  const WiRect now = p.clientRect(h);
  p.surfaceResize(h, WiSize{now.width(), now.height()}, colourOf(w->background));
  p.fillRect(h, WiRect{0, 0, now.width(), now.height()}, colourOf(w->background));
  if (announceTo != 0) {
    WiEvent e;
    e.kind = WiEventKind::Announce;
    e.window = announceTo;
    e.control = h;
    (void)wiHandleEvent(e);
  }
  p.show(h, r.show != 0 ? WiShow::Normal : WiShow::Hide);
  // Events may have reached `WGWPRC` while the window was being set up; it starts out quiet.
  w->eventState = 0;
}

void WGSELW(int id) {
  Dwitab& d = dw();
  LayerWindow* w = windowOf(id);
  if (w == nullptr) return;
  d.current = id;
  const WiRect c = clientOf(*w);
  // A client height of 600 gives row 599 for y = 0 and row 0 for y = 599.
  d.currentRow = c.height() - 1;
  if (live() && w->handle != 0) wiPort().raise(w->handle);
}

void WGSIZE(int kind, std::int64_t idOrHandle, bool store, int& width1, int& height1) {
  if (kind == 3) {
    if (live() && idOrHandle != 0) {
      const WiRect c = wiPort().clientRect(static_cast<WiHandle>(idOrHandle));
      width1 = c.width() - 1;
      height1 = c.height() - 1;
    } else {
      // No window to measure: as large as the screen.
      width1 = 1279;
      height1 = 1023;
    }
    return;
  }
  LayerWindow* w = windowOf(static_cast<int>(idOrHandle));
  if (w == nullptr) {
    width1 = height1 = 0;
    return;
  }
  // Runs before the measurement, so the picture has caught up with the window whose size is
  // returned.
  if (store) followSize(*w);
  const WiRect c = clientOf(*w);
  width1 = c.width() - 1;
  height1 = c.height() - 1;
  if (store) {
    w->width1 = width1;
    w->height1 = height1;
    // Without this, drawing after a height change would still count rows from the old bottom edge.
    if (static_cast<int>(idOrHandle) == dw().current) dw().currentRow = height1;
  }
}

std::int32_t WGHWND(int id) {
  const LayerWindow* w = windowOf(id);
  // Only the low 32 bits of the handle are returned; `wgHandle` gives it whole.
  return w != nullptr ? static_cast<std::int32_t>(w->handle & 0xFFFFFFFF) : 0;
}

void WGCLRW(int id) {
  LayerWindow* w = windowOf(id);
  if (w == nullptr) return;
  if (live() && w->handle != 0) {
    WiPort& p = wiPort();
    const WiRect c = p.clientRect(w->handle);
    const WiSize s = p.surfaceSize(w->handle);
    // Covers the larger of window and picture: a shrunken window keeps its larger picture, and the
    // part out of view must be cleared as well.
    p.fillRect(w->handle, WiRect{0, 0, std::max(c.width(), s.width), std::max(c.height(), s.height)},
               colourOf(w->background));
  }
  // Clearing answers a paint but not a resize, so states 1 and 11 stay.
  if (w->eventState == 2) w->eventState = 0;
  if (w->eventState == 12) w->eventState = 10;
}

void WGWCTL(int op, int id, int a, int b) {
  LayerWindow* w = windowOf(id);
  if (w == nullptr) return;
  const bool shown = live() && w->handle != 0;
  const int pending = w->eventState >= 10 ? 10 : 0;
  switch (op) {
    case 1:
      if (shown && a != 0 && !w->adopted) {
        const WiHandle h = w->handle;
        // Undocking and removing the window procedure come before `destroy`, so that the
        // destruction is not delivered to `WGWPRC` for a slot being closed.
        wiUndockGraphicsWindow(h);
        wiSetWindowProc(h, nullptr);
        wiPort().destroy(h);
      } else if (shown && w->adopted) {
        wiSetWindowProc(w->handle, nullptr);
      }
      w->handle = 0;
      w->palette.reset();
      w->cursor = -1;
      // Until another `WGSELW`, `surface` returns 0 and drawing calls do nothing.
      if (dw().current == id) dw().current = 0;
      break;
    case 4:
      if (!shown) break;
      if (a != 0) {
        wiPort().show(w->handle, WiShow::Normal);
        w->eventState = pending;
      } else {
        wiPort().show(w->handle, b == 1 ? WiShow::Minimize : WiShow::Hide);
      }
      break;
    case 6:
      if (shown && a != 0) wiPort().raise(w->handle);
      break;
    case 7:
    case 8: {
      if (!shown) {
        // Without a window the new size is remembered, and `clientOf` reports it from then on.
        if (op == 8) {
          w->askedWidth = a;
          w->askedHeight = b;
        }
        break;
      }
      WiPort& p = wiPort();
      const WiRect r = placed(w->handle);
      if (op == 7) {
        // Moves the window by its outer corner and keeps its outer size.
        p.move(w->handle, WiRect{a, b, a + r.width(), b + r.height()}, true);
      } else {
        const WiRect c = p.clientRect(w->handle);
        // Adds the change in client size to the outer rectangle, so the frame keeps its thickness:
        // an outer width of 816 around a client width of 800, asked for 1000, becomes 1016.
        p.move(w->handle, WiRect{r.left, r.top, r.right + a - c.width(), r.bottom + b - c.height()}, true);
        followSize(*w);
      }
      // Drops the resized mark that `followSize` may just have set, so a size change made by the
      // program is not reported as an event; a pending close stays.
      w->eventState = pending;
      break;
    }
    default: break;
  }
}

void WGPLIN(std::span<const int> x, std::span<const int> y, const WiIndexedPen& pen) {
  // Spans of unequal length are cut to the shorter one.
  const std::size_t n = std::min(x.size(), y.size());
  const WiHandle s = surface();
  if (s == 0 || n == 0 || pen.style == 0) return;
  const int row = dw().currentRow;
  std::vector<WiPoint> points;
  if (pen.style == 2) {
    // A single dot at the last point.
    points.assign(2, WiPoint{x[n - 1], row - y[n - 1]});
  } else {
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) points.push_back({x[i], row - y[i]});
  }
  WiPen p;
  // A forced colour wins over the pen's; the style and width remain the pen's.
  p.colour = colourOf(dw().forced >= 0 ? dw().forced : pen.colour);
  p.style = wiPenStyle(pen.style);
  p.width = pen.width <= 0 ? 1 : pen.width;
  wiPort().drawPolyline(s, points, p);
}

void WGFILL(std::span<const int> x, std::span<const int> y, int colour, int style) {
  const std::size_t n = std::min(x.size(), y.size());
  const WiHandle s = surface();
  // Fewer than three vertices enclose no area.
  if (s == 0 || n < 3) return;
  const int row = dw().currentRow;
  std::vector<WiPoint> points;
  points.reserve(n);
  for (std::size_t i = 0; i < n; ++i) points.push_back({x[i], row - y[i]});
  const int fill = dw().forced >= 0 ? dw().forced : colour;
  wiFillIndexed(s, points, dw().palette->colour, fill, style == 1 ? fill : 0);
}

void WGPROW(int x, int y, std::span<const int> colours) {
  const WiHandle s = surface();
  if (s == 0 || colours.empty()) return;
  std::vector<WiColour> pixels;
  pixels.reserve(colours.size());
  // Only the low eight bits count, so 256 is read as index 0.
  for (int c : colours) pixels.push_back(colourOf(c & 255));
  wiPort().drawPixels(s, WiPoint{x, dw().currentRow - y}, pixels, false);
}

int WGTEXT(std::span<const int> characters, const WiTextRecord& t, int escapement, bool draw) {
  Dwitab& d = dw();
  const std::array<int, 4> key{t.font, 2 * t.height, t.slant, escapement};
  // The font is looked up again only when the key differs from the last one, which spares the work
  // for runs of text in one style.
  if (key != d.fontKey) {
    d.font = wiFontOf(t.font, 2 * t.height, escapement);
    d.fontKey = key;
  }
  const WiHandle s = surface();
  // Measuring needs a surface too, so without a window the width comes back as 0.
  if (s == 0) return 0;
  WiPort& p = wiPort();
  const std::string text = wiLatin1Text(characters);
  const WiTextBox box = p.measureText(s, d.font, text);
  if (!draw) return box.width;
  const int colour = d.forced >= 0 ? d.forced : t.colour;
  const WiPoint origin = wiTextOrigin(WiPoint{t.x, d.currentRow - t.y}, box, t.align, escapement);
  p.drawText(s, origin, d.font, colourOf(colour), text);
  return box.width;
}

void WGDFTX() {
  Dwitab& d = dw();
  d.font = wiFontOf(0, 15, 0);
  d.fontKey = {0, 15, 0, 0};
}

// The cell height in a key is doubled and therefore even, so -1 never matches and the next
// `WGTEXT` fetches its font anew.
void WGDFNT() { dw().fontKey = {-1, -1, -1, -1}; }

void WGPALE(int first, std::span<const int> rgb, int count) {
  Palette& pal = *dw().palette;
  // Stops at `count` or at the last complete triple, whichever comes first.
  for (int k = 0; k < count && 3 * k + 2 < static_cast<int>(rgb.size()); ++k) {
    const int index = first + k;
    // Skips the entry but goes on with the rest: four entries from 254 set 254 and 255 and pass
    // over 256 and 257.
    if (index < 0 || index > 255) continue;
    const auto at = static_cast<std::size_t>(3 * k);
    pal.colour[static_cast<std::size_t>(index)] = wiRgb(rgb[at] & 255, rgb[at + 1] & 255, rgb[at + 2] & 255);
  }
}

// Mode 2 sets the forced colour; other modes lift it.
void WGFCOL(int mode, int colour) { dw().forced = mode == 2 ? colour : -1; }

void WGCURS(int id, int shape) {
  LayerWindow* w = windowOf(id);
  if (w == nullptr) return;
  // Forgets the shape without touching the window's cursor, so the next request goes to the port
  // even if it names the same shape.
  if (shape == -1) {
    w->cursor = -1;
    return;
  }
  if (shape < 0 || shape > 16 || shape == w->cursor) return;
  w->cursor = shape;
  if (live() && w->handle != 0) wiPort().setGraphicsCursor(w->handle, shape);
}

void WGBEEP() {
  if (live()) wiPort().beep(0, 0);
}

void WGSCRL(int code, std::span<const int> args, int& error) {
  error = 0;
  if (code == 911) {
    dw().windowEvents = !args.empty() && args[0] != 0;
    return;
  }
  if (code != 912) {
    error = 411;
    return;
  }
  LayerWindow* w = args.size() >= 2 ? windowOf(args[0]) : nullptr;
  // Too few arguments or an unknown window end the call with `error` still 0.
  if (w == nullptr) return;
  if (live() && w->handle != 0) wiPort().scrollSurface(w->handle, args[1], colourOf(w->background));
  w->eventState = 0;
}

int WGWPRC(const WiEvent& e) {
  Dwitab& d = dw();
  // Events are matched by handle, so one for a window that holds no slot is declined with 0.
  const int id = idOf(e.window);
  LayerWindow* w = windowOf(id);
  if (w == nullptr) return 0;
  switch (e.kind) {
    case WiEventKind::Resized: followSize(*w); return 1;
    case WiEventKind::Paint: {
      if (live() && w->handle != 0) {
        const WiRect c = wiPort().clientRect(w->handle);
        wiPort().fillRect(w->handle, c, colourOf(w->background));
      }
      // Only the quiet states change; a resized mark outlasts the repaint.
      if (w->eventState == 0) w->eventState = 2;
      if (w->eventState == 10) w->eventState = 12;
      return 1;
    }
    case WiEventKind::Close:
      // The window stays; the application is told and decides.
      if (w->eventState < 10) {
        w->eventState += 10;
        push(98, id, id);
      }
      return 1;
    case WiEventKind::KeyDown:
      // Key codes 112 to 127 become function keys 1 to 16: 115 is reported as 4.
      if (e.key >= 112 && e.key <= 127) push(9, e.key - 111, id);
      if (e.key >= 33 && e.key <= 47) push(10, e.key, id);
      return 1;
    case WiEventKind::Char:
      // Code 22 is the control character that Ctrl+V produces.
      if (e.key == 22) {
        // Pasting arrives as typing.
        const std::string text = live() ? wiPort().clipboardText() : std::string();
        for (std::size_t i = 0; i < text.size(); ++i) {
          int c = static_cast<unsigned char>(text[i]);
          if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
            // Joins a two-byte UTF-8 sequence and steps over its second byte: C3 A9 becomes 233.
            c = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
          } else if (c >= 0x80) {
            // Bytes of longer sequences are dropped one by one, so E2 82 AC adds nothing.
            continue;
          }
          push(7, c, id);
        }
      } else {
        push(7, e.key, id);
      }
      return 1;
    case WiEventKind::MouseMove:
      d.pointer = WgPointer{e.x, e.y, (e.buttons & 1) != 0, (e.buttons & 2) != 0, id};
      push(5, 0, id);
      return 1;
    case WiEventKind::MouseDown:
    case WiEventKind::MouseUp: {
      const bool down = e.kind == WiEventKind::MouseDown;
      // The pointer is updated before the event is recorded, so a press shows its button as held
      // and a release shows it as up.
      d.pointer.x = e.x;
      d.pointer.y = e.y;
      d.pointer.window = id;
      // Button 2 is the right one; other numbers count as the left.
      if (e.button == 2) {
        d.pointer.right = down;
      } else {
        d.pointer.left = down;
      }
      push(down ? 3 : 4, e.button == 2 ? 2 : 1, id);
      return 1;
    }
    default: return 0;
  }
}

std::deque<WgEvent>& wgEvents() { return dw().events; }

void wgListen(bool on) { dw().listening = on; }

int& wgEventState(int id) {
  // Gives callers something to refer to for an unknown id; it is set back to 0 on each such call,
  // so a value written there does not carry over.
  static int none = 0;
  LayerWindow* w = windowOf(id);
  if (w == nullptr) {
    none = 0;
    return none;
  }
  return w->eventState;
}

bool wgWindowEvents() { return dw().windowEvents; }

int wgCursorShape(int id) {
  const LayerWindow* w = windowOf(id);
  // An unknown window gives 0, while one with no shape set gives -1.
  return w != nullptr ? w->cursor : 0;
}

WiHandle wgHandle(int id) {
  const LayerWindow* w = windowOf(id);
  return w != nullptr && live() ? w->handle : 0;
}

const WgPointer& wgPointer() { return dw().pointer; }

void resetScreenLayerForTest() { dw() = Dwitab{}; }

}  // namespace wr
