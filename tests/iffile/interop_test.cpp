// tests/iffile/interop_test.cpp: results interface files exchanged with a
// Fortran program (tests/iffile/fortran/rif_interop.f90) in both
// directions and both sequential forms, with records of groups of types 2,
// 3 and 5 (no word count in the file) among them. Skipped when the build
// found no Fortran compiler.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "iffile/rif_support.h"
#include "platform/record_io.h"

namespace wr {
namespace {

using test::SequentialRifTest;

class Interop : public SequentialRifTest {
 protected:
  void SetUp() override {
#ifndef WR_RIF_FORTRAN
    GTEST_SKIP() << "no Fortran compiler in this build";
#endif
    SequentialRifTest::SetUp();
  }
  int runFortran(const std::string& mode) {
#ifdef WR_RIF_FORTRAN
    const std::string cmd = std::string("'") + WR_RIF_FORTRAN + "' " + mode + " '" + dir_.path().string() + "'";
    return std::system(cmd.c_str());
#else
    (void)mode;
    return -1;
#endif
  }
  static void closeAll() {
    int st = -1;
    CLOS73(0, st);
    (void)rio::close(kSeqUnit);
  }
  // The records of groups of types 2 (IDENT, GCOORD, GELREF1), 3 (GNODE)
  // and 5 (BNMASS) the Fortran program writes, word 1 (NW) first.
  static std::vector<std::pair<std::string, std::vector<float>>> uncounted() {
    std::vector<float> elref{13, 3};
    for (int k = 3; k <= 13; ++k) elref.push_back(0.5f * static_cast<float>(k - 2));
    return {{"IDENT", {5, 1, 1, 0, 0}},
            {"GCOORD", {5, 7, 1.5f, -2.0f, 3.25f}},
            {"GELREF1", elref},
            {"GNODE", {5, 12, 7, 6, 123456}},
            {"BNMASS", {9, 7, 6, 1, 1, 2.5e3f, 0, -4, 1.0e-3f}}};
  }
  // The records the Fortran program writes, written by the toolkit.
  static void writeSample(const std::string& path, bool formatted) {
    openUnit(path, formatted, true);
    int in = 0, out = kSeqUnit, st = -1;
    MDCI02(in, "DEFAULT", out, kind(formatted), 0, st);
    ASSERT_EQ(st, 0);
    for (const auto& [name, rec] : uncounted()) EXPECT_EQ(put(name, rec), 0) << name;
    EXPECT_EQ(put("W1MOTION", {6, 1, 1, 0.5f, -1.25f, 3.0e10f}), 0);
    EXPECT_EQ(put("W1MOTION", {9, 1, 2, 1, 2, 3, 4, 5, 6}), 0);
    EXPECT_EQ(put("TEXT", test::textRecord({"written by a Fortran program", "second line"})), 0);
    EXPECT_EQ(put("IEND", {0, 0, 0, 0}), 0);
    closeAll();
  }
};

TEST_F(Interop, TheToolkitReadsWhatFortranWrote) {
  ASSERT_EQ(runFortran("write"), 0);
  for (const bool formatted : {true, false}) {
    SCOPED_TRACE(formatted ? "OIF" : "OIU");
    openUnit(formatted ? "fortran.OIF" : "fortran.OIU", formatted, false);
    int in = kSeqUnit, out = 0, st = -1;
    MDCI02(in, kind(formatted), out, "DEFAULT", 0, st);
    std::string name(8, ' ');
    std::vector<float> rec(100);
    std::vector<std::vector<float>> got;
    for (;;) {
      int nw = 0, len = 100;
      GREC73(FText(name), nw, rec, len, st);
      if (st != 0) break;
      got.emplace_back(rec.begin(), rec.begin() + nw);
    }
    EXPECT_EQ(st, 7301);
    const auto u = uncounted();
    ASSERT_EQ(got.size(), u.size() + 3);
    for (std::size_t k = 0; k < u.size(); ++k) EXPECT_EQ(got[k], u[k].second) << u[k].first;
    EXPECT_EQ(got[5], (std::vector<float>{6, 1, 1, 0.5f, -1.25f, 3.0e10f}));
    EXPECT_EQ(got[6], (std::vector<float>{9, 1, 2, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(got[7], test::textRecord({"written by a Fortran program", "second line"}));
    closeAll();
    // The import's copy into a direct-access file holds each record whole
    // under its references.
    EXPECT_EQ(copyIn(formatted ? "fortran.OIF" : "fortran.OIU", formatted), 7301);
    std::vector<float> r;
    EXPECT_EQ(get("IDENT", {1}, r), 0);
    EXPECT_EQ(r, u[0].second);
    EXPECT_EQ(get("GCOORD", {7}, r), 0);
    EXPECT_EQ(r, u[1].second);
    EXPECT_EQ(get("GELREF1", {3}, r), 0);
    EXPECT_EQ(r, u[2].second);
    EXPECT_EQ(get("GNODE", {7}, r), 0);  // type 3: the reference is word 3
    EXPECT_EQ(r, u[3].second);
    EXPECT_EQ(get("BNMASS", {7}, r), 7352);  // type 5: the last of its chain
    EXPECT_EQ(r, u[4].second);
    closeAll();
  }
  // The toolkit writes the same records byte for byte.
  writeSample("toolkit.OIF", true);
  writeSample("toolkit.OIU", false);
  EXPECT_EQ(test::readFile("toolkit.OIF"), test::readFile("fortran.OIF"));
  EXPECT_EQ(test::readFile("toolkit.OIU"), test::readFile("fortran.OIU"));
}

TEST_F(Interop, FortranReadsWhatTheToolkitWrote) {
  writeSample("toolkit.OIF", true);
  writeSample("toolkit.OIU", false);
  ASSERT_EQ(runFortran("read"), 0);
  // The listing: per form, each record's name and count and its words.
  const auto l = test::splitLines(test::readFile("fortran.txt"));
  std::vector<std::string> expect;
  for (const char* form : {"OIF", "OIU"}) {
    expect.push_back(form);
    for (const auto& [name, rec] : uncounted()) {
      char head[32];
      std::snprintf(head, sizeof head, "%-8s%8zu", name.c_str(), rec.size());
      expect.push_back(head);
      for (const float v : rec) {
        char line[32];
        std::snprintf(line, sizeof line, "%16.8E", static_cast<double>(v));
        expect.push_back(line);
      }
    }
    expect.push_back("W1MOTION       6");
    for (const char* v : {"  6.00000000E+00", "  1.00000000E+00", "  1.00000000E+00", "  5.00000000E-01",
                          " -1.25000000E+00", "  3.00000010E+10"})
      expect.push_back(v);
    expect.push_back("W1MOTION       9");
    for (const char* v : {"  9.00000000E+00", "  1.00000000E+00", "  2.00000000E+00", "  1.00000000E+00",
                          "  2.00000000E+00", "  3.00000000E+00", "  4.00000000E+00", "  5.00000000E+00",
                          "  6.00000000E+00"})
      expect.push_back(v);
    expect.push_back("TEXT           2");
    expect.push_back("[written by a Fortran program]");
    expect.push_back("[second line]");
  }
  EXPECT_EQ(l, expect);
}

}  // namespace
}  // namespace wr
