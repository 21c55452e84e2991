// ui/framework/base/strings.cpp: the framework's text operations.
#include "ui/framework/base/strings.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/ai_services.h"

namespace wr {
namespace {

struct NumberFormats {
  std::string doubleFormat;  // empty: not made yet
  std::string realFormat;
};

NumberFormats& formats() {
  static NumberFormats f;
  return f;
}

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::string upper(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(), upperAscii);
  return r;
}

bool equalIC(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return upperAscii(x) == upperAscii(y);
         });
}

std::string_view trimWhite(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isWhite(s[b])) ++b;
  while (e > b && isWhite(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// The text as the first n characters (all of it when shorter).
std::string_view head(std::string_view s, int n) {
  return s.substr(0, std::min(s.size(), static_cast<std::size_t>(std::max(n, 0))));
}

// One conversion of a floating kind with optional flags, a width and a
// precision of at most three digits each, among plain characters.
bool isFloatFormat(std::string_view f) {
  int conversions = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%') continue;
    if (i + 1 < f.size() && f[i + 1] == '%') {
      ++i;
      continue;
    }
    ++i;
    while (i < f.size() && std::string_view("-+ #0").find(f[i]) != std::string_view::npos) ++i;
    auto digits = [&] {
      std::size_t n = 0;
      while (i < f.size() && isDigit(f[i])) ++i, ++n;
      return n;
    };
    if (digits() > 3) return false;
    if (i < f.size() && f[i] == '.') {
      ++i;
      if (digits() > 3) return false;
    }
    if (i >= f.size() || std::string_view("eEfFgGaA").find(f[i]) == std::string_view::npos) return false;
    ++conversions;
  }
  return conversions == 1;
}

std::string defaultFormat(bool doublePrecision) {
  return "%." + std::to_string(vkDefaultDigits(doublePrecision)) + "g";
}

const std::string& formatOf(bool doublePrecision) {
  std::string& f = doublePrecision ? formats().doubleFormat : formats().realFormat;
  if (f.empty()) f = defaultFormat(doublePrecision);
  return f;
}

std::string printDouble(const std::string& format, double value) {
  char small[64];
  const int n = std::snprintf(small, sizeof small, format.c_str(), value);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), format.c_str(), value);
  big.resize(static_cast<std::size_t>(n));
  return big;
}

int setFormat(VkTextIn format, bool doublePrecision) {
  std::string& f = doublePrecision ? formats().doubleFormat : formats().realFormat;
  if (format.null()) {
    f = defaultFormat(doublePrecision);
    return 1;
  }
  if (!isFloatFormat(*format)) return 0;
  f = std::string(*format);
  return 1;
}

}  // namespace

// ------------------------------------------------------------------ texts

VkText VkStrNDup(VkTextIn text, int n) {
  if (text.null()) return {};
  return std::string(head(*text, n));
}

VkText VkStrCat(VkTextIn a, VkTextIn b) {
  if (a.null() && b.null()) return {};
  std::string r(*a);
  r += *b;
  return r;
}

void VkStrAppend(VkText& held, VkTextIn text) {
  if (!held || text.null()) return;
  *held += *text;
}

int VkStrLen(VkTextIn text) { return static_cast<int>(text.view().size()); }
int VkStrEmpty(VkTextIn text) { return text.null() || text.view().empty() ? 1 : 0; }

int VkStrBlank(VkTextIn text) {
  if (text.null()) return 0;
  return trimWhite(*text).empty() ? 1 : 0;
}

VkText VkStrUpper(VkTextIn text) {
  if (text.null()) return {};
  return upper(*text);
}

void VkStrCase(VkText& text, char letter) {
  if (!text) return;
  if (letter == 'L' || letter == 'l') {
    std::transform(text->begin(), text->end(), text->begin(), lowerAscii);
  } else if (letter == 'U' || letter == 'u') {
    std::transform(text->begin(), text->end(), text->begin(), upperAscii);
  }
}

VkText VkStrTrim(VkTextIn text) {
  if (text.null()) return {};
  const std::string_view t = trimWhite(*text);
  if (t.empty()) return {};
  return std::string(t);
}

int VkStrEqual(VkTextIn a, VkTextIn b) { return !a.null() && !b.null() && *a == *b ? 1 : 0; }
int VkStrEqualIC(VkTextIn a, VkTextIn b) { return !a.null() && !b.null() && equalIC(*a, *b) ? 1 : 0; }

int VkStrNEqual(VkTextIn a, VkTextIn b, int n) {
  return !a.null() && !b.null() && head(*a, n) == head(*b, n) ? 1 : 0;
}

int VkStrNEqualIC(VkTextIn a, VkTextIn b, int n) {
  return !a.null() && !b.null() && equalIC(head(*a, n), head(*b, n)) ? 1 : 0;
}

int VkStrFind(VkTextIn pattern, VkTextIn text) {
  if (pattern.null() || text.null()) return -1;
  const std::size_t at = text.view().find(*pattern);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int VkStrFindIC(VkTextIn pattern, VkTextIn text) {
  if (pattern.null() || text.null()) return -1;
  const std::size_t at = upper(*text).find(upper(*pattern));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

VkText VkStrQuote(VkTextIn text, char q) {
  if (text.null() || q == 0) return {};
  const std::string_view t = *text;
  if (t.empty()) return std::string{q, ' ', q};
  if (t.front() == q && t.back() == q) return std::string(t);
  std::string r(1, q);
  for (char c : t) {
    r += c;
    if (c == q) r += q;
  }
  r += q;
  return r;
}

VkText VkStrQuoteIfBlank(VkTextIn text, char q) {
  if (text.null() || q == 0) return {};
  if (text.view().empty()) return std::string{q, ' ', q};
  if (text.view().find(' ') != std::string_view::npos) return VkStrQuote(text, q);
  return text.text();
}

int vkStrIsLineWord(VkTextIn text) {
  if (text.null()) return 0;
  const std::string_view v = *text;
  return v.starts_with("<<<") || VkStrEqualIC(v, "LOOP") == 1 || VkStrEqualIC(v, "END") == 1 ? 1 : 0;
}

VkText vkStrLineValue(VkTextIn text) {
  if (text.null()) return {};
  std::string v(*text);
  if (!v.empty() && v.back() == '\n') v.back() = ' ';
  if (v.empty()) return std::string("' '");
  const bool quote = v.front() == '\'' || v.find_first_of("()?#$!;:%@\\ \t\r\v\f\n") != std::string::npos ||
                     v.find("..") != std::string::npos || vkStrIsLineWord(v) == 1;
  if (!quote) return v;
  std::string r(1, '\'');
  for (char c : v) {
    r += c;
    if (c == '\'') r += '\'';
  }
  r += '\'';
  return r;
}

VkText VkStrUnquote(VkTextIn text, char q, int& pos) {
  if (text.null() || pos < 0) return {};
  const std::string_view t = *text;
  std::size_t i = static_cast<std::size_t>(pos);
  if (i >= t.size() || t[i] != q) return {};
  std::string content;
  for (++i; i < t.size(); ++i) {
    if (t[i] != q) {
      content += t[i];
    } else if (i + 1 < t.size() && t[i + 1] == q) {
      content += q;
      ++i;
    } else {
      pos = static_cast<int>(i) + 1;
      if (content.empty()) content = " ";
      return content;
    }
  }
  return {};
}

// ----------------------------------------------------- matching, ordering

int VkStrHasWild(VkTextIn text) {
  return text.view().find_first_of("*&") != std::string_view::npos ? 1 : 0;
}

int VkWildMatch(VkTextIn pattern, VkTextIn text, int exact) {
  if (pattern.null() || text.null()) return 0;
  return wildcardMatch(*pattern, *text, exact != 0) ? 1 : 0;
}

int VkStrAbbrevMatch(VkTextIn name, VkTextIn word) {
  if (name.null() || word.null() || word.view().empty()) return 0;
  const std::string_view n = *name;
  const std::string_view w = *word;
  const bool mayHop = n.find(' ') == std::string_view::npos;
  std::size_t i = 0, j = 0;
  for (; i < n.size() && j < w.size(); ++i, ++j) {
    const char c = upperAscii(w[j]);
    if (c == upperAscii(n[i])) continue;
    if (c != '-' || j == 0 || !mayHop) return 0;
    i = n.find('-', i);  // the typed hyphen matches the name's next one
    if (i == std::string_view::npos) return 0;
  }
  if (j < w.size()) return 0;
  if (w.size() == n.size()) return -1;
  if (equalIC(n, "EXIT")) return 0;
  return static_cast<int>(n.size());
}

int VkNameMatch(VkTextIn name, VkTextIn pattern) {
  if (name.null() || pattern.null()) return 0;
  if (VkStrHasWild(pattern)) return VkWildMatch(pattern, name, 0);
  return VkStrAbbrevMatch(name, pattern) != 0 ? 1 : 0;
}

int VkStrNaturalCmp(VkTextIn a, VkTextIn b) {
  if (a.null()) return b.null() ? 0 : -1;
  if (b.null()) return 1;
  std::string x(*a), y(*b);
  if (x.size() != y.size() && !x.empty() && !y.empty() && isDigit(x.back()) && isDigit(y.back())) {
    const std::size_t width = std::max(x.size(), y.size());
    for (std::string* s : {&x, &y}) {
      std::size_t d = s->size();
      while (d > 0 && isDigit((*s)[d - 1])) --d;
      s->insert(d, width - s->size(), ' ');
    }
  }
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto cx = static_cast<signed char>(upperAscii(x[i]));
    const auto cy = static_cast<signed char>(upperAscii(y[i]));
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  return 0;
}

// ------------------------------------------------------------------ paths

int VkLastSlash(VkTextIn path) {
  const std::string_view p = *path;
  for (std::size_t i = p.size(); i > 0; --i) {
    if (isSeparator(p[i - 1])) return static_cast<int>(i - 1);
  }
  return -1;
}

int VkExtPos(VkTextIn path) {
  if (path.null()) return -1;
  const std::size_t from = static_cast<std::size_t>(VkLastSlash(path) + 1);
  const std::size_t at = path.view().find('.', from);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

VkText VkFileDir(VkTextIn path) {
  const int last = VkLastSlash(path);
  if (last < 0) return {};
  return std::string(path.view().substr(0, static_cast<std::size_t>(last) + 1));
}

VkText VkFileBase(VkTextIn path) {
  if (path.null()) return {};
  const std::string_view name = path.view().substr(static_cast<std::size_t>(VkLastSlash(path) + 1));
  if (!name.empty() && name.front() == '.') return {};
  return std::string(name.substr(0, name.find('.')));
}

// ---------------------------------------------------------------- numbers

int VkTextToDouble(VkTextIn text, double& value) {
  if (text.null()) return 0;
  std::string t(trimWhite(*text).empty() ? std::string_view() : *text);
  if (t.empty() || std::string_view("0123456789.+-").find(t[0]) == std::string_view::npos) return 0;
  std::replace_if(t.begin(), t.end(), [](char c) { return c == 'D' || c == 'd'; }, 'e');
  std::size_t end = t.size();
  while (end > 0 && isWhite(t[end - 1])) --end;
  const char* first = t.data();
  const char* last = t.data() + end;
  if (*first == '+') {
    ++first;
    if (first == last || *first == '+' || *first == '-') return 0;
  }
  double v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the double's range: read wider, so that underflow gives 0 and
    // overflow is refused below.
    long double w = 0;
    auto wide = std::from_chars(first, last, w, std::chars_format::general);
    if (wide.ec != std::errc() || wide.ptr != last || !(std::fabs(w) < DBL_MAX)) return 0;
    v = static_cast<double>(w);
    ptr = wide.ptr;
    ec = std::errc();
  }
  if (ec != std::errc() || ptr != last) return 0;
  if (!(v > -DBL_MAX && v < DBL_MAX)) return 0;
  value = v;
  return 1;
}

int VkTextToReal(VkTextIn text, float& value) {
  double v = 0;
  if (!VkTextToDouble(text, v) || !(std::fabs(v) < 3.4028234663852886e38)) return 0;
  value = static_cast<float>(v);
  return 1;
}

int VkTextToInt(VkTextIn text, int& value) {
  double v = 0;
  if (!VkTextToDouble(text, v) || v != std::trunc(v) || !(v > -2147483647.0 && v < 2147483647.0)) {
    return 0;
  }
  value = static_cast<int>(v);
  return 1;
}

VkText VkDoubleToText(double value) { return VkNumTextTidy(printDouble(formatOf(true), value)); }
VkText VkRealToText(float value) { return VkNumTextTidy(printDouble(formatOf(false), value)); }
VkText VkIntToText(int value) { return std::to_string(value); }

int VkDoubleFormatSet(VkTextIn format) { return setFormat(format, true); }
int VkRealFormatSet(VkTextIn format) { return setFormat(format, false); }

int vkDefaultDigits(bool doublePrecision) {
  // Multiply 1 by 0.1 in the type until 1 + x equals 1; k multiplications
  // give k - 2 digits (k - 1 when that is at most 1).
  int k = 0;
  if (doublePrecision) {
    volatile double x = 1;
    do {
      x = x * 0.1;
      ++k;
    } while (static_cast<double>(1.0 + x) != 1.0);
  } else {
    volatile float x = 1;
    do {
      x = x * 0.1f;
      ++k;
    } while (static_cast<float>(1.0f + x) != 1.0f);
  }
  return k - 1 <= 1 ? k - 1 : k - 2;
}

VkText VkNumTextTidy(VkTextIn text) {
  if (text.null()) return {};
  const std::string_view t = *text;
  std::size_t e = t.find('e');
  if (e == std::string_view::npos) e = t.find('E');
  std::string mantissa(t.substr(0, e));
  const std::string_view exponent = e == std::string_view::npos ? std::string_view() : t.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa += '0';
  } else {
    mantissa += ".0";
  }
  if (std::any_of(exponent.begin(), exponent.end(), [](char c) { return isDigit(c) && c != '0'; })) {
    mantissa += exponent;
  }
  return mantissa;
}

// ------------------------------------------------------ fixed-length texts

VkText VkStrFromFixed(std::string_view field) {
  std::size_t n = field.size();
  while (n > 1 && field[n - 1] == ' ') --n;
  return std::string(field.substr(0, n));
}

int VkStrToFixed(VkTextIn text, FText field) {
  putText(field, *text);
  return text.view().size() > field.size() ? 1 : 0;
}

void VkFixedTrimInPlace(std::span<char> buffer, int length) {
  if (length < 0 || buffer.size() < static_cast<std::size_t>(length) + 1) return;
  std::size_t n = static_cast<std::size_t>(length);
  buffer[n] = '\0';
  while (n > 0 && isWhite(buffer[n - 1])) buffer[--n] = '\0';
}

void resetStringsForTest() { formats() = NumberFormats{}; }

}  // namespace wr
