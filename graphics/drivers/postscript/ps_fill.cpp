// graphics/drivers/postscript/ps_fill.cpp: the PostScript driver's fill
// areas (solid, predefined one-bit patterns and user patterns of colour
// indices), user pattern definitions, raster images, and the run-length
// coding of their rows.
//
// Row coding: each byte is written as two hexadecimal digits. A byte of 0
// to 127 is a value (the prolog's decoder widens it to 8 bits), a byte of
// 129 to 255 repeats the last value: in colour, per channel, for that many
// dots less 128, this one included; in monochrome for that many further
// dots.
#include <algorithm>
#include <cmath>

#include "graphics/drivers/postscript/ps_state.h"

namespace wr::ps {

namespace {

constexpr std::string_view kHex = "0123456789abcdef";

void hexByte(int v) {
  // The line is broken before a pair, so the two digits stay together; PostScript skips line
  // breaks inside a hexadecimal string.
  if (state().column > 70) lineEnd();
  putRaw(kHex[static_cast<std::size_t>(v >> 4 & 15)]);
  putRaw(kHex[static_cast<std::size_t>(v & 15)]);
}

// Indices outside the table become 1, which open() sets to black.
int clampIndex(int index) { return (index > 255 || index < 0) ? 1 : index; }

// Writes the coded values of the colour indices (without the brackets);
// gives the number of bytes written.
long codeRow(std::span<const int> indices) {
  const State& s = state();
  const std::size_t n = indices.size();
  long bytes = 0;
  // Each channel has its own runs, and the bytes are interleaved in the order in which the
  // prolog's UnP asks for them: dot by dot, red, green, blue, leaving out channels still inside a
  // run.
  if (s.colour) {
    const auto value = [&](std::size_t i, std::size_t c) {
      return s.rgb[static_cast<std::size_t>(clampIndex(indices[i]))][c] / 2;
    };
    std::array<int, 3> last{-1, -1, -1};
    std::array<int, 3> covered{0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t c = 0; c < 3; ++c) {
        if (covered[c] > 0) {
          --covered[c];
          continue;
        }
        const int v = value(i, c);
        // Three dots of red 200 give the value 100, written 64, then a run of 2, written 82. The
        // run counts the current dot, so covered becomes 1 and the third dot writes nothing.
        if (v == last[c]) {
          std::size_t run = 1;
          while (run < 127 && i + run < n && value(i + run, c) == v) ++run;
          hexByte(128 + static_cast<int>(run));
          covered[c] = static_cast<int>(run) - 1;
        } else {
          hexByte(v);
          last[c] = v;
        }
        ++bytes;
      }
    }
    return bytes;
  }
  int last = -1;
  int run = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const int v = s.grey[static_cast<std::size_t>(clampIndex(indices[i]))] / 200;
    // The run is written before the new value, since it repeats the old one. Five white dots give
    // 7f 84: the value 127, then four more.
    if (i == 0 || v != last) {
      if (run > 0) {
        hexByte(128 + run);
        ++bytes;
        run = 0;
      }
      hexByte(v);
      ++bytes;
      last = v;
    } else if (++run == 127) {
      // 127 is the longest run a byte can hold, so it is written at once and counting starts
      // afresh.
      hexByte(255);
      ++bytes;
      run = 0;
    }
  }
  if (run > 0) {
    hexByte(128 + run);
    ++bytes;
  }
  return bytes;
}

// The indices of a command from its argument word `from` on.
std::span<const int> indicesOf(const DrvBuf& b, int from) {
  // The count is taken as the position of the last word, so that word is included.
  const int last = std::min(b.count(), DrvBuf::kWords);
  if (last < from) return {};
  return std::span<const int>(b.word.data() + from, static_cast<std::size_t>(last - from + 1));
}

// Sends the pattern's slot (0 to 4), its coded cells and their number to UdP. The flag then keeps
// later fills on the same page from sending it again.
void defineUserPattern(int p) {
  UserPattern& u = state().user[static_cast<std::size_t>(p - 3)];
  const int cells = u.width * u.height;
  putInt(p - 3);
  putRaw('<');
  codeRow(std::span<const int>(u.cells.data(), static_cast<std::size_t>(cells)));
  putRaw('>');
  putInt(cells);
  put("UdP^");
  u.written = true;
}

// The three pattern numbers (red, green, blue) of a predefined colour fill.
std::array<int, 3> colourPatterns(int k) {
  // The colours of the pair positions as bit sets of red 1, green 2, blue 4.
  static constexpr std::array<int, 8> kBits{7, 0, 1, 2, 4, 6, 5, 3};
  const int pair = k / 24, a = k % 24;
  // Patterns 12 to 23 are the inverses of 0 to 11, so e is the inverse of a.
  const int e = a <= 11 ? a + 12 : a - 12;
  // Finds the pair (first, second) with first < second in the order 0-1, 0-2, 1-2, 0-3 and so on.
  // For k = 50, pair is 2 and a is 2, which gives positions 1 and 2: black and red.
  int first = 0, second = 1, at = 0;
  for (second = 1; second < 8; ++second) {
    if (pair < at + second) {
      first = pair - at;
      break;
    }
    at += second;
  }
  std::array<int, 3> r{};
  for (std::size_t c = 0; c < 3; ++c) {
    const int bit = 1 << c;
    const bool one = kBits[static_cast<std::size_t>(first)] & bit;
    const bool two = kBits[static_cast<std::size_t>(second)] & bit;
    // A channel in both colours is full (25), in neither is empty (24), and otherwise follows the
    // pattern or its inverse. For k = 50 the result is 14, 24, 24.
    r[c] = one && two ? 25 : one ? a : two ? e : 24;
  }
  return r;
}

void fillArea() {
  State& s = state();
  const int n = s.fillMode;
  if (n == 1) {
    writePath(1);
    return;
  }
  const bool user = n >= 3 && n <= 7;
  const UserPattern* u = user ? &s.user[static_cast<std::size_t>(n - 3)] : nullptr;
  const double tw = user ? u->width * s.pxf : 8 * s.pxf;
  const double th = user ? u->height * s.pxf : 8 * s.pxf;
  // Leaves the path unpainted, because ClP turns it into the clip for the tiles.
  writePath(0, Piece::kFillContinued);
  // Tiles start at multiples of their width, so neighbouring areas join without a shift. With tw =
  // 16 and an extent of 20 to 50, x0 is 16 and three tiles reach 64.
  const double x0 = std::trunc(s.fxmin / tw) * tw;
  const long long across = static_cast<long long>((s.fxmax + 1 - x0) / tw) + 1;
  double y0 = 0;
  long long rows = 0;
  if (user) {
    // Fudf draws its image downward, so user patterns start at the tile edge above the area; Fpdf
    // draws upward from the edge below it.
    y0 = th * (1 + std::trunc(s.fymax / th));
    rows = static_cast<long long>((y0 - s.fymin) / s.pxf) + 1;
  } else {
    y0 = th * std::trunc(s.fymin / th);
    rows = static_cast<long long>((1 + s.fymax - y0) / s.pxf) + 1;
  }
  put("ClP ");
  putInt(across);
  putReal(x0, 1);
  putReal(y0, 1);
  if (user) {
    putInt(n - 3);
    putInt(u->width);
  } else if (!s.colour) {
    putInt(n - 128);
  } else {
    for (int p : colourPatterns(n - 128)) putInt(p);
  }
  putInt(rows);
  put(user ? "Fudf^" : "Fpdf^");
}

}  // namespace

void forgetUserPatterns() {
  // The cells stay, so the next fill with such a pattern sends it again.
  for (UserPattern& u : state().user) u.written = false;
}

void fillCommand(int n) {
  State& s = state();
  s.textContinues = false;
  // While an area is open, a call with whatever number ends it and starts no new one.
  if (s.fillMode != 0) {
    if (s.count > 2 || s.piece == Piece::kFillContinued) fillArea();
    s.fillMode = 0;
    s.count = 0;
    s.piece = Piece::kNewPath;
    s.written = 0;
    s.movePending = true;
    return;
  }
  if (n == 0 || n == 2) return;
  if (n >= 8 && n <= 127) return;
  if (n >= 128) {
    n += 128 * s.fillHigh;
    // Colour has 28 pairs of 8 colours with 24 patterns each, 672 in all; monochrome has the 24
    // patterns alone.
    if (n - 127 > (s.colour ? 672 : 24)) return;
  }
  if (n < 0) return;
  if (n >= 3 && n <= 7) {
    const UserPattern& u = s.user[static_cast<std::size_t>(n - 3)];
    if (u.width * u.height == 0) return;
  }
  s.fillMode = n;
  closePath();
  s.piece = Piece::kFillStart;
  s.written = 0;
  if (n >= 3 && n <= 7 && !s.user[static_cast<std::size_t>(n - 3)].written) defineUserPattern(n);
  // Starts inside out like the page's box, so the first point sets the area's extent.
  s.fxmin = s.fymin = 10.0 * s.unit;
  s.fxmax = s.fymax = 0;
}

void userPatternData(const DrvBuf& b) {
  State& s = state();
  const int p = b.word[2] & 255;
  if (p < 3 || p > 7) return;
  UserPattern& u = s.user[static_cast<std::size_t>(p - 3)];
  // Only the first block of a definition sets the size; later blocks go on at u.position.
  if (u.position == 0) {
    u.width = std::clamp(b.word[3], 0, 1024);
    // Keeps width times height within the 1024 cells: a width of 100 allows a height of 10 at
    // most.
    u.height = u.width == 0 ? 0 : std::clamp(b.word[4], 0, 1024 / u.width);
    u.written = false;
  }
  for (int v : indicesOf(b, 5)) {
    if (u.position >= 1024) break;
    u.cells[static_cast<std::size_t>(u.position++)] = clampIndex(v);
  }
  // A value of 256 or more in the word says that further blocks follow; otherwise the next one
  // starts a new definition.
  if (b.word[2] / 256 == 0) u.position = 0;
}

void imageBlock(const DrvBuf& b) {
  State& s = state();
  const int x = b.word[2], y = b.word[3], columns = b.word[4], rows = b.word[5];
  const int w = b.word[6], h = b.word[7];
  closePath();
  putReal(static_cast<double>(columns) * w * s.pxf, 3);
  putReal(h * s.pxf, 3);
  putInt(static_cast<long long>(x * s.pxf + 0.5));
  // PhP steps down after each row, so the origin is that of the top row: y = 10, three rows of
  // height 2 and pxf = 2 give 28.
  putInt(static_cast<long long>((y + static_cast<double>(rows - 1) * h) * s.pxf + 0.5));
  putInt(columns);
  put("PhS^");
  s.imageOpen = true;
  s.imageDots = columns;
  s.imageDone = 0;
  widenExtent({x * s.pxf, y * s.pxf});
  widenExtent({(x + static_cast<double>(columns) * w) * s.pxf, (y + static_cast<double>(rows) * h) * s.pxf});
}

void imageRow(const DrvBuf& b) {
  State& s = state();
  std::span<const int> indices = indicesOf(b, 4);
  if (s.imageOpen) {
    // With no columns the loop below would take 0 indices each time and not end.
    if (s.imageDots <= 0) return;
    while (!indices.empty()) {
      // A row may be spread over several commands: the string stays open, and imageDone carries
      // the position until the row is full.
      if (s.imageDone == 0) putRaw('<');
      const std::size_t k = std::min(indices.size(), static_cast<std::size_t>(s.imageDots - s.imageDone));
      codeRow(indices.first(k));
      indices = indices.subspan(k);
      s.imageDone += static_cast<int>(k);
      if (s.imageDone == s.imageDots) {
        putRaw('>');
        put(" PhP^");
        s.imageDone = 0;
      }
    }
    return;
  }
  const double x = b.word[2] * s.pxf, y = b.word[3] * s.pxf;
  if (!s.clipOpen) {
    closePath();
    put("PsS^");
    s.clipOpen = true;
    s.clipValues = 0;
  } else if (s.clipValues > 10000) {
    // Ending the save level and starting another frees the memory the row strings took. The test
    // comes before the row, so a level can exceed 10000 by one row.
    put("PxE PsS^");
    s.clipValues = 0;
  }
  putReal(x, 1);
  putReal(y, 1);
  putRaw('<');
  s.clipValues += codeRow(indices);
  putRaw('>');
  putInt(static_cast<long long>(indices.size()));
  put("PxW^");
  widenExtent({x, y});
  widenExtent({x + static_cast<double>(indices.size()) * s.pxf, y + s.pxf});
}

void imageEnd() {
  State& s = state();
  if (!s.imageOpen) return;
  put("PxE^");
  s.imageOpen = false;
  s.movePending = true;
}

}  // namespace wr::ps
