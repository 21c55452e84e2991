// print/page.cpp: the page layer of the one current print unit.
#include "print/page.h"

#include <algorithm>
#include <array>
#include <map>

#include "common/ai_services.h"
#include "common/banner.h"
#include "common/text_helpers.h"
#include "common/txtlib.h"
#include "common/versions.h"
#include "platform/edit_descriptors.h"
#include "platform/record_io.h"

namespace wr {
namespace {

// Keeps the page of the one current print unit: its size, line counter, page numbers and stored
// headings, shared by the file and the screen routines. INIOPT must run first, as the other set-up
// and output routines refuse a unit of 0. Headings are set next, and text then goes out through
// WRLINE or WRSCR, which start a new page themselves once the counter reaches the page size. File
// lines pass through record(), which remembers each unit's first write failure, while screen lines
// go to AIPRWL. Misuse ends the program in PRSERR.
constexpr int kNoPaging = 100000;
constexpr char kAsciiFormFeed = 12;
constexpr char kFortranFormFeed = '1';

struct PageState {
  int unit = 0;
  int pageSize = 0;
  int lineLength = 0;
  int lineFeeds = 0;
  // Lines used on the current page, headings included. The form feed is not counted, and record()
  // does not count either: its callers do.
  int lineCounter = 0;
  int page = 0;
  int subPage = 0;
  int mainLines = 0;
  int subLines = 0;
  int tableLines = 0;
  // Sum of mainLines, subLines and tableLines, adjusted whenever one of them changes. It must stay
  // below pageSize so that a page has room for text.
  int headingSize = 0;
  int widthClass = 0;
  std::array<std::string, kMaxMainHeadingLines> main;
  std::array<std::string, kMaxSubHeadingLines> sub;
  std::array<std::string, kMaxTableHeadingLines> table;
  char formFeed = kAsciiFormFeed;
  bool clearAfterWrite = false;
  // Per unit: lines sent since the last check, and the first failed write.
  std::map<int, PrintUnitWrites> writes;

  PageState() {
    main.fill(std::string(kMainHeadingLength, ' '));
    sub.fill(std::string(kMainHeadingLength, ' '));
    table.fill(std::string(kTableHeadingLength, ' '));
  }
};

PageState& ps() {
  static PageState s;
  return s;
}

// The effective width of the headings.
int width() { return ps().widthClass == 3 ? 131 : ps().lineLength; }

void checkUnit(std::string_view routine) {
  // The unit is 0 until INIOPT has run, so this also catches calls made too early.
  if (ps().unit == 0) PRSERR(routine, "IMPERMISSIBLE FORTRAN UNIT NO.", ps().unit);
}

// Writes text into a stored heading from column `column` (1-based);
// characters that fall outside the heading are dropped.
void place(std::string& line, int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long c = column - 1 + static_cast<long>(i);
    if (c >= 0 && c < static_cast<long>(line.size())) line[static_cast<std::size_t>(c)] = text[i];
  }
}

// A unit whose write failed takes no more lines: the file is incomplete
// from there, and the first failure is what is reported.
void record(std::string_view text) {
  PrintUnitWrites& w = ps().writes[ps().unit];
  // Set even when the unit has already failed, so a later check still sees that lines were sent to
  // it.
  w.written = true;
  if (w.status != 0) return;
  const int ios = rio::writeLine(ps().unit, text);
  if (ios != 0) notePrintWriteFailure(ps().unit, ios, rio::lastSystemErrorText());
}

void formFeed() { record(std::string(1, ps().formFeed)); }

// A record of a blank and at least 1, at most `most` characters of the text
// without its trailing blanks.
void writeCut(std::string_view text, int most) {
  // A blank line still gives a record of two blanks and counts as a line.
  const int n = std::max(1, std::min(TRMLEN(text), most));
  record(" " + padded(text, static_cast<std::size_t>(n)));
  ++ps().lineCounter;
}

// A record of a blank and the first `n` characters, trailing blanks kept.
void writeFirst(std::string_view text, int n) {
  record(" " + std::string(text.substr(0, static_cast<std::size_t>(std::clamp<int>(n, 0, static_cast<int>(text.size()))))));
  ++ps().lineCounter;
}

// The line appended to the print window: at most `most` characters of the
// text, without trailing blanks, at least one.
void showCut(std::string_view text, int most) {
  const int n = std::max(1, TRMLEN(text.substr(0, static_cast<std::size_t>(std::clamp<int>(most, 0, static_cast<int>(text.size()))))));
  AIPRWL(padded(text, static_cast<std::size_t>(n)));
  ++ps().lineCounter;
}

// The sum must stay below the page size. With size 60, 2 line feeds and 50 lines used, 4 lines fit
// (58) but 5 do not (60). The wide type keeps a large request from overflowing.
bool fits(int needed) {
  const PageState& s = ps();
  return static_cast<long long>(needed) * s.lineFeeds + s.lineCounter < s.pageSize;
}

// Date, time and page number into the first main heading line.
void stampMain() {
  PageState& s = ps();
  std::string date(11, ' '), time(8, ' ');
  DATTXT(FText(date));
  TIMTXT(FText(time));
  const int w = width();
  std::string& line = s.main[0];
  if (w == 79) {
    place(line, 1, date);
    place(line, 13, std::string_view(time).substr(0, 5));
  } else {
    place(line, 7, date);
    place(line, 25, time);
  }
  // The number takes columns w-6 to w-1 and starts on the blank that ends the label: at width 131
  // the label begins in column 120 and the number in 125. Being of fixed width, it fully covers
  // the previous page's number.
  place(line, w - 6, edit::I(s.page, 6));
}

void stampSub() {
  PageState& s = ps();
  // The sub page number goes on the last sub heading line, where setHeading puts its label; the
  // caller makes sure there is at least one line.
  place(s.sub[static_cast<std::size_t>(s.subLines - 1)], width() - 6, edit::I(s.subPage, 6));
}

// The table heading as NEWPAG writes it.
void writeTableHeading() {
  const PageState& s = ps();
  // The blank put before each record makes 131 characters a line of 132.
  const int most = s.widthClass == 3 ? s.lineLength : std::min(s.lineLength, 131);
  for (int i = 0; i < s.tableLines; ++i) writeCut(s.table[static_cast<std::size_t>(i)], most);
}

void showTableHeading() {
  const PageState& s = ps();
  for (int i = 0; i < s.tableLines; ++i) showCut(s.table[static_cast<std::size_t>(i)], s.lineLength);
}

int clampCount(int n) { return std::max(n, 0); }

std::string_view lineOf(std::span<const std::string> lines, int i) {
  // A caller that passes fewer lines than it announces gets blank ones for the rest.
  return static_cast<std::size_t>(i) < lines.size() ? std::string_view(lines[static_cast<std::size_t>(i)])
                                                     : std::string_view();
}

// The common steps of MAIHDG and SUBHDG.
struct HeadingKind {
  std::string_view routine, tooMany, tooLong, label;
  bool main;
};

void setHeading(const HeadingKind& k, std::span<const std::string> lines, int n, bool reset) {
  PageState& s = ps();
  checkUnit(k.routine);
  // This choice compiles only while both arrays have the same type, so one line limit serves both
  // kinds of heading.
  auto& stored = k.main ? s.main : s.sub;
  int& count = k.main ? s.mainLines : s.subLines;
  // The whole store is blanked, or a shorter heading would leave old text, labels and dates
  // behind.
  for (std::string& l : stored) l.assign(kMainHeadingLength, ' ');
  if (n > kMaxMainHeadingLines) PRSERR(k.routine, k.tooMany, n);
  n = clampCount(n);
  // The old count is taken out before the new one goes in: a total of 10 with 3 main lines
  // replaced by 5 becomes 12.
  s.headingSize = s.headingSize - count + n;
  if (s.headingSize >= s.pageSize) PRSERR(k.routine, "PAGE SIZE LESS THAN HEADING SIZE", s.headingSize);
  count = n;
  const int w = width();
  const int room = k.main ? mainHeadingRoom() : subHeadingRoom();
  const int column = w == 79 ? 19 : 36;
  for (int i = 0; i < n; ++i) {
    const std::string_view line = lineOf(lines, i);
    const int length = TRMLEN(line);
    // The room ends before the label's column, so the labels placed below cannot cover heading
    // text.
    if (length > room) PRSERR(k.routine, k.tooLong, length);
    place(stored[static_cast<std::size_t>(i)], column, line.substr(0, static_cast<std::size_t>(length)));
  }
  if (n > 0) {
    if (k.main) {
      place(stored[0], w == 79 ? 68 : w - 11, k.label);
      if (w != 79) {
        place(stored[0], 1, "DATE: ");
        place(stored[0], 19, "TIME: ");
      }
    } else {
      place(stored[static_cast<std::size_t>(n - 1)], w == 79 ? 64 : w - 15, k.label);
    }
  }
  // The number is raised before it is stamped, so 0 makes the next page number 1. Without a reset
  // the numbering runs on under the new heading.
  if (reset) (k.main ? s.page : s.subPage) = 0;
}

}  // namespace

void INIOPT() {
  PageState& s = ps();
  s.unit = 6;
  s.pageSize = 60;
  s.lineLength = 132;
  s.lineFeeds = 1;
  // A counter this high means that nothing fits, so the first line written starts a page with its
  // headings, even when paging is turned off.
  s.lineCounter = kNoPaging;
  s.page = s.subPage = 0;
  s.mainLines = s.subLines = s.tableLines = s.headingSize = 0;
  int value = 0;
  int status = 0;
  AIGARI("PRINT-PAGESIZE", value, status);
  // A value of 0 or less turns paging off by way of a page size that is hardly reached.
  if (status == 0) s.pageSize = value > 0 ? value : kNoPaging;
  s.formFeed = kAsciiFormFeed;
  std::string text(80, ' ');
  status = 0;
  AIGART("PRINT-FORMFEED", FText(text), status);
  if (status == 0 || status == -4) {
    TXEDIT(FText(text), "Upper");
    const std::string_view word = trimmedView(text);
    // Any other word leaves the ASCII form feed set above.
    if (word == "FORTRAN") s.formFeed = kFortranFormFeed;
    if (word == "ASCII") s.formFeed = kAsciiFormFeed;
  }
  s.clearAfterWrite = true;
}

void INIUNI(int unit) {
  checkUnit("INIUNI");
  if (unit <= 0 || unit >= 100) PRSERR("INIUNI", "IMPERMISSIBLE FORTRAN UNIT NO.", unit);
  // Only the unit changes. Counter, page numbers and headings are not kept per unit and carry over
  // to the new one.
  ps().unit = unit;
}

void INIPAG(int pageSize, int chars, int lineFeeds, bool clearAfterWrite) {
  PageState& s = ps();
  checkUnit("INIPAG");
  if (s.widthClass < 1 || s.widthClass > 3) s.widthClass = 2;
  if (s.headingSize >= pageSize) PRSERR("INIPAG", "PAGE SIZE LESS THAN HEADING SIZE", s.headingSize);
  s.pageSize = pageSize;
  // Lines of more than 132 characters need width class 3, which must be set through
  // setPrintWidthClass before this call.
  if (chars > 132 && s.widthClass < 3) PRSERR("INIPAG", "TOO MANY CHARACTERS PER LINE", chars);
  s.lineLength = chars;
  // With a page of 60 lines and 10 heading lines, 1 to 49 line feeds are accepted.
  if (lineFeeds <= 0 || lineFeeds >= pageSize - s.headingSize)
    PRSERR("INIPAG", "IMPERMISSIBLE NO. OF LINFEEDS", lineFeeds);
  s.lineFeeds = lineFeeds;
  s.clearAfterWrite = clearAfterWrite;
}

void MAIHDG(std::span<const std::string> lines, int n, bool reset) {
  setHeading({"MAIHDG", "TOO MANY LINES IN MAIN HEADING", "MAIN HEADING LINE TOO LONG", "PAGE: ", true}, lines, n,
             reset);
}

void SUBHDG(std::span<const std::string> lines, int n, bool reset) {
  setHeading({"SUBHDG", "TOO MANY LINES IN SUB HEADING", "SUB HEADING LINE IS TOO LONG", "SUB PAGE: ", false},
             lines, n, reset);
}

void TABHDG(std::span<const std::string> lines, int n) {
  PageState& s = ps();
  checkUnit("TABHDG");
  for (std::string& l : s.table) l.assign(kTableHeadingLength, ' ');
  if (n > kMaxTableHeadingLines) PRSERR("TABHDG", "TOO MANY LINES IN TABLE HEADING", n);
  n = clampCount(n);
  s.headingSize = s.headingSize - s.tableLines + n;
  if (s.headingSize >= s.pageSize) PRSERR("TABHDG", "PAGE SIZE LESS THAN HEADING SIZE", s.headingSize);
  s.tableLines = n;
  for (int i = 0; i < n; ++i) {
    const std::string_view line = lineOf(lines, i);
    const int length = TRMLEN(line);
    if (length > s.lineLength) PRSERR("TABHDG", "TABLE HEADING LINE TOO LONG", length);
    // Table headings start in column 1 and carry no label or number, so they may use the full line
    // length.
    place(s.table[static_cast<std::size_t>(i)], 1, line.substr(0, static_cast<std::size_t>(length)));
  }
}

// A need of 0 forces a new page. Mode 0 leaves the table heading out, mode 1 writes it on a new
// page, and mode 2 writes it also when the current page still has room.
void NEWPAG(int needed, int mode) {
  PageState& s = ps();
  checkUnit("NEWPAG");
  if (needed != 0 && fits(needed)) {
    if (mode == 2) writeTableHeading();
    return;
  }
  // Cleared before the headings are written, since writeCut counts each of them on the new page.
  s.lineCounter = 0;
  formFeed();
  const int most = std::min(width(), 131);
  if (s.mainLines > 0) {
    ++s.page;
    stampMain();
    for (int i = 0; i < s.mainLines; ++i) writeCut(s.main[static_cast<std::size_t>(i)], most);
    record("  ");
    ++s.lineCounter;
  }
  if (s.subLines > 0) {
    ++s.subPage;
    stampSub();
    for (int i = 0; i < s.subLines; ++i) writeCut(s.sub[static_cast<std::size_t>(i)], most);
    record("  ");
    ++s.lineCounter;
  }
  if (s.tableLines > 0 && mode > 0) writeTableHeading();
}

// Works as NEWPAG does, but a screen gets no form feed and no main or sub heading, just the table
// heading.
void NEWSCR(int needed, int mode) {
  PageState& s = ps();
  checkUnit("NEWSCR");
  if (needed != 0 && fits(needed)) {
    if (mode == 2) showTableHeading();
    return;
  }
  s.lineCounter = 0;
  if (mode > 0) showTableHeading();
}

void WRLINE(FText text) {
  PageState& s = ps();
  checkUnit("WRLINE");
  // The length is that of the whole buffer, so trailing blanks count towards the limit.
  const int n = static_cast<int>(text.size());
  if (n > s.lineLength) {
    // Room for the warning is made first, so that its five records stay together on one page. They
    // are counted by hand on the next line.
    CHGPAG(5);
    s.lineCounter += 5;
    record("");
    record("");
    record("");
    record("  ***WARNING*** FROM PRINT MODULE. ");
    record(" NEXT LINE HAS " + edit::I(n, 4) + " CHARACTERS - TRUNCATED TO" + edit::I(s.lineLength, 4));
  }
  if (s.lineCounter >= s.pageSize) CHGPAG(0);
  const int most = s.widthClass == 3 ? s.lineLength : std::min(s.lineLength, 131);
  writeFirst(view(text), std::min(n, most));
  // This blanks the caller's own buffer, so the text must be filled in again before the next call.
  if (s.clearAfterWrite) putText(text, "");
  // The text line is the first of the line feeds: with 3 of them, two blank records follow.
  for (int i = 1; i < s.lineFeeds; ++i) {
    record(" ");
    ++s.lineCounter;
  }
}

// Differs from NEWPAG in that the table heading is always repeated, no blank record follows the
// main and sub headings, and heading lines keep their trailing blanks.
void CHGPAG(int needed) {
  PageState& s = ps();
  checkUnit("CHGPAG");
  if (needed != 0 && fits(needed)) return;
  s.lineCounter = 0;
  formFeed();
  const int most = std::min(s.lineLength, 131);
  if (s.mainLines > 0) {
    ++s.page;
    stampMain();
    for (int i = 0; i < s.mainLines; ++i) writeFirst(s.main[static_cast<std::size_t>(i)], most);
  }
  if (s.subLines > 0) {
    ++s.subPage;
    stampSub();
    for (int i = 0; i < s.subLines; ++i) writeFirst(s.sub[static_cast<std::size_t>(i)], most);
  }
  for (int i = 0; i < s.tableLines; ++i) writeFirst(s.table[static_cast<std::size_t>(i)], most);
}

void WRSCR(FText text) {
  PageState& s = ps();
  checkUnit("WRSCR");
  const int n = static_cast<int>(text.size());
  if (n > s.lineLength) {
    CHGSCR(5);
    s.lineCounter += 5;
    AIPRWL("** Print WARNING: Next line truncated");
  }
  if (s.lineCounter >= s.pageSize) CHGSCR(0);
  showCut(view(text), std::min(n, s.lineLength));
  if (s.clearAfterWrite) putText(text, "");
  for (int i = 1; i < s.lineFeeds; ++i) {
    AIPRWL(" ");
    ++s.lineCounter;
  }
}

void CHGSCR(int needed) {
  PageState& s = ps();
  checkUnit("CHGSCR");
  if (needed != 0 && fits(needed)) return;
  s.lineCounter = 0;
  // showCut counts each line, so the counter ends at the number of table heading lines.
  for (int i = 0; i < s.tableLines; ++i)
    showCut(s.table[static_cast<std::size_t>(i)], std::min(s.lineLength, kMainHeadingLength));
}

// The checks in this layer rely on this call not returning: the code after them uses the values as
// valid. The report goes to the unit STDUNT gives, not through record(), so it works with no print
// unit set.
void PRSERR(std::string_view routine, std::string_view text, int value) {
  int in = 0, out = 0;
  STDUNT(2, in, out);
  (void)rio::writeLine(out, "***** ILLEGAL USE OF \"DORIRO\" MODULE *****");
  (void)rio::writeLine(out, "      SUBROUTINE: " + std::string(routine));
  (void)rio::writeLine(out, "     " + std::string(text) + edit::I(value, 8));
  WINDUP();
  WALK();
  ENDPRG(1);
}

int printPageSize() { return ps().pageSize; }
int printLineCounter() { return ps().lineCounter; }
void setPrintLineCounter(int lines) { ps().lineCounter = lines; }
int printWidthClass() { return ps().widthClass; }
void setPrintWidthClass(int widthClass) { ps().widthClass = widthClass; }

int mainHeadingRoom() {
  const int w = width();
  // At width 79 the text takes columns 19 to 66 and the label starts in 68. At width 131 there is
  // room for 81 characters, columns 36 to 116, before the label in 120.
  return w == 79 ? 48 : w - 50;
}

int subHeadingRoom() {
  const int w = width();
  // Four less than the main heading has, because the label is four characters longer.
  return w == 79 ? 44 : w - 54;
}

void VERSION_9(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  fillVersionRecord("DORIRO", "OMBRA low-level print module", "5.3-04", releaseDateOf(__DATE__), key,
                    title, version, impupd, notes, date);
}

PrintUnitWrites printUnitWrites(int unit) {
  // Looked up with find, so that asking about a unit does not create an entry for it.
  const auto it = ps().writes.find(unit);
  return it == ps().writes.end() ? PrintUnitWrites{} : it->second;
}

void notePrintWriteFailure(int unit, int status, std::string reason) {
  PrintUnitWrites& w = ps().writes[unit];
  w.written = true;
  // Later failures are ignored, so status and reason keep describing the first one.
  if (w.status != 0) return;
  w.status = status;
  w.reason = std::move(reason);
}

// Starts a new check period. The failure itself stays, and the unit goes on refusing lines until
// clearPrintUnitWrites removes its entry.
void takePrintUnitWrites(int unit) {
  PrintUnitWrites& w = ps().writes[unit];
  w.written = false;
  w.reported = false;
}

void notePrintFailureReported(int unit) { ps().writes[unit].reported = true; }

void clearPrintUnitWrites(int unit) { ps().writes.erase(unit); }

void resetPageLayerForTest() { ps() = PageState{}; }

}  // namespace wr
