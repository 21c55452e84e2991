// tests/stats/response/rscrsp_test.cpp: response spectra and co-spectra
// against closed forms, their numbering and counter limit, spreading with
// mirror images, and the response of one sea state.
#include <algorithm>
#include <cmath>

#include "stats/response/response_fixture.h"
#include "waves/objects/wsobjects.h"

namespace wr::test {
namespace {

// Runs the response routines end to end on a results database: tests store transfer functions and
// wave spectra, call routines such as RSCRSP, RSPMUL, RSCSTR or SEARSP, and check the status,
// messages, created rows and counters against closed forms or a second path. Spectra and spreading
// functions go into data set 1, while the response variables and created rows belong to data set
// 2, which must be current again before a response is asked for. Row names come from counters in
// the database, so the order of calls within a test decides which number a result gets. SPRREL has
// to fill a SpreadingSetup before SEARSP is called with a spreading function.
constexpr float kPi = 3.1415927f;

// SetUp gives each test zeroed counters, so the first auto-spectrum made is "IRS    1": three
// letters, then the number right-aligned in five places.
class RscrspTest : public ResponseDbTest {
 protected:
  // The frequencies of the transfer functions: 0.05 to 5.0 in 0.05.
  static std::vector<float> tfFreq() { return range(0.05f, 5.0f, 100); }
  // Looks for a fragment anywhere in a line, so tests depend on the telling words of a message and
  // not on its layout. An empty list gives false, so a message that never came fails the test.
  static bool anyLine(const std::vector<std::string>& lines, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
};

// With H = 1 the response spectrum has to be the wave spectrum itself, which allows a comparison
// point by point. The transfer function spans 0.05 to 5.0, the same range as the default grid of
// pmSpectrum, so no ordinate lies outside the stored frequencies.
TEST_F(RscrspTest, UnitTransferFunctionReturnsTheWaveSpectrum) {
  variable("UNIT", {0, 90, 180}, {0.0f}, tfFreq(), [](float, float, float) { return 1.0f; });
  const std::vector<float> s = pmSpectrum("PM1", 4.0f, 0.6f);
  int st = -9;
  RSCRSP(1, padded("UNIT", 8), padded("", 8), 1, std::vector<float>{90}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  const Row r = row("IRS    1");
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.type, "RES-SPC-AUTO");
  EXPECT_EQ(r.line1, "UNIT Dir=90.0 PM1");
  ASSERT_EQ(r.y.size(), s.size());
  // The tolerance is absolute near zero ordinates and relative for large ones.
  for (std::size_t k = 0; k < s.size(); ++k) ASSERT_NEAR(r.y[k], s[k], 1e-6f * (1 + s[k])) << k;
  // Places in an auto-spectrum row as these tests read them: 0 number of points, 1 m0, 3 m2, 4 m4,
  // 5 significant response, 6 period, 7 bandwidth, 8 depth, 9 Froude number.
  ASSERT_EQ(r.par.size(), 10u);
  EXPECT_EQ(r.par[0], 1001.0f);
  EXPECT_NEAR(r.par[1], 1.0f, 0.01f);        // Hs^2/16
  EXPECT_NEAR(r.par[5], 4.0f, 0.02f);        // 4 sqrt(m0) = Hs
  EXPECT_GT(r.par[7], 0.0f);                 // bandwidth from m0, m2, m4
  // The depth that variable() stores with each response variable.
  EXPECT_EQ(r.par[8], 50.0f);
  EXPECT_EQ(counter("MAX_RE_SPEC"), 1);
}

// A low-pass |H| = 1 below wc on Pierson-Moskowitz: m0 = Hs^2/16
// exp(-1.25 (wp/wc)^4), on the tabulated and on the General Gamma path.
TEST_F(RscrspTest, LowPassOnPiersonMoskowitzMatchesTheClosedForm) {
  // Here (wp/wc)^4 = 0.366, so the expected m0 is 0.5625 * exp(-0.457) = 0.356.
  const float hs = 3.0f, wp = 0.7f, wc = 0.9f;
  std::vector<float> f = range(0.01f, wc, 300);
  // A zero just above the cut-off keeps the step 1e-4 wide. Without it, linear interpolation would
  // run from 1 at 0.9 down to 0 at 6.0 and let energy above the cut-off through.
  f.push_back(wc + 1e-4f);
  f.push_back(6.0f);
  variable("LOWP", {0}, {0.0f}, f, [wc](float, float, float w) { return w <= wc ? 1.0f : 0.0f; });
  pmSpectrum("PMT", hs, wp, 1001, 0.01f, 6.0f);
  // The General Gamma form of the same spectrum: L = 5, N = 4 and
  // Tz = 2 pi (1.25 pi)^(-1/4) / wp.
  const float tz = 2 * kPi * std::pow(1.25f * kPi, -0.25f) / wp;
  // Hs and Tz stand at indexes 1 and 2, L and N at 4 and 5. Tz must follow from wp, here 2 pi *
  // 0.710 / 0.7 = 6.38, or the two spectra would peak at different frequencies and share no closed
  // form.
  commonFunction("GG", "WAV-SPC-GAMMA", {0.0f, hs, tz, 0.0f, 5.0f, 4.0f});
  int st = -9;
  RSCRSP(1, padded("LOWP", 8), padded("", 8), 1, std::vector<float>{0}, 2, entries({"PMT", "GG"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  const double want = hs * hs / 16.0 * std::exp(-1.25 * std::pow(wp / wc, 4));
  // Spectra are numbered in the order of the list, so row 1 is the tabulated path and row 2 the
  // General Gamma path.
  const Row tab = row("IRS    1"), gam = row("IRS    2");
  ASSERT_TRUE(tab.found && gam.found);
  EXPECT_NEAR(tab.par[1], want, 2e-3 * want);
  EXPECT_NEAR(gam.par[1], want, 2e-3 * want);
  // The General Gamma row: no ordinates, no m4, no bandwidth.
  EXPECT_TRUE(gam.y.empty());
  EXPECT_EQ(gam.par[4], 0.0f);
  EXPECT_EQ(gam.par[7], kBandwidthNotAvailable);
  EXPECT_GT(tab.par[4], 0.0f);
}

TEST_F(RscrspTest, GeneralGammaParametersWithoutMomentsAreRefused) {
  variable("UNIT", {0}, {0.0f}, tfFreq(), [](float, float, float) { return 1.0f; });
  // The spectrum's tail falls as w^-L, so m2 integrates w^(2-L) and is finite only for L > 3. With
  // L = 2 the integrand tends to a constant and the integral grows without bound.
  commonFunction("BADGG", "WAV-SPC-GAMMA", {0.0f, 3.0f, 8.0f, 0.0f, 2.0f, 4.0f});  // L <= 3
  takeShown();
  int st = 0;
  RSCRSP(1, padded("UNIT", 8), padded("", 8), 1, std::vector<float>{0}, 1, entries({"BADGG"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(anyLine(shownLines(), "has parameters that give no moments"));
  EXPECT_FALSE(row("IRS    1").found);
  // The refusal has to hold for each way in: co-spectra, the response of one sea state and the
  // several-spectra form use the same parameters.
  RSCRSP(2, padded("UNIT", 8), padded("UNIT", 8), 1, std::vector<float>{0}, 1, entries({"BADGG"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  EXPECT_FALSE(row("IRC    1").found);
  SpreadingSetup none;
  int aux = 0;
  float t = 0, r = 0;
  SEARSP(padded("UNIT", 8), 0, 0.0f, 1, std::vector<float>{0}, padded("BADGG", 8),
         padded("NONE", 8), none, 0, aux, t, r, st);
  EXPECT_NE(st, 0);
  RSPMUL(padded("UNIT", 8), 0, padded("BADGG", 8), padded("NONE", 8), 0, {}, {}, {}, st);
  EXPECT_EQ(st, -1);
  // A refused spectrum uses up no number.
  EXPECT_EQ(counter("MAX_RE_SPEC"), 0);
}

// Two Froude numbers, two spectra and two stored headings give 2 * 2 * 2 = 8 rows. The heading
// runs fastest: row 6 is Froude 0.10, spectrum A, direction 180.
TEST_F(RscrspTest, ObjectsNumberedFroudeFirstThenSpectrumThenDirection) {
  variable("HEAVE", {0, 90, 180}, {0.0f, 0.1f}, tfFreq(),
           [](float d, float fn, float) { return 1.0f + d / 180.0f + fn; });
  pmSpectrum("A", 2.0f, 0.6f);
  pmSpectrum("B", 3.0f, 0.6f);
  int st = 0;
  // With this setting at 1 the expected labels carry "Fro="; the tests that leave it at 0 expect
  // labels without it.
  DAPUIA("FORWARD SPEED", 1, std::vector<int>{1}, 2, st);
  // 45 is not stored: skipped without a message.
  RSCRSP(1, padded("HEAVE", 8), padded("", 8), 3, std::vector<float>{0, 45, 180}, 2,
         entries({"A", "B"}), padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(counter("MAX_RE_SPEC"), 8);
  const char* labels[] = {"HEAVE Dir=0.0 Fro=0.00 A",   "HEAVE Dir=180.0 Fro=0.00 A",
                          "HEAVE Dir=0.0 Fro=0.00 B",   "HEAVE Dir=180.0 Fro=0.00 B",
                          "HEAVE Dir=0.0 Fro=0.10 A",   "HEAVE Dir=180.0 Fro=0.10 A",
                          "HEAVE Dir=0.0 Fro=0.10 B",   "HEAVE Dir=180.0 Fro=0.10 B"};
  for (int i = 0; i < 8; ++i) {
    const Row r = row("IRS    " + std::to_string(i + 1));
    ASSERT_TRUE(r.found) << i;
    EXPECT_EQ(r.line1, labels[i]);
    EXPECT_EQ(r.par[9], i < 4 ? 0.0f : 0.1f);
  }
  // The skipped direction 45 takes no number, so the rows end at 8 without a gap.
  EXPECT_FALSE(row("IRS    9").found);
}

// The row keeps wave frequencies as abscissas and the unweighted ordinates; only the moments of
// order above zero see the encounter frequency. So m0 and m2 can both be recomputed from the
// stored x and y.
TEST_F(RscrspTest, ForwardSpeedWeightsTheMomentsWithEncounterFrequencies) {
  variable("UNIT", {0}, {0.2f}, tfFreq(), [](float, float, float) { return 1.0f; });
  pmSpectrum("PM1", 4.0f, 0.6f, 1001, 0.05f, 5.0f);
  int st = 0;
  RSCRSP(1, padded("UNIT", 8), padded("", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  ASSERT_EQ(st, 0);
  const Row r = row("IRS    1");
  // Direction 0: we = w + w^2 U/g with U = 0.2 sqrt(9.81 * 100).
  const std::vector<float> x = r.x, y = r.y;
  // The length 100 is the CHAR LENGTH of the fixture. U = 6.26 and c = 0.639, so a wave of w = 1
  // is met at 1.639 and counts in m2 with 2.69 instead of 1.
  const double c = 0.2 * std::sqrt(9.81 * 100.0) / 9.81;
  double m0 = 0, m2 = 0;
  // Trapezoidal sums with the weight taken at the grid points. The wider tolerance on m2 leaves
  // room for another treatment of the weight within an interval.
  for (std::size_t k = 1; k < x.size(); ++k) {
    const double dw = x[k] - x[k - 1];
    const double e0 = x[k - 1] + c * x[k - 1] * x[k - 1], e1 = x[k] + c * x[k] * x[k];
    m0 += 0.5 * dw * (y[k - 1] + y[k]);
    m2 += 0.5 * dw * (y[k - 1] * e0 * e0 + y[k] * e1 * e1);
  }
  EXPECT_NEAR(r.par[1], m0, 1e-4 * m0);
  EXPECT_NEAR(r.par[3], m2, 2e-3 * m2);
}

TEST_F(RscrspTest, CounterPastTheLimitIsRefusedAndKeepsTheLastObject) {
  variable("UNIT", {0, 90}, {0.0f}, tfFreq(), [](float, float, float) { return 1.0f; });
  pmSpectrum("PM1", 4.0f, 0.6f);
  pmSpectrum("PM2", 2.0f, 0.6f);
  // The counter holds the last number used, so the next row becomes 99999, the largest number that
  // fits the five places of the name.
  setCounter("MAX_RE_SPEC", 99998);
  int st = 0;
  RSCRSP(1, padded("UNIT", 8), padded("", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  ASSERT_TRUE(row("IRS99999").found);
  takeShown();
  RSCRSP(1, padded("UNIT", 8), padded("", 8), 1, std::vector<float>{90}, 1, entries({"PM2"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(anyLine(shownLines(), "cannot be more than 99999"));
  EXPECT_EQ(counter("MAX_RE_SPEC"), 99999);
  // The refused call had another heading and spectrum, so this label would change if the last row
  // had been overwritten.
  const Row kept = row("IRS99999");
  EXPECT_EQ(kept.line1, "UNIT Dir=0.0 PM1");
  // Asterisks are what a Fortran-style field shows for a number too wide for it; no row may be
  // stored under such a name.
  EXPECT_FALSE(row("IRS*****").found);

  // The same for the several-spectra form and the co-spectra.
  RSPMUL(padded("UNIT", 8), 90, padded("PM2", 8), padded("NONE", 8), 0, {}, {}, {}, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(row("IRS99999").line1, "UNIT Dir=0.0 PM1");
  // Co-spectra have their own counter, so it must be brought to the limit separately.
  setCounter("MAX_CO_SPEC", 99999);
  RSCRSP(2, padded("UNIT", 8), padded("UNIT", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(counter("MAX_CO_SPEC"), 99999);
}

TEST_F(RscrspTest, FailuresAreReportedWithStatusAndObjectsAlreadyMadeStay) {
  variable("UNIT", {0, 90}, {0.0f}, tfFreq(), [](float, float, float) { return 1.0f; });
  pmSpectrum("PM1", 4.0f, 0.6f);
  int st = 0;
  // A missing spectrum after a good one.
  RSCRSP(1, padded("UNIT", 8), padded("", 8), 1, std::vector<float>{0}, 2,
         entries({"PM1", "NOSUCH"}), padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(row("IRS    1").found);
  // PM1 was stored and counted before NOSUCH failed, and nothing is rolled back: a status of -1
  // does not mean that no rows were made.
  EXPECT_EQ(counter("MAX_RE_SPEC"), 1);
  // A missing response variable, a missing spreading function.
  RSCRSP(1, padded("NOVAR", 8), padded("", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  RSCRSP(1, padded("UNIT", 8), padded("", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NOSPR", 8), st);
  EXPECT_EQ(st, -1);
  // Drift forces: refused with severity 0, status 0, nothing made.
  variable("DRIFT", {0}, {0.0f}, tfFreq(), [](float, float, float) { return 1.0f; }, "DRIFT-FORCE");
  // Drops the messages of the failures above, so that the line found below comes from the drift
  // call.
  takeShown();
  RSCRSP(1, padded("DRIFT", 8), padded("", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(anyLine(shownLines(), "Cannot create response spectrum for drift forces"));
  EXPECT_EQ(counter("MAX_RE_SPEC"), 1);
}

// The heading asked for is stored, so only the spreading can cause the refusal: one direction
// leaves no second heading to spread the energy over.
TEST_F(RscrspTest, SpreadingOverASingleDirectionIsRefused) {
  variable("ONE", {90}, {0.0f}, tfFreq(), [](float, float, float) { return 1.0f; });
  pmSpectrum("PM1", 4.0f, 0.6f);
  cosSpreading("COS2", 2);
  takeShown();
  int st = 0;
  RSCRSP(1, padded("ONE", 8), padded("", 8), 1, std::vector<float>{90}, 1, entries({"PM1"}),
         padded("COS2", 8), st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(anyLine(shownLines(), "more than one wave direction"));
  EXPECT_FALSE(row("IRS    1").found);
}

// A transfer function stored for one side (0..180) with cos-power
// spreading: the mirror images 360 - theta take the stored functions, so the
// response equals that of the same function stored around the whole circle,
// in the response spectra and in the response of one sea state alike.
TEST_F(RscrspTest, MirroredHalfCircleEqualsTheFullCircleInBothPaths) {
  const auto amp = [](float d, float, float w) {
    const float a = d > 180.0f ? 360.0f - d : d;  // symmetric about 0-180
    // The amplitude varies with the angle, so an image that took the function of a wrong direction
    // would show: 300 folds to 60 and gives the factor 2, while 90 gives 2.5.
    return (1.0f + a / 60.0f) * std::exp(-0.2f * w);
  };
  std::vector<float> half, full;
  for (int d = 0; d <= 180; d += 30) half.push_back(static_cast<float>(d));
  for (int d = 0; d < 360; d += 30) full.push_back(static_cast<float>(d));
  variable("HALF", half, {0.0f}, tfFreq(), amp);
  variable("FULL", full, {0.0f}, tfFreq(), amp);
  pmSpectrum("PM1", 4.0f, 0.6f);
  cosSpreading("COS2", 2);
  // 30 is stored in both variables, 300 only in FULL; the two pass through different branches
  // below.
  for (float beta : {30.0f, 300.0f}) {
    int st = 0;
    // Starts the numbering again at 1 in each pass, so the rows of the pass before are written
    // over.
    setCounter("MAX_RE_SPEC", 0);
    RSCRSP(1, padded("HALF", 8), padded("", 8), 1, std::vector<float>{beta}, 1, entries({"PM1"}),
           padded("COS2", 8), st);
    ASSERT_EQ(st, 0) << beta;
    RSCRSP(1, padded("FULL", 8), padded("", 8), 1, std::vector<float>{beta}, 1, entries({"PM1"}),
           padded("COS2", 8), st);
    ASSERT_EQ(st, 0) << beta;
    const Row h = row("IRS    1"), f = row("IRS    2");
    if (beta == 300.0f) {
      // 300 is not a stored direction of HALF: only FULL is created.
      EXPECT_TRUE(h.line1.rfind("FULL", 0) == 0);
      continue;
    }
    ASSERT_TRUE(h.found && f.found);
    EXPECT_NEAR(h.par[1], f.par[1], 1e-5f * f.par[1]) << beta;
    EXPECT_NEAR(h.par[3], f.par[3], 1e-5f * f.par[3]) << beta;
    ASSERT_EQ(h.y.size(), f.y.size());
    for (std::size_t k = 0; k < h.y.size(); k += 50) EXPECT_NEAR(h.y[k], f.y[k], 1e-5f * (1 + f.y[k]));

    // The response of one sea state gives the same.
    SpreadingSetup sh, sf;
    // Each setup belongs to one heading, direction list and spreading function. HALF and FULL have
    // different lists, so they need separate setups, and SEARSP gets the same three values again.
    SPRREL(beta, static_cast<int>(half.size()), half, padded("COS2", 8), sh, st);
    ASSERT_EQ(st, 0);
    SPRREL(beta, static_cast<int>(full.size()), full, padded("COS2", 8), sf, st);
    ASSERT_EQ(st, 0);
    int aux = 0;
    float th = 0, rh = 0, tf = 0, rf = 0;
    SEARSP(padded("HALF", 8), beta, 0.0f, static_cast<int>(half.size()), half, padded("PM1", 8),
           padded("COS2", 8), sh, 0, aux, th, rh, st);
    ASSERT_EQ(st, 0);
    SEARSP(padded("FULL", 8), beta, 0.0f, static_cast<int>(full.size()), full, padded("PM1", 8),
           padded("COS2", 8), sf, 0, aux, tf, rf, st);
    ASSERT_EQ(st, 0);
    EXPECT_NEAR(rh, rf, 1e-5f * rf);
    EXPECT_NEAR(th, tf, 1e-5f * tf);
    EXPECT_NEAR(rh, h.par[5], 1e-4f * rh);  // both paths: 4 sqrt(m0)
    EXPECT_NEAR(th, h.par[6], 1e-4f * th);
    // And the short-term response of the same sea state.
    setCounter("MAX_ST_RESP", 0);
    RSCSTR(padded("HALF", 8), 1, std::vector<float>{beta}, 1, entries({"PM1"}), padded("COS2", 8), st);
    ASSERT_EQ(st, 0);
    // The short-term row holds one ordinate for the one spectrum asked for, and it must agree with
    // the significant response from SEARSP.
    const Row sr = row("ISR    1");
    ASSERT_EQ(sr.y.size(), 1u);
    EXPECT_NEAR(sr.y[0], rh, 1e-5f * rh);
  }
  // Mirroring stored nothing: HALF still has its seven directions.
  int nd = 0, nfn = 0, st = 0;
  // Generous room for the directions and Froude numbers that RSTRCW returns; nd tells how many
  // directions are filled in.
  std::vector<float> d(360), fn(10);
  RSTRCW(padded("HALF", 8), nd, d, nfn, fn, st);
  EXPECT_EQ(nd, 7);
}

// Results inside a SeaStateBatch must equal those computed without one, whatever the order of the
// seas, and values kept by one batch must not reach the next.
TEST_F(RscrspTest, ABatchGivesTheResponsesOfOneSeaStateAndForgetsAtItsEnd) {
  std::vector<float> dirs;
  for (int d = 0; d < 360; d += 30) dirs.push_back(static_cast<float>(d));
  const auto amp = [](float d, float, float w) { return (1.5f + std::cos(d * kPi / 180.0f)) / (1.0f + w * w); };
  variable("V", dirs, {0.2f}, tfFreq(), amp);
  pmSpectrum("PM1", 4.0f, 0.6f);
  pmSpectrum("PM2", 2.0f, 0.9f);
  pmSpectrum("PM3", 3.0f, 0.7f, 501, 0.1f, 4.0f);  // another grid
  cosSpreading("COS2", 2);
  cosSpreading("COS6", 6);
  // The list changes spectrum, grid, spreading and heading between seas, and sea 5 repeats sea 0
  // after all of them have changed. A value reused for the wrong combination would therefore give
  // a different response.
  struct Sea {
    const char* spectrum;
    const char* spreading;
    float beta;
  } seas[] = {{"PM1", "COS2", 30}, {"PM2", "COS2", 30}, {"PM3", "COS2", 30}, {"PM1", "COS6", 30},
              {"PM2", "COS2", 120}, {"PM1", "COS2", 30}, {"PM3", "COS6", 120}};
  // Returns the significant response and hands the period back by reference. The setup is made
  // anew for each sea, so any reuse inside a batch does not come from the caller.
  const auto response = [&](const Sea& s, float& period) {
    SpreadingSetup setup;
    int st = 0, aux = 0;
    SPRREL(s.beta, static_cast<int>(dirs.size()), dirs, padded(s.spreading, 8), setup, st);
    EXPECT_EQ(st, 0);
    float r = 0;
    SEARSP(padded("V", 8), s.beta, 0.2f, static_cast<int>(dirs.size()), dirs, padded(s.spectrum, 8),
           padded(s.spreading, 8), setup, 0, aux, period, r, st);
    EXPECT_EQ(st, 0);
    return r;
  };
  // The reference values are computed before a batch exists.
  std::vector<float> alone, alonePeriod;
  for (const Sea& s : seas) {
    float t = 0;
    alone.push_back(response(s, t));
    alonePeriod.push_back(t);
    EXPECT_GT(alone.back(), 0.0f);
  }
  {
    // The batch lasts until the closing brace, which has to come before the transfer function is
    // stored again below.
    const SeaStateBatch batch;
    for (std::size_t i = 0; i < std::size(seas); ++i) {
      SCOPED_TRACE(i);
      float t = 0;
      EXPECT_NEAR(response(seas[i], t), alone[i], 2e-6f * alone[i]);
      EXPECT_NEAR(t, alonePeriod[i], 2e-6f * alonePeriod[i]);
    }
  }
  // A transfer function changed after the batch is read again.
  variable("V", dirs, {0.2f}, tfFreq(), [&](float d, float fn, float w) { return 2.0f * amp(d, fn, w); });
  const SeaStateBatch batch;
  float t = 0;
  // Doubling H makes m0 four times as large and 4 sqrt(m0) twice as large. A function kept from
  // the first batch would give alone[0] unchanged.
  EXPECT_NEAR(response(seas[0], t), 2.0f * alone[0], 4e-6f * alone[0]);
}

TEST_F(RscrspTest, TwoDimensionalSpectrumWeightsAreCircleShares) {
  variable("UNIT", {0, 90, 180, 270}, {0.0f}, tfFreq(), [](float, float, float) { return 1.0f; });
  // Every heading holds a density of 1 on [0.1, 2.1], so the response is a
  // quarter of it from each.
  int st = 0;
  int cur = 0;
  // The spectrum has to be written while data set 1 is current, as commonFunction does for
  // one-dimensional spectra, and the body data set must be restored before RSCRSP reads the
  // variable.
  RSGDIR(cur);
  RSSDIR(1, st);
  std::string ty = padded("WAV-SPC-US2D", 16);
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{1, 1};
  std::vector<float> par{0.0f};
  int npar = 1;
  EFDWCD("PUT", padded("TWOD", 8), FText(ty), TextArray(std::span<std::string>(text)), scl, npar,
         par, st);
  ASSERT_EQ(st, 0);
  const std::vector<float> f = range(0.1f, 2.1f, 101), ones(101, 1.0f);
  for (float h : {0.0f, 90.0f, 180.0f, 270.0f}) {
    EFDWFP(padded("TWOD", 8), 101, h, f, ones, st);
    ASSERT_EQ(st, 0);
  }
  RSSDIR(cur, st);
  RSCRSP(1, padded("UNIT", 8), padded("", 8), 1, std::vector<float>{90}, 1, entries({"TWOD"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  const Row r = row("IRS    1");
  ASSERT_TRUE(r.found);
  // Each heading holds 1 * 2.0 and has a quarter of the circle: 4 * 0.25 * 2.0 = 2.0.
  EXPECT_NEAR(r.par[1], 2.0f, 1e-4f);
  ASSERT_EQ(r.y.size(), 101u);
  EXPECT_NEAR(r.y[50], 1.0f, 1e-5f);

  // Headings on different grids: each is resampled onto the first one's
  // grid, not added index by index.
  RSSDIR(1, st);
  const std::vector<float> coarse = range(0.1f, 2.1f, 51);
  for (float h : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // Only heading 90 is on the fine grid. At index 50 the coarse grid is at 2.1 and the fine one
    // at 1.1, so adding by index would give 0.25 * (3 * 2.1 + 1.1) = 1.85 instead of 2.1. The
    // density w is linear, so linear resampling adds no error.
    const std::vector<float>& x = h == 90.0f ? f : coarse;
    EFDWFP(padded("TWOD", 8), static_cast<int>(x.size()), h, x, x, st);  // density w
    ASSERT_EQ(st, 0);
  }
  RSSDIR(cur, st);
  RSCRSP(1, padded("UNIT", 8), padded("", 8), 1, std::vector<float>{90}, 1, entries({"TWOD"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  const Row g = row("IRS    2");
  // Heading 0 comes first and has 51 points, so the result has 51 as well.
  ASSERT_EQ(g.y.size(), 51u);
  for (std::size_t k = 0; k < g.y.size(); k += 10) EXPECT_NEAR(g.y[k], g.x[k], 1e-4f) << k;
}

TEST_F(RscrspTest, CoSpectrumOfAVariableWithItself) {
  variable("HEAVE", {0, 90}, {0.0f}, tfFreq(), [](float, float, float w) { return 1.0f / (1.0f + w); });
  pmSpectrum("PM1", 4.0f, 0.6f);
  int st = 0;
  RSCRSP(2, padded("HEAVE", 8), padded("HEAVE", 8), 1, std::vector<float>{90}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  // A cross row uses the places differently from an auto row: 1 is the co-spectrum's m0, 2 the
  // correlation coefficient, 3 and 4 the m0 of the first and second variable. For a variable
  // paired with itself the three m0 agree and the correlation is 1.
  const Row r = row("IRC    1");
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.type, "RES-SPC-CROSS");
  EXPECT_EQ(r.line1, "HEAVE-HEAVE Dir=90.0 PM1");
  EXPECT_FLOAT_EQ(r.par[3], r.par[4]);
  EXPECT_NEAR(r.par[2], 1.0f, 1e-3f);
  EXPECT_NEAR(r.par[1], r.par[3], 1e-3f * r.par[3]);
  EXPECT_EQ(counter("MAX_CO_SPEC"), 1);
  // Co-spectra leave the counter of the response spectra alone.
  EXPECT_EQ(counter("MAX_RE_SPEC"), 0);
}

// Two variables with the same function on different frequency lists: the
// co-spectrum takes each from its own frequencies (index-by-index pairing
// would combine different frequencies).
TEST_F(RscrspTest, CoSpectrumOfFunctionsOnDifferentFrequencies) {
  // The lists step by 0.05 and 0.15 over the same range. At index 10 they are at 0.55 and 1.55, so
  // pairing by index would multiply unrelated values.
  const auto h = [](float, float, float w) { return 1.0f / (1.0f + w * w); };
  variable("A", {0}, {0.0f}, range(0.05f, 5.0f, 100), h);
  variable("B", {0}, {0.0f}, range(0.05f, 5.0f, 34), h);
  pmSpectrum("PM1", 4.0f, 0.6f);
  int st = 0;
  RSCRSP(2, padded("A", 8), padded("B", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  const Row r = row("IRC    1");
  ASSERT_TRUE(r.found);
  // The tolerances are wider than for a variable with itself, because interpolation on the coarse
  // list departs slightly from the curve.
  EXPECT_NEAR(r.par[2], 1.0f, 2e-3f);
  EXPECT_NEAR(r.par[1], r.par[3], 3e-3f * r.par[3]);

  // Mismatched directions refuse the pair.
  variable("C", {0, 90}, {0.0f}, tfFreq(), h);
  takeShown();
  // Heading 0 exists in both variables, yet the pair is refused: the whole direction lists must
  // agree, not just the heading asked for.
  RSCRSP(2, padded("A", 8), padded("C", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(anyLine(shownLines(), "Directions and Froude numbers must be"));
}

TEST_F(RscrspTest, CoSpectrumOnTheGeneralGammaPathRefusesDifferentFrequencies) {
  const auto h = [](float, float, float) { return 1.0f; };
  variable("A", {0}, {0.0f}, range(0.05f, 5.0f, 100), h);
  variable("B", {0}, {0.0f}, range(0.05f, 5.0f, 34), h);
  // This form has no ordinates and so brings no grid of its own. The sums run over the transfer
  // functions' frequencies, which both variables must then share.
  commonFunction("GG", "WAV-SPC-GAMMA", {0.0f, 3.0f, 8.0f, 0.0f, 5.0f, 4.0f});
  takeShown();
  int st = 0;
  RSCRSP(2, padded("A", 8), padded("B", 8), 1, std::vector<float>{0}, 1, entries({"GG"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(anyLine(shownLines(), "differ"));
  EXPECT_FALSE(row("IRC    1").found);
  // The same variable twice meets that condition, so the refusal above comes from the lists and
  // not from the spectrum.
  RSCRSP(2, padded("A", 8), padded("A", 8), 1, std::vector<float>{0}, 1, entries({"GG"}),
         padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  const Row r = row("IRC    1");
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.par[0], 100.0f);  // the transfer function's frequencies
  EXPECT_NEAR(r.par[2], 1.0f, 1e-4f);
}

TEST_F(RscrspTest, OneSeaStateWithoutSpreadingAndForDriftForces) {
  variable("UNIT", {0, 90}, {0.0f}, tfFreq(), [](float, float, float) { return 1.0f; });
  variable("DRIFT", {0}, {0.0f}, tfFreq(), [](float, float, float) { return 2.0f; }, "DRIFT-FORCE");
  pmSpectrum("PM1", 4.0f, 0.6f);
  SpreadingSetup none;
  int aux = 0, st = -9;
  float t = 0, r = 0;
  SEARSP(padded("UNIT", 8), 90, 0.0f, 2, std::vector<float>{0, 90}, padded("PM1", 8),
         padded("NONE", 8), none, 0, aux, t, r, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(r, 4.0f, 0.02f);
  // Drift: 2 m0 of the coefficient itself times the spectrum.
  SEARSP(padded("DRIFT", 8), 0, 0.0f, 1, std::vector<float>{0}, padded("PM1", 8), padded("NONE", 8),
         none, 1, aux, t, r, st);
  EXPECT_EQ(st, 0);
  // Here m0 = Hs^2/16 = 1, so the result is 2 * 2 * 1 = 4. Squaring the coefficient, as is done
  // for motions, would give 8.
  EXPECT_NEAR(r, 2.0f * 2.0f * 1.0f, 0.02f);
  // A missing spectrum and a missing direction report a status.
  SEARSP(padded("UNIT", 8), 90, 0.0f, 2, std::vector<float>{0, 90}, padded("NOSUCH", 8),
         padded("NONE", 8), none, 0, aux, t, r, st);
  EXPECT_NE(st, 0);
  // r still held 4 from the drift call, so the zero shows that a failure clears the response.
  EXPECT_EQ(r, 0.0f);
  SEARSP(padded("UNIT", 8), 45, 0.0f, 2, std::vector<float>{0, 90}, padded("PM1", 8),
         padded("NONE", 8), none, 0, aux, t, r, st);
  // An unstored heading is an error for SEARSP, while RSCRSP skips it with status 0.
  EXPECT_NE(st, 0);
}

TEST_F(RscrspTest, ResponsesWhoseMomentsAreNotFiniteAreRefusedAndNothingIsStored) {
  // A spectrum of finite moments (m0 = Hs^2/16 = 6.25e32) through |H|^2 =
  // 1e6: the response's m0 is beyond the largest real.
  variable("BIG", {0}, {0.0f}, tfFreq(), [](float, float, float) { return 1.0e3f; });
  // The response's m0 would be 6.25e32 * 1e6 = 6.25e38, above the float limit of about 3.4e38,
  // although the spectrum and the transfer function are each finite.
  pmSpectrum("HUGE", 1.0e17f, 0.6f);
  takeShown();
  const std::vector<std::string> refusal{"The response moments of BIG in wave spectrum HUGE",
                                         "are not finite numbers: nothing is stored for them."};
  int st = 0;
  RSCRSP(1, padded("BIG", 8), padded("", 8), 1, std::vector<float>{0}, 1, entries({"HUGE"}), padded("NONE", 8),
         st);
  EXPECT_EQ(st, -1);
  // Compares the whole list, so one extra or repeated message fails too.
  EXPECT_EQ(shownLines(), refusal);
  EXPECT_FALSE(row("IRS    1").found);
  EXPECT_EQ(counter("MAX_RE_SPEC"), 0);
  RSPMUL(padded("BIG", 8), 0, padded("HUGE", 8), padded("NONE", 8), 0, {}, {}, {}, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(shownLines(), refusal);
  EXPECT_FALSE(row("IRS    1").found);
  RSCSTR(padded("BIG", 8), 1, std::vector<float>{0}, 1, entries({"HUGE"}), padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  // The short-term routine adds a line of its own after the common refusal.
  std::vector<std::string> shortTerm = refusal;
  shortTerm.push_back("No short term response of BIG for direction 0.0 is created.");
  EXPECT_EQ(shownLines(), shortTerm);
  EXPECT_FALSE(row("ISR    1").found);
  EXPECT_EQ(counter("MAX_ST_RESP"), 0);
  // The response of the sea state, as the long-term runs ask for it.
  SpreadingSetup none;
  int aux = 0;
  float t = -1, r = -1;
  SEARSP(padded("BIG", 8), 0, 0.0f, 1, std::vector<float>{0}, padded("HUGE", 8), padded("NONE", 8), none, 0, aux,
         t, r, st);
  EXPECT_NE(st, 0);
  EXPECT_EQ(shownLines(), refusal);
}

TEST_F(RscrspTest, SpeedReductionBracketsTheFroudeNumber) {
  int st = 0, cur = 0;
  RSGDIR(cur);
  RSSDIR(1, st);
  std::vector<std::string> text(3, std::string(72, ' '));
  // The curve lowers the Froude number from 0.20 at Hs 2 to 0.10 at Hs 4.
  std::vector<float> hs{2.0f, 4.0f}, fn{0.20f, 0.10f};
  int n = 2;
  RSSPDC("PUT", padded("SPD1", 8), TextArray(std::span<std::string>(text)), n, hs, fn, st);
  ASSERT_EQ(st, 0);
  std::vector<float> dirs{180.0f};
  int nd = 1;
  RSSPCC("PUT", padded("SPD1", 8), nd, dirs, st);
  ASSERT_EQ(st, 0);
  RSSDIR(cur, st);
  const std::vector<float> tf{0.1f, 0.2f};
  float lo = 0, up = 0, w = 0;
  int flag = 9;
  // Hs 3 lies midway on the curve and gives 0.15, which is halfway between the stored 0.1 and 0.2,
  // hence the weight 0.5.
  SPDFRN(180, 3.0f, tf, 2, lo, up, w, flag, st);
  EXPECT_EQ(flag, 0);
  EXPECT_FLOAT_EQ(lo, 0.1f);
  EXPECT_FLOAT_EQ(up, 0.2f);
  EXPECT_NEAR(w, 0.5f, 1e-6f);
  // Hs 5 lies past the last point of the curve.
  SPDFRN(180, 5.0f, tf, 2, lo, up, w, flag, st);
  EXPECT_EQ(flag, -1);
  SPDFRN(90, 3.0f, tf, 2, lo, up, w, flag, st);  // no curve for 90
  EXPECT_EQ(flag, -1);
  // The curve is kept in data set 1, but the caller's current data set must be unchanged after the
  // lookups.
  int cur2 = 0;
  RSGDIR(cur2);
  EXPECT_EQ(cur2, cur);

  // SPDRSP interpolates SEARSP between the two Froude numbers.
  variable("UNIT", {180}, {0.1f, 0.2f}, tfFreq(),
           [](float, float f, float) { return f < 0.15f ? 1.0f : 2.0f; });
  pmSpectrum("PM1", 4.0f, 0.6f);
  SpreadingSetup none;
  float t = 0, r = 0;
  SPDRSP(180, 3.0f, tf, 2, padded("UNIT", 8), 1, dirs, padded("PM1", 8), padded("NONE", 8), none,
         0, t, r, st);
  EXPECT_EQ(st, 0);
  // Hs is 4, so the response is 4 at Froude 0.1, where H = 1, and 8 at 0.2, where H = 2; the
  // weight 0.5 gives 6.
  EXPECT_NEAR(r, 0.5f * (4.0f + 8.0f), 0.05f);
}

}  // namespace
}  // namespace wr::test
