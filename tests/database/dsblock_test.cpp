// tests/database/dsblock_test.cpp: the DS COMMON block: start-up, named constants,
// current directory, and the DS error report.
#include <fstream>
#include <ostream>
#include <string>

#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

// Starts the DS block and checks what start-up leaves behind: the size limits, the named
// constants, the current directory and the built error lines. The shared set-up resets the
// modules, routes messages into a list of captured lines and then calls DSINIT, so a test that
// wants another size or level resets DS and calls DSINIT again. Calls that end the program run
// inside exitCodeOf, which hands back the exit code so that the captured report can be examined
// afterwards. Expected values are read straight from control words through dsW and dsFrame. A
// second fixture repeats the start-up at check level 1.
class DsBlockTest : public DsCoreTest {};

TEST_F(DsBlockTest, StartUpLaysOutTheControlTable) {
  // The fixture passes a block size of 0, which selects the default of 2097152 words; over 512
  // pages that makes 4096 words a page.
  EXPECT_EQ(dsW(cSIZIA), 2097152);
  EXPECT_EQ(dsW(cMXPAG), 512);
  EXPECT_EQ(dsW(cTIMEC), 1);
  EXPECT_EQ(dsW(cCCDIR), 0);
  EXPECT_EQ(dsW(cOFDCT), kUndef);
  // 51 slots and 512 pages: 3783 control words, all inside page 0, which
  // belongs to the control table.
  EXPECT_EQ(31 * 51 + 4 * 512 + 154, 3783);
  // The unit list is the last part of the control table: its 100 words end at word 3782, and
  // counting starts at 0.
  EXPECT_EQ(dsW(cUNITS) + 99, 3783 - 1);
  // The owner is stored as a negative number one past the 51 directory slots, so it cannot be
  // mistaken for a directory's page; a free page holds 0, as page 1 does.
  EXPECT_EQ(dsFrame(cALPAG, 0), -(51 + 1));
  EXPECT_EQ(dsFrame(cALPAG, 1), 0);
  EXPECT_EQ(dsW(cNOPAG), 1);
}

TEST_F(DsBlockTest, TheBlockIsAllocatedAtTheFirstOpen) {
  // Started, the block holds its control page; a directory brings the rest.
  EXPECT_EQ(dsState().ia.size(), 4097u);
  // Even a directory on unit 0, which has no file, makes the block grow from one page of 4096
  // words plus one to the full 2097152 plus one.
  ASSERT_EQ(newDirectory(0, 1), 0);
  EXPECT_EQ(dsState().ia.size(), 2097153u);
  EXPECT_EQ(dsW(cCCDIR), 1);
  // A smaller block is allocated at its own size.
  resetDsForTest();
  // The given size is remembered, but the storage still starts at one page; opening a file is
  // enough to bring the rest, before there is any directory.
  DSINIT(51, 4, 4, 8, 5, 6, 6, 65536);
  EXPECT_EQ(dsState().ia.size(), 4097u);
  ASSERT_EQ(openNewFile(dir_.file("small.MOD")), 0);
  EXPECT_EQ(dsState().ia.size(), 65537u);
}

TEST_F(DsBlockTest, SizeAndCheckLevelAreLimited) {
  struct Case {
    int sizia, ichck, pages, level;
  };
  // Pages are the size divided by 4096, so 1048576 gives 256 and 65536 gives 16, while size 0
  // takes the default. The level is held between 1 and 5: 0 becomes 1, 9 becomes 5 and 3 stays.
  for (const Case c : {Case{0, 0, 512, 1}, Case{1048576, 9, 256, 5}, Case{65536, 3, 16, 3}}) {
    resetDsForTest();
    DSINIT(51, 4, 4, 8, c.ichck, 6, 6, c.sizia);
    EXPECT_EQ(dsW(cMXPAG), c.pages) << c.sizia;
    EXPECT_EQ(dsW(cICHCK), c.level) << c.ichck;
  }
}

TEST_F(DsBlockTest, ABlockLargerThanItsRoomIsRefused) {
  resetDsForTest();
  // One page more than the largest size, 2097152 + 4096 = 2101248, is refused and not cut down to
  // fit, unlike a check level out of range.
  const auto code = exitCodeOf([] { DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152 + 4096); });
  ASSERT_EQ(code, 1);
  EXPECT_TRUE(emitted("%DS--------FATAL: PROGRAMMING ERROR detected in DSINIT"));
  EXPECT_TRUE(emitted("SIZIA =      2101248 is too large"));
}

TEST_F(DsBlockTest, WrongByteCountsAndTooManySlotsEndTheProgram) {
  resetDsForTest();
  // The second argument is the caller's byte count for an INTEGER; 8 disagrees with the compiled
  // 4, and start-up stops there.
  EXPECT_EQ(exitCodeOf([] { DSINIT(51, 8, 4, 8, 5, 6, 6, 0); }), 1);
  EXPECT_TRUE(emitted("Number of bytes per INTEGER do not correspond"));
  EXPECT_TRUE(emitted("Initialization value =    8 and compiled value =    4"));
  resetDsForTest();
  capturedLines().clear();
  // By the sum in the first test, 2000 slots and 4 pages would take 31 * 2000 + 4 * 4 + 154 =
  // 62170 control words, far more than the 16384 of the whole block.
  EXPECT_EQ(exitCodeOf([] { DSINIT(2000, 4, 4, 8, 5, 6, 6, 16384); }), 1);
  EXPECT_TRUE(emitted("MCDIR =     2000 is too large"));
}

TEST_F(DsBlockTest, NamedConstantsAreFoundByExactName) {
  struct Case {
    const char* name;
    int value;
  };
  // Trailing blanks do not count, but case does: "jput" is as unknown as "JXYZ", and an unknown
  // name gives 0 without a report.
  for (const Case c : {Case{"JPUT", 1}, Case{"JGET  ", 2}, Case{"JNOADR", -1},
                       Case{"JMXINT", 2147483647}, Case{"JCARD", 128}, Case{"jput", 0},
                       Case{"JXYZ", 0}}) {
    // The start value equals none of the expected ones, so a result of 0 proves that DSJVAL wrote
    // it.
    int v = 99;
    DSJVAL(c.name, v);
    EXPECT_EQ(v, c.value) << c.name;
  }
}

TEST_F(DsBlockTest, AllSeventyNamedConstantsHaveTheirValues) {
  struct Case {
    const char* name;
    int value;
  };
  const Case cases[] = {
      {"JNONE", -2},    {"JNOADR", -1},   {"JPUT", 1},      {"JGET", 2},      {"JINS", 3},
      {"JREM", 4},      {"JAPP", 6},      {"JIARR", 1},     {"JRARR", 2},     {"JDARR", 3},
      {"JALLNX", 11},   {"JALLPV", 12},   {"JINIT", 21},    {"JAPPL", 22},    {"JSTOFF", 31},
      {"JSTON", 32},    {"JSTONL", 33},   {"JSTONR", 34},   {"JFORWD", 35},   {"JREVER", 36},
      {"JPF", 41},      {"JPRT", 42},     {"JPRDT", 43},    {"JPDT", 44},     {"JPT", 45},
      {"JCOMON", 51},   {"JPARAM", 52},   {"JNEW", 53},     {"JOLD", 54},     {"JNEWRW", 55},
      {"JOLDRW", 56},   {"JOLDR", 57},    {"JSCR", 58},     {"JICHCK", 61},   {"JIEUNI", 62},
      {"JIDUNI", 63},   {"JFALMD", 64},   {"JFIOMD", 65},   {"JFSWMD", 66},   {"JFIODP", 67},
      {"JFSWDP", 68},   {"JMXINT", 2147483647},
      {"JIVAR", 101},   {"JIARF", 102},   {"JIARV", 103},   {"JIARD", 104},   {"JIKEY", 105},
      {"JIAKY", 106},   {"JIAK2", 107},   {"JAVAR", 108},   {"JAARF", 109},   {"JAARV", 110},
      {"JAARD", 111},   {"JAKEY", 112},   {"JAAKY", 113},   {"JAAK2", 114},   {"JRVAR", 115},
      {"JRARF", 116},   {"JRARV", 117},   {"JRARD", 118},   {"JDVAR", 119},   {"JDARF", 120},
      {"JDARV", 121},   {"JDARD", 122},   {"JCVAF", 123},   {"JCVAV", 124},   {"JCAFF", 125},
      {"JCAVF", 126},   {"JCKEY", 127},   {"JCARD", 128},
  };
  // Ties the table to the count in the test's name: adding or dropping a row stops the build until
  // both agree.
  static_assert(std::size(cases) == 70);
  for (const Case& c : cases) {
    int v = 12345;
    DSJVAL(padded(c.name, 6), v);
    EXPECT_EQ(v, c.value) << c.name;
  }
}

TEST_F(DsBlockTest, NoCurrentDirectoryAtStart) {
  // Sevens show that DSGDIR really writes both zeros.
  int u = 7, d = 7, st = 7;
  DSGDIR(u, d);
  EXPECT_EQ(u, 0);
  EXPECT_EQ(d, 0);
  // Unit 0 with directory 0 means no directory and is accepted, so a caller can save the pair from
  // DSGDIR and restore it even when nothing was current.
  DSSDIR(0, 0, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(dsW(cCCDIR), 0);
}

TEST_F(DsBlockTest, CurrentDirectoryIsSwitchedAndRestored) {
  ASSERT_EQ(newDirectory(0, 1), 0);
  ASSERT_EQ(newDirectory(0, 2), 0);
  int u = 0, d = 0, st = 0;
  // Opening makes a directory current, so number 2 is expected here without a call to DSSDIR.
  DSGDIR(u, d);
  EXPECT_EQ(d, 2);
  DSSDIR(0, 1, st);
  EXPECT_EQ(st, 0);
  DSGDIR(u, d);
  EXPECT_EQ(d, 1);
  // A directory that was not opened ends the program; the caller gets no status to test.
  EXPECT_EQ(exitCodeOf([&] { DSSDIR(0, 3, st); }), 1);
  EXPECT_TRUE(emitted("DIRECTORY is NOT OPEN"));
}

// ---- the error report ----

struct LinesCase {
  int code;
  // Numbers are taken by position, in an order that depends on the code. For -62 the values 9, 51,
  // 51, 50 give the unit, the directory, the offending number and its upper limit; for -18 the
  // first six come from the file and the last six are the required ones.
  std::vector<int> values;
  // A file name for codes such as -19, or the name of the wrong item for -54; empty where the
  // report has no text to insert.
  const char* text;
  std::vector<std::string> lines;
};
// The error number names a case, in the test name and in its parameter.
std::string caseName(const LinesCase& c) {
  // Test names may hold only letters, digits and underscores, so the sign is spelled out: -19
  // becomes code_minus19. The names must also differ, so a second case with the same code needs
  // another naming.
  return (c.code < 0 ? "code_minus" : "code_") + std::to_string(c.code < 0 ? -c.code : c.code);
}
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of LinesCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const LinesCase& c, std::ostream* os) { *os << caseName(c); }

class DsErrorLines : public DsBlockTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(DsErrorLines, AreBuiltFromTheNumber) {
  const LinesCase& c = GetParam();
  // Builds the lines without emitting them or ending the program, which is why fatal codes can be
  // tested here without exitCodeOf.
  std::vector<std::string> got = dsErrorLines(c.code, "DSTEST", c.values, c.text);
  for (auto& l : got) {
    // The fixed width is checked before the blanks are cut; afterwards a line of the wrong length
    // would go unnoticed.
    EXPECT_EQ(l.size(), 79u);
    l = std::string(trimmedView(l));
  }
  EXPECT_EQ(got, c.lines);
}

// As wide as "%DS--------FATAL: ", so continuation lines start under the text of the first line.
const std::string kPad = std::string(18, ' ');

INSTANTIATE_TEST_SUITE_P(
    Codes, DsErrorLines,
    ::testing::Values(
        LinesCase{-19, {5, 4}, "model.MOD",
                  {"%DS--------INFO:  DATABASE file", kPad + "model.MOD",
                   kPad + "has previously NOT BEEN CLOSED properly",
                   kPad + "DATABASE file may be incorrect or incomplete",
                   kPad + "No. times opened =      5 and closed =      4"}},
        LinesCase{-31, {49, 48}, "",
                  {"%DS--------ERROR: TABLE description ERROR detected in DSTEST",
                   kPad + "IDTAB =       49 is out of range 1 to       48"}},
        LinesCase{-54, {0, 0, 7}, "NMFLD of IDFLD",
                  {"%DS--------ERROR: FIELD description ERROR detected in DSTEST",
                   kPad + "Illegal value of NMFLD of IDFLD",
                   kPad + "New value        0 =/        0 Old value", kPad + "IDFLD =        7"}},
        LinesCase{-75, {3, 1234567}, "",
                  {"%DS--------FATAL: PROGRAMMING ERROR detected in DSTEST",
                   kPad + "No RECORD with this address",
                   kPad + "IDTAB =        3 and IAREC =      1234567"}},
        // A number too wide for its field is shown as stars.
        LinesCase{-27, {123456}, "",
                  {"%DS--------FATAL: PROGRAMMING ERROR detected in DSTEST",
                   kPad + "Illegal value of xxSTAT = ****"}},
        LinesCase{-200, {}, "",
                  {"%DS--------FATAL: INTERNAL DS ERROR detected in DSTEST",
                   kPad + "Illegal error number = -200"}},
        LinesCase{-18, {4, 4, 8, 2, 3, 2048, 4, 4, 8, 2, 3, 4096}, "b.MOD",
                  {"%DS--------INFO:  Failed to OPEN DATABASE file", kPad + "b.MOD",
                   kPad + "Illegal parameter value in DATABASE file",
                   kPad + "Parameter:  NBYIN  NBYRE  NBYDP  NALLO  NGBTS  LNPAG",
                   kPad + "DATABASE:       4      4      8      2      3   2048",
                   kPad + "Required:       4      4      8      2      3   4096"}},
        LinesCase{-62, {9, 51, 51, 50}, "",
                  {"%DS--------FATAL: PROGRAMMING ERROR detected in DSTEST",
                   kPad + "DIRECTORY DBUNI =        9 and IDDIR =       51",
                   kPad + "IDDIR =       51 is out of range 1 to       50"}},
        LinesCase{-104, {7, 1, 6, 3, 12}, "",
                  {"%DS--------FATAL: PROGRAMMING ERROR detected in DSTEST",
                   kPad + "Illegal array length",
                   kPad + "Input length =        7 is out of range 1 to        6",
                   kPad + "IDTAB =        3 and IDFLD =       12"}},
        LinesCase{-87, {5, 1, 3}, "",
                  {"%DS--------FATAL: PROGRAMMING ERROR detected in DSTEST",
                   kPad + "IDFLD =        5 is repeated",
                   kPad + "in location  1 and  3 of AIDFLD array"}},
        LinesCase{-60, {2, 9, 1}, "",
                  {"%DS--------INFO:       2 TABLE and FIELD description errors detected",
                   kPad + "DIRECTORY DBUNI =        9 and IDDIR =        1 CLOSED"}},
        LinesCase{-13, {-3}, "a.MOD",
                  {"%DS--------INFO:  Failed to READ from DATABASE file", kPad + "a.MOD",
                   kPad + "DATABASE file is empty or incomplete"}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return caseName(info.param); });

TEST_F(DsBlockTest, InformationIsReportedAndReturns) {
  // Called without exitCodeOf on purpose: if the report ended the program, the test run would end
  // with it.
  dsErr(-9, "DSIDAL", {100, 64});
  EXPECT_TRUE(emitted("%DS--------INFO:  Failed to ALLOCATE space"));
  EXPECT_TRUE(emitted("max. DIRECTORY size MSDIR =           64 integer words"));
}

TEST_F(DsBlockTest, AFatalErrorDumpsOnAUnitOfItsOwnAndEnds) {
  // Unit 6 is the message log: the dump must not take it over.
  rio::OpenSpec log;
  log.file = dir_.file("session.MLG");
  log.status = "NEW";
  ASSERT_EQ(rio::open(6, log), 0);
  // Written before the error, so that a dump reopening unit 6 would show up as a lost or mixed
  // log.
  ASSERT_EQ(rio::writeLine(6, "log line"), 0);
  const auto code = exitCodeOf([] { dsErr(-2, "DSTEST"); });
  ASSERT_EQ(code, 1);
  EXPECT_TRUE(emitted("%DS--------FATAL: INTERNAL DS ERROR detected in DSTEST"));
  EXPECT_TRUE(emitted("Incorrect computed goto branching or"));
  const std::string dump = readFile(dir_.file("dsdump.dmp"));
  EXPECT_NE(dump.find("DATA STRUCTURE SYSTEM (DS)"), std::string::npos);
  const std::string logText = readFile(dir_.file("session.MLG"));
  EXPECT_EQ(logText.find("DATA STRUCTURE SYSTEM"), std::string::npos);
  EXPECT_NE(logText.find("log line"), std::string::npos);
}

// A command that holds its plain messages back (MSGLVL OFF) does not hide
// the lines of a fatal report: the program ends with them.
TEST_F(DsBlockTest, AFatalErrorShowsItsLinesWhilePlainMessagesAreHeldBack) {
  // Set after the fixture has started the message module, so the level is in force when the report
  // is made.
  MSGLVL("OFF", 0);
  const auto code = exitCodeOf([] { dsErr(-3, "DSTEST", {50033, 0}); });
  ASSERT_EQ(code, 1);
  EXPECT_TRUE(emitted("%DS--------FATAL: INTERNAL DS ERROR detected in DSTEST"));
  EXPECT_TRUE(emitted("Addressing error"));
}

TEST_F(DsBlockTest, AFatalErrorWhileOneIsHandledEndsAtOnce) {
  // Setting the flag by hand stands for a report in progress; a real first fatal error would end
  // the program before a second could be raised. The second error's own lines must still come out
  // beside the recursion notice.
  dsState().fatalGuard = true;
  const auto code = exitCodeOf([] { dsErr(-37, "DSTEST", {4}); });
  ASSERT_EQ(code, 1);
  EXPECT_TRUE(emitted("%DS--------FATAL: Recursive CALL DSERRO"));
  EXPECT_TRUE(emitted("IDTAB =        4 is undefined"));
}

}  // namespace
}  // namespace wr::test

namespace wr::test {
namespace {

// At check level 1 the checks are left out: nothing is reported.
class DsLevelOneTest : public DsCoreTest {
 protected:
  // The fixture's SetUp asks for this when it calls DSINIT, so the whole test runs at level 1.
  int checkLevel() const override { return 1; }
};

TEST_F(DsLevelOneTest, ChecksAreLeftOut) {
  ASSERT_EQ(newDirectory(0, 1), 0);
  int t = 0;
  DSTAB(t, padded("ODD", 16), 99, padded("", 72));  // an INIST only level 5 checks
  EXPECT_FALSE(emitted("Illegal value of INIST"));
  // No record has been made, yet 12345 passes, because at this level an address is not looked up;
  // only the "no address" value JNOADR is still told apart.
  EXPECT_TRUE(DSRECX(12345, t));
  EXPECT_FALSE(DSRECX(JNOADR, t));
}

}  // namespace
}  // namespace wr::test
