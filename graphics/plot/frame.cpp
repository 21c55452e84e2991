// graphics/plot/frame.cpp: the plotting layer's frame: entry and exit with
// the routine stack, the error report with its traceback, the defaults,
// keyword matching, the plot-to-page transformation and the conversions
// between the coordinate systems and millimetres.
#include <array>
#include <cmath>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/numeric.h"
#include "graphics/plot/plot.h"

namespace wr {

namespace {

// The one instance of the layer's state. pstate() hands out a reference to it, so a change made
// through that reference is seen by every routine here.
PState gState;

std::span<int, 10> words() { return g1ControlWords(); }

// The error code of a record: error number x 10 + severity.
int codeOf(const ErrRec& r) { return r.error * 10 + r.severity; }

}  // namespace

PState& pstate() { return gState; }

void resetPlottingLayerForTest() { gState = PState{}; }

// ---- frame ----

void plStart() {
  // The kernel starts first, so that its call count runs on from here.
  if (words()[0] == 0) (void)CHRTAB();
  // PLINIT runs on the first entry only; later entries leave the settings as the caller has them.
  if (words()[plword::kEntered] == 0) {
    PLINIT();
    words()[plword::kEntered] = 1;
  }
}

// Pushes the routine with a status of 0. Each entry is paired with a PLEXIT, which pops the level
// and returns what plNote stored there meanwhile.
void PLENTR(int routine) {
  plStart();
  PState& s = gState;
  ErrRec& e = g1ErrorRecord();
  ++e.calls;
  e.argument = 0;
  if (s.depth >= kMaxDepth) {
    e.routine = routine;
    G1ERR(163, s.depth);
    return;
  }
  s.stack[static_cast<std::size_t>(s.depth)] = routine;
  s.status[static_cast<std::size_t>(s.depth)] = 0;
  ++s.depth;
  e.routine = routine;
  // Nested entries raise the count too, so the outermost one is kept and PLEXIT puts it back: an
  // outer call counted as 8 that enters another routine (9) leaves the count at 8.
  if (s.depth == 1) s.outerCall = e.calls;
}

int PLEXIT() {
  PState& s = gState;
  ErrRec& e = g1ErrorRecord();
  if (s.depth <= 0) {
    G1ERR(163, s.depth);
    return 163;
  }
  --s.depth;
  const int status = s.status[static_cast<std::size_t>(s.depth)];
  e.calls = s.outerCall;
  // The caller becomes the routine in progress again, so an error it raises after a nested call
  // carries its own number.
  if (s.depth > 0) e.routine = s.stack[static_cast<std::size_t>(s.depth - 1)];
  e.argument = 0;
  return status;
}

void PLARGN(int argument) { g1ErrorRecord().argument = argument; }

// A nonzero status goes to every open level, so each enclosing routine returns it from its own
// PLEXIT. Zero never clears an earlier status, while a later nonzero one replaces it.
int plNote(int status) {
  if (status == 0) return 0;
  PState& s = gState;
  for (int k = 0; k < s.depth; ++k) s.status[static_cast<std::size_t>(k)] = status;
  return status;
}

// PLINIT installs this as the kernel's reporter. The status noted combines number and severity:
// error 61 with severity 3 becomes 613.
void PLTRAC(const ErrRec& record) {
  PState& s = gState;
  (void)plNote(codeOf(record));
  if (words()[plword::kFrame] == 0 || s.depth == 0) {
    G1REPT(record);
    return;
  }
  ErrRec& e = g1ErrorRecord();
  e.calls = s.outerCall;
  ErrRec r = record;
  r.calls = s.outerCall;
  G1REPT(r);
  // A plotting routine that raised the error itself is named by the report.
  const int m = s.depth - (record.routine >= 500 ? 1 : 0);
  // Innermost caller first. At depth 3, a record with routine 500 or above skips the top level and
  // lists two callers; one below 500 lists all three.
  for (int k = m; k >= 1; --k) G1MSG("* Called by   ", s.stack[static_cast<std::size_t>(k - 1)], 4);
}

namespace {

// The routine in progress and the argument, into the error record.
void markArgument(int argument) {
  const PState& s = gState;
  ErrRec& e = g1ErrorRecord();
  if (s.depth > 0) e.routine = s.stack[static_cast<std::size_t>(s.depth - 1)];
  e.argument = argument;
}

}  // namespace

void plRaise(int argument, int code, int value) {
  markArgument(argument);
  G1ERR(code, value);
}

int plRefuse(int argument, int code, int value) {
  markArgument(argument);
  return G1RFUS(code, value);
}

int plRange(int argument, int value, int minimum, int maximum) {
  markArgument(argument);
  return G1RANG(value, minimum, maximum);
}

void PLINIT() {
  PState& s = gState;
  s.undefined = kUndefined;
  s.small = 1.0e-6f;
  // The page region, axis flags and transformation are set up only while the frame word is not yet
  // 2. A repeated PLINIT keeps them and restores just the settings below this block.
  if (words()[plword::kFrame] != 2) {
    words()[plword::kFrame] = 2;
    s.depth = 0;
    s.pageStart.fill(0.15f);
    s.pageEnd.fill(0.85f);
    // Marked as changed so that AXUPDT computes scale and shift the first time an axis is defined.
    s.pageChanged.fill(1);
    s.changed.fill(0);
    s.defined.fill(0);
    s.cur = CurAx{};
    s.transformValid = 0;
    G1IDEN(s.plotToPage);
    s.sideUsed = {};
    s.sideOffset = {};
    installKernelReporter(&PLTRAC);
  }
  s.endLabelMode.fill(0);
  s.titlePosition = {-1, 0, 0};
  s.axisLineType = 1;
  s.hatchSpacingMm = 2.0f;
  s.barsPerGroup = 1;
  s.barGap = 0;
  s.legendMode = 0;
  s.legendTextColour = -1;
  s.boxOutlineColour = -1;
  s.repeat = HatchRepeat{};
  for (int c = 0; c < 4; ++c) {
    s.channel[static_cast<std::size_t>(c)] = DataChannel{1, 0.0f, c < 3 ? c + 1 : 0, 0.0f};
  }
  s.pie.xc = 0.5f;
  s.pie.yc = 0.5f;
  s.pie.radius = 0.35f;
  s.blank = BlankStore{};
  s.pieState = pieopt::kNever;
}

int KEYMAT(std::string_view table, int count, std::string_view text, int entryLength) {
  const std::size_t length = static_cast<std::size_t>(entryLength);
  // The whole table is tried with the text as given before any upper-casing, so an exact match
  // late in the table wins over a case-folded one before it.
  for (int pass = 0; pass < 2; ++pass) {
    for (int j = 0; j < count; ++j) {
      const std::size_t at = static_cast<std::size_t>(j) * length;
      if (at + length > table.size()) break;
      const std::string_view entry = table.substr(at, length);
      std::size_t c = entry.find(' ');
      // Only the characters before the first blank count, unless the entry begins with a blank.
      // Text longer than that still matches on its leading part; shorter text does not.
      if (entry.empty() || entry[0] == ' ' || c == std::string_view::npos) c = length;
      if (c > text.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < c && same; ++i) {
        const char t = pass == 0 ? text[i] : upperAscii(text[i]);
        same = t == entry[i];
      }
      if (same) return j + 1;
    }
  }
  return 0;
}

bool AXUPDT() {
  PState& s = gState;
  if (s.transformValid != 0) return true;
  for (int k = 0; k < 2; ++k) {
    const std::size_t a = static_cast<std::size_t>(k);
    if (s.defined[a] == 0) {
      // A missing axis is reported once; later calls only note the stored status again.
      if (s.axisRefusal != 0) {
        (void)plNote(s.axisRefusal);
      } else {
        s.axisRefusal = plRefuse(0, 613, k + 1);
      }
      return false;
    }
    // Elements 0 and 5 hold the scales, 12 and 13 the shifts.
    float& scale = s.plotToPage[a * 5];
    float& shift = s.plotToPage[12 + a];
    if (s.changed[a] != 0 || s.pageChanged[a] != 0) {
      // Data 0 to 10 on page 0.15 to 0.85 gives scale 0.07 and shift 0.15, so 5 lands at 0.5.
      scale = (s.pageEnd[a] - s.pageStart[a]) / (s.dataEnd[a] - s.dataStart[a]);
      shift = s.pageStart[a] - s.dataStart[a] * scale;
      s.changed[a] = 0;
      s.pageChanged[a] = 0;
    }
    const double step = s.step[a];
    s.pageStep[a] = static_cast<float>(step * scale);
    // The first tick at or past the start: a tick less than a small part
    // of a step before it still counts.
    const double g = s.dataStart[a] / step;
    const double e = std::fabs(g) > 1000 ? 0.01 : 0.0001;
    double first = s.dataStart[a];
    // Rounds up with tolerance e: g = 2.3 gives 3, g = 2.00005 still gives 2, and g = -1.5 gives
    // -1. From 32000 steps on, the axis start itself serves as first tick.
    if (std::fabs(g) < 32000) first = std::trunc(g >= 0 ? g + (1 - e) : g - e) * step;
    s.firstTick[a] = static_cast<float>(first);
    // The extra 0.0001 keeps a tick that rounding puts just past the end: 0 to 10 by 2 gives 6
    // ticks.
    s.tickCount[a] = std::max(0, truncToInt((s.dataEnd[a] - first) / step + 1.0001));
    s.firstTickOffset[a] = static_cast<float>(scale * (first - s.dataStart[a]));
  }
  s.transformValid = 1;
  return true;
}

void readCharAttributes() {
  std::array<float, 10> r{};
  (void)DATCHR({}, 0, r, 10);
  CharAttr& c = gState.chr;
  c = CharAttr{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]};
}

// ---- conversions ----

int UNDEF(float& value) {
  PLENTR(prno::UNDEF);
  value = gState.undefined;
  return PLEXIT();
}

int PLOPAG(float xplo, float yplo, float& xpag, float& ypag) {
  PLENTR(prno::PLOPAG);
  // On failure the outputs keep the caller's values.
  if (!axesUpToDate()) return PLEXIT();
  const Mat4& m = gState.plotToPage;
  xpag = m[0] * xplo + m[12];
  ypag = m[5] * yplo + m[13];
  return PLEXIT();
}

int PAGPLO(float xpag, float ypag, float& xplo, float& yplo) {
  PLENTR(prno::PAGPLO);
  if (!axesUpToDate()) return PLEXIT();
  const Mat4& m = gState.plotToPage;
  xplo = (xpag - m[12]) / m[0];
  yplo = (ypag - m[13]) / m[5];
  return PLEXIT();
}

namespace {

std::array<float, 3> toNdc(float x, float y, bool fromPage) {
  float wx = x, wy = y, wz = 0;
  if (fromPage) (void)plNote(USRWIN(x, y, 0, wx, wy, wz));
  std::array<float, 3> n{};
  (void)plNote(WINNDC(wx, wy, wz, n[0], n[1], n[2]));
  return n;
}

float distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1]);
}

}  // namespace

int MMLENG(std::string_view system, float& xlen, float& ylen) {
  PLENTR(prno::MMLENG);
  const int which = KEYMAT("PLOPAGWINNDC", 4, system, 3);
  if (which == 0) {
    plRaise(1, 682, -1);
    return PLEXIT();
  }
  std::array<float, 4> device{};
  (void)plNote(DATDEV({}, 0, device, 4));
  const float metres = device[3];  // one NDC unit on the device
  float dx = 1, dy = 1;
  if (which == 1 || which == 2) {
    float ux = 1, uy = 1;
    if (which == 1) {
      // If PLOPAG cannot convert, these zeros remain, ux and uy become 0 and length() takes its
      // zero branch.
      float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      (void)PLOPAG(0, 0, x0, y0);
      (void)PLOPAG(1, 1, x1, y1);
      ux = x1 - x0;
      uy = y1 - y0;
    }
    const std::array<float, 3> o = toNdc(0, 0, true);
    // Each axis is measured as a distance from the origin's image, so an axis turned by the
    // transformation keeps its full length.
    dx = distance(o, toNdc(ux, 0, true));
    dy = distance(o, toNdc(0, uy, true));
  } else if (which == 3) {
    const std::array<float, 3> o = toNdc(0, 0, false);
    const std::array<float, 3> u = toNdc(1, 1, false);
    dx = u[0] - o[0];
    dy = u[1] - o[1];
  }
  // Units of the chosen system in one millimetre: with 0.25 metres per NDC unit and d = 0.5, the
  // result is 0.008. A zero length or an unusable device size gives 1000000 instead of a division
  // by zero.
  const auto length = [metres](float d) {
    if (d == 0 || !(metres > 0)) return 1000000.0f;
    return 0.001f / metres / d;
  };
  xlen = length(dx);
  ylen = length(dy);
  return PLEXIT();
}

}  // namespace wr
