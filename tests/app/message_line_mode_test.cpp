// tests/app/message_line_mode_test.cpp: a message built, filled and emitted
// with the program's settings appears on standard output and in the
// message log as line mode shows it.
#include <gtest/gtest.h>

#include <string>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "platform/record_io.h"
#include "support/common_support.h"
#include "support/test_support.h"
#include "ui/framework/base/message_queue.h"

namespace wr {
namespace {

class MessageLineModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMessagForTest();
    resetMessageQueueForTest();
    resetTextHelpersForTest();
    rio::resetUnits();
    saved_ = aiServices();
    // As at start-up: the queue, then the message module's registration.
    installMessageQueueServices();
    test::startMessages();
  }
  void TearDown() override {
    installAiServices(saved_);
    resetMessageQueueForTest();
    rio::resetUnits();
    resetMessagForTest();
  }
  test::TempDir dir_;
  AiServices saved_;
};

TEST_F(MessageLineModeTest, FilledReportOnStdoutAndInTheLog) {
  ASSERT_EQ(rio::open(6, {.file = dir_.file("WAVEREST.MLG")}), 0);
  struct Case {
    int isev;
    const char* prefix;
  } cases[] = {{0, "      "}, {1, "    * "}, {2, "   ** "}, {5, "   ** "}};
  std::string wantOut, wantLog;
  testing::internal::CaptureStdout();
  for (const auto& c : cases) {
    MSGPUT("S/R PCINIT, Call to $$$$$$, Status = $$$$$");
    MSGFTX("DSDBFO");
    MSGFIN(-21);
    MSGUSE(c.isev);
    const std::string line = std::string(c.prefix) + "S/R PCINIT, Call to DSDBFO, Status =   -21";
    wantOut += line + "\n";
    wantLog += " " + line + "\n";
  }
  // An overflowing step name and status, and a step name shorter than its field.
  MSGPUT("S/R PCINIT, Call to $$$$$$, Status = $$$$$");
  MSGFTX("DEDIDTX");
  MSGFIN(123456);
  MSGUSE(2);
  wantOut += "   ** S/R PCINIT, Call to ******, Status = *****\n";
  wantLog += "    ** S/R PCINIT, Call to ******, Status = *****\n";
  MSGPUT("S/R PCINIT, Call to $$$$$$, Status = $$$$$");
  MSGFTX("GRD");
  MSGFIN(1);
  MSGUSE(1);
  wantOut += "    * S/R PCINIT, Call to GRD   , Status =     1\n";
  wantLog += "     * S/R PCINIT, Call to GRD   , Status =     1\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), wantOut);
  (void)rio::close(6);
  EXPECT_EQ(test::readFile(dir_.file("WAVEREST.MLG")), wantLog);
}

}  // namespace
}  // namespace wr
