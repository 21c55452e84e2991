// stats/response/rscstr.cpp: short-term responses of a response variable
// over a family of wave spectra.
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
  const int drift = v.drift() ? 1 : 0;
  const std::vector<float>& tfDirs = v.dirs;
  const std::vector<float>& tfFns = v.froude;
  const int nd = static_cast<int>(tfDirs.size());
  if (nspc < 1) return;

  // The period of each spectrum: its third stored parameter.
  std::vector<float> periods(static_cast<std::size_t>(nspc), 0.0f);
  std::vector<std::string> names(static_cast<std::size_t>(nspc));
  for (int k = 0; k < nspc; ++k) {
    names[static_cast<std::size_t>(k)] = name8(spectra[static_cast<std::size_t>(k)]);
    SpectrumInfo spc;
    int st = 0;
    spectrumControl(names[static_cast<std::size_t>(k)], spc, st);
    if (st == 0) periods[static_cast<std::size_t>(k)] = spc.par[2];
  }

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
      SPRREL(beta, nd, tfDirs, spreading, setup, st);
      if (st != 0) {
        failed = -1;
        continue;
      }
    }
    for (float fn : tfFns) {
      bool rowOk = true;
      for (int k = 0; k < nspc && rowOk; ++k) {
        int aux = 0;
        float period = 0;
        SEARSP(resp, beta, fn, nd, tfDirs, names[static_cast<std::size_t>(k)], spreading, setup,
               drift, aux, period, responses[static_cast<std::size_t>(k)], st);
        rowOk = st == 0;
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
      RSLABL(resp, {}, beta, names.front(), last, spreading, fn, FText(label));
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
      if (st == 0) EFFUNP(name, nspc, periods, responses, st);
      if (st != 0) {
        reportCall("RSCSTR", "EFFUND", st);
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
