// wamit/rwsecond.cpp: the second-order quantities at sum and difference
// frequencies: forces and motions (RWQTF2, RWEXFD, the equal-frequency
// terms of ".9" RWEXF9 and RWMOT9, all written by RWPUT2), wave
// elevations at field points (RWFLU2) and panel pressures (RWPAN2).
//
// A line of two different frequencies also gives the mirrored pair (second
// direction and frequency first; the panel pressures swap only the
// frequencies): the same values at sum frequencies, the complex conjugate
// at difference frequencies. Each line finds its pair of reference numbers
// by its own headings and periods (RWPAIR).
#include <array>
#include <cmath>
#include <string>

#include "common/interp.h"
#include "iffile/riffile.h"
#include "platform/fixed_text.h"
#include "wamit/rw_internal.h"
#include "wamit/rw_transfers.h"
#include "wamit/wamit.h"

namespace wr {
namespace {

using rw::Lines;

constexpr std::string_view kQuantities = "2nd order quantities from WAMIT files.";

// A line T1, T2, beta1, beta2, an integer (mode, point, or B and P),
// modulus, phase, real and imaginary part.
struct Line2 {
  float t1 = 0, t2 = 0, b1 = 0, b2 = 0, w1 = 0, w2 = 0;
  int i = 0, j = 0;
  float re = 0, im = 0;
};

Lines::Got readLine2(Lines& in, int ints, Line2& l) {
  const int want = 8 + ints;
  const Lines::Got g = in.next(want, want);
  if (g != Lines::kLine) return g;
  l.t1 = in.f(0);
  l.t2 = in.f(1);
  l.b1 = in.f(2);
  l.b2 = in.f(3);
  if (!in.whole(4, l.i) || (ints == 2 && !in.whole(5, l.j))) return Lines::kBad;
  l.re = in.f(6 + ints);
  l.im = in.f(7 + ints);
  l.w1 = TPIDIV(l.t1);
  l.w2 = TPIDIV(l.t2);
  return Lines::kLine;
}

// A line of a file of pairs as the completeness check sees it: periods,
// headings, key (mode, point or panel); not counted: a line the transfer
// skips or refuses.
struct PairLine {
  std::array<float, 2> t{}, b{};
  std::int64_t key = 0;
  bool counted = true;
};

// Reads the file to its end for the pairs of periods and headings it holds,
// and rewinds it: empty when every pair the file needs has all the keys the
// file holds (a file cut at a line or group boundary has not), else the
// cause of the refusal. A line that cannot be read or placed ends the check
// without a cause: the transfer reports it.
template <class Read>
std::string complete(Lines& in, rw::Coverage::Periods periods, std::string_view what, Read read) {
  rw::Coverage cover;
  PairLine p;
  Lines::Got g = Lines::kLine;
  while ((g = read(p)) == Lines::kLine) {
    std::array<int, 2> m{}, c{};
    if (!rw::pairIndices(p.b, {TPIDIV(p.t[0]), TPIDIV(p.t[1])}, m, c)) {
      if (p.counted) break;
      continue;
    }
    cover.addPair(c, m, p.t, p.key, in.lineNumber(), p.counted);
  }
  std::string cause = g == Lines::kEnd && !cover.empty() ? cover.checkPairs(in, periods, what) : "";
  if (cause.empty() && !in.rewind()) cause = "The WAMIT file cannot be read a second time.";
  return cause;
}

// Collects the values of one reference number and writes them, one
// record per body, when the next number begins.
struct Group2 {
  std::string_view group;
  rw::ModeBuffer buf;
  bool add(int ref, int mode, float re, float im, int& status) {
    if (ref != buf.ref && !flush(status)) return false;
    if (ref != buf.ref) {
      buf.clear();
      buf.ref = ref;
    }
    buf.set(mode, re, im);
    return true;
  }
  bool flush(int& status) {
    if (!buf.any) return true;
    for (int b = 1; b <= buf.bodies; ++b) {
      const std::array<float, 16> rec = buf.complexRecord(b);
      RWPUT2(group, rec, status);
      if (status < 0) return false;
    }
    buf.any = false;
    return true;
  }
};

// RWQTF2 and RWEXFD: forces or motions of a sum or difference family.
void quadratic(int unit, std::string_view group, bool skipEqual, int& status) {
  status = 0;
  const std::string g = padded(group, 8);
  const bool force = g[2] == 'E';
  const bool difference = g.substr(5, 3) == "DIF";
  std::array<float, 3> f{};
  rw::factors(force ? "FORCE2" : "MOTION2", 0.0f, f);
  Lines in(unit);
  Group2 main{group, {}}, mirror{group, {}};
  Line2 l;
  auto fail = [&](const std::string& cause) { status = rw::aborted(cause, {kQuantities}); };
  const std::string cut = complete(in, skipEqual ? rw::Coverage::Periods::kUnequal : rw::Coverage::Periods::kAll,
                                   "modes", [&](PairLine& p) {
                                     const Lines::Got got = readLine2(in, 1, l);
                                     p = {{l.t1, l.t2}, {l.b1, l.b2}, l.i,
                                          !(skipEqual && l.t1 == l.t2) && l.i >= 1 && l.i <= rw::kMaxModes};
                                     return got;
                                   });
  if (!cut.empty()) return fail(cut);
  for (;;) {
    const Lines::Got got = readLine2(in, 1, l);
    if (got == Lines::kEnd) break;
    if (got == Lines::kBad) return fail(rw::badLine(in));
    if (l.i < 1 || l.i > rw::kMaxModes) return fail(rw::modeOutOfRange(in, l.i));
    const bool equal = l.t1 == l.t2;
    if (skipEqual && equal) continue;  // the equal-frequency terms come from ".9"
    int ref = 0, st = 0;
    RWPAIR({l.b1, l.b2}, {l.w1, l.w2}, ref, st);
    if (st != 0) return fail("");
    const float k = rw::modeFactor(f, l.i);
    if (!main.add(ref, l.i, l.re * k, l.im * k, st)) return fail("");
    if (equal) continue;
    int mref = 0;
    RWPAIR({l.b2, l.b1}, {l.w2, l.w1}, mref, st);
    if (st != 0) return fail("");
    if (!mirror.add(mref, l.i, l.re * k, (difference ? -l.im : l.im) * k, st)) return fail("");
  }
  int st = 0;
  if (!main.flush(st) || !mirror.flush(st)) fail("");
}

// RWEXF9 and RWMOT9: the equal-frequency difference terms of ".9", with
// the record of the swapped headings (conjugate values) for a pair of
// different headings. The motions take the records of the file's pairs
// with every value 0: ".9" holds drift forces, no motions.
void equalFrequency(int unit, std::string_view group, std::string_view quantity, std::string_view what,
                    float tolDir, bool zeros, int& status) {
  status = 0;
  std::array<float, 3> f{};
  rw::factors(quantity, 0.0f, f);
  Lines in(unit);
  auto fail = [&](const std::string& cause) {
    status = rw::aborted(cause, {"diagonal terms of difference-frequency", what});
  };
  Group2 main{group, {}}, swapped{group, {}};
  Line2 l;
  const std::string cut = complete(in, rw::Coverage::Periods::kEqual, "modes", [&](PairLine& p) {
    const Lines::Got got = in.next(8, 8);
    int mode = 0;
    if (got != Lines::kLine || !in.whole(3, mode)) return got == Lines::kLine ? Lines::kBad : got;
    p = {{in.f(0), in.f(0)}, {in.f(1), in.f(2)}, mode, mode >= 1 && mode <= rw::kMaxModes};
    return got;
  });
  if (!cut.empty()) return fail(cut);
  for (;;) {
    const Lines::Got got = in.next(8, 8);
    if (got == Lines::kEnd) break;
    if (got == Lines::kBad || !in.whole(3, l.i)) return fail(rw::badLine(in));
    l.t1 = l.t2 = in.f(0);
    l.b1 = in.f(1);
    l.b2 = in.f(2);
    l.re = in.f(6);
    l.im = in.f(7);
    if (l.i < 0) continue;
    if (l.i < 1 || l.i > rw::kMaxModes) return fail(rw::modeOutOfRange(in, l.i));
    const float w = TPIDIV(l.t1);
    int ref = 0, st = 0;
    RWPAIR({l.b1, l.b2}, {w, w}, ref, st);
    if (st != 0) return fail("");
    const float k = rw::modeFactor(f, l.i);
    const float re = zeros ? 0.0f : l.re * k, im = zeros ? 0.0f : l.im * k;
    if (!main.add(ref, l.i, re, im, st)) return fail("");
    if (std::fabs(l.b1 - l.b2) <= tolDir) continue;
    int sref = 0;
    RWPAIR({l.b2, l.b1}, {w, w}, sref, st);
    if (st != 0) return fail("");
    if (!swapped.add(sref, l.i, re, zeros ? 0.0f : -im, st)) return fail("");
  }
  int st = 0;
  if (!main.flush(st) || !swapped.flush(st)) fail("");
}

}  // namespace

void RWPUT2(std::string_view group, std::span<const float> record, int& status) {
  status = 0;
  rw::State& s = rw::state();
  if (!s.secondTables) {
    const std::array<int, 2> sizes{1, 100};
    for (std::string_view g : {"W2EXFSUM", "W2EXFDIF", "W2MOTSUM", "W2MOTDIF"}) {
      int st = 0;
      PTAB73(g, sizes, 2, st);
      if (st < 0) {
        status = -1;
        return;
      }
    }
    s.secondTables = true;
  }
  if (record.size() < 3 || record[2] == 0.0f) return;
  const int nw = std::clamp(static_cast<int>(record[0]), 0, static_cast<int>(record.size()));
  if (rw::put(group, record.first(static_cast<std::size_t>(nw))) < 0) status = -1;
}

void RWQTF2(int unit, std::string_view group, int& status) { quadratic(unit, group, false, status); }

void RWEXFD(int unit, std::string_view group, int& status) { quadratic(unit, group, true, status); }

void RWEXF9(int unit, std::string_view group, float tolDir, int& status) {
  equalFrequency(unit, group, "FORCE2", "mean drift forces from WAMIT files.", tolDir, false, status);
}

void RWMOT9(int unit, std::string_view group, float tolDir, int& status) {
  equalFrequency(unit, group, "MOTION", "motions from WAMIT files.", tolDir, true, status);
}

void RWFLU2(int unit, std::string_view group, int& npt, int& status) {
  status = 0;
  constexpr std::string_view kElevation = "2nd order wave elevation from WAMIT files.";
  const bool difference = trimmedView(group) == "W2FLUDIF";
  std::array<float, 3> f{};
  rw::factors("ELEV2", 0.0f, f);
  Lines in(unit);
  Line2 l;
  const std::string cut = complete(in, rw::Coverage::Periods::kAll, "points", [&](PairLine& p) {
    const Lines::Got got = readLine2(in, 1, l);
    p = {{l.t1, l.t2}, {l.b1, l.b2}, l.i, l.i >= 1};
    return got;
  });
  if (!cut.empty()) return void(status = rw::aborted(cut, {kElevation}));
  // The field points of the first pair of frequencies: while the point
  // numbers increase.
  int n = 0, last = 0;
  for (;;) {
    const Lines::Got got = readLine2(in, 1, l);
    if (got == Lines::kEnd) break;
    if (got == Lines::kBad) return void(status = rw::aborted(rw::badLine(in), {kElevation}));
    if (n > 0 && l.i <= last) break;
    last = l.i;
    ++n;
  }
  if (!in.rewind()) return void(status = rw::aborted("The WAMIT file cannot be read a second time.", {kElevation}));
  npt = n;
  int st = 0;
  const std::array<int, 2> grow{-1, -1};
  PTAB73(padded(group, 8), grow, 2, st);
  if (st < 0) return void(status = rw::aborted("", {kElevation}));
  for (;;) {
    const Lines::Got got = readLine2(in, 1, l);
    if (got == Lines::kEnd) break;
    if (got == Lines::kBad) return void(status = rw::aborted(rw::badLine(in), {kElevation}));
    if (l.i < 1) return void(status = rw::aborted(rw::modeOutOfRange(in, l.i), {kElevation}));
    for (int pass = 0; pass < (l.t1 != l.t2 ? 2 : 1); ++pass) {
      int ref = 0;
      if (pass == 0) RWPAIR({l.b1, l.b2}, {l.w1, l.w2}, ref, st);
      else RWPAIR({l.b2, l.b1}, {l.w2, l.w1}, ref, st);
      if (st != 0) return void(status = rw::aborted("", {kElevation}));
      const float im = pass == 1 && difference ? -l.im : l.im;
      const std::array<float, 11> rec{11, static_cast<float>(ref), static_cast<float>(l.i), 1, 0, 0, 0, 1,
                                      l.re * f[0], im * f[0], 0};
      if (rw::put(group, rec) < 0) return void(status = rw::aborted("", {kElevation}));
    }
  }
  PTCL73(padded(group, 8), st);
}

void RWPAN2(int unit, std::string_view group, int& npan, int& status) {
  status = 0;
  constexpr std::string_view kPanels = "2nd order panel pressures from WAMIT files.";
  const bool difference = trimmedView(group) == "W2PANDIF";
  Lines in(unit);
  Line2 l;
  const std::string cut = complete(in, rw::Coverage::Periods::kAll, "panels", [&](PairLine& p) {
    const Lines::Got got = readLine2(in, 2, l);
    p = {{l.t1, l.t2}, {l.b1, l.b2}, (static_cast<std::int64_t>(l.i) << 25) + l.j, l.i >= 1 && l.j >= 1};
    return got;
  });
  if (!cut.empty()) return void(status = rw::aborted(cut, {kPanels}));
  int st = 0;
  const std::array<int, 2> grow{-1, -1};
  PTAB73(padded(group, 8), grow, 2, st);
  if (st < 0) return void(status = rw::aborted("", {kPanels}));
  std::array<float, 3> f{};
  rw::factors("PRESS2", 0.0f, f);
  int nb = 0, np = 0;
  for (;;) {
    const Lines::Got got = readLine2(in, 2, l);
    if (got == Lines::kEnd) break;
    if (got == Lines::kBad) return void(status = rw::aborted(rw::badLine(in), {kPanels}));
    if (l.i < 1 || l.j < 1)
      return void(status = rw::aborted(rw::numbersBelowOne(in, "panel"), {kPanels}));
    nb = std::max(nb, l.i);
    np = std::max(np, l.j);
  }
  if (static_cast<std::int64_t>(nb) * np > (1 << 24))
    return void(status = rw::aborted("The panels are more than a record number can address.", {kPanels}));
  if (!in.rewind()) return void(status = rw::aborted("The WAMIT file cannot be read a second time.", {kPanels}));
  for (;;) {
    const Lines::Got got = readLine2(in, 2, l);
    if (got == Lines::kEnd) break;
    if (got == Lines::kBad) return void(status = rw::aborted(rw::badLine(in), {kPanels}));
    const float serial = static_cast<float>((l.i - 1) * np + l.j);
    for (int pass = 0; pass < (l.t1 != l.t2 ? 2 : 1); ++pass) {
      int ref = 0;
      if (pass == 0) RWPAIR({l.b1, l.b2}, {l.w1, l.w2}, ref, st);
      else RWPAIR({l.b1, l.b2}, {l.w2, l.w1}, ref, st);
      if (st != 0) return void(status = rw::aborted("", {kPanels}));
      const float im = pass == 1 && difference ? -l.im : l.im;
      const std::array<float, 10> rec{10, static_cast<float>(ref), serial, 1, 1, l.re * f[0], im * f[0],
                                      static_cast<float>(l.i), static_cast<float>(l.j), 0};
      if (rw::put(group, rec) < 0) return void(status = rw::aborted("", {kPanels}));
    }
  }
  int cs = 0;
  PTCL73(padded(group, 8), cs);
  if (nb != 0) npan = nb;
}

}  // namespace wr
