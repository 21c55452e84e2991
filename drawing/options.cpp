// drawing/options.cpp: the options of graph displays: the curve list with
// curve types and line, marker and fill types, axis titles, limits and
// spacing, the legend title, graph texts, contour levels, the axis
// adjustment, the library-wide title lines, and the one-call curve DWACUR.
#include <algorithm>
#include <array>
#include <string>

#include "common/messag.h"
#include "common/txtlib.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"

namespace wr {

using namespace dw;

namespace {

// One table of pairs serves both directions: lookUp goes from a name to its entry and nameOf from
// a code back to the name, so a new type needs a single new entry.
struct Named {
  std::string_view name;
  int code;
};
constexpr std::array<Named, 7> kCurveTypes{{{"Points", kPoints},
                                            {"Histogram", kHistogram},
                                            {"Bar2D", kBar2D},
                                            {"Bar3D", kBar3D},
                                            {"Pie2D", kPie2D},
                                            {"Surface", kSurface},
                                            {"Contour", kContour}}};
// Codes start at -1, so a code is not a place in the list: "SOLID" is the third entry but has code
// 1. Read the code from the entry, not from its index.
constexpr std::array<Named, 7> kLineTypes{{{"DEFAULT", -1},
                                           {"BLANK", 0},
                                           {"SOLID", 1},
                                           {"END-POINTS", 2},
                                           {"DOTTED", 3},
                                           {"DASHED", 4},
                                           {"DASH-DOT", 5}}};
constexpr std::array<Named, 9> kMarkerTypes{{{"DEFAULT", -1},
                                             {"NONE", 0},
                                             {"DELTA", 1},
                                             {"NABLA", 2},
                                             {"PLUS", 3},
                                             {"CROSS", 4},
                                             {"SQUARE", 5},
                                             {"DIAMOND", 6},
                                             {"CIRCLE", 7}}};
constexpr std::array<Named, 4> kFillTypes{{{"DEFAULT", -1}, {"HOLLOW", 0}, {"HATCHED", 1}, {"SOLID", 2}}};
constexpr std::array<Named, 5> kFonts{{{"STANDARD", 1},
                                       {"SIMPLEX-ROMAN", 2},
                                       {"COMPLEX-ROMAN", 3},
                                       {"COMPLEX-ITALIC", 4},
                                       {"DUPLEX-ITALIC", 5}}};
// The order is fixed: DWOTYP uses the position found here, counted from 1, to choose between font,
// line type, marker and fill.
constexpr std::array<std::string_view, 4> kTypeObjects{"TEXT", "CURVE-LINE", "CURVE-MARKER", "CURVE-FILL"};

// The code of the name in the list (TXFIND), or nullptr when none matches.
template <std::size_t N>
const Named* lookUp(std::string_view name, const std::array<Named, N>& list) {
  // A blank name is turned away before the search, so it counts as no match. TXFIND gives a
  // position counted from 1, hence the p - 1: position 3 in kLineTypes is list[2], "SOLID". The
  // pointer returned refers to the caller's list, which here is a constant table.
  const std::string_view n = trimmedView(name);
  if (n.empty()) return nullptr;
  std::array<std::string_view, N> names;
  for (std::size_t k = 0; k < N; ++k) names[k] = list[k].name;
  const int p = TXFIND(n, std::span<const std::string_view>(names), static_cast<int>(N));
  return p > 0 ? &list[static_cast<std::size_t>(p - 1)] : nullptr;
}

template <std::size_t N>
std::string_view nameOf(int code, const std::array<Named, N>& list) {
  // A code without an entry gives an empty view, which putText then receives as a blank name.
  for (const Named& n : list) {
    if (n.code == code) return n.name;
  }
  return {};
}

// Only the first character counts, in either case: "PUT", "put" and "P" are the same option. The
// text is not trimmed, so a leading blank yields ' ' and ends up as an unimplemented option.
char letterOf(std::string_view option) { return option.empty() ? ' ' : upperAscii(option[0]); }

// X and Y only as "X" and "Y" (the whole text); everything else is Z.
int axisOf(std::string_view axis) {
  const std::string_view a = trimmedView(axis);
  // The comparison is case-sensitive: "x" selects index 2, the Z axis.
  return a == "X" ? 0 : a == "Y" ? 1 : 2;
}

void unimplemented(std::string_view routine, std::string_view option, int severity) {
  MSGPUT(std::string(routine) + " called with unimplemented option:");
  MSGAPT(1, option);
  MSGUSE(severity);
}

// The graph options of the selected GRAPH display, after the call-state
// check (reported); nullptr when it refuses.
GraphOptions* graph(std::string_view routine) {
  if (DWWCHK("Selected GRA", false, 1, routine)) return nullptr;
  return selectedGraph();
}

}  // namespace

void DWOCUR(std::string_view option, int curve, std::string_view type, int& status) {
  // Set first so that a refusal by graph() leaves 3. After that, 2 means an unknown curve number,
  // 1 a full list and 0 that the curve was added.
  status = 3;
  GraphOptions* g = graph("DWOCUR");
  if (g == nullptr) return;
  // Curve numbers run from 1 to nextId - 1; with nextId at 4, the numbers 1 to 3 pass.
  if (curve < 1 || curve >= dwState().curves.nextId) {
    status = 2;
    return;
  }
  if (letterOf(option) != 'A') {
    status = 0;
    unimplemented("DWOCUR", option, 5);
    return;
  }
  if (g->count >= kMaxSlots) {
    status = 1;
    return;
  }
  // Slots are counted from 1, so the count is raised before it is used as the index and the newest
  // curve is at slots[count]. DWOCON relies on this to find the last curve.
  ++g->count;
  // The slot must hold its curve number before DWOCTY is called, because DWOCTY finds the slot
  // through that number and does nothing when it is missing.
  g->slots[static_cast<std::size_t>(g->count)].curve = curve;
  status = 0;
  // DWOCTY takes text it may also write to, so the read-only type is copied into a local string
  // first. An unknown type is reported there, but the curve stays in the list and the status stays
  // 0.
  std::string t = padded(type, 12);
  DWOCTY("PUT", curve, FText(t));
}

void DWOCTY(std::string_view option, int curve, FText type) {
  GraphOptions* g = graph("DWOCTY");
  if (g == nullptr) return;
  // slotOf gives 0 for a curve that is not in this graph's list; the call then ends without a
  // message.
  const int k = slotOf(*g, curve);
  if (k == 0) return;
  CurveSlot& slot = g->slots[static_cast<std::size_t>(k)];
  const char letter = letterOf(option);
  if (letter == 'G') {
    putText(type, nameOf(slot.type, kCurveTypes));
  } else if (letter == 'P') {
    const Named* n = lookUp(view(type), kCurveTypes);
    if (n == nullptr) {
      MSGPUT("DWOCTY called with illegal curve type:");
      MSGAPT(1, view(type));
      MSGUSE(2);
      return;
    }
    slot.type = n->code;
    // Only a fill still at its default is replaced, so a fill chosen through DWOTYP survives a
    // change of type. The new type has to be stored first, since it decides which library default
    // applies. Points, surfaces and contours keep the default code.
    if (slot.fill == kFillDefault) {
      const DwState& s = dwState();
      if (slot.type == kHistogram) slot.fill = s.fillHistogram;
      if (slot.type == kBar2D || slot.type == kBar3D) slot.fill = s.fillBar;
      if (slot.type == kPie2D) slot.fill = s.fillPie;
    }
  } else {
    MSGPUT("DWOCTY called with unimplemented option:");
    MSGAPT(1, option);
    MSGUSE(2);
  }
}

void DWOTYP(std::string_view option, std::string_view object, int curve, FText type) {
  // Only a display is required at this point, because the TEXT object belongs to the display. The
  // three curve objects pass the stricter check in graph() further down.
  if (DWWCHK("Drawing DIS", false, 1, "DWOTYP")) return;
  std::array<std::string_view, 4> names = kTypeObjects;
  const int o = trimmedView(object).empty()
                    ? 0
                    : TXFIND(trimmedView(object), std::span<const std::string_view>(names), 4);
  if (o <= 0) {
    MSGPUT("DWOTYP called with illegal OBJECT:");
    MSGAPT(1, object);
    MSGUSE(2);
    return;
  }
  // Unlike the one-letter options elsewhere, this needs the whole word "PUT" in capitals; any
  // other option reads the value.
  const bool put = trimmedView(option) == "PUT";
  auto illegal = [&] {
    MSGPUT("DWOTYP called with illegal TYPE:");
    MSGAPT(1, view(type));
    MSGAPT(1, "when setting");
    MSGAPT(1, object);
    MSGUSE(2);
  };
  if (o == 1) {
    // The font is kept per display, so the curve number plays no part in this branch.
    Display& d = *selectedDisplay();
    if (!put) {
      // Before a font is set (font 0, the device's own) the name is blank.
      putText(type, nameOf(d.font, kFonts));
      return;
    }
    const Named* n = lookUp(view(type), kFonts);
    if (n == nullptr) {
      illegal();
      return;
    }
    d.font = n->code;
    return;
  }
  GraphOptions* g = graph("DWOTYP");
  if (g == nullptr) return;
  const int k = slotOf(*g, curve);
  if (k == 0) return;
  CurveSlot& slot = g->slots[static_cast<std::size_t>(k)];
  // One reference lets reading and setting share the code below. Here o is 2, 3 or 4, and the same
  // choice must pick the matching name table in both places, or a code would be stored in the
  // wrong field.
  int& field = o == 2 ? slot.lineType : o == 3 ? slot.marker : slot.fill;
  if (!put) {
    putText(type, o == 2 ? nameOf(field, kLineTypes) : o == 3 ? nameOf(field, kMarkerTypes) : nameOf(field, kFillTypes));
    return;
  }
  const Named* n = o == 2 ? lookUp(view(type), kLineTypes)
                  : o == 3 ? lookUp(view(type), kMarkerTypes)
                           : lookUp(view(type), kFillTypes);
  if (n == nullptr) {
    illegal();
    return;
  }
  field = n->code;
}

void DWOATI(std::string_view option, std::string_view axis, FText title) {
  GraphOptions* g = graph("DWOATI");
  if (g == nullptr) return;
  AxisOptions& a = g->axes[static_cast<std::size_t>(axisOf(axis))];
  switch (letterOf(option)) {
    case 'G': putText(title, a.title); break;
    case 'P':
      // A locked axis ignores a new title without a message, while reading still works. "L" and
      // "U" change only the lock and leave the title as it is.
      if (!a.locked) a.title = padded(view(title), kTitleLength);
      break;
    case 'L': a.locked = true; break;
    case 'U': a.locked = false; break;
    default: unimplemented("DWOATI", option, 5); break;
  }
}

void DWOLTI(std::string_view option, FText title) {
  GraphOptions* g = graph("DWOLTI");
  if (g == nullptr) return;
  switch (letterOf(option)) {
    case 'G': putText(title, g->legendTitle); break;
    case 'P': g->legendTitle = padded(view(title), kTitleLength); break;
    default: unimplemented("DWOLTI", option, 2); break;
  }
}

void DWOTIT(std::string_view option, int line, FText title) {
  DwState& s = dwState();
  // Title lines count from 1. A line out of range reads as blank and is ignored when setting. No
  // display check comes first, since the titles belong to the library state and not to a graph.
  const bool valid = line >= 1 && line <= kTitleLines;
  switch (letterOf(option)) {
    case 'G': putText(title, valid ? std::string_view(s.titles[static_cast<std::size_t>(line)]) : ""); break;
    case 'P':
      if (valid) s.titles[static_cast<std::size_t>(line)] = padded(view(title), kTitleLength);
      break;
    default: unimplemented("DWOTIT", option, 5); break;
  }
}

void DWOALM(std::string_view option, std::string_view axis, int& fixed, float& min, float& max,
            float& step) {
  GraphOptions* g = graph("DWOALM");
  if (g == nullptr) return;
  AxisOptions& a = g->axes[static_cast<std::size_t>(axisOf(axis))];
  switch (letterOf(option)) {
    case 'G':
      // The limits are handed back only when they are fixed; otherwise min, max and step keep the
      // caller's values, so test the flag before using them.
      fixed = a.fixed ? 1 : 0;
      if (a.fixed) {
        min = a.min;
        max = a.max;
        step = a.step;
      }
      break;
    case 'P':
      // Only the lowest bit counts: 1 and 3 fix the axis, 0 and 2 release it. Releasing leaves the
      // stored limits in place, but they are not returned while the flag is off.
      a.fixed = (fixed & 1) != 0;
      if (a.fixed) {
        a.min = min;
        a.max = max;
        a.step = step;
      }
      break;
    default: unimplemented("DWOALM", option, 5); break;
  }
}

void DWOASP(std::string_view option, std::string_view axis, FText spacing) {
  GraphOptions* g = graph("DWOASP");
  if (g == nullptr) return;
  AxisOptions& a = g->axes[static_cast<std::size_t>(axisOf(axis))];
  switch (letterOf(option)) {
    case 'G': putText(spacing, a.log ? "LOG" : "LINEAR"); break;
    case 'P': a.log = !(spacing.size() >= 2 && upperAscii(spacing[1]) == 'I'); break;
    default: unimplemented("DWOASP", option, 5); break;
  }
}

void DWOPTX(std::string_view option, int n, std::span<std::string> texts) {
  GraphOptions* g = graph("DWOPTX");
  if (g == nullptr) return;
  switch (letterOf(option)) {
    case 'G': {
      // The smallest of the request, the stored count and the caller's room is used, and a count
      // of zero or below copies nothing.
      const int m = std::min({n, g->textCount, static_cast<int>(texts.size())});
      for (int k = 0; k < m; ++k) {
        std::string& out = texts[static_cast<std::size_t>(k)];
        // Each string keeps the length it came with, so the caller sets the field width by sizing
        // the strings beforehand.
        out = padded(g->texts[static_cast<std::size_t>(k)], out.size());
      }
      break;
    }
    case 'P': {
      // Texts beyond the table or the span are dropped without a message. With a count of zero or
      // below the loop does not run and the earlier texts stay in the table, but the count keeps
      // them from being read back.
      g->textCount = std::min({n, kMaxGraphTexts, static_cast<int>(texts.size())});
      for (int k = 0; k < g->textCount; ++k) {
        g->texts[static_cast<std::size_t>(k)] = padded(texts[static_cast<std::size_t>(k)], kGraphTextLength);
      }
      if (n <= 0) g->textCount = n;
      break;
    }
    default: unimplemented("DWOPTX", option, 2); break;
  }
}

void DWOCON(std::string_view option, float& min, float& max, float& step) {
  GraphOptions* g = graph("DWOCON");
  if (g == nullptr) return;
  const char letter = letterOf(option);
  // The option is checked before the curve list, so an unknown option is reported even for an
  // empty graph.
  if (letter != 'G' && letter != 'P') {
    MSGPUT("DWOCON called with unimplemented option:");
    MSGAPT(1, option);
    MSGUSE(2);
    return;
  }
  // Contour levels are stored with a curve, so there must be one. Reading from an empty graph
  // leaves the arguments unchanged without a message; only setting gives a warning.
  if (g->count == 0) {
    if (letter == 'P') {
      MSGPUT("DWOCON called while no curve is active.");
      MSGPUT("Setting of contour levels ignored.");
      MSGUSE(2);
    }
    return;
  }
  CurveSlot& last = g->slots[static_cast<std::size_t>(g->count)];
  if (letter == 'G') {
    min = last.levelMin;
    max = last.levelMax;
    step = last.levelStep;
    return;
  }
  // The step must lead from min towards max. 0 to 10 by 2 gives 20 and passes, as does 10 to 0 by
  // -2; 0 to 10 by -1 gives -10 and is refused, and so are equal limits. The old levels then
  // remain.
  if (step == 0 || (max - min) * step <= 0) {
    MSGPUT("DWOCON called with unusable contour levels:");
    MSGPUT("Min:");
    MSGAPR(1, min, "Pretty", 0);
    MSGAPT(2, "Max:");
    MSGAPR(1, max, "Pretty", 0);
    MSGAPT(2, "Step:");
    MSGAPR(1, step, "Pretty", 0);
    MSGPUT("This setting is ignored.");
    MSGUSE(2);
    return;
  }
  last.levelMin = min;
  last.levelMax = max;
  last.levelStep = step;
}

void DWOGAD(std::string_view option, FText adjustment) {
  GraphOptions* g = graph("DWOGAD");
  if (g == nullptr) return;
  switch (letterOf(option)) {
    case 'G': putText(adjustment, g->adjust == 1 ? "Adjust" : "Fixed"); break;
    case 'P': {
      // The first letter is enough, in either case; any other text is reported and leaves the
      // setting alone.
      const char a = adjustment.empty() ? ' ' : upperAscii(adjustment[0]);
      if (a == 'A') {
        g->adjust = 1;
      } else if (a == 'F') {
        g->adjust = 0;
      } else {
        MSGPUT("DWOGAD called with illegal CADJ:");
        MSGAPT(1, view(adjustment));
        MSGUSE(5);
      }
      break;
    }
    default: unimplemented("DWOGAD", option, 5); break;
  }
}

void DWACUR(int n, std::span<const float> x, std::span<const float> y, std::string_view legend,
            std::string_view type, int& xid, int& yid, int& curve, int& status) {
  status = 0;
  // The numbers start at -1 and are filled in one by one, so after a failure they show how far the
  // call came: a valid xid with yid at -1 means the second vector failed. With n of zero or below
  // all stay -1 and the status is 0.
  xid = yid = curve = -1;
  if (n <= 0) return;
  int id = 0;
  DWSVEC(id, n, x, status);
  if (status != 0) return;
  xid = id;
  // DWSVEC has put the first vector's number into id, so it is cleared to start the second call
  // like the first.
  id = 0;
  DWSVEC(id, n, y, status);
  if (status != 0) return;
  yid = id;
  DWNCUR(xid, yid, -1, -1, legend, curve, status);
  // If adding the curve to the graph fails, the status comes from DWOCUR, while curve still names
  // the curve that was made.
  if (status == 0) DWOCUR("ADD", curve, type, status);
}

}  // namespace wr
