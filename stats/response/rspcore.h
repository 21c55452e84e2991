// stats/response/rspcore.h: the computations of response spectra on plain
// arrays: transfer-function amplitudes and components (TFAMPS), the
// response ordinates and moments of one direction, co-spectrum ordinates,
// the statistics derived from moments, the comparison of two frequency
// lists, the directions taken by a spreading (mirror images included) with
// their weights, the expected number of contributing headings and the
// circle shares of a two-dimensional spectrum.
//
// Directions in degrees unless said otherwise; frequencies in rad/s; all
// values 32-bit reals, sums in double precision. Arrays are 0-based spans of
// which the first n are used.
//
// Mirroring: a response variable whose transfer function is stored for one
// side of the body only (its directions span at most a half circle) is
// taken to respond to a wave from 360 - theta as to one from theta. The
// mirror image of each stored direction is added to the directions taken
// unless it lies within the direction tolerance of a stored direction or of
// an image already added (0 and 180 are their own images): a stored
// direction is never replaced by an image.
//
// Bandwidth: sqrt(1 - m2^2/(m0 m4)) wherever the fourth moment exists; a
// General Gamma spectrum has no fourth moment, and its bandwidth is stored
// as kBandwidthNotAvailable: the statistics that need it report it as not
// available.
//
// State: none. Units: none. Statuses: see each routine.
#pragma once

#include <span>
#include <vector>

namespace wr {

inline constexpr int kRspMaxFrequencies = 1001;
inline constexpr int kRspMaxDirections = 360;
// Stored in place of a bandwidth that cannot be computed (no m4).
inline constexpr float kBandwidthNotAvailable = -1.0f;
// Moments below this count as zero for the derived statistics.
inline constexpr double kRspMomentFloor = 1e-15;

// Amplitudes and components of transfer functions. amp(i) = re1(i) when
// drift = 1, re1^2 + im1^2 when kind = 4 (General Gamma), |H1| otherwise;
// reverse != 0 writes point i to nf + 1 - i. For a co-spectrum (autoSpectrum
// false) comp columns 1..4 (leading dimension ld) get re1, im1, re2, im2:
// copied for kind 4, interpolated onto the grid (INTGRD) otherwise.
void TFAMPS(int nf, int n, int reverse, int drift, int kind, bool autoSpectrum,
            std::span<const float> wtf, std::span<const float> grid, std::span<const float> re1,
            std::span<const float> im1, std::span<const float> re2, std::span<const float> im2,
            int ld, std::span<float> amp, std::span<float> comp);

// Moments and the statistics derived from them.
struct ResponseMoments {
  float m0 = 0, m1 = 0, m2 = 0, m4 = 0;
  float significant = 0;  // 4 sqrt(m0)
  float period = 0;       // 2 pi sqrt(m0/m2)
  float bandwidth = 0;    // sqrt(1 - m2^2/(m0 m4)), or kBandwidthNotAvailable
};

// The significant value, period and bandwidth of the moments: all 0 unless
// m0 or m2 is at least 1e-15; 4 sqrt(m0) (0 for m0 < 0), 2 pi sqrt(m0/m2)
// (0 for a negative ratio or m2 = 0), sqrt(1 - m2^2/(m0 m4)) (0 for a
// negative radicand or m0 m4 = 0); without m4 the bandwidth is
// kBandwidthNotAvailable.
void deriveStatistics(ResponseMoments& r, bool hasM4);

// The response of one direction to a tabulated wave spectrum: R(k) = S(k)
// |H(grid(k))|^2 (RSPORD of the amplitudes amp at wtf) and its moments over
// wave frequency weighted with the frequencies of encounter, w + c w^2
// cos(beta) with c = U/g and beta in radians; work holds n values.
void directionResponse(int nf, std::span<const float> wtf, std::span<const float> amp, int n,
                       std::span<const float> grid, std::span<const float> spectrum,
                       float speedOverGravity, float betaRad, std::span<float> work,
                       std::span<float> response, ResponseMoments& moments);

// The response of weighted directions to spectra on one grid. add() folds
// in one direction: its weight, its squared amplitudes on the grid (RSPORD
// with unit ordinates) and its frequencies of encounter (U/g and the
// direction in radians); apply() then gives, for a spectrum S on the grid,
// the ordinates S(k) sum_j w_j |H_j(k)|^2 and the moments m0, m1, m2, m4 with
// the powers of each direction's frequencies of encounter: the weighted sum
// of SPMOMS over the directions, in one pass over the grid whatever the
// number of directions. A spreading over many spectra folds its directions
// in once and applies every spectrum to the sum.
class DirectionSum {
 public:
  // A new grid of n points (at most kRspMaxFrequencies); no directions.
  void reset(int n, std::span<const float> grid);
  void add(float weight, std::span<const float> h2, float speedOverGravity, float betaRad);
  // Ordinates into response (n values) and the moments with their
  // statistics (deriveStatistics with m4).
  void apply(std::span<const float> spectrum, std::span<float> response,
             ResponseMoments& moments) const;
  int size() const { return n_; }
  int directions() const { return directions_; }

 private:
  int n_ = 0;
  int directions_ = 0;
  std::vector<float> grid_, work_;
  std::vector<double> trap_;  // trapezoid weight of each grid point
  // Per grid point: sum w |H|^2, and the same times the trapezoid weight
  // and |we|, we^2, we^4.
  std::vector<double> h_, q0_, q1_, q2_, q4_;
};

// Co-spectrum ordinates of one direction: R(k) = S(k) (re1 re2 + im1 im2)
// with each transfer function's components interpolated onto the grid from
// its own frequencies, so that two functions on different frequency lists
// are resampled rather than paired index by index; also S |H1|^2 and
// S |H2|^2 (amp1, amp2 the amplitudes at their frequencies) and the three
// zeroth moments. work holds 4n values.
struct CoMoments {
  float m0 = 0, m0First = 0, m0Second = 0, rho = 0;
};
void coDirectionResponse(int nf1, std::span<const float> wtf1, std::span<const float> re1,
                         std::span<const float> im1, int nf2, std::span<const float> wtf2,
                         std::span<const float> re2, std::span<const float> im2, int n,
                         std::span<const float> grid, std::span<const float> spectrum,
                         std::span<float> work, std::span<float> response, CoMoments& moments);
// rho = m0 / sqrt(m0,1 m0,2), 0 when the product is at most 1e-15.
float correlation(double m0, double m0First, double m0Second);

// True when both lists hold the same number of frequencies and each pair
// lies within the tolerance ("TOLERANCE FR").
bool sameFrequencies(int n1, std::span<const float> f1, int n2, std::span<const float> f2,
                     float tolerance);

// Resamples a curve (x, y; n1 points, ascending) onto grid(1..n2) by linear
// interpolation, 0 outside the curve.
void resampleOnto(int n1, std::span<const float> x, std::span<const float> y, int n2,
                  std::span<const float> grid, std::span<float> out);

// True when the directions cover at most a half circle: |last - first| <=
// 180.
bool withinHalfCircle(int n, std::span<const float> dirsDeg);

// The directions a spreading takes: the n stored directions, then, with
// mirror true, the mirror images 360 - theta (in [0, 360)) that are not
// within tolDeg of a stored direction or of an image already added. taken
// gets the directions (degrees), source the 0-based stored direction whose
// transfer function each stands for. Returns their number (at most 2n, and
// at most the spans' size).
int spreadDirections(int n, std::span<const float> dirsDeg, bool mirror, float tolDeg,
                     std::span<float> taken, std::span<int> source);

// NEXP = NINT(180 / (|dir(n) - dir(1)| / (n - 1))): the number of headings
// expected to contribute under a spreading. status -1 (and 0 returned) when
// fewer than two directions or the first and last are the same, where the
// step is 0.
int expectedHeadings(int n, std::span<const float> dirsDeg, int& status);

// The share of the circle each of n ascending directions stands for (a
// two-dimensional spectrum): half the span to its neighbours around the
// circle over 360; one direction stands for the whole circle.
void circleShares(int n, std::span<const float> dirsDeg, std::span<float> weights);

}  // namespace wr
