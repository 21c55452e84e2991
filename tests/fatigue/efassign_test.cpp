// tests/fatigue/efassign_test.cpp: the assignments of direction
// probabilities, wave statistics per direction, and spectrum shapes and
// spreading functions per sea state, run through the module's ASSIGN
// callback with the data buffer filled as the framework fills it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;
using Reals = std::vector<float>;

// Runs the ASSIGN callback EFCASS against a new fatigue database made for each test. A test first
// writes wave directions, statistics and function rows directly, then sends a dialog with an
// action code. It judges the result by three things: the returned status, the lines shown to the
// user, and the rows read back from the database. The steps within a test build on each other,
// since shape names are numbered from the rows already present, so moving or inserting an
// assignment can change the names expected after it.
class EfAssignTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
  }
  static int assign(const std::vector<Field>& dialog, std::string_view code) {
    return runWith(EFCASS, dialog, code);
  }
  // A wave statistics of a kind with the sea states (Hs, period) and the
  // spectrum shape and spreading every sea state names.
  static void addStatistics(std::string_view name, std::string_view type, const Reals& hs,
                            const Reals& period, std::string_view shape = "PDPM1") {
    int st = 0;
    const int iarec = wsNewRow(type == "NORDENSTROM" ? 215 : 3, st);
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the row.
    ASSERT_EQ(st, 0);
    WsRecord r;
    r.name = std::string(name);
    r.text = "test";
    r.type = std::string(type);
    r.par = {1, 1, 1};
    r.hs = hs;
    r.period = period;
    // Equal probabilities that sum to one: two sea states get 0.5 each. The lower limit of 1 keeps
    // the division defined for the empty list of a Nordenstrom model.
    r.prb.assign(hs.size(), 1.0f / static_cast<float>(std::max<std::size_t>(hs.size(), 1)));
    // A Nordenstrom model has one shape and one spreading for the whole model even though its Hs
    // list is empty; the other kinds have one per sea state.
    const std::size_t n = type == "NORDENSTROM" ? 1 : hs.size();
    r.spc.assign(n, std::string(shape));
    r.spr.assign(n, "NONE");
    wsWriteRow(iarec, r);
  }
  // The shape assignment of the dialog: all sea states, or those in the
  // Hs and Tz ranges.
  static std::vector<Field> shape(std::string name, std::string type, float gamma = 3.3f,
                                  std::string version = "FULL", const Reals& part = {}) {
    // Every parameter is sent whatever the type, so the callback has to pick those the chosen
    // shape uses: Gamma and the two sigmas for Jonswap, LFac and NFac for General Gamma.
    std::vector<Field> d{{"StaNam", name},       {"SpcTyp", type},    {"Gamma", gamma},
                         {"SigmaA", 0.07f},      {"SigmaB", 0.09f},   {"LFac", 5.0f},
                         {"NFac", 4.0f},         {"Version", version},
                         {"SeaSta", std::string(part.empty() ? "All" : "Part")}};
    // A non-empty part must hold four values in the order lower Hs, upper Hs, lower Tz, upper Tz.
    // Without it the ranges are absent from the dialog and SeaSta is "All".
    if (!part.empty()) {
      d.insert(d.end(), {{"LowHs", part[0]}, {"UppHs", part[1]}, {"LowTz", part[2]},
                         {"UppTz", part[3]}});
    }
    return d;
  }
};

TEST_F(EfAssignTest, DirectionProbabilityAndStatistics) {
  addDirection(0.0f);
  addDirection(90.0f);
  addStatistics("WS1", "SCATTER", {1}, {5});
  EXPECT_EQ(run(EFCASS, "Ass+WDP+Dir+Fil"), 0);
  EXPECT_EQ(reals("WavDir"), (Reals{0.0f, 90.0f}));
  // A probability for one direction leaves the other's alone, whatever the
  // sum.
  EXPECT_EQ(assign({{"WavDir", 90.0f}, {"Prob", 0.3f}}, "Ass+WDP+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"WAVE DIRECTION PROBABILITY OF      90.00 UPDATED"}));
  EXPECT_EQ(assign({{"WavDir", 0.0f}, {"Prob", 0.9f}}, "Ass+WDP+Acc"), 0);
  // Drops the line of the assignment just made, so that the empty check further down sees only
  // what the steps after this one show.
  takeShown();
  EXPECT_EQ(assign({{"WavDir", 90.0f}}, "Ass+WDP+Dir+Upd"), 0);
  // Still 0.3 after the other direction was given 0.9: the sum of 1.2 is neither refused nor
  // scaled down to one.
  EXPECT_FLOAT_EQ(real("Prob"), 0.3f);
  // A direction without a row changes nothing and says nothing.
  EXPECT_EQ(assign({{"WavDir", 45.0f}, {"Prob", 0.5f}}, "Ass+WDP+Acc"), 0);
  EXPECT_TRUE(shownLines().empty());
  EXPECT_EQ(assign({{"WavDir", 90.0f}}, "Ass+WDP+Acc"), 1);  // no probability in the dialog

  // The wave statistics: the change dialog shows the one assigned, or
  // nothing while the direction has none.
  EXPECT_EQ(assign({{"WavDir", 0.0f}, {"StaNam", std::string("WS1")}}, "Ass+WSt+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"WAVE STATISTICS OF DIRECTION      0.00 UPDATED"}));
  EXPECT_EQ(assignedTo(DIRKEY(0.0f)), "WS1");
  // The assignment to direction 0 must not reach its neighbour; a direction without statistics
  // reads as "NONE".
  EXPECT_EQ(assignedTo(DIRKEY(90.0f)), "NONE");
  EXPECT_EQ(assign({{"WavDir", 0.0f}}, "Ass+WSt+Dir+Upd"), 0);
  EXPECT_EQ(text("StaNam"), "WS1");
  EXPECT_EQ(assign({{"WavDir", 90.0f}, {"StaNam", std::string("UNDEFINE")}}, "Ass+WSt+Acc"), 0);
  takeShown();
  // The dialog starts with "OLD" so that the check below proves the callback emptied the field,
  // and not merely that nobody had filled it.
  EXPECT_EQ(assign({{"WavDir", 90.0f}, {"StaNam", std::string("OLD")}}, "Ass+WSt+Dir+Upd"), 0);
  EXPECT_TRUE(undefined("StaNam"));
}

TEST_F(EfAssignTest, JonswapShapesAreFoundByTheirParametersOrNumberedAnew) {
  addStatistics("S1", "SCATTER", {1, 2}, {5, 6});
  addStatistics("S2", "SCATTER", {3}, {7});
  // A function of another kind holds the first free name: the new shape
  // takes the next one.
  addNamedRow("FUN", "PDJO1", "WAV-SPC-PM", 4);
  EXPECT_EQ(assign(shape("S1", "Jonswap"), "Ass+WSS+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"SPECTRUM SHAPE UPDATED FOR WAVE STATISTICS S1"}));
  // PDJO1 is taken by a function of type WAV-SPC-PM, and names are shared by all kinds of
  // functions, so the first Jonswap shape becomes PDJO2. Both sea states name the one row.
  EXPECT_EQ(statistics("S1").spc, (Lines{"PDJO2", "PDJO2"}));
  EXPECT_EQ(function("PDJO2").type, "WAV-SHA-JONSWAP");
  // The last three values are Gamma, SigmaA and SigmaB from the dialog; a later assignment is
  // matched against such stored parameters.
  EXPECT_EQ(function("PDJO2").par, (Reals{2.0f, 3.3f, 0.07f, 0.09f}));
  EXPECT_EQ(assign(shape("S2", "Jonswap"), "Ass+WSS+Acc"), 0);  // reused
  EXPECT_EQ(statistics("S2").spc, (Lines{"PDJO2"}));
  // Gamma 2.0 differs from the 3.3 stored in PDJO2, so no row matches and the next number is used.
  EXPECT_EQ(assign(shape("S2", "Jonswap", 2.0f), "Ass+WSS+Acc"), 0);
  EXPECT_EQ(statistics("S2").spc, (Lines{"PDJO3"}));
  // With PDJO2 gone the numbers go on from the largest left.
  wsDeleteFunction("PDJO2");
  // Gamma 3.0 matches neither remaining row. The new name is PDJO4, one above PDJO3, and the gap
  // left by PDJO2 is not filled.
  EXPECT_EQ(assign(shape("S1", "Jonswap", 3.0f), "Ass+WSS+Acc"), 0);
  EXPECT_EQ(statistics("S1").spc, (Lines{"PDJO4", "PDJO4"}));
  // General Gamma: its own series.
  EXPECT_EQ(assign(shape("S1", "General Gamma"), "Ass+WSS+Acc"), 0);
  EXPECT_EQ(statistics("S1").spc, (Lines{"PDGM1", "PDGM1"}));
  EXPECT_EQ(function("PDGM1").par, (Reals{1.0f, 5.0f, 4.0f}));
  // PDJO4 is still there although S1 has moved on to PDGM1: replacing a shape does not delete the
  // row it named before. PDJO1 is absent because its type does not begin with WAV-SHA.
  EXPECT_EQ(rowNames("FUN.NAM", "WAV-SHA"), (Lines{"PDGM1", "PDJO3", "PDJO4"}));
}

TEST_F(EfAssignTest, ShapesTheKindOfStatisticsRefuses) {
  addStatistics("SC", "SCATTER", {1}, {5});
  addStatistics("IS", "ISSC-SCATTER", {1}, {5}, "PDIS");
  addStatistics("TP", "HSTP-SCATTER", {1}, {5}, "PDTS");
  addStatistics("AP", "ALL-PARAM-SCATTE", {1}, {5}, "PDOH1");
  struct Case {
    std::string statistics, type;
    int status;
    std::string line;
    std::string shape;  // of the sea state afterwards
  };
  // The order matters: the refusals come first, and the accepted assignments to IS and TP last, so
  // each refusal is checked against the shape that addStatistics wrote.
  const std::vector<Case> cases{
      {"IS", "Jonswap", 1,
       "Wave statistics IS is of type ISSC-SCATTER and can not be assiged to", "PDIS"},
      {"IS", "Pierson", 1,
       "Wave statistics IS is of type ISSC-SCATTER and can not be assiged to", "PDIS"},
      {"SC", "ISSC", 1, "Wave statistics SC is not of type ISSC-SCATTER. Assign wave statistics", "PDPM1"},
      {"SC", "Torsethaugen", 1, "Wave statistics SC is not of type HSTP-SCATTER. Assign wave statistics",
       "PDPM1"},
      {"AP", "ISSC", 1, "Wave statistics AP       is of type ALL-PARAM-SCATTER,", "PDOH1"},
      {"XX", "ISSC", 1, "Wave statistics XX           does not exist", ""},
      {"IS", "ISSC", 0, "SPECTRUM SHAPE UPDATED FOR WAVE STATISTICS IS", "PDIS"},
      {"TP", "Torsethaugen", 0, "SPECTRUM SHAPE UPDATED FOR WAVE STATISTICS TP", "PDTS"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(assign(shape(c.statistics, c.type), "Ass+WSS+Acc"), c.status) << c.statistics << c.type;
    // Read once into a local, because the lines are compared twice for the Jonswap case.
    const Lines lines = shownLines();
    ASSERT_FALSE(lines.empty()) << c.statistics << c.type;
    EXPECT_EQ(lines[0], c.line) << c.statistics << c.type;
    if (c.type == "Jonswap") {
      EXPECT_EQ(lines, (Lines{c.line, "Jonswap spectrum."}));
    }
    // The retry value follows the status: -1 after an accepted assignment, 1 after a refused one.
    EXPECT_EQ(retry(), c.status == 0 ? -1 : 1) << c.statistics << c.type;
    // XX has no row to read back, which its empty shape marks.
    if (!c.shape.empty()) {
      EXPECT_EQ(statistics(c.statistics).spc, (Lines{c.shape})) << c.statistics << c.type;
    }
  }
  // The shape rows the accepted assignments name exist with their types.
  EXPECT_EQ(function("PDIS").type, "WAV-SHA-ISSC");
  EXPECT_EQ(function("PDTS").type, "WAV-SHA-TORS");
  // No shape row was made for a refused assignment; an Hs-Tp diagram takes
  // a Jonswap shape.
  EXPECT_TRUE(rowNames("FUN.NAM", "WAV-SHA-JONSWAP").empty());
  EXPECT_EQ(assign(shape("TP", "Jonswap"), "Ass+WSS+Acc"), 0);
  // The number starts at 1, which also confirms that the refused Jonswap assignment to IS used up
  // no name.
  EXPECT_EQ(statistics("TP").spc, (Lines{"PDJO1"}));
  takeShown();
  // An unknown choice is refused without a report.
  EXPECT_EQ(assign(shape("SC", "Other"), "Ass+WSS+Acc"), 1);
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(EfAssignTest, PartOfTheSeaStatesByClosedRanges) {
  addStatistics("S1", "SCATTER", {1, 2, 3, 4, 5, 3}, {6, 6, 6, 6, 6, 9});
  // Hs from 2 to 4 and Tz from 5 to 8. The states (2, 6), (3, 6) and (4, 6) are taken, both Hs
  // bounds included; (1, 6) and (5, 6) fail on Hs, and (3, 9) has a fitting Hs but fails on Tz.
  EXPECT_EQ(assign(shape("S1", "Jonswap", 3.3f, "FULL", {2, 4, 5, 8}), "Ass+WSS+Acc"), 0);
  EXPECT_EQ(statistics("S1").spc, (Lines{"PDPM1", "PDJO1", "PDJO1", "PDJO1", "PDPM1", "PDPM1"}));
  addNamedRow("FUN", "COS2", "WAV-SPR-COS");
  takeShown();
  EXPECT_EQ(assign({{"StaNam", std::string("S1")},
                    {"SprNam", std::string("COS2")},
                    {"SeaSta", std::string("Part")},
                    {"LowHs", 3.0f},
                    {"UppHs", 9.0f},
                    {"LowTz", 0.0f},
                    {"UppTz", 6.0f}},
                   "Ass+WSF+Acc"),
            0);
  EXPECT_TRUE(shownLines().empty());
  // Here the period 6 lies exactly on the upper Tz bound and is taken, while (3, 9) is again left
  // out. The lower bound 3 takes in the third state.
  EXPECT_EQ(statistics("S1").spr, (Lines{"NONE", "NONE", "COS2", "COS2", "COS2", "NONE"}));
  EXPECT_EQ(assign({{"StaNam", std::string("S1")}}, "Ass+WSF+Sta+Upd"), 0);
  // The sea states are mixed at this point, three with COS2 and three without; the dialog shows
  // "NONE", which is what the first of them has.
  EXPECT_EQ(text("SprNam"), "NONE");
  // "NONE" takes the spreading off.
  EXPECT_EQ(assign({{"StaNam", std::string("S1")}, {"SprNam", std::string("NONE")},
                    {"SeaSta", std::string("All")}},
                   "Ass+WSF+Acc"),
            0);
  EXPECT_EQ(statistics("S1").spr, Lines(6, "NONE"));
  EXPECT_EQ(assign({{"StaNam", std::string("S9")}}, "Ass+WSF+Sta+Upd"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Wave statistics S9           does not exist",
                                 "It may have been deleted by another command"}));
  EXPECT_EQ(run(EFCASS, "Ass+WSF+Spr+Fil"), 0);
  // "NONE" is offered beside the real functions, so that the user can choose to take a spreading
  // off.
  EXPECT_EQ(texts("SprNam"), (Lines{"COS2", "NONE"}));
}

TEST_F(EfAssignTest, ANordenstromModelTakesItsShapeForAllSeaStates) {
  addStatistics("NM", "NORDENSTROM", {}, {});
  EXPECT_EQ(assign(shape("NM", "Jonswap"), "Ass+WSS+Acc"), 0);
  EXPECT_EQ(statistics("NM").spc, (Lines{"PDJO1"}));
  takeShown();
  // The ranges are wide on purpose: the refusal comes from the kind of statistics, not from ranges
  // that happen to select nothing. The shape must stay as it was.
  EXPECT_EQ(assign(shape("NM", "Pierson", 3.3f, "FULL", {0, 9, 0, 20}), "Ass+WSS+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Wave statistics NM is a Nordenstrom model, whose sea states cannot be",
                                 "chosen by Hs and Tz. Assign to All sea states."}));
  EXPECT_EQ(statistics("NM").spc, (Lines{"PDJO1"}));
}

TEST_F(EfAssignTest, TheLatestTorsethaugenOptionHoldsForEveryStatistics) {
  addStatistics("T1", "HSTP-SCATTER", {1}, {5});
  addStatistics("T2", "HSTP-SCATTER", {2}, {6});
  // Reads the first description line of the PDTS row. The strings are sized with blanks beforehand
  // because EFFUND fills fixed-width text, and n starts at the size of par.
  const auto description = [] {
    std::string type(16, ' ');
    std::vector<std::string> txt(3, std::string(72, ' '));
    std::array<int, 2> scl{};
    std::array<float, 4> par{};
    int n = 4, st = 0;
    EFFUND("GET", padded("PDTS", 8), FText(type), TextArray(std::span<std::string>(txt)), scl, n, par, st);
    EXPECT_EQ(st, 0);
    return std::string(trimmedView(txt[0]));
  };
  EXPECT_EQ(assign(shape("T1", "Torsethaugen", 3.3f, "Simplified"), "Ass+WSS+Acc"), 0);
  EXPECT_EQ(description(), "Simplified");
  EXPECT_EQ(function("PDTS").type, "WAV-SHA-TORS");
  EXPECT_EQ(assign(shape("T2", "Torsethaugen", 3.3f, "FULL"), "Ass+WSS+Acc"), 0);
  // Both statistics name the single row PDTS, so the assignment to T2 rewrites the option that T1
  // uses too. A Jonswap shape, by contrast, gets a row per set of parameters.
  EXPECT_EQ(description(), "FULL");
  EXPECT_EQ(statistics("T1").spc, (Lines{"PDTS"}));
  EXPECT_EQ(statistics("T2").spc, (Lines{"PDTS"}));
}

TEST_F(EfAssignTest, TheShapeDialogsDefaultsAndLists) {
  addStatistics("S1", "SCATTER", {1}, {5});
  EXPECT_EQ(run(EFCASS, "Ass+WSS+Upd"), 0);
  EXPECT_EQ(text("SpcTyp"), "Pierson Moskowitz");
  EXPECT_EQ(text("SeaSta"), "All");
  EXPECT_EQ(text("Version"), "FULL");
  // This and the four values below equal those the shape helper sends, so the other tests work
  // with the dialog's own defaults unless they override one.
  EXPECT_FLOAT_EQ(real("Gamma"), 3.3f);
  EXPECT_FLOAT_EQ(real("SigmaA"), 0.07f);
  EXPECT_FLOAT_EQ(real("SigmaB"), 0.09f);
  EXPECT_FLOAT_EQ(real("LFac"), 5.0f);
  EXPECT_FLOAT_EQ(real("NFac"), 4.0f);
  EXPECT_EQ(run(EFCASS, "Ass+WSS+Nam+Fil"), 0);
  EXPECT_EQ(texts("StaNam"), (Lines{"S1"}));
  EXPECT_EQ(run(EFCASS, "Ass+WSF+Sta+Fil"), 0);
  EXPECT_EQ(texts("StaNam"), (Lines{"S1"}));
}

}  // namespace
}  // namespace wr::test
