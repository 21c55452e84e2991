// stats/response/rscstr.cpp: short-term responses of a response variable
// over a family of wave spectra.
#include <algorithm>
#include <array>
#include <vector>

#include "common/messag.h"
#include "fatigue/efaccess.h"
#include "results/access/rsaccess.h"
#include "stats/response/rsdb_internal.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"
#include "waves/sorts.h"

namespace wr {

using namespace rsp;

// Computes short-term response curves: one FUN row per requested direction and Froude number, with
// the period of each spectrum as abscissa and its response as ordinate. Tabulated spectra are read
// once in advance and combined with a folded direction sum; the rest, and every drift force, go
// through SEARSP with the spreading prepared by SPRREL. A curve is stored only when all its points
// could be computed. The counter is raised in memory and written back at the end or when the limit
// is reached.
void RSCSTR(std::string_view resp, int ndir, std::span<const float> dirs, int nspc,
            std::span<const std::string> spectra, std::string_view spreading, int& status) {
  status = 0;
  DataSetGuard guard;
  int counter = 0;
  if (!readCounter("MAX_ST_RESP", counter)) {
    status = -1;
    return;
  }
  const float tolDir = setting("TOLER DIR DEG", 0.005f);
  VariableInfo v;
  if (!readVariable(resp, v)) {
    status = -1;
    return;
  }
  // A drift force is accepted here, unlike in RSCRSP; it sends every spectrum to SEARSP and
  // changes the ordinate title.
  const int drift = v.drift() ? 1 : 0;
  const std::vector<float>& tfDirs = v.dirs;
  const std::vector<float>& tfFns = v.froude;
  const int nd = static_cast<int>(tfDirs.size());
  // Besides saving work, this guards names.front() and names.back() below, which need at least one
  // spectrum.
  if (nspc < 1) return;

  // The period of each spectrum: its third stored parameter.
  // Spectra that are tabulated (not General Gamma, not two-dimensional)
  // take the folded direction sum, their ordinates read once; the others,
  // and a drift force, go through SEARSP, which also reports what is
  // missing.
  const std::size_t ns = static_cast<std::size_t>(nspc);
  // Points keep the order in which the spectra were given; nothing sorts them by period.
  std::vector<float> periods(ns, 0.0f);
  std::vector<std::string> names(ns);
  std::vector<char> fastOk(ns, 0);
  std::vector<std::vector<float>> sgrid(ns), sord(ns);
  for (std::size_t k = 0; k < ns; ++k) {
    names[k] = name8(spectra[k]);
    SpectrumInfo spc;
    int st = 0;
    spectrumControl(names[k], spc, st);
    if (st == 0) periods[k] = spc.par[2];
    fastOk[k] = st == 0 && drift == 0 && !spc.gamma() && !spc.directional;
    if (fastOk[k]) {
      FastPath& f = fastPath(1);
      // The ordinates of a tabulated spectrum serve all directions, so the heading passed is
      // arbitrary. They are copied out because the next spectrum reuses the same buffers.
      spectrumOrdinates(spc, 0.0f, f.n, f.grid, f.s, st);
      // A spectrum whose ordinates cannot be read falls back to SEARSP.
      fastOk[k] = st == 0;
      if (st == 0) {
        sgrid[k].assign(f.grid.begin(), f.grid.begin() + f.n);
        sord[k].assign(f.s.begin(), f.s.begin() + f.n);
      }
    }
  }
  // Takes the ordinates that apply writes; only the moments are used here.
  static std::array<float, kRspMaxFrequencies> scratch;

  int failed = 0;
  bool first = true;
  const std::string ylabel = drift ? "Expected value" : "Significant response";
  std::vector<float> responses(static_cast<std::size_t>(nspc));
  for (int id = 0; id < ndir; ++id) {
    const float beta = dirs[static_cast<std::size_t>(id)];
    if (TOLIDX(beta, tfDirs, nd, tolDir) < 0) continue;
    SpreadingSetup setup;
    int st = 0;
    if (!isNone(spreading)) {
      // The setup is used by SEARSP alone, since sumFor gets the spreading by name. A failure
      // skips this direction and the run goes on, whereas RSCRSP would stop.
      SPRREL(beta, nd, tfDirs, spreading, setup, st);
      if (st != 0) {
        failed = -1;
        continue;
      }
    }
    for (float fn : tfFns) {
      bool rowOk = true;
      FastPath& fast = fastPath(1);
      // One sum is enough because a row has one direction. Sum 0 serves all directions in turn, so
      // it is started anew for every row.
      fast.newFroude(fn, nd, 1);
      const float c = speedOverGravity(fn, st);
      rowOk = st == 0;
      for (std::size_t k = 0; k < ns && rowOk; ++k) {
        float& r = responses[k];
        if (!fastOk[k]) {
          int aux = 0;
          float period = 0;
          SEARSP(resp, beta, fn, nd, tfDirs, names[k], spreading, setup, drift, aux, period, r, st);
          rowOk = st == 0;
          continue;
        }
        // Length, grid and ordinates must be in place before useGrid, and useGrid must run before
        // sumFor, which works on that grid.
        fast.n = static_cast<int>(sgrid[k].size());
        std::copy(sgrid[k].begin(), sgrid[k].end(), fast.grid.begin());
        std::copy(sord[k].begin(), sord[k].end(), fast.s.begin());
        fast.useGrid();
        rowOk = fast.sumFor(0, beta, resp, spreading, nd, tfDirs, c, tolDir, st);
        if (!rowOk) break;
        ResponseMoments m;
        fast.beta[0].sum.apply(fast.s, scratch, m);
        rowOk = finiteMoments({m.m0, m.m2}, resp, names[k]);
        if (!rowOk) break;
        // The last argument is 0 because drift forces never reach this branch.
        r = seaStateResponse(m.m0, m.m2, 0);
      }
      if (!rowOk) {
        // A sea state without a response: no curve with a false point.
        MSGPUT("No short term response of");
        MSGAPT(1, trimmedView(resp));
        MSGAPT(1, "for direction");
        MSGAPR(1, beta, "Pretty", 4);
        MSGAPT(1, "is created.");
        MSGUSE(2);
        failed = -1;
        continue;
      }
      std::string label(46, ' ');
      const std::string& last = names.back();
      // The label names only the first and last spectrum: S1, S2 and S3 give "S1-S3".
      RSLABL(resp, {}, beta, names.front(), last, spreading, fn, FText(label));
      // The test comes before the increment, so the counter can be written back as it stands.
      if (counter + 1 > kRspMaxObjects) {
        reportLimit("short term responses", "Short term response", label);
        writeCounter("MAX_ST_RESP", counter);
        status = -1;
        return;
      }
      ++counter;
      std::string name(8, ' ');
      RGENAM(6, counter, FText(name), st);
      std::vector<std::string> text{padded(label, 72), padded("Zero upcrossing period (s)", 72),
                                    padded(ylabel, 72)};
      std::array<int, 2> scl{1, 1};
      std::array<float, 1> par{static_cast<float>(nspc)};
      int npar = 1;
      std::string ty = padded("SHO-TRM-RESP", 16);
      EFFUND("PUT", name, FText(ty), TextArray(std::span<std::string>(text)), scl, npar, par, st);
      if (st != 0) {
        reportCall("RSCSTR", "EFFUND", st);
        --counter;  // the number is not used: the counter counts the rows kept
        failed = -1;
        continue;
      }
      EFFUNP(name, nspc, periods, responses, st);
      // The row itself was stored, so its number stays used although its points are missing.
      if (st != 0) {
        reportCall("RSCSTR", "EFFUNP", st);
        failed = -1;
        continue;
      }
      if (first) {
        MSGPUT("Created short term response");
        first = false;
      }
      MSGPUT("  Number: $$$$$");
      MSGFIN(counter);
      MSGAPT(2, "using:");
      MSGAPT(1, trimmedView(label));
      MSGUSE(0);
    }
  }
  if (!writeCounter("MAX_ST_RESP", counter)) failed = -1;
  status = failed;
}

}  // namespace wr
