// stats/response/searsp.cpp: the response of one sea state, with spreading
// and speed reduction.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsnames.h"
#include "stats/response/rsdb_internal.h"
#include "waves/rows/tfwork.h"
#include "waves/sorts.h"

namespace wr {

using namespace rsp;

// Turns the moments of a sea state into a response value and a period. SEARSP adds up weighted
// moments over the directions and hands m0 and m2 to the two small functions at the top. While a
// SeaStateBatch object is alive, spread cases with a tabulated spectrum and no drift go through
// batchedResponse instead, which keeps transfer functions and direction sums in a static batch for
// the next sea state. SPDRSP sits on top: SPDFRN finds two Froude numbers and a weight from the
// speed curves, and SEARSP is run for both. The spreading setup must be prepared for the same
// direction list before SEARSP is called.
float rsp::seaStateResponse(double m0, double m2, int drift) {
  if (std::fabs(m0) < kRspMomentFloor && std::fabs(m2) < kRspMomentFloor) return 0.0f;
  if (drift == 1) return static_cast<float>(2.0 * m0);
  return m0 >= 0.0 ? static_cast<float>(4.0 * std::sqrt(m0)) : 0.0f;
}

// The result is 2 pi sqrt(m0/m2), so m0 = 4 and m2 = 1 give 12.57. Two vanishing moments, m2 = 0
// or a negative ratio give 0 rather than a division by zero or a root of a negative number.
float rsp::seaStatePeriod(double m0, double m2) {
  if (std::fabs(m0) < kRspMomentFloor && std::fabs(m2) < kRspMomentFloor) return 0.0f;
  if (m2 != 0.0 && m0 / m2 >= 0.0) return static_cast<float>(6.2831855 * std::sqrt(m0 / m2));
  return 0.0f;
}

namespace {

// What SEARSP keeps in a batch for one variable, Froude number, data set
// and set of stored directions: the transfer functions read, and the sums
// made of them by weights (sum id i made of weights[i]).
struct BatchEntry {
  std::string resp;
  float froude = 0;
  // Part of the key because the same variable name can stand for other transfer functions in
  // another data set.
  int dataSet = 0;
  std::vector<float> dirs;
  FastPath fast;
  std::vector<std::vector<float>> weights;
};

// depth counts the live SeaStateBatch objects. The entries are held by pointer so that a
// BatchEntry stays at its address while the vector grows or shifts.
struct Batch {
  int depth = 0;
  std::vector<std::unique_ptr<BatchEntry>> entries;  // the newest last
};

Batch& batch() {
  static Batch b;
  return b;
}

constexpr std::size_t kBatchEntries = 8;

// Finds the entry by exact comparison of name, Froude number, data set and directions, or makes a
// new one. The reference holds until the entry is evicted or the last SeaStateBatch ends, so it
// should not be kept across calls.
BatchEntry& batchEntry(const std::string& resp, float froude, int dataSet, int n,
                       std::span<const float> dirsDeg) {
  auto& entries = batch().entries;
  const std::span<const float> dirs = dirsDeg.first(static_cast<std::size_t>(n));
  for (auto& e : entries) {
    if (e->resp == resp && e->froude == froude && e->dataSet == dataSet &&
        std::equal(e->dirs.begin(), e->dirs.end(), dirs.begin(), dirs.end())) {
      return *e;
    }
  }
  // The entry made first goes, however recently it was used, since a hit does not move an entry. A
  // ninth key therefore removes entries[0].
  if (entries.size() >= kBatchEntries) entries.erase(entries.begin());
  auto e = std::make_unique<BatchEntry>();
  e->resp = resp;
  e->froude = froude;
  e->dataSet = dataSet;
  e->dirs.assign(dirs.begin(), dirs.end());
  e->fast.newFroude(froude, n, 0);
  entries.push_back(std::move(e));
  return *entries.back();
}

// The spread response of a tabulated spectrum through the batch's sums.
void batchedResponse(std::string_view resp, float froude, int n, std::span<const float> dirsDeg,
                     std::string_view spectrum, const SpectrumInfo& spc, float dirDeg, const SpreadingSetup& setup,
                     float speedOverG, float& period, float& response, int& status) {
  const std::span<const float> weight =
      std::span<const float>(setup.weight).first(std::min(setup.weight.size(), static_cast<std::size_t>(n)));
  // Without a weight above kTiny there is nothing to sum; period and response keep the zeros
  // SEARSP set, and status stays 0.
  if (std::none_of(weight.begin(), weight.end(), [](float w) { return w > kTiny; })) return;
  int dataSet = 0;
  RSGDIR(dataSet);
  BatchEntry& e = batchEntry(name8(resp), froude, dataSet, n, dirsDeg);
  FastPath& f = e.fast;
  spectrumOrdinates(spc, dirDeg, f.n, f.grid, f.s, status);
  if (status != 0) {
    reportMissingSpectrum(spectrum);
    return;
  }
  f.useGrid();
  std::size_t id = 0;
  // Looks for a sum already made with exactly these weights. The four-iterator std::equal also
  // compares the lengths.
  while (id < e.weights.size() && !std::equal(e.weights[id].begin(), e.weights[id].end(), weight.begin(),
                                               weight.end()))
    ++id;
  if (id == e.weights.size()) {
    // weights and f.beta grow together, so that one id indexes both; adding to one alone would
    // pair a sum with the wrong weights.
    e.weights.emplace_back(weight.begin(), weight.end());
    f.beta.emplace_back();
  }
  if (!f.sumWith(static_cast<int>(id), weight, resp, n, dirsDeg, speedOverG, status)) return;
  static std::array<float, kRspMaxFrequencies> ordinates;
  ResponseMoments m;
  f.beta[id].sum.apply(f.s, ordinates, m);
  if (!finiteMoments({m.m0, m.m2}, resp, spectrum)) {
    status = -1;
    return;
  }
  response = seaStateResponse(m.m0, m.m2, 0);
  period = seaStatePeriod(m.m0, m.m2);
}

}  // namespace

SeaStateBatch::SeaStateBatch() { ++batch().depth; }

// Batches may be nested: with two alive, the end of the inner one takes depth from 2 to 1 and
// keeps the entries, and the end of the outer one frees them.
SeaStateBatch::~SeaStateBatch() {
  if (--batch().depth == 0) batch().entries.clear();
}

// The weights in setup are matched to directions by index, so SEARSP must later get the same
// dirsDeg in the same order.
void SPRREL(float mainDeg, int n, std::span<const float> dirsDeg, std::string_view spreading,
            SpreadingSetup& setup, int& status) {
  prepareSpreading(spreading, mainDeg, n, dirsDeg, true, setup, status);
}

// With a spreading, the stored directions and the weights of setup are used; without one, a single
// pass at dirDeg with weight 1. On failure period and response remain 0, and aux is 0 in every
// case.
void SEARSP(std::string_view resp, float dirDeg, float froude, int n,
            std::span<const float> dirsDeg, std::string_view spectrum, std::string_view spreading,
            const SpreadingSetup& setup, int drift, int& aux, float& period, float& response,
            int& status) {
  aux = 0;
  period = response = 0.0f;
  status = 0;
  const bool spread = !isNone(spreading);
  SpectrumInfo spc;
  spectrumControl(spectrum, spc, status);
  if (status != 0) {
    reportMissingSpectrum(spectrum);
    return;
  }
  const float c = speedOverGravity(froude, status);
  if (status != 0) return;
  // The batch applies one spectrum to a sum already made over directions. That rules out
  // directional spectra, whose ordinates change with the direction, and gamma spectra, which have
  // no grid.
  if (batch().depth > 0 && spread && drift == 0 && !spc.gamma() && !spc.directional) {
    batchedResponse(resp, froude, n, dirsDeg, spectrum, spc, dirDeg, setup, c, period, response, status);
    return;
  }
  TfWork& tw = TFWORK();
  static std::array<float, kRspMaxFrequencies> ordinates;
  int ngrid = 0;
  bool haveGrid = false;
  double m0 = 0, m2 = 0;
  const int count = spread ? n : 1;
  for (int i = 0; i < count; ++i) {
    // Directions beyond the end of the weight list count as weight 0 and are skipped below.
    const float w = spread ? (static_cast<std::size_t>(i) < setup.weight.size()
                                  ? setup.weight[static_cast<std::size_t>(i)]
                                  : 0.0f)
                           : 1.0f;
    if (spread && !(w > kTiny)) continue;
    const float dir = spread ? dirsDeg[static_cast<std::size_t>(i)] : dirDeg;
    int nf = 0;
    RSTRCD(name8(resp), dir, froude, nf, tw.TFWFRQ, tw.TFWREA, tw.TFWIMA, status);
    if (status != 0) return;
    // A directional spectrum is read again for each direction; any other tabulated one is read at
    // the first direction with weight and then reused.
    if (!spc.gamma() && (!haveGrid || spc.directional)) {
      spectrumOrdinates(spc, dir, ngrid, tw.TFWGRD, tw.TFWORD, status);
      if (status != 0) {
        reportMissingSpectrum(spectrum);
        return;
      }
      haveGrid = true;
    }
    ResponseMoments m;
    oneDirection(spc, nf, tw.TFWFRQ, tw.TFWREA, tw.TFWIMA, drift, ngrid, tw.TFWGRD, tw.TFWORD, c,
                 dir * kDegToRad, ordinates, m, status);
    if (status != 0) return;
    m0 += w * m.m0;
    m2 += w * m.m2;
  }
  if (!finiteMoments({m0, m2}, resp, spectrum)) {
    status = -1;
    return;
  }
  response = seaStateResponse(m0, m2, drift);
  period = seaStatePeriod(m0, m2);
}

void SPDFRN(float dirDeg, float hs, std::span<const float> froude, int nfroude, float& lower,
            float& upper, float& weight, int& flag, int& status) {
  status = 0;
  flag = -1;
  weight = 0.0f;
  lower = upper = nfroude > 0 ? froude[0] : 0.0f;
  const float tol = setting("TOLER DIR DEG", 0.005f);
  DataSetGuard guard;
  guard.common();
  // Every curve is looked at, however many there are.
  int ncurves = 0;
  // A first pass that just counts, so that the name list can be sized before RSLNAM fills it.
  forEachRowOfType("SPD.NAM", "", 8, [&](int, int, int) { return ++ncurves > 0; });
  std::vector<std::string> names(static_cast<std::size_t>(ncurves), std::string(8, ' '));
  RSLNAM("SPD.NAM", "", ncurves, ncurves, TextArray(std::span<std::string>(names)));
  for (int k = 0; k < ncurves; ++k) {
    const std::string& curve = names[static_cast<std::size_t>(k)];
    std::array<float, kRsMaxCases> assigned{};
    int na = kRsMaxCases, st = 0;
    RSSPCC("GET", curve, na, assigned, st);
    if (st != 0 || TOLIDX(dirDeg, assigned, na, tol) < 0) continue;
    std::vector<std::string> text(3, std::string(72, ' '));
    std::array<float, kRsMaxCases> chs{}, cfn{};
    int np = 0;
    RSSPDC("GET", curve, TextArray(std::span<std::string>(text)), np, chs, cfn, st);
    if (st != 0 || np < 1) continue;
    int c = -1;
    // Stops at the first height not below hs. With ascending heights, entries c - 1 and c then
    // enclose hs.
    for (int i = 0; i < np && c < 0; ++i)
      if (chs[static_cast<std::size_t>(i)] >= hs) c = i;
    if (c < 0) continue;  // above this curve: look further
    float fr = cfn[static_cast<std::size_t>(c)];
    // Linear between the two entries: heights 4 and 6 with Froude numbers 0.2 and 0.1 give 0.15
    // for hs = 5. Below the first height the first Froude number is used as it is.
    if (c > 0) {
      const float h0 = chs[static_cast<std::size_t>(c - 1)], h1 = chs[static_cast<std::size_t>(c)];
      const float f0 = cfn[static_cast<std::size_t>(c - 1)], f1 = cfn[static_cast<std::size_t>(c)];
      fr = h1 == h0 ? f1 : f0 + (f1 - f0) * (hs - h0) / (h1 - h0);
    }
    // A curve was found, so flag is 0 even when no Froude numbers were passed; lower and upper are
    // then 0.
    flag = 0;
    if (nfroude < 1) return;
    int j = 0;
    while (j < nfroude && !(fr <= froude[static_cast<std::size_t>(j)])) ++j;
    // Outside the stored range both ends are the nearest stored value and weight stays 0, so
    // nothing is extrapolated. Inside, 0.15 among 0, 0.1 and 0.2 gives lower 0.1, upper 0.2 and
    // weight 0.5.
    if (nfroude == 1 || j == 0) {
      lower = upper = froude[0];
    } else if (j == nfroude) {
      lower = upper = froude[static_cast<std::size_t>(nfroude - 1)];
    } else {
      lower = froude[static_cast<std::size_t>(j - 1)];
      upper = froude[static_cast<std::size_t>(j)];
      weight = (fr - lower) / (upper - lower);
    }
    return;
  }
}

// Period and response are each interpolated between the two SEARSP results, not derived from
// interpolated moments. When no curve applies, both stay 0 with status 0.
void SPDRSP(float dirDeg, float hs, std::span<const float> froude, int nfroude,
            std::string_view resp, int n, std::span<const float> dirsDeg,
            std::string_view spectrum, std::string_view spreading, const SpreadingSetup& setup,
            int drift, float& period, float& response, int& status) {
  period = response = 0.0f;
  float lo = 0, up = 0, w = 0;
  int flag = 0;
  SPDFRN(dirDeg, hs, froude, nfroude, lo, up, w, flag, status);
  if (status != 0 || flag == -1) return;
  int aux = 0;
  float t0 = 0, r0 = 0, t1 = 0, r1 = 0;
  SEARSP(resp, dirDeg, lo, n, dirsDeg, spectrum, spreading, setup, drift, aux, t0, r0, status);
  if (status != 0) return;
  SEARSP(resp, dirDeg, up, n, dirsDeg, spectrum, spreading, setup, drift, aux, t1, r1, status);
  if (status != 0) return;
  period = t0 + w * (t1 - t0);
  response = r0 + w * (r1 - r0);
}

}  // namespace wr
