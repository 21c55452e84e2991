// graphics/plot/charts.cpp: the public chart routines: curves of lines and
// markers, bar rows, legend entries, the pie definition and its options,
// pie segments and the hatch repeats. They check their arguments, keep the
// settings and hand the drawing to the renderers.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/numeric.h"
#include "graphics/plot/plot.h"

namespace wr {

namespace {

constexpr float kDegree = 0.017453292f;

// A row of n values (1 to maximum) in arrays of `available` values: none
// draws nothing with warning 112; more than the arrays hold or than the
// layer takes refuses the call.
bool countUsable(int argument, int n, int maximum, std::size_t available) {
  // Zero is tested first so that an empty row ends with a warning instead of the refusal below.
  // Callers draw only on true, so past this check 1 <= n <= maximum holds.
  if (n == 0) {
    plRaise(argument, 112, 0);
    return false;
  }
  // The test n < 0 has to come before the cast: a negative n turned into std::size_t would be a
  // huge count.
  if (n < 0 || n > maximum || static_cast<std::size_t>(n) > available) {
    (void)plRefuse(argument, 113, n);
    return false;
  }
  return true;
}

// Channels count from 1. The test looks at the value the channel holds last, so callers run DATVAL
// on both channels for a point before they ask.
bool defined(int channel) { return pstate().channel[static_cast<std::size_t>(channel - 1)].last < kUndefined; }

// A row of bars: hatched at `angle` degrees (a negative angle: plain), or
// filled with the fill code `colour` when `filled`.
int bars(int routine, std::span<const float> p, std::span<const float> q, std::span<const float> r, int n,
         float width, float angle, bool filled, int colour, int axis) {
  // HACBAR and FILBAR share this body because both have n as argument 4 and axis as argument 7, so
  // the argument numbers in the warnings fit either routine.
  PLENTR(routine);
  if (filled) colour = plRange(6, colour, 1, 8191);
  axis = plRange(7, axis, 1, 2);
  if (countUsable(4, n, 100, std::min({p.size(), q.size(), r.size()}))) {
    if (filled) {
      BARDRW(p, q, r, n, width, 0, axis, colour, &FILPOL);
    } else if (angle >= 0) {
      // Bars along axis 2 get their hatch turned by a quarter circle: angle 30 becomes 120
      // degrees, about 2.094 radians.
      const float a = (axis == 2 ? angle + 90 : angle) * kDegree;
      BARDRW(p, q, r, n, width, a, axis, -1, &HATPOL);
    } else {
      BARDRW(p, q, r, n, width, -1.0f, axis, 0, &HATPOL);
    }
  }
  return PLEXIT();
}

// The hatch spacing in page units.
float hatchSpacing() {
  float mx = 0, my = 0;
  (void)MMLENG("PAGE", mx, my);
  return pstate().hatchSpacingMm * mx;
}

// A legend entry: the current point, the character attributes with angle
// 0 and justification (0, 0) while it is written.
struct Legend {
  float x = 0, y = 0;
  CharAttr saved;
};

// Each call is paired with a legendEnd that gets the returned record. Rotation and justification
// are changed only where they differ from 0, and legendEnd tests the same saved values to put them
// back.
Legend legendBegin() {
  Legend l;
  float z = 0;
  (void)plNote(DATUSR(l.x, l.y, z));
  // This refreshes pstate().chr and must run before the copy, and the copy before CROTA and CJUST,
  // or the wrong attributes would be restored.
  readCharAttributes();
  l.saved = pstate().chr;
  if (l.saved.angle != 0) (void)plNote(CROTA(0));
  if (l.saved.jx != 0 || l.saved.jy != 0) (void)plNote(CJUST(0, 0));
  return l;
}

void legendEnd(const Legend& l, std::string_view text) {
  float wide = 0;
  int lines = 1;
  (void)plNote(DATCXC(text, wide, lines));
  // Line type 0 moves without drawing. The new point lies half a line plus the text's lines below
  // the entry, ready for the next one: one line of height 0.3 moves down by 0.45.
  PAGLIN(l.x, l.y - (0.5f + static_cast<float>(lines)) * l.saved.h, 0);
  if (l.saved.angle != 0) (void)plNote(CROTA(l.saved.angle));
  if (l.saved.jx != 0 || l.saved.jy != 0) (void)plNote(CJUST(l.saved.jx, l.saved.jy));
}


// The size of a legend's sample box: twice the character width for 0.
float sampleSize(float size) { return size < 0.001f ? 2 * pstate().chr.w : size; }

// The pie options to their defaults, unless they are in force.
void PIEDFT() {
  PState& s = pstate();
  if (s.pieState == pieopt::kDefaults) return;
  // Taken before pieState is overwritten below, since only the very first call may clear the pie.
  const bool first = s.pieState == pieopt::kNever;
  PieOpt fresh;
  // The two numbers of the data format and the box width outlive a reset; every other option goes
  // back to its initial value.
  fresh.dataFormat[1] = s.opt.dataFormat[1];
  fresh.dataFormat[2] = s.opt.dataFormat[2];
  fresh.boxWidth = s.opt.boxWidth;
  s.opt = fresh;
  s.pieState = pieopt::kDefaults;
  // A later reset through PIESET leaves the defined pie alone, so its segments can still be drawn.
  // Centre and radius are not touched even the first time, so DEFPIE may come before PIEDEF.
  if (first) {
    s.pie.n = 0;
    s.pie.scale = 0;
  }
}

// A pie to draw on: false (after warning 66, or silently after a refused
// PIEDEF) when none is defined.
bool pieDefined() {
  PState& s = pstate();
  if (s.pie.n > 0) return true;
  // PIEDEF keeps the result of its refusal here and sets it back to 0 on success, so each segment
  // call after a failed definition reports that same result again.
  if (s.pieRefusal != 0) {
    (void)plNote(s.pieRefusal);
  } else {
    plRaise(1, 662, 0);
  }
  return false;
}

// This only warns; the callers go on to SEGDRW with the number as given. With five segments, 1 to
// 5 and -5 to -1 pass without a warning.
void checkSegment(int segment) {
  const int n = pstate().pie.n;
  if (segment == 0 || segment < -n || segment > n) plRaise(1, 113, segment);
}

// The text after the option's first blank, without trailing blanks; none
// when nothing follows the blank.
bool optionText(std::string_view option, std::string& out) {
  // On every false return `out` stays as it was, so an option given without text keeps the text
  // set earlier.
  const std::size_t blank = option.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string_view rest = trimmedView(option.substr(blank + 1));
  if (rest.empty()) return false;
  // At most 20 characters are kept; anything longer is cut.
  out.assign(rest.substr(0, 20));
  return true;
}

// Keys stand in fields of six characters, and a key's place, counted from 1, is the case number in
// PIESET: INS is 1, DEF is 24. A new key needs its full six characters, a matching case and a
// higher count in the KEYMAT call.
constexpr std::string_view kPieKeys =
    "INS   ROT   EXP   BOXDI ARROW ANG   JUS   DAT   PER   PRE   TEXTCOBOXCO FRAMECTEXTBOFRAMEBSUM   "
    "OUTLINPIEDI ARRCOLSEGBLADFORM PFORM TEXTJUDEF   ARRLENBOXWI ARRSIZBOXPOS";

}  // namespace

int PLOTAB(std::span<const float> x, std::span<const float> y, int n, int lineType) {
  PLENTR(prno::PLOTAB);
  if (countUsable(3, n, 10000, std::min(x.size(), y.size())) && axesUpToDate()) {
    bool drawing = false;  // the next point is reached with a move
    for (int i = 0; i < n; ++i) {
      const float px = DATVAL(1, x, i), py = DATVAL(2, y, i);
      if (defined(1) && defined(2)) {
        // Type 0 is a move. With point 3 of 5 undefined, the curve moves to 1, draws to 2, moves
        // to 4 and draws to 5, so no line bridges the gap.
        PAGLIN(px, py, drawing ? lineType : 0);
        drawing = true;
      } else {
        drawing = false;  // an undefined point breaks the curve
      }
    }
    MAREND();
  }
  return PLEXIT();
}

int PLOMAR(std::span<const float> x, std::span<const float> y, int n, int marker) {
  PLENTR(prno::PLOMAR);
  marker = plRange(4, marker, -255, 255);
  if (countUsable(3, n, 10000, std::min(x.size(), y.size())) && axesUpToDate()) {
    float size = -1;
    // The final move needs a target even when every point is undefined; then it goes to (0.5,
    // 0.5).
    float lx = 0.5f, ly = 0.5f;
    for (int i = 0; i < n; ++i) {
      const float px = DATVAL(1, x, i), py = DATVAL(2, y, i);
      if (!defined(1) || !defined(2)) continue;
      MARDRW(marker, px, py, size, false);
      lx = px;
      ly = py;
    }
    // The current point ends on the last defined marker.
    PAGLIN(lx, ly, 0);
    MAREND();
  }
  return PLEXIT();
}

int HACBAR(std::span<const float> p, std::span<const float> q, std::span<const float> r, int n, float width,
           float angle, int axis) {
  return bars(prno::HACBAR, p, q, r, n, width, angle, false, 0, axis);
}

int PLOBAR(std::span<const float> p, std::span<const float> q, std::span<const float> r, int n, float width,
           int axis) {
  PLENTR(prno::PLOBAR);
  // Axis is argument 6 here but 7 in HACBAR, so it is checked first under its own number. The
  // angle -1 passed on selects plain bars.
  axis = plRange(6, axis, 1, 2);
  (void)HACBAR(p, q, r, n, width, -1, axis);
  return PLEXIT();
}

int FILBAR(std::span<const float> p, std::span<const float> q, std::span<const float> r, int n, float width,
           int colour, int axis) {
  return bars(prno::FILBAR, p, q, r, n, width, -1, true, colour, axis);
}

int TABLEG(int lineType, int marker, std::string_view text) {
  PLENTR(prno::TABLEG);
  lineType = plRange(1, lineType, 0, 255);
  marker = plRange(2, marker, -255, 255);
  const Legend l = legendBegin();
  const float w = l.saved.w, x = l.x, y = l.y;
  // A negative marker gives a flat sample line of two points. Otherwise the line rises to a middle
  // point that carries the marker. With w = 0.2 that line spans x + 0.1 to x + 0.7, and the text
  // starts at x + 0.8.
  if (marker < 0) {
    const float lx[2] = {x + w, x + 3 * w}, ly[2] = {y + w / 2, y + w / 2};
    PAGPOL(lx, ly, 2, false, lineType);
  } else {
    const float lx[3] = {x + w / 2, x + 2 * w, x + 3.5f * w}, ly[3] = {y, y + w / 2, y};
    PAGPOL(lx, ly, 3, false, lineType);
    float size = -1;
    MARDRW(marker, x + 2 * w, y + w / 2, size, false);
  }
  PNTTXT(x + 4 * w, y, text);
  legendEnd(l, text);
  return PLEXIT();
}

int BARLEG(float size, float angle, std::string_view text) {
  PLENTR(prno::BARLEG);
  const Legend l = legendBegin();
  const float s = sampleSize(size), x = l.x, y = l.y;
  int style = 0;
  if (angle >= 0) {
    // The sample is s wide and s / 2 high and starts s / 2 right of the current point: for s = 1
    // it runs from x + 0.5 to x + 1.5, and the text follows at x + 2.
    std::array<float, 4> bx{x + s / 2, x + 1.5f * s, x + 1.5f * s, x + s / 2};
    std::array<float, 4> by{y, y, y + s / 2, y + s / 2};
    (void)HATPOL(bx, by, 4, {}, 0, x + s, y + s / 4, hatchSpacing(), angle * 0.017453f, 1);
    style = -1;
  }
  BOXDRW(x + s / 2, y, s, s / 2, plColour(), style);
  PNTTXT(x + 2 * s, y, text);
  legendEnd(l, text);
  return PLEXIT();
}

int FILLEG(float size, int colour, std::string_view text) {
  PLENTR(prno::FILLEG);
  colour = plRange(2, colour, 1, 8191);
  const Legend l = legendBegin();
  const float s = sampleSize(size), x = l.x, y = l.y;
  // The current colour is read before POLY runs, so that the box drawn afterwards gets the colour
  // the caller had set.
  const int start = plColour();
  const std::array<float, 4> bx{x + s / 2, x + 1.5f * s, x + 1.5f * s, x + s / 2};
  const std::array<float, 4> by{y, y, y + s / 2, y + s / 2};
  (void)plNote(POLY(bx, by, 4, colour));
  BOXDRW(x + s / 2, y, s, s / 2, start, colour);
  PNTTXT(x + 2 * s, y, text);
  legendEnd(l, text);
  return PLEXIT();
}

int DEFPIE(float x, float y, float radius) {
  PLENTR(prno::DEFPIE);
  PieDat& p = pstate().pie;
  p.xc = x;
  p.yc = y;
  p.radius = radius;
  return PLEXIT();
}

int PIEDEF(std::span<const float> values, int n) {
  PLENTR(prno::PIEDEF);
  // This must precede any change to the pie: the first call of PIEDFT sets pie.n to 0 and would
  // wipe a pie defined before it.
  PIEDFT();
  PState& s = pstate();
  PieDat& pie = s.pie;
  // The limit of 30 is also the size of the arrays q and rest below.
  if (n < 1 || n > 30 || static_cast<std::size_t>(n) > values.size()) {
    pie.n = 0;
    s.pieRefusal = plRefuse(2, 113, n);
    return PLEXIT();
  }
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += std::fabs(static_cast<double>(values[static_cast<std::size_t>(i)]));
  // Written as a negated comparison so that a NaN sum is refused too; isfinite catches infinite
  // values.
  if (!(sum >= s.small) || !std::isfinite(sum)) {
    pie.n = 0;  // a pie of nothing
    s.pieRefusal = plRefuse(1, 113, 0);
    return PLEXIT();
  }
  s.pieRefusal = 0;
  pie.n = n;
  // The scale is value per radian. Values 1, 1, 2 give 4 / 6.2832 = 0.6366 and the borders 0,
  // 1.5708, 3.1416 and 6.2832.
  pie.scale = static_cast<float>(sum / (2 * kPi));
  pie.a[0] = 0;
  for (int i = 1; i < n; ++i) {
    const float v = values[static_cast<std::size_t>(i - 1)];
    // Borders carry a sign as a flag: a[i] is negative when the value before it is. The fabs
    // strips that flag before the next angle is added, so the angles keep growing.
    const float magnitude = std::fabs(pie.a[static_cast<std::size_t>(i - 1)]) + std::fabs(v) / pie.scale;
    pie.a[static_cast<std::size_t>(i)] = v < 0 ? -magnitude : magnitude;
  }
  // The last border is set, not summed, so the circle closes without rounding error. The array a
  // therefore holds n + 1 entries.
  pie.a[static_cast<std::size_t>(n)] = 6.2831855f;
  // Format 0 is automatic: the largest kind, width and decimals any value asks for are used for
  // all, so the labels look alike.
  if (s.opt.dataFormat[0] == 0) {
    std::array<int, 3> most{};
    for (int i = 0; i < n; ++i) {
      int kind = 0, width = 0, decimals = 0;
      (void)NICFMT(0, 0, values[static_cast<std::size_t>(i)], kind, width, decimals);
      most = {std::max(most[0], kind), std::max(most[1], width), std::max(most[2], decimals)};
    }
    pie.format = most;
  } else {
    pie.format = s.opt.dataFormat;
  }
  // Percentages to the decimals of their format, rounded; with "SUM" on the
  // largest remainders give or take the units that make them add to 100.
  const int d = std::clamp(s.opt.percentFormat[2], 0, 4);
  const double scaleP = std::pow(10.0, d);
  std::array<long long, 30> q{};
  std::array<long long, 30> rest{};
  long long total = 0;
  for (int i = 0; i < n; ++i) {
    // Percentages are counted in units of their last decimal, so the correction below works on
    // whole numbers: 33.3 percent with one decimal is 333 units.
    const double x = std::fabs(static_cast<double>(values[static_cast<std::size_t>(i)])) / sum * 100 * scaleP;
    q[static_cast<std::size_t>(i)] = static_cast<long long>(std::trunc(x + 0.5));
    rest[static_cast<std::size_t>(i)] = static_cast<long long>(std::trunc(1000 * (x - static_cast<double>(q[static_cast<std::size_t>(i)]))));
    total += q[static_cast<std::size_t>(i)];
  }
  if (s.opt.sum) {
    const long long excess = total - static_cast<long long>(std::llround(100 * scaleP));
    const long long sigma = excess >= 0 ? 1 : -1;
    // Each pass moves one segment by one unit. Three equal values without decimals round to 33
    // each, total 99, so excess and sigma are -1; the first has its unit subtracted with that sign
    // and becomes 34. Six equal values round to 17, total 102, and the first two drop to 16.
    for (long long k = 0; k < excess * sigma; ++k) {
      int pick = -1;
      for (int i = 0; i < n; ++i) {
        const long long key = sigma * rest[static_cast<std::size_t>(i)];
        if (key < 10000 && (pick < 0 || key < sigma * rest[static_cast<std::size_t>(pick)])) pick = i;
      }
      if (pick < 0) break;
      q[static_cast<std::size_t>(pick)] -= sigma;
      // This makes the segment's key exactly 10000, which the test key < 10000 rejects, so no
      // segment is corrected twice.
      rest[static_cast<std::size_t>(pick)] = 10000 * sigma;
    }
  }
  for (int i = 0; i < n; ++i) {
    pie.p[static_cast<std::size_t>(i)] = static_cast<float>(static_cast<double>(q[static_cast<std::size_t>(i)]) / scaleP);
  }
  return PLEXIT();
}

int PIESET(std::string_view option, std::span<const int> ival, std::span<const float> rval) {
  PLENTR(prno::PIESET);
  PIEDFT();
  PState& s = pstate();
  PieOpt& o = s.opt;
  // Both readers count from 1 and give 0 for an element the caller left out, so short arrays are
  // never read past their end.
  const auto iv = [ival](std::size_t k) { return k <= ival.size() ? ival[k - 1] : 0; };
  const auto rv = [rval](std::size_t k) { return k <= rval.size() ? rval[k - 1] : 0.0f; };
  const int key = KEYMAT(kPieKeys, 28, option, 6);
  if (key == 0) {
    plRaise(1, 682, -1);
    return PLEXIT();
  }
  const auto checked = [&iv](int lo, int hi) { return plRange(2, iv(1), lo, hi); };
  switch (key) {
    case 1: o.inside = checked(0, 2); break;
    case 2: o.rotate = checked(0, 1) == 1; break;
    case 3: o.explode = checked(0, 1) == 1 ? rv(1) : 0; break;
    case 4: o.boxMargin = rv(1); break;
    case 5: o.arrow = checked(0, 2); break;
    case 6:
      o.angleMode = checked(0, 3);
      o.startAngle = rv(1) * kDegree;
      break;
    case 7:
      o.justify = checked(0, 1) == 1;
      o.justifyDistance = std::fabs(rv(1));
      break;
    case 8:
      o.showData = checked(0, 1) == 1;
      (void)optionText(option, o.dataText);
      break;
    case 9:
      o.showPercent = checked(0, 1) == 1;
      (void)optionText(option, o.percentText);
      break;
    case 10: (void)optionText(option, o.prefix); break;
    case 11: o.textColour = checked(-1, 32767); break;
    case 12: o.boxColour = checked(-8191, 32767); break;
    case 13: o.frameColour = checked(-1, 32767); break;
    case 14: o.textBox = checked(0, 1) == 1; break;
    case 15: o.frameBox = checked(0, 1) == 1; break;
    case 16: o.sum = checked(0, 1) == 1; break;
    case 17: o.outline = checked(-1, 32767); break;
    case 18: {
      const float d = std::max(rv(1), 0.01f);
      // A first integer of 1 sets only d1, 2 only d2, and any other value both.
      if (iv(1) != 2) o.d1 = d;
      if (iv(1) != 1) o.d2 = d;
      break;
    }
    case 19: o.arrowColour = checked(-1, 32767); break;
    case 20: o.segmentBlanking = checked(0, 1) == 1; break;
    case 21:
      o.dataFormat[0] = checked(0, 3);
      // Numbers the chosen kind does not use keep their earlier values.
      if (o.dataFormat[0] > 0) o.dataFormat[1] = iv(2);
      if (o.dataFormat[0] > 1) o.dataFormat[2] = iv(3);
      break;
    case 22: {
      const int kind = checked(0, 3);
      if (kind == 0) {
        o.percentFormat = {2, 3, 1};
      } else {
        o.percentFormat = {kind, iv(2), kind > 1 ? plRange(2, iv(3), 0, 4) : 0};
      }
      break;
    }
    case 23: {
      const int j = checked(0, 5);
      o.textJustification = j == 0 ? 2 : j;
      break;
    }
    case 24:
      // Without this state PIEDFT would return at once, as the defaults count as in force even
      // after single options were changed.
      s.pieState = pieopt::kReset;
      PIEDFT();
      break;
    case 25:
      // The settings 0 and 1 both give mode 0, 2 gives 1 and 3 gives 2; only mode 2 takes a second
      // length.
      o.arrowMode = std::max(checked(0, 3) - 1, 0);
      o.arrowLength1 = rv(1);
      o.arrowLength2 = o.arrowMode == 2 ? rv(2) : 0;
      break;
    case 26:
      o.boxWidthMode = checked(0, 2);
      if (o.boxWidthMode == 2) o.boxWidth = rv(1);
      break;
    case 27: o.arrowSize = rv(1) > 0 ? rv(1) : 0.3f; break;
    case 28: o.boxPosition = checked(0, 2); break;
    default: break;
  }
  return PLEXIT();
}

int HACSEG(int segment, std::string_view text, float angle) {
  PLENTR(prno::HACSEG);
  PIEDFT();
  if (pieDefined()) {
    checkSegment(segment);
    if (angle >= 0) {
      // Negative segment numbers are passed on with a spacing of 0.
      const float spacing = segment > 0 ? hatchSpacing() : 0;
      SEGDRW(segment, text, -1, &HATPOL, angle * kDegree, spacing);
    } else {
      SEGDRW(segment, text, 0, &HATPOL, 0, 0);
    }
  }
  return PLEXIT();
}

int FILSEG(int segment, std::string_view text, int colour) {
  PLENTR(prno::FILSEG);
  PIEDFT();
  if (pieDefined()) {
    checkSegment(segment);
    colour = plRange(3, colour, 1, 8191);
    SEGDRW(segment, text, colour, &FILPOL, 0, 0);
  }
  return PLEXIT();
}

int HACREP(int groupCount, float groupSpacing, int crossCount, float crossSpacing) {
  PLENTR(prno::HACREP);
  HatchRepeat& r = pstate().repeat;
  r.groupCount = plRange(1, groupCount, 1, 9);
  r.crossCount = plRange(3, crossCount, 0, 9);
  // This tests the count plRange returned, so it must follow the assignments above. A single group
  // has no gap to space, and neither do fewer than two cross lines.
  r.groupSpacing = r.groupCount == 1 ? 0 : std::clamp(groupSpacing, 0.0f, 1.0f);
  r.crossSpacing = r.crossCount < 2 ? 0 : std::clamp(crossSpacing, 0.0f, 1.0f);
  return PLEXIT();
}

}  // namespace wr
