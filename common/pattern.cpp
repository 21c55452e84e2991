// common/pattern.cpp: the wildcard match behind AISTRN ("*" any run, "&" one character).
#include <string_view>

#include "common/ai_services.h"
#include "platform/fixed_text.h"

namespace wr {
namespace {

// The fixed-length text without its trailing blanks; an all-blank text of
// one or more characters keeps one blank.
std::string_view withoutTrailingBlanks(std::string_view s) {
  std::size_t n = s.size();
  while (n > 1 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

}  // namespace

// Whole-text match. "*" matches any run (none included), "&" exactly one
// character. Linear backtracking to the last "*": O(|p| |t|) at worst.
bool wildcardMatch(std::string_view p, std::string_view t, bool exact) {
  std::size_t i = 0, j = 0;
  std::size_t starP = std::string_view::npos, starT = 0;
  while (j < t.size()) {
    if (i < p.size() && p[i] == '*') {
      starP = i++;
      starT = j;
    } else if (i < p.size() &&
               (p[i] == '&' || p[i] == t[j] || (!exact && upperAscii(p[i]) == upperAscii(t[j])))) {
      ++i;
      ++j;
    } else if (starP != std::string_view::npos) {
      i = starP + 1;
      j = ++starT;
    } else {
      return false;
    }
  }
  while (i < p.size() && p[i] == '*') ++i;
  return i == p.size();
}

void AISTRN(std::string_view text, std::string_view pattern, int exact, int& result) {
  result = wildcardMatch(withoutTrailingBlanks(pattern), withoutTrailingBlanks(text), exact != 0) ? 1 : 0;
}

}  // namespace wr
