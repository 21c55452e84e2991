// tests/session/commands/display_test.cpp: DISPLAY and PLOT: a display
// that cannot be drawn is refused and not remembered; a drawn one is
// remembered and replayed by PLOT and Refresh.
#include <gtest/gtest.h>

#include "commands_fixture.h"

namespace wr::test {
namespace {

// Follows a display from the dialog through PCDISF to a drawing routine, and then its replay
// through PCPLOT. The drawing routine is replaced by a lambda that records its arguments in seen_
// and returns a status chosen by the test. That status decides whether the settings DISPLAY ACTION
// and DISPLAY ORIGIN remember the display, and a replay needs them to be set. SetUp leaves the
// body current with HEAVE stored, and dialog refills a cleared buffer with a valid selection.
class DisplayTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    select(2);
    makeTrc("HEAVE", "RIGID-MOTION", {{0, 0}});
  }
  static void dialog() {
    VkAiClear();
    putText("Order", "First Order");
    putNames("RVar", {"HEAVE"});
    putReals("MWavDir", {0, 90});
  }
  struct Seen {
    int calls = 0, destination = 0;
    std::vector<std::string> names;
    std::vector<float> dirs;
  };
  Seen seen_;
  void fakeDisrva(int result) {
    // The status is captured by value and the fixture by pointer, so the routine can be installed
    // again with another result while seen_ stays shared.
    pcRoutines().DISRVA = [this, result](int, PcNames, int n, PcNames names, int nd, PcReals d,
                                         int, PcReals, int& st) {
      ++seen_.calls;
      seen_.names.clear();
      for (int i = 0; i < n; ++i) seen_.names.emplace_back(trimmedView(names[static_cast<std::size_t>(i)]));
      // Only the first nd values are meant, so the copy stops there instead of taking the whole
      // span.
      seen_.dirs.assign(d.begin(), d.begin() + nd);
      // The destination is read during the call because PCPLOT changes it only while drawing.
      DAGEIC("DISP DESTINA", seen_.destination);
      st = result;
    };
  }
};

TEST_F(DisplayTest, NotAvailableYetIsRefusedAndNotRemembered) {
  dialog();
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Acc"), 1);
  EXPECT_TRUE(said("Display of response variables is not available yet")) << allLines();
  EXPECT_EQ(textSetting("DISPLAY ACTION"), "");
  // The refused display left no action behind, so there is nothing to plot and PCPLOT returns 1 as
  // well.
  EXPECT_EQ(call("PCPLOT", "Plo+Acc"), 1);
  EXPECT_TRUE(said("No display has been performed"));
  EXPECT_EQ(currentDirectory(), 2);
}

TEST_F(DisplayTest, ADrawnDisplayIsReplayedOnThePlotDevice) {
  fakeDisrva(0);
  dialog();
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Acc"), 0);
  EXPECT_EQ(textSetting("DISPLAY ACTION"), "Dis+RVa+Acc");
  EXPECT_EQ(textSetting("DISPLAY ORIGIN"), "WAVEREST FREQ");
  const int destination = intSetting("DISP DESTINA");
  seen_ = Seen{};
  // Neither the record nor the dialog survives to this point, so the names and directions seen
  // next must come from what was remembered.
  VkAiClear();
  EXPECT_EQ(call("PCPLOT", "Plo+Acc"), 0) << allLines();
  EXPECT_EQ(seen_.calls, 1);
  EXPECT_EQ(seen_.names, (std::vector<std::string>{"HEAVE"}));
  EXPECT_EQ(seen_.dirs, (std::vector<float>{0, 90}));
  // Plo+Acc draws with destination 2 and then puts the former one back, as the next check shows.
  EXPECT_EQ(seen_.destination, 2);
  EXPECT_EQ(intSetting("DISP DESTINA"), destination);
  // Refresh also replays through PCPLOT but keeps the current destination.
  EXPECT_EQ(call("PCPLOT", "Dis+Ref+Acc"), 0);
  EXPECT_EQ(seen_.destination, destination);
}

TEST_F(DisplayTest, AWarningStillRemembersNothingDrawnDoesNot) {
  // A positive status is a warning: the callback returns 0 and the display is remembered. The -4
  // below is an error and gives 1.
  fakeDisrva(3);
  dialog();
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Acc"), 0);
  EXPECT_EQ(textSetting("DISPLAY ACTION"), "Dis+RVa+Acc");
  // Wiping the remembered action keeps the first display from being mistaken for one stored by the
  // failed call.
  DACHTC("DISPLAY ACTION", " ");
  fakeDisrva(-4);
  dialog();
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Acc"), 1);
  EXPECT_EQ(textSetting("DISPLAY ACTION"), "");
}

TEST_F(DisplayTest, EmptySelectionsAndLists) {
  VkAiClear();
  putText("Order", "First Order");
  putNames("RVar", {"HEAVE"});
  putReals("MWavDir", {0});
  int st = 0;
  // The direction field stays in the buffer but is undefined, which is how a dialog with nothing
  // chosen looks, and the callback must refuse it.
  AIUNDF("MWavDir", st);
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Acc"), 1);
  EXPECT_TRUE(said("No Wave direction has been selected")) << allLines();
  EXPECT_EQ(call("PCDISF", "Dis+SPP+Fil"), 1);
  EXPECT_TRUE(said("No Specific point exist")) << allLines();
  VkAiClear();
  EXPECT_EQ(call("PCDISF", "Dis+RVa+RVa+Fil"), 0);
  EXPECT_EQ(getNames("RVar"), (std::vector<std::string>{"HEAVE"}));
}

// Without forward speed no Froude numbers; without second-order transfer
// functions no second-order alternative, although the buffer holds nothing
// under the choice button's Ident.
TEST_F(DisplayTest, NoForwardSpeedNeverOffersFroudeNumbers) {
  VkAiClear();
  // The field is given a Froude number on purpose; as HEAVE has only a case at 0, the callback
  // must still set its validity to 0.
  putReals("Froude", {0.1f});
  putNames("RVar", {"X"});
  (void)VkAiSetValidity("Second", -1);  // as the framework puts it before the call
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Upd"), 0);
  EXPECT_EQ(VkAiValidity("Froude"), 0);
  EXPECT_EQ(VkAiValidity("Second"), 0);
  EXPECT_TRUE(undefined("RVar"));
}

TEST_F(DisplayTest, TheRoutinesGetWhatTheirDisplaysUse) {
  // One body: no body list, the current data set.
  int bodies = -1;
  pcRoutines().DISRVA = [&](int nbody, PcNames, int, PcNames, int, PcReals, int, PcReals, int& st) {
    bodies = nbody;
    st = 0;
  };
  dialog();
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Acc"), 0);
  EXPECT_EQ(bodies, 0);
  // A second-order graph does without the directions of the first order
  // (which the dialog has, none chosen).
  int cuts = 0, st = 0;
  pcRoutines().DISRV2 = [&](int, PcNames, int, PcNames, int, PcReals, int, PcReals, int, float, int, int& s) {
    ++cuts;
    s = 0;
  };
  VkAiClear();
  putText("Order", "Second Order");
  putText("2ndType", "Graph");
  putNames("RVaG", {"QTF"});
  putReals("MWavDi5", {0});
  putReals("MWavDi6", {0});
  putReals("MWavDir", {0});
  AIUNDF("MWavDir", st);
  XSPREA("Fixval", 0.5f, st);
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Acc"), 0) << allLines();
  EXPECT_EQ(cuts, 1);
  // Specific points are those of the common data set.
  int directory = 0;
  pcRoutines().DISSPP = [&](int, PcNames, std::string_view, int& s) {
    // The directory is taken inside the routine: it must be 1 while the points are drawn, and 2
    // again after the callback returns.
    directory = currentDirectory();
    s = 0;
  };
  VkAiClear();
  putNames("Spec", {"P1"});
  putText("Plane", "XZ Plane");
  EXPECT_EQ(call("PCDISF", "Dis+SPP+Acc"), 0) << allLines();
  EXPECT_EQ(directory, 1);
  EXPECT_EQ(currentDirectory(), 2);
}

TEST_F(DisplayTest, ActionCodes) {
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Pck"), 1);
  EXPECT_TRUE(illegal("PCDISF"));
  // An unknown list name is refused even though the object before it is known.
  EXPECT_EQ(call("PCDISF", "Dis+RVa+Xyz+Fil"), 1);
  EXPECT_EQ(call("PCPLOT", "Plo+Upd"), 1);
  EXPECT_TRUE(illegal("PCPLOT"));
}

}  // namespace
}  // namespace wr::test
