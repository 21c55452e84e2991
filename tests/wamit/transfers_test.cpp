// tests/wamit/transfers_test.cpp: the transfers of the files the public
// runs do not hold, on small files written from the line layouts: the
// current correction, two bodies, panel and radiation pressures, field
// points and elevations, the wave-drift damping, the tank files, and the
// sum- and difference-frequency quantities with their mirrored pairs.
// Values are checked against the lines written, scaled by the closed forms
// (rho = 1025, g = 9.81, L = 1, A = 1).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "wamit/wamit_support.h"

namespace wr::test {
namespace {

constexpr float kRG = 1025.0f * 9.81f;

TEST_F(WamitTest, TwoBodiesGiveOneRecordPerBodyWithAMissingModeZero) {
  tables({0}, {2});
  std::vector<std::string> lines;
  for (int m = 1; m <= 12; ++m)
    if (m != 5) lines.push_back(line({2, 0, static_cast<double>(m), 0, 0, 1.0 * m, -2.0 * m}));
  write("two.3", lines);
  openOn(31, "two.3");
  int st = -5;
  RW1EXF(31, "W1EXFORC", 0.01f, 0.001f, st);
  ASSERT_EQ(st, 0);
  const std::vector<float> b1 = record("W1EXFORC", {1, 1}), b2 = record("W1EXFORC", {2, 1});
  ASSERT_EQ(b1.size(), 16u);
  ASSERT_EQ(b2.size(), 16u);
  EXPECT_FLOAT_EQ(b1[4 + 2 * 2], 3 * kRG);         // heave, rho g L^2
  EXPECT_FLOAT_EQ(b1[4 + 2 * 3 + 1], -8 * kRG);    // roll, a moment: rho g L^3
  EXPECT_EQ(b1[4 + 2 * 4], 0.0f);                  // mode 5 missing
  EXPECT_FLOAT_EQ(b2[4 + 2 * 2], 9 * kRG);         // mode 9: body 2, heave
  EXPECT_FLOAT_EQ(b2[4 + 2 * 5 + 1], -24 * kRG);   // mode 12
}

TEST_F(WamitTest, TheCurrentCorrectionAddsTheSpeedFiles) {
  tables({0}, {6.2831855f});
  write("c.3", {line({6.2831855, 0, 1, 0, 0, 2, 1}), line({6.2831855, 0, 3, 0, 0, 4, 0})});
  // U lines of another heading and mode come first and are passed over.
  write("c.3U", {line({6.2831855, 30, 1, 0, 0, 99, 99}), line({6.2831855, 0, 1, 0, 0, 10, 20}),
                 line({6.2831855, 0, 3, 0, 0, 30, 0})});
  write("c.3V", {line({6.2831855, 0, 1, 0, 0, 0, 0}), line({6.2831855, 0, 3, 0, 0, 0, 0})});
  openOn(31, "c.3");
  openOn(32, "c.3U");
  openOn(33, "c.3V");
  int st = -5;
  // u = 0.5, omega = 1, g = 10: cU = 0.05.
  RW1EXC(31, 32, 33, "W1EXFORC", 0.01f, 0.001f, 10.0f, 0.5f, 0.0f, st);
  ASSERT_EQ(st, 0);
  const std::vector<float> r = record("W1EXFORC", {1, 1});
  ASSERT_EQ(r.size(), 16u);
  EXPECT_NEAR(r[4], (2 + 0.05f * 10) * kRG, 1e-2);
  EXPECT_NEAR(r[5], (1 + 0.05f * 20) * kRG, 1e-2);
  EXPECT_NEAR(r[8], (4 + 0.05f * 30) * kRG, 1e-2);
}

TEST_F(WamitTest, AUFileThatEndsEarlyStopsTheTransferWithAMessage) {
  tables({0}, {2, 4});
  write("e.4", {line({2, 0, 1, 0, 0, 1, 0}), line({4, 0, 1, 0, 0, 1, 0})});
  write("e.4U", {line({2, 0, 1, 0, 0, 1, 0})});
  write("e.4V", {line({2, 0, 1, 0, 0, 1, 0}), line({4, 0, 1, 0, 0, 1, 0})});
  openOn(31, "e.4");
  openOn(32, "e.4U");
  openOn(33, "e.4V");
  int st = 0;
  RW1MOC(31, 32, 33, "W1MOTION", 0.01f, 0.001f, 9.81f, 1.0f, 0.0f, st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(shown("e.4U ends before its data is complete."));
  EXPECT_TRUE(shown("motions from WAMIT files."));
}

TEST_F(WamitTest, PanelPressuresFillTheStoreAndRadiationPressuresTheirRecords) {
  tables({0, 90}, {2, 4});
  std::vector<std::string> p;
  for (float t : {2.0f, 4.0f})
    for (float b : {0.0f, 90.0f})
      for (int k = 1; k <= 100; ++k) p.push_back(line({t, b, static_cast<double>(k), 1, 0, 0, k + t, b}));
  write("s.5p", p);
  openOn(31, "s.5p");
  int npan = 0, st = -5;
  RW1PAP(31, "W1PANPRE", 0.01f, 0.001f, npan, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(npan, 100);
  float re = 0, im = 0;
  // Reference 4: heading 90 (the second direction), period 4.
  ASSERT_TRUE(rwPanelPressure("W1PANPRE", 4, 37, 1, re, im));
  EXPECT_FLOAT_EQ(re, (37 + 4) * kRG);
  EXPECT_FLOAT_EQ(im, 90 * kRG);
  EXPECT_FALSE(rwPanelPressure("W1DPANPR", 4, 37, 1, re, im));
  // ".5pr": period, mode, K, L, ...; matched on frequency only.
  // Every period holds every mode and panel of the file.
  write("s.5pr", {line({2, 1, 1, 1, 0, 0, 5, 6}), line({4, 1, 2, 1, 0, 0, 7, 8}), line({2, 2, 1, 1, 0, 0, 9, 1}),
                  line({2, 1, 2, 1, 0, 0, 1, 1}), line({4, 1, 1, 1, 0, 0, 1, 1}), line({4, 2, 1, 1, 0, 0, 1, 1})});
  openOn(32, "s.5pr");
  RW1RPP(32, "W1RPANPR", 2, 0.01f, 0.001f, npan, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(count("W1RPANPR"), 6);
  // Mode 2 follows every index of mode 1: ((M-1) NF + REF-1) NPAN + K.
  const std::vector<float> m2 = record("W1RPANPR", {5});
  ASSERT_EQ(m2.size(), 10u);
  EXPECT_EQ(m2[3], 2.0f);
  EXPECT_FLOAT_EQ(m2[6], 9 * kRG);
  EXPECT_EQ(record("W1RPANPR", {4}).size(), 10u);  // mode 1, period 4, panel 2
}

TEST_F(WamitTest, PressureFilesCutAtALineOrGroupBoundaryAreRefusedAndStoreNothing) {
  tables({0, 90}, {2, 4});
  // ".5pd" without the last panel of its last heading and period: the
  // store of an earlier complete file is not left behind either.
  std::vector<std::string> p;
  for (float t : {2.0f, 4.0f})
    for (float b : {0.0f, 90.0f})
      for (int k = 1; k <= 3; ++k) p.push_back(line({t, b, static_cast<double>(k), 1, 0, 0, 1, 2}));
  write("c.5pd", p);
  openOn(31, "c.5pd");
  int npan = 0, st = 0;
  RW1PAP(31, "W1DPANPR", 0.01f, 0.001f, npan, st);
  ASSERT_EQ(st, 0);
  float re = 0, im = 0;
  ASSERT_TRUE(rwPanelPressure("W1DPANPR", 1, 1, 1, re, im));
  p.pop_back();
  write("d.5pd", p);
  openOn(32, "d.5pd");
  RW1PAP(32, "W1DPANPR", 0.01f, 0.001f, npan, st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(shown("Line 12 of d.5pd: period 4.0 at heading 90.0 has 2 of the file's 3 panels."));
  EXPECT_FALSE(rwPanelPressure("W1DPANPR", 1, 1, 1, re, im));
  // ".5pr" without its last period: refused before a record is put.
  write("d.5pr", {line({2, 1, 1, 1, 0, 0, 5, 6}), line({2, 2, 1, 1, 0, 0, 9, 1})});
  openOn(33, "d.5pr");
  RW1RPP(33, "W1RPANPR", 2, 0.01f, 0.001f, npan, st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(shown("d.5pr ends at line 3 without period 4.0."));
  EXPECT_TRUE(shown("radiation pressures from WAMIT files."));
  EXPECT_EQ(count("W1RPANPR"), 0);
}

TEST_F(WamitTest, FreeSurfacePointsGiveElevationRecordsAndNoFluidRecords) {
  tables({0}, {2, 4});
  std::vector<std::string> fpt, six, vx, vy, vz;
  for (int k = 1; k <= 20; ++k) fpt.push_back(line({static_cast<double>(k), 1.0 * k, 0, -1}));
  for (float t : {2.0f, 4.0f})
    for (int k = 1; k <= 20; ++k) {
      six.push_back(line({t, 0, static_cast<double>(k), 0, 0, k + t, 1}));
      vx.push_back(line({t, 0, static_cast<double>(k), 0, 0, 1, 0}));
      vy.push_back(line({t, 0, static_cast<double>(k), 0, 0, 0, 2}));
      vz.push_back(line({t, 0, static_cast<double>(k), 0, 0, 3, 0}));
    }
  write("f.fpt", fpt);
  write("f.6", six);
  write("f.7x", vx);
  write("f.7y", vy);
  write("f.7z", vz);
  openOn(31, "f.fpt");
  int st = -5, npt = 5;
  RWFKPT(31, npt, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(count("WFKPOINT"), 15);
  openOn(32, "f.6");
  RWFLKN(32, "WFLUIDKN", 0.01f, 0.001f, npt, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(count("WFLUIDKN"), 30);
  EXPECT_EQ(count("WSURFACE"), 2);
  const std::vector<float> s = record("WSURFACE", {2, 1});
  ASSERT_EQ(s.size(), 23u);
  EXPECT_EQ(s[3], 5.0f);
  EXPECT_EQ(s[8], 1.0f);                   // free-surface point 1 is point 16
  EXPECT_FLOAT_EQ(s[9], 16 + 4.0f);       // elevation: factor A
  EXPECT_FLOAT_EQ(record("WFLUIDKN", {1, 3})[4], (3 + 2.0f) * kRG);
  // Velocities: (-IM, RE) times g A / (L omega).
  openOn(33, "f.7x");
  openOn(34, "f.7y");
  openOn(35, "f.7z");
  RWFLVE(33, 34, 35, "WFLUIDKN", 0.01f, 0.001f, npt, st);
  ASSERT_EQ(st, 0);
  const std::vector<float> r = record("WFLUIDKN", {2, 7});
  ASSERT_EQ(r.size(), 12u);
  const float vf = 9.81f / omega(4);
  EXPECT_FLOAT_EQ(r[4], (7 + 4.0f) * kRG);  // the pressure stays
  EXPECT_FLOAT_EQ(r[6], 0.0f);
  EXPECT_FLOAT_EQ(r[7], vf);
  EXPECT_FLOAT_EQ(r[8], -2 * vf);
  EXPECT_FLOAT_EQ(r[10], 0.0f);
  EXPECT_FLOAT_EQ(r[11], 3 * vf);
}

TEST_F(WamitTest, HorizontalDriftIsPlacedByModeAndCorrectedByTheDriftDamping) {
  tables({0}, {6.2831855f});
  // Modes 1, 6 and 2 in another order, and a bidirectional line skipped.
  write("d.8", {line({6.2831855, 0, 0, 1, 0, 0, 2}), line({6.2831855, 0, 0, 6, 0, 0, 4}),
                line({6.2831855, 0, 0, 2, 0, 0, 3}), line({6.2831855, 0, 45, 1, 0, 0, 50})});
  std::vector<std::string> bd;
  for (int i : {1, 2, 6})
    for (int j : {1, 2, 6}) bd.push_back(line({6.2831855, 0, 0, static_cast<double>(i), static_cast<double>(j), 0, 0, 10.0 * i + j}));
  write("d.8BD", bd);
  openOn(31, "d.8");
  int st = -5;
  RWHDRF(31, "W2HDRIFT", 0.01f, 0.001f, st);
  ASSERT_EQ(st, 0);
  std::vector<float> r = record("W2HDRIFT", {1, 1});
  ASSERT_EQ(r.size(), 6u);
  EXPECT_FLOAT_EQ(r[3], 2 * kRG);
  EXPECT_FLOAT_EQ(r[4], 3 * kRG);
  EXPECT_FLOAT_EQ(r[5], 4 * kRG);  // the moment: rho g L^2
  // With u = 9.81 (a = omega u / g = 1) and v = 0: D - B(i,1).
  resetWamitForTest();
  RWDIMI(kRho, 1, 1, kG, 1);
  int sel = 0, in = 1, out = 1;
  MDCI02(in, "VALDOR", out, "VALDOR", 0, sel);
  tables({0}, {6.2831855f});
  int del = 0;
  DTAB73("W2HDRIFT", del);
  const std::array<int, 2> grow{-1, -1};
  PTAB73("W2HDRIFT", grow, 2, del);
  int io = 0;
  CLSFIL(31, io);
  openOn(31, "d.8");
  openOn(32, "d.8BD");
  RWHDRU(31, 32, "W2HDRIFT", 0.01f, 0.001f, 9.81f, 9.81f, 0.0f, st);
  ASSERT_EQ(st, 0);
  r = record("W2HDRIFT", {1, 1});
  ASSERT_EQ(r.size(), 6u);
  EXPECT_NEAR(r[3], (2 - 11) * kRG, 1e-1);
  EXPECT_NEAR(r[4], (3 - 21) * kRG, 1e-1);
  EXPECT_NEAR(r[5], (4 - 61) * kRG, 1e-1);
  CLSFIL(32, io);
  openOn(33, "d.8BD");
  RWWDDM(33, "W2WDDMAT", 0.01f, 0.001f, st);
  ASSERT_EQ(st, 0);
  const std::vector<float> w = record("W2WDDMAT", {1, 1});
  ASSERT_EQ(w.size(), 12u);
  EXPECT_FLOAT_EQ(w[3], 11 * kRG);
  EXPECT_FLOAT_EQ(w[8], 26 * kRG);
  EXPECT_FLOAT_EQ(w[11], 66 * kRG);
}

TEST_F(WamitTest, TankFilesAreReadByTheirOwnNamesAndNeverRenamed) {
  tables({0}, {2});
  write("RUN.11_1", {line({2, 3, 5, 4, 6})});
  write("RUN.11_3", {line({2, 1, 1, 7, 8}), line({3, 1, 1, 9, 1})});
  write("RUN.1", {line({2, 1, 1, 100, 100})});
  write("RUN.5p1_1", {line({2, 0, 2, 1, 0, 0, 5, 6})});
  const std::array<int, 3> flags{0, 1, 0};  // tank 2 skipped
  rwSetTanks(flags);
  std::set<std::string> before;
  for (const auto& e : std::filesystem::directory_iterator(dir_.path())) before.insert(e.path().filename().string());
  int st = -5;
  RW1MAT_TNK('N', "", "RUN", 31, 0.001f, st);
  ASSERT_EQ(st, 0);
  RW1PAP_TNK(31, "", "RUN", "W1PANPRE", st);
  ASSERT_EQ(st, 0);
  std::set<std::string> after;
  for (const auto& e : std::filesystem::directory_iterator(dir_.path())) after.insert(e.path().filename().string());
  EXPECT_EQ(before, after);
  EXPECT_EQ(readFile(dir_.file("RUN.1")), " WAMIT Numeric Output -- Filename  RUN.1\n" + line({2, 1, 1, 100, 100}) + "\n");
  float a = 0, b = 0;
  // WAMIT-TO-TIRAK: added mass L^3 / V = 1; damping omega sqrt(L / g).
  ASSERT_TRUE(rwTankMatrix(3, 5, 1, 1, a, b));
  EXPECT_FLOAT_EQ(a, 4);
  EXPECT_NEAR(b, 6 * omega(2) / std::sqrt(9.81f), 1e-5);
  ASSERT_TRUE(rwTankMatrix(1, 1, 2, 3, a, b));  // the second period of tank 3
  EXPECT_FLOAT_EQ(a, 9);
  EXPECT_FALSE(rwTankMatrix(1, 1, 1, 2, a, b));
  float re = 0, im = 0;
  ASSERT_TRUE(rwTankPressure(1, 2, 1, 1, 1, re, im));
  EXPECT_EQ(re, 5.0f);
  EXPECT_EQ(im, 6.0f);
}

// ---- second order ----

class SecondOrder : public WamitTest {
 protected:
  void SetUp() override {
    WamitTest::SetUp();
    tables({0, 90}, {4, 2});
    int st = 0;
    RWDRS2(st);
    ASSERT_EQ(st, 0);
  }
  static int pair(float b1, float b2, float t1, float t2) {
    int n = 0, st = 0;
    RWPAIR({b1, b2}, {omega(t1), omega(t2)}, n, st);
    EXPECT_EQ(st, 0);
    return n;
  }
  // Words 5.. of the record of (body, reference).
  static std::vector<float> values(const std::string& g, int body, int ref) {
    std::vector<float> r = record(g, {body, ref});
    return r.size() == 16 ? std::vector<float>(r.begin() + 4, r.end()) : std::vector<float>{};
  }
};

TEST_F(SecondOrder, SumFrequencyLinesGiveTheMirroredPairWithTheSameValues) {
  // A whole file: the pairs of periods (4, 4), (4, 2), (2, 2), each at the
  // heading pairs (0, 0), (0, 90), (90, 0), with modes 1, 3 and 9.
  const std::map<std::array<double, 5>, std::pair<double, double>> given{
      {{4, 4, 0, 0, 1}, {1, 2}}, {{4, 2, 0, 90, 3}, {3, 4}}, {{4, 2, 0, 90, 9}, {5, 6}}};
  std::vector<std::string> q;
  for (const auto& [t1, t2] : {std::pair{4.0, 4.0}, {4.0, 2.0}, {2.0, 2.0}})
    for (const auto& [b1, b2] : {std::pair{0.0, 0.0}, {0.0, 90.0}, {90.0, 0.0}})
      for (double mode : {1.0, 3.0, 9.0}) {
        const auto it = given.find({t1, t2, b1, b2, mode});
        const auto [re, im] = it != given.end() ? it->second : std::pair{0.5, 0.25};
        q.push_back(line({t1, t2, b1, b2, mode, 0, 0, re, im}));
      }
  write("q.12s", q);
  openOn(31, "q.12s");
  int st = -5;
  RWQTF2(31, "W2EXFSUM", st);
  ASSERT_EQ(st, 0);
  const float f1 = kRG;  // FORCE2: rho g L A^2
  EXPECT_FLOAT_EQ(values("W2EXFSUM", 1, pair(0, 0, 4, 4))[0], 1 * f1);
  const std::vector<float> a = values("W2EXFSUM", 1, pair(0, 90, 4, 2));
  const std::vector<float> m = values("W2EXFSUM", 1, pair(90, 0, 2, 4));
  ASSERT_EQ(a.size(), 12u);
  ASSERT_EQ(m.size(), 12u);
  EXPECT_FLOAT_EQ(a[4], 3 * f1);
  EXPECT_FLOAT_EQ(m[5], 4 * f1);
  // Mode 9 of a second body: body 2, heave, words 9 and 10.
  const std::vector<float> b2 = values("W2EXFSUM", 2, pair(0, 90, 4, 2));
  ASSERT_EQ(b2.size(), 12u);
  EXPECT_FLOAT_EQ(b2[4], 5 * f1);
  EXPECT_FLOAT_EQ(b2[5], 6 * f1);
  // Nine pairs and the three mirrors of (4, 2), two bodies each.
  EXPECT_EQ(count("W2EXFSUM"), (9 + 3) * 2);
}

TEST_F(SecondOrder, DifferenceMirrorsAreConjugateEqualPeriodsUseTheMeanDrift) {
  write("q.16d", {line({4, 4, 0, 0, 4, 0, 0, 3, 3}), line({4, 2, 0, 0, 4, 0, 0, 1, 2}), line({2, 2, 0, 0, 4, 0, 0, 3, 3})});
  openOn(31, "q.16d");
  int st = -5;
  RWQTF2(31, "W2MOTDIF", st);
  ASSERT_EQ(st, 0);
  // MOTION2, a rotation: A^2 / L^2.
  const std::vector<float> m = values("W2MOTDIF", 1, pair(0, 0, 2, 4));
  ASSERT_EQ(m.size(), 12u);
  EXPECT_FLOAT_EQ(m[6], 1.0f);
  EXPECT_FLOAT_EQ(m[7], -2.0f);
  write("q.12d", {line({4, 4, 0, 0, 1, 0, 0, 7, 7}), line({4, 2, 0, 0, 1, 0, 0, 1, 2})});
  openOn(32, "q.12d");
  RWEXFD(32, "W2EXFDIF", st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(count("W2EXFDIF"), 2);  // the equal periods are skipped
  write("q.9", {line({4, 0, 90, 1, 0, 0, 3, 1}), line({4, 0, 90, -1, 0, 0, 9, 9})});
  openOn(33, "q.9");
  RWEXF9(33, "W2EXFDIF", 0.01f, st);
  ASSERT_EQ(st, 0);
  EXPECT_FLOAT_EQ(values("W2EXFDIF", 1, pair(0, 90, 4, 4))[1], 1 * kRG);
  EXPECT_FLOAT_EQ(values("W2EXFDIF", 1, pair(90, 0, 4, 4))[1], -1 * kRG);
  // The motions of ".9" are records of its pairs with every value 0: the
  // file holds drift forces, no motions.
  int io = 0;
  CLSFIL(33, io);
  openOn(34, "q.9");
  RWMOT9(34, "W2MOTDIF", 0.01f, st);
  ASSERT_EQ(st, 0);
  for (const auto& [b1, b2] : {std::pair{0, 90}, std::pair{90, 0}}) {
    const std::vector<float> m9 = values("W2MOTDIF", 1, pair(b1, b2, 4, 4));
    EXPECT_EQ(m9, std::vector<float>(12, 0.0f)) << b1 << " " << b2;
  }
}

TEST_F(SecondOrder, ElevationsCountTheirPointsAndPressuresTheirPanels) {
  std::vector<std::string> el;
  for (float t2 : {4.0f, 2.0f})
    for (int k = 1; k <= 3; ++k) el.push_back(line({4, t2, 0, 0, static_cast<double>(k), 0, 0, 1.0 * k, 1}));
  for (int k = 1; k <= 3; ++k) el.push_back(line({2, 2, 0, 0, static_cast<double>(k), 0, 0, 1, 1}));
  write("q.15d", el);
  openOn(31, "q.15d");
  int npt = 0, st = -5;
  RWFLU2(31, "W2FLUDIF", npt, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(npt, 3);
  EXPECT_EQ(count("W2FLUDIF"), 3 + 3 + 3 + 3);
  const std::vector<float> e = record("W2FLUDIF", {pair(0, 0, 2, 4), 2});
  ASSERT_EQ(e.size(), 11u);
  EXPECT_EQ(e[8], 2.0f);   // ELEV2: A^2 / L
  EXPECT_EQ(e[9], -1.0f);  // conjugate
  // Panels in another order than the tables': each line by its own pair.
  std::vector<std::string> pan;
  for (const auto& [t1, t2] : {std::pair{4.0, 2.0}, {4.0, 4.0}, {2.0, 2.0}})
    for (const auto& [b1, b2] : {std::pair{90.0, 0.0}, {0.0, 0.0}, {0.0, 90.0}}) {
      const bool given = t1 != t2 && b1 == 90;
      pan.push_back(line({t1, t2, b1, b2, 2, 3, 0, 0, given ? 5.0 : 0.5, given ? 6.0 : 0.5}));
      pan.push_back(line({t1, t2, b1, b2, 1, 1, 0, 0, 1, 2}));
    }
  write("q.13s", pan);
  openOn(32, "q.13s");
  int npan = 0;
  RWPAN2(32, "W2PANSUM", npan, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(npan, 2);
  // Serial (B - 1) NP + P = 1 * 3 + 3 = 6; the mirror swaps the periods.
  const std::vector<float> p = record("W2PANSUM", {pair(90, 0, 4, 2), 6});
  ASSERT_EQ(p.size(), 10u);
  EXPECT_FLOAT_EQ(p[5], 5 * kRG);
  EXPECT_EQ(record("W2PANSUM", {pair(90, 0, 2, 4), 6}).size(), 10u);
}

// Whole files of pairs, cut at their end: each refused with its message
// before anything is stored.
struct CutPairs {
  std::string label, file;
  int removed;  // lines removed from the end
  std::string message;
};

class CutSecondOrder : public SecondOrder, public ::testing::WithParamInterface<CutPairs> {};

TEST_P(CutSecondOrder, IsRefusedWithItsMessageAndStoresNothing) {
  const CutPairs& c = GetParam();
  const std::string ext = c.file.substr(c.file.find('.'));
  // The pairs of periods and headings as the files order them: the first
  // period outer, both headings inner; ".9" has equal periods only.
  using Pairs = std::vector<std::pair<double, double>>;
  const Pairs periods = ext == ".9" ? Pairs{{4, 4}, {2, 2}} : Pairs{{4, 4}, {4, 2}, {2, 2}};
  const Pairs headings = ext == ".15d" || ext == ".13s" ? Pairs{{0, 0}} : Pairs{{0, 0}, {0, 90}, {90, 0}, {90, 90}};
  std::vector<std::string> q;
  for (const auto& [t1, t2] : periods)
    for (const auto& [b1, b2] : headings)
      for (double k : {1.0, 2.0, 3.0}) {
        if (ext == ".9") q.push_back(line({t1, b1, b2, k, 0, 0, 1, 1}));
        else if (ext == ".13s") q.push_back(line({t1, t2, b1, b2, 1, k, 0, 0, 1, 1}));
        else q.push_back(line({t1, t2, b1, b2, k, 0, 0, 1, 1}));
      }
  q.resize(q.size() - static_cast<std::size_t>(c.removed));
  write(c.file, q);
  openOn(31, c.file);
  int st = 0, n = 0;
  std::string group;
  if (ext == ".12s") RWQTF2(31, group = "W2EXFSUM", st);
  else if (ext == ".16d") RWQTF2(31, group = "W2MOTDIF", st);
  else if (ext == ".12d") RWEXFD(31, group = "W2EXFDIF", st);
  else if (ext == ".9") RWEXF9(31, group = "W2EXFDIF", 0.01f, st);
  else if (ext == ".15d") RWFLU2(31, group = "W2FLUDIF", n, st);
  else RWPAN2(31, group = "W2PANSUM", n, st);
  EXPECT_EQ(st, -1);
  EXPECT_TRUE(shown(c.message)) << c.message;
  EXPECT_TRUE(shown("The operation has been aborted."));
  EXPECT_EQ(count(group), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CutSecondOrder,
    ::testing::Values(
        CutPairs{"SumForcesLastLineMissing", "c.12s", 1, "Line 36 of c.12s: period 2.0 at heading 90.0 has 2 of the file's 3 modes."},
        CutPairs{"SumForcesLastGroupMissing", "c.12s", 3, "c.12s ends at line 34 without period 2.0 at heading 90.0."},
        CutPairs{"DifferenceMotionsLastLineMissing", "c.16d", 1,
                 "Line 36 of c.16d: period 2.0 at heading 90.0 has 2 of the file's 3 modes."},
        // The equal periods come from ".9": cut into the last unequal pair.
        CutPairs{"DifferenceForcesLastUnequalGroupMissing", "c.12d", 12 + 3,
                 "c.12d ends at line 22 without periods 4.0 and 2.0 at heading 90.0."},
        CutPairs{"EqualFrequencyTermsLastGroupMissing", "c.9", 3, "c.9 ends at line 22 without period 2.0 at heading 90.0."},
        CutPairs{"ElevationsLastLineMissing", "c.15d", 1, "Line 9 of c.15d: period 2.0 at heading 0.0 has 2 of the file's 3 points."},
        CutPairs{"PanelPressuresLastGroupMissing", "c.13s", 3, "c.13s ends at line 7 without period 2.0 at heading 0.0."}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace wr::test
