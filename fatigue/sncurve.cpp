// fatigue/sncurve.cpp: the S-N curve record and its get operations.
#include "fatigue/sncurve.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/messag.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "fatigue/efaccess.h"

namespace wr {
namespace {

// Identifiers kept for the whole run. sn2Table is set only once both SN2 fields have been found,
// so a value above 0 means sn2Nam and sn2Thi can be used.
struct SnCurveState {
  SncFields snc;
  int sn2Table = 0;  // 0: SN2 not found (looked up again at the next call)
  int sn2Nam = 0;
  int sn2Thi = 0;
};

SnCurveState& state() {
  static SnCurveState s;
  return s;
}

int findCurve(int table, int nam, std::string_view name) { return efFindByKey(table, nam, name); }

}  // namespace

// The look-ups fill a local copy that replaces f only at the end, so a positive f.table marks a
// finished look-up. Only a missing SNC.NAM makes it fail; the results for the other fields are not
// tested, except that SLK's is kept in hasSlk.
bool resolveSncFields(SncFields& f) {
  if (f.table > 0) return true;
  SncFields r;
  int table = 0;
  if (!efLookUpField("SNC.NAM", table, r.nam)) return false;
  efLookUpField("SNC.TXT", table, r.txt);
  efLookUpField("SNC.TYP", table, r.typ);
  efLookUpField("SNC.PAR", table, r.par);
  efLookUpField("SNC.OPT", table, r.opt);
  efLookUpField("SNC.THI", table, r.thi);
  efLookUpField("SNC.UTS", table, r.uts);
  r.hasSlk = efLookUpField("SNC.SLK", table, r.slk);
  r.table = table;
  f = r;
  return true;
}

// The row iarec must exist and f must be resolved beforehand. SNC.UTS is not written, and no
// status comes back to the caller.
void snWriteRow(const SncFields& f, int iarec, std::string_view name, std::string_view text,
                std::string_view type, std::string_view tail2, std::string_view tail3,
                std::array<float, kSnParameters> par, std::array<float, kSnThickness> thi, float slk) {
  std::string key = padded(name, kSnNameLength);
  std::string txt = padded(text, kSnTextLength);
  std::string typ = padded(type, kSnTextLength);
  // Both option texts lie end to end in one buffer of 2 x 20 characters, which DSXCA1 takes as two
  // elements. The padding is what puts the second text at position 20.
  std::string options = padded(tail2, kSnOptionLength) + padded(tail3, kSnOptionLength);
  int nchar = kSnNameLength;
  DSXC1(JPUT, f.table, iarec, f.nam, FText(key), nchar);
  nchar = kSnTextLength;
  DSXC1(JPUT, f.table, iarec, f.txt, FText(txt), nchar);
  DSXC1(JPUT, f.table, iarec, f.typ, FText(typ), nchar);
  int nval = 2;
  nchar = kSnOptionLength;
  DSXCA1(JPUT, f.table, iarec, f.opt, TextArray(FText(options), kSnOptionLength), 2, nval, nchar);
  nval = kSnParameters;
  DSXRA1(JPUT, f.table, iarec, f.par, par, kSnParameters, nval);
  nval = kSnThickness;
  DSXRA1(JPUT, f.table, iarec, f.thi, thi, kSnThickness, nval);
  if (f.hasSlk) DSXR1(JPUT, f.table, iarec, f.slk, slk);
}

void EFSNGT(std::string_view name, FText type, FText text, TextArray options,
            std::span<float> par, int npar, std::span<float> thi, int& status) {
  SncFields& f = state().snc;
  // A table that cannot be resolved is treated like a missing name, so both end in the same
  // message and status -1.
  const int iarec = resolveSncFields(f) ? findCurve(f.table, f.nam, name) : JNOADR;
  if (iarec == JNOADR) {
    const std::size_t first = name.find_first_not_of(' ');
    MSGPUT("SN-curve named");
    MSGAPT(1, first == std::string_view::npos ? std::string_view() : name.substr(first));
    MSGAPT(1, "does not exist. Cannot get SN-curve data");
    MSGUSE(2);
    status = -1;
    return;
  }
  int nchar = 0;
  DSXC1(JGET, f.table, iarec, f.typ, type, nchar);
  DSXC1(JGET, f.table, iarec, f.txt, text, nchar);
  int nval = 0;
  DSXCA1(JGET, f.table, iarec, f.opt, options, 2, nval, nchar);
  if (npar > 0) DSXRA1(JGET, f.table, iarec, f.par, par, npar, nval);
  DSXRA1(JGET, f.table, iarec, f.thi, thi, kSnThickness, nval);
  status = 0;
}

// The curve is looked up before the action is examined, so an illegal action on an unknown name
// gives -1 and not -2. table, thiField and iarec are set together, because the transfer further
// down works on whichever of the two tables held the name.
void EFTSNC(std::string_view action, std::string_view name, std::span<float> thi, int& status) {
  SnCurveState& s = state();
  int table = 0;
  int thiField = 0;
  int iarec = JNOADR;
  if (resolveSncFields(s.snc)) {
    table = s.snc.table;
    thiField = s.snc.thi;
    iarec = findCurve(table, s.snc.nam, name);
  }
  if (iarec == JNOADR) {
    // SN2 is tried only after SNC has failed to give the curve. Until both fields are found the
    // table stays 0 and the look-up is repeated on the next miss.
    if (s.sn2Table <= 0) {
      int t = 0;
      if (efLookUpField("SN2.NAM", t, s.sn2Nam) && efLookUpField("SN2.THI", t, s.sn2Thi))
        s.sn2Table = t;
    }
    if (s.sn2Table > 0) {
      table = s.sn2Table;
      thiField = s.sn2Thi;
      iarec = findCurve(table, s.sn2Nam, name);
    }
  }
  const std::string_view shown = trimmedView(name);
  if (iarec == JNOADR) {
    MSGPUT(shown);
    MSGAPT(1, "is not an SN curve");
    MSGPUT("Cannot access thickness correction for");
    MSGAPT(1, shown);
    MSGUSE(2);
    status = -1;
    return;
  }
  const std::string_view op = trimmedView(action);
  int nval = kSnThickness;
  if (op == "GET") {
    DSXRA1(JGET, table, iarec, thiField, thi, kSnThickness, nval);
  } else if (op == "PUT") {
    // Starting from zeros covers a short span as well as a cleared correction: {25, 25, 0.25} is
    // stored as given, {0, 25, 0.25} becomes {0, 0, 0}, and {25} becomes {25, 0, 0}.
    std::array<float, kSnThickness> stored{};
    if (!thi.empty() && thi[0] > 0.0f) std::copy_n(thi.begin(), std::min<std::size_t>(thi.size(), 3), stored.begin());
    DSXRA1(JPUT, table, iarec, thiField, stored, kSnThickness, nval);
  } else {
    MSGPUT("PROGRAMMING ERROR: Illegal ACTION in EFTSNC");
    MSGPUT("EFTSNC called with ACTION:");
    MSGAPT(1, action);
    MSGAPT(0, ", SNCNAM:");
    MSGAPT(1, shown);
    MSGPUT("Cannot access thickness correction for");
    MSGAPT(1, shown);
    MSGUSE(2);
    status = -2;
    return;
  }
  status = 0;
}

void resetSnCurveForTest() { state() = SnCurveState{}; }

}  // namespace wr
