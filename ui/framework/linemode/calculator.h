// ui/framework/linemode/calculator.h: programming mode, the calculator
// behind the "$" of line mode: expressions with + - * / ** and parentheses
// over numbers, variables, the constants pi, e, deg and goldr, 26 builtin
// functions and the procedure setseed; assignments, "show" (or "?")
// statements and quoted command texts.
//
// One evaluation reads one statement (ending at the line end or the end of
// the text), builds a program of at most 1000 stack-machine words and runs
// it on a stack of 1000 values. What the statement hands back to the
// command line is given to the caller to queue: a computed value as an
// integer token (whole and within +-2147483647) or a real token, with its
// text in the framework's number forms; a quoted string as command text.
// A failed evaluation (a syntax error, an error statement, a failure while
// running) is reported as an error message and gives ok false: the caller
// drops the rest of its command line.
//
// Symbols: at most 1000, names compared ignoring case, found from the
// newest back; every unknown name scanned is kept as an undefined symbol.
// Builtin statuses: 0 ok, 1000 "Illegal number of arguments: ", 1001
// "Illegal argument value:", 1002 "Cannot calculate function:" (a result
// that is not finite).
//
// State block: the symbol table and the random generator, made on first use
// (resetCalculatorForTest()). Units: none; messages go to the message
// queue (errors 102, shown values and lists 100).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/strings.h"

namespace wr {

// Symbol kinds (the list kinds of VkTtySymList are 0 constants, 1
// functions, 2 procedures, 3 variables).
enum class VkSymKind { Keyword, Constant, Variable, Procedure, Function, Undefined };

struct VkTtySymbol {
  std::string name;
  VkText description;
  VkSymKind kind = VkSymKind::Undefined;
  double value = 0;  // constants and variables
  int builtin = -1;  // functions and procedures: index in the builtin table
};

// What an evaluation hands to the command line, in order.
struct VkCalcQueued {
  enum class Kind { Integer, Real, CommandText } kind = Kind::Real;
  int integer = 0;
  double real = 0;
  std::string text;  // the number as text, or the command text
};

struct VkCalcResult {
  bool ok = true;
  std::vector<VkCalcQueued> queued;
};

// Evaluates one statement of the expression text (a line end may end it).
VkCalcResult VkCalcEvaluate(std::string_view expression);

// Sets a variable (the prompt's `default`): a new name becomes a variable
// (refused, -1, when the table is full); a variable gets the value and the
// description; another kind of name is left unchanged and gives -1. 0 done.
int VkCalcSetVariable(std::string_view name, double value, VkTextIn description);

// The symbol with the 0-based index; none (reported as an error) out of range.
const VkTtySymbol* VkTtySymGet(int index);
int VkTtySymCount();
// Shows the symbol (two blanks in front) as information.
void VkTtySymShow(int index);
// Queues the list of one kind for the help (kinds above), each line with
// two blanks in front and the names in columns; not flushed.
void VkTtySymList(int kind);

// For tests: no symbol table (made again on next use).
void resetCalculatorForTest();

}  // namespace wr
