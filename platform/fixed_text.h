// platform/fixed_text.h: the fixed-length, blank-padded texts of the system.
//
// A routine receives a text as std::string_view: its size is the text's
// declared length, blanks included. A routine hands a text back through a
// std::span<char> that is the caller's own storage at the caller's length:
// the routine blank-pads or cuts to that length. See docs/conventions.md.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace wr {

using FText = std::span<char>;  // an output text at the caller's length

// The length of s cut to at most n bytes on a character boundary: a
// character of several bytes (UTF-8) is never split, the blank padding
// takes its place; bytes that are not UTF-8 are cut where they fall.
inline std::size_t cutLength(std::string_view s, std::size_t n) {
  if (n >= s.size()) return s.size();
  const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  std::size_t k = n;
  while (k > 0 && n - k < 3 && (byte(k) & 0xC0) == 0x80) --k;
  if (k == n) return n;
  const unsigned char lead = byte(k);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return lead >= 0xC0 && k + length > n ? k : n;
}

// Copies s into out, cut (on a character boundary) or blank-padded to
// out's length.
inline void putText(FText out, std::string_view s) {
  const std::size_t n = cutLength(s, out.size());
  std::copy_n(s.data(), n, out.data());
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), ' ');
}

// The text without its trailing blanks and NUL characters.
inline std::string_view trimmedView(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
  return s.substr(0, n);
}

// A blank-padded std::string of exactly n characters.
inline std::string padded(std::string_view s, std::size_t n) {
  std::string r(n, ' ');
  std::copy_n(s.data(), cutLength(s, n), r.data());
  return r;
}

inline std::string_view view(std::span<const char> t) { return {t.data(), t.size()}; }

// The character upper-cased / lower-cased: only the letters a to z (A to Z)
// change, whatever the locale.
constexpr char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace wr
