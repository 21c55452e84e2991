// results/access/rs2tc.cpp: the second-order transfer functions (2TC/2TD).
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dedyar.h"
#include "results/access/rsaccess.h"
#include "results/access/rsaccess_internal.h"

namespace wr {
namespace {

using rsacc::FieldSet;

// The order must match the names in QtfState::f, because these constants index its ids and tables.
enum : std::size_t { kNam, kTyp, kTxt, kCpx, kDep, kDi1, kDi2, kFws, kTfd, kFr1, kFr2, kRea, kIma };

struct QtfState {
  FieldSet<13> f{{"2TC.NAM", "2TC.TYP", "2TC.TXT", "2TC.CPX", "2TC.DEP", "2TC.DI1", "2TC.DI2",
                  "2TC.FWS", "2TC.TFD", "2TD.FR1", "2TD.FR2", "2TD.REA", "2TD.IMA"}};
};
QtfState& state() {
  static QtfState s;
  return s;
}

struct Ids {
  int tc, td, nam, typ, txt, cpx, dep, di1, di2, fws, tfd, fr1, fr2, rea, ima;
};

bool ids(std::string_view routine, Ids& out) {
  auto& f = state().f;
  if (!rsacc::resolve(routine, f)) return false;
  // The initialiser is positional and the members are all int, so a swapped pair would compile and
  // read the wrong field. kNam and kFr1 stand for their tables: one is a field of 2TC, the other
  // of 2TD.
  out = Ids{f.tables[kNam], f.tables[kFr1], f.ids[kNam], f.ids[kTyp], f.ids[kTxt],
            f.ids[kCpx],    f.ids[kDep],    f.ids[kDi1], f.ids[kDi2], f.ids[kFws],
            f.ids[kTfd],    f.ids[kFr1],    f.ids[kFr2], f.ids[kRea], f.ids[kIma]};
  return true;
}

// Entry k of these four arrays together describes case k, TFD holding the address of its 2TD
// record.
rsacc::CaseFields caseFields(const Ids& i) { return {i.tc, i.di1, i.di2, i.fws, i.tfd}; }

// "Second order transfer function named NAME does not exist." and what
// follows: on a new line (newLine) or on the same line.
void missingName(std::string_view name, std::string_view rest, bool newLine) {
  MSGPUT("Second order transfer function named");
  MSGAPT(1, trimmedView(name));
  MSGAPT(1, "does not exist.");
  if (!rest.empty()) {
    if (newLine)
      MSGPUT(rest);
    else
      MSGAPT(1, rest);
  }
  MSGUSE(2);
}

void missingCase(std::string_view name, float d1, float d2, bool setOfFrequencies) {
  MSGPUT("Second order transfer function");
  MSGAPT(1, trimmedView(name));
  MSGAPT(1, "for wave directions $$$$G$$$ $$$$G$$$");
  MSGFRE(d1);
  MSGFRE(d2);
  if (setOfFrequencies) {
    MSGAPT(1, "has no data.");
    MSGAPT(1, "Cannot return the set of frequencies");
  } else {
    MSGAPT(1, "does not exist.");
    MSGPUT("No transfer function data returned");
  }
  MSGUSE(2);
}

// Whether one of the first count values of list lies within tol of v.
bool within(float v, float tol, std::span<const float> list, int count) {
  // A difference equal to the tolerance counts as a match, and a NaN matches nothing.
  for (int j = 0; j < count; ++j)
    if (tol >= std::fabs(v - list[static_cast<std::size_t>(j)])) return true;
  return false;
}

// Appends v to the distinct values list[0..count) unless one lies within
// tol of it; false (nothing appended) when v is new and count is room.
bool addDistinct(float v, float tol, std::span<float> list, int room, int& count) {
  // The first value of a cluster stands for it: with tol 0.5 the values 10, 10.4 and 10.8 give 10
  // and 10.8. The test for a known value comes before the room test, so a full list still accepts
  // repeats.
  if (within(v, tol, list, count)) return true;
  if (count >= room) return false;
  list[static_cast<std::size_t>(count++)] = v;
  return true;
}

// The record of the case, JNOADR when none.
int caseRecord(const Ids& i, int row, float d1, float d2, float fws) {
  const rsacc::CaseIndex& x = rsacc::caseIndex(caseFields(i), row, false);
  const int k = x.find(d1, d2, true, fws, rsacc::tolDir(), rsacc::tolFroude());
  return k < 0 ? JNOADR : x.addr[static_cast<std::size_t>(k)];
}

// The exchange sorts the stored order is defined by: by FR2 over all
// pairs, then FR1 (with REA, IMA) within each run of FR2.
void exchangeOrder(float tol, int n, float* fr1, float* fr2, float* rea, float* ima) {
  // Loop order and the strict comparisons fix where pairs with equal keys end up, so changing
  // either can change the stored arrays.
  for (int j = 1; j < n; ++j)
    for (int k = 0; k < j; ++k)
      if (fr2[k] > fr2[j]) {
        std::swap(fr1[k], fr1[j]);
        std::swap(fr2[k], fr2[j]);
        std::swap(rea[k], rea[j]);
        std::swap(ima[k], ima[j]);
      }
  int start = 0;
  for (int m = 1; m < n; ++m) {
    // A run is measured from its first value, not from the neighbour: with tol 0.01 the values
    // 0.5, 0.508 and 0.516 split after the second, though each step is below 0.01.
    if (fr2[m] > fr2[start] + tol) {
      start = m;
      continue;
    }
    for (int k = start; k < m; ++k)
      if (fr1[k] > fr1[m]) {
        std::swap(fr1[k], fr1[m]);
        std::swap(rea[k], rea[m]);
        std::swap(ima[k], ima[m]);
      }
  }
}

}  // namespace

// The exchange sorts give the sorted order, but the order of equal keys
// depends on their history. After both passes, equal FR2 values are
// interchangeable (only FR1, REA and IMA move in the run pass), and a run
// whose FR1 values are all distinct ends sorted by FR1 whatever order it
// came in. So unless some run holds equal FR1 values (or a value is not a
// number), any sort gives the same arrays; otherwise the exchange sorts
// themselves are run.
void rs2tcOrderPairs(float tol, int count, std::span<float> fr1, std::span<float> fr2,
                     std::span<float> rea, std::span<float> ima) {
  // The shortest array limits the work, so a count larger than a span cannot lead past its end.
  const int n = std::min({count, static_cast<int>(fr1.size()), static_cast<int>(fr2.size()),
                          static_cast<int>(rea.size()), static_cast<int>(ima.size())});
  if (n < 2) return;
  const auto u = [](int k) { return static_cast<std::size_t>(k); };
  // A NaN breaks the strict weak ordering that the standard sorts require, so such input goes
  // straight to the exchange sorts.
  for (int k = 0; k < n; ++k)
    if (std::isnan(fr1[u(k)]) || std::isnan(fr2[u(k)]) || std::isnan(tol)) {
      exchangeOrder(tol, n, fr1.data(), fr2.data(), rea.data(), ima.data());
      return;
    }
  // Only the permutation is sorted; the arrays stay untouched until the final copy, so the
  // fallback below still starts from the order given.
  std::vector<int> p(u(n));
  std::iota(p.begin(), p.end(), 0);
  std::stable_sort(p.begin(), p.end(), [&](int a, int b) { return fr2[u(a)] < fr2[u(b)]; });
  std::vector<float> s2(u(n));
  for (int k = 0; k < n; ++k) s2[u(k)] = fr2[u(p[u(k)])];
  // Runs, as the run pass finds them on the sorted FR2 values.
  int start = 0;
  for (int m = 1; m <= n; ++m) {
    // m goes up to n so that the last run is closed as well; the test m < n comes first and keeps
    // s2[n] from being read.
    if (m < n && !(s2[u(m)] > s2[u(start)] + tol)) continue;
    std::sort(p.begin() + start, p.begin() + m, [&](int a, int b) { return fr1[u(a)] < fr1[u(b)]; });
    for (int k = start + 1; k < m; ++k)
      if (fr1[u(p[u(k)])] == fr1[u(p[u(k - 1)])]) {
        exchangeOrder(tol, n, fr1.data(), fr2.data(), rea.data(), ima.data());
        return;
      }
    start = m;
  }
  std::vector<float> t1(u(n)), tr(u(n)), ti(u(n));
  for (int k = 0; k < n; ++k) {
    t1[u(k)] = fr1[u(p[u(k)])];
    tr[u(k)] = rea[u(p[u(k)])];
    ti[u(k)] = ima[u(p[u(k)])];
  }
  std::copy(t1.begin(), t1.end(), fr1.begin());
  // FR2 comes from s2, the order before the runs were sorted, and not through p, because the
  // exchange pass leaves FR2 in place when it swaps FR1, REA and IMA.
  std::copy(s2.begin(), s2.end(), fr2.begin());
  std::copy(tr.begin(), tr.end(), rea.begin());
  std::copy(ti.begin(), ti.end(), ima.begin());
}

namespace rsacc {
void reset2tcState() { state() = QtfState{}; }
}  // namespace rsacc

void RS2TCC(std::string_view action, std::string_view name, FText type, TextArray text,
            int& complexFlag, float& depth, int& status) {
  status = 0;
  Ids i{};
  if (!ids("RS2TCC", i)) {
    status = -1;
    return;
  }
  // Any action other than PUT is treated as a read.
  const int op = trimmedView(action) == "PUT" ? JPUT : JGET;
  rsacc::moveControlData(
      op, {i.tc, i.nam, i.typ, i.txt, i.cpx, i.dep}, "Second order transfer function", name,
      [](std::string_view n) { missingName(n, "No transfer function control data returned", true); },
      type, text, complexFlag, depth, status);
}

// Gives the distinct first directions of the cases in degrees, in order of their first appearance
// in DI1 and unsorted. If dirs is too small, it holds the ones found so far, count is its size and
// the status is 1.
void RS2TCW(std::string_view name, int& count, std::span<float> dirs, int& status) {
  status = 0;
  count = 0;
  Ids i{};
  if (!ids("RS2TCW", i)) {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(i.tc, i.nam, name);
  if (row == JNOADR) {
    missingName(name, "No transfer function data returned", true);
    status = -1;
    return;
  }
  const float tol = rsacc::tolDir();
  std::vector<float> d(kRsMaxCases);
  int n = 0;  // the whole array, as far as d holds it
  DEDYAR(JGET, i.tc, row, i.di1, 1, n, d);
  for (int k = 0; k < n; ++k) {
    if (!addDistinct(rsacc::toDegrees(d[static_cast<std::size_t>(k)]), tol, dirs, static_cast<int>(dirs.size()),
                     count)) {
      status = 1;
      return;
    }
  }
}

void RS2TCD(std::string_view name, float dir1, float dir2, float fws, int& count,
            std::span<float> fr1, std::span<float> fr2, std::span<float> rea,
            std::span<float> ima, int& status) {
  status = 0;
  count = 0;
  Ids i{};
  if (!ids("RS2TCD", i)) {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(i.tc, i.nam, name);
  if (row == JNOADR) {
    missingName(name, "No transfer function data returned", true);
    status = -1;
    return;
  }
  const int rec = caseRecord(i, row, dir1, dir2, fws);
  if (rec == JNOADR) {
    missingCase(name, dir1, dir2, false);
    status = -1;
    return;
  }
  const auto room = [](std::span<float> s) {
    return s.first(std::min<std::size_t>(s.size(), kRsMaxPairs));
  };
  int n1 = 0, n2 = 0, nr = 0, ni = 0;
  DEDYAR(JGET, i.td, rec, i.fr1, 1, n1, room(fr1));
  DEDYAR(JGET, i.td, rec, i.fr2, 1, n2, room(fr2));
  DEDYAR(JGET, i.td, rec, i.rea, 1, nr, room(rea));
  DEDYAR(JGET, i.td, rec, i.ima, 1, ni, room(ima));
  // RS2TCP writes the four arrays with one count, so the length of FR1 is given for all of them.
  count = n1;
}

void RS2TCP(std::string_view name, float dir1, float dir2, float fws, int count,
            std::span<float> fr1, std::span<float> fr2, std::span<float> rea,
            std::span<float> ima, int& status) {
  status = 0;
  Ids i{};
  if (!ids("RS2TCP", i)) {
    status = -1;
    return;
  }
  const float tolFr = rsacc::tolFreq();
  const int row = rsacc::findByName(i.tc, i.nam, name);
  if (row == JNOADR) {
    missingName(name, "No transfer function data stored", false);
    status = -1;
    return;
  }
  // Checked before anything is stored. A NaN lies within no tolerance, so a case stored under one
  // could not be matched by a later call.
  if (!(std::isfinite(dir1) && std::isfinite(dir2) && std::isfinite(fws))) {
    MSGPUT("Second order transfer function $$$$$$$$: a direction or Froude");
    MSGPUT("number is not a number (a Froude number of a characteristic length");
    MSGPUT("of 0?). No transfer function data stored");
    MSGFTX(name);
    MSGUSE(2);
    status = 2;
    return;
  }
  rsacc::CaseIndex& x = rsacc::caseIndex(caseFields(i), row, true);
  const int k = x.size() == 0 ? -1
                              : x.find(dir1, dir2, true, fws, rsacc::tolDir(), rsacc::tolFroude());
  int rec = JNOADR;
  int action = JPUT;
  if (k >= 0) {
    rec = x.addr[static_cast<std::size_t>(k)];
    // A matched record that already holds FR1 values is written with action 5, an empty or new one
    // with JPUT.
    int held = 0;
    DEDYLN(i.td, rec, i.fr1, held);
    if (held > 0) action = 5;
  } else {
    // The limit is tested before DEDYRN, so a refused case leaves no new record behind.
    if (x.size() >= kRsMaxCases) {
      MSGPUT("Second order transfer function $$$$$$$$ holds 360 cases already.");
      MSGPUT("No transfer function data stored");
      MSGFTX(name);
      MSGUSE(2);
      status = 2;
      return;
    }
    int st = 0;
    DEDYRN(i.td, rec, st);
    if (st != 0 || rec == JNOADR) {
      status = -1;
      return;
    }
    const float r1 = rsacc::toRadians(dir1);
    const float r2 = rsacc::toRadians(dir2);
    // The four appends belong together: one missing would shift the later cases, since entry k of
    // each array is case k.
    rsacc::appendInt(i.tc, row, i.tfd, rec);
    rsacc::appendReal(i.tc, row, i.di1, r1);
    rsacc::appendReal(i.tc, row, i.di2, r2);
    rsacc::appendReal(i.tc, row, i.fws, fws);
    // The index takes the radians converted back to degrees, not dir1 and dir2, so it holds what
    // the readers compute from the stored values, rounding included.
    x.append(rsacc::toDegrees(r1), rsacc::toDegrees(r2), fws, rec);
  }
  // The sort rearranges the caller's own arrays, so they come back ordered. This order, FR1
  // varying fastest within each FR2, is the one RS2TCF expects.
  if (count >= 2) rs2tcOrderPairs(tolFr, count, fr1, fr2, rea, ima);
  rsacc::writeReals(i.td, rec, i.fr1, action, count, fr1);
  rsacc::writeReals(i.td, rec, i.fr2, action, count, fr2);
  rsacc::writeReals(i.td, rec, i.rea, action, count, rea);
  rsacc::writeReals(i.td, rec, i.ima, action, count, ima);
}

// The directions count as a set only when the cases form a square: 3 directions need 9 cases at
// this Froude number, each second direction being one of the 3. Otherwise the status is -2, with
// the directions found so far left in dirs.
void RS2TCS(std::string_view name, float fws, int room, int& count, std::span<float> dirs,
            int& status) {
  status = 0;
  count = 0;
  Ids i{};
  if (!ids("RS2TCS", i)) {
    status = -1;
    return;
  }
  const float tolD = rsacc::tolDir();
  const float tolF = rsacc::tolFroude();
  const int row = rsacc::findByName(i.tc, i.nam, name);
  if (row == JNOADR) {
    missingName(name, "Cannot read set of directions.", false);
    status = -1;
    return;
  }
  std::vector<float> d1(kRsMaxCases), d2(kRsMaxCases), f(10000);
  // Count 0 asks for the whole array, cut at the room of the vector: a
  // count above the number stored would be reported as an error.
  int n1 = 0, n2 = 0, nf = 0;
  DEDYAR(JGET, i.tc, row, i.di1, 1, n1, d1);
  DEDYAR(JGET, i.tc, row, i.di2, 1, n2, d2);
  DEDYAR(JGET, i.tc, row, i.fws, 1, nf, f);
  if (n1 <= 0 || n2 <= 0 || nf <= 0) return;
  const int total = std::min({n1, n2, nf});
  std::vector<int> kept;
  for (int k = 0; k < total; ++k)
    if (tolF >= std::fabs(fws - f[static_cast<std::size_t>(k)])) kept.push_back(k);
  const int n = static_cast<int>(kept.size());
  room = std::min(room, static_cast<int>(dirs.size()));
  if (room < 1) {
    status = 1;
    return;
  }
  const auto deg = [&](const std::vector<float>& a, int k) {
    return rsacc::toDegrees(a[static_cast<std::size_t>(k)]);
  };
  // Without a case at this Froude number the first stored direction is still given, with count 1
  // and status -2.
  dirs[0] = deg(d1, n > 0 ? kept[0] : 0);
  count = 1;
  if (n == 0) {
    status = -2;
    return;
  }
  for (int m = 1; m < n; ++m) {
    if (!addDistinct(deg(d1, kept[static_cast<std::size_t>(m)]), tolD, dirs, room, count)) {
      status = 1;
      return;
    }
  }
  if (n != count * count) {
    status = -2;
    return;
  }
  for (int m = 0; m < n; ++m) {
    if (!within(deg(d2, kept[static_cast<std::size_t>(m)]), tolD, dirs, count)) {
      status = -2;
      return;
    }
  }
  // Sorted only now, so on an earlier return with status 1 or -2 the directions stand in stored
  // order.
  std::sort(dirs.begin(), dirs.begin() + count);
}

// Expects the pairs as blocks of one FR2 each, with FR1 running through the same k frequencies in
// each block. For FR1 = 1, 2, 3, 1, ... the scan stops at the fourth value, so k is 3 and nine
// pairs must be stored; another number gives -2.
void RS2TCF(std::string_view name, float dir1, float dir2, float fws, int room, int& count,
            std::span<float> freqs, int& status) {
  status = 0;
  count = 0;
  Ids i{};
  if (!ids("RS2TCF", i)) {
    status = -1;
    return;
  }
  const float tolFr = rsacc::tolFreq();
  const int row = rsacc::findByName(i.tc, i.nam, name);
  if (row == JNOADR) {
    missingName(name, "Cannot return the set of frequencies", false);
    status = -1;
    return;
  }
  const int rec = caseRecord(i, row, dir1, dir2, fws);
  if (rec == JNOADR) {
    missingCase(name, dir1, dir2, true);
    status = -1;
    return;
  }
  std::vector<float> w(10000);
  int n1 = 0;  // the whole array, as far as the scratch holds it
  DEDYAR(JGET, i.td, rec, i.fr1, 1, n1, w);
  int m = 0;
  // FR2 goes directly behind FR1 in the same scratch array, which is why fr2 starts n1 values into
  // it.
  if (n1 < 10000) DEDYAR(JGET, i.td, rec, i.fr2, 1, m, std::span<float>(w).subspan(static_cast<std::size_t>(n1)));
  const float* fr1 = w.data();
  const float* fr2 = w.data() + n1;
  room = std::min(room, static_cast<int>(freqs.size()));
  if (m >= 1 && room >= 1) freqs[0] = fr1[0];
  for (int l = 2; l <= m && l <= n1; ++l) {
    if (tolFr >= std::fabs(fr1[l - 1] - fr1[0])) break;
    if (l > room) {
      status = 1;
      return;
    }
    freqs[static_cast<std::size_t>(l - 1)] = fr1[l - 1];
    count = l;
  }
  const int k = count;
  if (m != k * k) {
    status = -2;
    return;
  }
  // Block 1 is skipped because freqs was taken from it. With k = 3, r = 2 and j = 1 the index is
  // 3, the start of the second block.
  for (int r = 2; r <= k; ++r)
    for (int j = 1; j <= k; ++j)
      if (!(tolFr >= std::fabs(fr1[(r - 1) * k + j - 1] - freqs[static_cast<std::size_t>(j - 1)]))) {
        status = -2;
        return;
      }
  // In block r each FR2 must match frequency r within the tolerance, the first block included. The
  // negated comparison makes a NaN fail the test.
  for (int r = 1; r <= k; ++r)
    for (int j = 1; j <= k; ++j)
      if (!(tolFr >= std::fabs(fr2[(r - 1) * k + j - 1] - freqs[static_cast<std::size_t>(r - 1)]))) {
        status = -2;
        return;
      }
}

}  // namespace wr
