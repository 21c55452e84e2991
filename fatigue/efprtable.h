// fatigue/efprtable.h: one print table of the module's prints, kept while
// it prints: its definition (kind 3, titles, one column group), the start
// of printing, the cells of a row, free text lines, the column heads, the
// nomenclature and the page control, through the print modules on the
// current destination.
//
// A definition whose name is still defined from before replaces it. Every
// print-module call that gives a non-zero status marks the print failed;
// the first failure is reported once ("S/R EFPRSP, Call to PTTPRI, Status
// = ..."), and the print goes on where it can, so that its caller gives
// status 1 for it. A stop by the user (PTUBRK) is no failure.
//
// State block: the tables open between calls (EfOpenTables);
// resetEfPrintsForTest() (fatigue/efprints.h). Units: none.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

struct EfColumn {
  std::string_view heading;
  std::string_view description;
  std::string_view format;  // "I", "F", "E", "A"
  int width;
  int decimals;
};

class EfPrintTable {
 public:
  // routine names the print in the report of a failure.
  EfPrintTable(std::string_view routine, std::string_view name) : routine_(routine), name_(name) {}

  // Begins a print, defines the table with the titles and columns and
  // starts printing it; false (failed, the table deleted) when the print
  // modules refuse it.
  bool open(const std::vector<std::string>& titles, std::span<const EfColumn> columns);

  void real(int column, float value);
  void integer(int column, int value);
  void text(int column, std::string_view value);
  // The text from the column on: within the column (mode 1) or to the end
  // of the row (mode 2).
  void span(int column, std::string_view value, int mode);
  void endRow();
  void line(std::string_view text);
  void blankLines(int n);
  void heads();           // PTLINE 2
  void nomenclature();    // PTNOMN
  void keep(int lines);   // PTPAGE with feeds 1
  // Deletes the table (a table of no name is ignored).
  void remove();

  bool stopped() const;
  // When the user has stopped the listing: the table deleted, true.
  bool endIfStopped();
  bool failed() const { return failed_; }
  // The status of a print that reports failures: -1 stopped, 1 failed, 0.
  int status() const;

 private:
  void check(std::string_view call, int status);

  std::string routine_;
  std::string name_;
  int slot_ = 0;
  bool failed_ = false;
};

// The tables that stay open between calls of a print: the S-N curve table
// (and whether it has the stochastic columns) and the table of spectrum
// parameters (for the type it was begun for).
struct EfOpenTables {
  std::optional<EfPrintTable> curves;
  bool stochastic = false;
  std::optional<EfPrintTable> spectra;
  std::string spectraType;
};
EfOpenTables& efOpenTables();

// The control data of a function of FUN: its type (trimmed), its three
// text lines and npar parameters; status -1 (the accessor reports it) when
// there is no function of that name.
struct EfFunction {
  int status = -1;
  std::string type;
  std::vector<std::string> text;
  std::vector<float> par;
};
EfFunction efFunction(std::string_view name, int npar);

// A real in the text library's "Pretty" form with digits significant
// digits, left-justified in width characters.
std::string efPretty(float value, int digits, int width);
// Places the text into the line from the 1-based column on (the line
// blank-padded to reach it).
void efPlace(std::string& line, int column, std::string_view text);

}  // namespace wr
