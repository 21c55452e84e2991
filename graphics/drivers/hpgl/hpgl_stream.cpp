// graphics/drivers/hpgl/hpgl_stream.cpp: the HP-GL output stream, numbers,
// pen moves, the plotter's escapes and its replies.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "graphics/drivers/hpgl/hpgl_state.h"
#include "graphics/drivers/plotfile/plot_output.h"
#include "platform/os_system.h"

namespace wr {

namespace {

// Holds the one copy of the timing values, which setHpglTiming replaces whole and timing() hands
// out read-only.
HpglTiming& timingBlock() {
  static HpglTiming t;
  return t;
}

}  // namespace

void setHpglTiming(const HpglTiming& t) { timingBlock() = t; }

// Splits a reply at each character that is neither a digit nor a minus sign, after dropping the
// top bit. "12,-5" gives 2 fields and the numbers 12, -5, 0, 0. An empty line, or one that begins
// with code 6, leaves the reply as constructed.
HpglReply parseHpglReply(std::span<const int> chars) {
  HpglReply r;
  if (chars.empty() || (chars[0] & 127) == 6) return r;
  r.empty = false;
  std::array<long long, 5> n{};
  std::array<bool, 5> negative{};
  int k = 1;
  for (const int raw : chars) {
    const int c = raw & 127;
    const std::size_t at = static_cast<std::size_t>(std::min(k, 4));
    if (c == '-') {
      if (k <= 4) negative[at] = true;
    } else if (c >= '0' && c <= '9') {
      // Digits are no longer added once the value has nine of them, so it always fits the int it
      // is cast to below.
      if (k <= 4 && n[at] < 100000000) n[at] = 10 * n[at] + (c - '0');
    } else {
      ++k;
    }
  }
  r.fields = k;
  for (int i = 1; i <= 4; ++i) {
    const long long v = negative[static_cast<std::size_t>(i)] ? -n[static_cast<std::size_t>(i)] : n[static_cast<std::size_t>(i)];
    r.numbers[static_cast<std::size_t>(i - 1)] = static_cast<int>(v);
  }
  return r;
}

namespace hpgl {

State& st() {
  static State s;
  return s;
}

const HpglTiming& timing() { return timingBlock(); }

namespace {

// Narrows the codes to bytes and writes them in pieces of at most 80, so a full buffer of 228 goes
// out as 80, 80 and 68. After a write error nothing more is written, but the buffer is still
// emptied so that put() can go on.
void writeBuffer() {
  State& s = st();
  std::array<char, 80> piece{};
  std::size_t used = 0;
  auto out = [&] {
    if (used > 0 && s.writeError == 0) {
      s.writeError = osWriteBytes(s.descriptor, std::span<const char>(piece.data(), used));
      if (s.writeError != 0) notePlotOutputError(s.writeError);
    }
    used = 0;
  };
  for (int i = 0; i < s.fill; ++i) {
    piece[used++] = static_cast<char>(s.buffer[static_cast<std::size_t>(i)] & 255);
    if (used == piece.size()) out();
  }
  out();
  s.fill = 0;
}

}  // namespace

void put(int code) {
  State& s = st();
  s.buffer[static_cast<std::size_t>(s.fill++)] = code;
  // Writing as soon as the buffer is full keeps fill a valid index for the next put().
  if (s.fill == static_cast<int>(s.buffer.size())) writeBuffer();
}

void put2(char a, char b) {
  put(CHRTAB()[static_cast<std::size_t>(a)]);
  put(CHRTAB()[static_cast<std::size_t>(b)]);
}

void putText(const char* text) {
  for (; *text != 0; ++text) put(CHRTAB()[static_cast<std::size_t>(*text & 127)]);
}

void flush() {
  if (st().fill > 0) writeBuffer();
}

void putInt(int n) {
  if (n < 0) put('-');
  // Widened before abs because the lowest int has no positive counterpart in an int.
  const std::string digits = std::to_string(std::min(std::abs(static_cast<long long>(n)), 99999999LL));
  putText(digits.c_str());
}

// Adding 0.0005 before cutting off rounds to thousandths. 2.05 becomes 2.0505, splits into 2 and
// 50 and is written 2.05; 0.5 is written .5 and 0 is written .0.
void putReal(double r) {
  if (!std::isfinite(r)) r = 0;
  r = std::clamp(r, -99999999.0, 99999999.0);
  if (r < 0) {
    put('-');
    r = -r;
  }
  r += 0.0005;
  const long i = static_cast<long>(r);
  const long f = static_cast<long>((r - static_cast<double>(i)) * 1000);
  if (i > 0) putText(std::to_string(std::min(i, 99999999L)).c_str());
  put('.');
  put('0' + static_cast<int>(f / 100));
  if (f % 100 != 0) put('0' + static_cast<int>((f / 10) % 10));
  if (f % 10 != 0) put('0' + static_cast<int>(f % 10));
}

// moveMode 1 writes an absolute PA, 2 starts a relative PR, and 0 continues that PR's list with a
// comma. With the pen unchanged, moves to (100,200), (110,190) and (115,190) give PA100,200 then
// PR10,-10 then ,5,0.
void penMove(int x, int y, int pen) {
  State& s = st();
  if (pen < s.penDown) put2('P', 'U');
  if (pen > s.penDown) put2('P', 'D');
  s.penDown = pen;
  int px = x, py = y;
  if (s.moveMode == 1) {
    put2('P', 'A');
    s.moveMode = 2;
  } else {
    px = x - s.lastX;
    py = y - s.lastY;
    if (s.moveMode == 2) {
      put2('P', 'R');
      s.moveMode = 0;
    } else {
      put(',');
    }
  }
  putInt(px);
  put(',');
  putInt(py);
  s.lastX = x;
  s.lastY = y;
}

void pause(int ms) {
  if (!st().offline && !st().silent && timing().pauseMs > 0) OSSLEP(std::max(1, ms * timing().pauseMs / 500));
}

void escape(const char* text) {
  put(CHRTAB()[27]);
  putText(text);
}

void switchPlotter(int on) {
  State& s = st();
  if (on == 1 && !s.plotterOn) {
    if (s.model != 7440) {
      pause(500);
      escape(".(");
    }
    flush();
    s.plotterOn = true;
  } else if (on == 0 && s.plotterOn) {
    if (s.model != 7440) escape(".)");
    flush();
    s.plotterOn = false;
  }
}

bool readReply(std::array<int, 80>& line, int& length) {
  State& s = st();
  length = 0;
  if (s.silent) return false;
  const int fd = s.descriptor == 1 ? 0 : s.descriptor;
  // The deadline covers the whole line and is not renewed by each character; an interrupted poll
  // resumes with the time that is left.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timing().replyMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    const int ready = left.count() > 0 ? ::poll(&p, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    char c = 0;
    if (ready <= 0 || ::read(fd, &c, 1) != 1) {
      // One timeout or failed read makes later calls return at once, so a dead line costs a single
      // wait.
      s.silent = true;
      s.noReply = s.inOpen ? 133 : kHpglNoReply;
      return false;
    }
    if (c == '\n') return true;
    if (c == '\r' && length == 0) continue;
    // Characters beyond 80 are still read, but dropped, so the next reply starts at its own
    // beginning.
    if (length < static_cast<int>(line.size())) line[static_cast<std::size_t>(length++)] = static_cast<unsigned char>(c);
  }
}

// The number of fields tells what came back: one is a status, three a digitised point with its pen
// state, four the corners P1 and P2. A result of 0 also covers a missing reply, which only noReply
// tells apart.
int reply() {
  State& s = st();
  std::array<int, 80> line{};
  int n = 0;
  if (!readReply(line, n)) return 0;
  const HpglReply r = parseHpglReply(std::span<const int>(line.data(), static_cast<std::size_t>(n)));
  if (r.empty) return 0;
  switch (r.fields) {
    case 1:
      return r.numbers[0];
    case 2:
      return 0;
    case 3:
      s.digX = r.numbers[0];
      s.digY = r.numbers[1];
      s.digPen = r.numbers[2];
      s.penDown = s.digPen;
      return 0;
    case 4:
      s.x1 = r.numbers[0];
      s.y1 = r.numbers[1];
      s.x2 = r.numbers[2];
      s.y2 = r.numbers[3];
      return 0;
    default:
      return r.numbers[0];
  }
}

}  // namespace hpgl
}  // namespace wr
