// tests/drawing/vectors_test.cpp: the vector store (full, replace, delete,
// read) and the curve table.
#include <numeric>

#include "drawing_fixture.h"

namespace wr::test {
namespace {

using Vectors = DrawingTest;

// Id 0 asks for a new vector and DWSVEC writes the id it gave; another id replaces that vector. A
// failure comes back as -100 - status, so status 1 is -101 and cannot be taken for an id.
int store(std::vector<float> v, int id = 0) {
  int st = 99;
  DWSVEC(id, static_cast<int>(v.size()), v, st);
  return st == 0 ? id : -100 - st;
}

// Sizes the buffer by DWWVLN and reads from element 1. A failed read gives an empty vector, so a
// comparison with expected values fails instead of passing on zeros.
std::vector<float> read(int id) {
  std::vector<float> v(static_cast<std::size_t>(DWWVLN(id)));
  int n = static_cast<int>(v.size()), st = 99;
  DWWGVN(id, 1, n, v, st);
  v.resize(static_cast<std::size_t>(st == 0 ? n : 0));
  return v;
}

TEST_F(Vectors, HundredVectorsFitTheHundredAndFirstDoesNot) {
  // One value per vector keeps the value pool nearly empty, so it is the limit on the number of
  // vectors that is met.
  for (int k = 1; k <= 100; ++k) ASSERT_EQ(store({static_cast<float>(k)}), k);
  EXPECT_EQ(store({1.0f}), -101);  // status 1 with 100 values in use only
  EXPECT_EQ(read(100), (std::vector<float>{100.0f}));
  // An id of -1 empties the whole store and restarts the numbering, unlike the deletion of a
  // single vector.
  DWKVEC(-1);
  EXPECT_EQ(store({7.0f}), 1);  // ids start again at 1
}

TEST_F(Vectors, ThePoolTakes20000Values) {
  ASSERT_EQ(store(std::vector<float>(19990, 1.0f)), 1);
  // 19990 + 11 = 20001 is one value too many; the 10 values of the next call fill the pool
  // exactly, which also shows that the refused call used no room.
  EXPECT_EQ(store(std::vector<float>(11, 2.0f)), -101);
  EXPECT_EQ(store(std::vector<float>(10, 2.0f)), 2);
  // Replacing needs room only for the difference.
  EXPECT_EQ(store(std::vector<float>(5, 3.0f), 2), 2);
  // After the replacement above 19995 values are in use. Growing from 5 to 16 needs 11 more and
  // only 5 are free.
  EXPECT_EQ(store(std::vector<float>(16, 3.0f), 2), -101);
}

TEST_F(Vectors, ReplacingByALongerVectorMovesItToTheEnd) {
  // Five vectors of two values start at 1, 3, 5, 7 and 9 (counted from 1). Taking out vector 3
  // moves 4 to 5 and 5 to 7, which leaves 9 for the longer one.
  for (int k = 1; k <= 5; ++k) store({10.0f * k, 10.0f * k + 1});
  ASSERT_EQ(store({30, 31, 32}, 3), 3);
  const auto& e = dw::dwState().vectors.entries;
  std::vector<int> order, starts;
  for (const auto& v : e) {
    order.push_back(v.id);
    starts.push_back(v.start);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 5, 3}));
  EXPECT_EQ(starts, (std::vector<int>{1, 3, 5, 7, 9}));  // 4 and 5 moved down, packed
  for (int id : {1, 2, 4, 5}) EXPECT_EQ(read(id), (std::vector<float>{10.0f * id, 10.0f * id + 1})) << id;
  EXPECT_EQ(read(3), (std::vector<float>{30, 31, 32}));
  // Four vectors of two values and one of three: 4 * 2 + 3 = 11, so the old values of vector 3 are
  // no longer counted.
  EXPECT_EQ(dw::dwState().vectors.valuesUsed, 11);
}

TEST_F(Vectors, ReplacingBySameLengthWritesInPlace) {
  for (int k = 1; k <= 3; ++k) store({1.0f * k, 2.0f * k});
  ASSERT_EQ(store({8, 9}, 2), 2);
  const auto& e = dw::dwState().vectors.entries;
  // Vector 2 keeps both its place in the table and its start at 3, right after the two values of
  // vector 1.
  EXPECT_EQ(e[1].id, 2);
  EXPECT_EQ(e[1].start, 3);
  EXPECT_EQ(read(2), (std::vector<float>{8, 9}));
  // A nonzero id only replaces: an unknown one is refused with status 2 and no vector is made
  // under it.
  EXPECT_EQ(store({1}, 7), -102);  // no vector 7
}

TEST_F(Vectors, DeletingKeepsTheOthersAndUnknownIdsDoNothing) {
  for (int k = 1; k <= 3; ++k) store({1.0f * k, 2.0f * k, 3.0f * k});
  DWKVEC(2);
  DWKVEC(42);
  EXPECT_EQ(DWWVLN(2), 0);
  EXPECT_EQ(read(1), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(read(3), (std::vector<float>{3, 6, 9}));
  // Three vectors of three values less the deleted one: 9 - 3 = 6.
  EXPECT_EQ(dw::dwState().vectors.valuesUsed, 6);
  EXPECT_EQ(store({5}), 4);  // ids are not reused
  EXPECT_TRUE(shownMessages().empty());
}

TEST_F(Vectors, ReadsAreCutToTheVector) {
  std::vector<float> v(25);
  std::iota(v.begin(), v.end(), 1.0f);
  const int id = store(v);
  // The -1 filler is no value of the vector, so elements that were not written can be told from
  // those that were.
  std::vector<float> out(40, -1.0f);
  int n = 40, st = 99;
  DWWGVN(id, 11, n, out, st);
  EXPECT_EQ(st, 0);
  // Values 11 to 25 remain from element 11 on, so the 40 asked for are cut to 15 and n returns
  // that count.
  EXPECT_EQ(n, 15);
  EXPECT_EQ(out[0], 11.0f);
  EXPECT_EQ(out[14], 25.0f);
  n = 2;
  // A start of 0 is taken as element 1.
  DWWGVN(id, 0, n, out, st);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(out[0], 1.0f);
  n = 5;
  DWWGVN(99, 1, n, out, st);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(st, 2);
}

TEST_F(Vectors, LabelVectorsAreReadAsTextsAndDeletedWithTheRest) {
  const int numeric = store({1, 2, 3});
  const std::vector<std::string> labels{"HEAVE", "PITCH", "ROLL-MOTION"};
  int id = 0, st = 99;
  DWSVCC(id, 3, 12, labels, st);
  ASSERT_EQ(st, 0);
  // Text and numeric vectors share one sequence of ids, so an id alone does not tell which kind it
  // names.
  EXPECT_EQ(id, numeric + 1);
  EXPECT_EQ(DWWVLN(id), 3);
  // The strings are five characters long, as the last argument of DWWGVC says; "HEAVE" and "PITCH"
  // just fit.
  std::vector<std::string> out(3, std::string(5, '?'));
  int n = 3;
  DWWGVC(id, 1, n, out, st, 5);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(st, 4);  // "ROLL-MOTION" cut to five characters
  EXPECT_EQ(out, (std::vector<std::string>{"HEAVE", "PITCH", "ROLL-"}));
  std::vector<float> values(3);
  DWWGVN(id, 1, n, values, st);
  EXPECT_EQ(st, 2);  // not a numeric vector
  DWKVEC(id);
  EXPECT_EQ(DWWVLN(id), 0);
  // The characters of the labels are counted apart from the numeric values, and deleting the
  // labels leaves the numeric vector readable.
  EXPECT_EQ(dw::dwState().vectors.charsUsed, 0);
  EXPECT_EQ(read(numeric), (std::vector<float>{1, 2, 3}));
}

TEST_F(Vectors, CurvesTakeTheirVectorsAndLegend) {
  // x is not const because DWOARR takes its third argument by reference, also for "PUT".
  int x = store({1, 2});
  const int y = store({3, 4});
  int curve = 0, st = 99;
  DWNCUR(x, y, -1, 77, "Heave in head seas", curve, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(curve, 1);
  int id = 0;
  // Both the action and the array name are accepted in any case, and "a" below finds what "Arrow"
  // stored.
  DWOARR("GET", "X", id);
  EXPECT_EQ(id, x);
  DWOARR("get", "y", id);
  EXPECT_EQ(id, y);
  DWOARR("GET", "Z", id);
  EXPECT_EQ(id, -1);  // defined without Z
  DWOARR("GET", "Label", id);
  EXPECT_EQ(id, -1);  // vector 77 is not in the store
  DWOARR("PUT", "Arrow", x);
  DWOARR("GET", "a", id);
  EXPECT_EQ(id, x);  // the width vector
  std::string legend(60, '?');
  DWOLEG("GET", FText(legend));
  EXPECT_EQ(trimmedView(legend), "Heave in head seas");
  DWOARR("DELETE", "X", id);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"DWOARR called with unimplemented option: DELETE"}));
}

TEST_F(Vectors, TheCurveTableHoldsHundredCurvesUntilEmptied) {
  int curve = 0, st = 99;
  for (int k = 1; k <= 100; ++k) {
    // A curve with no vectors and no legend still takes a slot, so the table can be filled without
    // using the vector store.
    DWNCUR(-1, -1, -1, -1, "", curve, st);
    ASSERT_EQ(curve, k);
  }
  DWNCUR(-1, -1, -1, -1, "", curve, st);
  // A full table shows in the curve id alone: it is -1 while the status stays 0, so a caller has
  // to test the id.
  EXPECT_EQ(curve, -1);
  EXPECT_EQ(st, 0);
  DWKCUR(5);
  EXPECT_EQ(lastMessage(),
            (std::vector<std::string>{"DWKCUR currently only supports an ID input value less than 0"}));
  // A negative id empties the table and the numbering restarts at 1; the call with 5 above only
  // gave the message.
  DWKCUR(-1);
  DWNCUR(-1, -1, -1, -1, "", curve, st);
  EXPECT_EQ(curve, 1);
}

}  // namespace
}  // namespace wr::test
