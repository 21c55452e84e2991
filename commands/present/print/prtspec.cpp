// commands/present/print/prtspec.cpp: the tables of the numbered result
// functions: short-term responses ("STRFUN", PRTSTR), the statistics of
// response and cross spectra ("RSPFUN", PRTRSP), the short-term fatigue
// damage of response spectra ("STHFAT", PRTSTF) and their short-term
// statistics in the Rayleigh or the Rice distribution ("RSPFUN", PRTSTS)
// with the tables of the largest response per wave direction and per wave
// spectrum (PRTMXA, PRTMXW, PRTMXT).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/present/print/prints.h"
#include "commands/present/print/prtcommon.h"
#include "common/messag.h"
#include "common/txtlib.h"
#include "fatigue/efaccess.h"
#include "fatigue/sncurve.h"
#include "platform/fixed_text.h"
#include "print/printing.h"
#include "results/schema/rsdatasets.h"
#include "stats/longterm/fatwei.h"
#include "stats/response/rspcore.h"
#include "waves/rice.h"
#include "waves/rows/funrow.h"

namespace wr {

namespace {

using prt::Column;

// Moments, periods, durations and probabilities at or below this count as zero, so that they are
// not used as divisors.
constexpr float kTiny = 1e-30f;
constexpr int kRiceLevels = 60;
constexpr int kRiceUnit = 6;

// The control data of a numbered function: its name, type, three text
// lines and parameters; false when it cannot be read (reported).
struct Function {
  // The texts start as blanks of full width because readFunction hands them out as fixed-length
  // buffers to be filled in place.
  std::string name = std::string(8, ' ');
  std::string type = std::string(16, ' ');
  std::vector<std::string> text = std::vector<std::string>(3, std::string(72, ' '));
  std::array<float, 10> par{};
  int npar = 0;
};
bool readFunction(int prefix, int number, int npar, Function& f) {
  int st = 0;
  // The prefix picks the family of the name: here 6 is used for short-term responses, 5 for
  // response spectra and 4 for cross spectra.
  RGENAM(prefix, number, FText(f.name), st);
  if (st != 0) return false;
  std::array<int, 2> scl{};
  // No more parameters are asked for than the array holds; a request for 12 would become 10.
  f.npar = std::min(npar, static_cast<int>(f.par.size()));
  EFFUND("GET", f.name, FText(f.type), TextArray(std::span<std::string>(f.text)), scl, f.npar, f.par, st);
  return st == 0;
}

// ---- PRTSTR ----

struct StrState {
  // The slot ties a later print call to the table that the begin call opened; both calls must see
  // the same state.
  int slot = 0;
  int pairs = 1;  // pairs of a row
};
// One state per process, made on first use. Tables of this kind can therefore not be built side by
// side, and a begin call replaces the layout of the one before.
StrState& str() {
  static StrState s;
  return s;
}

// Orientation 1 puts four pairs in a row, which makes eight columns; otherwise there is one pair
// in two columns. The number of pairs is kept, since printShortTerm must fill exactly the columns
// opened here.
void beginShortTerm(int& status) {
  StrState& s = str();
  s.pairs = prt::orientation() == 1 ? 4 : 1;
  std::vector<Column> columns;
  for (int k = 0; k < s.pairs; ++k) {
    columns.push_back({"Tz", "Zero upcrossing period specified", "F", 8, 3});
    columns.push_back({"Response", "Short term response as 4*sqrt(m0)", "E", 10, 3});
  }
  s.slot = prt::openTable("STRFUN", {"Short term Response"}, columns, {false, true, true, false}, status).slot();
}

// A function that cannot be read is skipped with the status untouched, so the caller can go on
// with the next number. A refused output line gives -1 and ends the function at once.
void printShortTerm(int number, int& status) {
  StrState& s = str();
  prt::Table t("STRFUN", s.slot);
  Function f;
  if (!readFunction(6, number, 1, f)) return;
  const auto go = [&](bool ok) {
    if (!ok) status = -1;
    return ok;
  };
  if (!go(t.text("   Short Term Response number " + prt::integerText(number) + ": " +
                 std::string(trimmedView(f.text[0])))) ||
      !go(t.advance()))
    return;
  std::vector<float> x(kFunMaxValues), y(kFunMaxValues);
  int n = 0, st = 0;
  EFFUNG(f.name, n, x, y, st);
  if (st != 0) return;
  // The first parameter holds the number of pairs as a real. It is rounded and then held between 0
  // and the count that was read: 7.0 with 5 values read gives 5, so the loop stays within the
  // data.
  n = std::clamp(static_cast<int>(std::lround(f.par[0])), 0, n);
  if (n > 0) {
    // The row count is rounded up: 10 values in 4 pairs give 9 / 4 + 1 = 3 rows. The formula would
    // give 1 row for no values, hence the test on n before it.
    if (!go(t.page((n - 1) / s.pairs + 1, 1))) return;
    for (int i = 0; i < n; i += s.pairs) {
      // The last row may be short. With 10 values and 4 pairs it starts at i = 8 and fills columns
      // 1 to 4, leaving 5 to 8 without a value.
      for (int k = 0; k < s.pairs && i + k < n; ++k) {
        t.real(2 * k + 1, x[static_cast<std::size_t>(i + k)]);
        t.real(2 * k + 2, y[static_cast<std::size_t>(i + k)]);
      }
      if (!go(t.endRow())) return;
    }
  }
  go(t.blank());
}

// ---- PRTRSP ----

struct RspState {
  int slot = 0;
  // Kept from the begin call, so that the description cell is written only when its column was
  // opened, even if the orientation has changed since.
  bool landscape = false;
};
RspState& rsp() {
  static RspState s;
  return s;
}

// The kind fixes the layout: five columns for cross spectra (2), seven for response spectra. The
// description follows as column 6 or 8, and printSpectrum relies on these positions.
void beginSpectra(int kind, int& status) {
  RspState& s = rsp();
  s.landscape = prt::orientation() == 1;
  std::vector<Column> columns;
  if (kind == 2) {
    columns = {{"Number", "Response Cross spectrum number", "I", 6, 0},
               {"CoVariance", "Covariance of the response variables", "E", 10, 3},
               {"CorCoeff", "Correlation coeffient", "E", 10, 3},
               {"Moment01", "Zero spectrum moment for the first variable", "E", 10, 3},
               {"Moment02", "Zero spectrum moment for the second variable", "E", 10, 3}};
  } else {
    columns = {{"Number", "Response spectrum number", "I", 6, 0},
               {"Response", "Significant response", "E", 10, 3},
               {"RespTz", "Zero upcrossing period for the response spectrum", "F", 7, 3},
               {"Moment0", "Zero spectrum moment", "E", 10, 3},
               {"Moment1", "First spectrum moment", "E", 10, 3},
               {"Moment2", "Second spectrum moment", "E", 10, 3},
               {"Moment4", "Fourth spectrum moment", "E", 10, 3}};
  }
  if (s.landscape)
    columns.push_back({"Description",
                       kind == 2 ? "Description of the cross spectrum" : "Description of the response spectrum",
                       "A", 50, 0});
  s.slot = prt::openTable("RSPFUN", {kind == 2 ? "Response Cross Spectra" : "Response Spectra"}, columns, {},
                          status)
               .slot();
}

// Writes one row per call. An unreadable spectrum gives no row and leaves the status as it was; -1
// means that the row was refused.
void printSpectrum(int kind, int number, int& status) {
  RspState& s = rsp();
  prt::Table t("RSPFUN", s.slot);
  Function f;
  if (!readFunction(kind == 2 ? 4 : 5, number, 9, f)) return;
  const std::array<float, 10>& p = f.par;
  t.integer(1, number);
  if (kind == 2) {
    // Parameters 1 to 4 go to columns 2 to 5 in the order of the headings: covariance, correlation
    // and the two zero moments.
    for (int c = 0; c < 4; ++c) t.real(c + 2, p[static_cast<std::size_t>(c + 1)]);
  } else {
    // The significant response is four standard deviations, 4*sqrt(m0): a zero moment of 2.25
    // gives 6.0. A tiny or negative moment gives 0 instead of a root that is not a number.
    t.real(2, p[1] > kTiny ? 4.0f * std::sqrt(p[1]) : 0.0f);
    t.real(3, p[6]);
    // The same parameters 1 to 4 are here the moments 0, 1, 2 and 4, for columns 4 to 7; the third
    // moment is not among them.
    for (int c = 0; c < 4; ++c) t.real(c + 4, p[static_cast<std::size_t>(c + 1)]);
  }
  if (s.landscape) t.cell(kind == 2 ? 6 : 8, prt::firstOf(f.text[0], 50));
  if (!t.endRow()) status = -1;
}

// ---- PRTSTF ----

struct StfState {
  int slot = 0;
};
StfState& stf() {
  static StfState s;
  return s;
}

void beginFatigue(int& status) {
  int st = 0;
  stf().slot = prt::openTable("STHFAT", {"Short term fatigue, Rayleigh distribution"},
                              {{"Number", "Response spectrum used", "I", 6, 0},
                               {"SN-curve", "Name of the SN curve", "A", 16, 0},
                               {"Duration", "Sea state duration", "E", 10, 0},
                               {"Mean-rate", "Mean rate (1/TZ) for the response", "E", 10, 3},
                               {"Damage", "Expected fatigue damage", "E", 10, 3}},
                              {true, true, false, true}, st)
                   .slot();
  // A refusal of the print modules is -1 here, a break 1.
  if (st != 0) status = st == 1 ? -1 : 1;
}

// The damage rate does not depend on the duration, so it is found once and then scaled for each
// row. Status 1 stands for a spectrum or curve that cannot be read, a failed damage calculation or
// output that was broken off.
void printFatigue(std::string_view snCurve, int number, int ndur, std::span<const float> durations,
                  int& status) {
  prt::Table t("STHFAT", stf().slot);
  Function f;
  if (!readFunction(5, number, 9, f)) {
    status = 1;
    return;
  }
  prt::SnCurve c;
  int st = 0;
  if (!prt::readCurve(snCurve, c, st)) {
    status = 1;
    return;
  }
  const float m0 = f.par[1], tz = f.par[6];
  // A spectrum without a period gets the rate 0 rather than a division by zero.
  const float rate = tz > kTiny ? 1.0f / tz : 0.0f;
  float perSecond = 0.0f;
  // A Weibull distribution of shape 2 is a Rayleigh distribution. For stress ranges, twice the
  // amplitudes, its scale is sqrt(8*m0): m0 = 2 gives 4. The lower bound on m0 keeps the root
  // defined.
  FATWEI(std::sqrt(8.0f * std::max(m0, 0.0f)), 2.0f, rate, c.par, c.options[0], c.options[1], perSecond, st);
  if (st != 0) {
    status = 1;
    return;
  }
  ndur = std::clamp(ndur, 0, static_cast<int>(durations.size()));
  // A call that fails ends the table with 1. A call that goes through but leaves t.last set
  // records -1 and lets the rows continue; a later failure still turns this into 1.
  const auto done = [&](bool ok) {
    if (!ok) status = 1;
    else if (t.last != 0) status = -1;
    return ok;
  };
  // The extra line is for the blank that closes the rows.
  if (!done(t.page(ndur + 1, 1))) return;
  for (int i = 0; i < ndur; ++i) {
    const float d = durations[static_cast<std::size_t>(i)];
    t.integer(1, number);
    t.cell(2, prt::firstOf(snCurve, kSnNameLength));
    t.real(3, d);
    t.real(4, rate);
    // Damage grows in proportion to time: 2e-9 per second over 10800 seconds gives 2.16e-5.
    t.real(5, perSecond * d);
    if (!done(t.endRow())) return;
  }
  done(t.blank());
}

// ---- PRTSTS and the maximum-response tables ----

struct Maximum {
  // The response spectrum that gave the level, so that a line of the table can be traced back to
  // its source.
  int number = 0;
  float dir = 0.0f;
  float level = 0.0f;
  // Serves as the key of the table per wave spectrum. PRTMXA compares it with a text cut by
  // prt::firstOf to 20 characters, so it should be stored in that form.
  std::string spectrum;
};
// Both lists belong to the one variable named here. They are filled together and cleared together,
// so testing one of them for being empty is enough.
struct MaxState {
  std::string variable;  // 8 characters
  std::vector<Maximum> perDirection, perSpectrum;
  // A copy of the statistics table's slot, which lets PRTMXA write the finished tables when the
  // variable changes.
  int slot = 0;
};
MaxState& maxima() {
  static MaxState s;
  return s;
}

struct StsState {
  int slot = 0;
  bool landscape = false;
};
StsState& sts() {
  static StsState s;
  return s;
}

// Opens the table and drops the maxima of an earlier run, which would otherwise be mixed with the
// new ones. The same kind and distribution must be given to the print calls, since the columns and
// headings are chosen here.
void beginStatistics(int distribution, int kind, int& status) {
  MaxState& m = maxima();
  m.perDirection.clear();
  m.perSpectrum.clear();
  m.variable.clear();
  StsState& s = sts();
  s.landscape = prt::orientation() == 1;
  const bool rice = distribution == 2;
  static const std::array<std::string_view, 4> kInputs{
      "Probability of exceedance for a random wave", "Response level corresponding to given Q(x)",
      "Estimate of the most probable largest level", "Response level corresponding to given Q(x)"};
  const Column level{"RespLevel", "Response level in the distribution", "E", 10, 3};
  const Column q{"Prob-Q(x)", "Probability of exceedance in the distribution", "E", 10, 3};
  const Column eps{"Epsilon", "Epsilon parameter in the response spectrum", "E", 10, 3};
  std::vector<Column> columns{{"Number", "Response spectrum reference number", "I", 8, 0},
                              {"StandDev", "Standard deviation in the response spectrum", "E", 10, 3}};
  // Kinds 1 and 2 differ in the order of level and probability: the given value stands in column 3
  // and the result in column 4. Epsilon is column 5 for both, but column 7 for the other kinds.
  if (kind == 1) {
    columns.insert(columns.end(), {level, q, eps});
  } else if (kind == 2) {
    columns.insert(columns.end(), {q, level, eps});
  } else {
    const std::string in = rice ? "Rice distribution" : "Rayleigh distribution";
    columns.insert(columns.end(), {{"Duration", "Sea state duration", "E", 10, 3},
                                   {"RespLevel", "Response level in the " + in, "E", 10, 3},
                                   {"Prob-Q(x)", "Probability of exceedance in the " + in, "E", 10, 3},
                                   {"NumberTz", "Number of zero upcrossing periods", "E", 10, 3},
                                   eps});
  }
  if (s.landscape) columns.push_back({"Description", "Description of the response spectrum", "A", 50, 0});
  // A kind outside 1 to 4 takes the nearest subtitle instead of reading outside the array.
  const std::size_t input = static_cast<std::size_t>(std::clamp(kind, 1, 4) - 1);
  s.slot = prt::openTable("RSPFUN",
                          {rice ? "Short Term Statistics, Rice distribution"
                                : "Short Term Statistics, Rayleigh distribution",
                           std::string(kInputs[input])},
                          columns, {}, status)
               .slot();
  m.slot = s.slot;
}

// The Rice distribution on its grid of 60 levels of 0.1 sigma: the
// probability of exceedance of a level (exceedance) or the level of a
// probability (levelOf).
float riceExceedance(float m0, float eps, float level) {
  std::array<float, kRiceLevels> elements{}, levels{};
  int mode = 5;
  float q = 0.0f, x = 0.0f;
  RICDST(0.1f * std::sqrt(m0), kRiceLevels, m0, eps, mode, level, 0.0f, elements, levels, q, x, kRiceUnit);
  return q;
}
// Unlike the other probabilities here, the one handed to RICDST is scaled by 100 and held between
// 0 and 100: q = 0.01 goes in as 1.0.
float riceLevel(float m0, float eps, float q) {
  std::array<float, kRiceLevels> elements{}, levels{};
  int mode = 6;
  float p = 0.0f, x = 0.0f;
  RICDST(0.1f * std::sqrt(m0), kRiceLevels, m0, eps, mode, 0.0f, std::clamp(100.0f * q, 0.0f, 100.0f),
         elements, levels, p, x, kRiceUnit);
  return x;
}
// Solves q = exp(-(x/sigma)^2 / 2) for x. With sigma = 2 and q = 0.01 this is 2 * sqrt(2 * 4.605),
// about 6.07. Probabilities outside the open range 0 to 1 give 0, which is also the true level at
// q = 1.
float rayleighLevel(float sigma, float q) {
  return q > 0.0f && q < 1.0f ? sigma * std::sqrt(2.0f * std::log(1.0f / q)) : 0.0f;
}

// Writes one row per given value. These are levels for kind 1, probabilities for kinds 2 and 4,
// and durations for kind 3; kind 4 also takes the duration of the same index. An unreadable
// spectrum is skipped without a change of status.
void printStatistics(int distribution, int kind, int number, int nval, std::span<const float> values,
                     std::span<const float> durations, int& status) {
  StsState& s = sts();
  prt::Table t("RSPFUN", s.slot);
  Function f;
  if (!readFunction(5, number, 9, f)) return;
  nval = std::clamp(nval, 0, static_cast<int>(values.size()));
  // Each probability needs its own duration, so the shorter of the two lists sets the number of
  // rows.
  if (kind == 4) nval = std::min(nval, static_cast<int>(durations.size()));
  if (!t.page(nval + 1, 1)) {
    status = -1;
    return;
  }
  const float m0 = f.par[1], tz = f.par[6], eps = f.par[7];
  const float sigma = std::sqrt(std::max(m0, 0.0f));
  const bool rice = distribution == 2;
  // The bandwidth of a spectrum without a fourth moment is not known: the
  // values of the Rice distribution cannot be given.
  const bool known = !(eps < 0.0f);
  // Epsilon matters to the Rice formulas alone. With the Rayleigh distribution a negative epsilon
  // puts N/A in its own column and the other results are still given.
  const bool unknown = rice && !known;
  const int epsColumn = kind <= 2 ? 5 : 7;
  for (int i = 0; i < nval; ++i) {
    const float v = values[static_cast<std::size_t>(i)];
    // The values that belong to the spectrum as a whole appear on its first row and are not
    // repeated below.
    if (i == 0) {
      t.integer(1, number);
      t.real(2, sigma);
      if (s.landscape) t.cell(kind <= 2 ? 6 : 8, prt::firstOf(f.text[0], 50));
    }
    // A zero spectrum shows the duration and the level 0 alone.
    const bool bare = kind >= 3 && m0 <= kTiny;
    if (!bare && known) t.real(epsColumn, eps);
    if (!bare && !known) t.spanText(epsColumn, "N/A");
    if (kind == 1) {
      float q = 0.0f;
      // Without a period or a spread the probability stays 0. The Rayleigh value is
      // exp(-(v/sigma)^2 / 2): sigma = 2 and v = 4 give exp(-2), about 0.135.
      if (tz > kTiny && sigma > kTiny && !unknown)
        q = rice ? riceExceedance(m0, eps, v) : std::exp(-(v / sigma) * (v / sigma) / 2.0f);
      t.real(3, v);
      if (unknown) t.spanText(4, "N/A");
      else t.real(4, q);
    } else if (kind == 2) {
      // The level grows without bound as the probability goes to zero, so a probability of
      // practically zero shows 1e30 in place of a calculated level.
      float level = 1e30f;
      if (v > kTiny) level = rice ? (unknown ? 0.0f : riceLevel(m0, eps, v)) : rayleighLevel(sigma, v);
      t.real(3, v);
      if (unknown) t.spanText(4, "N/A");
      else t.real(4, level);
    } else {
      // Kind 3: the duration; kind 4: the duration with a probability.
      float duration = kind == 3 ? v : durations[static_cast<std::size_t>(i)];
      float level = 0.0f, q = 0.0f, cycles = 0.0f;
      const bool some = duration > kTiny && tz > kTiny;
      // Less than one cycle would make 1/cycles exceed 1. The duration is therefore raised to one
      // period, and the raised value is printed: 5 seconds with Tz = 8 becomes 8. For the Rice
      // distribution the duration stays and the probability is capped below.
      if (some && !rice && duration < tz) {
        MSGPUT("Sea state duration is less than Tz for the spectrum");
        MSGPUT("The duration is set equal to Tz");
        MSGUSE(2);
        duration = tz;
      }
      if (some && !unknown) {
        // The Rice count is of maxima, which outnumber the zero upcrossings as the band widens. A
        // duration of 3600 with tz = 10 gives 360 cycles, but with eps = 0.6 it gives 3600 / (0.8
        // * 10) = 450.
        cycles = rice ? duration / (std::sqrt(1.0f - eps * eps) * tz) : duration / tz;
        // Kind 3 seeks the level exceeded once on average in all cycles. Kind 4 seeks the level
        // whose chance of being exceeded at least once in the duration is v, taking the cycles as
        // independent: v = 0.1 over 1000 cycles gives q of about 1.05e-4.
        q = kind == 3 ? 1.0f / cycles : 1.0f - std::pow(1.0f - v, 1.0f / cycles);
        q = std::min(q, 1.0f);
        if (rice)
          level = q < 1.0f ? riceLevel(m0, eps, q) : 0.0f;
        else
          level = rayleighLevel(sigma, q);
      }
      t.real(3, duration);
      if (unknown) {
        t.spanText(4, "N/A");
      } else {
        t.real(4, level);
        if (m0 > kTiny) {
          t.real(5, q);
          t.real(6, cycles);
        }
      }
      // A spectrum enters the maximum tables only when it has a single value. With several
      // durations or probabilities it would have several levels, which could not be compared with
      // those of other spectra.
      if (nval == 1 && !unknown) PRTMXA(kind, duration, v, number, f.text[0], level);
    }
    if (!t.endRow()) {
      status = -1;
      return;
    }
  }
  // An empty row sets a block of several values apart from the next spectrum; spectra with one
  // value follow each other directly.
  if (nval >= 2 && !t.endRow()) status = -1;
}

// The fields have fixed widths to stand under the headings written by PRTMXT. A change of width or
// order here must be matched there, for both orders of the columns.
std::string maximumLine(int number, float dir, float level, std::string_view spectrum, bool byDirection) {
  char num[16];
  std::snprintf(num, sizeof num, "%8d", number);
  const std::string d = prt::formatted(dir, "(F8.1)");
  const std::string l = prt::atLeast(prt::formatted(level, "(E12.4)"), 16);
  const std::string w = prt::atLeast(spectrum, 20).substr(0, 20);
  if (byDirection) return "  " + std::string(num) + " " + d + " " + l + " " + w;
  return "  " + std::string(num) + " " + w + " " + l + " " + d;
}

}  // namespace

// The order of calls is op 1, then op 2 once per function, then op 3. The status is not cleared
// here, so the caller must do that before the call.
void PRTSTR(int op, int number, int& status) {
  switch (op) {
    case 1: beginShortTerm(status); break;
    case 2: printShortTerm(number, status); break;
    case 3: prt::Table("STRFUN").remove(); break;
    default: status = -1; break;
  }
}

// The kind of an op 2 call must be the one given with op 1, as the columns were laid out for it.
void PRTRSP(int op, int kind, int number, int& status) {
  switch (op) {
    case 1: beginSpectra(kind, status); break;
    case 2: printSpectrum(kind, number, status); break;
    case 3: prt::Table("RSPFUN").remove(); break;
    default: status = -1; break;
  }
}

void PRTSTF(int op, std::string_view snCurve, int number, int ndur, std::span<const float> durations,
            int& status) {
  // The fatigue steps below set the status on trouble alone, so it has to start from zero.
  status = 0;
  switch (op) {
    case 1: beginFatigue(status); break;
    case 2: printFatigue(snCurve, number, ndur, durations, status); break;
    case 3: prt::Table("STHFAT").remove(); break;
    default: status = -1; break;
  }
}

void PRTSTS(int op, int distribution, int kind, int number, int nval, std::span<const float> values,
            std::span<const float> durations, int& status) {
  switch (op) {
    case 1: beginStatistics(distribution, kind, status); break;
    case 2: printStatistics(distribution, kind, number, nval, values, durations, status); break;
    case 3:
      // The last variable has no successor to trigger its maximum tables, so they are written
      // here, while the table is still open.
      PRTMXT(sts().slot);
      prt::Table("RSPFUN").remove();
      break;
    default: status = -1; break;
  }
}

// Starts a new variable: its first spectrum is the largest so far both for its direction and for
// its wave spectrum, and everything held for the previous variable is dropped. The name is brought
// to 8 characters because PRTMXA compares it in that form.
void PRTMXW(std::string_view variable, int number, float dir, float level, std::string_view spectrum) {
  MaxState& m = maxima();
  m.variable = prt::atLeast(variable, 8).substr(0, 8);
  const Maximum first{number, dir, level, std::string(spectrum)};
  m.perDirection.assign(1, first);
  m.perSpectrum.assign(1, first);
}

// Takes the spectrum's text apart and keeps the level if it is the largest for its direction or
// its wave spectrum. For example "HEAVE Dir= 45.0 Fro= 0.20 SEA1" gives the variable HEAVE, the
// direction 45.0 and the wave spectrum SEA1.
void PRTMXA(int /*kind*/, float /*duration*/, float /*probability*/, int number, std::string_view text,
            float level) {
  // The spectrum's text: the variable before "Dir=", the direction after it
  // up to the next blank, then (after a Froude number "Fro=" when there is
  // one) the wave spectrum.
  const std::size_t at = text.find("Dir=");
  float dir = 0.0f;
  bool readable = at != std::string_view::npos;
  std::string_view rest;
  if (readable) {
    std::string_view after = text.substr(at + 4);
    const std::size_t from = after.find_first_not_of(' ');
    after = from == std::string_view::npos ? std::string_view() : after.substr(from);
    // When the direction is the last word, no blank is found; the end is then the length of the
    // text, and the wave spectrum comes out empty.
    const std::size_t end = std::min(after.find(' '), after.size());
    int st = 0;
    dir = static_cast<float>(TXCTOD(after.substr(0, end), st));
    // An empty field after "Dir=" is refused, and so is a value that is not finite: not-a-number
    // would match no direction in the search below and add a new line each time.
    readable = end > 0 && st == 0 && std::isfinite(dir);
    rest = after.substr(end);
    const std::size_t word = rest.find_first_not_of(' ');
    rest = word == std::string_view::npos ? std::string_view() : rest.substr(word);
    if (rest.starts_with("Fro=")) {
      rest.remove_prefix(4);
      const std::size_t number = rest.find_first_not_of(' ');
      // With nothing after "Fro=" the not-found mark is passed on, so the wave spectrum ends up
      // empty instead of the search starting at an invalid place.
      const std::size_t next = number == std::string_view::npos ? number : rest.find(' ', number);
      rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
  }
  if (!readable) {
    MSGPUT("Response spectrum $$$$$ has no readable wave direction in its text:");
    MSGFIN(number);
    MSGPUT("it is left out of the maximum response tables");
    MSGUSE(1);
    return;
  }
  const std::string variable = prt::atLeast(trimmedView(text.substr(0, at)), 8).substr(0, 8);
  const std::string spectrum = prt::firstOf(rest, 20);
  MaxState& m = maxima();
  // A change of variable prints the tables of the old one and starts afresh. The spectra should
  // thus come grouped by variable; one that returns later gets a second set of tables.
  if (m.perDirection.empty() || m.variable != variable) {
    if (!m.perDirection.empty()) PRTMXT(m.slot);
    PRTMXW(variable, number, dir, level, spectrum);
    return;
  }
  const auto bySpectrum = std::find_if(m.perSpectrum.begin(), m.perSpectrum.end(),
                                       [&](const Maximum& e) { return e.spectrum == spectrum; });
  // A new wave spectrum adds a line. A known one is replaced only by a greater level, so on a tie
  // the first spectrum stays.
  if (bySpectrum == m.perSpectrum.end())
    m.perSpectrum.push_back({number, dir, level, spectrum});
  else if (level > bySpectrum->level)
    *bySpectrum = {number, dir, level, spectrum};
  // Directions are reals read from text, so they are matched within 0.001 and not by equality.
  const auto byDirection = std::find_if(m.perDirection.begin(), m.perDirection.end(),
                                        [&](const Maximum& e) { return std::fabs(e.dir - dir) < 0.001f; });
  // On replacement the direction first stored is kept. Otherwise the key could creep by small
  // steps with each new maximum.
  if (byDirection == m.perDirection.end())
    m.perDirection.push_back({number, dir, level, spectrum});
  else if (level > byDirection->level)
    *byDirection = {number, byDirection->dir, level, spectrum};
}

// Writes the lines in the order in which the directions and wave spectra first came, and stops at
// the first refused line. The lists are left as they are; PRTMXW or the next begin call replaces
// them.
void PRTMXT(int slot) {
  MaxState& m = maxima();
  prt::Table t("RSPFUN", slot);
  const std::string dashes = "  " + std::string(57, '-');
  // With a single direction there is nothing to compare, so its table is left out; the same holds
  // for a single wave spectrum below.
  if (m.perDirection.size() > 1) {
    if (!t.blank() || !t.text("  Maximum response level per Wave Direction for  " + m.variable) ||
        !t.text("    Number  WaveDir    RespLevel     WaveSpectrum") || !t.text(dashes))
      return;
    for (const Maximum& e : m.perDirection)
      if (!t.text(maximumLine(e.number, e.dir, e.level, e.spectrum, true))) return;
  }
  if (m.perSpectrum.size() > 1) {
    if (!t.blank() || !t.text("  Maximum response level per Wave Spectrum for  " + m.variable) ||
        !t.text("    Number  WaveSpectrum          RespLevel       WaveDir  ") || !t.text(dashes))
      return;
    for (const Maximum& e : m.perSpectrum)
      if (!t.text(maximumLine(e.number, e.dir, e.level, e.spectrum, false))) return;
  }
  t.blank();
}

namespace prt {
// Forgets slots, layouts and collected maxima without closing a table, so a begin call has to come
// before the next print call.
void resetSpectrumPrints() {
  str() = StrState{};
  rsp() = RspState{};
  stf() = StfState{};
  sts() = StsState{};
  maxima() = MaxState{};
}
}  // namespace prt

}  // namespace wr
