// tests/iffile/direct_test.cpp: the direct-access form: opening and
// closing, storing records by their reference values, reading them back by
// reference, counting them, texts, pointer tables and parts of records.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "iffile/rif_support.h"

namespace wr {
namespace {

using test::RifTest;

// Stores records in a direct-access results file, reopens it and reads them back by reference,
// checking the status of the calls on the way. A record is a vector of floats whose first word is
// its length in words; for most groups the references follow from the second word. A typical test
// goes through create, put, reopen and get, because reading needs a file opened as input. A status
// other than 0 is not always a failure: 7304 still delivers the words that fit, 7305 on a store
// means the table was extended, and 7351 comes with a valid record.
class Direct : public RifTest {};

// The W1MOTION references reach 2 and 3, so its table spans six places of which three are filled.
// (1,1) is an empty place and gives 7306, while (3,1) lies outside and gives 7305. The same rule
// makes MYGROUP answer 7306 for 6 but 7305 for 0 and 8, as 7 is its highest reference.
TEST_F(Direct, RecordsOfEveryReferenceCountReadBack) {
  create("a");
  // W1MOTION: two references (condition, mode); AMDMASS three; IDENT type 2
  // with none; a group of the caller's own (unknown name: one reference).
  EXPECT_EQ(put("W1MOTION", {6, 1, 2, 0.5f, 0.25f, -3}), 0);
  EXPECT_EQ(put("W1MOTION", {6, 2, 1, 1.5f, 1.25f, -4}), 0);
  EXPECT_EQ(put("W1MOTION", {5, 2, 3, 7, 8}), 0);
  EXPECT_EQ(put("AMDMASS", {5, 1, 2, 3, 42}), 0);
  EXPECT_EQ(put("IDENT", {4, 10, 20, 30}), 0);
  EXPECT_EQ(put("IDENT", {4, 11, 21, 31}), 0);
  EXPECT_EQ(put("MYGROUP", {3, 7, 99}), 0);
  reopen("a");

  std::vector<float> r;
  EXPECT_EQ(get("W1MOTION", {2, 1}, r), 0);
  EXPECT_EQ(r, (std::vector<float>{6, 2, 1, 1.5f, 1.25f, -4}));
  EXPECT_EQ(get("W1MOTION", {2, 3}, r), 0);
  EXPECT_EQ(r, (std::vector<float>{5, 2, 3, 7, 8}));
  EXPECT_EQ(get("W1MOTION", {1, 1}, r), 7306);  // inside the table, no record
  EXPECT_EQ(get("W1MOTION", {3, 1}, r), 7305);  // beyond it
  EXPECT_EQ(get("AMDMASS", {1, 2, 3}, r), 0);
  EXPECT_EQ(r.back(), 42);
  // IDENT records carry no reference, so the number given is the position in storing order: 2
  // fetches the second record.
  EXPECT_EQ(get("IDENT", {2}, r), 0);
  EXPECT_EQ(r, (std::vector<float>{4, 11, 21, 31}));
  EXPECT_EQ(get("MYGROUP", {7}, r), 0);
  EXPECT_EQ(get("MYGROUP", {0}, r), 7305);
  EXPECT_EQ(get("MYGROUP", {8}, r), 7305);
  EXPECT_EQ(get("MYGROUP", {6}, r), 7306);
  EXPECT_EQ(get("W1PANEL", {1, 1}, r), 7309);  // predefined, never stored

  int nrec = 0, nref = 0, st = -1;
  std::array<int, 3> mx{};
  GNRC73("W1MOTION", nrec, mx, nref, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(nrec, 3);
  EXPECT_EQ(nref, 2);
  EXPECT_EQ(mx[0], 2);
  EXPECT_EQ(mx[1], 3);
  GNRC73("IDENT", nrec, mx, nref, st);
  EXPECT_EQ(nrec, 2);
  EXPECT_EQ(nref, 0);
  // A predefined name without records gives 7309, while a name that is neither predefined nor
  // stored gives 7331.
  GNRC73("DATE", nrec, mx, nref, st);
  EXPECT_EQ(st, 7309);
  EXPECT_EQ(nrec, 0);
  GNRC73("NOSUCH", nrec, mx, nref, st);
  EXPECT_EQ(st, 7331);
}

TEST_F(Direct, ARecordLongerThanTheArrayIsCut) {
  create("a");
  std::vector<float> rec(120);
  for (std::size_t k = 0; k < rec.size(); ++k) rec[k] = static_cast<float>(k);
  rec[0] = 120;
  rec[1] = 1;
  ASSERT_EQ(put("MYGROUP", rec), 0);
  reopen("a");
  std::vector<float> r;
  // The words hold their own index, so r[99] being 99 shows that the first 100 of the 120 words
  // arrived unshifted. Status 7304 reports the cut.
  EXPECT_EQ(get("MYGROUP", {1}, r, 100), 7304);
  ASSERT_EQ(r.size(), 100u);
  EXPECT_EQ(r[99], 99);
}

TEST_F(Direct, StoringChecksReferencesAndKeepsTheFirstOfTwins) {
  create("a");
  // References start at 1, so 0 and -2 are refused, whichever position they stand in.
  EXPECT_EQ(put("MYGROUP", {3, 0, 1}), -7336);
  EXPECT_EQ(put("W1MOTION", {4, 1, -2, 5}), -7336);
  EXPECT_EQ(put("MYGROUP", {3, 2, 1}), 0);
  EXPECT_EQ(put("MYGROUP", {3, 2, 9}), 7307);  // temporary table: the slot is occupied
  // A two-reference group keeps records in arrival order until its table is
  // completed; twins are found then.
  EXPECT_EQ(put("W1MOTION", {4, 1, 1, 5}), 0);
  EXPECT_EQ(put("W1MOTION", {4, 1, 1, 6}), 0);
  int st = -1;
  // Completing the table is the first moment the two (1,1) records are compared. The earlier one,
  // with value 5, keeps the place, and from here on a twin is reported by the store itself.
  PTCL73("W1MOTION", st);
  EXPECT_EQ(st, 7307);
  EXPECT_EQ(put("W1MOTION", {4, 1, 1, 7}), 7307);  // final table
  reopen("a");
  std::vector<float> r;
  EXPECT_EQ(get("MYGROUP", {2}, r), 0);
  EXPECT_EQ(r[2], 1);
  EXPECT_EQ(get("W1MOTION", {1, 1}, r), 0);
  EXPECT_EQ(r[3], 5);
  EXPECT_TRUE(contains(lines(), "Record is already established. IDGR:W1MOTION"));
}

TEST_F(Direct, FinalTablesGrowForReferencesBeyondThem) {
  create("a");
  const std::array<int, 3> sizes{2, 2, 0};
  int st = -1;
  PTAB73("W1MOTION", sizes, 2, st);
  ASSERT_EQ(st, 0);
  // Asking again for the same sizes reports 7310; once the table has grown, sizes below the
  // present ones give 7333.
  PTAB73("W1MOTION", sizes, 2, st);
  EXPECT_EQ(st, 7310);
  EXPECT_EQ(put("W1MOTION", {4, 1, 1, 11}), 0);
  EXPECT_EQ(put("W1MOTION", {4, 2, 2, 22}), 0);
  EXPECT_EQ(put("W1MOTION", {4, 5, 12, 512}), 7305);  // extended, stored
  const std::array<int, 3> smaller{1, 1, 0};
  PTAB73("W1MOTION", smaller, 2, st);
  EXPECT_EQ(st, 7333);
  reopen("a");
  std::vector<float> r;
  // Growing must keep pointers with their references. (2,2) is the fourth place of a 2 by 2 table
  // but not of one reaching to (5,12), whichever reference runs fastest, so copying pointers place
  // by place would lose it.
  for (const auto& [a, b, v] : std::vector<std::array<int, 3>>{{1, 1, 11}, {2, 2, 22}, {5, 12, 512}}) {
    EXPECT_EQ(get("W1MOTION", {a, b}, r), 0) << a << "," << b;
    EXPECT_EQ(r.at(3), v);
  }
  int nrec = 0, nref = 0;
  std::array<int, 3> mx{};
  GNRC73("W1MOTION", nrec, mx, nref, st);
  EXPECT_EQ(nrec, 3);
  EXPECT_EQ(mx[0], 5);
  EXPECT_EQ(mx[1], 12);
}

TEST_F(Direct, TableLimitsAreTestedInSixtyFourBits) {
  create("a");
  int st = 0;
  // 2000 cubed is 8,000,000,000, which wraps to -589,934,592 in 32 bits, and 2147483647 times 2
  // wraps to -2. Either would pass as a small size if the product were formed in int.
  const std::array<int, 3> huge{2000, 2000, 2000};
  PTAB73("AMDMASS", huge, 3, st);
  EXPECT_EQ(st, -7335);
  const std::array<int, 3> wide{2147483647, 2, 0};
  PTAB73("W1MOTION", wide, 2, st);
  EXPECT_EQ(st, -7335);
  // A record whose reference would need a table beyond the limit.
  EXPECT_EQ(put("AMDDAMP", {5, 1, 1, 1, 0}), 0);
  PTCL73("AMDDAMP", st);
  // PTCL73 has made the table final with room for (1,1,1) only, so this store has to extend it and
  // meets the limit there.
  EXPECT_EQ(put("AMDDAMP", {5, 2000, 2000, 2000, 0}), -7335);
  // References of records whose tables are not yet final are held to the
  // same limit (here lowered, as the fuzz target does).
  setRifTableLimitForTest(1000);
  // The size must stay below the limit, since 1000 itself is refused. For two references the
  // product counts: 40 by 20 is 800 and passes, 40 by 25 is 1000 and does not.
  EXPECT_EQ(put("MYGROUP", {3, 999, 1}), 0);
  EXPECT_EQ(put("MYGROUP", {3, 1000, 1}), -7335);
  EXPECT_EQ(put("W1MOTION", {4, 40, 20, 1}), 0);
  EXPECT_EQ(put("W1MOTION", {4, 40, 25, 1}), -7335);
  // Ends the lowered limit, which would otherwise stay in force for the tests that follow.
  setRifTableLimitForTest(0);
  reopen("a");
  std::vector<float> r;
  EXPECT_EQ(get("AMDDAMP", {1, 1, 1}, r), 0);
  EXPECT_EQ(get("MYGROUP", {999}, r), 0);
  EXPECT_EQ(get("W1MOTION", {40, 20}, r), 0);
}

TEST_F(Direct, TheTwoHundredAndFirstGroupIsRefused) {
  create("a");
  int st = 0;
  const std::array<int, 3> one{1, 0, 0};
  // Each name opens a table of its own without storing a record, so tables alone use up the 200
  // places.
  for (int k = 1; k <= 200; ++k) {
    PTAB73("G" + std::to_string(k), one, 1, st);
    ASSERT_EQ(st, 0) << k;
  }
  PTAB73("G201", one, 1, st);
  EXPECT_EQ(st, -7334);
}

TEST_F(Direct, TextsOfBothLayoutsReadBackCutToTheCaller) {
  create("a");
  const std::string l72(72, 'x');
  ASSERT_EQ(put("TEXT", test::textRecord({"first line", "second", l72})), 0);
  ASSERT_EQ(put("TDBODNAM", test::namedText(2, "BARGE", {"a box of 100 m"}, 40)), 0);
  reopen("a");
  std::string tname(12, '?');
  const std::array<int, 1> one1{1};
  int flag = -1, n = 0, st = -1;
  // The buffers start as '?', so a line that is not filled with blanks behind its text fails the
  // comparison after trimming.
  std::vector<std::string> lines(2, std::string(72, '?'));
  // Asking for two of the three stored lines is no error: the status is 0 and n gives the lines
  // delivered. The flag tells the layouts apart, 0 for plain text and 1 for text that carries a
  // name, which then comes back in tname.
  GTXT73("TEXT", one1, 1, FText(tname), flag, 2, lines, n, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(trimmedView(lines[0]), "first line");
  EXPECT_EQ(trimmedView(lines[1]), "second");
  std::vector<std::string> three(3, std::string(72, '?'));
  GTXT73("TEXT", one1, 1, FText(tname), flag, 3, three, n, st);
  EXPECT_EQ(three[2], l72);
  const std::array<int, 1> ref{2};
  std::vector<std::string> one(1, std::string(40, '?'));
  GTXT73("TDBODNAM", ref, 1, FText(tname), flag, 1, one, n, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(tname, "BARGE       ");
  EXPECT_EQ(n, 1);
  EXPECT_EQ(trimmedView(one[0]), "a box of 100 m");
  GTXT73("W1MOTION", {}, 0, FText(tname), flag, 1, one, n, st);
  EXPECT_EQ(st, 7309);
}

TEST_F(Direct, TextLinesPackAsTheLayoutSays) {
  const auto a = test::packedLine(std::string(80, 'a'));
  ASSERT_EQ(a.size(), 21u);
  std::int32_t w = 0;
  std::memcpy(&w, &a[0], 4);
  // The first word holds the character count times 256 plus the words used, itself included: 80 *
  // 256 + 21 = 20501, and for "abcde" 5 * 256 + 3 = 1283. The five characters need two words of
  // four bytes. memcpy takes the bytes as they stand, without converting a number.
  EXPECT_EQ(w, 20501);
  const auto b = test::packedLine("abcde");
  ASSERT_EQ(b.size(), 3u);
  std::memcpy(&w, &b[0], 4);
  EXPECT_EQ(w, 1283);
}

TEST_F(Direct, ANewGroupOfAMissingImporterNameTakesItsReferences) {
  // The importer reads every second-order record of a condition and the
  // body's name by their references: these groups must keep them apart.
  EXPECT_EQ(trimmedView(DGRNAM(176)), "W2MOTDIF");
  EXPECT_EQ(DGRCOD(176), 2);
  EXPECT_EQ(DGRCOD(177), 2);
  EXPECT_EQ(trimmedView(DGRNAM(178)), "TDBODNAM");
  EXPECT_EQ(DGRCOD(178), 41);
  create("a");
  // With one reference, the default for an unknown name, the second record would be a twin of the
  // first, as both have 1 in their second word. With two, (1,1) and (1,2) have separate places.
  EXPECT_EQ(put("W2MOTDIF", {5, 1, 1, 0.5f, 0.1f}), 0);
  EXPECT_EQ(put("W2MOTDIF", {5, 1, 2, 0.6f, 0.2f}), 0);
  EXPECT_EQ(put("W2MOTSUM", {5, 3, 7, 0.7f, 0.3f}), 0);
  reopen("a");
  std::vector<float> r;
  EXPECT_EQ(get("W2MOTDIF", {1, 2}, r), 0);
  EXPECT_EQ(r[4], 0.2f);
  EXPECT_EQ(get("W2MOTDIF", {1, 1}, r), 0);
  EXPECT_EQ(get("W2MOTSUM", {3, 7}, r), 0);
}

TEST_F(Direct, RemovingRecordsAndGroups) {
  create("a");
  ASSERT_EQ(put("MYGROUP", {3, 1, 10}), 0);
  ASSERT_EQ(put("MYGROUP", {3, 2, 20}), 0);
  ASSERT_EQ(put("OTHER", {3, 1, 30}), 0);
  int st = -1;
  const std::array<int, 1> two{2};
  // Removing a record empties its place but keeps the table, so a second removal finds an empty
  // place (7306). Removing a whole group with DTAB73 makes the group itself unknown to the file
  // (7309).
  DREC73("MYGROUP", 3, two, 1, st);
  EXPECT_EQ(st, 0);
  DREC73("MYGROUP", 3, two, 1, st);
  EXPECT_EQ(st, 7306);
  EXPECT_EQ(put("MYGROUP", {3, 2, 21}), 0);  // the place is free again
  DTAB73("OTHER", st);
  EXPECT_EQ(st, 0);
  DTAB73("OTHER", st);
  EXPECT_EQ(st, 7309);
  // The test never stores HIERARCH, yet its removal succeeds, so the group is already in the file;
  // the reads below show that the file opens without it.
  DTAB73("HIERARCH", st);
  EXPECT_EQ(st, 0);
  reopen("a");
  std::vector<float> r;
  EXPECT_EQ(get("MYGROUP", {2}, r), 0);
  EXPECT_EQ(r[2], 21);
  EXPECT_EQ(get("MYGROUP", {1}, r), 0);
  EXPECT_EQ(get("OTHER", {1}, r), 7309);
}

TEST_F(Direct, DoublePrecisionGroupsKeepTheirWords) {
  create("a");
  const std::array<int, 3> temp{-1, 0, 0};
  int st = -1;
  PTAB73("DGROUP", temp, 201, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(put("DGROUP", {4, 3, 1.0f / 3.0f, 1e30f}), 0);
  reopen("a");
  std::vector<float> r;
  EXPECT_EQ(get("DGROUP", {3}, r), 0);
  // Compares the floats exactly, so a word changed by the way it is stored would show.
  EXPECT_EQ(r, (std::vector<float>{4, 3, 1.0f / 3.0f, 1e30f}));
}

TEST_F(Direct, ChainedGroupsReadBackInTheOrderStored) {
  create("a");
  // BLDEP: type 5, one reference; BNDISPL: type 5, two (the second at word 6).
  ASSERT_EQ(put("BLDEP", {3, 1, 100}), 0);
  ASSERT_EQ(put("BLDEP", {3, 1, 101}), 0);
  ASSERT_EQ(put("BLDEP", {3, 1, 102}), 0);
  ASSERT_EQ(put("BNDISPL", {6, 2, 0, 0, 0, 4}), 0);
  // Words 2 and 6 are 2 and 4 as in the record before, so both join the chain (2,4) although their
  // lengths and other words differ.
  ASSERT_EQ(put("BNDISPL", {7, 2, 1, 1, 1, 4, 9}), 0);
  reopen("a");
  std::vector<float> r;
  // A read by reference delivers the head of the chain, and 7351 says that more records follow.
  EXPECT_EQ(get("BLDEP", {1}, r), 7351);
  EXPECT_EQ(r[2], 100);
  int nrec = 0, nref = 0, st = 0;
  std::array<int, 3> mx{};
  GNRC73("BLDEP", nrec, mx, nref, st);
  EXPECT_EQ(nrec, 3);
  // GREC73 walks the chain from its start.
  RSEQ73("BLDEP", 0, st);
  ASSERT_EQ(st, 0);
  std::string name = padded("BLDEP", 8);
  std::vector<float> rec(10);
  std::vector<float> seen;
  std::vector<int> statuses;
  // Four calls for three records: 7351 while more follow, 7352 with the last one, then 7303 with
  // no record.
  for (int k = 0; k < 4; ++k) {
    int nw = 0, len = 10;
    GREC73(FText(name), nw, rec, len, st);
    statuses.push_back(st);
    if (st == 7351 || st == 7352) seen.push_back(rec[2]);
  }
  EXPECT_EQ(statuses, (std::vector<int>{7351, 7351, 7352, 7303}));
  EXPECT_EQ(seen, (std::vector<float>{100, 101, 102}));
  EXPECT_EQ(get("BNDISPL", {2, 4}, r), 7351);
  GNRC73("BNDISPL", nrec, mx, nref, st);
  EXPECT_EQ(nrec, 2);
}

TEST_F(Direct, SequenceReadingStepsTheReferencesByMode) {
  create("a");
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j)
      if (!(i == 2 && j == 2)) {
        ASSERT_EQ(put("W1MOTION", {4, float(i), float(j), float(10 * i + j)}), 0);
      }
  reopen("a");
  auto walk = [&](int mode) {
    int st = 0;
    // Sets the reading back to the start, so the two walks below do not depend on each other.
    RSEQ73("W1MOTION", mode, st);
    EXPECT_EQ(st, 0);
    std::vector<float> got;
    std::string name = padded("W1MOTION", 8);
    std::vector<float> rec(8);
    for (;;) {
      int nw = 0, len = 8;
      GREC73(FText(name), nw, rec, len, st);
      if (st != 0) break;
      got.push_back(rec[3]);
    }
    // The loop ends on any status but 0, so this check keeps an error from passing as the normal
    // end.
    EXPECT_EQ(st, 7303);
    return got;
  };
  // Mode 1 runs the second reference fastest and mode 2 the first. Without (2,2) the walk goes
  // from 21 to 23 in mode 1 and from 12 to 13 in mode 2.
  EXPECT_EQ(walk(1), (std::vector<float>{11, 12, 13, 21, 23}));
  EXPECT_EQ(walk(2), (std::vector<float>{11, 21, 12, 13, 23}));
  int st = 0;
  RSEQ73("W1PANEL", 0, st);
  EXPECT_EQ(st, 7309);
}

TEST_F(Direct, PartsOfRecordsAreReadAndWrittenInPlace) {
  create("a");
  std::vector<float> rec(100);
  for (std::size_t k = 0; k < rec.size(); ++k) rec[k] = static_cast<float>(k + 1);
  rec[0] = 100;
  rec[1] = 1;
  ASSERT_EQ(put("MYGROUP", rec), 0);
  ASSERT_EQ(put("BLDEP", {3, 1, 5}), 0);
  int st = -1;
  PTCL73("MYGROUP", st);
  // Longer than stored: the record moves and keeps its words.
  const std::array<int, 1> one{1};
  const std::vector<float> tail{-1, -2};
  // Raises the length from 100 to 110 and writes words 109 and 110. Words 101 to 108 belong to
  // neither the old record nor the new stretch.
  PREM73("MYGROUP", 110, one, 1, 109, tail, 2, st);
  EXPECT_EQ(st, 0);
  // BLDEP is a chained group, where writing part of a record is refused.
  PREM73("BLDEP", 10, one, 1, 2, tail, 2, st);
  EXPECT_EQ(st, -7353);
  PREM73("MYGROUP", 110, one, 1, 120, tail, 2, st);
  EXPECT_EQ(st, 7332);
  reopen("a");
  std::vector<float> part(50, 0.0f);
  int nw = 0;
  // Word k holds k from the third word on, so 50 words from word 9 are 9 to 58. 7304 says that the
  // record goes on beyond them.
  GREM73("MYGROUP", nw, one, 1, 9, part, 50, st);
  EXPECT_EQ(st, 7304);
  EXPECT_EQ(nw, 50);
  EXPECT_EQ(part[0], 9);
  EXPECT_EQ(part[49], 58);
  // From word 105 to the end at 110 there are six words: four zeros, then -1 and -2.
  GREM73("MYGROUP", nw, one, 1, 105, part, 50, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(nw, 6);
  EXPECT_EQ(part[0], 0);  // words between the old end and the new stretch are 0
  EXPECT_EQ(part[4], -1);
  EXPECT_EQ(part[5], -2);
  // A start beyond the end delivers no words, but nw still gives the record's length of 110.
  GREM73("MYGROUP", nw, one, 1, 200, part, 50, st);
  EXPECT_EQ(st, 7332);
  EXPECT_EQ(nw, 110);
  const std::array<int, 1> two{2};
  GREM73("MYGROUP", nw, two, 1, 1, part, 50, st);
  EXPECT_EQ(st, 7305);
  std::vector<float> r;
  EXPECT_EQ(get("MYGROUP", {1}, r), 0);
  EXPECT_EQ(r.size(), 110u);
  EXPECT_EQ(r[99], 100);
}

TEST_F(Direct, OpeningRefusesWrongNumbersMissingAndEmptyFiles) {
  std::string st = padded("OLD", 7);
  // The status text goes both ways: it brings the keyword in and carries the result out, so "OLD"
  // is replaced by "ERROR".
  OPEN73(2, "", "a", ".OIN", FText(st));
  EXPECT_EQ(trimmedView(st), "ERROR");
  EXPECT_TRUE(contains(lines(), " Illegal MD-file number=     2"));
  EXPECT_EQ(open73("missing", "OLD"), "ERROR");
  {
    // Opening for writing and closing at once leaves a file of zero bytes, which exists, unlike
    // the one called missing, but has no content to open.
    std::FILE* f = std::fopen("empty.OIN", "wb");
    std::fclose(f);
  }
  EXPECT_EQ(open73("empty", "OLD"), "ERROR");
}

TEST_F(Direct, ReadingNeedsADirectAccessInput) {
  std::vector<float> r;
  EXPECT_EQ(get("IDENT", {1}, r), -7308);
  int nrec = 0, nref = 0, st = 0;
  std::array<int, 3> mx{};
  GNRC73("IDENT", nrec, mx, nref, st);
  EXPECT_EQ(st, -7308);
  int ref = 0;
  // Reference 0 is accepted even with no file open, unlike the reads above.
  CSEL73(ref, st);
  EXPECT_EQ(st, 0);
}

TEST_F(Direct, SelectingASuperelementThatIsNotThere) {
  create("a");
  ASSERT_EQ(put("MYGROUP", {3, 1, 10}), 0);
  reopen("a");
  int ref = 5, st = 0;
  CSEL73(ref, st);
  // A refused selection does no lasting harm: selecting 1 afterwards works and the record can be
  // read.
  EXPECT_EQ(st, 7345);
  ref = 1;
  CSEL73(ref, st);
  EXPECT_EQ(st, 0);
  std::vector<float> r;
  EXPECT_EQ(get("MYGROUP", {1}, r), 0);
}

TEST_F(Direct, AFailedStoreLeavesNoPointerBehind) {
  create("a");
  ASSERT_EQ(put("MYGROUP", {3, 1, 10}), 0);
  int st = -1;
  CLOS73(0, st);
  ASSERT_EQ(open73("a", "READ"), "RESULTS");
  int ref = 0;
  CSEL73(ref, st);
  int in = 1, out = 1;
  // File 1 serves as input and output although it was opened with "READ", so a store gets as far
  // as writing and fails there.
  MDCI02(in, "VALDOR", out, "VALDOR", 0, st);
  EXPECT_EQ(put("MYGROUP", {3, 1, 99}), 7307);  // exists: nothing written
  const int failed = put("MYGROUP", {3, 2, 20});
  // Only the sign is checked, as the point is what remains: reference 2 must not lead to a record
  // that was never written, and record 1 must keep its value.
  EXPECT_LT(failed, 0);
  std::vector<float> r;
  EXPECT_NE(get("MYGROUP", {2}, r), 0);
  EXPECT_EQ(get("MYGROUP", {1}, r), 0);
  EXPECT_EQ(r[2], 10);
}

TEST_F(Direct, AFileWrittenTwiceKeepsOnlyTheSecond) {
  create("a");
  ASSERT_EQ(put("MYGROUP", {3, 1, 10}), 0);
  int st = 0;
  CLOS73(0, st);
  // Creating under the same name starts afresh instead of adding to the old content, so the first
  // group is unknown afterwards.
  create("a");
  ASSERT_EQ(put("OTHER", {3, 1, 20}), 0);
  reopen("a");
  std::vector<float> r;
  EXPECT_EQ(get("OTHER", {1}, r), 0);
  EXPECT_EQ(get("MYGROUP", {1}, r), 7309);
}

}  // namespace
}  // namespace wr
