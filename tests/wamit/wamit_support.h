// tests/wamit/wamit_support.h: a scratch results interface file made the
// current input and output with the import's record groups, as the results
// import prepares it; WAMIT files written into the test folder from lines;
// records read back by their references.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/files.h"
#include "iffile/rif_support.h"
#include "results/import/rsimport.h"
#include "wamit/rw_transfers.h"
#include "wamit/wamit.h"

namespace wr::test {

class WamitTest : public RifTest {
 protected:
  static constexpr float kRho = 1025.0f, kG = 9.81f;
  void SetUp() override {
    RifTest::SetUp();
    resetWamitForTest();
    std::string st = padded("SCRATCH", 7);
    OPEN73(1, "", "", "OIN", FText(st));
    ASSERT_NE(std::string(trimmedView(st)), "ERROR");
    int in = 1, out = 1, sel = 0;
    MDCI02(in, "VALDOR", out, "VALDOR", 0, sel);
    ASSERT_GE(sel, 0);
    int rec = 0;
    RSRREC(rec);
    ASSERT_EQ(rec, 0);
    RWDIMI(kRho, 1.0f, 1.0f, kG, 1.0f);
  }
  void TearDown() override {
    rio::closeAll();
    resetWamitForTest();
    RifTest::TearDown();
  }
  // Writes a WAMIT file of the lines (a header line first) in the folder.
  void write(const std::string& name, std::initializer_list<std::string> lines, bool header = true) {
    std::ofstream out(dir_.file(name));
    if (header) out << " WAMIT Numeric Output -- Filename  " << name << "\n";
    for (const std::string& l : lines) out << l << "\n";
  }
  void write(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(dir_.file(name));
    out << " WAMIT Numeric Output -- Filename  " << name << "\n";
    for (const std::string& l : lines) out << l << "\n";
  }
  // Opens a file of the folder on the unit.
  static void openOn(int unit, const std::string& name) {
    int io = -1;
    FILOPN(unit, "", name, "", "OLD", "FORMATTED", io);
    ASSERT_EQ(io, 0) << name;
  }
  // The reference tables of the directions (degrees) and periods given,
  // their WDRESREF records written.
  static void tables(const std::vector<float>& dirsDeg, const std::vector<float>& periods, float tolDir = 0.01f,
                     float tolFr = 0.001f) {
    std::vector<std::string> lines;
    std::ofstream out("scan.3");
    for (float t : periods)
      for (float d : dirsDeg) out << t << " " << d << " 1 1 0 1 0\n";
    out.close();
    openOn(30, "scan.3");
    int nref = 0, st = 0;
    std::vector<float> ref;
    RWDRES(30, tolDir, tolFr, 73000, nref, ref, st);
    int io = 0;
    CLSFIL(30, io);
    ASSERT_EQ(st, 0) << "tables";
  }
  // The record of the references, its words (empty when there is none).
  static std::vector<float> record(const std::string& group, std::initializer_list<int> refs) {
    std::vector<float> out;
    const int st = get(padded(group, 8), refs, out, 2000);
    if (st != 0 && st != 7304) out.clear();
    return out;
  }
  static int count(const std::string& group) {
    int nrec = 0, nref = 0, st = 0;
    std::array<int, 3> maxref{};
    GNRC73(padded(group, 8), nrec, maxref, nref, st);
    return st == 0 ? nrec : 0;
  }
  // Whether a line shown so far holds the text.
  static bool shown(std::string_view part) {
    for (const ShownMessage& m : gShown)
      for (const std::string& l : m.lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // 2 pi / T in single precision, as the import forms it.
  static float omega(float period) { return 6.2831855f / period; }
};

// A line of numbers joined by blanks.
inline std::string line(std::initializer_list<double> v) {
  std::string s;
  for (double x : v) {
    char b[32];
    std::snprintf(b, sizeof b, " %.7G", x);
    s += b;
  }
  return s;
}

}  // namespace wr::test
