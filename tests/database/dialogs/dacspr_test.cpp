// tests/database/dialogs/dacspr_test.cpp: the print page: its settings (a
// table of fields → stored settings or the message) and the print
// destinations it sets up, also when an accept fails part way.
#include <filesystem>
#include <string>

#include "platform/record_io.h"

#include "set_fixture.h"

namespace wr::test {
namespace {

// Sends show and accept events to the print page through DACSET and checks that the stored
// settings and the print destinations agree afterwards. A table row covers one event on a new
// database, comparing fields after a show and settings after an accept. The separate tests cover
// what a row cannot: they accept, in some cases open the file on unit 4, accept again, and then
// look the destinations up by name. Each test starts from the fixture's state, with SCREEN
// current.
const std::string k81(81, 'n');

// An empty message column demands that nothing is shown, even where the accept is refused with
// status 1. Choices also match in lower case and shortened: "csv" stores 3 and "land" stores 1.
// k81 is one character over the 80 that the name setting holds, and it must stay defined above
// this table, because the objects of a file are initialised in order of definition.
const PageCase kPrintCases[] = {
    {"ShowsTheDefaults", {},
     {{"Dest", U()}, {"Page", U()}, {"Pline", U()}, {"Nline", U()}, {"Prfx", U()}, {"Name", U()}},
     "Set+Pri+Upd", 0,
     {{"Dest", T("Screen")}, {"Page", T("Portrait")}, {"Pline", I(60)}, {"Nline", I(24)},
      {"Prfx", T("/data/run/")}, {"Name", T("MODEL")}}, ""},
    {"ShowsWideAndLong", {{"PRINT ORIENT", I(3)}, {"PRINT DESTIN", I(3)}}, {{"Dest", U()}, {"Page", U()}},
     "Set+Pri+Upd", 0, {{"Dest", T("Csv File")}, {"Page", T("WideAndLong")}}, ""},
    {"StoresEveryField", {},
     {{"Dest", T("csv")}, {"Page", T("land")}, {"Pline", I(66)}, {"Nline", I(30)}, {"Prfx", T("/lists/")},
      {"Name", T("Tanker")}},
     "Set+Pri+Acc", 0,
     {{"PRINT DESTIN", I(3)}, {"PRINT ORIENT", I(1)}, {"PRINT PAG-HE", I(66)}, {"PRINT SCR-HE", I(30)},
      {"FIL PRT PRFX", T("/lists/")}, {"FIL PRT NAME", T("Tanker")}, {"FIL PRT STAT", I(3)}}, ""},
    {"WideAndLongStoresThree", {}, {{"Page", T("WideAndLong")}}, "Set+Pri+Acc", 0, {{"PRINT ORIENT", I(3)}},
     ""},
    {"UnmatchedDestinationChangesNothing", {}, {{"Dest", T("Plotter")}, {"Page", T("Landscape")}},
     "Set+Pri+Acc", 1, {{"PRINT DESTIN", I(1)}, {"PRINT ORIENT", I(2)}}, ""},
    {"EmptyHeightRefused", {}, {{"Dest", T("File")}, {"Nline", U()}, {"Pline", I(66)}}, "Set+Pri+Acc", 1,
     {{"PRINT DESTIN", I(1)}, {"PRINT PAG-HE", I(60)}}, ""},
    {"BlankFileNameRefusedAndTheDestinationKept", {}, {{"Dest", T("File")}, {"Page", T("Landscape")}, {"Name", T("")}},
     "Set+Pri+Acc", 1, {{"PRINT DESTIN", I(1)}, {"PRINT ORIENT", I(1)}, {"FIL PRT STAT", I(0)}},
     "S/R DACSPR, Call to PTDFIL, Status =   117", 2},
    {"NameLongerThanItsSettingRefusedAndTheDestinationKept", {},
     {{"Dest", T("File")}, {"Prfx", T("/lists/")}, {"Name", T(k81)}}, "Set+Pri+Acc", 1,
     {{"PRINT DESTIN", I(1)}, {"FIL PRT PRFX", T("/lists/")}, {"FIL PRT NAME", T("MODEL")}},
     "The path in field Name has 81 characters; its setting holds at most 80.\n"
     "Setting FIL PRT NAME is not changed.", 1},
};

// The first column becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Print, PageCaseTest, ::testing::ValuesIn(kPrintCases), caseName);

class PrintPageTest : public SetCommandTest {
 protected:
  void SetUp() override {
    SetCommandTest::SetUp();
    // The tests that really open a print file use the relative prefix "lists/", which needs this
    // directory. Those with "/lists/" only compare names.
    std::filesystem::create_directory("lists");
  }
  // Slots count from 1 and the search ends at the first number without a destination. Names are
  // trimmed before the comparison, so "FILE" must match in full.
  static int slotOf(std::string_view name) {
    for (int n = 1; const auto d = printDestinationInfo(n); ++n) {
      if (trimmedView(d->name) == name) return n;
    }
    ADD_FAILURE() << "no destination " << name;
    return 0;
  }
  static PrintDestinationInfo dest(std::string_view name) {
    // For an unknown name slotOf has already recorded a failure; the default-built value lets the
    // test go on without reading an empty optional.
    return printDestinationInfo(slotOf(name)).value_or(PrintDestinationInfo{});
  }
  static std::string current() {
    const auto d = printDestinationInfo(currentPrintDestination());
    return d ? std::string(trimmedView(d->name)) : "";
  }
  static std::string fileOf(std::string_view name) {
    const PrintDestinationInfo d = dest(name);
    return d.directory + d.file + d.extension;
  }
  // The destination's file opened as its first print opens it.
  static void openFile(std::string_view name) {
    int st = 0;
    openPrintFileForTest(slotOf(name), st);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(st, 0);
    ASSERT_TRUE(dest(name).open);
  }
  // An accept of the page with these fields (page and screen heights 60, 24).
  static int accept(const std::string& destination, const std::string& prefix, const std::string& name,
                    const std::string& orientation = "Portrait") {
    // fill clears the buffer first, so nothing from an earlier accept remains in it.
    fill({{"Dest", T(destination)}, {"Page", T(orientation)}, {"Pline", I(60)}, {"Nline", I(24)},
          {"Prfx", T(prefix)}, {"Name", T(name)}});
    return call("Set+Pri+Acc");
  }
};

TEST_F(PrintPageTest, ScreenLeavesAnOpenPrintFileOpen) {
  ASSERT_EQ(accept("File", "lists/", "Tanker"), 0);
  openFile("FILE");
  // Prfx, Name and Pline are left out here, and the accept must still succeed.
  fill({{"Dest", T("Screen")}, {"Page", T("Landscape")}, {"Nline", I(30)}});
  EXPECT_EQ(call("Set+Pri+Acc"), 0);
  EXPECT_EQ(current(), "SCREEN");
  EXPECT_EQ(dest("SCREEN").lines, 30);
  EXPECT_EQ(dest("SCREEN").chars, 131);
  EXPECT_TRUE(dest("FILE").open);
  EXPECT_TRUE(rio::isOpen(4));
  // The destination goes back to 1, while the file status keeps the 1 that the first accept gave
  // it.
  expectSettings({{"PRINT DESTIN", I(1)}, {"FIL PRT STAT", I(1)}});
}

TEST_F(PrintPageTest, FileTheFirstTimeGetsItsNameAndBecomesCurrent) {
  EXPECT_EQ(accept("File", " /lists/", "Tanker "), 0);
  EXPECT_EQ(current(), "FILE");
  // The blank before the prefix and the one after the name are dropped.
  EXPECT_EQ(fileOf("FILE"), "/lists/Tanker.LIS");
  expectSettings({{"PRINT DESTIN", I(2)}, {"FIL PRT STAT", I(1)}});
}

TEST_F(PrintPageTest, SameFileInAnotherLetterCaseKeepsTheOpenFile) {
  ASSERT_EQ(accept("File", "lists/", "Tanker"), 0);
  openFile("FILE");
  EXPECT_EQ(accept("File", "LISTS/", "TANKER"), 0);
  EXPECT_TRUE(dest("FILE").open);
  EXPECT_TRUE(rio::isOpen(4));
  // The first spelling stays, since the file is already open under it.
  EXPECT_EQ(fileOf("FILE"), "lists/Tanker.LIS");
  EXPECT_EQ(current(), "FILE");
}

TEST_F(PrintPageTest, NewNameClosesTheFileInUseFirst) {
  ASSERT_EQ(accept("File", "lists/", "Tanker"), 0);
  openFile("FILE");
  EXPECT_EQ(accept("File", "lists/", "Barge"), 0);
  // Unit 4 has to be free before the destination takes the name "lists/Barge.LIS".
  EXPECT_FALSE(rio::isOpen(4));
  EXPECT_FALSE(dest("FILE").open);
  EXPECT_EQ(fileOf("FILE"), "lists/Barge.LIS");
  EXPECT_EQ(current(), "FILE");
  expectSettings({{"FIL PRT STAT", I(1)}, {"FIL PRT NAME", T("Barge")}});
}

TEST_F(PrintPageTest, CsvFileGetsItsOwnUnitItsFileAndAHundredThousandLines) {
  EXPECT_EQ(accept("Csv File", "/lists/", "Tanker"), 0);
  EXPECT_EQ(current(), "CSVFILE");
  // The page height of 60 in the accept does not apply to this destination.
  EXPECT_EQ(dest("CSVFILE").lines, 100000);
  EXPECT_NE(dest("CSVFILE").unit, dest("FILE").unit);
  EXPECT_EQ(fileOf("CSVFILE"), "/lists/Tanker.csv");
  expectSettings({{"PRINT DESTIN", I(3)}, {"FIL PRT STAT", I(3)}});
}

TEST_F(PrintPageTest, OrientationSetsTheWidthOfTheScreenAndTheChosenDestination) {
  // Portrait is the default, so it comes after Landscape: the width has to go from 131 back to 79,
  // which an accept that ignores the field would not do.
  const std::pair<const char*, int> cases[] = {{"Landscape", 131}, {"Portrait", 79}, {"WideAndLong", 1310}};
  for (const auto& [orientation, chars] : cases) {
    SCOPED_TRACE(orientation);
    EXPECT_EQ(accept("File", "/lists/", "Tanker", orientation), 0);
    EXPECT_EQ(dest("SCREEN").chars, chars);
    EXPECT_EQ(dest("FILE").chars, chars);
  }
}

TEST_F(PrintPageTest, PageHeightSetsOnlyTheFile) {
  fill({{"Dest", T("File")}, {"Pline", I(66)}, {"Nline", I(30)}, {"Name", T("Tanker")}});
  EXPECT_EQ(call("Set+Pri+Acc"), 0);
  EXPECT_EQ(dest("FILE").lines, 66);
  EXPECT_EQ(dest("SCREEN").lines, 30);
}

TEST_F(PrintPageTest, APageTooShortForTheHeadingsIsRefusedAndNothingChanges) {
  fill({{"Dest", T("File")}, {"Pline", I(3)}, {"Nline", I(30)}, {"Name", T("Tanker")}});
  EXPECT_EQ(call("Set+Pri+Acc"), 1);
  EXPECT_EQ(current(), "SCREEN");
  // The height of 3 has not reached the destination, which still has the general page size.
  EXPECT_EQ(dest("FILE").lines, printPageSize());
  EXPECT_NE(messages().find("Call to PTDSIZ, Status =    94"), std::string::npos) << messages();
  expectSettings({{"PRINT DESTIN", I(1)}});
}

TEST_F(PrintPageTest, FailedAcceptKeepsTheStoredDestinationInStepWithTheCurrentOne) {
  ASSERT_EQ(accept("File", "lists/", "Tanker"), 0);
  openFile("FILE");
  // The file in use is closed, then the blank name is refused.
  EXPECT_EQ(accept("Csv File", "lists/", ""), 1);
  // CSVFILE was never selected, so the stored destination must stay 2 and not become 3. Only the
  // file status drops to 0, because the file was closed before the refusal.
  EXPECT_EQ(current(), "FILE");
  EXPECT_FALSE(dest("FILE").open);
  EXPECT_FALSE(rio::isOpen(4));
  expectSettings({{"PRINT DESTIN", I(2)}, {"FIL PRT STAT", I(0)}});
  // The next accept gives the file again.
  EXPECT_EQ(accept("File", "lists/", "Tanker"), 0);
  EXPECT_EQ(current(), "FILE");
  expectSettings({{"PRINT DESTIN", I(2)}, {"FIL PRT STAT", I(1)}});
  EXPECT_EQ(fileOf("FILE"), "lists/Tanker.LIS");
}

}  // namespace
}  // namespace wr::test
