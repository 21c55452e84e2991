// tests/graphics/kernel/colour_test.cpp: colour selection, colour tables
// against Python's colorsys, the fixed colour codes of devices without a
// colour table, and the attribute inquiry.
#include <array>
#include <cmath>

#include "graphics/kernel/primitives.h"
#include "kernel_fixture.h"

namespace wr::test {
namespace {

// Drives the colour routines against a capturing driver and checks the command words that reach
// it. Each test opens the device through device(), whose caps argument decides the path: with 0,
// colours turn into fixed codes sent by COTIND; with 1, indices and table entries go to the driver
// as integers. A command word packs class + 16 * type + 256 * argument, which the expected values
// spell out. The last test follows refused definitions into the report lines instead.
class Colour : public KernelTest {
 protected:
  // Sets caps before the open and clears the calls the open itself made, so a test sees only its
  // own traffic.
  CaptureDriver& device(int caps) {
    CaptureDriver& d = capture(kPsType);
    d.caps = caps;
    EXPECT_EQ(NITDEV(kPsDevice), 0);
    d.clear();
    return d;
  }
  static std::vector<int> args(const CapturedCall& c) { return {c.words.begin() + 1, c.words.end()}; }
};

TEST_F(Colour, IndexOnADeviceWithoutATableSendsItsCode) {
  CaptureDriver& d = device(0);
  EXPECT_EQ(BGNPIC(1), 0);
  d.clear();
  struct Case {
    int index, code;
  };
  // Default codes: 0 black, 1 white, 2 red, 3 green, 4 blue, 5 orange,
  // 6 magenta, 7 yellow; above 7 the index 1.
  for (const Case c : {Case{0, 100}, Case{2, 60}, Case{7, 40}, Case{9, 0}}) {
    EXPECT_EQ(COTIND(c.index), 0);
    // Class 8, type 3, with the code as argument: index 2 has code 60, so the word is 8 + 48 +
    // 15360 = 15416.
    EXPECT_EQ(d.commandWords().back(), 8 + 3 * 16 + c.code * 256) << c.index;
  }
  std::array<int, 5> ints{};
  std::array<float, 2> reals{};
  DATATR(ints, 5, reals, 2);
  EXPECT_EQ(ints, (std::array<int, 5>{0, 0, 0, 1, 1}));
  EXPECT_EQ(reals, (std::array<float, 2>{0.5f, 1}));
}

TEST_F(Colour, IndexOnADeviceWithATableIsSentAsItIs) {
  CaptureDriver& d = device(1);
  BGNPIC(1);
  d.clear();
  EXPECT_EQ(COTIND(300), 0);
  const CapturedCall c = d.commands().back();
  EXPECT_EQ(c.command(), 267);
  EXPECT_EQ(c.words.size(), 2u);
  EXPECT_EQ(c.intArg(1), 300);
}

TEST_F(Colour, RgbColoursBecomeCodesOnADeviceWithoutATable) {
  CaptureDriver& d = device(0);
  struct Case {
    float r, g, b;
    int code;
  };
  // Components snap to 0, 127 or 255 before the match, so near-red still gives 60. Code 0 is both
  // white and the answer for a colour that matches none.
  const Case cases[] = {{1, 0, 0, 60},        {0.9f, 0.1f, 0.1f, 60}, {0.9f, 0.3f, 0.1f, 50},
                        {0.2f, 0.2f, 0.8f, 20}, {0.9f, 0.9f, 0.9f, 0},   {0.2f, 0.9f, 0.9f, 70},
                        {0.1f, 0.5f, 0.9f, 0}};  // (0, 127, 255) is no basic colour
  for (const Case& c : cases) {
    const float r[1] = {c.r}, g[1] = {c.g}, b[1] = {c.b};
    EXPECT_EQ(COTRGB(3, r, g, b, 1), 0);
    // Without a table the definition sends nothing; its code shows up only when COTIND selects the
    // index inside a picture.
    EXPECT_TRUE(d.calls().empty());
    BGNPIC(1);
    d.clear();
    COTIND(3);
    EXPECT_EQ(d.commandWords(), (std::vector<int>{8 + 3 * 16 + c.code * 256})) << c.r << " " << c.g << " " << c.b;
    ENDPIC();
    d.clear();
  }
}

TEST_F(Colour, TableEntriesTravelThirtyNineToACommand) {
  CaptureDriver& d = device(1);
  const float one[1] = {1}, zero[1] = {0};
  EXPECT_EQ(COTRGB(3, one, zero, zero, 1), 0);
  ASSERT_EQ(d.commands().size(), 1u);
  EXPECT_EQ(args(d.commands()[0]), (std::vector<int>{3, 255, 0, 0}));
  EXPECT_EQ(d.commands()[0].command(), 11 + 16 + 4 * 256);
  d.clear();
  std::vector<float> r(100), g(100), b(100);
  for (int i = 0; i < 100; ++i) {
    r[static_cast<std::size_t>(i)] = static_cast<float>(i) / 100;
    g[static_cast<std::size_t>(i)] = 0.5f;
    b[static_cast<std::size_t>(i)] = 1;
  }
  EXPECT_EQ(COTRGB(20, r, g, b, 100), 0);
  const std::vector<CapturedCall> c = d.commands();
  ASSERT_EQ(c.size(), 3u);
  // The argument counts the words that follow: one start index and three components per entry. 100
  // entries split into 39 + 39 + 22, starting at indices 20, 59 and 98.
  EXPECT_EQ(c[0].argument(), 1 + 3 * 39);
  EXPECT_EQ(c[1].argument(), 1 + 3 * 39);
  EXPECT_EQ(c[2].argument(), 1 + 3 * 22);
  EXPECT_EQ(c[1].intArg(1), 20 + 39);
  EXPECT_EQ(c[2].intArg(1), 20 + 78);
  // Components are truncated, not rounded: entry 39 has red 0.39, and 255 * 0.39 = 99.45 gives 99;
  // 127.5 gives 127.
  EXPECT_EQ(std::vector<int>(c[1].words.begin() + 2, c[1].words.begin() + 5), (std::vector<int>{99, 127, 255}));
}

TEST_F(Colour, HlsColoursAgreeWithColorsys) {
  std::vector<std::array<float, 3>> hls;
  // Hues sit on and beside multiples of 60 degrees, where the conversion changes branch, and
  // include the wrap at 360.
  for (float h : {0.0f, 30.0f, 59.0f, 60.0f, 100.0f, 179.0f, 200.0f, 239.0f, 250.0f, 330.0f, 360.0f}) {
    for (float l : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f}) {
      for (float s : {0.0f, 0.4f, 1.0f}) hls.push_back({h, l, s});
    }
  }
  std::vector<std::array<double, 3>> asDouble;
  for (const auto& v : hls) asDouble.push_back({v[0], v[1], v[2]});
  const auto ref = colorsysHlsToRgb(asDouble);
  ASSERT_EQ(ref.size(), hls.size());
  CaptureDriver& d = device(1);
  std::vector<float> h, l, s;
  for (const auto& v : hls) {
    h.push_back(v[0]);
    l.push_back(v[1]);
    s.push_back(v[2]);
  }
  const int n = static_cast<int>(hls.size());
  EXPECT_EQ(COTHLS(0, h, l, s, n), 0);
  std::vector<int> rgb;
  // Skips the command word and start index of each command, joining the split table into one run
  // of triples.
  for (const CapturedCall& c : d.commands()) rgb.insert(rgb.end(), c.words.begin() + 2, c.words.end());
  ASSERT_EQ(rgb.size(), 3 * hls.size());
  for (std::size_t i = 0; i < hls.size(); ++i) {
    for (std::size_t k = 0; k < 3; ++k) {
      // A tolerance of 1 is needed because truncation turns a tiny single-precision difference
      // near a whole number into a full step.
      EXPECT_NEAR(rgb[3 * i + k], std::trunc(255 * ref[i][k]), 1)
          << "h " << hls[i][0] << " l " << hls[i][1] << " s " << hls[i][2] << " component " << k;
    }
  }
}

TEST_F(Colour, ComponentOutOfRangeIsRefusedAndNothingIsDefined) {
  CaptureDriver& d = device(1);
  const std::array<float, 2> r{0.5f, 1.5f}, g{0, 0}, b{0, 0};
  // The status is 10 * error + severity, here error 11, severity 3. The valid first entry must not
  // be sent either.
  EXPECT_EQ(COTRGB(1, r, g, b, 2), 113);
  EXPECT_TRUE(d.commands().empty());
  const std::array<float, 1> h{400}, l{0.5f}, s{1};
  EXPECT_EQ(COTHLS(1, h, l, s, 1), 113);
  EXPECT_EQ(COTRGB(32767, r, g, b, 1), 113);  // no index after 32767
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 21u);
  // This is call 2 because the NITDEV in device() was call 1.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), reportOf(11, 3, 2, 201, 2, -9999));
  EXPECT_EQ(lines[7 + 4], reportOf(11, 3, 3, 202, 2, -9999)[4]);
}

}  // namespace
}  // namespace wr::test
