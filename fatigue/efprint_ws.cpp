// fatigue/efprint_ws.cpp: the prints of wave statistics: the scatter
// diagrams over Hs and Tz (EFPRSC, table "PRISCA"), T1 (EFPRIS, "PRISSC")
// or Tp (EFPRTP, "PRITPS"), the all-parameter diagrams (EFPRAP, "PRIAPS"),
// one row per sea state with its occurrence, percentage or probability,
// its spectrum shape and its spreading, then the totals; and the
// parameters of a Nordenstrom model with the class values derived from
// them (EFPRNO, "NORMOD").
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/numfmt.h"
#include "common/txtlib.h"
#include "database/dalib.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/eflib.h"
#include "fatigue/efprints.h"
#include "fatigue/efprtable.h"
#include "fatigue/wstat.h"
#include "waves/norden.h"

namespace wr {
namespace {

constexpr int kScreen = 1;
constexpr int kInputLength = 20;

// ---- the scatter diagrams ----

enum class Third { kOccurrence, kPercentage, kProbability };

// Pairs a stored spectrum type with the short code shown in the type column.
struct ShapeCode {
  std::string_view type;
  std::string_view code;
};

// A member of the family of scatter prints.
struct Member {
  std::string_view routine;
  std::string_view table;
  EfColumn period;
  int percentWidth;  // F form of the percentages
  int probWidth;     // E form of the probabilities
  EfColumn type;
  std::vector<ShapeCode> codes;
  bool shapeParameters;  // the General Gamma and Jonswap columns
  bool allParameter;
};

// Each member description is built on first use and then shared. Its string views point at
// literals, so they stay valid for the whole run.
const Member& scatterMember() {
  static const Member m{"EFPRSC",
                        "PRISCA",
                        {"Tz", "Zero upcrossing period", "F", 7, 3},
                        9,
                        9,
                        {"Typ", "Type of wave spectrum shape", "A", 3, 0},
                        {{"WAV-SHA-PM", "P-M"}, {"WAV-SHA-JONSWAP", "JON"}, {"WAV-SHA-GAMMA", "Gam"}},
                        true,
                        false};
  return m;
}
const Member& isscMember() {
  static const Member m{"EFPRIS",
                        "PRISSC",
                        {"T1", "Mean period", "F", 8, 4},
                        10,
                        10,
                        {"Type", "Type of wave spectrum shape", "A", 4, 0},
                        {{"WAV-SHA-ISSC", "ISSC"}},
                        false,
                        false};
  return m;
}
const Member& hsTpMember() {
  static const Member m{"EFPRTP",
                        "PRITPS",
                        {"Tp", "Peak period", "F", 8, 4},
                        10,
                        10,
                        {"Type", "Type of wave spectrum shape", "A", 4, 0},
                        {{"WAV-SHA-TORS", "Tors"}, {"WAV-SHA-PM", "P-M"}, {"WAV-SHA-JONSWAP", "JON"}},
                        false,
                        false};
  return m;
}
const Member& allParameterMember() {
  static const Member m{"EFPRAP",
                        "PRIAPS",
                        {"Tp swell", "Wave height period, swell", "F", 7, 3},
                        9,
                        9,
                        {"Typ", "Type of wave spectrum", "A", 3, 0},
                        {{"WAV-SHA-OCHIHUBB", "O-H"}},
                        false,
                        true};
  return m;
}

// After readDiagram the hs, period and prb vectors have one length, and spc and spr are read for
// that same count, so one index k addresses a sea state in all five.
struct Diagram {
  std::string text;
  std::vector<float> par;
  std::string input;
  std::vector<float> hs, period, prb;
  std::vector<std::string> spc, spr;
};

// The row of the statistics, read whole; its sea states are as many as
// all five sea-state arrays hold.
bool readDiagram(std::string_view name, Diagram& d) {
  const int iarec = wsFindRow(name);
  if (iarec == JNOADR) return false;
  // Both callers test wstFields() for null before they come here, which is why the pointer is used
  // without a test.
  const WstFields& w = *wstFields();
  d.text.assign(kWsTextLength, ' ');
  int nchar = kWsTextLength;
  DSXC1(JGET, w.table, iarec, w.txt, FText(d.text), nchar);
  // The trim matters for the input word below as well: thirdOf compares whole strings, and
  // trailing blanks would send every diagram to the probability form.
  d.text = std::string(trimmedView(d.text));
  d.par.assign(kWsNordenstromPar, 0.0f);
  int nval = kWsNordenstromPar;
  DSXRA1(JGET, w.table, iarec, w.par, d.par, kWsNordenstromPar, nval);
  d.input.assign(kInputLength, ' ');
  nchar = kInputLength;
  DSXC1(JGET, w.table, iarec, w.inp, FText(d.input), nchar);
  d.input = std::string(trimmedView(d.input));
  wsReadCells(iarec, kWsMaxCells, d.hs, d.period, d.prb);
  int nspc = 0, nspr = 0;
  DEDYLN(w.table, iarec, w.spc, nspc);
  DEDYLN(w.table, iarec, w.spr, nspr);
  // The shortest array decides: with 12 heights, periods, probabilities and shapes but 10
  // spreadings, 10 sea states are kept and the surplus values are cut off.
  const int n = std::min({static_cast<int>(d.hs.size()), static_cast<int>(d.period.size()),
                          static_cast<int>(d.prb.size()), nspc, nspr});
  d.hs.resize(static_cast<std::size_t>(n));
  d.period.resize(d.hs.size());
  d.prb.resize(d.hs.size());
  d.spc = wsReadNames(iarec, w.spc, n);
  d.spr = wsReadNames(iarec, w.spr, n);
  return true;
}

// Any word other than the two tested, a blank one included, is treated as probability, the form in
// which prb is printed unchanged.
Third thirdOf(std::string_view input) {
  if (input == "Occurence") return Third::kOccurrence;
  if (input == "Percentage") return Third::kPercentage;
  return Third::kProbability;
}

// Only the heading, the format and the width depend on the choice; the stored values are
// probabilities in each case and printScatter converts them row by row.
EfColumn thirdColumn(Third third, const Member& m) {
  switch (third) {
    case Third::kOccurrence:
      return {"Occur", "Number of occurences", "I", 8, 0};
    case Third::kPercentage:
      return {"Percent", "Percentage of occurence", "F", m.percentWidth, 2};
    default:
      return {"Prob", "Probability of occurence", "E", m.probWidth, 3};
  }
}

// The type and parameters of a spectrum shape; status -1 (the accessor
// reports it) when there is none.
EfFunction shapeOf(std::string_view name) { return efFunction(name, 8); }

// An empty result means the type is not one this member prints; the row then keeps its type and
// parameter cells unset but still shows height, period and occurrence.
std::string_view codeOf(const Member& m, std::string_view type) {
  for (const ShapeCode& c : m.codes)
    if (c.type == type) return c.code;
  return {};
}

// Reads the whole diagram first, picks the columns from the member and the input word, then prints
// heads, rows and totals and deletes the table. An unknown name leaves status 0, a stop gives -1,
// and a failed print call gives 1 once the print is through.
void printScatter(const Member& m, std::string_view name, int destination, int& status) {
  status = 0;
  if (wstFields() == nullptr) return;
  Diagram d;
  if (!readDiagram(name, d)) return;
  const std::string n(trimmedView(name));
  const Third third = thirdOf(d.input);
  EfFunction first;
  // The first shape is checked before the table is opened, since the swell and wind columns suit
  // one spectrum type only. A refused diagram therefore prints nothing, and -1 lets the caller end
  // its loop.
  if (m.allParameter) {
    if (d.spc.empty()) {
      status = -1;
      return;
    }
    first = shapeOf(d.spc[0]);
    if (first.status != 0 || first.type != "WAV-SHA-OCHIHUBB") {
      status = -1;
      return;
    }
  }
  std::vector<EfColumn> columns;
  // Positions are 1-based and describe the layout Hs, period, occurrence, type. A spreadAt of 0
  // means the table has no spreading column.
  int thirdAt = 3, typeAt = 4, spreadAt = 0;
  if (m.allParameter) {
    columns = {{"Hs swell", "Significant wave height, swell", "E", 9, 3},
               m.period,
               {"Sh swell", "Shape factor, swell", "F", 7, 3},
               {"Hs wind", "Significant wave height, wind", "E", 9, 3},
               {"Tp wind", "Wave height period, wind", "F", 7, 3},
               {"Sh wind", "Shape factor, wind", "F", 7, 3},
               thirdColumn(third, m),
               m.type};
    // The swell and wind values fill columns 1 to 6, which moves the occurrence to 7 and the type
    // to 8.
    thirdAt = 7;
    typeAt = 8;
  } else {
    columns = {{"Hs", "Significant wave height", "E", 9, 3}, m.period, thirdColumn(third, m), m.type};
    // These become columns 5 to 9, and the row loop below addresses them by those numbers; a
    // column inserted here has to be followed there.
    if (m.shapeParameters) {
      columns.insert(columns.end(),
                     {{"L-param", "L-parameter in the General Gamma spectrum", "F", 6, 3},
                      {"N-param", "N-parameter in the General Gamma spectrum", "F", 6, 3},
                      {"Gamma", "Enhancement factor in the JONSWAP spectrum", "F", 7, 3},
                      {"SigmaA", "Left width of the JONSWAP spectrum", "F", 6, 3},
                      {"SigmaB", "Right width of the JONSWAP spectrum", "F", 6, 3}});
    }
    columns.push_back({"WaveSpr", "Name of the spreading function if short crested", "A", 8, 0});
    // Taken after the push, so it is the new column's own number: 10 with the shape parameters, 5
    // without.
    spreadAt = static_cast<int>(columns.size());
  }
  std::vector<std::string> titles{"Print of scatter diagram: " + n};
  // The title holds at most 44 characters of the description; on the screen the whole text follows
  // as a line of its own.
  if (!d.text.empty()) titles.push_back(d.text.substr(0, 44));
  EfPrintTable t(m.routine, m.table);
  if (!t.open(titles, columns)) {
    status = 1;
    return;
  }
  // A stop: the table deleted, status -1.
  const auto stop = [&] {
    // endIfStopped() has already deleted the table when it returns true, so the callers of this
    // lambda just return.
    if (!t.endIfStopped()) return false;
    status = -1;
    return true;
  };
  if (m.allParameter) {
    t.nomenclature();
    t.blankLines(1);
    if (stop()) return;
  }
  if (destination == kScreen) {
    t.blankLines(1);
    t.line("Name:       " + n);
    if (stop()) return;
    if (!d.text.empty()) {
      t.line("Decription: " + d.text);
      if (stop()) return;
    }
  }
  t.blankLines(2);
  if (stop()) return;
  t.heads();
  if (stop()) return;
  double total = 0.0;
  // Shape and spreading names are printed only where they change: for shapes A, A, B the first and
  // third rows carry the type and its parameters, and a blank cell means "as above".
  std::string lastShape, lastSpread;
  for (std::size_t k = 0; k < d.prb.size(); ++k) {
    t.real(1, d.hs[k]);
    t.real(2, d.period[k]);
    if (third == Third::kOccurrence) {
      // par[2] is the total number of observations, so a probability of 0.025 with a total of 2000
      // prints as 50. No sum is kept in this form because the total itself is printed at the end.
      t.integer(thirdAt, static_cast<int>(std::lround(d.prb[k] * d.par[2])));
    } else {
      // A probability of 0.025 is shown as 2.5 percent, and the running total is kept in the same
      // unit as the column.
      const float v = third == Third::kPercentage ? d.prb[k] * 100.0f : d.prb[k];
      t.real(thirdAt, v);
      total += v;
    }
    // The test on k is needed because lastShape starts empty and would otherwise equal an empty
    // name in the first row. It also keeps d.spc[k] from being looked up again while the shape
    // repeats.
    if (k == 0 || d.spc[k] != lastShape) {
      const EfFunction s = k == 0 && m.allParameter ? first : shapeOf(d.spc[k]);
      if (s.status != 0) {
        t.remove();
        return;
      }
      const std::string_view code = codeOf(m, s.type);
      if (!code.empty()) {
        t.text(typeAt, code);
        if (m.allParameter) {
          // Parameters 1 to 4 of the function go to columns 3 to 6; element 0 is not printed.
          for (int c = 0; c < 4; ++c) t.real(3 + c, s.par[static_cast<std::size_t>(1 + c)]);
        } else if (m.shapeParameters && code == "Gam") {
          // Each type fills its own columns: "Gam" uses 5 and 6, "JON" uses 7 to 9, and "P-M"
          // shows its code alone.
          t.real(5, s.par[1]);
          t.real(6, s.par[2]);
        } else if (m.shapeParameters && code == "JON") {
          t.real(7, s.par[1]);
          t.real(8, s.par[2]);
          t.real(9, s.par[3]);
        }
      }
    }
    // Updated on every row, also when the type had no code, so that the next row is compared with
    // its direct neighbour.
    lastShape = d.spc[k];
    if (spreadAt > 0 && (k == 0 || d.spr[k] != lastSpread)) t.text(spreadAt, trimmedView(d.spr[k]));
    lastSpread = d.spr[k];
    t.endRow();
    if (stop()) return;
  }
  t.endRow();
  if (stop()) return;
  switch (third) {
    case Third::kOccurrence: {
      std::string count(8, ' ');
      int c = 0;
      // The total comes from the stored count and not from the rows, whose separately rounded
      // numbers may add up to a slightly different figure.
      TXITOC(static_cast<int>(std::lround(d.par[2])), "Left", FText(count), 8, c);
      t.line("Total number of occurences: " + count);
      break;
    }
    case Third::kPercentage:
      t.line("Total Percentage(%): " + efPretty(static_cast<float>(total), 3, 16));
      break;
    default:
      t.line("Total probability: " + efPretty(static_cast<float>(total), 3, 16));
  }
  if (stop()) return;
  if (!m.allParameter) {
    std::string count(6, ' ');
    int c = 0;
    // This is the number of rows printed, after the cut to the shortest array.
    TXITOC(static_cast<int>(d.prb.size()), "Left", FText(count), 6, c);
    t.line("Number of statistics points: " + count);
    if (stop()) return;
  }
  t.blankLines(1);
  if (stop()) return;
  t.remove();
  // Failures are collected in the table and reported only here, so a failed call does not cut the
  // listing short.
  if (t.failed()) status = 1;
}

// ---- the Nordenstrom model ----

// The real in the Fortran form, right-justified in width characters, put
// into the line from the 1-based column on.
void placeReal(std::string& line, int column, float value, std::string_view form, int width) {
  std::string t(static_cast<std::size_t>(width), ' ');
  int n = 0;
  TXRTOC(value, "Right", form, 0, FText(t), width, n);
  // efPlace drops whatever stood at or after the column, so a line has to be built from left to
  // right.
  efPlace(line, column, t);
}

// Works like placeReal for a whole number, centred under its heading; the same left-to-right order
// applies.
void placeCentred(std::string& line, int column, int value, int width) {
  std::string t(static_cast<std::size_t>(width), ' ');
  int n = 0;
  TXITOC(value, "Centre", FText(t), width, n);
  efPlace(line, column, t);
}

// The characteristic length of the data set the command was given in.
float characteristicLength() {
  int st = 0;
  // The order matters: "RESET" goes back to the command's own data set, DSGDIR reads its unit and
  // directory, and "EF" then returns to the module's. Only the status of DAGERA below is tested.
  EFSDIR("RESET", st);
  int unit = 0, dir = 0;
  DSGDIR(unit, dir);
  EFSDIR("EF", st);
  std::array<float, 1> l{1.0f};
  int n = 1;
  DAGERA("CHAR LENGTH", 1, std::max(dir, 1), n, l, st);
  // A missing, failed or non-positive length becomes 1, so callers may take roots of the result
  // and scale by it without a test.
  return n == 1 && st == 0 && l[0] > 0.0f ? l[0] : 1.0f;
}

}  // namespace

void EFPRSC(std::string_view name, int destination, int& status) {
  printScatter(scatterMember(), name, destination, status);
}
void EFPRIS(std::string_view name, int destination, int& status) {
  printScatter(isscMember(), name, destination, status);
}
void EFPRTP(std::string_view name, int destination, int& status) {
  printScatter(hsTpMember(), name, destination, status);
}
void EFPRAP(std::string_view name, int destination, int& status) {
  printScatter(allParameterMember(), name, destination, status);
}

// Prints up to four blocks from the parameter array: the height distribution per visual period,
// the Tz relation, the Hs relation, and the classes computed by NORCLS. Elements 3 to 14 hold
// counts and coefficients; from 15 on there are five values for each period.
void EFPRNO(std::string_view name, float gravity, int& status) {
  status = 0;
  if (wstFields() == nullptr) return;
  const float L = characteristicLength();
  Diagram d;
  if (!readDiagram(name, d)) return;
  // Counts are stored as reals: 12.6 becomes 13. A value that is not finite or reaches a million
  // in size gives 0, so the conversion to int cannot overflow.
  const auto nint = [&](int i) {
    const float v = d.par[static_cast<std::size_t>(i)];
    return std::isfinite(v) && std::fabs(v) < 1.0e6f ? static_cast<int>(std::lround(v)) : 0;
  };
  // Weather rows, Hs and Tz classes within what the parameter array holds.
  const int rows = std::clamp(nint(3), 0, (kWsNordenstromPar - 15) / 5);
  // nt sizes the vectors and the loop of the last block, hence its limits of 0 and 25; nh is only
  // printed.
  const int nh = nint(4), nt = std::clamp(nint(5), 0, 25), sw = nint(6), nsd = nint(7);
  const float maxHs = d.par[8], ah = d.par[9], bh = d.par[10], steep = d.par[11], at = d.par[12],
              bt = d.par[13], cond = d.par[14];
  // EfColumn holds string views, so this string and d.text must stay alive and unchanged until
  // open() has passed them on.
  const std::string heading = padded(std::string(trimmedView(name)) + " :", 10);
  const std::array<EfColumn, 2> columns{{
      {heading, " ", "A", 10, 0},
      {d.text.empty() ? std::string_view(" ") : std::string_view(d.text), " ", "A",
       std::max(1, static_cast<int>(d.text.size())), 0},
  }};
  EfPrintTable t("EFPRNO", "NORMOD");
  if (!t.open({"Wave statistic using", "Nordenstroems model"}, columns)) {
    status = 1;
    return;
  }
  const auto stop = [&] {
    if (!t.stopped()) return false;
    status = -1;
    return true;
  };
  t.blankLines(2);
  if (stop()) return;
  t.heads();
  if (stop()) return;
  t.blankLines(2);
  if (stop()) return;
  t.keep(5);
  if (stop()) return;
  for (const char* l : {"Parameters of Distributions of Visual Wave Heigths (Hv):",
                        "========================================================",
                        " Period Tv    Prob(Tv)      H0       HC-H0      Gamma",
                        "-----------  ----------  --------  ---------  ---------"})
    t.line(l);
  // Collects the visual periods while they are printed, because NORCLS needs them for the class
  // table.
  std::vector<float> tv;
  for (int k = 0; k < rows; ++k) {
    // Value i of row k stands at 15 + 5k + i, so the last value of the third row is element 29.
    // The bound on rows keeps this index inside the array.
    const auto p = [&](int i) { return d.par[static_cast<std::size_t>(15 + 5 * k + i)]; };
    tv.push_back(p(0));
    std::string line;
    placeReal(line, 3, p(0), "(F7.3)", 7);
    // Three decimals would show 0.0004 as 0.000, so small probabilities take the exponent form,
    // 4.000E-04. That field is ten characters wide and starts one column earlier.
    if (p(1) > 0.001f) {
      placeReal(line, 15, p(1), "(F7.3)", 7);
    } else {
      placeReal(line, 14, p(1), "(1PE10.3)", 10);
    }
    placeReal(line, 26, p(2), "(F7.3)", 7);
    placeReal(line, 37, p(3), "(F7.3)", 7);
    placeReal(line, 48, p(4), "(F7.3)", 7);
    t.line(line);
    if (stop()) return;
  }
  // Eleven is the number of lines in this block when both log-normal lines are printed. The
  // figures in the other keep() calls go with their blocks in the same way and must follow when
  // lines are added.
  t.keep(11);
  t.blankLines(2);
  t.line("Relationship, Zero Upcrossing Period (Tz) & Visual Period (Tv):");
  t.line("===============================================================");
  t.blankLines(1);
  if (sw != 0) {
    t.line("     Probability Distribution of Tz: Log-Normal");
    t.line("     Standard Formula Used         : Tz = AT * Tv**BT");
  } else {
    t.line("     Probability Distribution of Tz is Normal");
  }
  t.blankLines(1);
  t.line("NumbOf Tz  NumbOf SD  Cond Coeff     AT        BT");
  t.line("---------  ---------  ----------  --------  --------");
  std::string line;
  placeCentred(line, 1, nt, 9);
  placeCentred(line, 12, nsd, 9);
  placeReal(line, 24, cond, "(F7.3)", 7);
  placeReal(line, 35, at, "(F7.3)", 7);
  placeReal(line, 45, bt, "(F7.3)", 7);
  t.line(line);
  if (stop()) return;
  t.keep(10);
  t.blankLines(2);
  t.line("Significant Wave Heights (Hs) and Wave Height Limitation:");
  t.line("=========================================================");
  t.blankLines(1);
  t.line("     Standard Formula Used: Hs = AH * Hv**BH");
  t.blankLines(1);
  t.line("NumbOf Hs  Max Value  Steepness     AH        BH");
  t.line("---------  ---------  ---------  --------  --------");
  line.clear();
  placeCentred(line, 1, nh, 9);
  placeReal(line, 13, maxHs, "(F7.3)", 7);
  placeReal(line, 24, steep, "(F7.3)", 7);
  placeReal(line, 34, ah, "(F7.3)", 7);
  placeReal(line, 44, bh, "(F7.3)", 7);
  t.line(line);
  if (stop()) return;
  // With fewer than two Tz classes, or no rows or more than 25, the class table is left out and
  // the rest of the print stands.
  if (nt >= 2 && rows >= 1 && rows <= 25) {
    std::vector<float> period(static_cast<std::size_t>(nt)), limit(static_cast<std::size_t>(nt));
    float step = 0.0f;
    NORCLS(nt, rows, sw, nsd, L, cond, steep, gravity, at, bt, tv, step, period, limit);
    // Seven lines of blanks and headings come before the nt rows, so ten classes ask for 17 lines.
    t.keep(nt + 7);
    t.blankLines(2);
    t.line("Zero Upcrossing Periods and Limiting Sign. Wave Heigths Used:");
    t.line("=============================================================");
    t.blankLines(1);
    t.line("Period Tz    Limit Of Hs");
    t.line("---------    -----------");
    for (int k = 0; k < nt; ++k) {
      line.clear();
      // The classes come back without dimension. With L = 1 and gravity 9.81 the factor is about
      // 0.3193, so a period of 20 prints as 6.386; the limit scales with L alone. Gravity must be
      // positive.
      placeReal(line, 2, std::sqrt(L / gravity) * period[static_cast<std::size_t>(k)], "(F7.3)", 7);
      placeReal(line, 16, L * limit[static_cast<std::size_t>(k)], "(F7.3)", 7);
      t.line(line);
      if (stop()) return;
    }
  }
  if (t.failed()) status = 1;
}

}  // namespace wr
