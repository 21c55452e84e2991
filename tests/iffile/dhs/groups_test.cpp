// tests/iffile/dhs/groups_test.cpp: data groups found by name, pointer-table
// headers in the file, record chunks, text records of a swapped file.
#include "iffile/dhs/groups.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "iffile/dhs/textrec.h"
#include "iffile/dhs_support.h"

namespace wr {
namespace {

using namespace dhs;

// A directory of the toolkit's kind, with a few predefined names.
class Directory : public GroupContext {
 public:
  // Entries of 18 words lie one after another, with room for ten; add() does not check this limit.
  std::vector<std::int64_t> words = std::vector<std::int64_t>(18 * 10, 0);
  std::vector<std::string> names;
  std::int64_t input = 1, output = 1;
  std::string system = "VALDOR";
  int trace = 0;
  std::int64_t add(const std::string& name, std::int64_t file, std::int64_t descriptor) {
    names.push_back(padded(name, 8));
    // Entries begin at words 1, 19, 37 and so on. This index, not the entry's number, is what the
    // routines under test take and return.
    const std::int64_t ind = 18 * static_cast<std::int64_t>(names.size()) - 17;
    entryWord(ind, 6) = file;
    entryWord(ind, 7) = descriptor;
    return ind;
  }
  std::int64_t tableCount() const override { return static_cast<std::int64_t>(names.size()); }
  // Both ind and k count from 1, hence the two subtractions: word 6 of the second entry is element
  // 19 - 1 + 6 - 1 = 23.
  std::int64_t& entryWord(std::int64_t ind, int k) override { return words[static_cast<std::size_t>(ind - 1 + k - 1)]; }
  std::string_view tableName(std::int64_t b) const override { return names[static_cast<std::size_t>(b - 1)]; }
  std::int64_t predefinedCount() const override { return 5; }
  std::string_view predefinedName(std::int64_t i) const override {
    static const char* const n[] = {"IDENT   ", "DATE    ", "TEXT    ", "TDNODE  ", "GCOORD  "};
    return n[i - 1];
  }
  std::int64_t predefinedDescriptor(std::int64_t i) const override {
    // Must keep the order of the names above, since both lists are indexed by the same i, which
    // counts from 1.
    static const std::int64_t d[] = {20, 40, 40, 41, 21};
    return d[i - 1];
  }
  std::int64_t inputFile() const override { return input; }
  std::int64_t outputFile() const override { return output; }
  std::string_view outputSystem() const override { return system; }
  int traceLevel() const override { return trace; }
};

class GroupsTest : public test::DhsTest {
 protected:
  void SetUp() override {
    DhsTest::SetUp();
    // The context is kept as a plain pointer to a member of the fixture, so TearDown has to remove
    // it before the fixture is destroyed.
    installGroupContext(&dir);
    startAsToolkit();
    ASSERT_EQ(openMd(1, "g.oin", "NEW"), "EMPTY");
  }
  void TearDown() override {
    installGroupContext(nullptr);
    DhsTest::TearDown();
  }
  // Gathers the four results of a lookup so that one comparison checks them all.
  struct Found {
    std::int32_t ind, nref, irec, istat;
    bool operator==(const Found&) const = default;
  };
  static Found in(const char* name) {
    Found f{};
    FDGI73(name, f.ind, f.nref, f.irec, f.istat);
    return f;
  }
  static Found outp(const char* name) {
    Found f{};
    FDGO73(name, f.ind, f.nref, f.irec, f.istat);
    return f;
  }
  // The address is taken by value because MARI02 advances it; the caller's copy stays where it
  // was.
  std::vector<std::int64_t> readWords(std::int64_t at, std::int64_t n) {
    std::vector<std::int64_t> w(static_cast<std::size_t>(n));
    MARI02(1, at, n, w);
    return w;
  }
  Directory dir;
};

TEST_F(GroupsTest, LookupByName) {
  // The same name is entered for files 2 and 1. The input lookup has to pass over the first and
  // return the entry of file 1, at index 19.
  dir.add("GNODE", 2, 31);
  const std::int64_t b2 = dir.add("GNODE", 1, 31);
  dir.add("OTHER", 3, 52);
  // The descriptor is split into its digits: 40 gives NREF 0 and IREC 4, 31 gives 1 and 3, 52
  // gives 2 and 5. Status 7309 means that the name is known but has no entry for this file, 7331
  // that it is unknown.
  EXPECT_EQ(in("TEXT    "), (Found{0, 0, 4, 7309}));
  EXPECT_EQ(in("NOSUCH"), (Found{0, 0, 0, 7331}));
  EXPECT_EQ(in("GNODE"), (Found{static_cast<std::int32_t>(b2), 1, 3, 0}));
  EXPECT_EQ(in("text"), (Found{0, 0, 0, 7331}));  // case counts
  // The output side: an entry of another file gives its descriptor.
  dir.output = 5;
  EXPECT_EQ(outp("OTHER"), (Found{0, 2, 5, 7309}));
  EXPECT_EQ(outp("        "), (Found{0, 0, 0, 7331}));
  // A successful lookup is reported only with the trace raised; the blank name above is reported
  // without it.
  dir.trace = 4;
  (void)in("GNODE");
  const auto l = lines();
  EXPECT_TRUE(has(l, "     Data group name is blank, IDGR:         "));
  EXPECT_TRUE(has(l, "     Pointer table, IDGR: GNODE  IND:  19  NREF: 1  IREC: 3"));
}

TEST_F(GroupsTest, HeaderForms) {
  struct Case {
    std::int64_t nwall, w15;
    std::int64_t form, value5;
  };
  // 2000 * 100000 + 10 is 200000010 and goes into one word of the short form. For 30000 the same
  // sum is 3000000010, beyond a 32-bit integer, and the long form with the plain count is
  // expected.
  const Case cases[] = {{30000, 10, 7, 30000}, {2000, 10, 5, 2000 * 100000 + 10}};
  for (const Case& c : cases) {
    const std::int64_t ind = dir.add("G" + std::to_string(c.nwall), 1, 21);
    dir.entryWord(ind, 3) = 3;
    dir.entryWord(ind, 4) = c.nwall;
    dir.entryWord(ind, 13) = 2;
    dir.entryWord(ind, 15) = c.w15;
    std::int32_t istat = -1;
    PHED73(dir.tableName(dir.tableCount()), static_cast<std::int32_t>(ind), 2, istat);
    ASSERT_EQ(istat, 0) << c.nwall;
    const std::int64_t h = dir.entryWord(ind, 10);
    ASSERT_GT(h, 0);
    // Three 8-byte words come before the form: the name's record of 12 bytes, filled up with zeros
    // to 24.
    const auto w = readWords(h, 3 + c.form);
    std::array<std::int32_t, 6> t{};
    std::memcpy(t.data(), w.data(), 24);
    EXPECT_EQ(t[0], 2051);
    EXPECT_EQ(t[3], 0);  // 12 bytes of text record, then zero bytes
    EXPECT_EQ(w[3], c.form);
    EXPECT_EQ(w[4], 21);
    // Word 2 of the entry points just past the header, and the header stores the same address.
    EXPECT_EQ(dir.entryWord(ind, 2), h + 3 + c.form);
    EXPECT_EQ(w[5], dir.entryWord(ind, 2));
    EXPECT_EQ(w[7], c.value5);
  }
}

TEST_F(GroupsTest, HeaderOfOneDimensionIsMadeAndUpdated) {
  const std::int64_t ind = dir.add("IDENT", 1, 20);
  dir.entryWord(ind, 3) = 4;
  dir.entryWord(ind, 4) = 100;
  std::int32_t istat = -1;
  PHED73("IDENT   ", static_cast<std::int32_t>(ind), 0, istat);
  ASSERT_EQ(istat, 0);
  const std::int64_t h = dir.entryWord(ind, 10);
  // The five words after the name are the form, the descriptor, the address behind the header (3 +
  // 5 = 8 words on) and words 3 and 4 of the entry.
  EXPECT_EQ(readWords(h + 3, 5), (std::vector<std::int64_t>{5, 20, h + 8, 4, 100}));
  dir.entryWord(ind, 3) = 17;
  // With option 1 the existing header is changed in place: the count at h + 6 goes from 4 to 17.
  PHED73("IDENT   ", static_cast<std::int32_t>(ind), 1, istat);
  EXPECT_EQ(istat, 0);
  EXPECT_EQ(readWords(h + 6, 1), std::vector<std::int64_t>{17});
  // A header that names another group.
  const std::int64_t other = dir.add("GCOORD", 1, 21);
  // The second entry is pointed at the header written for IDENT, so the name stored there does not
  // match GCOORD and the update is refused.
  dir.entryWord(other, 10) = h;
  PHED73("GCOORD  ", static_cast<std::int32_t>(other), 1, istat);
  EXPECT_EQ(istat, -7337);
  // The header itself is still good; the output system alone causes this refusal.
  dir.system = "FORMATTED";
  PHED73("IDENT   ", static_cast<std::int32_t>(ind), 1, istat);
  EXPECT_EQ(istat, -7308);
  const auto l = lines();
  EXPECT_TRUE(has(l, "     Pointer table is empty or corrupted, IDGR:GCOORD  "));
  EXPECT_TRUE(has(l, "         NRTAB        21"));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM PHED73, ERROR FLAG = -7337"));
}

TEST_F(GroupsTest, RecordChunks) {
  std::int64_t a1 = 0, a2 = 0, a3 = 0;
  std::int32_t istat = -1;
  CHNK73("GNODE   ", 1, 0, 1, a1, 3, istat);
  ASSERT_EQ(istat, 0);
  CHNK73("GNODE   ", 1, 0, 1, a2, 3, istat);
  EXPECT_EQ(a2, a1 + 4);  // 3 singles take 4
  CHNK73("GNODE   ", 2, 0, 1, a3, 10, istat);
  EXPECT_EQ((a3 - 1) % 2048, 0);  // a second stream's chunk begins on a block
  EXPECT_EQ(a1 % 2, 1);
  // A chunk ends on a block boundary: the first stream's last single.
  const std::int64_t firstEnd = ((a1 - 1) / 2048 + 1) * 2048;
  EXPECT_GT(firstEnd, a2);
  // Word 15 of array 10 is the high-water mark of file 1. It is read before the closing call,
  // which must lower it.
  const std::int64_t high = ICDR00(10, 15);
  CHNK73("        ", 0, 0, 0, a1, 0, istat);  // end: the words left go back
  EXPECT_EQ(istat, 0);
  EXPECT_LT(ICDR00(10, 15), high);
}

TEST_F(GroupsTest, TextRecordsOfASwappedFile) {
  // File 1 has to be marked as swapped first.
  SWAP00(2, 1);
  std::vector<std::int32_t> rec(12, 0);
  // The first record starts at word 6. Its length of 3 leads to the next one at word 9, so the
  // walk depends on both first words being right.
  rec[5] = 3 + 256 * 8;
  std::memcpy(&rec[6], "ETADTXET", 8);
  rec[8] = 2 + 256 * 4;
  std::memcpy(&rec[9], "DCBA", 4);
  SWTR73("DATE    ", 1, rec, 10);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rec[6]), 8), "DATETEXT");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rec[9]), 4), "ABCD");
  std::vector<std::int32_t> node(8, 0);
  node[4] = 2 + 256 * 4;
  std::memcpy(&node[5], "DCBA", 4);
  SWTR73("TDNODE  ", 1, node, 6);  // a group of descriptor 41: from word 5
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&node[5]), 4), "ABCD");
  std::vector<std::int32_t> plain(8, 0);
  std::memcpy(&plain[5], "DCBA", 4);
  // Descriptor 21 is not one of the text groups 40 and 41, so the words stay as they are although
  // the file is swapped.
  SWTR73("GCOORD  ", 1, plain, 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&plain[5]), 4), "DCBA");
}

}  // namespace
}  // namespace wr
