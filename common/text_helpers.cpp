// common/text_helpers.cpp: text lengths, packed texts, number fields, standard units, program end.
#include "common/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ctime>

#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"

namespace wr {
namespace {

struct StdUnits {
  int input = 5;
  int output = 6;
};

StdUnits& stdUnits() {
  static StdUnits s;
  return s;
}

inline bool isBlankOrNul(char c) { return c == ' ' || c == '\0'; }

int standardOutput() {
  int in = 0, out = 0;
  STDUNT(2, in, out);
  return out;
}

}  // namespace

int TRMLEN(std::string_view text) { return static_cast<int>(trimmedView(text).size()); }

int LSTNBL(std::string_view text) { return TRMLEN(text); }

int FSTNBL(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isBlankOrNul(text[i])) return static_cast<int>(i) + 1;
  }
  return -1;
}

int TRMBLK(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return static_cast<int>(n);
}

void UPCASE(FText text) {
  for (char& c : text) c = upperAscii(c);
}

namespace {

int pack(std::span<int> words, std::string_view text, int nwords, std::uint32_t mask) {
  if (nwords <= 0) return 0;
  const std::size_t count = std::min(static_cast<std::size_t>(nwords), words.size());
  std::uint32_t last = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t w = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t pos = 4 * i + k;
      const unsigned char c = pos < text.size() ? static_cast<unsigned char>(text[pos]) : ' ';
      w = (w << 8) | (c & mask);
    }
    words[i] = static_cast<int>(w);
    last = w;
  }
  return static_cast<int>(last);
}

}  // namespace

int PACK4C(std::span<int> words, std::string_view text, int nwords) { return pack(words, text, nwords, 0x7Fu); }

int packBytes(std::span<int> words, std::string_view text, int nwords) { return pack(words, text, nwords, 0xFFu); }

void UNPK4C(FText text, std::span<const int> words, int nwords) {
  std::fill(text.begin(), text.end(), ' ');
  if (text.empty() || nwords <= 0) return;
  const std::size_t length = text.size();
  std::size_t count = std::min(static_cast<std::size_t>(nwords), (length - 1) / 4 + 1);
  count = std::min(count, words.size());
  for (std::size_t i = 0; i < count; ++i) {
    const auto w = static_cast<std::uint32_t>(words[i]);
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t pos = 4 * i + k;
      if (pos >= length) break;
      text[pos] = static_cast<char>((w >> (24 - 8 * k)) & 0xFFu);
    }
  }
}

void NUMFLD(FText text, int first, int last, int value) {
  const long width = static_cast<long>(last) - first + 1;
  if (width <= 0) return;
  char digits[16];
  const auto res = std::to_chars(digits, digits + sizeof digits, value);
  const long c = res.ptr - digits;
  const bool fits = width <= 99 && c <= width;
  // Field positions, 1-based, that lie within the text.
  const long lo = std::max<long>(first, 1);
  const long hi = std::min<long>(last, static_cast<long>(text.size()));
  for (long p = lo; p <= hi; ++p) {
    char ch = '*';
    if (fits) {
      const long k = p - first - (width - c);  // index into digits
      ch = k >= 0 ? digits[k] : ' ';
    }
    text[static_cast<std::size_t>(p - 1)] = ch;
  }
}

void LINSPL(std::string_view ctext, std::vector<std::string>& lines, int& nlines) {
  lines.clear();
  const std::size_t nul = ctext.find('\0');
  if (nul != std::string_view::npos) ctext = ctext.substr(0, nul);
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = ctext.find('\n', start);
    if (lf == std::string_view::npos) break;
    lines.push_back(padded(ctext.substr(start, lf - start), kLinsplWidth));
    start = lf + 1;
  }
  nlines = static_cast<int>(lines.size());
}

void STDUNT(int option, int& input, int& output) {
  auto& s = stdUnits();
  if (option == 1) {
    s.input = input;
    s.output = output;
  } else if (option == 2) {
    input = s.input;
    output = s.output;
  }
}

void CPUTIM(int& t) {
  timespec ts{};
  std::int64_t hundredths = 0;
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) == 0) {
    hundredths = static_cast<std::int64_t>(ts.tv_sec) * 100 + ts.tv_nsec / 10000000;
  } else {
    hundredths = static_cast<std::int64_t>(std::clock()) * 100 / CLOCKS_PER_SEC;
  }
  // 32-bit result; the reading wraps only after about 248 days of CPU time.
  t = static_cast<int>(static_cast<std::uint32_t>(hundredths) - static_cast<std::uint32_t>(t));
}

void SCRLIN(int& n) { n = 0; }

void PUTIDN(std::string_view, std::string_view, std::string_view, std::string_view) {}

void ENDPRG(int code) {
  try {
    runStopActions(code);
  } catch (const ProgramEnd&) {
    // A stop action ended the program itself: the units are still closed,
    // so that nothing written so far is lost.
    rio::closeAll();
    throw;
  }
  rio::closeAll();
  OSEXIT(code);
}

void WINDUP() {
  (void)rio::writeLine(standardOutput(), " ***** WINDUP DUMMY ROUTINE CALLED");
}

void WALK() {
  const int unit = standardOutput();
  const std::string_view lines[] = {
      "        ",
      "        ",
      " %PROGRAM WALKBACK BY AUXLIB:WALK:",
      " _________________________________",
      "        ",
      " %NOT IMPLEMENTED",
  };
  for (std::string_view line : lines) (void)rio::writeLine(unit, line);
}

void resetTextHelpersForTest() { stdUnits() = StdUnits{}; }

}  // namespace wr
