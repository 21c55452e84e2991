// tests/graphics/kernel/devices_test.cpp: opening, selecting, clearing and
// releasing devices, the driver probe, the stubs, options and the driver
// services.
#include <array>
#include <filesystem>
#include <functional>
#include <regex>
#include <string_view>

#include "graphics/kernel/driver.h"
#include "platform/os_system.h"
#include "kernel_fixture.h"

namespace wr::test {
namespace {

using Devices = KernelTest;

TEST_F(Devices, OpenPassesVariantSlotDeviceNumberAndOptionWords) {
  CaptureDriver& ps = capture(kPsType);
  CaptureDriver& cgm = capture(kCgmType);
  const std::array<int, 3> words{7, 8, 9};
  EXPECT_EQ(NITOPT(words, 3), 0);
  EXPECT_EQ(NITDEV(kPsDevice), 0);
  EXPECT_EQ(NITDEV(235), 0);  // CGM, variant 2, in slot 2

  ASSERT_EQ(ps.trace(), (std::vector<std::string>{"start", "ctl 64", "ctl 67"}));
  const CapturedCall& psOpen = ps.calls()[1];
  EXPECT_EQ(psOpen.control, 16 * 256 + 64);
  EXPECT_EQ(psOpen.params[0], 0);            // variant 0, slot 1
  EXPECT_EQ(psOpen.params[2], 90 * 256 + 2);
  EXPECT_EQ(std::vector<int>(psOpen.params.begin() + 6, psOpen.params.end()),
            (std::vector<int>{7, 8, 9, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ps.calls()[2].control, 1 * 256 + 67);

  const CapturedCall& cgmOpen = cgm.calls()[1];
  EXPECT_EQ(cgmOpen.params[0], 2 + 4096);  // variant 2, slot 2
  EXPECT_EQ(cgmOpen.params[2], 8962);
  // Options apply to the next open only.
  EXPECT_EQ(cgmOpen.params[6], 0);
}

TEST_F(Devices, RefusedOpensReportAndKeepTheCurrentDevice) {
  // Each refusal is error 13, severity 3, with the device number; the
  // session goes on and the device current before stays current.
  CaptureDriver& ps = openPs();
  for (int t : {kCgmType, kSvgType, 9}) capture(t);
  struct Case {
    int device;
    const char* why;
  };
  const Case cases[] = {{90, "already open"}, {7, "no such external number"},
                        {235, "slot 2"},      {95, "slot 3"},
                        {8, "slot 4"},        {13, "no free slot"}};
  for (const Case& c : cases) {
    const int expected = (c.device == 235 || c.device == 95 || c.device == 8) ? 0 : 133;
    EXPECT_EQ(NITDEV(c.device), expected) << c.why;
  }
  EXPECT_EQ(SELDEV(kPsDevice), 0);
  ps.clear();
  EXPECT_EQ(BGNPIC(1), 0);
  EXPECT_FALSE(ps.commands().empty());
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 21u);  // three reports of seven lines
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            reportOf(13, 3, 2, 1, 1, 90));
  EXPECT_EQ(lines[5 + 7], reportOf(13, 3, 3, 1, 1, 7)[5]);
  EXPECT_EQ(lines[5 + 14], reportOf(13, 3, 7, 1, 1, 13)[5]);
}

TEST_F(Devices, AbsentDriverIsRefusedAtOpenWithItsMessage) {
  CaptureDriver& ps = openPs();
  EXPECT_EQ(NITDEV(87), 133);  // LN03: no driver
  EXPECT_EQ(BGNPIC(1), 0);     // the PostScript device is still current
  EXPECT_EQ(ps.commandWords().back(), 16 + 10);
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], " LASR-Driver not impl. or at least not loaded          0");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), reportOf(13, 3, 2, 1, 1, 87));
}

TEST_F(Devices, UnregisteredDriverAnswersAsAStub) {
  EXPECT_EQ(NITDEV(kPsDevice), 133);
  const std::vector<std::string> lines = reportLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].substr(0, 46), " PSDRV-Driver not impl. or at least not loaded");
}

TEST_F(Devices, ProbeAnswersPresentStubOrNoDevice) {
  CaptureDriver& ps = capture(kPsType);
  struct Case {
    int external;
    int result;
  };
  const Case cases[] = {{87, -1}, {90, 1}, {7, -2}, {1, 1}, {95, -1}, {72, 1}};
  for (const Case& c : cases) {
    int result = 99;
    EXPECT_EQ(INQDRV(c.external, result), 0);
    EXPECT_EQ(result, c.result) << "external number " << c.external;
  }
  // The probe is command word 0, left as it is; nothing is opened.
  ASSERT_EQ(ps.calls().size(), 1u);
  EXPECT_EQ(ps.calls()[0].command(), 0);
  EXPECT_TRUE(reportLines().empty());  // the stubs' probe writes nothing
}

TEST_F(Devices, NullDeviceTakesEverythingAndDrawsNothing) {
  EXPECT_EQ(NITDEV(1), 0);
  EXPECT_EQ(BGNPIC(3), 0);
  EXPECT_EQ(ENDPIC(), 0);
  EXPECT_EQ(RLSDEV(1), 0);
  EXPECT_TRUE(reportLines().empty());
}

TEST_F(Devices, HeadlessScreenAndPrinterOpen) {
  EXPECT_EQ(NITDEV(72), 0);
  EXPECT_EQ(NITDEV(6), 0);
  EXPECT_EQ(BGNPIC(1), 0);  // kind 4: pictures are taken
  EXPECT_EQ(SELDWI(2), 72);  // ends the picture first (a warning), then selects
  EXPECT_EQ(reportLines().size(), 7u);
}

TEST_F(Devices, ClearAndReleaseKeepTheOtherDeviceCurrent) {
  CaptureDriver& ps = openPs();
  CaptureDriver& cgm = capture(kCgmType);
  EXPECT_EQ(NITDEV(235), 0);
  EXPECT_EQ(SELDEV(kPsDevice), 0);
  cgm.clear();
  EXPECT_EQ(CLRDEV(235, 7), 0);
  EXPECT_EQ(cgm.commandWords(), (std::vector<int>{8 + 4 * 16 + 7 * 256}));
  EXPECT_EQ(RLSDEV(35), 0);
  EXPECT_EQ(cgm.trace(), (std::vector<std::string>{"cmd 1864", "cmd 65352", "ctl 67", "end"}));
  // The PostScript device is still current.
  ps.clear();
  EXPECT_EQ(BGNPIC(4), 0);
  EXPECT_EQ(ps.commandWords(), (std::vector<int>{4 * 16 + 10}));
  EXPECT_TRUE(reportLines().empty());
}

TEST_F(Devices, StatusAfterTheFinalClearIsTheReleaseStatus) {
  // A plot file whose end could not be written answers the status after
  // the final clear: a warning, and the device is released all the same.
  CaptureDriver& ps = openPs();
  ps.statusAnswers = {352};
  EXPECT_EQ(RLSDEV(kPsDevice), 352);
  EXPECT_EQ(ps.trace(), (std::vector<std::string>{"cmd 65352", "ctl 67", "end"}));
  EXPECT_EQ(ps.calls()[1].params[0], 0);  // p1 preset 0
  EXPECT_EQ(reportLines(), reportOf(35, 2, 2, 2, 1, 90));
  EXPECT_EQ(NITDEV(kPsDevice), 0);  // the slot was freed
}

TEST_F(Devices, ReleasingTheCurrentDeviceLeavesNoneCurrent) {
  openPs();
  EXPECT_EQ(RLSDEV(kPsDevice), 0);
  // Beginning a picture with no device is a fault of the caller: error 4
  // with severity 3, and the program ends with exit code 1.
  EXPECT_EQ(exitCodeOf([] { (void)BGNPIC(1); }), 1);
  EXPECT_EQ(reportLines(), reportOf(4, 3, 3, 60, 0, 0));
}

TEST_F(Devices, DescribeAsksTheDriverAndCopiesItsAnswer) {
  CaptureDriver& ps = openPs();
  ps.describeInts = {11, 12};
  ps.describeReals = {0.1f, 0.2f, 0.3f, 0.4f, 0.005f, 0.6f};  // real 7 not answered
  std::array<int, 3> ints{};
  std::array<float, 7> reals{};
  EXPECT_EQ(DATDEV(ints, 3, reals, 7), 0);
  const CapturedCall& c = ps.calls().back();
  EXPECT_EQ(c.control, 4 * 256 + 65);
  EXPECT_EQ(std::vector<int>(c.params.begin(), c.params.begin() + 4), (std::vector<int>{3, 1, 7, 81}));
  EXPECT_EQ(ints, (std::array<int, 3>{11, 12, 0}));
  // A seventh real left at its preset 1.0 is taken as the fifth.
  EXPECT_EQ(reals, (std::array<float, 7>{0.1f, 0.2f, 0.3f, 0.4f, 0.005f, 0.6f, 0.005f}));
}

TEST_F(Devices, DeviceWindowSelectedOrRefusedByTheDriver) {
  CaptureDriver& ps = openPs();
  ps.statusAnswers = {0, 1071};
  EXPECT_EQ(SELDWI(3), 0);
  EXPECT_EQ(SELDWI(5), 1071);
  EXPECT_EQ(ps.trace(), (std::vector<std::string>{"cmd 818", "ctl 67", "cmd 1330", "ctl 67"}));
  EXPECT_EQ(reportLines(), reportOf(107, 1, 3, 403, 1, 5));
}

TEST_F(Devices, OptionTextsNamesAndHandlesReachTheOpenOnly) {
  CaptureDriver& svg = capture(kSvgType);
  const std::array<int, 4> file{'p', 'l', 'o', 't'};
  const std::array<int, 1> option{1};
  const std::array<std::string_view, 2> names{"Title of the plot   ", "WAVEREST"};
  EXPECT_EQ(DEVOPT(file, 4, option, -16, names, 2), 0);
  setDeviceOptionHandle(14, 0x123456789abcLL);
  G1SPWN(0x7fedcba987654321LL);

  std::vector<int> seenText1, seenText2, seenLengths;
  std::string seenNames;
  std::int64_t seenHandle = 0, seenParent = 0;
  svg.onControl = [&](DrvBuf&, DevCtl& c) {
    if (c.function() != 0) return;
    std::vector<int> t1(20), t2(20), lengths(3);
    std::string n(3 * 40, '#');
    G1DOPT(t1, 20, t2, 20, lengths, FText(n.data(), n.size()), 40, 3);
    seenText1 = t1;
    seenText2 = t2;
    seenLengths = lengths;
    seenNames = n;
    seenHandle = deviceOptionHandle(14);
    G1GPWN(seenParent);
  };
  EXPECT_EQ(NITDEV(kSvgDevice), 0);
  EXPECT_EQ(std::vector<int>(seenText1.begin(), seenText1.begin() + 5), (std::vector<int>{'p', 'l', 'o', 't', 0}));
  EXPECT_EQ(seenText2[15], 1);
  EXPECT_EQ(seenLengths, (std::vector<int>{17, 8, 0}));
  EXPECT_EQ(seenNames.substr(0, 40), padded("Title of the plot", 40));
  EXPECT_EQ(seenNames.substr(40, 40), padded("WAVEREST", 40));
  EXPECT_EQ(seenHandle, 0x123456789abcLL);
  EXPECT_EQ(seenParent, 0x7fedcba987654321LL);
  // The open's option words are the first ten of text 1.
  EXPECT_EQ(svg.calls()[1].params[6], 'p');

  // Cleared after the open, except the names' characters.
  EXPECT_EQ(RLSDEV(kSvgDevice), 0);
  EXPECT_EQ(NITDEV(kSvgDevice), 0);
  EXPECT_EQ(seenText1[0], 0);
  EXPECT_EQ(seenText2[15], 0);
  EXPECT_EQ(seenLengths, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(seenHandle, 0);
  EXPECT_EQ(seenParent, 0);
}

TEST_F(Devices, OpenFileTakesTheNameUpToItsFirstBlank) {
  const int fd = OPNFIL(90, "plot.ps   and more");
  ASSERT_GE(fd, 0);
  EXPECT_EQ(CIOCLF(fd), 0);
  EXPECT_TRUE(std::filesystem::exists(dir_.file("plot.ps")));
  EXPECT_EQ(OPNFIL(3, "Graphics window      "), 99);
  EXPECT_FALSE(std::filesystem::exists(dir_.file("Graphics")));
  EXPECT_LT(OPNFIL(90, "no/such/folder/x"), 0);
}

TEST_F(Devices, HeaderTexts) {
  char text[40];
  int length = 0;
  G1HDTX(1, FText(text, sizeof text), length);
  EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "OMBRA(VIMB-F)");
  G1HDTX(2, FText(text, sizeof text), length);
  EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "?");
  G1HDTX(5, FText(text, sizeof text), length);
  ASSERT_EQ(length, 24);
  EXPECT_TRUE(std::regex_match(std::string(text, 24),
                               std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}")))
      << std::string(text, 24);
  G1HDTX(4, FText(text, sizeof text), length);
  EXPECT_EQ(length, 8);
}

TEST_F(Devices, OutOfRangeNumbersEndTheProgram) {
  struct Case {
    std::function<int()> call;
    int routine, argument, value;
  };
  const Case cases[] = {
      {[] { return NITDEV(10000); }, 1, 1, 10000},
      {[] { return CLRDEV(1, 256); }, 4, 2, 256},
      {[] { return SOFCHA(2); }, 90, 1, 2},
  };
  for (const Case& c : cases) {
    resetGraphicsKernelForTest();
    std::filesystem::remove(dir_.file("unit6.txt"));
    ASSERT_EQ(openUnit6(dir_), 0);
    if (c.routine == 4) {
      ASSERT_EQ(NITDEV(1), 0);
    }
    EXPECT_EQ(exitCodeOf([&] { (void)c.call(); }), 1);
    const std::vector<std::string> lines = reportLines();
    const int call = c.routine == 4 ? 2 : 1;
    EXPECT_EQ(lines, reportOf(11, 3, call, c.routine, c.argument, c.value));
  }
}

}  // namespace
}  // namespace wr::test
