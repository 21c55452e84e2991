// common/banner.cpp: the start banner, block letters, dates and times.
#include "common/banner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "common/ai_services.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "platform/edit_descriptors.h"
#include "platform/fixed_text.h"
#include "platform/record_io.h"

namespace wr {
namespace {

// Month m takes the three characters from offset 3 * (m - 1), and monthName and monthNumber both
// rely on that even spacing. MAR stands at offset 6, and (6 + 1 + 2) / 3 gives back 3.
constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

// ---------------------------------------------------------------- clock

struct ClockState {
  std::optional<std::time_t> fixed;
};

// The one clock state of the program, built on first use; every date and time routine here reaches
// it through localNow.
ClockState& clockState() {
  static ClockState s;
  return s;
}

std::tm localNow() {
  // A fixed time replaces only the clock reading. It is still converted to local time below, so
  // the texts a test gets depend on the time zone it runs in.
  const std::time_t t = clockState().fixed ? *clockState().fixed : std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}


// m must be 1 to 12: with 0 the offset is negative, turns into a huge unsigned number and makes
// substr throw. The callers pass tm_mon + 1 or a month they have already checked. The result is a
// view into kMonths with no terminator after the name.
std::string_view monthName(int m) { return kMonths.substr(static_cast<std::size_t>(3 * (m - 1)), 3); }

// Month number of a three-letter name: its position in the month list
// (position + 2) / 3, 0 when the name is not in the list.
int monthNumber(std::string_view name) {
  const std::size_t pos = kMonths.find(name);
  return pos == std::string_view::npos ? 0 : (static_cast<int>(pos) + 1 + 2) / 3;
}

// An integer field read as a formatted read does (blanks ignored).
bool readField(std::string_view field, int& value) {
  std::int64_t v = 0;
  // value is written only when the field reads as a number that fits an int; on false the caller's
  // variable keeps what it had.
  if (!edit::readInt(field, v) || v < -2147483647 || v > 2147483647) return false;
  value = static_cast<int>(v);
  return true;
}

std::string twoDigits(int v) {
  // Twelve bytes hold the longest int, a sign and ten digits, with its terminator.
  char b[12];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

// ---------------------------------------------------------------- block letters

constexpr int kGlyphRows = 7;
constexpr int kBandWidth = 62;
// The 38 glyphs at seven to a band need six bands. The seventh slot starts at column 54 of its
// band, so a glyph 7 columns wide ends within the 62.
constexpr int kBands = 6;
constexpr int kFontWidth = kBands * kBandWidth;  // 372

// The seven rows of a glyph must have equal length, because font() takes the width from the first
// row alone. Most glyphs are 7 columns wide, but K has 6, and 1 and the full stop have 5.
struct GlyphArt {
  char ch;
  std::array<std::string_view, kGlyphRows> rows;
};

// In band order: band 1 A-G, 2 H-N, 3 O-U, 4 V-Z 0 1, 5 2-8, 6 9 . blank.
constexpr std::array<GlyphArt, 38> kGlyphArt = {{
    {'A', {"  ###  ", " #   # ", "#     #", "#     #", "#######", "#     #", "#     #"}},
    {'B', {"###### ", "#     #", "#     #", "###### ", "#     #", "#     #", "###### "}},
    {'C', {" ##### ", "#     #", "#      ", "#      ", "#      ", "#     #", " ##### "}},
    {'D', {"###### ", "#     #", "#     #", "#     #", "#     #", "#     #", "###### "}},
    {'E', {"#######", "#      ", "#      ", "#####  ", "#      ", "#      ", "#######"}},
    {'F', {"#######", "#      ", "#      ", "#####  ", "#      ", "#      ", "#      "}},
    {'G', {" ##### ", "#     #", "#      ", "#  ####", "#     #", "#     #", " ##### "}},
    {'H', {"#     #", "#     #", "#     #", "#######", "#     #", "#     #", "#     #"}},
    {'I', {"#######", "   #   ", "   #   ", "   #   ", "   #   ", "   #   ", "#######"}},
    {'J', {"      #", "      #", "      #", "      #", "#     #", "#     #", " ##### "}},
    {'K', {"#    #", "#   # ", "#  #  ", "###   ", "#  #  ", "#   # ", "#    #"}},
    {'L', {"#      ", "#      ", "#      ", "#      ", "#      ", "#      ", "#######"}},
    {'M', {"#     #", "##   ##", "# # # #", "#  #  #", "#     #", "#     #", "#     #"}},
    {'N', {"#     #", "##    #", "# #   #", "#  #  #", "#   # #", "#    ##", "#     #"}},
    {'O', {" ##### ", "#     #", "#     #", "#     #", "#     #", "#     #", " ##### "}},
    {'P', {"###### ", "#     #", "#     #", "###### ", "#      ", "#      ", "#      "}},
    {'Q', {" ##### ", "#     #", "#     #", "#     #", "#   # #", "#    # ", " #### #"}},
    {'R', {"###### ", "#     #", "#     #", "###### ", "#   #  ", "#    # ", "#     #"}},
    {'S', {" ##### ", "#     #", "#      ", " ##### ", "      #", "#     #", " ##### "}},
    {'T', {"#######", "   #   ", "   #   ", "   #   ", "   #   ", "   #   ", "   #   "}},
    {'U', {"#     #", "#     #", "#     #", "#     #", "#     #", "#     #", " ##### "}},
    {'V', {"#     #", "#     #", "#     #", "#     #", " #   # ", "  # #  ", "   #   "}},
    {'W', {"#     #", "#     #", "#     #", "#  #  #", "# # # #", "##   ##", "#     #"}},
    {'X', {"#     #", " #   # ", "  # #  ", "   #   ", "  # #  ", " #   # ", "#     #"}},
    {'Y', {"#     #", " #   # ", "  # #  ", "   #   ", "   #   ", "   #   ", "   #   "}},
    {'Z', {"#######", "     # ", "    #  ", "   #   ", "  #    ", " #     ", "#######"}},
    {'0', {" ##### ", "#    ##", "#   # #", "#  #  #", "# #   #", "##    #", " ##### "}},
    {'1', {"  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'2', {" ##### ", "#     #", "      #", " ##### ", "#      ", "#      ", "#######"}},
    {'3', {" ##### ", "#     #", "      #", "  #### ", "      #", "#     #", " ##### "}},
    {'4', {"#      ", "#    # ", "#    # ", "#######", "     # ", "     # ", "     # "}},
    {'5', {"#######", "#      ", "#      ", "###### ", "      #", "#     #", " ##### "}},
    {'6', {" ##### ", "#      ", "#      ", "###### ", "#     #", "#     #", " ##### "}},
    {'7', {"#######", "      #", "     # ", "    #  ", "   #   ", "   #   ", "   #   "}},
    {'8', {" ##### ", "#     #", "#     #", " ##### ", "#     #", "#     #", " ##### "}},
    {'9', {" ##### ", "#     #", "#     #", " ######", "      #", "      #", " ##### "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {' ', {"       ", "       ", "       ", "       ", "       ", "       ", "       "}},
}};

// The font: one bitmap of 7 rows of 372 characters in six bands of 62
// columns, seven glyph slots per band 9 columns apart, and each glyph's
// start column (0-based, in the whole bitmap) and width.
struct Font {
  std::array<std::string, kGlyphRows> bitmap;
  std::array<int, 256> start{};
  std::array<int, 256> width{};
};

const Font& font() {
  // The bitmap is put together once, on the first call, and only read afterwards.
  static const Font f = [] {
    Font f;
    for (auto& row : f.bitmap) row.assign(kFontWidth, ' ');
    // Width 0 is the mark of a character that has no glyph, and BANFNT tests for it. The start
    // column cannot serve for this, since 0 is the real start of A.
    f.width.fill(0);
    for (std::size_t g = 0; g < kGlyphArt.size(); ++g) {
      // The place in kGlyphArt alone decides the column, so inserting a glyph moves those after
      // it. K is entry 10: band 1, slot 3, column 62 + 27 = 89.
      const int col = static_cast<int>(g / 7) * kBandWidth + static_cast<int>(g % 7) * 9;
      const auto& art = kGlyphArt[g];
      const auto c = static_cast<unsigned char>(art.ch);
      f.start[c] = col;
      f.width[c] = static_cast<int>(art.rows[0].size());
      for (int r = 0; r < kGlyphRows; ++r) {
        // As many characters are put in as are taken out, so the row stays 372 long and the start
        // columns of the other glyphs hold.
        f.bitmap[static_cast<std::size_t>(r)].replace(static_cast<std::size_t>(col), art.rows[static_cast<std::size_t>(r)].size(),
                                                      art.rows[static_cast<std::size_t>(r)]);
      }
    }
    return f;
  }();
  return f;
}

// The family's name in lower-case letters drawn with "*": ten rows.
constexpr std::array<std::string_view, 10> kLogo = {
    "                              **",
    "                              **",
    "                              **",
    "                              **",
    "  ******     ** ****  ****    ** *****     ** *****      ******",
    " **    **    ****  ****  **   ****   **    ****   **          **",
    "**      **   **    **    **   **      **   **            *******",
    "**      **   **    **    **   **      **   **           **    **",
    " **    **    **    **    **   ****   **    **           **   ***",
    "  ******     **    **    **   ** *****     **            **** **",
};

constexpr std::string_view kSupportLine = "Program support: see your installation notes";
constexpr std::string_view kNoticeLine =
    "Use of this program is subject to the terms of its licence agreement.";

// ---------------------------------------------------------------- banner page

class Page {
 public:
  // The page has its full size from the start and no method changes a line's length, so the line
  // and column checks in put and mark are enough to keep the writes inside.
  Page() : lines_(kBannerLines, std::string(kBannerWidth, ' ')) {}

  // Writes text from column col of line (both 1-based), cut at the end of
  // the line; a column before the first starts at the first.
  void put(int line, int col, std::string_view text) {
    if (line < 1 || line > kBannerLines) return;
    const int c = std::max(col, 1);
    if (c > kBannerWidth) return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kBannerWidth - c + 1));
    lines_[static_cast<std::size_t>(line - 1)].replace(static_cast<std::size_t>(c - 1), n, text.substr(0, n));
  }
  void mark(int line, int col) {
    // Points off the page are ignored one by one, so a frame partly outside it is drawn as far as
    // it fits.
    if (line < 1 || line > kBannerLines || col < 1 || col > kBannerWidth) return;
    lines_[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(col - 1)] = '*';
  }
  void hline(int line, int from, int to) {
    for (int c = from; c <= to; ++c) mark(line, c);
  }
  // i is not checked here and must be 1 to kBannerLines; the output loop of PRGBAN limits its
  // range for this.
  const std::string& line(int i) const { return lines_[static_cast<std::size_t>(i - 1)]; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace

// ---------------------------------------------------------------- dates and times

void DATYMD(FText text) {
  const std::tm tm = localNow();
  char b[48];
  std::snprintf(b, sizeof b, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  putText(text, b);
}

void DATTIM(FText text) { DATYMD(text); }

void DATTXT(FText text) {
  if (text.size() < 11) {
    putText(text, "");
    return;
  }
  const std::tm tm = localNow();
  char b[48];
  // The precision in %.3s is needed, not decoration: monthName gives a pointer into the unbroken
  // month list, and a plain %s would run on through the following months.
  std::snprintf(b, sizeof b, "%02d-%.3s-%04d", tm.tm_mday, monthName(tm.tm_mon + 1).data(), tm.tm_year + 1900);
  putText(text, b);
}

void TIMTXT(FText text) {
  const std::tm tm = localNow();
  char b[48];
  std::snprintf(b, sizeof b, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  // Only the characters of the time itself are copied, with no blank filling, so a longer text
  // keeps its tail and a shorter one gets the first part of hh:mm:ss.
  const std::size_t n = std::min<std::size_t>(8, text.size());
  std::copy_n(b, n, text.data());
}

void DATCNV(std::string_view date, FText out) {
  // The search starts at the second character so that a day written with a leading blank, as in "
  // 5-MAR-2024", does not end the word at once.
  const std::size_t blank = date.find(' ', 1);
  const std::size_t c = blank != std::string_view::npos ? blank : static_cast<std::size_t>(TRMLEN(date));
  std::string r;
  if (c == 8 || c == 6) {  // yyyymmdd or yymmdd
    // y is the number of year digits, 4 or 2, so one set of offsets serves both forms. For
    // 20240315 the month is read at 4 and the day at 6, giving 15-MAR-2024; 240315 gives
    // 15-MAR-24.
    const std::size_t y = c - 4;
    int m = 0;
    if (out.size() < (c == 8 ? 11u : 9u) || !readField(date.substr(y, 2), m) || m < 1 || m > 12) return;
    r = std::string(date.substr(y + 2, 2)) + "-" + std::string(monthName(m)) + "-" + std::string(date.substr(0, y));
  } else if (c == 11 || c == 9) {  // dd-MMM-yyyy or dd-MMM-yy
    if (out.size() < (c == 11 ? 8u : 6u)) return;
    std::string day(date.substr(0, 2));
    if (day[0] == ' ') day[0] = '0';
    // The year starts at character 7 and takes the rest of the word, so 15-MAR-2024 gives 20240315
    // and 15-MAR-24 gives 240315. The month name is matched as it stands, without upper-casing,
    // and one that is not in the list gives 00.
    r = std::string(date.substr(7, c - 7)) + twoDigits(monthNumber(date.substr(3, 3))) + day;
  } else {
    return;
  }
  // The result is complete in r before out is touched, so date and out may be the same text.
  putText(out, r);
}

int julianDayNumber(int year, int month, int day) {
  // Gregorian calendar with its century rule; agrees with
  // day + 275 m/9 + 367 y - 7 (y + (m+9)/12)/4 + 1721014 from March 1900 to
  // February 2100.
  const int a = (14 - month) / 12;
  // The year is counted from March, so that a leap day falls at its end: January and February have
  // a = 1 and belong to the year before, with m 10 and 11. For 1 January 2000, y is 6799 and m is
  // 10; 1 + 306 + 2481635 + 1699 - 67 + 16 - 32045 gives 2451545.
  const std::int64_t y = static_cast<std::int64_t>(year) + 4800 - a;
  const int m = month + 12 * a - 3;
  const std::int64_t jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
  return static_cast<int>(jdn);
}

namespace {

struct Date {
  int year = 0, month = 0, day = 0, kind = 0;
};

// A date of DATFMT: taken in 11 characters, upper-cased, cut at its first
// blank after the second character; yyyymmdd (kind 1) or dd-MMM-yyyy
// (kind 2). False when malformed or out of range.
bool parseDate(std::string_view text, Date& d) {
  std::string s = padded(text, 11);
  UPCASE(FText(s));
  // The search skips the first two characters, so a blank inside the day field does not cut the
  // date short.
  const std::size_t blank = s.find(' ', 2);
  if (blank != std::string::npos) s.resize(blank);
  const std::string_view t = trimmedView(s);
  if (t.size() == 8) {
    d.kind = 1;
    if (!readField(t.substr(0, 4), d.year) || !readField(t.substr(4, 2), d.month) ||
        !readField(t.substr(6, 2), d.day))
      return false;
  } else if (t.size() == 11) {
    d.kind = 2;
    if (!readField(t.substr(0, 2), d.day) || !readField(t.substr(7, 4), d.year)) return false;
    // A name that is not in the list gives month 0, which the range check at the end turns into a
    // refusal. Names in lower case are accepted here because the text was upper-cased above.
    d.month = monthNumber(t.substr(3, 3));
  } else {
    return false;
  }
  return d.day >= 1 && d.day <= 31 && d.month >= 1 && d.month <= 12;
}

}  // namespace

void DATFMT(std::string_view option, std::string_view date1, FText date2, int& result) {
  std::string opt(trimmedView(option));
  UPCASE(FText(opt));
  Date d1;
  // date1 is read before the option is looked at, so a bad date gives -1 under every option and
  // leaves date2 untouched. It also lets LONG and SHORT write over the very text date1 came from.
  if (!parseDate(date1, d1)) {
    result = -1;
    return;
  }
  char b[48];
  if (opt == "FORMAT") {
    result = d1.kind;
  } else if (opt == "LONG" || opt == "SHORT") {
    const bool lng = opt == "LONG";
    putText(date2, "");  // the output text is blanked first, also when it is too short
    if (date2.size() < (lng ? 11u : 8u)) {
      result = -1;
      return;
    }
    if (lng) {
      std::snprintf(b, sizeof b, "%02d-%.3s-%04d", d1.day, monthName(d1.month).data(), d1.year);
    } else {
      std::snprintf(b, sizeof b, "%04d%02d%02d", d1.year, d1.month, d1.day);
    }
    putText(date2, b);
    result = 0;
  } else if (opt == "JULIAN") {
    result = julianDayNumber(d1.year, d1.month, d1.day);
  } else if (opt == "DIF") {
    Date d2;
    if (!parseDate(view(date2), d2)) {
      result = -1;
      return;
    }
    // The result is positive when date1 is the later one, and the two dates may be in different
    // forms: 20240301 against 28-FEB-2024 gives 2, because 2024 has a 29 February.
    result = julianDayNumber(d1.year, d1.month, d1.day) - julianDayNumber(d2.year, d2.month, d2.day);
  } else {
    result = -1;
  }
}

void setClockForTest(std::time_t t) { clockState().fixed = t; }

void resetBannerForTest() { clockState() = ClockState{}; }

// ---------------------------------------------------------------- block letters

char BANUPC(char c) { return upperAscii(c); }

void BANFNT(std::string_view text, std::string_view mark, std::span<std::string> rows, int& width) {
  // Without a mark the letters are drawn in blanks: nothing shows, but width is still counted.
  const char m = mark.empty() ? ' ' : mark[0];
  // Rows beyond the seventh are blanked below but not drawn in, and with fewer than seven only the
  // top of the letters appears.
  const std::size_t nrows = std::min<std::size_t>(rows.size(), kGlyphRows);
  for (auto& row : rows) std::fill(row.begin(), row.end(), ' ');
  const int rowLength = nrows > 0 ? static_cast<int>(rows[0].size()) : 0;
  const Font& f = font();
  // Each letter first adds a gap of two columns, so starting at -2 puts the first one at column 0.
  // With "A1", A takes columns 0 to 6, 1 starts at 9, and the width is 14.
  int count = -2;
  const std::size_t len = static_cast<std::size_t>(TRMLEN(text));
  for (std::size_t i = 0; i < len; ++i) {
    count += 2;
    // The conversion to unsigned char keeps the table index within 0 to 255 for characters that
    // are negative as plain char.
    const auto c = static_cast<unsigned char>(BANUPC(text[i]));
    const int w = f.width[c];
    if (w == 0) {  // not in the font
      // The gap is taken back, so a character without a glyph leaves no trace. A blank does have a
      // glyph and moves on by its 7 columns.
      count -= 2;
      continue;
    }
    // Letters are drawn whole or not at all, and the first that does not fit ends the text, even
    // if a narrower one follows. The length of the first row decides for all rows.
    if (count + w > rowLength) break;
    for (std::size_t r = 0; r < nrows; ++r) {
      const std::string& src = f.bitmap[r];
      std::string& dst = rows[r];
      for (int k = 0; k < w; ++k) {
        // Only set pixels are written. The second test is needed because the other rows may be
        // shorter than the first.
        if (src[static_cast<std::size_t>(f.start[c] + k)] != ' ' &&
            static_cast<std::size_t>(count + k) < dst.size())
          dst[static_cast<std::size_t>(count + k)] = m;
      }
    }
    count += w;
  }
  // Text with no drawable letter leaves count at -2, which is reported as width 0.
  width = std::max(count, 0);
}

// ---------------------------------------------------------------- banner

void PRGBAN(int unit, std::string_view program, std::string_view title, std::string_view version,
            std::string_view update, std::string_view notes, std::string_view reldate,
            std::string_view style) {
  // The style words are compared in upper case only; "none" in lower case counts as an unknown
  // word and still prints a banner.
  const std::string_view st = trimmedView(style);
  if (st == "NONE") return;
  bool narrow = true, pageMark = false, small = false;
  // SHORT changes none of the defaults but needs its own branch: otherwise it would reach the
  // RUNMOD test and could come out as the wide layout.
  if (st == "SHORT") {
  } else if (st == "SHORT/SMALL") {
    small = true;
  } else if (st == "NARROW") {
    pageMark = true;
  } else if (st == "NARROW/SMALL") {
    pageMark = small = true;
  } else if (st == "LONG" || st == "WIDE" || RUNMOD()) {
    narrow = false;
    pageMark = true;
  }
  const int v = narrow ? 40 : 65;
  const int P = pageMark ? 1 : 0;
  // The page is always laid out at its full 131 columns; a narrow banner is cut to 79 only when it
  // is written out.
  const int layoutWidth = narrow ? 79 : kBannerWidth;

  // Identity values.
  std::string user(20, ' '), account(80, ' ');
  bool batch = false;
  SESSID(FText(user), FText(account), batch);
  std::string installation(50, ' '), processor(50, ' '), opsys(50, ' ');
  int hostnum = 0;
  bool upper = false;
  HSTINF(FText(installation), FText(processor), FText(opsys), hostnum, upper);
  std::string date(11, ' '), time(8, ' ');
  DATTXT(FText(date));
  TIMTXT(FText(time));

  // The parts are cut at fixed places, 80, 80 and 95 characters, and the size tests keep substr
  // from throwing when the title is shorter.
  const std::string_view title1 = title.substr(0, std::min<std::size_t>(title.size(), 80));
  const std::string_view title2 = title.size() > 80 ? title.substr(80, 80) : std::string_view();
  const std::string_view title3 = title.size() > 160 ? title.substr(160, 95) : std::string_view();

  Page page;
  if (pageMark) page.put(1, 1, "1");
  int L = 0, D = 0, C = 0;
  if (narrow) {
    int T = 0;
    if (!small) {
      for (int i = 0; i < 10; ++i) page.put(4 + i, 7, kLogo[static_cast<std::size_t>(i)]);
      T = 16 + 4 * P;
      L = 18 + 4 * P;
      D = C = 40;
    } else {
      T = 3;
      const int line = 5 + P;
      page.put(line, 33, "O  M  B  R  A");
      L = line + (pageMark ? 3 : 2);
      D = 28;
      C = 51;
    }
    // The program name is spread with a blank after each letter, so n letters take 2n columns.
    // Starting at 40 - n centres them on column 40: ten letters run from 30 to 49.
    const int n = TRMLEN(program);
    std::string spaced;
    for (int i = 0; i < n; ++i) {
      spaced += program[static_cast<std::size_t>(i)];
      spaced += ' ';
    }
    page.put(L, 40 - n, spaced);
    // The frame grows only when the text needs more room than it already has, so it ends up
    // fitting the wider of program name and title. Ten letters give columns 25 to 54.
    if (C < 44 + n) {
      D = 35 - n;
      C = 44 + n;
    }
    const int extra = (small && pageMark) ? 3 : 2;
    const int titleLine = L + extra;
    const int m = TRMLEN(title1);
    page.put(titleLine, 40 - m / 2, title1.substr(0, static_cast<std::size_t>(m)));
    if (C < 45 - m / 2 + m) {
      D = 35 - m / 2;
      C = 45 - m / 2 + m;
    }
    const int B = titleLine + extra;
    // When the text is too wide, the left edge falls off the page and the frame is left out
    // altogether. A title of 68 characters still gets one, from column 1 to 79; at 70 D is 0 and
    // there is none.
    if (D > 0) {
      page.hline(T, D, C);
      page.hline(B, D, C);
      for (int l = T; l <= B; ++l) {
        page.mark(l, D);
        page.mark(l, C);
      }
    }
    L = B + 2 + 2 * P;
  } else {
    for (int i = 0; i < 10; ++i) page.put(7 + i, 32, kLogo[static_cast<std::size_t>(i)]);
    std::vector<std::string> rows(kGlyphRows, std::string(kBannerWidth, ' '));
    int w = 0;
    // The letters are drawn into rows of their own first, because their start column can be worked
    // out only from the width BANFNT returns.
    BANFNT(program, "*", rows, w);
    const int s = 65 - w / 2;
    for (int r = 0; r < kGlyphRows; ++r) {
      page.put(24 + r, s > 1 ? s : 1, std::string_view(rows[static_cast<std::size_t>(r)]).substr(0, static_cast<std::size_t>(w)));
    }
    // s is used unclamped, so a very wide name makes D zero or less and drops the frame. With w =
    // 16, s is 57 and the frame runs from column 50 to 80.
    D = s - 7;
    C = s + 7 + w;
    const int m = TRMLEN(title1);
    page.put(33, 65 - m / 2, title1.substr(0, static_cast<std::size_t>(m)));
    if (C < 65 - m / 2 + m + 6) {
      D = 58 - m / 2;
      C = 72 - m / 2 + m;
    }
    if (D > 0) {
      // The wide frame is two characters thick: two lines at top and bottom here, and two columns
      // on each side in the loop below.
      for (const int l : {20, 21, 36, 37}) page.hline(l, D, C);
      for (int l = 20; l <= 37; ++l) {
        for (const int c : {D, D + 1, C - 1, C}) page.mark(l, c);
      }
    }
    L = 40;
  }

  // Second title line.
  if (TRMLEN(title2) > 0) {
    const int m = TRMLEN(title2);
    page.put(L, v - m / 2, title2.substr(0, static_cast<std::size_t>(m)));
    L += (narrow && pageMark) ? 3 : 2;
  }
  // Support line.
  page.put(L, v - 18, kSupportLine);
  L += pageMark ? 4 : 2;

  // Identity block.
  const int R = L;
  // The two columns of the identity block start at 3 and 43 in the narrow layout (v = 40) and at
  // 16 and 80 in the wide one (v = 65).
  const int lc = v - v / 2 - 17;
  const int rc = v + v / 2 - 17;
  auto row = [&](int line, std::string_view left, std::string_view leftValue, std::string_view right,
                 std::string_view rightValue) {
    if (!left.empty()) page.put(line, lc, std::string(left) + std::string(leftValue));
    // The right half is written second, so where a long left value runs into it, the right text
    // wins.
    page.put(line, rc, std::string(right) + std::string(rightValue));
  };
  char host[16];
  std::snprintf(host, sizeof host, "%010d", hostnum);
  row(R, "Program id   : ", version, "Computer         : ", std::string_view(processor).substr(0, 25));
  row(R + 1, "Release date : ", reldate, "Impl. update     : ", update);
  row(R + 2, "Access time  : ", date + " " + time, "Operating system : ", std::string_view(opsys).substr(0, 25));
  row(R + 3, TRMLEN(user) > 0 ? "User id      : " : "", user, "CPU id           : ", host);
  row(R + 4, TRMLEN(account) > 0 ? "Account      : " : "", account, "Installation     : ",
      std::string_view(installation).substr(0, 25));
  int last = R + 4;

  // Special notes.
  const int k = TRMLEN(notes);
  if (k > 0) {
    const int head = R + 6 + P;
    page.put(head, lc, "Special notes for this program version :");
    // Rounded up, so a last part piece gets its line: 120 characters make pieces of 50, 50 and 20.
    const int pieces = (k + 49) / 50;
    for (int i = 0; i < pieces; ++i) {
      page.put(head + 1 + i, lc + 3, notes.substr(static_cast<std::size_t>(50 * i), static_cast<std::size_t>(std::min(50, k - 50 * i))));
    }
    last = head + pieces;
  }

  // Notice line, or the title's third part in its place.
  last += 2 + P;
  page.put(last, lc, TRMLEN(title3) > 0 ? title3 : kNoticeLine);

  // Local addresses.
  std::vector<std::string> addresses(5, std::string(50, ' '));
  int nfound = 0;
  IDLOOK("GET", "LOCAL-ADDRESSES", addresses, 5, nfound);
  for (const auto& a : addresses) {
    // A row holding just a comma is passed over without using up a line.
    if (trimmedView(a) == ",") continue;
    page.put(++last, lc + 3, trimmedView(a));
  }

  // Output.
  int input = 5, output = 6;
  STDUNT(2, input, output);
  // last may have gone past the page, as put drops such lines silently, while Page::line does not
  // check its index.
  const int end = std::min(last + 2, kBannerLines);
  for (int i = 1; i <= end; ++i) {
    std::string line(trimmedView(std::string_view(page.line(i)).substr(0, static_cast<std::size_t>(layoutWidth))));
    // An empty line is sent as one blank, so that it still counts as a line of the banner.
    if (line.empty()) line = " ";
    if (upper) UPCASE(FText(line));
    if (unit == output) {
      AIPRTL(0, line);
    } else {
      (void)rio::writeLine(unit, line);
    }
  }
  // The lines sent with code 0 are only queued; this call flushes them, so that they appear as a
  // single message.
  if (unit == output) AIPRTL(1, " ");
}

}  // namespace wr
