// wamit/rwfirst.cpp: the first-order exciting forces and motions (RW1EXF,
// RW1MOT, with a current correction RW1EXC, RW1MOC) and the added-mass and
// damping matrices (RW1MAT, the tank matrices RW1MAT_TNK).
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/interp.h"
#include "common/messag.h"
#include "iffile/riffile.h"
#include "platform/fixed_text.h"
#include "wamit/rw_internal.h"
#include "wamit/rw_transfers.h"
#include "wamit/wamit.h"

namespace wr {
namespace {

using rw::Lines;
using rw::Line1;
using rw::readLine1;

// The lines are streamed, not collected: consecutive lines of one reference (heading and period)
// fill the mode buffer, and a line with another reference writes the buffer out before starting
// the next. A cause found late in the file therefore leaves the records of the earlier references
// in place.
void forcesOrMotions(int unit, int unitU, int unitV, bool current, std::string_view group, std::string_view quantity,
                     std::string_view second, float tolDir, float tolFr, float gravity, float u, float v,
                     int& status) {
  status = 0;
  std::array<float, 3> f{};
  rw::factors(quantity, 0.0f, f);
  Lines in(unit), inU(unitU), inV(unitV);
  rw::ModeBuffer buf;
  // Only forces corrected for current have the record of the same body and reference deleted
  // before the new one is put; motions are put without a deletion.
  bool deleteFirst = current && quantity == "FORCE";
  // Writes one 16-word record per body in the buffer and does nothing when no mode was set. It
  // leaves the buffer filled, so the caller clears it before the next reference.
  auto flush = [&]() -> bool {
    if (!buf.any) return true;
    for (int b = 1; b <= buf.bodies; ++b) {
      const std::array<float, 16> rec = buf.complexRecord(b);
      if (deleteFirst) {
        const std::array<int, 2> refs{b, buf.ref};
        int st = 0;
        DREC73(padded(group, 8), 16, refs, 2, st);
        // Only a negative status ends the transfer; a positive one from the deletion is passed
        // over and the new record is still put.
        if (st < 0) return false;
      }
      if (rw::put(group, rec) < 0) return false;
    }
    return true;
  };
  auto fail = [&](const std::string& cause) { status = rw::aborted(cause, {second}); };
  Line1 l, lu, lv;
  bool first = true;
  rw::Coverage cover;
  int limits = 0;
  for (;;) {
    const Lines::Got g = readLine1(in, 1, tolFr, l);
    if (g == Lines::kEnd) {
      if (first) return fail(rw::emptyFile(in));
      // Checked before the last flush, so when the file falls short the reference still in the
      // buffer is not stored.
      if (const std::string cause = cover.check(in, true, "modes"); !cause.empty()) return fail(cause);
      if (!flush()) return fail("");
      if (limits > 0) {
        MSGPUT(std::to_string(limits) + " lines of " + rw::fileName(in) +
               " at the zero- or infinite-frequency limit are not read:");
        MSGPUT("transfer functions are stored for the periods of the wave frequencies only.");
        MSGUSE(1);
      }
      return;
    }
    if (g == Lines::kBad) return fail(rw::badLine(in));
    first = false;
    if (l.i < 1 || l.i > rw::kMaxModes) return fail(rw::modeOutOfRange(in, l.i));
    // The test takes in zero and negative frequencies alike. It stands before matchLine because a
    // match at a limit would create a limit reference record, which these transfers do not use.
    // The skipped lines still clear the first flag, so a file holding nothing else is not reported
    // as empty.
    if (l.freq < tolFr) {
      ++limits;
      continue;
    }
    std::string unmatched;
    const int ref = rw::matchLine(in, in.lineNumber(), l.beta, l.per, tolDir, tolFr, unmatched);
    if (ref == 0) return fail(unmatched);
    cover.add(ref, l.per, l.i, in.lineNumber());
    float re = l.re, im = l.im;
    if (current) {
      // Lines of the base file without their U and V lines end the
      // transfer: what was combined before stays.
      const std::string cause = rw::matchCurrent(inU, inV, 1, tolDir, tolFr, l, lu, lv);
      if (!cause.empty()) return fail(cause);
      // Each speed component is scaled by frequency over gravity: u = 2, frequency 0.5 and gravity
      // 9.81 give cu of about 0.102, so about a tenth of the U line's value is added to the base
      // line.
      const float cu = u * l.freq / gravity, cv = v * l.freq / gravity;
      re = l.re + cu * lu.re + cv * lv.re;
      im = l.im + cu * lu.im + cv * lv.im;
    }
    // The old reference must be flushed before buf.ref changes, since the records take their
    // reference number from the buffer.
    if (ref != buf.ref) {
      if (!flush()) return fail("");
      buf.clear();
      buf.ref = ref;
    }
    const float k = rw::modeFactor(f, l.i);
    buf.set(l.i, re * k, im * k);
  }
}

constexpr std::string_view kForces = "excitation forces from WAMIT files.";
constexpr std::string_view kMotions = "motions from WAMIT files.";
constexpr std::string_view kMatrices = "matrix data from WAMIT files.";

}  // namespace

void RW1EXF(int unit, std::string_view group, float tolDir, float tolFr, int& status) {
  // Units 0, gravity 1 and zero speeds only fill the argument list: with current false the branch
  // that uses the speeds and divides by gravity is not entered.
  forcesOrMotions(unit, 0, 0, false, group, "FORCE", kForces, tolDir, tolFr, 1, 0, 0, status);
}
void RW1MOT(int unit, std::string_view group, float tolDir, float tolFr, int& status) {
  forcesOrMotions(unit, 0, 0, false, group, "MOTION", kMotions, tolDir, tolFr, 1, 0, 0, status);
}
void RW1EXC(int unit, int unitU, int unitV, std::string_view group, float tolDir, float tolFr, float gravity,
            float u, float v, int& status) {
  forcesOrMotions(unit, unitU, unitV, true, group, "FORCE", kForces, tolDir, tolFr, gravity, u, v, status);
}
void RW1MOC(int unit, int unitU, int unitV, std::string_view group, float tolDir, float tolFr, float gravity,
            float u, float v, int& status) {
  forcesOrMotions(unit, unitU, unitV, true, group, "MOTION", kMotions, tolDir, tolFr, gravity, u, v, status);
}

namespace {

// One line of a matrix file: period, I, J, A and B (B 0 at the limits,
// whose lines carry four values).
Lines::Got readMatrixLine(Lines& in, float tolFr, float& per, int& i, int& j, float& a, float& b) {
  const Lines::Got g = in.next(5, 1);
  if (g != Lines::kLine) return g;
  per = in.f(0);
  // A period below the tolerance, such as 0 or -1, marks a limit line, which needs four numbers;
  // other lines need five. The count is tested before the fifth value is read.
  const int need = per < tolFr ? 4 : 5;
  if (in.count() < need)
    return in.refuse(" holds " + std::to_string(in.count()) + " numbers; a line of its period holds " +
                     std::to_string(need));
  if (!in.whole(1, i) || !in.whole(2, j)) return Lines::kBad;
  a = in.f(3);
  b = need == 4 ? 0.0f : in.f(4);
  return Lines::kLine;
}

}  // namespace

// Fills two full-size matrices, added mass and damping, line by line and writes them as 6 by 6
// blocks per pair of bodies whenever the reference changes and once more at the end. Lines of one
// period must therefore stand together in the file.
void RW1MAT(int unit, std::string_view group, float tolDir, float tolFr, int& status) {
  status = 0;
  constexpr std::size_t kN = rw::kMaxModes;
  std::vector<float> am(kN * kN, 0.0f), ad(kN * kN, 0.0f);
  std::array<float, 3> fa{}, fd{};
  rw::factors("ADDED-MASS", 0.0f, fa);
  auto fail = [&](const std::string& cause) { status = rw::aborted(cause, {kMatrices}); };
  Lines in(unit);
  // Both counters outlive a flush: nbody only grows, and n runs on through all periods. With two
  // bodies the first period uses n = 1 to 4 and the second starts at 5.
  int nbody = 1, n = 1, current = 0;
  // Column-major storage with the row index running fastest: (2,1) is element 1 and (1,2) is
  // element kN.
  auto at = [&](int i, int j) { return static_cast<std::size_t>(i - 1) + kN * static_cast<std::size_t>(j - 1); };
  auto flush = [&]() -> bool {
    std::array<float, 42> rec{};
    for (int r = 1; r <= nbody; ++r)
      for (int c = 1; c <= nbody; ++c, ++n) {
        for (int kind = 0; kind < 2; ++kind) {
          const std::vector<float>& m = kind == 0 ? am : ad;
          rec[0] = 42;
          // Added mass takes the odd numbers and damping the even ones, so n = 5 gives records 9
          // and 10 and no number repeats within a call.
          rec[1] = static_cast<float>(kind == 0 ? 2 * n - 1 : 2 * n);
          rec[2] = static_cast<float>(c);
          rec[3] = static_cast<float>(r);
          rec[4] = static_cast<float>(current);
          rec[5] = kind == 0 ? 12.0f : 21.0f;
          std::size_t w = 6;
          // The block goes out column by column after the six leading words, 6 + 36 = 42 in all.
          // Body column c = 2 covers the modes 7 to 12.
          for (int j = 6 * c - 5; j <= 6 * c; ++j)
            for (int i = 6 * r - 5; i <= 6 * r; ++i) rec[w++] = m[at(i, j)];
          if (rw::put(group, rec) < 0) return false;
        }
      }
    // Without this clearing, a coefficient left out of the next period would keep the value of the
    // last one.
    const int used = 6 * nbody;
    for (int j = 1; j <= used; ++j)
      for (int i = 1; i <= used; ++i) am[at(i, j)] = ad[at(i, j)] = 0.0f;
    return true;
  };
  bool first = true;
  rw::Coverage cover;
  for (;;) {
    float per = 0, a = 0, b = 0;
    int i = 0, j = 0;
    const Lines::Got g = readMatrixLine(in, tolFr, per, i, j, a, b);
    if (g == Lines::kEnd) {
      if (first) return fail(rw::emptyFile(in));
      if (const std::string cause = cover.check(in, false, "coefficients"); !cause.empty()) return fail(cause);
      if (!flush()) fail("");
      return;
    }
    if (g == Lines::kBad) return fail(rw::badLine(in));
    if (i < 1 || i > rw::kMaxModes) return fail(rw::modeOutOfRange(in, i));
    if (j < 1 || j > rw::kMaxModes) return fail(rw::modeOutOfRange(in, j));
    const float freq = rw::frequencyOfPeriod(per, tolFr);
    // The damping factor is asked for with the frequency of each line, while the added-mass factor
    // is fetched once at frequency 0 before the loop.
    rw::factors("ADDED-DAMP", freq, fd);
    std::string unmatched;
    // No heading is given, so the match is on frequency alone. Limit periods are accepted here,
    // unlike in the forces and motions, and get their own reference number.
    const int ref = rw::matchLine(in, in.lineNumber(), std::nullopt, per, tolDir, tolFr, unmatched);
    if (ref == 0) return fail(unmatched);
    // The multiplier exceeds the largest j, so each (i, j) has its own key: (1,2) gives kMaxModes
    // + 3 and (2,1) gives 2 * kMaxModes + 3.
    cover.add(ref, per, i * (rw::kMaxModes + 1) + j, in.lineNumber());
    // The flush comes before current and the matrices take this line's values, so the finished
    // period is written under its own reference.
    if (!first && ref != current) {
      if (!flush()) return fail("");
    }
    first = false;
    current = ref;
    const int k = rw::matrixClass(i, j);
    am[at(i, j)] = a * fa[static_cast<std::size_t>(k)];
    ad[at(i, j)] = b * fd[static_cast<std::size_t>(k)];
    // Rounds the mode up to its body: modes 1 to 6 give 1, mode 7 gives 2.
    nbody = std::max(nbody, (i + 5) / 6);
  }
}

// Puts no records: the scaled coefficients go to the shared state, keyed by mode pair, period
// count and tank. Tanks with the lowest bit of their flag set are passed over.
void RW1MAT_TNK(char /*opt*/, std::string_view dir, std::string_view prefix, int unit, float tolFr, int& status) {
  status = 0;
  rw::State& s = rw::state();
  const int tanks = static_cast<int>(s.tanks.size());
  for (int t = 1; t <= tanks; ++t) {
    if (s.tanks[static_cast<std::size_t>(t - 1)] & 1) continue;
    // The tank's own file, opened by its name: ".1" + "1_" + the tank.
    const std::string ext = ".11_" + std::to_string(t);
    int io = 0;
    if (!rw::openRunFile(unit, std::string(dir) + std::string(prefix), ext)) return;
    Lines in(unit);
    std::array<float, 3> fa{}, fd{};
    float last = 0;
    int period = 0;
    for (;;) {
      float per = 0, a = 0, b = 0;
      int i = 0, j = 0;
      const Lines::Got g = readMatrixLine(in, tolFr, per, i, j, a, b);
      if (g == Lines::kEnd) break;
      if (g == Lines::kBad || i < 1 || j < 1 || i > rw::kMaxModes || j > rw::kMaxModes) {
        status = rw::aborted(g == Lines::kBad ? rw::badLine(in) : rw::modeOutOfRange(in, i < 1 || i > rw::kMaxModes ? i : j),
                             {kMatrices});
        // The same unit serves the next tank's file, so it is closed here as well as after the
        // last line.
        CLSFIL(unit, io);
        return;
      }
      // Counts changes of period, so periods 5, 5, 6 are numbered 1, 1, 2. The test for 0 is
      // needed because a first line with period 0 equals the starting value of last.
      if (period == 0 || per != last) ++period;
      last = per;
      rw::factors("ADDED-MASS", 0.0f, fa, "WAMIT-TO-TIRAK");
      rw::factors("ADDED-DAMP", TPIDIV(per), fd, "WAMIT-TO-TIRAK");
      const int k = rw::matrixClass(i, j);
      s.tankMatrices[{i, j, period, t}] = {a * fa[static_cast<std::size_t>(k)], b * fd[static_cast<std::size_t>(k)]};
    }
    CLSFIL(unit, io);
  }
}

}  // namespace wr
