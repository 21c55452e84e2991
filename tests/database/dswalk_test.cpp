// tests/database/dswalk_test.cpp: record walks along the record chain and along a key
// index, stepping with an illegal direction, and the lengths of every field kind.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "database/dsx.h"
#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

// The first n report lines captured, without the message module's six
// columns of severity stars.
std::vector<std::string> firstLines(std::size_t n) {
  std::vector<std::string> out;
  for (const std::string& l : capturedLines()) {
    if (out.size() == n) break;
    out.push_back(l.compare(0, 6, "      ") == 0 ? l.substr(6) : l);
  }
  return out;
}

// Table KEY: an integer key and a value; five records created with the keys
// 30, 10, 50, 20, 40 in that order.
class DsWalkTest : public DsCoreTest {
 protected:
  void SetUp() override {
    DsCoreTest::SetUp();
    ASSERT_EQ(newDirectory(0, 1), 0);
    tab = table("KEY");
    key = field("KEY.NUM", JIKEY, JNONE, JNONE, 2);
    empty = table("NONE");
    emptyKey = field("NONE.NUM", JIKEY);
    for (int k : {30, 10, 50, 20, 40}) putKey(tab, newRecord(tab), key, k);
    capturedLines().clear();
  }
  int tab = 0, key = 0, empty = 0, emptyKey = 0;
};

struct WalkCase {
  const char* name;
  bool emptyTable;
  bool byKey;     // along the key index, else the record chain
  int direction;
  int stopPhase;  // the routine sets -1 in this phase ...
  int stopKey;    // ... (phase 2: at the record with this key)
  std::vector<int> seen;  // -1 and -3 for phases 1 and 3, else the key
  int status;
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class DsWalk : public DsWalkTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DsWalk, VisitsInOrderAndEndsWithPhaseThree) {
  const WalkCase& c = GetParam();
  const int t = c.emptyTable ? empty : tab;
  const int f = c.emptyTable ? emptyKey : key;
  std::vector<int> seen;
  int st = 99;
  DSRWLK(t, c.byKey ? f : JNONE, 0, c.direction,
         [&](int& phase, int& idtab, int& iarec, int& s) {
           EXPECT_EQ(idtab, t);
           if (phase == 2) {
             seen.push_back(word(iarec, f));
           } else {
             EXPECT_EQ(iarec, JNOADR);
             seen.push_back(-phase);
           }
           if (phase == c.stopPhase && (phase != 2 || seen.back() == c.stopKey)) s = -1;
         },
         st);
  EXPECT_EQ(seen, c.seen);
  EXPECT_EQ(st, c.status);
  EXPECT_EQ(count(t), c.emptyTable ? 0 : 5);
}

const WalkCase kWalks[] = {
    {"key_up", false, true, JALLNX, 0, 0, {-1, 10, 20, 30, 40, 50, -3}, 0},
    {"key_down", false, true, JALLPV, 0, 0, {-1, 50, 40, 30, 20, 10, -3}, 0},
    {"key_up_stopped", false, true, JALLNX, 2, 30, {-1, 10, 20, 30, -3}, -1},
    {"key_down_stopped", false, true, JALLPV, 2, 30, {-1, 50, 40, 30, -3}, -1},
    {"key_stopped_before_the_walk", false, true, JALLNX, 1, 0, {-1, -3}, -1},
    // Only a stop before or during the walk counts.
    {"key_stopped_at_the_end", false, true, JALLPV, 3, 0, {-1, 50, 40, 30, 20, 10, -3}, 0},
    {"chain_down", false, false, JALLPV, 0, 0, {-1, 40, 20, 50, 10, 30, -3}, 0},
    {"key_of_an_empty_table", true, true, JALLPV, 0, 0, {-1, -3}, 0},
    {"chain_of_an_empty_table", true, false, JALLNX, 0, 0, {-1, -3}, 0},
};

INSTANTIATE_TEST_SUITE_P(Walks, DsWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// A walk along the index reads each position after the routine returned:
// a key moved ahead is met again, a record moved behind is not, and a
// record deleted on the way shortens the index below the last position.
TEST_F(DsWalkTest, EachPositionIsReadAfterTheRoutineReturns) {
  std::vector<int> seen;
  int st = 0;
  DSRWLK(tab, key, 0, JALLNX, [&](int& phase, int&, int& iarec, int&) {
    if (phase != 2) return;
    seen.push_back(word(iarec, key));
    if (seen.back() == 10) putKey(tab, iarec, key, 35);  // 20 30 35 40 50
    if (seen.back() == 40) putKey(tab, findInt(tab, key, 20), key, 45);  // 30 35 40 45 50
  }, st);
  EXPECT_EQ(seen, (std::vector<int>{10, 30, 35, 40, 50}));
  EXPECT_EQ(st, 0);
  const auto end = exitCodeOf([&] {
    DSRWLK(tab, key, 0, JALLNX, [&](int& phase, int&, int& iarec, int&) {
      if (phase == 2 && word(iarec, key) == 30) DSRECD(tab, findInt(tab, key, 50));
    }, st);
  });
  EXPECT_EQ(end, 1);
  EXPECT_TRUE(emitted("IXKEY =        5 is out of range 1 to        4"));
}

// The positions ahead are read again after a routine changed an entry: a
// record given a key between the ones still to come is met where it now
// stands.
TEST_F(DsWalkTest, AKeyChangedAheadOfTheWalkIsMetWhereItNowStands) {
  std::vector<int> seen;
  int st = 0;
  DSRWLK(tab, key, 0, JALLNX, [&](int& phase, int&, int& iarec, int&) {
    if (phase != 2) return;
    seen.push_back(word(iarec, key));
    if (seen.back() == 20) putKey(tab, findInt(tab, key, 40), key, 25);  // 10 20 25 30 50
  }, st);
  EXPECT_EQ(seen, (std::vector<int>{10, 20, 25, 30, 50}));
  EXPECT_EQ(st, 0);
}

TEST_F(DsWalkTest, StepsFromNoRecordToTheEndsOfTheChain) {
  int r = JNOADR;
  DSADAD(empty, JALLNX, r);
  EXPECT_EQ(r, JNOADR);
  DSADAD(empty, JALLPV, r);
  EXPECT_EQ(r, JNOADR);
  DSADAD(tab, JALLNX, r);
  EXPECT_EQ(word(r, key), 30);
  DSADAD(tab, JALLPV, r);
  EXPECT_EQ(r, JNOADR);
}

TEST_F(DsWalkTest, AnIllegalDirectionEndsTheProgram) {
  int r = JNOADR;
  DSADAD(tab, JALLNX, r);
  const int first = r;
  EXPECT_EQ(exitCodeOf([&] { DSADAD(tab, 13, r); }), 1);
  const std::vector<std::string> want{"%DS--------FATAL: PROGRAMMING ERROR detected in DSADAD",
                                      std::string(18, ' ') + "Illegal value of JDIRCT =       13"};
  EXPECT_EQ(firstLines(2), want);
  EXPECT_EQ(r, first);
}

// ---- DSFLDL: used and declared lengths of every kind ----

class DsFieldLengthTest : public DsCoreTest {
 protected:
  void SetUp() override {
    DsCoreTest::SetUp();
    ASSERT_EQ(newDirectory(0, 1), 0);
    fix = table("FIX");
    fInt = field("FIX.INT", JIVAR);
    fIky = field("FIX.IKY", JIKEY);
    fDbl = field("FIX.DBL", JDVAR);
    fIar = field("FIX.IAR", JIARF, 4);
    fDar = field("FIX.DAR", JDARF, 2);
    fTxt = field("FIX.TXT", JCVAF, JNONE, 10);
    fCky = field("FIX.CKY", JCKEY, JNONE, 12);
    fCar = field("FIX.CAR", JCAFF, 3, 6);
    var = table("VRT");
    vInt = field("VRT.INT", JIARV);
    vRea = field("VRT.REA", JRARV);
    vDbl = field("VRT.DBL", JDARV);
    vTxt = field("VRT.TXT", JCVAV);
    vCar = field("VRT.CAR", JCAVF, JNONE, 5);
    fixRec = newRecord(fix);
    const std::array<int, 5> sizes{6, 4, 3, 20, 2};
    const std::array<int, 5> ids{vInt, vRea, vDbl, vTxt, vCar};
    int st = 0;
    DSRECV(var, 5, sizes, ids, varRec, st);
    ASSERT_EQ(st, 0);
  }
  std::array<int, 4> lengths(int t, int r, int f) {
    std::array<int, 4> l{7, 7, 7, 7};
    DSFLDL(t, r, f, l[0], l[1], l[2], l[3]);
    return l;
  }
  int fix = 0, var = 0, fixRec = 0, varRec = 0;
  int fInt = 0, fIky = 0, fDbl = 0, fIar = 0, fDar = 0, fTxt = 0, fCky = 0, fCar = 0;
  int vInt = 0, vRea = 0, vDbl = 0, vTxt = 0, vCar = 0;
};

TEST_F(DsFieldLengthTest, GivesTheLengthsOfEachKind) {
  constexpr int N = JNONE;
  struct Row {
    const char* name;
    int field;
    bool variable;
    std::array<int, 4> before, after;  // before and after values are stored
  };
  const Row rows[] = {
      {"integer", fInt, false, {N, N, N, N}, {N, N, N, N}},
      {"integer key", fIky, false, {N, N, N, N}, {N, N, N, N}},
      {"double", fDbl, false, {N, N, N, N}, {N, N, N, N}},
      {"integer array", fIar, false, {4, 4, N, N}, {4, 4, N, N}},
      {"double array", fDar, false, {2, 2, N, N}, {2, 2, N, N}},
      {"text", fTxt, false, {N, N, 10, 10}, {N, N, 10, 10}},
      {"character key", fCky, false, {N, N, 12, 12}, {N, N, 12, 12}},
      {"text array", fCar, false, {3, 3, 6, 6}, {3, 3, 6, 6}},
      // Variable fields: the count allocated, then the count stored (-1
      // until something is stored).
      {"variable integers", vInt, true, {6, -1, N, N}, {6, 0, N, N}},
      {"variable reals", vRea, true, {4, -1, N, N}, {4, 2, N, N}},
      {"variable doubles", vDbl, true, {3, -1, N, N}, {3, 1, N, N}},
      {"variable text", vTxt, true, {N, N, 20, -1}, {N, N, 20, 7}},
      {"variable text array", vCar, true, {2, -1, 5, 5}, {2, 1, 5, 5}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(lengths(r.variable ? var : fix, r.variable ? varRec : fixRec, r.field), r.before)
        << r.name;
  std::array<int, 6> ia{};
  int n = 0;
  DSXIA1(JPUT, var, varRec, vInt, ia, 6, n);
  std::array<float, 4> ra{1, 2, 3, 4};
  n = 2;
  DSXRA1(JPUT, var, varRec, vRea, ra, 4, n);
  std::array<double, 3> da{1, 2, 3};
  n = 1;
  DSXDA1(JPUT, var, varRec, vDbl, da, 3, n);
  std::string text = "seven..";
  n = 7;
  DSXC1(JPUT, var, varRec, vTxt, text, n);
  std::string texts = "abcde";
  n = 1;
  int nchar = 5;
  DSXCA1(JPUT, var, varRec, vCar, TextArray(std::span<char>(texts), 5), 1, n, nchar);
  for (const Row& r : rows)
    EXPECT_EQ(lengths(r.variable ? var : fix, r.variable ? varRec : fixRec, r.field), r.after)
        << r.name;
  EXPECT_TRUE(capturedLines().empty());
}

// Fields it cannot measure end the program; each case on a fresh block,
// since the report releases the directory.
struct UnmeasurableCase {
  const char* name;
  int what;  // 0 native dynamic kind, 1 undefined field, 2 out of range, 3 deleted record
  std::vector<std::string> lines;  // {} for "IDFLD = f cannot be accessed" of case 0
};
void PrintTo(const UnmeasurableCase& c, std::ostream* os) { *os << c.name; }

class DsUnmeasurable : public DsFieldLengthTest,
                       public ::testing::WithParamInterface<UnmeasurableCase> {};

TEST_P(DsUnmeasurable, EndsTheProgramWithTheReport) {
  const UnmeasurableCase& c = GetParam();
  int t = fix, r = fixRec, f = fInt;
  std::vector<std::string> want = c.lines;
  if (c.what == 0) {
    // A native dynamic kind is accepted as a definition but has no lengths.
    int iktab = 0;
    t = table("DYN");
    f = 0;
    DSFLD(f, padded("DYN.ARR", 16), JRARD, iktab, 4, JNONE, JNONE, padded("", 72));
    ASSERT_TRUE(capturedLines().empty());
    r = newRecord(t);
    want.push_back(std::string(18, ' ') + "IDFLD = " + padded("", 8 - std::to_string(f).size()) +
                   std::to_string(f) + " cannot be accessed");
  } else if (c.what == 1) {
    f = 40;
  } else if (c.what == 2) {
    f = 49;
  } else {
    r = newRecord(fix);
    DSRECD(fix, r);
  }
  int a = 0, b = 0, s1 = 0, s2 = 0;
  EXPECT_EQ(exitCodeOf([&] { DSFLDL(t, r, f, a, b, s1, s2); }), 1);
  EXPECT_EQ(firstLines(want.size()), want);
}

const std::string kFatal = "%DS--------FATAL: PROGRAMMING ERROR detected in ";
const std::string kPad(18, ' ');

INSTANTIATE_TEST_SUITE_P(
    Fields, DsUnmeasurable,
    ::testing::Values(
        UnmeasurableCase{"native_dynamic",
                         0,
                         {kFatal + "DSFLDL", kPad + "FIELD kind =      118 is not implemented"}},
        UnmeasurableCase{"undefined",
                         1,
                         {kFatal + "DSICFL", kPad + "IDFLD =       40 is undefined"}},
        UnmeasurableCase{
            "out_of_range", 2,
            {kFatal + "DSICFL", kPad + "IDFLD =       49 is out of range 1 to       48"}},
        UnmeasurableCase{"deleted_record",
                         3,
                         {kFatal + "DSICAD", kPad + "Attempt to access deleted RECORD"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr::test
