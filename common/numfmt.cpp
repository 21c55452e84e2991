// common/numfmt.cpp: the "Pretty" and explicit-edit forms of TXRTOC and TXDTOC.
#include "common/numfmt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/edit_descriptors.h"

namespace wr {
namespace {

// What differs between the real and the double member.
template <typename T>
struct Member;
template <>
struct Member<float> {
  static constexpr int work = 24;
  static constexpr int defaultDigits = 6;
  static bool exponentLetter(char c) { return c == 'E'; }
};
template <>
struct Member<double> {
  static constexpr int work = 30;
  static constexpr int defaultDigits = 11;
  static bool exponentLetter(char c) { return c == 'E' || c == 'D'; }
};

// The "Pretty" form, shaped, without leading blanks.
template <typename T>
std::string pretty(T x, int digits, int a) {
  using M = Member<T>;
  constexpr int W = M::work;
  int d = digits == 0 ? M::defaultDigits : std::min(digits, 35);
  const bool neg = x < T(0);
  const T ax = std::fabs(x);
  auto tenTo = [](int n) { return static_cast<T>(std::pow(10.0, n)); };
  int t = 0;
  bool scientific = x != T(0) && (ax < T(0.1) || ax > tenTo(d));
  if (!scientific) {
    const int k = neg ? 5 : 4;
    t = std::min(a + k, W);
    const int m = t - k;
    if (d > m) {
      d = m;
      if (ax > tenTo(m)) scientific = true;
    }
  }
  if (scientific) {
    t = std::min(a, W);
    d = std::min(d, t - (neg ? 7 : 6));
  }
  if (d < 0) d = 0;
  if (t <= 0) return {};

  // The general form with scale factor 1 in the first t positions. When it
  // does not fit (digits near the text's length) it is written with fewer
  // digits until it does.
  std::string work = edit::G(x, t, d, 0, 1);
  while (work[0] == '*' && d > 1) work = edit::G(x, t, --d, 0, 1);
  work.resize(W, ' ');

  const std::size_t first = work.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t p = work.find('.', first);
  if (p == std::string::npos) return work.substr(first, work.find(' ', first) - first);
  std::size_t e = p + 1;
  while (e < work.size() && !M::exponentLetter(work[e]) && work[e] != '+' && work[e] != '-' && work[e] != ' ')
    ++e;
  if (e + 4 <= work.size() && M::exponentLetter(work[e]) && work.compare(e + 1, 3, "+00") == 0)
    work.replace(e, 4, "    ");
  std::string shaped = work.substr(first, p + 1 - first);  // sign, integer digits and point
  if (p + 1 < e) {
    std::size_t z = e;  // one past the last decimal that is kept
    while (z > p + 2 && work[z - 1] == '0') --z;
    shaped.append(work, p + 1, z - (p + 1));
  }
  shaped.append(work, e, std::string::npos);
  return shaped.substr(0, shaped.find(' '));
}

// An explicit edit "(...)" applied in the work field: the number from its
// first non-blank to its last; false when the form cannot be applied.
template <typename T>
bool explicitEdit(T x, std::string_view form, std::string& number) {
  const std::string_view f = trimmedView(form);
  if (f.size() < 2 || f.front() != '(' || f.back() != ')') return false;
  edit::Edit ed;
  if (!edit::parseEdit(f.substr(1, f.size() - 2), ed)) return false;
  if (ed.kind != 'F' && ed.kind != 'E' && ed.kind != 'G') return false;
  if (ed.w <= 0 || ed.w > Member<T>::work) return false;
  const std::string out = edit::formatReal(ed, x);
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) {
    number.clear();
  } else {
    number = out.substr(first, out.find_last_not_of(' ') + 1 - first);
  }
  return true;
}

// Writes s into text from 0-based position pos, within the text's length.
void place(FText text, int pos, std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const long long at = pos + static_cast<long long>(i);
    if (at >= 0 && at < static_cast<long long>(text.size())) text[static_cast<std::size_t>(at)] = s[i];
  }
}

void fillStars(FText text, int q) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(q, 0)));
  std::fill_n(text.begin(), n, '*');
}

template <typename T>
void toText(T value, std::string_view justification, std::string_view form, int digits, FText text, int q,
            int& r) {
  const int a = static_cast<int>(text.size());
  std::string number;
  const char kind = form.empty() ? ' ' : form.front();
  if (kind == 'P') {
    number = pretty(value, digits, a);
  } else if (!explicitEdit(value, form, number)) {
    fillStars(text, q);
    r = std::clamp(q, 0, a);
    return;
  }
  const int n = static_cast<int>(number.size());
  const char how = justification.empty() ? ' ' : justification.front();
  if (how == 'C' || how == 'R') {
    // The field is at most the text.
    const int field = std::clamp(q, 0, a);
    putText(text, "");
    if (n > field) {
      fillStars(text, field);
    } else {
      place(text, how == 'C' ? (field - n) / 2 : field - n, number);
    }
    r = field;
  } else {
    putText(text, number);
    r = std::min(n, a);
  }
}

}  // namespace

void TXRTOC(float value, std::string_view justification, std::string_view form, int digits, FText text,
            int q, int& r) {
  toText(value, justification, form, digits, text, q, r);
}

void TXDTOC(double value, std::string_view justification, std::string_view form, int digits, FText text,
            int q, int& r) {
  toText(value, justification, form, digits, text, q, r);
}

std::pair<std::string, std::string> prettyApart(float a, float b) {
  const auto pretty = [](float v, int digits) {
    std::string t(24, ' ');
    int r = 0;
    TXRTOC(v, "Left", "Pretty", digits, FText(t), 24, r);
    return t.substr(0, static_cast<std::size_t>(std::max(r, 0)));
  };
  std::pair<std::string, std::string> p;
  for (int digits = 6; digits <= 9; ++digits) {
    p = {pretty(a, digits), pretty(b, digits)};
    if (p.first != p.second || a == b) break;
  }
  return p;
}

}  // namespace wr
