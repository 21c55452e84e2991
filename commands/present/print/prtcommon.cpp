// commands/present/print/prtcommon.cpp: the tables, settings and number
// forms the result print routines share.
#include "commands/present/print/prtcommon.h"

#include "commands/present/print/prints.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numfmt.h"
#include "common/txtlib.h"
#include "database/dalib.h"
#include "fatigue/sncurve.h"
#include "platform/fixed_text.h"
#include "print/page.h"
#include "print/printing.h"
#include "print/tables.h"
#include "results/schema/rsdatasets.h"

namespace wr::prt {

namespace {
constexpr int kKind = 3;
// Columns are defined and cells filled in this one group; the two must agree.
constexpr int kGroup = 1;
// Longest text line handed to the print module; Table::text cuts off the rest.
constexpr std::size_t kTextLength = 72;
}  // namespace

// Builds the table in the order titles, column group, columns, end of group, end of table, and
// stops calling the print module once a step fails. True means the table is ready for start.
bool Table::define(const std::vector<std::string>& titles, const std::vector<Column>& columns) {
  int st = 0;
  bool exists = false;
  PTTDEF(name_, kKind, slot_, exists, st);
  // A table of that name left by a break or an earlier print is replaced.
  if (exists) {
    PTTDEL(name_, st);
    PTTDEF(name_, kKind, slot_, exists, st);
  }
  note(st);
  // If the name is still reported as existing after the deletion, the table is not a new one and
  // definition is given up.
  if (st != 0 || exists) return false;
  for (const std::string& t : titles) {
    if (trimmedView(t).empty()) continue;
    PTTITL(slot_, t, st);
    note(st);
    if (st != 0) return false;
  }
  PTGBEG(slot_, st);
  note(st);
  int n = 0;
  for (const Column& c : columns) {
    // Columns are numbered from 1 in the order given, and the cell methods take the same numbers.
    ++n;
    if (st == 0) PTCDEF(slot_, kGroup, n, c.heading, c.description, c.letter, st);
    // A width of 0 leaves the column without a format of its own.
    if (st == 0 && c.width > 0) PTCFMT(slot_, kGroup, n, c.width, c.decimals, st);
  }
  note(st);
  if (st == 0) PTGEND(slot_, st);
  if (st == 0) PTTEND(slot_, st);
  note(st);
  return st == 0;
}

bool Table::start(bool nomenclature, bool continuePage) {
  int st = 0;
  // The option has to be set before PTTPRI starts the table.
  if (continuePage) PTSOPT(3);
  PTTPRI(name_, slot_, st);
  note(st);
  if (st != 0) return false;
  return !nomenclature || this->nomenclature();
}

bool Table::nomenclature() {
  int st = 0;
  PTNOMN(slot_, st);
  note(st);
  // As in the other methods that print a line, false means a user break only. A failed print call
  // is passed to note and still returns true.
  return !PTUBRK();
}

bool Table::text(std::string_view line) {
  int st = 0;
  PTTEXT(slot_, line.substr(0, std::min(line.size(), kTextLength)), st);
  note(st);
  return !PTUBRK();
}

bool Table::blank() { return text(" "); }

bool Table::advance(int code) {
  int st = 0;
  PTLINE(slot_, code, st);
  note(st);
  return !PTUBRK();
}

bool Table::page(int lines, int mode) {
  int st = 0;
  PTPAGE(slot_, lines, mode, st);
  note(st);
  return !PTUBRK();
}

void Table::real(int column, float value) {
  int st = 0;
  PTCREA(slot_, kGroup, column, value, st);
  note(st);
}

void Table::integer(int column, int value) {
  int st = 0;
  PTCINT(slot_, kGroup, column, value, st);
  note(st);
}

void Table::cell(int column, std::string_view text) {
  int st = 0;
  PTCTXT(slot_, kGroup, column, text, st);
  note(st);
}

void Table::spanText(int column, std::string_view text, int mode) {
  int st = 0;
  PTCSPN(slot_, kGroup, column, text, mode, st);
  note(st);
}

void Table::direction(int column, float dir) {
  // The marker direction 361 is printed as words, since it is not an angle.
  if (allDirections(dir))
    spanText(column, "All inc.", 1);
  else
    real(column, dir);
}

bool Table::endRow() {
  int st = 0;
  PTENDR(slot_, st);
  note(st);
  return !PTUBRK();
}

void Table::remove() {
  int st = 0;
  PTTDEL(name_, st);
  note(st);
}

// Prints nothing and returns true when MULTIPLE BODY is not positive, so callers need not ask
// first. False means a user break.
bool Table::bodyLine(std::string_view label, bool blankAfter) {
  if (intSetting("MULTIPLE BODY") <= 0) return true;
  const std::string body = textSetting("BODY NAME", 8);
  if (!text(std::string(label) + body)) return false;
  return !blankAfter || blank();
}

// Starts a page with cleared headings, then defines and starts the table. status is written only
// on failure, so the caller must preset it and test it; the table returned after a failure is a
// fresh object that was not opened.
Table openTable(std::string_view name, const std::vector<std::string>& titles, const std::vector<Column>& columns,
                const Opening& steps, int& status) {
  PTBEGP();
  clearHeadings();
  Table t(name);
  if (!t.define(titles, columns)) {
    status = 1;
    return Table(name);
  }
  // The steps run from left to right and stop at the first one that returns false, so nothing more
  // is printed after a break.
  const bool open = t.start(steps.nomenclature) && (!steps.blanks || (t.blank() && t.blank())) &&
                    (!steps.body || t.bodyLine()) && (!steps.advance || t.advance());
  if (!open) {
    // start returns false for a refusal as well as for a break; asking PTUBRK again tells them
    // apart.
    status = PTUBRK() ? -1 : 1;
    return Table(name);
  }
  return t;
}

bool readCurve(std::string_view name, SnCurve& curve, int& status) {
  int cur = 0, st = 0;
  RSGDIR(cur);
  // The curve is read with directory 1 selected, and the previous directory is put back whether or
  // not the read succeeds. The result depends on the status of EFSNGT alone.
  RSSDIR(1, st);
  std::string type(72, ' '), text(72, ' ');
  std::array<float, kSnThickness> thi{};
  const std::string_view n = trimmedView(name);
  EFSNGT(padded(n.substr(0, std::min<std::size_t>(n.size(), kSnNameLength)), kSnNameLength), FText(type),
         FText(text), TextArray(std::span<std::string>(curve.options)), curve.par, kSnParameters, thi, status);
  RSSDIR(cur, st);
  return status == 0;
}

// Rounding allows for float error: values from 360.5 up to but not including 361.5 count as the
// marker.
bool allDirections(float dir) { return std::lround(dir) == 361; }

float approximateLevel(float x) {
  // A perfect fit leaves nothing to round: 0 stays 0.
  if (x == 0.0f || !std::isfinite(x)) return 0.0f;
  // Rounds to the nearest power of ten on the logarithmic scale and drops the sign: 0.03 has
  // logarithm -1.52 and gives 0.01, while 0.04 has -1.40 and gives 0.1.
  return static_cast<float>(std::pow(10.0, std::nearbyint(std::log10(std::fabs(static_cast<double>(x))))));
}

int intSetting(std::string_view key, int otherwise) { return daInt(key, otherwise); }

float realSetting(std::string_view key, float otherwise) { return daReal(key, otherwise); }

std::string textSetting(std::string_view key, std::size_t length) {
  // At least 80 characters are offered for the read whatever length is asked for. The result then
  // has exactly length characters, padded with blanks.
  std::string t(std::max<std::size_t>(length, 80), ' ');
  DAGETC(key, FText(t));
  return t.substr(0, length);
}

int orientation() { return intSetting("PRINT ORIENT", 2); }

bool hasForwardSpeed() {
  int dir = 0;
  RSGDIR(dir);
  // Without a current directory there is no element to read, as dir serves as the index into
  // FORWARD SPEED.
  if (dir < 1) return false;
  int forward = 0, count = 1, st = 0;
  DAGEIA("FORWARD SPEED", 1, dir, count, std::span<int>(&forward, 1), st);
  return st == 0 && count == 1 && forward >= 1;
}

std::vector<float> returnPeriods() {
  std::array<float, 10> v{};
  int count = 0, st = 0;
  DAGERA("RETURN PERIOD", static_cast<int>(v.size()), 1, count, v, st);
  std::vector<float> r;
  // Only a negative status counts as failure; with any other, the values delivered are used.
  if (st < 0) return r;
  for (int i = 0; i < std::min(count, static_cast<int>(v.size())); ++i) {
    const float p = v[static_cast<std::size_t>(i)];
    // The list ends at the first value that is not positive: 1, 10, 0, 100 gives 1 and 10. Written
    // as a negation, the test also stops at NaN.
    if (!(p > 0.0f)) break;
    r.push_back(p);
  }
  return r;
}

// Left gives the trimmed text. Right keeps leading blanks and cuts the text to the width named in
// the form, so numbers line up: "(F8.3)" returns the last 8 of the 24 characters.
std::string formatted(float value, std::string_view form, bool left) {
  std::string t(24, ' ');
  int r = 0;
  TXRTOC(value, left ? "Left" : "Right", form, 0, FText(t), static_cast<int>(t.size()), r);
  if (left) return std::string(trimmedView(t.substr(0, static_cast<std::size_t>(r))));
  // The width of the form: the characters of the edit right-aligned.
  int width = 0;
  const std::size_t at = form.find_first_of("FEG");
  if (at != std::string_view::npos) {
    for (std::size_t i = at + 1; i < form.size() && form[i] >= '0' && form[i] <= '9'; ++i)
      width = width * 10 + (form[i] - '0');
  }
  // A form without a width gives 1, and no width can exceed the buffer, so substr stays in range.
  width = std::clamp(width, 1, static_cast<int>(t.size()));
  return t.substr(t.size() - static_cast<std::size_t>(width));
}

std::string pretty(float value, int digits) {
  std::string t(24, ' ');
  int r = 0;
  TXRTOC(value, "Left", "Pretty", digits, FText(t), static_cast<int>(t.size()), r);
  return std::string(trimmedView(t.substr(0, static_cast<std::size_t>(r))));
}

std::string integerText(int value) { return std::to_string(value); }

// Pads with blanks but never shortens, unlike firstOf, which cuts to n characters and then trims.
std::string atLeast(std::string_view text, std::size_t n) {
  std::string t(text);
  if (t.size() < n) t.resize(n, ' ');
  return t;
}

std::string firstOf(std::string_view text, std::size_t n) {
  return std::string(trimmedView(text.substr(0, std::min(n, text.size()))));
}

void clearHeadings() {
  MAIHDG({}, 0, false);
  SUBHDG({}, 0, false);
  TABHDG({}, 0);
}

}  // namespace wr::prt

namespace wr {
// Covers the three print modules that keep state between calls; one that gains such state needs
// its reset added here.
void resetPrintsForTest() {
  prt::resetResponseVariablePrints();
  prt::resetSpectrumPrints();
  prt::resetPointPrints();
}
}  // namespace wr
