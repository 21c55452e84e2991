// graphics/kernel/lines.cpp: the line path with its clipping, lines,
// polygons and markers.
#include <algorithm>
#include <bit>
#include <vector>

#include "graphics/kernel/gstate.h"
#include "graphics/kernel/primitives.h"

namespace wr {

using gk::g;
namespace rno = gk::rno;

namespace gk {
namespace {

using Point3 = std::array<float, 3>;

Point3 divided(const Vec4& p) {
  // Points with w = 1 skip the division and keep their exact coordinates.
  if (p[3] == 1) return {p[0], p[1], p[2]};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
}

void emitPoint(int type, const Point3& p) { G1EMTR(pic::kPoint, type, p, 3); }

// Moves point p onto the window edge named by the highest bit of its code,
// along the segment towards q.
void G1EDGE(Point3& p, const Point3& q, int code) {
  // Bit i - 1 of the code belongs to windowLim[i - 1], and each axis owns two neighbouring bits.
  // Code 10 (right and top) gives i = 4: the upper y limit, axis 1. With limits 0 to 1, p = (2, 2)
  // and q = (0, 0), t is 0.5 and p becomes (1, 1).
  int i = 6;
  while (i > 1 && (code & (1 << (i - 1))) == 0) --i;
  const float edge = g.windowLim[static_cast<std::size_t>(i - 1)];
  const std::size_t a = static_cast<std::size_t>((i - 1) / 2);
  const float t = (p[a] - edge) / (p[a] - q[a]);
  for (std::size_t b = 0; b < 3; ++b) {
    if (b != a) p[b] = p[b] + t * (q[b] - p[b]);
  }
  // The edge value is stored as it is, since a rounded result could still lie outside and set the
  // same bit again.
  p[a] = edge;
}

// Clips the segment s-e (window coordinates; hs and he the homogeneous
// ends): 0 nothing moved, 1 start moved, 2 end moved, 3 both, 4 rejected.
int G1CLIP(Point3& s, Point3& e, const Vec4& hs, const Vec4& he) {
  // With a window that is not 2-D, an end with w below 1e-6 has no usable quotient, so it is
  // replaced by the point where the segment meets zmax before the outcodes are taken.
  if (g.windowDim != 2) {
    const float ws = hs[3], we = he[3], zmax = g.windowLim[5];
    const bool startFront = ws >= 1e-6f, endFront = we >= 1e-6f;
    if (!startFront || !endFront) {
      // Nothing is left to draw when both ends have such a w, or when the usable end already lies
      // beyond zmax.
      if (startFront ? zmax < s[2] : (!endFront || zmax < e[2])) return 4;
      // The point where z / w = zmax on the homogeneous segment.
      const float zs = hs[2], ze = he[2];
      // t runs from the end (0) to the start (1). With zmax = 1, start z = 0, w = 1 and end z = 1,
      // w = 0, t is 0.5; z and w are then both 0.5, and their quotient is zmax.
      const float t = (we * zmax - ze) / (zs + (we * zmax - ze) - zmax * ws);
      const float wt = we + (ws - we) * t;
      const Point3 cut{(he[0] + t * (hs[0] - he[0])) / wt, (he[1] + t * (hs[1] - he[1])) / wt, zmax};
      (startFront ? e : s) = cut;
    }
  }
  int cs = G1OUTC(s), ce = G1OUTC(e);
  if (cs == 0 && ce == 0) return 0;
  bool startMoved = false, endMoved = false;
  // Each pass puts one coordinate on its edge, so three passes cover the three axes. The
  // shared-bit test is repeated because a cut can bring the start beside a side that the end is
  // also outside of.
  for (int i = 0; i < 3 && cs != 0; ++i) {
    if ((cs & ce) != 0) return 4;
    G1EDGE(s, e, cs);
    cs = G1OUTC(s);
    startMoved = true;
  }
  for (int i = 0; i < 3 && ce != 0; ++i) {
    G1EDGE(e, s, ce);
    ce = G1OUTC(e);
    endMoved = true;
  }
  // Bit 1 stands for the start and bit 2 for the end; G1DRAW reads them separately.
  return (startMoved ? 1 : 0) + (endMoved ? 2 : 0);
}

}  // namespace

// The bits follow the order of windowLim, which G1EDGE relies on. A point exactly on a limit
// counts as inside, and the depth bits 16 and 32 stay clear for a 2-D window.
int G1OUTC(const std::array<float, 3>& p) {
  const std::array<float, 6>& w = g.windowLim;
  int code = 0;
  if (p[0] < w[0]) code |= 1;
  if (p[0] > w[1]) code |= 2;
  if (p[1] < w[2]) code |= 4;
  if (p[1] > w[3]) code |= 8;
  if (g.windowDim != 2) {
    if (p[2] < w[4]) code |= 16;
    if (p[2] > w[5]) code |= 32;
  }
  return code;
}

// Line type 0 sends nothing: it only stores the point and lifts the pen, so that several moves in
// a row cost one move code at the next visible line. g.prevPoint holds the transformed, unclipped,
// homogeneous point.
void G1DRAW(int lineType, int kind) {
  Vec4 p = g.workVector;
  if (g.modelActive) G1VMUL(g.model, p, p);
  if (kind >= 1 && kind <= 3) {
    // Relative vectors come with w = 0, so the matrix adds no translation to them and the sum
    // keeps the w of the previous point: (2, 3, 0, 1) plus (1, 0, 0, 0) gives (3, 3, 0, 1).
    for (std::size_t i = 0; i < 4; ++i) p[i] += g.prevPoint[i];
  }
  bool endMoved = false;
  if (lineType != 0) {
    Point3 e = divided(p);
    // With clipping off and the pen down, the device already stands at the start, so only the end
    // is needed.
    if (g.clipOn || g.penUp) {
      Point3 s = divided(g.prevPoint);
      bool startMoved = false;
      if (g.clipOn) {
        const int r = G1CLIP(s, e, g.prevPoint, p);
        if (r == 4) {
          // The true end is kept though nothing was drawn, so the next segment is clipped from the
          // right place.
          g.prevPoint = p;
          g.penUp = true;
          return;
        }
        startMoved = (r & 1) != 0;
        endMoved = (r & 2) != 0;
      }
      // The device needs a move if it does not stand at the start, or if clipping shifted the
      // start to an edge.
      if (g.penUp || startMoved) emitPoint(pic::kMove, s);
    }
    if (lineType != g.devLineType) {
      g.devLineType = lineType;
      G1EMT1(pic::kControl, pic::kLineType, lineType);
    }
    emitPoint(kind == 2 ? pic::kTextEnd : (kind == 3 ? pic::kTextAnchor : pic::kDraw), e);
    g.penUp = false;
    // An anchor leaves g.prevPoint alone, so the next relative point is measured from the same
    // base.
    if (kind == 3) return;
  }
  g.prevPoint = p;
  // After a cut the device stands on the window edge and not at p, so the next line must begin
  // with a move.
  g.penUp = endMoved || lineType == 0;
}

void relativeLine(float dx, float dy, int lineType, int kind, bool moveCurrent) {
  if (moveCurrent) {
    g.curPoint[0] += dx;
    g.curPoint[1] += dy;
  }
  g.workVector = {dx, dy, 0, 0};
  G1DRAW(lineType, kind);
}

void selectSolidLine() {
  if (g.devLineType == 1) return;
  // The stored type must follow what the device was sent, because G1DRAW sends a line type only
  // when it differs.
  g.devLineType = 1;
  G1EMT1(pic::kControl, pic::kLineType, 1);
}

}  // namespace gk

// ---- lines ----

int LINE(float x, float y, int lineType) {
  // The current point is set before the entry check, so it moves even when the call is turned
  // away.
  g.curPoint[0] = x;
  g.curPoint[1] = y;
  if (!G1ENTR(rno::LINE, entry::kPicture)) return g.callStatus;
  // The argument number must be in the record before G1RANG, which may report with it.
  g.err.argument = 3;
  lineType = G1RANG(lineType, 0, 255);
  g.workVector = {x, y, g.curPoint[2], 1};
  gk::G1DRAW(lineType, 0);
  return g.callStatus;
}

int LINE3(float x, float y, float z, int lineType) {
  g.curPoint = {x, y, z};
  if (!G1ENTR(rno::LINE3, entry::kPicture)) return g.callStatus;
  g.err.argument = 4;
  lineType = G1RANG(lineType, 0, 255);
  g.workVector = {x, y, z, 1};
  gk::G1DRAW(lineType, 0);
  return g.callStatus;
}

int LINER(float dx, float dy, int lineType) {
  g.curPoint[0] += dx;
  g.curPoint[1] += dy;
  if (!G1ENTR(rno::LINER, entry::kPicture)) return g.callStatus;
  g.err.argument = 3;
  lineType = G1RANG(lineType, 0, 255);
  g.workVector = {dx, dy, 0, 0};
  gk::G1DRAW(lineType, 1);
  return g.callStatus;
}

// ---- polygons ----

namespace {

int polygon(int routine, std::span<const float> x, std::span<const float> y, const float* z,
            std::size_t zsize, int n, int itype, int argN) {
  if (!G1ENTR(routine, entry::kPicture)) return g.callStatus;
  // The shortest array limits n, so no vertex is read past the end of a span.
  std::size_t room = std::min(x.size(), y.size());
  if (z != nullptr) room = std::min(room, zsize);
  if (!gk::g1CheckRange(argN, n, 3, static_cast<int>(std::min<std::size_t>(room, 10000)))) {
    return g.callStatus;
  }
  if (itype < 1 || itype > 127) {
    // A fill code the device layer does not know: the outline only.
    g.err.argument = argN + 1;
    // 112 has severity 2: the call goes on with style 2.
    G1ERR(112, itype);
    itype = 2;
  }
  g.fillStyle = itype;
  const int caps = gk::currentSlot().caps;
  // Kinds 1 and 2 are the style itself; higher styles become a pattern (4) if the device has bit
  // 0x20, else a hatch (3).
  const int kind = itype <= 2 ? itype : ((caps & 0x20) != 0 ? 4 : 3);
  if (itype >= 3) gk::G1EMT1(pic::kFill, pic::kFillStyle, kind == 3 ? 1 : 2);
  const bool clipWas = g.clipOn;
  // The line path must not cut the edges one by one while the polygon is drawn; the setting is put
  // back at the end.
  g.clipOn = false;
  // Hatches are always computed here, patterns only when one of the bits 0x0E is set: caps 0x20
  // leaves the fill to the device, 0x22 does not.
  const bool software = kind == 3 || (kind == 4 && (caps & 0x0E) != 0);
  if (!software) gk::G1EMT1(pic::kControl, pic::kPolygon, kind == 4 ? 2 : itype);

  const float zc = g.curPoint[2];
  auto zOf = [&](int i) { return z != nullptr ? z[i] : zc; };
  const std::size_t un = static_cast<std::size_t>(n);
  g.curPoint = {x[0], y[0], zOf(0)};
  std::vector<float> fx, fy, fz;  // the polygon to fill, in user coordinates
  bool ok = true;
  if (clipWas) {
    gk::ClipperState& c = gk::clipper();
    c.count = 0;
    // A software fill only collects the clipped outline; otherwise the clipper draws it directly.
    const int mode = software ? 1 : 0;
    for (int i = 0; i < n; ++i) {
      g.workVector = {x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)], zOf(i), 1};
      if (g.modelActive) G1VMUL(g.model, g.workVector, g.workVector);
      gk::G1PCLP(i == 0 ? 0 : 1, mode);
      // The clipper's arrays have 10002 entries filled from index 1, so feeding stops before they
      // are full; the warning lets the vertices gathered so far be used.
      if (c.count > 9999) {
        G1ERR(512, c.count);
        break;
      }
    }
    gk::G1PCLP(-1, mode);
    if (software && c.count > 1) {
      const int m = c.count - 1;
      // The vertices were transformed before clipping, but the fill routines take user
      // coordinates, so the matrix has to be undone.
      Mat4 inverse = g.model;
      if (g.modelActive && G1INV4(inverse) != 0) {
        // 503 has severity 3, so g1Report ends an open picture; ok then keeps the fill from
        // starting.
        gk::g1Report(503, -1);
        ok = false;
      }
      for (int i = 1; ok && i <= m; ++i) {
        Vec4 v{c.x[static_cast<std::size_t>(i)], c.y[static_cast<std::size_t>(i)], c.z[static_cast<std::size_t>(i)], 1};
        if (g.modelActive) {
          G1VMUL(inverse, v, v);
          // The inverse can leave w different from 1, so the result is divided back to plain
          // coordinates.
          for (std::size_t k = 0; k < 3; ++k) v[k] /= v[3];
        }
        fx.push_back(v[0]);
        fy.push_back(v[1]);
        fz.push_back(v[2]);
      }
    }
  } else if (!software) {
    // The index runs to n inclusive and wraps, which closes the outline: four vertices are visited
    // as 0, 1, 2, 3, 0, the first as a move.
    for (std::size_t i = 0; i <= un; ++i) {
      const std::size_t j = i % un;
      g.workVector = {x[j], y[j], zOf(static_cast<int>(j)), 1};
      gk::G1DRAW(i == 0 ? 0 : 1, 0);
    }
  } else {
    // The fill routines get n vertices with none repeated, starting at the second: a triangle is
    // passed as 1, 2, 0.
    for (std::size_t i = 1; i <= un; ++i) {
      const std::size_t j = i % un;
      fx.push_back(x[j]);
      fy.push_back(y[j]);
      fz.push_back(zOf(static_cast<int>(j)));
    }
  }
  // Clipping may leave fewer than three vertices, which enclose nothing to fill.
  if (software && ok && fx.size() >= 3) {
    const int m = static_cast<int>(fx.size());
    if (kind == 3) {
      gk::G1HTCH(fx, fy, fz, m);
    } else {
      gk::G1PATF(fx, fy, fz, m);
    }
  }
  if (!software) gk::G1EMT1(pic::kControl, pic::kPolygon, 0);
  g.clipOn = clipWas;
  if (software || clipWas) {
    Vec4 first{x[0], y[0], zOf(0), 1};
    if (g.modelActive) G1VMUL(g.model, first, first);
    // Fills and clipping leave the drawing position elsewhere, so it is set to the first vertex
    // with the pen up. The plain device outline has already ended there through G1DRAW.
    g.prevPoint = first;
    g.penUp = true;
  }
  return g.callStatus;
}

}  // namespace

int POLY(std::span<const float> x, std::span<const float> y, int n, int itype) {
  // The last value is the place of n in the argument list, used in error reports; the style
  // follows it.
  return polygon(rno::POLY, x, y, nullptr, 0, n, itype, 3);
}

int POLY3(std::span<const float> x, std::span<const float> y, std::span<const float> z, int n,
          int itype) {
  return polygon(rno::POLY3, x, y, z.data(), z.size(), n, itype, 4);
}

// ---- markers ----

int MARKER(int markerType) {
  if (!G1ENTR(rno::MARKER, entry::kPicture)) return g.callStatus;
  g.err.argument = 1;
  markerType = G1RANG(markerType, 0, 255);
  const Vec4& prev = g.prevPoint;
  const std::array<float, 3> pos{prev[0] / prev[3], prev[1] / prev[3], prev[2] / prev[3]};
  // A marker is dropped whole when its centre is outside the window. This return comes before the
  // size and the move, so both stay pending for the next visible output.
  if (g.clipOn && ((g.windowDim != 2 && prev[3] < 1e-6f) || gk::G1OUTC(pos) != 0)) {
    return g.callStatus;
  }
  if (g.markerSizeNew) {
    const float size[1] = {g.markerSize};
    gk::G1EMTR(pic::kAttribute, pic::kMarkerSize, size, 1);
    g.markerSizeNew = false;
  }
  if (g.penUp) {
    gk::G1EMTR(pic::kPoint, pic::kMove, pos, 3);
    g.penUp = false;
  }
  gk::G1EMT1(pic::kControl, pic::kMarker, markerType);
  return g.callStatus;
}

int MSIZE(float size) {
  if (!G1ENTR(rno::MSIZE, entry::kNone)) return g.callStatus;
  if (size < 0) {
    g.err.argument = 1;
    // The record's value is an integer, so the bits of the real are stored unchanged; the old
    // marker size stays in force.
    G1ERR(112, std::bit_cast<int>(size));
    return g.callStatus;
  }
  g.markerSize = size;
  // The size is only noted here, since no picture need be open; MARKER sends it before the next
  // marker drawn.
  g.markerSizeNew = true;
  return g.callStatus;
}

int CLICTL(int on) {
  if (!G1ENTR(rno::CLICTL, entry::kNone)) return g.callStatus;
  g.err.argument = 1;
  g.clipOn = G1RANG(on, 0, 1) == 1;
  return g.callStatus;
}

}  // namespace wr
