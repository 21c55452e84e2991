// results/access/rslongterm.cpp: long-term responses, long-term fatigue and
// workability analyses.
#include "results/access/rslongterm.h"

#include <algorithm>
#include <cctype>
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

// The enumerators are positions in the name lists of LongTermState below, so both must be kept in
// the same order: lPar is 6 and picks "LTD.PAR", fHsv is 10 and picks "FAD.HSV". Inserting a field
// in one list alone shifts every handle after it.
enum : std::size_t { lNam, lTyp, lTxt, lDir, lFws, lLtd, lPar, lQjf, lXdm };
enum : std::size_t { fNam, fTxt, fSnc, fTdm, fDir, fFws, fSca, fPro, fSdm, fFad, fHsv, fTzv, fOcc, fPdm };
enum : std::size_t { wNam, wTxt, wDir, wSca, wOcc, wRva, wRms, wWad, wWam };

// Each set mixes the fields of a control table with those of the data table its address array
// points into, apart from the last list entries the split is visible in the prefix. The handles
// stay cached between calls and are resolved again when the current data set has changed.
struct LongTermState {
  FieldSet<9> ltc{{"LTC.NAM", "LTC.TYP", "LTC.TXT", "LTC.DIR", "LTC.FWS", "LTC.LTD", "LTD.PAR",
                   "LTD.QJF", "LTD.XDM"}};
  FieldSet<14> fac{{"FAC.NAM", "FAC.TXT", "FAC.SNC", "FAC.TDM", "FAC.DIR", "FAC.FWS", "FAC.SCA",
                    "FAC.PRO", "FAC.SDM", "FAC.FAD", "FAD.HSV", "FAD.TZV", "FAD.OCC", "FAD.PDM"}};
  // Used for deletion alone, which addresses these three by the literal positions 0, 1 and 2: the
  // name, the address array, and one field that stands for the data table.
  FieldSet<3> trc{{"TRC.NAM", "TRC.TFD", "TRD.FRQ"}};
  FieldSet<9> wac{{"WAC.NAM", "WAC.TXT", "WAC.DIR", "WAC.SCA", "WAC.OCC", "WAC.RVA", "WAC.RMS",
                   "WAC.WAD", "WAD.WAM"}};
};
LongTermState& state() {
  static LongTermState s;
  return s;
}

// Must succeed before tab or fld is used on the set: until then its handles are the initial zeros
// or belong to another data set.
template <std::size_t N>
bool ready(std::string_view routine, FieldSet<N>& f) {
  return rsacc::resolve(routine, f);
}
// The table handle goes with the field, not with the set: tab(f, lNam) gives the control table and
// tab(f, lPar) the data table of the same set.
template <std::size_t N>
int tab(const FieldSet<N>& f, std::size_t k) {
  return f.tables[k];
}
template <std::size_t N>
int fld(const FieldSet<N>& f, std::size_t k) {
  return f.ids[k];
}

// An empty second text leaves the message at one line. The name is supplied after both lines and
// fills the $ field of the first.
void missing(std::string_view first, std::string_view name, std::string_view second) {
  MSGPUT(first);
  if (!second.empty()) MSGPUT(second);
  MSGFTX(name);
  MSGUSE(2);
}

// Every tolerance test against a NaN is false, and the difference of two equal infinities is NaN
// too. A pair stored under such a key could not be found again, and repeating the put would append
// yet another pair, so it is refused before anything is written.
bool finiteKey(float dir, float fws, std::string_view kind, std::string_view name) {
  if (std::isfinite(dir) && std::isfinite(fws)) return true;
  MSGPUT(std::string(kind) + " $$$$$$$$: a direction or Froude number is not a number.");
  MSGPUT("Nothing stored");
  MSGFTX(name);
  MSGUSE(2);
  return false;
}

// The distinct directions and Froude numbers of a control row's pairs, in
// order of first appearance (as RSTRCW lists them).
void listPairs(const rsacc::CaseIndex& x, int& ndir, std::span<float> dirs, int& nfws,
               std::span<float> fws, int& status) {
  // The tolerances are read once here and not per case. The counts go on from the values passed
  // in, so the callers set ndir and nfws to 0 first.
  const float tolD = rsacc::tolDir();
  const float tolF = rsacc::tolFroude();
  // A value is new when it lies further than tol from all values listed so far. The comparison is
  // with the listed values, not with the merged ones: with tol 0.005 the directions 10.000, 10.004
  // and 10.008 list 10.000 and 10.008, because 10.004 was merged and does not carry the run on.
  const auto add = [&](std::vector<float>& seen, float v, float tol, int& n, std::span<float> out) {
    // Looking for a duplicate comes before the test for room, so a repeated value does not raise
    // status 1 when the span is exactly full.
    for (float s : seen)
      if (tol >= std::fabs(v - s)) return;
    if (n >= static_cast<int>(out.size())) {
      // The loop over the cases goes on after this, so a full direction list does not stop the
      // Froude numbers from being listed.
      status = 1;
      return;
    }
    out[static_cast<std::size_t>(n++)] = v;
    seen.push_back(v);
  };
  std::vector<float> sd, sf;
  for (int k = 0; k < x.size(); ++k) {
    const auto u = static_cast<std::size_t>(k);
    add(sd, x.d1[u], tolD, ndir, dirs);
    add(sf, x.fws[u], tolF, nfws, fws);
  }
}

// These rows have one direction, so the second query direction is a dummy that find ignores when
// pairOfDirs is false. When several pairs lie within the tolerances the first stored one wins.
int findPair(const rsacc::CaseIndex& x, float dir, float fws) {
  const int k = x.find(dir, 0.0f, false, fws, rsacc::tolDir(), rsacc::tolFroude());
  return k < 0 ? JNOADR : x.addr[static_cast<std::size_t>(k)];
}

// Whatever n held on entry is discarded; on return it is the number of values delivered. With 14
// values stored, room 10 and a span of 12, ten are read; with 6 stored, six.
void readReals(int idtab, int rec, int idfld, int room, int& n, std::span<float> out) {
  const int take = std::max(0, std::min<int>(room, static_cast<int>(out.size())));
  n = 0;
  // Without room there is nothing to ask for, and a count of 0 passed on would mean the whole
  // array.
  if (take == 0) return;
  // To the end of the array (n 0), cut at the room: asking for more than
  // is stored would be refused with a message.
  DEDYAR(JGET, idtab, rec, idfld, 1, n, out.first(static_cast<std::size_t>(take)));
}

// One element (1-based) of a real dynamic array; 0 when it is not there.
float realAt(int idtab, int rec, int idfld, int pos) {
  float v = 0.0f;
  int one = 1;
  DEDYAR(JGET, idtab, rec, idfld, pos, one, std::span<float>(&v, 1));
  return one == 1 ? v : 0.0f;
}

// Deletes a control row and the data records its address array names.
void deleteWithRecords(int ctab, int row, int afld, int dtab) {
  // The addresses are read before anything is deleted and the control row goes last, because its
  // address array is what leads to the data records.
  int n = 0;
  DEDYLN(ctab, row, afld, n);
  std::vector<int> addr(static_cast<std::size_t>(std::max(n, 0)));
  if (n > 0) DEDYIA(JGET, ctab, row, afld, 1, n, addr);
  // An element without an address has no record to delete and is passed over.
  for (int a : addr)
    if (a != JNOADR) DEDYRD(dtab, a);
  DEDYRD(ctab, row);
}

// The data record of the pair (dir, fws) of a control row: the stored one
// (action 5 when its heldField holds values, else a put), or a new record
// when the row has room for another pair (isNew). false with status 2
// (reported) or -1 when there is none.
bool pairRecord(const rsacc::CaseIndex& x, float dir, float fws, int dtab, int heldField,
                std::string_view kind, std::string_view name, int& rec, int& action, bool& isNew,
                int& status) {
  // The position found is 0-based and serves for the address as well as for the parallel arrays of
  // the control row.
  const int k = x.size() == 0 ? -1 : x.find(dir, 0.0f, false, fws, rsacc::tolDir(), rsacc::tolFroude());
  rec = JNOADR;
  action = JPUT;
  isNew = k < 0;
  if (!isNew) {
    rec = x.addr[static_cast<std::size_t>(k)];
    // A record can exist without values in heldField; it then takes a plain put, and a replace
    // (action 5) is used when there is something to replace.
    int held = 0;
    DEDYLN(dtab, rec, heldField, held);
    if (held > 0) action = 5;
    return true;
  }
  // The index reads back at most 360 directions of a row, so a 361st pair would be stored but not
  // found. The test comes before DEDYRN, so that a refusal leaves no data record behind without a
  // control row naming it.
  if (x.size() >= kRsMaxCases) {
    std::string lower(kind);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    MSGPUT(std::string(kind) + " $$$$$$$$ holds 360 pairs of wave direction and");
    MSGPUT("Froude number already. No " + lower + " data stored");
    MSGFTX(name);
    MSGUSE(2);
    status = 2;
    return false;
  }
  // The new record is not yet linked to the control row: the caller must append its address
  // together with the pair's direction and Froude number.
  int st = 0;
  DEDYRN(dtab, rec, st);
  if (st != 0 || rec == JNOADR) {
    status = -1;
    return false;
  }
  return true;
}

// The control row of a data put (dir, fws): JNOADR after the message when
// the fields, the row or a finite key is missing (status -1 or 2).
template <std::size_t N>
int putRow(std::string_view routine, FieldSet<N>& f, std::string_view kind, std::string_view name,
           float dir, float fws, int& status) {
  // The checks run in a fixed order: fields, row, key. A missing row therefore gives -1 even when
  // the direction is not finite, and 2 means that the row exists but the key was refused. Position
  // 0 of the field set must be the name field.
  status = 0;
  if (!ready(routine, f)) {
    status = -1;
    return JNOADR;
  }
  const int row = rsacc::findByName(tab(f, 0), fld(f, 0), name);
  if (row == JNOADR) {
    std::string lower(kind);
    // Just the first letter is lowered, to let the kind stand inside a sentence: "Workability"
    // style kinds become "No workability ... data stored".
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    missing(std::string(kind) + " named $$$$$$$$ does not exist", name, "No " + lower + " data stored");
    status = -1;
    return JNOADR;
  }
  if (!finiteKey(dir, fws, kind, name)) {
    status = 2;
    return JNOADR;
  }
  return row;
}

}  // namespace

// The tolerance is relative to the larger magnitude, since an absolute one would merge small
// probabilities. 1.0e-8 and 1.00005e-8 differ by 5e-13, within the allowed 1e-12, and are the
// same; 1.0e-8 and 1.1e-8 differ by 1e-9 and are not. Zero matches nothing but zero.
bool rsSameProbability(float a, float b) {
  // Equal infinities must be caught here, because their difference is NaN and would fail the test
  // below.
  if (a == b) return true;
  return std::fabs(a - b) <= 1.0e-4f * std::max(std::fabs(a), std::fabs(b));
}

// ---- long-term responses ----

namespace {
// The order is that of CaseFields: table, direction 1, direction 2, Froude number, record address.
// The 0 in third place tells the index that the row has no second direction.
rsacc::CaseFields ltcFields(const FieldSet<9>& f) {
  return {tab(f, lNam), fld(f, lDir), 0, fld(f, lFws), fld(f, lLtd)};
}
}  // namespace

// Anything but "PUT" is a get. A put on an existing name overwrites its type and text and leaves
// the pairs stored under it alone; a put must come before RSLTCP, which does not create the
// control row.
void RSLTCC(std::string_view action, std::string_view name, FText type, TextArray text,
            int& status) {
  status = 0;
  auto& f = state().ltc;
  if (!ready("RSLTCC", f)) {
    status = -1;
    return;
  }
  const int op = trimmedView(action) == "PUT" ? JPUT : JGET;
  int row = rsacc::findByName(tab(f, lNam), fld(f, lNam), name);
  if (row == JNOADR) {
    if (op == JGET) {
      missing("Long term response named $$$$$$$$ does not exist", name,
              "No long term response control data returned");
      status = -1;
      return;
    }
    if (!rsacc::nameFits("Long term response", name)) {
      status = 2;
      return;
    }
    row = rsacc::createNamedRow(tab(f, lNam), fld(f, lNam), name);
    if (row == JNOADR) {
      status = -1;
      return;
    }
  }
  int nchar = static_cast<int>(type.size());
  DSXC1(op, tab(f, lNam), row, fld(f, lTyp), type, nchar);
  // The field holds three lines: a longer text array is used up to its third line, a shorter one
  // as far as it goes.
  int nval = std::min(3, text.count());
  int nc = text.length();
  DSXCA1(op, tab(f, lNam), row, fld(f, lTxt), text, 3, nval, nc);
}

// Both counts are cleared before the first exit, so a failed call reports empty lists. Status 1
// can come back from listPairs when a span is too small.
void RSLTCW(std::string_view name, int& ndir, std::span<float> dirs, int& nfws,
            std::span<float> fws, int& status) {
  status = 0;
  ndir = nfws = 0;
  auto& f = state().ltc;
  if (!ready("RSLTCW", f)) {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(tab(f, lNam), fld(f, lNam), name);
  if (row == JNOADR) {
    missing("Long term response named $$$$$$$$ does not exist", name, {});
    status = -1;
    return;
  }
  listPairs(rsacc::caseIndex(ltcFields(f), row, false), ndir, dirs, nfws, fws, status);
}

namespace {
// The record of the pair of a long-term response, JNOADR after the
// messages when the row or the pair is missing.
int ltdRecord(std::string_view name, float dir, float fws, bool lowerCase, int& status) {
  // A missing row and a missing pair both give -1 and differ in the message alone. The field set
  // must have been resolved by the caller.
  auto& f = state().ltc;
  const int row = rsacc::findByName(tab(f, lNam), fld(f, lNam), name);
  if (row == JNOADR) {
    missing(lowerCase ? "long term response named $$$$$$$$ does not exist"
                      : "Long term response named $$$$$$$$ does not exist",
            name, "No long term response data returned");
    status = -1;
    return JNOADR;
  }
  const int rec = findPair(rsacc::caseIndex(ltcFields(f), row, false), dir, fws);
  if (rec == JNOADR) {
    MSGPUT("Long term response $$$$$$$$, for wave direction $$$$G$$$");
    MSGPUT("and Froude number $$$$G$$$ does not exist.");
    MSGPUT("No long term response data returned");
    MSGFTX(name);
    MSGFRE(dir);
    MSGFRE(fws);
    MSGUSE(2);
    status = -1;
  }
  // A pair that was not found falls through to here with rec still JNOADR, so the caller needs to
  // test the record and not the status.
  return rec;
}
}  // namespace

// npar goes in as the room for parameters and comes out as the number read; count is output alone,
// and the probabilities and values are limited to kRsMaxLongTermValues and the spans.
void RSLTCD(std::string_view name, float dir, float fws, int& count, std::span<float> prob,
            std::span<float> values, int& npar, std::span<float> par, int& status) {
  status = 0;
  count = 0;
  auto& f = state().ltc;
  if (!ready("RSLTCD", f)) {
    status = -1;
    return;
  }
  const int rec = ltdRecord(name, dir, fws, true, status);
  if (rec == JNOADR) return;
  const int dt = tab(f, lPar);
  int np = 0;
  readReals(dt, rec, fld(f, lPar), npar, np, par);
  npar = np;
  int nq = 0, nx = 0;
  readReals(dt, rec, fld(f, lQjf), kRsMaxLongTermValues, nq, prob);
  readReals(dt, rec, fld(f, lXdm), kRsMaxLongTermValues, nx, values);
  // Probabilities and values belong together by position, as RSLTCP writes both with one count;
  // the number of probabilities is the one reported.
  count = nq;
}

// Finds the value through its position: the first stored level that rsSameProbability accepts
// gives the element of the value array to read. There is no interpolation between levels.
void RSLTCV(std::string_view name, float dir, float fws, float probability, float& value,
            int& status) {
  status = 0;
  auto& f = state().ltc;
  if (!ready("RSLTCV", f)) {
    status = -1;
    return;
  }
  const int rec = ltdRecord(name, dir, fws, true, status);
  if (rec == JNOADR) return;
  std::array<float, kRsMaxLongTermValues> q{};
  int nq = 0;
  readReals(tab(f, lQjf), rec, fld(f, lQjf), kRsMaxLongTermValues, nq, q);
  for (int i = 0; i < nq; ++i)
    if (rsSameProbability(q[static_cast<std::size_t>(i)], probability)) {
      // The loop counts from 0 and the stored array from 1: a match at i = 2 reads element 3.
      value = realAt(tab(f, lXdm), rec, fld(f, lXdm), i + 1);
      return;
    }
  // No level matched. This is reported by the status alone, without a message, and value keeps
  // what the caller had in it.
  status = -2;
}

// Stores one pair, replacing its data when the pair exists within the tolerances. All refusals
// come before the first write to the control row.
void RSLTCP(std::string_view name, float dir, float fws, int count, std::span<const float> prob,
            std::span<const float> values, int npar, std::span<const float> par, int& status) {
  auto& f = state().ltc;
  const int row = putRow("RSLTCP", f, "Long term response", name, dir, fws, status);
  if (row == JNOADR) return;
  const int ctab = tab(f, lNam);
  if (count > kRsMaxLongTermValues) {
    // The readers take at most 10: more would be stored and never read.
    MSGPUT("Long term response $$$$$$$$: $$$$$ probability levels, at most 10.");
    MSGPUT("No long term response data stored");
    MSGFTX(name);
    MSGFIN(count);
    MSGUSE(2);
    status = 2;
    return;
  }
  // Counting by record addresses fits a storing routine, since the address array is the last one
  // appended for a pair and so marks the pair as complete.
  rsacc::CaseIndex& x = rsacc::caseIndex(ltcFields(f), row, true);
  const int dtab = tab(f, lPar);
  int rec = JNOADR, action = JPUT;
  bool isNew = false;
  if (!pairRecord(x, dir, fws, dtab, fld(f, lQjf), "Long term response", name, rec, action, isNew, status))
    return;
  // Direction, Froude number and address are parallel arrays tied together by position alone, so a
  // new pair must add exactly one element to each of the three.
  if (isNew) {
    const float rad = rsacc::toRadians(dir);
    rsacc::appendReal(ctab, row, fld(f, lDir), rad);
    rsacc::appendReal(ctab, row, fld(f, lFws), fws);
    rsacc::appendInt(ctab, row, fld(f, lLtd), rec);
    // The index gets the direction after its trip through radians, not dir itself. caseIndex
    // compares the last stored direction, converted back, with this one for exact equality; a
    // difference in the last bit would make it read the whole row again at the next use.
    x.append(rsacc::toDegrees(rad), 0.0f, fws, rec);
  }
  // The parameters need a test of their own, because action describes the probability array and a
  // record may hold one without the other.
  int held = 0;
  DEDYLN(dtab, rec, fld(f, lPar), held);
  rsacc::writeReals(dtab, rec, fld(f, lPar), held > 0 ? 5 : JPUT, npar, par);
  rsacc::writeReals(dtab, rec, fld(f, lQjf), action, count, prob);
  rsacc::writeReals(dtab, rec, fld(f, lXdm), action, count, values);
}

// ---- long-term fatigue ----

namespace {
rsacc::CaseFields facFields(const FieldSet<14>& f) {
  return {tab(f, fNam), fld(f, fDir), 0, fld(f, fFws), fld(f, fFad)};
}
}  // namespace

// The action selects the parts: "GET" reads text, curve and damage totals; "PUT" stores text and
// curve; "TDM" stores the totals alone; anything else stores all three. Each storing action
// creates a missing row.
void RSFACC(std::string_view action, std::string_view name, FText text, FText curve, int& count,
            std::span<float> damage, int& status) {
  status = 0;
  auto& f = state().fac;
  if (!ready("RSFACC", f)) {
    status = -1;
    return;
  }
  const std::string_view a = trimmedView(action);
  const int op = a == "GET" ? JGET : JPUT;
  const int ctab = tab(f, fNam);
  int row = rsacc::findByName(ctab, fld(f, fNam), name);
  if (row == JNOADR) {
    if (op == JGET) {
      missing("Long term fatigue named $$$$$$$$ does not exist", name,
              "No long term fatigue control data returned");
      status = -1;
      return;
    }
    if (!rsacc::nameFits("Long term fatigue", name)) {
      status = 2;
      return;
    }
    row = rsacc::createNamedRow(ctab, fld(f, fNam), name);
    if (row == JNOADR) {
      status = -1;
      return;
    }
  }
  if (a != "TDM") {
    int n1 = static_cast<int>(text.size());
    DSXC1(op, ctab, row, fld(f, fTxt), text, n1);
    int n2 = static_cast<int>(curve.size());
    DSXC1(op, ctab, row, fld(f, fSnc), curve, n2);
  }
  // A "PUT" ends here, leaving the stored totals and the caller's count as they were.
  if (a == "PUT") return;
  if (op == JGET) {
    // On a get, count is the room on entry and the number of totals delivered on return.
    int n = 0;
    readReals(ctab, row, fld(f, fTdm), count, n, damage);
    count = n;
  } else {
    const int n = std::max(0, std::min<int>(count, static_cast<int>(damage.size())));
    int held = 0;
    DEDYLN(ctab, row, fld(f, fTdm), held);
    // The totals of this calculation replace any stored before.
    rsacc::writeReals(ctab, row, fld(f, fTdm), held > 0 ? 5 : JPUT, n, damage);
    count = n;
  }
}

// Works as RSLTCW does, on the fatigue control table.
void RSFACW(std::string_view name, int& ndir, std::span<float> dirs, int& nfws,
            std::span<float> fws, int& status) {
  status = 0;
  ndir = nfws = 0;
  auto& f = state().fac;
  if (!ready("RSFACW", f)) {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(tab(f, fNam), fld(f, fNam), name);
  if (row == JNOADR) {
    missing("Long term fatigue named $$$$$$$$ does not exist", name, {});
    status = -1;
    return;
  }
  listPairs(rsacc::caseIndex(facFields(f), row, false), ndir, dirs, nfws, fws, status);
}

void RSFACD(std::string_view name, float dir, float fws, FText statistics, float& probability,
            float& damage, int& count, std::span<float> hs, std::span<float> tz,
            std::span<float> occ, std::span<float> pdm, int& status) {
  status = 0;
  damage = 0.0f;
  // count carries the caller's room in and the number of values out. It is saved before being
  // cleared, so that the early exits can report 0 and the reads below still know the room.
  const int room = count;
  count = 0;
  auto& f = state().fac;
  if (!ready("RSFACD", f)) {
    status = -1;
    return;
  }
  const int ctab = tab(f, fNam);
  const int row = rsacc::findByName(ctab, fld(f, fNam), name);
  if (row == JNOADR) {
    missing("Long term fatigue named $$$$$$$$ does not exist", name,
            "No long term fatigue data returned");
    status = -1;
    return;
  }
  const rsacc::CaseIndex& x = rsacc::caseIndex(facFields(f), row, false);
  const int k = x.find(dir, 0.0f, false, fws, rsacc::tolDir(), rsacc::tolFroude());
  if (k < 0) {
    MSGPUT("Long term fatigue $$$$$$$$, for wave direction $$$$G$$$");
    MSGPUT("and Froude number $$$$G$$$ does not exist.");
    MSGPUT("No long term fatigue data returned");
    MSGFTX(name);
    MSGFRE(dir);
    MSGFRE(fws);
    MSGUSE(2);
    status = -1;
    return;
  }
  // The index position is 0-based and the stored arrays are 1-based: the pair at k = 2 has its
  // statistics name, probability and damage in element 3 of their arrays.
  const int pos = k + 1;
  int one = 1;
  DEDYAC(JGET, ctab, row, fld(f, fSca), pos, one, TextArray(statistics, static_cast<int>(statistics.size())));
  probability = realAt(ctab, row, fld(f, fPro), pos);
  damage = realAt(ctab, row, fld(f, fSdm), pos);
  // The scatter values are in a separate record, while the name, probability and damage just read
  // belong to the control row.
  const int rec = x.addr[static_cast<std::size_t>(k)];
  const int dt = tab(f, fHsv);
  int n = 0;
  readReals(dt, rec, fld(f, fHsv), room, n, hs);
  readReals(dt, rec, fld(f, fTzv), room, n, tz);
  readReals(dt, rec, fld(f, fOcc), room, n, occ);
  readReals(dt, rec, fld(f, fPdm), room, n, pdm);
  count = n;
}

void RSFACP(std::string_view name, float dir, float fws, std::string_view statistics,
            float probability, float damage, int count, std::span<const float> hs,
            std::span<const float> tz, std::span<const float> occ, std::span<const float> pdm,
            int& status) {
  auto& f = state().fac;
  const int row = putRow("RSFACP", f, "Long term fatigue", name, dir, fws, status);
  if (row == JNOADR) return;
  const int ctab = tab(f, fNam);
  // The returned index is a reference into the shared cache, so the append further down updates
  // what later calls will search.
  rsacc::CaseIndex& x = rsacc::caseIndex(facFields(f), row, true);
  const int dt = tab(f, fHsv);
  int rec = JNOADR, action = JPUT;
  bool isNew = false;
  if (!pairRecord(x, dir, fws, dt, fld(f, fPdm), "Long term fatigue", name, rec, action, isNew, status))
    return;
  // A new pair adds one element to each of six parallel arrays of the control row. Leaving one out
  // would shift that array against the others for all later pairs, and RSFACD would then read
  // another pair's values.
  if (isNew) {
    const float rad = rsacc::toRadians(dir);
    rsacc::appendReal(ctab, row, fld(f, fDir), rad);
    rsacc::appendReal(ctab, row, fld(f, fFws), fws);
    // An empty name becomes a single blank, so that the append still has an element of at least
    // one character to write.
    std::string s = padded(statistics.substr(0, std::min<std::size_t>(statistics.size(), 72)),
                           std::max<std::size_t>(statistics.size(), 1));
    int one = 1;
    DEDYAC(JAPP, ctab, row, fld(f, fSca), 1, one, TextArray(std::span<char>(s), static_cast<int>(s.size())));
    rsacc::appendReal(ctab, row, fld(f, fPro), probability);
    rsacc::appendReal(ctab, row, fld(f, fSdm), damage);
    rsacc::appendInt(ctab, row, fld(f, fFad), rec);
    x.append(rsacc::toDegrees(rad), 0.0f, fws, rec);
  }
  // All four arrays share the action that pairRecord derived from the last of them, and the same
  // count, so they are put or replaced together.
  rsacc::writeReals(dt, rec, fld(f, fHsv), action, count, hs);
  rsacc::writeReals(dt, rec, fld(f, fTzv), action, count, tz);
  rsacc::writeReals(dt, rec, fld(f, fOcc), action, count, occ);
  rsacc::writeReals(dt, rec, fld(f, fPdm), action, count, pdm);
}

// ---- workability ----

void RSWACC(std::string_view action, std::string_view name, FText text, int& count,
            std::span<float> dirs, TextArray statistics, std::span<float> occ, int& status) {
  status = 0;
  auto& f = state().wac;
  if (!ready("RSWACC", f)) {
    status = -1;
    return;
  }
  // Anything but "PUT" is a get.
  const bool put = trimmedView(action) == "PUT";
  const int ctab = tab(f, wNam);
  int row = rsacc::findByName(ctab, fld(f, wNam), name);
  if (row == JNOADR) {
    if (!put) {
      missing("Workability analysis named $$$$$$$$ does not exist", name,
              "No workability analysis control data returned");
      status = -1;
      return;
    }
    if (!rsacc::nameFits("Workability analysis", name)) {
      status = 2;
      return;
    }
    row = rsacc::createNamedRow(ctab, fld(f, wNam), name);
    if (row == JNOADR) {
      status = -1;
      return;
    }
  }
  const int op = put ? JPUT : JGET;
  int nchar = static_cast<int>(text.size());
  DSXC1(op, ctab, row, fld(f, wTxt), text, nchar);
  // The size of the direction span also limits the other two arrays, so one n serves as the number
  // wanted for all three.
  const int n = std::max(0, std::min<int>(count, static_cast<int>(dirs.size())));
  const auto un = static_cast<std::size_t>(n);
  if (put) {
    std::vector<float> rad(un);
    // Stored in radians. The caller's array is then overwritten with the degrees computed back
    // from them, the same conversion a later get applies, so both give the caller the same rounded
    // values.
    for (std::size_t i = 0; i < un; ++i) rad[i] = dirs[i] * 0.017453292f;
    for (std::size_t i = 0; i < un; ++i) dirs[i] = rad[i] * 57.295776f;
    // Looks at the length of the very array it is about to write, because the three can differ:
    // one may hold values and need a replace while another is still empty and needs a put.
    const auto writeAll = [&](int idfld, auto write) {
      int held = 0;
      DEDYLN(ctab, row, idfld, held);
      write(held > 0 ? 5 : JPUT);
    };
    writeAll(fld(f, wDir), [&](int a) { rsacc::writeReals(ctab, row, fld(f, wDir), a, n, rad); });
    writeAll(fld(f, wSca), [&](int a) {
      int m = std::min(n, statistics.count());
      DEDYAC(a, ctab, row, fld(f, wSca), 1, m, statistics);
    });
    writeAll(fld(f, wOcc), [&](int a) { rsacc::writeReals(ctab, row, fld(f, wOcc), a, n, occ); });
    count = std::min<int>(n, static_cast<int>(occ.size()));
    return;
  }
  int nd = 0;
  readReals(ctab, row, fld(f, wDir), n, nd, dirs);
  for (int i = 0; i < nd; ++i) dirs[static_cast<std::size_t>(i)] *= 57.295776f;
  int ns = std::min(n, statistics.count());
  // A count of 0 would ask for the whole array, so the read is left out when there is no room.
  if (ns > 0) DEDYAC(JGET, ctab, row, fld(f, wSca), 1, ns, statistics);
  int no = 0;
  readReals(ctab, row, fld(f, wOcc), n, no, occ);
  count = no;
}

namespace {
// The second line of the message is chosen by the caller, since reading and storing routines both
// look up the row here; empty gives a one-line message.
int wacRow(std::string_view name, std::string_view second, int& status) {
  auto& f = state().wac;
  const int row = rsacc::findByName(tab(f, wNam), fld(f, wNam), name);
  if (row == JNOADR) {
    missing("Workability analysis named $$$$$$$$ does not exist", name, second);
    status = -1;
  }
  return row;
}
// Position (1-based) of the variable among the analysis' response
// variables, 0 when it is not there.
int variablePosition(int row, std::string_view variable) {
  auto& f = state().wac;
  const int ctab = tab(f, wNam);
  int n = 0;
  // The number of variables is taken from the address array, which RSWACP extends together with
  // the names.
  DEDYLN(ctab, row, fld(f, wWad), n);
  // Both sides are padded to one width before they are compared, so trailing blanks do not matter:
  // "ROLL" is compared as "ROLL" and four blanks with the 8 characters stored. The first match
  // wins.
  const std::string want = padded(variable, std::max<std::size_t>(variable.size(), 8));
  for (int i = 1; i <= n; ++i) {
    std::string v(8, ' ');
    int one = 1;
    DEDYAC(JGET, ctab, row, fld(f, wRva), i, one, TextArray(std::span<char>(v), 8));
    if (padded(v, want.size()) == want) return i;
  }
  return 0;
}
// Gives JNOADR when the element is not delivered.
int addressAt(int ctab, int row, int idfld, int pos) {
  int v = JNOADR;
  int one = 1;
  DEDYIA(JGET, ctab, row, idfld, pos, one, std::span<int>(&v, 1));
  return one == 1 ? v : JNOADR;
}
}  // namespace

void RSWACR(std::string_view name, int& count, TextArray names, int& status) {
  status = 0;
  // The caller's room is taken over before count is cleared for the early exits.
  const int room = count;
  count = 0;
  auto& f = state().wac;
  if (!ready("RSWACR", f)) {
    status = -1;
    return;
  }
  const int row = wacRow(name, {}, status);
  if (row == JNOADR) return;
  // The read is skipped for n = 0, because that count would ask for the whole array and not for
  // nothing.
  int n = std::max(0, std::min(room, names.count()));
  if (n > 0) DEDYAC(JGET, tab(f, wNam), row, fld(f, wRva), 1, n, names);
  count = n;
}

void RSWACD(std::string_view name, std::string_view variable, float& level, int& count,
            std::span<float> values, int& status) {
  status = 0;
  const int room = count;
  count = 0;
  auto& f = state().wac;
  if (!ready("RSWACD", f)) {
    status = -1;
    return;
  }
  const int row = wacRow(name, "No workability analysis data returned", status);
  if (row == JNOADR) return;
  const int i = variablePosition(row, variable);
  if (i == 0) {
    MSGPUT("Workability analysis named $$$$$$$$ for response");
    MSGPUT("variable $$$$$$$$ does not exist");
    MSGPUT("No workability analysis data returned");
    MSGFTX(name);
    MSGFTX(variable);
    MSGUSE(2);
    status = -1;
    return;
  }
  const int ctab = tab(f, wNam);
  level = realAt(ctab, row, fld(f, wRms), i);
  // The same position leads to the variable's level and to the address of its data record, as the
  // arrays run in parallel.
  const int rec = addressAt(ctab, row, fld(f, wWad), i);
  int n = 0;
  readReals(tab(f, wWam), rec, fld(f, wWam), room, n, values);
  count = n;
}

void RSWACP(std::string_view name, std::string_view variable, float level, int count,
            std::span<const float> values, int& status) {
  status = 0;
  auto& f = state().wac;
  if (!ready("RSWACP", f)) {
    status = -1;
    return;
  }
  const int row = wacRow(name, "No workability analysis data stored", status);
  if (row == JNOADR) return;
  const int ctab = tab(f, wNam);
  const int dt = tab(f, wWam);
  // The position decides the path: above 0 the variable's existing record is written again, 0
  // means a new record and a new entry in the control row.
  const int i = variablePosition(row, variable);
  int rec = JNOADR;
  int action = JPUT;
  if (i > 0) {
    rec = addressAt(ctab, row, fld(f, wWad), i);
    int held = 0;
    DEDYLN(dt, rec, fld(f, wWam), held);
    if (held > 0) action = 5;
  } else {
    int st = 0;
    // The record is created before the control row is touched, so a failure here leaves the row's
    // arrays equally long.
    DEDYRN(dt, rec, st);
    if (st != 0 || rec == JNOADR) {
      status = -1;
      return;
    }
    std::string v = padded(variable, std::max<std::size_t>(variable.size(), 1));
    int one = 1;
    // Name, level and address are appended as one group; variablePosition and RSWACD rely on their
    // having the same positions.
    DEDYAC(JAPP, ctab, row, fld(f, wRva), 1, one, TextArray(std::span<char>(v), static_cast<int>(v.size())));
    rsacc::appendReal(ctab, row, fld(f, wRms), level);
    rsacc::appendInt(ctab, row, fld(f, wWad), rec);
  }
  rsacc::writeReals(dt, rec, fld(f, wWam), action, count, values);
}

// Deletes a control row with all data records it names. Status 0 is done, 1 means that no row has
// the name, and -1 an unknown type or unresolved fields; a missing row gives no message here.
void rsDeleteLongTerm(std::string_view name, std::string_view type, int& status) {
  status = 0;
  const std::string_view t = trimmedView(type);
  auto& s = state();
  // The branches do nothing but choose these four handles: control table, name field, address
  // array and data table. A new type needs one more branch, and the deletion below stays as it is.
  int ctab = 0, nam = 0, afld = 0, dtab = 0;
  // Both types are kept in the same long-term response table and are deleted alike.
  if (t == "RESPONSE" || t == "SLAMMING") {
    if (!ready("RSDELF", s.ltc)) {
      status = -1;
      return;
    }
    ctab = tab(s.ltc, lNam);
    nam = fld(s.ltc, lNam);
    afld = fld(s.ltc, lLtd);
    dtab = tab(s.ltc, lPar);
  } else if (t == "FAT-CALC") {
    if (!ready("RSDELF", s.fac)) {
      status = -1;
      return;
    }
    ctab = tab(s.fac, fNam);
    nam = fld(s.fac, fNam);
    afld = fld(s.fac, fFad);
    dtab = tab(s.fac, fHsv);
  } else if (t == "WORKABILITY") {
    if (!ready("RSDELF", s.wac)) {
      status = -1;
      return;
    }
    ctab = tab(s.wac, wNam);
    nam = fld(s.wac, wNam);
    afld = fld(s.wac, wWad);
    dtab = tab(s.wac, wWam);
  } else if (t == "RES-VAR") {
    if (!ready("RSDELF", s.trc)) {
      status = -1;
      return;
    }
    ctab = tab(s.trc, 0);
    nam = fld(s.trc, 0);
    afld = fld(s.trc, 1);
    dtab = tab(s.trc, 2);
  } else {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(ctab, nam, name);
  if (row == JNOADR) {
    status = 1;
    return;
  }
  deleteWithRecords(ctab, row, afld, dtab);
}

// Drops the field handles, so the next call resolves them again. The case indexes are held
// elsewhere and are forgotten by forgetCaseIndexes.
void resetLongTermAccessForTest() { state() = LongTermState{}; }

}  // namespace wr
