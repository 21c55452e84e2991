// platform/edit_descriptors.cpp: Fortran-style I, F, E, G and A edits and formatted number input.
//
// Digits come from std::to_chars with an explicit precision, which rounds the
// exact binary value correctly (ties to even on the exact value), the same
// digits the reference runtime prints. Everything else is layout.
#include "platform/edit_descriptors.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/fixed_text.h"

namespace wr::edit {
namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

// Right-justifies s in w positions, or w asterisks when it does not fit;
// w = 0 means the minimal width.
std::string fit(std::string s, int w) {
  if (w == 0) return s;
  const auto n = static_cast<std::size_t>(w);
  if (s.size() > n) return stars(w);
  return std::string(n - s.size(), ' ') + s;
}

// Infinity and NaN in a field of w positions.
std::string nonFinite(double v, int w) {
  if (std::isnan(v)) return w == 0 ? std::string("NaN") : (w < 3 ? stars(w) : fit("NaN", w));
  const bool neg = std::signbit(v);
  const std::string sign = neg ? "-" : "";
  if (w == 0) return sign + "Inf";
  if (w < 3 || (neg && w < 4)) return stars(w);
  const int need = neg ? 9 : 8;
  return fit(sign + (w >= need ? "Infinity" : "Inf"), w);
}

// Significant digits of a >= 0 rounded to nsig >= 1 digits, as 0.d1d2... x 10^exp10.
void significant(double a, int nsig, std::string& digits, int& exp10) {
  // Room: "d." + nsig - 1 digits + "e-308".
  std::string buf(static_cast<std::size_t>(nsig) + 16, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific,
                           nsig - 1);
  const std::string_view s(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  const std::size_t epos = s.find('e');
  digits.clear();
  digits.reserve(static_cast<std::size_t>(nsig));
  for (std::size_t i = 0; i < epos; ++i)
    if (s[i] != '.') digits.push_back(s[i]);
  exp10 = std::atoi(std::string(s.substr(epos + 1)).c_str()) + 1;
  if (a == 0.0) exp10 = 0;
}

// Exact fixed-point text of a >= 0 with d decimals ("123.45", "0.50", "2.").
std::string fixedText(double a, int d) {
  std::string buf(static_cast<std::size_t>(d) + 330, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, d);
  std::string s(buf.data(), res.ptr);
  if (d == 0) s.push_back('.');
  return s;
}

// Fw.d of a finite value. keepZero: w = 0 keeps the "0" before the point.
std::string fixedEdit(double v, int w, int d, bool keepZero) {
  const bool neg = std::signbit(v);
  std::string body = fixedText(std::fabs(v), d);
  const std::string sign = neg ? "-" : "";
  // A leading "0" before the point may go when room is short (or w = 0),
  // unless it is the only digit.
  const bool optionalZero = d > 0 && body[0] == '0' && body[1] == '.';
  if (optionalZero && ((w == 0 && !keepZero) || (w != 0 && static_cast<int>(sign.size() + body.size()) > w)))
    body.erase(0, 1);
  return fit(sign + body, w);
}

// Exponent part for an exponent value ex: "E+dd", "+ddd" or "E+" with e digits.
// Empty when it cannot be shown. w0 = true gives the minimal digits.
std::string exponentText(int ex, int e, bool w0) {
  const int mag = ex < 0 ? -ex : ex;
  const char sign = ex < 0 ? '-' : '+';
  std::string digits = std::to_string(mag);
  if (w0 && e == 0) return mag == 0 ? std::string() : std::string("E") + sign + digits;
  if (e == 0) {
    if (mag <= 99) return std::string("E") + sign + (mag < 10 ? "0" : "") + digits;
    if (mag <= 999) return std::string(1, sign) + digits;
    return {};
  }
  if (static_cast<int>(digits.size()) > e) return {};
  return std::string("E") + sign + std::string(static_cast<std::size_t>(e) - digits.size(), '0') +
         digits;
}

// kPEw.dEe of a finite value.
std::string expEdit(double v, int w, int d, int e, int k) {
  if (d < 0 || k <= -d || k >= d + 2) return stars(w);
  const bool neg = std::signbit(v);
  const double a = std::fabs(v);
  const int nsig = k <= 0 ? d + k : d + 1;
  std::string digits;
  int x = 0;
  significant(a, nsig, digits, x);
  std::string mant;
  if (k <= 0) {
    mant = "0." + std::string(static_cast<std::size_t>(-k), '0') + digits;
  } else {
    mant = digits.substr(0, static_cast<std::size_t>(k)) + "." + digits.substr(static_cast<std::size_t>(k));
  }
  const int ex = a == 0.0 ? 0 : x - k;
  const std::string expo = exponentText(ex, e, w == 0);
  if (expo.empty() && !(w == 0 && e == 0)) return stars(w);
  const std::string sign = neg ? "-" : "";
  if (k <= 0 && w != 0 && static_cast<int>(sign.size() + mant.size() + expo.size()) > w)
    mant.erase(0, 1);
  return fit(sign + mant + expo, w);
}

}  // namespace

std::string I(std::int64_t v, int w, int m) {
  const bool neg = v < 0;
  const std::uint64_t mag = neg ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  std::string digits = (mag == 0 && m == 0) ? std::string() : std::to_string(mag);
  if (m > 0 && static_cast<int>(digits.size()) < m)
    digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  if (w == 0 && digits.empty()) return std::string();
  return fit((neg ? "-" : "") + digits, w);
}

std::string F(double v, int w, int d) {
  if (w < 0 || d < 0) return stars(w);
  if (!std::isfinite(v)) return nonFinite(v, w);
  return fixedEdit(v, w, d, false);
}

std::string E(double v, int w, int d, int e, int scale) {
  if (w < 0 || e < 0) return stars(w);
  if (!std::isfinite(v)) return nonFinite(v, w);
  return expEdit(v, w, d, e, scale);
}

namespace {

// Powers of ten formed by repeated multiplication or division in T, as the
// reference runtime forms them.
template <typename T>
T powerOfTen(int s) {
  T r = 1;
  for (int i = 0; i < s; ++i) r *= T(10);
  for (int i = 0; i > s; --i) r /= T(10);
  return r;
}

// Digits before the point of the fixed-point form of G for m = |v| > 0, or
// -1 for the exponent form. The reference runtime decides in the value's own
// arithmetic against the limits 0.1 - 0.05 * 10^-d, 10^d - 0.5 and
// 10^s * (1 - 0.5 * 10^-d), so values on a limit go the way that arithmetic
// says, not the way their exact decimal rounding would.
template <typename T>
int fixedDigitsOfG(T m, int d) {
  const T r = T(0.5);
  const T ed = powerOfTen<T>(d);
  const T rexp = T(1) / ed;
  if (m < T(0.1) - T(0.1) * r * rexp || m >= ed - r) return -1;
  const T c = T(1) - r * rexp;
  for (int s = 0; s < d; ++s)
    if (m < powerOfTen<T>(s) * c) return s;
  return d;
}

template <typename T>
std::string generalEdit(T v, int w, int d, int e, int scale) {
  if (w < 0 || e < 0) return stars(w);
  if (!std::isfinite(v)) return nonFinite(static_cast<double>(v), w);
  const double x = static_cast<double>(v);
  if (d <= 0) return expEdit(x, w, 0, e, scale);  // only a positive scale factor shows it
  const int n = e == 0 ? 4 : e + 2;  // trailing blanks of the fixed-point form
  const int s = v == T(0) ? 1 : fixedDigitsOfG(std::fabs(v), d);
  if (s < 0) return expEdit(x, w, d, e, scale);
  if (w == 0) return fixedEdit(x, 0, d - s, true);
  if (w - n <= 0) return stars(w);
  std::string f = fixedEdit(x, w - n, d - s, false);
  if (f[0] == '*') return stars(w);
  return f + std::string(static_cast<std::size_t>(n), ' ');
}

}  // namespace

std::string G(double v, int w, int d, int e, int scale) { return generalEdit(v, w, d, e, scale); }
std::string G(float v, int w, int d, int e, int scale) { return generalEdit(v, w, d, e, scale); }

std::string A(std::string_view s, int w) {
  if (w < 0) return std::string(s);
  const auto n = static_cast<std::size_t>(w);
  if (s.size() >= n) return std::string(s.substr(0, n));
  return std::string(n - s.size(), ' ') + std::string(s);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an unsigned number at s[i]; false when none is there or it is huge.
bool number(std::string_view s, std::size_t& i, int& n) {
  if (i >= s.size() || !isDigit(s[i])) return false;
  n = 0;
  for (; i < s.size() && isDigit(s[i]); ++i) {
    n = n * 10 + (s[i] - '0');
    if (n > 9999) return false;
  }
  return true;
}

}  // namespace

bool parseEdit(std::string_view text, Edit& edit) {
  std::string s;
  for (char c : text) {
    if (c == ' ') continue;
    s.push_back(upperAscii(c));
  }
  Edit r;
  std::size_t i = 0;
  // Optional scale factor kP.
  {
    std::size_t j = 0;
    bool neg = false;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) neg = s[j++] == '-';
    int k = 0;
    if (j < s.size() && isDigit(s[j])) {
      if (!number(s, j, k) || j >= s.size() || s[j] != 'P') return false;
      r.scale = neg ? -k : k;
      i = j + 1;
      if (i < s.size() && s[i] == ',') ++i;
    } else if (j > 0) {
      return false;
    }
  }
  const bool scaled = i > 0;
  if (i >= s.size()) return false;
  r.kind = s[i++];
  switch (r.kind) {
    case 'A':
      if (scaled) return false;
      if (i == s.size()) break;
      if (!number(s, i, r.w) || r.w == 0) return false;
      break;
    case 'I':
      if (scaled || !number(s, i, r.w)) return false;
      if (i < s.size() && s[i] == '.') {
        ++i;
        if (!number(s, i, r.d)) return false;
      }
      break;
    case 'F':
    case 'E':
    case 'G':
      if (r.kind == 'F' && r.scale != 0) return false;
      if (!number(s, i, r.w) || i >= s.size() || s[i] != '.') return false;
      ++i;
      if (!number(s, i, r.d)) return false;
      if (r.kind != 'F' && i < s.size() && s[i] == 'E') {
        ++i;
        if (!number(s, i, r.e) || r.e == 0) return false;
      }
      break;
    default:
      return false;
  }
  if (i != s.size()) return false;
  edit = r;
  return true;
}

std::string formatReal(const Edit& edit, double v) {
  switch (edit.kind) {
    case 'F': return F(v, edit.w, edit.d);
    case 'E': return E(v, edit.w, edit.d, edit.e, edit.scale);
    case 'G': return G(v, edit.w, edit.d, edit.e, edit.scale);
    default: return stars(edit.w);
  }
}

std::string formatReal(const Edit& edit, float v) {
  if (edit.kind == 'G') return G(v, edit.w, edit.d, edit.e, edit.scale);
  return formatReal(edit, static_cast<double>(v));
}

namespace {

// The field without its blanks (BN).
std::string squeezed(std::string_view field) {
  std::string s;
  s.reserve(field.size());
  for (char c : field)
    if (c != ' ') s.push_back(c);
  return s;
}

// Largest exponent magnitude a field may carry, after the decimals implied
// by d are taken off (the reference runtime refuses a larger one).
constexpr long long kMaxFieldExponent = 9999;

// A real field turned into the text from_chars reads ("-12345e-2"), and
// whether its value is below 1 in magnitude (so that a result out of range
// is an underflow, not an overflow).
struct RealText {
  std::string text;
  bool belowOne = true;
};

// False when the field is not a number, or its exponent is out of bounds.
bool realText(std::string_view field, int d, RealText& out) {
  const std::string s = squeezed(field);
  std::size_t i = 0;
  std::string& t = out.text;
  t.clear();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') t.push_back('-');
    ++i;
  }
  std::string mant;
  bool point = false;
  long long decimals = 0;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      mant.push_back(s[i]);
      if (point) ++decimals;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  long long ex = 0;
  if (i < s.size()) {
    char c = s[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') {
      ++i;
      if (i >= s.size()) return false;
      c = s[i];
    }
    if (c != '+' && c != '-' && !isDigit(c)) return false;
    bool eneg = false;
    if (c == '+' || c == '-') {
      eneg = c == '-';
      ++i;
    }
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i) {
      if (!isDigit(s[i])) return false;
      if (ex <= kMaxFieldExponent * 10) ex = ex * 10 + (s[i] - '0');  // enough to refuse it
    }
    if (eneg) ex = -ex;
  }
  if (!point) {
    decimals = d > 0 ? d : 0;
    if (std::llabs(ex - decimals) > kMaxFieldExponent) return false;
  } else if (std::llabs(ex) > kMaxFieldExponent) {
    return false;
  }
  if (mant.empty()) {
    t = "0";  // a field of only a sign and/or a point reads +0
    return true;
  }
  // The value is 0.(significant digits) x 10^(count + exponent).
  const std::size_t lead = mant.find_first_not_of('0');
  const long long significant =
      lead == std::string::npos ? 0 : static_cast<long long>(mant.size() - lead);
  out.belowOne = significant == 0 || significant + ex - decimals <= 0;
  t += mant;
  t += 'e';
  t += std::to_string(ex - decimals);
  return true;
}

template <typename T>
bool readRealAs(std::string_view field, int d, T& v) {
  RealText rt;
  if (!realText(field, d, rt)) return false;
  const std::string& text = rt.text;
  T r{};
  const auto res = std::from_chars(text.data(), text.data() + text.size(), r);
  if (res.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is refused rather than read as infinity.
    if (!rt.belowOne) return false;
    v = text[0] == '-' ? -T(0) : T(0);
    return true;
  }
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  if (!std::isfinite(r)) return false;
  v = r;
  return true;
}

}  // namespace

bool readInt(std::string_view field, std::int64_t& v) {
  const std::string s = squeezed(field);
  if (s.empty()) {
    v = 0;
    return true;
  }
  std::size_t i = 0;
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    i = 1;
  }
  if (i >= s.size()) return false;
  std::uint64_t mag = 0;
  const std::uint64_t limit = neg ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  for (; i < s.size(); ++i) {
    if (!isDigit(s[i])) return false;
    const auto digit = static_cast<std::uint64_t>(s[i] - '0');
    if (mag > (limit - digit) / 10) return false;
    mag = mag * 10 + digit;
  }
  v = neg ? static_cast<std::int64_t>(0 - mag) : static_cast<std::int64_t>(mag);
  return true;
}

bool readReal(std::string_view field, int d, double& v) { return readRealAs(field, d, v); }
bool readReal(std::string_view field, int d, float& v) { return readRealAs(field, d, v); }

}  // namespace wr::edit
