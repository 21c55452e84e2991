// stats/response/rspcore.cpp: response spectra on plain arrays.
#include "stats/response/rspcore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "waves/encfrq.h"
#include "waves/grids.h"

namespace wr {
namespace {

// Computes response spectra, their moments and the derived statistics on plain arrays, and
// prepares the direction sets and shares used for spreading. A single direction goes through
// directionResponse in one call. For many spectra on one grid, DirectionSum splits the work: reset
// fixes the grid, add folds in one weighted direction, and apply multiplies the result by a
// spectrum. Both ways finish in deriveStatistics, so height, period and bandwidth follow the same
// rules.
constexpr float kTwoPi = 6.2831855f;

// Negative counts become 0; a plain cast would turn them into huge sizes and send the loops past
// the arrays.
std::size_t sz(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// Trapezoidal zeroth moment of s over u.
double zerothMoment(int n, std::span<const float> u, std::span<const float> s) {
  double m = 0.0;
  // Fewer than two points give 0. The absolute step makes a descending grid give the same area as
  // an ascending one.
  for (std::size_t i = 1; i < sz(n); ++i)
    m += 0.5 * std::fabs(static_cast<double>(u[i]) - u[i - 1]) *
         (static_cast<double>(s[i]) + s[i - 1]);
  return m;
}

}  // namespace

// amp holds nf values at the function's own frequencies. For re 3 and im 4 it gets 5, or 25 with
// kind 4, while drift 1 takes the 3 as it stands, sign included. comp may be empty when
// autoSpectrum is true; otherwise it needs four columns spaced ld apart.
void TFAMPS(int nf, int n, int reverse, int drift, int kind, bool autoSpectrum,
            std::span<const float> wtf, std::span<const float> grid, std::span<const float> re1,
            std::span<const float> im1, std::span<const float> re2, std::span<const float> im2,
            int ld, std::span<float> amp, std::span<float> comp) {
  const std::size_t m = sz(nf);
  // Reversal writes the first value last, so with 5 points index 0 goes to 4. wtf is not turned
  // round here.
  auto at = [&](std::size_t i) { return reverse != 0 ? m - 1 - i : i; };
  for (std::size_t i = 0; i < m; ++i) {
    float a;
    if (drift == 1)
      a = re1[i];
    else if (kind == 4)
      a = re1[i] * re1[i] + im1[i] * im1[i];
    else
      a = std::sqrt(re1[i] * re1[i] + im1[i] * im1[i]);
    amp[at(i)] = a;
  }
  if (autoSpectrum) return;
  const std::size_t l = sz(ld);
  const std::span<const float> cols[4] = {re1, im1, re2, im2};
  for (std::size_t c = 0; c < 4; ++c) {
    std::span<float> out = comp.subspan(c * l);
    if (kind == 4) {
      for (std::size_t i = 0; i < m; ++i) out[at(i)] = cols[c][i];
    } else {
      INTGRD(nf, n, wtf, cols[c], grid, out);
    }
  }
}

// With m0 4, m2 1 and m4 1 the height is 4 * 2 = 8, the period 2 pi * 2 = 12.57 and the bandwidth
// sqrt(1 - 0.25 * 1) = 0.87. A quantity whose root or ratio is not defined keeps its 0.
void deriveStatistics(ResponseMoments& r, bool hasM4) {
  r.significant = r.period = 0.0f;
  r.bandwidth = hasM4 ? 0.0f : kBandwidthNotAvailable;
  if (!hasM4) r.m4 = 0.0f;
  const double m0 = r.m0, m2 = r.m2, m4 = r.m4;
  // When both moments are below the floor the zeros set above stand, which avoids a period made
  // from the ratio of two rounding residues. The negated form also stops here when both are NaN.
  if (!(m0 >= kRspMomentFloor || m2 >= kRspMomentFloor)) return;
  if (m0 >= 0.0) r.significant = static_cast<float>(4.0 * std::sqrt(m0));
  if (m2 != 0.0 && m0 / m2 >= 0.0) r.period = static_cast<float>(kTwoPi * std::sqrt(m0 / m2));
  if (hasM4 && m0 != 0.0 && m4 != 0.0) {
    const double q = 1.0 - (m2 / m0) * (m2 / m4);
    if (q >= 0.0) r.bandwidth = static_cast<float>(std::sqrt(q));
  }
}

// work needs room for n values and returns the encounter frequencies. The height, period and
// bandwidth from SPMOMS are discarded in favour of deriveStatistics.
void directionResponse(int nf, std::span<const float> wtf, std::span<const float> amp, int n,
                       std::span<const float> grid, std::span<const float> spectrum,
                       float speedOverGravity, float betaRad, std::span<float> work,
                       std::span<float> response, ResponseMoments& moments) {
  RSPORD(nf, wtf, amp, n, grid, spectrum, response);
  std::copy_n(grid.begin(), sz(n), work.begin());
  encounterFrequencies(n, speedOverGravity, betaRad, work);
  float hs = 0, tz = 0, eps = 0;
  SPMOMS(n, grid, work, response, moments.m0, moments.m1, moments.m2, moments.m4, hs, tz, eps);
  deriveStatistics(moments, true);
}

// Must come before the first add, since it sizes every array and clears the sums of the previous
// grid.
void DirectionSum::reset(int n, std::span<const float> grid) {
  n_ = std::clamp(n, 0, kRspMaxFrequencies);
  directions_ = 0;
  const std::size_t m = sz(n_);
  grid_.assign(grid.begin(), grid.begin() + static_cast<std::ptrdiff_t>(m));
  work_.assign(m, 0.0f);
  trap_.assign(m, 0.0);
  for (std::size_t k = 1; k < m; ++k) {
    const double d = 0.5 * std::fabs(static_cast<double>(grid_[k]) - static_cast<double>(grid_[k - 1]));
    // Each interval gives half its width to both its ends. Grid 0, 1, 3 yields weights 0.5, 1.5,
    // 1.0, which add up to the range 3.
    trap_[k - 1] += d;
    trap_[k] += d;
  }
  for (auto* v : {&h_, &q0_, &q1_, &q2_, &q4_}) v->assign(m, 0.0);
}

// h2 must hold a squared amplitude for each grid point kept by reset. The spectrum is left out of
// the sums, which is what lets apply reuse them for any spectrum on this grid.
void DirectionSum::add(float weight, std::span<const float> h2, float speedOverGravity,
                       float betaRad) {
  const std::size_t m = sz(n_);
  std::copy_n(grid_.begin(), m, work_.begin());
  encounterFrequencies(n_, speedOverGravity, betaRad, work_);
  const double w = weight;
  const float* __restrict hp = h2.data();
  const float* __restrict ep = work_.data();
  const double* __restrict tp = trap_.data();
  double* __restrict h = h_.data();
  double* __restrict q0 = q0_.data();
  double* __restrict q1 = q1_.data();
  double* __restrict q2 = q2_.data();
  double* __restrict q4 = q4_.data();
  for (std::size_t k = 0; k < m; ++k) {
    const double a = w * hp[k];
    const double e = ep[k];
    const double e2 = e * e;
    // The integration weight comes from the wave frequency grid, while the powers below use the
    // encounter frequency.
    const double t = a * tp[k];
    h[k] += a;
    q0[k] += t;
    // The absolute value lets points with a negative encounter frequency add to m1 instead of
    // cancelling others; the even powers need no such step.
    q1[k] += t * std::fabs(e);
    q2[k] += t * e2;
    q4[k] += t * e2 * e2;
  }
  ++directions_;
}

// Each moment is the sum of spectrum times folded weight over the points. The object is not
// changed, so one set of directions serves many spectra.
void DirectionSum::apply(std::span<const float> spectrum, std::span<float> response,
                         ResponseMoments& moments) const {
  const std::size_t m = sz(n_);
  const float* __restrict sp = spectrum.data();
  float* __restrict rp = response.data();
  const double* __restrict h = h_.data();
  const double* __restrict q0 = q0_.data();
  const double* __restrict q1 = q1_.data();
  const double* __restrict q2 = q2_.data();
  const double* __restrict q4 = q4_.data();
  // Two partial sums per moment (even and odd points), so that the
  // additions of one point need not wait for those of the point before.
  double a0 = 0, a1 = 0, a2 = 0, a4 = 0, b0 = 0, b1 = 0, b2 = 0, b4 = 0;
  std::size_t k = 0;
  for (; k + 2 <= m; k += 2) {
    const double s = sp[k], t = sp[k + 1];
    rp[k] = static_cast<float>(s * h[k]);
    rp[k + 1] = static_cast<float>(t * h[k + 1]);
    a0 += s * q0[k];
    b0 += t * q0[k + 1];
    a1 += s * q1[k];
    b1 += t * q1[k + 1];
    a2 += s * q2[k];
    b2 += t * q2[k + 1];
    a4 += s * q4[k];
    b4 += t * q4[k + 1];
  }
  // Takes the last point when the count is odd: with 5 points the pairs cover 0 to 3 and this
  // handles 4.
  if (k < m) {
    const double s = sp[k];
    rp[k] = static_cast<float>(s * h[k]);
    a0 += s * q0[k];
    a1 += s * q1[k];
    a2 += s * q2[k];
    a4 += s * q4[k];
  }
  moments = ResponseMoments{};
  moments.m0 = static_cast<float>(a0 + b0);
  moments.m1 = static_cast<float>(a1 + b1);
  moments.m2 = static_cast<float>(a2 + b2);
  moments.m4 = static_cast<float>(a4 + b4);
  deriveStatistics(moments, true);
}

// Moments 3, 4 and 9 give 3 / sqrt(36) = 0.5. A product at or below the floor, negative ones
// included, gives 0 rather than a division by nearly nothing.
float correlation(double m0, double m0First, double m0Second) {
  const double p = m0First * m0Second;
  if (p <= kRspMomentFloor) return 0.0f;
  return static_cast<float>(m0 / std::sqrt(p));
}

// work needs 4 * n values, one block for each real and imaginary part. The moments are taken over
// the wave frequencies, without any speed correction.
void coDirectionResponse(int nf1, std::span<const float> wtf1, std::span<const float> re1,
                         std::span<const float> im1, int nf2, std::span<const float> wtf2,
                         std::span<const float> re2, std::span<const float> im2, int n,
                         std::span<const float> grid, std::span<const float> spectrum,
                         std::span<float> work, std::span<float> response, CoMoments& moments) {
  const std::size_t nn = sz(n);
  std::span<float> r1 = work.subspan(0, nn), i1 = work.subspan(nn, nn);
  std::span<float> r2 = work.subspan(2 * nn, nn), i2 = work.subspan(3 * nn, nn);
  // Both functions are brought onto the spectrum's grid first, because their own frequencies may
  // differ and the product needs them point by point.
  INTGRD(nf1, n, wtf1, re1, grid, r1);
  INTGRD(nf1, n, wtf1, im1, grid, i1);
  INTGRD(nf2, n, wtf2, re2, grid, r2);
  INTGRD(nf2, n, wtf2, im2, grid, i2);
  for (std::size_t k = 0; k < nn; ++k)
    response[k] = spectrum[k] * (r1[k] * r2[k] + i1[k] * i2[k]);
  moments.m0 = static_cast<float>(zerothMoment(n, grid, response));
  // The auto-spectra from the amplitudes at each function's own
  // frequencies, their ordinates into i1 and i2.
  std::vector<float> amp1(sz(nf1)), amp2(sz(nf2));
  for (std::size_t i = 0; i < amp1.size(); ++i) amp1[i] = std::sqrt(re1[i] * re1[i] + im1[i] * im1[i]);
  for (std::size_t i = 0; i < amp2.size(); ++i) amp2[i] = std::sqrt(re2[i] * re2[i] + im2[i] * im2[i]);
  // Overwrites the interpolated imaginary parts, so the co-spectrum loop must be finished before
  // this.
  RSPORD(nf1, wtf1, amp1, n, grid, spectrum, i1);
  RSPORD(nf2, wtf2, amp2, n, grid, spectrum, i2);
  moments.m0First = static_cast<float>(zerothMoment(n, grid, i1));
  moments.m0Second = static_cast<float>(zerothMoment(n, grid, i2));
  moments.rho = correlation(moments.m0, moments.m0First, moments.m0Second);
}

// Two empty lists are the same. A NaN fails the comparison and makes the lists differ.
bool sameFrequencies(int n1, std::span<const float> f1, int n2, std::span<const float> f2,
                     float tolerance) {
  if (n1 != n2) return false;
  for (std::size_t i = 0; i < sz(n1); ++i)
    if (!(std::fabs(f1[i] - f2[i]) <= tolerance)) return false;
  return true;
}

// Linear interpolation, with 0 outside the range of x, which must ascend. For x 1, 2, 4 and y 10,
// 20, 40, the grid value 3 gives 20 + 20 * 1 / 2 = 30.
void resampleOnto(int n1, std::span<const float> x, std::span<const float> y, int n2,
                  std::span<const float> grid, std::span<float> out) {
  const std::size_t m = sz(n1);
  std::size_t k = 1;
  for (std::size_t i = 0; i < sz(n2); ++i) {
    const float g = grid[i];
    out[i] = 0.0f;
    if (m == 0 || g < x[0] || g > x[m - 1]) continue;
    if (m == 1) {
      out[i] = y[0];
      continue;
    }
    // k is kept from one grid point to the next, so an ascending grid takes a single pass; a grid
    // value that steps back restarts the search.
    if (k > m - 1 || x[k - 1] > g) k = 1;
    while (k < m - 1 && x[k] < g) ++k;
    const float dx = x[k] - x[k - 1];
    // Two equal abscissas leave no width to divide by, so the later ordinate is taken.
    out[i] = dx == 0.0f ? y[k] : y[k - 1] + (y[k] - y[k - 1]) * (g - x[k - 1]) / dx;
  }
}

// Looks at the first and last direction alone, so the list has to be in order.
bool withinHalfCircle(int n, std::span<const float> dirsDeg) {
  return n >= 1 && std::fabs(dirsDeg[sz(n) - 1] - dirsDeg[0]) <= 180.0f;
}

// Stored directions come first, images after them, and source tells which stored direction each
// belongs to. For 0, 45 and 180 the images 0 and 180 clash and 315 is added, giving sources 0, 1,
// 2, 1.
int spreadDirections(int n, std::span<const float> dirsDeg, bool mirror, float tolDeg,
                     std::span<float> taken, std::span<int> source) {
  const std::size_t room = std::min(taken.size(), source.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < sz(n) && count < room; ++i) {
    taken[count] = dirsDeg[i];
    source[count++] = static_cast<int>(i);
  }
  if (!mirror) return static_cast<int>(count);
  // Two directions are the same when they lie within the tolerance around
  // the circle (359.999 and 0 are one direction).
  auto same = [tolDeg](float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d) <= tolDeg;
  };
  for (std::size_t i = 0; i < sz(n) && count < room; ++i) {
    float image = std::fmod(360.0f - dirsDeg[i], 360.0f);
    // fmod keeps the sign, so a direction of 400 gives -40 and needs this step to become 320.
    if (image < 0.0f) image += 360.0f;
    bool clash = false;
    // The images already accepted are compared as well, so two sources with the same image add it
    // once.
    for (std::size_t j = 0; j < count && !clash; ++j) clash = same(image, taken[j]);
    if (clash) continue;
    taken[count] = image;
    source[count++] = static_cast<int>(i);
  }
  return static_cast<int>(count);
}

int expectedHeadings(int n, std::span<const float> dirsDeg, int& status) {
  status = 0;
  if (n < 2) {
    status = -1;
    return 0;
  }
  const float span = std::fabs(dirsDeg[sz(n) - 1] - dirsDeg[0]);
  if (!(span > 0.0f)) {
    status = -1;
    return 0;
  }
  // The mean spacing is divided into a half circle. Seven directions from 0 to 180 are 30 degrees
  // apart and give 6, as do twelve from 0 to 330.
  return static_cast<int>(std::lround(180.0f / (span / static_cast<float>(n - 1))));
}

// Each direction gets half the gap to either neighbour as a fraction of the circle, and the shares
// add up to 1. For 0, 90 and 180 they are 0.375, 0.25 and 0.375. Directions must ascend within one
// turn.
void circleShares(int n, std::span<const float> d, std::span<float> w) {
  const std::size_t m = sz(n);
  if (m == 0) return;
  if (m == 1) {
    w[0] = 1.0f;
    return;
  }
  // The first and last are neighbours across 360 degrees, so a full turn is added to bridge the
  // gap.
  w[0] = (d[1] + 360.0f - d[m - 1]) * 0.5f / 360.0f;
  for (std::size_t j = 1; j + 1 < m; ++j) w[j] = (d[j + 1] - d[j - 1]) * 0.5f / 360.0f;
  w[m - 1] = (d[0] + 360.0f - d[m - 2]) * 0.5f / 360.0f;
}

}  // namespace wr
