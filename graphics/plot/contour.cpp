// graphics/plot/contour.cpp: contour lines of a height matrix laid over the
// page area of the x and y axes, at equidistant levels. Each line is traced
// cell by cell through the matrix from an edge the level crosses, in both
// directions, and drawn as one polyline, with the level's value written
// into gaps along it. The matrix is scanned in blocks whose least and
// greatest heights let a level skip the blocks it does not cross.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/m3stat.h"
#include "graphics/plot/numeric.h"
#include "graphics/plot/plot.h"
#include "graphics/plot/plot3d.h"

namespace wr {

namespace {

constexpr int kOutside = 10;  // the sign of a node outside the matrix or undefined
constexpr int kMaxLevels = 1000;
constexpr int kField = 20;

struct Point {
  float x = 0, y = 0;
};

float dist(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Reals kept in the caller's integer work array.
struct RealBuffer {
  std::span<int> w;
  float operator[](int k) const { return std::bit_cast<float>(w[static_cast<std::size_t>(k)]); }
  void set(int k, float v) { w[static_cast<std::size_t>(k)] = std::bit_cast<int>(v); }
};

// The work of one call.
struct Contour {
  std::span<const float> z;
  int nx = 0, ny = 0;
  float level = 0, tie = 0;  // S and the tie tolerance e
  float px0 = 0, py0 = 0, pdx = 0, pdy = 0;
  std::span<int> marks, signs;
  int bx = 0, by = 0;  // cells per block
  RealBuffer bufX, bufY, bufA;
  int capacity = 0;  // F
  int count = 0;     // points of the line being traced
  bool overflow = false;

  bool undefinedAt(int i, int j) const {  // 1-based, inside
    const float h = z[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(i - 1)];
    return !(h <= 0.9f * kUndefined);
  }
  bool inside(int i, int j) const { return i >= 1 && i <= nx && j >= 1 && j <= ny; }
  // The height moved off the level by the tie tolerance.
  float height(int i, int j) const {
    const float h = z[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(i - 1)];
    if (std::fabs(h - level) <= tie) return h < level ? level - tie : level + tie;
    return h;
  }
  int sign(int i, int j) const {
    if (!inside(i, j) || undefinedAt(i, j)) return kOutside;
    return height(i, j) >= level ? 1 : -1;
  }
  Point page(int i, int j) const {
    return {px0 + static_cast<float>(i - 1) * pdx, py0 + static_cast<float>(j - 1) * pdy};
  }
  // Edge marks: bit 1 the edge from node (i, j) along x, bit 2 along y.
  bool marked(int i, int j, int bit) const {
    const long long k = static_cast<long long>(j - 1) * nx + (i - 1);
    return ((static_cast<unsigned>(marks[static_cast<std::size_t>(k / 16)]) >> (2 * (k % 16))) &
            static_cast<unsigned>(bit)) != 0;
  }
  void mark(int i, int j, int bit) {
    const long long k = static_cast<long long>(j - 1) * nx + (i - 1);
    int& w = marks[static_cast<std::size_t>(k / 16)];
    w = static_cast<int>(static_cast<unsigned>(w) | (static_cast<unsigned>(bit) << (2 * (k % 16))));
  }
  bool append(Point p, bool closing) {
    if (count >= capacity - (closing ? 0 : 1)) {
      overflow = true;
      return false;
    }
    bufX.set(count, p.x);
    bufY.set(count, p.y);
    ++count;
    return true;
  }
  Point at(int k) const { return {bufX[k], bufY[k]}; }
};

// Corner c (1 to 4, counter-clockwise from the lower left) of cell (i, j).
void corner(int i, int j, int c, int& ci, int& cj) {
  ci = i + (c == 2 || c == 3 ? 1 : 0);
  cj = j + (c >= 3 ? 1 : 0);
}

int wrap(int k) { return (k - 1) % 4 + 1; }

// The node and mark bit of edge k of cell (i, j).
void edgeNode(int i, int j, int k, int& ni, int& nj, int& bit) {
  ni = i + (k == 2 ? 1 : 0);
  nj = j + (k == 3 ? 1 : 0);
  bit = k == 1 || k == 3 ? 1 : 2;
}

// Traces the line that enters cell (i, j) through edge k; false when the
// buffers overflowed. The points are left in the buffers; `closed` tells
// whether the line came back to its start.
bool trace(Contour& c, int i, int j, int k, bool& closed) {
  c.count = 0;
  closed = false;
  const int si = i, sj = j, sk = k;
  bool second = false, entryKept = false;
  for (;;) {
    int s[5] = {};
    float zc[5] = {};
    Point p[5];
    bool undefined = false;
    for (int q = 1; q <= 4; ++q) {
      int ci = 0, cj = 0;
      corner(i, j, q, ci, cj);
      s[q] = c.sign(ci, cj);
      if (c.inside(ci, cj)) {
        const bool missing = c.undefinedAt(ci, cj);
        undefined = undefined || missing;
        zc[q] = missing ? 0.0f : c.height(ci, cj);
      }
      p[q] = c.page(ci, cj);
    }
    if (undefined) std::fill(s + 1, s + 5, kOutside);
    if (!entryKept) {
      const int a = k, b = wrap(k + 1);
      const float t = (c.level - zc[a]) / (zc[b] - zc[a]);
      if (!c.append({p[a].x + t * (p[b].x - p[a].x), p[a].y + t * (p[b].y - p[a].y)}, false)) {
        return false;
      }
      int ni = 0, nj = 0, bit = 0;
      edgeNode(i, j, k, ni, nj, bit);
      c.mark(ni, nj, bit);
    }
    entryKept = false;
    const int s1 = s[k], s2 = s[wrap(k + 1)], s3 = s[wrap(k + 2)], s4 = s[wrap(k + 3)];
    int exit = 0;
    if (s1 + s4 != 0) {
      if (s2 + s3 == 0) {
        exit = wrap(k + 1);
      } else if (s3 + s4 == 0) {
        exit = wrap(k + 2);
      }
    } else if (s2 + s3 != 0) {
      exit = wrap(k + 3);
    } else {
      // A saddle: the mean of the corners decides how the lines pair.
      const float mean = 0.25f * (zc[1] + zc[2] + zc[3] + zc[4]);
      exit = (zc[k] >= c.level) == (mean <= c.level) ? wrap(k + 3) : wrap(k + 1);
    }
    if (exit == 0) {
      if (second) return true;
      // The first direction ends here: the points run the other way, and
      // the trace goes on from the start edge into the neighbouring cell.
      for (int a = 0, b = c.count - 1; a < b; ++a, --b) {
        const Point pa = c.at(a), pb = c.at(b);
        c.bufX.set(a, pb.x);
        c.bufY.set(a, pb.y);
        c.bufX.set(b, pa.x);
        c.bufY.set(b, pa.y);
      }
      second = true;
      i = si;
      j = sj;
      exit = sk;
      entryKept = true;
    } else {
      int ni = 0, nj = 0, bit = 0;
      edgeNode(i, j, exit, ni, nj, bit);
      if (c.marked(ni, nj, bit)) {
        closed = true;
        return c.append(c.at(0), true);
      }
    }
    switch (exit) {
      case 1: --j; break;
      case 2: ++i; break;
      case 3: ++j; break;
      default: --i; break;
    }
    k = wrap(exit + 2);
  }
}

// The label settings and text of the level being drawn.
struct Labels {
  bool on = false;
  float c1 = 0, c3 = 0, boxHeight = 0;
  int kind = 0, width = 0, decimals = 0;  // format mode -1 or > 0
  bool made = false;
  std::string text;
  float length = 0;  // U
  bool crowdCheck = false;
  float zstep = 0;
  float pxa = 0, pxb = 0, pya = 0, pyb = 0;  // the page area
};

void makeText(Labels& lb, float level) {
  const M3Stat& m = m3stat();
  int kind = lb.kind, width = lb.width, decimals = lb.decimals;
  if (m.labelFormat == -2) (void)NICFMT(level, level, lb.zstep, kind, width, decimals);
  char field[kField];
  int start = 1;
  float textWidth = 0;
  NUMTXT(level, kind, width, decimals, start, field, textWidth);
  lb.text.assign(field + start - 1, field + kField);
  while (!lb.text.empty() && lb.text.back() == ' ') lb.text.pop_back();
  lb.length = textWidth + 2 * m.labelAlong * lb.c1;
  lb.made = true;
}

// The greatest slope under the segment from a to b (cell of the smaller
// node indices), in height per page unit.
float slopeUnder(const Contour& c, Point a, Point b) {
  const float xm = 0.5f * (a.x + b.x), ym = 0.5f * (a.y + b.y);
  const int i = std::clamp(truncToInt(std::floor((xm - c.px0) / c.pdx)) + 1, 1, c.nx - 1);
  const int j = std::clamp(truncToInt(std::floor((ym - c.py0) / c.pdy)) + 1, 1, c.ny - 1);
  const auto zz = [&c](int ii, int jj) {
    return c.z[static_cast<std::size_t>(jj - 1) * static_cast<std::size_t>(c.nx) + static_cast<std::size_t>(ii - 1)];
  };
  float gx = std::max(std::fabs(zz(i + 1, j) - zz(i, j)), std::fabs(zz(i + 1, j + 1) - zz(i, j + 1))) / std::fabs(c.pdx);
  float gy = std::max(std::fabs(zz(i, j + 1) - zz(i, j)), std::fabs(zz(i + 1, j + 1) - zz(i + 1, j))) / std::fabs(c.pdy);
  if (c.undefinedAt(i + 1, j)) gx = 0;
  if (c.undefinedAt(i, j + 1)) gy = 0;
  return std::hypot(gx, gy);
}

enum class Try { kSkip, kStop, kPlaced };

// Tries a label from point w of the line (n points, arc lengths in bufA);
// when placed, u is the point where the line goes on.
Try tryLabel(Contour& c, Labels& lb, int n, int w, bool closed, float first, int ltype, int& u, Point& centre) {
  const M3Stat& m = m3stat();
  const float total = c.bufA[n - 1], rest = total - c.bufA[w];
  const bool relative = m.labelFirst < 0;
  const float len = lb.length;
  if (closed || relative ? len >= rest : rest <= 0.5f * len + first) return Try::kStop;
  const Point pw = c.at(w);
  if (lb.crowdCheck) {
    const float g = slopeUnder(c, c.at(w - 1), pw);
    if (g != 0 && lb.zstep / g < lb.boxHeight) return Try::kSkip;
  }
  u = w + 1;
  while (u < n && dist(pw, c.at(u)) < len) ++u;
  if (u >= n) return Try::kSkip;
  const float arc = c.bufA[u] - c.bufA[w];
  if (arc > 0 && dist(pw, c.at(u)) / arc < 0.95f) return Try::kSkip;
  if (!closed && !relative && total - c.bufA[u - 1] < first) return Try::kStop;
  const Point a = c.at(u - 1), b = c.at(u);
  Point q = b;
  for (int f = 1; f <= 5; ++f) {
    const float t = 0.2f * static_cast<float>(f);
    const Point r{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    if (dist(pw, r) > len || f == 5) {
      q = r;
      break;
    }
  }
  const float d = dist(pw, q);
  if (!(d > 0)) return Try::kSkip;
  const Point e{pw.x + len * (q.x - pw.x) / d, pw.y + len * (q.y - pw.y) / d};
  float angle = std::atan2(e.y - pw.y, e.x - pw.x);
  if (e.x - pw.x < 0) angle += static_cast<float>(kPi);
  centre = {0.5f * (pw.x + e.x), 0.5f * (pw.y + e.y)};
  const float ca = std::cos(angle), sa = std::sin(angle);
  float bxs[4], bys[4];
  const float hu = 0.5f * len, hv = 0.5f * lb.boxHeight, margin = 0.5f * lb.c1;
  for (int k = 0; k < 4; ++k) {
    const float su = k == 0 || k == 3 ? -hu : hu, sv = k < 2 ? -hv : hv;
    bxs[k] = centre.x + su * ca - sv * sa;
    bys[k] = centre.y + su * sa + sv * ca;
    if (bxs[k] - margin < lb.pxa || bxs[k] + margin > lb.pxb || bys[k] - margin < lb.pya ||
        bys[k] + margin > lb.pyb) {
      return Try::kSkip;
    }
  }
  if (ltype > 0) {
    PAGLIN(e.x, e.y, 0);
    PAGLIN(b.x, b.y, ltype);
  }
  const int colour = plColour();
  int background = -1;
  if (m.labelBackground != -2) {
    background = m.labelBackground < 0 ? colour : m.labelBackground;
    plSetColour(background);
    (void)plNote(POLY(bxs, bys, 4, m.labelBackground < 0 ? -m.labelBackground : 1));
    plSetColour(colour);
  }
  if (m.labelFrame != -2) {
    plSetColour(m.labelFrame == -1 ? colour : m.labelFrame);
    PAGPOL(bxs, bys, 4, true, m.labelFrameLine);
    plSetColour(colour);
  }
  int text = m.labelText == -1 ? colour : m.labelText;
  if (text == background) ++text;
  plSetColour(text);
  PAGLIN(centre.x, centre.y, 0);
  (void)plNote(CROTA(angle));
  (void)plNote(CHARC(lb.text));
  plSetColour(colour);
  PAGLIN(b.x, b.y, 0);
  if (m.labelBlank) (void)BLAADD(bxs, bys, 4);
  return Try::kPlaced;
}

// Draws the traced line of n points.
void drawLine(Contour& c, Labels& lb, bool closed, int ltype) {
  const int n = c.count;
  if (n < 2) return;
  if (!lb.on) {
    if (ltype <= 0) return;
    PAGLIN(c.bufX[0], c.bufY[0], 0);
    for (int k = 1; k < n; ++k) PAGLIN(c.bufX[k], c.bufY[k], ltype);
    return;
  }
  const M3Stat& m = m3stat();
  c.bufA.set(0, 0);
  for (int k = 1; k < n; ++k) c.bufA.set(k, c.bufA[k - 1] + dist(c.at(k - 1), c.at(k)));
  const float total = c.bufA[n - 1];
  if (!lb.made) makeText(lb, c.level);
  const float len = lb.length;
  float spacing = m.labelSpacing >= 0 ? m.labelSpacing - len : -m.labelSpacing * total - len;
  spacing = std::min(std::max(spacing, len), total);
  float first = spacing;
  if (!closed) {
    first = m.labelFirst < 0 ? std::max(-m.labelFirst * total - 0.5f * len, len)
                             : std::max(m.labelFirst - 0.5f * len, len);
  }
  if (ltype > 0) PAGLIN(c.bufX[0], c.bufY[0], 0);
  float run = closed ? spacing + 0.01f : spacing - first;
  bool trying = true;
  for (int k = 1; k < n; ++k) {
    if (ltype > 0) PAGLIN(c.bufX[k], c.bufY[k], ltype);
    run += dist(c.at(k - 1), c.at(k));
    if (!trying || run < spacing) continue;
    int u = 0;
    Point centre;
    switch (tryLabel(c, lb, n, k, closed, first, ltype, u, centre)) {
      case Try::kStop: trying = false; break;
      case Try::kSkip: break;
      case Try::kPlaced:
        // The line goes on after the end of the label's gap.
        run = dist(centre, c.at(u));
        k = u;
        break;
    }
  }
}

}  // namespace

int PLOCON(std::span<const float> z, int nx, int ny, float zlow, float zhigh, float zstep, int ltype,
           std::span<int> iwork, int lwork) {
  P3ENTR(prno::PLOCON);
  const M3Stat& m = m3stat();
  PState& s = pstate();
  nx = plRange(2, nx, 1, 1000);
  ny = plRange(3, ny, 1, 1000);
  // A step of no length, levels that fall or too many of them: nothing drawn.
  if (!(zstep > 0) || !(zhigh - zlow >= 0) || std::trunc((zhigh - zlow) / zstep) >= kMaxLevels) {
    plRaise(6, 152, 0);
    return PLEXIT();
  }
  if (nx == 1 || ny == 1) {
    plRaise(nx == 1 ? 2 : 3, 732, 0);
    return PLEXIT();
  }
  if (z.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny)) {
    (void)plRefuse(1, 113, nx * ny);
    return PLEXIT();
  }
  const int words = std::min(lwork, static_cast<int>(std::min<std::size_t>(iwork.size(), 1u << 30)));
  const int w1 = (nx * ny + 15) / 16, w2 = std::max(6, nx / 8 + 2) * std::max(6, ny / 8 + 2);
  const int f = (words - w1 - w2) / 3;
  if (f < 4) {
    plRaise(9, 712, f);
    return PLEXIT();
  }
  Contour c;
  c.z = z;
  c.nx = nx;
  c.ny = ny;
  c.px0 = s.pageStart[0];
  c.py0 = s.pageStart[1];
  c.pdx = (s.pageEnd[0] - s.pageStart[0]) / static_cast<float>(nx - 1);
  c.pdy = (s.pageEnd[1] - s.pageStart[1]) / static_cast<float>(ny - 1);
  c.marks = iwork.subspan(0, static_cast<std::size_t>(w1));
  c.signs = iwork.subspan(static_cast<std::size_t>(w1), static_cast<std::size_t>(w2));
  const std::size_t buffers = static_cast<std::size_t>(w1 + w2);
  c.bufX.w = iwork.subspan(buffers, static_cast<std::size_t>(f));
  c.bufY.w = iwork.subspan(buffers + static_cast<std::size_t>(f), static_cast<std::size_t>(f));
  c.bufA.w = iwork.subspan(buffers + 2 * static_cast<std::size_t>(f), static_cast<std::size_t>(f));
  c.capacity = f;
  (void)plNote(LINE3(c.px0, c.py0, 0, 0));

  // The blocks with their least and greatest defined heights.
  c.bx = nx / 8 < 4 ? 5 : nx / 8 + 1;
  c.by = ny / 8 < 4 ? 5 : ny / 8 + 1;
  const int nbx = (nx - 2) / c.bx + 1, nby = (ny - 2) / c.by + 1;
  float bmin[8][8], bmax[8][8];
  float lo = kUndefined, hi = -kUndefined;
  for (int bi = 0; bi < nbx; ++bi) {
    for (int bj = 0; bj < nby; ++bj) {
      float a = kUndefined, b = -kUndefined;
      for (int i = bi * c.bx + 1; i <= std::min(nx, (bi + 1) * c.bx + 1); ++i) {
        for (int j = bj * c.by + 1; j <= std::min(ny, (bj + 1) * c.by + 1); ++j) {
          if (c.undefinedAt(i, j)) continue;
          const float h = z[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(i - 1)];
          a = std::min(a, h);
          b = std::max(b, h);
        }
      }
      bmin[bi][bj] = a;
      bmax[bi][bj] = b;
      lo = std::min(lo, a);
      hi = std::max(hi, b);
    }
  }
  if (!(1.1f * (hi - lo) > 0) || hi < zlow || lo > zhigh) return PLEXIT();
  c.tie = 2e-4f * 1.1f * (hi - lo);

  Labels lb;
  lb.on = m.labelFormat != 0;
  lb.zstep = zstep;
  lb.crowdCheck = zhigh >= zlow + zstep;
  lb.pxa = std::min(s.pageStart[0], s.pageEnd[0]);
  lb.pxb = std::max(s.pageStart[0], s.pageEnd[0]);
  lb.pya = std::min(s.pageStart[1], s.pageEnd[1]);
  lb.pyb = std::max(s.pageStart[1], s.pageEnd[1]);
  readCharAttributes();
  const CharAttr original = s.chr;
  if (lb.on) {
    lb.c1 = original.h;
    lb.c3 = original.c4;
    lb.boxHeight = lb.c1 * lb.c3 + 2 * m.labelAcross * lb.c1;
    (void)plNote(CJUST(0.5f, 0.5f * lb.c3));
    if (m.labelFormat == -1) {
      for (int k = 0; k < kMaxLevels; ++k) {
        const float level = zlow + static_cast<float>(k) * zstep;
        if (level > zhigh + 0.001f * zstep) break;
        if (level < lo) continue;
        int kind = 0, width = 0, decimals = 0;
        (void)NICFMT(level, level, zstep, kind, width, decimals);
        lb.kind = std::max(lb.kind, kind);
        lb.width = std::max(lb.width, width);
        lb.decimals = std::max(lb.decimals, decimals);
      }
    } else if (m.labelFormat > 0) {
      lb.kind = m.labelDecimals < 0 ? 1 : 2;
      lb.width = m.labelFormat;
      lb.decimals = std::max(m.labelDecimals, 0);
    }
  }

  for (int level = 0; level < kMaxLevels; ++level) {
    c.level = zlow + static_cast<float>(level) * zstep;
    if (c.level > hi || c.level > zhigh + 0.001f * zstep) break;
    if (c.level < lo) continue;
    std::fill(c.marks.begin(), c.marks.end(), 0);
    lb.made = false;
    for (int bi = 0; bi < nbx; ++bi) {
      for (int bj = 0; bj < nby; ++bj) {
        if (bmin[bi][bj] > c.level || bmax[bi][bj] < c.level) continue;
        const int i0 = bi * c.bx + 1, i1 = std::min(nx, (bi + 1) * c.bx + 1);
        const int j0 = bj * c.by + 1, j1 = std::min(ny, (bj + 1) * c.by + 1);
        const int rows = j1 - j0 + 1;
        const auto sign = [&](int i, int j) -> int& {
          return c.signs[static_cast<std::size_t>((i - i0) * rows + (j - j0))];
        };
        for (int i = i0; i <= i1; ++i) {
          for (int j = j0; j <= j1; ++j) sign(i, j) = c.sign(i, j);
        }
        for (int i = i0; i <= i1; ++i) {
          for (int j = j0; j <= j1; ++j) {
            int entry = 0;
            if (i < i1 && sign(i, j) + sign(i + 1, j) == 0 && !c.marked(i, j, 1)) {
              entry = 1;
            } else if (j < j1 && sign(i, j) + sign(i, j + 1) == 0 && !c.marked(i, j, 2)) {
              entry = 4;
            }
            if (entry == 0) continue;
            bool closed = false;
            if (!trace(c, i, j, entry, closed)) {
              (void)plRefuse(9, 714, c.capacity);
              return PLEXIT();
            }
            drawLine(c, lb, closed, ltype);
          }
        }
      }
    }
  }
  if (lb.on) {
    (void)plNote(CROTA(original.angle));
    (void)plNote(CJUST(original.jx, original.jy));
  }
  return PLEXIT();
}

}  // namespace wr
