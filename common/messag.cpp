// common/messag.cpp: the message module: buffer, "$" fields, emission with
// severities, the message-log echo and the misuse reports.
#include "common/messag.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "common/ai_services.h"
#include "common/files.h"
#include "common/iostxt.h"
#include "common/numfmt.h"
#include "common/text_helpers.h"
#include "platform/edit_descriptors.h"
#include "platform/record_io.h"

namespace wr {
namespace {

constexpr int kMaxLines = 24;
constexpr int kWidth = 80;
constexpr int kScanEnd = kMaxLines * kWidth;  // 1920
constexpr int kMaxSeverity = 10;
// The severity of the note that the message log could not be written, as
// the program's other files that could not be written are reported.
constexpr int kLogFailureSeverity = 2;

using Line = std::array<char, kWidth>;

struct Msgbuf {
  Msgbuf() {
    for (auto& l : lines) l.fill(' ');
  }
  std::array<Line, kMaxLines> lines;
  int count = 0;
  int scan = 1;  // position (line - 1) * 80 + column where the next field search starts
  int unit = 0;
  int nstars = 0;
  int mstaru = 0;
  int lstaru = 0;
  int iwar = 2;
  int ierr = 4;
  std::array<int, kMaxSeverity + 1> suppressed{};
  bool initialised = false;
  bool noAbort = false;
  bool logAsked = false;
  bool logOpen = false;
  bool logFailed = false;  // a write of the log failed: nothing more is written to it
};

Msgbuf& msgbuf() {
  static Msgbuf b;
  return b;
}

std::string_view lineView(int k) {  // k 0-based
  const Line& l = msgbuf().lines[static_cast<std::size_t>(k)];
  return {l.data(), l.size()};
}

int usedLength(std::string_view s) { return static_cast<int>(trimmedView(s).size()); }

// Length without trailing blanks; a NUL counts as a character.
int blankTrimmedLength(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return static_cast<int>(n);
}

void clearBuffer() {
  msgbuf().count = 0;
  msgbuf().scan = 1;
}

void addLine(std::string_view s) {
  Msgbuf& b = msgbuf();
  Line& l = b.lines[static_cast<std::size_t>(b.count)];
  putText(FText(l.data(), l.size()), s);
  ++b.count;
}

void continuingReport(std::string_view routine, std::string_view text, int value) {
  MSGMIS("NO ABORT", "", 0);
  MSGMIS(routine, text, value);
}

// The line as emitted: up to its last character that is neither blank nor
// NUL, at least its first character.
std::string_view shownLine(int k) {
  std::string_view l = lineView(k);
  return l.substr(0, static_cast<std::size_t>(std::max(1, usedLength(l))));
}

bool isFormatLetter(char c) { return c == '.' || c == 'E' || c == 'F' || c == 'G'; }

// Starts a line: text of up to 80 characters as it is, longer ones split at
// fixed positions into "first 78 &" and "& next 76 &" ... "& rest".
void putLines(std::string_view text) {
  Msgbuf& b = msgbuf();
  const int len = blankTrimmedLength(text);
  if (len <= kWidth) {
    addLine(text.substr(0, static_cast<std::size_t>(len)));
    return;
  }
  std::string line(text.substr(0, 78));
  line += " &";
  addLine(line);
  int p = 78;  // 0-based index of the next character
  while (p < len && b.count < kMaxLines) {
    const int rest = len - p;
    if (rest <= 78) {
      line = "& ";
      line += text.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(rest));
      addLine(line);
      break;
    }
    line = "& ";
    line += text.substr(static_cast<std::size_t>(p), 76);
    line += " &";
    addLine(line);
    p += 76;
  }
}

// A wrapped piece of an append goes to a new line; when the buffer is full
// it is dropped.
void wrapToNewLine(std::string_view piece) {
  if (msgbuf().count < kMaxLines) MSGPUT(piece);
}

void appendText(int n, std::string_view text) {
  Msgbuf& b = msgbuf();
  int used = 0;
  if (b.count == 0) {
    b.lines[0].fill(' ');
    b.count = 1;
  } else {
    used = usedLength(lineView(b.count - 1));
  }
  const int len = usedLength(text);
  if (len == 0) return;
  const std::int64_t s = static_cast<std::int64_t>(used) + std::max(n, 0) + 1;
  const int limit = std::min(78 - b.nstars, kWidth);
  Line& cur = b.lines[static_cast<std::size_t>(b.count - 1)];
  auto writeAt = [&](std::int64_t col, int count) {
    std::copy_n(text.data(), count, cur.data() + (col - 1));
  };
  if (s + len - 1 <= limit) {
    writeAt(s, len);
  } else if (s > limit) {
    wrapToNewLine(text.substr(0, static_cast<std::size_t>(len)));
  } else {
    const int k = static_cast<int>(limit - s + 1);  // characters that fit
    if (text[static_cast<std::size_t>(k - 1)] == ' ') {
      writeAt(s, k);
      wrapToNewLine(text.substr(static_cast<std::size_t>(k), static_cast<std::size_t>(len - k)));
      return;
    }
    int j = k - 2;  // last blank among characters 1 .. k-1 (0-based index)
    while (j >= 0 && text[static_cast<std::size_t>(j)] != ' ') --j;
    if (j >= 0) {
      writeAt(s, j + 1);
      wrapToNewLine(
          text.substr(static_cast<std::size_t>(j + 1), static_cast<std::size_t>(len - j - 1)));
    } else {
      wrapToNewLine(text.substr(0, static_cast<std::size_t>(len)));
    }
  }
}

// The field found by FINDLC as a writable span of its line.
struct Field {
  char kind = ' ';
  int width = 0;
  int decimals = 0;
  char* at = nullptr;
};

Field nextField() {
  Field f;
  int line = 0, column = 0;
  FINDLC(line, column, f.width, f.decimals, f.kind);
  if (f.kind != ' ')
    f.at = msgbuf().lines[static_cast<std::size_t>(line - 1)].data() + (column - 1);
  return f;
}

void writeField(const Field& f, std::string_view s) {
  if (static_cast<int>(s.size()) == f.width) {
    std::copy_n(s.data(), f.width, f.at);
  } else {
    std::fill_n(f.at, f.width, '*');
  }
}

// T is float for MSGFRE, double for MSGFDP: the general edit decides its
// form in the value's own arithmetic, as TXRTOC and TXDTOC do.
template <class T>
void fillReal(T value) {
  const Field f = nextField();
  if (f.kind == ' ') {
    if constexpr (std::is_same_v<T, float>) {
      MSGAPR(1, value, "Pretty", 0);
    } else {
      MSGAPD(1, value, "Pretty", 0);
    }
    return;
  }
  const double v = static_cast<double>(value);
  switch (f.kind) {
    case 'E':
      writeField(f, edit::E(v, f.width, f.decimals, 0, 1));
      break;
    case 'F':
      writeField(f, edit::F(v, f.width, f.decimals));
      break;
    case 'G':
      writeField(f, edit::G(value, f.width, f.decimals));
      break;
    default:  // a real in an integer field: the value rounded to an integer
      if (std::isfinite(v) && std::fabs(v) < 9.0e18) {
        writeField(f, edit::I(std::llround(v), f.width));
      } else {
        writeField(f, "");
      }
      break;
  }
}

// A unit still preconnected to a standard stream: the framework has just
// shown the text there, so the log copy would only repeat it.
bool onStandardStream(int unit) {
  if (!rio::fileOf(unit).empty()) return false;
  const int fd = rio::descriptorOf(unit);
  return fd >= 0 && fd <= 2;
}

void emit(const std::string& line) { AIMSGO(-1, -1, line); }

// The lines 0..count-1 of a message of severity s, the first after its
// stars, the others indented past them.
template <class Line>
void emitLines(int s, int count, Line line) {
  const Msgbuf& b = msgbuf();
  std::string first(static_cast<std::size_t>(std::max(0, b.nstars - s)), ' ');
  first.append(static_cast<std::size_t>(s), '*');
  first += ' ';
  first += line(0);
  if (first.size() > 100) first.resize(100);
  emit(first);
  const std::string indent(static_cast<std::size_t>(b.nstars + 1), ' ');
  for (int k = 1; k < count; ++k) emit(indent + std::string(line(k)));
}

// The kind of message the thresholds make of severity s (+100: a pop-up box).
int kindOf(int s, bool popup) {
  const Msgbuf& b = msgbuf();
  return (s >= b.ierr ? 2 : (s >= b.iwar ? 1 : 0)) + (popup ? 100 : 0);
}

}  // namespace

// ---- buffer and fields ----

void MSGPUT(std::string_view text) {
  MSGICK(1);
  if (msgbuf().count >= kMaxLines) {
    continuingReport("MSGPUT", "CLEARING BUFFER: TOO MANY LINES IN BUFFER:", msgbuf().count);
    clearBuffer();
  }
  putLines(text);
}

void MSGAPT(int n, std::string_view text) {
  MSGICK(1);
  appendText(n, text);
}

void MSGAPI(int n, int value) {
  MSGICK(1);
  appendText(n, std::to_string(value));
}

namespace {

// Appends the number as convert (TXRTOC or TXDTOC) writes it, left-justified
// in at most 30 characters.
template <class T, class Convert>
void appendNumber(int n, T value, std::string_view form, int digits, Convert convert) {
  MSGICK(1);
  char work[30];
  int r = 0;
  convert(value, "Left", form, digits, FText(work, sizeof work), static_cast<int>(sizeof work), r);
  appendText(n, std::string_view(work, static_cast<std::size_t>(std::clamp(r, 0, 30))));
}

}  // namespace

void MSGAPR(int n, float value, std::string_view form, int digits) {
  appendNumber(n, value, form, digits, TXRTOC);
}

void MSGAPD(int n, double value, std::string_view form, int digits) {
  appendNumber(n, value, form, digits, TXDTOC);
}

void FINDLC(int& line, int& column, int& width, int& decimals, char& kind) {
  Msgbuf& b = msgbuf();
  line = column = width = decimals = 0;
  kind = ' ';
  if (b.scan < 1) b.scan = 1;
  // Only the lines of the current message are searched: lines above the
  // count still hold earlier messages, whose fields must not take values.
  const int last = b.count * kWidth;
  for (int pos = b.scan; pos <= last; ++pos) {
    const int li = (pos - 1) / kWidth;
    const int c = (pos - 1) % kWidth;
    const Line& l = b.lines[static_cast<std::size_t>(li)];
    int end = 0;  // 0-based column after the field
    char k = ' ';
    if (l[c] == '$') {
      int e = c;
      while (e < kWidth && l[e] == '$') ++e;
      if (e < kWidth && isFormatLetter(l[e])) {
        k = l[e];
        end = e + 1;
        while (end < kWidth && l[end] == '$') ++end;
        decimals = end - e - 1;
      } else {
        k = 'I';
        end = e;
        decimals = 0;
      }
    } else if (isFormatLetter(l[c])) {
      if (pos == kScanEnd) {
        b.scan = kScanEnd + 1;
        continuingReport("FINDLC", "$$ FIELD NOT FOUND, J=", kScanEnd);
        return;
      }
      if (c + 1 >= kWidth || l[c + 1] != '$') continue;
      k = l[c];
      end = c + 1;
      while (end < kWidth && l[end] == '$') ++end;
      decimals = end - c - 1;
    } else {
      continue;
    }
    kind = k == '.' ? 'F' : k;
    line = li + 1;
    column = c + 1;
    width = end - c;
    b.scan = li * kWidth + end + 1;
    if (kind != 'I' && end < kWidth && isFormatLetter(l[end])) {
      MSGMIS("FINDLC", "$$ FIELD MAY NOT END WITH . E F G", 0);
    }
    return;
  }
  b.scan = kScanEnd + 1;
  continuingReport("FINDLC", "$$ FIELD NOT FOUND, J=", b.scan);
}

void MSGFTX(std::string_view text) {
  const Field f = nextField();
  if (f.kind == ' ') {
    MSGAPT(1, text);
    return;
  }
  const int len = usedLength(text);
  if (len <= f.width) {
    std::copy_n(text.data(), len, f.at);
    std::fill_n(f.at + len, f.width - len, ' ');
  } else {
    std::fill_n(f.at, f.width, '*');
  }
}

void MSGFIN(int value) {
  const Field f = nextField();
  if (f.kind == ' ') {
    MSGAPI(1, value);
    return;
  }
  writeField(f, edit::I(value, f.width));
}

void MSGFRE(float value) { fillReal(value); }

void MSGFDP(double value) { fillReal(value); }

void MSGPOP(FText text, int& length) {
  Msgbuf& b = msgbuf();
  if (b.count == 0) {
    putText(text, "");
    length = -1;
    return;
  }
  putText(text, lineView(0));
  length = usedLength(lineView(0));
  std::copy(b.lines.begin() + 1, b.lines.begin() + b.count, b.lines.begin());
  --b.count;
  b.scan = std::max(1, b.scan - kWidth);
}

void MSGCLR() { clearBuffer(); }

void MSGOPR(int ierr) {
  if (msgbuf().count >= kMaxLines) {
    continuingReport("MSGOPR", "CLEARING BUFFER: TOO MANY LINES IN BUFFER:", msgbuf().count);
    clearBuffer();
  }
  char text[kWidth];
  IOSTXT(ierr, FText(text, sizeof text));
  addLine(std::string_view(text, sizeof text));
}

// ---- settings and emission ----

void MSGINI(int unit, int& nstars, int& mstaru) {
  if (mstaru > kMaxSeverity) {
    continuingReport("MESSAG", "MSTARU TOO LARGE. MAX VALUE USED:", kMaxSeverity);
    mstaru = kMaxSeverity;
  }
  if (mstaru < 0) mstaru = 0;  // severities start at 0
  if (nstars < mstaru) {
    continuingReport("MESSAG", "NSTARS AND MSTARU INCOMPATIBLE. USING NSTARS:", mstaru);
    nstars = mstaru;
  }
  Msgbuf& b = msgbuf();
  b.nstars = nstars;
  b.mstaru = mstaru;
  b.lstaru = 0;
  b.unit = unit;
  clearBuffer();
  b.suppressed.fill(0);
  MSGSEV(4, 2);
  MSGICK(0);
}

void MSGDSU(int lstaru) {
  Msgbuf& b = msgbuf();
  if (lstaru < 0 || lstaru > b.mstaru) {
    b.lstaru = std::clamp(lstaru, 0, b.mstaru);
    continuingReport("MSGDSU", "ILLEGAL VALUE OF LSTARU. USING:", b.lstaru);
  } else {
    b.lstaru = lstaru;
  }
}

void MSGSEV(int ierr, int iwar) {
  if (iwar < ierr) {
    msgbuf().ierr = ierr;
    msgbuf().iwar = iwar;
  } else {
    continuingReport("MSGSEV", "CALL IGNORED: IWAR MUST BE < IERR. IERR:", ierr);
  }
}

void MSGLVL(std::string_view option, int level) {
  Msgbuf& b = msgbuf();
  const std::string_view opt = trimmedView(option);
  const int top = std::min(level, kMaxSeverity);
  if (opt == "OFF") {
    for (int s = 0; s <= top; ++s) ++b.suppressed[static_cast<std::size_t>(s)];
  } else if (opt == "ON") {
    for (int s = 0; s <= top; ++s) {
      int& c = b.suppressed[static_cast<std::size_t>(s)];
      if (c == 0) {
        continuingReport("MSGLVL", "ILLEGAL \"ON: CALL. LEVEL=", level);
        break;
      }
      --c;
    }
  } else if (opt == "RESET") {
    for (int s = 0; s <= b.mstaru; ++s) b.suppressed[static_cast<std::size_t>(s)] = 0;
  } else {
    std::string text = "ILLEGAL VALUE OF OPTION = ";
    text += opt;
    MSGMIS("MSGLVL", padded(text, 79), 0);
  }
}

void MSGUSE(int isev) {
  Msgbuf& b = msgbuf();
  int s = 0;
  bool popup = false;
  if (isev == -100) {
    s = 0;
  } else if (isev == -1) {
    s = b.lstaru;
  } else if (isev >= 0 && isev <= 98) {
    s = std::min(isev, b.mstaru);
  } else if (isev == 99) {
    s = b.lstaru;
    popup = true;
  } else if (isev >= 100) {
    s = std::min(isev - 100, b.mstaru);
    popup = true;
  } else {
    continuingReport("MSGUSE", "ILLEGAL VALUE OF ISEV=", isev);
    s = b.lstaru;
  }
  s = std::clamp(s, 0, kMaxSeverity);
  if (b.suppressed[static_cast<std::size_t>(s)] > 0 || b.count == 0) {
    clearBuffer();
    return;
  }
  emitLines(s, b.count, [](int k) { return shownLine(k); });
  AIMSGO(isev == -100 ? 110 : kindOf(s, popup), -1, " ");
  clearBuffer();
}

void MSGSYS(std::string_view routine) {
  Msgbuf& b = msgbuf();
  const std::string stars(static_cast<std::size_t>(std::max(0, b.nstars)), '*');
  emit(stars + " SYSTEM ERROR IN ROUTINE: " + std::string(routine) + " " + stars);
  const std::string indent(static_cast<std::size_t>(std::max(0, b.nstars) + 1), ' ');
  for (int k = 0; k < b.count; ++k) emit(indent + std::string(shownLine(k)));
  emit("");
  AIMSGO(102, -1, " ");
  clearBuffer();
  WINDUP();
  WALK();
  ENDPRG(1);
}

void MSGLOG(std::string_view text) {
  Msgbuf& b = msgbuf();
  if (b.unit <= 0) return;
  if (!b.logAsked) {
    b.logAsked = true;
    b.logOpen = rio::isOpen(b.unit);
  }
  if (!b.logOpen || b.logFailed || onStandardStream(b.unit)) return;
  std::string_view t = trimmedView(text);
  std::string rec;
  int ios = 0;
  while (!t.empty() && ios == 0) {
    const std::size_t nl = t.find('\n');
    const std::string_view piece = t.substr(0, nl);
    rec.assign(1, ' ');
    rec += piece;
    ios = rio::writeLine(b.unit, rec);
    if (nl == std::string_view::npos) break;
    t.remove_prefix(nl + 1);
  }
  // Each message reaches the file as it is shown, so that a session killed
  // or crashed leaves its log whole (written, not synced to the disc).
  if (const int flushed = rio::flush(b.unit); ios == 0) ios = flushed;
  if (ios == 0) return;
  // A log that cannot take a message (a full disc, a size limit) takes no
  // more, so that it holds every message up to a point, and that is said
  // once, as an error on the screen (the framework shows it after the text).
  b.logFailed = true;
  std::string name(messageLogName());
  if (name.empty()) name = rio::fileOf(b.unit);
  const std::string lines[] = {"The message log could not be written (" +
                                   ioReason(ios, rio::lastSystemErrorText()) + "):",
                               name.substr(0, std::min<std::size_t>(name.size(), 90)),
                               "the messages from here on are not in it."};
  const int s = std::min(kLogFailureSeverity, b.mstaru);
  emitLines(s, 3, [&](int k) { return std::string_view(lines[static_cast<std::size_t>(k)]); });
  AIMSGO(kindOf(s, false), -1, " ");
}

void MSGMIS(std::string_view routine, std::string_view text, int value) {
  Msgbuf& b = msgbuf();
  const std::string_view name = trimmedView(routine);
  if (name == "NO ABORT") {
    b.noAbort = true;
    return;
  }
  int in = 5, out = 6;
  STDUNT(2, in, out);
  auto put = [out](const std::string& r) { (void)rio::writeLine(out, r); };
  put("***** ILLEGAL USE OF \"MESSAG\" MODULE *****");
  put("      SUBROUTINE: " + std::string(name));
  put("      " + std::string(text) + " " + edit::I(value, 8));
  if (b.count == 0) {
    put("      MESSAGE BUFFER IS EMPTY.");
  } else {
    put("      CONTENTS OF MESSAGE BUFFER:");
    for (int k = 0; k < b.count; ++k) put("      " + std::string(shownLine(k)));
  }
  put(" ");
  if (b.noAbort) {
    b.noAbort = false;
    return;
  }
  WINDUP();
  WALK();
  ENDPRG(1);
}

void MSGICK(int flag) {
  if (flag == 0) {
    msgbuf().initialised = true;
    return;
  }
  if (!msgbuf().initialised) MSGMIS("MSGICK", "MESSAG HAS NOT BEEN INITIALISED", 0);
}

MessagSettings messagSettings() {
  const Msgbuf& b = msgbuf();
  return {b.unit, b.nstars, b.mstaru, b.lstaru, b.iwar, b.ierr, b.initialised};
}

int messagLineCount() { return msgbuf().count; }

void resetMessagForTest() { msgbuf() = Msgbuf{}; }

}  // namespace wr
