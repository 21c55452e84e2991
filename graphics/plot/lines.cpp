// graphics/plot/lines.cpp: lines and polylines in page coordinates, the
// only way the plotting layer draws a line, and the blanked-area store.
#include <algorithm>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"

namespace wr {

void PAGLIN(float x, float y, int lineType) {
  // Type -1 returns before LINE is called, so the pen does not even move to (x, y).
  if (lineType == -1) return;
  (void)plNote(LINE(x, y, lineType));
}

void PAGPOL(std::span<const float> x, std::span<const float> y, int n, bool closed, int lineType) {
  n = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
  // n is now the smallest of n and the two lengths; when that leaves no point, the pen stays where
  // it was.
  if (n < 1) return;
  (void)plNote(LINE(x[0], y[0], 0));
  for (int i = 1; i < n; ++i) {
    (void)plNote(LINE(x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)], lineType));
  }
  if (closed) (void)plNote(LINE(x[0], y[0], lineType));
}

int BLACHK(std::span<const float> x, std::span<const float> y, int n, int flag) {
  if (flag == 0) return 1;  // blanking is never on: every point is visible
  (void)BLAADD(x, y, n);
  // The result is 0 whether or not BLAADD found room for the area.
  return 0;
}

int BLAADD(std::span<const float> x, std::span<const float> y, int n) {
  BlankStore& b = pstate().blank;
  n = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
  const int count = std::max(n, 0);
  // An area takes count + 2 slots, hence the 2 held back from kPoints. A refused area changes
  // nothing in the store but the warned flag, which keeps later refusals quiet.
  if (b.areas >= BlankStore::kAreas || b.points + count > BlankStore::kPoints - 2) {
    if (!b.warned) {
      b.warned = true;
      plRaise(0, 672, b.areas - BlankStore::kAreas);
    }
    return 1;
  }
  BlankStore::Area& a = b.area[static_cast<std::size_t>(b.areas)];
  ++b.areas;
  // The first slot is stored 1-based: with 10 points in use the area starts at 11, which is index
  // 10 below.
  a = BlankStore::Area{1, b.points + 1, count, true};
  float xmin = x.empty() ? 0 : x[0], xmax = xmin, ymin = y.empty() ? 0 : y[0], ymax = ymin;
  for (int i = 1; i < count; ++i) {
    xmin = std::min(xmin, x[static_cast<std::size_t>(i)]);
    xmax = std::max(xmax, x[static_cast<std::size_t>(i)]);
    ymin = std::min(ymin, y[static_cast<std::size_t>(i)]);
    ymax = std::max(ymax, y[static_cast<std::size_t>(i)]);
  }
  std::size_t at = static_cast<std::size_t>(b.points);
  // The first two slots hold the corners of the bounding box and the outline follows: 4 points
  // stored from index 10 fill 10 to 15, and b.points becomes 16.
  b.x[at] = xmin;
  b.y[at] = ymin;
  b.x[at + 1] = xmax;
  b.y[at + 1] = ymax;
  for (int i = 0; i < count; ++i) {
    b.x[at + 2 + static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(i)];
    b.y[at + 2 + static_cast<std::size_t>(i)] = y[static_cast<std::size_t>(i)];
  }
  b.points += count + 2;
  return 0;
}

}  // namespace wr
