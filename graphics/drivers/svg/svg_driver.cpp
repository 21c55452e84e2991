// graphics/drivers/svg/svg_driver.cpp: the SVG driver's entry, its control
// functions, the writers and number formats, and the documents.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unistd.h>

#include <string>

#include "graphics/drivers/svg/svg.h"
#include "graphics/drivers/svg/svg_state.h"

namespace wr {
namespace svg {

namespace {

// The first 16 colour indices after an open; 0 is white and 1 is black.
constexpr std::array<std::array<int, 3>, 16> kDefaultColours{{{255, 255, 255},
                                                              {0, 0, 0},
                                                              {255, 0, 0},
                                                              {0, 255, 0},
                                                              {0, 0, 255},
                                                              {0, 255, 255},
                                                              {255, 0, 255},
                                                              {255, 255, 0},
                                                              {219, 147, 112},
                                                              {35, 107, 142},
                                                              {255, 127, 0},
                                                              {219, 112, 219},
                                                              {204, 127, 50},
                                                              {204, 50, 50},
                                                              {142, 35, 107},
                                                              {165, 42, 42}}};

}  // namespace

// Built at the first call and shared by the driver's routines, so its address may be kept in a
// reference while the contents are replaced.
State& st() {
  static State s;
  return s;
}

void flushOut() { st().out.flush(); }

// Everything written goes through here or through the line feed in lit, which keeps column right
// for the line breaks.
void putChar(char c) {
  State& s = st();
  s.out.put(c);
  ++s.column;
}

// A "^" becomes a line feed only when the line holds something, so repeated ones leave no empty
// lines.
void lit(std::string_view text) {
  State& s = st();
  for (const char c : text) {
    if (c == '^') {
      if (s.column > 0) {
        s.out.put('\n');
        s.column = 0;
      }
    } else {
      putChar(c);
    }
  }
}

// Larger magnitudes are cut to six digits: -1234567 is written as -999999. The optional blank
// separates the number from the next one.
void putInt(int value, bool blank) {
  if (value < 0) putChar('-');
  const std::string digits = std::to_string(std::min(std::abs(value), 999999));  // the widest it can write
  for (const char c : digits) putChar(c);
  if (blank) putChar(' ');
}

void putReal(float value, int decimals) {
  static constexpr std::array<double, 4> kHalf{0.5, 0.05, 0.005, 0.0005};
  static constexpr std::array<int, 4> kScale{1, 10, 100, 1000};
  decimals = std::clamp(decimals, 1, 3);
  // Infinity and NaN have no form in SVG and are written as 0.
  if (!std::isfinite(value)) value = 0;
  // Half a unit of the last decimal is added and the rest cut off. With one decimal 2.96 becomes
  // 3.01 and is written as 3, the zero decimal and the point being left out.
  double m = std::min(std::fabs(static_cast<double>(value)), 999999.0) + kHalf[static_cast<std::size_t>(decimals)];
  if (value < 0) putChar('-');
  const long whole = static_cast<long>(m);
  for (const char c : std::to_string(std::min(whole, 999999L))) putChar(c);
  long fraction = static_cast<long>((m - static_cast<double>(whole)) * kScale[static_cast<std::size_t>(decimals)]);
  std::string digits = std::to_string(fraction);
  // Restores leading zeros the integer has lost: 1.05 with two decimals has the fraction 5, which
  // must become 05, not 5. Trailing zeros go only after that.
  digits.insert(0, static_cast<std::size_t>(decimals) - std::min(digits.size(), static_cast<std::size_t>(decimals)), '0');
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (!digits.empty()) {
    putChar('.');
    for (const char c : digits) putChar(c);
  }
}

// Writes the colour as a quoted # and two hexadecimal digits per component, so (219, 147, 112)
// becomes #db9370. An index out of range is clamped to the table.
void putColour(int index, bool closed) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::array<int, 3>& c = st().rgb[static_cast<std::size_t>(std::clamp(index, 0, 255))];
  putChar('"');
  putChar('#');
  for (const int v : c) {
    putChar(kHex[(v >> 4) & 15]);
    putChar(kHex[v & 15]);
  }
  if (closed) {
    putChar('"');
  } else {
    ++st().column;  // counted as written: the next text closes it
  }
}

void putRef(int code) {
  putChar('&');
  putChar('#');
  putInt(code);
  putChar(';');
}

// To be used only where a line feed counts as white space, such as between attributes or path
// commands.
void breakIf(bool condition) {
  if (condition) lit("^");
}

// Combines window and viewport into one scale and shift per axis, so that wx lands on vx and wy on
// vy. With vw = 1, vx = 0.5, ww = 2 and wx = 1 the scale is 4095.5 and the shift 0, so x = 2 maps
// to 8191. Needs ww and wh other than 0.
void computeMapping() {
  State& s = st();
  s.sx = s.vw / s.ww * 8191;
  s.sy = s.vh / s.wh * 8191;
  s.tx = s.vx * 8191 - s.wx * s.sx;
  s.ty = s.vy * 8191 - s.wy * s.sy;
  s.mappingValid = true;
}

namespace {

// The file of the next document: the character before ".svg" stepped.
void nextFile() {
  State& s = st();
  if (!stepSeriesName(s.fileName, 4)) return;
  // The finished file's error is saved before the output is opened on the next one. The first
  // error is the one kept, and a failed open counts as an error too.
  if (s.out.error() != 0 && s.writeError == 0) s.writeError = s.out.error();
  s.channel = OPNFIL(95, s.fileName);
  if (s.channel < 0 && s.writeError == 0) s.writeError = ENOENT;
  s.out.open(s.channel);
}

// A title character: the XML special characters as references.
void titleChar(char c) {
  switch (c) {
    case '&': putRef(38); break;
    case '<': putRef(60); break;
    case '>': putRef(62); break;
    case '"': putRef(34); break;
    default: lit(std::string_view(&c, 1)); break;
  }
}

}  // namespace

// Starts a document, ending the one before. Code -1 only resets the count, and 255 ends the last
// document without starting another. The count before the call tells whether a document is there
// to be ended, so 255 without any picture writes no end tag.
void document(int code) {
  State& s = st();
  if (code == -1) {
    s.documents = 0;
    return;
  }
  const int before = s.documents++;
  if (before >= 1) {
    breakIf(s.column > 0);
    lit("</svg>^");
    flushOut();
  }
  if (code == 255) {
    // Only a descriptor the driver opened is closed; one handed in by the caller stays open.
    if (s.openedByDriver && s.channel >= 0) ::close(s.channel);
    s.openedByDriver = false;
    s.channel = -1;
    return;
  }
  // The flush above must come before this close. On a descriptor given by the caller there is no
  // new file, and the next document follows in the same stream.
  if (before >= 1 && s.openedByDriver) {
    if (s.channel >= 0) ::close(s.channel);
    nextFile();
  }
  lit("<?xml version=\"1.0\" standalone=\"no\"?>^");
  lit("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"^");
  lit("  \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">^");
  lit("<svg width=\"");
  putInt(s.widthMm);
  lit("mm\" height=\"");
  putInt(s.heightMm);
  lit("mm\" version=\"1.1\"^");
  lit("     viewBox=\"0 0 ");
  putInt(s.viewWidth, true);
  putInt(s.viewHeight);
  lit("\" preserveAspectRatio=\"none\"^");
  lit("     xmlns=\"http://www.w3.org/2000/svg\">^");
  lit("<title>");
  for (const char c : s.title) titleChar(c);
  lit("</title>^");
  if (s.background >= 0) {
    lit("<rect x=\"0\" y=\"0\" width=\"");
    putInt(s.viewWidth);
    lit("\" height=\"");
    putInt(s.viewHeight);
    lit("\" fill=");
    putColour(s.background);
    lit(" />^");
  }
  flushOut();
  // Values no request can have, so nothing from the last document passes for current; groupBegin
  // then sets the real ones.
  s.colour = -1;
  s.style = 999;
  s.width = -1;
  s.dashScale = -1;
  // A fill refers to definitions by id within its own document, so each document has to write them
  // anew. The 896 patterns are the numbers 128 to 1023.
  s.linearMarks.assign(2560, false);
  s.radialMarks.assign(512, false);
  s.patternMarks.assign(896, false);
}

namespace {

void open(DevCtl& c) {
  State& s = st();
  s = State{};
  // The largest of the candidates wins, and 1 means that no other descriptor was given. Only then
  // is the file name used.
  s.channel = std::max({1, c.p(1) % 128, c.p(7)});
  std::array<int, 2> lengths{};
  std::array<char, 80> names{};
  std::span<int> none;
  // Both texts arrive in one buffer of two fields of 40 characters, so the title starts at 40. The
  // lengths are clamped to stay inside their fields.
  G1DOPT(none, 0, none, 0, lengths, FText(names.data(), names.size()), 40, 2);
  const std::string name(names.data(), static_cast<std::size_t>(std::clamp(lengths[0], 0, 40)));
  const std::string title(names.data() + 40, static_cast<std::size_t>(std::clamp(lengths[1], 0, 40)));
  if (s.channel == 1 && !name.empty()) {
    s.fileName = name + ".svg";
    s.openedByDriver = true;
    s.channel = OPNFIL(95, s.fileName);
    if (s.channel < 0) s.status = 133;
  }
  s.out.open(s.channel);
  s.title = title.empty() ? "VIMB-F SVG" : title;
  s.background = c.p(8);
  for (std::size_t i = 0; i < kDefaultColours.size(); ++i) s.rgb[i] = kDefaultColours[i];
  s.variant = c.p(3) & 255;
  c.p(4) = 0;
  c.p(5) = 0;
  c.p(6) = 33;
  s.widthMm = c.p(12);
  s.heightMm = c.p(13);
  // A size missing in either direction gives a square of 150 mm.
  if (s.widthMm < 1 || s.heightMm < 1) s.widthMm = s.heightMm = 150;
  s.shorter = std::min(s.widthMm, s.heightMm);
  const double a = s.shorter;
  // The shorter side gets 8191 units and the longer one proportionally more: 297 by 210 mm becomes
  // 11584 by 8191, at about 39 units per millimetre.
  s.viewWidth = static_cast<int>(8191.0 * s.widthMm / a + 0.5);
  s.viewHeight = static_cast<int>(8191.0 * s.heightMm / a + 0.5);
  s.unitsPerMm = static_cast<float>(8191.0 / a);
  // The tile size is given in tenths of a millimetre, so 25 equals the default of 2.5 mm.
  s.tile = c.p(11) != 0 ? 0.1f * s.unitsPerMm * static_cast<float>(c.p(11)) : 2.5f * s.unitsPerMm;
  s.nominal = 0.2f * s.unitsPerMm;
  s.dashUnit = 2 * s.unitsPerMm;
  s.width = s.nominal;
  s.markerSize = 3 * s.unitsPerMm;
  s.caps = {s.widthMm / a, s.heightMm / a, 10000, 0.001 * a, 0.125 * s.tile / 8191, 50};
  document(-1);
  s.headerPending = true;
}

void describe(DrvBuf& buffer, const DevCtl& c) {
  static constexpr std::array<int, 24> kInts{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0,
                                             33, 20, 1, 4, 0, 255, 1, 2, 0, 0, 0, 0};
  answerDescribe(buffer, c, kInts, st().caps);
}

void onCommand(const GraphicsDriver&, DrvBuf& buffer, DevCtl&) {
  buffer.status = 0;
  if (buffer.command() == 0) return;
  command(buffer);
}

void onControl(const GraphicsDriver&, DrvBuf& buffer, DevCtl& c) {
  State& s = st();
  switch (c.function()) {
    case 0:
    case 11:
      open(c);
      break;
    case 1:
      describe(buffer, c);
      break;
    case 3:
      // A refused open goes before write errors and is reported once, since the status is cleared
      // afterwards. Write errors stay, whether from the current output or saved from an earlier
      // file.
      c.p(1) = s.status != 0 ? s.status : (s.writeError != 0 || s.out.error() != 0 ? kSvgWriteError : 0);
      s.status = 0;
      break;
    case 7:
      // Pending points and the open element are finished before the flush, so what goes out ends
      // on a complete element.
      closeElement();
      s.penLifted = true;
      flushOut();
      break;
    case 9:
      // Cap, join and miter limit are read when a path head is written, so pending lines must go
      // out before they change.
      closeElement();
      if (c.p(1) == 2335 && c.p(2) > 0) s.cap = std::clamp(buffer.word[1], 0, 2);
      if (c.p(1) == 2336) {
        if (c.p(2) > 0) s.join = std::clamp(buffer.word[1], 0, 2);
        if (c.p(4) > 0) s.miter = buffer.answerReal(1);
      }
      break;
    case 10: {
      const float f = fontWidthFactor();
      c.setRealP(2, c.realP(2) * f);
      c.setRealP(3, c.realP(3) * f);
      break;
    }
    default:
      break;
  }
}

constexpr GraphicsDriver kSvgDriver{"SVGDRV", 23, nullptr, onCommand, nullptr, onControl};

}  // namespace
}  // namespace svg

void registerSvgDriver() { registerDriver(svg::kSvgDriver); }

void resetSvgDriverForTest() {
  svg::State& s = svg::st();
  // The descriptor has to be closed before the state is replaced, as its number is kept nowhere
  // else.
  if (s.openedByDriver && s.channel >= 0) ::close(s.channel);
  s = svg::State{};
}

}  // namespace wr
