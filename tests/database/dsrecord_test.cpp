// tests/database/dsrecord_test.cpp: tables, fields, records and the record space:
// layout, redefinition, description errors, creation, deletion, reuse, walks.
#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

// Tests start from an empty directory 1 on unit 0, define tables and fields in it, then create and
// delete records. They compare the results with the words the library itself keeps: table and
// field descriptions, record headers and the directory header. A record address is eight times its
// word position plus a generation in the low three bits, so `>> 3` compares places, `& 7`
// generations and `>> 15` pages of 4096 words. Calls expected to end the program run inside
// `exitCodeOf`, which lets the test go on and look at the report.
class DsRecordTest : public DsCoreTest {
 protected:
  void SetUp() override {
    DsCoreTest::SetUp();
    ASSERT_EQ(newDirectory(0, 1), 0);
  }
  // Total words of the record's area, including header, tail word and padding, read from the area
  // itself and not from the table description.
  static int length(int rec) { return dsW(dsAreaMem(rec) + aLEN); }
};

TEST_F(DsRecordTest, FieldsArePlacedInDefinitionOrder) {
  const int t = table("LAY");
  const int fi = field("LAY.INT", JIVAR);
  const int fd = field("LAY.DBL", JDVAR);
  const int fc = field("LAY.TXT", JCVAF, JNONE, 5);
  EXPECT_EQ(dsFld(fi, fIOFLD), 5);
  // Offsets of doubles count in double words: 3 means integer words 6 and 7, directly after the
  // integer in word 5.
  EXPECT_EQ(dsFld(fd, fIOFLD), 3);
  EXPECT_EQ(dsFld(fc, fIOFLD), 8);
  // In bytes: the five characters take words 8 and 9, so the fixed part is 10 words of 4 bytes.
  EXPECT_EQ(dsTab(t, tILTAB), 40);
  EXPECT_EQ(length(newRecord(t)), 12);  // 11 words, made even
  const int fv = field("LAY.VAR", JIARV);
  EXPECT_EQ(dsFld(fv, fIOFLD), 10);
  // The descriptor of a variable field adds three words, 13 * 4 = 52; the negative sign marks a
  // table whose records differ in length, which `DSRECN` refuses.
  EXPECT_EQ(dsTab(t, tILTAB), -52);
  EXPECT_EQ(exitCodeOf([&] { newRecord(t); }), 1);
  EXPECT_TRUE(emitted("Use \"CALL DSRECV\""));
}

TEST_F(DsRecordTest, AVariableRecordGetsItsDescriptors) {
  const int t = table("LAY");
  field("LAY.INT", JIVAR);
  field("LAY.DBL", JDVAR);
  field("LAY.TXT", JCVAF, JNONE, 5);
  const int fv = field("LAY.VAR", JIARV);
  const std::array<int, 1> sizes{3};
  const std::array<int, 1> ids{fv};
  int r = JNOADR, st = 0;
  DSRECV(t, 1, sizes, ids, r, st);
  ASSERT_EQ(st, 0);
  // 13 words of fixed part, 3 values and the tail word.
  EXPECT_GE(length(r), 17);
  EXPECT_EQ(word(r, fv, 0), 3);
  // The descriptor holds the count allocated, the count stored (-1 until something is stored) and
  // the distance from the descriptor to the values; 3 puts them right behind it.
  EXPECT_EQ(word(r, fv, 1), -1);
  EXPECT_EQ(word(r, fv, 2), 3);
  int nu = 0, nd = 0, su = 0, sd = 0;
  DSFLDL(t, r, fv, nu, nd, su, sd);
  EXPECT_EQ(nu, 3);
  EXPECT_EQ(nd, -1);
  EXPECT_EQ(su, JNONE);
}

TEST_F(DsRecordTest, ADoubleArrayAfterAnOddFixedPartStaysInsideItsRecord) {
  const int t = table("DBA");
  const int fd = field("DBA.VAL", JDARV);
  field("DBA.N", JIVAR);
  // 52 bytes are 13 words, an odd number, so the doubles cannot start directly behind the fixed
  // part.
  ASSERT_EQ(dsTab(t, tILTAB), -52);
  const std::array<int, 1> sizes{2};
  const std::array<int, 1> ids{fd};
  int r = JNOADR, st = 0;
  DSRECV(t, 1, sizes, ids, r, st);
  ASSERT_EQ(st, 0);
  const int m = dsAreaMem(r);
  // The descriptor of a double array is itself three doubles. Its third, four words in, is the
  // distance counted in doubles, hence the factor 2 in the next step.
  const int distance = static_cast<int>(dsDoubleAt(m + 2 * dsFld(fd, fIOFLD) + 4));
  const int values = m + 2 * dsFld(fd, fIOFLD) + 2 * distance;
  EXPECT_EQ((values - m) % 2, 0);
  dsSetDouble(values, 1.5);
  dsSetDouble(values + 2, 2.5);
  EXPECT_EQ(dsW(m + length(r) - 1), r);  // the tail word is intact
  st = 0;
  DSICAD(t, r, st);
  EXPECT_EQ(st, 0);
}

TEST_F(DsRecordTest, FieldNumbersAreSharedByTheTablesOfADirectory) {
  table("ONE");
  // Numbering goes on across tables: ONE gets 1 to 8 and TWO 9 to 16.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(field("ONE.F" + std::to_string(i), JIVAR), i + 1);
  table("TWO");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(field("TWO.F" + std::to_string(i), JIVAR), i + 9);
}

TEST_F(DsRecordTest, ATableDefinedAgainByNameKeepsItsNumber) {
  const int t = table("ONE");
  table("TWO");
  int again = 0;
  DSTAB(again, padded("ONE", 16), JINIT, padded("new text", 72));
  EXPECT_EQ(again, t);
  std::string text(72, ' ');
  dsUnpackAt(text, dsW(cOFTAB) + kWwtab * t + tTEXT, 18);
  EXPECT_EQ(std::string(trimmedView(text)), "new text");
  // Defining the table again replaces its text but is not counted as a description error.
  EXPECT_EQ(dsSlot(cNEDIR, 1), 0);
}

TEST_F(DsRecordTest, TooManyTablesAreCountedAndReleaseTheDirectory) {
  for (int i = 0; i < 16; ++i) table("T" + std::to_string(i));
  int t = 0;
  DSTAB(t, padded("LAST", 16), JINIT, padded("", 72));
  EXPECT_EQ(t, 0);
  EXPECT_TRUE(emitted("%DS--------ERROR: TABLE description ERROR detected in DSTAB"));
  EXPECT_TRUE(emitted("IDTAB =       17 is out of range 1 to       16"));
  int st = 0;
  DSDIRU(0, 1, 0, " ", st);
  // `DSTAB` only reports and counts the error; it is `DSDIRU` that fails with -60 and leaves no
  // directory in use.
  EXPECT_EQ(st, -60);
  EXPECT_EQ(dsW(cNODIR), 0);
}

TEST_F(DsRecordTest, CharacterKeysAreAtMostEightyCharacters) {
  table("CHR");
  field("CHR.K80", JCKEY, JNONE, 80);
  EXPECT_FALSE(emitted("ERROR"));
  field("CHR.K81", JCKEY, JNONE, 81);
  EXPECT_TRUE(emitted("LSFLD =       81 is out of range 1 to       80"));
  EXPECT_EQ(dsSlot(cNEDIR, 1), 1);
  // A key of no characters is out of range and also a fixed text below 1.
  field("CHR.K0", JCKEY, JNONE, 0);
  EXPECT_TRUE(emitted("LSFLD =        0 is out of range 1 to       80"));
  EXPECT_TRUE(emitted("Illegal value of LSFLD =        0 < 1"));
  // The length 0 breaks two rules and counts twice, which takes the count from 1 to 3.
  EXPECT_EQ(dsSlot(cNEDIR, 1), 3);
}

TEST_F(DsRecordTest, RecordsAreCountedWalkedAndDeleted) {
  const int t = table("REC");
  const int fv = field("REC.VAL", JIVAR);
  std::vector<int> recs;
  for (int i = 0; i < 5; ++i) {
    recs.push_back(newRecord(t));
    putInt(recs.back(), fv, i);
  }
  EXPECT_EQ(count(t), 5);
  DSRECD(t, recs[2]);
  EXPECT_EQ(count(t), 4);
  std::vector<int> forward;
  for (int r = JNOADR;;) {
    DSADAD(t, JALLNX, r);
    if (r == JNOADR) break;
    forward.push_back(word(r, fv));
  }
  // Starting from `JNOADR` gives the first record, and stepping past the last gives `JNOADR`
  // again, which ends the loop.
  EXPECT_EQ(forward, (std::vector<int>{0, 1, 3, 4}));
  int r = JNOADR;
  DSADAD(t, JALLPV, r);
  EXPECT_EQ(r, recs[4]);
  // A walk calls phase 1, every record, phase 3; -1 stops it.
  std::vector<int> phases;
  int st = 0;
  DSRWLK(t, JNONE, 0, JALLNX, [&](int& ph, int&, int& a, int& s) {
    phases.push_back(ph == 2 ? word(a, fv) : -ph);
    if (ph == 2 && word(a, fv) == 1) s = -1;
  }, st);
  EXPECT_EQ(st, -1);
  // Phases 1 and 3 are noted as negative numbers to tell them from record values. Phase 3 still
  // runs after the stop.
  EXPECT_EQ(phases, (std::vector<int>{-1, 0, 1, -3}));
}

TEST_F(DsRecordTest, DeletedNeighboursMergeIntoOneArea) {
  const int t = table("REC");
  field("REC.VAL", JIVAR);
  std::vector<int> recs;
  for (int i = 0; i < 6; ++i) recs.push_back(newRecord(t));
  DSRECD(t, recs[1]);
  DSRECD(t, recs[2]);
  EXPECT_EQ(dsHdr(dhNDDIR), 1);
  DSRECD(t, recs[4]);
  EXPECT_EQ(dsHdr(dhNDDIR), 2);
  DSRECD(t, recs[3]);  // between two deleted areas
  EXPECT_EQ(dsHdr(dhNDDIR), 1);
  // Each record takes 8 words: 5 of header, the value and the tail make 7, rounded up to even.
  // Records 1 to 4 are now one area of 32 words.
  EXPECT_EQ(dsHdr(dhSDDIR), 4 * 8);
}

TEST_F(DsRecordTest, ReusedSpaceGetsANewGenerationAndTheOldAddressIsRefused) {
  const int t = table("REC");
  field("REC.VAL", JIVAR);
  const int first = newRecord(t);
  newRecord(t);
  DSRECD(t, first);
  const int again = newRecord(t);
  EXPECT_EQ(again >> 3, first >> 3);
  EXPECT_EQ(again & 7, (first & 7) + 1);
  EXPECT_EQ(exitCodeOf([&] { DSRECD(t, first); }), 1);
  // The place is in use again, so only the generation tells the old address from the new one.
  EXPECT_TRUE(emitted("No RECORD with this address"));
}

TEST_F(DsRecordTest, SpaceSplitOffAnAreaTakesTheNextGenerationOfItsOldAddress) {
  const int t = table("REC");
  field("REC.VAL", JIVAR);
  const int low = newRecord(t);
  int mid = newRecord(t);
  newRecord(t);
  DSRECD(t, mid);
  mid = newRecord(t);  // the same space, generation 2
  ASSERT_EQ(mid & 7, 2);
  DSRECD(t, low);
  DSRECD(t, mid);  // merged into the area of `low`, generation 1
  ASSERT_EQ(dsHdr(dhNDDIR), 1);
  // The upper half of the area goes out again: its new address must not be
  // the one the record deleted there had.
  const int again = newRecord(t);
  EXPECT_EQ(again >> 3, mid >> 3);
  // Counting on from the merged area's generation 1 would give 2, the very address `mid` had; the
  // stale address would then reach the new record.
  EXPECT_EQ(again & 7, 3);
  EXPECT_EQ(exitCodeOf([&] { DSRECD(t, mid); }), 1);
}

TEST_F(DsRecordTest, ADeletedRecordIsRecognised) {
  const int t = table("REC");
  field("REC.VAL", JIVAR);
  const int r = newRecord(t);
  newRecord(t);
  DSRECD(t, r);
  EXPECT_FALSE(DSRECX(r, t));
  EXPECT_EQ(exitCodeOf([&] { DSRECD(t, r); }), 1);
  // The space has not been reused here, so the report differs from the one for a stale generation.
  EXPECT_TRUE(emitted("Attempt to access deleted RECORD"));
}

TEST_F(DsRecordTest, GenerationSevenIsFollowedByOne) {
  const int t = table("REC");
  field("REC.VAL", JIVAR);
  int r = newRecord(t);
  newRecord(t);
  std::vector<int> gens{r & 7};
  for (int i = 0; i < 7; ++i) {
    DSRECD(t, r);
    r = newRecord(t);
    gens.push_back(r & 7);
  }
  // Three bits hold the generation and 0 is skipped, so after seven reuses the first address comes
  // back.
  EXPECT_EQ(gens, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));
}

TEST_F(DsRecordTest, AnAreaTakenWholeLeavesTheChainEnteredAtItsSuccessor) {
  const int small = table("SMALL");
  field("SMALL.VAL", JIVAR);
  const int big = table("BIG");
  field("BIG.VAL", JIARF, 20);
  std::vector<int> recs;
  for (int t : {small, big, small, small, small, small, small}) recs.push_back(newRecord(t));
  DSRECD(big, recs[1]);
  DSRECD(small, recs[3]);
  DSRECD(small, recs[5]);
  // The chain, from its entry point: the area of record 5, of 1, of 3.
  ASSERT_EQ(dsHdr(dhIADEL), recs[5]);
  // The record needs 26 words (5 + 20 + 1). The area of record 5 at the entry point has only 8, so
  // the search goes on to that of record 1, which fits exactly and leaves the chain.
  const int again = newRecord(big);
  EXPECT_EQ(again >> 3, recs[1] >> 3);
  EXPECT_EQ(dsHdr(dhIADEL), recs[3]);
  EXPECT_EQ(dsHdr(dhNDDIR), 2);
}

TEST_F(DsRecordTest, AreasAreEvenAndLongOnesTakeWholePages) {
  struct Case {
    int asked, given;
  };
  // 5000 words exceed one page of 4096 and are rounded up to two.
  for (const Case c : {Case{7, 8}, Case{5000, 8192}}) {
    int len = c.asked, mem = 0, addr = 0, st = 0;
    DSIDAL(len, mem, addr, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(len, c.given);
  }
}

TEST_F(DsRecordTest, LargeRequestsFillPagesAndKeepTheRest) {
  // `len` goes in as the words asked for and comes back as the words given; the result is the
  // address.
  auto take = [](int n, int& len) {
    int mem = 0, addr = 0, st = 0;
    len = n;
    DSIDAL(len, mem, addr, st);
    EXPECT_EQ(st, 0);
    return addr;
  };
  int len = 0;
  // Three of 2000 words: the second is lengthened to the page end (fewer
  // than 2000 words would be left), the third starts page 1.
  EXPECT_EQ(take(2000, len) >> 15, 0);
  EXPECT_EQ(take(2000, len) >> 15, 0);
  // Page 0 had 4096 - 2000 = 2096 words left; giving only 2000 would have left a scrap of 96.
  EXPECT_EQ(len, 2096);
  EXPECT_EQ(take(2000, len) >> 15, 1);
  EXPECT_EQ(dsHdr(dhNDDIR), 0);
  // 3000 words do not fit the rest of page 1: the rest becomes a deleted
  // area, from which a small request is served.
  EXPECT_EQ(take(3000, len) >> 15, 2);
  EXPECT_EQ(dsHdr(dhNDDIR), 1);
  EXPECT_EQ(dsHdr(dhSDDIR), 4096 - 2000);
  EXPECT_EQ(take(10, len) >> 15, 1);
  // The small request is cut from the deleted area, which shrinks from 2096 to 2086 words.
  EXPECT_EQ(dsHdr(dhSDDIR), 4096 - 2000 - 10);
}

TEST_F(DsRecordTest, ADirectoryFullOfRecordsSaysSo) {
  // The directory is limited to a single page. Each record takes 1006 words (5 + 1000 + 1), so
  // four use 4024 and the 72 left cannot hold a fifth.
  ASSERT_EQ(newDirectory(0, 2, 4, 4, 4096), 0);
  const int t = table("BIG");
  field("BIG.A", JIARF, 1000);
  newRecord(t);
  newRecord(t);
  newRecord(t);
  newRecord(t);
  int r = 0, st = 0;
  DSRECN(t, r, st);
  EXPECT_EQ(st, -9);
  EXPECT_EQ(r, JNOADR);
  EXPECT_TRUE(emitted("max. DIRECTORY size MSDIR =         4096 integer words"));
}

}  // namespace
}  // namespace wr::test
