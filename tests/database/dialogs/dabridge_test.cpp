// tests/database/dialogs/dabridge_test.cpp: the dialog bridges on their own:
// statuses, cleared values, toggles, option lists with shifts, missing
// settings and paths.
#include <array>
#include <string>

#include "set_fixture.h"

namespace wr::test {
namespace {

// An alternative's index is its position counted from 1, so "File" is 2 when no shift applies.
constexpr std::array<std::string_view, 2> kTwo{"Screen", "File"};
// "Dashed" and "Dash Dot" share their first four letters, which the ambiguity test below depends
// on.
constexpr std::array<std::string_view, 3> kThree{"Dashed", "Dash Dot", "Dotted"};

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class BridgeTest : public SetCommandTest {};

TEST_F(BridgeTest, FieldNotInTheDialogChangesNothingAndGetsGiveClearedValues) {
  fill({{"Other", I(1)}});
  int st = 9;
  for (auto put : {&DAPLOG, &DAPINT, &DAPREA, &DAPDBL, &DAPTXT}) {
    // Reset before each call to a status that no bridge is expected to return, so a bridge that
    // leaves st alone fails the check.
    st = 9;
    put("Colour", "DISP COLOUR", st);
    EXPECT_EQ(st, -1);
  }
  DAPALT("Dest", "DISP DESTINA", 0, 2, kTwo, st);
  EXPECT_EQ(st, -1);
  bool b = true;
  int i = 5;
  float r = 5;
  double d = 5;
  // The ten x's must come back as ten blanks: clearing a text overwrites its whole length.
  std::string t(10, 'x');
  DAGLOG("Colour", "DISP COLOUR", b, st);
  EXPECT_EQ(st, -1);
  DAGINT("Left", "DISP WI LEFT", i, st);
  DAGREA("Smm", "DRAW FONT MM", r, st);
  DAGDBL("MSiz", "GRA LIN M-SI", d, st);
  DAGTXT("Name", "COMPANY NAME", FText(t), st);
  EXPECT_EQ(st, -1);
  DAGPTH("Name", "FIL PRT NAME", FText(t), st);
  EXPECT_EQ(st, -1);
  int index = 7;
  DAGALT("Dest", "DISP DESTINA", 0, 2, kTwo, index, st);
  EXPECT_EQ(st, -1);
  EXPECT_FALSE(b);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(t, std::string(10, ' '));
  EXPECT_EQ(index, 0);
  // The failed puts must not have created the field as a side effect.
  EXPECT_EQ(VkAiKeyType("Colour"), std::nullopt);
  expectSettings({{"DISP COLOUR", I(1)}, {"DISP DESTINA", I(1)}, {"DISP WI LEFT", I(60)}});
}

TEST_F(BridgeTest, ToggleShowsOnOnlyForOne) {
  // On means equal to 1, not nonzero: -1 and 2 both show as 0.
  const std::pair<int, int> cases[] = {{1, 1}, {0, 0}, {-1, 0}, {2, 0}};
  for (const auto& [stored, shown] : cases) {
    DACHIC("DISP COLOUR", stored);
    fill({{"Colour", U()}});
    int st = 9;
    DAPLOG("Colour", "DISP COLOUR", st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(field("Colour"), I(shown)) << stored;
  }
}

TEST_F(BridgeTest, OptionShiftCountsTheStoredValueFromZero) {
  DACHIC("DISP DESTINA", 0);
  fill({{"Dest", U()}});
  int st = 9;
  // The shift is added to the stored value to find the alternative: 0 + 1 = 1, which is "Screen".
  DAPALT("Dest", "DISP DESTINA", 1, 2, kTwo, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(field("Dest"), T("Screen"));
  fill({{"Dest", T("FILE")}});
  int index = 0;
  // The way back subtracts the shift: "FILE" is alternative 2, so index returns 2 while 2 - 1 = 1
  // is stored.
  DAGALT("Dest", "DISP DESTINA", 1, 2, kTwo, index, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(getInt("DISP DESTINA"), 1);
}

TEST_F(BridgeTest, OptionTextMatchingTwoAlternativesKeepsTheSetting) {
  // Starts at 3 so that storing either match of the ambiguous text, 1 or 2, would be noticed.
  DACHIC("DISP DESTINA", 3);
  fill({{"Dest", T("Dash")}});  // abbreviates "Dashed" and "Dash Dot"
  int index = 0;
  int st = 9;
  DAGALT("Dest", "DISP DESTINA", 0, 3, kThree, index, st);
  EXPECT_EQ(st, 3);
  EXPECT_EQ(index, -2);
  EXPECT_EQ(getInt("DISP DESTINA"), 3);
  fill({{"Dest", T("dash dot")}});
  DAGALT("Dest", "DISP DESTINA", 0, 3, kThree, index, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(getInt("DISP DESTINA"), 2);
  // A count below the list's length offers only the first alternatives.
  fill({{"Dest", T("Dotted")}});
  DAGALT("Dest", "DISP DESTINA", 0, 2, kThree, index, st);
  EXPECT_EQ(st, 3);
}

TEST_F(BridgeTest, ReadFailuresLeaveTheSettingUnchanged) {
  int v = 0;
  int st = 9;
  // An undefined field gives status 1; a field holding another type gives 2, in both directions
  // and for option lists too.
  fill({{"Left", U()}});
  DAGINT("Left", "DISP WI LEFT", v, st);
  EXPECT_EQ(st, 1);
  fill({{"Left", T("10")}});
  DAGINT("Left", "DISP WI LEFT", v, st);
  EXPECT_EQ(st, 2);
  fill({{"Left", T("Screen")}});
  DAPINT("Left", "DISP WI LEFT", st);
  EXPECT_EQ(st, 2);
  fill({{"Dest", I(1)}});
  int index = 0;
  DAGALT("Dest", "DISP DESTINA", 0, 2, kTwo, index, st);
  EXPECT_EQ(st, 2);
  expectSettings({{"DISP WI LEFT", I(60)}, {"DISP DESTINA", I(1)}});
}

TEST_F(BridgeTest, MissingSettingShowsTheValueReadLast) {
  fill({{"A", U()}, {"B", U()}});
  int st = 9;
  // Has to run first: it reads 100, which the next call shows for the key it cannot find, still
  // with status 0.
  DAPINT("A", "DISP WI TOP", st);
  DAPINT("B", "NO SUCH KEY", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(field("B"), I(100));
  EXPECT_NE(messages(), "");  // the store reports the missing key
}

TEST_F(BridgeTest, PathUpToWhatItsSettingHoldsIsStored) {
  const std::string p80(80, 'q');
  std::string value(80, 'x');
  int st = 9;
  fill({{"Prfx", T(p80 + "   ")}});  // trailing blanks do not count
  DAGPTH("Prfx", "FIL PRT PRFX", FText(value), st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(value, p80);
  expectSettings({{"FIL PRT PRFX", T(p80)}});
  // A leading blank does count, making 81 characters. The caller's text is cleared, while the
  // setting keeps the path stored above.
  fill({{"Prfx", T(" " + p80)}});
  DAGPTH("Prfx", "FIL PRT PRFX", FText(value), st);
  EXPECT_EQ(st, 4);
  EXPECT_EQ(value, std::string(80, ' '));
  expectSettings({{"FIL PRT PRFX", T(p80)}});
  EXPECT_NE(messages().find("has 81 characters"), std::string::npos);
}

}  // namespace
}  // namespace wr::test
