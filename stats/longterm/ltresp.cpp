// stats/longterm/ltresp.cpp: long-term responses with and without fit.
#include "stats/longterm/ltresp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/messag.h"
#include "database/dalib.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"
#include "stats/longterm/levels.h"
#include "stats/longterm/ltstab.h"
#include "stats/longterm/seastate.h"
#include "stats/longterm/shortterm.h"
#include "stats/longterm/weibull.h"

namespace wr {
namespace {

// What prepare works out once for the variable and the later steps only read. The buffers keep
// their full size, so only the first ntf directions, nfws speeds and nlev exponents are valid. F
// and F2 scale the spectral responses, M the final levels.
struct Setup {
  int nlev = 0;
  std::array<int, 10> exps{};
  int kind = 3;
  float F = 1.0f, F2 = 1.0f, M = 1.0f;
  int ntf = 0, nfws = 0;
  std::vector<float> tfdirs = std::vector<float>(360);
  std::vector<float> tffws = std::vector<float>(10);
};

// The probability exponents, variable kind and transfer-function cases.
// false with status -1 on a failure; false with status 0 when the variable
// gets no long-term response.
bool prepare(const LtResponseArgs& a, Setup& s, int& status) {
  status = 0;
  std::array<int, 10> v{};
  int count = 0, st = 0;
  DAGEIA("L_T_PROBABILITY", 10, 1, count, v, st);
  if (st != 0) {
    MSGPUT("The probability levels (L_T_PROBABILITY) cannot be read");
    MSGUSE(2);
    status = -1;
    return false;
  }
  s.nlev = 0;
  // Takes the leading run of exponents of 1 or more and stops at the first smaller one: 3, 4, 0, 8
  // gives two levels. An exponent n stands for the probability 10 to the power -n.
  while (s.nlev < count && v[static_cast<std::size_t>(s.nlev)] >= 1) {
    s.exps[static_cast<std::size_t>(s.nlev)] = v[static_cast<std::size_t>(s.nlev)];
    ++s.nlev;
  }
  if (s.nlev == 0) {
    MSGPUT("No probability level (L_T_PROBABILITY) is 1 or more");
    MSGUSE(2);
    status = -1;
    return false;
  }
  // In a slamming run a.name is the point, so the directions and speeds come from the internal
  // relative motion.
  const std::string name = padded(a.slamming == 1 ? kLtSlamMotion : a.name, 8);
  RSTRCW(name, s.ntf, s.tfdirs, s.nfws, s.tffws, st);
  if (st < 0 || s.ntf == 0 || s.nfws == 0) {
    status = -1;
    return false;
  }
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  int cpx = 0;
  float depth = 0.0f;
  RSTRCC("GET", name, FText(type), TextArray(std::span<std::string>(text)), cpx, depth, st);
  if (st != 0) {
    status = -1;
    return false;
  }
  if (a.slamming == 1) {
    RSPKND(name, type, a.rho, a.g, a.L, s.kind, s.F);
    std::string vtype(16, ' ');
    RSTRCC("GET", padded(kLtSlamVelocity, 8), FText(vtype), TextArray(std::span<std::string>(text)), cpx,
           depth, st);
    if (st != 0) {
      status = -1;
      return false;
    }
    RSPKND(kLtSlamVelocity, vtype, a.rho, a.g, a.L, s.kind, s.F2);
    // Set only now because both RSPKND calls write to kind; the scale M must be that of kind 0.
    s.kind = 0;
    s.M = ltUnitScale(0, a.rho, a.g, a.L);
    return true;
  }
  const std::string_view t = trimmedView(type);
  if (t == "DRIFT-FORCE" || t == "MEAN-DRIFT-FORCE") {
    MSGPUT("Cannot create long term response for drift forces");
    MSGUSE(0);
    // The status is still 0 here: no failure, just no result. The run then ends with stored false.
    return false;
  }
  RSPKND(name, type, a.rho, a.g, a.L, s.kind, s.F);
  s.M = ltUnitScale(s.kind, a.rho, a.g, a.L);
  return true;
}

// The significant response per unit Hs (times F) and the non-dimensional
// period of every sea state of the set-up, at one Froude number: LTWRK1 and
// LTWRK3, and with speed reduction LTWRK2 and LTWRK4 at the reduced speed.
// A spectrum's sea states share one evaluation while their spreading is the
// same; an Hs-dependent spectrum is evaluated per sea state.
bool spectralResponses(const LtResponseArgs& a, const Setup& s, float fws, int& status) {
  LtsTab& lt = ltstab();
  const bool slam = a.slamming == 1;
  const std::string name = padded(slam ? kLtSlamMotion : a.name, 8);
  const std::string velocity = padded(kLtSlamVelocity, 8);
  // Periods are kept non-dimensional: with L = 100 and g = 9.81 the factor is 0.3132, and 8 s
  // becomes 2.506. levelPasses multiplies by the inverse factor.
  const float rg = std::sqrt(a.g / a.L);
  const std::span<const float> tfd(s.tfdirs.data(), static_cast<std::size_t>(s.ntf));
  const std::span<const float> tff(s.tffws.data(), static_cast<std::size_t>(s.nfws));
  LtSpreading spr;
  for (int d = 0; d < a.ndir; ++d) {
    const auto ud = static_cast<std::size_t>(d);
    const int nc = lt.ncel[ud];
    // Sea states that no spectrum covers keep zeros, and their zero period makes levelPasses leave
    // them out.
    for (int w = 0; w < 6; ++w) std::fill_n(lt.wrk[static_cast<std::size_t>(w)][ud].begin(), nc, 0.0f);
    LtName prepared = ltName("");
    bool havePrepared = false;
    for (int sx = 0; sx < lt.nspc[ud]; ++sx) {
      const bool hsdp = ltIsHsDependent(d, sx);
      LtName last = ltName("");
      bool haveLast = false;
      // Declared outside the sea-state loop so that the values carry over to the next sea state
      // when it reuses the evaluation.
      float R = 0, Tz = 0, Rr = 0, Tr = 0, Rv = 0;
      for (int c : ltCellsOf(d, sx)) {
        const auto uc = static_cast<std::size_t>(c);
        const LtName& sp = lt.sprn[ud][uc];
        const bool spread = trimmedView(ltView(sp)) != "NONE";
        if (!hsdp && haveLast && sp == last && a.speedReduction != 1) {
          // Same spectrum and spreading as the sea state before (the reduced
          // speed depends on the sea state's Hs, so that is evaluated anew).
        } else {
          // A new preparation is needed only when the spreading differs from the one prepared last
          // for this direction; "NONE" needs none.
          if (spread && !(havePrepared && prepared == sp)) {
            int st = 0;
            ltSprrel(a.dirs[ud], s.ntf, tfd, ltView(sp), spr, st);
            if (st != 0) {
              status = -1;
              return false;
            }
            prepared = sp;
            havePrepared = true;
          }
          const std::string_view spec = hsdp ? ltView(lt.cspn[ud][uc]) : ltView(lt.spcn[ud][static_cast<std::size_t>(sx)]);
          int st = 0;
          ltSearsp(name, a.dirs[ud], fws, s.ntf, tfd, spec, ltView(sp), spr, 0, Tz, R, st);
          if (st != 0) {
            status = -1;
            return false;
          }
          if (slam) {
            // The period of the velocity is not kept; the period table takes that of the relative
            // motion.
            float tzv = 0.0f;
            ltSearsp(velocity, a.dirs[ud], fws, s.ntf, tfd, spec, ltView(sp), spr, 0, tzv, Rv, st);
            if (st != 0) {
              status = -1;
              return false;
            }
          }
          // The reduced-speed values go to variables of their own, so both sets reach the tables
          // and levelPasses picks one.
          if (a.speedReduction == 1) {
            ltSpdrsp(a.dirs[ud], lt.hs[ud][uc], tff, s.nfws, name, s.ntf, tfd, spec, ltView(sp), spr,
                     Tr, Rr, st);
            if (st != 0) {
              status = -1;
              return false;
            }
          }
          last = sp;
          haveLast = true;
        }
        // A sea state's own spectrum already contains its Hs, so the response is divided by it
        // here. The tables then hold values per unit Hs for either kind, which levelPasses
        // multiplies by Hs. A near-zero Hs is not divided by.
        const float perHs = hsdp && lt.hs[ud][uc] > kLtTiny ? 1.0f / lt.hs[ud][uc] : 1.0f;
        lt.wrk[0][ud][uc] = s.F * R * perHs;
        lt.wrk[2][ud][uc] = rg * Tz;
        if (slam) lt.wrk[4][ud][uc] = s.F2 * Rv * perHs;
        if (a.speedReduction == 1) {
          lt.wrk[1][ud][uc] = s.F * Rr * perHs;
          lt.wrk[3][ud][uc] = rg * Tr;
        }
      }
    }
  }
  return true;
}

// Rayleigh exceedance as CDFSTD gives it for x >= 0 and s > tiny.
inline float rayleighQ(float x, float invS) {
  if (x < kLtTiny) return 1.0f;
  const float r = x * invS;
  const float e = r * r;
  // Beyond this, exp(-e) nears the lower end of the normal float range (exp(-85) is about
  // 1.2e-37), so it is taken as 0.
  if (e > 85.0f) return 0.0f;
  if (e <= kLtTiny) return 1.0f;
  return std::exp(-e);
}

// The level passes of direction d: grid, normalised exceedance Q, the sum
// of rates S (0: no result) and the number of grids tried. false with
// status -1 when the run cannot go on.
struct Passes {
  std::vector<float> grid;
  std::vector<double> q;
  double S = 0.0;
  int iter = 1;
  float xlimit = 0.0f;
};
// Gets a response grid from INIRSP, adds up the sea states' exceedances weighted by their response
// rates, normalises, and lets CHCKPR judge whether the grid reaches the wanted probabilities. If
// not, it starts again with the factor f that CHCKPR was given, for at most five grids.
// spectralResponses must have filled the tables for the same speed.
bool levelPasses(const LtResponseArgs& a, const Setup& s, int d, int nrsp, Passes& p, int& status) {
  const LtsTab& lt = ltstab();
  const auto ud = static_cast<std::size_t>(d);
  const bool slam = a.slamming == 1;
  const int iswltd = slam ? 2 : lt.ni2[ud];
  const int iswstd = slam ? 2 : lt.ni3[ud];
  // The range aimed at follows from the last exponent in the list. Exponent 8 gives phigh 1e-8 and
  // plow 1e-10; for slamming, 1e-6 and 1e-7. A small exponent can bring phigh to 1 or more, as 1
  // does for slamming (100 times 0.1), and 0.1 is used then.
  float phigh = (slam ? 100.0f : 1.0f) *
                std::pow(10.0f, -static_cast<float>(s.exps[static_cast<std::size_t>(s.nlev - 1)]));
  if (phigh >= 1.0f) phigh = 0.1f;
  const float plow = phigh / (slam ? 10.0f : 100.0f);
  const std::array<float, 1> pressures{a.pressure}, scales{a.scale};
  p.xlimit = 0.0f;
  float f = 1.0f;
  const auto n = static_cast<std::size_t>(nrsp);
  p.grid.assign(n, 0.0f);
  p.q.assign(n, 0.0);
  std::vector<double> cellQ(n);
  // Speed reduction reads the reduced-speed tables, 1 and 3, in place of 0 and 2.
  const int w1 = a.speedReduction == 1 ? 1 : 0;
  const int w3 = a.speedReduction == 1 ? 3 : 2;
  // Turns a significant response into a non-dimensional Rayleigh scale: 2 per unit Hs at Hs = 4
  // with L = 100 gives 8 / 282.8, about 0.028.
  const float scaleS = 1.0f / (a.L * kLtSqrt8);
  const float scaleT = std::sqrt(a.L / a.g);
  for (p.iter = 1;; ++p.iter) {
    // A new grid has other response values, so sums from the previous one cannot be carried on.
    std::fill(p.q.begin(), p.q.end(), 0.0);
    p.S = 0.0;
    int st = 0;
    INIRSP(a.slamming, a.speedReduction, d, iswstd, nrsp, a.g, lt.hmax[ud], a.L, f, a.threshold,
           pressures, p.grid, st);
    if (st < 0) {
      status = -1;
      return false;
    }
    for (int c = 0; c < lt.ncel[ud]; ++c) {
      const auto uc = static_cast<std::size_t>(c);
      // For type 1 the probability is worked out by PRSEAS; for other types the tabled one is
      // used.
      const float P = lt.type[ud] == 1 ? PRSEAS(d, c, lt.ni1[ud], a.L) : lt.prb[ud][uc];
      const float sig = lt.wrk[static_cast<std::size_t>(w1)][ud][uc] * lt.hs[ud][uc] * scaleS;
      float T = scaleT * lt.wrk[static_cast<std::size_t>(w3)][ud][uc];
      std::array<float, 3> par{sig, T, 0.0f};
      if (slam) {
        // Replaces both the distribution parameters and the period. xlimit is written anew by each
        // sea state, so after the loop it holds the last one's value.
        STDPAR(1, 0, d, c, 2, a.g, a.threshold, lt.hs[ud][uc], a.L, pressures, scales, T, par);
        p.xlimit = par[1];
      }
      // A sea state without a period has no response rate; it adds neither to the exceedance nor
      // to S.
      if (T <= kLtTiny) continue;
      // Responses per second weighted by probability, so that sea states with short periods count
      // for more: P = 0.02 and T = 8 give 0.0025.
      const double rate = static_cast<double>(P) / T;
      bool skip = false;
      // The common Rayleigh case is computed directly, with the division done once for the whole
      // grid. The test on sig guarantees the nonzero scale that rayleighQ relies on.
      if (!slam && iswstd == 1 && sig > kLtTiny) {
        const float inv = 1.0f / sig;
        for (std::size_t j = 0; j < n; ++j) cellQ[j] = rayleighQ(p.grid[j], inv);
      } else {
        for (std::size_t j = 0; j < n; ++j) {
          const float q = CDFSTD(p.grid[j], par, iswstd);
          // CDFSTD reports through negative values. Below -4 the whole run fails, from -4 up to
          // but not including -1 this sea state is left out, and from -1 up to 0 the exceedance
          // counts as 0.
          if (q < -4.0f) {
            status = -1;
            return false;
          }
          if (q < -1.0f) {
            skip = true;
            break;
          }
          cellQ[j] = q >= 0.0f ? q : 0.0f;
        }
      }
      // The values were collected in cellQ first, so a sea state given up halfway has added
      // nothing to the sums.
      if (skip) continue;
      for (std::size_t j = 0; j < n; ++j) p.q[j] += cellQ[j] * rate;
      p.S += rate;
    }
    // Must precede the division by S. The function still returns true: S = 0 tells the caller that
    // the direction has no result.
    if (p.S <= kLtTiny) {
      p.S = 0.0;
      return true;
    }
    for (double& v : p.q) v /= p.S;
    // The fifth grid is used as it is, without a check, which bounds the loop. The iteration
    // number is later stored with the record.
    if (p.iter > 4) return true;
    bool redo = false;
    CHCKPR(p.grid, p.q, nrsp, p.xlimit, iswltd, plow, phigh, f, redo, st);
    if (st < 0) {
      status = -1;
      return false;
    }
    if (!redo) return true;
  }
}

// Called again for each direction, so the text that stays names the kind of sea of the last one.
// Cutting to 33 characters lines up the second half: the longest opening has 24, and an
// 8-character name leaves one blank.
void composeText(const LtResponseArgs& a, int d, LtResponse& out) {
  const LtsTab& lt = ltstab();
  out.name = padded(a.name, 8);
  out.type = padded(a.slamming == 1 ? "SLAMMING" : "RESPONSE", 16);
  std::string first = padded(std::string(a.slamming == 1 ? "Long term slamming in: " : "Long term response for: ") +
                                 std::string(trimmedView(a.name)),
                             33);
  first = first.substr(0, 33);
  const bool shortCrested = d >= 0 && trimmedView(ltView(lt.sprd[static_cast<std::size_t>(d)])) != "NONE";
  first += shortCrested ? "using short crested sea" : "using long crested sea";
  out.text = {padded(first, 72), padded("-Log(Q)", 72), padded("Long term response", 72)};
}

// With speed reduction no single forward speed applies, so only the direction is shown. The
// numbers are given in the order of their placeholders.
void announce(const LtResponseArgs& a, float fws, float dir) {
  if (a.speedReduction == 1) {
    MSGPUT("Speed Reduction is inferred. Wave direction: $$$$F$$$");
    MSGFRE(dir);
  } else {
    MSGPUT("Forward speed $$$F$$$$ and wave direction $$$$F$$$");
    MSGFRE(fws);
    MSGFRE(dir);
  }
  MSGUSE(0);
}

void noFit(float dir) {
  MSGPUT("No Weibull distribution could be fitted for wave direction $$$$F$$$:");
  MSGPUT("its parameters and levels are stored as 0");
  MSGFRE(dir);
  MSGUSE(1);
}

// With fit, a Weibull law is fitted through 10 grid points and the levels follow from its
// parameters. Without, a table of 1000 points is kept and the levels are interpolated in it.
enum class Mode { kFit, kNoFit };

// For each speed: spectral responses, then the distribution of each direction, then the
// combination of directions, and last the levels and records. A failure on the way returns with
// stored still false, so records gathered so far are not written by ltStoreResponse.
void run(const LtResponseArgs& a, Mode mode, LtResponse& out, int& status) {
  status = 0;
  out = LtResponse{};
  // Nothing the sea states read changes before the store: the response
  // of a sea state keeps what it read for the next ones.
  const SeaStateBatch batch;
  Setup s;
  if (!prepare(a, s, status)) return;
  const LtsTab& lt = ltstab();
  const int nrsp = mode == Mode::kFit ? 10 : 1000;
  const int npass = a.speedReduction == 1 ? 1 : s.nfws;
  const auto ndir = static_cast<std::size_t>(a.ndir);
  // Return periods (without fit): those read, as many as the record has
  // room for beside the probability levels.
  std::vector<float> rp;
  if (mode == Mode::kNoFit) {
    std::array<float, 5> v{1.0f, 5.0f, 10.0f, 50.0f, 100.0f};
    int count = 0, st = 0;
    DAGERA("RETURN PERIOD", 5, 1, count, v, st);
    // If the read fails, the full list of five is taken. The list ends at the first period that is
    // not positive.
    if (st != 0) count = 5;
    for (int i = 0; i < count && v[static_cast<std::size_t>(i)] > 0.0f; ++i) rp.push_back(v[static_cast<std::size_t>(i)]);
    const std::size_t room = static_cast<std::size_t>(kRsMaxLongTermValues - s.nlev);
    if (rp.size() > room) {
      MSGPUT("Only $$$ return periods are stored beside $$$ probability levels");
      MSGFIN(static_cast<int>(room));
      MSGFIN(s.nlev);
      MSGUSE(1);
      // The periods at the end of the list are the ones dropped; the probability levels keep their
      // places.
      rp.resize(room);
    }
  }
  std::vector<float> probList;
  for (int i = 0; i < s.nlev; ++i) probList.push_back(static_cast<float>(s.exps[static_cast<std::size_t>(i)]));
  // The order is fixed: probability exponents first, then return periods. The levels of a record
  // without fit are laid out in the same way.
  std::vector<float> probAll = probList;
  probAll.insert(probAll.end(), rp.begin(), rp.end());
  for (int pass = 0; pass < npass; ++pass) {
    const float fws = s.tffws[static_cast<std::size_t>(pass)];
    // Speed 0 is stored with speed reduction, as the speed then differs between sea states.
    const float fwsStored = a.speedReduction == 1 ? 0.0f : fws;
    if (!spectralResponses(a, s, fws, status)) return;
    // The extra place at the end, index ndir, is for the combined directions. dst holds four
    // distribution parameters per place.
    std::vector<float> dst(4 * (ndir + 1), 0.0f), T(ndir + 1, 0.0f), pdir(ndir, 0.0f);
    std::vector<int> form(ndir + 1, 1), iters(ndir, 1);
    std::vector<bool> has(ndir, false);
    std::vector<float> xmaxD(ndir, 0.0f);
    std::vector<float> xt(ndir * static_cast<std::size_t>(nrsp), 0.0f), yt(xt.size(), 0.0f);
    int lastForm = 1;
    for (std::size_t d = 0; d < ndir; ++d) {
      pdir[d] = lt.pdir[d];
      form[d] = a.slamming == 1 ? 2 : lt.ni2[d];
      announce(a, fwsStored, a.dirs[d]);
      composeText(a, static_cast<int>(d), out);
      // Everything for this direction stays zero, but it still gets a record below, so the number
      // of records does not depend on which directions have sea states.
      if (lt.ncel[d] == 0) continue;
      lastForm = form[d];  // the form of the last direction handled
      Passes p;
      if (!levelPasses(a, s, static_cast<int>(d), nrsp, p, status)) return;
      iters[d] = p.iter;
      if (p.S <= 0.0) continue;
      // S is the mean number of responses per second, so its inverse is the mean period: 0.125
      // gives 8 s.
      T[d] = static_cast<float>(1.0 / p.S);
      xmaxD[d] = p.grid.back();
      if (mode == Mode::kFit) {
        if (FITLTD(p.grid, p.q, nrsp, p.xlimit, form[d], std::span<float>(dst).subspan(4 * d, 4)) != kLtFitted) {
          std::fill_n(dst.begin() + static_cast<std::ptrdiff_t>(4 * d), 4, 0.0f);
          noFit(a.dirs[d]);
          // Period 0 marks a direction without a distribution, and the zeros in dst make its
          // stored parameters 0 too.
          T[d] = 0.0f;
          continue;
        }
      } else {
        bool any = false;
        for (int j = 0; j < nrsp; ++j) {
          const double q = p.q[static_cast<std::size_t>(j)];
          const std::size_t k = d * static_cast<std::size_t>(nrsp) + static_cast<std::size_t>(j);
          xt[k] = p.grid[static_cast<std::size_t>(j)] * s.M;
          // Dividing the natural logarithm by -ln 10 gives -log10(q), the same measure as the
          // exponents: q = 1e-8 gives 8. A zero exceedance has no logarithm and is entered as 0.
          yt[k] = q > 0.0 ? static_cast<float>(std::log(q) / -2.3025851) : 0.0f;
          any = any || q > 0.0;
        }
        // With no point above zero exceedance there is nothing to interpolate in, so the direction
        // is treated as having no result.
        if (!any) {
          T[d] = 0.0f;
          continue;
        }
      }
      has[d] = true;
    }
    // All directions together.
    bool all = false;
    float tall = 0.0f;
    std::vector<float> levAll;
    if (lt.alld == 1 && ndir > 0) {
      float xmax = 0.0f;
      for (float v : xmaxD) xmax = std::max(xmax, v);
      if (mode == Mode::kFit) {
        // Reads the directions' parameters from dst and writes the combined ones to the extra
        // place at the end of the same array, behind the ones it reads.
        const int st = LTDSUM(dst, T, pdir, a.ndir, xmax, nrsp, lastForm, lastForm,
                              std::span<float>(dst).subspan(4 * ndir, 4), tall);
        all = st == kLtFitted && tall > kLtTiny;
        form[ndir] = lastForm;
        T[ndir] = tall;
      } else {
        double S = 0.0;
        // Directions without a result have period 0 and are left out, which also avoids dividing
        // by it. The rates are weighted by direction probability to find the combined mean period.
        for (std::size_t d = 0; d < ndir; ++d)
          if (T[d] > kLtTiny) S += static_cast<double>(pdir[d]) / T[d];
        if (S >= kLtTiny) {
          const float tmean = static_cast<float>(1.0 / S);
          std::vector<float> yrp;
          // Turns a return period in years into an exponent: the exceeding probability is one
          // response among those that occur in that time. A mean period of 10 s and 100 years,
          // about 3.15e9 s, give 3.2e-9 and so about 8.5.
          for (float r : rp) yrp.push_back(-std::log10(tmean / (r * kLtSecondsPerYear)));
          levAll.assign(probAll.size(), 0.0f);
          LTDNOF(xt, yt, T, pdir, a.ndir, xmax * s.M, nrsp, std::span<const int>(s.exps.data(), static_cast<std::size_t>(s.nlev)),
                 s.nlev, yrp, static_cast<int>(yrp.size()), tall, levAll);
          all = tall > kLtTiny;
        }
      }
      if (!all) {
        MSGPUT("The long term distributions of the wave directions could not be");
        MSGPUT("combined: no result for all directions is stored");
        MSGUSE(1);
      }
    }
    // Levels and records.
    const int npos = static_cast<int>(ndir) + (all && mode == Mode::kFit ? 1 : 0);
    std::vector<float> lev(10 * (ndir + 1), 0.0f);
    if (mode == Mode::kFit) {
      std::vector<float> w;
      // GETRSP is given natural logarithms of the probabilities: exponent 8 becomes -18.42.
      for (int i = 0; i < s.nlev; ++i) w.push_back(-2.302585f * static_cast<float>(s.exps[static_cast<std::size_t>(i)]));
      GETRSP(dst, T, npos, w, s.nlev, 1, form, s.M, lev);
    }
    for (std::size_t d = 0; d < ndir; ++d) {
      LtRecord r;
      r.dir = a.dirs[d];
      r.fws = fwsStored;
      if (mode == Mode::kFit) {
        r.prob = probList;
        r.levels.assign(lev.begin() + static_cast<std::ptrdiff_t>(10 * d), lev.begin() + static_cast<std::ptrdiff_t>(10 * d + static_cast<std::size_t>(s.nlev)));
        // The order is fixed: unit scale, direction probability, grids tried, mean period, four
        // distribution parameters and the form. Of the four only the first is multiplied by M,
        // which gives it the unit of the response.
        r.par = {s.M, pdir[d], static_cast<float>(iters[d]), T[d], dst[4 * d] * s.M, dst[4 * d + 1],
                 dst[4 * d + 2], dst[4 * d + 3], static_cast<float>(form[d])};
      } else {
        r.prob = probAll;
        r.levels.assign(probAll.size(), 0.0f);
        // Without a result the levels stay at the zeros just assigned.
        if (has[d]) {
          const std::size_t R = static_cast<std::size_t>(nrsp);
          const std::span<const float> X(xt.data() + d * R, R), Y(yt.data() + d * R, R);
          int st = 0;
          std::vector<float> e(probList);
          // The exponents are looked up among the -log10 values in Y and the responses in X are
          // interpolated. This fills the first nlev levels; the return periods follow behind them.
          TBNINT(Y, X, nrsp, e, r.levels, s.nlev, st);
          std::vector<float> yrp;
          // Uses the direction's own mean period, where the combined result above uses the mean
          // over directions.
          for (float v : rp) yrp.push_back(-std::log10(T[d] / (v * kLtSecondsPerYear)));
          TBNINT(Y, X, nrsp, yrp, std::span<float>(r.levels).subspan(static_cast<std::size_t>(s.nlev)),
                 static_cast<int>(yrp.size()), st);
        }
        r.par = {s.M, pdir[d], static_cast<float>(iters[d]), T[d], 0, 0, 0, 0, static_cast<float>(form[d])};
      }
      out.records.push_back(std::move(r));
    }
    // Direction 361, outside the compass range, marks the record for all directions together. Its
    // direction probability and grid count are 0, as neither applies.
    if (all) {
      LtRecord r;
      r.dir = 361.0f;
      r.fws = fwsStored;
      if (mode == Mode::kFit) {
        r.prob = probList;
        r.levels.assign(lev.begin() + static_cast<std::ptrdiff_t>(10 * ndir), lev.begin() + static_cast<std::ptrdiff_t>(10 * ndir + static_cast<std::size_t>(s.nlev)));
        r.par = {s.M, 0, 0, tall, dst[4 * ndir] * s.M, dst[4 * ndir + 1], dst[4 * ndir + 2], dst[4 * ndir + 3],
                 static_cast<float>(form[ndir])};
      } else {
        r.prob = probAll;
        r.levels = levAll;
        r.par = {s.M, 0, 0, tall, 0, 0, 0, 0};
      }
      out.records.push_back(std::move(r));
    }
  }
  // Set only when every pass has finished; the commands and ltStoreResponse rely on it to tell a
  // whole result from none.
  out.stored = true;
}

}  // namespace

void LTRFIT(const LtResponseArgs& a, LtResponse& out, int& status) { run(a, Mode::kFit, out, status); }
void LTRNOF(const LtResponseArgs& a, LtResponse& out, int& status) { run(a, Mode::kNoFit, out, status); }

// The heading with type and texts is written before the records that belong to it. A result
// without stored set is passed over with status 0. The first record that fails ends the writing
// with -1, and those before it have been put already.
void ltStoreResponse(const LtResponse& r, int& status) {
  status = 0;
  if (!r.stored) return;
  std::string type = padded(r.type, 16);
  std::vector<std::string> text(r.text.begin(), r.text.end());
  for (auto& t : text) t = padded(t, 72);
  RSLTCC("PUT", r.name, FText(type), TextArray(std::span<std::string>(text)), status);
  if (status != 0) {
    status = -1;
    return;
  }
  for (const LtRecord& x : r.records) {
    int st = 0;
    RSLTCP(r.name, x.dir, x.fws, static_cast<int>(x.prob.size()), x.prob, x.levels,
           static_cast<int>(x.par.size()), x.par, st);
    if (st != 0) {
      status = -1;
      return;
    }
  }
}

}  // namespace wr
