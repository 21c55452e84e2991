// wamit/rwmatch.cpp: the tables of wave directions and frequencies and the
// reference numbers of their WDRESREF records; the look-ups of the
// transfers (RWBRKT, RWMTCH, RWPAIR, RWIDX2) and the second-order
// reference records (RWDRS2).
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <set>

#include "common/interp.h"
#include "common/messag.h"
#include "common/numfmt.h"
#include "wamit/rw_internal.h"
#include "wamit/wamit.h"

namespace wr {
namespace rw {

// Sorts positions, not values, so the file order that the reference numbers rest on stays as it
// is: values 0.9, 0.3, 0.6 give the order 1, 2, 0. The stable sort keeps equal values in file
// order. Must be run again after values change.
void NearList::build() {
  byValue.resize(values.size());
  std::iota(byValue.begin(), byValue.end(), 0);
  std::stable_sort(byValue.begin(), byValue.end(), [&](int a, int b) {
    return values[static_cast<std::size_t>(a)] < values[static_cast<std::size_t>(b)];
  });
}

// Returns a position counted from 0, or -1 when nothing lies within tol. Callers add 1, which
// turns a miss into 0 and a hit into a 1-based index.
int NearList::nearest(float x, float tol) const {
  // Lists of different length mean that build has not been run on these values; the look-up then
  // finds nothing instead of reading through a stale order.
  if (byValue.size() != values.size()) return -1;
  // The entries within tol form one run of the sorted order; the nearest
  // of them wins, the first in file order on a tie.
  auto lo = std::lower_bound(byValue.begin(), byValue.end(), x - tol,
                             [&](int p, float v) { return values[static_cast<std::size_t>(p)] < v; });
  int best = -1;
  float bestDist = 0;
  for (auto it = lo; it != byValue.end(); ++it) {
    const float d = std::fabs(values[static_cast<std::size_t>(*it)] - x);
    if (values[static_cast<std::size_t>(*it)] > x + tol) break;
    // The bounds x - tol and x + tol are rounded, so an entry at the edge can pass them and still
    // be farther away than tol; the distance itself decides.
    if (d > tol) continue;
    if (best < 0 || d < bestDist || (d == bestDist && *it < best)) {
      best = *it;
      bestDist = d;
    }
  }
  return best;
}

namespace {

// The direction index and its value follow the word 1, the frequency column and its value the word
// 2. The first word is the record length.
int writeFirstOrder(int number, int m, float dir, int c, float freq) {
  const std::array<float, 10> rec{10, static_cast<float>(number), 1, 2, 1, static_cast<float>(m), dir, 2,
                                  static_cast<float>(c), freq};
  return put("WDRESREF", rec);
}

}  // namespace

// Starts the tables afresh, which also drops the limit and second-order references, so numbers
// taken before this call no longer apply. Directions are held in radians. Nothing is written here;
// writeFirstOrderRecords puts the records for the numbers assigned.
void makeTables(std::vector<float> dirs, std::vector<float> freqs) {
  Tables& t = state().tables;
  t = Tables{};
  t.dirs.values = std::move(dirs);
  t.freqs.values = std::move(freqs);
  t.dirs.build();
  t.freqs.build();
  t.ndir = static_cast<int>(t.dirs.values.size());
  t.nfrq = static_cast<int>(t.freqs.values.size());
  // Each direction has two columns beyond the frequencies, for the limits. They stay 0 here, as
  // limit numbers are kept in t.limits and not per direction.
  t.ref1.assign(static_cast<std::size_t>(t.ndir) * static_cast<std::size_t>(t.nfrq + 2), 0);
  // Numbers run through all frequencies of one direction before the next: with 2 directions and 3
  // frequencies, direction 2 and column 1 get 4, and the next free number is 7.
  for (int m = 1; m <= t.ndir; ++m)
    for (int c = 1; c <= t.nfrq; ++c) t.r1(m, c) = (m - 1) * t.nfrq + c;
  t.next = t.ndir * t.nfrq + 1;
  t.first = true;
}

// Puts the records in rising order of their numbers and stops at the first failure with its
// status; records already put remain.
int writeFirstOrderRecords() {
  Tables& t = state().tables;
  for (int m = 1; m <= t.ndir; ++m)
    for (int c = 1; c <= t.nfrq; ++c) {
      const int st = writeFirstOrder(t.r1(m, c), m, t.dirs.values[static_cast<std::size_t>(m - 1)], c,
                                     t.freqs.values[static_cast<std::size_t>(c - 1)]);
      if (st < 0) return st;
    }
  return 0;
}

// Creates the limit record at its first use and returns the same number afterwards. With 3
// frequencies, column 4 is the zero limit with value 0 and column 5 the infinite one with value
// -1. The record holds no direction, so all headings share it.
int limitReference(int c) {
  Tables& t = state().tables;
  const bool zero = c == t.nfrq + 1;
  int& number = t.limits[zero ? 0 : 1];
  if (number != 0) return number;
  const std::array<float, 7> rec{7, static_cast<float>(t.next), 1, 1, 2, static_cast<float>(c), zero ? 0.0f : -1.0f};
  // The number is taken only after the put succeeds. A failure returns 0 and uses up nothing, so a
  // later call tries again.
  if (put("WDRESREF", rec) < 0) return 0;
  number = t.next++;
  return number;
}

bool isLimitReference(int number) {
  const Tables& t = state().tables;
  // A limit not yet created holds 0, so without the first test the number 0 would count as a limit
  // reference.
  return number != 0 && (number == t.limits[0] || number == t.limits[1]);
}

// Keeps the keys sorted and free of duplicates, which the union and the counting rely on. A
// repeated line adds no key but still moves the last line number used in messages.
void Coverage::note(Point& p, std::int64_t key, int line) {
  p.last = line;
  const auto it = std::lower_bound(p.keys.begin(), p.keys.end(), key);
  if (it == p.keys.end() || *it != key) p.keys.insert(it, key);
}

void Coverage::add(int ref, float period, std::int64_t key, int line) {
  // Limits are left out because check expects only the frequencies of the table; their keys would
  // otherwise raise the number of points asked of every period.
  if (isLimitReference(ref)) return;
  Point& p = points_[ref];
  // An empty key list marks the first line of this reference; its period is the one shown in
  // messages.
  if (p.keys.empty()) p.period = period;
  note(p, key, line);
}

// Notes one line of a file whose points belong to two waves. Periods and headings are collected
// even when keyed is false, so such a line widens the set of pairs that checkPairs expects without
// supplying a point.
void Coverage::addPair(std::array<int, 2> c, std::array<int, 2> m, std::array<float, 2> periods, std::int64_t key,
                       int line, bool keyed) {
  for (int k = 0; k < 2; ++k) periodOf_.emplace(c[k], periods[k]);
  // Both orders are entered because checkPairs also runs through the periods in both orders.
  headings_.insert({m[0], m[1]});
  headings_.insert({m[1], m[0]});
  if (!keyed) return;
  Pair at{c[0], m[0], c[1], m[1]};
  // The wave with the lower column, then the lower heading, goes first, so a pair and its mirror
  // share one entry: columns 3 and 1 with headings 1 and 2 are stored as 1, 2, 3, 1.
  if (std::pair(c[1], m[1]) < std::pair(c[0], m[0])) at = {c[1], m[1], c[0], m[0]};
  note(pairs_[at], key, line);
}

namespace {

// The keys of all points: the union of their keys.
template <class Map>
std::vector<std::int64_t> unionOfKeys(const Map& points) {
  std::vector<std::int64_t> all;
  for (const auto& [at, p] : points) {
    std::vector<std::int64_t> u;
    // set_union needs both inputs sorted; note keeps the keys that way and each result is sorted
    // again.
    std::set_union(all.begin(), all.end(), p.keys.begin(), p.keys.end(), std::back_inserter(u));
    all.swap(u);
  }
  return all;
}

}  // namespace

std::vector<std::int64_t> Coverage::allKeys(const std::map<int, Point>& points) { return unionOfKeys(points); }
std::vector<std::int64_t> Coverage::allKeys(const std::map<Pair, Point>& points) { return unionOfKeys(points); }

std::string Coverage::shortOf(const Lines& in, const Point& p, std::string_view at, std::size_t all,
                              std::string_view what) {
  // Comparing counts is enough: the point's keys are part of the union, so an equal count means
  // that none is missing.
  if (p.keys.size() >= all) return {};
  return lineOf(in, p.last) + ": " + std::string(at) + " has " +
         std::to_string(p.keys.size()) + " of the file's " + std::to_string(all) + " " + std::string(what) + ".";
}

namespace {

std::string text(float x) { return prettyApart(x, x).first; }

std::string heading(int m) { return text(RWANGL("R2D", state().tables.dirs.values[static_cast<std::size_t>(m - 1)])); }

std::string endsWithout(const Lines& in, const std::string& point) {
  return fileName(in) + " ends at line " + std::to_string(in.lineNumber()) + " without " + point + ".";
}

}  // namespace

// Returns an empty text when every expected reference has every key. A reference with too few keys
// is reported at once, while one wholly absent is only remembered and reported if no short one
// turns up, so a group cut off midway is named before the periods that never came.
std::string Coverage::check(const Lines& in, bool byDirection, std::string_view what) const {
  const Tables& t = state().tables;
  const std::size_t all = allKeys(points_).size();
  auto at = [&](int m) { return byDirection ? " at heading " + heading(m) : ""; };
  std::string missing;
  // Without headings only the first direction is examined, since a match on frequency alone gives
  // the references of direction 1. An empty direction table gives no pass at all.
  for (int m = 1; m <= (byDirection ? t.ndir : std::min(t.ndir, 1)); ++m)
    for (int c = 1; c <= t.nfrq; ++c) {
      // The row length is nfrq + 2, but c stops at nfrq, so the two limit columns are stepped
      // over.
      const auto it = points_.find(t.ref1[static_cast<std::size_t>((m - 1) * (t.nfrq + 2) + c - 1)]);
      if (it == points_.end()) {
        if (missing.empty())
          missing = endsWithout(in, "period " + text(TPIDIV(t.freqs.values[static_cast<std::size_t>(c - 1)])) + at(m));
        continue;
      }
      if (std::string cause = shortOf(in, it->second, "period " + text(it->second.period) + at(m), all, what);
          !cause.empty())
        return cause;
    }
  return missing;
}

// Expects each combination of the periods and heading pairs seen in the file, not of the whole
// tables, narrowed to equal or unequal periods where asked. Short and absent pairs are ranked as
// in check.
std::string Coverage::checkPairs(const Lines& in, Periods periods, std::string_view what) const {
  const std::size_t all = allKeys(pairs_).size();
  auto name = [&](const Pair& at) {
    const std::string t1 = text(periodOf_.at(at[0])), t2 = text(periodOf_.at(at[2]));
    return (at[0] == at[2] ? "period " + t1 : "periods " + t1 + " and " + t2) +
           (at[1] == at[3] ? " at heading " + heading(at[1]) : " at headings " + heading(at[1]) + " and " + heading(at[3]));
  };
  std::string missing;
  for (const auto& [c1, t1] : periodOf_)
    for (const auto& [c2, t2] : periodOf_) {
      if ((periods == Periods::kEqual && c1 != c2) || (periods == Periods::kUnequal && c1 == c2)) continue;
      for (const auto& [m1, m2] : headings_) {
        Pair at{c1, m1, c2, m2};
        // Must order the pair exactly as addPair does, or an entry that exists would be reported
        // as absent.
        if (std::pair(c2, m2) < std::pair(c1, m1)) at = {c2, m2, c1, m1};
        const auto it = pairs_.find(at);
        if (it == pairs_.end()) {
          if (missing.empty()) missing = endsWithout(in, name(at));
          continue;
        }
        if (std::string cause = shortOf(in, it->second, name(at), all, what); !cause.empty()) return cause;
      }
    }
  return missing;
}

}  // namespace rw

using rw::state;

// An option other than R2D or D2R yields 0, not x unchanged. For example, D2R turns 180 into about
// 3.14159.
float RWANGL(std::string_view option, float x) {
  const std::string_view o = trimmedView(option);
  if (o == "R2D") return x * 57.295776f;
  if (o == "D2R") return x * 0.017453292f;
  return 0.0f;
}

void RWBRKT(float x, std::span<const float> list, int n, float tol, int mode, int& index, int& status) {
  // The limit columns follow the caller's full n, before it is cut to the list's length: with n =
  // 3, x = 0 gives 4 and x = -1 gives 5.
  if (mode == 1 && x < tol) {
    index = x < 0.0f ? n + 2 : n + 1;
    return;
  }
  n = std::min<int>(n, static_cast<int>(list.size()));
  int best = -1;
  float bestDist = 0;
  for (int i = 0; i < n; ++i) {
    const float d = std::fabs(x - list[static_cast<std::size_t>(i)]);
    // The strict comparison keeps the earlier entry on a tie. The result is 1-based, and index is
    // left untouched when nothing matches.
    if (d <= tol && (best < 0 || d < bestDist)) {
      best = i;
      bestDist = d;
    }
  }
  if (best < 0) {
    status = -1;
    return;
  }
  index = best + 1;
  status = 0;
}

namespace {

// The 1-based frequency column of freq: nfrq + 1 / nfrq + 2 for the
// limits; 0 when it is not in the table.
int frequencyColumn(float freq, float tolFr) {
  const rw::Tables& t = state().tables;
  if (freq < tolFr) return freq < 0.0f ? t.nfrq + 2 : t.nfrq + 1;
  // A miss of -1 becomes 0, which the caller tests for.
  return t.freqs.nearest(freq, tolFr) + 1;
}

}  // namespace

// Mode 0 matches direction and frequency, mode 1 the direction only, other modes the frequency
// only; the index not matched stays 1. The direction comes in radians but tolDir in degrees.
// Number 0 and status -1 hold until a reference is found.
void RWMTCH(int mode, float dir, float freq, int& number, float tolDir, float tolFr, int& status) {
  number = 0;
  status = -1;
  rw::Tables& t = state().tables;
  const float tolRad = rw::radians(tolDir);
  auto noMatch = [&](bool both) {
    if (mode == 0 || both) {
      MSGPUT("Error detected when matching directions and");
      MSGPUT("frequencies. No match found for direction:");
      MSGPUT("$$$$$$G$$$ and frequency: $$$$$$G$$$");
      MSGFRE(dir);
      MSGFRE(freq);
    } else if (mode == 1) {
      MSGPUT("Error detected when matching wave directions");
      MSGPUT("No match found for direction: $$$$$$G$$$");
      MSGFRE(dir);
    } else {
      MSGPUT("Error detected when matching frequencies. No");
      MSGPUT("match found for wave frequency: $$$$$$G$$$");
      MSGFRE(freq);
    }
    MSGUSE(2);
  };
  if (!t.first || t.ndir < 1) {
    noMatch(false);
    return;
  }
  int m = 1, c = 1;
  if (mode == 0 || mode == 1) {
    m = t.dirs.nearest(dir, tolRad) + 1;
    if (m < 1) {
      noMatch(false);
      return;
    }
  }
  if (mode != 1) {
    // A negative tolerance is refused first, so frequencyColumn is called only with a usable one;
    // the column is assigned inside the condition.
    if (tolFr < 0.0f || (c = frequencyColumn(freq, tolFr)) < 1) {
      noMatch(false);
      return;
    }
  }
  // At a limit the direction index plays no part. This look-up can write a record, as the limit
  // reference is made on demand, and 0 comes back if that put fails.
  number = c > t.nfrq ? rw::limitReference(c) : t.r1(m, c);
  if (number == 0) {
    noMatch(false);
    return;
  }
  status = 0;
}

namespace rw {
// Takes headings in degrees and looks them up in radians, with one fixed tolerance for angles and
// frequencies. Returns false at the first wave without a match, when m and c may be only partly
// filled.
bool pairIndices(std::array<float, 2> dirsDeg, std::array<float, 2> freqs, std::array<int, 2>& m,
                 std::array<int, 2>& c) {
  const Tables& t = state().tables;
  constexpr float kTol = 0.001f;
  for (int k = 0; k < 2; ++k) {
    m[k] = t.dirs.nearest(RWANGL("D2R", dirsDeg[k]), kTol) + 1;
    // The limit frequencies have no second-order records.
    c[k] = freqs[k] < kTol ? 0 : t.freqs.nearest(freqs[k], kTol) + 1;
    if (m[k] < 1 || c[k] < 1) return false;
  }
  return true;
}
}  // namespace rw

// Gives no message: status stays -1 when the second-order records have not been written or one of
// the waves is not in the tables.
void RWPAIR(std::array<float, 2> dirsDeg, std::array<float, 2> freqs, int& number, int& status) {
  status = -1;
  if (!state().tables.second) return;
  std::array<int, 2> m{}, c{};
  if (!rw::pairIndices(dirsDeg, freqs, m, c)) return;
  RWIDX2(m[0], m[1], c[0], c[1], number, status);
}

void RWIDX2(int m1, int m2, int c1, int c2, int& number, int& status) {
  const rw::Tables& t = state().tables;
  status = -1;
  if (!t.second || m1 < 1 || m2 < 1 || c1 < 1 || c2 < 1 || m1 > t.ndir || m2 > t.ndir || c1 > t.nfrq ||
      c2 > t.nfrq)
    return;
  const std::size_t nd = static_cast<std::size_t>(t.ndir), nf = static_cast<std::size_t>(t.nfrq);
  // The first direction runs fastest, then the second, then the two frequencies, in step with the
  // loops of RWDRS2. With 2 directions and 3 frequencies, m1 = 2, m2 = 1, c1 = 3, c2 = 1 gives 1 +
  // 2 * (0 + 2 * 2) = 9.
  number = t.ref2[static_cast<std::size_t>(m1 - 1) +
                  nd * (static_cast<std::size_t>(m2 - 1) + nd * (static_cast<std::size_t>(c1 - 1) +
                                                                  nf * static_cast<std::size_t>(c2 - 1)))];
  status = 0;
}

// Writes a record for every ordered pair of waves, once: a repeated call returns at the second
// flag. Needs the first-order tables.
void RWDRS2(int& status) {
  status = 0;
  rw::Tables& t = state().tables;
  if (t.second) return;
  // The cast makes the whole product 64-bit, so a large table cannot overflow before it is
  // compared with the limit.
  const std::int64_t cells = static_cast<std::int64_t>(t.ndir) * t.ndir * t.nfrq * t.nfrq;
  if (!t.first || cells < 1 || cells > rw::kMaxPairs) {
    MSGPUT("The second-order reference records of $$$$$$ directions and $$$$$$ frequencies");
    MSGFIN(t.ndir);
    MSGFIN(t.nfrq);
    MSGPUT("exceed the room of the import ($$$$$$$$$ pairs). They are not written.");
    MSGFIN(static_cast<int>(rw::kMaxPairs));
    MSGUSE(2);
    status = -1;
    return;
  }
  t.ref2.assign(static_cast<std::size_t>(cells), 0);
  std::array<float, 14> rec{14, 0, 2, 2, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0};
  std::size_t cell = 0;
  for (int c2 = 1; c2 <= t.nfrq; ++c2)
    for (int c1 = 1; c1 <= t.nfrq; ++c1)
      for (int m2 = 1; m2 <= t.ndir; ++m2)
        for (int m1 = 1; m1 <= t.ndir; ++m1) {
          // Numbers carry on from the shared counter, after the first-order ones and any limits
          // made so far. Two directions and three frequencies take 36 numbers, 7 to 42 if no limit
          // was created.
          const int number = t.next++;
          t.ref2[cell++] = number;
          rec[1] = static_cast<float>(number);
          rec[5] = static_cast<float>(m1);
          rec[6] = t.dirs.values[static_cast<std::size_t>(m1 - 1)];
          rec[7] = static_cast<float>(m2);
          rec[8] = t.dirs.values[static_cast<std::size_t>(m2 - 1)];
          rec[10] = static_cast<float>(c1);
          rec[11] = t.freqs.values[static_cast<std::size_t>(c1 - 1)];
          rec[12] = static_cast<float>(c2);
          rec[13] = t.freqs.values[static_cast<std::size_t>(c2 - 1)];
          if (rw::put("WDRESREF", rec) < 0) {
            status = -1;
            // The second flag is still false here, so RWPAIR and RWIDX2 go on refusing look-ups.
            // Records already put and numbers already taken are not given back.
            t.ref2.clear();
            return;
          }
        }
  t.second = true;
}

int rwDirectionCount() { return state().tables.ndir; }
int rwFrequencyCount() { return state().tables.nfrq; }
// The span looks into the shared table and owns nothing; it must not be kept across a call of
// makeTables, which replaces the values.
std::span<const float> rwDirections() { return state().tables.dirs.values; }
std::span<const float> rwFrequencies() { return state().tables.freqs.values; }

namespace rw {
// Returns the reference number, or 0 with the cause. A line without a heading is matched on
// frequency alone.
int matchLine(const Lines& in, int line, std::optional<float> headingDeg, float period, float tolDir, float tolFr,
              std::string& cause) {
  const float dir = headingDeg ? radians(*headingDeg) : 0.0f, freq = frequencyOfPeriod(period, tolFr);
  int number = 0, st = 0;
  RWMTCH(headingDeg ? 0 : 2, dir, freq, number, tolDir, tolFr, st);
  if (st == 0) return number;
  const Tables& t = state().tables;
  const std::string where = lineOf(in, line) + ": ";
  const std::string of = " of " + (t.source.empty() ? std::string("the run's first file") : t.source) + ".";
  // The heading is tried first, so when both values are unknown the heading is named. The cause
  // stays empty when neither is at fault, as when a limit record could not be put.
  if (headingDeg && t.dirs.nearest(dir, radians(tolDir)) < 0)
    cause = where + "heading " + text(*headingDeg) + " is not among the headings" + of;
  else if (freq >= tolFr && t.freqs.nearest(freq, tolFr) < 0)
    cause = where + "period " + text(period) + " is not among the periods" + of;
  else
    cause.clear();
  return 0;
}
}  // namespace rw

}  // namespace wr
