// tests/commands/present/print/tables_test.cpp: what the result prints do
// beyond their layout: rows left out for missing records, the maximum
// response tables, the forms of the response variable tables, matrix
// elements, the overviews, data sets, limitations and points, the phase
// codes and the user's stop at a screen page.
#include <algorithm>
#include <cmath>

#include "prints_fixture.h"
#include "results/access/rsaccess.h"
#include "results/schema/table_rows.h"

namespace wr::test {
namespace {

constexpr float kPi = 3.1415927f;

// The helpers only cut up text that was already captured, either the lines of printed() or the
// messages of takeShown(), so a test can apply them to a tail of the output as well as to the
// whole.
class TablesPrintTest : public PrintsTest {
 protected:
  // Every line shown as a message since the last call, one line each.
  static std::string shownText() {
    std::string all;
    for (const auto& m : takeShown())
      for (const auto& l : m) all += std::string(trimmedView(l)) + "\n";
    return all;
  }
  // The lines from the first that holds the text on.
  static std::vector<std::string> from(const std::vector<std::string>& lines, std::string_view text) {
    // The result is a copy of the tail, and it is empty when no line holds the text. Tests use it
    // to reach a later table, because rowsUnder reads the first table whose heading matches.
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return {lines.begin() + static_cast<long>(i), lines.end()};
    return {};
  }
  // The rows of the objects of a response variable table (each object's
  // rows end with a blank line), numbers only.
  static std::vector<std::vector<double>> variableRows(const std::vector<std::string>& out) {
    std::vector<std::vector<double>> r;
    std::vector<std::string> rest = out;
    // rowsUnder stops at the blank line after an object, so each pass takes one object. The lines
    // up to its last row and the blank after it are cut off (last + 2), and a made-up heading is
    // put in front so that rowsUnder finds the next object. With r1, r2, blank, r3, r4, blank the
    // passes give r1 r2, then r3 r4, then nothing, which ends the loop.
    for (std::vector<std::string> rows = rowsUnder(rest, "Name"); !rows.empty();) {
      for (const std::string& row : rows) r.push_back(numbers(row));
      const auto last = std::find(rest.begin(), rest.end(), rows.back());
      rest.assign(last + 2, rest.end());
      rest.insert(rest.begin(), {" Name", " ----"});
      rows = rowsUnder(rest, "Name");
    }
    return r;
  }
};

// ---- long-term records ----

TEST_F(TablesPrintTest, AMissingLongTermRecordHasNoRowAfterTheMessage) {
  // Two headings and two Froude numbers make four combinations, of which three are stored. The one
  // left out, 90 degrees at 0.2, must give a message and no row, while the status stays 0.
  const std::vector<float> par{1, 0.5f, 3, 8.0f, 1.5f, 1.2f, 0.01f, 0, 1};
  longTerm("HEAVE", "RESPONSE", 0.0f, 0.0f, {2, 4}, {3.1f, 5.2f}, par);
  longTerm("HEAVE", "RESPONSE", 90.0f, 0.0f, {2, 4}, {9.1f, 9.2f}, par);
  longTerm("HEAVE", "RESPONSE", 0.0f, 0.2f, {2, 4}, {4.1f, 6.2f}, par);
  int st = 0;
  PRTLTR(padded("HEAVE", 72), st);
  EXPECT_EQ(st, 0);
  EXPECT_NE(shownText().find("Long term response HEAVE   , for wave direction 90.0"), std::string::npos);
  const std::vector<std::string> moving = from(printed(), "Froude number         : 0.200");
  ASSERT_FALSE(moving.empty());
  // In each of the three tables of the second Froude number only 0 degrees.
  for (std::string_view head : {"HEADING  Prob", "HEADING -LOG", "HEADING   Yrs"}) {
    const std::vector<std::string> rows = rowsUnder(moving, head);
    ASSERT_EQ(rows.size(), 1u) << head;
    EXPECT_EQ(numbers(rows[0]).front(), 0.0) << rows[0];
  }
  // 4.1 and 6.2 are the levels stored for 0 degrees at Froude number 0.2. Rows taken from the
  // record without speed would show 3.1 and 5.2 instead.
  EXPECT_EQ(numbers(rowsUnder(moving, "HEADING -LOG")[0]), (std::vector<double>{0.0, 4.1, 6.2}));
}

TEST_F(TablesPrintTest, FatigueRowsScaleWithTheDurationAndFullAddsEverySeaState) {
  std::string text = padded("Fatigue of the bow", 72), curve = padded("HLXC-Ib", 16);
  std::vector<float> none;
  int count = 0, st = 0;
  RSFACC("PUT", "FAT1    ", FText(text), FText(curve), count, none, st);
  ASSERT_EQ(st, 0);
  // One total per Froude number, in the order 0.0 and 0.2. The second, 2.0e-6, comes back below in
  // the "All inc." rows multiplied by the duration.
  std::vector<float> totals{1.0e-6f, 2.0e-6f};
  count = 2;
  RSFACC("TDM", "FAT1    ", FText(text), FText(curve), count, totals, st);
  const std::vector<float> hs{1.0f, 3.0f}, tz{5.0f, 7.0f}, occ{0.25f, 0.75f}, pdm{1.0e-7f, 3.0e-7f};
  RSFACP("FAT1    ", 0.0f, 0.0f, "NORTHSEA", 0.6f, 4.0e-7f, 2, hs, tz, occ, pdm, st);
  RSFACP("FAT1    ", 90.0f, 0.0f, "NORTHSEA", 0.4f, 6.0e-7f, 2, hs, tz, occ, pdm, st);
  // There is again no record for 90 degrees at Froude number 0.2, so the second summary has one
  // heading, and the print must report the gap without failing.
  RSFACP("FAT1    ", 0.0f, 0.2f, "NORTHSEA", 1.0f, 2.0e-6f, 2, hs, tz, occ, pdm, st);
  ASSERT_EQ(st, 0);
  const std::vector<float> durations{100.0f, 1000.0f};
  PRTLFR("Full", padded("FAT1", 72), 2, durations, st);
  EXPECT_EQ(st, 0);
  EXPECT_NE(shownText().find("for wave direction 90.0"), std::string::npos);
  const std::vector<std::string> out = printed();
  const std::vector<std::string> rest = from(out, "Froude number        : 0.200");
  ASSERT_FALSE(rest.empty());
  // The summary of the second Froude number: 0 degrees, then all of them.
  const std::vector<std::string> rows = rowsUnder(rest, "HEADING    Prob");
  // Two durations for 0 degrees, then two for all headings. The damage is the stored rate times
  // the duration: 2.0e-6 * 1000 = 2.0e-3. The last row carries only the duration and the damage,
  // since "All inc." stands on the row before it.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(numbers(rows[1]), (std::vector<double>{0.0, 1.0, 1000.0, 2.0e-3}));
  EXPECT_NE(rows[2].find("All inc."), std::string::npos);
  EXPECT_EQ(numbers(rows[3]), (std::vector<double>{1000.0, 2.0e-3}));
  // The partial results: every sea state for every duration.
  EXPECT_EQ(rowsUnder(out, "HEADING       Hs").size(), 2u * 2u * 2u);
  const std::vector<std::string> partial = rowsUnder(rest, "HEADING       Hs");
  // One heading times two durations times two sea states. The last row is the second sea state for
  // the longer duration, with damage 3.0e-7 * 1000 = 3.0e-4. The whole output gives eight rows
  // above because its first such table, without speed, has both headings.
  ASSERT_EQ(partial.size(), 4u);
  EXPECT_EQ(numbers(partial[3]), (std::vector<double>{0.0, 3.0, 7.0, 0.75, 3.0e-4}));

  // The summary goes to a file of its own, because the full print already put the partial results
  // into the first one and the check for their absence would fail there.
  useFile("FILE", "summary");
  PRTLFR("Summary", padded("FAT1", 72), 1, durations, st);
  EXPECT_FALSE(has(printed("summary.LIS"), "Fatigue, partial results"));
}

// ---- the maximum response tables ----

TEST_F(TablesPrintTest, MaximumTablesKeepAVariableApartAndLeaveOutAnUnreadableText) {
  // The texts carry the test: the variable's name comes first, then the direction, then the wave
  // spectrum. Number 3 has no "Dir=" part, and number 4 has a Froude number in between, which must
  // not be taken for the name of the spectrum.
  responseSpectrum(1, 1.0f, 1.0f, 2.0f, "HEAVE Dir=30.0004 WS1");
  responseSpectrum(2, 4.0f, 1.0f, 20.0f, "HEAVE Dir=  30.0 WS2");
  responseSpectrum(3, 9.0f, 1.0f, 200.0f, "HEAVE WS3");
  responseSpectrum(4, 1.0f, 1.0f, 2.0f, "PITCH Dir=0.0 Fro=  0.16 WS1");
  responseSpectrum(5, 4.0f, 1.0f, 20.0f, "PITCH Dir=90.0 WS1");
  int st = 0;
  const std::vector<float> duration{3600.0f};
  PRTSTS(1, 1, 3, 0, 0, {}, {}, st);
  // The order of the calls matters: the maximum table of a variable is printed when a spectrum of
  // another variable arrives, or at the end for the last one. The three HEAVE spectra therefore
  // have to come before the PITCH ones.
  for (int n = 1; n <= 5; ++n) PRTSTS(2, 1, 3, n, 1, duration, {}, st);
  PRTSTS(3, 1, 3, 0, 0, {}, {}, st);
  EXPECT_EQ(st, 0);
  EXPECT_NE(shownText().find("Response spectrum     3 has no readable wave direction in its text:"),
            std::string::npos);
  const std::string all = joined(printed());
  // HEAVE: one direction (30.0004 and 30.0 are one), two spectra; shown
  // when PITCH comes. PITCH: two directions, one spectrum.
  EXPECT_EQ(all.find("Maximum response level per Wave Direction for  HEAVE"), std::string::npos);
  EXPECT_EQ(all.find("Maximum response level per Wave Spectrum for  PITCH"), std::string::npos);
  const std::size_t heave = all.find("Maximum response level per Wave Spectrum for  HEAVE");
  const std::size_t pitch = all.find("Maximum response level per Wave Direction for  PITCH");
  ASSERT_NE(heave, std::string::npos) << all;
  ASSERT_NE(pitch, std::string::npos);
  // The detail row of spectrum 4 starts with eight blanks and a row of the maximum tables with
  // ten, so this search cannot hit a maximum table. HEAVE's table must stand before the first
  // PITCH row, and PITCH's after the last one.
  EXPECT_LT(heave, all.find("\n        4  "));
  EXPECT_GT(pitch, all.find("\n        5  "));
  // The level is sqrt(m0) * sqrt(2 ln(T / Tz)) with Tz = 2 pi sqrt(m0 / m2). For m0 = m2 = 1, Tz
  // is 6.283 s, N = 3600 / 6.283 = 573 and the level 3.564. For m0 = 4, Tz is 12.57 s, N = 286 and
  // the level 2 * 3.364 = 6.728.
  EXPECT_NE(all.find("\n          1 WS1                    0.3564E+01         30.0\n"), std::string::npos) << all;
  EXPECT_NE(all.find("\n          2 WS2                    0.6728E+01         30.0\n"), std::string::npos);
  EXPECT_NE(all.find("\n          4      0.0   0.3564E+01     WS1\n"), std::string::npos);
  EXPECT_NE(all.find("\n          5     90.0   0.6728E+01     WS1\n"), std::string::npos);
}

// ---- response variables ----

TEST_F(TablesPrintTest, FirstOrderRowsTurnRotationsIntoDegreesAndFollowTheEncounter) {
  setInt("PRINT ORIENT", 1);
  setInt("ABSCISSA AXIS", 4);
  setInt("ORDINATE UNITS", 2);
  const std::vector<float> w{1.0f, 1.5f};
  // Both variables hold the same values, half the frequency, so a difference between their printed
  // ordinates can only come from the conversion of the rotation: 0.5 at frequency 1.0 prints as
  // 28.65 for ROLL and as 0.5 for HEAVE.
  variable("ROLL", {180.0f}, {0.1f}, w, [](float, float, float x) { return 0.5f * x; });
  variable("HEAVE", {180.0f}, {0.1f}, w, [](float, float, float x) { return 0.5f * x; });
  int st = 0;
  // One start and one end enclose both variables, so ROLL and HEAVE become two objects of the same
  // print, and variableRows returns them as rows 0 to 1 and 2 to 3.
  PRTRV1(1, padded("ROLL", 8), 0, 0, st);
  PRTRV1(2, padded("ROLL", 8), 180.0f, 0.1f, st);
  PRTRV1(2, padded("HEAVE", 8), 180.0f, 0.1f, st);
  PRTRV1(3, padded("ROLL", 8), 0, 0, st);
  EXPECT_EQ(st, 0);
  const auto rows = variableRows(printed());
  ASSERT_EQ(rows.size(), 4u);
  // U = Fn sqrt(g L), L = 100: head seas lower the frequency.
  const double u = 0.1 * std::sqrt(9.81 * 100.0);
  for (std::size_t i = 0; i < 4; ++i) {
    const double wi = w[i % 2], value = 0.5 * wi * (i < 2 ? 180.0 / kPi : 1.0);
    const std::vector<double>& r = rows[i];
    // First rows: dir, Froude; then abscissa, re, im, amplitude, phase,
    // period, wave length.
    const std::size_t a = i % 2 == 0 ? 2 : 0;
    ASSERT_EQ(r.size(), a + 7) << i;
    // The abscissa is the encounter frequency. With u = 3.132 m/s the wave frequency 1.0 becomes 1
    // - 0.319 = 0.681, and 1.5 becomes 1.5 - 0.718 = 0.782.
    EXPECT_NEAR(r[a], wi - wi * wi * u / 9.81, 1e-3) << i;
    // The relative tolerance fits a number printed with four significant digits, whose rounding
    // changes it by at most 5e-4 of its value.
    EXPECT_NEAR(r[a + 1], value, 6e-4 * value) << i;
    EXPECT_NEAR(r[a + 3], value, 6e-4 * value) << i;
    // Period and wave length follow the wave frequency, not the encounter frequency on the
    // abscissa: 1.0 gives 6.283 s and 61.64 m, 1.5 gives 4.189 s and 27.39 m.
    EXPECT_NEAR(r[a + 5], 2.0 * kPi / wi, 1e-3) << i;
    // Deep water for these waves on 50 m: 2 pi g / w^2.
    EXPECT_NEAR(r[a + 6], 2.0 * kPi * 9.81 / (wi * wi), 1e-3 * r[a + 6]) << i;
  }
}

TEST_F(TablesPrintTest, ARealFunctionFillsTheAmplitudeAloneAndAGeneralResponseNoFurtherForms) {
  setInt("PRINT ORIENT", 1);
  std::string type = padded("GENERAL-RESPONSE", 16);
  std::vector<std::string> text{padded("A real general response of the hull girder, midships", 72),
                                std::string(72, ' '), std::string(72, ' ')};
  int real = 0, st = 0;
  float depth = 0.0f;
  RSTRCC("PUT", padded("GEN1", 8), FText(type), TextArray(std::span<std::string>(text)), real, depth, st);
  int n = 2;
  // The imaginary parts of 9 are there to be ignored: the function is stored as real, so a 9 in
  // the printed rows would mean that the flag was not obeyed.
  RSTRCP(padded("GEN1", 8), 0.0f, 0.0f, n, std::vector<float>{0.5f, 1.0f}, std::vector<float>{3.0f, -4.0f},
         std::vector<float>{9.0f, 9.0f}, st);
  ASSERT_EQ(st, 0);
  PRTRV1(1, padded("GEN1", 8), 0, 0, st);
  PRTRV1(2, padded("GEN1", 8), 0.0f, 0.0f, st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> out = printed();
  const auto rows = variableRows(out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<double>{0.0, 0.0, 0.5, 3.0}));
  // The first row has direction and Froude number before the abscissa; this one has only the
  // abscissa and the value. The value keeps its sign, -4, where a modulus would print 4, and no
  // phase, period or wave length follows.
  EXPECT_EQ(rows[1], (std::vector<double>{1.0, -4.0}));
  // The description: the first 35 characters of the text.
  EXPECT_TRUE(has(out, "A real general response of the hull\n")) << joined(out);
}

TEST_F(TablesPrintTest, SecondOrderRowsTakeTheSumOrTheDifferenceOfTheFrequencies) {
  // Both functions get the same type, text and points. Only the name differs, so it is the name
  // that decides between the sum and the difference.
  for (std::string_view name : {"QSUM1", "QDIF1"}) {
    std::string type = padded("QTF-GENERAL", 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1, st = 0;
    float depth = 0.0f;
    RS2TCC("PUT", padded(name, 8), FText(type), TextArray(std::span<std::string>(text)), cpx, depth, st);
    std::vector<float> f1{0.3f, 0.5f}, f2{0.5f, 0.5f}, re{1.0f, 0.0f}, im{0.0f, 0.0f};
    RS2TCP(padded(name, 8), 0.0f, 0.0f, 0.0f, 2, f1, f2, re, im, st);
    ASSERT_EQ(st, 0);
  }
  int st = 0;
  PRTRV2(1, padded("QSUM1", 8), 0, 0, 0, st);
  PRTRV2(2, padded("QSUM1", 8), 0.0f, 0.0f, 0.0f, st);
  PRTRV2(2, padded("QDIF1", 8), 0.0f, 0.0f, 0.0f, st);
  PRTRV2(3, padded("QSUM1", 8), 0, 0, 0, st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> out = printed();
  // Each object has its own "Freq 1" heading and rowsUnder reads the first, so the difference
  // table is searched from the line that names QDIF1.
  const std::vector<std::string> sum = rowsUnder(out, "Freq 1"), diff = rowsUnder(from(out, "QDIF1"), "Freq 1");
  ASSERT_EQ(sum.size(), 2u);
  ASSERT_EQ(diff.size(), 2u);
  EXPECT_EQ(numbers(sum[0]), (std::vector<double>{0.3, 0.5, 0.8, 1.0, 0.0, 1.0, 0.0}));
  // The difference is signed, first frequency minus second: 0.3 - 0.5 = -0.2.
  EXPECT_EQ(numbers(diff[0])[2], -0.2);
  // Amplitude and phase 0 for a zero value.
  EXPECT_EQ(numbers(diff[1]), (std::vector<double>{0.5, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0}));
  // The data set has no forward speed: no Froude number line.
  EXPECT_TRUE(has(out, "Directions       :    0.0   0.0"));
  EXPECT_FALSE(has(out, "Froude number  :"));
}

// ---- matrices ----

TEST_F(TablesPrintTest, AMatrixElementOverItsFrequenciesAndAMatrixWithoutFrequency) {
  std::vector<std::string> text{padded("Added mass matrix", 72), std::string(72, ' ')};
  std::vector<float> par(8, 0.0f);
  int npar = 8, st = 0;
  const std::string body = padded("SHIP", 8);
  RSMACC("PUT", body, "ADDMASS ", TextArray(std::span<std::string>(text)), npar, par, st);
  for (float w : {0.0f, 1.0f}) {
    // Each value spells its own place: row 3, column 5 holds 35 at frequency 0 and 36 at frequency
    // 1. The matrix is filled column by column, so an element read with row and column exchanged
    // would show 53.
    std::vector<float> m(36);
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 6; ++i) m[static_cast<std::size_t>(6 * j + i)] = 10.0f * (i + 1) + (j + 1) + w;
    RSMACP(body, "ADDMASS ", w, 6, 6, m, st);
  }
  text[0] = padded("Body mass matrix", 72);
  RSMACC("PUT", body, "BODYMASS", TextArray(std::span<std::string>(text)), npar, par, st);
  RSMACP(body, "BODYMASS", 0.0f, 6, 6, std::vector<float>(36, 2.0f), st);
  ASSERT_EQ(st, 0);
  PRTMAT(body, 0, "ADDMASS ", 0.0f, 35, st);
  PRTMAT(body, -1, "BODYMASS", 0.0f, 11, st);
  const std::vector<std::string> out = printed();
  const std::vector<std::string> rows = rowsUnder(out, "Frequency");
  ASSERT_EQ(rows.size(), 2u);
  // Row 3, column 5; a frequency of 0 has period and wave length -1.
  EXPECT_EQ(numbers(rows[0]), (std::vector<double>{0.0, 35.0, -1.0, -1.0}));
  // At frequency 1 the period is 2 pi / 1 = 6.283 s, in the column that holds -1 for frequency 0.
  EXPECT_NEAR(numbers(rows[1])[2], 2.0 * kPi, 1e-3);
  EXPECT_TRUE(has(out, "Element number: 35  for body SHIP"));
  EXPECT_TRUE(has(out, "Print of matrix: BODYMASS"));
  EXPECT_FALSE(has(out, "Matrix given for frequency"));
  EXPECT_EQ(rowsUnder(out, "Row").size(), 6u);
}

// ---- overviews, data sets, limitations ----

TEST_F(TablesPrintTest, TheGlobalOverviewCountsEachKindInItsDataSet) {
  // Twelve names make the count two digits wide, and the RES-VAR row goes into the same TRC table,
  // so the overview has to tell the kinds apart by their type and not by their table.
  for (int i = 1; i <= 12; ++i) addRow("TRC", "MOT" + std::to_string(i), "RIGID-MOTION");
  addRow("TRC", "RV1", "RES-VAR");
  responseSpectrum(1, 1.0f, 1.0f, 2.0f, "HEAVE Dir=0.0 WS1");
  pmSpectrum("WS1", 2.0f, 0.8f, 11);
  int st = 0;
  PRTOVV("All", st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> rows = rowsUnder(printed(), "Description");
  ASSERT_EQ(rows.size(), 8u);  // up to the empty row
  // The count is the last number on the first line that holds the description. A missing line
  // gives -1, which keeps it distinct from a kind that is listed with the count 0.
  const auto countOf = [&](std::string_view description) {
    for (const std::string& r : from(printed(), "Global overview"))
      if (r.find(description) != std::string::npos) return static_cast<int>(numbers(r).back());
    return -1;
  };
  EXPECT_EQ(countOf("Rigid Body Motions Read From File"), 12);
  EXPECT_EQ(countOf("Second Order Responses Read & Created"), 0);
  EXPECT_EQ(countOf("First Order Response Variables Created"), 1);
  EXPECT_EQ(countOf("Wave Spectra Created"), 1);
  EXPECT_EQ(countOf("Response Spectra Created"), 1);
  EXPECT_EQ(countOf("Second Order Responses Created"), 0);
}

TEST_F(TablesPrintTest, TheOverviewOfAKindListsItsNamesByGroup) {
  addRow("TRC", "HEAVE", "RIGID-MOTION");
  addRow("TRC", "RV1", "RES-VAR");
  responseSpectrum(7, 1.0f, 1.0f, 2.0f, "HEAVE Dir=0.0 WS1");
  int st = 0;
  PRTOVV("RVa", st);
  useFile("FILE", "spectra");
  PRTOVV("RSp", st);
  EXPECT_EQ(st, 0);
  // Two groups with members, a blank line after each; the empty groups
  // print nothing.
  const std::vector<std::string> names = from(printed(), "Name     Description");
  // The heading and its underline, then HEAVE, a blank, RV1 and a blank. As the lines run to the
  // end of the output, the size also shows that nothing follows the second group.
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[2], " HEAVE");
  EXPECT_EQ(names[3], "  ");
  EXPECT_EQ(names[4], " RV1");
  EXPECT_EQ(names[5], "  ");
  EXPECT_TRUE(has(printed("spectra.LIS"), "\n     7    HEAVE Dir=0.0 WS1\n")) << joined(printed("spectra.LIS"));
  PRTOVV("Xyz", st);
  // An unknown kind returns 1 together with a message, unlike the -1 that the prints return for a
  // phase they do not serve.
  EXPECT_EQ(st, 1);
  EXPECT_NE(shownText().find("There is no overview of Xyz to print"), std::string::npos);
}

TEST_F(TablesPrintTest, TheDataSetsAndTheCurrentOne) {
  int st = 0;
  PRTDAT("Sup", st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> out = printed();
  const std::vector<std::string> rows = rowsUnder(out, "Name");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].substr(0, 17), " COMMON          ");
  EXPECT_EQ(numbers(rows[1]), (std::vector<double>{-1, -1}));
  EXPECT_TRUE(has(out, "Current super element is : SHIP"));
  int dir = 0;
  // After listing the data sets, the print must leave number 2 selected. If it stayed in the
  // common set, number 1, later commands would work there and not on the super element.
  RSGDIR(dir);
  EXPECT_EQ(dir, 2);
}

TEST_F(TablesPrintTest, TheLimitsFollowTheirLabels) {
  int st = 0;
  PRTLIM(st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> out = printed();
  EXPECT_TRUE(has(out, "Limitations in version:"));
  EXPECT_TRUE(has(out, "6.9-02 of WAVEREST"));
  // The newline closes the number, so a limit of 3600 would not pass for 360.
  for (const char* line : {" Maximum Number of Wave Directions               : 360\n",
                           " Maximum Number of General Responses             : 99999\n",
                           " Maximum Length of User given text strings       : 50\n"})
    EXPECT_TRUE(has(out, line)) << line;
}

// ---- points and speed-reduction curves ----

void point(std::string_view table, std::string_view name, std::string_view text, std::array<float, 3> xyz) {
  // The row is added with its name and then looked up by that name, since both writes need its
  // address. DEDIGT turns a name such as "SPP.TXT" into table and field numbers and overwrites f,
  // so it has to run again before each write.
  addTableRow(table, name);
  int idtab = 0, f = 0, kind = 0, st = 0, ix = 0, row = JNOADR;
  DEDIGT(std::string(table) + ".NAM", idtab, f, kind, st);
  DSKCH1(idtab, f, padded(name, 8), ix, row);
  std::string t = padded(text, 72);
  int nc = 72, n = 3;
  DEDIGT(std::string(table) + ".TXT", idtab, f, kind, st);
  DSXC1(JPUT, idtab, row, f, FText(t), nc);
  DEDIGT(std::string(table) + ".PAR", idtab, f, kind, st);
  DSXRA1(JPUT, idtab, row, f, xyz, 3, n);
}

TEST_F(TablesPrintTest, SpecificAndRelativeMotionPointsShareOneTable) {
  point("SPP", "BOW", "A point at the bow, on the centre line, at the deck", {90.0f, 0.0f, 12.5f});
  point("RMP", "RM1", "Relative motion at the stern", {-10.0f, 2.0f, 0.0f});
  int st = 0;
  PRTSPP(1, " ", st);
  // Phase 2 prints a specific point and phase 4 a relative motion point, both between the same
  // start (1) and end (3), which is why one heading covers the two rows.
  PRTSPP(2, padded("BOW", 8), st);
  PRTSPP(4, padded("RM1", 8), st);
  PRTSPP(3, " ", st);
  EXPECT_EQ(st, 0);
  PRTSPP(5, " ", st);
  EXPECT_EQ(st, -1);
  const std::vector<std::string> out = printed();
  const std::vector<std::string> rows = rowsUnder(out, "Name");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(numbers(rows[0]), (std::vector<double>{90.0, 0.0, 12.5}));
  // Portrait: the description in 30 characters.
  EXPECT_EQ(rows[0].substr(rows[0].size() - 30), "A point at the bow, on the cen");
  EXPECT_EQ(numbers(rows[1]), (std::vector<double>{-10.0, 2.0, 0.0}));
  EXPECT_TRUE(has(out, "Specific Points"));
}

TEST_F(TablesPrintTest, ASpeedReductionCurveNamesItsFirstRowOnly) {
  int st = 0, count = 0;
  std::vector<std::string> text(3, std::string(72, ' '));
  std::vector<float> hs{1.0f, 3.0f}, fn{0.1f, 0.05f};
  int n = 2;
  RSSPDC("PUT", padded("SC1", 8), TextArray(std::span<std::string>(text)), n, hs, fn, st);
  // The curves and their directions live in the common data set, which the
  // command selects.
  RSSDIR(1, st);
  for (float d : {0.0f, 30.0f, 330.0f}) {
    std::vector<float> dir{d};
    count = 1;
    RSSPCC("PUT", padded("SC1", 8), count, dir, st);
    ASSERT_EQ(st, 0);
  }
  PRTSCC(1, " ", st);
  PRTSCC(2, padded("SC1", 8), st);
  PRTSCC(3, " ", st);
  PRTSPC(1, " ", st);
  PRTSPC(2, padded("SC1", 8), st);
  PRTSPC(3, " ", st);
  EXPECT_EQ(st, 0);
  const std::vector<std::string> out = printed();
  const std::vector<std::string> rows = rowsUnder(out, "Name     WaveDir");
  ASSERT_EQ(rows.size(), 3u);
  // Whole lines are compared, because the blanks matter: the later rows leave the name's columns
  // empty and still keep the directions aligned on the right.
  EXPECT_EQ(rows[0], " SC1         0.00");
  EXPECT_EQ(rows[1], "            30.00");
  EXPECT_EQ(rows[2], "           330.00");
  const std::vector<std::string> points = rowsUnder(out, "Name        HS");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(numbers(points[1]), (std::vector<double>{3.0, 0.05}));
}

// ---- phases and the user's stop ----

TEST_F(TablesPrintTest, APhaseThatIsNotServedPrintsNothing) {
  int st = 0;
  PRTSTR(4, 1, st);
  EXPECT_EQ(st, -1);
  // The status is set back to 0 so that the -1 checked next can only come from the second call.
  st = 0;
  PRTRSP(0, 1, 1, st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(printed().empty());
}

TEST_F(TablesPrintTest, AStopAtAScreenPageEndsThePrintAndTheNextOneStartsAfresh) {
  useFile("SCREEN", "");
  std::vector<float> tz(40), r(40);
  // Forty rows are more than the screen shows before it asks, so the answer given below falls in
  // the middle of the table.
  for (int i = 0; i < 40; ++i) tz[static_cast<std::size_t>(i)] = r[static_cast<std::size_t>(i)] = i + 1.0f;
  numbered("ISR", 1, "SHO-TRM-RESP", "HEAVE Dir=0.0 WS1", {40.0f}, tz, r);
  screen().answers = {2};
  int st = 0;
  PRTSTR(1, 0, st);
  PRTSTR(2, 1, st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(PTUBRK());
  const std::size_t shown = screen().lines.size();
  // Fewer lines than rows: the table was cut off. Phase 3 is not called after the stop, so the
  // next phase 1 meets a table that is still defined and has to accept it.
  EXPECT_LT(shown, 40u);
  // The table left defined is defined again: the next print goes through.
  st = 0;
  PRTSTR(1, 0, st);
  EXPECT_EQ(st, 0);
  PRTSTR(2, 1, st);
  EXPECT_EQ(st, 0);
  PRTSTR(3, 0, st);
  // The lines of both prints add up in the screen, so the count before the second one is the base.
  // More than 40 new lines leave room for all the rows and their headings.
  EXPECT_GT(screen().lines.size(), shown + 40);
}

}  // namespace
}  // namespace wr::test
