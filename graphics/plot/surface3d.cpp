// graphics/plot/surface3d.cpp: a height matrix drawn as a wire-mesh surface
// with its hidden lines removed, grid lines on the walls of the 3-D box, and
// 3-D axes placed on edges of the box for the 2-D axis machinery to draw
// and label.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/m3stat.h"
#include "graphics/plot/numeric.h"
#include "graphics/plot/plot.h"
#include "graphics/plot/plot3d.h"

namespace wr {

namespace {

// An i or j of 0 would wrap round to a huge index, so M3GRID's node pair (0, 0) must not come
// here. Example: node (3, 2) with nx = 10 is index 1 * 10 + 2 = 12.
std::size_t at(int i, int j, int nx) {  // 1-based node
  return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(i - 1);
}

// The z range of a surface whose heights run from lo to hi over x from
// xmin to xmax: a flat one is widened by a thousandth of its height or of
// the x range, and at least so far that the range is not empty.
void widenFlat(float lo, float& hi, float xmin, float xmax) {
  // With lo = 5 and x from 0 to 10 a flat surface gets hi = max(5.005, 5.01) = 5.01. For a
  // negative lo the first term falls below lo, so the x range decides.
  if (hi - lo >= 1e-6f) return;
  hi = std::max(1.001f * lo, lo + 0.001f * (xmax - xmin));
  // The widening can be lost in float rounding: lo = -1e9 with an x range of 10 stays at -1e9. The
  // fallback then adds a thousandth of the height, 1e6 here.
  if (!(hi > lo)) {
    hi = static_cast<float>(lo + std::max(0.001 * std::fabs(static_cast<double>(lo)), 1e-3));
  }
}

// Draws one mesh line through `count` nodes; node(k) gives the k-th (i, j).
template <class Node>
void meshLine(std::span<const float> z, int nx, std::span<const int> nodmap, int count, Node node) {
  // An undefined node is drawn at the base level. Going from a defined to an undefined node, the
  // line first drops vertically at the old node and then runs along the base; the other way it
  // runs along the base and then rises at the new node. The previous node is kept for that drop.
  const M3Stat& m = m3stat();
  int pi = 0, pj = 0;
  bool previousDefined = false;
  for (int k = 0; k < count; ++k) {
    const auto [i, j] = node(k);
    const float x = m.xmin + static_cast<float>(i - 1) * m.dx, y = m.ymin + static_cast<float>(j - 1) * m.dy;
    const float h = z[at(i, j, nx)];
    const bool defined = !undefinedHeight(h);
    if (k == 0) {
      // Pen 0 only moves to the first node, so successive mesh lines are not joined.
      M3PEN(z, nx, nodmap, x, y, defined ? h : m.base, i, j, 0);
    } else if (previousDefined && defined) {
      M3PEN(z, nx, nodmap, x, y, h, i, j, m.pen);
    } else if (previousDefined) {
      const float px = m.xmin + static_cast<float>(pi - 1) * m.dx, py = m.ymin + static_cast<float>(pj - 1) * m.dy;
      M3PEN(z, nx, nodmap, px, py, m.base, pi, pj, m.pen);
      M3PEN(z, nx, nodmap, x, y, m.base, i, j, m.pen);
    } else {
      M3PEN(z, nx, nodmap, x, y, m.base, i, j, m.pen);
      if (defined) M3PEN(z, nx, nodmap, x, y, h, i, j, m.pen);
    }
    pi = i;
    pj = j;
    previousDefined = defined;
  }
}

// The positions of the grid lines of one axis of the box between v and w
// with label step c: n per step (n < 0: -n logarithmic lines per decade).
// The axis record receives the range, the step and the ticks.
std::vector<float> gridPositions(float v, float w, float c, int n) {
  // Positions come out in ascending order. The record written here is the shared current-axis
  // record, so after several calls it describes the last axis computed, with a first tick that may
  // lie below the range.
  std::vector<float> out;
  // The negated tests also catch NaN. A zero or negative step, a falling range or more than 10000
  // steps gives no lines and leaves the axis record untouched.
  if (!(c > 0) || !std::isfinite(c) || !(w >= v) || (static_cast<double>(w) - v) / c > 10000) return out;
  // Truncation goes towards zero, so the two offsets make q round up for either sign of v: e
  // becomes the first multiple of c at or above v, give or take a thousandth of a step.
  const double q = v < 0 ? v / c - 0.001 : v / c + 0.999;
  double e = std::trunc(q) * c;
  // Starting one step lower lets the subdivisions between v and the first multiple be found. For v
  // = 1, w = 9, c = 2, e goes from 2 to 0, and n = 2 then yields 1, 2, 3 and so on to 9.
  if (e > v - 1e-6) e -= c;
  const int g = truncToInt((w - e) / c + 1.001);
  // When the range ends between two multiples, one more tick is counted so that the last partial
  // step is subdivided too. In the case of 1 to 9 by 2, g = 5 ends at 8 and count becomes 6.
  const int count = w - 1e-6 > e + (g - 1) * static_cast<double>(c) ? g + 1 : g;
  CurAx& cur = pstate().cur;
  cur.dataStart = v;
  cur.dataEnd = w;
  cur.step = c;
  cur.firstTick = static_cast<float>(e);
  cur.tickCount = count;
  const int lines = n < 0 ? -n : n;
  for (int k = 1; k < count; ++k) {
    const double ek = e + (k - 1) * static_cast<double>(c);
    for (int b = 1; b <= lines; ++b) {
      // The logarithmic form spaces lines by the mantissas 1 to 10 within a step: n = -9 and c = 1
      // gives offsets 0, 0.301, 0.477 and so on, the logarithms of 1, 2, 3.
      const double pos = n > 0 ? ek + (b - 1) * static_cast<double>(c) / n
                               : ek + std::log10(1 + (b - 1) * 9.0 / lines) * c;
      if (pos > w + 1e-6) return out;
      if (pos < v - 1e-6) continue;
      out.push_back(static_cast<float>(pos));
    }
  }
  // The loop stops before the last tick, which is added here only if it lies in the range.
  const double final = e + (count - 1) * static_cast<double>(c);
  if (final <= w + 1e-6) out.push_back(static_cast<float>(final));
  return out;
}

}  // namespace

// Works in a fixed order: check the input, store the grid and ranges in M3Stat, build the view,
// classify every node, then draw. The grid, view and hidden flag stay in M3Stat after the return,
// where M3GRID uses them.
int PLOMA3(std::span<const float> z, int nx, int ny, float xmin, float xmax, float ymin, float ymax,
           std::span<int> nodmap, int lwork) {
  P3ENTR(prno::PLOMA3);
  M3Stat& m = m3stat();
  PState& s = pstate();
  nx = plRange(2, nx, 2, 1000);
  ny = plRange(3, ny, 2, 1000);
  if (!(xmin < xmax) || !std::isfinite(xmax - xmin)) {
    (void)plRefuse(4, 114, 0);
    return PLEXIT();
  }
  if (!(ymin < ymax) || !std::isfinite(ymax - ymin)) {
    (void)plRefuse(6, 114, 0);
    return PLEXIT();
  }
  // One word holds 16 nodes, rounded up: 50 by 41 is 2050 nodes and needs 129 words.
  const int need = (nx * ny + 15) / 16;
  if (lwork < need || nodmap.size() < static_cast<std::size_t>(need)) {
    plRaise(9, 714, lwork);
    return PLEXIT();
  }
  if (z.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny)) {
    (void)plRefuse(1, 113, nx * ny);
    return PLEXIT();
  }
  // The limits start crossed, so they remain crossed exactly when no height is defined.
  float zmin = kUndefined, zmax = -kUndefined;
  for (int k = 0; k < nx * ny; ++k) {
    const float h = z[static_cast<std::size_t>(k)];
    if (undefinedHeight(h)) continue;
    zmin = std::min(zmin, h);
    zmax = std::max(zmax, h);
  }
  if (zmin > zmax) {
    plRaise(1, 112, 0);  // no defined height: nothing to draw
    return PLEXIT();
  }

  m.xmin = xmin;
  m.xmax = xmax;
  m.ymin = ymin;
  m.ymax = ymax;
  m.nx = nx;
  m.ny = ny;
  m.dx = (xmax - xmin) / static_cast<float>(nx - 1);
  m.dy = (ymax - ymin) / static_cast<float>(ny - 1);
  m.rdx = 1.0f / m.dx;
  m.rdy = 1.0f / m.dy;
  const float ranges[2][2] = {{xmin, xmax}, {ymin, ymax}};
  for (std::size_t a = 0; a < 2; ++a) {
    // An axis the caller defined keeps its range. For x and y NICLAB supplies just the step and
    // the exact matrix range is kept; for z below, its rounded limits become the range.
    if (s.changed[a] != 0) continue;
    s.dataStart[a] = ranges[a][0];
    s.dataEnd[a] = ranges[a][1];
    float lo = 0, hi = 0, step = 0;
    if (g1Refused(NICLAB(ranges[a][0], ranges[a][1], 5, lo, hi, step))) return PLEXIT();
    s.step[a] = step;
  }
  if (s.changed[2] == 0) {
    float top = zmax;
    widenFlat(zmin, top, xmin, xmax);
    float lo = 0, hi = 0, step = 0;
    if (g1Refused(NICLAB(zmin, top, 5, lo, hi, step))) return PLEXIT();
    s.dataStart[2] = lo;
    s.dataEnd[2] = hi;
    s.step[2] = step;
  }
  // A caller's z axis may be falling, hence the minimum and maximum. It may also be narrower than
  // the heights, so zlo and zhi are widened to take them in.
  m.lo = std::min(s.dataStart[2], s.dataEnd[2]);
  m.hi = std::max(s.dataStart[2], s.dataEnd[2]);
  m.tol = (m.hi - m.lo) * 1e-4f;
  m.base = m.lo;
  m.zlo = std::min(m.lo, zmin);
  m.zhi = std::max(m.hi, zmax);

  // The box may have changed with the ranges above, so any earlier view is dropped before M3VIEW.
  m.viewValid = 0;
  if (!M3VIEW()) return PLEXIT();
  (void)plNote(BGNTRN());
  (void)plNote(MODTRN(0));
  // A refused view must still close the BGNTRN bracket before leaving.
  if (g1Refused(plNote(COMP(m.view)))) {
    (void)plNote(ENDTRN());
    return PLEXIT();
  }
  m.hidden = true;
  // The whole node map is filled before the first line is drawn, because each mesh line is handed
  // the map. Undefined nodes are tested at the base level, the height at which meshLine draws
  // them.
  for (int j = 1; j <= ny; ++j) {
    const float y = ymin + static_cast<float>(j - 1) * m.dy;
    for (int i = 1; i <= nx; ++i) {
      const float h = z[at(i, j, nx)];
      const float x = xmin + static_cast<float>(i - 1) * m.dx;
      setNodeCode(nodmap, nx, i, j, VISPT3(z, nx, x, y, undefinedHeight(h) ? m.base : h));
    }
  }
  // Lines along x, then along y, each running back over the last.
  for (int j = 1; j <= ny; ++j) {
    const bool up = j % 2 == 1;
    meshLine(z, nx, nodmap, nx, [&](int k) { return std::pair{up ? k + 1 : nx - k, j}; });
  }
  for (int i = 1; i <= nx; ++i) {
    const bool up = i % 2 == 1;
    meshLine(z, nx, nodmap, ny, [&](int k) { return std::pair{i, up ? k + 1 : ny - k}; });
  }
  (void)plNote(ENDTRN());
  return PLEXIT();
}

// Sorts the walls into back and front, then draws each chosen wall with hiding switches of its own
// in M3Stat, which M3PEN and M3LIN work under.
int M3GRID(int iwall, int ngx, int ngy, int ngz, int iside, int iedge, std::span<const float> zm, int nx,
           std::span<const int> nodmap) {
  P3ENTR(prno::M3GRID);
  M3Stat& m = m3stat();
  const PState& s = pstate();
  iwall = plRange(1, iwall, 0, 127);
  ngx = plRange(2, ngx, -100, 100);
  ngy = plRange(3, ngy, -100, 100);
  ngz = plRange(4, ngz, -100, 100);
  iside = plRange(5, iside, 0, 2);
  iedge = plRange(6, iedge, 0, 2);
  if (!viewUpToDate()) return PLEXIT();
  // While a surface hides lines, the matrix passed must have the shape stored by PLOMA3.
  if (m.hidden && (nx != m.nx || zm.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(m.ny))) {
    (void)plRefuse(8, 113, nx);
    return PLEXIT();
  }
  if ((iwall & 15) == 0) iwall |= 15;

  const float bx[2] = {s.dataStart[0], s.dataEnd[0]}, by[2] = {s.dataStart[1], s.dataEnd[1]};
  const float lo = s.dataStart[2], hi = s.dataEnd[2];
  // Which walls the viewer sees from inside the box.
  bool back[4] = {false, false, false, false};
  // If neither a wall filter nor a hiding surface is in force, all flags stay false and every wall
  // takes the front branch below, where nothing is hidden.
  if ((iwall & 96) != 0 || m.hidden) {
    const float et = m.eyeVec[0], ex = m.eyeVec[1], ey = m.eyeVec[2];
    if (m.parallel != 0) {
      back[0] = ex > 0;
      back[1] = ex <= 0;
      back[2] = ey > 0;
      back[3] = ey <= 0;
    } else {
      // In perspective ex / et is the eye's x. For a box from 0 to 10, an eye at 25 makes only the
      // xmin wall a back wall, while an eye at 5 makes both x walls back walls.
      back[0] = ex / et > bx[0];
      back[1] = ex / et < bx[1];
      back[2] = ey / et > by[0];
      back[3] = ey / et < by[1];
    }
  }
  bool selected[4], drawn[4];
  for (int w = 0; w < 4; ++w) {
    selected[w] = (iwall & (1 << w)) != 0;
    drawn[w] = selected[w];
    // With both bits 32 and 64 set neither test matches, so the selection stands unfiltered.
    if ((iwall & 96) == 32) drawn[w] = drawn[w] && back[w];
    if ((iwall & 96) == 64) drawn[w] = drawn[w] && !back[w];
  }
  bool xEdge = iedge == 2, yEdge = iedge == 2;
  if (iedge == 1) {
    // This looks at the selected walls, not the drawn ones: a front wall left out by bit 32 still
    // makes its edges hide.
    xEdge = (selected[0] && !back[0]) || (selected[1] && !back[1]);
    yEdge = (selected[2] && !back[2]) || (selected[3] && !back[3]);
  }

  (void)plNote(BGNTRN());
  (void)plNote(MODTRN(0));
  (void)plNote(COMP(m.view));
  const int savedSide = m.sideMode;
  const bool savedHidden = m.hidden;
  m.sideMode = iside;
  const std::vector<float> xs = ngx != 0 ? gridPositions(bx[0], bx[1], s.step[0], ngx) : std::vector<float>{};
  const std::vector<float> ys = ngy != 0 ? gridPositions(by[0], by[1], s.step[1], ngy) : std::vector<float>{};
  const std::vector<float> zs = ngz != 0 ? gridPositions(lo, hi, s.step[2], ngz) : std::vector<float>{};
  const int pen = m.pen;
  for (int w = 0; w < 4; ++w) {
    if (!drawn[w]) continue;
    // Box edges can hide lines on back walls only, and not when iside is 1. Lines on a front wall
    // are drawn uncut when iside is 0.
    if (back[w]) {
      m.xEdge = iside != 1 && xEdge;
      m.yEdge = iside != 1 && yEdge;
      m.hidden = savedHidden;
    } else {
      m.xEdge = m.yEdge = false;
      m.hidden = iside == 0 ? false : savedHidden;
    }
    const bool xWall = w < 2;
    const float fixed = xWall ? bx[w] : by[w - 2];
    // The point of the wall at `across` (y on an x wall, x on a y wall) and height h.
    const auto point = [&](float across, float h) {
      return xWall ? std::array<float, 3>{fixed, across, h} : std::array<float, 3>{across, fixed, h};
    };
    const float a0 = xWall ? by[0] : bx[0], a1 = xWall ? by[1] : bx[1];
    bool flip = false;
    for (const float h : zs) {
      const std::array<float, 3> p = point(flip ? a1 : a0, h), q = point(flip ? a0 : a1, h);
      (void)M3LIN(p[0], p[1], p[2], 0, zm, nx, nodmap);
      (void)M3LIN(q[0], q[1], q[2], pen, zm, nx, nodmap);
      flip = !flip;
    }
    flip = false;
    for (const float c : xWall ? ys : xs) {
      const std::array<float, 3> p = point(c, flip ? hi : lo), q = point(c, flip ? lo : hi);
      // A vertical line stays over one x-y point, so it goes straight to M3PEN; 0, 0 is passed as
      // it belongs to no mesh node.
      M3PEN(zm, nx, nodmap, p[0], p[1], p[2], 0, 0, 0);
      M3PEN(zm, nx, nodmap, q[0], q[1], q[2], 0, 0, pen);
      flip = !flip;
    }
  }
  // These switches are shared with later M3LIN calls, so the caller's settings are put back.
  m.sideMode = savedSide;
  m.hidden = savedHidden;
  m.xEdge = m.yEdge = false;
  (void)plNote(ENDTRN());
  return PLEXIT();
}

// Picks an edge of the box from the eye's position, builds a frame whose u runs along that edge
// with v in a plane turned to the viewer, and stores it with the ticks in the current-axis record
// for AX3LIN.
int AXIS3(int iaxis) {
  P3ENTR(prno::AXIS3);
  iaxis = plRange(1, iaxis, -3, 3);
  // 0 passes the range check but names no axis.
  if (iaxis == 0) {
    plRaise(1, 113, 0);
    return PLEXIT();
  }
  if (!viewUpToDate()) return PLEXIT();
  M3Stat& m = m3stat();
  PState& s = pstate();
  const int a = iaxis < 0 ? -iaxis : iaxis;
  const bool negative = iaxis < 0;
  const float sc[3] = {m.scale[0], m.scale[1], m.scale[2]};
  // The scaled component along axis b (0-based) of the view vector at side
  // k (0 start, 1 end) of the box.
  const auto view = [&](int b, int k) {
    const float bound = k == 0 ? s.dataStart[static_cast<std::size_t>(b)] : s.dataEnd[static_cast<std::size_t>(b)];
    // The values at the two ends share a sign when the eye is beyond both planes and differ when
    // it lies between them. For an eye at 25 and a box from 0 to 10 they are in the ratio 25 to
    // 15; for an eye at 5, 5 to -5.
    return (m.eyeVec[static_cast<std::size_t>(b + 1)] - m.eyeVec[0] * bound) * sc[b];
  };
  const auto bound = [&](int b, int k) {
    return (k == 0 ? s.dataStart[static_cast<std::size_t>(b)] : s.dataEnd[static_cast<std::size_t>(b)]) * sc[b];
  };
  (void)plNote(BGNTRN());
  (void)plNote(MODTRN(0));
  (void)plNote(IDEN());
  // Placement is done in scaled coordinates, so that the rotations do not distort; this inverse
  // scale takes the result back to the data units m.view expects.
  for (int b = 1; b <= 3; ++b) (void)plNote(SCAL(1.0f / sc[b - 1], b));
  bool reversed = false;
  float outward = 1;
  if (a == 3) {
    int i = 0, j = 0;
    // Chooses the vertical edge: i is its x side, j its y side. Seen from (1, -1, 1) both are 0,
    // the edge at xmin, ymin on the viewer's left; a negative axis takes the diagonally opposite
    // one.
    if (view(0, 0) * view(0, 1) >= 0) {
      j = view(0, 0) >= 0 ? 0 : 1;
      i = view(1, j) <= 0 ? 0 : 1;
    } else {
      i = view(1, 0) <= 0 ? 0 : 1;
      j = view(0, i) >= 0 ? 0 : 1;
    }
    if (negative) {
      i = 1 - i;
      j = 1 - j;
    }
    (void)plNote(XLAT3(bound(0, i), bound(1, j), bound(2, 0)));
    (void)plNote(ROTAD(-90, 2));
    const float vx = view(0, i), vy = view(1, j);
    float turn = 0;
    // The labels lie in the y-z plane when the view is mostly along x, otherwise in the x-z plane.
    // The sign of iaxis turns them the other way on the opposite edge.
    if (std::fabs(vx) >= std::fabs(vy)) {
      turn = vx * static_cast<float>(iaxis) < 0 ? 0.0f : 180.0f;
    } else {
      turn = vy * static_cast<float>(iaxis) > 0 ? -90.0f : 90.0f;
    }
    (void)plNote(ROTAD(turn, 1));
    if (negative) {
      (void)plNote(ROTAD(180, 2));
      reversed = true;
    }
  } else {
    const int o = a == 1 ? 1 : 0;  // the other horizontal axis, 0-based
    const int k = negative ? 1 : 0;
    outward = negative ? 1.0f : -1.0f;
    int side = 0;
    bool same = true;
    // Takes the side nearer the eye; seen from (1, -1, 1), axis 1 goes to ymin at the bottom. An
    // eye below the box swaps the side, and a negative axis swaps it again and uses the top.
    if (view(o, 0) * view(o, 1) >= 0) {
      side = view(o, 0) >= 0 ? 1 : 0;
    } else {
      side = std::fabs(view(o, 0)) < std::fabs(view(o, 1)) ? 0 : 1;
      same = negative;
    }
    if (view(2, 0) < 0) side = 1 - side;
    if (negative) side = 1 - side;
    if (a == 1) {
      (void)plNote(XLAT3(bound(0, 0), bound(1, side), bound(2, k)));
    } else {
      (void)plNote(XLAT3(bound(0, side), bound(1, 0), bound(2, k)));
    }
    float turn = a == 1 ? 0.0f : -90.0f;
    // A turn of -90 makes u run against y, so the y axis starts reversed; each further half turn
    // flips that. Seen from (1, -1, 1), axis 2 ends at +90 and is not reversed.
    reversed = a == 2;
    const float u = view(o, side);
    if ((u >= 0 && same) || (u < 0 && !same)) {
      turn += 180;
      reversed = !reversed;
    }
    (void)plNote(ROTAD(turn, 3));
    const float w = view(2, k);
    // Labels stand upright when the eye is more to the side than above, otherwise they lie flat,
    // turned over when seen from below.
    if (std::fabs(u) >= std::fabs(w)) {
      (void)plNote(ROTAD(90, 1));
    } else if (w <= 0) {
      (void)plNote(ROTAD(180, 1));
    }
  }
  Mat4 place{};
  (void)plNote(SAVTRN(place));

  const std::size_t ax = static_cast<std::size_t>(a - 1);
  const float v = s.dataStart[ax], w = s.dataEnd[ax], c = s.step[ax];
  float first = v;
  int ticks = 0;
  if (c != 0 && std::isfinite(c)) {
    const double r = static_cast<double>(v) / c;
    // For a rising axis this is the first multiple of c at or above v, with a small allowance for
    // rounding. From 1 to 9 by 2 it gives first = 2 and 4 ticks: 2, 4, 6, 8.
    first = static_cast<float>(std::trunc(v >= 0 ? r + 0.9999 : r - 0.0001) * c);
    ticks = std::max(0, truncToInt((static_cast<double>(w) - first) / c + 1.0001));
  }
  // Page units per data unit along this axis. On a reversed axis the lengths become negative, so
  // that data still start at the right end of the edge.
  const float l = m.fit * sc[ax];
  const float sign = reversed ? -1.0f : 1.0f;
  CurAx& cur = s.cur;
  // Clears whatever SELAX or gridPositions left in the shared record.
  cur = CurAx{};
  cur.axis = a;
  cur.side = 0;
  cur.outward = outward;
  cur.offset = 0;
  cur.dataStart = v;
  cur.dataEnd = w;
  cur.step = c;
  cur.firstTick = first;
  cur.tickCount = ticks;
  cur.length = sign * (w - v) * l;
  cur.firstTickOffset = sign * (first - v) * l;
  cur.pageStep = sign * c * l;
  cur.is2d = 0;
  (void)plNote(TRAN(m.view));
  (void)plNote(COMP(place));
  (void)plNote(SCAL(1.0f / m.fit, 0));
  (void)plNote(SAVTRN(cur.frame));
  (void)plNote(ENDTRN());
  // The frame was saved inside the bracket, so the axis can be drawn from the record after ENDTRN.
  AX3LIN();
  return PLEXIT();
}

}  // namespace wr
