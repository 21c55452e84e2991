// tests/session/commands/change_test.cpp: CHANGE: the response-variable
// dialog kept in step with its cases, matrix elements, specific points and
// the wave-spectrum routines.
#include <gtest/gtest.h>

#include <array>

#include "commands_fixture.h"

namespace wr::test {
namespace {

// Exercises PCCHAF by storing objects, filling dialog fields, calling an action code and then
// reading fields, validity or stored data back. Tests that look at transfer functions build them
// with makeTrc and add cases with putCase, both of which write to the current data set, so the
// body is selected first. The buffer carries over between calls within a test, and VkAiClear is
// used where a field must not survive from the step before.
class ChangeTest : public CommandsTest {
 protected:
  // Stores a case of a single frequency whose real part is value, so the table shown later can be
  // recognised by that one number.
  static void putCase(std::string_view name, float dir, float fws, float value) {
    std::vector<float> f{0.5f}, re{value}, im{0};
    int n = 1, st = 0;
    RSTRCP(padded(name, 8), dir, fws, n, f, re, im, st);
    ASSERT_EQ(st, 0);
  }
};

TEST_F(ChangeTest, FroudeFieldValidityOnOpening) {
  select(2);
  makeTrc("HEAVE", "RIGID-MOTION", {{0, 0.0f}});
  putReal("Froud", 0);
  EXPECT_EQ(call("PCCHAF", "Cha+RVa+Upd"), 0);
  EXPECT_EQ(VkAiValidity("Froud"), 0);
  EXPECT_EQ(getText("Name"), "HEAVE");
  // HEAVE alone has only Froude number 0 and leaves the field at validity 0; a second variable
  // with a case at 0.2 turns it to -1.
  makeTrc("AAA", "RIGID-MOTION", {{0, 0.2f}});
  VkAiClear();
  putReal("Froud", 0);
  EXPECT_EQ(call("PCCHAF", "Cha+RVa+Upd"), 0);
  EXPECT_EQ(VkAiValidity("Froud"), -1);
}

TEST_F(ChangeTest, ADirectionShowsTheTableOfTheCurrentFroudeNumber) {
  select(2);
  makeTrc("ROLL", "RIGID-MOTION", {});
  putCase("ROLL", 0, 0.2f, 1.0f);
  putCase("ROLL", 90, 0.2f, 2.0f);
  // The buffered 0 matches neither stored case, both at 0.2, yet opening must show the table of
  // direction 0, whose real part is 1.
  putReal("Froud", 0);
  EXPECT_EQ(call("PCCHAF", "Cha+RVa+Upd"), 0);
  EXPECT_EQ(getReals("RPart"), (std::vector<float>{1.0f}));
  EXPECT_EQ(getText("Descr"), "Text of ROLL");
  putReal("WavDir", 90);
  EXPECT_EQ(call("PCCHAF", "Cha+RVa+Dir+Upd"), 0);
  EXPECT_EQ(getReals("RPart"), (std::vector<float>{2.0f}));
  VkAiClear();
  // With the buffer just cleared, the list of directions cannot lean on fields left by the earlier
  // calls.
  EXPECT_EQ(call("PCCHAF", "Cha+RVa+Dir+Fil"), 0);
  EXPECT_EQ(getReals("WavDir"), (std::vector<float>{0, 90}));
}

TEST_F(ChangeTest, NoResponseVariableTerminates) {
  select(2);
  EXPECT_EQ(call("PCCHAF", "Cha+RVa+Upd"), 1);
  EXPECT_TRUE(said("The CHANGE command is terminated"));
}

TEST_F(ChangeTest, SpecificPointNameMustBeFound) {
  int st = 0;
  std::vector<float> xyz{1, 2, 3};
  // The row goes into the common data set, still current after SetUp; selecting the body
  // afterwards makes the lookup cross data sets.
  addRow("SPP", "P1");
  select(2);
  VkAiClear();
  putText("Name", "NOPE");
  EXPECT_EQ(call("PCCHAF", "Cha+SPP+Nam+Upd"), 1);
  // The name is printed at its full width of 8, so NOPE is followed by four blanks of padding and
  // one separating blank.
  EXPECT_TRUE(said("Specific point named NOPE     does not exist")) << allLines();
  VkAiClear();
  putText("Name", "P1");
  EXPECT_EQ(call("PCCHAF", "Cha+SPP+Nam+Upd"), 0);
  float x = -1;
  XSGREA("XCoor", x, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(currentDirectory(), 2);
}

TEST_F(ChangeTest, RestoringElementChangesOnlyThatElement) {
  select(2);
  std::vector<std::string> text(2, std::string(72, ' '));
  int npar = 8, st = 0;
  std::vector<float> par(8);
  RSMACC("PUT", padded(" ", 8), padded("RESTORIN", 8), TextArray(std::span<std::string>(text)),
         npar, par, st);
  ASSERT_EQ(st, 0);
  std::array<float, 36> m{};
  // Each element holds its own index, so a write to the wrong place shows up as a mismatch at that
  // index.
  for (int k = 0; k < 36; ++k) m[static_cast<std::size_t>(k)] = static_cast<float>(k);
  RSMACP(padded(" ", 8), padded("RESTORIN", 8), 0.0f, 6, 6, m, st);
  ASSERT_EQ(st, 0);
  putText("MatTyp", "Restoring");
  // 23 means row 2, column 3. The matrix is stored by columns, so the index is (3 - 1) * 6 + (2 -
  // 1) = 13; swapping row and column would hit index 8.
  putInt("RElem", 23);
  putReal("RVal", 99.0f);
  EXPECT_EQ(call("PCCHAF", "Cha+Mat+Acc"), 0) << allLines();
  std::array<float, 36> got{};
  int rows = 6, cols = 6;
  RSMACD(padded(" ", 8), padded("RESTORIN", 8), 0.0f, rows, cols, got, st);
  ASSERT_EQ(st, 0);
  for (int k = 0; k < 36; ++k)
    EXPECT_EQ(got[static_cast<std::size_t>(k)], k == 2 * 6 + 1 ? 99.0f : static_cast<float>(k)) << k;
  // Clearing removes the 99 typed above, so RVal can only be filled from the stored matrix.
  VkAiClear();
  putInt("RElem", 23);
  EXPECT_EQ(call("PCCHAF", "Cha+Mat+REl+Upd"), 0);
  float v = 0;
  XSGREA("RVal", v, st);
  EXPECT_EQ(v, 99.0f);
  EXPECT_EQ(VkAiValidity("Body"), 0);
}

TEST_F(ChangeTest, MirrorFailureRefuses) {
  select(2);
  // A positive status from the mirror routine is a failure too: 7 has to come out of the callback
  // as 1.
  pcRoutines().MIRRVA = [](int, std::span<std::string>, int& st) { st = 7; };
  putText("Type", "Mirror");
  putNames("Names", {"HEAVE"});
  EXPECT_EQ(call("PCCHAF", "Cha+RVa+Acc"), 1);
}

TEST_F(ChangeTest, ActionCodes) {
  struct Case {
    const char* code;
    int status;
    bool illegal;
  };
  for (const Case& c : {Case{"Cha+RVa+Nam+Acc", 1, true}, Case{"Cha+Xyz+Upd", 0, false},
                        Case{"Cha+Xyz+Acc", 0, false}, Case{"Cha+WSP+Upd", 1, false},
                        Case{"Cha+SPP+Nam+Fil", 1, false}}) {
    // Without this the illegal line of the first case would still be found in the cases that
    // expect none.
    sessionLines().clear();
    EXPECT_EQ(call("PCCHAF", c.code), c.status) << c.code;
    EXPECT_EQ(illegal("PCCHAF"), c.illegal) << c.code;
  }
}

}  // namespace
}  // namespace wr::test
