// graphics/drivers/neutral/neutral_driver.cpp: the neutral plot-file
// driver: mapping, clipping, line types, markers and stroke text.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "graphics/drivers/neutral/neutral.h"
#include "graphics/drivers/neutral/neutral_state.h"
#include "graphics/drivers/plotfile/plot_output.h"
#include "graphics/kernel/driver.h"
#include "platform/record_io.h"

namespace wr {

namespace {

struct Point {
  float x = 0, y = 0;
};

// Attribute and point commands fill this state and the drawing routines read it. pen is the
// current point, a and b the two points that text uses as baseline end and up point. Moves, frames
// and pen changes are only noted here and reach the file with a later draw or move. dashPattern,
// dashSegment and dashRemaining carry a dash across joined lines; a pattern of -1 makes the next
// dashed line start afresh.
struct Neutral {
  float width = 80, height = 80;
  float vw = 1, vh = 1, vx = 0.5f, vy = 0.5f;
  float ww = 1, wh = 1, wx = 0.5f, wy = 0.5f;
  float sx = 0, sy = 0, ox = 0, oy = 0;
  bool mappingValid = false;
  float xLimit = 160;
  Point pen, a, b;
  int pendingMove = 0;
  int lineType = 0;  // kept from the start of the run (not reset by the first call)
  int dashPattern = -1;
  int dashSegment = 1;
  float dashRemaining = 0;
  float dashScale = 1;
  float markerSize = 0.1f;
  float charWidth = 0.7f, charHeight = 0.5f;
  int currentPen = -1;
  bool itemsPending = true, framePending = false, penPending = true;
  int variant = 2;
  bool ended = false;  // the plot of this device was ended by the final clear
};

Neutral& st() {
  static Neutral s;
  return s;
}

// What a mark keeps: the driver's state and its record writer's, with the
// record being filled.
struct Saved {
  Neutral driver;
  NeutralWriter writer;
};
DriverMark<Saved> g_mark;

void firstCall() {
  Neutral& s = st();
  const int lineType = s.lineType;
  s = Neutral{};
  s.lineType = lineType;
}

// Scales the window to the viewport and puts the window centre on the viewport centre. With the
// defaults sx is 80 and ox is 0.5 * 80 - 0.5 * 80 = 0, so window 0 to 1 becomes plot 0 to 80.
void computeMapping() {
  Neutral& s = st();
  s.sx = s.vw / s.ww * s.width;
  s.sy = s.vh / s.wh * s.height;
  s.ox = s.vx * s.width - s.wx * s.sx;
  s.oy = s.vy * s.height - s.wy * s.sy;
  // r is twice the viewport's right edge, so the limit is twice the larger of that edge and the
  // plot width. A viewport of width 0.5 centred at 0.25 ends at 40, and the limit stays 160.
  const float r = (s.vw + 2 * s.vx) * s.width;
  s.xLimit = s.width > r / 2 ? 2 * s.width : r;
  s.mappingValid = true;
}

// Every point written: x at least 0, y within the plot height.
void writePoint(Point p, int code) {
  const Neutral& s = st();
  NEUITM(std::max(p.x, 0.0f), std::clamp(p.y, 0.0f, s.height), code);
}

// The same limits as in writePoint, for a point that is also kept as the current point.
Point held(Point p) { return {std::max(p.x, 0.0f), std::clamp(p.y, 0.0f, st().height)}; }

// The dash segments: length, step to the next and code.
struct Dash {
  float length;
  int step;
  int code;
};
// Line type t starts at entry 2t - 5, and the steps close each loop: dotted uses 1 and 2, dashed 3
// and 4, dash-dotted 5 to 8. Entry 7 has no length and draws to the point just moved to, which
// makes the dot. A code tells how the end of its segment is reached.
constexpr std::array<Dash, 9> kDash{{{0, 0, 0},
                                     {0.02f, 1, 2},
                                     {0.25f, -1, 3},
                                     {0.25f, 1, 2},
                                     {0.25f, -1, 3},
                                     {0.25f, 1, 2},
                                     {0.125f, 1, 3},
                                     {0, 1, 2},
                                     {0.125f, -3, 3}}};

constexpr float kLeastDashScale = 0.001f;

void dashedLine(Point n, int type) {
  Neutral& s = st();
  const Point c = s.pen;
  const float dx = n.x - c.x, dy = n.y - c.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Avoids the division by zero below and leaves the dash where it was.
  if (length == 0) return;
  const float ux = dx / length, uy = dy / length;
  if (s.dashPattern != type) {
    s.dashSegment = 2 * type - 5;
    s.dashRemaining = s.dashScale * kDash[static_cast<std::size_t>(s.dashSegment)].length;
    s.dashPattern = type;
  }
  float done = 0;
  while (s.dashRemaining <= length - done) {
    done += s.dashRemaining;
    const Dash& d = kDash[static_cast<std::size_t>(s.dashSegment)];
    writePoint({c.x + ux * done, c.y + uy * done}, d.code);
    s.dashSegment += d.step;
    s.dashRemaining = s.dashScale * kDash[static_cast<std::size_t>(s.dashSegment)].length;
  }
  s.dashRemaining -= length - done;
  // The end point is written even inside a gap, then as a move, so that the next line starts from
  // it.
  writePoint(n, kDash[static_cast<std::size_t>(s.dashSegment)].code);
}

// Takes the current point to n. A move is only remembered, so of several moves in a row the last
// one alone is written, when a draw follows.
void NEULIN(Point n, bool down) {
  Neutral& s = st();
  if (s.itemsPending) {
    s.itemsPending = false;
    // The frame goes out before the pen, so that a pen change made together with it belongs to the
    // new frame.
    if (s.framePending) {
      s.framePending = false;
      NEUFRM();
    }
    if (s.penPending) {
      s.penPending = false;
      NEUPEN(s.currentPen);
    }
  }
  // Only the right limit is applied here; the left and vertical ones are applied when a point is
  // written or held.
  n.x = std::min(n.x, s.xLimit);
  if (!down) {
    s.pendingMove = 2;
    s.dashPattern = -1;
  } else if (s.lineType == 2) {
    n = held(n);
    writePoint(n, 3);
    writePoint(n, 2);
    s.pendingMove = 0;
    s.dashPattern = 2;
  } else {
    if (s.pendingMove != 0) writePoint(s.pen, 3);
    if (s.lineType >= 3 && s.lineType <= 5) {
      dashedLine(n, s.lineType);
    } else {
      // The held point becomes the current point, so a following line starts where the plotter
      // really stands. Dashed lines and moves keep the point without the left and vertical limits.
      n = held(n);
      writePoint(n, 2);
      s.dashPattern = s.lineType;
    }
    s.pendingMove = 0;
  }
  s.pen = n;
}

// Marker strokes on a 5 x 5 grid: (i, j, draw).
struct Stroke {
  int i, j;
  bool draw;
};
constexpr std::array<Stroke, 40> kStrokes{{
    {1, 1, false}, {1, 3, true}, {3, 3, true}, {3, 1, true}, {1, 1, true},   // 0 small square
    {0, 0, false}, {4, 0, true}, {2, 4, true}, {0, 0, true},                 // 1 triangle
    {2, 0, false}, {4, 4, true}, {0, 4, true}, {2, 0, true},                 // 2 triangle down
    {2, 0, false}, {2, 4, true}, {0, 2, false}, {4, 2, true},                // 3 plus
    {0, 0, false}, {4, 4, true}, {0, 4, false}, {4, 0, true},                // 4 cross
    {0, 0, false}, {4, 0, true}, {4, 4, true}, {0, 4, true}, {0, 0, true},   // 5 square
    {2, 0, false}, {4, 2, true}, {2, 4, true}, {0, 2, true}, {2, 0, true},   // 6 diamond
    {1, 0, false}, {3, 0, true}, {4, 1, true}, {4, 3, true}, {3, 4, true},   // 7 octagon
    {1, 4, true},  {0, 3, true}, {0, 1, true}, {1, 0, true},
}};
// The first stroke of each marker; marker 8 runs over those of 3 and 4.
constexpr std::array<int, 10> kRunStart{0, 5, 9, 13, 17, 21, 26, 31, 40, 0};

// Draws the marker around the current point. Grid steps 0 to 4 run from -d to +d, so markerSize is
// half the width: with d = 0.1, step 3 lies at +0.05. Marker 8 draws strokes 13 to 20, the plus
// and then the cross; a number above 8 gives marker 0.
void marker(int m) {
  Neutral& s = st();
  if (m > 8) m = 0;
  const int first = m == 8 ? kRunStart[3] : kRunStart[static_cast<std::size_t>(m)];
  const int last = m == 8 ? kRunStart[5] : kRunStart[static_cast<std::size_t>(m) + 1];
  const float d = s.markerSize;
  for (int k = first; k < last; ++k) {
    const Stroke& t = kStrokes[static_cast<std::size_t>(k)];
    writePoint({s.pen.x - d + t.i * d / 2, s.pen.y - d + t.j * d / 2}, t.draw ? 2 : 3);
  }
  // The pen stands at the last stroke, so the next line must first move back to the centre.
  s.pendingMove = 2;
}

// The low four bits hold 0 to 10 as they are and 11 to 15 as -1 to -5; 13 gives -3.
int strokeValue(int byte) {
  const int v = byte & 15;
  return v > 10 ? 10 - v : v;
}

// Draws n characters as strokes, each on an equal part of the baseline from the current point to
// a, with b giving height and slant. For a baseline 10 long, b 2 above its start and 5 characters,
// advance is 2, h is 2 and k is 0.
void text(const DrvBuf& buffer, int n) {
  Neutral& s = st();
  const float dx = s.a.x - s.pen.x, dy = s.a.y - s.pen.y;
  const float bx = s.b.x - s.pen.x, by = s.b.y - s.pen.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float cross = dx * by - dy * bx;
  // A baseline of almost no length, or an up point almost on it, would make the divisions below
  // meaningless; such a text only moves the current point.
  if (n > 0 && length >= 0.01f && std::fabs(cross) >= 0.0001f) {
    const float ux = dx / length, uy = dy / length;
    const float h = cross / length;
    const float advance = length / static_cast<float>(n);
    // The slant: how far a point shifts along the baseline for each unit of height.
    const float k = (bx * dx + by * dy) / cross;
    const float stepX = dx / static_cast<float>(n), stepY = dy / static_cast<float>(n);
    Point origin = s.pen;
    const float gx = advance * s.charWidth * 0.25f, gy = h * s.charHeight / 6;
    std::vector<int> stack;
    for (int c = 0; c < n; ++c) {
      auto plot = [&](float x, float y, int code) {
        writePoint({origin.x + ux * (x + k * y) - uy * y, origin.y + uy * (x + k * y) + ux * y}, code);
      };
      int index = G1CHIX(buffer.textCode(c) & 127, s.variant);
      float lx = 0, ly = 0, x = 0, y = 0;
      bool penUp = true;
      stack.clear();
      // The bound ends a character whose stroke data would call itself without end.
      for (int guard = 0; guard < 4096; ++guard) {
        const int byte = G1SBYT(index++);
        const int op = byte / 32;
        // A call: the low four bits and the next byte give the index to go on from, and the index
        // after both bytes is kept for the return.
        if (op >= 4) {
          const int next = G1SBYT(index++);
          stack.push_back(index);
          index = (byte & 15) * 256 + next;
          continue;
        }
        // A return from a call, or the end of the character when no call is open.
        if (op == 0) {
          if (stack.empty()) break;
          index = stack.back();
          stack.pop_back();
          continue;
        }
        // Values are absolute on the character grid, and a byte that sets one axis leaves the
        // other as it was. Byte 53 is 32 + 16 + 5: x becomes 5 steps, with the pen down.
        if (op == 1) {
          x = strokeValue(byte) * gx;
        } else if (op == 2) {
          y = strokeValue(byte) * gy;
        } else {
          y = strokeValue(byte) * gy;
          x = strokeValue(G1SBYT(index++)) * gx;
        }
        if ((byte & 16) == 0) {
          lx = x;
          ly = y;
          penUp = true;
        } else {
          // The move to a stroke's start is written only once something is drawn from it.
          if (penUp) {
            plot(lx, ly, 3);
            penUp = false;
          }
          plot(x, y, 2);
          lx = x;
          ly = y;
        }
      }
      origin.x += stepX;
      origin.y += stepY;
    }
  }
  s.pen = s.a;
  s.pendingMove = 1;
}

// Reached from both the frame with argument 255 and the driver's end; the flag, cleared at the
// open, keeps the closing item to one for each plot.
void endPlot() {
  Neutral& s = st();
  if (s.ended) return;
  s.ended = true;
  NEUITM(0.0f, 0.0f, 999);
}

void command(const GraphicsDriver&, DrvBuf& buffer, DevCtl&) {
  Neutral& s = st();
  buffer.status = 0;
  const int w = buffer.command();
  const int cls = picClass(w), type = picType(w), arg = picArgument(w);
  auto r = [&](int i) { return buffer.real(1 + i); };
  switch (cls) {
    case pic::kAttribute:
      if (type == 6) {
        s.markerSize = 0.5f * r(1) * s.width;
        if (s.markerSize <= 0.00001f) s.markerSize = 0.1f;
      } else if (type == 7) {
        s.charWidth = r(1);
        s.charHeight = r(2);
      } else if (type == 8 || type == 9) {
        s.vw = r(1), s.vx = r(2), s.vh = r(3), s.vy = r(4);
        // A new viewport takes effect at the next window command or picture begin; points until
        // then use the old mapping.
        s.mappingValid = false;
      } else if (type == 10 || type == 11) {
        s.ww = r(1), s.wx = r(2), s.wh = r(3), s.wy = r(4);
        computeMapping();
      }
      break;
    case pic::kPoint: {
      if (type > 11) break;
      const Point p{s.sx * r(1) + s.ox, s.sy * r(2) + s.oy};
      // Types 0 to 3 act on the current point, 4 to 7 set a and 8 to 11 set b. In the first group,
      // types 2 and 3 draw and 0 and 1 move.
      const int role = (type / 4) & 3;
      if (role == 1) {
        s.a = p;
      } else if (role == 2) {
        s.b = p;
      } else {
        NEULIN(p, ((type / 2) & 1) != 0);
      }
      break;
    }
    case pic::kText:
      if (type == 1) text(buffer, arg);
      break;
    case pic::kControl:
      switch (type) {
        case 0: marker(arg); break;
        case 1: s.lineType = arg; break;
        case 4:
          if (arg == 255) {
            endPlot();
          } else {
            s.framePending = true;
            s.itemsPending = true;
          }
          break;
        case 8:
        case 9:
          s.pen = s.a;
          s.pendingMove = 2;
          break;
        case 12: s.variant = arg; break;
        default: break;
      }
      break;
    case pic::kPicture:
      // An identifier of 0 ends a picture and needs nothing here; a begin goes back to solid lines
      // and pen 1.
      if (picPictureId(w) == 0) break;
      if (!s.mappingValid) computeMapping();
      s.lineType = 1;
      if (s.currentPen != 1) {
        s.currentPen = 1;
        s.penPending = true;
        s.itemsPending = true;
      }
      break;
    case pic::kColour:
      if (type == 0) {
        int pen = buffer.word[2];
        if (pen > 7) pen = 1;
        if (pen != s.currentPen) {
          s.currentPen = pen;
          s.penPending = true;
          s.itemsPending = true;
        }
      }
      break;
    default:
      break;
  }
}

void start(const GraphicsDriver&, DrvBuf&, DevCtl&) { firstCall(); }

void end(const GraphicsDriver&, DrvBuf&, DevCtl&) { endPlot(); }

void control(const GraphicsDriver&, DrvBuf& buffer, DevCtl& c) {
  Neutral& s = st();
  switch (c.function()) {
    case 0: {
      const int option = c.p(7) > 0 ? c.p(7) : 1;
      // The larger of the option and the low seven bits of p1 is the unit, and a result of 1 means
      // the default 13. With neither given, 1 becomes 13; with p1 = 20 it is 20.
      int unit = std::max(option, c.p(1) & 127);
      if (unit == 1) unit = 13;
      s.ended = false;
      g_mark.clear();
      NEUOPN(0.0f, unit);
      s.variant = c.p(3) & 255;
      c.p(4) = 0;
      c.p(5) = 0;
      c.p(6) = 1;
      break;
    }
    case 1: {
      std::array<int, 24> ints{};
      ints[12] = 33;
      ints[13] = 1;
      ints[15] = 1;
      ints[17] = 7;
      const std::array<double, 6> reals{45.0, 1.0, 10000.0, s.height / 100.0, 0.0000625, 1.0};
      answerDescribe(buffer, c, ints, reals);
      break;
    }
    case 3:
      c.p(1) = neutralWriteError() != 0 ? kNeutralWriteError : 0;
      break;
    case 11:
    case 12: {
      NeutralWriter& w = neutralWriter();
      // The length is -1 once a write has failed or the plot has ended.
      const long length = w.error == 0 && !s.ended ? rio::writtenLength(w.unit) : -1;
      g_mark.control(
          c.function(), c, Saved{s, w}, length, [&w](long n) { return rio::cutTo(w.unit, n) == 0; },
          [&s, &w](const Saved& saved) {
            // Driver and writer go back together, since the writer holds the part-filled record
            // that continues the file at the length it is cut to.
            s = saved.driver;
            w = saved.writer;
          });
      break;
    }
    case 9:
      if (c.p(1) == 2317 && c.p(4) >= 1) {
        // A scale of no length (0, negative or not a number) would never
        // get along a dashed line: the scale stays. A scale is held to a
        // thousandth: shorter dashes lie below the plotter's resolution
        // and would not move the pen on in single precision.
        const float scale = buffer.answerReal(1);
        if (scale > 0 && std::isfinite(scale)) s.dashScale = std::max(scale, kLeastDashScale);
      }
      break;
    default:
      break;
  }
}

constexpr GraphicsDriver kNeutralDriver{"NEUDRV", 14, start, command, end, control};

}  // namespace

void registerNeutralDriver() { registerDriver(kNeutralDriver); }

// Unlike firstCall, this also sets the line type back to 0.
void resetNeutralDriverForTest() {
  st() = Neutral{};
  neutralWriter() = NeutralWriter{};
}

}  // namespace wr
