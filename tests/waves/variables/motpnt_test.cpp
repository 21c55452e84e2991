// tests/waves/variables/motpnt_test.cpp: motions of a specific point from the
// rigid-body motions, against the rigid-body kinematics written out by hand:
// lever arms, the reference point, relative motion, time derivatives, the
// gravity component on the complex angle, the slamming point, and the
// refusals of unknown motions and of grids that differ.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <tuple>
#include <vector>

#include "waves/variables/variables_fixture.h"

namespace wr::test {
namespace {

using C = std::complex<float>;
constexpr float kG = 9.81f;

class MotpntTest : public VariablesTest {
 protected:
  void SetUp() override {
    VariablesTest::SetUp();
    // Per freedom a complex value of its own, the same at both directions
    // and frequencies.
    for (int d = 0; d < 6; ++d) {
      makeTrc(kNames[static_cast<std::size_t>(d)]);
      for (float dir : {0.0f, 90.0f}) {
        const C v = value(d);
        putTf(kNames[static_cast<std::size_t>(d)], dir, 0.0f, kW, {v.real(), v.real()},
              {v.imag(), v.imag()});
      }
    }
  }
  static C value(int d) {
    static const C v[6] = {C(0.1f, 0.2f), C(0.3f, -0.1f), C(0.5f, 0.4f),
                           C(0.3f, 0.4f), C(0.02f, -0.03f), C(0.01f, 0.05f)};
    return v[d];
  }
  // The result at direction dir, frequency index i.
  static C at(std::string_view name, float dir, std::size_t i) {
    const Tf t = getTf(name, dir);
    EXPECT_EQ(t.status, 0) << name;
    if (t.re.size() <= i) return C(NAN, NAN);
    return C(t.re[i], t.im[i]);
  }
  static int motpnt(std::string_view name, std::vector<std::string> motions, int type, int rel,
                    int axis, int flags = 0, float* z = nullptr) {
    float zz = 0.0f;
    int st = -9;
    MOTPNT(name, "point motion", "P", motions, static_cast<int>(motions.size()), type, rel, axis,
           flags, zz, st);
    if (z != nullptr) *z = zz;
    return st;
  }
  static constexpr std::array<std::string_view, 6> kNames{"SURGE", "SWAY", "HEAVE",
                                                          "ROLL",  "PITCH", "YAW"};
  const std::vector<float> kW{0.5f, 1.0f};
};

TEST_F(MotpntTest, DisplacementVelocityAndAccelerationAlongEachAxis) {
  const std::array<float, 3> p{10.0f, -4.0f, 3.0f};
  makePoint("P", p);
  const std::vector<std::string> all = names({"SURGE", "SWAY", "HEAVE", "ROLL", "PITCH", "YAW"});
  // u + θ × r of the point, per axis.
  const C x = value(0) + value(4) * p[2] - value(5) * p[1];
  const C y = value(1) - value(3) * p[2] + value(5) * p[0];
  const C z = value(2) + value(3) * p[1] - value(4) * p[0];
  int k = 0;
  for (const C expected : {x, y, z}) {
    ++k;
    const std::string n = "D" + std::to_string(k);
    ASSERT_EQ(motpnt(n, all, 2, 1, k), 0);
    EXPECT_EQ(typeOf(n), "RES-VAR-DISP");
    ASSERT_EQ(motpnt("V" + std::to_string(k), all, 3, 1, k), 0);
    ASSERT_EQ(motpnt("A" + std::to_string(k), all, 1, 1, k), 0);
    EXPECT_EQ(typeOf("A" + std::to_string(k)), "RES-VAR-ACCEL");
    for (std::size_t i = 0; i < 2; ++i) {
      const float w = kW[i];
      for (float dir : {0.0f, 90.0f}) {
        const C d = at(n, dir, i);
        EXPECT_NEAR(d.real(), expected.real(), 1e-5f) << n;
        EXPECT_NEAR(d.imag(), expected.imag(), 1e-5f) << n;
        const C v = at("V" + std::to_string(k), dir, i);
        EXPECT_NEAR(std::abs(v - C(0.0f, w) * expected), 0.0f, 1e-5f);
        const C a = at("A" + std::to_string(k), dir, i);
        EXPECT_NEAR(std::abs(a + w * w * expected), 0.0f, 1e-5f);
      }
    }
  }
}

TEST_F(MotpntTest, RotationsActAboutTheMotionReferencePoint) {
  makePoint("P", {10.0f, 0.0f, 0.0f});
  ASSERT_EQ(motpnt("PZ", names({"PITCH"}), 2, 1, 3), 0);
  EXPECT_NEAR(std::abs(at("PZ", 0.0f, 0) + 10.0f * value(4)), 0.0f, 1e-6f);
  const std::vector<float> mrp{10.0f, 0.0f, 0.0f};
  int st = 0;
  DAPURA("MRP", 3, mrp, 1, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(motpnt("PZ0", names({"PITCH"}), 2, 1, 3), 0);
  EXPECT_EQ(at("PZ0", 0.0f, 1), C(0.0f, 0.0f));
}

TEST_F(MotpntTest, RelativeMotionLessTheIncidentWaveAtThePoint) {
  makePoint("P", {20.0f, 5.0f, 0.0f});
  ASSERT_EQ(motpnt("REL", names({"HEAVE"}), 2, 2, 3), 0);
  for (float dir : {0.0f, 90.0f}) {
    const float beta = dir * 6.2831855f / 360.0f;
    for (std::size_t i = 0; i < 2; ++i) {
      const float k = kW[i] * kW[i] / kG;  // deep water
      const float kx = k * (20.0f * std::cos(beta) + 5.0f * std::sin(beta));
      const C expected = value(2) - C(std::cos(kx), -std::sin(kx));
      EXPECT_NEAR(std::abs(at("REL", dir, i) - expected), 0.0f, 1e-5f) << dir;
    }
  }
}

// The gravity seen along a tilted axis is the small-angle term g·θ on the
// complex angle, not g·sin of its real and imaginary parts; along Z there
// is none.
TEST_F(MotpntTest, GravityComponentIsGTimesTheComplexAngle) {
  makePoint("P", {0.0f, 0.0f, 0.0f});
  const std::vector<std::string> rot = names({"ROLL", "PITCH"});
  ASSERT_EQ(motpnt("GX", rot, 4, 1, 1), 0);
  ASSERT_EQ(motpnt("GY", rot, 4, 1, 2), 0);
  ASSERT_EQ(motpnt("GZ", names({"HEAVE", "ROLL", "PITCH"}), 4, 1, 3), 0);
  ASSERT_EQ(motpnt("AZ", names({"HEAVE", "ROLL", "PITCH"}), 1, 1, 3), 0);
  EXPECT_EQ(at("GX", 0.0f, 0), -kG * value(4));
  EXPECT_EQ(at("GY", 0.0f, 1), kG * value(3));
  EXPECT_EQ(at("GZ", 90.0f, 1), at("AZ", 90.0f, 1));
  EXPECT_NE(at("GY", 0.0f, 1).real(), kG * std::sin(value(3).real()));
}

TEST_F(MotpntTest, SlammingUsesThePointOnTheCentrelineAndGivesItsHeightBack) {
  makePoint("P", {30.0f, 5.0f, -2.0f});
  float z = 0.0f;
  ASSERT_EQ(motpnt("SLAM", names({"HEAVE", "ROLL", "PITCH"}), 2, 1, 3, 1, &z), 0);
  EXPECT_EQ(z, -2.0f);
  EXPECT_NEAR(std::abs(at("SLAM", 0.0f, 0) - (value(2) - 30.0f * value(4))), 0.0f, 1e-5f);
}

// The dialog's texts reach the same routine: a relative motion is vertical
// whatever axis the dialog held.
TEST_F(MotpntTest, CreateDialogMapsItsTextsOntoTheMotionKinds) {
  makePoint("P", {10.0f, -4.0f, 3.0f});
  for (auto [rel, mtype, axis, name] :
       {std::tuple{"Absolute", "Velocity", "Y", "DLG1"}, {"Relative", "AccGravEffect", "X", "DLG2"}}) {
    VkAiClear();
    putFields({{"Order", std::string("1st Order")}, {"Name", std::string(name)},
               {"Descr", std::string("from the dialog")}, {"RType", std::string("Combined Motion")},
               {"PoiNam", std::string("p")}, {"MType", std::string(mtype)},
               {"RelAbs", std::string(rel)}, {"AMode", std::string(axis)}});
    int put = 0, st = 0;
    XSPTVC("ResNam", names({"SURGE", "SWAY", "HEAVE", "ROLL", "PITCH", "YAW"}), 6, put, st);
    ASSERT_EQ(st, 0);
    CRERVA(st);
    ASSERT_EQ(st, 0) << name;
  }
  const std::vector<std::string> all = names({"SURGE", "SWAY", "HEAVE", "ROLL", "PITCH", "YAW"});
  ASSERT_EQ(motpnt("REF1", all, 3, 1, 2), 0);
  ASSERT_EQ(motpnt("REF2", all, 4, 2, 3), 0);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(at("DLG1", 90.0f, i), at("REF1", 90.0f, i));
    EXPECT_EQ(at("DLG2", 0.0f, i), at("REF2", 0.0f, i));
  }
}

// A name that is no rigid-body motion, a motion at other frequencies or
// with another count, and a missing point are refused before anything is
// stored.
TEST_F(MotpntTest, RefusalsStoreNothing) {
  makePoint("P", {1.0f, 2.0f, 3.0f});
  makeTrc("DRIFT1");
  putTf("DRIFT1", 0.0f, 0.0f, kW, {1.0f, 1.0f}, {0.0f, 0.0f});
  // Pitch at other frequencies, yaw with another count, at 90 degrees.
  putTf("PITCH", 90.0f, 0.0f, {0.5f, 1.01f}, {1, 1}, {0, 0});
  putTf("YAW", 90.0f, 0.0f, {0.5f}, {1}, {0});
  struct Case {
    std::vector<std::string> motions;
    std::string point;
    std::string last;
  };
  const std::vector<Case> cases{
      {names({"SURGE", "DRIFT1"}), "P", "Combination terminated"},
      {names({"SURGE", "PITCH"}), "P", "Combination terminated"},
      {names({"SURGE", "YAW"}), "P", "Combination terminated"},
      {names({"SURGE", "HEAVE"}), "NOPOINT", "Please use the CREATE SPECIFIC-POINT command"},
  };
  for (const Case& c : cases) {
    takeShown();
    float z = 0.0f;
    int st = -9;
    MOTPNT("OUT", "x", c.point, c.motions, static_cast<int>(c.motions.size()), 2, 1, 3, 0, z, st);
    EXPECT_EQ(st, -1) << c.motions[1];
    EXPECT_EQ(typeOf("OUT"), "<none>") << c.motions[1];
    const auto lines = shownLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.last);
  }
}

}  // namespace
}  // namespace wr::test
