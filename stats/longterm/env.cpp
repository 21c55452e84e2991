// stats/longterm/env.cpp: the long-term environment from wave statistics.
#include "stats/longterm/env.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "fatigue/efaccess.h"
#include "fatigue/wstat.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "stats/longterm/dataset.h"
#include "waves/norden.h"
#include "stats/longterm/wavesp_call.h"
#include "waves/grids.h"
#include "waves/rows/funrow.h"

namespace wr {
namespace {

// The number of frequencies in the grid and of ordinates in a stored curve: EQGRID, the buffer s
// and EFFUNP all use it. The literal 1001.0f in the parameter lists of LTENVB does not follow this
// constant.
inline constexpr int kGrid = 1001;
inline constexpr float kTwoPi = 6.2831855f;
// Tp over Tz of a Pierson-Moskowitz spectrum; T1 of the ISSC shape from Tp
// and from Tz.
inline constexpr float kTpOverTz = 1.4077158f;
// The two T1 factors agree through kTpOverTz: Tz 10 gives Tp 14.08, and T1 comes out at about
// 10.86 by either route.
inline constexpr float kT1OverTp = 0.7718f;
inline constexpr float kT1OverTz = 1.086f;

// One state for the whole process. LTENVB overwrites the grid, while the list of names grows until
// the generated rows are deleted, so it can span several set-ups.
struct EnvState {
  std::array<float, kGrid> grid{};
  std::vector<LtName> generated;
  int guards = 0;
};
EnvState& env() {
  static EnvState s;
  return s;
}

// Adds the closing line of a refusal and nothing else: the caller still has to fill the $ fields
// and emit the message with MSGUSE.
void thirdLine(int mode) {
  MSGPUT(mode == 1 ? "Cannot calculate long term response" : "Cannot perform workability analysis");
}

// Reads an element of a per-data-set real array setting; fallback when
// missing.
float dataSetElement(std::string_view key, int dir, float fallback) {
  // dir is the 1-based data set number. With 3 stored elements, data set 4 gets the fallback, as
  // does a failed read.
  std::vector<float> v(50, fallback);
  int n = 0, st = 0;
  DAGERA(key, 50, 1, n, v, st);
  if (st != 0 || dir < 1 || dir > n) return fallback;
  return v[static_cast<std::size_t>(dir - 1)];
}

bool generatedHere(const LtName& n) {
  const auto& g = env().generated;
  return std::find(g.begin(), g.end(), n) != g.end();
}

// Writes a generated spectrum row; false (after a message) when the name
// is a row this set-up did not make.
bool writeSpectrum(const LtName& name, std::string_view type, TextArray text,
                   std::span<float> par, bool withCurve, std::span<const float> s) {
  const std::string_view nm = ltView(name);
  // The list of own names is asked first, so that a second set-up may write over rows of the
  // first; a row found in the database but not in the list belongs to someone else.
  if (!generatedHere(name) && wsFindFunction(nm) != JNOADR) {
    MSGPUT("A wave spectrum named $$$$$$$$ exists. Names beginning L_ and LH");
    MSGPUT("are given to the spectra of long-term runs: rename or delete it");
    MSGFTX(nm);
    MSGUSE(2);
    return false;
  }
  std::string t = padded(type, 16);
  std::array<int, 2> scl{0, 0};
  int npar = static_cast<int>(par.size());
  int st = 0;
  EFFUND("PUT", nm, FText(t), text, scl, npar, par, st);
  if (st != 0) return false;
  // The name is recorded as soon as the row exists and before its curve is written: if EFFUNP then
  // fails, the half-made row is still deleted with the others.
  if (!generatedHere(name)) env().generated.push_back(name);
  if (withCurve) {
    EFFUNP(nm, kGrid, env().grid, s, st);
    if (st != 0) return false;
  }
  return true;
}

// The text and parameter buffers are allocated at full size because EFFUND reads straight into
// them; npar tells how many of the 150 values were really stored.
struct Shape {
  std::string type;
  std::vector<std::string> text = std::vector<std::string>(3, std::string(72, ' '));
  std::vector<float> par = std::vector<float>(150, 0.0f);
  int npar = 0;
};

// Does not fail: an unknown shape name gives a warning and a General Gamma shape, so the caller
// needs no status check.
Shape readShape(std::string_view name) {
  Shape sh;
  std::string type(16, ' ');
  std::array<int, 2> scl{0, 0};
  int npar = 150, st = 0;
  // Messages are silenced during the lookup because a missing shape is reported below in its own
  // words. They must be on again before that, or the warning would be lost.
  MSGLVL("OFF", 2);
  EFFUND("GET", padded(name, 8), FText(type), TextArray(std::span<std::string>(sh.text)), scl, npar,
         sh.par, st);
  MSGLVL("ON", 2);
  if (st != 0) {
    MSGPUT("Wave spectrum shape with name $$$$$$$$ does not exist");
    MSGPUT("General Gamma shape assumed");
    MSGFTX(name);
    MSGUSE(1);
    sh.type = "WAV-SHA-GAMMA";
    // The Pierson-Moskowitz form of the General Gamma family.
    sh.par.assign(150, 0.0f);
    // Positions 1 and 2 are the ones LTENVB copies into the parameters of a gamma spectrum.
    sh.par[1] = 5.0f;
    sh.par[2] = 4.0f;
    sh.npar = 3;
    return sh;
  }
  sh.type = std::string(trimmedView(type));
  sh.npar = npar;
  return sh;
}

// Counts that the fixed tables cannot hold, refused with a message.
bool countsFit(std::string_view stat, int nk, int nh, int nt, int cells) {
  // The message below spells these limits out as digits, so a change to the constants has to be
  // repeated in its text.
  if (nk >= 1 && nk <= kLtMaxClasses && nh >= 1 && nh <= kLtMaxClasses && nt >= 2 &&
      nt <= kLtMaxClasses && cells <= kLtMaxSeaStates)
    return true;
  MSGPUT("Wave statistics with name $$$$$$$$ has $$$$$ K classes, $$$$$ Hs classes");
  MSGPUT("and $$$$$ period classes: at most 25 of each, at least 2 period classes");
  MSGPUT("and at most 625 sea states can be handled");
  MSGFTX(stat);
  MSGFIN(nk);
  MSGFIN(nh);
  MSGFIN(nt);
  MSGUSE(2);
  return false;
}

}  // namespace

// Direction 0 with spectrum 4 gives "L_1_5", and "L_12_100" just fits in 8 characters. Direction
// 11 with spectrum 999 would need 9, so it becomes "L12S1000".
LtName ltSpectrumName(int d, int s) {
  std::string n = "L_" + std::to_string(d + 1) + "_" + std::to_string(s + 1);
  if (n.size() > 8) {
    // d < 36 and s < 2500: two and four digits.
    const auto digits = [](int v, int w) {
      std::string t = std::to_string(v);
      return std::string(static_cast<std::size_t>(std::max(0, w - static_cast<int>(t.size()))), '0') + t;
    };
    // The padding lengthens a number but does not cut it, so the remainders are what keep the
    // result to 8 characters.
    n = "L" + digits((d + 1) % 100, 2) + "S" + digits((s + 1) % 10000, 4);
  }
  return ltName(n);
}

// Needs no short form: direction 36 with sea state 625 gives "LH36_625", exactly 8 characters. The
// H keeps it apart from the spectrum names, which have "_" or a digit in that place.
LtName ltSeaStateSpectrumName(int d, int c) {
  return ltName("LH" + std::to_string(d + 1) + "_" + std::to_string(c + 1));
}

// A reference to the live list: it changes with the next set-up and is emptied by a deletion, so
// copy it to keep the names.
const std::vector<LtName>& ltGeneratedNames() { return env().generated; }

void ltDeleteGeneratedSpectra() {
  auto& g = env().generated;
  if (g.empty()) return;
  // The rows were written in the common data set, so they are looked up and deleted there; the
  // caller's data set comes back when this object goes.
  LtDataSet common(1);
  const FunFields* f = funFields();
  for (const LtName& n : g) {
    // Looked up by name just before its deletion, so no row address is carried over an earlier
    // deletion, and a row that has already gone is passed over.
    const int row = wsFindFunction(ltView(n));
    if (f && row != JNOADR) DEDYRD(f->table, row);
  }
  g.clear();
}

// Guards may nest: they are counted, and the rows stay until the last one goes. An inner guard
// therefore does not take away spectra that an outer one still needs.
LtGeneratedSpectra::LtGeneratedSpectra() { ++env().guards; }
LtGeneratedSpectra::~LtGeneratedSpectra() {
  if (--env().guards == 0) ltDeleteGeneratedSpectra();
}

// A view of the shared state, not a copy: zeros before the first set-up, and overwritten by the
// next one.
std::span<const float> ltGrid() { return env().grid; }

// Works direction by direction: reads the assigned wave statistics, reduces them to sea states and
// distinct (period, shape) pairs in LTSTAB, then writes the spectra those pairs need. A refusal
// returns at once with status -1, leaving earlier directions filled and their rows in the
// database, so the caller needs a guard alive around the call.
void LTENVB(int mode, int ndir, std::span<const float> dirs, float tolTz, float g, float L,
            std::vector<LtName>& statNames, std::span<float> statPar, int& status) {
  status = 0;
  LtsTab& lt = ltstab();
  // Advanced before any check, so a refused set-up counts as a new generation too.
  ++lt.generation;
  // Sized and filled before the first return, so a caller can index the names by direction even
  // after a refusal; a negative count gives an empty list.
  statNames.assign(static_cast<std::size_t>(std::max(ndir, 0)), ltName("NONE"));
  if (ndir > kLtMaxDirections) {
    MSGPUT("At most 36 wave directions can be used in a long term analysis");
    MSGUSE(2);
    status = -1;
    return;
  }
  lt.ndir = ndir;
  // The number of the caller's data set is taken from this object, since after the switch the
  // database would answer 1. Its destructor restores that data set on each return below.
  LtDataSet common(1);
  const int current = common.saved();
  const float lower = dataSetElement("LOWER FREQ", current, 0.1f);
  const float upper = dataSetElement("UPPER FREQ", current, 3.0f);
  // Must come before the loop: the curves from ltWavesp are computed on this grid and stored with
  // it.
  EQGRID(upper, lower, env().grid, kGrid);
  MSGPUT("Establishing environmental data for $$ wave directions");
  MSGFIN(ndir);
  MSGUSE(0);
  const WstFields* wf = wstFields();
  double probSum = 0.0;
  std::vector<float> s(kGrid);
  for (int d = 0; d < ndir; ++d) {
    const auto ud = static_cast<std::size_t>(d);
    const float dir = dirs[ud];
    // Nothing of an earlier set-up stays readable for this direction.
    lt.pdir[ud] = 0.0f;
    lt.ncel[ud] = 0;
    lt.nspc[ud] = 0;
    lt.sprd[ud] = ltName("NONE");
    // A skipped direction keeps the two-parameter forms, so that the level
    // routines take it as a direction without result.
    lt.ni1[ud] = 0;
    lt.ni2[ud] = 1;
    lt.ni3[ud] = 1;
    std::string text(72, ' '), stat(8, ' ');
    float prob = 0.0f;
    int st = 0;
    RSFWDC("GET", dir, FText(text), prob, FText(stat), st);
    // A failed read is handled as "nothing assigned" and ends in the refusal below.
    if (st != 0) stat = padded("NONE", 8);
    statNames[ud] = ltName(stat);
    // The st test matters: after a failed read prob is still 0, and without the test an unassigned
    // direction would be skipped with a warning instead of refused. Mode 2 does not skip a
    // direction for zero probability.
    if (mode == 1 && prob == 0.0f && st == 0) {
      MSGPUT("Direction probability is set to zero. Long term");
      MSGPUT("response is not performed for wave direction $$$$$$F$$");
      MSGFRE(dir);
      MSGUSE(1);
      continue;
    }
    const std::string_view sname = trimmedView(stat);
    if (sname == "NONE" || sname == "$NONE" || sname.empty()) {
      MSGPUT("Wave statistics have not been assigned to wave direction $$$$$F$$");
      thirdLine(mode);
      MSGFRE(dir);
      MSGUSE(2);
      status = -1;
      return;
    }
    // Without the fields of the table the row counts as not found, so wf is not null from here on.
    const int row = wf ? wsFindRow(stat) : JNOADR;
    if (row == JNOADR) {
      MSGPUT("Wave statistics with name $$$$$$$$ does not exist");
      MSGPUT("but is referred from direction $$$$$$$$E$$$");
      thirdLine(mode);
      MSGFTX(stat);
      MSGFRE(dir);
      MSGUSE(2);
      status = -1;
      return;
    }
    std::string type(16, ' ');
    int nc = 16;
    DSXC1(JGET, wf->table, row, wf->typ, FText(type), nc);
    std::vector<float> par(150, 0.0f);
    int npar = 0, declared = 0;
    DSXVLN(wf->table, row, wf->par, declared, npar);
    // The stored length is cut to the 150 values the buffer holds. Positions beyond the stored
    // ones keep the zero they were filled with.
    npar = std::clamp(npar, 0, 150);
    if (npar > 0) {
      int nv = npar;
      DSXRA1(JGET, wf->table, row, wf->par, par, 150, nv);
      npar = std::clamp(nv, 0, 150);
    }
    lt.pdir[ud] = prob;
    probSum += prob;
    // Position 3 of the parameters, counted from 1. A span shorter than the direction list is
    // allowed and is filled as far as it goes.
    if (ud < statPar.size()) statPar[ud] = par[2];
    const std::string_view wtype = trimmedView(type);
    if (wtype == "ALL-PARAM-SCATTE") {
      MSGPUT("Wave statistics with name $$$$$$$$ is an All-Parameter");
      MSGPUT("scatter diagram. This is not handled in Waverest");
      MSGFTX(stat);
      MSGUSE(2);
      status = -1;
      return;
    }
    // The periods of this type are peak periods Tp; those of the other types are taken as Tz. The
    // spectrum section below converts or picks its code by this flag.
    const bool hstp = wtype == "HSTP-SCATTER";
    // The distinct (period, shape) pairs of the direction.
    std::vector<float> pairT;
    std::vector<std::string> pairShape;
    std::vector<std::string> spcNames, sprNames;
    int ncell = 0;
    if (wtype != "NORDENSTROM") {
      int stored = 0;
      // The length is checked before reading, since the read itself is limited to kLtMaxSeaStates:
      // a longer table is refused, not shortened.
      DEDYLN(wf->table, row, wf->hsi, stored);
      if (stored > kLtMaxSeaStates) {
        MSGPUT("Wave statistics with name $$$$$$$$ has $$$$$ sea states: at most 625");
        MSGPUT("can be handled");
        thirdLine(mode);
        MSGFTX(stat);
        MSGFIN(stored);
        MSGUSE(2);
        status = -1;
        return;
      }
      std::vector<float> hs, per, pr;
      wsReadCells(row, kLtMaxSeaStates, hs, per, pr);
      // The shortest of the three columns decides, so that an index below ncell is valid in each
      // of them.
      ncell = static_cast<int>(std::min({hs.size(), per.size(), pr.size()}));
      const int nhc = wsClassCount(hs), ntc = wsClassCount(per);
      if (nhc > kLtMaxClasses || ntc > kLtMaxClasses) {
        MSGPUT("Wave statistics with name $$$$$$$$ has $$$$$ Hs classes and $$$$$ period");
        MSGPUT("classes: at most 25 of each can be handled");
        thirdLine(mode);
        MSGFTX(stat);
        MSGFIN(nhc);
        MSGFIN(ntc);
        MSGUSE(2);
        status = -1;
        return;
      }
      spcNames = wsReadNames(row, wf->spc, ncell);
      sprNames = wsReadNames(row, wf->spr, ncell);
      // Sea states without a stored name get "NONE", so both lists can be indexed by cell.
      spcNames.resize(static_cast<std::size_t>(ncell), "NONE");
      sprNames.resize(static_cast<std::size_t>(ncell), "NONE");
      float hmax = 0.0f;
      for (int c = 0; c < ncell; ++c) {
        const auto uc = static_cast<std::size_t>(c);
        int found = -1;
        // The first pair within the tolerance wins, and a pair keeps the period of the cell that
        // opened it. With tolTz 0.01, period 8.005 joins 8.0 but 8.012 opens a new pair, being
        // compared with 8.0. The test is strict, so a tolerance of 0 gives each cell its own pair.
        for (std::size_t k = 0; k < pairT.size(); ++k)
          if (std::fabs(pairT[k] - per[uc]) < tolTz && pairShape[k] == spcNames[uc]) {
            found = static_cast<int>(k);
            break;
          }
        if (found < 0) {
          if (static_cast<int>(pairT.size()) >= kLtMaxSpectra) {
            MSGPUT("Total number of TZ-values/wave spectrum shape too large.");
            MSGPUT("Number of different pairs values must be less than $$$$$");
            thirdLine(mode);
            MSGFIN(kLtMaxSpectra);
            MSGUSE(2);
            status = -1;
            return;
          }
          found = static_cast<int>(pairT.size());
          pairT.push_back(per[uc]);
          pairShape.push_back(spcNames[uc]);
        }
        lt.spix[ud][uc] = found;
        lt.hs[ud][uc] = hs[uc];
        lt.prb[ud][uc] = pr[uc];
        lt.sprn[ud][uc] = ltName(sprNames[uc]);
        hmax = std::max(hmax, hs[uc]);
      }
      lt.type[ud] = 2;
      lt.ni1[ud] = 0;
      lt.ni2[ud] = 1;
      lt.ni3[ud] = 1;
      lt.hmax[ud] = hmax;
    } else {
      if (mode == 2) {
        MSGPUT("Wave statistics with name $$$$$$$$ is a Nordenstroems");
        MSGPUT("model. It cannot be used in a workability analysis");
        MSGFTX(stat);
        MSGUSE(2);
        status = -1;
        return;
      }
      const int nk = static_cast<int>(std::lround(par[3]));
      const int nh = static_cast<int>(std::lround(par[4]));
      const int nt = static_cast<int>(std::lround(par[5]));
      // The parameters are 15 leading values and five per K class, so 3 classes need 30. This is
      // settled before the class loop indexes them; countsFit has already given its own message
      // when it is the one to refuse.
      if (!countsFit(stat, nk, nh, nt, nh * nt) || npar < 15 + 5 * nk) {
        if (npar < 15 + 5 * nk) {
          MSGPUT("Wave statistics with name $$$$$$$$ holds too few parameters");
          MSGFTX(stat);
          MSGUSE(2);
        }
        status = -1;
        return;
      }
      lt.type[ud] = 1;
      lt.ni1[ud] = static_cast<int>(par[0]);
      lt.ni2[ud] = static_cast<int>(par[1]);
      lt.ni3[ud] = static_cast<int>(par[2]);
      lt.nk[ud] = nk;
      lt.nhs[ud] = nh;
      lt.nt[ud] = nt;
      const int sw = static_cast<int>(std::lround(par[6]));
      const int nsig = static_cast<int>(std::lround(par[7]));
      lt.hmax[ud] = par[8];
      lt.np10[ud] = par[9];
      lt.np11[ud] = par[10];
      std::array<float, kLtMaxClasses> K{}, tp{};
      for (int k = 0; k < nk; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        // Start of the five values of class k: 15 for the first, 20 for the second.
        const std::size_t b = 15 + 5 * uk;
        K[uk] = par[b];
        lt.kc1[ud][uk] = par[b + 1];
        lt.kc2[ud][uk] = par[b + 2];
        lt.kc3[ud][uk] = par[b + 3];
        lt.kc4[ud][uk] = par[b + 4];
      }
      float delta = 0.0f;
      // Has to run before NORPRB, which takes the period classes tp and the step delta from it; tp
      // also gives the spectrum periods further down.
      NORCLS(nt, nk, sw, nsig, L, par[14], par[11], g, par[12], par[13], K, delta, tp, lt.nwln[ud]);
      lt.nprb[ud].fill(0.0f);
      NORPRB(tp, delta, nt, K, nk, par[12], par[13], par[14], L, sw, g, 1e-5f, lt.nprb[ud]);
      const std::vector<std::string> shape1 = wsReadNames(row, wf->spc, 1);
      const std::vector<std::string> spread1 = wsReadNames(row, wf->spr, 1);
      const std::string sh = shape1.empty() ? "NONE" : shape1[0];
      const LtName sp = ltName(spread1.empty() ? "NONE" : spread1[0]);
      for (int i = 0; i < nt; ++i) {
        // tp is dimensionless and sqrt(L / g) is its time scale: L 100 and g 9.81 give 3.19, so a
        // tp of 2.5 becomes about 7.98 s. Equal periods are not merged here, which keeps the
        // spectrum number equal to the period class.
        pairT.push_back(std::sqrt(L / g) * tp[static_cast<std::size_t>(i)]);
        pairShape.push_back(sh);
      }
      ncell = nh * nt;
      for (int i = 0; i < nt; ++i)
        for (int j = 0; j < nh; ++j) {
          // The Hs class runs fastest: with 4 Hs classes, period class 2 and Hs class 1 make cell
          // 9.
          const auto c = static_cast<std::size_t>(i * nh + j);
          lt.spix[ud][c] = i;
          // The middle of the Hs class: a maximum of 16 in 4 classes gives 2, 6, 10 and 14.
          lt.hs[ud][c] = (static_cast<float>(j) + 0.5f) * par[8] / static_cast<float>(nh);
          // The cells of this model carry no probability of their own; what NORPRB computed is in
          // nprb.
          lt.prb[ud][c] = 0.0f;
          lt.sprn[ud][c] = sp;
        }
    }
    const int nspc = static_cast<int>(pairT.size());
    lt.ncel[ud] = ncell;
    lt.nspc[ud] = nspc;
    // Comes after spix and both counts are set for this direction, and before the two-peak branch
    // asks ltCellsOf for the cells of a pair.
    ltGroupCells(d);
    // One spectrum row per pair (per sea state for a two-peak shape).
    for (int sx = 0; sx < nspc; ++sx) {
      const auto us = static_cast<std::size_t>(sx);
      const LtName name = ltSpectrumName(d, sx);
      lt.spcn[ud][us] = name;
      Shape shape = readShape(pairShape[us]);
      TextArray text(std::span<std::string>(shape.text));
      const float T = pairT[us];
      float alpha = 0.0f, wp = 0.0f;
      int ierr = 0;
      if (shape.type == "WAV-SHA-TORS") {
        // Replaces the name set above: this pair has no common spectrum, and a sea state finds its
        // own through cspn.
        lt.spcn[ud][us] = ltName(kLtHsDependent);
        // The two-peak spectrum takes Tp.
        const float tpk = hstp ? T : T * kTpOverTz;
        // The option is compared without regard to case: the assign
        // dialog's default is "FULL".
        std::string option(trimmedView(shape.text[0]).substr(0, 4));
        UPCASE(FText(option));
        const int code = option == "FULL" ? kLtTorsethaugen : kLtTorsethaugenSimple;
        for (int c : ltCellsOf(d, sx)) {
          const auto uc = static_cast<std::size_t>(c);
          float hsv = lt.hs[ud][uc];
          float per = 0.0f;
          // Set again for each cell, because ltWavesp works on the variables handed to it. The row
          // below is built from lt.hs and tpk for the same reason.
          wp = kTwoPi / tpk;
          ltWavesp(code, env().grid, s, hsv, per, alpha, wp, 0.0f, 0.0f, 0.0f, g, ierr);
          const LtName own = ltSeaStateSpectrumName(d, c);
          lt.cspn[ud][uc] = own;
          // Holds the real Hs of the sea state, not 1: the form of a two-peak spectrum changes
          // with Hs, so it cannot be scaled from a unit one.
          std::array<float, 6> p{1001.0f, lt.hs[ud][uc], per, kTwoPi / tpk, tpk,
                                 static_cast<float>(code)};
          if (!writeSpectrum(own, shape.type, text, p, true, s)) {
            status = -1;
            return;
          }
        }
        continue;
      }
      if (shape.type == "WAV-SHA-JONSWAP" || shape.type == "WAV-SHA-ISSC" ||
          shape.type == "WAV-SHA-PM") {
        // Computed for Hs 1, so that one row can serve the sea states of the pair whatever their
        // height.
        float hs1 = 1.0f;
        float per = T;
        float gam = 0.0f, sa = 0.0f, sb = 0.0f;
        int code = kLtPmTz;
        if (shape.type == "WAV-SHA-JONSWAP") {
          gam = shape.par[1];
          sa = shape.par[2];
          sb = shape.par[3];
          code = hstp ? kLtJonswapTp : kLtJonswapTz;
        } else if (shape.type == "WAV-SHA-ISSC") {
          // The ISSC spectrum takes the mean period T1.
          code = kLtIsscT1;
          per = hstp ? T * kT1OverTp : T * kT1OverTz;
        } else if (hstp) {
          // The Pierson-Moskowitz code used here takes Tz, so a peak period is converted back:
          // 14.08 becomes 10.
          per = T / kTpOverTz;
        }
        ltWavesp(code, env().grid, s, hs1, per, alpha, wp, gam, sa, sb, g, ierr);
        std::string t = shape.type;
        // Turns the shape type into the spectrum type: "WAV-SHA-PM" becomes "WAV-SPC-PM".
        t.replace(4, 3, "SPC");
        std::vector<float> p{1001.0f, 1.0f, per, wp};
        // A JONSWAP row has nine parameters, the other two types four. alpha and wp are stored
        // after the ltWavesp call, which is handed both.
        if (shape.type == "WAV-SHA-JONSWAP") p.insert(p.end(), {alpha, gam, sa, sb, 1.0f});
        if (!writeSpectrum(name, t, text, p, true, s)) {
          status = -1;
          return;
        }
      } else if (shape.type == "WAV-SHA-GAMMA") {
        // Written without a curve: the row holds the period and the two shape parameters, and s is
        // passed but not used.
        std::array<float, 6> p{0.0f, 1.0f, T, 0.0f, shape.par[1], shape.par[2]};
        if (!writeSpectrum(name, "WAV-SPC-GAMMA", text, p, false, s)) {
          status = -1;
          return;
        }
      }
    }
    // The spreading of the last cell stands for the direction; sprn keeps the one of each cell.
    if (ncell > 0) lt.sprd[ud] = lt.sprn[ud][static_cast<std::size_t>(ncell - 1)];
  }
  // Without a direction of non-zero probability nothing can be computed:
  // the run is refused before anything is stored.
  if (probSum < 0.001) {
    MSGPUT("The probabilities of all wave directions are zero");
    thirdLine(mode);
    MSGUSE(2);
    status = -1;
    return;
  }
  // What the run works with: each direction's wave statistics and
  // probability.
  MSGPUT("Wave statistics and probabilities of the wave directions:");
  MSGUSE(0);
  for (int d = 0; d < ndir; ++d) {
    const auto ud = static_cast<std::size_t>(d);
    MSGPUT("   direction $$$$$$F$$   wave statistics $$$$$$$$   probability $$$$$F$$$$");
    MSGFRE(dirs[ud]);
    MSGFTX(ltView(statNames[ud]));
    MSGFRE(lt.pdir[ud]);
    MSGUSE(0);
  }
  if (mode == 1) {
    lt.alld = 1;
    // A warning, not a refusal: status stays 0. A sum of 0.9995 passes, while 0.998 clears alld.
    // Mode 2 leaves alld as it was.
    if (std::fabs(probSum - 1.0) > 0.001) {
      MSGPUT("Sum of wave direction probabilities is $$$$$F$$$$ Cannot");
      MSGPUT("calculate long term response for all directions included");
      MSGFRE(static_cast<float>(probSum));
      MSGUSE(1);
      lt.alld = 0;
    }
  }
}

// Forgets the names and the guard count without deleting any database row.
void resetLtEnvForTest() { env() = EnvState{}; }

}  // namespace wr
