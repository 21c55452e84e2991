// waves/variables/rvcreate.cpp: CREATE RESPONSE-VARIABLE: the dialog, the
// user-typed variables, time derivatives and linear combinations of
// first-order variables.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "fatigue/efaccess.h"
#include "fatigue/efroom.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "waves/encfrq.h"
#include "ui/framework/base/binding.h"
#include "waves/sorts.h"
#include "waves/user_rows.h"
#include "waves/variables/rvars.h"
#include "waves/variables/rvcommon.h"

namespace wr {

using rv::Case;
using rv::refuse;

namespace {

// Builds new response variables from the fields of a dialog. CRERVA reads the order, name and
// type, checks that the name is free and hands over to the routine for that type: typed-in
// columns, a time derivative, a linear combination or a combined motion. The first-order routines
// here work on cases in memory, then store the control data followed by the cases. Each sets its
// status to 1 on entry and to 0 only after the last store, so an early return anywhere means
// failure. Sorting matters for typed-in rows, because cases are cut from runs of neighbouring
// rows.
constexpr int kMaxUserRows = kUserVariableRows;
// Five digits, the width of the count field in the notice of getNames.
constexpr int kMaxCombination = 99999;

// Control data goes first, then the cases in list order. The first failure ends the work, and what
// was stored up to then stays.
bool storeAll(std::string_view name, rv::Control& c, const std::vector<Case>& cases) {
  if (!rv::putControl(name, c)) return false;
  for (const Case& k : cases)
    if (!rv::storeCase(name, k)) return false;
  return true;
}

bool readColumn(std::string_view ident, std::vector<float>& v) {
  v.assign(kMaxUserRows, 0.0f);
  int n = 0, st = 0;
  XSGRVC(ident, kMaxUserRows, v, n, st);
  // Adds the consequence to the message already shown; the return below still reports the failure.
  if (st == -5) refuse({"The variable is not stored"});  // the binding said why
  if (st != 0) {
    v.clear();
    // A missing field counts as an empty column and not as an error, so that RVUSER can tell "no
    // values at all" from columns of unequal length.
    return st == 1;  // no such field: no rows
  }
  v.resize(static_cast<std::size_t>(std::clamp(n, 0, kMaxUserRows)));
  return true;
}

// Multiplies each value by i * e, once or twice, where e is the frequency of encounter. With re =
// 3, im = 4 and e = 0.5 the first derivative is (-2, 1.5) and the second (-0.75, -1), which is the
// first rule applied twice.
void derive(std::string_view name, std::string_view descr, std::string_view source, int order,
            int& status) {
  status = 1;
  rv::Control src;
  if (!rv::getControl(source, src)) return;
  std::vector<Case> cases;
  if (!rv::loadCases(source, cases) || !rv::encounterAvailable(cases)) return;
  for (Case& c : cases) {
    // The conversion runs on a copy, because the derived variable is stored at the wave
    // frequencies of its source. The heading is converted from degrees to radians.
    std::vector<float> we = c.frq;
    ENCFRQ(c.size(), c.fws, c.dir * 3.1415927f / 180.0f, we);
    for (std::size_t i = 0; i < we.size(); ++i) {
      // Both parts are taken out first, since the new real part needs the old imaginary one and
      // the other way round.
      const float re = c.re[i], im = c.im[i], e = we[i];
      if (order == 1) {
        c.re[i] = -e * im;
        c.im[i] = e * re;
      } else {
        c.re[i] = -re * e * e;
        c.im[i] = -im * e * e;
      }
    }
  }
  rv::Control c = order == 1
                      ? rv::derivedControl("RES-VAR-FIR-DER", descr, "Angular frequency (rad/s)", src)
                      : rv::derivedControl("RES-VAR-SEC-DER", descr, "Angular Frequency (rad/s)", src);
  if (storeAll(name, c, cases)) status = 0;
}

// Index of the text among the alternatives (1-based), 0 when none.
int alternative(std::string_view text, std::initializer_list<std::string_view> list) {
  int k = 1;
  for (std::string_view a : list) {
    if (trimmedView(text) == a) return k;
    ++k;
  }
  return 0;
}

bool getText(std::string_view ident, std::string& out, std::size_t length) {
  out.assign(length, ' ');
  int st = 0;
  XSGTXT(ident, FText(out), st);
  return st == 0;
}

// The selected names of a list field (at most room).
bool getNames(std::string_view ident, int room, std::size_t length, std::vector<std::string>& out) {
  int count = 0, len = 0, st = 0;
  out.clear();
  XSGSIZ(ident, count, len, st);
  // Status 1 is treated as nothing chosen: the list stays empty and the caller words its own
  // notice.
  if (st == 1) return true;
  if (st != 0) return false;
  // Checked before any room is made for the list, so an oversized selection is refused whole and
  // not shortened.
  if (count > room) {
    MSGPUT("At most $$$$$ entries may be chosen in the field $$$$$$$$$$$$");
    MSGFIN(room);
    MSGFTX(ident);
    MSGUSE(2);
    return false;
  }
  // XSGTVC writes into these strings, so each must already have the width of the field.
  out.assign(static_cast<std::size_t>(std::max(count, 0)), std::string(length, ' '));
  int n = 0;
  XSGTVC(ident, count, out, n, st);
  if (st != 0) return false;
  out.resize(static_cast<std::size_t>(std::clamp(n, 0, count)));
  for (auto& s : out) UPCASE(FText(s));
  return true;
}

bool exists(std::string_view field, std::string_view name) {
  return EFEXIS(field, "", rv::name8(name));
}

// Returns false in every case, so that mayMake can report and answer in one statement.
bool refuseExisting(std::string_view name) {
  refuse({"Response variable " + rv::name8(name) + " already exist", "Combination terminated"});
  return false;
}

// Whether a variable of that name may be made in the table of the field
// ("TRC.NAM" or "2TC.NAM"): refused when the name is taken or when the
// list of the table's variables has no room for one more.
bool mayMake(std::string_view field, std::string_view name) {
  if (exists(field, name)) return refuseExisting(name);
  return efListHasRoom(field == "TRC.NAM" ? EfNamed::ResponseVariable : EfNamed::SecondOrderVariable, 1);
}

}  // namespace

// Sorts key2 inside runs of nearly equal key1. key1 is not moved, so its equal values must already
// be neighbours. index[k] is the 1-based old position of the element now at k: key1 {0, 0, 90, 90}
// with key2 {0.8, 0.4, 0.6, 0.5} gives key2 {0.4, 0.8, 0.5, 0.6} and index {2, 1, 4, 3}.
void SRTGRP(int option, float tolerance, int n, std::span<const float> key1,
            std::span<float> key2, std::span<int> index) {
  for (int i = 0; i < n; ++i) index[static_cast<std::size_t>(i)] = i + 1;
  if (n < 2) return;
  int start = 0;
  while (start < n) {
    int end = start + 1;
    // Each element is compared with its neighbour and not with the start of the run, so a run can
    // span more than the tolerance: 0, 0.009 and 0.018 form one run at 0.01.
    while (end < n && std::fabs(key1[static_cast<std::size_t>(end)] -
                                key1[static_cast<std::size_t>(end - 1)]) <= tolerance)
      ++end;
    for (int j = start; j < end; ++j) {
      for (int k = j + 1; k < end; ++k) {
        float& a = key2[static_cast<std::size_t>(j)];
        float& b = key2[static_cast<std::size_t>(k)];
        // Option 1 sorts upwards, other values downwards. The index is swapped along with key2 so
        // that the caller can reorder further columns.
        if (option == 1 ? a > b : a <= b) {
          std::swap(a, b);
          std::swap(index[static_cast<std::size_t>(j)], index[static_cast<std::size_t>(k)]);
        }
      }
    }
    start = end;
  }
}

// Turns columns of typed-in rows into cases: read, check the lengths, sort, cut into cases, check
// the limits, store. The limits are checked before the first store, so a refused table leaves
// nothing behind.
void RVUSER(std::string_view name, std::string_view descr, float depth,
            std::string_view speedOption, int& status) {
  status = 1;
  const bool speed = trimmedView(speedOption) == "Speed-included";
  std::vector<float> fws, dir, frq, re, im;
  bool ok = true;
  if (speed) {
    ok = readColumn("SFronu", fws) && readColumn("SUDir", dir) && readColumn("SUFreq", frq) &&
         readColumn("SReal", re) && readColumn("SImag", im);
  } else {
    ok = readColumn("UDir", dir) && readColumn("UFreq", frq) && readColumn("Real", re) &&
         readColumn("Imag", im);
    // Without speed the rows get Froude number 0, which lets both forms share the code that cuts
    // the cases.
    fws.assign(dir.size(), 0.0f);
  }
  if (!ok) return;
  const std::size_t rows = dir.size();
  if (rows == 0 || frq.size() != rows || re.size() != rows || im.size() != rows ||
      fws.size() != rows) {
    if (rows == 0 && frq.empty() && re.empty() && im.empty()) {
      refuse({"No values for a user specifed response", "variable given. The variable is not stored"});
    } else {
      refuse({"The columns of the user specified response variable have",
              "different numbers of values. The variable is not stored"});
    }
    return;
  }
  const int n = static_cast<int>(rows);
  std::vector<int> p(rows);
  // Applies the order found by a sort to a column that was not part of it. Positions in idx are
  // 1-based and relative to from; the copy keeps old values readable while v is overwritten.
  const auto permute = [](std::vector<float>& v, const std::vector<int>& idx, std::size_t from) {
    std::vector<float> copy(v.begin() + static_cast<std::ptrdiff_t>(from),
                            v.begin() + static_cast<std::ptrdiff_t>(from + idx.size()));
    for (std::size_t k = 0; k < idx.size(); ++k)
      v[from + k] = copy[static_cast<std::size_t>(idx[k] - 1)];
  };
  if (!speed) {
    // dir, frq and re are reordered by the sort itself, so im alone has to follow through p.
    SRTDFD(1, 0.01f, n, dir, frq, re, p);
    permute(im, p, 0);
  } else {
    SRTDFD(1, 0.0001f, n, fws, dir, frq, p);
    permute(re, p, 0);
    permute(im, p, 0);
    // The frequencies are still to be ordered, one Froude number at a time. SRTGRP sees only
    // directions, so a table with the single direction 0 at two Froude numbers would otherwise be
    // one run with its frequencies mixed.
    std::size_t start = 0;
    while (start < rows) {
      std::size_t end = start + 1;
      while (end < rows && std::fabs(fws[end] - fws[start]) <= 0.0001f) ++end;
      const int m = static_cast<int>(end - start);
      std::vector<int> q(end - start);
      SRTGRP(1, 0.01f, m, std::span<const float>(dir).subspan(start, end - start),
             std::span<float>(frq).subspan(start, end - start), q);
      // q counts from the start of this Froude group, hence the offset.
      permute(re, q, start);
      permute(im, q, start);
      start = end;
    }
  }
  // The cases: runs of rows whose direction and Froude number stay within
  // 0.01 of the run's first.
  std::vector<Case> cases;
  int froudeCount = 0;
  // Starting values far from real input: a first row at Froude number 0 differs by 500, so it
  // opens a case and is counted.
  float curF = -500.0f, curD = -400.0f;
  for (std::size_t r = 0; r < rows;) {
    const bool newF = std::fabs(fws[r] - curF) > 0.01f;
    if (newF || std::fabs(dir[r] - curD) > 0.01f) {
      curF = fws[r];
      curD = dir[r];
      if (newF) ++froudeCount;
    }
    Case c;
    c.dir = curD;
    c.fws = curF;
    // r advances only here. The run is measured from its first row, so small differences cannot
    // add up along it.
    while (r < rows && std::fabs(fws[r] - curF) <= 0.01f && std::fabs(dir[r] - curD) <= 0.01f) {
      c.frq.push_back(frq[r]);
      c.re.push_back(re[r]);
      c.im.push_back(im[r]);
      ++r;
    }
    if (c.size() > rv::kMaxFrequencies) {
      MSGPUT("$$$$$$ values are given for wave direction $$$$G$$$ and Froude number $$$$G$$$:");
      MSGPUT("at most 1001. The variable is not stored");
      MSGFIN(c.size());
      MSGFRE(c.dir);
      MSGFRE(c.fws);
      MSGUSE(2);
      return;
    }
    cases.push_back(std::move(c));
  }
  // The second limit counts pairs of direction and Froude number: 40 directions at 10 Froude
  // numbers make 400 cases and are refused.
  if (froudeCount > rv::kMaxFroude || static_cast<int>(cases.size()) > rv::kMaxDirections) {
    refuse({"A response variable holds at most 10 Froude numbers and 360 cases",
            "of wave direction and Froude number. The variable is not stored"});
    return;
  }
  rv::Control src;
  src.complexFlag = 1;
  src.depth = depth;
  rv::Control c = rv::derivedControl(speed ? "RES-VAR-USER-FWS" : "RES-VAR-USER", descr,
                             "Angular Frequency (rad/s)", src);
  if (!rv::putControl(name, c)) return;
  for (const Case& k : cases) {
    if (!rv::storeCase(name, k)) return;
    // A direction that returns at another Froude number finds its entry from the first time and
    // leaves it as it is.
    if (!rv::registerDirection(k.dir)) return;
  }
  if (speed) {
    int iddir = 0, st = 0;
    RSGDIR(iddir);
    const std::array<int, 1> v{froudeCount};
    // Records how many Froude numbers the table holds, under the data set now selected. If this
    // fails the status stays 1, although the cases are already stored.
    DAPUIA("FORWARD SPEED", 1, v, iddir, st);
    if (st != 0) return;
  }
  status = 0;
}

void RVDER1(std::string_view name, std::string_view descr, std::string_view source, int& status) {
  derive(name, descr, source, 1, status);
}

void RVDER2(std::string_view name, std::string_view descr, std::string_view source, int& status) {
  derive(name, descr, source, 2, status);
}

// Sums factor × variable in memory and stores once all have been added. The first variable sets
// the cases, grid, complex flag and depth; the others must match it. Factors 2 and -1 on real
// parts 3 and 4 give 2 * 3 - 4 = 2.
void RVCOMB(std::string_view name, std::string_view descr, std::span<const std::string> names,
            std::span<const float> factors, int count, int& status) {
  status = 1;
  // A count beyond either list is cut to the shorter one, which keeps the indexing below in range.
  count = std::clamp(count, 0, static_cast<int>(std::min(names.size(), factors.size())));
  if (count == 0) {
    refuse({"No response variables selected", "Combination terminated"});
    return;
  }
  // List entries may be wider than a name; the first eight characters are the name.
  const std::string n1 = rv::name8(names[0].substr(0, std::min<std::size_t>(8, names[0].size())));
  rv::Control first;
  if (!rv::getControl(n1, first)) return;
  std::vector<float> dirs(rv::kMaxDirections), fws(rv::kMaxFroude);
  int d1 = 0, g1 = 0, st = 0;
  // Only the counts are kept, for comparison with the later variables. addCases walks the cases of
  // the sum and would not notice that another variable has more directions.
  RSTRCW(n1, d1, dirs, g1, fws, st);
  if (st != 0) return;
  std::vector<Case> sum;
  if (!rv::loadCases(n1, sum)) return;
  rv::scaleCases(sum, factors[0]);
  const float tol = rv::tolFreq();
  for (int j = 1; j < count; ++j) {
    const std::string& full = names[static_cast<std::size_t>(j)];
    const std::string nj = rv::name8(full.substr(0, std::min<std::size_t>(8, full.size())));
    const float cj = factors[static_cast<std::size_t>(j)];
    int dj = 0, gj = 0;
    RSTRCW(nj, dj, dirs, gj, fws, st);
    if (st != 0) return;
    if (dj != d1 || gj != g1) {
      // When both counts differ, the directions are the ones reported.
      rv::refuseCount(dj != d1 ? "Number of wave direction: $$$ for variable $$$$$$$$"
                               : "Number of Froude numbers: $$$ for variable $$$$$$$$",
                      dj != d1 ? dj : gj, nj, dj != d1 ? d1 : g1);
      return;
    }
    if (!rv::addCases(sum, nj, cj, false, tol)) return;
  }
  rv::Control c = rv::derivedControl("RES-VAR-GENERAL", descr, "Angular Frequency (rad/s)", first);
  if (storeAll(name, c, sum)) status = 0;
}

void CRERVA(int& status) {
  status = 1;
  std::string text;
  if (!getText("Order", text, 20)) return;
  // 1 is first order, 2 difference and 3 sum. Only the combined motion uses it; there order - 1
  // picks the field names, so 0 must be turned away first.
  const int order = alternative(text, {"1st Order", "2nd Order Diff", "2nd Order Sum"});
  std::string name, descr;
  if (!getText("Name", name, rv::kNameLength) || !getText("Descr", descr, rv::kTextLength)) return;
  UPCASE(FText(name));
  if (trimmedView(name).empty()) {
    refuse({"No name given for the response variable", "No variable created"});
    return;
  }
  if (!getText("RType", text, 20)) return;
  const int type = alternative(text, {"Combined Motion", "First Derivated", "General Combination",
                                      "Second Derivated", "User Specified"});
  int st = 1;
  if (type == 1) {
    if (order < 1) return;
    if (!mayMake(order == 1 ? "TRC.NAM" : "2TC.NAM", name)) return;
    std::string point;
    if (!getText("PoiNam", point, rv::kNameLength)) return;
    UPCASE(FText(point));
    std::array<float, 3> xyz{};
    if (!rv::readPoint(point, xyz)) return;
    static constexpr std::array<std::string_view, 3> kNames{"ResNam", "ResNamd", "ResNams"};
    static constexpr std::array<std::string_view, 3> kTypes{"MType", "MTyped", "MTypes"};
    static constexpr std::array<std::string_view, 3> kModes{"AMode", "AModed", "AModes"};
    const auto o = static_cast<std::size_t>(order - 1);
    std::vector<std::string> motions;
    if (!getNames(kNames[o], 6, rv::kNameLength, motions)) return;
    if (motions.empty()) {
      refuse({"No rigid body response variables selected", "Combination terminated"});
      return;
    }
    if (!getText(kTypes[o], text, 20)) return;
    const int mtype = alternative(text, {"Acceleration", "Displacement", "Velocity", "AccGravEffect"});
    int relative = 1;
    if (order == 1) {
      if (!getText("RelAbs", text, 20)) return;
      relative = alternative(text, {"Absolute", "Relative"});
    }
    int axis = 3;
    // A relative first-order motion is not asked for an axis and keeps 3, the Z axis. Second-order
    // motions have no relative form and are always asked.
    if (relative == 1 || order > 1) {
      if (!getText(kModes[o], text, 20)) return;
      axis = alternative(text, {"X", "Y", "Z"});
    }
    // Unknown texts arrive here as 0. AccGravEffect is accepted for first order only.
    if (mtype == 0 || relative == 0 || axis == 0 || (order > 1 && mtype == 4)) {
      refuse({"The type, kind or axis of the motion is not known", "No variable created"});
      return;
    }
    const int count = static_cast<int>(motions.size());
    if (order == 1) {
      float z = 0.0f;
      MOTPNT(name, descr, point, motions, count, mtype, relative, axis, 0, z, st);
    } else {
      QTFPNT(name, descr, point, motions, count, mtype, axis, order, st);
    }
  } else if (type == 2 || type == 4) {
    if (!mayMake("TRC.NAM", name)) return;
    std::string source;
    if (!getText(type == 2 ? "FirNam" : "SecNam", source, rv::kNameLength)) return;
    UPCASE(FText(source));
    if (!exists("TRC.NAM", source)) {
      refuse({"Response variable " + rv::name8(source) + " does not exist", "Derivation terminated"});
      return;
    }
    if (type == 2) {
      RVDER1(name, descr, source, st);
    } else {
      RVDER2(name, descr, source, st);
    }
  } else if (type == 3) {
    std::vector<std::string> names;
    if (!getNames("GResp", kMaxCombination, rv::kTextLength, names)) return;
    // -1 means nothing seen yet, 0 unknown or mixed, 1 first order, 2 difference and 3 sum. The
    // numbers 2 and 3 are passed on to QTCOMB.
    int kind = -1;
    for (const std::string& full : names) {
      const std::string n8 = rv::name8(full.substr(0, std::min<std::size_t>(8, full.size())));
      int k = 0;
      // Text after the eighth character disqualifies an entry; cut to eight characters it could
      // match a different variable that exists.
      if (full.find_first_not_of(' ', 8) == std::string::npos && exists("TRC.NAM", n8)) {
        k = 1;
      } else if (full.find_first_not_of(' ', 8) == std::string::npos && exists("2TC.NAM", n8)) {
        rv::Control c;
        // Silent, because a failed read leaves k at 0 and the loop then ends in the single refusal
        // below.
        MSGLVL("OFF", 2);
        const bool got = rv::getControl2(n8, c);
        MSGLVL("ON", 2);
        if (got && c.type.find("DIF") != std::string::npos) k = 2;
        else if (got && c.type.find("SUM") != std::string::npos) k = 3;
      }
      if (k == 0 || (kind >= 0 && k != kind)) {
        kind = 0;
        break;
      }
      kind = k;
    }
    if (names.empty()) {
      refuse({"No response variables selected", "Combination terminated"});
      return;
    }
    if (kind <= 0) {
      refuse({"Response variables are in different types ",
              "  or at least one variable is not defined ", "Combination terminated"});
      return;
    }
    if (!mayMake(kind == 1 ? "TRC.NAM" : "2TC.NAM", name)) return;
    std::vector<float> factors(names.size(), 0.0f);
    int nf = 0;
    XSGRVC("Fact", static_cast<int>(names.size()), factors, nf, st);
    // Factors are matched to names by position, so a shorter list cannot be used.
    if (st != 0 || nf != static_cast<int>(names.size())) {
      refuse({"Each response variable of the combination needs its factor",
              "Combination terminated"});
      return;
    }
    // st is 0 after reading the factors; it goes back to failure until the combination reports its
    // own result.
    st = 1;
    if (kind == 1) {
      RVCOMB(name, descr, names, factors, nf, st);
    } else {
      QTCOMB(name, descr, names, factors, nf, kind, st);
    }
  } else if (type == 5) {
    if (!mayMake("TRC.NAM", name)) return;
    std::string option;
    if (!getText("Spedopt", option, 20)) return;
    float depth = 0.0f;
    XSGREA(trimmedView(option).starts_with("S") ? "SDepth" : "Depth", depth, st);
    if (st != 0) return;
    RVUSER(name, descr, depth, option, st);
  } else {
    MSGPUT("Error in calling S/R CRERVA. Type of response");
    MSGPUT("varialble requested $$. No variable created");
    MSGFIN(type);
    MSGUSE(5);
    return;
  }
  // Callers see only 0 or 1, whatever status the chosen routine gave.
  status = st == 0 ? 0 : 1;
}

}  // namespace wr
