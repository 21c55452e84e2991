// tests/session/end_test.cpp: File > Exit and the end of a failed start:
// what is closed, what is said, and the exit code.
#include "session/end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "database/ds_internal.h"
#include "drawing/drawing.h"
#include "graphics/kernel/capture_driver.h"
#include "graphics/kernel/kernel.h"
#include "platform/program_end.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/linemode/app_services.h"
#include "ui/framework/linemode/journal.h"
#include "session_fixture.h"

namespace wr::test {
namespace {

class EndTest : public SessionTest {
 protected:
  // Whether unit 4 is still open when the program's end begins (the stop
  // actions run before every unit is closed).
  void watchUnit4() {
    registerStopAction("test: unit 4", [this](int) { unit4Open_ = rio::isOpen(4); });
  }
  std::optional<bool> unit4Open_;
};

TEST_F(EndTest, FileExitClosesTheSessionAndEndsWithExitCodeOne) {
  ASSERT_EQ(startNew().code, std::nullopt) << allLines();
  sessionLines().clear();
  EXPECT_EQ(fileExit(), 1);
  EXPECT_EQ(sessionLines(),
            (std::vector<std::string>{"", "Your WAVEREST session is terminated", ""}));
  // The database was closed properly: a later run opens it without repair.
  newRun();
  ASSERT_EQ(startOld().code, std::nullopt) << allLines();
  for (const std::string& l : sessionLines()) EXPECT_EQ(l.find("%DS"), std::string::npos) << l;
}

TEST_F(EndTest, EveryEndClosesTheOpenPlotFileWithItsTrailer) {
  // File > Exit, and the framework's exit that ends line mode, FORCED-EXIT
  // and a closed window.
  for (const bool throughFileExit : {true, false}) {
    SCOPED_TRACE(throughFileExit);
    newRun();
    resetGraphicsKernelForTest();
    CaptureDriver ps(58);  // the PostScript device
    ASSERT_EQ(startNew().code, std::nullopt) << allLines();
    int st = 99;
    DWSDEV(90, st);
    DWBDRW(st);
    ASSERT_EQ(st, 0) << allLines();
    DWBDIS("GRAPH", "WAVEREST GRAPH", st);
    DWEDIS(st);
    DWEDRW(st);
    ASSERT_EQ(st, 0);
    ASSERT_TRUE(said("Opened plot file: WAVEREST.PS"));
    ps.clear();
    const std::optional<int> code = throughFileExit ? fileExit() : exitCodeOf([] { VkExit(); });
    EXPECT_EQ(code, throughFileExit ? 1 : 0);
    const int closed = at("Closed plot file: WAVEREST.PS");
    EXPECT_GE(closed, 0) << allLines();
    EXPECT_GT(at("Your WAVEREST session is terminated"), closed);
    // The device got its final clear and its end.
    const std::vector<std::string> trace = ps.trace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "end");
    EXPECT_NE(std::find(trace.begin(), trace.end(), "cmd " + std::to_string(picCommand(pic::kControl, pic::kClear, 255))),
              trace.end());
  }
  resetGraphicsKernelForTest();
}

TEST_F(EndTest, AnOpenPrintFileIsClosedAndAClosedOneIsLeftAlone) {
  for (const int printStatus : {1, 0}) {
    SCOPED_TRACE(printStatus);
    newRun();
    ASSERT_EQ(startNew("PRINTS").code, std::nullopt) << allLines();
    ASSERT_EQ(rio::open(4, {.file = "PRINTS.lis"}), 0);
    DACHIC("FIL PRT STAT", printStatus);
    unit4Open_.reset();
    watchUnit4();
    EXPECT_EQ(fileExit(), 1);
    EXPECT_EQ(unit4Open_, printStatus == 0);
  }
}

// A write of the database that fails while a command runs (a page written
// out to make room): what the command goes on to say of its work is held
// back, its end reports it as not saved with the file and is refused; a
// later command that would change the database is refused before it runs,
// one that only prints is not, and stands unjournalled (said once).
TEST_F(EndTest, ADatabaseWriteThatFailsDuringACommandFailsItAndRefusesTheNextThatWouldChangeIt) {
  ASSERT_EQ(startNew("FAILS").code, std::nullopt) << allLines();
  dsState().ops.write = [](int, int, std::span<int>) { return 38; };
  sessionLines().clear();
  ASSERT_EQ(RSGATE("Cre+Wsp+Acc"), 0);
  DACHIC("FIL PRT STAT", 7);
  int status = 0;
  dsCommit(0, false, status);
  ASSERT_NE(status, 0);
  MSGPUT("Created the spectrum");
  MSGUSE(0);
  EXPECT_EQ(RSSAVE(), 1);
  EXPECT_FALSE(said("Created the spectrum")) << allLines();
  const int notSaved = at("was not saved: the database file FAILS.MOD");
  EXPECT_GT(notSaved, at("%DS--------INFO:  Failed to WRITE to DATABASE file")) << allLines();
  EXPECT_TRUE(saidPart("could not be written (")) << allLines();
  sessionLines().clear();
  EXPECT_EQ(RSGATE("Cre+Wsp+Acc"), 1);
  EXPECT_TRUE(said("is refused: the database file FAILS.MOD")) << allLines();
  for (int command = 1; command <= 2; ++command) {
    sessionLines().clear();
    EXPECT_EQ(RSGATE("Pri+WSP+Acc"), 0);
    MSGPUT("Printed the spectrum");
    MSGUSE(0);
    EXPECT_EQ(RSSAVE(), kVkDoneUnsaved);
    EXPECT_TRUE(said("Printed the spectrum")) << allLines();
    EXPECT_EQ(saidPart("no command is journalled any more."), command == 1) << allLines();
  }
}

// What a command changed is taken back when the database failed during it:
// at its end when it was accepted, at the next command's gate when its own
// routine refused it. The commands after it read what the database held.
TEST_F(EndTest, ACommandDuringWhichTheDatabaseFailedKeepsNothing) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused by its routine" : "accepted");
    newRun();
    ASSERT_EQ(startNew("FAILS").code, std::nullopt) << allLines();
    ASSERT_EQ(RSGATE("Cre+Wsp+Acc"), 0);
    ASSERT_EQ(RSSAVE(), 0);
    int before = 0;
    DAGEIC("FIL PRT STAT", before);
    dsState().ops.write = [](int, int, std::span<int>) { return 38; };
    ASSERT_EQ(RSGATE("Cre+Wsp+Acc"), 0);
    DACHIC("FIL PRT STAT", before + 7);
    int status = 0;
    dsCommit(0, false, status);
    ASSERT_NE(status, 0);
    if (!refused) {
      EXPECT_EQ(RSSAVE(), 1);
    }
    EXPECT_EQ(RSGATE("Pri+WSP+Acc"), 0);
    int now = 0;
    DAGEIC("FIL PRT STAT", now);
    EXPECT_EQ(now, before);
  }
}

// A command refused by its own routine keeps nothing it changed, while
// what the commands before it saved stays; one that changed nothing takes
// nothing back (no take-back at all). An old database's start is saved
// once it is complete, so that a refused first command keeps it too.
TEST_F(EndTest, ARefusedCommandKeepsNothingOfItsOwnWorkAndNothingOfTheWorkBeforeIsLost) {
  for (const bool old : {false, true}) {
    SCOPED_TRACE(old ? "an old database" : "a new database");
    newRun();
    ASSERT_EQ((old ? startOld("BACK") : startNew("BACK")).code, std::nullopt) << allLines();
    EXPECT_FALSE(dsUncommitted());
    ASSERT_EQ(RSGATE("Set+Cmp+Acc"), 0);
    DACHTC("COMPANY NAME", old ? "second" : "first");
    ASSERT_EQ(RSSAVE(), 0);
    const unsigned takeBacks = dsTakeBacks();
    ASSERT_EQ(RSGATE("Pri+WSP+Acc"), 0);
    RSBACK();
    EXPECT_EQ(dsTakeBacks(), takeBacks);
    ASSERT_EQ(RSGATE("Set+Cmp+Acc"), 0);
    DACHTC("COMPANY NAME", "refused");
    EXPECT_TRUE(dsUncommitted());
    RSBACK();
    EXPECT_EQ(dsTakeBacks(), takeBacks + 1);
    EXPECT_FALSE(dsUncommitted());
    EXPECT_EQ(textSetting("COMPANY NAME"), old ? "second" : "first");
    EXPECT_EQ(fileExit(), 1);
  }
  // The reopened database holds what the accepted commands saved.
  newRun();
  ASSERT_EQ(startOld("BACK").code, std::nullopt) << allLines();
  EXPECT_EQ(textSetting("COMPANY NAME"), "second");
}

// A journal that could not take a command, which the database holds: from
// then on a command that would change the database is refused, saying so
// with the journal file and the reason; one that prints runs, is not
// journalled (said once) and keeps nothing of what it stored; the end
// names the command the database holds and its journal lacks, and the run
// fails.
TEST_F(EndTest, AfterTheJournalLostACommandNothingMoreIsSavedAndTheEndNamesIt) {
  installLineModeServices();
  ASSERT_EQ(startNew("LOST").code, std::nullopt) << allLines();
  ASSERT_EQ(VkJnlOpen("LOST.JNL", "new"), 1);
  ASSERT_EQ(RSGATE("Set+Cmp+Acc"), 0);
  DACHTC("COMPANY NAME", "lost");
  ASSERT_EQ(RSSAVE(), 0);
  {
    const FileSizeLimit limit(readFile("LOST.JNL").size());
    ASSERT_TRUE(limit.set());
    VkJnlPushText("SET COMPANY-NAME lost");
    ASSERT_EQ(VkJnlWrite(false, true), 1);
  }
  sessionLines().clear();
  EXPECT_EQ(RSGATE("Set+Cmp+Acc"), 1);
  EXPECT_TRUE(said("is refused: the journal file LOST.JNL")) << allLines();
  EXPECT_TRUE(said("could not be written (File too large).")) << allLines();
  for (int command = 1; command <= 2; ++command) {
    sessionLines().clear();
    ASSERT_EQ(RSGATE("Dis+WSP+Acc"), 0);
    DACHTC("COMPANY NAME", "displayed");
    EXPECT_EQ(RSSAVE(), kVkDoneUnsaved);
    EXPECT_EQ(said("is not journalled: since the journal file LOST.JNL"), command == 1) << allLines();
  }
  sessionLines().clear();
  EXPECT_EQ(fileExit(), kVkFailedRunExit);
  const int named = at("The journal file LOST.JNL could not be written");
  ASSERT_GE(named, 0) << allLines();
  EXPECT_EQ(at("(File too large): the command", named), named + 1) << allLines();
  EXPECT_EQ(at("SET COMPANY-NAME lost", named), named + 2) << allLines();
  EXPECT_EQ(at("is saved in the database but not in its journal.", named), named + 3) << allLines();
  newRun();
  ASSERT_EQ(startOld("LOST").code, std::nullopt) << allLines();
  EXPECT_EQ(textSetting("COMPANY NAME"), "lost");
}

TEST_F(EndTest, AnyActionCodeEndsTheSession) {
  ASSERT_EQ(startNew().code, std::nullopt);
  EXPECT_EQ(exitCodeOf([] { (void)VkCbkCallByName("PCEXIT", "anything"); }), 1);
  EXPECT_NE(at("Your WAVEREST session is terminated"), -1);
}

TEST_F(EndTest, AnEndBeforeAnyDatabaseSaysNothingOfMissingSettings) {
  EXPECT_EQ(fileExit(), 1);
  EXPECT_EQ(sessionLines(),
            (std::vector<std::string>{"", "Your WAVEREST session is terminated", ""}));
}

TEST_F(EndTest, TheMessageLogIsClosedBeforeTheProgramEnds) {
  ASSERT_EQ(startNew().code, std::nullopt);
  ASSERT_EQ(rio::unitOf("WAVEREST.MLG"), 6);
  std::optional<int> logUnit;
  registerStopAction("test: log", [&](int) { logUnit = rio::unitOf("WAVEREST.MLG"); });
  EXPECT_EQ(fileExit(), 1);
  EXPECT_EQ(logUnit, 0);
}

TEST_F(EndTest, FileExitLeavesTheJournalOpenWithoutItsClosingLine) {
  // File > Exit ends with 1 and writes no closing line; the framework's own
  // exit closes the session as well and ends with 0 after the closing line.
  for (const bool throughFileExit : {true, false}) {
    SCOPED_TRACE(throughFileExit);
    newRun();
    installLineModeServices();
    ASSERT_EQ(startNew().code, std::nullopt) << allLines();
    ASSERT_EQ(VkJnlOpen("SESSION.JNL", "new"), 1);
    const std::optional<int> code = throughFileExit ? fileExit() : exitCodeOf([] { VkExit(); });
    EXPECT_EQ(code, throughFileExit ? 1 : 0);
    EXPECT_TRUE(said("Your WAVEREST session is terminated"));
    const std::string journal = readFile("SESSION.JNL");
    EXPECT_NE(journal.find("%% Opened"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("%% Closed") != std::string::npos, !throughFileExit) << journal;
    // Either way the database was closed properly.
    newRun();
    ASSERT_EQ(startOld().code, std::nullopt) << allLines();
    for (const std::string& l : sessionLines()) EXPECT_EQ(l.find("%DS"), std::string::npos) << l;
  }
}

}  // namespace
}  // namespace wr::test
