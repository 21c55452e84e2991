// results/access/rstrc.cpp: the first-order transfer functions (TRC/TRD).
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dedyar.h"
#include "results/access/rsaccess.h"
#include "results/access/rsaccess_internal.h"

namespace wr {
namespace {

using rsacc::FieldSet;

// Stores and looks up first-order transfer functions by name, wave direction and Froude number. A
// TRC row holds the control data of one name plus parallel arrays of direction, Froude number and
// TRD record number; that TRD record holds the frequencies with real and imaginary parts. Calls
// resolve the fields, find the row by name, then use the row's case index to get from direction
// and Froude number to the record. Storing data needs an existing TRC row, and a new case must
// reach both the arrays and the index. These enumerators are positions in the field set.
enum : std::size_t { kNam, kTyp, kTxt, kCpx, kDep, kDir, kFws, kTfd, kFrq, kRea, kIma };

struct TrcState {
  // The names must stay in the order of the enumerators above, since ids() picks tables and fields
  // by those positions.
  FieldSet<11> f{{"TRC.NAM", "TRC.TYP", "TRC.TXT", "TRC.CPX", "TRC.DEP", "TRC.DIR", "TRC.FWS",
                  "TRC.TFD", "TRD.FRQ", "TRD.REA", "TRD.IMA"}};
};
TrcState& state() {
  static TrcState s;
  return s;
}

struct Ids {
  int trc, trd, nam, typ, txt, cpx, dep, dir, fws, tfd, frq, rea, ima;
};

// The fields span two tables, so the TRC number is taken from the name field and the TRD number
// from the frequency field. When this returns false, out has not been filled.
bool ids(std::string_view routine, Ids& out) {
  auto& f = state().f;
  if (!rsacc::resolve(routine, f)) return false;
  out = Ids{f.tables[kNam], f.tables[kFrq], f.ids[kNam], f.ids[kTyp], f.ids[kTxt],
            f.ids[kCpx],    f.ids[kDep],    f.ids[kDir], f.ids[kFws], f.ids[kTfd],
            f.ids[kFrq],    f.ids[kRea],    f.ids[kIma]};
  return true;
}

rsacc::CaseFields caseFields(const Ids& i) { return {i.trc, i.dir, 0, i.fws, i.tfd}; }

void missingName(std::string_view name, std::string_view second) {
  MSGPUT("Transfer function named $$$$$$$$ does not exist");
  if (!second.empty()) MSGPUT(second);
  MSGFTX(name);
  MSGUSE(2);
}

// The record of the case, JNOADR (after the message) when it does not exist.
int findCase(const Ids& i, int row, std::string_view name, float dir, float fws) {
  const rsacc::CaseIndex& x = rsacc::caseIndex(caseFields(i), row, false);
  const int k = x.find(dir, 0.0f, false, fws, rsacc::tolDir(), rsacc::tolFroude());
  if (k < 0) {
    rsacc::reportMissingCase("Transfer function", name, dir, fws);
    return JNOADR;
  }
  return x.addr[static_cast<std::size_t>(k)];
}

// A NaN fails every tolerance comparison, so a stored one could never be found again and each put
// would add another case.
bool finite(float dir, float fws, std::string_view kind, std::string_view name) {
  if (std::isfinite(dir) && std::isfinite(fws)) return true;
  MSGPUT(std::string(kind) + " $$$$$$$$: a direction or Froude number is not a number");
  MSGPUT("(a Froude number of a characteristic length of 0?). No data stored");
  MSGFTX(name);
  MSGUSE(2);
  return false;
}

}  // namespace

namespace rsacc {

void reportMissingCase(std::string_view kind, std::string_view name, float dir, float fws) {
  MSGPUT(std::string(kind) + " $$$$$$$$, for wave direction $$$$G$$$");
  MSGPUT("and Froude number $$$$G$$$ does not exist.");
  std::string third = "No " + std::string(kind) + " data returned";
  // Lowering the whole line and restoring its first letter turns "Transfer function" into "No
  // transfer function data returned". The cast to unsigned char is needed because tolower is
  // undefined for negative char values.
  for (auto& c : third) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  third[0] = 'N';
  MSGPUT(third);
  MSGFTX(name);
  MSGFRE(dir);
  MSGFRE(fws);
  MSGUSE(2);
}

void resetTrcState() { state() = TrcState{}; }

}  // namespace rsacc

// Lists the distinct directions and Froude numbers of one transfer function. Status 1 means that
// at least one list was too short for its values.
void RSTRCW(std::string_view name, int& ndir, std::span<float> dirs, int& nfws,
            std::span<float> fws, int& status) {
  status = 0;
  ndir = 0;
  nfws = 0;
  Ids i{};
  if (!ids("RSTRCW", i)) {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(i.trc, i.nam, name);
  if (row == JNOADR) {
    missingName(name, {});
    status = -1;
    return;
  }
  const rsacc::CaseIndex& x = rsacc::caseIndex(caseFields(i), row, false);
  const float tolD = rsacc::tolDir();
  const float tolF = rsacc::tolFroude();
  // The values listed so far, sorted, so that "is any listed value within
  // the tolerance" is a look-up; the lists keep the order of appearance.
  std::multiset<float> seenDir, seenFws;
  const auto near = [](const std::multiset<float>& s, float v, float tol) {
    if (!(tol >= 0.0f) || std::isnan(v)) return false;
    // The slack only widens the search window against rounding; the exact test in the loop
    // decides. For v = 90 and tol = 0.01 the slack is 0.1, so values from 89.89 to 90.11 are
    // examined.
    const float slack = tol + 1.0e-3f * std::max(1.0f, std::fabs(v));
    for (auto it = s.lower_bound(v - tol - slack); it != s.end() && *it <= v + tol + slack; ++it)
      if (tol >= std::fabs(v - *it)) return true;
    return false;
  };
  for (int k = 0; k < x.size(); ++k) {
    const auto u = static_cast<std::size_t>(k);
    // Values are compared with those already listed, not with their neighbours: with tolerance
    // 0.01, the series 0, 0.008, 0.015 lists 0 and 0.015.
    if (!near(seenDir, x.d1[u], tolD)) {
      if (ndir >= static_cast<int>(dirs.size())) {
        // The scan goes on after a full list, so the other list can still be completed.
        status = 1;
      } else {
        dirs[static_cast<std::size_t>(ndir++)] = x.d1[u];
        seenDir.insert(x.d1[u]);
      }
    }
    if (!near(seenFws, x.fws[u], tolF)) {
      if (nfws >= static_cast<int>(fws.size())) {
        status = 1;
      } else {
        fws[static_cast<std::size_t>(nfws++)] = x.fws[u];
        seenFws.insert(x.fws[u]);
      }
    }
  }
}

// Any action other than PUT reads, the reverse of the default in the point and curve routines.
void RSTRCC(std::string_view action, std::string_view name, FText type, TextArray text,
            int& complexFlag, float& depth, int& status) {
  status = 0;
  Ids i{};
  if (!ids("RSTRCC", i)) {
    status = -1;
    return;
  }
  const int op = trimmedView(action) == "PUT" ? JPUT : JGET;
  rsacc::moveControlData(
      op, {i.trc, i.nam, i.typ, i.txt, i.cpx, i.dep}, "Transfer function", name,
      [](std::string_view n) { missingName(n, "No transfer function control data returned"); }, type,
      text, complexFlag, depth, status);
}

void RSTRCD(std::string_view name, float dir, float fws, int& n, std::span<float> frq,
            std::span<float> rea, std::span<float> ima, int& status) {
  status = 0;
  n = 0;
  Ids i{};
  if (!ids("RSTRCD", i)) {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(i.trc, i.nam, name);
  if (row == JNOADR) {
    missingName(name, "No transfer function data returned");
    status = -1;
    return;
  }
  const int rec = findCase(i, row, name, dir, fws);
  if (rec == JNOADR) {
    status = -1;
    return;
  }
  // Each read is limited to the smaller of the caller's span and kRsMaxFrequencies.
  const auto room = [](std::span<float> s) {
    return s.first(std::min<std::size_t>(s.size(), kRsMaxFrequencies));
  };
  int nf = 0, nr = 0, ni = 0;
  DEDYAR(JGET, i.trd, rec, i.frq, 1, nf, room(frq));
  DEDYAR(JGET, i.trd, rec, i.rea, 1, nr, room(rea));
  DEDYAR(JGET, i.trd, rec, i.ima, 1, ni, room(ima));
  n = nf;
}

// Stores the data of one case, replacing it when direction and Froude number match a held case
// within the tolerances, else adding it. Status 2 marks refused input or a reached limit, -1 a
// missing name or a failed step.
void RSTRCP(std::string_view name, float dir, float fws, int& n, std::span<const float> frq,
            std::span<const float> rea, std::span<const float> ima, int& status) {
  status = 0;
  Ids i{};
  if (!ids("RSTRCP", i)) {
    n = 0;
    status = -1;
    return;
  }
  const int row = rsacc::findByName(i.trc, i.nam, name);
  if (row == JNOADR) {
    missingName(name, "No transfer function data stored");
    n = 0;
    status = -1;
    return;
  }
  if (!finite(dir, fws, "Transfer function", name)) {
    status = 2;
    return;
  }
  rsacc::CaseIndex& x = rsacc::caseIndex(caseFields(i), row, true);
  const int k = x.size() == 0
                    ? -1
                    : x.find(dir, 0.0f, false, fws, rsacc::tolDir(), rsacc::tolFroude());
  int rec = JNOADR;
  int action = JPUT;
  if (k >= 0) {
    rec = x.addr[static_cast<std::size_t>(k)];
    int held = 0;
    DEDYLN(i.trd, rec, i.frq, held);
    // The length of the frequency array decides for all three arrays, which are written together
    // below.
    if (held > 0) action = 5;
  } else {
    // The limits apply to new cases only; a held case can still be replaced when the function is
    // full.
    if (x.size() >= kRsMaxCases) {
      MSGPUT("Transfer function $$$$$$$$ holds 360 cases of wave direction and");
      MSGPUT("Froude number already. No transfer function data stored");
      MSGFTX(name);
      MSGUSE(2);
      status = 2;
      return;
    }
    // The distinct Froude numbers (merged within the tolerance) fill a
    // work area of 10: an 11th is refused.
    const float tolF = rsacc::tolFroude();
    const std::vector<float>& distinct = x.distinctFroude(tolF);
    // With 10 numbers held, a new direction at one of those Froude numbers is still accepted; only
    // a Froude number outside the tolerance of all ten is refused.
    if (static_cast<int>(distinct.size()) >= kRsMaxFroude &&
        std::none_of(distinct.begin(), distinct.end(),
                     [&](float g) { return std::fabs(fws - g) <= tolF; })) {
      MSGPUT("Transfer function $$$$$$$$ holds 10 Froude numbers already.");
      MSGPUT("No transfer function data stored");
      MSGFTX(name);
      MSGUSE(2);
      status = 2;
      return;
    }
    int st = 0;
    // The data record is reserved before the case arrays are touched, so a failure here leaves
    // them unchanged.
    DEDYRN(i.trd, rec, st);
    if (st != 0 || rec == JNOADR) {
      status = -1;
      return;
    }
    const float rad = rsacc::toRadians(dir);
    // Element k of these three arrays describes one case, so all three must grow together and in
    // the same order.
    rsacc::appendReal(i.trc, row, i.dir, rad);
    rsacc::appendReal(i.trc, row, i.fws, fws);
    rsacc::appendInt(i.trc, row, i.tfd, rec);
    // The index gets the direction converted back from the stored radians, so it carries the same
    // rounding as the database value. Without this step the index would lag behind the arrays.
    x.append(rsacc::toDegrees(rad), 0.0f, fws, rec);
  }
  rsacc::writeReals(i.trd, rec, i.frq, action, n, frq);
  rsacc::writeReals(i.trd, rec, i.rea, action, n, rea);
  rsacc::writeReals(i.trd, rec, i.ima, action, n, ima);
}

// Returns the value at a stored frequency without interpolating. The first frequency within the
// tolerance wins; if none matches, status is -2 and no message is given.
void RSTRCF(std::string_view name, float dir, float fws, float frequency, float& rea,
            float& ima, int& status) {
  status = 0;
  Ids i{};
  if (!ids("RSTRCF", i)) {
    status = -1;
    return;
  }
  const float tolFr = rsacc::tolFreq();
  const int row = rsacc::findByName(i.trc, i.nam, name);
  if (row == JNOADR) {
    missingName(name, "No transfer function data returned");
    status = -1;
    return;
  }
  const int rec = findCase(i, row, name, dir, fws);
  if (rec == JNOADR) {
    status = -1;
    return;
  }
  std::vector<float> f(10000);
  int nf = 0;
  DEDYAR(JGET, i.trd, rec, i.frq, 1, nf, f);
  int pos = -1;
  for (int k = 0; k < nf; ++k)
    if (tolFr >= std::fabs(frequency - f[static_cast<std::size_t>(k)])) {
      // DEDYAR positions count from 1, so a match at k = 0 reads element 1.
      pos = k + 1;
      break;
    }
  if (pos < 0) {
    status = -2;
    return;
  }
  int one = 1;
  DEDYAR(JGET, i.trd, rec, i.rea, pos, one, std::span<float>(&rea, 1));
  // The count is passed by reference, so it is set again before the second read.
  one = 1;
  DEDYAR(JGET, i.trd, rec, i.ima, pos, one, std::span<float>(&ima, 1));
}

// The case indexes are dropped along with the field states, so that no index built from an earlier
// database is used again.
void resetResultsAccessForTest() {
  rsacc::resetTrcState();
  rsacc::reset2tcState();
  rsacc::resetMacState();
  rsacc::resetPointState();
  rsacc::forgetCaseIndexes();
}

}  // namespace wr
