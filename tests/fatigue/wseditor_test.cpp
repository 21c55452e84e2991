// tests/fatigue/wseditor_test.cpp: the wave statistics editor run through
// the module's create callback with the data buffer filled as the
// framework fills it: a table of create dialogs and the records or
// messages they give, the create dialog's initial values, the name list
// and check, the load into the change dialog, and changes that keep or
// alter the number of cells of scatter and all-parameter diagrams.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;
using Reals = std::vector<float>;

// Drives the create callback EFCCRE with dialogs and action codes and compares the stored wave
// statistics, the shape rows in table FUN and the messages with what each dialog should give. The
// builders scatter, sca, occ, nordenstrom and allParam return the dialog as a list of fields,
// store runs it, and statistics and function read the records back. Every test starts on a new
// database. The data buffer and the message list carry over between calls, so tests empty them
// with VkAiClear and a bare shownLines before the values they compare.
class WsEditorTest : public FatigueDbTest {
 protected:
  // The base set-up has to come first, since the database is made with what it prepares.
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
  }
  // Stores the dialog with the action code; its status.
  static int store(const std::vector<Field>& dialog, std::string_view code) {
    // In these tests 0 means the dialog was accepted and 1 that it was refused.
    return runWith(EFCCRE, dialog, code);
  }
  // Sets the spreading of every cell of a stored diagram.
  static void setSpreading(std::string_view name, const Lines& spr) {
    // Writes the row directly, past the editor, whose create dialogs store the spreading NONE. The
    // caller gives as many entries as the record has spreadings: 10 or 12 for the scatter diagrams
    // below, one for a Nordenstrom model.
    const StoredStatistics s = statistics(name);
    WsRecord r;
    r.name = std::string(name);
    r.text = s.text;
    r.type = s.type;
    r.typeLength = 17;
    r.input = s.input;
    r.par = s.par;
    r.hs = s.hs;
    r.period = s.period;
    r.prb = s.prb;
    r.spc = s.spc;
    r.spr = spr;
    wsWriteRow(wsFindRow(name), r);
  }
};

// A create dialog of a scatter kind: name, type, input form and columns.
std::vector<Field> scatter(std::string name, std::string type, std::string inputIdent,
                           std::string form, std::vector<std::string> idents, Reals hs,
                           Reals period, std::variant<Reals, std::vector<int>> values) {
  // The order of the fields matters to the tests: CreateTable takes the name from the front, and
  // others replace the type at index 2 or remove the input form at index 3. A new field belongs at
  // the end.
  std::vector<Field> d{{"Name", name},
                       {"Descr", std::string("test diagram")},
                       {"Type", type},
                       {inputIdent, form},
                       {idents[0], hs},
                       {idents[1], period}};
  // Occurrences are integers, while probabilities and percentages are reals; the field must keep
  // the type of the column it stands for.
  if (const auto* r = std::get_if<Reals>(&values)) {
    d.push_back({idents[2], *r});
  } else {
    d.push_back({idents[2], std::get<std::vector<int>>(values)});
  }
  return d;
}
std::vector<Field> sca(std::string name, Reals hs, Reals tz, Reals prob) {
  return scatter(name, "Scatter Diagram", "Input", "Probability", {"ProHs", "ProTz", "Prob"}, hs,
                 tz, prob);
}
// "Occurence" is spelled as the dialog and the stored record have it, and is compared as text.
std::vector<Field> occ(std::string name, Reals hs, Reals tz, std::vector<int> n) {
  return scatter(name, "Scatter Diagram", "Input", "Occurence", {"OccHs", "OccTz", "Occur"}, hs,
                 tz, n);
}

// The Nordenstrom dialog with its create defaults and `rows` weather rows.
std::vector<Field> nordenstrom(std::string name, int rows, int ntz = 20) {
  // Row values rise with the row number, so a shifted or swapped column shows up. Row 2 is 6.0,
  // 0.2, 2.5, 4.0 and 2.0, which the Nordenstrom test looks for in PAR. With no rows the five
  // columns stay empty.
  std::array<Reals, 5> c;
  for (int r = 0; r < rows; ++r) {
    const float x = static_cast<float>(r + 1);
    c[0].push_back(4.0f + x);
    c[1].push_back(0.1f * x);
    c[2].push_back(0.5f + x);
    c[3].push_back(2.0f + x);
    c[4].push_back(1.0f + 0.5f * x);
  }
  // TzDis has to stay at index 9, where the Nordenstrom test replaces it.
  return {{"Name", name},          {"Descr", std::string("model")},
          {"Type", std::string("Nordenstrom")},
          {"Tv", c[0]},            {"ProTv", c[1]},
          {"H0", c[2]},            {"HcH0", c[3]},
          {"Gamma", c[4]},         {"NTz", ntz},
          {"TzDis", std::string("Normal")},
          {"NSD", 3},              {"AT", 2.83f},
          {"BT", 0.44f},           {"Cond", 0.12f},
          {"NHs", 11},             {"MaxHs", 21.0f},
          {"AH", 1.68f},           {"BH", 0.75f},
          {"Steep", 0.143f}};
}

// An all-parameter dialog of probabilities; cell k has swell Hs k, Tp 10+k.
std::vector<Field> allParam(std::string name, int cells, float windTp = 6.0f) {
  // Each cell has probability 0.25, so three cells total 0.750 and two 0.500. windTp lets a test
  // change one wind sea value and leave the rest alone.
  std::array<Reals, 7> c;
  for (int k = 1; k <= cells; ++k) {
    const float x = static_cast<float>(k);
    c[0].push_back(x);
    c[1].push_back(10.0f + x);
    c[2].push_back(2.0f);
    c[3].push_back(0.5f * x);
    c[4].push_back(windTp);
    c[5].push_back(1.5f);
    c[6].push_back(0.25f);
  }
  return {{"Name", name},  {"Descr", std::string("two peaks")},
          {"Type", std::string("All Param Scatter")},
          {"SpcTyp", std::string("Ochi Hubble")},
          {"InpSpc", std::string("Probability")},
          {"PHss", c[0]},  {"PTps", c[1]},
          {"PShs", c[2]},  {"PHsw", c[3]},
          {"PTpw", c[4]},  {"PShw", c[5]},
          {"AProb", c[6]}};
}

// One row of the table: a dialog with its expected status and messages. The members from type on
// are compared for status 0 alone, so refused cases leave them out.
struct StoreCase {
  std::string what;
  std::vector<Field> dialog;
  int status;
  Lines lines;
  // The stored record when stored: type, input form, PAR, PRB and the
  // spectrum shape of every cell.
  std::string type = "SCATTER";
  std::string input{};
  Reals par{};
  Reals prb{};
  std::string shape{};
};

TEST_F(WsEditorTest, CreateTable) {
  // 626 cells are one more than the 625 that a column may hold.
  std::vector<float> many(626, 1.0f);
  std::vector<float> manyP(626, 0.001f);
  // PAR holds the number of Hs classes, the number of period classes and the total in the form of
  // the input, so O1 has total 4 and probabilities 3/4 and 1/4. In K1 the Hs values 1.5 and 1.5005
  // differ by 0.0005 and make one class, as do the periods 5.0 and 5.0008, which leaves 2 by 2. In
  // I1 1.5 and 1.502 differ by 0.002 and stay two classes.
  const std::vector<StoreCase> cases{
      {"probabilities stored as given", sca("P1", {1, 2, 3}, {5, 6, 7}, {0.2f, 0.3f, 0.4f}), 0,
       {"Total probability of scatter diagram P1 is:  0.900"}, "SCATTER", "Probability",
       {3, 3, 0.9f}, {0.2f, 0.3f, 0.4f}, "PDPM1"},
      {"occurrences divided by their sum", occ("O1", {1, 2}, {5, 5}, {3, 1}), 0,
       {"Total Occurence of scatter diagram O1 is:         4.0"}, "SCATTER", "Occurence",
       {2, 1, 4}, {0.75f, 0.25f}, "PDPM1"},
      {"percentages",
       scatter("C1", "Scatter Diagram", "Input", "Percentage", {"ProHs1", "ProTz1", "ProbPct"},
               {1, 2}, {5, 6}, Reals{60, 40}),
       0, {"Total Percentage of scatter diagram C1 is:   100. %"}, "SCATTER", "Percentage",
       {2, 2, 100}, {0.6f, 0.4f}, "PDPM1"},
      {"classes within one thousandth",
       sca("K1", {1.5f, 1.5005f, 2.5f}, {5.0f, 6.0f, 5.0008f}, {0.5f, 0.25f, 0.25f}), 0,
       {"Total probability of scatter diagram K1 is:   1.00"}, "SCATTER", "Probability",
       {2, 2, 1}, {0.5f, 0.25f, 0.25f}, "PDPM1"},
      {"ISSC diagram over T1",
       scatter("I1", "ISSC Scatter Diagram", "IInput", "Probability", {"IProHs", "IProT1", "IProb"},
               {1.5f, 1.502f}, {5, 5}, Reals{0.5f, 0.5f}),
       0, {"Total probability of scatter diagram I1 is:   1.00"}, "ISSC-SCATTER", "Probability",
       {2, 1, 1}, {0.5f, 0.5f}, "PDIS"},
      {"Hs-Tp occurrences give no total",
       scatter("T1", "Hs-Tp Scatter", "InpTp", "Occurence", {"TpOccHs", "TpOccTp", "TpOccur"},
               {1, 1}, {8, 9}, std::vector<int>{1, 1}),
       0, {}, "HSTP-SCATTER", "Occurence", {1, 2, 2}, {0.5f, 0.5f}, "PDTS"},
      {"an empty diagram", sca("E1", {}, {}, {}), 1,
       {"Total probability of scatter diagram E1 is:   0.00",
        "No cells in the diagram specified. The", "scatter diagram is not stored"}},
      {"columns of unequal length", sca("U1", {1, 2}, {5}, {0.5f, 0.5f}), 1,
       {"Total probability of scatter diagram U1 is:   1.00",
        "The columns of the diagram differ in length. The", "scatter diagram is not stored"}},
      {"occurrences adding up to 0", occ("Z1", {1, 2}, {5, 5}, {1, -1}), 1,
       {"Total Occurence of scatter diagram Z1 is:         0.0",
        "The occurrences of the diagram add up to 0. The", "scatter diagram is not stored"}},
      {"a 626th cell", sca("M1", many, many, manyP), 1,
       {"ERROR from XSGRVC: REA vector with key ProHs truncated from 626 values",
        "(stored) to 625 values (fetched)."}},
      {"a built-in name, even where the diagram is gone", sca("HLX-WW", {1}, {5}, {1}), 1,
       {"HLX-WW scatter can not be changed."}},
      {"an unknown kind",
       {{"Name", std::string("X1")}, {"Type", std::string("Other")}}, 1, {}},
  };
  // The cases share one database, so their names must differ, or a later case would be refused
  // because its name exists.
  for (const StoreCase& c : cases) {
    const std::string name = std::get<std::string>(c.dialog.front().value);
    // The scatter code is sent for the ISSC and Hs-Tp dialogs too; they still get their own types,
    // so the Type field decides the kind.
    EXPECT_EQ(store(c.dialog, "Cre+WSt+Sca+Acc"), c.status) << c.what;
    EXPECT_EQ(shownLines(), c.lines) << c.what;
    const StoredStatistics s = statistics(name);
    if (c.status != 0) {
      // A refusal must also leave no record behind. HLX-WW is not stored in this test, so its
      // refusal rests on the name alone.
      EXPECT_FALSE(s.found) << c.what;
      continue;
    }
    ASSERT_TRUE(s.found) << c.what;
    EXPECT_EQ(s.type, c.type) << c.what;
    EXPECT_EQ(s.text, "test diagram") << c.what;
    EXPECT_EQ(s.input, c.input) << c.what;
    // The sizes are asserted before the loops, which index both vectors.
    ASSERT_EQ(s.par.size(), 3u) << c.what;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(s.par[i], c.par[i]) << c.what << i;
    ASSERT_EQ(s.prb.size(), c.prb.size()) << c.what;
    for (std::size_t i = 0; i < c.prb.size(); ++i) EXPECT_FLOAT_EQ(s.prb[i], c.prb[i]) << c.what;
    // The shape is the same in all cells here, so the expected list is that shape repeated once
    // per cell.
    EXPECT_EQ(s.spc, Lines(c.prb.size(), c.shape)) << c.what;
    EXPECT_EQ(s.spr, Lines(c.prb.size(), "NONE")) << c.what;
    EXPECT_EQ(s.spectrum, "") << c.what;
  }
  // Every store made sure of the shape rows, the ISSC one with its diagram.
  EXPECT_EQ(function("PDPM1").type, "WAV-SHA-PM");
  EXPECT_EQ(function("PDTS").type, "WAV-SHA-TORS");
  EXPECT_EQ(function("PDIS").type, "WAV-SHA-ISSC");
}

TEST_F(WsEditorTest, ShapeRowsAreMadeOnce) {
  EXPECT_TRUE(rowNames("FUN.NAM").empty());
  ASSERT_EQ(store(sca("A", {1}, {5}, {1}), "Cre+WSt+Sca+Acc"), 0);
  // Both rows appear although this diagram uses PDPM1 alone.
  EXPECT_EQ(rowNames("FUN.NAM"), (Lines{"PDPM1", "PDTS"}));
  ASSERT_EQ(store(sca("B", {1}, {5}, {1}), "Cre+WSt+Sca+Acc"), 0);
  // The same two names again: the second store found the rows and did not add to them.
  EXPECT_EQ(rowNames("FUN.NAM"), (Lines{"PDPM1", "PDTS"}));
}

TEST_F(WsEditorTest, CreateDialogInitialValues) {
  VkAiClear();
  // Values left from an earlier dialog, one each for an ISSC, a Nordenstrom and an all-parameter
  // column. The update has to remove them, or the new dialog would open with old cells.
  putFields({{"IOccT1", Reals{1, 2}}, {"Tv", Reals{5}}, {"AOcc", std::vector<int>{1}}});
  EXPECT_EQ(run(EFCCRE, "Cre+WSt+Upd"), 0);
  // Lists the columns of every kind and input form, because the user may switch between them
  // within the same dialog.
  for (const std::string_view id :
       {"ProHs", "ProTz", "Prob", "ProHs1", "ProTz1", "ProbPct", "OccHs", "OccTz", "Occur",
        "IProHs", "IProT1", "IProb", "IPctHs", "IPctT1", "IPcnt", "IOccHs", "IOccT1", "IOccur",
        "TpProHs", "TpProTp", "TpProb", "TpProHs1", "TpProTp1", "TpProbPct", "TpOccHs",
        "TpOccTp", "TpOccur", "Tv", "ProTv", "H0", "HcH0", "Gamma", "PHss", "PTps", "PShs",
        "PHsw", "PTpw", "PShw", "AProb", "PHss1", "PTps1", "PShs1", "PHsw1", "PTpw1", "PShw1",
        "APcnt", "OHss", "OTps", "OShs", "OHsw", "OTpw", "OShw", "AOcc"})
    EXPECT_TRUE(undefined(id)) << id;
  EXPECT_EQ(text("Type"), "Scatter Diagram");
  EXPECT_EQ(text("Input"), "Probability");
  EXPECT_EQ(text("TzDis"), "Normal");
  // The numbers start at 0, which is none of the expected defaults, so a value that was not set is
  // noticed.
  int ntz = 0, nsd = 0, nhs = 0, st = 0;
  XSGINT("NTz", ntz, st);
  XSGINT("NSD", nsd, st);
  XSGINT("NHs", nhs, st);
  EXPECT_EQ(ntz, 20);
  EXPECT_EQ(nsd, 3);
  EXPECT_EQ(nhs, 11);
  EXPECT_FLOAT_EQ(real("MaxHs"), 21.0f);
  EXPECT_FLOAT_EQ(real("Steep"), 0.143f);
  // The change dialog's update does nothing; an unknown code is refused.
  VkAiClear();
  EXPECT_EQ(run(EFCCRE, "Cha+WSt+Upd"), 0);
  // The buffer was emptied first, so a missing Type shows that the update put nothing there.
  EXPECT_FALSE(VkAiPresent("Type"));
  EXPECT_EQ(run(EFCCRE, "Cre+WSt+Xyz"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Callback to S/R EFCWST is illegal. Action code:", "Cre+WSt+Xyz"}));
}

TEST_F(WsEditorTest, NameListAndNameCheck) {
  int st = -1;
  // Stores the built-in diagrams HLX-NA and HLX-WW, which the name list has to show beside the
  // user's own.
  EFWSBI(st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(store(sca("MINE", {1}, {5}, {1}), "Cre+WSt+Sca+Acc"), 0);
  // Drops the total shown by the store, so the later checks see the lines of the name check alone.
  shownLines();
  VkAiClear();
  EXPECT_EQ(run(EFCCRE, "Cha+WSt+Nam+Fil"), 0);
  EXPECT_EQ(texts("Name"), (Lines{"HLX-NA", "HLX-WW", "MINE"}));
  VkAiClear();
  putFields({{"Name", std::string("NEW")}});
  EXPECT_EQ(run(EFCCRE, "Cre+WSt+Nam+Acc"), 0);
  // -1 lets the dialog go on with a free name; 1, as for MINE below, makes it ask again.
  EXPECT_EQ(retry(), -1);
  EXPECT_TRUE(shownLines().empty());
  putFields({{"Name", std::string("MINE")}});
  EXPECT_EQ(run(EFCCRE, "Cre+WSt+Nam+Acc"), 1);
  EXPECT_EQ(retry(), 1);
  EXPECT_EQ(shownLines(), (Lines{"Wave statistics MINE         already exists"}));
  // A create of an existing name, and a change of a missing one, are
  // refused with their reasons and change nothing.
  EXPECT_EQ(store(sca("MINE", {1, 2}, {5, 5}, {0.5f, 0.5f}), "Cre+WSt+Sca+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Wave statistics MINE         already exists"}));
  // Still the single cell: the refused dialog had two, so nothing of it reached the record.
  EXPECT_EQ(statistics("MINE").hs, (Reals{1}));
  EXPECT_EQ(store(sca("GONE", {1}, {5}, {1}), "Cha+WSt+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Wave statistics GONE does not exists"}));
  EXPECT_FALSE(statistics("GONE").found);
}

TEST_F(WsEditorTest, LoadIntoTheChangeDialog) {
  int st = -1;
  EFWSBI(st);
  shownLines();
  // Three records with three input forms, so that each load below has to pick different columns.
  ASSERT_EQ(store(occ("OC", {1, 2}, {5, 6}, {3, 1}), "Cre+WSt+Sca+Acc"), 0);
  ASSERT_EQ(store(scatter("PC", "Scatter Diagram", "Input", "Percentage",
                          {"ProHs1", "ProTz1", "ProbPct"}, {1, 2}, {5, 6}, Reals{60, 40}),
                  "Cre+WSt+Sca+Acc"),
            0);
  ASSERT_EQ(store(scatter("IS", "ISSC Scatter Diagram", "IInput", "Probability",
                          {"IProHs", "IProT1", "IProb"}, {1, 2}, {5, 6}, Reals{0.5f, 0.5f}),
                  "Cre+WSt+ISS+Acc"),
            0);
  shownLines();
  // Empties the buffer before each load, so that a value found afterwards comes from this load and
  // not from the one before.
  const auto load = [](std::string name) {
    VkAiClear();
    putFields({{"Name", name}});
    return run(EFCCRE, "Cha+WSt+Nam+Upd");
  };
  ASSERT_EQ(load("OC"), 0);
  EXPECT_EQ(text("Descr"), "test diagram");
  EXPECT_EQ(text("Type"), "Scatter Diagram");
  EXPECT_EQ(reals("OccHs"), (Reals{1, 2}));
  // The record keeps probabilities 0.75 and 0.25 with total 4 in PAR, which give back the counts 3
  // and 1.
  EXPECT_EQ(integers("Occur"), (std::vector<int>{3, 1}));
  // The states cleared and set make up the five kinds and three input forms between them: what the
  // record does not use is cleared, and its own kind and form are set.
  EXPECT_EQ(texts("ClrAppState"),
            (Lines{"IsscScat", "NordS", "AllParScat", "TpSca", "InpProb", "InpPcnt"}));
  EXPECT_EQ(texts("SetAppState"), (Lines{"ScatDia", "InpOccu"}));
  ASSERT_EQ(load("PC"), 0);
  const Reals pct = reals("ProbPct");
  ASSERT_EQ(pct.size(), 2u);
  // Percentages are stored as fractions and scaled up again, so rounding in the last bits is
  // allowed for.
  EXPECT_FLOAT_EQ(pct[0], 60.0f);
  EXPECT_FLOAT_EQ(pct[1], 40.0f);
  // An ISSC record shows its kind alone and its input form's matrix alone.
  ASSERT_EQ(load("IS"), 0);
  EXPECT_EQ(text("Type"), "ISSC Scatter Diagram");
  EXPECT_EQ(reals("IProb"), (Reals{0.5f, 0.5f}));
  EXPECT_EQ(texts("SetAppState"), (Lines{"IsscScat", "InpProb"}));
  // The built-in diagrams are not loaded; a missing name asks again.
  EXPECT_EQ(load("HLX-NA"), 1);
  EXPECT_EQ(shownLines(), (Lines{"HLX-NA scatter can not be changed."}));
  // The refusal comes before any column is put in the buffer.
  EXPECT_FALSE(VkAiPresent("ProHs"));
  EXPECT_EQ(load("NONE"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Wave statistics NONE does not exists"}));
  EXPECT_EQ(retry(), 1);
}

TEST_F(WsEditorTest, ChangesOfAScatterDiagram) {
  Reals hs, tz, p;
  // Fills the three columns with n cells of probability 0.1 at the same period. They are cleared
  // first, as the calls below share them, so an earlier change such as p[0] = 0.2 is undone.
  const auto cells = [&](int n) {
    hs.clear();
    tz.clear();
    p.clear();
    for (int k = 1; k <= n; ++k) {
      hs.push_back(static_cast<float>(k));
      tz.push_back(5.0f);
      p.push_back(0.1f);
    }
  };
  cells(10);
  ASSERT_EQ(store(sca("TEN", hs, tz, p), "Cre+WSt+Sca+Acc"), 0);
  ASSERT_EQ(store(sca("OTHER", {1}, {5}, {1}), "Cre+WSt+Sca+Acc"), 0);
  Lines spr;
  // A different spreading in every cell shows later which cells kept theirs.
  for (int k = 1; k <= 10; ++k) spr.push_back("SP" + std::to_string(k));
  setSpreading("TEN", spr);
  shownLines();
  // Loaded OTHER last: the change is stored under the name in the dialog.
  VkAiClear();
  putFields({{"Name", std::string("OTHER")}});
  ASSERT_EQ(run(EFCCRE, "Cha+WSt+Nam+Upd"), 0);
  // The record number is kept to tell a rewrite in place from a new record.
  const int record = wsFindRow("TEN");
  p[0] = 0.2f;
  std::vector<Field> d = sca("TEN", hs, tz, p);
  // The dialog now holds Descr twice; the later one counts, as the stored text "changed" shows.
  d.push_back({"Descr", std::string("changed")});
  EXPECT_EQ(store(d, "Cha+WSt+Acc"), 0);
  shownLines();
  StoredStatistics s = statistics("TEN");
  EXPECT_EQ(wsFindRow("TEN"), record);  // the same record, rewritten
  EXPECT_EQ(s.text, "changed");
  EXPECT_FLOAT_EQ(s.prb[0], 0.2f);
  EXPECT_EQ(s.spr, spr);
  EXPECT_EQ(s.spc, Lines(10, "PDPM1"));
  // The diagram loaded last must not be touched by a change that names another.
  EXPECT_EQ(statistics("OTHER").hs, (Reals{1}));
  // Twelve cells: a new record, all cells with the first cell's spreading.
  cells(12);
  EXPECT_EQ(store(sca("TEN", hs, tz, p), "Cha+WSt+Acc"), 0);
  // 12 cells of 0.1 total 1.20: a sum other than 1 is reported but does not stop the store.
  EXPECT_EQ(shownLines(),
            (Lines{"Total probability of scatter diagram TEN is:   1.20",
                   "The number of wave statistics data for TEN has changed. Check assigned",
                   "wave spreading."}));
  s = statistics("TEN");
  EXPECT_EQ(s.hs.size(), 12u);
  // Ten of the old spreadings would still fit, but with more cells than before all take the first
  // one, SP1.
  EXPECT_EQ(s.spr, Lines(12, "SP1"));
  EXPECT_EQ(s.spc, Lines(12, "PDPM1"));
  // TEN is listed once, so the old record is gone and not left beside the new one.
  EXPECT_EQ(rowNames("WST.NAM"), (Lines{"OTHER", "TEN"}));
  // Eight cells keep the spreading of cells 1 to 8.
  setSpreading("TEN", [] {
    Lines l;
    for (int k = 1; k <= 12; ++k) l.push_back("S" + std::to_string(k));
    return l;
  }());
  cells(8);
  EXPECT_EQ(store(sca("TEN", hs, tz, p), "Cha+WSt+Acc"), 0);
  s = statistics("TEN");
  EXPECT_EQ(s.spr, (Lines{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"}));
  EXPECT_EQ(s.input, "Probability");
  // A refused change leaves the record as it was; so does another kind.
  shownLines();
  EXPECT_EQ(store(sca("TEN", {}, {}, {}), "Cha+WSt+Acc"), 1);
  std::vector<Field> other = sca("TEN", {1}, {5}, {1});
  // Index 2 is the Type field set by scatter().
  other[2].value = std::string("Hs-Tp Scatter");
  EXPECT_EQ(store(other, "Cha+WSt+Acc"), 1);
  // The refused empty diagram has shown lines too, so only the last one is compared.
  EXPECT_EQ(shownLines().back(), "The type of the wave statistics TEN can not be changed.");
  EXPECT_EQ(statistics("TEN").hs.size(), 8u);
  EXPECT_EQ(statistics("TEN").type, "SCATTER");
}

TEST_F(WsEditorTest, OccurrencesChangedInTheStoredForm) {
  ASSERT_EQ(store(occ("OC", {1, 2}, {5, 6}, {3, 1}), "Cre+WSt+Sca+Acc"), 0);
  shownLines();
  // The change dialog has no input option: the stored form is kept.
  std::vector<Field> d = occ("OC", {1, 2}, {5, 6}, {1, 1});
  // Index 3 is the Input field; taking it out leaves the dialog as the change dialog sends it.
  d.erase(d.begin() + 3);
  EXPECT_EQ(store(d, "Cha+WSt+Acc"), 0);
  const StoredStatistics s = statistics("OC");
  EXPECT_EQ(s.input, "Occurence");
  // The counts 1 and 1 are divided by their new sum 2, and that sum takes the place of 4 in PAR.
  EXPECT_EQ(s.prb, (Reals{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(s.par[2], 2.0f);
}

TEST_F(WsEditorTest, Nordenstrom) {
  EXPECT_EQ(store(nordenstrom("NS", 3), "Cre+WSt+Nor+Acc"), 0);
  EXPECT_TRUE(shownLines().empty());
  StoredStatistics s = statistics("NS");
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.type, "NORDENSTROM");
  ASSERT_EQ(s.par.size(), 215u);
  // The leading values in stored order: par[3] is the number of weather rows, par[4] NHs, par[5]
  // NTz, par[6] the Tz distribution with 0 for Normal, and par[7] NSD, followed by MaxHs, AH, BH,
  // Steep, AT, BT and Cond.
  const Reals head{1, 1, 1, 3, 11, 20, 0, 3, 21.0f, 1.68f, 0.75f, 0.143f, 2.83f, 0.44f, 0.12f};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_FLOAT_EQ(s.par[i], head[i]) << i;
  const Reals row2{6.0f, 0.2f, 2.5f, 4.0f, 2.0f};
  // Weather rows follow the 15 leading values, five numbers each: row 1 fills par[15] to par[19],
  // so row 2 starts at par[20].
  for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(s.par[20 + i], row2[i]) << i;
  EXPECT_EQ(s.spc, (Lines{"PDPM1"}));
  EXPECT_EQ(s.spr, (Lines{"NONE"}));
  EXPECT_TRUE(s.hs.empty());
  // Log normal is stored as 1 and loaded back; a change keeps the record
  // and its spreading.
  setSpreading("NS", {"SPRD"});
  const int record = wsFindRow("NS");
  std::vector<Field> d = nordenstrom("NS", 2);
  // Index 9 is the TzDis field of nordenstrom().
  d[9].value = std::string("Log Normal");
  EXPECT_EQ(store(d, "Cha+WSt+Acc"), 0);
  s = statistics("NS");
  EXPECT_EQ(wsFindRow("NS"), record);
  EXPECT_EQ(s.par[6], 1.0f);
  EXPECT_EQ(s.par[3], 2.0f);
  // The change went from three weather rows to two, yet the spreading stays: the model has one
  // spreading for the whole record, not one per row.
  EXPECT_EQ(s.spr, (Lines{"SPRD"}));
  VkAiClear();
  putFields({{"Name", std::string("NS")}});
  ASSERT_EQ(run(EFCCRE, "Cha+WSt+Nam+Upd"), 0);
  EXPECT_EQ(text("TzDis"), "Log Normal");
  EXPECT_EQ(reals("Tv"), (Reals{5, 6}));
  EXPECT_FLOAT_EQ(real("AT"), 2.83f);
  // A model has no input form of its own, so all three input states are set and not just one.
  EXPECT_EQ(texts("SetAppState"), (Lines{"NordS", "InpProb", "InpOccu", "InpPcnt"}));
  // The getter refuses a model without sea states.
  std::vector<float> chs(25), ctz(25), prob(625);
  int nhs = -1, ntz = -1, st = 0;
  EFWSGT("NS", 25, 0.01f, 0.01f, nhs, chs, ntz, ctz, prob, st);
  EXPECT_EQ(st, -2);
  // Refusals: 21 rows, no rows, fewer than 2 Tz classes.
  EXPECT_EQ(store(nordenstrom("N21", 21), "Cre+WSt+Nor+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"ERROR from XSGRVC: REA vector with key Tv truncated from 21 values",
                                 "(stored) to 20 values (fetched)."}));
  EXPECT_EQ(store(nordenstrom("N0", 0), "Cre+WSt+Nor+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"No weather data specified. The", "wave statistics is not stored"}));
  EXPECT_EQ(store(nordenstrom("N1", 2, 1), "Cre+WSt+Nor+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"The number of Tz classes must be 2 or more. The",
                                 "wave statistics is not stored"}));
  // None of the three refused models left a record.
  EXPECT_EQ(rowNames("WST.NAM"), (Lines{"NS"}));
}

TEST_F(WsEditorTest, AllParameterCellsAndTheirRows) {
  // Four rows of this type exist beforehand, so the editor's own numbering starts at 5.
  for (int i = 1; i <= 4; ++i) addNamedRow("FUN", "OH" + std::to_string(i), "WAV-SHA-OCHIHUBB", 5);
  ASSERT_EQ(store(allParam("AP", 3), "Cre+WSt+APS+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"Total probability of all parameter scatter AP is:  0.750"}));
  StoredStatistics s = statistics("AP");
  EXPECT_EQ(s.type, "ALL-PARAM-SCATTER");
  EXPECT_EQ(s.spectrum, "Ochi Hubble");
  // Unlike a plain scatter diagram, where the cells share one shape row, each cell here gets a row
  // of its own.
  EXPECT_EQ(s.spc, (Lines{"PDOH5", "PDOH6", "PDOH7"}));
  EXPECT_EQ(s.hs, (Reals{1, 2, 3}));
  // Cell 2 is the row's number 6 followed by its PShs 2.0, PHsw 1.0, PTpw 6.0 and PShw 1.5. The
  // swell Hs is kept in the wave statistics record instead, as the check of s.hs shows.
  EXPECT_EQ(function("PDOH6").par, (Reals{6, 2.0f, 1.0f, 6.0f, 1.5f}));
  EXPECT_EQ(function("PDOH6").type, "WAV-SHA-OCHIHUBB");
  // The same number of cells: the rows are rewritten under their names.
  ASSERT_EQ(store(allParam("AP", 3, 7.0f), "Cha+WSt+Acc"), 0);
  EXPECT_EQ(statistics("AP").spc, (Lines{"PDOH5", "PDOH6", "PDOH7"}));
  EXPECT_EQ(function("PDOH6").par[3], 7.0f);
  EXPECT_EQ(function("PDOH6").par[0], 6.0f);  // the number its name carries
  // Four rows from the start plus three for AP: the change added none.
  EXPECT_EQ(rowNames("FUN.NAM", "WAV-SHA-OCHIHUBB").size(), 7u);
  // A second diagram takes numbers no row holds.
  ASSERT_EQ(store(allParam("BP", 2), "Cre+WSt+APS+Acc"), 0);
  EXPECT_EQ(statistics("BP").spc, (Lines{"PDOH8", "PDOH9"}));
  // Two cells: AP's rows go, new ones never take BP's rows.
  shownLines();
  ASSERT_EQ(store(allParam("AP", 2), "Cha+WSt+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"Total probability of all parameter scatter AP is:  0.500",
                                 "The number of wave statistics data for AP has changed. Check assigned",
                                 "wave spreading."}));
  s = statistics("AP");
  ASSERT_EQ(s.spc.size(), 2u);
  // The new names are left open. What counts is that they are not BP's and that their rows exist
  // with the right type.
  for (const std::string& shape : s.spc) {
    EXPECT_NE(shape, "PDOH8");
    EXPECT_NE(shape, "PDOH9");
    EXPECT_EQ(function(shape).type, "WAV-SHA-OCHIHUBB");
  }
  for (const std::string_view gone : {"PDOH5", "PDOH6", "PDOH7"}) {
    // A new cell may take over a number that AP has just freed, so a row has to be gone only if AP
    // no longer names it.
    if (std::find(s.spc.begin(), s.spc.end(), gone) == s.spc.end()) {
      EXPECT_FALSE(function(gone).found) << gone;
    }
  }
  // BP's first cell is intact: number 8, then 2.0, 0.5, 6.0 and 1.5 as allParam gave them.
  EXPECT_EQ(function("PDOH8").par, (Reals{8, 2.0f, 0.5f, 6.0f, 1.5f}));
  // An empty diagram is refused and makes no rows.
  EXPECT_EQ(store(allParam("EMPTY", 0), "Cre+WSt+APS+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Total probability of all parameter scatter EMPTY is:   0.00",
                                 "No cells in the diagram specified. The",
                                 "scatter diagram is not stored"}));
  EXPECT_FALSE(statistics("EMPTY").found);
  EXPECT_EQ(rowNames("FUN.NAM", "WAV-SHA-OCHIHUBB").size(), 8u);  // 4 + AP 2 + BP 2
  // Loading shows the swell values of the record and the rest of the rows.
  VkAiClear();
  putFields({{"Name", std::string("BP")}});
  ASSERT_EQ(run(EFCCRE, "Cha+WSt+Nam+Upd"), 0);
  EXPECT_EQ(reals("PHss"), (Reals{1, 2}));
  // PHsw is half the cell number, so 0.5 and 1.0 also prove that the rows are read in the order of
  // the cells.
  EXPECT_EQ(reals("PHsw"), (Reals{0.5f, 1.0f}));
  EXPECT_EQ(reals("PShs"), (Reals{2, 2}));
  EXPECT_EQ(texts("SetAppState"), (Lines{"AllParScat", "InpProb"}));
}

}  // namespace
}  // namespace wr::test
