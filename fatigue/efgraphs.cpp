// fatigue/efgraphs.cpp: the graphs of S-N curves, wave and earthquake
// spectra and wave spreading functions in the current graph display.
#include "fatigue/efgraphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/machcon.h"
#include "common/messag.h"
#include "common/numfmt.h"
#include "database/dalib.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "drawing/drawing.h"
#include "fatigue/efaccess.h"
#include "fatigue/sncurve.h"
#include "platform/fixed_text.h"
#include "waves/abscissa.h"
#include "waves/rows/funrow.h"
#include "waves/spread.h"

namespace wr {
namespace {

constexpr int kFunName = 8;
constexpr int kOptionLine = 20;
constexpr int kMaxOptionLines = 20;
constexpr std::size_t kLegend = 40;

// ---- the drawing library's graph options ----

void putTitle(int line, std::string_view text) {
  std::string t = padded(text, 60);
  DWOTIT("PUT", line, FText(t));
}

void putAxisTitle(std::string_view axis, std::string_view text) {
  std::string t = padded(text, 60);
  DWOATI("PUT", axis, FText(t));
}

void logarithmic(std::string_view axis) {
  std::string t = "LOG";
  DWOASP("PUT", axis, FText(t));
}

void curveLook(int curve, std::string_view object, std::string_view value) {
  std::string v(value);
  DWOTYP("PUT", object, curve, FText(v));
}

void putOptionTexts(std::vector<std::string>& lines) {
  DWOPTX("PUT", static_cast<int>(lines.size()), lines);
}

// Draws the graph; the status a graph routine gives when that fails.
bool drawn() {
  int st = 0;
  DWDGRA(st);
  return st == 0;
}

struct Added {
  int x = -1;      // the X vector
  int curve = -1;  // -1: not added
};

// Stores both arrays as vectors, makes a curve of them with the legend and
// adds it to the graph with the curve type.
Added addCurve(const std::vector<float>& x, const std::vector<float>& y, std::string_view legend,
               std::string_view type) {
  Added a;
  int yid = -1, st = 0;
  const int n = static_cast<int>(std::min(x.size(), y.size()));
  if (n <= 0) return a;
  DWACUR(n, x, y, legend, type, a.x, yid, a.curve, st);
  if (st != 0) a.curve = -1;
  return a;
}

// The value in the "Pretty" form, 5 digits, right-justified in 12
// characters.
std::string prettyValue(float value) {
  std::string t(12, ' ');
  int n = 0;
  TXRTOC(value, "Right", "Pretty", 5, FText(t), 12, n);
  return t;
}

// An option line: the label in `labelWidth` columns, then the value.
std::string optionLine(std::string_view label, std::size_t labelWidth, float value) {
  return padded(padded(label, labelWidth) + prettyValue(value), kOptionLine);
}

// "<what> NAME does not exist." and its kin, the name in an 8-character
// field (a longer name shows as stars), severity 1.
void passedOver(std::string_view pattern, std::string_view name) {
  MSGPUT(pattern);
  MSGFTX(trimmedView(name));
  MSGUSE(1);
}

void tooManyCurves(std::string_view legend) {
  MSGPUT("Too many curves. Display of " + std::string(trimmedView(legend)) + " ignored.");
  MSGUSE(1);
}

void nothingDisplayed(std::string_view text, int& status) {
  MSGPUT(text);
  MSGUSE(2);
  status = -1;
}

// ---- S-N curves ----

enum SnPar { kM0, kS0, kLogN0, kLogA0, kM1, kS1, kLogN1, kLogA1, kM2, kLogA2 };
constexpr std::array<std::string_view, kSnParameters> kSnLabels{
    "M0", "S0", "logN0", "logA0", "M1", "S1", "logN1", "logA1", "M2", "logA2"};

bool positive(double v) { return v >= static_cast<double>(RMACHC(1)); }

// N at stress range s on the segment log N = logA - m log S.
double cyclesAt(double logA, double m, double s) { return std::pow(10.0, logA - m * std::log10(s)); }

// The points (N, S) of a curve: from 10 S0 to the end of its last segment.
void snPoints(const std::array<float, kSnParameters>& p, std::vector<float>& n, std::vector<float>& s) {
  const double m0 = p[kM0], s0 = p[kS0], logN0 = p[kLogN0], logA0 = p[kLogA0];
  const double m1 = p[kM1], s1 = p[kS1], logN1 = p[kLogN1], logA1 = p[kLogA1];
  const double m2 = p[kM2], logA2 = p[kLogA2];
  std::vector<double> pn{cyclesAt(logA0, m0, 10.0 * s0), std::pow(10.0, logN0)};
  std::vector<double> ps{10.0 * s0, s0};
  // A segment ends two decades on when horizontal, else at a tenth of its
  // starting stress.
  const auto tail = [&](double logN, double m, double logA, double start) {
    if (!positive(m)) {
      pn.push_back(std::pow(10.0, std::trunc(logN + 2.0)));
      ps.push_back(start);
    } else {
      pn.push_back(cyclesAt(logA, m, 0.1 * start));
      ps.push_back(0.1 * start);
    }
  };
  if (!positive(s1)) {
    tail(logN0, m1, logA1, s0);
  } else {
    pn.push_back(std::pow(10.0, logN1));
    ps.push_back(s1);
    tail(logN1, m2, logA2, s1);
  }
  n.assign(pn.begin(), pn.end());
  s.assign(ps.begin(), ps.end());
}

struct SnCurveRead {
  std::array<float, kSnParameters> par{};
  float slk = 0.0f;
};

// The record of the curve; false (reported, severity 1) when SNC lacks it.
bool readSnCurve(const SncFields& f, std::string_view name, bool stochastic, SnCurveRead& c) {
  const int iarec = f.table > 0 ? efFindByKey(f.table, f.nam, name) : JNOADR;
  if (iarec == JNOADR) {
    int sn2 = 0, sn2nam = 0;
    if (efLookUpField("SN2.NAM", sn2, sn2nam) && efFindByKey(sn2, sn2nam, name) != JNOADR) {
      MSGPUT("SN curve $$$$$$$$ belongs to the elevation");
      MSGFTX(trimmedView(name));
      MSGPUT("dependent type that is not supported ");
      MSGPUT("in Display feature.");
      MSGUSE(1);
    } else {
      passedOver("SN curve $$$$$$$$ does not exist.", name);
    }
    return false;
  }
  int m = 0;
  DSXRA1(JGET, f.table, iarec, f.par, c.par, kSnParameters, m);
  c.slk = 0.0f;
  if (stochastic && f.hasSlk) DSXR1(JGET, f.table, iarec, f.slk, c.slk);
  return true;
}

// The S-N option texts: the positive parameters, and while stochastic
// curves are allowed, logK0 and the deviation of log K0.
std::vector<std::string> snOptionTexts(const SnCurveRead& c, bool stochastic) {
  std::vector<std::string> lines{padded("Parameter values", kOptionLine)};
  for (int k = 0; k < kSnParameters; ++k) {
    const float v = c.par[static_cast<std::size_t>(k)];
    if (v > 0.0f) lines.push_back(optionLine(kSnLabels[static_cast<std::size_t>(k)], 7, v));
  }
  if (stochastic) {
    const float logK0 = c.par[kLogA0] + 2.0f * c.slk;
    if (lines.size() < kMaxOptionLines) lines.push_back(optionLine("logK0", 7, logK0));
    if (lines.size() < kMaxOptionLines) lines.push_back(optionLine("S(lK0)", 7, c.slk));
  }
  lines.resize(std::min<std::size_t>(lines.size(), kMaxOptionLines));
  return lines;
}

// ---- wave spectra ----

// The labels of the shown parameters (positions 2 onward) of a type.
std::vector<std::string_view> spectrumLabels(std::string_view type) {
  if (type == "WAV-SPC-GAMMA") return {"Hs", "Tz", "Omega-P", "l", "n"};
  if (type == "WAV-SPC-TH") return {"Hs", "Omega-P"};
  if (type == "WAV-SPC-OCHIHUBB")
    return {"Hs swell", "Tp swell", "Sh swell", "Hs wind", "Tp wind", "Sh wind"};
  if (type == "WAV-SPC-ISSC") return {"Hs", "T1", "Omega-P"};
  return {"Hs", "Tz", "Omega-P", "Alpha", "Gamma", "Sigma-A", "Sigma-B"};
}

// The parameters of a spectrum in their shown order (element 0 is the
// first stored parameter, never shown) and their count.
struct SpectrumParameters {
  int status = -1;  // the accessor's: -1 no function of that name
  std::string type;
  std::array<std::string, 3> text;
  std::array<float, 9> par{};
  int count = 0;
};

SpectrumParameters spectrumParameters(std::string_view name, int wanted) {
  SpectrumParameters p;
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  int n = wanted;
  EFFUND("GET", padded(name, kFunName), FText(type), TextArray(std::span<std::string>(text)), scl, n,
         p.par, p.status);
  p.type = std::string(trimmedView(type));
  for (std::size_t k = 0; k < 3; ++k) p.text[k] = text[k];
  p.count = p.status == 0 ? std::clamp(n, 0, wanted) : 0;
  if (p.type == "WAV-SPC-TH") {
    p.par[2] = p.par[3];
    p.count = 3;
  } else if (p.type == "WAV-SPC-OCHIHUBB") {
    for (std::size_t k = 1; k <= 6; ++k) p.par[k] = p.par[k + 2];
    p.count = 7;
  }
  return p;
}

bool agree(float r, float p) {
  if (std::fabs(r) > 1e-9f && std::fabs(p) > 1e-9f) return std::fabs(r / p - 1.0f) <= 1e-6f;
  return std::fabs(r - p) <= 1e-6f;
}

// Which parameters all spectra drawn so far share.
struct Shared {
  int drawn = 0;
  SpectrumParameters reference;
  bool gamma = false;
  std::array<bool, 9> same{};
  int count = 0;

  void add(const SpectrumParameters& p) {
    if (drawn++ == 0) {
      reference = p;
      gamma = p.type == "WAV-SPC-GAMMA";
      same.fill(true);
      count = p.count;
      return;
    }
    count = std::min(count, p.count);
    for (int k = 1; k <= 8; ++k) {
      const auto i = static_cast<std::size_t>(k);
      // Positions 5 and 6 hold other quantities in a General Gamma spectrum.
      const bool comparable = !((k == 4 || k == 5) && gamma && p.type != "WAV-SPC-GAMMA");
      if (!comparable || !agree(reference.par[i], p.par[i])) same[i] = false;
    }
  }
};

std::vector<std::string> spectrumOptionTexts(const Shared& shared, const SpectrumParameters& last) {
  const std::vector<std::string_view> labels = spectrumLabels(last.type);
  std::vector<std::string> lines{
      padded(shared.drawn == 1 ? "Parameter values" : "Identical parameters", kOptionLine)};
  for (int k = 1; k < shared.count && lines.size() < kMaxOptionLines; ++k) {
    const auto label = static_cast<std::size_t>(k - 1);
    if (!shared.same[static_cast<std::size_t>(k)] || label >= labels.size()) continue;
    lines.push_back(optionLine(labels[label], 8, last.par[static_cast<std::size_t>(k)]));
  }
  if (lines.size() == 1) lines.clear();
  return lines;
}

// The curve arrays of a function; false (reported as the kind of function,
// severity 1) when it is missing or holds no values.
bool functionCurve(std::string_view kind, std::string_view name, std::vector<float>& x,
                   std::vector<float>& y) {
  x.assign(kFunMaxValues, 0.0f);
  y.assign(kFunMaxValues, 0.0f);
  int n = 0, st = 0;
  EFFUNG(padded(name, kFunName), n, x, y, st);
  if (st != 0) {
    passedOver(std::string(kind) + " $$$$$$$$ does not exist.", name);
    return false;
  }
  if (n <= 0) {
    passedOver(std::string(kind) + " $$$$$$$$ has not been calculated.", name);
    return false;
  }
  x.resize(static_cast<std::size_t>(n));
  y.resize(static_cast<std::size_t>(n));
  return true;
}

// The function's curve added to the graph with its name as legend, its
// abscissae converted to the kind (ABSCNV); false (reported, status + 1)
// when it is missing, holds no values or is not accepted.
bool addFunction(std::string_view kind, const std::string& name, int abscissa, int& status) {
  std::vector<float> x, y;
  if (!functionCurve(kind, name, x, y)) {
    ++status;
    return false;
  }
  ABSCNV(abscissa, 0.0f, static_cast<int>(x.size()), x, y);
  if (addCurve(x, y, padded(trimmedView(name), kLegend), "Points").curve < 0) {
    passedOver("Too many curves. Display of $$$$$$$$ ignored.", name);
    ++status;
    return false;
  }
  return true;
}

int nearestInteger(float v) {
  if (!std::isfinite(v) || std::fabs(v) > 1.0e9f) return 0;
  return static_cast<int>(std::lround(v));
}

}  // namespace

void EFDSNC(int count, std::span<const std::string> names, int& status) {
  status = 0;
  SncFields f;
  resolveSncFields(f);
  logarithmic("X");
  logarithmic("Y");
  const int n = std::clamp(count, 0, static_cast<int>(names.size()));
  int on = 0;
  EFSTCH("GET", on);
  const bool stochastic = on != 0;
  int curves = 0;
  SnCurveRead last;
  for (int i = 0; i < n; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    SnCurveRead c;
    if (!readSnCurve(f, name, stochastic && n == 1, c)) {
      ++status;
      continue;
    }
    std::vector<float> cycles, stress;
    snPoints(c.par, cycles, stress);
    const bool twoCurves = stochastic && c.slk > 0.0f;
    const std::string stem(trimmedView(name));
    const std::string legend = padded(twoCurves ? stem + ", Deterministic" : stem, kLegend);
    if (addCurve(cycles, stress, legend, "Points").curve < 0) {
      tooManyCurves(legend);
      ++status;
      continue;
    }
    ++curves;
    last = c;
    if (twoCurves) {
      const float factor = static_cast<float>(std::pow(10.0, 2.0 * c.slk / c.par[kM0]));
      for (float& s : stress) s *= factor;
      const std::string mean = padded(stem + ", Stochastic mean", kLegend);
      if (addCurve(cycles, stress, mean, "Points").curve < 0) {
        tooManyCurves(mean);
        ++status;
      } else {
        ++curves;
      }
    }
  }
  if (curves == 0) {
    nothingDisplayed("No SN curve is displayed", status);
    return;
  }
  if (curves == 1 || (n == 1 && curves == 2)) {
    std::vector<std::string> lines = snOptionTexts(last, stochastic);
    putOptionTexts(lines);
  }
  putAxisTitle("X", "Number of cycles");
  putAxisTitle("Y", "Stress");
  putTitle(5, "SN curve");
  if (!drawn()) status = -1;
}

void EFDWSP(int count, std::span<const std::string> names, int& status) {
  status = 0;
  int axis = 1;
  DAGEIC("ABSCISSA AXIS", axis);
  const int n = std::clamp(count, 0, static_cast<int>(names.size()));
  Shared shared;
  SpectrumParameters last;
  for (int i = 0; i < n; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    if (!addFunction("Wave spectrum", name, axis, status)) continue;
    last = spectrumParameters(name, 9);
    shared.add(last);
  }
  if (shared.drawn == 0) {
    nothingDisplayed("No wave spectrum is displayed", status);
    return;
  }
  std::vector<std::string> lines = spectrumOptionTexts(shared, last);
  if (!lines.empty()) putOptionTexts(lines);
  putAxisTitle("X", axis == 2   ? std::string_view("Wave period (seconds)")
                    : axis == 3 ? std::string_view("Wave length (m)")
                                : std::string_view(last.text[1]));
  putAxisTitle("Y", last.text[2]);
  putTitle(5, "Wave Spectrum");
  if (!drawn()) status = -1;
}

void EFDEQS(int count, std::span<const std::string> names, int& status) {
  status = 0;
  logarithmic("X");
  logarithmic("Y");
  const int n = std::clamp(count, 0, static_cast<int>(names.size()));
  int curves = 0;
  SpectrumParameters last;
  for (int i = 0; i < n; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    // Drawn as stored: abscissae of kind 1 are not converted.
    if (!addFunction("Earthquake spectrum", name, 1, status)) continue;
    ++curves;
    last = spectrumParameters(name, 8);
  }
  if (curves == 0) {
    nothingDisplayed("No Earthquake spectrum is displayed", status);
    return;
  }
  putAxisTitle("X", last.text[1]);
  putAxisTitle("Y", last.text[2]);
  putTitle(5, "Earthquake Spectrum");
  if (!drawn()) status = -1;
}

void EFDWSF(std::string_view name, float spacing, int& status) {
  status = 0;
  // The accessor's own report of a missing name is replaced by ours.
  MSGLVL("OFF", 2);
  const SpectrumParameters f = spectrumParameters(name, 1);
  MSGLVL("ON", 2);
  const std::string stem(trimmedView(name));
  // A function of another kind is no spreading function to draw.
  if (f.status != 0 || f.type.rfind("WAV-SPR", 0) != 0) {
    MSGPUT("Wave spreading function " + stem + " does not exist.");
    MSGUSE(2);
    status = -1;
    return;
  }
  const bool cosine = f.type != "WAV-SPR-USER";
  std::vector<float> dir, weight;
  int exponent = 0;
  if (!cosine) {
    dir.assign(kFunMaxValues, 0.0f);
    weight.assign(kFunMaxValues, 0.0f);
    int n = 0, st = 0;
    EFFUNG(padded(name, kFunName), n, dir, weight, st);
    if (st != 0 || n <= 0) {
      MSGPUT("No points specified for wave spreading function " + stem);
      MSGUSE(2);
      status = -1;
      return;
    }
    dir.resize(static_cast<std::size_t>(n));
    weight.resize(dir.size());
    for (float& d : dir) d *= 57.29578f;
  } else {
    constexpr float kFinest = 0.5027933f;
    if (!(spacing > kFinest)) {
      MSGPUT("Spacing too small. Max value is:");
      MSGAPR(1, kFinest, "Pretty", 7);
      MSGPUT("Cannot display wave spreading function: " + stem);
      MSGUSE(2);
      status = -1;
      return;
    }
    exponent = nearestInteger(f.par[0]);
    // -90, -90 + spacing, ... below 90, then 90; a direction that rounds
    // to 90 is 90.
    dir.push_back(-90.0f);
    for (int k = 1;; ++k) {
      const double d = -90.0 + k * static_cast<double>(spacing);
      if (d >= 90.0 - 1e-4 * spacing) break;
      dir.push_back(static_cast<float>(d));
    }
    dir.push_back(90.0f);
    weight.assign(dir.size(), 0.0f);
    double sum = 0.0;
    for (std::size_t k = 1; k + 1 < dir.size(); ++k) {
      const double w = std::fabs(std::pow(std::cos(3.141592653589793 * dir[k] / 180.0), exponent));
      weight[k] = static_cast<float>(w);
      sum += w;
    }
    if (sum > 0.0)
      for (std::size_t k = 1; k + 1 < dir.size(); ++k) weight[k] = static_cast<float>(weight[k] / sum);
  }
  const std::string blank(kLegend, ' ');
  const Added curve = addCurve(dir, weight, blank, "Points");
  if (curve.curve < 0) {
    status = -1;
    return;
  }
  curveLook(curve.curve, "Curve-Line", "Solid");
  curveLook(curve.curve, "Curve-Marker", "None");
  if (cosine) {
    // The weights the response computation gives the same directions.
    std::vector<float> theta(dir.size()), sector(dir.size());
    for (std::size_t k = 0; k < dir.size(); ++k) theta[k] = dir[k] * 0.017453292f;
    float total = 0.0f;
    COSSPR(exponent, theta, static_cast<int>(theta.size()), sector, total);
    int yid = 0, histogram = -1, st = 0;
    DWSVEC(yid, static_cast<int>(sector.size()), sector, st);
    if (st == 0) DWNCUR(curve.x, yid, -1, -1, blank, histogram, st);
    if (st == 0) DWOCUR("ADD", histogram, "Histogram", st);
    if (st != 0) {
      status = -1;
      return;
    }
    curveLook(histogram, "Curve-Fill", "Hatched");
  }
  putAxisTitle("X", "Relative wave direction (Deg)");
  putAxisTitle("Y", "Weight");
  std::string title = "Wave Spreading function: " + stem;
  if (cosine) title += ", Cos**" + std::to_string(exponent);
  putTitle(5, title);
  putTitle(6, f.text[0]);
  if (!drawn()) status = -1;
}

}  // namespace wr
