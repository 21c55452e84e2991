// tests/graphics/plot/plot3d_fixture.h: what the 3-D tests read back from
// the capturing device: segments with their window depth, polylines, and
// the view matrix in force after a surface.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "graphics/kernel/capture_driver.h"
#include "graphics/kernel/transform.h"
#include "graphics/plot/m3stat.h"
#include "graphics/plot/plot3d.h"
#include "plot_fixture.h"

namespace wr::test {

// A drawn segment in window coordinates, z growing towards the viewer.
struct Seg3 {
  std::array<float, 3> a{}, b{};
  int lineType = 1;
};

inline std::vector<Seg3> segments3(const CaptureDriver& d) {
  std::vector<Seg3> out;
  std::array<float, 3> at{};
  int lineType = 1;
  for (const CapturedCall& c : d.commands()) {
    if (c.cls() == pic::kControl && c.type() == pic::kLineType) lineType = c.argument();
    if (c.cls() != pic::kPoint) continue;
    const std::array<float, 3> p{c.realArg(1), c.realArg(2), c.realArg(3)};
    if (c.type() == pic::kDraw) out.push_back({at, p, lineType});
    if (c.type() == pic::kMove || c.type() == pic::kDraw) at = p;
  }
  return out;
}

// The drawn polylines (a move starts a new one), in window x and y.
inline std::vector<std::vector<std::array<float, 2>>> polylines(const CaptureDriver& d) {
  std::vector<std::vector<std::array<float, 2>>> out;
  std::array<float, 2> at{};
  bool open = false;
  for (const CapturedCall& c : d.commands()) {
    if (c.cls() != pic::kPoint) continue;
    const std::array<float, 2> p{c.realArg(1), c.realArg(2)};
    if (c.type() == pic::kMove) {
      at = p;
      open = false;
    } else if (c.type() == pic::kDraw) {
      if (!open) out.push_back({at});
      out.back().push_back(p);
      open = true;
      at = p;
    }
  }
  return out;
}

// The view matrix of the current 3-D view (data to page coordinates).
inline Mat4 currentView() {
  Mat4 v{};
  EXPECT_EQ(BGNTRN(), 0);
  EXPECT_EQ(IDEN(), 0);
  EXPECT_EQ(M3TRN(), 0);
  EXPECT_EQ(SAVTRN(v), 0);
  EXPECT_EQ(ENDTRN(), 0);
  return v;
}

// p' = M (x, y, z, 1), divided by w.
inline std::array<double, 3> project(const Mat4& m, double x, double y, double z) {
  double r[4];
  for (int i = 0; i < 4; ++i) r[i] = m[i] * x + m[4 + i] * y + m[8 + i] * z + m[12 + i];
  return {r[0] / r[3], r[1] / r[3], r[2] / r[3]};
}

// A column-major nx by ny matrix from f(x, y) over [x0, x1] x [y0, y1].
template <class F>
std::vector<float> heights(int nx, int ny, float x0, float x1, float y0, float y1, F f) {
  std::vector<float> z(static_cast<std::size_t>(nx * ny));
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const double x = x0 + (x1 - x0) * i / (nx - 1.0), y = y0 + (y1 - y0) * j / (ny - 1.0);
      z[static_cast<std::size_t>(j * nx + i)] = static_cast<float>(f(x, y));
    }
  }
  return z;
}

}  // namespace wr::test
