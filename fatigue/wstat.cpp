// fatigue/wstat.cpp: the wave statistics record, its writers' common steps
// and EFWSGT.
#include "fatigue/wstat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/callit.h"
#include "common/messag.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "platform/fixed_text.h"
#include "results/schema/rsnames.h"

namespace wr {
namespace {

constexpr int kOptionTextLength = 20;  // INP and ASP as written

// Field identifiers of tables WST and FUN, kept between calls. A table number of 0 or less marks a
// set whose lookup has not succeeded yet; wstFields and funFields test that before using it.
struct WstatState {
  WstFields wst;
  FunFields fun;
};

WstatState& state() {
  static WstatState s;
  return s;
}

// The text is padded into a local string first, because DSXC1 takes a writable buffer and the full
// field length, for writing as well as reading.
void putField(int table, int iarec, int field, std::string_view text, int length) {
  std::string t = padded(text, static_cast<std::size_t>(length));
  int nchar = length;
  DSXC1(JPUT, table, iarec, field, FText(t), nchar);
}

// Works on a copy because DEDYAR, which also does the reading in wsReadCells, wants a writable
// array while the caller's values are const.
void replaceReals(int table, int iarec, int field, const std::vector<float>& v) {
  std::vector<float> copy = v;
  int n = static_cast<int>(copy.size());
  DEDYAR(5, table, iarec, field, 1, n, copy);
}

// Names are laid end to end in slots of kWsNameLength characters, so name i starts at i *
// kWsNameLength. wsReadNames cuts them apart by the same rule, and the two must stay in step.
void replaceNames(int table, int iarec, int field, const std::vector<std::string>& names) {
  std::string packed;
  packed.reserve(names.size() * kWsNameLength);
  for (const std::string& n : names) packed += padded(n, kWsNameLength);
  int n = static_cast<int>(names.size());
  DEDYAC(5, table, iarec, field, 1, n, TextArray(std::span<char>(packed), kWsNameLength));
}

}  // namespace

// WST.NAM alone decides whether the table is there. The identifiers are gathered in a local record
// and kept only at the end, so a failed lookup leaves the cache empty and the next call tries
// again. The pointer refers to static storage; callers must test it for null.
const WstFields* wstFields() {
  WstFields& f = state().wst;
  if (f.table > 0) return &f;
  WstFields r;
  int table = 0;
  if (!efLookUpField("WST.NAM", table, r.nam)) return nullptr;
  efLookUpField("WST.TXT", table, r.txt);
  efLookUpField("WST.TYP", table, r.typ);
  efLookUpField("WST.PAR", table, r.par);
  efLookUpField("WST.HSI", table, r.hsi);
  efLookUpField("WST.TZI", table, r.tzi);
  efLookUpField("WST.PRB", table, r.prb);
  efLookUpField("WST.SPC", table, r.spc);
  efLookUpField("WST.SPR", table, r.spr);
  efLookUpField("WST.ASP", table, r.asp);
  efLookUpField("WST.INP", table, r.inp);
  r.table = table;
  f = r;
  return &f;
}

const FunFields* funFields() {
  FunFields& f = state().fun;
  if (f.table > 0) return &f;
  FunFields r;
  int table = 0;
  if (!efLookUpField("FUN.NAM", table, r.nam)) return nullptr;
  efLookUpField("FUN.TYP", table, r.typ);
  efLookUpField("FUN.PAR", table, r.par);
  r.table = table;
  f = r;
  return &f;
}

// JNOADR means either that no row has this name or that table WST could not be found.
int wsFindRow(std::string_view name) {
  const WstFields* f = wstFields();
  return f != nullptr ? efFindByKey(f->table, f->nam, name) : JNOADR;
}

int wsFindFunction(std::string_view name) {
  const FunFields* f = funFields();
  return f != nullptr ? efFindByKey(f->table, f->nam, name) : JNOADR;
}

int wsClassCount(std::span<const float> values) {
  std::vector<float> classes;
  for (const float v : values) {
    const bool known = std::any_of(classes.begin(), classes.end(),
                                   [v](float c) { return std::fabs(v - c) <= kWsClassTolerance; });
    if (!known) classes.push_back(v);
  }
  return static_cast<int>(classes.size());
}

int wsNewRow(int npar, int& status) {
  const WstFields* f = wstFields();
  status = 0;
  int iarec = JNOADR;
  if (f == nullptr) {
    status = -1;
    return JNOADR;
  }
  const std::array<int, 1> size{npar};
  const std::array<int, 1> field{f->par};
  DEDYRV(f->table, 1, size, field, iarec, status);
  // A status of 0 without a row becomes -1, so JNOADR never comes back together with status 0.
  if (status == 0 && iarec == JNOADR) status = -1;
  return status == 0 ? iarec : JNOADR;
}

void wsReportNotEstablished(std::string_view name, int status) {
  MSGPUT("Cannot establish wave statistics $$$$$$$$ status $$$$$$$$");
  MSGFTX(name);
  MSGFIN(status);
  MSGUSE(2);
}

// The table must already have been found, since the identifiers are used without a test; a row
// from wsNewRow guarantees that. The parameters must fit the count given to wsNewRow. Empty input
// and spectrum texts are not written, leaving those fields as they were.
void wsWriteRow(int iarec, const WsRecord& r) {
  const WstFields& f = *wstFields();
  putField(f.table, iarec, f.nam, r.name, kWsNameLength);
  putField(f.table, iarec, f.txt, r.text, kWsTextLength);
  putField(f.table, iarec, f.typ, r.type, r.typeLength);
  if (!r.input.empty()) putField(f.table, iarec, f.inp, r.input, kOptionTextLength);
  if (!r.spectrum.empty()) putField(f.table, iarec, f.asp, r.spectrum, kOptionTextLength);
  std::vector<float> par = r.par;
  int nval = static_cast<int>(par.size());
  DSXRA1(JPUT, f.table, iarec, f.par, par, nval, nval);
  replaceReals(f.table, iarec, f.hsi, r.hs);
  replaceReals(f.table, iarec, f.tzi, r.period);
  replaceReals(f.table, iarec, f.prb, r.prb);
  replaceNames(f.table, iarec, f.spc, r.spc);
  replaceNames(f.table, iarec, f.spr, r.spr);
}

void wsReadCells(int iarec, int max, std::vector<float>& hs, std::vector<float>& period,
                 std::vector<float>& prb) {
  const WstFields& f = *wstFields();
  const auto read = [&](int field, std::vector<float>& v) {
    // The buffer is given its full room before the read and then cut to the count returned. Each
    // column is cut on its own, so the three may differ in length.
    v.assign(static_cast<std::size_t>(std::max(max, 0)), 0.0f);
    int n = 0;
    DEDYAR(JGET, f.table, iarec, field, 0, n, v);
    v.resize(static_cast<std::size_t>(std::clamp(n, 0, max)));
  };
  read(f.hsi, hs);
  read(f.tzi, period);
  read(f.prb, prb);
}

void wsWriteNames(int iarec, int idfld, const std::vector<std::string>& names) {
  replaceNames(wstFields()->table, iarec, idfld, names);
}

// The names keep their padding to kWsNameLength. Code that compares them, such as
// wsDeleteUnnamedOchiRows, has to pad its own names likewise.
std::vector<std::string> wsReadNames(int iarec, int idfld, int n) {
  const WstFields& f = *wstFields();
  std::vector<std::string> names;
  if (n <= 0) return names;
  std::string packed(static_cast<std::size_t>(n) * kWsNameLength, ' ');
  int got = n;
  DEDYAC(JGET, f.table, iarec, idfld, 1, got, TextArray(std::span<char>(packed), kWsNameLength));
  got = std::clamp(got, 0, n);
  for (int i = 0; i < got; ++i)
    names.push_back(packed.substr(static_cast<std::size_t>(i) * kWsNameLength, kWsNameLength));
  return names;
}

int wsStoreScatter(std::string_view name, std::string_view text, std::vector<float> hs,
                   std::vector<float> tz, std::vector<float> prb, float total, int& status) {
  const int iarec = wsNewRow(kWsScatterPar, status);
  if (iarec == JNOADR) return JNOADR;
  WsRecord r;
  r.name = std::string(name);
  r.text = std::string(text);
  r.type = std::string(kWsScatter);
  // Class counts and the name lists take their sizes from hs and tz, so they must be made before
  // the vectors are moved into the record. Hs 1, 1, 2 with Tz 5, 6, 5 gives the parameters 2, 2
  // and total, provided the tolerance is below 1.
  r.par = {static_cast<float>(wsClassCount(hs)), static_cast<float>(wsClassCount(tz)), total};
  r.spc.assign(hs.size(), std::string(kWsPmShape));
  r.spr.assign(hs.size(), std::string(kWsNoSpreading));
  r.hs = std::move(hs);
  r.period = std::move(tz);
  r.prb = std::move(prb);
  wsWriteRow(iarec, r);
  return iarec;
}

// Does nothing when a function of this name exists, so it can be called after each stored diagram
// without making duplicates.
void wsEnsureShape(std::string_view name, std::string_view type) {
  const FunFields* f = funFields();
  if (f == nullptr || wsFindFunction(name) != JNOADR) return;
  const std::array<int, 1> size{kWsShapePar};
  const std::array<int, 1> field{f->par};
  int iarec = JNOADR;
  int status = 0;
  DEDYRV(f->table, 1, size, field, iarec, status);
  if (status != 0 || iarec == JNOADR) return;
  putField(f->table, iarec, f->nam, name, kWsNameLength);
  putField(f->table, iarec, f->typ, type, 16);
}

// Accepts JNOADR and answers false, so the result of wsFindFunction can be passed straight in.
bool wsIsOchiRow(int iarec) {
  const FunFields* f = funFields();
  if (f == nullptr || iarec == JNOADR) return false;
  std::string type(16, ' ');
  int nchar = 16;
  DSXC1(JGET, f->table, iarec, f->typ, FText(type), nchar);
  return trimmedView(type) == kWsOchiType;
}

// Passing JNOADR as the exception leaves out no row. The stored length is asked for first so that
// wsReadNames gets room for the whole list.
std::unordered_set<std::string> wsShapesNamedByOthers(int except) {
  const WstFields& f = *wstFields();
  std::unordered_set<std::string> used;
  forEachRowOfType("WST.NAM", "", kWsNameLength, [&](int, int, int iarec) {
    if (iarec == except) return true;
    int n = 0;
    DEDYLN(f.table, iarec, f.spc, n);
    for (std::string& name : wsReadNames(iarec, f.spc, n)) used.insert(std::move(name));
    return true;
  });
  return used;
}

void wsDeleteFunction(std::string_view name) {
  const int iarec = wsFindFunction(name);
  if (iarec != JNOADR) DEDYRD(funFields()->table, iarec);
}

// The names in use are collected once, before the loop; deleting FUN rows does not alter WST, so
// the set stays valid. A shape still named by any WST row is kept, so the row giving it up must be
// deleted or rewritten first. A shape listed twice is harmless: the second time its function is no
// longer found.
void wsDeleteUnnamedOchiRows(const std::vector<std::string>& shapes) {
  if (shapes.empty()) return;
  const std::unordered_set<std::string> stillNamed = wsShapesNamedByOthers(JNOADR);
  for (const std::string& shape : shapes) {
    const std::string name = padded(shape, kWsNameLength);
    if (wsIsOchiRow(wsFindFunction(name)) && !stillNamed.contains(name)) wsDeleteFunction(name);
  }
}

void wsCallNewHook(std::string_view name) {
  std::string n = padded(name, kWsNameLength);
  int word = 0;
  CALTXA("WSSNEW", FText(n), word);
}

// Turns the stored list of sea states into a matrix over sorted Hs and Tz classes. Cell (i, j) is
// prob[i + ld * j]: with ld 10, i 2 and j 3 it is element 32. Status is -1 for an unknown name, -2
// for no sea states and -3 when something exceeds its room; the counts are then 0 and the arrays
// untouched. Cells without a sea state are not written, so they keep what the caller put there.
void EFWSGT(std::string_view name, int ld, float tolHs, float tolTz, int& nhs,
            std::span<float> hs, int& ntz, std::span<float> tz, std::span<float> prob,
            int& status) {
  status = 0;
  nhs = 0;
  ntz = 0;
  const int iarec = wsFindRow(name);
  if (iarec == JNOADR) {
    status = -1;
    return;
  }
  const WstFields& f = *wstFields();
  int stored = 0;
  // The stored lengths are checked before reading because wsReadCells cuts at kWsMaxCells and
  // would hide any excess.
  for (const int field : {f.hsi, f.tzi, f.prb}) {
    int n = 0;
    DEDYLN(f.table, iarec, field, n);
    stored = std::max(stored, n);
  }
  if (stored > kWsMaxCells) {
    status = -3;
    return;
  }
  std::vector<float> h, t, p;
  wsReadCells(iarec, kWsMaxCells, h, t, p);
  // Only positions present in all three columns count as sea states.
  const std::size_t n = std::min({h.size(), t.size(), p.size()});
  if (n == 0) {
    status = -2;
    return;
  }
  const std::size_t roomHs = std::min(hs.size(), static_cast<std::size_t>(std::max(ld, 0)));
  // Class lists in the order met, each value within the tolerance of a
  // listed one joining it.
  const auto classes = [n](const std::vector<float>& v, float tol, std::size_t room,
                           std::vector<float>& out) {
    for (std::size_t s = 0; s < n; ++s) {
      const float x = v[s];
      if (std::any_of(out.begin(), out.end(), [&](float c) { return std::fabs(x - c) <= tol; }))
        continue;
      // Room is tested only when a new class is needed, so a full list still accepts values that
      // join a listed class.
      if (out.size() == room) return false;
      out.push_back(x);
    }
    return true;
  };
  std::vector<float> hc, tc;
  // The order of the tests matters: a zero or negative ld gives no room for Hs classes and fails
  // in the first one, before ld is converted to an unsigned size.
  if (!classes(h, tolHs, roomHs, hc) || !classes(t, tolTz, tz.size(), tc) ||
      static_cast<std::size_t>(ld) * tc.size() > prob.size()) {
    status = -3;
    return;
  }
  // A plain exchange sort, ascending.
  for (std::vector<float>* c : {&hc, &tc}) {
    // Sorting waits until the lists are complete, because which values become classes depends on
    // the order met.
    std::vector<float>& v = *c;
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
      for (std::size_t j = i + 1; j < v.size(); ++j)
        if (v[i] > v[j]) std::swap(v[i], v[j]);
  }
  std::vector<std::size_t> rows, cols;
  for (std::size_t s = 0; s < n; ++s) {
    rows.clear();
    cols.clear();
    for (std::size_t i = 0; i < hc.size(); ++i)
      if (std::fabs(h[s] - hc[i]) <= tolHs) rows.push_back(i);
    for (std::size_t j = 0; j < tc.size(); ++j)
      if (std::fabs(t[s] - tc[j]) <= tolTz) cols.push_back(j);
    // A value may lie within the tolerance of two classes. With tolHs 0.5 and Hs met as 1.0, 1.8,
    // 1.4, the classes are 1.0 and 1.8, and 1.4 matches both, so its probability goes into both
    // rows. When several sea states reach one cell, the last one stands.
    for (const std::size_t j : cols)
      for (const std::size_t i : rows) prob[i + static_cast<std::size_t>(ld) * j] = p[s];
  }
  std::copy(hc.begin(), hc.end(), hs.begin());
  std::copy(tc.begin(), tc.end(), tz.begin());
  nhs = static_cast<int>(hc.size());
  ntz = static_cast<int>(tc.size());
}

void resetWstatForTest() { state() = WstatState{}; }

}  // namespace wr
