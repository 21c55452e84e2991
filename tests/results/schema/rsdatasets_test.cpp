// tests/results/schema/rsdatasets_test.cpp: the register of data sets,
// selecting data sets by name, name lists with the groupings of response
// kinds, counts by type and coupling names of two bodies.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/messag.h"
#include "results_fixture.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

// Adds to the results database fixture a register with two bodies and two shorthands for reading
// results back. The helpers fill their outputs with values no successful call returns, such as -1
// or '?', so an output left untouched does not pass for a result.
class DataSetTest : public ResultsDbTest {
 protected:
  // The register COMMON, SHIP (directory 2), BARGE (directory 3), SHIP
  // current.
  void twoBodies() {
    // The order matters: the register table must exist before a body can be entered, and
    // registering a body leaves directory 1 current. The selection of directory 2 therefore comes
    // last. It does not touch "BODY NAME", which stays "COMMON" as the database set-up stored it.
    newResultsDatabase();
    newBodyDataSet(2, "SHIP");
    newBodyDataSet(3, "BARGE");
    int st = 0;
    RSSDIR(2, st);
    ASSERT_EQ(st, 0);
  }
  static int current() {
    int dir = -1;
    RSGDIR(dir);
    return dir;
  }
  // RSLNAM into room names of width 8.
  static std::vector<std::string> list(std::string_view field, std::string_view filter,
                                       int room = 100) {
    // The room given to RSLNAM equals the size of the vector, and trimmed() stops at the smaller
    // of count and size. A list cut for lack of room therefore shows the names that fit, whatever
    // count came back.
    std::vector<std::string> names(static_cast<std::size_t>(room), std::string(8, '?'));
    int count = -1;
    RSLNAM(field, filter, room, count, TextArray(std::span<std::string>(names)));
    return trimmed(names, count);
  }
};

using Names = std::vector<std::string>;

// Starts without the row of "COMMON", writes one row through RSSUPP and reads it back field by
// field with the low-level database calls, so the check does not lean on the other register
// routines.
TEST_F(DataSetTest, RegisterRowHoldsWhatWasGiven) {
  newResultsDatabase(false);
  int st = -1;
  // A blank text and date are stored as blanks.
  RSSUPP(padded("SHIP", 16), -1, 7, padded("", 72), 3, 2, "", 4, st);
  ASSERT_EQ(st, 0);
  EXPECT_TRUE(messageLog().shown.empty());
  int idtab = 0, f = 0, kind = 0;
  // DEDIGT turns the field name into table and field numbers. DSKCH1 then looks the padded name up
  // in the key index and gives the record address, or JNOADR when there is no such row.
  DEDIGT("SUP.NAM", idtab, f, kind, st);
  int ix = 0, iarec = JNOADR;
  DSKCH1(idtab, f, padded("SHIP", 16), ix, iarec);
  ASSERT_NE(iarec, JNOADR);
  // Reads from the one record found above; just the field number is looked up anew. The start
  // value -99 differs from each expected value, so a read that stores nothing fails.
  auto getInt = [&](std::string_view field) {
    int t = 0, id = 0, k = 0, s = 0, v = -99;
    DEDIGT(field, t, id, k, s);
    DSXI1(JGET, idtab, iarec, id, v);
    return v;
  };
  // Hides the fixture's getText, which reads settings, inside this test. The buffer is 72 wide for
  // all fields: a blank text or date must overwrite every '?' with a blank, while for the name the
  // first 16 characters are compared.
  auto getText = [&](std::string_view field) {
    int t = 0, id = 0, k = 0, s = 0;
    DEDIGT(field, t, id, k, s);
    std::string v(72, '?');
    int n = 72;
    DSXC1(JGET, idtab, iarec, id, FText(v), n);
    return v;
  };
  EXPECT_EQ(getInt("SUP.TYP"), -1);
  EXPECT_EQ(getInt("SUP.IDX"), 7);
  EXPECT_EQ(getInt("SUP.HIE"), 3);
  EXPECT_EQ(getInt("SUP.DDS"), 2);
  EXPECT_EQ(getInt("SUP.RIF"), 4);
  EXPECT_EQ(getText("SUP.TXT"), padded("", 72));
  EXPECT_EQ(getText("SUP.DAT"), padded("", 72));
  EXPECT_EQ(getText("SUP.NAM").substr(0, 16), padded("SHIP", 16));
}

// The new file gets no result tables because RSINTB is not run, so there is no register to write
// to and the status is -1.
TEST_F(DataSetTest, RegisterIsRefusedWithoutItsTable) {
  newFile("EMPTY.MOD");
  int st = 0;
  RSSUPP(padded("COMMON", 16), 0, 0, "text", 0, 1, "date", 0, st);
  EXPECT_EQ(st, -1);
}

// Directory 2 is current throughout. Looking up directories 1 and 3 shows that GET returns the
// number without selecting it, and the name "COMMON" is found like a body.
TEST_F(DataSetTest, BoddirGetFindsTheDirectoryAndKeepsTheCurrentDataSet) {
  twoBodies();
  for (const auto& [name, dir] : {std::pair{"COMMON", 1}, {"SHIP", 2}, {"BARGE", 3}}) {
    int iddir = -1, st = -1;
    BODDIR("GET", padded(name, 16), iddir, st);
    EXPECT_EQ(st, 0) << name;
    EXPECT_EQ(iddir, dir) << name;
    EXPECT_EQ(current(), 2) << name;
  }
  EXPECT_TRUE(messageLog().shown.empty());
}

TEST_F(DataSetTest, BoddirSetSelectsTheDataSetAndStoresBodyName) {
  twoBodies();
  int iddir = -1, st = -1;
  BODDIR("SET", padded("BARGE", 16), iddir, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(iddir, 3);
  EXPECT_EQ(current(), 3);
  EXPECT_EQ(getText("BODY NAME"), padded("BARGE", 80));
}

// Both operations must give status 1, leave the caller's 77 in place and keep directory 2 and
// "BODY NAME". One message is expected in each pass, so takeShown also has to empty the log for
// the next.
TEST_F(DataSetTest, BoddirReportsAnUnknownNameAndChangesNothing) {
  twoBodies();
  for (const char* op : {"GET", "SET"}) {
    int iddir = 77, st = -1;
    BODDIR(op, padded("TUG", 16), iddir, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(iddir, 77);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(getText("BODY NAME"), padded("COMMON", 80));
    const auto shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              (Names{"Cannot Find body: TUG", "Please try again!. If in doubt to the body/data set",
                     "stored in your database, use : PRINT DATA-SET"}));
    EXPECT_EQ(messageLog().firstColumns, "    * ");  // severity 1
  }
}

// An operation other than GET or SET ends the program with exit code 1, so the call runs inside
// exitCodeOf. Further messages may follow the first, which is the one compared.
TEST_F(DataSetTest, BoddirWithAnotherOperationStopsTheProgram) {
  twoBodies();
  int iddir = 0, st = 0;
  EXPECT_EQ(exitCodeOf([&] { BODDIR("PUT", padded("SHIP", 16), iddir, st); }), 1);
  const auto shown = takeShown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], (Names{"Programming error. Sorry!", "Routine BODDIR with a PUT argument.",
                             "Program deliberetly crashed for traceback",
                             "Please contact your OMBRA representative"}));
  open_ = false;  // the stop closed the database
}

// Unlike BODDIR, an unknown name gives status 1 with no message. Directory 2 is selected again
// before that call, so an unchanged selection can be told from the "COMMON" selected just before
// it.
TEST_F(DataSetTest, RssbodSelectsByNameAndRefusesAnUnknownOneSilently) {
  twoBodies();
  int st = -1;
  RSSBOD(padded("BARGE", 16), st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(current(), 3);
  RSSBOD("COMMON", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(current(), 1);
  RSSDIR(2, st);
  RSSBOD(padded("TUG", 16), st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(current(), 2);
  EXPECT_TRUE(messageLog().shown.empty());
}

TEST_F(DataSetTest, ResponseKindsAreListedInTheirGroups) {
  twoBodies();
  // In the key order of TRC.NAM: B1, D1, F1, M1, M2, R1, S10, S2, X1.
  for (const auto& [name, type] :
       std::vector<std::pair<const char*, const char*>>{{"S10", "SECTIONAL-FORCE"},
                                                        {"M2", "RIGID-MOTION"},
                                                        {"R1", "RES-VAR-GENERAL"},
                                                        {"F1", "EXCITATION-FORCE"},
                                                        {"S2", "SECTIONAL-FORCE"},
                                                        {"D1", "DRIFT-FORCE"},
                                                        {"M1", "RIGID-MOTION"},
                                                        {"X1", "UNKNOWN-KIND"},
                                                        {"B1", "MEAN-DRIFT-FORCE"}})
    addRow("TRC", name, type);
  // Motions and excitation forces first, the other kinds sorted together.
  EXPECT_EQ(list("TRC.NAM", ""), (Names{"M1", "M2", "F1", "B1", "D1", "R1", "S2", "S10"}));
  // A filter keeps key order inside a group, so S10 comes before S2 because '1' sorts before '2';
  // the unfiltered list puts S2 first by number. "BASIC" leaves out B1, D1 and R1, "RIGID" matches
  // as the beginning of a type, and trailing blanks in a filter do not count. X1, of an unknown
  // kind, appears in none of these lists.
  EXPECT_EQ(list("TRC.NAM", "BASIC"), (Names{"M1", "M2", "F1", "S10", "S2"}));
  EXPECT_EQ(list("TRC.NAM", "RIGID"), (Names{"M1", "M2"}));
  EXPECT_EQ(list("TRC.NAM", padded("SECTIONAL-FORCE", 16)), (Names{"S10", "S2"}));
  EXPECT_TRUE(messageLog().shown.empty());
}

// Four rows but room for three: the motions fill the list in key order, and A1 is dropped without
// a message. With room for two, the message reports NTXT=3, the number of motions and not of rows.
TEST_F(DataSetTest, AShortListOfResponsesHoldsMotionsOnlyUnsorted) {
  twoBodies();
  for (const char* name : {"M3", "M10", "M2"}) addRow("TRC", name, "RIGID-MOTION");
  addRow("TRC", "A1", "SECTIONAL-FORCE");
  EXPECT_EQ(list("TRC.NAM", "", 3), (Names{"M10", "M2", "M3"}));
  EXPECT_TRUE(messageLog().shown.empty());
  // One name short: the lister says so and keeps what fits.
  EXPECT_EQ(list("TRC.NAM", "", 2), (Names{"M10", "M2"}));
  const auto shown = takeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (Names{"Number of names in field TRC.NAM is greater",
                             "than declared array in the application",
                             "S/R EFFLNA: NTXT=     3 , MTXT=     2"}));
}

// The "DIF" list follows the kinds, not the names: general QTF, acceleration QTF, motion,
// excitation force, hence Q1, A1, V1, E1. "SUM" likewise puts elevation S2 before excitation S1.
// "QTF" gives A1 before Q1, so the order of the same two rows depends on the filter.
TEST_F(DataSetTest, SecondOrderKindsAreListedByFrequencyGroup) {
  twoBodies();
  for (const auto& [name, type] :
       std::vector<std::pair<const char*, const char*>>{{"E1", "EXCIT-FOR-DIF"},
                                                        {"Q1", "QTF-DIF-GENERAL"},
                                                        {"V1", "MOTION-DIF"},
                                                        {"A1", "QTF-DIF-ACCEL"},
                                                        {"S1", "EXCIT-FOR-SUM"},
                                                        {"S2", "ELEV-SUM"}})
    addRow("2TC", name, type);
  EXPECT_EQ(list("2TC.NAM", "DIF"), (Names{"Q1", "A1", "V1", "E1"}));
  EXPECT_EQ(list("2TC.NAM", "SUM"), (Names{"S2", "S1"}));
  EXPECT_EQ(list("2TC.NAM", "QTF"), (Names{"A1", "Q1"}));
}

TEST_F(DataSetTest, PointNamesAreSortedByTheirNumbers) {
  twoBodies();
  for (const char* name : {"P10", "P2", "P1", "A"}) addRow("SPP", name);
  EXPECT_EQ(list("SPP.NAM", ""), (Names{"A", "P1", "P2", "P10"}));
  // Into one buffer of fixed-length texts, room for four of five.
  std::array<char, 5 * 16> buffer;
  // The fifth cell is a guard: it must still hold '?' afterwards, which shows that nothing is
  // written past the room of four. Cells here are 16 wide, where list() uses 8, so the width comes
  // from the TextArray.
  buffer.fill('?');
  int count = 0;
  RSLNAM("SPP.NAM", "", 4, count, TextArray(buffer, 16));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(std::string(buffer.data(), 64),
            padded("A", 16) + padded("P1", 16) + padded("P2", 16) + padded("P10", 16));
  EXPECT_EQ(std::string(buffer.data() + 64, 16), std::string(16, '?'));
  // Cut to the room first (key order), then sorted.
  EXPECT_EQ(list("SPP.NAM", "", 3), (Names{"A", "P1", "P10"}));
}

TEST_F(DataSetTest, NamesOfAFieldThatDoesNotExist) {
  twoBodies();
  EXPECT_EQ(list("XYZ.NAM", ""), Names{});
  const auto shown = takeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (Names{"Names in field XYZ.NAM do not exist!"}));
}

TEST_F(DataSetTest, RowsAreCountedByTypePrefix) {
  twoBodies();
  addRow("FUN", "J1", "WAV-SPC-JONSWAP");
  addRow("FUN", "P1", "WAV-SPC-PM");
  addRow("FUN", "C1", "WAV-SPR-COS");
  addRow("SPP", "P1");
  // A type matches when the stored type begins with it, trailing blanks ignored; "WAV-SPC" counts
  // J1 and P1 but not C1, and an empty type counts all rows. A type longer than the stored one
  // matches nothing. An empty table and an unknown field both give 0 without a message, unlike
  // RSLNAM, which reports the unknown field.
  const struct {
    const char* field;
    std::string type;
    int count;
  } cases[] = {
      {"FUN.NAM", "WAV-SPC", 2},
      {"FUN.NAM", padded("WAV-SPC", 16), 2},
      {"FUN.NAM", "", 3},
      {"FUN.NAM", "WAV-SPC-PM", 1},
      {"FUN.NAM", "WAV-SPC-PMX", 0},
      {"FUN.NAM", "WAV-SPC-JONSWAP-LONGER", 0},
      {"SPP.NAM", "", 1},
      {"SPP.NAM", "ANY", 0},
      {"TRC.NAM", "", 0},
      {"XYZ.NAM", "", 0},
  };
  for (const auto& c : cases) {
    int count = -1;
    RSCTYP(c.field, c.type, count);
    EXPECT_EQ(count, c.count) << c.field << " " << c.type;
  }
  EXPECT_TRUE(messageLog().shown.empty());
}

TEST_F(DataSetTest, CouplingTextsAreResolvedInRegisterOrder) {
  twoBodies();
  // SHIP2 gets a register row but no directory 4 is made, and registering leaves directory 1
  // current, so directory 2 is selected again for the check in the loop.
  registerDataSet("SHIP2", 4);
  int dirStatus = 0;
  RSSDIR(2, dirStatus);
  // The numbers in a code skip "COMMON": SHIP, BARGE and SHIP2 count as 1, 2 and 3, although their
  // directories are 2, 3 and 4. Without a registered second body the code is the text itself and
  // the second name is blank, still with status 0. If the text does not start with a body, the
  // status is -1, the code keeps its old content and both names are blanked.
  const struct {
    const char* text;
    int status;
    const char* code;
    const char* first;
    const char* second;
  } cases[] = {
      {"SHIP-BARGE", 0, " 1. 2", "SHIP", "BARGE"},
      {"BARGE-SHIP", 0, " 2. 1", "BARGE", "SHIP"},
      {"SHIP", 0, "SHIP", "SHIP", ""},
      {"SHIP-TUG", 0, "SHIP-TUG", "SHIP", ""},
      // One name begins another: the one that leaves a registered second.
      {"SHIP2-BARGE", 0, " 3. 2", "SHIP2", "BARGE"},
      {"SHIP-SHIP2", 0, " 1. 3", "SHIP", "SHIP2"},
      {"SHIP2", 0, "SHIP2", "SHIP2", ""},
      {"TUG-SHIP", -1, "unchanged", "", ""},
      {"COMMON", -1, "unchanged", "", ""},
      {"", -1, "unchanged", "", ""},
  };
  for (const auto& c : cases) {
    std::string code = padded("unchanged", 12), first(16, '?'), second(16, '?');
    int st = 9;
    RSLBOD(padded(c.text, 72), FText(code), FText(first), FText(second), st);
    EXPECT_EQ(st, c.status) << c.text;
    EXPECT_EQ(code, padded(c.code, 12)) << c.text;
    EXPECT_EQ(first, padded(c.first, 16)) << c.text;
    EXPECT_EQ(second, padded(c.second, 16)) << c.text;
    EXPECT_EQ(current(), 2) << c.text;
  }
}

}  // namespace
}  // namespace wr::test
