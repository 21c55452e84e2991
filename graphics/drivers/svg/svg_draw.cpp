// graphics/drivers/svg/svg_draw.cpp: the SVG driver's drawing commands:
// paths, arcs, markers, fills and groups.
#include <algorithm>
#include <cmath>

#include "graphics/drivers/svg/svg_state.h"

namespace wr::svg {

namespace {

constexpr float kPi = 3.14159265f;

int whole(float v) { return static_cast<int>(v + 0.5f); }
IPoint wholePoint(RPoint p) { return {whole(p.x), whole(p.y)}; }
// Points are held with y growing upward, while SVG's y grows downward. Absolute y values are
// turned here, at the moment of writing; relative steps are negated instead.
int turned(int y) { return st().viewHeight - y; }

// Takes the coordinates from words 2 and 3 of the buffer and applies the factors computeMapping
// left in the state. The result is in viewBox units with y still upward.
RPoint mapped(const DrvBuf& b) {
  const State& s = st();
  return {b.real(2) * s.sx + s.tx, b.real(3) * s.sy + s.ty};
}

// Closes the path element whose head has been written, first closing the quote of its d attribute
// when data was begun. State 0 makes the next writePath write a new head, and the lifted pen makes
// the next draw start again from the previous point. The point list is left as it is.
void endElement() {
  State& s = st();
  lit(s.dataOpen ? "\" />^" : " />^");  // a fill head may have no path data
  s.dataOpen = false;
  s.headOpen = false;
  s.elementState = 0;
  s.elementPoints = 0;
  s.penLifted = true;
}

// A text sits in a group of its own, so two end tags are due.
void endText() {
  lit("</text>^</g>^");
  st().textOpen = false;
}

// Writes the pending points (SVGPTH); `end` ends the element.
void writePath(bool end) {
  // elementState tells how the first pending point is treated. 0 writes a new head and an absolute
  // start, 10 only the start because the fill head is already there, and 2 a relative move inside
  // the open path. In the other states, 1 and 11, the first point was written by the piece before,
  // so only the points after it are added.
  State& s = st();
  std::vector<IPoint>& p = s.list;
  if (p.empty()) {
    if (end && s.headOpen) endElement();
    return;
  }
  // Length of a dot along the line. Round and square caps add the line width by themselves, so one
  // unit is enough there; without them the dot must be as long as the line is wide.
  const int b = s.cap != 0 ? 1 : std::max(1, static_cast<int>(s.width));
  const int st0 = s.elementState;
  // A solid line of length zero would leave no mark without caps, so it is stretched to b, centred
  // on its point: with b = 12 a point at x = 100 becomes a line from 94 to 106. This is done only
  // in the states that write the first point; in the others it is already in the output.
  if (s.style == 1 && p.size() == 2 && p[0] == p[1] && (st0 == 0 || st0 == 2)) {
    p[0].x -= b / 2;
    p[1].x = p[0].x + b;
  }
  if (st0 == 0) {
    lit("<path fill=\"none\" stroke=");
    // The width is written only when it differs from the one the picture's group sets. From here
    // to the line join, exactly one attribute value is left open, and each optional attribute
    // begins by closing the quote before it. A new attribute put in between must keep to this.
    const bool ownWidth = std::fabs(s.width - s.nominal) > 1e-4f;
    putColour(s.colour, ownWidth);  // else the next text closes the colour
    if (ownWidth) {
      lit(" stroke-width=\"");
      putReal(s.width, 1);
    }
    if (s.style >= 3 && s.style <= 5) {
      // The patterns are built from the dash length l and the dot length b. With l = 109 and b =
      // 10, style 3 gives 10,99, style 4 gives 109,109 and style 5 gives 109,49,10,49, where the
      // dot sits midway in the gap between two dashes.
      const int l = static_cast<int>(s.dashScale * s.dashUnit);
      breakIf(s.column > 60);
      lit("\" stroke-dasharray=\"");
      if (s.style == 3) {
        putInt(b);
        putChar(',');
        putInt(l - b);
      } else if (s.style == 4) {
        putInt(l);
        putChar(',');
        putInt(l);
      } else {
        putInt(l);
        putChar(',');
        putInt(l / 2 - b / 2);
        putChar(',');
        putInt(b);
        putChar(',');
        putInt(l / 2 + b / 2 - b);
      }
    }
    if (s.cap != 0) {
      lit("\"");
      breakIf(s.column >= 61);
      lit(s.cap == 1 ? " stroke-linecap=\"round" : " stroke-linecap=\"square");
    }
    lit("\"");
    breakIf(s.column >= 61);
    if (s.join == 1) {
      lit(" stroke-linejoin=\"round\"");
    } else if (s.join == 2) {
      // The limit is left out when it is 4, the value SVG assumes by itself, and it is considered
      // only for join 0.
      lit(" stroke-linejoin=\"bevel\"");
    } else if (s.miter != 4.0f) {
      lit(" stroke-miterlimit=\"");
      putReal(s.miter, 2);
      lit("\"");
    }
    s.headOpen = true;
  }
  std::size_t first = 1;
  // Opens the d attribute, for a new path as well as for a fill whose head fillDefinition wrote.
  // For dots (style 2) the first point is held back, because the number pair after the M has to be
  // the start of the first dot.
  if (st0 == 0 || st0 == 10) {
    breakIf(s.column > 60);
    lit(" d=\"M");
    s.dataOpen = true;
    if (s.style != 2) {
      putInt(p[0].x, true);
      putInt(turned(p[0].y));
    }
  } else if (st0 == 2) {
    breakIf(s.column >= 61);
    putChar('m');
    putInt(p[0].x - s.lastWritten.x, true);
    putInt(-(p[0].y - s.lastWritten.y));
  }
  IPoint last = p[0];
  if (s.style == 2 && (st0 == 0 || st0 == 10) && p.size() >= 2) {
    // the first dot absolute, after the "M"
    putInt(p[1].x - b / 2, true);
    putInt(turned(p[1].y));
    putChar('h');
    putInt(b);
    // A dot ends b units to the right of its start, so the next relative move counts from that
    // end. The halves are subtracted and added in the same integer form here and in the loop,
    // which keeps rounding from adding up along the line.
    last = {p[1].x - b / 2 + b, p[1].y};
    first = 2;
  }
  for (std::size_t i = first; i < p.size(); ++i) {
    if (s.style == 2) {
      putChar('m');
      putInt(p[i].x - b / 2 - last.x, true);
      putInt(-(p[i].y - last.y));
      putChar('h');
      putInt(b);
      last = {p[i].x - b / 2 + b, p[i].y};
    } else {
      // Steps are relative, and a purely vertical or horizontal one needs a single number. A step
      // of zero length is written as v0.
      const int dx = p[i].x - last.x, dy = p[i].y - last.y;
      if (dx == 0) {
        putChar('v');
        putInt(-dy);
      } else if (dy == 0) {
        putChar('h');
        putInt(dx);
      } else {
        putChar('l');
        putInt(dx, true);
        putInt(-dy);
      }
      last = p[i];
    }
    // Breaks fall only between path commands, where SVG accepts white space.
    breakIf(s.column > 63);
  }
  s.lastWritten = last;
  s.elementPoints += static_cast<int>(p.size());
  p.clear();
  if (end) endElement();
}

// Adds a line from the previous point to the new one. Nothing is written until the list is full or
// the pen was lifted before this line, so attribute changes have to call closeElement first to get
// the pending points out.
void draw(const DrvBuf& b) {
  State& s = st();
  s.current = mapped(b);
  if (s.fill != 0) {
    // A long polygon is written in pieces of one path element. The last point is kept as the first
    // of the next piece, and state 11 stops writePath from writing it a second time.
    if (s.list.size() >= 100) {
      const IPoint last = s.list.back();
      writePath(false);
      s.elementState = 11;
      s.list.push_back(last);
    }
    s.list.push_back(wholePoint(s.current));
    s.previous = s.current;
    return;
  }
  // The count is tested before the batch is written: an unbroken line in full batches of 100 still
  // goes on after the sixth (500 is not above 500) and ends its element with the seventh. Dotted
  // lines end their element with each batch.
  const bool endAtBatch = s.elementPoints > 500 || s.style == 2;
  if (s.textOpen) s.penLifted = true;
  if (s.penLifted) {
    // With fewer than two points there is no line to save, so whatever is open is ended and the
    // new line gets a head of its own. Otherwise the pending line is written and the new one joins
    // the same element by a relative move (state 2), unless the batch ended it.
    if (s.list.size() < 2) {
      if (s.headOpen) endElement();
      if (s.textOpen) endText();
      s.elementState = 0;
    } else {
      writePath(endAtBatch);
      if (!endAtBatch) s.elementState = 2;
    }
    s.list.assign(1, wholePoint(s.previous));
  } else if (s.list.size() >= 100) {
    const IPoint last = s.list.back();
    writePath(endAtBatch);
    if (!endAtBatch) s.elementState = 1;
    s.list.assign(1, last);
  }
  // closeElement empties the list, so a line after it takes its start from the previous point.
  if (s.list.empty()) s.list.push_back(wholePoint(s.previous));
  s.list.push_back(wholePoint(s.current));
  s.penLifted = false;
  s.previous = s.current;
}

// Angle of a vector, counter-clockwise from the x axis with y upward and never negative: atan2's
// -90 becomes 270. Values a hair below 360 count as 0.
float degrees(float dx, float dy) {
  float a = std::atan2(dy, dx) * 180.0f / kPi;
  if (a < 0) a += 360;
  if (a > 359.995f) a = 0;
  return a;
}

// Draws a circular arc from the previous point to p5 around p9, clockwise when the argument is not
// 0. The arc is added to the path in hand, so lines and arcs that follow each other without a move
// form one stroke.
void arc(int direction) {
  State& s = st();
  direction = direction != 0 ? 1 : 0;
  if (s.textOpen) {
    closeElement();
    s.list.assign(1, wholePoint(s.previous));
    s.elementState = 0;
  }
  if (s.penLifted) {
    if (s.list.size() >= 2) {
      writePath(false);
      s.elementState = 2;
    } else if (s.headOpen) {
      s.elementState = 2;
    } else {
      s.elementState = 0;
    }
    s.list.assign(1, wholePoint(s.previous));
  }
  if (s.list.empty()) s.list.push_back(wholePoint(s.previous));
  // Brings out the pending line, or for a lone point the head and the start or move it needs.
  // After that the start is in the output, and state 1 keeps it from being repeated.
  writePath(false);
  if (s.elementState == 0 || s.elementState == 2) s.elementState = 1;
  s.penLifted = false;
  const RPoint c = s.p9, e = s.p5, a = s.previous;
  const float dx = a.x - c.x, dy = a.y - c.y;
  // A start this close to the centre has no usable radius, so no arc is added. The path stays open
  // and the previous point is unchanged.
  if (std::fabs(dx) < 1 && std::fabs(dy) < 1) return;
  const int r = static_cast<int>(std::sqrt(dx * dx + dy * dy) + 0.5f);
  const float a1 = degrees(dx, dy);
  float a2 = degrees(e.x - c.x, e.y - c.y);
  bool split = false;
  int large = 0;
  // Start and end that nearly coincide mean a full circle. SVG leaves out an arc whose two ends
  // are equal, so the circle is written as a quarter and then the remaining three quarters, which
  // need the large flag.
  if (std::fabs(e.x - a.x) <= 2 && std::fabs(e.y - a.y) <= 2) {
    split = true;
    large = 1;
  } else {
    // The end angle is moved by a turn so that it lies on the side the direction asks for. From 30
    // to 90 degrees clockwise, a2 becomes -270 and the sweep 300, a large arc. Near 180 degrees
    // rounded coordinates could make the large flag pick the wrong side, so 179 to 181 is split
    // too.
    if (direction == 1 && a1 < a2) a2 -= 360;
    if (direction == 0 && a1 > a2) a2 += 360;
    const float d = std::fabs(a2 - a1);
    if (d > 181) {
      large = 1;
    } else if (d >= 179) {
      split = true;
    }
  }
  const IPoint end = wholePoint(e);
  breakIf(s.column > 60);
  lit(" A");
  putInt(r, true);
  putInt(r, true);
  putReal(a1, 1);
  putChar(' ');
  if (split) {
    // The intermediate point is the start turned by a quarter around the centre. With centre (500,
    // 500) and start (600, 500) it is (500, 600) counter-clockwise and (500, 400) clockwise.
    const IPoint q = direction == 0 ? IPoint{whole(c.x - dy), whole(c.y + dx)} : IPoint{whole(c.x + dy), whole(c.y - dx)};
    lit("0 ");
    putInt(direction, true);
    putInt(q.x, true);
    putInt(turned(q.y));
    putChar('A');
    putInt(r, true);
    putInt(r, true);
    putReal(a1, 1);
    putChar(' ');
  }
  putInt(large, true);
  putInt(direction, true);
  putInt(end.x, true);
  putInt(turned(end.y));
  s.headOpen = true;
  s.previous = e;
  s.lastWritten = end;
  // The end becomes the first pending point, already written, so a line drawn next goes on from
  // the arc without a move.
  s.list.assign(1, end);
}

// Draws a symbol at the previous point as an element of its own. Kinds outside 1 to 8 become a
// filled circle of 1 mm radius, which does not follow the marker size.
void marker(int kind) {
  static constexpr const char* kSymbols[] = {"",
                                             "m0 -2l2 4h-4z",
                                             "m0 2l2 -4h -4z",
                                             "m-2 0h4m-2 2v-4",
                                             "m-2 -2l4 4m-4 0l4 -4",
                                             "m-2 -2h4v4h-4z",
                                             "m-2 0l2 2 2 -2 -2 -2z",
                                             "m-1 -2h2l1 1v2l-1 1h-2l-1 -1v-2z",
                                             "m-2 0h4m-2 2v-4m2 0l-4 4m4 0l-4 -4"};
  State& s = st();
  closeElement();
  if (kind > 8 || kind < 0) kind = 0;
  const IPoint p = wholePoint(s.previous);
  if (kind == 0) {
    lit("<circle cx=\"");
    putInt(p.x);
    lit("\" cy=\"");
    putInt(turned(p.y));
    lit("\" r=\"");
    putReal(s.unitsPerMm, 1);
    lit("\" stroke=\"none\" fill=");
    putColour(s.colour);
    lit(" />^");
  } else {
    // The symbols are drawn in a box from -2 to 2, so a quarter of the marker size is the scale.
    // The stroke width is divided by the same factor to come out at the nominal width after
    // scaling.
    const float q = s.markerSize / 4;
    lit("<g transform=\"translate(");
    putInt(p.x);
    putChar(',');
    putInt(turned(p.y));
    lit(") scale(");
    putReal(q, 1);
    lit(")\" >^<path fill=\"none\" stroke=");
    putColour(s.colour);
    lit(" stroke-width=\"");
    putReal(s.nominal / q, 1);
    lit("\" d=\"");
    lit(kSymbols[kind]);
    lit("\" />^</g>^");
  }
  s.penLifted = true;
}

// The k-th pair (1, 0), (2, 0), (2, 1), (3, 0) ... of colour indices.
std::array<int, 2> tilePair(int k) {
  int a = 1;
  // Row a holds a pairs; full rows are taken off until k falls inside one. k = 5 loses rows of 1
  // and 2 and is the second pair of row 3, which is (3, 1).
  while (k > a) {
    k -= a;
    ++a;
  }
  return {a, k - 1};
}

// Writes the definition a pattern or gradient needs, once per document as the marks record, and
// then the head of the fill's path up to its attributes. The tag is left open for writePath to add
// the data.
void fillDefinition(int n) {
  static constexpr const char* kTiles[] = {"M1 1l5 5M1 6l5 -5",
                                           "M0 4h8m-4 -4v8",
                                           "M0 0l8 8m-8 0l8 -8",
                                           "M1 1h5v5h-5z",
                                           "M1 4l3 3l3 -3l-3 -3z",
                                           "M0 8h8l-4 -8z",
                                           "M0 0 v8l8 -4z",
                                           "M-1 1l5 5l5 -5",
                                           "M1 -1l5 5l-5 5",
                                           "M0 4h2v2h4v-4h-4v2m4 0h2m-4 2v2m0 -6v-2",
                                           "M0 2h2v-2M0 5h2v3M5 0v2h3M5 8v-3h3M2 2l3 3M2 5l3 -3",
                                           "M1 4l3 3v2v-2l3 -3h2h-2l-3 -3v-2v2l-3 3h-2"};
  State& s = st();
  if (n >= 128 && n <= 1023) {
    if (!s.patternMarks[static_cast<std::size_t>(n - 128)]) {
      s.patternMarks[static_cast<std::size_t>(n - 128)] = true;
      // The number splits into a symbol and a colour pair. For n = 145 the offset is 17, so symbol
      // 5 is drawn in the second pair: colour 2 on a ground of colour 0.
      const std::array<int, 2> pair = tilePair((n - 128) / 12 + 1);
      const int sym = (n - 128) % 12;
      const int t = whole(s.tile);
      lit("<defs><pattern id=\"p");
      putInt(n);
      lit("\" patternUnits=\"userSpaceOnUse\" stroke-width=\"1\"^x=\"0\" y=\"0\" width=\"");
      putInt(t);
      lit("\" height=\"");
      putInt(t);
      lit("\" viewBox=\"0 0 8 8\" >^<path fill=");
      putColour(pair[1]);
      lit(" d=\"M0 0h8v8h-8z\" />^<path fill=");
      // Symbols 3 to 6 are closed shapes and take the colour as their fill; the others are lines
      // and take it as their stroke.
      if (sym < 3 || sym > 6) lit("\"none\" stroke=");
      putColour(pair[0]);
      lit(" d=\"");
      lit(kTiles[sym]);
      lit("\" />^</pattern></defs>^");
    }
    lit("<path fill=\"url(#p");
    putInt(n);
    lit(")\"");
    return;
  }
  if (n >= 1024) {
    // Unpacks two colours, the middle stop and the kind. n = 2357 gives kind 2, a middle stop, c2
    // = 3 and c1 = 5. The largest linear mark is 15 + 240 + 256 + 2048 = 2559, which the 2560
    // entries just hold.
    int c1 = n % 16;
    const int c2 = (n / 16) % 16, middle = (n / 256) % 2, kind = (n / 1024) % 8;
    const bool linear = kind <= 4;
    const std::size_t mark = static_cast<std::size_t>(c1 + 16 * c2 + 256 * middle + (linear ? 512 * kind : 0));
    std::vector<bool>& marks = linear ? s.linearMarks : s.radialMarks;
    if (!marks[mark]) {
      marks[mark] = true;
      if (linear) {
        lit("<defs><linearGradient id=\"lg");
        putInt(n);
        // Without these attributes SVG runs the gradient from left to right. Kind 2 runs from
        // bottom to top, kind 3 from the top left to the bottom right, kind 4 from the bottom left
        // to the top right. Each text closes the id and leaves its last value open for the quote
        // that follows.
        if (kind == 2) lit("\" x2=\"0%\" y1=\"100%\" y2=\"0%");
        if (kind == 3) lit("\" y2=\"100%");
        if (kind == 4) lit("\" y1=\"100%\" y2=\"0%");
        lit("\">^<stop offset=\"5%\" stop-color=");
      } else {
        lit("<defs><radialGradient id=\"rg");
        putInt(n);
        lit("\" cx=\"50%\" cy=\"50%\" r=\"60%\">^<stop offset=\"0%\" stop-color=");
      }
      putColour(c2);
      lit(" />^");
      // With a middle stop c1 moves to the centre and c2 stands at both ends.
      if (middle != 0) {
        lit("<stop offset=\"50%\" stop-color=");
        putColour(c1);
        lit(" />^");
        c1 = c2;
      }
      lit(linear ? "<stop offset=\"95%\" stop-color=" : "<stop offset=\"100%\" stop-color=");
      putColour(c1);
      lit(linear ? " />^</linearGradient></defs>^" : " />^</radialGradient></defs>^");
    }
    lit(linear ? "<path fill=\"url(#lg" : "<path fill=\"url(#rg");
    putInt(n);
    lit(")\"");
    return;
  }
  lit("<path fill=");
  putColour(s.colour);
  lit(" stroke=");
  putColour(s.colour);
}

// The command works as a switch: while a fill is open, any argument ends it and writes out its
// polygon. Otherwise 1 starts a solid fill and 128 or more a pattern or gradient, with fillHigh
// supplying the upper part: 8 and 130 give 1154. Other arguments start nothing.
void fillCommand(int f) {
  State& s = st();
  if (s.fill != 0) {
    closeElement();
    s.fill = 0;
    s.penLifted = true;
    return;
  }
  int n = 0;
  if (f == 1) {
    n = 1;
  } else if (f >= 128) {
    n = s.fillHigh * 128 + f;
  }
  if (n < 1) return;
  // The element in hand must end before a definition is written, and closeElement also resets
  // elementState, so state 10 has to be set after it.
  closeElement();
  s.fill = n;
  s.elementState = 10;
  fillDefinition(n);
  s.headOpen = true;
  s.list.clear();
}

void groupBegin(int g) {
  State& s = st();
  // The header waits for the first picture. It must come before the attributes are set below,
  // because document() overwrites colour, style and width with values that match no request.
  if (s.headerPending) {
    document(1);
    s.headerPending = false;
  }
  if (!s.mappingValid) computeMapping();
  s.requestedColour = s.colour = 1;
  s.requestedStyle = s.style = 1;
  s.dashScale = s.requestedDashScale = 1;
  s.width = s.nominal;
  s.elementState = 0;
  s.elementPoints = 0;
  s.list.clear();
  s.penLifted = true;
  s.lastWasText = false;
  lit("<g id=\"");
  putInt(g);
  lit("\" stroke-width=\"");
  putReal(s.nominal, 1);
  lit("\">^");
}

void colourTable(const DrvBuf& b) {
  State& s = st();
  const int first = b.word[2];
  if (first > 255 || first < 0) return;
  const int n = (b.count() - 2) / 3;
  // Only complete colour triples count, and entries beyond 255 are dropped: a count of 8 holds two
  // entries, starting at words 3 and 6.
  const int last = std::min(first + n - 1, 255);
  for (int i = first; i <= last; ++i) {
    const std::size_t k = static_cast<std::size_t>(3 + 3 * (i - first));
    s.rgb[static_cast<std::size_t>(i)] = {b.word[k] & 255, b.word[k + 1] & 255, b.word[k + 2] & 255};
  }
  if (s.colour >= first && s.colour <= last) {
    closeElement();
    flushOut();
  }
}

void lineWidth(float w) {
  State& s = st();
  // Changes of up to 0.1 unit are ignored so as not to split the path. Otherwise the element ends
  // first, since writePath reads the width when it writes the head.
  if (std::fabs(w - s.width) > 0.1f) {
    closeElement();
    s.width = w;
  }
}

}  // namespace

// Ends whichever element is open, writing two or more pending points first; a lone point is
// dropped. Callers that change an attribute or write an element of their own rely on it.
void closeElement() {
  State& s = st();
  if (s.list.size() >= 2) {
    writePath(true);
  } else if (s.headOpen) {
    endElement();
  } else if (s.textOpen) {
    endText();
  }
  s.list.clear();
  s.elementState = 0;
}

void command(DrvBuf& b) {
  State& s = st();
  const int w = b.command();
  const int cls = picClass(w), type = picType(w), arg = picArgument(w);
  const bool text = cls == pic::kText && type == 1;
  switch (cls) {
    case pic::kAttribute:
      if (type == 4) {
        s.justify = b.real(2);
      } else if (type == 6) {
        s.markerSize = b.real(2) * 8191;
        // A size below half a millimetre falls back to 3 mm.
        if (s.markerSize < 0.5f * s.unitsPerMm) s.markerSize = 3 * s.unitsPerMm;
      } else if (type == 7) {
        s.boxWidth = b.real(2);
        s.boxHeight = b.real(3);
      } else if (type == 8 || type == 9) {
        s.vw = b.real(2), s.vx = b.real(3), s.vh = b.real(4), s.vy = b.real(5);
        s.mappingValid = false;
      } else if (type == 10 || type == 11) {
        s.ww = b.real(2), s.wx = b.real(3), s.wh = b.real(4), s.wy = b.real(5);
        computeMapping();
      }
      break;
    case pic::kPoint:
      if (type <= 2) {
        s.current = mapped(b);
        // Inside a fill a move does not lift the pen or add a point; the polygon consists of the
        // points drawn to.
        if (s.fill == 0) s.penLifted = true;
        s.previous = s.current;
      } else if (type == 3) {
        draw(b);
      } else if (type == 5) {
        s.p5 = mapped(b);
      } else if (type == 9) {
        s.p9 = mapped(b);
      }
      break;
    case pic::kText:
      if (type == 1) writeText(b, arg);
      break;
    case pic::kControl:
      switch (type) {
        case 0: marker(arg); break;
        case 1: {
          const int style = arg > 5 || arg < 1 ? 1 : arg;
          s.requestedStyle = style;
          // The element must end while the old style is still set, because pending points are
          // written with the style found at that time.
          if (style != s.style) closeElement();
          s.style = style;
          s.dashScale = s.requestedDashScale;
          break;
        }
        case 2:
          // Below 128 the width is a fraction of the nominal one, so 64 gives half. From 128 on it
          // grows evenly from the nominal width to 12 units at 255.
          lineWidth(arg < 128 ? std::max(static_cast<float>(arg) / 128 * s.nominal, 0.01f)
                              : s.nominal + static_cast<float>(arg - 128) * (12 - s.nominal) / 127);
          break;
        case 4:
          if (arg == 255) {
            closeElement();
            document(255);
          } else {
            s.headerPending = true;
          }
          break;
        case 8:
        case 9: arc(arg); break;
        case 11: fillCommand(arg); break;
        case 12: s.variant = std::min(arg, 11); break;
        case 13: s.font = arg > 19 ? 0 : arg; break;
        default: break;
      }
      break;
    case pic::kPicture:
      if (picPictureId(w) >= 1) {
        groupBegin(picPictureId(w));
      } else {
        closeElement();
        lit("</g>^");
        flushOut();
      }
      break;
    case pic::kColour:
      if (type == 0) {
        int index = b.word[2];
        if (index > 255 || index < 0) index = 1;
        s.requestedColour = index;
        if (index != s.colour) {
          closeElement();
          s.colour = index;
        }
      } else if (type == 1) {
        colourTable(b);
      }
      break;
    case pic::kFill:
      if (type == 1) {
        s.fillHigh = w / 1024;
      } else if (type == 2) {
        closeElement();
        s.width = arg == 0 ? 0.01f : s.nominal * static_cast<float>(arg) / 10;
      } else if (type == 3) {
        const float scale = arg == 0 ? 1.0f : static_cast<float>(arg) / 10;
        s.requestedDashScale = scale;
        // Only dashed styles depend on the scale. For the others it is just remembered, and the
        // next line type command takes it over.
        if (s.requestedStyle >= 3 && scale != s.dashScale) {
          closeElement();
          s.dashScale = scale;
          s.style = s.requestedStyle;
        }
      }
      break;
    default:
      break;
  }
  // A text continues the one before only across its own anchor and end
  // points; a move or any drawing between them starts a new element.
  const bool textPoint = cls == pic::kPoint && (type == pic::kTextEnd || type == pic::kTextAnchor);
  if (!text && cls != 0 && !textPoint) s.lastWasText = false;
}

}  // namespace wr::svg
