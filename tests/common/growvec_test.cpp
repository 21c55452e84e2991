// tests/common/growvec_test.cpp: growable vectors, the text list and the work vectors.
#include "common/growvec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace wr {
namespace {

// Exercises storage that can grow in place of fixed arrays: the shared text list (VCT names),
// number and text vectors held as objects, and the shared work vectors (IWV and RWV names).
// Callers see the storage through views, which a growing call updates and which can go stale when
// the owner changes. The status is 0 on success and negative when a request is refused. The list
// and the work vectors outlive a test, so the fixture resets them before and after it.
class Growvec : public ::testing::Test {
 protected:
  void SetUp() override { resetGrowvecForTest(); }
  void TearDown() override { resetGrowvecForTest(); }
};

// Keeps trailing blanks, so comparisons also check the fixed length of an entry.
std::string text(FText t) { return std::string(t.data(), t.size()); }

TEST_F(Growvec, TextListCreateGrowAndKeepEntries) {
  std::int64_t status = 99;
  EXPECT_EQ(VCTSIZ(), 0);
  // Growing or doubling a list that does not exist gives -3; the -2 further down means a list that
  // exists but has no entries.
  VCTGRW(10, status);
  EXPECT_EQ(status, -3);
  VCTDBL(status);
  EXPECT_EQ(status, -3);

  VCTALC(8, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(VCTSIZ(), 1024);
  EXPECT_EQ(VCTLST().len, 8);
  // Entries are numbered from 1. Filling all 1024 lets the checks after the moves look at both
  // ends of the old contents.
  for (std::int64_t i = 1; i <= 1024; ++i) putText(VCTLST()(i), "N" + std::to_string(i));
  status = 77;
  VCTALC(20, status);  // exists: nothing changes, not even the status
  EXPECT_EQ(status, 77);
  EXPECT_EQ(VCTLST().len, 8);

  VCTGRW(10, status);  // doubles once whatever N is
  EXPECT_EQ(status, 0);
  EXPECT_EQ(VCTSIZ(), 2048);
  VCTGRW(5000, status);  // 4096, 8192
  EXPECT_EQ(status, 0);
  EXPECT_EQ(VCTSIZ(), 8192);
  EXPECT_EQ(text(VCTLST()(1)), "N1      ");
  EXPECT_EQ(text(VCTLST()(1024)), "N1024   ");

  VCTFRE();
  EXPECT_EQ(VCTSIZ(), 0);
  EXPECT_FALSE(VCTLST().associated);
  // The first call creates the list with 1024 entries, the second finds it there and doubles it.
  VCTALD(4, status);
  EXPECT_EQ(VCTSIZ(), 1024);
  VCTALD(4, status);
  EXPECT_EQ(VCTSIZ(), 2048);
  VCTFRE();
  VCTALN(4, -5, status);  // a list of no entries: nothing to double
  EXPECT_EQ(status, 0);
  EXPECT_EQ(VCTSIZ(), 0);
  // A list of no entries still counts as associated, unlike one that has been freed.
  EXPECT_TRUE(VCTLST().associated);
  VCTDBL(status);
  EXPECT_EQ(status, -2);
  VCTFRE();
  VCTALN(4, 3, status);
  VCTALN(4, 3, status);
  EXPECT_EQ(VCTSIZ(), 6);
}

TEST_F(Growvec, NumberVectorOperations) {
  RealVector v;
  VectorView<double> view;
  std::int64_t status = 5;
  // Without storage the two calls differ in their code: -1 from VGROW, -2 from VDOUBL.
  v.VGROW(view, 3, status);  // nothing allocated
  EXPECT_EQ(status, -1);
  v.VDOUBL(view, status);
  EXPECT_EQ(status, -2);

  // A negative count is taken as 0 and still gives an associated view.
  v.VALLOC(view, -5, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(view.associated);
  EXPECT_EQ(view.count, 0);
  v.VGROW(view, 0, status);
  EXPECT_EQ(status, 0);
  v.VDOUBL(view, status);  // count 0: nothing to double
  EXPECT_EQ(status, -2);

  v.VALLOC(view, 3, status);
  for (int i = 1; i <= 3; ++i) view(i) = 1.5 * i;
  v.VDOUBL(view, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(view.count, 6);
  v.VGROW(view, 4, status);  // already enough
  EXPECT_EQ(view.count, 6);
  // VGROW goes to exactly the count asked for: 6 becomes 13, not the 12 or 24 that doubling would
  // give.
  v.VGROW(view, 13, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(view.count, 13);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(view(i), 1.5 * i);

  // A view its owner has shortened: the move copies only what fits.
  VectorView<double> shortView = view;
  shortView.count = 1;
  // The view claims one element, so asking for two makes the vector move. The second value, 3.0,
  // comes from the owner's storage, since the shortened view no longer covers it.
  v.VGROW(shortView, 2, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(shortView.count, 2);
  EXPECT_EQ(shortView(1), 1.5);
  EXPECT_EQ(shortView(2), 3.0);

  v.VFREE();
  // The view still says 2 elements. Asking for 5 exceeds that, and the owner has nothing left to
  // grow.
  v.VGROW(shortView, 5, status);  // the stale view is not enough
  EXPECT_EQ(status, -1);

  IntegerVector iv;
  VectorView<std::int64_t> iview;
  iv.VALLOC(iview, 2, status);
  iview(1) = -7;
  // 2 to the power 40 does not fit in 32 bits, so a move that narrowed the elements would show.
  iview(2) = std::int64_t{1} << 40;
  iv.VDOUBL(iview, status);
  EXPECT_EQ(iview.count, 4);
  EXPECT_EQ(iview(2), std::int64_t{1} << 40);
}

TEST_F(Growvec, FailedAllocationLeavesTheVectorAsItWas) {
  IntegerVector v;
  VectorView<std::int64_t> view;
  std::int64_t status = 0;
  v.VALLOC(view, 4, status);
  view(1) = 42;
  const VectorView<std::int64_t> before = view;
  // At 8 bytes an element this is 2 to the power 65 bytes, which a 64-bit size cannot even
  // express.
  v.VGROW(view, std::int64_t{1} << 62, status);  // more bytes than an address space
  EXPECT_EQ(status, kVectorNoMemory);
  // The same address proves that the old block was neither released nor replaced.
  EXPECT_EQ(view.data, before.data);
  EXPECT_EQ(view.count, 4);
  EXPECT_EQ(view(1), 42);
  v.VDOUBL(view, status);  // and the vector still works
  EXPECT_EQ(status, 0);
  EXPECT_EQ(view(1), 42);

  TextVector t;
  TextVectorView tview;
  // 8 * 2^61 characters is 2^64, which wraps to 0 in 64 bits; a plain product would pass for a
  // tiny request.
  t.VALLOC(tview, 8, std::int64_t{1} << 61, status);
  EXPECT_EQ(status, kVectorNoMemory);
  EXPECT_FALSE(tview.associated);
  t.VACTIV(tview, status);
  EXPECT_EQ(status, -1);
}

TEST_F(Growvec, TextVectorActivate) {
  TextVector t;
  TextVectorView view;
  std::int64_t status = 0;
  t.VALLOC(view, 3, 2, status);
  putText(view(2), "abc");
  TextVectorView other;
  status = 9;
  // Activating points a second view at the storage the vector already holds. Success leaves the
  // status alone, so the 9 survives.
  t.VACTIV(other, status);
  EXPECT_EQ(status, 9);
  EXPECT_EQ(other.count, 2);
  EXPECT_EQ(text(other(2)), "abc");
}

TEST_F(Growvec, WorkVectors) {
  std::int64_t status = 9;
  IWVRSN(10, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(IWVVEC().count, 10);
  IWVRSV(status);
  EXPECT_EQ(IWVVEC().count, 2000000);
  IWVRSN(5, status);  // holds enough: kept as it is
  EXPECT_EQ(IWVVEC().count, 2000000);
  IWVFRE();
  EXPECT_FALSE(IWVVEC().associated);

  // A request above the limit is cut and still reports 0, so a caller has to read the count to
  // learn what it got.
  RWVRSN(30000000, status);  // no limit yet: exactly 20,000,000
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RWVVEC().count, 20000000);
  RWVLIM(8000000000);  // limit 500,000,000
  RWVRSN(30000000, status);
  EXPECT_EQ(RWVVEC().count, 30000000);
  RWVFRE();
  EXPECT_FALSE(RWVVEC().associated);
}

}  // namespace
}  // namespace wr
