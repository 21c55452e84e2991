// tests/graphics/kernel/pictures_test.cpp: pictures, the routine-entry
// check, reports, refusals and the closing of all devices.
#include <array>
#include <optional>

#include "graphics/kernel/primitives.h"
#include "kernel_fixture.h"

namespace wr::test {
namespace {

using Pictures = KernelTest;

// Follows a picture from BGNPIC to ENDPIC and through the ways it can end early, by comparing
// driver traces, returned codes and report lines. A warning, severity 2, lets a call continue. A
// severity 3 refusal inside a picture ends it on the device and marks it abandoned until ENDPIC
// collects the code. In reportOf the arguments are error, severity, number of kernel calls so far,
// routine, argument and value, so adding a kernel call to a test can shift the third number.
constexpr std::array<float, 4> kWindow{-1, 3, 0, 2};
constexpr std::array<float, 4> kViewport{0.1f, 0.9f, 0.2f, 0.6f};

TEST_F(Pictures, BeginSendsViewportWindowRecordAreaAndBegin) {
  CaptureDriver& ps = openPs();
  EXPECT_EQ(WINDW(kWindow), 0);
  EXPECT_EQ(VPORT(kViewport), 0);
  EXPECT_EQ(BGNPIC(5), 0);
  // The begin word is 16 * picture number + 10, so picture 5 gives 90; the end is the same word
  // with number 0, plain 10.
  ASSERT_EQ(ps.trace(), (std::vector<std::string>{"cmd 1684", "cmd 1716", "ctl 66", "cmd 90"}));
  const std::vector<CapturedCall> cmds = ps.commands();
  // Viewport: x side, x centre, y side, y centre, z side, z centre.
  const float vp[6] = {0.8f, 0.5f, 0.4f, 0.4f, 1, 0.5f};
  const float win[6] = {4, 1, 2, 1, 1, 0.5f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(cmds[0].realArg(i + 1), vp[i]) << i;
    EXPECT_FLOAT_EQ(cmds[1].realArg(i + 1), win[i]) << i;
  }
  const CapturedCall& area = ps.calls()[2];
  // The low byte is the 66 shown in the trace; the part above it is 6, and the first six
  // parameters are zero.
  EXPECT_EQ(area.control, 6 * 256 + 66);
  EXPECT_EQ(std::vector<int>(area.params.begin(), area.params.begin() + 6), std::vector<int>(6, 0));

  ps.clear();
  EXPECT_EQ(ENDPIC(), 0);
  EXPECT_EQ(ps.trace(), (std::vector<std::string>{"cmd 10", "ctl 66"}));
  EXPECT_TRUE(reportLines().empty());
}

TEST_F(Pictures, WindowInsideAPictureIsSentAtOnceOutsideByTheNextBegin) {
  CaptureDriver& ps = openPs();
  EXPECT_EQ(BGNPIC(1), 0);
  ps.clear();
  EXPECT_EQ(WINDW(kWindow), 0);
  EXPECT_EQ(ps.commandWords(), (std::vector<int>{1716}));
  EXPECT_EQ(ENDPIC(), 0);
  ps.clear();
  const std::array<float, 4> other{0, 10, 0, 5};
  EXPECT_EQ(WINDW(other), 0);
  EXPECT_TRUE(ps.calls().empty());
  EXPECT_EQ(BGNPIC(2), 0);
  // The window comes first here because the viewport, which precedes it when sent, has not changed
  // since the first picture.
  EXPECT_EQ(ps.commandWords().front(), 1716);
  EXPECT_FLOAT_EQ(ps.commands().front().realArg(1), 10);
}

TEST_F(Pictures, BeginInsideAPictureEndsTheOldOne) {
  CaptureDriver& ps = openPs();
  EXPECT_EQ(BGNPIC(1), 0);
  ps.clear();
  EXPECT_EQ(BGNPIC(2), 72);  // error 7, a warning: the routine goes on
  // 71 flushes the device before the report is written, 10 and the first 66 close picture 1, and
  // the second 66 and 42 open picture 2. The report's last value, 1, is the number of the picture
  // that was still open.
  EXPECT_EQ(ps.trace(), (std::vector<std::string>{"ctl 71", "cmd 10", "ctl 66", "ctl 66", "cmd 42"}));
  EXPECT_EQ(reportLines(), reportOf(7, 2, 3, 60, 0, 1));
}

TEST_F(Pictures, ViewportInsideAPictureEndsItThenApplies) {
  CaptureDriver& ps = openPs();
  EXPECT_EQ(BGNPIC(1), 0);
  ps.clear();
  EXPECT_EQ(VPORT(kViewport), 72);
  EXPECT_EQ(ps.commandWords(), (std::vector<int>{10}));
  EXPECT_EQ(BGNPIC(2), 0);
  // The log was not cleared, so word 0 is the end sent by VPORT, and the new viewport follows at
  // index 1.
  EXPECT_EQ(ps.commandWords()[1], 1684);
}

TEST_F(Pictures, EndWithoutAPictureWarnsOnceUntilTheNextBegin) {
  openPs();
  EXPECT_EQ(BGNPIC(1), 0);
  EXPECT_EQ(ENDPIC(), 0);
  EXPECT_EQ(ENDPIC(), 82);
  EXPECT_EQ(ENDPIC(), 82);  // nothing drawn, no second report
  EXPECT_EQ(reportLines(), reportOf(8, 2, 4, 61, 0, 0));
}

TEST_F(Pictures, PictureOnARecordingDeviceIsRefused) {
  CaptureDriver& mem = capture(1);
  mem.kind = 1;
  EXPECT_EQ(NITDEV(0), 0);
  mem.clear();
  EXPECT_EQ(BGNPIC(9), 53);
  EXPECT_TRUE(mem.calls().empty());
  // The refusal came before a picture existed, so no code is kept for ENDPIC; it gives its own
  // warning, which makes the second report.
  EXPECT_EQ(ENDPIC(), 82);  // no picture was begun
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), reportOf(5, 3, 2, 60, 1, 9));
}

TEST_F(Pictures, ReleaseBufferOnlyWarns) {
  CaptureDriver& ps = openPs();
  EXPECT_EQ(RLSBUF(3), 22);
  EXPECT_TRUE(ps.calls().empty());
  EXPECT_EQ(BGNPIC(1), 0);
  EXPECT_EQ(reportLines(), reportOf(2, 2, 2, 7, 0, 0));
}

TEST_F(Pictures, RefusalInAPictureEndsAndAbandonsIt) {
  // A view from the origin is degenerate: the picture is ended on the
  // device, the calls up to ENDPIC do nothing and give the code, and the
  // next picture starts afresh.
  CaptureDriver& ps = openPs();
  EXPECT_EQ(BGNPIC(1), 0);
  ps.clear();
  EXPECT_EQ(PERS(0, 0, 0), 113);
  EXPECT_EQ(ps.trace(), (std::vector<std::string>{"ctl 71", "cmd 10", "ctl 66"}));
  EXPECT_EQ(WINDW(kWindow), 0);  // no picture: nothing sent
  // This ENDPIC takes the kept code and clears the abandoned state without sending anything, so
  // the one after it finds no picture and warns.
  EXPECT_EQ(ENDPIC(), 113);
  EXPECT_EQ(ps.calls().size(), 3u);
  EXPECT_EQ(ENDPIC(), 82);
  EXPECT_EQ(BGNPIC(2), 0);
  EXPECT_EQ(ps.commandWords().back(), 2 * 16 + 10);
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), reportOf(11, 3, 3, 37, 0, 0));
}

TEST_F(Pictures, LayerAboveRefusesAsTheKernelDoes) {
  // G1RFUS: a warning leaves the picture open; severity 3 ends and
  // abandons it without ending the run.
  CaptureDriver& ps = openPs();
  EXPECT_EQ(BGNPIC(1), 0);
  ps.clear();
  // G1RFUS takes just a code and a value; the routine and argument in the report come from this
  // record, which both refusals below share.
  g1ErrorRecord().routine = 601;
  g1ErrorRecord().argument = 2;
  EXPECT_EQ(G1RFUS(642, 2), 642);
  EXPECT_EQ(ps.trace(), (std::vector<std::string>{"ctl 71"}));  // flushed before the report
  ps.clear();
  std::optional<int> end = exitCodeOf([] { EXPECT_EQ(G1RFUS(623, 0), 623); });
  // An empty result means the lambda returned normally instead of ending the program.
  EXPECT_FALSE(end.has_value());
  EXPECT_EQ(ps.trace(), (std::vector<std::string>{"ctl 71", "cmd 10", "ctl 66"}));
  // A drawing call in an abandoned picture repeats the refusal code, whereas WINDW in the same
  // state gives 0.
  EXPECT_EQ(LINE(0.5f, 0.5f, 1), 623);
  EXPECT_EQ(ENDPIC(), 623);
  EXPECT_EQ(ps.calls().size(), 3u);
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), reportOf(64, 2, 2, 601, 2, 2));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()), reportOf(62, 3, 2, 601, 2, 0));
}

TEST_F(Pictures, DriverFailureAbandonsThePicture) {
  CaptureDriver& ps = openPs();
  // The viewport and window go first, so the third command is the begin word 26. Its status 5
  // becomes the report's value, and the end word 10 is sent all the same.
  ps.commandStatuses = {0, 0, 5};  // the third command fails
  const std::array<float, 6> w3{0, 1, 0, 1, 0, 1};
  EXPECT_EQ(WINDW(kWindow), 0);
  EXPECT_EQ(VPORT(kViewport), 0);
  EXPECT_EQ(BGNPIC(1), 233);
  EXPECT_EQ(WINDW3(w3), 0);
  EXPECT_EQ(ENDPIC(), 233);
  EXPECT_EQ(ps.commandWords(), (std::vector<int>{1684, 1716, 26, 10}));
  EXPECT_EQ(reportLines(), reportOf(23, 3, 4, 60, 1, 5));
}

TEST_F(Pictures, FatalErrorClosesEveryDeviceBeforeTheEnd) {
  CaptureDriver& ps = openPs();
  CaptureDriver& cgm = capture(kCgmType);
  EXPECT_EQ(NITDEV(235), 0);
  EXPECT_EQ(BGNPIC(1), 0);
  ps.clear();
  cgm.clear();
  EXPECT_EQ(exitCodeOf([] { (void)SCAL(2, 4); }), 1);
  // 235 is kCgmDevice plus 200. The device opened last holds the picture, so it gets the flush and
  // the end word before closing; the PostScript device is only closed.
  EXPECT_EQ(cgm.trace(), (std::vector<std::string>{"ctl 71", "cmd 10", "cmd 65352", "end"}));
  EXPECT_EQ(ps.trace(), (std::vector<std::string>{"cmd 65352", "end"}));
  EXPECT_EQ(reportLines(), reportOf(11, 3, 4, 30, 2, 4));
  // Closed: the next call starts the kernel again.
  EXPECT_EQ(SOFCHA(1), 0);
  // A count of 1 shows that the counter began again with SOFCHA.
  EXPECT_EQ(g1ErrorRecord().calls, 1);
}

TEST_F(Pictures, FirstCallStartsTheKernel) {
  EXPECT_EQ(g1ErrorRecord().calls, 0);
  EXPECT_EQ(IDEN(), 0);
  EXPECT_EQ(g1ErrorRecord().calls, 1);
  EXPECT_EQ(g1ErrorRecord().version, 9408);
  EXPECT_EQ(g1ErrorRecord().routine, 26);
  EXPECT_EQ(CHRTAB()[65], 65);
}

TEST_F(Pictures, ResetForgetsOpenDevicesWithoutTellingThem) {
  CaptureDriver& ps = openPs();
  g1ControlWords()[3] = 7;  // a plotting layer's started flag
  EXPECT_EQ(VIMB(), 0);
  EXPECT_EQ(g1ControlWords()[3], 0);
  // The count started again, and VIMB itself is call 1.
  EXPECT_EQ(g1ErrorRecord().calls, 1);
  EXPECT_TRUE(ps.calls().empty());
  EXPECT_EQ(NITDEV(kPsDevice), 0);  // the slot is free again
}

namespace {
// recordReport has no object to store into, so the records go to a namespace variable, which
// outlives a test and has to be cleared before use.
std::vector<ErrRec> gReported;
void recordReport(const ErrRec& r) { gReported.push_back(r); }
}  // namespace

TEST_F(Pictures, InstalledReporterReceivesTheRecord) {
  gReported.clear();
  installKernelReporter(recordReport);
  EXPECT_EQ(ENDPIC(), 82);
  ASSERT_EQ(gReported.size(), 1u);
  EXPECT_EQ(gReported[0].error, 8);
  EXPECT_EQ(gReported[0].severity, 2);
  EXPECT_EQ(gReported[0].routine, 61);
  // An installed reporter takes the place of the report unit; the lines are not written as well.
  EXPECT_TRUE(reportLines().empty());
}

}  // namespace
}  // namespace wr::test
