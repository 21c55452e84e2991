// stats/response/rscrsp.cpp: the label of a created object and the
// response spectra and co-spectra of response variables.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/messag.h"
#include "database/dalib.h"
#include "fatigue/efaccess.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "stats/response/rsdb_internal.h"
#include "waves/gammom.h"
#include "waves/grids.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"
#include "waves/sorts.h"

namespace wr {
namespace {

using namespace rsp;

// Builds the label of a created object and computes response spectra and co-spectra, storing each
// as a FUN row. For each Froude number, spectrum and requested direction, RSCRSP takes one of two
// paths: a kept direction sum applied to a tabulated spectrum, or a loop over weighted
// sub-directions for co-spectra, General Gamma and two-dimensional spectra. Both paths leave the
// grid in TFWGRD and the ordinates in rw.acc, where the common storing steps pick them up. The
// work arrays are static, so two runs must not overlap. The object counter is read once, raised in
// memory and written back before every exit that can follow a stored object.
std::size_t sz(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// Fw.d written left-justified; stars when it does not fit.
std::string fixed(float v, int w, int d) {
  // 64 characters hold the longest finite float, 39 digits before the point, with the one or two
  // decimals used here.
  char buf[64];
  const int len = std::snprintf(buf, sizeof buf, "%*.*f", w, d, static_cast<double>(v));
  // With w = 6 and d = 1, 45 prints as "  45.0" and returns "45.0", while 10000 needs seven
  // characters and returns six stars.
  if (len > w || !std::isfinite(v)) return std::string(static_cast<std::size_t>(w), '*');
  std::string s(buf);
  return s.substr(s.find_first_not_of(' '));
}

// Work of a run: the second transfer function, the per-direction response
// and the accumulated ordinates (TFWORK holds the first function, the
// grid and the spectrum ordinates).
struct RunWork {
  std::array<float, kRspMaxFrequencies> frq2{}, re2{}, im2{}, resp{}, acc{};
  std::array<float, 4 * kRspMaxFrequencies> comp{};
};
// The arrays live as long as the program and keep the values of the previous direction until they
// are overwritten, which is why the sub-direction path zeroes acc before adding to it.
RunWork& work() {
  static RunWork w;
  return w;
}


// The caller owns the flag first: the heading goes out with the first stored object of a run, and
// not at all when nothing is stored.
void reportCreated(bool co, bool& first, int number, std::string_view label) {
  if (first) {
    MSGPUT("Created response");
    if (co) MSGAPT(1, "co");
    MSGAPT(1, "spectrum");
    first = false;
  }
  MSGPUT("  Number: $$$$$");
  MSGFIN(number);
  MSGAPT(2, "using:");
  MSGAPT(1, trimmedView(label));
  MSGUSE(0);
}

}  // namespace

// The parts are joined in a fixed order, so "HEAVE", 45 degrees, Froude number 0.2 and spectrum
// "S1" give "HEAVE Dir=45.0 Fro=0.20 S1" with forward speed. The speed flag comes from the data
// set current at the call, so the caller must have the one of the response variable selected.
void RSLABL(std::string_view resp1, std::string_view resp2, float dir, std::string_view spc1,
            std::string_view spc2, std::string_view spreading, float froude, FText text) {
  std::string s(trimmedView(resp1));
  if (!trimmedView(resp2).empty()) s += "-" + std::string(trimmedView(resp2));
  s += " Dir=" + fixed(dir, 6, 1);
  int dir0 = 0;
  RSGDIR(dir0);
  int forward = 0, count = 1, st = 0;
  // A failed read or an element count other than one simply leaves the Froude number out of the
  // label; the label itself cannot fail.
  if (dir0 > 0) DAGEIA("FORWARD SPEED", 1, dir0, count, std::span<int>(&forward, 1), st);
  if (st == 0 && count == 1 && forward > 0) s += " Fro=" + fixed(froude, 6, 2);
  s += " " + std::string(trimmedView(spc1));
  // A second name equal to the first is dropped, so a family of one spectrum reads "S1" and not
  // "S1-S1".
  if (!trimmedView(spc2).empty() && trimmedView(spc2) != trimmedView(spc1))
    s += "-" + std::string(trimmedView(spc2));
  if (!isNone(spreading) && !trimmedView(spreading).empty())
    s += " " + std::string(trimmedView(spreading));
  // The cut takes characters from the end, so the spreading name is the first part to be lost.
  putText(text, s.substr(0, std::min<std::size_t>(s.size(), 46)));
}

// Froude number is the outer loop, then spectrum, then direction, so that the direction sums built
// for one spectrum can serve the next at the same Froude number. Most failures only abandon a
// direction, a spectrum or a Froude number and are remembered in failed; a failed spreading or a
// full counter ends the run at once.
void RSCRSP(int option, std::string_view resp1, std::string_view resp2, int ndir,
            std::span<const float> dirs, int nspc, std::span<const std::string> spectra,
            std::string_view spreading, int& status) {
  status = 0;
  if (option != 1 && option != 2) {
    MSGPUT("RSCRSP called with illegal IOPT:");
    MSGAPI(1, option);
    MSGUSE(5);
    status = -1;
    return;
  }
  const bool co = option == 2;
  DataSetGuard guard;
  const std::string type = padded(co ? "RES-SPC-CROSS" : "RES-SPC-AUTO", 16);
  const int prefix = co ? 4 : 5;
  const std::string_view counterKey = co ? "MAX_CO_SPEC" : "MAX_RE_SPEC";
  int counter = 0;
  if (!readCounter(counterKey, counter)) {
    status = -1;
    return;
  }
  const float tolDir = setting("TOLER DIR DEG", 0.005f);
  const float tolFr = setting("TOLERANCE FR", 0.001f);
  const float tolFn = setting("TOLER FROUDE", 0.0005f);
  const bool spread = !isNone(spreading);

  // The response variables.
  VariableInfo v1, v2;
  if (!readVariable(resp1, v1) || (co && !readVariable(resp2, v2))) {
    status = -1;
    return;
  }
  if (v1.drift() || (co && v2.drift())) {
    MSGPUT("Cannot create response spectrum for drift forces");
    MSGUSE(0);
    return;
  }
  const float depth1 = v1.depth, depth2 = v2.depth;
  TfWork& tw = TFWORK();
  const std::vector<float>& tfDirs = v1.dirs;
  const std::vector<float>& tfFns = v1.froude;
  const int nd = static_cast<int>(tfDirs.size());
  int nexp = 0;
  // nexp stays 0 without spreading, so the later tests for too few headings cannot fire then.
  if (spread && !spreadingHeadings(resp1, tfDirs, nexp)) {
    status = -1;
    return;
  }
  // The lists are compared element by element, so the order must agree too. Later both variables
  // are read with the directions and Froude numbers of the first. With a tolerance of 0.005
  // degrees, 45.004 matches 45, but 45.01 does not.
  if (co) {
    bool same = v2.dirs.size() == tfDirs.size() && v2.froude.size() == tfFns.size();
    for (std::size_t i = 0; same && i < tfDirs.size(); ++i)
      same = std::fabs(v2.dirs[i] - tfDirs[i]) <= tolDir;
    for (std::size_t i = 0; same && i < tfFns.size(); ++i)
      same = std::fabs(v2.froude[i] - tfFns[i]) <= tolFn;
    if (!same) {
      MSGPUT("Directions and Froude numbers must be");
      MSGAPT(1, "identical for the two response variables.");
      MSGAPT(1, "Cannot create response co-spectrum from");
      MSGAPT(1, trimmedView(resp1));
      MSGAPT(1, "and");
      MSGAPT(1, trimmedView(resp2));
      MSGUSE(2);
      status = -1;
      return;
    }
  }

  RunWork& rw = work();
  bool firstReport = true;
  int failed = 0;
  // RSCSTR uses index 1, which keeps its sums apart from those of this routine.
  FastPath& fast = fastPath(0);
  for (float fn : tfFns) {
    int st = 0;
    const float c = speedOverGravity(fn, st);
    if (st != 0) {
      failed = -1;
      continue;
    }
    // Must come before the first sumFor of this Froude number; there is one sum per requested
    // direction, addressed by id.
    fast.newFroude(fn, nd, ndir);
    for (int is = 0; is < nspc; ++is) {
      const std::string spcName = name8(spectra[sz(is)]);
      bool spectrumRead = false, controlRead = false;
      SpectrumInfo spc;
      for (int id = 0; id < ndir; ++id) {
        const float beta = dirs[sz(id)];
        // A direction the transfer function does not hold is skipped without a message and does
        // not count as a failure.
        if (TOLIDX(beta, tfDirs, nd, tolDir) < 0) continue;
        if (!controlRead) {
          // Read only once a direction is known to be usable, so a spectrum that no direction
          // needs is neither read nor reported.
          controlRead = true;
          spectrumControl(spcName, spc, st);
          if (st != 0) {
            failed = -1;
            break;  // reported by the accessor
          }
        }
        ResponseMoments acc;
        CoMoments com;
        int ngrid = 0;
        bool gamma = false;
        if (!co && !spc.directional && !spc.gamma()) {
          // A tabulated spectrum: the directions of beta folded into one sum,
          // kept for every spectrum on the same grid.
          if (!spectrumRead) {
            // The flag is set before the outcome is known, so a failed read has to leave the
            // direction loop: the next direction would otherwise take the ordinates of an earlier
            // spectrum from fast.s.
            spectrumRead = true;
            spectrumOrdinates(spc, beta, fast.n, fast.grid, fast.s, st);
            if (st != 0) {
              reportMissingSpectrum(spcName);
              failed = -1;
              break;  // the remaining directions of this spectrum
            }
            fast.useGrid();
          }
          if (!fast.sumFor(id, beta, resp1, spreading, nd, tfDirs, c, tolDir, st)) {
            // A spreading that cannot be prepared ends the whole run, while any other failure
            // costs only this direction.
            if (st == kSpreadingFailed) {
              writeCounter(counterKey, counter);  // the objects already made keep their numbers
              status = -1;
              return;
            }
            failed = -1;  // this direction abandoned
            continue;
          }
          const FastPath::BetaSum& bs = fast.beta[sz(id)];
          if (spread && bs.positive < nexp) reportFewHeadings();
          // The kept sum carries its count of range mismatches, so the message is repeated for
          // each spectrum that uses the sum, although the transfer functions are not checked
          // again.
          for (int r = 0; r < bs.badRanges; ++r) reportRange(spcName, 1);
          bs.sum.apply(fast.s, rw.acc, acc);
          ngrid = fast.n;
          // The storing step below reads the grid from TFWGRD, whichever path filled it.
          std::copy_n(fast.grid.begin(), sz(ngrid), tw.TFWGRD.begin());
        } else {
          // Sub-directions and weights.
          std::vector<float> subDir{beta};
          std::vector<float> subW{1.0f};
          const bool weighted = spread || spc.directional;
          // A two-dimensional spectrum brings its own distribution over the headings, so it goes
          // first and a spreading given with it is not applied.
          if (spc.directional) {
            subDir = tfDirs;
            subW.assign(sz(nd), 0.0f);
            circleShares(nd, tfDirs, subW);
          } else if (spread) {
            SpreadingSetup setup;
            prepareSpreading(spreading, beta, nd, tfDirs, !co, setup, st);
            if (st != 0) {
              writeCounter(counterKey, counter);  // the objects already made keep their numbers
              status = -1;
              return;
            }
            if (setup.positive < nexp) reportFewHeadings();
            subDir = tfDirs;
            subW = setup.weight;
          }
          double acc0 = 0, acc01 = 0, acc02 = 0;
          std::fill(rw.acc.begin(), rw.acc.end(), 0.0f);
          bool ok = true;
          // The grid of the first contribution; a later one on another grid
          // (a directional spectrum's headings) is resampled onto it.
          std::vector<float> grid0;
          int n0 = -1;
          // The first contribution fixes the grid and its length n0; each later one is resampled
          // when its frequencies differ beyond tolFr, because ordinates may only be added at equal
          // frequencies.
          auto addWeighted = [&](float w) {
            if (n0 < 0) {
              n0 = ngrid;
              grid0.assign(tw.TFWGRD.begin(), tw.TFWGRD.begin() + n0);
            }
            std::span<const float> r = rw.resp;
            std::vector<float> moved;
            if (!sameFrequencies(ngrid, tw.TFWGRD, n0, grid0, tolFr)) {
              moved.assign(sz(n0), 0.0f);
              resampleOnto(ngrid, tw.TFWGRD, rw.resp, n0, grid0, moved);
              r = moved;
            }
            for (std::size_t k = 0; k < sz(n0); ++k) rw.acc[k] += w * r[k];
          };
          for (std::size_t j = 0; j < subDir.size() && ok; ++j) {
            const float w = subW[j];
            // Written as a negated comparison so that a NaN weight is skipped as well. Without
            // weights the single direction always passes.
            if (weighted && !(w > kTiny)) continue;
            int nf = 0, nf2 = 0;
            RSTRCD(name8(resp1), subDir[j], fn, nf, tw.TFWFRQ, tw.TFWREA, tw.TFWIMA, st);
            if (st == 0 && co) RSTRCD(name8(resp2), subDir[j], fn, nf2, rw.frq2, rw.re2, rw.im2, st);
            if (st != 0) {
              ok = false;
              break;
            }
            spectrumOrdinates(spc, subDir[j], ngrid, tw.TFWGRD, tw.TFWORD, st);
            gamma = spc.gamma();
            if (st != 0 && !gamma) {
              reportMissingSpectrum(spcName);
              ok = false;
              break;
            }
            // Missing ordinates are no failure for a General Gamma spectrum, whose moments come
            // from its parameters; the empty grid keeps old ordinates out of the calculation.
            if (gamma && st != 0) ngrid = 0;
            // A mismatch of the frequency ranges is only reported, and the calculation goes on.
            if (!gamma && !rangeConsistent(ngrid, tw.TFWGRD, nf, tw.TFWFRQ)) reportRange(spcName, 1);
            if (!co) {
              ResponseMoments m;
              oneDirection(spc, nf, tw.TFWFRQ, tw.TFWREA, tw.TFWIMA, 0, ngrid, tw.TFWGRD, tw.TFWORD,
                           c, subDir[j] * kDegToRad, rw.resp, m, st);
              if (st != 0) {
                ok = false;
                break;
              }
              // A single direction keeps the finished statistics of oneDirection, whereas a
              // weighted one sums moments only and derives the statistics after the loop.
              if (!weighted) {
                acc = m;
                std::copy_n(rw.resp.begin(), sz(ngrid), rw.acc.begin());
              } else {
                // Weights 0.25 and 0.75 on directions with m0 of 4 and 8 add up to 1 + 6 = 7.
                acc.m0 += w * m.m0;
                acc.m1 += w * m.m1;
                acc.m2 += w * m.m2;
                acc.m4 += w * m.m4;
                if (!gamma) addWeighted(w);
              }
              continue;
            }
            // Co-spectrum.
            CoMoments m;
            if (gamma) {
              // The products below pair the two functions index by index, which holds only on a
              // common frequency list.
              if (!sameFrequencies(nf, tw.TFWFRQ, nf2, rw.frq2, tolFr)) {
                MSGPUT("Frequencies of");
                MSGAPT(1, trimmedView(resp1));
                MSGAPT(1, "and");
                MSGAPT(1, trimmedView(resp2));
                MSGAPT(1, "differ: no co-spectrum for the General Gamma spectrum");
                MSGAPT(1, trimmedView(spcName));
                MSGUSE(2);
                ok = false;
                break;
              }
              std::vector<float> h1(sz(nf)), h2(sz(nf)), x(sz(nf));
              for (std::size_t k = 0; k < sz(nf); ++k) {
                // Squared moduli of both functions and the real part of the first times the
                // conjugate of the second. For 3+4i and 1+2i they are 25, 5 and 3*1 + 4*2 = 11.
                h1[k] = tw.TFWREA[k] * tw.TFWREA[k] + tw.TFWIMA[k] * tw.TFWIMA[k];
                h2[k] = rw.re2[k] * rw.re2[k] + rw.im2[k] * rw.im2[k];
                x[k] = tw.TFWREA[k] * rw.re2[k] + tw.TFWIMA[k] * rw.im2[k];
              }
              std::array<float, 3> mo{};
              int gs = 0;
              GAMMOM(nf, tw.TFWFRQ, x, spc.par[1], spc.par[2], spc.par[4], spc.par[5], mo, gs);
              // The three calls share mo, so each result must be copied out before the next call
              // overwrites it.
              m.m0 = mo[0];
              if (gs == 0)
                GAMMOM(nf, tw.TFWFRQ, h1, spc.par[1], spc.par[2], spc.par[4], spc.par[5], mo, gs);
              m.m0First = mo[0];
              if (gs == 0)
                GAMMOM(nf, tw.TFWFRQ, h2, spc.par[1], spc.par[2], spc.par[4], spc.par[5], mo, gs);
              m.m0Second = mo[0];
              if (gs != 0) {
                reportGammaParameters(spcName);
                ok = false;
                break;
              }
              m.rho = correlation(m.m0, m.m0First, m.m0Second);
              if (!weighted) ngrid = nf;
            } else {
              coDirectionResponse(nf, tw.TFWFRQ, tw.TFWREA, tw.TFWIMA, nf2, rw.frq2, rw.re2, rw.im2,
                                  ngrid, tw.TFWGRD, tw.TFWORD, rw.comp, rw.resp, m);
            }
            if (!weighted) {
              com = m;
              if (!gamma) std::copy_n(rw.resp.begin(), sz(ngrid), rw.acc.begin());
            } else {
              // The correlation cannot be summed like the moments, so it is computed again from
              // the running sums on each pass; the last pass leaves the final value.
              acc0 += w * m.m0;
              acc01 += w * m.m0First;
              acc02 += w * m.m0Second;
              com.m0 = static_cast<float>(acc0);
              com.m0First = static_cast<float>(acc01);
              com.m0Second = static_cast<float>(acc02);
              com.rho = correlation(acc0, acc01, acc02);
              if (!gamma) addWeighted(w);
            }
          }
          if (!ok) {
            failed = -1;  // this direction abandoned
            continue;
          }
          // TFWGRD now holds the grid of the last sub-direction, while rw.acc lies on that of the
          // first, so the first grid is put back before storing.
          if (weighted && n0 >= 0) {
            ngrid = n0;
            std::copy(grid0.begin(), grid0.end(), tw.TFWGRD.begin());
          }
          // Significant response, period and bandwidth are not linear in the moments and can be
          // derived only from the completed sums.
          if (!co && weighted) deriveStatistics(acc, !gamma);
        }
        // The array index is one below the stored parameter number: par[7] is parameter 8. A
        // co-spectrum leaves par[5] to par[7] at 0.
        std::array<float, 10> par{};
        par[0] = static_cast<float>(ngrid);
        if (!co) {
          par[1] = acc.m0;
          par[2] = acc.m1;
          par[3] = acc.m2;
          par[4] = gamma ? 0.0f : acc.m4;
          par[5] = acc.significant;
          par[6] = acc.period;
          par[7] = acc.bandwidth;
          par[8] = depth1;
        } else {
          par[1] = com.m0;
          par[2] = com.rho;
          par[3] = com.m0First;
          par[4] = com.m0Second;
          par[8] = depth2;
        }
        par[9] = fn;
        // Checked before a number is taken, so a rejected result leaves no gap in the numbering.
        if (!finiteMoments({par[1], par[2], par[3], par[4], par[5], par[6], par[7]},
                           co ? std::string(trimmedView(resp1)) + "-" + std::string(trimmedView(resp2))
                              : std::string(resp1),
                           spcName)) {
          failed = -1;
          continue;
        }

        std::string label(46, ' ');
        RSLABL(resp1, co ? resp2 : std::string_view{}, beta, spcName, {}, spreading, fn,
               FText(label));
        // The number is raised first and tested after, hence the counter - 1 written when the
        // limit is passed.
        ++counter;
        if (counter > kRspMaxObjects) {
          reportLimit("response spectrum", co ? "Response co spectrum" : "Response spectrum", label);
          writeCounter(counterKey, counter - 1);
          status = -1;
          return;
        }
        std::string name(8, ' ');
        RGENAM(prefix, counter, FText(name), st);
        std::vector<std::string> text{padded(label, 72), padded("Angular Frequency (rad/s)", 72),
                                      padded("Energy density ((l**2)*s)", 72)};
        std::array<int, 2> scl{1, 1};
        int npar = 10;
        std::string ty = type;
        EFFUND("PUT", name, FText(ty), TextArray(std::span<std::string>(text)), scl, npar, par, st);
        if (st != 0) {
          reportCall("RSCRSP", "EFFUND", st);
          --counter;  // the number is not used
          failed = -1;
          break;  // the next spectrum follows
        }
        // A General Gamma result consists of its parameters alone, without ordinates.
        if (!gamma) {
          EFFUNP(name, ngrid, tw.TFWGRD, rw.acc, st);
          // The row with the parameters already exists here, so its number stays used, unlike
          // after a failed EFFUND.
          if (st != 0) {
            reportCall("RSCRSP", "EFFUNP", st);
            failed = -1;
            continue;
          }
        }
        reportCreated(co, firstReport, counter, label);
      }
    }
  }
  if (!writeCounter(counterKey, counter)) failed = -1;
  status = failed;
}

}  // namespace wr
