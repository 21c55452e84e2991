// tests/stats/secorder/cal2md_test.cpp: second-order statistics from stored
// transfer functions: the cumulants of one quadratic term, the mean of the
// difference-frequency response and the first-order variance in long- and
// short-crested seas, the time derivative, and the refusals of meshes and
// functions with their messages.
#include "stats/secorder/cal2md.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "fatigue/efaccess.h"
#include "results/access/rsaccess.h"
#include "results/schema/results_fixture.h"
#include "stats/secorder/sokernel.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"

namespace wr::test {
namespace {

using Value = std::function<Complex(int i, int j, int k, int l)>;  // 0-based indices
using Reals = std::vector<float>;

// Symmetric in (k, l) for every direction pair.
Complex sumValue(int i, int j, int k, int l) {
  // The indices enter only through k + l and k * l, formed as integers, so swapping k and l gives
  // the same bits and not merely nearly the same value. For i = j, both (2, 0) and (0, 2) give 0.3
  // + 0i. The last-bit refusal case relies on this.
  return {0.1f * float(k + l + 1) + 0.01f * float(i + j), 0.05f * float(k * l) - 0.02f * float(i - j)};
}
// Conjugate-symmetric for equal directions, real diagonal everywhere, the
// diagonal of equal directions 0.2 + 0.2 k whatever the direction.
Complex diffValue(int i, int j, int k, int l) {
  // Swapping k and l keeps the real part and flips the sign of the imaginary part. For i = j, (2,
  // 0) gives 0.4 + 0.06i and (0, 2) gives 0.4 - 0.06i. At k = l the factor k - l is 0, so the
  // diagonal is real for unequal directions too.
  return {0.2f + 0.1f * float(k + l) + 0.01f * float(std::abs(j - i)),
          (0.03f + 0.01f * float(j - i)) * float(k - l)};
}

const Reals kFreqs{0.3f, 0.4f, 0.5f};

// Each value is computed from first rather than by adding step repeatedly, so rounding does not
// build up along a long mesh and the values stay equidistant within a tolerance. range(0, 30, 7)
// gives 0, 30, ..., 180.
Reals range(float first, float step, int n) {
  Reals v;
  for (int i = 0; i < n; ++i) v.push_back(first + step * float(i));
  return v;
}

// Holds a database with the wave functions in data set 1 and the transfer functions in data set 2,
// which stays the current one between calls. The helpers are static and public so that the lambdas
// of the refusal cases can call them without a fixture object.
class Cal2mdTest : public ResultsDbTest {
 public:
  void SetUp() override {
    ResultsDbTest::SetUp();
    newResultsDatabase();
    int st = 0;
    DADFRC("TOLER DIR DEG", 0.01f, " ", st);
    DADFRC("TOLER FROUDE", 0.0005f, " ", st);
    DADFRC("TOLERANCE FR", 0.001f, " ", st);
    newBodyDataSet(2, "SHIP");
    // S(w) = 2 w and a cos^2 spreading function in the common data set.
    putFunction("WS1", "WAV-SPC-USER", {}, {0.0f, 2.0f}, {0.0f, 4.0f});
    putFunction("COS2", "WAV-SPR-COS", {2.0f}, {}, {});
    RSSDIR(2, st);
    ASSERT_EQ(st, 0);
    // Whatever the preparation reported is dropped, because tests that call CAL2MD directly count
    // or gather the messages from here on.
    messageLog() = MessageLog{};
  }
  void resetModules() override {
    ResultsDbTest::resetModules();
    resetResultsAccessForTest();
    resetEfAccessForTest();
    resetFunRowForTest();
    resetTfWorkForTest();
    resetCal2mdForTest();
  }

  // Stores one function in data set 1 and selects data set 2 again before returning, since the
  // transfer function helpers write to whichever set is current. An empty x means a function given
  // by its parameters alone, as for COS2.
  static void putFunction(std::string_view name, std::string_view type, Reals par, Reals x, Reals y) {
    int st = 0;
    RSSDIR(1, st);
    std::string t = padded(type, 16), txt(3 * 72, ' ');
    int scl[2] = {0, 0};
    // The count is taken before the dummy element is added, so WS1 is stored with npar = 0
    // although the array passed has one element.
    int npar = static_cast<int>(par.size());
    if (par.empty()) par.push_back(0.0f);
    EFFUND("PUT", padded(name, 8), FText(t), TextArray(std::span<char>(txt), 72), scl, npar, par, st);
    ASSERT_EQ(st, 0);
    if (!x.empty()) {
      // For WS1 these are the points (0, 0) and (2, 4), which lie on S(w) = 2 w. The highest
      // frequency used in these tests is 1.4, inside the table.
      EFFUNP(padded(name, 8), static_cast<int>(x.size()), x, y, st);
      ASSERT_EQ(st, 0);
    }
    RSSDIR(2, st);
  }

  // Writes the heading of a transfer function, second order or first order by the flag. It comes
  // before the values: putQtf and putTrc call it once and then add their direction pairs or
  // directions.
  static void control(bool second, std::string_view name, std::string_view type) {
    std::string t = padded(type, 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    // The status starts at -9, so a call that never sets it fails the assertion instead of passing
    // on a leftover 0.
    int cpx = 1, st = -9;
    float dep = 100.0f;
    if (second)
      RS2TCC("PUT", padded(name, 8), FText(t), TextArray(std::span<std::string>(text)), cpx, dep, st);
    else
      RSTRCC("PUT", padded(name, 8), FText(t), TextArray(std::span<std::string>(text)), cpx, dep, st);
    ASSERT_EQ(st, 0);
  }

  // A second-order function on the full square of dirs and of freqs.
  static void putQtf(std::string_view name, const Reals& dirs, const Reals& freqs, const Value& v) {
    control(true, name, "QTF-DIF-GENERAL");
    const int nf = static_cast<int>(freqs.size());
    // Both (i, j) and (j, i) are stored, because the set of directions has to form a full square.
    // Three directions give nine calls of putPair.
    for (std::size_t i = 0; i < dirs.size(); ++i)
      for (std::size_t j = 0; j < dirs.size(); ++j) {
        Reals f1, f2, re, im;
        // k is the inner loop, so f1 varies fastest: for 0.3, 0.4 the pairs are (0.3, 0.3), (0.4,
        // 0.3), (0.3, 0.4), (0.4, 0.4). The value pushed must belong to the same k and l as the
        // two frequencies.
        for (int l = 0; l < nf; ++l)
          for (int k = 0; k < nf; ++k) {
            f1.push_back(freqs[static_cast<std::size_t>(k)]);
            f2.push_back(freqs[static_cast<std::size_t>(l)]);
            const Complex c = v(int(i), int(j), k, l);
            re.push_back(c.real());
            im.push_back(c.imag());
          }
        putPair(name, dirs[i], dirs[j], f1, f2, re, im);
      }
  }
  // Adds the values of one direction pair to a function whose heading is already stored. The count
  // comes from f1, so f2, re and im must have the same length. The refusal cases call it directly
  // to spoil a set that putQtf made complete.
  static void putPair(std::string_view name, float d1, float d2, Reals f1, Reals f2, Reals re, Reals im) {
    int st = -9;
    RS2TCP(padded(name, 8), d1, d2, 0.0f, static_cast<int>(f1.size()), f1, f2, re, im, st);
    ASSERT_EQ(st, 0);
  }
  // A first-order function of unit modulus at every direction.
  static void putTrc(std::string_view name, const Reals& dirs, const Reals& freqs) {
    control(false, name, "RIGID-MOTION");
    for (std::size_t i = 0; i < dirs.size(); ++i) {
      Reals re, im;
      for (std::size_t k = 0; k < freqs.size(); ++k) {
        // The phase changes with direction and frequency while cos^2 + sin^2 stays 1, so the
        // expected first-order variance depends on the spectrum alone and a calculation that lost
        // the imaginary part would show.
        const float ph = 0.3f * float(i) + float(k);
        re.push_back(std::cos(ph));
        im.push_back(std::sin(ph));
      }
      int n = static_cast<int>(freqs.size()), st = -9;
      RSTRCP(padded(name, 8), dirs[i], 0.0f, n, freqs, re, im, st);
      ASSERT_EQ(st, 0);
    }
  }

  struct Result {
    int status = -9;
    SecondOrderSums sums{};
    std::string message;  // every message shown, lines joined by blanks
  };
  // Runs CAL2MD on the fixed names WS1, QSUM and QDIF with an emptied log, and returns the status,
  // the sums and the joined messages. Tests that need another spectrum or function name call
  // CAL2MD themselves.
  static Result run(std::string_view kind, std::string_view spreading, float main, bool first,
                    bool sum, bool diff, std::string_view trc = "TRC1") {
    Result r;
    messageLog() = MessageLog{};
    // The value -1 marks sums that were never written, so the tests expecting exactly 0 without a
    // first-order function cannot pass on untouched entries.
    r.sums.fill(-1.0f);
    CAL2MD(kind, padded("WS1", 8), padded(spreading, 8), main, 0.0f, padded(trc, 8),
           padded("QSUM", 8), padded("QDIF", 8), first, sum, diff, r.sums, r.status);
    // Lines are trimmed at their ends and joined by one blank, so an expected text may run across
    // a line break. Blanks inside a line are kept, which is why the expected numbers carry their
    // padding, as in "number    0.00".
    for (const auto& lines : messageLog().shown)
      for (const auto& l : lines) r.message += (r.message.empty() ? "" : " ") + std::string(trimmedView(l));
    int dir = 0;
    RSGDIR(dir);
    // This holds after refusals as well as after successful runs. It is a non-fatal check because
    // a fatal assertion cannot be used in a function that returns a value.
    EXPECT_EQ(dir, 2) << "the current data set is selected again";
    return r;
  }
};

TEST_F(Cal2mdTest, OneQuadraticTermThroughTheStoredFunctions) {
  // Long-crested, QS = QD = 0.5 at the pair (w1, w1) only, 0 elsewhere: the
  // matrix has the eigenvalues 2 F q and 0 (with F = S(0.4) dw = 0.08), so
  // the response is one term lambda W^2.
  const Reals dirs{0.0f, 90.0f, 180.0f}, freqs{0.4f, 0.5f};
  const auto one = [](int, int, int k, int l) { return Complex(k == 0 && l == 0 ? 0.5f : 0.0f, 0.0f); };
  putQtf("QSUM", dirs, freqs, one);
  putQtf("QDIF", dirs, freqs, one);
  const Result r = run("X", "NONE", 90.0f, false, true, true, "NONE");
  ASSERT_EQ(r.status, 0) << r.message;
  EXPECT_EQ(r.message, "");
  // The order is 2 x directions x frequencies: 2 x 1 x 2 = 4, as a long-crested sea uses the main
  // direction alone.
  EXPECT_EQ(secondOrderMeshes().order, 4);
  EXPECT_FALSE(secondOrderMeshes().firstOrder);
  float mean = 0, var = 0, g3 = 0, g4 = 0;
  ASSERT_TRUE(secondOrderMoments(r.sums, false, mean, var, g3, g4));
  // 2 F q = 2 x 0.08 x 0.5 = 0.08, with F = S(0.4) dw = 0.8 x 0.1.
  const float lambda = 0.08f;
  // For lambda W^2 with W standard normal the cumulants are lambda, 2 lambda^2, 8 lambda^3 and 48
  // lambda^4. The skewness is then 8 / 2^1.5 = 2 sqrt(2) and the kurtosis 3 + 48 / 4 = 15,
  // whatever lambda is.
  EXPECT_NEAR(mean, lambda, 1e-6);
  EXPECT_NEAR(var, 2 * lambda * lambda, 1e-7);
  EXPECT_NEAR(g3, 2 * std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(g4, 15.0f, 1e-3);
  EXPECT_EQ(r.sums[1], 0.0f);

  // A first-order function 1 at w1 and 0 at w2 lies along the eigenvector
  // of lambda: c^2 = S(w1) dw = lambda, the other projections 0.
  control(false, "TRC1", "RIGID-MOTION");
  for (float d : dirs) {
    Reals f = freqs, re{1.0f, 0.0f}, im{0.0f, 0.0f};
    int n = 2, st = -9;
    RSTRCP(padded("TRC1", 8), d, 0.0f, n, f, re, im, st);
    ASSERT_EQ(st, 0);
  }
  const Result w = run("X", "NONE", 90.0f, true, true, true);
  ASSERT_EQ(w.status, 0) << w.message;
  EXPECT_TRUE(secondOrderMeshes().firstOrder);
  // Equal to lambda only through the numbers chosen: c^2 = S(0.4) dw = 0.08 has no factor q, while
  // lambda = 2 F q has q = 0.5.
  const float c2 = lambda;
  EXPECT_NEAR(w.sums[1], c2, 1e-7);
  // The response is now c W + lambda W^2, whose third cumulant is 6 c^2 lambda + 8 lambda^3 and
  // whose fourth is 48 c^2 lambda^2 + 48 lambda^4. The odd entries of the sums hold the parts with
  // c^2, here 0.0384 and 0.024576.
  EXPECT_NEAR(w.sums[3], 6 * c2 * lambda, 1e-7);
  EXPECT_NEAR(w.sums[5], 48 * c2 * lambda * lambda, 1e-7);
  // The purely quadratic part of the variance must not change when a first-order function is
  // added.
  EXPECT_NEAR(w.sums[2], r.sums[2], 1e-9);
}

// One frequency pair is not a set the accessor takes as a full square.
TEST_F(Cal2mdTest, OneFrequencyIsNotASquareSet) {
  putQtf("QDIF", Reals{90.0f}, Reals{0.4f}, [](int, int, int, int) { return Complex(0.5f, 0.0f); });
  const Result r = run("X", "NONE", 90.0f, false, false, true, "NONE");
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.message,
            "The frequencies stored with QDIF do not form an orthogonal set. Cannot calculate "
            "moments in second order statistics");
}

TEST_F(Cal2mdTest, MeanAndFirstOrderVarianceLongAndShortCrested) {
  const Reals dirs = range(0.0f, 30.0f, 7), freqs{0.3f, 0.4f, 0.5f};
  putQtf("QSUM", dirs, freqs, sumValue);
  putQtf("QDIF", dirs, freqs, diffValue);
  putTrc("TRC1", dirs, freqs);
  const float dw = 0.1f;
  double mean = 0, var1 = 0, var1dx = 0;  // 2 dw sum S QD(k,k); dw sum S |H|^2; with w^2
  for (int k = 0; k < 3; ++k) {
    const double s = 2.0 * freqs[static_cast<std::size_t>(k)], w = freqs[static_cast<std::size_t>(k)];
    // The three sums come to 0.2 x (0.6 x 0.2 + 0.8 x 0.4 + 1.0 x 0.6) = 0.208 for the mean, 0.1 x
    // 2.4 = 0.24 for the variance and 0.0432 for the variance of the derivative.
    mean += 2 * dw * s * (0.2 + 0.2 * k);
    var1 += dw * s;
    var1dx += dw * s * w * w;
  }
  struct Case {
    const char* spreading;
    int nrel;
  } cases[] = {{"NONE", 1}, {"COS2", 7}};
  for (const Case& c : cases) {
    Result r = run("X", c.spreading, 90.0f, true, true, true);
    ASSERT_EQ(r.status, 0) << r.message;
    EXPECT_EQ(r.message, "") << c.spreading;
    const SecondOrderMeshes& m = secondOrderMeshes();
    EXPECT_EQ(m.nrel, c.nrel);
    EXPECT_EQ(m.order, 2 * c.nrel * 3);
    EXPECT_TRUE(m.firstOrder);
    // The same mean and first-order variance hold for both seas, because the difference diagonal
    // and the modulus of the first-order function are the same in every direction, so spreading
    // only shares out the energy.
    EXPECT_NEAR(r.sums[0], mean, 1e-5) << c.spreading;
    EXPECT_NEAR(r.sums[1], var1, 1e-5) << c.spreading;
    EXPECT_GT(r.sums[2], 0.0f);
    // The sum-frequency part alone has a zero mean.
    r = run("X", c.spreading, 90.0f, true, true, false);
    ASSERT_EQ(r.status, 0) << r.message;
    EXPECT_NEAR(r.sums[0], 0.0, 1e-5) << c.spreading;
    EXPECT_NEAR(r.sums[1], var1, 1e-5) << c.spreading;
    // The time derivative: the difference diagonal times i 0 leaves no mean,
    // the first order gains w^2.
    r = run("dX", c.spreading, 90.0f, true, true, true);
    ASSERT_EQ(r.status, 0) << r.message;
    EXPECT_NEAR(r.sums[0], 0.0, 1e-5) << c.spreading;
    EXPECT_NEAR(r.sums[1], var1dx, 1e-6) << c.spreading;
  }
  // Short-crested, the main direction at the end of the span: 0..180 about 90
  // is the only span the set holds.
  Result r = run("X", "COS2", 60.0f, true, true, true);
  // A main direction of 60 needs -30 to 150, and the stored directions begin at 0.
  EXPECT_EQ(r.status, -1);
  EXPECT_NE(r.message.find("do not span 180 degrees around the main direction:"), std::string::npos)
      << r.message;
}

TEST_F(Cal2mdTest, FirstOrderMissingIsAnErrorOnlyWhenAskedFor) {
  const Reals dirs = range(0.0f, 45.0f, 5), freqs{0.3f, 0.4f};
  putQtf("QDIF", dirs, freqs, diffValue);
  putTrc("TRC1", Reals{0.0f, 45.0f, 90.0f}, freqs);  // 135 and 180 missing
  // TRC1 lacks two of the directions used here, yet the run succeeds because the first order is
  // not asked for. The same data with the flag set is refused below.
  Result r = run("X", "COS2", 90.0f, false, false, true);
  ASSERT_EQ(r.status, 0) << r.message;
  EXPECT_EQ(r.message, "");
  EXPECT_FALSE(secondOrderMeshes().firstOrder);
  EXPECT_EQ(r.sums[1], 0.0f);
  EXPECT_EQ(r.sums[3], 0.0f);
  EXPECT_EQ(r.sums[5], 0.0f);
  r = run("X", "COS2", 90.0f, true, false, true);
  EXPECT_EQ(r.status, -1);
  // The whole text is compared, so it also fixes which direction is reported: 135, the lower of
  // the two missing ones.
  EXPECT_EQ(r.message,
            "First order transfer function TRC1 not found for wave direction  135.00 and Froude "
            "number    0.00 Cannot calculate moments in second order statistics");
  // A first-order function on other frequencies.
  putTrc("TRC2", dirs, Reals{0.3f, 0.45f});
  // TRC2 has two frequencies like QDIF, so the counts agree and it is the value 0.45 against 0.4
  // that leads to the refusal.
  r = run("X", "NONE", 90.0f, true, false, true, "TRC2");
  EXPECT_EQ(r.status, -1);
  EXPECT_NE(r.message.find("The frequency meshes for TRC2 and the second order transfer function "
                           "are not the same."),
            std::string::npos)
      << r.message;
  putTrc("TRC3", dirs, Reals{0.3f, 0.4f, 0.5f});
  // TRC3 contains both frequencies of QDIF and one more, so here the number of frequencies is what
  // differs.
  r = run("X", "NONE", 90.0f, true, false, true, "TRC3");
  EXPECT_EQ(r.status, -1);
  EXPECT_NE(r.message.find("is different from that for the second order transfer function."),
            std::string::npos)
      << r.message;
}

// Each case stores QDIF (and, for some, QSUM) and expects the refusal's text.
struct Refusal {
  // Becomes the test name once other characters are replaced by underscores, so it must stay
  // unique among the cases after that replacement.
  const char* what;
  // Called inside the test body, after SetUp has made the database. The cases themselves are built
  // earlier, when there is nothing to store into, so the storing has to be deferred.
  std::function<void()> store;
  const char* spreading;
  float main;
  bool sum;
  // A part of the message that is searched for. The closing sentence is checked separately for
  // each case.
  const char* expected;
};

class Cal2mdRefusalTest : public Cal2mdTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Cal2mdRefusalTest, EndsWithItsMessage) {
  const Refusal& c = GetParam();
  c.store();
  // The first order is left out, so the absence of TRC1 in these cases plays no part in the
  // refusal.
  const Result r = run("X", c.spreading, c.main, false, c.sum, true);
  EXPECT_EQ(r.status, -1);
  EXPECT_NE(r.message.find(c.expected), std::string::npos) << r.message;
  const std::string closing = "Cannot calculate moments in second order statistics";
  // The length is checked first because the subtraction below is unsigned and would wrap round for
  // a shorter message.
  ASSERT_GE(r.message.size(), closing.size());
  EXPECT_EQ(r.message.substr(r.message.size() - closing.size()), closing);
}

// The span cases turn on 90 degrees to either side of the main direction. About 90, the set 30 to
// 180 lacks 0 and the set 0 to 150 lacks 180. About 0, the set 0 to 330 holds 270 but it is not
// taken as -90.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cal2mdRefusalTest,
    ::testing::Values(
        Refusal{"directions not equidistant",
                [] { Cal2mdTest::putQtf("QDIF", Reals{0.0f, 30.0f, 90.0f}, kFreqs, diffValue); },
                "NONE", 90.0f, false, "The set of directions for QDIF is not equidistant."},
        Refusal{"main direction not stored",
                [] { Cal2mdTest::putQtf("QDIF", range(0, 30, 7), kFreqs, diffValue); }, "NONE",
                100.0f, false, "The main direction  100.00 is not stored with QDIF"},
        Refusal{"no span below",
                [] { Cal2mdTest::putQtf("QDIF", range(30, 30, 6), kFreqs, diffValue); }, "COS2",
                90.0f, false, "do not span 180 degrees around the main direction:   90.00"},
        Refusal{"no span above",
                [] { Cal2mdTest::putQtf("QDIF", range(0, 30, 6), kFreqs, diffValue); }, "COS2",
                90.0f, false, "do not span 180 degrees around the main direction:   90.00"},
        Refusal{"no wrap at 360",
                [] { Cal2mdTest::putQtf("QDIF", range(0, 30, 12), kFreqs, diffValue); }, "COS2",
                0.0f, false, "do not span 180 degrees around the main direction:    0.00"},
        Refusal{"frequencies not equidistant",
                [] { Cal2mdTest::putQtf("QDIF", Reals{90.0f}, Reals{0.3f, 0.4f, 0.6f}, diffValue); },
                "NONE", 90.0f, false, "The set of frequencies for QDIF is not equidistant."},
        Refusal{"directions not a full square",
                [] {
                  Cal2mdTest::putQtf("QDIF", Reals{90.0f}, kFreqs, diffValue);
                  // Adds the pair (90, 120) without (120, 90) or (120, 120), so the directions 90
                  // and 120 no longer form a full square.
                  Cal2mdTest::putPair("QDIF", 90.0f, 120.0f, {0.3f}, {0.3f}, {1.0f}, {0.0f});
                },
                "NONE", 90.0f, false,
                "The directions stored with QDIF do not form an orthogonal set."},
        Refusal{"sum function asymmetric in last bit",
                [] {
                  // QDIF is stored in good order first, so that the refusal can only concern QSUM.
                  Cal2mdTest::putQtf("QDIF", Reals{90.0f}, kFreqs, diffValue);
                  Cal2mdTest::putQtf("QSUM", Reals{90.0f}, kFreqs, [](int i, int j, int k, int l) {
                    Complex c = sumValue(i, j, k, l);
                    // Raises the real part at (2, 0) by the smallest possible step and leaves (0,
                    // 2) alone. The refusal shows that the symmetry is compared exactly, without a
                    // tolerance.
                    if (k == 2 && l == 0) c.real(std::nextafter(c.real(), 10.0f));
                    return c;
                  });
                },
                "NONE", 90.0f, true,
                "A long crested sum frequency transfer function failed the check for symmetry."},
        Refusal{"difference not conjugate symmetric",
                [] {
                  Cal2mdTest::putQtf("QDIF", Reals{90.0f}, kFreqs, [](int i, int j, int k, int l) {
                    // Conjugating only where k <= l makes the function symmetric instead of
                    // conjugate-symmetric: (2, 0) and (0, 2) both give 0.4 + 0.06i. The diagonal
                    // stays real, so that check is not the one that refuses.
                    return k > l ? diffValue(i, j, k, l) : std::conj(diffValue(i, j, k, l));
                  });
                },
                "NONE", 90.0f, false,
                "A long crested difference frequency transfer function failed the check for "
                "conjugate symmetry."},
        Refusal{"difference diagonal not real",
                [] {
                  Cal2mdTest::putQtf("QDIF", Reals{90.0f}, kFreqs, [](int i, int j, int k, int l) {
                    return k == l && k == 1 ? Complex(0.5f, 0.01f) : diffValue(i, j, k, l);
                  });
                },
                "NONE", 90.0f, false,
                "A difference frequency transfer function failed the check for a real diagonal."},
        Refusal{"a frequency pair missing",
                [] {
                  Cal2mdTest::putQtf("QDIF", range(0, 45, 5), kFreqs, diffValue);
                  // The pair (45, 135) gets three of the nine frequency combinations. The case
                  // uses COS2 because a long-crested sea about 90 would use the pair (90, 90)
                  // alone.
                  Cal2mdTest::putPair("QDIF", 45.0f, 135.0f, {0.3f, 0.4f, 0.3f}, {0.3f, 0.3f, 0.4f},
                                      {1, 1, 1}, {0, 0, 0});
                },
                "COS2", 90.0f, false,
                "The set of frequencies does not form a full matrix for all directions."},
        Refusal{"sum and difference meshes differ",
                [] {
                  Cal2mdTest::putQtf("QDIF", Reals{90.0f}, kFreqs, diffValue);
                  // Each function is a full square with equidistant frequencies on its own. Only
                  // the counts, 2 against 3, disagree.
                  Cal2mdTest::putQtf("QSUM", Reals{90.0f}, Reals{0.3f, 0.4f}, sumValue);
                },
                "NONE", 90.0f, true,
                "The frequency meshes for QSUM and QDIF contain different numbers of frequencies."},
        Refusal{"no such function", [] {}, "NONE", 90.0f, false,
                "Second order transfer function named QDIF does not exist. Cannot read set of "
                "directions. Cannot calculate moments in second order statistics"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
      std::string n;
      // Test names may hold letters, digits and underscores, so "no span below" becomes
      // no_span_below. The cast is needed because isalnum is undefined for negative char values.
      for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

TEST_F(Cal2mdTest, DifferenceDiagonalWithASmallRealPartPassesWhateverItsImaginaryPart) {
  putQtf("QDIF", Reals{90.0f}, kFreqs, [](int i, int j, int k, int l) {
    return k == l && k == 1 ? Complex(0.001f, 5.0f) : diffValue(i, j, k, l);
  });
  const Result r = run("X", "NONE", 90.0f, false, false, true);
  EXPECT_EQ(r.status, 0) << r.message;
}

TEST_F(Cal2mdTest, MissingWaveSpectrumIsNamed) {
  putQtf("QDIF", Reals{90.0f}, kFreqs, diffValue);
  SecondOrderSums s{};
  int status = 9;
  // Called directly because run always passes WS1. QDIF is valid and the status starts at 9, so
  // the -1 comes from the missing spectrum.
  CAL2MD("X", padded("NOSUCH", 8), padded("NONE", 8), 90.0f, 0.0f, padded("TRC1", 8),
         padded("QSUM", 8), padded("QDIF", 8), false, false, true, s, status);
  EXPECT_EQ(status, -1);
  // Exactly two messages are expected: the cause and then the closing sentence, each shown
  // separately.
  ASSERT_EQ(messageLog().shown.size(), 2u);
  EXPECT_EQ(trimmedView(messageLog().shown[0][0]), "Cannot find data for wave spectrum: NOSUCH");
  EXPECT_EQ(trimmedView(messageLog().shown[1][0]), "Cannot calculate moments in second order statistics");
}

TEST_F(Cal2mdTest, SixtyFrequenciesFormAFullMatrixAndSixtyOneDoNot) {
  for (int nf : {60, 61}) {
    // Each size has a name of its own, so the second pass does not add to the function stored by
    // the first.
    const std::string name = "QDIF" + std::to_string(nf);
    putQtf(name, Reals{90.0f}, range(0.2f, 0.02f, nf), diffValue);
    Result r;
    CAL2MD("X", padded("WS1", 8), padded("NONE", 8), 90.0f, 0.0f, padded("TRC1", 8),
           padded("QSUM", 8), padded(name, 8), false, false, true, r.sums, r.status);
    for (const auto& lines : messageLog().shown)
      for (const auto& l : lines) r.message += (r.message.empty() ? "" : " ") + std::string(trimmedView(l));
    if (nf == 60) {
      EXPECT_EQ(r.status, 0) << r.message;
      // 2 x 1 x 60 = 120, the largest order reached in these tests. One more frequency is refused
      // although its mesh is just as complete and equidistant.
      EXPECT_EQ(secondOrderMeshes().order, 120);
    } else {
      EXPECT_EQ(r.status, -1);
      EXPECT_NE(r.message.find("The set of frequencies does not form a full matrix for all directions."),
                std::string::npos)
          << r.message;
    }
  }
}

}  // namespace
}  // namespace wr::test
