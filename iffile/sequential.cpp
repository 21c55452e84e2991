// iffile/sequential.cpp: the formatted (OIF) and unformatted (OIU) forms of
// the results interface file: reading record by record (GREC73, GREM73)
// and writing (PRES73, PREM73, PTAB73's table definitions).
//
// Formatted cards: columns 1-8 the record name (blank on continuation
// cards), then four numbers in fields of W columns written 1PEw.(w-8)
// (E16.8 or E24.16); "IEND" and "FORMAT..." records of at most four words
// in F16.2 fields; text lines as whole 72-column cards (TEXT, DATE) or as
// eight blanks and the characters (text groups of one reference).
// Unformatted records: the name and four reals (4 bytes for W = 16, 8 for
// W = 24), then the further words in records of at most R numbers; a text
// line is one record of its characters. Records of groups of types 2, 3 and
// 5 hold no word count in either form: their first record holds words 2 to
// 5, and the record ends where a record with a name begins. A record with a
// name is 8 + 4 numbers long and begins with a capital letter followed by
// capitals and digits up to blanks; the writer splits a continuation record
// that would look like one. An earlier build wrote these groups with their
// word count first, as types 0 and 1. A record of the current form may hold
// its own count by chance, so the form is the file's: when the first such
// record holds its own count (4 plus the words of its continuation
// records, at least 5), the records after it are looked through to the end
// of the data and backed over again; the file is read in the counted form
// only when every such record holds its count, otherwise without
// (OpenFile::counted).
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "common/iostxt.h"
#include "iffile/dhs/textrec.h"
#include "iffile/rif_internal.h"
#include "iffile/riffile.h"
#include "platform/edit_descriptors.h"
#include "platform/record_io.h"

namespace wr {
namespace rif {
namespace {

constexpr int kTextLine = 72;

bool formatted(const OpenFile& f) { return f.kind == "FORMATTED"; }
int unitOf(const OpenFile& f) { return static_cast<int>(f.number); }
bool beginsFormat(std::string_view name) { return name.substr(0, 6) == "FORMAT"; }
bool controlName(std::string_view name) { return isName(name, "IEND") || beginsFormat(name); }
bool blankName(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\0'; });
}
int wordBytes(int width) { return width <= 16 ? 4 : 8; }

// Whether an unformatted record is the first record of a record: a name
// and four numbers of 4 or 8 bytes, the name a capital letter, capitals and
// digits, then blanks (or NULs) to its end.
bool namedRecord(std::span<const std::byte> b) {
  if (b.size() != 8 + 16 && b.size() != 8 + 32) return false;
  const auto c = [&](std::size_t i) { return static_cast<char>(b[i]); };
  if (c(0) < 'A' || c(0) > 'Z') return false;
  std::size_t i = 1;
  while (i < 8 && ((c(i) >= 'A' && c(i) <= 'Z') || (c(i) >= '0' && c(i) <= '9'))) ++i;
  while (i < 8 && (c(i) == ' ' || c(i) == '\0')) ++i;
  return i == 8;
}

// The type and number of references of a record's group (an unknown name
// counts as type 0 without references). Without a direct-access input only
// the predefined names decide, so the answer is kept per name.
std::pair<int, int> groupOf(OpenFile& f, const std::string& name) {
  const bool direct = inputKind() == "VALDOR";
  if (!direct)
    if (const auto it = f.types.find(name); it != f.types.end()) return it->second;
  const Group g = lookupInput(name);
  const std::pair<int, int> r = g.status == 0 || g.status == 7309 ? std::pair<int, int>{g.type, g.nref} : std::pair<int, int>{0, 0};
  if (!direct) f.types.emplace(name, r);
  return r;
}

// Whether an unformatted record of a group of type 2, 3 or 5 whose first
// number is v0 and whose continuation records hold `follow` words holds its
// own word count first, as the earlier build wrote it.
bool holdsItsCount(float v0, std::int64_t follow) {
  const std::int64_t nw = whole(v0);
  return nw >= 5 && v0 == static_cast<float>(nw) && nw == follow + 4;
}

// ---- numbers ----

std::string numberField(float v, int width) { return edit::E(v, width, width - 8, 0, 1); }

// Whether a field's mantissa has a digit other than 0 (a value that read as
// 0 then underflowed).
bool nonZeroMantissa(std::string_view field) {
  bool digits = false;
  for (const char c : field) {
    if (c == ' ' || ((c == '+' || c == '-') && !digits)) continue;
    if (c >= '1' && c <= '9') return true;
    if (c == '0' || c == '.') {
      digits = true;
      continue;
    }
    break;
  }
  return false;
}

// A number field; false when it is no number. range is set when the value
// lies beyond the reals (it becomes the largest real of its sign) or
// underflowed to 0.
bool readNumber(std::string_view field, int width, float& v, bool& range) {
  const int d = std::max(width - 8, 0);
  if (edit::readReal(field, d, v)) {
    if (v == 0.0f && nonZeroMantissa(field)) range = true;
    return true;
  }
  double x = 0;
  if (!edit::readReal(field, d, x)) return false;
  v = x > 0 ? FLT_MAX : -FLT_MAX;
  range = true;
  return true;
}

float fromDouble(double x, bool& range) {
  const float v = toReal(x);
  if (std::isfinite(x) && (std::fabs(x) > FLT_MAX || (x != 0.0 && v == 0.0f))) range = true;
  return v;
}

// ---- reports ----

void fileLine(const OpenFile& f, std::string_view name) {
  const std::string file = rio::fileOf(unitOf(f));
  say(Line("     File: ").t(file.empty() ? "(unit)" : file).t(" Record:").i(f.records, 10).t(" IDGR: ").t(name).str());
}

// A refused record: where it begins, its group and the reason, for the
// caller's message (lastReadStop).
void noteStop(OpenFile& f, std::string_view name, std::string_view reason) {
  f.stopAt = std::max<std::int64_t>(f.recordAt, 1);
  f.stopGroup = std::string(trimmedView(name));
  f.stopReason = std::string(reason);
}

int readFailure(OpenFile& f, int iostat, std::string_view line, std::string_view name) {
  const int code = formatted(f) ? -7326 : -7327;
  noteStop(f, name, Line(formatted(f) ? "Error reading formatted results file. I/O status" : "Error reading unformatted results file. I/O status")
                        .i(iostat, 6).str());
  if (formatted(f)) {
    say("     Error reading formatted results file.");
    say(Line("     Fortran I/O Status value:").i(iostat, 6).t(" Unit").i(unitOf(f), 4).str());
    std::string text(72, ' ');
    IOSTXT(iostat, FText(text));
    say(std::string(trimmedView(text)));
    say("     " + std::string(line));
  } else {
    say("     Error reading unformatted results file.");
    say(Line("     Status").i(iostat, 6).t(" Unit").i(unitOf(f), 4).t(" Record length").i(static_cast<std::int64_t>(line.size()), 10).str());
  }
  fileLine(f, name);
  errorReturn73("GREC73", code);
  return code;
}

// A record refused for its shape (reason: one line of the message log).
int refusedRecord(OpenFile& f, std::string_view name, const std::string& reason) {
  const int code = formatted(f) ? -7326 : -7327;
  noteStop(f, name, reason);
  say("     " + reason);
  fileLine(f, name);
  errorReturn73("GREC73", code);
  return code;
}

int shortRecord(OpenFile& f, std::string_view name) {
  return refusedRecord(f, name, "Record ends before all its words are read: the count is larger than the words that follow.");
}

void rangeNote(const OpenFile& f, std::string_view name) {
  say("     Overflow or Underflow occurred when reading");
  say(Line(formatted(f) ? " formatted results file." : " unformatted results file.").t(" Fortran I/O Status value:").i(981, 6).str());
  fileLine(f, name);
}

int writeFailure(const OpenFile& f, int iostat) {
  const int code = formatted(f) ? -7316 : -7317;
  say(formatted(f) ? "     Error writing to formatted results file." : "     Error writing to unformatted results file.");
  say(Line("     Fortran I/O Status value:").i(iostat, 6).str());
  errorReturn73("PRES73", code);
  return code;
}

// ---- reading ----

// The next line or binary record: 0, -1 at the end, else the I/O status.
int readLine(OpenFile& f, std::string& line) {
  const int st = rio::readLine(unitOf(f), line);
  if (st == 0) {
    ++f.records;
    if (state().printLevel >= 3) say("     " + line);
  }
  return st;
}
int readBinary(OpenFile& f, std::vector<std::byte>& bytes) {
  const int st = rio::readRecord(unitOf(f), bytes);
  if (st == 0) ++f.records;
  return st;
}

// A first card: the name and four numbers.
struct Card {
  std::string name = std::string(8, ' ');
  std::array<float, 4> v{};
  int bytes = 4;  // unformatted: the size of its numbers
  std::string raw;
};

// Parses numbers fields of a formatted card from column 9 on.
bool parseFields(std::string_view line, int width, int count, float* out, bool& range) {
  for (int k = 0; k < count; ++k) {
    const std::size_t at = 8 + static_cast<std::size_t>(k) * static_cast<std::size_t>(width);
    const std::string field = padded(at < line.size() ? line.substr(at, static_cast<std::size_t>(width)) : std::string_view(), static_cast<std::size_t>(width));
    if (!readNumber(field, width, out[k], range)) return false;
  }
  return true;
}

// Numbers of a binary record of `bytes`-byte reals from byte `from` on.
void parseBinary(const std::vector<std::byte>& b, std::size_t from, int bytes, int count, float* out, bool& range) {
  for (int k = 0; k < count; ++k) {
    const std::size_t at = from + static_cast<std::size_t>(k) * static_cast<std::size_t>(bytes);
    if (bytes == 4) {
      std::memcpy(&out[k], b.data() + at, 4);
    } else {
      double x = 0;
      std::memcpy(&x, b.data() + at, 8);
      out[k] = fromDouble(x, range);
    }
  }
}

// Whether every record of a group of type 2, 3 or 5 from the look-ahead on
// to the end of the data holds its own word count (holdsItsCount): 1 yes,
// 0 no; the records read are backed over, so reading goes on where it was
// (a failed backspace: its negative record-I/O status). A read failure
// ends the look and leaves the answer to the records before it.
int laterRecordsCounted(OpenFile& f) {
  const int unit = unitOf(f);
  int read = 0;
  bool counted = true, open = false;
  float v0 = 0.0f;
  std::int64_t follow = 0;
  std::size_t bytes = 4;
  const auto settle = [&] {
    if (open && !holdsItsCount(v0, follow)) counted = false;
    open = false;
  };
  std::vector<std::byte> b;
  bool useAhead = f.hasAhead;
  if (useAhead) {
    const auto* a = reinterpret_cast<const std::byte*>(f.ahead.data());
    b.assign(a, a + f.ahead.size());
  }
  for (;;) {
    if (!useAhead) {
      if (rio::readRecord(unit, b) != 0) break;
      ++read;
    }
    useAhead = false;
    if (!namedRecord(b)) {
      if (open && b.size() % bytes != 0) counted = false;
      if (open) follow += static_cast<std::int64_t>(b.size() / bytes);
      if (!counted) break;
      continue;
    }
    settle();
    if (!counted) break;
    const std::string name(reinterpret_cast<const char*>(b.data()), 8);
    if (isName(name, "IEND") || isName(name, "ENDFILE")) break;
    bytes = b.size() == 8 + 16 ? 4 : 8;
    bool range = false;
    parseBinary(b, 8, static_cast<int>(bytes), 1, &v0, range);
    const int type = groupOf(f, name).first;
    open = (type == 2 || type == 3 || type == 5) && v0 >= 0.0f && !controlName(name);
    follow = 0;
  }
  settle();
  for (int k = 0; k < read; ++k) {
    const int st = rio::backspace(unit);
    if (st != 0) return st > 0 ? -st : st;
  }
  return counted ? 1 : 0;
}

// The next first card: 0, -1 at the end of the file, or a negative status
// (reported).
int nextCard(OpenFile& f, Card& c) {
  bool range = false;
  if (formatted(f)) {
    std::string& line = c.raw;
    if (f.hasAhead) {
      line = f.ahead;
      f.hasAhead = false;
      f.recordAt = f.aheadAt;
    } else {
      f.recordAt = f.records + 1;
      const int st = readLine(f, line);
      if (st == rio::kEndOfFile) return -1;
      if (st != 0) return readFailure(f, st, "", "");
    }
    c.name = padded(std::string_view(line).substr(0, std::min<std::size_t>(8, line.size())), 8);
    if (!parseFields(line, controlName(c.name) ? 16 : f.width, 4, c.v.data(), range)) return readFailure(f, 64, line, c.name);
  } else {
    std::vector<std::byte> b;
    if (f.hasAhead) {
      b.resize(f.ahead.size());
      std::memcpy(b.data(), f.ahead.data(), b.size());
      f.hasAhead = false;
      f.recordAt = f.aheadAt;
    } else {
      f.recordAt = f.records + 1;
      const int st = readBinary(f, b);
      if (st == rio::kEndOfFile) return -1;
      if (st != 0) return readFailure(f, st, "", "");
    }
    c.bytes = b.size() == 8 + 32 || (b.size() != 8 + 16 && wordBytes(f.width) == 8) ? 8 : 4;
    if (b.size() < 8 + 4 * static_cast<std::size_t>(c.bytes)) return readFailure(f, 67, std::string(b.size(), ' '), "");
    c.name.assign(reinterpret_cast<const char*>(b.data()), 8);
    parseBinary(b, 8, c.bytes, 4, c.v.data(), range);
  }
  if (range) rangeNote(f, c.name);
  return 0;
}

// count further numbers of the record: formatted, cards of four whose name
// field must be blank (a card with a name is the next record: the record is
// short); unformatted, records of at most R numbers of `bytes` bytes.
int readNumbers(OpenFile& f, std::string_view name, std::int64_t count, int bytes, std::vector<float>& w) {
  bool range = false;
  while (count > 0) {
    if (formatted(f)) {
      std::string line;
      const int st = readLine(f, line);
      if (st == rio::kEndOfFile) return shortRecord(f, name);
      if (st != 0) return readFailure(f, st, line, name);
      if (!blankName(std::string_view(line).substr(0, std::min<std::size_t>(8, line.size())))) {
        f.ahead = line;
        f.hasAhead = true;
        f.aheadAt = f.records;
        return shortRecord(f, name);
      }
      const int k = static_cast<int>(std::min<std::int64_t>(4, count));
      std::array<float, 4> v{};
      if (!parseFields(line, f.width, k, v.data(), range)) return readFailure(f, 64, line, name);
      w.insert(w.end(), v.begin(), v.begin() + k);
      count -= k;
    } else {
      const std::int64_t k = std::min<std::int64_t>(std::max<std::int64_t>(f.recordLength, 1), count);
      std::vector<std::byte> b;
      const int st = readBinary(f, b);
      if (st == rio::kEndOfFile) return shortRecord(f, name);
      if (st != 0) return readFailure(f, st, "", name);
      if (static_cast<std::int64_t>(b.size()) != k * bytes) return shortRecord(f, name);
      const std::size_t at = w.size();
      w.resize(at + static_cast<std::size_t>(k));
      parseBinary(b, 0, bytes, static_cast<int>(k), w.data() + at, range);
      count -= k;
    }
  }
  if (range) rangeNote(f, name);
  return 0;
}

// A text line of a text record: a whole 72-column card (named: a card whose
// name field is blank, the characters from column 9), or a record of its
// characters; cut or blank-padded to chars.
int readTextLine(OpenFile& f, std::string_view name, bool named, std::int64_t chars, std::string& text) {
  std::string raw;
  if (formatted(f)) {
    const int st = readLine(f, raw);
    if (st == rio::kEndOfFile) return shortRecord(f, name);
    if (st != 0) return readFailure(f, st, raw, name);
    if (named) {
      if (!blankName(std::string_view(raw).substr(0, std::min<std::size_t>(8, raw.size())))) {
        f.ahead = raw;
        f.hasAhead = true;
        f.aheadAt = f.records;
        return shortRecord(f, name);
      }
      raw = raw.size() > 8 ? raw.substr(8) : std::string();
    }
  } else {
    std::vector<std::byte> b;
    const int st = readBinary(f, b);
    if (st == rio::kEndOfFile) return shortRecord(f, name);
    if (st != 0) return readFailure(f, st, "", name);
    raw.assign(reinterpret_cast<const char*>(b.data()), b.size());
  }
  text = padded(raw, static_cast<std::size_t>(std::clamp<std::int64_t>(chars, 0, kTextRecordMaxChars)));
  return 0;
}

// Packs a text into words appended to w; the number of words.
std::int64_t appendText(std::string text, std::vector<float>& w) {
  std::array<std::int32_t, kTextRecordMaxWords> words{};
  std::int64_t nchar = 0, nwords = 0;
  TXWD73(FText(text), nchar, words, nwords, 1);
  const std::size_t at = w.size();
  w.resize(at + static_cast<std::size_t>(nwords));
  std::memcpy(w.data() + at, words.data(), static_cast<std::size_t>(nwords) * 4);
  return nwords;
}

// Words of a packed text of chars characters.
std::int64_t textWordCount(std::int64_t chars) { return (std::clamp<std::int64_t>(chars, 0, kTextRecordMaxChars) - 1) / 4 + 2; }

// Hands the record gathered in w to the caller: the words that fit in room
// at the record's own boundaries (head words, then units of `unit` words),
// status 7304 when cut (the whole record kept for GREM73).
int deliver(OpenFile& f, FText NAME, std::string_view name, std::vector<float>& w, std::int64_t head, std::int64_t unit,
            int& NW, std::span<float> rec, int& LENREC, int status) {
  const std::int64_t nw = static_cast<std::int64_t>(w.size());
  const std::int64_t room = std::clamp<std::int64_t>(LENREC, 0, static_cast<std::int64_t>(rec.size()));
  std::int64_t n = nw;
  if (nw > room) {
    n = room < head ? room : head + (room - head) / std::max<std::int64_t>(unit, 1) * std::max<std::int64_t>(unit, 1);
    status = 7304;
    LENREC = static_cast<int>(n);
    say(Line("     Record is too long to fit in record array. IDGR: ").t(name).t(" NWR: ").i(nw, 10).t(" NREC:").i(f.records, 10)
            .t(" LENREC:").i(room, 10).str());
    f.rest = w;
    f.restName = name8(name);
  }
  std::copy_n(w.begin(), n, rec.begin());
  NW = static_cast<int>(std::min<std::int64_t>(nw, 2147483647));
  putText(NAME, name);
  return status;
}

// A pointer-table definition record (first number NW < 0): the table made
// in the output; 0 or PTAB73's negative status.
int definition(OpenFile& f, const Card& c, std::int64_t nw) {
  std::vector<float> nums(c.v.begin(), c.v.end());
  if (-nw > 4) {
    const int st = readNumbers(f, c.name, -nw - 4, c.bytes, nums);
    if (st < 0) return st;
  }
  std::array<int, 3> sizes{};
  int kind = 0;
  auto size = [](float v) { return static_cast<int>(std::clamp<std::int64_t>(whole(v), -1, 2147483647)); };
  if (nw >= -3) {
    kind = static_cast<int>(-nw - 1);
    for (int k = 0; k < 3; ++k) sizes[static_cast<std::size_t>(k)] = size(nums[static_cast<std::size_t>(k + 1)]);
  } else {
    kind = static_cast<int>(std::clamp<std::int64_t>(whole(nums[1]), 0, 999));
    const int count = std::max(kind % 10, 1);
    for (int k = 0; k < count && k < 3; ++k)
      if (static_cast<std::size_t>(2 + k) < nums.size()) sizes[static_cast<std::size_t>(k)] = size(nums[static_cast<std::size_t>(2 + k)]);
    const std::size_t after = static_cast<std::size_t>(2 + count);
    if (after < nums.size() && whole(nums[after]) == 24) kind += 200;
  }
  int st = 0;
  PTAB73(c.name, sizes, kind, st);
  if (st < 0) errorReturn73("GREC73", st);
  return st < 0 ? st : 0;
}

// ---- writing ----

int put(OpenFile& f, std::string_view line) {
  const int st = rio::writeLine(unitOf(f), line);
  if (st != 0) return writeFailure(f, st);
  ++f.records;
  return 0;
}
int putBinary(OpenFile& f, const std::vector<std::byte>& b) {
  const int st = rio::writeRecord(unitOf(f), b);
  if (st != 0) return writeFailure(f, st);
  ++f.records;
  return 0;
}

void appendReal(std::vector<std::byte>& b, float v, int bytes) {
  const std::size_t at = b.size();
  b.resize(at + static_cast<std::size_t>(bytes));
  if (bytes == 4) {
    std::memcpy(b.data() + at, &v, 4);
  } else {
    const double x = v;
    std::memcpy(b.data() + at, &x, 8);
  }
}

// The first card or record: the name and four numbers (F16.2 fields when
// fixed).
int putFirst(OpenFile& f, std::string_view name, const std::array<float, 4>& v, bool fixed) {
  if (formatted(f)) {
    std::string line = name8(name);
    for (const float x : v) line += fixed ? edit::F(x, 16, 2) : numberField(x, f.width);
    return put(f, line);
  }
  std::vector<std::byte> b(8);
  std::memcpy(b.data(), name8(name).data(), 8);
  for (const float x : v) appendReal(b, x, wordBytes(f.width));
  return putBinary(f, b);
}

// Further numbers: continuation cards of four, or records of at most R.
// uncounted: the record's end is where a record with a name begins, so a
// continuation record that would look like one is written as two.
int putNumbers(OpenFile& f, std::span<const float> v, bool uncounted = false) {
  const std::size_t per = formatted(f) ? 4 : static_cast<std::size_t>(std::max<std::int64_t>(f.recordLength, 1));
  for (std::size_t k = 0; k < v.size();) {
    std::size_t m = std::min(per, v.size() - k);
    int st = 0;
    if (formatted(f)) {
      std::string line(8, ' ');
      for (std::size_t j = 0; j < m; ++j) line += numberField(v[k + j], f.width);
      st = put(f, line);
    } else {
      std::vector<std::byte> b;
      b.reserve(m * 8);
      for (std::size_t j = 0; j < m; ++j) appendReal(b, v[k + j], wordBytes(f.width));
      if (uncounted && m > 1 && namedRecord(b)) {
        --m;
        b.resize(m * static_cast<std::size_t>(wordBytes(f.width)));
      }
      st = putBinary(f, b);
    }
    if (st != 0) return st;
    k += m;
  }
  return 0;
}

// A text line: a 72-column card or record (named: eight blanks and the
// characters, or a record of them).
int putTextLine(OpenFile& f, const std::string& text, bool named) {
  if (formatted(f)) return put(f, named ? std::string(8, ' ') + text : text);
  std::vector<std::byte> b(text.size());
  std::memcpy(b.data(), text.data(), text.size());
  return putBinary(f, b);
}

// The packed text lines from word p (1-based) of rec, at most n words: each
// unpacked to chars characters and written. lines in: how many; out: how
// many were written. 0, 7304 when the words ran out first, -7335 a line
// that cannot be decoded, or a write failure.
int putLines(OpenFile& f, std::string_view name, std::span<const float> rec, std::int64_t n, std::int64_t& p,
             std::int64_t& lines, std::int64_t chars, bool named) {
  std::int64_t done = 0;
  int status = 0;
  for (; done < lines; ++done) {
    if (p > n) {
      status = 7304;
      break;
    }
    std::int32_t first = 0;
    std::memcpy(&first, &rec[static_cast<std::size_t>(p - 1)], 4);
    const std::int64_t nwords = first % 256;
    if (nwords < 1) {
      say(Line("     Error decoding Text record, IDGR:").t(name).t("     IPB").i(p, 8).str());
      errorReturn73("PRES73", -7335);
      lines = done;
      return -7335;
    }
    if (p + nwords - 1 > n) {
      status = 7304;
      break;
    }
    std::vector<std::int32_t> w(static_cast<std::size_t>(nwords));
    std::memcpy(w.data(), &rec[static_cast<std::size_t>(p - 1)], static_cast<std::size_t>(nwords) * 4);
    std::string text(static_cast<std::size_t>(std::clamp<std::int64_t>(chars, 0, kTextRecordMaxChars)), ' ');
    std::int64_t nchar = 0, got = 0;
    TXWD73(FText(text), nchar, w, got, 2);
    const int st = putTextLine(f, text, named);
    if (st != 0) {
      lines = done;
      return st;
    }
    p += nwords;
  }
  lines = done;
  return status;
}

// A FORMAT record read or written: the file's width from its numbers. True
// when it is a width record (false: an ordinary record).
bool widthRecord(OpenFile& f, std::string_view name, float first, float second, bool& wide) {
  wide = false;
  if (isName(name, "FORMAT16")) {
    f.width = 16;
    return true;
  }
  if (isName(name, "FORMAT24")) {
    f.width = 24;
    wide = true;
    return true;
  }
  const std::int64_t s = whole(second);
  if (s != 24 && s > 16) return false;
  f.width = static_cast<int>(std::clamp<std::int64_t>(whole(first), 16, 40));
  wide = s == 24;
  return true;
}

}  // namespace

int getSequential(OpenFile& f, FText NAME, int& NW, std::span<float> rec, int& LENREC) {
  const int level = state().printLevel;
  f.rest.clear();
  f.restName.clear();
  std::vector<float>& w = buffer();
  for (;;) {
    Card c;
    const int st = nextCard(f, c);
    if (st == -1) {
      say("     End of result file data.");
      noteStop(f, "", "The file ends before its IEND record.");
      errorReturn73("GREC73", -7301);
      return -7301;
    }
    if (st < 0) return st;
    const std::string& name = c.name;
    if (level >= 4) say("     GREC73, IDGR: " + name);
    w.assign(c.v.begin(), c.v.end());
    if (isName(name, "IEND")) {
      const std::int64_t code = whole(c.v[0]);
      int status = 0;
      if (code == 0 || code == 2 || code == 4) {
        status = 7301;
        if (level >= 1) say("     End of result file data.");
      } else if (code == 1) {
        status = 7302;
        if (level >= 1) say("     End of superelement results.");
      }
      return deliver(f, NAME, name, w, 0, 1, NW, rec, LENREC, status);
    }
    if (isName(name, "ENDFILE")) {
      say("     End of result file data.");
      errorReturn73("GREC73", -7301);
      return -7301;
    }
    if (isName(name, "IRECSIZE")) {
      if (whole(c.v[1]) >= 1) f.recordLength = whole(c.v[1]);
      continue;
    }
    if (beginsFormat(name)) {
      bool wide = false;
      if (widthRecord(f, name, c.v[0], c.v[1], wide)) {
        if (!wide) continue;
        NW = 0;
        putText(NAME, name);
        return 7354;
      }
    }
    if (blankName(name)) {
      say(Line("     Unsupported data type ignored.").t(" ").t(std::to_string(c.v[0])).t(" ").t(std::to_string(c.v[1])).t(" ")
              .t(std::to_string(c.v[2])).t(" ").t(std::to_string(c.v[3])).str());
      continue;
    }
    const std::int64_t nw = whole(c.v[0]);
    if (nw < 0 && nw > -kTableLimit) {
      const int d = definition(f, c, nw);
      if (d < 0) return d;
      continue;
    }
    const auto [type, nref] = groupOf(f, name);
    if (type == 4 && nref == 0) {
      // TEXT and DATE: the four numbers are words 2 to 5; word 4 lines follow.
      const std::int64_t lines = whole(c.v[2]);
      if (lines < 0 || lines > kTableLimit) return shortRecord(f, name);
      w.insert(w.begin(), 0.0f);
      for (std::int64_t k = 0; k < lines; ++k) {
        std::string text;
        const int s = readTextLine(f, name, false, kTextLine, text);
        if (s < 0) return s;
        appendText(text, w);
      }
      w[0] = static_cast<float>(w.size());
      return deliver(f, NAME, name, w, 5, textWordCount(kTextLine), NW, rec, LENREC, 0);
    }
    if (type == 4 && nref == 1) {
      // Named text: words 1 to 4 (4, reference, name code, text code), then
      // the name line and the text lines.
      const std::int64_t namecode = whole(c.v[2]), textcode = whole(c.v[3]);
      if (namecode < 0 || textcode < 0 || textcode / 100 > kTableLimit) return shortRecord(f, name);
      std::int64_t head = 4;
      for (std::int64_t k = 0; k < namecode / 100; ++k) {
        std::string text;
        const int s = readTextLine(f, name, true, namecode % 100, text);
        if (s < 0) return s;
        head += appendText(text, w);
      }
      for (std::int64_t k = 0; k < textcode / 100; ++k) {
        std::string text;
        const int s = readTextLine(f, name, true, textcode % 100, text);
        if (s < 0) return s;
        appendText(text, w);
      }
      w[0] = static_cast<float>(w.size());
      return deliver(f, NAME, name, w, head, textWordCount(textcode % 100), NW, rec, LENREC, 0);
    }
    if (formatted(f) && (isName(name, "BNWALO") || isName(name, "BEWALO1"))) {
      const std::int64_t a = whole(c.v[2]), b = whole(c.v[3]);
      const std::int64_t n = isName(name, "BNWALO") ? (a + 1) * b + 5 : (3 * a + 4) * b + 6;
      if (n < 5 || n > kTableLimit) return shortRecord(f, name);
      w.insert(w.begin(), static_cast<float>(n));
      const int s = readNumbers(f, name, n - 5, 4, w);
      if (s < 0) return s;
      return deliver(f, NAME, name, w, 0, 1, NW, rec, LENREC, 0);
    }
    if (formatted(f) && (type == 2 || type == 3 || type == 5)) {
      // The file does not hold NW: continuation cards up to the next name.
      w.insert(w.begin(), 0.0f);
      bool range = false;
      for (;;) {
        std::string line;
        const int s = readLine(f, line);
        if (s == rio::kEndOfFile) break;
        if (s != 0) return readFailure(f, s, line, name);
        if (!blankName(std::string_view(line).substr(0, std::min<std::size_t>(8, line.size())))) {
          f.ahead = line;
          f.hasAhead = true;
          break;
        }
        std::array<float, 4> v{};
        if (!parseFields(line, f.width, 4, v.data(), range)) return readFailure(f, 64, line, name);
        w.insert(w.end(), v.begin(), v.end());
      }
      if (range) rangeNote(f, name);
      w[0] = static_cast<float>(w.size());
      return deliver(f, NAME, name, w, 1, 4, NW, rec, LENREC, 0);
    }
    if (!formatted(f) && (type == 2 || type == 3 || type == 5)) {
      // Continuation records up to the next record with a name.
      std::vector<float> more;
      bool range = false;
      for (;;) {
        std::vector<std::byte> b;
        const int s = readBinary(f, b);
        if (s == rio::kEndOfFile) break;
        if (s != 0) return readFailure(f, s, "", name);
        if (namedRecord(b)) {
          f.ahead.assign(reinterpret_cast<const char*>(b.data()), b.size());
          f.hasAhead = true;
          f.aheadAt = f.records;
          break;
        }
        if (b.size() % static_cast<std::size_t>(c.bytes) != 0)
          return refusedRecord(f, name, "Record length is not a whole number of words: " + std::to_string(b.size()) + " bytes.");
        const std::size_t at = more.size(), k = b.size() / static_cast<std::size_t>(c.bytes);
        more.resize(at + k);
        parseBinary(b, 0, c.bytes, static_cast<int>(k), more.data() + at, range);
      }
      if (range) rangeNote(f, name);
      const std::int64_t follow = static_cast<std::int64_t>(more.size());
      if (f.counted < 0) {
        f.counted = holdsItsCount(c.v[0], follow) ? laterRecordsCounted(f) : 0;
        if (f.counted < 0) {
          const int failed = -f.counted;
          f.counted = 0;
          return readFailure(f, failed, "", name);
        }
      }
      if (f.counted == 1) {
        // The first number is NW, words 5 to NW follow.
        if (nw < 1 || follow != std::max<std::int64_t>(nw - 4, 0))
          return refusedRecord(f, name, "Record does not hold the words its count says: count " + std::to_string(nw) +
                                            ", words " + std::to_string(4 + follow) + ".");
        if (nw < 4) w.resize(static_cast<std::size_t>(nw));
        w.insert(w.end(), more.begin(), more.end());
        return deliver(f, NAME, name, w, 0, 4, NW, rec, LENREC, 0);
      }
      w.insert(w.begin(), 0.0f);
      w.insert(w.end(), more.begin(), more.end());
      w[0] = static_cast<float>(w.size());
      return deliver(f, NAME, name, w, 1, 4, NW, rec, LENREC, 0);
    }
    // The first number is NW; words 5 to NW follow.
    if (nw < 1 || nw >= kTableLimit) {
      say("     Record is empty or destroyed. IDGR: " + name);
      noteStop(f, name, "Record is empty or destroyed: its word count is " + std::to_string(nw) + ".");
      fileLine(f, name);
      errorReturn73("GREC73", -7356);
      return -7356;
    }
    if (nw < 4) w.resize(static_cast<std::size_t>(nw));
    const int s = readNumbers(f, name, nw - 4, c.bytes, w);
    if (s < 0) return s;
    return deliver(f, NAME, name, w, 0, 4, NW, rec, LENREC, 0);
  }
}

int getSequentialRest(OpenFile& f, std::string_view name, int& NW, int IPOS, std::span<float> rec, int LENREC) {
  NW = 0;
  if (f.restName != name8(name) || f.rest.empty()) {
    if (state().printLevel >= 1) say("     Record does not exist. IDGR: " + name8(name));
    return 7306;
  }
  const std::int64_t total = static_cast<std::int64_t>(f.rest.size());
  if (IPOS < 1 || IPOS > total) {
    NW = static_cast<int>(total);
    say("     Pointer is outside record size. IDGR: " + name8(name));
    return 7332;
  }
  std::int64_t count = total - IPOS + 1;
  const std::int64_t room = std::clamp<std::int64_t>(LENREC, 0, static_cast<std::int64_t>(rec.size()));
  int status = 0;
  if (count > room) {
    count = room;
    status = 7304;
  }
  std::copy_n(f.rest.begin() + (IPOS - 1), count, rec.begin());
  NW = static_cast<int>(count);
  return status;
}

int putSequential(OpenFile& f, std::string_view NAME, int NW, std::span<const float> rec, int& LENREC) {
  const std::string name = name8(NAME);
  const std::int64_t room = std::clamp<std::int64_t>(LENREC, 0, static_cast<std::int64_t>(rec.size()));
  const std::int64_t supplied = std::min<std::int64_t>(std::max(NW, 0), room);
  auto word = [&](std::int64_t k, std::int64_t upto) { return k >= 1 && k <= upto ? rec[static_cast<std::size_t>(k - 1)] : 0.0f; };
  const bool control = controlName(name);
  int type = 0, nref = 0;
  if (formatted(f) || !(control || isName(name, "IRECSIZE"))) std::tie(type, nref) = groupOf(f, name);
  if (state().printLevel >= 4) say("     PRES73, IDGR: " + name);
  const std::int64_t w1 = whole(word(1, supplied));
  int status = 0;
  std::int64_t n = supplied, total = std::max<std::int64_t>(w1, supplied);
  f.putName = name;
  f.putType = 10 * type + nref;
  int st = 0;
  if (type == 4) {
    if (nref > 1) {
      say("     Impossible data group type. IDGR: " + name + " (a text group of several reference values is not written)");
      errorReturn73("PRES73", -7339);
      f.putName.clear();
      return -7339;
    }
    std::int64_t p = nref == 0 ? 6 : 5;
    std::int64_t lines = 0, chars = kTextLine;
    if (nref == 0) {
      st = putFirst(f, name, {word(2, n), word(3, n), word(4, n), word(5, n)}, false);
      lines = whole(word(4, n));
      if (st == 0) st = putLines(f, name, rec, n, p, lines, kTextLine, false);
      f.putTotal = whole(word(4, n));
    } else {
      const std::int64_t namecode = whole(word(3, n)), textcode = whole(word(4, n));
      st = putFirst(f, name, {4.0f, word(2, n), word(3, n), word(4, n)}, false);
      std::int64_t nameLines = namecode / 100;
      if (st == 0) st = putLines(f, name, rec, n, p, nameLines, namecode % 100, true);
      lines = textcode / 100;
      chars = textcode % 100;
      if (st == 0) st = putLines(f, name, rec, n, p, lines, chars, true);
      f.putTotal = textcode / 100;
    }
    f.putDone = lines;
    f.putChars = static_cast<int>(chars);
    if (st == 7304) LENREC = static_cast<int>(p - 1);
    return st;
  }
  if (type == 2 || type == 3 || type == 5) {
    if (w1 > room) {
      n = (n / 4) * 4 + 1;
      LENREC = static_cast<int>(n);
      status = 7304;
    }
    st = putFirst(f, name, {word(2, n), word(3, n), word(4, n), word(5, n)}, false);
    if (st == 0 && n > 5) st = putNumbers(f, rec.subspan(5, static_cast<std::size_t>(n - 5)), true);
  } else {
    if (w1 > room) {
      n = (n / 4) * 4;
      LENREC = static_cast<int>(n);
      status = 7304;
    }
    if (!formatted(f) && isName(name, "IRECSIZE") && whole(word(2, n)) >= 1) f.recordLength = whole(word(2, n));
    st = putFirst(f, name, {word(1, n), word(2, n), word(3, n), word(4, n)}, control && n <= 4);
    if (st == 0 && n > 4) st = putNumbers(f, rec.subspan(4, static_cast<std::size_t>(n - 4)));
  }
  if (st != 0) return st;
  bool wide = false;
  if (beginsFormat(name)) (void)widthRecord(f, name, word(1, n), word(2, n), wide);
  f.putTotal = total;
  f.putDone = n;
  return status;
}

int putSequentialRest(OpenFile& f, std::string_view name, int /*IPOS*/, std::span<const float> rec, int LENREC) {
  if (f.putName != name8(name) || f.putDone >= f.putTotal) {
    say("     Record does not exist. IDGR: " + name8(name));
    return 7306;
  }
  const std::int64_t room = std::clamp<std::int64_t>(LENREC, 0, static_cast<std::int64_t>(rec.size()));
  if (f.putType / 10 == 4) {
    std::int64_t p = 1, lines = f.putTotal - f.putDone;
    const int st = putLines(f, name8(name), rec, room, p, lines, f.putChars, f.putType % 10 == 1);
    f.putDone += lines;
    return st;
  }
  const std::int64_t remaining = f.putTotal - f.putDone;
  std::int64_t count = std::min(remaining, room);
  int status = 0;
  if (remaining > room) {
    count = (room / 4) * 4;
    status = 7304;
  }
  const int type = f.putType / 10;
  const int st = putNumbers(f, rec.first(static_cast<std::size_t>(count)), type == 2 || type == 3 || type == 5);
  if (st != 0) return st;
  f.putDone += count;
  return status;
}

RifReadStop readStopOf(const OpenFile& f) {
  RifReadStop r;
  r.at = f.stopAt;
  r.formatted = formatted(f);
  r.group = f.stopGroup;
  r.reason = f.stopReason;
  return r;
}

int putDefinition(OpenFile& f, std::string_view name, const Sizes& n, int code) {
  const int count = std::max(code % 10, 1);
  const bool dbl = code / 100 == 2;
  const int words = std::max(4, 2 + count + (dbl ? 1 : 0));
  std::vector<float> v(static_cast<std::size_t>(words), 0.0f);
  v[0] = static_cast<float>(-words);
  v[1] = static_cast<float>(dbl ? code - 200 : code);
  for (int k = 0; k < count; ++k) v[static_cast<std::size_t>(2 + k)] = static_cast<float>(n[static_cast<std::size_t>(k)]);
  if (dbl) v[static_cast<std::size_t>(2 + count)] = 24.0f;
  int st = putFirst(f, name, {v[0], v[1], v[2], v[3]}, false);
  if (st == 0 && words > 4) st = putNumbers(f, std::span<const float>(v).subspan(4));
  return st;
}

}  // namespace rif
}  // namespace wr
