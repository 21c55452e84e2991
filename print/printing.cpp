// print/printing.cpp: printing a defined table on the current destination.
#include "print/printing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "platform/edit_descriptors.h"
#include "print/destinations.h"
#include "print/dururu_state.h"
#include "print/inquiry.h"
#include "print/page.h"

namespace wr {

using namespace dururu;

namespace {

// The line counter of a new file: past any page, so that its first line
// starts one.
constexpr int kNewFileLineCounter = 100000;

Table& table(int slot) { return state().tables[static_cast<std::size_t>(slot - 1)]; }
Destination& destinationOf(const PrintRecord& p) {
  return state().destinations[static_cast<std::size_t>(p.destination - 1)];
}
bool onScreen() { return destinationOf(state().print).type == kPtScreenType; }
bool csv() { return destinationOf(state().print).type == kPtCsvType; }

std::string_view headingOf(int record) {
  const int e = attribute(record, kHeading);
  return e > 0 ? std::string_view(state().headings[static_cast<std::size_t>(e - 1)]) : std::string_view();
}

// Writes text into a line buffer from column `column` (1-based); what falls
// outside the buffer is dropped.
void place(std::string& line, int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long c = column - 1 + static_cast<long>(i);
    if (c >= 0 && c < static_cast<long>(line.size())) line[static_cast<std::size_t>(c)] = text[i];
  }
}

// One line through the page layer: without trailing blanks, at least one
// character.
void lineOut(std::string_view text) {
  std::string line(trimmedView(text));
  if (line.empty()) line = " ";
  if (onScreen()) {
    WRSCR(FText(line));
  } else {
    WRLINE(FText(line));
  }
}

int tableHeadingLines() { return static_cast<int>(state().layout.size()) + 1; }

// Page-break control: on a file the page layer's new page; on the screen
// the screen-page prompt first when a new screen page is coming. Nothing
// after a stop.
void pageBreak(int needed, int mode) {
  State& s = state();
  if (s.breakSwitch) return;
  needed = std::max(needed, 0);
  if (mode > 2) mode = 1;
  if (!onScreen()) {
    NEWPAG(needed, mode);
    return;
  }
  if (needed == 0 || printLineCounter() + needed >= destinationOf(s.print).lines) {
    if (PTPAGQ() == 2) return;
  }
  NEWSCR(needed, mode);
}

void firstOutput(int mode) {
  PrintRecord& p = state().print;
  if (p.started) return;
  p.started = true;
  if (!onScreen()) pageBreak(0, mode);
}

// 0 when the slot is the table being printed, else 101.
int printing(int slot) {
  const PrintRecord& p = state().print;
  return p.active && p.table == slot ? 0 : 101;
}

// After lines went out: 121 when the destination's file failed to take
// one (the page layer keeps the failure), else 0.
int written() { return onScreen() ? 0 : unwrittenDestination(state().print.destination); }

// The cell checks: 101, 39, 45; the column's format kind (kind 0: any,
// else `wrongKind` when the column's differs); its cell in the layout
// (`noCell` when it has none). nullptr with the status when refused.
const Cell* checkedCell(int slot, int group, int column, int kind, int wrongKind, int noCell, int& status) {
  status = printing(slot);
  if (status != 0) return nullptr;
  const Table& t = table(slot);
  if (group < 1 || group > t.groups) {
    status = 39;
    return nullptr;
  }
  if (column < 1 || column > t.columns) {
    status = 45;
    return nullptr;
  }
  const int record = t.records[static_cast<std::size_t>(column - 1)];
  if (kind != 0 && attribute(record, kKind) != kind) {
    status = wrongKind;
    return nullptr;
  }
  for (const RowLine& l : state().layout) {
    for (const Cell& c : l.cells) {
      if (c.column == column) return &c;
    }
  }
  status = noCell;
  return nullptr;
}

// The row buffer of the cell's line.
std::string& bufferOf(const Cell& cell) {
  State& s = state();
  for (std::size_t k = 0; k < s.layout.size(); ++k) {
    for (const Cell& c : s.layout[k].cells) {
      if (&c == &cell) return s.rows[k];
    }
  }
  return s.rows[0];
}

const RowLine& lineOfCell(const Cell& cell) {
  for (const RowLine& l : state().layout) {
    for (const Cell& c : l.cells) {
      if (&c == &cell) return l;
    }
  }
  return state().layout[0];
}

void putCell(const Cell& cell, std::string_view text) { place(bufferOf(cell), cell.start, text); }

// A row line with a semicolon in the column after each cell's value (none
// after the last cell). A text that runs past its cell stays whole in its
// field; the cells it covers follow as empty fields.
std::string separatedLine(const std::string& line, const std::vector<Cell>& cells,
                          const std::vector<std::pair<int, int>>& spans) {
  const auto text = [&](int from, int to) {  // columns from..to, 1-based
    const int first = std::max(from, 1), last = std::min(to, static_cast<int>(line.size()));
    return first > last ? std::string() : line.substr(static_cast<std::size_t>(first - 1),
                                                        static_cast<std::size_t>(last - first + 1));
  };
  std::string out;
  int from = 1;  // the first column not yet taken
  int reach = 0;  // the last column of a text running over the cells
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const Cell& cell = cells[c];
    const std::string separator = c + 1 == cells.size() ? " " : ";";
    if (cell.start <= reach) {
      out += separator;
      from = std::max(from, cell.start + cell.width + 1);
      continue;
    }
    int last = cell.start + cell.width - 1;
    int next = last + 2;  // the column after the value is the separator's
    for (const auto& [column, end] : spans) {
      if (column != cell.column) continue;
      reach = last = std::max(last, end);
      next = std::max(next, end + 1);
    }
    out += text(from, last) + separator;
    from = next;
  }
  return out + text(from, static_cast<int>(line.size()));
}

// The column boxes of the table in one line, as its group end laid them
// out: value start and width, box start and width.
std::vector<Cell> columnBoxes(int slot) {
  const Table& t = table(slot);
  std::vector<Cell> boxes;
  for (int c = 1; c <= t.columns; ++c) {
    const int r = t.records[static_cast<std::size_t>(c - 1)];
    Cell b;
    b.column = c;
    b.record = r;
    b.width = PTGFPR(slot, r, kWidth);
    b.start = PTGFPR(slot, r, kStart);
    b.boxWidth = std::max(b.width, TRMLEN(headingOf(r)));
    const int x = b.boxWidth - b.width;
    b.boxStart = b.start - (PTGFPR(slot, r, kAlignment) == 2 ? x / 2 : x);
    boxes.push_back(b);
  }
  return boxes;
}

// The row layout on a line of `chars` characters; 90 when a box is wider.
int rowLayout(int slot, int chars, std::vector<RowLine>& layout) {
  layout.clear();
  const std::vector<Cell> boxes = columnBoxes(slot);
  if (table(slot).width <= chars) {
    layout.push_back(RowLine{boxes, 0, 0});
  } else {
    int origin = 0;
    for (Cell b : boxes) {
      if (b.boxWidth > chars) return 90;
      const int offset = b.start - b.boxStart;
      int start = layout.empty() ? 1 : b.boxStart - origin + 1;
      if (layout.empty() || start + b.boxWidth - 1 > chars) {
        layout.push_back(RowLine{});
        origin = b.boxStart;
        start = 1;
      }
      b.boxStart = start;
      b.start = start + offset;
      layout.back().cells.push_back(b);
    }
  }
  int longest = 0;
  for (RowLine& l : layout) {
    const Cell& last = l.cells.back();
    l.end = last.start + last.width - 1;
    longest = std::max(longest, l.end);
  }
  // The shorter lines end with the longest one; no box passes the line.
  for (RowLine& l : layout) {
    const Cell& last = l.cells.back();
    l.shift = std::max(0, std::min(longest - l.end, chars - (last.boxStart + last.boxWidth - 1)));
    for (Cell& c : l.cells) {
      c.start += l.shift;
      c.boxStart += l.shift;
    }
    l.end += l.shift;
  }
  return 0;
}

// The head lines and the rule of the layout.
std::vector<std::string> columnHeads(const std::vector<RowLine>& layout, bool semicolons) {
  std::vector<std::string> heads;
  int rule = 0;
  for (const RowLine& l : layout) {
    std::string line(kLineLength, ' ');
    for (const Cell& c : l.cells) {
      const std::string_view h = headingOf(c.record);
      const int n = TRMLEN(h);
      int from = c.start;
      switch (attribute(c.record, kKind)) {
        case kInteger:
          from = c.start + c.width - n;
          break;
        case kReal:
        case kDouble:
          from = c.start + (c.width - n) / 2;
          break;
        default:
          break;
      }
      // A heading longer than its value stays within the column's box.
      from = std::clamp(from, c.boxStart, std::max(c.boxStart, c.boxStart + c.boxWidth - n));
      place(line, from, h.substr(0, static_cast<std::size_t>(n)));
    }
    if (semicolons) {
      for (std::size_t k = 0; k < l.cells.size(); ++k) {
        const Cell& c = l.cells[k];
        place(line, c.boxStart + c.boxWidth, k + 1 == l.cells.size() ? " " : ";");
      }
    }
    rule = std::max({rule, TRMLEN(line), l.end});
    heads.push_back(std::move(line));
  }
  heads.push_back(std::string(static_cast<std::size_t>(rule), '-'));
  return heads;
}

std::string tableName(int slot) { return std::string(trimmedView(state().names[static_cast<std::size_t>(slot - 1)])); }

// A heading line cut to the room of its line, with a warning.
std::string withinRoom(std::string_view line, int room, int slot, std::string_view what) {
  const int n = TRMLEN(line);
  if (n <= room) return std::string(line.substr(0, static_cast<std::size_t>(n)));
  MSGPUT("Print of table " + tableName(slot) + ": " + std::string(what) + " is cut to " +
         std::to_string(std::max(room, 0)) + " characters,");
  MSGPUT("the room of its heading line (it has " + std::to_string(n) + ").");
  MSGUSE(1);
  return std::string(line.substr(0, static_cast<std::size_t>(std::max(room, 0))));
}

// A refusal of the print start that its message explains.
int cannotPrint(int slot, const Destination& d, const std::string& why) {
  MSGPUT("Table " + tableName(slot) + " cannot be printed on " + std::string(trimmedView(d.name)) + ":");
  MSGPUT(why);
  MSGUSE(2);
  return 91;
}

int widthClassOf(int chars) { return chars <= 80 ? 2 : chars <= 132 ? 1 : 3; }

// A real in its column's form; asterisks when it does not fit.
std::string realText(int slot, int record, float value) {
  const int w = PTGFPR(slot, record, kWidth);
  const int d = PTGFPR(slot, record, kDecimals);
  const int e = PTGFPR(slot, record, kExponent);
  const int p = PTGFPR(slot, record, kScale);
  if (PTGFPR(slot, record, kSubkind) == kFixed) {
    const float scale = std::pow(10.0f, static_cast<float>(d));
    const float above = (std::pow(10.0f, static_cast<float>(w - 1)) - 1.0f) / scale;
    const float below = (1.0f - std::pow(10.0f, static_cast<float>(w - 2))) / scale;
    if ((value >= 0.0f && value > above) || (value < 0.0f && value < below)) {
      return std::string(static_cast<std::size_t>(w), '*');
    }
    return edit::F(static_cast<double>(value), w, d);
  }
  if (e == 1 && std::fabs(value) > std::pow(10.0f, static_cast<float>(p + 9))) {
    return std::string(static_cast<std::size_t>(w), '*');
  }
  return edit::E(static_cast<double>(value), w, d, e, p);
}

// One nomenclature entry; 0, 102 or 103.
int nomenclatureEntry(std::string_view label, std::string_view text, int labelWidth, int chars) {
  const int labelLength = static_cast<int>(label.size());
  if (labelLength > chars) return 102;
  std::size_t at = 0;
  bool first = true;
  const auto upper = [](std::string_view t) {
    std::string u(t);
    for (char& c : u) c = upperAscii(c);
    return u;
  };
  const std::string codes = upper(text);
  for (;;) {
    while (at < text.size() && text[at] == ' ') ++at;
    const int column = first && labelLength >= labelWidth ? labelLength + 3 : labelWidth + 1;
    const std::size_t room = static_cast<std::size_t>(std::max(chars - column + 1, 0));
    const std::string_view rest = text.substr(at);
    // The first code within reach ends the piece.
    std::size_t code = std::string::npos;
    bool space = false;
    for (std::string_view c : {".BR.", ".SP."}) {
      const std::size_t k = codes.find(c, at);
      if (k != std::string::npos && k - at <= room && (code == std::string::npos || k < code)) {
        code = k;
        space = c == ".SP.";
      }
    }
    std::size_t length = 0;
    std::size_t next = 0;
    if (code != std::string::npos) {
      length = code - at;
      next = code + 4;
    } else if (trimmedView(rest).size() <= room) {
      length = trimmedView(rest).size();
      next = text.size();
    } else {
      // The last blank (the piece ends before it) or "-" (it stays on the
      // line) within the room.
      std::size_t cut = 0;
      for (std::size_t j = 1; j <= room && j < rest.size(); ++j) {
        if (rest[j] == ' ') cut = j;
        if (rest[j - 1] == '-') cut = std::max(cut, j);
      }
      if (cut == 0) return 103;
      length = cut;
      next = at + cut;
    }
    std::string line(static_cast<std::size_t>(chars), ' ');
    if (first) place(line, 1, label);
    place(line, column, trimmedView(rest.substr(0, length)));
    pageBreak(1, 0);
    lineOut(line);
    if (space) {
      pageBreak(1, 0);
      lineOut(" ");
    }
    first = false;
    at = next;
    if (code == std::string::npos && at >= text.size()) return 0;
    if (code != std::string::npos && trimmedView(text.substr(std::min(at, text.size()))).empty()) return 0;
  }
}

}  // namespace

void PTBEGP() {
  State& s = state();
  if (s.current < 1 || s.current > s.destinationCount) return;
  const Destination& d = s.destinations[static_cast<std::size_t>(s.current - 1)];
  setPrintWidthClass(widthClassOf(d.chars));
  if (d.type == kPtScreenType) setPrintLineCounter(0);
  s.subPageReset = true;
}

void PTTPRI(std::string_view name, int& slot, int& status) {
  State& s = state();
  if (s.defining) {
    status = 7;
    return;
  }
  const std::size_t n = trimmedView(name).size();
  if (n < 1 || n > static_cast<std::size_t>(kNameLength)) {
    status = 4;
    return;
  }
  const int found = findTable(name);
  if (found == 0) {
    status = 88;
    return;
  }
  slot = found;
  if (s.current < 1 || s.current > s.destinationCount) {
    status = 116;
    return;
  }
  const Destination& d = s.destinations[static_cast<std::size_t>(s.current - 1)];
  Table& t = table(found);

  // Everything that can refuse the print is checked before the page layer
  // is touched.
  std::vector<RowLine> layout;
  status = rowLayout(found, d.chars, layout);
  if (status != 0) return;
  const bool file = d.type != kPtScreenType;
  std::vector<std::string> titles;
  for (int i = 0; file && i < std::min(t.titles, kMaxSubHeadingLines); ++i) {
    std::string text;
    if (!joinedText(t.titleEntries[static_cast<std::size_t>(i)], text, status)) return;
    titles.push_back(text.substr(0, std::min<std::size_t>(text.size(), kMainHeadingLength)));
  }
  const int rowLines = static_cast<int>(layout.size());
  if (rowLines + 1 > kMaxTableHeadingLines) {
    status = cannotPrint(found, d,
                         "its rows take " + std::to_string(rowLines) + " lines, its column heads at most " +
                             std::to_string(kMaxTableHeadingLines - 1) + ".");
    return;
  }
  const int main = file ? s.id.bannerCount : 0;
  const int sub = static_cast<int>(titles.size());
  const int needed = main + (main > 0) + sub + (sub > 0) + rowLines + 1 + rowLines;
  if (needed >= d.lines) {
    status = cannotPrint(found, d,
                         "its headings and a row need " + std::to_string(needed + 1) + " lines a page, it has " +
                             std::to_string(d.lines) + ".");
    return;
  }
  if (file && (d.unit < 1 || d.unit > 99)) {
    status = 120;
    return;
  }

  // The page option decides whether the table continues the current page.
  bool started = s.print.started;
  switch (s.pageOption) {
    case 0: started = false; break;
    case 1: started = true; break;
    case 2: started = false, s.pageOption = 1; break;
    case 3: started = true, s.pageOption = 0; break;
    default: break;
  }
  s.print = PrintRecord{true, found, s.current, started};
  s.layout = std::move(layout);
  t.rowLines = rowLines;
  const std::vector<std::string> heads = columnHeads(s.layout, d.type == kPtCsvType);

  // The page layer: unit and size, then the three headings (cleared first,
  // so that the last print's headings never weigh on this page size).
  // The width class follows the destination's line, as PTBEGP sets it, so
  // that the page layer never meets a line its class does not allow.
  setPrintWidthClass(widthClassOf(d.chars));
  MAIHDG({}, 0, false);
  SUBHDG({}, 0, false);
  TABHDG({}, 0);
  INIUNI(d.unit);
  INIPAG(d.lines, d.chars, 1, false);
  std::vector<std::string> banner;
  for (int i = 0; i < main; ++i) {
    banner.push_back(withinRoom(s.id.banner[static_cast<std::size_t>(i)], mainHeadingRoom(), found,
                                "banner line " + std::to_string(i + 1)));
  }
  MAIHDG(banner, main, file && d.open == 0);
  for (int i = 0; i < sub; ++i) {
    titles[static_cast<std::size_t>(i)] =
        withinRoom(titles[static_cast<std::size_t>(i)], subHeadingRoom(), found, "title " + std::to_string(i + 1));
  }
  SUBHDG(titles, sub, !file || s.subPageReset);
  s.subPageReset = false;
  TABHDG(heads, static_cast<int>(heads.size()));
  if (file && d.open == 0) {
    status = openDestinationFile(s.current);
    if (status != 0) {
      s.print = PrintRecord{};
      return;
    }
    // A new file begins with a page of its own, also for a table that
    // continues the page of the last print.
    setPrintLineCounter(kNewFileLineCounter);
  }
  s.rows.assign(static_cast<std::size_t>(rowLines), std::string(kLineLength, ' '));
  s.spans.clear();
  s.breakSwitch = false;
  status = 0;
}

void PTCREA(int slot, int group, int column, float value, int& status) {
  const Cell* cell = checkedCell(slot, group, column, kReal, 113, -4, status);
  if (cell == nullptr) return;
  const std::string text = realText(slot, cell->record, value);
  if (static_cast<int>(text.size()) != cell->width) {
    status = -4;
    return;
  }
  putCell(*cell, text);
}

void PTCINT(int slot, int group, int column, int value, int& status) {
  const Cell* cell = checkedCell(slot, group, column, kInteger, 107, -2, status);
  if (cell == nullptr) return;
  const double magnitude = std::fabs(static_cast<double>(value));
  int digits = value == 0 ? 1 : static_cast<int>(std::log10(magnitude + 0.5)) + 1;
  if (value < 0) ++digits;
  putCell(*cell, digits > cell->width ? std::string(static_cast<std::size_t>(cell->width), '*')
                                      : edit::I(value, cell->width));
}

void PTCTXT(int slot, int group, int column, std::string_view text, int& status) {
  status = printing(slot);
  if (status != 0 || trimmedView(text).empty()) return;
  const Cell* cell = checkedCell(slot, group, column, kText, 114, -6, status);
  if (cell == nullptr) return;
  putCell(*cell, padded(text, static_cast<std::size_t>(cell->width)));
}

void PTCSPN(int slot, int group, int column, std::string_view text, int& mode, int& status) {
  const Cell* cell = checkedCell(slot, group, column, 0, 0, -9, status);
  if (cell == nullptr && status != -9) return;
  if (mode != 1 && mode != 2) mode = 1;
  const std::string_view t = trimmedView(text);
  if (t.empty()) {
    status = 0;
    return;
  }
  if (cell == nullptr) return;
  const int room = mode == 1 ? cell->width : lineOfCell(*cell).end - cell->start + 1;
  const int length = std::clamp<int>(room, 0, static_cast<int>(t.size()));
  putCell(*cell, t.substr(0, static_cast<std::size_t>(length)));
  if (length > cell->width) state().spans.emplace_back(cell->column, cell->start + length - 1);
}

void PTENDR(int slot, int& status) {
  status = printing(slot);
  if (status != 0) return;
  State& s = state();
  const int mode = table(slot).lineAdvance ? 1 : 0;
  firstOutput(mode);
  pageBreak(static_cast<int>(s.layout.size()), mode);
  for (std::size_t k = 0; k < s.layout.size(); ++k) {
    std::string& line = s.rows[k];
    if (!s.breakSwitch) {
      lineOut(csv() ? separatedLine(line, s.layout[k].cells, s.spans) : line);
    }
    line.assign(kLineLength, ' ');
  }
  s.spans.clear();
  status = written();
}

void PTTEXT(int slot, std::string_view text, int& status) {
  status = printing(slot);
  if (status != 0 || state().breakSwitch) return;
  firstOutput(0);
  pageBreak(1, 0);
  if (state().breakSwitch) return;
  const std::string_view t = trimmedView(text);
  lineOut(t.substr(0, std::min<std::size_t>(t.size(), static_cast<std::size_t>(destinationOf(state().print).chars))));
  status = written();
}

void PTLINE(int slot, int& code, int& status) {
  status = printing(slot);
  if (status != 0) return;
  if (!table(slot).lineAdvance) {
    if (code == 1) pageBreak(0, 0);
    return;
  }
  switch (code) {
    case 0:
      pageBreak(tableHeadingLines(), 0);
      break;
    case 1:
      pageBreak(0, 1);
      break;
    case 2:
      pageBreak(tableHeadingLines(), 2);
      break;
    default:
      code = 1;
      pageBreak(0, 1);
      break;
  }
}

void PTPAGE(int slot, int needed, int mode, int& status) {
  status = printing(slot);
  if (status != 0) return;
  if (mode != 0 && mode != 1) mode = 1;
  firstOutput(mode);
  pageBreak(needed, mode);
}

void PTNOMN(int slot, int& status) {
  status = printing(slot);
  if (status != 0 || onScreen() || state().breakSwitch) return;
  firstOutput(0);
  pageBreak(5, 0);
  lineOut(" ");
  lineOut(" ");
  lineOut("NOMENCLATURE:");
  lineOut(" ");
  const Table& t = table(slot);
  const int chars = destinationOf(state().print).chars;
  int longest = 0;
  for (int c = 0; c < t.columns; ++c) longest = std::max(longest, TRMLEN(headingOf(t.records[static_cast<std::size_t>(c)])));
  const int labelWidth = std::min(longest + 5, chars / 2);
  for (int c = 0; c < t.columns && status == 0; ++c) {
    const int r = t.records[static_cast<std::size_t>(c)];
    const std::string_view heading = trimmedView(headingOf(r));
    std::string description;
    int chain = 0;
    const bool described = attribute(r, kDescription) != 0 && joinedText(attribute(r, kDescription), description, chain);
    if (!heading.empty() && described) {
      status = nomenclatureEntry(heading, description, labelWidth, chars);
    } else if (!heading.empty()) {
      status = nomenclatureEntry("", heading, 1, chars);
    } else if (described) {
      status = nomenclatureEntry("", description, labelWidth, chars);
    }
  }
  if (status == 0) status = written();
}

bool PTUBRK() { return state().breakSwitch; }

int PTPAGQ() {
  const int reply = AIPAGE();
  state().breakSwitch = reply == 2;
  return reply == 2 ? 2 : 1;
}

}  // namespace wr
