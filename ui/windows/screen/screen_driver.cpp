// ui/windows/screen/screen_driver.cpp: the screen-window driver's entry
// and its picture-code interpreter: polylines with styles and widths,
// markers, text, fill areas, pixel rows, colours and palette entries, on
// the current device window.
#include <algorithm>
#include <cmath>

#include "ui/windows/screen/screen.h"
#include "ui/windows/screen/screen_state.h"

namespace wr {
namespace scr {

// Turns picture codes into calls on the drawing layer. `command` passes a buffer to `interpret`,
// where attribute codes change the one shared `Wsccom` and point codes are mapped to pixels and
// then moved to, drawn to or remembered. Drawn points gather in a polyline buffer that `flushLine`
// sends out, or in the fill lists while a fill area is open. Text, markers and pixel rows flush
// that buffer first to keep the drawing order. `makeCurrent`, reached through `beginDrawing`, has
// to load the window's scale before points are mapped.
Wsccom& wsc() {
  static Wsccom s;
  return s;
}

// Valid ids run from 1 to `kScreenWindows`, so element 0 of `win` is never handed out; 0 or 31
// gives null.
DeviceWindow* deviceWindow(int id) {
  return id >= 1 && id <= kScreenWindows ? &wsc().win[static_cast<std::size_t>(id)] : nullptr;
}

bool inUse(int id) {
  const DeviceWindow* w = deviceWindow(id);
  return w != nullptr && w->mode != 0;
}

// Draws with the pen stored when the polyline began, not with the present attributes. A lone start
// point is dropped, and `restart` 2 makes the next stroke begin at `s.current`.
void flushLine() {
  Wsccom& s = wsc();
  if (s.count == 0) return;
  if (s.count >= 2) {
    WGPLIN(std::span<const int>(s.lineX.data(), static_cast<std::size_t>(s.count)),
           std::span<const int>(s.lineY.data(), static_cast<std::size_t>(s.count)), s.pen);
  }
  s.count = 0;
  s.restart = 2;
}

// The colour is the one in force at closing, not at opening. Setting `fillStyle` to 0 sends later
// points back to the polyline.
void closeFill() {
  Wsccom& s = wsc();
  WGFILL(s.fillX, s.fillY, s.colour, s.fillStyle);
  s.fillX.clear();
  s.fillY.clear();
  s.fillStyle = 0;
  s.restart = 2;
}

void flushIfPicture() {
  if (wsc().picture != 0) flushLine();
}

void makeCurrent() {
  Wsccom& s = wsc();
  DeviceWindow* w = deviceWindow(s.selected);
  if (w == nullptr) return;
  // The scale is worked out again only for a newly selected window or one whose size changed.
  if (s.selected != s.loaded || w->sizeChanged) {
    if (s.followSelected) s.eventList = {s.selected};
    if (w->sizeChanged) {
      WGSIZE(0, s.selected, true, w->width1, w->height1);
      w->n = std::min(w->width1, w->height1);
    }
    // At least 1, because the extents divide by it. With `width1` 799 and `height1` 599, n is 599
    // and the extents are about 1.334 and 1.
    const int n = std::max(1, w->n);
    s.extentX = static_cast<float>(w->width1) / static_cast<float>(n);
    s.extentY = static_cast<float>(w->height1) / static_cast<float>(n);
    // Length of n pixels in metres: 339 mm over 1279 pixels with n 599 gives about 0.159.
    s.metres = static_cast<float>(s.screenMm) * static_cast<float>(n) /
               static_cast<float>(std::max(1, s.screenWidth1)) / 1000.0f;
    s.resolution = 1.0f / (0.1f + static_cast<float>(n));
    s.n = static_cast<float>(n);
    s.nAspect = s.n * s.aspect;
    s.map.compute(s.n, s.nAspect);
    WGSELW(s.selected);
    w->sizeChanged = false;
    s.loaded = s.selected;
  } else if (!s.map.valid) {
    s.map.compute(s.n, s.nAspect);
  }
}

namespace {

// Truncates toward zero: 10.9 becomes 10 and -0.5 becomes 0.
int pixel(float v) { return static_cast<int>(v); }

void beginDrawing() {
  Wsccom& s = wsc();
  makeCurrent();
  s.lineStyle = 1;
  s.lineWidth = 0;
  const DeviceWindow* w = deviceWindow(s.selected);
  s.colour = s.highlight == 1 && w != nullptr ? w->background : 1;
  // The highlight colour set by class 13 type 4 reaches the layer here, so it takes effect at the
  // next `beginDrawing`.
  if (s.highlight == 2) WGFCOL(2, s.highlightColour);
}

void draw(Point p) {
  Wsccom& s = wsc();
  s.last = p;
  if (s.fillStyle > 0) {
    // Every vertex of the fill area is kept.
    s.fillX.push_back(pixel(p.x));
    s.fillY.push_back(pixel(p.y));
    s.current = p;
    return;
  }
  const WiIndexedPen now{s.colour, s.lineStyle, s.lineWidth};
  // A changed pen, a full buffer or a move ends the polyline. After a pen change or a full buffer
  // the new one starts at the old end point, so the stroke stays joined.
  if (s.count > 0 && (s.pen != now || s.count >= Wsccom::kLine || s.restart == 2)) flushLine();
  if (s.count == 0) {
    s.lineX[0] = pixel(s.current.x);
    s.lineY[0] = pixel(s.current.y);
    s.count = 1;
    s.pen = now;
  }
  s.lineX[static_cast<std::size_t>(s.count)] = pixel(p.x);
  s.lineY[static_cast<std::size_t>(s.count)] = pixel(p.y);
  ++s.count;
  s.restart = 0;
  s.current = p;
}

// The marker half size in pixels for a size in millimetres.
int markerHalfFor(float millimetres) {
  // Half the marker size, truncated before halving: 2.5 mm on a side of 158.8 mm and 599 pixels is
  // 9.43, then 9, then 4. Sizes under 0.5 mm count as 2.5, and without a scale the result is 0.
  const Wsccom& s = wsc();
  const float side = s.metres * 1000.0f;
  if (millimetres < 0.5f) millimetres = 2.5f;
  return side > 0 ? static_cast<int>(millimetres / side * s.n) / 2 : 0;
}

void marker(int number) {
  Wsccom& s = wsc();
  flushLine();
  // A negative half size means none has been set; the 2.5 mm default is computed at the first
  // marker and kept.
  if (s.markerHalf < 0) s.markerHalf = markerHalfFor(2.5f);
  // Markers take the current colour but a solid thin pen, whatever the line style.
  const WiIndexedPen pen{s.colour, 1, 0};
  wiMarkerLines(number >= 8 ? 8 : number, pixel(s.current.x), pixel(s.current.y), s.markerHalf / 2,
                [&](std::span<const int> xs, std::span<const int> ys) { WGPLIN(xs, ys, pen); });
}

void text(const DrvBuf& b, int n) {
  Wsccom& s = wsc();
  flushLine();
  std::vector<int> codes(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) codes[static_cast<std::size_t>(i)] = b.textCode(i);
  wiTextCommand(codes, s.colour, s.font, s.national, s.text, {s.current, s.second, s.third, s.restart, s.continuation},
                [](std::span<const int> c, const WiTextRecord& t, int e) { return WGTEXT(c, t, e, true); });
}

// Works as a switch: with a fill open, the call closes it whatever c is, so this test must come
// before the one for 0.
void fillArea(int c) {
  Wsccom& s = wsc();
  if (s.fillStyle > 0) {
    closeFill();
    return;
  }
  if (c == 0) return;
  flushLine();
  s.fillStyle = wiFillState(c, s.highlight > 0, s.patternBank, s.patternLimit);
  s.fillX.clear();
  s.fillY.clear();
}

// The screen draws no arcs (the kernel draws them as lines): the pen
// moves to the arc's end.
void arc() {
  Wsccom& s = wsc();
  flushLine();
  s.current = s.second;
  s.restart = 2;
}

// In a highlight mode the row is erased in the window's background.
void pixelRow(const DrvBuf& b) {
  Wsccom& s = wsc();
  flushLine();
  // Command, x and y take three words; a count of 13 leaves 10 colours.
  const int k = std::max(b.count() - 3, 0);
  const DeviceWindow* w = deviceWindow(s.selected);
  const WiIndexedPen erase{w != nullptr ? w->background : 0, 1, 0};
  wiPixelRun(b.word[2], b.word[3], std::span<const int>(&b.word[4], static_cast<std::size_t>(k)), s.highestColour,
             s.highlight > 0, [&](std::span<const int> xs, std::span<const int> ys) { WGPLIN(xs, ys, erase); },
             [](int x, int y, std::span<const int> colours) { WGPROW(x, y, colours); });
}

void palette(const DrvBuf& b) {
  Wsccom& s = wsc();
  // The layer looks colours up when it draws, so a pending line must go out before the table
  // changes.
  flushLine();
  const int first = b.word[2];
  const int n = wiPaletteEntries(first, (b.count() - 2) / 3, s.highestColour);
  if (n > 0) WGPALE(first, std::span<const int>(&b.word[3], static_cast<std::size_t>(3 * n)), n);
}

void clearAll() {
  Wsccom& s = wsc();
  flushLine();
  for (int id = 1; id <= kScreenWindows; ++id) {
    DeviceWindow& w = s.win[static_cast<std::size_t>(id)];
    if (w.mode == 0) continue;
    if (!w.sizeChanged) WGCLRW(id);
    // Makes `makeCurrent` read the window's size again before the next drawing. Until then another
    // clear skips this window.
    w.sizeChanged = true;
  }
}

void saveRestore(int c) {
  Wsccom& s = wsc();
  // One slot only: a second save replaces the first.
  if (c == 1) {
    s.saved = WiSavedDrawing{s.current, s.text.charHeight, s.lineStyle, s.lineWidth, s.colour, s.markerHalf,
                             s.font, s.national};
    return;
  }
  flushLine();
  const WiSavedDrawing& v = s.saved;
  s.current = v.current;
  s.text.charHeight = v.charHeight;
  s.lineStyle = v.lineStyle;
  s.lineWidth = v.lineWidth;
  s.colour = v.colour;
  s.markerHalf = v.markerHalf;
  s.font = v.font;
  s.national = v.national;
  s.restart = 2;
  if (s.selected != s.loaded) WGSELW(s.selected);
}

void interpret(const DrvBuf& b) {
  Wsccom& s = wsc();
  const int word = b.command();
  const int type = picType(word);
  const int c = picArgument(word);
  switch (picClass(word)) {
    case 2: windowCommand(b); break;
    case 4: {
      const std::array<float, 4> reals{b.real(2), b.real(3), b.real(4), b.real(5)};
      if (type == 6) {
        // The size is a fraction of the shorter side: 0.02 of 599 pixels is 11.98, which gives a
        // half size of 5.
        s.markerHalf = markerHalfFor(b.real(2) * s.metres * 1000.0f);
      } else {
        (void)wiTakeAttribute(type, reals, s.text, s.map, s.n, s.nAspect);
      }
      break;
    }
    case 5: {
      const Point p = s.map.map(b.real(2), b.real(3));
      switch (type) {
        case 0:
        case 1:
        case 2:
          s.last = p;
          s.current = p;
          // A move sends nothing out; the mark makes the next `draw` flush and start from here.
          s.restart = 2;
          break;
        case 3: draw(p); break;
        case 5:
          s.last = p;
          s.second = p;
          break;
        case 9:
          s.last = p;
          s.third = p;
          break;
        default: s.last = p; break;
      }
      break;
    }
    case 7:
      if (type == 1) text(b, c);
      break;
    case 8:
      switch (type) {
        case 0: marker(c); break;
        case 1: s.lineStyle = c > 10 ? 1 : c; break;
        case 2: s.lineWidth = wiLineWidthCode(c); break;
        case 4:
          // Arguments below 255 clear the windows; 255 and above close them.
          if (c < 255) {
            clearAll();
          } else {
            closeAll();
          }
          break;
        case 8:
        case 9: arc(); break;
        case 11: fillArea(c); break;
        case 12: s.national = std::min(c, 11); break;
        case 13: s.font = c > 15 ? 0 : c; break;
        default: break;
      }
      break;
    case 10:
      if (picPictureId(word) >= 1) {
        s.picture = picPictureId(word);
        beginDrawing();
      } else {
        flushLine();
      }
      break;
    case 11:
      switch (type) {
        case 0:
          // Colour codes are ignored in a highlight mode, and an index above the highest becomes
          // 1.
          if (s.highlight == 0) s.colour = b.word[2] > s.highestColour ? 1 : b.word[2];
          break;
        case 1: palette(b); break;
        case 6: pixelRow(b); break;
        default: break;
      }
      break;
    case 12:
      if (type == 1) s.patternBank = word >> 10;
      // The quotient is held to 0 or 2 through 6: a word of 7680 gives 3, one of 2560 gives 0.
      if (type == 2) s.lineWidth = std::min(word / 2560 < 2 ? 0 : word / 2560, 6);
      break;
    case 13:
      switch (type) {
        case 0: clearAll(); break;
        case 1: {
          const int flag = s.picture;
          s.picture = 1;
          beginDrawing();
          s.picture = flag;
          break;
        }
        case 2: saveRestore(c); break;
        case 3:
          flushLine();
          s.highlight = c;
          break;
        case 4:
          // The forced colour lives in the layer and applies at drawing time, so the pending line
          // goes out before the mode changes.
          flushLine();
          if (c == 1) {
            s.highlightColour = b.word[2];
            s.highlight = 2;
          } else {
            s.highlight = 0;
            WGFCOL(0, 0);
          }
          break;
        default: break;
      }
      break;
    default: break;
  }
}

void command(const GraphicsDriver&, DrvBuf& buffer, DevCtl&) {
  buffer.status = 0;
  if (buffer.command() == 0) return;  // the probe: a driver is here
  interpret(buffer);
}

void control(const GraphicsDriver&, DrvBuf& buffer, DevCtl& ctl) { screenControl(buffer, ctl); }

constexpr GraphicsDriver kScreenDriver{"WSCDRV", kScreenDeviceType, nullptr, command, nullptr, control};

}  // namespace
}  // namespace scr

void registerScreenDriver() { registerDriver(scr::kScreenDriver); }

// Both states are reset together; otherwise `loaded` could name a window the layer no longer has
// as current.
void resetScreenForTest() {
  scr::wsc() = scr::Wsccom{};
  resetScreenLayerForTest();
}

}  // namespace wr
