// tests/iffile/plexan_test.cpp: the toolkit's start-up, its slot table and
// its version records.
#include "iffile/plexan.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "iffile/rif_support.h"

namespace wr {
namespace {

using test::RifTest;

// Starts the toolkit through PLEXAN with different slot counts, then takes, finds and releases
// slots and checks the state, owner and text each is left with. The fixture's SetUp has already
// made one PLEXAN call with 10 slots, so a test that needs other arguments calls
// resetPlexanForTest first. The slot table lasts through a test, so the order of the SLTTAK,
// SLTFND and SLTREL calls decides the slot numbers expected. The last test reads the version
// records, which need no slots.
class Plexan : public RifTest {};

TEST_F(Plexan, SessionStartReservesTheToolkitSlotsAndWidensTheCount) {
  // SetUp made the session start's call with a slot count of 10.
  for (int k : {1, 6, 11, 30}) EXPECT_EQ(slotInfo(k).state, 0) << k;
  for (int k : {7, 8, 9, 10}) {
    EXPECT_EQ(slotInfo(k).state, 2) << k;
    EXPECT_EQ(slotInfo(k).owner, "PLEXAN");
    EXPECT_EQ(trimmedView(slotInfo(k).text), "INTERNAL PLEXANT ARRAY");
  }
  // The count of 10 was widened to 30: slot 30 is free, while 31 lies outside the table and
  // reports -2.
  EXPECT_EQ(slotInfo(31).state, -2);
  EXPECT_EQ(trimmedView(slotInfo(99).text), "NOT OPENED");
  EXPECT_EQ(trimmedView(slotInfo(1).text), "FREE");
  EXPECT_EQ(slotInfo(1).owner, "<NONE>");
  EXPECT_EQ(mdFileCount(), 1);
  EXPECT_EQ(mdFileUnit(1), 12);
  EXPECT_EQ(PLXNST(), 1);
}

TEST_F(Plexan, SecondCallChangesNothingUnlessRestartIsAsked) {
  int slots = 60, status = 5;
  const std::array<int, 2> storage{10, 11};
  const std::array<int, 1> md{12};
  PLEXAN(6, -1, slots, storage, 1, md, status);
  // The 5 shows that the ignored call does not even write its status, and slot 45 stays outside
  // the table although 60 slots were asked for.
  EXPECT_EQ(status, 5);  // kept as given
  EXPECT_EQ(PLXNST(), 1);
  EXPECT_EQ(slotInfo(45).state, -2);
}

TEST_F(Plexan, SixtySlotsGiveTheLibrariesTheirRanges) {
  resetPlexanForTest();
  test::resetAllDhs();
  int slots = 60, status = 1;
  const std::array<int, 2> storage{10, 11};
  const std::array<int, 1> md{12};
  PLEXAN(6, -1, slots, storage, 1, md, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(slots, 60);
  for (int k : {1, 9, 51, 60}) EXPECT_EQ(slotInfo(k).state, 0) << k;
  for (int k : {10, 45, 50}) EXPECT_EQ(slotInfo(k).owner, "PLEXAN") << k;
  for (int k : {11, 30, 44}) EXPECT_EQ(slotInfo(k).owner, "VALDOR") << k;
  EXPECT_EQ(slotInfo(61).state, -2);
}

TEST_F(Plexan, TooManyMdFilesAreRefused) {
  resetPlexanForTest();
  int slots = 10, status = 0;
  const std::array<int, 2> storage{10, 11};
  // 100 is one above the limit, and the list of units is empty, so the count alone has to bring
  // the refusal.
  PLEXAN(6, -1, slots, storage, 100, {}, status);
  EXPECT_EQ(status, -1);
  const auto out = shownLines();
  EXPECT_TRUE(contains(out, "TOO MANY MD-FILES SPECIFIED"));
  EXPECT_TRUE(contains(out, "NMD=     100, MAX=    99"));
  EXPECT_TRUE(contains(out, "ERROR RETURN FROM PLEXAN, ERROR FLAG =     -1"));
}

TEST_F(Plexan, SlotsAreTakenLowestFirstAndReleasedByState) {
  int a = 0, b = 0, st = 9;
  SLTTAK("PTAB73", "POINTER TABLE", a, st);
  EXPECT_EQ(st, 0);
  SLTTAK("OTHER", "SCRATCH", b, st);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(slotInfo(1).state, 1);
  EXPECT_EQ(slotInfo(1).owner, "PTAB73");

  struct Case {
    int slot, status, stateAfter;
  };
  // Slot 7 is reserved and stays in state 2, slot 3 is already free, 0 and 100 are out of range,
  // and slot 1 was taken above and becomes free. The state after is checked for slots 1 to 99
  // alone.
  for (const Case c : {Case{7, -2, 2}, Case{3, 1, 0}, Case{0, -1, -2}, Case{100, -1, -2}, Case{1, 0, 0}}) {
    SLTREL(c.slot, st);
    EXPECT_EQ(st, c.status) << c.slot;
    if (c.slot >= 1 && c.slot <= 99) {
      EXPECT_EQ(slotInfo(c.slot).state, c.stateAfter) << c.slot;
    }
  }
  // Slot -1 releases the taken slots together: slot 2 becomes free, while the reserved slot 7
  // keeps its state.
  SLTREL(-1, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(slotInfo(2).state, 0);
  EXPECT_EQ(slotInfo(7).state, 2);
}

TEST_F(Plexan, NoFreeSlotLeavesTheSlotArgument) {
  int slot = 0, st = 0;
  // The 30 slots less the 4 reserved ones leave 26, so this loop fills the table exactly.
  for (int k = 0; k < 26; ++k) SLTTAK("X", "T", slot, st);
  ASSERT_EQ(st, 0);
  slot = 77;
  SLTTAK("X", "T", slot, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(slot, 77);
}

TEST_F(Plexan, FindSearchesOnFromTheSlotFoundLast) {
  int s1 = 0, s2 = 0, s3 = 0, st = 0;
  SLTTAK("PTAB73", "POINTER TABLE", s1, st);
  SLTTAK("OTHER", "POINTER TABLE", s2, st);
  SLTTAK("PTAB73", "POINTER TABLE B", s3, st);
  std::string text(50, ' ');
  int slot = 0;
  SLTFND("PTAB73", FText(text), slot, st);  // blank text: any
  EXPECT_EQ(st, 0);
  EXPECT_EQ(slot, s1);
  // SLTFND writes the text it found back into the argument, so the search text is set again before
  // the next call. "POINTER" matches by its beginning.
  text = padded("POINTER", 50);
  slot = 0;
  SLTFND("PTAB73", FText(text), slot, st);
  EXPECT_EQ(slot, s3);
  EXPECT_EQ(trimmedView(text), "POINTER TABLE B");
  text = padded("POINTER", 50);
  slot = 0;
  SLTFND("PTAB73", FText(text), slot, st);  // wraps round to the first
  EXPECT_EQ(slot, s1);
  // Slot 2 belongs to OTHER, so the search passes it and ends at slot 3.
  slot = 2;  // a given slot starts the search there
  text = padded("POINTER", 50);
  SLTFND("PTAB73", FText(text), slot, st);
  EXPECT_EQ(slot, s3);
  text = padded("NOTHING", 50);
  SLTFND("PTAB73", FText(text), slot, st);
  EXPECT_EQ(st, 1);
}

TEST_F(Plexan, VersionRecordsCarryTheBuildDate) {
  std::string key(7, ' '), title(100, ' '), version(10, ' '), upd(10, ' '), notes(100, ' '), date(11, ' ');
  VERSION_3(FText(key), FText(title), FText(version), FText(upd), FText(notes), FText(date));
  EXPECT_EQ(key, "PLEXANT");  // cut to the caller's length
  EXPECT_EQ(trimmedView(title), "Ombra Interface File Toolkit");
  EXPECT_EQ(trimmedView(version), "8.3-10");
  ASSERT_EQ(date.size(), 11u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[6], '-');
  for (int k : {3, 4, 5}) EXPECT_TRUE(date[static_cast<std::size_t>(k)] >= 'A' && date[static_cast<std::size_t>(k)] <= 'Z');
  std::string key4(8, ' ');
  VERSION_4(FText(key4), FText(title), FText(version), FText(upd), FText(notes), FText(date));
  EXPECT_EQ(key4, "VALDORD ");
  EXPECT_EQ(trimmedView(version), "8.4-02");
}

}  // namespace
}  // namespace wr
