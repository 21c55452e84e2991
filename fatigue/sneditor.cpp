// fatigue/sneditor.cpp: the S-N curve editor (EFCSNC: the dialogs "Create
// SN curve" and "Change SN curve") and the thickness correction dialog
// (EFASNT).
//
// The editor keeps a working copy of a curve between events: the update
// event loads it (the defaults for a create, the named curve for a change)
// and fills the dialog; the accept event validates the input, derives the
// dependent parameters and writes the SNC row. A change starts from the
// curve named in the dialog at accept time, so a value the dialog does not
// show (the thickness correction) is that curve's own.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "common/callit.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "common/txtlib.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efcmds.h"
#include "fatigue/efdialog.h"
#include "fatigue/eflists.h"
#include "fatigue/efroom.h"
#include "fatigue/sncurve.h"

namespace wr {
namespace {

// Positions in SNC.PAR.
enum Par { kM0, kS0, kLogN0, kLogA0, kM1, kS1, kLogN1, kLogA1, kM2, kLogA2 };

// The type and option texts hold the stored spelling, not the dialog's. meanLogK0 has no field in
// the table: loadCurve computes it from logA0 and slk, and the accept step turns it back into
// logA0.
struct Curve {
  std::string text = std::string(kSnTextLength, ' ');
  std::string type = "USER";  // stored form
  std::string tail2 = std::string(kSnArbitraryTail);
  std::string tail3 = std::string(kSnAlignedWithSecond);
  std::array<float, kSnParameters> par{};
  std::array<float, kSnThickness> thi{};
  float slk = 0.0f;
  float meanLogK0 = 0.0f;  // logA0 + 2 SLK
};

// The identifiers here are separate from those EFSNGT and EFTSNC keep, so each side resolves its
// own, and a test reset of one leaves the other as it was.
struct SnEditorState {
  Curve work;
  SncFields snc;
};

SnEditorState& state() {
  static SnEditorState s;
  return s;
}

// Stochastic curves are offered when the switch is on and the table keeps
// the standard deviation of log10 K0.
bool stochasticEnabled(const SncFields& f) {
  int on = 0;
  EFSTCH("GET", on);
  return on != 0 && f.hasSlk;
}

// S0, logA0 and the mean log10 K0 stay 0, and the accept checks refuse 0 in the one that belongs
// to the chosen type. A new curve therefore cannot be stored until the user has entered it. M1 = 5
// agrees with the default tail for M0 = 3, since 2 * 3 - 1 = 5.
Curve defaults(bool stochastic) {
  Curve c;
  c.text = padded("NONE", kSnTextLength);
  c.type = stochastic ? "STOCHASTIC" : "USER";
  c.par[kM0] = 3.0f;
  c.par[kLogN0] = 7.0f;
  c.par[kM1] = 5.0f;
  return c;
}

// The curve of the row, in the working copy's form.
Curve loadCurve(const SncFields& f, int iarec) {
  Curve c;
  int nchar = kSnTextLength;
  DSXC1(JGET, f.table, iarec, f.txt, FText(c.text), nchar);
  std::string type(kSnTextLength, ' ');
  DSXC1(JGET, f.table, iarec, f.typ, FText(type), nchar);
  c.type = std::string(trimmedView(type));
  std::string options(2 * kSnOptionLength, ' ');
  int nval = 2;
  nchar = kSnOptionLength;
  DSXCA1(JGET, f.table, iarec, f.opt, TextArray(FText(options), kSnOptionLength), 2, nval, nchar);
  c.tail2 = options.substr(0, kSnOptionLength);
  c.tail3 = options.substr(kSnOptionLength, kSnOptionLength);
  nval = kSnParameters;
  DSXRA1(JGET, f.table, iarec, f.par, c.par, kSnParameters, nval);
  nval = kSnThickness;
  DSXRA1(JGET, f.table, iarec, f.thi, c.thi, kSnThickness, nval);
  if (f.hasSlk) DSXR1(JGET, f.table, iarec, f.slk, c.slk);
  // With logA0 = 12.6 and a deviation of 0.2 the mean is 13.0. Where the table has no SLK, slk
  // stays 0 and the mean equals logA0.
  c.meanLogK0 = c.par[kLogA0] + 2.0f * c.slk;
  return c;
}

// Only the first seven letters count, and they must be upper case. The accept step converts the
// dialog's choice with UPCASE before it asks.
bool isLibrary(std::string_view type) { return trimmedView(type).substr(0, 7) == "LIBRARY"; }

// The dialog fields of the parameters that are shown: plain, "A" (LogA)
// and "S" (Stochastic) sub-dialogs; empty where the sub-dialog has none.
struct ParField {
  Par par;
  std::string_view plain, logA, stochastic;
};
// logA1, S1 and logA2 have no entry because the accept step derives them. logN1 also has twin
// fields ending in "h", used with a horizontal third segment; those are filled and read outside
// the loops over this table.
constexpr std::array<ParField, 7> kParFields{{
    {kM0, "M0", "AM0", "SM0"},
    {kS0, "S0", "", "SlogK0"},  // the stochastic field holds the mean log10 K0
    {kLogN0, "logN0", "AlogN0", "SlogN0"},
    {kLogA0, "", "AlogA0", ""},
    {kM1, "M1", "AM1", "SM1"},
    {kLogN1, "logN1", "AlogN1", "SlogN1"},
    {kM2, "M2", "AM2", "SM2"},
}};


void reportCurve(std::string_view name, std::string_view what) {
  MSGPUT("SN curve");
  MSGAPT(1, trimmedView(name));
  MSGAPT(1, what);
}

// ---- update: load and fill ----

// The stochastic option buttons enabled or disabled; false when a mark
// cannot be stored.
bool markStochastic(bool change, bool stochastic) {
  int st = 0;
  AIVALD("Stochastic", stochastic ? -1 : 0, st);
  if (st == 0 && change) AIVALD("Uncertainty", stochastic ? -1 : 0, st);
  return st == 0;
}

// The plain and LogA sub-dialogs are both filled whatever the curve's type, the stochastic one
// only when it is enabled. The first field that cannot be stored sets status 1 and ends the
// filling, so the dialog may then be partly filled.
void fillDialog(bool change, bool stochastic, const Curve& c, int& status) {
  const auto put = [&](int st) {
    if (st != 0 && status == 0) status = 1;
    return st == 0;
  };
  status = 0;
  if (!markStochastic(change, stochastic)) {
    status = 1;
    return;
  }
  // TXEDIT edits its argument in place, so it gets a copy and the working curve keeps the stored
  // spelling of its type.
  std::string type = c.type;
  TXEDIT(FText(type), "Initial");
  if (!put(efPutText("Descr", c.text)) || !put(efPutText("SDescr", c.text)) ||
      !put(efPutAlt("Curvtype", type)) || !put(efPutAlt("Dir2segm", c.tail2)) ||
      !put(efPutAlt("ADir2segm", c.tail2)) || !put(efPutAlt("Dir3segm", c.tail3)) ||
      !put(efPutAlt("ADir3segm", c.tail3)))
    return;
  if (stochastic && (!put(efPutAlt("SDir2segm", c.tail2)) || !put(efPutAlt("SDir3segm", c.tail3))))
    return;
  for (const ParField& p : kParFields) {
    const float v = c.par[p.par];
    if (!p.plain.empty() && !put(efPutPositive(p.plain, v))) return;
    if (!p.logA.empty() && !put(efPutPositive(p.logA, v))) return;
    if (stochastic && !p.stochastic.empty() &&
        !put(efPutPositive(p.stochastic, p.par == kS0 ? c.meanLogK0 : v)))
      return;
  }
  if (!put(efPutPositive("logN1h", c.par[kLogN1])) ||
      !put(efPutPositive("AlogN1h", c.par[kLogN1])))
    return;
  if (stochastic && (!put(efPutPositive("SlogN1h", c.par[kLogN1])) ||
                     !put(efPutReal("SSdlK0", c.slk)) || !put(efPutReal("USdlK0", c.slk))))
    return;
}

// Status 1 reports a failed look-up or dialog transfer; cases explained to the user by a message
// go through efRefuse instead. The working copy is replaced only once the curve to show is known.
void updateEditor(bool change, int& status) {
  SnEditorState& s = state();
  status = 0;
  if (!resolveSncFields(s.snc)) {
    status = 1;
    return;
  }
  const bool stochastic = stochasticEnabled(s.snc);
  if (change && efUserCurveNames().empty()) {
    // Only the user's own curves can be changed.
    MSGPUT("No user defined SN curves exist");
    MSGPUT("The CHANGE command is terminated");
    MSGUSE(2);
    efRefuse(status);
    return;
  }
  if (change) {
    std::string name;
    const int st = efGetText("Name", name, kSnNameLength);
    // For this status the stochastic buttons are still marked before the update ends with status
    // 1; for other failures the dialog is left untouched.
    if (st == 1) {
      markStochastic(change, stochastic);
      status = 1;
      return;
    }
    if (st != 0) {
      status = 1;
      return;
    }
    const int iarec = efFindByKey(s.snc.table, s.snc.nam, name);
    if (iarec == JNOADR) {
      reportCurve(name, "does not exist.");
      MSGUSE(2);
      efRefuse(status);
      return;
    }
    s.work = loadCurve(s.snc, iarec);
  } else {
    s.work = defaults(stochastic);
  }
  fillDialog(change, stochastic, s.work, status);
}

// ---- accept ----

// Reads a parameter field: a field the dialog lacks keeps the value, a
// failed read gives 0.
void readParameter(std::string_view ident, float& value) {
  // An empty identifier means the chosen sub-dialog has no such field, and the value then stays
  // what the curve already had. A failed read must give 0 and not the old value, so that the
  // accept checks can refuse a required parameter.
  if (ident.empty()) return;
  float v = 0.0f;
  const int st = efGetReal(ident, v);
  if (st == 1) return;
  value = st == 0 ? v : 0.0f;
}

// The logarithm is taken in double and rounded to the stored precision. The argument must be above
// 0, which callers make sure of first.
float log10f32(float x) { return static_cast<float>(std::log10(static_cast<double>(x))); }
float pow10f32(float x) { return static_cast<float>(std::pow(10.0, static_cast<double>(x))); }

// "Non-consistent value of NAME = VALUE" and the rest of the line.
void inconsistent(std::string_view name, float value, std::string_view tail = {}) {
  MSGPUT("Non-consistent value of $$$$$$$$ = $$$$$$G$$$" + std::string(tail));
  MSGFTX(name);
  MSGFRE(value);
}

// Questions of name, room and ownership are settled first, then the input is read, completed from
// the segment options, checked and turned into dependent values. Nothing is written to the
// database before the checks pass, except in the UNCERTAINTY branch, which has a short path of its
// own.
void acceptEditor(bool change, int& status) {
  SnEditorState& s = state();
  status = 0;
  std::string name;
  std::string choice;
  if (!resolveSncFields(s.snc) || efGetText("Name", name, kSnNameLength) != 0 ||
      efGetText("Curvtype", choice, kSnOptionLength) != 0) {
    status = 1;
    return;
  }
  const SncFields& f = s.snc;
  std::string type(trimmedView(choice));
  UPCASE(FText(type));
  const std::string_view shown = trimmedView(name);
  const std::string_view notDone = change ? "is NOT modified" : "is NOT created";
  if (shown.empty()) {
    MSGPUT("No SN curve name given. SN curve");
    MSGAPT(1, notDone);
    MSGUSE(2);
    efRefuse(status);
    return;
  }
  int iarec = efFindByKey(f.table, f.nam, name);
  if (!change && iarec != JNOADR) {
    reportCurve(name, "exists. Names must be unique.");
    MSGAPT(1, "SN curve is NOT created.");
    MSGUSE(2);
    efRefuse(status);
    return;
  }
  // Asked after the uniqueness test, so a duplicate name gets its own message even when the list
  // is full. A change adds no row and needs no room.
  if (!change && !efListHasRoom(EfNamed::SnCurve, 1)) {
    efRefuse(status);
    return;
  }
  // UNCERTAINTY needs an existing curve even in a create. As a create has already refused existing
  // names, that type can only go through as a change.
  if ((change || type == "UNCERTAINTY") && iarec == JNOADR) {
    reportCurve(name, "does not exist. SN curve");
    MSGAPT(1, notDone);
    MSGUSE(2);
    efRefuse(status);
    return;
  }
  // The protection looks at the type stored in the row, because the type chosen in the dialog may
  // differ from it.
  if (iarec != JNOADR && change) {
    std::string stored(kSnTextLength, ' ');
    int nchar = kSnTextLength;
    DSXC1(JGET, f.table, iarec, f.typ, FText(stored), nchar);
    if (isLibrary(stored)) {
      reportCurve(name, "is a library curve. Library curves may not be changed by the user.");
      MSGUSE(2);
      efRefuse(status);
      return;
    }
  }
  const bool stochasticType = type == "STOCHASTIC" || type == "UNCERTAINTY";
  if (stochasticType && !stochasticEnabled(f)) {
    MSGPUT("Stochastic curves are currently not allowed");
    MSGUSE(2);
    efRefuse(status);
    return;
  }
  Curve c = change ? loadCurve(f, iarec) : defaults(stochasticEnabled(f));
  // Only TYP and SLK are written here. The curve becomes STOCHASTIC whatever its type was, and the
  // branch returns before the parameter fields are read or checked.
  if (type == "UNCERTAINTY") {
    float slk = 0.0f;
    if (efGetReal("USdlK0", slk) != 0) {
      status = 1;
      return;
    }
    std::string stochastic = padded("STOCHASTIC", kSnTextLength);
    int nchar = kSnTextLength;
    DSXC1(JPUT, f.table, iarec, f.typ, FText(stochastic), nchar);
    DSXR1(JPUT, f.table, iarec, f.slk, slk);
    MSGPUT("SN-curve");
    MSGAPT(1, shown);
    MSGAPT(1, "modified");
    MSGUSE(0);
    CALTXT("SNMCSN", FText(name));
    return;
  }
  if (isLibrary(type)) {
    MSGPUT("Library curves may not be created by the user");
    MSGUSE(2);
    efRefuse(status);
    return;
  }
  if (type != "USER" && type != "LOGA" && type != "STOCHASTIC") {
    MSGPUT("Unknown type of SN curve:");
    MSGAPT(1, trimmedView(choice));
    MSGUSE(2);
    efRefuse(status);
    return;
  }
  const bool logA = type == "LOGA";
  const bool stochastic = type == "STOCHASTIC";
  // The description of the LogA and Stochastic sub-dialogs is "SDescr".
  if (efGetText(logA || stochastic ? "SDescr" : "Descr", c.text, kSnTextLength) != 0)
    c.text.assign(kSnTextLength, ' ');
  const std::string_view prefix = logA ? "A" : stochastic ? "S" : "";
  if (efGetText(std::string(prefix) + "Dir2segm", c.tail2, kSnOptionLength) != 0 ||
      efGetText(std::string(prefix) + "Dir3segm", c.tail3, kSnOptionLength) != 0) {
    status = 1;
    return;
  }
  // The sub-dialog of the chosen type decides which fields are read. LogA has none for S0, so S0
  // keeps its loaded value until it is derived from logA0. For a stochastic curve the S0 entry
  // delivers the mean log10 K0 instead, which must not land in S0.
  for (const ParField& p : kParFields) {
    const std::string_view ident = logA ? p.logA : stochastic ? p.stochastic : p.plain;
    readParameter(ident, p.par == kS0 && stochastic ? c.meanLogK0 : c.par[p.par]);
  }
  const std::string_view tail2 = std::string_view(c.tail2).substr(0, 3);
  const std::string_view tail3 = std::string_view(c.tail3).substr(0, 3);
  // A horizontal third segment takes logN1 from the "h" field, replacing what the loop read. This
  // has to come before the segment rules below, which may set logN1 back to 0.
  if (tail3 == "Hor") {
    float v = 0.0f;
    c.par[kLogN1] = efGetReal(std::string(prefix) + "logN1h", v) == 0 ? v : 0.0f;
  }
  // Cleared first, so that a stochastic curve changed to USER or LOGA does not keep its old
  // deviation. For the same reason a dialog without the field gives 0 here and not the loaded
  // value.
  c.slk = 0.0f;
  if (stochastic) readParameter("SSdlK0", c.slk);
  float& m0 = c.par[kM0];
  float& m1 = c.par[kM1];
  float& m2 = c.par[kM2];
  float& logN1 = c.par[kLogN1];
  // A second segment that is default, aligned or horizontal runs to the end of the curve: logN1 =
  // 0 and M2 = 0 mean no third segment, and the third option is then ignored. With M0 = 3 the
  // default tail gets M1 = 5. Only for other options does the third one count, aligned copying M1
  // and horizontal giving M2 = 0.
  if (tail2 == "Def") {
    m1 = 2.0f * m0 - 1.0f;
    logN1 = 0.0f;
    m2 = 0.0f;
  } else if (tail2 == "Ali") {
    m1 = m0;
    logN1 = 0.0f;
    m2 = 0.0f;
  } else if (tail2 == "Hor") {
    m1 = 0.0f;
    logN1 = 0.0f;
    m2 = 0.0f;
  } else if (tail3 == "Ali") {
    m2 = m1;
  } else if (tail3 == "Hor") {
    m2 = 0.0f;
  }
  // Checks: each failure adds a line; all are made.
  bool bad = false;
  const auto check = [&](bool failed, std::string_view field, float value,
                         std::string_view tail = {}) {
    if (!failed) return;
    inconsistent(field, value, tail);
    bad = true;
  };
  check(m0 <= 0.0f, "M0", m0);
  if (stochastic) {
    if (c.meanLogK0 <= 0.0f) {
      MSGPUT("Non-consistent value of  log(K0) = $$$$$$G$$$");
      MSGFRE(c.meanLogK0);
      bad = true;
    }
  }
  // S0 must be derived before it is used below. With logA0 = 13, logN0 = 7 and M0 = 3 it becomes
  // 10^((13 - 7) / 3) = 100. The guard avoids a division by zero when M0 has already been refused.
  if (logA) {
    check(c.par[kLogA0] <= 0.0f, "logA0", c.par[kLogA0]);
    if (c.par[kLogA0] > 0.0f && m0 > 0.0f)
      c.par[kS0] = pow10f32((c.par[kLogA0] - c.par[kLogN0]) / m0);
  }
  // A stochastic curve is exempt because its S0 is derived only after the checks.
  if (!stochastic) check(c.par[kS0] <= 0.0f, "S0", c.par[kS0]);
  check(c.par[kLogN0] <= 0.0f, "logN0", c.par[kLogN0]);
  // logN1 = 0 passes, as it stands for a curve without a third segment. With logN0 = 7, a logN1 of
  // 6.5 or 7 is refused and 8 is accepted.
  check(logN1 > 0.0f && logN1 <= c.par[kLogN0], "logN1", logN1, " <= logN0");
  // M1 and M2 have to be positive only where the user enters them; the zeros set for horizontal or
  // absent segments are legal. Positive slopes may not decrease from one segment to the next, but
  // equal ones pass, which aligned segments need.
  const bool arbitrary2 = tail2 != "Def" && tail2 != "Ali" && tail2 != "Hor";
  check(arbitrary2 && m1 <= 0.0f, "M1", m1);
  check(m1 > 0.0f && m1 < m0, "M1", m1, " <= m0");
  check(arbitrary2 && tail3 != "Ali" && tail3 != "Hor" && m2 <= 0.0f, "M2", m2);
  check(m2 > 0.0f && m2 < m1, "M2", m2, " <= m1");
  if (bad) {
    MSGPUT("SN-curve");
    MSGAPT(1, shown);
    MSGAPT(1, notDone);
    MSGUSE(2);
    efRefuse(status);
    return;
  }
  // Dependent values.
  float& s0 = c.par[kS0];
  float& logA0 = c.par[kLogA0];
  // The stored logA0 lies two standard deviations below the mean: a mean of 13 with a deviation of
  // 0.2 gives 12.6, and with logN0 = 7 and M0 = 3, S0 is about 73.6. Other types start from S0:
  // 100 gives logA0 = 3 * 2 + 7 = 13.
  if (stochastic) {
    logA0 = c.meanLogK0 - 2.0f * c.slk;
    s0 = pow10f32((logA0 - c.par[kLogN0]) / m0);
  } else {
    logA0 = m0 * log10f32(s0) + c.par[kLogN0];
  }
  // Both segments must meet at S0. With S0 = 100, logA0 = 13, M0 = 3 and M1 = 5, logA1 = 13 + 2 *
  // 2 = 17, and 17 - 5 * 2 is again logN0 = 7. A horizontal segment gets 0.
  c.par[kLogA1] = m1 > 0.0f && s0 > 0.0f ? logA0 + (m1 - m0) * log10f32(s0) : 0.0f;
  // S1 is the stress at which the second segment reaches logN1. For logN1 = 8 in the same example,
  // log10 S1 = 2 - (8 - 7) / 5 = 1.8, so S1 is about 63.1. Without a third segment it is 0, which
  // also makes logA2 0 below.
  c.par[kS1] = logN1 > 0.0f && s0 > 0.0f && m1 > 0.0f
                   ? pow10f32(log10f32(s0) - (logN1 - c.par[kLogN0]) / m1)
                   : 0.0f;
  // The same meeting condition at S1: M2 = 7 gives 17 + 2 * 1.8 = 20.6, and 20.6 - 7 * 1.8 = 8 =
  // logN1. It depends on logA1 and S1, so the three values must be computed in this order.
  c.par[kLogA2] =
      m2 > 0.0f && c.par[kS1] > 0.0f ? c.par[kLogA1] + (m2 - m1) * log10f32(c.par[kS1]) : 0.0f;
  // The row is made only now, so refused input leaves no empty row behind. A change writes into
  // the row found by name at the start.
  if (!change) {
    int st = 0;
    DSRECN(f.table, iarec, st);
    if (st != 0 || iarec == JNOADR) {
      MSGPUT("Cannot establish SN-curve");
      MSGAPT(1, shown);
      MSGAPT(1, "status");
      MSGAPI(1, st);
      MSGUSE(2);
      status = 1;
      return;
    }
  }
  std::string key = padded(name, kSnNameLength);
  snWriteRow(f, iarec, key, c.text, type, c.tail2, c.tail3, c.par, c.thi, c.slk);
  s.work = c;
  MSGPUT("SN-curve");
  MSGAPT(1, shown);
  MSGAPT(1, change ? "modified" : "created");
  MSGUSE(0);
  // SNMCSN is called for changes only, here and in the UNCERTAINTY branch, and after the row has
  // been written.
  if (change) CALTXT("SNMCSN", FText(key));
}

// ---- thickness correction ----

constexpr std::string_view kNone = "None";
constexpr std::string_view kStandard = "Standard T curve";
constexpr std::string_view kArbitrary = "Arbitrary";

// The kind is not stored but recognised from the three values. An exponent near 0 means no
// correction whatever the thicknesses are. {25, 25, 0.25} is the standard curve, since the
// thicknesses may differ by less than a thousandth of the reference. With a reference of 0 that
// test cannot hold, so {0, 0, 0.25} counts as arbitrary.
std::string_view correctionKind(const std::array<float, kSnThickness>& t) {
  if (std::fabs(t[2]) < 0.001f) return kNone;
  if (std::fabs(t[2] - 0.25f) < 0.001f && std::fabs(t[0] - t[1]) < 0.001f * t[0]) return kStandard;
  return kArbitrary;
}

}  // namespace

// A newly chosen name in the change dialog takes the same path as opening it, so the whole dialog
// is reloaded from the named curve.
void EFCSNC(std::string_view action, int& status) {
  const std::string_view code = trimmedView(action);
  if (code == "Cre+SNC+Upd") {
    updateEditor(false, status);
  } else if (code == "Cha+SNC+Upd" || code == "Cha+SNC+Nam+Upd") {
    updateEditor(true, status);
  } else if (code == "Cre+SNC+Acc") {
    acceptEditor(false, status);
  } else if (code == "Cha+SNC+Acc") {
    acceptEditor(true, status);
  } else {
    efReportIllegal("EFCSNC", action);
    status = 1;
  }
}

void EFASNT(std::string_view action, int& status) {
  const std::string_view code = trimmedView(action);
  status = 0;
  std::string name;
  if (code == "Ass+SNT+Upd") {
    std::array<float, kSnThickness> t{};
    const int st = efGetText("Name", name, kSnNameLength);
    // Only a negative status is an error. A positive one leaves the zeros in t, and the dialog
    // then shows no correction.
    if (st < 0) {
      status = 1;
      return;
    }
    if (st == 0) {
      int got = 0;
      EFTSNC("GET", name, t, got);
      if (got != 0) {
        status = 1;
        return;
      }
    }
    const std::string_view kind = st == 0 ? correctionKind(t) : kNone;
    if (efPutAlt("Tcorr", kind) != 0 || efPutPositive("ThickRef", t[0]) != 0 ||
        efPutPositive("ThickCut", t[1]) != 0 || efPutPositive("Exponent", t[2]) != 0 ||
        efPutPositive("ThickRefStdT", t[0]) != 0)
      status = 1;
    return;
  }
  if (code == "Ass+SNT+Acc") {
    std::string kind;
    if (efGetText("Name", name, kSnNameLength) != 0 || efGetText("Tcorr", kind, 20) != 0) {
      status = 1;
      return;
    }
    std::array<float, kSnThickness> t{};
    const std::string_view k = trimmedView(kind);
    if (k == kStandard) {
      if (efGetReal("ThickRefStdT", t[0]) != 0) {
        status = 1;
        return;
      }
      // Equal thicknesses and the exponent 0.25 are the pattern correctionKind looks for, so the
      // next update shows this choice as the standard curve again. A change to either place must
      // be matched in the other.
      t[1] = t[0];
      t[2] = 0.25f;
    } else if (k != kNone) {
      if (efGetReal("ThickRef", t[0]) != 0 || efGetReal("ThickCut", t[1]) != 0 ||
          efGetReal("Exponent", t[2]) != 0) {
        status = 1;
        return;
      }
    }
    // For "None" nothing was read and t still holds zeros, so the same PUT removes an earlier
    // correction.
    int st = 0;
    EFTSNC("PUT", name, t, st);
    if (st != 0) {
      status = 1;
      return;
    }
    MSGPUT(k == kNone ? "No thickness correction" : "Thickness correction");
    MSGAPT(1, "assigned to SN-curve");
    MSGAPT(1, trimmedView(name));
    MSGUSE(0);
    return;
  }
  efReportIllegal("EFASNT", action);
  status = 1;
}

void resetSnEditorForTest() { state() = SnEditorState{}; }

}  // namespace wr
