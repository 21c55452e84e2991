// commands/present/display/dismat.cpp: elements of a body's frequency-
// dependent matrices, and response spectra or co-spectra with a box of the
// parameters that all the spectra shown share.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/present/display/discommon.h"
#include "commands/present/display/displays.h"
#include "common/messag.h"
#include "database/dalib.h"
#include "common/numfmt.h"
#include "common/txtlib.h"
#include "drawing/drawing.h"
#include "fatigue/efaccess.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "waves/abscissa.h"
#include "waves/rows/funrow.h"

namespace wr {

namespace {

// Used both for frequencies, to recognise the zero-frequency entry, and for matrix and spectrum
// values, to decide whether they are zero or equal.
constexpr float kZero = 1e-9f;
// The limit on spectra in one graph; further ones are reported and counted in status.
constexpr int kMaxSpectra = 7;

std::string elementText(int i, int j) { return "(" + std::to_string(i) + "," + std::to_string(j) + ")"; }

// "Cannot display" the element of the matrix, for the selection, as a line
// of the message being built.
void cannotDisplay(std::string_view title, int i, int j, std::string_view key, std::string_view selection) {
  std::string line = "Cannot display";
  dsp::append(line, 1, trimmedView(title));
  dsp::append(line, 1, elementText(i, j));
  // A blank key means the current data set, which has no name to show, so the "for" part is left
  // out.
  if (!trimmedView(key).empty()) {
    dsp::append(line, 1, "for");
    dsp::append(line, 1, selection);
  }
  MSGPUT(line);
}

// Extends the line last started with MSGPUT, so it must be called after that and before MSGUSE
// sends the message.
void forSelection(std::string_view key, std::string_view selection) {
  if (trimmedView(key).empty()) return;
  MSGAPT(1, "for");
  MSGAPT(1, selection);
}

// The abscissas of a matrix element: converted frequencies, and the limits
// at zero and infinite frequency (stored last when the last frequency is
// 0) at the abscissas 0 and -1, at the end where they keep the order.
void matrixAbscissas(int code, float depth, std::vector<float>& x, std::vector<float>& y) {
  const int n = static_cast<int>(x.size());
  // A last frequency above zero means that no limits are stored, and all entries are converted
  // alike. The test for n == 0 must stay first, because back() of an empty vector is undefined.
  if (n == 0 || x.back() > kZero || n < 2) {
    ABSCNV(code, depth, n, x, y);
    return;
  }
  // The last two entries are saved before the resize removes them; the frequencies 0 and infinity
  // must not go through the ordinary conversion.
  const float f1 = x[static_cast<std::size_t>(n - 2)];
  const float y1 = y[static_cast<std::size_t>(n - 2)], y2 = y[static_cast<std::size_t>(n - 1)];
  x.resize(static_cast<std::size_t>(n - 2));
  y.resize(static_cast<std::size_t>(n - 2));
  ABSCNV(code, depth, n - 2, x, y);
  // The entry of frequency 0 is the first of the two when both are.
  const bool firstIsZero = std::fabs(f1) <= kZero;
  // Whichever of the two entries is not the zero frequency is taken as the infinite one.
  // Frequencies 0.5, 1, -1, 0 with values 10, 20, 5, 7 give zeroValue 7 and infiniteValue 5.
  const float zeroValue = firstIsZero ? y1 : y2, infiniteValue = firstIsZero ? y2 : y1;
  const bool onFrequency = code != 2 && code != 3;
  // Angular frequency: zero frequency at 0, infinite at -1; period and wave
  // length the other way round.
  const float atZero = onFrequency ? zeroValue : infiniteValue, atMinusOne = onFrequency ? infiniteValue : zeroValue;
  // The limits go at the end that keeps x monotonic. Values 10, 20 at angular frequencies 0.5, 1
  // with limits 7 (zero) and 5 (infinite) become x = -1, 0, 0.5, 1 and y = 5, 7, 10, 20. If the
  // converted periods fall, 0 and -1 are appended instead, with the infinite-frequency value at
  // period 0.
  const bool increasing = x.size() < 2 || x.back() >= x.front();
  if (increasing) {
    x.insert(x.begin(), {-1.0f, 0.0f});
    y.insert(y.begin(), {atMinusOne, atZero});
  } else {
    x.insert(x.end(), {0.0f, -1.0f});
    y.insert(y.end(), {atZero, atMinusOne});
  }
}

}  // namespace

void DISMAT(int nbody, DisNames bodies, std::string_view kind, int nelem, DisInts elems, int& status) {
  status = 0;
  const int abscissa = daInt("ABSCISSA AXIS", 1);
  // With no bodies the loop still runs once, with a blank key that stands for the current data
  // set.
  const int selections = std::max(nbody, 1);
  // These three span all selections and elements: constant stays true only while every value read
  // equals the first one, which later decides whether the y axis needs limits of its own.
  bool constant = true, first = true;
  float firstValue = 0;
  int shown = 0;
  std::string yTitle(60, ' ');
  for (int s = 0; s < selections; ++s) {
    // Declared inside the loop so that a selection starts with blank keys and names and inherits
    // nothing from the one before.
    std::string key(8, ' '), name1(17, ' '), name2(17, ' '), selection;
    if (nbody > 0 && s < static_cast<int>(bodies.size())) {
      const std::string_view chosen = dsp::trimmed(bodies[static_cast<std::size_t>(s)]);
      int st = 0;
      RSLBOD(chosen, FText(key), FText(name1), FText(name2), st);
      if (st != 0) {
        MSGPUT("Cannot identify body selection:");
        MSGAPT(1, chosen);
        MSGUSE(1);
        continue;
      }
      selection = dsp::trimmed(name1);
      // A second name means a pair of data sets, which is reached through its key; a single data
      // set is selected by name, and the selection is skipped if that fails.
      if (!dsp::trimmed(name2).empty()) {
        selection += "-";
        selection += dsp::trimmed(name2);
      } else if (!dsp::selectBody(dsp::trimmed(name1))) {
        continue;
      }
      selection = dsp::cut(selection, 19);
    }
    std::vector<std::string> text(2, std::string(72, ' '));
    // The first parameter is used as the water depth when the abscissas are converted.
    std::array<float, 8> par{};
    int npar = 8, st = 0;
    {
      // The silence covers the read alone, so that the message below is still shown when the read
      // fails.
      dsp::Quiet quiet;
      RSMACC("GET", key, kind, TextArray(std::span<std::string>(text)), npar, par, st);
    }
    if (st != 0) {
      MSGPUT("Cannot access matrix data");
      forSelection(key, selection);
      MSGUSE(1);
      continue;
    }
    std::string title = padded(text[0], 60);
    TXEDIT(FText(title), "Upper");
    TXEDIT(FText(title), "Initial");
    dsp::titleLine(5, title);
    yTitle = dsp::cut(text[1], 60);
    std::vector<float> freqs(kRsMaxMatrixFrequencies);
    int count = kRsMaxMatrixFrequencies;
    {
      dsp::Quiet quiet;
      RSMACF(key, kind, count, freqs, st);
    }
    if (st != 0) {
      MSGPUT("Cannot find frequency data");
      forSelection(key, selection);
      MSGUSE(1);
      continue;
    }
    // The returned count is limited to the size of freqs, since it bounds the index into that
    // vector below.
    count = std::clamp(count, 0, kRsMaxMatrixFrequencies);
    if (count == 0) {
      MSGPUT("Cannot find any matrix data.");
      MSGUSE(1);
      continue;
    }
    bool abandoned = false;
    for (int e = 0; e < nelem && e < static_cast<int>(elems.size()) && !abandoned; ++e) {
      // The tens digit is the row and the units digit the column: 35 is element (3,5). Codes such
      // as 30 or 70 give an index outside 1 to 6 and are refused.
      const int code = elems[static_cast<std::size_t>(e)], i = code / 10, j = code % 10;
      if (i < 1 || i > 6 || j < 1 || j > 6) {
        cannotDisplay(text[0], i, j, key, selection);
        MSGUSE(1);
        continue;
      }
      // Filled anew for each element, because the conversion changes both vectors in place, while
      // freqs must keep the stored frequencies for the next reads.
      std::vector<float> x, y;
      bool failed = false;
      for (int f = 0; f < count && !failed; ++f) {
        std::array<float, 36> m{};
        int rows = 6, columns = 6;
        {
          dsp::Quiet quiet;
          RSMACD(key, kind, freqs[static_cast<std::size_t>(f)], rows, columns, m, st);
        }
        // A status below -1 gives up the remaining elements of this selection; any other failure
        // drops just this element, with a message. The flag belongs to the selection, so the next
        // one is still tried.
        if (st < -1) abandoned = true;
        if (st != 0) {
          failed = true;
          break;
        }
        // The matrix is stored by columns: element (3,5) is at (5 - 1) * 6 + (3 - 1) = 26.
        const float v = m[static_cast<std::size_t>((j - 1) * 6 + (i - 1))];
        // The very first value read becomes the reference, and one difference above the tolerance,
        // in any element or selection, clears constant for good.
        if (first) {
          firstValue = v;
          first = false;
        } else if (std::fabs(v - firstValue) > kZero) {
          constant = false;
        }
        x.push_back(freqs[static_cast<std::size_t>(f)]);
        y.push_back(v);
      }
      if (abandoned) break;
      if (failed) {
        cannotDisplay(text[0], i, j, key, selection);
        MSGUSE(1);
        continue;
      }
      // Must follow the loop above, which passes stored frequencies to the reader; from here on x
      // holds converted abscissas.
      matrixAbscissas(abscissa, par[0], x, y);
      std::string legend = elementText(i, j);
      if (!dsp::trimmed(key).empty()) dsp::append(legend, 1, selection);
      if (dsp::plotCurve(x, y, static_cast<int>(x.size()), legend) > 0) {
        ++shown;
      } else {
        MSGPUT("Too many curves.");
        cannotDisplay(text[0], i, j, key, selection);
        MSGUSE(1);
        ++status;
      }
    }
  }
  if (dsp::nothingShown(shown, "No matrix element is displayed", status)) return;
  // Limits that are already fixed are left alone. Otherwise a flat line is placed midway up the
  // axis: a value of 5 gives 0 to 10 in steps of 1, -5 gives -10 to 0 in steps of 1, and zero
  // gives -1 to 1.
  if (constant && !dsp::hasFixedLimits("Y")) {
    const float h = firstValue;
    if (h < -kZero) {
      dsp::fixLimits("Y", 2 * h, 0, -0.2f * h);
    } else if (h > kZero) {
      dsp::fixLimits("Y", 0, 2 * h, 0.2f * h);
    } else {
      dsp::fixLimits("Y", -1, 1, 0.25f);
    }
  }
  dsp::axisTitle("X", abscissa == 2   ? "Wave period (seconds)"
                      : abscissa == 3 ? "Wave length (m)"
                                      : "Angular Frequency (rad/s)");
  dsp::axisTitle("Y", yTitle);
  dsp::legendTitle("Matrix Element");
  dsp::titleLine(6, " ");
  if (!dsp::draw()) {
    MSGPUT("Display of matrix elements failed");
    MSGUSE(2);
    status = -1;
  }
}

namespace {

// The parameters of a response spectrum or co-spectrum as stored (the
// grid size first), by the labels of the box.
struct Parameter {
  std::string_view label;
  // The position in the stored parameter array, counted from 0; position 0 is the grid size, so
  // the tables start at 1.
  std::size_t index;
};
constexpr std::array<Parameter, 7> kSpectrumParameters{
    {{"m0", 1}, {"m1", 2}, {"m2", 3}, {"m4", 4}, {"Hs", 5}, {"Tz", 6}, {"Depth", 8}}};
// The same position has another meaning here than in a response spectrum: index 2 is m1 there and
// CorrCoef here. The table must therefore match the kind of object read.
constexpr std::array<Parameter, 5> kCoSpectrumParameters{
    {{"m0", 1}, {"CorrCoef", 2}, {"m01", 3}, {"m02", 4}, {"Depth", 8}}};
// Must agree with the "Depth" entries of both tables, since the conversion of abscissas uses it
// directly.
constexpr std::size_t kDepth = 8;

// Two nonzero values are compared by ratio, so 2000 and 2000.001 count as equal. When either is
// practically zero the difference is used instead, which also avoids a division by zero.
bool sameParameter(float a, float b) {
  if (std::fabs(a) > kZero && std::fabs(b) > kZero) return std::fabs(a / b - 1) <= 1e-6f;
  return std::fabs(a - b) <= 1e-6f;
}

// "Response [Co] spectrum <number> does not exist[ in body <name>]", or
// "... spectrum <number>[ in body <name>] has not been calculated."
void missingSpectrum(bool co, int number, std::string_view body, bool exists) {
  // The number replaces the $ field, so MSGFIN has to follow the text that holds that field.
  MSGPUT("Response");
  if (co) MSGAPT(1, "Co");
  MSGAPT(1, exists ? "spectrum $$$$$$$$" : "spectrum $$$$$$$$ does not exist");
  MSGFIN(number);
  if (!body.empty()) {
    MSGAPT(1, "in body");
    MSGAPT(1, body);
  }
  if (exists) MSGAPT(1, "has not been calculated.");
  MSGUSE(1);
}

}  // namespace

void DISRSP(int cospectra, int nbody, DisNames bodies, int nspec, DisInts numbers, int& status) {
  status = 0;
  const bool co = cospectra != 0;
  // Visiting the bodies changes the current data set; this object brings back the one that was
  // current at entry on every way out.
  dsp::KeepDirectory keep;
  const int abscissa = daInt("ABSCISSA AXIS", 1);
  if (abscissa == 4) {
    MSGPUT("Display of response-spectra is not available");
    MSGAPT(1, "versus frequency of encounter");
    MSGUSE(1);
    status = -1;
    return;
  }
  const std::span<const Parameter> labels = co ? std::span<const Parameter>(kCoSpectrumParameters)
                                               : std::span<const Parameter>(kSpectrumParameters);
  // The reference is the parameter set of the first spectrum actually shown, and identical holds
  // one flag per label; a flag that has turned false is never set again.
  std::array<float, 10> reference{};
  std::vector<bool> identical(labels.size(), true);
  int shown = 0;
  std::string xTitle, yTitle;
  // Shared by all the spectra: each read overwrites the front of the vectors, so n, not their
  // size, tells how many entries are valid.
  std::vector<float> x(kFunMaxValues), y(kFunMaxValues);
  dsp::forEachBody(nbody, bodies, [&](std::string_view body) {
    for (int k = 0; k < nspec && k < static_cast<int>(numbers.size()); ++k) {
      const int number = numbers[static_cast<std::size_t>(k)];
      std::string name(8, ' ');
      int st = 0, n = 0;
      RGENAM(co ? 4 : 5, number, FText(name), st);
      if (st == 0) {
        dsp::Quiet quiet;
        EFFUNG(name, n, x, y, st);
      }
      if (st != 0 || n <= 0) {
        // A status of 0 here means that the object was found but holds no points, which gives "has
        // not been calculated"; a failure of either call gives "does not exist".
        missingSpectrum(co, number, body, st == 0);
        ++status;
        continue;
      }
      n = std::min(n, kFunMaxValues);
      std::string type(16, ' ');
      std::vector<std::string> text(3, std::string(72, ' '));
      std::array<int, 2> scl{};
      std::array<float, 10> par{};
      int npar = 10;
      {
        dsp::Quiet quiet;
        EFFUND("GET", name, FText(type), TextArray(std::span<std::string>(text)), scl, npar, par, st);
      }
      if (trimmedView(type) == "RES-SPC-QUADR") {
        MSGPUT("Response spectrum $$$$$$$$");
        MSGFIN(number);
        if (!body.empty()) {
          MSGAPT(1, "in body");
          MSGAPT(1, body);
        }
        MSGAPT(1, trimmedView(type));
        MSGAPT(1, "is of type and will not be displayed");
        MSGUSE(1);
        ++status;
        continue;
      }
      // Used both when the fixed limit is reached and when the drawing library takes no further
      // curve, so both cases give the same message and count in status.
      auto tooMany = [&] {
        MSGPUT("Too many curves. Display of response");
        if (co) MSGAPT(1, "co");
        MSGAPT(1, "spectrum $$$$$$$$");
        MSGFIN(number);
        if (!body.empty()) {
          MSGAPT(1, "in body");
          MSGAPT(1, body);
        }
        MSGAPT(1, "ignored");
        MSGUSE(1);
        ++status;
      };
      if (shown == kMaxSpectra) {
        tooMany();
        continue;
      }
      ABSCNV(abscissa, par[kDepth], n, x, y);
      std::string legend = body.empty() ? std::string() : std::string(body) + ":";
      dsp::append(legend, 2, std::to_string(number) + ":");
      dsp::append(legend, 2, dsp::trimmed(text[0]));
      if (dsp::plotCurve(x, y, n, dsp::cut(legend, 60)) < 0) {
        tooMany();
        continue;
      }
      // Reached only after the curve was accepted, so a refused spectrum neither becomes the
      // reference nor clears a flag.
      if (shown == 0) {
        reference = par;
      } else {
        for (std::size_t p = 0; p < labels.size(); ++p)
          if (!sameParameter(reference[labels[p].index], par[labels[p].index])) identical[p] = false;
      }
      ++shown;
      xTitle = dsp::cut(text[1], 60);
      yTitle = dsp::cut(text[2], 60);
    }
    return true;
  });
  if (dsp::nothingShown(shown, co ? "No Response Co spectrum is displayed" : "No Response spectrum is displayed",
                        status))
    return;
  // The box of the parameters the spectra shown share, each label cut to
  // six characters before its value.
  std::vector<std::string> box{shown == 1 ? "Parameter values" : "Identical parameters"};
  // A line has 20 characters: the label in the first 6 and the value right-aligned in the next 12.
  // "CorrCoef" is therefore shown as "CorrCo". With a single spectrum no flag was cleared, so all
  // its parameters are listed.
  for (std::size_t p = 0; p < labels.size(); ++p) {
    if (!identical[p]) continue;
    std::string t(20, ' ');
    const std::string_view label = labels[p].label.substr(0, std::min<std::size_t>(6, labels[p].label.size()));
    std::copy(label.begin(), label.end(), t.begin());
    int used = 0;
    TXRTOC(reference[labels[p].index], "Right", "Pretty", 5, FText(t.data() + 6, 12), 12, used);
    box.push_back(t);
  }
  // A size of 1 means that the heading stands alone, so no box is stored.
  if (box.size() > 1) DWOPTX("PUT", static_cast<int>(box.size()), box);
  // For the other abscissa settings the title stored with the last spectrum shown is used.
  dsp::axisTitle("X", abscissa == 2 ? "Wave period (seconds)" : abscissa == 3 ? "Wave length (m)" : xTitle);
  dsp::axisTitle("Y", yTitle);
  dsp::builtTitles(co ? "Response Co Spectrum" : "Response Spectrum");
  if (!dsp::draw()) status = -1;
}

}  // namespace wr
