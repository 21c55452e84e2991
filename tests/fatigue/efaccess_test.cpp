// tests/fatigue/efaccess_test.cpp: the accessors by name, the function and
// directional-spectrum control data, the wave-direction list, generated
// names, the name position, the stochastic switch and FGCADR.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/dedyar.h"
#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;

// Gives each test a new database and wraps the control-data accessors. EFFUND and EFDWCD have the
// same argument list, so put and get take either one as a function pointer and return everything
// the accessor wrote in a Control.
class EfAccessTest : public FatigueDbTest {
 protected:
  // The base class is set up first, and the database is made on top of it.
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
  }

  // Control data of a function as EFFUND gives it.
  struct Control {
    // The fillers here and below ('?', -9, 99) are values no test stores, so a field the accessor
    // left alone can be recognised afterwards; the unknown-name case of EFDWCD relies on this for
    // the type.
    std::string type = std::string(16, '?');
    std::vector<std::string> txt = std::vector<std::string>(3, std::string(72, '?'));
    std::array<int, 2> scl{-9, -9};
    std::vector<float> par;
    int npar = 0;
    int status = 99;
  };
  // Stores fixed texts and scales (1, 2) with the given type and parameters. Names are padded to 8
  // characters, types to 16 and texts to 72. The returned count is the one the accessor left, not
  // necessarily the one passed.
  static Control put(void (*accessor)(std::string_view, std::string_view, FText, TextArray,
                                      std::span<int>, int&, std::span<float>, int&),
                     std::string_view name, std::string_view type, std::vector<float> par) {
    Control c;
    c.type = padded(type, 16);
    c.txt = {padded("first line", 72), padded("second", 72), padded("", 72)};
    c.scl = {1, 2};
    c.par = std::move(par);
    // The count is taken from c.par because par has been moved from on the line before.
    c.npar = static_cast<int>(c.par.size());
    accessor("PUT", padded(name, 8), FText(c.type), TextArray(std::span<std::string>(c.txt)), c.scl,
             c.npar, c.par, c.status);
    return c;
  }
  // npar is the room offered on the way in and the number of parameters delivered on the way out.
  // The array is filled with -1 first, so elements past the delivered count can be checked as
  // untouched.
  static Control get(void (*accessor)(std::string_view, std::string_view, FText, TextArray,
                                      std::span<int>, int&, std::span<float>, int&),
                     std::string_view name, int npar) {
    Control c;
    // A negative npar still reaches the accessor as given; only the size of the array is held at 0
    // or more, as the cast to an unsigned size would otherwise give a huge length.
    c.par.assign(static_cast<std::size_t>(std::max(npar, 0)), -1.0f);
    c.npar = npar;
    accessor("GET", padded(name, 8), FText(c.type), TextArray(std::span<std::string>(c.txt)), c.scl,
             c.npar, c.par, c.status);
    return c;
  }

  // A wave direction of FWD with the angle in radians.
  static void addDirection(int key, float radians) {
    int idtab = 0, iddir = 0, idang = 0, kind = 0, st = 0;
    // Both lookups give the same table and differ in the field: FWD.DIR takes the integer key,
    // FWD.ANG the angle itself.
    DEDIGT("FWD.DIR", idtab, iddir, kind, st);
    DEDIGT("FWD.ANG", idtab, idang, kind, st);
    int iarec = JNOADR;
    // The row is created with its two variable-length fields, FWD.OMG and FWD.RES, given sizes of
    // 0, as the direction list needs only key and angle. iarec goes in as JNOADR and comes back as
    // the record the two values are then put in.
    DEDYRV(idtab, 2, std::array<int, 2>{0, 0}, std::array<int, 2>{fieldId("FWD.OMG"), fieldId("FWD.RES")},
           iarec, st);
    ASSERT_EQ(st, 0);
    DSXI1(JPUT, idtab, iarec, iddir, key);
    DSXR1(JPUT, idtab, iarec, idang, radians);
  }
  // A failed lookup is recorded by EXPECT_EQ but does not stop the caller, which goes on with the
  // id as it stands.
  static int fieldId(std::string_view name) {
    int idtab = 0, idfld = 0, kind = 0, st = 0;
    DEDIGT(name, idtab, idfld, kind, st);
    EXPECT_EQ(st, 0) << name;
    return idfld;
  }
};

TEST_F(EfAccessTest, ExistenceByNameAndTypePrefix) {
  // An empty table answers false even with no type and no name to match, so blank arguments mean
  // "any row", not "yes".
  EXPECT_FALSE(EFEXIS("FUN.NAM", "", ""));
  EXPECT_FALSE(EFEXIS("FUN.NAM", "WAV-SPC", ""));
  // With a single row in the table, each false below comes from one argument that does not fit it.
  addRow("FUN", "C1", "WAV-SPR-COS");
  struct Case {
    std::string field, type, name;
    bool expected;
  };
  const std::vector<Case> onlySpreading{
      {"FUN.NAM", "", "", true},
      {"FUN.NAM", "WAV-SPC", "", false},
      {"FUN.NAM", "WAV-SPR", "", true},
      {"FUN.NAM", "", "C1", true},
      {"FUN.NAM", "", "C2", false},
      {"FUN.NAM", "WAV-SPR-COS", "C1", true},
      {"FUN.NAM", "WAV-SPC", "C1", false},
      {"FUN.NAM", "wav-spr", "", false},  // case counts
      {"FUN.NAM", "WAV-SPR-COS     and more", "", true},  // 16 characters compared
      {"XYZ.NAM", "", "", false},
      {"FUN.NAX", "", "", false},
  };
  for (const Case& c : onlySpreading)
    EXPECT_EQ(EFEXIS(c.field, c.type, c.name), c.expected) << c.field << "/" << c.type << "/" << c.name;
  // Type and name have to fit the same row: WAV-SPC with C1 was refused above, and WAV-SPC with J1
  // is found now.
  addRow("FUN", "J1", "WAV-SPC-JONSWAP");
  EXPECT_TRUE(EFEXIS("FUN.NAM", "WAV-SPC", ""));
  EXPECT_TRUE(EFEXIS("FUN.NAM", "WAV-SPC", "J1"));
  // Unknown tables and fields give a plain false with no message, unlike in EFFLNA, which reports
  // them.
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(EfAccessTest, NameListInKeyOrderWithOverflow) {
  // The rows are added out of order, so the ascending names below come from the key and not from
  // the order of insertion.
  for (const char* n : {"E", "B", "D", "A", "C"}) addRow("FUN", n, "WAV-SPR-COS");
  std::vector<std::string> names(8, std::string(8, '?'));
  int n = -1;
  EFFLNA("FUN.NAM", "WAV-SPR", 2, n, TextArray(std::span<std::string>(names)), false);
  EXPECT_EQ(trimmed(names, n), (Lines{"A", "B"}));
  // Two names fit and n is 2. The NTXT of 3 in the message is the first name that found no room,
  // not the five that match.
  EXPECT_EQ(shownLines(), (Lines{"Number of names in field FUN.NAM is greater",
                                 "than declared array in the application",
                                 "S/R EFFLNA: NTXT=     3 , MTXT=     2"}));
  EFFLNA("FUN.NAM", "", 8, n, TextArray(std::span<std::string>(names)), false);
  EXPECT_EQ(trimmed(names, n), (Lines{"A", "B", "C", "D", "E"}));
  // A type that no row has is an ordinary empty result without a message; only the unknown field
  // in the next call is reported.
  EFFLNA("FUN.NAM", "WAV-SPR-USER", 8, n, TextArray(std::span<std::string>(names)), false);
  EXPECT_EQ(n, 0);
  EFFLNA("XXX.NAM", "", 8, n, TextArray(std::span<std::string>(names)), false);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(shownLines(), (Lines{"Names in field XXX.NAM do not exist!"}));
}

TEST_F(EfAccessTest, OnlyTheWaveSpectrumListIsSortedByNumber) {
  addRow("FUN", "JS10", "WAV-SPC-JONSWAP");
  addRow("FUN", "JS9", "WAV-SPC-PM");
  addRow("FUN", "COS2", "WAV-SPR-COS");
  std::vector<std::string> names(4, std::string(8, ' '));
  int n = 0;
  // The type must be exactly WAV-SPC for the sort by number, which puts JS9 before JS10. With
  // "WAV-SPC-" or "WAV" the names stay in key order, where JS10 comes first because '1' sorts
  // before '9'.
  EFFLNA("FUN.NAM", "WAV-SPC", 4, n, TextArray(std::span<std::string>(names)), false);
  EXPECT_EQ(trimmed(names, n), (Lines{"JS9", "JS10"}));
  EFFLNA("FUN.NAM", "WAV-SPC-", 4, n, TextArray(std::span<std::string>(names)), false);
  EXPECT_EQ(trimmed(names, n), (Lines{"JS10", "JS9"}));
  EFFLNA("FUN.NAM", "WAV", 4, n, TextArray(std::span<std::string>(names)), false);
  EXPECT_EQ(trimmed(names, n), (Lines{"COS2", "JS10", "JS9"}));
}

TEST_F(EfAccessTest, NameListIntoTheGrowableTextList) {
  // More names than the list's first allocation: it grows.
  std::int64_t st = 0;
  VCTALN(1024, 2, st);
  ASSERT_EQ(st, 0);
  // The names run from S10 down to S6. Key order would put S10 first, so the result below shows
  // that the sort by number also works on the growable list.
  for (int i = 0; i < 5; ++i) addRow("FUN", "S" + std::to_string(10 - i), "WAV-SPC-PM");
  int n = 0;
  // The last argument sends the names to the growable list, so the array may be empty and its size
  // 0; n still returns the count.
  EFFLNA("FUN.NAM", "WAV-SPC", 0, n, TextArray(), true);
  ASSERT_EQ(n, 5);
  EXPECT_GE(VCTSIZ(), 5);
  Lines got;
  // The list is counted from 1, unlike the vectors used elsewhere in the test.
  for (int i = 1; i <= n; ++i) got.emplace_back(trimmedView(view(VCTLST()(i))));
  EXPECT_EQ(got, (Lines{"S6", "S7", "S8", "S9", "S10"}));
  // Without the list nothing fits.
  VCTFRE();
  // The very first name finds no room now, hence NTXT=1 and MTXT=0 in the message. The call
  // returns n = 0 and does not allocate a list of its own.
  EFFLNA("FUN.NAM", "", 0, n, TextArray(), true);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(shownLines(), (Lines{"Number of names in field FUN.NAM is greater",
                                 "than declared array in the application",
                                 "S/R EFFLNA: NTXT=     1 , MTXT=     0"}));
}

TEST_F(EfAccessTest, FunctionControlData) {
  const std::vector<float> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(put(EFFUND, "JS1", "WAV-SPC-JONSWAP", ten).status, 0);
  // Room for three of the ten parameters gives the first three with status 0: a short array is no
  // error.
  Control c = get(EFFUND, "JS1", 3);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.npar, 3);
  EXPECT_EQ(c.par, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(c.type, padded("WAV-SPC-JONSWAP", 16));
  EXPECT_EQ(trimmedView(c.txt[0]), "first line");
  EXPECT_EQ(trimmedView(c.txt[1]), "second");
  EXPECT_EQ(c.scl, (std::array<int, 2>{1, 2}));
  // Room for 20 brings the count down to the 10 stored, and the eleventh element keeps its filler.
  c = get(EFFUND, "JS1", 20);
  EXPECT_EQ(c.npar, 10);
  EXPECT_EQ(std::vector<float>(c.par.begin(), c.par.begin() + 10), ten);
  EXPECT_EQ(c.par[10], -1.0f);
  // A shorter put leaves the row holding the values given.
  EXPECT_EQ(put(EFFUND, "JS1", "WAV-SPC-JONSWAP", {7, 8}).npar, 2);
  // The stored count goes down with a shorter put: 2 come back, and the old parameters 3 to 10 are
  // no longer delivered.
  EXPECT_EQ(get(EFFUND, "JS1", 20).npar, 2);
  EXPECT_TRUE(shownLines().empty());
  // An unknown name.
  c = get(EFFUND, "NONE", 5);
  // EFFUND reports an unknown name in two lines and sets the count to 0 but leaves the parameter
  // array alone. EFDWCD treats the same case differently: status 1, no message and the count kept.
  EXPECT_EQ(c.status, -1);
  EXPECT_EQ(c.npar, 0);
  EXPECT_EQ(c.par, std::vector<float>(5, -1.0f));
  EXPECT_EQ(shownLines(),
            (Lines{"Function named NONE     does not exist", "No function control data return"}));
}

TEST_F(EfAccessTest, AFunctionPutBeyondItsRoomRemakesTheRowKeepingItsOrdinates) {
  ASSERT_EQ(put(EFFUND, "SP1", "WAV-SPC-PM", {1, 2, 3}).status, 0);
  int idtab = 0, idnam = 0, kind = 0, st = 0;
  DEDIGT("FUN.NAM", idtab, idnam, kind, st);
  // Looks the row up by name each time it is called. The larger put remakes the row, so a record
  // number kept from before it could not be relied on.
  const auto row = [&] {
    int ix = 0, iarec = JNOADR;
    DSKCH1(idtab, idnam, padded("SP1", 8), ix, iarec);
    return iarec;
  };
  std::vector<float> frq{0.1f, 0.2f, 0.3f};
  std::vector<float> amp{1.5f, 2.5f, 3.5f};
  int n = 3;
  // The ordinates are appended after the put of three parameters, so they belong to the row that
  // is about to be remade.
  DEDYAR(JAPP, idtab, row(), fieldId("FUN.FRQ"), 1, n, frq);
  DEDYAR(JAPP, idtab, row(), fieldId("FUN.AMP"), 1, n, amp);
  int before = 0;
  // The number of rows is taken before and after: were the old row left beside the new one, the
  // count would rise by one.
  DSNREC(idtab, before);
  // Nine parameters do not fit a row made for three, which is what forces the remake; the type
  // changes in the same call.
  const Control c = put(EFFUND, "SP1", "WAV-SPC-JONSWAP", {9, 8, 7, 6, 5, 4, 3, 2, 1});
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.npar, 9);
  int after = 0;
  DSNREC(idtab, after);
  EXPECT_EQ(after, before);
  const Control g = get(EFFUND, "SP1", 9);
  EXPECT_EQ(g.par, (std::vector<float>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(g.type, padded("WAV-SPC-JONSWAP", 16));
  // The buffer is cleared first so that equal values can only come from the remade row. The
  // amplitudes read next overwrite the frequencies and need no clearing.
  std::vector<float> v(3, 0.0f);
  n = 0;
  DEDYAR(JGET, idtab, row(), fieldId("FUN.FRQ"), 1, n, v);
  EXPECT_EQ(v, frq);
  n = 0;
  DEDYAR(JGET, idtab, row(), fieldId("FUN.AMP"), 1, n, v);
  EXPECT_EQ(v, amp);
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(EfAccessTest, DirectionalSpectrumControlData) {
  EXPECT_EQ(put(EFDWCD, "D1", "WAV-SPC-US2D", {4, 5}).status, 0);
  Control c = get(EFDWCD, "D1", 9);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.npar, 2);
  EXPECT_EQ(c.type, padded("WAV-SPC-US2D", 16));
  std::vector<float> wider{1, 2, 3, 4};
  // Four parameters go over a row made with two, and the fourth is read back to show that the row
  // took them all.
  EXPECT_EQ(put(EFDWCD, "D1", "WAV-SPC-US2D", wider).status, 0);
  EXPECT_EQ(get(EFDWCD, "D1", 9).par[3], 4.0f);
  // An unknown name: status 1, nothing said or changed.
  c = get(EFDWCD, "NONE", 3);
  EXPECT_EQ(c.status, 1);
  EXPECT_EQ(c.npar, 3);
  EXPECT_EQ(c.type, std::string(16, '?'));
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(EfAccessTest, ControlDataFollowTheCurrentDataSet) {
  newBodyDataSet(2, "BODY");
  ASSERT_EQ(put(EFFUND, "F1", "RES-SPC-AUTO", {1}).status, 0);  // in COMMON
  int st = 0;
  RSSDIR(2, st);
  // Functions are looked up in the current data set alone: F1 was stored while the common set was
  // current and is not found from set 2, nor F2 from set 1 at the end.
  EXPECT_EQ(get(EFFUND, "F1", 1).status, -1);
  // Reading the shown lines also takes them away. Without this call the two lines about F1 would
  // stand before the EFDWCD message checked below.
  shownLines();
  ASSERT_EQ(put(EFFUND, "F2", "RES-SPC-AUTO", {2}).status, 0);
  EXPECT_EQ(get(EFFUND, "F2", 1).par[0], 2.0f);
  // DWC is kept in the common data set only.
  EXPECT_EQ(get(EFDWCD, "D1", 1).status, -2);
  EXPECT_EQ(shownLines(), (Lines{"S/R EFDWCD, Call to DEDIGT, Status =    -1"}));
  RSSDIR(1, st);
  EXPECT_EQ(get(EFFUND, "F1", 1).status, 0);
  EXPECT_EQ(get(EFFUND, "F2", 1).status, -1);
}

TEST_F(EfAccessTest, WaveDirectionsInDegreesRounded) {
  int ndir = -1, nover = -1;
  std::array<float, 8> dirs{};
  EFFWDL(8, ndir, dirs, nover);
  EXPECT_EQ(ndir, 0);
  EXPECT_EQ(nover, 0);
  // Keys in ascending order of direction; the angles as the table holds them.
  addDirection(DIRKEY(180.0f), 3.1415927f);
  // A tiny negative angle rounds to zero with a minus sign. EXPECT_EQ takes -0 and 0 as equal, so
  // the sign bit is checked separately below.
  addDirection(DIRKEY(0.0f), -0.0000001f);
  addDirection(DIRKEY(-45.0f), -0.7853982f);
  // 12.3456 degrees goes in as radians and comes out as 12.35: the list is rounded to two
  // decimals.
  addDirection(DIRKEY(12.3456f), 12.3456f * 0.017453292f);
  addDirection(DIRKEY(90.0f), 1.5707964f);
  EFFWDL(8, ndir, dirs, nover);
  ASSERT_EQ(ndir, 5);
  EXPECT_EQ(nover, 0);
  const std::array<float, 5> expected{-45.0f, 0.0f, 12.35f, 90.0f, 180.0f};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dirs[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]) << i;
  EXPECT_FALSE(std::signbit(dirs[1]));
  dirs.fill(-1.0f);
  EFFWDL(2, ndir, dirs, nover);
  EXPECT_EQ(ndir, 2);
  // Of the five directions two fit, so nover is 5 - 2 = 3; the third element keeps its filler.
  EXPECT_EQ(nover, 3);
  EXPECT_EQ(dirs[0], -45.0f);
  EXPECT_EQ(dirs[1], 0.0f);
  EXPECT_EQ(dirs[2], -1.0f);
}

TEST(GeneratedNames, MakeAndRead) {
  struct Case {
    int kind, num;
    std::string given, expected;
    int status;
  };
  // Kinds 4, 5 and 6 write IRC, IRS and ISR with the number right-aligned in five columns. Zero,
  // negative numbers and 100000, which needs six, give stars and status -1. Kind 0 keeps the first
  // three characters of the given name, so "IRS  123" with 42 becomes "IRS   42". Kinds 3 and 7
  // change nothing and still give status 0.
  const std::vector<Case> cases{
      {5, 12, "XXXXXXXX", "IRS   12", 0},
      {4, 1, "", "IRC    1", 0},
      {6, 99999, "", "ISR99999", 0},
      {6, 100000, "", "ISR*****", -1},
      {5, 0, "", "IRS*****", -1},
      {5, -3, "", "IRS*****", -1},
      {0, 7, "XY", "XY     7", 0},
      {0, 42, "IRS  123", "IRS   42", 0},
      {0, 5, "", "       5", 0},
      {3, 5, "ABCDEFGH", "ABCDEFGH", 0},
      {7, 5, "ABCDEFGH", "ABCDEFGH", 0},
  };
  for (const Case& c : cases) {
    std::string name = padded(c.given, c.expected.size());
    int st = 99;
    RGENAM(c.kind, c.num, FText(name), st);
    EXPECT_EQ(name, c.expected) << c.kind << " " << c.num;
    EXPECT_EQ(st, c.status) << c.kind << " " << c.num;
  }
  std::string longer(16, 'Z');
  int st = 0;
  RGENAM(5, 12, FText(longer), st);
  // A field longer than 8 characters is filled with blanks after the name; none of the Z
  // characters may remain.
  EXPECT_EQ(longer, padded("IRS   12", 16));

  struct Read {
    std::string name;
    int num, status;
  };
  // The number is read after the three-letter prefix. Blanks or a name too short to hold a number
  // give 0 with status 0, so 0 does not mean failure; a letter or stars give status -1.
  const std::vector<Read> reads{
      {"IRS   12", 12, 0}, {"ISR99999        ", 99999, 0}, {"IRS  12A", 0, -1},
      {"IRS*****", 0, -1}, {"IRS     ", 0, 0},            {"IR", 0, 0}};
  for (const Read& r : reads) {
    int num = -5, s = 99;
    const int result = RGENUM(r.name, num, s);
    EXPECT_EQ(s, r.status) << r.name;
    // After a failed read the number is not compared, so the 0 in those two rows is only a
    // placeholder.
    if (r.status == 0) {
      EXPECT_EQ(num, r.num) << r.name;
      EXPECT_EQ(result, num);
    }
  }
}

TEST(NamePosition, FirstEqualName) {
  // Positions count from 1 and -1 means not found. "AB" stands twice to show that the first one
  // wins, and "ab" shows that case counts, while trailing blanks on either side do not.
  std::vector<std::string> list{"AB      ", "CD      ", "AB      ", "ab      "};
  const TextArray a{std::span<std::string>(list)};
  EXPECT_EQ(EFLIDX("AB", a, 4), 1);
  EXPECT_EQ(EFLIDX("ab          ", a, 4), 4);
  // "CD" is the second entry, so a count of 1 hides it: the count limits the search, not the
  // length of the list.
  EXPECT_EQ(EFLIDX("CD", a, 1), -1);
  EXPECT_EQ(EFLIDX("AB", a, 0), -1);
  EXPECT_EQ(EFLIDX("EF", a, 4), -1);
  EXPECT_EQ(EFLIDX("AB", a, 99), 1);
}

TEST(StochasticSwitch, GetAndSet) {
  // The switch outlives a single test, so it is reset here to start from its default of 1 and
  // again at the end for the tests that follow.
  resetEfAccessForTest();
  int v = -1;
  EFSTCH("GET", v);
  EXPECT_EQ(v, 1);
  v = 0;
  EFSTCH("PUT", v);
  EFSTCH("GET", v);
  EXPECT_EQ(v, 0);
  // After SET with 5 the switch reads 1: neither the 5 passed in nor the 0 stored before.
  v = 5;
  EFSTCH("SET", v);
  // v is overwritten so that the 1 read next has to come from GET.
  v = -1;
  EFSTCH("GET", v);
  EXPECT_EQ(v, 1);
  resetEfAccessForTest();
}

TEST_F(EfAccessTest, RecordOfACurveFromABodysDataSet) {
  int st = -1;
  // The curves are set up before the body's data set is made, and HLXC-III is later found in data
  // set 1.
  EFSLCO(st);
  ASSERT_EQ(st, 0);
  newBodyDataSet(2, "BODY");
  RSSDIR(2, st);
  int idir = 0, iarec = 0, status = 99;
  FGCADR("SNC", padded("HLXC-III", 16), idir, iarec, status);
  EXPECT_EQ(status, 0);
  // idir names the data set that holds the record, here 1 although the call was made from 2. A
  // caller needs it along with iarec, because the current data set is 2 again afterwards.
  EXPECT_EQ(idir, 1);
  EXPECT_GT(iarec, 0);
  EXPECT_EQ(currentDirectory(), 2);
  FGCADR("SNC", padded("NO-SUCH", 16), idir, iarec, status);
  EXPECT_EQ(status, -2);
  // A curve that is not found gives JNOADR as its record and the current data set in idir.
  EXPECT_EQ(iarec, JNOADR);
  EXPECT_EQ(idir, 2);
  EXPECT_EQ(currentDirectory(), 2);
  // Kinds of tables this system never defines find nothing.
  for (const std::string_view kind : {"MEM", "SEC", "JNT", "MAT", "TYP"}) {
    FGCADR(kind, padded("HLXC-III", 16), idir, iarec, status);
    EXPECT_EQ(status, -2) << kind;
  }
  EXPECT_TRUE(shownLines().empty());
  // An unknown kind ends the program, so the call runs inside exitCodeOf, which hands back the
  // exit code; an empty result would mean that the call returned.
  const auto code = exitCodeOf([&] { FGCADR("XYZ", "A", idir, iarec, status); });
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 1);
  const Lines lines = shownLines();
  // This has to stop the test when fewer lines are there, because begin() + 4 below would run past
  // the end. Lines after the fourth are not compared.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
            (Lines{"Programming error. Sorry!", "Routine FGCADR with a XYZ argument.",
                   "Program deliberately crashed for traceback",
                   "Please contact your OMBRA representative"}));
}

}  // namespace
}  // namespace wr::test
