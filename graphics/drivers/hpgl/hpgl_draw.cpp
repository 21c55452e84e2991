// graphics/drivers/hpgl/hpgl_draw.cpp: the HP-GL drawing commands: frames,
// the mapping to plotter units, moves and lines with the plotter's line
// types, arcs, pens, and the texts and markers.
#include <algorithm>
#include <cmath>

#include "graphics/drivers/hpgl/hpgl_state.h"

namespace wr::hpgl {

namespace {

// Turns picture commands into HP-GL by way of command(), which either updates the shared State or
// writes instructions. Before output, ready() switches the plotter on and lets setUp() do a
// pending sheet or pen change. Moves are only remembered in pendingMove and written when something
// is drawn from that position. Points of two other kinds are stored as the pairs ax, ay and cx,
// cy, which a following arc or text reads. Line type, sizes, direction and slant are kept as last
// written, so an instruction goes out only when its value changes.
void ready() {
  State& s = st();
  if (!s.plotterOn) switchPlotter(1);
  if (s.penSetup) setUp();
}

// The type is a bit field: bits 2 and 3 give the kind and bit 1 tells a line from a move. Type 2
// is a line, type 0 a move, type 4 stores ax, ay and type 8 stores cx, cy.
void point(const DrvBuf& b, int type) {
  State& s = st();
  const float x = b.real(2) * s.sx + s.ox, y = b.real(3) * s.sy + s.oy;
  const int kind = (type / 4) % 4, drawn = (type / 2) % 2;
  if (kind == 1) {
    s.ax = x, s.ay = y;
    return;
  }
  if (kind == 2) {
    s.cx = x, s.cy = y;
    return;
  }
  // The plotter gets whole units, while the unrounded position is kept in curRX and curRY for the
  // vectors of arc() and text().
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  if (drawn == 0) {
    s.curX = ix, s.curY = iy, s.curRX = x, s.curRY = y;
    // The value 2 makes a following line, arc, marker or text begin with a pen-up move; of several
    // moves in a row only the last is written.
    s.pendingMove = 2;
    return;
  }
  if (s.requestedLineType != 2 && s.pendingMove > 0) penMove(s.curX, s.curY, 0);
  setLineType();
  // Line type 2 draws a dot at the end point only: the pen travels there raised and is then
  // lowered on the spot, so no move to the start is needed.
  if (s.requestedLineType == 2) penMove(ix, iy, 0);
  penMove(ix, iy, 1);
  s.pendingMove = 0;
  s.curX = ix, s.curY = iy, s.curRX = x, s.curRY = y;
}

// Draws from the current point to ax, ay around the centre cx, cy. The sweep comes from the angle
// between the chord and the line from start to centre. Start (100,0), centre (0,0) and end (0,100)
// give an angle of 45 and a sweep of 2 * (90 - 45) = 90 degrees; direction 1 takes the other way
// round, 90 - 360 = -270.
void arc(int direction) {
  State& s = st();
  const int ax = static_cast<int>(s.ax), ay = static_cast<int>(s.ay);
  // These models get no arc instruction; the current point just moves on to the end of the arc.
  if (s.model == 7470 || (s.model == 7440 && !s.enhanced7440)) {
    s.curX = ax, s.curY = ay, s.curRX = s.ax, s.curRY = s.ay;
    s.pendingMove = 2;
    return;
  }
  if (s.pendingMove > 0) penMove(s.curX, s.curY, 0);
  setLineType();
  if (s.penDown == 0) {
    put2('P', 'D');
    s.penDown = 1;
  }
  float vx = s.ax - s.curRX, vy = s.ay - s.curRY;
  float wx = s.cx - s.curRX, wy = s.cy - s.curRY;
  // Differences below one plotter unit count as zero, so an arc that ends where it began has no
  // chord. The angle is then -90 and the sweep 360, a full circle in either direction.
  if (std::fabs(vx) < 1 && std::fabs(vy) < 1) vx = vy = 0;
  if (std::fabs(wx) < 1) wx = 0;
  if (std::fabs(wy) < 1) wy = 0;
  if (wx != 0 || wy != 0) {
    const double d = vx * wx + vy * wy, c = vx * wy - wx * vy;
    const double theta = d == 0 ? -90 : std::atan2(c, d) * 180 / 3.14159265358979;
    double sweep = 2 * (90 - theta);
    if (direction == 1 && sweep != 360) sweep -= 360;
    // A centre beyond 32767 units is not sent to these models; the arc becomes a straight line to
    // its end.
    if (s.model <= 7475 && (std::fabs(s.cx) > 32767 || std::fabs(s.cy) > 32767)) {
      if (s.moveMode == 0) s.moveMode = 1;
      penMove(ax, ay, 1);
    } else {
      put2('A', 'A');
      putInt(static_cast<int>(s.cx));
      put(',');
      putInt(static_cast<int>(s.cy));
      put(',');
      putReal(sweep);
      put(',');
      // The chord angle shrinks as the radius grows: 8000 / 4000 gives 2 degrees, while radii up
      // to 1600 units stay at the limit of 5.
      putReal(std::min(5.0, 8000 / std::sqrt(static_cast<double>(wx) * wx + static_cast<double>(wy) * wy)));
    }
  }
  s.curX = ax, s.curY = ay, s.curRX = s.ax, s.curRY = s.ay;
  s.lastX = ax, s.lastY = ay;
  s.pendingMove = 0;
  s.moveMode = 1;
}

}  // namespace

// Maps the window to the viewport in plotter units, so that wx lands on originX + vx * scale. With
// ww and vw both 1 and a scale of 7649, sx is 7649. The window sizes ww and wh are divisors and
// must not be zero. The result has to be computed anew when scale or origin changes.
void computeMapping() {
  State& s = st();
  s.sx = s.vw / s.ww * s.scale;
  s.sy = s.vh / s.wh * s.scale;
  s.ox = s.originX - s.wx * s.sx + s.vx * s.scale;
  s.oy = s.originY - s.wy * s.sy + s.vy * s.scale;
  s.mappingValid = true;
}

// The last digit of the type picks the pattern and the digits before it the pattern length: type
// 35 writes pattern 5 with length 3. Type 2 is written as solid, since point() makes its dots
// itself.
void setLineType() {
  State& s = st();
  const int t = s.requestedLineType == 2 ? 1 : s.requestedLineType;
  if (t == s.currentLineType) return;
  s.currentLineType = t;
  if (s.moveMode == 0) s.moveMode = 2;
  put2('L', 'T');
  const int p = t % 10;
  int q = t / 10;
  static constexpr std::array<int, 10> kPattern{0, 0, 0, 1, 2, 5, 3, 4, 6, 0};
  const int pattern = p < 0 ? 0 : kPattern[static_cast<std::size_t>(p)];
  // LT without parameters selects a solid line, so nothing more is written.
  if (pattern == 0) return;
  // A tens part of 10 or more asks these models for a negative pattern number: type 123 gives
  // pattern -1 and length 2.
  if (q >= 10 && s.model >= 7550) {
    put('-');
    q -= 10;
  }
  put('0' + pattern);
  put(',');
  double length = q;
  // No length given: the default is used, scaled, halved for pattern 1 and doubled from pattern 4
  // on. A default of 1.623 at scale 1 gives 0.8115 for type 3.
  if (q == 0) {
    length = s.defaultPattern * s.patternScale;
    if (!s.fixedPattern) {
      if (pattern == 1) length /= 2;
      if (pattern >= 4) length *= 2;
    }
  }
  putReal(length);
  s.writtenScale = s.patternScale;
}

void command(DrvBuf& b) {
  State& s = st();
  const int w = b.command();
  const int cls = picClass(w), type = picType(w), a = picArgument(w);
  switch (cls) {
    case pic::kAttribute:
      if (type == 6) {
        // Has to come first: setUp() may call limits(), which changes the scale and describe[3]
        // used for the width.
        ready();
        // Up to the 7475 the width is in plotter units for the strokes of marker(); above it is in
        // centimetres for the SI instruction.
        if (s.model <= 7475) {
          s.width = b.real(2) * s.scale;
          if (s.width < 5) s.width = 80;
        } else {
          s.width = static_cast<float>(100 * b.real(2) * s.describe[3]);
          if (s.width < 0.1f) s.width = 0.3f;
        }
      } else if (type == 7) {
        s.charWidth = b.real(2);
        s.charHeight = b.real(3);
      } else if (type == 8 || type == 9) {
        s.vw = b.real(2), s.vx = b.real(3), s.vh = b.real(4), s.vy = b.real(5);
        // The viewport alone does not touch the mapping; the next window command or picture
        // opening computes it.
        s.mappingValid = false;
      } else if (type == 10 || type == 11) {
        s.ww = b.real(2), s.wx = b.real(3), s.wh = b.real(4), s.wy = b.real(5);
        computeMapping();
      }
      break;
    case pic::kPoint:
      if (type < 12) {
        ready();
        point(b, type);
      }
      break;
    case pic::kText:
      if (type == 1) {
        ready();
        text(b, a);
      }
      break;
    case pic::kControl:
      switch (type) {
        case 0: marker(a); break;
        case 1: s.requestedLineType = a; break;
        case 4:
          // The sheet change is only noted here and carried out by setUp() before the next output,
          // so a clear with nothing drawn after it moves no paper. The argument 255 is the final
          // clear, which onCommand() handles.
          if (a < 255) {
            s.sheetChange = a / 10 + 1;
            s.penSetup = true;
          }
          break;
        case 8:
        case 9: arc(a); break;
        case 12: s.national = a; break;
        default: break;
      }
      break;
    case pic::kPicture: {
      const int v = w >> 4;
      s.pictureOpen = v;
      // A positive number opens a picture and puts line type, pattern scale and pen back to their
      // defaults; any other value closes it, raises the pen and sends the buffered output.
      if (v > 0) {
        if (!s.mappingValid) computeMapping();
        s.moveMode = 1;
        s.requestedLineType = 1;
        s.patternScale = 1;
        s.requestedPen = 1;
        s.penSetup = true;
        s.penChange = true;
      } else {
        if (!s.plotterOn) switchPlotter(1);
        putText("PU;");
        flush();
        s.penDown = 0;
        if (s.descriptor == 1) switchPlotter(0);
      }
      break;
    }
    case pic::kColour:
      if (type == 0) {
        const int k = b.word[2];
        // A pen the plotter does not hold becomes pen 1, except on an online 7470, where setUp()
        // has the operator mount it.
        s.requestedPen = (k <= s.pens || (s.model == 7470 && !s.offline)) ? k : 1;
        s.penSetup = true;
        s.penChange = true;
      }
      break;
    case pic::kFill:
      if (type == 3) {
        s.patternScale = a == 0 ? 1.0f : static_cast<float>(a) / 10;
        // The value -1 matches no written type, so the next setLineType() writes LT again with the
        // new length.
        if (s.patternScale != s.writtenScale && s.currentLineType > 2) s.currentLineType = -1;
      }
      break;
    default:
      break;
  }
}

namespace {

// National substitutes of the small plotters' sets: base + 256 x accent.
constexpr std::array<int, 11> kNationalCodes{39, 64, 91, 92, 93, 94, 96, 123, 124, 125, 126};
// Each row lists its substitutes in the order of kNationalCodes, so the two must keep the same
// length and order.
constexpr std::array<std::array<int, 11>, 8> kNational{{
    {39, 64, 92, 91, 65 + 124 * 256, 32, 96, 94, 93, 97 + 126 * 256, 32},
    {39, 64, 65 + 123 * 256, 79 + 123 * 256, 65 + 124 * 256, 32, 96, 97 + 125 * 256, 111 + 125 * 256, 97 + 126 * 256, 32},
    {126, 64, 65 + 123 * 256, 79 + 123 * 256, 85 + 123 * 256, 32 + 94 * 256, 32 + 96 * 256, 97 + 125 * 256,
     111 + 125 * 256, 117 + 125 * 256, 32},
    {126, 97 + 96 * 256, 32 + 124 * 256, 92, 32, 32 + 94 * 256, 32 + 96 * 256, 101 + 39 * 256, 117 + 96 * 256,
     101 + 96 * 256, 32 + 125 * 256},
    {126, 64, 32 + 124 * 256, 92, 101 + 39 * 256, 32 + 94 * 256, 117 + 96 * 256, 97 + 96 * 256, 111 + 96 * 256,
     101 + 96 * 256, 105 + 96 * 256},
    {32 + 39 * 256, 64, 92, 78 + 124 * 256, 35, 32 + 94 * 256, 96, 32, 110 + 126 * 256, 99, 32 + 126 * 256},
    {32 + 39 * 256, 64, 65 + 124 * 256, 67, 79 + 124 * 256, 32 + 94 * 256, 96, 97 + 126 * 256, 99, 111 + 126 * 256, 32},
    {126, 69, 65 + 123 * 256, 79 + 123 * 256, 65 + 124 * 256, 85 + 123 * 256, 101 + 39 * 256, 97 + 125 * 256,
     111 + 125 * 256, 97 + 124 * 256, 117 + 125 * 256},
}};
// The row of each national index 1 to 11 (0: none).
constexpr std::array<int, 12> kNationalRow{0, 0, 1, 2, 3, 4, 0, 5, 6, 7, 2, 8};

// Only character sets 2 to 4 are translated, by the row of the national index; other sets, and
// codes without a substitute, pass unchanged.
void labelChar(int c, int set) {
  const State& s = st();
  if (set >= 2 && set <= 4) {
    const int row = s.national >= 1 && s.national <= 11 ? kNationalRow[static_cast<std::size_t>(s.national)] : 0;
    if (c == 35 && (s.national == 8 || s.national == 9)) {
      put(32);
      return;
    }
    if (c == 95) {
      put(32);
      put(95);
      return;
    }
    for (std::size_t k = 0; row != 0 && k < kNationalCodes.size(); ++k) {
      if (kNationalCodes[k] == c) {
        const int v = kNational[static_cast<std::size_t>(row - 1)][k];
        put(v & 255);
        // The low byte goes first and the accent follows: 65 + 124 * 256 sends 65 and then 124.
        if (v > 255) put(v >> 8);
        return;
      }
    }
  }
  put(c);
}

}  // namespace

// Writes a label whose baseline runs from the current point to ax, ay and whose height direction
// points to cx, cy. Size, direction, spacing and slant are derived from these two vectors. A
// baseline shorter than one unit or an empty text writes no label, but the current point still
// moves on to ax, ay.
void text(const DrvBuf& b, int count) {
  State& s = st();
  const int cs = s.national >= 1 && s.national <= 11 ? s.charSets[static_cast<std::size_t>(s.national - 1)] : 0;
  if (cs != s.writtenSet) {
    put2('C', 'S');
    putInt(cs);
    s.writtenSet = cs;
  }
  if (s.pendingMove == 2) penMove(s.curX, s.curY, 0);
  if (s.penDown != 0) {
    put2('P', 'U');
    s.penDown = 0;
  }
  const double bx = s.ax - s.curRX, by = s.ay - s.curRY;
  const double ux = s.cx - s.curRX, uy = s.cy - s.curRY;
  const double d = std::sqrt(bx * bx + by * by);
  if (d >= 1 && count > 0) {
    const double e = bx * uy - by * ux;
    if (s.model >= 7550 && s.alternate) {
      put2('S', 'S');
      s.alternate = false;
    }
    // The cross product over the baseline length is the height at right angles to the baseline,
    // and 400 plotter units make a centimetre. A baseline of 4000 units for 10 characters gives 1
    // cm each, times charWidth.
    const double h = std::fabs(e / d) * s.charHeight / 400, w = s.charWidth * d / count / 400;
    if (std::fabs(h - s.sizeH) > 0.01 || std::fabs(w - s.sizeW) > 0.01) {
      put2('S', 'I');
      putReal(w);
      put(',');
      putReal(h);
      s.sizeW = static_cast<float>(w);
      s.sizeH = static_cast<float>(h);
    }
    double r = bx, q = by;
    // Keeps the longer component of the direction within 127 without turning it: (4000, 2000)
    // becomes (127, 63.5).
    const double big = std::max(std::fabs(r), std::fabs(q));
    if (big > 127) {
      r = r / big * 127;
      q = q / big * 127;
    }
    if (std::fabs(r - s.runW) > 1 || std::fabs(q - s.riseW) > 1) {
      put2('D', 'I');
      putReal(r);
      put(',');
      putReal(q);
      s.runW = static_cast<float>(r);
      s.riseW = static_cast<float>(q);
    }
    // The extra spacing is zero at charWidth 2/3 and charHeight 1/2; both are divisors, hence the
    // test for zero.
    if (s.model >= 7550 && s.charWidth != 0 && s.charHeight != 0) {
      const float k = 2 / (3 * s.charWidth) - 1, j = 1 / (2 * s.charHeight) - 1;
      if (k != s.extraK || j != s.extraJ) {
        put2('E', 'S');
        putReal(k);
        put(',');
        putReal(j);
        s.extraK = k;
        s.extraJ = j;
      }
    }
    // The slant is the tangent of the lean: a baseline (4000, 0) with height vector (100, 400)
    // gives 0.25, an upright one 0. A zero cross product has no lean to compute and counts as
    // upright.
    const float t = e != 0 ? static_cast<float>((bx * ux + by * uy) / e) : 0.0f;
    if (t != s.slantW) {
      put2('S', 'L');
      if (std::fabs(t) >= 0.01f) putReal(t);
      s.slantW = t;
    }
    // Makes room first, so that a label that fits the buffer is not cut by a flush in its middle.
    if (s.fill > 0 && s.fill + count + 6 >= static_cast<int>(s.buffer.size())) flush();
    put2('L', 'B');
    for (int i = 0; i < count; ++i) labelChar(b.textCode(i) & 127, cs);
    // Code 7 ends the label because open() made it the terminator with DT.
    put(7);
  }
  s.curX = static_cast<int>(s.ax), s.curY = static_cast<int>(s.ay), s.curRX = s.ax, s.curRY = s.ay;
  s.pendingMove = 1;
  s.moveMode = 1;
}

// Models above the 7475 print the marker as one letter of the alternate character set; the others
// draw it with pen strokes. A number outside the range of the branch becomes marker 0.
void marker(int n) {
  State& s = st();
  ready();
  if (s.model > 7475) {
    static constexpr char kSymbols[] = "OCHDEAFBLGIJKNM";
    if (n < 0 || n > 14) n = 0;
    if (s.pendingMove > 0) penMove(s.curX, s.curY, 0);
    if (!s.alternate) {
      put2('S', 'A');
      s.alternate = true;
    }
    // The height is 4/3 of the width, so a width of 0.3 gives 0.4. The written sizes are shared
    // with text(), which must see what the marker set.
    const float w = s.width, h = 5 * w / 3.75f;
    if (std::fabs(h - s.sizeH) > 0.01f || std::fabs(w - s.sizeW) > 0.01f) {
      put2('S', 'I');
      putReal(w);
      put(',');
      putReal(h);
      s.sizeW = w;
      s.sizeH = h;
    }
    if (s.riseW != 0) {
      putText("DI20.0,.0");
      s.runW = 20;
      s.riseW = 0;
    }
    if (s.slantW != 0) {
      put2('S', 'L');
      s.slantW = 0;
    }
    put2('L', 'B');
    put(kSymbols[n]);
    put(7);
    s.moveMode = 1;
  } else {
    struct Stroke {
      int pen, i, j;
    };
    static constexpr std::array<Stroke, 40> kStrokes{{
        {0, 1, 1}, {1, 1, 3}, {1, 3, 3}, {1, 3, 1}, {1, 1, 1}, {0, 0, 0}, {1, 4, 0}, {1, 2, 4}, {1, 0, 0},
        {0, 2, 0}, {1, 4, 4}, {1, 0, 4}, {1, 2, 0}, {0, 2, 0}, {1, 2, 4}, {0, 0, 2}, {1, 4, 2}, {0, 0, 0},
        {1, 4, 4}, {0, 0, 4}, {1, 4, 0}, {0, 0, 0}, {1, 4, 0}, {1, 4, 4}, {1, 0, 4}, {1, 0, 0}, {0, 2, 0},
        {1, 4, 2}, {1, 2, 4}, {1, 0, 2}, {1, 2, 0}, {0, 1, 0}, {1, 3, 0}, {1, 4, 1}, {1, 4, 3}, {1, 3, 4},
        {1, 1, 4}, {1, 0, 3}, {1, 0, 1}, {1, 1, 0},
    }};
    // Marker n uses the strokes from kStart[n] up to, but not including, kStart[n + 1]; marker 1
    // takes 5 to 8. Marker 8 has no strokes of its own and joins markers 3 and 4, strokes 13 to
    // 20.
    static constexpr std::array<int, 10> kStart{0, 5, 9, 13, 17, 21, 26, 31, 40, 0};
    if (n < 0 || n > 8) n = 0;
    const int first = n == 8 ? kStart[3] : kStart[static_cast<std::size_t>(n)];
    const int last = n == 8 ? kStart[5] : kStart[static_cast<std::size_t>(n) + 1];
    const int saved = s.requestedLineType;
    s.requestedLineType = 1;
    if (s.currentLineType != 1) setLineType();
    const int d = static_cast<int>(s.width);
    // Strokes lie on a grid of 0 to 4 centred on the current point: at width 80, grid value 4 is
    // 40 units to the right of it or above it.
    const int x0 = s.curX - d / 2, y0 = s.curY - d / 2;
    for (int k = first; k < last; ++k) {
      const Stroke& t = kStrokes[static_cast<std::size_t>(k)];
      penMove(x0 + t.i * d / 4, y0 + t.j * d / 4, t.pen);
    }
    s.requestedLineType = saved;
  }
  // The pen is no longer at the current point, so whatever is drawn next has to move back to it
  // first.
  s.pendingMove = 2;
}

}  // namespace wr::hpgl
