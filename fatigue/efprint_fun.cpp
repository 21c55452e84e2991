// fatigue/efprint_fun.cpp: the prints of functions of FUN: the ordinates
// of a spectrum against angular frequency (EFPRSP, table "DMPSPC"), a
// constant earthquake damping (EFPRDM, "EQUDAM"), the parameters of wave
// spectra one table per type (EFPRSS, "WSPFUN") and a wave spreading
// function as relative directions and weights (EFPRSF, "WSFUNC").
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "fatigue/efaccess.h"
#include "fatigue/efprints.h"
#include "fatigue/efprtable.h"
#include "platform/fixed_text.h"
#include "print/page.h"
#include "waves/rows/funrow.h"
#include "waves/spread.h"

namespace wr {
namespace {

constexpr int kNameLength = 8;
// The destination value for the screen; larger values get their headings as table titles instead
// of as printed lines.
constexpr int kScreen = 1;
constexpr float kPi = 3.1415927f;

// Rounds a stored real to an integer, 2.6 to 3. Non-finite values and those beyond 1.0e9 give 0,
// which keeps the conversion to int within range.
int nearest(float x) {
  if (!std::isfinite(x) || std::fabs(x) > 1.0e9f) return 0;
  return static_cast<int>(std::lround(x));
}

// ---- EFPRSP ----

std::string spectrumHeading(int kind, std::string_view name, int number) {
  const std::string n(trimmedView(name));
  const std::string num = std::to_string(number).substr(0, 8);
  // Kinds 4 and above are identified by number, the others by name. Kind 4 and 5 have their own
  // wording, and 6 upwards share one.
  switch (kind) {
    case 1:
      return "Print of wave spectrum: " + n;
    case 4:
      return "Print of cross response spectrum: " + num;
    case 5:
      return "Print of auto response spectrum: " + num;
    default:
      return kind >= 6 ? "Print of response spectrum: " + num
                       : "Print of response spectrum/function: " + n;
  }
}

// The page headings of the print unit removed, so that the pages of a long
// listing carry none.
void noPageHeadings() {
  // Each heading is replaced by a single blank line with a count of 0.
  const std::vector<std::string> none{" "};
  MAIHDG(none, 0, false);
  SUBHDG(none, 0, false);
  TABHDG(none, 0);
}

void printOrdinates(EfPrintTable& t, const EfFunction& c, std::string_view name, int pairs,
                    int& status) {
  std::vector<float> x(kFunMaxValues), y(kFunMaxValues);
  int stored = 0;
  int st = 0;
  EFFUNG(padded(name, kNameLength), stored, x, y, st);
  // Failing to read ordinates is an error except for a general gamma spectrum, which gets an
  // explanatory line below and leaves status at 0.
  if (st != 0 && c.type != "WAV-SPC-GAMMA") {
    MSGPUT("No ordinates are stored for function $$$$$$$$");
    MSGFTX(trimmedView(name));
    MSGUSE(2);
    status = 1;
    return;
  }
  if (c.type == "WAV-SPC-GAMMA") {
    t.line("No spectrum ordinates exist for a general gamma spectrum");
    if (t.stopped()) return;
    t.blankLines(1);
    return;
  }
  // The number of ordinates the function says it has, bounded by those
  // stored.
  const int n = std::clamp(nearest(c.par[0]), 0, stored);
  // Rounds up to whole rows: 7 ordinates at 3 pairs give (7 - 1) / 3 + 1 = 3 rows, the last
  // holding 7 - 6 = 1 pair. The test for n > 0 is needed because the formula would give one row
  // for n = 0.
  const int rows = n > 0 ? (n - 1) / pairs + 1 : 0;
  noPageHeadings();
  for (int row = 0; row < rows; ++row) {
    const int count = row + 1 < rows ? pairs : n - row * pairs;
    for (int j = 0; j < count; ++j) {
      const auto v = static_cast<std::size_t>(row * pairs + j);
      // Table columns count from 1, so pair j takes columns 2j + 1 and 2j + 2, matching the order
      // in which EFPRSP lists them.
      t.real(2 * j + 1, x[v]);
      t.real(2 * j + 2, y[v]);
    }
    t.endRow();
    if (t.stopped()) return;
  }
  t.blankLines(1);
}

// ---- EFPRSS ----

struct SpectrumColumn {
  EfColumn column;
  int parameter;  // 1-based position in FUN.PAR
};

// One wave spectrum type: its table title and the columns that follow the three common ones.
// Heading and row code both walk this list, so a new column is added here once and the two stay in
// step.
struct SpectrumKind {
  std::string_view type;
  std::string_view title;
  std::vector<SpectrumColumn> columns;
};

const std::vector<SpectrumKind>& spectrumKinds() {
  // Built on the first call and kept until the program ends, so the pointers spectrumKind hands
  // out stay valid.
  static const std::vector<SpectrumKind> kinds{
      {"WAV-SPC-OCHIHUBB",
       "Ochi-Hubble Wave Spectra",
       {{{"HsS", "Significant wave height of swell-part", "F", 6, 3}, 4},
        {{"TpS", "Peak period of swell-part", "F", 6, 3}, 5},
        {{"GammS", "Shape parameter of swell-part", "E", 9, 3}, 6},
        {{"HsW", "Significant wave height of wind-part", "F", 6, 3}, 7},
        {{"TpW", "Peak period of wind-part", "F", 6, 3}, 8},
        {{"GammW", "Shape parameter of wind-part", "E", 9, 3}, 9}}},
      {"WAV-SPC-JONSWAP",
       "Jonswap Wave Spectra",
       {{{"OmgP", "Angular peak frequency", "F", 6, 3}, 4},
        {{"Alhpa", "Slope parameter", "E", 9, 3}, 5},
        {{"Gamma", "Peak enhancement factor", "F", 7, 3}, 6},
        {{"SigmaA", "Left width", "F", 7, 3}, 7},
        {{"SigmaB", "Right width", "F", 7, 3}, 8}}},
      {"WAV-SPC-PM", "Pierson-Moskowitz Wave Spectra", {{{"OmgP", "Angular peak frequency", "F", 6, 3}, 4}}},
      {"WAV-SPC-ISSC", "ISSC Wave Spectra", {{{"OmgP", "Angular peak frequency", "F", 6, 3}, 4}}},
      {"WAV-SPC-GAMMA",
       "General Gamma Wave Spectra",
       {{{"L-para", "L-parameter", "F", 6, 3}, 5}, {{"N-para", "N-parameter", "F", 6, 3}, 6}}},
      {"WAV-SPC-TH",
       "Thorsethaugen Wave Spectra",
       {{{"OmgP", "Angular peak frequency", "F", 6, 3}, 4}, {{"Tp", "Peak period", "F", 6, 3}, 5}}},
      {"WAV-SPC-USER", "User-Specified Wave Spectra", {}},
  };
  return kinds;
}

// Exact comparison of the type. A null result is not an error: the callers then print just the
// name, height and period columns.
const SpectrumKind* spectrumKind(std::string_view type) {
  for (const SpectrumKind& k : spectrumKinds())
    if (k.type == type) return &k;
  return nullptr;
}

// Opens the table for the type of c and leaves it in the shared efOpenTables record, where the
// later calls of EFPRSS find it.
void beginSpectra(const EfFunction& c, int& status) {
  EfOpenTables& open = efOpenTables();
  const bool issc = c.type == "WAV-SPC-ISSC";
  std::vector<EfColumn> columns{
      {"Name", "Name of the wave spectrum", "A", 8, 0},
      {"Hs", "Significant wave height", "E", 9, 3},
      {issc ? "T1" : "Tz", issc ? "Mean period" : "Zero upcrossing period", "F", 7, 3}};
  std::vector<std::string> titles;
  if (const SpectrumKind* k = spectrumKind(c.type)) {
    titles.emplace_back(k->title);
    for (const SpectrumColumn& sc : k->columns) columns.push_back(sc.column);
  }
  // emplace discards a table still held from an earlier start before it builds the new one.
  open.spectra.emplace("EFPRSS", "WSPFUN");
  open.spectraType = c.type;
  EfPrintTable& t = *open.spectra;
  if (!t.open(titles, columns)) {
    status = 1;
    return;
  }
  t.nomenclature();
  if (t.stopped()) return;
  t.blankLines(2);
  if (t.stopped()) return;
  t.heads();
}

void spectrumRow(const EfFunction& c, std::string_view name) {
  EfOpenTables& open = efOpenTables();
  // A row without a started table is dropped and leaves the status alone.
  if (!open.spectra) return;
  EfPrintTable& t = *open.spectra;
  t.text(1, trimmedView(name));
  t.real(2, c.par[1]);
  t.real(3, c.par[2]);
  // The columns come from the type of this function, not from the type the table was opened for,
  // so a table must receive spectra of one type only.
  if (const SpectrumKind* k = spectrumKind(c.type)) {
    // Columns 1 to 3 are the common ones. The parameter positions count from 1 while par counts
    // from 0: "HsS" with position 4 reads par[3].
    int column = 4;
    for (const SpectrumColumn& sc : k->columns)
      t.real(column++, c.par[static_cast<std::size_t>(sc.parameter - 1)]);
  }
  t.endRow();
}

}  // namespace

void EFPRSP(int kind, int destination, std::string_view name, int& status) {
  status = 0;
  // Three pairs side by side on the screen, six columns; elsewhere one pair to a row.
  const int pairs = destination == kScreen ? 3 : 1;
  int number = 0;
  // For these kinds the name holds a number, which the heading needs; text that RGENUM cannot read
  // ends the print before any table is opened.
  if (kind >= 4) {
    int st = 0;
    RGENUM(name, number, st);
    if (st != 0) {
      status = 1;
      return;
    }
  }
  const EfFunction c = efFunction(name, 10);
  if (c.status != 0) {
    status = 1;
    return;
  }
  const std::string heading = spectrumHeading(kind, name, number);
  const std::string text(trimmedView(c.text[0]));
  std::vector<std::string> titles;
  if (destination > kScreen) {
    titles.push_back(heading);
    if (!text.empty()) titles.push_back(text.substr(0, 44));
  }
  std::vector<EfColumn> columns;
  for (int p = 0; p < pairs; ++p) {
    columns.push_back({"Freq", "Angular frequency", "E", 10, 3});
    columns.push_back({"Ordinate", "Spectrum/function ordinate", "E", 10, 3});
  }
  EfPrintTable t("EFPRSP", "DMPSPC");
  if (!t.open(titles, columns)) {
    status = 1;
    return;
  }
  // Asked after each output step, so that a stopped listing ends at once and closes through
  // endIfStopped.
  const auto done = [&] { return t.endIfStopped(); };
  if (destination == kScreen) {
    t.blankLines(2);
    if (done()) return;
    const bool named = kind == 1 || (kind >= 4);
    t.line((named ? "   " : "    ") + heading);
    if (done()) return;
    if (!text.empty()) {
      t.line("   " + text.substr(0, 69));
      if (done()) return;
    }
  }
  t.blankLines(1);
  if (done()) return;
  t.heads();
  if (done()) return;
  printOrdinates(t, c, name, pairs, status);
  // Reached also when printOrdinates reported missing ordinates or was stopped, so the table is
  // removed in those cases too.
  t.remove();
  // A failure already reported by printOrdinates is kept; otherwise trouble in the table itself
  // turns the result into 1.
  if (status == 0 && t.failed()) status = 1;
}

void EFPRDM(int destination, std::string_view name, std::string_view text, float damping,
            int& status) {
  status = 0;
  const std::string n(trimmedView(name));
  const std::string line(trimmedView(text));
  std::vector<std::string> titles{"Print of constant damping: " + n};
  if (!line.empty()) titles.push_back(line.substr(0, 44));
  // The value is printed as a free line, not in a column, and heads is not called, so this column
  // serves only to open the table.
  static constexpr std::array<EfColumn, 1> kColumns{{{"Freq", "Dummy text string", "E", 10, 3}}};
  EfPrintTable t("EFPRDM", "EQUDAM");
  if (!t.open(titles, kColumns)) {
    status = 1;
    return;
  }
  const auto done = [&] { return t.endIfStopped(); };
  if (destination == kScreen) {
    t.blankLines(1);
    if (done()) return;
    t.line("Print of constant damping function: " + n);
    if (done()) return;
    if (!line.empty()) {
      t.line(line);
      if (done()) return;
    }
  }
  t.blankLines(2);
  if (done()) return;
  std::string value = "Damping as fraction of critical damping: ";
  // The label takes 41 characters, so a value placed at 43 does not overwrite it.
  efPlace(value, 43, efPretty(damping, 3, 10));
  t.line(value);
  if (done()) return;
  t.blankLines(1);
  if (done()) return;
  t.remove();
  if (t.failed()) status = 1;
}

// Called in steps that share one open table: 1 starts it with headings, 2 adds the row of one
// spectrum, 3 closes it. Step 1 prints no row itself, so the first spectrum needs a step 2 call as
// well. Any other step gives -1.
void EFPRSS(int step, std::string_view name, int& status) {
  status = 0;
  if (step < 1 || step > 3) {
    status = -1;
    return;
  }
  EfOpenTables& open = efOpenTables();
  // Handled before the function is read, so closing needs no valid name. Closing when no table is
  // open does nothing.
  if (step == 3) {
    if (open.spectra) open.spectra->remove();
    open.spectra.reset();
    return;
  }
  const EfFunction c = efFunction(name, 9);
  // A function that cannot be read is passed over with status 0, so one bad name does not end a
  // listing of many.
  if (c.status != 0) return;
  if (step == 1) {
    beginSpectra(c, status);
  } else {
    spectrumRow(c, name);
  }
  // Passes on the state of the shared table, which lets the caller see a stop or failure after
  // each step.
  if (status == 0 && open.spectra) status = open.spectra->status();
}

void EFPRSF(std::string_view name, int orientation, float spacing, int& status) {
  status = 0;
  const EfFunction c = efFunction(name, 3);
  if (c.status != 0) {
    status = 1;
    return;
  }
  const bool cosine = c.type == "WAV-SPR-COS";
  // Written as a negated comparison so that a NaN spacing is refused along with zero and negative
  // values. Tabulated functions do not use the spacing and skip the test.
  if (cosine && !(spacing > 0.0f)) {
    MSGPUT("The direction spacing must be above 0 degrees: the wave spreading");
    MSGPUT("function $$$$$$$$ is not printed");
    MSGFTX(trimmedView(name));
    MSGUSE(2);
    status = 1;
    return;
  }
  std::vector<float> dir, weight;
  if (cosine) {
    // The quotient is capped before rounding, since a tiny spacing would otherwise give a number
    // too large to convert. A spacing of 30 degrees gives 6 steps and 7 directions; the clamp
    // holds the count between 2 and 360.
    const long steps = std::lround(std::min(180.0f / spacing, 1.0e6f));
    const int m = static_cast<int>(std::clamp<long>(steps + 1, 2, 360));
    dir.resize(static_cast<std::size_t>(m));
    weight.resize(dir.size());
    for (int k = 0; k < m - 1; ++k) dir[static_cast<std::size_t>(k)] = -kPi / 2 + static_cast<float>(k) * kPi * spacing / 180.0f;
    // The last direction is set to +90 degrees directly instead of being stepped to. A spacing
    // that does not divide 180 thus changes the last interval: 50 degrees gives -90, -40, 10, 60
    // and 90.
    dir.back() = kPi / 2;
    float total = 0.0f;
    COSSPR(nearest(c.par[0]), dir, m, weight, total);
  } else {
    dir.assign(kFunMaxValues, 0.0f);
    weight.assign(kFunMaxValues, 0.0f);
    int n = 0, st = 0;
    // Stored functions bring their own directions and weights. The buffers start at the largest
    // size and are cut to the n values read.
    EFFUNG(padded(name, kNameLength), n, dir, weight, st);
    if (st != 0) {
      status = 1;
      return;
    }
    dir.resize(static_cast<std::size_t>(n));
    weight.resize(dir.size());
  }
  const std::array<EfColumn, 4> columns{{
      {"Name", "Name of the wave spreading function", "A", 8, 0},
      {"Direction", "Relative wave direction", "F", 9, 3},
      {"Weight", "Weight of the wave direction", "E", 10, 3},
      {"Description", "Description of the wave spreading function", "A", orientation == 1 ? 70 : 40, 0},
  }};
  // Opened only once directions and weights are known, so the error returns above leave no table
  // behind.
  EfPrintTable t("EFPRSF", "WSFUNC");
  if (!t.open({"Wave Spreading Functions"}, columns)) {
    status = 1;
    return;
  }
  t.blankLines(2);
  if (t.stopped()) return;
  t.heads();
  if (t.stopped()) return;
  for (std::size_t k = 0; k < dir.size(); ++k) {
    // Name and description stand on the first row only; the rows below carry just direction and
    // weight.
    if (k == 0) {
      t.text(1, trimmedView(name));
      t.text(4, trimmedView(c.text[0]));
    }
    // Both branches hold directions in radians; the conversion to degrees is made only for print.
    t.real(2, dir[k] * 180.0f / kPi);
    t.real(3, weight[k]);
    t.endRow();
    if (t.stopped()) return;
  }
  if (t.failed()) status = 1;
}

}  // namespace wr
