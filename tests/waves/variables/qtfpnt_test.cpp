// tests/waves/variables/qtfpnt_test.cpp: second-order motions of a point at
// the difference and sum frequencies, and combinations of second-order
// variables, with the refusals of names without a freedom and of grids
// that differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "waves/variables/variables_fixture.h"

namespace wr::test {
namespace {

struct Qtf {
  std::vector<float> fr1, fr2, re, im;
  int status = 99;
};

class QtfTest : public VariablesTest {
 protected:
  void SetUp() override {
    VariablesTest::SetUp();
    // At the origin the point has no lever arm, so a heave motion must come back unchanged as the
    // point's vertical motion.
    makePoint("P", {0.0f, 0.0f, 0.0f});
    // MOTDIFX gets the same valid data as the others, so its refusal later can only come from its
    // name.
    for (auto name : {"MOTDIF3", "MOTDIF5", "MOTDIFX"}) {
      make2tc(name, "MOTION-DIF");
      for (float d1 : kDirs)
        for (float d2 : kDirs) put2(name, d1, d2, kFr1, kFr2, {1.0f + d1, 2.0f}, {0.5f, d2});
    }
  }
  static void make2tc(std::string_view name, std::string_view type) {
    std::string t = padded(type, 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1, st = -9;
    float dep = 0.0f;
    RS2TCC("PUT", padded(name, 8), FText(t), TextArray(std::span<std::string>(text)), cpx, dep, st);
    // A fatal assertion in a helper leaves only the helper; the calling test runs on.
    ASSERT_EQ(st, 0);
  }
  static void put2(std::string_view name, float d1, float d2, std::vector<float> f1,
                   std::vector<float> f2, std::vector<float> re, std::vector<float> im) {
    int st = -9;
    RS2TCP(padded(name, 8), d1, d2, 0.0f, static_cast<int>(f1.size()), f1, f2, re, im, st);
    ASSERT_EQ(st, 0);
  }
  static Qtf get2(std::string_view name, float d1, float d2) {
    Qtf q;
    std::vector<float> a(3600), b(3600), r(3600), i(3600);
    int n = 0;
    MSGLVL("OFF", 2);
    RS2TCD(padded(name, 8), d1, d2, 0.0f, n, a, b, r, i, q.status);
    MSGLVL("ON", 2);
    // After a failed read the count is not relied on: the four vectors come back empty and the
    // status tells why.
    if (q.status != 0) n = 0;
    q.fr1.assign(a.begin(), a.begin() + n);
    q.fr2.assign(b.begin(), b.begin() + n);
    q.re.assign(r.begin(), r.begin() + n);
    q.im.assign(i.begin(), i.begin() + n);
    return q;
  }
  static std::string type2(std::string_view name) {
    std::string t(16, ' ');
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 0, st = 0;
    float dep = 0.0f;
    // Messages are switched off around the lookup, because a test may look up a missing name and
    // then still check the last line shown by the routine before it.
    MSGLVL("OFF", 2);
    RS2TCC("GET", padded(name, 8), FText(t), TextArray(std::span<std::string>(text)), cpx, dep, st);
    MSGLVL("ON", 2);
    return st == 0 ? std::string(trimmedView(t)) : std::string("<none>");
  }
  static constexpr std::array<float, 2> kDirs{0.0f, 90.0f};
  // Entries are paired by index: (1.0, 0.8) and (0.8, 1.0). Both pairs have the sum 1.8 and a
  // difference of magnitude 0.2, with opposite signs.
  const std::vector<float> kFr1{1.0f, 0.8f};
  const std::vector<float> kFr2{0.8f, 1.0f};
};

TEST_F(QtfTest, KinematicsAtTheDifferenceAndSumFrequencies) {
  struct Case {
    int order, type;
    float re0, im0;  // heave 1 + 0i
  };
  // W = 0.2 (difference) or 1.8 (sum).
  for (const Case c : {Case{2, 1, -0.04f, 0.0f}, Case{3, 1, -3.24f, 0.0f}, Case{2, 3, 0.0f, 0.2f},
                       Case{3, 3, 0.0f, 1.8f}, Case{2, 2, 1.0f, 0.0f}}) {
    // Two pairs of six freedoms with real and imaginary parts make 24 inputs; one axis leaves 4
    // results, real and imaginary part for each pair.
    std::vector<float> motion(24, 0.0f), result(4, -9.0f);
    motion[2] = 1.0f;       // heave, first pair, real part
    motion[2 + 18] = 1.0f;  // heave, second pair, imaginary part
    const std::array<float, 3> p{0.0f, 0.0f, 0.0f};
    // Type 1 is acceleration with factor -W², so -0.04 or -3.24; type 3 is velocity with factor
    // iW; type 2 is the displacement itself. Order 2 takes the difference frequency, order 3 the
    // sum.
    QTPKIN(2, kFr1, kFr2, c.order, p, motion, c.type, 3, result);
    EXPECT_NEAR(result[0], c.re0, 1e-6f) << c.order << " " << c.type;
    EXPECT_NEAR(result[1], c.im0, 1e-6f);
    // i·(the same factor) for the second pair.
    EXPECT_NEAR(result[2], -c.im0, 1e-6f);
    EXPECT_NEAR(result[3], c.re0, 1e-6f);
  }
}

TEST_F(QtfTest, PointAtTheOriginRepeatsTheMotionAtEveryDirectionPair) {
  int st = -9;
  // The numbers after the names are the count, the motion type, the axis and the order, so this is
  // one motion, displacement, vertical, at the difference frequency.
  QTFPNT("H2", "heave", "P", names({"MOTDIF3"}), 1, 2, 3, 2, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(type2("H2"), "QTF-DIF-DISP");
  for (float d1 : kDirs) {
    for (float d2 : kDirs) {
      const Qtf q = get2("H2", d1, d2);
      ASSERT_EQ(q.status, 0);
      EXPECT_EQ(q.fr1, kFr1);
      EXPECT_EQ(q.re, (std::vector<float>{1.0f + d1, 2.0f}));
      EXPECT_EQ(q.im, (std::vector<float>{0.5f, d2}));
    }
  }
  QTFPNT("A2", "acc", "P", names({"MOTDIF3"}), 1, 1, 3, 3, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(type2("A2"), "QTF-SUM-ACCEL");
  // The second pair has real part 2 at this direction pair, and the sum frequency 1.8 gives the
  // factor -3.24, hence -6.48.
  EXPECT_NEAR(get2("A2", 90.0f, 0.0f).re[1], -3.24f * 2.0f, 1e-5f);
}

TEST_F(QtfTest, CombinationNegatesAndRefusesOtherGrids) {
  int st = -9;
  QTCOMB("NEG", "neg", names({"MOTDIF3"}), std::vector<float>{-1.0f}, 1, 2, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(type2("NEG"), "QTF-DIF-GENERAL");
  EXPECT_EQ(get2("NEG", 0.0f, 90.0f).im, (std::vector<float>{-0.5f, -90.0f}));
  QTCOMB("TWO", "sum", names({"MOTDIF3", "MOTDIF5"}), std::vector<float>{1.0f, 1.0f}, 2, 2, st);
  ASSERT_EQ(st, 0);
  // Both sources hold 1 + 90 = 91 and 2 here, so the sums are 182 and 4.
  EXPECT_EQ(get2("TWO", 90.0f, 90.0f).re, (std::vector<float>{182.0f, 4.0f}));
  // MOTDIF5 at other frequencies in one direction pair: refused, neither
  // the point motion nor the combination is stored.
  put2("MOTDIF5", 90.0f, 0.0f, {1.0f, 0.8f}, {0.8f, 1.01f}, {1, 1}, {1, 1});
  // One second frequency, 1.01 instead of 1.0, in one of the four direction pairs is enough to
  // refuse the whole variable.
  QTCOMB("BADC", "x", names({"MOTDIF3", "MOTDIF5"}), std::vector<float>{1.0f, 1.0f}, 2, 2, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(type2("BADC"), "<none>");
  QTFPNT("BADP", "x", "P", names({"MOTDIF3", "MOTDIF5"}), 2, 2, 3, 2, st);
  // The two routines report refusal differently: QTCOMB returns 1, QTFPNT returns -1.
  EXPECT_EQ(st, -1);
  EXPECT_EQ(type2("BADP"), "<none>");
  // A name whose seventh character is no freedom.
  takeShown();
  QTFPNT("BADN", "x", "P", names({"MOTDIFX"}), 1, 2, 3, 2, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(type2("BADN"), "<none>");
  EXPECT_EQ(shownLines().back(), "Combination terminated");
}

}  // namespace
}  // namespace wr::test
