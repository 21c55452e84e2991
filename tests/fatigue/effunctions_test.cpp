// tests/fatigue/effunctions_test.cpp: earthquake damping functions and
// spectra, and cos-power and user-defined wave spreading functions created
// and changed through the module's create callback.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;
using Reals = std::vector<float>;

// Runs the create callback EFCCRE on dialog fields and action codes such as Cre+EqS+Acc, then
// compares its status, its message lines and the stored function. The fixture gives each test a
// new fatigue database, create fills the dialog and runs the code, and stored reads the function
// back through EFFUND and EFFUNG. Within a test the steps depend on their order, since Cha and Upd
// codes work on functions that earlier steps stored.
constexpr float kPi = 3.1415927f;

class EfFunctionsTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
  }
  static int create(const std::vector<Field>& dialog, std::string_view code) {
    return runWith(EFCCRE, dialog, code);
  }
  // Type and text lines are held trimmed; x and y have the same length, and are empty when the
  // function has no points or they cannot be read.
  struct Stored {
    int status = -9;
    std::string type;
    Lines text;
    std::array<int, 2> scl{};
    float par1 = 0.0f;
    Reals x, y;
  };
  static Stored stored(std::string_view name) {
    Stored s;
    // The type and text buffers are blank-filled to their full width first, because the routine
    // writes into these characters; the padding is trimmed off below.
    std::string type(16, ' ');
    std::vector<std::string> txt(3, std::string(72, ' '));
    std::array<float, 1> par{};
    int n = 1;
    EFFUND("GET", padded(name, 8), FText(type), TextArray(std::span<std::string>(txt)), s.scl, n, par,
           s.status);
    s.type = std::string(trimmedView(type));
    for (const std::string& t : txt) s.text.emplace_back(trimmedView(t));
    s.par1 = par[0];
    // Both vectors offer room for 1001 points and are then cut to the count returned in m, or to
    // none if the read fails, so unused zeros never pass for points.
    s.x.assign(1001, 0.0f);
    s.y.assign(1001, 0.0f);
    int m = 0, st = 0;
    EFFUNG(padded(name, 8), m, s.x, s.y, st);
    s.x.resize(static_cast<std::size_t>(st == 0 ? m : 0));
    s.y.resize(s.x.size());
    return s;
  }
  static int integer(std::string_view ident) {
    int v = -1, st = 0;
    XSGINT(ident, v, st);
    EXPECT_EQ(st, 0) << ident;
    return v;
  }
  // Power is always sent as 4, next to Dir and Weight, whatever the type. The stored result
  // therefore shows which fields the type makes the callback use.
  static std::vector<Field> spreading(std::string name, std::string type, Reals dir = {},
                                      Reals weight = {}) {
    return {{"Name", name},  {"Descr", std::string("spreading")}, {"Type", type},
            {"Power", 4},    {"Dir", dir},                        {"Weight", weight}};
  }
};

TEST_F(EfFunctionsTest, EarthquakeFunctionsAreStoredSortedByFrequency) {
  EXPECT_EQ(create({{"Name", std::string("EQS1")},
                    {"Descr", std::string("ground motion")},
                    {"Type", std::string("Displacement")},
                    {"Freq", Reals{2.0f, 0.5f, 1.0f}},
                    {"Value", Reals{4, 1, 2}}},
                   "Cre+EqS+Acc"),
            0);
  EXPECT_EQ(shownLines(), (Lines{"Earthquake spectrum function EQS1 is created."}));
  const Stored s = stored("EQS1");
  EXPECT_EQ(s.type, "EQU-SPC-DIS");
  // The dialog gave only the description; the two axis texts come from the callback.
  EXPECT_EQ(s.text, (Lines{"ground motion", "Angular frequency", "Density"}));
  EXPECT_EQ(s.scl, (std::array<int, 2>{1, 1}));
  EXPECT_EQ(s.par1, 3.0f);
  // Sorting keeps each value with its frequency: the pairs (2, 4), (0.5, 1), (1, 2) become (0.5,
  // 1), (1, 2), (2, 4). The first parameter, 3, is the number of points.
  EXPECT_EQ(s.x, (Reals{0.5f, 1.0f, 2.0f}));
  EXPECT_EQ(s.y, (Reals{1, 2, 4}));

  EXPECT_EQ(create({{"Name", std::string("EQD1")},
                    {"Type", std::string("Const")},
                    {"Descr", std::string("viscous")},
                    {"Coeff", 0.05f}},
                   "Cre+EqD+Acc"),
            0);
  EXPECT_EQ(shownLines(), (Lines{"Earthquake DAMPING function EQD1 is created."}));
  EXPECT_EQ(stored("EQD1").type, "EQU-DMP-CON");
  EXPECT_FLOAT_EQ(stored("EQD1").par1, 0.05f);
  EXPECT_TRUE(stored("EQD1").x.empty());
  // The accept was given the short text "Const"; the update shows the full word.
  EXPECT_EQ(run(EFCCRE, "Cre+EqD+Upd"), 0);
  EXPECT_EQ(text("Type"), "Constant");
  EXPECT_TRUE(undefined("Freq"));
  EXPECT_EQ(run(EFCCRE, "Cre+EqS+Upd"), 0);
  EXPECT_EQ(text("Type"), "Displacement");
}

TEST_F(EfFunctionsTest, RefusalsStoreNothing) {
  // Functions of all these kinds share one set of names, so this wave spectrum blocks WS1 for
  // damping, earthquake spectrum and spreading functions alike.
  addNamedRow("FUN", "WS1", "WAV-SPC-PM", 4);
  struct Case {
    std::string what;
    std::vector<Field> dialog;
    std::string code;
    Lines lines;
  };
  // A change is refused in two ways: a name held by another kind of function is reported as taken,
  // an unused one as not existing. The unknown type is refused by status alone, without a message.
  const std::vector<Case> cases{
      {"a name any function has", {{"Name", std::string("WS1")}}, "Cre+EqD+Nam+Acc",
       {"Function WS1          already exists", "as function type: WAV-SPC-PM"}},
      {"the same on accept",
       {{"Name", std::string("WS1")}, {"Descr", std::string("")}, {"Type", std::string("Velocity")},
        {"Freq", Reals{1}}, {"Value", Reals{1}}},
       "Cre+EqS+Acc", {"Function WS1          already exists", "as function type: WAV-SPC-PM"}},
      {"no points",
       {{"Name", std::string("EQ1")}, {"Descr", std::string("")}, {"Type", std::string("Freq")}},
       "Cre+EqD+Acc", {"No wave frequencies specified. The", "earthquake damping function is not stored"}},
      {"columns of unequal length",
       {{"Name", std::string("EQ2")}, {"Descr", std::string("")}, {"Type", std::string("Acc")},
        {"Freq", Reals{1, 2}}, {"Value", Reals{1, 2, 3}}},
       "Cre+EqS+Acc",
       {"The columns Freq and Value differ in length (2 and 3 values).", "earthquake spectrum is not stored"}},
      {"directions and weights of unequal length",
       spreading("SP1", "User Defined", {0, 30}, {1}), "Cre+WSF+Acc",
       {"The columns Dir and Weight differ in length (2 and 1 values).",
        "The wave spreading function is not stored"}},
      {"a spreading name taken", spreading("WS1", "Cosine Power"), "Cre+WSF+Acc",
       {"Function WS1          already exists", "as function type: WAV-SPC-PM"}},
      {"a change of a wave spectrum", spreading("WS1", "Cosine Power"), "Cha+WSF+Acc",
       {"Function WS1          already exists", "as function type: WAV-SPC-PM"}},
      {"a change of a name nothing has", spreading("SP9", "Cosine Power"), "Cha+WSF+Acc",
       {"Wave spreading function SP9      does not exist"}},
      {"an unknown type", spreading("SP2", "Other"), "Cre+WSF+Acc", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(create(c.dialog, c.code), 1) << c.what;
    EXPECT_EQ(shownLines(), c.lines) << c.what;
  }
  // The cases ran on one database without a reset, so a function left behind by any of them would
  // show up here.
  EXPECT_EQ(rowNames("FUN.NAM"), (Lines{"WS1"}));
  EXPECT_EQ(stored("WS1").type, "WAV-SPC-PM");
}

TEST_F(EfFunctionsTest, SpreadingFunctionsCreatedShownAndChanged) {
  EXPECT_EQ(create(spreading("COS4", "Cosine Power"), "Cre+WSF+Acc"), 0);
  EXPECT_TRUE(shownLines().empty());
  Stored s = stored("COS4");
  EXPECT_EQ(s.type, "WAV-SPR-COS");
  EXPECT_EQ(s.par1, 4.0f);
  EXPECT_EQ(s.text, (Lines{"spreading", "Wave direction", "Density"}));
  EXPECT_TRUE(s.x.empty());
  // Emptying the dialog first makes sure that the fields checked next come from the stored
  // function, not from the accept above.
  VkAiClear();
  putFields({{"Name", std::string("COS4")}});
  EXPECT_EQ(run(EFCCRE, "Cha+WSF+Nam+Upd"), 0);
  EXPECT_EQ(text("Type"), "Cosine Power");
  EXPECT_EQ(integer("Power"), 4);
  EXPECT_TRUE(undefined("Dir"));
  EXPECT_EQ(text("Descr"), "spreading");

  // User-defined points are sorted by direction and kept in radians.
  EXPECT_EQ(create(spreading("USR", "User Defined", {90, -90, 0}, {0.2f, 0.3f, 0.5f}), "Cre+WSF+Acc"), 0);
  s = stored("USR");
  EXPECT_EQ(s.type, "WAV-SPR-USER");
  // For user-defined points the first parameter is their number, not the Power of 4 that the
  // dialog also sent.
  EXPECT_EQ(s.par1, 3.0f);
  ASSERT_EQ(s.x.size(), 3u);
  EXPECT_FLOAT_EQ(s.x[0], -kPi / 2);
  EXPECT_FLOAT_EQ(s.x[1], 0.0f);
  EXPECT_FLOAT_EQ(s.x[2], kPi / 2);
  EXPECT_EQ(s.y, (Reals{0.3f, 0.5f, 0.2f}));
  VkAiClear();
  putFields({{"Name", std::string("USR")}});
  EXPECT_EQ(run(EFCCRE, "Cha+WSF+Nam+Upd"), 0);
  EXPECT_EQ(text("Type"), "User Defined");
  const Reals shown = reals("Dir");
  ASSERT_EQ(shown.size(), 3u);
  // Degrees went to radians in single precision and back, so exact equality cannot be expected.
  EXPECT_NEAR(shown[0], -90.0f, 1e-4);
  EXPECT_NEAR(shown[2], 90.0f, 1e-4);
  EXPECT_TRUE(undefined("Power"));

  // A change without points keeps the function; one to cos-power keeps
  // the old points, which readers leave aside by the type.
  EXPECT_EQ(create(spreading("USR", "User Defined"), "Cha+WSF+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"No wave directions specified", "The wave spreading function is not stored"}));
  EXPECT_EQ(stored("USR").y, (Reals{0.3f, 0.5f, 0.2f}));
  EXPECT_EQ(create(spreading("USR", "Cosine Power"), "Cha+WSF+Acc"), 0);
  EXPECT_EQ(stored("USR").type, "WAV-SPR-COS");
  EXPECT_EQ(stored("USR").par1, 4.0f);
  // The first parameter now holds the power 4, yet three points are read: their count is kept
  // apart from that parameter.
  EXPECT_EQ(stored("USR").x.size(), 3u);

  VkAiClear();
  EXPECT_EQ(run(EFCCRE, "Cha+WSF+Nam+Fil"), 0);
  EXPECT_EQ(texts("Name"), (Lines{"COS4", "USR"}));
  // A new dialog starts from power 2, not from the 4 stored last.
  EXPECT_EQ(run(EFCCRE, "Cre+WSF+Upd"), 0);
  EXPECT_EQ(text("Type"), "Cosine Power");
  EXPECT_EQ(integer("Power"), 2);
  EXPECT_TRUE(undefined("Weight"));
}

}  // namespace
}  // namespace wr::test
