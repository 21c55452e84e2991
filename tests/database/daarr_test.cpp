// tests/database/daarr_test.cpp: array settings: slices read, puts that
// create, overwrite and append, and deletes by key and pattern.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "dalib_fixture.h"

namespace wr {
namespace {

// Runs the array calls of the settings store against a new database and checks them by reading the
// values back or by asking whether the key exists. put() stores integers and expects status 0,
// all() reads an array back whole, and iota() makes ascending runs, so a value read also tells the
// position it came from. A test must call newDatabase() before these helpers, because SetUp opens
// no file. The delete calls return no status, so their effect is checked with DAEXKY. Many tests
// end by expecting that no message was shown.
class DaarrTest : public test::SettingsStoreTest {
 protected:
  // Every value of an integer array setting (empty when missing).
  static std::vector<int> all(std::string_view key) {
    // Room for 200 values; a longer array would come back cut at 200, and the status that tells so
    // is not looked at here.
    std::vector<int> v(200, 0);
    // On entry 0 asks for all values; on return it is the number delivered, to which the vector is
    // then cut.
    int count = 0;
    int st = 0;
    DAGEIA(key, static_cast<int>(v.size()), 1, count, v, st);
    v.resize(static_cast<std::size_t>(count));
    return v;
  }
  static std::vector<int> iota(int n, int first) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), first);
    return v;
  }
  static void put(std::string_view key, const std::vector<int>& v, int start) {
    // Starts at 1 so that a call that leaves the status alone fails the check.
    int st = 1;
    DAPUIA(key, static_cast<int>(v.size()), v, start, st);
    EXPECT_EQ(st, 0);
  }
};

TEST_F(DaarrTest, GetSlicesStartCountAndCapacity) {
  newDatabase();
  put("TWENTY", iota(20, 1), 1);
  // The first three numbers go into the call, the next three must come out. The status is the
  // number of wanted values that did not fit: with 20 stored, capacity 5 gives 20 - 5 = 15, and 4
  // wanted with capacity 2 gives 2.
  struct Case {
    int capacity, start, count;
    int delivered, status, first;
  };
  const Case cases[] = {
      {50, 0, 0, 20, 0, 1},   // start 0 reads from 1, count 0 reads all
      {50, 5, 0, 16, 0, 5},   // everything from the start
      {50, 5, 3, 3, 0, 5},    // count wanted
      {5, 1, 0, 5, 15, 1},    // capacity 5 of 20
      {5, 18, 0, 3, 0, 18},   // fits
      {2, 10, 4, 2, 2, 10},   // count wanted above capacity
      {50, 20, 0, 1, 0, 20},  // the last value
  };
  for (const Case& c : cases) {
    // 50 elements, more than the 20 a case can deliver, so there is still an element behind the
    // slice to look at.
    std::vector<int> v(50, -99);
    int count = c.count;
    // 7 is the expected status of no case, so the call has to set it.
    int st = 7;
    DAGEIA("twenty", c.capacity, c.start, count, v, st);
    EXPECT_EQ(count, c.delivered) << c.start << " " << c.count;
    EXPECT_EQ(st, c.status) << c.start << " " << c.count;
    EXPECT_EQ(v[0], c.first);
    // Values ascend by one: 16 delivered from 5 must end at 5 + 16 - 1 = 20.
    EXPECT_EQ(v[static_cast<std::size_t>(c.delivered) - 1], c.first + c.delivered - 1);
    // The element right after the slice keeps its -99, so nothing was written past the delivered
    // count.
    EXPECT_EQ(v[static_cast<std::size_t>(c.delivered)], -99);
  }
}

TEST_F(DaarrTest, GetBeyondTheEndOrOfAMissingKeyTouchesNothing) {
  newDatabase();
  put("FIVE", iota(5, 1), 1);
  std::vector<int> v(10, -99);
  int count = 3;
  int st = 7;
  // Position 6 is one past the last of five values. That is an empty result with status 0, while
  // the missing key below gives -1.
  DAGEIA("FIVE", 10, 6, count, v, st);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(v[0], -99);
  count = 3;
  DAGEIA("MISSING", 10, 1, count, v, st);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(v[0], -99);
  // A capacity below 1 delivers nothing (and says how many did not fit).
  count = 0;
  // The count was set back to 0 to want all five values, so the status is 5.
  DAGEIA("FIVE", 0, 1, count, v, st);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(st, 5);
  EXPECT_EQ(v[0], -99);
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DaarrTest, PutOverwritesAndAppendsWithoutGaps) {
  newDatabase();
  struct Case {
    int start, n;
    std::vector<int> expected;  // after a put of 100, 101, ... on 1..10
  };
  std::vector<int> ten = iota(10, 1);
  // The expected array: the first from - 1 values of ten, then the tail. With from 8 that is 1 to
  // 7 and the tail; with from 11 all ten stay in front.
  auto with = [&](std::vector<int> tail, int from) {
    std::vector<int> v(ten.begin(), ten.begin() + from - 1);
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
  };
  // The array holds ten values, so position 11 is the append position, and a start below 1 or
  // above 11 must act as 11. A put inside the array leaves the values behind it alone, and a put
  // of no values changes nothing.
  const Case cases[] = {
      {8, 5, with({100, 101, 102, 103, 104}, 8)},  // overwrite 8..10, append 2
      {0, 3, with({100, 101, 102}, 11)},           // append
      {-4, 3, with({100, 101, 102}, 11)},
      {15, 3, with({100, 101, 102}, 11)},           // beyond the end: no gap
      {11, 2, with({100, 101}, 11)},
      {3, 2, [&] { auto v = ten; v[2] = 100; v[3] = 101; return v; }()},
      {1, 10, iota(10, 100)},
      {4, 0, ten},
  };
  int k = 0;
  for (const Case& c : cases) {
    // A key of its own for each case, so no case sees the values of another.
    const std::string key = "PUT CASE " + std::to_string(k++);
    put(key, ten, 1);
    // The new values begin at 100 and so cannot be mistaken for the old 1 to 10.
    put(key, iota(c.n, 100), c.start);
    EXPECT_EQ(all(key), c.expected) << c.start << " " << c.n;
  }
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DaarrTest, PutOnANewKeyCreatesTheSetting) {
  newDatabase();
  put("NEW TWENTY", iota(20, 1), 1);
  EXPECT_EQ(all("new twenty"), iota(20, 1));
  put("NEW EMPTY", {}, 1);
  // Needed because all() returns an empty vector for an empty array and for a missing key alike.
  EXPECT_TRUE(DAEXKY("IA", "NEW EMPTY"));
  std::vector<int> v(4, -99);
  int count = 0;
  int st = 7;
  DAGEIA("NEW EMPTY", 4, 1, count, v, st);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(st, 0);
  // An empty array is appended to from position 1.
  put("NEW EMPTY", {7, 8}, 5);
  EXPECT_EQ(all("NEW EMPTY"), (std::vector<int>{7, 8}));
  // A new key with start 0 starts at 1.
  put("NEW FROM ZERO", {1, 2}, 0);
  EXPECT_EQ(all("NEW FROM ZERO"), (std::vector<int>{1, 2}));
}

TEST_F(DaarrTest, RealAndTextArrays) {
  newDatabase();
  const std::vector<float> reals{0.5f, 1.5f, 2.5f};
  int st = 1;
  DAPURA("Reals", 3, reals, 1, st);
  EXPECT_EQ(st, 0);
  // Position 3 of a three-value array: 9 overwrites 2.5 and 10 is appended, which makes the four
  // values counted below.
  DAPURA("REALS", 2, std::vector<float>{9.f, 10.f}, 3, st);
  std::vector<float> r(6, 0.f);
  int count = 0;
  DAGERA("reals", 6, 0, count, r, st);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(r, (std::vector<float>{0.5f, 1.5f, 9.f, 10.f, 0.f, 0.f}));

  std::vector<std::string> texts{"alpha   ", "beta    ", "gamma   "};
  DAPUTA("DISPLAY ID GRAPH", 3, TextArray(std::span<std::string>(texts)), 1, st);
  EXPECT_EQ(st, 0);
  std::vector<std::string> more{"delta   ", "epsilon "};
  // Overwrites "gamma" at position 3 and appends "epsilon" at 4.
  DAPUTA("DISPLAY ID GRAPH", 2, TextArray(std::span<std::string>(more)), 3, st);
  // A get blanks exactly the elements it fills.
  std::vector<std::string> got(5, std::string(8, '?'));
  count = 0;
  DAGETA("display id graph", 3, 2, count, TextArray(std::span<std::string>(got)), st);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(got, (std::vector<std::string>{"beta    ", "delta   ", "epsilon ", "????????",
                                           "????????"}));
  // One character buffer of elements works the same.
  char buffer[4 * 8];
  count = 0;
  DAGETA("DISPLAY ID GRAPH", 4, 1, count, TextArray(std::span<char>(buffer), 8), st);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(std::string(buffer, sizeof buffer), "alpha   beta    delta   epsilon ");
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DaarrTest, KeysAreCaseInsensitiveAndCutTo24Characters) {
  newDatabase();
  // The letters a to x are the 24 characters that count; "TAIL" and "other" are dropped, so both
  // spellings reach one array.
  put("abcdefghijklmnopqrstuvwxTAIL", {1}, 1);
  EXPECT_EQ(all("ABCDEFGHIJKLMNOPQRSTUVWXother"), (std::vector<int>{1}));
  EXPECT_TRUE(DAEXKY("IA", "ABCDEFGHIJKLMNOPQRSTUVWX"));
}

TEST_F(DaarrTest, DeleteByKeyAndByPattern) {
  newDatabase();
  put("GRA LIN L-TY", iota(20, 1), 1);
  put("GRA LIN M-TY", iota(20, 1), 1);
  put("GRA BAR", {1}, 1);
  DADLIA("GRA LIN MISSING");  // no error
  DADLIA("GRA LIN *");
  EXPECT_FALSE(DAEXKY("IA", "GRA LIN L-TY"));
  EXPECT_FALSE(DAEXKY("IA", "GRA LIN M-TY"));
  EXPECT_TRUE(DAEXKY("IA", "GRA BAR"));
  DADLIA("gra bar");
  EXPECT_FALSE(DAEXKY("IA", "GRA BAR"));
  // The values went with the records.
  int n = 0;
  int tab = 0;
  int fld = 0;
  int kind = 0;
  int st = 0;
  // The count is 0 only when no array is left in the database. That is why "GRA BAR" is deleted
  // too, and it relies on newDatabase() installing no default arrays.
  DEDIGT("VAR", tab, fld, kind, st);
  DSNREC(tab, n);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(takeShown().empty());
}

TEST_F(DaarrTest, PrefixPatternDeletesInBatchesAndKeepsTheRest) {
  newDatabase();
  // 45 keys beginning with the prefix, keys beginning with only part of
  // it, and keys after it in the index.
  for (int i = 1; i <= 45; ++i) put("DISPLAY ID G" + std::to_string(100 + i), {i}, 1);
  for (const char* k : {"DISPLAY ID", "DISPLAY I", "DISPLAY IDX", "DISPLAY IE", "ZZZ", "A"})
    put(k, {0}, 1);
  // In index order "DISPLAY ID" comes just before the matching keys and "DISPLAY IDX" just after
  // them, so a delete that ran too far either way would show.
  DADLIA("display id g*");
  for (int i = 1; i <= 45; ++i)
    EXPECT_FALSE(DAEXKY("IA", "DISPLAY ID G" + std::to_string(100 + i))) << i;
  for (const char* k : {"DISPLAY ID", "DISPLAY I", "DISPLAY IDX", "DISPLAY IE", "ZZZ", "A"})
    EXPECT_TRUE(DAEXKY("IA", k)) << k;
  // The same with the matching keys at the end of the index.
  for (int i = 1; i <= 45; ++i) put("ZZZ " + std::to_string(100 + i), {i}, 1);
  // The bare "ZZZ" has no blank followed by more text and must stay.
  DADLIA("ZZZ *");
  for (int i = 1; i <= 45; ++i) EXPECT_FALSE(DAEXKY("IA", "ZZZ " + std::to_string(100 + i))) << i;
  EXPECT_TRUE(DAEXKY("IA", "ZZZ"));
}

TEST_F(DaarrTest, WildcardMatching) {
  newDatabase();
  // The keys tell the wildcards apart: "&" takes exactly one character, so "A&B" deletes AXB but
  // not AB or AXXB, while "*" takes any number, none included, so "a*b" deletes all three. The
  // pattern must cover the whole key: AXBZ survives "a*b".
  const std::vector<std::string> keys{"AB", "AXB", "AXXB", "XAB", "AXBZ", "ZXB"};
  struct Case {
    std::string pattern;
    std::vector<std::string> left;
  };
  const std::vector<Case> cases{
      {"A&B", {"AB", "AXXB", "XAB", "AXBZ", "ZXB"}},
      {"a*b", {"XAB", "AXBZ", "ZXB"}},
      {"*B", {"AXBZ"}},
      {"&XB", {"AB", "AXXB", "XAB", "AXBZ"}},  // a leading "&" walks the table
      {"*", {}},
      {"AX&B", {"AB", "AXB", "XAB", "AXBZ", "ZXB"}},
      {"AXBZ", {"AB", "AXB", "AXXB", "XAB", "ZXB"}},
      {"ZXB", {"AB", "AXB", "AXXB", "XAB", "AXBZ"}},  // the last key of the index
      {"Z*", {"AB", "AXB", "AXXB", "XAB", "AXBZ"}},
  };
  for (const Case& c : cases) {
    for (const std::string& k : keys) put(k, {1}, 1);
    DADLIA(c.pattern);
    std::vector<std::string> left;
    for (const std::string& k : keys)
      if (DAEXKY("IA", k)) left.push_back(k);
    EXPECT_EQ(left, c.left) << c.pattern;
    // Removes the survivors, so the next case creates its six keys anew.
    DADLIA("*");
  }
}

TEST_F(DaarrTest, RealAndTextDeletesWorkOnTheirOwnTables) {
  newDatabase();
  int st = 0;
  DAPURA("SAME", 1, std::vector<float>{1.f}, 1, st);
  std::vector<std::string> t{"x"};
  DAPUTA("SAME", 1, TextArray(std::span<std::string>(t)), 1, st);
  put("SAME", {1}, 1);
  // One key exists in three tables; each delete may touch only the table of its own type, with a
  // plain key here and with a pattern below.
  DADLRA("SAME");
  EXPECT_FALSE(DAEXKY("RA", "SAME"));
  EXPECT_TRUE(DAEXKY("TA", "SAME"));
  EXPECT_TRUE(DAEXKY("IA", "SAME"));
  DADLTA("S*");
  EXPECT_FALSE(DAEXKY("TA", "SAME"));
  EXPECT_TRUE(DAEXKY("IA", "SAME"));
}

TEST_F(DaarrTest, ArraysWorkWhileABodyDirectoryIsCurrent) {
  newDatabase();
  openBody();
  put("BODY ARRAY", iota(12000, 1), 1);
  std::vector<int> v(3);
  int count = 3;
  int st = 0;
  // Values equal their positions, so reading three from 4999 must give 4999, 5000 and 5001.
  DAGEIA("BODY ARRAY", 3, 4999, count, v, st);
  EXPECT_EQ(v, (std::vector<int>{4999, 5000, 5001}));
  DADLIA("BODY *");
  EXPECT_FALSE(DAEXKY("IA", "BODY ARRAY"));
  // The store works in directory 1 and has to hand back the directory that was current before the
  // call.
  EXPECT_EQ(currentDirectory(), 2);
}

}  // namespace
}  // namespace wr
