// tests/ui/framework/linemode/linemode_support.h: a fixture that resets the
// framework's state blocks and captures what the message queue shows on its
// two streams (information and warnings on one, errors on the other).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/messag.h"
#include "common/msgstw.h"
#include "platform/record_io.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/entry.h"
#include "ui/framework/linemode/calculator.h"
#include "ui/framework/linemode/help.h"
#include "ui/framework/linemode/journal.h"
#include "ui/framework/linemode/process_talk.h"

namespace wr::test {

// Every state block of the framework and the message status word.
inline void resetLineModeState() {
  resetFrameworkForTest();
  resetMsgstwForTest();
}

class LineModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetLineModeState();
    resetMessagForTest();
    rio::resetUnits();
    out_.file = std::tmpfile();
    err_.file = std::tmpfile();
    ASSERT_TRUE(out_.file && err_.file);
    setMessageStreamsForTest(out_.file, err_.file);
    // The message module reports through the framework's queue.
    installMessageQueueServices();
    int nstars = 5, mstaru = 2;
    MSGINI(6, nstars, mstaru);
  }
  void TearDown() override {
    resetLineModeState();
    rio::resetUnits();
    std::fclose(out_.file);
    std::fclose(err_.file);
  }
  // What was shown as information or warning, and as error, since the last call.
  std::string shown() { return out_.take(); }
  std::string errors() { return err_.take(); }

 private:
  struct Captured {
    std::FILE* file = nullptr;
    long read = 0;
    std::string take() {
      std::fflush(file);
      std::fseek(file, read, SEEK_SET);
      std::string s;
      for (int c; (c = std::fgetc(file)) != EOF;) s += static_cast<char>(c);
      read = std::ftell(file);
      std::fseek(file, 0, SEEK_END);  // the queue writes on from the end
      return s;
    }
  };
  Captured out_, err_;
};

}  // namespace wr::test
