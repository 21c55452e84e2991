// graphics/drivers/cgm/cgm_driver.cpp: the driver entry, its control
// functions, the dispatch of picture commands and the mapping from the
// kernel's normalised coordinates to VDC.
#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/drivers/cgm/cgm.h"
#include "graphics/drivers/cgm/cgm_state.h"
#include "platform/record_io.h"

namespace wr {
namespace cgm {
namespace {

// The single state block, which the other driver sources reach through state().
State g_state;
DriverMark<State> g_mark;

// The buffer status of a picture command refused after the end of the
// metafile: nothing may follow END METAFILE.
constexpr int kAfterEnd = 1;

constexpr std::array<int, 24> kCapabilities{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                            33, 1, 1, 4, 0, 255, 1, 2, 8, 0, 1, 0};

// Maps the window's reference point, elements 1 and 3, onto that of the viewport, scaled by uns.
// With the default viewport, uns = 1 and a window extent of 0.5 at 0.25, sx is 2 and ox is 0, so
// 0.25 lands on 0.5. The window extents are divisors and must not be zero.
void computeMapping() {
  State& s = state();
  s.sx = s.viewport[0] / s.window[0] * s.uns;
  s.ox = s.viewport[1] * s.uns - s.window[1] * s.sx;
  s.sy = s.viewport[2] / s.window[2] * s.uns;
  s.oy = s.viewport[3] * s.uns - s.window[3] * s.sy;
}

// Resets everything a former metafile left in the state before the first element is written.
void open(DevCtl& c) {
  State& s = state();
  g_mark.clear();
  // Option words begin at p(7), so the answers stored in p(4) to p(6) do not overwrite them.
  const auto option = [&c](int k) { return c.p(6 + k); };
  s.charSetIndex = c.p(3) & 255;
  // A negative channel becomes 0, which writeFailed reports as an error.
  s.channel = std::max(option(1), 0);
  c.p(4) = 0;
  c.p(5) = 0;
  c.p(6) = 1067;
  const int variant = option(3);
  s.variant = variant == 2 || variant == 3 || variant == 4 ? static_cast<Variant>(variant) : kCharacter;
  s.metric = option(2) >= 1;
  if (s.metric) {
    // In metric mode the sign carries a second meaning: the magnitude is the size, and a negative
    // value in either word leaves the VDC extent out of the header. Thus -30 gives a width of 30
    // and no extent element.
    s.plw = option(6) == 0 ? 27.0 : std::abs(option(6));
    s.plh = option(7) == 0 ? 19.0 : std::abs(option(7));
    s.vdcExtent = option(6) >= 0 && option(7) >= 0;
  } else {
    s.plw = option(6) > 0 ? option(6) / 100.0 : 1.42;
    s.plh = option(7) > 0 ? option(7) / 100.0 : 1.0;
    s.vdcExtent = true;
  }
  // The shorter side is the unit for both axes, which keeps shapes undistorted: on 27 by 19, uns
  // is 19 and x can run to about 1.42.
  s.uns = std::min(s.plw, s.plh);
  s.viewport = {1, 0.5, 1, 0.5};
  s.window = {1, 0.5, 1, 0.5};
  s.rsx = option(4) > 0 ? option(4) : 512;
  // Without a horizontal count both become 512, even if a vertical one is given; without a
  // vertical count the horizontal one is used, so 1024 and 0 give 1024 by 1024.
  s.rsy = option(4) <= 0 ? 512 : (option(5) > 0 ? option(5) : s.rsx);
  s.stepX = s.uns / s.rsx;
  s.stepY = s.uns / s.rsy;

  s.patternKey.fill(0);
  s.userPatternSize = {};
  s.patternNx = s.patternNy = -1;
  s.patternOpen = false;
  s.points.clear();
  s.vertices.clear();
  s.polygon = false;
  s.newPolyline = false;
  computeMapping();
  // Left invalid although just computed, so that the first picture start computes the mapping
  // again.
  s.mappingValid = false;
  s.current = s.textEnd = s.textAnchor = Point{};

  s.out.open(s.channel);
  s.recordError = 0;
  s.buf.clear();
  s.written = 0;
  s.lengthDone = true;
  s.defaults = false;
  s.mark = s.paramStart = s.savedMark = s.savedParamStart = 0;
  s.pictureOpen = false;
  s.ended = false;
  s.pictureNumber = 0;
  s.open = true;

  // The header must come first: its colour table sets the background that beginPicture writes.
  writeMetafileHeader(option(8));
  beginPicture(0);
}

// The caller says in p(1) how many integers it wants, held between 0 and 24, and in p(3) how many
// reals; zero or less there asks for all seven.
void describe(DrvBuf& buffer, const DevCtl& c) {
  const State& s = state();
  const int n = std::clamp(c.p(1), 0, 24);
  for (int i = 0; i < n; ++i) buffer.word[static_cast<std::size_t>(i + 1)] = kCapabilities[static_cast<std::size_t>(i)];
  // The plot sizes are given in units of the shorter side. In metric mode the fourth value turns
  // centimetres into metres.
  const std::array<double, 7> reals{s.plw / s.uns, s.plh / s.uns, 10000, s.metric ? s.uns / 100 : s.uns,
                                    1 / (s.rsx + 0.1), 10, 1 / (s.rsy + 0.1)};
  const int m = c.p(3) <= 0 ? 7 : std::min(c.p(3), 7);
  for (int k = 0; k < m; ++k) buffer.setAnswerReal(k + 1, static_cast<float>(reals[static_cast<std::size_t>(k)]));
}

// The plot file could not be written: no channel, or a write failed.
bool writeFailed() {
  const State& s = state();
  if (!s.open) return false;
  if (s.channel <= 0) return true;
  return s.variant == kClearText ? s.recordError != 0 : s.out.error() != 0;
}

void control(DrvBuf& buffer, DevCtl& c) {
  switch (c.function()) {
    case 0: open(c); break;
    case 1: describe(buffer, c); break;
    case 3: c.p(1) = writeFailed() ? kWriteError : 0; break;
    case 7:
      // After the end of the metafile a pending polyline must not be written.
      if (state().open && !state().ended) flushPolyline();
      break;
    case 11:
    case 12: {
      // The byte encodings go to the plot file, the clear text to a record
      // unit; either is cut back to its length at the mark.
      State& s = state();
      const bool text = s.variant == kClearText;
      long length = -1;
      if (s.open && !s.ended) {
        // The length stays -1 when the device is closed or ended, or when a clear-text write has
        // failed.
        length = !text ? s.out.markLength() : s.recordError == 0 ? rio::writtenLength(s.channel) : -1;
      }
      // File and state must go back together: if the file alone were cut, the attribute cache
      // would still count elements that are gone and later ones would be left out.
      g_mark.control(
          c.function(), c, s, length,
          [&s, text](long n) { return text ? rio::cutTo(s.channel, n) == 0 : s.out.cutTo(n); },
          [&s](const State& saved) { s = saved; });
      break;
    }
    default: break;
  }
}

// Uses the scales as they stand, without looking at mappingValid; a changed viewport therefore has
// no effect on points until computeMapping has run.
Point mapped(const DrvBuf& b) {
  const State& s = state();
  return Point{b.real(2) * s.sx + s.ox, b.real(3) * s.sy + s.oy};
}

void command(DrvBuf& b) {
  State& s = state();
  const int word = b.command();
  const int cls = picClass(word);
  const int type = picType(word);
  const int argument = picArgument(word);
  const int count = b.count();
  // Gives the parameter words from the given position to the last one counted: from 2 with a count
  // of 5 yields four words. A count that is too small gives an empty span, and one that is too
  // large is cut at the buffer's limit.
  const auto args = [&b, count](int from) {
    const int n = std::max(0, count - from + 1);
    return std::span<const int>(b.word.data() + from, static_cast<std::size_t>(std::min(n, DrvBuf::kWords - from + 1)));
  };
  if (s.ended) {
    // END METAFILE is written: a further end changes nothing, a new
    // picture is refused; nothing else is written behind it.
    if (cls == pic::kControl && type == pic::kClear && argument != 255) b.status = kAfterEnd;
    return;
  }
  switch (cls) {
    case pic::kAttribute:
      switch (type) {
        case pic::kMarkerSize: setMarkerSize(b.real(2)); break;
        case pic::kCharBody:
          s.bodyWidth = b.real(2);
          s.bodyHeight = b.real(3);
          break;
        case 8:
        case pic::kViewport:
          s.viewport = {b.real(2), b.real(3), b.real(4), b.real(5)};
          // A viewport is only noted here; it takes effect with the next window command or picture
          // start, whereas a window is applied at once.
          s.mappingValid = false;
          break;
        case 10:
        case pic::kWindow:
          s.window = {b.real(2), b.real(3), b.real(4), b.real(5)};
          computeMapping();
          s.mappingValid = true;
          break;
        default: break;
      }
      break;
    case pic::kPoint: {
      const Point p = mapped(b);
      // A move writes nothing; it sets the current point and marks that the next draw begins a new
      // polyline.
      if (type <= 2) {
        s.current = p;
        s.newPolyline = true;
      } else if (type == pic::kDraw) {
        drawTo(p);
      } else if (type == pic::kTextEnd) {
        s.textEnd = p;
      } else if (type == pic::kTextAnchor) {
        s.textAnchor = p;
      }
      break;
    }
    case pic::kText:
      if (type == pic::kHardwareText) text(args(2), argument);
      break;
    case pic::kControl:
      switch (type) {
        case pic::kMarker: marker(argument); break;
        case pic::kLineType: setLineType(argument); break;
        case 2: setLineWidthCode(argument); break;
        // The clear starts the next metafile picture, or ends the metafile when the argument is
        // 255.
        case pic::kClear: beginPicture(argument); break;
        case 8:
        case 9: arc(argument); break;
        case pic::kPolygon:
          if (argument > 0) {
            startFillArea(argument);
          } else {
            endFillArea();
          }
          break;
        case pic::kLanguage: s.charSet = argument; break;
        case pic::kFont: s.font = argument + 1; break;
        default: break;
      }
      break;
    case pic::kPicture:
      // Identifier 0 closes the kernel's picture: the waiting polyline goes out and the file is
      // brought up to date. Other identifiers start one and put colour, line type and width back
      // to their defaults. Neither case begins a metafile picture.
      if (picPictureId(word) == 0) {
        flushPolyline();
        completeFile();
      } else {
        if (!s.mappingValid) {
          computeMapping();
          s.mappingValid = true;
        }
        s.colour = 1;
        s.lineCode = 1;
        s.cgmLineType = 1;
        s.lineWidth = 1.0;
      }
      break;
    case pic::kColour:
      switch (type) {
        case pic::kColourIndex: selectColour(b.word[2]); break;
        case pic::kColourTable: colourTableCommand(args(2)); break;
        case pic::kPatternDef:
          // The low byte is checked here from above; patternTableCommand itself turns away values
          // below 3.
          if ((b.word[2] & 255) <= 10) patternTableCommand(args(2));
          break;
        case pic::kPixelRun: cellRow(b.word[2], b.word[3], args(4)); break;
        default: break;
      }
      break;
    case pic::kFill:
      // The whole word is passed because the mode and extension lie above the argument bits.
      if (type == pic::kFillStyle) setFillParameters(word);
      if (type == 2) setLineWidthTenths(argument);
      break;
    default: break;
  }
}

void onCommand(const GraphicsDriver&, DrvBuf& buffer, DevCtl& control) { CGMDRV(drvop::kCommand, buffer, control); }
void onControl(const GraphicsDriver&, DrvBuf& buffer, DevCtl& control) { CGMDRV(drvop::kControl, buffer, control); }

}  // namespace

State& state() { return g_state; }

}  // namespace cgm

const GraphicsDriver kCgmDriver{"CGMDRV", kCgmDeviceType, nullptr, cgm::onCommand, nullptr, cgm::onControl};

void CGMDRV(int opcode, DrvBuf& buffer, DevCtl& control) {
  if (opcode == drvop::kCommand) {
    // The status is cleared before the early return, so an empty command or a closed device
    // answers 0. Control functions have no such test, since the open is itself one of them.
    buffer.status = 0;
    if (buffer.command() == 0 || !cgm::state().open) return;
    cgm::command(buffer);
  } else if (opcode == drvop::kControl) {
    cgm::control(buffer, control);
  }
}

void registerCgmDriver() { registerDriver(kCgmDriver); }

// The mark is not touched here; open() clears it.
void resetCgmDriverForTest() { cgm::g_state = cgm::State{}; }

}  // namespace wr
