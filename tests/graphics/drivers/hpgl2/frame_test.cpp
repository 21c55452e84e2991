// tests/graphics/drivers/hpgl2/frame_test.cpp: the HP-GL/2 driver's open with
// the PCL job and the HP-GL/2 initialisation, describe, status, flush, the
// raw-data escape, frames, and the number formats.
#include <fcntl.h>
#include <unistd.h>

#include "graphics/drivers/hpgl2/hp2_fixture.h"
#include "graphics/drivers/hpgl2/hp2_state.h"

namespace wr::test {
namespace {

// The eight PC instructions, each a pen number with its red, green and blue. They are expected
// with colour modes 1 and 3, and not with 2 or with shading.
const std::string kColours =
    "PC0,255,255,255PC1,0,0,0PC2,255,0,0PC3,0,255,0PC4,0,0,255PC5,0,255,255PC6,255,0,255PC7,255,255,0";

// The frame is passed as width, "x", height. That x is itself part of the PCL sequence, so it
// cannot be swapped for another separator. The closing ESC%0B enters HP-GL/2, which is why the
// initialisation follows directly.
std::string pcl(const std::string& orientation, const std::string& frame, const std::string& source = "1") {
  return std::string{kEsc} + "E" + kEsc + "&l26a" + orientation + "o" + source + "h0E" + kEsc + "*p0x0Y" + kEsc +
         "*c" + frame + "y0T" + kEsc + "%0B";
}

struct Open {
  const char* name;
  std::vector<int> options;  // option words 2 on
  std::string bytes;         // all the open writes
  int reply;                 // open answer p6
  double x, y;               // capability reals 1 and 2 times m
  // The shorter side in plotter units, by which the sides are divided: 11280 by 7800 gives the
  // reals 1.446 and 1.
  double m;
};

// Takes the fixture from Hp2Test and one Open case for each test.
class Hp2Open : public Hp2Test, public ::testing::WithParamInterface<Open> {};

// Frames in decipoints: trunc(side x 0.709 + 0.5) + 180.
TEST_P(Hp2Open, WritesThePclJobAndTheInitialisation) {
  const Open& c = GetParam();
  open(c.options);
  EXPECT_EQ(h().contents(), c.bytes);
  EXPECT_EQ(h().ctl().p(6), c.reply);
  const auto [ints, reals] = h().describe(0, 6);
  EXPECT_FLOAT_EQ(reals[0], static_cast<float>(c.x / c.m));
  EXPECT_FLOAT_EQ(reals[1], static_cast<float>(c.y / c.m));
  // 40000 plotter units make a metre: 7800 of them are 0.195 m, the 210 mm side less two margins
  // of 7.5 mm.
  EXPECT_FLOAT_EQ(reals[3], static_cast<float>(c.m / 40000));
  EXPECT_FLOAT_EQ(reals[4], static_cast<float>(1 / c.m));
  finish();
}

// Frame of the first case: 11280 x 0.709 + 0.5 is cut to 7998, plus 180 gives 8178; 7800 gives
// 5530 + 180 = 5710. A size of 10 mm is not used, and the page of paper code 0 comes out instead.
// The case names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Opens, Hp2Open,
    ::testing::Values(
        // 297 by 210 mm less 7.5 mm margins: 11280 by 7800 units.
        Open{"A4Size", {0, 0, 0, 1, 297, 210}, pcl("1", "8178x5710") + "INNP256TR0AC;DT\x07" + kColours, 1033,
             11280, 7800, 7800},
        Open{"PaperCode0", {0, 0, 0, 1}, pcl("1", "8121x5710") + "INNP256TR0AC;DT\x07" + kColours, 1033, 11200,
             7800, 7800},
        Open{"PaperCode1", {0, 0, 1, 3}, pcl("1", "22981x15977") + "INNP256TR0AC;DT\x07" + kColours, 1033, 32160,
             22280, 22280},
        Open{"SecondTray", {1, 0, 0, 1}, pcl("1", "8121x5710", "2") + "INNP256TR0AC;DT\x07" + kColours, 1033,
             11200, 7800, 7800},
        Open{"EightPens", {0, 0, 0, 2}, pcl("1", "7582x5710") + "INNP8;DT\x07", 1, 10440, 7800, 7800},
        Open{"Shading", {0, 0, 0, 0}, pcl("1", "8121x5710") + "INTR0AC;DT\x07", 1033, 11200, 7800, 7800},
        Open{"BadModeIsShading", {0, 0, 0, -4}, pcl("1", "8121x5710") + "INTR0AC;DT\x07", 1033, 11200, 7800, 7800},
        // Turned: the page is portrait and the aspect reals change places.
        Open{"TurnedInPcl", {0, 0, 0, 1, 0, 0, 1}, pcl("0", "5710x8121") + "INNP256TR0AC;DT\x07" + kColours, 1033,
             7800, 11200, 7800},
        Open{"TurnedBare", {0, 1, 0, 1, 0, 0, 1}, "INRO90;IP;NP256TR0AC;DT\x07" + kColours, 1033, 7800, 11200,
             7800},
        Open{"TooSmallSize", {0, 1, 0, 1, 10, 210}, "INNP256TR0AC;DT\x07" + kColours, 1033, 11200, 7800, 7800}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hp2Test, DescribeCopiesWhatIsAskedByColourMode) {
  // Each mode comes with integers 16 to 19 counted from 1, the only ones that depend on it.
  const std::pair<int, std::vector<int>> modes[] = {
      {0, {3, 1, 1, 1}}, {1, {3, 0, 255, 1}}, {2, {1, 0, 7, 0}}, {3, {3, 1, 255, 1}}};
  for (const auto& [mode, words16to19] : modes) {
    open({0, 0, 0, mode}, "mode" + std::to_string(mode) + ".HPG2");
    const auto [ints, reals] = h().describe(30, 8);
    // 15 fixed integers, the 4 of the mode and 5 more make the 24 that describe returns.
    std::vector<int> table{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 33, 8, 1};
    table.insert(table.end(), words16to19.begin(), words16to19.end());
    table.insert(table.end(), {1, 8, 0, 0, 0});
    EXPECT_EQ(std::vector<int>(ints.begin(), ints.begin() + 24), table) << mode;
    EXPECT_EQ(ints[24], -7);
    EXPECT_FLOAT_EQ(reals[2], 10000);
    EXPECT_FLOAT_EQ(reals[5], 5);
    // The untouched seventh place still holds the integer -7. Read as a float those bits are a
    // NaN, which equals nothing, so they are compared as an integer.
    EXPECT_EQ(std::bit_cast<int>(reals[6]), -7);
    finish();
  }
}

TEST_F(Hp2Test, FramesEndPagesAndTheJob) {
  open();
  h().command(picCommand(8, 4, 0));
  h().command(picCommand(8, 4, 0));
  // A frame with nothing drawn still ends its page: leave HP-GL/2, form feed, enter it again. The
  // job's end leaves it once more and resets the printer.
  EXPECT_EQ(finish(), std::string("") + kEsc + "%0A\x0c" + kEsc + "%0B\r\n" + kEsc + "%0A\x0c" + kEsc + "%0B\r\n" +
                          kEsc + "%0A" + kEsc + "E\r\n");
  open({0, 1, 0, 1}, "bare.HPG2");
  h().command(picCommand(8, 4, 0));
  // Without PCL the frame ends with PG, and the end of the plot puts the pen away before its own
  // PG.
  EXPECT_EQ(finish(), ";PG;\r\n;SPPG;\r\n");
}

TEST_F(Hp2Test, RawEscapePassesBytesThrough) {
  open();
  // The raw bytes start at word 1, one to a word, and only the low eight bits count: 0x141 goes
  // out as 0x41.
  h().buf().word[1] = 0x141;  // low byte 'A'
  h().buf().word[2] = 'B';
  h().buf().word[3] = 27;
  h().control(9, {2324, 3});
  EXPECT_EQ(h().contents().substr(opened_), std::string("AB") + kEsc);  // written out at once
  // The words still hold the three bytes, so unchanged contents show that the count alone decides
  // what is sent.
  h().control(9, {2324, 0});  // no bytes
  EXPECT_EQ(h().contents().substr(opened_), std::string("AB") + kEsc);
  finish();
}

TEST_F(Hp2Test, WriteErrorIsKeptAndAnsweredAsStatus) {
  open();
  // A status of 0 on a working file first, so the error below can only come from the full device.
  EXPECT_EQ(h().control(3, {0}).p(1), 0);
  finish();
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  DriverHarness onFull(kHpgl2Driver, kHpgl2Device);
  onFull.openOn(full, {0, 0, 0, 1});
  EXPECT_EQ(onFull.control(3, {0}).p(1), kPlotWriteError);
  ::close(full);
}

TEST(Hp2Format, IntegersKeepAtMostEightDigits) {
  // The limit is on digits and the sign is extra: nine digits become 99999999, and -3000000000,
  // which does not fit in 32 bits, becomes -99999999.
  const std::pair<long long, const char*> cases[] = {
      {0, "0"}, {-45, "-45"}, {99999999, "99999999"}, {123456789, "99999999"}, {-3000000000LL, "-99999999"}};
  for (const auto& [v, text] : cases) {
    std::string s;
    hp2::appendInt(s, v);
    EXPECT_EQ(s, text) << v;
  }
}

TEST(Hp2Format, RealsWriteOnlyTheDecimalsThatCount) {
  // Rounded to three decimals, then trailing zeros are dropped down to one: 0.1675 gives .168 and
  // 1.0004 gives 1.0. 2e9 is held at the same eight digits as an integer.
  const std::pair<double, const char*> cases[] = {{0.2, ".2"},       {0.36, ".36"},    {2, "2.0"},     {90, "90.0"},
                                                  {12.345, "12.345"}, {0.105, ".105"}, {0, ".0"},      {-0.5, "-.5"},
                                                  {0.1675, ".168"},  {0.04478, ".045"}, {1.0004, "1.0"}, {2e9, "99999999.0"}};
  for (const auto& [v, text] : cases) {
    // The function appends, so each case starts with an empty string.
    std::string s;
    hp2::appendReal(s, v);
    EXPECT_EQ(s, text) << v;
  }
}

}  // namespace
}  // namespace wr::test
