// stats/response/rspmul.cpp: one response spectrum of a sea of several wave
// systems (a main and further direction, spectrum and spreading triples).
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/messag.h"
#include "fatigue/efaccess.h"
#include "results/access/rsaccess.h"
#include "stats/response/rsdb_internal.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"

namespace wr {

using namespace rsp;

// Builds one response spectrum for a sea made of a main wave system and n further ones, and stores
// it as a function row. For each system the directions are run one at a time through oneDirection,
// and the weighted moments and ordinates are summed over all systems. The statistics come from the
// summed moments at the end, because significant value, period and bandwidth do not add. Transfer
// functions and spectra pass through the shared TFWORK arrays, so each must be used before the
// next read overwrites it. The counter MAX_RE_SPEC is read first, gives the row its name, and is
// written back once the row exists.
void RSPMUL(std::string_view resp, float dir0, std::string_view spc0, std::string_view spr0, int n,
            std::span<const float> dirs, std::span<const std::string> spcs,
            std::span<const std::string> sprs, int& status) {
  status = 0;
  DataSetGuard guard;
  int counter = 0;
  if (!readCounter("MAX_RE_SPEC", counter)) {
    status = -1;
    return;
  }
  const float tolFr = setting("TOLERANCE FR", 0.001f);
  VariableInfo v;
  if (!readVariable(resp, v)) {
    status = -1;
    return;
  }
  // Refused with a message but with status left at 0, as are several Froude numbers and a
  // directional spectrum further down.
  if (v.drift()) {
    MSGPUT("Cannot create response spectrum for drift forces");
    MSGUSE(0);
    return;
  }
  if (v.froude.size() > 1) {
    MSGPUT("No. of Froude number larger than 1, which is not allowed ");
    MSGUSE(0);
    return;
  }
  TfWork& tw = TFWORK();
  const std::vector<float>& tfDirs = v.dirs;
  const int nd = static_cast<int>(tfDirs.size());
  const float depth = v.depth;
  const float fn = v.froude.empty() ? 0.0f : v.froude[0];
  const float c = speedOverGravity(fn, status);
  if (status != 0) {
    status = -1;
    return;
  }

  struct Triple {
    float dir;
    std::string spc, spr;
  };
  // The main system goes first: triples.front() later supplies the spectrum name for the label and
  // for the finiteness check.
  std::vector<Triple> triples{{dir0, name8(spc0), name8(spr0)}};
  for (int i = 0; i < n; ++i)
    triples.push_back({dirs[static_cast<std::size_t>(i)], name8(spcs[static_cast<std::size_t>(i)]),
                       name8(sprs[static_cast<std::size_t>(i)])});

  // Static arrays keep their values between calls, so sum has to be cleared here; two calls must
  // not overlap in time.
  static std::array<float, kRspMaxFrequencies> sum, resp1, moved;
  std::fill(sum.begin(), sum.end(), 0.0f);
  std::vector<float> grid0;  // the main spectrum's grid: the stored one
  double m0 = 0, m1 = 0, m2 = 0, m4 = 0;
  bool anyGamma = false;
  // -1 means not yet computed. The expected number of headings depends on the variable and its
  // stored directions, so one computation serves every system with a spreading.
  int nexp = -1;
  for (const Triple& t : triples) {
    SpectrumInfo spc;
    spectrumControl(t.spc, spc, status);
    if (status != 0) {
      status = -1;
      return;
    }
    if (spc.directional) {
      MSGPUT("Cannot use 2D User Specified wave spectrum");
      MSGUSE(0);
      status = 0;
      return;
    }
    std::vector<float> subDir{t.dir};
    std::vector<float> subW{1.0f};
    const bool spread = !isNone(t.spr);
    if (spread) {
      if (nexp < 0 && !spreadingHeadings(resp, tfDirs, nexp)) {
        status = -1;
        return;
      }
      SpreadingSetup setup;
      prepareSpreading(t.spr, t.dir, nd, tfDirs, true, setup, status);
      if (status != 0) {
        status = -1;
        return;
      }
      if (setup.positive < nexp) reportFewHeadings();
      subDir = tfDirs;
      subW = setup.weight;
    }
    int ngrid = 0;
    // One read per system is enough: directional spectra were refused above, so the ordinates do
    // not change in the loop over directions.
    if (!spc.gamma()) {
      spectrumOrdinates(spc, t.dir, ngrid, tw.TFWGRD, tw.TFWORD, status);
      if (status != 0) {
        reportMissingSpectrum(t.spc);
        status = -1;
        return;
      }
    }
    for (std::size_t j = 0; j < subDir.size(); ++j) {
      const float w = subW[j];
      // Skipped before the transfer function is read. Written as a negated comparison, the test
      // also drops a weight that is not a number.
      if (spread && !(w > kTiny)) continue;
      int nf = 0;
      RSTRCD(name8(resp), subDir[j], fn, nf, tw.TFWFRQ, tw.TFWREA, tw.TFWIMA, status);
      if (status != 0) return;
      if (!spc.gamma() && !rangeConsistent(ngrid, tw.TFWGRD, nf, tw.TFWFRQ)) {
        reportRange(t.spc, 1);
        status = -1;
        return;
      }
      ResponseMoments m;
      oneDirection(spc, nf, tw.TFWFRQ, tw.TFWREA, tw.TFWIMA, 0, ngrid, tw.TFWGRD, tw.TFWORD, c,
                   subDir[j] * kDegToRad, resp1, m, status);
      if (status != 0) {
        status = -1;
        return;
      }
      m0 += w * m.m0;
      m1 += w * m.m1;
      m2 += w * m.m2;
      m4 += w * m.m4;
      // A gamma spectrum adds moments but no ordinates. A single one makes the total bandwidth not
      // available, because the summed m4 would lack its share.
      if (spc.gamma()) {
        anyGamma = true;
        continue;
      }
      // The first tabulated system to get here fixes the stored grid. If the main spectrum is a
      // gamma one, that is the first tabulated spectrum among the further systems.
      if (grid0.empty()) grid0.assign(tw.TFWGRD.begin(), tw.TFWGRD.begin() + ngrid);
      const int n0 = static_cast<int>(grid0.size());
      std::span<const float> r = resp1;
      // Ordinates can be added point by point only on one grid. A system on other frequencies is
      // interpolated onto grid0 first and counts as 0 outside its own range.
      if (!sameFrequencies(ngrid, tw.TFWGRD, n0, grid0, tolFr)) {
        resampleOnto(ngrid, tw.TFWGRD, resp1, n0, grid0, moved);
        r = moved;
      }
      for (std::size_t k = 0; k < grid0.size(); ++k) sum[k] += w * r[k];
    }
  }

  ResponseMoments total;
  total.m0 = static_cast<float>(m0);
  total.m1 = static_cast<float>(m1);
  total.m2 = static_cast<float>(m2);
  total.m4 = static_cast<float>(m4);
  deriveStatistics(total, !anyGamma);
  if (!finiteMoments({total.m0, total.m1, total.m2, total.m4, total.significant, total.period, total.bandwidth},
                     resp, triples.front().spc)) {
    status = -1;
    return;
  }
  const int ngrid = static_cast<int>(grid0.size());
  std::array<float, 10> par{static_cast<float>(ngrid), total.m0, total.m1, total.m2, total.m4,
                            total.significant, total.period, total.bandwidth, depth, fn};

  std::string label(46, ' ');
  RSLABL(resp, {}, dir0, triples.front().spc, {}, spr0, fn, FText(label));
  std::string line1(trimmedView(label));
  line1 += " & other WS...";
  line1 = line1.substr(0, std::min<std::size_t>(line1.size(), 72));
  if (counter + 1 > kRspMaxObjects) {
    reportLimit("response spectrum", "Response spectrum", line1);
    status = -1;
    return;
  }
  ++counter;
  std::string name(8, ' ');
  int st = 0;
  RGENAM(5, counter, FText(name), st);
  std::vector<std::string> text{padded(line1, 72), padded("Angular Frequency (rad/s)", 72),
                                padded("Energy density ((l**2)*s)", 72)};
  std::array<int, 2> scl{1, 1};
  int npar = 10;
  std::string ty = padded("RES-SPC-AUTO", 16);
  EFFUND("PUT", name, FText(ty), TextArray(std::span<std::string>(text)), scl, npar, par, st);
  if (st != 0) {
    reportCall("RSPMUL", "EFFUND", st);
    status = -1;
    return;
  }
  // With gamma spectra alone the grid is empty: the row then holds texts and parameters, with 0 as
  // its number of points, and no curve is written.
  if (ngrid > 0) EFFUNP(name, ngrid, grid0, sum, st);
  if (st != 0) {
    reportCall("RSPMUL", "EFFUNP", st);
    writeCounter("MAX_RE_SPEC", counter);  // the row exists under this number
    status = -1;
    return;
  }
  MSGPUT("Created response");
  MSGAPT(1, "spectrum");
  MSGPUT("  Number: $$$$$");
  MSGFIN(counter);
  MSGAPT(2, "using:");
  MSGAPT(1, line1);
  MSGUSE(0);
  if (!writeCounter("MAX_RE_SPEC", counter)) status = -1;
}

}  // namespace wr
