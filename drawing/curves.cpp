// drawing/curves.cpp: one curve of the graph being drawn, by its curve
// type: points as markers and a polyline, histograms as bars, surfaces and
// contour lines of a grid or of scattered points; the range of a curve on
// an axis; the default marker and line type of the n-th curve.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/interp.h"
#include "common/messag.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "graphics/plot/plot.h"
#include "graphics/plot/plot3d.h"

namespace wr {

using namespace dw;

namespace dw {

const Curve* curveOf(int id) {
  const CurveTable& t = dwState().curves;
  return id >= 1 && id < t.nextId ? &t.curves[static_cast<std::size_t>(id)] : nullptr;
}

std::vector<float> readValues(int id, int& status) {
  const int n = DWWVLN(id);
  std::vector<float> v(static_cast<std::size_t>(n));
  int count = n;
  status = 0;
  if (n > 0) DWWGVN(id, 1, count, v, status);
  if (status != 0) v.clear();
  v.resize(static_cast<std::size_t>(std::clamp(count, 0, n)));
  return v;
}

BarGeometry barGeometry(std::span<const float> x, std::span<const float> width, std::size_t i) {
  const std::size_t n = x.size();
  if (!width.empty()) return {x[i], width[std::min(i, width.size() - 1)]};
  if (n == 1) return {x[0], kDefaultBarWidth};
  if (i == 0) return {x[0], x[1] - x[0]};
  if (i == n - 1) return {x[n - 1], x[n - 1] - x[n - 2]};
  return {(x[i - 1] + 2 * x[i] + x[i + 1]) * 0.25f, (x[i + 1] - x[i - 1]) * 0.5f};
}

void refuseCurve(std::string_view what, int slot, std::string_view legend) {
  MSGPUT(std::string(what) + " number");
  MSGAPI(1, slot);
  if (!trimmedView(legend).empty()) {
    MSGPUT("with legend:");
    MSGAPT(1, trimmedView(legend));
  }
  MSGPUT("will not be drawn.");
  MSGUSE(2);
  if (GraphOptions* g = selectedGraph()) g->slots[static_cast<std::size_t>(slot)].drawable = false;
}

}  // namespace dw

namespace {

// The vector id of a curve for an axis name ("X", "Y", "Z"); 0 for another
// name.
int vectorOf(const Curve& c, std::string_view axis) {
  const std::string_view a = trimmedView(axis);
  return a == "X" ? c.x : a == "Y" ? c.y : a == "Z" ? c.z : 0;
}

// The place of a curve among the drawable slots of a graph: its slot, its
// ordinal and the legend lines above its own.
struct Place {
  int slot = 0, ordinal = 0, linesAbove = 0;
};
Place placeOf(const GraphOptions& g, int curve) {
  Place p;
  int lines = trimmedView(g.legendTitle).empty() ? 0 : 1;
  int n = 0;
  for (int k = 1; k <= g.count; ++k) {
    const CurveSlot& s = g.slots[static_cast<std::size_t>(k)];
    if (!s.drawable) continue;
    ++n;
    const Curve* c = curveOf(s.curve);
    if (s.curve == curve) return {k, n, lines};
    if (c != nullptr && !trimmedView(c->legend).empty()) ++lines;
  }
  return p;
}

// The matrix that a surface or contour is drawn from: the Z values on the
// grid of the X and Y values (nz = nx ny, X index fastest) interpolated to
// a regular matrix of 2nx by 2ny, or scattered points to one of m by m.
struct Grid {
  std::vector<float> z;
  int rows = 0, columns = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
bool fillGrid(std::span<const float> x, std::span<const float> y, std::span<const float> z, Grid& grid,
              int& status) {
  const int nx = static_cast<int>(x.size()), ny = static_cast<int>(y.size()), nz = static_cast<int>(z.size());
  grid.xmin = VECMIN(nx, x, 1);
  grid.xmax = VECMAX(nx, x, 1);
  grid.ymin = VECMIN(ny, y, 1);
  grid.ymax = VECMAX(ny, y, 1);
  if (nz == nx * ny) {
    grid.rows = 2 * nx;
    grid.columns = 2 * ny;
  } else if (nx == ny && ny == nz) {
    grid.rows = grid.columns = 2 * static_cast<int>(std::lround(std::sqrt(static_cast<double>(nx))));
  } else {
    MSGPUT("The number of points specified on the X Y and");
    MSGPUT("Z axis do not match each other.");
    MSGUSE(2);
    return false;
  }
  if (grid.rows < 2 || grid.columns < 2) {
    MSGPUT("Not enough memory.");
    MSGUSE(2);
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns);
  grid.z.assign(size, 0.0f);
  if (nz == nx * ny) {
    std::vector<int> work(static_cast<std::size_t>(grid.rows + grid.columns));
    status = IRRMAT(x, nx, y, ny, z, grid.z, grid.rows, grid.columns, work, grid.xmin, grid.xmax, grid.ymin,
                    grid.ymax);
  } else {
    std::vector<float> work(size);
    status = PTSMAT(x, y, z, nx, grid.z, grid.rows, grid.columns, work, grid.xmin, grid.xmax, grid.ymin,
                    grid.ymax);
  }
  // A matrix the plotting layer refused to fill (it has said why) is not
  // drawn as zeros.
  return status == 0;
}

// The data points of a surface or contour marked (at most 40 values).
void markPoints(bool surface, std::span<const float> x, std::span<const float> y, std::span<const float> z,
                int marker) {
  const std::size_t nx = x.size(), ny = y.size();
  const bool onGrid = z.size() == nx * ny;
  if (surface) {
    (void)BGNTRN();
    (void)MODTRN(0);
    (void)M3VTRN();
    auto mark = [&](float px, float py, float pz) {
      (void)LINE3(px, py, pz, 0);
      (void)MARKER(marker);
    };
    if (onGrid) {
      for (std::size_t j = 0; j < ny; ++j)
        for (std::size_t i = 0; i < nx; ++i) mark(x[i], y[j], z[i + nx * j]);
    } else {
      for (std::size_t i = 0; i < nx; ++i) mark(x[i], y[i], z[i]);
    }
    (void)ENDTRN();
    return;
  }
  if (onGrid) {
    for (std::size_t j = 0; j < ny; ++j)
      for (std::size_t i = 0; i < nx; ++i)
        (void)PLOMAR(std::span<const float>(&x[i], 1), std::span<const float>(&y[j], 1), 1, marker);
  } else {
    (void)PLOMAR(x, y, static_cast<int>(nx), marker);
  }
}

}  // namespace

int DWWDMK(int n) {
  static constexpr std::array<int, 7> kMarkers{1, 3, 5, 2, 4, 6, 7};
  return kMarkers[static_cast<std::size_t>((std::max(n, 1) - 1) % 7)];
}

int DWWDLT(int n) {
  static constexpr std::array<int, 4> kLines{1, 4, 3, 5};
  if (dwState().colourInUse) return 1;
  return kLines[static_cast<std::size_t>((std::max(n, 1) - 1) % 4)];
}

void DWWRNG(std::string_view axis, int curve, float& min, float& max, int& status) {
  status = 2;
  const GraphOptions* g = selectedGraph();
  if (g == nullptr) return;
  const int slot = slotOf(*g, curve);
  const Curve* c = curveOf(curve);
  if (slot == 0 || c == nullptr) return;
  const int id = vectorOf(*c, axis);
  const VectorEntry* e = id > 0 ? vectorEntry(id) : nullptr;
  if (e == nullptr) return;
  if (e->cls == 2) {
    min = max = 0;
    status = 1;
    return;
  }
  int st = 0;
  const std::vector<float> v = readValues(id, st);
  if (st != 0) return;
  const int type = g->slots[static_cast<std::size_t>(slot)].type;
  const std::string_view a = trimmedView(axis);
  if (a == "X" && type == kHistogram && !v.empty()) {
    std::vector<float> width;
    if (c->width > 0) width = readValues(c->width, st);
    const BarGeometry first = barGeometry(v, width, 0), last = barGeometry(v, width, v.size() - 1);
    min = first.centre - first.width / 2;
    max = last.centre + last.width / 2;
  } else {
    const float big = std::numeric_limits<float>::max();
    min = big;
    max = -big;
    for (float x : v) {
      min = std::min(min, x);
      max = std::max(max, x);
    }
  }
  if (a == "Y" && (type == kHistogram || type == kBar2D || type == kBar3D) && (min > 0) == (max > 0)) {
    if (min > 0) min = 0;
    if (max < 0) max = 0;
  }
  status = 0;
}

void DWDCUR(int curve, int& status) {
  status = 3;
  if (DWWCHK("Drawing GRA", false, 1, "DWDCUR")) return;
  DwState& s = dwState();
  GraphOptions& g = *selectedGraph();
  const Display& d = *selectedDisplay();
  const Place p = placeOf(g, curve);
  status = 2;
  if (p.slot == 0) return;
  CurveSlot& slot = g.slots[static_cast<std::size_t>(p.slot)];
  const Curve& c = *curveOf(curve);
  auto refuse = [&] {
    refuseCurve("Curve", p.slot, c.legend);
    status = 1;
  };
  status = 0;

  // logarithmic axes want positive values
  for (int axis = 0; axis < 2; ++axis) {
    if (!g.axes[static_cast<std::size_t>(axis)].log) continue;
    float lo = 0, hi = 0;
    int st = 0;
    DWWRNG(axis == 0 ? "X" : "Y", curve, lo, hi, st);
    if (lo <= 0) {
      MSGPUT(axis == 0 ? "One or more values on the X axis is 0 or" : "One or more values on the Y axis is 0 or");
      MSGPUT("negative.");
      MSGUSE(2);
      refuse();
      return;
    }
  }

  // the vectors, in one work copy each
  int st = 0;
  if (DWWVLN(c.x) <= 0) {
    MSGPUT("The length of the X vector is 0");
    MSGUSE(2);
    refuse();
    return;
  }
  std::vector<float> x = readValues(c.x, st);
  std::vector<float> y, z, width;
  if (st == 0 && c.y > 0) y = readValues(c.y, st);
  if (st == 0 && c.z > 0) z = readValues(c.z, st);
  if (st == 0 && c.width > 0) width = readValues(c.width, st);
  if (st != 0) {
    refuse();
    return;
  }
  auto logOf = [](std::vector<float>& v) {
    for (float& e : v) e = std::log10(e);
  };
  if (g.axes[0].log) logOf(x);
  if (g.axes[1].log) logOf(y);
  if (g.axes[2].log) logOf(z);

  // colour, characters, legend place, marker and line type
  DWWCOL(-p.ordinal, slot.colour);
  (void)CSIZES(s.charWidth, s.charHeight);
  (void)CFONT(d.font);
  const float h = s.charHeight;
  const bool legend = !trimmedView(c.legend).empty();
  const float lx = g.legendX, ly = g.legendY - 1.05f * h * static_cast<float>(p.linesAbove);
  const std::string text = literalText(trimmedView(c.legend));
  int marker = -1;
  if (g.markers) {
    marker = slot.marker == kDefault ? DWWDMK(p.ordinal) : slot.marker;
    if (marker > 0 && g.markerSize > 0) {
      float mx = 0, my = 0;
      (void)MMLENG("NDC", mx, my);
      (void)MSIZE(g.markerSize * mx);
    }
  }
  const int line = slot.lineType == kDefault ? DWWDLT(p.ordinal) : slot.lineType;
  const int fill = slot.fill == kFillDefault ? (s.colourInUse ? kFillSolid : kFillHollow) : slot.fill;
  const int nx = static_cast<int>(x.size());

  // Points and bars pair each X with a Y.
  if ((slot.type == kPoints || slot.type == kHistogram) && x.size() != y.size()) {
    MSGPUT("The length of the X and Y vector is not the");
    MSGAPT(1, "same");
    MSGUSE(2);
    refuse();
    return;
  }
  switch (slot.type) {
    case kPoints: {
      if (marker > 0) {
        if (nx > 20 && line != 0) {
          for (int m = 0; m <= 4; ++m) {
            const std::size_t i = static_cast<std::size_t>((nx + 2 * nx * m) / 10 - 1);
            (void)PLOMAR(std::span<const float>(&x[i], 1), std::span<const float>(&y[i], 1), 1, marker);
          }
        } else {
          (void)PLOMAR(x, y, nx, marker);
        }
      }
      if (line > 0 && nx > 1) (void)PLOTAB(x, y, nx, line);
      if (legend && ly > h) {
        (void)LINE(lx, ly, 0);
        (void)TABLEG(std::max(line, 0), marker, text);
      }
      break;
    }
    case kHistogram: {
      const std::array<float, 1> base{0.0f};
      for (std::size_t i = 0; i < x.size(); ++i) {
        const BarGeometry b = barGeometry(x, width, i);
        const std::array<float, 1> at{b.centre}, top{y[i]};
        if (fill == kFillHollow) {
          (void)PLOBAR(at, base, top, 1, b.width, 1);
        } else if (fill == kFillHatched) {
          (void)HACBAR(at, base, top, 1, b.width, 45, 1);
        } else {
          (void)FILBAR(at, base, top, 1, b.width, 1, 1);
        }
      }
      if (legend && ly > h) {
        (void)LINE(lx, ly, 0);
        if (fill == kFillHollow) {
          (void)BARLEG(0, -1, text);
        } else if (fill == kFillHatched) {
          (void)BARLEG(0, 45, text);
        } else {
          (void)FILLEG(0, 1, text);
        }
      }
      break;
    }
    case kSurface:
    case kContour: {
      Grid grid;
      int filled = 0;
      if (!fillGrid(x, y, z, grid, filled)) {
        refuse();
        return;
      }
      const std::size_t cells = static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns);
      const bool surface = slot.type == kSurface;
      if (surface) {
        std::vector<int> nodes(cells + 100);
        (void)PLOMA3(grid.z, grid.rows, grid.columns, grid.xmin, grid.xmax, grid.ymin, grid.ymax, nodes,
                     static_cast<int>(nodes.size()));
        if (z.size() <= 40 && marker > 0) markPoints(true, x, y, z, marker);
        if (g.grid != 0) {
          DWWCOL(0, s.foreground);
          const int fx = g.axes[0].log ? -9 : 1, fy = g.axes[1].log ? -9 : 1, fz = g.axes[2].log ? -9 : 1;
          // The back walls, then the front walls, hidden by the surface.
          // Their directions 1 and 2 are the side modes of the lines: the
          // back walls draw what is seen from above, the front walls what
          // is seen from below.
          (void)M3GRID(32, fx, fy, fz, 1, 1, grid.z, grid.rows, nodes);
          (void)M3GRID(64, fx, fy, fz, 2, 1, grid.z, grid.rows, nodes);
        }
      } else {
        const float levels = slot.levelStep != 0 ? (slot.levelMax - slot.levelMin) / slot.levelStep : 0;
        // The edge marks and blocks, and three buffers of a line that may
        // run along every edge of the matrix.
        const long extra = 300L * std::clamp(std::lround(levels), 0L, 10000L);
        std::vector<int> work(4 * cells + static_cast<std::size_t>(extra) + 100);
        (void)PLOCON(grid.z, grid.rows, grid.columns, slot.levelMin, slot.levelMax, slot.levelStep,
                     std::max(line, 0), work, static_cast<int>(work.size()));
        if (z.size() <= 40 && marker > 0) markPoints(false, x, y, z, marker);
      }
      break;
    }
    default:
      // Bar2D, Bar3D and Pie2D curves are not drawn here.
      break;
  }
}

}  // namespace wr
