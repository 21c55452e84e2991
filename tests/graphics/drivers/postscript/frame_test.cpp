// tests/graphics/drivers/postscript/frame_test.cpp: the PostScript driver's
// open and page geometry, describe, status, flush, line escapes, the number
// formats, the page sequence and the trailer's bounding box.
#include <fcntl.h>
#include <unistd.h>

#include "graphics/drivers/postscript/ps_fixture.h"
#include "graphics/drivers/postscript/ps_state.h"
#include "graphics/kernel/kernel.h"
#include "platform/record_io.h"

namespace wr::test {
namespace {

// The line of the file that starts with the text.
std::string lineStarting(const std::string& file, std::string_view start) {
  for (const std::string& l : splitLines(file)) {
    if (l.rfind(start, 0) == 0) return l;
  }
  return {};
}

struct Geometry {
  const char* name;
  std::vector<int> options;  // option words 2 on
  const char* placement;     // line 11 after "/PgSta{/vmag save def "
  int pw, ph, unit;          // points, points, device units
};

class PsGeometry : public PsTest, public ::testing::WithParamInterface<Geometry> {};

// Widths and heights worked out by hand from the paper sizes (mm / 25.4 x
// 72, truncated) less twice the margins (20 and 25 points by default).
TEST_P(PsGeometry, PlacesThePageAndScalesTheUnitSquare) {
  const Geometry& c = GetParam();
  open(c.options);
  const auto [ints, reals] = h().describe(0, 6);
  const std::string file = finish();
  EXPECT_EQ(lineStarting(file, "/PgSta"), std::string("/PgSta{/vmag save def ") + c.placement);
  const double least = std::min(c.pw, c.ph);
  EXPECT_FLOAT_EQ(reals[0], static_cast<float>(c.pw / least));
  EXPECT_FLOAT_EQ(reals[1], static_cast<float>(c.ph / least));
  EXPECT_FLOAT_EQ(reals[3], static_cast<float>(c.unit / 300.0 * 0.0254));
  EXPECT_FLOAT_EQ(reals[4], static_cast<float>(2 / (0.1 + c.unit)));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PsGeometry,
    ::testing::Values(Geometry{"A4Landscape", {}, "20 816 translate -90 rotate", 791, 555, 2312},
                      Geometry{"A4Portrait", {0, 0, 1}, "20 25 translate", 555, 791, 2312},
                      Geometry{"A3Landscape", {0, 0, 2}, "20 1165 translate -90 rotate", 1140, 801, 3337},
                      Geometry{"A3Portrait", {0, 0, -1}, "20 25 translate", 801, 1140, 3337},
                      Geometry{"CodeAbove3IsA4", {0, 0, 7}, "20 816 translate -90 rotate", 791, 555, 2312},
                      Geometry{"OwnSize", {0, 0, 0, 0, 282, 195}, "20 774 translate -90 rotate", 749, 512, 2133},
                      Geometry{"Margins", {0, 0, 1, 0, 0, 0, 10, 15}, "28 43 translate", 539, 755, 2245}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PsTest, OpenAnswersTheKernelAndDescribeCopiesWhatIsAsked) {
  open({0, 1});
  EXPECT_EQ(h().ctl().p(4), 0);
  EXPECT_EQ(h().ctl().p(5), 0);
  EXPECT_EQ(h().ctl().p(6), 683);
  const auto [ints, reals] = h().describe(30, 8);
  const std::vector<int> table{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 33, 20, 1, 3, 0, 255, 1, 2, 5, 0, 1, 0};
  EXPECT_EQ(std::vector<int>(ints.begin(), ints.begin() + 24), table);
  EXPECT_EQ(ints[24], -7);  // no more than 24 integers
  EXPECT_FLOAT_EQ(reals[0], 791.0f / 555);
  EXPECT_FLOAT_EQ(reals[1], 1);
  EXPECT_FLOAT_EQ(reals[2], 10000);
  EXPECT_FLOAT_EQ(reals[5], 5);
  EXPECT_EQ(std::bit_cast<int>(reals[6]), -7);  // no more than 6 reals
  finish();
  // Monochrome says so in word 17.
  open({}, "grey.PS");
  EXPECT_EQ(h().describe(17, 0).first[16], 1);
  finish();
}

TEST_F(PsTest, EmptyFileHasPageAndTrailerWithAnEmptyBox) {
  open();
  const std::string file = finish();
  EXPECT_EQ(body(file),
            "%%Page: ? 1 \nPgSta\n0 SlC 0 SlJ 2.613 SmL\nPgEnd\n%%Trailer\n"
            "Vm$End Vm$Ps restore\n%%BoundingBox: 0 0 0 0 \n%%Pages: 1 \n");
}

// The box in points from the extent in device units: 0.24 x the extent,
// the page turned for landscape, widened by half the widest line (1.5
// device units: 0.18 points) and rounded outward.
TEST_F(PsTest, TrailerBoxCoversWhatEveryPageDrew) {
  open();
  h().command(picCommand(10, 1));
  h().move(0.1f, 0.1f);  // 231.2 device units
  h().draw(0.5f, 0.3f);  // 1156, 693.6
  h().command(picCommand(10, 0));
  h().command(picCommand(8, 4, 0));
  h().command(picCommand(10, 1));
  h().move(0.05f, 0.2f);  // 115.6, 462.4
  h().draw(0.2f, 0.4f);   // 462.4, 924.8
  const std::string file = finish();
  // llx floor(20 + 0.24 x 231.2 - 0.18) = floor(75.308),
  // lly floor(25 + 791 - 0.24 x 1156 - 0.18) = floor(538.38),
  // urx ceil(20 + 0.24 x 924.8 + 0.18) = ceil(242.132),
  // ury ceil(25 + 791 - 0.24 x 115.6 + 0.18) = ceil(788.436).
  EXPECT_NE(file.find("\n%%BoundingBox: 75 538 243 789 \n%%Pages: 2 \n"), std::string::npos) << body(file);
  EXPECT_NE(file.find("PgEnd\n%%Page: ? 2 \nPgSta\n"), std::string::npos);
}

// On a landscape page the box Ghostscript measures lies inside the file's
// own on every side, within a point and half the widest line of it: the
// bottom edge (the device's greatest x) is rounded down, not up.
TEST_F(PsTest, LandscapeBoxHoldsAllTheInkGhostscriptMeasures) {
  open();
  h().command(picCommand(10, 1));
  h().command(picCommand(8, 2, 200));  // 1.5 + 72 x 10.5 / 127 = 7.45 units wide
  h().move(0.0513f, 0.1017f);
  h().draw(0.9071f, 0.1017f);
  h().draw(0.9071f, 0.7983f);
  h().draw(0.0513f, 0.7983f);
  h().draw(0.0513f, 0.1017f);
  const std::string file = finish();
  const std::optional<Box> own = trailerBox(file);
  ASSERT_TRUE(own);
  const auto boxes = ghostscriptBoxes(h().path());
  ASSERT_TRUE(boxes);
  ASSERT_EQ(boxes->size(), 1u);
  const Box& ink = boxes->front();
  const double slack = 1 + 0.5 * 0.24 * 7.45;
  EXPECT_LE(own->llx, ink.llx);
  EXPECT_LE(own->lly, ink.lly);
  EXPECT_GE(own->urx, ink.urx);
  EXPECT_GE(own->ury, ink.ury);
  EXPECT_GT(own->llx, ink.llx - slack);
  EXPECT_GT(own->lly, ink.lly - slack);
  EXPECT_LT(own->urx, ink.urx + slack);
  EXPECT_LT(own->ury, ink.ury + slack);
}

TEST_F(PsTest, PortraitBoxIsNotTurned) {
  open({0, 0, 1});
  h().command(picCommand(10, 1));
  h().move(0.1f, 0.1f);
  h().draw(0.5f, 0.3f);
  const std::string file = finish();
  EXPECT_NE(file.find("\n%%BoundingBox: 75 80 298 192 \n"), std::string::npos) << body(file);
}

struct RealCase {
  double value;
  int decimals;
  const char* text;
};

TEST(PsFormat, RealsRoundAndDropTrailingZeros) {
  const RealCase cases[] = {{12.34, 1, "12.3 "},    {12.96, 1, "13 "},         {-0.5, 1, "-0.5 "},
                            {-0.01, 1, "-0 "},      {2.613, 3, "2.613 "},      {0, 2, "0 "},
                            {0.125, 2, "0.13 "},    {1.5, 2, "1.5 "},          {0.0004, 3, "0 "},
                            {1234567.8, 1, "999999 "}, {-2e6, 2, "-999999 "}, {999999.4, 1, "999999.4 "},
                            {0.15, 1, "0.2 "},      {1.005, 2, "1.01 "}};
  for (const RealCase& c : cases) {
    std::string s;
    ps::appendReal(s, c.value, c.decimals);
    EXPECT_EQ(s, c.text) << c.value;
  }
}

TEST(PsFormat, IntegersWiderThanSixDigitsAreClamped) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0 "}, {-42, "-42 "}, {999999, "999999 "}, {1234567, "999999 "}, {-7654321, "-999999 "}};
  for (const auto& [v, text] : cases) {
    std::string s;
    ps::appendInt(s, v);
    EXPECT_EQ(s, text) << v;
  }
}

TEST_F(PsTest, LinesEndInOneLineFeedAndNoneIsEmpty) {
  allowance_ = 5;  // the marker reaches 14.7 device units (3.5 points) and more beyond its point
  open({0, 1});
  beginInDeviceUnits();
  for (int i = 0; i < 40; ++i) h().draw(10.0f * i, 7.5f * (i % 3));
  h().command(picCommand(8, 0, 2));
  const std::string file = finish();
  EXPECT_EQ(file.find('\r'), std::string::npos);
  ASSERT_EQ(file.back(), '\n');
  for (const std::string& l : splitLines(file)) {
    EXPECT_FALSE(l.empty());
    EXPECT_LE(l.size(), 80u) << l;
  }
}

TEST_F(PsTest, FlushWritesTheOpenPathOut) {
  open();
  beginInDeviceUnits();
  h().move(100, 100);
  h().draw(300, 100);
  EXPECT_EQ(body(h().contents()).find("VmS"), std::string::npos);  // still held
  h().control(7);
  EXPECT_NE(h().contents().find("100 100 VmS\n1 200 0 1 VmV\n"), std::string::npos);
  finish();
}

TEST_F(PsTest, LineEscapesSetCapJoinAndMiterForEveryPage) {
  open();
  h().buf().setAnswerReal(1, 4.5f);
  h().control(9, {2336, 0, 0, 1});  // miter limit only
  h().buf().word[1] = 5;
  h().control(9, {2335, 1});  // cap clamped to 2
  h().command(picCommand(8, 4, 0));
  const std::string file = finish();
  EXPECT_NE(body(file).find("\n4.5 SmL\n2 SlC\n"), std::string::npos) << body(file);
  EXPECT_NE(file.find("%%Page: ? 2 \nPgSta\n2 SlC 0 SlJ 4.5 SmL\n"), std::string::npos);
}

TEST_F(PsTest, WriteErrorIsKeptAndAnsweredAsStatus) {
  open();
  EXPECT_EQ(h().control(3, {0}).p(1), 0);
  finish();

  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  DriverHarness onFull(kPostscriptDriver, kPostscriptDevice);
  onFull.openOn(full, {});
  EXPECT_EQ(onFull.control(3, {0}).p(1), kPlotWriteError);
  onFull.command(picCommand(8, 4, 255));
  EXPECT_EQ(onFull.control(3, {0}).p(1), kPlotWriteError);  // still kept at the end
  ::close(full);
}

// Through the kernel: the status asked after the open reports the failed
// write as a warning and the device stays open; the status asked after the
// release's last page reports that the file was not finished.
TEST(PsKernel, FullDiskIsReportedAtTheOpenAndAtTheRelease) {
  TempDir dir;
  resetGraphicsKernelForTest();
  rio::resetUnits();
  ASSERT_EQ(openUnit6(dir), 0);
  registerPostscriptDriver();
  const int full = OPNFIL(90, "/dev/full");
  ASSERT_GE(full, 0);
  const int options[] = {full};
  ASSERT_EQ(NITOPT(options, 1), 0);
  EXPECT_EQ(NITDEV(kPostscriptDevice), kPlotWriteError);
  EXPECT_EQ(RLSDEV(kPostscriptDevice), kPlotWriteError);
  EXPECT_EQ(CIOCLF(full), 0);
  const std::vector<std::string> report = unit6Records(dir);
  char first[64];
  std::snprintf(first, sizeof first, " %s %10d", "**VIMB ERROR   ", 35);
  ASSERT_EQ(report.size(), 14u);
  EXPECT_EQ(report[0], first);
  EXPECT_EQ(report[7], first);
  resetGraphicsKernelForTest();
  rio::resetUnits();
}

}  // namespace
}  // namespace wr::test
