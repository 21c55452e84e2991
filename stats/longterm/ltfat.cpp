// stats/longterm/ltfat.cpp: long-term fatigue and workability runs.
#include "stats/longterm/ltfat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/messag.h"
#include "database/dalib.h"
#include "fatigue/sncurve.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"
#include "results/schema/rsdatasets.h"
#include "stats/longterm/dataset.h"
#include "stats/longterm/fatwei.h"
#include "stats/longterm/seastate.h"
#include "waves/rows/funrow.h"
#include "fatigue/efaccess.h"

namespace wr {
namespace {

// A variable whose type cannot be read counts as not being a drift force; FATRUN and WORRUN both
// refuse the ones that are.
bool isDrift(std::string_view name) {
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  int cpx = 0, st = 0;
  float depth = 0.0f;
  RSTRCC("GET", padded(name, 8), FText(type), TextArray(std::span<std::string>(text)), cpx, depth, st);
  const std::string_view t = trimmedView(type);
  return st == 0 && (t == "DRIFT-FORCE" || t == "MEAN-DRIFT-FORCE");
}

// The period parameter of a generated spectrum (position 3, or 5 for one of
// a sea state's own), read from the common data set.
float spectrumPeriod(std::string_view name, bool own) {
  // Lives until the return, so the data set choice covers just this read.
  LtDataSet common(1);
  int st = 0;
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  std::array<float, 9> par{};
  int npar = 9;
  EFFUND("GET", name, FText(type), TextArray(std::span<std::string>(text)), scl, npar, par, st);
  // Positions count from 1, so position 3 is par[2] and position 5 is par[4]. A spectrum that
  // cannot be read gives period 0, which does not fail the run.
  return st == 0 ? par[own ? 4 : 2] : 0.0f;
}

// Prepares the spreading of a sea state unless it is "NONE" or the one
// prepared last; false when that fails.
bool prepareSpreading(float mainDir, int n, std::span<const float> dirs, const LtName& sp,
                      LtName& prepared, bool& havePrepared, LtSpreading& spr) {
  // Only one spreading is remembered, by name. It is prepared around mainDir, so the caller must
  // clear havePrepared for a new wave direction. A "NONE" sea state leaves the remembered one in
  // place, and the next sea state with that spreading needs no new preparation.
  if (trimmedView(ltView(sp)) == "NONE" || (havePrepared && prepared == sp)) return true;
  int st = 0;
  ltSprrel(mainDir, n, dirs, ltView(sp), spr, st);
  if (st != 0) return false;
  prepared = sp;
  havePrepared = true;
  return true;
}

}  // namespace

// Reads the S-N curve and the variable's speeds and directions, then goes through speed, wave
// direction, spectrum and sea state. Damage rates gather in the shared table and are copied to
// out, whose stored flag is set only on success. LTENVB must have filled the table for the same
// directions in the same order.
void FATRUN(std::string_view text, std::string_view name, std::string_view curve, int ndir,
            std::span<const float> dirs, const std::vector<LtName>& statNames,
            int speedReduction, LtFatigue& out, int& status) {
  status = 0;
  out = LtFatigue{};
  const SeaStateBatch batch;  // nothing read changes before the store
  LtsTab& lt = ltstab();
  // The table is shared between runs. The direction sums below run over every sea state, so a
  // value left by an earlier variable would be added to this one's damage.
  for (auto& v : lt.pdam) v.fill(0.0);
  lt.ddam.fill(0.0);
  float tolTz = 0.1f;
  DAGERC("TOLERANCE TZ", tolTz);
  std::string snType(16, ' '), snText(72, ' ');
  std::vector<std::string> opts(2, std::string(20, ' '));
  std::array<float, 10> snPar{};
  std::array<float, 3> thi{};
  int st = 0;
  {
    // The S-N curve is read from data set 1. The inner block ends this object's life before the
    // response variable is read.
    LtDataSet common(1);
    EFSNGT(padded(curve, 16), FText(snType), FText(snText), TextArray(std::span<std::string>(opts)),
           snPar, 10, thi, st);
  }
  if (st != 0) {
    status = -1;
    return;
  }
  const std::string nm = padded(name, 8);
  std::vector<float> tfd(360), tff(10);
  int ntf = 0, nfws = 0;
  RSTRCW(nm, ntf, tfd, nfws, tff, st);
  // Only a negative status fails the run here; a positive one is let through.
  if (st < 0) {
    status = -1;
    return;
  }
  out.name = nm;
  out.text = std::string(text);
  out.curve = std::string(curve);
  // A variable without any speed gives an empty result that still counts as one: no directions, no
  // totals, but stored is set.
  if (nfws == 0) {
    out.stored = true;
    return;
  }
  if (isDrift(nm)) {
    MSGPUT("Cannot include drift forces in a fatigue analysis");
    MSGUSE(0);
    status = -1;
    return;
  }
  // The buffers were given their full size for the read; from here their length is the count of
  // valid entries.
  tfd.resize(static_cast<std::size_t>(ntf));
  tff.resize(static_cast<std::size_t>(nfws));
  // Four speeds make four passes. With speed reduction there is one pass, because the speed then
  // follows from each sea state's Hs.
  const int npass = speedReduction == 1 ? 1 : nfws;
  LtSpreading spr;
  for (int pass = 0; pass < npass; ++pass) {
    const float fws = tff[static_cast<std::size_t>(pass)];
    MSGPUT("Response variable $$$$$$$$ is analysed");
    MSGFTX(nm);
    MSGUSE(0);
    double total = 0.0;
    for (int d = 0; d < ndir; ++d) {
      const auto ud = static_cast<std::size_t>(d);
      // Cleared again for each pass, otherwise the second speed would add to the damage of the
      // first.
      lt.ddam[ud] = 0.0;
      LtFatigueDirection fd;
      fd.dir = dirs[ud];
      fd.fws = fws;
      fd.prob = lt.pdir[ud];
      fd.statistics = ud < statNames.size() ? std::string(ltView(statNames[ud])) : "NONE";
      const int nc = lt.ncel[ud];
      // Sized in advance because the sea states are visited grouped by spectrum, not in order, and
      // each writes to its own index.
      fd.hs.resize(static_cast<std::size_t>(nc));
      fd.tz.resize(fd.hs.size());
      fd.occ.resize(fd.hs.size());
      fd.pdm.resize(fd.hs.size());
      // Spreading is prepared around the wave direction, so nothing prepared for the previous
      // direction may be reused.
      LtName prepared = ltName("");
      bool havePrepared = false;
      // By spectrum: the sea states of one spectrum and spreading share one
      // evaluation (a spectrum of a sea state's own is evaluated for it).
      for (int s = 0; s < lt.nspc[ud]; ++s) {
        const bool own = ltIsHsDependent(d, s);
        LtName last = ltName("");
        bool haveLast = false;
        float Tz = 0.0f, R = 0.0f, period = 0.0f;
        if (!own) period = spectrumPeriod(ltView(lt.spcn[ud][static_cast<std::size_t>(s)]), false);
        // Tz and R carry over from one sea state to the next while the spreading stays the same.
        // For spreadings A, A, B, A under one shared spectrum, the first, third and fourth are
        // evaluated and the second reuses. A spectrum of its own, or speed reduction, forces an
        // evaluation each time.
        for (int c : ltCellsOf(d, s)) {
          const auto uc = static_cast<std::size_t>(c);
          const LtName& sp = lt.sprn[ud][uc];
          const std::string_view spec = own ? ltView(lt.cspn[ud][uc]) : ltView(lt.spcn[ud][static_cast<std::size_t>(s)]);
          if (own || !haveLast || !(sp == last) || speedReduction == 1) {
            if (!prepareSpreading(dirs[ud], ntf, tfd, sp, prepared, havePrepared, spr)) {
              status = -1;
              return;
            }
            if (own) period = spectrumPeriod(spec, true);
            ltSearsp(nm, dirs[ud], fws, ntf, tfd, spec, ltView(sp), spr, 0, Tz, R, st);
            if (st != 0) {
              status = -1;
              return;
            }
            // Overwrites the Tz and R just found with those at the reduced speed for this sea
            // state's Hs.
            if (speedReduction == 1) {
              ltSpdrsp(dirs[ud], lt.hs[ud][uc], tff, nfws, nm, ntf, tfd, spec, ltView(sp), spr, Tz, R, st);
              if (st != 0) {
                status = -1;
                return;
              }
            }
            last = sp;
            haveLast = true;
          }
          // A shared spectrum gives the response per unit Hs, so it is multiplied by Hs; a sea
          // state's own spectrum already contains it. Dividing a significant value by the square
          // root of 2 gives the Rayleigh scale: R = 10 and Hs = 4 give q = 28.28. The slope 2
          // passed to FATWEI makes its Weibull law a Rayleigh law.
          const float q = own ? R * 0.70710677f : R * 0.70710677f * lt.hs[ud][uc];
          // Cycles per second: Tz = 8 gives 0.125. A period under the tolerance gives 0 cycles,
          // and the test against 0 keeps the division valid even when the tolerance itself is 0.
          const float nu = Tz >= tolTz && Tz > 0.0f ? 1.0f / Tz : 0.0f;
          float D = 0.0f;
          int fst = 0;
          FATWEI(q, 2.0f, nu, snPar, opts[0], opts[1], D, fst);
          if (fst != 0) {
            MSGPUT("The S-N curve $$$$$$$$$$$$$$$$ has a form of its lower part that the");
            MSGPUT("fatigue damage cannot be computed for. Long term fatigue not stored");
            MSGFTX(curve);
            MSGUSE(2);
            status = -1;
            return;
          }
          // The damage rate is weighted by the probability of the sea state, so summing over the
          // sea states gives the direction's mean rate.
          lt.pdam[ud][uc] = static_cast<double>(D) * lt.prb[ud][uc];
          fd.hs[uc] = lt.hs[ud][uc];
          // This is the period parameter of the wave spectrum, not the response period Tz that the
          // damage was computed from.
          fd.tz[uc] = period;
          fd.occ[uc] = lt.prb[ud][uc];
          fd.pdm[uc] = static_cast<float>(lt.pdam[ud][uc]);
        }
      }
      // Summed in sea-state order.
      for (int c = 0; c < nc; ++c) lt.ddam[ud] += lt.pdam[ud][static_cast<std::size_t>(c)];
      fd.damage = static_cast<float>(lt.ddam[ud]);
      // The direction's damage stays unweighted in its own record; the weight enters only in the
      // total. A direction with probability 0.25 and damage 4e-9 adds 1e-9.
      total += static_cast<double>(lt.pdir[ud]) * lt.ddam[ud];
      out.directions.push_back(std::move(fd));
    }
    out.total.push_back(static_cast<float>(total));
  }
  out.stored = true;
}

// Writes in three steps: the heading with the curve name, one record per speed and direction, and
// last the totals. The first failure stops the rest and is returned as -1. Local copies are made
// because r is constant.
void ltStoreFatigue(const LtFatigue& r, int& status) {
  status = 0;
  if (!r.stored) return;
  std::string text = padded(r.text, 72), curve = padded(r.curve, 16);
  std::vector<float> none;
  int count = 0;
  RSFACC("PUT", r.name, FText(text), FText(curve), count, none, status);
  if (status != 0) {
    status = -1;
    return;
  }
  for (const auto& d : r.directions) {
    RSFACP(r.name, d.dir, d.fws, padded(d.statistics, 8), d.prob, d.damage,
           static_cast<int>(d.hs.size()), d.hs, d.tz, d.occ, d.pdm, status);
    if (status != 0) {
      status = -1;
      return;
    }
  }
  std::vector<float> total = r.total;
  count = static_cast<int>(total.size());
  RSFACC("TDM", r.name, FText(text), FText(curve), count, total, status);
  if (status != 0) status = -1;
}

// For each variable and direction, finds the response per unit Hs of the sea states, compares it
// at their actual Hs with the variable's level and adds up the probabilities that pass. A separate
// table of flags remembers the sea states in which no variable has failed so far.
void WORRUN(std::string_view name, std::string_view text, const std::vector<std::string>& variables,
            const std::vector<float>& levels, int ndir, std::span<const float> dirs,
            const std::vector<LtName>& statNames, std::span<const float> statPar,
            LtWorkability& out, int& status) {
  status = 0;
  out = LtWorkability{};
  const SeaStateBatch batch;  // nothing read changes before the store
  // Must come before the first variable is used to look up the speed.
  if (variables.empty()) {
    status = -1;
    return;
  }
  LtsTab& lt = ltstab();
  std::vector<float> tfd(360), tff(10);
  int ntf = 0, nfws = 0, st = 0;
  RSTRCW(padded(variables[0], 8), ntf, tfd, nfws, tff, st);
  if (st < 0 || nfws == 0) {
    status = -1;
    return;
  }
  // The first speed of the first variable serves for the whole analysis, so the variables are
  // compared at one speed.
  const float fws = tff[0];
  out.name = padded(name, 8);
  out.text = std::string(text);
  out.dirs.assign(dirs.begin(), dirs.begin() + ndir);
  for (int d = 0; d < ndir; ++d) {
    const auto ud = static_cast<std::size_t>(d);
    out.statistics.push_back(ud < statNames.size() ? std::string(ltView(statNames[ud])) : "NONE");
    out.statPar.push_back(ud < statPar.size() ? statPar[ud] : 0.0f);
  }
  // Starts at 1 for every sea state; a variable that exceeds its level sets the flag to 0 and
  // nothing sets it back.
  std::vector<std::array<char, kLtMaxSeaStates>> workable(static_cast<std::size_t>(ndir));
  for (auto& w : workable) w.fill(1);
  LtSpreading spr;
  for (std::size_t i = 0; i < variables.size(); ++i) {
    const std::string nm = padded(variables[i], 8);
    if (isDrift(nm)) {
      MSGPUT("Cannot included drift forces in a workability analysis");
      MSGUSE(0);
      status = -1;
      return;
    }
    MSGPUT("Response variable $$$$$$$$ is analysed");
    MSGFTX(nm);
    MSGUSE(0);
    std::vector<float> td(360), tf(10);
    int nt = 0, nf = 0;
    RSTRCW(nm, nt, td, nf, tf, st);
    if (st < 0) {
      status = -1;
      return;
    }
    td.resize(static_cast<std::size_t>(nt));
    std::vector<float> wd(static_cast<std::size_t>(ndir), 0.0f);
    for (int d = 0; d < ndir; ++d) {
      const auto ud = static_cast<std::size_t>(d);
      LtName prepared = ltName("");
      bool havePrepared = false;
      for (int s = 0; s < lt.nspc[ud]; ++s) {
        const bool own = ltIsHsDependent(d, s);
        LtName last = ltName("");
        bool haveLast = false;
        float Tz = 0.0f, R = 0.0f;
        for (int c : ltCellsOf(d, s)) {
          const auto uc = static_cast<std::size_t>(c);
          const LtName& sp = lt.sprn[ud][uc];
          // R is per unit Hs here, so it holds for the next sea state whatever its Hs, as long as
          // spectrum and spreading are the same.
          if (!own && haveLast && sp == last) {
            lt.wrk[0][ud][uc] = R;
            continue;
          }
          if (!prepareSpreading(dirs[ud], nt, td, sp, prepared, havePrepared, spr)) {
            status = -1;
            return;
          }
          const std::string_view spec = own ? ltView(lt.cspn[ud][uc]) : ltView(lt.spcn[ud][static_cast<std::size_t>(s)]);
          ltSearsp(nm, dirs[ud], fws, nt, td, spec, ltView(sp), spr, 0, Tz, R, st);
          if (st != 0) {
            status = -1;
            return;
          }
          last = sp;
          haveLast = true;
          // Brings both kinds of spectrum to response per unit Hs, since the test below multiplies
          // by Hs again. An Hs near zero gives 0 instead of a division by it.
          lt.wrk[0][ud][uc] = own ? (lt.hs[ud][uc] > kLtTiny ? R / lt.hs[ud][uc] : 0.0f) : R;
        }
      }
      double sum = 0.0;
      for (int c = 0; c < lt.ncel[ud]; ++c) {
        const auto uc = static_cast<std::size_t>(c);
        // A response equal to the level still passes: 0.5 per unit Hs at Hs = 4 gives 2, which is
        // workable for a level of 2.
        if (lt.wrk[0][ud][uc] * lt.hs[ud][uc] <= levels[i])
          sum += lt.prb[ud][uc];
        else
          workable[ud][uc] = 0;
      }
      wd[ud] = static_cast<float>(sum);
    }
    out.variables.push_back(nm);
    out.levels.push_back(levels[i]);
    out.values.push_back(std::move(wd));
  }
  // The combined share cannot be had from the single ones, as it depends on which sea states fail.
  // With probabilities 0.5, 0.3 and 0.2, one variable failing in the second and another in the
  // third leave 0.7 and 0.8 singly but 0.5 combined. A single variable would only repeat its own
  // row.
  if (variables.size() >= 2) {
    std::vector<float> wd(static_cast<std::size_t>(ndir), 0.0f);
    for (int d = 0; d < ndir; ++d) {
      const auto ud = static_cast<std::size_t>(d);
      double sum = 0.0;
      for (int c = 0; c < lt.ncel[ud]; ++c)
        if (workable[ud][static_cast<std::size_t>(c)]) sum += lt.prb[ud][static_cast<std::size_t>(c)];
      wd[ud] = static_cast<float>(sum);
    }
    out.variables.push_back("WAA_COMB");
    // Levels, names and values must stay equally long. The combined row carries the last
    // variable's level, though its flags came from each variable's own level.
    out.levels.push_back(levels[variables.size() - 1]);
    out.values.push_back(std::move(wd));
  }
  out.stored = true;
}

// The directions and their statistics go first, then one row per variable with a value for each
// direction; the combined row is stored like the others.
void ltStoreWorkability(const LtWorkability& r, int& status) {
  status = 0;
  if (!r.stored) return;
  std::string text = padded(r.text, 72);
  std::vector<float> dirs = r.dirs, occ = r.statPar;
  std::vector<std::string> sca;
  for (const auto& s : r.statistics) sca.push_back(padded(s, 8));
  int count = static_cast<int>(dirs.size());
  RSWACC("PUT", r.name, FText(text), count, dirs, TextArray(std::span<std::string>(sca)), occ, status);
  if (status != 0) {
    status = -1;
    return;
  }
  for (std::size_t i = 0; i < r.variables.size(); ++i) {
    RSWACP(r.name, r.variables[i], r.levels[i], static_cast<int>(r.values[i].size()), r.values[i], status);
    if (status != 0) {
      status = -1;
      return;
    }
  }
}

}  // namespace wr
