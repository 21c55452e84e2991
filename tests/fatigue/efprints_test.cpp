// tests/fatigue/efprints_test.cpp: the module's prints on the screen's
// print window (recorded line by line) and on a print file: the weights of
// a cos-power spreading function against the integrals of cos^n, the
// directions of a spacing, the ordinates of a spectrum bounded by those
// stored, the totals and shape codes of a scatter diagram, the class
// values of a Nordenstrom model by hand, a print that fails, a listing the
// user stops, and the print dialogs' refusals, lists and choices.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "fatigue/efprints.h"
#include "fatigue_fixture.h"
#include "database/ds.h"
#include "platform/record_io.h"
#include "print/destinations.h"
#include "print/page.h"
#include "print/printing.h"
#include "print/tables.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;
using Reals = std::vector<float>;

constexpr double kPi = 3.141592653589793;

struct Screen {
  Lines lines;
  std::vector<int> answers;  // page replies still to give (then 1)
};
Screen& screen() {
  static Screen s;
  return s;
}
void recordLine(std::string_view line) { screen().lines.emplace_back(trimmedView(line)); }
int pageReply() {
  if (screen().answers.empty()) return 1;
  const int a = screen().answers.front();
  screen().answers.erase(screen().answers.begin());
  return a;
}

// The numbers of a line, read as far as they read.
std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  for (std::string word; in >> word;) {
    try {
      std::size_t used = 0;
      const double x = std::stod(word, &used);
      if (used == word.size()) v.push_back(x);
    } catch (const std::exception&) {
    }
  }
  return v;
}

class EfPrintsTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    resetPageLayerForTest();
    resetDururuForTest();
    resetEfPrintsForTest();
    screen() = Screen{};
    AiServices s = aiServices();
    s.prwl = recordLine;
    s.page = pageReply;
    installAiServices(s);
    newFatigueDatabase();
    int defined = 0;
    DADFIC("PRINT DESTIN", 1, " ", defined);
    DADFIC("PRINT ORIENT", 2, " ", defined);
    INIOPT();
    int st = 0;
    PTINIT(7, st);
    PTPRID("OMBRA", "WAVEREST", "Statistics of Wave-Induced Responses", "6.9-02", "", "", "19-FEB-2020", 0,
           {}, st);
    int slot = 0;
    PTDDEF("FILE", 4, kPtFileType, slot, st);
    PTDDEF("SCREEN", 6, kPtScreenType, slot, st);
    ASSERT_EQ(st, 0);
  }
  void TearDown() override {
    rio::resetUnits();
    FatigueDbTest::TearDown();
  }
  // The screen made current with screen pages of `lines` lines (0: as
  // defined) and `chars` characters.
  static void onScreen(int lines = 0, int chars = 0) {
    int slot = 0, st = 0;
    PTDSEL("SCREEN", slot, st);
    PTDSIZ(slot, lines, chars, st);
    ASSERT_EQ(st, 0);
    DACHIC("PRINT DESTIN", 1);
  }
  static void onFile() {
    int slot = 0, st = 0;
    PTDSEL("FILE", slot, st);
    PTDFIL("FILE", " ", "EFPRINT", st);
    ASSERT_EQ(st, 0);
    DACHIC("PRINT DESTIN", 2);
  }
  static Lines fileLines() {
    rio::close(4);
    return splitLines(readFile("EFPRINT.LIS"));
  }
  // The recorded lines from the first that holds the text.
  static Lines from(const Lines& lines, std::string_view text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return Lines(lines.begin() + static_cast<long>(i), lines.end());
    return {};
  }
  static void cosPower(std::string_view name, float power) {
    addNamedRow("FUN", name, "WAV-SPR-COS");
    std::string type = padded("WAV-SPR-COS", 16);
    std::vector<std::string> txt{padded("cos power", 72), std::string(72, ' '), std::string(72, ' ')};
    std::array<int, 2> scl{1, 1};
    std::array<float, 1> par{power};
    int n = 1, st = 0;
    EFFUND("PUT", padded(name, 8), FText(type), TextArray(std::span<std::string>(txt)), scl, n, par, st);
    ASSERT_EQ(st, 0);
  }
  // The rows of the spreading print: direction and weight.
  static std::vector<std::pair<double, double>> spreadingRows(const Lines& lines) {
    std::vector<std::pair<double, double>> rows;
    for (const std::string& l : from(lines, "Name")) {
      const std::vector<double> v = numbers(l);
      if (v.size() >= 2) rows.emplace_back(v[0], v[1]);
    }
    return rows;
  }
};

TEST_F(EfPrintsTest, CosSquaredWeightsAreTheIntegralsOfTheSectors) {
  onScreen(200);
  cosPower("COS2", 2);
  int st = 9;
  EFPRSF("COS2", 2, 90.0f, st);
  EXPECT_EQ(st, 0);
  const auto rows = spreadingRows(screen().lines);
  ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(screen().lines);
  // Integral of cos^2 = x/2 + sin(2x)/4 over [-90, -45], [-45, 45], [45, 90]
  // degrees, divided by pi/2.
  const auto F = [](double x) { return x / 2.0 + std::sin(2.0 * x) / 4.0; };
  const double total = F(kPi / 2) - F(-kPi / 2);
  const double side = (F(-kPi / 4) - F(-kPi / 2)) / total, middle = (F(kPi / 4) - F(-kPi / 4)) / total;
  EXPECT_NEAR(side, 0.25 - 1.0 / (2.0 * kPi), 1e-12);
  const std::vector<double> dirs{-90, 0, 90}, weights{side, middle, side};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(rows[k].first, dirs[k], 1e-3) << k;
    EXPECT_NEAR(rows[k].second, weights[k], 1e-3 * weights[k]) << k;  // E10.3
  }
  // The first row carries the name and the description.
  const Lines table = from(screen().lines, "Name");
  ASSERT_GE(table.size(), 3u);
  EXPECT_EQ(table[2].rfind("COS2", 0), 0u) << table[2];
  EXPECT_NE(table[2].find("cos power"), std::string::npos) << table[2];
}

TEST_F(EfPrintsTest, DirectionsOfASpacing) {
  onScreen(500);
  cosPower("COS4", 4);
  struct Case {
    float spacing;
    std::vector<double> first;  // the first directions
    std::size_t count;
  };
  for (const Case& c : std::vector<Case>{{45, {-90, -45, 0, 45, 90}, 5},
                                         {25, {-90, -65, -40, -15, 10, 35, 60, 90}, 8},
                                         {0.25f, {-90, -89.75, -89.5}, 360}}) {
    screen().lines.clear();
    int st = 9;
    EFPRSF("COS4", 2, c.spacing, st);
    EXPECT_EQ(st, 0);
    const auto rows = spreadingRows(screen().lines);
    ASSERT_EQ(rows.size(), c.count) << c.spacing;
    for (std::size_t k = 0; k < c.first.size(); ++k) EXPECT_NEAR(rows[k].first, c.first[k], 1e-3) << c.spacing;
    EXPECT_NEAR(rows.back().first, 90.0, 1e-3);
    if (c.count == 360) {
      EXPECT_NEAR(rows[358].first, -0.5, 1e-3);
    }
    double sum = 0;
    for (const auto& r : rows) sum += r.second;
    EXPECT_NEAR(sum, 1.0, 2e-3) << c.spacing;
  }
  // A spacing of 0 or less is refused with a message, nothing printed.
  for (const float spacing : {0.0f, -5.0f}) {
    screen().lines.clear();
    takeShown();
    int st = 9;
    EFPRSF("COS4", 2, spacing, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(shownLines(), (Lines{"The direction spacing must be above 0 degrees: the wave spreading",
                                   "function COS4     is not printed"}));
    EXPECT_TRUE(screen().lines.empty());
  }
}

TEST_F(EfPrintsTest, OrdinatesAreBoundedByThoseStored) {
  addNamedRow("FUN", "WS1", "WAV-SPC-PM", 10);
  std::string type = padded("WAV-SPC-PM", 16);
  std::vector<std::string> txt{padded("ten ordinates", 72), std::string(72, ' '), std::string(72, ' ')};
  std::array<int, 2> scl{1, 1};
  std::array<float, 10> par{20, 2, 8};  // says 20, holds 10
  int n = 10, st = 0;
  EFFUND("PUT", padded("WS1", 8), FText(type), TextArray(std::span<std::string>(txt)), scl, n, par, st);
  Reals x, y;
  for (int i = 1; i <= 10; ++i) {
    x.push_back(0.1f * static_cast<float>(i));
    y.push_back(static_cast<float>(i));
  }
  EFFUNP(padded("WS1", 8), 10, x, y, st);
  ASSERT_EQ(st, 0);
  // The screen: three pairs a row, the last row one pair.
  onScreen(200);
  EFPRSP(1, 1, "WS1", st);
  EXPECT_EQ(st, 0);
  std::vector<std::vector<double>> rows;
  for (const std::string& l : from(screen().lines, "Freq")) {
    const std::vector<double> v = numbers(l);
    if (!v.empty()) rows.push_back(v);
  }
  ASSERT_EQ(rows.size(), 4u) << ::testing::PrintToString(screen().lines);
  EXPECT_EQ(rows[0], (std::vector<double>{0.1, 1, 0.2, 2, 0.3, 3}));
  EXPECT_EQ(rows[3], (std::vector<double>{1.0, 10}));
  EXPECT_EQ(from(screen().lines, "Print of wave spectrum: WS1").size() > 0, true);
  // A file: one pair a row.
  onFile();
  EFPRSP(1, 2, "WS1", st);
  EXPECT_EQ(st, 0);
  int pairs = 0;
  for (const std::string& l : fileLines())
    if (numbers(l).size() == 2 && l.find("0E") != std::string::npos) ++pairs;
  EXPECT_EQ(pairs, 10);
}

TEST_F(EfPrintsTest, ScatterDiagramTotalsAndShapes) {
  onScreen(200);
  int st = 0;
  WsRecord r;
  r.name = "OC1";
  r.text = "occurrences";
  r.type = "SCATTER";
  r.input = "Occurence";
  r.par = {2, 1, 40};
  r.hs = {1, 2, 3};
  r.period = {5, 5, 5};
  r.prb = {0.25f, 0.5f, 0.25f};
  r.spc = {"PDPM1", "PDPM1", "PDJO1"};
  r.spr = {"NONE", "NONE", "COS2"};
  wsWriteRow(wsNewRow(3, st), r);
  addNamedRow("FUN", "PDPM1", "WAV-SHA-PM", 4);
  addNamedRow("FUN", "PDJO1", "WAV-SHA-JONSWAP", 4);
  std::string type = padded("WAV-SHA-JONSWAP", 16);
  std::vector<std::string> txt(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  std::array<float, 4> par{1, 2.5f, 0.07f, 0.09f};
  int n = 4;
  EFFUND("PUT", padded("PDJO1", 8), FText(type), TextArray(std::span<std::string>(txt)), scl, n, par, st);
  EFPRSC("OC1", 1, st);
  EXPECT_EQ(st, 0);
  const Lines lines = from(screen().lines, "Name:       OC1");
  ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(screen().lines);
  EXPECT_EQ(lines[1], "Decription: occurrences");
  std::vector<std::string> rows;
  for (const std::string& l : lines)
    if (l.find("E+00") != std::string::npos) rows.push_back(l);
  ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(lines);
  // Occurrences: PRB x the total; the shape and spreading when they change.
  EXPECT_EQ(numbers(rows[0]), (std::vector<double>{1, 5, 10})) << rows[0];
  EXPECT_EQ(numbers(rows[1]), (std::vector<double>{2, 5, 20})) << rows[1];
  EXPECT_NE(rows[0].find("P-M"), std::string::npos);
  EXPECT_NE(rows[0].find("NONE"), std::string::npos);
  EXPECT_EQ(rows[1].find("P-M"), std::string::npos) << rows[1];
  EXPECT_EQ(rows[1].find("NONE"), std::string::npos) << rows[1];
  EXPECT_NE(rows[2].find("JON"), std::string::npos);
  EXPECT_NE(rows[2].find("COS2"), std::string::npos);
  EXPECT_NE(rows[2].find("2.500"), std::string::npos) << rows[2];
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Total number of occurences: 40"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Number of statistics points: 3"), lines.end());
  // A shape that does not exist ends the print, reported, status 0.
  r.name = "BAD";
  r.spc = {"PDXX", "PDXX", "PDXX"};
  wsWriteRow(wsNewRow(3, st), r);
  takeShown();
  EFPRSC("BAD", 1, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(shownLines(), (Lines{"Function named PDXX     does not exist", "No function control data return"}));
}

TEST_F(EfPrintsTest, NordenstromClassesByHand) {
  onScreen(500);
  // Two weather rows, Tv 4 and 9; Tz = AT Tv^BT with AT 2, BT 0.5, a normal
  // distribution of two standard deviations of 10 %: the classes run from
  // 2 sqrt(4) (1 - 0.2) = 3.2 to 2 sqrt(9) (1 + 0.2) = 7.2 s in a geometric
  // series of 5, and the limiting height of class k is S g T^2 / (2 pi).
  std::vector<float> par(215, 0.0f);
  par[0] = par[1] = par[2] = 1;
  par[3] = 2;      // weather rows
  par[4] = 11;     // Hs classes
  par[5] = 5;      // Tz classes
  par[6] = 0;      // normal
  par[7] = 2;      // standard deviations
  par[8] = 21;     // largest Hs
  par[9] = 1.68f;  // AH
  par[10] = 0.75f;
  par[11] = 0.125f;  // steepness
  par[12] = 2;       // AT
  par[13] = 0.5f;    // BT
  par[14] = 0.1f;    // conditional coefficient
  const std::array<float, 10> weather{4, 0.6f, 1, 2, 1.5f, 9, 0.0004f, 2, 3, 2.5f};
  std::copy(weather.begin(), weather.end(), par.begin() + 15);
  int st = 0;
  WsRecord r;
  r.name = "NORD";
  r.text = "model";
  r.type = "NORDENSTROM";
  r.par = par;
  r.spc = {"PDPM1"};
  r.spr = {"NONE"};
  wsWriteRow(wsNewRow(215, st), r);
  EFPRNO("NORD", 9.81f, st);
  EXPECT_EQ(st, 0);
  const Lines& lines = screen().lines;
  // The weather rows: a small probability in the exponent form.
  // Tv in columns 3-9, its probability in 15-21 (or 14-23 in the exponent
  // form), H0 in 26-32, HC-H0 in 37-43 and gamma in 48-54.
  for (const char* line : {"    4.000       0.600      1.000      2.000      1.500",
                           "    9.000     4.000E-04    2.000      3.000      2.500",
                           "     Probability Distribution of Tz is Normal",
                           "    5          2         0.100      2.000     0.500",
                           "   11        21.000      0.125     1.680     0.750"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << ::testing::PrintToString(lines);
  const Lines classes = from(lines, "---------    -----------");
  ASSERT_GE(classes.size(), 6u) << ::testing::PrintToString(lines);
  const double ratio = std::pow(7.2 / 3.2, 0.25);
  for (int k = 0; k < 5; ++k) {
    const double tz = 3.2 * std::pow(ratio, k);
    const std::vector<double> v = numbers(classes[static_cast<std::size_t>(k + 1)]);
    ASSERT_EQ(v.size(), 2u) << classes[static_cast<std::size_t>(k + 1)];
    EXPECT_NEAR(v[0], tz, 1.5e-3) << k;
    EXPECT_NEAR(v[1], 0.125 * 9.81 * tz * tz / (2.0 * kPi), 1.5e-3) << k;
  }
}

TEST_F(EfPrintsTest, CurveBlocksBySegmentsAndThicknessCorrection) {
  onScreen(500);
  SncFields f;
  ASSERT_TRUE(resolveSncFields(f));
  struct Curve {
    std::string name, tail2, tail3;
    std::array<float, 3> thi;
    float slk;
  };
  const std::array<float, 10> par{3, 1.0e8f, 7, 31, 5, 1.0e7f, 8, 43, 0, 20};
  for (const Curve& c : std::vector<Curve>{{"HOR2", "Horisontal tail", "Aligned with second", {0, 0, 0}, 0},
                                           {"ARB3", "Default tail", "Arbitrary tail", {0.025f, 0.025f, 0.15f}, 0.2f},
                                           {"HOR3", "Default tail", "Horisontal tail", {0.025f, 0.025f, 0.25f}, 0}}) {
    int iarec = JNOADR, st = 0;
    DSRECN(f.table, iarec, st);
    ASSERT_EQ(st, 0);
    snWriteRow(f, iarec, c.name, "test curve", "USER", c.tail2, c.tail3, par, c.thi, c.slk);
  }
  int st = 0;
  EFPRSN(1, "HOR2", st);
  ASSERT_EQ(st, 0);
  for (const char* name : {"HOR2", "ARB3", "HOR3", "GONE"}) {
    EFPRSN(2, name, st);
    EXPECT_EQ(st, 0) << name;
  }
  EFPRSN(3, "HOR3", st);
  EXPECT_EQ(shownLines(), (Lines{"SN curve GONE does not exist."}));
  const Lines& lines = screen().lines;
  const auto block = [&](std::string_view name) {
    Lines b = from(lines, std::string(name) + "             test curve");
    b.resize(std::min<std::size_t>(b.size(), 9));
    return b;
  };
  // A horizontal tail after the first segment: its text across the row.
  const Lines hor2 = block("HOR2");
  ASSERT_GE(hor2.size(), 5u) << ::testing::PrintToString(lines);
  EXPECT_NE(hor2[2].find("Second     Horisontal tail"), std::string::npos) << hor2[2];
  EXPECT_EQ(hor2[3], "");
  EXPECT_NE(hor2[4].find("Thickness correction: None"), std::string::npos);
  // An arbitrary third segment: four values in the second row, M2 and
  // logA2 in the third; log K0 = logA0 + 2 SLK.
  const Lines arb3 = block("ARB3");
  EXPECT_EQ(numbers(arb3[1]), (std::vector<double>{3, 1.0e8, 7, 31, 31.4, 0.2}));
  EXPECT_EQ(numbers(arb3[2]), (std::vector<double>{5, 1.0e7, 8, 43}));
  EXPECT_EQ(numbers(arb3[3]), (std::vector<double>{0, 20}));
  ASSERT_GE(arb3.size(), 8u);
  // The thickness values stand from column 66.
  const std::vector<std::pair<std::string, std::string>> thickness{
      {"Thickness correction: Arbitrary      ThickRef", "2.5E-02"},
      {"ThickCut", "2.5E-02"},
      {"Exponent", "0.15"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string& l = arb3[5 + i];
    EXPECT_NE(l.find(thickness[i].first), std::string::npos) << l;
    EXPECT_EQ(l.find(thickness[i].second), 65u) << l;
  }
  const Lines hor3 = block("HOR3");
  EXPECT_NE(hor3[3].find("Third      Horisontal tail"), std::string::npos) << hor3[3];
  EXPECT_NE(hor3[5].find("Thickness correction: Standard T curve ThickRef"), std::string::npos) << hor3[5];
  EXPECT_EQ(hor3[5].find("2.5E-02"), 65u) << hor3[5];
}

TEST_F(EfPrintsTest, TheKindsOfScatterDiagramShowTheirShapes) {
  onScreen(500);
  int st = 0;
  addNamedRow("FUN", "PDIS", "WAV-SHA-ISSC", 4);
  addNamedRow("FUN", "PDTS", "WAV-SHA-TORS", 4);
  addNamedRow("FUN", "PDPM1", "WAV-SHA-PM", 4);
  addNamedRow("FUN", "PDOH1", "WAV-SHA-OCHIHUBB", 5);
  std::string type = padded("WAV-SHA-OCHIHUBB", 16);
  std::vector<std::string> txt(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  std::array<float, 5> oh{1, 2.5f, 1.5f, 6.0f, 3.5f};
  int n = 5;
  EFFUND("PUT", padded("PDOH1", 8), FText(type), TextArray(std::span<std::string>(txt)), scl, n, oh, st);
  const auto store = [&](std::string_view name, std::string_view kind, std::vector<std::string> spc,
                         std::string_view input) {
    WsRecord r;
    r.name = std::string(name);
    r.type = std::string(kind);
    r.input = std::string(input);
    r.par = {1, 2, 1};
    r.hs = {1, 2};
    r.period = {5, 6};
    r.prb = {0.25f, 0.75f};
    r.spc = std::move(spc);
    r.spr = {"NONE", "NONE"};
    wsWriteRow(wsNewRow(3, st), r);
  };
  store("IS", "ISSC-SCATTER", {"PDIS", "PDIS"}, "Percentage");
  store("TP", "HSTP-SCATTER", {"PDTS", "PDPM1"}, "Probability");
  store("AP", "ALL-PARAM-SCATTE", {"PDOH1", "PDOH1"}, "Probability");
  store("AX", "ALL-PARAM-SCATTE", {"PDPM1", "PDOH1"}, "Probability");
  EFPRIS("IS", 1, st);
  EXPECT_EQ(st, 0);
  EFPRTP("TP", 1, st);
  EXPECT_EQ(st, 0);
  EFPRAP("AP", 1, st);
  EXPECT_EQ(st, 0);
  const Lines& lines = screen().lines;
  const auto row = [&](std::string_view table, std::size_t k) {
    const Lines t = from(lines, "Name:       " + std::string(table));
    Lines rows;
    for (const std::string& l : t)
      if (l.find("E+00") != std::string::npos) rows.push_back(l);
    return k < rows.size() ? rows[k] : std::string();
  };
  // Percentages and their sum; the ISSC code once.
  EXPECT_NE(row("IS", 0).find("25.00 ISSC"), std::string::npos) << row("IS", 0);
  EXPECT_EQ(row("IS", 1).find("ISSC"), std::string::npos) << row("IS", 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Total Percentage(%): 100."), lines.end())
      << ::testing::PrintToString(lines);
  EXPECT_NE(row("TP", 0).find("Tors"), std::string::npos) << row("TP", 0);
  EXPECT_NE(row("TP", 1).find("P-M"), std::string::npos) << row("TP", 1);
  // An all-parameter diagram: the swell and wind columns of its shape.
  EXPECT_EQ(numbers(row("AP", 0)).size(), 7u) << row("AP", 0);
  EXPECT_NE(row("AP", 0).find("O-H"), std::string::npos) << row("AP", 0);
  EXPECT_NE(row("AP", 0).find("6.000"), std::string::npos) << row("AP", 0);
  EXPECT_EQ(numbers(row("AP", 1)).size(), 3u) << row("AP", 1);
  // Its first sea state without an Ochi-Hubble shape: nothing, status -1.
  screen().lines.clear();
  EFPRAP("AX", 1, st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(screen().lines.empty());
}

TEST_F(EfPrintsTest, AFailedPrintGivesStatusOneAStoppedOneDoesNot) {
  cosPower("COS2", 2);
  // A description column of 70 characters does not fit a line of 60.
  onScreen(200, 60);
  DACHIC("PRINT ORIENT", 1);
  VkAiClear();
  putFields({{"Name", std::string("COS2")}, {"Space", 30.0f}});
  EXPECT_EQ(run(EFCPRI, "Pri+WSF+Acc"), 1);
  const Lines lines = shownLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "S/R EFPRSF, Call to PTTPRI, Status =    90");
  // The user stops the listing at the first screen page: no failure.
  onScreen(8, 79);
  DACHIC("PRINT ORIENT", 2);
  screen().answers = {2};
  VkAiClear();
  putFields({{"Name", std::string("COS2")}, {"Space", 1.0f}});
  EXPECT_EQ(run(EFCPRI, "Pri+WSF+Acc"), 0);
  EXPECT_TRUE(PTUBRK());
  EXPECT_LT(spreadingRows(screen().lines).size(), 10u);
}

TEST_F(EfPrintsTest, TheDialogsRefusalsListsAndChoices) {
  onScreen(500);
  struct Refusal {
    std::string code, ident, line;
  };
  for (const Refusal& r : std::vector<Refusal>{{"Pri+WST+Acc", "Name", "No wave statistics selected"},
                                               {"Pri+SNC+Acc", "Name", "No SN-curves selected"},
                                               {"Pri+EqS+Acc", "Name", "No earthquake spectra selected"},
                                               {"Pri+WSP+Acc", "MName", "No wave spectra selected"}}) {
    VkAiClear();
    putFields({{"Spec", std::string("Spectrum Statistics")}});
    EXPECT_EQ(run(EFCPRI, r.code), 1) << r.code;
    EXPECT_EQ(shownLines(), (Lines{r.line, ""})) << r.code;
    EXPECT_EQ(retry(), 1);
  }
  // A cos-power function takes the spacing 30 and its check.
  cosPower("COS2", 2);
  VkAiClear();
  putFields({{"Name", std::string("COS2")}});
  EXPECT_EQ(run(EFCPRI, "Pri+WSF+Nam+Upd"), 0);
  EXPECT_FLOAT_EQ(real("Space"), 30.0f);
  EXPECT_EQ(VkAiValidity("Space"), -1);
  // The sorted S-N curves: the group of HLX names the field and the society.
  installLibraries();
  VkAiClear();
  putFields({{"SNSoc", std::string("HLX")}, {"SNGrpHLX", std::string("RP-K417-2010")}});
  EXPECT_EQ(run(EFCPRI, "Pri+SNG+Acc"), 1);  // nothing chosen in "NameRP-K417-2010"
  takeShown();
  std::string society(80, ' ');
  DAGETC("SN CURVE SOCIETY", FText(society));
  EXPECT_EQ(trimmedView(society), "RP-K417-2010");
  VkAiClear();
  EXPECT_EQ(run(EFCPRI, "Pri+SNC+Nam+Fil"), 0);
  EXPECT_EQ(texts("Name").size(), 201u);
  // A constant earthquake damping: its value from column 43.
  addNamedRow("FUN", "EQD1", "EQU-DMP-CON");
  {
    std::string type = padded("EQU-DMP-CON", 16);
    std::vector<std::string> txt{padded("viscous", 72), std::string(72, ' '), std::string(72, ' ')};
    std::array<int, 2> scl{};
    std::array<float, 1> par{0.05f};
    int n = 1, s = 0;
    EFFUND("PUT", padded("EQD1", 8), FText(type), TextArray(std::span<std::string>(txt)), scl, n, par, s);
  }
  VkAiClear();
  {
    int put = 0, s = 0;
    XSPTVC("Name", Lines{padded("EQD1", 8)}, 1, put, s);
  }
  EXPECT_EQ(run(EFCPRI, "Pri+EqD+Acc"), 0);
  const Lines damping = from(screen().lines, "Damping as fraction of critical damping: ");
  ASSERT_FALSE(damping.empty()) << ::testing::PrintToString(screen().lines);
  EXPECT_EQ(damping[0].find("5.0E-02"), 42u) << damping[0];
  EXPECT_FALSE(from(screen().lines, "Print of constant damping function: EQD1").empty());
  // Wave spectra in the order of their types: Pierson-Moskowitz first.
  addNamedRow("FUN", "ISS", "WAV-SPC-ISSC", 9);
  addNamedRow("FUN", "PM", "WAV-SPC-PM", 9);
  screen().lines.clear();
  VkAiClear();
  putFields({{"Spec", std::string("Spectrum Statistics")}});
  int put = 0, st = 0;
  XSPTVC("MName", Lines{padded("ISS", 8), padded("PM", 8)}, 2, put, st);
  EXPECT_EQ(run(EFCPRI, "Pri+WSP+Acc"), 0);
  const Lines& lines = screen().lines;
  const auto pm = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("PM ", 0) == 0; });
  const auto iss = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("ISS ", 0) == 0; });
  ASSERT_NE(pm, lines.end()) << ::testing::PrintToString(lines);
  ASSERT_NE(iss, lines.end());
  EXPECT_LT(pm, iss);
}

}  // namespace
}  // namespace wr::test
