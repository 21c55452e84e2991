// tests/database/dialogs/dacspg_test.cpp: the display, drawing, plot, title
// and company-name pages: a table per page of fields → stored settings (or
// settings → fields) or the message, and the device lists.
#include <array>
#include <string>

#include "common/callit.h"
#include "set_fixture.h"

namespace wr::test {
namespace {

// A show that ends early leaves the remaining fields undefined, which is how the rows tell where
// it stopped.
const Values kDisplayFields{{"Colour", U()}, {"Devic", U()}, {"Dest", U()}, {"Left", U()},
                            {"Right", U()},  {"Bottom", U()}, {"Top", U()}};

// The accept takes colour, destination, device and then the borders, and what was stored before a
// refusal stays: with the device "UNKNOWN", colour 0 and destination 2 are kept while Left remains
// 60. The toggle is not symmetric: a stored 7 shows as 0, but a field value of 5 is stored as 1. A
// code outside the list, such as destination 3 of two, ends the show with status 1, whereas a
// device that is not offered shows as "UNKNOWN" with status 0.
const PageCase kDisplayCases[] = {
    {"ShowsTheDefaults", {}, kDisplayFields, "Set+Dis+Upd", 0,
     {{"Colour", I(1)}, {"Devic", T("DUMMY")}, {"Dest", T("Screen")}, {"Left", I(60)},
      {"Right", I(120)}, {"Bottom", I(40)}, {"Top", I(100)}}, ""},
    {"ShowsStoredValues", {{"DISP COLOUR", I(7)}, {"DISP DESTINA", I(2)}, {"DISP WI TOP", I(90)}},
     kDisplayFields, "Set+Dis+Upd", 0,
     {{"Colour", I(0)}, {"Dest", T("File")}, {"Top", I(90)}}, ""},
    {"DeviceNotOfferedShowsUnknown", {{"DISP DEVICE", I(99)}}, kDisplayFields, "Set+Dis+Upd", 0,
     {{"Devic", T("UNKNOWN")}}, ""},
    {"FieldsNotInTheDialogAreSkipped", {}, {{"Colour", U()}, {"Top", U()}}, "Set+Dis+Upd", 0,
     {{"Colour", I(1)}, {"Top", I(100)}, {"Devic", None()}, {"Left", None()}}, ""},
    {"StoredCodeOutOfRangeEndsTheShow", {{"DISP DESTINA", I(3)}}, kDisplayFields, "Set+Dis+Upd", 1,
     {{"Colour", I(1)}, {"Dest", U()}, {"Left", U()}}, "Alternative index out of range in DAPALT"},
    {"FieldOfAnotherTypeEndsTheShow", {}, {{"Left", T("x")}, {"Top", U()}}, "Set+Dis+Upd", 1,
     {{"Left", T("x")}, {"Top", U()}}, "contains TXT data, not INT data"},
    {"StoresEveryField", {},
     {{"Colour", I(0)}, {"Devic", T("dummy")}, {"Dest", T("fi")}, {"Left", I(10)},
      {"Right", I(110)}, {"Bottom", I(5)}, {"Top", I(95)}},
     "Set+Dis+Acc", 0,
     {{"DISP COLOUR", I(0)}, {"DISP DEVICE", I(1)}, {"DISP DESTINA", I(2)}, {"DISP WI LEFT", I(10)},
      {"DISP WI RIGH", I(110)}, {"DISP WI BOTT", I(5)}, {"DISP WI TOP", I(95)}}, ""},
    {"ToggleOnStoresOne", {{"DISP COLOUR", I(0)}}, {{"Colour", I(5)}}, "Set+Dis+Acc", 0,
     {{"DISP COLOUR", I(1)}}, ""},
    {"UnknownDeviceRefusedAfterColourAndDestination", {},
     {{"Colour", I(0)}, {"Devic", T("UNKNOWN")}, {"Dest", T("File")}, {"Left", I(10)}},
     "Set+Dis+Acc", 1,
     {{"DISP COLOUR", I(0)}, {"DISP DESTINA", I(2)}, {"DISP DEVICE", I(1)}, {"DISP WI LEFT", I(60)}},
     "The display device UNKNOWN is not offered here:\nchoose one of the display devices listed\n", 2},
    {"NoDeviceChosenRefusedWithItsReason", {}, {{"Colour", I(0)}, {"Devic", U()}}, "Set+Dis+Acc", 1,
     {{"DISP COLOUR", I(0)}, {"DISP DEVICE", I(1)}},
     "No display device is chosen:\nchoose one of the display devices listed\n", 1},
    {"UnmatchedDestinationRefused", {}, {{"Colour", I(0)}, {"Dest", T("Printer")}, {"Left", I(10)}},
     "Set+Dis+Acc", 1, {{"DISP COLOUR", I(0)}, {"DISP DESTINA", I(1)}, {"DISP WI LEFT", I(60)}}, "", 1},
    {"EmptyBorderRefused", {}, {{"Left", U()}, {"Right", I(100)}}, "Set+Dis+Acc", 1,
     {{"DISP WI LEFT", I(60)}, {"DISP WI RIGH", I(120)}}, ""},
    {"OtherEventReportedAsIllegal", {}, kDisplayFields, "Set+Dis+Hlp", 0, {{"DISP COLOUR", I(1)}},
     "Callback to S/R DACSDI is illegal. Action code:\nSet+Dis+Hlp"},
};

// Size decides which of the two last fields the accept reads: Smm or Sfa.
const Values kDrawFields{{"Grid", U()}, {"Frame", U()}, {"Char", U()}, {"Font", U()},
                         {"Size", U()}, {"Smm", U()},   {"Sfa", U()}};

// The codes do not start alike: "Hardware" is 0 and "Software" 1, fonts count from 0 with
// "Simple", and size is 1 for "Absolute" and 2 for "Relative". With "Relative" the 9.0 in Smm is
// ignored and the width stays 2.0; with "Absolute" it is the factor that stays. "roman i" fits one
// font and stores 3, but "Roman" fits several, so the accept stops after grid and frame and the
// size remains 2.
const PageCase kDrawingCases[] = {
    {"ShowsTheDefaults", {}, kDrawFields, "Set+Dra+Upd", 0,
     {{"Grid", I(1)}, {"Frame", I(0)}, {"Char", T("Software")}, {"Font", T("Simple")},
      {"Size", T("Relative")}, {"Smm", R(2.0f)}, {"Sfa", R(1.0f)}}, ""},
    {"HardwareShownForZero", {{"DRAW CHARACT", I(0)}, {"DRAW FONT", I(4)}}, kDrawFields,
     "Set+Dra+Upd", 0, {{"Char", T("Hardware")}, {"Font", T("Roman Bold")}}, ""},
    {"SoftwareStoresOne", {{"DRAW CHARACT", I(0)}}, {{"Char", T("Software")}}, "Set+Dra+Acc", 0,
     {{"DRAW CHARACT", I(1)}}, ""},
    {"HardwareAbbreviatedStoresZero", {}, {{"Char", T("hard")}, {"Font", T("roman i")}},
     "Set+Dra+Acc", 0, {{"DRAW CHARACT", I(0)}, {"DRAW FONT", I(3)}}, ""},
    {"RelativeTakesOnlyTheFactor", {{"DRAW FONT SZ", I(1)}},
     {{"Size", T("Relative")}, {"Smm", R(9.0f)}, {"Sfa", R(1.5f)}}, "Set+Dra+Acc", 0,
     {{"DRAW FONT SZ", I(2)}, {"DRAW FONT FA", R(1.5f)}, {"DRAW FONT MM", R(2.0f)}}, ""},
    {"AbsoluteTakesOnlyTheWidth", {},
     {{"Size", T("Absolute")}, {"Smm", R(3.5f)}, {"Sfa", R(9.0f)}}, "Set+Dra+Acc", 0,
     {{"DRAW FONT SZ", I(1)}, {"DRAW FONT MM", R(3.5f)}, {"DRAW FONT FA", R(1.0f)}}, ""},
    {"AmbiguousFontRefusedAfterEarlierFields", {},
     {{"Grid", I(0)}, {"Frame", I(1)}, {"Font", T("Roman")}, {"Size", T("Absolute")}},
     "Set+Dra+Acc", 1,
     {{"DRAW GRID", I(0)}, {"DRAW FRAME", I(1)}, {"DRAW FONT", I(0)}, {"DRAW FONT SZ", I(2)}}, "", 2},
};

// Form and the file fields are shown by the same update, though they belong to different settings.
const Values kPlotFields{{"Colour", U()}, {"Prfx", U()}, {"Name", U()}, {"Form", U()}, {"Page", U()}};
// Exactly as long as the path and title settings can hold; one more character takes the other
// branch.
const std::string k80(80, 'p');

// The accept goes through colour, format, page size, prefix and name. A refused format therefore
// leaves the page size at 4, and a refused prefix comes after page size 3 is stored but before the
// name, which stays "MODEL". The page size is stored as the number in its name: "a2" gives 2. A
// path of 80 characters is stored; 80 plus "/" makes 81 and is refused whole, not shortened, since
// a cut path would name another place.
const PageCase kPlotCases[] = {
    {"ShowsTheDefaults", {}, kPlotFields, "Set+Plo+Upd", 0,
     {{"Colour", I(0)}, {"Prfx", T("/data/run/")}, {"Name", T("MODEL")}, {"Form", T("UNKNOWN")},
      {"Page", T("A4")}}, ""},
    {"StoresColourPageAndFile", {},
     {{"Colour", I(1)}, {"Page", T("a2")}, {"Prfx", T("/plots/")}, {"Name", T("Run7")}},
     "Set+Plo+Acc", 0,
     {{"PLOT COLOUR", I(1)}, {"PLOT PAGE-SI", I(2)}, {"FIL PLO PRFX", T("/plots/")},
      {"FIL PLO NAME", T("Run7")}}, ""},
    {"A4StoresFour", {{"PLOT PAGE-SI", I(1)}}, {{"Page", T("A4")}}, "Set+Plo+Acc", 0,
     {{"PLOT PAGE-SI", I(4)}}, ""},
    {"FormatNotOfferedRefusedAfterColour", {}, {{"Colour", I(1)}, {"Form", T("POSTSCRIPT")}, {"Page", T("A1")}},
     "Set+Plo+Acc", 1, {{"PLOT COLOUR", I(1)}, {"PLOT DEVICE", I(0)}, {"PLOT PAGE-SI", I(4)}},
     "The plot format POSTSCRIPT is not offered here:\nchoose one of the plot formats listed\n", 1},
    {"NameOf80CharactersStored", {}, {{"Name", T(k80)}}, "Set+Plo+Acc", 0, {{"FIL PLO NAME", T(k80)}}, ""},
    {"PrefixLongerThanItsSettingRefused", {},
     {{"Page", T("A3")}, {"Prfx", T(k80 + "/")}, {"Name", T("Run7")}}, "Set+Plo+Acc", 1,
     {{"PLOT PAGE-SI", I(3)}, {"FIL PLO PRFX", T("/data/run/")}, {"FIL PLO NAME", T("MODEL")}},
     "The path in field Prfx has 81 characters; its setting holds at most 80.\n"
     "Setting FIL PLO PRFX is not changed.", 1},
};

// Title lines and the company name share one routine, so an unknown company-name code is reported
// by DACSTX. Unlike paths, a title that is too long is cut and accepted: of 83 characters the
// first 80 are stored, with a message and status 0. Leading blanks are kept, as in "  C", and an
// empty text replaces the old one instead of being skipped. A line with no field in the dialog,
// such as Line3 in the first row, is not created.
const PageCase kTitleCases[] = {
    {"ShowsTheTitleLines",
     {{"TITLE USER 1", T("First")}, {"TITLE USER 2", T("Second")}, {"TITLE USER 4", T("Fourth")}},
     {{"Line1", U()}, {"Line2", U()}, {"Line4", U()}}, "Set+Tit+Upd", 0,
     {{"Line1", T("First")}, {"Line2", T("Second")}, {"Line3", None()}, {"Line4", T("Fourth")}}, ""},
    {"ShowsTheCompanyName", {{"COMPANY NAME", T("Yard & Co")}}, {{"Name", U()}}, "Set+Cmp+Upd", 0,
     {{"Name", T("Yard & Co")}}, ""},
    {"StoresTheTitleLines", {{"TITLE USER 3", T("old")}},
     {{"Line1", T("A")}, {"Line2", T("")}, {"Line3", T("  C")}, {"Line4", T("D")}}, "Set+Tit+Acc", 0,
     {{"TITLE USER 1", T("A")}, {"TITLE USER 2", T("")}, {"TITLE USER 3", T("  C")}, {"TITLE USER 4", T("D")}},
     ""},
    {"EmptyCompanyNameStoresBlanks", {{"COMPANY NAME", T("Yard")}}, {{"Name", T("")}}, "Set+Cmp+Acc", 0,
     {{"COMPANY NAME", T("")}}, ""},
    {"TitleLongerThanItsSettingStoresItsStart", {}, {{"Line1", T(k80 + "xyz")}}, "Set+Tit+Acc", 0,
     {{"TITLE USER 1", T(k80)}}, "truncated to 80 characters"},
    {"OtherCodeReportedAsIllegal", {}, {{"Name", U()}}, "Set+Cmp+Fil", 0, {},
     "Callback to S/R DACSTX is illegal. Action code:\nSet+Cmp+Fil"},
};

// A new row in a table becomes a test without further code; caseName supplies the last part of its
// name.
INSTANTIATE_TEST_SUITE_P(Display, PageCaseTest, ::testing::ValuesIn(kDisplayCases), caseName);
INSTANTIATE_TEST_SUITE_P(Drawing, PageCaseTest, ::testing::ValuesIn(kDrawingCases), caseName);
INSTANTIATE_TEST_SUITE_P(Plot, PageCaseTest, ::testing::ValuesIn(kPlotCases), caseName);
INSTANTIATE_TEST_SUITE_P(Title, PageCaseTest, ::testing::ValuesIn(kTitleCases), caseName);

// The device lists with the screen driver linked as well: display devices
// "WINDOWS" (72) and "DUMMY" (1), hardcopy devices "POSTSCRIPT" (90) and
// "CGM-BINARY" (335).
void linkedDrivers(int device, int& status) {
  // Status 1 reports a driver as linked, -1 as not linked. The probe answers for 35 although
  // CGM-BINARY is listed and stored as 335, so the number in the setting is not always the one to
  // accept here.
  status = (device == 72 || device == 1 || device == 90 || device == 35) ? 1 : -1;
}

// Replaces the set of linked drivers, so that the lists offer more than one device and a choice
// can change something.
class DeviceListTest : public SetCommandTest {
 protected:
  void SetUp() override {
    // The session starts before the wider set of drivers is installed, so DUMMY is still the
    // default display device when a test begins.
    SetCommandTest::SetUp();
    // The reset comes before the new probe here and wherever a test swaps the drivers again.
    resetCallitForTest();
    installDriverProbe(&linkedDrivers);
  }
  static std::vector<std::string> list(const std::string& ident) {
    VkTextVec v;
    VkAiGetTvc(ident, v);
    std::vector<std::string> r;
    for (const VkText& t : v) r.push_back(t ? *t : "<none>");
    return r;
  }
  // Returns the number of the device that GRDVCE gives for the keyword, or 0 if it writes none.
  // The arrays have room for one device, which is enough for the two default keywords.
  static int defaultDevice(std::string_view keyword) {
    std::array<std::string, 1> names{std::string(20, ' ')};
    std::array<int, 1> numbers{0};
    int n = 0;
    int st = 0;
    GRDVCE(keyword, names, numbers, 1, n, st);
    return numbers[0];
  }
};

TEST_F(DeviceListTest, DisplayListOffersTheLinkedDevicesAndTheChosenOneBecomesTheDefault) {
  fill({});
  EXPECT_EQ(call("Set+Dis+Dev+Fil"), 0);
  EXPECT_EQ(list("Devic"), (std::vector<std::string>{"WINDOWS", "DUMMY"}));
  // Typed in another letter case than the listed "WINDOWS", and still matched.
  fill({{"Devic", T("Windows")}});
  EXPECT_EQ(call("Set+Dis+Acc"), 0);
  EXPECT_EQ(getInt("DISP DEVICE"), 72);
  // Accepting a device does two things: it stores the number and makes the device the session's
  // default.
  EXPECT_EQ(defaultDevice("DISPLAY-DEFAULT"), 72);
  // Going back to DUMMY shows that the default follows every choice and not just the first.
  fill({{"Devic", T("dummy")}});
  EXPECT_EQ(call("Set+Dis+Acc"), 0);
  EXPECT_EQ(getInt("DISP DEVICE"), 1);
  EXPECT_EQ(defaultDevice("DISPLAY-DEFAULT"), 1);
  fill({{"Devic", U()}});
  EXPECT_EQ(call("Set+Dis+Upd"), 0);
  expectFields({{"Devic", T("DUMMY")}});
  EXPECT_EQ(messages(), "");
}

// A database made on the desktop, in line mode: its screen device (72) is
// not offered, and the session draws on DUMMY in its place (the start made
// DUMMY the default). The page shows DUMMY, so its defaults are accepted,
// and accepting DUMMY keeps the stored screen device for the desktop.
TEST_F(DeviceListTest, AStoredDeviceNotOfferedHereShowsItsStandInAndStaysStored) {
  resetCallitForTest();
  // Takes the screen driver (72) away again: only DUMMY and POSTSCRIPT are left.
  installDriverProbe([](int device, int& status) { status = device == 1 || device == 90 ? 1 : -1; });
  EXPECT_EQ(defaultDevice("DISPLAY-DEFAULT"), 1);
  store({{"DISP DEVICE", I(72)}});
  fill({{"Colour", U()}, {"Devic", U()}, {"Dest", U()}});
  EXPECT_EQ(call("Set+Dis+Upd"), 0);
  expectFields({{"Devic", T("DUMMY")}});
  fill({{"Colour", I(1)}, {"Devic", T("DUMMY")}, {"Dest", T("File")}});
  EXPECT_EQ(call("Set+Dis+Acc"), 0);
  // The destination changed to 2, so the accept did run through; the 72 was left alone on purpose
  // and not because of a refusal.
  expectSettings({{"DISP DEVICE", I(72)}, {"DISP DESTINA", I(2)}});
  EXPECT_EQ(defaultDevice("DISPLAY-DEFAULT"), 1);
  EXPECT_EQ(messages(), "");
  // The plot page has no stand-in: a stored format not offered shows as
  // UNKNOWN.
  store({{"PLOT DEVICE", I(6)}});
  fill({{"Form", U()}});
  EXPECT_EQ(call("Set+Plo+Upd"), 0);
  expectFields({{"Form", T("UNKNOWN")}});
}

TEST_F(DeviceListTest, PlotFormatListAndChoice) {
  fill({});
  EXPECT_EQ(call("Set+Plo+For+Fil"), 0);
  EXPECT_EQ(list("Form"), (std::vector<std::string>{"POSTSCRIPT", "CGM-BINARY"}));
  // "cgm" fits one of the two formats offered, so the abbreviation is enough.
  fill({{"Form", T("cgm")}, {"Page", T("A5")}});
  EXPECT_EQ(call("Set+Plo+Acc"), 0);
  EXPECT_EQ(getInt("PLOT DEVICE"), 335);
  EXPECT_EQ(getInt("PLOT PAGE-SI"), 5);
  // The hardcopy default follows the chosen format, as the display default follows the display
  // device.
  EXPECT_EQ(defaultDevice("HARDCOPY-DEFAULT"), 335);
  fill({{"Form", U()}});
  EXPECT_EQ(call("Set+Plo+Upd"), 0);
  expectFields({{"Form", T("CGM-BINARY")}});
  EXPECT_EQ(messages(), "");
}

TEST_F(DeviceListTest, DeviceAbbreviatingTwoNamesRefused) {
  resetCallitForTest();
  // Both of these devices have names that begin with "HPGL", so the text below cannot decide
  // between them.
  installDriverProbe([](int device, int& status) { status = (device == 80 || device == 93) ? 1 : -1; });
  fill({{"Colour", I(1)}, {"Form", T("HPGL")}, {"Page", T("A1")}});
  EXPECT_EQ(call("Set+Plo+Acc"), 1);
  // Colour is stored before the format is refused; the device stays 0 and the page size, which
  // comes later, stays 4 in spite of "A1".
  expectSettings({{"PLOT COLOUR", I(1)}, {"PLOT DEVICE", I(0)}, {"PLOT PAGE-SI", I(4)}});
}

}  // namespace
}  // namespace wr::test
