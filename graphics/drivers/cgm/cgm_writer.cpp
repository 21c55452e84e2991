// graphics/drivers/cgm/cgm_writer.cpp: element framing and parameter
// writers of the three encodings, and the output buffer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "graphics/drivers/cgm/cgm_state.h"
#include "platform/record_io.h"

namespace wr::cgm {
namespace {

// Element names of the clear-text encoding by class, in element order from 1.
constexpr std::string_view kClass0[] = {"Beg_MF", "End_MF", "BegPic", "BegPicBody", "EndPic"};
constexpr std::string_view kClass1[] = {"MF_Version",   "MF_Desc",       "VDC_Type",     "INTEGER_Prec",
                                        "REAL_Prec",    "INDEX_Prec",    "ColrPrec",     "ColrIndexPrec",
                                        "MaxColrIndex", "ColrValueExt",  "MF_ElemList",  "BegMF_Defaults ;",
                                        "FontList",     "CharSetList",   "CharCoding"};
constexpr std::string_view kClass2[] = {"ScaleMode",     "ColrMode", "LineWidthMode", "MarkerSizeMode",
                                        "EdgeWidthMode", "VDC_Ext",  "BackColr"};
constexpr std::string_view kClass3[] = {"VDC_IntegerPrec", "VDC_RealPrec", "AUX_Colr",
                                        "Transparency",    "ClipRect",     "Clip"};
constexpr std::string_view kClass4[] = {"Line",    "DisjtLine", "Marker",      "Text",        "RestrText",
                                        "ApndText", "Polygon",  "PolygonSet",  "CellArray",   "GDP",
                                        "Rect",    "Circle",    "Arc3pt",      "Arc3ptClose", "ArcCtr",
                                        "ArcCtrClose", "Ellipse", "EllipArc",  "EllipArcClose"};
constexpr std::string_view kClass5[] = {
    "LineIndex",  "LineType",     "LineWidth",     "LineColr",   "MarkerIndex",  "MarkerType",
    "MarkerSize", "MarkerColr",   "TextIndex",     "TextFontIndex", "TextPrec",  "CharExpan",
    "CharSpace",  "TextColr",     "CharHeight",    "CharOri",    "TextPath",     "TextAlign",
    "CharSetIndex", "AltCharSetIndex", "FillIndex", "IntStyle",  "FillColr",     "HatchIndex",
    "PatIndex",   "EdgeIndex",    "EdgeType",      "EdgeWidth",  "EdgeColr",     "EdgeVis",
    "FillRefPt",  "PatTable",     "PatSize",       "ColrTable",  "ASF"};
constexpr std::string_view kClass6[] = {"ESCAPE"};
constexpr std::string_view kClass7[] = {"Message", "ApplData"};

std::string_view clearTextName(int cls, int element) {
  auto pick = [element](auto const& names) -> std::string_view {
    const int n = static_cast<int>(std::size(names));
    // Element numbers start at 1, so (4, 1) gives "Line"; a number outside the table gives an
    // empty name.
    return element >= 1 && element <= n ? names[element - 1] : std::string_view{};
  };
  switch (cls) {
    case 0: return pick(kClass0);
    case 1: return pick(kClass1);
    case 2: return pick(kClass2);
    case 3: return pick(kClass3);
    case 4: return pick(kClass4);
    case 5: return pick(kClass5);
    case 6: return pick(kClass6);
    case 7: return pick(kClass7);
    default: return {};
  }
}

void record(std::string_view line) {
  State& s = state();
  if (s.channel <= 0) return;
  const int status = rio::writeLine(s.channel, line);
  // Only the first failure is kept, so a later one cannot hide the original status.
  if (status != 0 && s.recordError == 0) s.recordError = status;
}

// The first byte that must stay in the buffer: the header of an element
// whose length is still to be patched in.
std::size_t firstHeld() {
  const State& s = state();
  std::size_t keep = s.buf.size();
  if (s.variant == kBinary) {
    if (!s.lengthDone) keep = std::min(keep, s.mark);
    // Elements nested in the defaults are complete in themselves, but the enclosing header still
    // waits for its length. Nothing from that header on may leave.
    if (s.defaults) keep = std::min(keep, s.savedMark);
  }
  return keep;
}

// The 16-bit word at the buffer's end, high byte first.
void putWord(int value) {
  State& s = state();
  // Negative values go out in two's complement: -2 gives FF FE.
  s.buf.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
  s.buf.push_back(static_cast<unsigned char>(value & 0xFF));
}

// A real cut to the range every encoding declares; not a number is 0.
double clampReal(double v) {
  if (!std::isfinite(v)) return v > 0 ? 32767.0 : (v < 0 ? -32767.0 : 0.0);
  return std::clamp(v, -32767.0, 32767.0);
}

// The clear-text real: 11 characters, five significant digits; values from
// 0.1 to below 100000 in magnitude without an exponent.
std::string clearReal(double v) {
  v = clampReal(v);
  const double a = std::fabs(v);
  if (a == 0) return "     0.0000";
  char text[32];
  if (a >= 0.1 && a < 1e5) {
    // The decimals shrink as the integer part grows: 0.5 gives "0.50000", 123.456 gives "123.46"
    // and 12345.6 gives "12346.", where the # flag keeps the point. All are padded on the left to
    // 11 characters.
    const int before = a < 1 ? 0 : static_cast<int>(std::floor(std::log10(a))) + 1;
    const int decimals = a < 1 ? 5 : std::max(0, 5 - before);
    std::snprintf(text, sizeof text, "%#11.*f", decimals, v);
    if (std::string_view(text).size() == 11) return text;
  }
  // Small magnitudes end here: 0.01 gives "1.0000E-02", padded to 11 characters.
  std::snprintf(text, sizeof text, "%11.4E", v);
  return text;
}

std::string clearInt(int v) {
  char text[16];
  std::snprintf(text, sizeof text, "%6d", v);
  return text;
}

}  // namespace

// ---- number formats of the byte encodings ----

void appendBasicInteger(std::vector<unsigned char>& to, long value, int groups) {
  // Writes sign and magnitude in 5-bit groups, most significant first. Only the low 5 * groups
  // bits are kept, so three groups hold magnitudes up to 32767 and higher bits are dropped.
  unsigned long m = value < 0 ? static_cast<unsigned long>(-value) : static_cast<unsigned long>(value);
  m &= (1UL << (5 * groups)) - 1;
  // A magnitude that masks to zero gets no sign, so there is no negative zero.
  const bool negative = value < 0 && m != 0;
  std::array<int, 9> g{};
  int n = 0;
  do {
    g[static_cast<std::size_t>(n++)] = static_cast<int>(m & 31);
    m >>= 5;
  } while (m != 0 && n < groups);
  // The first byte has only four value bits, as its fifth is the sign. A top group above 15
  // therefore needs a zero group in front, which can make the result one byte longer than groups.
  if (g[static_cast<std::size_t>(n - 1)] > 15) g[static_cast<std::size_t>(n++)] = 0;
  for (int i = n - 1; i >= 0; --i) {
    // Bit 0x20 says that more bytes follow, and 0x10 on the first byte marks a negative number.
    // 100 is 3 * 32 + 4 and gives 63 44; -20 needs the extra group and gives 70 54.
    int byte = 0x40 + g[static_cast<std::size_t>(i)];
    if (i > 0) byte += 0x20;
    if (i == n - 1 && negative) byte += 0x10;
    to.push_back(static_cast<unsigned char>(byte));
  }
}

void appendCharReal(std::vector<unsigned char>& to, double value) {
  value = clampReal(value);
  // The value becomes a count of 1/65536 units, cut towards zero. 0.5 is 32768 and gives 61 60 60
  // 40. The largest magnitude stays below 2^31, well within the 35 bits of seven groups.
  const long mantissa = static_cast<long>(std::fabs(value) * 65536.0);
  appendBasicInteger(to, value < 0 ? -mantissa : mantissa, 7);
}

void appendFixedReal(std::vector<unsigned char>& to, double value) {
  value = clampReal(value);
  // The whole part is rounded down, so the fraction is never negative: -1.25 is -2 plus 0.75 and
  // gives FF FE C0 00.
  const double whole = std::floor(value);
  const int w = static_cast<int>(whole);
  // For a tiny negative value the difference can round to exactly 1, which would give 65536 and
  // overflow the 16 bits.
  const int fraction = std::min(65535, static_cast<int>((value - whole) * 65536.0));
  to.push_back(static_cast<unsigned char>((w >> 8) & 0xFF));
  to.push_back(static_cast<unsigned char>(w & 0xFF));
  to.push_back(static_cast<unsigned char>((fraction >> 8) & 0xFF));
  to.push_back(static_cast<unsigned char>(fraction & 0xFF));
}

// ---- the output buffer ----


void writeOut() {
  // Hands over the front of the buffer up to what firstHeld keeps back, then moves the remaining
  // bytes and their offsets down together.
  State& s = state();
  if (s.variant == kClearText) return;
  const std::size_t n = firstHeld();
  if (n == 0) return;
  if (s.channel > 0) {
    s.out.put(std::string_view(reinterpret_cast<const char*>(s.buf.data()), n));
  }
  // Counted even without a channel, since endElement takes the parity of the file position from
  // this total.
  s.written += n;
  s.buf.erase(s.buf.begin(), s.buf.begin() + static_cast<std::ptrdiff_t>(n));
  // An offset may belong to an element that has already left. Stopping at zero keeps the unsigned
  // subtraction from wrapping round.
  s.mark -= std::min(s.mark, n);
  s.paramStart -= std::min(s.paramStart, n);
  s.savedMark -= std::min(s.savedMark, n);
  s.savedParamStart -= std::min(s.savedParamStart, n);
}

void completeFile() {
  State& s = state();
  if (s.variant != kClearText) {
    // A binary element whose length is still open stays behind in the buffer, so this is complete
    // only between elements.
    writeOut();
    if (s.channel > 0) s.out.flush();
  } else if (s.channel > 0) {
    const int status = rio::flush(s.channel);
    if (status != 0 && s.recordError == 0) s.recordError = status;
  }
}

void writeOutIfFull() {
  if (state().buf.size() > kFlushAt) writeOut();
}

// ---- element framing ----

void beginElement(int cls, int element) {
  State& s = state();
  switch (s.variant) {
    case kCharacter: {
      // An element boundary is a place to release bytes, before the new header goes in.
      writeOutIfFull();
      int first = 0x30 + cls;
      int second = 0x1F + element;
      // The first eleven primitives have a one-byte code: a polyline is 20 and a text 23.
      // Everything else takes two bytes.
      if (cls == 4 && element <= 11) {
        s.buf.push_back(static_cast<unsigned char>(0x1F + element));
        return;
      }
      if (cls == 4) {
        first = 0x34;
        second = 0x14 + element;
      } else if (cls == 5 && element >= 34) {
        first = 0x36;
        second = 0x0E + element;
      } else if (cls == 5 && element >= 21) {
        first = 0x36;
        second = 0x0B + element;
      } else if (cls == 5 && element >= 9) {
        second = 0x27 + element;
      } else if (cls == 6) {
        first = 0x37;
        second = element < 0 ? 0x30 : 0x1F + element;
      } else if (cls == 7) {
        first = 0x37;
        second = 0x20 + element;
      } else if (cls == 1 && element == 12) {
        second = s.defaults ? 0x2C : 0x2B;
        s.defaults = !s.defaults;
      } else if (cls == 1 && element > 12) {
        second = 0x20 + element;
      }
      s.buf.push_back(static_cast<unsigned char>(first));
      s.buf.push_back(static_cast<unsigned char>(second));
      return;
    }
    case kBinary: {
      if (cls == 1 && element == 12) {
        if (!s.defaults) {
          // Empties the buffer first, because everything from this header on is held until the
          // defaults are closed.
          writeOut();
          s.mark = s.buf.size();
          putWord(cls * 4096 + element * 32);
          putWord(0);
          s.paramStart = s.buf.size();
          // Each nested element overwrites mark and paramStart, so the outer header needs its own
          // copies.
          s.savedMark = s.mark;
          s.savedParamStart = s.paramStart;
          s.lengthDone = false;
          s.defaults = true;
        } else {
          // Closing writes no bytes. It makes the outer header current again with its length open,
          // and the endElement that follows measures across all the nested elements.
          s.mark = s.savedMark;
          s.paramStart = s.savedParamStart;
          s.lengthDone = false;
          s.defaults = false;
        }
        return;
      }
      writeOutIfFull();
      s.mark = s.buf.size();
      // The header always reserves four bytes: class, element and length bits in one word, then a
      // second word for a long length. A polyline starts as 40 20 00 00, and setLength fills in
      // the rest.
      putWord(cls * 4096 + element * 32);
      putWord(0);
      s.paramStart = s.buf.size();
      s.lengthDone = false;
      return;
    }
    case kClearText: {
      if (cls == 1 && element == 12) {
        record(s.defaults ? " EndMF_Defaults" : " BegMF_Defaults ;");
        s.defaults = !s.defaults;
        return;
      }
      record(std::string(" ") + std::string(clearTextName(cls, element)));
      return;
    }
  }
}

// Patches the header at mark, which must still be in the buffer; call it at most once for an
// element, before its bytes may leave. A length given in advance must match the parameters written
// later, since endElement does not measure again.
void setLength(std::size_t length) {
  State& s = state();
  if (s.variant != kBinary) return;
  unsigned char* h = s.buf.data() + s.mark;
  const int word = (h[0] << 8) | h[1];
  if (length <= 30) {
    // A short header needs only one word. It is moved into the second one, next to the parameters,
    // and the first becomes a zero word, a no-op to readers. A marker with 8 bytes ends up as 00
    // 00 40 68.
    h[0] = 0;
    h[1] = 0;
    h[2] = static_cast<unsigned char>(word >> 8);
    h[3] = static_cast<unsigned char>((word & 0xFFE0) | static_cast<int>(length));
  } else {
    // Length bits of 31 announce that the real length follows in the next word: a polyline of ten
    // points gives 40 3F 00 50.
    h[1] = static_cast<unsigned char>(h[1] | 31);
    h[2] = static_cast<unsigned char>((length >> 8) & 0x7F);
    h[3] = static_cast<unsigned char>(length & 0xFF);
  }
  s.lengthDone = true;
}

void endElement() {
  State& s = state();
  switch (s.variant) {
    case kCharacter:
      s.buf.push_back(10);
      break;
    case kBinary:
      // An element that stated its length in advance may already have partly left the buffer, so
      // it is neither measured nor patched here.
      if (!s.lengthDone) {
        const std::size_t length = s.buf.size() - s.paramStart;
        if (length <= 32767) {
          setLength(length);
        } else {
          // Long form in partitions: each but the last flagged as continued;
          // the partitions after the first carry only their length word.
          setLength(std::min(length, kPartitionBytes));
          s.buf[s.mark + 2] |= 0x80;
          std::size_t at = s.paramStart + kPartitionBytes;
          std::size_t left = length - kPartitionBytes;
          while (true) {
            const std::size_t part = std::min(left, kPartitionBytes);
            const int word = static_cast<int>(part) | (left > kPartitionBytes ? 0x8000 : 0);
            const unsigned char lw[2] = {static_cast<unsigned char>(word >> 8),
                                         static_cast<unsigned char>(word & 0xFF)};
            s.buf.insert(s.buf.begin() + static_cast<std::ptrdiff_t>(at), lw, lw + 2);
            // Inserting the length word pushes the tail back by two bytes, so the next position
            // must step over the word as well as its data.
            at += 2 + part;
            left -= part;
            if (left == 0) break;
          }
        }
      }
      // Elements start at even positions in the file, so the bytes already written count too. The
      // padding byte is not part of the element's own length.
      if ((s.written + s.buf.size()) % 2 != 0) s.buf.push_back(0);
      break;
    case kClearText:
      record(" ;");
      return;
  }
  writeOutIfFull();
}

// ---- parameters ----

void putInts(std::span<const int> values) {
  State& s = state();
  switch (s.variant) {
    case kCharacter:
      // Three groups carry 15 bits of magnitude, while the binary form below keeps the low 16
      // bits.
      for (int v : values) appendBasicInteger(s.buf, v, 3);
      break;
    case kBinary:
      for (int v : values) putWord(v);
      break;
    case kClearText:
      if (values.size() == 1) {
        record("    " + clearInt(values[0]));
        break;
      }
      // A list goes out eight values to a record, with only the first record indented further; a
      // single value has its own layout above.
      for (std::size_t i = 0; i < values.size(); i += 8) {
        std::string line = i == 0 ? "  " : "";
        for (std::size_t k = i; k < std::min(values.size(), i + 8); ++k) line += "  " + clearInt(values[k]);
        record(line);
      }
      break;
  }
}

void putInt(int value) { putInts(std::span<const int>(&value, 1)); }

void putReal(double value) {
  State& s = state();
  switch (s.variant) {
    case kCharacter: appendCharReal(s.buf, value); break;
    case kBinary: appendFixedReal(s.buf, value); break;
    case kClearText: record("    " + clearReal(value)); break;
  }
}

void putPoint(Point p) {
  State& s = state();
  if (s.variant == kClearText) {
    record("    (" + clearReal(p.x) + "," + clearReal(p.y) + ")");
    return;
  }
  putReal(p.x);
  putReal(p.y);
}

void putPointList(std::span<const Point> points) {
  State& s = state();
  if (s.variant != kCharacter) {
    for (const Point& p : points) {
      // Releases points only if the caller has already set the length. Otherwise the open header
      // holds back the whole element and the buffer keeps growing.
      if (s.variant == kBinary) writeOutIfFull();
      putPoint(p);
    }
    return;
  }
  // Differences of the fixed-point values, so that a reader summing them
  // lands on each point as written absolutely.
  auto fixed = [](double v) {
    // Must cut exactly as appendCharReal does, or the sums would drift from points written
    // elsewhere.
    v = clampReal(v);
    const long m = static_cast<long>(std::fabs(v) * 65536.0);
    return v < 0 ? -m : m;
  };
  long lastX = 0, lastY = 0;
  for (const Point& p : points) {
    writeOutIfFull();
    const long x = fixed(p.x), y = fixed(p.y);
    // Starting from zero makes the first pair absolute. For x values 1.0 and 1.5 the numbers are
    // 65536 and 32768. A difference spanning the full range stays below 2^32, so seven groups hold
    // it.
    appendBasicInteger(s.buf, x - lastX, 7);
    appendBasicInteger(s.buf, y - lastY, 7);
    lastX = x;
    lastY = y;
  }
}

void putColour(Rgb c) {
  State& s = state();
  // Only the low eight bits of each component count, so 256 becomes 0.
  const int r = c.r & 255, g = c.g & 255, b = c.b & 255;
  switch (s.variant) {
    case kCharacter:
      // Each byte takes two bits of red, green and blue, highest bits first. (255, 128, 0) gives
      // 78 70 70 70.
      for (int shift = 6; shift >= 0; shift -= 2) {
        const int bits = (((r >> shift) & 3) << 4) | (((g >> shift) & 3) << 2) | ((b >> shift) & 3);
        s.buf.push_back(static_cast<unsigned char>(0x40 + bits));
      }
      break;
    case kBinary:
      s.buf.push_back(static_cast<unsigned char>(r));
      s.buf.push_back(static_cast<unsigned char>(g));
      s.buf.push_back(static_cast<unsigned char>(b));
      break;
    case kClearText: {
      char text[32];
      std::snprintf(text, sizeof text, "    %3d,%3d,%3d", r, g, b);
      record(text);
      break;
    }
  }
}

void putString(std::string_view text) {
  State& s = state();
  switch (s.variant) {
    case kCharacter:
      // The string is enclosed between ESC X and ESC \, so it needs no count.
      s.buf.push_back(0x1B);
      s.buf.push_back(0x58);
      for (char c : text) s.buf.push_back(static_cast<unsigned char>(c));
      s.buf.push_back(0x1B);
      s.buf.push_back(0x5C);
      break;
    case kBinary:
      // A single count byte precedes the characters. The count stops at 254 because 255 announces
      // the long string form; count and copied text are cut alike so that they agree.
      s.buf.push_back(static_cast<unsigned char>(std::min<std::size_t>(text.size(), 254)));
      for (char c : text.substr(0, 254)) s.buf.push_back(static_cast<unsigned char>(c));
      break;
    case kClearText: {
      std::string line = "    \"";
      for (char c : text) {
        line += c;
        // A quotation mark inside the text is doubled, so that it does not end the string.
        if (c == '"') line += '"';
      }
      line += '"';
      record(line);
      break;
    }
  }
}

void putKeyword(std::string_view keyword, int code) {
  if (state().variant == kClearText) {
    record("    " + std::string(keyword));
    return;
  }
  // Both byte encodings carry the code as an ordinary integer parameter.
  putInt(code);
}

}  // namespace wr::cgm
