// stats/response/rsdb.cpp: what the response routines share.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/messag.h"
#include "database/dalib.h"
#include "fatigue/efaccess.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "stats/response/rsdb_internal.h"
#include "waves/encfrq.h"
#include "waves/gammom.h"
#include "waves/objects/wsobjects.h"
#include "waves/grids.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"
#include "waves/sorts.h"
#include "waves/spread.h"

namespace wr::rsp {

// Reads wave spectra, spreadings, transfer functions and counters for the response routines, and
// turns them into response ordinates and moments. Spectra and spreadings are read with data set 1
// current, after which a guard object puts the caller's data set back. The cached route for
// tabulated spectra needs a fixed order: newFroude, then the caller fills n, grid and s, then
// useGrid, then sumFor or sumWith for a selected direction. Those two collect weights and pass
// them to fold, which loads transfer functions on demand. The number gridId ties each cached
// result to the grid it was built on.
DataSetGuard::DataSetGuard() { RSGDIR(saved_); }
DataSetGuard::~DataSetGuard() { restore(); }
void DataSetGuard::common() const {
  int st = 0;
  RSSDIR(1, st);
}
// The destructor runs this too, so early returns also restore. After an explicit call the second
// run finds the data set already current and stops. A saved number of 0 or less names no data set
// to go back to, and the current one stays.
void DataSetGuard::restore() const {
  int cur = 0;
  RSGDIR(cur);
  if (cur == saved_ || saved_ <= 0) return;
  int st = 0;
  RSSDIR(saved_, st);
}

// Cuts to 8 characters before trimming and padding, so a longer name is shortened: RESPONSE-A
// becomes RESPONSE.
std::string name8(std::string_view s) { return padded(trimmedView(s.substr(0, std::min<std::size_t>(s.size(), 8))), 8); }

bool isNone(std::string_view spreading) { return trimmedView(spreading) == "NONE"; }

bool isDriftType(std::string_view type) {
  const std::string_view t = trimmedView(type);
  return t == "DRIFT-FORCE" || t == "MEAN-DRIFT-FORCE";
}

// The accessor writes into fixed-length text, so type gets its 16 characters and the three lines
// their 72 before the call.
void variableControl(std::string_view name, std::string& type, float& depth, int& status) {
  type.assign(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  int cpx = 0;
  RSTRCC("GET", name8(name), FText(type), TextArray(std::span<std::string>(text)), cpx, depth,
         status);
}

bool readVariable(std::string_view name, VariableInfo& v) {
  int st = 0;
  variableControl(name, v.type, v.depth, st);
  if (st != 0) return false;
  std::array<float, kRspMaxDirections> d{};
  std::array<float, 10> f{};
  int nd = 0, nfn = 0;
  RSTRCW(name8(name), nd, d, nfn, f, st);
  if (st != 0) return false;
  // The counts come from the accessor while the buffers have fixed sizes; clamping keeps a
  // negative or too large count from reaching outside them.
  v.dirs.assign(d.begin(), d.begin() + std::clamp(nd, 0, kRspMaxDirections));
  v.froude.assign(f.begin(), f.begin() + std::clamp(nfn, 0, 10));
  return true;
}

// expectedHeadings also fails when the first and last direction coincide, since there is then no
// spacing to derive a count from.
bool spreadingHeadings(std::string_view resp, std::span<const float> dirs, int& nexp) {
  int st = 0;
  nexp = expectedHeadings(static_cast<int>(dirs.size()), dirs, st);
  if (st == 0) return true;
  MSGPUT("A wave spreading needs transfer functions in more than one wave direction:");
  MSGAPT(1, trimmedView(resp));
  MSGAPT(1, "has one.");
  MSGUSE(2);
  return false;
}

void reportFewHeadings() {
  MSGPUT("WARNING: For the current response variable,");
  MSGAPT(1, "the no. of contributing headings ");
  MSGAPT(1, "is smaller than expected! ");
  MSGAPT(1, "Available headings are NOT symmetrical w.r.t. the main heading of concern.");
  MSGUSE(1);
}

void reportLimit(std::string_view what, std::string_view object, std::string_view label) {
  MSGPUT("Warning: Total number of " + std::string(what) + " ");
  MSGAPT(0, "cannot be more than 99999");
  MSGUSE(2);
  MSGPUT(object);
  MSGAPT(1, "using:");
  MSGAPT(1, trimmedView(label));
  MSGUSE(0);
  MSGPUT("is not created");
  MSGUSE(0);
}

bool SpectrumInfo::gamma() const { return trimmedView(type) == "WAV-SPC-GAMMA"; }
bool SpectrumInfo::user() const { return trimmedView(type) == "WAV-SPC-USER"; }

// Which accessor succeeds decides info.directional, and that flag later selects the reader in
// spectrumOrdinates. The status handed back is that of the last accessor called.
void spectrumControl(std::string_view name, SpectrumInfo& info, int& status) {
  DataSetGuard guard;
  guard.common();
  info = SpectrumInfo{};
  info.name = name8(name);
  info.type.assign(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  int npar = 9;
  EFDWCD("GET", info.name, FText(info.type), TextArray(std::span<std::string>(text)), scl, npar,
         info.par, status);
  if (status == 0 && trimmedView(info.type) == "WAV-SPC-US2D") {
    info.directional = true;
    info.npar = npar;
    return;
  }
  // The directional attempt may have written to the type and the count, so both are set up again
  // before the second accessor uses them.
  info.type.assign(16, ' ');
  npar = 9;
  EFFUND("GET", info.name, FText(info.type), TextArray(std::span<std::string>(text)), scl, npar,
         info.par, status);
  info.npar = npar;
}

// On failure n is 0, so a caller looping over n touches no ordinates. For a user spectrum grid and
// s need room for kRspMaxFrequencies values, however few points are stored.
void spectrumOrdinates(const SpectrumInfo& info, float headingDeg, int& n, std::span<float> grid,
                       std::span<float> s, int& status) {
  DataSetGuard guard;
  guard.common();
  n = 0;
  if (info.directional) {
    EFDWFG(info.name, headingDeg, n, grid, s, status);
    if (status != 0) n = 0;
    return;
  }
  if (!info.user()) {
    EFFUNG(info.name, n, grid, s, status);
    if (status != 0) n = 0;
    return;
  }
  std::vector<float> x(kRspMaxFrequencies), y(kRspMaxFrequencies);
  int m = 0;
  EFFUNG(info.name, m, x, y, status);
  if (status != 0 || m < 1) {
    // A read that succeeds with no points is turned into a failure, because x[m - 1] below needs
    // at least one.
    if (status == 0) status = -1;
    return;
  }
  n = kRspMaxFrequencies;
  EQGRID(x[static_cast<std::size_t>(m - 1)], x[0], grid, n);
  std::vector<float> ones(kRspMaxFrequencies, 1.0f);
  // RSPORD squares the function it is given and multiplies by the spectrum. With y as the function
  // and ones as the spectrum it yields y squared on the new grid, which the square root below
  // turns back into y; the floor at 0 keeps the root real.
  RSPORD(m, x, y, n, grid, ones, s);
  for (int k = 0; k < n; ++k) s[static_cast<std::size_t>(k)] = std::sqrt(std::max(0.0f, s[static_cast<std::size_t>(k)]));
}

void reportMissingSpectrum(std::string_view name) {
  MSGPUT("Cannot find wavespectrum:");
  MSGAPT(1, trimmedView(name));
  MSGUSE(1);
}

bool finiteMoments(std::initializer_list<double> values, std::string_view resp, std::string_view spectrum) {
  if (std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) return true;
  MSGPUT("The response moments of");
  MSGAPT(1, trimmedView(resp));
  MSGAPT(1, "in wave spectrum");
  MSGAPT(1, trimmedView(spectrum));
  MSGPUT("are not finite numbers: nothing is stored for them.");
  MSGUSE(2);
  return false;
}

bool rangeConsistent(int n, std::span<const float> grid, int nf, std::span<const float> wtf) {
  if (n < 1 || nf < 1) return false;
  return !(std::fabs(grid[0] - wtf[0]) > 0.01f ||
           std::fabs(grid[static_cast<std::size_t>(n - 1)] - wtf[static_cast<std::size_t>(nf - 1)]) > 0.01f);
}

void reportRange(std::string_view name, int severity) {
  MSGPUT("Frequency range of wavespectrum:");
  MSGAPT(1, trimmedView(name));
  MSGAPT(0, " is not consistent with frequency range");
  MSGAPT(1, "of transfer function ");
  MSGUSE(severity);
}

// v starts as the fallback, which is what the caller gets unless DAGERC writes another value.
float setting(std::string_view key, float fallback) {
  float v = fallback;
  DAGERC(key, v);
  return v;
}

// Zero Froude number returns before anything is read, so a data set without gravity or a
// characteristic length still serves the zero speed case.
float speedOverGravity(float froude, int& status) {
  status = 0;
  if (froude == 0.0f) return 0.0f;
  float g = 0.0f;
  DAGERC("GRAVITY", g);
  int dir = 0;
  RSGDIR(dir);
  float length = 0.0f;
  int count = 1;
  DAGERA("CHAR LENGTH", 1, dir, count, std::span<float>(&length, 1), status);
  // A successful read that delivers no value leaves length at 0, which would pass as zero speed;
  // it is made a failure instead.
  if (status == 0 && count < 1) status = -1;
  if (status != 0 || !(g > 0.0f)) {
    if (status == 0) status = -1;
    reportCall("ENCFRQ", status != 0 && g > 0.0f ? "DAGERA" : "DAGERC", status);
    return 0.0f;
  }
  // The speed is Fn * sqrt(g * L). With Fn 0.2, g 9.81 and L 100, u is about 6.26 and the result
  // about 0.64.
  const float u = froude * std::sqrt(g * length);
  return u / g;
}

// Acts on the data set current at the call, so a DataSetGuard that has switched to data set 1 must
// be restored first. A negative value or a count other than 1 is refused like a failed read.
bool readCounter(std::string_view key, int& value) {
  int dir = 0;
  RSGDIR(dir);
  int count = 1, st = 0;
  value = 0;
  if (dir > 0) DAGEIA(key, 1, dir, count, std::span<int>(&value, 1), st);
  if (dir > 0 && st == 0 && count == 1 && value >= 0) return true;
  // Numbering from an unknown counter could write over stored objects.
  MSGPUT("The counter");
  MSGAPT(1, trimmedView(key));
  MSGAPT(1, "of the current data set cannot be read: nothing is created.");
  MSGUSE(2);
  return false;
}

bool writeCounter(std::string_view key, int value) {
  int dir = 0;
  RSGDIR(dir);
  int st = 0;
  DAPUIA(key, 1, std::span<const int>(&value, 1), dir, st);
  if (st != 0) reportCall("RSCNTR", "DAPUIA", st);
  return st == 0;
}

// Three routes share the amplitudes from TFAMPS: closed-form moments for General Gamma, INTMUL for
// drift forces, and directionResponse for the rest. The General Gamma route leaves response
// untouched, so its contents must not be used afterwards.
void oneDirection(const SpectrumInfo& spc, int nf, std::span<const float> wtf,
                  std::span<const float> re, std::span<const float> im, int drift, int n,
                  std::span<const float> grid, std::span<const float> s, float speedOverG,
                  float betaRad, std::span<float> response, ResponseMoments& m, int& status) {
  status = 0;
  // Kind 4 makes TFAMPS deliver squared amplitudes, which GAMMOM takes; kind 1 delivers plain
  // amplitudes, because RSPORD does the squaring itself.
  const int kind = spc.gamma() ? 4 : 1;
  std::array<float, kRspMaxFrequencies> amp{};
  TFAMPS(nf, n, 0, drift, kind, true, wtf, grid, re, im, re, im, kRspMaxFrequencies, amp, {});
  m = ResponseMoments{};
  if (spc.gamma()) {
    std::array<float, 3> mom{};
    GAMMOM(nf, wtf, amp, spc.par[1], spc.par[2], spc.par[4], spc.par[5], mom, status);
    if (status != 0) {
      reportGammaParameters(spc.name);
      return;
    }
    m.m0 = mom[0];
    m.m1 = mom[1];
    m.m2 = mom[2];
    // There is no fourth moment here, so the bandwidth is marked as not available.
    deriveStatistics(m, false);
    return;
  }
  std::array<float, kRspMaxFrequencies> work{};
  if (drift == 1) {
    INTMUL(nf, wtf, amp, n, grid, s, response);
    // work starts as a copy of the wave frequencies and is changed in place to encounter
    // frequencies; grid must stay as it is because SPMOMS takes both.
    std::copy_n(grid.begin(), static_cast<std::size_t>(std::max(n, 0)), work.begin());
    encounterFrequencies(n, speedOverG, betaRad, work);
    float hs = 0, tz = 0, eps = 0;
    SPMOMS(n, grid, work, response, m.m0, m.m1, m.m2, m.m4, hs, tz, eps);
    deriveStatistics(m, true);
    return;
  }
  directionResponse(nf, wtf, amp, n, grid, s, speedOverG, betaRad, work, response, m);
}

// Produces one weight per stored direction. For NONE the weights stay 0 and the caller must pick
// the single direction itself, as sumFor does.
void prepareSpreading(std::string_view spreading, float mainDeg, int n,
                      std::span<const float> dirsDeg, bool mirror, SpreadingSetup& setup,
                      int& status) {
  setup = SpreadingSetup{};
  setup.weight.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0f);
  status = 0;
  if (isNone(spreading)) {
    setup.type = padded("NONE", 16);
    return;
  }
  const float tolDeg = setting("TOLER DIR DEG", 0.005f);
  std::array<float, 9> par{};
  std::vector<float> gdir, gwt;
  int npts = 0, exponent = 0;
  {
    // This block limits how long data set 1 is current: the caller's data set is back before the
    // weights are worked out, and also after the early returns.
    DataSetGuard guard;
    guard.common();
    setup.type.assign(16, ' ');
    std::vector<std::string> text(3, std::string(72, ' '));
    std::array<int, 2> scl{};
    int npar = 9;
    EFFUND("GET", name8(spreading), FText(setup.type), TextArray(std::span<std::string>(text)),
           scl, npar, par, status);
    if (status != 0) return;
    if (trimmedView(setup.type) == "WAV-SPR-COS") {
      // The exponent is stored as a float, so it is rounded rather than truncated: 1.9999 gives 2,
      // not 1.
      exponent = static_cast<int>(std::lround(par[0]));
    } else {
      gdir.assign(kRspMaxFrequencies, 0.0f);
      gwt.assign(kRspMaxFrequencies, 0.0f);
      EFFUNG(name8(spreading), npts, gdir, gwt, status);
      if (status == 0 && npts < 1) status = -1;
      if (status != 0) {
        MSGPUT("No points specified for wave spreading function");
        MSGAPT(1, trimmedView(spreading));
        MSGUSE(2);
        return;
      }
    }
  }
  const bool cos = trimmedView(setup.type) == "WAV-SPR-COS";
  // Images are left out for tabulated spreadings and for directions spanning more than 180
  // degrees.
  const bool images = mirror && cos && withinHalfCircle(n, dirsDeg);
  // Each stored direction can add one mirror image, hence twice the room.
  const std::size_t room = 2 * static_cast<std::size_t>(std::max(n, 0));
  setup.takenDeg.assign(room, 0.0f);
  setup.source.assign(room, 0);
  setup.takenWeight.assign(room, 0.0f);
  setup.taken = spreadDirections(n, dirsDeg, images, tolDeg, setup.takenDeg, setup.source);
  constexpr float kTwoPi = 6.2831855f;
  std::vector<float> rad(static_cast<std::size_t>(setup.taken));
  for (std::size_t i = 0; i < rad.size(); ++i) {
    rad[i] = setup.takenDeg[i] * kDegToRad;
    // Brings negative angles into the same 0 to 2 pi range as the main direction: -90 degrees
    // becomes about 4.71.
    if (rad[i] < 0.0f) rad[i] += kTwoPi;
  }
  float main = mainDeg * kDegToRad;
  if (main < 0.0f) main += kTwoPi;
  // A cosine spreading passes 0 points with its exponent, a tabulated one its points with exponent
  // 0.
  SPRWGT(cos ? 0 : npts, exponent, gdir, gwt, setup.taken, rad, main, tolDeg * kDegToRad,
         setup.takenWeight, status);
  for (int i = 0; i < setup.taken; ++i) {
    const float w = setup.takenWeight[static_cast<std::size_t>(i)];
    // An image uses the transfer function of its source, so its weight is added there. With 45
    // degrees stored and 315 as its image, both weights end up at the index of 45.
    setup.weight[static_cast<std::size_t>(setup.source[static_cast<std::size_t>(i)])] += w;
    // Counts images separately from their sources, so this can exceed the number of stored
    // directions with a weight.
    if (w > kTiny) ++setup.positive;
  }
}

void reportGammaParameters(std::string_view name) {
  MSGPUT("General Gamma wave spectrum");
  MSGAPT(1, trimmedView(name));
  MSGAPT(1, "has parameters that give no moments (Tz, L or N).");
  MSGUSE(2);
}

// Transfer functions depend on the Froude number and are dropped. The sums are only marked stale,
// since reset rebuilds them.
void FastPath::newFroude(float fn, int nd, int ndir) {
  froude = fn;
  tf.assign(static_cast<std::size_t>(std::max(nd, 0)), Tf{});
  beta.resize(static_cast<std::size_t>(std::max(ndir, 0)));
  for (BetaSum& b : beta) b.grid = -1;
  gridUsed.clear();
  ++gridId;
}

// The caller must already have set n and grid. Ordinates are not compared, because the sums do not
// contain the spectrum; a spectrum with new ordinates on an identical grid reuses them all. The
// comparison is exact, without tolerance.
void FastPath::useGrid() {
  const std::size_t m = static_cast<std::size_t>(std::max(n, 0));
  if (gridUsed.size() == m && std::equal(gridUsed.begin(), gridUsed.end(), grid.begin())) return;
  gridUsed.assign(grid.begin(), grid.begin() + static_cast<std::ptrdiff_t>(m));
  ++gridId;
}

// A failed read leaves t.read false, so a later call tries again. Once loaded, entry i is returned
// whatever dirDeg says, so an index must keep its direction until newFroude.
bool FastPath::load(std::string_view resp, int i, float dirDeg, int& st) {
  Tf& t = tf[static_cast<std::size_t>(i)];
  st = 0;
  if (t.read) return true;
  TfWork& tw = TFWORK();
  int nf = 0;
  RSTRCD(name8(resp), dirDeg, froude, nf, tw.TFWFRQ, tw.TFWREA, tw.TFWIMA, st);
  if (st != 0) return false;
  t.nf = nf;
  // The work arrays are shared and overwritten by the next read, so the frequencies are copied.
  t.w.assign(tw.TFWFRQ.begin(), tw.TFWFRQ.begin() + nf);
  t.amp.assign(static_cast<std::size_t>(nf), 0.0f);
  // In this mode TFAMPS returns before it uses the grid, so the amplitudes survive a change of
  // grid and h2 alone is redone.
  TFAMPS(nf, n, 0, 0, 1, true, t.w, grid, tw.TFWREA, tw.TFWIMA, tw.TFWREA, tw.TFWIMA,
         kRspMaxFrequencies, t.amp, {});
  t.read = true;
  return true;
}

// A spectrum of ones makes RSPORD return the bare squared amplitude on the grid. New entries hold
// grid -1, which gridId never equals, so the first call computes.
std::span<const float> FastPath::h2(int i) {
  Tf& t = tf[static_cast<std::size_t>(i)];
  if (t.h2Grid != gridId) {
    t.h2.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0f);
    RSPORD(t.nf, t.w, t.amp, n, grid, ones, t.h2);
    t.h2Grid = gridId;
  }
  return t.h2;
}

// The cache is keyed by id and grid alone. The direction, spreading, response and speed must
// therefore stay the same for an id until newFroude is called.
bool FastPath::sumFor(int id, float betaDeg, std::string_view resp, std::string_view spreading,
                      int nd, std::span<const float> tfDirs, float speedOverG, float tolDir,
                      int& st) {
  BetaSum& b = beta[static_cast<std::size_t>(id)];
  st = 0;
  if (b.grid == gridId) return true;
  std::vector<int> idx;
  std::vector<float> wt, dir;
  if (!isNone(spreading)) {
    SpreadingSetup setup;
    prepareSpreading(spreading, betaDeg, nd, tfDirs, true, setup, st);
    if (st != 0) {
      st = kSpreadingFailed;
      return false;
    }
    b.positive = setup.positive;
    for (int i = 0; i < nd; ++i)
      if (setup.weight[static_cast<std::size_t>(i)] > kTiny) {
        idx.push_back(i);
        wt.push_back(setup.weight[static_cast<std::size_t>(i)]);
        dir.push_back(tfDirs[static_cast<std::size_t>(i)]);
      }
  } else {
    // TOLIDX counts from 1 and a result of 0 means no match, so -1 marks a missing direction after
    // the shift.
    const int i = TOLIDX(betaDeg, tfDirs, nd, tolDir) - 1;
    if (i < 0) {
      st = -1;
      return false;
    }
    idx.push_back(i);
    wt.push_back(1.0f);
    dir.push_back(betaDeg);
  }
  return fold(b, idx, wt, dir, resp, speedOverG, st);
}

// Weights are not compared with those of an earlier call: on an unchanged grid the kept sum is
// returned even if weight differs.
bool FastPath::sumWith(int id, std::span<const float> weight, std::string_view resp, int nd,
                       std::span<const float> tfDirs, float speedOverG, int& st) {
  BetaSum& b = beta[static_cast<std::size_t>(id)];
  st = 0;
  if (b.grid == gridId) return true;
  std::vector<int> idx;
  std::vector<float> wt, dir;
  b.positive = 0;
  for (int i = 0; i < nd && static_cast<std::size_t>(i) < weight.size(); ++i)
    if (weight[static_cast<std::size_t>(i)] > kTiny) {
      idx.push_back(i);
      wt.push_back(weight[static_cast<std::size_t>(i)]);
      dir.push_back(tfDirs[static_cast<std::size_t>(i)]);
    }
  return fold(b, idx, wt, dir, resp, speedOverG, st);
}

// Rebuilds the sum from nothing, direction by direction, and stops at the first transfer function
// that cannot be read.
bool FastPath::fold(BetaSum& b, const std::vector<int>& idx, const std::vector<float>& wt,
                    const std::vector<float>& dir, std::string_view resp, float speedOverG, int& st) {
  b.sum.reset(n, grid);
  b.badRanges = 0;
  for (std::size_t j = 0; j < idx.size(); ++j) {
    if (!load(resp, idx[j], dir[j], st)) return false;
    const Tf& t = tf[static_cast<std::size_t>(idx[j])];
    // A range mismatch is counted and the direction still added; what to do about it is left to
    // the caller.
    if (!rangeConsistent(n, grid, t.nf, t.w)) ++b.badRanges;
    b.sum.add(wt[j], h2(idx[j]), speedOverG, dir[j] * kDegToRad);
  }
  // Set after the last direction, so a sum broken off by a failed read is never taken as current.
  b.grid = gridId;
  return true;
}

// Both objects live as long as the program and keep their caches between calls, so a run has to
// start with newFroude. Any number other than 0 selects the second.
FastPath& fastPath(int which) {
  static FastPath f[2];
  return f[which == 0 ? 0 : 1];
}

void reportCall(std::string_view routine, std::string_view callee, int status) {
  MSGPUT("S/R " + std::string(routine) + ", Call to " + std::string(callee) + ", Status = $$$$$");
  MSGFIN(status);
  MSGUSE(2);
}


}  // namespace wr::rsp


namespace wr {

// Clears cached transfer functions as well as sums, so that one test does not see data read by
// another.
void resetResponseForTest() {
  rsp::fastPath(0) = rsp::FastPath{};
  rsp::fastPath(1) = rsp::FastPath{};
  resetTfWorkForTest();
}

}  // namespace wr
