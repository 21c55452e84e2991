// tests/drawing/state_test.cpp: the library's start and end, the call-state
// check with its messages, and the version record.
#include <regex>

#include "common/versions.h"
#include "drawing_fixture.h"
#include "ui/framework/base/callback_registry.h"

namespace wr::test {
namespace {

using DrawingState = DrawingTest;

TEST_F(DrawingState, PlotFileUnitOutsideOneTo99IsRefused) {
  struct Case {
    int unit, status;
  };
  // Only the two refused units, 0 and 100, reach the message check; 1 and 99 are the ends of the
  // accepted range and must give status 0.
  for (const Case c : {Case{0, -1}, Case{100, -1}, Case{1, 0}, Case{99, 0}}) {
    // Each unit starts from a reset library, so what DWWINI gives below cannot be left over from
    // the unit before.
    resetDrawingForTest();
    shownMessages().clear();
    // 99 is a status neither outcome gives, so a call that fails to write it shows up as a
    // mismatch.
    int st = 99;
    DWINIT("WAVEREST", "6.9-02", "OMBRA PROG VERS DATE", c.unit, st);
    EXPECT_EQ(st, c.status) << c.unit;
    int ini = 99;
    DWWINI(0, ini);
    EXPECT_EQ(ini, c.status) << c.unit;
    if (c.status != 0) {
      // The unit stands right-aligned in three columns: 0 is printed as two blanks and "0", 100
      // fills the field.
      EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Error in DWINIT:", "Illegal plot file unit specified : "
                                                         + std::string(c.unit < 10 ? "  " : c.unit < 100 ? " " : "")
                                                         + std::to_string(c.unit),
                                                         "Unit should be in range [1,99]."}))
          << c.unit;
    }
  }
}

TEST_F(DrawingState, PlotFileNameIsTheProgramNameUnlessItHasTwoWords) {
  struct Case {
    std::string_view program, name;
  };
  // Only a blank between words counts: "WAVE REST" falls back to PLOVEN.PS, while the trailing
  // blanks of "WAVEREST   " are dropped and give WAVEREST.PS.
  for (const Case c : {Case{"WAVEREST", "WAVEREST"}, Case{"WAVE REST", "PLOVEN"}, Case{"WAVEREST   ", "WAVEREST"}}) {
    resetDrawingForTest();
    int st = 99;
    DWINIT(c.program, "1.0", "", 20, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(trimmedView(plotFileNameOf(90)), std::string(c.name) + ".PS") << c.program;
  }
}

TEST_F(DrawingState, CallsBeforeInitAreRefusedNamingTheRoutine) {
  int st = 0;
  DWBDRW(st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(lastMessage(),
            (std::vector<std::string>{"Programming error using Ploven routine: DWBDRW", "Ploven has not been initialized"}));
  // An illegal unit leaves the library uninitialised: later calls are refused the same way.
  DWINIT("WAVEREST", "6.9-02", "", 0, st);
  DWSDEV(90, st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(lastMessage()[1], "Ploven has not been initialized");
}

TEST_F(DrawingState, TheDrawingCycleRefusesCallsOutOfOrder) {
  initWithGraph();
  int st = 0;
  // No drawing open.
  DWBDIS("GRAPH", "G", st);
  // DWBDIS gives status 3 both here and when a display is already open, so the message is what
  // tells the two refusals apart.
  EXPECT_EQ(st, 3);
  EXPECT_EQ(lastMessage()[1], "DWBDRW has not been called");
  DWEDIS(st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(lastMessage()[1], "A display is not being drawn");
  DWEDRW(st);
  // DWEDRW does tell its refusals apart by status: -1 with no drawing open, -2 while a display is
  // still being drawn.
  EXPECT_EQ(st, -1);
  EXPECT_EQ(lastMessage()[1], "DWBDRW has not been called");
  // A drawing open.
  DWBDRW(st);
  ASSERT_EQ(st, 0);
  // The refused second call must leave the first drawing open, since DWBDIS succeeds in it below.
  DWBDRW(st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(lastMessage()[1], "DWBDRW has already been called");
  DWSDEV(93, st);
  EXPECT_EQ(st, -2);
  // A display being drawn.
  DWBDIS("GRAPH", "G", st);
  ASSERT_EQ(st, 0);
  DWBDIS("GRAPH", "G", st);
  EXPECT_EQ(st, 3);
  EXPECT_EQ(lastMessage()[1], "A display is currently being drawn");
  DWEDRW(st);
  EXPECT_EQ(st, -2);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Programming error using Ploven routine: DWEDRW",
                                                     "A display is currently being drawn"}));
  // The display has to end before the drawing: the same DWEDRW that was refused above succeeds
  // once DWEDIS has run.
  DWEDIS(st);
  EXPECT_EQ(st, 0);
  DWEDRW(st);
  EXPECT_EQ(st, 0);
}

TEST_F(DrawingState, StateNamesAreFoundAsAbbreviationsInAnyCase) {
  init();
  shownMessages().clear();
  // True means the call must be refused. The second argument is the value of the state that is an
  // error: after init, "initialized" with false passes, with true it is refused.
  EXPECT_FALSE(DWWCHK("initialized", false, 1, "X"));
  EXPECT_TRUE(DWWCHK("Init", true, 1, ""));
  // With an empty routine name the heading ends after "Ploven"; no "routine:" part follows.
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Programming error using Ploven",
                                                     "Ploven has already been initialized"}));
  EXPECT_FALSE(DWWCHK("colour init", false, 0, "X"));
  shownMessages().clear();
  // A third argument of 0 keeps the refusal silent, but an unknown state name, as "Plotting"
  // below, is reported even then.
  EXPECT_TRUE(DWWCHK("Selected GRA", false, 0, "X"));  // refused, not reported
  EXPECT_TRUE(shownMessages().empty());
  EXPECT_TRUE(DWWCHK("Plotting", false, 0, "X"));
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Illegal OPTION used in call to DWWCHK: Plotting"}));
}

TEST_F(DrawingState, VersionRecordIsPlovenWithTheBuildDate) {
  resetCallbackRegistryForTest();
  // The registry is installed before the drawing version is registered, and the record is read
  // back only after both.
  installCallbackRegistry();
  registerDrawingVersion();
  VersionRecord r;
  readVersionRecord("VERSION_7", r);
  EXPECT_EQ(trimmedView(r.key), "PLOVEN");
  EXPECT_EQ(trimmedView(r.title), "");
  EXPECT_EQ(trimmedView(r.version), "2.3-10");
  // The date changes with the build, so its form is checked instead of its value: 19-FEB-2020
  // matches, a one-digit day does not.
  EXPECT_TRUE(std::regex_match(std::string(trimmedView(r.date)), std::regex("[0-3][0-9]-[A-Z]{3}-20[0-9]{2}")))
      << r.date;
  resetCallbackRegistryForTest();
}

TEST_F(DrawingState, ExitWithoutAnyDrawingClosesNothing) {
  init();
  DWEXIT();
  EXPECT_TRUE(shownMessages().empty());
  EXPECT_TRUE(ps_->calls().empty());
}

}  // namespace
}  // namespace wr::test
