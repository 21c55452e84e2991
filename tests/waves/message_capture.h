// tests/waves/message_capture.h: a fixture for the numerics that report
// through the message module: the module started as the program does, with
// the recording queue; the lines shown, and the lines left in the buffer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "support/common_support.h"

namespace wr::test {

class MessageCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMessagForTest();
    resetStopActions();
    saved_ = aiServices();
    installRecordingQueue(saved_);
    startMessages();
  }
  void TearDown() override {
    installAiServices(saved_);
    resetMessagForTest();
  }
  // Every line of the messages shown since the last call, trailing blanks cut.
  static std::vector<std::string> shownLines() {
    std::vector<std::string> out;
    for (const ShownMessage& m : gShown)
      for (const std::string& l : m.lines) out.emplace_back(trimmedView(l));
    gShown.clear();
    return out;
  }
  static bool shown(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // The lines left in the message buffer (which is emptied).
  static std::vector<std::string> bufferLines() {
    std::vector<std::string> out;
    for (;;) {
      char t[80];
      int len = 0;
      MSGPOP(FText(t, sizeof t), len);
      if (len < 0) break;
      out.emplace_back(trimmedView(std::string_view(t, sizeof t)));
    }
    return out;
  }
  AiServices saved_;
};

}  // namespace wr::test
