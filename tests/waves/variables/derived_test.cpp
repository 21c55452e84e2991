// tests/waves/variables/derived_test.cpp: first-order derived variables:
// derivatives at zero and forward speed, linear combinations with their
// grid checks, user tables sorted into cases, the dialog's dispatch and its
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "waves/variables/variables_fixture.h"

namespace wr::test {
namespace {

class DerivedTest : public VariablesTest {
 protected:
  // CRERVA has no input argument besides the status, so the dialog fields must be in place before
  // this is called. The start value -9 shows up if the status is not written.
  static int create() {
    int st = -9;
    CRERVA(st);
    return st;
  }
};

TEST_F(DerivedTest, DerivativesAreTimesIOmegaAndMinusOmegaSquaredAtTheEncounterFrequency) {
  makeTrc("HEAVE", "RIGID-MOTION", 50.0f);
  // The frequencies are stored in descending order on purpose, since the derived variable has to
  // keep the order of its source.
  putTf("HEAVE", 0.0f, 0.0f, {2.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, -0.5f});
  putTf("HEAVE", 0.0f, 0.2f, {1.0f}, {1.0f}, {0.0f});
  putTf("HEAVE", 90.0f, 0.2f, {1.0f}, {1.0f}, {0.0f});
  int st = -9;
  RVDER1("VEL", "velocity", "HEAVE", st);
  ASSERT_EQ(st, 0);
  RVDER2("ACC", "acceleration", "HEAVE", st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(typeOf("VEL"), "RES-VAR-FIR-DER");
  EXPECT_EQ(typeOf("ACC"), "RES-VAR-SEC-DER");
  const Tf v = getTf("VEL", 0.0f);
  EXPECT_EQ(v.frq, (std::vector<float>{2.0f, 1.0f}));  // frequencies kept as stored
  // Multiplying by i times the frequency turns 1 + 0i at 2.0 into 0 + 2i, and 0.5 - 0.5i at 1.0
  // into 0.5 + 0.5i.
  EXPECT_EQ(v.re, (std::vector<float>{0.0f, 0.5f}));
  EXPECT_EQ(v.im, (std::vector<float>{2.0f, 0.5f}));
  const Tf a = getTf("ACC", 0.0f);
  // The factor is minus the frequency squared: -4 times 1 + 0i at 2.0, and -1 times 0.5 - 0.5i at
  // 1.0.
  EXPECT_EQ(a.re, (std::vector<float>{-4.0f, -0.5f}));
  EXPECT_EQ(a.im, (std::vector<float>{0.0f, 0.5f}));
  // Forward speed, heading 0: we = w + (U/g) w², U = Fn sqrt(g L).
  const float we = 1.0f + 0.2f * std::sqrt(9.81f * 100.0f) / 9.81f;
  // In numbers: U = 0.2 * sqrt(981) = 6.264, so the encounter frequency is 1 + 6.264 / 9.81 =
  // 1.6385. The velocity then has imaginary part 1.6385 and the acceleration real part -2.685.
  EXPECT_NEAR(getTf("VEL", 0.0f, 0.2f).im[0], we, 1e-5f);
  EXPECT_NEAR(getTf("ACC", 0.0f, 0.2f).re[0], -we * we, 1e-4f);
  // Beam seas: the wave frequency.
  EXPECT_NEAR(getTf("ACC", 90.0f, 0.2f).re[0], -1.0f, 1e-5f);
  // Without gravity there is no frequency of encounter:
  // refused, not taken at the wave frequency.
  DACHRC("GRAVITY", 0.0f);
  takeShown();
  RVDER2("ACC0", "acceleration", "HEAVE", st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(typeOf("ACC0"), "<none>");
  EXPECT_EQ(shownLines().back(), "No variable created");
  // Gravity is put back so that the next refusal can only come from the missing source.
  DACHRC("GRAVITY", 9.81f);
  // A missing source stores nothing.
  RVDER1("NONE1", "x", "NOSUCH", st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(typeOf("NONE1"), "<none>");
}

TEST_F(DerivedTest, CombinationAddsOnlyGridsThatAgreeWithinTheTolerance) {
  for (auto name : {"A", "B", "C", "D"}) makeTrc(name);
  for (float d : {0.0f, 90.0f}) {
    putTf("A", d, 0.0f, {0.5f, 1.0f}, {1.0f, 2.0f}, {3.0f, 4.0f});
    putTf("B", d, 0.0f, {0.5004f, 0.9996f}, {10.0f, 20.0f}, {30.0f, 40.0f});  // within 0.001
    // C agrees with A at 0 degrees and differs only at 90. A combination stored direction by
    // direction would already have written the first case before meeting the mismatch.
    putTf("C", d, 0.0f, {0.5f, d == 0.0f ? 1.0f : 1.01f}, {1.0f, 1.0f}, {1.0f, 1.0f});
  }
  putTf("D", 0.0f, 0.0f, {0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f});  // one direction only
  int st = -9;
  RVCOMB("SUM", "sum", names({"A", "B"}), std::vector<float>{2.0f, -0.5f}, 2, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(typeOf("SUM"), "RES-VAR-GENERAL");
  for (float d : {0.0f, 90.0f}) {
    const Tf s = getTf("SUM", d);
    // The result carries the frequencies of A, the first name, not those of B, which are off by
    // 0.0004.
    EXPECT_EQ(s.frq, (std::vector<float>{0.5f, 1.0f}));
    // 2 * 1 - 0.5 * 10 = -3 and 2 * 2 - 0.5 * 20 = -6; the imaginary parts follow in the same way.
    EXPECT_EQ(s.re, (std::vector<float>{-3.0f, -6.0f}));
    EXPECT_EQ(s.im, (std::vector<float>{-9.0f, -12.0f}));
  }
  // Another grid in one case, or another number of directions: refused as
  // a whole, nothing stored, never added index by index.
  for (auto other : {"C", "D"}) {
    takeShown();
    RVCOMB("BAD", "bad", names({"A", other}), std::vector<float>{1.0f, 1.0f}, 2, st);
    EXPECT_EQ(st, 1) << other;
    EXPECT_EQ(typeOf("BAD"), "<none>") << other;
    const auto lines = shownLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Combination terminated");
  }
}

TEST_F(DerivedTest, UserTablesAreSortedIntoCasesAndDirectionsRegistered) {
  VkAiClear();
  // The columns are parallel, one row per index. Rows 2 and 3 share direction 0 and must come back
  // in ascending frequency, 0.3 before 0.7, with their values moved along.
  putFields({{"UDir", std::vector<float>{90.0f, 0.0f, 0.0f}},
             {"UFreq", std::vector<float>{0.5f, 0.7f, 0.3f}},
             {"Real", std::vector<float>{1.0f, 2.0f, 3.0f}},
             {"Imag", std::vector<float>{-1.0f, -2.0f, -3.0f}}});
  int st = -9;
  RVUSER("USR", "typed", 25.0f, "Zero-speed", st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(typeOf("USR"), "RES-VAR-USER");
  expectDirections("USR", {0.0f, 90.0f});
  const Tf a = getTf("USR", 0.0f);
  EXPECT_EQ(a.frq, (std::vector<float>{0.3f, 0.7f}));
  EXPECT_EQ(a.re, (std::vector<float>{3.0f, 2.0f}));
  EXPECT_EQ(a.im, (std::vector<float>{-3.0f, -2.0f}));
  EXPECT_EQ(getTf("USR", 90.0f).im, (std::vector<float>{-1.0f}));
  std::string text(72, ' '), stats(8, ' ');
  float prob = -1.0f;
  RSFWDC("GET", 90.0f, FText(text), prob, FText(stats), st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(trimmedView(stats), "NONE");

  VkAiClear();
  // The speed-included table is read from fields with other names. Speed is a further sorting key:
  // row 2 forms a case at speed 0, while rows 3 and 1 form one at 0.1.
  putFields({{"SFronu", std::vector<float>{0.1f, 0.0f, 0.1f}},
             {"SUDir", std::vector<float>{180.0f, 180.0f, 180.0f}},
             {"SUFreq", std::vector<float>{0.9f, 0.4f, 0.2f}},
             {"SReal", std::vector<float>{1.0f, 2.0f, 3.0f}},
             {"SImag", std::vector<float>{0.0f, 0.0f, 0.0f}}});
  RVUSER("USRF", "typed", 0.0f, "Speed-included", st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(getTf("USRF", 180.0f, 0.0f).re, (std::vector<float>{2.0f}));
  EXPECT_EQ(getTf("USRF", 180.0f, 0.1f).frq, (std::vector<float>{0.2f, 0.9f}));
  EXPECT_EQ(getTf("USRF", 180.0f, 0.1f).re, (std::vector<float>{3.0f, 1.0f}));
  std::vector<int> speeds(50);
  int count = 0;
  DAGEIA("FORWARD SPEED", 50, 1, count, speeds, st);
  EXPECT_EQ(speeds[1], 2);

  // Columns of different lengths or no rows at all: nothing stored.
  for (auto imag : {std::vector<float>{1.0f}, std::vector<float>{}}) {
    // Clearing first keeps the columns of the previous table from filling in for this one. The
    // first pass has one imaginary value for two rows, the second has four empty columns.
    VkAiClear();
    putFields({{"UDir", imag.empty() ? imag : std::vector<float>{0.0f, 0.0f}},
               {"UFreq", imag.empty() ? imag : std::vector<float>{0.1f, 0.2f}},
               {"Real", imag.empty() ? imag : std::vector<float>{1.0f, 1.0f}},
               {"Imag", imag}});
    RVUSER("EMPTY", "none", 0.0f, "Zero-speed", st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(typeOf("EMPTY"), "<none>");
  }
}

TEST_F(DerivedTest, GroupSortOrdersTheSecondKeyWithinRunsOfTheFirst) {
  std::vector<float> k1{0.0f, 0.005f, 90.0f, 90.0f};
  std::vector<float> k2{3.0f, 1.0f, 2.0f, 2.0f};
  std::vector<int> idx(4);
  SRTGRP(1, 0.01f, 4, k1, k2, idx);
  // 0 and 0.005 differ by less than 0.01 and form one run, so 3 and 1 change places. The equal
  // keys 2 and 2 in the second run keep their order, as positions 3 and 4 show.
  EXPECT_EQ(k2, (std::vector<float>{1.0f, 3.0f, 2.0f, 2.0f}));
  EXPECT_EQ(idx, (std::vector<int>{2, 1, 3, 4}));
  k2 = {1.0f, 3.0f, 2.0f, 5.0f};
  // Option 2 sorts descending, again only inside the runs: 1, 3 becomes 3, 1 and 2, 5 becomes 5,
  // 2.
  SRTGRP(2, 0.01f, 4, k1, k2, idx);
  EXPECT_EQ(k2, (std::vector<float>{3.0f, 1.0f, 5.0f, 2.0f}));
}

// The accepted dialog: each refusal says why, returns 1 and stores nothing.
TEST_F(DerivedTest, DialogRefusalsAndDispatch) {
  makeTrc("HEAVE");
  putTf("HEAVE", 0.0f, 0.0f, {2.0f}, {1.0f}, {0.0f});
  struct Case {
    std::vector<Field> fields;
    int status;
    std::string last;  // last line shown
    std::string created;
  };
  // The order of the cases matters: the first creates NEW, and the second is refused because that
  // name is then taken.
  const std::vector<Case> cases{
      {{{"RType", std::string("First Derivated")}, {"FirNam", std::string("HEAVE")}}, 0, "", "NEW"},
      {{{"RType", std::string("Second Derivated")}, {"SecNam", std::string("heave")}}, 1,
       "Combination terminated", ""},  // NEW exists now
      {{{"Name", std::string("OTHER")}, {"RType", std::string("First Derivated")},
        {"FirNam", std::string("NOSUCH")}}, 1, "Derivation terminated", ""},
      {{{"Name", std::string("OTHER")}, {"RType", std::string("Combined Motion")},
        {"PoiNam", std::string("NOPOINT")}}, 1, "Please use the CREATE SPECIFIC-POINT command", ""},
      {{{"Name", std::string(" ")}, {"RType", std::string("First Derivated")}}, 1,
       "No variable created", ""},
  };
  for (const Case& c : cases) {
    VkAiClear();
    putFields({{"Order", std::string("1st Order")}, {"Name", std::string("new")},
               {"Descr", std::string("derived")}});
    // Put after the common fields so that a case can replace the default name, as those using
    // OTHER do.
    putFields(c.fields);
    takeShown();
    EXPECT_EQ(create(),
              c.status)
        << c.last;
    const auto lines = shownLines();
    // An empty text means that the message is not checked, as for the case that succeeds.
    if (!c.last.empty()) {
      ASSERT_FALSE(lines.empty()) << c.last;
      EXPECT_EQ(lines.back(), c.last);
    }
    if (!c.created.empty()) {
      EXPECT_EQ(typeOf(c.created), "RES-VAR-FIR-DER");
    }
  }
  EXPECT_EQ(typeOf("OTHER"), "<none>");
  // NEW still holds the first derivative, i * 2 * 1. Had the refused second derivative replaced
  // it, the imaginary part would be 0.
  EXPECT_EQ(getTf("NEW", 0.0f).im, (std::vector<float>{2.0f}));
}

}  // namespace
}  // namespace wr::test
