// tests/ui/framework/base/events_test.cpp: action codes of nested items,
// the call by name with its debug prints, the event operations around a
// callback (accept, update, fill, help, pick, choosing an item), the
// framework's exit and print polling, the built-in and debug callbacks.
//
// The tests build their own small item tree behind VkItemHooks and record
// the hooks' calls next to the callbacks' calls in one log.
#include "ui/framework/base/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/msgstw.h"
#include "platform/end_signals.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/common_support.h"
#include "support/test_support.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"

// The tests' menu item.
struct wr::VkMenuItem {
  // Null at the top of the tree, which is where climbing from an item to its ancestors ends.
  VkMenuItem* parent = nullptr;
  VkText actTxt;
  VkText label;
  VkText ident;
  VkText setState;
  std::array<VkText, 5> callbacks;  // by kind: help, accept, update, fill, pick
  bool isDialog = false;
  bool isList = false;
  // What the takePick hook answers. False makes the framework report that the item's type has no
  // pick handling.
  bool takesPick = true;
  // Not 0 for an item whose accept ends the program once its callback has succeeded.
  int exit = 0;
  int obsolete = 0;
};

namespace wr {
namespace {

std::vector<std::string> gLog;
VkCallbackRequests gRequests;  // what fromBuffer gives
int gValidation = 0;           // what fieldsToBuffer gives
VkMenuItem* gDebugMenu = nullptr;

// The search starts at the parent, so a dialog is not its own dialog: field_ gives dialog_, while
// dialog_ gives null.
VkMenuItem* dialogOf(const VkMenuItem* item) {
  for (VkMenuItem* p = item->parent; p; p = p->parent) {
    if (p->isDialog) return p;
  }
  return nullptr;
}

// The start callback runs without an item, and its steps are logged under "root".
std::string name(const VkMenuItem* item) { return item ? item->label.value_or("?") : "root"; }

VkItemHooks testHooks() {
  VkItemHooks h;
  h.parent = [](const VkMenuItem* i) { return i->parent; };
  h.dialogOf = dialogOf;
  // The kind is used directly as the index, so it has to be one of the five from 0 to 4.
  h.callback = [](const VkMenuItem* i, int kind) { return i->callbacks[static_cast<std::size_t>(kind)]; };
  h.text = [](const VkMenuItem* i, VkItemText which) -> VkText {
    switch (which) {
      case VkItemText::ActTxt:
        return i->actTxt;
      case VkItemText::Label:
        return i->label;
      case VkItemText::Ident:
        return i->ident;
      case VkItemText::SetState:
        return i->setState;
      case VkItemText::TypeName:
        // The same for every item here; it is the type named in the message about an item that
        // takes no picks.
        return std::string("Label");
      default:
        return {};
    }
  };
  h.query = [](const VkMenuItem* i, VkItemQuery q) {
    switch (q) {
      case VkItemQuery::IsDialog:
        return i->isDialog ? 1 : 0;
      case VkItemQuery::IsList:
        return i->isList ? 1 : 0;
      case VkItemQuery::Exit:
        return i->exit;
      case VkItemQuery::Obsolete:
        return i->obsolete;
      default:
        return 0;
    }
  };
  h.setObsolete = [](VkMenuItem* i, int v) { i->obsolete = v; };
  h.debugMenu = [] { return gDebugMenu; };
  h.mainMenuRefresh = [] { gLog.push_back("mainMenuRefresh"); };
  h.stateToBuffer = [](VkMenuItem* i) { gLog.push_back("state " + name(i)); };
  // The mode is logged to show that the first argument of accept or update arrives here. Any
  // result but 0 stops the command before its callback is called.
  h.fieldsToBuffer = [](VkMenuItem* i, int mode, int) {
    gLog.push_back("fields " + name(i) + " " + std::to_string(mode));
    return gValidation;
  };
  h.fromBuffer = [](VkMenuItem* i, int) {
    gLog.push_back("back " + name(i));
    // The request is handed out once and then cleared. This hook runs again after a next callback,
    // and if the same request came back each time the chain would not end.
    VkCallbackRequests r = gRequests;
    gRequests = {};
    return r;
  };
  h.bufferToItems = [](VkMenuItem* d, int) { gLog.push_back("items " + name(d)); };
  h.refreshLists = [](VkMenuItem* i) { gLog.push_back("refresh " + name(i)); };
  h.listFromBuffer = [](VkMenuItem* i) { gLog.push_back("list " + name(i)); };
  h.setCurrentState = [](VkTextIn s) { gLog.push_back("current state " + std::string(*s)); };
  h.journal = [](VkMenuItem* i, int) { gLog.push_back("journal " + name(i)); };
  h.helpTexts = [](VkMenuItem* i) {
    gLog.push_back("help texts " + name(i));
    return 0;
  };
  h.takePick = [](VkMenuItem* i, VkTextIn v) {
    gLog.push_back("pick value " + std::string(*v));
    return i->takesPick;
  };
  h.journalClose = [] { gLog.push_back("journal closed"); };
  return h;
}

// A callback of the application convention that logs its action code and
// sets the status it is told to.
int gStatus = 0;
// The "busy" line shows that the busy flag is up while a callback runs. Tests that compare the
// whole log therefore expect it right after the call.
void appCallback(FText action, int& status) {
  gLog.push_back("call " + std::string(trimmedView(view(action))));
  if (vkCbkBusy()) gLog.push_back("busy");
  status = gStatus;
}
// Registered under convention 2, so it takes a plain pointer. It does not log the busy flag, and
// no "busy" follows its line in the expected logs.
void nextCallback(const char* action, int& status) {
  gLog.push_back(std::string("next ") + (action ? action : "(null)"));
  status = 0;
}
// A pick callback that answers two hits with descriptions.
void pickCallback(FText action, int& status) {
  gLog.push_back("call " + std::string(trimmedView(view(action))));
  VkText button;
  VkAiGetTxt("PickButton", button);
  gLog.push_back("button " + button.value_or(""));
  // Values and descriptions belong together by position. The first description is what gets
  // printed as picked, and the first value is what goes to the field.
  const VkTextVec values = {VkText("12.5"), VkText("13")}, descs = {VkText("Hs 12.5 m"), VkText("Hs 13 m")};
  VkAiPutTvc("PickHitValue", values);
  VkAiPutTvc("PickHitDesc", descs);
  status = 0;
}

// A callback during which a signal that ends the session comes.
void signalledCallback(FText action, int& status) {
  appCallback(action, status);
  // Raised after the status is set, so the callback has finished its work by then. The test must
  // have called catchEndSignals before, since SIGTERM would otherwise end the test process.
  std::raise(SIGTERM);
}

// A next callback that refuses.
void refusingNext(const char* action, int& status) {
  gLog.push_back(std::string("next ") + (action ? action : "(null)"));
  status = 1;
}

// A callback that says it kept gKept objects it stored, then gives gStatus.
int gKept = 0;
void keepingCallback(FText action, int& status) {
  // The count is reported whatever the status, which lets the tests combine acceptance and refusal
  // with kept objects.
  appCallback(action, status);
  vkNoteKept(gKept);
}

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before the resets change the services, and put back as the last step of TearDown, so
    // tests elsewhere in the program find theirs unchanged.
    saved_ = aiServices();
    resetCallbackRegistryForTest();
    resetEventsForTest();
    resetProgramExitForTest();
    resetDataBuffersForTest();
    resetAppInterfaceForTest();
    resetMessageQueueForTest();
    resetWindowLayerForTest();
    resetMessagForTest();
    resetMsgstwForTest();
    resetStopActions();
    rio::resetUnits();
    test::startMessages();
    // Installed after resetEventsForTest, the order that the tests which reset again in a loop
    // also follow.
    installItemHooks(testHooks());
    // Line mode is the base here; a test that needs the window's behaviour switches to it itself.
    vkSetInterfaceMode(VkInterfaceMode::Line);
    gLog.clear();
    gRequests = {};
    gValidation = 0;
    gStatus = 0;
    gDebugMenu = nullptr;
    // The tree: a dialog "Ass+SPC" under a pull-down, with a field "+Dir".
    menu_.label = "Assign";
    // menu_ has no ActTxt, so the codes of the items below it begin with the dialog's "Ass+SPC".
    dialog_.parent = &menu_;
    dialog_.label = "Spectrum";
    dialog_.actTxt = "Ass+SPC";
    dialog_.isDialog = true;
    field_.parent = &dialog_;
    field_.label = "Direction";
    field_.actTxt = "+Dir";
    field_.ident = "Dir";
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&appCallback), "PCASSC", 1);
  }
  // The items are members of the fixture and go away with it, so the framework must not carry its
  // state about them into the next test.
  void TearDown() override {
    resetEventsForTest();
    resetCallbackRegistryForTest();
    resetProgramExitForTest();
    resetWindowLayerForTest();
    resetMessageQueueForTest();
    resetStopActions();
    installAiServices(saved_);
  }
  VkMenuItem menu_, dialog_, field_;
  AiServices saved_;
};

TEST_F(EventsTest, ActionCodesJoinTheFragmentsOfTheItemAndItsAncestors) {
  // The fragments are joined from the outermost ancestor inwards, and the kind adds the ending:
  // "Ass+SPC", "+Dir" and "+Upd".
  EXPECT_EQ(VkCbkActionTxt(&field_, kVkCbkUpdate), VkText("Ass+SPC+Dir+Upd"));
  EXPECT_EQ(VkCbkActionTxt(&field_, kVkCbkAccept), VkText("Ass+SPC+Dir+Acc"));
  EXPECT_EQ(VkCbkActionTxt(&dialog_, kVkCbkFill), VkText("Ass+SPC+Fil"));
  EXPECT_EQ(VkCbkActionTxt(&dialog_, kVkCbkHelp), VkText("Ass+SPC+Hlp"));
  EXPECT_EQ(VkCbkActionTxt(&field_, kVkCbkPick), VkText("Ass+SPC+Dir+Pck"));
  EXPECT_EQ(VkCbkActionTxt(&menu_, kVkCbkAccept), VkText("+Acc"));  // no ActTxt adds nothing
  field_.actTxt = "";
  EXPECT_EQ(VkCbkActionTxt(&field_, kVkCbkAccept), VkText("Ass+SPC+Acc"));
  testing::internal::CaptureStderr();
  // A kind that is not known gives the joined code without an ending, and a line on standard
  // error.
  EXPECT_EQ(VkCbkActionTxt(&dialog_, 7), VkText("Ass+SPC"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "VkCbkActionTxt called with unknown callback type\n");
}

TEST_F(EventsTest, CallByNameFindsTheApplicationsNamesIgnoringCase) {
  gStatus = 1;
  // The name matches because PCASSC is registered under convention 1, and the callback's status
  // comes back as the result.
  EXPECT_EQ(VkCbkCallByName("pcassc", "Ass+SPC+Acc"), 1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"call Ass+SPC+Acc", "busy"}));
  EXPECT_FALSE(vkCbkBusy());
}

TEST_F(EventsTest, AnUnregisteredNameWarnsAndGivesZeroAtEveryLevel) {
  // A name that is not registered counts as success for the caller, and its warning does not
  // depend on the debug level. The output is searched and not compared whole, so further prints at
  // a higher level do no harm.
  for (int level : {0, 1, 2}) {
    vkSetCbkDebugLevel(level);
    testing::internal::CaptureStdout();
    EXPECT_EQ(VkCbkCallByName("NOSUCH", "X+Acc"), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unknown: NOSUCH(X+Acc). Not installed.\n"), std::string::npos) << level;
  }
  vkSetCbkDebugLevel(0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(VkCbkCallByName(nullptr, "X+Acc"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unknown: (NULL)(X+Acc). Not installed.\n");
}

TEST_F(EventsTest, DebugLevelsOfTheCallByName) {
  gStatus = 3;
  // Both streams are captured apart, because the line before the call goes to standard output and
  // the line on a failed status goes to standard error.
  const auto run = [](int level, std::string& out, std::string& err) {
    vkSetCbkDebugLevel(level);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    VkCbkCallByName("PCASSC", "A+Acc");
    err = testing::internal::GetCapturedStderr();
    out = testing::internal::GetCapturedStdout();
  };
  std::string out, err;
  run(0, out, err);
  EXPECT_EQ(out + err, "");  // a failing callback says nothing at level Off
  run(1, out, err);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "Call of: PCASSC(A+Acc) returned status = 3\n");
  run(2, out, err);
  EXPECT_EQ(out, "Calling: PCASSC(A+Acc)\n");
  EXPECT_EQ(err, "Call of: PCASSC(A+Acc) returned status = 3\n");
  // In window mode the prints also go to standard output.
  vkSetInterfaceMode(VkInterfaceMode::Window);
  run(2, out, err);
  // "Calling" shows twice since both of its prints end on standard output. The status line shows
  // once there, its other print being on standard error.
  EXPECT_EQ(out, "Calling: PCASSC(A+Acc)\nCalling: PCASSC(A+Acc)\nCall of: PCASSC(A+Acc) returned status = 3\n");
}

TEST_F(EventsTest, TheBufferIsDumpedAroundEachCallAsTheSwitchSays) {
  // The entry serves as a marker whose text form can be counted in the output.
  VkAiPutInt("N", 1);
  vkSetBufferDumpSwitch(3);
  testing::internal::CaptureStdout();
  VkCbkCallByName("PCASSC", "A+Acc");
  const std::string out = testing::internal::GetCapturedStdout();
  std::size_t count = 0;
  // With the switch at 3 the marker is found twice, for the dump before the call and the one after
  // it.
  for (std::size_t at = out.find(" INT N 1"); at != std::string::npos; at = out.find(" INT N 1", at + 1)) ++count;
  EXPECT_EQ(count, 2u) << out;
}

TEST_F(EventsTest, AcceptRunsItsStepsInOrder) {
  field_.callbacks[kVkCbkAccept] = "PCASSC";
  EXPECT_EQ(VkCbkAccept(1, &field_), 0);
  // The field's values go into the buffer before the call and come back after it. The journal
  // follows only then, and the lists are refreshed last.
  EXPECT_EQ(gLog, (std::vector<std::string>{"state Direction", "fields Direction 1", "call Ass+SPC+Dir+Acc", "busy",
                                            "back Direction", "journal Direction", "refresh Direction"}));
}

TEST_F(EventsTest, ARefusingCallbackStopsTheAcceptAndNothingIsJournalled) {
  field_.callbacks[kVkCbkAccept] = "PCASSC";
  gStatus = 1;
  EXPECT_EQ(VkCbkAccept(1, &field_), 1);
  // The values are still brought back after a refusal. That this is the last entry shows that
  // neither the journal nor the refresh was reached.
  EXPECT_EQ(gLog.back(), "back Direction");
  // A field that fails validation: no call at all.
  gLog.clear();
  gValidation = 1;
  EXPECT_EQ(VkCbkAccept(1, &field_), 1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"state Direction", "fields Direction 1"}));
}

// A signal that comes while the callback runs: the command is refused and
// not journalled; one that had done its work says, last, that it is not
// kept (one that stopped has said why itself).
TEST_F(EventsTest, ASignalDuringTheCallbackRefusesTheCommandAndSaysItIsNotKept) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&signalledCallback), "PCSIGN", 1);
  field_.callbacks[kVkCbkAccept] = "PCSIGN";
  // The number is the status the callback gives: 0 for one that had done its work, 1 for one that
  // stopped.
  for (const int done : {0, 1}) {
    SCOPED_TRACE(done);
    gStatus = done;
    gLog.clear();
    catchEndSignals();
    testing::internal::CaptureStdout();
    const int status = VkCbkAccept(1, &field_);
    const std::string out = testing::internal::GetCapturedStdout();
    // Done inside the loop, so the signal of the first round is not still noted when the second
    // begins.
    resetEndSignalsForTest();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(std::find(gLog.begin(), gLog.end(), "journal Direction"), gLog.end());
    // Only the callback that gave 0 needs the message; without it the user would take the command
    // as kept.
    EXPECT_EQ(out.find("The command is not kept: a signal ends the session.") != std::string::npos, done == 0) << out;
  }
}

// How an accept ends, by what its callback gave and said it kept and by
// what the done action answers: an accepted command is saved and
// journalled unless it can no longer be saved; a refused one that kept
// objects is saved, said to be refused part-way and journalled (with the
// count for line mode's mark) unless its save fails; one that kept none is
// neither saved nor journalled.
TEST_F(EventsTest, AnAcceptEndsByItsStatusTheObjectsItKeptAndItsSave) {
  struct Case {
    const char* name;
    int status, kept, done;
    int result;
    bool saved, journalled;
    int keptAfter;
    bool unjournalled;
  };
  const Case cases[] = {
      {"accepted", 0, 0, 0, 0, true, true, 0, false},
      {"accepted, its count is no matter", 0, 3, 0, 0, true, true, 0, false},
      {"accepted, nothing can be saved any more", 0, 0, kVkDoneUnsaved, 0, true, false, 0, true},
      {"refused, nothing kept", 1, 0, 0, 1, false, false, 0, false},
      {"refused part-way", 1, 3, 0, 1, true, true, 3, false},
      {"refused part-way, one object", 1, 1, 0, 1, true, true, 1, false},
      {"refused part-way, the save fails", 1, 3, 1, 1, true, false, 0, false},
      {"refused part-way, nothing can be saved any more", 1, 3, kVkDoneUnsaved, 1, true, false, 0, false},
  };
  // Static because the done action is a lambda without captures, which can read a static but not a
  // local variable.
  static int done = 0;
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&keepingCallback), "PCKEEP", 1);
  field_.callbacks[kVkCbkAccept] = "PCKEEP";
  // A copy of the hooks in use with only the commit step added, so the other steps are logged as
  // before.
  VkItemHooks h = vkItemHooks();
  h.journalCommit = [] {
    gLog.push_back("commit");
    return 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gStatus = c.status;
    gKept = c.kept;
    done = c.done;
    gLog.clear();
    // Needed for each case: once a done action has answered kVkDoneUnsaved, no later command is
    // journalled, and the cases after it would fail. The hooks are then installed again.
    resetEventsForTest();
    installItemHooks(h);
    vkSetCommandDone([] {
      gLog.push_back("done");
      return done;
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(VkCbkAccept(1, &field_), c.result);
    const std::string out = testing::internal::GetCapturedStdout();
    const auto logged = [](const char* step) { return std::find(gLog.begin(), gLog.end(), step) != gLog.end(); };
    EXPECT_EQ(logged("done"), c.saved);
    // Journalled here means that both steps were taken, the record and its commit.
    EXPECT_EQ(logged("journal Direction") && logged("commit"), c.journalled);
    EXPECT_EQ(vkCommandKept(), c.keptAfter);
    EXPECT_EQ(vkCommandUnjournalled(), c.unjournalled);
    // The wording differs for one object. Every other case is searched for the text with 3, which
    // must be absent where nothing was kept or the save failed.
    const std::string said = c.kept == 1 ? "The command is refused part-way: the 1 object it made or changed is kept."
                                         : "The command is refused part-way: the 3 objects it made or changed are kept.";
    EXPECT_EQ(out.find(said) != std::string::npos, c.keptAfter > 0) << out;
  }
  // Once nothing can be saved no later command is journalled, whatever
  // the done action says then.
  gStatus = 0;
  gKept = 0;
  // The first round makes the state permanent and the second shows that an answer of 0 does not
  // undo it. The accept itself still succeeds in both.
  for (const int answer : {kVkDoneUnsaved, 0}) {
    done = answer;
    gLog.clear();
    EXPECT_EQ(VkCbkAccept(1, &field_), 0);
    EXPECT_TRUE(vkCommandUnjournalled());
    EXPECT_EQ(std::find(gLog.begin(), gLog.end(), "commit"), gLog.end());
  }
}

// A command its callbacks refused is not journalled: the refused action
// (the session's take-back) runs once at its end, whichever callback
// refused it (the first, a next one, with any status but 0), unless it kept
// objects (saved and journalled part-way) or did not run at all (a field
// that failed validation, the gate).
TEST_F(EventsTest, ARefusedCommandThatKeptNothingEndsWithTheRefusedAction) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&keepingCallback), "PCKEEP", 1);
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&refusingNext), "NextRefuses", 2);
  field_.callbacks[kVkCbkAccept] = "PCKEEP";
  // Static for the same reason as the other test's done: the gate lambda captures nothing.
  static int gate = 0;
  struct Case {
    const char* name;
    int status, kept, validation, gateAnswer;
    bool next;
    bool refusedAction, saved;
  };
  // Validation and the gate stop the command before its callback runs, so there is nothing to take
  // back and the refused action must not run. A refusal by the next callback does run it, although
  // the first callback gave 0.
  const Case cases[] = {
      {"accepted", 0, 0, 0, 0, false, false, true},
      {"refused by its callback", 1, 0, 0, 0, false, true, false},
      {"refused with another status", 3, 0, 0, 0, false, true, false},
      {"refused by the next callback", 0, 0, 0, 0, true, true, false},
      {"refused part-way", 1, 2, 0, 0, false, false, true},
      {"a field failed validation", 1, 0, 1, 0, false, false, false},
      {"refused by the gate", 1, 0, 0, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetEventsForTest();
    installItemHooks(testHooks());
    vkSetCommandDone([] {
      gLog.push_back("done");
      return 0;
    });
    vkSetCommandGate([](VkTextIn) { return gate; });
    vkSetCommandRefused([] { gLog.push_back("refused"); });
    gStatus = c.status;
    gKept = c.kept;
    gValidation = c.validation;
    gate = c.gateAnswer;
    gRequests = {};
    // fromBuffer clears the request when it hands it out, so it is set anew for each case that
    // needs it.
    if (c.next) gRequests.nextCallback = "NextRefuses";
    gLog.clear();
    testing::internal::CaptureStdout();
    // Only success or refusal is compared, since the cases use more than one status for a refusal.
    EXPECT_EQ(VkCbkAccept(1, &field_) != 0, c.status != 0 || c.next);
    (void)testing::internal::GetCapturedStdout();
    // Counted and not just searched for, because running the take-back twice would be wrong as
    // well.
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "refused"), c.refusedAction ? 1 : 0);
    EXPECT_EQ(std::find(gLog.begin(), gLog.end(), "done") != gLog.end(), c.saved);
  }
  gValidation = 0;
}

TEST_F(EventsTest, MinusOneEndsTheProgramThroughTheExitOnce) {
  field_.callbacks[kVkCbkAccept] = "PCASSC";
  // Status -1 is no ordinary refusal: it asks for the end of the program, which then exits with
  // code 0.
  gStatus = -1;
  EXPECT_EQ(test::exitCodeOf([&] { VkCbkAccept(1, &field_); }), 0);
  EXPECT_EQ(gLog.back(), "journal closed");
  EXPECT_EQ(headlessWindowLayer().calls.back(), "WiShutdown");
  gLog.clear();
  // exitCodeOf gives nullopt when the function returns without ending the program. The empty log
  // shows that the journal is not closed a second time.
  EXPECT_EQ(test::exitCodeOf([] { VkExit(); }), std::nullopt);  // a second exit does nothing
  EXPECT_TRUE(gLog.empty());
}

TEST_F(EventsTest, AnExitItemEndsTheProgramAfterItsCallback) {
  field_.callbacks[kVkCbkAccept] = "PCASSC";
  // The callback gives 0 here, so it is the item and not the status that ends the program.
  field_.exit = 1;
  EXPECT_EQ(test::exitCodeOf([&] { VkCbkAccept(1, &field_); }), 0);
}

TEST_F(EventsTest, NextCallbacksNamedByTheBufferRunInTurn) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&nextCallback), "NextOne", 2);
  field_.callbacks[kVkCbkAccept] = "PCASSC";
  gRequests.nextCallback = "NextOne";
  gRequests.nextAction = "Other+Acc";
  EXPECT_EQ(VkCbkAccept(0, &field_), 0);
  // The first callback's command is finished, with its journal and refresh, before the next one
  // starts. The second round has no "fields" and no "journal": it works on the buffer as it stands
  // and adds no record.
  EXPECT_EQ(gLog, (std::vector<std::string>{"state Direction", "fields Direction 0", "call Ass+SPC+Dir+Acc", "busy",
                                            "back Direction", "journal Direction", "refresh Direction",
                                            "state Direction", "next Other+Acc", "back Direction",
                                            "refresh Direction"}));
  // Without a next action the item's own accept code is used.
  gLog.clear();
  // nextAction is empty again because fromBuffer cleared the whole request in the first accept.
  gRequests.nextCallback = "NextOne";
  EXPECT_EQ(VkCbkAccept(0, &field_), 0);
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "next Ass+SPC+Dir+Acc"), gLog.end());
}

TEST_F(EventsTest, UpdateTakesTheDialogsCallbackAndBringsTheValuesBack) {
  // The field has no update callback of its own, so the dialog's is called, but with the code of
  // the field that changed. The values then go back to the items of the whole dialog.
  dialog_.callbacks[kVkCbkUpdate] = "PCASSC";
  EXPECT_EQ(VkCbkUpdate(1, &field_), 0);
  EXPECT_EQ(gLog, (std::vector<std::string>{"state Direction", "fields Direction 1", "call Ass+SPC+Dir+Upd", "busy",
                                            "back Direction", "items Spectrum", "journal Direction",
                                            "refresh Direction"}));
  gLog.clear();
  dialog_.callbacks[kVkCbkUpdate].reset();
  EXPECT_EQ(VkCbkUpdate(1, &field_), 0);  // no routine anywhere: nothing
  EXPECT_TRUE(gLog.empty());
}

TEST_F(EventsTest, FillMarksAListUndefinedAndReportsAFailure) {
  field_.callbacks[kVkCbkFill] = "PCASSC";
  field_.isList = true;
  EXPECT_EQ(VkCbkFill(1, &field_), 0);
  // A fill neither reads the state nor puts the fields into the buffer; whoever calls it must have
  // done so, as opening a dialog does.
  EXPECT_EQ(gLog, (std::vector<std::string>{"call Ass+SPC+Dir+Fil", "busy", "list Direction"}));
  // appCallback puts nothing under the list's Ident, so the mark set by the fill is still there to
  // be read.
  EXPECT_EQ(VkAiKeyType("Dir"), VkText("UND"));
  gStatus = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(VkCbkFill(1, &field_), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "        VkCbkFill: Error returned from application call back : Direction\n");
}

TEST_F(EventsTest, OpeningADialogUpdatesItThenFillsItsItems) {
  dialog_.callbacks[kVkCbkUpdate] = "PCASSC";
  field_.callbacks[kVkCbkFill] = "PCASSC";
  VkItemHooks h = vkItemHooks();
  // The hook's lambda captures nothing and reaches the fixture's field through this static
  // pointer.
  static VkMenuItem* fieldForFill = nullptr;
  fieldForFill = &field_;
  h.fillItems = [](VkMenuItem*) { return std::vector<VkMenuItem*>{fieldForFill}; };
  installItemHooks(h);
  EXPECT_EQ(VkItemActivate(1, &dialog_), 0);
  // After the update has run to its refresh, the state and fields are put into the buffer a second
  // time, so the fills see the values that the update brought back.
  EXPECT_EQ(gLog, (std::vector<std::string>{"state Spectrum", "fields Spectrum 1", "call Ass+SPC+Upd", "busy",
                                            "back Spectrum", "items Spectrum", "journal Spectrum",
                                            "refresh Spectrum", "state Spectrum", "fields Spectrum 1",
                                            "call Ass+SPC+Dir+Fil", "busy", "list Direction"}));
}

// An earlier command's callback left a list of reals under the field's
// Ident; a dialog without an update callback that opens on the same Ident
// puts its single real into a cleared buffer, and its fill reads that real.
TEST_F(EventsTest, TheFillsOfADialogStartFromABufferWithoutAnEarlierCommandsValues) {
  field_.callbacks[kVkCbkFill] = "PCASSC";
  VkItemHooks h = vkItemHooks();
  static VkMenuItem* fieldForFill = nullptr;
  fieldForFill = &field_;
  h.fillItems = [](VkMenuItem*) { return std::vector<VkMenuItem*>{fieldForFill}; };
  h.fieldsToBuffer = [](VkMenuItem*, int, int) {
    // Logs the status of the put. If the list of reals were still there, putting a single real
    // under the same key would meet an entry of another type and not give 0.
    gLog.push_back("put " + std::to_string(VkAiPutRea("Dir", 90.0f)));
    return 0;
  };
  installItemHooks(h);
  const std::array<float, 2> left{0.0f, 180.0f};
  ASSERT_EQ(VkAiPutRvc("Dir", left), 0);
  // A value that neither the buffer nor the dialog supplies, so the 90 expected below must come
  // from the read inside the callback.
  static float read = -1.0f;
  static int readStatus = -1;
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(+[](FText, int& status) {
                       // The read is made during the fill, because that is the moment at which the
                       // buffer's contents matter to an application.
                       readStatus = VkAiGetRea("Dir", read);
                       status = 0;
                     }),
                     "PCASSC", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(VkItemActivate(1, &dialog_), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The dialog has no update callback, so its fields are put just once, before the fills.
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "put 0"), 1) << testing::PrintToString(gLog);
  EXPECT_EQ(readStatus, 0);
  EXPECT_EQ(read, 90.0f);
}

TEST_F(EventsTest, ChoosingAMenuItemSetsItsStateAndAcceptsItUnderTheInterruptDialog) {
  menu_.callbacks[kVkCbkAccept] = "PCASSC";
  menu_.setState = "Edit";
  EXPECT_EQ(VkItemActivate(1, &menu_), 0);
  // The state is set before anything else, so the callback already runs in the new one.
  EXPECT_EQ(gLog.front(), "current state Edit");
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "call +Acc"), gLog.end());
  const auto& calls = headlessWindowLayer().calls;
  // The interrupt dialog is shown without a text around the accept, and hiding it is the last
  // window call, so it does not stay open.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "WiMsgDlgShow (none)"), calls.end());
  EXPECT_EQ(calls.back(), "WiMsgDlgHide");
}

TEST_F(EventsTest, HelpPrintsTheTextsThenCallsTheHelpCallback) {
  field_.callbacks[kVkCbkHelp] = "PCASSC";
  gStatus = 1;
  // The help texts come first in any case, and the callback's status is what the caller gets.
  EXPECT_EQ(VkCbkHelp(1, &field_), 1);
  EXPECT_EQ(gLog.front(), "help texts Direction");
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "call Ass+SPC+Dir+Hlp"), gLog.end());
}

TEST_F(EventsTest, APickGoesToTheArmedItemWithItsPosition) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&pickCallback), "PICKER", 1);
  field_.callbacks[kVkCbkPick] = "PICKER";
  VkPickArm(&field_, 0);
  testing::internal::CaptureStdout();
  // The arguments are the window, the two coordinates, the mouse button and the keyboard state.
  // Button 3 reaches the callback as "Right" and keyboard state 2 as "Shift".
  VkGraPointPicked(5, 1.5f, 2.5f, 3, 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Picked: Hs 12.5 m\n");
  // The button is in the buffer before the call. The field gets the first hit's value only after
  // the values are back and the lists refreshed.
  EXPECT_EQ(gLog, (std::vector<std::string>{"state Direction", "call Ass+SPC+Dir+Pck", "button Right",
                                            "back Direction", "refresh Direction", "pick value 12.5"}));
  float x = 0;
  VkAiGetRea("PickX", x);
  EXPECT_EQ(x, 1.5f);
  VkText keys, mode;
  VkAiGetTxt("PickKeyboard", keys);
  VkAiGetTxt("PickMode", mode);
  EXPECT_EQ(keys, VkText("Shift"));
  EXPECT_EQ(mode, VkText("Graphics"));
  // An item whose type takes no picks says so.
  field_.takesPick = false;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  VkGraPointPicked(5, 0, 0, 1, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Node of type Label has been armed ,for pick, but not implemented in VkGraPointPicked\n");
  testing::internal::GetCapturedStdout();
}

TEST_F(EventsTest, APickWithoutHitsWritesNothingAndChangesNoField) {
  field_.callbacks[kVkCbkPick] = "PCASSC";
  VkPickArm(&field_, 1);
  testing::internal::CaptureStdout();
  VkGraPointPicked(5, 0, 0, 1, 1);
  // appCallback puts no PickHitValue or PickHitDesc, so there is no hit to print and no value to
  // give to the field.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(std::count_if(gLog.begin(), gLog.end(), [](const std::string& l) { return l.rfind("pick value", 0) == 0; }),
            0);
  // Nothing armed, or no window: nothing happens.
  gLog.clear();
  VkGraPointPicked(0, 0, 0, 1, 1);
  // Leaves no item armed, so the pick in window 5 that follows finds nobody to go to.
  VkPickRearm(0);
  VkGraPointPicked(5, 0, 0, 1, 1);
  EXPECT_TRUE(gLog.empty());
}

TEST_F(EventsTest, APickIsRefusedWhileACallbackRuns) {
  // Static so that the registered lambda, which captures nothing, can reach the item.
  static VkMenuItem* item = nullptr;
  item = &field_;
  static int pickStatus = 0;
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(+[](FText, int& status) {
                       // The pick is asked for from inside a callback, while the busy flag is up.
                       // It starts at status 0, so the 1 read after the call is the refusal.
                       pickStatus = VkCbkPick(0, item);
                       status = 0;
                     }),
                     "DURING", 1);
  VkCbkCallByName("DURING", "x");
  EXPECT_EQ(pickStatus, 1);
}

TEST_F(EventsTest, PrintPollingAnswersTheInterrupt) {
  auto& calls = headlessWindowLayer().calls;
  VkPrintInit("Print", 0);  // line mode: no print window
  // An answer of 1 lets the listing go on and 2 stops it.
  EXPECT_EQ(VkPrintPoll(), 1);
  VkInterruptSet();
  EXPECT_EQ(VkPrintPoll(), 2);
  VkPrintEnd();
  // One entry for two polls: with the interrupt already set, the second answered without asking
  // the dialog.
  EXPECT_EQ(calls, std::vector<std::string>{"WiMsgDlgPoll"});  // the first poll asked the dialog
  calls.clear();
  vkSetInterfaceMode(VkInterfaceMode::Window);
  VkPrintInit("Print", 1);
  VkPrintEnd();
  VkPrintEnd();  // every listing starts on a reset window
  EXPECT_EQ(calls, (std::vector<std::string>{"WiPrintWinOpen Print 1", "WiPrintWinReset", "WiPrintWinReset"}));
  // The print window's Stop stops the listing's work: the page poll says 2.
  VkInterruptClear();
  // The interrupt set earlier has been cleared, since it would give 2 by itself and hide what the
  // print window answers.
  EXPECT_EQ(VkPrintPoll(), 1);
  headlessWindowLayer().printPollAnswer = 2;
  EXPECT_EQ(VkPrintPoll(), 2);
}

// The application's end runs before the journal's closing line; the Exit
// item is not accepted (its callback would end the process past the exit).
TEST_F(EventsTest, QuitEndsTheApplicationThenClosesTheJournal) {
  menu_.callbacks[kVkCbkAccept] = "PCASSC";
  // Logs when it runs and gives 0, the answer for work that was kept, so the exit code stays 0.
  vkSetApplicationEnd([] {
    gLog.push_back("application end");
    return 0;
  });
  EXPECT_EQ(test::exitCodeOf([] { VkQuit(); }), 0);
  EXPECT_EQ(std::find(gLog.begin(), gLog.end(), "call +Acc"), gLog.end());
  const auto end = std::find(gLog.begin(), gLog.end(), "application end");
  ASSERT_NE(end, gLog.end());
  // The search begins at the application's end, so finding the closing line proves that it came
  // later.
  EXPECT_NE(std::find(end, gLog.end(), "journal closed"), gLog.end());
}

TEST_F(EventsTest, TheExitEndsWithTheCodeGivenOnce) {
  EXPECT_EQ(test::exitCodeOf([] { vkExitWith(2); }), 2);
  EXPECT_EQ(test::exitCodeOf([] { vkExitWith(3); }), std::nullopt);
}

// An application end that says work was not kept, or a run noted as
// failed (a command its journal could not take), fails a run that would
// end with 0; the codes of other ends stay.
TEST_F(EventsTest, AnEndWhoseWorkWasNotKeptOrJournalledFailsAnEndThatWouldSucceed) {
  struct Case {
    int notKept;  // what the application's end gives
    bool noted;   // vkNoteFailedRun
    int code;
    int ended;
  };
  // Either sign of lost work turns a code of 0 into kVkFailedRunExit. The codes 1 and 143 already
  // tell of another end and stay, and with neither sign 0 stays 0.
  const std::vector<Case> cases = {{1, false, 0, kVkFailedRunExit}, {1, false, 1, 1}, {1, false, 143, 143},
                                   {0, true, 0, kVkFailedRunExit},  {0, true, 1, 1},  {0, true, 143, 143},
                                   {0, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.notKept) + " " + std::to_string(c.noted) + " " + std::to_string(c.code));
    // The exit works once only, so it must be made ready again before each case.
    resetProgramExitForTest();
    static int notKept = 0;
    notKept = c.notKept;
    vkSetApplicationEnd([] { return notKept; });
    if (c.noted) vkNoteFailedRun();
    EXPECT_EQ(vkRunFailed(), c.noted);
    EXPECT_EQ(test::exitCodeOf([code = c.code] { vkExitWith(code); }), c.ended);
  }
}

TEST_F(EventsTest, TheFrameworksOwnCallbacks) {
  VkCbkBuiltins();
  VkDebugRegister();
  testing::internal::CaptureStdout();
  EXPECT_EQ(VkCbkCallByName("CBKMsgOK", "Fil+Acc"), 0);
  // The two names ending in "Err" give 1 and the two ending in "OK" give 0; the "Msg" pair also
  // prints its action text.
  EXPECT_EQ(VkCbkCallByName("CBKMsgErr", "Fil+Upd"), 1);
  EXPECT_EQ(VkCbkCallByName("CBKDumOK", "x"), 0);
  EXPECT_EQ(VkCbkCallByName("CBKDumErr", "x"), 1);
  EXPECT_EQ(VkCbkCallByName("cbkdumerr", "x"), 0);  // convention 2: exact names only
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Action text: Fil+Acc\nAction text: Fil+Upd\nUnknown: cbkdumerr(x). Not installed.\n");
  // The Debug menu shown and hidden.
  EXPECT_EQ(VkCbkCallByName("VkDebugVisCbk", "Dbg+Vis+Acc"), 1);  // no Debug menu
  VkMenuItem debug;
  // The menu starts hidden: 1 is hidden and 0 is shown.
  debug.obsolete = 1;
  gDebugMenu = &debug;
  EXPECT_EQ(VkCbkCallByName("VkDebugVisCbk", "Dbg+Vis+Acc"), 0);
  EXPECT_EQ(debug.obsolete, 0);
  EXPECT_EQ(VkCbkCallByName("VkDebugVisCbk", "Dbg+Vis+Acc"), 0);  // unchanged: no refresh
  EXPECT_EQ(VkCbkCallByName("VkDebugVisCbk", "Dbg+Hid+Acc"), 0);
  EXPECT_EQ(debug.obsolete, 1);
  EXPECT_EQ(VkCbkCallByName("VkDebugVisCbk", "Dbg+Other"), 1);
  // Two of the calls changed the menu, one showing it and one hiding it. The repeated show, the
  // call without a menu and the unknown action refresh nothing.
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "mainMenuRefresh"), 2);
}

TEST_F(EventsTest, TheDebugDialogsSettings) {
  VkDebugRegister();
  vkSetXsPrintSwitch(1);
  // The update puts the present settings into the buffer as texts, so the switch value 1 set above
  // is read back as "Error".
  EXPECT_EQ(VkCbkCallByName("VkDebugCbkCbk", "Dbg+Cbk+Upd"), 0);
  VkText header, xs, buffer;
  VkAiGetTxt("Header", header);
  VkAiGetTxt("XSPr", xs);
  VkAiGetTxt("Buffer", buffer);
  EXPECT_EQ(header, VkText("Off"));
  EXPECT_EQ(xs, VkText("Error"));
  EXPECT_EQ(buffer, VkText("Off"));
  VkAiPutTxt("Header", "All");
  // The switch stands at 1 before the accept, so the 0 expected afterwards shows that an unknown
  // text turns it off and does not leave it as it was.
  VkAiPutTxt("XSPr", "nonsense");
  VkAiPutTxt("Buffer", "To Varnik");
  testing::internal::CaptureStdout();
  EXPECT_EQ(VkCbkCallByName("VkDebugCbkCbk", "Dbg+Cbk+Acc"), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(vkCbkDebugLevel(), 2);
  EXPECT_EQ(vkXsPrintSwitch(), 0);  // another text: Off
  EXPECT_EQ(vkBufferDumpSwitch(), 2);
  EXPECT_NE(out.find("Setting Callback Header Debug option to: All\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Setting XS print switch to: Off\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Setting data buffer dump switch to: To Varnik\n"), std::string::npos) << out;
  // The two settings are put back to 0 so that their prints do not mix with the output captured
  // next.
  vkSetCbkDebugLevel(0);
  vkSetBufferDumpSwitch(0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(VkCbkCallByName("VkDebugCbkCbk", "Dbg+Bad"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "VkDebugCbkCbk called with illegal Action: Dbg+Bad\n");
}

TEST_F(EventsTest, HelpHeadings) {
  VkHelpHeading("Title");
  VkHelpHeading(nullptr);
  // A title of 70 characters with a blank on either side needs 72 columns, more than the 70 of the
  // rule, so it goes on a line of its own below an unbroken rule.
  VkHelpHeading(std::string(70, 'T'));
  testing::internal::CaptureStdout();
  // The headings wait in the message queue as help text, and nothing is printed before this flush.
  // That is why the capture can start after the three calls.
  VkMsgFlush(kVkMsgHelp, nullptr);
  const std::vector<std::string> lines = test::splitLines(testing::internal::GetCapturedStdout());
  ASSERT_EQ(lines.size(), 4u);
  // "Title" and its blanks take 7 of the 70 columns. The other 63 are split into 31 and 32, the
  // odd dash going to the right, and the indent of 5 makes 75 in all.
  EXPECT_EQ(lines[0], "     " + std::string(31, '-') + " Title " + std::string(32, '-'));
  EXPECT_EQ(lines[0].size(), 75u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "     " + std::string(70, '-'));
  EXPECT_EQ(lines[3], "      " + std::string(70, 'T') + " ");
}

TEST_F(EventsTest, TheStartCallback) {
  // An application need not register a start callback: without one the call gives 0 and takes no
  // step.
  EXPECT_EQ(VkCbkStartApplication(), 0);
  EXPECT_TRUE(gLog.empty());
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&nextCallback), "StartApplication", 2);
  EXPECT_EQ(VkCbkStartApplication(), 0);
  // There is no item, so the steps are logged for "root". The action text is one blank, which with
  // the blank after "next" makes the two in the log.
  EXPECT_EQ(gLog, (std::vector<std::string>{"state root", "next  ", "back root"}));
}

}  // namespace
}  // namespace wr
