// tests/drawing/options_test.cpp: the options of a graph display: curves
// and their types, axis titles, limits and spacing, texts, contour levels,
// title lines, the adjustment, and the one-call curve.
#include "drawing_fixture.h"

namespace wr::test {
namespace {

// Sets and reads back the options of a graph display that exists and is selected but not begun, so
// no test here draws a curve. Values go in with "PUT" and come back with "GET", or are looked up
// in the library's own state through graph(). Refusals show as a status, as a message, or as an
// old value that stays. SetUp clears the messages last, so that lastMessage() can only find what
// the test itself caused.
class Options : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    init();
    int st = 99;
    DWNDIS("GRAPH", "G", st);
    DWSDIS("GRAPH", "G", st);
    shownMessages().clear();
  }
  // All four vector numbers are -1, so the curve is defined but holds no data. That is enough for
  // the option routines, which ask only for a defined curve.
  static int newCurve() {
    int curve = 0, st = 99;
    DWNCUR(-1, -1, -1, -1, "", curve, st);
    return curve;
  }
  static std::string get(void (*f)(std::string_view, std::string_view, int, FText), std::string_view object,
                         int curve) {
    // Question marks rather than blanks, since trimming would make an untouched blank buffer look
    // like an empty answer.
    std::string t(20, '?');
    f("GET", object, curve, FText(t));
    return std::string(trimmedView(t));
  }
  static const dw::GraphOptions& graph() { return *dw::selectedGraph(); }
};

TEST_F(Options, CurvesAreAddedOnlyWhenDefinedAndWhileThereIsRoom) {
  int st = 99;
  DWOCUR("ADD", 0, "Points", st);
  EXPECT_EQ(st, 2);
  // Number 1 is what the first newCurve() will return, so the same number is refused before the
  // definition and accepted after it.
  DWOCUR("ADD", 1, "Points", st);
  EXPECT_EQ(st, 2);  // not defined yet
  const int c = newCurve();
  // One curve fills all fifty places: the room counts additions, not different curves, and a
  // duplicate is no error. The 51st addition gets status 1.
  for (int k = 0; k < 50; ++k) {
    DWOCUR("add", c, "Points", st);
    ASSERT_EQ(st, 0);
  }
  DWOCUR("ADD", c, "Points", st);
  EXPECT_EQ(st, 1);
  // An unknown option sets the status back to 0 even on a full graph, so the message is the only
  // sign of the refusal.
  DWOCUR("REMOVE", c, "Points", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOCUR called with unimplemented option: REMOVE"}));
}

TEST_F(Options, CurveOptionsNeedAGraphDisplaySelected) {
  int st = 99;
  DWNDIS("2D", "P", st);
  DWSDIS("2D", "P", st);
  shownMessages().clear();
  // The curve itself is defined, so status 3 can come only from the selected display being a "2D"
  // one.
  DWOCUR("ADD", newCurve(), "Points", st);
  EXPECT_EQ(st, 3);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Programming error using Ploven routine: DWOCUR",
                                                     "No graph display is selected"}));
}

TEST_F(Options, CurveTypesByAbbreviationTakeTheDefaultFillOfTheirKind) {
  // Only the pie default is changed. The histogram in slot 1 must therefore keep DEFAULT, while
  // slot 2 turns hatched when its type goes from Points to Pie.
  dw::dwState().fillPie = dw::kFillHatched;
  const int c = newCurve(), d = newCurve();
  int st = 99;
  DWOCUR("ADD", c, "hist", st);
  DWOCUR("ADD", d, "Points", st);
  EXPECT_EQ(graph().slots[1].type, dw::kHistogram);
  EXPECT_EQ(graph().slots[1].fill, dw::kFillDefault);  // the histogram default is still DEFAULT
  std::string type = "Pie";
  DWOCTY("PUT", d, FText(type));
  EXPECT_EQ(graph().slots[2].type, dw::kPie2D);
  EXPECT_EQ(graph().slots[2].fill, dw::kFillHatched);
  std::string out(12, '?');
  DWOCTY("GET", d, FText(out));
  EXPECT_EQ(trimmedView(out), "Pie2D");
  // An unknown type is reported with the word as the caller gave it.
  type = "Spiral";
  DWOCTY("PUT", d, FText(type));
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOCTY called with illegal curve type: Spiral"}));
}

TEST_F(Options, LineMarkerAndFillTypesAreSetByName) {
  const int c = newCurve();
  int st = 99;
  DWOCUR("ADD", c, "Points", st);
  std::string t = "SQ";
  DWOTYP("PUT", "CURVE-MARKER", c, FText(t));  // refused: no display is being drawn
  EXPECT_EQ(graph().slots[1].marker, dw::kDefault);
  // Device, drawing, display: each step needs the one before it, and only then is the same "SQ"
  // accepted and stored as marker 5. The end of the test closes the display before the drawing.
  DWSDEV(90, st);
  DWBDRW(st);
  DWBDIS("GRAPH", "G", st);
  DWOTYP("PUT", "CURVE-MARKER", c, FText(t));
  EXPECT_EQ(graph().slots[1].marker, 5);
  EXPECT_EQ(get(&DWOTYP, "CURVE-MARKER", c), "SQUARE");
  // Abbreviations and small letters serve for the object as well as for the type; reading back
  // gives the full name in capitals.
  t = "dash-d";
  DWOTYP("PUT", "curve-line", c, FText(t));
  EXPECT_EQ(get(&DWOTYP, "CURVE-LINE", c), "DASH-DOT");
  t = "PLAID";
  DWOTYP("PUT", "CURVE-FILL", c, FText(t));
  EXPECT_EQ(lastMessage(),
            (std::vector<std::string>{"DWOTYP called with illegal TYPE: PLAID when setting CURVE-FILL"}));
  // The text font belongs to no curve, hence curve number 0.
  EXPECT_EQ(get(&DWOTYP, "TEXT", 0), "");  // no font set yet
  t = "COMPLEX-I";
  DWOTYP("PUT", "TEXT", 0, FText(t));
  EXPECT_EQ(get(&DWOTYP, "TEXT", 0), "COMPLEX-ITALIC");
  DWEDIS(st);
  DWEDRW(st);
}

TEST_F(Options, LockedAxisTitlesKeepTheirTitle) {
  std::string title = "Heave (m)";
  DWOATI("PUT", "Y", FText(title));
  DWOATI("LOCK", "Y", FText(title));
  std::string other = "Other";
  // The lock makes this PUT have no effect, so the GET below still finds the first title. After
  // UNLOCK the same call succeeds.
  DWOATI("PUT", "Y", FText(other));
  std::string out(60, '?');
  DWOATI("GET", "Y", FText(out));
  EXPECT_EQ(trimmedView(out), "Heave (m)");
  DWOATI("UNLOCK", "Y", FText(other));
  DWOATI("PUT", "Y", FText(other));
  DWOATI("GET", "Y", FText(out));
  EXPECT_EQ(trimmedView(out), "Other");
  // Only "X" and "Y" themselves pick those axes.
  DWOATI("GET", "y", FText(out));
  EXPECT_EQ(trimmedView(out), "Z");
  DWOATI("SET", "X", FText(out));
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOATI called with unimplemented option: SET"}));
}

TEST_F(Options, LimitsOnlyWhenFixedAndSpacingBySecondLetter) {
  int fixed = 0;
  // The -7 marks the caller's own values: with free limits GET reports only fixed = 0 and writes
  // none of the three.
  float lo = -7, hi = -7, step = -7;
  DWOALM("GET", "X", fixed, lo, hi, step);
  EXPECT_EQ(fixed, 0);
  EXPECT_EQ(lo, -7.0f);  // left as the caller had them
  fixed = 1, lo = 0, hi = 10, step = 2;
  DWOALM("PUT", "X", fixed, lo, hi, step);
  // Cleared first, so that the 1 and the 10 found afterwards must come from the display.
  fixed = 0, lo = hi = step = 0;
  DWOALM("GET", "X", fixed, lo, hi, step);
  EXPECT_EQ(fixed, 1);
  EXPECT_EQ(hi, 10.0f);
  struct Case {
    std::string word, spacing;
  };
  for (const Case& c : {Case{"LINEAR", "LINEAR"}, Case{"LOG", "LOG"}, Case{"lin", "LINEAR"}, Case{"L", "LOG"},
                        Case{"Finer", "LINEAR"}}) {
    std::string w = c.word;
    DWOASP("PUT", "Y", FText(w));
    std::string out(8, '?');
    DWOASP("GET", "Y", FText(out));
    EXPECT_EQ(trimmedView(out), c.spacing) << c.word;
  }
}

TEST_F(Options, GraphTextsKeepTwentyAndTitleLinesAreOneToEight) {
  std::vector<std::string> texts;
  // Five more than the display keeps: the count stops at 20 instead of the whole call being
  // refused.
  for (int k = 1; k <= 25; ++k) texts.push_back("text " + std::to_string(k));
  DWOPTX("PUT", 25, texts);
  EXPECT_EQ(graph().textCount, 20);
  std::vector<std::string> out(3, std::string(26, '?'));
  DWOPTX("GET", 2, out);
  EXPECT_EQ(trimmedView(out[1]), "text 2");
  EXPECT_EQ(out[2], std::string(26, '?'));  // not asked for: unchanged
  std::string line = "Response of the ship";
  DWOTIT("PUT", 9, FText(line));
  DWOTIT("PUT", 1, FText(line));
  std::string got(60, '?');
  DWOTIT("GET", 9, FText(got));
  EXPECT_EQ(trimmedView(got), "");
  DWOTIT("GET", 1, FText(got));
  EXPECT_EQ(trimmedView(got), "Response of the ship");
}

TEST_F(Options, ContourLevelsMustStepTowardsTheMaximum) {
  // These levels are usable, so the first message is due only to the graph having no curve yet.
  float lo = 0, hi = 10, step = 1;
  DWOCON("PUT", lo, hi, step);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOCON called while no curve is active.",
                                                     "Setting of contour levels ignored."}));
  int st = 99;
  DWOCUR("ADD", newCurve(), "Contour", st);
  step = -1;
  DWOCON("PUT", lo, hi, step);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOCON called with unusable contour levels:",
                                                     "Min: 0.0  Max: 10.0  Step: -1.0", "This setting is ignored."}));
  // The step must have the sign of max - min: from 0 to 10 a step of -1 is refused, from 10 down
  // to 0 it is kept.
  lo = 10, hi = 0, step = -1;
  DWOCON("PUT", lo, hi, step);
  lo = hi = step = 0;
  DWOCON("GET", lo, hi, step);
  EXPECT_EQ(lo, 10.0f);
  EXPECT_EQ(step, -1.0f);
}

TEST_F(Options, AdjustmentAndTheOneCallCurve) {
  std::string word = "fix";
  DWOGAD("PUT", FText(word));
  std::string out(6, '?');
  DWOGAD("GET", FText(out));
  EXPECT_EQ(trimmedView(out), "Fixed");
  word = "Loose";
  DWOGAD("PUT", FText(word));
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOGAD called with illegal CADJ: Loose"}));
  const std::vector<float> x{1, 2, 3}, y{4, 5, 6};
  int xid = 0, yid = 0, curve = 0, st = 99;
  // One call stores x as vector 1 and y as vector 2, defines curve 1 from them and adds it to the
  // graph in slot 1.
  DWACUR(3, x, y, "Roll", "Histogram", xid, yid, curve, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(xid, 1);
  EXPECT_EQ(yid, 2);
  EXPECT_EQ(curve, 1);
  EXPECT_EQ(graph().count, 1);
  EXPECT_EQ(graph().slots[1].type, dw::kHistogram);
  // No points is not an error: the status is 0, but the curve number comes back as -1 and the
  // graph still has one curve.
  DWACUR(0, x, y, "None", "Points", xid, yid, curve, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(curve, -1);
  EXPECT_EQ(graph().count, 1);
}

}  // namespace
}  // namespace wr::test
