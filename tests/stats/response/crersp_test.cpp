// tests/stats/response/crersp_test.cpp: the CREATE commands of response
// spectra, co-spectra, multi-spectra response spectra, short-term responses
// and speed-reduction curves, read from the dialog's data buffer; and the
// several-spectra sum and the short-term curves they start.
#include <algorithm>
#include <cmath>

#include "stats/response/response_fixture.h"

namespace wr::test {
namespace {

// Runs the commands against a small set of data whose results can be worked out by hand, then
// compares status, shown messages, counters and stored rows. A test fills fields and lists in the
// buffer and calls a command through create, or passes the same input straight to the routine as
// arguments. Buffer contents stay between calls, so a later step puts only what changes. Result
// rows are numbered in order of creation, so inserting or moving a creating call shifts the row
// names and counters expected after it.
class CreateResponseTest : public ResponseDbTest {
 protected:
  void SetUp() override {
    ResponseDbTest::SetUp();
    // The transfer function depends on direction only: 1 at 0 degrees, 1.5 at 90 and 2 at 180. A
    // response spectrum is therefore the wave spectrum times 1, 2.25 or 4, which the expected
    // values below rely on.
    variable("HEAVE", {0, 90, 180}, {0.0f}, range(0.05f, 5.0f, 100),
             [](float d, float, float) { return 1.0f + d / 180.0f; });
    pmSpectrum("PM1", 4.0f, 0.6f);
    takeShown();
  }
  // ASSERT_EQ leaves only this helper when it fails, not the calling test, so the test runs on
  // with the list possibly unset. The identifier in the message tells which list it was.
  static void textList(std::string_view ident, const std::vector<std::string>& v) {
    int put = 0, st = 0;
    XSPTVC(ident, v, static_cast<int>(v.size()), put, st);
    ASSERT_EQ(st, 0) << ident;
  }
  static int create(void (*command)(std::string_view, int&), std::string_view action) {
    // Starts at a value that no test expects, so a command that never sets its status fails both
    // the 0 and the 1 checks.
    int st = -99;
    command(action, st);
    return st;
  }
  static bool anyLine(std::string_view part) {
    const auto lines = shownLines();
    // Matches a part of a line, so the expected text may leave out whatever surrounds it in the
    // message.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
};

TEST_F(CreateResponseTest, ResponseSpectrumRefusedUnlessEveryVariableSucceeds) {
  putFields({{"WavDir", std::vector<float>{0, 90}}, {"WavSpr", std::string("NONE")}});
  textList("WavSpc", entries({"PM1"}));
  // The first fails, the last succeeds: still refused, the objects stay.
  textList("ResNam", entries({"NOVAR", "HEAVE"}, 8));
  EXPECT_EQ(create(CRERSP, "Cre+RSp+Acc"), 1);
  EXPECT_TRUE(row("IRS    1").found);
  EXPECT_TRUE(row("IRS    2").found);
  textList("ResNam", entries({"HEAVE"}, 8));
  EXPECT_EQ(create(CRERSP, "Cre+RSp+Acc"), 0);
  // Two spectra per successful HEAVE run, one for each of the directions 0 and 90. The refused
  // first run counts too, which gives 2 + 2 = 4.
  EXPECT_EQ(counter("MAX_RE_SPEC"), 4);
}

TEST_F(CreateResponseTest, ResponseSpectrumDialogChecks) {
  // Each case has one thing wrong and the rest valid, so the expected message can come only from
  // the check it is meant for.
  struct Case {
    std::vector<Field> fields;
    std::vector<std::string> spectra, names;
    std::string message;
  } cases[] = {
      {{{"WavDir", std::vector<float>{}}, {"WavSpr", std::string("NONE")}}, {"PM1"}, {"HEAVE"},
       "No wave directions selected."},
      {{{"WavDir", std::vector<float>{0}}, {"WavSpr", std::string("NONE")}}, {}, {"HEAVE"},
       "No wave spectra selected."},
      {{{"WavDir", std::vector<float>{0}}, {"WavSpr", std::string("COSX")}}, {"PM1"}, {"HEAVE"},
       "Wave spreading function COSX does not exist."},
      {{{"WavDir", std::vector<float>{0}}, {"WavSpr", std::string("NONE")}}, {"PM1"}, {},
       "No response variable is selected."},
  };
  for (const Case& c : cases) {
    // Without the reset, a list put by an earlier case would still be there: the second case would
    // find PM1 from the first and not reach its message.
    resetDataBuffersForTest();
    putFields(c.fields);
    std::vector<std::string> s, n;
    for (const auto& x : c.spectra) s.push_back(padded(x, 72));
    for (const auto& x : c.names) n.push_back(padded(x, 8));
    // An empty list is not put at all, so after the reset the command meets a missing list, not
    // one of length zero.
    if (!s.empty()) textList("WavSpc", s);
    if (!n.empty()) textList("ResNam", n);
    takeShown();
    EXPECT_EQ(create(CRERSP, "Cre+RSp+Acc"), 1) << c.message;
    EXPECT_TRUE(anyLine(c.message)) << c.message;
  }
  EXPECT_EQ(counter("MAX_RE_SPEC"), 0);
}

TEST_F(CreateResponseTest, CoSpectrumCommand) {
  putFields({{"WavDir", std::vector<float>{90}},
             {"WavSpr", std::string("NONE")},
             {"Resp1", std::string("HEAVE")},
             {"Resp2", std::string("HEAVE")}});
  textList("WavSpc", entries({"PM1"}));
  EXPECT_EQ(create(CRERSP, "Cre+RCS+Acc"), 0);
  EXPECT_TRUE(row("IRC    1").found);
  // Only the second response changes. Directions, spreading, spectrum list and first response are
  // still those of the successful call.
  putFields({{"Resp2", std::string("NOVAR")}});
  EXPECT_EQ(create(CRERSP, "Cre+RCS+Acc"), 1);
}

TEST_F(CreateResponseTest, SeveralSpectraSumAndDialogChecks) {
  pmSpectrum("PM2", 2.0f, 0.9f);
  putFields({{"WavDir", std::vector<float>{0}}, {"WavSpr", std::string("NONE")}});
  textList("WavSpc", entries({"PM1"}));
  textList("ResNam", entries({"HEAVE"}, 8));

  // No further triple.
  EXPECT_EQ(create(CRERSP, "Cre+RSM+Acc"), 1);
  EXPECT_TRUE(anyLine("No secondary wave spectrum given"));
  // A further direction the transfer function lacks (no wrap-around).
  putFields({{"WavDO", std::vector<float>{-180}}});
  // A further triple is the direction, spectrum and spreading at the same position in three
  // separate lists, so the three must have equal length.
  textList("WavSO", entries({"pm2"}));
  textList("WaveSFO", entries({"none"}, 8));
  EXPECT_EQ(create(CRERSP, "Cre+RSM+Acc"), 1);
  EXPECT_TRUE(anyLine("is not the list"));
  // Lower-case names are taken in upper case.
  putFields({{"WavDO", std::vector<float>{180}}});
  // Only the direction was replaced. The lower-case lists put before the refused call are used
  // again here.
  EXPECT_EQ(create(CRERSP, "Cre+RSM+Acc"), 0);
  const Row r = row("IRS    1");
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.line1, "HEAVE Dir=0.0 PM1 & other WS...");

  // The sum is that of the two single spectra, moments and ordinates.
  int st = 0;
  // The reference parts are made one at a time: PM1 at 0 degrees becomes row 2 and PM2 at 180
  // degrees becomes row 3, after the sum in row 1.
  RSCRSP(1, padded("HEAVE", 8), padded("", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  RSCRSP(1, padded("HEAVE", 8), padded("", 8), 1, std::vector<float>{180}, 1, entries({"PM2"}),
         padded("NONE", 8), st);
  const Row a = row("IRS    2"), b = row("IRS    3");
  ASSERT_TRUE(a.found && b.found);
  for (int p : {1, 2, 3, 4}) EXPECT_NEAR(r.par[p], a.par[p] + b.par[p], 1e-5f * r.par[p]) << p;
  // The significant value is 4 times the root of the zeroth moment, so it does not add up like
  // parameters 1 to 4. It has to be formed from the summed moment.
  EXPECT_NEAR(r.par[5], 4.0f * std::sqrt(a.par[1] + b.par[1]), 1e-4f);
  ASSERT_EQ(r.y.size(), a.y.size());
  for (std::size_t k = 0; k < r.y.size(); k += 100) EXPECT_NEAR(r.y[k], a.y[k] + b.y[k], 1e-5f);
}

TEST_F(CreateResponseTest, SeveralSpectraOnDifferentGridsAreResampledOntoTheMainGrid) {
  // The further spectrum on a coarser grid over the same range.
  pmSpectrum("PMC", 2.0f, 0.9f, 301, 0.05f, 5.0f);
  std::vector<float> d{180};
  int st = 0;
  // The arguments are the main response, direction, spectrum and spreading, then the number of
  // further triples and their three lists.
  RSPMUL(padded("HEAVE", 8), 0, padded("PM1", 8), padded("NONE", 8), 1, d, entries({"PMC"}, 8),
         entries({"NONE"}, 8), st);
  ASSERT_EQ(st, 0);
  const Row r = row("IRS    1");
  // 1001 points is the size of the main grid, against 301 for the further spectrum. The sum must
  // keep the finer grid and both its end points.
  ASSERT_EQ(r.x.size(), 1001u);
  EXPECT_FLOAT_EQ(r.x.front(), 0.05f);
  EXPECT_FLOAT_EQ(r.x.back(), 5.0f);
  // Point 300 of the main grid is point 90 of the coarse one: the sum there
  // is PM1 |H(0)|^2 + PMC |H(180)|^2 at the same frequency.
  for (std::size_t k : {300u, 600u}) {
    const float w = r.x[k];
    // The factors are |H|^2: 1 for PM1 at 0 degrees and 2 * 2 = 4 for PMC at 180 degrees.
    const float want = pm(w, 4.0f, 0.6f) * 1.0f + pm(w, 2.0f, 0.9f) * 4.0f;
    EXPECT_NEAR(r.y[k], want, 1e-4f * want) << k;
  }
  // The further spectrum's contribution to the moments is that of its own
  // grid.
  RSCRSP(1, padded("HEAVE", 8), padded("", 8), 1, std::vector<float>{180}, 1, entries({"PMC"}),
         padded("NONE", 8), st);
  RSCRSP(1, padded("HEAVE", 8), padded("", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}),
         padded("NONE", 8), st);
  EXPECT_NEAR(r.par[1], row("IRS    2").par[1] + row("IRS    3").par[1], 1e-5f * r.par[1]);
}

TEST_F(CreateResponseTest, SeveralSpectraRefusals) {
  variable("TWOFN", {0}, {0.0f, 0.1f}, range(0.05f, 5.0f, 100), [](float, float, float) { return 1.0f; });
  // A start value other than 0 shows that the 0 expected below was really set by the call.
  int st = 9;
  RSPMUL(padded("TWOFN", 8), 0, padded("PM1", 8), padded("NONE", 8), 0, {}, {}, {}, st);
  // This refusal shows in the message and the unchanged counter, not in the status, which is 0. An
  // unknown spectrum name, in the next call, gives -1.
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(anyLine("No. of Froude number larger than 1"));
  RSPMUL(padded("HEAVE", 8), 0, padded("NOSUCH", 8), padded("NONE", 8), 0, {}, {}, {}, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(counter("MAX_RE_SPEC"), 0);

  // A two-dimensional spectrum in the last triple: nothing is stored.
  int cur = 0;
  // The current setting is kept in cur, 1 is selected for the PUT, and cur is put back afterwards
  // so that the calls that follow run as before.
  RSGDIR(cur);
  RSSDIR(1, st);
  std::string ty = padded("WAV-SPC-US2D", 16);
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{1, 1};
  std::vector<float> par{0.0f};
  int npar = 1;
  EFDWCD("PUT", padded("TWOD", 8), FText(ty), TextArray(std::span<std::string>(text)), scl, npar,
         par, st);
  RSSDIR(cur, st);
  takeShown();
  // The main triple is valid and only the last one is not, so a zero counter shows that no partial
  // sum was stored on the way.
  RSPMUL(padded("HEAVE", 8), 0, padded("PM1", 8), padded("NONE", 8), 1, std::vector<float>{90},
         entries({"TWOD"}, 8), entries({"NONE"}, 8), st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(anyLine("Cannot use 2D User Specified wave spectrum"));
  EXPECT_EQ(counter("MAX_RE_SPEC"), 0);

  // Two identical triples: twice the moments, the same period and
  // bandwidth, sqrt(2) times the significant value.
  RSPMUL(padded("HEAVE", 8), 90, padded("PM1", 8), padded("NONE", 8), 0, {}, {}, {}, st);
  RSPMUL(padded("HEAVE", 8), 90, padded("PM1", 8), padded("NONE", 8), 1, std::vector<float>{90},
         entries({"PM1"}, 8), entries({"NONE"}, 8), st);
  const Row one = row("IRS    1"), two = row("IRS    2");
  ASSERT_TRUE(one.found && two.found);
  // Doubling every moment doubles parameter 1 and multiplies 4 * sqrt(m0) by sqrt(2). In a period
  // or bandwidth formed from ratios of moments the factor 2 cancels, so parameters 6 and 7 stay
  // equal.
  EXPECT_NEAR(two.par[1], 2 * one.par[1], 1e-5f * two.par[1]);
  EXPECT_NEAR(two.par[5], std::sqrt(2.0f) * one.par[5], 1e-4f * two.par[5]);
  EXPECT_NEAR(two.par[6], one.par[6], 1e-4f * one.par[6]);
  EXPECT_NEAR(two.par[7], one.par[7], 1e-4f);
}

TEST_F(CreateResponseTest, ShortTermResponseFamilyAndRefusals) {
  // Wave heights 1, 2 and 3 for HS9, HS10 and HS11. The range runs from one digit to two, so the
  // member names are built with numbers of different length.
  for (int i : {9, 10, 11}) pmSpectrum("HS" + std::to_string(i), 1.0f * static_cast<float>(i - 8), 0.6f);
  putFields({{"WavDir", std::vector<float>{0, 45, 180}},
             {"Prefix", std::string("HS")},
             {"MinS", 9},
             {"MaxS", 11},
             {"WavSpr", std::string("NONE")}});
  textList("ResNam", entries({"HEAVE"}, 8));
  EXPECT_EQ(create(CRESTR, "Cre+STR+Acc"), 0);
  EXPECT_EQ(counter("MAX_ST_RESP"), 2);  // 45 is not stored
  const Row r = row("ISR    1");
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.type, "SHO-TRM-RESP");
  EXPECT_EQ(r.line1, "HEAVE Dir=0.0 HS9-HS11");
  ASSERT_EQ(r.y.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // With |H| = 1 at 0 degrees the significant response equals the wave height, so the curve
    // reads 1, 2, 3.
    EXPECT_NEAR(r.y[static_cast<std::size_t>(i)], static_cast<float>(i + 1), 0.01f) << i;
    // All three spectra share the frequency 0.6, so the points have the same x: 10.472 * 0.71 =
    // 7.435.
    EXPECT_NEAR(r.x[static_cast<std::size_t>(i)], 2 * 3.1415927f / 0.6f * 0.71f, 1e-4f);
  }
  EXPECT_NEAR(row("ISR    2").y[0], 2.0f, 0.01f);  // |H(180)| = 2

  // A missing spectrum of the family: no curve with a false point, refused.
  putFields({{"MaxS", 12}});
  EXPECT_EQ(create(CRESTR, "Cre+STR+Acc"), 1);
  EXPECT_EQ(counter("MAX_ST_RESP"), 2);
  // An empty family.
  putFields({{"MinS", 12}, {"MaxS", 11}});
  EXPECT_EQ(create(CRESTR, "Cre+STR+Acc"), 1);
  // A number that makes a name longer than 8 characters is not cut.
  pmSpectrum("ABCD9999", 1.0f, 0.6f);  // what ABCD99999 would be cut to
  // The prefix and number make ABCD99999, 9 characters. Cut to 8 it would name the spectrum just
  // stored, and a wrong curve would be created with no sign of it.
  putFields({{"Prefix", std::string("ABCD")}, {"MinS", 99999}, {"MaxS", 99999}});
  takeShown();
  EXPECT_EQ(create(CRESTR, "Cre+STR+Acc"), 1);
  EXPECT_TRUE(anyLine("is longer than 8 characters"));
  EXPECT_EQ(counter("MAX_ST_RESP"), 2);
}

TEST_F(CreateResponseTest, ShortTermResponseOfADriftForceAndPastTheLimit) {
  variable("DRIFT", {0}, {0.0f}, range(0.05f, 5.0f, 100), [](float, float, float) { return 2.0f; },
           "DRIFT-FORCE");
  int st = 0;
  RSCSTR(padded("DRIFT", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}), padded("NONE", 8), st);
  EXPECT_EQ(st, 0);
  const Row r = row("ISR    1");
  ASSERT_TRUE(r.found);
  // The transfer function enters to the first power here: PM1 with height 4 has area 4 * 4 / 16 =
  // 1, so m0 = 2 * 1 = 2 and the value is 4. Treated like HEAVE, with the square, it would be 4 *
  // sqrt(4) = 8.
  EXPECT_NEAR(r.y[0], 4.0f, 0.02f);  // 2 m0 with m0 = 2 Hs^2/16
  std::string ty(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  std::vector<float> par(1);
  int npar = 1;
  EFFUND("GET", padded("ISR    1", 8), FText(ty), TextArray(std::span<std::string>(text)), scl, npar,
         par, st);
  EXPECT_EQ(trimmedView(text[2]), "Expected value");

  // Row names have three letters and a number in five places, so 99999 is the last that fits. The
  // next creation must fail, leave the counter alone and store nothing under a name filled with
  // asterisks.
  setCounter("MAX_ST_RESP", 99999);
  RSCSTR(padded("HEAVE", 8), 1, std::vector<float>{0}, 1, entries({"PM1"}), padded("NONE", 8), st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(counter("MAX_ST_RESP"), 99999);
  EXPECT_FALSE(row("ISR*****").found);
}

TEST_F(CreateResponseTest, SpeedReductionCurve) {
  std::vector<float> hs, fn;
  for (int i = 1; i <= 10; ++i) {
    hs.push_back(static_cast<float>(i));
    // Falls evenly from 0.28 at height 1 to 0.10 at height 10.
    fn.push_back(0.3f - 0.02f * static_cast<float>(i));
  }
  putFields({{"UHs", hs}, {"UFro", fn}});
  int st = 9;
  // Name and description are arguments, while the two value lists come from the buffer.
  CRESPD(padded("SPD1", 8), padded("Curve one", 72), st);
  EXPECT_EQ(st, 0);
  int cur = 0;
  RSGDIR(cur);
  RSSDIR(1, st);
  std::vector<std::string> text(3, std::string(72, ' '));
  // Room for more than the ten points stored, so n has to come from the stored curve and not from
  // the array size.
  std::vector<float> h(20), f(20);
  int n = 0;
  RSSPDC("GET", padded("SPD1", 8), TextArray(std::span<std::string>(text)), n, h, f, st);
  RSSDIR(cur, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 10);
  EXPECT_EQ(trimmedView(text[0]), "Curve one");
  EXPECT_EQ(trimmedView(text[1]), "Significant wave height");

  // An eleventh point is one too many. It carries on the rising heights and falling values, so the
  // number of points is the only new thing.
  hs.push_back(11.0f);
  fn.push_back(0.05f);
  putFields({{"UHs", hs}, {"UFro", fn}});
  CRESPD(padded("SPD2", 8), padded("", 72), st);
  EXPECT_EQ(st, 1);
  putFields({{"UHs", std::vector<float>{}}, {"UFro", std::vector<float>{}}});
  takeShown();
  CRESPD(padded("SPD3", 8), padded("", 72), st);
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(anyLine("No values for a user specifed Speed-reduction"));
  // Two heights against one value: lists of unequal length are refused.
  putFields({{"UHs", std::vector<float>{1, 2}}, {"UFro", std::vector<float>{0.2f}}});
  CRESPD(padded("SPD4", 8), padded("", 72), st);
  EXPECT_EQ(st, 1);
}

}  // namespace
}  // namespace wr::test
