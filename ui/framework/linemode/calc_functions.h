// ui/framework/linemode/calc_functions.h: the calculator's builtin
// functions and procedure, its power operator and its random generator.
//
// Each routine sets a status: 0 ok, 1000 wrong number of arguments, 1001 an
// argument outside the function's domain, 1002 a result that is not finite.
// Approximations (Abramowitz and Stegun): gamma by the polynomial 6.1.36
// (relative error below 3e-7) with the recurrences; the standard normal
// distribution function by 26.2.17 (absolute error below 7.5e-8) and its
// fractile by 26.2.23 (absolute error below 4.5e-4). The complementary
// incomplete gamma function is the continued fraction of Legendre where it
// converges fast (x >= 1 and x >= a + 1), elsewhere the complete function
// less the lower function's series.
//
// State block: the generator's three state words (resetCalcFunctionsForTest()).
// Units: none.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wr {

inline constexpr int kCalcArgCount = 1000;
inline constexpr int kCalcArgValue = 1001;
inline constexpr int kCalcNoValue = 1002;

using VkCalcRoutine = double (*)(std::span<const double> args, int& status);

struct VkCalcBuiltinDef {
  std::string_view name;
  int arity;  // -1: one or more
  std::string_view description;
  VkCalcRoutine routine;
  bool procedure = false;
};

// The builtin functions in table order, then the procedure setseed.
std::span<const VkCalcBuiltinDef> vkCalcBuiltins();
// Calls a builtin by its table entry: checks the number of arguments and
// that the result is finite.
double vkCalcCall(const VkCalcBuiltinDef& def, std::span<const double> args, int& status);

double vkCalcPower(double x, double y, int& status);
double vkCalcGamma(double x, int& status);
double vkCalcIngamma(double a, double x, int& status);
double vkCalcStdNormDist(double x);
double vkCalcStdNormInv(double prob, int& status);

// The generator: seeded with the seed (0: from the clock); one draw in [0, 1).
void vkCalcSeed(int seed);
double vkCalcDraw();
struct VkCalcGenerator {
  std::uint32_t a = 0, b = 0, c = 0;
};
VkCalcGenerator& vkCalcGeneratorState();

// For tests: the generator seeded with 1.
void resetCalcFunctionsForTest();

}  // namespace wr
