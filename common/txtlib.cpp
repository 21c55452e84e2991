// common/txtlib.cpp: name look-up, text edits, integers into texts, numbers from texts, wildcard match.
#include "common/txtlib.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/ai_services.h"
#include "platform/edit_descriptors.h"
#include "platform/fixed_text.h"

namespace wr {
namespace {

// A NUL counts as a blank for TXFNBL, TXEDIT and the entry scan of matchEntry. TXCTOD trims and
// drops spaces only, so a NUL in its field makes the field fail.
inline bool isBlankOrNul(char c) { return c == ' ' || c == '\0'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t usedLength(std::string_view s) { return trimmedView(s).size(); }

enum class Match { None, Abbreviation, Exact };

// Compares the name (used length n) with one entry of the list.
Match matchEntry(std::string_view name, std::size_t n, std::string_view entry) {
  const std::size_t len = usedLength(entry);
  std::size_t i = 0, j = 0;  // 0-based positions in name and entry
  bool skipped = false;
  for (;;) {
    // Past its end each text reads as a blank, so a blank name is Exact for a blank entry and None
    // for an entry that starts with a letter.
    const char a = i < n ? upperAscii(name[i]) : ' ';
    const char b = j < len ? upperAscii(entry[j]) : ' ';
    if (a == b) {
      // The walk ends with whichever text runs out first. "DS" on "DS" is Exact, "DS" on "DSX" an
      // Abbreviation.
      if (i + 1 >= n || j + 1 >= len) {
        return (len == n && !skipped) ? Match::Exact : Match::Abbreviation;
      }
      ++i;
      ++j;
    } else if (a == '-') {
      // The typed word was abbreviated: go on at the entry's next hyphen,
      // unless a blank or the end of the entry comes first.
      std::size_t k = j + 1;
      while (k < len && entry[k] != '-' && !isBlankOrNul(entry[k])) ++k;
      if (k >= len || entry[k] != '-') return Match::None;
      ++i;
      // Both positions now stand just after a hyphen. For "A-B" on "ALPHA-BETA" the hyphen meets
      // L, k stops at 5, and B is compared with entry[6]; that ends the name and gives
      // Abbreviation.
      j = k + 1;
      // Without this flag a shortened name that happens to be as long as the entry would count as
      // Exact.
      skipped = true;
    } else {
      return Match::None;
    }
  }
}

template <class Entries>
int findIn(std::string_view name, const Entries& list, std::size_t count) {
  const std::size_t n = usedLength(name);
  int matches = 0;
  int found = 0;
  // list(k) is called without a range check, so count must already lie within the list; the
  // overloads pass it through clampCount.
  for (std::size_t k = 0; k < count; ++k) {
    const Match m = matchEntry(name, n, list(k));
    // An exact match wins even after abbreviations were counted, so an entry that is also the
    // start of longer entries can still be chosen.
    if (m == Match::Exact) return static_cast<int>(k) + 1;
    if (m == Match::Abbreviation) {
      ++matches;
      found = static_cast<int>(k) + 1;
    }
  }
  // "AL" on ALPHA and BETA gives 1, on ALPHA and ALTO gives -2, on BETA alone gives 0.
  return matches == 1 ? found : -matches;
}

std::size_t clampCount(int count, std::size_t size) {
  // The sign is tested before the cast: a negative count would become a huge std::size_t, and min
  // would then give the whole list.
  return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), size);
}

// Decimal digits of value with a leading "-" when negative.
std::string_view decimal(int value, char (&buf)[16]) {
  // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
  // The result views buf, has no NUL after it and lives only as long as buf.
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return {buf, static_cast<std::size_t>(r.ptr - buf)};
}

// True when s (blanks removed) is one real field as TXCTOD takes it:
// optional sign, digits with an optional point, an optional exponent after
// E or D (either case) with an optional sign.
bool isRealField(std::string_view s) {
  std::size_t k = 0;
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
  int mantissaDigits = 0;
  while (k < s.size() && isDigit(s[k])) ++k, ++mantissaDigits;
  if (k < s.size() && s[k] == '.') {
    ++k;
    while (k < s.size() && isDigit(s[k])) ++k, ++mantissaDigits;
  }
  // "5." and ".5" pass with one digit; a sign or a point alone is refused.
  if (mantissaDigits == 0) return false;
  if (k == s.size()) return true;
  const char e = upperAscii(s[k++]);
  // The exponent letter is required: "1+5" stops here, and "1E" fails below because no exponent
  // digit follows.
  if (e != 'E' && e != 'D') return false;
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
  int expDigits = 0;
  while (k < s.size() && isDigit(s[k])) ++k, ++expDigits;
  return expDigits > 0 && k == s.size();
}

}  // namespace

int TXFIND(std::string_view name, std::span<const std::string_view> list, int count) {
  return findIn(name, [&](std::size_t k) { return list[k]; }, clampCount(count, list.size()));
}

int TXFIND(std::string_view name, std::span<const std::string> list, int count) {
  return findIn(name, [&](std::size_t k) { return std::string_view(list[k]); },
                clampCount(count, list.size()));
}

int TXFIND(std::string_view name, std::initializer_list<std::string_view> list, int count) {
  return TXFIND(name, std::span<const std::string_view>(list.begin(), list.size()), count);
}

int TXFIND(std::string_view name, std::string_view packedList, int entryLength, int count) {
  // Also keeps the division by w below from dividing by zero.
  if (entryLength <= 0) return 0;
  const std::size_t w = static_cast<std::size_t>(entryLength);
  // An incomplete entry at the end is not looked at: 10 characters with entryLength 4 hold two
  // entries.
  return findIn(name, [&](std::size_t k) { return packedList.substr(k * w, w); },
                clampCount(count, packedList.size() / w));
}

void TXEDIT(FText text, std::string_view option) {
  // Missing letters read as blanks, which select no edit, so an empty option leaves the text
  // unchanged.
  const char o1 = option.size() > 0 ? upperAscii(option[0]) : ' ';
  const char o2 = option.size() > 1 ? upperAscii(option[1]) : ' ';
  const std::size_t n = text.size();
  // first and last non-blank (0-based); none when first == n.
  std::size_t first = 0;
  while (first < n && isBlankOrNul(text[first])) ++first;
  const std::size_t last = first < n ? usedLength(view(text)) - 1 : 0;
  // For a blank text last is only a filler 0, so moveTo may be called only when any is true.
  const bool any = first < n;

  // Moves text[first..last] to start at position s (0-based), blanks the rest.
  auto moveTo = [&](std::size_t s) {
    const std::size_t w = last - first + 1;
    if (s != first) {
      // The two ranges may overlap. Copying forward is right for a move to the left and copying
      // backward for a move to the right; the other way round would overwrite characters not yet
      // moved.
      if (s < first) std::copy(text.begin() + first, text.begin() + last + 1, text.begin() + s);
      else std::copy_backward(text.begin() + first, text.begin() + last + 1, text.begin() + s + w);
    }
    // Blanking must follow the move, because the old place of the text can lie in these ranges.
    std::fill(text.begin(), text.begin() + s, ' ');
    std::fill(text.begin() + s + w, text.end(), ' ');
  };

  if (o1 == 'U') {
    for (char& c : text) c = upperAscii(c);
  } else if (o1 == 'L' && o2 == 'O') {
    for (char& c : text) c = lowerAscii(c);
  } else if (o1 == 'L' && o2 == 'E') {
    if (any) moveTo(0);
  } else if (o1 == 'R') {
    // The start moves right by the number of trailing blanks: in 8 characters, first 1 and last 2
    // give s = 6, so the text ends at index 7.
    if (any && last != n - 1) moveTo(n - 1 - last + first);
  } else if (o1 == 'C') {
    if (any) {
      const std::size_t w = last - first + 1;
      std::size_t s = (n - w) / 2;
      // With 8 characters and w = 3 the spare room is 5 and s = 2; "CENTERL" has its L at index 6
      // and makes s = 3.
      if ((n - w) % 2 == 1 && option.size() >= 7 && upperAscii(option[6]) == 'L') ++s;
      moveTo(s);
    }
  } else if (o1 == 'I') {
    // One lower-case letter anywhere leaves the whole text as it is, so mixed-case texts keep
    // their form.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      for (std::size_t k = 1; k < n; ++k) {
        // Only a space starts a new word: "JOHN SMITH" becomes "John Smith", but "NEW-YORK"
        // becomes "New-york".
        if (text[k - 1] != ' ') text[k] = lowerAscii(text[k]);
      }
    }
  } else if (o1 == '+' && o2 == 'H') {
    if (any) std::replace(text.begin() + first + 1, text.begin() + last, ' ', '-');
  } else if (o1 == '-' && o2 == 'H') {
    if (any) std::replace(text.begin() + first + 1, text.begin() + last, '-', ' ');
  } else if (o1 == 'X' && o2 == ':') {
    // The characters are compared with their case, and a blank after the colon is removed like any
    // other. "X:-" turns "A-B-C" into "ABC" and two blanks.
    const std::string_view remove = option.substr(2);
    auto end = std::remove_if(text.begin(), text.end(),
                              [&](char c) { return remove.find(c) != std::string_view::npos; });
    std::fill(end, text.end(), ' ');
  } else if (o1 == '-' && o2 == 'T') {
    // A tab is not a blank to isBlankOrNul, so it can be the first or last character found, and
    // the range includes both ends.
    if (any) std::replace(text.begin() + first, text.begin() + last + 1, '\t', ' ');
  }
}

void TXITOC(int value, std::string_view option, FText text, int f, int& count) {
  char buf[16];
  const std::string_view num = decimal(value, buf);
  const std::size_t c = num.size();
  // Unlike TXEDIT, the letter's case counts: "c" or "r" writes left-justified and ignores f.
  const char o = option.empty() ? ' ' : option[0];
  std::fill(text.begin(), text.end(), ' ');
  if (o != 'C' && o != 'R' && o != 'Z') {
    if (c > text.size()) {
      std::fill(text.begin(), text.end(), '*');
      count = static_cast<int>(text.size());
      return;
    }
    std::copy(num.begin(), num.end(), text.begin());
    count = static_cast<int>(c);
    return;
  }
  const std::size_t fl = f <= 0 ? 0 : std::min(static_cast<std::size_t>(f), text.size());
  count = static_cast<int>(fl);
  if (c > fl) {
    // Only the field gets the "*"; the text after it stays blank, and count is still the field
    // length.
    std::fill(text.begin(), text.begin() + fl, '*');
    return;
  }
  if (o == 'C') {
    // Odd spare room goes to the right: "42" in a field of 5 starts at index 1.
    std::copy(num.begin(), num.end(), text.begin() + (fl - c) / 2);
  } else if (o == 'R') {
    std::copy(num.begin(), num.end(), text.begin() + (fl - c));
  } else {  // Z: sign first, then zeros, then the digits
    std::fill(text.begin(), text.begin() + fl, '0');
    std::copy(num.begin(), num.end(), text.begin() + (fl - c));
    if (value < 0) {
      // -42 in a field of 6 is first "000-42", then "000042", then "-00042". The old sign must be
      // cleared before the new one is set, since both are at index 0 when the number fills the
      // field.
      text[fl - c] = '0';
      text[0] = '-';
    }
  }
}

void TXAPND(FText text, int gap, std::string_view add) {
  const std::size_t last = usedLength(view(text));
  const std::size_t g = gap < 0 ? 0 : static_cast<std::size_t>(gap);
  // Subtracting from the size keeps a large gap from overflowing a sum. With "ABC" in 10
  // characters, gap 6 still leaves one position and gap 7 leaves none.
  if (g >= text.size() - last) return;  // p = last + g + 1 beyond the text
  std::fill(text.begin() + last, text.begin() + last + g, ' ');
  putText(text.subspan(last + g), add);
}

void TXAPNI(FText text, int gap, int value) {
  const std::size_t last = usedLength(view(text));
  const std::size_t g = gap < 0 ? 0 : static_cast<std::size_t>(gap);
  if (g >= text.size() - last) return;
  std::fill(text.begin() + last, text.begin() + last + g, ' ');
  FText rest = text.subspan(last + g);
  int count = 0;
  // "Left" selects the branch that uses all of rest. 123 with two positions left gives "**", and
  // the count is not passed on.
  TXITOC(value, "Left", rest, static_cast<int>(rest.size()), count);
}

double TXCTOD(std::string_view text, int& status) {
  std::size_t i = text.size();
  while (i > 0 && text[i - 1] == ' ') --i;
  if (i == 0) {
    status = 0;
    return 0.0;
  }
  const std::string_view field = text.substr(0, i);
  // This test comes before the length test, so a long text without a digit gives -3 and not the
  // conversion error.
  if (std::none_of(field.begin(), field.end(), isDigit)) {
    status = -3;
    return 0.0;
  }
  if (i > 99) {
    status = kTxInputConversionError;
    return 0.0;
  }
  std::string compact;
  compact.reserve(i);
  for (char ch : field) {
    // Blanks inside the field are dropped, so "1 000" reads as 1000 and "- 5" as -5. The limit of
    // 99 above was applied with them still counted.
    if (ch != ' ') compact.push_back(ch);
  }
  // The value as a formatted read of the field gives it: correctly
  // rounded, an underflow 0, an overflow refused.
  double v = 0.0;
  // The shape is checked first, so readReal sees only fields that isRealField accepts.
  if (!isRealField(compact) || !edit::readReal(compact, 0, v)) {
    status = kTxInputConversionError;
    return 0.0;
  }
  status = 0;
  return v;
}

int TXCTOI(std::string_view text, int& status) {
  const double d = TXCTOD(text, status);
  if (status != 0) return 0;
  constexpr double kMax = 2147483647.0;
  // The range is tested before the cast, because casting a double outside the int range is
  // undefined. The limits are symmetric: -2147483648 gives status -1 and the value -2147483647.
  if (std::fabs(d) <= kMax) {
    const double t = std::trunc(d);
    // 2.7 gives 2 and -2.7 gives -2, both with status -2; the value is usable although the status
    // is not 0.
    status = t != d ? -2 : 0;
    return static_cast<int>(t);
  }
  status = -1;
  return d < 0 ? -2147483647 : 2147483647;
}

bool TXMTCH(std::string_view text, int n, std::string_view pattern, int m) {
  const std::size_t tn = n <= 0 ? 0 : std::min(static_cast<std::size_t>(n), text.size());
  const std::size_t pm = m <= 0 ? 0 : std::min(static_cast<std::size_t>(m), pattern.size());
  int result = 0;
  AISTRN(text.substr(0, tn), pattern.substr(0, pm), 1, result);
  return result == 1;
}

int TXFNBL(std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (!isBlankOrNul(text[k])) return static_cast<int>(k) + 1;
  }
  // An empty text gives 1, so the result needs a check against the length before it is used as a
  // position.
  return static_cast<int>(text.size()) + 1;
}

}  // namespace wr
