// wamit/rwfield.cpp: the field points (RWFKPT), the first-order fluid
// pressure at them with the wave elevation at free-surface points (RWFLKN,
// with a current correction RWFLKC) and the fluid velocity (RWFLVE).
//
// The last NPT field points are free-surface points, the first NB = NP -
// NPT body or fluid points; NPT is the free-surface count the driver hands
// through every routine unchanged.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "iffile/riffile.h"
#include "platform/fixed_text.h"
#include "wamit/rw_internal.h"
#include "wamit/rw_transfers.h"
#include "wamit/wamit.h"

namespace wr {
namespace {

using rw::Line1;
using rw::Lines;

constexpr std::string_view kPressures = "fluid pressures from WAMIT files.";
constexpr std::string_view kVelocities = "fluid velocities from WAMIT files.";

// The highest point number of a file of lines (period, heading, K, ...),
// the file rewound; -1 after a report. A file cut at a line or group
// boundary (a direction and frequency short of points) is refused here,
// before anything is put.
int highestPoint(Lines& in, float tolDir, float tolFr, std::initializer_list<std::string_view> second, int& status) {
  int np = 0;
  Line1 l;
  rw::Coverage cover;
  for (;;) {
    const Lines::Got g = rw::readLine1(in, 1, tolFr, l);
    if (g == Lines::kEnd) break;
    if (g == Lines::kBad) {
      status = rw::aborted(rw::badLine(in), second);
      return -1;
    }
    if (l.i < 1) {
      status = rw::aborted(rw::numbersBelowOne(in, "point"), second);
      return -1;
    }
    std::string unmatched;
    const int ref = rw::matchLine(in, in.lineNumber(), l.beta, l.per, tolDir, tolFr, unmatched);
    if (ref == 0) {
      status = rw::aborted(unmatched, second);
      return -1;
    }
    cover.add(ref, l.per, l.i, in.lineNumber());
    np = std::max(np, l.i);
  }
  if (const std::string cause = cover.empty() ? "" : cover.check(in, true, "points"); !cause.empty()) {
    status = rw::aborted(cause, second);
    return -1;
  }
  if (!in.rewind()) {
    status = rw::aborted("The WAMIT file cannot be read a second time.", second);
    return -1;
  }
  return np;
}

void fluid(int unit, int unitU, int unitV, bool current, std::string_view group, float tolDir, float tolFr,
           float gravity, float u, float v, int& npt, int& status) {
  status = 0;
  // Named lists: the array behind a list made inside the conditional would
  // end with that expression.
  const std::initializer_list<std::string_view> withCurrent{"fluid pressures with current from", "WAMIT files."};
  const std::initializer_list<std::string_view> plain{kPressures};
  const std::initializer_list<std::string_view>& second = current ? withCurrent : plain;
  std::array<float, 3> fp{}, fm{};
  rw::factors("PRESSURE", 0.0f, fp);
  rw::factors("MOTION", 0.0f, fm);
  Lines in(unit), inU(unitU), inV(unitV);
  const int np = highestPoint(in, tolDir, tolFr, second, status);
  if (np < 0) return;
  const int nb = std::max(np - npt, 0);
  int st = 0;
  const std::array<int, 2> fluidSizes{1, std::max(nb, 1)}, surfaceSizes{-1, 1};
  PTAB73(padded(group, 8), fluidSizes, 2, st);
  if (st < 0) return void(status = rw::aborted("", second));
  PTAB73("WSURFACE", surfaceSizes, 2, st);
  if (st < 0) return void(status = rw::aborted("", second));
  // The elevation record being built: 3n + 8 words, n at most 338.
  constexpr int kTriples = 338;
  std::vector<float> surface;
  int sequence = 1, surfaceRef = 0;
  bool endedRun = true;
  auto putSurface = [&](bool runEnds) -> bool {
    if (surface.empty()) return true;
    const int n = static_cast<int>(surface.size()) / 3;
    std::vector<float> rec{static_cast<float>(3 * n + 8), static_cast<float>(surfaceRef), static_cast<float>(sequence),
                           sequence == 1 && endedRun ? static_cast<float>(npt) : 0.0f, 1, 0, 0, 1};
    rec.insert(rec.end(), surface.begin(), surface.end());
    surface.clear();
    const int s = rw::put("WSURFACE", rec);
    endedRun = runEnds;
    sequence = runEnds ? 1 : sequence + 1;
    return s >= 0;
  };
  auto finish = [&]() {
    int cs = 0;
    PTCL73(padded(group, 8), cs);
  };
  Line1 l, lu, lv;
  for (;;) {
    const Lines::Got g = rw::readLine1(in, 1, tolFr, l);
    if (g == Lines::kEnd) break;
    if (g == Lines::kBad) {
      finish();
      return void(status = rw::aborted(rw::badLine(in), second));
    }
    std::string unmatched;
    const int ref = rw::matchLine(in, in.lineNumber(), l.beta, l.per, tolDir, tolFr, unmatched);
    if (ref == 0) {
      finish();
      return void(status = rw::aborted(unmatched, second));
    }
    float re = l.re, im = l.im;
    if (current) {
      const std::string cause = rw::matchCurrent(inU, inV, 1, tolDir, tolFr, l, lu, lv);
      if (!cause.empty()) {
        finish();
        return void(status = rw::aborted(cause, second));
      }
      const float cu = u * l.freq / gravity, cv = v * l.freq / gravity;
      re += cu * lu.re + cv * lv.re;
      im += cu * lu.im + cv * lv.im;
    }
    if (l.i <= nb) {
      const std::array<float, 12> rec{12, static_cast<float>(ref), static_cast<float>(l.i), 1, re * fp[0], im * fp[0],
                                      0, 0, 0, 0, 0, 0};
      if (rw::put(group, rec) < 0) {
        finish();
        return void(status = rw::aborted("", second));
      }
      continue;
    }
    // A free-surface run of another direction or frequency closes the one
    // being built.
    if (!surface.empty() && ref != surfaceRef && !putSurface(true)) {
      finish();
      return void(status = rw::aborted("", second));
    }
    surfaceRef = ref;
    surface.insert(surface.end(), {static_cast<float>(l.i - nb), re * fm[0], im * fm[0]});
    const bool last = l.i == np;
    if ((last || static_cast<int>(surface.size()) / 3 >= kTriples) && !putSurface(last)) {
      finish();
      return void(status = rw::aborted("", second));
    }
  }
  if (!putSurface(true)) status = rw::aborted("", second);
  finish();
}

}  // namespace

void RWFKPT(int unit, int npt, int& status) {
  status = 0;
  Lines in(unit);
  int lines = 0;
  for (;;) {
    const Lines::Got g = in.next(4, 4);
    if (g == Lines::kEnd) break;
    if (g == Lines::kBad) return void(status = rw::aborted(rw::badLine(in), {kPressures}));
    ++lines;
  }
  if (!in.rewind()) return void(status = rw::aborted("The WAMIT file cannot be read a second time.", {kPressures}));
  const int n = lines - npt;
  int nrec = 0, nref = 0, st = 0;
  std::array<int, 3> maxref{};
  GNRC73("WFKPOINT", nrec, maxref, nref, st);
  if (st == 0 && nrec != 0) {
    DTAB73("WFKPOINT", st);
    const std::array<int, 1> grow{-1};
    PTAB73("WFKPOINT", grow, 1, st);
    if (st < 0) return void(status = rw::aborted("", {kPressures}));
  }
  for (int k = 0; k < n; ++k) {
    const Lines::Got g = in.next(4, 4);
    if (g != Lines::kLine) return;
    int point = 0;
    if (!in.whole(0, point) || point < 1)
      return void(status = rw::aborted(rw::badLine(in), {kPressures}));
    const std::array<float, 5> rec{5, static_cast<float>(point), in.f(1), in.f(2), in.f(3)};
    if (rw::put("WFKPOINT", rec) < 0) return void(status = rw::aborted("", {kPressures}));
  }
}

void RWFLKN(int unit, std::string_view group, float tolDir, float tolFr, int& npt, int& status) {
  fluid(unit, 0, 0, false, group, tolDir, tolFr, 1, 0, 0, npt, status);
}

void RWFLKC(int unit, int unitU, int unitV, std::string_view group, float tolDir, float tolFr, float gravity,
            float u, float v, int& npt, int& status) {
  fluid(unit, unitU, unitV, true, group, tolDir, tolFr, gravity, u, v, npt, status);
}

void RWFLVE(int unitX, int unitY, int unitZ, std::string_view group, float tolDir, float tolFr, int& npt,
            int& status) {
  status = 0;
  Lines inX(unitX), inY(unitY), inZ(unitZ);
  const int np = highestPoint(inX, tolDir, tolFr, {kVelocities}, status);
  if (np < 0) return;
  const int nb = np - npt;
  std::vector<float> rec(12);
  Line1 lx, ly, lz;
  for (;;) {
    const Lines::Got g = rw::readLine1(inX, 1, tolFr, lx);
    if (g == Lines::kEnd) return;
    if (g == Lines::kBad) return void(status = rw::aborted(rw::badLine(inX), {kVelocities}));
    // The y and z lines go in step with the x line: the same period,
    // heading and point.
    for (auto [in, l] : {std::pair<Lines*, Line1*>{&inY, &ly}, {&inZ, &lz}}) {
      const Lines::Got gs = rw::readLine1(*in, 1, tolFr, *l);
      if (gs == Lines::kEnd) return void(status = rw::aborted(rw::earlyEnd(*in), {kVelocities}));
      if (gs == Lines::kBad) return void(status = rw::aborted(rw::badLine(*in), {kVelocities}));
      if (l->per != lx.per || l->beta != lx.beta || l->i != lx.i)
        return void(status = rw::aborted(rw::lineOf(*in, in->lineNumber()) + " does not match its x line, line " +
                                             std::to_string(inX.lineNumber()) + " of " + rw::fileName(inX) + ".",
                                         {kVelocities}));
    }
    if (lx.i > nb) continue;  // free-surface points have no pressure record
    std::array<float, 3> f{};
    rw::factors("VELOCITY", lx.freq, f);
    std::string unmatched;
    const int ref = rw::matchLine(inX, inX.lineNumber(), lx.beta, lx.per, tolDir, tolFr, unmatched);
    if (ref == 0) return void(status = rw::aborted(unmatched, {kVelocities}));
    const std::array<int, 2> refs{ref, lx.i};
    int nw = 0, st = 0;
    GRES73(padded(group, 8), nw, refs, 2, rec, 12, st);
    if (st < 0) return void(status = rw::aborted("", {kVelocities}));
    if (st != 0 && st != 7304) continue;  // no pressure record of the point
    // A quarter period: the stored pair is (-IM, RE) times the factor.
    rec[6] = -lx.im * f[0];
    rec[7] = lx.re * f[0];
    rec[8] = -ly.im * f[0];
    rec[9] = ly.re * f[0];
    rec[10] = -lz.im * f[0];
    rec[11] = lz.re * f[0];
    PREM73(padded(group, 8), 12, refs, 2, 1, rec, 12, st);
    if (st < 0) return void(status = rw::aborted("", {kVelocities}));
  }
}

}  // namespace wr
