// tests/database/dsx_test.cpp: typed field access: value classes, JNONE, texts, keys, checks.
#include <array>
#include <bit>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>

#include "database/ds_internal.h"
#include "database/ds_layers_fixture.h"

namespace wr::test {
namespace {

// Every test starts with one TST record in rec, a DYN record in drec, and TST fields covering the
// scalar, array, text and key classes. No VTB record is made here, because its sizes are chosen
// per record; a test that needs one calls newVarRecord.
class DsxTest : public DsLayerTest {
 protected:
  void SetUp() override {
    DsLayerTest::SetUp();
    tab = table("TST");
    fInt = field("TST.INT", JIVAR);
    fAdr = field("TST.ADR", JAVAR);
    fIky = field("TST.IKY", JIKEY);
    fRea = field("TST.REA", JRVAR);
    fDbl = field("TST.DBL", JDVAR);
    // The number after the class is the element count, which a get reports back: 4 for IAR, 3 for
    // RAR, 2 for DAR.
    fIar = field("TST.IAR", JIARF, 4);
    fRar = field("TST.RAR", JRARF, 3);
    fDar = field("TST.DAR", JDARF, 2);
    // In text fields the last number is the character length. TXT is one text of 16, while CAR is
    // 3 texts of 6, so a full CAR value takes 18 characters.
    fTxt = field("TST.TXT", JCVAF, JNONE, 16);
    fCky = field("TST.CKY", JCKEY, JNONE, 8);
    fCar = field("TST.CAR", JCAFF, 3, 6);
    fAky = field("TST.AKY", JIAKY, 2);
    vtab = table("VTB");
    // The VTB fields give no element counts, since DSRECV fixes those for each record. Only CAR
    // states a number, the length 5 of each text.
    vInt = field("VTB.INT", JIARV);
    vRea = field("VTB.REA", JRARV);
    vDbl = field("VTB.DBL", JDARV);
    vTxt = field("VTB.TXT", JCVAV);
    vCar = field("VTB.CAR", JCAVF, JNONE, 5);
    // OTH supplies a field number that is valid in itself but belongs to another table, which the
    // misuse cases need.
    otab = table("OTH");
    oInt = field("OTH.INT", JIVAR);
    dtab = table("DYN");
    int iktab = 0;
    // DSFLD is called directly here, so the name and the last text are padded by hand to 16 and 72
    // characters.
    DSFLD(fDyn, padded("DYN.ARR", 16), JIARD, iktab, 4, JNONE, JNONE, padded("", 72));
    drec = newRecord(dtab);
    // This is the first TST record, so its IKY starts at 1; the key tests rely on that.
    rec = newRecord(tab);
  }
 public:
  // A VTB record with room for 6 integers, 4 reals, 3 doubles, 72
  // characters and 4 texts.
  int newVarRecord() {
    // Sizes and field numbers pair up by position, so both arrays must keep the same order. The
    // last 4 counts texts, but the 72 before it counts characters.
    const std::array<int, 5> sizes{6, 4, 3, 72, 4};
    const std::array<int, 5> ids{vInt, vRea, vDbl, vTxt, vCar};
    int iarec = JNOADR;
    int st = 0;
    DSRECV(vtab, 5, sizes, ids, iarec, st);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failure the test therefore goes on with whatever address DSRECV left.
    EXPECT_EQ(st, 0);
    return iarec;
  }
  // The text starts as question marks, so blanks in the result must come from the get. len is the
  // caller's room, while nchar receives the length held by the field: reading a stored text of 72
  // with len 16 returns 16 characters and nchar 72.
  std::string getText(int idtab, int iarec, int idfld, std::size_t len, int& nchar) {
    std::string t(len, '?');
    DSXC1(JGET, idtab, iarec, idfld, t, nchar);
    return t;
  }

 public:
  // The members are public because the calls in kMisuse are lambdas outside the class and reach
  // them through a DsxTest reference.
  int tab = 0, vtab = 0, otab = 0, rec = 0;
  int fInt = 0, fAdr = 0, fIky = 0, fRea = 0, fDbl = 0, fIar = 0, fRar = 0, fDar = 0;
  int fTxt = 0, fCky = 0, fCar = 0, fAky = 0;
  int vInt = 0, vRea = 0, vDbl = 0, vTxt = 0, vCar = 0, oInt = 0;
  int dtab = 0, fDyn = 0, drec = 0;
};

TEST_F(DsxTest, ScalarsRoundTripBitForBit) {
  int i = -123456789;
  int a = 4711;
  float r = -0.0f;
  // One third fills the whole mantissa of a double, so a detour through single precision would
  // change it and fail the comparison.
  double d = 1.0 / 3.0;
  DSXI2(JPUT, tab, rec, fInt, i, fAdr, a);
  DSXR1(JPUT, tab, rec, fRea, r);
  DSXD1(JPUT, tab, rec, fDbl, d);
  int i2 = 0, a2 = 0;
  float r2 = 1.0f;
  double d2 = 0.0;
  DSXI2(JGET, tab, rec, fInt, i2, fAdr, a2);
  DSXR1(JGET, tab, rec, fRea, r2);
  DSXD1(JGET, tab, rec, fDbl, d2);
  EXPECT_EQ(i2, i);
  EXPECT_EQ(a2, a);
  // The bits are compared because -0.0f == 0.0f holds, so a plain comparison would not notice a
  // lost sign.
  EXPECT_EQ(std::bit_cast<int>(r2), std::bit_cast<int>(r));
  EXPECT_EQ(d2, d);
}

TEST_F(DsxTest, NewRecordHoldsZerosAndNoAddress) {
  // Both start at 9, so the expected values can only come from the record.
  int i = 9, a = 9;
  DSXI2(JGET, tab, rec, fInt, i, fAdr, a);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(a, JNOADR);
}

TEST_F(DsxTest, JnonePositionIsNeitherStoredNorFetched) {
  int a = 1, b = 2, c = 3;
  DSXI3(JPUT, tab, rec, fInt, a, JNONE, b, fAdr, c);
  int x = -7, y = -7, z = -7;
  // Fields and arguments pair up by position within one call, independent of the put: INT was
  // stored from the first position and is fetched into the second. x stands at JNONE and keeps its
  // -7.
  DSXI3(JGET, tab, rec, JNONE, x, fInt, y, fAdr, z);
  EXPECT_EQ(x, -7);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(z, 3);
}

TEST_F(DsxTest, ArraysOfEachTypeRoundTripAndGetGivesTheFieldCount) {
  std::array<int, 4> ia{1, 2, 3, 4};
  std::array<float, 3> ra{1.5f, -2.5f, 3.25f};
  // Neither value fits a float: 1e300 would become infinite and -1e-300 would become zero.
  std::array<double, 2> da{1e300, -1e-300};
  int n1 = 4, n2 = 3, n3 = 2;
  DSXIA1(JPUT, tab, rec, fIar, ia, 4, n1);
  DSXRA1(JPUT, tab, rec, fRar, ra, 3, n2);
  DSXDA1(JPUT, tab, rec, fDar, da, 2, n3);
  std::array<int, 4> ib{};
  std::array<float, 3> rb{};
  std::array<double, 2> db{};
  // The counts are cleared so that 4, 3 and 2 must be set by the gets rather than left over from
  // the puts.
  n1 = n2 = n3 = 0;
  DSXIA1(JGET, tab, rec, fIar, ib, 4, n1);
  DSXRA1(JGET, tab, rec, fRar, rb, 3, n2);
  DSXDA1(JGET, tab, rec, fDar, db, 2, n3);
  EXPECT_EQ(ib, ia);
  EXPECT_EQ(rb, ra);
  EXPECT_EQ(db, da);
  EXPECT_EQ(n1, 4);
  EXPECT_EQ(n2, 3);
  EXPECT_EQ(n3, 2);
  // NDIM 0 copies nothing but still gives the count.
  std::array<int, 4> ic{9, 9, 9, 9};
  int n = 0;
  DSXIA1(JGET, tab, rec, fIar, ic, 0, n);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(ic, (std::array<int, 4>{9, 9, 9, 9}));
}

// Whatever NDIM claims, a get stops at the end of the caller's span.
TEST_F(DsxTest, GetNeverWritesPastTheCallersSpan) {
  std::array<int, 4> ia{1, 2, 3, 4};
  int n = 4;
  DSXIA1(JPUT, tab, rec, fIar, ia, 4, n);
  std::array<int, 6> buf{};
  buf.fill(-5);
  // Three limits meet here: the field holds 4, NDIM claims 100 and the span has room for 2. Two
  // elements are copied, yet n reports the field's 4. The span is part of a larger buffer, so a
  // write beyond it would show in the -5 elements.
  DSXIA1(JGET, tab, rec, fIar, std::span<int>(buf).first(2), 100, n);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(buf, (std::array<int, 6>{1, 2, -5, -5, -5, -5}));

  std::array<double, 2> da{7.0, 8.0};
  n = 2;
  DSXDA1(JPUT, tab, rec, fDar, da, 2, n);
  std::array<double, 3> dbuf{-1.0, -1.0, -1.0};
  DSXDA1(JGET, tab, rec, fDar, std::span<double>(dbuf).first(1), 50, n);
  EXPECT_EQ(dbuf, (std::array<double, 3>{7.0, -1.0, -1.0}));

  std::string cars = "AAAAAABBBBBBCCCCCC";
  int nchar = 6;
  n = 3;
  DSXCA1(JPUT, tab, rec, fCar, TextArray(std::span<char>(cars), 6), 3, n, nchar);
  std::string out(14, '#');
  // The span covers 12 of the 14 characters, room for two elements of 6. The third is not copied
  // although NDIM is 9, and the two # marks must survive.
  DSXCA1(JGET, tab, rec, fCar, TextArray(std::span<char>(out).first(12), 6), 9, n, nchar);
  EXPECT_EQ(out, "AAAAAABBBBBB##");
  EXPECT_EQ(n, 3);
  EXPECT_EQ(nchar, 6);
}

TEST_F(DsxTest, ShorterTextBlankFillsAFixedTextField) {
  // The field is first filled completely, so that old characters left behind by the short text
  // would show: without the blank fill the get would give XYCDEFGH and so on.
  std::string t = "ABCDEFGHIJKLMNOP";
  int nchar = 16;
  DSXC1(JPUT, tab, rec, fTxt, t, nchar);
  std::string s = "XY";
  nchar = 2;
  DSXC1(JPUT, tab, rec, fTxt, s, nchar);
  EXPECT_EQ(getText(tab, rec, fTxt, 16, nchar), padded("XY", 16));
  EXPECT_EQ(nchar, 16);
  // A longer caller's text is padded, a shorter one cut.
  EXPECT_EQ(getText(tab, rec, fTxt, 20, nchar), padded("XY", 20));
  nchar = 16;
  DSXC1(JPUT, tab, rec, fTxt, t, nchar);
  EXPECT_EQ(getText(tab, rec, fTxt, 5, nchar), "ABCDE");
}

TEST_F(DsxTest, TextArrayElementsAreBlankFilledAndNcharGivesTheElementLength) {
  std::string cars = "ABCDEFGHIJKLMNOPQR";
  int nchar = 6, n = 3;
  // Here the elements are consecutive pieces of 6 characters in one string; the later calls use a
  // vector with one string per element.
  DSXCA1(JPUT, tab, rec, fCar, TextArray(std::span<char>(cars), 6), 3, n, nchar);
  std::vector<std::string> shorter{"XY", "Z1", "Z2"};
  nchar = 2;
  n = 1;
  // One element of 2 characters is stored, so the first becomes XY and four blanks. Elements two
  // and three keep GHIJKL and MNOPQR, because a put does not clear what lies beyond its count.
  DSXCA1(JPUT, tab, rec, fCar, TextArray(std::span<std::string>(shorter)), 1, n, nchar);
  std::vector<std::string> got(3, std::string(6, '?'));
  DSXCA1(JGET, tab, rec, fCar, TextArray(std::span<std::string>(got)), 3, n, nchar);
  EXPECT_EQ(got, (std::vector<std::string>{"XY    ", "GHIJKL", "MNOPQR"}));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(nchar, 6);
}

TEST_F(DsxTest, VariableFieldsKeepTheirCurrentLength) {
  const int v = newVarRecord();
  // Nothing stored yet: the allocated count, and min(NDIM, H0) elements.
  std::array<int, 8> ib{};
  ib.fill(3);
  int n = -9;
  DSXIA1(JGET, vtab, v, vInt, ib, 8, n);
  EXPECT_EQ(n, 6);
  // NDIM 3 with NVAL 5: three elements are stored, and three is the length.
  std::array<int, 3> ia{10, 20, 30};
  n = 5;
  DSXIA1(JPUT, vtab, v, vInt, ia, 3, n);
  // The -1 fill shows where the next get stops: ib[3] must keep it, since the current length is 3
  // although 6 are allocated and NDIM is 8.
  ib.fill(-1);
  DSXIA1(JGET, vtab, v, vInt, ib, 8, n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(ib[2], 30);
  EXPECT_EQ(ib[3], -1);
  // NVAL 0 empties it.
  n = 0;
  DSXIA1(JPUT, vtab, v, vInt, ia, 3, n);
  DSXIA1(JGET, vtab, v, vInt, ib, 8, n);
  EXPECT_EQ(n, 0);
  // A real header holds its counts as reals.
  std::array<float, 4> ra{1, 2, 3, 4};
  n = 4;
  DSXRA1(JPUT, vtab, v, vRea, ra, 4, n);
  std::array<float, 4> rb{};
  n = 0;
  DSXRA1(JGET, vtab, v, vRea, rb, 4, n);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(rb, ra);
  std::array<double, 3> da{1, 2, 3}, db{};
  // NVAL 2 is below NDIM 3 this time, so the third value of da is not stored and db[2] keeps its
  // initial 0.
  n = 2;
  DSXDA1(JPUT, vtab, v, vDbl, da, 3, n);
  DSXDA1(JGET, vtab, v, vDbl, db, 3, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(db, (std::array<double, 3>{1, 2, 0}));
}

TEST_F(DsxTest, VariableTextOf72CharactersAndOfNone) {
  const int v = newVarRecord();
  std::string t(72, 'Q');
  // A distinct first character shows that a shorter get takes the start of the text, not its end.
  t[0] = 'A';
  int nchar = 72;
  DSXC1(JPUT, vtab, v, vTxt, t, nchar);
  EXPECT_EQ(getText(vtab, v, vTxt, 16, nchar), "A" + std::string(15, 'Q'));
  EXPECT_EQ(nchar, 72);
  // Length 0 is a stored value of its own. The get then gives blanks and length 0, unlike a text
  // never stored, which reports the allocated 72.
  nchar = 0;
  DSXC1(JPUT, vtab, v, vTxt, t, nchar);
  EXPECT_EQ(getText(vtab, v, vTxt, 8, nchar), std::string(8, ' '));
  EXPECT_EQ(nchar, 0);
}

TEST_F(DsxTest, MixedEntriesMoveEveryClass) {
  int i1 = 5, i2 = 6, nia = 4, nra = 3, nchar = 16;
  std::array<int, 4> ia{4, 3, 2, 1};
  std::array<float, 3> ra{0.5f, 0.25f, 0.125f};
  float r = 2.5f;
  std::string t = padded("MIXED", 16);
  DSXM59(JPUT, tab, rec, fInt, i1, fAdr, i2, fIar, ia, 4, nia, fRea, r);
  // The real position is JNONE, so REA keeps the 2.5 stored by the call before, and the second
  // mixed get below reads it.
  DSXM73(JPUT, tab, rec, fIar, ia, 4, nia, JNONE, r, fRar, ra, 3, nra, fTxt, t, nchar);
  int j1 = 0, j2 = 0;
  std::array<int, 4> ib{};
  std::array<float, 3> rb{};
  float s = 0;
  std::string u(16, ' ');
  // The count and length variables are read by a put and overwritten by a get, so the same ones
  // can serve both directions.
  DSXM59(JGET, tab, rec, fInt, j1, fAdr, j2, fIar, ib, 4, nia, fRea, s);
  DSXM73(JGET, tab, rec, fIar, ib, 4, nia, fRea, s, fRar, rb, 3, nra, fTxt, u, nchar);
  EXPECT_EQ(j1, 5);
  EXPECT_EQ(j2, 6);
  EXPECT_EQ(ib, ia);
  EXPECT_EQ(s, 2.5f);
  EXPECT_EQ(rb, ra);
  EXPECT_EQ(u, t);
}

TEST_F(DsxTest, IntegerKeyChangeMovesTheIndexEntry) {
  const int r2 = newRecord(tab);
  const int r3 = newRecord(tab);
  // New records get keys 1, 2, 3 in creation order.
  int k = 0;
  DSXI1(JGET, tab, r3, fIky, k);
  EXPECT_EQ(k, 3);
  // Raising the key of rec from 1 to 10 changes the index order from rec, r2, r3 to r2, r3, rec.
  // Hence rec is found at position 3 and r2 moves up to position 1.
  k = 10;
  DSXI1(JPUT, tab, rec, fIky, k);
  int ix = 0, found = 0;
  DSKIN1(tab, fIky, 10, ix, found);
  EXPECT_EQ(found, rec);
  EXPECT_EQ(ix, 3);
  // The old key must be gone as well; otherwise the change would have added an entry instead of
  // moving it.
  DSKIN1(tab, fIky, 1, ix, found);
  EXPECT_EQ(found, JNOADR);
  int at = 0;
  DSADIX(tab, fIky, JNONE, 1, at);
  EXPECT_EQ(at, r2);
  // Storing the same value again changes nothing.
  DSXI1(JPUT, tab, rec, fIky, k);
  DSADIX(tab, fIky, JNONE, 3, at);
  EXPECT_EQ(at, rec);
}

TEST_F(DsxTest, CharacterAndArrayKeysStaySorted) {
  const int r2 = newRecord(tab);
  const int r3 = newRecord(tab);
  // The keys are stored in the order B, C, A, so neither creation order nor storing order gives
  // the expected r3, rec, r2.
  const std::array<std::pair<int, const char*>, 3> names{{{rec, "B"}, {r2, "C"}, {r3, "A"}}};
  for (const auto& [r, name] : names) {
    std::string t = padded(name, 8);
    int nchar = 1;
    DSXC1(JPUT, tab, r, fCky, t, nchar);
  }
  const std::array<int, 3> order{r3, rec, r2};
  for (int pos = 1; pos <= 3; ++pos) {
    int at = 0;
    DSADIX(tab, fCky, JNONE, pos, at);
    EXPECT_EQ(at, order[static_cast<std::size_t>(pos - 1)]) << pos;
  }
  int ix = 0, found = 0;
  DSKCH1(tab, fCky, padded("C", 8), ix, found);
  EXPECT_EQ(found, r2);
  // An array key takes all LAFLD elements, whatever NVAL says.
  std::array<int, 2> key{7, 8};
  // NVAL is deliberately 1. If only the 7 were taken as the key, the search for 7, 8 on the next
  // line would miss.
  int n = 1;
  DSXIA1(JPUT, tab, r2, fAky, key, 2, n);
  DSKIA1(tab, fAky, JNONE, key, 2, found, ix);
  EXPECT_EQ(found, r2);
  EXPECT_EQ(ix, 1);  // the others still hold the largest key of a new record
}

TEST_F(DsxTest, CallWithOnlyJnoneStillCountsTheAccess) {
  const int before = dsRca(tab, ds::rNAREC);
  int x = 0;
  // Nothing is moved, but the call itself is an access: the count rises per call and not per
  // field.
  DSXI1(JGET, tab, rec, JNONE, x);
  EXPECT_EQ(dsRca(tab, ds::rNAREC), before + 1);
}

TEST_F(DsxTest, InsertThroughEntryTenReadsLikeAGet) {
  std::array<int, 4> ia{1, 2, 3, 4};
  int n = 4;
  DSXIA1(JPUT, tab, rec, fIar, ia, 4, n);
  std::array<int, 4> a{}, b{}, c{}, d{};
  int na = 0, nb = 0, nc = 0, nd = 0;
  // With JINS this entry fills its arguments from the record. The same field may stand in two
  // positions, and both a and d receive it, while b and c are skipped.
  DSXIA4(JINS, tab, rec, fIar, a, 4, na, JNONE, b, 4, nb, JNONE, c, 4, nc, fIar, d, 4, nd);
  EXPECT_EQ(a, ia);
  EXPECT_EQ(d, ia);
  EXPECT_EQ(na, 4);
}

// A character key is the first NCHAR characters, blanks beyond, however
// long the caller's text.
TEST_F(DsxTest, CharacterKeyTakesOnlyNcharCharacters) {
  std::string t = "ABCDEFGH";
  int nchar = 3;
  // Only ABC is stored, followed by five blanks. The get then sets nchar to 8, the length of the
  // field, and a search for the full ABCDEFGH finds nothing.
  DSXC1(JPUT, tab, rec, fCky, t, nchar);
  EXPECT_EQ(getText(tab, rec, fCky, 8, nchar), padded("ABC", 8));
  EXPECT_EQ(nchar, 8);
  int ix = 0, found = 0;
  DSKCH1(tab, fCky, padded("ABC", 8), ix, found);
  EXPECT_EQ(found, rec);
  DSKCH1(tab, fCky, t, ix, found);
  EXPECT_EQ(found, JNOADR);
}

// The index is touched only when the key changes: with a stored key that is
// out of its place in the index (the first of keys 1, 2, 3 made 99), storing
// that same key again is accepted, while another key makes the index look
// for the stored one and fail.
TEST_F(DsxTest, UnchangedKeyLeavesTheIndexAlone) {
  newRecord(tab);
  newRecord(tab);
  // The word of the key is the start of the record plus the offset of the field. Writing there
  // directly bypasses DSXI1, so the index still lists rec under 1.
  const int at = dsAreaMem(rec) + dsFld(fIky, ds::fIOFLD);
  dsW(at) = 99;
  int k = 99;
  // exitCodeOf gives an empty result when the call returns normally, so this line expects the
  // program not to end.
  EXPECT_FALSE(exitCodeOf([&] { DSXI1(JPUT, tab, rec, fIky, k); }).has_value());
  k = 7;
  EXPECT_EQ(exitCodeOf([&] { DSXI1(JPUT, tab, rec, fIky, k); }), 1);
  EXPECT_TRUE(emitted("Incorrect computed goto branching or"));
}

// Two keys changed in one call both move their index entries.
TEST_F(DsxTest, TwoKeysChangedInOneCall) {
  const int r2 = newRecord(tab);
  std::string a = padded("A", 8), b = padded("B", 8);
  // nchar stays 1 through all the puts; each key here is a single letter followed by blanks.
  int nchar = 1;
  DSXC1(JPUT, tab, rec, fCky, b, nchar);
  DSXC1(JPUT, tab, r2, fCky, a, nchar);
  int k = 50, i = 3;
  float r = 1.5f;
  std::string z = padded("Z", 8);
  // In one call r2 goes from key 2 to 50 and from A to Z, with a plain integer and a real stored
  // between the two keys. In the character index r2 stood before rec, which has B, and must now
  // come second.
  DSXM63(JPUT, tab, r2, fIky, k, fInt, i, fRea, r, fCky, z, nchar);
  int ix = 0, found = 0;
  DSKIN1(tab, fIky, 50, ix, found);
  EXPECT_EQ(found, r2);
  DSKCH1(tab, fCky, z, ix, found);
  EXPECT_EQ(found, r2);
  EXPECT_EQ(ix, 2);
  DSADIX(tab, fCky, JNONE, 1, found);
  EXPECT_EQ(found, rec);
  int j = 0;
  DSXI1(JGET, tab, r2, fInt, j);
  EXPECT_EQ(j, 3);
}

// Real header elements are whole numbers held as reals, read back rounded.
TEST_F(DsxTest, RealHeaderCountsAreRounded) {
  const int v = newVarRecord();
  std::array<float, 4> ra{1, 2, 3, 4};
  int n = 4;
  DSXRA1(JPUT, vtab, v, vRea, ra, 4, n);
  // fs is the first word of the field's header in this record; H1 and H2 follow it at fs + 1 and
  // fs + 2.
  const int fs = dsAreaMem(v) + dsFld(vRea, ds::fIOFLD);
  const float h2 = dsRealAt(fs + 2);
  // 2.6 rounds to 3 but would be cut to 2. Likewise H2 less 0.4 rounds back to H2, while cutting
  // it would give a distance one too small. The fourth value is still stored but lies beyond the
  // new length, so rb[3] stays 0.
  dsSetReal(fs + 1, 2.6f);       // H1: 3 elements
  dsSetReal(fs + 2, h2 - 0.4f);  // H2: still the same distance
  std::array<float, 4> rb{};
  DSXRA1(JGET, vtab, v, vRea, rb, 4, n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(rb, (std::array<float, 4>{1, 2, 3, 0}));
}

TEST_F(DsxTest, TextGetsGiveTheLengthWhateverTheCallersRoom) {
  const int v = newVarRecord();
  int nchar = -1;
  std::string none;
  DSXC1(JGET, vtab, v, vTxt, none, nchar);  // nothing stored yet: the allocation
  EXPECT_EQ(nchar, 72);
  DSXC1(JGET, tab, rec, fTxt, none, nchar);
  EXPECT_EQ(nchar, 16);
  std::vector<std::string> cars;
  int n = -1;
  nchar = -1;
  // With an empty vector and NDIM 0 there is no room for even one text, yet the count 4 and the
  // element length 5 are still given.
  DSXCA1(JGET, vtab, v, vCar, TextArray(std::span<std::string>(cars)), 0, n, nchar);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(nchar, 5);
}

TEST_F(DsxTest, InsertAndRemoveThroughEntriesTwentyAndFortyReadLikeAGet) {
  std::array<float, 3> ra{1.5f, 2.5f, 3.5f};
  int n = 3;
  DSXRA1(JPUT, tab, rec, fRar, ra, 3, n);
  double d = 6.25;
  DSXD1(JPUT, tab, rec, fDbl, d);
  std::array<float, 3> rb{}, rc{};
  int nb = 0, nc = 0;
  // JREM only reads here and does not delete the record: the DSXD4 call below still fetches from
  // rec.
  DSXRA2(JREM, tab, rec, fRar, rb, 3, nb, JNONE, rc, 3, nc);
  EXPECT_EQ(rb, ra);
  EXPECT_EQ(nb, 3);
  double a = 0, b = 0, c = 0, e = 0;
  DSXD4(JINS, tab, rec, JNONE, a, fDbl, b, JNONE, c, JNONE, e);
  EXPECT_EQ(b, 6.25);
  EXPECT_EQ(a, 0.0);
  std::array<float, 3> rr{};
  // The very field just read with JREM through DSXRA2 is refused through DSXRA1, so whether the
  // operation is allowed depends on the entry.
  EXPECT_EQ(exitCodeOf([&] { DSXRA1(JREM, tab, rec, fRar, rr, 3, nb); }), 1);
}

// ---- misuse at check level 5 ends the program ----

struct MisuseCase {
  // The name also becomes part of the test's name, so it must be unique and may hold only letters,
  // digits and underscores.
  const char* name;
  const char* line;
  // The call receives the fixture because table, field and record numbers exist only after SetUp,
  // whereas the list of cases is built before any test runs.
  std::function<void(DsxTest&)> call;
  const char* notLine = nullptr;  // a report an earlier check must pre-empt
};
// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// MisuseCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MisuseCase& c, std::ostream* os) { *os << c.name; }

class DsxMisuse : public DsxTest, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(DsxMisuse, EndsTheProgramWithTheReport) {
  const MisuseCase& c = GetParam();
  const auto code = exitCodeOf([&] { c.call(*this); });
  // This has to be an ASSERT: if the call returned normally, code is empty and must not be
  // dereferenced below.
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 1);
  EXPECT_TRUE(emitted("%DS--------FATAL: PROGRAMMING ERROR detected in ")) << c.name;
  EXPECT_TRUE(emitted(c.line)) << c.name;
  if (c.notLine != nullptr) {
    EXPECT_FALSE(emitted(c.notLine)) << c.name;
  }
  // On failure the captured output goes to the error stream, so that the reports really given can
  // be compared with the expected text.
  if (::testing::Test::HasFailure())
    for (const std::string& l : capturedLines()) std::cerr << l << "\n";
}

// The numbers in the expected texts include their leading blanks, which are part of the match. A
// case with a fourth member usually contains two faults, and that member is the report of the
// later check. For example, operation_before_table passes both JINS and table 99, and only the
// operation may be reported.
const MisuseCase kMisuse[] = {
    {"insert_through_dsxi1", "Illegal value of JXXX =",
     [](DsxTest& t) { int v = 0; DSXI1(JINS, t.tab, t.rec, t.fInt, v); }},
    {"real_entry_on_integer_field", "Argument of entry point =   13 is of wrong kind",
     [](DsxTest& t) { float v = 0; DSXR1(JPUT, t.tab, t.rec, t.fInt, v); }},
    {"field_out_of_range", "IDFLD =      999 is out of range 1 to      144",
     [](DsxTest& t) { int v = 0; DSXI1(JGET, t.tab, t.rec, 999, v); }},
    {"table_out_of_range", "IDTAB =       99 is out of range 1 to       48",
     [](DsxTest& t) { int v = 0; DSXI1(JGET, 99, t.rec, t.fInt, v); }},
    {"table_undefined", "IDTAB =       40 is undefined",
     [](DsxTest& t) { int v = 0; DSXI1(JPUT, 40, t.rec, t.fInt, v); }},
    {"no_current_directory", "No current DIRECTORY",
     [](DsxTest& t) {
       // The table, record and field are all valid, so the missing current directory is the only
       // fault left to report.
       int st = 0;
       DSDIRS(0, 1, 3, st);
       int v = 0;
       DSXI1(JGET, t.tab, t.rec, t.fInt, v);
     }},
    {"field_undefined", "IDFLD =      140 is undefined",
     [](DsxTest& t) { int v = 0; DSXI1(JGET, t.tab, t.rec, 140, v); }},
    {"field_of_another_table", "does not belong to IDTAB",
     [](DsxTest& t) { int v = 0; DSXI1(JGET, t.tab, t.rec, t.oInt, v); }},
    {"fixed_array_of_none", "Illegal array length",
     [](DsxTest& t) {
       std::array<int, 4> a{};
       // A fixed array needs at least one element, whereas a variable one accepts a count of 0 and
       // becomes empty.
       int n = 0;
       DSXIA1(JPUT, t.tab, t.rec, t.fIar, a, 4, n);
     }},
    {"fixed_array_too_long", "Input length =        5 is out of range 1 to        4",
     [](DsxTest& t) {
       std::array<int, 5> a{};
       int n = 5;
       DSXIA1(JPUT, t.tab, t.rec, t.fIar, a, 5, n);
     }},
    {"text_too_long", "Illegal character string length",
     [](DsxTest& t) {
       // The text is longer than the claimed 17, so the caller's side is consistent and the
       // field's 16 characters are the limit exceeded.
       std::string s(20, 'x');
       int n = 17;
       DSXC1(JPUT, t.tab, t.rec, t.fTxt, s, n);
     }},
    // The checks come in their order: operation, table, then each position
    // in turn, range, kind, class and table of the field.
    {"operation_before_table", "Entry point    1",
     [](DsxTest& t) { int v = 0; DSXI1(JINS, 99, t.rec, t.fInt, v); }, "IDTAB =       99"},
    {"table_before_fields", "IDTAB =       99 is out of range",
     [](DsxTest& t) { int v = 0; DSXI1(JGET, 99, t.rec, 999, v); }, "IDFLD =      999"},
    {"positions_in_order", "does not belong to IDTAB",
     [](DsxTest& t) { int v = 0, w = 0; DSXI2(JGET, t.tab, t.rec, t.oInt, v, 999, w); },
     "is out of range"},
    {"kind_before_class", "IDFLD =      140 is undefined",
     [](DsxTest& t) { float v = 0; DSXR1(JGET, t.tab, t.rec, 140, v); }, "wrong kind"},
    {"class_before_table_of_field", "Argument of entry point =   13 is of wrong kind",
     [](DsxTest& t) { float v = 0; DSXR1(JGET, t.tab, t.rec, t.oInt, v); }, "does not belong"},
    {"dynamic_kind_has_no_class", "Argument of entry point =    7 is of wrong kind",
     [](DsxTest& t) {
       // DYN.ARR is an integer array too and the entry is for integer arrays; its dynamic kind
       // alone makes it the wrong argument.
       std::array<int, 4> a{};
       int n = 0;
       DSXIA1(JGET, t.dtab, t.drec, t.fDyn, a, 4, n);
     }},
    {"variable_array_above_allocation", "Input length =        7 is out of range 0 to        6",
     [](DsxTest& t) {
       const int v = t.newVarRecord();
       // Seven is one more than the 6 integers newVarRecord allocates, and the array really has
       // seven, so only the allocation is exceeded.
       std::array<int, 7> a{};
       int n = 7;
       DSXIA1(JPUT, t.vtab, v, t.vInt, a, 7, n);
     }},
    {"variable_text_above_allocation", "Input length =       73 is out of range 0 to       72",
     [](DsxTest& t) {
       const int v = t.newVarRecord();
       std::string s(80, 'x');
       int n = 73;
       DSXC1(JPUT, t.vtab, v, t.vTxt, s, n);
     }},
    {"text_array_length_before_count", "Illegal character string length",
     [](DsxTest& t) {
       std::string cars(18, 'x');
       // Both numbers are wrong, a length of 0 and a count of 9 for 3 elements; the length must be
       // reported first.
       int nchar = 0, n = 9;
       DSXCA1(JPUT, t.tab, t.rec, t.fCar, TextArray(std::span<char>(cars), 6), 3, n, nchar);
     },
     "Illegal array length"},
    {"deleted_record", "Attempt to access deleted RECORD",
     [](DsxTest& t) {
       // t.rec keeps the old address after the deletion, and the access through it must be
       // recognised.
       DSRECD(t.tab, t.rec);
       int v = 0;
       DSXI1(JGET, t.tab, t.rec, t.fInt, v);
     }},
};

INSTANTIATE_TEST_SUITE_P(Checks, DsxMisuse, ::testing::ValuesIn(kMisuse),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- below check level 5 the fields are not checked ----

class DsxLevel2Test : public DsxTest {
 protected:
  // Only the level differs; tables, fields and records come from DsxTest, so the results can be
  // compared directly with those at level 5.
  int checkLevel() const override { return 2; }
};

TEST_F(DsxLevel2Test, WrongClassAndLengthAreNotCheckedButSpansStillBound) {
  int i = 0x3f800000;  // the bits of 1.0f
  DSXI1(JPUT, tab, rec, fInt, i);
  float r = 0;
  // The real entry copies the word of the integer field without conversion, so the bits come out
  // as 1.0f. A conversion would have given about 1.07e9.
  EXPECT_FALSE(exitCodeOf([&] { DSXR1(JGET, tab, rec, fInt, r); }).has_value());
  EXPECT_EQ(r, 1.0f);
  std::array<int, 4> a{};
  int n = 0;
  // A count of 0 for this fixed array ends the program from level 3 upwards, but here the call
  // returns.
  EXPECT_FALSE(exitCodeOf([&] { DSXIA1(JPUT, tab, rec, fIar, a, 4, n); }).has_value());
  // No access count below level 4.
  const int before = dsRca(tab, ds::rNAREC);
  DSXI1(JGET, tab, rec, fInt, i);
  EXPECT_EQ(dsRca(tab, ds::rNAREC), before);
}

// Level 3 checks the lengths but not the fields; level 4 counts the access.
class DsxLevel3Test : public DsxTest {
 protected:
  int checkLevel() const override { return 3; }
};

TEST_F(DsxLevel3Test, LengthsAreCheckedButFieldsAreNot) {
  float r = 0;
  EXPECT_FALSE(exitCodeOf([&] { DSXR1(JGET, tab, rec, fInt, r); }).has_value());
  const int before = dsRca(tab, ds::rNAREC);
  int i = 0;
  DSXI1(JGET, tab, rec, fInt, i);
  EXPECT_EQ(dsRca(tab, ds::rNAREC), before);
  std::array<int, 4> a{};
  int n = 0;
  // The same put that passes at level 2 ends the program here, although the wrong class above was
  // accepted.
  EXPECT_EQ(exitCodeOf([&] { DSXIA1(JPUT, tab, rec, fIar, a, 4, n); }), 1);
  EXPECT_TRUE(emitted("Illegal array length"));
}

class DsxLevel4Test : public DsxTest {
 protected:
  int checkLevel() const override { return 4; }
};

TEST_F(DsxLevel4Test, AccessIsCountedWithoutFieldChecks) {
  // The count is taken after SetUp and compared as a difference, so accesses made while preparing
  // the records do not matter.
  const int before = dsRca(tab, ds::rNAREC);
  float r = 0;
  EXPECT_FALSE(exitCodeOf([&] { DSXR1(JGET, tab, rec, fInt, r); }).has_value());
  EXPECT_EQ(dsRca(tab, ds::rNAREC), before + 1);
}

}  // namespace
}  // namespace wr::test
