// fatigue/efprtable.cpp: the print table of the module's prints.
#include "fatigue/efprtable.h"

#include "fatigue/efprints.h"

#include <algorithm>
#include <array>

#include "common/messag.h"
#include "common/numfmt.h"
#include "fatigue/efaccess.h"
#include "platform/fixed_text.h"
#include "print/printing.h"
#include "print/tables.h"

namespace wr {

constexpr int kTableKind = 3;
constexpr int kDefinitionTries = 6;  // more than the tables the print modules keep

// Each print-module call passes its status through here. The first non-zero one is reported with
// the routine and call names; later ones are silent because failed_ is never cleared during the
// object's life.
void EfPrintTable::check(std::string_view call, int status) {
  if (status == 0) return;
  if (!failed_) {
    MSGPUT("S/R $$$$$$, Call to $$$$$$, Status = $$$$$");
    MSGFTX(routine_);
    MSGFTX(call);
    MSGFIN(status);
    MSGUSE(2);
  }
  failed_ = true;
}

// The modules are called in a fixed order: begin the print, define the name, add titles and the
// column group, close the definition, start printing. Later calls use the slot_ that PTTDEF gives
// here.
bool EfPrintTable::open(const std::vector<std::string>& titles, std::span<const EfColumn> columns) {
  PTBEGP();
  int st = 0;
  bool exists = true;
  // A fresh name leaves the loop after one try. A name still defined is deleted and tried again,
  // normally two tries; if it still exists after six, check() below gets -1.
  for (int tries = 0; exists && tries < kDefinitionTries; ++tries) {
    PTTDEF(name_, kTableKind, slot_, exists, st);
    if (st != 0) break;
    if (exists) {
      int ignored = 0;
      PTTDEL(name_, ignored);
    }
  }
  check("PTTDEF", st != 0 ? st : (exists ? -1 : 0));
  if (failed_) return false;
  for (const std::string& t : titles) {
    PTTITL(slot_, t, st);
    check("PTTITL", st);
  }
  PTGBEG(slot_, st);
  check("PTGBEG", st);
  // Columns are numbered from 1 in the order given, the numbers that real(), text() and the other
  // cell methods expect.
  int column = 0;
  for (const EfColumn& c : columns) {
    ++column;
    PTCDEF(slot_, 1, column, c.heading, c.description, c.format, st);
    check("PTCDEF", st);
    PTCFMT(slot_, 1, column, c.width, c.decimals, st);
    check("PTCFMT", st);
  }
  PTGEND(slot_, st);
  check("PTGEND", st);
  PTTEND(slot_, st);
  check("PTTEND", st);
  // Printing starts only on a complete definition; after any failure the half-made table is
  // deleted instead.
  if (!failed_) {
    PTTPRI(name_, slot_, st);
    check("PTTPRI", st);
  }
  if (failed_) remove();
  return !failed_;
}

void EfPrintTable::real(int column, float value) {
  int st = 0;
  PTCREA(slot_, 1, column, value, st);
  check("PTCREA", st);
}

void EfPrintTable::integer(int column, int value) {
  int st = 0;
  PTCINT(slot_, 1, column, value, st);
  check("PTCINT", st);
}

void EfPrintTable::text(int column, std::string_view value) {
  int st = 0;
  PTCTXT(slot_, 1, column, value, st);
  check("PTCTXT", st);
}

void EfPrintTable::span(int column, std::string_view value, int mode) {
  int st = 0;
  PTCSPN(slot_, 1, column, value, mode, st);
  check("PTCSPN", st);
}

void EfPrintTable::endRow() {
  int st = 0;
  PTENDR(slot_, st);
  check("PTENDR", st);
}

void EfPrintTable::line(std::string_view text) {
  int st = 0;
  PTTEXT(slot_, text, st);
  check("PTTEXT", st);
}

void EfPrintTable::blankLines(int n) {
  for (int i = 0; i < n; ++i) line(" ");
}

void EfPrintTable::heads() {
  int code = 2;
  int st = 0;
  PTLINE(slot_, code, st);
  check("PTLINE", st);
}

void EfPrintTable::nomenclature() {
  int st = 0;
  PTNOMN(slot_, st);
  check("PTNOMN", st);
}

void EfPrintTable::keep(int lines) {
  int st = 0;
  PTPAGE(slot_, lines, 1, st);
  check("PTPAGE", st);
}

void EfPrintTable::remove() {
  int st = 0;
  // The status is dropped on purpose: deleting a table that is not defined must not mark the print
  // failed.
  PTTDEL(name_, st);
}

bool EfPrintTable::stopped() const { return PTUBRK(); }

bool EfPrintTable::endIfStopped() {
  if (!stopped()) return false;
  remove();
  return true;
}

int EfPrintTable::status() const {
  // A stop takes precedence over a failure, so callers that loop over objects see -1 and can end.
  if (stopped()) return -1;
  return failed_ ? 1 : 0;
}

EfOpenTables& efOpenTables() {
  static EfOpenTables t;
  return t;
}

EfFunction efFunction(std::string_view name, int npar) {
  EfFunction f;
  f.type.assign(16, ' ');
  f.text.assign(3, std::string(72, ' '));
  // At least one element is kept, even when no parameters are asked for.
  f.par.assign(static_cast<std::size_t>(std::max(npar, 1)), 0.0f);
  std::array<int, 2> scl{};
  int n = npar;
  // Names go in at eight characters, blank-padded; n starts as the room available in par.
  EFFUND("GET", padded(name, 8), FText(f.type), TextArray(std::span<std::string>(f.text)), scl, n,
         f.par, f.status);
  f.type = std::string(trimmedView(f.type));
  return f;
}

// Forgets the open tables without deleting their definitions in the print modules.
void resetEfPrintsForTest() { efOpenTables() = EfOpenTables{}; }

std::string efPretty(float value, int digits, int width) {
  std::string t(static_cast<std::size_t>(width), ' ');
  int n = 0;
  TXRTOC(value, "Left", "Pretty", digits, FText(t), width, n);
  return t;
}

void efPlace(std::string& line, int column, std::string_view text) {
  const std::size_t at = static_cast<std::size_t>(column > 0 ? column - 1 : 0);
  if (line.size() < at) line.resize(at, ' ');
  // Cuts the line at the column, so text already there is lost: "abcdef" with "X" placed at column
  // 4 becomes "abcX".
  line.resize(at);
  line += text;
}

}  // namespace wr
