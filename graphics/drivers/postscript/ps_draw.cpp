// graphics/drivers/postscript/ps_draw.cpp: the PostScript driver's drawing
// commands: the transformation, paths of lines and arcs, markers, line
// types, widths and colours, pictures, and text with its fonts.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/drivers/postscript/ps_state.h"

namespace wr::ps {

namespace {

// Turns the kernel's picture commands into calls of the prolog's procedures. Everything enters
// through drawCommand, which either stores a setting in the shared state block or passes the
// command to the function that draws. Points of lines collect in a path buffer that writePath
// empties in pieces, so a path may still be unstroked when the next command arrives. Whatever
// changes the pen, or draws something other than a line or an arc, therefore calls closePath
// first. For colour, line type, width and dash the state keeps both the value wanted and the value
// last written, and output is produced only when they differ.
constexpr double kDegrees = 180 / std::numbers::pi;

// A coordinate kept to the nearest 0.1 device unit.
double tenth(double v) { return std::trunc(v * 10 + 0.5) / 10; }

// A direction in degrees, 0 to 360.
double direction(double dx, double dy) {
  double a = std::atan2(dy, dx) * kDegrees;
  if (a < 0) a += 360;
  // An angle a hair below a full turn becomes 0: -0.001 degrees is first 359.999 and then 0, so
  // that it is not printed as 360.
  return a > 359.995 ? 0 : a;
}

void transformNow() {
  State& s = state();
  mapWindow(s.viewport, s.window, s.unit, s.sx, s.sy, s.ox, s.oy);
  s.viewportChanged = false;
}

// Points are rounded here, before they are stored, because writePath writes differences with one
// decimal. Differences of unrounded points would each be rounded on their own and a long path
// would drift away from its true end.
Point devicePoint(const DrvBuf& b) {
  const State& s = state();
  return {tenth(b.real(2) * s.sx + s.ox), tenth(b.real(3) * s.sy + s.oy)};
}

// The path buffer starts again with one point.
void restartAt(const Point& p) {
  State& s = state();
  s.path[0] = p;
  s.count = 1;
}

// Decides whether a full or finished piece is stroked or left open for more. A long unbroken line
// reaches the limit after six full buffers of 100 points, so the seventh is written with the
// stroke flag. Line type 2 strokes every piece that lineTo writes.
bool strokeNow() {
  const State& s = state();
  return s.written > 500 || s.typeNow == 2;
}

// Adds the line from the pen to p. A move is only noted by point and is acted on here, so moves
// that no line follows cost no output. When the buffer is full its content is written and its last
// point starts the next piece, which keeps the two joined.
void lineTo(const Point& p) {
  State& s = state();
  if (s.fillMode != 0) {
    if (s.count == 100) {
      writePath(0, Piece::kFillContinued);
      restartAt(s.last);
    } else if (s.count == 0) {
      restartAt(s.pen);
    }
    s.path[static_cast<std::size_t>(s.count++)] = p;
    return;
  }
  if (s.movePending) {
    if (s.count >= 2) {
      if (strokeNow()) {
        // The earlier line is complete. It is either stroked now, or written unstroked with the
        // next piece marked as following a move, so that many short lines share one stroke.
        writePath(1);
      } else {
        writePath(0, Piece::kAfterMove);
      }
    } else {
      // No buffered line is waiting, but an arc may have left its path open, or a clip may be
      // open; that has to end before a new path starts at the pen.
      s.count = 0;
      if (s.pathOpen) {
        put("VmE^");
        s.pathOpen = false;
        s.piece = Piece::kNewPath;
      } else if (s.clipOpen) {
        put("PxE^");
        s.clipOpen = false;
        s.piece = Piece::kNewPath;
      }
    }
    restartAt(s.pen);
  } else if (s.count == 100) {
    if (strokeNow()) {
      writePath(1);
    } else {
      writePath(0, Piece::kContinue);
    }
    restartAt(s.last);
  } else if (s.count == 0) {
    // A line straight after an arc or a text: it starts at the pen.
    restartAt(s.pen);
  }
  // The branches above leave at least the start point and at most 99 points in the buffer, so this
  // index stays below 100 and a piece has two points or more.
  s.path[static_cast<std::size_t>(s.count++)] = p;
  s.movePending = false;
}

// Types 0 to 3 move the current point, and type 3 also draws. Types 5 and 9 only store a point for
// a later command: text reads them as the end of its base line and its up point, arc as its end
// and its centre.
void point(const DrvBuf& b, int type) {
  State& s = state();
  const Point p = devicePoint(b);
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
      s.current = p;
      widenExtent(p);
      if (s.fillMode != 0) {
        s.fxmin = std::min(s.fxmin, p.x);
        s.fxmax = std::max(s.fxmax, p.x);
        s.fymin = std::min(s.fymin, p.y);
        s.fymax = std::max(s.fymax, p.y);
      }
      s.textContinues = false;
      if (type == 3) {
        // Must run before s.pen takes the new point, since lineTo may start a piece at the old pen
        // position.
        lineTo(p);
      } else if (s.fillMode == 0) {
        s.movePending = true;
      }
      s.pen = p;
      break;
    case 5:
      s.textEnd = p;
      break;
    case 9:
      s.reference = p;
      break;
    default:
      break;
  }
}

void marker(int n) {
  State& s = state();
  if (n > 8 || n < 0) n = 0;
  closePath();
  putInt(n);
  putReal(s.markerSize, 1);
  putReal(s.current.x, 1);
  putReal(s.current.y, 1);
  put("Mark^");
  s.movePending = true;
  s.textContinues = false;
}

void lineType(int n) {
  State& s = state();
  if (n >= 10 || n < 0) n = 1;
  s.typeWanted = n;
  if (n == s.typeNow) return;
  // PostScript applies the line settings in force at the stroke, not those at the time the path
  // was built, so the pending path has to be stroked before the new type is written.
  closePath();
  writeLineType(n);
}

void setWidth(double width, bool anyChange) {
  State& s = state();
  s.widthWanted = width;
  // The tolerance drops steps too small to matter: from 1.5, argument 129 of the width command
  // gives about 1.58 and nothing is written. With anyChange any difference counts. The wanted
  // width is stored in both cases.
  const bool differs = anyChange ? width != s.widthNow : std::fabs(width - s.widthNow) > 0.1;
  if (!differs) return;
  closePath();
  writeWidth(width);
}

void colour(int n) {
  State& s = state();
  if (n > 255 || n < 0) n = 1;
  s.colourWanted = n;
  if (n == s.colourNow) return;
  closePath();
  writeColour(n);
}

void defineColours(const DrvBuf& b) {
  State& s = state();
  const int first = b.word[2];
  if (first > 255 || first < 0) return;
  // Word 2 is the first index and the triples start at word 3, so a count of 8 holds two entries.
  // A table running past index 255 is cut there: first 254 with four entries sets 254 and 255
  // only.
  const int entries = (b.count() - 2) / 3;
  const int last = std::min(first + entries - 1, 255);
  for (int e = first; e <= last; ++e) {
    const std::size_t w = static_cast<std::size_t>(3 + 3 * (e - first));
    auto& c = s.rgb[static_cast<std::size_t>(e)];
    for (std::size_t k = 0; k < 3; ++k) c[k] = std::clamp(b.word[w + k], 0, 255);
    // The weights add up to 100, so grey runs from 0 to 25500, the divisor used in writeColour.
    // Pure red gives 30 * 255 = 7650, which is written as 0.3.
    s.grey[static_cast<std::size_t>(e)] = 30 * c[0] + 59 * c[1] + 11 * c[2];
  }
  // The pen's index stays the same while its colour changes, so colour() would see no difference;
  // the new value has to be written here.
  if (s.colourNow >= first && s.colourNow <= last) {
    closePath();
    writeColour(s.colourNow);
    writeOut();
  }
  forgetUserPatterns();
}

// A number below 1 ends the picture and sends the output on. Otherwise the pen returns to colour
// 1, line type 1 and width 1.5, with output only for what differs. dashWanted is reset before
// writeLineType because that call copies it to dashNow.
void picture(int n) {
  State& s = state();
  closePath();
  if (n < 1) {
    writeOut();
    return;
  }
  if (s.viewportChanged) transformNow();
  s.typeWanted = 1;
  s.dashWanted = 1;
  if (s.colourNow != 1) writeColour(1);
  s.colourWanted = 1;
  if (s.typeNow != 1) writeLineType(1);
  if (s.widthNow != 1.5) writeWidth(1.5);
  s.widthWanted = 1.5;
  s.piece = Piece::kNewPath;
  s.movePending = true;
}

// Draws from the current point to the stored end point around the stored centre. With no move
// pending, the arc joins the line or arc before it in one path; otherwise what was open is ended
// and the arc starts afresh. The pen goes to the end point even when nothing is drawn.
void arc(int d) {
  State& s = state();
  bool fresh = true;
  if (s.count >= 2) {
    fresh = s.movePending;
    writePath(s.movePending ? 1 : 0, Piece::kContinue);
  } else {
    s.count = 0;
    if (s.pathOpen) {
      if (s.movePending) {
        put("VmE^");
      } else {
        fresh = false;
      }
    } else if (s.clipOpen) {
      put("PxE^");
      s.clipOpen = false;
    }
  }
  s.textContinues = false;
  const Point c = s.reference, a = s.current, e = s.textEnd;
  s.current = e;
  s.pen = e;
  if (std::fabs(a.x - c.x) < 1 && std::fabs(a.y - c.y) < 1) return;
  const double r = std::hypot(a.x - c.x, a.y - c.y);
  const double a1 = direction(a.x - c.x, a.y - c.y);
  // Ends closer than 2 units on both axes mean a full circle: centre (100, 100), start (150, 100)
  // and end (151, 100) give 0 to 360 degrees, and the extent grows by the whole circle. Otherwise
  // the start would be taken as a tiny arc.
  const bool full = std::fabs(e.x - a.x) < 2 && std::fabs(e.y - a.y) < 2;
  const double a2 = full ? a1 + 360 : direction(e.x - c.x, e.y - c.y);
  putReal(c.x, 1);
  putReal(c.y, 1);
  putReal(r, 1);
  putReal(a1, 1);
  putReal(a2, 1);
  putInt(d == 0 ? 0 : 1);
  putInt(fresh ? 1 : 0);
  put("GcA^");
  // The path stays open, so a line that follows without a move starts at the pen and is added to
  // it with no new start point.
  s.pathOpen = true;
  s.piece = Piece::kContinue;
  s.movePending = false;
  if (full) {
    widenExtent({c.x - r, c.y - r});
    widenExtent({c.x + r, c.y + r});
  } else {
    widenExtent(a);
    widenExtent(e);
  }
}

// ---- text ----

struct FontSlot {
  std::string_view text;  // the base font and the driver's name, with its blank
  double h;               // width factor
  double w;               // spacing factor
};

// Indexed by the font number of the picture code. Slots 7, 15 and 16 name no base font because
// defineFont derives them from slots 4, 11 and 12; slots 18 and 19 are never defined there and
// text() finds them by name.
constexpr std::array<FontSlot, 20> kFonts{{
    {"/Courier /GfA ", 1.71526, 0.87},
    {"/Helvetica /GfB ", 1.37174, 0.8},
    {"/Times-Roman /GfC ", 1.51057, 0.72},
    {"/Times-Italic /GfD ", 1.51515, 0.72},
    {"/Helvetica-Bold /GfE ", 1.37174, 0.8},
    {"/Bookman-Light /GfF ", 1.46843, 0.89},
    {"/Times-Bold /GfG ", 1.46843, 0.72},
    {"/GfH", 1.37174, 0.8},
    {"/AvantGarde-Book /GfI ", 1.35318, 0.8},
    {"/NewCenturySchlbk-Roman /GfJ ", 1.38504, 0.8},
    {"/Palatino-Roman /GfK ", 1.44092, 0.72},
    {"/Bookman-Demi /GfL ", 1.46843, 0.94},
    {"/AvantGarde-Demi /GfM ", 1.35318, 0.8},
    {"/NewCenturySchlbk-Bold /GfN ", 1.38504, 0.81},
    {"/Palatino-Bold /GfO ", 1.46413, 0.72},
    {"/GfP", 1.46843, 0.94},
    {"/GfQ", 1.35318, 0.8},
    {"/ZapfChancery-MediumItalic /GfR ", 1.70358, 0.63},
    {"/Symbol", 1.48588, 0.71},
    {"/ZapfDingbats", 1.33511, 1.15},
}};

// The characters a national variant replaces, and their Latin-1 codes in
// octal by variant 2 to 11 ("" keeps the character).
constexpr std::string_view kVariantChars = "#$@[\\]^`{|}~";
constexpr std::array<std::array<std::string_view, 12>, 10> kVariantCodes{{
    {"", "", "", "306", "330", "305", "", "", "346", "370", "345", "257"},
    {"", "244", "", "304", "326", "305", "", "", "344", "366", "345", "257"},
    {"", "", "247", "304", "326", "334", "", "", "344", "366", "374", "337"},
    {"243", "", "340", "260", "347", "247", "", "", "351", "371", "350", "250"},
    {"243", "", "", "", "", "", "", "", "", "", "", "257"},
    {"243", "", "247", "260", "347", "351", "", "371", "340", "362", "350", "354"},
    {"243", "", "247", "241", "321", "277", "", "", "260", "361", "347", ""},
    {"", "", "247", "303", "307", "325", "", "", "343", "347", "365", "260"},
    {"247", "", "", "306", "330", "305", "", "", "346", "370", "345", ""},
    {"", "244", "311", "304", "326", "305", "334", "351", "344", "366", "345", "374"},
}};

// Three digits are written even for small codes, so that a digit following in the string is not
// read as part of the escape. Code 228 gives \344.
void octal(int c) {
  putRaw('\\');
  putRaw(static_cast<char>('0' + (c >> 6 & 7)));
  putRaw(static_cast<char>('0' + (c >> 3 & 7)));
  putRaw(static_cast<char>('0' + (c & 7)));
}

// One character of a string, escaped where the language needs it: the
// parentheses and the backslash; codes outside 32 to 126 and the caret
// (which the output would take for a line end) as octal escapes.
void stringChar(int c, int variant, int slot) {
  if (variant >= 2 && slot < 18) {
    const std::size_t k = kVariantChars.find(static_cast<char>(c));
    // The find above sees the code cut to a char, so 291 would match '#'; the test for c below 128
    // rejects it. For variant 2, '[' is the fourth character and is written as \306.
    if (c < 128 && k != std::string_view::npos) {
      const std::string_view code = kVariantCodes[static_cast<std::size_t>(variant - 2)][k];
      if (!code.empty()) {
        putRaw('\\');
        for (char d : code) putRaw(d);
        return;
      }
    }
  }
  if (c == '(' || c == ')' || c == '\\') {
    putRaw('\\');
    putRaw(static_cast<char>(c));
  } else if (c < 32 || c > 126 || c == '^') {
    octal(c);
  } else {
    putRaw(static_cast<char>(c));
  }
}

// Writes a font's definition on its first use. A derived font needs its base in the file first:
// slot 7 as the very first font writes the definition of slot 4 and then its own, which names 7
// and 4. Both are then marked as defined.
void defineFont(int slot) {
  State& s = state();
  if (s.fontDefined[static_cast<std::size_t>(slot)] || slot >= 18) return;
  const auto define = [&](int k, std::string_view end) {
    put(kFonts[static_cast<std::size_t>(k)].text);
    putInt(k);
    put(end);
    s.fontDefined[static_cast<std::size_t>(k)] = true;
  };
  int base = -1;
  std::string_view name;
  if (slot == 7) {
    base = 4, name = "/GfH ";
  } else if (slot == 15) {
    base = 11, name = "/GfP ";
  } else if (slot == 16) {
    base = 12, name = "/GfQ ";
  }
  if (base < 0) {
    define(slot, "Cfont^");
    return;
  }
  if (!s.fontDefined[static_cast<std::size_t>(base)]) define(base, "Cfont ");
  put(name);
  putInt(slot);
  putInt(base);
  put("MfO^");
  s.fontDefined[static_cast<std::size_t>(slot)] = true;
}

void text(const DrvBuf& b) {
  State& s = state();
  // The words after the command carry two characters each, so a count of 3 allows at most 4
  // characters, whatever number the command asks for.
  const int n = std::clamp(picArgument(b.command()), 0, 2 * (std::max(b.count(), 1) - 1));
  closePath();
  const int slot = s.font;
  defineFont(slot);

  const Point start = s.current, end = s.textEnd, up = s.reference;
  const double bx = end.x - start.x, by = end.y - start.y;
  const double wx = up.x - start.x, wy = up.y - start.y;
  const double g = std::hypot(bx, by);
  const double cross = bx * wy - by * wx;
  bool shown = false;
  // A base line of no length, or an up point lying on the base line, would lead to a division by
  // zero below. The string is then skipped, but the current point still moves to the end.
  if (n > 0 && g > 0 && cross != 0) {
    const FontSlot& f = kFonts[static_cast<std::size_t>(slot)];
    const double h = g / n;
    const double o = s.textWidth * h;
    const double u = cross / g * s.textHeight;
    // u is the character height at right angles to the base line and t the slant. Start (0, 0),
    // end (400, 0), ten characters and up point (20, 50) give h 40, cross 20000, a height of 50
    // before textHeight, and t = 8000 / 20000 = 0.4.
    const double t = (bx * wx + by * wy) / cross;
    const double angle = direction(bx, by);
    if (o >= 1 && u >= 1) {
      shown = true;
      // The font is set again only when slot, width, height or slant really changed, so strings in
      // one style share a single setting.
      if (slot != s.lastSlot || std::fabs(o - s.lastO) >= 0.1 || std::fabs(u - s.lastU) >= 0.1 ||
          std::fabs(t - s.lastT) >= 0.01) {
        if (slot >= 18) {
          put(f.text);
          put(" findfont ");
        }
        put("[");
        putReal(o * f.h / 0.7, 2);
        put("0 ");
        putReal(u * f.h * t, 2);
        putReal(u * f.h, 2);
        put("0 0] ");
        if (slot < 18) {
          putInt(slot);
          put("Sfont^");
        } else {
          put("makefont setfont^");
        }
        s.lastSlot = slot;
        s.lastO = o;
        s.lastU = u;
        s.lastT = t;
      }
      const bool spaced = std::fabs(s.textWidth - 0.7) > 0.01;
      // Characters narrower than 0.7 of their cell get extra space and wider ones lose some, so
      // the string keeps to its cells. At 0.7 itself, within 0.01, the plain procedures without
      // spacing are used.
      const double spacing = (0.7 - s.textWidth) * h * f.h * f.w;
      if (spaced) putReal(spacing, 2);
      if (s.column > 60 - n) lineEnd();
      putRaw('(');
      for (int i = 0; i < n; ++i) {
        if (s.column > 70) {
          // A backslash at the end of a line inside a PostScript string makes the line end vanish,
          // so a long string can be broken without changing its text.
          putRaw('\\');
          lineEnd();
        }
        stringChar(b.textCode(i), s.variant, slot);
      }
      putRaw(')');
      putRaw(' ');
      if (s.column >= 45) lineEnd();
      // No move, marker or arc came since the last left-aligned string, so this one carries on
      // where that one ended; it gets the two angles but no start point.
      if (s.textContinues) {
        putReal(angle - s.lastAngle, 2);
        putReal(s.lastAngle, 2);
        put(spaced ? "Gax2^" : "Gtx2^");
      } else {
        putReal(angle, 1);
        if (s.justify != 0) {
          if (spaced) putReal((n - 1) * spacing, 1);
          putReal(s.justify, 2);
          // The share of the base line really covered, as the last cell is filled only to its
          // character width. With g 400, h 40 and o 28 it is 0.97, so justify 0.5 shifts the
          // reference point by 194 and not 200.
          const double length = (g - h + o) / g;
          putReal(start.x + s.justify * bx * length, 1);
          putReal(start.y + s.justify * by * length, 1);
          put(spaced ? "GaxJ^" : "GtxJ^");
        } else {
          putReal(start.x, 1);
          putReal(start.y, 1);
          put(spaced ? "GaX^" : "GtX^");
        }
      }
      s.lastAngle = angle;
    }
  }
  s.current = end;
  widenExtent(start);
  widenExtent(end);
  widenExtent(up);
  s.textContinues = shown && s.justify == 0;
}

}  // namespace

// Writes the buffered points as one piece and empties the buffer. Flag 1 ends the path and 0
// leaves it open, with next telling how the following piece connects; a fill ignores next and
// stays a fill. A new path begins with an absolute point, a piece after a move with a step from
// s.last.
void writePath(int flag, Piece next) {
  State& s = state();
  const int n = s.count;
  if (n == 0) return;
  auto& p = s.path;
  const bool fill = s.piece == Piece::kFillStart || s.piece == Piece::kFillContinued;
  const bool fresh = s.piece == Piece::kNewPath || s.piece == Piece::kFillStart;
  const bool afterMove = s.piece == Piece::kAfterMove;
  const bool dots = s.typeNow == 2 && !fill;
  // Only a lone solid segment with cap 0 is lengthened, since moving the ends of a longer line
  // would shift its joints. With width 1.5, (100, 100) to (100.5, 100) becomes 99.5 to 101.
  if (!fill && s.typeNow == 1 && n == 2 && s.cap == 0 && (fresh || afterMove)) {
    // A segment too short to show is drawn as long as the line is wide.
    const double width = s.widthNow > 0 ? s.widthNow : s.widthWanted;
    const double dx = p[1].x - p[0].x, dy = p[1].y - p[0].y;
    // Equal points have no direction, so they become a level dash; this also keeps a zero length
    // out of the division below.
    if (std::fabs(dx) < 0.09 && std::fabs(dy) < 0.09) {
      const Point m{(p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2};
      p[0] = {tenth(m.x - width / 2), tenth(m.y)};
      p[1] = {tenth(m.x + width / 2), tenth(m.y)};
    } else if (const double length = std::hypot(dx, dy); length < width) {
      const double e = (width - length) / 2 / length;
      p[0] = {tenth(p[0].x - e * dx), tenth(p[0].y - e * dy)};
      p[1] = {tenth(p[1].x + e * dx), tenth(p[1].y + e * dy)};
    }
  }
  if (fresh) {
    putReal(p[0].x, 1);
    putReal(p[0].y, 1);
    put("VmS^");
  }
  if (!dots) {
    putRaw(flag == 1 ? '1' : '0');
    putRaw(' ');
  }
  // Last step first, because the procedure takes its operands from the top of the stack. Points
  // (10, 10), (20, 10), (20, 30) give 0 20, then 10 0, then the count 2.
  for (int i = n - 1; i >= 1; --i) {
    putReal(p[static_cast<std::size_t>(i)].x - p[static_cast<std::size_t>(i - 1)].x, 1);
    putReal(p[static_cast<std::size_t>(i)].y - p[static_cast<std::size_t>(i - 1)].y, 1);
    if (s.column > 63) lineEnd();
  }
  putInt(n - 1);
  if (afterMove) {
    if (s.column > 60) lineEnd();
    putReal(p[0].x - s.last.x, 1);
    putReal(p[0].y - s.last.y, 1);
    put("VmR^");
  } else if (fill) {
    put("VmP^");
  } else if (dots) {
    put("Vm2^");
  } else {
    put("VmV^");
  }
  // The anchor of what follows: lineTo restarts a split line from this point, and a piece after a
  // move is placed relative to it. It has to be the point as written, lengthening included.
  s.last = p[static_cast<std::size_t>(n - 1)];
  s.count = 0;
  if (flag == 1) {
    s.piece = Piece::kNewPath;
    s.written = 0;
    s.pathOpen = false;
  } else {
    s.piece = fill ? Piece::kFillContinued : next;
    s.written += n;
  }
}

// Leaves nothing pending, so that settings can change or text can be written. A single buffered
// point is worth writing only when earlier pieces of its path still wait for their stroke;
// otherwise it is dropped and a path left open by an arc, or else a clip, is ended.
void closePath() {
  State& s = state();
  const bool unstroked = s.piece == Piece::kContinue || s.piece == Piece::kAfterMove;
  if (s.count >= 2 || (s.count == 1 && unstroked && s.written > 0)) {
    writePath(1);
    return;
  }
  s.count = 0;
  if (s.pathOpen) {
    put("VmE^");
    s.pathOpen = false;
    s.piece = Piece::kNewPath;
    s.written = 0;
  } else if (s.clipOpen) {
    put("PxE^");
    s.clipOpen = false;
    s.piece = Piece::kNewPath;
  }
}

void writeColour(int index) {
  State& s = state();
  const std::size_t i = static_cast<std::size_t>(index);
  if (s.colour) {
    for (int k = 0; k < 3; ++k) putReal(s.rgb[i][static_cast<std::size_t>(k)] / 255.0, 2);
    put("RGB^");
  } else {
    putReal(s.grey[i] / 25500.0, 3);
    put("Gv^");
  }
  s.colourNow = index;
}

// Type 2 is drawn with cap 1, so another cap is replaced on entering the type and put back on
// leaving it. Callers close the path first.
void writeLineType(int n) {
  State& s = state();
  if (s.cap != 1) {
    if (s.typeNow == 2) {
      putInt(s.cap);
      put("SlC^");
    } else if (n == 2) {
      put("1 SlC^");
    }
  }
  if ((n == 1 || n == 2) && s.typeNow >= 3) put("Lt1^");
  if (n >= 3) {
    putInt(n == 6 ? 4 : n);
    // Type 6 is pattern 4 at half the length: a dash factor of 1.5 gives 23 for type 6 and 45 for
    // type 4.
    putInt(static_cast<long long>(s.dashWanted * (n == 6 ? 15 : 30) + 0.5));
    put("Ldef^");
  }
  s.typeNow = n;
  s.dashNow = s.dashWanted;
}

void writeWidth(double width) {
  State& s = state();
  putReal(width, 2);
  put("SlW^");
  s.widthNow = width;
  s.widestLine = std::max(s.widestLine, width);
}

// Classes and types not listed are ignored. Font, variant, text size and justification write
// nothing here; they take effect with the next text.
void drawCommand(const DrvBuf& b) {
  State& s = state();
  const int word = b.command();
  const int cls = picClass(word), type = picType(word), arg = picArgument(word);
  switch (cls) {
    case 4:
      switch (type) {
        case 4:
          s.justify = b.real(2);
          break;
        case 6:
          s.markerSize = 0.5 * b.real(2) * s.unit;
          // Half sizes under 3 device units are replaced by 14.7, so a missing or tiny size still
          // gives a visible marker.
          if (s.markerSize < 3) s.markerSize = 14.7;
          break;
        case 7:
          s.textWidth = b.real(2);
          s.textHeight = b.real(3);
          break;
        case 8:
        case 9:
          for (int k = 0; k < 4; ++k) s.viewport[static_cast<std::size_t>(k)] = b.real(2 + k);
          // The viewport alone is only noted: the next window command applies both, or else the
          // next picture start does.
          s.viewportChanged = true;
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
          lineType(arg);
          break;
        case 2:
          // Two straight ramps that meet at 1.5: argument 0 gives 0.01, 64 gives 0.75, 128 gives
          // 1.5 and 255 gives 12.
          setWidth(arg < 128 ? std::max(1.5 * arg / 128, 0.01) : 1.5 + (arg - 128) * 10.5 / 127, false);
          break;
        case 4:
          nextPage(arg);
          break;
        case 8:
        case 9:
          arc(arg);
          break;
        case 11:
          fillCommand(arg);
          break;
        case 12:
          s.variant = std::clamp(arg, 0, 11);
          break;
        case 13:
          // Keeps the number within the 20 slots of kFonts, which text() indexes without a further
          // check.
          s.font = (arg > 19 || arg < 0) ? 0 : arg;
          break;
        default:
          break;
      }
      break;
    case 10:
      picture(word >> 4);
      break;
    case 11:
      switch (type) {
        case 0:
          colour(b.word[2]);
          break;
        case 1:
          defineColours(b);
          break;
        case 2:
          userPatternData(b);
          break;
        case 4:
          imageBlock(b);
          break;
        case 5:
          imageEnd();
          break;
        case 6:
          imageRow(b);
          break;
        default:
          break;
      }
      break;
    case 12:
      switch (type) {
        case 1:
          s.fillHigh = word >> 10;
          break;
        case 2:
          setWidth(arg == 0 ? 0.01 : 1.5 * arg / 10, true);
          break;
        case 3:
          s.dashWanted = arg == 0 ? 1 : arg / 10.0;
          // Types 1 and 2 use no dash length, so only a wanted type of 3 or more is written again;
          // for the others the factor waits until such a type is chosen.
          if (s.dashWanted != s.dashNow && s.typeWanted >= 3) {
            closePath();
            writeLineType(s.typeWanted);
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace wr::ps
