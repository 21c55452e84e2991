// Tests of the program end and its stop actions.
#include "platform/program_end.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_support.h"

namespace wr {
namespace {

// Checks that OSEXIT ends the program by a throw that carries the exit code, and how registered
// stop actions run.
TEST(ProgramEnd, OsexitThrowsTheExitCode) {
  EXPECT_EQ(test::exitCodeOf([] { OSEXIT(3); }), 3);
  EXPECT_EQ(test::exitCodeOf([] {}), std::nullopt);
}

TEST(ProgramEnd, StopActionsRunOnceNewestFirstAndReplaceByName) {
  resetStopActions();
  std::vector<std::string> ran;
  registerStopAction("db", [&](int) { ran.push_back("db-old"); });
  registerStopAction("log", [&](int c) { ran.push_back("log" + std::to_string(c)); });
  // The new action keeps the old place of "db", so "log" still counts as newer and runs first. The
  // second run finds nothing left.
  registerStopAction("db", [&](int) { ran.push_back("db"); });
  runStopActions(1);
  runStopActions(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"log1", "db"}));
}

TEST(ProgramEnd, ActionThatEndsAgainDropsTheRest) {
  resetStopActions();
  int later = 0;
  registerStopAction("first", [&](int) { ++later; });
  // Being the newest, it runs first and ends the run; "first" is then dropped, not kept for the
  // next run.
  registerStopAction("fatal", [](int) { OSEXIT(1); });
  EXPECT_EQ(test::exitCodeOf([] { runStopActions(0); }), 1);
  runStopActions(0);
  EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace wr
