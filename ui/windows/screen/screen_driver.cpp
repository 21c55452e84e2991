// ui/windows/screen/screen_driver.cpp: the screen-window driver's entry
// and its picture-code interpreter: polylines with styles and widths,
// markers, text, fill areas, pixel rows, colours and palette entries, on
// the current device window.
#include <algorithm>
#include <cmath>

#include "ui/windows/graphics_tables.h"
#include "ui/windows/screen/screen.h"
#include "ui/windows/screen/screen_state.h"

namespace wr {
namespace scr {

Wsccom& wsc() {
  static Wsccom s;
  return s;
}

DeviceWindow* deviceWindow(int id) {
  return id >= 1 && id <= kScreenWindows ? &wsc().win[static_cast<std::size_t>(id)] : nullptr;
}

bool inUse(int id) {
  const DeviceWindow* w = deviceWindow(id);
  return w != nullptr && w->mode != 0;
}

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

void computeMapping() {
  Wsccom& s = wsc();
  const auto& w = s.window;
  const auto& v = s.viewport;
  s.xScale = w[0] != 0 ? s.n * v[0] / w[0] : s.n;
  s.xOffset = v[1] * s.n + 0.5f - w[1] * s.xScale;
  s.yScale = w[2] != 0 ? s.nAspect * v[2] / w[2] : s.nAspect;
  s.yOffset = v[3] * s.nAspect + 0.5f - w[3] * s.yScale;
  s.mappingValid = true;
}

void makeCurrent() {
  Wsccom& s = wsc();
  DeviceWindow* w = deviceWindow(s.selected);
  if (w == nullptr) return;
  if (s.selected != s.loaded || w->sizeChanged) {
    if (s.followSelected) s.eventList = {s.selected};
    if (w->sizeChanged) {
      WGSIZE(0, s.selected, true, w->width1, w->height1);
      w->n = std::min(w->width1, w->height1);
    }
    const int n = std::max(1, w->n);
    s.extentX = static_cast<float>(w->width1) / static_cast<float>(n);
    s.extentY = static_cast<float>(w->height1) / static_cast<float>(n);
    s.metres = static_cast<float>(s.screenMm) * static_cast<float>(n) /
               static_cast<float>(std::max(1, s.screenWidth1)) / 1000.0f;
    s.resolution = 1.0f / (0.1f + static_cast<float>(n));
    s.n = static_cast<float>(n);
    s.nAspect = s.n * s.aspect;
    computeMapping();
    WGSELW(s.selected);
    w->sizeChanged = false;
    s.loaded = s.selected;
  } else if (!s.mappingValid) {
    computeMapping();
  }
}

namespace {

Point mapped(const DrvBuf& b) {
  const Wsccom& s = wsc();
  return Point{b.real(2) * s.xScale + s.xOffset, b.real(3) * s.yScale + s.yOffset};
}

int pixel(float v) { return static_cast<int>(v); }

void beginDrawing() {
  Wsccom& s = wsc();
  makeCurrent();
  s.lineStyle = 1;
  s.lineWidth = 0;
  const DeviceWindow* w = deviceWindow(s.selected);
  s.colour = s.highlight == 1 && w != nullptr ? w->background : 1;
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
  const WgPen now{s.colour, s.lineStyle, s.lineWidth};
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
  const Wsccom& s = wsc();
  const float side = s.metres * 1000.0f;
  if (millimetres < 0.5f) millimetres = 2.5f;
  return side > 0 ? static_cast<int>(millimetres / side * s.n) / 2 : 0;
}

void marker(int number) {
  Wsccom& s = wsc();
  flushLine();
  if (s.markerHalf < 0) s.markerHalf = markerHalfFor(2.5f);
  const int h = s.markerHalf / 2;
  const int cx = pixel(s.current.x), cy = pixel(s.current.y);
  const WgPen pen{s.colour, 1, 0};
  std::vector<int> xs, ys;
  const auto stroke = [&] {
    if (xs.size() >= 2) WGPLIN(xs, ys, pen);
    xs.clear();
    ys.clear();
  };
  for (int d : wiMarkerStrokes(number >= 8 ? 8 : number)) {
    if (d / 64 != 1) stroke();
    xs.push_back(cx - 2 * h + ((d / 8) % 8) * h);
    ys.push_back(cy - 2 * h + (d % 8) * h);
  }
  stroke();
}

void text(const DrvBuf& b, int n) {
  Wsccom& s = wsc();
  flushLine();
  if (n <= 0) return;
  const float dx = s.second.x - s.current.x, dy = s.second.y - s.current.y;
  const float ux = s.third.x - s.current.x, uy = s.third.y - s.current.y;
  const float length = std::max(std::hypot(dx, dy), 1.0f);
  const float advance = length / static_cast<float>(n);
  const float height = (dx * uy - dy * ux) / length * s.charHeight;
  if (height < 1) return;
  double angle = std::atan2(dy, dx) * 180.0 / 3.14159265358979;
  if (angle < 0) angle += 360;
  if (360 - angle < 0.005) angle = 0;
  const int escapement = static_cast<int>(angle) * 10;
  std::vector<int> codes(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int c = b.textCode(i);
    codes[static_cast<std::size_t>(i)] = s.national > 1 ? wiNationalCharacter(c, s.national) : c;
  }
  Point anchor = s.continuation;
  if (s.restart != 1) {
    const float along = (length - advance * (1 - s.charWidth)) * s.align;
    anchor = Point{s.current.x + dx / length * along, s.current.y + dy / length * along};
  }
  const WgTextRecord record{pixel(anchor.x), pixel(anchor.y), s.colour, s.font, static_cast<int>(height), 0,
                            static_cast<int>(s.align * 1000)};
  const int width = WGTEXT(codes, record, escapement, true);
  if (s.align == 0) {
    const double r = angle * 3.14159265358979 / 180.0;
    s.restart = 1;
    s.continuation = Point{anchor.x + static_cast<float>(width * std::cos(r)),
                           anchor.y + static_cast<float>(width * std::sin(r))};
  } else {
    s.restart = 2;
  }
  s.current = s.second;
}

void fillArea(int c) {
  Wsccom& s = wsc();
  if (s.fillStyle > 0) {
    closeFill();
    return;
  }
  if (c == 0) return;
  flushLine();
  int style = 0;
  if (c == 2) {
    style = 0;
  } else if (c == 1 || s.highlight > 0) {
    style = 1;
  } else if (c >= 128) {
    style = c + 128 * s.patternBank;
    if (style > s.patternLimit + 127) style = 0;
  }
  s.fillStyle = style;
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

void pixelRow(const DrvBuf& b) {
  Wsccom& s = wsc();
  flushLine();
  const int k = b.count() - 3;
  if (k <= 0) return;
  const int x = b.word[2], y = b.word[3];
  if (s.highlight > 0) {
    const DeviceWindow* w = deviceWindow(s.selected);
    const int xs[] = {x, x + k - 1}, ys[] = {y, y};
    WGPLIN(xs, ys, WgPen{w != nullptr ? w->background : 0, 1, 0});
    return;
  }
  std::vector<int> colours(static_cast<std::size_t>(k));
  for (int i = 0; i < k; ++i) {
    const int c = b.word[static_cast<std::size_t>(4 + i)];
    colours[static_cast<std::size_t>(i)] = c > s.highestColour ? 1 : c;
  }
  for (int from = 0; from < k; from += 200) {
    const int piece = std::min(200, k - from);
    WGPROW(x + from, y, std::span<const int>(colours).subspan(static_cast<std::size_t>(from),
                                                              static_cast<std::size_t>(piece)));
  }
}

void palette(const DrvBuf& b) {
  Wsccom& s = wsc();
  flushLine();
  const int first = b.word[2];
  const int last = std::min(first - 1 + (b.count() - 2) / 3, s.highestColour);
  if (first > s.highestColour || s.highestColour <= 1 || last < first) return;
  const int n = last - first + 1;
  WGPALE(first, std::span<const int>(&b.word[3], static_cast<std::size_t>(3 * n)), n);
}

void clearAll() {
  Wsccom& s = wsc();
  flushLine();
  for (int id = 1; id <= kScreenWindows; ++id) {
    DeviceWindow& w = s.win[static_cast<std::size_t>(id)];
    if (w.mode == 0) continue;
    if (!w.sizeChanged) WGCLRW(id);
    w.sizeChanged = true;
  }
}

void saveRestore(int c) {
  Wsccom& s = wsc();
  if (c == 1) {
    s.saved = Saved{s.current, s.charHeight, s.lineStyle, s.lineWidth, s.colour, s.markerHalf, s.font, s.national};
    return;
  }
  flushLine();
  const Saved& v = s.saved;
  s.current = v.current;
  s.charHeight = v.charHeight;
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
    case 4:
      switch (type) {
        case 4: s.align = b.real(2); break;
        case 6: s.markerHalf = markerHalfFor(b.real(2) * s.metres * 1000.0f); break;
        case 7:
          s.charWidth = b.real(2);
          s.charHeight = b.real(3);
          break;
        case 8:
        case 9:
          for (int k = 0; k < 4; ++k) s.viewport[static_cast<std::size_t>(k)] = b.real(2 + k);
          s.mappingValid = false;
          break;
        case 10:
        case 11:
          for (int k = 0; k < 4; ++k) s.window[static_cast<std::size_t>(k)] = b.real(2 + k);
          computeMapping();
          break;
        default: break;
      }
      break;
    case 5: {
      const Point p = mapped(b);
      switch (type) {
        case 0:
        case 1:
        case 2:
          s.last = p;
          s.current = p;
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
        case 2: {
          const int w = static_cast<int>((static_cast<float>(c) - 115.25f) / 25.5f) + 1;
          s.lineWidth = w < 2 ? 0 : w;
          break;
        }
        case 4:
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
          if (s.highlight == 0) s.colour = b.word[2] > s.highestColour ? 1 : b.word[2];
          break;
        case 1: palette(b); break;
        case 6: pixelRow(b); break;
        default: break;
      }
      break;
    case 12:
      if (type == 1) s.patternBank = word >> 10;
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

void resetScreenForTest() {
  scr::wsc() = scr::Wsccom{};
  resetScreenLayerForTest();
}

}  // namespace wr
