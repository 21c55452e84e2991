// graphics/drivers/hpgl2/hp2_draw.cpp: the HP-GL/2 driver's drawing
// commands: the transformation, moves and lines as encoded polylines (PE,
// 7-bit), pens, line types and widths written when they change, filled
// areas in polygon mode, raster fill patterns, arcs and markers.
#include <algorithm>
#include <cmath>

#include "graphics/drivers/hpgl2/hp2_state.h"

namespace wr::hp2 {

namespace {

// HP-GL/2 line types by the units digit of a line-type code (0 solid).
constexpr std::array<int, 10> kLineTypes{0, 0, 0, 1, 2, 5, 3, 4, 6, 8};
// Shading levels (percent) of the shaded fill styles.
constexpr std::array<int, 7> kShading{2, 5, 15, 30, 40, 60, 90};
// Marker strokes: pen flag (code / 64) and a point (code / 8 mod 8, code
// mod 8) of a 5 by 5 grid over the marker's square.
constexpr std::array<std::array<int, 10>, 8> kMarkers{{
    {9, 75, 91, 89, 73, -1},                   // small square
    {0, 96, 84, 64, -1},                       // triangle
    {16, 100, 68, 80, -1},                     // inverted triangle
    {16, 84, 2, 98, -1},                       // plus
    {0, 100, 4, 96, -1},                       // cross
    {0, 96, 100, 68, 64, -1},                  // square
    {16, 98, 84, 66, 80, -1},                  // diamond
    {8, 88, 97, 99, 92, 76, 67, 65, 72, -1},   // octagon
}};

// One coordinate of an encoded polyline: base 32, the sign in the lowest
// bit, the last digit marked as the last.
void encoded(long long v) {
  // The lowest digit goes first, as characters 63 to 94, and the last digit as 95 to 126. 100
  // becomes 200, which is 8 and then 6, written "Ge"; -3 becomes 7, written "f"; 0 is written "_".
  long long u = v >= 0 ? 2 * v : 2 * -v + 1;
  while (u >= 32) {
    put(static_cast<char>(63 + u % 32));
    u /= 32;
  }
  put(static_cast<char>(95 + u));
}

// Maps the point to plotter units and acts on its type. A move outside an area writes nothing and
// only marks itself pending, so a run of moves costs no output until a line, arc or marker needs
// the position.
void point(const DrvBuf& b, int type) {
  State& s = state();
  const double x = b.real(2) * s.sx + s.ox, y = b.real(3) * s.sy + s.oy;
  const int ix = wholeUnits(x), iy = wholeUnits(y);
  switch (type) {
    case 0:
    case 1:
    case 2:
      if (s.fillType > 0) {
        // The start has to be written before PM, because polygon mode takes the current pen
        // position as its first vertex.
        s.absolute = true;
        toPoint(ix, iy, false);
        put("PM");
        s.pending = 0;
      } else {
        s.pending = 2;
      }
      break;
    case 3:
      if (s.attrChanged) writeAttributes();
      // With line type 2 each point is itself a pen-up move ending in a dot, so no separate move
      // to the start is needed.
      if (s.pending != 0 && s.typeWanted != 2) toPoint(s.ix, s.iy, false);
      toPoint(ix, iy, s.typeWanted != 2);
      s.pending = 0;
      break;
    case 5:
      // Types 5 and 9 only store the end and the centre for a later arc(). They return early
      // because the current position must remain the arc's start.
      s.endX = x;
      s.endY = y;
      return;
    case 9:
      s.upX = x;
      s.upY = y;
      return;
    default:
      return;
  }
  s.cx = x;
  s.cy = y;
  s.ix = ix;
  s.iy = iy;
}

void colourIndex(int c) {
  State& s = state();
  // An index outside the table falls back to 1. The range check also keeps greyWanted a valid
  // index for the grey table that fill() reads.
  s.penWanted = (c >= 0 && c <= s.highestPen) ? c : 1;
  s.greyWanted = (c >= 0 && c <= s.highestGrey) ? c : 1;
  if (s.penWanted != s.penNow) s.attrChanged = true;
}

void lineType(int code) {
  State& s = state();
  const int t = code % 10;
  // For units digits above 2 the whole code is kept, since writeAttributes() takes the pattern
  // length from its upper digits: 43 stays 43, while 11 becomes 1.
  s.typeWanted = t > 2 ? code : t;
  // Forgetting the current type makes the next writeAttributes() send the type again even if it
  // was already 2.
  if (t == 2) s.typeNow = kNone;
  if (s.typeWanted != s.typeNow) s.attrChanged = true;
}

// Opens a filled area or, when one is open, closes it whatever the style says. Opening sets the
// fill type and a solid outline; the vertices then come through point(), and the closing call
// fills the polygon and brings back the pen and line type set aside.
void fill(int style) {
  State& s = state();
  if (s.fillType > 0) {
    put(";PM2FP");
    // The semicolon above has already ended any open PE, so terminate() must not add another one
    // later.
    s.terminator = false;
    s.fillType = 0;
    s.pending = 2;
    s.absolute = true;
    if (s.savedPen != kNone) {
      s.penWanted = s.savedPen;
      if (s.penWanted != s.penNow) s.attrChanged = true;
      s.savedPen = kNone;
    }
    // The line type the area set aside is the one to draw with again.
    if (s.savedType != kNone) {
      s.typeWanted = s.savedType;
      if (s.typeWanted != s.typeNow) s.attrChanged = true;
      s.savedType = kNone;
    }
    return;
  }
  if (style <= 0 || s.colourMode == 2) return;
  s.savedPen = kNone;
  int type = 0, parameter = 0;
  if (style == 1) {
    if (s.colourMode == 0 && s.penWanted >= 1) {
      type = 10;
      // In colour mode 0 the table entry is a shading percentage that setColours() worked out, not
      // a pen.
      parameter = s.grey[static_cast<std::size_t>(s.greyWanted)];
    } else {
      type = 1;
    }
  } else if (style >= 3 && style <= 10) {
    type = 11;
    parameter = style - 2;
  } else if (style >= 128) {
    // Shaded styles run through seven levels for each pen. Style 137 gives j = 9, hence pen 2 and
    // level 15. The limit of 7 or 49 styles set at the open keeps the pen at 1 or within 1 to 7.
    const int j = style - 128;
    if (j + 1 > s.shadedStyles) return;
    s.savedPen = s.penWanted;
    s.penWanted = j / 7 + 1;
    if (s.penWanted != s.penNow) s.attrChanged = true;
    type = 10;
    parameter = kShading[static_cast<std::size_t>(j % 7)];
  } else {
    return;
  }
  s.savedType = s.typeWanted;
  if (s.typeWanted != 1) {
    s.typeWanted = 1;
    s.attrChanged = true;
  }
  if (s.attrChanged) writeAttributes();
  terminate();
  // Type and parameter combine into one number so that an unchanged fill is not sent again:
  // shading 15 gives 1015 and pattern 3 gives 1103. frame() clears the remembered value.
  const long code = type * 100L + parameter;
  if (code != s.lastFill) {
    put("FT");
    putInt(type);
    if (type == 10 || type == 11) {
      put(',');
      putInt(parameter);
    }
    s.lastFill = code;
  }
  s.fillType = type;
  s.fillParam = parameter;
}

// Defines fill pattern k - 2, the number that fill() later selects with type 11. A definition may
// span several commands: the first writes the header, each adds its pens, and the semicolon waits
// for the one without the continuation flag.
void rasterPattern(const DrvBuf& b) {
  State& s = state();
  const int k = b.word[2] & 255;
  const int goesOn = b.word[2] / 256;
  if (s.colourMode == 2 || k > 10 || k < 3) return;
  terminate();
  if (!s.rasterGoesOn) {
    put("RF");
    putInt(k - 2);
    put(',');
    putInt(std::clamp(b.word[3], 0, 64));
    put(',');
    putInt(std::clamp(b.word[4], 0, 64));
  }
  const int last = std::min(b.count(), DrvBuf::kWords);
  // Pens start at word 5 in continuation commands too; words 3 and 4 are then not read.
  for (int i = 5; i <= last; ++i) {
    const int pen = b.word[static_cast<std::size_t>(i)];
    put(',');
    putInt((pen > s.highestPen || pen < 0) ? 1 : pen);
  }
  if (goesOn != 0) {
    s.rasterGoesOn = true;
  } else {
    put(';');
    s.rasterGoesOn = false;
  }
}

// Draws from the current position about the centre stored by point type 9 to the end stored by
// type 5. Direction 1 takes the clockwise way round, a negative sweep.
void arc(int direction) {
  State& s = state();
  if (s.attrChanged) writeAttributes();
  terminate();
  if (s.pending != 0) {
    s.absolute = true;
    toPoint(s.ix, s.iy, false);
  }
  if (!s.penLowered) {
    put("PD");
    s.penLowered = true;
  }
  double d1x = s.endX - s.cx, d1y = s.endY - s.cy;
  // Differences under one unit count as zero, so that an end meant to equal the start gives a full
  // circle.
  if (std::fabs(d1x) < 1 && std::fabs(d1y) < 1) d1x = d1y = 0;
  double d2x = s.upX - s.cx, d2y = s.upY - s.cy;
  if (std::fabs(d2x) < 1) d2x = 0;
  if (std::fabs(d2y) < 1) d2y = 0;
  if (d2x != 0 || d2y != 0) {
    const double dot = d1x * d2x + d1y * d2y;
    const double cross = d1x * d2y - d2x * d1y;
    // The sweep follows from the angle between the chord and the line to the centre. From (0,0)
    // about (0,100) to (100,100) that angle is 45, so the sweep is 90, or -270 for direction 1. A
    // zero chord gives a dot product of 0, angle -90 and sweep 360.
    const double angle = dot == 0 ? -90 : std::atan2(cross, dot) * 57.29578;
    double sweep = (90 - angle) * 2;
    if (direction == 1 && sweep != 360) sweep -= 360;
    // The chord angle is 5 degrees up to a radius of 1600 units and shrinks beyond that, to 2
    // degrees at 4000, which keeps large arcs smooth.
    const double chord = std::min(5.0, 8000 / std::hypot(d2x, d2y));
    put("AA");
    putInt(static_cast<long long>(s.upX));
    put(',');
    putInt(static_cast<long long>(s.upY));
    put(',');
    putReal(sweep);
    put(',');
    putReal(chord);
    put(';');
  }
  s.cx = s.endX;
  s.cy = s.endY;
  // AA leaves the pen at the end of the arc, so the next relative move has to be counted from
  // there.
  s.ix = s.lastX = wholeUnits(s.endX);
  s.iy = s.lastY = wholeUnits(s.endY);
  s.pending = 0;
}

// Code 75 is 64 + 8 + 3: pen down to column 1, row 3. Five grid lines at a step of half / 2 span
// the marker's square. toPoint() changes lastX and lastY but not ix and iy, so the centre holds
// still.
void markerStrokes(int type, int half) {
  const State& s = state();
  const int x0 = s.ix - half, y0 = s.iy - half, step = half / 2;
  for (int code : kMarkers[static_cast<std::size_t>(type)]) {
    if (code < 0) break;
    toPoint(x0 + step * (code / 8 % 8), y0 + step * (code % 8), code / 64 == 1);
  }
}

void marker(int n) {
  State& s = state();
  const int half = static_cast<int>(s.markerSize) / 2;
  // Markers are drawn with solid lines; the wanted type is put back afterwards and flagged, so the
  // next line writes it again.
  const int remembered = s.typeWanted;
  if (s.typeWanted != 1) {
    s.typeWanted = 1;
    s.attrChanged = true;
  }
  if (s.attrChanged) writeAttributes();
  if (n >= 0 && n <= 7) {
    markerStrokes(n, half);
  } else if (n == 8) {
    // Marker 8 is the plus and the cross drawn over each other.
    markerStrokes(3, half);
    markerStrokes(4, half);
  } else {
    markerStrokes(0, half);
  }
  s.typeWanted = remembered;
  if (remembered != 1) s.attrChanged = true;
  // The pen ends on the marker's outline, so the next line must first move back to the marker's
  // centre.
  s.pending = 2;
}

}  // namespace

void transformNow() {
  State& s = state();
  mapWindow(s.viewport, s.window, s.m, s.sx, s.sy, s.ox, s.oy);
  s.upToDate = true;
}

// With absolute set, writes PU and PA and arrives with the pen up, whatever penDown says.
// Otherwise it adds a relative step to an open PE, starting one if needed: from (0,0) to (100,-3)
// with the pen down gives PE7Gef. A zero step writes nothing.
void toPoint(int x, int y, bool penDown) {
  State& s = state();
  if (s.absolute) {
    terminate();
    if (s.penLowered) {
      put("PU");
      s.penLowered = false;
    }
    put("PA");
    putInt(x);
    put(',');
    putInt(y);
    s.absolute = false;
  } else {
    const long long dx = static_cast<long long>(x) - s.lastX, dy = static_cast<long long>(y) - s.lastY;
    if (dx != 0 || dy != 0) {
      if (!s.terminator) {
        put("PE7");
        s.terminator = true;
      }
      if (penDown) {
        encoded(dx);
        encoded(dy);
      } else {
        // Pen up to the point, then a zero step with the pen down: a dot.
        put('<');
        encoded(dx);
        encoded(dy);
        put("__");
      }
      s.penLowered = true;
    }
  }
  s.lastX = x;
  s.lastY = y;
}

// Writes just the attributes that differ from those last sent. Each instruction is preceded by
// terminate(), because inside an open PE its letters would be read as coordinates.
void writeAttributes() {
  State& s = state();
  s.attrChanged = false;
  if (s.penWanted != s.penNow) {
    terminate();
    put("SP");
    putInt(s.penWanted);
    s.penNow = s.penWanted;
  }
  if (s.typeWanted != s.typeNow || s.scaleWanted != s.scaleNow) {
    terminate();
    const int t = s.typeWanted % 10;
    const int before = s.typeNow == kNone ? -1 : s.typeNow % 10;
    if (t == 2 || t == 3) {
      put("LA1,4");
    } else if (before == 2 || before == 3) {
      put("LA");
    }
    s.typeNow = s.typeWanted;
    s.scaleNow = s.scaleWanted;
    put("LT");
    if (t > 2) {
      // Upper digits give the pattern length as a percentage (mode 0), or 5 mm times the scale
      // (mode 1) when there are none; 10 or more asks for the negative, adaptive type. Code 43
      // gives LT1,2.0,0 and code 104 at scale 1 gives LT-2,5.0,1.
      int k = s.typeWanted / 10;
      if (k >= 10) {
        put('-');
        k -= 10;
      }
      putInt(kLineTypes[static_cast<std::size_t>(t)]);
      put(',');
      double length = k != 0 ? k : 5 * s.scaleWanted;
      if (t == 3) length /= 2;
      if (t == 8 || t == 9) length *= 2;
      putReal(length);
      put(',');
      put(k != 0 ? '0' : '1');
    }
  }
  // Dots and dotted lines stay at least 0.36 mm wide while they are drawn.
  const int t = s.typeNow == kNone ? -1 : s.typeNow % 10;
  const double width = (t == 2 || t == 3) ? std::max(s.widthWanted, 0.36) : s.widthWanted;
  if (width != s.widthNow) {
    terminate();
    put("PW");
    putReal(width);
    s.widthNow = width;
  }
}

void command(const DrvBuf& b) {
  State& s = state();
  const int word = b.command();
  const int cls = picClass(word);
  // Class 10 is handled first because its argument is all of the word above the low four bits.
  if (cls == 10) {
    picture(word >> 4);
    return;
  }
  const int type = picType(word), arg = picArgument(word);
  switch (cls) {
    case 4:
      switch (type) {
        case 6:
          s.markerSize = b.real(2) * s.m;
          if (s.markerSize < 5) s.markerSize = 80;
          break;
        case 7:
          s.charWidth = b.real(2);
          s.charHeight = b.real(3);
          break;
        case 8:
        case 9:
          for (int k = 0; k < 4; ++k) s.viewport[static_cast<std::size_t>(k)] = b.real(2 + k);
          // A new viewport only marks the mapping stale, and the next picture begin recomputes it;
          // a new window recomputes it at once.
          s.upToDate = false;
          break;
        case 10:
        case 11:
          for (int k = 0; k < 4; ++k) s.window[static_cast<std::size_t>(k)] = b.real(2 + k);
          transformNow();
          break;
        default:
          break;
      }
      break;
    case 5:
      point(b, type);
      break;
    case 7:
      if (type == 1) text(b);
      break;
    case 8:
      switch (type) {
        case 0:
          marker(arg);
          break;
        case 1:
          lineType(std::max(arg, 0));
          break;
        case 4:
          frame(arg);
          break;
        case 8:
        case 9:
          arc(arg);
          break;
        case 11:
          fill(arg);
          break;
        case 12:
          s.charSet = arg;
          break;
        case 13:
          s.font = (arg > 7 || arg < 0) ? 0 : arg;
          break;
        default:
          break;
      }
      break;
    case 11:
      switch (type) {
        case 0:
          colourIndex(b.word[2]);
          break;
        case 1:
          if (s.colourMode != 2) {
            // Word 2 is the first index and triples follow from word 3, so a count of 26 holds 8
            // colours. The bound by kWords keeps the reading inside the buffer.
            const int n = (std::min(b.count(), DrvBuf::kWords) - 2) / 3;
            setColours(b.word[2], b.word.data() + 3, n);
          }
          break;
        case 2:
          rasterPattern(b);
          break;
        default:
          break;
      }
      break;
    case 12:
      if (type == 2) {
        const double f = arg / 10.0;
        // The argument is in tenths of the 0.2 mm base width: 25 gives 0.5 mm, 0 the base itself,
        // and 5 mm is the ceiling.
        s.widthWanted = f == 0 ? 0.2 : std::min(0.2 * f, 5.0);
        if (s.widthWanted != s.widthNow) s.attrChanged = true;
      } else if (type == 3) {
        const double f = arg / 10.0;
        s.scaleWanted = f == 0 ? 1 : f;
        if (s.scaleWanted != s.scaleNow) s.attrChanged = true;
      }
      break;
    default:
      break;
  }
}

}  // namespace wr::hp2
