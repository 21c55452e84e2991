// tests/database/dialogs/dacset_test.cpp: the Set command's callback: the
// validities of the Set menu and its Graph sub-menu, the way action codes
// reach the pages, its registration, and settings kept by the pages across
// a restart on the same database.
#include <string>

#include "set_fixture.h"
#include "ui/framework/base/callback_registry.h"

namespace wr::test {
namespace {

// The one body behind the case tables of the page tests. GoogleTest joins it to their
// instantiations through the suite name, so it is defined here once and each table row runs as a
// test of its own.
TEST_P(PageCaseTest, Event) { run(); }

// The entries are undefined because the update delivers validities beside them, not values in
// them.
const Values kSetMenu{{"CmpNam", U()}, {"Disp", U()}, {"Draw", U()}, {"Graph", U()},
                      {"Plot", U()},   {"Print", U()}, {"Title", U()}};
const Values kGraphMenu{{"Hist", U()}, {"Line", U()}, {"Pie", U()},
                        {"XAxis", U()}, {"YAxis", U()}, {"ZAxis", U()}};

// Puts the validities of a whole menu into one string, so that one comparison covers every entry
// and a failure shows them together. The expected strings depend on the order of the entries.
std::string offered(const Values& entries) {
  std::string s;
  for (const auto& [ident, v] : entries) s += ident + "=" + std::to_string(VkAiValidity(ident)) + " ";
  return s;
}

TEST_F(SetCommandTest, NewDatabaseOffersEverySetPageButHistogramAndPieChart) {
  fill(kSetMenu);
  // In the strings below -1 marks an entry that is offered and 0 one that is not.
  EXPECT_EQ(call("Set+Upd"), 0);
  EXPECT_EQ(offered(kSetMenu), "CmpNam=-1 Disp=-1 Draw=-1 Graph=-1 Plot=-1 Print=-1 Title=-1 ");
  fill(kGraphMenu);
  EXPECT_EQ(call("Set+Gra+Upd"), 0);
  EXPECT_EQ(offered(kGraphMenu), "Hist=0 Line=-1 Pie=0 XAxis=-1 YAxis=-1 ZAxis=-1 ");
  EXPECT_EQ(messages(), "");
}

TEST_F(SetCommandTest, MenuUpdateReadsOnlyTheEntriesTheBufferHolds) {
  DACHIC("VLD SET DISPLAY", 0);
  fill({{"Disp", U()}, {"Title", U()}});
  EXPECT_EQ(call("Set+Upd"), 0);
  // Neither 0 nor -1, so a read that delivers nothing cannot pass for a validity.
  int validity = 99;
  BfSelect("Varnik");
  BfGetInt("VkValidate_Disp", validity);
  EXPECT_EQ(validity, 0);
  BfGetInt("VkValidate_Title", validity);
  EXPECT_EQ(validity, -1);
  EXPECT_EQ(BfNumVal("VkValidate_Draw"), 0);
  EXPECT_EQ(BfNumVal("VkValidate_CmpNam"), 0);
}

TEST_F(SetCommandTest, FailingValidityEndsTheMenuUpdate) {
  DACHIC("VLD SET PLOT", 0);
  fill(kSetMenu);
  // Text already in the place of Draw's validity makes that store fail. Disp comes before Draw and
  // has its -1 by then; Plot comes after it.
  VkAiPutTxt("VkValidate_Draw", "not a number");  // the validity cannot be stored
  EXPECT_EQ(call("Set+Upd"), 1);
  EXPECT_EQ(VkAiValidity("Disp"), -1);
  EXPECT_EQ(BfNumVal("VkValidate_Plot"), 0);  // not reached
}

TEST_F(SetCommandTest, PageWithoutItsValiditySettingIsNotOffered) {
  // A database made without the default settings.
  closeDatabase(true);
  newDatabase("BARE.MOD");
  // A missing validity setting counts as 0 and is no failure: the update still returns 0.
  fill({{"Disp", U()}});
  EXPECT_EQ(call("Set+Upd"), 0);
  EXPECT_EQ(VkAiValidity("Disp"), 0);
}

// Action codes: the routine that answers (named in its illegal-code report)
// and the status.
struct Dispatch {
  // Characters 5 to 7 choose the page, and after "Gra" characters 9 to 11 choose the graph page.
  const char* action;
  const char* routine;  // nullptr: a page handled it without a message
  // The same illegal-code message comes with two statuses: 1 when DACSET finds no page for the
  // code, 0 when a page was reached but does not know the event.
  int istat;
};

TEST_F(SetCommandTest, ActionCodesReachThePageTheirCharactersName) {
  // "Abc+Dis+Upd" shows both steps: "Dis" leads to DACSDI, which then refuses the code although it
  // accepts "Set+Dis+Upd".
  const Dispatch cases[] = {
      {"Set+Gra+Bar+Upd", "DACSET", 1},  // no bar-chart page
      {"Set+Xyz+Upd", "DACSET", 1},
      {"Set", "DACSET", 1},
      {"Set+Dis+Hlp", "DACSDI", 0},
      {"Abc+Dis+Upd", "DACSDI", 0},  // characters 1 to 4 decide nothing here
      {"Set+Plo", "DACSPL", 0},
      {"Set+Dra+Fil", "DACSDR", 0},
      {"Set+Gra+His+Fil", "DACSGH", 0},
      {"Set+Gra+LOp+Fil", "DACSGL", 0},
      {"Set+Gra+Pie+Fil", "DACSGP", 0},
      {"Set+Gra+Xax+Fil", "DACSGX", 0},
      {"Set+Gra+Yax+Fil", "DACSGY", 0},
      {"Set+Gra+Zax+Fil", "DACSGZ", 0},
      {"Set+Gra+xax+Upd", "DACSET", 1},  // compared with letter case
      {"Set+Pri+Fil", "DACSPR", 0},
      {"Set+Tit+Fil", "DACSTX", 0},
      {"Set+Cmp+Upd", nullptr, 0},
      {"Set+Tit+Upd   ", nullptr, 0},  // trailing blanks do not count
  };
  for (const Dispatch& c : cases) {
    SCOPED_TRACE(c.action);
    fill({});
    // Reading the messages also empties them, so m below holds just what this action code
    // produced.
    messages();
    EXPECT_EQ(call(c.action), c.istat);
    const std::string m = messages();
    if (c.routine) {
      EXPECT_EQ(m, "Callback to S/R " + std::string(c.routine) + " is illegal. Action code:\n" +
                       std::string(trimmedView(c.action)) + "\n");
    } else {
      EXPECT_EQ(m, "");
    }
  }
}

TEST_F(SetCommandTest, RegisteredUnderItsNameInTheApplicationsConvention) {
  DAREGC();
  // Looked up in small letters here and in capitals below: the letter case of the name does not
  // matter.
  const VkCallback* cb = VkCbkFind("dacset");
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(cb->convention, 1);
  fill({{"Title", U()}});
  EXPECT_EQ(VkCbkCallByName("DACSET", "Set+Upd"), 0);
  EXPECT_EQ(VkAiValidity("Title"), -1);
  // The callback's own status comes back through the call by name.
  EXPECT_EQ(VkCbkCallByName("DACSET", "Set+Nothing"), 1);
}

// What every page accepts in one session and shows in the next, except the
// settings that the session start resets.
struct Round {
  // The middle of the action code, set between "Set+" and "+Acc" or "+Upd".
  const char* page;
  Values fields;
  // The fields that show another value after the restart, with that value.
  Values resetAtStart;
};

// Most values differ from the defaults, so a setting that was lost would be noticed. In the "Dra"
// round Sfa stays at its default 1.0, because with "Absolute" the page does not store the factor.
const Round kRounds[] = {
    {"Cmp", {{"Name", T("Yard & Co")}}, {}},
    {"Tit", {{"Line1", T("Tanker")}, {"Line2", T("Loaded")}, {"Line3", T(" ")}, {"Line4", T("Case 4")}}, {}},
    {"Dis",
     {{"Colour", I(0)}, {"Dest", T("File")}, {"Devic", T("DUMMY")}, {"Left", I(5)}, {"Right", I(115)},
      {"Bottom", I(7)}, {"Top", I(99)}},
     {{"Dest", T("Screen")}}},
    {"Dra",
     {{"Grid", I(0)}, {"Frame", I(1)}, {"Char", T("Hardware")}, {"Font", T("Roman Italic")},
      {"Size", T("Absolute")}, {"Smm", R(3.25f)}, {"Sfa", R(1.0f)}},
     {}},
    {"Plo", {{"Colour", I(1)}, {"Prfx", T("/plots/")}, {"Name", T("Run7")}, {"Page", T("A2")}}, {}},
    {"Gra+His", {{"Col", I(12)}, {"Fill", T("Hatched")}}, {}},
    {"Gra+Pie",
     {{"Fill", T("Solid")}, {"Expl", T("Segment Name")}, {"SegNam", T("Heave")}, {"LabVis", T("Hide")},
      {"LabOri", T("Rotated")}, {"LabPos", T("Inside")}, {"LabVal", T("Off")}},
     {}},
    {"Gra+Yax",
     {{"Format", T("Exponential")}, {"Limit", T("Fixed")}, {"Ymin", D(-2.5)}, {"Ymax", D(7.5)},
      {"Spac", T("Logarithmic")}, {"TitTyp", T("Specified")}, {"Title", T("Roll [deg]")}},
     {}},
    {"Pri",
     {{"Dest", T("File")}, {"Page", T("Landscape")}, {"Pline", I(66)}, {"Nline", I(30)},
      {"Prfx", T("/lists/")}, {"Name", T("Tanker")}},
     {{"Dest", T("Screen")}, {"Pline", I(60)}, {"Nline", I(24)}}},
};

TEST_F(SetCommandTest, AcceptedSettingsShowAgainAfterARestartOnTheSameDatabase) {
  // Every page is accepted before any is shown again, so a page that overwrites another page's
  // settings is found out as well.
  for (const Round& r : kRounds) {
    SCOPED_TRACE(r.page);
    fill(r.fields);
    EXPECT_EQ(call("Set+" + std::string(r.page) + "+Acc"), 0) << messages();
  }
  closeDatabase(true);
  // Resetting between the close and the reopening leaves the database as the source of what the
  // pages show next.
  resetModules();
  // Capturing starts before the reopening, so the check at the end also covers messages from the
  // restart itself.
  startMessages(captureMsgo, true);
  reopenDatabase();
  printDestinations();
  for (const Round& r : kRounds) {
    SCOPED_TRACE(r.page);
    Values shown = r.fields;
    // Undefined fields make sure that the values compared below were written by the update.
    for (auto& [ident, v] : shown) v = U();
    fill(shown);
    EXPECT_EQ(call("Set+" + std::string(r.page) + "+Upd"), 0);
    Values want = r.fields;
    for (auto& [ident, v] : want) {
      for (const auto& [reset, value] : r.resetAtStart) {
        // For example, Pline was accepted as 66 but is expected as 60 after the start.
        if (reset == ident) v = value;
      }
    }
    expectFields(want);
  }
  EXPECT_EQ(messages(), "");
}

}  // namespace
}  // namespace wr::test
