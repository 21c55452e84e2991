// graphics/plot/hatch.cpp: the two area renderers of the plotting layer:
// hatching an outline with parallel lines drawn as ordinary page lines (in
// groups, and crossed, as the hatch repeats say), and filling it through
// the kernel's POLY.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/numeric.h"

namespace wr {

namespace {

constexpr int kCrossings = 40;      // crossings of one hatch line held at a time
constexpr double kMostLines = 1e6;  // hatch lines of one sweep
constexpr float kPiF = 3.1415927f, kHalfPiF = 1.5707964f;

// A crossing of a hatch line with the outline, ordered by x and then by
// the order in which the edges were walked.
struct Crossing {
  double x = 0;
  int seq = 0;
};
bool before(const Crossing& a, const Crossing& b) { return a.x < b.x || (a.x == b.x && a.seq < b.seq); }

// The outline seen in the frame of one hatch family: translated by minus
// the origin and turned so that the hatch lines are horizontal. The
// caller's points are read, never changed.
struct Frame {
  std::span<const float> x, y;
  int n = 0;
  std::span<const int> rings;
  int k = 0;
  float x0 = 0, y0 = 0;
  double c = 1, s = 0;

  double xr(int i) const {
    const double px = x[static_cast<std::size_t>(i)] - x0, py = y[static_cast<std::size_t>(i)] - y0;
    return px * c + py * s;
  }
  double yr(int i) const {
    const double px = x[static_cast<std::size_t>(i)] - x0, py = y[static_cast<std::size_t>(i)] - y0;
    return py * c - px * s;
  }
  // The 0-based first point of ring j (0-based) and the end of the last.
  int ringStart(int j) const {
    if (j == 0) return 0;
    if (j > k || k < 1) return n;
    return std::clamp(rings[static_cast<std::size_t>(j - 1)] - 1, 0, n);
  }
  int ringCount() const { return k < 1 ? 1 : k + 1; }
};

// Walks every edge of every ring (the closing edge of a ring last) and
// counts the crossings of the line y. Keeps in `kept` the first (forward:
// the least; else the greatest) crossings beyond `bound` (none: all), at
// most kCrossings, in the order of drawing.
int collect(const Frame& f, double y, bool forward, const Crossing* bound, Crossing* kept, int& count) {
  int total = 0;
  count = 0;
  for (int j = 0; j < f.ringCount(); ++j) {
    const int b = f.ringStart(j), e = std::max(b, f.ringStart(j + 1));
    for (int i = b; i < e; ++i) {
      const int next = i + 1 < e ? i + 1 : b;
      const double ya = f.yr(i), yb = f.yr(next);
      if (!((ya < y && yb >= y) || (ya >= y && yb < y))) continue;
      const double t = (y - ya) / ((y - ya) - (y - yb));
      const Crossing c{(1 - t) * f.xr(i) + t * f.xr(next), total++};
      if (bound != nullptr && !(forward ? before(*bound, c) : before(c, *bound))) continue;
      const auto first = [forward](const Crossing& p, const Crossing& q) {
        return forward ? before(p, q) : before(q, p);
      };
      if (count == kCrossings && !first(c, kept[count - 1])) continue;
      int at = std::min(count, kCrossings - 1);
      if (count < kCrossings) ++count;
      while (at > 0 && first(c, kept[at - 1])) {
        kept[at] = kept[at - 1];
        --at;
      }
      kept[at] = c;
    }
  }
  return total;
}

void drawSegment(const Frame& f, double y, double xa, double xb, int lineType) {
  const float x[2] = {static_cast<float>(f.x0 + xa * f.c - y * f.s), static_cast<float>(f.x0 + xb * f.c - y * f.s)};
  const float yy[2] = {static_cast<float>(f.y0 + xa * f.s + y * f.c), static_cast<float>(f.y0 + xb * f.s + y * f.c)};
  PAGPOL(x, yy, 2, false, lineType);
}

// One hatch line: its segments inside the outline (even-odd), drawn in
// increasing x or, backwards, from the last to the first. Lines that cross
// the outline more often than the buffer holds are drawn in pieces. False
// when the crossings do not pair.
bool hatchLine(const Frame& f, double y, bool forward, int lineType, int& crossings) {
  Crossing kept[kCrossings];
  int count = 0;
  const int total = collect(f, y, forward, nullptr, kept, count);
  crossings = total;
  if (total % 2 != 0) return false;
  int done = 0;
  for (;;) {
    for (int i = 0; i + 1 < count; i += 2) drawSegment(f, y, kept[i].x, kept[i + 1].x, lineType);
    done += count;
    if (done >= total || count == 0) break;
    const Crossing bound = kept[count - 1];
    (void)collect(f, y, forward, &bound, kept, count);
  }
  return true;
}

// One pass of a hatch family: a sweep for each line of the group.
int hatchPass(const Frame& f, float spacing, int groupCount, float groupWidth, int lineType, int& value) {
  if (f.n < 2) return 0;
  double ymin = f.yr(0), ymax = ymin;
  for (int i = 1; i < f.n; ++i) {
    ymin = std::min(ymin, f.yr(i));
    ymax = std::max(ymax, f.yr(i));
  }
  const double d = spacing;
  if (!(ymax - ymin <= kMostLines * d)) {
    value = truncToInt((ymax - ymin) / d);
    return -1;
  }
  const int offsets = groupCount <= 1 ? 1 : groupCount;
  const double w = groupCount <= 1 ? 0 : static_cast<double>(groupWidth) * d;
  for (int g = 0; g < offsets; ++g) {
    const double o = offsets == 1 ? 0 : -w / 2 + g * (w / (offsets - 1));
    double k = std::ceil((ymin - o) / d);
    while (o + (k - 1) * d >= ymin) k -= 1;
    while (o + k * d < ymin) k += 1;
    bool forward = true;
    for (double y = o + k * d; y <= ymax; k += 1, y = o + k * d) {
      int crossings = 0;
      if (!hatchLine(f, y, forward, lineType, crossings)) {
        value = crossings;
        return -2;
      }
      forward = !forward;
    }
  }
  return 0;
}

}  // namespace

int HATPOL(std::span<const float> x, std::span<const float> y, int n, std::span<const int> rings, int k,
           float x0, float y0, float spacing, float angle, int style) {
  n = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
  k = std::clamp(k, 0, static_cast<int>(rings.size()));
  if (!(spacing > 0) || !std::isfinite(spacing) || !std::isfinite(angle)) {
    plRaise(0, 542, 0);
    return -1;
  }
  const HatchRepeat& r = pstate().repeat;
  float a = std::fmod(angle, kPiF);
  if (a > kHalfPiF) a -= kPiF;
  Frame f{x, y, n, rings, k, x0, y0, 1, 0};
  if (std::fabs(a) > 0.001f) {
    f.c = std::cos(a);
    f.s = std::sin(a);
  }
  int value = 0;
  int status = hatchPass(f, spacing, r.groupCount, r.groupSpacing, style, value);
  int failure = status;
  int failedValue = value;
  if (r.crossCount >= 1) {
    float a2 = std::fmod(a + kHalfPiF, kPiF);
    if (a2 > kHalfPiF) a2 -= kPiF;
    Frame cross = f;
    cross.c = 1;
    cross.s = 0;
    if (std::fabs(a2) > 0.001f) {
      cross.c = -f.s;
      cross.s = f.c;
    }
    const int second = hatchPass(cross, spacing, r.crossCount, r.crossSpacing, style, value);
    if (second != 0) {
      status = second;
      if (failure == 0) {
        failure = second;
        failedValue = value;
      }
    }
  }
  // An area left partly hatched is reported once, never passed as done.
  if (failure != 0) plRaise(0, 542, failedValue);
  return status;
}

int FILPOL(std::span<const float> x, std::span<const float> y, int n, std::span<const int> /*rings*/, int /*k*/,
           float /*x0*/, float /*y0*/, float /*spacing*/, float /*angle*/, int style) {
  return plNote(POLY(x, y, n, style));
}

}  // namespace wr
