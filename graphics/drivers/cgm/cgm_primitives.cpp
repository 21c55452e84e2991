// graphics/drivers/cgm/cgm_primitives.cpp: polylines, fill areas, markers,
// texts with their geometry, circles and arcs, and cell rows.
#include <array>
#include <cmath>
#include <string>

#include "graphics/drivers/cgm/cgm_state.h"

namespace wr::cgm {
namespace {

// Writes one text-geometry element of real parameters.
void geometry(int element, std::span<const double> values) {
  beginElement(5, element);
  for (double v : values) putReal(v);
  endElement();
}

// Takes the baseline as the vector from the current point to textEnd and the up direction as the
// one to textAnchor. An element is written only when its value has moved from the cached one by
// more than a tolerance. Both height and the baseline length are divisors, so text() calls this
// only when they are finite and above zero.
void setGeometry(double height, double width) {
  State& s = state();
  AttributeCache& c = s.cache;
  const Point p = s.current;
  const double bx = s.textEnd.x - p.x, by = s.textEnd.y - p.y;
  const double ux = s.textAnchor.x - p.x, uy = s.textAnchor.y - p.y;
  const double length = std::hypot(bx, by);
  if (std::fabs(height - c.charHeight) > 1e-5) {
    geometry(15, std::array{height});
    c.charHeight = height;
  }
  // Spacing and expansion together make up width / height. With bodyWidth 0.35, width 2 and height
  // 4, both come to 0.25, and their sum is 0.5; at bodyWidth 0.7 the spacing is 0.
  const double spacing = (1 - s.bodyWidth / 0.7) * width / height;
  if (std::fabs(spacing - c.charSpacing) > 1e-4) {
    geometry(13, std::array{spacing});
    c.charSpacing = spacing;
  }
  const double expansion = width * s.bodyWidth / 0.7 / height;
  if (std::fabs(expansion - c.charExpansion) > 1e-4) {
    geometry(12, std::array{expansion});
    c.charExpansion = expansion;
  }
  // Both vectors come out with unit length, because height is the length of the up vector times
  // bodyHeight.
  const std::array<double, 4> o{ux * s.bodyHeight / height, uy * s.bodyHeight / height, bx / length,
                                by / length};
  bool changed = false;
  for (std::size_t i = 0; i < 4; ++i) changed = changed || std::fabs(o[i] - c.orientation[i]) > 1e-4;
  if (changed) {
    geometry(16, o);
    c.orientation = o;
  }
}

void textElement(std::string_view characters) {
  State& s = state();
  const std::size_t n = std::min<std::size_t>(characters.size(), 254);
  // Empties the buffer first when this text would push it past the limit.
  if (s.variant != kClearText && !s.buf.empty() && s.buf.size() + n + 12 > kFlushAt) writeOut();
  beginElement(4, 4);
  putPoint(s.current);
  putKeyword("FINAL", 1);
  putString(characters.substr(0, n));
  endElement();
}

}  // namespace

void flushPolyline() {
  // A lone point draws nothing and stays buffered; drawTo replaces it when it starts the next
  // polyline.
  if (state().points.size() >= 2) writePolyline();
}

void writePolyline() {
  State& s = state();
  beginElement(4, 1);
  // Two reals of four bytes each make 8 bytes a point. Stating the length first lets putPointList
  // release points while the element is still being written.
  setLength(8 * s.points.size());
  putPointList(s.points);
  endElement();
  s.points.clear();
  s.newPolyline = true;
}

void drawTo(Point p) {
  State& s = state();
  if (s.polygon) {
    s.vertices.push_back(p);
    s.current = p;
    return;
  }
  // The buffered points belong to the old colour and width, so they must go out before the
  // attributes change.
  if (s.colour != s.cache.lineColour || s.lineWidth != s.cache.lineWidth) {
    flushPolyline();
    setAttribute("IPLCOL", s.colour);
    setAttribute("CLWIDT", 0);
  }
  if (s.lineCode == 2) {
    flushPolyline();
    setAttribute("IPLTYP", 1);
    // This line type draws a dot, a polyline whose two points are both p. Nothing stays buffered,
    // so the next call starts again from the current point.
    s.points.assign(2, p);
    writePolyline();
    s.newPolyline = false;
    s.current = p;
    return;
  }
  // A full polyline is continued by a new one that begins at the current point, which is the last
  // point written. The 128th point is thus repeated as the first of the next element, and the line
  // has no gap.
  if (static_cast<int>(s.points.size()) >= kPolylinePoints) writePolyline();
  if (s.cgmLineType != s.cache.lineType) {
    flushPolyline();
    setAttribute("IPLTYP", s.cgmLineType);
  }
  // A polyline starts where the pen was put down: after a move, after a
  // written polyline, and when nothing is buffered.
  if (s.newPolyline || s.points.empty()) {
    flushPolyline();
    s.points.assign(1, s.current);
  }
  s.points.push_back(p);
  s.newPolyline = false;
  s.current = p;
}

void endFillArea() {
  State& s = state();
  s.polygon = false;
  s.newPolyline = true;
  // Every vertex is kept; a binary element too long for one length word
  // goes out in partitions. Fewer than three vertices bound no area.
  if (s.vertices.size() >= 3) {
    beginElement(4, 7);
    // Up to 4095 vertices (32760 bytes) fit one length word. From 4096 on the length stays open,
    // so the whole element is held in the buffer until endElement cuts it up.
    if (8 * s.vertices.size() <= 32767) setLength(8 * s.vertices.size());
    putPointList(s.vertices);
    endElement();
  }
  s.vertices.clear();
}

void marker(int kernelMarker) {
  State& s = state();
  static constexpr std::array<int, 9> kTypes{1, -1, -2, 2, 5, -5, -6, 4, 3};
  flushPolyline();
  // Marker 3 gives type 2, for example; a number outside 0 to 8 falls back to type 1.
  const int type = kernelMarker >= 0 && kernelMarker <= 8 ? kTypes[static_cast<std::size_t>(kernelMarker)] : 1;
  setAttribute("IMKTYP", type);
  setAttribute("IMKCOL", s.colour);
  setAttribute("CMARSZ", 0);
  beginElement(4, 3);
  putPoint(s.current);
  endElement();
  s.newPolyline = true;
}

void text(std::span<const int> words, int count) {
  State& s = state();
  flushPolyline();
  // Each word holds two characters, high byte first and seven bits each: 0x4142 gives "AB". The
  // limit keeps the loop inside words.
  count = std::min(count, static_cast<int>(2 * words.size()));
  if (count > 0) {
    std::string characters;
    for (int i = 0; i < count; ++i) {
      const int word = words[static_cast<std::size_t>(i / 2)];
      characters += static_cast<char>((i % 2 == 0 ? word >> 8 : word) & 0x7F);
    }
    const double length = std::hypot(s.textEnd.x - s.current.x, s.textEnd.y - s.current.y);
    const double height =
        std::hypot(s.textAnchor.x - s.current.x, s.textAnchor.y - s.current.y) * s.bodyHeight;
    // A text box of no height or no length has no geometry to state.
    if (length > 0 && height > 0 && std::isfinite(length) && std::isfinite(height))
      setGeometry(height, length / count);
    setAttribute("ITXCOL", s.colour);
    setAttribute("ILANGC", s.charSet);
    setAttribute("IFONTC", s.font);
    textElement(characters);
  }
  // The pen moves to the end of the text box even when no character was written.
  s.current = s.textEnd;
  s.newPolyline = true;
}

// Here textAnchor is the centre and textEnd the end point. An end that coincides with the start
// gives a full circle, written as a filled one; otherwise an open arc is written.
void arc(int sense) {
  State& s = state();
  const Point p = s.current, c = s.textAnchor, e = s.textEnd;
  const double radius = std::hypot(p.x - c.x, p.y - c.y);
  flushPolyline();
  if (std::fabs(p.x - e.x) <= 1e-5 && std::fabs(p.y - e.y) <= 1e-5) {
    setAttribute("IFACI", s.colour);
    setAttribute("IFAIS", 1);
    beginElement(4, 12);
    putPoint(c);
    putReal(radius);
    endElement();
  } else {
    setAttribute("IPLTYP", s.cgmLineType);
    setAttribute("IPLCOL", s.colour);
    setAttribute("CLWIDT", 0);
    // The arc element takes its ends as vectors from the centre: centre (1,1) and start (3,1) give
    // (2,0). Exchanging them selects the other part of the circle.
    Point from{p.x - c.x, p.y - c.y}, to{e.x - c.x, e.y - c.y};
    if (sense == 1) std::swap(from, to);
    beginElement(4, 15);
    putPoint(c);
    putPoint(from);
    putPoint(to);
    putReal(radius);
    endElement();
  }
  s.current = e;
  s.newPolyline = true;
}

void cellRow(int column, int row, std::span<const int> colours) {
  State& s = state();
  flushPolyline();
  const int n = static_cast<int>(colours.size());
  if (n <= 0) return;
  if (s.variant != kClearText && !s.buf.empty() && s.buf.size() + 34 > kFlushAt) writeOut();
  const double dx = s.stepX, dy = s.stepY;
  beginElement(4, 9);
  // The three corners span n steps across and one step down from row. Column 10, row 5 and four
  // colours cover x steps 10 to 14 and y steps 5 to 4.
  putPoint(Point{column * dx, row * dy});
  putPoint(Point{(column + n) * dx, (row - 1) * dy});
  putPoint(Point{(column + n) * dx, row * dy});
  putInts(std::array{n, 1});
  putInt(0);
  if (s.variant == kCharacter) putInt(0);
  if (s.variant == kBinary) {
    putInt(1);
    // The 32 bytes are already written: 24 for the three points and 8 for four integers. Each
    // colour adds 2. With the length known, the loop below can release the row in pieces.
    setLength(static_cast<std::size_t>(2 * n + 32));
  }
  for (std::size_t i = 0; i < colours.size(); i += 8) {
    if (s.variant != kClearText) writeOutIfFull();
    putInts(colours.subspan(i, std::min<std::size_t>(8, colours.size() - i)));
  }
  endElement();
}

}  // namespace wr::cgm
