// tests/common/msgstw_test.cpp: the callback status word: set, read, the
// show and discard modes, and the trace lines.
#include "common/msgstw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "platform/record_io.h"
#include "support/common_support.h"

namespace wr {
namespace {

using test::gShown;

// Drives the status word through its whole life: MSGSTS sets it, MSGSTG, MSGSTE and MSGSTN read
// it, and MSGSTU or MSGSTC clears it. The fixture resets the message buffer, the word, the text
// helpers and the record units, then puts in a recording queue, so what MSGSTU shows can be read
// from gShown. The services found at the start are put back after each test.
class MsgstwTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMessagForTest();
    resetMsgstwForTest();
    resetTextHelpersForTest();
    rio::resetUnits();
    saved_ = aiServices();
    test::installRecordingQueue(saved_);
    test::startMessages();
  }
  void TearDown() override {
    installAiServices(saved_);
    resetMsgstwForTest();
    resetMessagForTest();
  }
  AiServices saved_;
};

TEST_F(MsgstwTest, SetReadAndClear) {
  MSGSTS("VARNIK", "XSGTVC", -3, 2);
  int code = 0, sev = 0;
  MSGSTG(code, sev);
  EXPECT_EQ(code, -3);
  EXPECT_EQ(sev, 2);
  EXPECT_TRUE(MSGSTE());
  // The question marks prove that MSGSTN blanks each text out to its full length.
  std::string module(40, '?'), routine(12, '?');
  MSGSTN(FText(module), FText(routine));
  EXPECT_EQ(module, padded("VARNIK", 40));
  EXPECT_EQ(routine, padded("XSGTVC", 12));
  // Same code, lower severity: MSGSTE answers by the severity, true at 2 and false at 1.
  MSGSTS("VARNIK", "XSGTVC", -3, 1);
  EXPECT_FALSE(MSGSTE());
  MSGSTS("VARNIK", "XSGTVC", -3, 2);
  MSGSTU(-1);
  EXPECT_FALSE(MSGSTE());
  MSGSTG(code, sev);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(sev, 0);
  MSGSTN(FText(module), FText(routine));
  EXPECT_EQ(module, std::string(40, ' '));
  MSGSTS("DATABUF", "BfPut", -5, 2);
  MSGSTC();
  MSGSTG(code, sev);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(sev, 0);
}

TEST_F(MsgstwTest, ModesShowOrDiscardByTheSeverityHeld) {
  // Mode -1 discards and mode 9 shows plainly. With the other modes 100 is added to the kind once
  // the severity reaches the mode: severity 2 with mode 0 gives 101, severity 1 with mode 2 stays
  // 1.
  struct Case {
    int severity, mode, kind;  // kind -1: nothing shown
    int stars;
  } cases[] = {
      {2, -1, -1, 0}, {2, 9, 1, 2},  {2, 2, 101, 2}, {2, 0, 101, 2},
      {1, -1, -1, 0}, {1, 9, 1, 2},  {1, 1, 101, 2}, {1, 2, 1, 2},
      {0, -1, -1, 0}, {0, 9, 0, 0},  {0, 0, 100, 0}, {0, 1, 0, 0},
      {7, 9, 0, 0},
  };
  for (const auto& c : cases) {
    gShown.clear();
    MSGPUT("ERROR from XSGTVC:");
    MSGSTS("VARNIK", "XSGTVC", -3, c.severity);
    MSGSTU(c.mode);
    // The buffer and the word are emptied whether the lines were shown or discarded.
    EXPECT_EQ(messagLineCount(), 0);
    EXPECT_FALSE(MSGSTE());
    if (c.kind < 0) {
      EXPECT_TRUE(gShown.empty()) << c.severity << " " << c.mode;
      continue;
    }
    ASSERT_EQ(gShown.size(), 1u) << c.severity << " " << c.mode;
    EXPECT_EQ(gShown[0].kind, c.kind) << c.severity << " " << c.mode;
    // The stars end in column five, before one blank: two stars give three blanks, "**" and a
    // blank.
    const std::string prefix =
        std::string(static_cast<std::size_t>(5 - c.stars), ' ') + std::string(c.stars, '*') + " ";
    EXPECT_EQ(gShown[0].lines, (std::vector<std::string>{prefix + "ERROR from XSGTVC:"}));
  }
}

TEST_F(MsgstwTest, ShowWithAnEmptyBufferShowsNothingAndClears) {
  MSGSTS("VARNIK", "XSGIVC", -3, 2);
  MSGSTU(9);
  EXPECT_TRUE(gShown.empty());
  EXPECT_FALSE(MSGSTE());
}

TEST_F(MsgstwTest, TraceLinesWhenTheSwitchIsOn) {
  MSGTRS("TRACE", 1);  // not an "S" option: nothing changes
  MSGSTS("VARNIK", "XSGTVC", -3, 2);
  EXPECT_EQ(messagLineCount(), 0);
  int value = -1;
  MSGTRG("Switch", value);
  EXPECT_EQ(value, 0);

  MSGTRS("SWITCH", 1);
  MSGTRG("s", value);
  EXPECT_EQ(value, 1);
  MSGSTS("VARNIK", "XSGTVC", -3, 2);
  MSGSTS("", "", 0, 0);
  // An empty routine drops the "set by" part, as an empty module drops "in".
  MSGSTS("DATABUF", "", 4, 1);
  MSGSTS("", "X", 1, 9);
  MSGTRC("DATABUF", "BfPutText", "no entry made");
  MSGTRC("", "", "");
  std::vector<std::string> lines;
  for (;;) {
    char t[80];
    int len = 0;
    // Lines come back oldest first; a negative length means the buffer is empty.
    MSGPOP(FText(t, sizeof t), len);
    if (len < 0) break;
    lines.emplace_back(t, static_cast<std::size_t>(len));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "ERROR (status -3) set by XSGTVC in VARNIK", "OK (status 0)",
                       "WARNING(status 4) in DATABUF", "UNKNOWN (status 1) set by X",
                       "TRACE: no entry made set by BfPutText in DATABUF", "TRACE:"}));
  MSGSTC();
  MSGTRG("S", value);
  EXPECT_EQ(value, 1);  // clearing the word keeps the trace switch
}

}  // namespace
}  // namespace wr
