// graphics/plot/hidden3d.cpp: hidden-line removal against the height
// matrix itself. The line of sight from a point towards the viewer is
// followed across the grid lines of the matrix and its height compared
// with the surface's at every crossing: a point whose line of sight stays
// above the surface is seen from above, one whose line of sight stays below
// it from below, and one whose line of sight passes it on both sides is
// hidden. A segment between points of different visibility is cut where the
// visibility changes, found by halving.
#include <algorithm>
#include <cmath>
#include <limits>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/m3stat.h"
#include "graphics/plot/numeric.h"
#include "graphics/plot/plot3d.h"

namespace wr {

namespace {

// What to draw of a segment, by side mode, previous code and new code:
// 0 nothing, 3 all, 1 or 2 the part whose code is that value (one change),
// -1 or -2 the part of code |value| at the start and the part of the other
// visible code at the end (two changes).
constexpr int kSegment[3][3][3] = {
    {{0, 1, 2}, {1, 3, -1}, {2, -2, 3}},
    {{0, 1, 0}, {1, 3, 1}, {0, 1, 0}},
    {{0, 0, 2}, {0, 0, 2}, {2, 2, 3}},
};

constexpr double kInf = std::numeric_limits<double>::infinity();

// The walk of one line of sight: what it has seen so far.
struct Sight {
  bool above = false, below = false;
  double tol = 0;
  // Compares the ray's height zr with the surface height h; true when the
  // ray has now passed the surface on both sides.
  bool hides(double zr, double h) {
    if (zr > h + tol) {
      if (below) return true;
      above = true;
    } else if (zr < h - tol) {
      if (above) return true;
      below = true;
    }
    return false;
  }
};

// The part [s0, s1] of the ray p + s d (s >= 0) inside the slab lo..hi;
// false when it has none.
bool clipSlab(double p, double d, double lo, double hi, double& s0, double& s1) {
  if (d == 0) return p >= lo && p <= hi;
  double a = (lo - p) / d, b = (hi - p) / d;
  if (a > b) std::swap(a, b);
  s0 = std::max(s0, a);
  s1 = std::min(s1, b);
  return s0 <= s1;
}

// The matrix as seen by one walk, with the axes exchanged for the walk
// across the y grid lines: u is the axis whose grid lines are crossed, v the
// other one.
struct Grid {
  std::span<const float> z;
  int nx = 0;
  bool swapped = false;
  int nu = 0, nv = 0;
  double umin = 0, du = 1, vmin = 0, dv = 1;
  float at(int iu, int iv) const {  // 0-based
    const int i = swapped ? iv : iu, j = swapped ? iu : iv;
    return z[static_cast<std::size_t>(j) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(i)];
  }
};

enum class Walk { kGoOn, kHidden };

// Follows the ray from (pu, pv, pz) along (du_r, dv_r, dz_r) across the
// grid lines u = const. `own` is the own-cell flag: cleared at the point's
// own grid line, whose crossing is handled only while it is set.
Walk crossLines(const Grid& g, const M3Stat& m, bool edge, double pu, double pv, double pz, double ru, double rv,
                double rz, Sight& sight, bool& own, bool ownAllowed) {
  if (std::fabs(ru) < 1e-6) return Walk::kGoOn;
  const double gu = (pu - g.umin) / g.du;
  const double last = g.nu - 1;
  if (ru > 0 ? gu > last + 0.01 : gu < -0.01) return Walk::kGoOn;
  // Where the ray is within the matrix across the lines; beyond the
  // heights of the surface only one more line is visited, which tells on
  // which side of the surface the ray left.
  double s0 = 0, s1 = kInf;
  const double vlo = g.vmin - 0.01 * g.dv, vhi = g.vmin + (g.nv - 1 + 0.01) * g.dv;
  if (!clipSlab(pv, std::fabs(rv) < 1e-6 ? 0.0 : rv, vlo, vhi, s0, s1)) return Walk::kGoOn;
  if (std::fabs(g.du * rz / ru) > m.tol) {
    const double limit = rz > 0 ? static_cast<double>(m.zhi) + m.tol : static_cast<double>(m.zlo) - m.tol;
    s1 = std::min(s1, (limit - pz) / rz + g.du / std::fabs(ru));
  }
  int first = 0, stepI = 1;
  if (ru > 0) {
    first = truncToInt(gu + 0.99);
    if (g.umin + first * g.du < pu) ++first;
    first = std::max(first, 0);
  } else {
    first = std::min(truncToInt(gu + 0.01), g.nu - 1);
    stepI = -1;
  }
  const double dirV = rv >= 0 ? 0.01 : -0.01;
  for (int i = first; i >= 0 && i < g.nu; i += stepI) {
    const double ui = g.umin + i * g.du;
    const double s = (ui - pu) / ru;
    if (s > s1) break;
    if (s < s0 - 1e-9) continue;
    const double vr = pv + s * rv, zr = pz + s * rz;
    double gv = (vr - g.vmin) / g.dv;
    if (gv < 0) {
      if (gv <= -0.01) continue;
      gv = 0;
    } else if (gv > g.nv - 1) {
      if (gv >= g.nv - 1 + 0.01) continue;
      gv = g.nv - 1;
    }
    const int row = std::clamp(truncToInt(gv + dirV), 0, g.nv - 2);
    const double w = gv - row;
    const float z0 = g.at(i, row), z1 = g.at(i, row + 1);
    const bool undefinedHere = undefinedHeight(z0) || undefinedHeight(z1);
    const double h = undefinedHere ? m.base : z0 + w * (static_cast<double>(z1) - z0);
    if (std::fabs(ui - pu) >= 0.01 * g.du) {
      if (sight.hides(zr, h)) return Walk::kHidden;
      if (undefinedHere) continue;
      if (i == 0 || i == g.nu - 1) {
        // The boundary plane of the matrix down to the bottom of the box.
        if (edge && sight.hides(zr, m.lo)) return Walk::kHidden;
      } else {
        // The wall of an undefined region beside this line.
        const bool wall = undefinedHeight(g.at(i - 1, row)) || undefinedHeight(g.at(i - 1, row + 1)) ||
                          undefinedHeight(g.at(i + 1, row)) || undefinedHeight(g.at(i + 1, row + 1));
        if (wall && sight.hides(zr, m.base)) return Walk::kHidden;
      }
    } else if (ownAllowed || own) {
      own = false;
      const int next = i + stepI;
      bool undefinedNear = undefinedHere;
      if (next >= 0 && next < g.nu) {
        undefinedNear = undefinedNear || undefinedHeight(g.at(next, row)) || undefinedHeight(g.at(next, row + 1));
      }
      if (sight.hides(zr, undefinedNear ? m.base : h)) return Walk::kHidden;
    }
  }
  return Walk::kGoOn;
}

// The point S + t (P - S).
std::array<float, 3> along(const std::array<float, 3>& s, const std::array<float, 3>& p, double t) {
  return {static_cast<float>(s[0] + t * (p[0] - s[0])), static_cast<float>(s[1] + t * (p[1] - s[1])),
          static_cast<float>(s[2] + t * (p[2] - s[2]))};
}

void line3(const std::array<float, 3>& p, int lineType) { (void)plNote(LINE3(p[0], p[1], p[2], lineType)); }

int codeAt(std::span<const float> zm, int nx, const std::array<float, 3>& p) {
  return VISPT3(zm, nx, p[0], p[1], p[2]);
}

// The point between s (code `startCode`) and p where the code changes to or
// from `sought`, by ten halvings.
std::array<float, 3> changePoint(std::span<const float> zm, int nx, std::array<float, 3> s, std::array<float, 3> p,
                                 int startCode, int sought) {
  const bool startIs = startCode == sought;
  std::array<float, 3> mid = s;
  for (int k = 0; k < 10; ++k) {
    mid = along(s, p, 0.5);
    if ((codeAt(zm, nx, mid) == sought) == startIs) {
      s = mid;
    } else {
      p = mid;
    }
  }
  return mid;
}

}  // namespace

int nodeCode(std::span<const int> nodmap, int nx, int i, int j) {
  const long long k = static_cast<long long>(j - 1) * nx + (i - 1);
  const auto word = static_cast<unsigned>(nodmap[static_cast<std::size_t>(k / 16)]);
  return static_cast<int>((word >> (2 * (k % 16))) & 3u);
}

void setNodeCode(std::span<int> nodmap, int nx, int i, int j, int code) {
  const long long k = static_cast<long long>(j - 1) * nx + (i - 1);
  int& w = nodmap[static_cast<std::size_t>(k / 16)];
  const unsigned shift = static_cast<unsigned>(2 * (k % 16));
  const unsigned word = (static_cast<unsigned>(w) & ~(3u << shift)) | ((static_cast<unsigned>(code) & 3u) << shift);
  w = static_cast<int>(word);
}

int VISPT3(std::span<const float> zm, int nx, float x, float y, float z) {
  const M3Stat& m = m3stat();
  const double et = m.eyeVec[0];
  const double rx = m.eyeVec[1] - et * x, ry = m.eyeVec[2] - et * y, rz = m.eyeVec[3] - et * z;
  Sight sight;
  sight.tol = m.tol;
  bool own = true;
  Grid gx{zm, nx, false, nx, m.ny, m.xmin, m.dx, m.ymin, m.dy};
  if (crossLines(gx, m, m.xEdge, x, y, z, rx, ry, rz, sight, own, true) == Walk::kHidden) return vis::kHidden;
  Grid gy{zm, nx, true, m.ny, nx, m.ymin, m.dy, m.xmin, m.dx};
  if (crossLines(gy, m, m.yEdge, y, x, z, ry, rx, rz, sight, own, false) == Walk::kHidden) return vis::kHidden;
  const double cx = (x - m.xmin) * m.rdx, cy = (y - m.ymin) * m.rdy;
  if (own && cx >= 0 && cx <= nx - 1 && cy >= 0 && cy <= m.ny - 1) {
    // The point's own cell: above or below the surface there.
    const int i = std::clamp(static_cast<int>(cx), 0, nx - 2), j = std::clamp(static_cast<int>(cy), 0, m.ny - 2);
    const double fx = cx - i, fy = cy - j;
    const Grid& g = gx;
    const float z00 = g.at(i, j), z10 = g.at(i + 1, j), z01 = g.at(i, j + 1), z11 = g.at(i + 1, j + 1);
    double s = m.base;
    if (!undefinedHeight(z00) && !undefinedHeight(z10) && !undefinedHeight(z01) && !undefinedHeight(z11)) {
      s = (1 - fy) * (z00 + fx * (static_cast<double>(z10) - z00)) + fy * (z01 + fx * (static_cast<double>(z11) - z01));
    }
    if (z > s + m.tol) {
      if (sight.below) return vis::kHidden;
      return vis::kAbove;
    }
    if (z < s - m.tol) return sight.above ? vis::kHidden : vis::kBelow;
  }
  if (sight.below) return vis::kBelow;
  if (sight.above) return vis::kAbove;
  // Nothing crossed (the line of sight leaves the matrix at once, or looks
  // straight down or up): the side of the surface it leaves by, the surface
  // continued from its nearest cell a hundredth of a cell along the ray.
  const double run = std::hypot(rx * m.rdx, ry * m.rdy);
  if (run < 1e-9) return rz < 0 ? vis::kBelow : vis::kAbove;
  const double t = 0.01 / run;
  const double qx = (x + t * rx - m.xmin) * m.rdx, qy = (y + t * ry - m.ymin) * m.rdy;
  const int i = std::clamp(truncToInt(std::floor(qx)), 0, nx - 2), j = std::clamp(truncToInt(std::floor(qy)), 0, m.ny - 2);
  const float z00 = gx.at(i, j), z10 = gx.at(i + 1, j), z01 = gx.at(i, j + 1), z11 = gx.at(i + 1, j + 1);
  double s = m.base;
  if (!undefinedHeight(z00) && !undefinedHeight(z10) && !undefinedHeight(z01) && !undefinedHeight(z11)) {
    const double fx = qx - i, fy = qy - j;
    s = (1 - fy) * (z00 + fx * (static_cast<double>(z10) - z00)) + fy * (z01 + fx * (static_cast<double>(z11) - z01));
  }
  return z + t * rz < s ? vis::kBelow : vis::kAbove;
}

void M3PEN(std::span<const float> zm, int nx, std::span<const int> nodmap, float x, float y, float z, int i, int j,
           int pen) {
  M3Stat& m = m3stat();
  if (!m.hidden) {
    (void)plNote(LINE3(x, y, z, pen));
    return;
  }
  const std::array<float, 3> p{x, y, z};
  int code = -1;
  if (i != 0) {
    const int stored = nodeCode(nodmap, nx, i, j);
    const float zn = zm[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(i - 1)];
    if (std::fabs(z - zn) <= 1e-5f * std::fabs(zn) || (stored == vis::kBelow && z < zn) ||
        (stored == vis::kAbove && z >= zn)) {
      code = stored;
    }
  }
  if (code < 0) code = VISPT3(zm, nx, x, y, z);
  if (pen == 0) {
    if (code != vis::kHidden) line3(p, 0);
  } else {
    const int v = kSegment[std::clamp(m.sideMode, 0, 2)][std::clamp(m.prevCode, 0, 2)][code];
    if (v == 3) {
      line3(p, pen);
    } else if (v != 0) {
      const int e = v < 0 ? -v : v;
      for (int change = 0; change < (v < 0 ? 2 : 1); ++change) {
        const int sought = change == 0 ? e : 3 - e;
        const std::array<float, 3> t = changePoint(zm, nx, m.prev, p, m.prevCode, sought);
        if (code == sought) {
          line3(t, 0);
          line3(p, pen);
        } else {
          line3(t, pen);
        }
      }
    }
  }
  m.prev = p;
  m.prevCode = code;
}

int M3LIN(float x, float y, float z, int pen, std::span<const float> zm, int nx, std::span<const int> nodmap) {
  P3ENTR(prno::M3LIN);
  M3Stat& m = m3stat();
  if (!m.hidden) {
    (void)plNote(LINE3(x, y, z, pen));
    return PLEXIT();
  }
  if (nx != m.nx || zm.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(m.ny)) {
    (void)plRefuse(6, 113, nx);
    return PLEXIT();
  }
  const std::array<float, 3> p{x, y, z};
  if (pen == 0 || pen == 2) {
    M3PEN(zm, nx, nodmap, x, y, z, 0, 0, pen);
    return PLEXIT();
  }
  const std::array<float, 3> s = m.prev;
  const double ddx = static_cast<double>(x) - s[0], ddy = static_cast<double>(y) - s[1];
  if (std::fabs(ddx) <= 1e-6 && std::fabs(ddy) <= 1e-6) {
    M3PEN(zm, nx, nodmap, x, y, z, 0, 0, pen);
    return PLEXIT();
  }
  // The classes drawn in the side mode: a code the mode does not draw
  // counts as hidden.
  const auto classOf = [&m](int code) {
    if ((m.sideMode == 1 && code == vis::kBelow) || (m.sideMode == 2 && code == vis::kAbove)) return 0;
    return code;
  };
  // The parameters of the crossings of the grid lines of the matrix, from
  // the first one beyond the start.
  struct Lines {
    double next = kInf, step = kInf;
    int index = 0, dir = 0, count = 0;
  };
  const auto lines = [](double from, double delta, double origin, double spacing, int count) {
    Lines l;
    if (std::fabs(delta) <= 1e-6) return l;
    l.step = spacing / std::fabs(delta);
    l.dir = delta > 0 ? 1 : -1;
    l.count = count;
    const double g = (from - origin) / spacing;
    l.index = delta > 0 ? truncToInt(std::floor(g)) + 1 : truncToInt(std::ceil(g)) - 1;
    l.next = (origin + l.index * spacing - from) / delta;
    if (l.next <= 1e-6) {
      l.index += l.dir;
      l.next += l.step;
    }
    if (l.index < 0 || l.index >= count) l.next = kInf;
    return l;
  };
  const auto advance = [](Lines& l) {
    l.index += l.dir;
    l.next = l.index < 0 || l.index >= l.count ? kInf : l.next + l.step;
  };
  Lines lx = lines(s[0], ddx, m.xmin, m.dx, m.nx), ly = lines(s[1], ddy, m.ymin, m.dy, m.ny);
  const double smin = std::min(lx.step, ly.step);
  int current = classOf(m.prevCode);
  bool pending = false, drewEnd = false;
  double tLast = 0;
  for (;;) {
    double t = std::min({lx.next, ly.next, 1.0});
    if (lx.next <= t) advance(lx);
    if (ly.next <= t) advance(ly);
    const bool end = t >= 1 - 1e-6;
    if (end) t = 1;
    const std::array<float, 3> q = end ? p : along(s, p, t);
    drewEnd = false;
    if (classOf(codeAt(zm, nx, q)) == current) {
      pending = true;
    } else {
      // The class changes in this piece: find where, in steps.
      const int k = std::min(10, truncToInt((t - tLast) * 10 / smin) + 1);
      std::array<float, 3> before = along(s, p, tLast);
      for (int st = 1; st <= k; ++st) {
        const std::array<float, 3> qs = st == k ? q : along(s, p, tLast + (t - tLast) * st / k);
        const int cs = classOf(codeAt(zm, nx, qs));
        if (cs == current) {
          pending = true;
          drewEnd = false;
        } else {
          if (pending) M3PEN(zm, nx, nodmap, before[0], before[1], before[2], 0, 0, pen);
          M3PEN(zm, nx, nodmap, qs[0], qs[1], qs[2], 0, 0, pen);
          current = cs;
          pending = false;
          drewEnd = st == k && end;
        }
        before = qs;
      }
    }
    tLast = t;
    if (end) break;
  }
  if (!drewEnd) M3PEN(zm, nx, nodmap, x, y, z, 0, 0, pen);
  return PLEXIT();
}

}  // namespace wr
