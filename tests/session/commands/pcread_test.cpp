// tests/session/commands/pcread_test.cpp: FILE READ of the floating boxes
// (tests/fixtures/results, written by tools/box/box_fixture from the closed
// forms of tools/box/box_model.h) in each form, against those closed forms;
// the scatter diagram under its direction and read again; broken files,
// each with its message; the limits and names of data sets; a read
// stopped part-way, which keeps nothing; the read options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fatigue/wstat.h"
#include "results/access/rsaccess.h"
#include "results/import/rsimport.h"
#include "results/schema/rsdatasets.h"
#include "session/commands/pccmds.h"
#include "session/end.h"
#include "session/session_fixture.h"
#include "tools/box/box_model.h"
#include "ui/framework/base/binding.h"

namespace wr::test {
namespace {

namespace bx = wr::box;

std::string fixture(const std::string& name) { return std::string(WR_FIXTURES) + "/results/" + name; }

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
void spill(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

// Whether the current data set holds a first-order transfer function.
bool rsimp_exists(const std::string& name) {
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  int cpx = 0, st = 0;
  float depth = 0;
  RSTRCC("GET", padded(name, 8), FText(type), TextArray(std::span<std::string>(text)), cpx, depth, st);
  return st == 0;
}

// The position after the k-th line end from pos.
std::size_t afterLines(const std::string& text, std::size_t pos, int k) {
  for (int i = 0; i < k && pos != std::string::npos; ++i) {
    pos = text.find('\n', pos);
    if (pos != std::string::npos) ++pos;
  }
  return pos;
}

bool near(float got, float want) { return std::fabs(got - want) <= 1e-4f * std::max(1.0f, std::fabs(want)); }

class ReadTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_EQ(startNew().code, std::nullopt) << allLines();
    for (const char* ext : {"OIN", "OIF", "OIU"})
      std::filesystem::copy_file(fixture(std::string("BOX.") + ext), dir_.file(std::string("BOX.") + ext));
    sessionLines().clear();
  }
  // FILE READ of prefix + name in the form (the Format alternative); the
  // callback's status. A read accepted ends with the session's save, as
  // the framework ends every accepted command.
  static int fileRead(const std::string& format, const std::string& name, const std::string& prefix = "") {
    int st = 0;
    XSPALT("Format", format, st);
    XSPTXT("Prefix", prefix, st);
    XSPTXT("Name", name, st);
    const int status = VkCbkCallByName("PCREAD", "Fil+Rea+Acc");
    if (status == 0) {
      EXPECT_EQ(RSSAVE(), 0);
    }
    return status;
  }
  // Rows of SUP in the common data set: the data sets stored.
  static int storedDataSetCount() {
    int here = 0, st = 0, idtab = 0, idfld = 0, kind = 0, n = 0;
    RSGDIR(here);
    RSSDIR(1, st);
    DEDIGT("SUP.NAM", idtab, idfld, kind, st);
    if (st == 0) DSNREC(idtab, n);
    RSSDIR(here, st);
    return n;
  }
  static void select(const std::string& body) {
    int st = 0;
    RSSBOD(padded(body, 16), st);
    ASSERT_EQ(st, 0) << body;
  }
  static std::vector<float> trc(const std::string& name, float dir, float fn, std::vector<float>* re,
                                std::vector<float>* im) {
    std::vector<float> f(kRsMaxFrequencies), r(kRsMaxFrequencies), i(kRsMaxFrequencies);
    int n = 0, st = 0;
    RSTRCD(padded(name, 8), dir, fn, n, f, r, i, st);
    EXPECT_EQ(st, 0) << name << " " << dir << " " << fn;
    f.resize(static_cast<std::size_t>(std::max(n, 0)));
    r.resize(f.size());
    i.resize(f.size());
    *re = r;
    *im = i;
    return f;
  }
};

class EveryForm : public ReadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryForm, StoresEveryBodyAtItsDirectionsAndFroudeNumbers) {
  ASSERT_EQ(fileRead(GetParam(), "BOX"), 0) << allLines();
  EXPECT_TRUE(said("Transferring data for body BOX")) << allLines();
  EXPECT_TRUE(said("Transferring data for body BARGE"));
  EXPECT_EQ(textSetting("BODY NAME"), "BARGE");
  // Per data set (2 and 3): length, two conditions, the frequency range.
  for (int d : {2, 3}) {
    std::vector<float> v(1);
    std::vector<int> iv(1);
    int n = 0, st = 0;
    DAGERA("CHAR LENGTH", 1, d, n, v, st);
    EXPECT_FLOAT_EQ(v[0], bx::kSize[static_cast<std::size_t>(d - 2)][0]);
    DAGEIA("FORWARD SPEED", 1, d, n, iv, st);
    EXPECT_EQ(iv[0], 2);
    DAGERA("LOWER FREQ", 1, d, n, v, st);
    EXPECT_FLOAT_EQ(v[0], 0.2f);
    DAGERA("UPPER FREQ", 1, d, n, v, st);
    EXPECT_FLOAT_EQ(v[0], 1.2f);
  }
  static const char* const kMotions[] = {"SURGE", "SWAY", "HEAVE", "ROLL", "PITCH", "YAW"};
  for (int r = 1; r <= bx::kConditions; ++r) {
    const int body = bx::conditionBody(r);
    select(body == 1 ? "BOX" : "BARGE");
    for (int h = 0; h < bx::kHeadings; ++h)
      for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(std::to_string(r) + " " + std::to_string(h) + " " + kMotions[m - 1]);
        std::vector<float> re, im;
        const std::vector<float> f = trc(kMotions[m - 1], bx::kHeadingDeg[h], bx::froude(r), &re, &im);
        ASSERT_EQ(f.size(), static_cast<std::size_t>(bx::kFrequencies));
        for (std::size_t q = 0; q < f.size(); ++q) {
          // Frequencies listed descending in the file are stored ascending.
          EXPECT_FLOAT_EQ(f[q], bx::kFrequency[bx::kFrequencies - 1 - q]);
          const std::complex<float> x = bx::motion(r, m, bx::kHeadingDeg[h], f[q]);
          EXPECT_TRUE(near(re[q], x.real())) << re[q] << " " << x.real();
          EXPECT_TRUE(near(im[q], x.imag())) << im[q] << " " << x.imag();
          // |X/F| of the closed form.
          const bx::Oscillator o = bx::mode(body, m);
          const float w = f[q];
          const float amp = std::abs(bx::force(r, m, bx::kHeadingDeg[h], w)) /
                            std::sqrt(std::pow(o.c - w * w * (o.m + o.a), 2.0f) + std::pow(w * o.b, 2.0f));
          EXPECT_TRUE(near(std::hypot(re[q], im[q]), amp));
        }
      }
  }
}

TEST_P(EveryForm, StoresTheMatricesWithTheTotalDampingAndTheCoupledPair) {
  ASSERT_EQ(fileRead(GetParam(), "BOX"), 0) << allLines();
  select("BOX");
  const std::string self(8, ' ');
  for (float w : bx::kFrequency) {
    std::vector<float> m(36);
    int rows = 6, cols = 6, st = 0;
    RSMACD(self, padded("DAMPING", 8), w, rows, cols, m, st);
    ASSERT_EQ(st, 0) << w;
    for (int j = 1; j <= 6; ++j)
      for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(near(m[static_cast<std::size_t>((j - 1) * 6 + i - 1)],
                         bx::potentialDamping(1, i, j, w) + bx::viscousDamping(1, i, j)))
            << i << j << " at " << w;
    RSMACD(self, padded("ADDMASS", 8), w, rows, cols, m, st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(near(m[14], bx::addedMass(1, 3, 3, w)));
  }
  std::vector<float> m(36);
  int rows = 6, cols = 6, st = 0;
  RSMACD(" 1. 2   ", "ADD 1. 2", bx::kFrequency[0], rows, cols, m, st);
  ASSERT_EQ(st, 0) << allLines();
  EXPECT_TRUE(near(m[0], 0.5f * bx::addedMass(1, 1, 1, bx::kFrequency[0])));
}

TEST_P(EveryForm, StoresTheSecondOrderForcesByDirectionPair) {
  ASSERT_EQ(fileRead(GetParam(), "BOX"), 0) << allLines();
  select("BOX");
  for (int r : {1, 3})
    for (int p = 0; p < bx::kPairs; ++p)
      for (int c = 1; c <= 6; ++c) {
        std::vector<float> f1(kRsMaxPairs), f2(kRsMaxPairs), re(kRsMaxPairs), im(kRsMaxPairs);
        int count = 0, st = 0;
        RS2TCD(padded("FRCDIF" + std::to_string(c), 8), bx::kPairDeg[p][0], bx::kPairDeg[p][1], bx::froude(r),
               count, f1, f2, re, im, st);
        ASSERT_EQ(st, 0) << r << " " << p << " " << c;
        ASSERT_EQ(count, bx::kQtfFrequencies * bx::kQtfFrequencies);
        for (int k = 0; k < count; ++k) {
          const std::complex<float> q = bx::qtf(r, p, c, f1[k], f2[k]);
          EXPECT_TRUE(near(re[k], q.real()) && near(im[k], q.imag())) << k;
        }
        // The mirrored pair holds the exact conjugates at the swapped
        // frequencies (what the second-order statistics demand of the
        // equal-direction pairs).
        std::vector<float> g1(kRsMaxPairs), g2(kRsMaxPairs), gre(kRsMaxPairs), gim(kRsMaxPairs);
        int mirrored = 0;
        RS2TCD(padded("FRCDIF" + std::to_string(c), 8), bx::kPairDeg[p][1], bx::kPairDeg[p][0], bx::froude(r),
               mirrored, g1, g2, gre, gim, st);
        ASSERT_EQ(st, 0);
        ASSERT_EQ(mirrored, count);
        for (int k = 0; k < count; ++k) {
          int l = 0;
          while (l < count && !(g1[l] == f2[k] && g2[l] == f1[k])) ++l;
          ASSERT_LT(l, count) << p << " " << k;
          EXPECT_TRUE(gre[l] == re[k] && gim[l] == -im[k]) << p << " " << k;
        }
      }
  // The other body has the control rows but no cases.
  select("BARGE");
  std::vector<float> f1(kRsMaxPairs), f2(kRsMaxPairs), re(kRsMaxPairs), im(kRsMaxPairs);
  int count = 0, st = 0;
  RS2TCD(padded("FRCDIF1", 8), 0, 0, 0, count, f1, f2, re, im, st);
  EXPECT_NE(st, 0);
}

// One record of a formatted results file: the group name, then its values
// (the count first) four to a line.
std::string formattedRecord(const std::string& group, std::vector<float> values) {
  values.insert(values.begin(), static_cast<float>(values.size() + 1));
  std::string out;
  char field[32];
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i % 4 == 0) out += (i == 0 ? padded(group, 8) : std::string(8, ' '));
    std::snprintf(field, sizeof field, "%16.8E", static_cast<double>(values[i]));
    out += field;
    if (i % 4 == 3 || i + 1 == values.size()) out += '\n';
  }
  return out;
}

TEST_F(ReadTest, ElevationQtfsCountForTheRangeOnlyAtPointsWithAFirstOrderElevation) {
  // Difference and sum elevations at the pair (0, 0): point 2 (at the water
  // line, it has ELEV2) at (0.3, 0.5) and (0.3, 1.5) rad/s, which widens the
  // range to 1.5; point 1 (below the water line, no ELEV1) and point 3 (not
  // in the file) far outside the range, which leave it.
  float ref = bx::kHeadings * bx::kFrequencies + bx::kPairs * bx::kQtfFrequencies * bx::kQtfFrequencies;
  std::string extra;
  auto pair = [&](float w1, float w2) {
    ++ref;
    extra += formattedRecord("WDRESREF", {ref, 2, 2, 1, 0, 0, 0, 0, 2, 1, w1, 2, w2});
    return ref;
  };
  const float inRange = pair(0.3f, 0.5f), wider = pair(0.3f, 1.5f);
  const float below = pair(0.05f, 0.1f), above = pair(2.0f, 3.0f);
  for (const char* group : {"W2FLUDIF", "W2FLUSUM"}) {
    extra += formattedRecord(group, {inRange, 2, 1, 0, 0, 0, 0, 1.5f, -0.5f});
    extra += formattedRecord(group, {wider, 2, 0, 0, 0, 0, 0, 2.5f, 7});
    extra += formattedRecord(group, {below, 1, 1, 0, 0, 0, 0, 9, 9});
    extra += formattedRecord(group, {above, 3, 1, 0, 0, 0, 0, 9, 9});
  }
  std::string text = slurp("BOX.OIF");
  const std::size_t end = text.find("\nIEND");
  ASSERT_NE(end, std::string::npos);
  spill("ELEV.OIF", text.insert(end + 1, extra));
  ASSERT_EQ(fileRead("OIF Formatted", "ELEV"), 0) << allLines();
  for (int d : {2, 3}) {
    std::vector<float> v(1);
    int n = 0, st = 0;
    DAGERA("LOWER FREQ", 1, d, n, v, st);
    EXPECT_FLOAT_EQ(v[0], 0.2f) << d;
    DAGERA("UPPER FREQ", 1, d, n, v, st);
    EXPECT_FLOAT_EQ(v[0], 1.5f) << d;
  }
  select("BOX");
  for (const char* name : {"ELVD2", "ELVS2"}) {
    SCOPED_TRACE(name);
    std::vector<float> f1(kRsMaxPairs), f2(kRsMaxPairs), re(kRsMaxPairs), im(kRsMaxPairs);
    int count = 0, st = 0;
    RS2TCD(padded(name, 8), 0, 0, bx::froude(1), count, f1, f2, re, im, st);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(count, 2);
    // The complex flag of the group's first record; a real record's
    // imaginary part is 0.
    const int at = f2[0] == 0.5f ? 0 : 1;
    EXPECT_EQ(f1[at], 0.3f);
    EXPECT_EQ(f2[at], 0.5f);
    EXPECT_EQ(re[at], 1.5f);
    EXPECT_EQ(im[at], -0.5f);
    EXPECT_EQ(f2[1 - at], 1.5f);
    EXPECT_EQ(re[1 - at], 2.5f);
    EXPECT_EQ(im[1 - at], 0.0f);
  }
  for (const char* name : {"ELVD1", "ELVS1", "ELVD3", "ELVS3"}) {
    std::string type(16, ' ');
    std::vector<std::string> lines(3, std::string(72, ' '));
    int cpx = 0, st = 0;
    float depth = 0;
    RS2TCC("GET", padded(name, 8), FText(type), TextArray(std::span<std::string>(lines)), cpx, depth, st);
    EXPECT_NE(st, 0) << name;
  }
}

// The cells of the scatter diagram SCAT1 of the common data set, as
// (Hs, Tz, probability) in the order of the closed form's cells.
std::vector<std::array<float, 3>> scatterCells() {
  int here = 0, st = 0;
  RSGDIR(here);
  RSSDIR(1, st);
  std::vector<float> hs(25), tz(25), prob(625, -1.0f);
  int nhs = 0, ntz = 0;
  EFWSGT("SCAT1", 25, 0.01f, 0.01f, nhs, hs, ntz, tz, prob, st);
  RSSDIR(here, st);
  std::vector<std::array<float, 3>> cells;
  if (st != 0) return cells;
  for (int i = 0; i < nhs; ++i)
    for (int j = 0; j < ntz; ++j)
      cells.push_back({hs[static_cast<std::size_t>(i)], tz[static_cast<std::size_t>(j)],
                       prob[static_cast<std::size_t>(i + 25 * j)]});
  return cells;
}
std::string directionStatistics(float dir) {
  std::string text = padded(" ", 72), stats = padded(" ", 8);
  float prob = 0;
  int st = 0;
  RSFWDC("GET", dir, FText(text), prob, FText(stats), st);
  return st == 0 ? std::string(trimmedView(stats)) : "status " + std::to_string(st);
}

TEST_P(EveryForm, StoresTheScatterDiagramAndReadAgainSaysItExists) {
  const std::vector<std::array<float, 3>> want(bx::kScatter.begin(), bx::kScatter.end());
  ASSERT_EQ(fileRead(GetParam(), "BOX"), 0) << allLines();
  EXPECT_TRUE(said("Total probability of the scatter diagram:   1.00")) << allLines();
  EXPECT_TRUE(saidPart("2 bodies and    1 scatter-diagram records read")) << allLines();
  EXPECT_EQ(scatterCells(), want);
  const float dir = bx::kHeadingDeg[bx::kScatterHeading];
  EXPECT_EQ(directionStatistics(dir), "SCAT1");
  EXPECT_EQ(directionStatistics(bx::kHeadingDeg[0]), "NONE");  // not assigned
  sessionLines().clear();
  ASSERT_EQ(fileRead(GetParam(), "BOX"), 0) << allLines();
  EXPECT_TRUE(said("Wave statistics SCAT1        already exists")) << allLines();
  EXPECT_FALSE(saidPart("Total probability")) << allLines();
  EXPECT_EQ(scatterCells(), want);
  EXPECT_EQ(directionStatistics(dir), "SCAT1");
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryForm, ::testing::Values("OIF Formatted", "OIN Direct Access", "OIU Unformatted"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param, 3);  // OIF, OIN, OIU
                         });

TEST_F(ReadTest, BrokenFilesAreRefusedEachWithItsMessage) {
  const std::string good = slurp("BOX.OIF");
  const std::size_t motion = good.find("\nW1MOTION  1.6");
  ASSERT_NE(motion, std::string::npos);
  const std::size_t next = good.find("\nW1EXFORC", motion + 1);
  const std::string oneMotion = good.substr(motion + 1, next - motion);
  // The scatter diagram with 2 columns in place of 3: refused, the bodies kept.
  const std::string columns = "  1.00000000E+00  4.00000000E+00  4.00000000E+00  3.00000000E+00";
  const std::size_t scatter = good.find("\nWSCATTER  2.");
  ASSERT_NE(scatter, std::string::npos);
  const std::size_t cols = good.find(columns, scatter);
  ASSERT_NE(cols, std::string::npos);
  std::string twoColumns = good;
  twoColumns.replace(cols + columns.size() - 1, 1, "2");
  // The line the first W1MOTION record begins at, and the file cut inside
  // the continuation cards of that record.
  const std::string motionLine = std::to_string(std::count(good.begin(), good.begin() + motion + 1, '\n') + 1);
  const struct {
    const char* name;
    std::string text;
    const char* message;
    int status;
    std::string where = "";  // the screen line that says where reading stopped
  } cases[] = {
      {"SCAT", twoColumns, "FILE READ: not every scatter diagram was stored (see above).", 0},
      {"TRUNC", good.substr(0, afterLines(good, motion + 1, 2)), "The Result Interface File cannot be read to its end", 1,
       "At line " + motionLine + ", data group W1MOTION:"},
      {"DUPL", good.substr(0, next + 1) + oneMotion + good.substr(next + 1),
       "records of the Result Interface File were not copied", 0},
      {"COUNT", good.substr(0, motion + 1) + "W1MOTION  9.90000000E+01" + good.substr(motion + 25),
       "The Result Interface File cannot be read to its end", 1, "At line " + motionLine + ", data group W1MOTION:"},
      {"NUMBER", good.substr(0, motion + 1) + "W1MOTION  1.6000000XE+01" + good.substr(motion + 25),
       "The Result Interface File cannot be read to its end", 1, "At line " + motionLine + ", data group W1MOTION:"},
      {"NOEND", good.substr(0, good.rfind("IEND")), "The file ends before its IEND record.", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spill(std::string(c.name) + ".OIF", c.text);
    sessionLines().clear();
    const int before = storedDataSetCount();
    EXPECT_EQ(fileRead("OIF Formatted", c.name), c.status) << allLines();
    EXPECT_TRUE(saidPart(c.message)) << allLines();
    if (!c.where.empty()) {
      EXPECT_TRUE(said(c.where)) << allLines();
    }
    if (c.status != 0) {
      EXPECT_EQ(currentDirectory(), 1);
      EXPECT_EQ(storedDataSetCount(), before);  // nothing of a refused file is stored
    }
  }
  sessionLines().clear();
  EXPECT_EQ(fileRead("OIF Formatted", "MISSING"), 1);
  EXPECT_TRUE(said("Cannot open Result Interface File")) << allLines();
  sessionLines().clear();
  EXPECT_EQ(fileRead("OIN Direct Access", "MISSING"), 1);
  EXPECT_TRUE(said("Cannot open Results Interface File")) << allLines();
  // A failed read closes what it opened: the next one works.
  EXPECT_EQ(fileRead("OIN Direct Access", "BOX"), 0) << allLines();
}

TEST_F(ReadTest, WamitOutputWithoutForcesOrMotionsIsRefused) {
  EXPECT_EQ(fileRead("WAMIT Results", "BOX"), 1);
  EXPECT_TRUE(said("Error locating WAMIT results file:")) << allLines();
  EXPECT_TRUE(said("Transfer of data requires that FORCES or MOTIONS exist"));
  EXPECT_EQ(currentDirectory(), 1);
}

TEST_F(ReadTest, AFileReadTwiceGetsNewNamesAndKeepsTheDirectionsAssigned) {
  ASSERT_EQ(fileRead("OIN Direct Access", "BOX"), 0);
  // A probability assigned to a direction survives a later read.
  std::string text = padded(" ", 72), stats = padded("MYSCAT", 8);
  float prob = 0.25f;
  int st = 0;
  RSFWDC("PUT", 90.0f, FText(text), prob, FText(stats), st);
  ASSERT_EQ(st, 0);
  sessionLines().clear();
  ASSERT_EQ(fileRead("OIF Formatted", "BOX"), 0) << allLines();
  EXPECT_TRUE(saidPart("BOX_2")) << allLines();
  EXPECT_EQ(textSetting("BODY NAME"), "BARGE_2");
  select("BOX_2");
  select("BOX");
  prob = 0;
  RSFWDC("GET", 90.0f, FText(text), prob, FText(stats), st);
  EXPECT_EQ(st, 0);
  EXPECT_FLOAT_EQ(prob, 0.25f);
  EXPECT_EQ(trimmedView(stats), "MYSCAT");
}

TEST_F(ReadTest, TheLimitOnDataSetsCountsTheFilesBodiesBeforeAnythingIsStored) {
  // COMMON and 24 reads of two bodies: 49 data sets.
  for (int k = 0; k < 24; ++k) ASSERT_EQ(fileRead("OIN Direct Access", "BOX"), 0) << k;
  sessionLines().clear();
  EXPECT_EQ(fileRead("OIN Direct Access", "BOX"), 1);
  EXPECT_TRUE(said("Number of bodies or data sets stored in the same data base")) << allLines();
  EXPECT_FALSE(saidPart("Transferring data for body"));
  // The data sets read before stay.
  select("BOX_24");
  select("BARGE_24");
}

// An interrupt as the desktop's Stop gives it: once the first body of the
// file is stored, before the second.
bool stopArmed = false;
int stopAfterTheFirstBody() {
  if (!stopArmed) return 0;
  for (const std::string& l : sessionLines())
    if (l == "Transfer of body data completed") return 1;
  return 0;
}

// A read stopped part-way keeps nothing of what it stored, on the file
// either: the data set of the body read and the settings the read changed
// are as before it, the same file reads again under its own names, and the
// next session finds that read alone.
TEST_F(ReadTest, AReadStoppedPartWayKeepsNothingOfIt) {
  DACHRC("GRAVITY", 9.80665f);
  ASSERT_EQ(RSSAVE(), 0);
  AiServices services = aiServices();
  services.interrupted = &stopAfterTheFirstBody;
  installAiServices(services);
  stopArmed = true;
  EXPECT_EQ(fileRead("OIN Direct Access", "BOX"), 1);
  stopArmed = false;
  EXPECT_TRUE(said("Transferring data for body BOX")) << allLines();
  EXPECT_EQ(at("None of the bodies the command read before is kept."), at("The FILE READ command is interrupted") + 1)
      << allLines();
  EXPECT_EQ(storedDataSetCount(), 1);
  EXPECT_EQ(intSetting("MULTIPLE BODY"), 0);
  EXPECT_FLOAT_EQ(realSetting("GRAVITY"), 9.80665f);
  EXPECT_EQ(currentDirectory(), 1);
  sessionLines().clear();
  ASSERT_EQ(fileRead("OIN Direct Access", "BOX"), 0) << allLines();
  EXPECT_TRUE(said("Transferring data for body BOX")) << allLines();
  EXPECT_TRUE(said("Transferring data for body BARGE"));
  EXPECT_EQ(fileExit(), 1);
  newRun();
  ASSERT_EQ(startOld().code, std::nullopt) << allLines();
  EXPECT_EQ(storedDataSetCount(), 3);
  select("BOX");
  select("BARGE");
  EXPECT_EQ(textSetting("BODY NAME"), "BARGE");
}

TEST_F(ReadTest, FluidKinematicsFollowTheReadOptionAndGiveTheSurfaceElevation) {
  for (const bool include : {true, false}) {
    SCOPED_TRACE(include ? "Yes" : "No");
    RDOPTS().includeKinematics = include ? 1 : 0;
    ASSERT_EQ(fileRead("OIF Formatted", "BOX"), 0) << allLines();
    select(include ? "BOX" : "BOX_2");
    // Point 1 lies below the water line, point 2 at it.
    EXPECT_TRUE(rsimp_exists("PRES1"));
    EXPECT_EQ(rsimp_exists("PVE11"), include);
    EXPECT_EQ(rsimp_exists("PVE13"), include);
    EXPECT_EQ(rsimp_exists("PRES2"), include);
    EXPECT_EQ(rsimp_exists("PVE21"), include);
    EXPECT_FALSE(rsimp_exists("ELEV1"));
    ASSERT_TRUE(rsimp_exists("ELEV2"));
    std::vector<float> re, im;
    const std::vector<float> f = trc("ELEV2", 90.0f, bx::froude(3), &re, &im);
    ASSERT_EQ(f.size(), static_cast<std::size_t>(bx::kFrequencies));
    for (std::size_t q = 0; q < f.size(); ++q)
      EXPECT_TRUE(near(re[q], bx::kinematics(2, f[q])[0] / (bx::kGravity * bx::kDensity))) << q;
  }
  // The points are common; their coordinates as the file gives them.
  std::string text(72, ' ');
  std::vector<float> xyz(3);
  int st = 0;
  RSSDIR(1, st);
  RSSPPC(padded("FKPT1", 8), FText(text), xyz, st);
  ASSERT_EQ(st, 0);
  EXPECT_FLOAT_EQ(xyz[2], -10.0f);
  EXPECT_EQ(trimmedView(text), "Fluid kinematics reference point");
}

TEST_F(ReadTest, ChangesOfGravityAndACharacteristicLengthOfZeroAreReported) {
  DACHRC("GRAVITY", 9.80665f);
  ASSERT_EQ(fileRead("OIN Direct Access", "BOX"), 0);
  EXPECT_TRUE(said("FILE READ changes GRAVITY from 9.80665 to 9.81")) << allLines();
  EXPECT_FLOAT_EQ(realSetting("GRAVITY"), bx::kGravity);
  // The box's length (its first WBODY value after the reference) set to 0.
  std::string text = slurp("BOX.OIF");
  const std::size_t at = text.find("WBODY     3.20000000E+01  1.00000000E+00  1.00000000E+02");
  ASSERT_NE(at, std::string::npos);
  text.replace(at + 42, 15, " 0.00000000E+00");
  spill("FLAT.OIF", text);
  sessionLines().clear();
  EXPECT_EQ(fileRead("OIF Formatted", "FLAT"), 0);
  EXPECT_TRUE(saidPart("numbers are undefined. No transfer functions of the body are stored.")) << allLines();
  // The flat box is stored without transfer functions; the barge with them.
  select("BOX_2");
  EXPECT_FALSE(rsimp_exists("HEAVE"));
  select("BARGE_2");
  EXPECT_TRUE(rsimp_exists("HEAVE"));
}

TEST_F(ReadTest, BrokenUnformattedFilesAreRefusedSayingWhere) {
  // The records of BOX.OIU: (offset of the marker, payload).
  const std::string good = slurp("BOX.OIU");
  std::vector<std::pair<std::size_t, std::string>> recs;
  for (std::size_t at = 0; at + 8 <= good.size();) {
    std::int32_t n = 0;
    std::memcpy(&n, good.data() + at, 4);
    recs.emplace_back(at, good.substr(at + 4, static_cast<std::size_t>(n)));
    at += 8 + static_cast<std::size_t>(n);
  }
  // The first W1MOTION record (of 16 words; its table definition is -4).
  std::size_t motion = 0;
  for (; motion + 1 < recs.size(); ++motion) {
    const std::string& r = recs[motion].second;
    float w1 = 0;
    if (r.size() == 24) std::memcpy(&w1, r.data() + 8, 4);
    if (r.starts_with("W1MOTION") && w1 == 16.0f) break;
  }
  ASSERT_LT(motion + 1, recs.size());
  const std::string where = "At record " + std::to_string(motion + 1) + ", data group W1MOTION:";
  std::string count = good, split = good;
  const float ninety = 99.0f;
  std::memcpy(count.data() + recs[motion].first + 4 + 8, &ninety, 4);
  // The continuation record's length marker says one byte less.
  const std::size_t cont = recs[motion + 1].first;
  std::int32_t n = 0;
  std::memcpy(&n, split.data() + cont, 4);
  --n;
  std::memcpy(split.data() + cont, &n, 4);
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"UCOUNT", count, "Record ends before all its words are read"},
      {"UMARK", split, "Error reading unformatted results file."},
      {"UCUT", good.substr(0, cont + 20), "Error reading unformatted results file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spill(std::string(c.name) + ".OIU", c.bytes);
    sessionLines().clear();
    const int before = storedDataSetCount();
    EXPECT_EQ(fileRead("OIU Unformatted", c.name), 1) << allLines();
    EXPECT_TRUE(said("The Result Interface File cannot be read to its end")) << allLines();
    EXPECT_TRUE(said(where)) << allLines();
    EXPECT_TRUE(saidPart(c.reason)) << allLines();
    EXPECT_EQ(storedDataSetCount(), before);
  }
}

TEST_F(ReadTest, RecordsShorterThanTheirLayoutAreRefusedNotPaddedWithZeros) {
  std::string text = slurp("BOX.OIF");
  // The first W1MOTION record (condition 1, reference 1) with 3 of its 6
  // complex components: 10 words, its last continuation card gone.
  const std::size_t motion = text.find("\nW1MOTION  1.60000000E+01  1.00000000E+00  1.00000000E+00");
  ASSERT_NE(motion, std::string::npos);
  text.replace(motion + 1, 24, "W1MOTION  1.00000000E+01");
  const std::size_t third = afterLines(text, motion + 1, 3);
  text.erase(third, afterLines(text, third, 1) - third);
  // The first W1MATRIX record (the box's mass) with 20 of its 36 values.
  const std::size_t matrix = text.find("\nW1MATRIX  4.20000000E+01  1.00000000E+00");
  ASSERT_NE(matrix, std::string::npos);
  text.replace(matrix + 1, 24, "W1MATRIX  2.60000000E+01");
  // 22 words after the first card: five cards and two numbers of a sixth.
  const std::size_t sixth = afterLines(text, matrix + 1, 6);
  text.replace(sixth, afterLines(text, sixth, 5) - sixth, text.substr(sixth, 8 + 32) + "\n");
  spill("SHORT.OIF", text);
  ASSERT_EQ(fileRead("OIF Formatted", "SHORT"), 0) << allLines();
  EXPECT_TRUE(said("Record W1MOTION of references 1 1 holds 10 words, its layout 16: not stored")) << allLines();
  EXPECT_TRUE(said("Record W1MATRIX of references 1 holds 26 words, its layout 42: not stored")) << allLines();
  EXPECT_TRUE(saidPart("of the transfers reported a failure")) << allLines();
  select("BOX");
  // The box's motions at the first heading lack the refused frequency
  // (reference 1: the first heading's first frequency, 1.2 rad/s); the
  // rest are as the closed form has them.
  std::vector<float> re, im;
  const std::vector<float> f = trc("SURGE", bx::kHeadingDeg[0], bx::froude(1), &re, &im);
  ASSERT_EQ(f.size(), static_cast<std::size_t>(bx::kFrequencies - 1));
  for (std::size_t q = 0; q < f.size(); ++q) {
    EXPECT_NE(f[q], bx::kFrequency[0]);
    EXPECT_TRUE(near(re[q], bx::motion(1, 1, bx::kHeadingDeg[0], f[q]).real())) << q;
  }
  std::vector<float> m(36);
  int rows = 6, cols = 6, st = 0;
  RSMACD(std::string(8, ' '), padded("BODYMASS", 8), 0.0f, rows, cols, m, st);
  EXPECT_NE(st, 0);  // no mass matrix stored from 20 values and 16 zeros
}

TEST_F(ReadTest, TheSameMultiBodyFileTwiceIsNotCalledAMixOfSolutions) {
  ASSERT_EQ(fileRead("OIN Direct Access", "BOX"), 0) << allLines();
  EXPECT_FALSE(saidPart("Multibody solution and single body solution are loaded"));
  sessionLines().clear();
  ASSERT_EQ(fileRead("OIN Direct Access", "BOX"), 0) << allLines();
  EXPECT_TRUE(said("more than one G file containing multibody results,")) << allLines();
  EXPECT_FALSE(saidPart("Multibody solution and single body solution are loaded")) << allLines();
}

TEST_F(ReadTest, AMultiBodyFileAfterASingleBodyOneIsCalledAMix) {
  // BOX.OIF with the body conditions from the second on left out: one body.
  std::string text = slurp("BOX.OIF");
  const std::size_t second = text.find("\nWBODCON   7.00000000E+00  2.00000000E+00");
  ASSERT_NE(second, std::string::npos);
  text.erase(second + 1, afterLines(text, second + 1, 2) - second - 1);
  spill("SINGLE.OIF", text);
  ASSERT_EQ(fileRead("OIF Formatted", "SINGLE"), 0) << allLines();
  EXPECT_TRUE(saidPart("1 bodies and")) << allLines();
  sessionLines().clear();
  ASSERT_EQ(fileRead("OIN Direct Access", "BOX"), 0) << allLines();
  EXPECT_TRUE(said("Multibody solution and single body solution are loaded")) << allLines();
}

TEST_F(ReadTest, TheReadOptionsTakeTheirFields) {
  int st = 0;
  XSPALT("KinMatI", "No", st);
  XSPINT("StoSiz", 4, st);
  EXPECT_EQ(VkCbkCallByName("PCRDOP", "Fil+Opt+Acc"), 0);
  EXPECT_EQ(RDOPTS().includeKinematics, 0);
  EXPECT_EQ(RDOPTS().storageSize, 4);
  XSPALT("KinMatI", "Yes", st);
  EXPECT_EQ(VkCbkCallByName("PCRDOP", "Fil+Opt+Upd"), 0);
  EXPECT_EQ(RDOPTS().includeKinematics, 0);
}

TEST_F(ReadTest, TheUpdateEventPutsThePrefixAndTheDefaultName) {
  DACHTC("FIL RIF PRFX", "models/");
  EXPECT_EQ(VkCbkCallByName("PCREAD", "Fil+Rea+Upd"), 0);
  std::string prefix(72, ' '), name(72, ' ');
  int st = 0;
  XSGTXT("Prefix", FText(prefix), st);
  XSGTXT("Name", FText(name), st);
  EXPECT_EQ(trimmedView(prefix), "models/");
  EXPECT_EQ(trimmedView(name), "G1");
}

}  // namespace
}  // namespace wr::test
