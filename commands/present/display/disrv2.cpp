// commands/present/display/disrv2.cpp: second-order transfer functions: the
// amplitude over the plane of frequency pairs as a surface or as contour
// lines, and cuts of that plane along a line on which one frequency, their
// difference or their sum is held fixed.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/present/display/discommon.h"
#include "commands/present/display/displays.h"
#include "common/interp.h"
#include "common/messag.h"
#include "database/dalib.h"
#include "drawing/drawing.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "waves/abscissa.h"

// The Fortran BLAS routine takes all its arguments by address, the counts and strides included;
// the C linkage and trailing underscore match its symbol name.
extern "C" void scopy_(const int* n, const float* sx, const int* incx, float* sy, const int* incy);

namespace wr {

namespace {

// The limit on curves in one graph of cuts; a cut beyond it is reported and counted in status.
constexpr int kMaxCuts = 7;

// y(1..n) = x(1), x(1 + incx), ... (BLAS SCOPY); the spans hold them.
void copyStrided(int n, std::span<const float> x, int incx, std::span<float> y) {
  const int one = 1;
  // With n = 3 and incx = 4 this copies x[0], x[4] and x[8], so x must reach at least to index (n
  // - 1) * incx.
  if (n > 0) scopy_(&n, x.data(), &incx, y.data(), &one);
}

// A case of a second-order transfer function: the frequency pairs and the
// amplitudes.
struct Pairs {
  // Entries past count may be left over from an earlier read, because the vectors keep their full
  // capacity and are reused.
  int count = 0;
  std::vector<float> f1 = std::vector<float>(kRsMaxPairs), f2 = std::vector<float>(kRsMaxPairs),
                     re = std::vector<float>(kRsMaxPairs), im = std::vector<float>(kRsMaxPairs),
                     amp = std::vector<float>(kRsMaxPairs);
  float largest = 0;
};
bool readPairs(std::string_view name, float dir1, float dir2, Pairs& p) {
  // Set to the capacity before each read, since the call replaces it with the number of pairs
  // stored.
  p.count = kRsMaxPairs;
  int st = 0;
  RS2TCD(name, dir1, dir2, 0.0f, p.count, p.f1, p.f2, p.re, p.im, st);
  if (st != 0 || p.count <= 0) return false;
  p.count = std::min(p.count, kRsMaxPairs);
  // Reset here because DISRV2 reuses one Pairs for many cases, and the maximum of one must not
  // carry over to the next.
  p.largest = 0;
  for (int i = 0; i < p.count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    p.amp[k] = std::sqrt(p.re[k] * p.re[k] + p.im[k] * p.im[k]);
    p.largest = std::max(p.largest, p.amp[k]);
  }
  return true;
}

// The grid of a case: the f1 values of its first block (f1 runs fastest),
// the f2 of each block, and whether every block repeats the first.
struct Grid {
  std::vector<float> f1, f2;
  bool complete = true;
};
// The pairs (0.2, 0.3), (0.4, 0.3), (0.2, 0.5), (0.4, 0.5) give f1 = {0.2, 0.4} and f2 = {0.3,
// 0.5}. At least one pair is needed, or the division by n1 would be by zero; readPairs refuses
// empty cases.
Grid gridOf(const Pairs& p, float tol) {
  Grid g;
  // The first return of f1 to its starting value marks the length of a block. Without one, all the
  // pairs form a single block.
  int n1 = p.count;
  for (int i = 1; i < p.count; ++i) {
    if (std::fabs(p.f1[static_cast<std::size_t>(i)] - p.f1[0]) <= tol) {
      n1 = i;
      break;
    }
  }
  const int blocks = p.count / n1;
  // Pairs left over after the last full block make the grid incomplete: 5 pairs in blocks of 2
  // leave one.
  g.complete = p.count % n1 == 0;
  g.f1.assign(p.f1.begin(), p.f1.begin() + n1);
  for (int b = 0; b < blocks; ++b) {
    const std::size_t at = static_cast<std::size_t>(b * n1);
    g.f2.push_back(p.f2[at]);
    for (int i = 0; i < n1; ++i) {
      const std::size_t k = at + static_cast<std::size_t>(i);
      // Within a block f2 must stay constant and f1 must repeat the first block, both within the
      // tolerance. cutOf relies on this when it computes positions from n1 alone.
      if (std::fabs(p.f2[k] - p.f2[at]) > tol || std::fabs(p.f1[k] - g.f1[static_cast<std::size_t>(i)]) > tol)
        g.complete = false;
    }
  }
  return g;
}

// Linear interpolation with the end values held beyond both ends.
float valueAt(std::span<const float> x, std::span<const float> y, float at) {
  // A single point has no interval to interpolate in, so its value holds everywhere.
  if (x.size() == 1) return y[0];
  float v = 0;
  int st = 0;
  TABINT("CONST", "CONST", static_cast<int>(x.size()), x, y, at, v, st);
  return st < 0 ? 0.0f : v;
}

// The quantity held fixed can never be the abscissa, since all points would then coincide. With
// one frequency fixed, only the other frequency is accepted.
bool validCut(int fixed, int abscissa) {
  switch (fixed) {
    case 1: return abscissa == 2;
    case 2: return abscissa == 1;
    case 3: return abscissa == 1 || abscissa == 2 || abscissa == 4;
    case 4: return abscissa == 1 || abscissa == 2 || abscissa == 3;
    default: return false;
  }
}

std::string_view abscissaText(int abscissa) {
  switch (abscissa) {
    case 1: return " for first direction";
    case 2: return " for second direction";
    case 3: return " for difference";
    default: return " for sum";
  }
}

// The cut of the amplitudes along the line where `fixed` holds the value
// b, with its abscissas of kind `abscissa`.
void cutOf(const Pairs& p, const Grid& g, int fixed, float b, int abscissa, std::vector<float>& x,
           std::vector<float>& y) {
  const int n1 = static_cast<int>(g.f1.size()), n2 = static_cast<int>(g.f2.size());
  // Long enough for either direction through the grid, as it holds a block of n1 values in one
  // branch and n2 values across the blocks in the other.
  std::vector<float> line(static_cast<std::size_t>(std::max(n1, n2)));
  x.clear();
  y.clear();
  if (abscissa == 2) {
    // along each block (fixed f2): the value at the f1 of the line
    for (int k = 0; k < n2; ++k) {
      const float f2 = g.f2[static_cast<std::size_t>(k)];
      // Block k lies together in memory from k * n1 on, hence the stride of 1.
      copyStrided(n1, std::span<const float>(p.amp).subspan(static_cast<std::size_t>(k * n1)), 1, line);
      // The difference is f1 - f2 and the sum f1 + f2, solved here for f1. At f2 = 0.5, a
      // difference of 0.2 gives f1 = 0.7, and a sum of 1.2 gives 0.7 too.
      const float f1 = fixed == 1 ? b : fixed == 3 ? f2 + b : b - f2;
      x.push_back(f2);
      y.push_back(valueAt(g.f1, std::span<const float>(line).first(static_cast<std::size_t>(n1)), f1));
    }
    return;
  }
  // across the blocks (fixed f1): the value at the f2 of the line
  for (int i = 0; i < n1; ++i) {
    const float f1 = g.f1[static_cast<std::size_t>(i)];
    // The values at one f1 lie n1 apart, one in each block, so the copy starts at i and steps by
    // n1.
    copyStrided(n2, std::span<const float>(p.amp).subspan(static_cast<std::size_t>(i)), n1, line);
    const float f2 = fixed == 2 ? b : fixed == 3 ? f1 - b : b - f1;
    // One formula serves two cases. With the difference b fixed the sum is f1 + (f1 - b), and with
    // the sum b fixed the difference is f1 - (b - f1); both are 2 * f1 - b. For f1 = 0.5, b = 0.2
    // as difference gives the sum 0.8, and b = 0.8 as sum gives the difference 0.2.
    x.push_back(abscissa == 1 ? f1 : 2 * f1 - b);
    y.push_back(valueAt(g.f2, std::span<const float>(line).first(static_cast<std::size_t>(n2)), f2));
  }
}

std::string directionPair(float dir1, float dir2) {
  std::string s = "Dir1=" + dsp::fixed(dir1, 1, 6);
  dsp::append(s, 2, "Dir2=" + dsp::fixed(dir2, 1, 6));
  return s;
}

std::string planeTitle(int abscissa, std::string_view line2) {
  // For the other settings the axis text stored with the object is used.
  return abscissa == 2 ? "Wave period (seconds)" : abscissa == 3 ? "Wave length (m)" : std::string(line2);
}

}  // namespace

void DISRVC(std::string_view kind, std::string_view body, std::string_view name, float dir1, float dir2,
            float low, float high, float step, int& status) {
  status = 0;
  dsp::KeepDirectory keep;
  const int abscissa = daInt("ABSCISSA AXIS", 1);
  const std::string_view b = dsp::trimmed(body);
  // A blank body means the data set that is already current, so nothing is selected.
  if (!b.empty() && !dsp::selectBody(b)) {
    status = -1;
    return;
  }
  const std::string n(dsp::trimmed(name));
  // Any kind other than "Surface" is drawn as contours.
  const bool surface = dsp::trimmed(kind) == "Surface";
  dsp::TransferControl control;
  int st = dsp::readControl(dsp::Order::Second, n, control);
  Pairs p;
  if (st != 0 || !readPairs(n, dir1, dir2, p)) {
    status = -1;
    return;
  }
  float scale = 1;
  // A surface that reaches 2500000 is drawn up to 2500, and the z title then says "Amplitude /
  // 1000". Contours are not scaled, so their levels stay in the units of the stored amplitude. The
  // maximum is scaled along with the values because the z limits are derived from it.
  if (surface && p.largest >= 1000000) {
    scale = 0.001f;
    for (int i = 0; i < p.count; ++i) p.amp[static_cast<std::size_t>(i)] *= scale;
    p.largest *= scale;
  }
  // The stored frequencies already are the abscissas of setting 1; for the others both coordinates
  // of every pair are converted with the depth of the object.
  if (abscissa != 1) {
    for (int i = 0; i < p.count; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      p.f1[k] = ABSVAL(abscissa, p.f1[k], control.depth);
      p.f2[k] = ABSVAL(abscissa, p.f2[k], control.depth);
    }
  }
  // Each vector is stored only if the one before it was, so a positive zid proves that all three
  // are there and the curve can be built from them.
  const int xid = dsp::storeVector(p.f1, p.count);
  const int yid = xid > 0 ? dsp::storeVector(p.f2, p.count) : -1;
  const int zid = yid > 0 ? dsp::storeVector(p.amp, p.count) : -1;
  int curve = -1;
  if (zid > 0) DWNCUR(xid, yid, zid, -1, std::string(60, ' '), curve, st);
  if (zid <= 0 || st != 0 || !dsp::addCurve(curve, surface ? "Surface" : "Contour")) {
    status = -1;
    return;
  }
  if (!surface) {
    // The product is positive only when the step leads from low to high. From 10 down to 2 with
    // step -2 is accepted (-8 * -2 = 16), while equal limits, a zero step or a step in the wrong
    // direction is refused.
    if ((high - low) * step <= 0) {
      MSGPUT("Contour levels are unusable:");
      std::string line = "Min: " + dsp::pretty(low);
      dsp::append(line, 2, "Max: " + dsp::pretty(high));
      dsp::append(line, 2, "Step: " + dsp::pretty(step));
      MSGPUT(line);
      MSGUSE(2);
      status = -1;
      return;
    }
    float lo = low * scale, hi = high * scale, by = step * scale;
    DWOCON("PUT", lo, hi, by);
  }
  dsp::fixWhenFlat("Z", p.largest);
  // Both axes carry frequencies converted in the same way, so they share one title.
  const std::string axis = planeTitle(abscissa, dsp::cut(control.text[1], 60));
  dsp::axisTitle("X", axis);
  dsp::axisTitle("Y", axis);
  dsp::axisTitle("Z", scale != 1 ? "Amplitude / 1000" : "Amplitude");
  std::string six = dsp::objectLegend(b, n);
  dsp::append(six, 2, directionPair(dir1, dir2));
  dsp::builtTitles("Amplitude of Second order Response Variable", six);
  if (!dsp::draw()) status = -1;
}

void DISRV2(int nbody, DisNames bodies, int nname, DisNames names, int ndir1, DisReals dirs1, int ndir2,
            DisReals dirs2, int fixed, float fixedValue, int abscissa, int& status) {
  status = 0;
  dsp::KeepDirectory keep;
  const float tol = daReal("TOLERANCE FR", 0.0001f);
  const int axis = daInt("ABSCISSA AXIS", 1);
  // Checked before anything is read; cutOf and the table of texts for the fixed frequency both
  // depend on a valid pair.
  if (!validCut(fixed, abscissa)) {
    MSGPUT("DISRV2 called with illegal value of IFIX:");
    MSGAPI(1, fixed);
    MSGAPT(1, "and/or IABSC:");
    MSGAPI(1, abscissa);
    MSGUSE(2);
    status = -1;
    return;
  }
  int shown = 0;
  float largest = 0;
  std::string line2;
  // Kept outside the loops so that the five large vectors are allocated once and refilled for each
  // case.
  Pairs p;
  std::vector<float> x, y;
  dsp::forEachBodyName(nbody, bodies, nname, names, [&](std::string_view body, const std::string& name) {
    dsp::TransferControl control;
    int st = 0;
    {
      dsp::Quiet quiet;
      st = dsp::readControl(dsp::Order::Second, name, control);
    }
    if (st != 0) return true;
    // The amplitude is computed from real and imaginary parts, so an object without complex data
    // is passed over with a message; status does not count it.
    if (control.complex == 0) {
      std::string line = name;
      dsp::append(line, 1, "does not contain complex data.");
      dsp::append(line, 1, "Graph display ignored.");
      MSGPUT(line);
      MSGUSE(1);
      return true;
    }
    for (int d1 = 0; d1 < ndir1 && d1 < static_cast<int>(dirs1.size()); ++d1) {
      for (int d2 = 0; d2 < ndir2 && d2 < static_cast<int>(dirs2.size()); ++d2) {
        const float dir1 = dirs1[static_cast<std::size_t>(d1)], dir2 = dirs2[static_cast<std::size_t>(d2)];
        bool read = false;
        {
          dsp::Quiet quiet;
          read = readPairs(name, dir1, dir2, p);
        }
        if (!read) continue;
        // Taken over the whole frequency plane of the case, not just along the cut.
        largest = std::max(largest, p.largest);
        const Grid g = gridOf(p, tol);
        if (!g.complete) {
          std::string line = name;
          dsp::append(line, 1, "does not contain all frequency");
          dsp::append(line, 1, "combinations");
          dsp::append(line, 2, "at Dir1 =" + dsp::fixed(dir1, 1, 6));
          dsp::append(line, 2, " and Dir2 =" + dsp::fixed(dir2, 1, 6) + ". Graph display ignored.");
          MSGPUT(line);
          MSGUSE(1);
        }
        // Stays false both when the limit is reached and when the curve is refused, so one message
        // below covers both.
        bool added = false;
        if (shown < kMaxCuts) {
          cutOf(p, g, fixed, fixedValue, abscissa, x, y);
          const int n = static_cast<int>(x.size());
          // The conversion must come after the cut: the relations for sum and difference hold
          // between frequencies, not between periods or wave lengths.
          ABSCNV(axis, control.depth, n, x, y);
          std::string legend = dsp::objectLegend(body, name);
          dsp::append(legend, 2, directionPair(dir1, dir2));
          added = dsp::plotCurve(x, y, n, dsp::cut(legend, 60)) > 0;
        }
        if (!added) {
          MSGPUT("Too many curves. Display of $$$$$$$$");
          MSGFTX(name);
          MSGAPT(1, "$$$.$ $$$.$");
          // The two directions fill the two number fields in the order of the calls.
          MSGFRE(dir1);
          MSGFRE(dir2);
          if (!body.empty()) {
            MSGAPT(1, "in body $$$$$$$$");
            MSGFTX(body);
          }
          MSGAPT(1, "ignored");
          MSGUSE(1);
          ++status;
          continue;
        }
        ++shown;
        line2 = dsp::cut(control.text[1], 60);
      }
    }
    return true;
  });
  if (dsp::nothingShown(shown, "No Second order response variable is displayed", status)) return;
  dsp::fixWhenFlat("Y", largest);
  // The two parts are joined as in "Wave period (seconds) for difference"; without a conversion,
  // the stored text of the last object shown takes the first place.
  dsp::axisTitle("X", dsp::cut(planeTitle(axis, line2) + std::string(abscissaText(abscissa)), 60));
  dsp::axisTitle("Y", "Amplitude");
  std::string six = "Fixed frequency:";
  dsp::append(six, 1, dsp::pretty(fixedValue));
  static constexpr std::array<std::string_view, 4> kFixed{"(First direction)", "(Second direction)",
                                                          "(Difference)", "(Sum)"};
  // validCut has limited fixed to 1 to 4, so the index lies within the four texts.
  dsp::append(six, 1, kFixed[static_cast<std::size_t>(fixed - 1)]);
  dsp::builtTitles("Amplitude of Second order Response Variable", six);
  if (!dsp::draw()) status = -1;
}

}  // namespace wr
