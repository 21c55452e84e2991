// tests/ui/framework/linemode/calculator_test.cpp: the calculator: its
// functions and operators against published values (mpmath, Abramowitz and
// Stegun), what a statement hands to the command line, show statements,
// variables, the error statements and the lists of the help.
#include "ui/framework/linemode/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "linemode_support.h"
#include "ui/framework/linemode/calc_functions.h"

namespace wr {
namespace {

using Kind = VkCalcQueued::Kind;

// Both helpers add the newline and judge the queue as well as the text. A value must arrive as
// exactly one queued item, and a failing statement must leave none behind.
class CalculatorTest : public test::LineModeTest {
 protected:
  // The value an expression hands to the command line.
  double value(const std::string& expr) {
    const VkCalcResult r = VkCalcEvaluate(expr + "\n");
    // errors() hands back only what was written since its last call. The table of failing
    // statements relies on this when it compares whole messages one after another.
    EXPECT_TRUE(r.ok) << expr << ": " << errors();
    EXPECT_EQ(r.queued.size(), 1u) << expr;
    // The guard keeps an empty queue from being indexed. NaN compares unequal to everything, so
    // the caller's own check fails too instead of passing on a made-up number.
    return r.ok && r.queued.size() == 1 ? r.queued[0].real : std::nan("");
  }
  // The error message of a failing statement.
  std::string failure(const std::string& expr) {
    const VkCalcResult r = VkCalcEvaluate(expr + "\n");
    EXPECT_FALSE(r.ok) << expr;
    EXPECT_TRUE(r.queued.empty()) << expr;
    return errors();
  }
};

TEST_F(CalculatorTest, FunctionsAndOperatorsAgainstPublishedValues) {
  // Each row holds an expression, its reference value and the name of a tolerance, separated by
  // tabs.
  std::ifstream in(std::string(WR_FIXTURES) + "/calculator/refs.txt");
  ASSERT_TRUE(in) << "tests/fixtures/calculator/refs.txt (tools/gen_calc_refs.py)";
  int cases = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream row(line);
    std::string expr, ref, tol;
    // The third read has no tab delimiter and takes the rest of the line. A blank line fails
    // already at the first read, so the fixture may hold none.
    ASSERT_TRUE(std::getline(row, expr, '\t') && std::getline(row, ref, '\t') && std::getline(row, tol));
    const double want = std::stod(ref);
    const double got = value(expr);
    // The bound starts at zero so that an unknown tolerance word stops the test below. A reference
    // value of 0 stops it too under the relative classes, since 1e-13 * 0 is 0.
    double bound = 0;
    if (tol == "rel") bound = 1e-13 * std::fabs(want);
    if (tol == "gamma") bound = 5e-7 * std::fabs(want);
    if (tol == "ingamma") bound = 1e-7 * std::fabs(want);
    // The two normal distribution classes are absolute bounds, unlike the relative ones above, so
    // they also work for reference values near zero.
    if (tol == "ndist") bound = 7.5e-8;
    if (tol == "ninv") bound = 4.5e-4;
    ASSERT_GT(bound, 0) << line;
    EXPECT_NEAR(got, want, bound) << expr;
    ++cases;
  }
  // A cut-off or empty fixture would pass the loop with little or nothing compared; the count
  // catches that.
  EXPECT_GT(cases, 150);
}

// gamma(n) is (n - 1)!, so 5 gives 4! = 24 and 2 gives 1! = 1. The bounds are far tighter than the
// table's gamma class, which would allow 5e-7 * 24 = 1.2e-5 here.
TEST_F(CalculatorTest, GammaOfFiveIsTwentyFourWithThePublishedCoefficient) {
  // With the mistyped coefficient -0.756706078 this gives 23.99995.
  EXPECT_NEAR(value("gamma(5)"), 24.0, 1e-12);
  EXPECT_NEAR(value("gamma(2)"), 1.0, 1e-15);
}

TEST_F(CalculatorTest, IngammaOfSmallArgumentsIsFiniteAndMatchesTheCompleteFunction) {
  // ingamma(a, 0) is gamma(a); just above the cut the series takes over,
  // with the same gamma.
  EXPECT_NEAR(value("ingamma(2.5,0)"), value("gamma(2.5)"), 0);
  EXPECT_NEAR(value("ingamma(2.5,1e-99)"), value("gamma(2.5)"), 1e-13);
  // The part cut off below x is about x**a / a, here 1e-99**0.3 / 0.3 or roughly 7e-30, far under
  // the bound. Any visible difference therefore comes from the series and not from the argument.
  EXPECT_NEAR(value("ingamma(0.3,1e-99)"), value("gamma(0.3)"), 1e-13 * value("gamma(0.3)"));
  // The series and the continued fraction meet at x = a + 1.
  int s1 = 0, s2 = 0;
  // With a = 3 the change of method lies at x = 4, so the two calls fall on either side of it. The
  // function itself moves by only about 3e-13 over this step, while the bound is about 5e-9; a
  // larger gap means that the methods disagree.
  const double below = vkCalcIngamma(3, 4 - 1e-12, s1), at = vkCalcIngamma(3, 4, s2);
  EXPECT_EQ(s1 + s2, 0);
  EXPECT_NEAR(below, at, 1e-8 * at);
}

// The kind follows the value and not the spelling: 4/2 is whole and becomes an integer. A whole
// value beyond 2147483647 no longer fits a 32-bit integer and becomes real, and its text then
// carries a decimal point, as in 2147483648.0.
TEST_F(CalculatorTest, ValuesBecomeIntegerOrRealTokens) {
  struct Case {
    const char* expr;
    Kind kind;
    const char* text;
  } cases[] = {
      {"2**3", Kind::Integer, "8"},        {"4/2", Kind::Integer, "2"},
      {"2.5", Kind::Real, "2.5"},          {"-7", Kind::Integer, "-7"},
      {"2147483647", Kind::Integer, "2147483647"}, {"2147483648", Kind::Real, "2147483648.0"},
      {"1/4", Kind::Real, "0.25"},         {"1e20", Kind::Real, "1.0e+20"},
  };
  for (const Case& c : cases) {
    const VkCalcResult r = VkCalcEvaluate(std::string(c.expr) + "\n");
    ASSERT_TRUE(r.ok && r.queued.size() == 1) << c.expr;
    EXPECT_EQ(r.queued[0].kind, c.kind) << c.expr;
    EXPECT_EQ(r.queued[0].text, c.text) << c.expr;
  }
}

// The statements build on each other: x stays log(10) until it is set to 1, and the show of min()
// in between uses the first value. The order must be kept.
TEST_F(CalculatorTest, AssignmentsShowAndStrings) {
  VkCalcResult r = VkCalcEvaluate("x = log(10)\n");
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.queued.empty());  // an assignment is no expression
  r = VkCalcEvaluate("show x\n");
  EXPECT_TRUE(r.ok && r.queued.empty());
  EXPECT_EQ(shown(), "  x = 2.302585093 is a variable\n");
  // From here on most statements come without a closing newline, which the evaluator accepts as
  // well.
  VkCalcEvaluate("? pi");
  EXPECT_EQ(shown(), "  pi = 3.141592654 is a constant\n");
  VkCalcEvaluate("? sin");
  EXPECT_EQ(shown(), "  sin(x) : sinus function at x radians\n");
  VkCalcEvaluate("show");
  EXPECT_EQ(shown(), "  show  item    gives information on that item\n");
  // Asking about an unknown name is answered as information. Using one in an expression is an
  // error, as X_unset2 shows further down.
  VkCalcEvaluate("? nothing_yet");
  EXPECT_EQ(shown(), "  nothing_yet is undefined\n");
  // With x = 2.302585 the first argument is about 31.5, so min() gives 1. Showing an expression
  // prints its value and queues nothing, whereas the bare expression is queued.
  r = VkCalcEvaluate("show min( ((x+2)/(sin(0.55)-sin(0.40))-sin(x)), 1 )\n");
  EXPECT_TRUE(r.ok && r.queued.empty());
  EXPECT_EQ(shown(), "    1\n");
  VkCalcEvaluate("? 2.111**3");
  EXPECT_EQ(shown(), "    9.407293631\n");
  VkCalcEvaluate("x = 1");  // the help's example: 0.4060058497
  r = VkCalcEvaluate("(2+x)/exp(x+1)");
  ASSERT_TRUE(r.ok && r.queued.size() == 1);
  EXPECT_NEAR(r.queued[0].real, 0.4060058497, 1e-10);
  r = VkCalcEvaluate("X = X_unset2 \n");  // names ignore case; an undefined one on the right fails
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(errors(), "X_unset2 is undefined\n");
  // A quoted string goes to the command line as text without its quotes, not as a value.
  r = VkCalcEvaluate("\"PRINT SPECTRUM\"\n");
  ASSERT_TRUE(r.ok && r.queued.size() == 1);
  EXPECT_EQ(r.queued[0].kind, Kind::CommandText);
  EXPECT_EQ(r.queued[0].text, "PRINT SPECTRUM");
  r = VkCalcEvaluate("  \n");  // an empty statement does nothing
  EXPECT_TRUE(r.ok && r.queued.empty());
}

TEST_F(CalculatorTest, ErrorStatementsAndRunningFailures) {
  // Overflow has its own message: 1e300*1e300 would be 1e600, beyond the largest double of about
  // 1.8e308, and cannot be calculated. A negative base fails with the broken exponent 1/3, though
  // a whole exponent is accepted.
  const std::pair<const char*, const char*> cases[] = {
      {"pi = 3", "pi is a constant\n"},
      {"sin = 3", "sin is a builtin function\n"},
      {"setseed = 3", "setseed is a builtin procedure\n"},
      {"unknownname", "unknownname is undefined\n"},
      {"(-8)**(1/3)", "Illegal argument value: exponentiation\n"},
      {"max()", "Illegal number of arguments:  max\n"},
      {"sin(1,2)", "Illegal number of arguments:  sin\n"},
      {"mod(3,0)", "Illegal argument value: mod\n"},
      {"stdnorminv(1)", "Illegal argument value: stdnorminv\n"},
      {"gamma(0)", "Cannot calculate function: gamma\n"},
      {"gamma(-1)", "Illegal argument value: gamma\n"},
      {"gamma(200)", "Cannot calculate function: gamma\n"},
      {"ingamma(-1,2)", "Illegal argument value: ingamma\n"},
      {"log(0)", "Illegal argument value: log\n"},
      {"sqrt(-1)", "Illegal argument value: sqrt\n"},
      {"acos(2)", "Illegal argument value: acos\n"},
      {"normalinv(0.5,10,0)", "Illegal argument value: normalinv\n"},
      {"exp(1000)", "Cannot calculate function: exp\n"},
      {"1/0", "Illegal argument value: division\n"},
      {"1e300*1e300", "Cannot calculate function: multiplication\n"},
      {"sin 3", "Illegal argument in sin\n"},
      {"sin(1,", "Illegal argument in sin\n"},
      {"max(1, 2 +)", "Illegal argument in max\n"},
      {"x1 = y1 = 3", "y1 is undefined\n"},
      {"2 +", "syntax error\n"},
      {"2 3", "syntax error\n"},
      {"2 ^ 3", "syntax error\n"},
      {"(1", "syntax error\n"},
      {"\"abc\" 1", "syntax error\n"},
  };
  for (const auto& [expr, message] : cases) EXPECT_EQ(failure(expr), message) << expr;
  // The keyword followed by something else shows the keyword's description.
  EXPECT_FALSE(VkCalcEvaluate("show )\n").ok);
  EXPECT_EQ(shown(), "  show  item    gives information on that item\n");
  // A chain of assignments is no statement.
  VkCalcEvaluate("a1 = 1");
  // a1 has to exist first. With an unknown name the statement would stop at "is undefined", as x1
  // = y1 = 3 does in the table, and never reach the second equals sign.
  EXPECT_EQ(failure("a1 = a1 = 2"), "syntax error\n");
}

TEST_F(CalculatorTest, EdgeCasesOfPowerAndPrecedence) {
  // The power binds tighter than the sign, so this is -(2**2).
  EXPECT_EQ(value("-2**2"), -4);
  EXPECT_EQ(value("(-2)**2"), 4);
  EXPECT_EQ(value("(-2)**3"), -8);
  EXPECT_EQ(value("0**0"), 1);
  // Powers group from the right: 2**(3**2) = 2**9 = 512, where grouping from the left would give
  // 64. Division below groups from the left, (8/2)/2 = 2.
  EXPECT_EQ(value("2**3**2"), 512);
  EXPECT_EQ(value("8/2/2"), 2);
  EXPECT_EQ(value("-2*3"), -6);
  // At probability 0.5 the deviation must add exactly nothing to the mean, although other
  // arguments are only held to the ninv tolerance.
  EXPECT_EQ(value("normalinv(0.5,10,2)"), 10);
  EXPECT_EQ(value("--+-3"), -3);
}

// Each size is well over its limit, and each limit has its own message. The exact limits are not
// pinned down here.
TEST_F(CalculatorTest, DeepNestingAndLongProgramsFailCleanly) {
  const std::string deep = std::string(200, '(') + "1" + std::string(200, ')');
  EXPECT_EQ(failure(deep), "yacc stack overflow\n");
  std::string longSum = "1";
  for (int i = 0; i < 600; ++i) longSum += "+1";
  EXPECT_EQ(failure(longSum), "Program too big\n");
  std::string args = "max(1";
  // The loop brings the call to 100 arguments, the first one included.
  for (int i = 0; i < 99; ++i) args += ",1";
  EXPECT_EQ(failure(args + ")"), "Too many arguments in function: max\n");
}

TEST_F(CalculatorTest, SymbolTableBoundAndDefaultVariable) {
  EXPECT_EQ(VkCalcSetVariable("default", 2.5, "Default value"), 0);
  EXPECT_EQ(value("default*2"), 5);
  EXPECT_EQ(VkCalcSetVariable("pi", 3, "no"), -1);
  // The entries already present count towards the bound. If there were 60, the loop would add v60
  // to v999 and leave the table with exactly 1000.
  const int before = VkTtySymCount();
  for (int i = before; i < 1000; ++i) ASSERT_EQ(VkCalcSetVariable("v" + std::to_string(i), i, nullptr), 0);
  EXPECT_EQ(VkCalcSetVariable("onemore", 1, nullptr), -1);
  // Even reading an unknown name needs a place in the table, so a full table gives this message in
  // place of "is undefined".
  EXPECT_EQ(failure("brandnew + 1"), "Not enough room in symbol table for  brandnew\n");
  EXPECT_EQ(VkTtySymGet(1000), nullptr);
  EXPECT_EQ(errors(), "VkTtySymGet called with illegal number:  1000\n");
}

TEST_F(CalculatorTest, ListsForTheHelp) {
  VkCalcEvaluate("zeta = 1");
  VkTtySymList(0);
  // The argument picks the list: 0 for constants, 2 for builtin procedures, 3 for variables.
  VkTtySymList(3);
  VkMsgFlush(kVkMsgInfo, nullptr);
  EXPECT_EQ(shown(),
            "  Constants cannot be changed.\n"
            "  The following constants are available:\n"
            "     pi      e       deg     goldr\n"
            "  Variables are assigned a value using the syntax:\n"
            "        name = expression\n"
            "  The name of a variable must start with a-z or A-Z.  The following\n"
            "  letters can be a-z A-Z _ or 0-9.\n"
            "  The following variables have been defined:\n"
            "     zeta\n");
  // The reset drops zeta, which brings out the wording for an empty list of variables.
  resetCalculatorForTest();
  VkTtySymList(3);
  VkTtySymList(2);
  VkMsgFlush(kVkMsgInfo, nullptr);
  const std::string s = shown();
  EXPECT_NE(s.find("  No variables have been defined\n"), std::string::npos);
  EXPECT_NE(s.find("  The following builtin procedures are available:\n     setseed\n"), std::string::npos);
}

TEST_F(CalculatorTest, GeneratorFollowsItsRecurrenceAndSeeds) {
  // One draw by hand from known state words.
  VkCalcGenerator& g = vkCalcGeneratorState();
  // The top two bits and the low 30 bits are added apart. The first word splits into 3 and 1, the
  // second into 1 and 0x3FFFFFFF.
  g = {0xC0000001u, 0x7FFFFFFFu, 5u};
  const std::uint32_t c = 129u * 5u + 907633385u;
  // low sums 1 + 0x3FFFFFFF = 2^30 (reached: add B's low 30 bits and high
  // bits again), high sums 3 + 1 + 1 = 5 (4 taken, 99 added), then the low
  // sum 2^31 - 1 + 99 carries once.
  std::uint64_t low = (1u + 0x3FFFFFFFu) + 0x3FFFFFFFu + 99;
  std::uint64_t high = 3 + 1 + 1 - 4;
  // The carry moves 2^30 from the low sum into the high one and leaves the joined value unchanged:
  // b is 3 * 2^30 + 98 = 3221225570.
  low -= 1u << 30, high += 1;
  const auto b = static_cast<std::uint32_t>(high * (1u << 30) + low);
  // Dividing a 32-bit word by 2^32 keeps a draw at or above 0 and below 1.
  EXPECT_DOUBLE_EQ(vkCalcDraw(), static_cast<double>(b ^ c) / 4294967296.0);
  // The former second word moves into first place, and the new one takes its own place.
  EXPECT_EQ(g.a, 0x7FFFFFFFu);
  EXPECT_EQ(g.b, b);
  // The same seed gives the same draws; irnd stays within 1 .. n.
  VkCalcEvaluate("setseed(42)");
  const double first = value("rand()");
  VkCalcEvaluate("setseed(42)");
  // Exact equality is meant: seeding must replace the whole state, or the draw made in between
  // would show.
  EXPECT_EQ(value("rand()"), first);
  for (int i = 0; i < 200; ++i) {
    const double k = value("irnd(6)");
    EXPECT_TRUE(k >= 1 && k <= 6 && k == std::trunc(k)) << k;
  }
  // A limit below 1 leaves no number to draw. The statement still succeeds and hands over -1.
  EXPECT_EQ(value("irnd(0.5)"), -1);
}

}  // namespace
}  // namespace wr
