// results/import/rsrqtf.cpp: the second-order transfer functions of one
// condition (RSRQTF). Each group is read in one pass: its records are
// sorted by direction pair (the pairs in order of first appearance, two
// pairs within "TOLER DIR DEG" in both headings counting as one) and, for
// the elevation groups, by point.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dalib.h"
#include "iffile/riffile.h"
#include "results/access/rsaccess.h"
#include "results/access/rsaccess_internal.h"
#include "results/import/rsimport.h"
#include "results/import/rsimport_internal.h"

namespace wr {
namespace {

using rsimp::num;
using rsimp::pad;

struct QtfGroup {
  std::string_view group, type, prefix;
  std::array<std::string_view, 6> texts;
};
constexpr std::array<QtfGroup, 4> kBodyGroups{{
    {"W2EXFDIF", "EXCIT-FOR-DIF", "FRCDIF",
     {"2nd order excit. force at diff. freq. in x-direc.", "2nd order excit. force at diff. freq. in y-direc.",
      "2nd order excit. force at diff. freq. in z-direc.", "2nd order excit. moment at diff.freq. about x-axis",
      "2nd order excit. moment at diff.freq. about y-axis", "2nd order excit. moment at diff.freq. about z-axis"}},
    {"W2EXFSUM", "EXCIT-FOR-SUM", "FRCSUM",
     {"2nd order excit. force at sum freq. in x-direc.", "2nd order excit. force at sum freq. in y-direc.",
      "2nd order excit. force at sum freq. in z-direc.", "2nd order excit. moment at sum freq. about x-axis",
      "2nd order excit. moment at sum freq. about y-axis", "2nd order excit. moment at sum freq. about z-axis"}},
    {"W2MOTDIF", "MOTION-DIF", "MOTDIF",
     {"2nd order motion at diff. freq. in x-direc.", "2nd order motion at diff. freq. in y-direc.",
      "2nd order motion at diff. freq. in z-direc.", "2nd order ang. motion at diff.freq. about x-axis",
      "2nd order ang. motion at diff.freq. about y-axis", "2nd order ang. motion at diff.freq. about z-axis"}},
    {"W2MOTSUM", "MOTION-SUM", "MOTSUM",
     {"2nd order motion at sum freq. in x-direc.", "2nd order motion at sum freq. in y-direc.",
      "2nd order motion at sum freq. in z-direc.", "2nd order ang. motion at sum freq. about x-axis",
      "2nd order ang. motion at sum freq. about y-axis", "2nd order ang. motion at sum freq. about z-axis"}},
}};

float deg(float radians) { return radians * 180.0f / 3.1415927f; }

struct PairData {
  float h1 = 0, h2 = 0;
  std::vector<float> fr1, fr2;
  std::array<std::vector<float>, 6> re, im;
  int count = 0;
  bool cut = false;
};

// The pairs of one set of records (a condition, or a point), in order of
// first appearance.
struct PairList {
  std::vector<PairData> pairs;
  std::map<std::pair<float, float>, int> exact;  // pair values met -> position
  bool full = false;
  bool seen = false;  // a record of this key was read
  float low = 0, high = 0;  // the range of the frequencies of its records

  // The position of the pair within tol, appended when new; -1 when the
  // list is full.
  int find(float h1, float h2, float tol) {
    const auto key = std::make_pair(h1, h2);
    if (auto it = exact.find(key); it != exact.end()) return it->second;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (std::fabs(pairs[i].h1 - h1) <= tol && std::fabs(pairs[i].h2 - h2) <= tol) {
        exact.emplace(key, static_cast<int>(i));
        return static_cast<int>(i);
      }
    }
    if (pairs.size() >= static_cast<std::size_t>(kRsMaxPairList)) {
      full = true;
      return -1;
    }
    PairData p;
    p.h1 = h1;
    p.h2 = h2;
    pairs.push_back(std::move(p));
    exact.emplace(key, static_cast<int>(pairs.size() - 1));
    return static_cast<int>(pairs.size() - 1);
  }
};

void orderError(std::string_view group) {
  MSGPUT("OIN file error: First order WDRESREF card");
  MSGPUT("referenced from second order response");
  MSGPUT("variable card:");
  MSGAPT(1, group);
  MSGUSE(2);
}

void tooManyPairs(std::string_view prefix) {
  MSGPUT("Internal buffer to small to contain all");
  MSGPUT("direction combinations for second order");
  MSGPUT("response variable");
  MSGAPT(1, prefix);
  MSGAPT(0, ". Some directions have been skipped.");
  MSGUSE(1);
}

void tooManyPoints(std::string_view what, std::string_view prefix, float h1, float h2) {
  MSGPUT("Internal buffer to small to contain all");
  MSGPUT(what);
  MSGAPT(1, prefix);
  MSGPUT("for wave directions $$$$G$$$ $$$$G$$$");
  MSGFRE(h1);
  MSGFRE(h2);
  MSGPUT(". Some data has been skipped.");
  MSGUSE(1);
}

// Reads the whole group: records whose key is wanted go to the list of
// that key, which also keeps the range of their frequencies. Body groups:
// key = the condition at R(2), reference at R(3), values from R(5), only
// the condition wanted. Elevation groups: key = the point at R(3),
// reference at R(2), values at R(9), R(10), every point. Returns -2 when
// the group is absent, -1 on a failure, 0 done.
int gather(std::string_view group, bool body, int wantKey, std::map<int, PairList>& lists,
           int& complexFlag) {
  complexFlag = -1;
  const float tol = rsacc::tolDir();
  int st = 0;
  RSEQ73(pad(group, 8), 0, st);
  if (st == 7303 || st == 7309) return -2;
  if (st != 0) return -1;
  std::vector<float> buf(kRsRecordRoom);
  for (;;) {
    std::string name = pad(group, 8);
    int nw = 0, len = kRsRecordRoom, gs = 0;
    GREC73(FText(name), nw, buf, len, gs);
    if (gs == 7303) return 0;
    if (gs != 0 && gs != 7304) return -1;
    rsimp::Record r;
    r.w.swap(buf);
    r.nw = std::clamp(nw, 0, kRsRecordRoom);
    const int key = body ? r.I(2) : r.I(3);
    const int refNo = body ? r.I(3) : r.I(2);
    if (body && key != wantKey) {
      buf.swap(r.w);
      continue;
    }
    // A body record's six components from R(5), an elevation record's
    // value at R(9), complex ones with their imaginary parts.
    if (!rsimp::complete(group, {key, refNo}, r, (body ? 15 : 9) + (r.I(4) == 1 ? 1 : 0))) {
      buf.swap(r.w);
      continue;
    }
    if (complexFlag == -1) complexFlag = r.I(4);
    const rsimp::Reference& ref = rsimp::reference(refNo);
    if (ref.status != 0) {
      buf.swap(r.w);
      return -1;
    }
    if (ref.order != 2) {
      orderError(group);
      buf.swap(r.w);
      return -1;
    }
    float h1 = 0, h2 = 0, f1 = 0, f2 = 0;
    bool hasPair = false;
    for (const rsimp::RefEntry& e : ref.entries) {
      if (e.kind == 1) {
        h1 = deg(e.v1);
        h2 = deg(e.v2);
        hasPair = true;
      } else if (e.kind == 2) {
        f1 = e.v1;
        f2 = e.v2;
      }
    }
    PairList& list = lists[key];
    list.low = list.seen ? std::min({list.low, f1, f2}) : std::min(f1, f2);
    list.high = list.seen ? std::max({list.high, f1, f2}) : std::max(f1, f2);
    list.seen = true;
    if (!hasPair) {
      buf.swap(r.w);
      continue;
    }
    const int at = list.find(h1, h2, tol);
    if (at >= 0) {
      PairData& p = list.pairs[static_cast<std::size_t>(at)];
      if (p.count >= kRsMaxPairPoints) {
        p.cut = true;
      } else {
        const bool cpx = r.I(4) == 1;
        p.fr1.push_back(f1);
        p.fr2.push_back(f2);
        const int comps = body ? 6 : 1;
        for (int c = 0; c < comps; ++c) {
          const int base = body ? 5 + 2 * c : 9;
          p.re[static_cast<std::size_t>(c)].push_back(r.R(base));
          p.im[static_cast<std::size_t>(c)].push_back(cpx ? r.R(base + 1) : 0.0f);
        }
        ++p.count;
      }
    }
    buf.swap(r.w);
  }
}

// The lowest and highest frequency widened by the records of one list.
void widen(const PairList& list, float& low, float& high) {
  if (!list.seen) return;
  low = std::min(low, list.low);
  high = std::max(high, list.high);
}

bool control(const std::string& name, std::string_view type, const std::string& text,
             std::string_view third, int cpx, float depth) {
  std::string t = pad(type, 16);
  std::vector<std::string> lines{pad(text, 72), pad("Angular Frequency (rad/s)", 72), pad(third, 72)};
  int c = cpx;
  float d = depth;
  int st = 0;
  RS2TCC("PUT", pad(name, 8), FText(t), TextArray(std::span<std::string>(lines)), c, d, st);
  return st == 0;
}

bool store(const std::string& name, PairData& p, int c, float fn) {
  int st = 0;
  RS2TCP(pad(name, 8), p.h1, p.h2, fn, p.count, p.fr1, p.fr2, p.re[static_cast<std::size_t>(c)],
         p.im[static_cast<std::size_t>(c)], st);
  return st == 0;
}

}  // namespace

void RSRQTF(float froude, int condition, float depth, float& low, float& high, int& status) {
  status = 0;
  int failed = 0;
  for (const QtfGroup& g : kBodyGroups) {
    std::map<int, PairList> lists;
    int cpx = -1;
    const int st = gather(g.group, true, condition, lists, cpx);
    if (st == -2) continue;
    if (st == -1) {
      status = 1;
      return;
    }
    PairList& list = lists[condition];
    widen(list, low, high);
    if (list.full) {
      tooManyPairs(g.prefix);
      ++failed;
    }
    for (int c = 0; c < 6; ++c) {
      if (!control(std::string(g.prefix) + num(c + 1), g.type, std::string(g.texts[c]), "Amplitude", cpx, depth)) {
        status = 1;
        return;
      }
    }
    for (PairData& p : list.pairs) {
      if (p.cut) {
        tooManyPoints("data for second order response variable", g.prefix, p.h1, p.h2);
        ++failed;
      }
      if (p.count == 0) continue;
      for (int c = 0; c < 6; ++c) {
        // RS2TCP reorders its arrays: every component keeps its own copy of
        // the frequencies.
        PairData q;
        q.h1 = p.h1;
        q.h2 = p.h2;
        q.count = p.count;
        q.fr1 = p.fr1;
        q.fr2 = p.fr2;
        q.re[0] = p.re[static_cast<std::size_t>(c)];
        q.im[0] = p.im[static_cast<std::size_t>(c)];
        if (!store(std::string(g.prefix) + num(c + 1), q, 0, froude)) ++failed;
      }
    }
  }
  const std::array<std::pair<std::string_view, std::string_view>, 2> elev{
      {{"W2FLUDIF", "ELVD"}, {"W2FLUSUM", "ELVS"}}};
  for (const auto& [group, prefix] : elev) {
    std::map<int, PairList> byPoint;
    int cpx = -1;
    const int st = gather(group, false, 0, byPoint, cpx);
    if (st == -2) continue;
    if (st == -1) {
      status = 1;
      return;
    }
    const int points = rsimp::count("WFKPOINT");
    for (int p = 1; p <= points; ++p) {
      if (!rsimp::exists("TRC.NAM", pad("ELEV" + num(p), 8))) continue;
      auto it = byPoint.find(p);
      if (it == byPoint.end()) continue;
      // Only the points with a first-order elevation count for the range.
      widen(it->second, low, high);
      if (it->second.full) {
        tooManyPairs("      ");
        ++failed;
      }
      const std::string name = std::string(prefix) + num(p);
      if (!rsimp::exists("2TC.NAM", pad(name, 8)) &&
          !control(name, group == "W2FLUDIF" ? "ELEV-DIF" : "ELEV-SUM",
                   "2nd order surface elev. at point FKPT" + num(p), "Elevation", cpx, depth)) {
        status = 1;
        return;
      }
      for (PairData& q : it->second.pairs) {
        if (q.cut) {
          tooManyPoints("data for QTFs of surface elevation", "      ", q.h1, q.h2);
          ++failed;
        }
        if (q.count == 0) continue;
        PairData copy = q;
        if (!store(name, copy, 0, froude)) ++failed;
      }
    }
  }
  if (failed > 0) status = 1;
}

}  // namespace wr
