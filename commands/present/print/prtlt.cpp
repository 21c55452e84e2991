// commands/present/print/prtlt.cpp: the long-term tables: the fitted
// long-term distribution of a response or of slamming with its response
// levels for probabilities and return periods ("LTRTB1", "LTRTB2",
// "LTRTB3", PRTLTR), the fatigue damage of a long-term Weibull response
// for an S-N curve ("LOTFAT", PRTLFW) and the stored fatigue of Rayleigh
// sea states with, in full, the partial damage of every sea state
// ("LTFRAY", PRTLFR). Each table is printed once per stored Froude number,
// its rows by wave direction; a direction whose record is missing has no
// row (the accessor has said why).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/present/print/prints.h"
#include "commands/present/print/prtcommon.h"
#include "database/dalib.h"
#include "fatigue/sncurve.h"
#include "platform/fixed_text.h"
#include "print/printing.h"
#include "results/access/rslongterm.h"
#include "results/schema/rsdatasets.h"
#include "stats/longterm/fatwei.h"
#include "stats/longterm/levels.h"

namespace wr {

namespace {

using prt::Column;

// Turns stored long-term records into printed tables, one pass per stored Froude number. A pass
// gathers its records through the accessors, opens a table, prints a group of rows by direction
// and removes the table before the next one opens. The response tables take their level columns
// from the first record of the speed, while the fatigue tables work out a damage rate first and
// then multiply it by the durations asked for. A false result from a print call travels up through
// the helpers and ends the routine with status -1. A direction that cannot be read is passed over
// and leaves the status as it is.
constexpr int kMaxCases = 360;
// The capacity handed to the accessor for the sea states of one direction; the four buffers in
// PRTLFR have this size, so they must grow together with it.
constexpr int kMaxCells = 625;
// Room for the stored totals over the directions, one per Froude number. It is smaller than the
// room for speeds in Cases, so a speed index has to be checked before it is used on the totals.
constexpr int kMaxFroude = 20;

// The accessors' form of a name given as a list value of 72 characters.
std::string objectName(std::string_view name) {
  // A name of up to 8 characters is filled with blanks to exactly 8, while a longer one goes on
  // trimmed but uncut.
  const std::string_view n = trimmedView(name);
  return n.size() <= 8 ? padded(n, 8) : std::string(n);
}

// The directions and Froude numbers under which records are stored. The vectors have their full
// size from the start because the accessors write into them; just the first ndir and nfws entries
// carry values, and the callers clamp both counts before using them as loop limits.
struct Cases {
  int ndir = 0, nfws = 0;
  std::vector<float> dirs = std::vector<float>(kMaxCases), fws = std::vector<float>(kMaxCases);
};

// One record of a long-term response.
struct LtRecord {
  // Until the accessor has run, count and npar hold the capacity of the arrays; afterwards they
  // hold the number of entries filled.
  float dir = 0.0f;
  int count = 0;
  int npar = 0;
  std::array<float, kRsMaxLongTermValues> prob{}, values{}, par{};
  // Items are numbered from 1, so item 5 is par[4]. An item beyond npar reads as 0, which lets a
  // short record be treated like one with that parameter unset. The item must be at least 1.
  float at(int item) const { return item <= npar ? par[static_cast<std::size_t>(item - 1)] : 0.0f; }
  // The form of the fit: 1 two parameters, 2 three parameters.
  int form() const { return npar >= 9 && std::lround(par[8]) != 1 ? 2 : 1; }
  // A scale of 0 marks a record without a usable fit, and levelsOf and returnLevels choose their
  // source of levels by this test.
  bool fitted() const { return at(5) != 0.0f; }
  // A record of a long-term response made without the Weibull fit: a
  // period but no scale (a fit that failed stores neither).
  bool withoutFit() const { return !fitted() && at(4) > 0.0f; }
};

// Reads the records of one Froude number in the stored order of the directions. The result can be
// shorter than ndir, or empty, so a position in it is not a direction index; use the dir of the
// record instead.
std::vector<LtRecord> readRecords(const std::string& name, const Cases& c, float fws) {
  std::vector<LtRecord> r;
  for (int d = 0; d < c.ndir; ++d) {
    // A fresh record per direction keeps values of the one before from showing through where the
    // accessor fills less.
    LtRecord x;
    x.dir = c.dirs[static_cast<std::size_t>(d)];
    // Both counts go in as capacities and come back as the numbers stored, so they have to be set
    // again before every call.
    x.count = kRsMaxLongTermValues;
    x.npar = kRsMaxLongTermValues;
    int st = 0;
    RSLTCD(name, x.dir, fws, x.count, x.prob, x.values, x.npar, x.par, st);
    if (st != 0) continue;
    // The counts are used later as iterator offsets and index limits into fixed arrays, so they
    // are held within those arrays here, once for all users of the record.
    x.count = std::clamp(x.count, 0, kRsMaxLongTermValues);
    x.npar = std::clamp(x.npar, 0, kRsMaxLongTermValues);
    r.push_back(x);
  }
  return r;
}

// The levels of a response: those of the probabilities of exceedance and
// those of the return periods (years). A fitted record holds the former
// only (the latter follow from its fit); a record without fit holds both,
// the return periods after the probabilities.
struct Levels {
  // For a record without fit, years are taken from the record itself and not from the setting, so
  // that heads and stored values belong together.
  std::vector<float> exponents, years;
  bool fitted = false;
};
// Splits the stored arguments of a record. With a fit, all of them are exponents and the years
// come from the setting. Without one, the tail is return periods: with 8 stored values and 3
// periods in the setting, entries 0 to 4 are exponents and entries 5 to 7 are years.
Levels levelsOf(const LtRecord& x) {
  Levels l;
  l.fitted = x.fitted();
  std::vector<float> periods = prt::returnPeriods();
  int nprob = x.count;
  if (!l.fitted) {
    // The setting gives just the number of periods here. Limiting it to the stored count keeps
    // nprob from going below 0.
    const int nrp = std::min(static_cast<int>(periods.size()), x.count);
    nprob = x.count - nrp;
    periods.assign(x.prob.begin() + nprob, x.prob.begin() + x.count);
  }
  l.exponents.assign(x.prob.begin(), x.prob.begin() + nprob);
  l.years = periods;
  return l;
}

// Gives one level per return period, in the order of l.years. A fitted record has them calculated
// from its parameters; otherwise they are picked from the stored values that follow those of the
// probabilities.
std::vector<float> returnLevels(const LtRecord& x, const Levels& l) {
  const int nrp = static_cast<int>(l.years.size());
  std::vector<float> out(static_cast<std::size_t>(std::max(nrp, 0)), 0.0f);
  if (x.fitted()) {
    // A stored scaling of 0 counts as 1, which avoids a division by zero. The scale parameter is
    // divided by it below, and the same factor is handed to GETRSP.
    const float scale = x.at(1) != 0.0f ? x.at(1) : 1.0f;
    const std::array<float, 4> p{x.at(5) / scale, x.at(6), x.at(7), x.at(8)};
    const std::array<float, 1> t{x.at(4)};
    const std::array<int, 1> form{x.form()};
    // The result array holds 10 levels, so at most 10 periods are calculated; with 12 periods the
    // last two entries of the result stay 0.
    std::array<float, 10> lev{};
    GETRSP(p, t, 1, l.years, std::min(nrp, 10), 2, form, scale, lev);
    for (int j = 0; j < std::min(nrp, 10); ++j) out[static_cast<std::size_t>(j)] = lev[static_cast<std::size_t>(j)];
  } else {
    // The values lie behind those of the probabilities: with 5 exponents, the first return period
    // reads values[5]. The index is capped at the last element of the array.
    const int nprob = static_cast<int>(l.exponents.size());
    for (int j = 0; j < nrp; ++j)
      out[static_cast<std::size_t>(j)] = x.values[static_cast<std::size_t>(std::min(nprob + j, kRsMaxLongTermValues - 1))];
  }
  return out;
}

std::string leftIn(int value, std::size_t n) { return prt::atLeast(prt::integerText(value), n); }

// Shared as first column by the parameter table and both level tables, so their direction columns
// line up.
const Column kHeading7{"HEADING", "Wave direction in degrees", "F", 7, 2};

// ---- PRTLTR ----

// The parameters of the fit of each direction ("LTRTB1").
bool printParameters(prt::Table& t, const std::vector<LtRecord>& records) {
  // The place of the parameters depends on the form. With two parameters, item 6 is the slope and
  // item 7 the residual, and the threshold cell is left unset. With three, item 6 is the threshold
  // and the other two move up by one.
  for (const LtRecord& x : records) {
    t.direction(1, x.dir);
    // The row for all directions together gets neither a direction probability nor, further down,
    // a number of iterations.
    if (!prt::allDirections(x.dir)) t.real(2, x.at(2));
    t.real(3, x.at(4));
    t.real(4, x.at(5));
    if (x.form() == 1) {
      t.real(6, x.at(6));
      t.real(7, prt::approximateLevel(x.at(7)));
    } else {
      t.real(5, x.at(6));
      t.real(6, x.at(7));
      t.real(7, prt::approximateLevel(x.at(8)));
    }
    if (!prt::allDirections(x.dir)) t.integer(8, static_cast<int>(std::lround(x.at(3))));
    if (!t.endRow()) return false;
  }
  return t.blank();
}

// One of the tables of levels: "LTRTB2" (probabilities) or "LTRTB3"
// (return periods), continuing the page of the table before.
bool printLevels(std::string_view table, const std::string& title, const std::vector<LtRecord>& records,
                 const Levels& l, bool probabilities, int ndir) {
  std::vector<Column> columns{kHeading7};
  const std::vector<float>& heads = probabilities ? l.exponents : l.years;
  for (float h : heads)
    columns.push_back({(probabilities ? "-LOG(Q)=" + leftIn(static_cast<int>(std::lround(h)), 2)
                                      : "Yrs=" + leftIn(static_cast<int>(std::lround(h)), 6)),
                       "DUMMY", "E", 10, 3});
  prt::Table t(table);
  // A refused definition counts as done and not as a break, so that the caller goes on with the
  // next table or speed.
  if (!t.define({title}, columns)) return true;
  const std::string_view head =
      probabilities ? "Response given probability of exceedance:" : "Response given return period in years:";
  // The room for the head lines and ndir rows is asked for before the first line is written, so
  // that a page change falls ahead of the block. The nomenclature is left out, and with it the
  // descriptions of the level columns.
  if (!t.start(false, true) || !t.page(ndir + 6, 0) || !t.blank() || !t.text(head) ||
      !t.text(std::string(head.size(), '=')) || !t.blank() || !t.advance())
    return false;
  for (const LtRecord& x : records) {
    t.direction(1, x.dir);
    const Levels own = levelsOf(x);
    const std::vector<float> v =
        probabilities ? std::vector<float>(x.values.begin(), x.values.begin() + static_cast<long>(own.exponents.size()))
                      : returnLevels(x, l);
    // Column 1 is the direction, so level j goes to column j + 2. The double limit leaves cells
    // unset where a record has fewer levels than the heads, and drops levels beyond the last head.
    for (std::size_t j = 0; j < heads.size() && j < v.size(); ++j) t.real(static_cast<int>(j) + 2, v[j]);
    if (!t.endRow()) return false;
  }
  if (!t.blank()) return false;
  t.remove();
  return true;
}

}  // namespace

void PRTLTR(std::string_view given, int& status) {
  const std::string name = objectName(given);
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  int st = 0;
  RSLTCC("GET", name, FText(type), TextArray(std::span<std::string>(text)), st);
  if (st != 0) {
    status = -1;
    return;
  }
  Cases c;
  // A positive status is let through here; a negative one ends the print.
  RSLTCW(name, c.ndir, c.dirs, c.nfws, c.fws, st);
  if (st < 0) {
    status = -1;
    return;
  }
  c.ndir = std::clamp(c.ndir, 0, kMaxCases);
  c.nfws = std::clamp(c.nfws, 0, kMaxCases);
  const bool response = trimmedView(type) == "RESPONSE";
  std::array<int, 1> speedReduction{};
  int count = 0;
  DAGEIA("SPEED_REDUCT", 1, 1, count, speedReduction, st);
  // The setting counts when it was read without error and is 1. The line about speed reduction
  // then takes the place of the Froude number.
  const bool reduced = st == 0 && count >= 1 && speedReduction[0] == 1;
  const std::string shown(trimmedView(given));
  int last = 0;
  for (int k = 0; k < c.nfws; ++k) {
    const float fws = c.fws[static_cast<std::size_t>(k)];
    const std::vector<LtRecord> records = readRecords(name, c, fws);
    int opened = 0;
    // Just the nomenclature is asked of the opening, since the blank lines, the body line and the
    // line advance have to come in their own order around the text lines below.
    prt::Table t = prt::openTable("LTRTB1", {response ? "Long term response" : "Long term slamming"},
                                  {kHeading7,
                                   {"Prob", "Probability of wave direction", "F", 7, 3},
                                   {"Period", "Long term response period", "E", 10, 3},
                                   {"Scale", "Scale parameter", "E", 10, 3},
                                   {"Threshold", "Threshold value", "E", 10, 3},
                                   {"Slope", "Slope parameter", "E", 10, 3},
                                   {"ResSD", "Residual standard deviation, approximate level", "E", 10, 3},
                                   {"NoIter", "Number of iterations used", "I", 6, 0}},
                                  {true, false, false, false}, opened);
    const std::string speed = reduced ? "Speed-reduction is accounted for"
                                      : "Froude number         : " + prt::formatted(fws, "(F7.3)", true);
    // The chain stops at the first call that returns false, so nothing more is printed after a
    // break. The slot is tested first because the other calls need an opened table.
    if (t.slot() == 0 || !t.blank() || !t.bodyLine("Current body  : ", false) ||
        !t.text(std::string(trimmedView(text[0]))) || !t.text(speed) || !t.blank() ||
        !t.text("Parameters used in long term distribution:") ||
        !t.text("==========================================") || !t.blank() || !t.advance() ||
        !printParameters(t, records)) {
      status = -1;
      return;
    }
    last = t.last;
    t.remove();
    // Without records there is no first record to take the level heads from.
    if (records.empty()) continue;
    const Levels l = levelsOf(records.front());
    const std::string title = (response ? "Long term response for " : "Long term slamming in ") + shown;
    if (!printLevels("LTRTB2", title, records, l, true, c.ndir) ||
        !printLevels("LTRTB3", title, records, l, false, c.ndir)) {
      status = -1;
      return;
    }
  }
  if (last != 0) status = -1;
}

namespace {

// The heading lines of the fatigue tables, then the column heads unless
// no rows follow.
bool fatigueLines(prt::Table& t, std::string_view name, std::string_view curve, float fws, bool heads) {
  // The line advance comes last, directly before the rows. It is left out when a message follows
  // in place of rows.
  return t.blank() && t.blank() && t.text("Long term fatigue for: " + std::string(trimmedView(name))) &&
         t.text("SN-curve             : " + std::string(trimmedView(curve))) &&
         t.text("Froude number        : " + prt::formatted(fws, "(F7.3)", true)) && t.blank() &&
         (!heads || t.advance());
}

// Opens a fatigue table with its nomenclature and its heading lines:
// false when it cannot print or after a break.
bool openFatigue(prt::Table& t, std::string_view table, std::string_view title, const std::vector<Column>& columns,
                 std::string_view name, std::string_view curve, float fws, bool heads = true) {
  // The opening status is not passed on, since slot 0 already covers both a refused table and a
  // break.
  int opened = 0;
  t = prt::openTable(table, {std::string(title)}, columns, {true, false, false, false}, opened);
  return t.slot() != 0 && fatigueLines(t, name, curve, fws, heads);
}

}  // namespace

void PRTLFW(std::string_view given, std::string_view snCurve, int ndur, std::span<const float> durations,
            int& status) {
  status = 0;
  const std::string name = objectName(given);
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  int st = 0;
  RSLTCC("GET", name, FText(type), TextArray(std::span<std::string>(text)), st);
  Cases c;
  // Runs after a successful first read, so the single test below covers both accessors.
  if (st == 0) RSLTCW(name, c.ndir, c.dirs, c.nfws, c.fws, st);
  if (st != 0) {
    status = -1;
    return;
  }
  prt::SnCurve sn;
  // readCurve has set the status itself, so it is returned unchanged.
  if (!prt::readCurve(snCurve, sn, status)) return;
  // The count given by the caller is held to the length of the span, as the loops index durations
  // by it.
  ndur = std::clamp(ndur, 0, static_cast<int>(durations.size()));
  int last = 0;
  for (int k = 0; k < std::clamp(c.nfws, 0, kMaxCases); ++k) {
    const float fws = c.fws[static_cast<std::size_t>(k)];
    const std::vector<LtRecord> records = readRecords(name, c, fws);
    // Made without the Weibull fit, the response has no Weibull parameters
    // and so no Weibull damage: said instead of rows of damage 0.
    const bool withoutFit = std::any_of(records.begin(), records.end(), [](const LtRecord& x) { return x.withoutFit(); });
    prt::Table t;
    if (!openFatigue(t, "LOTFAT", "Long term fatigue, Weibull distribution",
                     {{"HEADING", "Wave direction in degrees", "F", 9, 0},
                      {"Prob", "Probability of wave direction", "F", 9, 3},
                      {"Mean-rate", "Long term mean rate (1/Td) for the response", "E", 10, 3},
                      {"Duration", "Sea state duration", "E", 10, 0},
                      {"Damage", "Expected fatigue damage", "E", 10, 3}},
                     given, snCurve, fws, !withoutFit)) {
      status = -1;
      return;
    }
    if (withoutFit) {
      if (!t.text(prt::firstOf(given, 72) + " has no Weibull damage:") ||
          !t.text("its long term response was made without the Weibull fit.") || !t.blank()) {
        status = -1;
        return;
      }
      last = t.last;
      t.remove();
      continue;
    }
    for (const LtRecord& x : records) {
      // The stress ranges of the response amplitudes: twice the scale; the
      // slope of the fit is the shape of the distribution.
      const float shape = x.form() == 1 ? x.at(6) : x.at(7);
      // A period of 0 or below gives rate 0 instead of a division by zero.
      const float rate = x.at(4) > 0.0f ? 1.0f / x.at(4) : 0.0f;
      float perSecond = 0.0f;
      // The damage rate does not depend on the duration, so one call per direction serves all its
      // rows.
      FATWEI(2.0f * x.at(5), shape, rate, sn.par, sn.options[0], sn.options[1], perSecond, st);
      // A failed calculation ends the whole print, with the code from FATWEI as status and not -1.
      if (st != 0) {
        t.remove();
        status = st;
        return;
      }
      // Asks for room for all durations of the direction, so that its rows stay on one page with
      // the column heads repeated on a new one.
      if (!t.page(ndur + 1, 1)) {
        status = -1;
        return;
      }
      for (int i = 0; i < ndur; ++i) {
        const float d = durations[static_cast<std::size_t>(i)];
        t.direction(1, x.dir);
        if (!prt::allDirections(x.dir)) t.real(2, x.at(2));
        t.real(3, rate);
        t.real(4, d);
        // Damage grows in proportion to time: a rate of 1E-9 over 10800 gives 1.08E-5.
        t.real(5, perSecond * d);
        if (!t.endRow()) {
          status = -1;
          return;
        }
      }
    }
    last = t.last;
    t.remove();
  }
  if (last != 0) status = -1;
}

void PRTLFR(std::string_view format, std::string_view given, int ndur, std::span<const float> durations,
            int& status) {
  status = 0;
  const std::string name = objectName(given);
  std::string text(72, ' '), curve(16, ' ');
  std::vector<float> total(kMaxFroude);
  int ntotal = kMaxFroude, st = 0;
  // The curve name comes from the stored fatigue, unlike in PRTLFW, where the caller gives it.
  RSFACC("GET", name, FText(text), FText(curve), ntotal, total, st);
  Cases c;
  if (st == 0) RSFACW(name, c.ndir, c.dirs, c.nfws, c.fws, st);
  if (st != 0) {
    status = -1;
    return;
  }
  const bool full = trimmedView(format) == "Full";
  ndur = std::clamp(ndur, 0, static_cast<int>(durations.size()));
  std::string statistics(8, ' ');
  std::vector<float> hs(kMaxCells), tz(kMaxCells), occ(kMaxCells), pdm(kMaxCells);
  // The record of a direction; false when it is missing (reported).
  float probability = 0.0f, damage = 0.0f;
  int cells = 0;
  // Fills the variables declared above, which hold one direction at a time; they are valid until
  // the next call, and after a false result they must not be printed.
  const auto record = [&](float dir, float fws) {
    // The count is capacity on the way in and number of sea states on the way out, so a value left
    // by the previous direction would limit this one.
    cells = kMaxCells;
    RSFACD(name, dir, fws, FText(statistics), probability, damage, cells, hs, tz, occ, pdm, st);
    cells = std::clamp(cells, 0, kMaxCells);
    return st == 0;
  };
  int last = 0;
  for (int k = 0; k < std::clamp(c.nfws, 0, kMaxCases); ++k) {
    const float fws = c.fws[static_cast<std::size_t>(k)];
    prt::Table t;
    if (!openFatigue(t, "LTFRAY", "Long term fatigue, Rayleigh distributions",
                     {{"HEADING", "Wave direction in degrees", "F", 9, 0},
                      {"Prob", "Probability of wave direction", "F", 9, 3},
                      {"Scatter", "Name of scatter diagram", "A", 10, 0},
                      {"Durat", "Sea state duration", "E", 10, 3},
                      {"Damage", "Expected total fatigue damage", "E", 10, 3}},
                     given, curve, fws)) {
      status = -1;
      return;
    }
    for (int d = 0; d < std::clamp(c.ndir, 0, kMaxCases); ++d) {
      const float dir = c.dirs[static_cast<std::size_t>(d)];
      if (!record(dir, fws)) continue;
      if (!t.page(ndur + 1, 1)) {
        status = -1;
        return;
      }
      for (int i = 0; i < ndur; ++i) {
        const float s = durations[static_cast<std::size_t>(i)];
        t.direction(1, dir);
        if (!prt::allDirections(dir)) t.real(2, probability);
        t.cell(3, statistics);
        t.real(4, s);
        t.real(5, damage * s);
        if (!t.endRow()) {
          status = -1;
          return;
        }
      }
    }
    // The totals are stored by speed index. A speed beyond the number of totals prints 0, as there
    // may be more speeds than totals.
    const float all = k < ntotal ? total[static_cast<std::size_t>(k)] : 0.0f;
    for (int i = 0; i < ndur; ++i) {
      const float s = durations[static_cast<std::size_t>(i)];
      t.spanText(1, "All inc.");
      t.real(4, s);
      t.real(5, all * s);
      if (!t.endRow()) {
        status = -1;
        return;
      }
    }
    last = t.last;
    t.remove();
    // The first table is already removed here, which frees its name for the second one.
    if (!full) continue;

    int opened = 0;
    prt::Table p = prt::openTable("LTFRAY", {"Fatigue, partial results"},
                                  {{"HEADING", "Wave direction in degrees", "F", 10, 0},
                                   {"Hs", "Significant wave height", "E", 10, 3},
                                   {"Tz", "Mean zero upcrossing period of the waves", "E", 10, 3},
                                   {"Cell-prob", "Probability of seastate", "F", 10, 5},
                                   {"Pdam", "Expected partial fatigue damage", "E", 10, 3}},
                                  {true, true, false, true}, opened);
    if (p.slot() == 0) {
      status = -1;
      return;
    }
    for (int d = 0; d < std::clamp(c.ndir, 0, kMaxCases); ++d) {
      const float dir = c.dirs[static_cast<std::size_t>(d)];
      // The direction is read a second time because the first pass has left just the last
      // direction in the buffers.
      if (!record(dir, fws)) continue;
      if (!p.page(ndur + 1, 1)) {
        status = -1;
        return;
      }
      for (int i = 0; i < ndur; ++i) {
        const float s = durations[static_cast<std::size_t>(i)];
        // The sea states repeat for every duration, so 2 durations and 3 sea states give 6 rows.
        // Hs, Tz and probability stay the same, and the partial damage follows the duration.
        for (int j = 0; j < cells; ++j) {
          const auto q = static_cast<std::size_t>(j);
          p.real(1, dir);
          p.real(2, hs[q]);
          p.real(3, tz[q]);
          p.real(4, occ[q]);
          p.real(5, pdm[q] * s);
          if (!p.endRow()) {
            status = -1;
            return;
          }
        }
      }
    }
    last = p.last;
    p.remove();
  }
  if (last != 0) status = -1;
}

}  // namespace wr
