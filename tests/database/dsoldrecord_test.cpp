// tests/database/dsoldrecord_test.cpp: typed access to the fields a record
// does not hold because it was made before they were added to its table.
// Such a record ends where the old layout ended, and the record made after
// it follows right behind: a get must give zeros and blanks, never that
// record's words, and a put must never write them.
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "database/ds_internal.h"
#include "database/ds_layers_fixture.h"

namespace wr::test {
namespace {

class DsOldRecordTest : public DsLayerTest {
 protected:
  void SetUp() override {
    DsLayerTest::SetUp();
    // The old layout: head, two integers, tail: 8 words, no padding.
    tab = table("OLD");
    fInt = field("OLD.INT", JIVAR);
    fVal = field("OLD.VAL", JIVAR);
    old = newRecord(tab);
    next = newRecord(tab);
    int a = 11, b = 22, c = 0x41424344, d = -1;
    DSXI2(JPUT, tab, old, fInt, a, fVal, b);
    DSXI2(JPUT, tab, next, fInt, c, fVal, d);
    ASSERT_EQ(dsW(dsAreaMem(old) + ds::aLEN), 8);
    ASSERT_EQ(dsAreaMem(next), dsAreaMem(old) + 8);
    tail = dsAreaMem(old) + 7;
    // A later program version adds fields of every class.
    ASSERT_EQ(table("OLD"), tab);
    ASSERT_EQ(field("OLD.INT", JIVAR), fInt);
    ASSERT_EQ(field("OLD.VAL", JIVAR), fVal);
    fI = field("OLD.I", JIVAR);
    fR = field("OLD.R", JRVAR);
    fD = field("OLD.D", JDVAR);
    fIa = field("OLD.IA", JIARF, 3);
    fRa = field("OLD.RA", JRARF, 2);
    fDa = field("OLD.DA", JDARF, 2);
    fC = field("OLD.C", JCVAF, JNONE, 12);
    fCa = field("OLD.CA", JCAFF, 2, 8);
    fIk = field("OLD.IK", JIKEY);
    fCk = field("OLD.CK", JCKEY, JNONE, 8);
    fAk = field("OLD.AK", JIAKY, 2);
    vIa = field("OLD.VIA", JIARV);
    vRa = field("OLD.VRA", JRARV);
    vDa = field("OLD.VDA", JDARV);
    vC = field("OLD.VC", JCVAV);
    vCa = field("OLD.VCA", JCAVF, JNONE, 6);
    after = words();
  }

  // The old record's tail and every word of the record behind it, read
  // where they stand in the block (a fatal report leaves no current
  // directory to find them through).
  std::vector<int> words() const { return std::vector<int>(dsIA() + tail, dsIA() + tail + 9); }

 public:
  int tab = 0, fInt = 0, fVal = 0, old = 0, next = 0, tail = 0;
  int fI = 0, fR = 0, fD = 0, fIa = 0, fRa = 0, fDa = 0, fC = 0, fCa = 0, fIk = 0, fCk = 0,
      fAk = 0;
  int vIa = 0, vRa = 0, vDa = 0, vC = 0, vCa = 0;
  std::vector<int> after;
};

TEST_F(DsOldRecordTest, GetsGiveZerosAndBlanksNeverTheNextRecordsWords) {
  int i = 7, ik = 7;
  float r = 7.0f;
  double d = 7.0;
  DSXI2(JGET, tab, old, fI, i, fIk, ik);
  DSXR1(JGET, tab, old, fR, r);
  DSXD1(JGET, tab, old, fD, d);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(ik, 0);
  EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(d, 0.0);
  // Fixed arrays: their declared number of zeros.
  std::array<int, 3> ia{7, 7, 7};
  std::array<int, 2> ak{7, 7};
  std::array<float, 2> ra{7, 7};
  std::array<double, 2> da{7, 7};
  int nia = 0, nak = 0, nra = 0, nda = 0;
  DSXIA2(JGET, tab, old, fIa, ia, 3, nia, fAk, ak, 2, nak);
  DSXRA1(JGET, tab, old, fRa, ra, 2, nra);
  DSXDA1(JGET, tab, old, fDa, da, 2, nda);
  EXPECT_EQ(ia, (std::array<int, 3>{}));
  EXPECT_EQ(ak, (std::array<int, 2>{}));
  EXPECT_EQ(ra, (std::array<float, 2>{}));
  EXPECT_EQ(da, (std::array<double, 2>{}));
  EXPECT_EQ(std::vector<int>({nia, nak, nra, nda}), std::vector<int>({3, 2, 2, 2}));
  // Texts: blanks of the field's length.
  std::string c(12, '?'), ck(8, '?'), ca(16, '?');
  int nc = 0, nck = 0, nca = 0, lca = 0;
  DSXC2(JGET, tab, old, fC, FText(c), nc, fCk, FText(ck), nck);
  DSXCA1(JGET, tab, old, fCa, TextArray(std::span<char>(ca), 8), 2, nca, lca);
  EXPECT_EQ(c, std::string(12, ' '));
  EXPECT_EQ(ck, std::string(8, ' '));
  EXPECT_EQ(ca, std::string(16, ' '));
  EXPECT_EQ(std::vector<int>({nc, nck, nca, lca}), std::vector<int>({12, 8, 2, 8}));
  // Variable fields: no elements, whichever way they are asked for.
  std::array<int, 4> via{7, 7, 7, 7};
  std::array<float, 4> vra{7, 7, 7, 7};
  int nvia = 9, nvra = 9, nvc = 9, nvca = 9, lvca = 0;
  std::string vc(10, '?'), vca(12, '?');
  DSXIA1(JGET, tab, old, vIa, via, 4, nvia);
  DSXRA1(JGET, tab, old, vRa, vra, 4, nvra);
  DSXC1(JGET, tab, old, vC, FText(vc), nvc);
  DSXCA1(JGET, tab, old, vCa, TextArray(std::span<char>(vca), 6), 2, nvca, lvca);
  EXPECT_EQ(std::vector<int>({nvia, nvra, nvc, nvca}), std::vector<int>({0, 0, 0, 0}));
  EXPECT_EQ(via, (std::array<int, 4>{7, 7, 7, 7}));
  EXPECT_EQ(vc, std::string(10, ' '));
  std::array<double, 3> slice{7, 7, 7};
  int count = 9, moved = 9, allocated = 9, current = 9;
  DSXSLD(JGET, tab, old, vDa, 0, slice, count, moved);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(moved, 0);
  DSXVLN(tab, old, vIa, allocated, current);
  EXPECT_EQ(allocated, 0);
  EXPECT_EQ(current, 0);
  int nused = 9, ndecl = 9, sused = 9, sdecl = 9;
  DSFLDL(tab, old, vCa, nused, ndecl, sused, sdecl);
  EXPECT_EQ(std::vector<int>({nused, ndecl, sused}), std::vector<int>({0, 0, 6}));
  // The old fields are as they were.
  int a = 0, b = 0;
  DSXI2(JGET, tab, old, fInt, a, fVal, b);
  EXPECT_EQ(a, 11);
  EXPECT_EQ(b, 22);
}

// A damaged head may hold any length: the most negative one holds no
// field (and the check of it is defined arithmetic).
TEST_F(DsOldRecordTest, AHeadOfTheMostNegativeLengthHoldsNoField) {
  const int word0 = dsAreaMem(old);
  EXPECT_TRUE(dsRecordHolds(word0, fInt));
  for (int length : {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1, -1, 0}) {
    dsW(word0 + ds::aLEN) = length;
    EXPECT_FALSE(dsRecordHolds(word0, fInt)) << length;
    EXPECT_FALSE(dsRecordHolds(word0, fCa)) << length;
  }
  dsW(word0 + ds::aLEN) = std::numeric_limits<int>::max();
  EXPECT_TRUE(dsRecordHolds(word0, fInt));
  dsW(word0 + ds::aLEN) = 8;
}

TEST_F(DsOldRecordTest, PutsOfZerosAndBlanksStoreNothing) {
  int zero = 0, n3 = 3, n2 = 2, n0 = 0, nc = 12, nck = 8, nca = 2, lca = 8;
  float rz = 0.0f;
  double dz = 0.0;
  std::array<int, 3> ia{};
  std::array<int, 2> ak{};
  std::array<float, 2> ra{};
  std::array<double, 2> da{};
  std::string c(12, ' '), ck(8, ' '), ca(16, ' ');
  EXPECT_FALSE(exitCodeOf([&] {
                 DSXI2(JPUT, tab, old, fI, zero, fIk, zero);
                 DSXR1(JPUT, tab, old, fR, rz);
                 DSXD1(JPUT, tab, old, fD, dz);
                 DSXIA2(JPUT, tab, old, fIa, ia, 3, n3, fAk, ak, 2, n2);
                 DSXRA1(JPUT, tab, old, fRa, ra, 2, n2);
                 DSXDA1(JPUT, tab, old, fDa, da, 2, n2);
                 DSXC2(JPUT, tab, old, fC, FText(c), nc, fCk, FText(ck), nck);
                 DSXCA1(JPUT, tab, old, fCa, TextArray(std::span<char>(ca), 8), 2, nca, lca);
                 DSXIA1(JPUT, tab, old, vIa, ia, 3, n0);
                 DSXC1(JPUT, tab, old, vC, FText(c), n0);
                 // A slice finds no element to move.
                 std::array<double, 1> one{1.0};
                 int count = 9, moved = 9;
                 DSXSLD(JPUT, tab, old, vDa, 0, one, count, moved);
                 EXPECT_EQ(moved, 0);
               }).has_value());
  EXPECT_EQ(words(), after);
  EXPECT_FALSE(emitted("%DS"));
}

// ---- any other put is refused before a word is written ----

struct RefusedPut {
  const char* name;
  std::function<void(DsOldRecordTest&)> call;
};
void PrintTo(const RefusedPut& c, std::ostream* os) { *os << c.name; }

class DsOldRecordPut : public DsOldRecordTest, public ::testing::WithParamInterface<RefusedPut> {};

TEST_P(DsOldRecordPut, IsRefusedAndLeavesTheNextRecordAlone) {
  const auto code = exitCodeOf([&] { GetParam().call(*this); });
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 1);
  EXPECT_TRUE(emitted("lies beyond the end of the record"));
  EXPECT_TRUE(emitted("The record was made before the field was added to its table"));
  EXPECT_EQ(words(), after);
}

const RefusedPut kRefused[] = {
    {"integer", [](DsOldRecordTest& t) { int v = 5; DSXI1(JPUT, t.tab, t.old, t.fI, v); }},
    {"integer_key", [](DsOldRecordTest& t) { int v = 5; DSXI1(JPUT, t.tab, t.old, t.fIk, v); }},
    {"double", [](DsOldRecordTest& t) { double v = 0.5; DSXD1(JPUT, t.tab, t.old, t.fD, v); }},
    {"last_array_element",
     [](DsOldRecordTest& t) {
       std::array<int, 3> a{0, 0, 1};
       int n = 3;
       DSXIA1(JPUT, t.tab, t.old, t.fIa, a, 3, n);
     }},
    {"array_key",
     [](DsOldRecordTest& t) {
       std::array<int, 2> a{0, 4};
       int n = 2;
       DSXIA1(JPUT, t.tab, t.old, t.fAk, a, 2, n);
     }},
    {"text",
     [](DsOldRecordTest& t) {
       std::string s = "   x";
       int n = 4;
       DSXC1(JPUT, t.tab, t.old, t.fC, FText(s), n);
     }},
    {"text_key",
     [](DsOldRecordTest& t) {
       std::string s = "NAME";
       int n = 4;
       DSXC1(JPUT, t.tab, t.old, t.fCk, FText(s), n);
     }},
    {"text_array",
     [](DsOldRecordTest& t) {
       std::string s = std::string(8, ' ') + "second  ";
       int n = 2, l = 8;
       DSXCA1(JPUT, t.tab, t.old, t.fCa, TextArray(std::span<char>(s), 8), 2, n, l);
     }},
    {"variable_array_of_zeros",
     [](DsOldRecordTest& t) {
       std::array<float, 2> a{};
       int n = 2;
       DSXRA1(JPUT, t.tab, t.old, t.vRa, a, 2, n);
     }},
};

INSTANTIATE_TEST_SUITE_P(Fields, DsOldRecordPut, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr::test
