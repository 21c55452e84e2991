// tests/support/common_support.h: scaffolding shared by the tests of the
// common library and the layers above it: a recording stand-in for the
// framework's message queue, the message module as the program starts it,
// the named-call status word, and the fixture of the numerical library.
//
// Header only: the platform tests link no common library, and
// test_support.cpp is part of every test program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/ai_services.h"
#include "common/callit.h"
#include "common/gamma.h"
#include "common/machcon.h"
#include "common/messag.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr::test {

// A message the fake queue was asked to show, with the lines queued for it.
struct ShownMessage {
  int kind;
  std::vector<std::string> lines;
};

inline std::vector<std::string> gQueued;  // lines queued since the last message shown
inline std::vector<ShownMessage> gShown;  // messages shown, oldest first

// The fake queue's AIMSGO: kind -1 queues the line, any other kind shows
// the queued lines as one message of that kind.
inline void recordMessage(int kind, int /*sink*/, std::string_view text) {
  if (kind == -1) {
    gQueued.emplace_back(text);
  } else {
    gShown.push_back({kind, gQueued});
    gQueued.clear();
  }
}

// Installs `base` with the fake queue as its message queue and empties
// what the fake recorded.
inline void installRecordingQueue(AiServices base) {
  base.msgo = recordMessage;
  installAiServices(base);
  gQueued.clear();
  gShown.clear();
}

// Starts the message module as the program does: output unit 6, five
// stars, highest severity 2, default severity 2.
inline void startMessages() {
  int nstars = 5, mstaru = 2;
  MSGINI(6, nstars, mstaru);
  MSGDSU(2);
}

// The named-call status word (CALSTS 1).
inline int callitStatus() {
  int s = -1000;
  CALSTS(1, s);
  return s;
}

// Fixture of the numerical library's tests: units, stop actions and the
// gamma family back at program start, unit 6 on a file; unit6() is
// everything written there so far.
class NumericalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rio::resetUnits();
    resetStopActions();
    resetGammaForTest();
    ASSERT_EQ(openUnit6(dir_), 0);
  }
  void TearDown() override { rio::resetUnits(); }
  std::string unit6() { return unit6Text(dir_); }
  TempDir dir_;
};

}  // namespace wr::test
