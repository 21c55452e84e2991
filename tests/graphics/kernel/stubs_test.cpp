// Tests of the stubs of absent drivers: every device type without a driver
// of this program names its own device code when it is opened, is refused
// with error 13, and answers the probe as not linked without a word.
#include "kernel_fixture.h"

namespace wr::test {
namespace {

using Stubs = KernelTest;

struct StubCase {
  int external;
  const char* code;
};

// Every external number served by a stub, with the code of its message.
constexpr StubCase kStubs[] = {
    {2, "SNAP"},  {3, "META"},  {5, "HP20"},  {94, "VMPM"}, {10, "TX63"}, {11, "HP21"}, {12, "TX62"},
    {14, "KING"}, {15, "VERS"}, {16, "PRIN"}, {19, "CC81"}, {86, "CC81"}, {20, "TX14"}, {21, "TX14"},
    {22, "TX44"}, {33, "APOL"}, {40, "C600"}, {41, "ALTK"}, {51, "HP48"}, {52, "RAMT"}, {53, "TX27"},
    {54, "TX25"}, {55, "TD22"}, {57, "REGI"}, {64, "REGI"}, {74, "REGI"}, {58, "TX42"}, {59, "TX43"},
    {61, "IRGW"}, {62, "TX05"}, {63, "TDGO"}, {65, "WW32"}, {66, "WW32"}, {67, "TX29"}, {68, "TPAZ"},
    {70, "TPAZ"}, {69, "WWGM"}, {81, "CPCI"}, {82, "CNA2"}, {84, "TA10"}, {85, "VCOL"}, {87, "LASR"},
    {88, "CCOL"}, {71, "RUBY"}, {89, "TX45"}, {92, "GTEC"}, {91, "NDLA"},
};

TEST_F(Stubs, EveryAbsentDriverNamesItsCodeAndIsRefused) {
  for (const StubCase& c : kStubs) EXPECT_EQ(NITDEV(c.external), 133) << c.external;
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), std::size(kStubs) * 8);
  for (std::size_t k = 0; k < std::size(kStubs); ++k) {
    EXPECT_EQ(lines[8 * k], std::string(" ") + kStubs[k].code + "-Driver not impl. or at least not loaded          0");
    EXPECT_EQ(lines[8 * k + 1], reportOf(13, 3, 1, 1, 1, 0)[0]);
    EXPECT_EQ(lines[8 * k + 6], reportOf(13, 3, 1, 1, 1, kStubs[k].external)[5]);
  }
}

TEST_F(Stubs, EveryAbsentDriverAnswersTheProbeSilently) {
  for (const StubCase& c : kStubs) {
    int result = 0;
    EXPECT_EQ(INQDRV(c.external, result), 0);
    EXPECT_EQ(result, -1) << c.external;
  }
  EXPECT_TRUE(reportLines().empty());
}

}  // namespace
}  // namespace wr::test
