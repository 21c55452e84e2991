// tests/database/dialogs/dacsgr_test.cpp: the graph pages: a table per page
// of fields → stored settings (or settings → fields) or the message, and
// the line-options page's choices of the run.
#include <array>
#include <string>
#include <vector>

#include "set_fixture.h"

namespace wr::test {
namespace {

// A row gives the settings stored beforehand, the fields of the dialog, the action code, the
// status, what to expect and the message. Filling is stored with a shift of 2: "Hollow" is
// alternative 1 and stored as 1 - 2 = -1, "Hatched" is 3 and stored as 1. A stored 2 would be
// alternative 4 of three, so the show ends there, with Col already filled and Fill still
// undefined.
const PageCase kHistogramCases[] = {
    {"ShowsColumnsAndFilling", {{"GRA HIS FILL", I(-1)}}, {{"Col", U()}, {"Fill", U()}}, "Set+Gra+His+Upd",
     0, {{"Col", I(20)}, {"Fill", T("Hollow")}}, ""},
    {"HatchedStoresOne", {}, {{"Col", I(8)}, {"Fill", T("Hatched")}}, "Set+Gra+His+Acc", 0,
     {{"GRA HIS COLU", I(8)}, {"GRA HIS FILL", I(1)}}, ""},
    {"StoredFillingOutOfRange", {{"GRA HIS FILL", I(2)}}, {{"Col", U()}, {"Fill", U()}}, "Set+Gra+His+Upd",
     1, {{"Col", I(20)}, {"Fill", U()}},
     "Alternative index out of range in DAPALT\n"
     " KEY: GRA HIS FILL     IALT: 4     Stored index: 2     Shift: 2\n"
     "Alternatives:\n     Hollow\n     Solid\n     Hatched\n"},
};

// The segment name is stored only when the same accept also reads "Segment Name" from Expl: with
// "Off", or with no Expl field in the dialog, "Pitch" stays. Abbreviations count if they fit one
// alternative, so "seg" stores 2, but "O" fits both "Off" and "On" and is refused. LabVis is read
// before LabVal and therefore keeps its new value 1.
const PageCase kPieCases[] = {
    {"ShowsTheDefaults", {},
     {{"Fill", U()}, {"Expl", U()}, {"SegNam", U()}, {"LabVis", U()}, {"LabOri", U()}, {"LabPos", U()},
      {"LabVal", U()}},
     "Set+Gra+Pie+Upd", 0,
     {{"Fill", T("Solid")}, {"Expl", T("Off")}, {"SegNam", T(" ")}, {"LabVis", T("Show")},
      {"LabOri", T("Horizontal")}, {"LabPos", T("Automatic")}, {"LabVal", T("On")}}, ""},
    {"OffKeepsTheSegmentName", {{"GRA PIE SEGM", T("Pitch")}, {"GRA PIE EXPL", I(2)}},
     {{"Expl", T("Off")}, {"SegNam", T("Heave")}}, "Set+Gra+Pie+Acc", 0,
     {{"GRA PIE EXPL", I(1)}, {"GRA PIE SEGM", T("Pitch")}}, ""},
    {"SegmentNameStoresTheName", {},
     {{"Fill", T("hatched")}, {"Expl", T("seg")}, {"SegNam", T("Heave")}, {"LabVis", T("Hide")},
      {"LabOri", T("Rot")}, {"LabPos", T("Inside")}, {"LabVal", T("Off")}},
     "Set+Gra+Pie+Acc", 0,
     {{"GRA PIE FILL", I(1)}, {"GRA PIE EXPL", I(2)}, {"GRA PIE SEGM", T("Heave")},
      {"GRA PIE LAB VIS", I(1)}, {"GRA PIE LAB ORI", I(2)}, {"GRA PIE LAB POS", I(3)},
      {"GRA PIE LAB VAL", I(1)}}, ""},
    {"WithoutExplodeTheNameIsKept", {{"GRA PIE SEGM", T("Pitch")}}, {{"SegNam", T("Heave")}},
     "Set+Gra+Pie+Acc", 0, {{"GRA PIE SEGM", T("Pitch")}}, ""},
    {"AmbiguousValueRefused", {}, {{"LabVis", T("Hide")}, {"LabVal", T("O")}}, "Set+Gra+Pie+Acc", 1,
     {{"GRA PIE LAB VIS", I(1)}, {"GRA PIE LAB VAL", I(2)}}, "", 1},
};

// Undefined throughout, so any value found after the update was put there by the page.
const Values kXFields{{"Format", U()}, {"Limit", U()}, {"Xmin", U()}, {"Xmax", U()},
                      {"Spac", U()},   {"TitTyp", U()}, {"Title", U()}};

// One key can hold values of several types: GRA X MIN is checked as double and as real, and GRA X
// TITLE holds the kind (1 default, 2 specified) beside the text. Limits are taken only with
// "Fixed", the title text only with "Specified". Fields are stored one by one with no undoing:
// with Xmin undefined the kind is already 1, while the spacing after it stays 1 despite "log". The
// Y and Z rows include X fields to show that a page leaves another axis alone.
const PageCase kAxisCases[] = {
    {"XShowsTheDefaults", {}, kXFields, "Set+Gra+Xax+Upd", 0,
     {{"Format", T("General")}, {"Limit", T("Free")}, {"Xmin", D(0.0)}, {"Xmax", D(1.0)},
      {"Spac", T("Linear")}, {"TitTyp", T("Default")}, {"Title", T(" ")}}, ""},
    {"FreeLeavesTheLimits", {}, {{"Limit", T("Free")}, {"Xmin", D(-5)}, {"Xmax", D(5)}}, "Set+Gra+Xax+Acc", 0,
     {{"GRA X FIX/FR", I(0)}, {"GRA X MIN", D(0.0)}, {"GRA X MIN", R(0.0f)}, {"GRA X MAX", D(1.0)}}, ""},
    {"FixedSetsBothLimitSettings", {}, {{"Limit", T("Fixed")}, {"Xmin", D(-5.5)}, {"Xmax", D(0.1)}},
     "Set+Gra+Xax+Acc", 0,
     {{"GRA X FIX/FR", I(1)}, {"GRA X MIN", D(-5.5)}, {"GRA X MIN", R(-5.5f)}, {"GRA X MAX", D(0.1)},
      {"GRA X MAX", R(0.1f)}}, ""},
    {"DefaultTitleKeepsTheText", {{"GRA X TITLE", T("Heave")}, {"GRA X TITLE", I(2)}},
     {{"TitTyp", T("Default")}, {"Title", T("Surge")}}, "Set+Gra+Xax+Acc", 0,
     {{"GRA X TITLE", I(1)}, {"GRA X TITLE", T("Heave")}}, ""},
    {"SpecifiedTitleStoresTheText", {}, {{"TitTyp", T("Specified")}, {"Title", T("Surge")}},
     "Set+Gra+Xax+Acc", 0, {{"GRA X TITLE", I(2)}, {"GRA X TITLE", T("Surge")}}, ""},
    {"ExponentialStoresThree", {}, {{"Format", T("Exponential")}, {"Spac", T("log")}}, "Set+Gra+Xax+Acc", 0,
     {{"GRA X DEC-FO", I(3)}, {"GRA X LOGLIN", I(2)}}, ""},
    {"GeneralStoresZero", {{"GRA X DEC-FO", I(2)}}, {{"Format", T("General")}}, "Set+Gra+Xax+Acc", 0,
     {{"GRA X DEC-FO", I(0)}}, ""},
    {"YPageKeepsTheYSettings", {},
     {{"Limit", T("Fixed")}, {"Ymin", D(2)}, {"Ymax", D(3)}, {"Xmin", D(9)}, {"Format", T("Integer")}},
     "Set+Gra+Yax+Acc", 0,
     {{"GRA Y FIX/FR", I(1)}, {"GRA Y MIN", D(2)}, {"GRA Y MAX", R(3.0f)}, {"GRA Y DEC-FO", I(1)},
      {"GRA X MIN", D(0)}, {"GRA X FIX/FR", I(0)}, {"GRA X DEC-FO", I(0)}}, ""},
    {"ZPageShowsTheZSettings", {{"GRA Z MAX", D(42)}, {"GRA Z FIX/FR", I(1)}},
     {{"Limit", U()}, {"Zmax", U()}, {"Xmax", U()}}, "Set+Gra+Zax+Upd", 0,
     {{"Limit", T("Fixed")}, {"Zmax", D(42)}, {"Xmax", U()}}, ""},
    {"UndefinedLimitRefusedAfterTheKind", {}, {{"Limit", T("Fixed")}, {"Xmin", U()}, {"Spac", T("log")}},
     "Set+Gra+Xax+Acc", 1, {{"GRA X FIX/FR", I(1)}, {"GRA X MIN", D(0)}, {"GRA X LOGLIN", I(1)}}, "", 1},
    {"XPageCodeOnTheYPageIsIllegal", {}, kXFields, "Set+Gra+Yax+Fil", 0, {},
     "Callback to S/R DACSGY is illegal. Action code:\nSet+Gra+Yax+Fil"},
};

// The test body is in dacset_test.cpp. The prefixes must differ, since the three tables share one
// suite.
INSTANTIATE_TEST_SUITE_P(Histogram, PageCaseTest, ::testing::ValuesIn(kHistogramCases), caseName);
INSTANTIATE_TEST_SUITE_P(Pie, PageCaseTest, ::testing::ValuesIn(kPieCases), caseName);
INSTANTIATE_TEST_SUITE_P(Axis, PageCaseTest, ::testing::ValuesIn(kAxisCases), caseName);

// Adds a reader for the arrays that hold one type code per line, and the page's fields in
// undefined state.
class LineOptionsTest : public SetCommandTest {
 protected:
  static std::vector<int> elements(std::string_view key) {
    // Elements that are not delivered would keep -99, which is none of the codes used here.
    std::vector<int> v(20, -99);
    int count = 0;
    int st = 0;
    DAGEIA(key, 20, 1, count, v, st);
    // Cut to the count reported, so comparing with a vector of 20 also checks the array's length.
    v.resize(static_cast<std::size_t>(count));
    return v;
  }
  static const Values& shownFields() {
    static const Values f{{"Marker", U()}, {"MSiz", U()}, {"LLiNo", U()},
                          {"LType", U()},  {"MLiNo", U()}, {"MType", U()}};
    return f;
  }
};

TEST_F(LineOptionsTest, ShowsTheDefaultsAndLineOneAtStart) {
  fill(shownFields());
  EXPECT_EQ(call("Set+Gra+LOp+Upd"), 0);
  // Curve lines and markers each have a line number of their own, and both start at 1.
  expectFields({{"Marker", I(1)}, {"MSiz", D(2.0)}, {"LLiNo", I(1)}, {"LType", T("Default")},
                {"MLiNo", I(1)}, {"MType", T("Default")}});
}

TEST_F(LineOptionsTest, TypeStoredForItsLineAndShownAgainWhateverTheArrayHolds) {
  fill({{"LLiNo", I(3)}, {"LType", T("Dash Dot")}});
  EXPECT_EQ(call("Set+Gra+LOp+Acc"), 0);
  std::vector<int> want(20, -1);
  want[2] = 5;
  EXPECT_EQ(elements("GRA LIN L-TY"), want);
  const std::array<int, 1> other{1};
  int st = 0;
  // Changes element 3 in the database behind the page's back. The update must still show "Dash
  // Dot", because the page shows the type chosen last in this run and does not read it back from
  // the array.
  DAPUIA("GRA LIN L-TY", 1, other, 3, st);
  fill(shownFields());
  EXPECT_EQ(call("Set+Gra+LOp+Upd"), 0);
  expectFields({{"LLiNo", I(3)}, {"LType", T("Dash Dot")}, {"MLiNo", I(1)}, {"MType", T("Default")}});
}

TEST_F(LineOptionsTest, MarkerTypesStoreTheirCodes) {
  const std::pair<const char*, int> cases[] = {{"Star", 8},   {"Diamond", 6}, {"Default", -1}, {"delta", 1},
                                               {"Square", 5}, {"Cross", 4},   {"Nabla", 2},    {"Plus", 3}};
  // Each type goes to a line of its own, so a code left by an earlier case cannot satisfy the
  // check.
  int line = 1;
  for (const auto& [type, code] : cases) {
    SCOPED_TRACE(type);
    fill({{"MLiNo", I(line)}, {"MType", T(type)}});
    EXPECT_EQ(call("Set+Gra+LOp+Acc"), 0);
    EXPECT_EQ(elements("GRA LIN M-TY")[static_cast<std::size_t>(line - 1)], code);
    ++line;
  }
}

TEST_F(LineOptionsTest, MarkerSizeSetsTheDoubleAndTheReal) {
  fill({{"Marker", I(0)}, {"MSiz", D(2.5)}});
  EXPECT_EQ(call("Set+Gra+LOp+Acc"), 0);
  // The one field MSiz feeds two values under the same key, a double and a real, and both have to
  // follow it.
  expectSettings({{"GRA LIN MARK", I(0)}, {"GRA LIN M-SI", D(2.5)}, {"GRA LIN M-SI", R(2.5f)}});
}

TEST_F(LineOptionsTest, UnmatchedTypeRefusedAfterWhatCameBefore) {
  // A first accept that succeeds, so that there is a last chosen type to show at the end.
  fill({{"LLiNo", I(2)}, {"LType", T("Solid")}});
  EXPECT_EQ(call("Set+Gra+LOp+Acc"), 0);
  fill({{"MSiz", D(4.0)}, {"LLiNo", I(4)}, {"LType", T("Wavy")}, {"MLiNo", I(5)}, {"MType", T("Star")}});
  EXPECT_EQ(call("Set+Gra+LOp+Acc"), 1);
  expectSettings({{"GRA LIN M-SI", D(4.0)}});
  EXPECT_EQ(elements("GRA LIN L-TY")[3], -1);
  EXPECT_EQ(elements("GRA LIN M-TY")[4], -1);
  // The line number read so far took effect; the type stays the last one chosen.
  fill(shownFields());
  EXPECT_EQ(call("Set+Gra+LOp+Upd"), 0);
  expectFields({{"LLiNo", I(4)}, {"LType", T("Solid")}, {"MLiNo", I(1)}});
}

}  // namespace
}  // namespace wr::test
