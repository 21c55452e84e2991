// tests/fatigue/efdelete_test.cpp: the module's deletes of S-N curves,
// wave statistics (with the shape rows a diagram owns), spreading functions
// and earthquake functions, and the name lists of their dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;

// Runs the DELETE callback EFCDEL on a new fatigue database for each test and checks which rows of
// the curve, statistics and function tables survive. The names to delete go into the dialog as a
// list, followed by the action code that selects the kind. Unknown names are passed over, whereas
// a function of the wrong kind stops the whole request. One test also depends on the order of
// calls, because the answer to an empty name list changes once a delete has been made.
class EfDeleteTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
  }
  static int remove(const Lines& names, std::string_view code, std::size_t length = 8) {
    // Empties the dialog buffer first, so that names left by an earlier step cannot be deleted
    // along with the new ones.
    VkAiClear();
    Lines padded;
    // The local list hides the function of the same name, hence the wr:: qualifier. Names are
    // padded to 8 characters unless the caller asks for more, as the curve test does with 16.
    for (const std::string& n : names) padded.push_back(wr::padded(n, length));
    int put = 0, st = 0;
    XSPTVC("Name", padded, static_cast<int>(padded.size()), put, st);
    EXPECT_EQ(st, 0);
    return run(EFCDEL, code);
  }
  // An all-parameter diagram whose cells name the Ochi-Hubble rows.
  static void addAllParameter(std::string_view name, const Lines& shapes) {
    int st = 0;
    const int iarec = wsNewRow(3, st);
    ASSERT_EQ(st, 0);
    WsRecord r;
    r.name = std::string(name);
    r.type = "ALL-PARAM-SCATTER";
    r.par = {1, 1, 1};
    r.hs.assign(shapes.size(), 1.0f);
    r.period.assign(shapes.size(), 8.0f);
    r.prb.assign(shapes.size(), 0.5f);
    r.spc = shapes;
    r.spr.assign(shapes.size(), "NONE");
    wsWriteRow(iarec, r);
  }
};

TEST_F(EfDeleteTest, CurvesByNameWithOneLineEach) {
  installLibraries();
  // The unknown name neither fails the request nor gets a line; only the curve that was really
  // deleted is reported.
  EXPECT_EQ(remove({"HLXC-Ib", "NO-SUCH-CURVE"}, "Del+SNC+Acc", 16), 0);
  EXPECT_EQ(shownLines(), (Lines{"SN-curve HLXC-Ib deleted"}));
  EXPECT_EQ(getCurve("HLXC-Ib").status, -1);
  takeShown();
  EXPECT_EQ(curveNames().size(), 200u);
  EXPECT_EQ(run(EFCDEL, "Del+SNC+Upd"), 0);
  EXPECT_TRUE(undefined("Name"));
  // No name list is served for S-N curves.
  EXPECT_EQ(run(EFCDEL, "Del+SNC+Nam+Fil"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Callback to S/R EFDLSN is illegal. Action code:", "Del+SNC+Nam+Fil"}));
}

TEST_F(EfDeleteTest, WaveStatisticsWithTheShapeRowsTheyOwn) {
  int st = 0;
  EFWSBI(st);  // with the shape row PDPM1
  ASSERT_EQ(st, 0);
  takeShown();
  for (const char* s : {"PDOH1", "PDOH2", "PDOH3"}) addNamedRow("FUN", s, "WAV-SHA-OCHIHUBB", 5);
  // The shapes are chosen to cover three cases: PDOH1 is named here alone, PDOH2 in both diagrams,
  // and PDPM1 is not an Ochi-Hubble row.
  addAllParameter("AP1", {"PDOH1", "PDOH2", "PDPM1"});
  addAllParameter("AP2", {"PDOH2", "PDOH3"});
  EXPECT_EQ(remove({"HLX-NA", "AP1"}, "Del+WaS+Acc"), 0);
  EXPECT_TRUE(shownLines().empty());
  EXPECT_EQ(rowNames("WST.NAM"), (Lines{"AP2", "HLX-WW"}));
  // PDOH1 was AP1's alone; PDOH2 is AP2's too; PDPM1 is shared.
  EXPECT_EQ(rowNames("FUN.NAM"), (Lines{"PDOH2", "PDOH3", "PDPM1"}));
  EXPECT_EQ(remove({"AP2"}, "Del+WaS+Acc"), 0);
  // With AP2 gone nothing names PDOH2 or PDOH3 any longer, so both go; PDPM1 outlives the diagram
  // that named it.
  EXPECT_EQ(rowNames("FUN.NAM"), (Lines{"PDPM1"}));
}

TEST_F(EfDeleteTest, AFunctionOfAnotherKindRefusesTheDelete) {
  addNamedRow("FUN", "WS1", "WAV-SPC-PM", 4);
  addNamedRow("FUN", "PDPM1", "WAV-SHA-PM", 4);
  addNamedRow("FUN", "COS2", "WAV-SPR-COS");
  addNamedRow("FUN", "EQD1", "EQU-DMP-CON");
  addNamedRow("FUN", "EQS1", "EQU-SPC-DIS");
  struct Case {
    Lines names;
    std::string code;
    std::string line;
  };
  // In the first case the valid COS2 comes before the offending WS1. It must survive too, which
  // holds only if the kinds of all names are checked before the first delete.
  const std::vector<Case> cases{
      {{"COS2", "WS1"}, "Del+Spr+Acc",
       "Function WS1 is of type WAV-SPC-PM, not a wave spreading function,"},
      {{"PDPM1"}, "Del+Spr+Acc", "Function PDPM1 is of type WAV-SHA-PM, not a wave spreading function,"},
      {{"EQS1"}, "Del+EqD+Acc",
       "Function EQS1 is of type EQU-SPC-DIS, not an earthquake damping function,"},
      {{"EQD1"}, "Del+EqS+Acc", "Function EQD1 is of type EQU-DMP-CON, not an earthquake spectrum,"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(remove(c.names, c.code), 1) << c.code;
    EXPECT_EQ(shownLines(), (Lines{c.line, "and is not deleted. Nothing is deleted."})) << c.code;
  }
  EXPECT_EQ(rowNames("FUN.NAM"), (Lines{"COS2", "EQD1", "EQS1", "PDPM1", "WS1"}));
  // A name that does not exist is no reason to refuse: XX is skipped and COS2 is still deleted.
  EXPECT_EQ(remove({"COS2", "XX"}, "Del+Spr+Acc"), 0);
  EXPECT_EQ(remove({"EQD1"}, "Del+EqD+Acc"), 0);
  EXPECT_EQ(remove({"EQS1"}, "Del+EqS+Acc"), 0);
  EXPECT_TRUE(shownLines().empty());
  EXPECT_EQ(rowNames("FUN.NAM"), (Lines{"PDPM1", "WS1"}));
}

TEST_F(EfDeleteTest, TheNameListAfterTheLastIsDeleted) {
  addNamedRow("FUN", "COS2", "WAV-SPR-COS");
  addNamedRow("FUN", "EQS1", "EQU-SPC-DIS");
  EXPECT_EQ(run(EFCDEL, "Del+Spr+Nam+Fil"), 0);
  EXPECT_EQ(texts("Name"), (Lines{"COS2"}));
  EXPECT_EQ(run(EFCDEL, "Del+EqS+Nam+Fil"), 0);
  EXPECT_EQ(texts("Name"), (Lines{"EQS1"}));
  // This removes the only spreading function, which sets up the empty list requested next.
  EXPECT_EQ(remove({"COS2"}, "Del+Spr+Acc"), 0);
  // Right after the delete an empty list passes quietly, the next one is
  // reported.
  EXPECT_EQ(run(EFCDEL, "Del+Spr+Nam+Fil"), 0);
  EXPECT_TRUE(shownLines().empty());
  EXPECT_TRUE(undefined("Name"));
  EXPECT_EQ(run(EFCDEL, "Del+Spr+Nam+Fil"), 1);
  EXPECT_EQ(shownLines(), (Lines{"No wave spreading function exist, thus none can be deleted."}));
  // No wave statistics were deleted in this test, so the empty list is reported at the first
  // request. For earthquake damping below, an empty list returns 0.
  EXPECT_EQ(run(EFCDEL, "Del+WaS+Nam+Fil"), 1);
  EXPECT_EQ(shownLines(), (Lines{"No wave statistics exist, thus none can be deleted."}));
  EXPECT_EQ(run(EFCDEL, "Del+EqD+Nam+Fil"), 0);
  EXPECT_TRUE(texts("Name").empty());
  EXPECT_EQ(run(EFCDEL, "Del+EqD+Upd"), 1);  // no update event for earthquake functions
}

}  // namespace
}  // namespace wr::test
