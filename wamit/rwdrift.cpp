// wamit/rwdrift.cpp: the mean drift forces: horizontal drift (RWHDRF, with
// the wave-drift damping of a current RWHDRU), the wave-drift damping
// (RWWDDM) and the drift in six degrees of freedom (RWMDRF).
//
// The lines of one period and pair of headings form a group; each line is
// placed by its mode (or pair of modes), so a line missing from a group
// never shifts the groups after it. The horizontal and six-degree drift
// are refused when a direction and frequency of the tables lacks a mode
// the file holds elsewhere (a file cut at a line or group boundary).
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "iffile/riffile.h"
#include "platform/fixed_text.h"
#include "wamit/rw_internal.h"
#include "wamit/rw_transfers.h"
#include "wamit/wamit.h"

namespace wr {
namespace {

using rw::Lines;

constexpr std::string_view kHorizontal = "horisontal drift from WAMIT files.";
constexpr std::string_view kDamping = "wave drift damping from WAMIT files.";
constexpr std::string_view kSixDof = "6 d.o.f drift from WAMIT files.";

// A line of ".8", ".9" (pairs 0: period, two headings, mode, modulus,
// phase, real and imaginary part) or ".8BD" (pairs 1: a second index J
// after the mode).
struct DriftLine {
  float per = 0, b1 = 0, b2 = 0;
  int i = 0, j = 0;
  float re = 0, im = 0;
  int line = 0;  // its line in the file
  bool sameGroup(const DriftLine& o) const { return per == o.per && b1 == o.b1 && b2 == o.b2; }
};

Lines::Got readDrift(Lines& in, bool pairs, DriftLine& l) {
  const int least = pairs ? 8 : 7;
  const Lines::Got g = in.next(least + 1, least);
  if (g != Lines::kLine) return g;
  l.line = in.lineNumber();
  l.per = in.f(0);
  l.b1 = in.f(1);
  l.b2 = in.f(2);
  if (!in.whole(3, l.i) || (pairs && !in.whole(4, l.j))) return Lines::kBad;
  l.re = in.f(pairs ? 7 : 6);
  l.im = in.count() > least ? in.f(least) : 0.0f;
  return Lines::kLine;
}

bool unidirectional(const DriftLine& l, float tolDir) {
  return std::fabs(rw::radians(l.b1) - rw::radians(l.b2)) <= rw::radians(tolDir);
}

// The place of a horizontal mode (1, 2, 6) in the record, -1 for others.
int horizontal(int mode) { return mode == 1 ? 0 : mode == 2 ? 1 : mode == 6 ? 2 : -1; }

// Reads the next group of unidirectional lines of one period and pair of
// headings; kEnd when none is left.
template <class Place>
Lines::Got nextGroup(Lines& in, bool pairs, float tolDir, DriftLine& head, Place place) {
  DriftLine l;
  for (;;) {
    const Lines::Got g = readDrift(in, pairs, l);
    if (g != Lines::kLine) return g;
    if (unidirectional(l, tolDir)) break;
  }
  head = l;
  place(l);
  for (;;) {
    const Lines::Got g = readDrift(in, pairs, l);
    if (g == Lines::kEnd) return Lines::kLine;
    if (g == Lines::kBad) return g;
    if (!l.sameGroup(head)) {
      in.pushBack();
      return Lines::kLine;
    }
    place(l);
  }
}

// The reference number of a line of the file of `in`; 0 when none, with
// the cause.
int reference(const Lines& in, const DriftLine& l, float tolDir, float tolFr, std::string& cause) {
  return rw::matchLine(in, l.line, l.b1, l.per, tolDir, tolFr, cause);
}

}  // namespace

void RWHDRF(int unit, std::string_view group, float tolDir, float tolFr, int& status) {
  status = 0;
  std::array<float, 3> f{};
  rw::factors("DRIFT", 0.0f, f);
  Lines in(unit);
  rw::Coverage cover;
  bool any = false;
  for (;;) {
    std::array<float, 3> d{};
    DriftLine head;
    std::vector<std::pair<int, int>> modes;  // mode and line of the group
    const Lines::Got g = nextGroup(in, false, tolDir, head, [&](const DriftLine& l) {
      if (const int k = horizontal(l.i); k >= 0) d[static_cast<std::size_t>(k)] = l.re;
      modes.emplace_back(l.i, in.lineNumber());
    });
    if (g == Lines::kEnd) {
      // A file cut at a line or group boundary leaves points short.
      if (const std::string cause = any ? cover.check(in, true, "modes") : ""; !cause.empty())
        status = rw::aborted(cause, {kHorizontal});
      return;
    }
    if (g == Lines::kBad) return void(status = rw::aborted(rw::badLine(in), {kHorizontal}));
    std::string unmatched;
    const int ref = reference(in, head, tolDir, tolFr, unmatched);
    if (ref == 0) return void(status = rw::aborted(unmatched, {kHorizontal}));
    any = true;
    for (const auto& [mode, line] : modes) cover.add(ref, head.per, mode, line);
    const std::array<float, 6> rec{6, 1, static_cast<float>(ref), d[0] * f[0], d[1] * f[0], d[2] * f[1]};
    if (rw::put(group, rec) < 0) return void(status = rw::aborted("", {kHorizontal}));
  }
}

void RWHDRU(int unit8, int unitBD, std::string_view group, float tolDir, float tolFr, float gravity, float u,
            float v, int& status) {
  status = 0;
  std::array<float, 3> f{};
  rw::factors("DRIFT", 0.0f, f);
  Lines in8(unit8), inBD(unitBD);
  for (;;) {
    std::array<float, 3> d{};
    DriftLine head;
    const Lines::Got g = nextGroup(in8, false, tolDir, head, [&](const DriftLine& l) {
      if (const int k = horizontal(l.i); k >= 0) d[static_cast<std::size_t>(k)] = l.re;
    });
    if (g == Lines::kEnd) return;
    if (g == Lines::kBad) return void(status = rw::aborted(rw::badLine(in8), {kHorizontal}));
    std::string unmatched;
    const int ref = reference(in8, head, tolDir, tolFr, unmatched);
    if (ref == 0) return void(status = rw::aborted(unmatched, {kHorizontal}));
    const float w = rw::frequencyOfPeriod(head.per, tolFr);
    // The damping group of the same headings and frequency, forward.
    DriftLine bd;
    for (;;) {
      const Lines::Got gb = readDrift(inBD, true, bd);
      if (gb == Lines::kEnd) return void(status = rw::aborted(rw::earlyEnd(inBD), {kHorizontal}));
      if (gb == Lines::kBad) return void(status = rw::aborted(rw::badLine(inBD), {kHorizontal}));
      if (std::fabs(bd.b1 - head.b1) <= tolDir && std::fabs(bd.b2 - head.b2) <= tolDir &&
          std::fabs(rw::frequencyOfPeriod(bd.per, tolFr) - w) <= tolFr)
        break;
    }
    std::array<std::array<float, 3>, 3> b{};
    const DriftLine key = bd;
    for (;;) {
      const int r = horizontal(bd.i), c = horizontal(bd.j);
      if (r >= 0 && c >= 0) b[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = bd.re;
      const Lines::Got gb = readDrift(inBD, true, bd);
      if (gb == Lines::kEnd) break;
      if (gb == Lines::kBad) return void(status = rw::aborted(rw::badLine(inBD), {kHorizontal}));
      if (!bd.sameGroup(key)) {
        inBD.pushBack();
        break;
      }
    }
    const float a = u * w / gravity, c = v * w / gravity;
    std::array<float, 6> rec{6, 1, static_cast<float>(ref)};
    for (std::size_t k = 0; k < 3; ++k) rec[3 + k] = (d[k] - b[k][0] * a - b[k][1] * c) * (k < 2 ? f[0] : f[1]);
    if (rw::put(group, rec) < 0) return void(status = rw::aborted("", {kHorizontal}));
  }
}

void RWWDDM(int unit, std::string_view group, float tolDir, float tolFr, int& status) {
  status = 0;
  {
    const std::array<int, 2> grow{-1, -1};
    int st = 0;
    PTAB73(padded(group, 8), grow, 2, st);
    if (st < 0) return void(status = rw::aborted("", {kDamping}));
  }
  std::array<float, 3> f{};
  rw::factors("DRIFT", 0.0f, f);
  Lines in(unit);
  for (;;) {
    std::array<float, 9> b{};
    DriftLine head;
    const Lines::Got g = nextGroup(in, true, tolDir, head, [&](const DriftLine& l) {
      const int r = horizontal(l.i), c = horizontal(l.j);
      if (r >= 0 && c >= 0) b[static_cast<std::size_t>(3 * r + c)] = l.re;
    });
    if (g == Lines::kEnd) return;
    if (g == Lines::kBad) return void(status = rw::aborted(rw::badLine(in), {kDamping}));
    std::string unmatched;
    const int ref = reference(in, head, tolDir, tolFr, unmatched);
    if (ref == 0) return void(status = rw::aborted(unmatched, {kDamping}));
    std::array<float, 12> rec{12, 1, static_cast<float>(ref)};
    for (std::size_t k = 0; k < 9; ++k) rec[3 + k] = b[k] * (k < 6 ? f[0] : f[1]);
    if (rw::put(group, rec) < 0) return void(status = rw::aborted("", {kDamping}));
  }
}

void RWMDRF(int unit, std::string_view group, float tolDir, float tolFr, int& status) {
  status = 0;
  std::array<float, 3> f{};
  rw::factors("DRIFT", 0.0f, f);
  Lines in(unit);
  rw::ModeBuffer buf;
  auto flush = [&]() -> bool {
    if (!buf.any) return true;
    for (int b = 1; b <= buf.bodies; ++b)
      if (rw::put(group, buf.realRecord(b)) < 0) return false;
    return true;
  };
  DriftLine l;
  rw::Coverage cover;
  bool any = false;
  for (;;) {
    const Lines::Got g = readDrift(in, false, l);
    if (g == Lines::kEnd) break;
    if (g == Lines::kBad) return void(status = rw::aborted(rw::badLine(in), {kSixDof}));
    if (!unidirectional(l, tolDir) || l.i < 0) continue;
    if (l.i < 1 || l.i > rw::kMaxModes) return void(status = rw::aborted(rw::modeOutOfRange(in, l.i), {kSixDof}));
    std::string unmatched;
    const int ref = reference(in, l, tolDir, tolFr, unmatched);
    if (ref == 0) return void(status = rw::aborted(unmatched, {kSixDof}));
    any = true;
    cover.add(ref, l.per, l.i, in.lineNumber());
    if (ref != buf.ref) {
      if (!flush()) return void(status = rw::aborted("", {kSixDof}));
      buf.clear();
      buf.ref = ref;
    }
    buf.set(l.i, l.re * rw::modeFactor(f, l.i), 0.0f);
  }
  // A file cut at a line or group boundary leaves points short.
  if (const std::string cause = any ? cover.check(in, true, "modes") : ""; !cause.empty())
    return void(status = rw::aborted(cause, {kSixDof}));
  if (!flush()) status = rw::aborted("", {kSixDof});
}

}  // namespace wr
