// graphics/drivers/cgm/cgm_attributes.cpp: the attribute elements, written
// only when their value changed in the picture, the requested values the
// attribute commands set, fill styles, and the colour and pattern tables.
#include <array>
#include <cmath>
#include <cstdint>

#include "graphics/drivers/cgm/cgm_state.h"

namespace wr::cgm {
namespace {

// The built-in two-colour patterns: 8 rows of 8 cells, the most
// significant bit the first cell of a row.
constexpr std::array<std::array<std::uint8_t, 8>, 12> kPatterns{{
    {0x88, 0x50, 0x22, 0x50, 0x88, 0x00, 0x22, 0x00},
    {0xF8, 0x88, 0x88, 0x88, 0xF8, 0x00, 0x02, 0x00},
    {0x10, 0x28, 0x44, 0x92, 0x44, 0x28, 0x10, 0x01},
    {0x8F, 0x50, 0x20, 0x50, 0x8F, 0x88, 0x88, 0x88},
    {0x08, 0x08, 0x3E, 0x22, 0xE3, 0x22, 0x3E, 0x08},
    {0x1C, 0x22, 0x41, 0x80, 0x80, 0x80, 0x41, 0x22},
    {0x18, 0x24, 0x42, 0x81, 0x18, 0x24, 0x42, 0x81},
    {0x88, 0x44, 0x22, 0x11, 0x11, 0x22, 0x44, 0x88},
    {0x1F, 0x11, 0x11, 0x11, 0xF1, 0x11, 0x11, 0x11},
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},
    {0x88, 0x50, 0x20, 0x10, 0x08, 0x04, 0x02, 0x05},
    {0x11, 0x0A, 0x04, 0x08, 0x10, 0x20, 0x40, 0xA0},
}};

// The position in this list is the interior style less one, so styles 1 to 5 are written with the
// enumeration values 0 to 4. startFillArea uses styles 1 to 4.
constexpr std::array<std::string_view, 5> kInteriorStyles{"HOLLOW", "SOLID", "PAT", "HATCH", "EMPTY"};

// An integer attribute element when the value differs from the cache.
bool integerAttribute(int element, int& cached, int value) {
  // The comparison is with the value last written in this picture, so a repeated request adds
  // nothing to the metafile.
  if (value == cached) return false;
  beginElement(5, element);
  putInt(value);
  endElement();
  cached = value;
  return true;
}

// The cache keeps the last value written, not the last one asked for, so several steps below 1e-5
// add up and are written once their sum exceeds the tolerance.
bool realAttribute(int element, double& cached, double value) {
  if (std::fabs(value - cached) <= 1e-5) return false;
  beginElement(5, element);
  putReal(value);
  endElement();
  cached = value;
  return true;
}

// PATTERN TABLE entry p + 8 for built-in pattern p in colours i (set bits)
// and j (clear bits); patterns from 13 exchange the two.
void builtinPattern(int p, int j, int i) {
  State& s = state();
  flushPolyline();
  // Patterns 13 to 24 reuse the twelve bitmaps: p = 13 takes row set 0 again, with the set and
  // clear colours exchanged below.
  const auto& rows = kPatterns[static_cast<std::size_t>((p <= 12 ? p : p - 12) - 1)];
  const int set = p <= 12 ? i : j;
  const int clear = p <= 12 ? j : i;
  beginElement(5, 32);
  putInt(p + 8);
  putInts(std::array{8, 8});
  putInt(0);
  if (s.variant == kCharacter) putInt(0);
  // The length covers 16-bit index, column count, row count and precision (8 bytes) plus 64 cells
  // of two bytes: 8 + 128 = 136. It is given before the cells because writeOutIfFull may send off
  // part of the element while the rows are still being added.
  setLength(136);
  for (std::uint8_t bits : rows) {
    if (s.variant != kClearText) writeOutIfFull();
    std::array<int, 8> cells{};
    // Shifting by 7 - c reads the row from its top bit, so 0x88 sets cells 0 and 4.
    for (int c = 0; c < 8; ++c) cells[static_cast<std::size_t>(c)] = (bits >> (7 - c)) & 1 ? set : clear;
    putInts(cells);
  }
  endElement();
}

}  // namespace

// Returns true only when an element was written. The names CLWIDT, CMARSZ and IPSIZ ignore the
// argument and take their values from the state block, so the state must be set before the call.
// An unknown name writes nothing.
bool setAttribute(std::string_view name, int value) {
  State& s = state();
  AttributeCache& c = s.cache;
  if (name == "IPLTYP") return integerAttribute(2, c.lineType, value);
  if (name == "CLWIDT") return realAttribute(3, c.lineWidth, s.lineWidth);
  if (name == "IPLCOL") return integerAttribute(4, c.lineColour, value);
  if (name == "IMKTYP") return integerAttribute(6, c.markerType, value);
  if (name == "CMARSZ") return realAttribute(7, c.markerSize, s.markerSize);
  if (name == "IMKCOL") return integerAttribute(8, c.markerColour, value);
  if (name == "IFONTC") return integerAttribute(10, c.font, value);
  if (name == "ILANGC") return integerAttribute(19, c.charSet, value);
  if (name == "ITXCOL") return integerAttribute(14, c.textColour, value);
  if (name == "IFAIS") {
    if (value == c.interiorStyle) return false;
    beginElement(5, 22);
    const bool known = value >= 1 && value <= 5;
    putKeyword(known ? kInteriorStyles[static_cast<std::size_t>(value - 1)] : "HOLLOW", value - 1);
    endElement();
    c.interiorStyle = value;
    return true;
  }
  if (name == "IFACI") return integerAttribute(23, c.fillColour, value);
  if (name == "IHTCH") return integerAttribute(24, c.hatch, value);
  if (name == "IPATT") return integerAttribute(25, c.pattern, value);
  // The pattern size has no cache entry and is written on each call; startFillArea compares the
  // cell counts first to avoid repeats. The four reals are the height vector and then the width
  // vector, so 8 cells at a step of 1/512 give 0.015625 along each axis.
  if (name == "IPSIZ") {
    beginElement(5, 33);
    putReal(0);
    putReal(s.patternNy * s.stepY);
    putReal(s.patternNx * s.stepX);
    putReal(0);
    endElement();
    return true;
  }
  return false;
}

// Only the request is stored here; the colour elements are written when something is drawn. An
// index above 255 becomes 1.
void selectColour(int index) { state().colour = index <= 255 ? index : 1; }

// Codes 1 and 2 both give type 1, code 3 gives 3 and code 4 gives 2. A code above 6 is passed on
// as a negative type, so 7 becomes -7. The code itself is kept unchanged in lineCode.
void setLineType(int code) {
  static constexpr std::array<int, 6> kTypes{1, 1, 3, 2, 4, 5};
  State& s = state();
  s.lineCode = code;
  // The kernel's code 0 draws nothing; it keeps solid lines.
  s.cgmLineType = code >= 1 && code <= 6 ? kTypes[static_cast<std::size_t>(code - 1)] : (code > 6 ? -code : 1);
}

// The scale has two slopes: up to 128 the width is w / 128, so 64 gives 0.5 and 128 gives 1.0;
// above that each step adds 1/16, so 129 gives 1.125.
void setLineWidthCode(int w) { state().lineWidth = w <= 128 ? w * 0.0078125 : (w - 127) * 0.0625 + 1; }

// An argument of 25 gives 2.5, and 0 is raised to 0.1 so that a line keeps some width.
void setLineWidthTenths(int w) { state().lineWidth = std::max(w * 0.1, 0.1); }

void setMarkerSize(double r) {
  State& s = state();
  const double q = s.metric ? 0.3 : 0.003;
  double size = r * s.sx;
  if (size < q / 3.1) size = q;
  s.markerSize = size;
}

// The whole command word is needed, since both values lie above its low eight bits: 0x500 gives
// extension 1 and mode 1. They stay in force for later calls of startFillArea.
void setFillParameters(int word) {
  State& s = state();
  s.fillExtension = word >> 10;
  s.fillMode = (word >> 8) & 3;
}

// Chooses the fill for the polygon that follows: 1 is solid, 2 hollow, 3 to 10 a user pattern, and
// 128 upwards a hatch in fill mode 1 or else a built-in pattern. Numbers outside these cases stay
// hollow.
void startFillArea(int n) {
  State& s = state();
  flushPolyline();
  int style = 1;
  int index = 0;
  int nx = 0, ny = 0;
  bool patterned = false;
  if (n == 1 || n == 2) {
    style = n == 1 ? 2 : 1;
  } else {
    // The extension carries numbers beyond one byte: n = 200 with extension 2 becomes 456.
    if (n >= 128) n += 128 * s.fillExtension;
    if (s.fillMode == 1) {
      if (n >= 128) {
        style = 4;
        setAttribute("IHTCH", n - 127);
      }
    } else if (n >= 3 && n <= 10) {
      style = 3;
      index = n - 2;
      nx = s.userPatternSize[static_cast<std::size_t>(index - 1)][0];
      ny = s.userPatternSize[static_cast<std::size_t>(index - 1)][1];
      patterned = true;
    } else if (n >= 128) {
      style = 3;
      // There are 24 patterns for each of 28 colour pairs, so q runs from 0 to 671. For n = 200, q
      // is 72, p is 1 and k is 4; the loop below then ends with i = 3 and k = 1, which gives the
      // pair (3, 0).
      int q = n - 128;
      if (q > 671) q = 0;
      const int p = q % 24 + 1;
      // The k-th pair (i, j) with 0 <= j < i <= 7, by rising i, then j.
      int k = q / 24 + 1, i = 1;
      while (k > i) {
        k -= i;
        ++i;
      }
      const int j = k - 1;
      // Each built-in pattern has one table entry, whatever its colours, so the entry must be
      // defined again when the pair changes. As i is at least 1 a real key is never 0, and the
      // zeros set by open() force the first definition.
      int& key = s.patternKey[static_cast<std::size_t>(p - 1)];
      if (key != i + 8 * j) {
        key = i + 8 * j;
        builtinPattern(p, j, i);
      }
      index = p + 8;
      nx = ny = 8;
      patterned = true;
    }
  }
  if (patterned) {
    // The size is compared here because setAttribute does not cache it; the -1 set at the open
    // makes the first pattern differ.
    if (nx != s.patternNx || ny != s.patternNy) {
      s.patternNx = nx;
      s.patternNy = ny;
      setAttribute("IPSIZ", 0);
    }
    setAttribute("IPATT", index);
  }
  setAttribute("IFAIS", style);
  // Pattern cells carry their own colour indices, so the fill colour is written only for the other
  // styles.
  if (style != 3) setAttribute("IFACI", s.colour);
  s.polygon = true;
  s.vertices.clear();
}

void colourTableCommand(std::span<const int> words) {
  if (words.empty() || words[0] > 255) return;
  // A polyline drawn before the change keeps the colours it was drawn in.
  flushPolyline();
  std::vector<Rgb> colours;
  // Words after the start index are taken in threes, and an incomplete last triple is dropped:
  // five words give one colour.
  for (std::size_t k = 1; k + 2 < words.size(); k += 3) colours.push_back(Rgb{words[k], words[k + 1], words[k + 2]});
  writeColourTable(words[0], colours);
}

void patternTableCommand(std::span<const int> words) {
  State& s = state();
  if (words.size() < 3) return;
  const int w = words[0];
  // Table entries 1 to 8 belong to fill numbers 3 to 10, the same offset of 2 that startFillArea
  // uses.
  const int entry = (w & 255) - 2;
  if (entry < 1 || entry > 8) return;
  flushPolyline();
  // A definition may span several commands. The first writes the sizes and leaves the element
  // open; later ones add only cells, and their size words are skipped.
  if (!s.patternOpen) {
    s.patternOpen = true;
    s.userPatternSize[static_cast<std::size_t>(entry - 1)] = {words[1], words[2]};
    beginElement(5, 32);
    putInt(entry);
    putInts(std::array{words[1], words[2]});
    putInt(0);
    if (s.variant == kCharacter) putInt(0);
  }
  const auto cells = words.subspan(3);
  // Cells go out in groups of eight so that the buffer can be emptied between groups; 20 cells
  // make groups of 8, 8 and 4.
  for (std::size_t i = 0; i < cells.size(); i += 8) {
    if (s.variant != kClearText) writeOutIfFull();
    putInts(cells.subspan(i, std::min<std::size_t>(8, cells.size() - i)));
  }
  // Zero above the low byte marks the last command of the definition; until it comes the element
  // must stay open.
  if ((w >> 8) == 0) {
    endElement();
    s.patternOpen = false;
  }
}

}  // namespace wr::cgm
