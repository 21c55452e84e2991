// commands/present/print/prtovv.cpp: the prints that describe the
// database: the number of objects of each kind ("GLOBOV") or the names and
// descriptions of the objects of one kind ("NAMEOV", PRTOVV), the data sets
// or super elements with the current one ("POINTS", PRTDAT) and the
// program's capacity limits ("POINTS", PRTLIM).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "commands/present/print/prints.h"
#include "commands/present/print/prtcommon.h"
#include "common/messag.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "platform/fixed_text.h"
#include "print/printing.h"
#include "print/tables.h"
#include "results/schema/rsdatasets.h"

namespace wr {

namespace {

// Looks up table and field numbers by name, walks a table's name index and prints one row per
// record, or prints one row per count from a fixed list. What a lookup finds depends on the data
// set that is current, which is shared state, so the functions that switch it first make a
// KeepDataSet object. After opening its table a print gives up when the slot is 0, and it takes a
// false answer from a table call as the order to stop. Directory 1 is the common data set.
constexpr int kCommon = 1;

// Makes the recorded data set current again on every way out.
class KeepDataSet {
 public:
  // Records the number that is current at this moment, so the object must be made before the first
  // select(). Made later, it would bring back the data set just switched to.
  KeepDataSet() { RSGDIR(dir_); }
  ~KeepDataSet() { restore(); }
  KeepDataSet(const KeepDataSet&) = delete;
  KeepDataSet& operator=(const KeepDataSet&) = delete;
  // May run more than once: after an explicit call the destructor selects the same number again.
  // The status of the switch is dropped, and a recorded number of 0 or less selects nothing.
  void restore() const {
    int st = 0;
    if (dir_ > 0) RSSDIR(dir_, st);
  }
  // Leaves the recorded number alone, so restore() still goes back to the starting data set after
  // several switches.
  static void select(int dir) {
    int st = 0;
    RSSDIR(dir, st);
  }
  int dir() const { return dir_; }

 private:
  int dir_ = 0;
};

// Opens the table of one of these prints: status 1 when it cannot print;
// after a user break the print is done (status 0) and the slot is 0.
prt::Table open(std::string_view name, std::string_view title, const std::vector<prt::Column>& columns,
                const prt::Opening& steps, int& status) {
  // openTable answers in a status of its own, of which only the value 1 is passed on. Callers
  // therefore test the slot, not the status, to learn whether there is a table to write to.
  int st = 0;
  prt::Table t = prt::openTable(name, {std::string(title)}, columns, steps, st);
  status = st == 1 ? 1 : 0;
  return t;
}

// Calls row(record) for each record of the table in the order of its name
// index, while it gives true; false when a call gave false.
template <class Row>
bool eachByName(int idtab, int idnam, Row row) {
  int n = 0;
  DSNREC(idtab, n);
  // Index positions run from 1 to the record count. A position without a valid record is skipped
  // and does not end the walk.
  for (int pos = 1; pos <= n; ++pos) {
    int rec = JNOADR;
    DSADIX(idtab, idnam, JNONE, pos, rec);
    if (rec == JNOADR || rec < 0) continue;
    if (!row(rec)) return false;
  }
  return true;
}

struct CountRow {
  std::string_view description;  // blank: an empty row
  std::string_view field;
  std::string_view type;
};
// The order matters: globalOverview switches data sets by row position, so rows 11 to 14 must stay
// the ones counted in the common data set. The empty ninth row takes a position too. A row
// inserted above them shifts the numbers 10 and 14 used there, and the array size has to follow.
constexpr std::array<CountRow, 22> kCounts{{
    {"Wave Exciting Forces Read From File     =", "TRC.NAM", "EXCITATION-FORCE"},
    {"Rigid Body Motions Read From File       =", "TRC.NAM", "RIGID-MOTION"},
    {"Horisontal Drift Forces Read From File  =", "TRC.NAM", "DRIFT-FORCE"},
    {"Drift Forces Read From File             =", "TRC.NAM", "MEAN-DRIFT-FORCE"},
    {"Sectional Forces Read From File         =", "TRC.NAM", "SECTIONAL-FORCE"},
    {"General Responses Read From File        =", "TRC.NAM", "GENERAL-RESPONSE"},
    {"Sea Surface Elevations Read From File   =", "TRC.NAM", "SEA-SURFACE-ELEV"},
    {"Second Order Responses Read & Created   =", "2TC.NAM", ""},
    {"", "", ""},
    {"First Order Response Variables Created  =", "TRC.NAM", "RES-VAR"},
    {"Wave Spreading Functions Created        =", "FUN.NAM", "WAV-SPR"},
    {"Wave Spectra Created                    =", "FUN.NAM", "WAV-SPC"},
    {"Specific Points Created                 =", "SPP.NAM", ""},
    {"Wave Statistics Created                 =", "WST.NAM", ""},
    {"Response Spectra Created                =", "FUN.NAM", "RES-SPC-AUTO"},
    {"Response Cross Spectra Created          =", "FUN.NAM", "RES-SPC-CROSS"},
    {"Short Term Responses Calculated         =", "FUN.NAM", "SHO-TRM-RES"},
    {"Long Term Responses Calculated          =", "LTC.NAM", ""},
    {"Workability Analysis Calculated         =", "WAC.NAM", ""},
    {"Panel Pressures Read From File          =", "TRC.NAM", "PANEL-PRESSURE"},
    {"Relative Motions Read From File         =", "TRC.NAM", "RELATIVE-MOTION"},
    {"Second Order Responses Created          =", "2TC.NAM", "QTF"},
}};

void globalOverview(int& status) {
  KeepDataSet keep;
  prt::Table t = open("GLOBOV", "Global overview",
                      {{"Description", "Type of variable or results", "A", 41, 0},
                       {"Number", "Number of variables", "I", 6, 0}},
                      {false, true, false, true}, status);
  if (t.slot() == 0) return;
  for (std::size_t r = 0; r < kCounts.size(); ++r) {
    const CountRow& row = kCounts[r];
    // The empty row skips the count and the cells but still ends a row, which sets the groups
    // apart.
    if (!row.description.empty()) {
      int count = 0;
      RSCTYP(row.field, row.type, count);
      t.cell(1, row.description);
      t.integer(2, count);
    }
    if (!t.endRow()) return;
    // Rows 11 to 14 count in the common data set.
    if (r + 1 == 10) KeepDataSet::select(kCommon);
    if (r + 1 == 14) keep.restore();
  }
  t.remove();
}

// One kind that PRTOVV can list. Its groups are printed in the order given and may come from
// different tables, as "RVa" does with TRC and 2TC.
struct Kind {
  std::string_view code;
  std::string_view title;
  bool common;   // counted in the common data set
  bool number;   // the name column shows the number part of the name
  std::vector<std::pair<std::string_view, std::string_view>> groups;  // field, type prefix
};

const std::vector<Kind>& kinds() {
  // Built on the first call and kept, so the references to its elements that PRTOVV hands on stay
  // valid.
  static const std::vector<Kind> k{
      {"LTR", "Overview of Long Term Responses", false, false, {{"LTC.NAM", ""}}},
      {"Mat", "Overview of Matrices", false, false, {{"MAC.NAM", ""}}},
      {"RCS", "Overview of Response Co Spectra", false, true, {{"FUN.NAM", "RES-SPC-CROSS"}}},
      {"RSp", "Overview of Response Spectra", false, true, {{"FUN.NAM", "RES-SPC-AUTO"}}},
      {"RVa",
       "Overview of Response Variables",
       false,
       false,
       {{"TRC.NAM", "EXCITATION-FORCE"},
        {"TRC.NAM", "RIGID-MOTION"},
        {"TRC.NAM", "DRIFT-FORCE"},
        {"TRC.NAM", "MEAN-DRIFT-FORCE"},
        {"TRC.NAM", "SECTIONAL-FORCE"},
        {"TRC.NAM", "GENERAL-RESPONSE"},
        {"TRC.NAM", "SEA-SURFACE-ELEV"},
        {"TRC.NAM", "RES-VAR"},
        {"2TC.NAM", ""},
        {"TRC.NAM", "PANEL-PRESSURE"},
        {"TRC.NAM", "RELATIVE-MOTION"}}},
      {"STR", "Overview of Short Term Responses", false, true, {{"FUN.NAM", "SHO-TRM-RES"}}},
      {"SPP", "Overview of Specific Points", true, false, {{"SPP.NAM", ""}}},
      {"WSP", "Overview of Wave Spectra", true, false, {{"FUN.NAM", "WAV-SPC"}}},
      {"WSF", "Overview of Wave Spreading Functions", true, false, {{"FUN.NAM", "WAV-SPR"}}},
      {"WSt", "Overview of Wave Statistics Models", true, false, {{"WST.NAM", ""}}},
      {"Wor", "Overview of Workability Analysis", false, false, {{"WAC.NAM", ""}}},
  };
  return k;
}

// One group of the overview of a kind: its rows in name order. False after
// a user break; `printed` is set when a row was printed.
bool overviewGroup(prt::Table& t, std::string_view field, std::string_view type, bool number, bool& printed) {
  printed = false;
  // The first three characters of the field name are the table: "TRC.NAM" gives "TRC", from which
  // "TRC.TYP" and "TRC.TXT" are formed.
  const std::string table(field.substr(0, 3));
  int idtab = 0, idnam = 0, idtyp = 0, idtxt = 0, kind = 0, st = 0;
  DEDIGT(field, idtab, idnam, kind, st);
  // A field that cannot be found makes an empty group, not a break, so the answer is true and the
  // next group still gets its turn.
  if (st != 0) return true;
  const bool typed = !trimmedView(type).empty();
  if (typed) {
    DEDIGT(table + ".TYP", idtab, idtyp, kind, st);
    if (st != 0) return true;
  }
  DEDIGT(table + ".TXT", idtab, idtxt, kind, st);
  // A missing text field costs only the description; the names are still listed.
  const bool described = st == 0;
  // The single texts of points, workability analyses and wave statistics;
  // the first of the text lines of the others.
  const bool single = table == "SPP" || table == "WAC" || table == "WST";
  return eachByName(idtab, idnam, [&](int rec) {
    if (typed) {
      std::string ty(16, ' ');
      int nchar = 16;
      DSXC1(JGET, idtab, rec, idtyp, FText(ty), nchar);
      // The type is compared from its first character, so "DRIFT-FORCE" does not take in
      // "MEAN-DRIFT-FORCE", which has its own group. Giving true here skips the record and keeps
      // the walk going.
      if (!std::string_view(ty).starts_with(trimmedView(type))) return true;
    }
    std::string name(8, ' ');
    int nchar = 8;
    DSXC1(JGET, idtab, rec, idnam, FText(name), nchar);
    std::string text(72, ' ');
    if (described && single) {
      nchar = 72;
      DSXC1(JGET, idtab, rec, idtxt, FText(text), nchar);
    } else if (described) {
      std::vector<std::string> lines(3, std::string(72, ' '));
      int nval = 0;
      nchar = 72;
      DSXCA1(JGET, idtab, rec, idtxt, TextArray(std::span<std::string>(lines)), 3, nval, nchar);
      text = lines[0];
    }
    // Takes characters 4 to 8, so a name such as "ABC00012" shows as "00012". The buffer is made
    // eight characters long, which keeps the start position in range.
    t.cell(1, number ? name.substr(3, 5) : name);
    if (!trimmedView(text).empty()) t.cell(2, prt::firstOf(text, 50));
    // Set before the row is ended, so it is also true when that row meets the break. The caller
    // must look at the returned value first.
    printed = true;
    return t.endRow();
  });
}

void kindOverview(const Kind& k, int& status) {
  KeepDataSet keep;
  if (k.common) KeepDataSet::select(kCommon);
  prt::Table t = open("NAMEOV", k.title,
                      {{"Name", "Variable name", "A", 8, 0}, {"Description", "Variable description", "A", 50, 0}},
                      {false, true, false, true}, status);
  if (t.slot() == 0) return;
  for (const auto& [field, type] : k.groups) {
    bool printed = false;
    if (!overviewGroup(t, field, type, k.number, printed)) return;
    // The separating blank line follows only a group that gave rows, so empty groups leave no
    // gaps.
    if (printed && !t.blank()) return;
  }
  t.remove();
}

}  // namespace

void PRTOVV(std::string_view kind, int& status) {
  status = 0;
  // The trimmed code is compared with its letter case: "RSp" is found, "RSP" is not. "All" is
  // tested first because kinds() has no entry for it.
  const std::string_view code = trimmedView(kind);
  if (code == "All") return globalOverview(status);
  for (const Kind& k : kinds())
    if (k.code == code) return kindOverview(k, status);
  // An unknown code opens no table. The user gets a message and the caller status 1, the same
  // value as for a table that cannot be opened.
  MSGPUT("There is no overview of $$$ to print");
  MSGFTX(code);
  MSGUSE(2);
  status = 1;
}

void PRTDAT(std::string_view option, int& status) {
  status = 0;
  const bool sup = trimmedView(option) == "Sup";
  KeepDataSet keep;
  // The SUP table is looked up and read with the common data set current, whichever one the caller
  // had.
  KeepDataSet::select(kCommon);
  std::vector<prt::Column> columns{
      {"Name", sup ? "Name of the super element" : "Name of the data set / body", "A", 16, 0}};
  if (sup) {
    columns.push_back({"Type", "Super element type", "I", 8, 0});
    columns.push_back({"Index", "Super element index", "I", 8, 0});
  }
  columns.push_back({"Text", sup ? "Text for the super element" : "Text for the data set / body", "A", 50, 0});
  prt::Table t = open("POINTS", sup ? "Super elements" : "Data sets", columns, {false, false, false, false}, status);
  if (t.slot() == 0) return;
  // From here on each early exit goes through stop, so the table is removed after a break as well
  // as at the normal end.
  const auto stop = [&] { t.remove(); };
  if (!t.blank() || !t.advance()) return stop();
  int idtab = 0, idnam = 0, idtyp = 0, ididx = 0, idtxt = 0, kind = 0, st = 0;
  DEDIGT("SUP.NAM", idtab, idnam, kind, st);
  if (st == 0) DEDIGT("SUP.TYP", idtab, idtyp, kind, st);
  if (st == 0) DEDIGT("SUP.IDX", idtab, ididx, kind, st);
  if (st == 0) DEDIGT("SUP.TXT", idtab, idtxt, kind, st);
  // When a field is not found the list is passed over and counts as done, so the line with the
  // current name is still printed. All four fields are needed, even for the data set list, which
  // does not show type and index.
  const bool listed = st != 0 || eachByName(idtab, idnam, [&](int rec) {
    std::string name(16, ' '), text(72, ' ');
    int nchar = 16;
    DSXC1(JGET, idtab, rec, idnam, FText(name), nchar);
    nchar = 72;
    DSXC1(JGET, idtab, rec, idtxt, FText(text), nchar);
    t.cell(1, name);
    if (sup) {
      int type = 0, index = 0;
      DSXI1(JGET, idtab, rec, idtyp, type);
      DSXI1(JGET, idtab, rec, ididx, index);
      t.integer(2, type);
      t.integer(3, index);
    }
    // The two extra columns of the super element list move the text from column 2 to column 4.
    t.cell(sup ? 4 : 2, prt::firstOf(text, 50));
    return t.endRow();
  });
  if (!listed) return stop();
  // The BOD fields below are looked up in the caller's data set, so the switch back must come
  // before them and cannot wait for the destructor.
  keep.restore();
  const std::string body(trimmedView(prt::textSetting("BODY NAME", 16)));
  if (!t.blank() || !t.text((sup ? "Current super element is : " : "Current data set is : ") + body)) return stop();
  // The body texts belong to the data set print only, and are left out when the common data set is
  // the caller's current one.
  if (!sup && keep.dir() != kCommon) {
    int bodTab = 0, bodNam = 0, bodTex = 0, bodDat = 0;
    DEDIGT("BOD.NAM", bodTab, bodNam, kind, st);
    if (st == 0) DEDIGT("BOD.TEX", bodTab, bodTex, kind, st);
    if (st == 0) DEDIGT("BOD.DAT", bodTab, bodDat, kind, st);
    int ix = 0, rec = JNOADR;
    // The name was trimmed for the text line above, so the search key is padded back to the 16
    // characters it was read with.
    if (st == 0) DSKCH1(bodTab, bodNam, padded(body, 16), ix, rec);
    if (st == 0 && rec != JNOADR && rec >= 0) {
      const auto lines = [&](int field) {
        // All ten lines start blank, so a line that the read does not fill ends the list when it
        // is printed.
        std::vector<std::string> l(10, std::string(72, ' '));
        int nval = 0, nc = 72;
        DSXCA1(JGET, bodTab, rec, field, TextArray(std::span<std::string>(l)), 10, nval, nc);
        return l;
      };
      // Each list up to its first blank line.
      const auto print = [&](const std::vector<std::string>& l) {
        for (const std::string& s : l) {
          if (trimmedView(s).empty()) break;
          if (!t.text(s)) return false;
        }
        return true;
      };
      // Runs from left to right and stops at the first failure: a blank line, the lines of TEX,
      // two blank lines, the lines of DAT.
      if (!t.blank() || !print(lines(bodTex)) || !t.blank() || !t.blank() || !print(lines(bodDat)))
        return stop();
    }
  }
  t.remove();
}

void PRTLIM(int& status) {
  status = 0;
  const std::string version(trimmedView(prt::textSetting("VERSION ID", 11)));
  int opened = 0;
  // Calls openTable directly because this title has two lines and open() takes one; the status is
  // then reduced in the same way as there.
  prt::Table t = prt::openTable("POINTS", {"Limitations in version:", version + " of WAVEREST"},
                                {{"Text1", "Dummy text 1", "A", 0, 0}, {"Text2", "Dummy text 2", "A", 0, 0}},
                                {false, false, false, false}, opened);
  status = opened == 1 ? 1 : 0;
  if (t.slot() == 0) return;
  int st = 0;
  PTSFLG(t.slot(), false, st);
  // The values are literals of this print. A changed array bound elsewhere does not reach them and
  // has to be entered here too.
  static constexpr std::array<std::pair<std::string_view, int>, 10> kLimits{{
      {"Maximum Number of Wave Directions               : ", 360},
      {"Maximum Number of Frequencies                   : ", 1001},
      {"Maximum Number of Freq. comb. in 2nd order trf. : ", 3600},
      {"Maximum Number of Sections in one direction     : ", 99},
      {"Maximum Number of General Responses             : ", 99999},
      {"Maximum Number of Zero Upcrossing Periods       : ", 25},
      {"Maximum Number of Siginficant Wave Heights      : ", 25},
      {"Maximum Number of Points forming a graph        : ", 500},
      {"Maximum Length of Variable Name                 : ", 8},
      {"Maximum Length of User given text strings       : ", 50},
  }};
  // Together with the blank line before each limit this puts two blank lines above the first limit
  // and one between the others.
  if (!t.blank()) return;
  for (const auto& [label, value] : kLimits)
    if (!t.blank() || !t.text(std::string(label) + prt::atLeast(prt::integerText(value), 6))) return;
  t.remove();
}

}  // namespace wr
