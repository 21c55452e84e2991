// wamit/rwpress.cpp: the first-order panel pressures: total and
// diffraction pressures into the module's stores (RW1PAP, with a current
// correction RW1PAC), radiation pressures as W1RPANPR records (RW1RPP),
// and the pressures of tanks (RW1PAP_TNK).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/messag.h"
#include "iffile/riffile.h"
#include "platform/fixed_text.h"
#include "waves/sorts.h"
#include "wamit/rw_internal.h"
#include "wamit/rw_transfers.h"
#include "wamit/wamit.h"

namespace wr {
namespace {

using rw::Line1;
using rw::Lines;

constexpr std::string_view kPanels = "panel pressures from WAMIT files.";

// Group names other than W1DPANPR, once trimmed, fall through to the total-pressure store; no name
// is refused here.
rw::PanelStore& storeOf(std::string_view group) {
  return trimmedView(group) == "W1DPANPR" ? rw::state().diffraction : rw::state().pressure;
}

// The largest K and L of a pressure file (period, heading, K, L, ...),
// the file rewound; false after a report.
bool extents(Lines& in, int ints, float tolFr, int& npan, int& nl, std::string_view second, int& status) {
  // A file without lines leaves both extents at 0 and still returns true, so callers must cope
  // with zero sizes.
  npan = nl = 0;
  Line1 l;
  for (;;) {
    const Lines::Got g = rw::readLine1(in, ints, tolFr, l);
    if (g == Lines::kEnd) break;
    if (g == Lines::kBad) {
      status = rw::aborted(rw::badLine(in), {second});
      return false;
    }
    // With two integers on the line K comes first; otherwise L comes first and the two are
    // exchanged here.
    const int k = ints == 2 ? l.i : l.j, ll = ints == 2 ? l.j : l.i;
    // panelPressures turns K and L into offsets by subtracting 1, so a zero or negative number has
    // to be stopped here, before it can point ahead of the store.
    if (k < 1 || ll < 1) {
      status = rw::aborted(rw::numbersBelowOne(in, "panel"), {second});
      return false;
    }
    npan = std::max(npan, k);
    nl = std::max(nl, ll);
  }
  if (!in.rewind()) {
    status = rw::aborted("The WAMIT file cannot be read a second time.", {second});
    return false;
  }
  return true;
}

// Reads the file twice: extents finds the sizes, then each line is matched to a reference number
// and written straight to its slot. The store is emptied first, so a second call for the same
// group replaces the earlier pressures instead of adding to them. On return status is 0, or -2
// when the store would be too large, or -1 (-10 with a current) for the other refusals.
void panelPressures(int unit, int unitU, int unitV, bool current, std::string_view group, float tolDir, float tolFr,
                    int& npan, float gravity, float u, float v, int& status) {
  status = 0;
  npan = 0;
  const int failed = current ? -10 : -1;
  std::array<float, 3> f{};
  rw::factors("PRESSURE", 0.0f, f);
  Lines in(unit), inU(unitU), inV(unitV);
  int np = 0, nl = 0;
  if (!extents(in, 2, tolFr, np, nl, kPanels, status)) {
    status = failed;
    return;
  }
  // Set before the size check, so the caller gets the panel count even when status comes back as
  // -2.
  npan = np;
  rw::PanelStore& store = storeOf(group);
  store = rw::PanelStore{};
  const rw::Tables& t = rw::state().tables;
  // Room for every reference number made so far and the limits of each
  // direction.
  const int nref = t.next - 1 + 2 * t.ndir;
  // Widened to 64 bits before multiplying, since the product of three ints can leave the int range
  // before the limit is tested.
  const std::int64_t entries = static_cast<std::int64_t>(nl) * np * nref;
  if (entries > rw::kMaxPanelEntries) {
    rw::report({"Error detected when transferring", kPanels, "Not able to allocate memory"});
    status = -2;
    return;
  }
  store.npan = np;
  store.nl = nl;
  store.nref = nref;
  // Two floats per entry, real part then imaginary part. A point and reference number that the
  // file does not give stays 0.
  store.values.assign(static_cast<std::size_t>(2 * entries), 0.0f);
  // A refused file leaves the store empty.
  auto fail = [&](const std::string& cause) {
    rw::aborted(cause, {kPanels});
    store = rw::PanelStore{};
    status = failed;
  };
  Line1 l, lu, lv;
  rw::Coverage cover;
  for (;;) {
    const Lines::Got g = rw::readLine1(in, 2, tolFr, l);
    if (g == Lines::kEnd) {
      // Completeness is known only at the end, when values have already been stored, so a refusal
      // goes through fail to empty the store again. A file without lines skips the check.
      if (const std::string cause = cover.empty() ? "" : cover.check(in, true, "panels"); !cause.empty())
        fail(cause);
      return;
    }
    if (g == Lines::kBad) return fail(rw::badLine(in));
    std::string unmatched;
    const int ref = rw::matchLine(in, in.lineNumber(), l.beta, l.per, tolDir, tolFr, unmatched);
    if (ref == 0) return fail(unmatched);
    // A larger number has no slot: the offset computed below would run past the end of values.
    if (ref > nref) return fail("");
    // The key (K-1)*nl+L differs for each panel point because L cannot exceed nl, the maximum
    // found in the first pass.
    cover.add(ref, l.per, static_cast<std::int64_t>(l.i - 1) * nl + l.j, in.lineNumber());
    float re = l.re, im = l.im;
    if (current) {
      const std::string cause = rw::matchCurrent(inU, inV, 2, tolDir, tolFr, l, lu, lv);
      if (!cause.empty()) return fail(cause);
      // The weights are speed times frequency over gravity: u = 2, freq = 0.5 and gravity = 10
      // give cu = 0.1. The correction is added before f[0] is applied, so the three files must
      // share one non-dimensional form.
      const float cu = u * l.freq / gravity, cv = v * l.freq / gravity;
      re += cu * lu.re + cv * lv.re;
      im += cu * lu.im + cv * lv.im;
    }
    // One-based entry number with L running fastest, then K, then the reference number. With nl =
    // 4 and np = 100, ref 2, K 3, L 2 gives 4*(3+100-1)+2 = 410, stored at floats 818 and 819.
    // Code that reads the store must use the same order.
    const std::int64_t e = static_cast<std::int64_t>(nl) * (l.i + static_cast<std::int64_t>(ref - 1) * np - 1) + l.j;
    store.values[static_cast<std::size_t>(2 * (e - 1))] = re * f[0];
    store.values[static_cast<std::size_t>(2 * (e - 1) + 1)] = im * f[0];
  }
}

}  // namespace

// The zero units and the values 1, 0, 0 only fill the parameter list: with current false they do
// not enter the result.
void RW1PAP(int unit, std::string_view group, float tolDir, float tolFr, int& npan, int& status) {
  panelPressures(unit, 0, 0, false, group, tolDir, tolFr, npan, 1, 0, 0, status);
}

void RW1PAC(int unit, int unitU, int unitV, std::string_view group, float tolDir, float tolFr, int& npan,
            float gravity, float u, float v, int& status) {
  panelPressures(unit, unitU, unitV, true, group, tolDir, tolFr, npan, gravity, u, v, status);
}

// The first pass checks the lines and finds the extents without writing; the second computes the
// point indices from them and puts one record per line. The extents must be final before the first
// record, because they are the strides of the index.
void RW1RPP(int unit, std::string_view group, int nf, float tolDir, float tolFr, int& npan, int& status) {
  status = 0;
  npan = 0;
  constexpr std::string_view kSecond = "radiation pressures from WAMIT files.";
  // The lines of ".5pr" carry no heading: period, mode, K, L, modulus,
  // phase, real and imaginary part.
  struct Rad {
    float per;
    int m, k, l;
    float re, im;
  };
  Lines in(unit);
  auto read = [&](Rad& r) {
    const Lines::Got g = in.next(8, 8);
    if (g != Lines::kLine) return g;
    r.per = in.f(0);
    // Mode, K and L must be whole numbers; otherwise the line counts as bad. Fields 4 and 5,
    // modulus and phase, are left unread.
    if (!in.whole(1, r.m) || !in.whole(2, r.k) || !in.whole(3, r.l)) return Lines::kBad;
    r.re = in.f(6);
    r.im = in.f(7);
    return Lines::kLine;
  };
  auto report = [&](std::string_view cause) {
    MSGPUT(cause);
    MSGPUT("Error detected when transferring panel");
    MSGPUT(kSecond);
    MSGPUT("The operation has been aborted.");
    MSGUSE(2);
    status = -1;
  };
  // First pass: the extents, and the largest reference number, so that
  // the point indices of different lines never coincide.
  int np = 0, nl = 0, nm = 0, maxRef = 0;
  Rad r{};
  rw::Coverage cover;
  for (;;) {
    const Lines::Got g = read(r);
    if (g == Lines::kEnd) break;
    if (g == Lines::kBad) return report(rw::badLine(in));
    if (r.m < 1 || r.m > rw::kMaxModes) return report(rw::modeOutOfRange(in, r.m));
    if (r.k < 1 || r.l < 1) return report(rw::numbersBelowOne(in, "panel"));
    std::string unmatched;
    const int ref = rw::matchLine(in, in.lineNumber(), std::nullopt, r.per, tolDir, tolFr, unmatched);
    if (ref == 0) return report(unmatched);
    // Mode, K and L are packed into one key: L in the low 25 bits, K from bit 25, the mode from
    // bit 50. Keys stay distinct while K and L are below 2^25.
    cover.add(ref, r.per, (static_cast<std::int64_t>(r.m) << 50) + (static_cast<std::int64_t>(r.k) << 25) + r.l,
              in.lineNumber());
    np = std::max(np, r.k);
    nl = std::max(nl, r.l);
    nm = std::max(nm, r.m);
    maxRef = std::max(maxRef, ref);
  }
  // nf is only a lower bound. If a reference number exceeded this stride, its indices would run
  // into those of the next mode.
  const std::int64_t nfu = std::max(nf, maxRef);
  // The index travels in the record as a float, which holds consecutive whole numbers exactly only
  // up to 2^24 = 16777216; beyond that, neighbouring points would share a number.
  if (static_cast<std::int64_t>(nm) * nfu * np * nl > (1 << 24)) {
    return report("The radiation pressures hold more points than a record number can address.");
  }
  // A file cut at a line or group boundary is refused before a record is put.
  if (const std::string cause = cover.empty() ? "" : cover.check(in, false, "panels"); !cause.empty())
    return report(cause);
  if (!in.rewind()) return report("The WAMIT file cannot be read a second time.");
  npan = np;
  int st = 0;
  const std::array<int, 1> grow{-1};
  PTAB73(padded(group, 8), grow, 1, st);
  if (st < 0) return report("");
  for (;;) {
    const Lines::Got g = read(r);
    if (g == Lines::kEnd) break;
    if (g == Lines::kBad) return report(rw::badLine(in));
    std::string unmatched;
    const int ref = rw::matchLine(in, in.lineNumber(), std::nullopt, r.per, tolDir, tolFr, unmatched);
    if (ref == 0) return report(unmatched);
    std::array<float, 3> f{};
    rw::factors("PRESSURE", 0.0f, f);
    // L runs fastest, then K, reference number and mode. With nfu = 10, np = 100 and nl = 4, mode
    // 2, ref 3, K 5, L 1 gives ((10+2)*100+4)*4+1 = 4817.
    const std::int64_t index = (((static_cast<std::int64_t>(r.m) - 1) * nfu + ref - 1) * np + r.k - 1) * nl + r.l;
    // The first value is the record's own length and must follow the array size. K is stored
    // twice, in the fifth and the last place.
    const std::array<float, 10> rec{10,
                                    static_cast<float>(index),
                                    static_cast<float>(ref),
                                    static_cast<float>(r.m),
                                    static_cast<float>(r.k),
                                    1,
                                    r.re * f[0],
                                    r.im * f[0],
                                    static_cast<float>(r.l),
                                    static_cast<float>(r.k)};
    if (rw::put(group, rec) < 0) return report("");
  }
  PTCL73(padded(group, 8), st);
}

void RW1PAP_TNK(int unit, std::string_view dir, std::string_view prefix, std::string_view /*group*/, int& status) {
  status = 0;
  constexpr std::string_view kTank = "tank panel pressures from WAMIT files.";
  rw::State& s = rw::state();
  const int tanks = static_cast<int>(s.tanks.size());
  for (int t = 1; t <= tanks; ++t) {
    // An odd flag value excludes the tank; the numbers of the others do not shift, as t remains
    // the position in the list.
    if (s.tanks[static_cast<std::size_t>(t - 1)] & 1) continue;
    // The tank's own file, opened by its name: ".5p" + "1_" + the tank.
    int io = 0;
    if (!rw::openRunFile(unit, std::string(dir) + std::string(prefix), ".5p1_" + std::to_string(t))) return;
    Lines in(unit);
    auto fail = [&](const std::string& cause) {
      status = rw::aborted(cause, {kTank});
      int cs = 0;
      CLSFIL(unit, cs);
    };
    int np = 0, nl = 0;
    // Only the validation and the rewind matter here; np and nl are not used afterwards.
    if (!extents(in, 2, 0.0f, np, nl, kTank, status)) {
      CLSFIL(unit, io);
      return;
    }
    // The distinct periods and headings, in file order.
    constexpr int kPeriods = 1000, kHeadings = 73;
    // Both lists start afresh for each tank, so a stored period or heading number refers to the
    // order in that tank's own file.
    std::vector<float> periods, headings;
    Line1 l;
    for (;;) {
      const Lines::Got g = rw::readLine1(in, 2, 0.0f, l);
      if (g == Lines::kEnd) break;
      if (g == Lines::kBad) return fail(rw::badLine(in));
      // A negative result means not yet listed. The limit is tested before adding, so the 1000th
      // period is accepted and the 1001st refused.
      if (TOLIDX(l.per, periods, static_cast<int>(periods.size()), 1e-6f) < 0) {
        if (periods.size() >= kPeriods) return fail("A tank file holds more than 1000 periods.");
        periods.push_back(l.per);
      }
      if (TOLIDX(l.beta, headings, static_cast<int>(headings.size()), 1e-6f) < 0) {
        if (headings.size() >= kHeadings) return fail("A tank file holds more than 73 headings.");
        headings.push_back(l.beta);
      }
    }
    if (!in.rewind()) return fail("The WAMIT file cannot be read a second time.");
    for (;;) {
      const Lines::Got g = rw::readLine1(in, 2, 0.0f, l);
      if (g == Lines::kEnd) break;
      if (g == Lines::kBad) return fail(rw::badLine(in));
      // The tolerance must equal that of the collecting pass, or a value listed there might not be
      // found again.
      const int h = TOLIDX(l.beta, headings, static_cast<int>(headings.size()), 1e-6f);
      const int p = TOLIDX(l.per, periods, static_cast<int>(periods.size()), 1e-6f);
      // Stored as read: unlike the panel pressures above, no scale factor is applied.
      s.tankPressures[{t, l.i, l.j, h, p}] = {l.re, l.im};
    }
    CLSFIL(unit, io);
  }
}

}  // namespace wr
