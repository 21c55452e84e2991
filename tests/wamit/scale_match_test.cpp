// tests/wamit/scale_match_test.cpp: the scaling factors against the closed
// forms of WAMIT's and TIRAK's non-dimensional values, and the direction
// and frequency tables with their look-ups and reference records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "wamit/wamit_support.h"

namespace wr::test {
namespace {

// Checks the unit conversion and the numbering of headings and frequencies through plain function
// calls that share state between them. RWDIMI stores density, length, amplitude, gravity and
// volume, and RWDIMF then turns a code, a quantity and a frequency into up to three factors, so
// RWDIMI has to come first. On the table side, tables() sets up headings and periods, RWMTCH turns
// a heading and frequency into a reference number, and RWDRS2 extends the numbering to pairs,
// which RWIDX2 and RWPAIR look up. Numbers and indices count from 1, and a status of 0 means
// found, -1 refused or not found.
constexpr double kRhoD = 1025.0, kGD = 9.81, kL = 2.5, kV = 3.0, kW = 0.7;

// One conversion and its expected factors. f1 is for purely translational terms; f2 and f3 differ
// from it by one and two powers of the length, for terms with one or two rotations.
struct Factors {
  std::string label, code, quantity;
  double f1, f2, f3;  // NAN: not set
};

class Scale : public WamitTest, public ::testing::WithParamInterface<Factors> {};

TEST_P(Scale, GivesTheFactorsOfTheConversion) {
  const Factors& c = GetParam();
  RWDIMI(kRho, static_cast<float>(kL), 1.0f, kG, static_cast<float>(kV));
  // The -7 marks a factor that RWDIMF leaves alone, so a NAN expectation is met only by a slot
  // still holding it.
  std::array<float, 3> f{-7, -7, -7};
  ASSERT_TRUE(RWDIMF(c.code, c.quantity, static_cast<float>(kW), f));
  const double want[3] = {c.f1, c.f2, c.f3};
  for (int k = 0; k < 3; ++k) {
    // NAN compares unequal to everything, itself included, so it has to be tested with isnan
    // before any comparison.
    if (std::isnan(want[k])) EXPECT_EQ(f[static_cast<std::size_t>(k)], -7.0f) << k;
    else EXPECT_NEAR(f[static_cast<std::size_t>(k)], want[k], 2e-6 * std::fabs(want[k])) << k;
  }
}

// The TIRAK cases measure frequency in units of sqrt(g / L), here 1.981 rad/s. WamitToTirakDamping
// thus expects 0.7 * 15.625 / (1.981 * 3) = 1.84, the same for all three factors because both
// systems add the same powers of L for rotations.
const double kSq = std::sqrt(kGD / kL);
INSTANTIATE_TEST_SUITE_P(
    Codes, Scale,
    ::testing::Values(
        // WAMIT's length scale is the characteristic length L.
        Factors{"WamitForce", "WAMIT-TO-DIM", "FORCE", kRhoD * kGD * kL * kL, kRhoD * kGD * kL * kL * kL, NAN},
        Factors{"WamitDamping", "WAMIT-TO-DIM", "ADDED-DAMP", kRhoD * kW * std::pow(kL, 3), kRhoD * kW * std::pow(kL, 4),
                kRhoD * kW * std::pow(kL, 5)},
        Factors{"WamitMotion", "WAMIT-TO-DIM", "MOTION", 1.0, 1.0 / kL, NAN},
        Factors{"WamitVelocity", "WAMIT-TO-DIM", "VELOCITY", kGD / (kL * kW), NAN, NAN},
        Factors{"WamitDrift", "WAMIT-TO-DIM", "DRIFT", kRhoD * kGD * kL, kRhoD * kGD * kL * kL, NAN},
        Factors{"WamitMotion2", "WAMIT-TO-DIM", "MOTION2", 1.0 / kL, 1.0 / (kL * kL), NAN},
        Factors{"TirakMass", "TIRAK-TO-DIM", "ADDED-MASS", kRhoD * kV, kRhoD * kV * kL, kRhoD * kV * kL * kL},
        Factors{"TirakPressure", "TIRAK-TO-DIM", "PRESSURE", kRhoD * kGD, NAN, NAN},
        Factors{"ToTirakRestoring", "DIM-TO-TIRAK", "RESTORING", kL / (kRhoD * kV * kGD), 1.0 / (kRhoD * kV * kGD),
                1.0 / (kRhoD * kV * kGD * kL)},
        Factors{"ToTirakVelocity", "DIM-TO-TIRAK", "VELOCITY", 1.0 / kSq, NAN, NAN},
        Factors{"WamitToTirakMass", "WAMIT-TO-TIRAK", "ADDED-MASS", std::pow(kL, 3) / kV, std::pow(kL, 3) / kV,
                std::pow(kL, 3) / kV},
        Factors{"WamitToTirakDamping", "WAMIT-TO-TIRAK", "ADDED-DAMP", kW * std::pow(kL, 3) / (kSq * kV),
                kW * std::pow(kL, 3) / (kSq * kV), kW * std::pow(kL, 3) / (kSq * kV)},
        Factors{"WamitToTirakElev2", "WAMIT-TO-TIRAK", "ELEV2", 1.0, NAN, NAN}),
    [](const auto& info) { return info.param.label; });

TEST_F(WamitTest, DriftAndSecondOrderForcesScaleAlikeUnderEveryCode) {
  // Length, amplitude and volume all differ here, so a factor using the wrong one would show.
  RWDIMI(kRho, 3.0f, 1.5f, kG, 2.0f);
  for (const char* code : {"WAMIT-TO-DIM", "TIRAK-TO-DIM", "DIM-TO-TIRAK", "WAMIT-TO-TIRAK"}) {
    std::array<float, 3> a{}, b{};
    ASSERT_TRUE(RWDIMF(code, "DRIFT", 0.3f, a));
    ASSERT_TRUE(RWDIMF(code, "FORCE2", 0.3f, b));
    EXPECT_EQ(a[0], b[0]) << code;
    EXPECT_EQ(a[1], b[1]) << code;
  }
}

TEST_F(WamitTest, UnknownRequestsAndAMissingStartAreRefused) {
  // Drops the stored constants, so the next RWDIMF call runs without a preceding RWDIMI.
  resetWamitForTest();
  std::array<float, 3> f{5, 6, 7};
  EXPECT_FALSE(RWDIMF("WAMIT-TO-DIM", "FORCE", 0, f));
  EXPECT_EQ(f[0], -999999.0f);
  EXPECT_TRUE(shown("has not been properly initialised."));
  RWDIMI(kRho, 1, 1, kG, 1);
  f = {5, 6, 7};
  EXPECT_FALSE(RWDIMF("WAMIT-TO-DIM", "force", 0, f));  // no lower case
  EXPECT_EQ(f[0], -999999.0f);
  // A refusal overwrites the first factor only; the others keep the caller's values.
  EXPECT_EQ(f[1], 6.0f);
  EXPECT_FALSE(RWDIMF("WAMIT-TO-SI", "FORCE", 0, f));
  EXPECT_EQ(f[0], -999999.0f);
}

// ---- matching ----

TEST(Bracket, FindsTheNearestEntryInAnyOrderWithinTheWholeTolerance) {
  int index = 0, st = 0;
  const std::vector<float> unsorted{0.9f, 0.1f, 0.5f, 0.3f};
  RWBRKT(0.31f, unsorted, 4, 0.05f, 0, index, st);
  EXPECT_EQ(st, 0);
  // The index is the position in the table as given, not in sorted order: 0.3 is the fourth entry.
  EXPECT_EQ(index, 4);
  const std::vector<float> descending{5, 4, 3, 2, 1};
  RWBRKT(2.0004f, descending, 5, 0.001f, 0, index, st);
  EXPECT_EQ(index, 4);
  // Two entries within the tolerance: the nearer one.
  const std::vector<float> close{1.0f, 1.008f};
  // 1.006 is 0.006 from the first entry and 0.002 from the second, both inside 0.01, so taking the
  // first hit would give 1.
  RWBRKT(1.006f, close, 2, 0.01f, 0, index, st);
  EXPECT_EQ(index, 2);
  // One element at 0.7 and 0.4 of the tolerance: both found.
  const std::vector<float> one{2.0f};
  for (float d : {0.0007f, 0.0004f}) {
    // A value the routine does not return here, so the 0 below must come from this call.
    st = -5;
    RWBRKT(2.0f + d, one, 1, 0.001f, 0, index, st);
    EXPECT_EQ(st, 0) << d;
  }
  st = 0;
  RWBRKT(2.0011f, one, 1, 0.001f, 0, index, st);
  EXPECT_EQ(st, -1);
  // The count argument is 0 although the vector has an element: an empty table gives no match.
  RWBRKT(0.0f, one, 0, 0.001f, 0, index, st);
  EXPECT_EQ(st, -1);
  // Frequencies below the tolerance: the limit slots.
  RWBRKT(0.0f, one, 1, 0.001f, 1, index, st);
  // With the flag set to 1, zero maps to count + 1 and a negative value to count + 2, here 2 and 3
  // for a table of one.
  EXPECT_EQ(index, 2);
  RWBRKT(-1.0f, one, 1, 0.001f, 1, index, st);
  EXPECT_EQ(index, 3);
  // An unknown code yields 0 rather than an unconverted angle.
  EXPECT_EQ(RWANGL("DEG", 1.0f), 0.0f);
  EXPECT_NEAR(RWANGL("R2D", 1.0f), 57.29578f, 1e-4);
}

TEST_F(WamitTest, MatchesDirectionsWithTheToleranceInDegrees) {
  tables({90, 0, 45, 180, 135}, {2, 4, 6}, 0.5f);
  ASSERT_EQ(rwDirectionCount(), 5);
  ASSERT_EQ(rwFrequencyCount(), 3);
  int number = 0, st = 0;
  // 45.2 degrees is 0.0035 rad from 45: within 0.5 degrees, not within 0.1.
  RWMTCH(0, 45.2f * 0.017453292f, omega(4), number, 0.5f, 0.001f, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(number, 2 * 3 + 2);  // direction 3 of the file, frequency 2
  // The heading is passed in radians but its tolerance in degrees; 0.2 degrees off now fails, and
  // the number is reset to 0.
  RWMTCH(0, 45.2f * 0.017453292f, omega(4), number, 0.1f, 0.001f, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(number, 0);
  EXPECT_TRUE(shown("frequencies. No match found for direction:"));
  // Frequency only: the first direction's number.
  RWMTCH(2, 0, omega(6), number, 0.5f, 0.001f, st);
  // Mode 2 ignores the heading passed, so the result is (1 - 1) * 3 + 3.
  EXPECT_EQ(number, 3);
}

TEST_F(WamitTest, RecordsAreDirectionMajorAndTheLimitsGetTheirOwn) {
  tables({0, 30, 60}, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
  EXPECT_EQ(count("WDRESREF"), 60);
  // Reference 21 is (2 - 1) * 20 + 1, the first frequency of the second heading.
  const std::vector<float> r21 = record("WDRESREF", {21});
  ASSERT_EQ(r21.size(), 10u);
  EXPECT_EQ(r21[5], 2.0f);  // heading 2
  EXPECT_NEAR(r21[6], 30 * 0.017453292f, 1e-6);
  EXPECT_EQ(r21[8], 1.0f);  // with the first period
  EXPECT_NEAR(r21[9], omega(20), 1e-6);
  // The zero- and infinite-frequency lines: two more records after the
  // 60, of the frequency alone (0 and -1, columns 21 and 22), so that they
  // count in no heading's frequencies; every heading shares them.
  int zero = 0, inf = 0, st = 0;
  RWMTCH(0, 30 * 0.017453292f, 0.0f, zero, 0.01f, 0.001f, st);
  ASSERT_EQ(st, 0);
  RWMTCH(0, 30 * 0.017453292f, -1.0f, inf, 0.01f, 0.001f, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(zero, 61);
  EXPECT_EQ(inf, 62);
  // The first word is the record's length and the second its reference number.
  EXPECT_EQ(record("WDRESREF", {61}), (std::vector<float>{7, 61, 1, 1, 2, 21, 0}));
  EXPECT_EQ(record("WDRESREF", {62}), (std::vector<float>{7, 62, 1, 1, 2, 22, -1}));
  RWMTCH(0, 60 * 0.017453292f, 0.0f, zero, 0.01f, 0.001f, st);
  EXPECT_EQ(zero, 61);
  RWMTCH(2, 0, -1.0f, inf, 0.01f, 0.001f, st);
  EXPECT_EQ(inf, 62);
  // Four look-ups of the limits added two records in all: the first request for each creates it
  // and later ones reuse it.
  EXPECT_EQ(count("WDRESREF"), 62);
}

TEST_F(WamitTest, SecondOrderNumbersFollowTheFirstOrderOnes) {
  tables({0, 90}, {3, 2, 1});
  int st = -5;
  RWDRS2(st);
  ASSERT_EQ(st, 0);
  // Two headings and three frequencies give 2 * 3 = 6 single records, then 2 * 2 * 3 * 3 = 36
  // pairs.
  EXPECT_EQ(count("WDRESREF"), 6 + 36);
  int number = 0;
  RWIDX2(1, 1, 1, 1, number, st);
  EXPECT_EQ(number, 7);
  RWIDX2(2, 1, 1, 1, number, st);
  // The first heading index runs fastest, so raising it by one moves to the next number.
  EXPECT_EQ(number, 8);
  RWIDX2(2, 2, 3, 3, number, st);
  // The last pair of all, 6 + 36.
  EXPECT_EQ(number, 42);
  RWIDX2(3, 1, 1, 1, number, st);
  EXPECT_EQ(st, -1);  // outside the table
  const std::vector<float> r = record("WDRESREF", {8});
  ASSERT_EQ(r.size(), 14u);
  EXPECT_EQ(r[5], 2.0f);
  EXPECT_NEAR(r[6], 90 * 0.017453292f, 1e-6);
  EXPECT_EQ(r[7], 1.0f);
  EXPECT_NEAR(r[11], omega(3), 1e-6);
  // RWPAIR takes the values themselves, headings in degrees, and must agree with the number RWIDX2
  // gave for indices (2, 1, 1, 1).
  RWPAIR({90, 0}, {omega(3), omega(3)}, number, st);
  EXPECT_EQ(number, 8);
}

TEST_F(WamitTest, ASecondScanRebuildsTheTables) {
  tables({0, 90}, {3, 2, 1});
  tables({45}, {5, 4});
  EXPECT_EQ(rwDirectionCount(), 1);
  EXPECT_EQ(rwFrequencyCount(), 2);
  int number = 0, st = 0;
  RWMTCH(0, 45 * 0.017453292f, omega(4), number, 0.01f, 0.001f, st);
  EXPECT_EQ(st, 0);
  // Period 4 is now second under the only heading, so the number is 2; numbers from the earlier
  // scan no longer apply.
  EXPECT_EQ(number, 2);
  // Heading 90 and period 3 were only in the first scan, so finding them would mean old entries
  // had survived.
  RWMTCH(0, 90 * 0.017453292f, omega(3), number, 0.01f, 0.001f, st);
  EXPECT_EQ(st, -1);
}

}  // namespace
}  // namespace wr::test
