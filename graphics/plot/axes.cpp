// graphics/plot/axes.cpp: pages and axes: where each axis sits on the page,
// its data range and label step, the current axis and its side, the axis
// line with its ticks, numeric and power-of-ten labels, grids, titles and
// rectangles.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/numeric.h"
#include "graphics/plot/plot.h"

namespace wr {

namespace {

// Defines the page interval, data range and label step of each axis, then draws the current axis
// with its ticks, labels, grid and title. An accepted definition is stored in the shared PState
// and clears the current axis, so SELAX or AXIS must choose one again before labels, grids or
// titles. SELAX copies the chosen axis into the cur record with a local frame, u along the axis
// and v across it. AXLINE, drawLabels and AXTIT move cur.offset outward as they draw, so their
// items stack in the order of the calls.
constexpr float kTurn = 0.5340708f;  // labels turned when they crowd (radians)
// Size of the field NUMTXT fills; the label routines hold decimals to 29, one less.
constexpr int kLabelField = 30;

// Axes and sides count from 1. A 0 would wrap round to a huge index, so it has to be ruled out or
// clamped before the call.
std::size_t ix(int axis) { return static_cast<std::size_t>(axis - 1); }

// The offset of the current 2-D axis kept for its side, so that items drawn
// on one side stack outward across calls.
void saveSideOffset() {
  PState& s = pstate();
  const CurAx& c = s.cur;
  // A 3-D axis, an axis set at a data position (side 0) and no axis at all have no slot to save
  // into.
  if (c.is2d != 1 || c.axis < 1 || c.axis > 2 || c.side < 1 || c.side > 2) return;
  s.sideOffset[ix(c.axis)][ix(c.side)] = c.offset;
}

// The local frame of a 2-D axis with its origin: u along the axis, v across.
Mat4 axisFrame(int axis, float ox, float oy) {
  Mat4 m{};
  G1IDEN(m);
  // With the origin at (2, 1), the local point u = 3, v = 0.5 of axis 2 lands at page x = 1.5, y =
  // 4. Positive v therefore points left on this axis but up on axis 1.
  if (axis == 2) {  // page x = ox - v, page y = oy + u
    m[0] = 0;
    m[1] = 1;
    m[4] = -1;
    m[5] = 0;
  }
  m[12] = ox;
  m[13] = oy;
  return m;
}

// A local point of the current axis in page (or, for a 3-D axis, user)
// coordinates.
std::array<float, 3> local(float u, float v) {
  const Mat4& m = pstate().cur.frame;
  return {m[0] * u + m[4] * v + m[12], m[1] * u + m[5] * v + m[13], m[2] * u + m[6] * v + m[14]};
}

void localSegment(float u1, float v1, float u2, float v2, int lineType) {
  const std::array<float, 3> a = local(u1, v1), b = local(u2, v2);
  const float x[2] = {a[0], b[0]}, y[2] = {a[1], b[1]};
  PAGPOL(x, y, 2, false, lineType);
}

// Pushes the transformation, then composes the frame in mode 0 so that it acts before the
// transformation already in force. The caller must match it with ENDTRN, which restores both the
// matrix and the composition mode.
void composeFrame() {
  (void)plNote(BGNTRN());
  (void)plNote(MODTRN(0));
  (void)plNote(COMP(pstate().cur.frame));
}

// The common tail of the axis definitions.
void AXDEFN(int axis) {
  PState& s = pstate();
  s.transformValid = 0;
  s.changed[ix(axis)] = 1;
  s.defined[ix(axis)] = 1;
  s.axisRefusal = 0;
  // Must come before the axis number is cleared, since nothing is saved without a current axis.
  saveSideOffset();
  s.cur.axis = 0;
  PAGLIN(0.5f, 1.0f, 0);
}

bool finite(float v) { return std::isfinite(v); }

// DEFAXA and DEFAXX: a range from the first |n| values.
int defineFromValues(int routine, std::span<const float> values, int n, int axis, bool decades) {
  PLENTR(routine);
  PState& s = pstate();
  // Widened before negation, because the lowest int has no positive counterpart.
  const long long m = n < 0 ? -static_cast<long long>(n) : n;
  if (m > 10000) {
    s.axisRefusal = plRefuse(2, 113, n);
    return PLEXIT();
  }
  axis = plRange(3, axis, 1, 3);
  float lo = kUndefined, hi = -kUndefined;
  if (m > 0) (void)MIMATB(values, static_cast<int>(m), 1, lo, hi);
  // NIGLAB gives only the bounds, so a decade axis keeps the step 1: one power of ten per tick.
  float lower = 0, upper = 0, step = 1;
  const int status = decades ? NIGLAB(lo, hi, lower, upper) : NICLAB(lo, hi, 5, lower, upper, step);
  if (g1Refused(status)) {
    s.axisRefusal = status;
    return PLEXIT();
  }
  const std::size_t a = ix(axis);
  // The sign of n carries the direction. For bounds 0 and 10 with step 2, a negative n stores 10,
  // 0 and -2, an axis that falls along the page.
  if (n >= 0) {
    s.dataStart[a] = lower;
    s.dataEnd[a] = upper;
    s.step[a] = step;
  } else {
    s.dataStart[a] = upper;
    s.dataEnd[a] = lower;
    s.step[a] = -step;
  }
  s.kind[a] = 0;
  AXDEFN(axis);
  return PLEXIT();
}

// Whether label i (0-based) of n is drawn in the end-label mode.
bool labelAllowed(int i, int n, int mode) {
  // With five ticks, mode 3 draws labels 1 to 3 and mode 4 draws 0 to 3. Mode 4 sets its labels
  // between ticks, and five ticks have only four gaps.
  const bool first = i == 0, last = i == n - 1;
  switch (mode) {
    case 1: return !first;
    case 2:
    case 4: return !last;
    case 3: return !first && !last;
    default: return true;
  }
}

struct Label {
  std::string text;
  float width = 0;
};

Label labelText(double value, int kind, int width, int decimals) {
  char field[kLabelField];
  // This start is 1-based; the label is the part of the field from there to its end.
  int start = 1;
  Label l;
  NUMTXT(static_cast<float>(value), kind, width, decimals, start, field, l.width);
  l.text.assign(field + start - 1, field + kLabelField);
  return l;
}

// The window coordinates of a local point of the current axis.
std::array<float, 3> windowOf(float u, float v) {
  // Since local already applies the frame, this has to be called outside composeFrame, or USRWIN
  // would apply the frame a second time.
  const std::array<float, 3> p = local(u, v);
  std::array<float, 3> w{};
  (void)plNote(USRWIN(p[0], p[1], p[2], w[0], w[1], w[2]));
  return w;
}

// The labels of the current axis: value(i) for tick i (0-based).
template <class Value>
void drawLabels(int kind, int width, int decimals, Value value) {
  PState& s = pstate();
  CurAx& c = s.cur;
  const int n = c.tickCount;
  const int mode = s.endLabelMode[ix(std::clamp(c.axis, 1, 3))];
  readCharAttributes();
  // A copy, not a reference, because readCharAttributes refreshes s.chr after the turn and the old
  // values are needed for restoring.
  const CharAttr original = s.chr;
  bool turned = false;
  if (std::fabs(s.chr.sn) < 0.05f && n >= 1) {
    // Only the first and last labels are measured for the crowding test. With a width of 0.8, w of
    // 0.2 and ticks 0.9 apart, 1.0 >= 0.9 turns the text.
    const float wide = std::max(labelText(value(0), kind, width, decimals).width,
                                labelText(value(n - 1), kind, width, decimals).width);
    if (wide + s.chr.w >= std::fabs(c.pageStep)) {
      float delta = c.axis == 1 ? kTurn : -kTurn;
      if (c.is2d == 0) {
        if (c.axis == 3) {
          delta = windowOf(c.firstTickOffset, s.chr.h * c.outward)[0] > windowOf(c.firstTickOffset, 0)[0]
                      ? static_cast<float>(kPi / 2)
                      : static_cast<float>(-kPi / 2);
        } else {
          // The turn goes against the slope of the axis in the window: an axis from (0, 0) towards
          // (1, 1) gives a positive product and so -kTurn.
          const std::array<float, 3> a = windowOf(c.firstTickOffset, 0);
          const std::array<float, 3> b = windowOf(c.firstTickOffset + c.pageStep, 0);
          delta = (b[0] - a[0]) * (b[1] - a[1]) >= 0 ? -kTurn : kTurn;
        }
      }
      (void)plNote(CROTA(original.angle + delta));
      readCharAttributes();
      turned = true;
    }
  }
  composeFrame();
  const CharAttr& ch = s.chr;
  // hs carries the sign of outward, so adding it moves away from the axis on either side.
  const float hs = ch.h * c.outward;
  c.offset += 0.25f * hs;
  std::vector<Label> labels;
  std::vector<int> drawn;
  float widest = 0;
  for (int i = 0; i < n; ++i) {
    if (!labelAllowed(i, n, mode)) continue;
    labels.push_back(labelText(value(i), kind, width, decimals));
    drawn.push_back(i);
    widest = std::max(widest, labels.back().width);
  }
  // Three layouts follow: text along the axis, text square to it, and oblique text. They differ in
  // justification and in how far the labels reach outward.
  const bool along = std::fabs(ch.sn) < 0.05f;
  const bool across = !along && std::fabs(ch.cn) < 0.05f;
  float extent = 0;
  if (along) {
    (void)plNote(CJUST(0.5f, 0.5f * ch.c4));
    extent = ch.c4 * hs;
  } else if (across) {
    (void)plNote(CJUST(c.outward * ch.sn > 0 ? 0.0f : 1.0f, 0.5f * ch.c4));
    // Square to the axis, the labels reach out by their length, so the widest one sets the room
    // taken.
    extent = widest * c.outward;
  } else {
    (void)plNote(CJUST(0.5f, 0.5f * ch.c4));
  }
  float oblique = 0;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const int i = drawn[k];
    float u = c.firstTickOffset + static_cast<float>(i) * c.pageStep;
    // Moves the label to the middle of the interval after its tick.
    if (mode == 4) u += 0.5f * c.pageStep;
    float v = c.offset;
    if (along) {
      v = c.offset + 0.5f * ch.c4 * hs;
    } else if (!across) {
      // Extent of a slanted label across the axis. Width 2, sn 0.6, cn 0.8 and c4 x h = 0.5 give
      // 1.2 + 0.4 = 1.6, so its centre is set 0.8 outward and its near edge meets the offset.
      const float e = labels[k].width * std::fabs(ch.sn) + ch.c4 * ch.h * std::fabs(ch.cn);
      v = c.offset + 0.5f * c.outward * e;
      oblique = std::max(oblique, e);
    }
    (void)plNote(LINE3(u, v, 0, 0));
    (void)plNote(CHARC(labels[k].text));
  }
  if (!along && !across) extent = oblique * c.outward;
  // Leaves the offset beyond the labels plus a gap, where the next item on this side starts.
  c.offset += 0.5f * hs + extent;
  (void)plNote(ENDTRN());
  if (turned) (void)plNote(CROTA(original.angle));
  (void)plNote(CJUST(original.jx, original.jy));
}

bool currentAxis() {
  const PState& s = pstate();
  // SELAX sets the number, and an accepted definition resets it to 0, so a stale copy of the axis
  // is not drawn from.
  if (s.cur.axis != 0) return true;
  // An axis left undefined by a refused definition: AXIS could not select
  // it, and the refusal already ended the picture.
  if (s.axisRefusal != 0) {
    (void)plNote(s.axisRefusal);
    return false;
  }
  plRaise(0, 633, 0);
  return false;
}

// The axis line of the current 2-D axis with its ticks.
void AXLINE() {
  PState& s = pstate();
  CurAx& c = s.cur;
  readCharAttributes();
  // Ticks are half of h long and point outward; moving the offset past them at the end keeps the
  // labels clear of the tick ends.
  const float t = 0.5f * c.outward * s.chr.h;
  localSegment(0, c.offset, c.length, c.offset, s.axisLineType);
  for (int i = 0; i < c.tickCount; ++i) {
    const float u = c.firstTickOffset + static_cast<float>(i) * c.pageStep;
    localSegment(u, c.offset, u, c.offset + t, s.axisLineType);
  }
  c.offset += t;
}

// Grid line k (0-based among those drawn) at t along the current axis.
void gridLine(float t, int k, int lineType) {
  PState& s = pstate();
  const int a = s.cur.axis == 2 ? 2 : 1, o = a == 1 ? 2 : 1;
  const float along = s.pageStart[ix(a)] + t;
  const float from = s.pageEnd[ix(o)], to = s.pageStart[ix(o)];
  const auto point = [a, along](float across, float& x, float& y) {
    x = a == 1 ? along : across;
    y = a == 1 ? across : along;
  };
  float x[2], y[2];
  // These two types mark the grid line at the tick spacing of the other axis: 2 draws a segment of
  // zero length at each place, -1 a marker. Even lines run from the page end, odd ones from the
  // page start.
  if (lineType == 2 || lineType == -1) {
    const bool down = k % 2 == 0;
    const float step = s.pageStep[ix(o)];
    float size = -1;
    for (int j = 0; j < s.tickCount[ix(o)]; ++j) {
      const float across = down ? from - static_cast<float>(j) * step : to + static_cast<float>(j) * step;
      point(across, x[0], y[0]);
      if (lineType == 2) {
        x[1] = x[0];
        y[1] = y[0];
        PAGPOL(x, y, 2, false, 1);
      } else {
        MARDRW(3, x[0], y[0], size, false);
      }
    }
    return;
  }
  // For type 1 every second line is drawn the opposite way, so it starts on the side where the
  // line before it ended.
  const bool back = lineType == 1 && k % 2 == 1;
  point(back ? to : from, x[0], y[0]);
  point(back ? from : to, x[1], y[1]);
  PAGPOL(x, y, 2, false, lineType);
}

// Grid lines of the current axis, n per interval at sub-steps s of the
// interval (decade mode: at log10(1 + sigma)).
void AXGRDL(int n, float subStep, bool decades, int lineType) {
  const CurAx& c = pstate().cur;
  const double ps = c.pageStep;
  // A zero, negative or undefined step would keep the loop below from reaching its end.
  if (!(ps > 0) || !std::isfinite(ps)) return;
  // The small allowance keeps a line on the axis end that rounding has pushed just past it.
  const double last = c.length + 0.001;
  const bool falling = c.step < 0;
  int k = 0;
  // Starts one interval early to catch sub-lines before the first tick. With the first tick at
  // 0.6, a step of 1 and n = 2, the start at -0.4 is skipped but its half-way line at 0.1 is
  // drawn.
  for (double b = c.firstTickOffset - ps; b <= last; b += ps) {
    for (int j = 1; j <= n; ++j) {
      const double sigma = (j - 1) * static_cast<double>(subStep);
      double t = b + sigma * ps;
      if (decades) {
        // With n = 9 the sub-step is 1 and the lines fall at log10 of 1 to 9, the second 0.301 of
        // a decade on. A falling axis mirrors this, putting it at 0.699. The first line is set
        // apart because mirroring would move it to the next tick.
        t = j == 1 ? b : b + (falling ? 1 - std::log10(1 + sigma) : std::log10(1 + sigma)) * ps;
      }
      if (t < 0 || t > last) continue;
      // Only drawn lines are counted, which keeps the alternating directions in step when some are
      // skipped.
      gridLine(static_cast<float>(t), k++, lineType);
    }
  }
}

int grid(int routine, int n, int lineType, bool decades) {
  PLENTR(routine);
  n = plRange(1, n, 1, 100);
  lineType = plRange(2, lineType, -1, 255);
  // Type 0 draws nothing and is tested first, so it asks for no current axis either.
  if (lineType != 0 && currentAxis()) {
    AXGRDL(n, static_cast<float>(decades ? 9.0 / n : 1.0 / n), decades, lineType);
  }
  return PLEXIT();
}

}  // namespace

int DEFPAG(float pmin, float pmax, int axis) {
  PLENTR(prno::DEFPAG);
  PState& s = pstate();
  axis = plRange(3, axis, 1, 3);
  saveSideOffset();
  // Written as a negated comparison so that NaN is refused along with equal or reversed limits.
  // Unlike a data range, a page interval must rise.
  if (!(pmin < pmax) || !finite(pmin) || !finite(pmax)) {
    s.axisRefusal = plRefuse(2, 623, 0);
    return PLEXIT();
  }
  s.pageStart[ix(axis)] = pmin;
  s.pageEnd[ix(axis)] = pmax;
  s.pageChanged[ix(axis)] = 1;
  s.transformValid = 0;
  s.cur.axis = 0;
  return PLEXIT();
}

int DEFAX(float dmin, float dmax, float step, int axis) {
  PLENTR(prno::DEFAX);
  PState& s = pstate();
  axis = plRange(4, axis, 1, 3);
  // A range wider than the reals holds has no plot-to-page scale either.
  if (dmin == dmax || !finite(dmin) || !finite(dmax) || !finite(dmax - dmin)) {
    s.axisRefusal = plRefuse(2, 623, 0);
    return PLEXIT();
  }
  // The step must point from dmin to dmax: 10 to 0 needs a negative step such as -2. The negated
  // tests also catch a zero or NaN step.
  if ((dmin < dmax && !(step > 0)) || (dmin > dmax && !(step < 0)) || !finite(step)) {
    s.axisRefusal = plRefuse(3, 623, 0);
    return PLEXIT();
  }
  const std::size_t a = ix(axis);
  s.dataStart[a] = dmin;
  s.dataEnd[a] = dmax;
  s.step[a] = step;
  s.kind[a] = 0;
  AXDEFN(axis);
  return PLEXIT();
}

int DEFAXA(std::span<const float> values, int n, int axis) {
  return defineFromValues(prno::DEFAXA, values, n, axis, false);
}

int DEFAXX(std::span<const float> values, int n, int axis) {
  return defineFromValues(prno::DEFAXX, values, n, axis, true);
}

int SELAX(int axis) {
  PLENTR(prno::SELAX);
  PState& s = pstate();
  // Saves the offset of the axis being left, before the record is overwritten.
  saveSideOffset();
  if (axis != 1 && axis != 2 && axis != -1 && axis != -2) plRaise(1, 113, axis);
  const int a = axis > 0 ? axis : -axis;
  // The sign picks the side: 1 and 2 stand at the page start of the other axis, -1 and -2 at its
  // page end.
  const int side = axis > 0 ? 1 : 2;
  const std::size_t k = ix(a), o = ix(a == 1 ? 2 : 1);
  CurAx& c = s.cur;
  c.axis = a;
  c.side = side;
  // Sign of v that leads out of the plot. It differs between the axes because v points up on axis
  // 1 but left on axis 2: side 1 is below with -1, or on the left with 1.
  c.outward = a == 1 ? (side == 1 ? -1.0f : 1.0f) : (side == 1 ? 1.0f : -1.0f);
  c.offset = s.sideOffset[k][ix(side)];
  const float position = side == 1 ? s.pageStart[o] : s.pageEnd[o];
  c.frame = a == 1 ? axisFrame(1, s.pageStart[k], position) : axisFrame(2, position, s.pageStart[k]);
  // These are copies of the stored values, so AXIS brings the axes up to date before it calls
  // here.
  c.dataStart = s.dataStart[k];
  c.dataEnd = s.dataEnd[k];
  c.step = s.step[k];
  c.firstTick = s.firstTick[k];
  c.tickCount = s.tickCount[k];
  c.firstTickOffset = s.firstTickOffset[k];
  c.pageStep = s.pageStep[k];
  c.length = s.pageEnd[k] - s.pageStart[k];
  c.is2d = 1;
  return PLEXIT();
}

int AXIS(int position, int axis) {
  PLENTR(prno::AXIS);
  PState& s = pstate();
  if (!axesUpToDate()) return PLEXIT();
  position = plRange(1, position, -3, 3);
  const bool draw = position >= 0;
  // A negative position places the axis without drawing it. Since 0 has no negative, 3 stands for
  // it, and -3 gives the undrawn form.
  int p = position < 0 ? -position : position;
  if (p == 3) p = 0;
  (void)SELAX(axis);
  CurAx& c = s.cur;
  const int a = c.axis;
  const std::size_t o = ix(a == 1 ? 2 : 1);
  // Position 2 goes on from the offset SELAX fetched, which means something only once position 1
  // has opened that side; otherwise it is treated as 1.
  if (p == 2 && s.sideUsed[ix(a)][ix(c.side)] == 0) {
    plRaise(1, 642, 2);
    p = 1;
  }
  float at = c.side == 1 ? s.pageStart[o] : s.pageEnd[o];
  // Position 1 starts the stacking on this side afresh at the page edge.
  if (p == 1) {
    s.sideUsed[ix(a)][ix(c.side)] = 1;
    s.sideOffset[ix(a)][ix(c.side)] = 0;
    c.offset = 0;
  } else if (p == 0) {
    float x = 0, y = 0, z = 0;
    (void)plNote(DATUSR(x, y, z));
    at = a == 1 ? y : x;
    // Side 0 keeps saveSideOffset from storing the offset of an axis placed at a data position.
    c.side = 0;
    c.offset = 0;
  }
  c.frame = a == 1 ? axisFrame(1, s.pageStart[0], at) : axisFrame(2, at, s.pageStart[1]);
  if (draw) AXLINE();
  return PLEXIT();
}

void AX3LIN() {
  PState& s = pstate();
  CurAx& c = s.cur;
  // Marks the axis as 3-D, which keeps its offset out of the side table and makes drawLabels
  // choose the turn from window positions.
  c.is2d = 0;
  readCharAttributes();
  const float t = 0.5f * c.outward * s.chr.h;
  composeFrame();
  (void)plNote(LINE3(0, c.offset, 0, 0));
  (void)plNote(LINER(c.length, 0, s.axisLineType));
  (void)plNote(LINE3(c.firstTickOffset, c.offset, 0, 0));
  // Each pass draws a tick outward by t, then steps by (pageStep, -t) with line type 0, which ends
  // on the axis at the next tick.
  for (int i = 0; i < c.tickCount; ++i) {
    (void)plNote(LINER(0, t, s.axisLineType));
    (void)plNote(LINER(c.pageStep, -t, 0));
  }
  (void)plNote(ENDTRN());
  c.offset += t;
}

int AXANOT(std::string_view option, int axis) {
  PLENTR(prno::AXANOT);
  axis = plRange(2, axis, 1, 3);
  // Keywords of three letters in the order of the modes. The result less 1 is stored, so LAS
  // becomes 1, the mode in which labelAllowed drops the first label.
  const int mode = KEYMAT("BOTLASFIRNONCEN", 5, option, 3);
  if (mode == 0) {
    plRaise(1, 682, -1);
  } else {
    pstate().endLabelMode[ix(axis)] = mode - 1;
  }
  return PLEXIT();
}

int AXLAB(int kind, int width, int decimals) {
  PLENTR(prno::AXLAB);
  kind = plRange(1, kind, 1, 3);
  // Kind 1 passes decimals on unchecked; for the others the limit matches the label field.
  if (kind >= 2) decimals = plRange(3, decimals, 0, 29);
  if (currentAxis()) {
    const CurAx& c = pstate().cur;
    drawLabels(kind, width, decimals,
               [&c](int i) { return static_cast<double>(c.firstTick + static_cast<float>(i) * c.step); });
  }
  return PLEXIT();
}

int AXALAB() {
  PLENTR(prno::AXALAB);
  if (currentAxis()) {
    const CurAx& c = pstate().cur;
    // NICFMT chooses the layout from the range and the step, and AXLAB then draws with it.
    int kind = 0, width = 0, decimals = 0;
    (void)NICFMT(c.firstTick, c.firstTick + static_cast<float>(c.tickCount) * c.step, c.step, kind, width,
                 decimals);
    (void)AXLAB(kind, width, decimals);
  }
  return PLEXIT();
}

int AXGLAB(int kind, int width, int decimals) {
  PLENTR(prno::AXGLAB);
  kind = plRange(1, kind, 1, 3);
  if (kind >= 2) decimals = plRange(3, decimals, 0, 29);
  if (currentAxis()) {
    const CurAx& c = pstate().cur;
    // The first tick holds an exponent. Rounding it keeps the labels whole powers of ten: an
    // exponent of 2 with a falling step gives 100, 10, 1, 0.1.
    const double r = std::round(static_cast<double>(c.firstTick));
    const double sign = c.step > 0 ? 1 : -1;
    drawLabels(kind, width, decimals, [r, sign](int i) { return std::pow(10.0, r + sign * i); });
  }
  return PLEXIT();
}

int AXXLAB() {
  PLENTR(prno::AXXLAB);
  if (currentAxis()) {
    const CurAx& c = pstate().cur;
    int kind = 0, width = 0, decimals = 0;
    (void)NIGFMT(c.firstTick, c.firstTick + static_cast<float>(c.tickCount) * c.step, kind, width, decimals);
    (void)AXGLAB(kind, width, decimals);
  }
  return PLEXIT();
}

int AXGRD(int n, int lineType) { return grid(prno::AXGRD, n, lineType, false); }

int AXGGRD(int n, int lineType) { return grid(prno::AXGGRD, n, lineType, true); }

int AXTIT(std::string_view title) {
  PLENTR(prno::AXTIT);
  if (!currentAxis()) return PLEXIT();
  PState& s = pstate();
  CurAx& c = s.cur;
  readCharAttributes();
  // Copied, since the justification is changed below and put back from here at the end.
  const CharAttr ch = s.chr;
  // Titles run either along the axis or square to it; slanted text is turned away before anything
  // is placed.
  if (std::fabs(ch.cn) > 0.05f && std::fabs(ch.cn) < 0.95f) {
    plRaise(1, 651, 0);
    return PLEXIT();
  }
  // At least one character is asked for, even when G1LEN gives 0; an empty title stays empty.
  const std::string_view text = title.substr(0, static_cast<std::size_t>(std::max(G1LEN(title), 1)));
  float wide = 0;
  int lines = 1;
  (void)plNote(DATCXC(text, wide, lines));
  const float m1 = static_cast<float>(lines - 1);
  const float hs = ch.h * c.outward;
  const float f = c.offset + 0.25f * hs;
  const int p = s.titlePosition[ix(std::clamp(c.axis, 1, 3))];
  const float a = c.length;
  float u = 0, v = f, jx = 0, jy = 0;
  if (std::fabs(ch.sn) < 0.5f) {  // parallel to the axis
    float base = 0;
    if (p == 1) {
      u = a / 2;
      jx = 0.5f;
    } else {
      u = p == 0 ? a : 0;
      base = p == 0 ? 1.0f : 0.0f;
      // Text running against the axis swaps its ends. At the axis end the justification is 1 for a
      // positive cn and 0 for a negative one, so the title stays within the axis either way.
      jx = a * ch.cn < 0 ? 1 - base : base;
    }
    jy = (ch.c4 - m1) / 2;
    // Centres the block of lines across the axis. Two lines with c4 = 0.7 take 1.7 hs, so v lies
    // 0.85 hs beyond f and the offset moves the full 1.7.
    v = f + 0.5f * (ch.c4 + m1) * hs;
    c.offset = f + (ch.c4 + m1) * hs;
  } else {  // perpendicular
    jx = c.outward * ch.sn > 0 ? 0.0f : 1.0f;
    if (p == 0) {
      u = a;
      jy = ch.sn * a < 0 ? ch.c4 : -m1;
    } else if (p == 1) {
      u = a / 2;
      jy = (ch.c4 - m1) / 2;
    } else {
      u = 0;
      jy = ch.sn * a < 0 ? -m1 : ch.c4;
    }
    // Square to the axis the title reaches outward by its longest line, not by its number of
    // lines.
    c.offset = f + wide * c.outward;
  }
  (void)plNote(CJUST(jx, jy));
  composeFrame();
  (void)plNote(LINE3(u, v, 0, 0));
  (void)plNote(CHARC(text));
  (void)plNote(ENDTRN());
  c.offset += 0.5f * hs;
  (void)plNote(CJUST(ch.jx, ch.jy));
  return PLEXIT();
}

int PLOREC(float xa, float xb, float ya, float yb, int lineType) {
  PLENTR(prno::PLOREC);
  // Type 0 means no rectangle and is tested before the range check, which begins at 1.
  if (lineType != 0) {
    lineType = plRange(5, lineType, 1, 255);
    // The outline starts in the middle of the ya side, so it closes there and not at a corner: xa
    // = 0 and xb = 4 start it at x = 2.
    const float x[5] = {(xa + xb) / 2, xb, xb, xa, xa};
    const float y[5] = {ya, ya, yb, yb, ya};
    PAGPOL(x, y, 5, true, lineType);
  }
  return PLEXIT();
}

}  // namespace wr
