// tests/fatigue/sncurve_test.cpp: reading S-N curves by name and their
// thickness correction.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;

// SetUp stores the EFSLCO library alone, so HLXC-I and HLXC-IV come from it, and each test starts
// again from a new database.
class SnCurveTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
    int st = -1;
    EFSLCO(st);
    ASSERT_EQ(st, 0);
  }
  // The array starts at -1 so that values EFTSNC fails to deliver cannot pass for the three zeros
  // of a curve without correction.
  static std::array<float, 3> thickness(std::string_view name) {
    std::array<float, 3> t{-1, -1, -1};
    int st = 99;
    EFTSNC("GET", padded(name, 16), t, st);
    EXPECT_EQ(st, 0);
    return t;
  }
};

TEST_F(SnCurveTest, NoParametersWantedLeavesTheParametersAlone) {
  std::string type(72, '?'), text(72, '?');
  std::array<std::string, 2> options{std::string(20, '?'), std::string(20, '?')};
  std::array<float, 10> par;
  // The mark -7 shows which places EFSNGT writes: none with 0 parameters wanted, and with 3 wanted
  // par[3] still holds it.
  par.fill(-7.0f);
  std::array<float, 3> thi{-1, -1, -1};
  int st = 99;
  EFSNGT(padded("HLXC-I", 16), FText(type), FText(text), TextArray(std::span<std::string>(options)),
         par, 0, thi, st);
  EXPECT_EQ(st, 0);
  for (float p : par) EXPECT_EQ(p, -7.0f);
  EXPECT_EQ(type, padded("LIBRARY-HLXOLD_NONE", 72));
  EXPECT_EQ(text, padded("HLXC I-curve welded joint air or CP          (Units: N/m^2)", 72));
  EXPECT_EQ(options[0], padded("Arbitrary tail", 20));
  EXPECT_EQ(options[1], padded("Aligned with second", 20));
  // The thickness values are delivered even when no parameters are wanted: each -1 has become 0.
  EXPECT_EQ(thi, (std::array<float, 3>{0, 0, 0}));
  // Three parameters wanted: three read, the rest untouched.
  EFSNGT(padded("HLXC-I", 16), FText(type), FText(text), TextArray(std::span<std::string>(options)),
         par, 3, thi, st);
  EXPECT_EQ(par[0], 3.0f);
  EXPECT_EQ(par[2], 7.0f);
  EXPECT_EQ(par[3], -7.0f);
  // Options at the caller's width.
  std::array<std::string, 2> narrow{std::string(5, '?'), std::string(5, '?')};
  EFSNGT(padded("HLXC-I", 16), FText(type), FText(text), TextArray(std::span<std::string>(narrow)),
         par, 0, thi, st);
  EXPECT_EQ(narrow[0], "Arbit");
  EXPECT_EQ(narrow[1], "Align");
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(SnCurveTest, AMissingCurveIsReportedWithoutItsBlanks) {
  // The two leading blanks are part of the name passed on, but the message gives the name without
  // them. The '?' that getCurve fills in must survive, since a failed read leaves type and options
  // alone.
  StoredCurve c = getCurve("  HLXC-I");
  EXPECT_EQ(c.status, -1);
  EXPECT_EQ(c.type, std::string(72, '?'));
  EXPECT_EQ(c.options[0], std::string(20, '?'));
  EXPECT_EQ(shownLines(), (Lines{"SN-curve named HLXC-I does not exist. Cannot get SN-curve data"}));
}

TEST_F(SnCurveTest, ThicknessCorrection) {
  int st = 99;
  // Three different values, so that a mixed-up order would show on reading back.
  std::array<float, 3> t{0.032f, 0.022f, 0.25f};
  EFTSNC("PUT", padded("HLXC-IV", 16), t, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(thickness("HLXC-IV"), t);
  // A first value of 0 or below stores three zeros.
  for (const float first : {0.0f, -0.01f}) {
    // The valid 0.5 and 0.25 have to go as well: the first value alone decides whether a
    // correction is stored.
    std::array<float, 3> z{first, 0.5f, 0.25f};
    EFTSNC("PUT", padded("HLXC-IV", 16), z, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(thickness("HLXC-IV"), (std::array<float, 3>{0, 0, 0}));
  }
  EXPECT_TRUE(shownLines().empty());
  // The missing curve is reported before an illegal action.
  EFTSNC("put", padded("NOCURVE", 16), t, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(shownLines(),
            (Lines{"NOCURVE is not an SN curve", "Cannot access thickness correction for NOCURVE"}));
  // An action in lower case is illegal; nothing is changed.
  t = {0.1f, 0.1f, 0.1f};
  // The row holds zeros from the loop above, so a stored 0.1 would show in the last check.
  EFTSNC("put", padded("HLXC-IV", 16), t, st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(shownLines(), (Lines{"PROGRAMMING ERROR: Illegal ACTION in EFTSNC",
                                 "EFTSNC called with ACTION: put, SNCNAM: HLXC-IV",
                                 "Cannot access thickness correction for HLXC-IV"}));
  EXPECT_EQ(thickness("HLXC-IV"), (std::array<float, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace wr::test
