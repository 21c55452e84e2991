// drawing/colours.cpp: the named-colour table and its ramps, its loading
// into the kernel's colour table, the colours of object kinds per display,
// the colour sources of the primitives, and the colour rule that turns a
// stored colour into a kernel colour index.
#include <algorithm>
#include <array>
#include <string>

#include "common/messag.h"
#include "common/txtlib.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/primitives.h"

namespace wr {

using namespace dw;

namespace {

// One entry of the default palette. Hue is in degrees on the table's own scale, lightness and
// saturation are percentages; DWWCTB converts all three when it loads the kernel.
struct BuiltIn {
  std::string_view name;
  float h, l, s;
};
// Hue on the table's scale: blue 0, red 120, green 240.
constexpr std::array<BuiltIn, 34> kDefaultColours{{
    {"BACKGROUND", 0, 0, 0},          {"ANTI-BACKGROUND", 0, 100, 0}, {"RED", 120, 50, 100},
    {"GREEN", 240, 50, 100},          {"BLUE", 0, 50, 100},           {"CYAN", 300, 50, 100},
    {"MAGENTA", 60, 50, 100},         {"YELLOW", 180, 50, 100},       {"ORANGE", 150, 50, 100},
    {"YELLOW-GREEN", 210, 50, 100},   {"TURQUOISE", 270, 50, 100},    {"CYAN-BLUE", 330, 50, 100},
    {"VIOLET", 30, 50, 100},          {"PURPLE", 90, 50, 100},        {"DARK-GREY", 0, 33, 0},
    {"LIGHT-GREY", 0, 66, 0},         {"REDDISH-BROWN", 120, 50, 50}, {"ABSINTHE", 180, 50, 50},
    {"GREYISH-GREEN", 240, 50, 50},   {"STEEL-GREY", 300, 50, 50},    {"LAVENDER", 0, 50, 50},
    {"GREYISH-MAGENTA", 60, 50, 50},  {"DARK-RED", 120, 25, 100},     {"DARK-GREEN", 240, 25, 100},
    {"DARK-BLUE", 0, 25, 100},        {"DIM-RED", 120, 75, 100},      {"DIM-GREEN", 240, 75, 100},
    {"DIM-BLUE", 0, 75, 100},         {"VERY-DARK-GREY", 0, 14, 0},   {"MEDIUM-DARK-GREY", 0, 44, 0},
    {"MEDIUM-LIGHT-GREY", 0, 56, 0},  {"VERY-LIGHT-GREY", 0, 86, 0},  {"BLACK", 0, 0, 0},
    {"WHITE", 0, 100, 0},
}};

// Default colour indices of the object kinds 1 to 8, and of the n-th curve.
constexpr std::array<int, 9> kObjectDefaults{0, 1, 1, 1, 1, 7, 5, 2, 1};
// Indexed by (n - 1) % 13 in DWWGCO, so curve 1 takes colour 7, curve 2 colour 5, and curve 14
// starts again at 7.
constexpr std::array<int, 13> kCurveCycle{7, 5, 3, 1, 6, 2, 4, 8, 9, 10, 11, 12, 13};

// The order matters: DWOCOL uses the 1-based position found here as the object kind, compares it
// with the kObj constants and indexes ColourRecord::object with it.
constexpr std::array<std::string_view, 9> kObjects{"POINT",        "LINE",         "POLYGON-SURFACE",
                                                   "POLYGON-EDGE", "ELEMENT-CENTROID", "ELEMENT-NODE",
                                                   "ELEMENT-EDGE", "TEXT",         "CURVE"};
// The 1-based position indexes both ColourRecord::source and kPrimitiveObject, so the three must
// stay in the same order.
constexpr std::array<std::string_view, 5> kPrimitives{"POINT", "LINE", "POLYGON-SURFACE", "POLYGON-EDGE",
                                                      "TEXT"};
// Position 1 is stored as source 0; positions 2 to 4 map to consecutive kinds from kObjCentroid,
// so the element names must keep this order.
constexpr std::array<std::string_view, 4> kSources{"DEFAULT", "ELEMENT-CENTROID", "ELEMENT-NODE",
                                                   "ELEMENT-EDGE"};
// The object kind of each primitive.
constexpr std::array<int, 6> kPrimitiveObject{0, kObjPoint, kObjLine, kObjSurface, kObjEdge, kObjText};

// The logo's blue and green, as red, green and blue fractions.
constexpr std::array<float, 3> kLogoBlue{0.05f, 0.32f, 0.66f};
constexpr std::array<float, 3> kLogoGreen{0.12f, 0.62f, 0.30f};

std::string upper(std::string_view text) {
  std::string r(trimmedView(text));
  for (char& c : r) c = upperAscii(c);
  return r;
}

// A blank name gives 0 without a search. Callers treat every result of 0 or less as not found.
int find(std::string_view name, std::span<const std::string_view> list) {
  if (trimmedView(name).empty()) return 0;
  return TXFIND(trimmedView(name), list, static_cast<int>(list.size()));
}

// The position (1-based) of the colour name in the table, 0 when none.
int colourPosition(std::string_view name) {
  // Names are copied in table order, unnamed ramp entries included, so that a position found is
  // the colour index plus one.
  const ColourTable& t = dwState().colours;
  std::vector<std::string> names;
  names.reserve(t.entries.size());
  for (const NamedColour& c : t.entries) names.push_back(c.name);
  if (trimmedView(name).empty()) return 0;
  const int p = TXFIND(trimmedView(name), std::span<const std::string>(names), static_cast<int>(names.size()));
  return p > 0 ? p : 0;
}

// Indexes with selNumber as it stands, so a display must be selected first; DWOCOL and DWWCIN make
// that check before they call it.
ColourRecord& record() { return dwState().colourRecords[static_cast<std::size_t>(dwState().selNumber)]; }

}  // namespace

namespace dw {

// With elements false the centroid, node and element-edge colours survive the reset. Curve colours
// are not touched either way, as they live in the slots of the graph.
void resetDisplayColours(int number, bool elements) {
  ColourRecord& r = dwState().colourRecords[static_cast<std::size_t>(number)];
  for (int k : {kObjPoint, kObjLine, kObjSurface, kObjEdge, kObjText}) r.object[static_cast<std::size_t>(k)] = kDefault;
  r.edges.fill(kDefault);
  for (int& src : r.source) src = 0;
  if (elements) {
    for (int k : {kObjCentroid, kObjNode, kObjElementEdge}) r.object[static_cast<std::size_t>(k)] = kDefault;
  }
}

// Source 0 means the primitive's own object kind. Any other source replaces the kind altogether,
// so both the stored colour and the default used for kDefault come from that element object.
int primitiveColour(int primitive) {
  const ColourRecord& r = record();
  const int source = r.source[static_cast<std::size_t>(primitive)];
  const int object = source == 0 ? kPrimitiveObject[static_cast<std::size_t>(primitive)] : source;
  return DWWGCO(object, r.object[static_cast<std::size_t>(object)]);
}

}  // namespace dw

// Rebuilds the table in memory only; DWWCTB has to run afterwards for the kernel to see it. An
// unrecognised option keeps the entries but still resets the logo indices, foreground and honoured
// colour.
void DWWCDF(std::string_view option, int count, std::span<const std::string> names,
            std::span<const float> hls) {
  DwState& s = dwState();
  ColourTable& t = s.colours;
  const std::string_view o = trimmedView(option);
  // The ramps and the specified colours keep the first two entries: the
  // count is cut so that all of them fit the table.
  count = std::min(count, kColourTableSize - 2);
  t.logo1 = t.logo2 = -1;
  if (o == "Default") {
    t.entries.clear();
    for (const BuiltIn& c : kDefaultColours) t.entries.push_back({std::string(c.name), c.h, c.l, c.s});
  } else if (o.substr(0, 4) == "Mono") {
    // The word after "Mono" (five characters at most) names the tint;
    // anything else is grey.
    std::string_view tint = o.substr(4);
    while (!tint.empty() && tint.front() == ' ') tint.remove_prefix(1);
    // The cut comes before the comparison, which is case-sensitive: "Mono Greenish" leaves "Green"
    // and gives the green ramp, while "Mono green" gives grey.
    tint = trimmedView(tint.substr(0, 5));
    float hue = 0, saturation = 0;
    if (tint == "Red") {
      hue = 120;
      saturation = 100;
    } else if (tint == "Green") {
      hue = 240;
      saturation = 100;
    } else if (tint == "Blue") {
      hue = 0;
      saturation = 100;
    }
    t.entries.resize(2);
    const int n = std::max(count, 0);
    for (int k = 0; k < n; ++k) {
      // Runs evenly from light to dark, 86 down to 14: three steps give 86, 50 and 14. A single
      // step is handled apart because n - 1 would divide by zero.
      const float lightness = n == 1 ? 86.0f : 86.0f - 72.0f * static_cast<float>(k) / static_cast<float>(n - 1);
      t.entries.push_back({std::string(), hue, lightness, saturation});
    }
  } else if (o == "Specified") {
    // Limited by the names and by complete triples in hls: a count of 5 with 4 names and 9 values
    // gives 3 colours.
    const int n = std::clamp(count, 0, static_cast<int>(std::min(names.size(), hls.size() / 3)));
    t.entries.resize(2);
    for (int k = 0; k < n; ++k) {
      const std::size_t i = static_cast<std::size_t>(k);
      t.entries.push_back({upper(names[i]).substr(0, 20), hls[3 * i], hls[3 * i + 1], hls[3 * i + 2]});
    }
  }
  const int total = static_cast<int>(t.entries.size());
  // The logo colours go behind the table, so they move with its size: 34 entries give 35 and 36.
  // With more than 255 entries both stay -1 and DWWCTB skips them.
  if (total <= 255) {
    t.logo1 = total + 1;
    t.logo2 = total + 2;
  }
  s.foreground = 1;
  s.honoured = 0;
}

void DWWCTB() {
  if (DWWCHK("Colour Init", false, 1, "DWWCTB")) return;
  const ColourTable& t = dwState().colours;
  const int n = static_cast<int>(t.entries.size());
  // Entries 0 and 1 are not sent to the kernel; loading starts at index 2, which keeps table
  // positions and kernel indices equal.
  if (n > 2) {
    std::vector<float> h, l, sat;
    for (int k = 2; k < n; ++k) {
      const NamedColour& c = t.entries[static_cast<std::size_t>(k)];
      // Turns the table's hue into one with red at 0: red 120 becomes 0, green 240 becomes 120,
      // and blue 0 becomes -120, wrapped to 240.
      float hue = c.hue - 120;
      if (hue < 0) hue += 360;
      h.push_back(hue);
      l.push_back(c.lightness / 100);
      sat.push_back(c.saturation / 100);
    }
    (void)COTHLS(2, h, l, sat, n - 2);
  }
  if (t.logo1 >= 0 && t.logo2 >= 0) HLXCOL(t.logo1, t.logo2);
}

void HLXCOL(int index1, int index2) {
  (void)COTRGB(index1, std::span(&kLogoBlue[0], 1), std::span(&kLogoBlue[1], 1), std::span(&kLogoBlue[2], 1), 1);
  (void)COTRGB(index2, std::span(&kLogoGreen[0], 1), std::span(&kLogoGreen[1], 1), std::span(&kLogoGreen[2], 1),
               1);
}

// GET writes the colour's name into colour; any other option stores the colour named there. Stored
// values are 0-based table indices or kDefault, not names, so rebuilding the table changes what
// they refer to.
void DWOCOL(std::string_view option, std::string_view object, int number, FText colour) {
  if (DWWCHK("Selected DIS", false, 1, "DWOCOL")) return;
  const int kind = find(object, kObjects);
  if (kind <= 0) {
    MSGPUT("DWOCOL called with illegal OBJECT:");
    MSGAPT(1, object);
    MSGUSE(2);
    return;
  }
  // Curve colours belong to the selected graph, so this check must come before g is dereferenced
  // for the slot.
  if (kind == kObjCurve && DWWCHK("Selected GRA", false, 1, "DWOCOL")) return;
  ColourRecord& r = record();
  GraphOptions* g = selectedGraph();
  const int slot = kind == kObjCurve ? slotOf(*g, number) : 0;
  if (trimmedView(option) == "GET") {
    int stored = kDefault;
    if (kind == kObjEdge) {
      if (number < 1 || number > 10) {
        MSGPUT("DWOCOL called with GET and illegal polygon");
        MSGAPT(1, "edge number:");
        MSGAPI(1, number);
        MSGUSE(2);
        putText(colour, "");
        return;
      }
      stored = r.edges[static_cast<std::size_t>(number)];
    } else if (kind == kObjCurve) {
      if (slot == 0) {
        putText(colour, "");
        return;
      }
      stored = g->slots[static_cast<std::size_t>(slot)].colour;
    } else {
      stored = r.object[static_cast<std::size_t>(kind)];
    }
    const auto& entries = dwState().colours.entries;
    // kDefault is tested before the range. An index beyond the table, as after a switch to a
    // shorter one, reads back as blank, and so does an unnamed ramp entry.
    if (stored == kDefault) {
      putText(colour, "DEFAULT");
    } else if (stored < 0 || stored >= static_cast<int>(entries.size())) {
      putText(colour, "");
    } else {
      putText(colour, upper(entries[static_cast<std::size_t>(stored)].name));
    }
    return;
  }
  int stored = kDefault;
  const std::string_view name = view(colour);
  const int p = colourPosition(name);
  // The table is searched before the word DEFAULT is considered. Position 3, RED in the default
  // table, is stored as 2. A blank name is neither, so it is refused with nothing stored.
  if (p > 0) {
    stored = p - 1;
  } else if (upper(name) != "DEFAULT") {
    MSGPUT("DWOCOL called with illegal COLOUR:");
    MSGAPT(1, name);
    MSGUSE(2);
    return;
  }
  if (kind == kObjEdge) {
    // A number below 1 sets all ten edges at once; one above 10 changes nothing and gives no
    // message, unlike GET.
    if (number < 1) {
      for (int k = 1; k <= 10; ++k) r.edges[static_cast<std::size_t>(k)] = stored;
    } else if (number <= 10) {
      r.edges[static_cast<std::size_t>(number)] = stored;
    }
  } else if (kind == kObjCurve) {
    if (slot > 0) g->slots[static_cast<std::size_t>(slot)].colour = stored;
  } else {
    r.object[static_cast<std::size_t>(kind)] = stored;
  }
}

void DWWCIN(std::string_view primitive, std::string_view object) {
  if (DWWCHK("Selected DIS", false, 1, "DWWCIN")) return;
  const int p = find(primitive, kPrimitives);
  if (p <= 0) {
    MSGPUT("DWWCIN called with illegal primitive:");
    MSGAPT(1, primitive);
    MSGUSE(2);
    return;
  }
  const int o = find(object, kSources);
  if (o <= 0) {
    MSGPUT("DWWCIN called with illegal high-level object:");
    MSGAPT(1, object);
    MSGUSE(2);
    return;
  }
  // DEFAULT becomes 0, which primitiveColour reads as the primitive's own kind; ELEMENT-NODE,
  // position 3, becomes kObjCentroid + 1.
  record().source[static_cast<std::size_t>(p)] = o == 1 ? 0 : kObjCentroid + o - 2;
}

// A negative object is the n-th curve as -n, which is how DWDCUR passes a curve's ordinal; 1 to 8
// are the object kinds.
int DWWGCO(int object, int colour) {
  const DwState& s = dwState();
  // With colour off, everything is drawn in the foreground except the one honoured index, which
  // DWWCDF sets to 0, the background entry.
  if (!s.colourInUse && colour != s.honoured) return s.foreground;
  // An explicit colour returns before object is looked at, so DWDCUR can pass object 0 with the
  // foreground colour without causing the message below.
  if (colour >= 0) return colour;
  if (object < 0) return kCurveCycle[static_cast<std::size_t>((-object - 1) % 13)];
  if (object >= 1 && object <= 8) return kObjectDefaults[static_cast<std::size_t>(object)];
  MSGPUT("Illegal use of DWWGCO: Trying to get a");
  MSGPUT("default colour for an unknown object");
  MSGPUT("number:");
  MSGAPI(1, object);
  MSGUSE(2);
  return s.foreground;
}

void DWWCOL(int object, int colour) { (void)COTIND(DWWGCO(object, colour)); }

}  // namespace wr
