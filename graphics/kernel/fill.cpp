// graphics/kernel/fill.cpp: the polygon clipper (reentrant, in homogeneous
// coordinates, stage by stage against the window planes), the fill-style
// table, the hatch and pattern fills and the definitions sent to devices.
#include <array>
#include <cmath>

#include "graphics/kernel/fill_styles.h"
#include "graphics/kernel/gstate.h"

namespace wr::gk {

namespace {

using Point3 = std::array<float, 3>;

// Stages count down from this number, so with z limits planes 6 and 5 come first; a
// two-dimensional window starts at 4 and leaves z unclipped.
int topStage() { return g.windowDim == 2 ? 4 : 6; }

// Whether the point lies outside the plane of stage k (a point on the
// plane is inside): 1 x >= w xmin, 2 x <= w xmax, 3 y >= w ymin,
// 4 y <= w ymax, 5 z >= w zmin, 6 z <= w zmax.
bool G1PCLT(int k, const Vec4& v) {
  const float limit = g.windowLim[static_cast<std::size_t>(k - 1)] * v[3];
  const float c = v[static_cast<std::size_t>((k - 1) / 2)];
  // The negated comparisons make a NaN coordinate count as outside.
  return (k % 2 == 1) ? !(c >= limit) : !(c <= limit);
}

// The intersection of the edge from `last` to `cur` with the plane of
// stage k.
Vec4 G1PCLX(int k, const Vec4& last, const Vec4& cur) {
  const std::size_t c = static_cast<std::size_t>((k - 1) / 2);
  const float f = g.windowLim[static_cast<std::size_t>(k - 1)];
  const float dcur = f * cur[3] - cur[c], dlast = f * last[3] - last[c];
  // Needs the two points on different sides of the plane, otherwise the divisor can be 0. With
  // limit 0 and w 1, x going from last 3 to cur -1 gives dcur 1, dlast -3, t 0.25 and the crossing
  // at x = 0.
  const float t = dcur / (dcur - dlast);
  Vec4 r{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (i != c) r[i] = cur[i] + t * (last[i] - cur[i]);
  }
  r[3] = cur[3] + t * (last[3] - cur[3]);
  // Set from the limit rather than interpolated, so rounding cannot put the new point off its
  // plane.
  r[c] = f * r[3];
  return r;
}

// A vertex that has passed every stage, already divided by w.
void emitOutput(const Point3& p) {
  ClipperState& c = clipper();
  // State 1 means nothing has been output yet; the first vertex is kept so that G1PCLP can close
  // the outline with it. States 1 and 3 double as the move and draw types.
  if (c.outputState == 1) {
    c.firstOut = p;
    selectSolidLine();
  }
  if (c.mode <= 0) {
    G1EMTR(pic::kPoint, c.outputState, p, 3);
  } else {
    // Mode 1 only collects, mode 2 collects and emits. Storage starts at index 1 and can reach
    // 10001; later vertices are dropped, in mode 2 from the output too.
    if (c.count > 10000) return;
    ++c.count;
    const std::size_t i = static_cast<std::size_t>(c.count);
    c.x[i] = p[0];
    c.y[i] = p[1];
    c.z[i] = p[2];
    if (c.mode == 2) G1EMTR(pic::kPoint, c.outputState, p, 3);
  }
  c.outputState = 3;
}

// Passes a vertex down through the planes by recursion; stage 0 is the output. Each stage
// remembers its first and last vertex, and an edge that crosses the plane sends the crossing point
// on before the vertex itself.
void enter(int k, const Vec4& v) {
  ClipperState& c = clipper();
  if (k == 0) {
    emitOutput({v[0] / v[3], v[1] / v[3], v[2] / v[3]});
    return;
  }
  ClipStage& st = c.stage[static_cast<std::size_t>(k)];
  const bool out = G1PCLT(k, v);
  // Stages below lowest have seen no vertex of this polygon, so there is no edge to test yet.
  if (k < c.lowest) {
    st.first = st.last = v;
    c.lowest = k;
    if (!out) enter(k - 1, v);
    return;
  }
  if (out == G1PCLT(k, st.last)) {
    st.last = v;
    if (!out) enter(k - 1, v);
    return;
  }
  const Vec4 x = G1PCLX(k, st.last, v);
  st.last = v;
  st.pending = -1;
  enter(k - 1, x);
  st.pending = 0;
  if (!out) enter(k - 1, v);
}

// Needs n of at least 1. The index wraps to close the outline: n = 4 sends a move to vertex 0,
// then draws to 1, 2, 3 and 0.
void devicePolygon(int style, std::span<const float> x, std::span<const float> y,
                   std::span<const float> z, int n) {
  G1EMT1(pic::kControl, pic::kPolygon, style);
  for (int i = 0; i <= n; ++i) {
    const std::size_t j = static_cast<std::size_t>(i % n);
    const Point3 p{x[j], y[j], z[j]};
    G1EMTR(pic::kPoint, i == 0 ? pic::kMove : pic::kDraw, p, 3);
  }
  G1EMT1(pic::kControl, pic::kPolygon, 0);
}

// The vertices through the modelling matrix into window coordinates.
void toWindow(std::span<float> x, std::span<float> y, std::span<float> z, int n) {
  if (!g.modelActive) return;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    Vec4 v{x[i], y[i], z[i], 1};
    G1VMUL(g.model, v, v);
    x[i] = v[0] / v[3];
    y[i] = v[1] / v[3];
    z[i] = v[2] / v[3];
  }
}

}  // namespace

// One shared state carries a polygon from one G1PCLP call to the next, so two polygons cannot be
// interleaved.
ClipperState& clipper() {
  static ClipperState state;
  return state;
}

// Styles above 10 repeat the eight rows: 11 gives 3, 18 gives 10, 19 gives 3 again.
int styleRow(int style) {
  if (style >= 3 && style <= 10) return style;
  if (style < 3) return 3;
  return (style - 11) % 8 + 3;
}

// Code 0 starts a polygon and a positive code continues it, both taking the vertex from
// g.workVector; a negative code closes it.
void G1PCLP(int code, int mode) {
  ClipperState& c = clipper();
  c.mode = mode;
  if (code >= 0) {
    if (code == 0) {
      c.lowest = 999;
      c.outputState = 1;
    }
    enter(topStage(), g.workVector);
    return;
  }
  // Closing runs from the top stage down because a crossing found here can change the last vertex,
  // and even lowest, for the stages below.
  for (int k = topStage(); k >= 1 && k >= c.lowest; --k) {
    ClipStage& st = c.stage[static_cast<std::size_t>(k)];
    if (G1PCLT(k, st.last) != G1PCLT(k, st.first)) {
      const Vec4 x = G1PCLX(k, st.last, st.first);
      st.pending = 1;
      enter(k - 1, x);
    }
  }
  if (c.outputState == 3) emitOutput(c.firstOut);
}

// Style must be 3 to 10, as it indexes the tables directly.
void G1FDEF(int mode, int style) {
  DeviceSlot& slot = currentSlot();
  const FillStyle& row = kFillStyles[static_cast<std::size_t>(style - 3)];
  DrvBuf& b = g.buf;
  if (mode == 1) {
    b.count() = 3;
    b.command() = picCommand(pic::kColour, pic::kHatchDef, 2);
    b.word[2] = style;
    b.word[3] = hatchDefinitionValue(row);
    G1ROUT();
    slot.hatchSent[static_cast<std::size_t>(style - 3)] = true;
    return;
  }
  const int total = row.nx * row.ny;
  int at = 0;
  for (;;) {
    b.word[3] = row.nx;
    b.word[4] = row.ny;
    // Cells fill words 5 to 120, 116 per command. A 32 x 32 pattern takes nine commands: eight
    // full ones marked with style + 256, then one with 96 cells.
    int w = 5;
    while (at < total && w <= DrvBuf::kWords) b.word[static_cast<std::size_t>(w++)] = row.cells[static_cast<std::size_t>(at++)];
    const bool more = at < total;
    b.word[2] = more ? style + 256 : style;
    b.command() = picCommand(pic::kColour, pic::kPatternDef, w - 2);
    b.count() = w - 1;
    G1ROUT();
    if (!more) break;
  }
  slot.patternSent[static_cast<std::size_t>(style - 3)] = true;
}

// The caller's arrays are overwritten with the transformed vertices; G1PATF does the same.
void G1HTCH(std::span<float> x, std::span<float> y, std::span<float> z, int n) {
  toWindow(x, y, z, n);
  const int style = g.fillStyle;
  const DeviceSlot& slot = currentSlot();
  if ((slot.caps & 0x10) != 0 && style <= slot.hatchStyles) {
    // A definition goes out once per device slot, before the first polygon that uses it; styles
    // above 10 are sent without one.
    if (style <= 10 && !slot.hatchSent[static_cast<std::size_t>(style - 3)]) G1FDEF(1, style);
    devicePolygon(style, x, y, z, n);
    return;
  }
  selectSolidLine();
  G1SCAN(1, x, y, z, n);
}

void G1PATF(std::span<float> x, std::span<float> y, std::span<float> z, int n) {
  const int style = g.fillStyle;
  const DeviceSlot& slot = currentSlot();
  const bool known = style <= slot.patternStyles;
  const bool byDevice = (slot.caps & 0x08) != 0 && known;
  const bool spans = (slot.caps & 0x04) != 0 && known;
  if ((byDevice || spans) && style <= 10 && !slot.patternSent[static_cast<std::size_t>(style - 3)]) {
    G1FDEF(2, style);
  }
  if (byDevice) {
    toWindow(x, y, z, n);
    devicePolygon(style, x, y, z, n);
    return;
  }
  Mat4 r, m, rm;
  G1RMAT(r);
  if (g.modelActive) {
    m = g.model;
  } else {
    G1IDEN(m);
  }
  G1MMUL(r, m, rm);
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    Vec4 v{x[i], y[i], z[i], 1};
    G1VMUL(rm, v, v);
    x[i] = v[0] / v[3];
    // Rows become whole numbers, cut towards zero: 12.7 gives 12.
    y[i] = std::trunc(v[1] / v[3]);
    z[i] = v[2] / v[3];
  }
  // A device that takes pattern spans itself gets no software fill bracket around the scan.
  if (!spans) G1EMT1(pic::kFill, pic::kSoftPattern, 1);
  G1SCAN(0, x, y, z, n);
  if (!spans) G1EMT1(pic::kFill, pic::kSoftPattern, 0);
}

}  // namespace wr::gk
