// tests/database/dedyar_test.cpp: dynamic arrays in slices, texts, lengths, deletion, walks.
#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "database/ds_internal.h"
#include "database/ds_layers_fixture.h"

namespace wr::test {
namespace {

// Exercises dynamic arrays: a six-integer header in a record's field points to a chain of value
// records in table VAR, and the DEDY routines append, put, get, replace, measure and delete
// through that header. SetUp defines table ARR with one dynamic field of each kind and table PLN
// with none, enters their names, then makes the one ARR record most tests start from. The helpers
// read the header and follow the chain directly, so storage is checked apart from the values a get
// returns. N is passed by reference and comes back changed, so tests set it again where its value
// matters.
class DedyarTest : public DsLayerTest {
 protected:
  void SetUp() override {
    DsLayerTest::SetUp();
    arr = table("ARR");
    fNum = field("ARR.NUM", JIVAR);
    const std::string blank = padded("", 72);
    DEDYNF(fRea, padded("ARR.REA", 16), JRARD, blank);
    DEDYNF(fInt, padded("ARR.INT", 16), JIARD, blank);
    DEDYNF(fDbl, padded("ARR.DBL", 16), JDARD, blank);
    DEDYNF(fChr, padded("ARR.CHR", 16), JCARD, blank);
    pln = table("PLN");
    field("PLN.NUM", JIVAR);
    int st = 0;
    // Names are entered only after the tables and fields exist, and entry has to come before the
    // ARR record is made and before anything is looked up by name.
    DEDCID(st);
    ASSERT_EQ(st, 0);
    var = lookUp("VAR");
    rec = newArrRecord();
    // Several tests expect no captured lines, or an exact number of them, so whatever set-up
    // printed is dropped here.
    capturedLines().clear();
  }
  int newArrRecord() {
    int r = JNOADR, st = 0;
    DEDYRN(arr, r, st);
    EXPECT_EQ(st, 0);
    return r;
  }
  // Counts the value records of the whole VAR table, not those of one array. A chain left behind
  // by a replace or a delete therefore shows up as a surplus.
  int varRecords() const {
    int n = 0;
    DSNREC(var, n);
    return n;
  }
  // The six integers are the kind, the first value record, the VAR table number, the VAR field
  // holding the values, the element count and the last value record. An empty array has JNOADR for
  // both records and 0 for the count.
  std::array<int, 6> header(int r, int f) const {
    std::array<int, 6> h{};
    int n = 0;
    DSXIA1(JGET, arr, r, f, h, 6, n);
    return h;
  }
  // Values held by each value record of a numeric chain.
  std::vector<int> recordSizes(int r, int f) const {
    // The chain starts at h[1] and h[3] tells which VAR field to measure, so the same walk serves
    // integers, reals and doubles.
    const auto h = header(r, f);
    const int point = lookUp("VAR.POINT");
    std::vector<int> sizes;
    for (int v = h[1]; v != JNOADR;) {
      int h0 = 0, h1 = 0;
      DSXVLN(var, v, h[3], h0, h1);
      sizes.push_back(h1);
      // Reads the link to the next record into v itself, which is why the loop has no step of its
      // own. A JNOADR link ends the walk.
      DSXI1(JGET, var, v, point, v);
    }
    return sizes;
  }
  // The value at 1-based position p is p + offset, so a wrong element shows where it came from:
  // with the default offset position 4999 holds 4999.5. Different offsets tell two arrays apart at
  // the same position.
  std::vector<float> reals(int n, float offset = 0.5f) const {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(i + 1) + offset;
    return v;
  }

  int arr = 0, pln = 0, var = 0, rec = 0;
  int fNum = 0, fRea = 0, fInt = 0, fDbl = 0, fChr = 0;
};

TEST_F(DedyarTest, FreshHeaderOfEachKind) {
  const int point = lookUp("VAR.POINT");
  EXPECT_GT(point, 0);
  // The fourth header entry ties the array's kind to the VAR field that will hold its values:
  // VAR.REA for reals, and likewise VAR.INT, VAR.DBL and VAR.CHR below.
  EXPECT_EQ(header(rec, fRea), (std::array<int, 6>{JRARD, JNOADR, var, lookUp("VAR.REA"), 0, JNOADR}));
  EXPECT_EQ(header(rec, fInt)[3], lookUp("VAR.INT"));
  EXPECT_EQ(header(rec, fDbl)[3], lookUp("VAR.DBL"));
  EXPECT_EQ(header(rec, fChr)[3], lookUp("VAR.CHR"));
}

// One append of 12000 reals is split into value records of at most 5000, giving 5000, 5000 and
// 2000. The header count still reports the array as a whole.
TEST_F(DedyarTest, RealsAppendInRecordsOf5000AndReadInSlices) {
  std::vector<float> v = reals(12000);
  int n = 12000;
  DEDYAR(JAPP, arr, rec, fRea, 0, n, v);
  EXPECT_EQ(recordSizes(rec, fRea), (std::vector<int>{5000, 5000, 2000}));
  int count = 0;
  DEDYLN(arr, rec, fRea, count);
  EXPECT_EQ(count, 12000);
  // Positions count from 1. A get of 3 at 4999 takes two values from the first record and one from
  // the second. N 0 at 11001 gives 12000 - 11001 + 1 = 1000 values. With IPOS 0 the requested 5 is
  // ignored and all 12000 are delivered.
  const struct {
    int ipos, n, wantN;
    float first;
  } cases[] = {
      {4999, 3, 3, 4999.5f},    // across the first two records
      {0, 5, 12000, 1.5f},      // IPOS 0: everything
      {11001, 0, 1000, 11001.5f},  // N 0: to the end
      {12000, 1, 1, 12000.5f},
  };
  for (const auto& c : cases) {
    std::vector<float> out(12000, -1.0f);
    // N is both the requested and the delivered count, so the constant case entry is copied first.
    int m = c.n;
    DEDYAR(JGET, arr, rec, fRea, c.ipos, m, out);
    ASSERT_EQ(m, c.wantN) << c.ipos;
    const int from = c.ipos == 0 ? 1 : c.ipos;
    for (int i = 0; i < m; ++i)
      ASSERT_EQ(out[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(from - 1 + i)]) << c.ipos;
    // The element just after the slice must still hold the -1 fill. When all 12000 are read there
    // is no such element: the index wraps to 0 and the first value, 1.5, is expected instead.
    EXPECT_EQ(out[static_cast<std::size_t>(m) % out.size()], m == 12000 ? 1.5f : -1.0f);
  }
  EXPECT_TRUE(capturedLines().empty());
}

TEST_F(DedyarTest, RefusedSlicesLeaveTheArray) {
  std::vector<float> v = reals(10);
  int n = 10;
  // An empty array can only be started at position 1. The refusal comes before any value record is
  // made, hence the zero count below.
  DEDYAR(JPUT, arr, rec, fRea, 2, n, v);
  EXPECT_TRUE(emitted("ERROR: JPUT, Creating a new record with wrong IPOS"));
  EXPECT_EQ(varRecords(), 0);
  std::vector<float> big = reals(12000);
  n = 12000;
  DEDYAR(JPUT, arr, rec, fRea, 1, n, big);  // JPUT on an empty array appends from 1
  n = 10;
  // Positions 11995 to 12004 would be needed but the array ends at 12000. The put is refused as a
  // whole and not cut short: the last read finds 11995.5, where a partial put would have left 1.5.
  DEDYAR(JPUT, arr, rec, fRea, 11995, n, v);
  EXPECT_TRUE(emitted("ERROR: JPUT, Storing beyond the allocated area"));
  std::vector<float> out(5);
  n = 1;
  DEDYAR(JGET, arr, rec, fRea, 12001, n, out);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(emitted("ERROR: REQUESTED LENGTH OF DATA IS TOO BIG"));
  n = 1;
  DEDYAR(JGET, arr, rec, fRea, 11995, n, out);
  EXPECT_EQ(out[0], 11995.5f);
}

// The patch covers positions 4995 to 5004, six values in the first record and four in the second.
// The read back starts one position earlier and ends one later, so a put that is off by one is
// seen at 4994 or 5005.
TEST_F(DedyarTest, PutOverwritesAcrossRecordsAndReplaceLeavesOneRecord) {
  std::vector<float> v = reals(12000);
  int n = 12000;
  DEDYAR(JAPP, arr, rec, fRea, 0, n, v);
  std::vector<float> patch(10, -3.0f);
  n = 10;
  DEDYAR(JPUT, arr, rec, fRea, 4995, n, patch);
  std::vector<float> out(12);
  n = 12;
  DEDYAR(JGET, arr, rec, fRea, 4994, n, out);
  EXPECT_EQ(out[0], 4994.5f);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], -3.0f);
  EXPECT_EQ(out[11], 5005.5f);

  std::vector<float> three{7, 8, 9};
  n = 3;
  // Operation code 5 replaces the whole array: the old chain goes and the new values are appended
  // to an empty one. The VAR count falling from three to one shows that the old records were
  // deleted and not just unlinked.
  DEDYAR(5, arr, rec, fRea, 0, n, three);
  EXPECT_EQ(varRecords(), 1);
  EXPECT_EQ(recordSizes(rec, fRea), std::vector<int>{3});
  n = 0;
  std::vector<float> got(3);
  DEDYAR(JGET, arr, rec, fRea, 0, n, got);
  EXPECT_EQ(got, three);
}

// The same slices for every numeric kind: appends of 7, reads of 5 that
// cross value records, then one get of all.
template <typename T, typename Fn>
void roundTrip(int arr, int rec, int fld, Fn access) {
  // The model of the whole array. The three parts hold 0 to 6, 100 to 106 and 200 to 206, so
  // values from different appends cannot be confused.
  std::vector<T> all;
  for (int part = 0; part < 3; ++part) {
    std::vector<T> v(7);
    for (int i = 0; i < 7; ++i) v[static_cast<std::size_t>(i)] = static_cast<T>(part * 100 + i);
    all.insert(all.end(), v.begin(), v.end());
    int n = 7;
    access(JAPP, arr, rec, fld, 0, n, std::span<T>(v));
  }
  // The slices start at 1, 6, 11 and 16. With records of seven, the second (6 to 10) crosses from
  // the first record to the second, and the third (11 to 15) from the second to the third.
  for (int ipos = 1; ipos <= 16; ipos += 5) {
    std::vector<T> out(5);
    int n = 5;
    access(JGET, arr, rec, fld, ipos, n, std::span<T>(out));
    ASSERT_EQ(n, 5);
    for (int i = 0; i < n; ++i)
      ASSERT_EQ(out[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(ipos - 1 + i)]);
  }
  std::vector<T> out(21);
  int n = 0;
  access(JGET, arr, rec, fld, 0, n, std::span<T>(out));
  EXPECT_EQ(n, 21);
  EXPECT_EQ(out, all);
  // A slice past the end delivers what there is (and is reported).
  n = 5;
  // Position 21 is the last one, so only one of the five requested values exists. This call causes
  // the one message per kind that the calling test counts.
  access(JGET, arr, rec, fld, 21, n, std::span<T>(out));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(out[0], all[20]);
}

TEST_F(DedyarTest, IntegersRealsAndDoublesRoundTripInSlices) {
  roundTrip<int>(arr, rec, fInt, DEDYIA);
  roundTrip<float>(arr, rec, fRea, DEDYAR);
  roundTrip<double>(arr, rec, fDbl, DEDYAD);
  // Three kinds with three appends each make nine value records: an append starts a new record
  // even when the last one is short.
  EXPECT_EQ(varRecords(), 9);
  ASSERT_EQ(capturedLines().size(), 3u);
  for (const std::string& l : capturedLines())
    EXPECT_NE(l.find("ERROR: REQUESTED LENGTH OF DATA IS TOO BIG"), std::string::npos);
}

TEST_F(DedyarTest, GetStopsAtTheCallersSpan) {
  std::vector<int> v(50);
  std::iota(v.begin(), v.end(), 1);
  int n = 50;
  DEDYIA(JAPP, arr, rec, fInt, 0, n, v);
  std::array<int, 12> buf{};
  buf.fill(-1);
  n = 40;
  // N asks for 40 values, and 48 are there from position 3, but the span has room for 10. N comes
  // back as 10, the last value is 3 + 9 = 12, and the element beyond the span keeps its -1.
  DEDYIA(JGET, arr, rec, fInt, 3, n, std::span<int>(buf).first(10));
  EXPECT_EQ(n, 10);
  EXPECT_EQ(buf[9], 12);
  EXPECT_EQ(buf[10], -1);
}

TEST_F(DedyarTest, WrongKindIsRefusedAndReplaceKeepsTheValues) {
  std::vector<int> v{1, 2, 3};
  int n = 3;
  DEDYIA(JAPP, arr, rec, fInt, 0, n, v);
  std::vector<float> r{1};
  n = 1;
  // The kind has to be checked before the old chain is deleted. If a replace deleted first, this
  // refused call would lose the three integers counted at the end.
  DEDYAR(5, arr, rec, fInt, 0, n, r);
  EXPECT_TRUE(emitted("ERROR: DEDYAR can only access REAL fields"));
  DEDYIA(JGET, arr, rec, fRea, 0, n, v);
  EXPECT_TRUE(emitted("ERROR: DEDYIA can only access integer fields"));
  int count = 0;
  DEDYLN(arr, rec, fInt, count);
  EXPECT_EQ(count, 3);
}

// Unlike numbers, texts take one value record per element, so four elements of eight characters
// make four VAR records from a single append.
TEST_F(DedyarTest, TextsAreOneRecordPerElement) {
  std::string four = "AAAAAAAABBBBBBBBCCCCCCCCDDDDDDDD";
  int n = 4;
  DEDYAC(JAPP, arr, rec, fChr, 0, n, TextArray(std::span<char>(four), 8));
  EXPECT_EQ(varRecords(), 4);
  std::string shortBuf(12, '?');
  n = 2;
  // Stored elements have eight characters and the caller's have six. The get delivers nothing,
  // with N set to 0, and does not truncate the texts.
  DEDYAC(JGET, arr, rec, fChr, 1, n, TextArray(std::span<char>(shortBuf), 6));
  EXPECT_TRUE(emitted("ERROR: JGET, An entry in the array is too short"));
  EXPECT_EQ(n, 0);
  // Longer elements are blank-padded; N is cut at the end of the array.
  std::vector<std::string> got(4, std::string(10, '?'));
  // From element 2 of 4 there are three left, so N goes from 9 to 3 and the fourth string keeps
  // its question marks.
  n = 9;
  DEDYAC(JGET, arr, rec, fChr, 2, n, TextArray(std::span<std::string>(got)));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(got[0], "BBBBBBBB  ");
  EXPECT_EQ(got[2], "DDDDDDDD  ");
  EXPECT_EQ(got[3], std::string(10, '?'));
  // Overwrite elements 2 and 3.
  std::string two = "XXXXXXXXYYYYYYYY";
  n = 2;
  DEDYAC(JPUT, arr, rec, fChr, 2, n, TextArray(std::span<char>(two), 8));
  std::string all(32, ' ');
  n = 0;
  DEDYAC(JGET, arr, rec, fChr, 0, n, TextArray(std::span<char>(all), 8));
  EXPECT_EQ(n, 4);
  EXPECT_EQ(all, "AAAAAAAAXXXXXXXXYYYYYYYYDDDDDDDD");
}

TEST_F(DedyarTest, TextRefusals) {
  std::string one = "ABCDEFGH";
  int n = 0;
  // Zero means "everything" or "to the end" for a get, but a text put needs an explicit count.
  DEDYAC(JPUT, arr, rec, fChr, 1, n, TextArray(std::span<char>(one), 8));
  EXPECT_TRUE(emitted("ERROR: JPUT, N is ZERO"));
  n = 1;
  DEDYAC(JAPP, arr, rec, fChr, 0, n, TextArray(std::span<char>(one), 8));
  std::string nine = "123456789";
  n = 1;
  // A put over an existing element must match its stored length: nine characters over eight are
  // refused and not cut.
  DEDYAC(JPUT, arr, rec, fChr, 1, n, TextArray(std::span<char>(nine), 9));
  EXPECT_TRUE(emitted("ERROR: JPUT, An entry in the array has wrong length"));
  std::vector<float> r(1);
  DEDYAR(JGET, arr, rec, fChr, 0, n, r);
  EXPECT_TRUE(emitted("ERROR: DEDYAR can only access REAL fields"));
  DEDYAC(JGET, arr, rec, fRea, 0, n, TextArray(std::span<char>(one), 8));
  EXPECT_TRUE(emitted("ERROR: DEDYAC can only access Character fields"));
}

// For a dynamic field the first two lengths are 0 and -1 while it is empty, and both 7 after seven
// values are appended. An ordinary field has no such lengths and gives JNONE.
TEST_F(DedyarTest, FieldLengthsOfDynamicAndOrdinaryFields) {
  int nu = 0, nd = 0, su = 0, sd = 0;
  DEDYFL(arr, rec, fRea, nu, nd, su, sd);
  EXPECT_EQ(nu, 0);
  EXPECT_EQ(nd, -1);
  std::vector<float> v = reals(7);
  int n = 7;
  DEDYAR(JAPP, arr, rec, fRea, 0, n, v);
  DEDYFL(arr, rec, fRea, nu, nd, su, sd);
  EXPECT_EQ(nu, 7);
  EXPECT_EQ(nd, 7);
  DEDYFL(arr, rec, fNum, nu, nd, su, sd);
  EXPECT_EQ(nu, JNONE);
  EXPECT_EQ(sd, JNONE);
}

TEST_F(DedyarTest, DeletingChainsAndRecords) {
  DEDYFR(arr, rec, fRea);  // empty: only the header is written again
  EXPECT_EQ(header(rec, fRea)[4], 0);
  std::vector<float> v = reals(6000);
  int n = 6000;
  DEDYAR(JAPP, arr, rec, fRea, 0, n, v);
  std::vector<int> iv{1, 2};
  n = 2;
  DEDYIA(JAPP, arr, rec, fInt, 0, n, iv);
  // The 6000 reals take two records (5000 and 1000) and the two integers one. Deleting the ARR
  // record must release the chains of both fields as well as the record itself.
  EXPECT_EQ(varRecords(), 3);
  DEDYRD(arr, rec);
  EXPECT_EQ(varRecords(), 0);
  int count = 0;
  DSNREC(arr, count);
  EXPECT_EQ(count, 0);
  const int p = newRecord(pln);
  // The same delete also has to work for a table that has no dynamic field.
  DEDYRD(pln, p);
  DSNREC(pln, count);
  EXPECT_EQ(count, 0);
}

// Slice reads of two arrays interleaved, one replaced in between: the
// position cache never serves a stale record.
TEST_F(DedyarTest, InterleavedSlicesAfterChanges) {
  const int rec2 = newArrRecord();
  std::vector<float> a = reals(11000, 0.25f), b = reals(11000, 0.75f);
  int n = 11000;
  DEDYAR(JAPP, arr, rec, fRea, 0, n, a);
  n = 11000;
  DEDYAR(JAPP, arr, rec2, fRea, 0, n, b);
  std::vector<float> out(100);
  for (int ipos = 1; ipos <= 11000; ipos += 1000) {
    for (int r : {rec, rec2}) {
      n = 100;
      DEDYAR(JGET, arr, r, fRea, ipos, n, out);
      ASSERT_EQ(out[0], (r == rec ? a : b)[static_cast<std::size_t>(ipos - 1)]);
    }
    // The replacement comes after both arrays were read at 6001, so a remembered position in the
    // old chain exists at that moment. The reads from 7001 on must give the .125 values of the new
    // chain, and the model is switched to match.
    if (ipos == 6001) {
      std::vector<float> c = reals(11000, 0.125f);
      n = 11000;
      DEDYAR(5, arr, rec, fRea, 0, n, c);
      a = c;
    }
  }
}

// Arrays grown a few values at a time, appends to each in turn: the
// values of the last record are reached from the header's last record and
// the rest by the walk, and slices that cross into the last record, start
// in it or end at the array's end all hold what was appended and put.
TEST_F(DedyarTest, SlicesAtTheEndOfArraysGrownInTurn) {
  const int rec2 = newArrRecord();
  std::vector<float> a, b;
  const int sizes[] = {3, 1, 4, 1, 5};
  for (const int c : sizes) {
    for (int r : {rec, rec2}) {
      std::vector<float>& model = r == rec ? a : b;
      std::vector<float> part(static_cast<std::size_t>(c));
      // The model's size does not change during this loop, so all elements get the value of the
      // first new position; the next line then counts up from it. Position p thus holds p + 0.25
      // in one array and p + 0.75 in the other.
      for (float& x : part) x = static_cast<float>(model.size() + 1) + (r == rec ? 0.25f : 0.75f);
      for (std::size_t i = 1; i < part.size(); ++i) part[i] = part[0] + static_cast<float>(i);
      int n = c;
      DEDYAR(JAPP, arr, r, fRea, 0, n, part);
      model.insert(model.end(), part.begin(), part.end());
      // The last value as stored, read after the other array grew.
      float last = 0.0f;
      n = 1;
      // Reads the other array, not the one just grown. In the very first round that array is still
      // empty and IPOS is 0; the result is then not compared, but the call must not print a
      // message either.
      DEDYAR(JGET, arr, r == rec ? rec2 : rec, fRea, static_cast<int>((r == rec ? b : a).size()), n,
             std::span<float>(&last, 1));
      if (!(r == rec ? b : a).empty()) {
        ASSERT_EQ(last, (r == rec ? b : a).back());
      }
    }
  }
  ASSERT_EQ(recordSizes(rec, fRea), (std::vector<int>{3, 1, 4, 1, 5}));
  // Values 10..14 in the last record: put the last two.
  std::vector<float> two{-1.0f, -2.0f};
  int n = 2;
  DEDYAR(JPUT, arr, rec, fRea, 13, n, two);
  // Only the first array is changed. The cases below read both, so a put that reached the other
  // array's last record would be noticed.
  a[12] = -1.0f;
  a[13] = -2.0f;
  // The last record holds positions 10 to 14. {14, 1} and {10, 5} stay inside it, {9, 3} enters it
  // from the one-value record before, and {8, 7} touches three records. {12, 0} runs to the end
  // and gives 14 - 12 + 1 = 3 values.
  const struct {
    int ipos, n;
  } cases[] = {{14, 1}, {10, 5}, {12, 0}, {9, 3}, {8, 7}, {1, 14}, {5, 0}};
  for (const auto& c : cases) {
    for (int r : {rec, rec2}) {
      const std::vector<float>& model = r == rec ? a : b;
      std::vector<float> out(20, 0.0f);
      int m = c.n;
      DEDYAR(JGET, arr, r, fRea, c.ipos, m, out);
      const int want = c.n == 0 ? 14 - c.ipos + 1 : c.n;
      ASSERT_EQ(m, want) << c.ipos;
      for (int i = 0; i < m; ++i)
        ASSERT_EQ(out[static_cast<std::size_t>(i)], model[static_cast<std::size_t>(c.ipos - 1 + i)])
            << c.ipos << " " << i;
    }
  }
  EXPECT_TRUE(capturedLines().empty());
}

// A double array on a file in a block that must replace pages: its value
// records (5000 doubles) are longer than a page. Slices are moved in place
// while a record's pages are in memory and through the checked access when
// they are not; either way they hold the values put, read forwards and back.
class DedyarPagingTest : public DsFixtureBase {
 protected:
  void SetUp() override {
    DsFixtureBase::SetUp();
    startMessages(captureLine, true);
    DSINIT(51, 4, 4, 8, 5, 6, 6, 20 * 4096);
    int mxdir = 4, st = 0;
    DSDBFO(9, JNEW, dir_.file("dyn.MOD"), mxdir, st);
    ASSERT_EQ(st, 0);
    std::string text = padded("Paging", 80);
    int mxtab = 16, mxfld = 48, msdir = 0;
    DSDIRO(9, 1, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
    ASSERT_EQ(st, 0);
    // The name dictionary and then the dynamic-array tables are set up in the new directory before
    // any table of the test is defined.
    DEDIDT(st);
    DEDYDT(st);
    tab = table("ARR");
    DEDYNF(fld, padded("ARR.DBL", 16), JDARD, padded("", 72));
    DEDCID(st);
    DEDYRN(tab, rec, st);
    ASSERT_EQ(st, 0);
  }
  int tab = 0, fld = 0, rec = 0;
};

TEST_F(DedyarPagingTest, SlicesOfRecordsLongerThanAPage) {
  // 60000 doubles fill twelve value records of 5000. Since 777 does not divide 5000, some slices
  // cross a record boundary: the one starting at 4663 ends at 5439.
  constexpr int kCount = 60000, kSlice = 777;
  std::vector<double> model(kCount);
  for (int i = 0; i < kCount; ++i) model[static_cast<std::size_t>(i)] = 0.5 * i + 1;
  int n = kCount;
  DEDYAD(JAPP, tab, rec, fld, 0, n, model);
  // Negates one slice of 777 and leaves the next two alone, so changed and unchanged stretches
  // alternate. A put written to a wrong position breaks the sign pattern as well as the values.
  for (int ipos = 1; ipos <= kCount; ipos += 3 * kSlice) {
    int m = std::min(kSlice, kCount - ipos + 1);
    std::vector<double> part(model.begin() + ipos - 1, model.begin() + ipos - 1 + m);
    for (double& x : part) x = -x;
    std::copy(part.begin(), part.end(), model.begin() + ipos - 1);
    DEDYAD(JPUT, tab, rec, fld, ipos, m, part);
  }
  const auto check = [&](int ipos) {
    std::vector<double> out(kSlice, 0.0);
    // The last forward slice starts at 59830, where only 171 values are left. Asking for no more
    // than that keeps the get from reporting a length that is too big.
    const int want = std::min(kSlice, kCount - ipos + 1);
    int m = want;
    DEDYAD(JGET, tab, rec, fld, ipos, m, out);
    ASSERT_EQ(m, want) << ipos;
    for (int i = 0; i < m; ++i)
      ASSERT_EQ(out[static_cast<std::size_t>(i)], model[static_cast<std::size_t>(ipos - 1 + i)]) << ipos + i;
  };
  for (int ipos = 1; ipos <= kCount; ipos += kSlice) check(ipos);
  for (int ipos = kCount - kSlice + 1; ipos >= 1; ipos -= 5 * kSlice) check(ipos);
  // Holds the test to its purpose: if no pages had to be moved, the comparisons above could pass
  // without using the access for pages out of memory.
  EXPECT_GT(dsW(ds::cFLPAG), 40);
  EXPECT_TRUE(capturedLines().empty());
}

TEST_F(DedyarTest, HeaderOfAnotherKindIsReported) {
  // Here the field comes before the record, the other way round from the slice routines. The
  // unsupported kind is reported, yet the header is still written with it.
  DEDYIF(arr, fInt, rec, JIVAR);
  EXPECT_TRUE(emitted("DEDYIF only implements JIARD,JRARD,JDARD,JCARD"));
  EXPECT_EQ(header(rec, fInt)[0], JIVAR);
}

TEST_F(DedyarTest, TooManyFieldsEndTheProgram) {
  std::string text = padded("Big", 80);
  int mxtab = 10, mxfld = 600, msdir = 0, st = 0;
  DSDIRO(0, 7, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
  ASSERT_EQ(st, 0);
  // The routine ends the program instead of returning a status, so it runs inside exitCodeOf,
  // which hands back the exit code for comparison.
  EXPECT_EQ(exitCodeOf([] {
              int s = 0;
              DEDYDT(s);
            }),
            1);
  EXPECT_TRUE(emitted("ERROR from dedydf, to many fields"));
}

TEST_F(DedyarTest, TextPutNeedsIposOneOnAnEmptyArrayAndReplaceStartsAgain) {
  std::string four = "AAAAAAAABBBBBBBBCCCCCCCCDDDDDDDD";
  int n = 4;
  DEDYAC(JPUT, arr, rec, fChr, 2, n, TextArray(std::span<char>(four), 8));
  EXPECT_TRUE(emitted("ERROR: JPUT, Creating a new record with wrong IPOS"));
  EXPECT_EQ(varRecords(), 0);
  n = 4;
  DEDYAC(JPUT, arr, rec, fChr, 1, n, TextArray(std::span<char>(four), 8));
  EXPECT_EQ(varRecords(), 4);
  std::string two = "XXXXXXXXYYYYYYYY";
  n = 2;
  // Replacing four elements by two leaves two VAR records in all, and the header must again name a
  // first and a last record and count 2.
  DEDYAC(5, arr, rec, fChr, 0, n, TextArray(std::span<char>(two), 8));
  EXPECT_EQ(varRecords(), 2);
  int count = 0;
  DEDYLN(arr, rec, fChr, count);
  EXPECT_EQ(count, 2);
  std::string all(16, ' ');
  n = 0;
  DEDYAC(JGET, arr, rec, fChr, 0, n, TextArray(std::span<char>(all), 8));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(all, two);
  const auto h = header(rec, fChr);
  EXPECT_NE(h[1], JNOADR);
  EXPECT_NE(h[5], JNOADR);
  EXPECT_EQ(h[4], 2);
}

TEST_F(DedyarTest, OtherOperationCodesDoNothing) {
  std::vector<float> v = reals(3);
  std::vector<int> iv{1, 2, 3};
  std::string t = "ABCDEFGH";
  // None of these codes is a get, put, append or replace. The calls must leave N, the caller's
  // values and the VAR table alone, and do so without a message.
  for (int op : {0, 3, 4, 7}) {
    int n = 3;
    DEDYAR(op, arr, rec, fRea, 1, n, v);
    DEDYIA(op, arr, rec, fInt, 1, n, iv);
    n = 1;
    DEDYAC(op, arr, rec, fChr, 1, n, TextArray(std::span<char>(t), 8));
    EXPECT_EQ(n, 1) << op;
  }
  EXPECT_EQ(varRecords(), 0);
  EXPECT_TRUE(capturedLines().empty());
  EXPECT_EQ(v, reals(3));
}

// A variable-length record of a table with a dynamic field: its variable
// field gets its size and its dynamic field a fresh header.
TEST_F(DedyarTest, VariableRecordWithDynamicFields) {
  const int vrt = table("VRT");
  const int val = field("VRT.VAL", JIARV);
  int dyn = 0;
  DEDYNF(dyn, padded("VRT.DYN", 16), JIARD, padded("", 72));
  int st = 0;
  DEDCID(st);
  ASSERT_EQ(st, 0);
  // The two arrays run in parallel: the variable field val is to get room for 5 values. The
  // dynamic field is not listed and still receives its header.
  const std::array<int, 1> sizes{5}, ids{val};
  int r = JNOADR;
  DEDYRV(vrt, 1, sizes, ids, r, st);
  ASSERT_EQ(st, 0);
  std::array<int, 6> h{};
  int n = 0;
  DSXIA1(JGET, vrt, r, dyn, h, 6, n);
  EXPECT_EQ(h, (std::array<int, 6>{JIARD, JNOADR, var, lookUp("VAR.INT"), 0, JNOADR}));
  int h0 = 0, h1 = 0;
  DSXVLN(vrt, r, val, h0, h1);
  // The first length is the room given to the field and the second what it holds; -1 means that
  // nothing has been stored yet.
  EXPECT_EQ(h0, 5);
  EXPECT_EQ(h1, -1);
  // The first dictionary record of a table's fields names one of them.
  int first = 0;
  DEDYTF(vrt, first);
  ASSERT_NE(first, JNOADR);
  const DictNumbers d = dictNumbers();
  std::array<int, 3> tbl{};
  DSXIA1(JGET, d.idTab, first, d.tblField, tbl, 3, n);
  EXPECT_EQ(tbl[0], vrt);
  EXPECT_EQ(tbl[1], val);
  const int bare = table("BAR");
  DEDCID(st);
  DEDYTF(bare, first);  // a table without fields
  EXPECT_EQ(first, JNOADR);
  // Table number 0 gives the same JNOADR as a table without fields, so callers have one result to
  // test for.
  DEDYTF(0, first);
  EXPECT_EQ(first, JNOADR);
}

// Tables beyond the 256 cached ones are found by walking on in the dictionary.
TEST_F(DedyarTest, DynamicFieldsOfATableBeyondTheCachedOnes) {
  std::string text = padded("Wide", 80);
  int mxtab = 300, mxfld = 144, msdir = 0, st = 0;
  DSDIRO(0, 6, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
  ASSERT_EQ(st, 0);
  DEDIDT(st);
  DEDYDT(st);
  int low = 0;
  DSTAB(low, padded("LOW", 16), JINIT, padded("", 72));
  field("LOW.NUM", JIVAR);
  // A nonzero number asks for that very table number, while the 0 given for LOW leaves the choice
  // to the call. The assertion below makes sure that HIGH really lies past the cached range.
  int high = 280;
  DSTAB(high, padded("HIGH", 16), JINIT, padded("", 72));
  ASSERT_EQ(high, 280);
  const int num = field("HIGH.NUM", JIVAR);
  int dyn = 0;
  DEDYNF(dyn, padded("HIGH.DYN", 16), JRARD, padded("", 72));
  DEDCID(st);
  ASSERT_EQ(st, 0);
  int first = JNOADR;
  DEDYTF(high, first);
  ASSERT_NE(first, JNOADR);
  const DictNumbers d = dictNumbers();
  std::array<int, 3> tbl{};
  int n = 0;
  DSXIA1(JGET, d.idTab, first, d.tblField, tbl, 3, n);
  EXPECT_EQ(tbl[0], high);
  // HIGH.NUM was defined before HIGH.DYN, and it is the one the first dictionary record names.
  EXPECT_EQ(tbl[1], num);
  int r = JNOADR;
  DEDYRN(high, r, st);
  ASSERT_EQ(st, 0);
  std::array<int, 6> h{};
  DSXIA1(JGET, high, r, dyn, h, 6, n);
  EXPECT_EQ(h[0], JRARD);
  EXPECT_EQ(h[3], lookUp("VAR.REA"));
  // Number 299 is within the directory's 300 tables but was never defined, so the walk through the
  // dictionary has to end without a match.
  DEDYTF(299, first);
  EXPECT_EQ(first, JNOADR);
}

// Without a name dictionary in the current directory nothing is measured.
TEST_F(DedyarTest, FieldLengthsNeedTheDictionary) {
  std::string text = padded("Bare", 80);
  int mxtab = 8, mxfld = 16, msdir = 0, st = 0;
  DSDIRO(0, 5, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
  ASSERT_EQ(st, 0);
  const int t = table("BAR");
  const int f = field("BAR.NUM", JIARF, 3);
  const int r = newRecord(t);
  int nu = -9, nd = -9, su = -9, sd = -9;
  // The outputs are not even set to JNONE, as they are for an ordinary field when the dictionary
  // exists: all four keep their -9.
  DEDYFL(t, r, f, nu, nd, su, sd);
  EXPECT_EQ((std::array<int, 4>{nu, nd, su, sd}), (std::array<int, 4>{-9, -9, -9, -9}));
}

// ---- record walks ----

TEST_F(DedyarTest, RecordWalksForwardAndBackward) {
  int r = JNOADR;
  DSADAD(pln, JALLNX, r);
  EXPECT_EQ(r, JNOADR);  // empty table
  const std::array<int, 3> recs{newRecord(pln), newRecord(pln), newRecord(pln)};
  std::vector<int> fwd, back;
  // Starting from JNOADR gives the first record in the chosen direction, and JNOADR comes back
  // after the last. The call in the loop's first part makes that initial step.
  for (r = JNOADR, DSADAD(pln, JALLNX, r); r != JNOADR; DSADAD(pln, JALLNX, r)) fwd.push_back(r);
  for (r = JNOADR, DSADAD(pln, JALLPV, r); r != JNOADR; DSADAD(pln, JALLPV, r)) back.push_back(r);
  EXPECT_EQ(fwd, (std::vector<int>{recs[0], recs[1], recs[2]}));
  EXPECT_EQ(back, (std::vector<int>{recs[2], recs[1], recs[0]}));

  std::vector<std::pair<int, int>> seen;
  int status = 9;
  // The callback is called in phase 1 before the records, phase 2 for a record and phase 3 at the
  // end. Setting the status to -1 at the middle record stops the walk, so recs[0] is not visited,
  // but phase 3 still runs and the caller receives -1.
  DSRWLK(pln, JNONE, 0, JALLPV, [&](int& phase, int&, int& iarec, int& st) {
    seen.emplace_back(phase, iarec);
    if (phase == 2 && iarec == recs[1]) st = -1;
  }, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                      {1, JNOADR}, {2, recs[2]}, {2, recs[1]}, {3, JNOADR}}));
  seen.clear();
  DSRWLK(pln, JNONE, 0, JALLNX, [&](int& phase, int&, int& iarec, int& st) {
    seen.emplace_back(phase, iarec);
    // A -1 already in phase 1 skips the records altogether; the closing phase 3 call is made all
    // the same.
    if (phase == 1) st = -1;
  }, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, JNOADR}, {3, JNOADR}}));
}

}  // namespace
}  // namespace wr::test
