// wamit/rwshared.cpp: the module's state block, the reader of numeric
// lines and the record and message helpers of the WAMIT transfers.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "common/files.h"
#include "common/interp.h"
#include "common/messag.h"
#include "iffile/riffile.h"
#include "platform/fixed_text.h"
#include "platform/record_io.h"
#include "results/import/rsinput.h"
#include "wamit/rw_internal.h"
#include "wamit/wamit.h"

namespace wr {
namespace rw {

// The state is built on the first call and handed out by reference, so the line reader's notes of
// unended files and the stores behind the panel and tank lookups below live in one shared object.
State& state() {
  static State s;
  return s;
}

bool openRunFile(int unit, std::string_view base, std::string_view ext) {
  std::string file = std::string(trimmedView(base)) + std::string(ext);
  if (!rsInputFile(file)) return false;
  int io = 0;
  FILOPN(unit, "", file, "", "OLD", "FORMATTED", io);
  return io == 0;
}

std::string field16(std::string_view text) { return padded(text.substr(0, std::min<std::size_t>(16, text.size())), 16); }

namespace {

bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\f' || c == '\v'; }

// Parses one token as a number (Fortran exponents "D" and "Q" taken as
// "E"); false when it is none or not finite.
bool number(std::string_view tok, double& out) {
  if (!tok.empty() && tok.front() == '+') tok.remove_prefix(1);
  if (tok.empty() || tok.size() > 64) return false;
  char buf[65];
  std::size_t n = 0;
  for (char c : tok) buf[n++] = (c == 'D' || c == 'd' || c == 'Q' || c == 'q') ? 'E' : c;
  const auto [end, ec] = std::from_chars(buf, buf + n, out);
  // The whole token must be used up: "1.5E" stops after 1.5 and "12abc" after 12, and both are
  // refused. The finite test refuses "inf" and "nan", which from_chars accepts.
  return ec == std::errc() && end == buf + n && std::isfinite(out);
}

// Whether the token is a mantissa followed by an exponent letter and
// nothing or a sign only ("1.5E", "-2.0E-"): a number cut in its exponent.
bool bareExponent(std::string_view tok) {
  const std::size_t e = tok.find_first_of("EeDdQq");
  if (e == std::string_view::npos || e == 0) return false;
  const std::string_view rest = tok.substr(e + 1);
  if (!(rest.empty() || rest == "+" || rest == "-")) return false;
  double x = 0;
  return number(tok.substr(0, e), x);
}

}  // namespace

Lines::Got Lines::next(int want, int least) {
  want = std::clamp(want, 0, static_cast<int>(v_.size()));
  // A line handed out again is not parsed anew: only least is tested, and numbers beyond the
  // earlier want were not read.
  if (again_) {
    again_ = false;
    return n_ >= least ? kLine : kBad;
  }
  for (;;) {
    const int io = rio::readLine(unit_, text_);
    if (io == rio::kEndOfFile) return kEnd;
    ++line_;
    why_.clear();
    if (io != 0) return kBad;
    n_ = 0;
    std::string_view s(text_);
    std::size_t p = 0;
    bool bad = false;
    std::array<Form, 12> forms{};
    while (n_ < want) {
      while (p < s.size() && separator(s[p])) ++p;
      if (p >= s.size()) break;
      std::size_t q = p;
      while (q < s.size() && !separator(s[q])) ++q;
      const std::string_view tok = s.substr(p, q - p);
      const std::size_t k = static_cast<std::size_t>(n_);
      if (!number(tok, v_[k])) {
        if (bareExponent(tok))
          why_ = ": number " + std::to_string(n_ + 1) + ", \"" + std::string(tok) + "\", lacks its exponent digits";
        bad = true;
        break;
      }
      // The form as written: decimals and exponent digits.
      Form& fm = forms[k];
      // "-0.123456E+02" counts as 6 decimals and 2 exponent digits; the exponent's sign is not
      // counted.
      const std::size_t e = tok.find_first_of("EeDdQq");
      const std::string_view mant = tok.substr(0, e);
      const std::size_t dot = mant.find('.');
      if (dot != std::string_view::npos) fm.decimals = static_cast<int>(mant.size() - dot - 1);
      if (e != std::string_view::npos) {
        std::string_view ex = tok.substr(e + 1);
        if (!ex.empty() && (ex.front() == '+' || ex.front() == '-')) ex.remove_prefix(1);
        fm.exponent = static_cast<int>(ex.size());
      }
      const Form& ref = forms_[k];
      // The column's first accepted form is the yardstick, if it had an exponent. After
      // "0.123456E+02", the token "0.123456E+0" still parses but has 1 exponent digit against 2,
      // so it is refused instead of giving a wrong power of ten.
      if (formed_[k] && ref.exponent > 0 && (fm.exponent < ref.exponent || fm.decimals < ref.decimals)) {
        why_ = ": number " + std::to_string(n_ + 1) + ", \"" + std::string(tok) + "\", is cut short (" +
               "d." + std::string(static_cast<std::size_t>(std::max(ref.decimals, 0)), 'd') + "E+" +
               std::string(static_cast<std::size_t>(ref.exponent), 'd') + ")";
        bad = true;
        break;
      }
      ++n_;
      p = q;
    }
    if (n_ == 0 && !bad) continue;  // a blank line
    // A first line that does not begin with a number is the header.
    if (bad && n_ == 0 && line_ == 1 && why_.empty()) continue;
    if (!bad && n_ < least)
      why_ = " holds " + std::to_string(n_) + " numbers; its kind of line holds " + std::to_string(least);
    if (bad || n_ < least) {
      n_ = bad ? 0 : n_;
      return kBad;
    }
    // Forms are learned only here, from accepted lines, so a refused line does not become the
    // yardstick for later ones.
    for (std::size_t k = 0; k < static_cast<std::size_t>(n_); ++k)
      if (!formed_[k]) {
        forms_[k] = forms[k];
        formed_[k] = true;
      }
    // insert tells whether the name is new, so the note appears once per file even when the file
    // is rewound and read again.
    if (!rio::lastLineEnded(unit_) && state().unended.insert(rio::fileOf(unit_)).second) {
      MSGPUT("The last line (" + std::to_string(line_) + ") of " + fileName(*this) +
             " has no line end: it is read as it stands.");
      MSGUSE(1);
    }
    return kLine;
  }
}

bool Lines::whole(int k, int& out) const {
  if (k >= n_) return false;
  const double x = v_[static_cast<std::size_t>(k)];
  // Both tests come before the cast, because converting a double outside the int range is
  // undefined; 1.0e9 fits a 32-bit int. 3.0 gives 3, 3.5 is refused, and out stays unchanged on
  // refusal.
  if (x != std::floor(x) || std::fabs(x) > 1.0e9) return false;
  out = static_cast<int>(x);
  return true;
}

// With line_ back at 0 a header is skipped again on the next pass. The learned column forms stay,
// so the second pass is checked against those of the first.
bool Lines::rewind() {
  again_ = false;
  line_ = 0;
  n_ = 0;
  return rio::rewind(unit_) == 0;
}

// ints is the number of whole-number columns, 1 or 2. Counting from 0, re and im are numbers 5 and
// 6 of 7, or 6 and 7 of 8. The two numbers before re must be there but are not stored.
Lines::Got readLine1(Lines& in, int ints, float tolFr, Line1& l) {
  const int want = 6 + ints;
  const Lines::Got g = in.next(want, want);
  if (g != Lines::kLine) return g;
  l.per = in.f(0);
  l.beta = in.f(1);
  if (!in.whole(2, l.i) || (ints == 2 && !in.whole(3, l.j))) return Lines::kBad;
  l.re = in.f(4 + ints);
  l.im = in.f(5 + ints);
  l.freq = rw::frequencyOfPeriod(l.per, tolFr);
  return Lines::kLine;
}

// The search only moves forward, so the file must hold its lines in the order of the base lines; a
// base line without a partner uses up the rest of the file. base.freq must also come from
// frequencyOfPeriod, so that the limits 0 and -1 can match.
Lines::Got matchForward(Lines& in, int ints, float tolDir, float tolFr, const Line1& base, Line1& out) {
  for (;;) {
    const Lines::Got g = readLine1(in, ints, tolFr, out);
    if (g != Lines::kLine) return g;
    if (std::fabs(out.beta - base.beta) <= tolDir && std::fabs(out.freq - base.freq) <= tolFr && out.i == base.i &&
        (ints == 1 || out.j == base.j))
      return Lines::kLine;
  }
}

std::string matchCurrent(Lines& inU, Lines& inV, int ints, float tolDir, float tolFr, const Line1& base,
                         Line1& lu, Line1& lv) {
  const Lines::Got gu = matchForward(inU, ints, tolDir, tolFr, base, lu);
  const Lines::Got gv = gu == Lines::kLine ? matchForward(inV, ints, tolDir, tolFr, base, lv) : gu;
  if (gu == Lines::kLine && gv == Lines::kLine) return {};
  const Lines& side = gu != Lines::kLine ? inU : inV;
  return (gu == Lines::kBad || gv == Lines::kBad) ? badLine(side) : earlyEnd(side);
}

// With tolFr 0.001 a period of 10 gives about 0.628 rad/s, 0.0005 gives -1, and -1 gives 0. The
// negative test must come first, since a negative period is also below the tolerance.
float frequencyOfPeriod(float period, float tolFr) {
  if (period < 0.0f) return 0.0f;
  if (period <= tolFr) return -1.0f;
  return TPIDIV(period);
}

float radians(float degrees) { return ANGCNV("D2R", degrees); }

void report(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) MSGPUT(l);
  MSGUSE(2);
}

int aborted(std::string_view cause, std::initializer_list<std::string_view> quantity) {
  if (!cause.empty()) MSGPUT(cause);
  MSGPUT("Error detected when transferring");
  for (std::string_view l : quantity) MSGPUT(l);
  MSGPUT("The operation has been aborted.");
  MSGUSE(2);
  return -1;
}

std::string fileName(const Lines& lines) {
  std::string f = rio::fileOf(lines.unit());
  const std::size_t slash = f.find_last_of('/');
  if (slash != std::string::npos) f = f.substr(slash + 1);
  if (f.size() > 40) f = f.substr(0, 40);
  return f.empty() ? "the WAMIT file" : f;
}

// The reason is the one left by the last next(), so call this before reading another line. It
// starts with its own colon or blank and is joined directly.
std::string badLine(const Lines& lines) {
  if (!lines.why().empty())
    return lineOf(lines, lines.lineNumber()) + lines.why() + ".";
  return lineOf(lines, lines.lineNumber()) + " cannot be read as numbers.";
}

std::string earlyEnd(const Lines& lines) { return fileName(lines) + " ends before its data is complete."; }

std::string emptyFile(const Lines& lines) { return fileName(lines) + " holds no data lines."; }

void factors(std::string_view quantity, float omega, std::array<float, 3>& f, std::string_view code) {
  f = {0, 0, 0};
  RWDIMF(code, quantity, omega, f);
}

std::string modeOutOfRange(const Lines& lines, int mode) {
  return lineOf(lines, lines.lineNumber()) + ": mode " + std::to_string(mode) + " is out of range.";
}

std::string numbersBelowOne(const Lines& lines, std::string_view what) {
  return lineOf(lines, lines.lineNumber()) + ": " + std::string(what) + " numbers must be 1 or more.";
}

std::string lineOf(const Lines& lines, int line) { return "Line " + std::to_string(line) + " of " + fileName(lines); }

// Bodies count from 1 and have 12 values each: b = 2 copies values 12 to 23 behind the four head
// words, the first of which is the record length 16.
std::array<float, 16> ModeBuffer::complexRecord(int b) const {
  std::array<float, 16> r{16, static_cast<float>(b), static_cast<float>(ref), 1};
  std::copy_n(values_.begin() + 12 * (b - 1), 12, r.begin() + 4);
  return r;
}

std::array<float, 9> ModeBuffer::realRecord(int b) const {
  std::array<float, 9> r{9, static_cast<float>(b), static_cast<float>(ref)};
  // Takes the first value of each pair: b = 2 picks values 12, 14 and so on up to 22.
  for (int k = 0; k < 6; ++k) r[static_cast<std::size_t>(3 + k)] = values_[static_cast<std::size_t>(12 * (b - 1) + 2 * k)];
  return r;
}

int put(std::string_view group, std::span<const float> record) {
  int len = static_cast<int>(record.size()), st = 0;
  PRES73(padded(group, 8), len, record, len, st);
  return st;
}

}  // namespace rw

bool rwPanelPressure(std::string_view group, int ref, int k, int l, float& re, float& im) {
  const rw::PanelStore& s = trimmedView(group) == "W1DPANPR" ? rw::state().diffraction : rw::state().pressure;
  if (ref < 1 || ref > s.nref || k < 1 || k > s.npan || l < 1 || l > s.nl) return false;
  // L runs fastest, then K, then the reference number, and each entry is a pair of reals. With nl
  // = 4 and npan = 10, ref 2, K 3, L 1 gives e = 49 and so values 96 and 97. The 64-bit type keeps
  // the product from overflowing an int.
  const std::int64_t e = static_cast<std::int64_t>(s.nl) * (k + static_cast<std::int64_t>(ref - 1) * s.npan - 1) + l;
  re = s.values[static_cast<std::size_t>(2 * (e - 1))];
  im = s.values[static_cast<std::size_t>(2 * (e - 1) + 1)];
  return true;
}

void rwSetTanks(std::span<const int> flags) { rw::state().tanks.assign(flags.begin(), flags.end()); }

bool rwTankMatrix(int i, int j, int period, int tank, float& a, float& b) {
  const auto& m = rw::state().tankMatrices;
  // find adds no entry for a missing key; a and b then stay unchanged.
  const auto it = m.find({i, j, period, tank});
  if (it == m.end()) return false;
  a = it->second.first;
  b = it->second.second;
  return true;
}

bool rwTankPressure(int tank, int k, int l, int heading, int period, float& re, float& im) {
  const auto& m = rw::state().tankPressures;
  const auto it = m.find({tank, k, l, heading, period});
  if (it == m.end()) return false;
  re = it->second.first;
  im = it->second.second;
  return true;
}

// The object is assigned in place, so references to the state taken earlier stay valid and see the
// fresh values.
void resetWamitForTest() { rw::state() = rw::State{}; }

}  // namespace wr
