// commands/present/print/prtrv.cpp: the response variable tables
// ("RESVAR"): a first-order transfer function per wave frequency for one
// direction and Froude number (PRTRV1), a second-order one per pair of
// frequencies for one pair of directions (PRTRV2).
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/present/print/prints.h"
#include "commands/present/print/prtcommon.h"
#include "common/machcon.h"
#include "platform/fixed_text.h"
#include "print/printing.h"
#include "results/access/rsaccess.h"
#include "waves/abscissa.h"
#include "waves/encfrq.h"

namespace wr {

namespace {

using prt::Column;

// Prints transfer functions in two forms that share the "RESVAR" table name but keep separate
// static states. Op 1 reads the page and unit settings, builds the columns and stores the slot; op
// 2 reads one variable and prints its rows by those stored choices; op 3 removes the table. Head
// and rows agree only because both take their column order from the same helpers, so op 1 must
// come first. Values are read against angular frequency and converted for the page. A failed read
// gives no rows and leaves status alone, while a failed table call gives -1.
constexpr float kPi = 3.1415927f;
// Multiplying by this turns radians into degrees; dividing by it turns degrees into radians.
constexpr float kDegrees = 180.0f / kPi;
constexpr std::string_view kTable = "RESVAR";
constexpr std::string_view kTitle = "Response Variable";

// ---- the abscissa forms ----

// Form 0 the angular frequency, 1 the period, 2 the wave length.
float inForm(int form, float w, float depth) {
  if (form == 1) return ABSVAL(2, w, depth);
  if (form == 2) return ABSVAL(3, w, depth);
  return w;
}

const Column kFrequency{"Frequency", "Angular frequency, in radians", "F", 8, 3};
const Column kPeriod{"Period", "Wave period, in seconds", "F", 8, 3};
const Column kWaveLength{"WaveLen", "Wave length", "F", 8, 3};

// The abscissa column of the first-order table by "ABSCISSA AXIS".
Column abscissaColumn(int code) {
  switch (code) {
    case 2: return kPeriod;
    case 3: return kWaveLength;
    case 4: return {"Frequency", "Angular frequency of encounter, in radians", "F", 8, 3};
    case 5: return {"Frequency", "Frequency, in Hertz", "F", 8, 3};
    default: return kFrequency;
  }
}
// The two further abscissa forms of the landscape layout.
std::array<int, 2> furtherForms(int code) {
  if (code == 2) return {2, 0};
  if (code == 3) return {0, 1};
  return {1, 2};
}
const Column& formColumn(int form) { return form == 0 ? kFrequency : form == 1 ? kPeriod : kWaveLength; }

struct Rv1State {
  int slot = 0;
  int abscissa = 1;
  bool landscape = false;
  bool degrees = false;
};
Rv1State& rv1() {
  static Rv1State s;
  return s;
}

// Only these three names, compared after trimming, count as angles. The response of any other
// variable is printed unconverted even when degrees are chosen.
bool isRotation(std::string_view name) {
  const std::string_view n = trimmedView(name);
  return n == "ROLL" || n == "PITCH" || n == "YAW";
}

void beginFirstOrder(int& status) {
  Rv1State& s = rv1();
  // The settings are read once here and kept, so rows printed later still fit the head if a
  // setting changes in between. An axis code outside 1 to 5 falls back to 1, the angular
  // frequency.
  s.abscissa = prt::intSetting("ABSCISSA AXIS", 1);
  if (s.abscissa < 1 || s.abscissa > 5) s.abscissa = 1;
  s.landscape = prt::orientation() == 1;
  s.degrees = prt::intSetting("ORDINATE UNITS", 1) == 2;
  std::vector<Column> columns{{"Name", "Name of the response variable", "A", 8, 0},
                              {"WaveDir", "Global wave direction, in degrees", "F", 7, 2},
                              {"Froude", "Froude number", "F", 7, 3},
                              abscissaColumn(s.abscissa),
                              {"RealVal", "Real value of the response variable", "E", 10, 3},
                              {"ImagVal", "Imaginary value of the response variable", "E", 10, 3},
                              {"Amplitude", "Absolute amplitude of the response variable", "E", 10, 3},
                              {"Phase", "Phase angle in degrees", "F", 8, 3}};
  if (s.landscape) {
    // These become columns 9 and 10, and the description column 11; printFirstOrder writes to them
    // by these numbers.
    for (int f : furtherForms(s.abscissa)) columns.push_back(formColumn(f));
    columns.push_back({"Description", "Descriptive text of the variable (first 35 characters)", "A", 35, 0});
  }
  s.slot = prt::openTable(kTable, {std::string(kTitle)}, columns, {true, false, true, true}, status).slot();
}

void printFirstOrder(std::string_view name, float dir, float fws, int& status) {
  Rv1State& s = rv1();
  prt::Table t(kTable, s.slot);
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  int complex = 0, st = 0;
  float depth = 0.0f;
  RSTRCC("GET", name, FText(type), TextArray(std::span<std::string>(text)), complex, depth, st);
  if (st != 0) return;
  std::vector<float> w(kRsMaxFrequencies), re(w.size()), im(w.size());
  int n = 0;
  RSTRCD(name, dir, fws, n, w, re, im, st);
  if (st != 0) return;
  // Keeps the loops and the copy into x inside the arrays, whatever count was returned.
  n = std::clamp(n, 0, static_cast<int>(w.size()));
  if (s.degrees && isRotation(name)) {
    for (int i = 0; i < n; ++i) {
      re[static_cast<std::size_t>(i)] *= kDegrees;
      // The imaginary part is converted only for a complex variable. As both parts get the same
      // factor, the amplitude changes unit and the phase stays as it was.
      if (complex == 1) im[static_cast<std::size_t>(i)] *= kDegrees;
    }
  }
  // The abscissa of the rows; the landscape forms keep the wave frequency.
  std::vector<float> x(w.begin(), w.begin() + n);
  if (s.abscissa == 4) {
    // The direction is held in degrees and is passed here in radians. x is a copy, so w still
    // holds the wave frequency for the further columns.
    ENCFRQ(n, fws, dir / kDegrees, x);
  } else {
    for (float& v : x) {
      if (s.abscissa == 2) v = ABSVAL(2, v, depth);
      else if (s.abscissa == 3) v = ABSVAL(3, v, depth);
      else if (s.abscissa == 5) v = v * 0.5f / kPi;
    }
  }
  const bool general = trimmedView(type) == "GENERAL-RESPONSE";
  const float tiny = RMACHC(1);
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (i == 0) {
      t.cell(1, name);
      t.real(2, dir);
      t.real(3, fws);
    }
    t.real(4, x[k]);
    if (complex == 1) {
      const float amp = std::sqrt(re[k] * re[k] + im[k] * im[k]);
      t.real(5, re[k]);
      t.real(6, im[k]);
      t.real(7, amp);
      // A vanishing amplitude has no meaningful angle and gets phase 0. Otherwise atan2 keeps the
      // quadrant: re = 0 and im = 2 give amplitude 2 and phase 90, re = -1 and im = 0 give 180.
      t.real(8, amp > tiny ? std::atan2(im[k], re[k]) * kDegrees : 0.0f);
    } else {
      // A variable that is not complex has its one value under Amplitude; the real, imaginary and
      // phase cells stay empty.
      t.real(7, re[k]);
    }
    if (s.landscape) {
      // For general responses columns 9 and 10 stay empty, but the description is still printed.
      if (!general) {
        const std::array<int, 2> f = furtherForms(s.abscissa);
        t.real(9, inForm(f[0], w[k], depth));
        t.real(10, inForm(f[1], w[k], depth));
      }
      if (i == 0) t.cell(11, prt::firstOf(text[0], 35));
    }
    if (!t.endRow()) {
      status = -1;
      return;
    }
  }
  if (!t.blank()) status = -1;
}

// ---- second order ----

struct Rv2State {
  int slot = 0;
  int chosen = 0;  // the form of the frequency columns
  bool landscape = false;
};
Rv2State& rv2() {
  static Rv2State s;
  return s;
}

// Makes the columns for both frequencies of a pair, such as "Freq 1" and "Freq 2". The form
// indexes the three arrays directly, so it must be 0, 1 or 2.
std::array<Column, 2> pairColumns(int form) {
  static const std::array<std::string_view, 3> heads{"Freq ", "Period ", "WavLen "};
  static const std::array<std::string_view, 3> texts{"Angular frequency along ", "Wave period along ",
                                                     "Wave length along "};
  static const std::array<std::string_view, 3> units{", in radians", ", in seconds", ""};
  const auto f = static_cast<std::size_t>(form);
  std::array<Column, 2> c;
  for (std::size_t d = 0; d < 2; ++d) {
    c[d] = {std::string(heads[f]) + (d == 0 ? "1" : "2"),
            std::string(texts[f]) + (d == 0 ? "first" : "second") + " direction" + std::string(units[f]), "F",
            8, 3};
  }
  return c;
}
// Gives the two forms not chosen, in rising order. The heads and the cells both rely on that
// order.
std::array<int, 2> otherForms(int chosen) {
  if (chosen == 0) return {1, 2};
  if (chosen == 1) return {0, 2};
  return {0, 1};
}

void beginSecondOrder(int& status) {
  Rv2State& s = rv2();
  const int code = prt::intSetting("ABSCISSA AXIS", 1);
  // Turns the setting, which counts from 1, into a form, which counts from 0. Any code other than
  // 1 and 2 gives form 2, the wave length.
  s.chosen = code == 1 ? 0 : code == 2 ? 1 : 2;
  s.landscape = prt::orientation() == 1;
  std::vector<Column> columns;
  for (const Column& c : pairColumns(s.chosen)) columns.push_back(c);
  columns.push_back({"Sum/Diff", "Sum or Difference frequency, in radians", "F", 8, 3});
  columns.push_back({"RealVal", "Real value of the response variable", "E", 10, 3});
  columns.push_back({"ImagVal", "Imaginary value of the response variable", "E", 10, 3});
  columns.push_back({"Amplitude", "Absolute amplitude of the response variable", "E", 10, 3});
  columns.push_back({"Phase", "Phase angle in degrees", "F", 8, 3});
  // The seven columns so far are followed by four more, 8 to 11: a pair for each of the two other
  // forms.
  if (s.landscape)
    for (int f : otherForms(s.chosen))
      for (const Column& c : pairColumns(f)) columns.push_back(c);
  prt::Table t = prt::openTable(kTable, {std::string(kTitle)}, columns, {true, false, false, false}, status);
  if (t.slot() == 0) return;
  if (!t.blank()) {
    status = -1;
    return;
  }
  s.slot = t.slot();
}

void printSecondOrder(std::string_view name, float dir1, float dir2, float fws, int& status) {
  Rv2State& s = rv2();
  prt::Table t(kTable, s.slot);
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  int complex = 0, st = 0;
  float depth = 0.0f;
  RS2TCC("GET", name, FText(type), TextArray(std::span<std::string>(text)), complex, depth, st);
  if (st != 0) return;
  // Passes the answer of a table call through and sets status to -1 when it is false, so that each
  // step can be tested and reported in one expression.
  const auto go = [&](bool ok) {
    if (!ok) status = -1;
    return ok;
  };
  if (!go(t.blank()) || !go(t.blank()) || !go(t.page(9, 0))) return;
  const std::string first = "Response variable: " + std::string(trimmedView(name));
  if (!go(t.text(first))) return;
  // The first 19 characters are the label "Response variable: ", so the descriptive text starts in
  // the same column as the name above it. A blank text gives no line.
  if (!trimmedView(text[0]).empty() && !go(t.text(first.substr(0, 19) + std::string(trimmedView(text[0])))))
    return;
  if (!go(t.text("Directions       : " + prt::formatted(dir1, "(F6.1)") + prt::formatted(dir2, "(F6.1)"))))
    return;
  if (prt::hasForwardSpeed() && !go(t.text("Froude number  : " + prt::formatted(fws, "(F6.1)")))) return;
  if (!go(t.blank()) || !go(t.advance())) return;

  std::vector<float> f1(kRsMaxPairs), f2(f1.size()), re(f1.size()), im(f1.size());
  // Goes in as the room in the arrays and comes back as the number of pairs; the clamp below keeps
  // the loop within them.
  int count = kRsMaxPairs;
  RS2TCD(name, dir1, dir2, fws, count, f1, f2, re, im, st);
  if (st != 0) return;
  count = std::clamp(count, 0, kRsMaxPairs);
  // The name alone decides the third column: with "SUM" anywhere in it the frequencies are added,
  // otherwise subtracted. For 0.8 and 0.5 that gives 1.3 or 0.3. The column stays in angular
  // frequency whichever form the pair columns show.
  const bool sum = trimmedView(name).find("SUM") != std::string_view::npos;
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const float r2 = re[k] * re[k] + im[k] * im[k];
    // The test is on the squared amplitude, so amplitudes below about 3.2e-8 print as 0 with phase
    // 0. The real and imaginary parts are still printed as read.
    const bool zero = r2 < 1e-15f;
    t.real(1, inForm(s.chosen, f1[k], depth));
    t.real(2, inForm(s.chosen, f2[k], depth));
    t.real(3, sum ? f1[k] + f2[k] : f1[k] - f2[k]);
    t.real(4, re[k]);
    t.real(5, im[k]);
    t.real(6, zero ? 0.0f : std::sqrt(r2));
    t.real(7, zero ? 0.0f : std::atan2(im[k], re[k]) * kDegrees);
    if (s.landscape) {
      // Counts on from column 7 in the order in which beginSecondOrder added the pairs.
      int column = 8;
      for (int f : otherForms(s.chosen)) {
        t.real(column++, inForm(f, f1[k], depth));
        t.real(column++, inForm(f, f2[k], depth));
      }
    }
    if (!go(t.endRow())) return;
  }
  // The second blank line is tried only if the first succeeded, so nothing more is written after a
  // break.
  if (go(t.blank())) go(t.blank());
}

}  // namespace

void PRTRV1(int op, std::string_view name, float dir, float fws, int& status) {
  switch (op) {
    case 1: beginFirstOrder(status); break;
    case 2: printFirstOrder(name, dir, fws, status); break;
    case 3: prt::Table(kTable).remove(); break;
    default: status = -1; break;
  }
}

void PRTRV2(int op, std::string_view name, float dir1, float dir2, float fws, int& status) {
  switch (op) {
    case 1: beginSecondOrder(status); break;
    case 2: printSecondOrder(name, dir1, dir2, fws, status); break;
    case 3: prt::Table(kTable).remove(); break;
    default: status = -1; break;
  }
}

namespace prt {
// Besides the slots this puts the stored layout choices back to their defaults, so op 1 has to run
// again before more rows are printed.
void resetResponseVariablePrints() {
  rv1() = Rv1State{};
  rv2() = Rv2State{};
}
}  // namespace prt

}  // namespace wr
