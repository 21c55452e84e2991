// graphics/kernel/scan.cpp: scan conversion of a polygon for software
// hatching (lines 0.01 window units apart at the style's angle) and for
// raster pattern fills (every raster row), the pixel runs of a span and
// the raster matrix.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphics/kernel/fill_styles.h"
#include "graphics/kernel/gstate.h"

namespace wr::gk {

namespace {

// Fills a polygon by cutting it with parallel lines from top to bottom and pairing the sorted
// crossings of each line. In mode 1 the pairs go out as moves and draws at the hatch angle;
// otherwise each pair becomes a pattern span for the device, or pixel runs made by G1PRUN.
// Everything is sent through g.buf and G1ROUT, and the scan stops once g.dropOutput is set. G1RMAT
// supplies a matrix that takes window coordinates to raster units.
constexpr int kMaxCrossings = 20;
// The most cells in one command. With the command word, the start pixel and the row, a full run
// counts 120 words.
constexpr int kRunLength = 117;

// Remainder in 0 .. m - 1.
int floorMod(int v, int m) {
  // C++ division truncates towards zero, so -1 % 8 is -1; adding m gives 7 and keeps the pattern
  // continuous across zero.
  const int r = v % m;
  return r < 0 ? r + m : r;
}

// The pattern cells of the span from xl to xr on raster row j.
void G1PRUN(const FillStyle& row, float xl, float xr, float j) {
  const int x1 = wholeNumber(xl + 0.5f);
  const int x2 = wholeNumber(xr - 0.5f);
  const int r = wholeNumber(j + 0.5f);
  // The pixels whose centres lie in the span; none when x2 < x1.
  const int pixels = x2 - x1 + 1;
  if (pixels <= 0) return;
  // Pattern rows are stored top first while raster rows count upwards: with ny = 8, raster row 3
  // takes pattern row 5. Both indices depend on the absolute pixel position, so neighbouring spans
  // join without a seam.
  const int patternRow = row.ny - floorMod(r, row.ny);
  DrvBuf& b = g.buf;
  // A span of 250 pixels goes out as runs of 117, 117 and 16.
  for (int start = 0; start < pixels; start += kRunLength) {
    const int m = std::min(kRunLength, pixels - start);
    b.word[2] = x1 + start;
    b.word[3] = r;
    for (int i = 0; i < m; ++i) {
      const int column = floorMod(x1 + start + i, row.nx) + 1;
      b.word[static_cast<std::size_t>(4 + i)] = row.cells[static_cast<std::size_t>((patternRow - 1) * row.nx + column - 1)];
    }
    b.command() = picCommand(pic::kColour, pic::kPixelRun, m + 2);
    b.count() = m + 3;
    G1ROUT();
  }
}

}  // namespace

// Needs at least one point, since y[0] is read at once. In mode 1 the caller's x and y are
// overwritten with rotated values; z is left alone.
void G1SCAN(int mode, std::span<float> x, std::span<float> y, std::span<float> z, int n) {
  const FillStyle& row = kFillStyles[static_cast<std::size_t>(styleRow(g.fillStyle) - 3)];
  const std::size_t un = static_cast<std::size_t>(n);
  float c = 1, s = 0;
  if (mode == 1) {
    // Rotate so that the hatch lines are horizontal.
    c = std::cos(row.angle);
    s = std::sin(row.angle);
    for (std::size_t i = 0; i < un; ++i) {
      const float xr = c * x[i] + s * y[i];
      const float yr = c * y[i] - s * x[i];
      x[i] = xr;
      y[i] = yr;
    }
  }
  float ymax = y[0], ymin = y[0];
  for (std::size_t i = 1; i < un; ++i) {
    ymax = std::max(ymax, y[i]);
    ymin = std::min(ymin, y[i]);
  }
  float base, step, limit;
  std::int64_t k;
  if (mode == 1) {
    // Hatch lines lie on multiples of the step from the rotated origin, not from the polygon, so
    // adjoining polygons with the same style have hatches that line up.
    base = 0;
    step = 0.01f;
    limit = ymin;
    // The first guess lies at or above the topmost line, and the loop below lowers it: for ymax =
    // 0.256 it starts at 26 and settles on 25, for -0.256 it starts at -25 and settles on -26.
    k = ymax >= base ? static_cast<std::int64_t>(std::trunc((ymax - base) / step)) + 1
                     : -static_cast<std::int64_t>(std::trunc((base - ymax) / step));
    while (base + static_cast<float>(k) * step > ymax) --k;
  } else {
    base = ymax;
    step = 1;
    // The margin of 0.1 keeps the bottom row when rounding puts ymin slightly above it.
    limit = ymin - 0.1f;
    k = 0;
  }
  const DeviceSlot& slot = currentSlot();
  const bool spans = (slot.caps & 0x04) != 0 && g.fillStyle <= slot.patternStyles;
  float cx[kMaxCrossings], cz[kMaxCrossings];
  bool forward = true;
  for (;; --k) {
    // Computed from k each time, so rounding errors do not add up over many lines.
    const float j = base + static_cast<float>(k) * step;
    if (!(j >= limit)) break;
    int nc = 0;
    for (std::size_t e = 0; e < un; ++e) {
      const std::size_t a = e, b = (e + 1) % un;
      // A point on the line counts as not below it. A contour running through y = 0, 5, 9 thus
      // crosses j = 5 once, and a horizontal edge is skipped, which also keeps the divisions below
      // from dividing by zero.
      if ((y[a] < j) == (y[b] < j)) continue;
      if (nc == kMaxCrossings) {
        gk::g1Report(533, nc + 1);
        return;
      }
      const float t = (j - y[a]) / (y[b] - y[a]);
      cx[nc] = (1 - t) * x[a] + t * x[b];
      cz[nc] = z[b] + (j - y[b]) * (z[a] - z[b]) / (y[a] - y[b]);
      ++nc;
    }
    if (nc % 2 != 0) {
      gk::g1Report(543, nc);
      return;
    }
    // Neighbour exchanges, each pass one shorter, until none is made.
    for (int last = nc - 1; last > 0; --last) {
      bool swapped = false;
      for (int i = 0; i < last; ++i) {
        if (cx[i] > cx[i + 1]) {
          std::swap(cx[i], cx[i + 1]);
          std::swap(cz[i], cz[i + 1]);
          swapped = true;
        }
      }
      if (!swapped) break;
    }
    if (mode == 1) {
      auto send = [&](int type, int i) {
        // Turns the crossing back by the hatch angle, undoing the rotation made at the start.
        const std::array<float, 3> p{c * cx[i] - s * j, s * cx[i] + c * j, cz[i]};
        G1EMTR(pic::kPoint, type, p, 3);
      };
      if (forward) {
        for (int i = 0; i + 1 < nc; i += 2) {
          send(pic::kMove, i);
          send(pic::kDraw, i + 1);
        }
      } else {
        // Every second line is drawn from right to left, so the pen goes back and forth over the
        // polygon.
        for (int i = nc - 1; i >= 1; i -= 2) {
          send(pic::kMove, i);
          send(pic::kDraw, i - 1);
        }
      }
      forward = !forward;
    } else {
      for (int i = 0; i + 1 < nc; i += 2) {
        if (spans) {
          DrvBuf& b = g.buf;
          b.word[2] = wholeNumber(cx[i]);
          b.word[3] = wholeNumber(cx[i + 1]);
          b.word[4] = wholeNumber(j);
          b.command() = picCommand(pic::kColour, pic::kPatternSpan, 3);
          b.count() = 4;
          G1ROUT();
        } else {
          G1PRUN(row, cx[i], cx[i + 1], j);
        }
      }
    }
    if (g.dropOutput) return;  // refused on the way: nothing more reaches the device
  }
}

void G1RMAT(Mat4& m) {
  std::array<float, 7> reals{};
  G1DDSC({}, 0, reals, 7);
  const float ux = std::trunc(1 / reals[4]), uy = std::trunc(1 / reals[6]);
  const std::array<float, 6>& ws = g.windowGeom;
  const std::array<float, 6>& vs = g.vportGeom;
  // The scale and the shift take ws[1] - ws[0] / 2 to ux times vs[1] - vs[0] / 2. With ux = 1000,
  // ws = 2, 2 and vs = 0.5, 0.75 this gives mx = 250 and tx = 250, so 1 maps to 500. The divisors
  // ws[0] and ws[2] must not be zero.
  const float mx = ux * vs[0] / ws[0];
  const float tx = ux * (vs[1] - vs[0] / 2) - mx * (ws[1] - ws[0] / 2);
  const float my = uy * vs[2] / ws[2];
  const float ty = uy * (vs[3] - vs[2] / 2) - my * (ws[3] - ws[2] / 2);
  G1IDEN(m);
  m[0] = mx;
  m[12] = tx;
  m[5] = my;
  m[13] = ty;
}

}  // namespace wr::gk
