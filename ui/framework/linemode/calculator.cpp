// ui/framework/linemode/calculator.cpp: scanning, parsing into a
// stack-machine program, and running it.
#include "ui/framework/linemode/calculator.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "ui/framework/base/message_queue.h"
#include "ui/framework/linemode/calc_functions.h"

namespace wr {
namespace {

// Turns one line of calculator text into results in three stages: scan() makes tokens, Parser
// compiles them into a list of Instr, and Machine runs that list on a value stack. The stages
// share one symbol table, built on first use by makeSymbols(), and pass symbols around as indexes
// into it. Entries are appended and never removed singly, so an index stays good until the table
// is reset. Parsing finishes before anything runs, so a syntax error leaves no variable changed.
// Failures are reported where they are found and travel upwards only as false or as a thrown
// Failed.
constexpr int kMaxSymbols = 1000;
// Counted in words as given by wordsOf(), not in instructions.
constexpr int kMaxProgram = 1000;
constexpr int kMaxStack = 1000;
constexpr int kMaxParseDepth = 150;
constexpr int kMaxArguments = 99;

// The process-wide state. made is kept apart from symbols so that clearing both makes the next
// makeSymbols() build the table afresh.
struct Calculator {
  bool made = false;
  std::vector<VkTtySymbol> symbols;
};

Calculator& calc() {
  static Calculator c;
  return c;
}

bool equalIC(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  }
  return true;
}

// The push_back may move the whole table, so no reference from sym() and no pointer from
// VkTtySymGet() may be held across this call.
void addSymbol(std::string name, VkText description, VkSymKind kind, double value, int builtin = -1) {
  calc().symbols.push_back(VkTtySymbol{std::move(name), std::move(description), kind, value, builtin});
}

// Every public entry that reads the table calls this first or reaches it through another entry;
// after the first call it returns at once.
void makeSymbols() {
  Calculator& c = calc();
  if (c.made) return;
  c.made = true;
  // Must stay the first entry: scan() turns "?" into a keyword token with symbol index 0, which is
  // this one.
  addSymbol("show", std::string("show  item    gives information on that item"), VkSymKind::Keyword, 0);
  addSymbol("pi", {}, VkSymKind::Constant, 3.141592653589793);
  addSymbol("e", {}, VkSymKind::Constant, 2.718281828459045);
  addSymbol("deg", std::string("Radians*deg = Degrees"), VkSymKind::Constant, 57.29577951308232);
  addSymbol("goldr", std::string("Golden ratio"), VkSymKind::Constant, 1.618033988749895);
  const auto builtins = vkCalcBuiltins();
  for (std::size_t i = 0; i < builtins.size(); ++i) {
    // The symbol keeps the position in vkCalcBuiltins() as its builtin index, and Machine::call()
    // uses it to find the routine again. Constants, variables and keywords keep the default -1.
    addSymbol(std::string(builtins[i].name), std::string(builtins[i].description),
              builtins[i].procedure ? VkSymKind::Procedure : VkSymKind::Function, 0, static_cast<int>(i));
  }
  vkCalcSeed(0);
}

// The newest symbol of that name, or -1.
int findSymbol(std::string_view name) {
  const auto& s = calc().symbols;
  // Counts down in a signed int so that the loop can end at -1, also for an empty table.
  for (int i = static_cast<int>(s.size()) - 1; i >= 0; --i) {
    if (equalIC(s[static_cast<std::size_t>(i)].name, name)) return i;
  }
  return -1;
}

// No range check: the index must come from findSymbol(), a token or an instruction. The reference
// lasts only until the next addSymbol().
VkTtySymbol& sym(int index) { return calc().symbols[static_cast<std::size_t>(index)]; }

// An error message: the text, a blank and the detail, a line end.
void report(std::string_view text, std::string_view detail = {}) { VkMsgError(text, detail); }

void showInfo(const std::string& line) {
  VkMsgAppend(line);
  VkMsgFlush(kVkMsgInfo, nullptr);
}

// The name goes in front of the formatted number and is not part of the format: " = %.10g is a
// constant" with pi gives "pi = 3.141592654 is a constant". The number and its fixed text must fit
// 63 characters, otherwise snprintf cuts them.
std::string format(const char* fmt, const std::string& name, double v) {
  char b[64];
  std::snprintf(b, sizeof b, fmt, v);
  return name + b;
}

// ---- scanning ----
enum class Tok { End, Number, Name, Keyword, String, Power, Char, Bad };

// Only the fields that belong to tok are meaningful. A default token is End, which scan() relies
// on to close the list.
struct Token {
  Tok tok = Tok::End;
  char ch = 0;       // Char and Bad
  double value = 0;  // Number
  int symbol = -1;   // Name and Keyword
  std::string text;  // String
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans the statement into tokens up to its line end; false (reported)
// when an unknown name finds no room in the symbol table.
bool scan(std::string_view s, std::vector<Token>& out) {
  std::size_t i = 0;
  for (;;) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    Token t;
    // A successful scan ends with an End token, so the list is never empty; Parser::peek() and
    // take() depend on that.
    if (i >= s.size() || s[i] == '\n') {
      out.push_back(t);
      return true;
    }
    const char c = s[i];
    // A point starts a number only when a digit follows: ".5" is a number, a lone "." ends up as
    // Bad.
    if (isDigit(c) || (c == '.' && i + 1 < s.size() && isDigit(s[i + 1]))) {
      std::size_t j = i;
      while (j < s.size() && isDigit(s[j])) ++j;
      if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && isDigit(s[j])) ++j;
      }
      if (j < s.size() && (s[j] == 'e' || s[j] == 'E' || s[j] == 'd' || s[j] == 'D')) {
        std::size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        // The exponent is taken only when it has a digit. In "2e" the number stops after "2" and
        // the "e" is scanned next as a name, which the parser then rejects as a second operand
        // without an operator.
        if (k < s.size() && isDigit(s[k])) {
          while (k < s.size() && isDigit(s[k])) ++k;
          j = k;
        }
      }
      double v = 0;
      if (VkTextToDouble(s.substr(i, j - i), v) == 1 && std::isfinite(v)) {
        t.tok = Tok::Number;
        t.value = v;
      } else {
        t.tok = Tok::Bad;  // a number too large for a double
        t.ch = c;
      }
      i = j;
    } else if (isLetter(c)) {
      std::size_t j = i;
      while (j < s.size() && (isLetter(s[j]) || isDigit(s[j]) || s[j] == '_')) ++j;
      const std::string_view name = s.substr(i, j - i);
      int k = findSymbol(name);
      if (k < 0) {
        if (static_cast<int>(calc().symbols.size()) >= kMaxSymbols) {
          report("Not enough room in symbol table for ", name);
          return false;
        }
        // An unknown name enters the table as Undefined even if the statement fails later. Parser
        // and Machine can then refer to it by index, and a successful assignment turns the same
        // entry into a variable.
        addSymbol(std::string(name), {}, VkSymKind::Undefined, 0);
        k = static_cast<int>(calc().symbols.size()) - 1;
      }
      t.tok = sym(k).kind == VkSymKind::Keyword ? Tok::Keyword : Tok::Name;
      t.symbol = k;
      i = j;
    } else if (c == '?') {
      t.tok = Tok::Keyword;
      t.symbol = 0;
      ++i;
    } else if (c == '"') {
      const std::size_t close = s.find('"', i + 1);
      if (close == std::string_view::npos) {
        t.tok = Tok::Bad;
        t.ch = c;
        // Without a closing quote the rest of the text is swallowed, so the parser sees one Bad
        // token and then End.
        i = s.size();
      } else {
        t.tok = Tok::String;
        t.text = std::string(s.substr(i + 1, close - i - 1));
        i = close + 1;
      }
    } else if (c == '*' && i + 1 < s.size() && s[i + 1] == '*') {
      t.tok = Tok::Power;
      i += 2;
    } else {
      const bool known = std::string_view("+-*/(),=").find(c) != std::string_view::npos;
      // An unknown character does not stop the scan; the parser rejects the Bad token when it
      // reaches it, so the message can name the routine whose arguments are being read.
      t.tok = known ? Tok::Char : Tok::Bad;
      t.ch = c;
      ++i;
    }
    out.push_back(std::move(t));
  }
}

// ---- the program ----
enum class Op {
  PushNumber,  // value
  PushRef,     // symbol
  Eval,        // reference on the stack to its value
  Assign,      // value and reference popped; the value assigned
  Add, Sub, Mul, Div, Pow, Neg,
  Call,        // symbol, count: a function
  CallProc,    // symbol, count: a procedure
  QueueValue,  // the statement's value to the command line
  ShowValue,
  ShowSymbol,  // symbol
  QueueText,   // text
  Stop,
};

// The constructor is deliberately usable without naming the type: emit({Op::Add}) relies on the
// implicit conversion, and operands an operation does not use keep their defaults.
struct Instr {
  Instr(Op o, double v = 0, int s = -1, int n = 0, std::string t = {})
      : op(o), value(v), symbol(s), count(n), text(std::move(t)) {}
  Op op;
  double value;
  int symbol;
  int count;
  std::string text;
};

// Words an instruction takes in the program (operands included).
int wordsOf(Op op) {
  switch (op) {
    case Op::PushNumber:
    case Op::PushRef:
    case Op::ShowSymbol:
    case Op::QueueText:
      return 2;
    case Op::Call:
    case Op::CallProc:
      return 3;
    default:
      return 1;
  }
}

struct Failed {};  // an error already reported: the evaluation fails

// Recursive descent with one method per precedence level, each emitting its operands before its
// operator, so the program is in postfix order. Position, word count, depth and open argument
// lists are never reset, so each statement needs a new Parser.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  // Parses the statement into the program; false when it failed (reported).
  bool statement(std::vector<Instr>& program) {
    program_ = &program;
    try {
      parseStatement();
      emit({Op::Stop});
      return true;
    } catch (const Failed&) {
      return false;
    }
  }

 private:
  // Looking beyond the end yields the final End token again, so callers may look ahead without
  // checking the length.
  const Token& peek(std::size_t k = 0) const { return t_[std::min(pos_ + k, t_.size() - 1)]; }
  Token take() { return t_[std::min(pos_++, t_.size() - 1)]; }
  bool isChar(const Token& t, char c) const { return t.tok == Tok::Char && t.ch == c; }
  VkSymKind kindOf(const Token& t) const { return sym(t.symbol).kind; }

  void emit(Instr i) {
    words_ += wordsOf(i.op);
    if (words_ > kMaxProgram) {
      report("Program too big");
      throw Failed{};
    }
    program_->push_back(std::move(i));
  }

  // Inside the argument list of a routine a syntax error is an illegal
  // argument of the innermost one.
  [[noreturn]] void syntaxError() {
    // inList_ is non-empty only while an argument expression is being parsed, so its last entry is
    // the innermost open routine.
    if (!inList_.empty()) fail("Illegal argument in", inList_.back());
    report("syntax error");
    throw Failed{};
  }
  [[noreturn]] void fail(std::string_view text, std::string_view detail) {
    report(text, detail);
    throw Failed{};
  }

  void expectEnd() {
    if (peek().tok != Tok::End) syntaxError();
  }

  void parseStatement() {
    const Token& first = peek();
    if (first.tok == Tok::End) return;
    // A string is accepted only as the whole statement; anywhere else primary() rejects it.
    if (first.tok == Tok::String && peek(1).tok == Tok::End) {
      emit({Op::QueueText, 0, -1, 0, first.text});
      return;
    }
    if (first.tok == Tok::Keyword) {
      parseShow();
      return;
    }
    // Decided with two tokens of lookahead, because a name alone could equally begin an
    // expression.
    if (first.tok == Tok::Name && isChar(peek(1), '=')) {
      const VkTtySymbol& s = sym(first.symbol);
      // fail() never returns, so these cases do not run into each other. What passes is a variable
      // or a name not yet defined.
      switch (s.kind) {
        case VkSymKind::Constant:
          fail(s.name, "is a constant");
        case VkSymKind::Function:
          fail(s.name, "is a builtin function");
        case VkSymKind::Procedure:
          fail(s.name, "is a builtin procedure");
        default:
          break;
      }
      const int target = take().symbol;
      take();  // "="
      // The reference is pushed before the value, so Op::Assign finds the value on top and the
      // target below it.
      emit({Op::PushRef, 0, target});
      expression();
      expectEnd();
      emit({Op::Assign});
      return;
    }
    // Procedures are recognised only at the start of a statement. They leave no value, so
    // primary() and startsExpression() refuse them inside expressions.
    if (first.tok == Tok::Name && kindOf(first) == VkSymKind::Procedure) {
      const int p = take().symbol;
      const int n = arguments(p, "Too many arguments in procedure:");
      expectEnd();
      emit({Op::CallProc, 0, p, n});
      return;
    }
    expression();
    expectEnd();
    emit({Op::QueueValue});
  }

  // "show" or "?" followed by nothing, a symbol, or an expression.
  void parseShow() {
    const int keyword = take().symbol;
    const Token& next = peek();
    if (next.tok == Tok::End) {
      emit({Op::ShowSymbol, 0, keyword});
      return;
    }
    // A single symbol is shown by its entry and not evaluated, so "show x" also works for an
    // undefined name or a builtin.
    if ((next.tok == Tok::Name || next.tok == Tok::Keyword) && peek(1).tok == Tok::End) {
      emit({Op::ShowSymbol, 0, take().symbol});
      return;
    }
    if (!startsExpression(next)) {
      // Text that can start neither a symbol nor an expression brings up the keyword's own help
      // line, and the statement still counts as failed.
      VkTtySymShow(keyword);
      throw Failed{};
    }
    expression();
    expectEnd();
    emit({Op::ShowValue});
  }

  bool startsExpression(const Token& t) const {
    return t.tok == Tok::Number || (t.tok == Tok::Name && kindOf(t) != VkSymKind::Procedure) ||
           isChar(t, '(') || isChar(t, '-') || isChar(t, '+');
  }

  // Parse depth: one level per nested rule, as the parse stack would grow.
  struct Level {
    // Each pair of parentheses costs five levels, from expression() down to primary(). With a
    // limit of 150, 29 nested pairs around a number pass (30 times 5 levels) and the 30th pair
    // fails. This also bounds the real recursion on the call stack.
    explicit Level(int& d) : d_(d) {
      if (++d_ > kMaxParseDepth) {
        report("yacc stack overflow");
        throw Failed{};
      }
    }
    ~Level() { --d_; }
    int& d_;
  };

  void expression() {
    Level l(depth_);
    term();
    // The loop emits after each right operand, which makes the operators group from the left:
    // "7-2-1" is 4.
    while (isChar(peek(), '+') || isChar(peek(), '-')) {
      const char c = take().ch;
      term();
      emit({c == '+' ? Op::Add : Op::Sub});
    }
  }

  void term() {
    Level l(depth_);
    unary();
    while (isChar(peek(), '*') || isChar(peek(), '/')) {
      const char c = take().ch;
      unary();
      emit({c == '*' ? Op::Mul : Op::Div});
    }
  }

  // Binds more loosely than "**", since the operand is parsed through power() before Neg is
  // emitted: "-2**2" is -4.
  void unary() {
    Level l(depth_);
    if (isChar(peek(), '-')) {
      take();
      unary();
      emit({Op::Neg});
    } else if (isChar(peek(), '+')) {
      take();
      unary();
    } else {
      power();
    }
  }

  void power() {
    Level l(depth_);
    primary();
    if (peek().tok == Tok::Power) {
      take();
      // Going through unary() leads back to power(), so "2**3**2" is 2**9, that is 512.
      unary();  // right to left; a sign may follow "**"
      emit({Op::Pow});
    }
  }

  void primary() {
    Level l(depth_);
    const Token t = take();
    switch (t.tok) {
      case Tok::Number:
        emit({Op::PushNumber, t.value});
        return;
      case Tok::Name:
        break;
      case Tok::Char:
        if (t.ch == '(') {
          expression();
          if (!isChar(take(), ')')) syntaxError();
          return;
        }
        syntaxError();
      default:
        syntaxError();
    }
    const VkTtySymbol& s = sym(t.symbol);
    switch (s.kind) {
      case VkSymKind::Constant:
        // A constant is copied into the program as a number; unlike a variable it needs no lookup
        // at run time.
        emit({Op::PushNumber, s.value});
        return;
      case VkSymKind::Variable:
        emit({Op::PushRef, 0, t.symbol});
        emit({Op::Eval});
        return;
      case VkSymKind::Undefined:
        // Caught before anything runs, so "x = x + 1" fails for a new x and leaves it undefined.
        fail(s.name, "is undefined");
      case VkSymKind::Function: {
        const int n = arguments(t.symbol, "Too many arguments in function:");
        emit({Op::Call, 0, t.symbol, n});
        return;
      }
      default:
        syntaxError();
    }
  }

  // "(" ")" or "(" expressions separated by "," ")": the count.
  int arguments(int routine, std::string_view tooMany) {
    Level l(depth_);
    const std::string& name = sym(routine).name;
    if (!isChar(peek(), '(')) fail("Illegal argument in", name);
    take();
    if (isChar(peek(), ')')) {
      take();
      return 0;
    }
    int n = 0;
    for (;;) {
      if (!startsExpression(peek())) fail("Illegal argument in", name);
      if (++n > kMaxArguments) fail(tooMany, name);
      // Pushed for the expression only. After the pop, a wrong separator is reported with this
      // routine's name directly.
      inList_.push_back(name);
      expression();
      inList_.pop_back();
      const Token t = take();
      if (isChar(t, ')')) return n;
      if (!isChar(t, ',')) fail("Illegal argument in", name);
    }
  }

  std::vector<Token> t_;
  std::size_t pos_ = 0;
  std::vector<Instr>* program_ = nullptr;
  int words_ = 0;
  int depth_ = 0;
  std::vector<std::string> inList_;  // the routines whose argument lists are open
};

// ---- running ----
struct Slot {
  Slot(bool r, double v, int s = -1) : ref(r), value(v), symbol(s) {}
  bool ref;
  double value;
  int symbol;
};

// In the order of kCalcArgCount, kCalcArgValue and kCalcNoValue, because builtinFailed() indexes
// it with status minus 1000.
const char* const kBuiltinStatusText[] = {"Illegal number of arguments: ", "Illegal argument value:",
                                          "Cannot calculate function:"};

// Each step returns false once it has reported an error, which ends the run. Assignments made by
// then stay in the symbol table.
class Machine {
 public:
  bool run(const std::vector<Instr>& program, VkCalcResult& result) {
    for (const Instr& in : program) {
      if (in.op == Op::Stop) return true;
      if (!step(in, result)) return false;
    }
    return true;
  }

 private:
  static void tooComplex(const char* what) {
    VkMsgAppend(what);
    report("Computation is too complex");
  }
  bool push(Slot s) {
    if (stack_.size() >= kMaxStack) {
      tooComplex("Stack overflow\n");
      return false;
    }
    stack_.push_back(s);
    return true;
  }
  std::optional<Slot> pop() {
    if (stack_.empty()) {
      tooComplex("Stack underflow\n");
      return std::nullopt;
    }
    Slot s = stack_.back();
    stack_.pop_back();
    return s;
  }
  std::optional<double> popValue() {
    auto s = pop();
    if (!s) return std::nullopt;
    return s->value;
  }
  // True means failed and reported. The status must be 0 or one of the three codes from 1000 to
  // 1002, as it becomes an array index.
  bool builtinFailed(int status, std::string_view name) {
    if (status == 0) return false;
    report(kBuiltinStatusText[status - kCalcArgCount], name);
    return true;
  }

  bool binary(Op op) {
    // The right operand was pushed last and comes off first: for "7-2" y is 2 and x is 7. The left
    // one is popped only if that worked, so an underflow is reported once.
    const auto right = popValue();
    const auto left = right ? popValue() : std::nullopt;
    if (!left) return false;
    const double x = *left, y = *right;
    int status = 0;
    double v = 0;
    const char* name = "";
    switch (op) {
      case Op::Add:
        v = x + y, name = "addition";
        break;
      case Op::Sub:
        v = x - y, name = "subtraction";
        break;
      case Op::Mul:
        v = x * y, name = "multiplication";
        break;
      case Op::Div:
        name = "division";
        // Tested before dividing, so "1/0" and "0/0" both give "Illegal argument value:" with
        // "division" and not the message for a result that is not finite.
        if (y == 0) status = kCalcArgValue;
        v = status ? 0 : x / y;
        break;
      default:
        v = vkCalcPower(x, y, status), name = "exponentiation";
        break;
    }
    // Catches overflow in all the operators: "1e308*10" is infinite and reports "Cannot calculate
    // function:" with "multiplication".
    if (status == 0 && !std::isfinite(v)) status = kCalcNoValue;
    if (builtinFailed(status, name)) return false;
    return push({false, v});
  }

  bool call(const Instr& in, bool procedure) {
    std::vector<double> args(static_cast<std::size_t>(in.count));
    // Filled from the last position down, since the last argument is on top of the stack.
    for (int k = in.count - 1; k >= 0; --k) {
      const auto v = popValue();
      if (!v) return false;
      args[static_cast<std::size_t>(k)] = *v;
    }
    const VkTtySymbol& s = sym(in.symbol);
    const bool right = s.kind == (procedure ? VkSymKind::Procedure : VkSymKind::Function);
    if (!right || s.builtin < 0) {
      report(s.name, procedure ? "is not a builtin procedure" : "is not a builtin function");
      return false;
    }
    int status = 0;
    const double v = vkCalcCall(vkCalcBuiltins()[static_cast<std::size_t>(s.builtin)], args, status);
    if (builtinFailed(status, s.name)) return false;
    // A procedure's return value is dropped and nothing is pushed.
    return procedure || push({false, v});
  }

  bool step(const Instr& in, VkCalcResult& result) {
    switch (in.op) {
      case Op::PushNumber:
        return push({false, in.value});
      case Op::PushRef:
        return push({true, 0, in.symbol});
      case Op::Eval: {
        const auto s = pop();
        if (!s) return false;
        const VkTtySymbol& y = sym(s->symbol);
        if (y.kind == VkSymKind::Undefined) {
          report("Cannot evaluate undefined variable", y.name);
          return false;
        }
        if (y.kind != VkSymKind::Variable) {
          report(y.name, "is not a variable or undefined");
          return false;
        }
        return push({false, y.value});
      }
      case Op::Assign: {
        const auto v = popValue();
        const auto r = v ? pop() : std::nullopt;
        if (!r) return false;
        VkTtySymbol& y = sym(r->symbol);
        if (!r->ref || (y.kind != VkSymKind::Variable && y.kind != VkSymKind::Undefined)) {
          report("Assignment to non-variable", y.name);
          return false;
        }
        // The kind changes only here, after the expression has been computed, so a failed
        // calculation leaves a new name undefined.
        y.kind = VkSymKind::Variable;
        y.value = *v;
        return true;
      }
      case Op::Neg: {
        const auto v = popValue();
        return v && push({false, -*v});
      }
      case Op::Call:
        return call(in, false);
      case Op::CallProc:
        return call(in, true);
      case Op::QueueValue: {
        const auto v = popValue();
        if (!v) return false;
        VkCalcQueued q;
        // Whole numbers within plus or minus 2147483647 are queued as integers, which also keeps
        // the cast in range. "6/2" gives the integer 3, while "2.5" and "2**31" (2147483648) stay
        // real.
        if (*v == std::trunc(*v) && std::fabs(*v) <= 2147483647.0) {
          q.kind = VkCalcQueued::Kind::Integer;
          q.integer = static_cast<int>(*v);
          // Taken back from the integer, so a negative zero becomes a plain 0.
          q.real = static_cast<double>(q.integer);
          q.text = VkIntToText(q.integer).value_or("0");
        } else {
          q.kind = VkCalcQueued::Kind::Real;
          q.real = *v;
          q.text = VkDoubleToText(*v).value_or("0");
        }
        result.queued.push_back(std::move(q));
        return true;
      }
      case Op::ShowValue: {
        const auto v = popValue();
        if (!v) return false;
        showInfo(format("    %.10g\n", "", *v));
        return true;
      }
      case Op::ShowSymbol:
        VkTtySymShow(in.symbol);
        return true;
      case Op::QueueText:
        result.queued.push_back({VkCalcQueued::Kind::CommandText, 0, 0, in.text});
        return true;
      // The arithmetic operators end here; Stop does not, because run() handles it first.
      default:
        return binary(in.op);
    }
  }

  std::vector<Slot> stack_;
};

}  // namespace

VkCalcResult VkCalcEvaluate(std::string_view expression) {
  makeSymbols();
  VkCalcResult result;
  std::vector<Token> tokens;
  if (!scan(expression, tokens)) {
    result.ok = false;
    return result;
  }
  std::vector<Instr> program;
  Parser parser(std::move(tokens));
  if (!parser.statement(program)) {
    result.ok = false;
    return result;
  }
  Machine machine;
  result.ok = machine.run(program, result);
  // A caller never receives queued values from a statement that failed.
  if (!result.ok) result.queued.clear();
  return result;
}

// Returns 0 when the variable was created or updated, and -1 when the table is full or the name
// belongs to a constant, a builtin or a keyword. An update replaces the description as well as the
// value.
int VkCalcSetVariable(std::string_view name, double value, VkTextIn description) {
  makeSymbols();
  const int k = findSymbol(name);
  if (k < 0) {
    if (static_cast<int>(calc().symbols.size()) >= kMaxSymbols) return -1;
    addSymbol(std::string(name), description.text(), VkSymKind::Variable, value);
    return 0;
  }
  VkTtySymbol& s = sym(k);
  if (s.kind != VkSymKind::Variable) return -1;
  s.value = value;
  s.description = description.text();
  return 0;
}

// The pointer leads into the table's vector and may dangle once a symbol is added or the table is
// reset. An index outside 0 to count - 1 is reported and gives null.
const VkTtySymbol* VkTtySymGet(int index) {
  makeSymbols();
  if (index < 0 || index >= VkTtySymCount()) {
    report("VkTtySymGet called with illegal number: ", std::to_string(index));
    return nullptr;
  }
  return &sym(index);
}

int VkTtySymCount() {
  makeSymbols();
  return static_cast<int>(calc().symbols.size());
}

void VkTtySymShow(int index) {
  const VkTtySymbol* s = VkTtySymGet(index);
  // VkTtySymGet() has already reported the bad index.
  if (!s) return;
  std::string line;
  switch (s->kind) {
    case VkSymKind::Constant:
      line = format(" = %.10g is a constant", s->name, s->value);
      break;
    case VkSymKind::Variable:
      line = format(" = %.10g is a variable", s->name, s->value);
      break;
    case VkSymKind::Undefined:
      line = s->name + " is undefined";
      break;
    case VkSymKind::Keyword:
    case VkSymKind::Function:
    case VkSymKind::Procedure:
      line = s->description.value_or(s->name);
      break;
    default:
      report("VkTtySymShow called with illegal type");
      return;
  }
  showInfo("  " + line + "\n");
}

void VkTtySymList(int kind) {
  makeSymbols();
  static const std::vector<std::vector<std::string>> kHeads = {
      {"Constants cannot be changed.", "The following constants are available:"},
      {"The following builtin functions are available:"},
      {"The following builtin procedures are available:"},
      {"Variables are assigned a value using the syntax:", "      name = expression",
       "The name of a variable must start with a-z or A-Z.  The following", "letters can be a-z A-Z _ or 0-9."}};
  // Must keep the order of kHeads, since kind indexes both: 0 constants, 1 functions, 2
  // procedures, 3 variables. Other values are ignored without a message.
  static constexpr VkSymKind kKinds[] = {VkSymKind::Constant, VkSymKind::Function, VkSymKind::Procedure,
                                         VkSymKind::Variable};
  if (kind < 0 || kind > 3) return;
  std::vector<std::string> names;
  for (const VkTtySymbol& s : calc().symbols) {
    if (s.kind == kKinds[kind]) names.push_back(s.name);
  }
  // A copy, because the line added for variables must not end up in the static headings.
  std::vector<std::string> lines = kHeads[static_cast<std::size_t>(kind)];
  if (kind == 3) lines.push_back(names.empty() ? "No variables have been defined" : "The following variables have been defined:");
  for (const std::string& l : lines) VkMsgAppend("  " + l + "\n");
  VkMsgColumns(names);
}

void resetCalculatorForTest() {
  // Clears made together with the symbols, so the next use rebuilds the table; all earlier indexes
  // to user variables become invalid.
  calc() = Calculator{};
  resetCalcFunctionsForTest();
}

}  // namespace wr
