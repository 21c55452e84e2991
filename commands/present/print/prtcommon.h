// commands/present/print/prtcommon.h: what the result print routines share:
// the definition of a table of one column group (an existing table of the
// name deleted first), its print start, text lines, cells and rows with the
// user-break check after each, the body line, the settings they read and
// the number forms of their text lines.
//
// Internal to the print routines (commands/present/print/).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wr::prt {

// A column: heading, description, format letter ("I", "F", "E", "A"),
// width and decimals.
struct Column {
  std::string heading;
  std::string description;
  std::string_view letter;
  int width = 0;
  int decimals = 0;
};

// One table of the print routines: kind 3, group 1. Every call that prints
// returns false once the user has stopped the listing (PTUBRK), so that a
// routine can stop at once. `last` keeps the last non-zero status of the
// print modules (0 while every call succeeded).
class Table {
 public:
  Table() = default;
  explicit Table(std::string_view name, int slot = 0) : name_(name), slot_(slot) {}

  // Defines the table: titles (blank ones left out) and columns. False when
  // the print modules refused the definition (nothing is left defined).
  bool define(const std::vector<std::string>& titles, const std::vector<Column>& columns);
  // Starts the print: the page heading and column heads; the table
  // continues on the current page when `continuePage`; the nomenclature
  // block when `nomenclature`. False when it cannot print or after a break.
  bool start(bool nomenclature, bool continuePage = false);
  // The nomenclature block: every column's heading with its description.
  bool nomenclature();
  // A text line (cut to 72 characters), a blank line.
  bool text(std::string_view line);
  bool blank();
  // The line advance after the lines that precede the rows (code 2), or
  // another code.
  bool advance(int code = 2);
  // A new page unless `lines` still fit; mode 0 without, 1 with the
  // column heads.
  bool page(int lines, int mode);
  // Cells of the current row.
  void real(int column, float value);
  void integer(int column, int value);
  void cell(int column, std::string_view text);
  // A text cut to the cell (mode 1) or running on to the end of the row
  // (mode 2).
  void spanText(int column, std::string_view text, int mode = 1);
  // The direction cell: the direction, or "All inc." for all directions
  // together (361).
  void direction(int column, float dir);
  // Prints the row.
  bool endRow();
  // Deletes the table.
  void remove();
  // "Current body: " (or the given label) and the current body's name, then
  // a blank line, when more than one body is loaded.
  bool bodyLine(std::string_view label = "Current body: ", bool blankAfter = true);

  int slot() const { return slot_; }
  const std::string& name() const { return name_; }
  int last = 0;

 private:
  void note(int status) {
    if (status != 0) last = status;
  }
  std::string name_;
  int slot_ = 0;
};

// The steps that open a print: the definition and the head, then what is
// asked of: the nomenclature, two blank lines, the body line, the line
// advance of the column heads.
struct Opening {
  bool nomenclature = true;
  bool blanks = true;
  bool body = true;
  bool advance = true;
};
// Begins a print (PTBEGP, the headings cleared) and opens the table. The
// table (its slot 0 when it was not opened); status 1 when the print
// modules refused it, -1 after a user break.
Table openTable(std::string_view name, const std::vector<std::string>& titles, const std::vector<Column>& columns,
                const Opening& steps, int& status);

// An S-N curve of the common data set (the current data set made current
// again): its parameters and its two option texts. False when it does not
// exist (reported); status is the accessor's.
struct SnCurve {
  std::vector<float> par = std::vector<float>(10, 0.0f);
  std::vector<std::string> options = std::vector<std::string>(2, std::string(20, ' '));
};
bool readCurve(std::string_view name, SnCurve& curve, int& status);

// True when the direction stands for all directions together (361).
bool allDirections(float dir);
// The approximate level of x: 10 to the nearest integer of log10 |x|; 0 for
// 0.
float approximateLevel(float x);

// Settings.
int intSetting(std::string_view key, int otherwise = 0);
float realSetting(std::string_view key, float otherwise = 0.0f);
std::string textSetting(std::string_view key, std::size_t length);
// "PRINT ORIENT": 1 Landscape, 2 Portrait, 3 WideAndLong.
int orientation();
// True when the current data set has forward speed ("FORWARD SPEED").
bool hasForwardSpeed();
// The return periods of "RETURN PERIOD", up to the first not above 0.
std::vector<float> returnPeriods();

// A number in an explicit form such as "(F7.3)", right-aligned in the
// form's width; left-aligned and trimmed when `left`.
std::string formatted(float value, std::string_view form, bool left = false);
// A number in the message module's "Pretty" form with the digits.
std::string pretty(float value, int digits = 6);
// An integer left-adjusted (trimmed).
std::string integerText(int value);
// The text padded to at least n characters (never cut).
std::string atLeast(std::string_view text, std::size_t n);
// The text without trailing blanks, at most n characters.
std::string firstOf(std::string_view text, std::size_t n);

// The main, sub and table headings of the page layer cleared.
void clearHeadings();

// The state blocks of the routines, as at program start.
void resetResponseVariablePrints();
void resetSpectrumPrints();
void resetPointPrints();

}  // namespace wr::prt
