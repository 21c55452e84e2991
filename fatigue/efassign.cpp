// fatigue/efassign.cpp: the ASSIGN commands that tie the environment
// together: the probability of a wave direction (EFAWDP), the wave
// statistics of a direction (EFAWST), and the spectrum shape (EFAWSS) and
// spreading function (EFAWSF) of the sea states of a wave statistics.
//
// A sea state names its spectrum shape, a FUN row of a shape type: one row
// each for Pierson-Moskowitz ("PDPM1"), ISSC ("PDIS") and Torsethaugen
// ("PDTS", whose first description line says "Full" or "Simplified"), and
// one row per distinct parameter set for Jonswap ("PDJO" + number) and
// General Gamma ("PDGM" + number). Nothing of a command is kept between
// callbacks; every value is read before anything is written.
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/messag.h"
#include "common/txtlib.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efcmds.h"
#include "fatigue/efdialog.h"
#include "fatigue/wstat.h"
#include "results/schema/rsnames.h"
#include "results/schema/rsschema.h"

namespace wr {
namespace {

constexpr int kAltLength = 20;
constexpr int kVersionLength = 10;
constexpr int kTypeLength = 16;
constexpr int kFunLines = 3;
constexpr int kFunLineLength = 72;
constexpr int kShapeNumberWidth = 4;
constexpr int kLargestShapeNumber = 9999;
constexpr float kSameParameter = 0.00001f;

// ---- wave directions (FWD) ----

struct FwdIds {
  int table = 0, dir = 0, prb = 0, sta = 0;
};

bool fwdIds(FwdIds& f) {
  int t = 0;
  return efLookUpField("FWD.DIR", f.table, f.dir) && efLookUpField("FWD.PRB", t, f.prb) &&
         efLookUpField("FWD.STA", t, f.sta);
}

// The FWD row of a direction in degrees, found by its key exactly (the
// list of directions offers them rounded to 0.01 degree); JNOADR when none.
int directionRow(const FwdIds& f, float degrees) {
  if (!std::isfinite(degrees) || std::fabs(degrees) > 1.0e6f) return JNOADR;
  int ix = 0;
  int iarec = JNOADR;
  DSKIN1(f.table, f.dir, DIRKEY(degrees), ix, iarec);
  return iarec;
}

// The identifiers of FWD, the direction of the field "WavDir" and its row
// (JNOADR when the direction has none); false when there is nothing to do:
// no FWD table, or the field cannot be read (status 1).
bool dialogDirection(FwdIds& f, float& degrees, int& row, int& status) {
  row = JNOADR;
  if (!fwdIds(f)) return false;
  if (efGetReal("WavDir", degrees) != 0) {
    status = 1;
    return false;
  }
  row = directionRow(f, degrees);
  return true;
}

void reportUpdated(std::string_view line, float degrees) {
  MSGPUT(line);
  MSGFRE(degrees);
  MSGUSE(0);
}

void showProbability(int& status) {
  FwdIds f;
  float dir = 0.0f, prob = 0.0f;
  int row = JNOADR;
  if (!dialogDirection(f, dir, row, status) || row == JNOADR) return;
  DSXR1(JGET, f.table, row, f.prb, prob);
  if (efPutReal("Prob", prob) != 0) status = 1;
}

void assignProbability(int& status) {
  FwdIds f;
  float dir = 0.0f, prob = 0.0f;
  int row = JNOADR;
  if (!dialogDirection(f, dir, row, status)) return;
  if (efGetReal("Prob", prob) != 0) {
    status = 1;
    return;
  }
  if (row == JNOADR) return;
  DSXR1(JPUT, f.table, row, f.prb, prob);
  reportUpdated("WAVE DIRECTION PROBABILITY OF $$$$$$$F$$ UPDATED", dir);
}

// The statistics of the direction; none ("$NONE", "UNDEFINE") leaves the
// field empty.
void showAssigned(int& status) {
  FwdIds f;
  float dir = 0.0f;
  int row = JNOADR;
  if (!dialogDirection(f, dir, row, status) || row == JNOADR) return;
  std::string name(kWsNameLength, ' ');
  int nchar = kWsNameLength;
  DSXC1(JGET, f.table, row, f.sta, FText(name), nchar);
  int st = 0;
  const std::string_view n = trimmedView(name);
  if (n == "$NONE" || n == "UNDEFINE") {
    AIUNDF("StaNam", st);
  } else {
    st = efPutText("StaNam", name);
  }
  if (st != 0) status = 1;
}

void assignStatistics(int& status) {
  FwdIds f;
  float dir = 0.0f;
  int row = JNOADR;
  if (!dialogDirection(f, dir, row, status)) return;
  std::string name;
  if (efGetText("StaNam", name, kWsNameLength) != 0) {
    status = 1;
    return;
  }
  if (row == JNOADR) return;
  int nchar = kWsNameLength;
  DSXC1(JPUT, f.table, row, f.sta, FText(name), nchar);
  reportUpdated("WAVE STATISTICS OF DIRECTION $$$$$$F$$ UPDATED", dir);
}

void fillDirections(int& status) {
  std::vector<float> dirs(kEfMaxNames, 0.0f);
  int n = 0;
  int over = 0;
  EFFWDL(kEfMaxNames, n, dirs, over);
  dirs.resize(static_cast<std::size_t>(n));
  if (!efPutReals("WavDir", dirs)) status = 1;
}

void fillStatistics(std::string_view ident, int& status) {
  if (!efPutNames(ident, efListNames("WST.NAM", "", kEfMaxNames, kWsNameLength))) status = 1;
}

// ---- wave statistics ----

// The WST row of the wave statistics; JNOADR, reported and refused, when it
// does not exist.
int statisticsRow(std::string_view name, int& status) {
  const int row = wsFindRow(name);
  if (row != JNOADR) return row;
  MSGPUT("Wave statistics $$$$$$$$$$$$ does not exist");
  MSGPUT("It may have been deleted by another command");
  MSGFTX(trimmedView(name));
  MSGUSE(2);
  efRefuse(status);
  return JNOADR;
}

// "Wave statistics NAME" and the pieces, each after one blank, severity 1.
void refuseStatistics(std::string_view name, std::initializer_list<std::string_view> pieces,
                      int& status) {
  MSGPUT("Wave statistics");
  MSGAPT(1, trimmedView(name));
  for (const std::string_view p : pieces) MSGAPT(1, p);
  MSGUSE(1);
  efRefuse(status);
}

std::string statisticsType(int iarec) {
  const WstFields& w = *wstFields();
  std::string type(kTypeLength, ' ');
  int nchar = kTypeLength;
  DSXC1(JGET, w.table, iarec, w.typ, FText(type), nchar);
  return type;
}

// The sea states to change: all, or those whose Hs and period lie in the
// closed ranges of the dialog.
struct SeaStates {
  bool part = false;
  float lowHs = 0.0f, uppHs = 0.0f, lowTz = 0.0f, uppTz = 0.0f;
};

constexpr std::array<std::string_view, 2> kSeaStates{"All", "Part"};

// Reads "SeaSta" and, for "Part", the four bounds; false (status 1, no
// report) when the choice is unknown or a field cannot be read.
bool readSeaStates(SeaStates& s, int& status) {
  std::string choice;
  if (efGetText("SeaSta", choice, kAltLength) != 0) {
    status = 1;
    return false;
  }
  const int k = TXFIND(trimmedView(choice), std::span<const std::string_view>(kSeaStates), 2);
  if (k != 1 && k != 2) {
    status = 1;
    return false;
  }
  s.part = k == 2;
  if (s.part && (efGetReal("LowHs", s.lowHs) != 0 || efGetReal("UppHs", s.uppHs) != 0 ||
                 efGetReal("LowTz", s.lowTz) != 0 || efGetReal("UppTz", s.uppTz) != 0)) {
    status = 1;
    return false;
  }
  return true;
}

// A Nordenstrom model has one shape and one spreading for all its sea
// states and no cells to choose from by Hs and period.
bool partOfModel(std::string_view name, std::string_view type, const SeaStates& s, int& status) {
  if (!s.part || trimmedView(type) != kWsNordenstrom) return false;
  refuseStatistics(name,
                   {"is a Nordenstrom model, whose sea states cannot be", "chosen by Hs and Tz.",
                    "Assign to All sea states."},
                   status);
  return true;
}

// Sets the names of the sea states chosen in the text array (SPC or SPR)
// of the row to name.
void assignToSeaStates(int iarec, int idfld, const SeaStates& s, std::string_view name) {
  const WstFields& w = *wstFields();
  int n = 0;
  DEDYLN(w.table, iarec, idfld, n);
  std::vector<std::string> names = wsReadNames(iarec, idfld, n);
  std::vector<float> hs, period, prb;
  if (s.part) wsReadCells(iarec, static_cast<int>(names.size()), hs, period, prb);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (s.part) {
      if (i >= hs.size() || i >= period.size()) continue;
      if (hs[i] < s.lowHs || hs[i] > s.uppHs || period[i] < s.lowTz || period[i] > s.uppTz) continue;
    }
    names[i] = padded(name, kWsNameLength);
  }
  wsWriteNames(iarec, idfld, names);
}

// ---- spectrum-shape functions ----

enum Shape { kPm = 1, kJonswap, kGamma, kIssc, kTorsethaugen };
constexpr std::array<std::string_view, 5> kShapes{"Pierson Moskowitz", "Jonswap", "General Gamma",
                                                  "ISSC", "Torsethaugen"};

struct ShapeInput {
  int shape = 0;
  std::string version;
  std::array<float, 3> jonswap{};  // gamma, sigma a, sigma b
  std::array<float, 2> gamma{};    // L, N
};

std::string numberedName(std::string_view prefix, int number) {
  std::string n = padded(prefix, kWsNameLength);
  int count = 0;
  TXITOC(number, "Left", FText(n).subspan(prefix.size(), kShapeNumberWidth), kShapeNumberWidth,
         count);
  return n;
}

// The shape function of the parameters: the first row of the type (in key
// order) whose parameters 2 onward all lie within 0.00001 of them; else a
// new row named by the prefix and one more than the largest number (its
// first parameter) of the rows of the type, skipping names other functions
// hold. Empty when no row can be made (reported).
std::string parametricShape(std::string_view prefix, std::string_view type,
                            std::span<const float> values) {
  const FunFields& f = *funFields();
  const int npar = static_cast<int>(values.size()) + 1;
  std::string found;
  int largest = 0;
  forEachRowOfType("FUN.NAM", type, kTypeLength, [&](int idtab, int idnam, int iarec) {
    std::array<float, 4> par{};
    int nval = npar;
    DSXRA1(JGET, f.table, iarec, f.par, par, npar, nval);
    bool same = nval >= npar;
    for (std::size_t k = 0; same && k < values.size(); ++k)
      same = std::fabs(par[k + 1] - values[k]) < kSameParameter;
    if (same) {
      found.assign(kWsNameLength, ' ');
      int nchar = kWsNameLength;
      DSXC1(JGET, idtab, iarec, idnam, FText(found), nchar);
      return false;
    }
    if (std::isfinite(par[0]) && std::fabs(par[0]) < 1.0e6f)
      largest = std::max(largest, static_cast<int>(std::lround(par[0])));
    return true;
  });
  if (!found.empty()) return found;
  int number = largest + 1;
  while (number <= kLargestShapeNumber && wsFindFunction(numberedName(prefix, number)) != JNOADR)
    ++number;
  if (number > kLargestShapeNumber) {
    MSGPUT("No name is free for a new spectrum shape $$$$ followed by a number.");
    MSGPUT("The spectrum shape is not assigned");
    MSGFTX(prefix);
    MSGUSE(2);
    return {};
  }
  const std::string name = numberedName(prefix, number);
  std::string t = padded(type, kTypeLength);
  std::vector<std::string> text(kFunLines, std::string(kFunLineLength, ' '));
  std::array<int, 2> scl{};
  std::array<float, 4> par{static_cast<float>(number)};
  for (std::size_t k = 0; k < values.size(); ++k) par[k + 1] = values[k];
  int n = npar;
  int st = 0;
  EFFUND("PUT", name, FText(t), TextArray(std::span<std::string>(text)), scl, n, par, st);
  if (st != 0) return {};
  return name;
}

// The Torsethaugen shape, made when missing, with the option as the first
// line of its description: the latest assignment decides for every wave
// statistics that names it.
std::string torsethaugenShape(std::string_view version) {
  const std::string name = padded(kWsTorsShape, kWsNameLength);
  wsEnsureShape(name, kWsTorsType);
  if (wsFindFunction(name) == JNOADR) return {};
  std::string type(kTypeLength, ' ');
  std::vector<std::string> text(kFunLines, std::string(kFunLineLength, ' '));
  std::array<int, 2> scl{};
  std::array<float, kWsShapePar> par{};
  int n = kWsShapePar;
  int st = 0;
  EFFUND("GET", name, FText(type), TextArray(std::span<std::string>(text)), scl, n, par, st);
  if (st != 0) return {};
  text = {padded(trimmedView(version), kFunLineLength), std::string(kFunLineLength, ' '),
          std::string(kFunLineLength, ' ')};
  EFFUND("PUT", name, FText(type), TextArray(std::span<std::string>(text)), scl, n, par, st);
  return st == 0 ? name : std::string();
}

// Whether the kind of wave statistics takes the shape; refused with its
// report otherwise.
bool shapeFits(std::string_view name, std::string_view type, int shape, int& status) {
  const std::string_view t = trimmedView(type);
  const bool issc = t == kWsIssc;
  switch (shape) {
    case kPm:
    case kJonswap:
    case kGamma: {
      if (!issc) return true;
      static constexpr std::array<std::string_view, 3> kTo{
          "assiged to Pierson Moskowitz spectrum.", "assiged to Jonswap spectrum.",
          "assiged to General Gamma spectrum."};
      refuseStatistics(name,
                       {"is of type ISSC-SCATTER and can not be",
                        kTo[static_cast<std::size_t>(shape - kPm)]},
                       status);
      return false;
    }
    case kIssc:
      if (issc) return true;
      refuseStatistics(name,
                       {"is not of type ISSC-SCATTER. Assign wave",
                        "statistics of correct type for the ISSC", "spectrum."},
                       status);
      return false;
    default:
      if (t == kWsHsTp) return true;
      refuseStatistics(name,
                       {"is not of type HSTP-SCATTER. Assign wave",
                        "statistics of correct type for the ", "Torsethaugen spectrum."},
                       status);
      return false;
  }
}

std::string shapeFunction(const ShapeInput& in) {
  switch (in.shape) {
    case kPm:
      wsEnsureShape(kWsPmShape, kWsPmType);
      return std::string(kWsPmShape);
    case kIssc:
      wsEnsureShape(kWsIsscShape, kWsIsscType);
      return std::string(kWsIsscShape);
    case kJonswap:
      return parametricShape("PDJO", "WAV-SHA-JONSWAP", in.jonswap);
    case kGamma:
      return parametricShape("PDGM", "WAV-SHA-GAMMA", in.gamma);
    default:
      return torsethaugenShape(in.version);
  }
}

void shapeDefaults(int& status) {
  const bool ok = efPutAlt("SpcTyp", "Pierson Moskowitz") == 0 && efPutAlt("SeaSta", "All") == 0 &&
                  efPutReal("Gamma", 3.3f) == 0 && efPutReal("SigmaA", 0.07f) == 0 &&
                  efPutReal("SigmaB", 0.09f) == 0 && efPutReal("LFac", 5.0f) == 0 &&
                  efPutReal("NFac", 4.0f) == 0 && efPutAlt("Version", "FULL") == 0;
  if (!ok) status = 1;
}

void assignShape(int& status) {
  std::string name, choice;
  ShapeInput in;
  if (efGetText("StaNam", name, kWsNameLength) != 0 || efGetText("SpcTyp", choice, kAltLength) != 0) {
    status = 1;
    return;
  }
  in.shape = TXFIND(trimmedView(choice), std::span<const std::string_view>(kShapes), 5);
  if (in.shape < kPm || in.shape > kTorsethaugen) {
    status = 1;
    return;
  }
  SeaStates s;
  if (!readSeaStates(s, status)) return;
  if (efGetReal("Gamma", in.jonswap[0]) != 0 || efGetReal("SigmaA", in.jonswap[1]) != 0 ||
      efGetReal("SigmaB", in.jonswap[2]) != 0 || efGetReal("LFac", in.gamma[0]) != 0 ||
      efGetReal("NFac", in.gamma[1]) != 0 ||
      efGetText("Version", in.version, kVersionLength) != 0) {
    status = 1;
    return;
  }
  const int row = statisticsRow(name, status);
  if (row == JNOADR) return;
  const std::string type = statisticsType(row);
  if (trimmedView(type).starts_with(kWsAllParam.substr(0, 16))) {
    MSGPUT("Wave statistics $$$$$$$$ is of type ALL-PARAM-SCATTER,");
    MSGPUT("hence a spectrum shape cannot be assigned.");
    MSGFTX(trimmedView(name));
    MSGUSE(1);
    efRefuse(status);
    return;
  }
  if (!shapeFits(name, type, in.shape, status) || partOfModel(name, type, s, status)) return;
  const std::string shape = shapeFunction(in);
  if (shape.empty()) {
    status = 1;
    return;
  }
  assignToSeaStates(row, wstFields()->spc, s, shape);
  MSGPUT("SPECTRUM SHAPE UPDATED FOR WAVE STATISTICS $$$$$$$$$$$$ ");
  MSGFTX(trimmedView(name));
  MSGUSE(0);
}

// ---- spreading functions ----

void fillSpreading(int& status) {
  std::vector<std::string> names = efListNames("FUN.NAM", "WAV-SPR", kEfMaxNames, kWsNameLength);
  names.push_back(padded(kWsNoSpreading, kWsNameLength));
  if (!efPutNames("SprNam", names)) status = 1;
}

void showSpreading(int& status) {
  std::string name;
  if (efGetText("StaNam", name, kWsNameLength) != 0) {
    status = 1;
    return;
  }
  const int row = statisticsRow(name, status);
  if (row == JNOADR) return;
  const std::vector<std::string> first = wsReadNames(row, wstFields()->spr, 1);
  if (efPutText("SprNam", first.empty() ? kWsNoSpreading : std::string_view(first[0])) != 0)
    status = 1;
}

void assignSpreading(int& status) {
  std::string name, spreading;
  if (efGetText("StaNam", name, kWsNameLength) != 0 ||
      efGetText("SprNam", spreading, kWsNameLength) != 0) {
    status = 1;
    return;
  }
  const int row = statisticsRow(name, status);
  if (row == JNOADR) return;
  SeaStates s;
  if (!readSeaStates(s, status) || partOfModel(name, statisticsType(row), s, status)) return;
  assignToSeaStates(row, wstFields()->spr, s, spreading);
}

bool tablesKnown(int& status) {
  if (wstFields() != nullptr && funFields() != nullptr) return true;
  status = 1;
  return false;
}

}  // namespace

void EFAWDP(std::string_view action, int& status) {
  static constexpr std::array<EfAction, 3> kActions{{
      {"Ass+WDP+Dir+Fil", fillDirections},
      {"Ass+WDP+Dir+Upd", showProbability},
      {"Ass+WDP+Acc", assignProbability},
  }};
  efServe("EFAWDP", action, kActions, status);
}

void EFAWST(std::string_view action, int& status) {
  static constexpr std::array<EfAction, 2> kActions{{
      {"Ass+WSt+Dir+Upd", showAssigned},
      {"Ass+WSt+Acc", assignStatistics},
  }};
  efServe("EFAWST", action, kActions, status);
}

void EFAWSS(std::string_view action, int& status) {
  static constexpr std::array<EfAction, 3> kActions{{
      {"Ass+WSS+Nam+Fil", [](int& st) { fillStatistics("StaNam", st); }},
      {"Ass+WSS+Upd", shapeDefaults},
      {"Ass+WSS+Acc", [](int& st) { if (tablesKnown(st)) assignShape(st); }},
  }};
  efServe("EFAWSS", action, kActions, status);
}

void EFAWSF(std::string_view action, int& status) {
  static constexpr std::array<EfAction, 4> kActions{{
      {"Ass+WSF+Sta+Fil", [](int& st) { fillStatistics("StaNam", st); }},
      {"Ass+WSF+Spr+Fil", fillSpreading},
      {"Ass+WSF+Sta+Upd", [](int& st) { if (tablesKnown(st)) showSpreading(st); }},
      {"Ass+WSF+Acc", [](int& st) { if (tablesKnown(st)) assignSpreading(st); }},
  }};
  efServe("EFAWSF", action, kActions, status);
}

}  // namespace wr
