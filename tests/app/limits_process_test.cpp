// tests/app/limits_process_test.cpp: limits refused before the work, from
// command files in line mode: the points of a user spectrum beyond what its
// routine takes are refused as they are entered, and a wave spectrum beyond
// what the list of wave spectra holds is refused at CREATE.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

class LimitsProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }

  static ProcessRun session(const std::string& commands, const std::string& status = "NEW") {
    std::ofstream("limits.cmd") << commands;
    return runProcess(std::string(WR_PROGRAM) + " /NAME=LIMITS /STATUS=" + status +
                          " /COMMAND-FILE=limits.cmd /FORCED-EXIT=ON -L",
                      "/dev/null");
  }
  // A user spectrum of n points, eight to a line.
  static std::string userSpectrum(const std::string& name, int n) {
    std::ostringstream s;
    s << "CREATE WAVE-SPECTRUM " << name << " 'user' USER-SPECIFIED (\n";
    for (int i = 0; i < n; ++i) s << 0.1 + 0.001 * i << " 1.0" << (i % 8 == 7 ? "\n" : " ");
    s << "\n) ;\n";
    return s.str();
  }
};

TEST_F(LimitsProcessTest, AUserSpectrumTakesAtMostItsPointsAndTheNextIsRefusedAsItComes) {
  const ProcessRun fits = session(userSpectrum("U1", 1001));
  EXPECT_EQ(fits.code, 0) << fits.out;
  EXPECT_TRUE(has(fits.out, "Created user defined wave spectrum:")) << fits.out;
  // 10 000 points: the 1002nd is refused where it stands, the rest is never
  // read, nothing is stored.
  const ProcessRun more = session(userSpectrum("U2", 10000), "OLD");
  EXPECT_EQ(more.code, 2) << more.out;
  EXPECT_TRUE(has(more.out, "The list takes at most 1001 rows: the row is refused.")) << more.out;
  EXPECT_TRUE(has(more.out, "INPUT FILE ERROR -- FORCED EXIT OF PROGRAM")) << more.out;
  EXPECT_FALSE(has(more.out, "truncated")) << more.out;
  const ProcessRun again = session(userSpectrum("U2", 3), "OLD");
  EXPECT_TRUE(has(again.out, "Created user defined wave spectrum:")) << again.out;  // U2 was not stored
}

TEST_F(LimitsProcessTest, AWaveSpectrumBeyondTheListOfWaveSpectraIsRefusedAtCreate) {
  const std::string range = "DEFINE FREQUENCY-RANGE 0.1 4.0\n";
  // 1000 spectra: the list is full; one more is refused, before anything is
  // computed, and so is a family that would not fit.
  const ProcessRun full = session(range + "CREATE WAVE-SPECTRUM PR 'range' PIERSON-MOSKOWITZ FULL-RANGE 1 100.9 0.1 ;\n");
  EXPECT_EQ(full.code, 0) << full.out;
  EXPECT_TRUE(has(full.out, "to PR1000 (Tz = 100.9)")) << full.out;
  const ProcessRun one = session("CREATE WAVE-SPECTRUM QQ 'one' PIERSON-MOSKOWITZ SINGLE 2 6 ;\n", "OLD");
  EXPECT_TRUE(has(one.out, "The list of wave spectra holds at most 1000 names")) << one.out;
  EXPECT_TRUE(has(one.out, "and 1000 exist: the wave spectrum is not created")) << one.out;
  const ProcessRun user = session(userSpectrum("U1", 3), "OLD");
  EXPECT_TRUE(has(user.out, "the wave spectrum is not created")) << user.out;
  EXPECT_FALSE(has(user.out, "Created user defined wave spectrum:")) << user.out;
  // A family of names that exist already needs no room.
  const ProcessRun same = session("CREATE WAVE-SPECTRUM PR 'range' PIERSON-MOSKOWITZ FULL-RANGE 1 1.2 0.1 ;\n", "OLD");
  EXPECT_FALSE(has(same.out, "holds at most 1000 names")) << same.out;
  EXPECT_TRUE(has(same.out, "The name has already been used.")) << same.out;
}

}  // namespace
}  // namespace wr::test
