// tests/fatigue/snlib_test.cpp: the built-in S-N curve libraries: counts
// per library, curves of every library against their listed values, every
// row of the general library against the reference rows of
// tests/fixtures/fatigue/sn-general-library.md (with its sources there),
// and the stops of the storing steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "database/daadm.h"
#include "database/dedict.h"
#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;

// Runs the steps that store the built-in S-N curves, EFSLMS, EFSLCO, EFSLCN and EFSLRP, and
// compares what they leave in table SNC with listed or reference values. A test first makes its
// database, may plant a user's curve, runs one or more steps and reads the result back through
// getCurve, slk, curveNames or creationOrder. The database has to exist before these helpers run,
// since they look up their fields by name in its dictionary. Messages collect until shownLines
// fetches them, so a test compares the lines shown since its previous call.
class SnLibTest : public FatigueDbTest {
 protected:
  // A results database whose directory 1 holds at most msdir words.
  void smallResultsDatabase(int msdir) {
    DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
    int mxdir = 50, st = 0;
    DSDBFO(kDbUnit, JNEW, "TEST.MOD", mxdir, st);
    ASSERT_EQ(st, 0);
    // Set as soon as the database is open and before the next assertion, so the flag is right even
    // when making directory 1 fails.
    open_ = true;
    std::string text = padded("Directory 1 for Common Data", 80);
    int mxtab = 96, mxfld = 288;
    // msdir is the one limit the caller chooses. With 8192 words the set-up below still fits and
    // the room runs out while curves are being stored.
    DSDIRO(kDbUnit, 1, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
    ASSERT_EQ(st, 0);
    DEDIDT(st);
    DEDYDT(st);
    DADADM(st);
    DADCTB(st);
    RSINTB(st);
    writeDirectory(1);
    admInit();
    int dir = 1;
    DASDIR("INSTALL", dir);
  }

  // SNC.SLK of the curve.
  static float slk(std::string_view name) {
    // The record is found by its key and the one field is then read from it, so the name must be
    // that of a stored curve.
    int idtab = 0, idnam = 0, idslk = 0, kind = 0, st = 0;
    DEDIGT("SNC.NAM", idtab, idnam, kind, st);
    DEDIGT("SNC.SLK", idtab, idslk, kind, st);
    int ix = 0, iarec = JNOADR;
    DSKCH1(idtab, idnam, padded(name, 16), ix, iarec);
    // No curve lists a negative SLK, so a fetch that leaves the variable untouched fails the
    // comparison.
    float v = -1.0f;
    DSXR1(JGET, idtab, iarec, idslk, v);
    return v;
  }

  // The curve names in the order the records were made.
  static Lines creationOrder() {
    int idtab = 0, idnam = 0, kind = 0, st = 0;
    DEDIGT("SNC.NAM", idtab, idnam, kind, st);
    Lines names;
    int iarec = JNOADR;
    // JNOADR serves twice: passed in, it starts the walk at the first record, and handed back, it
    // ends it. An empty table therefore gives an empty list.
    for (DSADAD(idtab, JALLNX, iarec); iarec != JNOADR; DSADAD(idtab, JALLNX, iarec)) {
      std::string n(16, ' ');
      int nchar = 0;
      DSXC1(JGET, idtab, iarec, idnam, FText(n), nchar);
      names.emplace_back(trimmedView(n));
    }
    return names;
  }

  // A user's curve of that name stored before the libraries.
  static void userCurve(std::string_view name) {
    // Fills in just the name and the type, which is what the storing steps quote when they meet
    // the name. The function returns void because ASSERT_EQ can only be used in such a function.
    int idtab = 0, idnam = 0, idtyp = 0, kind = 0, st = 0;
    DEDIGT("SNC.NAM", idtab, idnam, kind, st);
    DEDIGT("SNC.TYP", idtab, idtyp, kind, st);
    int iarec = JNOADR;
    DSRECN(idtab, iarec, st);
    ASSERT_EQ(st, 0);
    std::string n = padded(name, 16), t = padded("USER", 72);
    int nchar = 16;
    DSXC1(JPUT, idtab, iarec, idnam, FText(n), nchar);
    // The count must match the width of the text passed with it: 16 for the name, 72 for the type.
    nchar = 72;
    DSXC1(JPUT, idtab, iarec, idtyp, FText(t), nchar);
  }
};

// The 201 are 139 curves from EFSLMS, 53 from EFSLRP, 3 from EFSLCN and 6 from EFSLCO. The seventh
// HLXOLD curve, HLX-X, is stored by EFSLMS with the general library.
TEST_F(SnLibTest, ANewDatabaseHoldsThe201CurvesByLibrary) {
  newFatigueDatabase();
  installLibraries();
  EXPECT_TRUE(shownLines().empty());
  const Lines names = curveNames();
  ASSERT_EQ(names.size(), 201u);
  std::map<std::string, int> perCode;
  for (const std::string& n : names) {
    const StoredCurve c = getCurve(n);
    ASSERT_EQ(c.status, 0) << n;
    // An unforeseen type text makes an entry of its own, so comparing the whole maps catches
    // strange types as well as wrong counts.
    ++perCode[std::string(trimmedView(c.type))];
  }
  const std::map<std::string, int> expected{
      {"LIBRARY-HLXOLD_NONE", 7},          {"LIBRARY-NS_NONE", 9},
      {"LIBRARY-API_NONE", 2},             {"LIBRARY-API20th_THCK", 6},
      {"LIBRARY-API22nd-2014_THCK", 15},   {"LIBRARY-NORSOK_NONE", 2},
      {"LIBRARY-NORSOK_THCK", 13},         {"LIBRARY-HSE_THCK", 24},
      {"LIBRARY-DOE_THCK", 4},             {"LIBRARY-ABS_THCK", 27},
      {"LIBRARY-ISO19902_THCK", 36},       {"LIBRARY-HLXCN41.3-2010_NONE", 3},
      {"LIBRARY-HLXRPK417-2010_THCK", 43}, {"LIBRARY-HLXRPK417-2010_NONE", 10}};
  EXPECT_EQ(perCode, expected);
  // Type texts are compared as prefixes: "LIBRARY-API" lists all three API
  // libraries.
  EXPECT_EQ(curveNames("LIBRARY-API").size(), 23u);
  EXPECT_EQ(curveNames("LIBRARY-HLXRPK417-2010").size(), 53u);
}

// A curve as the libraries list it: options, parameters, thickness, SLK.
struct Listed {
  std::string name;
  std::string type;
  std::string tail;
  // par[0] is the slope, par[1] the stress range at the bend, par[2] the log of the cycles there
  // and par[3] the intercept, par[2] + par[0] * log10(par[1]). HLXCIIIb gives 7 + 3 * log10(1e8) =
  // 31. The second branch has its slope in par[4] and its intercept in par[7]; the listed HLXC
  // curves repeat that intercept in par[6], and horizontal tails leave all of these 0.
  std::array<float, 10> par;
  std::array<float, 3> thi;
  float slk;
};

TEST_F(SnLibTest, CurvesOfEveryLibraryHaveTheirListedValues) {
  newFatigueDatabase();
  installLibraries();
  // The spelling "Horisontal" is part of the stored option text and has to match letter for
  // letter.
  const std::string ali = "Aligned with first", arb = "Arbitrary tail", hor = "Horisontal tail";
  const std::vector<Listed> listed{
      {"HLXC-I", "LIBRARY-HLXOLD_NONE", arb, {3, 7.64423e7f, 7, 30.65f, 5, 0, 46.42f, 46.42f, 0, 0}, {0, 0, 0}, 0},
      {"HLXC-Ib", "LIBRARY-HLXOLD_NONE", ali, {3, 8.31765e7f, 7, 30.76f, 3, 0, 30.76f, 30.76f, 0, 0}, {0, 0, 0}, 0},
      {"HLXC-II", "LIBRARY-HLXOLD_NONE", ali, {3, 6.21347e7f, 7, 30.38f, 3, 0, 30.38f, 30.38f, 0, 0}, {0, 0, 0}, 0},
      {"HLXC-III", "LIBRARY-HLXOLD_NONE", arb, {3, 9.19037e7f, 7, 30.89f, 5, 0, 46.81f, 46.81f, 0, 0}, {0, 0, 0}, 0},
      {"HLXCIIIb", "LIBRARY-HLXOLD_NONE", ali, {3, 1e8f, 7, 31, 3, 0, 31, 31, 0, 0}, {0, 0, 0}, 0},
      {"HLXC-IV", "LIBRARY-HLXOLD_NONE", ali, {3, 7.47021e7f, 7, 30.62f, 3, 0, 30.62f, 30.62f, 0, 0}, {0, 0, 0}, 0},
      {"HLX2010_HLXC-I", "LIBRARY-HLXCN41.3-2010_NONE", arb, {3, 5.26422e7f, 7, 30.164f, 5, 0, 45.606f, 45.606f, 0, 0}, {0, 0, 0}, 0},
      {"HLX2010_HLXC-III", "LIBRARY-HLXCN41.3-2010_NONE", arb, {4, 1.06967e8f, 7, 39.117f, 5, 0, 47.146f, 47.146f, 0, 0}, {0, 0, 0}, 0},
      {"HLX2010_HLXC-IV", "LIBRARY-HLXCN41.3-2010_NONE", ali, {3, 6.48635e7f, 7, 30.436f, 3, 0, 30.436f, 30.436f, 0, 0}, {0, 0, 0}, 0},
      {"HLX-X", "LIBRARY-HLXOLD_NONE", hor, {4.1f, 3.4e7f, 8.30103f, 39.18009f, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0.4f},
      {"NS-B-SEA", "LIBRARY-NS_NONE", hor, {4, 4.7437e7f, 8.30103f, 39.0055f, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0.1821f},
      {"API-XP", "LIBRARY-API_NONE", hor, {3.74f, 2.3e7f, 8.30103f, 35.83389f, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0},
      {"API-X-FC", "LIBRARY-API20th_THCK", arb, {4.38f, 3.5e7f, 8.30103f, 41.34405f, 4.38f, 0, 0, 41.34405f, 0, 0}, {0.016f, 0.016f, 0.25f}, 0.2838f},
      {"API-WJ-A", "LIBRARY-API22nd-2014_THCK", arb, {3, 6.683436e7f, 7.004999f, 30.48f, 5, 0, 0, 46.13f, 0, 0}, {0.016f, 0.016f, 0.25f}, 0},
      {"API-WPROFILE-A", "LIBRARY-API22nd-2014_THCK", arb, {3, 6.683436e7f, 7.004999f, 30.48f, 5, 0, 0, 46.13f, 0, 0}, {0.016f, 0.016f, 0.2f}, 0},
      {"NO-B1-S", "LIBRARY-NORSOK_NONE", arb, {3, 1.483e8f, 6, 30.51342f, 5, 0, 0, 46.85573f, 0, 0}, {0, 0, 0}, 0},
      {"NO-F-S", "LIBRARY-NORSOK_THCK", arb, {3, 6.58e7f, 6, 29.45468f, 5, 0, 0, 45.09151f, 0, 0}, {0.025f, 0.0249f, 0.25f}, 0},
      {"HSE-T-FC", "LIBRARY-HSE_THCK", ali, {3, 2.154e7f, 8, 29.99974f, 3, 0, 0, 29.99974f, 0, 0}, {0.016f, 0.016f, 0.3f}, 0},
      {"DOE-T", "LIBRARY-DOE_THCK", arb, {3, 5.263e7f, 7, 30.1637f, 5, 0, 0, 45.60635f, 0, 0}, {0.032f, 0.032f, 0.25f}, 0},
      {"ABS-B-FC", "LIBRARY-ABS_THCK", ali, {4, 4.285e7f, 8, 38.5278f, 4, 0, 0, 38.5278f, 0, 0}, {0.022f, 0.0219f, 0.25f}, 0},
      {"ISO-OJB-CP", "LIBRARY-ISO19902_THCK", arb, {4, 2.51189e8f, 5.009995f, 38.61f, 5, 0, 0, 47.01f, 0, 0}, {0.016f, 0.016f, 0.25f}, 0},
      {"HLX2010_B1-AIR", "LIBRARY-HLXRPK417-2010_NONE", arb, {4, 1.069671e8f, 7, 39.117f, 5, 0, 0, 47.146f, 0, 0}, {0, 0, 0}, 0},
      {"HLX2010_C-AIR", "LIBRARY-HLXRPK417-2010_THCK", arb, {3, 7.311386e7f, 7, 30.592f, 5, 0, 0, 46.320f, 0, 0}, {0.025f, 0.025f, 0.15f}, 0},
      {"HLX2010_B1-SEACP", "LIBRARY-HLXRPK417-2010_NONE", arb, {4, 1.695313e8f, 6, 38.917f, 5, 0, 0, 47.146f, 0, 0}, {0, 0, 0}, 0},
      {"HLX2010_B1-SEAFC", "LIBRARY-HLXRPK417-2010_NONE", arb, {3, 6.486348e7f, 7, 30.436f, 3, 0, 0, 30.436f, 0, 0}, {0, 0, 0}, 0},
      {"HLX2010_HS-BMAIR", "LIBRARY-HLXRPK417-2010_NONE", hor, {4.7f, 2.351092e8f, 6.30103f, 45.646f, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0},
      {"HLX2010_T-SEACP", "LIBRARY-HLXRPK417-2010_THCK", arb, {3, 8.343213e7f, 6, 29.764f, 5, 0, 0, 45.606f, 0, 0}, {0.032f, 0.032f, 0.25f}, 0},
  };
  for (const Listed& l : listed) {
    const StoredCurve c = getCurve(l.name);
    ASSERT_EQ(c.status, 0) << l.name;
    EXPECT_EQ(trimmedView(c.type), l.type) << l.name;
    EXPECT_EQ(trimmedView(c.options[0]), l.tail) << l.name;
    EXPECT_EQ(trimmedView(c.options[1]), "Aligned with second") << l.name;
    // Stress ranges lie between 1e7 and 1e9, where neighbouring floats are 1 or more apart, so an
    // absolute 1e-4 would demand the exact bits. At 1e8 the relative limit allows a difference of
    // 1000.
    for (int i = 0; i < 10; ++i) {
      const float want = l.par[static_cast<std::size_t>(i)];
      const float got = c.par[static_cast<std::size_t>(i)];
      // Stress ranges to 1e-5 relative, the rest to 1e-4.
      const float tolerance = (i == 1) ? 1e-5f * want : 1e-4f;
      EXPECT_NEAR(got, want, tolerance) << l.name << " PAR " << i + 1;
    }
    // Thickness values and SLK are stored as listed, without arithmetic, so they are compared
    // exactly.
    EXPECT_EQ(c.thi, l.thi) << l.name;
    EXPECT_EQ(slk(l.name), l.slk) << l.name;
  }
  // The curve texts of the 2010 recommended practice.
  EXPECT_EQ(getCurve("HLX2010_B1-AIR").text,
            padded("B1-curve air weld connection         HLX-RP-K417-2010 (N/m^2)", 72));
  EXPECT_EQ(getCurve("HLX2010_T-AIR").text,
            padded("T-curve air tubular joint            HLX-RP-K417-2010 (N/m^2)", 72));
  EXPECT_EQ(getCurve("HLX2010_CN-SEAFC").text,
            padded("C-curve cast node sea free corrosion HLX-RP-K417-2010 (N/m^2)", 72));
}

TEST_F(SnLibTest, TheRecommendedPractice) {
  newFatigueDatabase();
  // Starting from -1 makes the check below fail if the step leaves the status unset.
  int st = -1;
  EFSLRP(st);
  ASSERT_EQ(st, 0);
  const Lines names = creationOrder();
  ASSERT_EQ(names.size(), 53u);
  EXPECT_EQ(names.front(), "HLX2010_B1-AIR");
  // The indices fix the order of storing as well as the names: the B1 curve comes first in air at
  // 0, with SEACP at 15 and SEAFC at 30.
  EXPECT_EQ(names[15], "HLX2010_B1-SEACP");
  EXPECT_EQ(names[30], "HLX2010_B1-SEAFC");
  EXPECT_EQ(names.back(), "HLX2010_CN-SEAFC");
  // The check inside the loop lets no other curve have a horizontal tail; the count makes sure
  // that HLX2010_HS-BMAIR really has one.
  int horizontal = 0;
  for (const std::string& n : names) {
    const StoredCurve c = getCurve(n);
    if (trimmedView(c.options[0]) == "Horisontal tail") {
      ++horizontal;
      EXPECT_EQ(n, "HLX2010_HS-BMAIR");
    }
    // Free corrosion: one straight line stored as an arbitrary tail.
    if (n.ends_with("SEAFC")) {
      EXPECT_EQ(trimmedView(c.options[0]), "Arbitrary tail") << n;
      // Both branches must describe the same line: HLX2010_B1-SEAFC has slope 3 and intercept
      // 30.436 on either side of the bend.
      EXPECT_EQ(c.par[4], c.par[0]) << n;
      EXPECT_NEAR(c.par[7], c.par[3], 1e-5f) << n;
    }
  }
  EXPECT_EQ(horizontal, 1);
  // Again on the same database: nothing more is stored.
  EFSLRP(st);
  // The step gives up at its first curve, whose name is now taken, so one refusal is shown and not
  // 53.
  EXPECT_EQ(st, -1);
  EXPECT_EQ(shownLines(),
            (Lines{"SN-curve HLX2010_B1-AIR already exists of type:", "LIBRARY-HLXRPK417-2010_NONE"}));
  EXPECT_EQ(creationOrder().size(), 53u);
}

// ---- every row of the general library against the reference file ----

struct ReferenceRow {
  std::string name, text, code;
  std::array<float, 11> num;  // M0 S0 logN0 M1 S1 logN1 M2 ThickRef ThickCut Exponent SLK
  std::string tail;
  float logA0, logA1;
};

std::string unquoted(std::string s) {
  // The size test keeps a lone quote from being taken for an opening and a closing one. Blanks
  // inside the quotes survive, which the trimming of a bare cell would remove.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// The rows of the table of sn-general-library.md (cells between "|").
std::vector<ReferenceRow> referenceRows(const std::string& path) {
  // A file that cannot be opened gives no rows and no error, so callers must check the number of
  // rows.
  std::ifstream in(path);
  std::vector<ReferenceRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    // A data row is known by the back tick that opens its name; lines that begin otherwise are
    // passed over.
    if (line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    std::size_t at = 1;
    // Position 1 skips the leading bar, and a cell ends at the next bar, so text after the last
    // bar is dropped. A row of 18 cells needs 19 bars.
    for (std::size_t bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1) {
      std::string c = line.substr(at, bar - at);
      const std::size_t first = c.find_first_not_of(' ');
      const std::size_t last = c.find_last_not_of(' ');
      // For a blank cell find_first_not_of gives npos, and substr would throw on it, so the empty
      // string is chosen instead.
      cells.push_back(first == std::string::npos ? "" : c.substr(first, last - first + 1));
    }
    // The reads below go up to index 16 and rely on this check. A stray bar inside a text changes
    // the count and drops the row, which then shows in the callers' total of 139.
    if (cells.size() != 18) continue;
    ReferenceRow r;
    // Cuts off the back ticks: for `HLX-X` the cell has 7 characters, and the 5 from index 1 are
    // the name.
    r.name = cells[0].substr(1, cells[0].size() - 2);
    r.text = unquoted(cells[1]);
    r.code = cells[2];
    // strtof gives 0 for a cell that holds no number, without reporting it.
    for (std::size_t i = 0; i < r.num.size(); ++i) r.num[i] = std::strtof(cells[3 + i].c_str(), nullptr);
    r.tail = unquoted(cells[14]);
    r.logA0 = std::strtof(cells[15].c_str(), nullptr);
    r.logA1 = std::strtof(cells[16].c_str(), nullptr);
    rows.push_back(std::move(r));
  }
  return rows;
}

TEST_F(SnLibTest, EveryGeneralRowGivesTheReferenceValues) {
  const std::string path = std::string(WR_FIXTURES) + "/fatigue/sn-general-library.md";
  const std::vector<ReferenceRow> rows = referenceRows(path);
  // Without this check a missing file would give an empty table, and the loops over its rows would
  // pass without comparing anything.
  ASSERT_EQ(rows.size(), 139u) << "reference rows not found in " << path;
  newFatigueDatabase();
  int st = -1;
  EFSLMS(st);
  ASSERT_EQ(st, 0);
  // Stored in the order of the table, each name once.
  const Lines order = creationOrder();
  ASSERT_EQ(order.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(order[i], rows[i].name) << i;
  for (const ReferenceRow& r : rows) {
    const StoredCurve c = getCurve(r.name);
    ASSERT_EQ(c.status, 0) << r.name;
    EXPECT_EQ(c.text, padded(r.text, 72)) << r.name;
    EXPECT_EQ(trimmedView(c.type), r.code) << r.name;
    EXPECT_EQ(trimmedView(c.options[0]), r.tail) << r.name;
    EXPECT_EQ(trimmedView(c.options[1]), "Aligned with second") << r.name;
    const bool horizontal = r.tail == "Horisontal tail";
    // A horizontal tail is stored with second slope 0 whatever the table says. Elements 3 and 7
    // are mere place holders, as the intercepts are compared separately with a tolerance.
    const std::array<float, 10> tabulated{r.num[0], r.num[1], r.num[2], 0, horizontal ? 0 : r.num[3],
                                          0,        0,        0,        0, 0};
    // Elements 5, 6, 8 and 9 are expected to be 0, so the loop also proves that the general
    // library leaves them empty.
    for (const int i : {0, 1, 2, 4, 5, 6, 8, 9})
      EXPECT_EQ(c.par[static_cast<std::size_t>(i)], tabulated[static_cast<std::size_t>(i)])
          << r.name << " PAR " << i + 1;
    // The derived intercepts, within 1e-4 in log.
    EXPECT_NEAR(c.par[3], r.logA0, 1e-4f) << r.name << " logA0";
    EXPECT_NEAR(c.par[7], r.logA1, 1e-4f) << r.name << " logA1";
    EXPECT_EQ(c.thi, (std::array<float, 3>{r.num[7], r.num[8], r.num[9]})) << r.name;
    EXPECT_EQ(slk(r.name), r.num[10]) << r.name;
  }
}

// ---- stops of the storing steps ----

TEST_F(SnLibTest, AnExistingNameStopsTheProcedureThere) {
  newFatigueDatabase();
  // HLXC-II is the third curve of EFSLCO, so HLXC-I and HLXC-Ib are stored before the stop and the
  // three after it are not.
  userCurve("HLXC-II");
  int st = 0;
  EFSLCO(st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(shownLines(), (Lines{"SN-curve HLXC-II  already exists", "of type: USER"}));
  EXPECT_EQ(creationOrder(), (Lines{"HLXC-II", "HLXC-I", "HLXC-Ib"}));
  userCurve("NS-C-SEA");
  EFSLMS(st);
  EXPECT_EQ(st, -1);
  // EFSLMS fills the name to 12 characters in this message and EFSLCO to 8, while EFSLCN gives the
  // bare name on a single line.
  EXPECT_EQ(shownLines(), (Lines{"SN-curve NS-C-SEA     already exists", "of type: USER"}));
  // Three curves from before, the user's NS-C-SEA and two new ones make 6.
  EXPECT_EQ(creationOrder().size(), 6u);  // HLX-X and NS-B-SEA added
  userCurve("HLX2010_HLXC-IV");
  EFSLCN(st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(shownLines(), (Lines{"SN-curve HLX2010_HLXC-IV already exists of type: USER"}));
  EXPECT_EQ(creationOrder().back(), "HLX2010_HLXC-III");
}

TEST_F(SnLibTest, ADatabaseOutOfRoomStopsAtTheCurveItCannotMake) {
  smallResultsDatabase(8192);
  int st = 0;
  EFSLMS(st);
  EXPECT_EQ(st, -1);
  const Lines stored = creationOrder();
  // The two limits prove that the room ran out part of the way. The upper one also keeps the index
  // all[stored.size()] below within the list.
  ASSERT_GT(stored.size(), 0u);
  ASSERT_LT(stored.size(), 139u);
  // The curves before the failing one stay; none after it is attempted.
  const Lines all = [] {
    Lines names;
    for (const ReferenceRow& r : referenceRows(std::string(WR_FIXTURES) + "/fatigue/sn-general-library.md"))
      names.push_back(r.name);
    return names;
  }();
  ASSERT_EQ(all.size(), 139u);
  EXPECT_EQ(stored, Lines(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(stored.size())));
  // The first name not stored is the one the message must give, filled to 15 characters.
  const std::string failed = padded(all[stored.size()], 15);
  Lines lines = shownLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Cannot establish SN-curve " + failed + " status       -9");
  // The other wordings of the same failure.
  EFSLCO(st);
  // The database is still full, so the other two steps fail at their first curve and the number of
  // records stays the same.
  EXPECT_EQ(st, -1);
  EXPECT_EQ(shownLines().back(), "Cannot establish SN-curve HLXC-I status -9");
  EFSLCN(st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(shownLines().back(), "Cannot establish SN-curve HLX2010_HLXC-I status -9");
  EXPECT_EQ(creationOrder().size(), stored.size());
}

TEST_F(SnLibTest, ATableWithoutTheSlkFieldStillReceivesEveryCurve) {
  // The table is built by hand here because the point is the field left out: SNC.SLK is not
  // defined.
  newDatabase();
  table("SNC");
  field("SNC.NAM", JCKEY, JNONE, 16);
  field("SNC.TXT", JCVAF, JNONE, 72);
  field("SNC.TYP", JCVAF, JNONE, 72);
  field("SNC.OPT", JCAFF, 2, 72);
  field("SNC.PAR", JRARF, 10);
  field("SNC.THI", JRARF, 3);
  field("SNC.UTS", JIVAR);
  int st = 0;
  DEDCID(st);
  installLibraries();
  EXPECT_EQ(curveNames().size(), 201u);
  // NS-B-SEA is listed with SLK 0.1821, so this is a curve whose SLK has no field to go to; its
  // intercept must come out right all the same.
  EXPECT_NEAR(getCurve("NS-B-SEA").par[3], 39.0055f, 1e-4f);
  EXPECT_TRUE(shownLines().empty());
}

}  // namespace
}  // namespace wr::test
