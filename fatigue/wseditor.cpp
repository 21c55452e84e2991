// fatigue/wseditor.cpp: the wave statistics editor EFCWST behind CREATE and
// CHANGE Wave Statistics: the create dialog's initial values, the change
// dialog's name list and load, the check of a new name, and the store of
// the five kinds: the scatter diagrams over Hs and Tz ("SCATTER"), T1
// ("ISSC-SCATTER") or Tp ("HSTP-SCATTER"), the all-parameter diagrams with
// one Ochi-Hubble row of FUN per cell ("ALL-PARAM-SCATTER") and the
// Nordenstrom model ("NORDENSTROM").
//
// A change works on the record named in the dialog when it is stored: its
// kind and input form stay, its number of cells decides whether it is
// rewritten or replaced by a new record (which is written whole before the
// old one and the Ochi-Hubble rows no record names any more are deleted).
// Nothing of a record is kept between callbacks.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/messag.h"
#include "common/txtlib.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efcmds.h"
#include "fatigue/efdialog.h"
#include "fatigue/efroom.h"
#include "fatigue/wstat.h"
#include "results/schema/rsnames.h"

namespace wr {
namespace {

// Width used for option texts read from the dialog and for the stored input form.
constexpr int kAltLength = 20;
// Exactly the length of "ALL-PARAM-SCATTER". At 16 the last letter would be lost, and kindOf
// accepts that shortened code as well.
constexpr int kTypeLength = 17;
// State names are padded to this width both when the lists are filled and when a state is looked
// up; the two must agree for the lookup to match.
constexpr int kStateLength = 18;
// Twenty rows of five values follow the 15 leading parameters of the model, so a full table needs
// 15 + 5 * 20 = 115 values in the parameter array.
constexpr int kWeatherRows = 20;
constexpr int kWeatherColumns = 5;
// Four digits limit the numbers to 9999, the bound tested in ochiRows.
constexpr int kOchiNumberWidth = 4;

// The value is the position in kKinds counted from 1, and also the position store gets from
// TXFIND. Reordering one means reordering the other.
enum Kind { kScatter = 1, kIssc = 2, kNordenstrom = 3, kAllParam = 4, kHsTp = 5 };
// Counted from 1; kForms, kFormStates and the columns of KindInfo are indexed with the value less
// one.
enum Form { kProbability = 1, kOccurrence = 2, kPercentage = 3 };

struct KindInfo {
  std::string_view code;
  // The option text of the dialog's "Type" menu: a load writes it and a store finds the kind by
  // it.
  std::string_view alternative;
  // The application state a load leaves set for this kind, while those of the other kinds are
  // cleared.
  std::string_view state;
  std::string_view inputIdent;  // the create dialog's input option menu
  std::string_view shape;       // the spectrum shape every cell names
  // Column Idents by input form (Probability, Occurence, Percentage): Hs,
  // period, (all-parameter: swell shape, wind-sea Hs, Tp and shape), value.
  std::array<std::array<std::string_view, 7>, 3> columns;
  // The value column comes last, at columnCount - 1: index 2 for the diagrams over Hs and a
  // period, 6 for the all-parameter kind. The Nordenstrom model has no such columns, hence 0.
  int columnCount;
};

// clang-format off
constexpr std::array<KindInfo, 5> kKinds{{
    {kWsScatter, "Scatter Diagram", "ScatDia", "Input", kWsPmShape,
     {{{"ProHs", "ProTz", "Prob"}, {"OccHs", "OccTz", "Occur"}, {"ProHs1", "ProTz1", "ProbPct"}}}, 3},
    {kWsIssc, "ISSC Scatter Diagram", "IsscScat", "IInput", kWsIsscShape,
     {{{"IProHs", "IProT1", "IProb"}, {"IOccHs", "IOccT1", "IOccur"}, {"IPctHs", "IPctT1", "IPcnt"}}}, 3},
    {kWsNordenstrom, "Nordenstrom", "NordS", "", kWsPmShape, {}, 0},
    {kWsAllParam, "All Param Scatter", "AllParScat", "InpSpc", "",
     {{{"PHss", "PTps", "PShs", "PHsw", "PTpw", "PShw", "AProb"},
       {"OHss", "OTps", "OShs", "OHsw", "OTpw", "OShw", "AOcc"},
       {"PHss1", "PTps1", "PShs1", "PHsw1", "PTpw1", "PShw1", "APcnt"}}}, 7},
    {kWsHsTp, "Hs-Tp Scatter", "TpSca", "InpTp", kWsTorsShape,
     {{{"TpProHs", "TpProTp", "TpProb"}, {"TpOccHs", "TpOccTp", "TpOccur"},
       {"TpProHs1", "TpProTp1", "TpProbPct"}}}, 3},
}};
// clang-format on

constexpr std::array<std::string_view, 3> kForms{"Probability", "Occurence", "Percentage"};
// In the order of kForms, so that a Form value less one picks the matching state.
constexpr std::array<std::string_view, 3> kFormStates{"InpProb", "InpOccu", "InpPcnt"};
// The parameter array stores the position counted from 0: 0 for "Normal", 1 for "Log Normal".
constexpr std::array<std::string_view, 2> kTzDistributions{"Normal", "Log Normal"};
constexpr std::string_view kOchiHubble = "Ochi Hubble";
// This order is also the order of the five values within each stored weather row, so changing it
// would change the meaning of existing records.
constexpr std::array<std::string_view, 5> kWeatherIdents{"Tv", "ProTv", "H0", "HcH0", "Gamma"};

// The kind must be 1 to 5. The 0 that kindOf gives for an unknown code has to be ruled out first,
// since 0 - 1 turns into a huge index.
const KindInfo& info(int kind) { return kKinds[static_cast<std::size_t>(kind - 1)]; }

std::string trimmedName(std::string_view name) { return std::string(trimmedView(name)); }

// The kind of a stored type code (an all-parameter code also by its first
// 16 characters); 0 for none.
int kindOf(std::string_view type) {
  const std::string_view t = trimmedView(type);
  for (int k = 1; k <= 5; ++k)
    if (t == info(k).code) return k;
  // Accepts "ALL-PARAM-SCATTE", the code as a 16-character field holds it.
  if (t == info(kAllParam).code.substr(0, 16)) return kAllParam;
  return 0;
}

// The form of a stored input text; anything else counts as "Probability".
int formOf(std::string_view input) {
  const std::string_view t = trimmedView(input);
  if (t == kForms[1]) return kOccurrence;
  if (t == kForms[2]) return kPercentage;
  return kProbability;
}

// The states to set and to clear that a load sends.
struct StateLists {
  std::vector<std::string> set;
  std::vector<std::string> clear;
  // Every kind and form state starts in the set list; a load then moves out those that do not
  // apply, so each state ends up in one list or the other.
  StateLists() {
    for (const std::string_view s :
         {"ScatDia", "IsscScat", "NordS", "AllParScat", "InpProb", "InpOccu", "TpSca", "InpPcnt"})
      set.push_back(padded(s, kStateLength));
  }
  // A state that is unknown or already moved is ignored, so calling this twice for the same state
  // does not put it twice into the clear list.
  void moveToClear(std::string_view state) {
    const std::string s = padded(state, kStateLength);
    const auto it = std::find(set.begin(), set.end(), s);
    if (it == set.end()) return;
    set.erase(it);
    clear.push_back(s);
  }
  // The states to clear are sent only when setting the others has succeeded.
  bool send() const {
    int put = 0;
    int st = 0;
    XSPTVC("SetAppState", set, static_cast<int>(set.size()), put, st);
    if (st == 0) XSPTVC("ClrAppState", clear, static_cast<int>(clear.size()), put, st);
    return st == 0;
  }
};

void reportExists(std::string_view name) {
  MSGPUT("Wave statistics $$$$$$$$$$$$ already exists");
  MSGFTX(trimmedView(name));
  MSGUSE(2);
}

void reportMissing(std::string_view name) {
  MSGPUT("Wave statistics");
  MSGAPT(1, trimmedView(name));
  MSGAPT(1, "does not exists");
  MSGUSE(2);
}

void reportBuiltIn(std::string_view name) {
  MSGPUT(trimmedView(name));
  MSGAPT(1, "scatter can not be changed.");
  MSGUSE(2);
}

// A refusal of the diagram's contents: the line, and that it is not stored.
void reportNotStored(std::string_view line, std::string_view what = "scatter diagram") {
  // Callers end the line with "The", which the second line continues: "The" / "scatter diagram is
  // not stored".
  MSGPUT(line);
  MSGPUT(std::string(what) + " is not stored");
  MSGUSE(2);
}

// Goes by name alone, whatever type the record has. Both the load and the store refuse these
// names, so the editor cannot overwrite the two diagrams.
bool isBuiltIn(std::string_view name) {
  const std::string_view n = trimmedView(name);
  return n == kWsNorthAtlantic || n == kWsWorldWide;
}

// Counts are kept as floats in the records. Halves round away from zero (2.5 gives 3); infinities,
// NaN and magnitudes above 2.0e9 give 0, because the conversion to int could otherwise go out of
// range.
int nearest(float x) {
  if (!std::isfinite(x) || std::fabs(x) > 2.0e9f) return 0;
  return static_cast<int>(std::lround(x));
}

// ---- FUN rows of the all-parameter cells ----

struct OchiCell {
  float swellShape = 0.0f, windHs = 0.0f, windTp = 0.0f, windShape = 0.0f;
};

std::string ochiName(int number) {
  // The number is written left-justified behind the prefix into a blank-padded name, so 12 gives
  // the prefix followed by "12". wsFindFunction is given names built this way, so the layout has
  // to stay the same for existing rows to be found.
  std::string n = padded(kWsOchiPrefix, kWsNameLength);
  int count = 0;
  TXITOC(number, "Left", FText(n).subspan(kWsOchiPrefix.size(), kOchiNumberWidth), kOchiNumberWidth,
         count);
  return n;
}

// ---- create initialisation, name list, name check ----

void initCreate(int& status) {
  // Turns any non-zero code into status 1 and tells the caller whether to go on; the chains below
  // therefore stop at the first failure.
  const auto ok = [&](int st) {
    if (st != 0) status = 1;
    return st == 0;
  };
  if (!ok(efPutAlt("Type", "Scatter Diagram")) || !ok(efPutAlt("Input", "Probability"))) return;
  // The columns of a kind's matrices: probabilities, percentages, occurrences.
  const auto empty = [&](const KindInfo& k) {
    // These are positions counted from 0, one less than the Form values. All three forms are
    // emptied, whichever one is selected at first.
    for (const int form : {0, 2, 1}) {
      for (int c = 0; c < k.columnCount; ++c) {
        int st = 0;
        AIUNDF(k.columns[static_cast<std::size_t>(form)][static_cast<std::size_t>(c)], st);
        if (!ok(st)) return false;
      }
    }
    return true;
  };
  for (const int k : {kScatter, kIssc, kHsTp})
    if (!empty(info(k))) return;
  for (const std::string_view ident : kWeatherIdents) {
    int st = 0;
    AIUNDF(ident, st);
    if (!ok(st)) return;
  }
  // Starting values for the Nordenstrom fields, under the same Idents that storeNordenstrom reads
  // and loadNordenstrom fills.
  if (!ok(efPutInt("NTz", 20)) || !ok(efPutAlt("TzDis", "Normal")) || !ok(efPutInt("NSD", 3)) ||
      !ok(efPutReal("AT", 2.83f)) || !ok(efPutReal("BT", 0.44f)) ||
      !ok(efPutReal("Cond", 0.12f)) || !ok(efPutInt("NHs", 11)) ||
      !ok(efPutReal("MaxHs", 21.0f)) || !ok(efPutReal("AH", 1.68f)) ||
      !ok(efPutReal("BH", 0.75f)) || !ok(efPutReal("Steep", 0.143f)))
    return;
  // The result can be dropped: this is the last step, and a failure has already set status through
  // ok.
  empty(info(kAllParam));
}

void fillNameList(int& status) {
  if (!efPutNames("Name", efListNames("WST.NAM", "", kEfMaxNames, kWsNameLength))) status = 1;
}

// Refuses a taken name as soon as it is entered. The store repeats the test, so it does not rely
// on this callback having run.
void checkNewName(int& status) {
  std::string name;
  if (efGetText("Name", name, kWsNameLength) != 0) {
    status = 1;
    return;
  }
  if (wsFindRow(name) != JNOADR) {
    reportExists(name);
    efRefuse(status);
  }
}

// ---- load into the change dialog ----

bool loadCells(int kind, int iarec, std::string_view input, StateLists& states) {
  std::vector<float> hs, period, prb;
  wsReadCells(iarec, kWsMaxCells, hs, period, prb);
  // Cuts the columns to the shortest one, so that each row of the matrix still belongs to one
  // cell.
  const std::size_t n = std::min({hs.size(), period.size(), prb.size()});
  hs.resize(n);
  period.resize(n);
  prb.resize(n);
  const int form = formOf(input);
  const KindInfo& k = info(kind);
  const auto& idents = k.columns[static_cast<std::size_t>(form - 1)];
  const WstFields& w = *wstFields();
  // The third value is the total of the values as they were entered; it is needed to turn
  // probabilities back into counts.
  std::array<float, kWsScatterPar> par{};
  int nval = kWsScatterPar;
  DSXRA1(JGET, w.table, iarec, w.par, par, kWsScatterPar, nval);
  bool ok = efPutReals(idents[0], hs) && efPutReals(idents[1], period);
  if (ok && kind == kAllParam) {
    const std::vector<std::string> shapes = wsReadNames(iarec, w.spc, static_cast<int>(n));
    std::array<std::vector<float>, 4> cells;
    for (std::size_t c = 0; c < n; ++c) {
      // Stays zero when the cell names no shape or its FUN row is not found, so the cell still
      // gets a line and the columns keep their common length.
      std::array<float, 5> p{};
      const int row = c < shapes.size() ? wsFindFunction(shapes[c]) : JNOADR;
      if (row != JNOADR) {
        int got = 5;
        DSXRA1(JGET, funFields()->table, row, funFields()->par, p, 5, got);
      }
      // p[0] holds the number of the row, as ochiRows writes it, so the swell shape, wind Hs, wind
      // Tp and wind shape start at p[1].
      for (std::size_t v = 0; v < 4; ++v) cells[v].push_back(p[v + 1]);
    }
    for (std::size_t v = 0; v < 4 && ok; ++v) ok = efPutReals(idents[v + 2], cells[v]);
  }
  const std::string_view value = idents[static_cast<std::size_t>(k.columnCount - 1)];
  if (ok) {
    if (form == kOccurrence) {
      std::vector<int> occurrences;
      // Undoes the division made by the store: 25 of 200 occurrences are kept as 0.125, and 0.125
      // * 200 gives 25 again. Rounding removes the small float error.
      for (const float p : prb) occurrences.push_back(nearest(p * par[2]));
      ok = efPutInts(value, occurrences);
    } else {
      // The record holds fractions for every form; this reverses the factor 0.01 applied in
      // readCells.
      if (form == kPercentage)
        for (float& p : prb) p *= 100.0f;
      ok = efPutReals(value, prb);
    }
  }
  // Leaves only the state of the record's own form in the set list.
  for (int f = kProbability; f <= kPercentage; ++f)
    if (f != form) states.moveToClear(kFormStates[static_cast<std::size_t>(f - 1)]);
  return ok;
}

// Reads the layout that storeNordenstrom writes: counts and coefficients in par[3] to par[14],
// then the weather rows of five values from par[15].
bool loadNordenstrom(std::span<const float> par) {
  // The stored row count is limited to what fits behind the first 15 values, so a wrong count
  // cannot lead the loop past the end of par.
  const int rows = std::clamp(nearest(par[3]), 0, (kWsNordenstromPar - 15) / kWeatherColumns);
  std::array<std::vector<float>, kWeatherColumns> columns;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < kWeatherColumns; ++c)
      columns[static_cast<std::size_t>(c)].push_back(
          par[static_cast<std::size_t>(15 + kWeatherColumns * r + c)]);
  for (int c = 0; c < kWeatherColumns; ++c)
    if (!efPutReals(kWeatherIdents[static_cast<std::size_t>(c)], columns[static_cast<std::size_t>(c)]))
      return false;
  // The stored position counts from 0. Values outside the range go to the nearest choice: -3 gives
  // "Normal", 7 gives "Log Normal".
  const int distribution = std::clamp(nearest(par[6]) + 1, 1, 2);
  return efPutInt("NTz", nearest(par[5])) == 0 &&
         efPutAlt("TzDis", kTzDistributions[static_cast<std::size_t>(distribution - 1)]) == 0 &&
         efPutInt("NSD", nearest(par[7])) == 0 && efPutReal("AT", par[12]) == 0 &&
         efPutReal("BT", par[13]) == 0 && efPutReal("Cond", par[14]) == 0 &&
         efPutInt("NHs", nearest(par[4])) == 0 && efPutReal("MaxHs", par[8]) == 0 &&
         efPutReal("AH", par[9]) == 0 && efPutReal("BH", par[10]) == 0 &&
         efPutReal("Steep", par[11]) == 0;
}

void loadChange(int& status) {
  std::string name;
  if (efGetText("Name", name, kWsNameLength) != 0) {
    status = 1;
    return;
  }
  const int iarec = wsFindRow(name);
  if (iarec == JNOADR) {
    reportMissing(name);
    efRefuse(status);
    return;
  }
  const WstFields& w = *wstFields();
  std::string text(kWsTextLength, ' ');
  std::string type(kTypeLength, ' ');
  // Read at the Nordenstrom size because the kind is not known yet. Only loadNordenstrom uses it;
  // loadCells reads its own short array.
  std::array<float, kWsNordenstromPar> par{};
  int nchar = kWsTextLength;
  DSXC1(JGET, w.table, iarec, w.txt, FText(text), nchar);
  int nval = kWsNordenstromPar;
  DSXRA1(JGET, w.table, iarec, w.par, par, kWsNordenstromPar, nval);
  nchar = kTypeLength;
  DSXC1(JGET, w.table, iarec, w.typ, FText(type), nchar);
  // Refused before any field or state of the dialog is changed.
  if (isBuiltIn(name)) {
    reportBuiltIn(name);
    efRefuse(status);
    return;
  }
  const int kind = kindOf(type);
  // Has to come before the calls of info below, which need a kind from 1 to 5.
  if (kind == 0) {
    MSGPUT("Wave statistics");
    MSGAPT(1, trimmedView(name));
    MSGAPT(1, "is of an unknown type:");
    MSGAPT(1, trimmedView(type));
    MSGUSE(2);
    efRefuse(status);
    return;
  }
  StateLists states;
  for (int k = 1; k <= 5; ++k)
    if (k != kind) states.moveToClear(info(k).state);
  std::string input(kAltLength, ' ');
  // The Nordenstrom model has no input form. Its input text stays blank, and the three form states
  // remain in the set list.
  if (kind != kNordenstrom) {
    nchar = kAltLength;
    DSXC1(JGET, w.table, iarec, w.inp, FText(input), nchar);
  }
  bool ok = efPutText("Name", name) == 0 && efPutText("Descr", text) == 0 &&
            efPutAlt("Type", info(kind).alternative) == 0;
  if (ok) {
    ok = kind == kNordenstrom ? loadNordenstrom(par) : loadCells(kind, iarec, input, states);
  }
  // The states go out only after all values have been put, so a failed load does not switch the
  // dialog to the new kind.
  if (!ok || !states.send()) status = 1;
}

// ---- store of the cell kinds ----

struct CellInput {
  // Values are held as entered until the end of readCells; from then on prb holds fractions,
  // whatever the form.
  int form = kProbability;
  std::string input;     // INP as written
  std::string spectrum;  // ASP (all-parameter)
  std::vector<float> hs, period, prb;
  std::array<std::vector<float>, 4> ochi;  // swell shape, wind Hs, wind Tp, wind shape
  // Kept in the entered unit: about 1 for probabilities, about 100 for percentages, the number of
  // sea states for occurrences.
  float total = 0.0f;
};

// Reads and converts the cells of the dialog; false (with status 1 and
// any report) when the diagram is refused.
bool readCells(int kind, bool create, std::string_view name, int existing, CellInput& in,
               int& status) {
  const KindInfo& k = info(kind);
  const WstFields& w = *wstFields();
  if (kind == kAllParam) {
    if (efGetText("SpcTyp", in.spectrum, kAltLength) != 0) {
      status = 1;
      return false;
    }
  }
  // A create takes the form from the dialog. A change takes it from the record, because the form
  // must stay; a blank or unknown text counts as "Probability" and is written back as that.
  if (create) {
    if (efGetText(k.inputIdent, in.input, kAltLength) != 0) {
      status = 1;
      return false;
    }
    in.form = TXFIND(trimmedView(in.input), std::span<const std::string_view>(kForms), 3);
  } else {
    in.input.assign(kAltLength, ' ');
    int nchar = kAltLength;
    DSXC1(JGET, w.table, existing, w.inp, FText(in.input), nchar);
    in.form = formOf(in.input);
    in.input = padded(kForms[static_cast<std::size_t>(in.form - 1)], kAltLength);
  }
  // Catches a text that matched no form before in.form is used as an index.
  if (in.form < 1 || in.form > 3) {
    status = 1;
    return false;
  }
  // "Ochi Hubble" is the one spectrum type accepted, since ochiRows writes each cell as an
  // Ochi-Hubble row.
  if (kind == kAllParam &&
      TXFIND(trimmedView(in.spectrum), std::initializer_list<std::string_view>{kOchiHubble}, 1) != 1) {
    status = 1;
    return false;
  }
  const auto& idents = k.columns[static_cast<std::size_t>(in.form - 1)];
  // Position of the value column, 2 or 6; the Idents before it are the sea state parameters.
  const std::size_t values = static_cast<std::size_t>(k.columnCount - 1);
  bool ok = efGetReals(idents[0], kWsMaxCells, in.hs) &&
            efGetReals(idents[1], kWsMaxCells, in.period);
  for (std::size_t v = 0; ok && kind == kAllParam && v < 4; ++v)
    ok = efGetReals(idents[v + 2], kWsMaxCells, in.ochi[v]);
  std::vector<int> occurrences;
  if (ok) {
    ok = in.form == kOccurrence ? efGetInts(idents[values], kWsMaxCells, occurrences)
                                : efGetReals(idents[values], kWsMaxCells, in.prb);
  }
  if (!ok) {
    status = 1;
    return false;
  }
  // The value column decides the number of cells; the other columns are compared with it further
  // down.
  const std::size_t n = in.form == kOccurrence ? occurrences.size() : in.prb.size();
  const std::string shown = trimmedName(name);
  const std::string_view what = kind == kAllParam ? "all parameter scatter" : "scatter diagram";
  // The total of the entered values, summed in the order of the cells.
  long long sum = 0;
  // Counts are added in long long, so large diagrams neither overflow nor lose units; the float
  // total is made from the finished sum.
  if (in.form == kOccurrence) {
    for (const int o : occurrences) sum += o;
    in.total = static_cast<float>(sum);
    // The total is reported for the occurrences of every cell kind but Hs-Tp.
    if (kind != kHsTp) {
      MSGPUT("Total Occurence of scatter diagram");
      MSGAPT(1, shown);
      MSGAPT(1, "is: $$$$$$$$$.$");
      MSGFRE(in.total);
      MSGUSE(0);
    }
  } else {
    for (const float p : in.prb) in.total += p;
    MSGPUT(std::string(in.form == kPercentage ? "Total Percentage of " : "Total probability of ") +
           std::string(what));
    MSGAPT(1, shown);
    MSGAPT(1, "is: $$$$$$G$$$");
    MSGFRE(in.total);
    if (in.form == kPercentage) MSGAPT(1, "%");
    MSGUSE(0);
  }
  if (n == 0) {
    MSGPUT("No cells in the diagram specified. The");
    MSGPUT("scatter diagram is not stored");
    MSGUSE(2);
    efRefuse(status);
    return false;
  }
  // Later steps index hs, period and the four Ochi-Hubble columns up to n, so a shorter column
  // would be read past its end.
  bool equal = in.hs.size() == n && in.period.size() == n;
  for (std::size_t v = 0; kind == kAllParam && v < 4; ++v) equal = equal && in.ochi[v].size() == n;
  if (!equal) {
    reportNotStored("The columns of the diagram differ in length. The");
    efRefuse(status);
    return false;
  }
  if (in.form == kOccurrence) {
    // The sum is the divisor of the next step: zero would give infinities or NaN, and a negative
    // sum would turn the signs around.
    if (sum <= 0) {
      reportNotStored("The occurrences of the diagram add up to " + std::to_string(sum) + ". The");
      efRefuse(status);
      return false;
    }
    // Occurrences 3, 5 and 2 add up to 10 and become 0.3, 0.5 and 0.2.
    for (const int o : occurrences)
      in.prb.push_back(static_cast<float>(o) / static_cast<float>(sum));
  } else if (in.form == kPercentage) {
    // Only the cells are scaled. in.total keeps the percentage, say 99.8, and goes into the record
    // like that.
    for (float& p : in.prb) p *= 0.01f;
  }
  return true;
}

// The spreading of each of n cells: "NONE" on a create; on a change the
// replaced record's, by cell, all the first cell's when the diagram grew.
std::vector<std::string> spreadingOf(int existing, int m, std::size_t n) {
  std::vector<std::string> spr(n, padded(kWsNoSpreading, kWsNameLength));
  if (existing == JNOADR || n == 0) return spr;
  const WstFields& w = *wstFields();
  int stored = 0;
  // The length of the spreading array is asked for separately, as it need not equal the cell count
  // m.
  DEDYLN(w.table, existing, w.spr, stored);
  const std::vector<std::string> old = wsReadNames(existing, w.spr, stored);
  if (old.empty()) return spr;
  for (std::size_t k = 0; k < n; ++k) {
    // Going from 8 to 10 cells gives all 10 the first spreading; going from 8 to 6 lets cells 0 to
    // 5 keep theirs by position. The second condition covers a stored list shorter than the
    // diagram.
    if (static_cast<int>(n) > m || k >= old.size()) {
      spr[k] = old[0];
    } else {
      spr[k] = old[k];
    }
  }
  return spr;
}

// The FUN rows of the all-parameter cells: a cell keeps its row when the
// number of cells stays and the row is an Ochi-Hubble row that no other
// wave statistics names; otherwise it gets a new row under the next free
// number after the count of Ochi-Hubble rows. Gives the rows' names; false
// (reported) when a row cannot be made, after the rows made here are
// deleted again and before any row is written.
bool ochiRows(const CellInput& in, int existing, bool sameCells, int record,
              std::vector<std::string>& names) {
  const FunFields& f = *funFields();
  const std::size_t n = in.prb.size();
  std::vector<std::string> old;
  // Left empty when the cell count changed: every cell then gets a new row, and the old record
  // keeps its rows intact until storeCells deletes it.
  if (sameCells) old = wsReadNames(existing, wstFields()->spc, static_cast<int>(n));
  int next = 0;
  // The count is just a starting point for the search. With rows numbered 1, 2 and 5 it is 3, so
  // the search tries 4 (free), then 5 (taken), then 6.
  forEachRowOfType("FUN.NAM", kWsOchiType, 16, [&](int, int, int) {
    ++next;
    return true;
  });
  std::vector<int> rows(n, JNOADR);
  std::vector<int> numbers(n, 0);
  names.assign(n, std::string());
  // Gathered only if there are rows to keep. In that case record is the existing one, whose own
  // use of a row does not count against it.
  const std::unordered_set<std::string> others =
      old.empty() ? std::unordered_set<std::string>() : wsShapesNamedByOthers(record);
  for (std::size_t t = 0; t < old.size(); ++t) {
    const int row = wsFindFunction(old[t]);
    int st = 0;
    // The number behind the prefix goes back into the row's first parameter. If it cannot be read,
    // the cell gets a new row instead.
    const int own = TXCTOI(std::string_view(old[t]).substr(kWsOchiPrefix.size()), st);
    if (wsIsOchiRow(row) && st == 0 && !others.contains(old[t])) {
      rows[t] = row;
      numbers[t] = own;
      names[t] = old[t];
    }
  }
  std::vector<std::string> made;
  for (std::size_t t = 0; t < n; ++t) {
    if (rows[t] != JNOADR) continue;
    // Steps on before testing, so two new cells cannot get the same number. The loop ends at a
    // free name or at 10000, which the check below treats as a failure.
    do {
      ++next;
    } while (next <= 9999 && wsFindFunction(ochiName(next)) != JNOADR);
    int st = 0;
    const std::array<int, 1> size{5};
    const std::array<int, 1> field{f.par};
    if (next <= 9999) DEDYRV(f.table, 1, size, field, rows[t], st);
    if (next > 9999 || st != 0 || rows[t] == JNOADR) {
      // Takes back only the rows made in this call. Kept rows still hold their old parameters,
      // because nothing is written to them before the second loop.
      for (const std::string& m : made) wsDeleteFunction(m);
      MSGPUT("Cannot establish the Ochi-Hubble spectrum shape of cell $$$$");
      MSGFIN(static_cast<int>(t + 1));
      MSGUSE(2);
      return false;
    }
    numbers[t] = next;
    names[t] = ochiName(next);
    made.push_back(names[t]);
    int nchar = kWsNameLength;
    // The name is written at once, while parameters wait: the row must be found by name if a later
    // cell fails and it has to be deleted.
    DSXC1(JPUT, f.table, rows[t], f.nam, FText(names[t]), nchar);
  }
  // Runs only when every cell has a row. Kept and new rows are written alike, with the number
  // first and then the four values in the order loadCells expects.
  for (std::size_t t = 0; t < n; ++t) {
    std::array<float, 5> par{static_cast<float>(numbers[t]), in.ochi[0][t], in.ochi[1][t],
                             in.ochi[2][t], in.ochi[3][t]};
    int nval = 5;
    DSXRA1(JPUT, f.table, rows[t], f.par, par, 5, nval);
    std::string type = padded(kWsOchiType, 16);
    int nchar = 16;
    DSXC1(JPUT, f.table, rows[t], f.typ, FText(type), nchar);
  }
  return true;
}

// The record the editor writes: its kind code written with the editor's
// width.
WsRecord editorRecord(std::string_view name, std::string_view text, std::string_view type) {
  // Fills only the parts common to all kinds; parameters, cells, shapes and spreadings are left to
  // the caller.
  WsRecord r;
  r.name = std::string(name);
  r.text = std::string(text);
  r.type = std::string(type);
  r.typeLength = kTypeLength;
  return r;
}

void storeCells(int kind, bool create, std::string_view name, std::string_view text,
                int existing, int& status) {
  CellInput in;
  if (!readCells(kind, create, name, existing, in, status)) return;
  const WstFields& w = *wstFields();
  const std::size_t n = in.prb.size();
  int m = 0;
  if (existing != JNOADR) DEDYLN(w.table, existing, w.hsi, m);
  // True only for a change with an unchanged number of cells, which is then rewritten in its own
  // row. A create, having no existing record, takes the same path as a changed count.
  const bool sameCells = existing != JNOADR && m == static_cast<int>(n);
  int record = existing;
  if (!sameCells) {
    int st = 0;
    record = wsNewRow(kWsScatterPar, st);
    if (record == JNOADR) {
      wsReportNotEstablished(trimmedView(name), st);
      status = 1;
      return;
    }
  }
  WsRecord r = editorRecord(name, text, info(kind).code);
  r.input = in.input;
  r.spectrum = kind == kAllParam ? in.spectrum : std::string();
  // Number of Hs classes, number of period classes, and the total in the entered unit, which
  // loadCells uses to restore the occurrences.
  r.par = {static_cast<float>(wsClassCount(in.hs)), static_cast<float>(wsClassCount(in.period)),
           in.total};
  r.spr = spreadingOf(existing, m, n);
  if (kind == kAllParam) {
    if (!ochiRows(in, existing, sameCells, record, r.spc)) {
      // Removes the row just made. When the count is unchanged, record is the user's existing row
      // and has to stay.
      if (!sameCells) DEDYRD(w.table, record);
      status = 1;
      return;
    }
  } else {
    r.spc.assign(n, std::string(info(kind).shape));
  }
  // The shape names stand in the old row, so they must be read before it is deleted.
  std::vector<std::string> oldShapes;
  if (existing != JNOADR && !sameCells && kind == kAllParam)
    oldShapes = wsReadNames(existing, w.spc, m);
  // Moved only now, because the class counts and ochiRows above still needed the columns of in.
  r.hs = std::move(in.hs);
  r.period = std::move(in.period);
  r.prb = std::move(in.prb);
  wsWriteRow(record, r);
  // The order matters: the old record must be gone before its Ochi-Hubble rows are examined, as it
  // would otherwise still name them and none would count as unused.
  if (existing != JNOADR && !sameCells) {
    DEDYRD(w.table, existing);
    wsDeleteUnnamedOchiRows(oldShapes);
    MSGPUT("The number of wave statistics data for");
    MSGAPT(1, trimmedView(name));
    MSGAPT(1, "has changed. Check assigned wave spreading.");
    MSGUSE(0);
  }
  wsCallNewHook(name);
}

// ---- store of the Nordenstrom model ----

void storeNordenstrom(bool create, std::string_view name, std::string_view text, int existing,
                      int& status) {
  std::array<float, kWsNordenstromPar> par{};
  // These three places hold the class counts and the total in the scatter kinds; here they are
  // simply 1.
  par[0] = par[1] = par[2] = 1.0f;
  std::array<std::vector<float>, kWeatherColumns> columns;
  for (int c = 0; c < kWeatherColumns; ++c) {
    if (!efGetReals(kWeatherIdents[static_cast<std::size_t>(c)], kWeatherRows,
                    columns[static_cast<std::size_t>(c)])) {
      status = 1;
      return;
    }
  }
  // The "Gamma" column sets the number of weather rows; the check further down requires the other
  // four to match it.
  const std::size_t rows = columns[kWeatherColumns - 1].size();
  int ntz = 0, nsd = 0, nhs = 0;
  std::string distribution;
  const bool read = efGetInt("NTz", ntz) == 0 && efGetText("TzDis", distribution, kAltLength) == 0;
  const int dist = read ? TXFIND(trimmedView(distribution),
                                 std::span<const std::string_view>(kTzDistributions), 2)
                        : 0;
  // Coefficients go straight into their places in par, the counts into integers first. The chain
  // ends at the first field that cannot be read, and nothing has been written by then.
  if (!read || dist < 1 || efGetInt("NSD", nsd) != 0 || efGetReal("AT", par[12]) != 0 ||
      efGetReal("BT", par[13]) != 0 || efGetReal("Cond", par[14]) != 0 ||
      efGetInt("NHs", nhs) != 0 || efGetReal("MaxHs", par[8]) != 0 ||
      efGetReal("AH", par[9]) != 0 || efGetReal("BH", par[10]) != 0 ||
      efGetReal("Steep", par[11]) != 0) {
    status = 1;
    return;
  }
  if (rows == 0) {
    reportNotStored("No weather data specified. The", "wave statistics");
    efRefuse(status);
    return;
  }
  if (std::any_of(columns.begin(), columns.end(),
                  [rows](const std::vector<float>& c) { return c.size() != rows; })) {
    reportNotStored("The columns of the weather data differ in length. The", "wave statistics");
    efRefuse(status);
    return;
  }
  if (ntz < 2) {
    reportNotStored("The number of Tz classes must be 2 or more. The", "wave statistics");
    efRefuse(status);
    return;
  }
  par[3] = static_cast<float>(rows);
  par[4] = static_cast<float>(nhs);
  par[5] = static_cast<float>(ntz);
  // Position counted from 0; loadNordenstrom adds the 1 back.
  par[6] = static_cast<float>(dist - 1);
  par[7] = static_cast<float>(nsd);
  // Stored row by row behind the first 15 values: row 2, column 3 (HcH0) lands at 15 + 5 * 2 + 3 =
  // 28.
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < kWeatherColumns; ++c) par[15 + kWeatherColumns * r + c] = columns[c][r];
  // The parameter array has a fixed size, so a change can reuse its row; only a create needs a new
  // one.
  int record = existing;
  if (create) {
    int st = 0;
    record = wsNewRow(kWsNordenstromPar, st);
    if (record == JNOADR) {
      wsReportNotEstablished(trimmedView(name), st);
      status = 1;
      return;
    }
  }
  WsRecord r = editorRecord(name, text, kWsNordenstrom);
  r.par.assign(par.begin(), par.end());
  // The model is stored with a single shape and a single spreading. A change keeps the first
  // spreading already stored, a create gets "NONE".
  r.spc = {std::string(kWsPmShape)};
  r.spr = spreadingOf(existing, 1, 1);
  wsWriteRow(record, r);
  if (create) wsCallNewHook(name);
}

// ---- store ----

void store(bool create, int& status) {
  std::string name;
  if (efGetText("Name", name, kWsNameLength) != 0) {
    status = 1;
    return;
  }
  // Tested before the record is looked up, so a create and a change under a built-in name are
  // refused with the same message.
  if (isBuiltIn(name)) {
    reportBuiltIn(name);
    efRefuse(status);
    return;
  }
  const int existing = wsFindRow(name);
  if (create && existing != JNOADR) {
    reportExists(name);
    efRefuse(status);
    return;
  }
  // A change adds no name to the list, so only a create has to ask for room.
  if (create && !efListHasRoom(EfNamed::WaveStatistics, 1)) {
    efRefuse(status);
    return;
  }
  if (!create && existing == JNOADR) {
    reportMissing(name);
    efRefuse(status);
    return;
  }
  std::string text;
  // A description that cannot be read is stored as blanks and does not stop the store.
  if (efGetText("Descr", text, kWsTextLength) != 0) text.assign(kWsTextLength, ' ');
  std::string type;
  if (efGetText("Type", type, kAltLength) != 0) {
    status = 1;
    return;
  }
  // Listed in the order of Kind, so the position TXFIND returns is the kind itself.
  std::array<std::string_view, 5> alternatives{};
  for (int k = 1; k <= 5; ++k) alternatives[static_cast<std::size_t>(k - 1)] = info(k).alternative;
  const int kind = TXFIND(trimmedView(type), std::span<const std::string_view>(alternatives), 5);
  if (kind < 1 || kind > 5) {
    status = 1;
    return;
  }
  // The type in the dialog is compared with the stored one, because the cells and parameters of
  // one kind cannot be written over a record of another.
  if (!create) {
    const WstFields& w = *wstFields();
    std::string stored(kTypeLength, ' ');
    int nchar = kTypeLength;
    DSXC1(JGET, w.table, existing, w.typ, FText(stored), nchar);
    if (kindOf(stored) != kind) {
      MSGPUT("The type of the wave statistics");
      MSGAPT(1, trimmedView(name));
      MSGAPT(1, "can not be changed.");
      MSGUSE(2);
      efRefuse(status);
      return;
    }
  }
  // JNOADR tells the functions below that there is no record to rewrite or replace.
  const int record = create ? JNOADR : existing;
  if (kind == kNordenstrom) {
    storeNordenstrom(create, name, text, record, status);
  } else {
    storeCells(kind, create, name, text, record, status);
  }
  // The shape rows are added only after a successful store. The ISSC shape is needed by the cells
  // of that one kind.
  if (status != 0) return;
  wsEnsureShape(kWsPmShape, kWsPmType);
  wsEnsureShape(kWsTorsShape, kWsTorsType);
  if (kind == kIssc) wsEnsureShape(kWsIsscShape, kWsIsscType);
}

bool contains(std::string_view code, std::string_view part) {
  return code.find(part) != std::string_view::npos;
}

}  // namespace

// The order of the tests matters: "Cre+WSt+Nam+Acc" also fits the general "Acc" test near the end,
// so it must be caught before it, or accepting a name would store the whole diagram.
void EFCWST(std::string_view action, int& status) {
  status = 0;
  const std::string_view code = trimmedView(action);
  if (wstFields() == nullptr || funFields() == nullptr) {
    status = 1;
    return;
  }
  if (code == "Cre+WSt+Upd") {
    initCreate(status);
  } else if (code == "Cha+WSt+Upd") {
    // Nothing: the dialog is filled when a name is chosen.
  } else if (code == "Cha+WSt+Nam+Upd") {
    loadChange(status);
  } else if (code == "Cre+WSt+Nam+Acc") {
    checkNewName(status);
  } else if (code == "Cha+WSt+Nam+Fil") {
    fillNameList(status);
  } else if ((contains(code, "Cre+WSt") || contains(code, "Cha+WSt")) && contains(code, "Acc")) {
    // The first three letters tell a create from a change; whatever is not "Cre" is stored as a
    // change.
    store(code.substr(0, 3) == "Cre", status);
  } else {
    efReportIllegal("EFCWST", code);
    status = 1;
  }
}

}  // namespace wr
