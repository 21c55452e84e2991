// graphics/plot/fill3d.cpp: regular height matrices filled from scattered
// points (inverse-distance weighting over the nodes near each point) and
// from a matrix over an irregular grid (bilinear interpolation).
#include <algorithm>
#include <cmath>

#include "graphics/plot/layer.h"
#include "graphics/plot/m3stat.h"
#include "graphics/plot/numeric.h"
#include "graphics/plot/plot3d.h"

namespace wr {

namespace {

std::size_t cells(int nx, int ny) { return static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny); }

// The first index (1-based) of n coordinates that does not rise above the
// one before it, 0 when they all rise.
int notRising(std::span<const float> c, int n) {
  for (int i = 1; i < n; ++i) {
    if (!(c[static_cast<std::size_t>(i)] > c[static_cast<std::size_t>(i - 1)])) return i + 1;
  }
  return 0;
}

// The 0-based node range [first, last] within the two cells on each side
// of the grid position g (cells from the first node), clipped to n nodes.
void nearNodes(double g, int half, int n, long long& first, long long& last) {
  const long long c = truncToInt(std::floor(g));
  first = std::max(0LL, c - half + 1);
  last = std::min(static_cast<long long>(n) - 1, c + half);
}

}  // namespace

int PTSMAT(std::span<const float> x, std::span<const float> y, std::span<const float> z, int np,
           std::span<float> zm, int nx, int ny, std::span<float> w, float xmin, float xmax, float ymin,
           float ymax) {
  P3ENTR(prno::PTSMAT);
  const M3Stat& m = m3stat();
  if (nx < 2 || ny < 2) {
    (void)plRefuse(nx < 2 ? 6 : 7, 113, nx < 2 ? nx : ny);
    return PLEXIT();
  }
  if (!(xmin < xmax) || !(ymin < ymax) || !std::isfinite(xmax - xmin) || !std::isfinite(ymax - ymin)) {
    (void)plRefuse(xmin < xmax ? 11 : 9, 113, 0);
    return PLEXIT();
  }
  const std::size_t n = static_cast<std::size_t>(std::max(np, 0));
  if (np < 0 || x.size() < n || y.size() < n || z.size() < n) {
    (void)plRefuse(4, 113, np);
    return PLEXIT();
  }
  if (zm.size() < cells(nx, ny) || w.size() < cells(nx, ny)) {
    (void)plRefuse(zm.size() < cells(nx, ny) ? 5 : 8, 113, nx);
    return PLEXIT();
  }
  const double dx = (static_cast<double>(xmax) - xmin) / (nx - 1), dy = (static_cast<double>(ymax) - ymin) / (ny - 1);
  std::fill_n(zm.begin(), cells(nx, ny), 0.0f);
  std::fill_n(w.begin(), cells(nx, ny), 0.0f);
  const double power = m.ptsPower;
  for (std::size_t k = 0; k < n; ++k) {
    const double px = x[k], py = y[k];
    const float pz = z[k];
    if (undefinedHeight(pz) || !std::isfinite(px) || !std::isfinite(py)) continue;
    const double gx = (px - xmin) / dx, gy = (py - ymin) / dy;
    long long i0 = 0, i1 = 0, j0 = 0, j1 = 0;
    nearNodes(gx, m.ptsHalfX, nx, i0, i1);
    nearNodes(gy, m.ptsHalfY, ny, j0, j1);
    for (long long j = j0; j <= j1; ++j) {
      for (long long i = i0; i <= i1; ++i) {
        const double r = std::hypot(static_cast<double>(i) - gx, static_cast<double>(j) - gy);
        const double weight = r < 0.005 ? 1e6 : 1.0 / std::pow(r, power);
        const std::size_t at = static_cast<std::size_t>(j * nx + i);
        w[at] = static_cast<float>(w[at] + weight);
        zm[at] = static_cast<float>(zm[at] + weight * pz);
      }
    }
  }
  for (std::size_t at = 0; at < cells(nx, ny); ++at) zm[at] = w[at] != 0 ? zm[at] / w[at] : kUndefined;
  return PLEXIT();
}

int IRRMAT(std::span<const float> xi, int nxi, std::span<const float> yi, int nyi, std::span<const float> zi,
           std::span<float> zo, int nxo, int nyo, std::span<int> iwork, float xomin, float xomax, float yomin,
           float yomax) {
  P3ENTR(prno::IRRMAT);
  // Input of no interval, coordinates that do not rise, a single output
  // row or column and arrays shorter than their sizes are refused.
  const int checks[4][2] = {{nxi, 2}, {nyi, 4}, {nxo, 7}, {nyo, 8}};
  for (const auto& [count, argument] : checks) {
    if (count < 2) {
      (void)plRefuse(argument, 113, count);
      return PLEXIT();
    }
  }
  if (xi.size() < static_cast<std::size_t>(nxi) || yi.size() < static_cast<std::size_t>(nyi) ||
      zi.size() < cells(nxi, nyi) || zo.size() < cells(nxo, nyo) ||
      iwork.size() < static_cast<std::size_t>(nxo) + static_cast<std::size_t>(nyo)) {
    (void)plRefuse(0, 113, 0);
    return PLEXIT();
  }
  if (const int bad = notRising(xi, nxi); bad != 0) {
    (void)plRefuse(1, 113, bad);
    return PLEXIT();
  }
  if (const int bad = notRising(yi, nyi); bad != 0) {
    (void)plRefuse(3, 113, bad);
    return PLEXIT();
  }
  const double dx = (static_cast<double>(xomax) - xomin) / (nxo - 1), dy = (static_cast<double>(yomax) - yomin) / (nyo - 1);
  // The interval of every output column and row: the last input interval
  // that starts at or before it, the first and last extrapolating beyond.
  const auto search = [](std::span<const float> c, int n, double origin, double step, int count, std::span<int> out) {
    int i = 1;
    for (int k = 0; k < count; ++k) {
      const double v = origin + k * step;
      if (k > 0 && step < 0) i = 1;
      while (i + 1 < n && v >= c[static_cast<std::size_t>(i)]) ++i;
      out[static_cast<std::size_t>(k)] = i;
    }
  };
  search(xi, nxi, xomin, dx, nxo, iwork.subspan(0, static_cast<std::size_t>(nxo)));
  search(yi, nyi, yomin, dy, nyo, iwork.subspan(static_cast<std::size_t>(nxo), static_cast<std::size_t>(nyo)));
  const auto zin = [&](int i, int j) {  // 1-based
    return zi[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nxi) + static_cast<std::size_t>(i - 1)];
  };
  for (int l = 1; l <= nyo; ++l) {
    const int j = iwork[static_cast<std::size_t>(nxo + l - 1)];
    const double y = yomin + (l - 1) * dy;
    const double fy = (y - yi[static_cast<std::size_t>(j - 1)]) / (static_cast<double>(yi[static_cast<std::size_t>(j)]) - yi[static_cast<std::size_t>(j - 1)]);
    for (int k = 1; k <= nxo; ++k) {
      const int i = iwork[static_cast<std::size_t>(k - 1)];
      const double x = xomin + (k - 1) * dx;
      const double fx = (x - xi[static_cast<std::size_t>(i - 1)]) / (static_cast<double>(xi[static_cast<std::size_t>(i)]) - xi[static_cast<std::size_t>(i - 1)]);
      const float c[4] = {zin(i, j), zin(i, j + 1), zin(i + 1, j), zin(i + 1, j + 1)};
      const double wt[4] = {(1 - fx) * (1 - fy), (1 - fx) * fy, fx * (1 - fy), fx * fy};
      double value = 0;
      bool undefined = false, partly = false;
      for (int q = 0; q < 4; ++q) {
        if (!undefinedHeight(c[q])) continue;
        partly = true;
        undefined = undefined || std::fabs(wt[q]) > 1e-5;
      }
      if (undefined) {
        value = kUndefined;
      } else if (partly) {
        // An undefined corner of no weight: the defined ones alone.
        double sum = 0;
        for (int q = 0; q < 4; ++q) {
          if (undefinedHeight(c[q])) continue;
          value += wt[q] * c[q];
          sum += wt[q];
        }
        value /= sum;
      } else {
        const double a = c[0] + (static_cast<double>(c[1]) - c[0]) * fy;
        const double b = c[2] + (static_cast<double>(c[3]) - c[2]) * fy;
        value = a + (b - a) * fx;
      }
      zo[static_cast<std::size_t>(l - 1) * static_cast<std::size_t>(nxo) + static_cast<std::size_t>(k - 1)] =
          static_cast<float>(value);
    }
  }
  return PLEXIT();
}

}  // namespace wr
