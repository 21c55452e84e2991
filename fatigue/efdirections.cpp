// fatigue/efdirections.cpp: the ASSIGN commands that attach functions to
// directions outside the frequency-domain wave directions: the earthquake
// damping function (EFAEQD) and spectrum with its scale (EFAEQS) of a
// global direction, and the distribution of individual wave heights of a
// deterministic wave direction (EFAINW).
//
// Their tables are tables of the common data set (results/schema); the
// commands look them up by name and refuse with a message where a
// database lacks them:
//   EQD  one row per global direction: NAM (text 8, key: the direction's
//        text), DMP and SPC (texts 8: function names or "UNDEFINE"), SCL
//        (real: the scale of the spectrum);
//   DWD  one row per deterministic direction: DIR (integer key: 36000 plus
//        the nearest integer of 100 x degrees), ANG (real, radians), DIS
//        (text 72: "LINEAR" or "PIECEWISE"), HGT and OCC (dynamic real
//        arrays of at most 100 values: the wave heights, descending, and
//        the number of waves of at most each height).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/messag.h"
#include "common/numfmt.h"
#include "common/text_helpers.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efcmds.h"
#include "fatigue/efdialog.h"
#include "fatigue/eflists.h"

namespace wr {
namespace {

constexpr int kNameLength = 8;
constexpr int kDistributionLength = 72;
constexpr int kMaxHeights = 100;
constexpr int kLabelLength = 36;
constexpr std::string_view kUndefined = "UNDEFINE";

// ---- earthquake assignments (EQD) ----

struct EqdIds {
  int table = 0, nam = 0, dmp = 0, spc = 0, scl = 0;
};

// The identifiers of EQD; false (reported, status 1) when the database has
// no such table.
bool eqdIds(EqdIds& e, int& status) {
  int t = 0;
  if (efLookUpField("EQD.NAM", e.table, e.nam) && efLookUpField("EQD.DMP", t, e.dmp) &&
      efLookUpField("EQD.SPC", t, e.spc) && efLookUpField("EQD.SCL", t, e.scl))
    return true;
  MSGPUT("The database holds no table of earthquake directions:");
  MSGPUT("earthquake functions cannot be assigned to a direction");
  MSGUSE(2);
  efRefuse(status);
  return false;
}

void putEqdText(const EqdIds& e, int iarec, int field, std::string_view text) {
  std::string t = padded(text, kNameLength);
  int nchar = kNameLength;
  DSXC1(JPUT, e.table, iarec, field, FText(t), nchar);
}

// The EQD row of the direction, made (with both functions "UNDEFINE" and
// the scale 1) when there is none; JNOADR (status 1) when it cannot be.
int eqdRow(const EqdIds& e, std::string_view direction, int& status) {
  int iarec = efFindByKey(e.table, e.nam, padded(direction, kNameLength));
  if (iarec != JNOADR) return iarec;
  int st = 0;
  DEDYRN(e.table, iarec, st);
  if (st != 0 || iarec == JNOADR) {
    status = 1;
    return JNOADR;
  }
  putEqdText(e, iarec, e.nam, direction);
  putEqdText(e, iarec, e.dmp, kUndefined);
  putEqdText(e, iarec, e.spc, kUndefined);
  float scale = 1.0f;
  DSXR1(JPUT, e.table, iarec, e.scl, scale);
  return iarec;
}

void reportAssigned(std::string_view what, std::string_view name, std::string_view direction) {
  MSGPUT(what);
  MSGAPT(1, trimmedView(name));
  MSGAPT(1, "has been assigned at direction");
  MSGAPT(1, trimmedView(direction));
  MSGUSE(0);
}

void fillFunctions(std::string_view ident, std::string_view type, int& status) {
  if (!efPutNames(ident, efListNames("FUN.NAM", type, kEfMaxNames, kNameLength))) status = 1;
}

// The damping function or the spectrum (with its scale) of the dialog
// assigned at its global direction.
void assignEarthquake(bool spectrum, int& status) {
  std::string direction, name;
  float scale = 0.0f;
  if (efGetText("GloDir", direction, kNameLength) != 0 ||
      efGetText(spectrum ? "SpcNam" : "DmpNam", name, kNameLength) != 0 ||
      (spectrum && efGetReal("Scale", scale) != 0)) {
    status = 1;
    return;
  }
  EqdIds e;
  if (!eqdIds(e, status)) return;
  const int iarec = eqdRow(e, direction, status);
  if (iarec == JNOADR) return;
  if (spectrum) {
    putEqdText(e, iarec, e.spc, name);
    DSXR1(JPUT, e.table, iarec, e.scl, scale);
    reportAssigned("Earthquake spectrum function", name, direction);
  } else {
    putEqdText(e, iarec, e.dmp, name);
    reportAssigned("Earthquake DAMPING function", name, direction);
  }
}

// The scale of the spectrum at the global direction of the dialog; 1 when
// the direction has none.
void showScale(int& status) {
  std::string direction;
  if (efGetText("GloDir", direction, kNameLength) != 0) {
    status = 1;
    return;
  }
  float scale = 1.0f;
  int st = 0;
  EqdIds e;
  if (eqdIds(e, st)) {
    const int iarec = efFindByKey(e.table, e.nam, direction);
    if (iarec != JNOADR) DSXR1(JGET, e.table, iarec, e.scl, scale);
  }
  if (efPutReal("Scale", scale) != 0) status = 1;
}

// ---- individual waves (DWD) ----

struct DwdIds {
  int table = 0, dir = 0, dis = 0, hgt = 0, occ = 0;
};

bool dwdIds(DwdIds& d) {
  int t = 0, a = 0;
  return efLookUpField("DWD.DIR", d.table, d.dir) && efLookUpField("DWD.ANG", t, a) &&
         efLookUpField("DWD.DIS", t, d.dis) && efLookUpField("DWD.HGT", t, d.hgt) &&
         efLookUpField("DWD.OCC", t, d.occ);
}

// False (reported, status 1) when there is no deterministic direction.
bool anyDirection(DwdIds& d, int& status) {
  int n = 0;
  if (dwdIds(d)) DSNREC(d.table, n);
  if (n > 0) return true;
  MSGPUT("No deterministic wave directions exist");
  MSGUSE(2);
  status = 1;
  return false;
}

// The DWD row of the direction of the field "WavDir"; JNOADR (reported or
// with status 1) when the field cannot be read or the direction has none.
int chosenRow(const DwdIds& d, float& degrees, int& status) {
  if (efGetReal("WavDir", degrees) != 0) {
    status = 1;
    return JNOADR;
  }
  int iarec = JNOADR;
  if (std::isfinite(degrees) && std::fabs(degrees) < 1.0e6f) {
    int ix = 0;
    DSKIN1(d.table, d.dir, 36000 + static_cast<int>(std::lround(100.0f * degrees)), ix, iarec);
  }
  if (iarec == JNOADR) {
    MSGPUT("Wave direction $$$$$$$F$$$ does not exist");
    MSGFRE(degrees);
    MSGUSE(2);
    status = 1;
  }
  return iarec;
}

std::vector<float> readArray(const DwdIds& d, int iarec, int field) {
  std::vector<float> v(kMaxHeights, 0.0f);
  int n = 0;
  DEDYAR(JGET, d.table, iarec, field, 0, n, v);
  v.resize(static_cast<std::size_t>(std::clamp(n, 0, kMaxHeights)));
  return v;
}

void fillDirections(int& status) {
  std::vector<float> dirs(kEfMaxNames, 0.0f);
  int n = 0, over = 0;
  EFDWDL(kEfMaxNames, n, dirs, over);
  dirs.resize(static_cast<std::size_t>(n));
  if (!efPutReals("WavDir", dirs)) status = 1;
}

void showDistribution(const DwdIds& d, int iarec, int& status) {
  std::string distribution(kDistributionLength, ' ');
  int nchar = kDistributionLength;
  DSXC1(JGET, d.table, iarec, d.dis, FText(distribution), nchar);
  const std::vector<float> occ = readArray(d, iarec, d.occ);
  int st = 0, st1 = 0, st2 = 0;
  AIVALD("OccVec", -1, st);
  bool ok = st == 0 && efPutAlt("Distr", distribution) == 0;
  if (!occ.empty() && occ[0] > 0.0f) {
    ok = ok && efPutReal("Total", occ[0]) == 0 && efPutReals("OccVec", occ);
  } else {
    AIUNDF("Total", st1);
    AIUNDF("OccVec", st2);
  }
  if (!ok || st1 != 0 || st2 != 0) status = 1;
}

void fillHeightLabels(const DwdIds& d, int iarec, int& status) {
  std::vector<std::string> labels;
  for (const float h : readArray(d, iarec, d.hgt)) {
    std::string value(10, ' ');
    int count = 0;
    TXRTOC(h, "Left", "Pretty", 3, FText(value), 10, count);
    labels.push_back(padded("Number of waves with H <= " + value, kLabelLength));
  }
  if (!efPutNames("OccVec", labels)) status = 1;
}

void refuseDirection(float degrees, std::string_view reason, std::string_view second, int& status) {
  MSGPUT("Wave direction $$$$$F$$ is NOT updated since " + std::string(reason));
  MSGPUT(second);
  MSGFRE(degrees);
  MSGUSE(1);
  efRefuse(status);
}

void storeDistribution(const DwdIds& d, int iarec, float degrees, int& status) {
  const std::vector<float> h = readArray(d, iarec, d.hgt);
  std::string distribution;
  if (efGetText("Distr", distribution, kDistributionLength) != 0) {
    status = 1;
    return;
  }
  UPCASE(FText(distribution));
  const std::string_view kind = trimmedView(distribution);
  std::vector<float> occ;
  if (kind == "LINEAR") {
    float total = 0.0f;
    if (efGetReal("Total", total) != 0) {
      status = 1;
      return;
    }
    if (total >= 1.0f && !h.empty() && h[0] == 0.0f) {
      refuseDirection(degrees, "H(1) = 0.",
                      "The linear distribution is relative to the first wave height.", status);
      return;
    }
    occ.assign(h.size(), 0.0f);
    if (total >= 1.0f && !occ.empty()) {
      occ[0] = total;
      const float logTotal = std::log10(total);
      for (std::size_t i = 1; i < h.size(); ++i)
        occ[i] = total - std::pow(10.0f, (1.0f - h[i] / h[0]) * logTotal);
    }
  } else if (kind == "PIECEWISE") {
    if (!efGetReals("OccVec", kMaxHeights, occ)) {
      status = 1;
      return;
    }
    if (occ.size() != h.size()) {
      refuseDirection(degrees, "the numbers of occurrences",
                      "and wave heights differ (" + std::to_string(occ.size()) + " and " +
                          std::to_string(h.size()) + ").",
                      status);
      return;
    }
    bool descending = true;
    for (std::size_t i = 1; i < occ.size(); ++i) {
      if (occ[i] <= occ[i - 1]) continue;
      MSGPUT("N (H <= $$$$$$$G$$$ ) = $$$$$$$G$$$ is greater than");
      MSGPUT("N (H <= $$$$$$$G$$$ ) = $$$$$$$G$$$");
      MSGFRE(h[i]);
      MSGFRE(occ[i]);
      MSGFRE(h[i - 1]);
      MSGFRE(occ[i - 1]);
      MSGUSE(2);
      descending = false;
    }
    if (!descending) {
      refuseDirection(degrees, "occurrences not descending.",
                      "Cumulative distribution must be specified.", status);
      return;
    }
  } else {
    status = 1;
    return;
  }
  std::string text = padded(kind, kDistributionLength);
  int nchar = kDistributionLength;
  DSXC1(JPUT, d.table, iarec, d.dis, FText(text), nchar);
  int n = static_cast<int>(occ.size());
  DEDYAR(5, d.table, iarec, d.occ, 1, n, occ);
  MSGPUT("Wave direction $$$$$$$F$$ updated");
  MSGFRE(degrees);
  MSGUSE(0);
}

}  // namespace

void EFAEQD(std::string_view action, int& status) {
  static constexpr std::array<EfAction, 2> kActions{{
      {"Ass+EqD+Nam+Fil", [](int& st) { fillFunctions("DmpNam", "EQU-DMP", st); }},
      {"Ass+EqD+Acc", [](int& st) { assignEarthquake(false, st); }},
  }};
  efServe("EFAEQD", action, kActions, status);
}

void EFAEQS(std::string_view action, int& status) {
  static constexpr std::array<EfAction, 3> kActions{{
      {"Ass+EqS+Nam+Fil", [](int& st) { fillFunctions("SpcNam", "EQU-SPC", st); }},
      {"Ass+EqS+Nam+Upd", showScale},
      {"Ass+EqS+Acc", [](int& st) { assignEarthquake(true, st); }},
  }};
  efServe("EFAEQS", action, kActions, status);
}

void EFAINW(std::string_view action, int& status) {
  status = 0;
  const std::string_view code = trimmedView(action);
  DwdIds d;
  float degrees = 0.0f;
  if (code == "Ass+IWa+Upd") {
    int st = 0;
    AIVALD("OccVec", 0, st);
    if (st != 0) status = 1;
    return;
  }
  const bool known = code == "Ass+IWa+Dir+Fil" || code == "Ass+IWa+Dir+Upd" ||
                     code == "Ass+IWa+Occ+Fil" || code == "Ass+IWa+Acc";
  if (!known) {
    efReportIllegal("EFAINW", code);
    status = 1;
    return;
  }
  if (!anyDirection(d, status)) return;
  if (code == "Ass+IWa+Dir+Fil") {
    fillDirections(status);
    return;
  }
  const int iarec = chosenRow(d, degrees, status);
  if (iarec == JNOADR) return;
  if (code == "Ass+IWa+Dir+Upd") {
    showDistribution(d, iarec, status);
  } else if (code == "Ass+IWa+Occ+Fil") {
    fillHeightLabels(d, iarec, status);
  } else {
    storeDistribution(d, iarec, degrees, status);
  }
}

}  // namespace wr
