// graphics/kernel/inquiry.cpp: inquiries of the current point, the window,
// the marker size and the circle approximation, and numbers written as
// right-aligned texts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "graphics/kernel/gstate.h"
#include "graphics/kernel/primitives.h"

namespace wr {

using gk::g;
namespace rno = gk::rno;

int DATUSR(float& x, float& y, float& z) {
  if (!G1ENTR(rno::DATUSR, entry::kNone)) return g.callStatus;
  const bool open = g.picture != 0;
  x = open ? g.curPoint[0] : 0;
  y = open ? g.curPoint[1] : 0;
  z = open ? g.curPoint[2] : 0;
  return g.callStatus;
}

int DATWIN(std::span<float, 6> lim) {
  if (!G1ENTR(rno::DATWIN, entry::kNone)) return g.callStatus;
  std::copy(g.windowLim.begin(), g.windowLim.end(), lim.begin());
  return g.callStatus;
}

int DATMAR(float& size) {
  if (!G1ENTR(rno::DATMAR, entry::kNone)) return g.callStatus;
  size = g.markerSize;
  return g.callStatus;
}

int DATCIR(int& pieces, float& tolerance) {
  if (!G1ENTR(rno::DATCIR, entry::kNone)) return g.callStatus;
  pieces = g.circPieces;
  tolerance = g.circTol;
  return g.callStatus;
}

namespace {

// The text right-aligned in the field: the number of blanks before it,
// or -1 with the field filled with "*" when it does not fit.
int rightAligned(FText field, const std::string& t) {
  if (t.size() > field.size()) {
    std::fill(field.begin(), field.end(), '*');
    return -1;
  }
  const std::size_t blanks = field.size() - t.size();
  std::fill(field.begin(), field.end(), ' ');
  std::copy(t.begin(), t.end(), field.begin() + static_cast<std::ptrdiff_t>(blanks));
  return static_cast<int>(blanks);
}

int stars(FText field) {
  std::fill(field.begin(), field.end(), '*');
  return -1;
}

}  // namespace

int G1ITXT(int value, int base, FText text) {
  if (base < 2 || base > 16) return -2;
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::int64_t v = value;
  const bool negative = v < 0;
  if (negative) v = -v;
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[v % base]);
    v /= base;
  } while (v > 0);
  if (negative) digits.insert(digits.begin(), '-');
  return rightAligned(text, digits);
}

int G1RTXT(float value, char format, int decimals, FText text) {
  // Infinity and NaN have no digits: they cannot be written in either form.
  if (!std::isfinite(value)) return stars(text);
  const int field = static_cast<int>(text.size());
  const int nd = std::max(decimals, 0);
  const bool negative = value < 0;
  const float a = std::fabs(value);
  const bool exponent = format == 'E' || format == 'e';
  // A negative value in a field of exactly the exponent form's width loses
  // its leading digit: -.ddd with the exponent one higher.
  const bool shortened = exponent && negative && field == nd + 6;
  float m = a;
  int n = 0;
  if (a > 1e-30f) {
    while (m >= 10) {
      m *= 0.1f;
      ++n;
    }
    while (m < 1) {
      m *= 10;
      --n;
    }
    const int k = exponent ? (shortened ? nd - 1 : nd) : n + nd;
    m += 0.5000001f * std::pow(10.0f, static_cast<float>(-k));
    if (m >= 10) {
      m /= 10;
      ++n;
    }
  }
  auto digit = [&m]() {
    const int d = std::clamp(static_cast<int>(m), 0, 9);
    m = (m - static_cast<float>(d)) * 10;
    return static_cast<char>('0' + d);
  };
  std::string t = negative ? "-" : "";
  if (exponent) {
    if (field < nd + 6) return stars(text);
    int shown = n;
    if (shortened) {
      t += '.';
      shown = n + 1;
    } else {
      if (negative && field < nd + 7) return stars(text);
      t += digit();
      t += '.';
    }
    for (int i = 0; i < nd; ++i) t += digit();
    t += format;
    t += shown < 0 ? '-' : '+';
    const int e = std::abs(shown);
    t += static_cast<char>('0' + e / 10 % 10);
    t += static_cast<char>('0' + e % 10);
  } else if (n >= 0 && a > 1e-30f) {
    for (int i = 0; i <= n; ++i) t += digit();
    t += '.';
    for (int i = 0; i < nd; ++i) t += digit();
  } else {
    const int zeros = std::max(0, std::min(nd, -n - 1));
    const int need = nd + 2 + (negative ? 1 : 0);
    if (field < need - 1) return stars(text);
    if (field >= need) t += '0';
    t += '.';
    t.append(static_cast<std::size_t>(zeros), '0');
    for (int i = zeros; i < nd; ++i) t += digit();
  }
  return rightAligned(text, t);
}

}  // namespace wr
