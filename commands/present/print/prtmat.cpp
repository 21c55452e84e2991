// commands/present/print/prtmat.cpp: a body's matrix of one kind, whole at
// one frequency or one element over the stored frequencies ("PRIMAT",
// PRTMAT); the statistics of a response with a second-order part and its
// extremes for probabilities of exceedance ("2OSTAT", PRT2ST); a
// workability analysis: its scatter diagrams per direction and the
// workability per response variable and direction ("WAATB1", "WAATB2",
// PRTWOR).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/present/print/prints.h"
#include "commands/present/print/prtcommon.h"
#include "common/messag.h"
#include "platform/fixed_text.h"
#include "print/printing.h"
#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"
#include "stats/secorder/cal2md.h"
#include "stats/secorder/herfrc.h"
#include "waves/abscissa.h"

namespace wr {

namespace {
using prt::Column;
// Reads stored or calculated results through the accessors and prints them as tables, leaving
// early when a read fails or the user stops the listing. The matrix print picks its columns by
// mode and then fetches one matrix, or one per stored frequency. The second-order print works out
// its statistics before it opens a table, and calculates a mean period only when extremes are
// wanted. The workability print makes one table of scatter diagrams and then splits the directions
// over as many tables as the paper orientation needs. Cells are set first and printed by ending
// the row.
constexpr float kPi = 3.1415927f;
}  // namespace

void PRTMAT(std::string_view body, int mode, std::string_view kind, float frequency, int element,
            int& /*status*/) {
  // Mode 0 prints one element over the frequencies; another value prints the whole matrix at the
  // given frequency. The status argument is not used, so the caller learns nothing from it about a
  // print that stopped.
  const bool whole = mode != 0;
  std::vector<std::string> text(2, std::string(72, ' '));
  std::array<float, 8> par{};
  int npar = 8, st = 0;
  RSMACC("GET", body, kind, TextArray(std::span<std::string>(text)), npar, par, st);
  if (st != 0) return;
  const float depth = par[0];
  const std::string name(trimmedView(body));
  const std::string k(trimmedView(kind));
  std::vector<std::string> titles{"Print of matrix: " + k, prt::firstOf(text[0], 44)};
  // A period as third character marks a coupling between bodies, as in a name of the form AB.CD.
  // The length is tested first, so short names are not indexed beyond their end.
  const bool coupling = body.size() >= 3 && body[2] == '.';
  if (whole) {
    if (coupling) titles.push_back("Coupling identification: " + name);
    else if (!name.empty()) titles.push_back("Current body: " + name);
  } else {
    // The element text is filled up to 20 characters, so the words after it start at the same
    // place for one and two digits: 16 characters of label, 2 of number and 2 blanks.
    titles.push_back(prt::atLeast("Element number: " + prt::atLeast(prt::integerText(element), 2), 20) +
                     (coupling ? "for coupling: " : "for body ") + name);
  }
  std::vector<Column> columns;
  if (whole) {
    columns.push_back({"Row", "Element row number", "I", 3, 0});
    for (int c = 1; c <= 6; ++c)
      columns.push_back({"Col-" + std::to_string(c), "Column number " + std::to_string(c), "E", 10, 3});
  } else {
    columns = {{"Frequency", "Angular frequency", "F", 10, 3},
               {"Value", "Element value", "E", 10, 3},
               {"Period", "Wave period", "E", 10, 3},
               {"WaveLen", "Wave length", "E", 10, 3}};
  }
  int opened = 0;
  prt::Table t = prt::openTable("PRIMAT", titles, columns, {false, true, false, false}, opened);
  if (t.slot() == 0) return;
  // Kinds starting with BOD or RES are printed without a frequency line.
  if (whole && !k.starts_with("BOD") && !k.starts_with("RES")) {
    if (!t.text("Matrix given for frequency: " + prt::formatted(frequency, "(F7.3)")) || !t.blank()) return;
  }
  if (!t.advance() || !t.endRow()) return;
  std::array<float, 36> m{};
  // Reads into the one shared matrix, so its values hold until the next call.
  const auto matrixAt = [&](float w) {
    int rows = 6, cols = 6;
    RSMACD(body, kind, w, rows, cols, m, st);
    return st == 0;
  };
  if (whole) {
    if (!matrixAt(frequency)) {
      t.remove();
      return;
    }
    for (int i = 0; i < 6; ++i) {
      t.integer(1, i + 1);
      // The matrix is stored column by column: row 2, column 3 is m[6 * 2 + 1], element 13. Column
      // 1 of the table is the row number, hence j + 2.
      for (int j = 0; j < 6; ++j) t.real(j + 2, m[static_cast<std::size_t>(6 * j + i)]);
      if (!t.endRow()) return;
    }
  } else {
    // The tens digit is the row and the last digit the column: 35 is row 3, column 5, found at
    // m[26]. The test below turns down 17, 60 and 123, which would index a wrong element or leave
    // the array.
    const int row = element / 10, col = element % 10;
    if (row < 1 || row > 6 || col < 1 || col > 6) {
      MSGPUT("Element number $$$$$ is not an element of a 6 x 6 matrix");
      MSGFIN(element);
      MSGUSE(2);
      t.remove();
      return;
    }
    std::vector<float> freqs(kRsMaxMatrixFrequencies);
    int n = kRsMaxMatrixFrequencies;
    RSMACF(body, kind, n, freqs, st);
    if (st != 0) {
      t.remove();
      return;
    }
    for (int i = 0; i < std::clamp(n, 0, kRsMaxMatrixFrequencies); ++i) {
      const float w = freqs[static_cast<std::size_t>(i)];
      // The period and the length belong to the frequency at the water depth stored with the
      // matrix.
      float period = ABSVAL(2, w, depth), length = ABSVAL(3, w, depth);
      // Frequencies near zero have no finite period or length, so markers are printed: -1 from 0
      // up to 1E-6, and 0 for a negative frequency.
      if (w < 1e-6f) period = length = w < 0.0f ? 0.0f : -1.0f;
      // A frequency that cannot be read ends the print; the rows before it stay printed.
      if (!matrixAt(w)) {
        t.remove();
        return;
      }
      t.real(1, w);
      t.real(2, m[static_cast<std::size_t>(6 * (col - 1) + row - 1)]);
      t.real(3, period);
      t.real(4, length);
      if (!t.endRow()) return;
    }
  }
  // After a break the table is left as it is, as on the other early returns in the print loops.
  if (t.blank()) t.remove();
}

namespace {

// Gives exactly 8 characters: longer names are cut and shorter ones filled with blanks.
std::string name8(std::string_view name) {
  const std::string_view n = trimmedView(name);
  return padded(n.substr(0, std::min<std::size_t>(n.size(), 8)), 8);
}

void notCompleted(int& status) {
  MSGPUT("Print of Second Order Statistics not completed");
  MSGUSE(2);
  status = -1;
}

}  // namespace

void PRT2ST(std::string_view frequencies, std::string_view order, std::string_view first,
            std::string_view difference, std::string_view sum, std::string_view spectrum,
            std::string_view spreading, float dir, int nprob, std::span<const float> probabilities,
            float fws, int duration, int& status) {
  const std::string_view choice = trimmedView(frequencies);
  // The choice "All" turns on both parts, and the name line below then lists both variables.
  const bool withSum = choice == "Sum" || choice == "All";
  const bool withDiff = choice == "Difference" || choice == "All";
  const bool withFirst = trimmedView(order) == "First Order Included";
  const std::string f1 = name8(first), fs = name8(sum), fd = name8(difference);
  const std::string spc = name8(spectrum), spr = name8(spreading);
  // As used below, element 0 is the mean, and the pairs 1 and 2, 3 and 4, 5 and 6 are the
  // variance, third and fourth cumulant, the first of a pair being the part that comes with the
  // first order.
  std::array<float, 7> x{};
  int st = 0;
  CAL2MD("X", spc, spr, dir, fws, f1, fs, fd, withFirst, withSum, withDiff, x, st);
  if (st != 0) return notCompleted(status);
  // The variance and the cumulants: both orders with the first order,
  // the second-order parts alone without it.
  const auto variance = [&](const std::array<float, 7>& r) { return withFirst ? r[1] + r[2] : r[2]; };
  const float v = variance(x);
  const float third = withFirst ? x[3] + x[4] : x[4];
  const float fourth = withFirst ? x[5] + x[6] : x[6];
  float sigma = 0.0f, skewness = 0.0f, kurtosis = 0.0f;
  // Without a positive variance the three values stay 0, and sigma 0 is what the later lines test
  // to print "Undefined" and to leave out the extremes.
  if (v > 0.0f) {
    sigma = std::sqrt(v);
    // With variance 4, third cumulant 2 and fourth cumulant 8, sigma is 2, the skewness 2 / 8 =
    // 0.25 and the kurtosis 8 / 16 + 3 = 3.5. The 3 is the kurtosis of a normal distribution,
    // whose fourth cumulant is 0.
    skewness = third / std::pow(v, 1.5f);
    kurtosis = fourth / (v * v) + 3.0f;
  }
  // The rounding to 0 is for the printed line; the extremes are calculated from the unrounded
  // x[0].
  const float mean = std::fabs(x[0]) < 1e-4f ? 0.0f : x[0];
  const std::string indent(7, ' ');
  const std::string used = choice == "All" ? std::string(trimmedView(fs)) + " and " + std::string(trimmedView(fd))
                                           : std::string(trimmedView(withSum ? fs : fd));
  const std::string firstName = withFirst ? std::string(trimmedView(f1)) : "NONE";
  const std::string undefined = "Undefined";
  const std::vector<std::string> lines{
      indent + "Second Order Statistics: ",
      "Using: " + std::string(choice) + " frequencies",
      indent + "2nd Order Response variable: " + used,
      indent + "1st Order Response variable: " + firstName,
      indent + "Main direction: " + prt::formatted(dir, "(F7.2)", true),
      indent + "Wave spectrum: " + std::string(trimmedView(spc)),
      indent + "Wave spreading function: " + std::string(trimmedView(spr)),
      indent + "Sea state duration: " + std::to_string(duration) + " seconds",
      "Mean value        : " + prt::pretty(mean),
      "Standard deviation: " + (sigma > 0.0f ? prt::pretty(sigma) : undefined),
      "Skewness          : " + (sigma > 0.0f ? prt::pretty(std::fabs(skewness) < 1e-4f ? 0.0f : skewness) : undefined),
      "Kurtosis          : " + (sigma > 0.0f ? prt::pretty(kurtosis) : undefined)};
  int opened = 0;
  prt::Table t = prt::openTable("2OSTAT", {"Second Order Statistics"},
                                {{"Probability", "Probability of exceedance", "F", 11, 6},
                                 {"Min Extreme", "Minimal extreme value during the sea state duration", "E", 11, 3},
                                 {"Max Extreme", "Maximal extreme value during the sea state duration", "E", 11, 3}},
                                {true, false, false, false}, opened);
  // Refusal by the print modules is reported; a user break returns without a message.
  if (opened == 1) return notCompleted(status);
  if (t.slot() == 0 || !t.blank()) return;
  for (const std::string& l : lines)
    if (!t.text(l)) return;
  nprob = std::clamp(nprob, 0, static_cast<int>(probabilities.size()));
  // Without probabilities the statistics stand alone and no column heads are printed.
  if (nprob == 0) {
    if (!t.blank()) return;
  } else if (sigma <= 0.0f) {
    if (!t.text("Standard deviation is undefined: Cannot calculate extreme values.")) return;
    nprob = 0;
  } else {
    std::array<float, 7> dx{};
    CAL2MD("dX", spc, spr, dir, fws, f1, fs, fd, withFirst, withSum, withDiff, dx, st);
    // The variance of the derivative gives the mean period. A failed calculation counts as 0 and
    // so ends in the same message as a variance that is not positive.
    const float vd = st == 0 ? variance(dx) : 0.0f;
    if (vd <= 0.0f) {
      MSGPUT("Calculation of the average response");
      MSGPUT("period failed.");
      MSGUSE(2);
      t.remove();
      return notCompleted(status);
    }
    // The mean period is 2 pi times the root of the variance ratio: variances 4 and 1 give 2 pi *
    // 2, about 12.57.
    const float period = 2.0f * kPi * std::sqrt(v / vd);
    if (!t.text("Mean Period       : " + prt::pretty(period)) || !t.blank() || !t.advance()) return;
    for (int i = 0; i < nprob; ++i) {
      const float p = probabilities[static_cast<std::size_t>(i)];
      float lower = 0.0f, upper = 0.0f;
      int hs = 0;
      HERFRC(p, x[0], sigma, skewness, kurtosis, static_cast<float>(duration), period, lower, upper, hs);
      status = hs;
      t.real(1, p);
      // 1: the upper level failed, 2: the lower one, negative: both.
      if (hs == 0 || hs == 1) t.real(2, lower);
      else t.spanText(2, "Calc error");
      if (hs == 0 || hs == 2) t.real(3, upper);
      else t.spanText(3, "Calc error");
      if (!t.endRow()) return;
    }
  }
  if (t.blank()) t.remove();
}

void PRTWOR(std::string_view name, int& status) {
  // The status stays 0 when a read fails or a table definition is refused; it becomes -1 when a
  // print call returns false or the opening meets a break.
  status = 0;
  const int orient = prt::orientation();
  std::string text(72, ' ');
  std::vector<float> dirs(kRsMaxCases), occ(kRsMaxCases);
  std::vector<std::string> statistics(kRsMaxCases, std::string(8, ' '));
  int ndir = kRsMaxCases, st = 0;
  RSWACC("GET", name, FText(text), ndir, dirs, TextArray(std::span<std::string>(statistics)), occ, st);
  if (st != 0) return;
  ndir = std::clamp(ndir, 0, kRsMaxCases);
  int opened = 0;
  prt::Table t = prt::openTable("WAATB1", {"Workability Analysis", prt::firstOf(text, 40)},
                                {{"WaveDir", "Wave direction in degrees", "F", 8, 3},
                                 {"ScatterDiagram", "Name of scatter diagram assigned to wave direction", "A", 14, 0},
                                 {"Occurence", "Total number of occurencies in scatter diagram", "I", 9, 0},
                                 {"Probability", "Total probability in scatter diagram", "E", 11, 4}},
                                {true, true, true, false}, opened);
  if (opened == -1) status = -1;
  if (t.slot() == 0) return;
  // Passes the result of a print call through and records a stop in the status, so that the
  // conditions below can simply return.
  const auto go = [&](bool ok) {
    if (!ok) status = -1;
    return ok;
  };
  if (!go(t.text("Workability Analysis " + std::string(trimmedView(name)))) || !go(t.blank()) || !go(t.advance()))
    return;
  // A row fills one of the last two columns, depending on what the diagram holds: a total of 1250
  // goes in as number of occurrences, a total of 0.9998 as probability.
  for (int i = 0; i < ndir; ++i) {
    const auto k = static_cast<std::size_t>(i);
    t.real(1, dirs[k]);
    t.cell(2, statistics[k]);
    // A total of probabilities may pass 1 by its rounding.
    if (occ[k] > 1.001f) t.integer(3, static_cast<int>(std::lround(occ[k])));
    else t.real(4, occ[k]);
    if (!go(t.endRow())) return;
  }
  if (!go(t.blank()) || !go(t.blank())) return;
  t.remove();

  constexpr int kMaxVariables = 99999;
  // The names lie end to end in one block, 8 characters apiece, which avoids a string object for
  // each of the possible variables.
  std::vector<char> buffer(static_cast<std::size_t>(kMaxVariables) * 8, ' ');
  int nvar = kMaxVariables;
  RSWACR(name, nvar, TextArray(std::span<char>(buffer), 8), st);
  if (st != 0) return;
  nvar = std::clamp(nvar, 0, kMaxVariables);
  // Variable 2, counted from 0, is characters 16 to 23. The blanks stay on, as the accessor gets
  // the name in this form.
  const auto variable = [&](int i) { return std::string(buffer.data() + 8 * static_cast<std::size_t>(i), 8); };
  // WideAndLong takes all directions in one table, Landscape 9 and otherwise 6. With 20
  // directions, Portrait gives tables of 6, 6, 6 and 2. The lower limit of 1 keeps the loop step
  // above 0.
  const int perBlock = orient == 3 ? std::max(ndir, 1) : orient == 1 ? 9 : 6;
  std::vector<float> values(kRsMaxCases);
  for (int from = 0; from < ndir; from += perBlock) {
    const int to = std::min(ndir, from + perBlock);
    std::vector<Column> columns{{"RespVar", "Name of response variable included", "A", 8, 0},
                                {"RMSallow", "Allowable response level", "E", 10, 3}};
    for (int d = from; d < to; ++d) {
      const std::string head = prt::formatted(dirs[static_cast<std::size_t>(d)], "(F8.3)");
      columns.push_back({head, "Wave direction: " + head, "F", 8, 4});
    }
    prt::Table b("WAATB2");
    if (!b.define({"Workability Analysis"}, columns)) return;
    // The block with its nomenclature starts a new page when it does not
    // fit on this one.
    const int nomenclature = static_cast<int>(columns.size()) + 5;
    // The page test counts the rows, the head lines and the nomenclature, and must come before the
    // nomenclature is printed. For 6 directions and 10 variables it asks for 10 + 7 + 13 = 30
    // lines.
    if (!go(b.start(false, true)) || !go(b.page(nvar + 7 + nomenclature, 0)) || !go(b.nomenclature()) ||
        !go(b.text("Workability measurement as percentage of occurencies:")) ||
        !go(b.text("=====================================================")) || !go(b.blank()) ||
        !go(b.advance()))
      return;
    for (int v = 0; v < nvar; ++v) {
      // With two or more variables the last one is the combined result, set off by a dashed line.
      // A single variable is printed under its own name.
      const bool combined = nvar >= 2 && v == nvar - 1;
      if (combined) {
        b.spanText(1, std::string(72, '-'), 2);
        if (!go(b.endRow())) return;
      }
      float level = 0.0f;
      // The count is reset for each variable, since the accessor replaces it by the number of
      // directions stored.
      int count = kRsMaxCases;
      RSWACD(name, variable(v), level, count, values, st);
      // A variable that cannot be read loses its row in this table, and the print goes on.
      if (st != 0) continue;
      b.cell(1, combined ? "Combined" : variable(v));
      b.real(2, level);
      // Values are indexed by the direction over all tables, the cells by its place in this one:
      // with from = 6, direction 8 goes to column 5, after the name and the level.
      for (int d = from; d < to && d < count; ++d) b.real(d - from + 3, values[static_cast<std::size_t>(d)]);
      if (!go(b.endRow())) return;
    }
    if (!go(b.blank())) return;
    b.remove();
  }
}

}  // namespace wr
