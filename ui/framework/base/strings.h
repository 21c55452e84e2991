// ui/framework/base/strings.h: the framework's texts: copying, joining,
// trimming and comparing; quoting for the line-mode syntax and the journal;
// the two matching rules of the command language (abbreviations and
// wildcards) and the natural order; path pieces; numbers as texts; and the
// conversion between the application's fixed-length texts and the
// framework's texts.
//
// A framework text is a VkText: a string or none ("null"). Every operation
// accepts none where it takes a text (VkTextIn) and says what it gives then.
// Results are new values; nothing keeps a text it is given.
// Wildcards: "*" any run of characters (none included), "&" exactly one;
// no escape. "Ignoring case" compares the letters a to z as A to Z.
//
// State block: the two number formats (doubles, reals), made on first use;
// resetStringsForTest(). Units: none. Statuses: see each operation.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// A framework text, or none.
using VkText = std::optional<std::string>;

// A text argument: a view of a text, or none. Built implicitly from a
// literal, a std::string, a std::string_view, a VkText or nullptr.
class VkTextIn {
 public:
  constexpr VkTextIn() = default;
  constexpr VkTextIn(std::nullptr_t) {}
  constexpr VkTextIn(const char* s) : has_(s != nullptr), v_(s ? std::string_view(s) : std::string_view()) {}
  constexpr VkTextIn(std::string_view s) : has_(true), v_(s) {}
  VkTextIn(const std::string& s) : has_(true), v_(s) {}
  VkTextIn(const VkText& s) : has_(s.has_value()), v_(s ? std::string_view(*s) : std::string_view()) {}

  constexpr bool null() const { return !has_; }
  constexpr explicit operator bool() const { return has_; }
  // The text; empty for none.
  constexpr std::string_view view() const { return v_; }
  constexpr std::string_view operator*() const { return v_; }
  // A copy as a VkText (none for none).
  VkText text() const { return has_ ? VkText(std::string(v_)) : VkText(); }

 private:
  bool has_ = false;
  std::string_view v_;
};

// ---- texts ----
VkText VkStrNDup(VkTextIn text, int n);             // first at most n characters
VkText VkStrCat(VkTextIn a, VkTextIn b);            // a then b; the other when one is none
void VkStrAppend(VkText& held, VkTextIn text);      // held = held + text; nothing when either is none
int VkStrLen(VkTextIn text);                        // 0 for none
int VkStrEmpty(VkTextIn text);                      // 1 when none or empty
int VkStrBlank(VkTextIn text);                      // 1 when only white space (also empty); 0 for none
VkText VkStrUpper(VkTextIn text);
void VkStrCase(VkText& text, char letter);          // 'L'/'l' lower, 'U'/'u' upper, else nothing
VkText VkStrTrim(VkTextIn text);                    // no leading/trailing white space; none when nothing is left
int VkStrEqual(VkTextIn a, VkTextIn b);             // 0 when either is none
int VkStrEqualIC(VkTextIn a, VkTextIn b);
int VkStrNEqual(VkTextIn a, VkTextIn b, int n);
// 1 when the first n characters agree ignoring case, or both end together
// before n characters.
int VkStrNEqualIC(VkTextIn a, VkTextIn b, int n);
int VkStrFind(VkTextIn pattern, VkTextIn text);     // offset of the first occurrence; -1
int VkStrFindIC(VkTextIn pattern, VkTextIn text);

// Quoting with the quote character q (the journal and line mode use the
// apostrophe, the data-buffer text form the double quote). None for none or
// q = 0. An empty text gives q, blank, q; a text that begins and ends with q
// is taken as quoted already; otherwise q, the text with each q doubled, q.
VkText VkStrQuote(VkTextIn text, char q);
// q, blank, q for an empty text; VkStrQuote for a text holding a blank; else a copy.
VkText VkStrQuoteIfBlank(VkTextIn text, char q);
// A value as line mode reads it back as that one value (the journal's
// form): a final newline a blank; between apostrophes, each inner one
// doubled, when it begins with an apostrophe or "<<<", holds one of ( ) ? #
// $ ! ; : % @ \ or "..", or white space, or is LOOP or END in any case; an
// empty value "' '"; else as it is.
VkText vkStrLineValue(VkTextIn text);
// 1 when line mode reads the text, bare, as one of its own words: LOOP or
// END in any case, or a text beginning with "<<<" (vkStrLineValue quotes it).
int vkStrIsLineWord(VkTextIn text);
// The content of the quoted text starting at pos (which must hold q): runs
// to the next single q, a doubled q standing for one. pos is set behind the
// closing q. None (pos unchanged) when pos does not hold q or there is no
// closing q. An empty content comes back as one blank.
VkText VkStrUnquote(VkTextIn text, char q, int& pos);

// ---- matching and ordering ----
int VkStrHasWild(VkTextIn text);
// 1 when the whole text matches the pattern; exact 0 ignores case.
int VkWildMatch(VkTextIn pattern, VkTextIn text, int exact);
// Abbreviation of a name by a typed word (both compared in upper case): 0
// when either is none, the word is empty, or it is no abbreviation; -1 for
// a full match; else the name's length. Where the typed word has a hyphen
// that is not its first character and the name holds no blank, the name
// may be skipped to its next hyphen. "EXIT" is never accepted abbreviated.
int VkStrAbbrevMatch(VkTextIn name, VkTextIn word);
// 1 when the name is selected by the typed pattern: a wildcard match
// ignoring case when it holds a wildcard, else an abbreviation.
int VkNameMatch(VkTextIn name, VkTextIn pattern);
// Natural order: -1, 0 or 1. Texts ending in digits have their trailing
// numbers right-aligned before comparing ignoring case; a text that is the
// beginning of the other compares equal; none sorts first.
int VkStrNaturalCmp(VkTextIn a, VkTextIn b);

// ---- paths ----
// The separator is the backslash; on this platform the slash counts as
// one too.
int VkLastSlash(VkTextIn path);                     // index of the last separator; -1
int VkExtPos(VkTextIn path);                        // index of the first point after it; -1
VkText VkFileDir(VkTextIn path);                    // up to and with the last separator; none
VkText VkFileBase(VkTextIn path);                   // name without extension; none when it begins with a point

// ---- numbers ----
// 1 and the value when the text is a number: no leading blanks, first
// character one of "0123456789.+-", "D"/"d" read as "e", only white space
// after it, magnitude below the double's largest; else 0 (value untouched).
int VkTextToDouble(VkTextIn text, double& value);
// Also 0 unless the magnitude is below 3.4028234663852886e38.
int VkTextToReal(VkTextIn text, float& value);
// Also 0 unless integral and strictly between -2147483647 and 2147483647.
int VkTextToInt(VkTextIn text, int& value);
VkText VkDoubleToText(double value);                // by the double format, tidied
VkText VkRealToText(float value);                   // by the real format, tidied
VkText VkIntToText(int value);
// Replaces the format by a copy of the text (one conversion of a floating
// kind e, f, g or a), or by the default for none; a text that is not such a
// format is refused (0) and the format stays; else 1.
int VkDoubleFormatSet(VkTextIn format);
int VkRealFormatSet(VkTextIn format);
// The default number of significant digits of the type: 14 for double, 6
// for float, measured from the precision the type keeps.
int vkDefaultDigits(bool doublePrecision);
// 100 -> 100.0, 2.5000 -> 2.5, 1e+10 -> 1.0e+10, 1.5e+00 -> 1.5.
VkText VkNumTextTidy(VkTextIn text);

// ---- fixed-length texts ----
// The field without trailing blanks; a field of blanks gives one blank; an
// empty field gives an empty text.
VkText VkStrFromFixed(std::string_view field);
// Blank-fills the field and copies the text into it; 1 when the text was
// cut, else 0. None leaves the field blank.
int VkStrToFixed(VkTextIn text, FText field);
// Terminator after `length` characters, then trailing white space replaced
// by terminators; buffer must hold length + 1 characters (else nothing).
void VkFixedTrimInPlace(std::span<char> buffer, int length);

// For tests: the number formats back to their defaults.
void resetStringsForTest();

}  // namespace wr
